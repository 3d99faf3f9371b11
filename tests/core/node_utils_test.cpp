/*
 * Checks the helpers that read feature notation and those that search and edit parse trees.
 * Notation such as "{+HUMAN, -PLUR}" becomes parallel arrays of codes and signs, the same shape
 * that check_conditions tests against a node. In a tree, a node's ATTRS list holds cells, each
 * with a relation and a child, and the child has a FUNC of its own; some tests change a cell by
 * hand to show which of the two a search reads. Several editing helpers return 1 even when they
 * change nothing, so those tests look at the children that remain.
 */
#include "engine/core/node_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/pattern_element.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "tests/support/node_support.h"

using namespace vorlam;
using vorlam_test::NodeTest;
using vorlam_test::word;

namespace {

using NodeUtilsTest = NodeTest;

// Entry i of both arrays belongs together. Sign 1 asks for the feature, 0 asks for its absence,
// and code 0 with sign -1 marks an unused entry.
struct Pairs {
  int codes[kNotationItems];
  int signs[kNotationItems];
};

TEST(FeatureNotationTest, ReadsWordSymbolAndList) {
  struct Case {
    const char *id, *input, *word;
    int symbol;  // -7: left as it was
    std::vector<std::pair<int, int>> pairs;
  };
  // "man {+HUMAN, -PLUR}" leaves "man" in the text, codes 503, 501, 0, 0, 0 and signs 1, 0, -1,
  // -1, -1. Without a colon the symbol is not written at all, while a colon with a missing or
  // unknown name writes 0. A text that begins with a digit keeps its braces and yields no pairs.
  const Case cases[] = {
      {"word-and-list", "man {+HUMAN, -PLUR}", "man", -7, {{503, 1}, {501, 0}}},
      {"blank-separated", "man {+HUMAN -PLUR}", "man", -7, {{503, 1}, {501, 0}}},
      {"no-blank-before-list", "look after{+HUMAN}", "look after", -7, {{503, 1}}},
      {"colon-symbol", "ask:>NP", "ask", 308, {}},
      {"symbol-with-blanks", "ask:> N P", "ask", 308, {}},
      {"symbol-then-list", "ask:>NP {+HUMAN}", "ask", 308, {{503, 1}}},
      {"colon-without-name", "ask:", "ask", 0, {}},
      {"unknown-symbol", "ask:>NOPE", "ask", 0, {}},
      {"leading-digit", "3 {+HUMAN}", "3 {+HUMAN}", -7, {}},
      {"plain-word", "man", "man", -7, {}},
      {"five-items", "x {+HUMAN,+PLUR,+PAST,+NEG,+DEF}", "x", -7, {{503, 1}, {501, 1}, {517, 1}, {577, 1}, {549, 1}}},
      {"no-closing-brace", "x {+HUMAN", "x", -7, {{503, 1}}},
      {"category-and-relation", "x {+NOUN, -OBJ}", "x", -7, {{305, 1}, {401, 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The parser cuts the notation off in place, so it needs a writable copy.
    char text[64];
    copy_field(text, c.input);
    // Left uninitialised, so the comparison below also proves that the parser fills the unused
    // entries.
    Pairs p;
    int symbol = -7;
    EXPECT_EQ(parse_feature_notation(text, p.codes, p.signs, &symbol), 1);
    EXPECT_STREQ(text, c.word);
    EXPECT_EQ(symbol, c.symbol);
    for (int i = 0; i < kNotationItems; ++i) {
      std::pair<int, int> expect = i < static_cast<int>(c.pairs.size()) ? c.pairs[i] : std::pair<int, int>{0, -1};
      EXPECT_EQ(p.codes[i], expect.first) << i;
      EXPECT_EQ(p.signs[i], expect.second) << i;
    }
  }
}

TEST(FeatureNotationTest, RefusesMalformedLists) {
  // A name of 60 letters is refused as a whole and not shortened to something that might match.
  const std::string long_name = "x {+" + std::string(60, 'N') + "}";
  struct Case {
    const char *id;
    std::string input;
  };
  const Case cases[] = {
      {"six-items", "x {+HUMAN,+PLUR,+PAST,+NEG,+DEF,+WH}"},
      {"sign-without-name", "x {+}"},
      {"sign-before-comma", "x {+HUMAN, -, +PLUR}"},
      {"unknown-name", "x {+HUMAN, +NOSUCHFEATURE}"},
      {"over-long-name", long_name},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char text[128];
    copy_field(text, c.input.c_str());
    Pairs p;
    int symbol = 0;
    // The reason is an optional last argument, left out where success is expected; a refusal must
    // set it.
    const char *why = nullptr;
    EXPECT_EQ(parse_feature_notation(text, p.codes, p.signs, &symbol, &why), 0);
    EXPECT_NE(why, nullptr);
    EXPECT_STREQ(text, "x");  // the notation is cut off all the same
    // A refusal leaves no partial result: in "{+HUMAN, +NOSUCHFEATURE}" the first name is valid,
    // yet its entry is reset as well.
    for (int i = 0; i < kNotationItems; ++i) {
      EXPECT_EQ(p.codes[i], 0);
      EXPECT_EQ(p.signs[i], -1);
    }
  }
  Pairs p;
  // An empty list is valid and means no conditions, unlike a malformed one.
  EXPECT_EQ(parse_feature_list("", p.codes, p.signs), 1);
  EXPECT_EQ(p.codes[0], 0);
  EXPECT_EQ(parse_notation_symbol("no arrow"), 0);
  const std::string long_symbol = ":>" + std::string(100, 'N');
  EXPECT_EQ(parse_notation_symbol(long_symbol.c_str()), 0);
}

TEST_F(NodeUtilsTest, CheckConditions) {
  ParseNode *noun = word("man", 3, sym::NOUN);
  noun->FUNC = sym::OBJ;
  ParseNode *question = word("who", 1, sym::NOUN);
  set_indic(question, sym::QUESFLAG, true);
  ParseNode *verb = word("go", 2, sym::VERB);
  struct Case {
    const char *id;
    const ParseNode *node;
    Pairs pairs;
    int holds;
  };
  // The pairs must hold together, and a code may name a category, a relation or an indicator. For
  // "who", 305 with sign 1 holds, but 548 with sign 0 fails because the flag is set, so the result
  // is 0. Reading stops at the first unused entry: the 303 after the gap would fail on a noun but
  // is not reached. A null node satisfies only an empty list.
  const Case cases[] = {
      {"noun-without-quesflag", noun, {{305, 548, 0, 0, 0}, {1, 0, -1, -1, -1}}, 1},
      {"noun-with-quesflag", question, {{305, 548, 0, 0, 0}, {1, 0, -1, -1, -1}}, 0},
      {"not-a-noun", verb, {{305, 0, 0, 0, 0}, {1, -1, -1, -1, -1}}, 0},
      {"not-a-verb", noun, {{303, 0, 0, 0, 0}, {0, -1, -1, -1, -1}}, 1},
      {"relation", noun, {{401, 0, 0, 0, 0}, {1, -1, -1, -1, -1}}, 1},
      {"other-relation", noun, {{400, 0, 0, 0, 0}, {1, -1, -1, -1, -1}}, 0},
      {"stops-at-first-unused", noun, {{305, 0, 303, 0, 0}, {1, -1, 1, -1, -1}}, 1},
      {"empty-on-null", nullptr, {{0, 0, 0, 0, 0}, {-1, -1, -1, -1, -1}}, 1},
      {"condition-on-null", nullptr, {{305, 0, 0, 0, 0}, {1, -1, -1, -1, -1}}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(check_conditions(c.node, c.pairs.codes, c.pairs.signs), c.holds);
  }
}

// A verb with OBJ children at positions 3 and 6 and a subject at 0.
ParseNode *verb_with_objects() {
  ParseNode *verb = word("give", 2, sym::VERB);
  // The cells keep the order of these calls, and the tests below rely on it when they address the
  // first or second cell directly.
  attach_child(verb, sym::SUBJ, word("he", 0, sym::PRON));
  attach_child(verb, sym::OBJ, word("her", 3, sym::PRON));
  attach_child(verb, sym::OBJ, word("book", 6));
  return verb;
}

TEST_F(NodeUtilsTest, ChildSearches) {
  ParseNode *verb = verb_with_objects();
  EXPECT_EQ(has_child_role(verb, sym::OBJ), 1);
  EXPECT_EQ(has_child_role(verb, sym::MODS), 0);
  EXPECT_STREQ(get_child_role(verb, sym::OBJ)->EPRED, "her");
  // The position is a strict lower bound: after 4 comes "book" at 6, and after 6 there is nothing.
  EXPECT_STREQ(get_child_role_after(4, verb, sym::OBJ)->EPRED, "book");
  EXPECT_EQ(get_child_role_after(6, verb, sym::OBJ), nullptr);
  EXPECT_EQ(get_child_role(verb, sym::MODS), nullptr);
  // has_child_role reads the cell's relation, get_child_role the child's FUNC.
  verb->ATTRS->relation = sym::MODS;
  EXPECT_EQ(has_child_role(verb, sym::MODS), 1);
  EXPECT_EQ(get_child_role(verb, sym::MODS), nullptr);

  ParseNode *top = word("say", 1, sym::VERB);
  // Puts the objects two levels below the new top, out of reach for a search of direct children
  // only.
  attach_child(top, sym::SCOMP, verb);
  EXPECT_EQ(has_role_in_subtree(top, sym::OBJ), 1);
  EXPECT_EQ(has_role_in_subtree(top, sym::ADVCL), 0);
  // The climb from "he" ends at the nearest verb, "give", and doesn't go on to "say".
  EXPECT_EQ(find_ancestor_pos(verb->ATTRS->child, sym::VERB), verb);
  EXPECT_EQ(find_ancestor_pos(verb->ATTRS->child, sym::ADV), nullptr);
}

TEST_F(NodeUtilsTest, FindRoleCatDescendantSearchesDepthFirst) {
  // said [SCOMP tell [OBJ that-clause(SENT) [RELCL which(RLCL)]]], and a second
  // RELCL child of "said" after it: the deeper one comes first in cell order.
  ParseNode *said = word("said", 1, sym::VERB);
  ParseNode *tell = word("tell", 2, sym::VERB);
  ParseNode *clause = word("that", 3, sym::CONJ);
  clause->CAT = sym::SENT;
  ParseNode *inner = word("which", 4, sym::PRON);
  inner->CAT = sym::RLCL;
  ParseNode *outer = word("who", 8, sym::PRON);
  outer->CAT = sym::RLCL;
  attach_child(clause, sym::RELCL, inner);
  attach_child(tell, sym::OBJ, clause);
  attach_child(said, sym::SCOMP, tell);
  attach_child(said, sym::RELCL, outer);
  EXPECT_EQ(find_role_cat_descendant(sym::RELCL, sym::RLCL, said), inner);
  EXPECT_EQ(find_role_cat_descendant(sym::OBJ, sym::SENT, said), clause);
  // The relation is the cell's: a matching CAT under another relation is no hit.
  EXPECT_EQ(find_role_cat_descendant(sym::SUBJ, sym::RLCL, said), nullptr);
  // Relation 0 matches only a cell of code 0.
  EXPECT_EQ(find_role_cat_descendant(0, sym::RLCL, said), nullptr);
  // The second cell of "said" leads to "who", so with its relation set to 0 the search that just
  // failed finds that node.
  said->ATTRS->next->relation = 0;
  EXPECT_EQ(find_role_cat_descendant(0, sym::RLCL, said), outer);
  // The start node is not a candidate itself: "which" has the wanted category but no cells below
  // it.
  EXPECT_EQ(find_role_cat_descendant(sym::RELCL, sym::RLCL, inner), nullptr);
  EXPECT_EQ(find_role_cat_descendant(sym::RELCL, sym::RLCL, nullptr), nullptr);
  // A damaged tree that reaches itself ends the search instead of the stack.
  attach_child(inner, sym::MODS, tell);
  // The added cell closes the loop tell, that, which, tell. The wanted pair occurs nowhere, so no
  // early hit can hide an endless search.
  EXPECT_EQ(find_role_cat_descendant(sym::SUBJ, sym::NP, said), nullptr);
}

TEST_F(NodeUtilsTest, CollectChildrenCopiesThem) {
  ParseNode *verb = verb_with_objects();
  ParseNode *list = collect_children_role(verb, sym::OBJ);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->next, nullptr);
  EXPECT_EQ(list->next->next, nullptr);
  ParseNode *her = get_child_role(verb, sym::OBJ);
  // The list holds copies, chained through next and without a parent, so the originals keep their
  // place in the tree.
  EXPECT_NE(list, her);
  EXPECT_STREQ(list->EPRED, "her");
  EXPECT_STREQ(list->next->EPRED, "book");
  EXPECT_EQ(list->PARENT, nullptr);
  EXPECT_EQ(collect_children_role(verb, sym::MODS), nullptr);
}

TEST_F(NodeUtilsTest, UnlinkChildRole) {
  ParseNode *verb = verb_with_objects();
  ParseNode *her = get_child_role(verb, sym::OBJ);
  // The result is 1 whether or not a cell was removed, so only the count tells the cases apart.
  EXPECT_EQ(unlink_child_role(verb, her, sym::SUBJ), 1);  // wrong relation: nothing
  EXPECT_EQ(count_children(verb), 3);
  EXPECT_EQ(unlink_child_role(verb, her, sym::OBJ), 1);
  EXPECT_EQ(count_children(verb), 2);
  EXPECT_STREQ(get_child_role(verb, sym::OBJ)->EPRED, "book");
  EXPECT_EQ(unlink_child_role(verb, nullptr, sym::OBJ), 1);
  EXPECT_EQ(unlink_child_role(word("x", 1), her, sym::OBJ), 1);
  // Only the first of two cells with the same child goes.
  ParseNode *book = get_child_role(verb, sym::OBJ);
  // Built by hand so that one child hangs in two cells. The list is then he, book, book; removing
  // one occurrence must drop the middle cell and move this one up to second place.
  AttrsCell *again = sent_new<AttrsCell>();
  again->relation = sym::OBJ;
  again->child = book;
  verb->ATTRS->next->next = again;
  unlink_child_role(verb, book, sym::OBJ);
  EXPECT_EQ(count_children(verb), 2);
  EXPECT_EQ(verb->ATTRS->next, again);
}

TEST_F(NodeUtilsTest, SetSlotFeature) {
  ParseNode *slot = word("he", 0);
  set_indic(slot, sym::HAVEAUX, true);
  set_auxverb(slot, "will");
  // The slot hangs on the second cell, so the feature has to get past the plain word "go" to reach
  // it.
  PredCell *list = new_pred_cell("go");
  list->next = new_pred_cell("A");
  list->next->slot = slot;
  set_slot_feature(list, sym::PLUR, 1);
  EXPECT_EQ(test_indic(slot, sym::PLUR), 1);
  EXPECT_STREQ(slot->AUXVERB, "will");
  // Clearing HAVEAUX also empties the auxiliary text, so flag and text stay in step; setting PLUR
  // above left that text alone.
  set_slot_feature(list, sym::HAVEAUX, 0);
  EXPECT_EQ(test_indic(slot, sym::HAVEAUX), 0);
  EXPECT_STREQ(slot->AUXVERB, "");
}

TEST_F(NodeUtilsTest, DropWhatArgument) {
  struct Case {
    const char *id, *name, *subject, *object, *left;
  };
  const Case cases[] = {
      {"what-subject", "WHAT_CLAUSE", "what", "it", "it"},
      {"what-object", "WHAT_CLAUSE", "he", "what", "he"},
      {"no-what", "WHAT_CLAUSE", "he", "it", "he it"},
      {"other-slot", "THAT_CLAUSE", "what", "it", "what it"},
  };
  // Only the slot name WHAT_CLAUSE triggers the removal, and only a child that is "what" goes,
  // whether subject or object. The words that remain are joined in cell order to show which one
  // was dropped.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *clause = word("know", 2, sym::VERB);
    attach_child(clause, sym::SUBJ, word(c.subject, 1));
    attach_child(clause, sym::OBJ, word(c.object, 3));
    EXPECT_EQ(drop_what_argument(c.name, clause), 1);
    std::string left;
    for (const AttrsCell *cell = clause->ATTRS; cell != nullptr; cell = cell->next)
      left += (left.empty() ? "" : " ") + std::string(cell->child->EPRED);
    EXPECT_EQ(left, c.left);
  }
  EXPECT_EQ(drop_what_argument("WHAT_CLAUSE", nullptr), 1);
}

TEST_F(NodeUtilsTest, TchildSearches) {
  treenode *parent = new_treenode();
  // link addresses the pointer to be filled next, first the head of the list and then each cell's
  // next, so the children are appended in position order without a special case for the first.
  TchildCell **link = &parent->tchildren;
  for (int position : {1, 4, 6}) {
    treenode *child = make_treenode("", position == 1 ? sym::SUBJ : sym::OBJ, 0, 0);
    child->DINDEX = position;
    *link = sent_new<TchildCell>();
    (*link)->node = child;
    link = &(*link)->next;
  }
  EXPECT_EQ(get_tchild_role(parent, sym::OBJ)->DINDEX, 4);
  // As with parse nodes, the bound is strict: the child at position 4 itself is passed over.
  EXPECT_EQ(get_tchild_role_after(4, parent, sym::OBJ)->DINDEX, 6);
  EXPECT_EQ(get_tchild_role_after(6, parent, sym::OBJ), nullptr);
  EXPECT_EQ(get_tchild_role(parent, sym::MODS), nullptr);
}

TEST(PatternSlotNamesTest, KindsAndClauses) {
  struct Case {
    const char *name;
    int kind;
  };
  // ONE and ONESELF have a kind of their own, and 0 means the name is not a slot. Matching is
  // case-sensitive, so "vp" gets 0.
  const Case cases[] = {{"A", 1},       {"VP1", 1},    {"THAT_CLAUSE", 1}, {"PRNOUN", 1}, {"ONE", 2},
                        {"ONESELF", 2}, {"GERUND", 0}, {"PREP", 0},        {"OBJ", 0},    {"vp", 0}};
  for (const Case &c : cases) EXPECT_EQ(pattern_slot_kind(c.name), c.kind) << c.name;
  for (int clause : {312, 354, 315, 352, 347, 1007, 1008, 1009, 1017, 1018, 1020})
    EXPECT_EQ(is_clause_category(clause), 1) << clause;
  // Some of these lie between accepted codes, such as 313 between 312 and 315, so a range check in
  // place of exact membership would fail here.
  for (int other : {308, 309, 313, 1006, 1010, 0}) EXPECT_EQ(is_clause_category(other), 0) << other;
}

TEST(FatalErrorTest, EndsWithExitCodeOne) {
  try {
    fatal_error("rule file broken\n");
    // Reached only if fatal_error returns. It must throw, so that the caller can see the exit
    // code, the unchanged message and the wish to print it on stderr.
    FAIL();
  } catch (const StartupFailure &f) {
    EXPECT_EQ(f.exit_code, 1);
    EXPECT_EQ(f.message, "rule file broken\n");
    EXPECT_TRUE(f.to_stderr);
  }
}

}  // namespace
