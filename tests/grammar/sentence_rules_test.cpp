// The sentence rules of rule file 10, reached by code as the parser reaches
// them.
#include "engine/grammar/sentence_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "tests/grammar/grammar_fixture.h"
#include "support/node_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::word;

namespace {

// Runs sentence rules by their numeric codes through apply_rule, on small trees built by hand. Two
// kinds of code appear: a constituent test takes one tree and returns that same tree or nullptr,
// and a build takes the constituents in order and returns the tree of the whole. The helpers make
// and sentence shape the inputs, and call packs them into the rule's arguments. A build called
// this way writes to the constituents it attaches, so each test builds trees of its own. The last
// test walks the whole table of rule file 10 and checks that the input trees survive each build.
class SentenceRulesTest : public vorlam_test::GrammarFixture {};

// The order of the list is the order of the constituents, since each node goes into the next slot
// and count grows with it. There is no bound check here, and the longest list passed in this file
// has four trees.
ParseNode *call(int code, std::initializer_list<ParseNode *> nodes) {
  RuleArgs args;
  init_rule_args(&args);
  args.code = code;
  for (ParseNode *n : nodes) args.nodes[args.count++] = n;
  return apply_rule(&args);
}

// A tree for a constituent test: a sentence type, features, texts and one child.
struct Tree {
  // The defaults make a bare {} in the table a declarative verb "x" with no features, function
  // word or child. Designated initializers must follow the order of these fields, so .features
  // comes before .pred and .fword before .pos.
  int func = DECL;
  // An initializer_list does not own its elements. Brace-initializing the table in place keeps
  // them alive as long as the table; a copy of a Tree that outlives its source would be left with
  // a dangling list.
  std::initializer_list<int> features = {};
  const char *pred = "x";
  const char *fword = nullptr;
  int child = 0;  // relation of the one child; 0 for none
  int pos = VERB;
};

// Only the part of speech comes from the description; the category stays as word() leaves it, so a
// row cannot vary CAT.
ParseNode *make(const Tree &t) {
  ParseNode *n = word(t.pred, 5, t.pos);
  n->FUNC = t.func;
  for (int f : t.features) set_indic(n, f, true);
  if (t.fword != nullptr) n->FWORD = new_fword_cell(t.fword);
  // The child's word stands at 6, right after the head at 5, and its relation is the only thing a
  // row can choose about it.
  if (t.child != 0) attach_child(n, t.child, word("y", 6));
  return n;
}

// A row says most when its two trees differ in one property. Code 2711 gets two prepositions that
// differ only in "in" against "but", so the function word alone must decide.
TEST_F(SentenceRulesTest, EachTestAcceptsAndRefuses) {
  struct Case {
    int code;  // a test code; the comment names it
    Tree accepted, refused;
  };
  // A code may have several rows when it accepts for more than one reason: 2733 takes "how" with
  // ADV1 in one row and a plain "x" with PSIMOD in the next. Letter case counts too, as 2771
  // accepts "because" and refuses "Because".
  const Case cases[] = {
      {2701, {.func = QUES, .features = {INV}}, {.features = {INV}}},            // sent206-sent
      {2797, {}, {.features = {SCOORD}}},                                        // sent250-sent
      {2703, {.features = {PSMODS}}, {}},                                        // sent207-infcl
      {2704, {}, {.features = {COMHEAD}}},                                       // sent207-sent
      {2707, {}, {.child = CALL}},                                               // sent208-sent
      {2706, {}, {.features = {PRMOD}}},                                         // sent208-infcl
      {2709, {.func = EXCL}, {}},                                                // sent209-sent
      {2711, {.fword = "in", .pos = PREP}, {.fword = "but", .pos = PREP}},       // sent210-pp
      {2714, {.pos = PREP}, {.pos = VERB}},                                      // sent211-pp
      {2712, {.func = QUES, .features = {INV}}, {.func = IMPR}},                 // sent210-sent
      {2761, {}, {.func = IDWHCL}},                                              // sent228-sent
      {2716, {.child = CALL}, {.func = IDWHCL}},                                 // sent211-sent
      {2718, {.fword = "on"}, {.fword = "but"}},                                 // sent212-pp
      {2727, {}, {.fword = "but"}},                                              // sent215-pp
      {2719, {.func = IMPR}, {}},                                                // sent212-sent
      {2764, {.func = IMPR}, {.func = IMPR, .features = {INV}}},                 // sent229-sent
      {2723, {.func = IMPR, .features = {SCOORD}}, {.func = IMPR, .child = CALL}},  // sent213-sent
      {2725, {.func = WHCL}, {.func = QUES, .features = {SCOORD}}},              // sent214-sent
      {2728, {}, {.features = {INV}}},                                           // sent215-sent
      {2730, {.pred = "soon"}, {.pred = "not"}},                                 // sent217-avp
      {2731, {.func = IMPR}, {.func = IMPR, .features = {MIXED}}},               // sent217-sent
      {2733, {.features = {ADV1}, .pred = "how"}, {.features = {ADV1}, .pred = "then"}},  // sent218-avp
      {2733, {.features = {PSIMOD}}, {.pred = "soon"}},                          // sent218-avp
      {2734, {.func = QUES, .features = {INV}}, {.func = IMPR}},                 // sent218-sent
      {2736, {.pred = "soon"}, {.pred = "in"}},                                  // sent219-avp
      {2737, {.func = QUES, .features = {INV}}, {.features = {INV}}},            // sent219-sent
      {2739, {}, {.features = {ADV1}}},                                          // sent220-avp
      {2755, {}, {.features = {ADV1}}},                                          // sent224-avp
      {2741, {}, {.features = {PRMOD}}},                                         // sent220-sent
      {2743, {.features = {ADV1, PSIMOD}}, {.features = {ADV1}}},                // sent221-avp
      {2745, {.func = QUES, .features = {INV}}, {.features = {MIXED}}},          // sent221-sent
      {2747, {.pred = "not"}, {.pred = "never"}},                                // sent222-avp
      {2750, {.features = {PSIMOD}}, {.features = {PSIMOD}, .child = MODS}},     // sent223-sent
      {2753, {.child = MODS}, {.features = {MIXED}}},                            // sent224-sent
      {2757, {.func = QUES}, {}},                                                // sent225-sent
      {2758, {.pred = "soon"}, {.pred = "only"}},                                // sent225-avp
      {2766, {.func = QUES, .features = {INV}}, {.func = IMPR}},                 // sent230-sent
      {2768, {.features = {SCOORD}}, {.func = IMPR}},                            // sent231-sent
      {2770, {.func = QUES}, {}},                                                // sent232-sent
      {2773, {.features = {PSIMOD}}, {.func = IDWHCL, .features = {PSIMOD}}},    // sent233-sent
      {2771, {.fword = "because"}, {.fword = "Because"}},                        // sent232-subcl
      {2774, {.fword = "Because"}, {.fword = "since"}},                          // sent233-subcl
      {2776, {.features = {PRMOD}}, {.features = {COMMOD}}},                     // sent239-sent
      {2779, {}, {.features = {PRMOD}}},                                         // sent240-sent
      {2782, {.features = {PRMOD, COMMOD}}, {.features = {PRMOD}}},              // sent241-sent
      {2784, {.pos = NOUN}, {.pos = PRON}},                                      // sent242-np
      {2786, {.child = CALL}, {.features = {SCOORD}}},                           // sent242-sent
      {2788, {}, {.func = IDWHCL}},                                              // sent243-sent
      {2790, {}, {.features = {COMMOD}}},                                        // sent243-presp
      {2794, {.features = {COMMOD}}, {}},                                        // sent244-presp
      {2802, {.child = ADJUNCT}, {}},                                            // sent255-ajp
      {2806, {.features = {CCONJ}}, {}},                                         // sent256-conj
      {2810, {}, {.func = QUES}},                                                // sent257-sent
      {2816, {.func = QUES, .features = {INV}}, {.child = CALL}},                // sent260-sent
      {2818, {.features = {PRNOUN}, .child = A_NODE}, {.features = {ANIMAL}, .child = A_NODE}},  // sent260-np
      {2824, {.features = {ANIMAL}}, {.features = {PRNOUN, KNUM}}},              // sent265-np
      {2822, {}, {.features = {ANIMAL}}},                                        // sent262-np
      {2828, {}, {.child = RELCL}},                                              // sent267-np
      {2832, {.func = FRZ}, {.func = FRZ, .features = {INV}}},                   // sent268-sent
      {2840, {.func = IMPR}, {}},                                                // sent270-sent1
      {2841, {.pred = "or"}, {.pred = "and"}},                                   // sent270-conj
      {2845, {.pred = "and"}, {.pred = "or"}},                                   // sent271-conj
      {2860, {.features = {RELP}, .pred = "which"}, {.features = {RELP}, .pred = "who"}},  // sent280-pron
      {2861, {.features = {PASTFORM}}, {.features = {PASTFORM, MODAL}}},         // sent280-vp
      {2869, {.features = {RELP}, .pred = "who"}, {.pred = "who"}},              // sent282-pron
      {2874, {.fword = "where"}, {.features = {OBJP}, .fword = "where"}},        // sent283-rlcl
      {2878, {.fword = "when"}, {.fword = "where"}},                             // sent284-rlcl
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(rule_name_of_code(c.code));
    ParseNode *yes = make(c.accepted);
    ParseNode *no = make(c.refused);
    // This compares pointers, so a test code that returned an equal copy of the tree would fail.
    EXPECT_EQ(call(c.code, {yes}), yes);
    EXPECT_EQ(call(c.code, {no}), nullptr);
  }
}

// The table row of 2709 accepts EXCL and refuses DECL; this loop adds QUES and IMPR to the refused
// types.
TEST_F(SentenceRulesTest, ExclamationOnlyForSent209) {
  for (int func : {DECL, QUES, IMPR}) {
    SCOPED_TRACE(symbol_name(func));
    EXPECT_EQ(call(2709, {make({.func = func})}), nullptr);
  }
}

// A comma tree as the parser hands it over.
ParseNode *comma(int position) { return word(",", position, PUNC); }

// The position is that of the head verb. Tests leave gaps between positions, as a real sentence
// would have further words there.
ParseNode *sentence(const char *verb, int position, int func = DECL) {
  ParseNode *s = word(verb, position, VERB);
  s->CAT = SENT;
  s->FUNC = func;
  return s;
}

TEST_F(SentenceRulesTest, Sent206ScoresEveryConstituentAndDropsTheComma) {
  ParseNode *infcl = word("to", 0, VERB);
  infcl->CAT = INFCL;
  ParseNode *c[3] = {infcl, comma(2), sentence("go", 4)};
  const double scores[3] = {0.5, 1.0, 0.8};
  // These are exact binary fractions, so their sum 0.875 has no rounding error in any order of
  // adding and can be compared with EXPECT_EQ below.
  const double sums[3] = {0.125, 0.25, 0.5};
  for (int k = 0; k < 3; ++k) {
    c[k]->SCORE = scores[k];
    c[k]->subtree_sums[0] = sums[k];
  }
  // The refused call comes first and the same trees are used again, so a refusal must not have
  // changed them in a way that shows in the checks below.
  EXPECT_EQ(call(2702, {c[0], c[1]}), nullptr);  // two arguments for a rule of three
  ParseNode *r = call(2702, {c[0], c[1], c[2]});
  ASSERT_NE(r, nullptr);
  EXPECT_NE(r, c[2]);
  EXPECT_DOUBLE_EQ(r->SCORE, 0.68);  // 1.7 x 0.5 x 1.0 x 0.8
  EXPECT_EQ(r->subtree_sums[0], 0.5 + 0.125 + 0.25);
  // Other tests look at these marks: in the table 2706 refuses a tree with PRMOD and 2704 one with
  // COMHEAD.
  for (int f : {PRMOD, COMMOD, COMHEAD}) EXPECT_EQ(test_indic(r, f), 1) << symbol_name(f);
  // The comma counts in the score and the sum but does not become a child; the infinitive is the
  // only one.
  ASSERT_EQ(count_children(r), 1);
  EXPECT_EQ(r->ATTRS->child, c[0]);
  EXPECT_EQ(c[0]->FUNC, TOINF);
  // The parent must be the returned node and not c[2], which the result is distinct from.
  EXPECT_EQ(c[0]->PARENT, r);
}

TEST_F(SentenceRulesTest, Sent212WeighsItsProductByOneHundredth) {
  ParseNode *pp = word("in", 0, PREP);
  pp->CAT = PP;
  pp->SCORE = 0.5;
  ParseNode *s = sentence("go", 3, IMPR);
  s->SCORE = 0.8;
  ParseNode *r = call(2720, {pp, s});
  ASSERT_NE(r, nullptr);
  // That is 0.004, compared with the few-ulp tolerance of EXPECT_DOUBLE_EQ because the rule may
  // multiply in another order.
  EXPECT_DOUBLE_EQ(r->SCORE, 0.01 * 0.5 * 0.8);
  EXPECT_EQ(test_indic(pp, SENTBEGIN), 1);
  EXPECT_EQ(pp->FUNC, ADJUNCT);
}

TEST_F(SentenceRulesTest, Sent210KeepsTheSentencesCategoryAndType) {
  ParseNode *pp = word("in", 0, PREP);
  pp->CAT = PP;
  // QUES is used because a build that reset the type to the helper's default DECL would go
  // unnoticed with a declarative input.
  ParseNode *r = call(2713, {pp, sentence("go", 3, QUES)});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CAT, SENT);
  EXPECT_EQ(r->FUNC, QUES);
  // No score is set on the inputs here, so the expected value also depends on the score word()
  // gives a new node.
  EXPECT_DOUBLE_EQ(r->SCORE, 0.4);
}

// The inputs fit the constituent tests of the table, where 2840 accepts an IMPR sentence and 2841
// the word "or". The conjunction does not become a child of the result; its meaning moves into an
// adverb under the second sentence.
TEST_F(SentenceRulesTest, Sent270JoinsAnImperativeAndItsConsequence) {
  ParseNode *first = sentence("hurry", 0, IMPR);
  ParseNode *conj = word("or", 2, CONJ);
  ParseNode *last = sentence("miss", 5);
  ParseNode *r = call(2843, {first, conj, last});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CAT, SENT);
  EXPECT_EQ(r->FUNC, DECL);
  EXPECT_STREQ(r->EPRED, "multi_sentence");
  EXPECT_EQ(test_indic(r, MIXED), 1);
  ASSERT_EQ(count_children(r), 2);
  EXPECT_EQ(r->ATTRS->child, first);
  EXPECT_EQ(r->ATTRS->next->child, last);
  EXPECT_EQ(first->FUNC, IMPR);  // attached as CMODS, its type restored
  EXPECT_EQ(last->FUNC, CMODS);
  // The second sentence was built without children, so its first cell can only hold what the rule
  // added.
  ParseNode *adverb = last->ATTRS->child;
  EXPECT_EQ(adverb->FUNC, MODS);
  EXPECT_STREQ(adverb->EPRED, "otherwise");
  EXPECT_STREQ(adverb->PRED->text, kSentOtherwise);
  EXPECT_EQ(adverb->CAT, AVP);
  EXPECT_EQ(test_indic(adverb, SENTBEGIN), 1);
  EXPECT_NE(adverb, conj);
  EXPECT_DOUBLE_EQ(r->SCORE, 6.0);
}

// Four constituents give two children: the comma and the pronoun are not attached, and the result
// itself carries the conjunction.
TEST_F(SentenceRulesTest, Sent281MakesTheCommaTheJoiningAnd) {
  ParseNode *first = sentence("failed", 0);
  ParseNode *pron = word("which", 3, PRON);
  ParseNode *vp = word("surprised", 4, VERB);
  vp->CAT = VP;
  ParseNode *r = call(2866, {first, comma(2), pron, vp});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CAT, SENT);
  EXPECT_EQ(r->POS, CONJ);
  EXPECT_STREQ(r->PRED->text, "and");
  EXPECT_STREQ(r->EPRED, "and");
  ASSERT_EQ(count_children(r), 2);
  EXPECT_EQ(r->ATTRS->child, first);
  EXPECT_EQ(r->ATTRS->next->child, vp);
  EXPECT_EQ(pron->PARENT, nullptr);
}

// The clause had no children, and the rule turns its function word into an adverb attached as the
// first one. The clause node passed in is itself changed and attached, not a copy.
TEST_F(SentenceRulesTest, Sent283PutsThePlaceAdverbAtTheHeadOfTheClause) {
  ParseNode *first = sentence("live", 0);
  ParseNode *clause = word("work", 4, VERB);
  clause->CAT = RLCL;
  clause->FWORD = new_fword_cell("where");
  ParseNode *r = call(2875, {first, comma(2), clause});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->ATTRS->next->child, clause);
  ASSERT_NE(clause->ATTRS, nullptr);
  ParseNode *adverb = clause->ATTRS->child;
  EXPECT_STREQ(adverb->PRED->text, kSentWhere);
  EXPECT_STREQ(adverb->EPRED, kSentWhere);
  EXPECT_STREQ(clause->FWORD->text, "");
}

// Every build of the file, on trees with children, leaves the chart's trees
// as they were. The head word of each constituent comes after every child,
// so a child attached under an earlier constituent's shallow copy goes after
// that copy's first cell, where the chart's tree would see it.
TEST_F(SentenceRulesTest, BuildsKeepTheChartsTrees) {
  int count = 0;
  const RuleRow *rows = grammar_rows(10, &count);
  // Adding or removing a row in rule file 10 means changing this number. It also keeps the loop
  // from passing on an empty table.
  ASSERT_EQ(count, 52);
  for (int row = 0; row < count; ++row) {
    SCOPED_TRACE(rows[row].name);
    ParseNode *trees[kMaxDaughters] = {};
    int n = 0;
    // A category of 0 ends a row's constituents, unless all kMaxDaughters slots are filled.
    for (; n < kMaxDaughters && rows[row].c[n].category != 0; ++n) {
      // Heads stand at 5, 15, 25 and so on, while the children below stand at 0, 1, 2. The second
      // constituent is a comma word in every row, whatever its category.
      ParseNode *t = word(n == 1 ? "," : "w", 10 * n + 5, rows[row].c[n].category);
      attach_child(t, MODS, word("m", n));
      trees[n] = t;
    }
    ParseNode *result = nullptr;
    // The row index must match the table order, as it selects both the constituents above and the
    // build code here.
    EXPECT_EQ(check_build_keeps_trees(grammar_build_code(10, row), trees, n, &result), 1);
    EXPECT_NE(result, nullptr);
  }
}

}  // namespace
