/*
 * Works on C strings in the caller's fixed buffers: bounded copying, trimming, splitting into
 * words, replacing ends and classifying numbers, with a small set of stopwatches beside it.
 * Functions that take a buffer size cut or refuse what does not fit, while those that edit a
 * string without a size only shorten it or keep its length. Most of the larger ones build on
 * copy_field, skip_blanks and trim_right. The functions for Korean words convert the given word
 * first and compare or copy the converted form. The stopwatches share static slots, and a slot
 * number from timer_start is what the other timer calls expect.
 */
#include "engine/core/text.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/korean_code.h"

namespace vorlam {

// Returns 1 when all of src fitted: "abcd" into 4 bytes leaves "abc" and returns 0. The cut counts
// bytes and may split a two-byte character; copy_ksc_text avoids that.
int copy_field(char *dst, std::size_t size, const char *src) {
  if (size == 0) return 0;
  if (src == nullptr) src = "";
  std::size_t n = std::strlen(src);
  int whole = 1;
  if (n >= size) {  // would not fit with its terminator?
    n = size - 1;
    whole = 0;
  }
  // memmove, because src may lie inside dst.
  std::memmove(dst, src, n);
  dst[n] = '\0';
  return whole;
}

int format_field(char *dst, std::size_t size, const char *fmt, ...) {
  if (size == 0) return 0;
  va_list args;
  va_start(args, fmt);
  int n = std::vsnprintf(dst, size, fmt, args);
  va_end(args);
  // After a formatting error the buffer's contents cannot be relied on, so it is emptied.
  if (n < 0) {
    dst[0] = '\0';
    return 0;
  }
  // vsnprintf returns the length the full text would have had: with a size of 8, 7 means it fitted
  // and 8 means it was cut.
  return static_cast<std::size_t>(n) < size ? 1 : 0;
}

// ---- blanks ----

int is_blank_char(int c) { return c == ' ' || c == '\t' || c == '\n'; }

// Stops at the terminator at the latest, as '\0' is not a blank.
const char *skip_blanks(const char *s) {
  while (is_blank_char(static_cast<unsigned char>(*s))) ++s;
  return s;
}

char *skip_blanks(char *s) {
  while (is_blank_char(static_cast<unsigned char>(*s))) ++s;
  return s;
}

char *trim_right(char *s) {
  std::size_t n = std::strlen(s);
  while (n > 0 && is_blank_char(static_cast<unsigned char>(s[n - 1]))) --n;
  s[n] = '\0';
  return s;
}

// Returns 0 only for null or an empty string; a string of blanks becomes empty and returns 1.
int trim_blanks(char *s) {
  if (s == nullptr || *s == '\0') return 0;
  trim_right(s);
  const char *start = skip_blanks(s);
  // The + 1 moves the terminator along with the text.
  if (start != s) std::memmove(s, start, std::strlen(start) + 1);
  return 1;
}

int is_blank(const char *s) {
  if (s == nullptr) return 1;
  return *skip_blanks(s) == '\0';
}

char first_nonblank_char(const char *line) {
  // A line of a single character counts as blank whatever it holds: "x" gives ' ', while " x"
  // gives 'x'.
  if (line == nullptr || line[0] == '\0' || line[1] == '\0') return ' ';
  const char *p = skip_blanks(line);
  return *p == '\0' ? ' ' : *p;
}

// ---- case ----

char *str_upper(char *s) {
  // Only a to z change, independent of the locale.
  for (char *p = s; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  return s;
}

char *str_lower(char *s) {
  for (char *p = s; *p; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  return s;
}

int has_lowercase(const char *s) {
  for (const char *p = s; *p; ++p)
    if (*p >= 'a' && *p <= 'z') return 1;
  return 0;
}

// ---- pieces and words ----

char *str_append(char *dst, std::size_t size, const char *src) {
  // strnlen never looks past the buffer, even when dst has no terminator.
  std::size_t used = strnlen(dst, size);
  if (used >= size) return dst;  // not terminated inside its buffer: leave it alone
  copy_field(dst + used, size - used, src);
  return dst;
}

// Appends as many complete characters of src as fit and keeps letter-code runs closed when it has
// to cut. Returns 1 when all of src was added. src must not overlap dst.
int append_whole_chars(char *dst, std::size_t size, const char *src) {
  std::size_t used = strnlen(dst, size);
  if (used >= size) return 0;  // not terminated inside its buffer: leave it alone
  std::size_t room = size - 1 - used;  // bytes that may still be written
  bool in_run = false;                 // a letter-code run is open at the end of dst
  // A run may have been opened by an earlier append, so the state is worked out from what dst
  // already holds.
  for (std::size_t i = 0; i < used; ++i) {
    if (dst[i] == kRunOpen) in_run = true;
    else if (dst[i] == kRunClose) in_run = false;
  }
  std::size_t n = 0;
  while (src[n] != '\0') {
    unsigned char c = static_cast<unsigned char>(src[n]);
    // A high byte with nothing after it counts as one byte, so the scan does not step over the
    // terminator.
    std::size_t step = c >= 0x80 && src[n + 1] != '\0' ? 2 : 1;
    bool opens = src[n] == kRunOpen, closes = src[n] == kRunClose;
    // Inside a run, one byte is kept back for the closing byte a cut needs.
    std::size_t reserve = (in_run || opens) && !closes ? 1 : 0;
    // With room 5 and n at 3 inside a run, a two-byte character needs 3 + 2 + 1 = 6 and is left
    // out.
    if (n + step + reserve > room) break;
    if (opens) in_run = true;
    if (closes) in_run = false;
    n += step;
  }
  std::memcpy(dst + used, src, n);
  std::size_t end = used + n;
  bool whole = src[n] == '\0';
  // The test on end matters when dst came in full with a run open: no byte was kept back in that
  // case.
  if (!whole && in_run && end + 1 < size) dst[end++] = kRunClose;
  dst[end] = '\0';
  return whole ? 1 : 0;
}

// Both positions are inclusive and are clamped to the string: "hello" from 1 to 3 gives "ell". An
// empty src or a reversed range gives an empty result.
void substring(char *dst, std::size_t size, const char *src, int from, int to) {
  if (size == 0) return;
  int len = static_cast<int>(std::strlen(src));
  if (from < 0) from = 0;
  if (to >= len) to = len - 1;
  if (from > to) {
    dst[0] = '\0';
    return;
  }
  std::size_t n = static_cast<std::size_t>(to - from + 1);
  if (n >= size) n = size - 1;
  std::memmove(dst, src + from, n);
  dst[n] = '\0';
}

void first_word(char *dst, std::size_t size, const char *s) {
  const char *start = skip_blanks(s);
  const char *end = start;
  while (*end && !is_blank_char(static_cast<unsigned char>(*end))) ++end;
  // The last argument is an inclusive index, so a string without a word passes -1 and yields an
  // empty result.
  substring(dst, size, start, 0, static_cast<int>(end - start) - 1);
}

char *drop_first_word(char *s) {
  const char *p = skip_blanks(s);
  while (*p && !is_blank_char(static_cast<unsigned char>(*p))) ++p;
  p = skip_blanks(p);
  std::memmove(s, p, std::strlen(p) + 1);
  return s;
}

// Trims s itself as a side effect. Only ' ' separates words here, unlike in first_word: "a\tb"
// comes back whole.
void last_word(char *dst, std::size_t size, char *s) {
  trim_right(s);
  const char *space = std::strrchr(s, ' ');
  copy_field(dst, size, space ? space + 1 : s);
}

// Cuts at the last ' ' only, so "a  b" becomes "a " and keeps a blank until the next trim. A
// single word leaves an empty string.
char *drop_last_word(char *s) {
  trim_right(s);
  char *space = std::strrchr(s, ' ');
  if (space) {
    *space = '\0';
  } else {
    s[0] = '\0';
  }
  return s;
}

int word_count(const char *s) {
  // Walks an end index down the string instead of editing a copy: the same
  // count as dropping last words until the rest is blank.
  std::size_t end = std::strlen(s);
  // "a  b " counts 2, but "a\tb" counts 1, since only ' ' ends a word while tabs and newlines are
  // merely trimmed from its end.
  int n = 0;
  for (;;) {
    while (end > 0 && is_blank_char(static_cast<unsigned char>(s[end - 1]))) --end;
    if (end == 0) return n;
    ++n;
    while (end > 0 && s[end - 1] != ' ') --end;
    if (end > 0) --end;  // the separating ' ' goes with the dropped word
  }
}

// Counts bytes other than ' ': tabs and newlines are included, and a two-byte character counts
// twice.
int count_nonblank(const char *s) {
  int n = 0;
  for (const char *p = s; *p; ++p)
    if (*p != ' ') ++n;
  return n;
}

char *replace_prefix(char *s, std::size_t size, const char *old_part, const char *new_part) {
  if (!has_prefix(s, old_part)) return s;
  std::size_t old_len = std::strlen(old_part), new_len = std::strlen(new_part);
  std::size_t rest_len = std::strlen(s) - old_len;
  if (size == 0) return s;
  // Move the rest first, then the new prefix, cutting at the buffer's end.
  std::size_t rest_at = new_len < size ? new_len : size - 1;
  // With size 7, replacing "ab" in "abcdef" by "xyz" puts the rest at 3; 3 + 4 is not below 7, so
  // 7 - 1 - 3 = 3 bytes of it stay and the result is "xyzcde".
  std::size_t rest_fit = rest_at + rest_len < size ? rest_len : size - 1 - rest_at;
  std::memmove(s + rest_at, s + old_len, rest_fit);
  s[rest_at + rest_fit] = '\0';
  std::memcpy(s, new_part, rest_at);
  return s;
}

char *replace_suffix(char *s, std::size_t size, const char *old_part, const char *new_part) {
  // An empty old_part matches every string, so new_part is then simply appended.
  if (!has_suffix(s, old_part)) return s;
  std::size_t keep = std::strlen(s) - std::strlen(old_part);
  s[keep] = '\0';
  return str_append(s, size, new_part);
}

int has_prefix(const char *s, const char *part) {
  return std::strncmp(s, part, std::strlen(part)) == 0 ? 1 : 0;
}

int has_suffix(const char *s, const char *part) {
  std::size_t n = std::strlen(s), m = std::strlen(part);
  // The length test has to come first: with a longer part, s + n - m would point before s.
  return m <= n && std::strcmp(s + n - m, part) == 0 ? 1 : 0;
}

// An empty string agrees with anything. The result is one of the two arguments, not a copy, and
// null means that they differ.
const char *unify_string(const char *a, const char *b) {
  if (a[0] == '\0') return b;
  if (b[0] == '\0') return a;
  return std::strcmp(a, b) == 0 ? a : nullptr;
}

// Only word is converted; s must already be in the converted form.
int equals_kword(const char *s, const char *word) {
  if (s == nullptr || word == nullptr) return 0;
  char working[kKoreanWorkSize];
  convert_korean_code(working, "-ns", word);
  return std::strcmp(s, working) == 0 ? 1 : 0;
}

int begins_with_kword(const char *s, const char *word) {
  if (s == nullptr || word == nullptr) return 0;
  char working[kKoreanWorkSize];
  convert_korean_code(working, "-ns", word);
  // An empty conversion is refused, because every string begins with the empty string.
  return working[0] != '\0' && has_prefix(s, working) ? 1 : 0;
}

int ends_with_kword(const char *s, const char *word) {
  if (s == nullptr || word == nullptr) return 0;
  char working[kKoreanWorkSize];
  convert_korean_code(working, "-ns", word);
  return working[0] != '\0' && has_suffix(s, working) ? 1 : 0;
}

// The first check also rules out null and makes sure the subtraction below cannot go under zero.
// The conversion is repeated because the length to cut is that of the converted word.
int cut_kword_suffix(char *s, const char *word) {
  if (!ends_with_kword(s, word)) return 0;
  char working[kKoreanWorkSize];
  convert_korean_code(working, "-ns", word);
  s[std::strlen(s) - std::strlen(working)] = '\0';
  return 1;
}

int copy_kword(char *dst, std::size_t size, const char *word) {
  char working[kKoreanWorkSize];
  convert_korean_code(working, "-ns", word != nullptr ? word : "");
  // Unlike copy_field this does not cut: a word that does not fit leaves dst untouched.
  if (std::strlen(working) >= size) return 0;
  copy_field(dst, size, working);
  return 1;
}

// Keeps the text strictly between positions `open` and `close`, trimmed.
static void keep_between(char *s, const char *open, const char *close) {
  // close lies before open for ")a(", and also for a lone quote mark, which both searches find and
  // open has already passed.
  if (close == nullptr || close < open) {
    s[0] = '\0';
    return;
  }
  std::size_t n = static_cast<std::size_t>(close - open);
  std::memmove(s, open, n);
  s[n] = '\0';
  trim_blanks(s);
}

int paren_contents(char *s) {
  if (s == nullptr || *s == '\0') return 0;
  const char *open = std::strchr(s, '(');
  // First '(' to last ')', so "(a (b) c)" gives "a (b) c". Without '(' the text counts from the
  // start; without ')' nothing remains.
  keep_between(s, open ? open + 1 : s, std::strrchr(s, ')'));
  return 1;
}

int quote_contents(char *s) {
  if (s == nullptr || *s == '\0') return 0;
  const char *open = std::strchr(s, '"');
  keep_between(s, open ? open + 1 : s, std::strrchr(s, '"'));
  return 1;
}

static int is_digit(char c) { return c >= '0' && c <= '9'; }
static int is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int has_no_alnum(const char *s) {
  for (const char *p = s; *p; ++p)
    if (is_digit(*p) || is_alpha(*p)) return 0;
  return 1;
}

// Returns 1 for digits only, 2 when marks are mixed in and 0 otherwise: "1,234.5" and ".5" give 2,
// "5.", ",5" and "1.2.3" give 0. The size of comma groups is not checked, so "1,2,3" gives 2.
int number_kind(const char *s) {
  if (s[0] == '\0') return 0;
  int kind = 1, points = 0;
  for (const char *p = s; *p; ++p) {
    if (is_digit(*p)) continue;
    if (*p != '.' && *p != ',') return 0;
    if (!is_digit(p[1])) return 0;               // a mark must be followed by a digit
    if (*p == ',' && p == s) return 0;           // only the point may lead
    if (*p == '.' && ++points > 1) return 0;
    kind = 2;
  }
  return kind;
}

int is_year_number(const char *s) {
  // Kind 1 and at most four characters leave plain digits that atoi cannot overflow.
  if (number_kind(s) != 1 || std::strlen(s) > 4) return 0;
  int value = std::atoi(s);
  return value >= 1000 && value <= 2100 ? 1 : 0;
}

// ---- stopwatches ----

namespace {
long timer_starts[kTimerCount];  // start tick of each slot; 0 = slot free
long timer_stops[kTimerCount];   // stop tick of each slot
// timer_stop returns a pointer to this buffer, so the next call overwrites the text.
char timer_text[64];             // text of the last measurement

TimerClock test_clock = nullptr;

// Milliseconds of a monotonic clock, never 0 (0 marks a free slot).
long clock_ms() {
  using namespace std::chrono;
  // The added 1 cancels out when two readings are subtracted.
  if (test_clock != nullptr) return test_clock() + 1;
  static const steady_clock::time_point origin = steady_clock::now();
  return static_cast<long>(duration_cast<milliseconds>(steady_clock::now() - origin).count()) + 1;
}
}  // namespace

int timer_reset() {
  for (int i = 0; i < kTimerCount; ++i) timer_starts[i] = timer_stops[i] = 0;
  return 0;
}

int timer_start() {
  // When all slots are taken, the last one is started anew and its running measurement is lost.
  int slot = kTimerCount - 1;
  for (int i = 0; i < kTimerCount; ++i)
    if (timer_starts[i] == 0) {
      slot = i;
      break;
    }
  timer_starts[slot] = clock_ms();
  return slot;
}

const char *timer_stop(int slot) {
  // A slot number out of range clears every stopwatch, not just one.
  if (slot < 0 || slot >= kTimerCount) {
    timer_reset();
    copy_field(timer_text, "0.00");
    return timer_text;
  }
  timer_stops[slot] = clock_ms();
  double seconds = static_cast<double>(timer_stops[slot] - timer_starts[slot]) * 0.001;
  // Frees the slot for timer_start, so it has to follow the subtraction.
  timer_starts[slot] = 0;
  format_field(timer_text, sizeof timer_text, "%.2f", seconds);
  return timer_text;
}

// Reads without stopping, so it can be called repeatedly; a free slot gives 0.0.
double timer_seconds(int slot) {
  if (slot < 0 || slot >= kTimerCount || timer_starts[slot] == 0) return 0.0;
  return static_cast<double>(clock_ms() - timer_starts[slot]) / 1000.0;  // 17000 ms is exactly 17.0 s
}

// Null brings the steady clock back. Start ticks already taken stay as they are, so switch clocks
// only while no stopwatch is running.
void set_timer_clock(TimerClock clock) { test_clock = clock; }

void copy_ksc_text(char *dst, std::size_t size, const char *src) {
  if (size == 0) return;
  std::size_t n = 0;
  while (src[n]) {
    std::size_t step = (static_cast<unsigned char>(src[n]) >= 0x80 && src[n + 1]) ? 2 : 1;
    // With size 4, "a" and one two-byte character fill 3 bytes; a second one would need 5, so the
    // copy ends before it and leaves no half character.
    if (n + step > size - 1) break;  // the next character would not fit
    n += step;
  }
  std::memmove(dst, src, n);
  dst[n] = '\0';
}

}  // namespace vorlam
