// Fixture and builders for the tests of single rules: hand-made constituents,
// a test or build called by its name through the dispatch, and every build
// checked to leave the trees it was handed as they were.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/grammar_checks.h"
#include "tests/grammar/grammar_fixture.h"
#include "support/node_support.h"

namespace vorlam_test {

// The word position the next leaf takes. Each test starts it afresh: carried
// over from the tests before, it would wrap past 1000 at a place that depends
// on their order, and a later leaf would then stand before an earlier one.
inline int leaf_position = 0;

class RuleTest : public GrammarFixture {
 protected:
  void SetUp() override {
    GrammarFixture::SetUp();
    leaf_position = 0;
  }
};

// A leaf whose PRED, EPRED and DICT are the word, with the features set and,
// for each role, a child (a word of its own) attached under it.
inline vorlam::ParseNode *leaf(const char *text, std::initializer_list<int> features = {},
                               std::initializer_list<int> roles = {}, int pos = vorlam::sym::NOUN) {
  vorlam::ParseNode *node = word(text, 100 + leaf_position++ % 1000, pos);
  vorlam::copy_field(node->DICT, text);
  for (int f : features) vorlam::set_indic(node, f, true);
  for (int role : roles) vorlam::attach_child(node, role, word("child", 2000 + leaf_position++ % 1000));
  return node;
}

// The code of a rule's test or build by its name.
inline int code_of(const char *name) { return vorlam::rule_code_of_name(1, name); }

// 1 when the named test accepts the tree (and returns it unchanged).
inline bool accepts(const char *test, vorlam::ParseNode *tree) {
  vorlam::RuleArgs args;
  vorlam::init_rule_args(&args);
  args.code = code_of(test);
  args.count = 1;
  args.nodes[0] = tree;
  vorlam::ParseNode *out = vorlam::apply_rule(&args);
  EXPECT_TRUE(out == nullptr || out == tree) << test;
  return out == tree;
}

// The named build over the trees, as the parser hands them over (copies for
// two or more); fails the test when a tree handed over changed.
inline vorlam::ParseNode *build(const char *rule, std::initializer_list<vorlam::ParseNode *> trees) {
  std::vector<vorlam::ParseNode *> list(trees);
  vorlam::ParseNode *result = nullptr;
  EXPECT_EQ(vorlam::check_build_keeps_trees(code_of(rule), list.data(), static_cast<int>(list.size()), &result), 1)
      << rule << " changed a tree it was handed";
  return result;
}

inline bool has(const vorlam::ParseNode *node, int feature) { return vorlam::test_indic(node, feature) != 0; }

// The relation of each child, in order.
inline std::vector<int> child_roles(const vorlam::ParseNode *node) {
  std::vector<int> roles;
  for (const vorlam::AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) roles.push_back(cell->relation);
  return roles;
}

// The PRED text of each child, in order.
inline std::vector<std::string> child_words(const vorlam::ParseNode *node) {
  std::vector<std::string> words;
  for (const vorlam::AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    words.push_back(vorlam::pred_text(cell->child));
  return words;
}

// The likeness factor coordination_preference gives two conjuncts as a
// coordination compares them (attached, and with their function word and
// complementizer moved to the coordination when `function_word_moved`), read
// off a fresh node, so that coordination SCOREs can be checked exactly.
inline double likeness_factor(const vorlam::ParseNode *a, const vorlam::ParseNode *b, bool function_word_moved = false) {
  vorlam::ParseNode *x = vorlam::copy_parse_tree(a);
  vorlam::ParseNode *y = vorlam::copy_parse_tree(b);
  for (vorlam::ParseNode *conjunct : {x, y}) {
    conjunct->FUNC = vorlam::sym::CMODS;  // attached before they are compared
    if (function_word_moved) {
      vorlam::set_fword_and_efword(conjunct, vorlam::new_fword_cell(""));
      vorlam::set_complz(conjunct, "");
    }
  }
  vorlam::ParseNode *probe = vorlam::new_parse_node();
  vorlam::coordination_preference(probe, x, y);
  return probe->SCORE;
}

// Every written build of rule file `file`, handed constituents that carry
// children, lists, texts and the features builds change, leaves those trees
// as they were and gives a tree.
inline void expect_builds_keep_trees(int file) {
  int count = 0;
  const vorlam::RuleRow *rows = vorlam::grammar_rows(file, &count);
  for (int r = 0; r < count; ++r) {
    if (rows[r].build == nullptr) continue;
    SCOPED_TRACE(rows[r].name);
    int n = 0;
    while (n < vorlam::kMaxDaughters && rows[r].c[n].category != 0) ++n;
    vorlam::ParseNode *trees[vorlam::kMaxDaughters] = {};
    for (int k = 0; k < n; ++k) {
      using namespace vorlam::sym;
      trees[k] = leaf("word", {COORDED, POSSESIVE, OBJP, RESTRIC, QUESFLAG}, {CMODS, CMODS});
      vorlam::set_fword_and_efword(trees[k], vorlam::new_fword_cell("for"));
      vorlam::set_complz(trees[k], "x");
      trees[k]->FUNC = IDWHCL;
      trees[k]->SCORE = 0.5;
    }
    vorlam::ParseNode *result = nullptr;
    EXPECT_EQ(vorlam::check_build_keeps_trees(vorlam::grammar_build_code(file, r), trees, n, &result), 1);
    EXPECT_NE(result, nullptr);
  }
}

inline vorlam::ParseNode *scored(vorlam::ParseNode *node, double score) {
  node->SCORE = score;
  return node;
}

// A coordination already made: CONJ with COORDED and its conjuncts under CMODS.
inline vorlam::ParseNode *coordination(const char *joiner, std::initializer_list<const char *> conjuncts,
                                       std::initializer_list<int> features = {}) {
  vorlam::ParseNode *node = leaf(joiner, features, {}, vorlam::sym::CONJ);
  vorlam::set_indic(node, vorlam::sym::COORDED, true);
  for (const char *w : conjuncts) vorlam::attach_child(node, vorlam::sym::CMODS, leaf(w));
  return node;
}

// One row of a test's table: the tree it is handed and whether it takes it.
struct TestCase {
  const char *id;
  const char *test;
  std::function<vorlam::ParseNode *()> tree;
  bool accepted;
};

inline void run(const std::vector<TestCase> &cases) {
  for (const TestCase &c : cases) {
    SCOPED_TRACE(std::string(c.test) + ": " + c.id);
    EXPECT_EQ(accepts(c.test, c.tree()), c.accepted);
  }
}

// ---- the verb phrase's adverbs and objects (vp111-vp186) ----

// The node with a new FWORD cell holding the text.
inline vorlam::ParseNode *with_fword(vorlam::ParseNode *node, const char *text) {
  vorlam::set_fword_and_efword(node, vorlam::new_fword_cell(text));
  return node;
}

// The node with the relation FUNC.
inline vorlam::ParseNode *with_func(vorlam::ParseNode *node, int func) {
  node->FUNC = func;
  return node;
}

// ---- for the complement and adjunct rules of rule file 7 (vp187-vp239) ----

// A word as `leaf` makes it, but words and their children take ascending
// positions in the order they are made, so a complement made after its
// verb's object comes after it among the verb's children.
inline vorlam::ParseNode *ordered_leaf(const char *text, std::initializer_list<int> features = {},
                                       std::initializer_list<int> roles = {}, int pos = vorlam::sym::NOUN) {
  static int position = 0;
  vorlam::ParseNode *node = word(text, ++position, pos);
  vorlam::copy_field(node->DICT, text);
  for (int f : features) vorlam::set_indic(node, f, true);
  for (int role : roles) vorlam::attach_child(node, role, word("child", ++position));
  return node;
}

// `build` over a list made at run time.
inline vorlam::ParseNode *build_list(const char *rule, const std::vector<vorlam::ParseNode *> &trees) {
  vorlam::ParseNode *result = nullptr;
  EXPECT_EQ(vorlam::check_build_keeps_trees(code_of(rule), trees.data(), static_cast<int>(trees.size()), &result), 1)
      << rule << " changed a tree it was handed";
  return result;
}

// One row of a build's table: the constituents, and what the new tree has.
struct Built {
  const char *id;
  const char *rule;
  std::function<std::vector<vorlam::ParseNode *>()> trees;
  std::vector<int> roles;  // the new tree's children, in order
  std::vector<int> set;    // features set on the new tree
  std::vector<int> clear;  // features clear on it
  double score;
};

inline void run_builds(const std::vector<Built> &cases) {
  for (const Built &b : cases) {
    SCOPED_TRACE(std::string(b.rule) + ": " + b.id);
    vorlam::ParseNode *r = build_list(b.rule, b.trees());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(child_roles(r), b.roles);
    for (int f : b.set) EXPECT_TRUE(has(r, f)) << f;
    for (int f : b.clear) EXPECT_FALSE(has(r, f)) << f;
    EXPECT_DOUBLE_EQ(r->SCORE, b.score);
  }
}

// ---- for the name-table checks of the verb-phrase rules (vp240-vp282) and the other rule files ----

// The rules (names without a hyphen) and tests of the codes first..last; a
// code without a name counts in `unnamed`.
struct NameCount {
  int rules = 0, tests = 0, unnamed = 0;
};
inline NameCount count_names(int first, int last) {
  NameCount n;
  for (int code = first; code <= last; ++code) {
    const char *name = vorlam::rule_name_of_code(code);
    if (name == nullptr) ++n.unnamed;
    else if (std::strchr(name, '-') != nullptr) ++n.tests;
    else ++n.rules;
  }
  return n;
}

}  // namespace vorlam_test
