// Korean numerals and times: English numbers (digit strings such as "1,250"
// and "3.5", or number words such as "twenty-five") in the Korean form a
// construction needs: Sino-Korean (이십오), native Korean (스물다섯) and its
// attributive form before a counter (하나 -> 한, 스물 -> 스무), digits,
// digits with Korean units, the genitive; clock times, "at H" hours and
// simple fractions.
//
// The Korean is built in KS C 5601 from the number words of
// korean_literals.txt and given to the caller in the working form. A value
// with a fractional part is written in digits as given, whatever the mode;
// values that the Korean units cannot write (above 9,999 x 10^12) or that a
// double does not hold exactly (2^53 and above) are copied unchanged.
#pragma once

#include <cstddef>

#include "engine/core/treenode.h"

namespace vorlam {

// One word of a number table; a table ends with the entry of value -1.
struct NumberWord {
  const char *word;
  double value;
};
extern const NumberWord english_units[];        // "zero" .. "ninety", "a" and "one" 1
extern const NumberWord english_multipliers[];  // "hundred" .. "trillion"
extern const NumberWord sino_numbers[];         // KS C 5601; 1 is the empty word
extern const NumberWord korean_numbers[];       // KS C 5601; native words below 100

// Number modes of sino_korean_number and korean_group.
constexpr int kModeSino = 591;     // KALNUM: Sino-Korean
constexpr int kModeNative = 592;   // HALNUM: native Korean below 100
constexpr int kModeDigits = 594;   // digits with Korean unit words

// The value of the first entry whose word equals `word` (case-sensitive), or -1.
double lookup_number_word(const NumberWord *table, const char *word);
// The word of the first entry with the value, or "".
const char *number_word(const NumberWord *table, double value);
// The value of a digit string (digits, "," between them skipped, one "."),
// or -1 for any other text, the empty one and one with a second ".".
double digits_value(const char *word);
// 1 when the text is a number that names a part of a text (Chapter 5,
// Section 8.1.2): digits, or digits joined by single dots.
int is_part_number(const char *text);
// The value of English number words or a digit string ("two hundred thirty",
// "twenty-five", "nine eleven"), or -1 when a word is no number word or the
// text has no word.
double english_number_value(const char *text);

// Appends the numeral of a value 0..9,999 to `out` (KS C 5601).
void korean_group(char *out, std::size_t size, long long group, int mode);
// Appends the numeral of a whole value to `out` (KS C 5601): the 조, 억 and 만
// groups Sino-Korean (digits in mode 594), the last four digits in the mode.
void sino_korean_number(char *out, std::size_t size, long long value, int mode);
// The attributive form of a native numeral, in place (KS C 5601): 하나 -> 한,
// 둘 -> 두, 셋 -> 세, 넷 -> 네, 스물 -> 스무 at the end of the text.
void native_korean_numeral(char *s, std::size_t size);

// out := the Korean numeral of the number written in text, by mode: 0 native,
// 1 native attributive, 2 Sino-Korean, 3 digits, 4 digits with Korean units,
// 5 native with the genitive particle, any other as 3. A text that is no
// number is copied unchanged. Returns out.
char *korean_number_text(char *out, std::size_t size, const char *text, int mode);
template <std::size_t N> char *korean_number_text(char (&out)[N], const char *text, int mode) {
  return korean_number_text(out, N, text, mode);
}

// The hour and the minute of a digit clock time.
struct ClockTime {
  char hour[3];
  char minute[3];
};
// 1 when text is groups of one or two digits joined by ":" (at least two):
// the next-to-last group is the hour, the last the minute. Else 0 and `out`
// unchanged.
int parse_clock_time(const char *text, ClockTime &out);
// "ten thirty": out := "10시 30분" (working form) for exactly two whole number
// words or digit strings, the hour 1..12 and the minute 0..59. Else 0 and out
// unchanged.
int korean_clock_time(char *out, std::size_t size, const char *text);
// "at 5" as hours: for an ADJUNCT PP node whose particle is 에 and a one-word
// text of a whole value 1..12, out := "5시" (working form). Else 0.
int korean_hour_pp(const treenode *node, char *out, std::size_t size, const char *text);
// The same under a KNUM parent whose particle is 에.
int korean_hour_knum(const treenode *node, char *out, std::size_t size, const char *text);
// A simple fraction in digits: "1/D" for one word under +INDEF +SINGULAR
// ("a third"), "N/D" for two words with N < D ("two thirds"). Both must be
// whole numbers from 1 (D from 2 in "1/D"); else 0 and out unchanged.
int korean_fraction(const treenode *node, char *out, std::size_t size, const char *text);
// Drops the "$" at the head of a KNUM node's English word.
void strip_dollar_sign(treenode *node);

}  // namespace vorlam
