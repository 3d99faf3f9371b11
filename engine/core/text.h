// Text helpers shared by the whole engine.
//
// Strings are zero-terminated byte strings in the engine's working code;
// "blank" means ' ', '\t' or '\n' unless a function says ' ' alone. Letters,
// digits and case are those of ASCII. Every function that writes into a
// buffer is told the buffer's size (the array overloads deduce it) and always
// leaves a terminated string there: a result that does not fit is cut, and
// the helpers that copy report the cut. Nothing here allocates.
#pragma once

#include <cstddef>

namespace vorlam {

constexpr int kMaxSentence = 1022;  // longest input translated, in bytes

// ---- bounded copies: the one way to fill a fixed text field ----

// dst := src, cut to size - 1 bytes. Returns 1 when all of src fitted, 0 when
// it was cut (or size is 0, when nothing is written). A null src copies "".
int copy_field(char *dst, std::size_t size, const char *src);
template <std::size_t N> int copy_field(char (&dst)[N], const char *src) { return copy_field(dst, N, src); }

// dst := src (KS C 5601) cut to at most size - 1 bytes without splitting a
// two-byte character (a byte of 0x80 or more and the byte after it).
void copy_ksc_text(char *dst, std::size_t size, const char *src);
template <std::size_t N> void copy_ksc_text(char (&dst)[N], const char *src) { copy_ksc_text(dst, N, src); }

// dst := printf(fmt, ...), cut to size - 1 bytes. Returns 1 when it fitted.
int format_field(char *dst, std::size_t size, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

// Appends src to the text in dst (a buffer of size bytes) keeping whole
// characters: a KS C 5601 pair is never split, and when the letter-code run
// open at the cut would be left open, its closing byte is kept (the letters
// before it give way). Returns 1 when all of src fitted, 0 when it was cut.
int append_whole_chars(char *dst, std::size_t size, const char *src);
template <std::size_t N> int append_whole_chars(char (&dst)[N], const char *src) {
  return append_whole_chars(dst, N, src);
}

// ---- blanks ----
int is_blank_char(int c);                 // 1 for ' ', '\t', '\n'
const char *skip_blanks(const char *s);   // first character that is not blank
char *skip_blanks(char *s);
char *trim_right(char *s);                // removes trailing blanks; returns s
int trim_blanks(char *s);                 // leading and trailing; 0 for null or empty s, else 1
int is_blank(const char *s);              // 1 when s holds only blanks or is empty (or null)
// First character that is not blank; ' ' when the line is shorter than two
// characters or all blank.
char first_nonblank_char(const char *line);

// ---- case ----
char *str_upper(char *s);
char *str_lower(char *s);
int has_lowercase(const char *s);

// ---- pieces and words ----
// Appends src to dst (a buffer of size bytes); returns dst. Cut when full.
char *str_append(char *dst, std::size_t size, const char *src);
template <std::size_t N> char *str_append(char (&dst)[N], const char *src) { return str_append(dst, N, src); }

// dst := src[from..to], both inclusive, clamped to src. Empty when from > to.
void substring(char *dst, std::size_t size, const char *src, int from, int to);
template <std::size_t N> void substring(char (&dst)[N], const char *src, int from, int to) {
  substring(dst, N, src, from, to);
}

// dst := the first word of s (after leading blanks, up to a blank or the end).
void first_word(char *dst, std::size_t size, const char *s);
template <std::size_t N> void first_word(char (&dst)[N], const char *s) { first_word(dst, N, s); }

char *drop_first_word(char *s);           // removes the first word and the blanks after it

// Trims s on the right, then dst := the text after its last ' ' ("" for an empty s).
void last_word(char *dst, std::size_t size, char *s);
template <std::size_t N> void last_word(char (&dst)[N], char *s) { last_word(dst, N, s); }

char *drop_last_word(char *s);            // trims right, cuts at the last ' ' ("" for one word)

// Number of ' '-separated words: s loses its last word until it is blank.
int word_count(const char *s);
int count_nonblank(const char *s);        // characters other than ' '

// When s starts (ends) with old_part, replaces that part with new_part in
// place (s is a buffer of size bytes; a result that does not fit is cut).
char *replace_prefix(char *s, std::size_t size, const char *old_part, const char *new_part);
char *replace_suffix(char *s, std::size_t size, const char *old_part, const char *new_part);
template <std::size_t N> char *replace_prefix(char (&s)[N], const char *o, const char *n) { return replace_prefix(s, N, o, n); }
template <std::size_t N> char *replace_suffix(char (&s)[N], const char *o, const char *n) { return replace_suffix(s, N, o, n); }

int has_prefix(const char *s, const char *part);
int has_suffix(const char *s, const char *part);

// b when a is empty, a when b is empty, a when both are equal, else null.
const char *unify_string(const char *a, const char *b);

// 1 when n is one of the codes.
template <class... Codes> int is_one_of_codes(int n, Codes... codes) { return ((n == codes) || ...) ? 1 : 0; }

// 1 when s (working form) equals the Korean literal `word` (letter code)
// converted to the working form; 0 for a null word.
int equals_kword(const char *s, const char *word);
// 1 when s equals one of the literals (a null among them is ignored, so the
// list may end with one).
template <class... Words> int is_one_of_kwords(const char *s, Words... words) {
  return (equals_kword(s, words) || ...) ? 1 : 0;
}
// 1 when s begins (ends) with the literal in the working form; never for an
// empty or null literal.
int begins_with_kword(const char *s, const char *word);
int ends_with_kword(const char *s, const char *word);
// Cuts the literal off the end of s (working form) when s ends with it in
// the working form (사용하다 less 다: 사용하). 1 when it did; s is untouched
// otherwise.
int cut_kword_suffix(char *s, const char *word);
// dst := the literal in the working form. Returns 1; 0 when it does not fit,
// and then dst is left as it was.
int copy_kword(char *dst, std::size_t size, const char *word);
template <std::size_t N> int copy_kword(char (&dst)[N], const char *word) { return copy_kword(dst, N, word); }

// s := the text between its first '(' (or its start) and its last ')',
// trimmed; "" without a ')'. 0 for a null or empty s, else 1.
int paren_contents(char *s);
// The same between the first and the last double quote.
int quote_contents(char *s);

int has_no_alnum(const char *s);          // 1 when s holds no letter and no digit
// 0 when s is not a number; 1 for digits only; 2 for digits with a decimal
// point or comma groups ("3.5", ".5", "1,000").
int number_kind(const char *s);
int is_year_number(const char *s);        // plain digits from 1000 to 2100

// ---- stopwatches ----
// 40 stopwatches on a monotonic clock in milliseconds. A sentence resets them
// all; the chart times rule application with them.
constexpr int kTimerCount = 40;
int timer_reset();                        // clears every slot; returns 0
int timer_start();                        // first free slot (39 when all run)
// Stops `slot` and returns its time in seconds as "%.2f" (a static text that the
// next call overwrites). A slot outside 0..39 resets all and gives "0.00".
const char *timer_stop(int slot);
// The running time of `slot` in seconds, unrounded, without stopping it; 0.0
// for a free slot or one outside 0..39.
double timer_seconds(int slot);
// For tests: the clock behind the stopwatches, in milliseconds from any
// start of 0 or more;
// null puts the monotonic clock back.
using TimerClock = long (*)();
void set_timer_clock(TimerClock clock);

}  // namespace vorlam
