// Rule file 7, complements (vp187 to vp227) on hand-made constituents: which
// trees each test takes, what each build makes of them, with exact SCOREs,
// and which rule a fragment goes to.
#include "engine/grammar/complement_rules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "grammar/rule_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::child_roles;
using vorlam_test::child_words;
using vorlam_test::has;
using vorlam_test::run_builds;
using vorlam_test::ordered_leaf;
using vorlam_test::run;
using vorlam_test::scored;

namespace {

// The empty body adds nothing to the shared RuleTest fixture. The class gives these tests a suite
// name of their own, so a filter of ComplementRules.* runs this set alone.
class ComplementRules : public vorlam_test::RuleTest {};

using Tree = std::vector<ParseNode *>;

// Hands back the same node, not a copy, so the call can wrap a leaf inside a table row. An empty
// list leaves the node as it came, which the rows for a missing bit depend on.
ParseNode *with_bits(ParseNode *node, std::initializer_list<int> bits) {
  for (int bit : bits) set_pattern_bit(node, bit);
  return node;
}

// Changes the lemma while the word given to ordered_leaf stays as PRED, so the two can differ.
// "sees" with lemma "see" is refused by vp203-vp, though plain "see" is taken, while "lets" with
// lemma "let" is taken by vp204-vp. Such rows pin which of the two texts a test goes by.
ParseNode *with_epred(ParseNode *node, const char *lemma) {
  set_epred(node, lemma);
  return node;
}

// Fills fword and efword in one call, so a clause test finds the same introducing word whichever
// of them it reads. vp215-rlcl takes "that" and refuses "what" on leaves that are otherwise equal.
ParseNode *with_fword(ParseNode *node, const char *text) {
  set_fword_and_efword(node, new_fword_cell(text));
  return node;
}

// Stores func over whatever FUNC the leaf had. The vp216-rlcl row uses it to put IDWHCL on a
// clause that also carries OBJP and an fword.
ParseNode *with_func(ParseNode *node, int func) {
  node->FUNC = func;
  return node;
}

// A verb with its object ("elected him"), PATTERN bit 19 unless told.
ParseNode *verb_with_object(const char *verb, std::initializer_list<int> features = {}, bool bit19 = true) {
  // The third argument lists the roles of children to hang under the leaf, and the fourth is the
  // part of speech. The object is therefore a real child, not a feature, and a build that adds a
  // complement to this verb is expected to give OBJ before OCOMP.
  ParseNode *v = ordered_leaf(verb, features, {OBJ}, VERB);
  if (bit19) set_pattern_bit(v, 19);
  return v;
}

// The counterpart of verb_with_object: PASSIV is set and there is no OBJ child, so a complement
// added by a build becomes the first child. With bit19 false it is the shape that vp191-vp takes
// and vp190-vp refuses.
ParseNode *passive(const char *verb, std::initializer_list<int> features = {}, bool bit19 = true) {
  ParseNode *v = ordered_leaf(verb, features, {}, VERB);
  // Set after the leaf is made, so the verb is passive whatever feature list the caller passes,
  // including an empty one.
  set_indic(v, PASSIV, true);
  if (bit19) set_pattern_bit(v, 19);
  return v;
}

// Carries both marks, BEVERB and the lemma "be", because the word itself is "is". A test that
// looks at either mark then sees the same verb. Callers add features such as PSMOD or COORDED to
// reach the variants.
ParseNode *be(std::initializer_list<int> features = {}) {
  ParseNode *v = ordered_leaf("is", features, {}, VERB);
  set_indic(v, BEVERB, true);
  with_epred(v, "be");
  return v;
}

// Leaving bits out gives bit 5, while passing {} gives a verb with no PATTERN bit at all, so the
// two calls are not the same. Passing {1} gives the shape that vp219-vp takes.
ParseNode *linking(const char *verb, std::initializer_list<int> features = {}, std::initializer_list<int> bits = {5}) {
  return with_bits(ordered_leaf(verb, features, {}, VERB), bits);
}

// 1 when every test of the rule takes its constituent and the build gives a
// tree: the rule applies to these constituents as the parser would apply it.
bool takes(const char *rule, const std::vector<ParseNode *> &trees) {
  int count = 0;
  const RuleRow *rows = grammar_rows(7, &count);
  for (int r = 0; r < count; ++r) {
    // Rules are found by name, and the first match decides: past this point the loop body returns
    // on either outcome.
    if (std::strcmp(rows[r].name, rule) != 0) continue;
    // The trees given, not the rule, set how many constituents are tested. The list must hold one
    // tree for each constituent, in the rule's order, or a later constituent would go untested.
    for (size_t k = 0; k < trees.size(); ++k) {
      // A constituent with no test of its own puts no condition on its tree, so it is passed over
      // instead of being counted as a refusal.
      if (rows[r].c[k].test == nullptr) continue;
      // The full test name is the rule, a hyphen and the short name from the row: "vp195" and "vp"
      // give "vp195-vp", the form that the tables below spell out.
      std::string test = std::string(rule) + "-" + rows[r].c[k].test;
      if (!vorlam_test::accepts(test.c_str(), trees[k])) return false;
    }
    // Passing the tests is not enough. A build can still return null, as vp220 does for the
    // pronoun "it", and that also counts as not taken.
    return vorlam_test::build_list(rule, trees) != nullptr;
  }
  // Without this, the false returned below would satisfy EXPECT_FALSE, and a misspelt rule in a
  // refusing list would pass unnoticed. ADD_FAILURE does not leave the function, so it still
  // returns a value.
  ADD_FAILURE() << rule << " is no rule of file 7";
  return false;
}

// Most verb rows change one property of a verb that is otherwise taken, so a failure points at one
// condition. Bit 19 separates vp190 from vp191, and vp187 takes an extended passive when it is
// also coordinated, which vp190 refuses. The word match in vp195-vp depends on case: "call" is
// refused but "Call" is taken.
TEST_F(ComplementRules, ObjectComplementVerbTests) {
  // Each row gives a label, the test's full name, a function that makes the leaf, and the expected
  // answer. The noun rows show how the rules share out complements: vp196 takes an indefinite
  // noun, vp197 also a pronoun or a restricted noun, and vp198 the bare noun "president" that
  // vp197 refuses. Without OBJP even a definite "star" is refused by vp197-np.
  run({
      {"passive", "vp187-vp", [] { return passive("elected"); }, true},
      {"coordinated extended passive", "vp187-vp", [] { return passive("elected", {XMOD, COORDED}); }, true},
      {"extended passive", "vp187-vp", [] { return passive("elected", {XMOD}); }, false},
      {"no bit 19", "vp187-vp", [] { return passive("elected", {}, false); }, false},
      {"slot filled", "vp187-vp", [] { return passive("elected", {HAVESLOT}); }, false},
      {"active", "vp187-vp", [] { return verb_with_object("elected"); }, false},
      {"coordinated extended passive", "vp190-vp", [] { return passive("made", {XMOD, COORDED}); }, false},
      {"passive", "vp190-vp", [] { return passive("made"); }, true},
      {"no bit 19", "vp190-vp", [] { return passive("left", {}, false); }, false},
      {"no bit 19", "vp191-vp", [] { return passive("left", {}, false); }, true},
      {"bit 19", "vp191-vp", [] { return passive("made"); }, false},
      {"modal", "vp191-vp", [] { return passive("left", {MODAL}, false); }, false},
      {"elect", "vp195-vp", [] { return verb_with_object("elect"); }, true},
      {"call", "vp195-vp", [] { return verb_with_object("call"); }, false},
      {"make", "vp195-vp", [] { return verb_with_object("make"); }, false},
      {"Call, capital", "vp195-vp", [] { return verb_with_object("Call"); }, true},
      {"no bit 19", "vp195-vp", [] { return verb_with_object("elect", {}, false); }, false},
      {"passive", "vp195-vp", [] { return verb_with_object("elect", {PASSIV}); }, false},
      {"second object", "vp195-vp", [] { return ordered_leaf("elect", {}, {OBJ, OBJ2}, VERB); }, false},
      {"no object", "vp195-vp", [] { return with_bits(ordered_leaf("elect", {}, {}, VERB), {19}); }, false},
      {"complement already", "vp195-vp", [] { return with_bits(ordered_leaf("elect", {}, {OBJ, OCOMP}, VERB), {19}); }, false},
      {"be", "vp195-vp", [] { return verb_with_object("elect", {BEVERB}); }, false},
      {"name", "vp196-vp", [] { return verb_with_object("name"); }, true},
      {"make", "vp196-vp", [] { return verb_with_object("make"); }, false},
      {"make", "vp197-vp", [] { return verb_with_object("make"); }, true},
      {"name", "vp198-vp", [] { return verb_with_object("name"); }, false},
      {"a day", "vp196-np", [] { return ordered_leaf("day", {INDEF, OBJP}); }, true},
      {"the man, human", "vp196-np", [] { return ordered_leaf("man", {DEF, HUMAN, OBJP}); }, false},
      {"bare noun", "vp196-np", [] { return ordered_leaf("day", {OBJP}); }, false},
      {"pronoun", "vp197-np", [] { return ordered_leaf("him", {OBJP}, {}, PRON); }, true},
      {"restricted", "vp197-np", [] { return ordered_leaf("star", {RESTRIC, OBJP}); }, true},
      {"extended", "vp197-np", [] { return ordered_leaf("star", {DEF, OBJP, XMOD}); }, false},
      {"subject form", "vp197-np", [] { return ordered_leaf("star", {DEF}); }, false},
      {"bare noun", "vp197-np", [] { return ordered_leaf("president", {OBJP}); }, false},
      {"bare noun", "vp198-np", [] { return ordered_leaf("president", {OBJP}); }, true},
      {"pronoun", "vp198-np", [] { return ordered_leaf("him", {OBJP}, {}, PRON); }, false},
      {"definite", "vp198-np", [] { return ordered_leaf("star", {DEF, OBJP}); }, false},
      {"extended", "vp198-np", [] { return ordered_leaf("president", {OBJP, XMOD}); }, false},
  });
}

// Several of these rules differ in little but the verb they accept. "let" is kept out of vp203 and
// taken by vp204, "paint" is kept out of vp205 and taken by vp206, and "get" is refused by vp202
// where "see" is taken. A word moved from one rule to another must therefore change rows for both.
TEST_F(ComplementRules, ParticipleAndInfinitiveComplementTests) {
  // The noun phrase matters as well as the verb: vp203-np wants a HUMAN noun or a pronoun and
  // refuses "box", which vp204-np takes. For vp199-pastp a bare "seen" is too little; PSMOD or
  // HAVESLOT makes it acceptable. vp207 and vp208 need a verb that already has its complement, so
  // an object alone is refused.
  run({
      {"post-modified", "vp199-pastp", [] { return ordered_leaf("seen", {PSMOD}); }, true},
      {"slot filled", "vp199-pastp", [] { return ordered_leaf("seen", {HAVESLOT}); }, true},
      {"plain", "vp199-pastp", [] { return ordered_leaf("seen"); }, false},
      {"premodified", "vp199-pastp", [] { return ordered_leaf("seen", {PSIMOD, PRMOD}); }, false},
      {"be", "vp199-vp", [] { return be(); }, false},
      {"saw, no bit 19", "vp200-vp", [] { return verb_with_object("see", {}, false); }, true},
      {"elect", "vp200-vp", [] { return verb_with_object("elect"); }, false},
      {"have", "vp201-vp", [] { return verb_with_object("have", {}, false); }, true},
      {"see", "vp201-vp", [] { return verb_with_object("see"); }, false},
      {"see", "vp202-vp", [] { return verb_with_object("see"); }, true},
      {"get", "vp202-vp", [] { return verb_with_object("get"); }, false},
      {"see", "vp203-vp", [] { return ordered_leaf("see", {}, {}, VERB); }, true},
      {"listen", "vp203-vp", [] { return ordered_leaf("listen", {}, {}, VERB); }, true},
      {"let", "vp203-vp", [] { return ordered_leaf("let", {}, {}, VERB); }, false},
      {"slot filled", "vp203-vp", [] { return ordered_leaf("see", {HAVESLOT}, {}, VERB); }, false},
      {"passive", "vp203-vp", [] { return ordered_leaf("see", {PASSIV}, {}, VERB); }, false},
      {"PRED sees, lemma see", "vp203-vp", [] { return with_epred(ordered_leaf("sees", {}, {}, VERB), "see"); }, false},
      {"PRED lets, lemma let", "vp204-vp", [] { return with_epred(ordered_leaf("lets", {}, {}, VERB), "let"); }, true},
      {"see", "vp204-vp", [] { return ordered_leaf("see", {}, {}, VERB); }, false},
      {"human", "vp203-np", [] { return ordered_leaf("boy", {HUMAN}); }, true},
      {"pronoun", "vp203-np", [] { return ordered_leaf("him", {}, {}, PRON); }, true},
      {"thing", "vp203-np", [] { return ordered_leaf("box"); }, false},
      {"question", "vp203-np", [] { return ordered_leaf("who", {QUESFLAG}, {}, PRON); }, false},
      {"comma", "vp203-np", [] { return ordered_leaf("him", {COMMOD}, {}, PRON); }, false},
      {"thing", "vp204-np", [] { return ordered_leaf("box"); }, true},
      {"extended", "vp204-np", [] { return ordered_leaf("box", {XMOD}); }, false},
      {"leave", "vp203-binfcl", [] { return ordered_leaf("leave", {}, {}, VERB); }, true},
      {"with auxiliary", "vp203-binfcl", [] { return ordered_leaf("leave", {HAVEAUX}, {}, VERB); }, false},
      {"modal", "vp204-binfcl", [] { return ordered_leaf("leave", {MODAL}, {}, VERB); }, false},
      {"make by lemma", "vp205-vp", [] { return with_epred(verb_with_object("made"), "make"); }, true},
      {"keep, no bit 19", "vp205-vp", [] { return verb_with_object("keep", {}, false); }, false},
      {"paint", "vp205-vp", [] { return verb_with_object("paint"); }, false},
      {"paint", "vp206-vp", [] { return verb_with_object("paint"); }, true},
      {"find", "vp206-vp", [] { return verb_with_object("find"); }, false},
      {"red", "vp206-ajp", [] { return ordered_leaf("red", {}, {}, ADJ); }, true},
      {"each", "vp206-ajp", [] { return ordered_leaf("each", {}, {}, ADJ); }, false},
      {"restricted", "vp206-ajp", [] { return ordered_leaf("red", {RESTRIC}, {}, ADJ); }, false},
      {"object and complement", "vp207-vp", [] { return with_bits(ordered_leaf("made", {}, {OBJ, OCOMP}, VERB), {19}); }, true},
      {"object only", "vp208-vp", [] { return verb_with_object("made"); }, false},
      {"passive", "vp208-vp", [] { return with_bits(ordered_leaf("made", {PASSIV}, {OBJ, OCOMP}, VERB), {19}); }, false},
  });
}

// With be, the noun chooses between vp209 and vp210: a plural goes to vp209, an indefinite or
// ordinal noun to vp210. A be with PSMOD is taken by vp210 but not by vp209. An extended be is
// refused by vp209, while vp216 accepts it when it is also coordinated.
TEST_F(ComplementRules, SubjectComplementTests) {
  // The rows for vp217 to vp219 keep other linking verbs apart. Bit 5 leads to vp217, INTRAN1
  // without bit 5 to vp218, and bit 1 to vp219. "fall" is the exception: its lemma lets it into
  // vp217 without bit 5 and keeps it out of vp218 even with INTRAN1.
  run({
      {"be", "vp209-vp", [] { return be(); }, true},
      {"post-modified be", "vp209-vp", [] { return be({PSMOD}); }, false},
      {"post-modified be", "vp210-vp", [] { return be({PSMOD}); }, true},
      {"be with complement", "vp210-vp", [] { return be({HAVESLOT}); }, false},
      {"passive be", "vp210-vp", [] { return be({PASSIV}); }, false},
      {"extended be", "vp209-vp", [] { return be({XMOD}); }, false},
      {"coordinated extended be", "vp216-vp", [] { return be({XMOD, COORDED}); }, true},
      {"other verb", "vp215-vp", [] { return linking("seem"); }, false},
      {"doctors", "vp209-np", [] { return ordered_leaf("doctors", {PLUR}); }, true},
      {"a doctor", "vp209-np", [] { return ordered_leaf("doctor", {INDEF}); }, false},
      {"the first", "vp209-np", [] { return ordered_leaf("first", {ORDNUM}); }, false},
      {"a doctor", "vp210-np", [] { return ordered_leaf("doctor", {INDEF}); }, true},
      {"the first", "vp210-np", [] { return ordered_leaf("first", {ORDNUM}); }, true},
      {"doctors", "vp210-np", [] { return ordered_leaf("doctors", {PLUR}); }, false},
      {"adverb after be", "vp212-vp", [] { return be({PSMODS}); }, false},
      {"be", "vp214-vp", [] { return be(); }, true},
      {"that clause", "vp215-rlcl", [] { return with_fword(ordered_leaf("late", {OBJP}), "that"); }, true},
      {"what clause", "vp215-rlcl", [] { return with_fword(ordered_leaf("late", {OBJP}), "what"); }, false},
      {"subject form", "vp215-rlcl", [] { return with_fword(ordered_leaf("late"), "that"); }, false},
      {"object clause", "vp216-rlcl",
       [] { return with_func(with_fword(ordered_leaf("late", {DEF, OBJP}), "that"), IDWHCL); }, true},
      {"taste", "vp217-vp", [] { return linking("taste"); }, true},
      {"fall without bit 5", "vp217-vp", [] { return with_epred(linking("fell", {}, {}), "fall"); }, true},
      {"have", "vp217-vp", [] { return linking("taste", {HAVE}); }, false},
      {"adverb after it", "vp217-vp", [] { return linking("taste", {PSMODS}); }, false},
      {"be", "vp217-vp", [] { return linking("taste", {BEVERB}); }, false},
      {"no bit 5", "vp217-vp", [] { return linking("run", {}, {}); }, false},
      {"intransitive", "vp218-vp", [] { return linking("run", {INTRAN1}, {}); }, true},
      {"fall, intransitive", "vp218-vp", [] { return with_epred(linking("fell", {INTRAN1}, {}), "fall"); }, false},
      {"bit 5, intransitive", "vp218-vp", [] { return linking("taste", {INTRAN1}); }, false},
      {"transitive", "vp218-vp", [] { return linking("run", {}, {}); }, false},
      {"bit 1", "vp219-vp", [] { return linking("go", {}, {1}); }, true},
      {"bit 5 only", "vp219-vp", [] { return linking("go"); }, false},
      {"good", "vp217-ajp", [] { return ordered_leaf("good", {}, {}, ADJ); }, true},
      {"restricted", "vp218-ajp", [] { return ordered_leaf("good", {RESTRIC}, {}, ADJ); }, false},
      {"question", "vp222-ajp", [] { return ordered_leaf("how", {QUESFLAG}, {}, ADJ); }, false},
      {"adverb after it", "vp220-vp", [] { return linking("became", {PSMODS}); }, true},
      {"post-modified", "vp220-vp", [] { return linking("became", {PSMOD}); }, false},
      {"no bit 5", "vp220-vp", [] { return linking("became", {}, {}); }, false},
      {"have", "vp220-vp", [] { return linking("became", {HAVE}); }, false},
      {"be", "vp222-vp", [] { return be(); }, true},
      {"have", "vp222-vp", [] { return be({HAVE}); }, false},
      {"post-modified be", "vp222-vp", [] { return be({PSMOD}); }, true},
  });
}

// Three rules share the verbs that take a to-infinitive. vp225 takes a plain verb other than be,
// vp226 an extended one that is also coordinated, and vp227 be. COMMOD closes vp225 and vp227, and
// MODAL closes vp226 to a coordinated verb it would otherwise take.
TEST_F(ComplementRules, ToInfinitiveTests) {
  run({
      {"went", "vp225-vp", [] { return ordered_leaf("went", {}, {}, VERB); }, true},
      {"extended", "vp225-vp", [] { return ordered_leaf("went", {XMOD}, {}, VERB); }, false},
      {"comma", "vp225-vp", [] { return ordered_leaf("went", {COMMOD}, {}, VERB); }, false},
      {"be", "vp225-vp", [] { return be(); }, false},
      {"coordinated extended", "vp226-vp", [] { return ordered_leaf("went", {XMOD, COORDED}, {}, VERB); }, true},
      {"extended only", "vp226-vp", [] { return ordered_leaf("went", {XMOD}, {}, VERB); }, false},
      {"modal", "vp226-vp", [] { return ordered_leaf("went", {XMOD, COORDED, MODAL}, {}, VERB); }, false},
      {"be", "vp227-vp", [] { return be(); }, true},
      {"be, comma", "vp227-vp", [] { return be({COMMOD}); }, false},
      {"other verb", "vp227-vp", [] { return ordered_leaf("went", {}, {}, VERB); }, false},
  });
}

// The builds are called directly, so these rows do not show that a rule's tests would take the
// same leaves. "name" is refused by vp198-vp, for example, yet "named him Smith" is built through
// vp198.
TEST_F(ComplementRules, ObjectComplementBuilds) {
  // After the function that makes the trees come the child roles in order, the features the result
  // must have, those it must not have, and its SCORE. The score multiplies the rule's factors by
  // the scores of the constituents. In the first row 0.8 belongs to the rule and 0.5 and 0.8 to
  // the leaves, giving 0.32. A leaf not wrapped in scored counts as 1.
  run_builds({
      {"elected president", "vp187",
       [] { return Tree{scored(passive("elected"), 0.5), scored(ordered_leaf("president", {OBJP, XMOD}), 0.8)}; },
       {OCOMP}, {HAVESLOT, XMOD}, {AUXRULE}, 0.8 * 0.5 * 0.8},
      {"seen leaving", "vp188",
       [] { return Tree{scored(passive("seen"), 0.5), scored(ordered_leaf("leaving"), 0.8)}; },
       {OCOMP}, {HAVESLOT, XMOD, AUXRULE}, {}, 0.2 * 0.5 * 0.8},
      {"found dead", "vp190",
       [] { return Tree{scored(passive("found"), 0.5), scored(ordered_leaf("dead", {XMOD}, {}, ADJ), 0.8)}; },
       {OCOMP}, {HAVESLOT}, {XMOD}, 1.01 * 0.5 * 0.8},
      {"left alone", "vp191",
       [] { return Tree{scored(passive("left", {}, false), 0.5), scored(ordered_leaf("alone", {}, {}, ADJ), 0.8)}; },
       {OCOMP}, {HAVESLOT}, {XMOD}, 0.21 * 0.5 * 0.8},
      // Factors on the complement in their order: A_NODE, ADJUNCT, DEF, INDEF, HUMAN.
      {"elected the man of the year", "vp195",
       [] {
         // DEF and HUMAN are features of the complement, but ADJUNCT is a child role and so goes
         // in the third argument. The four factors give 0.2 * 1.8 * 1.5 * 0.3 = 0.162, and the
         // leaf scores 0.5 and 0.8 bring it to 0.0648.
         return Tree{scored(verb_with_object("elect"), 0.5),
                                         scored(ordered_leaf("man", {DEF, HUMAN, OBJP}, {ADJUNCT}), 0.8)};
       },
       {OBJ, OCOMP}, {HAVESLOT}, {XMOD}, 0.2 * 1.8 * 1.5 * 0.3 * 0.5 * 0.8},
      {"elected a node-bound complement", "vp195",
       [] {
         // Neither leaf is scored, so the expected 0.2 * 1.8 * 0.3 = 0.108 is made of the rule's
         // factors alone.
         return Tree{verb_with_object("elect"), ordered_leaf("chair", {INDEF, OBJP}, {A_NODE})};
       },
       {OBJ, OCOMP}, {HAVESLOT}, {}, 0.2 * 1.8 * 0.3},
      {"called it a day after all", "vp196",
       [] {
         // A_NODE and ADJUNCT are both children here, so their factors must multiply together and
         // not replace each other: 0.2 * 0.6 * 1.8 = 0.216, halved by the complement's own score
         // to 0.108.
         return Tree{verb_with_object("call"), scored(ordered_leaf("day", {INDEF, OBJP}, {A_NODE, ADJUNCT}), 0.5)};
       },
       {OBJ, OCOMP}, {HAVESLOT}, {}, 0.2 * 0.6 * 1.8 * 0.5},
      // Factors: A_NODE 0.2, HUMAN 2.0, AMODS 0.7, NMODS 0.7, ADJUNCT 0.6.
      {"made him a great team captain", "vp197",
       [] {
         // Having both AMODS and NMODS applies 0.7 twice. With 2.0 for HUMAN and the 4.8 that
         // remains for the rule, 2.0 * 0.7 * 0.7 * 4.8 = 4.704, and the leaf score of 0.5 makes
         // 2.352. INDEF has no factor in this rule.
         return Tree{verb_with_object("make"),
                                         scored(ordered_leaf("captain", {INDEF, HUMAN, OBJP}, {AMODS, NMODS}), 0.5)};
       },
       {OBJ, OCOMP}, {HAVESLOT}, {}, 2.0 * 0.7 * 0.7 * 4.8 * 0.5},
      {"made it a rule with an adjunct", "vp197",
       [] { return Tree{verb_with_object("make"), ordered_leaf("rule", {INDEF, OBJP}, {A_NODE, ADJUNCT})}; },
       {OBJ, OCOMP}, {HAVESLOT}, {}, 0.2 * 0.6 * 4.8},
      {"named him Smith", "vp198",
       [] { return Tree{verb_with_object("name"), scored(ordered_leaf("Smith", {PRNOUN}, {ADJUNCT}), 0.5)}; },
       {OBJ, OCOMP}, {HAVESLOT}, {}, 1.1 * 0.2 * 0.4 * 0.5},
      {"a numbered complement", "vp198",
       [] { return Tree{verb_with_object("call"), ordered_leaf("seven", {KNUM}, {A_NODE})}; },
       {OBJ, OCOMP}, {HAVESLOT}, {}, 0.2 * 0.4},
  });
}

// A linking verb's noun complement is no personal or demonstrative pronoun:
// "read it", "take this" keep the pronoun as the object; other pronouns and
// nouns stay complements ("became nothing", "became a teacher").
TEST_F(ComplementRules, LinkingVerbRefusesAnObjectPronoun) {
  // Word and part of speech are both given because neither decides alone. "nothing" builds
  // although it is a pronoun, and "it" builds when it is a noun; the refusal needs a listed word
  // that is also PRON.
  const struct {
    const char *word;
    int pos;
    bool builds;
  } rows[] = {
      {"it", PRON, false},   {"this", PRON, false},   {"those", PRON, false}, {"you", PRON, false},
      {"nothing", PRON, true}, {"teacher", NOUN, true}, {"it", NOUN, true},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.word);
    // The build is called without the rule's tests, so a null result here comes from the build
    // itself. The verb is the same in each row, which leaves the complement as the sole
    // difference.
    ParseNode *made = vorlam_test::build_list("vp220", {linking("read"), ordered_leaf(row.word, {}, {}, row.pos)});
    EXPECT_EQ(made != nullptr, row.builds);
  }
}

// The guard refuses a complement in no object form, whatever the rule's
// factors; a proper noun or a number needs no OBJP.
TEST_F(ComplementRules, ObjectComplementGuard) {
  // The complements below are the same for the five rules, so the guard is shown to hold across
  // them in spite of their different factors.
  for (const char *rule : {"vp187", "vp195", "vp196", "vp197", "vp198"}) {
    SCOPED_TRACE(rule);
    // vp187 adds its complement to a passive verb with no object, while the other four expect an
    // active verb that already has one. "call" can stand for them all, even though vp195-vp
    // refuses it, because no test is run here.
    ParseNode *verb = std::strcmp(rule, "vp187") == 0 ? passive("elected") : verb_with_object("call");
    // This noun has no OBJP, no PRNOUN and no KNUM, so nothing lets it past the guard. The next
    // two lines add PRNOUN or KNUM alone, and each is enough. One verb node goes into all three
    // builds, so the check relies on a build leaving its input usable.
    EXPECT_EQ(vorlam_test::build_list(rule, {verb, ordered_leaf("president")}), nullptr);
    EXPECT_NE(vorlam_test::build_list(rule, {verb, ordered_leaf("Smith", {PRNOUN})}), nullptr);
    EXPECT_NE(vorlam_test::build_list(rule, {verb, ordered_leaf("seven", {KNUM})}), nullptr);
  }
}

// A comma on the verb costs half the score in vp200: the COMMOD row expects 0.5 * 1.28 = 0.64 from
// unscored leaves. In the plain row the 0.5 is the verb leaf's score instead, and the result is
// 1.28 * 0.5 * 0.8 = 0.512.
TEST_F(ComplementRules, ParticipleAndClauseBuilds) {
  run_builds({
      {"worried, he left", "vp199",
       [] { return Tree{scored(ordered_leaf("worried", {PSMOD}), 0.5), scored(ordered_leaf("left", {}, {}, VERB), 0.8)}; },
       {PARTCL}, {PSMOD, XMOD}, {}, 0.1 * 0.5 * 0.8},
      {"saw him leaving", "vp200",
       [] { return Tree{scored(verb_with_object("see"), 0.5), scored(ordered_leaf("leaving"), 0.8)}; },
       {OBJ, OCOMP}, {HAVESLOT, XMOD}, {}, 1.28 * 0.5 * 0.8},
      {"saw, him leaving after a comma", "vp200",
       [] { return Tree{verb_with_object("see", {COMMOD}), ordered_leaf("leaving")}; },
       {OBJ, OCOMP}, {HAVESLOT, XMOD}, {}, 0.5 * 1.28},
      {"had her hair cut", "vp201",
       [] { return Tree{scored(verb_with_object("have"), 0.5), ordered_leaf("cut")}; },
       {OBJ, OCOMP}, {HAVESLOT, XMOD}, {}, 3.2 * 0.5},
      {"wanted it done", "vp202",
       [] { return Tree{scored(verb_with_object("want"), 0.5), ordered_leaf("done")}; },
       {OBJ, OCOMP}, {HAVESLOT, XMOD}, {}, 0.1 * 0.5},
      {"let him go", "vp204",
       [] {
         // Unlike vp203, this rule keeps the noun phrase as OBJ of the verb and adds the
         // infinitive as OCOMP. "him" is unscored, so the total is 1.5 * 1.1 * 0.5 * 0.8 = 0.66.
         return Tree{scored(ordered_leaf("let", {HUMAN}, {}, VERB), 0.5), ordered_leaf("him", {}, {}, PRON),
                                         scored(ordered_leaf("go", {}, {}, VERB), 0.8)};
       },
       {OBJ, OCOMP}, {HAVESLOT}, {XMOD}, 1.5 * 1.1 * 0.5 * 0.8},
      {"made her happy", "vp205",
       [] { return Tree{scored(verb_with_object("make"), 0.5), scored(ordered_leaf("happy", {}, {}, ADJ), 0.8)}; },
       {OBJ, OCOMP}, {HAVESLOT}, {XMOD}, 1.5 * 0.5 * 0.8},
      {"painted it red", "vp206",
       [] { return Tree{verb_with_object("paint"), scored(ordered_leaf("red", {}, {}, ADJ), 0.8)}; },
       {OBJ, OCOMP}, {HAVESLOT}, {XMOD}, 1.4 * 0.8},
      {"made him king to rule", "vp207",
       [] {
         // verb_with_object gives an OBJ child and no more, so the leaf is made by hand to have
         // OCOMP as well. The build must keep both in place and put TOINF after them.
         return Tree{with_bits(ordered_leaf("made", {}, {OBJ, OCOMP}, VERB), {19}),
                                         scored(ordered_leaf("rule", {OBJP}), 0.5)};
       },
       {OBJ, OCOMP, TOINF}, {HAVESLOT}, {XMOD}, 0.7 * 0.5},
      {"made him king to rule, infinitive", "vp208",
       [] {
         // The verb is the same as in the vp207 row, but the last leaf is a VERB without OBJP.
         // vp208 sets XMOD on the result where vp207 must leave it clear, and its factor is 0.8
         // against 0.7.
         return Tree{with_bits(ordered_leaf("made", {}, {OBJ, OCOMP}, VERB), {19}),
                                         scored(ordered_leaf("rule", {}, {}, VERB), 0.5)};
       },
       {OBJ, OCOMP, TOINF}, {HAVESLOT, XMOD}, {}, 0.8 * 0.5},
  });
}

// "saw him leave": the noun phrase is the subject of the clause, the clause
// the object; the chart's clause keeps no subject.
TEST_F(ComplementRules, BareInfinitiveClauseTakesTheNounPhraseAsSubject) {
  // The MODS children on the verb and on the clause are there to show order: the new OBJ must come
  // after the first, and the new SUBJ before the second.
  ParseNode *saw = scored(ordered_leaf("see", {}, {MODS}, VERB), 0.5);
  ParseNode *him = scored(ordered_leaf("him", {}, {}, PRON), 0.8);
  ParseNode *leave = scored(ordered_leaf("leave", {}, {MODS}, VERB), 0.4);
  // The copies are taken before the build runs, since they are the only record of the inputs to
  // compare with afterwards.
  ParseNode *before[] = {copy_parse_tree(saw), copy_parse_tree(him), copy_parse_tree(leave)};

  ParseNode *r = vorlam_test::build_list("vp203", {saw, him, leave});
  // Fatal on purpose: the lines below read through r and would crash on a null tree.
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(child_roles(r), (std::vector<int>{MODS, OBJ}));
  EXPECT_TRUE(has(r, HAVESLOT));
  EXPECT_TRUE(has(r, XMOD));
  // ATTRS starts the list of children. The first link is the verb's own MODS, so the next one
  // holds the OBJ, whose child is the clause.
  const ParseNode *clause = r->ATTRS->next->child;
  EXPECT_STREQ(pred_text(clause), "leave");
  // "child" is the text of the leaf that ordered_leaf hung under "leave" for MODS. "him" standing
  // before it shows that the subject goes in front of what the clause already had.
  EXPECT_EQ(child_words(clause), (std::vector<std::string>{"him", "child"}));
  EXPECT_EQ(child_roles(clause), (std::vector<int>{SUBJ, MODS}));
  // The rule's own factor is the first 0.5, as the HUMAN case below shows; 0.5, 0.8 and 0.4 are
  // the scores of the three leaves. The product is 0.048.
  EXPECT_DOUBLE_EQ(r->SCORE, 0.6 * 0.5 * 0.5 * 0.8 * 0.4);  // a verb without HUMAN x0.6

  int k = 0;
  // The chart may use the same constituents in other trees, so the build has to work on a copy of
  // the clause. k steps through the copies in the order in which they were made.
  for (ParseNode *tree : {saw, him, leave}) EXPECT_EQ(same_parse_tree(tree, before[k++]), 1);
  // Names the likeliest damage on its own: a SUBJ added to the input clause instead of to its copy
  // would show up here as a second role.
  EXPECT_EQ(child_roles(leave), std::vector<int>{MODS});

  // HUMAN on the verb drops the 0.6, and with unscored leaves only the rule's 0.5 is left.
  ParseNode *human = vorlam_test::build_list("vp203", {ordered_leaf("see", {HUMAN}, {}, VERB), ordered_leaf("him", {}, {}, PRON), ordered_leaf("go")});
  ASSERT_NE(human, nullptr);
  EXPECT_DOUBLE_EQ(human->SCORE, 0.5);
}

// Negation can come from either side. AJPNEG on the noun in vp209 or NEG on the adjective in vp222
// gives the result NEG, and a NEG already on be survives vp210 and vp222. Rows without either,
// such as "are doctors", expect it clear.
TEST_F(ComplementRules, SubjectComplementBuilds) {
  // For "are doctors" the plural gives 1.6 and the rule 0.6, so 1.6 * 0.6 * 0.5 * 0.8 = 0.384. "is
  // no fool" has none of the listed factors and shows the rule's 0.6 alone. In vp222 both verb
  // factors apply together: 0.3 * 0.4 * 2.51 * 0.5 * 0.8 = 0.12048.
  run_builds({
      // Factors on the complement: PLUR 1.6, TIME 1.9, COMMOD 0.6.
      {"are doctors", "vp209",
       [] { return Tree{scored(be(), 0.5), scored(ordered_leaf("doctors", {PLUR, XMOD}), 0.8)}; },
       {SCOMP}, {HAVESLOT, XMOD}, {NEG}, 1.6 * 0.6 * 0.5 * 0.8},
      {"is Monday, after a comma", "vp209",
       [] { return Tree{be(), ordered_leaf("Monday", {TIME, COMMOD})}; },
       {SCOMP}, {HAVESLOT}, {XMOD}, 1.9 * 0.6 * 0.6},
      {"is no fool", "vp209", [] { return Tree{be(), ordered_leaf("fool", {AJPNEG})}; },
       {SCOMP}, {NEG}, {}, 0.6},
      {"is not a doctor", "vp210", [] { return Tree{be({NEG}), ordered_leaf("doctor", {INDEF})}; },
       {SCOMP}, {HAVESLOT, NEG}, {}, 1.7},
      {"is, surely, the first", "vp210",
       [] { return Tree{scored(be({PSMOD}), 0.5), scored(ordered_leaf("first", {ORDNUM}), 0.8)}; },
       {SCOMP}, {HAVESLOT}, {NEG}, 0.3 * 1.7 * 0.5 * 0.8},
      {"is in the garden", "vp212",
       [] { return Tree{scored(be(), 0.5), with_fword(ordered_leaf("garden"), "in")}; },
       {SCOMP}, {HAVESLOT, XMOD}, {}, 0.6 * 0.5},
      {"is finding money", "vp214",
       [] { return Tree{scored(be(), 0.5), scored(ordered_leaf("finding"), 0.8)}; },
       {SCOMP}, {HAVESLOT}, {XMOD}, 0.5 * 0.8},
      {"is that we are late", "vp215",
       [] { return Tree{scored(be(), 0.5), ordered_leaf("late", {OBJP})}; },
       {SCOMP}, {HAVESLOT, XMOD}, {}, 0.7 * 0.5},
      {"is what he wants", "vp216",
       [] { return Tree{scored(be(), 0.5), scored(ordered_leaf("wants", {OBJP}), 0.8)}; },
       {SCOMP}, {HAVESLOT, XMOD}, {}, 0.5 * 0.8},
      {"tastes good", "vp217",
       [] { return Tree{scored(linking("tastes"), 0.5), scored(ordered_leaf("good", {}, {}, ADJ), 0.8)}; },
       {SCOMP}, {HAVESLOT}, {XMOD, AUXRULE}, 1.5 * 0.5 * 0.8},
      {"ran wild", "vp218", [] { return Tree{linking("ran", {INTRAN1}, {}), ordered_leaf("wild", {}, {}, ADJ)}; },
       {SCOMP}, {HAVESLOT}, {}, 0.3},
      {"went mad", "vp219", [] { return Tree{linking("went", {}, {1}), ordered_leaf("mad", {}, {}, ADJ)}; },
       {SCOMP}, {HAVESLOT, AUXRULE}, {}, 0.2},
      {"became a teacher", "vp220",
       [] { return Tree{scored(linking("became"), 0.5), scored(ordered_leaf("teacher", {INDEF}), 0.8)}; },
       {SCOMP}, {HAVESLOT, XMOD}, {}, 1.3 * 0.5 * 0.8},
      // Factors on the verb phrase: PSMOD 0.3, PSMODS 0.4.
      {"is, today, not happy", "vp222",
       [] { return Tree{scored(be({PSMOD, PSMODS}), 0.5), scored(ordered_leaf("happy", {NEG, XMOD}, {}, ADJ), 0.8)}; },
       {SCOMP}, {HAVESLOT, NEG, XMOD}, {}, 0.3 * 0.4 * 2.51 * 0.5 * 0.8},
      {"is not happy", "vp222", [] { return Tree{be({NEG}), ordered_leaf("happy", {}, {}, ADJ)}; },
       {SCOMP}, {HAVESLOT, NEG}, {XMOD}, 2.51},
  });
}

// Whatever the infinitive carries, the result has PSMOD and XMOD, and TOINF is the last child,
// after an SCOMP if the verb has one.
TEST_F(ComplementRules, ToInfinitiveBuilds) {
  // The first two rows differ by PSMOD on the infinitive, which separates the factors: HAVESLOT
  // gives 1.9, PSMOD 1.2, and 1.1 belongs to vp225 itself. The second row therefore expects 1.9 *
  // 1.2 * 1.1 = 2.508, with unscored leaves adding nothing.
  run_builds({
      // Factors on the infinitive: HAVESLOT, then PSMOD.
      {"went to meet her", "vp225",
       [] { return Tree{scored(ordered_leaf("went", {}, {}, VERB), 0.5), scored(ordered_leaf("meet", {HAVESLOT}), 0.8)}; },
       {TOINF}, {PSMOD, XMOD}, {}, 1.9 * 1.1 * 0.5 * 0.8},
      {"went to meet her there", "vp225",
       [] { return Tree{ordered_leaf("went", {}, {}, VERB), ordered_leaf("meet", {HAVESLOT, PSMOD})}; },
       {TOINF}, {PSMOD, XMOD}, {}, 1.9 * 1.2 * 1.1},
      {"sang and danced to please", "vp226",
       [] { return Tree{ordered_leaf("and", {XMOD, COORDED}, {}, CONJ), ordered_leaf("please", {PSMOD})}; },
       {TOINF}, {PSMOD, XMOD}, {}, 1.8 * 1.5},
      {"is happy to help", "vp227",
       [] { return Tree{scored(ordered_leaf("is", {BEVERB}, {SCOMP}, VERB), 0.5), ordered_leaf("help", {HAVESLOT})}; },
       {SCOMP, TOINF}, {PSMOD, XMOD}, {}, 1.5 * 2.0 * 0.6 * 0.5},
      {"is to blame", "vp227", [] { return Tree{be(), ordered_leaf("blame", {PSMOD})}; },
       {TOINF}, {PSMOD, XMOD}, {}, 1.8 * 0.6},
  });
}

// The fragments of the issue, each built from hand-made constituents: which
// rules take them.
TEST_F(ComplementRules, FragmentsGoToTheirRules) {
  // The two lists need not cover the whole rule file: a rule named in neither is simply not
  // checked. More than one rule may take a fragment, as vp196 and vp197 both do for "called it a
  // day".
  struct Fragment {
    const char *id;
    // A function and not a finished list, so that each rule tried gets newly made trees and
    // nothing done to them for one rule can reach the next.
    std::function<std::vector<ParseNode *>()> trees;
    std::vector<const char *> taking;
    std::vector<const char *> refusing;
  };
  // The rows show which constituent decides. vp198-np takes a bare "president", so "elected him
  // president" is kept out of vp198 by the verb and not by the noun. "tastes good" has bit 5 as
  // well as INTRAN1, and the bit sends it to vp217 and away from vp218.
  const std::vector<Fragment> fragments = {
      {"elected him president",
       [] { return Tree{verb_with_object("elect"), ordered_leaf("president", {OBJP})}; },
       {"vp195"},
       {"vp196", "vp197", "vp198"}},
      {"called it a day",
       [] { return Tree{verb_with_object("call"), ordered_leaf("day", {INDEF, OBJP})}; },
       {"vp196", "vp197"},
       {"vp195", "vp198"}},
      {"called him Smith",
       [] { return Tree{verb_with_object("call"), ordered_leaf("Smith", {PRNOUN, OBJP})}; },
       {"vp198"},
       {"vp195", "vp196", "vp197"}},
      {"made her happy",
       [] { return Tree{with_epred(verb_with_object("made"), "make"), ordered_leaf("happy", {}, {}, ADJ)}; },
       {"vp205"},
       {"vp206"}},
      {"saw him leave",
       [] { return Tree{ordered_leaf("see", {}, {}, VERB), ordered_leaf("him", {}, {}, PRON), ordered_leaf("leave", {}, {}, VERB)}; },
       {"vp203"},
       {"vp204"}},
      {"let him go",
       [] { return Tree{ordered_leaf("let", {}, {}, VERB), ordered_leaf("him", {}, {}, PRON), ordered_leaf("go", {}, {}, VERB)}; },
       {"vp204"},
       {"vp203"}},
      {"is a doctor", [] { return Tree{be(), ordered_leaf("doctor", {INDEF})}; }, {"vp210"}, {"vp209"}},
      {"is, then, a doctor", [] { return Tree{be({PSMOD}), ordered_leaf("doctor", {INDEF})}; }, {"vp210"},
       {"vp209"}},
      {"are doctors", [] { return Tree{be(), ordered_leaf("doctors", {PLUR})}; }, {"vp209"}, {"vp210"}},
      {"fell asleep",
       [] { return Tree{with_epred(linking("fell", {INTRAN1}, {}), "fall"), ordered_leaf("asleep", {}, {}, ADJ)}; },
       {"vp217"},
       {"vp218", "vp219", "vp222"}},
      {"tastes good",
       [] { return Tree{linking("tastes", {INTRAN1}), ordered_leaf("good", {}, {}, ADJ)}; },
       {"vp217"},
       {"vp218", "vp222"}},
      {"became a teacher",
       [] { return Tree{linking("became"), ordered_leaf("teacher", {INDEF, OBJP})}; },
       {"vp220"},
       {"vp209", "vp210"}},
  };
  for (const Fragment &f : fragments) {
    SCOPED_TRACE(f.id);
    for (const char *rule : f.taking) EXPECT_TRUE(takes(rule, f.trees())) << rule;
    // A refusal may come from a constituent's test or from a build that returns null; takes gives
    // false for both, so this line does not tell them apart.
    for (const char *rule : f.refusing) EXPECT_FALSE(takes(rule, f.trees())) << rule;
  }
}

}  // namespace
