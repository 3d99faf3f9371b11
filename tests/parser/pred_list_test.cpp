// make_pred_list over patterns as the pattern compiler makes them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/parse_node.h"
#include "engine/parser/pattern.h"
#include "tests/support/node_support.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

using PredListTest = vorlam_test::NodeTest;

// Lists the DINDEX of each child in the order of the attribute cells, so a removed child shows as
// a missing number.
std::vector<int> child_positions(const ParseNode *node) {
  std::vector<int> out;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) out.push_back(cell->child->DINDEX);
  return out;
}

// The pattern compiled in mode 0, its slot elements bound to the nodes in order.
const PatternElement *pattern(const std::string &text, std::initializer_list<ParseNode *> slots = {}) {
  PatternElement *head = compile_pattern(text.c_str(), 0);
  // Slots take the nodes from left to right. When the nodes run out, the remaining slots keep what
  // the compiler gave them, and surplus nodes are ignored.
  auto node = slots.begin();
  for (PatternElement *e = head; e != nullptr && node != slots.end(); e = e->next)
    if (e->kind == kElementSlot) e->bound = *node++;
  return head;
}

std::vector<std::string> texts(const PredCell *list) {
  std::vector<std::string> out;
  for (; list != nullptr; list = list->next) out.push_back(list->text);
  return out;
}

// A pattern without words, and even a null pattern, still gives one cell with an empty text, so
// the result is not null in either case.
TEST_F(PredListTest, PredListOfOnlyANotationSetsTheNode) {
  ParseNode *node = new_parse_node();
  PredCell *list = make_pred_list(pattern("{+HUMAN}"), node);
  EXPECT_EQ(texts(list), (std::vector<std::string>{""}));
  EXPECT_EQ(test_indic(node, sym::HUMAN), 1);
  EXPECT_EQ(texts(make_pred_list(nullptr, node)), (std::vector<std::string>{""}));
}

TEST_F(PredListTest, PredListSlotsAndNotations) {
  ParseNode *node = new_parse_node();
  ParseNode *a = word("he", 0);
  ParseNode *b = word("it", 2);
  // Both indicators are set beforehand so that the clearing by the last notation can be seen on
  // the slot and on the node.
  set_indic(b, sym::PLUR, true);
  set_indic(node, sym::PLUR, true);
  PredCell *list = make_pred_list(pattern("ask A {+NOUN, +HUMAN} B {-PLUR}", {a, b}), node);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"ask", "A", "B"}));
  EXPECT_EQ(list->next->slot, a);
  EXPECT_EQ(a->POS, sym::NOUN);  // a category becomes the slot's POS
  EXPECT_EQ(test_indic(a, sym::HUMAN), 1);
  EXPECT_EQ(test_indic(node, sym::HUMAN), 0);  // a notation inside the pattern stays with its slot
  EXPECT_EQ(test_indic(b, sym::PLUR), 0);
  EXPECT_EQ(test_indic(node, sym::PLUR), 0);  // the last notation applies to the node as well
}

TEST_F(PredListTest, PredListFinalNotationReachesNodeAndSlots) {
  ParseNode *node = new_parse_node();
  ParseNode *a = word("he", 0);
  set_indic(a, sym::HAVEAUX, true);
  set_auxverb(a, "will");
  set_indic(node, sym::HAVEAUX, true);
  // The notation counts as final although the starred word follows it, and that word gets no cell.
  // Clearing HAVEAUX also empties the auxiliary "will" stored in the slot, whereas the setting
  // pair +PAST reaches the node alone.
  PredCell *list = make_pred_list(pattern("A go {-HAVEAUX, +PAST} *x", {a}), node);
  EXPECT_EQ(texts(list), (std::vector<std::string>{"A", "go"}));
  EXPECT_EQ(test_indic(node, sym::HAVEAUX), 0);
  EXPECT_EQ(test_indic(node, sym::PAST), 1);
  EXPECT_EQ(test_indic(a, sym::HAVEAUX), 0);  // a clearing pair reaches the slots so far
  EXPECT_STREQ(a->AUXVERB, "");
  EXPECT_EQ(test_indic(a, sym::PAST), 0);

  ParseNode *idiom_slot = word("idiom", 1);
  ParseNode *inner = word("inner", 1);
  // An idiom slot carries its own predicate list; a cell in it binds another node, and the
  // notation must reach that inner node. The trailing x in the pattern keeps {+HUMAN} from being
  // the last element.
  idiom_slot->IDIOM = 1;
  idiom_slot->PRED->next = new_pred_cell("A");
  idiom_slot->PRED->next->slot = inner;
  make_pred_list(pattern("A {+HUMAN} x", {idiom_slot}), node);
  EXPECT_EQ(test_indic(inner, sym::HUMAN), 1);
}

TEST_F(PredListTest, PredListOfAComparisonLeadsWithItsKoreanWord) {
  // Working-form letters (letter code + 0x80) of 더 and 가장.
  const std::string more = {static_cast<char>('D' + 0x80), static_cast<char>('e' + 0x80)};
  const std::string most = {static_cast<char>('A' + 0x80), static_cast<char>('a' + 0x80),
                            static_cast<char>('M' + 0x80), static_cast<char>('a' + 0x80),
                            static_cast<char>('L' + 0x80)};
  struct Case {
    const char *id;
    int indicator;
    bool in_idiom;
    std::vector<std::string> texts;
  };
  // PSIMOD marks the node as inside an idiom, and then no Korean word is put in front even with
  // COMPR set.
  const Case cases[] = {
      {"comparative", sym::COMPR, false, {more, "big"}},
      {"superlative", sym::SUPER, false, {most, "big"}},
      {"inside-an-idiom", sym::COMPR, true, {"big"}},
      {"plain", 0, false, {"big"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *node = new_parse_node();
    // Zero stands for a case without a comparison indicator, so nothing is set.
    if (c.indicator) set_indic(node, c.indicator, true);
    set_indic(node, sym::PSIMOD, c.in_idiom);
    EXPECT_EQ(texts(make_pred_list(pattern("big"), node)), c.texts);
  }
}

// When a slot name occurs twice, the first cell is renamed and given a copy of its node, while the
// second keeps both name and node. The copy's variant is one higher than the original's, here 5
// from 4, but its tree still compares equal.
TEST_F(PredListTest, PredListRepeatedSlotGetsItsOwnCopy) {
  struct Case {
    const char *name;
    const char *renamed;
  };
  const Case cases[] = {{"VP", "VP1"}, {"A", "THAT_CLAUSE"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ParseNode *node = new_parse_node();
    ParseNode *first = word("run", 1, sym::VERB), *second = word("jump", 3, sym::VERB);
    first->variant = 4;
    PredCell *list = make_pred_list(pattern(std::string(c.name) + " and " + c.name, {first, second}), node);
    EXPECT_EQ(texts(list), (std::vector<std::string>{c.renamed, "and", c.name}));
    ASSERT_NE(list->slot, nullptr);
    EXPECT_NE(list->slot, first);
    EXPECT_EQ(list->slot->variant, 5);
    EXPECT_EQ(same_parse_tree(list->slot, first), 1);
    EXPECT_EQ(list->next->next->slot, second);
  }
}

// The clause starts with "what" at position 1 as subject and "it" at 3 as object. Building the
// list detaches the first from the clause node itself, so only 3 is left.
TEST_F(PredListTest, PredListDropsTheWhatOfAWhatClause) {
  ParseNode *clause = word("know", 2, sym::VERB);
  attach_child(clause, sym::SUBJ, word("what", 1, sym::PRON));
  attach_child(clause, sym::OBJ, word("it", 3, sym::PRON));
  make_pred_list(pattern("know WHAT_CLAUSE", {clause}), new_parse_node());
  EXPECT_EQ(child_positions(clause), (std::vector<int>{3}));
}

TEST_F(PredListTest, PredListTracesUnderTheSlotSwitch) {
  // Compiled before the captures begin, so that they hold output from make_pred_list alone.
  const PatternElement *items = pattern("A go");
  ::testing::internal::CaptureStderr();
  make_pred_list(items, new_parse_node());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  set_debug_flag(kDebugSlotTrace, true);
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  make_pred_list(items, new_parse_node());
  // Two elements give three lines, since A is reported by both trace points and go by the second
  // only.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "&&& quarn1 : A, 0\n&&& quarn2 : A, 0\n&&& quarn2 : go, 0\n");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");  // standard output carries translations only
}

}  // namespace
