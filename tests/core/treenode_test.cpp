/*
 * Builds small trees of one-letter nodes and checks how the tree operations rewire the child,
 * next, prev and parent links between them. A typical test makes its trees with named and family,
 * runs one operation, then reads the children back as a single string such as "adcbe", so order
 * and membership are compared in one step. That string follows the forward links alone, which is
 * why tests that relink nodes also ask check_treenode_links for 1. The closing tests cover feature
 * bits and text output, which is caught through a FILE handed to the printing or tracing code.
 */
#include "engine/core/treenode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/text.h"
#include "tests/support/node_support.h"

using namespace vorlam;
using vorlam_test::captured;
using vorlam_test::NodeTest;

namespace {

using TreenodeTest = NodeTest;

// add_child and insert_children_after replace the relation of the node they are given, so the one
// set here lasts only until the node is attached through them.
treenode *named(const char *name, int relation = sym::MODS) {
  treenode *node = new_treenode();
  copy_field(node->name, name);
  node->relation = relation;
  return node;
}

// A parent with children named by the letters of `names`.
treenode *family(const char *names) {
  // The parent is called P in each family, so a family hung under another node appears as "P" in
  // that node's children string.
  treenode *parent = named("P");
  for (const char *p = names; *p != '\0'; ++p) {
    char name[2] = {*p, '\0'};
    add_child(parent, sym::MODS, named(name));
  }
  return parent;
}

// Joins the names without a separator, so one-letter names keep the result readable as an order. A
// wrong prev or parent link does not show here.
std::string children(const treenode *parent) {
  std::string out;
  for (const treenode *c = parent->child; c != nullptr; c = c->next) out += c->name;
  return out;
}

// Counts from 0. With n equal to the number of children the result is nullptr; a larger n would
// follow a null pointer.
treenode *nth(treenode *parent, int n) {
  treenode *c = parent->child;
  while (n-- > 0) c = c->next;
  return c;
}

TEST_F(TreenodeTest, NewNodesAreEmpty) {
  treenode *t = new_treenode();
  // A fresh node has index -1, not 0, so clearing a node to zero bytes would not make it equal to
  // a new one.
  EXPECT_EQ(t->index, -1);
  EXPECT_EQ(t->parent, nullptr);
  // The level is changed first so that the 0 below can only come from init_treenode resetting a
  // used node.
  t->level = 3;
  init_treenode(t);
  EXPECT_EQ(t->level, 0);
  EXPECT_EQ(t->index, -1);
  const std::string long_key(100, 'k');
  treenode *m = make_treenode(long_key.c_str(), sym::OBJ, sym::NOUN, sym::NP);
  // Of the 100 characters 31 are kept, and building a string from the field relies on the
  // terminator stored after them.
  EXPECT_EQ(std::string(m->key), long_key.substr(0, 31));
  EXPECT_EQ(m->relation, sym::OBJ);
  EXPECT_EQ(m->POS, sym::NOUN);
  EXPECT_EQ(m->CAT, sym::NP);
  EXPECT_EQ(m->index, -1);
}

TEST_F(TreenodeTest, AddChild) {
  treenode *parent = named("P");
  treenode *first = named("a");
  add_child(parent, sym::OBJ, first);
  EXPECT_EQ(parent->child, first);
  EXPECT_EQ(first->prev, nullptr);
  EXPECT_EQ(first->parent, parent);
  EXPECT_EQ(first->relation, sym::OBJ);
  // The chain is linked by hand in both directions before it is added; its parent pointers are
  // left unset.
  treenode *chain = named("b");
  chain->next = named("c");
  chain->next->prev = chain;
  add_child(parent, sym::SUBJ, chain);  // a chain goes in whole
  EXPECT_EQ(children(parent), "abc");
  EXPECT_EQ(chain->prev, first);
  add_child(nullptr, sym::OBJ, first);
  add_child(parent, sym::OBJ, nullptr);
  EXPECT_EQ(children(parent), "abc");
  EXPECT_EQ(find_child_relation(parent, sym::SUBJ), chain);
  EXPECT_EQ(find_child_relation(first, sym::SUBJ), nullptr);
  EXPECT_EQ(find_child_relation(nullptr, sym::SUBJ), nullptr);
}

TEST_F(TreenodeTest, DeleteChild) {
  struct Case {
    int which;
    const char *left;
  };
  // The three positions need different repairs: deleting the first child moves parent->child, the
  // middle one joins two neighbours, and the last one ends the list earlier.
  const Case cases[] = {{0, "bc"}, {1, "ac"}, {2, "ab"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.left);
    treenode *parent = family("abc");
    treenode *gone = nth(parent, c.which);
    EXPECT_EQ(delete_child(parent, gone), gone);
    EXPECT_EQ(children(parent), c.left);
    EXPECT_EQ(check_treenode_links(parent), 1);
    EXPECT_EQ(gone->parent, nullptr);
    EXPECT_EQ(gone->prev, nullptr);
    EXPECT_EQ(gone->next, nullptr);
  }
  treenode *parent = family("ab");
  treenode *b = nth(parent, 1);
  // Without a parent there is no list to take b out of, so b comes back with its links as they
  // were.
  EXPECT_EQ(delete_child(nullptr, b), b);
  EXPECT_EQ(b->parent, parent);  // untouched
}

TEST_F(TreenodeTest, InsertChildrenAfter) {
  treenode *parent = family("ad");
  treenode *chain = named("b", sym::OBJ);
  chain->next = named("c");
  chain->next->prev = chain;
  // The second node gets its parent by hand while the head's is left to the insertion, so this
  // test does not show whether the insertion sets the parent along a whole chain.
  chain->next->parent = parent;
  insert_children_after(parent, nth(parent, 0), sym::SUBJ, chain);
  EXPECT_EQ(children(parent), "abcd");
  EXPECT_EQ(chain->relation, sym::SUBJ);
  EXPECT_EQ(check_treenode_links(parent), 1);
  // A null position means the front of the list, so z lands before a.
  insert_children_after(parent, nullptr, sym::SUBJ, named("z"));
  EXPECT_EQ(children(parent), "zabcd");
  EXPECT_EQ(check_treenode_links(parent), 1);
}

TEST_F(TreenodeTest, MoveChild) {
  treenode *parent = family("abc");
  treenode *b = nth(parent, 1);
  // The new relation comes before the old one in the arguments. The second move below therefore
  // names OBJ as the old relation, since this call has just set it.
  MOVE_CHILD(parent, sym::OBJ, sym::MODS, b);
  EXPECT_EQ(children(parent), "abc");  // the same parent: only the relation
  EXPECT_EQ(b->relation, sym::OBJ);
  treenode *other = family("x");
  MOVE_CHILD(other, sym::SUBJ, sym::OBJ, b);
  EXPECT_EQ(children(parent), "ac");
  EXPECT_EQ(children(other), "xb");
  EXPECT_EQ(b->parent, other);
  EXPECT_EQ(b->relation, sym::SUBJ);
  EXPECT_EQ(check_treenode_links(parent), 1);
  EXPECT_EQ(check_treenode_links(other), 1);
}

TEST_F(TreenodeTest, ReverseChildren) {
  struct Case {
    int first, last;
    const char *order;
  };
  // Both ends belong to the range and count from 0: {1, 3} turns b, c, d round between a and e.
  // The other cases touch the head, the tail or both, or have ends that are direct neighbours or
  // the same node.
  const Case cases[] = {{1, 3, "adcbe"}, {0, 4, "edcba"}, {0, 1, "bacde"}, {3, 4, "abced"}, {2, 2, "abcde"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.order);
    treenode *parent = family("abcde");
    reverse_children(parent, nth(parent, c.first), nth(parent, c.last));
    EXPECT_EQ(children(parent), c.order);
    EXPECT_EQ(check_treenode_links(parent), 1);
  }
}

TEST_F(TreenodeTest, AncestorBelow) {
  treenode *top = family("ab");
  treenode *b = nth(top, 1);
  add_child(b, sym::OBJ, named("g"));
  treenode *g = b->child;
  // The result is the child of the first argument on the path up from the second: g hangs under b
  // and b under top, so b is returned.
  EXPECT_EQ(ancestor_below(top, g), b);
  EXPECT_EQ(ancestor_below(top, b), b);
  EXPECT_EQ(ancestor_below(b, top), nullptr);
  // With a null ancestor the climb ends at the node whose parent is null, which is top.
  EXPECT_EQ(ancestor_below(nullptr, g), top);
}

TEST_F(TreenodeTest, AssumeNodeOfAGrandchild) {
  // b has children c1, c2, c3; c2 has the child a; a has children x, y.
  treenode *b = family("123");
  copy_field(b->name, "b");
  b->CAT = sym::VP;
  treenode *root = named("R");
  add_child(root, sym::MODS, named("s"));
  add_child(root, sym::PRED, b);
  treenode *c2 = nth(b, 1);
  treenode *a = named("a", sym::OBJ);
  a->CAT = sym::NP;
  add_child(c2, sym::OBJ, a);
  add_child(a, sym::MODS, named("x"));
  add_child(a, sym::MODS, named("y"));
  b->follow = a;

  EXPECT_EQ(ASSUME_NODE(a, b, sym::SUBJ), b);
  EXPECT_STREQ(b->name, "a");  // b holds a's contents ...
  EXPECT_EQ(b->CAT, sym::NP);
  EXPECT_EQ(b->relation, sym::SUBJ);
  EXPECT_EQ(b->parent, root);  // ... in its own place
  EXPECT_EQ(children(root), "sa");
  // The children of a are spliced in right behind c2, the child of b that a hung under, which
  // gives 1, 2, x, y, 3.
  EXPECT_EQ(children(b), "12xy3");
  EXPECT_EQ(check_treenode_links(root), 1);
  EXPECT_EQ(c2->child, nullptr);
  EXPECT_STREQ(a->name, "b");  // a is detached with b's former contents
  EXPECT_EQ(a->CAT, sym::VP);
  EXPECT_EQ(a->parent, nullptr);
  EXPECT_EQ(a->prev, nullptr);
  EXPECT_EQ(a->next, nullptr);
  EXPECT_EQ(a->child, nullptr);
  // Before the exchange b->follow pointed to a. Moved over unchanged it would make a follow
  // itself, so it has to be redirected to b.
  EXPECT_EQ(a->follow, b);  // b's former contents follow a's, now at b
}

TEST_F(TreenodeTest, AssumeNodeFromElsewhere) {
  struct Case {
    const char *id;
    const char *b_children;
    const char *after;
  };
  // With no children of its own, b takes a's children rather than leave them in no tree.
  const Case cases[] = {{"after-last-child", "12", "12xy"}, {"b-childless", "", "xy"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = named("R");
    treenode *b = family(c.b_children);
    treenode *a = family("xy");
    // Here a is a sibling of b and not a descendant, so there is no child of b to splice behind
    // and a's children go to the end of b's list.
    add_child(root, sym::OBJ, a);
    add_child(root, sym::SUBJ, b);
    ASSUME_NODE(a, b, sym::OBJ);
    EXPECT_EQ(children(b), c.after);
    EXPECT_EQ(children(root), "P");  // a left, b stayed
    EXPECT_EQ(check_treenode_links(root), 1);
    EXPECT_EQ(a->child, nullptr);
  }
}

TEST_F(TreenodeTest, FeatureSets) {
  treenode *t = new_treenode();
  // The bit functions take the feature code less 500, while tree_feature and print_feature take
  // the full code.
  set_feature_bit(t->plus, sym::PLUR - 500, true);
  set_feature_bit(t->plus, sym::M_TOPIC - 500, true);
  set_feature_bit(t->minus, sym::HUMAN - 500, true);
  set_feature_bit(t->minus, sym::PLUR - 500, true);
  EXPECT_EQ(test_feature_bit(t->plus, sym::PLUR - 500), 1);
  EXPECT_EQ(tree_feature(t, sym::PLUR), 1);  // '+' wins
  EXPECT_EQ(tree_feature(t, sym::HUMAN), 2);
  EXPECT_EQ(tree_feature(t, sym::PAST), 0);
  // PLUR is in both sets but is printed once, as plus. HUMAN stands between two plus features, so
  // the sets are not printed one after the other.
  EXPECT_EQ(captured([&](std::FILE *f) { print_features(f, t); }), "+M_TOPIC -HUMAN +PLUR ");
  EXPECT_EQ(captured([&](std::FILE *f) { print_feature(f, t, sym::PAST); }), "");
}

TEST_F(TreenodeTest, TreeDump) {
  treenode *parent = make_treenode("meokda", sym::DECL, sym::VERB, sym::VP);
  copy_field(parent->name, "eat");
  treenode *child = make_treenode("sagwa", sym::OBJ, sym::NOUN, sym::NP);
  add_child(parent, sym::OBJ, child);
  child->comma = 1;
  MetaCell *meta = sent_new<MetaCell>();
  copy_field(meta->text, "apple");
  child->meta = meta;
  std::string out = captured([&](std::FILE *f) { print_treenode(f, parent); });
  // If there were no newline, npos plus one would wrap to 0 and the comparison of the second line
  // would fail on the first.
  std::size_t second_line = out.find('\n') + 1;
  EXPECT_EQ(out.compare(0, 14, "meokda./0.[]<a"), 0) << out;
  EXPECT_EQ(out.compare(second_line, 17, "   +--OBJ->[apple"), 0) << out;
  EXPECT_NE(out.find("COMMA,YES "), std::string::npos);
  EXPECT_NE(out.find("eat:DECL:VERB:VP  "), std::string::npos);
}

TEST_F(TreenodeTest, GenerationTraceUnderItsSwitch) {
  std::string quiet = captured([&](std::FILE *f) {
    // The stream is set in this run too, so the silence comes from the switch and not from a
    // missing file.
    generation_trace = f;
    treenode *parent = family("ab");
    delete_child(parent, parent->child);
  });
  EXPECT_EQ(quiet, "");
  set_debug_flag(kDebugTransferTrace, true);
  std::string out = captured([&](std::FILE *f) {
    generation_trace = f;
    treenode *parent = family("ab");
    treenode *other = named("Q");
    MOVE_CHILD(other, sym::OBJ, sym::MODS, parent->child);
  });
  EXPECT_EQ(out.rfind("MOVE_CHILD: 'a'(", 0), 0u) << out;
  // The relation printed is still MODS, so the node is unlinked before the move gives it OBJ.
  EXPECT_NE(out.find("delete child 'a'(MODS)"), std::string::npos);
  EXPECT_NE(out.find("MOVE_CHILD: after move, new_parent\n"), std::string::npos);
}

}  // namespace
