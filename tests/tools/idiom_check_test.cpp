// The idiom check: the real dictionary sources pass it, and each kind of
// fault in a small source is refused with its file and line.
#include "tools/vorlam/idiom_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/lexicon.h"
#include "support/temp_dir.h"

using namespace vorlam;

namespace {

// GoogleTest builds a new fixture object for each test, so every test starts the engine for itself
// and shuts it down again, and no dictionary state passes from one test to the next.
class IdiomCheckTest : public ::testing::Test {
 protected:
  // The word analysis and the fword reader work on the data root that the build makes.
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  // GoogleTest calls this even when the ASSERT in SetUp has failed and the test body was skipped,
  // so both releases must also cope with an engine that started only in part.
  void TearDown() override {
    release_sent_pool();
    close_lexicon_files();
  }

  // The faults of one entry written as folder/x.dic.
  std::vector<std::string> faults(const std::string &folder, const std::string &entry, std::string *file = nullptr) {
    // The path that write() returns is the one the checker prints in front of its messages, so
    // callers that look for a fault need it through `file`.
    std::string path = dir_.write("dict/" + folder + "/x.dic", entry);
    if (file != nullptr) *file = path;
    std::vector<std::string> errors;
    int senses = 0;
    // The return value is dropped here: the callers judge an entry by its messages alone.
    check_idiom_sources(dir_.path() + "/dict", "", errors, &senses);
    // The file must go before the next call. A test runs many entries through one directory, and
    // an x.dic left in vb/ would add its faults to those of a later entry in prp/ or nn/.
    std::filesystem::remove(path);
    return errors;
  }

  // Being a member, it outlives TearDown, so the engine is released before the directory goes.
  vorlam_test::TempDir dir_;
};

// An empty list gives "", so comparing the result with "" asks for no faults and prints the
// messages when there are some.
std::string joined(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

// 1 when errors hold "where: ..." with `reason` in it.
bool has_fault(const std::vector<std::string> &errors, const std::string &where, const std::string &reason) {
  for (const std::string &e : errors)
    if (e.rfind(where + ": ", 0) == 0 && e.find(reason) != std::string::npos) return true;
  return false;
}

// Every case holds one entry with a fault put in on purpose. The test asks that this fault is
// among the messages, so further messages about the same entry do not fail it.
TEST_F(IdiomCheckTest, EachFaultIsRefusedWithItsLine) {
  // "take A" is 6 bytes and each " very" adds 5, so the pattern comes to 6 + 130 * 5 = 656 bytes,
  // well past the 511 that the message names.
  std::string many_words = "take A";
  for (int i = 0; i < 130; ++i) many_words += " very";
  std::string conditions;
  for (int i = 0; i < 11; ++i) conditions += "* [(OBJ A/을) 가져가다<VERB>]\n* A (box 상자)\n";
  struct Case {
    const char *id;
    // These are std::string because some entries are put together at run time from many_words,
    // conditions or a repeated character.
    std::string folder, entry;  // the entry: its head line is line 1
    // Mostly 3: the head, the category or mode line, then the '#' line. The prp entry has no line
    // between, so its '#' line is 2; faults in conditions and pair lines come at 4 or later.
    int line;
    // Only a part of the message, so the wording around it may change without breaking the case.
    std::string reason;
  };
  // The numbers in the reasons follow from the entries. In head-too-far, "take A into the whole
  // account" has "account" 5 words after "take", one more than the 4 allowed. In cut-token, 70
  // letters stand against a limit of 63 bytes. In slot-glued, "A을" is one token, so slot A is
  // counted 0 times.
  const Case cases[] = {
      {"cut-pattern", "vb", "\"take\"\nvt ( 가져가다 )\n# " + many_words + " : A 을 가져가다\n", 3,
       "bytes; the compiler reads 511"},
      {"cut-token", "vb", "\"take\"\nvt ( 가져가다 )\n# take " + std::string(70, 'x') + " : 가져가다\n", 3,
       "is cut to 63 bytes"},
      {"unclosed-brace", "vb", "\"take\"\nvt ( 가져가다 )\n# take A {+HUMAN : A 을 가져가다\n", 3,
       "'{' that nothing closes"},
      {"unknown-feature", "vb", "\"take\"\nvt ( 가져가다 )\n# take A {+NOSUCH} : A 을 가져가다\n", 3,
       "feature part '{+NOSUCH}'"},
      {"feature-inside-token", "vb", "\"take\"\nvt ( 가져가다 )\n# take A{+HUMAN} : A 을 가져가다\n", 3,
       "write it as a token after its element"},
      {"unknown-name", "vb", "\"take\"\nvt ( 가져가다 )\n# take NOUNX into account : 고려하다\n", 3,
       "unknown name 'NOUNX'"},
      {"gerund", "vb", "\"avoid\"\nvt ( 피하다 )\n# avoid GERUND : 피하다\n", 3, "a gerund slot is PRESP"},
      {"unknown-tail", "prp", "\"at\"\n# at last (ADVERB) : 마침내\n", 2, "'ADVERB' is no category name"},
      {"joined-verb", "vb", "\"depend\"\nvt ( 의존하다 )\n# depend on A : A 에 의존하다\n", 3,
       "reads 'depend on A' as 'depend_on A'"},
      {"never-joined", "vb", "\"take\"\nvt ( 가져가다 )\n# take_zap A : A 을 가져가다\n", 3,
       "reads 'take_zap A' as 'take zap A'"},
      {"head-not-a-word", "vb", "\"make\"\nvt ( 만들다 )\n# take A into account : A 을 고려하다\n", 3,
       "the head 'make' is no word of the pattern"},
      {"head-too-far", "nn", "\"account\"\n( 계정 )\n# take A into the whole account : A 을 고려하다\n", 3,
       "stands 5 words after the first element; at most 4 in a pattern with slots"},
      {"mark-elsewhere", "nn", "\"account\"\n( 계정 )\n# ^take A into account (VERB) : A 을 고려하다\n", 3,
       "'^' stands on 'take', not on the head 'account'"},
      {"six-targets", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : 1) A 을 가져가다 2) A 을 치우다 3) A 을 빼다 4) A 을 덜다 5) A 을 없애다 6) A 을 빼앗다\n", 3,
       "6 targets; at most 5"},
      {"fword-does-not-parse", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : [(OBJ A/을) 가져가다<VERB>\n", 3,
       "the structured target does not parse"},
      {"slot-not-in-pattern", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : B 을 가져가다\n", 3,
       "target 1: slot B is not in the pattern"},
      {"slot-twice", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : A 을 A 가져가다\n", 3,
       "holds slot A 2 times"},
      {"slot-glued", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : A을 가져가다\n", 3, "holds slot A 0 times"},
      {"after-vowel-particle", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : A 를 가져가다\n", 3,
       "the particle after A is written as after a consonant: 을"},
      {"long-plain-target", "nn", "\"account\"\n( 계정 )\n# account book : 국립중앙박물관 학술조사 보고서 발간 규정 안내서\n", 3,
       "a plain target holds 63"},
      {"verb-ending", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : A 을 가져감\n", 3, "of a verb does not end in -다"},
      {"adjective-ending", "adj", "\"different\"\nar ( 다른 )\n# different from A : A 과 다른\n", 3,
       "of an adjective does not end in 한, 인, 은, 는 or 운"},
      {"tail-category-ending", "adj", "\"open\"\nar ( 열린 )\n# open source : 오픈 소스\n", 3,
       "of an adjective does not end"},
      {"condition-reads-as-pair", "vb", "\"take\"\nvt ( 가져가다 )\n# take A to B : A 을 B 으로 가져가다\n* A (~ {+HUMAN})\n",
       4, "reads as a pair line"},
      {"condition-without-pair", "vb",
       "\"take\"\nvt ( 가져가다 )\n# take A to B : A 을 B 으로 가져가다\n* A 을 B 에게 데려가다\n# take A : A 을 가져가다\n", 4,
       "a condition without a pair line is never chosen"},
      {"eleven-conditions", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : A 을 가져가다\n" + conditions, 24,
       "more than 10 conditions"},
      {"pair-head-no-slot", "vb",
       "\"take\"\nvt ( 가져가다 )\n# take A to B : A 을 B 으로 가져가다\n* A 을 B 에게 데려가다\n* C (~ {+HUMAN})\n", 5,
       "the pair head 'C' is no slot of the pattern"},
      {"pair-unknown-feature", "vb",
       "\"take\"\nvt ( 가져가다 )\n# take A to B : A 을 B 으로 가져가다\n* A 을 B 에게 데려가다\n* B (~ {+NOSUCH})\n", 5,
       "names no feature"},
      {"pair-head-too-long", "vb",
       "\"take\"\nvt ( 가져가다 )\n# take A to B : A 을 B 으로 가져가다\n* A 을 B 에게 데려가다\n* ABCDEFGHIJKLMNOPQRST (~ {+HUMAN})\n", 5,
       "the pair line does not read"},
      {"swallowed-mode-line", "vb", "\"take\"\nvt ( 가져가다 )\n# take A away : A 을 가져가다\nvi ( 떠나다 )\n", 4,
       "is read as part of the '#' line above it"},
  };
  // The entries run one at a time, and SCOPED_TRACE adds the case's id to a failure, since all of
  // them share the same EXPECT line.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string file;
    std::vector<std::string> errors = faults(c.folder, c.entry, &file);
    // On failure the whole list of messages is printed, which shows whether the fault was missed
    // or only reported on another line or in other words.
    EXPECT_TRUE(has_fault(errors, file + ":" + std::to_string(c.line), c.reason)) << joined(errors);
  }
}

// A sense that keeps every rule, with a condition and its pair line, passes;
// so does the tail that gives a noun compound under an adjective its category.
TEST_F(IdiomCheckTest, GoodSensesPass) {
  // Pairs of folder and entry. The folder matters as well as the text: under adj the plain target
  // "오픈 소스" passes only because of the tail (NOUN), while the same sense without the tail is
  // refused in EachFaultIsRefusedWithItsLine.
  const char *const entries[][2] = {
      {"vb", "\"take\"\nvt ( 가져가다 )\n# ^take A to B : [(OBJ A/을) (ADJUNCT B/으로) 가져가다<VERB>]\n"
             "* [(OBJ A/을) (ADJUNCT B/으로) 데려가다<VERB>]\n* A (~ {+HUMAN}) (~ {+ANIMAL})\n"},
      {"vb", "\"depend_on\"\nvt ( 의존하다 )\n# ^depend_on A : A 에 의존하다\n"},
      {"vb", "\"visit\"\nvt ( 방문하다 )\n# ^visit New York : 뉴욕을 방문하다\n"},  // a name is one word
      {"adj", "\"open\"\nar ( 열린 )\n# open source (NOUN) : 오픈 소스\n"},
      {"nn", "\"account\"\n( 계정 )\n# take A into ^account (VERB) : A 을 고려하다\n"},
      {"prp", "\"at\"\n# at least (ADV) : 적어도\n# at the same time (ADV) : 동시에\n"},
      {"adv", "\"too\"\n( 너무 )\n# too ADJ TO_INF (ADJ) : TO_INF 기에는 너무 ADJ\n"},
  };
  for (const auto &e : entries) {
    SCOPED_TRACE(e[1]);
    EXPECT_EQ(joined(faults(e[0], e[1])), "");
  }
}

// The conjunction dictionary's '#' lines are checked too, with their file and line.
TEST_F(IdiomCheckTest, ConjunctionSensesAreChecked) {
  // Writing the file also makes the dict folder exist, so the check is given a real directory.
  dir_.write("dict/README", "");  // no dictionary sources
  std::string conj = dir_.write("dic.cnj", "\"both\"\n$: 그리고\n#both A and B: A 과 B 모두\n#both A and C: A 과 B 모두\n\n");
  std::vector<std::string> errors;
  int senses = 0;
  // 0 is the result when something was refused; RealSourcesPass expects 1 for sources without a
  // fault.
  EXPECT_EQ(check_idiom_sources(dir_.path() + "/dict", conj, errors, &senses), 0);
  // The refused sense is counted too, so this is the number of senses read, not of those accepted.
  EXPECT_EQ(senses, 2);
  EXPECT_EQ(joined(errors), conj + ":4: target 1: slot B is not in the pattern\n" + conj +
                                ":4: target 1 'A 과 B 모두' holds slot C 0 times; once, as a token of its own\n");
}

// This reads the dictionaries in the source tree, while the engine under it still runs on the
// built data root, so a fault shows under the path of the file to edit.
TEST_F(IdiomCheckTest, RealSourcesPass) {
  std::vector<std::string> errors;
  int senses = 0;
  EXPECT_EQ(check_idiom_sources(VORLAM_SOURCE_DIR "/data/dict", VORLAM_SOURCE_DIR "/data/mirvo-data/dic.cnj", errors,
                                &senses),
            1)
      << errors.size() << " refused:\n"
      << joined(errors);
  // A check that found no sources would have no faults to report either; the lower bound on the
  // count rules that out.
  EXPECT_GT(senses, 2000);
}

}  // namespace
