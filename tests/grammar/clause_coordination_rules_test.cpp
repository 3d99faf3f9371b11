// Rule file 7, participles, clauses and coordinations of verb phrases, on
// hand-made constituents: which trees each test takes, and what each build
// makes of them, with exact SCOREs.
#include "engine/grammar/clause_coordination_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "grammar/rule_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::build;
using vorlam_test::child_roles;
using vorlam_test::child_words;
using vorlam_test::has;
using vorlam_test::leaf;
using vorlam_test::likeness_factor;
using vorlam_test::run;
using vorlam_test::scored;

namespace {

// The fixture adds nothing to RuleTest. It is derived so that the tests here run and can be
// filtered under a suite name of their own.
class ClauseCoordinationRules : public vorlam_test::RuleTest {};

// A verb phrase: CAT VP over a verb.
ParseNode *verb_phrase(const char *text, std::initializer_list<int> features = {},
                       std::initializer_list<int> roles = {}) {
  // The leaf is made as a VERB and only its CAT is replaced, so `features` and `roles` mean here
  // what they mean for leaf(): flags on the node, and one child for each listed role, as the OBJ
  // child in ConjunctPassThroughs shows.
  ParseNode *node = leaf(text, features, roles, VERB);
  node->CAT = VP;
  return node;
}

// A coordination of verb phrases already made, joined by `joiner`.
ParseNode *verb_coordination(const char *joiner, std::initializer_list<int> features = {}) {
  // The coordination is made with no conjuncts and gets them below as verb phrases. `features`
  // describe the coordination itself, while PAST and PASTFORM go on the two conjuncts, so a test
  // that needs a past coordination has to pass PAST here.
  ParseNode *node = vorlam_test::coordination(joiner, {}, features);
  node->CAT = VP;
  // The order and the words matter to Coordinations: a rule that flattens its first conjunct must
  // yield "opened", "looked" and then its own last conjunct.
  for (const char *w : {"opened", "looked"}) attach_child(node, CMODS, verb_phrase(w, {PAST, PASTFORM}));
  return node;
}

// A subordinate clause over the fixed verb "rained", so the subordinator alone tells two clauses
// apart. It goes into a new cell set as both fword and efword, and SubordinateClauses reads it
// back with fword_text().
ParseNode *clause(const char *subordinator, std::initializer_list<int> features = {}) {
  ParseNode *node = leaf("rained", features, {}, VERB);
  node->CAT = SUBCL;
  set_fword_and_efword(node, new_fword_cell(subordinator));
  return node;
}

// Sets the bit on the node it is given and returns that same node, so the call can wrap an
// expression such as scored(...). It makes no copy.
ParseNode *with_pattern_bit(ParseNode *node, int bit) {
  set_pattern_bit(node, bit);
  return node;
}

TEST_F(ClauseCoordinationRules, VerbPhraseBeforeAParticiple) {
  // Each row holds a label, the name of a test, a function that makes the tree and the expected
  // answer. Labels repeat between tests ("plain" stands for both vp240 and vp245), so a row is
  // known by label and test together. The rows pair each refusal with what lifts it: vp240 refuses
  // XMOD unless COORDED is there too, and takes BEVERB with HAVESLOT or PSIMOD.
  run({
      {"plain", "vp240-vp", [] { return verb_phrase("sat"); }, true},
      {"extended", "vp240-vp", [] { return verb_phrase("sat", {XMOD}); }, false},
      {"extended coordination", "vp240-vp", [] { return verb_phrase("sat", {XMOD, COORDED}); }, true},
      {"modal", "vp241-vp", [] { return verb_phrase("can", {MODAL}); }, false},
      {"be", "vp243-vp", [] { return verb_phrase("was", {BEVERB}); }, false},
      {"be with slot", "vp240-vp", [] { return verb_phrase("was", {BEVERB, HAVESLOT}); }, true},
      {"be with PSIMOD", "vp240-vp", [] { return verb_phrase("was", {BEVERB, PSIMOD}); }, true},
      {"plain", "vp245-vp", [] { return verb_phrase("sat"); }, true},
      {"with slot", "vp246-vp", [] { return verb_phrase("sat", {HAVESLOT}); }, false},
      {"extended", "vp247-vp", [] { return verb_phrase("sat", {XMOD}); }, false},
      {"modal", "vp245-vp", [] { return verb_phrase("can", {MODAL}); }, false},
      {"be with slot", "vp250-vp", [] { return verb_phrase("was", {BEVERB, HAVESLOT}); }, true},
      {"be with PSIMOD", "vp251-vp", [] { return verb_phrase("was", {BEVERB, PSIMOD}); }, false},
      {"extended", "vp250-vp", [] { return verb_phrase("sat", {XMOD}); }, false},
      {"modal", "vp250-vp", [] { return verb_phrase("can", {MODAL}); }, false},
  });
}

// A present participle without an AMODS child passes exactly one of the
// three participle tests; one with such a child passes none.
TEST_F(ClauseCoordinationRules, ExactlyOneParticipleKind) {
  // The initializer_list member does not own its numbers. Their array lives as long as `cases`
  // because the rows are written in braces in its initializer; a row copied out to outlive the
  // table would point at dead storage. The other tables with such members depend on the same
  // thing.
  struct Case {
    const char *id, *verb;
    std::initializer_list<int> features;
    bool amods;
    int kind;  // index into `tests`, -1 for none
  };
  const char *const tests[] = {"vp240-presp", "vp241-presp", "vp243-presp"};
  const Case cases[] = {
      {"with PSMOD", "reading", {PSMOD}, false, 0},
      {"with PSMODS", "reading", {PSMODS}, false, 0},
      {"with slot", "reading", {HAVESLOT}, false, 0},
      {"bare", "reading", {}, false, 1},
      {"perception, with PSMOD", "listen", {PSMOD}, false, 2},
      {"perception, bare", "see", {}, false, 2},
      {"feel", "feel", {HAVESLOT}, false, 2},
      {"AMODS child", "reading", {PSMOD}, true, -1},
      {"perception with AMODS child", "hear", {}, true, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // A new participle is made for each of the three tests, so no test sees a tree that an earlier
    // one has handled.
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(tests[k]);
      ParseNode *participle = leaf(c.verb, c.features, {}, VERB);
      // The child's word plays no part in the table; what counts is that a child stands under
      // AMODS. PSMOD alone gives kind 0, and PSMOD with this child gives none.
      if (c.amods) attach_child(participle, AMODS, leaf("very"));
      // `kind` is compared with the index, so "bare" (1) expects false, true, false over the three
      // tests. With -1 no index matches, and all three must refuse.
      EXPECT_EQ(vorlam_test::accepts(tests[k], participle), k == c.kind);
    }
  }
  // The later rules share these tests.
  run({
      {"with PSMOD", "vp245-presp", [] { return leaf("reading", {PSMOD}); }, true},
      {"bare", "vp246-presp", [] { return leaf("reading"); }, true},
      {"hear", "vp247-presp", [] { return leaf("hear"); }, true},
      {"bare", "vp247-presp", [] { return leaf("reading"); }, false},
  });
}

TEST_F(ClauseCoordinationRules, PastParticipleAndClauseTests) {
  // The verb counts as well as the feature: PSMOD lets "buy" through vp250-pastp but not "write".
  // The two past participle tests also want different marks, since vp251-pastp takes HAVESLOT or
  // PSIMOD in these rows and refuses "buy" with PSMODS. In the clause rows "as" is taken by vp258
  // and vp259 and refused by vp257 and vp260.
  run({
      {"written with PSMOD", "vp250-pastp", [] { return leaf("write", {PSMOD}); }, false},
      {"bought with PSMOD", "vp250-pastp", [] { return leaf("buy", {PSMOD}); }, true},
      {"bought with PRMOD", "vp250-pastp", [] { return leaf("buy", {PRMOD}); }, true},
      {"bought bare", "vp250-pastp", [] { return leaf("buy"); }, false},
      {"used with slot", "vp251-pastp", [] { return leaf("use", {HAVESLOT}); }, true},
      {"left with PSIMOD", "vp251-pastp", [] { return leaf("leave", {PSIMOD}); }, true},
      {"used bare", "vp251-pastp", [] { return leaf("use"); }, false},
      {"bought with PSMODS", "vp251-pastp", [] { return leaf("buy", {PSMODS}); }, false},
      // A clause's subordinator picks its rule; "as" is a time word only after a comma.
      {"while", "vp257-subcl", [] { return clause("while"); }, true},
      {"since", "vp257-subcl", [] { return clause("since"); }, true},
      {"as", "vp257-subcl", [] { return clause("as"); }, false},
      {"because", "vp257-subcl", [] { return clause("because"); }, false},
      {"as", "vp258-subcl", [] { return clause("as"); }, true},
      {"until", "vp258-subcl", [] { return clause("until"); }, true},
      {"although", "vp258-subcl", [] { return clause("although"); }, false},
      {"as", "vp259-subcl", [] { return clause("as"); }, true},
      {"before", "vp259-subcl", [] { return clause("before"); }, false},
      {"no subordinator", "vp259-subcl", [] { return leaf("rained"); }, true},
      {"as", "vp260-subcl", [] { return clause("as"); }, false},
      {"when", "vp260-subcl", [] { return clause("when"); }, false},
      {"although", "vp260-subcl", [] { return clause("although"); }, true},
      {"with PSIMOD", "vp261-subcl", [] { return clause("when", {PSIMOD}); }, true},
      {"without PSIMOD", "vp262-subcl", [] { return clause("when"); }, false},
      {"comma", "vp258-punc", [] { return leaf(","); }, true},
      {"semicolon", "vp260-punc", [] { return leaf(";"); }, false},
  });
}

TEST_F(ClauseCoordinationRules, CoordinationTests) {
  // The rows separate the rules by the shape of their conjuncts. A plain first phrase passes
  // vp270, a coordination passes vp272, a comma list with COMMOD passes vp274, and vp280 takes
  // "and" or "or" but nothing MIXED. As Coordinations expects vp280 to mark its own result MIXED,
  // that result cannot be the first conjunct of vp280 again. A last conjunct with HAVESUBJ is
  // refused wherever it is tried.
  run({
      {"plain", "vp270-vp1", [] { return verb_phrase("sang"); }, true},
      {"coordinated", "vp271-vp1", [] { return verb_coordination("and"); }, false},
      {"and", "vp270-conj", [] { return leaf("and", {CCONJ}, {}, CONJ); }, true},
      {"comma", "vp280-conj", [] { return leaf(","); }, false},
      {"plain", "vp270-vp2", [] { return verb_phrase("danced"); }, true},
      {"coordinated", "vp270-vp2", [] { return verb_coordination("and"); }, false},
      {"with subject", "vp272-vp2", [] { return verb_phrase("danced", {HAVESUBJ}); }, false},
      {"coordinated", "vp271-vp2", [] { return verb_coordination("and"); }, true},
      {"with subject", "vp271-vp2", [] { return verb_phrase("danced", {HAVESUBJ}); }, false},
      {"coordinated", "vp272-vp1", [] { return verb_coordination("and"); }, true},
      {"coordinated, PSMOD", "vp272-vp1", [] { return verb_coordination("and", {PSMOD}); }, false},
      {"plain", "vp272-vp1", [] { return verb_phrase("sang"); }, false},
      {"comma list", "vp274-vp1", [] { return verb_coordination(",", {COMMOD}); }, true},
      {"no comma", "vp278-vp1", [] { return verb_coordination(",", {}); }, false},
      {"comma list, PSMOD", "vp278-vp1", [] { return verb_coordination(",", {COMMOD, PSMOD}); }, false},
      {"with subject", "vp274-vp2", [] { return verb_phrase("left", {HAVESUBJ}); }, false},
      {"plain", "vp275-vp1", [] { return verb_phrase("sang"); }, true},
      {"and", "vp275-vp1", [] { return verb_coordination("and"); }, true},
      {"comma list", "vp275-vp1", [] { return verb_coordination(","); }, false},
      {"or", "vp275-vp2", [] { return verb_coordination("or"); }, true},
      {"or, with subject", "vp275-vp2", [] { return verb_coordination("or", {HAVESUBJ}); }, false},
      {"comma list", "vp275-vp2", [] { return verb_coordination(","); }, false},
      {"coordinated", "vp276-vp1", [] { return verb_coordination(","); }, false},
      {"coordinated", "vp276-vp2", [] { return verb_coordination(","); }, false},
      {"and", "vp280-vp1", [] { return verb_coordination("and"); }, true},
      {"or", "vp280-vp1", [] { return verb_coordination("or"); }, true},
      {"comma list", "vp280-vp1", [] { return verb_coordination(","); }, false},
      {"mixed", "vp280-vp1", [] { return verb_coordination("and", {MIXED}); }, false},
      {"plain", "vp280-vp1", [] { return verb_phrase("sang"); }, false},
  });
}

TEST_F(ClauseCoordinationRules, AdjunctAndCallTests) {
  // PSIMOD lifts the refusal of HAVESLOT in vp281-vp. For vp282 the verb must be "call", active,
  // with none of OBJ, OBJ2 and OCOMP filled, because the build adds the OCOMP child itself.
  run({
      {"plain", "vp281-vp", [] { return verb_phrase("sign"); }, true},
      {"modal", "vp281-vp", [] { return verb_phrase("can", {MODAL}); }, false},
      {"with adjunct", "vp281-vp", [] { return verb_phrase("sign", {}, {ADJUNCT}); }, false},
      {"with slot", "vp281-vp", [] { return verb_phrase("is", {HAVESLOT}); }, false},
      {"with slot and PSIMOD", "vp281-vp", [] { return verb_phrase("is", {HAVESLOT, PSIMOD}); }, true},
      {"call", "vp282-vp", [] { return verb_phrase("call"); }, true},
      {"name", "vp282-vp", [] { return verb_phrase("name"); }, false},
      {"passive", "vp282-vp", [] { return verb_phrase("call", {PASSIV}); }, false},
      {"with object", "vp282-vp", [] { return verb_phrase("call", {}, {OBJ}); }, false},
      {"with second object", "vp282-vp", [] { return verb_phrase("call", {}, {OBJ2}); }, false},
      {"with complement", "vp282-vp", [] { return verb_phrase("call", {}, {OCOMP}); }, false},
      {"home", "vp282-np", [] { return leaf("home", {OBJP}); }, true},
      {"human", "vp282-np", [] { return leaf("doctor", {OBJP, HUMAN}); }, false},
      {"animal", "vp282-np", [] { return leaf("dog", {OBJP, ANIMAL}); }, false},
      {"subject form", "vp282-np", [] { return leaf("home"); }, false},
  });
}

// "sat reading": the participle becomes PARTCL; INTRAN2 of the verb phrase
// weighs in the later three.
TEST_F(ClauseCoordinationRules, Participles) {
  // `weight` is the rule's own constant and `factor` what the features of the verb phrase add to
  // it. They are kept apart so that a wrong SCORE can be traced to one or the other.
  struct Case {
    const char *rule, *verb;
    std::initializer_list<int> verb_features, participle_features;
    bool auxrule;
    double factor, weight;
  };
  // The two vp245 rows differ only in INTRAN2: with it the SCORE is 2.0 * 0.9 * 0.5 * 0.8 = 0.72,
  // without it 0.36. The vp251 row also has INTRAN2 but keeps factor 1.0, which pins down that
  // this rule ignores it.
  const Case cases[] = {
      {"vp240", "read", {}, {PSMOD}, false, 1.0, 0.5},
      {"vp241", "read", {}, {}, true, 1.0, 0.3},
      {"vp243", "listen", {}, {}, false, 1.0, 1.3},
      {"vp245", "read", {INTRAN2}, {PSMOD}, false, 2.0, 0.9},
      {"vp245", "read", {}, {PSMOD}, false, 1.0, 0.9},
      {"vp246", "read", {INTRAN2}, {}, false, 1.5, 0.6},
      {"vp247", "hear", {INTRAN2}, {}, false, 2.0, 1.6},
      {"vp250", "buy", {}, {PSMOD}, false, 1.0, 0.1},
      {"vp251", "use", {INTRAN2}, {PSMOD}, false, 1.0, 0.01},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // The two inputs have unequal SCOREs, neither of them 1, so a build that left one out or
    // counted it twice would miss the expected product.
    ParseNode *sat = scored(verb_phrase("sat", c.verb_features), 0.5);
    ParseNode *participle = scored(leaf(c.verb, c.participle_features, {}, VERB), 0.8);
    ParseNode *r = build(c.rule, {sat, participle});
    // ASSERT leaves the whole test, not just this row, since the lines below read through `r`.
    // After a refused build the later rows are not run.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_STREQ(pred_text(r), "sat");
    EXPECT_TRUE(has(r, PSMOD));
    EXPECT_TRUE(has(r, XMOD));
    EXPECT_EQ(has(r, AUXRULE), c.auxrule);
    // The verb phrase came in without children, so the list must hold the participle and nothing
    // else.
    EXPECT_EQ(child_roles(r), std::vector<int>{PARTCL});
    EXPECT_EQ(child_words(r), std::vector<std::string>{c.verb});
    EXPECT_DOUBLE_EQ(r->SCORE, c.factor * c.weight * 0.5 * 0.8);
  }
}

// "stayed while it rained", "failed, although he tried": the clause is the
// ADVCL child, after a comma marked COMMOD (on the new tree only); the
// factors read the verb phrase as it came in.
TEST_F(ClauseCoordinationRules, SubordinateClauses) {
  struct Case {
    const char *id, *rule, *subordinator;
    std::initializer_list<int> verb_features;
    bool comma, psmod;
    double factor, weight;
  };
  // The rows show which features each rule weighs. COORDED multiplies by 20.5 in vp257 only: 20.5
  // * 13.5 * 0.5 * 0.8 = 110.7. XMOD costs 0.8 in vp257, vp258 and vp259, but nothing in vp261 and
  // vp262, where MODAL alone still halves. The result has XMOD in each row, so a factor read after
  // the build had set it would come out wrong for "time".
  const Case cases[] = {
      {"time", "vp257", "while", {}, false, false, 1.0, 13.5},
      {"after a coordination", "vp257", "while", {COORDED}, false, false, 20.5, 13.5},
      {"extended modal", "vp257", "while", {XMOD, MODAL}, false, false, 0.8 * 0.5, 13.5},
      {"as after a comma", "vp258", "as", {XMOD}, true, false, 0.8, 9.5},
      {"after a coordination", "vp258", "when", {COORDED, MODAL}, true, false, 0.5, 9.5},
      {"because", "vp259", "because", {}, false, true, 1.0, 0.8},
      {"after a coordination", "vp259", "because", {COORDED, XMOD}, false, true, 0.8, 0.8},
      {"although after a comma", "vp260", "although", {MODAL}, true, true, 0.5, 1.1},
      {"with PSIMOD", "vp261", "when", {XMOD, COORDED}, false, true, 1.0, 20.5},
      {"with PSIMOD, modal", "vp261", "when", {MODAL}, false, true, 0.5, 20.5},
      {"with PSIMOD after a comma", "vp262", "when", {XMOD, MODAL}, true, true, 0.5, 10.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.rule) + ": " + c.id);
    ParseNode *vp = scored(verb_phrase("stayed", c.verb_features), 0.5);
    // PSIMOD is put on the clause in all rows, though only those of vp261 and vp262 are labelled
    // with it. The SCOREs expected from vp257 to vp260 therefore hold for a clause that has it.
    ParseNode *sub = scored(clause(c.subordinator, {PSIMOD}), 0.8);
    // The comma is a constituent of its own with SCORE 0.9, so the same row data serves rules of
    // two and of three constituents.
    ParseNode *r = c.comma ? build(c.rule, {vp, scored(leaf(","), 0.9), sub}) : build(c.rule, {vp, sub});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_STREQ(pred_text(r), "stayed");
    EXPECT_TRUE(has(r, XMOD));
    EXPECT_EQ(has(r, PSMOD), c.psmod);
    ASSERT_EQ(child_roles(r), std::vector<int>{ADVCL});
    // The assertion above guarantees exactly one child, which makes this direct read of the first
    // one valid.
    EXPECT_STREQ(fword_text(r->ATTRS->child), c.subordinator);
    EXPECT_EQ(has(r->ATTRS->child, COMMOD), c.comma);
    // With a comma the child has COMMOD and `sub` must not, so the mark has to go on a copy of the
    // clause. Marking the clause itself would change a tree that other builds may still use.
    EXPECT_FALSE(has(sub, COMMOD));
    // The comma's SCORE enters the product too. For "as after a comma" that is 0.8 * 9.5 * 0.5 *
    // 0.9 * 0.8 = 2.736.
    EXPECT_DOUBLE_EQ(r->SCORE, c.factor * c.weight * 0.5 * (c.comma ? 0.9 : 1.0) * 0.8);
  }
}

// The conjunct categories take a verb phrase as it is, SCORE included.
TEST_F(ClauseCoordinationRules, ConjunctPassThroughs) {
  for (const char *rule : {"vp254", "vp255"}) {
    SCOPED_TRACE(rule);
    ParseNode *in = scored(verb_phrase("sang", {PAST, HAVESLOT}, {OBJ}), 0.5);
    ParseNode *r = build(rule, {in});
    ASSERT_NE(r, nullptr);
    // Even a rule that changes nothing must return a new node, so that later changes to the result
    // do not reach the constituent.
    EXPECT_NE(r, in);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_TRUE(has(r, PAST));
    EXPECT_TRUE(has(r, HAVESLOT));
    EXPECT_EQ(child_roles(r), std::vector<int>{OBJ});
    EXPECT_DOUBLE_EQ(r->SCORE, 0.5);
  }
}

// The joining word of a coordination: a comma, or a conjunction.
ParseNode *joining_word(const char *text) {
  // The comma is PUNC and has no CCONJ; any other text becomes a conjunction with both marks.
  // strcmp is needed because comparing the pointers would not compare the words.
  return std::strcmp(text, ",") == 0 ? leaf(",", {}, {}, PUNC) : leaf(text, {CCONJ}, {}, CONJ);
}

// The constituents of a coordination rule of n constituents: a comma scored
// 0.7 before the conjunction in the rules of four.
std::vector<ParseNode *> coordination_constituents(int n, ParseNode *first, ParseNode *joiner, ParseNode *last) {
  // Any n other than 4 gives the three-part form. The added comma has 0.7, a value no other
  // constituent here uses, so its share in the product can be told from the rest.
  if (n == 4) return {first, scored(leaf(",", {}, {}, PUNC), 0.7), joiner, last};
  return {first, joiner, last};
}

// A return of 1 means the trees were left as they were, not that something was built:
// CoordinationGuards sends refused rows through here and gets a null result. The check is an
// EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
ParseNode *build_list(const char *rule, const std::vector<ParseNode *> &trees) {
  ParseNode *result = nullptr;
  EXPECT_EQ(check_build_keeps_trees(vorlam_test::code_of(rule), trees.data(), static_cast<int>(trees.size()), &result),
            1)
      << rule << " changed a tree it was handed";
  return result;
}

// "sang and danced", "sang and danced and laughed", "sings, dances, or
// plays": the head, the conjuncts, the merged verb features and the SCORE
// of each coordination rule.
TEST_F(ClauseCoordinationRules, Coordinations) {
  // A null `first_joiner` makes the first conjunct the plain phrase "sang". `flattens` says that
  // the conjuncts of a coordinated first one are taken over singly instead of the coordination
  // staying whole as one child.
  struct Case {
    const char *rule;
    int n;
    const char *joiner, *first_joiner;  // first_joiner: the first conjunct is a coordination
    bool flattens;
    const char *pred;
    bool commod, predic, mixed, psmod_prmod;
    double weight;
  };
  // `pred` need not be the joining word: vp278 joins with a comma and still reads "and", while
  // vp276 keeps the comma. In vp280 the first coordination stays whole, so the children read
  // "and", "danced"; in vp272 they read "opened", "looked", "danced".
  const Case cases[] = {
      {"vp270", 3, "and", nullptr, false, "and", false, false, false, false, 2.5},
      {"vp271", 3, "and", nullptr, false, "and", false, false, false, false, 2.5},
      {"vp272", 3, "and", "and", true, "and", false, false, false, false, 7.3},
      // The list keeps its conjunction: "sings, dances, or plays" reads "or".
      {"vp274", 4, "or", ",", true, "or", true, true, false, false, 14.3},
      {"vp275", 4, "and", nullptr, false, "and", true, false, false, false, 1.0},
      {"vp276", 3, ",", nullptr, false, ",", true, false, false, false, 0.5},
      {"vp278", 3, ",", ",", true, "and", true, false, false, true, 1.0},
      {"vp280", 3, "or", "and", false, "or", false, false, true, false, 1.1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // The first conjunct: present and past, active, with a slot and PRMOD, PATTERN bit 3.
    const std::initializer_list<int> first_features = {PRES, PAST, PASTFORM, ACTIVE, HAVESLOT, PRMOD};
    // The first conjunct has no COMMOD, which vp278-vp1 asks for in CoordinationTests, yet vp278
    // is expected to build. These rows thus check the build step alone, and acceptance of the
    // constituents is checked there.
    ParseNode *first = c.first_joiner != nullptr ? verb_coordination(c.first_joiner, first_features)
                                                 : verb_phrase("sang", first_features);
    with_pattern_bit(scored(first, 0.5), 3);
    // The last: past, passive, PSIMOD and PSMOD, PATTERN bit 5.
    ParseNode *last = with_pattern_bit(scored(verb_phrase("danced", {PAST, PASTFORM, PASSIV, PSIMOD, PSMOD}), 0.8), 5);
    ParseNode *joiner = scored(joining_word(c.joiner), 0.9);
    ParseNode *r = build_list(c.rule, coordination_constituents(c.n, first, joiner, last));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_EQ(r->POS, CONJ);
    EXPECT_STREQ(pred_text(r), c.pred);
    EXPECT_STREQ(r->EPRED, c.pred);
    // A coordination kept as a child shows up under its joining word, hence `first_joiner` as the
    // first expected word. The next line replaces the list for the rules that flatten.
    std::vector<std::string> conjuncts = {c.first_joiner != nullptr ? c.first_joiner : "sang", "danced"};
    if (c.flattens) conjuncts = {"opened", "looked", "danced"};
    EXPECT_EQ(child_words(r), conjuncts);
    EXPECT_EQ(child_roles(r), std::vector<int>(conjuncts.size(), CMODS));

    EXPECT_TRUE(has(r, COORDED));
    EXPECT_EQ(has(r, MIXED), c.mixed);
    EXPECT_TRUE(has(r, XMOD));
    EXPECT_EQ(has(r, COMMOD), c.commod);
    EXPECT_EQ(has(r, PREDIC), c.predic);
    EXPECT_TRUE(has(r, PAST));  // both conjuncts
    EXPECT_TRUE(has(r, PASTFORM));
    EXPECT_FALSE(has(r, PRES));  // the first only
    EXPECT_FALSE(has(r, ACTIVE));
    EXPECT_EQ(has(r, PASSIV), c.mixed);  // the last only: a mixed coordination follows it
    EXPECT_TRUE(has(r, HAVESLOT));       // either
    EXPECT_TRUE(has(r, PSIMOD));
    EXPECT_FALSE(has(r, HAVEAUX));
    EXPECT_TRUE(test_pattern_bit(r, 3));  // the first conjunct's PATTERN
    EXPECT_FALSE(test_pattern_bit(r, 5));
    // The first conjunct has PRMOD and the last PSMOD, but only vp278 shows them on its result. In
    // the other rules both must be gone.
    EXPECT_EQ(has(r, PSMOD), c.psmod_prmod);
    EXPECT_EQ(has(r, PRMOD), c.psmod_prmod);
    // likeness_factor() is worked out from the same two conjuncts and not written as a number, so
    // this line fixes the weight and the product but not the likeness itself. For vp274 the rest
    // is 14.3 * 0.5 * 0.7 * 0.9 * 0.8 = 3.6036.
    EXPECT_DOUBLE_EQ(r->SCORE,
                     likeness_factor(first, last) * c.weight * 0.5 * (c.n == 4 ? 0.7 : 1.0) * 0.9 * 0.8);
  }
}

// The first and the last conjunct must agree before anything is built; the
// extended coordination must have the conjunction's word ("sang and danced
// or laughed" goes to vp280).
TEST_F(ClauseCoordinationRules, CoordinationGuards) {
  // The conjuncts are functions, so a row makes its trees only when it runs and rows that name the
  // same lambda do not share nodes.
  struct Case {
    const char *id, *rule;
    int n;
    std::function<ParseNode *()> first, last;
    const char *joiner;
    bool built;
  };
  // "sings" and "dances" both have SGPRES3 and "dance" lacks it. That one feature is the whole
  // difference behind the "number" rows.
  auto sings = [] { return verb_phrase("sings", {PRES, PRESFORM, SGPRES3}); };
  auto dances = [] { return verb_phrase("dances", {PRES, PRESFORM, SGPRES3}); };
  auto dance = [] { return verb_phrase("dance", {PRES, PRESFORM}); };
  auto singing = [] { return verb_phrase("singing", {PRESPFORM}); };
  auto danced = [] { return verb_phrase("danced", {PAST, PASTFORM}); };
  auto sang_and_danced = [] { return verb_coordination("and", {COMMOD}); };
  // The same pair, "sang and danced" with "or", is refused by vp272 and built by vp280, so the two
  // rules do not both cover it. The vp274 row joins a past coordination to a present "dance" and
  // is built, because a coordinated first conjunct is not held to the tense of the last.
  const Case cases[] = {
      {"agree", "vp270", 3, sings, dances, "and", true},
      {"number", "vp270", 3, sings, dance, "and", false},
      {"number", "vp276", 3, sings, dance, ",", false},
      {"number", "vp275", 4, sings, dance, "or", false},
      {"participle and past", "vp271", 3, singing, danced, "and", false},
      {"same conjunction", "vp272", 3, sang_and_danced, danced, "and", true},
      {"other conjunction", "vp272", 3, sang_and_danced, danced, "or", false},
      {"other conjunction", "vp280", 3, sang_and_danced, danced, "or", true},
      {"coordination, any tense", "vp274", 4, sang_and_danced, dance, "or", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.rule) + ": " + c.id);
    // The constituents get no SCORE of their own here, as only whether something is built is
    // checked.
    ParseNode *r = build_list(c.rule, coordination_constituents(c.n, c.first(), joining_word(c.joiner), c.last()));
    EXPECT_EQ(r != nullptr, c.built);
  }
}

// A coordinated first conjunct agrees with any last one, but its SCORE (on
// this call's copy) is halved when exactly one of them has an auxiliary.
TEST_F(ClauseCoordinationRules, AuxiliaryMismatchHalvesTheFirstConjunct) {
  struct Case {
    bool first_aux, last_aux;
    double factor;
  };
  for (const Case &c : {Case{false, false, 1.0}, Case{true, false, 0.5}, Case{false, true, 0.5}, Case{true, true, 1.0}}) {
    // The bools print as digits, so "10" in a failure means that only the first conjunct has an
    // auxiliary.
    SCOPED_TRACE(std::to_string(c.first_aux) + std::to_string(c.last_aux));
    // The type is spelled out in both branches because a bare braced list cannot be an operand of
    // the conditional operator.
    ParseNode *first = scored(verb_coordination("and", c.first_aux ? std::initializer_list<int>{HAVEAUX}
                                                                   : std::initializer_list<int>{}),
                              0.5);
    ParseNode *last = scored(verb_phrase("laughed", c.last_aux ? std::initializer_list<int>{HAVEAUX, PAST}
                                                               : std::initializer_list<int>{PAST}),
                             0.8);
    ParseNode *r = build("vp272", {first, scored(joining_word("and"), 0.9), last});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(has(r, HAVEAUX), c.first_aux || c.last_aux);
    // The original must still have 0.5 after the build. Halving it in place would halve it again
    // in each further build that uses the same tree.
    EXPECT_DOUBLE_EQ(first->SCORE, 0.5);
    // With one auxiliary the first conjunct counts as 0.25, so the product beside the likeness is
    // 7.3 * 0.25 * 0.9 * 0.8 = 1.314. With none or two it is 2.628.
    EXPECT_DOUBLE_EQ(r->SCORE, likeness_factor(first, last) * 7.3 * (0.5 * c.factor) * 0.9 * 0.8);
  }
}

// Conjuncts of SCORE 0 give a finite SCORE; a flattening rule whose first
// conjunct has no conjuncts of its own attaches only the last one.
TEST_F(ClauseCoordinationRules, CoordinationEdgeCases) {
  for (const char *rule : {"vp270", "vp276"}) {
    SCOPED_TRACE(rule);
    // All three constituents have SCORE 0, so the product is exactly 0 and plain equality will do.
    // A NaN from a division by a zero SCORE would fail both checks.
    ParseNode *r = build(rule, {scored(verb_phrase("sang"), 0.0), scored(joining_word(","), 0.0),
                                scored(verb_phrase("danced"), 0.0)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(std::isfinite(r->SCORE));
    EXPECT_EQ(r->SCORE, 0.0);
  }
  ParseNode *empty = vorlam_test::coordination("and", {});
  empty->CAT = VP;
  // The joiner must be "and", like the word of the empty coordination; vp272 refuses a different
  // conjunction, and the flattening would not be reached.
  ParseNode *r = build("vp272", {empty, joining_word("and"), verb_phrase("laughed")});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(child_words(r), std::vector<std::string>{"laughed"});
}

// "..., did not sign": a clause before the verb phrase is its ADJUNCT; the
// verb phrase stays negative unless neither it nor the clause is.
TEST_F(ClauseCoordinationRules, ClauseBeforeAVerbPhrase) {
  struct Case {
    const char *id;
    std::initializer_list<int> clause_features, verb_features;
    bool neg, xmod;
    double factor;
  };
  // COMMOD raises the factor of PSIMOD from 9 to 81, which gives 81 * 0.1 * 0.5 * 0.8 = 3.24
  // against 0.04 for the plain row. NEG can come from either side, from AJPNEG on the clause or
  // NEG on the verb phrase, while XMOD is shown coming from the clause.
  const Case cases[] = {
      {"plain", {}, {}, false, false, 1.0},
      {"negative clause", {AJPNEG}, {}, true, false, 1.0},
      {"negative verb phrase", {}, {NEG}, true, false, 1.0},
      {"extended clause", {XMOD}, {}, false, true, 1.0},
      {"PSIMOD", {PSIMOD}, {NEG}, true, false, 9.0},
      {"PSIMOD after a comma", {PSIMOD, COMMOD}, {}, false, false, 81.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *sub = scored(clause("when", c.clause_features), 0.5);
    ParseNode *vp = scored(verb_phrase("sign", c.verb_features), 0.8);
    // The clause comes first but the second constituent is the head, which is why the result must
    // read "sign" and hold the clause as a child.
    ParseNode *r = build("vp281", {sub, vp});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_STREQ(pred_text(r), "sign");
    EXPECT_TRUE(has(r, PRMOD));
    EXPECT_EQ(has(r, NEG), c.neg);
    EXPECT_EQ(has(r, XMOD), c.xmod);
    EXPECT_EQ(child_roles(r), std::vector<int>{ADJUNCT});
    EXPECT_DOUBLE_EQ(r->SCORE, c.factor * 0.1 * 0.5 * 0.8);
  }
}

// "(the place) we call home": the noun phrase is OCOMP; one that is neither
// an object form, a name nor a number is refused after the copy.
TEST_F(ClauseCoordinationRules, CallWithAComplement) {
  struct Case {
    const char *id;
    std::function<ParseNode *()> np;
    bool built, xmod;
    double factor;
  };
  // The 0.2 belongs to a noun phrase that has XMOD and an ADJUNCT child together; the table does
  // not say what either does alone. The last row is refused, so its `xmod` and `factor` are never
  // read.
  const Case cases[] = {
      {"home", [] { return leaf("home", {OBJP}); }, true, false, 1.0},
      {"name", [] { return leaf("Sunday", {PRNOUN}); }, true, false, 1.0},
      {"number", [] { return leaf("seven", {KNUM}); }, true, false, 1.0},
      {"extended, with adjunct", [] { return leaf("home", {OBJP, XMOD}, {ADJUNCT}); }, true, true, 0.2},
      {"subject form", [] { return leaf("home"); }, false, false, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *r = build("vp282", {scored(verb_phrase("call"), 0.5), scored(c.np(), 0.8)});
    // Null is the right answer for a refused row, so the comparison comes first and the loop then
    // moves on before anything reads `r`.
    ASSERT_EQ(r != nullptr, c.built);
    if (r == nullptr) continue;
    EXPECT_STREQ(pred_text(r), "call");
    // The phrase "call" came in without HAVESLOT, so the build itself must set it.
    EXPECT_TRUE(has(r, HAVESLOT));
    EXPECT_EQ(has(r, XMOD), c.xmod);
    EXPECT_EQ(child_roles(r), std::vector<int>{OCOMP});
    EXPECT_DOUBLE_EQ(r->SCORE, c.factor * 0.1 * 0.5 * 0.8);
  }
}

// The two rule groups as the name tables give them.
TEST_F(ClauseCoordinationRules, NameTables) {
  // `first` and `last` are codes, both inclusive, and rules and tests share one numbering. The
  // counts must fill the range: 1917 to 1957 is 41 codes, 16 rules and 25 tests, and 1958 to 1995
  // is 38, 10 and 28. A rule or test added to a group changes its count and shifts the codes after
  // it.
  struct Case {
    const char *id;
    int first, last, rules, tests;
    const char *first_name, *last_name;
  };
  const Case cases[] = {{"participles and clauses", 1917, 1957, 16, 25, "vp240-vp", "vp262"},
                        {"coordinations", 1958, 1995, 10, 28, "vp270-vp1", "vp282"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    const vorlam_test::NameCount n = vorlam_test::count_names(c.first, c.last);
    EXPECT_EQ(n.unnamed, 0);
    EXPECT_EQ(n.rules, c.rules);
    EXPECT_EQ(n.tests, c.tests);
    EXPECT_STREQ(rule_name_of_code(c.first), c.first_name);
    EXPECT_STREQ(rule_name_of_code(c.last), c.last_name);
  }
  // The code after the last one must have no name, so a rule appended behind vp282 shows up here
  // even if the table above is left alone.
  EXPECT_EQ(rule_name_of_code(1996), nullptr);
}

// The argument is the number of the rule file, not of a rule. The tests that call build() directly
// compare only single marks or SCOREs of their inputs, if any, so this check covers the rules they
// use.
TEST_F(ClauseCoordinationRules, BuildsChangeOnlyTheirCopies) { vorlam_test::expect_builds_keep_trees(7); }

}  // namespace
