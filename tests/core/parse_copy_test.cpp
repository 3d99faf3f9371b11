// Shallow and deep copies of parse nodes, their comparison, and the
// conversion into treenodes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/parse_node.h"
#include "engine/core/text.h"
#include "engine/core/treenode.h"
#include "tests/support/node_support.h"

using namespace vorlam;
using vorlam_test::NodeTest;
using vorlam_test::word;

namespace {

using ParseCopyTest = NodeTest;

// "John ate the apple quickly": a verb whose frame binds slot A to the
// subject and slot OBJ to the object, plus a modifier outside the frame.
struct Sentence {
  // The tests keep pointers to these four nodes, so they can tell a source node from its copy by
  // address. The determiner under the object has no member here; it is reached as
  // object->ATTRS->child.
  ParseNode *verb, *subject, *object, *adverb;
};

// Returns the tree with verb as its root. set_pred() attaches the two slot nodes as children, so
// only the adverb is attached to the verb by hand. The verb ends up with three children in word
// order: positions 0, 3 and 4.
Sentence small_tree() {
  Sentence s;
  s.verb = word("eat", 1, sym::VERB);
  s.subject = word("John", 0);
  s.object = word("apple", 3);
  s.adverb = word("quickly", 4, sym::ADV);
  // This grandchild of the verb gives copying, comparison and conversion a second level to go down
  // to.
  attach_child(s.object, sym::ARTMODS, word("the", 2, sym::DET));
  // The frame begins with the verb's own cell, which has no slot. Each cell behind it names a slot
  // and points at the node that fills it.
  PredCell *frame = new_pred_cell("eat");
  frame->next = new_pred_cell("A");
  frame->next->slot = s.subject;
  frame->next->next = new_pred_cell("OBJ");
  frame->next->next->slot = s.object;
  set_pred(s.verb, frame);
  attach_child(s.verb, sym::MODS, s.adverb);
  // For a non-empty text FWORD and EFWORD get the same cell, so the second cell linked on the next
  // line is reachable through both lists.
  set_fword_and_efword(s.verb, new_fword_cell("meokda"));
  s.verb->FWORD->next = new_fword_cell("second");
  // The cast only satisfies the type of the member. The text is a string literal, so nothing may
  // write through this pointer.
  s.verb->multiword = const_cast<char *>("ate up");
  // A value other than 0 is needed here, or the copy tests could not see that scratch is left
  // behind.
  s.verb->scratch = 9;
  s.verb->SCORE = 0.75;
  set_auxverb(s.verb, "did");
  return s;
}

// Every record reachable from the tree: nodes and cells of every list.
void collect(const ParseNode *node, std::set<const void *> &seen) {
  // The loop covers the node and its next siblings, and the recursion covers the child of each
  // ATTRS cell. PARENT is not followed, since it leads back up and the recursion would not end.
  // The set holds addresses, so a cell that is in both FWORD and EFWORD counts once.
  for (; node != nullptr; node = node->next) {
    seen.insert(node);
    if (node->multiword != nullptr) seen.insert(node->multiword);
    for (const FwordCell *c = node->FWORD; c != nullptr; c = c->next) seen.insert(c);
    for (const FwordCell *c = node->EFWORD; c != nullptr; c = c->next) seen.insert(c);
    for (const PredCell *c = node->PRED; c != nullptr; c = c->next) seen.insert(c);
    for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
      seen.insert(c);
      collect(c->child, seen);
    }
  }
}

// copy_parse_node() makes a new node but hands over the ATTRS, PRED and FWORD pointers as they
// are. A change to one of those cells is therefore seen through both nodes.
TEST_F(ParseCopyTest, ShallowCopySharesTheLists) {
  Sentence s = small_tree();
  // The source needs a parent here, or the null PARENT of the copy would prove nothing.
  s.verb->PARENT = word("root", 9);
  ParseNode *copy = copy_parse_node(s.verb);
  EXPECT_NE(copy, s.verb);
  EXPECT_EQ(copy->ATTRS, s.verb->ATTRS);
  EXPECT_EQ(count_children(copy), 3);
  EXPECT_EQ(count_children(s.verb), 3);
  EXPECT_EQ(s.subject->PARENT, s.verb);  // the children still name the source
  EXPECT_EQ(copy->PRED, s.verb->PRED);
  EXPECT_EQ(copy->FWORD, s.verb->FWORD);
  EXPECT_EQ(copy->PARENT, nullptr);
  EXPECT_EQ(copy->scratch, 0);  // not carried
  // Unlike the lists, this text is duplicated: the address differs and the content is equal.
  EXPECT_NE(copy->multiword, s.verb->multiword);
  EXPECT_STREQ(copy->multiword, "ate up");
  EXPECT_STREQ(copy->AUXVERB, "did");
  // The nodes compare equal although PARENT and scratch differ, so neither field takes part in the
  // comparison.
  EXPECT_EQ(same_parse_tree(copy, s.verb), 1);
  EXPECT_EQ(copy_parse_node(nullptr), nullptr);
}

TEST_F(ParseCopyTest, DeepCopyEqualsTheOriginalAndSharesNothing) {
  Sentence s = small_tree();
  ParseNode *copy = copy_parse_tree(s.verb);
  EXPECT_EQ(same_parse_tree(s.verb, copy), 1);
  EXPECT_EQ(check_attrs_order(copy), 1);
  std::set<const void *> original, copied;
  collect(s.verb, original);
  collect(copy, copied);
  // A single common address would be a record that both trees hold, and a change through one tree
  // would then alter the other.
  for (const void *p : copied) EXPECT_EQ(original.count(p), 0u);
  // In a deep copy the children must name the copy as their parent, whereas after a shallow copy
  // they still name the source.
  for (const AttrsCell *c = copy->ATTRS; c != nullptr; c = c->next) EXPECT_EQ(c->child->PARENT, copy);
  EXPECT_EQ(copy->PARENT, nullptr);
  EXPECT_EQ(copy->scratch, 0);
  // The second cell shows that the whole FWORD list is copied, not just its head.
  EXPECT_STREQ(copy->FWORD->next->text, "second");
  EXPECT_EQ(copy_parse_tree(nullptr), nullptr);
}

// A slot copied as a plain pointer would still name a node of the source tree. The slots of a deep
// copy have to name the copied children instead.
TEST_F(ParseCopyTest, DeepCopyRebindsPredSlotsAndLeavesTheOriginal) {
  Sentence s = small_tree();
  ParseNode *copy = copy_parse_tree(s.verb);
  const PredCell *a = copy->PRED->next;
  const PredCell *obj = a->next;
  ASSERT_NE(a->slot, nullptr);
  EXPECT_NE(a->slot, s.subject);
  // The subject has position 0, the lowest of the three, so its cell is the first in ATTRS.
  EXPECT_EQ(a->slot, copy->ATTRS->child);  // the copied subject
  EXPECT_EQ(a->slot->FUNC, sym::A_NODE);
  ASSERT_NE(obj->slot, nullptr);
  EXPECT_EQ(obj->slot->PARENT, copy);
  EXPECT_STREQ(obj->slot->EPRED, "apple");
  // Changing the copy leaves the original as it was.
  mult_score(copy, 0.5);
  attach_child(copy, sym::MODS, word("now", 5, sym::ADV));
  set_epred(a->slot, "Mary");
  // By now the copy has four children, a SCORE of 0.75 * 0.5 = 0.375 and the subject "Mary". The
  // source must still show three children, 0.75 and "John".
  EXPECT_EQ(count_children(s.verb), 3);
  EXPECT_EQ(s.verb->PRED->next->slot, s.subject);
  EXPECT_STREQ(s.subject->EPRED, "John");
  EXPECT_EQ(s.subject->PARENT, s.verb);
  EXPECT_DOUBLE_EQ(s.verb->SCORE, 0.75);
}

// A slot is bound through the copied children. The A slot of the source still points at the
// subject, but with its cell gone from ATTRS the subject has no copy, so the slot becomes null
// rather than pointing into the source. The OBJ slot is not affected.
TEST_F(ParseCopyTest, SlotWhoseChildLeftComesOutUnbound) {
  Sentence s = small_tree();
  s.verb->ATTRS = s.verb->ATTRS->next;  // the subject leaves ATTRS
  ParseNode *copy = copy_parse_tree(s.verb);
  EXPECT_EQ(copy->PRED->next->slot, nullptr);
  EXPECT_NE(copy->PRED->next->next->slot, nullptr);
}

TEST_F(ParseCopyTest, CopiesTakeTheNodeList) {
  ParseNode *first = word("red", 1, sym::ADJ);
  first->next = word("green", 3, sym::ADJ);
  first->next->next = word("blue", 5, sym::ADJ);
  // Both functions follow next from the node they are given, so the shallow copy also makes a new
  // node for each member of the list.
  for (ParseNode *copy : {copy_parse_node(first), copy_parse_tree(first)}) {
    std::vector<std::string> names;
    for (ParseNode *n = copy; n != nullptr; n = n->next) {
      names.push_back(n->EPRED);
      EXPECT_TRUE(n != first && n != first->next && n != first->next->next);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"red", "green", "blue"}));
  }
}

// The first half relies on the switch being off on entry, so the copy without history has to be
// made before set_debug_flag().
TEST_F(ParseCopyTest, CopiesCarryTheRuleHistoryOnlyUnderItsSwitch) {
  RuleHistoryEntry entries[2] = {{5, 1.0, 1.0, 0.5, ""}, {6, 1.0, 1.0, 0.5, ""}};
  ParseNode *n = new_parse_node();
  n->history = entries;
  n->history_count = 2;
  ParseNode *plain = copy_parse_tree(n);
  EXPECT_EQ(plain->history, nullptr);
  EXPECT_EQ(plain->history_count, 0);
  set_debug_flag(kDebugRuleHistory, true);
  ParseNode *kept = copy_parse_node(n);
  ASSERT_EQ(kept->history_count, 2);
  // Even the shallow copy gets a history array of its own, unlike the lists it shares with its
  // source.
  EXPECT_NE(kept->history, entries);
  EXPECT_EQ(kept->history[1].rule, 6);
}

TEST_F(ParseCopyTest, SameParseTreeCases) {
  struct Case {
    const char *id;
    // Lambdas without captures convert to this plain function pointer, so each case can carry its
    // own change.
    void (*change)(Sentence &);
  };
  // Each case makes one difference that the comparison must notice. There is no tolerance for
  // scores: 0.75 + 1e-12 already counts as different. "one-child-fewer" cuts the list behind the
  // second cell and so drops the adverb, and "node-list" shows that siblings of the root are
  // compared as well.
  const Case cases[] = {
      {"score-by-a-hair", [](Sentence &s) { s.verb->SCORE += 1e-12; }},
      {"prob", [](Sentence &s) { s.verb->PROB = 0.5; }},
      {"indicator-619", [](Sentence &s) { set_indic(s.verb, 619, true); }},
      {"pattern-bit", [](Sentence &s) { set_pattern_bit(s.verb, 0); }},
      {"category", [](Sentence &s) { s.object->CAT = sym::NP; }},
      {"dict", [](Sentence &s) { copy_field(s.verb->DICT, "x"); }},
      {"complementizer", [](Sentence &s) { set_complz(s.verb, "that"); }},
      {"first-fword", [](Sentence &s) { copy_field(s.verb->FWORD->text, "x"); }},
      {"no-fword", [](Sentence &s) { s.verb->FWORD = nullptr; }},
      {"first-pred", [](Sentence &s) { copy_field(s.verb->PRED->text, "x"); }},
      {"deep-child", [](Sentence &s) { s.object->ATTRS->child->DINDEX = 7; }},
      {"one-child-fewer", [](Sentence &s) { s.verb->ATTRS->next->next = nullptr; }},
      {"node-list", [](Sentence &s) { s.verb->next = word("extra", 8); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // A new tree for each case keeps the changes from adding up.
    Sentence s = small_tree();
    ParseNode *copy = copy_parse_tree(s.verb);
    // The change has to come after the copy. Made earlier, it would be carried over and the trees
    // would compare equal.
    c.change(s);
    EXPECT_EQ(same_parse_tree(s.verb, copy), 0);
    EXPECT_EQ(same_parse_tree(copy, s.verb), 0);  // whichever is given first
  }
  Sentence s = small_tree();
  ParseNode *copy = copy_parse_tree(s.verb);
  copy->ATTRS->relation = sym::OBJ2;  // the cells' relations are not compared
  copy->EFWORD = nullptr;             // nor the EFWORD list
  EXPECT_EQ(same_parse_tree(s.verb, copy), 1);
  EXPECT_EQ(same_children(s.verb, copy), 1);
  EXPECT_EQ(same_parse_tree(s.verb, s.verb), 1);
  EXPECT_EQ(same_parse_tree(nullptr, nullptr), 1);
  // A null tree equals only another null tree, in either argument position.
  EXPECT_EQ(same_parse_tree(s.verb, nullptr), 0);
  EXPECT_EQ(same_parse_tree(nullptr, s.verb), 0);
}

// ---- conversion ----

TEST_F(ParseCopyTest, LeafBecomesATreenode) {
  ParseNode *leaf = word("apple", 3);
  leaf->FUNC = sym::OBJ;
  leaf->start = 503;
  leaf->meaning_symbol = 42;
  set_indic(leaf, sym::PLUR, true);
  set_pattern_bit(leaf, 11);
  copy_field(leaf->DICT, "apple");
  set_auxverb(leaf, "can");
  copy_field(leaf->CONJ, "and");
  set_complz(leaf, "that");
  set_fword_and_efword(leaf, new_fword_cell("sagwa"));
  treenode *t = ptree_to_treenode(leaf);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->tchildren, nullptr);
  EXPECT_EQ(t->child, nullptr);
  EXPECT_EQ(t->parent, nullptr);
  EXPECT_EQ(t->relation, sym::OBJ);
  EXPECT_STREQ(t->name, "apple");
  EXPECT_EQ(t->index, 3);
  EXPECT_EQ(t->DINDEX, 3);
  // word() makes a NOUN when no category is given.
  EXPECT_EQ(t->CAT, sym::NOUN);
  EXPECT_EQ(t->POS, sym::NOUN);
  EXPECT_EQ(t->meaning_symbol, 42);
  EXPECT_EQ(tree_feature(t, sym::PLUR), 1);
  EXPECT_EQ(t->pattern.test(11), 1);
  EXPECT_STREQ(t->dict, "apple");
  EXPECT_STREQ(t->auxverb, "can");
  EXPECT_STREQ(t->conj, "and");
  EXPECT_STREQ(t->complz, "that");
  ASSERT_NE(t->FWORD, nullptr);
  // The treenode has FWORD cells of its own, so it does not depend on the leaf's list.
  EXPECT_NE(t->FWORD, leaf->FWORD);
  EXPECT_STREQ(t->FWORD->text, "sagwa");
  EXPECT_STREQ(t->EFWORD->text, "sagwa");
  // The meta list comes from PRED. The leaf has only the cell that word() made for it, and that
  // cell has no slot, so nothing is bound.
  ASSERT_NE(t->meta, nullptr);
  EXPECT_STREQ(t->meta->text, "apple");
  EXPECT_EQ(t->meta->bound, nullptr);
  // DINDEX is still 3, yet the index drops from 3 to -1 when start goes from 503 to 499, so the
  // index depends on start.
  leaf->start = 499;
  EXPECT_EQ(ptree_to_treenode(leaf)->index, -1);
  EXPECT_EQ(ptree_to_treenode(nullptr), nullptr);
}

TEST_F(ParseCopyTest, SmallTreeConvertsWithBoundMetaCells) {
  Sentence s = small_tree();
  treenode *t = ptree_to_treenode(s.verb);
  std::vector<std::string> children;
  // The tchildren list keeps the order of ATTRS, and each child points back at its new parent.
  for (const TchildCell *c = t->tchildren; c != nullptr; c = c->next) {
    children.push_back(c->node->name);
    EXPECT_EQ(c->node->parent, t);
  }
  EXPECT_EQ(children, (std::vector<std::string>{"John", "apple", "quickly"}));
  treenode *apple = t->tchildren->next->node;
  ASSERT_NE(apple->tchildren, nullptr);
  EXPECT_STREQ(apple->tchildren->node->name, "the");
  std::vector<std::string> meta;
  // There is one meta cell for each PRED cell, in the same order.
  for (const MetaCell *m = t->meta; m != nullptr; m = m->next) meta.push_back(m->text);
  EXPECT_EQ(meta, (std::vector<std::string>{"eat", "A", "OBJ"}));
  EXPECT_EQ(t->meta->bound, nullptr);
  EXPECT_EQ(t->meta->next->bound, t->tchildren->node);  // A binds the A_NODE child
  EXPECT_EQ(t->meta->next->next->bound, apple);          // OBJ binds the OBJ child
}

// Two children have the TOINF role, at positions 0 and 5, around the verb at 2. A search by role
// alone would stop at "to go", which comes first in ATTRS, but the cell must bind "to stay".
TEST_F(ParseCopyTest, ToinfSlotBindsTheInfinitiveAfterTheNode) {
  ParseNode *verb = word("want", 2, sym::VERB);
  ParseNode *before = word("to go", 0, sym::INFCL), *after = word("to stay", 5, sym::INFCL);
  attach_child(verb, sym::TOINF, before);
  attach_child(verb, sym::TOINF, after);
  verb->PRED->next = new_pred_cell("TOINF");
  // The slot is set by hand on the existing frame, as both nodes are already children of the verb.
  verb->PRED->next->slot = after;
  treenode *t = ptree_to_treenode(verb);
  EXPECT_STREQ(t->meta->next->bound->name, "to stay");
}

TEST_F(ParseCopyTest, NodeListConvertsIntoSiblings) {
  ParseNode *first = word("red", 1, sym::ADJ);
  first->next = word("green", 3, sym::ADJ);
  treenode *t = ptree_to_treenode(first);
  ASSERT_NE(t->next, nullptr);
  EXPECT_STREQ(t->next->name, "green");
  EXPECT_EQ(t->next->next, nullptr);
}

}  // namespace
