// Every verb-group key that a predicate without a modal pattern can get has
// its entry in the shipped "kgen.cxv", and the quantifier keys theirs in
// "kgen.cxn".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/core.h"
#include "engine/generation/modal.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/tree_text.h"
#include "generation_rules/rule_support.h"

namespace {

class ExpressionKeysTest : public vorlam_test::RuleTest {
 protected:
  void SetUp() override {
    RuleTest::SetUp();
    vorlam::memory_size = 8 << 20;
    vorlam::init_sent_pool();
    vorlam::read_kgen_templates("kg-prmtv.bnf", vorlam_test::read_source("data/kgen/load/kg-prmtv.bnf"));
  }
  // A shipped dictionary, read as the loader reads it.
  vorlam::ExpEntry **dictionary(const char *name) {
    vorlam::ExpEntry **dic = nullptr;
    vorlam::StartupFailure failure = vorlam_test::failure_of([&] {
      dic = vorlam::read_exp_dic_text(name, vorlam_test::N(vorlam_test::read_source(std::string("data/kgen/load/") + name)));
    });
    EXPECT_EQ(failure.message, "");
    return dic;
  }
  void TearDown() override {
    vorlam::exp_rule_runner = nullptr;
    vorlam::exp_dic_vp = vorlam::exp_dic_np = nullptr;
    vorlam::release_sent_pool();
    RuleTest::TearDown();
  }
};

void set_plus(vorlam::treenode *n, int code, bool on) {
  if (on) vorlam::set_feature_bit(n->plus, code - vorlam::kIndicFirst, true);
}

TEST_F(ExpressionKeysTest, EveryVerbGroupKeyHasItsEntry) {
  using namespace vorlam;
  ExpEntry **cxv = dictionary("kgen.cxv");
  ASSERT_NE(cxv, nullptr);
  std::vector<std::string> auxes = {"", "be", "seem"};
  for (int i = 0; auxverb_table[i].form[0] != '\0'; ++i) auxes.push_back(auxverb_table[i].form);
  std::set<std::string> keys;
  for (const std::string &aux : auxes)
    for (int bits = 0; bits < 64; ++bits) {
      treenode *n = new_treenode();
      copy_field(n->name, "go");
      copy_field(n->auxverb, aux.c_str());
      n->POS = (bits & 32) ? sym::ADJ : sym::VERB;  // an adjective takes the copula's head forms
      set_plus(n, sym::HAVEAUX, !aux.empty());
      set_plus(n, sym::FUTURE, bits & 1);
      set_plus(n, sym::PAST, bits & 2);
      set_plus(n, sym::NEG, bits & 4);
      set_plus(n, sym::PERFECT, bits & 8);
      set_plus(n, sym::PROGRESS, bits & 16);
      char aux_key[kAuxKeySize], key[kVpKeySize];
      make_aux_key(n, aux_key);
      if (find_aux_pattern(aux_key) >= 0) continue;  // a modal meaning covers it
      make_vp_key(key, n);
      keys.insert(key);
      EXPECT_NE(find_exp_rule(cxv, key), nullptr) << "'" << key << "' (auxiliary '" << aux << "', bits " << bits << ")";
    }
  // The shapes the table must hold at least.
  for (const char *k : {"do", "did", "didn't do", "be doing", "have not done", "will do", "used to do", "had better do",
                        "ought not to do", "was not", "will can do"})
    EXPECT_EQ(keys.count(k), 1u) << k;
}

TEST_F(ExpressionKeysTest, QuantifierKeysHaveTheirEntries) {
  using namespace vorlam;
  ExpEntry **cxn = dictionary("kgen.cxn");
  ASSERT_NE(cxn, nullptr);
  for (const char *word : {"something", "all", "anyone", "everybody", "nobody", "book"}) {
    SCOPED_TRACE(word);
    treenode *n = new_treenode();
    n->POS = sym::NOUN;
    copy_field(n->name, word);
    char key[kVpKeySize];
    make_np_exp(key, n);
    EXPECT_NE(find_exp_rule(cxn, key), nullptr) << key;
  }
}

// The entries run on the node: the Korean of the tense, aspect and negation
// follows the verb, and a negative quantifier takes 도.
TEST_F(ExpressionKeysTest, EntriesGiveTheKoreanOfTheVerbGroup) {
  using namespace vorlam;
  exp_dic_vp = dictionary("kgen.cxv");
  exp_dic_np = dictionary("kgen.cxn");
  exp_rule_runner = run_exp_rule;
  struct Case {
    const char *id, *tree, *morphs;
  };
  const Case cases[] = {
      {"did", "DECL VERB kword=가 name=go +PAST\n", "었/PF"},
      {"didnt-do", "DECL VERB kword=가 name=go +PAST +NEG\n", "지/FE  /BLANK 않/VERB 었/PF"},
      {"be-doing", "DECL VERB kword=가 name=go +PROGRESS\n", "고/FE  /BLANK 있/ADJ"},
      {"will-do", "DECL VERB kword=가 name=go +FUTURE\n", "을/FE  /BLANK 것/NOUN 이/POST"},
      {"used-to", "DECL VERB kword=가 name=go auxverb=\"used to\" +HAVEAUX\n", "곤/FE  /BLANK 하/VERB 었/PF"},
      {"plain", "DECL VERB kword=가 name=go\n", ""},
      // Outside a main clause, in an instruction and for the honoured
      // reader the ending groups give tense and negation in their context
      // (읽은 책, 닫지 마십시오, 가셨습니다): the entry adds nothing.
      {"relative-past", "RELCL VERB kword=가 name=go +PAST\n", ""},
      {"adverbial-past", "ADVCL VERB kword=가 name=go +PAST\n", ""},
      {"negated-instruction", "IMPR VERB kword=가 name=go +NEG\n", ""},
      {"reader-past", "DECL VERB kword=가 name=go +PAST\n  SUBJ PRON name=you +SECOND\n", ""},
      {"honoured-past", "DECL VERB kword=가 name=go +PAST +HONOR\n", ""},
      // A modal meaning covers the verb group: no entry runs.
      {"modal", "DECL VERB kword=가 name=go auxverb=must +HAVEAUX\n  SUBJ PRON name=I +FIRST\n", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int line = 0;
    std::string error;
    treenode *n = read_tree_text(c.tree, line, error);
    ASSERT_NE(n, nullptr) << error;
    lookup_vp_exp(n);
    std::string got;
    for (const MorphRec *m = morphs(n); m != nullptr; m = m->next)
      got += (got.empty() ? "" : " ") + vorlam_test::U(m->form) + "/" + symbol_name(m->kind);
    EXPECT_EQ(got, c.morphs);
  }
  int line = 0;
  std::string error;
  treenode *root = read_tree_text("DECL VERB kword=오 name=come\n  SUBJ PRON kword=아무 fword=가 name=nobody\n", line, error);
  ASSERT_NE(root, nullptr) << error;
  apply_np_quant_rule(root->child);
  EXPECT_EQ(vorlam_test::U(fword(root->child)), "도");
  EXPECT_EQ(tree_feature(root->child, sym::NEG), 1);
}

}  // namespace
