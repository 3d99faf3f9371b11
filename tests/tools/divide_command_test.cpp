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
