// Whole sentences through the analysis, the word-specific choices and the
// transfer steps up to the determiners (step 11): the tree must hold the
// Korean construction the choice gave, with the particles in their stored
// after-consonant shape and without the 그 of definite nouns.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/driver/clause.h"
#include "engine/driver/engine.h"
#include "engine/driver/segment.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"
#include "support/gen_support.h"

using namespace vorlam;

namespace {

class WordChoiceRowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override {
    unit_tree_list = nullptr;
    transfer_root = nullptr;
    release_sent_pool();
  }

  // The sentence's first tree after the transfer steps 1 to `last`, in
  // brackets; "" when the analysis finds no tree.
  static std::string through(const char *sentence, int last) {
    start_sentence();
    copy_field(segment_text, sentence);
    if (!analyse_sentence(sentence, tokenize(sentence)) || unit_tree_list == nullptr ||
        unit_tree_list->tree == nullptr)
      return "";
    transfer_root = unit_tree_list->tree;
    run_transfer_steps(1, last);
    return vorlam_test::brackets(transfer_root);
  }
};

TEST_F(WordChoiceRowsTest, SentencesKeepTheirChosenConstructionThroughStep11) {
  struct Case { const char *sentence, *expect; };
  const Case cases[] = {
      // The infinitive that the parse hangs under the object has the object
      // for its subject: 그가 가는 것을 원하다.
      {"I want him to go.", "원하다 [SUBJ 나] [OBJ 것/을 [RELCL 가다/는 [SUBJ 그/이]]]"},
      {"I have to go.", "하다 [SUBJ 나] [SCOMP 가다/어야]"},
      {"I found it interesting.", "알다 [SUBJ 나] [OBJ 것/을 [RELCL 흥미롭다/는 [SUBJ 그것/이]]]"},
      {"He seems happy.", "보이다 [SUBJ 그] [COMP 행복하다/어]"},
      // The dummy "it" leaves: 어두워지다.
      {"It got dark.", "되다 [COMP 어둡다/게]"},
      // The idiom "be able to" gives the ability construction before the
      // word choice sees "be": its existence word heads the tree with the
      // infinitive and 을 수 under it (수영할 수 있다), the same Korean as
      // 수영하다 with 을 수 있다; negated, the word is 없다 and the
      // negation is spent (checked below).
      {"He is able to swim.", "있다 [SUBJ 그] [TO_INF_NODE 수영하다/을 수]"},
      {"He is not able to swim.", "없다 [SUBJ 그] [TO_INF_NODE 수영하다/을 수]"},
      // "only" goes into the verb phrase as 만: on the noun of a 하 verb
      // (수영만 할 수 있다, the noun kept in citation form for the
      // endings), on the 기 form of any other (읽기만 할 수 있다).
      {"He is only able to swim.", "있다 [SUBJ 그] [TO_INF_NODE 수영다/만 할 수]"},
      {"He is only able to read.", "있다 [SUBJ 그] [TO_INF_NODE 읽다/기만 할 수]"},
      // The infinitive under the time is the action that takes it; Korean
      // says where the time goes (거기로 가는 데 두 시간이 걸리다): the time
      // is the complement with 이, the action the clause of 데.
      {"It takes two hours to go there.", "걸리다 [ADJUNCT 데/_ [COMP 가다/는 [MODS 거기로]]] [SCOMP 시간/이 [AMODS two]]"},
      {"It takes time.", "시간이 걸리다"},
      {"It took three days.", "걸리다 [SCOMP 날/이 [AMODS three]]"},
      {"It rains.", "비가 오다"},
      // "fine" of the weather is 맑다 in the dictionary (날씨가 맑다).
      {"It is fine weather.", "맑다 [SUBJ 날씨]"},
      {"It is easy to read books.", "쉽다 [SUBJ 것/이 [RELCL 읽다/는 [OBJ 책]]]"},
      // "it" is the thing that is easy to use, so it stays.
      {"It is easy to use.", "사용하기 쉽다 [SUBJ 그것]"},
      // "on" at the verb is 에 here as in "The book is on the desk" (책상에
      // 책이 있다), as right as 책상 위에.
      {"There is a book on the desk.", "있다 [SUBJ 책] [ADJUNCT 책상/에]"},
      {"There is a file in the folder.", "있다 [SUBJ 파일] [ADJUNCT 폴더/에]"},
      {"When he came, I was tired.", "피곤하다 [ADVCL 오다/을 때 [SUBJ 그]] [SUBJ 나]"},
      {"If it rains, I stay home.", "머무르다 [ADVCL 비가 오다/으면] [SUBJ 나] [MODS 집에]"},
      {"apples and bananas", "_ [CMODS 사과/과] [CMODS 바나나/_]"},
      {"He came and sat down.", "_ [SUBJ 그] [CMODS 오다/고] [CMODS 앉다/_]"},
      // A verb whose object does its infinitive: the verb's own
      // construction, or what the reader must do.
      // (The auxiliary of 닫아 달라고 and 기다리지 말라고 is a modal word of
      // the clause, which the dump does not show.)
      {"Ask him to close the door.", "요청하다 [ADJUNCT 그/에게] [COMP 닫다/라고 [OBJ 문/을]]"},
      {"Tell him not to wait.", "말하다 [ADJUNCT 그/에게] [COMP 기다리다/라고]"},
      {"We expect him to arrive soon.", "예상하다 [SUBJ 우리] [ADJUNCT 것/으로 [RELCL 도착하다/ㄹ [SUBJ 그/이] [MODS 곧]]]"},
      {"I need you to check the file.", "하다 [SCOMP 확인하다/어야 [OBJ 파일]]"},
      // "have" of what one has is existence (질문이 있다); negated it is 없다,
      // and "no" leaves neither 아무 nor 도. A lifeless owner is where the
      // thing is (파일에는 이름이 없다).
      {"I have a question.", "있다 [SUBJ 나] [SCOMP 질문/이]"},
      {"He does not have a car.", "없다 [SUBJ 그] [SCOMP 자동차/이]"},
      {"The file has no name.", "없다 [ADJUNCT 파일/에는] [SCOMP 이름/이]"},
      {"The document has two pages.", "있다 [ADJUNCT 문서/에는] [SCOMP 페이지/이 [NMODS two]]"},
      // The dictionary gives "have" its own meaning with a meal.
      {"I have lunch.", "먹다 [SUBJ 나] [OBJ 점심]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(through(c.sentence, 11), c.expect);
  }
}

// The negated ability carries its negation in 없다: a NEG left on the
// predicate would negate it twice (수영할 수 없지 않다).
TEST_F(WordChoiceRowsTest, NegatedAbilitySpendsTheNegation) {
  ASSERT_EQ(through("He is not able to swim.", 11), "없다 [SUBJ 그] [TO_INF_NODE 수영하다/을 수]");
  EXPECT_NE(tree_feature(transfer_root, sym::NEG), 1);
}

}  // namespace
