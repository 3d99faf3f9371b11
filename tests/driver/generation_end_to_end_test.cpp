// The generation of transferred trees on the data root that the build makes:
// hand-built trees in the tree notation give exact Korean in the formal
// polite style, the output step joins the roots of a chain, and a memory
// error inside generation gives the sentence back untranslated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/utf8_text.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/driver/clause.h"
#include "engine/driver/segment.h"
#include "engine/driver/engine.h"
#include "engine/generation/generation.h"
#include "engine/generation/modal.h"
#include "engine/generation_rules/generation_driver.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/tree_text.h"

using namespace vorlam;

namespace {

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override {
    for (char *&o : note_outputs) o = nullptr;
    sentence_list = nullptr;
    release_sent_pool();
  }
  // The Korean (UTF-8) of the chain of roots of a text in the tree notation.
  static std::string korean(const std::string &trees, std::size_t size = 4 * kGenerationSize) {
    int line = 0;
    std::string error;
    sentence_list = read_tree_text(trees, line, error);
    EXPECT_NE(sentence_list, nullptr) << "line " << line << ": " << error;
    std::vector<char> out(size);
    connect_segment_pieces();
    make_output(out.data(), out.size());
    release_sent_pool();
    return ksc_to_utf8(out.data());
  }
  static std::string translate(const std::string &text) {
    char in[2048], out[kOutputSize];
    copy_field(in, text.c_str());
    translate_sentence(in, out);
    return ksc_to_utf8(out);
  }
};

struct Row {
  const char *id, *trees, *korean;
};

// Hand-built trees as transfer hands them over: Korean words, relations and
// features, without particles or endings, which generation chooses.
const Row kRows[] = {
    {"topic-object-past",
     "DECL VERB kword=먹 name=eat +PAST\n  SUBJ NOUN kword=철수 name=Chulsoo +HUMAN\n  OBJ NOUN kword=밥 name=rice\n",
     "철수는 밥을 먹었습니다."},
    {"irregular-b", "DECL VERB kword=돕 name=help +PAST\n  SUBJ PRON kword=그 name=he\n  OBJ NOUN kword=친구 name=friend\n",
     "그는 친구를 도왔습니다."},
    {"irregular-d", "DECL VERB kword=듣 name=hear +PAST\n  SUBJ PRON kword=나 name=I\n  OBJ NOUN kword=음악 name=music\n",
     "나는 음악을 들었습니다."},
    {"negation", "DECL VERB kword=먹 name=eat +PAST +NEG\n  SUBJ PRON kword=그 name=he\n  OBJ NOUN kword=밥 name=rice\n",
     "그는 밥을 먹지 않았습니다."},
    {"relative-present", "- NOUN kword=책 name=book\n  RELCL VERB kword=읽 name=read\n    SUBJ PRON kword=나 name=I\n",
     "내가 읽는 책"},
    {"negated-copula",
     "DECL VERB kword=_ copula=이 name=be +NEG\n  SUBJ PRON kword=그것 name=it\n  COMP NOUN kword=책 name=book\n",
     "그것은 책이 아닙니다."},
    {"copula-merged", "DECL NOUN kword=학생 copula=이다 name=student\n  SUBJ PRON kword=그 name=he\n", "그는 학생입니다."},
    {"become", "DECL VERB kword=되 name=become +PAST\n  SUBJ PRON kword=그 name=he\n  COMP NOUN kword=의사 name=doctor\n",
     "그는 의사가 되었습니다."},
    {"question", "QUES VERB kword=저장하 name=save +PAST\n  OBJ NOUN kword=파일 name=file\n", "파일을 저장했습니까?"},
    {"imperative", "IMPR VERB kword=열 name=open\n  OBJ NOUN kword=파일 name=file\n", "파일을 여십시오."},
    {"progressive", "DECL VERB kword=읽 name=read +PROGRESS\n  SUBJ PRON kword=그 name=he\n  OBJ NOUN kword=책 name=book\n",
     "그는 책을 읽고 있습니다."},
    {"only", "DECL VERB kword=저장하 name=save\n  SUBJ NOUN kword=프로그램 name=program\n"
             "  OBJ NOUN kword=파일 name=file +M_ONLY\n",
     "프로그램은 파일만 저장합니다."},
    // The particle that takes the limit (에만) leaves the adverb unsaid; one
    // without an only-form (까지) keeps it.
    {"only-place", "DECL VERB kword=저장하 name=save\n  SUBJ NOUN kword=프로그램 name=program\n"
                   "  MODS ADV kword=오직 name=only\n  ADJUNCT NOUN kword=폴더 fword=에 name=folder +M_ONLY\n",
     "프로그램은 폴더에만 저장합니다."},
    {"only-without-form", "DECL VERB kword=복사하 name=copy\n  SUBJ NOUN kword=프로그램 name=program\n"
                          "  MODS ADV kword=오직 name=only\n  ADJUNCT NOUN kword=셀 fword=까지 name=cell +M_ONLY\n",
     "프로그램은 셀까지 오직 복사합니다."},
    // "It was late, so I went home": the "so" clause is the sentence, the former root its reason.
    {"so-clause-promoted",
     "DECL ADJ kword=늦 name=late +PAST\n  ADVCL VERB kword=가 fword=어서 name=go eword=so +PAST\n"
     "    SUBJ PRON kword=나 name=I\n    ADJUNCT NOUN kword=집 fword=에 name=home\n",
     "나는 늦어서 집에 갔습니다."},
    {"chain-of-two", "DECL VERB kword=저장하 name=save +PAST\n  OBJ NOUN kword=파일 name=file\n"
                     "DECL VERB kword=닫 name=close\n  OBJ NOUN kword=창 name=window\n",
     "파일을 저장했습니다. 창을 닫습니다."},
    // Notes: 0 to 4 follow their word (a noun's at once, a verb's at the next
    // blank or final mark), 5 and up replace the word and its endings.
    {"note-after-noun", "IMPR VERB kword=열 name=open\n  OBJ NOUN kword=파일 note=0 name=file\n",
     "파일 (report.txt)을 여십시오."},
    {"note-after-verb", "IMPR VERB kword=저장하 note=1 name=save\n  OBJ NOUN kword=파일 name=file\n",
     "파일을 저장하십시오 (Ctrl+S)."},
    {"two-notes-in-a-row", "IMPR VERB kword=저장하 note=1 name=save\n  MODS ADV kword=빨리 note=0 name=quickly\n",
     "빨리 (report.txt) 저장하십시오 (Ctrl+S)."},
    {"note-replaces-verb", "DECL VERB kword=저장하 note=5 name=save +PAST\n  OBJ NOUN kword=파일 name=file\n",
     "파일을 <b>저장했습니다</b>."},
    // A relative clause and a participle hold their tense in the adnominal
    // ending, and an instruction negates with 지 말.
    {"relative-past", "- NOUN kword=책 name=book\n  RELCL VERB kword=읽 name=read +PAST\n    SUBJ PRON kword=나 name=I\n",
     "내가 읽은 책"},
    {"relative-past-negated",
     "- NOUN kword=책 name=book\n  RELCL VERB kword=읽 name=read +PAST +NEG\n    SUBJ PRON kword=나 name=I\n",
     "내가 읽지 않은 책"},
    {"negated-imperative", "IMPR VERB kword=닫 name=close +NEG\n  OBJ NOUN kword=창 name=window\n", "창을 닫지 마십시오."},
    {"past-participle", "IMPR VERB kword=삭제하 name=delete\n  OBJ NOUN kword=파일 name=file\n"
                        "    VMODS VERB kword=설치하 name=install cat=PASTP +PAST +PASSIV\n",
     "설치된 파일을 삭제하십시오."},
    // A word that the dictionary gives with the 도 of its negative
    // quantifier takes no particle, and no topic after it; the sentence's
    // capital does not hide the quantifier.
    {"quantifier-word-with-particle",
     "DECL VERB kword=오 name=come +PAST +NEG\n  SUBJ NOUN kword=아무도 name=Nobody +NEG\n", "아무도 오지 않았습니다."},
    {"quantifier-object-with-particle",
     "DECL VERB kword=보 name=see +PAST +NEG\n  SUBJ PRON kword=나 name=I\n  OBJ NOUN kword=아무도 name=nobody\n",
     "나는 아무도 보지 않았습니다."},
    // A demonstrative before its noun stays as it is (이 is no copula: not 인 파일); 저 is written 그.
    {"demonstrative-this", "IMPR VERB kword=삭제하 name=delete\n  OBJ NOUN kword=파일 name=file\n"
                           "    AMODS ADJ kword=이 name=these\n",
     "이 파일을 삭제하십시오."},
    {"demonstrative-that", "IMPR VERB kword=열 name=open\n  OBJ NOUN kword=창 name=window\n    AMODS ADJ kword=저 name=that\n",
     "그 창을 여십시오."},
    {"present-participle", "IMPR VERB kword=사용하 name=use\n  OBJ NOUN kword=공간 name=space\n"
                           "    VMODS VERB kword=남 name=remain cat=PRESP\n",
     "남는 공간을 사용하십시오."},
    // A subject that the sentence brings in new keeps 이; one that a "the"
    // points back to becomes the topic.
    {"indefinite-subject", "DECL VERB kword=삭제되 name=delete +PAST\n  SUBJ NOUN kword=파일 name=file +INDEF\n",
     "파일이 삭제되었습니다."},
    // An adjective meaning of several words that ends in a stem takes the
    // attributive ending before its noun.
    {"multiword-adjective-stem", "IMPR VERB kword=사용하 name=use\n  OBJ NOUN kword=스타일 name=style\n"
                                 "    AMODS ADJ kword=\"미리 정의되\" name=predefined\n",
     "미리 정의된 스타일을 사용하십시오."},
    {"definite-subject", "DECL VERB kword=삭제되 name=delete +PAST\n  SUBJ NOUN kword=파일 name=file +DEF\n",
     "파일은 삭제되었습니다."},
};

void set_notes() {
  auto set = [](int slot, const std::string &utf8) {
    std::string ksc, error;
    ASSERT_TRUE(utf8_to_ksc(utf8, ksc, error)) << error;
    note_outputs[slot] = sent_copy_text(ksc.c_str());
  };
  set(0, " (report.txt)");
  set(1, " (Ctrl+S)");
  set(5, "<b>저장했습니다</b>");
}

TEST_F(EndToEndTest, HandBuiltTreesGiveFormalPoliteKorean) {
  for (const Row &r : kRows) {
    SCOPED_TRACE(r.id);
    set_notes();
    EXPECT_EQ(korean(r.trees), r.korean);
  }
}

// Leaves every root without a word list, as if its generation gave nothing.
void drop_word_list(const DriverStep &step, treenode *) {
  if (std::string(step.name) == "synthesis") word_list_head = nullptr;
}

TEST_F(EndToEndTest, ClauseComesBackInEnglishWhenNoRootGivesText) {
  driver_step_observer = drop_word_list;
  const std::string out = translate("He reads a book.");
  driver_step_observer = nullptr;
  EXPECT_EQ(out, "He reads a book.");
  EXPECT_NE(translate("He reads a book."), out);  // the clause itself does give text
}

int raising_runner(int, const char *, treenode *) { raise_error(kErrorLackOfMemory); }

TEST_F(EndToEndTest, MemoryErrorInsideGenerationGivesTheSentenceBack) {
  const std::string before = translate("He reads a book.");
  ExpRuleRunner saved = exp_rule_runner;
  exp_rule_runner = raising_runner;  // reached from the second pass, for the verb's expression key
  EXPECT_EQ(translate("She opens the door."), "She opens the door.");
  exp_rule_runner = saved;
  // The next sentence is generated as it was before.
  EXPECT_EQ(translate("He reads a book."), before);
  EXPECT_NE(before, "He reads a book.");
}

TEST_F(EndToEndTest, OutputStepJoinsTheRootsAndSkipsEmptyOnes) {
  // The middle root has no word and no function word: it gives nothing.
  EXPECT_EQ(korean("DECL VERB kword=가 fword=다\n- NOUN kword=_\nDECL VERB kword=오 fword=다\n"), "가다. 오다.");
  // An output shorter than the text: cut at a whole character.
  EXPECT_EQ(korean("DECL VERB kword=가 fword=다\nDECL VERB kword=오 fword=다\n", 9), "가다. 오");
  EXPECT_EQ(korean("DECL VERB kword=가 fword=다\nDECL VERB kword=오 fword=다\n", 8), "가다.");
}

}  // namespace
