// The generation commands end to end: the program, on the data root that the
// build makes from data/.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

TEST(NumberCommandTest, NumeralsAndClockTimes) {
  struct Case {
    const char *id, *args, *expect;
    int code;
  };
  const Case cases[] = {
      {"attributive", "number --mode 1 21", "스물한\n", 0},
      {"default-native", "number fifty", "쉰\n", 0},
      {"units", "number --mode 4 12,345,678", "1천2백34만 5천6백78\n", 0},
      {"fraction-as-given", "number --mode 2 3.5", "3.5\n", 0},
      {"clock-words", "number --clock ten thirty", "10시 30분\n", 0},
      {"clock-digits", "number --clock 10:05", "10시 5분\n", 0},
      {"no-clock-time", "number --clock thirteen five", "", 1},
      {"bad-mode", "number --mode x 21", "", 2},
      {"no-text", "number", "", 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    EXPECT_EQ(vorlam_test::run_program(c.args, code), c.expect);
    EXPECT_EQ(code, c.code);
  }
}

TEST(GenerateCommandTest, StepsShowTheTreeAndItsWordList) {
  int code = -1;
  std::string out =
      vorlam_test::run_program("generate --steps " VORLAM_SOURCE_DIR "/tests/fixtures/trees/went_to_school.tree", code);
  EXPECT_EQ(code, 0);
  const char *expected[] = {
      "== after word list\n",
      "DECL VERB kword=가 fword=다 pref=었 name=go punct=. +PAST\n  SUBJ PRON kword=나 fword=은 name=I +HUMAN\n",
      "   +--ADJUNCT->학교./0.",
      "------------- word list ------------------\n",
      ":학교:NOUN:",
      ":었:PF:",
  };
  for (const char *piece : expected) EXPECT_NE(out.find(piece), std::string::npos) << piece << "\n" << out;
  const std::string text = "나은 학교에 가었다.\n";
  ASSERT_GE(out.size(), text.size());
  EXPECT_EQ(out.substr(out.size() - text.size()), text);
}

TEST(GenerateCommandTest, RootsFromStandardInputAndBadLines) {
  int code = -1;
  EXPECT_EQ(vorlam_test::run_program("generate -", code, "DECL VERB kword=가 fword=다\\nDECL VERB kword=오 fword=다\\n"),
            "가다 오다\n");
  EXPECT_EQ(code, 0);
  // The reason goes to standard error as FILE:LINE: reason.
  EXPECT_EQ(vorlam_test::run_program("generate - 2>&1 | cat", code, "DECL VERB\\n  OBJ\\n"),
            "<stdin>:2: a node line begins with its relation and its part of speech\n");
  EXPECT_EQ(vorlam_test::run_program("generate -", code, "DECL VERB\\n  OBJ\\n"), "");
  EXPECT_EQ(code, 1);
}

}  // namespace
