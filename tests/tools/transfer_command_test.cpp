// The transfer command end to end: the program, on the data root that the
// build makes from data/.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

TEST(TransferCommandTest, EveryTracedStepInOrderThenTheTreeInTheNotation) {
  int code = -1;
  std::string out =
      vorlam_test::run_program("transfer --tree " VORLAM_SOURCE_DIR "/tests/fixtures/trees/went_to_buy_milk.tree", code);
  EXPECT_EQ(code, 0);
  const char *expected[] = {
      "*** mark_child\n", "*** make_idm_structure\n", "   +--TOINF->[COMP|", "*** setup_post_transfer\n",
      "*** transfer_complz\n", "*** transfer_coord_structure\n", "*** transfer_obj_ocomp_structure\n",
      "*** transfer_copula_structure\n", "*** transfer_idiom_structure\n", "   +--ADJUNCT->위하다./0.",
      "*** transfer_idiom_structure\n", "*** transfer_copula_negation\n", "*** translate_determiner\n",
      "*** transfer_number_exp\n", "*** transfer_anaphora\n", "*** repair_multi_sentence\n",
      "*** repair_illformed_structure\nbefore test_and_set_complementizing\n",
      "== transferred\n"
      // the last step leaves predicates as stems and marks the nouns singular;
      // the repairs give every node the default features and the predicates
      // without a tense the infinitive
      "DECL VERB kword=가 name=go +INFIN -PASSIV -NEG -QUOTED -CAUSATIVE -ERGATIVE\n"
      "  SUBJ PRON kword=그 name=he -PLUR -PASSIV -NEG -QUOTED -CAUSATIVE -ERGATIVE\n"
      "  ADJUNCT NOUN kword=가게 fword=에 name=store -PLUR -PASSIV -NEG -QUOTED -CAUSATIVE -ERGATIVE\n"
      "  ADJUNCT VERB kword=위하 fword=어 +INFIN -PASSIV -NEG -QUOTED +AFFIXED -CAUSATIVE -ERGATIVE\n"
      "    COMP VERB kword=사 fword=기 name=buy +INFIN -PASSIV -NEG -QUOTED +AFFIXED -CAUSATIVE -ERGATIVE\n"
      "      OBJ NOUN kword=우유 name=milk -PLUR -PASSIV -NEG -QUOTED -CAUSATIVE -ERGATIVE\n",
  };
  std::size_t at = 0;
  for (const char *piece : expected) {
    std::size_t found = out.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << out;
    at = found + 1;
  }
  // Without --full the steps' own traces stay out; with it they come in.
  EXPECT_EQ(out.find("CASE 2."), std::string::npos);
  out = vorlam_test::run_program(
      "transfer --full --tree " VORLAM_SOURCE_DIR "/tests/fixtures/trees/went_to_buy_milk.tree", code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find("CASE 2."), std::string::npos);
  EXPECT_NE(out.find("######## final transfer structure ############\n"), std::string::npos);
}

TEST(TransferCommandTest, WrongCalls) {
  struct Case {
    const char *id, *args;
    int code;
  };
  const Case cases[] = {
      {"nothing-to-transfer", "transfer", 2},
      {"sentence-and-tree", "transfer --tree x.tree He left.", 2},
      {"unknown-option", "transfer --steps He left.", 2},
      {"unreadable-file", "transfer --tree /nonexistent/x.tree", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    EXPECT_EQ(vorlam_test::run_program(c.args, code), "");
    EXPECT_EQ(code, c.code);
  }
}

}  // namespace

namespace {

// The post-parse step shows its trees and each phrase's candidates only when
// asked; a translation never prints a trace.
TEST(TransferCommandTest, PostparseTraceOnlyWhenAsked) {
  int code = -1;
  std::string out = vorlam_test::run_program("transfer --postparse He works in Seoul.", code);
  EXPECT_EQ(code, 0);
  const char *expected[] = {"== post-parse: mood\n", "== post-parse: word meanings\n", "pp 'in' object Seoul(n)",
                            "cand work(v)", "== post-parse: prepositions\n", "== transferred\n"};
  std::size_t at = 0;
  for (const char *piece : expected) {
    std::size_t found = out.find(piece, at);
    ASSERT_NE(found, std::string::npos) << piece << "\n" << out;
    at = found + 1;
  }
  out = vorlam_test::run_program("transfer He lives in Seoul.", code);
  EXPECT_EQ(out.find("post-parse"), std::string::npos);
  out = vorlam_test::run_program("translate He lives in Seoul.", code);
  EXPECT_EQ(out.find("cand"), std::string::npos) << out;
  EXPECT_EQ(out.find("wvt"), std::string::npos) << out;
}

}  // namespace

namespace {

// With --full the word and conjunction choices of the analysis name what
// they applied, before the transfer steps; without it they stay out.
TEST(TransferCommandTest, FullTraceNamesTheChoices) {
  struct Case { const char *sentence, *trace; };
  const Case cases[] = {
      {"I want to open a file.", "choose_word_translation want: want to without an object\n"},
      {"Select the file that you want to open.",
       "choose_word_translation want: the infinitive object is the verb's own action\n"},
      {"You need to save a file.", "choose_word_translation need: need to\n"},
      {"You do not need to save a file.", "choose_word_translation need: negated\n"},
      {"I have to go.", "choose_word_translation have: have to\n"},
      {"He left after she came.", "conj after: default 은 후\n"},
      {"Wherever he went, people followed him.",
       "conj wherever: condition 1 on clause 66592, parent 1568: 은 곳마다\n"},  // past clause, past statement
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    int code = -1;
    std::string full = vorlam_test::run_program(std::string("transfer --full \"") + c.sentence + "\"", code);
    EXPECT_EQ(code, 0);
    std::size_t at = full.find(c.trace);
    EXPECT_NE(at, std::string::npos) << full.substr(0, 2000);
    EXPECT_LT(at, full.find("*** mark_child\n"));
    std::string plain = vorlam_test::run_program(std::string("transfer \"") + c.sentence + "\"", code);
    EXPECT_EQ(plain.find(c.trace), std::string::npos);
  }
}

}  // namespace
