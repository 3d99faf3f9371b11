// Rule file 6 on hand-made constituents: the adverbs before and after a verb
// phrase, and the objects of a verb, with exact SCOREs.
#include "engine/grammar/adverb_object_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "grammar/rule_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::accepts;
using vorlam_test::build;
using vorlam_test::child_roles;
using vorlam_test::child_words;
using vorlam_test::coordination;
using vorlam_test::has;
using vorlam_test::leaf;
using vorlam_test::run;
using vorlam_test::scored;
using vorlam_test::with_fword;
using vorlam_test::with_func;

namespace {

// The class adds nothing to RuleTest. It gives these tests a suite name of their own while they
// keep the set-up of the shared fixture.
class AdverbObjectRules : public vorlam_test::RuleTest {};

// A verb leaf with its features, children and PATTERN and VFRAME bits.
ParseNode *verb(const char *text, std::initializer_list<int> features = {}, std::initializer_list<int> roles = {},
                std::initializer_list<int> patterns = {}, std::initializer_list<int> vframes = {}) {
  // leaf() takes the features and the child roles but no bits, so PATTERN and VFRAME are filled in
  // afterwards. Callers that need bits alone pass empty lists first, as in verb("want", {}, {},
  // {6}).
  ParseNode *node = leaf(text, features, roles, VERB);
  // The two lists go to two separate bit sets, so a number means nothing without its list: {6},
  // {28} sets bit 6 of PATTERN and bit 28 of VFRAME, and swapping the lists would give a verb that
  // the infinitive rules refuse.
  for (int bit : patterns) set_pattern_bit(node, bit);
  for (int bit : vframes) set_vframe_bit(node, bit);
  return node;
}

// A verb that takes a noun-phrase object, in a finite form.
ParseNode *transitive(const char *text, std::initializer_list<int> features = {}, std::initializer_list<int> roles = {},
                      std::initializer_list<int> patterns = {6}) {
  // When no list is given the verb gets PATTERN bit 6. An explicit list replaces that default
  // instead of adding to it, so a case with bit 0 has to write {0, 6}, and an empty list makes a
  // verb without an object pattern, like "sleep".
  ParseNode *node = verb(text, features, roles, patterns);
  // SIMPLE is set after the caller's features and cannot be left out, so the cases for an
  // infinitive or an -ing form call verb() directly with INFFORM or PRESPFORM.
  set_indic(node, SIMPLE, true);
  return node;
}

// The node placed after every word leaf() makes, as a complement after the
// verb's own children stands (children keep their word order).
ParseNode *last_word(ParseNode *node) {
  // The counter is static and is never reset, so each call in the process gets a higher index than
  // the one before: 3000, then 3001. Two nodes passed through here therefore keep the order of
  // their calls. This holds as long as the indexes given by leaf() stay below 3000.
  static int position = 3000;
  node->DINDEX = position++;
  return node;
}

// Gives the node another EPRED and leaves the PRED that leaf() made. Together with with_pred() it
// shows which of the two texts a test reads: one text is changed while the other stays, and the
// answer either flips or holds.
ParseNode *with_epred(ParseNode *node, const char *text) {
  set_epred(node, text);
  return node;
}

// Puts a new cell in place of the node's PRED, while EPRED keeps the text given to leaf(). A
// "hardly" whose PRED is "hard" can thus be recognised by its surface alone.
ParseNode *with_pred(ParseNode *node, const char *text) {
  node->PRED = new_pred_cell(text);
  return node;
}

// HUMAN is left to the caller, because it is what separates "him" from "it" in the first-object
// tests: vp172-np takes the pronoun with HUMAN and refuses it without.
ParseNode *pronoun(const char *text, std::initializer_list<int> features = {}) {
  ParseNode *node = leaf(text, features, {}, PRON);
  // OBJP is set on each pronoun made here, so the tables need not repeat it. Nouns do not get it
  // this way; their rows name OBJP themselves, and a row without it stands for a subject form.
  set_indic(node, OBJP, true);
  return node;
}

// The names of the tests that accept the tree.
std::vector<std::string> accepted_by(std::initializer_list<const char *> tests, ParseNode *tree) {
  // The names come back in the order of the list of tests, and vectors are compared position by
  // position, so an expected list must follow the same order. A tree that no test accepts gives an
  // empty vector, which some cases expect.
  std::vector<std::string> names;
  for (const char *t : tests)
    if (accepts(t, tree)) names.push_back(t);
  return names;
}

// ---- adverbs before a verb phrase ----

TEST_F(AdverbObjectRules, AdverbTestsBeforeAVerbPhrase) {
  // A row holds a label, the name of a constituent test, a maker for a fresh tree and the expected
  // answer. Labels repeat, so a row is known by label and test together. Many rows are set against
  // each other: "hardly" is refused by vp135-avp and taken by vp138-avp, and a filled slot stops
  // vp136-vp, unless PSIMOD is set too, but does not stop vp135-vp.
  run({
      {"quickly", "vp135-avp", [] { return leaf("quickly", {}, {}, ADV); }, true},
      {"degree", "vp135-avp", [] { return leaf("very", {ADV1}, {}, ADV); }, false},
      {"noun as adverb", "vp135-avp", [] { return leaf("home"); }, false},
      {"question", "vp135-avp", [] { return leaf("how", {QUESFLAG}, {}, ADV); }, false},
      {"coordinated", "vp135-avp", [] { return coordination("and", {"a", "b"}); }, false},
      {"abroad", "vp135-avp", [] { return leaf("abroad", {}, {}, ADV); }, false},
      {"hardly by its surface", "vp135-avp", [] { return with_pred(leaf("hardly", {}, {}, ADV), "hard"); }, false},
      {"coordinated", "vp136-avp", [] { return coordination("and", {"a", "b"}, {}); }, true},
      {"coordinated, no", "vp136-avp", [] { return with_epred(coordination("or", {"a", "b"}), "no"); }, false},
      {"not coordinated", "vp136-avp", [] { return leaf("quickly", {}, {}, ADV); }, false},
      {"coordinated then", "vp137-avp", [] { return coordination("then", {"a", "b"}); }, false},
      {"seldom", "vp138-avp", [] { return leaf("seldom", {}, {}, ADV); }, true},
      {"hardly by its surface", "vp138-avp", [] { return with_pred(leaf("hardly", {}, {}, ADV), "hard"); }, true},
      {"never", "vp139-avp", [] { return leaf("never", {}, {}, ADV); }, true},
      {"never read as but", "vp139-avp", [] { return with_pred(leaf("never", {}, {}, ADV), "but"); }, false},
      {"not", "vp140-avp", [] { return leaf("not", {}, {}, ADV); }, true},
      {"plain", "vp135-vp", [] { return verb("left"); }, true},
      {"postmodified", "vp135-vp", [] { return verb("left", {PSMODS}); }, false},
      {"with subject", "vp135-vp", [] { return verb("left", {HAVESUBJ}); }, false},
      {"slot of an idiom", "vp136-vp", [] { return verb("gave up", {HAVESLOT, PSIMOD}); }, true},
      {"slot filled", "vp136-vp", [] { return verb("read", {HAVESLOT}); }, false},
      {"slot filled", "vp135-vp", [] { return verb("read", {HAVESLOT}); }, true},
      {"premodified", "vp138-vp", [] { return verb("eats", {PRMOD}); }, false},
      {"premodified", "vp136-vp", [] { return verb("eats", {PRMOD}); }, true},
  });
}

// "then left", "seldom eats", "never lies", "not go": each word finds its
// one rule.
TEST_F(AdverbObjectRules, EachPreverbAdverbHasItsRule) {
  // Each word is put to the six tests at once and the whole list of takers is compared. A word
  // that lost its rule and a word that gained a second one both fail here, while a single
  // accepts() check would miss the second kind.
  const std::initializer_list<const char *> tests = {"vp135-avp", "vp136-avp", "vp137-avp",
                                                     "vp138-avp", "vp139-avp", "vp140-avp"};
  struct Case {
    const char *word;
    // This field holds the expected names and hides the outer list of the same name only inside
    // the struct; in the loop, c.tests is what is expected and tests is what is tried.
    std::vector<std::string> tests;
  };
  const Case cases[] = {
      {"then", {"vp137-avp"}},   {"seldom", {"vp138-avp"}}, {"hardly", {"vp138-avp"}},
      {"never", {"vp139-avp"}},  {"not", {"vp140-avp"}},    {"often", {"vp135-avp"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(accepted_by(tests, leaf(c.word, {}, {}, ADV)), c.tests);
  }
}

// Builds are checked apart from the constituent tests: build() is called by rule name and the
// words are chosen for the features they carry. The coordination, for example, is a plain leaf
// "and" with COORDED set. What matters is how each rule treats the adverb: as a child, as a mere
// negation, or both.
TEST_F(AdverbObjectRules, PreverbAdverbBuilds) {
  struct Case {
    const char *rule;
    const char *adverb;
    std::vector<int> adverb_features;
    bool verb_neg;
    // attached says whether the adverb becomes a MODS child. The next three are features expected
    // on the new phrase, whatever their source. PRMOD matters for what may follow: vp135 sets it,
    // and vp138-vp refuses a phrase that has it while vp136-vp does not.
    bool attached, neg, prmod, auxrule;
    double weight;
  };
  // NEG can come from the adverb, from the verb or from the rule itself. vp135 and vp136 pass on
  // what their constituents have; vp138 to vp140 set it although neither word carries it here.
  // "never" and "not" leave no child, so NEG is the trace they leave in the phrase, with AUXRULE
  // beside it for "not".
  const Case cases[] = {
      {"vp135", "often", {}, false, true, false, true, false, 0.77},
      {"vp135", "often", {NEG}, false, true, true, true, false, 0.77},
      {"vp135", "often", {}, true, true, true, true, false, 0.77},
      {"vp136", "and", {COORDED, NEG}, false, true, true, false, false, 0.81},
      {"vp136", "and", {COORDED}, false, true, false, false, false, 0.81},
      {"vp137", "then", {}, false, true, false, false, false, 1.4},
      {"vp138", "seldom", {}, false, true, true, false, false, 1.4},
      {"vp139", "never", {}, false, false, true, false, false, 1.0},
      {"vp140", "not", {}, false, false, true, false, true, 0.2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.rule) + " " + c.adverb);
    ParseNode *adverb = leaf(c.adverb, {}, {}, ADV);
    for (int f : c.adverb_features) set_indic(adverb, f, true);
    // The verb has an object already, so the list of roles shows on which side the adverb lands:
    // MODS has to come before OBJ.
    ParseNode *v = verb("eats", {}, {OBJ});
    // The third argument is written as it stands, so a row with verb_neg false clears NEG on the
    // verb instead of skipping the call.
    set_indic(v, NEG, c.verb_neg);
    ParseNode *r = build(c.rule, {scored(adverb, 0.5), scored(v, 0.8)});
    ASSERT_NE(r, nullptr);
    // The verb stays the head in each rule, so the phrase is still named "eats" after an adverb
    // has been placed in front of it.
    EXPECT_STREQ(pred_text(r), "eats");
    EXPECT_EQ(child_roles(r), c.attached ? (std::vector<int>{MODS, OBJ}) : std::vector<int>{OBJ});
    EXPECT_EQ(has(r, NEG), c.neg);
    EXPECT_EQ(has(r, PRMOD), c.prmod);
    EXPECT_EQ(has(r, AUXRULE), c.auxrule);
    // The score is the rule's weight times the scores of the constituents: for "often" 0.77 * 0.5
    // * 0.8 = 0.308. EXPECT_DOUBLE_EQ allows a few units in the last place, so the rule may
    // multiply in another order than this line.
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }
}

// ---- adverbs after a verb phrase ----

TEST_F(AdverbObjectRules, AdverbTestsAfterAVerbPhrase) {
  // Several refusals have an exception, and the rows show both sides. QUESFLAG refuses an adverb
  // unless PSIMOD marks it as an idiom, XMOD refuses a verb phrase unless it is COORDED, and "and"
  // is refused as a word but taken as the head of a coordination, where "or" is not. The words
  // "only" and "hardly" are refused by vp141-avp because vp145 and vp147 take them; INDEF keeps "a
  // little" apart from "little".
  run({
      {"slowly", "vp141-avp", [] { return leaf("slowly", {}, {}, ADV); }, true},
      {"degree", "vp141-avp", [] { return leaf("very", {ADV1}, {}, ADV); }, false},
      {"question", "vp141-avp", [] { return leaf("how", {QUESFLAG}, {}, ADV); }, false},
      {"question idiom", "vp141-avp", [] { return leaf("how come", {QUESFLAG, PSIMOD}, {}, ADV); }, true},
      {"sentence start", "vp141-avp", [] { return leaf("slowly", {SENTBEGIN}, {}, ADV); }, false},
      {"and alone", "vp141-avp", [] { return leaf("and", {}, {}, ADV); }, false},
      {"and coordination", "vp141-avp", [] { return coordination("and", {"slowly", "carefully"}); }, true},
      {"or coordination", "vp141-avp", [] { return coordination("or", {"slowly", "carefully"}); }, false},
      {"only", "vp141-avp", [] { return leaf("only", {}, {}, ADV); }, false},
      {"about", "vp141-avp", [] { return leaf("about", {}, {}, ADV); }, false},
      {"no", "vp141-avp", [] { return with_pred(leaf("no", {}, {}, ADV), "none"); }, false},
      {"hardly", "vp141-avp", [] { return with_pred(leaf("hardly", {}, {}, ADV), "hard"); }, false},
      {"plain", "vp141-vp", [] { return verb("spoke"); }, true},
      {"extended", "vp141-vp", [] { return verb("spoke", {XMOD}); }, false},
      {"extended coordination", "vp141-vp", [] { return verb("spoke", {XMOD, COORDED}); }, true},
      {"time", "vp143-avp", [] { return leaf("yesterday", {TIME}, {}, ADV); }, true},
      {"not time", "vp143-avp", [] { return leaf("slowly", {}, {}, ADV); }, false},
      {"only", "vp145-avp", [] { return leaf("only", {}, {}, ADV); }, true},
      {"also", "vp145-avp", [] { return leaf("also", {}, {}, ADV); }, true},
      {"even", "vp145-avp", [] { return leaf("even", {}, {}, ADV); }, false},
      {"coordinated", "vp145-avp", [] { return coordination("only", {"a", "b"}); }, false},
      {"plain", "vp145-vp", [] { return verb("ate"); }, true},
      {"modal", "vp145-vp", [] { return verb("can eat", {MODAL}); }, false},
      {"extended", "vp147-vp", [] { return verb("ate", {XMOD}); }, false},
      {"little", "vp147-avp", [] { return leaf("little", {}, {}, ADV); }, true},
      {"a little", "vp147-avp", [] { return leaf("little", {INDEF}, {}, ADV); }, false},
      {"hardly", "vp147-avp", [] { return leaf("hardly", {}, {}, ADV); }, true},
      {"much", "vp147-avp", [] { return leaf("much", {}, {}, ADV); }, false},
      {"slowly", "vp148-avp", [] { return leaf("slowly", {}, {}, ADV); }, true},
      {"but", "vp148-avp", [] { return leaf("but", {}, {}, ADV); }, false},
      {"named", "vp111-verb", [] { return verb("named", {PASTPFORM}); }, true},
      {"naming", "vp111-verb", [] { return verb("naming", {PRESPFORM}); }, false},
      {"Mary", "vp111-np", [] { return leaf("Mary", {PRNOUN}); }, true},
      {"girl", "vp111-np", [] { return leaf("girl"); }, false},
  });
}

TEST_F(AdverbObjectRules, TheFirstObjectOfTwoTakesAnAdverb) {
  // The bit and the word are separate parameters because a few words override the bit both ways:
  // "do" passes without bit 14 and "take" fails with it. Other words, such as the default "gave",
  // go by the bit.
  auto gave = [](std::initializer_list<int> features, std::initializer_list<int> roles, bool bit14,
                 const char *word = "gave") { return verb(word, features, roles, bit14 ? std::initializer_list<int>{14} : std::initializer_list<int>{}); };
  // The phrase has to be half complete: OBJ2 is there, and neither OBJ, OCOMP nor XOBJ has filled
  // the other place. A passive is refused even with OBJ2.
  run({
      {"gave him", "vp148-vvp", [&] { return gave({}, {OBJ2}, true); }, true},
      {"did him, no bit", "vp148-vvp", [&] { return gave({}, {OBJ2}, false, "do"); }, true},
      {"took him, bit", "vp148-vvp", [&] { return gave({}, {OBJ2}, true, "take"); }, false},
      {"no first object", "vp148-vvp", [&] { return gave({}, {}, true); }, false},
      {"both objects", "vp148-vvp", [&] { return gave({}, {OBJ2, OBJ}, true); }, false},
      {"object complement", "vp148-vvp", [&] { return gave({}, {OBJ2, OCOMP}, true); }, false},
      {"clause object", "vp148-vvp", [&] { return gave({XOBJ}, {OBJ2}, true); }, false},
      {"passive", "vp148-vvp", [&] { return gave({PASSIV}, {OBJ2}, true); }, false},
  });
}

// "spoke slowly": every factor reads the verb phrase as it came.
TEST_F(AdverbObjectRules, PostverbAdverbFactorsReadTheVerbPhraseAsItCame) {
  struct Case {
    const char *id;
    std::vector<int> verb_features;
    std::vector<int> verb_roles;
    std::vector<int> adverb_features;
    // The product of the preference factors alone. The rule's constant 0.79 is multiplied in at
    // the check below, unlike in the object tables further down, where the constant is part of the
    // number.
    double factor;
  };
  // Rows that share a feature pin down its factor: COORDED brings 1.5 both with BEVERB (0.25 * 1.5
  // = 0.375) and with XMOD (0.7 * 1.5 = 1.05). The row with XMOD on the adverb stays at 1.0,
  // because the factor looks at the verb phrase.
  const Case cases[] = {
      {"plain", {}, {}, {}, 1.0},
      {"intransitive both ways", {INTRAN1, INTRAN2}, {}, {}, 1.1 * 1.1},
      {"modal", {MODAL}, {}, {}, 0.3},
      {"coordinated be", {BEVERB, COORDED}, {}, {}, 0.25 * 1.5},
      {"extended coordination", {XMOD, COORDED}, {}, {}, 0.7 * 1.5},
      {"XMOD of the adverb alone", {}, {}, {XMOD}, 1.0},
      {"modifier and adjunct", {}, {MODS, ADJUNCT}, {}, 0.8 * 0.9},
      {"postmodified, slot, idiom", {PSMOD, HAVESLOT, PSIMOD}, {}, {}, 0.7 * 0.95 * 0.95},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = verb("spoke");
    for (int f : c.verb_features) set_indic(v, f, true);
    // These children hang under the verb before the build, so they count. The adverb becomes a
    // child during the build and must not: the plain row would no longer give 1.0 if the factors
    // were read after the adverb had been attached.
    for (int role : c.verb_roles) attach_child(v, role, leaf("child"));
    ParseNode *adverb = leaf("slowly", {}, {}, ADV);
    for (int f : c.adverb_features) set_indic(adverb, f, true);
    ParseNode *r = build("vp141", {scored(v, 0.5), scored(adverb, 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, PSMODS));
    // The new phrase is extended when either part was. The adverb's XMOD therefore reaches the
    // result although it had no effect on the score.
    EXPECT_EQ(has(r, XMOD), has(v, XMOD) || has(adverb, XMOD));
    EXPECT_EQ(child_words(r).back(), "slowly");
    EXPECT_DOUBLE_EQ(r->SCORE, c.factor * 0.79 * 0.5 * 0.8);
  }
  // A negated adverb passes its NEG to the phrase. The score plays no part here, so the
  // constituents are left as leaf() and verb() made them.
  ParseNode *neg = build("vp141", {verb("spoke"), leaf("slowly", {NEG}, {}, ADV)});
  ASSERT_NE(neg, nullptr);
  EXPECT_TRUE(has(neg, NEG));
}

// ", yesterday": the comma is known by its EPRED (the shared comma test
// reads PRED) and only scored.
TEST_F(AdverbObjectRules, ATimeAdverbAfterAComma) {
  // PRED and EPRED are given different texts in the two middle rows, so that just one of them can
  // explain the answer. The last row shows that the text must be the comma and nothing more: a
  // blank after it is enough for a refusal.
  run({
      {"comma", "vp143-punc", [] { return leaf(",", {}, {}, PUNC); }, true},
      {"comma with another first PRED", "vp143-punc", [] { return with_pred(leaf(",", {}, {}, PUNC), ";"); }, true},
      {"PRED comma, EPRED other", "vp143-punc", [] { return with_epred(leaf(",", {}, {}, PUNC), ";"); }, false},
      {"comma and blank", "vp143-punc", [] { return leaf(", ", {}, {}, PUNC); }, false},
  });
  // All three constituents have scores of their own, and the comma's 0.9 must appear in the
  // product: 1.01 * 0.5 * 0.9 * 0.8 = 0.3636. If the rule skipped the comma, the result would be
  // 0.404.
  ParseNode *r = build("vp143", {scored(verb("left"), 0.5), scored(leaf(",", {}, {}, PUNC), 0.9),
                                 scored(leaf("yesterday", {TIME}, {}, ADV), 0.8)});
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(has(r, PSMODS));
  // The comma leaves no node behind; its score is the only thing the phrase keeps of it.
  EXPECT_EQ(child_words(r), std::vector<std::string>{"yesterday"});
  EXPECT_EQ(child_roles(r), std::vector<int>{MODS});
  EXPECT_DOUBLE_EQ(r->SCORE, 1.01 * 0.5 * 0.9 * 0.8);
}

TEST_F(AdverbObjectRules, PostverbAdverbBuilds) {
  struct Case {
    const char *rule;
    const char *adverb;
    // True for vp147 alone. "little" comes without NEG here, so the negation is the rule's own
    // doing.
    bool neg;
  };
  for (const Case &c : {Case{"vp145", "only", false}, Case{"vp147", "little", true}, Case{"vp148", "slowly", false}}) {
    SCOPED_TRACE(c.rule);
    // One kind of verb phrase serves the three rules. It has an OBJ2 because vp148 continues a
    // verb with its first object, and last_word() puts the adverb behind that object, so that the
    // roles read OBJ2, MODS.
    ParseNode *r = build(c.rule, {scored(verb("gave", {}, {OBJ2}, {14}), 0.5), scored(last_word(leaf(c.adverb, {}, {}, ADV)), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, PSMODS));
    EXPECT_EQ(has(r, NEG), c.neg);
    EXPECT_EQ(child_roles(r), (std::vector<int>{OBJ2, MODS}));
    EXPECT_DOUBLE_EQ(r->SCORE, 1.01 * 0.5 * 0.8);
  }
}

// "want to": the slot counts as filled and the "to" leaves no child.
TEST_F(AdverbObjectRules, AVerbWithToAndNothingAfter) {
  // Bit 6 is needed because the missing complement counts as an object of the verb. A phrase with
  // a filled slot or with XMOD is refused, so the phrase this rule makes, which has HAVESLOT,
  // cannot take a second "to".
  run({
      {"want", "vp149-vp", [] { return verb("want", {}, {}, {6}); }, true},
      {"no object pattern", "vp149-vp", [] { return verb("sleep"); }, false},
      {"slot filled", "vp149-vp", [] { return verb("want", {HAVESLOT}, {}, {6}); }, false},
      {"extended", "vp149-vp", [] { return verb("want", {XMOD}, {}, {6}); }, false},
      {"to", "vp149-prep", [] { return leaf("to", {}, {}, PREP); }, true},
      {"for", "vp149-prep", [] { return leaf("for", {}, {}, PREP); }, false},
  });
  ParseNode *r = build("vp149", {scored(verb("want", {}, {}, {6}), 0.5), scored(leaf("to", {}, {}, PREP), 0.8)});
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(has(r, HAVESLOT));
  EXPECT_TRUE(has(r, AUXRULE));
  EXPECT_EQ(count_children(r), 0);
  // The first 0.5 is the rule's constant and the second is the verb's score, so the product is 0.5
  // * 0.5 * 0.8 = 0.2.
  EXPECT_DOUBLE_EQ(r->SCORE, 0.5 * 0.5 * 0.8);
}

// "a daughter named Mary".
TEST_F(AdverbObjectRules, AParticipleNamesAProperNoun) {
  // The name hangs under OCOMP and not under OBJ, yet HAVESLOT is set as for an object, which
  // closes the phrase to the rules that ask for an open slot. The score is 1.1 * 0.5 * 0.8 = 0.44.
  ParseNode *r = build("vp111", {scored(verb("named", {PASTPFORM}), 0.5), scored(leaf("Mary", {PRNOUN}), 0.8)});
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(has(r, HAVESLOT));
  EXPECT_EQ(child_roles(r), std::vector<int>{OCOMP});
  EXPECT_EQ(child_words(r), std::vector<std::string>{"Mary"});
  EXPECT_DOUBLE_EQ(r->SCORE, 1.1 * 0.5 * 0.8);
}

// ---- noun-phrase objects ----

TEST_F(AdverbObjectRules, VerbTestsOfNounObjects) {
  // The words "have", "play" and "ride" and the verbs with PATTERN bit 0 are kept out of the
  // general rules vp150 to vp152 and taken by vp153 to vp155. XMOD is forgiven in a coordination.
  // For vp156-vp, PSMOD works the other way round: it is accepted on a single verb and refused on
  // a coordinated one. PSMOD, which vp150-vp refuses, is not PSMODS, which the builds weigh.
  run({
      {"read", "vp150-vp", [] { return transitive("read"); }, true},
      {"have", "vp150-vp", [] { return transitive("have"); }, false},
      {"play", "vp150-vp", [] { return transitive("play"); }, false},
      {"ride", "vp150-vp", [] { return transitive("ride"); }, false},
      {"play", "vp151-vp", [] { return transitive("play"); }, false},
      {"ride", "vp152-vp", [] { return transitive("ride"); }, false},
      {"have", "vp153-vp", [] { return transitive("have"); }, true},
      {"read", "vp153-vp", [] { return transitive("read"); }, false},
      {"play", "vp154-vp", [] { return transitive("play"); }, true},
      {"ride", "vp154-vp", [] { return transitive("ride"); }, true},
      {"sing, bit 0", "vp155-vp", [] { return transitive("sing", {}, {}, {0, 6}); }, true},
      {"sing, bit 0", "vp150-vp", [] { return transitive("sing", {}, {}, {0, 6}); }, false},
      {"sing, bit 0", "vp151-vp", [] { return transitive("sing", {}, {}, {0, 6}); }, false},
      {"no object pattern", "vp150-vp", [] { return transitive("sleep", {}, {}, {}); }, false},
      {"infinitive", "vp150-vp", [] { return verb("read", {INFFORM}, {}, {6}); }, false},
      {"-ing", "vp150-vp", [] { return verb("reading", {PRESPFORM}, {}, {6}); }, true},
      {"be", "vp150-vp", [] { return transitive("is", {BEVERB}); }, false},
      {"passive", "vp150-vp", [] { return transitive("read", {PASSIV}); }, false},
      {"modal", "vp150-vp", [] { return transitive("read", {MODAL}); }, false},
      {"postmodified", "vp150-vp", [] { return transitive("read", {PSMOD}); }, false},
      {"slot filled", "vp150-vp", [] { return transitive("read", {HAVESLOT}); }, false},
      {"A_NODE", "vp150-vp", [] { return transitive("read", {}, {A_NODE}); }, false},
      {"extended", "vp150-vp", [] { return transitive("read", {XMOD}); }, false},
      {"extended coordination", "vp150-vp", [] { return transitive("read", {XMOD, COORDED}); }, true},
      {"with adjunct", "vp156-vp", [] { return transitive("put", {}, {ADJUNCT}); }, true},
      {"without adjunct", "vp156-vp", [] { return transitive("put"); }, false},
      {"postmodified", "vp156-vp", [] { return transitive("put", {PSMOD}, {ADJUNCT}); }, true},
      {"postmodified coordination", "vp156-vp", [] { return transitive("put", {PSMOD, COORDED}, {ADJUNCT}); }, false},
      {"with adjunct", "vp157-vp", [] { return transitive("said", {}, {ADJUNCT}); }, true},
      {"plain object", "vp156-np", [] { return leaf("book", {OBJP}); }, true},
      {"question object", "vp156-np", [] { return leaf("what", {OBJP, QUESFLAG}); }, false},
  });
}

// An object passes at most one of the three kinds; a bare number passes none.
TEST_F(AdverbObjectRules, AnObjectIsOfOneKindAtMost) {
  // A verb like "read" passes the verb tests of all three rules, so the object alone decides which
  // rule applies. An object accepted by two of these tests would be attached to the same verb
  // twice.
  const std::initializer_list<const char *> tests = {"vp150-np", "vp151-np", "vp152-np"};
  struct Case {
    const char *id;
    std::function<ParseNode *()> tree;
    std::vector<std::string> tests;
  };
  // An article or a proper noun leads to vp150-np, a bare singular to vp151-np, and a bare plural,
  // a MATERIAL noun or a pronoun to vp152-np. "three" is PLUR and would look like a bare plural,
  // but KNUM keeps it out. The last row lacks OBJP and passes none, whatever its number.
  const std::vector<Case> cases = {
      {"a book", [] { return leaf("book", {OBJP, INDEF, SINGULAR}); }, {"vp150-np"}},
      {"the books", [] { return leaf("books", {OBJP, DEF, PLUR}); }, {"vp150-np"}},
      {"John", [] { return leaf("John", {OBJP, PRNOUN}); }, {"vp150-np"}},
      {"book", [] { return leaf("book", {OBJP, SINGULAR}); }, {"vp151-np"}},
      {"books", [] { return leaf("books", {OBJP, PLUR}); }, {"vp152-np"}},
      {"water", [] { return leaf("water", {OBJP, MATERIAL}); }, {"vp152-np"}},
      {"him", [] { return pronoun("him"); }, {"vp152-np"}},
      {"three", [] { return leaf("three", {OBJP, PLUR, KNUM}); }, {}},
      {"subject form", [] { return leaf("books", {PLUR}); }, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(accepted_by(tests, c.tree()), c.tests);
  }
}

// "have money", "play tennis", "ride a horse": these verbs take their objects
// only through the rules made for them.
TEST_F(AdverbObjectRules, HavePlayAndRideHaveTheirOwnObjectRules) {
  const std::initializer_list<const char *> tests = {"vp150-vp", "vp151-vp", "vp152-vp",
                                                     "vp153-vp", "vp154-vp", "vp155-vp"};
  struct Case {
    const char *verb;
    std::vector<int> patterns;
    std::vector<std::string> tests;
  };
  // Bit 0 opens vp155 in addition to the rule made for the word, so "ride" with bits 0 and 6
  // passes two tests. "read" passes three, and its object then picks one of them.
  const Case cases[] = {
      {"have", {6}, {"vp153-vp"}},
      {"play", {6}, {"vp154-vp"}},
      {"ride", {6}, {"vp154-vp"}},
      {"ride", {0, 6}, {"vp154-vp", "vp155-vp"}},
      {"read", {6}, {"vp150-vp", "vp151-vp", "vp152-vp"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.verb);
    // The empty last list drops the default bit 6, so that the verb carries the bits of its row
    // and no others.
    ParseNode *v = transitive(c.verb, {}, {}, {});
    for (int bit : c.patterns) set_pattern_bit(v, bit);
    EXPECT_EQ(accepted_by(tests, v), c.tests);
  }
}

// "read books", "read a book", "have money", "play tennis".
TEST_F(AdverbObjectRules, NounObjectBuilds) {
  struct Case {
    const char *id;
    const char *rule;
    std::vector<int> verb_features;
    std::vector<int> object_features;
    double factors;  // preference factors, rule constant included
  };
  // Factors multiply, one for each feature the rule weighs. In vp153 each of the five object
  // features doubles the weight: 2 to the fifth is 32. In vp152, INTRAN2 gives 0.7, TIME and
  // SINGULAR 0.5 each, and the constant 1.35, so the product is 0.23625 and the score 0.0945.
  // PSMODS costs 0.4, which an adverb placed before the object brings about, since vp141 sets that
  // feature.
  const Case cases[] = {
      {"read the book", "vp150", {}, {DEF}, 1.45},
      {"read them, intransitive too", "vp150", {INTRAN1, INTRAN2}, {DEF}, 0.9 * 0.7 * 1.45},
      {"read the day, postmodified", "vp150", {PSMODS}, {DEF, TIME}, 0.8 * 0.4 * 1.45},
      {"read book", "vp151", {INTRAN1, PSMODS}, {}, 0.9 * 0.4 * 0.6},
      {"read books", "vp152", {}, {PLUR}, 1.35},
      {"read days", "vp152", {INTRAN2}, {PLUR, TIME, SINGULAR}, 0.7 * 0.5 * 0.5 * 1.35},
      {"have money", "vp153", {}, {MATERIAL}, 2.0 * 0.95},
      {"have the books", "vp153", {}, {DEF, PLUR}, 2.0 * 2.0 * 0.95},
      {"have all five", "vp153", {PSMODS}, {INDEF, DEF, RESTRIC, PLUR, MATERIAL}, 32.0 * 0.4 * 0.95},
      {"play tennis", "vp154", {}, {}, 1.15},
      {"play tennis, postmodified", "vp154", {PSMODS}, {}, 0.4 * 1.15},
      {"sing songs", "vp155", {}, {PLUR, DEF}, 1.1 * 1.4 * 0.7},
      {"sing a song", "vp155", {PSMODS}, {INDEF}, 0.4 * 1.4 * 0.7},
      {"idiom verb", "vp150", {PSIMOD}, {DEF}, 0.9 * 1.45},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The same verb goes into each rule, even into vp153 to vp155, whose verb tests refuse "read".
    // build() does not ask the tests, so the factors can be checked on one common verb.
    ParseNode *v = transitive("read");
    for (int f : c.verb_features) set_indic(v, f, true);
    ParseNode *object = leaf("book", {OBJP});
    for (int f : c.object_features) set_indic(object, f, true);
    ParseNode *r = build(c.rule, {scored(v, 0.5), scored(object, 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, HAVESLOT));
    EXPECT_EQ(child_roles(r), std::vector<int>{OBJ});
    EXPECT_DOUBLE_EQ(r->SCORE, c.factors * 0.5 * 0.8);
  }
}

// The steps of a noun object: the attachment weighed on the verb before the
// object hangs under it, XMOD as the object's, the negations.
TEST_F(AdverbObjectRules, NounObjectStepsInTheirOrder) {
  // The verb has an ADJUNCT but no object yet: ATTACH stays clear (it would be
  // set were the object attached first).
  ParseNode *put = build("vp150", {transitive("put", {}, {ADJUNCT}), last_word(leaf("book", {OBJP, DEF}))});
  // An ADJUNCT together with an OBJ under the verb is what makes the weighing set ATTACH, as the
  // vp160 row in InfinitiveObjectBuilds shows. A verb with the adjunct alone is therefore the case
  // that reveals the order of the steps.
  ASSERT_NE(put, nullptr);
  EXPECT_FALSE(has(put, ATTACH));
  EXPECT_EQ(child_roles(put), (std::vector<int>{ADJUNCT, OBJ}));

  struct Case {
    const char *id;
    std::vector<int> verb_features;
    std::vector<int> object_features;
    bool neg, xmod;
  };
  // NEG is joined: the verb's, the object's or the object's AJPNEG is enough. XMOD is not joined
  // but taken over from the object, so an extended coordination with a plain object comes out
  // without XMOD.
  const Case cases[] = {
      {"plain", {}, {}, false, false},
      {"negated verb", {NEG}, {}, true, false},
      {"negated object", {}, {NEG}, true, false},
      {"no money", {}, {AJPNEG}, true, false},
      {"extended verb, plain object", {XMOD, COORDED}, {}, false, false},
      {"extended object", {}, {XMOD}, false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    for (const char *rule : {"vp150", "vp153", "vp156"}) {
      SCOPED_TRACE(rule);
      // rule[4] is the last digit of the rule's name, so "vp153" gets "have" and the other two get
      // "read". The same digit decides below that AUXRULE is expected from vp156 alone.
      ParseNode *v = transitive(rule[4] == '3' ? "have" : "read", {}, {ADJUNCT});
      for (int f : c.verb_features) set_indic(v, f, true);
      ParseNode *object = leaf("money", {OBJP, DEF});
      for (int f : c.object_features) set_indic(object, f, true);
      ParseNode *r = build(rule, {v, object});
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(has(r, NEG), c.neg);
      EXPECT_EQ(has(r, XMOD), c.xmod);
      EXPECT_EQ(has(r, AUXRULE), rule[4] == '6');
    }
  }
  // An object that comes after an adjunct is possible but weighed down to a tenth: 0.1 * 0.5 * 0.8
  // = 0.04.
  ParseNode *late = build("vp156", {scored(transitive("put", {}, {ADJUNCT}), 0.5), scored(leaf("book", {OBJP}), 0.8)});
  ASSERT_NE(late, nullptr);
  EXPECT_DOUBLE_EQ(late->SCORE, 0.1 * 0.5 * 0.8);
}

// ---- infinitive and open objects ----

TEST_F(AdverbObjectRules, InfinitiveAndOpenObjectTests) {
  // The verb has both PATTERN bit 6 and VFRAME bit 28. The rows that leave out one of the two
  // build their verb by hand and show that neither is enough without the other.
  auto want = [](std::initializer_list<int> features, std::initializer_list<int> roles = {}) {
    return verb("want", features, roles, {6}, {28});
  };
  // COORDED divides the verbs between vp158 and vp159, so that none goes through both, and vp159
  // takes the coordination even when it is extended. vp160-vp goes by the word "help" and needs no
  // bits. PATTERN bit 2 divides vp162 from vp161, and bit 0 shuts a verb out of both, since vp155
  // serves it.
  run({
      {"want", "vp158-vp", [&] { return want({SIMPLE}); }, true},
      {"no frame 28", "vp158-vp", [] { return verb("want", {SIMPLE}, {}, {6}); }, false},
      {"no pattern 6", "vp158-vp", [] { return verb("want", {SIMPLE}, {}, {}, {28}); }, false},
      {"coordinated", "vp158-vp", [&] { return want({SIMPLE, COORDED}); }, false},
      {"infinitive", "vp158-vp", [&] { return want({INFFORM}); }, false},
      {"A_NODE", "vp158-vp", [&] { return want({SIMPLE}, {A_NODE}); }, false},
      {"coordinated", "vp159-vp", [&] { return want({SIMPLE, COORDED}); }, true},
      {"extended coordination", "vp159-vp", [&] { return want({SIMPLE, COORDED, XMOD}); }, true},
      {"single", "vp159-vp", [&] { return want({SIMPLE}); }, false},
      {"help", "vp160-vp", [] { return verb("help", {INFFORM}); }, true},
      {"help, slot filled", "vp160-vp", [] { return verb("help", {HAVESLOT}); }, false},
      {"aid", "vp160-vp", [] { return verb("aid"); }, false},
      {"read", "vp161-vp", [] { return transitive("read"); }, true},
      {"read", "vp162-vp", [] { return transitive("read"); }, false},
      {"stand", "vp162-vp", [] { return transitive("stand", {}, {}, {2, 6}); }, true},
      {"stand", "vp161-vp", [] { return transitive("stand", {}, {}, {2, 6}); }, false},
      {"sing, bit 0", "vp161-vp", [] { return transitive("sing", {}, {}, {0, 6}); }, false},
      {"sing, bits 0 and 2", "vp162-vp", [] { return transitive("sing", {}, {}, {0, 2, 6}); }, false},
  });
}

// "want to go", "likes and wants to go", "help carry".
TEST_F(AdverbObjectRules, InfinitiveObjectBuilds) {
  struct Case {
    const char *rule;
    std::vector<int> verb_features;
    std::vector<int> verb_roles;
    bool attach;
    double factor;
  };
  // The three rules differ in what they do with ATTACH: vp158 clears it, even when the verb came
  // with it, vp159 sets it, and vp160 keeps what the verb or the weighing gave. PSIMOD costs 0.9
  // in the first two, which makes 0.9 * 0.5 * 0.8 = 0.36.
  const Case cases[] = {
      {"vp158", {}, {}, false, 1.0},
      {"vp158", {PSIMOD, ATTACH}, {}, false, 0.9},
      {"vp158", {}, {ADJUNCT, OBJ}, false, 1.0},  // weighing sets ATTACH, the rule clears it
      {"vp159", {}, {}, true, 1.0},
      {"vp159", {PSIMOD}, {}, true, 0.9},
      {"vp160", {}, {}, false, 1.0},
      {"vp160", {}, {ADJUNCT, OBJ}, true, 1.0},  // as the weighing left it
      {"vp160", {ATTACH}, {}, true, 1.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ParseNode *v = verb("want");
    for (int f : c.verb_features) set_indic(v, f, true);
    // Some rows put an OBJ under the verb before the infinitive arrives, so the result can have
    // two children with that role. The checks below therefore look at the last word and the last
    // role instead of the whole list.
    for (int role : c.verb_roles) attach_child(v, role, leaf("child"));
    ParseNode *r = build(c.rule, {scored(v, 0.5), scored(leaf("go", {}, {}, VERB), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, HAVESLOT));
    EXPECT_EQ(has(r, ATTACH), c.attach);
    EXPECT_EQ(child_words(r).back(), "go");
    EXPECT_EQ(child_roles(r).back(), OBJ);
    EXPECT_DOUBLE_EQ(r->SCORE, c.factor * 0.5 * 0.8);
  }
}

// An object of any form: the verb phrase extended, the object's NEG from
// AJPNEG only, adjectives under the object likelier.
TEST_F(AdverbObjectRules, OpenNounObjectBuilds) {
  struct Case {
    const char *rule;
    std::vector<int> verb_features;
    std::vector<int> object_features;
    std::vector<int> object_roles;
    bool neg;
    double factors;
  };
  // The same verb features cost differently in the two rules: INTRAN1 and INTRAN2 together give
  // 0.7 * 0.5 in vp161 and 0.8 * 0.6 in vp162. With the doubling for AMODS and the constants, the
  // second row comes to 0.56 and the sixth to 0.288. The third row is the contrast to vp150, where
  // an object's NEG does negate the phrase.
  const Case cases[] = {
      {"vp161", {}, {}, {}, false, 0.8},
      {"vp161", {INTRAN1, INTRAN2}, {}, {AMODS}, false, 0.7 * 0.5 * 2.0 * 0.8},
      {"vp161", {}, {NEG}, {}, false, 0.8},
      {"vp161", {}, {AJPNEG}, {}, true, 0.8},
      {"vp161", {NEG, PSIMOD}, {}, {}, true, 0.9 * 0.8},
      {"vp162", {INTRAN1, INTRAN2}, {}, {AMODS}, false, 0.8 * 0.6 * 2.0 * 0.3},
      {"vp162", {}, {AJPNEG}, {}, true, 0.3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ParseNode *v = transitive("stand");
    for (int f : c.verb_features) set_indic(v, f, true);
    ParseNode *object = leaf("music");
    for (int f : c.object_features) set_indic(object, f, true);
    for (int role : c.object_roles) attach_child(object, role, leaf("loud"));
    ParseNode *r = build(c.rule, {scored(v, 0.5), scored(object, 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, HAVESLOT));
    // Neither constituent has XMOD in these rows, so the rule sets it by itself. The phrase is
    // then refused by tests that want an unextended verb, such as vp141-vp, unless it is
    // coordinated.
    EXPECT_TRUE(has(r, XMOD));
    EXPECT_EQ(has(r, NEG), c.neg);
    EXPECT_EQ(child_roles(r), std::vector<int>{OBJ});
    EXPECT_DOUBLE_EQ(r->SCORE, c.factors * 0.5 * 0.8);
  }
}

// ---- clause objects ----

TEST_F(AdverbObjectRules, ClauseObjectTests) {
  // The default feature is SIMPLE, and a list given by a row replaces it. The row for vp164 with
  // PSMOD alone thus has no finite form either; its refusal still comes from PSMOD, since the same
  // rule accepts INFFORM.
  auto think = [](std::initializer_list<int> patterns, std::initializer_list<int> vframes,
                  std::initializer_list<int> features = {SIMPLE}) {
    return verb("think", features, {}, patterns, vframes);
  };
  // The kind of clause and its first word are set separately because the tests look at both:
  // vp163-rlcl turns away an IDWHCL clause, while vp164-rlcl takes one with "who" and refuses one
  // with "what".
  auto clause = [](int func, const char *fword, std::initializer_list<int> features) {
    return with_fword(with_func(leaf("is", features, {}, VERB), func), fword);
  };
  // The verb tests go from narrow to wide. vp163-vp wants a finite verb with bit 11 and frame 26
  // or 29; vp164-vp also takes bit 12, frame 22 and an infinitive, but no PSMOD; vp165-vp needs no
  // bits and refuses "be". The clause tests widen in the same way, as vp165-rlcl takes the
  // definite clause that vp164-rlcl refuses. For a passive, SUBJP is required beside OBJP.
  run({
      {"that-clause verb", "vp163-vp", [&] { return think({11}, {26}); }, true},
      {"whether verb", "vp163-vp", [&] { return think({11}, {29}); }, true},
      {"no frame", "vp163-vp", [&] { return think({11}, {}); }, false},
      {"frame 22 only", "vp163-vp", [&] { return think({11}, {22}); }, false},
      {"bit 12 only", "vp163-vp", [&] { return think({12}, {26}); }, false},
      {"infinitive", "vp163-vp", [&] { return think({11}, {26}, {INFFORM}); }, false},
      {"frame 22", "vp164-vp", [&] { return think({11}, {22}); }, true},
      {"bit 12", "vp164-vp", [&] { return think({12}, {26}); }, true},
      {"infinitive", "vp164-vp", [&] { return think({11}, {26}, {INFFORM}); }, true},
      {"postmodified", "vp164-vp", [&] { return think({11}, {26}, {PSMOD}); }, false},
      {"no bits", "vp164-vp", [&] { return think({}, {26}); }, false},
      {"postmodified", "vp163-vp", [&] { return think({11}, {26}, {SIMPLE, PSMOD}); }, true},
      {"any verb", "vp165-vp", [&] { return think({}, {}); }, true},
      {"be", "vp165-vp", [&] { return think({}, {}, {BEVERB}); }, false},
      {"that clause", "vp163-rlcl", [&] { return clause(DECL, "that", {OBJP}); }, true},
      {"wh-clause", "vp163-rlcl", [&] { return clause(IDWHCL, "who", {OBJP}); }, false},
      {"who", "vp164-rlcl", [&] { return clause(IDWHCL, "who", {OBJP}); }, true},
      {"what", "vp164-rlcl", [&] { return clause(IDWHCL, "what", {OBJP}); }, false},
      {"definite", "vp164-rlcl", [&] { return clause(IDWHCL, "who", {OBJP, DEF}); }, false},
      {"premodified", "vp164-rlcl", [&] { return clause(IDWHCL, "who", {OBJP, PRMOD}); }, false},
      {"definite", "vp165-rlcl", [&] { return clause(IDWHCL, "who", {OBJP, DEF}); }, true},
      {"passive's clause", "vp179-rlcl", [&] { return clause(DECL, "that", {OBJP, SUBJP}); }, true},
      {"object only", "vp179-rlcl", [&] { return clause(DECL, "that", {OBJP}); }, false},
  });
}

// "think that he is right": X sets XOBJ and XMOD; the rules differ in their
// constants, and the pairs of equal tests in their left category.
TEST_F(AdverbObjectRules, ClauseObjectBuilds) {
  struct Case {
    const char *rule;
    std::vector<int> verb_roles;
    double factors;
  };
  // An adjunct already under the verb cuts vp163 to a tenth: 0.1 * 8.3 = 0.83, and with the scores
  // 0.332, against 3.32 without it. The other rows give one product for each rule.
  const Case cases[] = {
      {"vp157", {ADJUNCT}, 0.5}, {"vp163", {}, 8.3}, {"vp163", {ADJUNCT}, 0.1 * 8.3},
      {"vp164", {}, 3.3},        {"vp165", {}, 3.3}, {"vp166", {}, 3.9},
      {"vp167", {}, 2.3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ParseNode *v = verb("think");
    for (int role : c.verb_roles) attach_child(v, role, leaf("child"));
    ParseNode *r = build(c.rule, {scored(v, 0.5), scored(with_fword(leaf("is", {OBJP}, {}, VERB), "that"), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, HAVESLOT));
    EXPECT_TRUE(has(r, XMOD));
    EXPECT_TRUE(has(r, XOBJ));
    EXPECT_FALSE(has(r, ATTACH));  // weighed before the clause hangs under OBJ
    EXPECT_EQ(child_roles(r).back(), OBJ);
    EXPECT_DOUBLE_EQ(r->SCORE, c.factors * 0.5 * 0.8);
  }
  // Equal tests and builds must not make the same edge twice.
  int rows = 0;
  const RuleRow *file6 = grammar_rows(6, &rows);
  // Finds a row by its name and returns a copy. A name that is not in the table marks the test as
  // failed but does not stop it; the first row is returned so that the comparisons below still
  // have something to read, which requires a table that is not empty.
  auto row = [&](const char *name) {
    for (int r = 0; r < rows; ++r)
      if (std::string(file6[r].name) == name) return file6[r];
    ADD_FAILURE() << name;
    return file6[0];
  };
  for (auto pair : {std::pair{"vp164", "vp166"}, std::pair{"vp165", "vp167"}}) {
    SCOPED_TRACE(pair.first);
    const RuleRow a = row(pair.first), b = row(pair.second);
    // Equal serve values mean that both rules of a pair put the same questions to the verb and to
    // the clause, so they apply to the same pairs of constituents. The different left category is
    // then what keeps their edges apart.
    EXPECT_EQ(a.c[0].serve, b.c[0].serve);
    EXPECT_EQ(a.c[1].serve, b.c[1].serve);
    EXPECT_NE(a.left, b.left);
  }
}

// ---- two objects ----

TEST_F(AdverbObjectRules, FirstObjectTests) {
  // Bit 14 is the default, and the rows without it pass an empty list. That shows which rules go
  // by the bit and which know their verbs by the word.
  auto give = [](const char *word, std::initializer_list<int> features = {}, std::initializer_list<int> patterns = {14}) {
    return verb(word, features, {}, patterns);
  };
  // vp170-vp refuses "advise" without the bit, while vp171-vp takes "serve" and "warn" and
  // vp173-vp takes "pay" and "write" without it. The object tests sort by kind: vp169-np wants no
  // proper noun and no pronoun, vp170-np and vp174-np want a proper noun, and vp171-np takes "him"
  // and "it" but not "this". vp172-np is stricter and needs HUMAN on the pronoun, and vp173-np
  // takes persons and animals but no proper noun.
  run({
      {"gave", "vp169-vp", [&] { return give("give"); }, true},
      {"do without bit", "vp169-vp", [&] { return give("do", {}, {}); }, true},
      {"take with bit", "vp169-vp", [&] { return give("take"); }, false},
      {"no bit", "vp169-vp", [&] { return give("eat", {}, {}); }, false},
      {"passive", "vp169-vp", [&] { return give("give", {PASSIV}); }, false},
      {"idiom", "vp169-vp", [&] { return give("give", {PSIMOD}); }, false},
      {"extended", "vp169-vp", [&] { return give("give", {XMOD}); }, false},
      {"the boy", "vp169-np", [] { return leaf("boy", {OBJP, DEF}); }, true},
      {"John", "vp169-np", [] { return leaf("John", {OBJP, PRNOUN}); }, false},
      {"him", "vp169-np", [] { return pronoun("him", {HUMAN}); }, false},
      {"extended", "vp169-np", [] { return leaf("boy", {OBJP, XMOD}); }, false},
      {"give", "vp170-vp", [&] { return give("give"); }, true},
      {"serve", "vp170-vp", [&] { return give("serve"); }, false},
      {"advise without bit", "vp170-vp", [&] { return give("advise", {}, {}); }, false},
      {"John", "vp170-np", [] { return leaf("John", {OBJP, PRNOUN}); }, true},
      {"the boy", "vp170-np", [] { return leaf("boy", {OBJP, DEF}); }, false},
      {"serve without bit", "vp171-vp", [&] { return give("serve", {}, {}); }, true},
      {"warn", "vp171-vp", [&] { return give("warn", {}, {}); }, true},
      {"told by its EPRED", "vp171-vp", [&] { return with_pred(give("tell", {}, {}), "told"); }, true},
      {"write", "vp171-vp", [&] { return give("write"); }, false},
      {"him", "vp171-np", [] { return pronoun("him", {HUMAN}); }, true},
      {"it", "vp171-np", [] { return pronoun("it"); }, true},
      {"this", "vp171-np", [] { return pronoun("this"); }, false},
      {"it", "vp172-np", [] { return pronoun("it"); }, false},
      {"him", "vp172-np", [] { return pronoun("him", {HUMAN}); }, true},
      {"the dog", "vp172-np", [] { return leaf("dog", {OBJP, ANIMAL}); }, false},
      {"send", "vp172-vp", [&] { return give("send"); }, true},
      {"serve", "vp172-vp", [&] { return give("serve"); }, false},
      {"write", "vp172-vp", [&] { return give("write"); }, false},
      {"pay without bit", "vp173-vp", [&] { return give("pay", {}, {}); }, true},
      {"write", "vp173-vp", [&] { return give("write", {}, {}); }, true},
      {"buy", "vp173-vp", [&] { return give("buy"); }, false},
      {"the dog", "vp173-np", [] { return leaf("dog", {OBJP, ANIMAL}); }, true},
      {"John", "vp173-np", [] { return leaf("John", {OBJP, HUMAN, PRNOUN}); }, false},
      {"the box", "vp173-np", [] { return leaf("box", {OBJP}); }, false},
      {"pay", "vp174-vp", [&] { return give("pay"); }, false},
      {"advise", "vp174-vp", [&] { return give("advise", {}, {}); }, true},
      {"John", "vp174-np", [] { return leaf("John", {OBJP, PRNOUN}); }, true},
      {"question", "vp174-np", [] { return leaf("Who", {OBJP, PRNOUN, QUESFLAG}); }, false},
  });
}

// "gave the boy", "told me": which first-object rules take which pair.
TEST_F(AdverbObjectRules, FirstObjectRulesByVerbAndObject) {
  const char *const rules[] = {"vp169", "vp170", "vp171", "vp172", "vp173", "vp174"};
  struct Case {
    const char *id;
    std::function<ParseNode *()> verb;
    std::function<ParseNode *()> object;
    std::vector<std::string> rules;
  };
  // A pair may be taken by two rules when these build different categories: "told me" goes through
  // vp171 to a VVP that waits for a second object, and through vp173 to a finished VP. "sent it"
  // is taken by none, because the rule that accepts "send" wants a HUMAN pronoun.
  const std::vector<Case> cases = {
      {"gave the boy", [] { return verb("give", {}, {}, {14}); }, [] { return leaf("boy", {OBJP, DEF, HUMAN}); },
       {"vp169", "vp173"}},
      {"told me", [] { return verb("tell", {}, {}, {14}); }, [] { return pronoun("me", {HUMAN}); }, {"vp171", "vp173"}},
      {"gave it", [] { return verb("give", {}, {}, {14}); }, [] { return pronoun("it"); }, {"vp171"}},
      {"sent it", [] { return verb("send", {}, {}, {14}); }, [] { return pronoun("it"); }, {}},
      {"sent him", [] { return verb("send", {}, {}, {14}); }, [] { return pronoun("him", {HUMAN}); }, {"vp172"}},
      {"told John", [] { return verb("tell", {}, {}, {14}); }, [] { return leaf("John", {OBJP, PRNOUN, HUMAN}); },
       {"vp170", "vp174"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Names are added in the order of the rules array, so the expected lists must be in that order
    // too. The verb and the object are made anew for each rule, and the object only when the verb
    // has passed.
    std::vector<std::string> taken;
    for (const char *rule : rules)
      if (accepts((std::string(rule) + "-vp").c_str(), c.verb()) && accepts((std::string(rule) + "-np").c_str(), c.object()))
        taken.push_back(rule);
    EXPECT_EQ(taken, c.rules);
  }
}

TEST_F(AdverbObjectRules, FirstObjectBuilds) {
  struct Case {
    const char *rule;
    // VVP stands for a verb phrase with its first object that can still take a second one; VP is
    // complete. vp169 to vp172 make the former, vp173 and vp174 the latter.
    int category;
    std::vector<int> object_features;
    std::vector<int> object_roles;
    double factors;
  };
  // The features and children of the object are weighed, and the rules do not share one set of
  // numbers: an ADJUNCT costs 0.5 in vp171 and vp172, while the DEF of a proper noun counts in
  // vp170. For the second row the product is 2.0 * 1.2 * 1.5 * 0.35 = 1.26 and the score 0.504.
  const Case cases[] = {
      {"vp169", VVP, {}, {}, 0.35},
      {"vp169", VVP, {HUMAN, DEF, PLUR}, {}, 2.0 * 1.2 * 1.5 * 0.35},
      {"vp169", VVP, {RESTRIC, INDEF, COORDED}, {ADJUNCT, A_NODE}, 0.1 * 0.2 * 0.3 * 2.0 * 1.3 * 0.35},
      {"vp170", VVP, {DEF}, {ADJUNCT, A_NODE}, 0.2 * 0.5 * 1.35},
      {"vp171", VVP, {HUMAN}, {}, 6.85},
      {"vp171", VVP, {}, {ADJUNCT}, 0.5 * 6.85},
      {"vp172", VVP, {}, {ADJUNCT}, 0.5 * 1.85},
      {"vp173", VP, {DEF, RESTRIC}, {}, 1.2 * 2.0 * 2.35},
      {"vp173", VP, {INDEF, COORDED}, {A_NODE}, 0.2 * 0.3 * 2.0 * 2.35},
      {"vp174", VP, {DEF, RESTRIC}, {ADJUNCT}, 0.5 * 2.0 * 2.0 * 1.35},
      {"vp174", VP, {INDEF, COORDED}, {A_NODE}, 0.2 * 0.3 * 2.0 * 1.35},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // The verb is extended and coordinated in each row, but the first row still has nothing
    // besides the constant 0.35. XMOD on the verb also makes the check below meaningful, since it
    // has to be gone from the result.
    ParseNode *v = verb("give", {XMOD, COORDED}, {}, {14});
    ParseNode *object = leaf("boy", {OBJP});
    for (int f : c.object_features) set_indic(object, f, true);
    for (int role : c.object_roles) attach_child(object, role, leaf("child"));
    ParseNode *r = build(c.rule, {scored(v, 0.5), scored(object, 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, c.category);
    EXPECT_TRUE(has(r, HAVESLOT));
    EXPECT_FALSE(has(r, XMOD));  // the object's, not the verb's
    EXPECT_EQ(child_roles(r), std::vector<int>{OBJ2});
    EXPECT_DOUBLE_EQ(r->SCORE, c.factors * 0.5 * 0.8);
  }
}

// "told me the truth", "gave the boy a ball": the first object's VVP takes
// the second object and becomes the VP.
TEST_F(AdverbObjectRules, TwoObjectsOneAfterTheOther) {
  struct Case {
    const char *id;
    const char *first_rule;
    const char *verb;
    std::function<ParseNode *()> first;
    const char *second;
    double first_weight;
  };
  const std::vector<Case> cases = {
      {"told me the truth", "vp171", "tell", [] { return pronoun("me", {HUMAN}); }, "truth", 6.85},
      {"gave the boy a ball", "vp169", "give", [] { return leaf("boy", {OBJP}); }, "ball", 0.35},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = scored(verb(c.verb, {SIMPLE}, {}, {14}), 0.5);
    ParseNode *first_object = scored(c.first(), 0.8);
    // Unlike the tables of builds, this test puts each constituent to its test before the build,
    // so the chain is one that the rules themselves allow from the single verb to the finished
    // phrase.
    ASSERT_TRUE(accepts((std::string(c.first_rule) + "-vp").c_str(), v));
    ASSERT_TRUE(accepts((std::string(c.first_rule) + "-np").c_str(), first_object));
    ParseNode *vvp = build(c.first_rule, {v, first_object});
    ASSERT_NE(vvp, nullptr);
    EXPECT_EQ(vvp->CAT, VVP);
    EXPECT_TRUE(accepts("vp181-vvp", vvp));
    EXPECT_FALSE(accepts("vp182-vvp", vvp));
    EXPECT_FALSE(accepts("vp169-vp", vvp));  // its slot is filled
    // Without last_word() the order of OBJ2 and OBJ would hang on the indexes that leaf() gave
    // out; the second object has to stand behind the first.
    ParseNode *second_object = scored(last_word(leaf(c.second, {OBJP, DEF})), 0.9);
    ParseNode *vp = build("vp181", {vvp, second_object});
    ASSERT_NE(vp, nullptr);
    EXPECT_EQ(vp->CAT, VP);
    EXPECT_EQ(child_roles(vp), (std::vector<int>{OBJ2, OBJ}));
    EXPECT_EQ(child_words(vp).back(), c.second);
    EXPECT_FALSE(accepts("vp181-vvp", vp));  // no third object
    // The score of the first step is carried into the second. For "told me the truth" the VVP has
    // 6.85 * 0.5 * 0.8 = 2.74, and the VP 1.8 * 0.45 * 2.74 * 0.9 = 1.99746, where 1.8 is the
    // factor for the definite object. Scores are weights and may exceed 1.
    EXPECT_DOUBLE_EQ(vp->SCORE, 1.8 * 0.45 * (c.first_weight * 0.5 * 0.8) * 0.9);
  }
}

// ---- the object of a passive ----

TEST_F(AdverbObjectRules, PassiveObjectTests) {
  // PASSIV and bit 14 are needed together, as the active row and the row without the bit show.
  // vp175 takes "make", which vp176 refuses, and pairs with a pronoun where vp176 wants a noun.
  // PSMOD is tolerated by vp179-vp and refused by vp180-vp.
  run({
      {"was given", "vp175-vp", [] { return verb("give", {PASSIV}, {}, {14}); }, true},
      {"active", "vp175-vp", [] { return verb("give", {}, {}, {14}); }, false},
      {"was made", "vp175-vp", [] { return verb("make", {PASSIV}, {}, {14}); }, true},
      {"was made", "vp176-vp", [] { return verb("make", {PASSIV}, {}, {14}); }, false},
      {"was taken", "vp176-vp", [] { return verb("take", {PASSIV}, {}, {14}); }, false},
      {"was given", "vp176-vp", [] { return verb("give", {PASSIV}, {}, {14}); }, true},
      {"him", "vp175-np", [] { return pronoun("him"); }, true},
      {"him", "vp176-np", [] { return pronoun("him"); }, false},
      {"a book", "vp176-np", [] { return leaf("book", {OBJP, INDEF}); }, true},
      {"subject form", "vp176-np", [] { return leaf("book", {INDEF}); }, false},
      {"was told", "vp179-vp", [] { return verb("tell", {PASSIV}, {}, {14}); }, true},
      {"was told, postmodified", "vp179-vp", [] { return verb("tell", {PASSIV, PSMOD}, {}, {14}); }, true},
      {"no bit", "vp179-vp", [] { return verb("tell", {PASSIV}); }, false},
      {"was seen", "vp180-vp", [] { return verb("see", {PASSIV}, {}, {14}); }, true},
      {"was seen, postmodified", "vp180-vp", [] { return verb("see", {PASSIV, PSMOD}, {}, {14}); }, false},
  });
}

// "was given a book": the object loses SUBJP in the new tree only (build()
// checks that the chart's noun phrase is unchanged).
TEST_F(AdverbObjectRules, PassiveObjectBuilds) {
  ParseNode *book = scored(leaf("book", {OBJP, SUBJP, INDEF, PLUR, XMOD}), 0.8);
  ParseNode *given = build("vp176", {scored(verb("give", {PASSIV}, {}, {14}), 0.5), book});
  ASSERT_NE(given, nullptr);
  // This has to be an ASSERT, because the next line follows ATTRS to the child; with no child
  // there the test would read through a null pointer instead of failing.
  ASSERT_EQ(child_roles(given), std::vector<int>{OBJ});
  EXPECT_FALSE(has(given->ATTRS->child, SUBJP));
  EXPECT_TRUE(has(book, SUBJP));
  EXPECT_TRUE(has(given, HAVESLOT));
  EXPECT_TRUE(has(given, XMOD));
  // INDEF and PLUR bring 1.2 each, and the constant is 0.51: 1.2 * 1.2 * 0.51 * 0.5 * 0.8 =
  // 0.29376.
  EXPECT_DOUBLE_EQ(given->SCORE, 1.2 * 1.2 * 0.51 * 0.5 * 0.8);

  struct Case {
    const char *rule;
    ParseNode *(*object)();
    std::vector<int> verb_features;
    // subjp is read from the object in the new tree and not from the phrase. vp175 and vp179 leave
    // the feature as it came, so their rows expect it where the object had it; dropping it belongs
    // to vp176.
    bool neg, xmod, subjp;
    double factors;
  };
  // An object's AJPNEG, its NEG and the verb's NEG each make the phrase negative. The clause and
  // the -ing form come without XMOD, yet vp179 and vp180 give an extended phrase.
  const Case cases[] = {
      {"vp175", [] { return pronoun("him", {SUBJP, AJPNEG}); }, {}, true, false, true, 0.95},
      {"vp175", [] { return pronoun("him"); }, {NEG}, true, false, false, 0.95},
      {"vp176", [] { return leaf("book", {OBJP, DEF, NEG}); }, {}, true, false, false, 1.2 * 0.51},
      {"vp179", [] { return leaf("is", {OBJP, SUBJP}, {}, VERB); }, {PSMOD}, false, true, true, 0.3 * 0.7},
      {"vp180", [] { return leaf("singing", {PRESPFORM}, {}, VERB); }, {PSMOD}, false, true, false, 0.7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ParseNode *v = verb("give", {PASSIV}, {}, {14});
    for (int f : c.verb_features) set_indic(v, f, true);
    ParseNode *r = build(c.rule, {scored(v, 0.5), scored(c.object(), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(has(r, NEG), c.neg);
    EXPECT_EQ(has(r, XMOD), c.xmod);
    ASSERT_EQ(child_roles(r), std::vector<int>{OBJ});
    EXPECT_EQ(has(r->ATTRS->child, SUBJP), c.subjp);
    EXPECT_DOUBLE_EQ(r->SCORE, c.factors * 0.5 * 0.8);
  }
}

// ---- the second object ----

TEST_F(AdverbObjectRules, SecondObjectTests) {
  // By default the verb has its first object and bit 14, the state that vp169 to vp172 leave
  // behind. A row changes the word, a feature, the roles or the bits, so a refusal can be traced
  // to that change.
  auto told = [](const char *word, std::initializer_list<int> features = {}, std::initializer_list<int> roles = {OBJ2},
                 std::initializer_list<int> patterns = {14}) { return verb(word, features, roles, patterns); };
  // The word chooses the rule: "make" and "leave" go to vp182 and "tell" to vp181, and in the same
  // way "warn" goes to vp184 and "explain" to vp183. XMOD stops vp181 but not vp182. An earlier
  // clause object stops vp181 but not vp183.
  run({
      {"told me", "vp181-vvp", [&] { return told("tell"); }, true},
      {"made me", "vp181-vvp", [&] { return told("make"); }, false},
      {"made me", "vp182-vvp", [&] { return told("make"); }, true},
      {"left me", "vp182-vvp", [&] { return told("leave"); }, true},
      {"told me", "vp182-vvp", [&] { return told("tell"); }, false},
      {"object complement verb", "vp181-vvp", [&] { return told("tell", {}, {OBJ2}, {14, 19}); }, false},
      {"both objects", "vp181-vvp", [&] { return told("tell", {}, {OBJ2, OBJ}); }, false},
      {"object complement", "vp182-vvp", [&] { return told("make", {}, {OBJ2, OCOMP}); }, false},
      {"clause object", "vp181-vvp", [&] { return told("tell", {XOBJ}); }, false},
      {"extended", "vp181-vvp", [&] { return told("tell", {XMOD}); }, false},
      {"extended", "vp182-vvp", [&] { return told("make", {XMOD}); }, true},
      {"no first object", "vp181-vvp", [&] { return told("tell", {}, {}); }, false},
      {"the truth", "vp181-np", [] { return leaf("truth", {OBJP, DEF}); }, true},
      {"what", "vp181-np", [] { return leaf("what", {OBJP, QUESFLAG}); }, false},
      {"question idiom", "vp182-np", [] { return leaf("what not", {OBJP, QUESFLAG, PSIMOD}); }, true},
      {"explain", "vp183-vvp", [&] { return told("explain"); }, true},
      {"warn", "vp183-vvp", [&] { return told("warn"); }, false},
      {"warn", "vp184-vvp", [&] { return told("warn"); }, true},
      {"tell without bit", "vp184-vvp", [&] { return told("tell", {}, {OBJ2}, {}); }, false},
      {"clause object", "vp183-vvp", [&] { return told("tell", {XOBJ}); }, true},
      {"that clause", "vp184-rlcl", [] { return with_func(leaf("is", {OBJP}, {}, VERB), DECL); }, true},
  });
}

// "told me the truth", "made him a cake", "told me what he wants".
TEST_F(AdverbObjectRules, SecondObjectBuilds) {
  struct Case {
    const char *rule;
    std::vector<int> verb_features;
    std::vector<int> object_features;
    std::vector<int> object_roles;
    bool neg, xmod;
    double factors;
  };
  // In vp181 the features DEF, INDEF and RESTRIC bring 1.8 each, and with 0.2, 2.1 and the
  // constant 0.45 the second row comes to 1.102248. The noun rules pass on the object's AJPNEG and
  // XMOD. The clause rules do not: a NEG inside the clause leaves the main phrase positive, and an
  // extended clause leaves it unextended.
  const Case cases[] = {
      {"vp181", {}, {}, {}, false, false, 0.45},
      {"vp181", {PSMODS}, {DEF, INDEF, RESTRIC}, {AMODS}, false, false, 1.8 * 1.8 * 1.8 * 0.2 * 2.1 * 0.45},
      {"vp181", {}, {TIME, AJPNEG, XMOD}, {}, true, true, 0.4 * 0.45},
      {"vp182", {NEG}, {DEF}, {}, true, false, 0.9},
      {"vp183", {}, {NEG}, {}, false, false, 2.8},
      {"vp184", {}, {XMOD}, {}, false, false, 1.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ParseNode *v = verb("tell", {}, {OBJ2}, {14});
    // verb() makes a VERB leaf, so the category is changed by hand to what a first-object rule
    // would have built. The check for VP below then shows that the second object completes the
    // phrase.
    set_cat(v, VVP);
    for (int f : c.verb_features) set_indic(v, f, true);
    ParseNode *object = last_word(leaf("truth", {OBJP}));
    for (int f : c.object_features) set_indic(object, f, true);
    for (int role : c.object_roles) attach_child(object, role, leaf("whole"));
    ParseNode *r = build(c.rule, {scored(v, 0.5), scored(object, 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_TRUE(has(r, HAVESLOT));
    EXPECT_EQ(has(r, NEG), c.neg);
    EXPECT_EQ(has(r, XMOD), c.xmod);
    EXPECT_EQ(child_roles(r), (std::vector<int>{OBJ2, OBJ}));
    EXPECT_DOUBLE_EQ(r->SCORE, c.factors * 0.5 * 0.8);
  }
}

// ---- a quotation ----

// 'said, "Hello"': the quotation is the object, the comma only scored.
TEST_F(AdverbObjectRules, AQuotationAfterAVerbOfSaying) {
  // The verb is known by its EPRED: "say" passes although its PRED is "said". An OBJ closes the
  // phrase to the quotation, while an OBJ2 does not, so "told him" passes both verb tests; a bare
  // "said" passes vp185-vp alone, because vp186-vp requires the OBJ2. The quotation itself is
  // recognised by QUOTED and not by its text.
  run({
      {"said", "vp185-vp", [] { return with_pred(verb("say"), "said"); }, true},
      {"whispered", "vp185-vp", [] { return verb("whisper"); }, true},
      {"wrote", "vp185-vp", [] { return verb("write"); }, false},
      {"said it", "vp185-vp", [] { return verb("say", {}, {OBJ}); }, false},
      {"told him", "vp185-vp", [] { return verb("tell", {}, {OBJ2}); }, true},
      {"told him", "vp186-vp", [] { return verb("tell", {}, {OBJ2}); }, true},
      {"said", "vp186-vp", [] { return verb("say"); }, false},
      {"quotation", "vp185-np", [] { return leaf("Hello", {QUOTED}); }, true},
      {"noun phrase", "vp186-np", [] { return leaf("Hello"); }, false},
  });
  // Both rules build the same thing and share the constant 5.0, so one verb without an OBJ2 does
  // for both: 5.0 * 0.5 * 0.9 * 0.8 = 1.8, with the comma's 0.9 included.
  for (const char *rule : {"vp185", "vp186"}) {
    SCOPED_TRACE(rule);
    ParseNode *r = build(rule, {scored(verb("say"), 0.5), scored(leaf(",", {}, {}, PUNC), 0.9),
                                scored(leaf("Hello", {QUOTED}), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, HAVESLOT));
    EXPECT_EQ(child_roles(r), std::vector<int>{OBJ});
    EXPECT_EQ(child_words(r), std::vector<std::string>{"Hello"});
    EXPECT_DOUBLE_EQ(r->SCORE, 5.0 * 0.5 * 0.9 * 0.8);
  }
}

// The argument is the number of the rule file, as in grammar_rows(6). A constituent can be part of
// several readings at once, so a build that changed one in place would alter the other readings as
// well.
TEST_F(AdverbObjectRules, BuildsChangeOnlyTheirCopies) { vorlam_test::expect_builds_keep_trees(6); }

}  // namespace
