// The divide command on the data root that the build makes from data/: the
// passes before the parse with the real tagger and dictionaries.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

std::string divide(const std::string &sentence, int &code) {
  return vorlam_test::run_program("divide \"" + sentence + "\"", code);
}

TEST(DivideCommandTest, ACommaBetweenAdjectivesReadsAsAndAndTheQuestionStays) {
  int code = -1;
  std::string out = divide("Do you want a red, white or blue car?", code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("5 and CONJ marks 200\n"), std::string::npos) << out;
  EXPECT_NE(out.find("final mark: ?\n"), std::string::npos) << out;
  EXPECT_NE(out.find("comma points: 5 and\n"), std::string::npos) << out;
  EXPECT_NE(out.find("  , -> and (comma read as a conjunction)\n"), std::string::npos) << out;
}

TEST(DivideCommandTest, ADateBecomesOneWordAndTheLogSaysWhatWent) {
  int code = -1;
  std::string out = divide("On June 5, 1999, he said that it was, however, too late.", code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("1 June NOUN marks 206 date \"June 5 1999\" 1999년 6월 5일\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("1999 NUM"), std::string::npos) << out;
  EXPECT_NE(out.find("2 , PUNC marks 229\n"), std::string::npos) << out;  // the comma after the date stays a point
  EXPECT_NE(out.find("3 he PRON marks 201\n"), std::string::npos) << out;
  for (const char *line : {"  June 5 1999 -> 1999년 6월 5일 (date)\n", "  , -> (deleted) (date)\n",
                           "  1999 -> (deleted) (date)\n", "  5 -> (deleted) (date)\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line << out;
  EXPECT_NE(out.find("final mark: .\n"), std::string::npos) << out;
}

TEST(DivideCommandTest, RewritesWithTheRealLexicon) {
  struct Case {
    const char *id, *sentence, *expect;
  };
  const Case cases[] = {
      {"place-name", "The delegates met in Seoul, Korea, to talk about the new trade rules for hours.",
       "Seoul, Korea -> 한국 서울 (place name meaning)"},
      {"no-matter", "No matter what you say, I will go.", "  no matter what -> whatever (no matter wh-)\n"},
      {"not-only-modal", "Not only can he sing but also he dances.", "  can he sing -> he can sing"},
      {"reporting-verb", "Yes, said John, it is fine.", "  said John -> John said"},
      {"and-to", "His job is to clean the house and to cook the meals.", "  (inserted) -> is"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    std::string out = divide(c.sentence, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find(c.expect), std::string::npos) << out;
  }
}

TEST(DivideCommandTest, SpansSegmentsAndJoinsOfRealSentences) {
  // Checked by hand: the "that" of "so ... that" is read as "so" and ends the
  // first part; "it is said that" leaves its "that" between two spans of one
  // segment, and its span, coordinated after a sentence with a subject and
  // verb of its own, is joined as a sentence; the participle phrase before
  // the sentence is parsed before the start segment; the adjectival phrase
  // between commas is parsed apart and attached to the noun before it; a
  // lone "however" joins its neighbours; "so she took a taxi" is joined by
  // its best tree to the clauses before it, and the start segment is where
  // the joined segments go, also when a clause or phrase stands before it
  // (a target before the start would never be reached by the parse, and the
  // joined clause would be lost).
  struct Case {
    const char *id, *sentence, *expect;
  };
  const Case cases[] = {
      {"so-that", "He was so tired that he slept at once.",
         "spans:\n"
         "  0..4 \"he was so tired so\" kind 0 marker 0\n"
         "  5..8 \"he slept at once\" kind 0 marker 0\n"
         "segments:\n"
         "  start [0..4]\n"
         "  [5..8]\n"
         "join: kind 0 mode 0 start - target -\n"
         "divided: 0..8 (4,5)\n"
         "accounting: ok\n"},
      {"it-is-said-that", "The bridge is old, and it is said that it will be closed next year.",
         "spans:\n"
         "  0..3 \"the bridge is old\" kind 15 marker 0\n"
         "  5..8 \"and it is said\" kind 83 marker 0 sub 5..5\n"
         "  10..15 \"it will be closed next year\" kind 0 marker 0\n"
         "segments:\n"
         "  start [0..3]\n"
         "  [5..8 10..15]\n"
         "join: kind 7 mode 1 start [5..8 10..15] target [0..3]\n"
         "divided: 5..15 (8,10)\n"
         "accounting: ok\n"},
      {"participle-first", "Walking down the street, he saw his friend and waved to him.",
         "spans:\n"
         "  0..3 \"walking down the street\" kind 17 marker 0\n"
         "  5..12 \"he saw his friend and waved to him\" kind 15 marker 0\n"
         "segments:\n"
         "  [0..3]\n"
         "  start [5..12]\n"
         "join: kind 0 mode 0 start - target -\n"
         "accounting: ok\n"},
      {"adjective-phrase", "The house, old and empty, stood on the hill.",
         "spans:\n"
         "  0..1 \"the house\" kind 21 marker 0\n"
         "  3..5 \"old and empty\" kind 13 marker 0\n"
         "  7..10 \"stood on the hill\" kind 22 marker 0\n"
         "segments:\n"
         "  start [0..1]\n"
         "  [7..10]\n"
         "preceding: [3..5] to [0..1]\n"
         "join: kind 0 mode 0 start - target -\n"
         "reordered: 3 spans rule 8\n"
         "accounting: ok\n"},
      {"lone-adverb", "The results were, however, disappointing.",
         "spans:\n"
         "  0..4 \"the results were however disappointing\" kind 0 marker 0\n"
         "segments:\n"
         "  start [0..4]\n"
         "join: kind 0 mode 0 start - target -\n"
         "accounting: ok\n"},
      {"three-clauses", "When she arrived at the station, the train had already left, so she took a taxi.",
         "spans:\n"
         "  0..4 \"when she arrived_at the station\" kind 20 marker 0\n"
         "  6..10 \"the train had already left\" kind 0 marker 0\n"
         "  12..16 \"so she took a taxi\" kind 77 marker 0 sub 12..12\n"
         "segments:\n"
         "  [0..4]\n"
         "  start [6..10]\n"
         "  [12..16]\n"
         "join: kind 8 mode 1 start [12..16] target [6..10]\n"
         "accounting: ok\n"},
      {"purpose-then-two-instructions", "To move a table, select a cell, and then press a key.",
         "spans:\n"
         "  0..3 \"to move a table\" kind 23 marker 0\n"
         "  5..7 \"select a cell\" kind 22 marker 0\n"
         "  9..13 \"and then press a key\" kind 77 marker 0 sub 9..9\n"
         "segments:\n"
         "  [0..3]\n"
         "  start [5..7]\n"
         "  [9..13]\n"
         "join: kind 8 mode 1 start [9..13] target [5..7]\n"
         "accounting: ok\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    std::string out = divide(c.sentence, code);
    ASSERT_EQ(code, 0) << out;
    const std::size_t at = out.find("spans:\n");
    ASSERT_NE(at, std::string::npos) << out;
    EXPECT_EQ(out.substr(at), c.expect);
  }
}

// After an adverb or ordinal that opens the sentence and a comma, a word that
// can be a verb's base form, with an object or the end after it, opens the
// command: the opener is a span of its own before the command's span, which
// is the start segment. Before a noun the adjective stays.
TEST(DivideCommandTest, AWordAfterAnOpenerAndACommaOpensTheCommand) {
  struct Case {
    const char *sentence, *opener, *word, *start;
  };
  const Case cases[] = {
      {"First, open the file.", "0 first ADV", "2 open VERB", "  start [2..4]\n"},
      {"Then, empty the trash.", "0 then ADV", "2 empty VERB", "  start [2..4]\n"},
      {"Second, close the window.", "0 Second ADV", "2 close VERB", "  start [2..4]\n"},
      {"Then, open it.", "0 then ADV", "2 open VERB", "  start [2..3]\n"},
      {"However, open files are locked.", "0 however ADV", "2 open ADJ", "  start [2..5]\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    int code = -1;
    std::string out = divide(c.sentence, code);
    ASSERT_EQ(code, 0) << out;
    for (const char *line : {c.opener, c.word, c.start}) EXPECT_NE(out.find(line), std::string::npos) << line << out;
    EXPECT_NE(out.find("accounting: ok\n"), std::string::npos) << out;
  }
}

// A pronoun with no subject form after a verb that takes a clause is the
// verb's object, never the clause's start: the clause of "tell us what to
// change" starts at "what". A subject pronoun there may open it.
TEST(DivideCommandTest, AnObjectPronounOpensNoObjectClause) {
  struct Case {
    const char *sentence, *line;
  };
  const Case cases[] = {
      {"Please tell us what to change.", "2 us PRON marks -\n"},
      {"Please tell him what to do.", "2 him PRON marks -\n"},
      {"Please tell me what to do.", "2 me PRON marks -\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    int code = -1;
    std::string out = divide(c.sentence, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find(c.line), std::string::npos) << out;
    EXPECT_NE(out.find("3 what PRON marks 215\n"), std::string::npos) << out;
  }
  int code = -1;
  std::string out = divide("I think he knows what to do.", code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("2 he PRON marks 220"), std::string::npos) << out;
}

}  // namespace

#include "engine/core/pool.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "engine/parser/preparse.h"

namespace {

TEST(DivideCommandTest, ACommaReadAsAndGetsALeafOfItsOwn) {
  using namespace vorlam;
  ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  reset_sentence_caches();
  reset_preparse_state();
  reset_division_state();
  const char *text = "Do you want a red, white and blue car?";
  ASSERT_TRUE(build_word_lattice(tokenize(text), text));
  lattice_marks_pass();
  collect_comma_points();
  ASSERT_EQ(division_point_count, 1);
  int p = division_points[0].position;
  ASSERT_EQ(comma_to_word(0, "and"), 1);
  EXPECT_EQ(sentence_mark, '?');
  const ParseNode *comma_and = word_lattice[p]->leaf;
  const ParseNode *written_and = word_lattice[p + 2]->leaf;
  EXPECT_STREQ(comma_and->DICT, "and");
  EXPECT_NE(comma_and, written_and);
  EXPECT_EQ(comma_and->DINDEX, p);
  EXPECT_EQ(written_and->DINDEX, p + 2);
  EXPECT_EQ(division_points[0].active, 0);
  reset_preparse_state();
  release_sent_pool();
}

}  // namespace
