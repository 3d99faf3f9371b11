// The generation driver: the sentence text of a word list (overlaps, marks,
// notes, stray letters, a sentence longer than its buffer) and the steps of
// a sentence root in their order, on fixture rule groups.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/generation.h"
#include "engine/generation_rules/generation_driver.h"
#include "engine/transfer/noun_words.h"
#include "generation_rules/rule_support.h"
#include "support/ksc.h"

namespace vorlam_test {
namespace {

using namespace vorlam;

class DriverTest : public RuleTest {
 protected:
  void SetUp() override {
    RuleTest::SetUp();
    start_synthesis();
    sentence_list = nullptr;
    saved_pieces_ = segment_pieces;
    segment_pieces = SegmentPieceView{};
    segment_pieces.note_outputs = outputs_;
    segment_pieces.output_slots = 15;
    for (char *&o : outputs_) o = nullptr;
    real_templates();
    rules("KR_Postposition: IF node * relation SUBJ THEN set-particle \"이\" * .\n"
          "KR_FinalEnding: ALWAYS set-particle \"다\" * .\n");
  }
  void TearDown() override {
    stop_trace();
    segment_pieces = saved_pieces_;
    driver_step_observer = nullptr;
    for (KgenVar &v : kgen_vars) v = KgenVar{};
    sentence_list = nullptr;
    release_sent_pool();
    RuleTest::TearDown();
  }

  // A word list: the head record, then words "form/KIND" or "form/KIND/note"
  // (UTF-8; a form of ASCII or Hangul).
  MorphRec *list(const std::vector<std::string> &words) {
    MorphRec *first = new_morph(" ", 0, nullptr), *last = first;
    first->note = -1;
    for (std::string w : words) {
      int note = -1;
      std::size_t slash = w.rfind('/');
      if (std::isdigit(static_cast<unsigned char>(w[slash + 1]))) {
        note = std::atoi(w.c_str() + slash + 1);
        w.erase(slash);
        slash = w.rfind('/');
      }
      last = new_morph(W(w.substr(0, slash)).c_str(), symbol_code(w.substr(slash + 1).c_str()), last);
      last->note = note;
    }
    return first;
  }
  std::string text_of(MorphRec *l) {
    char out[kGenerationResultSize];
    make_sentence_string(out, sizeof out, l);
    return ksc_to_utf8(out);
  }
  void note(int slot, const std::string &utf8) {
    std::string ksc, error;
    ASSERT_TRUE(utf8_to_ksc(utf8, ksc, error)) << error;
    outputs_[slot] = sent_copy_text(ksc.c_str());
  }
  void start_trace() {
    trace_ = open_memstream(&trace_buffer_, &trace_size_);
    generation_trace = trace_;
    gen_trace_on = 1;
  }
  std::string stop_trace() {
    gen_trace_on = 0;
    generation_trace = nullptr;
    if (trace_ == nullptr) return "";
    std::fclose(trace_);
    trace_ = nullptr;
    std::string text = ksc_to_utf8(std::string(trace_buffer_, trace_size_));
    std::free(trace_buffer_);
    trace_buffer_ = nullptr;
    return text;
  }
  treenode *tree(const std::string &text) {
    int line = 0;
    std::string error;
    treenode *root = read_tree_text(text, line, error);
    EXPECT_NE(root, nullptr) << "line " << line << ": " << error;
    return root;
  }

  char *outputs_[15];
  SegmentPieceView saved_pieces_;
  std::FILE *trace_ = nullptr;
  char *trace_buffer_ = nullptr;
  std::size_t trace_size_ = 0;
};

TEST_F(DriverTest, SentenceTextOfWordLists) {
  struct Case {
    const char *id;
    std::vector<std::string> words;
    const char *expect;
  };
  const Case cases[] = {
      {"only-the-head", {}, ""},
      {"blanks-trimmed", {" /BLANK", "책/NOUN", "이/POST", " /BLANK", "있다/ADJ", " /BLANK"}, "책이 있다"},
      // The overlap of the end of a word with the beginning of the next is written once.
      {"overlap-once", {" /BLANK", "먹었/VERB", "///었다/FE"}, "먹었다"},
      {"overlap-none", {" /BLANK", "가/VERB", "///는/FE"}, "가는"},
      {"underscore-and-at", {"_책/NOUN", "이/POST", "_있다@@@/ADJ"}, "책이 있다"},
      // A lone letter that forms no syllable is dropped; digits, Latin letters and marks stay.
      {"stray-letter", {" /BLANK", "PC/NOUN", "ㄱ/POST", "2/NOUN", "다/FE", "./PUNCMARK"}, "PC2다."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(text_of(list(c.words)), c.expect);
  }
}

TEST_F(DriverTest, StrayPiecesAreTraced) {
  start_trace();
  // 각 has its final: a ㄴ left after it begins no syllable.
  MorphRec *words = list({" /BLANK", "각/NOUN"});
  const char lone_n[] = {static_cast<char>(kletter::N | 0x80), '\0'};
  new_morph(".", sym::PUNCMARK, new_morph(lone_n, sym::POST, words->next->next))->note = -1;
  words->next->next->next->note = -1;
  EXPECT_EQ(text_of(words), "각.");
  std::string trace = stop_trace();
  EXPECT_NE(trace.find("stray piece dropped: 'ㄴ' (class 1)\n"), std::string::npos) << trace;
}

TEST_F(DriverTest, NotesAfterAndInPlaceOfWords) {
  note(0, " (설명)");
  note(1, "<b>");
  note(5, "사과");
  struct Case {
    const char *id;
    std::vector<std::string> words;
    const char *expect;
  };
  const Case cases[] = {
      // A noun's note follows it at once.
      {"noun-note", {" /BLANK", "책/NOUN/0", "을/POST", " /BLANK", "읽다/VERB"}, "책 (설명)을 읽다"},
      // A verb's note waits for the next blank (and stands before it), a final mark or the end.
      {"waits-for-blank", {" /BLANK", "읽/VERB/0", "고/FE", " /BLANK", "자다/VERB"}, "읽고 (설명) 자다"},
      {"before-final-mark", {" /BLANK", "읽/VERB/0", "었다/FE", "./PUNCMARK"}, "읽었다 (설명)."},
      {"at-the-end", {" /BLANK", "읽/VERB/0", "었다/FE"}, "읽었다 (설명)"},
      // Two pending notes in a row: the first is written before the second waits.
      {"two-notes-kept", {" /BLANK", "읽/VERB/1", "고/FE/0", " /BLANK"}, "읽고<b> (설명)"},
      // A note of 5 or more replaces the word and its endings.
      {"replaces-verb", {" /BLANK", "먹/VERB/5", "었/PF", "다/FE", "./PUNCMARK"}, "사과."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(text_of(list(c.words)), c.expect);
  }
}

TEST_F(DriverTest, InsertedNotesGoToTheTraceOnly) {
  note(0, " (설명)");
  testing::internal::CaptureStdout();
  EXPECT_EQ(text_of(list({" /BLANK", "읽/VERB/0", "었다/FE"})), "읽었다 (설명)");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  start_trace();
  testing::internal::CaptureStdout();
  text_of(list({" /BLANK", "읽/VERB/0", "었다/FE"}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  std::string trace = stop_trace();
  EXPECT_NE(trace.find("yes inserted,  (설명)\n"), std::string::npos) << trace;
}

TEST_F(DriverTest, LongSentenceIsCutBetweenSyllables) {
  // 2,500 words of 하늘 and a blank: 12,500 bytes of working form, 12,500 of
  // KS C 5601 -- more than either buffer holds.
  std::vector<std::string> words;
  for (int i = 0; i < 2500; ++i) {
    words.push_back("하늘/NOUN");
    words.push_back(" /BLANK");
  }
  start_trace();
  char out[kGenerationResultSize];
  make_sentence_string(out, sizeof out, list(words));
  std::string trace = stop_trace();
  const std::string text = ksc_to_utf8(out);
  EXPECT_LT(std::strlen(out), sizeof out);
  EXPECT_GT(std::strlen(out), sizeof out - 8);  // filled, not given up
  ASSERT_GE(text.size(), 6u);
  EXPECT_EQ(text.substr(0, 6), "하늘");
  // Every piece is whole: the text reads back as words of 하늘 only.
  std::string rest = text;
  for (std::size_t at; (at = rest.find("하늘 ")) != std::string::npos;) rest.erase(at, std::strlen("하늘 "));
  EXPECT_TRUE(rest.empty() || rest == "하늘" || rest == "하") << rest;
  EXPECT_NE(trace.find("sentence cut: "), std::string::npos);
}

// The step names in the order the observer saw them.
std::vector<std::string> seen_steps;
void see_step(const DriverStep &step, treenode *) { seen_steps.push_back(step.name); }

TEST_F(DriverTest, StepsRunInTheirOrderAndTheRerootedChainGoesOn) {
  treenode *first = tree(
      "DECL ADJ kword=피곤하 name=tired punct=. +PAST\n"
      "  SUBJ PRON kword=그 name=he\n"
      "  ADVCL VERB kword=자 fword=어서 name=sleep eword=so\n"
      "DECL VERB kword=가 name=go\n");
  treenode *second = first->next;
  seen_steps.clear();
  driver_step_observer = see_step;
  sentence_list = first;
  char out[kGenerationResultSize];
  generate_sentence(out, sizeof out);
  EXPECT_EQ(seen_steps, (std::vector<std::string>{"prewk", "transform", "order", "case marker", "tense",
                                                  "clause-past", "surface", "order", "commas", "generate 1",
                                                  "generate 2", "word list", "synthesis"}));
  // The "so" clause is the root now, in the old root's place in the chain.
  ASSERT_NE(sentence_list, first);
  EXPECT_STREQ(sentence_list->name, "sleep");
  EXPECT_EQ(sentence_list->next, second);
  EXPECT_EQ(first->parent, sentence_list);
  EXPECT_NE(std::string(out).find(ksc("자")), std::string::npos) << ksc_to_utf8(out);
  EXPECT_NE(std::string(out).find(ksc("피곤하")), std::string::npos) << ksc_to_utf8(out);
  // The chain goes on from the new root: the next root is generated on its own.
  sentence_list = sentence_list->next;
  generate_sentence(out, sizeof out);
  EXPECT_EQ(ksc_to_utf8(out), "가다");
}

TEST_F(DriverTest, TraceBannersOfBothStages) {
  sentence_list = tree("DECL VERB kword=가 name=go\n");
  start_trace();
  char out[kGenerationResultSize];
  generate_sentence(out, sizeof out);
  std::string trace = stop_trace();
  std::size_t at = 0;
  for (const char *line : {"################## prewk #######################\n", "after prewk\n",
                           "################## transform #######################\n", "after trans\n",
                           "################## order #######################\n", "after order\n",
                           "################## case marker #######################\n", "after case marker\n",
                           "before generate \n", "generate 1\n", "generate 2\n",
                           "### after morphological_synthesis\n", "\n가다\n"}) {
    std::size_t found = trace.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "\n" << trace;
    if (found != std::string::npos) at = found;
  }
}

}  // namespace
}  // namespace vorlam_test
