// Node patterns, verb use and the word lists of the meaning choices.
#include "engine/transfer/node_patterns.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/parser/adjunct.h"
#include "tests/support/node_support.h"

using namespace vorlam;
using vorlam_test::NodeTest;
using vorlam_test::word;

namespace {

using NodePatternTest = NodeTest;

// "kind:text->bound EPRED" per element, joined by " | ".
std::string shape(const PatternElement *e) {
  std::string s;
  for (; e != nullptr; e = e->next) {
    if (!s.empty()) s += " | ";
    s += std::to_string(e->kind) + ":" + e->text;
    if (e->bound != nullptr) s += "->" + std::string(e->bound->EPRED);
  }
  return s;
}

TEST_F(NodePatternTest, BindsRelationNamesToChildren) {
  ParseNode *verb = word("want", 2, sym::VERB);
  attach_child(verb, sym::A_NODE, word("money", 1));
  attach_child(verb, sym::OBJ, word("book", 3));
  attach_child(verb, sym::TOINF, word("leave", 1, sym::VERB));  // left of the head
  struct Case { const char *id, *pattern, *expect; };
  const Case cases[] = {
      {"A-then-words", "A of the day", "1:A->money | 0:of the day"},
      {"object-slot", "OBJ to give", "1:OBJ->book | 0:to give"},
      {"missing-child-still-a-slot", "SUBJ here", "1:SUBJ | 0:here"},
      {"toinf-left-of-head", "TOINF now", "1:TOINF | 0:now"},
      {"plain-only", "just words", "0:just words"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(shape(bind_node_pattern(c.pattern, verb)), c.expect);
  }
  ParseNode *right = word("go", 5, sym::VERB);
  attach_child(verb, sym::TOINF, right);
  EXPECT_EQ(shape(bind_node_pattern("TOINF now", verb)), "1:TOINF->go | 0:now");
  EXPECT_EQ(bind_node_pattern("", verb), nullptr);
  EXPECT_EQ(bind_node_pattern(nullptr, verb), nullptr);
}

TEST_F(NodePatternTest, RefusesAPatternTooLongForItsCopy) {
  ParseNode *verb = word("see", 1, sym::VERB);
  attach_child(verb, sym::OBJ, word("it", 2));
  std::string fits = "OBJ " + std::string(kNodePatternSize - 1 - 4, 'x');
  std::string over = fits + "y";
  EXPECT_NE(bind_node_pattern(fits.c_str(), verb), nullptr);
  EXPECT_EQ(bind_node_pattern(over.c_str(), verb), nullptr);  // cut, it could bind the wrong slots
}

TEST_F(NodePatternTest, InstallsItselfAsTheParsersMatcher) {
  install_node_patterns();
  ParseNode *node = word("x", 1);
  EXPECT_NE(match_node_pattern("A wa", node), nullptr);
  match_node_pattern = no_node_pattern_match;
}

TEST_F(NodePatternTest, AppliesAnExpressionOrChangesNothing) {
  ParseNode *verb = word("see", 1, sym::VERB);
  ParseNode *obj = word("it", 2);
  attach_child(verb, sym::OBJ, obj);
  verb->meaning_mark = 3;
  apply_expression("", verb);
  EXPECT_EQ(verb->meaning_mark, 3);
  EXPECT_STREQ(verb->PRED->text, "see");
  apply_expression("OBJ look", verb);
  EXPECT_EQ(verb->meaning_mark, -1);
  ASSERT_NE(verb->PRED, nullptr);
  bool bound = false;
  for (PredCell *c = verb->PRED; c != nullptr; c = c->next) bound = bound || c->slot == obj;
  EXPECT_TRUE(bound);
}

TEST_F(NodePatternTest, VerbUseClass) {
  struct Case { const char *id; int expect; };
  auto verb = [](const char *w) { return word(w, 2, sym::VERB); };
  std::vector<std::pair<Case, ParseNode *>> cases;
  ParseNode *be = verb("be");
  attach_child(be, sym::OBJ, word("x", 3));
  cases.push_back({{"be-even-with-object", 20}, be});
  ParseNode *passive = verb("give");
  passive->INDIC.set(sym::PASSIV - kIndicFirst, true);
  cases.push_back({{"passive", 10}, passive});
  ParseNode *transitive = verb("take");
  attach_child(transitive, sym::OBJ, word("bus", 3));
  cases.push_back({{"object", 10}, transitive});
  ParseNode *ditransitive = verb("give");
  attach_child(ditransitive, sym::OBJ2, word("him", 3));
  cases.push_back({{"second-object", 10}, ditransitive});
  cases.push_back({{"bare", 20}, verb("run")});
  ParseNode *noun = word("time", 1);
  ParseNode *inf = verb("go");
  attach_child(noun, sym::TOINF, inf);
  cases.push_back({{"toinf-under-noun-without-object", 10}, inf});
  ParseNode *rel_parent = word("man", 1);
  ParseNode *rel = verb("see");
  attach_child(rel_parent, sym::RELCL, rel);
  attach_child(rel, sym::SUBJ, word("I", 0, sym::PRON));
  cases.push_back({{"relative-with-subject", 10}, rel});
  ParseNode *wh_parent = word("what", 1, sym::PRON);
  ParseNode *wh = verb("see");
  attach_child(wh_parent, sym::RELCL, wh);
  attach_child(wh, sym::SUBJ, word("I", 0, sym::PRON));
  cases.push_back({{"relative-under-wh-word", 20}, wh});
  // "the file that you want to open": the infinitive's object is the noun;
  // not when the clause has an object of its own or lacks its subject (the
  // noun is then that subject: "the man who wants to go").
  auto relative_infinitive = [&](int relation, bool subject, bool clause_object) {
    ParseNode *file = word("file", 1);
    ParseNode *want = verb("want");
    attach_child(file, sym::RELCL, want);
    if (subject) attach_child(want, sym::SUBJ, word("you", 3, sym::PRON));
    ParseNode *open = word("open", 6, sym::VERB);
    open->CAT = sym::INFCL;
    if (clause_object) attach_child(want, sym::OBJ, word("him", 4, sym::PRON));
    attach_child(want, relation, open);
    return open;
  };
  cases.push_back({{"infinitive-object-of-relative-clause", 10}, relative_infinitive(sym::OBJ, true, false)});
  cases.push_back({{"infinitive-after-verb-of-relative-clause", 10}, relative_infinitive(sym::TOINF, true, false)});
  cases.push_back({{"infinitive-of-subject-relative", 20}, relative_infinitive(sym::TOINF, false, false)});
  cases.push_back({{"infinitive-after-the-clause-object", 20}, relative_infinitive(sym::TOINF, true, true)});
  for (auto &[c, node] : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(verb_use_class(node), c.expect);
  }
}

TEST_F(NodePatternTest, PrecedingSlotNode) {
  ParseNode *a = word("care", 2), *b = word("child", 4);
  a->FUNC = sym::A_NODE;
  b->FUNC = sym::B_NODE;
  PredCell *list = new_pred_cell("take");
  list->next = new_pred_cell("A");
  list->next->slot = a;
  list->next->next = new_pred_cell("B");
  list->next->next->slot = b;
  ParseNode *node = word("x", 4);
  node->FUNC = sym::B_NODE;
  EXPECT_EQ(preceding_slot_node(list, node), a);
  node->FUNC = sym::A_NODE;
  EXPECT_EQ(preceding_slot_node(list, node), nullptr);  // the first slot has nothing before it
  node->FUNC = sym::SUBJ;
  EXPECT_EQ(preceding_slot_node(list, node), nullptr);
  ParseNode *obj = word("it", 5);
  attach_child(node, sym::OBJ, obj);
  EXPECT_EQ(preceding_slot_node(list, node), obj);
}

TEST_F(NodePatternTest, WordLists) {
  ParseNode *conj = word("and", 2, sym::CONJ);
  attach_child(conj, sym::CMODS, word("possible", 1, sym::ADJ));
  attach_child(conj, sym::CMODS, word("green", 3, sym::ADJ));
  EXPECT_EQ(impersonal_adjective(conj), 1);  // its first conjunct
  ParseNode *conj2 = word("and", 2, sym::CONJ);
  attach_child(conj2, sym::CMODS, word("green", 1, sym::ADJ));
  attach_child(conj2, sym::CMODS, word("possible", 3, sym::ADJ));
  EXPECT_EQ(impersonal_adjective(conj2), 0);
  EXPECT_EQ(impersonal_adjective(word("impolite", 1, sym::ADJ)), 1);
  EXPECT_EQ(impersonal_adjective(word("Possible", 1, sym::ADJ)), 0);  // exact case
  EXPECT_EQ(feeling_adjective("underway"), 1);
  EXPECT_EQ(feeling_adjective("happy"), 0);
  EXPECT_EQ(listed_object_verb(word("outweigh", 1, sym::VERB)), 1);
  EXPECT_EQ(listed_object_verb(word("weigh", 1, sym::VERB)), 0);
  EXPECT_EQ(in_adjunct_pair("change", "in"), 1);
  EXPECT_EQ(in_adjunct_pair("change", "on"), 0);
  EXPECT_EQ(in_adjunct_pair("grow", "in"), 0);
}

TEST(AmountComparison, ComparableAmounts) {
  struct Case { const char *id, *a, *b; bool comparable; const char *a_after, *b_after; };
  const Case cases[] = {
      {"shared-dollar", "$5", "$40", true, "5", "40"},
      {"ten-times-apart", "5", "60", false, "5", "60"},
      {"digit-and-marker", "5", "$6", false, "5", "$6"},
      {"commas", "1,000", "2,000", true, "1000", "2000"},
      {"shared-percent", "5%", "80%", false, "5", "80"},
      {"marker-and-digit-ends", "$5", "5%", false, "$5", "5%"},
      {"unshared-markers", "$5k", "#5m", true, "$5k", "#5m"},
      {"zero-is-comparable", "0", "900", true, "0", "900"},
      {"empty", "", "", true, "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char a[16], b[16];
    copy_field(a, c.a);
    copy_field(b, c.b);
    EXPECT_EQ(amount_comparison(a, b) != 0, c.comparable);
    EXPECT_STREQ(a, c.a_after);
    EXPECT_STREQ(b, c.b_after);
  }
  char out[4];
  EXPECT_EQ(strip_commas("1,234,567", out, sizeof out), 1);
  EXPECT_STREQ(out, "123");  // cut to the buffer
}

}  // namespace
