/*
 * Reads English numbers, as digit strings or number words, and writes them as Korean numerals,
 * clock times, hours or fractions. Text is first read into a double, with -1 for "no number", and
 * becomes a long long only after tests for sign, fraction and size. The whole value is then cut
 * into groups of four digits by unit, and each group is spelled from the word tables. Numerals are
 * appended to a local KS C 5601 buffer, which therefore has to start empty, and are converted to
 * the working form as the last step.
 */
#include "engine/transfer/numerals.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/gen_tree.h"

namespace vorlam {

const NumberWord english_units[] = {
    {"zero", 0},      {"a", 1},          {"one", 1},       {"two", 2},        {"three", 3},     {"four", 4},
    {"five", 5},      {"six", 6},        {"seven", 7},     {"eight", 8},      {"nine", 9},      {"ten", 10},
    {"eleven", 11},   {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14},  {"fifteen", 15}, {"sixteen", 16},
    {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19}, {"twenty", 20},    {"thirty", 30},   {"forty", 40},
    {"fifty", 50},    {"sixty", 60},     {"seventy", 70},  {"eighty", 80},    {"ninety", 90},   {"", -1.0},
};
const NumberWord english_multipliers[] = {
    {"hundred", 100}, {"thousand", 1e3}, {"million", 1e6}, {"billion", 1e9}, {"trillion", 1e12}, {"", -1.0},
};
// The empty word for 1 lets a lone thousand or hundred be written as its unit word alone: 1100 is
// 천백. In the ones place the digit has to be written, which sino_digit sees to.
const NumberWord sino_numbers[] = {
    {"", 1},           {kSino2, 2},        {kSino3, 3},          {kSino4, 4},         {kSino5, 5},
    {kSino6, 6},       {kSino7, 7},        {kSino8, 8},          {kSino9, 9},         {kSino10, 10},
    {kSino100, 100},   {kSino1000, 1e3},   {kSino10000, 1e4},    {kSino10e8, 1e8},    {kSino10e12, 1e12},
    {"", -1.0},
};
const NumberWord korean_numbers[] = {
    {kNative1, 1},     {kNative2, 2},      {kNative3, 3},        {kNative4, 4},       {kNative5, 5},
    {kNative6, 6},     {kNative7, 7},      {kNative8, 8},        {kNative9, 9},       {kNative10, 10},
    {kNative20, 20},   {kNative30, 30},    {kNative40, 40},      {kNative50, 50},     {kNative60, 60},
    {kNative70, 70},   {kNative80, 80},    {kNative90, 90},      {kSino100, 100},     {kSino1000, 1e3},
    {kSino10000, 1e4}, {kSino10e8, 1e8},   {kSino10e12, 1e12},   {"", -1.0},
};

namespace {

constexpr long long kLargestWritten = 9999 * 1000000000000LL + 999999999999LL;  // 9,999 조 and the rest
// From here on neighbouring whole numbers can share one double, so a value read from text could
// differ from the number written. This limit is lower than kLargestWritten.
constexpr double kLargestExact = 9007199254740992.0;                          // 2^53

constexpr int kNumberTextSize = 256;  // bytes of a numeral under construction (KS C 5601)
constexpr int kWordSize = 128;        // bytes of one English number word

// How often `unit` goes into `value`; value keeps the rest.
long long divide_count(long long &value, long long unit) {
  // Counts by subtraction: 2345 with unit 1000 gives 2 and leaves 345. The unit must be positive,
  // or the loop would not end.
  long long count = 0;
  while (value >= unit) {
    value -= unit;
    ++count;
  }
  return count;
}

// The table holds the empty word for 1, so the 1 that ends 21 needs its own word here.
const char *sino_digit(long long d) { return d == 1 ? kSino1 : number_word(sino_numbers, static_cast<double>(d)); }

// The words of text (blanks and newlines between them), at most `max` of them;
// the count of words found, or max + 1 when there are more.
int split_words(const char *text, char (*words)[kWordSize], int max) {
  int n = 0;
  const char *p = text;
  for (;;) {
    while (*p == ' ' || *p == '\t' || *p == '\n') ++p;
    if (*p == '\0') return n;
    const char *start = p;
    while (*p != '\0' && *p != ' ' && *p != '\t' && *p != '\n') ++p;
    // Tested only once a further word has begun, so blanks after the last allowed word do no harm
    // and words[max] is not written.
    if (n == max) return max + 1;
    substring(words[n], kWordSize, start, 0, static_cast<int>(p - start) - 1);
    ++n;
  }
}

// The whole value of a number text, or -1 when it is none or has a fraction.
long long whole_value(const char *word) {
  double v = english_number_value(word);
  // The size test comes before the cast, since converting a double that a long long cannot hold is
  // undefined.
  if (v < 0 || v != std::floor(v) || v >= kLargestExact) return -1;
  return static_cast<long long>(v);
}

// out := the KS C 5601 text in the working form.
int give_working(char *out, std::size_t size, const char *ksc) {
  kcode_ks(ksc, out, size);
  return 1;
}

}  // namespace

double lookup_number_word(const NumberWord *table, const char *word) {
  for (const NumberWord *e = table; e->value != -1.0; ++e)
    if (std::strcmp(e->word, word) == 0) return e->value;
  return -1.0;
}

// Values are compared exactly, which works because the tables hold whole numbers. From
// sino_numbers an empty result can mean 1 as well as a value that is not listed.
const char *number_word(const NumberWord *table, double value) {
  for (const NumberWord *e = table; e->value != -1.0; ++e)
    if (e->value == value) return e->word;
  return "";
}

double digits_value(const char *word) {
  char digits[kWordSize];
  std::size_t n = 0;
  int points = 0, seen_digit = 0;
  for (const char *p = word; *p != '\0'; ++p) {
    // Commas are dropped wherever they stand and take no room in the buffer: "1,250" is read as
    // 1250.
    if (*p == ',') continue;
    if (*p == '.') ++points;
    else if (*p >= '0' && *p <= '9') seen_digit = 1;
    else return -1.0;
    if (n + 1 >= sizeof digits) return -1.0;  // longer than any number the units can write
    digits[n++] = *p;
  }
  digits[n] = '\0';
  // "1.2.3" is a version or a section number, not 1.2.
  if (!seen_digit || points > 1) return -1.0;
  return std::strtod(digits, nullptr);
}

int is_part_number(const char *text) {
  if (!std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
  for (const char *p = text; *p != '\0'; ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) continue;
    // A dot must have a digit right after it, so "8." and "8..1" fail while "8.1.2" passes.
    // Reading p[1] stays within the text, as *p is not yet the terminator.
    if (*p != '.' || !std::isdigit(static_cast<unsigned char>(p[1]))) return 0;
  }
  return 1;
}

double english_number_value(const char *text) {
  char copy[kNumberTextSize];
  if (!copy_field(copy, text)) return -1.0;  // longer than any number words
  for (char *p = copy; *p != '\0'; ++p)
    if (*p == '-') *p = ' ';
  // The value still open to a multiplier is kept in group, finished hundreds and larger parts in
  // total, and a lone digit that may yet count hundreds in pending. "two hundred thirty" makes
  // group 2, then 200; "thirty" moves 200 to total and leaves group 30, together 230.
  double group = 0, total = 0, pending = 0;
  int words = 0;
  char word[kNumberTextSize];  // as long as the whole copy: a word is never cut
  for (char *rest = copy; first_word(word, rest), word[0] != '\0'; drop_first_word(rest)) {
    // Skipped before it is counted, so a text of "and" alone still gives -1.
    if (std::strcmp(word, "and") == 0) continue;
    ++words;
    double v = digits_value(word);
    if (v < 0) v = lookup_number_word(english_units, word);
    if (v >= 0) {
      double x;
      if (pending != 0) {  // "nine eleven": the pending digit counts hundreds
        x = pending * 100;
        pending = 0;
      } else {
        // Only 1 to 9 can turn into hundreds. In "twenty five" the 20 is not pending, so the two
        // words add up to 25.
        if (v >= 1 && v <= 9) pending = v;
        x = group;
      }
      // A part of 100 or more is closed here, so that a later multiplier leaves it alone: in "two
      // thousand five hundred" the 2000 goes to total and only the 5 is multiplied, giving 2500.
      if (x >= 100) {
        total += x;
        x = 0;
      }
      group = v + x;
      continue;
    }
    double m = lookup_number_word(english_multipliers, word);
    if (m < 0) return -1.0;
    // The digit has found its unit. Were it still pending, "two thousand five" would come out as
    // 205 instead of 2005.
    pending = 0;
    // A multiplier with nothing before it counts once: "hundred" is 100.
    group = group == 0 ? m : group * m;
  }
  return words == 0 ? -1.0 : group + total;
}

// Expects 0 to 9,999, since the tables have no word for ten or more thousands; 0 appends nothing.
// 1250 becomes 천이백오십 in Sino-Korean and 1천2백50 in digits mode.
void korean_group(char *out, std::size_t size, long long group, int mode) {
  long long rest = group;
  // Thousands must be taken before hundreds, as each call leaves its remainder in rest for the
  // next.
  long long th = divide_count(rest, 1000), h = divide_count(rest, 100);
  char piece[kNumberTextSize];
  if (th > 0) {
    if (mode == kModeDigits) format_field(piece, sizeof piece, "%lld%s", th, kSino1000);
    else format_field(piece, sizeof piece, "%s%s", number_word(sino_numbers, static_cast<double>(th)), kSino1000);
    str_append(out, size, piece);
  }
  if (h > 0) {
    if (mode == kModeDigits) format_field(piece, sizeof piece, "%lld%s", h, kSino100);
    else format_field(piece, sizeof piece, "%s%s", number_word(sino_numbers, static_cast<double>(h)), kSino100);
    str_append(out, size, piece);
  }
  if (mode == kModeDigits) {
    if (rest != 0) {
      format_field(piece, sizeof piece, "%lld", rest);
      str_append(out, size, piece);
    }
    return;
  }
  long long t = divide_count(rest, 10), u = rest;
  if (t > 0) {
    // Native tens are single words (스물 for 20), looked up by t * 10; Sino-Korean tens are a digit
    // followed by the word for ten.
    if (mode == kModeNative) {
      str_append(out, size, number_word(korean_numbers, static_cast<double>(t * 10)));
    } else {
      format_field(piece, sizeof piece, "%s%s", number_word(sino_numbers, static_cast<double>(t)), kSino10);
      str_append(out, size, piece);
    }
  }
  if (u > 0) str_append(out, size, mode == kModeNative ? number_word(korean_numbers, static_cast<double>(u)) : sino_digit(u));
}

void sino_korean_number(char *out, std::size_t size, long long value, int mode) {
  // Zero fills no unit and leaves no rest, so without this case nothing would be written.
  if (value == 0) {
    str_append(out, size, kSinoZero);
    return;
  }
  long long rest = value;
  struct Unit {
    long long size;
    const char *word;
  };
  // Largest first: what one unit leaves is smaller than that unit, which keeps the counts for 억
  // and 만 below 10,000, as korean_group needs.
  const Unit units[] = {{1000000000000LL, kSino10e12}, {100000000LL, kSino10e8}, {10000LL, kSino10000}};
  for (const Unit &unit : units) {
    long long count = divide_count(rest, unit.size);
    if (count == 0) continue;
    if (mode == kModeDigits) {
      // Groups are set apart by blanks in digits mode only: 12345678 becomes 1천2백34만 5천6백78.
      if (out[0] != '\0') str_append(out, size, " ");
      korean_group(out, size, count, kModeDigits);
    } else {
      // Counts before a unit word are Sino-Korean even when native words were asked for: 250025
      // becomes 이십오만스물다섯.
      korean_group(out, size, count, kModeSino);
    }
    str_append(out, size, unit.word);
  }
  if (rest != 0) {
    if (mode == kModeDigits && out[0] != '\0') str_append(out, size, " ");
    korean_group(out, size, rest, mode);
  }
}

void native_korean_numeral(char *s, std::size_t size) {
  // Only the end of the text changes, so 스물하나 becomes 스물한 and keeps its 스물; numerals with none of
  // these endings stay as they are.
  const char *const pairs[][2] = {{kNative1, kNativeAttr1}, {kNative2, kNativeAttr2}, {kNative3, kNativeAttr3},
                                  {kNative4, kNativeAttr4}, {kNative20, kNativeAttr20}};
  for (const auto &pair : pairs) replace_suffix(s, size, pair[0], pair[1]);
}

char *korean_number_text(char *out, std::size_t size, const char *text, int mode) {
  double value = digits_value(text);
  if (value < 0) value = english_number_value(text);
  // No number, a fraction, or more than the units can write: the text as given.
  if (value < 0 || value != std::floor(value) || value >= kLargestExact || value > static_cast<double>(kLargestWritten)) {
    copy_field(out, size, text);
    return out;
  }
  long long whole = static_cast<long long>(value);
  char ksc[kNumberTextSize] = "";
  // These are the caller's mode numbers, not the kMode constants passed on below. For 21, mode 0
  // gives 스물하나 and mode 1 gives 스물한.
  switch (mode) {
    case 0:
    case 1:
    case 5:
      sino_korean_number(ksc, sizeof ksc, whole, kModeNative);
      if (mode == 1) native_korean_numeral(ksc, sizeof ksc);
      if (mode == 5) str_append(ksc, kGenitiveParticle);
      break;
    case 2:
      sino_korean_number(ksc, sizeof ksc, whole, kModeSino);
      break;
    case 4:
      sino_korean_number(ksc, sizeof ksc, whole, kModeDigits);
      break;
    default:
      // Written from the value, so commas and number words are gone: "1,250" becomes 1250.
      format_field(ksc, sizeof ksc, "%lld", whole);
      break;
  }
  kcode_ks(ksc, out, size);
  return out;
}

int parse_clock_time(const char *text, ClockTime &out) {
  const char *groups[kMaxSentence / 2 + 2];
  int lengths[kMaxSentence / 2 + 2];
  int n = 0;
  for (const char *p = text;;) {
    const char *start = p;
    while (*p >= '0' && *p <= '9') ++p;
    int length = static_cast<int>(p - start);
    // An empty group fails here, which rejects "", ":30" and "10:". The test for a full array must
    // come before the two stores below.
    if (length < 1 || length > 2 || n == static_cast<int>(std::size(groups))) return 0;
    groups[n] = start;
    lengths[n++] = length;
    if (*p == '\0') break;
    if (*p++ != ':') return 0;
  }
  if (n < 2) return 0;
  // Reached only after the whole text has passed, so a failure leaves out untouched. "1:10:30"
  // gives hour 10 and minute 30.
  substring(out.hour, groups[n - 2], 0, lengths[n - 2] - 1);
  substring(out.minute, groups[n - 1], 0, lengths[n - 1] - 1);
  return 1;
}

int korean_clock_time(char *out, std::size_t size, const char *text) {
  char words[2][kWordSize];
  // The words are valued apart, because english_number_value would add "ten thirty" up to 40. A
  // hyphen does not split, so "ten twenty-five" is still two words.
  if (split_words(text, words, 2) != 2) return 0;
  long long hour = whole_value(words[0]), minute = whole_value(words[1]);
  // The lower bounds also catch the -1 of a word that is no whole number.
  if (hour < 1 || hour > 12 || minute < 0 || minute > 59) return 0;
  char ksc[kNumberTextSize];
  format_field(ksc, sizeof ksc, "%lld%s %lld%s", hour, kHourCounter, minute, kMinuteCounter);
  return give_working(out, size, ksc);
}

namespace {

// "N시" for a one-word text of a whole value 1..12 after a node whose particle is 에.
int hour_after_time_particle(const treenode *particle_node, char *out, std::size_t size, const char *text) {
  if (!equals_kword(fword(particle_node), kTimeParticle)) return 0;
  if (text[0] == '\0' || std::strpbrk(text, " \t\n") != nullptr) return 0;
  long long hour = whole_value(text);
  if (hour < 1 || hour > 12) return 0;
  char ksc[kNumberTextSize];
  format_field(ksc, sizeof ksc, "%lld%s", hour, kHourCounter);
  return give_working(out, size, ksc);
}

}  // namespace

int korean_hour_pp(const treenode *node, char *out, std::size_t size, const char *text) {
  if (node == nullptr || node->relation != sym::ADJUNCT || cat(node) != sym::PP) return 0;
  return hour_after_time_particle(node, out, size, text);
}

int korean_hour_knum(const treenode *node, char *out, std::size_t size, const char *text) {
  const treenode *parent = node != nullptr ? node->parent : nullptr;
  // Feature bits are numbered from kIndicFirst, hence the subtraction from the symbol.
  if (parent == nullptr || !test_feature_bit(parent->plus, sym::KNUM - kIndicFirst)) return 0;
  return hour_after_time_particle(parent, out, size, text);
}

int korean_fraction(const treenode *node, char *out, std::size_t size, const char *text) {
  if (node == nullptr) return 0;
  char words[2][kWordSize];
  int n = split_words(text, words, 2);
  if (n == 1 && test_feature_bit(node->plus, sym::INDEF - kIndicFirst) &&
      test_feature_bit(node->plus, sym::SINGULAR - kIndicFirst)) {
    long long d = whole_value(words[0]);
    if (d < 2) return 0;  // no number, or no fraction ("1/1", "1/0")
    format_field(out, size, "1/%lld", d);
    return 1;
  }
  if (n != 2) return 0;
  long long numerator = whole_value(words[0]), denominator = whole_value(words[1]);
  // Together the two tests force a denominator of at least 2 and also reject a -1 from either
  // word.
  if (numerator < 1 || numerator >= denominator) return 0;
  format_field(out, size, "%lld/%lld", numerator, denominator);
  return 1;
}

void strip_dollar_sign(treenode *node) {
  if (node == nullptr || !test_feature_bit(node->plus, sym::KNUM - kIndicFirst) || node->name[0] != '$') return;
  // Source and target overlap, so memmove is needed. The old length counts the "$" but not the
  // terminator, which is exactly the number of bytes after the "$" with the terminator: 3 for
  // "$50".
  std::memmove(node->name, node->name + 1, std::strlen(node->name));
}

}  // namespace vorlam
