// The node rule groups of the shipped rule files, on hand-built trees: the
// particles of noun phrases, the endings of clauses, tense and aspect,
// negation, the honorific and the sentence mark, each applied where the
// generation passes apply it, then the word list and morphological
// synthesis of the shipped rules, which must give the exact Korean.
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/generation.h"
#include "engine/generation/word_list.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/tree_text.h"
#include "engine/transfer/kgen_dic.h"
#include "generation_rules/rule_support.h"
#include "support/temp_dir.h"
#include "support/kgen_support.h"

namespace vorlam_test {
namespace {

using namespace vorlam;

const char *const kRuleFiles[] = {"kgen.r1", "kgen.r2", "kgen.r3", "kgen.r4"};

class NodeRulesTest : public RuleTest {
 protected:
  void SetUp() override {
    RuleTest::SetUp();
    start_synthesis();
    real_templates();
    new_rule_set_table();
    for (const char *name : kRuleFiles)
      read_kgen_rule_text(name, N(read_source(std::string("data/kgen/load/") + name)));
    // The irregular stems (돕다, 듣다) are known from the generation
    // dictionaries of the built data root; their indexes go to a scratch folder.
    for (std::string *path : dictionary_paths()) saved_paths_.push_back(*path);
    const std::string dics = VORLAM_BINARY_DIR "/data-root/mirvo-data/";
    path_kgen_nn = dics + "kgen.nn";
    path_kgen_pn = dics + "kgen.pn";
    path_kgen_vb = dics + "kgen.vb";
    path_kgen_pst = dics + "kgen.pst";
    path_kgen_adv = dics + "kgen.adv";
    path_kgen_adj = dics + "kgen.adj";
    path_kg_index_nn = index_dir_.path() + "/kg-index.nn";
    path_kg_index_pn = index_dir_.path() + "/kg-index.pn";
    path_kg_index_vb = index_dir_.path() + "/kg-index.vb";
    path_kg_index_pst = index_dir_.path() + "/kg-index.pst";
    path_kg_index_adv = index_dir_.path() + "/kg-index.adv";
    path_kg_index_adj = index_dir_.path() + "/kg-index.adj";
    build_dict_cache();
    load_kgen_dic_indexes();
  }
  void TearDown() override {
    // The cache and the indexes live in the static pool that the next test makes anew.
    vorlam_test::forget_kgen_dictionaries();
    for (std::size_t i = 0; i < saved_paths_.size(); ++i) *dictionary_paths()[i] = saved_paths_[i];
    for (KgenVar &v : kgen_vars) v = KgenVar{};
    morph_category = 0;
    release_sent_pool();
    RuleTest::TearDown();
  }

  // The groups where the first pass applies them: a noun phrase without a
  // function word gets its particle and focus particle, a predicate without
  // one its ending; parents before children.
  static void first_pass(treenode *n) {
    if (match_category(pos(n), sym::NP)) {
      if (fword(n)[0] == 0) {
        apply_rule_set(sym::KR_Postposition, n);
        apply_rule_set(sym::KR_AuxPost, n);
      }
    } else if (match_category(pos(n), sym::VP)) {
      if (fword(n)[0] == 0 || std::strcmp(fword(n), "_") == 0) apply_rule_set(sym::KR_FinalEnding, n);
    }
    if (fword(n)[0] == 0) copy_field(fword(n), "_");
    for (treenode *c = first_child(n); c != nullptr; c = c->next) first_pass(c);
  }
  // The second pass: a predicate without morphemes gets aspect and tense,
  // negation and the honorific (a prefinal text stands for the honorific);
  // every node its punctuation.
  static void second_pass(treenode *n) {
    if (match_category(pos(n), sym::VP) && morphs(n) == nullptr) {
      apply_rule_set(sym::KR_Modality, n);
      apply_rule_set(sym::KR_NegationMarker, n);
      if (n->pref[0] != 0) {
        MorphRec *last = morphs(n);
        while (last != nullptr && last->next != nullptr) last = last->next;
        MorphRec *m = new_morph(n->pref, sym::PF, last);
        if (last == nullptr) morphs(n) = m;
      } else {
        apply_rule_set(sym::KR_HonorPrefinal, n);
      }
    }
    apply_rule_set(sym::KR_PuncMark, n);
    for (treenode *c = first_child(n); c != nullptr; c = c->next) second_pass(c);
  }

  static treenode *tree(const std::string &text) {
    int line = 0;
    std::string error;
    treenode *root = read_tree_text(text, line, error);
    EXPECT_NE(root, nullptr) << line << ": " << error;
    return root;
  }
  // The Korean of the tree: both passes, the word list, synthesis, and the
  // forms joined with the blanks between words made single.
  static std::string korean(const std::string &text) {
    treenode *root = tree(text);
    if (root == nullptr) return "(no tree)";
    first_pass(root);
    second_pass(root);
    init_word_list();
    MorphRec *first = morphological_synthesis(build_word_list(root));
    // The letters of a stem and its ending compose one syllable only when
    // the forms are joined before the conversion (가 + ㅂ니다 = 갑니다).
    std::string working, out;
    for (const MorphRec *m = first; m != nullptr; m = m->next) working += m->form;
    for (char c : U(working.c_str()))
      if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  }
  // The function word that the first pass gives the first child of the root.
  static std::string particle_of(const std::string &text) {
    treenode *root = tree(text);
    if (root == nullptr) return "(no tree)";
    first_pass(root);
    return U(fword(first_child(root)));
  }
  static std::vector<std::string *> dictionary_paths() {
    return {&path_kgen_nn,     &path_kgen_pn,     &path_kgen_vb,     &path_kgen_pst,     &path_kgen_adv,     &path_kgen_adj,
            &path_kg_index_nn, &path_kg_index_pn, &path_kg_index_vb, &path_kg_index_pst, &path_kg_index_adv, &path_kg_index_adj};
  }
  TempDir index_dir_;
  std::vector<std::string> saved_paths_;

  struct Case {
    const char *id, *tree, *expect;
  };
  static void check(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      SCOPED_TRACE(c.id);
      EXPECT_EQ(korean(c.tree), c.expect) << c.tree;
      release_sent_pool();
      init_sent_pool();
    }
  }
};

TEST_F(NodeRulesTest, ShippedGroupsLoadWithoutAFault) {
  // Loading again must not stop with a fault or warn of replaced actions.
  testing::internal::CaptureStderr();
  std::string stopped = fault([] {
    new_rule_set_table();
    for (const char *name : kRuleFiles)
      read_kgen_rule_text(name, N(read_source(std::string("data/kgen/load/") + name)));
  });
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(stopped, "");
  EXPECT_EQ(warnings, "");
  for (int code : {sym::KR_Postposition, sym::KR_AuxPost, sym::KR_PuncMark, sym::KR_FinalEnding, sym::KR_Modality,
                   sym::KR_NegationMarker, sym::KR_HonorPrefinal}) {
    SCOPED_TRACE(symbol_name(code));
    EXPECT_NE(group(code), "") << "the group has no rules";
  }
}

TEST_F(NodeRulesTest, ParticlesOfNounPhrases) {
  check({
      {"subject-after-consonant", "DECL ADJ kword=좋\n  SUBJ NOUN kword=책\n", "책이 좋습니다."},
      {"subject-after-vowel", "DECL ADJ kword=크\n  SUBJ NOUN kword=나무\n", "나무가 큽니다."},
      {"pronoun-subject", "DECL VERB kword=가\n  SUBJ PRON kword=나\n", "내가 갑니다."},
      {"object-after-consonant", "DECL VERB kword=읽\n  OBJ NOUN kword=책\n", "책을 읽습니다."},
      {"object-after-vowel", "DECL VERB kword=열\n  OBJ NOUN kword=메뉴\n", "메뉴를 엽니다."},
      {"indirect-object", "DECL VERB kword=보내 +PAST\n  OBJ2 NOUN kword=사용자\n  OBJ NOUN kword=메일\n",
       "사용자에게 메일을 보냈습니다."},
      {"complement-of-become", "DECL VERB kword=되\n  COMP NOUN kword=관리자\n", "관리자가 됩니다."},
      {"complement-of-not-be", "DECL ADJ kword=아니\n  COMP NOUN kword=파일\n", "파일이 아닙니다."},
      {"possessor", "DECL ADJ kword=길\n  SUBJ NOUN kword=이름\n    POSS NOUN kword=파일\n",
       "파일의 이름이 깁니다."},
      {"pronoun-possessor", "DECL ADJ kword=없\n  SUBJ NOUN kword=파일\n    POSS PRON kword=나\n",
       "내 파일이 없습니다."},
      {"object-complement", "DECL VERB kword=설정하 +PAST\n  OCOMP NOUN kword=기본값\n",
       "기본값으로 설정했습니다."},
      {"time-noun-takes-none", "DECL VERB kword=끝나\n  ADJUNCT NOUN kword=오늘\n", "오늘 끝납니다."},
      {"also-replaces-the-subject-particle", "DECL ADJ kword=크\n  SUBJ NOUN kword=파일 +M_ALSO\n", "파일도 큽니다."},
      {"also-after-the-indirect-object", "DECL VERB kword=보내\n  OBJ2 NOUN kword=사용자 +M_ALSO\n",
       "사용자에게도 보냅니다."},
      {"also-alone", "DECL VERB kword=끝나\n  ADJUNCT NOUN kword=오늘 +M_ALSO\n", "오늘도 끝납니다."},
      {"only-replaces-the-object-particle", "IMPR VERB kword=선택하\n  OBJ NOUN kword=파일 +M_ONLY\n",
       "파일만 선택하십시오."},
      {"any", "IMPR VERB kword=선택하\n  OBJ NOUN kword=파일 +M_ANY\n    NMODS DET kword=아무\n", "아무 파일이나 선택하십시오."},
  });
}

TEST_F(NodeRulesTest, FunctionWordsLeftToLaterSteps) {
  struct ParticleCase {
    const char *id, *tree, *expect;
  };
  const ParticleCase cases[] = {
      // A particle that transfer gave stays.
      {"kept", "DECL VERB kword=가\n  ADJUNCT NOUN kword=학교 fword=에\n", "에"},
      // A negated "any" waits for the marker step, which knows the clause.
      {"negated-any", "DECL ADJ kword=없\n  SUBJ NOUN kword=파일 +M_ANY +AJPNEG\n", "이"},
      {"noun-before-noun", "DECL ADJ kword=길\n  NMODS NOUN kword=파일\n", "_"},
  };
  for (const ParticleCase &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(particle_of(c.tree), c.expect);
  }
}

TEST_F(NodeRulesTest, SentenceEndingsTenseAspectNegationHonorific) {
  check({
      {"past", "DECL VERB kword=먹 +PAST\n  SUBJ NOUN kword=철수\n  OBJ NOUN kword=밥\n", "철수가 밥을 먹었습니다."},
      {"present-vowel-stem", "DECL VERB kword=가 +PRES\n", "갑니다."},
      {"present-l-stem", "DECL VERB kword=만들\n", "만듭니다."},
      {"past-bright-stem", "DECL VERB kword=잡 +PAST\n", "잡았습니다."},
      {"past-ha", "DECL VERB kword=저장하 +PAST\n", "저장했습니다."},
      {"past-b-irregular", "DECL VERB kword=돕 +PAST\n", "도왔습니다."},
      {"past-d-irregular", "DECL VERB kword=듣 +PAST\n", "들었습니다."},
      {"perfect-is-past", "DECL VERB kword=끝나 +PERFECT\n", "끝났습니다."},
      {"progress", "DECL VERB kword=읽 +PROGRESS\n", "읽고 있습니다."},
      {"past-progress", "DECL VERB kword=읽 +PAST +PROGRESS\n", "읽고 있었습니다."},
      {"perfect-progress", "DECL VERB kword=읽 +PERFECT +PROGRESS\n", "읽고 있습니다."},
      {"future", "DECL VERB kword=삭제되 +FUTURE\n  SUBJ NOUN kword=파일\n", "파일이 삭제될 것입니다."},
      {"future-perfect", "DECL VERB kword=끝나 +FUTURE +PERFECT\n", "끝났을 것입니다."},
      {"future-progress", "DECL VERB kword=기다리 +FUTURE +PROGRESS\n", "기다리고 있을 것입니다."},
      {"negation", "DECL VERB kword=먹 +NEG\n", "먹지 않습니다."},
      {"negated-past", "DECL VERB kword=먹 +PAST +NEG\n", "먹지 않았습니다."},
      {"negated-future", "DECL VERB kword=열리 +FUTURE +NEG\n", "열리지 않을 것입니다."},
      {"negated-progress", "DECL VERB kword=읽 +PROGRESS +NEG\n", "읽고 있지 않습니다."},
      {"negated-adjective", "DECL ADJ kword=크 +NEG\n", "크지 않습니다."},
      {"question", "QUES VERB kword=읽 +PAST\n  OBJ NOUN kword=책\n", "책을 읽었습니까?"},
      {"question-future", "QUES VERB kword=계속하 +FUTURE\n", "계속하겠습니까?"},
      {"exclamation", "EXCL ADJ kword=좋\n", "좋습니다!"},
      {"imperative", "IMPR VERB kword=가\n", "가십시오."},
      {"imperative-consonant-stem", "IMPR VERB kword=읽\n  OBJ NOUN kword=설명서\n", "설명서를 읽으십시오."},
      {"imperative-has-no-tense", "IMPR VERB kword=닫 +PAST\n", "닫으십시오."},
      {"negated-imperative", "IMPR VERB kword=삭제하 +NEG\n  OBJ NOUN kword=파일\n", "파일을 삭제하지 마십시오."},
      // "let's": the propositive, after a vowel, a consonant and an ㄹ stem.
      {"proposal", "IMPR VERB kword=가 +M_SUGST\n", "갑시다."},
      {"proposal-consonant-stem", "IMPR VERB kword=읽 +M_SUGST\n  OBJ NOUN kword=설명서\n", "설명서를 읽읍시다."},
      {"proposal-l-stem", "IMPR VERB kword=만들 +M_SUGST\n", "만듭시다."},
      {"proposal-has-no-tense", "IMPR VERB kword=닫 +PAST +M_SUGST\n", "닫읍시다."},
      {"negated-proposal", "IMPR VERB kword=삭제하 +NEG +M_SUGST\n  OBJ NOUN kword=파일\n", "파일을 삭제하지 맙시다."},
      {"honorific", "DECL VERB kword=가 +HONOR\n", "가십니다."},
      {"honorific-past", "DECL VERB kword=가 +PAST +HONOR\n", "가셨습니다."},
      {"honorific-question-future", "QUES VERB kword=계속하 +FUTURE +HONOR\n", "계속하시겠습니까?"},
      {"honorific-future", "DECL VERB kword=오 +FUTURE +HONOR\n", "오실 것입니다."},
      {"honorific-negated-past", "DECL VERB kword=가 +PAST +NEG +HONOR\n", "가지 않으셨습니다."},
      {"honorific-progress", "DECL VERB kword=읽 +PROGRESS +HONOR\n", "읽고 계십니다."},
      {"honorific-past-progress", "DECL VERB kword=읽 +PAST +PROGRESS +HONOR\n", "읽고 계셨습니다."},
      {"reader-addressed-as-you", "DECL VERB kword=저장하 +PAST\n  SUBJ PRON kword=당신 name=you\n",
       "당신이 저장하셨습니다."},
  });
}

TEST_F(NodeRulesTest, EndingsOfClausesInsideTheSentence) {
  check({
      {"relative-past", "DECL ADJ kword=있\n  SUBJ NOUN kword=책\n    RELCL VERB kword=읽 level=1 +PAST\n"
                        "      SUBJ PRON kword=나\n",
       "내가 읽은 책이 있습니다."},
      {"relative-present", "DECL ADJ kword=많\n  SUBJ NOUN kword=사람\n    RELCL VERB kword=읽 level=1 +PRES\n",
       "읽는 사람이 많습니다."},
      {"relative-future", "DECL ADJ kword=많\n  SUBJ NOUN kword=책\n    RELCL VERB kword=읽 level=1 +FUTURE\n",
       "읽을 책이 많습니다."},
      // An adjective before its noun takes the adnominal ending; a demonstrative (marked so by the
      // tree preparation) stays as it is: 이 is no copula here (이 파일, not 인 파일).
      {"adjective-before-noun", "IMPR VERB kword=삭제하\n  OBJ NOUN kword=파일\n    AMODS ADJ kword=크\n",
       "큰 파일을 삭제하십시오."},
      {"demonstrative-before-noun",
       "IMPR VERB kword=삭제하\n  OBJ NOUN kword=파일\n    AMODS ADJ kword=이 +DEMONST\n", "이 파일을 삭제하십시오."},
      {"relative-past-progress",
       "DECL ADJ kword=없\n  SUBJ NOUN kword=책\n    RELCL VERB kword=읽 level=1 +PAST +PROGRESS\n", "읽던 책이 없습니다."},
      {"relative-progress", "DECL ADJ kword=없\n  SUBJ NOUN kword=책\n    RELCL VERB kword=읽 level=1 +PROGRESS\n",
       "읽고 있는 책이 없습니다."},
      {"relative-negated-past",
       "DECL ADJ kword=없\n  SUBJ NOUN kword=파일\n    RELCL VERB kword=저장되 level=1 +PAST +NEG\n",
       "저장되지 않은 파일이 없습니다."},
      // The prospective adnominal that transfer writes as a bare ㄹ (갈 방법):
      // after a consonant it is 을, after ㄹ and a vowel the ㄹ alone, and an
      // irregular stem takes it as it takes 을 (들을).
      {"prospective-after-consonant",
       "DECL ADJ kword=없\n  SUBJ NOUN kword=시간\n    RELCL VERB kword=읽 fword=ㄹ level=1\n", "읽을 시간이 없습니다."},
      {"prospective-after-consonant-2",
       "DECL ADJ kword=없\n  SUBJ NOUN kword=방법\n    RELCL VERB kword=찾 fword=ㄹ level=1\n", "찾을 방법이 없습니다."},
      {"prospective-after-l", "DECL ADJ kword=없\n  SUBJ NOUN kword=권한\n    RELCL VERB kword=열 fword=ㄹ level=1\n",
       "열 권한이 없습니다."},
      {"prospective-after-vowel",
       "DECL ADJ kword=없\n  SUBJ NOUN kword=방법\n    RELCL VERB kword=저장하 fword=ㄹ level=1\n", "저장할 방법이 없습니다."},
      {"prospective-d-irregular",
       "DECL ADJ kword=없\n  SUBJ NOUN kword=시간\n    RELCL VERB kword=듣 fword=ㄹ level=1\n", "들을 시간이 없습니다."},
      {"relative-adjective", "DECL ADJ kword=없\n  SUBJ NOUN kword=창\n    RELCL ADJ kword=크 level=1\n",
       "큰 창이 없습니다."},
      {"relative-l-stem", "DECL ADJ kword=없\n  SUBJ NOUN kword=사람\n    RELCL VERB kword=살 level=1\n",
       "사는 사람이 없습니다."},
      {"because-past", "DECL VERB kword=늦 +PAST\n  ADVCL VERB kword=오 conj=because level=1 +PAST\n    SUBJ NOUN kword=비\n",
       "비가 왔기 때문에 늦었습니다."},
      {"if-honorific", "IMPR VERB kword=저장하\n  ADVCL VERB kword=원하 conj=if level=1 +HONOR\n",
       "원하시면 저장하십시오."},
      {"if-you", "IMPR VERB kword=저장하\n  ADVCL VERB kword=원하 conj=if level=1\n    SUBJ PRON kword=_ fword=_ name=you\n",
       "원하시면 저장하십시오."},
      {"when", "DECL VERB kword=닫히 +PRES\n  ADVCL VERB kword=끝나 conj=when level=1\n", "끝날 때 닫힙니다."},
      {"although-past", "DECL ADJ kword=없 +PRES\n  ADVCL VERB kword=찾 conj=although level=1 +PAST\n",
       "찾았지만 없습니다."},
      {"after-past-keeps-its-own-tense",
       "DECL VERB kword=시작하 +PAST\n  ADVCL VERB kword=설치하 conj=after level=1 +PAST\n", "설치한 후 시작했습니다."},
      {"before", "IMPR VERB kword=저장하\n  ADVCL VERB kword=닫 conj=before level=1\n", "닫기 전에 저장하십시오."},
      {"while", "DECL VERB kword=기다리\n  ADVCL VERB kword=설치하 conj=while level=1\n", "설치하는 동안 기다립니다."},
      {"until", "IMPR VERB kword=기다리\n  ADVCL VERB kword=끝나 conj=until level=1\n", "끝날 때까지 기다리십시오."},
      {"so-that", "IMPR VERB kword=설정하\n  ADVCL VERB kword=열리 conj=so_that level=1\n", "열리도록 설정하십시오."},
      {"unless", "DECL VERB kword=열리\n  ADVCL VERB kword=저장하 conj=unless level=1\n", "저장하지 않으면 열립니다."},
      {"reported-past", "DECL VERB kword=말하 name=say +PAST\n  COMP VERB kword=먹 level=1 +PAST\n",
       "먹었다고 말했습니다."},
      {"reported-present", "DECL VERB kword=말하 name=say +PAST\n  COMP VERB kword=가 level=1\n", "간다고 말했습니다."},
      {"reported-future", "DECL VERB kword=생각하 name=think\n  COMP VERB kword=끝나 level=1 +FUTURE\n",
       "끝날 것이라고 생각합니다."},
      {"reported-negated-adjective", "DECL VERB kword=생각하 name=think\n  COMP ADJ kword=크 level=1 +NEG\n",
       "크지 않다고 생각합니다."},
      {"nominal-known", "DECL VERB kword=알 name=know\n  COMP ADJ kword=있 level=1\n", "있음을 압니다."},
      {"nominal-shown-past", "DECL VERB kword=\"보여 주\" name=show\n  COMP VERB kword=끝나 level=1 +PAST\n",
       "끝났음을 보여 줍니다."},
      {"checked", "IMPR VERB kword=확인하 name=check\n  COMP ADJ kword=있 level=1\n", "있는지 확인하십시오."},
      {"infinitive-under-adjective", "DECL ADJ kword=쉽 name=easy\n  COMP VERB cat=INFCL kword=사용하 level=1\n",
       "사용하기 쉽습니다."},
      {"clause-under-adjective", "DECL ADJ kword=중요하 name=important\n  COMP VERB kword=확인하 level=1\n",
       "확인하는 것이 중요합니다."},
      {"clause-under-verb-past", "DECL VERB kword=잊 name=forget +PAST\n  COMP VERB kword=저장하 level=1 +PAST\n",
       "저장한 것을 잊었습니다."},
      {"object-clause", "DECL VERB kword=좋아하 name=like\n  OBJ VERB kword=읽 level=1\n", "읽는 것을 좋아합니다."},
      {"to-infinitive-wanted", "DECL VERB kword=원하 name=want\n  TOINF VERB kword=설치하 level=1\n",
       "설치하기를 원합니다."},
      {"to-infinitive-begun", "DECL VERB kword=시작하 name=start +PAST\n  TOINF VERB kword=내리 level=1\n",
       "내리기 시작했습니다."},
      {"to-infinitive-of-going", "DECL VERB kword=가 name=go\n  TOINF VERB kword=사 level=1\n", "사러 갑니다."},
      {"to-infinitive-of-purpose", "IMPR VERB kword=닫 name=close\n  TOINF VERB kword=저장하 level=1\n",
       "저장하기 위해 닫으십시오."},
      {"subject-infinitive", "DECL ADJ kword=어렵 name=hard\n  SUBJ VERB cat=INFCL kword=고치 level=1\n",
       "고치기가 어렵습니다."},
  });
}

}  // namespace
}  // namespace vorlam_test
