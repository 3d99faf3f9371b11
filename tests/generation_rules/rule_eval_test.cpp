/*
 * Checks how the rule evaluator walks a condition tree, picks one chain of actions and binds
 * variables to nodes. The fixture reads a small template set and puts logging functions in the
 * first eight primitive slots. A test then loads a group from text, applies it and compares the
 * logs with the expected order of calls. The logs and the set of true conditions are globals,
 * because a primitive gets just a result and a frame; SetUp empties them before each test.
 */
#include <set>

#include "generation_rules/rule_support.h"

namespace vorlam_test {
namespace {

using vorlam::KgenArgSlot;
using vorlam::RuleResult;
using vorlam::sym::KR_Aspect;

// Counting primitives: they write what they were called with into a log.
std::vector<std::string> calls;
// The names for which cond answers 1; a name not in the set makes it answer 0.
std::set<std::string> true_conditions;
// Nodes in the order the primitives ran, nulls included, so one list shows both order and binding.
std::vector<vorlam::treenode *> nodes_seen;
std::vector<std::size_t> lengths_seen;

void cond(RuleResult *r, KgenArgSlot *f) {
  calls.push_back(std::string("cond ") + f[0].text);
  r->truth = true_conditions.count(f[0].text) ? 1 : 0;
}
// Leaves the truth value alone, so a negated act inverts whatever the call before it left.
void act(RuleResult *, KgenArgSlot *f) { calls.push_back(std::string("act ") + f[0].text); }
void zero(RuleResult *r, KgenArgSlot *f) {
  calls.push_back(std::string("zero ") + f[0].text);
  r->truth = 0;
}
// The assertion returns from this function alone; the test goes on and then fails on a list that
// is too short.
void probe(RuleResult *, KgenArgSlot *f) {
  ASSERT_NE(f[0].var, nullptr);
  nodes_seen.push_back(f[0].var->node);
}
// Fills the result text to its last byte, so that a copy into a smaller slot has to cut it. It
// records the node that "*" has during the call, not the node of its own argument.
void long_text(RuleResult *r, KgenArgSlot *) {
  nodes_seen.push_back(vorlam::kgen_vars[0].node);
  std::memset(r->text, 'x', sizeof r->text - 1);
  r->text[sizeof r->text - 1] = 0;
}
// Measures slot 0. For take-twice that slot holds the variable and the nested text goes to slot 1,
// so the length logged there is 0.
void take(RuleResult *, KgenArgSlot *f) {
  lengths_seen.push_back(std::strlen(f[0].text));
  nodes_seen.push_back(vorlam::kgen_vars[0].node);
}

class RuleEvalTest : public RuleTest {
 protected:
  void SetUp() override {
    RuleTest::SetUp();
    // A template's position is the index of its primitive, so these lines and the array below must
    // keep the same order: take-twice is number 6 and runs take, long-of is number 7 and runs
    // long_text.
    vorlam::read_kgen_templates("test.bnf",
                                "cond <string> |\nact <string> |\nzero <string> |\nprobe <var> |\nlong |\n"
                                "take <str-expr> |\ntake-twice <var> <str-expr> |\nlong-of <var> |");
    vorlam::KgenPrimitive mine[] = {cond, act, zero, probe, long_text, take, take, long_text};
    for (int i = 0; i < 8; ++i) vorlam::kgen_primitives[i] = mine[i];
    calls.clear();
    true_conditions.clear();
    nodes_seen.clear();
    lengths_seen.clear();
  }
  // The calls that one application of KR_Aspect makes.
  std::vector<std::string> run(const std::string &group_text, std::set<std::string> truths) {
    rules("KR_Aspect: " + group_text);
    true_conditions = std::move(truths);
    calls.clear();
    vorlam::apply_rule_set(KR_Aspect, nullptr);
    return calls;
  }
};

using Calls = std::vector<std::string>;

// In the second case A holds and B fails, so the walk falls back to the actions stored at A. "cond
// A" is logged once because both paths share that tree node. Actions at the root run when no path
// holds, and a chain runs to its end even after a truth of 0.
TEST_F(RuleEvalTest, ChoosesTheActionsOfTheFirstPathThatHolds) {
  struct Case {
    const char *id, *group;
    std::set<std::string> truths;
    Calls expect;
  };
  const Case cases[] = {
      {"always-only", "ALWAYS act \"X\" .", {}, {"act X"}},
      {"A-then-B-falls-back-to-A", "IF cond \"A\", cond \"B\" THEN act \"X\"; IF cond \"A\" THEN act \"Y\" .", {"A"},
       {"cond A", "cond B", "act Y"}},
      {"C-never-evaluated-when-A-holds", "IF cond \"A\" THEN act \"X\"; IF cond \"C\" THEN act \"Z\" .", {"A", "C"},
       {"cond A", "act X"}},
      {"A-fails-C-tried", "IF cond \"A\" THEN act \"X\"; IF cond \"C\" THEN act \"Z\" .", {"C"},
       {"cond A", "cond C", "act Z"}},
      {"no-path-root-actions", "IF cond \"A\" THEN act \"X\"; ALWAYS act \"R\" .", {}, {"cond A", "act R"}},
      {"negated-condition", "IF not cond \"A\" THEN act \"X\" .", {}, {"cond A", "act X"}},
      {"chain-runs-on-after-0", "ALWAYS act \"1\", zero \"2\", act \"3\" .", {}, {"act 1", "zero 2", "act 3"}},
      {"shared-when-once", "WHEN cond \"W\" DO IF cond \"A\" THEN act \"X\"; IF cond \"B\" THEN act \"Y\" .",
       {"W", "B"}, {"cond W", "cond A", "cond B", "act Y"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(run(c.group, c.truths), c.expect);
  }
}

TEST_F(RuleEvalTest, EmptyGroupAndNonGroupCodesChooseNothing) {
  rules("KR_Modality: ALWAYS act \"X\" .");
  // 7 is a value no primitive here sets, so finding it afterwards shows that choosing nothing
  // leaves the result untouched.
  vorlam::rule_result.truth = 7;
  EXPECT_EQ(vorlam::apply_rule_set(KR_Aspect, nullptr), nullptr);
  for (int code : {0, 99, 128, 129, 305, -1}) EXPECT_EQ(vorlam::apply_rule_set(code, nullptr), nullptr) << code;
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(vorlam::rule_result.truth, 7);
  EXPECT_EQ(vorlam::run_rule_list(nullptr, nullptr), nullptr);
}

// zero sets 0, act keeps it and the first "not" turns it into 1; a second negated act turns it
// back into 0.
TEST_F(RuleEvalTest, NegatedActionInvertsTheTruthBeforeIt) {
  rules("KR_Aspect: ALWAYS zero \"0\", not act \"n\" .");
  RuleResult *r = vorlam::apply_rule_set(KR_Aspect, nullptr);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->truth, 1);
  rules("KR_Aspect: ALWAYS zero \"0\", not act \"n\", not act \"m\" .");
  EXPECT_EQ(vorlam::apply_rule_set(KR_Aspect, nullptr)->truth, 0);
}

TEST_F(RuleEvalTest, NullCallIsTrue) {
  // Starts from 0 so that the 1 cannot be a leftover.
  vorlam::rule_result.truth = 0;
  EXPECT_EQ(vorlam::eval_primitive(nullptr, nullptr)->truth, 1);
}

TEST_F(RuleEvalTest, VariablesBindTheNodeAndItsParent) {
  vorlam::treenode root_node = {}, child_node = {};
  vorlam::treenode *root = &root_node, *child = &child_node;
  child->parent = root;
  rules("KR_Aspect: ALWAYS probe *, probe ^, probe $ .");
  vorlam::apply_rule_set(KR_Aspect, child);
  vorlam::apply_rule_set(KR_Aspect, root);  // "^" on a root: no node, no fault
  vorlam::apply_rule_set(KR_Aspect, nullptr);
  // Three nodes for each application, in the order "*", "^", "$". The child gives itself, its
  // parent and null; the root has no parent; without a node all three are null.
  const std::vector<vorlam::treenode *> expect = {child, root, nullptr, root, nullptr, nullptr,
                                                 nullptr, nullptr, nullptr};
  EXPECT_EQ(nodes_seen, expect);
}

// A group applied to a node must not read words of an earlier word list.
TEST_F(RuleEvalTest, NodeApplicationBindsTheEmptyWord) {
  vorlam::MorphRec word = {};
  vorlam::copy_field(word.form, "stale");
  for (vorlam::KgenVar &v : vorlam::kgen_vars) vorlam::bind_rule_word(&v, &word);
  vorlam::treenode node = {};
  rules("KR_Aspect: ALWAYS act \"X\" .");
  vorlam::apply_rule_set(KR_Aspect, &node);
  for (vorlam::KgenVar &v : vorlam::kgen_vars) {
    // Compares addresses, not text: the variable must point at the shared empty word.
    EXPECT_EQ(v.form, vorlam::kgen_empty_word.form);
    EXPECT_EQ(*v.kind, 0);
  }
  EXPECT_EQ(vorlam::kgen_vars[0].group, KR_Aspect);
  EXPECT_EQ(vorlam::kgen_vars[3].group, KR_Aspect);
  // Synthesis passes no node and keeps its own bindings.
  for (vorlam::KgenVar &v : vorlam::kgen_vars) vorlam::bind_rule_word(&v, &word);
  vorlam::apply_rule_set(KR_Aspect, nullptr);
  EXPECT_EQ(vorlam::kgen_vars[1].form, word.form);
}

// A nested result is cut to the slot; the nested call is evaluated with the
// outer call's node, and a "^" inside it does not change what "*" names for
// the outer call.
TEST_F(RuleEvalTest, NestedExpressions) {
  vorlam::treenode node = {};
  rules("KR_Aspect: ALWAYS take-twice * (long-of ^), take (long) .");
  vorlam::apply_rule_set(KR_Aspect, &node);
  EXPECT_EQ(lengths_seen, (std::vector<std::size_t>{0, 63}));
  // In call order: long-of sees null, since "^" puts the parent of this root in place of "*" while
  // it runs; take-twice, long and take then see the node again. The 63 above is the full result
  // text cut to its slot.
  const std::vector<vorlam::treenode *> expect = {nullptr, &node, &node, &node};
  EXPECT_EQ(nodes_seen, expect);
}

// An entry found in an expression dictionary is run by the same walk as a group, with the list
// handed over directly instead of a group code.
TEST_F(RuleEvalTest, RunRuleListOnAnExpressionEntry) {
  vorlam::ExpEntry **dic = vorlam::read_exp_dic_text("x.cxv", N("\"가다\"\nIF cond \"A\" THEN act \"X\" .\n"));
  true_conditions = {"A"};
  vorlam::run_rule_list(vorlam::find_exp_rule(dic, W("가다").c_str()), nullptr);
  EXPECT_EQ(calls, (Calls{"cond A", "act X"}));
}

}  // namespace
}  // namespace vorlam_test
