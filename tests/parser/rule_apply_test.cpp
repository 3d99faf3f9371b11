// Rule application: the argument record, the banks, the rule sets, the
// conjunct partner, sent073's adjustment, the rule probability, the rule
// history and a node's meaning.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/parser/rules.h"
#include "support/node_support.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

// Adds one thing to the shared node fixture: whatever grammar a test linked is unlinked
// afterwards.
class RuleApplyTest : public vorlam_test::NodeTest {
 protected:
  void TearDown() override {
    // The link is process-wide state that apply_rule reads without being handed it, so it is
    // cleared here for the next test, even when a test leaves early.
    link_grammar(nullptr);
    NodeTest::TearDown();
  }
};

// Zero is none of the template numbers 1 to 10, so it means that no switch ran.
int called_file = 0;  // the switch the last apply_rule reached
// A switch is called with the argument record alone and cannot tell which bank it serves, so each
// bank gets its own instantiation with the number compiled in.
template <int F> ParseNode *note_file(const RuleArgs *) {
  called_file = F;
  return nullptr;
}

TEST_F(RuleApplyTest, EachCodeGoesToTheSwitchOfItsBank) {
  GrammarLink link{};
  RuleSwitch switches[] = {note_file<1>, note_file<2>, note_file<3>, note_file<4>, note_file<5>,
                           note_file<6>, note_file<7>, note_file<8>, note_file<9>, note_file<10>};
  // Slots count from 0 and the recorded numbers from 1: slot 0 reports 1, slot 9 reports 10.
  for (int f = 0; f < kRuleFileCount; ++f) link.call[f] = switches[f];
  link_grammar(&link);
  // The codes sit on the edges of banks 300 wide: 299 is still in the first, 300 opens the second,
  // 2699 / 300 = 8 gives the ninth and 2700 / 300 = 9 the tenth. The ends are clamped: -1 goes to
  // the first bank, and 3500 stays in the tenth although 3500 / 300 = 11.
  const struct {
    int code, file;
  } cases[] = {{-1, 1}, {0, 1}, {299, 1}, {300, 2}, {2699, 9}, {2700, 10}, {2880, 10}, {3500, 10}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    RuleArgs args;
    init_rule_args(&args);
    args.code = c.code;
    args.count = 1;
    // Cleared for each code because neighbouring cases expect the same number; a call that reached
    // no switch would otherwise pass on the previous result.
    called_file = 0;
    EXPECT_EQ(apply_rule(&args), nullptr);
    EXPECT_EQ(called_file, c.file);
  }
  link_grammar(nullptr);
  RuleArgs args;
  init_rule_args(&args);
  args.code = 1;
  EXPECT_EQ(apply_rule(&args), nullptr);  // no grammar linked: nothing applies
}

TEST_F(RuleApplyTest, ArgumentRecords) {
  ParseNode *tree = word("dog", 0);
  RuleArgs *single = new_rule_args(tree);
  EXPECT_EQ(single->nodes[0], tree);
  EXPECT_EQ(single->nodes[1], nullptr);

  // The six edges below span 0-1 to 5-6, so positions run from 0 to 6, seven in all.
  create_chart(7);
  ActiveEdge *a = new_active_edge(0, 1, sym::NP);
  InActiveEdge *edges[6];
  for (int i = 0; i < 6; ++i) {
    edges[i] = new_inactive_edge(i, i + 1, sym::NOUN);
    edges[i]->tree = word("w", i);
  }
  for (int i = 0; i < 2; ++i) append_child_edge(a, copy_inactive_edge(edges[i]));
  // The daughter that completes the rule is passed apart from those already attached, so two
  // children and edge 2 give a count of 3.
  RuleArgs *args = rule_args_from_children(a->children, edges[2]);
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->count, 3);
  EXPECT_NE(args->nodes[0], edges[0]->tree);
  EXPECT_EQ(args->nodes[0]->PRED, edges[0]->tree->PRED);  // shallow: the cells are shared
  EXPECT_NE(args->nodes[2]->PRED, edges[2]->tree->PRED);  // deep: its own cells
  // Brings the attached children to five, so that edge 5 would be the sixth daughter.
  for (int i = 2; i < 5; ++i) append_child_edge(a, copy_inactive_edge(edges[i]));
  EXPECT_EQ(rule_args_from_children(a->children, edges[5]), nullptr);  // six daughters: no slot for the sixth

  // Built from the last cell to the first, since each initializer takes the address of the cell
  // that follows it.
  DaughterCell third{sym::NP, -1, nullptr};
  DaughterCell second{sym::CONJ, 7, &third};
  DaughterCell first{sym::NP, 6, &second};
  EXPECT_EQ(has_more_daughters(&first), 1);
  EXPECT_EQ(has_more_daughters(&third), 0);
  // The copy starts after the cell it is given: from first it yields the CONJ cell with code 7,
  // then the closing NP cell, both in new storage.
  DaughterCell *rest = copy_remaining_daughters(&first);
  ASSERT_NE(rest, nullptr);
  EXPECT_NE(rest, &second);
  EXPECT_EQ(rest->test_code, 7);
  ASSERT_NE(rest->next, nullptr);
  EXPECT_EQ(rest->next->category, sym::NP);
  EXPECT_EQ(rest->next->next, nullptr);
}

TEST_F(RuleApplyTest, RuleSetsOfTheSentenceMark) {
  const int questions[] = {1206, 1208, 1211, 1213, 1216, 1218, 1221, 1223, 1226, 1228, 2157, 2159, 2162, 2166,
                           2169, 2172, 2175, 2178, 2181, 2184, 2188, 2191, 2194, 2197, 2200, 2203, 2206};
  int found = 0;
  // Summing the results over the whole range, -1 included, catches extra codes: with a total of 27
  // and each of the 27 listed codes returning 1, no other code in the range can count as a
  // question.
  for (int code = -1; code < 3300; ++code) found += is_question_rule(code);
  EXPECT_EQ(found, 27);
  for (int code : questions) EXPECT_EQ(is_question_rule(code), 1) << code;
  for (int code : {2247, 2251, 2255, 2259, 2262, 2265}) EXPECT_EQ(is_exclamation_rule(code), 1) << code;
  EXPECT_EQ(is_exclamation_rule(2243), 0);
}

TEST_F(RuleApplyTest, TheSecondConjunctNeedsItsPartnerBeforeTheConjunction) {
  // "dogs , and cats": 0 dogs 1 , 2 and 3 cats 4
  auto edge = [](int start, int end, int category, ParseNode *tree) {
    // Files the edge in the chart under its own span, which is where the partner search has to
    // find it.
    InActiveEdge *e = new_inactive_edge(start, end, category);
    e->tree = tree;
    add_inactive_edge(e, start, end);
    return e;
  };
  struct Case {
    const char *id;
    int first_category;
    int first_start, first_end;
    bool comma;
    int expect;
  };
  // The partner is an NP1 edge ending where the conjunction starts, or where a comma directly
  // before it starts. With the comma at 1-2, an NP1 over 0-1 fits, but one over 0-2 ends at the
  // conjunction and is refused. Without the comma, 1-2 fits because it ends at 2.
  const Case cases[] = {
      {"before-the-comma", sym::NP1, 0, 1, true, 1},
      {"not-a-first-conjunct", sym::NP, 0, 1, true, 0},
      {"no-comma", sym::NP1, 1, 2, false, 1},
      {"ends-at-the-comma", sym::NP1, 0, 2, true, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // A new chart for every case, so that no first conjunct from an earlier row can be found.
    create_chart(5);
    edge(c.first_start, c.first_end, c.first_category, word("dogs", 0));
    if (c.comma) edge(1, 2, sym::PUNC, word(",", 1, sym::PUNC));
    edge(2, 3, sym::CONJ, word("and", 2, sym::CONJ));
    InActiveEdge *e = edge(3, 4, sym::NP2, word("cats", 3));
    EXPECT_EQ(has_conjunct_partner(sym::NP2, e), c.expect);
    // The category argument decides, not the edge's own: the same NP2 edge passes as NP even in
    // the rows where no partner exists.
    EXPECT_EQ(has_conjunct_partner(sym::NP, e), 1);  // not a second conjunct
  }
  create_chart(2);
  InActiveEdge *alone = edge(0, 1, sym::NP2, word("cats", 0));
  EXPECT_EQ(has_conjunct_partner(sym::NP2, alone), 0);  // nothing before it
}

TEST_F(RuleApplyTest, Sent073MovesTheComplementUnderARelativeClauseObject) {
  ParseNode *tree = word("consider", 0, sym::VERB);
  ParseNode *chart_object = word("what", 1);
  chart_object->CAT = sym::RLCL;
  attach_child(chart_object, sym::SUBJ, word("he", 2));
  // Attaching to this copy must not show through the chart's tree, whose only child is SUBJ; the
  // count of 1 below checks that.
  ParseNode *object = copy_parse_node(chart_object);  // shares the chart tree's ATTRS cells
  attach_child(tree, sym::OBJ, object);
  ParseNode *complement = word("important", 3, sym::ADJ);
  attach_child(tree, sym::OCOMP, complement);

  adjust_sent073(tree);
  EXPECT_EQ(get_child_role(tree, sym::OCOMP), nullptr);
  EXPECT_EQ(get_child_role(object, sym::ADJUNCT), complement);
  ASSERT_NE(complement->FWORD, nullptr);
  EXPECT_STREQ(complement->FWORD->text, kSent073With);
  EXPECT_EQ(get_child_role(chart_object, sym::ADJUNCT), nullptr);  // the chart's tree is unchanged
  EXPECT_EQ(count_children(chart_object), 1);

  ParseNode *plain = word("consider", 0, sym::VERB);
  attach_child(plain, sym::OBJ, word("it", 1));
  // A deep copy taken before the call, so the comparison shows that nothing in the tree was
  // altered.
  ParseNode *no_rlcl = copy_parse_tree(plain);
  adjust_sent073(plain);  // an object that is no relative clause
  EXPECT_EQ(same_parse_tree(plain, no_rlcl), 1);
  ParseNode *without = word("consider", 0, sym::VERB);
  ParseNode *rlcl = word("what", 1);
  rlcl->CAT = sym::RLCL;
  attach_child(without, sym::OBJ, rlcl);
  adjust_sent073(without);  // no OCOMP child: nothing to move
  EXPECT_EQ(count_children(without), 1);
  EXPECT_EQ(count_children(rlcl), 0);
}

TEST_F(RuleApplyTest, RuleProbabilityIsZeroForEveryName) {
  EXPECT_EQ(rule_probability("sent206"), 0.0);
  EXPECT_EQ(rule_probability(""), 0.0);
}

TEST_F(RuleApplyTest, TheHistoryKeepsTenEntriesWithTheirEpred) {
  ParseNode *tree = word("dog", 0);
  record_rule_history(tree, 1);
  EXPECT_EQ(tree->history_count, 0);  // switch 40 off: no history
  set_debug_flag(kDebugRuleHistory, true);
  // Eleven calls with codes 100 to 110 for ten slots. The last slot keeps code 109 with score 9,
  // so the extra entry is dropped and does not push out an older one.
  for (int i = 0; i < 11; ++i) {
    // Set again before every call, so the value checked after the loop is the one the eleventh
    // call was given.
    tree->preference = 0.5;
    tree->SCORE = i;
    record_rule_history(tree, 100 + i);
  }
  ASSERT_EQ(tree->history_count, kRuleHistoryLimit);
  EXPECT_EQ(tree->history[9].rule, 109);
  EXPECT_EQ(tree->history[9].score, 9.0);
  EXPECT_EQ(tree->history[9].preference, 0.5);
  EXPECT_STREQ(tree->history[9].epred, "dog");
  EXPECT_EQ(tree->preference, 0.5);  // the eleventh changed nothing
}

TEST_F(RuleApplyTest, SettingAMeaning) {
  struct Case {
    const char *id;
    const char *text;
    int mark, flag;
    const char *pred;  // null: PRED unchanged
    int mark_after;
  };
  // The first three texts are refused even with the flag set, and the mark stays as it was. Mark 3
  // also resists the flag, while -1 gives way only to it and 0 needs no flag. Mark 8 stores the
  // text with its braces unparsed. Every accepted meaning leaves the mark at -1.
  const Case cases[] = {
      {"comma", ",", -1, 1, nullptr, -1},
      {"empty", "", 0, 1, nullptr, 0},
      {"newline", "\nbook", 0, 1, nullptr, 0},
      {"fixed", "book", 3, 1, nullptr, 3},
      {"settled-without-force", "book", -1, 0, nullptr, -1},
      {"pending", "book", 0, 0, "book", -1},
      {"forced", "book", -1, 1, "book", -1},
      {"bare", "book{+PLUR}", 8, 0, "book{+PLUR}", -1},
      {"digit", "7", 0, 0, "7", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *node = word("books", 0);
    node->meaning_mark = c.mark;
    // The result is 1 for refused texts too, so only PRED and the mark tell whether the meaning
    // was taken.
    EXPECT_EQ(set_node_meaning(node, c.text, c.flag), 1);
    EXPECT_STREQ(node->PRED->text, c.pred != nullptr ? c.pred : "books");
    EXPECT_EQ(node->meaning_mark, c.mark_after);
  }
}

TEST_F(RuleApplyTest, AMeaningCarriesItsFeatures) {
  ParseNode *node = word("has", 0, sym::VERB);
  // The auxiliary feature and its verb are set first so that the minus entry has something to
  // remove.
  set_indic(node, sym::HAVEAUX, true);
  copy_field(node->AUXVERB, "have");
  // The part before the brace becomes PRED, a plus sets the feature and a minus clears it;
  // clearing HAVEAUX also empties AUXVERB.
  set_node_meaning(node, "own{+PLUR,-HAVEAUX}", 1);
  EXPECT_STREQ(node->PRED->text, "own");
  EXPECT_EQ(test_indic(node, sym::PLUR), 1);
  EXPECT_EQ(test_indic(node, sym::HAVEAUX), 0);
  EXPECT_STREQ(node->AUXVERB, "");

  ParseNode *name = word("Seoul", 0);
  copy_field(name->DICT, "Seoul");
  name->meaning_mark = sym::PRNOUN;
  // The literal is split because a, b and c are hex digits and would otherwise be read as part of
  // the \x0e escape.
  set_node_meaning(name, "\x0e" "abc\x0f", 1);  // not a letter either: the surface word
  EXPECT_STREQ(name->PRED->text, "Seoul");
  ParseNode *other = word("Busan", 0);
  copy_field(other->DICT, "Busan");
  other->meaning_mark = sym::PRNOUN;
  set_node_meaning(other, "7th", 1);  // not a letter: the surface word
  EXPECT_STREQ(other->PRED->text, "Busan");
}

}  // namespace
