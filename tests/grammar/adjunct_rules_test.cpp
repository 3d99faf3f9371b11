// Rule file 7, adjuncts (vp228 to vp239) on hand-made constituents: which
// trees each test takes, what each build makes of them, with exact SCOREs.
#include "engine/grammar/adjunct_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "grammar/rule_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::child_roles;
using vorlam_test::has;
using vorlam_test::run;
using vorlam_test::run_builds;
using vorlam_test::scored;

namespace {

class AdjunctRules : public vorlam_test::RuleTest {};

using Tree = std::vector<ParseNode *>;
using vorlam_test::ordered_leaf;

// The roles stand for children the verb phrase already has: "read" with {OBJ} shows the children
// OBJ, ADJUNCT once a rule has added its phrase.
ParseNode *verb(const char *text, std::initializer_list<int> features = {}, std::initializer_list<int> roles = {}) {
  return ordered_leaf(text, features, roles, VERB);
}

// A prepositional phrase: its object with the preposition as function word.
ParseNode *phrase(const char *preposition, const char *object, std::initializer_list<int> features = {},
                  std::initializer_list<int> roles = {}) {
  ParseNode *node = ordered_leaf(object, features, roles);
  // Sets the function word and EFWORD together. They can part later: vp235 empties the first on
  // its new tree while EFWORD still says "by".
  set_fword_and_efword(node, new_fword_cell(preposition));
  return node;
}

// XMOD alone keeps a verb phrase out of vp229 and vp230, but with COORDED vp229 and vp231 take it.
// HAVESLOT depends on the children: vp229 refuses it beside OBJ and takes it beside SCOMP, while
// vp236 takes it beside OBJ and refuses it bare. Voice separates vp234, which wants an active
// verb, from vp235 and vp236, which want a passive one; vp235 also refuses a passive that already
// has a subject.
TEST_F(AdjunctRules, VerbPhraseTests) {
  // A row holds a label, the name of the test, a function that makes the tree and the expected
  // answer. Labels repeat on purpose, so that the same tree can be seen to pass one test and fail
  // another.
  run({
      {"signed", "vp228-vp", [] { return verb("signed"); }, true},
      {"with adjunct", "vp228-vp", [] { return verb("signed", {}, {ADJUNCT}); }, false},
      {"modal", "vp228-vp", [] { return verb("can", {MODAL}); }, false},
      {"be", "vp228-vp", [] { return verb("is", {BEVERB}); }, false},
      {"extended", "vp228-vp", [] { return verb("signed", {XMOD}); }, true},
      {"extended", "vp229-vp", [] { return verb("signed", {XMOD}); }, false},
      {"coordinated extended", "vp229-vp", [] { return verb("signed", {XMOD, COORDED}); }, true},
      {"slot filled", "vp229-vp", [] { return verb("made", {HAVESLOT}, {OBJ}); }, false},
      {"slot filled by complement", "vp229-vp", [] { return verb("became", {HAVESLOT}, {SCOMP}); }, true},
      {"be", "vp239-vp", [] { return verb("is", {BEVERB}); }, true},
      {"modal", "vp239-vp", [] { return verb("can", {MODAL}); }, false},
      {"signed", "vp230-vp", [] { return verb("signed"); }, true},
      {"passive", "vp230-vp", [] { return verb("signed", {PASSIV}); }, false},
      {"extended", "vp230-vp", [] { return verb("signed", {XMOD}); }, false},
      {"coordinated extended", "vp231-vp", [] { return verb("signed", {XMOD, COORDED}); }, true},
      {"slot filled plainly, node child", "vp230-vp", [] { return verb("put", {HAVESLOT}, {A_NODE}); }, false},
      {"slot filled plainly, no node child", "vp230-vp", [] { return verb("put", {HAVESLOT}); }, true},
      {"node child, idiom", "vp238-vvp", [] { return verb("put", {HAVESLOT, PSIMOD}, {A_NODE}); }, true},
      {"node child, second object", "vp230-vp", [] { return verb("gave", {HAVESLOT}, {A_NODE, OBJ2}); }, true},
      {"slot filled plainly", "vp232-vp", [] { return verb("put", {HAVESLOT}); }, false},
      {"slot filled by complement", "vp232-vp", [] { return verb("seemed", {HAVESLOT}, {SCOMP}); }, true},
      {"adverb after it", "vp232-vp", [] { return verb("put", {HAVESLOT, PSMODS}); }, true},
      {"active", "vp234-vp", [] { return verb("broke"); }, true},
      {"passive", "vp234-vp", [] { return verb("broken", {PASSIV}); }, false},
      {"passive", "vp235-vp", [] { return verb("broken", {PASSIV}); }, true},
      {"active", "vp235-vp", [] { return verb("broke"); }, false},
      {"passive with subject", "vp235-vp", [] { return verb("broken", {PASSIV}, {SUBJ}); }, false},
      {"extended passive", "vp235-vp", [] { return verb("broken", {PASSIV, XMOD}); }, false},
      {"passive", "vp236-vp", [] { return verb("broken", {PASSIV}); }, true},
      {"passive, slot filled", "vp236-vp", [] { return verb("made", {PASSIV, HAVESLOT}); }, false},
      {"passive, slot filled by object", "vp236-vp", [] { return verb("given", {PASSIV, HAVESLOT}, {OBJ}); }, true},
      {"active", "vp236-vp", [] { return verb("broke"); }, false},
      {"extended", "vp237-vp", [] { return verb("broke", {XMOD}); }, false},
  });
}

// The preposition and the comma divide the phrases among the rules. vp230 takes "in" without a
// comma and vp231 with one, and both leave "by" alone; "to" goes to vp232 and vp236, "of" to
// vp232, "by" to vp234. The comparison heeds case, as "By" fails in vp235. SENTBEGIN bars a phrase
// from vp230, vp232 and vp235, but not from vp237, which asks for a MODS child instead.
TEST_F(AdjunctRules, PrepositionalPhraseTests) {
  run({
      {"in", "vp230-pp", [] { return phrase("in", "garden"); }, true},
      {"no function word", "vp230-pp", [] { return ordered_leaf("garden"); }, true},
      {"by", "vp230-pp", [] { return phrase("by", "wind"); }, false},
      {"to", "vp238-pp", [] { return phrase("to", "station"); }, false},
      {"of", "vp230-pp", [] { return phrase("of", "course"); }, false},
      {"comma", "vp230-pp", [] { return phrase("in", "garden", {COMMOD}); }, false},
      {"sentence start", "vp230-pp", [] { return phrase("in", "garden", {SENTBEGIN}); }, false},
      {"comma", "vp231-pp", [] { return phrase("in", "garden", {COMMOD}); }, true},
      {"no comma", "vp231-pp", [] { return phrase("in", "garden"); }, false},
      {"comma, by", "vp231-pp", [] { return phrase("by", "wind", {COMMOD}); }, false},
      {"to", "vp232-pp", [] { return phrase("to", "station"); }, true},
      {"of", "vp232-pp", [] { return phrase("of", "course"); }, true},
      {"in", "vp232-pp", [] { return phrase("in", "garden"); }, false},
      {"to, sentence start", "vp232-pp", [] { return phrase("to", "station", {SENTBEGIN}); }, false},
      {"by", "vp234-pp", [] { return phrase("by", "wind"); }, true},
      {"By, capital", "vp235-pp", [] { return phrase("By", "wind"); }, false},
      {"by, sentence start", "vp235-pp", [] { return phrase("by", "wind", {SENTBEGIN}); }, false},
      {"to", "vp236-pp", [] { return phrase("to", "him"); }, true},
      {"by", "vp236-pp", [] { return phrase("by", "wind"); }, false},
      {"of", "vp236-pp", [] { return phrase("of", "course"); }, false},
      {"focused, sentence start", "vp237-pp", [] { return phrase("in", "garden", {SENTBEGIN}, {MODS}); }, true},
      {"not focused", "vp237-pp", [] { return phrase("in", "garden"); }, false},
      {"focused of", "vp237-pp", [] { return phrase("of", "course", {}, {MODS}); }, false},
  });
}

// The factors of each rule on a verb phrase that carries every feature they
// read (an ADJUNCT child, INTRAN1, COORDED, COMMOD): each rule's row of
// factors and its constant, and nothing else.
TEST_F(AdjunctRules, PhraseAfterTheVerbPhraseFactors) {
  struct Row {
    const char *rule;
    const char *preposition;
    int role;
    double factors;   // on a verb phrase with an ADJUNCT child, INTRAN1, COORDED and COMMOD
    double constant;  // alone, on a verb phrase with none of them
  };
  // Each of the two features costs 0.7, together 0.49. The rows for vp234, vp235 and vp237 hold
  // nothing more, so the ADJUNCT child and INTRAN1 must leave their scores alone.
  const double both = 0.7 * 0.7;  // COORDED, COMMOD
  const Row rows[] = {
      {"vp230", "in", ADJUNCT, 0.3 * 1.4 * both, 0.95}, {"vp231", "in", ADJUNCT, 0.3 * 1.4 * both, 0.75},
      {"vp232", "to", ADJUNCT, 0.3 * 1.2 * both, 0.75}, {"vp234", "by", ADJUNCT, both, 0.9},
      {"vp235", "by", SUBJ, both, 2.5},                 {"vp236", "to", ADJUNCT, 0.3 * both, 1.0},
      {"vp237", "in", ADJUNCT, both, 1.1},              {"vp238", "in", ADJUNCT, 0.3 * 1.4 * both, 0.95},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.rule);
    ParseNode *vp = scored(verb("went", {INTRAN1, COORDED, COMMOD}, {ADJUNCT}), 0.5);
    // The build is called without the rule's tests, so one verb phrase can serve all eight rows:
    // vp235 gets an active verb here and vp237 a phrase without MODS, which their tests would
    // refuse.
    ParseNode *r = vorlam_test::build_list(row.rule, {vp, scored(phrase(row.preposition, "place"), 0.8)});
    ASSERT_NE(r, nullptr);
    // The child that was there stays first and the new phrase goes behind it. vp235 alone gives it
    // the role SUBJ.
    EXPECT_EQ(child_roles(r), (std::vector<int>{ADJUNCT, row.role}));
    EXPECT_TRUE(has(r, PSMOD));
    // An ADJUNCT child is no object, so a second adjunct beside it does not mark ATTACH.
    EXPECT_FALSE(has(r, ATTACH));
    // The scores of both parts are multiplied in as well. For vp230 this is 0.3 * 1.4 * 0.49 *
    // 0.95 * 0.5 * 0.8 = 0.078204, for vp235 0.49 * 2.5 * 0.5 * 0.8 = 0.49.
    EXPECT_DOUBLE_EQ(r->SCORE, row.factors * row.constant * 0.5 * 0.8);

    // With no features, no children and no scores set on the parts, the rule's constant is all
    // that remains. This catches a factor that is applied without its condition.
    ParseNode *plain = vorlam_test::build_list(row.rule, {verb("went"), phrase(row.preposition, "place")});
    ASSERT_NE(plain, nullptr);
    EXPECT_DOUBLE_EQ(plain->SCORE, row.constant);
  }
}

// The steps the eight rules share: XMOD follows the phrase only, NEG comes
// from either side, an idiom verb phrase weighs 0.9 and an adjunct beside an
// object marks ATTACH.
TEST_F(AdjunctRules, PhraseAfterTheVerbPhraseSharedSteps) {
  // A row gives the tree, the child roles expected, the features the result must have, those it
  // must not have, and the score. In the first row the verb phrase's XMOD is lost and its COORDED
  // costs 0.7, so the score is 0.7 * 0.95 = 0.665. A phrase with PPV yields XMOD although it
  // carries none itself. COMMOD on the phrase is free, unlike COMMOD on the verb phrase: "went
  // with no one" keeps the full 0.75. In the idiom row one 0.9 is the idiom's weight and the other
  // the constant of vp234.
  const std::vector<vorlam_test::Built> cases = {
      {"coordinated extended, plain phrase", "vp230",
       [] { return Tree{verb("and", {XMOD, COORDED}), phrase("in", "garden")}; }, {ADJUNCT}, {}, {XMOD, NEG},
       0.7 * 0.95},
      {"phrase of a clause", "vp230",
       [] { return Tree{verb("sang"), phrase("about", "said", {PPV})}; }, {ADJUNCT}, {XMOD}, {}, 0.95},
      {"extended phrase", "vp237",
       [] { return Tree{verb("sang"), phrase("in", "garden", {XMOD}, {MODS})}; }, {ADJUNCT}, {XMOD}, {}, 1.1},
      {"did not go to school", "vp232",
       [] { return Tree{verb("go", {NEG}), phrase("to", "school")}; }, {ADJUNCT}, {NEG}, {}, 0.75},
      {"went in no way", "vp230",
       [] { return Tree{verb("went"), phrase("in", "way", {AJPNEG})}; }, {ADJUNCT}, {NEG}, {}, 0.95},
      {"went with no one", "vp231",
       [] { return Tree{verb("went"), phrase("with", "one", {NEG, COMMOD})}; }, {ADJUNCT}, {NEG}, {}, 0.75},
      {"idiom verb phrase", "vp234",
       [] { return Tree{verb("took", {PSIMOD}), phrase("by", "surprise")}; }, {ADJUNCT}, {PSIMOD}, {}, 0.9 * 0.9},
      {"object and adjunct", "vp230",
       [] { return Tree{verb("read", {}, {OBJ}), phrase("in", "garden")}; }, {OBJ, ADJUNCT}, {ATTACH}, {}, 0.95},
      {"subject, no adjunct", "vp235",
       [] { return Tree{verb("broken", {PASSIV}, {OBJ}), phrase("by", "wind")}; }, {OBJ, SUBJ}, {}, {ATTACH},
       2.5},
  };
  run_builds(cases);
}

// "was broken by the wind": the agent becomes the subject, its function word
// emptied on the new tree only (EFWORD keeps "by"); the chart's phrase keeps
// "by". An active verb phrase takes the phrase as an adjunct instead.
TEST_F(AdjunctRules, PassiveAgentBecomesTheSubject) {
  ParseNode *broken = scored(verb("broken", {PASSIV}), 0.5);
  ParseNode *wind = scored(phrase("by", "wind", {DEF}, {ARTMODS}), 0.8);
  // The copies are taken before the build and compared afterwards, which shows that the rule
  // changes neither of its inputs. Other parses in the chart may still use them.
  ParseNode *before[] = {copy_parse_tree(broken), copy_parse_tree(wind)};

  ParseNode *r = vorlam_test::build_list("vp235", {broken, wind});
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(child_roles(r), std::vector<int>{SUBJ});
  // The role check above has shown SUBJ to be the only child, so the first attribute is the agent.
  const ParseNode *agent = r->ATTRS->child;
  EXPECT_STREQ(fword_text(agent), "");
  ASSERT_NE(agent->EFWORD, nullptr);
  EXPECT_STREQ(agent->EFWORD->text, "by");
  // The constant 2.5 outweighs both part scores here: 2.5 * 0.5 * 0.8 = 1.0.
  EXPECT_DOUBLE_EQ(r->SCORE, 2.5 * 0.5 * 0.8);
  EXPECT_EQ(same_parse_tree(broken, before[0]), 1);
  EXPECT_EQ(same_parse_tree(wind, before[1]), 1);
  EXPECT_STREQ(fword_text(wind), "by");

  // Which rules take a "by" phrase after a passive and after an active verb phrase.
  struct Pair {
    const char *rule;
    bool passive_taken;
    bool active_taken;
  };
  for (const Pair &p : {Pair{"vp234", false, true}, Pair{"vp235", true, false}, Pair{"vp230", false, false},
                        Pair{"vp236", false, false}}) {
    SCOPED_TRACE(p.rule);
    std::string vp = std::string(p.rule) + "-vp";
    std::string pp = std::string(p.rule) + "-pp";
    // A rule applies only if both of its tests agree. vp230 takes the active verb phrase and vp236
    // the passive one, yet both end up false because their phrase tests refuse "by".
    bool by_phrase = vorlam_test::accepts(pp.c_str(), phrase("by", "wind"));
    EXPECT_EQ(by_phrase && vorlam_test::accepts(vp.c_str(), verb("broken", {PASSIV})), p.passive_taken);
    EXPECT_EQ(by_phrase && vorlam_test::accepts(vp.c_str(), verb("broke")), p.active_taken);
  }
}

// Before the verb phrase: the adjunct, PRMOD, the adjunct's XMOD; NEG from
// the adjunct's AJPNEG or the verb phrase's own NEG, so "in fact did not
// sign" stays negative; an idiom or comma adjunct weighs 9.0 each.
TEST_F(AdjunctRules, AdjunctBeforeTheVerbPhrase) {
  // The verb phrase's own XMOD is dropped, as in "in the end left", whereas vp228 hands on the
  // XMOD of its adjunct. vp239 does not: "asked" carries XMOD and the result must lack it. vp228
  // and vp229 have the constant 0.1 and vp239 has 1, so "in fact did not sign" scores 9.0 * 0.1 *
  // 0.5 * 0.8 = 0.36 and "when asked, did not answer" 0.5 * 0.8 = 0.4. An adjunct with both PSIMOD
  // and COMMOD gets 9.0 twice, which gives 8.1.
  const std::vector<vorlam_test::Built> cases = {
      {"in fact did not sign", "vp229",
       [] { return Tree{scored(ordered_leaf("in fact", {PSIMOD}, {}, ADV), 0.5), scored(verb("sign", {NEG}), 0.8)}; },
       {ADJUNCT}, {NEG, PRMOD}, {XMOD}, 9.0 * 0.1 * 0.5 * 0.8},
      {"in no way helped", "vp228",
       [] { return Tree{phrase("in", "way", {AJPNEG}), verb("helped")}; }, {ADJUNCT}, {NEG, PRMOD}, {}, 0.1},
      {", in the end, left", "vp228",
       [] { return Tree{phrase("in", "end", {COMMOD, PSIMOD, XMOD}), verb("left")}; },
       {ADJUNCT}, {PRMOD, XMOD}, {NEG}, 9.0 * 9.0 * 0.1},
      {"in the end left", "vp228",
       [] { return Tree{phrase("in", "end"), verb("left", {XMOD})}; }, {ADJUNCT}, {PRMOD}, {NEG, XMOD}, 0.1},
      {"when asked, did not answer", "vp239",
       [] { return Tree{scored(ordered_leaf("asked", {AJPNEG, XMOD}), 0.5), scored(verb("answer", {NEG}), 0.8)}; },
       {ADJUNCT}, {NEG, PRMOD}, {XMOD}, 0.5 * 0.8},
  };
  run_builds(cases);
}

}  // namespace
