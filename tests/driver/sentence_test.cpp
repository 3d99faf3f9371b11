/*
 * These tests cover the path of a whole sentence: quotations and brackets are replaced by
 * placeholders, the text is divided into clauses at punctuation, dashes and conjunctions, and the
 * translated clauses are joined again with their marks. The splitters leave parts and marks in
 * global tables that the next split overwrites, so results are read straight after the call. With
 * no tables loaded, most clauses come back unchanged, which lets the expected output show what
 * dividing and joining do by themselves. Tests that translate many times release the sentence pool
 * between rounds.
 */
#include "engine/driver/sentence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "support/ksc.h"
#include "support/unstarted_engine.h"

using namespace vorlam;

namespace {

// The sentence steps on an engine without tables: what cannot be parsed
// comes back as written.
class SentenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorlam_test::unstart_engine();
    memory_size = 0;
    init_sent_pool();
  }
  void TearDown() override { release_sent_pool(); }

  // Copies the parts out of the global table and trims the blanks at both ends. A part made only
  // of blanks becomes empty: the first erase removes all of it, and the second then starts at npos
  // + 1, which is 0.
  static std::vector<std::string> parts(char **table, int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
      std::string p = table[i];
      p.erase(0, p.find_first_not_of(' '));
      p.erase(p.find_last_not_of(' ') + 1);
      out.push_back(p);
    }
    return out;
  }
  static std::string translate(const std::string &text, std::size_t out_size = 1024) {
    // split_and_translate writes into its input, for example to remove a final newline, so it gets
    // a writable copy with its own terminating null.
    std::vector<char> in(text.begin(), text.end());
    in.push_back('\0');
    std::vector<char> out(out_size);
    split_and_translate(in.data(), out.data(), out.size());
    return out.data();
  }
  // Runs of blanks become one: the part translation keeps a part's own blanks.
  static std::string squeezed(std::string s) {
    // A run at the very start also shrinks to one blank and does not vanish, so expected texts may
    // begin with a blank.
    std::string out;
    for (char c : s)
      if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
  }
};

TEST_F(SentenceTest, SplitClausesAtMarks) {
  struct Case {
    const char *id;
    const char *text;
    std::vector<std::string> parts;
    std::string marks;
  };
  // A ';' or ':' is removed from the text and lives on only as a mark, whereas '?' and '!' stay in
  // their part and are recorded as well. A colon needs a blank after it, so "10:30" is not
  // divided. Marks inside parentheses, tags or quotation marks do not divide either. A leftover
  // such as a letter and a quote at the end is dropped, though the mark before it stays.
  const Case cases[] = {
      {"semicolon", "He came; she left.", {"He came", "she left."}, ";"},
      {"colon-blank", "Note: this is it.", {"Note", "this is it."}, ":"},
      {"colon-no-blank", "At 10:30 we met.", {"At 10:30 we met."}, ""},
      {"question", "Is it? Yes it is.", {"Is it?", "Yes it is."}, "?"},
      {"exclamation", "Stop! Go on.", {"Stop!", "Go on."}, "!"},
      {"right-arrow", "Input -> output", {"Input", "output"}, ">"},
      {"left-arrow", "Output <- input", {"Output", "input"}, "<"},
      {"two-headed", "Here <-> there", {"Here", "> there"}, "*"},
      {"short-aside", "The man -- a doctor -- said hello to all of us.", {"The man", "a doctor", "said hello to all of us."}, std::string(2, kLongDashMark)},
      {"lone-hyphens", "The man - a doctor - said hello to all of us.", {"The man", "a doctor", "said hello to all of us."}, "--"},
      {"parentheses-kept", "He left (as; planned) early.", {"He left (as; planned) early."}, ""},
      {"angle-kept", "See <a title=x;y>here</a> now.", {"See <a title=x;y>here</a> now."}, ""},
      {"quotes-kept", "He said \"no; never\" loudly.", {"He said \"no; never\" loudly."}, ""},
      {"hyphen-in-word", "A well-known fact; true.", {"A well-known fact", "true."}, ";"},
      {"question-in-short-dashes", "Who -- you? -- came here", {"Who", "you?", "came here"}, std::string(2, kLongDashMark)},
      {"last-part-dropped", "Hello;a\"", {"Hello"}, ";"},
      {"last-letter-kept", "Hello;a", {"Hello", "a"}, ";"},
      {"last-letter-after-blank-kept", "Grade: A", {"Grade", "A"}, ":"},
      {"last-quote-after-blank-dropped", "Hello; \"", {"Hello"}, ";"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    split_marks[0] = 0;
    int n = split_clauses(c.text);
    EXPECT_EQ(parts(split_parts, n), c.parts);
    // Only as many marks as the row names are compared. Where it names none, the single part in
    // the list already shows that nothing was divided.
    EXPECT_EQ(std::string(split_marks, c.marks.size()), c.marks);
  }
}

TEST_F(SentenceTest, QuotedSplitterDividesAtSentencePeriods) {
  // This splitter fills its own tables, quoted_split_parts and quoted_split_marks. The period of
  // "Mr." does not divide; it is removed so that it cannot be taken for the end of a sentence.
  // Four parts have three marks between them.
  int n = split_clauses_quoted("It rained. Mr. Smith left - then came back? Yes");
  EXPECT_EQ(parts(quoted_split_parts, n),
            (std::vector<std::string>{"It rained.", "Mr Smith left", "then came back?", "Yes"}));
  EXPECT_EQ(std::string(quoted_split_marks, 3), ".-?");
  // Unlike split_clauses, which reads "->" as one arrow, this splitter divides at the '-' and
  // leaves the '>' at the head of the next part.
  n = split_clauses_quoted("Here -> there x");
  EXPECT_EQ(parts(quoted_split_parts, n), (std::vector<std::string>{"Here", "> there x"}));
}

TEST_F(SentenceTest, ConjunctionSplit) {
  // The first argument chooses the conjunction: 1 looks for "and", 3 for "or". The conjunction and
  // the commas around it belong to neither part.
  EXPECT_EQ(split_at_conjunction(1, "I came, and, I saw"), 2);
  EXPECT_EQ(parts(split_parts, 2), (std::vector<std::string>{"I came", "I saw"}));
  EXPECT_EQ(split_at_conjunction(3, "tea, or, coffee"), 2);
  EXPECT_EQ(parts(split_parts, 2), (std::vector<std::string>{"tea", "coffee"}));
  // Without a match the result is 0 and not 1, so an undivided text is not reported as one part.
  EXPECT_EQ(split_at_conjunction(2, "no conjunction here"), 0);
}

TEST_F(SentenceTest, DashCountsAndStretches) {
  struct Case {
    const char *text;
    int marks, short_stretches;
  };
  // A run of hyphens counts as one mark, so "---" gives 1. Dashes inside parentheses are not
  // counted, and counting stops at a semicolon: "a -- b; c -- d" gives 1. The two-word aside "a
  // doctor" is a short stretch, while the eight words from "who" to "rain" are too many.
  const Case cases[] = {
      {"no dash at all", 0, 0},
      {"a well-known fact", 0, 0},
      {"The man -- a doctor -- said hello to us all.", 2, 1},
      {"The man -- who had walked in from the cold rain -- sat.", 2, 0},
      {"One - two", 1, 1},
      {"x (a -- b) y", 0, 0},
      {"a -- b; c -- d", 1, 1},
      // Glued to the letter or digit after them, one or two '-' begin a
      // command-line option or a negative number, not a dash.
      {"Use the -D option or --verbose.", 0, 0},
      {"-5 degrees", 0, 0},
      {"The -D option -- a flag -- is set.", 2, 1},
      {"Press --- then", 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(count_dash_marks(c.text), c.marks);
    EXPECT_EQ(dash_stretches_short(c.text), c.short_stretches);
  }
}

TEST_F(SentenceTest, SentenceEnds) {
  struct Case {
    const char *text;
    // The position of the period to judge, counted from 0: in "It rained. We" it is 9.
    int index;
    int ends;
  };
  const Case cases[] = {
      {"Mr. Smith", 2, 0},   {"U.S. Army", 3, 0},     {"It rained. We", 9, 1},
      {"See Fig. 3", 7, 1},  {"the end. then", 7, 1}, {"Done.", 4, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(period_ends_sentence(c.index, c.text), c.ends);
  }
  // Here a period counts only if another sentence follows. "End." gives 0, although the final
  // period of "Done." does end its sentence in the rows above.
  EXPECT_EQ(has_sentence_break("It rained. We left."), 1);
  EXPECT_EQ(has_sentence_break("Mr. Smith left."), 0);
  EXPECT_EQ(has_sentence_break("End."), 0);
}

TEST_F(SentenceTest, EnumerationMarks) {
  struct Case {
    const char *text, *expect;
    char mark;
  };
  // The sign after the number or letter is turned into a colon, so the sentence is then divided
  // there like "Note: this", and the sign itself is kept in split_marks[0] for the joining. That
  // is how "1) First item" can come back with its parenthesis. A leading tag is passed over, and
  // ordinary words such as "Hello." or "No." are left alone.
  const Case cases[] = {
      {"1) First item", "1: First item", ')'},
      {"IV. Results", "IV: Results", '.'},
      {"b. second", "b: second", '.'},
      {"<li>2. Two", "<li>2: Two", '.'},
      {"(a) item", "(a) item", 0},
      {"Hello. World", "Hello. World", 0},
      {"No. 5 is", "No. 5 is", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    char text[64];
    copy_field(text, c.text);
    // Cleared for each row because the table is global. Otherwise a row that expects no mark could
    // be given the '.' of the row before.
    split_marks[0] = 0;
    mark_enumeration(text);
    EXPECT_STREQ(text, c.expect);
    EXPECT_EQ(split_marks[0], c.mark);
  }
}

TEST_F(SentenceTest, QuotesAndJunk) {
  char odd[] = "He said \"hi there.";
  quotes_in_brackets = 0;
  // The result 1 reports an odd number of quotes. The quote is overwritten with a blank, which
  // keeps the length of the text.
  EXPECT_EQ(handle_quotes(odd), 1);
  EXPECT_STREQ(odd, "He said  hi there.");
  // A one-word quotation loses both quotes, so the word is read in its sentence.
  char inside[] = "A (\"b\") \"c\" d";
  EXPECT_EQ(handle_quotes(inside), 0);
  // Quotes inside parentheses become '#' and set quotes_in_brackets, so that they are not taken
  // for a quotation of the sentence itself.
  EXPECT_STREQ(inside, "A (#b#)  c  d");
  EXPECT_EQ(quotes_in_brackets, 1);
  char single[] = "He said 'stop it' and 'go'";
  // A quote at the edge of a word opens or closes a quotation. One between two letters is an
  // apostrophe, so "It's John's book" must stay as it is and not be read as a pair.
  single_to_double_quotes(single);
  EXPECT_STREQ(single, "He said \"stop it\" and \"go\"");
  char apostrophe[] = "It's John's book";
  single_to_double_quotes(apostrophe);
  EXPECT_STREQ(apostrophe, "It's John's book");
  char junk[] = " -- hello";
  // Junk is overwritten with blanks and not removed, so the words keep their positions. Korean
  // bytes, '$' before a price and an opening parenthesis are part of the text and must survive.
  blank_leading_junk(junk);
  EXPECT_STREQ(junk, "    hello");
  char bullet[] = " * item";
  blank_leading_junk(bullet);
  EXPECT_STREQ(bullet, "   item");
  std::string korean = " " + vorlam_test::ksc("홍길동") + " x";
  blank_leading_junk(korean.data());
  EXPECT_EQ(korean, " " + vorlam_test::ksc("홍길동") + " x");
  char price[] = "$5 each";
  blank_leading_junk(price);
  EXPECT_STREQ(price, "$5 each");
  char kept[] = "(hello)";
  blank_leading_junk(kept);
  EXPECT_STREQ(kept, "(hello)");
}

TEST_F(SentenceTest, BracketPiecesComeOutAndBack) {
  // The buffer is larger than the text because a placeholder can be longer than what it replaces:
  // "[]" has two characters and "X$0" three.
  char text[256] = "He said \"go [now]\" and {left}.";
  EXPECT_EQ(take_out_bracket_pieces(text, sizeof text), 3);
  EXPECT_STREQ(text, "He said X$0 and X$1.");
  // Outer pieces are numbered first, from left to right, and nested ones after them. "now" is
  // therefore piece 2 although it comes before "left", and piece 0 holds the placeholder X$2.
  // Putting the pieces back has to resolve placeholders inside pieces as well.
  EXPECT_STREQ(bracket_pieces[0].text, "go X$2");
  EXPECT_STREQ(bracket_pieces[2].text, "now");
  std::string out = text;
  translate_bracket_pieces(out);
  EXPECT_EQ(out, "He said \"go [now]\" and {left}.");

  // A piece longer than its slot stays in place as written, nothing cut.
  std::string quotation;
  // 120 times "very " is 600 characters, and "long words" makes the quotation 610 long.
  for (int i = 0; i < 120; ++i) quotation += "very ";
  quotation = "He said \"" + quotation + "long words\" and left.";
  char long_piece[1024];
  copy_field(long_piece, quotation.c_str());
  EXPECT_EQ(take_out_bracket_pieces(long_piece, sizeof long_piece), 0);
  EXPECT_EQ(std::string(long_piece), quotation);
  EXPECT_EQ(translate(quotation), quotation);

  char open[64] = "a [b c";  // no closer: the opener goes, the text stays
  EXPECT_EQ(take_out_bracket_pieces(open, sizeof open), 0);
  EXPECT_STREQ(open, "a b c");
}

TEST_F(SentenceTest, WholeSentences) {
  struct Case {
    const char *id;
    std::string in, expect;
  };
  // The joining has to undo the division: "? " must not print the question mark twice, though it
  // is both in the part and among the marks. Arrows come out in a longer form, and a conjunction
  // between commas is replaced by its Korean connective. Outer parentheses are blanked if they
  // enclose the whole sentence, which "(a) b (c)" shows is not decided by the first and last
  // character alone.
  const Case cases[] = {
      {"semicolon", "He came; she left.", "He came; she left."},
      {"and", "I came, and, I saw.", std::string("I came") + kConnectiveAnd + "I saw."},
      {"but", "I came, but, I left.", std::string("I came") + kConnectiveBut + "I left."},
      {"or", "Stay, or, go.", std::string("Stay") + kConnectiveOr + "go."},
      {"arrow", "Input -> output", "Input --> output"},
      {"two-headed", "Here <-> there", "Here <--> there"},
      {"dash-aside", "The man -- a doctor -- said hello to all of us.",
       "The man -- a doctor -- said hello to all of us."},
      {"enumeration", "1) First item", "1) First item"},
      {"one-letter-after-colon", "Grade: A", "Grade: A"},
      {"one-digit-after-dash", "Size -- 9", "Size -- 9"},
      {"one-word-quotations", "Click \"Save\" and then \"Exit\" now.", "Click Save and then Exit now."},
      {"korean-after-colon", "Name: " + vorlam_test::ksc("홍길동"), "Name: " + vorlam_test::ksc("홍길동")},
      {"price-after-colon", "Total: $50", "Total: $50"},
      {"question-mark-once", "Do you agree? Press OK.", "Do you agree? Press OK."},
      {"exclamation-mark-once", "Stop! Go on.", "Stop! Go on."},
      {"outer-parentheses", "(Whole sentence.)", " Whole sentence. "},
      {"inner-parenthesis-kept", "(a) b (c)", "(a) b (c)"},
      {"quoted-piece", "He said \"hello there\" to me.", "He said \"hello there\" to me."},
      {"three-quotes-blanked", "He said \"a; b\" and \"c.", "He said a; b and c."},
      // Generated from the tree without the rule data, which is not loaded
      // here: the words, and no particle, ending or final mark.
      {"user-placeholder", "Price X$3 now.", "Price X$3 now"},
      {"user-placeholder-with-piece", "X$0 is \"quoted text\".", "X$0 is \"quoted text\""},
      {"many-pieces", "[a] [b] [c] [d] [e] [f] [g] [h] [i] [j] [k] [l]",
       "[a] [b] [c] [d] [e] [f] [g] [h] [i] [j] [k] [l]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(squeezed(translate(c.in)), squeezed(c.expect));
    release_sent_pool();
  }
}

TEST_F(SentenceTest, LengthLimitAndNewline) {
  std::string head(1000, 'a');
  // 1000 letters, the two characters "; " and 20 more letters make 1022, the longest sentence that
  // is still divided.
  std::string at_limit = head + "; " + std::string(1022 - head.size() - 2, 'b');
  ASSERT_EQ(at_limit.size(), 1022u);
  EXPECT_NE(translate(at_limit), at_limit);  // divided and joined again
  std::string over = at_limit + "b";
  EXPECT_EQ(translate(over), over);          // too long: as it came

  // The driver's own placeholders and escapes lengthen the work text; a
  // sentence within the limit still comes back whole.
  std::string escapes;
  while (escapes.size() < 1000) escapes += "X$ ";
  // The loop stops at 1002 characters, 334 times "X$ ". Sixteen letters and " end" then fill the
  // sentence up to 1022.
  escapes += std::string(1022 - 4 - escapes.size(), 'w') + " end";
  ASSERT_EQ(escapes.size(), 1022u);
  EXPECT_EQ(translate(escapes), escapes);
  std::string empty_pieces = "[][][][][][][][][][]" + std::string(998, 'w') + " end";
  ASSERT_EQ(empty_pieces.size(), 1022u);
  // A word longer than a word field reaches the parse cut (and what stands
  // after it, lost): no tree can give it whole, so the sentence comes back
  // as written, every piece and word in place.
  EXPECT_EQ(squeezed(translate(empty_pieces, 2048)), " [] [] [] [] [] [] [] [] [] []" + std::string(998, 'w') + " end");

  char in[] = "One; two\n";
  char out[64];
  // Called directly and not through translate(), because the check is on the caller's own buffer,
  // from which the newline must be gone.
  split_and_translate(in, out, sizeof out);
  EXPECT_STREQ(in, "One; two");
}

TEST_F(SentenceTest, OutputCutAtCharacterBoundary) {
  // The Korean connective that replaces "and" puts two-byte characters into the output, which a
  // cut at the wrong place would split.
  std::string in = "A, and, B";
  std::string full = translate(in);
  ASSERT_GT(full.size(), 6u);
  // Tries each buffer size from 1, which has room for the terminating null alone, to one where the
  // full text fits. The result must be shorter than the buffer and a prefix of the full text.
  for (std::size_t size = 1; size <= full.size() + 1; ++size) {
    std::string cut = translate(in, size);
    EXPECT_LT(cut.size(), size);
    EXPECT_EQ(full.compare(0, cut.size(), cut), 0);
    // Both bytes of a Korean character here are 0x80 or above, so an odd number of such bytes
    // means that the cut fell inside one.
    int high = 0;
    for (char ch : cut)
      if (static_cast<unsigned char>(ch) >= 0x80) ++high;
    EXPECT_EQ(high % 2, 0) << "a two-byte character was split at size " << size;
    release_sent_pool();
  }
}

}  // namespace
