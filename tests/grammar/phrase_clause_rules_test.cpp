// Rule file 4 on hand-made constituents: which trees each test takes, and
// what each build makes of them, with exact SCOREs.
#include "engine/grammar/phrase_clause_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/korean_literals.h"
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

// Adds nothing to RuleTest. It gives the tests below one fixture and one suite name, so any set-up
// they share has to sit in the base class.
class PhraseClauseRules : public vorlam_test::RuleTest {};

// Changes the node in place and hands the same pointer back, so it can wrap leaf() inside a
// daughter list. The one call fills both FWORD and EFWORD; the infcl013 test depends on that,
// since it finds FWORD emptied while EFWORD still reads "for".
ParseNode *with_fword(ParseNode *node, const char *text) {
  set_fword_and_efword(node, new_fword_cell(text));
  return node;
}

// Sets FUNC in place and returns the same node for chaining. The sentence tests tell a statement
// (DECL) from a wh-clause (IDWHCL) by this field, so a clause leaf handed to them needs it.
ParseNode *with_func(ParseNode *node, int func) {
  node->FUNC = func;
  return node;
}

// Empties DICT by ending the string at its first byte. Rows built with it show which tests read
// the surface word: presp018-avp then refuses "not", while pastp015-avp takes "most", which it
// refuses when the word is there.
ParseNode *without_dict(ParseNode *node) {
  node->DICT[0] = '\0';
  return node;
}

// Each row gives a label, the rule and the daughter whose test is asked, a maker for the tree, and
// the expected answer. Many rows come in pairs that differ in one feature or one word, so a
// failing row points at the condition that moved.
TEST_F(PhraseClauseRules, PrepositionalPhraseTests) {
  // The noun-phrase tests divide the objects among the rules. "house" with DEF goes to pp010 and
  // bare "water" to pp011; XMOD without an ADJUNCT is refused by pp010 and taken by pp012;
  // coordinations go to pp013, or to pp014 when they carry XMOD. The prepositions are divided too:
  // "in" fits pp015, "like" fits pp016 and "of" fits pp017, and the rows check that "of" and
  // "like" stay out of pp015. Loosening one test can therefore let two rules build the same
  // phrase.
  run({
      {"the house", "pp010-np", [] { return leaf("house", {DEF, OBJP}); }, true},
      {"him", "pp010-np", [] { return leaf("him", {OBJP}, {}, PRON); }, true},
      {"water", "pp010-np", [] { return leaf("water", {OBJP}); }, false},
      {"water", "pp011-np", [] { return leaf("water", {OBJP}); }, true},
      {"subject form", "pp011-np", [] { return leaf("water"); }, false},
      {"Seoul", "pp011-np", [] { return leaf("Seoul", {PRNOUN, OBJP}); }, false},
      {"extended with adjunct", "pp010-np", [] { return leaf("house", {DEF, OBJP, XMOD}, {ADJUNCT}); }, true},
      {"extended without adjunct", "pp010-np", [] { return leaf("house", {DEF, OBJP, XMOD}); }, false},
      {"extended without adjunct", "pp012-np", [] { return leaf("house", {OBJP, XMOD}); }, true},
      {"coordinated", "pp012-np", [] { return coordination("and", {"a", "b"}, {OBJP, XMOD}); }, false},
      {"coordinated", "pp013-np", [] { return coordination("and", {"a", "b"}, {OBJP}); }, true},
      {"comma list", "pp013-np", [] { return coordination(",", {"a", "b"}, {OBJP}); }, false},
      {"extended", "pp014-np", [] { return coordination("and", {"a", "b"}, {OBJP, XMOD}); }, true},
      {"in", "pp015-prep", [] { return leaf("in"); }, true},
      {"of", "pp015-prep", [] { return leaf("of"); }, false},
      {"like", "pp015-prep", [] { return leaf("like"); }, false},
      {"running", "pp015-presp", [] { return leaf("running"); }, true},
      {"coordinated", "pp015-presp", [] { return coordination("and", {"a", "b"}); }, false},
      {"like", "pp016-prep", [] { return leaf("like"); }, true},
      {"of", "pp016-prep", [] { return leaf("of"); }, false},
      {"of", "pp017-prep", [] { return leaf("of"); }, true},
      {"in", "pp017-prep", [] { return leaf("in"); }, false},
      {"about", "pp018-prep", [] { return leaf("about"); }, true},
      {"with", "pp019-prep", [] { return leaf("with"); }, false},
      {"object clause", "pp018-rlcl", [] { return leaf("said", {OBJP}); }, true},
      {"restrictive clause", "pp018-rlcl", [] { return leaf("said", {OBJP, RESTRIC}); }, false},
      {"whether without OBJP", "pp019-subcl", [] { return with_fword(leaf("agree"), "whether"); }, true},
      {"if", "pp019-subcl", [] { return with_fword(leaf("agree"), "if"); }, false},
      {"restrictive", "pp019-subcl", [] { return with_fword(leaf("agree", {RESTRIC}), "whether"); }, false},
      {"than", "pp022-prep", [] { return leaf("than"); }, true},
      {"only", "pp030-avp", [] { return leaf("only"); }, true},
      {"of phrase", "pp030-pp", [] { return with_fword(leaf("water"), "of"); }, false},
      {"in phrase", "pp031-pp", [] { return with_fword(leaf("water"), "in"); }, true},
      {"right after", "pp032-avp", [] { return leaf("soon"); }, true},
      {"only", "pp032-avp", [] { return leaf("only"); }, false},
      {"degree", "pp032-avp", [] { return leaf("very", {ADV1}); }, false},
      {"coordinated", "pp032-pp", [] { return coordination("and", {"a", "b"}); }, false},
      {"than", "pp040-conj", [] { return leaf("than"); }, true},
      {"and", "pp041-conj", [] { return leaf("and", {CCONJ}); }, true},
      {"than", "pp044-conj", [] { return leaf("than"); }, false},
      {"than", "pp045-conj", [] { return leaf("than"); }, false},
  });
}

TEST_F(PhraseClauseRules, InfinitiveAndParticipleTests) {
  // Several pairs here are complements. COMMOD without PREDIC moves "go" from infcl010 to
  // infcl011, and adding PREDIC moves it back. For participles, COMMOD, COORDED and PREDIC must
  // all be present before presp011 or pastp011 accepts; two of the three are not enough. The
  // weights of the paired rules differ widely, so a tree that slips to the other side of a pair
  // changes its score a great deal.
  run({
      {"go", "infcl010-vp", [] { return leaf("go", {INFFORM}); }, true},
      {"comma predicate", "infcl010-vp", [] { return leaf("go", {INFFORM, COMMOD, PREDIC}); }, true},
      {"comma", "infcl010-vp", [] { return leaf("go", {INFFORM, COMMOD}); }, false},
      {"comma", "infcl011-vp", [] { return leaf("go", {INFFORM, COMMOD}); }, true},
      {"comma predicate", "infcl011-vp", [] { return leaf("go", {INFFORM, COMMOD, PREDIC}); }, false},
      {"for him", "infcl013-pp", [] { return with_fword(leaf("him"), "for"); }, true},
      {"to him", "infcl013-pp", [] { return with_fword(leaf("him"), "to"); }, false},
      {"with subject", "infcl013-infcl", [] { return leaf("go", {}, {SUBJ}); }, false},
      {"which", "infcl017-pron", [] { return leaf("which", {RELP}); }, true},
      {"who", "infcl017-pron", [] { return leaf("who", {RELP}); }, false},
      {"coordinated", "infcl018-infcl", [] { return coordination("and", {"a", "b"}); }, true},
      {"bare", "binfcl010-vp", [] { return leaf("leave", {INFFORM}); }, true},
      {"premodified", "binfcl010-vp", [] { return leaf("leave", {INFFORM, PRMOD}); }, false},
      {"walking", "presp010-vp", [] { return leaf("walking", {PRESPFORM}); }, true},
      {"all three", "presp010-vp", [] { return leaf("walking", {PRESPFORM, COMMOD, COORDED, PREDIC}); }, false},
      {"all three", "presp011-vp", [] { return leaf("walking", {PRESPFORM, COMMOD, COORDED, PREDIC}); }, true},
      {"two of three", "presp011-vp", [] { return leaf("walking", {PRESPFORM, COMMOD, COORDED}); }, false},
      {"adverbial clause", "presp010-vp", [] { return leaf("walking", {PRESPFORM}, {ADVCL}); }, false},
      {"comma", "presp013-presp", [] { return leaf("walking", {PRMOD, COMMOD}); }, true},
      {"plain", "presp016-presp", [] { return leaf("walking"); }, true},
      {"with object", "presp016-presp", [] { return leaf("walking", {}, {OBJ}); }, false},
      {"with slot", "presp016-presp", [] { return leaf("walking", {}, {TO_INF_NODE}); }, false},
      {"quickly", "presp017-avp", [] { return leaf("quickly"); }, true},
      {"degree", "presp017-avp", [] { return leaf("very", {ADV1}); }, false},
      {"surface not", "presp018-avp", [] { return leaf("not"); }, true},
      {"no surface word", "presp018-avp", [] { return without_dict(leaf("not")); }, false},
      {"with subject", "presp019-presp", [] { return leaf("singing", {}, {SUBJ}); }, false},
      {"written", "pastp010-vp", [] { return leaf("written", {PASTPFORM}); }, true},
      {"perfect", "pastp010-vp", [] { return leaf("written", {PASTPFORM, PERFECT}); }, false},
      {"with object", "pastp010-vp", [] { return leaf("given", {PASTPFORM}, {OBJ2}); }, false},
      {"perfect, all three", "pastp011-vp", [] { return leaf("written", {PASTPFORM, PERFECT, COMMOD, COORDED, PREDIC}); },
       true},
      {"two of three", "pastp011-vp", [] { return leaf("written", {PASTPFORM, COMMOD, COORDED}); }, false},
      {"very", "pastp014-avp", [] { return leaf("very"); }, true},
      {"question", "pastp014-avp", [] { return leaf("very", {QUESFLAG}); }, false},
      {"well", "pastp015-avp", [] { return leaf("well"); }, true},
      {"most", "pastp015-avp", [] { return leaf("most"); }, false},
      {"no surface word", "pastp015-avp", [] { return without_dict(leaf("most")); }, true},
      {"not", "pastp016-avp", [] { return leaf("not"); }, true},
      {"named", "pastp020-verb",
       [] {
         // A pattern bit is not among leaf()'s arguments here, so this maker needs a body of its
         // own. The next row builds the same participle without the bit and is refused, which
         // leaves pattern 14 as the deciding condition.
         ParseNode *n = leaf("named", {PASTPFORM});
         set_pattern_bit(n, 14);
         return n;
       },
       true},
      {"no pattern 14", "pastp020-verb", [] { return leaf("named", {PASTPFORM}); }, false},
  });
}

TEST_F(PhraseClauseRules, SubordinateAndRelativeClauseTests) {
  // Makes a statement clause; both lists default to empty, so decl() is the plain case and each
  // row names only what differs from it. The rows capture this helper by reference, so their
  // makers have to be called before the test body returns.
  auto decl = [](std::initializer_list<int> features = {}, std::initializer_list<int> roles = {}) {
    return with_func(leaf("arrive", features, roles, VERB), DECL);
  };
  // The wh-clause counterpart of decl. With the same COMMOD feature, subcl011-sent takes the
  // statement and refuses this one, so FUNC decides there; rlcl025-sent is the other way round.
  auto wh = [](std::initializer_list<int> features = {}, std::initializer_list<int> roles = {}) {
    return with_func(leaf("want", features, roles, VERB), IDWHCL);
  };
  // The conjunctions fall into two sets. "when" and "while" belong to subcl010 and subcl011 and
  // are refused by subcl013, which takes "so", "why" and "nor" instead. A CCONJ is normally kept
  // out of subcl010, but PSIMOD lifts that bar, as "so that" shows. Among the wh-clauses, one with
  // HAVESLOT or an ADJUNCT goes to rlcl024 and a bare one goes to rlcl025.
  run({
      {"when", "subcl010-conj", [] { return leaf("when"); }, true},
      {"while", "subcl011-conj", [] { return leaf("while"); }, true},
      {"so", "subcl010-conj", [] { return leaf("so"); }, false},
      {"why", "subcl011-conj", [] { return leaf("why"); }, false},
      {"nor", "subcl010-conj", [] { return leaf("nor"); }, false},
      {"both", "subcl010-conj", [] { return leaf("both"); }, false},
      {"coordinating", "subcl010-conj", [] { return leaf("and", {CCONJ}); }, false},
      // "for" is a coordinator in the word list, but before a clause it
      // gives the reason ("He came, for he was hungry").
      {"for", "subcl010-conj", [] { return leaf("for", {CCONJ}); }, true},
      {"coordinating idiom", "subcl010-conj", [] { return leaf("so that", {CCONJ, PSIMOD}); }, true},
      {"when", "subcl012-conj", [] { return leaf("when"); }, true},
      {"because", "subcl012-conj", [] { return leaf("because"); }, false},
      {"coordinating", "subcl012-conj", [] { return leaf("when", {CCONJ}); }, false},
      {"when", "subcl013-conj", [] { return leaf("when"); }, false},
      {"while", "subcl013-conj", [] { return leaf("while"); }, false},
      {"either", "subcl013-conj", [] { return leaf("either"); }, false},
      {"so", "subcl013-conj", [] { return leaf("so"); }, true},
      {"why", "subcl013-conj", [] { return leaf("why"); }, true},
      {"nor", "subcl013-conj", [] { return leaf("nor"); }, true},
      {"statement", "subcl010-sent", [&] { return decl(); }, true},
      {"question", "subcl010-sent", [&] { return decl({QUESFLAG}); }, false},
      {"called", "subcl010-sent", [&] { return decl({}, {CALL}); }, false},
      {"comma", "subcl010-sent", [&] { return decl({COMMOD}); }, false},
      {"comma", "subcl011-sent", [&] { return decl({COMMOD}); }, true},
      {"wh-clause", "subcl011-sent", [&] { return wh({COMMOD}); }, false},
      {"just", "subcl014-adv", [] { return leaf("just"); }, true},
      {"degree", "subcl014-adv", [] { return leaf("just", {ADV1}); }, false},
      {"no surface word", "subcl014-adv", [] { return without_dict(leaf("just")); }, false},
      {"where", "rlcl09-pron", [] { return leaf("where", {RELP}); }, true},
      {"where adverb", "rlcl011-pron", [] { return leaf("where"); }, false},
      {"called", "rlcl09-sent", [&] { return decl({}, {CALL}); }, true},
      {"called", "rlcl010-sent", [&] { return decl({}, {CALL}); }, false},
      {"inverted", "rlcl09-sent", [&] { return decl({INV}); }, false},
      {"who", "rlcl010-pron", [] { return leaf("who", {RELP}); }, true},
      {"that", "rlcl010-pron", [] { return leaf("that", {RELP}); }, false},
      {"that", "rlcl012-pron", [] { return leaf("that", {RELP}); }, true},
      {"where", "rlcl013-adv", [] { return leaf("where"); }, true},
      {"why", "rlcl013-adv", [] { return leaf("why"); }, false},
      {"whose", "rlcl014-adj", [] { return leaf("whose"); }, true},
      {"slotted", "rlcl014-sent", [&] { return decl({HAVESLOT}); }, false},
      {"which", "rlcl016-pron", [] { return leaf("which", {RELP}); }, true},
      {"whom", "rlcl017-pron", [] { return leaf("whom", {RELP}); }, true},
      {"who", "rlcl020-pron", [] { return leaf("who", {RELP}); }, true},
      {"whom", "rlcl020-pron", [] { return leaf("whom", {RELP}); }, false},
      {"lives", "rlcl020-vp", [] { return leaf("lives", {SGPRES3}); }, true},
      {"can live", "rlcl020-vp", [] { return leaf("live", {PRESFORM, MODAL}); }, false},
      {"infinitive", "rlcl020-vp", [] { return leaf("live", {INFFORM}); }, false},
      {"that saw", "rlcl021-vp", [] { return leaf("saw", {SIMPLE}); }, true},
      {"that is", "rlcl021-vp", [] { return leaf("is", {SIMPLE, BEVERB}); }, false},
      {"that is with subject", "rlcl021-vp", [] { return leaf("is", {SIMPLE, BEVERB}, {SUBJ}); }, true},
      {"question allowed", "rlcl023-sent", [&] { return decl({QUESFLAG}); }, true},
      {"mixed", "rlcl023-sent", [&] { return decl({MIXED}); }, false},
      {"premodified", "rlcl023-sent", [&] { return decl({PRMOD}); }, false},
      {"slotted", "rlcl024-sent", [&] { return wh({HAVESLOT}); }, true},
      {"adjunct", "rlcl024-sent", [&] { return wh({}, {ADJUNCT}); }, true},
      {"bare", "rlcl024-sent", [&] { return wh(); }, false},
      {"bare", "rlcl025-sent", [&] { return wh(); }, true},
      {"statement", "rlcl025-sent", [&] { return decl(); }, false},
      {"question and mixed", "rlcl027-sent", [&] { return decl({QUESFLAG, MIXED}); }, true},
      {"inverted", "rlcl027-sent", [&] { return decl({INV}); }, false},
      {"wh-clause", "rlcl040-rlcl2", [&] { return wh(); }, true},
      {"coordinated", "rlcl040-rlcl2", [&] { return wh({COORDED}); }, false},
      {"statement", "rlcl041-rlcl2", [&] { return decl(); }, true},
      {"wh-clause", "rlcl041-rlcl2", [&] { return wh(); }, false},
  });
}

TEST_F(PhraseClauseRules, AdverbsAndCommaBeforePrepositionalPhrases) {
  // A rule's SCORE is its weight times the SCOREs of its daughters: 3.3 * 0.5 * 0.8 = 1.32. Giving
  // the two daughters different scores shows that both are multiplied in.
  ParseNode *only = build("pp030", {scored(leaf("only"), 0.5), scored(with_fword(leaf("dinner"), "after"), 0.8)});
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(child_words(only), std::vector<std::string>{"only"});
  EXPECT_EQ(child_roles(only), std::vector<int>{MODS});
  // The expected value is written as a product so that the weight stays readable. EXPECT_DOUBLE_EQ
  // allows a few units in the last place, so the order in which the engine multiplies does not
  // have to match this one.
  EXPECT_DOUBLE_EQ(only->SCORE, 3.3 * 0.5 * 0.8);

  // Unlike "only", the word "not" does not become a child; all that is left of it is NEG. It was
  // given no score of its own and counts as 1, so the result is 1.3 * 0.5 = 0.65.
  ParseNode *not_ = build("pp031", {leaf("not"), scored(leaf("dinner"), 0.5)});
  ASSERT_NE(not_, nullptr);
  EXPECT_TRUE(has(not_, NEG));
  EXPECT_EQ(count_children(not_), 0);
  EXPECT_DOUBLE_EQ(not_->SCORE, 1.3 * 0.5);

  // An adverb of this rule is kept as a MODS child, as in pp030, but at a much lower weight: 0.6
  // against 3.3.
  ParseNode *soon = build("pp032", {leaf("soon"), scored(leaf("dinner"), 0.5)});
  ASSERT_NE(soon, nullptr);
  EXPECT_EQ(child_roles(soon), std::vector<int>{MODS});
  EXPECT_DOUBLE_EQ(soon->SCORE, 0.6 * 0.5);

  // The comma survives only as the features PRMOD and COMMOD, not as a child. Its score still
  // counts: 0.7 * 0.5 = 0.35 comes from the comma, as "dinner" has none set.
  ParseNode *comma = build("pp080", {scored(leaf(","), 0.5), leaf("dinner")});
  ASSERT_NE(comma, nullptr);
  EXPECT_TRUE(has(comma, PRMOD));
  EXPECT_TRUE(has(comma, COMMOD));
  EXPECT_EQ(count_children(comma), 0);
  EXPECT_DOUBLE_EQ(comma->SCORE, 0.7 * 0.5);
}

TEST_F(PhraseClauseRules, InfinitiveClauses) {
  // PAST is put on the verb phrase on purpose, to show that the infinitive clause drops it. The
  // result is 0.3 * 0.5 * 0.8 = 0.12, a small fraction of what infcl010 gives the same daughters.
  ParseNode *to_go = build("infcl011", {scored(leaf("to"), 0.5), scored(leaf("go", {INFFORM, COMMOD, PAST}), 0.8)});
  ASSERT_NE(to_go, nullptr);
  EXPECT_EQ(to_go->CAT, INFCL);
  EXPECT_FALSE(has(to_go, PAST));
  EXPECT_EQ(count_children(to_go), 0);  // "to" leaves no trace
  EXPECT_STREQ(fword_text(to_go), "");
  EXPECT_DOUBLE_EQ(to_go->SCORE, 0.3 * 0.5 * 0.8);

  // Negation works as in pp031: NEG is set and "not" is not attached, so code that looks for the
  // word among the children will not find it.
  ParseNode *not_to_go = build("infcl014", {leaf("not"), scored(leaf("go"), 0.5)});
  ASSERT_NE(not_to_go, nullptr);
  EXPECT_TRUE(has(not_to_go, NEG));
  EXPECT_EQ(count_children(not_to_go), 0);
  EXPECT_DOUBLE_EQ(not_to_go->SCORE, 1.5 * 0.5);

  // Here the adverb is an idiom marked PSIMOD; it stays in the tree as MODS and the clause is
  // marked AUXRULE.
  ParseNode *idiom = build("infcl016", {leaf("at once", {PSIMOD}), scored(leaf("go"), 0.5)});
  ASSERT_NE(idiom, nullptr);
  EXPECT_TRUE(has(idiom, AUXRULE));
  EXPECT_EQ(child_roles(idiom), std::vector<int>{MODS});
  // The first 0.5 is the weight of infcl016 and the second is the score of "go", so the clause
  // comes to 0.25.
  EXPECT_DOUBLE_EQ(idiom->SCORE, 0.5 * 0.5);

  // The preposition and the pronoun are both dropped from the tree. PRMOD is the sign checked here
  // that something stood before the infinitive, and the score is 3.5 * 0.5 = 1.75.
  ParseNode *in_which = build("infcl017", {leaf("in"), leaf("which", {RELP}), scored(leaf("live"), 0.5)});
  ASSERT_NE(in_which, nullptr);
  EXPECT_TRUE(has(in_which, PRMOD));
  EXPECT_EQ(count_children(in_which), 0);
  EXPECT_DOUBLE_EQ(in_which->SCORE, 3.5 * 0.5);

  // The phrase is attached to the coordination as a whole, as ADJUNCT behind the two CMODS, and
  // not to the last conjunct. The order of the roles matters, since child_roles is compared as a
  // list.
  ParseNode *with_pp = build("infcl018", {scored(coordination("and", {"read", "write"}), 0.5), leaf("home")});
  ASSERT_NE(with_pp, nullptr);
  EXPECT_TRUE(has(with_pp, PSMOD));
  EXPECT_EQ(child_roles(with_pp), (std::vector<int>{CMODS, CMODS, ADJUNCT}));
  EXPECT_DOUBLE_EQ(with_pp->SCORE, 0.5);

  // The bare infinitive drops PAST just as the one with "to" does, and is told apart by its
  // category, BINFCL. The rule has weight 1, so the score passes through unchanged.
  ParseNode *bare = build("binfcl010", {scored(leaf("leave", {INFFORM, PAST}), 0.5)});
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->CAT, BINFCL);
  EXPECT_FALSE(has(bare, PAST));
  EXPECT_DOUBLE_EQ(bare->SCORE, 0.5);
}

TEST_F(PhraseClauseRules, Participles) {
  // presp010 and presp011 make a clause from a single verb phrase and differ sharply in weight:
  // the same 0.5 stays 0.5 in the first and becomes 4.5 in the second.
  ParseNode *walking = build("presp010", {scored(leaf("walking", {PRESPFORM}), 0.5)});
  ASSERT_NE(walking, nullptr);
  EXPECT_EQ(walking->CAT, PRESP);
  EXPECT_DOUBLE_EQ(walking->SCORE, 0.5);
  ParseNode *listed = build("presp011", {scored(leaf("walking"), 0.5)});
  ASSERT_NE(listed, nullptr);
  EXPECT_DOUBLE_EQ(listed->SCORE, 9.0 * 0.5);

  // A comma that follows the participle takes PRMOD away, whereas one that comes before a past
  // participle (pastp012) adds it. The comma itself changes nothing in the score.
  ParseNode *comma = build("presp013", {scored(leaf("walking", {PRMOD, COMMOD}), 0.5), leaf(",")});
  ASSERT_NE(comma, nullptr);
  EXPECT_FALSE(has(comma, PRMOD));
  EXPECT_DOUBLE_EQ(comma->SCORE, 0.5);

  // "walking" carries neither PSMOD nor XMOD, so finding both on the result shows that attaching
  // the adjective brought them in. The adjective gets the role AMODS, not MODS as the adverbs do.
  ParseNode *ajp = build("presp016", {scored(leaf("walking"), 0.5), leaf("alone", {PSIMOD, XMOD})});
  ASSERT_NE(ajp, nullptr);
  EXPECT_TRUE(has(ajp, PSMOD));
  EXPECT_TRUE(has(ajp, XMOD));
  EXPECT_EQ(child_roles(ajp), std::vector<int>{AMODS});

  // The adverb is put in front of the conjuncts that are already there, giving "quickly", "a",
  // "b". In infcl018 the added phrase goes behind them instead, so the child list follows the
  // order of the words.
  ParseNode *avp = build("presp017", {leaf("quickly"), scored(coordination("and", {"a", "b"}), 0.5)});
  ASSERT_NE(avp, nullptr);
  EXPECT_EQ(child_words(avp), (std::vector<std::string>{"quickly", "a", "b"}));
  EXPECT_DOUBLE_EQ(avp->SCORE, 0.5);

  // The participle follows the same pattern for "not": NEG is set on the clause, and the score is
  // 0.9 * 0.5 = 0.45.
  ParseNode *not_ = build("presp018", {leaf("not"), scored(leaf("walking"), 0.5)});
  ASSERT_NE(not_, nullptr);
  EXPECT_TRUE(has(not_, NEG));
  EXPECT_DOUBLE_EQ(not_->SCORE, 0.9 * 0.5);

  // "Mary's singing": the chart's possessive keeps POSSESIVE (build() checks
  // it); the subject in the new tree does not.
  ParseNode *mary = leaf("Mary", {POSSESIVE});
  // mary is held in a variable so that the chart's node can be looked at again after the build.
  // The score is 2.5 * 0.5 * 0.8 = 1.0.
  ParseNode *singing = build("presp019", {scored(mary, 0.5), scored(leaf("singing"), 0.8)});
  ASSERT_NE(singing, nullptr);
  // This has to be an ASSERT: the next line follows ATTRS to its first child, and would read
  // through a null pointer if the subject had not been attached.
  ASSERT_EQ(child_roles(singing), std::vector<int>{SUBJ});
  EXPECT_FALSE(has(singing->ATTRS->child, POSSESIVE));
  EXPECT_TRUE(has(mary, POSSESIVE));
  EXPECT_DOUBLE_EQ(singing->SCORE, 2.5 * 0.5 * 0.8);
}

TEST_F(PhraseClauseRules, PastParticiples) {
  // Turning the participle into a clause sets PASSIV and PRES and removes PAST and PASTFORM, all
  // of which the tree is given or lacks beforehand so that each change shows. The weight is high:
  // 5.0 * 0.5 = 2.5.
  ParseNode *written = build("pastp011", {scored(leaf("written", {PASTPFORM, PAST, PASTFORM}), 0.5)});
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->CAT, PASTP);
  EXPECT_TRUE(has(written, PASSIV));
  EXPECT_TRUE(has(written, PRES));
  EXPECT_FALSE(has(written, PAST));
  EXPECT_FALSE(has(written, PASTFORM));
  EXPECT_DOUBLE_EQ(written->SCORE, 5.0 * 0.5);

  // The tense features change as in pastp011, but PASSIV is not set: the following noun phrase
  // becomes the OBJ of "named". AUXRULE marks the clause, and the score is 0.5 * 0.5 = 0.25.
  ParseNode *named = build("pastp020", {scored(leaf("named", {PASTPFORM, PAST, PASTFORM}), 0.5), leaf("Smith")});
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->CAT, PASTP);
  EXPECT_FALSE(has(named, PASSIV));
  EXPECT_TRUE(has(named, PRES));
  EXPECT_FALSE(has(named, PASTFORM));
  EXPECT_TRUE(has(named, AUXRULE));
  EXPECT_EQ(child_roles(named), std::vector<int>{OBJ});
  EXPECT_DOUBLE_EQ(named->SCORE, 0.5 * 0.5);

  // A comma in front sets both PRMOD and COMMOD. The weight is 1, so only the comma's own 0.5
  // remains.
  ParseNode *comma_before = build("pastp012", {scored(leaf(","), 0.5), leaf("written")});
  ASSERT_NE(comma_before, nullptr);
  EXPECT_TRUE(has(comma_before, PRMOD));
  EXPECT_TRUE(has(comma_before, COMMOD));
  EXPECT_DOUBLE_EQ(comma_before->SCORE, 0.5);

  // A comma behind also sets COMMOD but clears PRMOD, which the leaf is given so that its removal
  // can be seen. This rule marks AUXRULE and keeps only a fifth of the score: 0.2 * 0.5 = 0.1.
  ParseNode *comma_after = build("pastp013", {scored(leaf("written", {PRMOD}), 0.5), leaf(",")});
  ASSERT_NE(comma_after, nullptr);
  EXPECT_FALSE(has(comma_after, PRMOD));
  EXPECT_TRUE(has(comma_after, COMMOD));
  EXPECT_TRUE(has(comma_after, AUXRULE));
  EXPECT_DOUBLE_EQ(comma_after->SCORE, 0.2 * 0.5);

  // attached tells the two outcomes apart: true when the adverb becomes a child, false when it is
  // dropped and NEG is set in its place.
  struct Case {
    const char *rule;
    double weight;
    bool attached;
  };
  // All three rules are given the same word, "very", so the NEG that pastp016 leaves comes from
  // the rule and not from the adverb it was handed.
  for (const Case &c : {Case{"pastp014", 1.0, true}, Case{"pastp015", 0.3, true}, Case{"pastp016", 0.5, false}}) {
    SCOPED_TRACE(c.rule);
    ParseNode *r = build(c.rule, {leaf("very"), scored(leaf("written"), 0.5)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(count_children(r), c.attached ? 1 : 0);
    EXPECT_EQ(has(r, NEG), !c.attached);
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5);
  }
}

TEST_F(PhraseClauseRules, SubordinateClauses) {
  // The conjunction becomes the function word of the clause and is no child. PSIMOD stands on
  // "when" alone, so the clause must have it from there; the score is 2.2 * 0.5 * 0.8 = 0.88.
  ParseNode *when = build("subcl012", {scored(leaf("when", {PSIMOD}), 0.5), scored(leaf("arrive", {}, {}, VERB), 0.8)});
  ASSERT_NE(when, nullptr);
  EXPECT_EQ(when->CAT, SUBCL);
  EXPECT_STREQ(fword_text(when), "when");
  EXPECT_TRUE(has(when, PSIMOD));
  EXPECT_EQ(count_children(when), 0);
  EXPECT_DOUBLE_EQ(when->SCORE, 2.2 * 0.5 * 0.8);
  // The reverse of the case before: now the clause has PSIMOD and the conjunction has not, and the
  // result has none. The feature of the conjunction wins over that of the clause.
  ParseNode *so = build("subcl013", {leaf("so"), scored(leaf("arrive", {PSIMOD}), 0.5)});
  ASSERT_NE(so, nullptr);
  EXPECT_FALSE(has(so, PSIMOD));
  EXPECT_DOUBLE_EQ(so->SCORE, 0.2 * 0.5);

  // Kept in a variable because the test must see that SENTBEGIN lands on the copy in the new tree
  // and not on this node, which belongs to the caller.
  ParseNode *just = leaf("just");
  ParseNode *focused = build("subcl014", {just, scored(with_fword(leaf("arrive"), "because"), 0.5)});
  ASSERT_NE(focused, nullptr);
  ASSERT_EQ(child_roles(focused), std::vector<int>{MODS});
  EXPECT_TRUE(has(focused->ATTRS->child, SENTBEGIN));
  EXPECT_FALSE(has(just, SENTBEGIN));
  EXPECT_DOUBLE_EQ(focused->SCORE, 1.2 * 0.5);

  // Both conjuncts begin with "because", and the coordination carries that word itself. The
  // conjunction supplies POS but is not a child, so the children are just "was" and "free". The
  // score is 1.6 * 0.5 = 0.8.
  ParseNode *first = with_fword(leaf("was"), "because");
  ParseNode *and_ = scored(leaf("and", {CCONJ}, {}, CONJ), 0.5);
  ParseNode *both = build("subcl030", {first, and_, with_fword(leaf("free"), "because")});
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->CAT, SUBCL);
  EXPECT_EQ(both->POS, CONJ);  // the conjunction's own
  EXPECT_TRUE(has(both, COORDED));
  EXPECT_STREQ(fword_text(both), "because");
  EXPECT_EQ(child_words(both), (std::vector<std::string>{"was", "free"}));
  EXPECT_DOUBLE_EQ(both->SCORE, 1.6 * 0.5);

  // The comma adds a fourth daughter but no fourth child. Here only the first conjunct has a
  // function word, and the coordination ends up with an empty one.
  ParseNode *comma = build("subcl031", {with_fword(leaf("was"), "because"), leaf(","),
                                        scored(leaf("and", {CCONJ}, {}, CONJ), 0.5), leaf("free")});
  ASSERT_NE(comma, nullptr);
  EXPECT_STREQ(fword_text(comma), "");
  EXPECT_EQ(child_words(comma), (std::vector<std::string>{"was", "free"}));
  EXPECT_DOUBLE_EQ(comma->SCORE, 1.6 * 0.5);
}

TEST_F(PhraseClauseRules, RelativeClauses) {
  // pronoun is the word given to the rule and fword is the function word expected on the clause.
  // They are separate fields because they can differ: rlcl013 is given "where" and yields "which".
  struct Case {
    const char *rule;
    const char *pronoun;
    const char *fword;
    double weight;
  };
  // The daughters' scores are the same in each row, 0.5 and 0.8, so the weight alone sets the rows
  // apart: rlcl011 comes to 7.1 * 0.4 = 2.84 and rlcl013 to 0.3 * 0.4 = 0.12.
  const Case cases[] = {{"rlcl09", "where", "where", 2.7},
                        {"rlcl011", "where", "where", 7.1},
                        {"rlcl013", "where", "which", 0.3},
                        {"rlcl020", "who", "who", 2.0},
                        {"rlcl021", "that", "that", 1.3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ParseNode *r = build(c.rule, {scored(leaf(c.pronoun, {RELP}), 0.5), scored(leaf("born", {}, {}, VERB), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, RLCL);
    // Neither daughter is given RESTRIC, so it is the rule that marks the clause as restrictive.
    EXPECT_TRUE(has(r, RESTRIC));
    EXPECT_STREQ(fword_text(r), c.fword);
    EXPECT_EQ(count_children(r), 0);
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }

  // Besides taking "that" as its function word, this clause gets the complementizer of a
  // that-clause, and it is marked OBJP and SUBJP at once. The rules in the table above are not
  // checked for these.
  ParseNode *that = build("rlcl012", {leaf("that", {RELP}), scored(leaf("saw", {}, {}, VERB), 0.5)});
  ASSERT_NE(that, nullptr);
  EXPECT_STREQ(fword_text(that), "that");
  EXPECT_STREQ(that->complz, kComplzThatClause);
  EXPECT_TRUE(has(that, OBJP));
  EXPECT_TRUE(has(that, SUBJP));
  EXPECT_TRUE(has(that, RESTRIC));
  EXPECT_DOUBLE_EQ(that->SCORE, 2.5 * 0.5);

  // "whose" leaves only the function word, while its noun "bag" stays in the tree as the OBJ of
  // "stolen". The score is 2.7 * 0.5 = 1.35.
  ParseNode *whose = build("rlcl014", {leaf("whose"), leaf("bag"), scored(leaf("stolen", {}, {}, VERB), 0.5)});
  ASSERT_NE(whose, nullptr);
  EXPECT_STREQ(fword_text(whose), "whose");
  EXPECT_EQ(child_roles(whose), std::vector<int>{OBJ});
  EXPECT_DOUBLE_EQ(whose->SCORE, 2.7 * 0.5);

  // Both rules are given "which", yet rlcl017 yields "whom": the function word is fixed by the
  // rule and not copied from the pronoun. The preposition is no child either, and KNUM is set on
  // the clause. The weight of 33.5 is by far the largest in these tests, giving 16.75 here.
  for (const char *rule : {"rlcl016", "rlcl017"}) {
    SCOPED_TRACE(rule);
    ParseNode *r = build(rule, {leaf("in"), leaf("which", {RELP}), scored(leaf("live", {}, {}, VERB), 0.5)});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, KNUM));
    EXPECT_STREQ(fword_text(r), std::string(rule) == "rlcl016" ? "which" : "whom");
    EXPECT_EQ(count_children(r), 0);
    EXPECT_DOUBLE_EQ(r->SCORE, 33.5 * 0.5);
  }

  // No relative pronoun is present, so the rule supplies "that" itself. Almost any statement could
  // be read this way, and the weight keeps the reading low: 0.04 * 0.5 = 0.02.
  ParseNode *contact = build("rlcl023", {scored(with_func(leaf("met", {}, {}, VERB), DECL), 0.5)});
  ASSERT_NE(contact, nullptr);
  EXPECT_EQ(contact->CAT, RLCL);
  EXPECT_TRUE(has(contact, OBJP));
  EXPECT_STREQ(fword_text(contact), "that");
  EXPECT_DOUBLE_EQ(contact->SCORE, 0.04 * 0.5);

  // The wh-clause trades RESTRIC for QUESFLAG, OBJP and SUBJP and takes the complementizer of a
  // wh-clause. Both rules make the same changes and differ only in weight, 1.5 against 1.0, which
  // gives 0.75 and 0.5.
  for (const char *rule : {"rlcl024", "rlcl025"}) {
    SCOPED_TRACE(rule);
    ParseNode *r = build(rule, {scored(with_func(leaf("want", {RESTRIC}, {}, VERB), IDWHCL), 0.5)});
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(has(r, RESTRIC));
    EXPECT_TRUE(has(r, QUESFLAG));
    EXPECT_TRUE(has(r, OBJP));
    EXPECT_TRUE(has(r, SUBJP));
    EXPECT_STREQ(r->complz, kComplzWhClause);
    EXPECT_DOUBLE_EQ(r->SCORE, (std::string(rule) == "rlcl024" ? 1.5 : 1.0) * 0.5);
  }

  // The preposition left at the end is neither attached nor used as the function word, which is
  // the supplied "that". AUXRULE is set, and the score is 0.55 * 0.5 = 0.275.
  ParseNode *stranded = build("rlcl027", {scored(with_func(leaf("talked", {}, {}, VERB), DECL), 0.5), leaf("about")});
  ASSERT_NE(stranded, nullptr);
  EXPECT_STREQ(fword_text(stranded), "that");
  EXPECT_TRUE(has(stranded, AUXRULE));
  EXPECT_EQ(count_children(stranded), 0);
  EXPECT_DOUBLE_EQ(stranded->SCORE, 0.55 * 0.5);
}

TEST_F(PhraseClauseRules, PassThroughs) {
  // These rules have one daughter and return it as a new node with category, features and score
  // unchanged. The pointer must differ from the input, so a later build can change the result
  // without touching the daughter.
  for (const char *rule : {"pp038", "pp039", "infcl028", "infcl029", "subcl028", "subcl029", "rlcl030", "rlcl031"}) {
    SCOPED_TRACE(rule);
    ParseNode *in = scored(leaf("phrase", {PSIMOD}), 0.5);
    // PP is used for the infinitive, subordinate and relative rules as well, so the check on CAT
    // below shows that the category is carried over and not set by the rule.
    in->CAT = PP;
    ParseNode *r = build(rule, {in});
    ASSERT_NE(r, nullptr);
    EXPECT_NE(r, in);
    EXPECT_EQ(r->CAT, PP);
    EXPECT_TRUE(has(r, PSIMOD));
    EXPECT_DOUBLE_EQ(r->SCORE, 0.5);
  }
}

// The rule groups of files 3 and 4 as the name tables give them: rules and
// tests per code range, and the test functions that serve a file's tests.
TEST_F(PhraseClauseRules, NameTablesOfFilesThreeAndFour) {
  // first and last are both included in the range. With no unnamed codes, rules and tests add up
  // to its length: 600 to 691 is 92 codes, 34 rules and 58 tests. Adding a rule or a test means
  // changing the counts and the bounds that follow.
  struct Case {
    const char *id;
    int first, last, rules, tests;
  };
  const Case cases[] = {{"determiners and adjective phrases", 600, 691, 34, 58},
                        {"adverb phrases", 692, 741, 19, 31},
                        {"prepositional phrases", 900, 958, 23, 36},
                        {"infinitives and participles", 959, 1043, 31, 54},
                        {"subordinate and relative clauses", 1044, 1123, 31, 49}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    const vorlam_test::NameCount n = vorlam_test::count_names(c.first, c.last);
    EXPECT_EQ(n.unnamed, 0);
    EXPECT_EQ(n.rules, c.rules);
    EXPECT_EQ(n.tests, c.tests);
  }
  // The first code after each file's last group must have no name, which catches a table that has
  // grown past the ranges above.
  EXPECT_EQ(rule_name_of_code(742), nullptr);
  EXPECT_EQ(rule_name_of_code(1124), nullptr);

  // Counts distinct functions, not named tests. The three groups of file 4 name 36 + 54 + 49 = 139
  // tests, but 77 functions serve them, because several rules share the same condition.
  struct Served {
    int file, functions;
  };
  for (const Served &s : {Served{3, 54}, Served{4, 77}}) {
    SCOPED_TRACE(s.file);
    int count = 0;
    const RuleRow *rows = grammar_rows(s.file, &count);
    // A set, so that a function used by several daughters is counted once.
    std::set<TestFn> functions;
    // A category of 0 ends a row's daughters, so rules shorter than kMaxDaughters stop early. A
    // daughter may have no test at all; it is skipped, as it has no function to count.
    for (int r = 0; r < count; ++r)
      for (int i = 0; i < kMaxDaughters && rows[r].c[i].category != 0; ++i)
        if (rows[r].c[i].test != nullptr) {
          // A daughter with a named test must have a function behind it. The rule and test names
          // are printed because the loop goes on after a failure, and a null pointer would then be
          // counted in the set as one more function.
          EXPECT_NE(rows[r].c[i].serve, nullptr) << rows[r].name << "-" << rows[r].c[i].test;
          functions.insert(rows[r].c[i].serve);
        }
    EXPECT_EQ(static_cast<int>(functions.size()), s.functions);
  }
}

// The argument is the number of the rule file, as in grammar_rows above. Constituents in a chart
// can be daughters of more than one tree, so a build that altered them would spoil the other
// readings.
TEST_F(PhraseClauseRules, BuildsChangeOnlyTheirCopies) { vorlam_test::expect_builds_keep_trees(4); }

// The object decides the rule, the preposition becomes the function word
// and is no child; a noun-phrase object loses PSIMOD, a verbal one keeps it.
TEST_F(PhraseClauseRules, PrepositionStep) {
  // marker is PPN for a noun-phrase object and PPV for a verbal one, and the expected PSIMOD
  // follows from it. extended says whether the rule adds XMOD, which the daughters here do not
  // have.
  struct Case {
    const char *rule;
    int marker;
    bool extended;
    double weight;
  };
  const Case cases[] = {{"pp010", PPN, false, 1.45}, {"pp011", PPN, false, 1.34}, {"pp012", PPN, false, 1.34},
                        {"pp015", PPV, false, 5.44}, {"pp016", PPV, false, 1.44}, {"pp017", PPV, false, 1.24},
                        {"pp018", PPV, true, 4.54},  {"pp022", PPV, true, 2.54}};
  // build() does not ask the daughter tests: pp017 is built here from "in", which pp017-prep
  // refuses in the first test. That lets one pair of daughters serve each rule in the table, so
  // the differences in the results come from the rules. For pp010 the score is 1.45 * 0.5 * 0.8 =
  // 0.58.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    ParseNode *r = build(c.rule, {scored(leaf("in", {}, {}, PREP), 0.5), scored(leaf("house", {OBJP, PSIMOD}), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, PP);
    EXPECT_TRUE(has(r, c.marker));
    EXPECT_EQ(has(r, PSIMOD), c.marker == PPV);
    EXPECT_EQ(has(r, XMOD), c.extended);
    EXPECT_STREQ(fword_text(r), "in");
    // ASSERT, because the next line reads through EFWORD. The preposition has to be in both FWORD
    // and EFWORD, since a later rule may empty the first and leave the second.
    ASSERT_NE(r->EFWORD, nullptr);
    EXPECT_STREQ(r->EFWORD->text, "in");
    EXPECT_EQ(count_children(r), 0);
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }
  // "but" as the preposition weighs 0.45.
  ParseNode *but = build("pp022", {leaf("but", {}, {}, PREP), leaf("him", {OBJP})});
  ASSERT_NE(but, nullptr);
  // The factor for "but" comes on top of the rule's own weight and does not replace it: 0.45 *
  // 2.54 = 1.143.
  EXPECT_DOUBLE_EQ(but->SCORE, 0.45 * 2.54);
}

TEST_F(PhraseClauseRules, NounObjectMustBeAnObject) {
  // This condition sits in the build and not only in the daughter test: a noun phrase without OBJP
  // makes the build return null. PRNOUN or KNUM is enough to let one through without OBJP, so
  // callers must be ready for a null result even with the right number of daughters.
  for (const char *rule : {"pp010", "pp011", "pp012"}) {
    SCOPED_TRACE(rule);
    EXPECT_EQ(build(rule, {leaf("in", {}, {}, PREP), leaf("house")}), nullptr);
    EXPECT_NE(build(rule, {leaf("in", {}, {}, PREP), leaf("Seoul", {PRNOUN})}), nullptr);
    EXPECT_NE(build(rule, {leaf("in", {}, {}, PREP), leaf("three", {KNUM})}), nullptr);
  }
}

TEST_F(PhraseClauseRules, CoordinatedObjectsAndWhether) {
  // The object is a comma coordination marked COMMOD, and its score carries two factors: 3.0 *
  // 1.16 * 0.5 = 1.74. The "and" object given to pp014 has a single one, 0.94 * 0.5 = 0.47.
  ParseNode *listed = build("pp013", {leaf("in", {}, {}, PREP), scored(leaf(",", {OBJP, COMMOD}), 0.5)});
  ASSERT_NE(listed, nullptr);
  EXPECT_DOUBLE_EQ(listed->SCORE, 3.0 * 1.16 * 0.5);
  ParseNode *joined = build("pp014", {leaf("in", {}, {}, PREP), scored(leaf("and", {OBJP}), 0.5)});
  ASSERT_NE(joined, nullptr);
  EXPECT_DOUBLE_EQ(joined->SCORE, 0.94 * 0.5);

  // Two words compete for one place. The preposition "on" becomes the function word, so "whether"
  // is moved to complz, where it is not lost. The score is 4.54 * 0.5 = 2.27.
  ParseNode *whether = build("pp019", {leaf("on", {}, {}, PREP), scored(with_fword(leaf("agree"), "whether"), 0.5)});
  ASSERT_NE(whether, nullptr);
  EXPECT_STREQ(whether->complz, "whether");
  EXPECT_STREQ(fword_text(whether), "on");
  EXPECT_TRUE(has(whether, XMOD));
  EXPECT_DOUBLE_EQ(whether->SCORE, 4.54 * 0.5);
}

// "in Seoul and in Busan": pp041 nests a coordinated first conjunct, pp043
// and pp044 flatten it; the conjuncts must agree.
TEST_F(PhraseClauseRules, PrepositionalPhraseCoordinations) {
  // n is the number of daughters: 3 without and 4 with a comma before the conjunction. comma_list
  // is whether COMMOD is expected, and flattens whether the conjuncts of a coordinated first
  // daughter are taken over one by one.
  struct Case {
    const char *rule;
    int n;
    bool comma_list, flattens;
    double weight;
  };
  const Case cases[] = {{"pp040", 3, false, false, 3.1}, {"pp041", 3, false, false, 3.1},
                        {"pp042", 3, true, false, 1.1},  {"pp043", 3, true, true, 1.1},
                        {"pp044", 4, true, true, 4.1},   {"pp045", 4, true, false, 1.1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // The first conjunct is itself a coordination and has PPN, while the last has PPV. This one
    // input shows both whether the rule nests or flattens and which conjunct the features come
    // from.
    ParseNode *first = scored(coordination("and", {"Seoul", "Daegu"}, {PPN}), 0.5);
    ParseNode *joiner = scored(leaf("and", {CCONJ}, {}, CONJ), 0.9);
    ParseNode *last = scored(leaf("Busan", {PPV}), 0.8);
    ParseNode *r = c.n == 3 ? build(c.rule, {first, joiner, last}) : build(c.rule, {first, leaf(","), joiner, last});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, PP);
    EXPECT_EQ(r->POS, CONJ);
    EXPECT_TRUE(has(r, PPN));
    EXPECT_FALSE(has(r, PPV));  // from the first conjunct only
    EXPECT_EQ(has(r, COMMOD), c.comma_list);
    // Flattening gives three children on one level. Nesting gives two, and the first is listed as
    // "and" because that is the word of the inner coordination.
    if (c.flattens)
      EXPECT_EQ(child_words(r), (std::vector<std::string>{"Seoul", "Daegu", "Busan"}));
    else
      EXPECT_EQ(child_words(r), (std::vector<std::string>{"and", "Busan"}));
    // The factor for how alike the conjuncts are comes from the helper, so it is not repeated as a
    // number here. The rest is plain: for pp044, 4.1 * 0.5 * 0.9 * 0.8 = 1.476. The extra comma
    // has no score set and changes nothing.
    EXPECT_DOUBLE_EQ(r->SCORE, likeness_factor(first, last) * c.weight * 0.5 * 0.9 * 0.8);

    // Conjuncts that differ in PRESPFORM do not agree.
    ParseNode *walking = leaf("walking", {PRESPFORM});
    // Only the first conjunct has PRESPFORM, which is enough for the build to return null instead
    // of a low score.
    ParseNode *refused = c.n == 3 ? build(c.rule, {walking, leaf("and", {CCONJ}), leaf("home")})
                                  : build(c.rule, {walking, leaf(","), leaf("and", {CCONJ}), leaf("home")});
    EXPECT_EQ(refused, nullptr);
  }
}

TEST_F(PhraseClauseRules, InfinitivesWeighedByTheirParts) {
  // The same step as infcl011 at eleven times the weight: 3.3 * 0.5 * 0.8 = 1.32. An ADJUNCT
  // inside the verb phrase doubles the score, which is the 2.0 in the second case below.
  ParseNode *to_go = build("infcl010", {scored(leaf("to"), 0.5), scored(leaf("go", {INFFORM, PAST}), 0.8)});
  ASSERT_NE(to_go, nullptr);
  EXPECT_EQ(to_go->CAT, INFCL);
  EXPECT_FALSE(has(to_go, PAST));
  EXPECT_STREQ(fword_text(to_go), "");
  EXPECT_DOUBLE_EQ(to_go->SCORE, 3.3 * 0.5 * 0.8);
  ParseNode *to_go_home = build("infcl010", {leaf("to"), scored(leaf("go", {INFFORM}, {ADJUNCT}), 0.8)});
  ASSERT_NE(to_go_home, nullptr);
  EXPECT_DOUBLE_EQ(to_go_home->SCORE, 2.0 * 3.3 * 0.8);

  // "for him to go": the "for" phrase is the SUBJ with an empty FWORD in the
  // new tree; the chart's phrase keeps its "for".
  struct Case {
    const char *id;
    std::initializer_list<int> features;
    double factor;
  };
  // ANIMAL and PRNOUN each multiply the score by 3.6 and do so independently, so a subject with
  // both gets 12.96. With the weight 1.1 and the two scores, "him" comes to 0.44 and the animal
  // name to about 5.70.
  const Case cases[] = {{"him", {}, 1.0}, {"animal", {ANIMAL}, 3.6}, {"name", {PRNOUN}, 3.6},
                        {"animal name", {ANIMAL, PRNOUN}, 3.6 * 3.6}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *for_him = with_fword(scored(leaf("him", c.features), 0.5), "for");
    ParseNode *r = build("infcl013", {for_him, scored(leaf("go"), 0.8)});
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(child_roles(r), std::vector<int>{SUBJ});
    EXPECT_STREQ(fword_text(r->ATTRS->child), "");
    // EFWORD still says "for" after FWORD has been emptied, so the original function word of the
    // subject can be recovered from the finished tree.
    ASSERT_NE(r->ATTRS->child->EFWORD, nullptr);
    EXPECT_STREQ(r->ATTRS->child->EFWORD->text, "for");
    EXPECT_STREQ(fword_text(for_him), "for");
    EXPECT_DOUBLE_EQ(r->SCORE, c.factor * 1.1 * 0.5 * 0.8);
  }
}

TEST_F(PhraseClauseRules, InfinitiveCoordinations) {
  // joiner is also the predicate word expected on the result. auxrule is true for infcl034 alone,
  // so AUXRULE must stay off in the other five rules.
  struct Case {
    const char *rule;
    int n;
    const char *joiner;
    bool flattens, auxrule;
    double weight;
  };
  const Case cases[] = {{"infcl030", 3, "and", false, false, 3.5}, {"infcl031", 3, "and", true, false, 6.5},
                        {"infcl032", 3, ",", false, false, 0.5},   {"infcl033", 3, ",", true, false, 6.5},
                        {"infcl034", 4, "and", false, true, 0.3},  {"infcl035", 4, "and", true, false, 1.5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // Both conjuncts have PREDIC, and the coordination still must not have it; the prepositional
    // phrases above, by contrast, take PPN from their first conjunct. The inner coordination is
    // joined by a comma, so where it is nested its word is ",".
    ParseNode *first = scored(coordination(",", {"read", "write"}, {PREDIC}), 0.5);
    ParseNode *joiner = scored(leaf(c.joiner, {CCONJ}, {}, CONJ), 0.9);
    ParseNode *last = scored(leaf("draw", {PREDIC}), 0.8);
    ParseNode *r = c.n == 3 ? build(c.rule, {first, joiner, last}) : build(c.rule, {first, leaf(","), joiner, last});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, INFCL);
    EXPECT_EQ(r->POS, CONJ);
    EXPECT_TRUE(has(r, COORDED));
    EXPECT_FALSE(has(r, PREDIC));  // nothing comes from the conjuncts
    EXPECT_EQ(has(r, AUXRULE), c.auxrule);
    EXPECT_STREQ(pred_text(r), c.joiner);
    if (c.flattens)
      EXPECT_EQ(child_words(r), (std::vector<std::string>{"read", "write", "draw"}));
    else
      EXPECT_EQ(child_words(r), (std::vector<std::string>{",", "draw"}));
    // For infcl031 this is 6.5 * 0.5 * 0.9 * 0.8 = 2.34 times the likeness factor.
    EXPECT_DOUBLE_EQ(r->SCORE, likeness_factor(first, last) * c.weight * 0.5 * 0.9 * 0.8);
  }
}

TEST_F(PhraseClauseRules, PassiveParticipleAndSubjectlessClauses) {
  // pastp010 makes the same feature changes as pastp011 but weighs 0.9 instead of 5.0. An OBJ
  // inside the participle lowers the score by a further 0.7, giving 0.315 for "given", whereas an
  // OBJ2 is already refused by the daughter test.
  ParseNode *written = build("pastp010", {scored(leaf("written", {PASTPFORM, PAST, PASTFORM}), 0.5)});
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->CAT, PASTP);
  EXPECT_TRUE(has(written, PASSIV));
  EXPECT_TRUE(has(written, PRES));
  EXPECT_FALSE(has(written, PAST));
  EXPECT_FALSE(has(written, PASTFORM));
  EXPECT_DOUBLE_EQ(written->SCORE, 0.9 * 0.5);
  ParseNode *given = build("pastp010", {scored(leaf("given", {PASTPFORM}, {OBJ}), 0.5)});
  ASSERT_NE(given, nullptr);
  EXPECT_DOUBLE_EQ(given->SCORE, 0.7 * 0.9 * 0.5);

  struct Case {
    const char *id;
    std::initializer_list<int> features;
    std::initializer_list<int> roles;
    double factor;
  };
  // A clause with neither a SUBJ nor PASSIV is weighed down to a fifth; either one alone avoids
  // that. For subcl010 the full score is 3.0 * 0.5 * 0.8 = 1.2, and the subjectless one falls to
  // 0.24. subcl011 applies the same factor to a tenth of the weight.
  const Case cases[] = {{"with subject", {}, {SUBJ}, 1.0}, {"passive", {PASSIV}, {}, 1.0}, {"subjectless", {}, {}, 0.2}};
  for (const char *rule : {"subcl010", "subcl011"}) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(rule) + " " + c.id);
      ParseNode *r = build(rule, {scored(leaf("when", {PSIMOD}), 0.5),
                                  scored(with_func(leaf("arrive", c.features, c.roles, VERB), DECL), 0.8)});
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->CAT, SUBCL);
      EXPECT_STREQ(fword_text(r), "when");
      EXPECT_TRUE(has(r, PSIMOD));
      EXPECT_DOUBLE_EQ(r->SCORE, c.factor * (std::string(rule) == "subcl010" ? 3.0 : 0.3) * 0.5 * 0.8);
    }
  }
}

TEST_F(PhraseClauseRules, RelativeWithItsOwnSubject) {
  // Both products here come to 1.0 by different routes. In the first, 0.5 is the score of "who";
  // in the second the pronoun has no score set, and the 0.5 is a factor for a clause that already
  // has its SUBJ.
  ParseNode *who = build("rlcl010", {scored(leaf("who", {RELP}), 0.5), scored(leaf("lives", {}, {}, VERB), 0.8)});
  ASSERT_NE(who, nullptr);
  EXPECT_EQ(who->CAT, RLCL);
  EXPECT_TRUE(has(who, RESTRIC));
  EXPECT_STREQ(fword_text(who), "who");
  EXPECT_DOUBLE_EQ(who->SCORE, 2.5 * 0.5 * 0.8);
  ParseNode *which = build("rlcl010", {leaf("which", {RELP}), scored(leaf("bought", {}, {SUBJ}, VERB), 0.8)});
  ASSERT_NE(which, nullptr);
  EXPECT_DOUBLE_EQ(which->SCORE, 0.5 * 2.5 * 0.8);
}

// "where I lived and what I did": the function word and complementizer stand
// once, on the coordination; FUNC comes from the first conjunct as it is
// (the null relation too) in rlcl040 and rlcl041, and not at all in rlcl045.
TEST_F(PhraseClauseRules, RelativeClauseCoordinations) {
  // func is given to both conjuncts, not expected as such on the result. rlcl045 gets DECL so that
  // the missing copy shows: its result must have EMPTY_RELATION.
  struct Case {
    const char *rule;
    int n, func;
    double weight;
  };
  const Case cases[] = {{"rlcl040", 3, IDWHCL, 13.4}, {"rlcl041", 3, EMPTY_RELATION, 3.4}, {"rlcl045", 4, DECL, 3.4}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // The conjuncts differ in function word and complementizer, and only this one has RESTRIC.
    // OBJP, which both have, reaches the coordination; RESTRIC does not, and "where" shows that
    // the function word is taken from the first.
    ParseNode *first = scored(with_func(with_fword(leaf("lived", {OBJP, RESTRIC}), "where"), c.func), 0.5);
    set_complz(first, "x");
    ParseNode *last = scored(with_func(with_fword(leaf("did", {OBJP}), "what"), c.func), 0.8);
    set_complz(last, "y");
    ParseNode *joiner = scored(leaf("and", {CCONJ}, {}, CONJ), 0.9);
    ParseNode *r = c.n == 3 ? build(c.rule, {first, joiner, last}) : build(c.rule, {first, leaf(","), joiner, last});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, RLCL);
    EXPECT_EQ(r->POS, CONJ);
    EXPECT_TRUE(has(r, COORDED));
    EXPECT_TRUE(has(r, OBJP));
    EXPECT_FALSE(has(r, RESTRIC));  // only from both
    EXPECT_STREQ(fword_text(r), "where");
    EXPECT_EQ(r->FUNC, std::string(c.rule) == "rlcl045" ? EMPTY_RELATION : c.func);
    ASSERT_EQ(child_words(r), (std::vector<std::string>{"lived", "did"}));
    // Each conjunct in the new tree must have lost both words, or they would stand a second time
    // below the coordination that now carries the function word.
    for (const AttrsCell *cell = r->ATTRS; cell != nullptr; cell = cell->next) {
      EXPECT_STREQ(fword_text(cell->child), "");
      EXPECT_STREQ(cell->child->complz, "");
    }
    EXPECT_STREQ(fword_text(first), "where");  // the chart's conjuncts keep theirs
    EXPECT_STREQ(first->complz, "x");
    // Of the three coordination tests, this alone passes true to likeness_factor, so the factor
    // must be worked out in the same mode as the rule uses. Without it, rlcl040 comes to 13.4 *
    // 0.5 * 0.9 * 0.8 = 4.824.
    EXPECT_DOUBLE_EQ(r->SCORE, likeness_factor(first, last, true) * c.weight * 0.5 * 0.9 * 0.8);
  }
}

}  // namespace
