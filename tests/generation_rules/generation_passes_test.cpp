// The generation passes on small fixture rule groups: which group reaches
// which node, and the changes made in code (copulas, the negative copula,
// the marker particles).
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/generation.h"
#include "engine/generation_rules/generation_driver.h"
#include "generation_rules/rule_support.h"

namespace vorlam_test {
namespace {

using namespace vorlam;

// Every group that ran "nothing".
std::vector<std::string> applied;

void record(RuleResult *, KgenArgSlot *) {
  applied.push_back(symbol_name(kgen_vars[0].group));
}

const char kFixtureRules[] =
    "KR_Postposition: IF node * relation SUBJ THEN set-particle \"이\" * ;\n"
    "  IF node * relation OBJ THEN set-particle \"을\" * .\n"
    "KR_AuxPost: ALWAYS nothing .\n"
    "KR_FinalEnding: ALWAYS set-particle \"습니다\" * .\n"
    "KR_Modality: ALWAYS nothing .\n"
    "KR_NegationMarker: ALWAYS nothing .\n"
    "KR_HonorPrefinal: ALWAYS nothing .\n"
    "KR_PuncMark: ALWAYS nothing .\n";

class PassTest : public RuleTest {
 protected:
  void SetUp() override {
    RuleTest::SetUp();
    memory_size = 8 << 20;
    init_sent_pool();
    gen_trace_on = 0;
    sentence_list = nullptr;
    real_templates();
    rules(kFixtureRules);
    kgen_primitives[4] = record;
    applied.clear();
  }
  void TearDown() override {
    for (KgenVar &v : kgen_vars) v = KgenVar{};
    sentence_list = nullptr;
    release_sent_pool();
    RuleTest::TearDown();
  }
  treenode *tree(const std::string &text) {
    int line = 0;
    std::string error;
    treenode *root = read_tree_text(text, line, error);
    EXPECT_NE(root, nullptr) << "line " << line << ": " << error;
    // Levels as the preparation gives them: the root 0, each child one more.
    set_levels(root, 0);
    return root;
  }
  static void set_levels(treenode *node, int level) {
    for (treenode *n = node; n != nullptr; n = n->next) {
      n->level = level;
      set_levels(n->child, level + 1);
    }
  }
  static std::string fw(treenode *node) { return U(fword(node)); }
  static treenode *child(treenode *node, int relation) { return find_child_relation(node, relation); }
};

TEST_F(PassTest, Pass1GivesParticlesAndEndingsOnlyWhereNoneIs) {
  treenode *root = tree(
      "DECL VERB kword=먹 name=eat\n"
      "  SUBJ NOUN kword=철수 name=Chulsoo\n"
      "  OBJ NOUN kword=밥 fword=만 name=rice\n"
      "  ADJUNCT NOUN kword=어제 name=yesterday\n");
  generate_pass1(root);
  EXPECT_EQ(fw(root), "습니다");
  EXPECT_EQ(fw(child(root, sym::SUBJ)), "이");
  EXPECT_EQ(fw(child(root, sym::OBJ)), "만");       // a function word of its own is kept
  EXPECT_EQ(fw(child(root, sym::ADJUNCT)), "_");    // no rule gave one: "_", which the word list skips
  // The auxiliary particles follow the postpositions, for the noun phrases without a function word.
  EXPECT_EQ(applied, (std::vector<std::string>{"KR_AuxPost", "KR_AuxPost"}));
}

TEST_F(PassTest, MergeCopulaMakesThePredicate) {
  treenode *root = tree(
      "DECL NOUN kword=학생 copula=이다 name=student\n"
      "DECL NOUN kword=학생 copula=이 name=student\n"
      "DECL NOUN kword=가나다라마바사아자차카타파하가 copula=이다 name=long\n");
  merge_copula(root);
  EXPECT_EQ(U(kword(root)), "학생이");
  EXPECT_EQ(pos(root), sym::ADJ);
  EXPECT_EQ(cat(root), sym::VP);
  EXPECT_EQ(copula(root)[0], '\0');
  // A copula without the citation ending stays the copula of a noun.
  merge_copula(root->next);
  EXPECT_EQ(U(kword(root->next)), "학생");
  EXPECT_EQ(U(copula(root->next)), "이");
  EXPECT_EQ(pos(root->next), sym::NOUN);
  // A merged word longer than the field leaves the node as it was.
  treenode *longer = root->next->next;
  const std::string before = kword(longer);
  merge_copula(longer);
  EXPECT_EQ(kword(longer), before);
  EXPECT_EQ(U(copula(longer)), "이다");
  EXPECT_EQ(pos(longer), sym::NOUN);
}

TEST_F(PassTest, ModalityRulesSkipModalMorphemesAndTakeThePrefinal) {
  treenode *root = tree(
      "DECL VERB kword=가 name=modal morph=었/PF\n"
      "DECL VERB kword=가 pref=시 name=honoured\n"
      "DECL VERB kword=가 name=plain\n");
  modality_rules(root);
  EXPECT_TRUE(applied.empty());
  modality_rules(root->next);
  EXPECT_EQ(applied, (std::vector<std::string>{"KR_Modality", "KR_NegationMarker"}));
  ASSERT_NE(morphs(root->next), nullptr);
  EXPECT_EQ(U(morphs(root->next)->form), "시");
  EXPECT_EQ(morphs(root->next)->kind, sym::PF);
  EXPECT_EQ(root->next->pref[0], '\0');  // written once, as the morpheme
  applied.clear();
  modality_rules(root->next->next);
  EXPECT_EQ(applied, (std::vector<std::string>{"KR_Modality", "KR_NegationMarker", "KR_HonorPrefinal"}));
}

TEST_F(PassTest, NegatedBeWithABareComplementBecomesTheNegativeVerb) {
  treenode *root = tree(
      "DECL VERB kword=_ copula=이 name=be +NEG\n"
      "  SUBJ PRON kword=그것 fword=은 name=it\n"
      "  COMP NOUN kword=책 fword=_ name=book\n"
      "DECL VERB kword=_ copula=이 name=be +NEG\n"
      "  COMP NOUN kword=책 fword=이 name=book\n");
  collapse_negative_copula(root);
  EXPECT_EQ(U(kword(root)), "아니");
  EXPECT_EQ(pos(root), sym::VERB);
  EXPECT_EQ(copula(root)[0], '\0');
  EXPECT_EQ(tree_feature(root, sym::NEG), 2);
  EXPECT_EQ(fw(child(root, sym::COMP)), "이");
  // A complement with a particle of its own: the copula stays.
  collapse_negative_copula(root->next);
  EXPECT_EQ(kword(root->next), std::string("_"));
  EXPECT_EQ(tree_feature(root->next, sym::NEG), 1);
}

TEST_F(PassTest, MarkerFeaturesAreLiftedFromASingleChild) {
  treenode *root = tree(
      "DECL VERB kword=알 name=know -M_ALSO\n"
      "  COMP VERB kword=가 name=go +M_ONLY +M_ALSO +M_TOPIC\n");
  lift_marker_features(root);
  treenode *c = first_child(root);
  EXPECT_EQ(tree_feature(root, sym::M_ONLY), 1);
  EXPECT_EQ(tree_feature(root, sym::M_TOPIC), 1);
  EXPECT_EQ(tree_feature(root, sym::M_ALSO), 2);  // set on the node: kept
  EXPECT_EQ(tree_feature(root, sym::M_ANY), 0);   // unset on both: the node takes "unset", the child '-'
  EXPECT_EQ(tree_feature(c, sym::M_ANY), 2);
  EXPECT_EQ(tree_feature(c, sym::M_ONLY), 2);
  EXPECT_EQ(tree_feature(c, sym::M_TOPIC), 2);
  EXPECT_EQ(tree_feature(c, sym::M_ALSO), 1);
}

TEST_F(PassTest, MainClauseSubjectBecomesTopic) {
  struct Case {
    const char *id, *tree, *subject;
  };
  const Case cases[] = {
      {"main-clause", "DECL VERB kword=가 name=go\n  SUBJ NOUN kword=철수 fword=이 name=Chulsoo\n", "은"},
      {"wh-subject", "QUES VERB kword=오 name=come\n  SUBJ PRON kword=누구 fword=이 name=who +WH\n", "이"},
      {"adjunct-clause", "ADJUNCT VERB kword=가 name=go\n  SUBJ NOUN kword=철수 fword=이 name=Chulsoo\n", "이"},
      {"subordinate-clause", "DECL VERB kword=가 cat=SUBCL name=go\n  SUBJ NOUN kword=철수 fword=이 name=C\n", "이"},
      {"reported-adjective", "COMP ADJ kword=쉽 fword=는다고 name=easy\n  SUBJ NOUN kword=일 fword=이 name=work\n", "이"},
      {"but-clause", "DECL VERB kword=가 fword=지만 name=go\n  SUBJ NOUN kword=철수 fword=이 name=C\n", "이"},
      {"object-particle", "DECL VERB kword=가 name=go\n  SUBJ NOUN kword=철수 fword=을 name=Chulsoo\n", "을"},
      {"new-subject", "DECL VERB kword=오 name=come\n  SUBJ NOUN kword=편지 fword=이 name=letter +INDEF\n", "이"},
      {"kind-under-be", "DECL VERB kword=이 name=be\n  SUBJ NOUN kword=고양이 fword=이 name=cat +INDEF\n", "은"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    mark_particles(root);
    EXPECT_EQ(fw(child(root, sym::SUBJ)), c.subject);
  }
  // The subject of an adverbial clause stands two levels down: it stays.
  treenode *root = tree(
      "DECL VERB kword=자 name=sleep\n"
      "  ADVCL ADJ kword=피곤하 fword=어서 name=tired\n"
      "    SUBJ PRON kword=그 fword=이 name=he\n");
  mark_particles(root);
  EXPECT_EQ(fw(first_child(first_child(root))), "이");
}

TEST_F(PassTest, SubjectOfWhatAConditionBringsAboutKeepsTheSubjectParticle) {
  // Each tree: the sentence node, a clause of condition or moment (or of
  // another kind) and the main clause; `subject` is the particle of the main
  // clause's subject.
  struct Case {
    const char *id, *tree, *subject;
  };
  const std::string cond = "- CS kword=_\n  ADVCL VERB kword=누르 fword=으면 name=press eword=if\n";
  const std::string main_opens = "  DECL VERB kword=열리 name=open\n    SUBJ NOUN kword=창 fword=이 name=window\n";
  const std::string once = "- CS kword=_\n  ADVCL VERB kword=닫 fword=으면 name=close eword=once\n";
  const std::string because = "- CS kword=_\n  ADVCL VERB kword=누르 fword=\"기 때문에\" name=press eword=because\n";
  const std::string even_after =
      "- CS kword=_\n  ADVCL VERB kword=닫 fword=\"은 후\" name=close eword=after\n"
      "    MODS ADV kword=심지어 name=even\n";
  const std::string cases_text[][3] = {
      {"happening", cond + main_opens, "이"},
      {"happening-once", once + main_opens, "이"},
      {"passive", cond + "  DECL VERB kword=삭제되 name=delete\n    SUBJ NOUN kword=파일 fword=이 name=file\n", "이"},
      {"be-participle", cond + "  DECL ADJ kword=정렬되 name=be\n    SUBJ NOUN kword=목록 fword=이 name=list\n", "이"},
      {"cause", because + main_opens, "은"},
      {"even-after", even_after + main_opens, "은"},
      {"state", cond + "  DECL ADJ kword=\"비어 있\" name=be\n    SUBJ NOUN kword=목록 fword=이 name=list\n", "은"},
      {"state-verb", cond + "  DECL VERB kword=\"열려 있\" name=stay\n    SUBJ NOUN kword=창 fword=이 name=window\n",
       "은"},
      {"deed-on-object",
       cond + "  DECL VERB kword=계산하 name=compute\n    SUBJ NOUN kword=프로그램 fword=이 name=program\n"
              "    OBJ NOUN kword=합계 fword=을 name=sum\n",
       "은"},
      {"be-noun",
       cond + "  DECL VERB kword=_ copula=이다 name=be\n    SUBJ NOUN kword=값 fword=이 name=value\n"
              "    COMP NOUN kword=영 name=zero\n",
       "은"},
      // A predicate with a subject of its own tells of a part of the
      // clause's subject: 이미지는 크기가 조정됩니다, not 이미지가 크기가.
      {"subject-inside-the-predicate",
       cond + "  DECL VERB kword=\"크기가 조정되\" name=resize\n    SUBJ NOUN kword=이미지 fword=이 name=image\n", "은"},
      {"pronoun", cond + "  DECL VERB kword=삭제되 name=delete\n    SUBJ PRON kword=그것 fword=이 name=it\n", "은"},
      {"no-condition", "DECL VERB kword=열리 name=open\n  SUBJ NOUN kword=창 fword=이 name=window\n", "은"},
      // English may give the condition last ("The window opens when ..."):
      // Korean sets it before the subject all the same.
      {"condition-said-last",
       "DECL VERB kword=열리 name=open\n  ADVCL VERB kword=누르 fword=으면 name=press eword=when\n"
       "  SUBJ NOUN kword=창 fword=이 name=window\n",
       "이"},
      {"subject-before-condition",
       "DECL VERB kword=열리 name=open\n  SUBJ NOUN kword=창 fword=이 name=window\n"
       "  ADVCL VERB kword=누르 fword=으면 name=press eword=when\n",
       "은"},
  };
  // Under the sentence node each part counts its levels afresh, as the
  // preparation gives them: the clauses 0, their subjects 1.
  const auto sentence = [this](const std::string &text) {
    treenode *root = tree(text);
    if (child(root, sym::ADVCL) != nullptr && child(root, sym::DECL) != nullptr) set_levels(first_child(root), 0);
    return root;
  };
  for (const auto &c : cases_text) {
    SCOPED_TRACE(c[0]);
    treenode *root = sentence(c[1]);
    mark_particles(root);
    treenode *clause = child(root, sym::DECL) != nullptr ? child(root, sym::DECL) : root;
    EXPECT_EQ(fw(child(clause, sym::SUBJ)), c[2]);
  }
  // Clauses joined by "and" under the condition both tell what it brings
  // about; set against each other by "but" they stay topics.
  for (const char *ending : {"고", "지만"}) {
    SCOPED_TRACE(ending);
    treenode *root = sentence(cond + "  DECL VERB kword=_ name=and\n    CMODS VERB kword=저장되 fword=" + ending +
                          " name=save\n      SUBJ NOUN kword=설정 fword=이 name=setting\n"
                          "    CMODS VERB kword=닫히 fword=_ name=close\n      SUBJ NOUN kword=창 fword=이 name=window\n");
    set_levels(first_child(child(root, sym::DECL)), 0);  // each joined clause counts afresh too
    mark_particles(root);
    const std::string expect = std::string(ending) == "고" ? "이" : "은";
    for (treenode *c = first_child(child(root, sym::DECL)); c != nullptr; c = c->next)
      EXPECT_EQ(fw(child(c, sym::SUBJ)), expect);
  }
}

TEST_F(PassTest, FrontedAdjunctAndMarkerForms) {
  struct Case {
    const char *id, *tree, *expect;  // expect: the function word of the root's first child
  };
  const Case cases[] = {
      {"fronted-place", "DECL VERB kword=놀 position=3 name=play\n  ADJUNCT NOUN kword=집 fword=에서 position=0 name=home\n",
       "에서는"},
      {"place-after-verb", "DECL VERB kword=놀 position=1 name=play\n  ADJUNCT NOUN kword=집 fword=에서 position=3 name=h\n",
       "에서"},
      {"topic-object", "DECL VERB kword=읽 name=read\n  OBJ NOUN kword=책 fword=을 name=book +M_TOPIC\n", "은"},
      {"only-subject", "DECL VERB kword=오 name=come\n  SUBJ NOUN kword=학생 fword=이 name=student +M_ONLY\n", "만"},
      {"only-from", "DECL VERB kword=시작하 name=start\n  ADJUNCT NOUN kword=월요일 fword=부터 name=Monday +M_ONLY\n",
       "부터만"},
      {"only-means-after-vowel",
       "DECL VERB kword=이동하 name=move\n  ADJUNCT NOUN kword=가로 fword=로 name=horizontally +M_ONLY\n", "로만"},
      {"only-unknown-particle", "DECL VERB kword=가 name=go\n  ADJUNCT NOUN kword=학교 fword=에 name=school +M_ONLY\n",
       "에"},
      {"any-statement", "DECL VERB kword=읽 name=read +NEG\n  OBJ NOUN kword=책 fword=을 name=book +AJPNEG\n", "도"},
      {"any-question", "QUES VERB kword=있 name=have\n  OBJ NOUN kword=질문 fword=을 name=question +AJPNEG\n",
       "이라도"},
      {"any-adjunct", "DECL VERB kword=받 name=get\n  ADJUNCT NOUN kword=누구 fword=에게서 name=anyone +AJPNEG\n",
       "에게서도"},
      {"any-from-stays", "DECL VERB kword=시작하 name=s\n  ADJUNCT NOUN kword=월요일 fword=부터 name=M +AJPNEG\n", "부터"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    mark_particles(root);
    EXPECT_EQ(fw(first_child(root)), c.expect);
  }
  // An object of "any" without a main verb over it keeps its particle.
  treenode *alone = tree("DECL NOUN kword=책 fword=을 name=book +AJPNEG\n");
  mark_any(alone);
  EXPECT_EQ(fw(alone), "을");
}

}  // namespace
}  // namespace vorlam_test
