/*
 * Checks the string helpers and stopwatches on small local buffers. Many of the helpers edit the
 * text in place, so the tests first copy their input into a writable array whose size also sets
 * the limit for cutting. The stopwatches share one global set of slots and a replaceable clock, so
 * their tests begin with timer_reset().
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorlam;

namespace {

struct TextCase {
  const char *id;
  const char *input;
  const char *expect;
};

TEST(TextTest, CopyFieldCutsAndReports) {
  char small[4];
  EXPECT_EQ(copy_field(small, "abc"), 1);
  EXPECT_STREQ(small, "abc");
  // Four bytes hold three characters and the terminating zero, so "abcd" is cut to "abc" and the
  // cut is reported as 0. A null source counts as an empty text and succeeds.
  EXPECT_EQ(copy_field(small, "abcd"), 0);
  EXPECT_STREQ(small, "abc");
  EXPECT_EQ(copy_field(small, nullptr), 1);
  EXPECT_STREQ(small, "");
  char fmt[6];
  EXPECT_EQ(format_field(fmt, sizeof fmt, "%d-%s", 12, "ab"), 1);
  EXPECT_STREQ(fmt, "12-ab");
  // "123-ab" needs seven bytes with its zero, so the six-byte buffer keeps "123-a".
  EXPECT_EQ(format_field(fmt, sizeof fmt, "%d-%s", 123, "ab"), 0);
  EXPECT_STREQ(fmt, "123-a");
}

TEST(TextTest, TrimFunctions) {
  const TextCase cases[] = {
      {"both-sides", "  a b \t\n", "a b"},
      {"inner-kept", "a  b", "a  b"},
      {"all-blank", " \t ", ""},
  };
  for (const TextCase &c : cases) {
    SCOPED_TRACE(c.id);
    char buf[32];
    copy_field(buf, c.input);
    EXPECT_EQ(trim_blanks(buf), 1);
    EXPECT_STREQ(buf, c.expect);
  }
  char empty[1] = "";
  // Only a text that is empty or null from the start returns 0. One that becomes empty by
  // trimming, like "all-blank" above, returns 1.
  EXPECT_EQ(trim_blanks(empty), 0);
  EXPECT_EQ(trim_blanks(nullptr), 0);
  char right[] = "x \t\n";
  EXPECT_STREQ(trim_right(right), "x");
  EXPECT_STREQ(skip_blanks("\t x"), "x");
}

TEST(TextTest, BlankTests) {
  EXPECT_EQ(is_blank(""), 1);
  EXPECT_EQ(is_blank(" \t\n"), 1);
  EXPECT_EQ(is_blank(" x "), 0);
  EXPECT_EQ(first_nonblank_char("x"), ' ');   // a one-character line, whatever the character
  EXPECT_EQ(first_nonblank_char(""), ' ');
  EXPECT_EQ(first_nonblank_char("   "), ' ');
  EXPECT_EQ(first_nonblank_char("  ;a"), ';');
}

TEST(TextTest, WordFunctions) {
  EXPECT_EQ(word_count("  two   words  "), 2);
  EXPECT_EQ(word_count(""), 0);
  EXPECT_EQ(word_count("   "), 0);
  EXPECT_EQ(word_count("one"), 1);
  EXPECT_EQ(word_count("a\tb c"), 2);  // only ' ' separates words

  char w[8];
  first_word(w, "  alpha beta");
  EXPECT_STREQ(w, "alpha");
  first_word(w, "overlongword rest");  // cut to the buffer
  EXPECT_STREQ(w, "overlon");

  char s[] = "alpha  beta gamma ";
  // last_word() also removes the blank at the end of s itself, so s is changed as well as w.
  last_word(w, s);
  EXPECT_STREQ(w, "gamma");
  EXPECT_STREQ(s, "alpha  beta gamma");
  EXPECT_STREQ(drop_last_word(s), "alpha  beta");
  char one[] = "single ";
  EXPECT_STREQ(drop_last_word(one), "");
  char first[] = " alpha  beta gamma";
  // Blanks before the first word and all blanks behind it go along with the word.
  EXPECT_STREQ(drop_first_word(first), "beta gamma");
  EXPECT_EQ(count_nonblank(" a b "), 2);
}

TEST(TextTest, SubstringAndAppendStayInBounds) {
  char d[5];
  // Positions count from 0 and both ends are included, so 2 to 4 gives "cde". An end before the
  // start gives an empty text.
  substring(d, "abcdefgh", 2, 4);
  EXPECT_STREQ(d, "cde");
  substring(d, "abcdefgh", 0, 7);  // longer than the buffer: cut
  EXPECT_STREQ(d, "abcd");
  substring(d, "abc", 2, 10);      // end past the text: clamped
  EXPECT_STREQ(d, "c");
  substring(d, "abc", 2, 1);
  EXPECT_STREQ(d, "");
  char a[6] = "ab";
  str_append(a, "cd");
  EXPECT_STREQ(a, "abcd");
  // Six bytes hold five characters, so only the "e" still fits behind "abcd".
  str_append(a, "efgh");
  EXPECT_STREQ(a, "abcde");
}

TEST(TextTest, ReplacePrefixAndSuffix) {
  struct Case {
    const char *id, *input, *old_part, *new_part;
    bool prefix;
    const char *expect;
  };
  // The buffer below has 12 bytes and so holds 11 characters. In "prefix-cut" the new prefix takes
  // 10 of them and leaves room for one letter of "happy". In "suffix-cut" three letters stay and
  // the new suffix itself is cut after eight.
  const Case cases[] = {
      {"prefix-grow", "unhappy", "un", "not ", true, "not happy"},
      {"prefix-shrink", "interplay", "inter", "", true, "play"},
      {"prefix-absent", "happy", "un", "x", true, "happy"},
      {"prefix-cut", "unhappy", "un", "very very ", true, "very very h"},
      {"suffix-grow", "happily", "ily", "y", false, "happy"},
      {"suffix-cut", "walk", "k", "kingdomsxyz", false, "walkingdoms"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char buf[12];
    copy_field(buf, c.input);
    if (c.prefix) {
      replace_prefix(buf, c.old_part, c.new_part);
    } else {
      replace_suffix(buf, c.old_part, c.new_part);
    }
    EXPECT_STREQ(buf, c.expect);
  }
  EXPECT_EQ(has_prefix("abc", ""), 1);
  EXPECT_EQ(has_suffix("abc", "abcd"), 0);
  EXPECT_EQ(has_suffix("abc", "bc"), 1);
}

// An empty text gives way to the other one. Two different non-empty texts cannot be unified and
// give null, which a caller has to check for.
TEST(TextTest, UnifyString) {
  EXPECT_STREQ(unify_string("word", ""), "word");
  EXPECT_STREQ(unify_string("", "word"), "word");
  EXPECT_STREQ(unify_string("same", "same"), "same");
  EXPECT_EQ(unify_string("one", "two"), nullptr);
}

TEST(TextTest, ParenAndQuoteContents) {
  // Without an opening parenthesis the contents start at the beginning of the text, but without a
  // closing one nothing is left. Blanks are trimmed at both ends and kept inside.
  const TextCase parens[] = {
      {"inner", "see ( the  note ) here", "the  note"},
      {"nested", "(a (b) c)", "a (b) c"},
      {"no-close", "(open", ""},
      {"no-open", "text)", "text"},
      {"close-before-open", ") (", ""},
  };
  for (const TextCase &c : parens) {
    SCOPED_TRACE(c.id);
    char buf[32];
    copy_field(buf, c.input);
    EXPECT_EQ(paren_contents(buf), 1);
    EXPECT_STREQ(buf, c.expect);
  }
  char q[] = "\" quoted \"text\" \"";
  EXPECT_EQ(quote_contents(q), 1);
  // The contents run from the first quote to the last, so the quotes around the inner word stay.
  EXPECT_STREQ(q, "quoted \"text\"");
  char e[1] = "";
  EXPECT_EQ(paren_contents(e), 0);
  EXPECT_EQ(paren_contents(nullptr), 0);
}

TEST(TextTest, NumberKinds) {
  struct Case {
    const char *input;
    int kind;
  };
  // Kind 1 is digits only, kind 2 has commas or a decimal point, and 0 is not a number. A point
  // may come first but not last, and a sign is not accepted.
  const Case cases[] = {
      {"1234", 1}, {"1,000", 2}, {"3.14", 2}, {".5", 2}, {"1,000,000.25", 2},
      {"1.2.3", 0}, {"12a", 0}, {"1,", 0}, {"5.", 0}, {",5", 0}, {"", 0}, {"-3", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(number_kind(c.input), c.kind);
  }
  struct Year {
    const char *input;
    int year;
  };
  // Years run from 1000 to 2100 with both ends included, and a comma rules a text out.
  const Year years[] = {{"1999", 1}, {"2100", 1}, {"1000", 1}, {"2101", 0}, {"999", 0}, {"1,999", 0}, {"019999", 0}};
  for (const Year &y : years) {
    SCOPED_TRACE(y.input);
    EXPECT_EQ(is_year_number(y.input), y.year);
  }
}

TEST(TextTest, CaseAndCharacterClasses) {
  char s[] = "MiXeD 9 Case";
  EXPECT_STREQ(str_upper(s), "MIXED 9 CASE");
  EXPECT_EQ(has_lowercase(s), 0);
  EXPECT_STREQ(str_lower(s), "mixed 9 case");
  EXPECT_EQ(has_lowercase(s), 1);
  EXPECT_EQ(has_no_alnum(" -- !"), 1);
  // An empty text has no letter or digit, so the answer is 1.
  EXPECT_EQ(has_no_alnum(""), 1);
  EXPECT_EQ(has_no_alnum("a-"), 0);
  EXPECT_EQ(is_one_of_codes(305, 300, 305), 1);
  EXPECT_EQ(is_one_of_codes(306, 300, 305), 0);
}

TEST(TextTest, Stopwatches) {
  timer_reset();
  EXPECT_EQ(timer_start(), 0);
  // Slot 0 is busy, so the next free one is taken.
  EXPECT_EQ(timer_start(), 1);
  EXPECT_STREQ(timer_stop(0), "0.00");
  EXPECT_EQ(timer_start(), 0);  // the freed slot is taken again
  for (int i = 2; i < kTimerCount; ++i) EXPECT_EQ(timer_start(), i);
  EXPECT_EQ(timer_start(), kTimerCount - 1);  // all busy: the last one restarts
  EXPECT_STREQ(timer_stop(40), "0.00");       // out of range resets every slot
  EXPECT_EQ(timer_start(), 0);
  EXPECT_STREQ(timer_stop(-1), "0.00");
  EXPECT_EQ(timer_start(), 0);
}

// It has static storage, so the clock lambda below can read it without a capture.
long injected_ms = 0;

TEST(TextTest, StopwatchesOnAnInjectedClock) {
  set_timer_clock([] { return injected_ms; });
  timer_reset();
  // A start time of 0 must not be taken as the mark of a free slot, or the second timer_start()
  // would return the same slot.
  injected_ms = 0;  // a clock starting at 0 still leaves the slot taken
  int slot = timer_start();
  EXPECT_EQ(timer_start(), slot + 1);
  injected_ms = 17005;
  // The clock counts milliseconds: 17005 / 1000 = 17.005. Reading the time does not free the slot,
  // but timer_stop() does.
  EXPECT_EQ(timer_seconds(slot), 17.005);  // unrounded, the slot still running
  injected_ms = 17000;
  EXPECT_EQ(timer_seconds(slot), 17.0);
  EXPECT_STREQ(timer_stop(slot), "17.00");
  EXPECT_EQ(timer_seconds(slot), 0.0);  // a free slot
  EXPECT_EQ(timer_seconds(kTimerCount), 0.0);
  // The clock setting is global, so the injected one is taken out again before other tests use the
  // stopwatches.
  set_timer_clock(nullptr);
  timer_reset();
}

}  // namespace
