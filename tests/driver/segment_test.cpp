/*
 * These tests run one part of a sentence through translate_segment and its helpers. A short part
 * found in the pre-translation table is answered from there, and a row of widely spaced cells is
 * taken cell by cell. Other parts have tags and explanations taken out into global tables before
 * analysis. Because the engine is not started, analysis gives no result and the part comes back as
 * written, so the tests read segment_text, tag_texts, note_texts and their counts to see what was
 * prepared. Those globals describe the latest translate call, so they must be read before the next
 * one.
 */
#include "engine/driver/segment.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/config.h"
#include "engine/core/pool.h"
#include "engine/driver/pretran.h"
#include "support/ksc.h"
#include "support/temp_dir.h"
#include "support/unstarted_engine.h"

using namespace vorlam;
using vorlam_test::ksc;
using vorlam_test::TempDir;

namespace {

// Words joined by blanks: `n` copies of `word`.
std::string words(int n, const std::string &word) {
  // The blank goes before a word from the second one on, so the result has no blank at either end
  // and its word count is exactly n.
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? " " : "") + word;
  return s;
}

std::size_t count_of(const std::string &s, const std::string &piece) {
  std::size_t n = 0;
  // The search goes on one character after the last hit. "<b>" does not match inside "</b>", so
  // opening and closing tags can be counted apart.
  for (std::size_t at = s.find(piece); at != std::string::npos; at = s.find(piece, at + 1)) ++n;
  return n;
}

// A pre-translation table of a few entries, and a fresh per-sentence pool.
class SegmentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorlam_test::unstart_engine();
    memory_size = 0;
    init_sent_pool();
    // The keys are written in lower case and without a final period, yet "CONTACT US." has to find
    // "contact us", so the lookup must level out such differences itself.
    std::string path = dir_.write("pretran.dic",
                                  "a b c d e f g h i : " + ksc("아홉 글자") + "\n"
                                  "a, b, c d e f g h i j : " + ksc("열 글자") + "\n"
                                  "about us : " + ksc("소개") + "\n"
                                  "contact us : " + ksc("문의하기") + "\n"
                                  "home : " + ksc("홈") + "\n"
                                  "news : " + ksc("뉴스") + "\n"
                                  "products : " + ksc("제품") + "\n"
                                  "sign in : " + ksc("로그인") + "\n");
    // Anything the table reader prints on stderr is captured and dropped to keep it out of the
    // test log. The capture has to be ended by GetCapturedStderr, since googletest allows one
    // stderr capture at a time.
    testing::internal::CaptureStderr();
    sentence_table = read_sentence_table(path.c_str());
    testing::internal::GetCapturedStderr();
  }
  // sentence_table is a global that outlives the fixture, so it is set back to null here.
  // Otherwise a later test in the same program could still look up this test's entries.
  void TearDown() override {
    release_sent_pool();
    sentence_table = nullptr;
    init_static_pool();
  }

  // Translates with a buffer of the full part size. The return value is a std::string made from
  // the local buffer, so it stays valid after the buffer is gone.
  static std::string translate(const std::string &part) {
    char out[kPartSize];
    translate_segment(part.c_str(), out, sizeof out);
    return out;
  }

  TempDir dir_;
};

// The whole part has to match an entry: "Welcome home" stays English although "home" is in the
// table. Tags and bracketed explanations do not take part in the match and are put back around the
// translation with a blank between.
TEST_F(SegmentTest, ShortPartsComeFromTheTable) {
  struct Case {
    const char *id;
    // These are std::string and not char pointers because ksc() and the added runs of 'x' build
    // the text at run time.
    std::string part, expect;
  };
  const Case cases[] = {
      {"found", "Contact us", ksc("문의하기")},
      {"capitals-and-period", "CONTACT US.", ksc("문의하기")},
      // 9 words, 31 characters other than blanks ("i." and the letters after it
      // are cut at the '.' for the comparison).
      {"nine-words-31-chars", "a b c d e f g h i." + std::string(21, 'x'), ksc("아홉 글자")},
      // One character more and the part is not looked up: no analysis yet, so it comes back whole.
      {"nine-words-32-chars", "a b c d e f g h i." + std::string(22, 'x'), "a b c d e f g h i." + std::string(22, 'x')},
      // Ten words with two commas count eight.
      {"commas-lower-the-count", "A, b, c d e f g h i j", ksc("열 글자")},
      {"not-in-table", "Welcome home", "Welcome home"},
      {"closing-tag-after", "Home</b>", ksc("홈") + " </b>"},
      {"opening-tag-before", "<b>Home", "<b> " + ksc("홈")},
      {"two-tags-around", "<b>Contact us</b>", "<b> " + ksc("문의하기") + " </b>"},
      {"explanation-appended", "Home (start page)", ksc("홈") + " (start page)"},
      // None of three pieces is lost: the first before, the others after.
      {"three-tags", "<a>Home<b> </a>", "<a> " + ksc("홈") + " <b> </a>"},
      // Each explanation keeps its own brackets.
      {"two-explanations", "Home (start) -- main --", ksc("홈") + " (start)  -- main --"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(translate(c.part), c.expect);
  }
}

TEST_F(SegmentTest, WordLimits) {
  // No effective word, or more than 60: the part exactly as given, tags and
  // parentheses included, and nothing handed to the analysis.
  const std::string too_long = "<b>Bold</b> " + words(60, "word") + " (an aside)";
  for (const std::string &part : {std::string(" , ,, "), too_long}) {
    SCOPED_TRACE(part);
    EXPECT_EQ(translate(part), part);
    EXPECT_STREQ(segment_text, "");
  }
  // The last part tried was too_long, so the count is "Bold" plus 60 words. The two words of the
  // aside are not counted.
  EXPECT_EQ(segment_word_count, 61);

  // 60 words go to the analysis, which hands back the part as it went in.
  const std::string sixty = "<b>Bold</b> " + words(59, "word") + " (an aside)";
  EXPECT_EQ(translate(sixty), sixty);
  EXPECT_EQ(segment_word_count, 60);
  // Taking out a tag removes the markup but not the word inside it: "Bold" must reach the analysis
  // while no '<' does.
  EXPECT_NE(std::string(segment_text).find("Bold"), std::string::npos);
  EXPECT_EQ(std::string(segment_text).find('<'), std::string::npos);
}

TEST_F(SegmentTest, TagsAndExplanationsAreRecordedAndTheFailedPartComesBackWhole) {
  struct Case {
    // `prepared` is looked for inside segment_text and need not be the whole text. Its blanks
    // count: "book   again" has the two blanks that stood around "(a novel)" and one in place of
    // it.
    const char *id, *part, *prepared;
    std::vector<std::string> tags;   // text=anchor
    std::vector<std::string> notes;  // text=head word
  };
  // A tag is tied to a word so that it can be put back beside that word's translation. An opening
  // and a closing tag around "here" both get "here", and a tag with no word after it gets ZUN-VOF.
  // An explanation is tied to the word before it. After a preposition a numbered ZUN word fills
  // the gap and becomes the anchor, and FOUND_ZUN stands for an explanation with nothing before
  // it.
  const Case cases[] = {
      {"bold-word", "Click <b>here</b> to go on", "Click", {"b=here", "/b=here"}, {}},
      {"adjacent-tags-one-piece", "See <b><i>this</i></b> page", "See", {"b><i=this", "/i></b=this"}, {}},
      {"opening-tag-at-end", "Read this <br>", "Read this", {"br=ZUN-VOF"}, {}},
      {"anchor-skips-is-and-article", "It <b>is a test</b> of it", "It", {"b=test", "/b=test"}, {}},
      {"tag-inside-word-dropped", "un<i>believ</i>able story of mine", "un", {}, {}},
      {"explanation-head", "Read the book (a novel) again", "Read the book   again", {}, {"a novel=book"}},
      {"explanation-after-preposition", "He lives in (Seoul) and works in (Busan) now",
       "He lives in  ZUN0 and works in  ZUN1 now", {}, {"Seoul=ZUN0", "Busan=ZUN1"}},
      {"dash-explanation", "This road -- the old one -- is closed", "This road   is closed", {}, {"the old one=road"}},
      {"explanation-first", "(Note) the shop is closed", "the shop is closed", {}, {"Note=FOUND_ZUN"}},
      {"head-loses-final-mark", "It ends here. (really) so it does", "It ends here.   so it does", {}, {"really=here"}},
      {"abbreviation-keeps-period", "Ask Mr. (Kim) about it soon", "Ask Mr.   about it soon", {}, {"Kim=Mr."}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(translate(c.part), c.part);
    EXPECT_NE(std::string(segment_text).find(c.prepared), std::string::npos) << segment_text;
    std::vector<std::string> tags, notes;
    // tag_texts and tag_words are parallel arrays, valid up to tag_count. The text is stored
    // without its outer angle brackets, so the adjacent "<b><i>" is one entry, "b><i".
    for (int k = 0; k < tag_count; ++k) tags.push_back(std::string(tag_texts[k]) + "=" + tag_words[k]);
    for (int k = 0; k < note_count; ++k) notes.push_back(std::string(note_texts[k]) + "=" + note_words[k]);
    EXPECT_EQ(tags, c.tags);
    EXPECT_EQ(notes, c.notes);
  }
}

TEST_F(SegmentTest, TablesFullLeaveTheRestAsWritten) {
  std::string many_tags;
  // Each round adds two tag pieces. Sixteen rounds, w0 to w15, make 32 pieces, two more than the
  // table's 30, so both tags of w15 find no room.
  for (int i = 0; i < kMaxTagPieces / 2 + 1; ++i) many_tags += " w" + std::to_string(i) + " <b>x</b>";
  // The blanks the tags leave make this a column layout; no tag is lost.
  std::string out = translate(many_tags);
  EXPECT_EQ(count_of(out, "<b>"), 16u);
  EXPECT_EQ(count_of(out, "</b>"), 16u);
  EXPECT_EQ(tag_count, kMaxTagPieces);
  // The translate call above left the tag table full. The state is cleared so that take_out_tags,
  // called here by itself, starts from an empty table.
  reset_segment_state();
  std::string part = many_tags;
  take_out_tags(part);
  EXPECT_EQ(tag_count, kMaxTagPieces);
  EXPECT_NE(part.find("w15 <b>x</b>"), std::string::npos);  // the pieces past the table

  // With more explanations than the table holds, the last one must stay in the prepared text with
  // its parentheses, while the returned part is still complete.
  std::string many_notes = "x a (1) y b (2) y c (3) y d (4) y e (5) y f (6) g";
  EXPECT_EQ(translate(many_notes), many_notes);
  EXPECT_EQ(note_count, kMaxExplanations);
  EXPECT_NE(std::string(segment_text).find("f (6) g"), std::string::npos);

  // This word has kRecordedWordSize letters, which leaves no room for the terminating null in a
  // field of that size. It must keep its '@' in the text and not be recorded cut short, while
  // "short@" loses its '@' and is recorded.
  const std::string long_word(kRecordedWordSize, 'w');
  translate("short@ and " + long_word + "@ then");
  EXPECT_EQ(at_word_count, 1);
  EXPECT_STREQ(at_words[0], "short");
  EXPECT_NE(std::string(segment_text).find(long_word + "@"), std::string::npos);
  EXPECT_EQ(std::string(segment_text).find("short@"), std::string::npos);
}

TEST_F(SegmentTest, EllipsesAndPlaceholderSlots) {
  // An ellipsis inside the part becomes a dash set off by blanks. At the end of the part it
  // disappears, leaving neither a period nor a dash.
  translate("Wait... and then we went home");
  EXPECT_NE(std::string(segment_text).find("Wait - "), std::string::npos) << segment_text;
  translate("And so on...");
  EXPECT_EQ(std::string(segment_text).find('.'), std::string::npos) << segment_text;
  EXPECT_EQ(std::string(segment_text).find('-'), std::string::npos) << segment_text;

  // The slot is the digit after the prefix. A missing digit, another character there or an
  // ordinary word gives -1, which cannot be mistaken for slot 0.
  EXPECT_EQ(prnoun_slot("VOF_PRNOUN0"), 0);
  EXPECT_EQ(prnoun_slot("VOF_PRNOUN6"), 6);
  EXPECT_EQ(prnoun_slot("VOF_PRNOUN"), -1);
  EXPECT_EQ(prnoun_slot("VOF_PRNOUNx"), -1);
  EXPECT_EQ(prnoun_slot("word"), -1);
}

TEST(TitleLike, ShortOrCapitalisedWithoutClauseWords) {
  memory_size = 0;
  init_sent_pool();  // the part is compiled as a pattern
  struct Case {
    const char *part;
    int expect;
  };
  // Six words pass in "Latest news from the team today", which starts with a capital, while five
  // lower-case words fail. Adding "if" turns the capitalised kind down too.
  const Case cases[] = {
      {"Our new products", 1},
      {"bread and butter", 0},
      {"one two three four five", 0},
      {"Latest news from the team today", 1},
      {"Latest news if you want more", 0},
      {"Now I see the light at last", 0},
      {"news, sports and weather", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.part);
    EXPECT_EQ(title_like(c.part), c.expect);
  }
}

TEST(TranslatableNote, PhrasesAndClausesButNotCodesNamesOrRelativeClauses) {
  struct Case {
    const char *text;
    int expect;
  };
  // "not in the list" is refused but "nothing else" is accepted, so "not" has to be matched as a
  // word and not as the first letters of one. A single word can pass, as "optional" does, but the
  // bare endings "s" and "es" do not.
  const Case cases[] = {
      {"see the notes below", 1},
      {"optional", 1},
      {"for example, 100", 1},
      {"s", 0},
      {"es", 0},
      {"PDF", 0},
      {"-j1", 0},
      {"Ctrl+Shift+F5", 0},
      {"Visual Basic for Applications", 0},
      {"that you created", 0},
      {"which is the default", 0},
      {"not in the list", 0},
      {"nothing else", 1},
      {"", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(is_translatable_note(c.text), c.expect);
  }
}

// ---- column layouts ----

TEST(ColumnLayout, CountsWideAndNarrowRuns) {
  struct Case {
    const char *id, *part;
    int expect;
  };
  // Wide runs are weighed against single blanks. Five wide runs pass with three narrow ones but
  // not with five; six wide runs pass even with eight narrow ones; four pass when there are no
  // narrow ones; three are too few.
  const Case cases[] = {
      {"five-wide-three-narrow", "a b   c d   e   f g   h   i", 1},
      {"five-wide-five-narrow", "a b   c d   e f   g h   i j   k", 0},
      {"six-wide", "a b   c d   e f   g h   i j   k l   m n o", 1},
      {"four-wide-none-narrow", "a   b   c   d   e", 1},
      {"three-wide", "a   b   c   d", 0},
      {"sentence", "This is an ordinary sentence.", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(is_column_layout(c.part), c.expect);
  }
}

TEST(ColumnLayout, CellsEndAtWideRuns) {
  const char part[] = "  One  two    three     four";
  std::string text;
  // The result is the index of the last blank before the next cell, so the next call starts one
  // further on: 13 leads to 14, where "three" begins. Leading blanks are skipped, and the two
  // blanks in "One  two" do not end the cell but shrink to one. The last cell returns -1.
  EXPECT_EQ(next_column_cell(0, text, part), 13);
  EXPECT_EQ(text, "One two");
  EXPECT_EQ(next_column_cell(14, text, part), 23);
  EXPECT_EQ(text, "three");
  EXPECT_EQ(next_column_cell(24, text, part), -1);
  EXPECT_EQ(text, "four");
}

TEST_F(SegmentTest, ColumnsAreTranslatedCellByCell) {
  struct Case {
    const char *id;
    std::string part, expect;
  };
  // Cells are looked up separately and joined by one blank. Digits and unknown cells pass through
  // as written. Tags go back around a cell that was found, but those of the unknown "Other" are
  // collected at the end of the row so that they are not lost.
  const Case cases[] = {
      {"menu-row", "Home   News   Products   Contact us   About us   Sign in",
       ksc("홈 뉴스 제품 문의하기 소개 로그인")},
      {"digits-and-unknown-cells", "2024   Home   NEW STUFF   News   Sign in   Old one",
       "2024 " + ksc("홈") + " NEW STUFF " + ksc("뉴스 로그인") + " Old one"},
      {"tag-around-a-found-cell", "<b>Home</b>   News   Products   Sign in   About us",
       "<b> " + ksc("홈") + " </b> " + ksc("뉴스 제품 로그인 소개")},
      {"unplaced-tag-kept-at-end", "Home   News   <i>Other</i>   Sign in   About us",
       ksc("홈 뉴스") + " Other " + ksc("로그인 소개") + " <i> </i>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(translate(c.part), c.expect);
    // column_mode is global, so it must be back at 0 when the row is finished, or it would carry
    // over into the next part.
    EXPECT_EQ(column_mode, 0);
  }
}

}  // namespace
