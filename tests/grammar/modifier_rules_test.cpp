// Rule file 3 on hand-made constituents: which trees each test takes, and
// what each build makes of them, with exact SCOREs.
#include "engine/grammar/modifier_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "grammar/rule_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::accepts;
using vorlam_test::build;
using vorlam_test::child_roles;
using vorlam_test::child_words;
using vorlam_test::has;
using vorlam_test::leaf;
using vorlam_test::coordination;
using vorlam_test::likeness_factor;
using vorlam_test::run;
using vorlam_test::scored;

namespace {

// Adds nothing to RuleTest, so it serves to group these tests under one suite name. GoogleTest
// makes a fresh fixture object for every TEST_F, and the trees here are locals, so no test depends
// on another having run first.
class ModifierRules : public vorlam_test::RuleTest {};

TEST_F(ModifierRules, DeterminerAndAdjectiveTests) {
  // A row holds a label, the rule and constituent whose test is asked, a lambda making the tree,
  // and the expected answer. In leaf() the first list holds features and the second the roles of
  // children it already has. Neighbouring rules share out the words between them: "no" is refused
  // by ajp010 and taken by ajp011, "very" is refused by ajp040 and taken by ajp041, and a
  // "running" with HAVESLOT moves from presp050 to presp051. When moving a word from one rule to
  // another, change both rows, or the word may match twice or not at all.
  run({
      {"a", "det010-adj", [] { return leaf("a"); }, true},
      {"capital A", "det010-adj", [] { return leaf("A"); }, false},
      {"an", "det010-adj", [] { return leaf("an"); }, false},
      {"number phrase", "ajp006-np", [] { return leaf("three", {KNUM, PRMOD}); }, true},
      {"number with adjunct", "ajp006-np", [] { return leaf("three", {KNUM, PSIMOD}, {ADJUNCT}); }, false},
      {"number unmodified", "ajp006-np", [] { return leaf("three", {KNUM}); }, false},
      {"time phrase", "ajp007-np", [] { return leaf("week", {TIME, PSIMOD}); }, true},
      {"plain noun", "ajp007-np", [] { return leaf("house", {PRMOD}); }, false},
      {"big", "ajp010-adj", [] { return leaf("big"); }, true},
      {"no", "ajp010-adj", [] { return leaf("no"); }, false},
      {"neither", "ajp010-adj", [] { return leaf("neither"); }, false},
      {"a as adjective", "ajp010-adj", [] { return leaf("a"); }, false},
      {"no negates", "ajp011-adj", [] { return leaf("no"); }, true},
      {"neither negates", "ajp011-adj", [] { return leaf("neither"); }, true},
      {"not is no adjective", "ajp011-adj", [] { return leaf("not"); }, false},
      {"the rich", "ajp013-adj", [] { return leaf("rich"); }, true},
      {"the tall", "ajp013-adj", [] { return leaf("tall"); }, false},
      {"eager", "ajp020-ajp", [] { return leaf("eager"); }, true},
      {"restrictive", "ajp020-ajp", [] { return leaf("main", {RESTRIC}); }, false},
      {"really", "ajp040-avp", [] { return leaf("really"); }, true},
      {"very is ajp041's", "ajp040-avp", [] { return leaf("very"); }, false},
      {"time adverb", "ajp040-avp", [] { return leaf("today", {TIME}); }, false},
      {"big", "ajp040-ajp", [] { return leaf("big"); }, true},
      {"possessive", "ajp040-ajp", [] { return leaf("their"); }, false},
      {"very", "ajp041-avp", [] { return leaf("very"); }, true},
      {"how", "ajp041-avp", [] { return leaf("how", {QUESFLAG}); }, true},
      {"really", "ajp041-avp", [] { return leaf("really"); }, false},
      {"old", "ajp041-ajp", [] { return leaf("old"); }, true},
      {"many restrictive", "ajp041-ajp", [] { return leaf("many", {RESTRIC}); }, true},
      {"other restrictive", "ajp041-ajp", [] { return leaf("main", {RESTRIC}); }, false},
      {"already modified", "ajp041-ajp", [] { return leaf("old", {}, {MODS}); }, false},
      {"postmodified idiom", "ajp041-ajp", [] { return leaf("fond", {PSMOD, PSIMOD}); }, true},
      {"postmodified", "ajp041-ajp", [] { return leaf("fond", {PSMOD}); }, false},
      {"both", "ajp042-avp", [] { return leaf("both"); }, true},
      {"coordinated", "ajp042-ajp", [] { return coordination("and", {"old", "new"}); }, true},
      {"single", "ajp042-ajp", [] { return leaf("old"); }, false},
      {"not", "ajp043-avp", [] { return leaf("not"); }, true},
      {"seldom", "ajp044-avp", [] { return leaf("seldom"); }, true},
      {"never", "ajp044-avp", [] { return leaf("never"); }, false},
      {"restrictive", "ajp044-ajp", [] { return leaf("main", {RESTRIC}); }, false},
      {"much", "ajp045-avp", [] { return leaf("much"); }, true},
      {"better", "ajp045-ajp", [] { return leaf("better", {COMPR}); }, true},
      {"positive", "ajp045-ajp", [] { return leaf("good"); }, false},
      {"only", "ajp046-avp", [] { return leaf("only"); }, true},
      {"only not ajp047's", "ajp047-avp", [] { return leaf("only"); }, false},
      {"almost", "ajp047-avp", [] { return leaf("almost"); }, true},
      {"number", "ajp047-ajp", [] { return leaf("two", {KNUM}); }, true},
      {"time idiom", "ajp048-avp", [] { return leaf("time", {PSIMOD}); }, true},
      {"comparative", "ajp048-ajp", [] { return leaf("older", {COMPR}); }, true},
      {"attributive", "presp050-ajp", [] { return leaf("old"); }, true},
      {"predicative", "presp050-ajp", [] { return leaf("afraid", {PREDIC}); }, false},
      {"any", "presp050-ajp", [] { return leaf("any"); }, false},
      {"slotted", "presp050-presp", [] { return leaf("running", {HAVESLOT}); }, false},
      {"slotted", "presp051-presp", [] { return leaf("running", {HAVESLOT}); }, true},
      {"determined", "presp051-presp", [] { return leaf("running", {DEF}); }, false},
      {"comma list", "ajp085-ajp1", [] { return coordination(",", {"old", "cold"}, {COMMOD}); }, true},
      {"and list", "ajp085-ajp1", [] { return coordination("and", {"old", "cold"}); }, false},
      {"past participle", "ajp094-verb", [] { return leaf("broken", {PASTPFORM}); }, true},
      {"present participle", "ajp095-verb", [] { return leaf("running", {PRESPFORM}); }, false},
      {"proper noun", "ajp097-noun", [] { return leaf("Seoul", {PRNOUN}); }, true},
      {"quoted", "ajp098-noun", [] { return leaf("Seoul", {PRNOUN, QUOTED}); }, false},
  });
}

TEST_F(ModifierRules, AdverbTests) {
  // The adverb rows form a partition: a plain adverb goes to avp010, one with TIME to avp011, and
  // one with TIME and HAVESLOT to avp012. For noun phrases, avp017 takes "week" once it has an
  // AMODS child and "Monday" without one, but the match is case-sensitive, so "monday" fails. It
  // refuses "day", "time" and "today" even with that child, while avp019 takes "day" when QUESFLAG
  // is set. Labels may repeat, since the rule name in the second column tells the rows apart.
  run({
      {"adverb", "avp010-adv", [] { return leaf("quickly"); }, true},
      {"time adverb", "avp010-adv", [] { return leaf("today", {TIME}); }, false},
      {"time adverb", "avp011-adv", [] { return leaf("today", {TIME}); }, true},
      {"slotted", "avp011-adv", [] { return leaf("ago", {TIME, HAVESLOT}); }, false},
      {"slotted", "avp012-adv", [] { return leaf("ago", {TIME, HAVESLOT}); }, true},
      {"possessive", "avp012-adv", [] { return leaf("ago", {TIME, HAVESLOT, POSSESIVE}); }, false},
      {"very", "avp013-adv", [] { return leaf("very"); }, true},
      {"idiom", "avp013-adv", [] { return leaf("very", {PSIMOD}); }, false},
      {"quickly", "avp013-avp", [] { return leaf("quickly"); }, true},
      {"in", "avp013-avp", [] { return leaf("in"); }, false},
      {"premodified", "avp013-avp", [] { return leaf("quickly", {PRMOD}); }, false},
      {"degree adverb", "avp014-avp", [] { return leaf("extremely", {ADV1}); }, true},
      {"very", "avp014-avp", [] { return leaf("very", {ADV1}); }, false},
      {"plain adverb", "avp014-avp", [] { return leaf("quickly"); }, false},
      {"on", "avp014-adv", [] { return leaf("on"); }, false},
      {"Monday alone", "avp017-np", [] { return leaf("Monday", {TIME}); }, true},
      {"monday", "avp017-np", [] { return leaf("monday", {TIME}); }, false},
      {"last week", "avp017-np", [] { return leaf("week", {TIME}, {AMODS}); }, true},
      {"day", "avp017-np", [] { return leaf("day", {TIME}, {AMODS}); }, false},
      {"time", "avp017-np", [] { return leaf("time", {TIME}, {AMODS}); }, false},
      {"today", "avp017-np", [] { return leaf("today", {TIME}, {AMODS}); }, false},
      {"present", "avp017-np", [] { return leaf("present", {TIME}, {AMODS}); }, false},
      {"past", "avp017-np", [] { return leaf("past", {TIME}, {AMODS}); }, false},
      {"due date", "avp017-np", [] { return leaf("date", {TIME}, {AMODS}); }, false},
      {"plural only", "avp017-np", [] { return leaf("weeks", {TIME, PLUR, INDEF}); }, false},
      {"question", "avp017-np", [] { return leaf("week", {TIME, QUESFLAG}, {AMODS}); }, false},
      {"three hours", "avp018-np", [] { return leaf("hour", {UNIT}, {AMODS}); }, true},
      {"bare unit", "avp018-np", [] { return leaf("hour", {UNIT}); }, false},
      {"question", "avp018-np", [] { return leaf("hour", {UNIT, QUESFLAG}, {AMODS}); }, false},
      {"what day", "avp019-np", [] { return leaf("day", {QUESFLAG}, {AMODS}); }, true},
      {"no question", "avp019-np", [] { return leaf("day", {TIME}, {AMODS}); }, false},
      {"what time", "avp019-np", [] { return leaf("time", {TIME, QUESFLAG}, {AMODS}); }, false},
      {"now", "avp020-np", [] { return leaf("now"); }, true},
      {"just now", "avp020-np", [] { return leaf("now", {}, {MODS}); }, false},
      {"if", "avp021-conj", [] { return leaf("if"); }, true},
      {"degree first", "avp025-avp1", [] { return leaf("very", {ADV1}); }, true},
      {"and", "avp025-avp1", [] { return leaf("and", {ADV1}); }, false},
      {"plain second", "avp025-avp2", [] { return leaf("quickly"); }, true},
      {"degree second", "avp026-avp2", [] { return leaf("very", {ADV1}); }, false},
      {"coordinated second", "avp030-avp2", [] { return coordination("and", {"a", "b"}); }, false},
      {"coordinated first", "avp027-avp1", [] { return coordination(",", {"a", "b"}); }, true},
      {"single first", "avp035-avp1", [] { return leaf("quickly"); }, false},
      {"degree first", "avp030-avp1", [] { return leaf("very", {ADV1}); }, false},
  });
}

TEST_F(ModifierRules, DeterminerAndNegatingAdjective) {
  // The article becomes a determiner in both CAT and POS and gains INDEF. The score of 0.7 comes
  // through unchanged, which would show up any weight added to this rule.
  ParseNode *a = build("det010", {scored(leaf("a"), 0.7)});
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->CAT, DET);
  EXPECT_EQ(a->POS, DET);
  EXPECT_TRUE(has(a, INDEF));
  EXPECT_DOUBLE_EQ(a->SCORE, 0.7);  // no rule constant

  // The negation is moved out of the word and into a feature: "no" becomes "any" plus AJPNEG.
  // Losing either half would change the meaning, since "any" without the feature no longer
  // negates. The score is 1.03 * 0.5 = 0.515.
  ParseNode *no = build("ajp011", {scored(leaf("no"), 0.5)});
  ASSERT_NE(no, nullptr);
  // The replaced word has to show both through pred_text() and in the EPRED field. EXPECT_STREQ
  // compares the characters, so it does not matter where the string is stored.
  EXPECT_STREQ(pred_text(no), "any");
  EXPECT_STREQ(no->EPRED, "any");
  EXPECT_TRUE(has(no, AJPNEG));
  EXPECT_EQ(no->CAT, AJP);
  EXPECT_DOUBLE_EQ(no->SCORE, 1.03 * 0.5);
}

TEST_F(ModifierRules, NounsAndPossessivesAsAdjectives) {
  // One row per rule: the rule's constant, and whether the result is marked RESTRIC. Of the four,
  // ajp009 is the one that leaves the mark off.
  struct Case {
    const char *rule;
    double weight;
    bool restrictive;
  };
  const Case cases[] = {{"ajp006", 1.5, true}, {"ajp007", 0.3, true}, {"ajp008", 1.3, true}, {"ajp009", 1.9, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // The same possessive goes through all four rules, so a difference in the result comes from
    // the rule and not from the input. CAT turns to AJP while POS still reads NOUN, which lets
    // later code tell such a phrase from a real adjective. With a score of 0.5, ajp006 gives 0.75
    // and ajp009 gives 0.95.
    ParseNode *r = build(c.rule, {scored(leaf("his", {POSSESIVE}), 0.5)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, AJP);
    EXPECT_EQ(r->POS, NOUN);
    EXPECT_EQ(has(r, RESTRIC), c.restrictive);
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5);
  }
}

TEST_F(ModifierRules, TheRichIsAPluralNounPhrase) {
  // The result is a noun phrase although neither word was given as one, and PLUR is added by the
  // rule, as neither input carries it. The low weight makes this a reading of last resort: 0.1 *
  // 0.5 * 0.8 = 0.04.
  ParseNode *r = build("ajp013", {scored(leaf("the", {DEF}), 0.5), scored(leaf("rich"), 0.8)});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CAT, NP);
  EXPECT_TRUE(has(r, PLUR));
  EXPECT_EQ(count_children(r), 0);  // the determiner is only scored
  EXPECT_DOUBLE_EQ(r->SCORE, 0.1 * 0.5 * 0.8);
}

TEST_F(ModifierRules, AdjectiveTakesAnInfinitive) {
  // leaf() is given VERB as the word's category, and CAT is then overwritten so that the node
  // stands for a whole infinitive clause. The rule attaches it under the role TOINF and marks the
  // adjective PSMOD, as something now follows it.
  ParseNode *to_drive = leaf("drive", {}, {}, VERB);
  to_drive->CAT = INFCL;
  // The clause is given no score of its own, so the expected value is just the rule constant times
  // the adjective's score, 2.5 * 0.5 = 1.25.
  ParseNode *r = build("ajp020", {scored(leaf("young"), 0.5), to_drive});
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(has(r, PSMOD));
  EXPECT_EQ(child_roles(r), std::vector<int>{TOINF});
  EXPECT_DOUBLE_EQ(r->SCORE, 2.5 * 0.5);
}

// "how old": the question word's QUESFLAG reaches the phrase, and NEG comes
// from either side.
TEST_F(ModifierRules, DegreeAdverbKeepsTheQuestion) {
  // QUESFLAG sits on the adverb alone and NEG on the adjective alone, so each check shows which
  // constituent the feature came from. The score is 2.11 * 0.5 * 0.8 = 0.844.
  ParseNode *r = build("ajp041", {scored(leaf("how", {QUESFLAG}), 0.5), scored(leaf("old", {NEG}), 0.8)});
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(has(r, QUESFLAG));
  EXPECT_TRUE(has(r, NEG));
  EXPECT_TRUE(has(r, PRMOD));
  EXPECT_EQ(child_words(r), std::vector<std::string>{"how"});
  EXPECT_EQ(child_roles(r), std::vector<int>{MODS});
  EXPECT_DOUBLE_EQ(r->SCORE, 2.11 * 0.5 * 0.8);

  // The counterpart with neither feature on the inputs: the rule must pass QUESFLAG and NEG on,
  // not set them itself.
  ParseNode *very = build("ajp041", {leaf("very"), leaf("big")});
  ASSERT_NE(very, nullptr);
  EXPECT_FALSE(has(very, QUESFLAG));
  EXPECT_FALSE(has(very, NEG));
}

TEST_F(ModifierRules, NegationIsAFeatureNearNegationAChild) {
  // "not" leaves no child behind, so NEG is the sole trace of it in the result. Dropping the
  // feature here would turn "not happy" into "happy" without any other sign.
  ParseNode *not_happy = build("ajp043", {leaf("not"), scored(leaf("happy"), 0.5)});
  ASSERT_NE(not_happy, nullptr);
  EXPECT_TRUE(has(not_happy, NEG));
  EXPECT_EQ(count_children(not_happy), 0);
  EXPECT_DOUBLE_EQ(not_happy->SCORE, 1.1 * 0.5);

  // "seldom" sets NEG as well but also stays as a child, because its own meaning would be lost if
  // it were reduced to the feature. Both rules use the constant 1.1, so the two trees differ in
  // shape and not in score: 0.55 each.
  ParseNode *seldom_seen = build("ajp044", {leaf("seldom"), scored(leaf("seen"), 0.5)});
  ASSERT_NE(seldom_seen, nullptr);
  EXPECT_TRUE(has(seldom_seen, NEG));
  EXPECT_EQ(child_words(seldom_seen), std::vector<std::string>{"seldom"});
  EXPECT_DOUBLE_EQ(seldom_seen->SCORE, 1.1 * 0.5);
}

TEST_F(ModifierRules, AdverbsBeforeAdjectives) {
  struct Case {
    const char *rule;
    double weight;
  };
  // These five rules build the same shape and differ in their constant alone: ajp042 gives 1.2 *
  // 0.4 = 0.48, and ajp047 gives 1.71 * 0.4 = 0.684. A rule that starts to behave differently from
  // the others needs a test of its own.
  const Case cases[] = {{"ajp042", 1.2}, {"ajp045", 2.91}, {"ajp046", 2.91}, {"ajp047", 1.71}, {"ajp048", 2.91}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // The build is exercised apart from the constituent tests. The table above has ajp042 refuse a
    // single adjective, yet here it is handed plain "better" and must still build, so inputs in
    // these tests need not be ones the rule would accept.
    ParseNode *r = build(c.rule, {scored(leaf("much", {QUESFLAG}), 0.5), scored(leaf("better"), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, PRMOD));
    EXPECT_TRUE(has(r, QUESFLAG));
    EXPECT_EQ(child_roles(r), std::vector<int>{MODS});
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }
}

TEST_F(ModifierRules, WordsAsAdjectivePhrasesAndPassThroughs) {
  // All six rules share the low constant 0.2, so a word used as an adjective phrase loses to a
  // reading with a better weight. The verb leaf at 0.5 ends up at 0.1.
  for (const char *rule : {"ajp090", "ajp091", "ajp094", "ajp095", "ajp097", "ajp098"}) {
    SCOPED_TRACE(rule);
    ParseNode *r = build(rule, {scored(leaf("running", {}, {}, VERB), 0.5)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, AJP);
    EXPECT_DOUBLE_EQ(r->SCORE, 0.2 * 0.5);
  }
  // Pass-through rules keep category and score, but must return a new node. Handing back the input
  // itself would let a later change to the result reach the tree it was made from.
  for (const char *rule : {"ajp068", "ajp069", "avp022", "avp023"}) {
    SCOPED_TRACE(rule);
    ParseNode *in = scored(leaf("old"), 0.5);
    in->CAT = AJP;
    ParseNode *r = build(rule, {in});
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, in);
    EXPECT_EQ(r->CAT, AJP);
    EXPECT_DOUBLE_EQ(r->SCORE, 0.5);
  }
}

TEST_F(ModifierRules, AdverbPhrasesFromWordsAndNounPhrases) {
  struct Case {
    const char *rule;
    double weight;
    bool prmod;
  };
  // prmod is true for avp018 and avp019 alone, the two rules for measured and questioned noun
  // phrases. ADV1 is put on the input to show that all six rules keep it.
  const Case cases[] = {{"avp010", 1.01, false}, {"avp012", 1.11, false}, {"avp017", 2.1, false},
                        {"avp018", 1.5, true},   {"avp019", 0.8, true},   {"avp020", 2.5, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ParseNode *r = build(c.rule, {scored(leaf("Monday", {ADV1}), 0.5)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, AVP);
    EXPECT_EQ(has(r, PRMOD), c.prmod);
    EXPECT_TRUE(has(r, ADV1));
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5);
  }
  // avp011 stands outside the table because it removes ADV1, which the other rules keep. The input
  // has to carry the feature, or the check for its absence would prove nothing. The score is 2.71
  // * 0.5 = 1.355.
  ParseNode *today = build("avp011", {scored(leaf("today", {TIME, ADV1}), 0.5)});
  ASSERT_NE(today, nullptr);
  EXPECT_FALSE(has(today, ADV1));
  EXPECT_DOUBLE_EQ(today->SCORE, 2.71 * 0.5);
}

// The modifying adverb is marked RESTRIC in the new tree; the chart's adverb
// (checked by build()) is not.
TEST_F(ModifierRules, AdverbModifiesAdverb) {
  for (const char *rule : {"avp013", "avp014"}) {
    SCOPED_TRACE(rule);
    ParseNode *how = scored(leaf("how", {QUESFLAG}), 0.5);
    ParseNode *often = scored(leaf("often", {}, {}, ADV), 0.8);
    ParseNode *r = build(rule, {how, often});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, std::string(rule) == "avp013" ? ADV : AVP);  // avp013 keeps the category
    EXPECT_TRUE(has(r, QUESFLAG));
    EXPECT_TRUE(has(r, PRMOD));
    // ASSERT and not EXPECT, since the next line follows ATTRS->child and would dereference a null
    // pointer if no child had been attached.
    ASSERT_EQ(child_roles(r), std::vector<int>{MODS});
    EXPECT_TRUE(has(r->ATTRS->child, RESTRIC));
    EXPECT_FALSE(has(how, RESTRIC));
    // The two rules build alike but weigh differently: 4.2 * 0.4 = 1.68 for avp013 against 2.0 *
    // 0.4 = 0.8 for avp014.
    EXPECT_DOUBLE_EQ(r->SCORE, (std::string(rule) == "avp013" ? 4.2 : 2.0) * 0.5 * 0.8);
  }
}

TEST_F(ModifierRules, CommaAndIfAroundAdverbPhrases) {
  // A comma in front marks the phrase PRMOD. The comma itself is not attached, yet its score still
  // counts: 0.5 * 0.8 = 0.4.
  ParseNode *then = build("avp015", {scored(leaf(","), 0.5), scored(leaf("then"), 0.8)});
  ASSERT_NE(then, nullptr);
  EXPECT_TRUE(has(then, PRMOD));
  EXPECT_EQ(count_children(then), 0);
  EXPECT_DOUBLE_EQ(then->SCORE, 0.5 * 0.8);

  // The input already carries PRMOD, so the check below shows that a comma after the phrase clears
  // the feature and does not merely fail to set it.
  ParseNode *before = build("avp016", {scored(leaf("then", {PRMOD}), 0.5), scored(leaf(","), 0.8)});
  ASSERT_NE(before, nullptr);
  EXPECT_FALSE(has(before, PRMOD));
  EXPECT_DOUBLE_EQ(before->SCORE, 0.5 * 0.8);

  // Word category and phrase category are set apart here, ADJ by leaf() and AJP by hand, so that
  // the check on CAT can tell whether the rule keeps the phrase's category or forces AVP on it.
  ParseNode *necessary = scored(leaf("necessary", {}, {}, ADJ), 0.8);
  necessary->CAT = AJP;
  ParseNode *if_necessary = build("avp021", {scored(leaf("if"), 0.5), necessary});
  ASSERT_NE(if_necessary, nullptr);
  EXPECT_EQ(if_necessary->CAT, AJP);  // the phrase's own category
  EXPECT_STREQ(fword_text(if_necessary), "if");
  // "if" is recorded in EFWORD and not as a child or a new head, so the predicate stays
  // "necessary". The pointer is asserted first because the next line reads through it.
  ASSERT_NE(if_necessary->EFWORD, nullptr);
  EXPECT_STREQ(if_necessary->EFWORD->text, "if");
  EXPECT_EQ(count_children(if_necessary), 0);
  EXPECT_STREQ(pred_text(if_necessary), "necessary");
  EXPECT_DOUBLE_EQ(if_necessary->SCORE, 0.3 * 0.5 * 0.8);

  // There is no rule constant here: the result keeps the 0.5 of "quickly", which is the head, and
  // "very" hangs below it as MODS.
  ParseNode *very_quickly = build("avp025", {leaf("very", {ADV1}), scored(leaf("quickly"), 0.5)});
  ASSERT_NE(very_quickly, nullptr);
  EXPECT_EQ(child_roles(very_quickly), std::vector<int>{MODS});
  EXPECT_DOUBLE_EQ(very_quickly->SCORE, 0.5);
}

TEST_F(ModifierRules, AdverbCoordinations) {
  // "quickly and correctly": QUESFLAG only from both, ADV1 and ADV2 from
  // either, no likeness factor.
  ParseNode *and_ = scored(leaf("and", {CCONJ}, {}, CONJ), 0.9);
  // The features are spread on purpose. QUESFLAG is on the first adverb alone and must vanish;
  // ADV2 is on the first and ADV1 on the last, and both must survive. All three scores count, the
  // conjunction's too: 1.6 * 0.5 * 0.9 * 0.8 = 0.576.
  ParseNode *r = build("avp030", {scored(leaf("quickly", {QUESFLAG, ADV2}), 0.5), and_,
                                  scored(leaf("correctly", {ADV1}), 0.8)});
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->CAT, AVP);
  EXPECT_EQ(r->POS, CONJ);
  EXPECT_TRUE(has(r, COORDED));
  EXPECT_FALSE(has(r, QUESFLAG));
  EXPECT_TRUE(has(r, ADV1));
  EXPECT_TRUE(has(r, ADV2));
  EXPECT_STREQ(pred_text(r), "and");
  EXPECT_EQ(child_words(r), (std::vector<std::string>{"quickly", "correctly"}));
  EXPECT_DOUBLE_EQ(r->SCORE, 1.6 * 0.5 * 0.9 * 0.8);

  // "slowly, carefully": the comma becomes "and".
  ParseNode *comma = build("avp026", {leaf("slowly"), scored(leaf(","), 0.5), leaf("carefully")});
  ASSERT_NE(comma, nullptr);
  EXPECT_STREQ(pred_text(comma), "and");
  EXPECT_STREQ(comma->EPRED, "and");
  EXPECT_EQ(child_words(comma), (std::vector<std::string>{"slowly", "carefully"}));
  EXPECT_DOUBLE_EQ(comma->SCORE, 0.6 * 0.5);

  // The first phrase is already a coordination, and its two members are lifted into the new list.
  // Without that step the result would have two children, one of them a nested "and".
  ParseNode *three = build("avp027", {coordination("and", {"slowly", "carefully"}), leaf(","), leaf("quietly")});
  ASSERT_NE(three, nullptr);
  EXPECT_STREQ(pred_text(three), "and");
  EXPECT_EQ(child_words(three), (std::vector<std::string>{"slowly", "carefully", "quietly"}));
  EXPECT_DOUBLE_EQ(three->SCORE, 2.6);

  // "quickly, cheaply, or safely" keeps its "or" and is one list of three.
  ParseNode *or_ = build("avp035", {coordination(",", {"quickly", "cheaply"}), leaf(","),
                                    scored(leaf("or", {CCONJ}, {}, CONJ), 0.5), leaf("safely", {ADV1})});
  ASSERT_NE(or_, nullptr);
  EXPECT_STREQ(pred_text(or_), "or");
  EXPECT_STREQ(or_->EPRED, "or");
  EXPECT_TRUE(has(or_, ADV1));
  EXPECT_EQ(child_words(or_), (std::vector<std::string>{"quickly", "cheaply", "safely"}));
  EXPECT_EQ(child_roles(or_), (std::vector<int>{CMODS, CMODS, CMODS}));
  EXPECT_DOUBLE_EQ(or_->SCORE, 3.6 * 0.5);
}

TEST_F(ModifierRules, BuildsChangeOnlyTheirCopies) { vorlam_test::expect_builds_keep_trees(3); }

TEST_F(ModifierRules, PlainAdjectivePrefersNumbersAndIdioms) {
  struct Case {
    const char *id;
    // An initializer_list does not own its elements. The arrays behind these lists live as long as
    // the braced `cases` array they initialize, so use the rows in place; a Case copied out to a
    // longer-lived object would point at dead storage.
    std::initializer_list<int> features;
    double factor;
  };
  const Case cases[] = {{"plain", {}, 1.0}, {"number", {KNUM}, 1.5}, {"idiom", {PSIMOD}, 1.5},
                        {"both", {KNUM, PSIMOD}, 1.5 * 1.5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The preferences multiply. A plain adjective scores 1.03 * 0.5 = 0.515, a number or an idiom
    // 1.5 times that, 0.7725, and one that is both 2.25 times that, 1.15875.
    ParseNode *r = build("ajp010", {scored(leaf("big", c.features), 0.5)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, AJP);
    EXPECT_DOUBLE_EQ(r->SCORE, c.factor * 1.03 * 0.5);
  }
}

// "really big": RESTRIC goes on the attached adverb in the new tree only; an
// adjective that already has a MODS child weighs 0.6.
TEST_F(ModifierRules, PlainDegreeAdverb) {
  ParseNode *really = scored(leaf("really"), 0.5);
  ParseNode *r = build("ajp040", {really, scored(leaf("big"), 0.8)});
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(has(r, PRMOD));
  ASSERT_EQ(child_roles(r), std::vector<int>{MODS});
  EXPECT_TRUE(has(r->ATTRS->child, RESTRIC));
  EXPECT_FALSE(has(really, RESTRIC));
  // The first 0.5 is the rule constant and the second the score of "really", giving 0.2.
  EXPECT_DOUBLE_EQ(r->SCORE, 0.5 * 0.5 * 0.8);

  // Here "really" has no score set, so the 0.5 in the expected value is the rule constant, and 0.6
  // is the factor for the MODS child already present. The result is 0.24.
  ParseNode *modified = build("ajp040", {leaf("really", {QUESFLAG}), scored(leaf("big", {}, {MODS}), 0.8)});
  ASSERT_NE(modified, nullptr);
  EXPECT_TRUE(has(modified, QUESFLAG));
  EXPECT_DOUBLE_EQ(modified->SCORE, 0.6 * 0.5 * 0.8);
}

TEST_F(ModifierRules, AdjectiveBeforeParticiple) {
  struct Case {
    const char *rule;
    int feature;
    double weight;
  };
  for (const Case &c : {Case{"presp050", QUESFLAG, 1.53}, Case{"presp051", AJPNEG, 2.53}}) {
    SCOPED_TRACE(c.rule);
    // Both features are on the adjective for both rules, but each row checks the one its rule has
    // to hand on: QUESFLAG for presp050, AJPNEG for presp051.
    ParseNode *plain = build(c.rule, {scored(leaf("any", {QUESFLAG, AJPNEG}), 0.5), scored(leaf("running"), 0.8)});
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(has(plain, PRMOD));
    EXPECT_TRUE(has(plain, c.feature));
    EXPECT_EQ(child_roles(plain), std::vector<int>{AMODS});
    EXPECT_DOUBLE_EQ(plain->SCORE, c.weight * 0.5 * 0.8);

    // A participle with both PSMOD and PSMODS is marked down by 0.6 twice, so presp050 gives 0.36
    // * 1.53 * 0.8 = 0.44064. "old" carries neither feature, which shows that the rule does not
    // set them itself.
    ParseNode *postmodified = build(c.rule, {leaf("old"), scored(leaf("running", {PSMOD, PSMODS}), 0.8)});
    ASSERT_NE(postmodified, nullptr);
    EXPECT_FALSE(has(postmodified, c.feature));
    EXPECT_DOUBLE_EQ(postmodified->SCORE, 0.6 * 0.6 * c.weight * 0.8);
  }
}

// "old, cold and damp": PREDIC, RESTRIC, PSMOD and XMOD from either conjunct,
// SUPER from both, the joining word's own dropped; a first conjunct that is
// a coordination is flattened by ajp075, ajp077 and ajp085 only.
TEST_F(ModifierRules, AdjectiveCoordinations) {
  // n is the number of constituents the rule takes. comma_list says whether the result is expected
  // to carry COMMOD, and flattens whether the first conjunct's members join the new list.
  struct Case {
    const char *rule;
    int n;
    const char *joiner;
    bool comma_list, flattens;
    double weight;
  };
  const Case cases[] = {{"ajp070", 3, "and", false, false, 5.6}, {"ajp075", 3, "and", false, true, 5.6},
                        {"ajp077", 4, "and", true, true, 9.6},   {"ajp078", 4, "and", true, false, 1.1},
                        {"ajp085", 3, ",", true, true, 2.6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // Each feature is placed where its source can be told: PREDIC on the first conjunct alone,
    // RESTRIC on the last alone, SUPER on both, PSMOD and XMOD on the joiner alone. COMMOD is on
    // the first in every row, so ajp070 and ajp075 have to drop it.
    ParseNode *first = scored(coordination(",", {"old", "cold"}, {PREDIC, SUPER, COMMOD}), 0.5);
    ParseNode *joiner = scored(leaf(c.joiner, {CCONJ, PSMOD, XMOD}, {}, CONJ), 0.9);
    ParseNode *last = scored(leaf("damp", {RESTRIC, SUPER}), 0.8);
    // The four-part rules get an extra comma without a score, so the product of scores stays 0.5 *
    // 0.9 * 0.8 = 0.36 in every row.
    ParseNode *r = c.n == 3 ? build(c.rule, {first, joiner, last}) : build(c.rule, {first, leaf(","), joiner, last});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, AJP);
    EXPECT_EQ(r->POS, CONJ);
    EXPECT_TRUE(has(r, COORDED));
    EXPECT_TRUE(has(r, PREDIC));
    EXPECT_TRUE(has(r, RESTRIC));
    EXPECT_TRUE(has(r, SUPER));
    EXPECT_FALSE(has(r, PSMOD));  // the joiner's own do not survive
    EXPECT_FALSE(has(r, XMOD));
    EXPECT_EQ(has(r, COMMOD), c.comma_list);
    EXPECT_STREQ(pred_text(r), c.joiner);
    // Without flattening, the first conjunct stays as one child and shows up under its own head
    // word, the comma.
    if (c.flattens)
      EXPECT_EQ(child_words(r), (std::vector<std::string>{"old", "cold", "damp"}));
    else
      EXPECT_EQ(child_words(r), (std::vector<std::string>{",", "damp"}));
    double scores = 0.5 * 0.9 * 0.8;
    // The factor is worked out from the two conjuncts by the shared helper, in the order first,
    // last. Before it is applied, ajp070 comes to 5.6 * 0.36 = 2.016 and ajp078 to 0.396.
    EXPECT_DOUBLE_EQ(r->SCORE, likeness_factor(first, last) * c.weight * scores);
  }
  ParseNode *one = build("ajp070", {leaf("old", {SUPER}), leaf("and", {CCONJ}, {}, CONJ), leaf("new")});
  ASSERT_NE(one, nullptr);
  EXPECT_FALSE(has(one, SUPER));  // only from both
}

// "old, cold": the comma head becomes "and".
TEST_F(ModifierRules, CommaAdjectivesReadAsAnd) {
  ParseNode *first = scored(leaf("old", {XMOD}), 0.5);
  ParseNode *last = scored(leaf("cold"), 0.8);
  // Unlike ajp085, which keeps the comma as its head, this rule has to replace it. XMOD is on the
  // first conjunct alone and must still reach the result. Before the likeness factor the score is
  // 1.3 * 0.5 * 0.8 = 0.52.
  ParseNode *r = build("ajp080", {first, leaf(","), last});
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(pred_text(r), "and");
  EXPECT_STREQ(r->EPRED, "and");
  EXPECT_TRUE(has(r, COMMOD));
  EXPECT_TRUE(has(r, XMOD));
  EXPECT_EQ(child_words(r), (std::vector<std::string>{"old", "cold"}));
  EXPECT_DOUBLE_EQ(r->SCORE, likeness_factor(first, last) * 1.3 * 0.5 * 0.8);
}

}  // namespace
