// The meanings command on the data root that the build makes from data/: the
// conditional meanings of the real dictionaries on hand-built trees.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

// Runs the program's meanings command and gives back what it printed; the exit status comes back
// through code. The arguments are pasted into one command line, so a value that holds blanks has
// to bring its own quotes.
std::string meanings(const std::string &args, int &code) { return vorlam_test::run_program("meanings " + args, code); }

// Each case writes its tree to a file, runs the command on it and looks for the expected text
// anywhere in the output. A case may therefore name just the line that matters. Only take-bus
// spells out all three lines, which also shows that a word without a conditional record prints its
// meaning with no bracket after it.
TEST(MeaningsCommandTest, ConditionalMeaningsOfTheRealDictionaries) {
  vorlam_test::TempDir dir;
  struct Case { const char *id, *tree, *expect; };
  // The same head word appears with different neighbours, so the condition alone decides the
  // outcome: take with bus gives 타다, with medicine 먹다. A condition written "~ {+HUMAN}" matches by
  // feature instead of by word, as with child, which the tree itself does not mark.
  const Case cases[] = {
      {"take-bus", "- VERB take\n  SUBJ PRON he\n  OBJ NOUN bus\n",
       "- VERB take: 타다  [record 타다, condition bus]\n  SUBJ PRON he: 그\n  OBJ NOUN bus: 버스\n"},
      {"take-picture", "- VERB take\n  SUBJ PRON he\n  OBJ NOUN picture\n", "  OBJ NOUN picture: 사진\n"},
      {"take-medicine", "- VERB take\n  SUBJ PRON he\n  OBJ NOUN medicine\n", "- VERB take: 먹다  [record 먹다, condition medicine]\n"},
      {"take-child-by-feature", "- VERB take\n  SUBJ PRON he\n  OBJ NOUN child\n  ADJUNCT NOUN school\n",
       "- VERB take: 데려가다  [record 데려가다, condition ~ {+HUMAN}]\n"},
      {"run-company", "- VERB run\n  SUBJ PRON he\n  OBJ NOUN company\n", "- VERB run: 운영하다  [record 운영하다, condition company]\n"},
      {"run-fast", "- VERB run\n  SUBJ PRON he\n  MODS ADV fast\n", "- VERB run: 달리다  [record 달리다, condition ~ {+HUMAN}]\n"},
      {"tall-man", "- NOUN man\n  AMODS ADJ tall\n", "- NOUN man: 남자\n  AMODS ADJ tall: 키가 큰  [record 키가 큰, condition man]\n"},
      {"tall-building", "- NOUN building\n  AMODS ADJ tall\n", "  AMODS ADJ tall: 높은  [record 높은, condition building]\n"},
      {"hard-question", "- NOUN question\n  AMODS ADJ hard\n", "  AMODS ADJ hard: 어려운  [record 어려운, condition question]\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The id becomes the file name, and the path goes unquoted into the command line, so keep ids
    // unique in the table and free of blanks.
    std::string file = dir.write(std::string(c.id) + ".tree", c.tree);
    int code = -1;
    std::string out = meanings("--tree " + file, code);
    // A failed assertion leaves the whole test, so the cases after it do not run.
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find(c.expect), std::string::npos) << out;
  }
}

TEST(MeaningsCommandTest, TitlesWordByWord) {
  struct Case { const char *id, *title, *expect; };
  // The last case expects only the beginning of its translation and has no line end, so what
  // follows 부서 is left open. The name case expects the title back in English.
  const Case cases[] = {
      {"words", "Computer Science Department", "컴퓨터 과학 부서\n"},
      {"person-name-on", "John Smith Foundation", "John Smith Foundation\n"},
      {"longer-than-a-word", "The Computer Science Department Of The Art School", "그 컴퓨터 과학 부서"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    // The quotes keep a title of several words one argument; a title in this table must not hold a
    // double quote itself.
    std::string out = meanings(std::string("--title \"") + c.title + "\"", code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find(c.expect), std::string::npos) << out;
  }
}

TEST(MeaningsCommandTest, BadTreesAreReportedByLine) {
  vorlam_test::TempDir dir;
  struct Case { const char *id, *tree, *expect; };
  // Line numbers in the messages count from 1. In skipped-level the second line has four blanks,
  // two levels, under a root at level 0, where only two blanks would fit. The empty case has no
  // line to blame, so its message carries no number.
  const Case cases[] = {
      {"too-few-fields", "- VERB\n", "line 1: needs RELATION POS WORD"},
      {"unknown-relation", "- VERB run\n  NOPE NOUN x\n", "line 2: unknown relation NOPE"},
      {"unknown-feature", "- NOUN x NOT_A_FEATURE\n", "line 1: unknown feature NOT_A_FEATURE"},
      {"skipped-level", "- VERB run\n    OBJ NOUN x\n", "line 2: indented one level below a node"},
      {"empty", "# nothing\n", "the tree has no node"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string file = dir.write(std::string(c.id) + ".tree", c.tree);
    // The messages are looked for in the error text, which this helper hands back apart from the
    // exit code.
    vorlam_test::ProgramRun run = vorlam_test::run_program_on("meanings --tree " + file, "");
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_NE(run.err.find(c.expect), std::string::npos) << run.err;
  }
  // A tree that cannot be read ends with 1, a call without arguments with 2; starting from -1
  // keeps an unset code from passing for either.
  int code = -1;
  meanings("", code);
  EXPECT_EQ(code, 2);  // neither a tree nor a title
}

// The word-specific choices made before the meanings: the trace line names
// the rule, the tree shows the frame or connective the choice gave.
TEST(MeaningsCommandTest, ShowsTheWordChoices) {
  vorlam_test::TempDir dir;
  struct Case { const char *id, *tree, *trace, *expect; };
  // The trace and the tree line are searched for separately, so their order in the output is not
  // checked. The it-rains case stops after "rain: " and leaves the Korean word open.
  const Case cases[] = {
      {"want-to", "- VERB want\n  SUBJ PRON I\n  OBJ PRON him\n  TOINF VERB go INFCL\n",
       "choose_word_translation want: want to\n", "- VERB want: OBJ  [frame OBJ=him 이 TOINF=go 는것 을원하다]\n"},
      {"seem", "- VERB seem\n  SUBJ PRON he\n  SCOMP ADJ happy AJP\n", "choose_linking_verb seem: seem\n",
       "  [frame SCOMP=happy 어보이다]\n"},
      {"it-rains", "- VERB rain\n  SUBJ PRON it\n", "drops \"it\"", "- VERB rain: "},
      {"when-clause", "DECL VERB be PAST\n  ADVCL VERB come PAST fw:when\n  SUBJ PRON I\n", "conj when: default",
       "  ADVCL VERB come: 오다 /을 때\n"},
      {"and-nouns", "- CONJ and\n  CMODS NOUN apple NP\n  CMODS NOUN pear NP\n", "conj and: condition 3",
       "- CONJ and: 과  [frame 과]\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string file = dir.write(std::string(c.id) + ".tree", c.tree);
    int code = -1;
    std::string out = meanings("--tree " + file, code);
    ASSERT_EQ(code, 0) << out;
    EXPECT_NE(out.find(c.trace), std::string::npos) << out;
    EXPECT_NE(out.find(c.expect), std::string::npos) << out;
  }
}

}  // namespace
