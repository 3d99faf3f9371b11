// Every verb-group key that a predicate without a modal pattern can get has
// its entry in the shipped "kgen.cxv", and the quantifier keys theirs in
// "kgen.cxn".
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/core.h"
#include "engine/generation/modal.h"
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

}  // namespace
