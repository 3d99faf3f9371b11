// The generation commands end to end: the program, on the data root that the
// build makes from data/.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

TEST(NumberCommandTest, NumeralsAndClockTimes) {
  // `expect` is the whole standard output. The exit code is 0 for a result, 1 for text that is no
  // clock time, and 2 for a bad or missing argument; nothing is printed in the last two cases.
  struct Case {
    const char *id, *args, *expect;
    int code;
  };
  // Mode 4 splits the number into groups of four digits: 12,345,678 is 1234 and 5678, written
  // 1천2백34만 and 5천6백78. Thousands and hundreds get their unit word, while tens and ones stay as
  // digits.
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
  // These pieces are looked for anywhere in the output, so their order is not checked, unlike in
  // the next test.
  const char *expected[] = {
      "== after word list\n",
      "DECL VERB kword=가 fword=다 name=go punct=. morph=었/PF +PAST -INFIN -QUOTED\n"
      "  SUBJ PRON kword=나 fword=은 name=I level=1 +HUMAN +ANIMAL -QUOTED\n",
      "== after generate 2\n",
      "go: 'do' no pattern; verb group 'did' 었\n",
      "   +--ADJUNCT->학교./1.",  // prewk gives the child its level
      "------------- word list ------------------\n",
      ":학교:NOUN:",
      ":었:PF:",
  };
  for (const char *piece : expected) EXPECT_NE(out.find(piece), std::string::npos) << piece << "\n" << out;
  // Synthesis gives each particle and ending its shape.
  const std::string text = "나는 학교에 갔다.\n";
  // The sentence comes after the steps, so only the tail is compared. The size check has to be an
  // ASSERT: with shorter output the subtraction below would wrap and substr would throw. In the
  // tail, 은 after 나 has become 는, and 가, 었 and 다 have joined to 갔다.
  ASSERT_GE(out.size(), text.size());
  EXPECT_EQ(out.substr(out.size() - text.size()), text);
}

// Preparation, tense and surface structure show their trees in the order
// they run; the passive becomes Korean with its agent, and the "so" clause
// becomes the sentence with the old root as its reason.
TEST(GenerateCommandTest, StepsOfPreparationTenseAndSurface) {
  struct Case {
    const char *id, *file;
    std::vector<std::string> pieces;  // in this order in the output
  };
  // The space after "kword=먹 " matters: without it the piece would also match 먹히, the form that
  // the verb has only after the surface step.
  const Case cases[] = {
      {"passive", "passive.tree",
       {"== after prewk\n", "DECL VERB kword=먹 ", "== after transform\n", "== after tense\n", "== after surface\n",
        "DECL VERB kword=먹히 ", "  OBLAG NOUN kword=고양이 fword=에게 name=cat", "  SUBJ NOUN kword=쥐 name=mouse",
        "== after word list\n"}},
      {"so-clause", "so_clause.tree",
       {"== after prewk\n", "DECL VERB kword=자 fword=다 name=sleep eword=so", "  ADVCL ADJ kword=피곤하 fword=어서 name=tired",
        "== after transform\n", "== after tense\n", "== after surface\n", "== after word list\n"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    std::string out =
        vorlam_test::run_program("generate --steps " VORLAM_SOURCE_DIR "/tests/fixtures/trees/" + std::string(c.file), code);
    EXPECT_EQ(code, 0);
    // `at` moves past each piece found, so the next one must come later in the output. After a
    // miss it stays where it was, and the remaining pieces are still checked from the last match.
    std::size_t at = 0;
    for (const std::string &piece : c.pieces) {
      std::size_t found = out.find(piece, at);
      EXPECT_NE(found, std::string::npos) << piece << "\n" << out;
      if (found != std::string::npos) at = found + piece.size();
    }
  }
}

TEST(GenerateCommandTest, StepsShowTheRankedOrder) {
  int code = -1;
  std::string out =
      vorlam_test::run_program("generate --steps " VORLAM_SOURCE_DIR "/tests/fixtures/trees/ranked_clause.tree", code);
  EXPECT_EQ(code, 0);
  // Children of one node stand in rising order of rank: -200, 100, 140, 500 and 9962 under "read",
  // and 100 and 210 under "come". Matching the listing as one string also rules out a node between
  // them.
  const std::string ranks =
      "ranks:\nDECL read\n  ADVCL come -200\n    SUBJ he 100\n    ADJUNCT home 210\n  SUBJ she 100\n"
      "  MODS sometimes 140\n  OBJ book 500\n  MODS quietly 9962\n";
  EXPECT_NE(out.find("== after order\n"), std::string::npos) << out;
  EXPECT_NE(out.find(ranks), std::string::npos) << out;
}

TEST(GenerateCommandTest, RootsFromStandardInputAndBadLines) {
  int code = -1;
  // Each root is a sentence of its own, with its final mark.
  EXPECT_EQ(vorlam_test::run_program("generate -", code, "DECL VERB kword=가 fword=다\\nDECL VERB kword=오 fword=다\\n"),
            "가다. 오다.\n");
  EXPECT_EQ(code, 0);
  // The reason goes to standard error as FILE:LINE: reason.
  EXPECT_EQ(vorlam_test::run_program("generate - 2>&1 | cat", code, "DECL VERB\\n  OBJ\\n"),
            "<stdin>:2: a node line begins with its relation and its part of speech\n");
  // Runs the same input again without the pipe, because the exit status of a pipeline is that of
  // its last command, here cat. This run shows that standard output stays empty and that the
  // status is 1.
  EXPECT_EQ(vorlam_test::run_program("generate -", code, "DECL VERB\\n  OBJ\\n"), "");
  EXPECT_EQ(code, 1);
}

}  // namespace

namespace {

// The conjugate command on fixture rules: the real templates and one rule
// that picks the subject particle after a vowel.
class ConjugateCommandTest : public ::testing::Test {
 protected:
  // Writes a full rule directory before each test. kgen.r2 to kgen.r4 hold only a comment, so the
  // rule in kgen.r1 is the only one given, and a test can overwrite that file to change it.
  void SetUp() override {
    std::ifstream in(VORLAM_SOURCE_DIR "/data/kgen/load/kg-prmtv.bnf", std::ios::binary);
    dir_.write("kg-prmtv.bnf", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    // `$` is the morpheme under test and `*` the one before it: after 나무, which ends in a vowel, 이
    // becomes 가, while after 책 it stays.
    dir_.write("kgen.r1", "KR_PostAllomorph: IF form $ is \"이\", last-letter * is VOWEL THEN set-form $ \"가\" .\n");
    for (const char *name : {"kgen.r2", "kgen.r3", "kgen.r4"}) dir_.write(name, "/* none */\n");
  }
  // Returns standard output, standard error and exit code apart, so a test can check the error
  // text without a shell redirection. `args` is appended as it stands; an empty string gives a
  // command with no morphemes.
  vorlam_test::ProgramRun conjugate(const std::string &args) {
    return vorlam_test::run_program_on("conjugate --rules " + dir_.path() + " " + args, "");
  }
  vorlam_test::TempDir dir_;
};

TEST_F(ConjugateCommandTest, SurfaceForms) {
  struct Case {
    const char *id, *args, *out;
    int code;
  };
  // Tags are accepted in small or capital letters. An unknown tag, a stem that no dictionary has
  // and an empty list each end with code 2 and print nothing to standard output.
  const Case cases[] = {
      {"after-vowel", "나무/noun 이/post", "나무가\n", 0},
      {"after-consonant", "책/NOUN 이/POST", "책이\n", 0},
      // A stem without tag is a verb by the dictionaries; the bare endings after it are FE.
      {"stem-from-dictionary", "먹 었 다", "먹었다\n", 0},
      {"unknown-tag", "나무/nothing 이/post", "", 2},
      {"stem-in-no-dictionary", "qqq 다", "", 2},
      {"no-morphemes", "", "", 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    vorlam_test::ProgramRun run = conjugate(c.args);
    EXPECT_EQ(run.out, c.out) << run.err;
    EXPECT_EQ(run.code, c.code);
  }
}

TEST_F(ConjugateCommandTest, TraceShowsThePassesAndTheChange) {
  vorlam_test::ProgramRun run = conjugate("--trace 나무/noun 이/post");
  ASSERT_EQ(run.code, 0) << run.err;
  std::size_t change = run.out.find("   KR_PostAllomorph changed $: '이'(POST) -> '가'(POST)\n");
  std::size_t apriori = run.out.find("-------------- after apriori -----------------\n");
  std::size_t premorp = run.out.find("-------------- after premorp -----------------\n");
  std::size_t morp = run.out.find("-------------- after morp -----------------\n");
  EXPECT_NE(change, std::string::npos) << run.out;
  EXPECT_LT(change, apriori) << run.out;
  EXPECT_LT(apriori, premorp) << run.out;
  EXPECT_LT(premorp, morp) << run.out;
  // A text that is not found has position npos, the largest value, so the comparison above would
  // pass if the last heading were missing. This check closes that gap.
  EXPECT_NE(morp, std::string::npos) << run.out;
  // 11 bytes: a newline, three syllables of three UTF-8 bytes each, and the final newline. The
  // empty line sets the result off from the trace.
  EXPECT_EQ(run.out.substr(run.out.size() - 11), "\n나무가\n");
}

TEST_F(ConjugateCommandTest, RuleSourceThatDoesNotLoad) {
  // Replaces the rule file of SetUp by one with a condition word that the templates do not know. A
  // rule that does not load ends with code 1, unlike the 2 for bad arguments, and the message
  // names the rule file and its line.
  dir_.write("kgen.r1", "KR_PostAllomorph: IF form $ ends \"이\" THEN nothing .\n");
  vorlam_test::ProgramRun run = conjugate("나무/noun 이/post");
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, dir_.path() + "/kgen.r1:1: cannot match by given identifier 'ends'\n");
}

// Each syllable gets a line with a tab and its class number. A lone consonant such as ㄱ has class
// 1, while whole syllables and the ASCII letter have 0. A call without text prints nothing and
// ends with code 2.
TEST(SyllablesCommandTest, SyllablesAndClasses) {
  int code = -1;
  EXPECT_EQ(vorlam_test::run_program("syllables 괜찮아", code), "괜\t0\n찮\t0\n아\t0\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(vorlam_test::run_program("syllables ㄱ가x", code), "ㄱ\t1\n가\t0\nx\t0\n");
  EXPECT_EQ(code, 0);
  EXPECT_EQ(vorlam_test::run_program("syllables", code), "");
  EXPECT_EQ(code, 2);
}

}  // namespace
