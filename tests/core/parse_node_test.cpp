/*
 * Checks the operations on a single ParseNode and on small trees built from word(), attach_child()
 * and set_pred(). Attaching works on both ends: the child gets its FUNC and PARENT, and the
 * parent's ATTRS list gets a cell placed by word position. The tests read these fields and lists
 * directly, so they pin down the data layout as well as the return values. Further groups cover
 * the bit fields, the cutting of long texts, scores, rule history and the printed dumps. Rule
 * history depends on a global debug switch, and the last test clears the global result trees.
 */
#include "engine/core/parse_node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/node_support.h"

using namespace vorlam;
using vorlam_test::captured;
using vorlam_test::NodeTest;
using vorlam_test::word;

namespace {

using ParseNodeTest = NodeTest;

// Returns the positions in list order without sorting them, so the result shows the order that
// attaching produced. Each cell must have a child, as it is read without a null check.
std::vector<int> child_positions(const ParseNode *node) {
  std::vector<int> out;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) out.push_back(cell->child->DINDEX);
  return out;
}

TEST_F(ParseNodeTest, FreshNodeDefaults) {
  ParseNode *n = new_parse_node();
  EXPECT_EQ(get_cat(n), 0);
  EXPECT_EQ(get_pos(n), 0);
  EXPECT_EQ(get_func(n), 0);
  // The raw field holds 431 while get_func() returns 0 for the same node. Code that reads FUNC
  // directly must therefore not test for 0 to find a fresh node.
  EXPECT_EQ(n->FUNC, 431);
  EXPECT_EQ(n->DINDEX, 431);
  EXPECT_EQ(n->variant, -1);
  EXPECT_EQ(n->LENGTH, 1);
  EXPECT_EQ(n->start, -1);
  EXPECT_EQ(n->rule_code, -1);
  EXPECT_DOUBLE_EQ(n->PROB, 0.31);
  EXPECT_DOUBLE_EQ(n->SCORE, 1.0);
  EXPECT_DOUBLE_EQ(n->preference, 1.0);
  EXPECT_EQ(get_dict(n), nullptr);
  set_cat(n, sym::NP);
  EXPECT_EQ(get_cat(n), sym::NP);
}

TEST_F(ParseNodeTest, IndicatorBitsMostSignificantFirst) {
  ParseNode *n = new_parse_node();
  n->INDIC.bytes[0] = 0x80;
  EXPECT_EQ(test_indic(n, 500), 1);
  EXPECT_EQ(test_indic(n, 501), 0);
  set_indic(n, 619, true);
  // Code 619 is bit 619 - 500 = 119. 119 / 8 gives byte 14 and 119 % 8 gives bit 7, counted from
  // the top, which is the lowest bit of that byte.
  EXPECT_EQ(n->INDIC.bytes[14], 0x01);
  set_indic(n, 500, false);
  EXPECT_EQ(n->INDIC.bytes[0], 0x00);
  // Codes outside 500..619 come from data files: they read 0 and write nothing.
  ParseNode before = *n;
  // 499 and 620 lie just outside the range. By the same arithmetic 620 would fall into byte 15,
  // one past the last byte that a valid code uses.
  for (int code : {0, 499, 620, 911}) {
    set_indic(n, code, true);
    EXPECT_EQ(test_indic(n, code), 0) << code;
  }
  // The whole record is compared, not only INDIC, so a stray write into a neighbouring field would
  // show as well.
  EXPECT_EQ(std::memcmp(&before, n, sizeof before), 0);
  set_pattern_bit(n, 79);
  EXPECT_EQ(test_pattern_bit(n, 79), 1);
  // Pattern bits use the same order but count from 0: 79 / 8 = 9 and 79 % 8 = 7, the lowest bit of
  // byte 9.
  EXPECT_EQ(n->PATTERN.bytes[9], 0x01);
  // The verb frame bits are stored apart from PATTERN, so the same number is still clear there.
  EXPECT_EQ(test_vframe_bit(n, 79), 0);
}

TEST_F(ParseNodeTest, ChildrenStayInWordOrderUnderEveryInsertionOrder) {
  // The list has to start sorted, because std::next_permutation() returns false when it wraps
  // round to the sorted order. From here the loop runs through all 24 orders, and do-while
  // includes the first one.
  std::vector<int> order = {1, 2, 3, 4};
  do {
    SCOPED_TRACE(::testing::PrintToString(order));
    ParseNode *parent = word("eat", 0, sym::VERB);
    for (int position : order) attach_child(parent, sym::MODS, word("w", position));
    EXPECT_EQ(child_positions(parent), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(check_attrs_order(parent), 1);
  } while (std::next_permutation(order.begin(), order.end()));
}

// The word position acts as the key of the ATTRS list. A second child at position 2 still gets its
// FUNC and PARENT but no cell, so a node may name a parent that does not list it.
TEST_F(ParseNodeTest, SecondChildAtTheSamePositionIsNotListed) {
  ParseNode *parent = word("eat", 0, sym::VERB);
  ParseNode *first = word("a", 2), *second = word("b", 2);
  attach_child(parent, sym::OBJ, first);
  attach_child(parent, sym::SUBJ, second);
  EXPECT_EQ(count_children(parent), 1);
  EXPECT_EQ(parent->ATTRS->child, first);
  EXPECT_EQ(second->FUNC, sym::SUBJ);
  EXPECT_EQ(second->PARENT, parent);
  // A null child gives 0 from insert_attr() but 1 from attach_child(), so the two results cannot
  // be read alike.
  EXPECT_EQ(insert_attr(sym::OBJ, parent, nullptr), 0);
  EXPECT_EQ(attach_child(parent, sym::OBJ, nullptr), 1);
  // A list that holds one position twice fails the check.
  AttrsCell *twice = sent_new<AttrsCell>();
  *twice = *parent->ATTRS;
  parent->ATTRS->next = twice;
  // The copied cell names the same child, so position 2 follows position 2. Positions must rise
  // strictly to pass the check.
  EXPECT_EQ(check_attrs_order(parent), 0);
}

TEST_F(ParseNodeTest, AttachTakesTheCmodsRunOfANodeList) {
  ParseNode *parent = word("eat", 0, sym::VERB);
  ParseNode *a = word("a", 1), *b = word("b", 2), *c = word("c", 3);
  a->next = b;
  b->next = c;
  // The FUNC of each following node decides how far the run goes: b is CMODS and is taken along
  // with a, while c is OBJ and ends the run.
  b->FUNC = sym::CMODS;
  c->FUNC = sym::OBJ;
  attach_child(parent, sym::SUBJ, a);
  EXPECT_EQ(child_positions(parent), (std::vector<int>{1, 2}));
  EXPECT_EQ(a->next, nullptr);  // cut behind the first
  EXPECT_EQ(b->next, c);        // the OBJ node stays linked
  // The whole run gets the relation passed to attach_child(), so CMODS is overwritten with SUBJ.
  EXPECT_EQ(b->FUNC, sym::SUBJ);
  EXPECT_EQ(b->PARENT, parent);
  EXPECT_EQ(c->PARENT, nullptr);
}

TEST_F(ParseNodeTest, FwordAndEfword) {
  ParseNode *n = new_parse_node();
  // On a node without FWORD, get_fword() returns an empty cell that is not stored in the node. A
  // caller can read its text without a null check, but writing to it does not change the node.
  FwordCell *fresh = get_fword(n);
  ASSERT_NE(fresh, nullptr);
  EXPECT_STREQ(fresh->text, "");
  EXPECT_EQ(n->FWORD, nullptr);
  // A cell with empty text goes into FWORD only. One with text goes into both fields as the same
  // pointer.
  set_fword_and_efword(n, new_fword_cell(""));
  EXPECT_NE(n->FWORD, nullptr);
  EXPECT_EQ(n->EFWORD, nullptr);
  FwordCell *full = new_fword_cell("x");
  set_fword_and_efword(n, full);
  EXPECT_EQ(n->FWORD, full);
  EXPECT_EQ(n->EFWORD, full);
  EXPECT_EQ(get_fword(n), full);
}

TEST_F(ParseNodeTest, FixedFieldsAreCutNeverOverrun) {
  const std::string long_text(400, 'x');
  ParseNode *n = new_parse_node();
  struct Case {
    const char *id;
    // Each setter returns 1 if the text fitted and 0 if it was cut. The function pointers let one
    // loop check three fields of different sizes.
    int (*set)(ParseNode *, const char *);
    const char *(*get)(ParseNode *);
    std::size_t size;
  };
  const Case cases[] = {
      {"auxverb", set_auxverb, [](ParseNode *p) -> const char * { return p->AUXVERB; }, kAuxverbSize},
      {"epred", set_epred, [](ParseNode *p) -> const char * { return p->EPRED; }, kEpredSize},
      {"complz", set_complz, [](ParseNode *p) -> const char * { return p->complz; }, kComplzSize},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The longest text that fits is one character shorter than the field, since the last byte
    // holds the terminating zero.
    std::string fits(c.size - 1, 'y');
    EXPECT_EQ(c.set(n, fits.c_str()), 1);
    EXPECT_EQ(c.get(n), fits);
    EXPECT_EQ(c.set(n, long_text.c_str()), 0);  // the cut is reported
    EXPECT_EQ(std::string(c.get(n)), long_text.substr(0, c.size - 1));
    EXPECT_EQ(c.set(n, ""), 1);
    EXPECT_STREQ(c.get(n), "");
  }
  EXPECT_EQ(std::strlen(new_fword_cell(long_text.c_str())->text), std::size_t{kFwordTextSize - 1});
  EXPECT_EQ(std::strlen(new_pred_cell(long_text.c_str())->text), std::size_t{kPredTextSize - 1});
  FwordCell *cell = new_fword_cell("x");
  // The cell links to itself, so a next pointer that init_fword_cell() left alone would make a
  // list walk endless.
  cell->next = cell;
  init_fword_cell(cell);
  EXPECT_STREQ(cell->text, "");
  EXPECT_EQ(cell->next, nullptr);
}

TEST_F(ParseNodeTest, Scores) {
  ParseNode *n = new_parse_node();
  ParseNode *child = new_parse_node();
  // Both calls multiply SCORE, which starts at 1.0: 1.0 * 0.5 * 0.5 = 0.25.
  mult_score(n, 0.5);
  apply_rule_weight(n, 0.5);
  EXPECT_DOUBLE_EQ(n->SCORE, 0.25);
  add_rule_probability(child, 0.2);
  child->subtree_sums[2] = 1.0;
  // Adding the same child twice shows that the sums accumulate. The rule probability went into
  // entry 0, so that entry becomes 0.2 + 0.2 = 0.4, and entry 2 becomes 1.0 + 1.0 = 2.0.
  add_subtree_sums(n, child);
  add_subtree_sums(n, child);
  EXPECT_DOUBLE_EQ(n->subtree_sums[0], 0.4);
  EXPECT_DOUBLE_EQ(n->subtree_sums[2], 2.0);
}

TEST_F(ParseNodeTest, RuleHistoryOnlyUnderItsSwitch) {
  RuleHistoryEntry mine[1] = {{7, 1.0, 1.0, 0.0, ""}};
  RuleHistoryEntry theirs[2] = {{1, 1.0, 1.0, 0.0, ""}, {2, 1.0, 1.0, 0.0, ""}};
  ParseNode *n = new_parse_node();
  ParseNode *other = new_parse_node();
  n->history = mine;
  n->history_count = 1;
  n->rule_factor = 2.0;
  other->history = theirs;
  other->history_count = 2;
  other->rule_factor = 3.0;

  ParseNode before = *n;
  // With the switch off, neither call touches the history, and the merge leaves rule_factor at 2.0
  // too.
  apply_rule_weight(n, 0.5);
  merge_rule_history(n, other);
  EXPECT_EQ(mine[0].weight, 0.0);
  EXPECT_EQ(n->history, before.history);
  EXPECT_EQ(n->history_count, 1);
  EXPECT_EQ(n->rule_factor, 2.0);

  set_debug_flag(kDebugRuleHistory, true);
  apply_rule_weight(n, 0.5);
  // n->history still points at the local array, so the weight is written straight into it.
  EXPECT_EQ(mine[0].weight, 0.5);
  merge_rule_history(n, other);
  // The merged list has 2 + 1 = 3 entries. Those of the other node come first, followed by the
  // node's own rule 7.
  ASSERT_EQ(n->history_count, 3);
  EXPECT_EQ(n->history[0].rule, 1);
  EXPECT_EQ(n->history[1].rule, 2);
  EXPECT_EQ(n->history[2].rule, 7);
  // The factors are multiplied: 2.0 * 3.0 = 6.0.
  EXPECT_DOUBLE_EQ(n->rule_factor, 6.0);
  n->rule_factor = 0.0;
  merge_rule_history(n, other);
  EXPECT_DOUBLE_EQ(n->rule_factor, 3.0);  // a zero product takes the other's
}

TEST_F(ParseNodeTest, SlotRoleCodes) {
  struct Case {
    const char *name;
    int role;
    int cat_after;  // of a slot node whose CAT was NP
  };
  // slot_role_code() can also change the node it is given: for THAT_CLAUSE, SUBCL1 and RLCL an NP
  // turns into SENT. An unknown name gives role 0 and leaves CAT alone.
  const Case cases[] = {
      {"SCOMP", sym::SCOMP, sym::NP},          {"A", sym::A_NODE, sym::NP},
      {"OBJ", sym::OBJ, sym::NP},              {"VP", sym::VP_NODE, sym::NP},
      {"THAT_CLAUSE", sym::THAT_CLAUSE_NODE, sym::SENT}, {"SUBCL1", sym::SUBCL1_NODE, sym::SENT},
      {"RLCL", sym::RLCL_NODE, sym::SENT},     {"NO_SUCH_SLOT", 0, sym::NP},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ParseNode *slot = word("x", 1);
    slot->CAT = sym::NP;
    EXPECT_EQ(slot_role_code(c.name, slot), c.role);
    EXPECT_EQ(slot->CAT, c.cat_after);
  }
}

TEST_F(ParseNodeTest, SetPredAttachesSlotNodes) {
  ParseNode *verb = word("give", 1, sym::VERB);
  ParseNode *subject = word("he", 0), *object = word("book", 3);
  PredCell *list = new_pred_cell("give");
  list->next = new_pred_cell("A");
  list->next->slot = subject;
  list->next->next = new_pred_cell("OBJ");
  list->next->next->slot = object;
  // set_pred() keeps the list it is given, without copying it, and attaches each slot node under
  // the role that belongs to the name of its cell: "A" gives A_NODE and "OBJ" gives OBJ.
  EXPECT_EQ(set_pred(verb, list), 1);
  EXPECT_EQ(verb->PRED, list);
  EXPECT_EQ(child_positions(verb), (std::vector<int>{0, 3}));
  EXPECT_EQ(subject->FUNC, sym::A_NODE);
  EXPECT_EQ(object->FUNC, sym::OBJ);

  ParseNode *idiom = word("idiom", 2);
  int dummy = 0;
  // A kstruct that is not null is what makes this node an idiom here. The pointer really leads to
  // an int, so it must not be read as a k_struct.
  idiom->kstruct = reinterpret_cast<k_struct *>(&dummy);
  PredCell *kept = idiom->PRED;
  set_pred(idiom, new_pred_cell("other"));  // no slot: an idiom keeps its frame
  EXPECT_EQ(idiom->PRED, kept);
  // On a node without kstruct, a null list empties PRED.
  set_pred(verb, nullptr);
  EXPECT_EQ(verb->PRED, nullptr);
}

// ---- dumps ----

TEST_F(ParseNodeTest, NodeDump) {
  EXPECT_EQ(print_parse_node(nullptr), 0);
  ParseNode *verb = word("eat", 1, sym::VERB);
  ParseNode *object = word("apple", 2);
  attach_child(verb, sym::OBJ, object);
  set_indic(verb, sym::PAST, true);
  set_pattern_bit(verb, 6);
  std::string out = captured([&](std::FILE *f) { EXPECT_EQ(print_parse_node(verb, f), 1); });
  // The lines are searched for one by one, so their order in the dump is left open. List fields
  // put a blank behind each entry, which is why "PAST " and "eat " end in one.
  for (const char *line : {"INDIC\tPAST \n", "CAT\tVERB\n", "POS\tVERB\n", "PROB\t0.310000\n", "PRED\teat \n",
                           "EPRED\teat\n", "PATTERN\t6 \n", "ATTRS\tOBJ \n", "OBJ\tapple\n", "PARENT\t\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line;
  // Empty AUXVERB and FWORD fields are left out of the dump, while PARENT is printed even without
  // a value.
  EXPECT_EQ(out.find("AUXVERB"), std::string::npos);
  EXPECT_EQ(out.find("FWORD"), std::string::npos);
  std::string child = captured([&](std::FILE *f) { print_parse_node(object, f); });
  EXPECT_NE(child.find("PARENT\teat\n"), std::string::npos);
  EXPECT_EQ(child.find("PATTERN"), std::string::npos);  // only for verbs
}

TEST_F(ParseNodeTest, TreeDumpIndentsByLevel) {
  ParseNode *verb = word("eat", 1, sym::VERB);
  ParseNode *object = word("apple", 3);
  attach_child(object, sym::ARTMODS, word("the", 2, sym::DET));
  attach_child(verb, sym::OBJ, object);
  std::string out = captured([&](std::FILE *f) { print_parse_tree(verb, f); });
  // The full text is compared, blanks included. The root has no prefix, its child starts at the
  // left edge with the relation in brackets, and the grandchild is indented by eight blanks.
  EXPECT_EQ(out, "eat \n+--[OBJ]-->apple \n        +--[ARTMODS]-->the \n");
}

TEST_F(ParseNodeTest, ClearParseResults) {
  sentence_trees[0] = new_parse_node();
  // Setting the first and the last entry would reveal a clearing loop that stops one short.
  // postparse_root points at the first tree and must be cleared as well.
  sentence_trees[kMaxSentenceTrees - 1] = new_parse_node();
  postparse_root = sentence_trees[0];
  clear_parse_results();
  EXPECT_EQ(sentence_trees[0], nullptr);
  EXPECT_EQ(sentence_trees[kMaxSentenceTrees - 1], nullptr);
  EXPECT_EQ(postparse_root, nullptr);
}

}  // namespace
