// Rule file 8: subjects, questions, wh-clauses, imperatives, exclamations
// and fronted phrases.
//
// Every build copies its head constituent, resets the copy's SCORE, makes
// its changes and attachments, applies its preference factors in the rule's
// order and ends in finish_build (rule constant, constituent scores, sums,
// rule probability). The guards come first: nothing has been copied or
// changed when one refuses.
#include "engine/grammar/subject_question_rules.h"

#include <cstring>
#include <initializer_list>

#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/rule_helpers.h"
#include "engine/grammar/grammar_checks.h"

namespace vorlam {

using namespace sym;

namespace {

using namespace rule_helpers;

// The comparison is exact and case-sensitive; sent050_pp and sent052_pp use it from opposite
// sides, so a change here moves phrases from one rule to the other.
bool fword_is(const ParseNode *tree, const char *word) { return std::strcmp(fword_text(tree), word) == 0; }
bool noun_or_pronoun(const ParseNode *tree) { return get_pos(tree) == NOUN || get_pos(tree) == PRON; }
// One of PROGRESS, PERFECT or HAVEAUX: the verb phrase has an auxiliary in front.
bool has_aux_form(const ParseNode *tree) {
  // PASSIV and BEVERB are not counted here. Tests that also accept a bare "be" or a passive, such
  // as sent030_vp, have to name those features beside this call.
  return has(tree, PROGRESS) || has(tree, PERFECT) || has(tree, HAVEAUX);
}
// The verb phrase already has its subject, or cannot take one before it.
bool subject_taken(const ParseNode *tree) { return has(tree, HAVESUBJ) || child(tree, SUBJ); }

}  // namespace

// ---- tests of the subject rules ----

ParseNode *sent000_vp(ParseNode *t) {
  // A coordinated verb phrase passes even without a slot. plain_active does not look at COORDED,
  // so such a phrase can pass here and in sent002_vp or sent003_vp too; the builds' constants and
  // factors then decide between the readings.
  return pass_if(has(t, SIMPLE) && (has(t, HAVESLOT) || has(t, COORDED)) && !subject_taken(t) && !has(t, PASSIV) &&
                     !has(t, BEVERB),
                 t);
}

ParseNode *sent001_vp(ParseNode *t) {
  // HAVESLOT is refused because a phrase with a filled slot already passes sent000_vp. One
  // post-modifier feature of the three is enough.
  return pass_if(has(t, SIMPLE) && (has(t, PSMOD) || has(t, PSMODS) || has(t, PSIMOD)) && !subject_taken(t) &&
                     !has(t, PASSIV) && !has(t, BEVERB) && !has(t, HAVESLOT),
                 t);
}

// Neither slot nor post-modifier: the plain verb phrase, by its frame.
static bool plain_active(const ParseNode *t) {
  // Each feature excluded here is what lets a phrase into another subject test: HAVESLOT into
  // sent000_vp, the three modifier features into sent001_vp, BEVERB into sent004_vp and
  // sent005_vp, PASSIV into the passive tests.
  return has(t, SIMPLE) && !subject_taken(t) && !has(t, PASSIV) && !has(t, BEVERB) && !has(t, HAVESLOT) &&
         !has(t, PSMOD) && !has(t, PSMODS) && !has(t, PSIMOD);
}

ParseNode *sent002_vp(ParseNode *t) {
  // Exact complement of sent003_vp: a plain phrase with neither frame bit 1 nor 2 comes here, one
  // with either bit goes there. A change to the bits must be made in both, or a phrase would pass
  // both tests or neither.
  return pass_if(plain_active(t) && !test_vframe_bit(t, 1) && !test_vframe_bit(t, 2), t);
}

ParseNode *sent003_vp(ParseNode *t) {
  return pass_if(plain_active(t) && (test_vframe_bit(t, 1) || test_vframe_bit(t, 2)), t);
}

// A restrictive adjective after "be" needs something to complete it.
static bool bare_restrictive(const ParseNode *t) {
  // MODS is left out on purpose of the things that complete the adjective: a restrictive phrase
  // with only a MODS child still counts as bare and is refused by both sent004_vp and sent005_vp.
  return has(t, RESTRIC) && !has(t, HAVESLOT) && !child(t, ADJUNCT) && !has(t, PSIMOD);
}

ParseNode *sent004_vp(ParseNode *t) {
  // Splits the "be" phrases with sent005_vp: a slot, an ADJUNCT or a MODS child sends the phrase
  // here, the lack of all three sends it there. The completed reading gets the constant 1.4 in
  // sent004, the bare one 0.7 in sent005.
  return pass_if(has(t, SIMPLE) && has(t, BEVERB) && (has(t, HAVESLOT) || child(t, ADJUNCT) || child(t, MODS)) &&
                     !subject_taken(t) && !has(t, PASSIV) && !bare_restrictive(t),
                 t);
}

ParseNode *sent005_vp(ParseNode *t) {
  return pass_if(has(t, SIMPLE) && has(t, BEVERB) && !subject_taken(t) && !has(t, PASSIV) && !bare_restrictive(t) &&
                     !has(t, HAVESLOT) && !child(t, ADJUNCT) && !child(t, MODS),
                 t);
}

ParseNode *sent006_np(ParseNode *t) {
  // The three words excluded ask for a circumstance and cannot stand as a subject; "how" is not in
  // this list. SUBJP is tested again in the build, through join_subject, as a feature or by
  // number.
  return pass_if(has(t, QUESFLAG) && has(t, SUBJP) && get_pos(t) != VERB && !pred_in(t, {"when", "where", "why"}), t);
}

ParseNode *sent006_vp(ParseNode *t) {
  // Wider than bare_restrictive: a MODS child also completes the adjective here. A restrictive
  // "be" phrase whose only dependant is a MODS child is therefore refused as a statement by
  // sent004_vp but accepted as a question.
  bool bare_be = has(t, BEVERB) && has(t, RESTRIC) && !has(t, HAVESLOT) && !child(t, ADJUNCT) && !child(t, MODS) &&
                 !has(t, PSIMOD);
  return pass_if(has(t, SIMPLE) && !subject_taken(t) && !has(t, PASSIV) && !bare_be, t);
}

// Together with sent008_presp this divides the participle phrases: one with a post-modifier or a
// filled slot passes here, any other passes there. The constants follow the split, 2.5 in sent007
// against 0.3 in sent008.
ParseNode *sent007_presp(ParseNode *t) { return pass_if(has(t, PSMOD) || has(t, HAVESLOT), t); }

ParseNode *sent007_vp(ParseNode *t) {
  // The build sent007 makes no agreement call, so this test asks for a verb form that can follow a
  // clause subject: third person singular present, past, or an auxiliary in front. "Reading books
  // help" fails, "reading books helps" passes.
  return pass_if((has(t, SGPRES3) || has(t, PAST) || has(t, HAVEAUX)) && has(t, SIMPLE) && !subject_taken(t) &&
                     !has(t, PASSIV),
                 t);
}

ParseNode *sent008_presp(ParseNode *t) { return pass_if(!has(t, PSMOD) && !has(t, HAVESLOT), t); }

ParseNode *sent009_vp(ParseNode *t) {
  // The counterpart of sent010_vp, divided by BEVERB. This side also refuses passives, which the
  // other lets through.
  return pass_if(has(t, BEVERB) && has(t, SIMPLE) && !has(t, COORDED) && !subject_taken(t) && !has(t, PASSIV), t);
}

ParseNode *sent010_vp(ParseNode *t) {
  return pass_if(has(t, SIMPLE) && !has(t, BEVERB) && !has(t, COORDED) && !subject_taken(t), t);
}

ParseNode *sent011_rlcl(ParseNode *t) {
  // A clause of the type IDWHCL needs only SUBJP; one of another type must have OBJP as well.
  return pass_if(has(t, SUBJP) && (get_func(t) == IDWHCL || has(t, OBJP)), t);
}

ParseNode *sent011_vp(ParseNode *t) { return pass_if(!has(t, COORDED) && !subject_taken(t), t); }

ParseNode *sent012_np(ParseNode *t) {
  // A question phrase is let into the statement only when it has PSIMOD; without it, it is left to
  // sent015_np, which requires QUESFLAG and leads to a question.
  return pass_if(has(t, SUBJP) && (!has(t, QUESFLAG) || has(t, PSIMOD)), t);
}

ParseNode *sent012_vp(ParseNode *t) {
  // OBJ must be free because sent012 attaches the surface subject of the passive as OBJ: in "the
  // box was opened" the box is what was opened. Only the HAVESUBJ feature is read here, not a SUBJ
  // child.
  return pass_if(has(t, PASSIV) && has(t, SIMPLE) && !has(t, HAVESUBJ) && !child(t, OBJ) && !child(t, SCOMP), t);
}

ParseNode *sent013_vp(ParseNode *t) {
  // The phrase has its OBJ and still lacks OBJ2, the role that sent013 fills with the surface
  // subject. In "he was given a book" the book is already OBJ, so "he" becomes OBJ2.
  return pass_if(has(t, PASSIV) && child(t, OBJ) && has(t, SIMPLE) && test_pattern_bit(t, 14) && !has(t, HAVESUBJ) &&
                     !has(t, XOBJ) && !child(t, OBJ2),
                 t);
}

ParseNode *sent014_vp(ParseNode *t) {
  // Mirror image of sent013_vp: OBJ2 is taken and OBJ is free, so the surface subject becomes OBJ,
  // as in "a book was given him".
  return pass_if(has(t, PASSIV) && child(t, OBJ2) && has(t, SIMPLE) && test_pattern_bit(t, 14) && !has(t, HAVESUBJ) &&
                     !child(t, OBJ),
                 t);
}

ParseNode *sent015_np(ParseNode *t) { return pass_if(has(t, QUESFLAG) && has(t, SUBJP), t); }

ParseNode *sent018_vp(ParseNode *t) {
  return pass_if(has(t, PASSIV) && has(t, SIMPLE) && !has(t, HAVESUBJ) && !child(t, OBJ), t);
}

// Differs from sent018_vp in one condition: a phrase with HAVESUBJ is also accepted.
ParseNode *sent019_vp(ParseNode *t) { return pass_if(has(t, PASSIV) && has(t, SIMPLE) && !child(t, OBJ), t); }

// ---- tests of the question rules ----

ParseNode *sent020_vp(ParseNode *t) {
  // HAVESUBJ marks a verb phrase that holds its subject already, as the inverted order of a
  // question does; the subject tests above refuse it and the question tests require it. At least
  // one further sign must back the question reading.
  return pass_if(has(t, HAVESUBJ) && (has(t, HAVESLOT) || has(t, PSMODS) || child(t, ADJUNCT) || has(t, PASSIV) ||
                                      has(t, PROGRESS) || has(t, PERFECT) || has(t, HAVEAUX)),
                 t);
}

ParseNode *sent025_vp(ParseNode *t) {
  // Negates each alternative of sent020_vp, so that a phrase with HAVESUBJ passes exactly one of
  // the two. A sign added to one list must be added to the other.
  return pass_if(has(t, HAVESUBJ) && !has(t, HAVESLOT) && !has(t, PSMODS) && !child(t, ADJUNCT) && !has(t, PASSIV) &&
                     !has(t, PROGRESS) && !has(t, PERFECT) && !has(t, HAVEAUX),
                 t);
}

ParseNode *sent030_vp(ParseNode *t) {
  // Inverted order in English needs "be" or an auxiliary before the subject, hence the group in
  // brackets. A main verb alone before its subject does not pass.
  return pass_if(has(t, HAVESUBJ) && (has(t, BEVERB) || has(t, PASSIV) || has_aux_form(t)) && !has(t, MODAL), t);
}

ParseNode *sent031_vp(ParseNode *t) { return pass_if(!subject_taken(t) && !has(t, MODAL), t); }

ParseNode *sent032_ajp(ParseNode *t) {
  return pass_if(has(t, QUESFLAG) && !pred_in(t, {"when", "where", "why", "how"}), t);
}

// No object or complement yet: the fronted phrase fills one.
static bool no_complement(const ParseNode *t) {
  // Four roles are tested because the fronted phrase may go to OBJ (sent033) or to SCOMP
  // (sent032); if one were filled, the attachment could give the clause two complements.
  return !child(t, OBJ) && !child(t, OBJ2) && !child(t, OCOMP) && !child(t, SCOMP);
}

ParseNode *sent032_vp(ParseNode *t) {
  return pass_if(has(t, HAVESUBJ) && has(t, BEVERB) && !has(t, PASSIV) && !has(t, MODAL) && no_complement(t), t);
}

ParseNode *sent033_np(ParseNode *t) {
  return pass_if(has(t, QUESFLAG) && has(t, OBJP) && !pred_in(t, {"when", "where", "why", "how"}), t);
}

ParseNode *sent033_vp(ParseNode *t) {
  // The active verb with nothing after it: "what did he buy" has OBJ open, and sent033 puts "what"
  // there. "Be" is excluded since its complement is SCOMP and comes through sent032 or sent046.
  return pass_if(has(t, HAVESUBJ) && has_aux_form(t) && test_pattern_bit(t, 6) && !has(t, BEVERB) && !has(t, PASSIV) &&
                     !has(t, MODAL) && no_complement(t),
                 t);
}

ParseNode *sent034_vp(ParseNode *t) {
  // The passive twin of sent036_vvp: OBJ2 is filled and OBJ open in both, and both builds attach
  // the fronted phrase as OBJ. PASSIV decides between them.
  return pass_if(has(t, HAVESUBJ) && has(t, PASSIV) && has_aux_form(t) && child(t, OBJ2) && test_pattern_bit(t, 14) &&
                     !has(t, BEVERB) && !has(t, MODAL) && !child(t, OBJ) && !child(t, SCOMP),
                 t);
}

ParseNode *sent036_vvp(ParseNode *t) {
  return pass_if(has(t, HAVESUBJ) && has_aux_form(t) && child(t, OBJ2) && test_pattern_bit(t, 14) && !has(t, BEVERB) &&
                     !has(t, PASSIV) && !has(t, MODAL) && !child(t, OBJ) && !child(t, OCOMP),
                 t);
}

ParseNode *sent038_vp(ParseNode *t) {
  // OBJ is filled and OCOMP open, so the fronted phrase can only be the object complement: in
  // "what was he called", "he" is the OBJ and "what" the OCOMP. sent042_vp is the active
  // counterpart, "what did they call him".
  return pass_if(has(t, HAVESUBJ) && has(t, PASSIV) && child(t, OBJ) && test_pattern_bit(t, 19) && !has(t, BEVERB) &&
                     !has(t, MODAL) && !has(t, XOBJ) && !child(t, OBJ2) && !child(t, SCOMP) && !child(t, OCOMP),
                 t);
}

ParseNode *sent042_vp(ParseNode *t) {
  return pass_if(has(t, HAVESUBJ) && has_aux_form(t) && child(t, OBJ) && test_pattern_bit(t, 19) && !has(t, BEVERB) &&
                     !has(t, PASSIV) && !has(t, MODAL) && !has(t, XOBJ) && !child(t, OBJ2) && !child(t, OCOMP),
                 t);
}

ParseNode *sent043_vp(ParseNode *t) {
  // The complement follows the verb here, as in "what made him happy" turned to "what did he make
  // clear". The phrase must still be without slot and post-modifier, since sent043 supplies both
  // the OBJ, from the front, and the OCOMP, from the third constituent.
  return pass_if(has(t, HAVESUBJ) && has_aux_form(t) && pred_in(t, {"make", "find", "keep"}) &&
                     test_pattern_bit(t, 19) && !has(t, BEVERB) && !has(t, PASSIV) && !has(t, XOBJ) &&
                     !has(t, HAVESLOT) && !has(t, PSMOD) && !has(t, PSMODS),
                 t);
}

ParseNode *sent043_ajp(ParseNode *t) { return pass_if(!has(t, RESTRIC), t); }

ParseNode *sent046_np(ParseNode *t) {
  // "when" is accepted here though sent033_np refuses it: after "be" it can be a complement, as in
  // "when is the meeting".
  return pass_if(has(t, QUESFLAG) && has(t, OBJP) && !pred_in(t, {"where", "why", "how"}), t);
}

ParseNode *sent046_vp(ParseNode *t) {
  // Unlike sent032_vp this does not refuse MODAL or look at OBJ2 and OCOMP; only the two roles
  // that could compete with the fronted SCOMP are tested.
  return pass_if(has(t, HAVESUBJ) && has(t, BEVERB) && !has(t, PASSIV) && !child(t, OBJ) && !child(t, SCOMP), t);
}

ParseNode *sent048_vp(ParseNode *t) {
  // An ADJUNCT child is refused because the build hangs the fronted phrase there. The same
  // condition stands in the other tests that lead to a fronted ADJUNCT, such as sent050_vp and
  // sent054_vp.
  return pass_if(has(t, HAVESUBJ) && (has(t, PROGRESS) || has(t, HAVEAUX) || has(t, BEVERB)) && !has(t, PASSIV) &&
                     !has(t, MODAL) && !child(t, ADJUNCT),
                 t);
}

// A question phrase with "by" names the doer of a passive, so sent050 attaches it as SUBJ. All
// other question phrases with a preposition pass sent052_pp and become an ADJUNCT.
ParseNode *sent050_pp(ParseNode *t) { return pass_if(has(t, QUESFLAG) && fword_is(t, "by"), t); }

ParseNode *sent050_vp(ParseNode *t) {
  return pass_if(has(t, HAVESUBJ) && has(t, PASSIV) && has(t, HAVEAUX) && !has(t, MODAL) && !child(t, ADJUNCT), t);
}

ParseNode *sent052_pp(ParseNode *t) { return pass_if(has(t, QUESFLAG) && !fword_is(t, "by"), t); }

ParseNode *sent054_vp(ParseNode *t) {
  return pass_if(has(t, HAVESUBJ) && !has(t, MODAL) && !child(t, ADJUNCT), t);
}

ParseNode *sent055_vp(ParseNode *t) {
  return pass_if(has(t, HAVESUBJ) && (has(t, HAVEAUX) || has(t, BEVERB)) && !has(t, MODAL) && !child(t, ADJUNCT), t);
}

// ---- tests of the wh-clause rules ----

ParseNode *sent059_np(ParseNode *t) {
  // "what" is excluded because it has its own test, sent060_np, and builds that also set DEF.
  return pass_if(has(t, QUESFLAG) && noun_or_pronoun(t) && has(t, SUBJP) &&
                     !pred_in(t, {"what", "when", "where", "why", "how"}),
                 t);
}

ParseNode *sent059_vp(ParseNode *t) {
  // A passive is not counted as a bare "be" here, so a restrictive passive phrase is accepted.
  // sent060_vp has no such exception because it refuses passives outright.
  bool bare_be = has(t, BEVERB) && has(t, RESTRIC) && !has(t, HAVESLOT) && !child(t, ADJUNCT) && !has(t, PASSIV);
  return pass_if(!subject_taken(t) && !bare_be, t);
}

ParseNode *sent060_np(ParseNode *t) { return pass_if(pred_in(t, {"what"}) && noun_or_pronoun(t), t); }

ParseNode *sent060_vp(ParseNode *t) {
  bool bare_be = has(t, BEVERB) && has(t, RESTRIC) && !has(t, HAVESLOT) && !child(t, ADJUNCT);
  return pass_if(!subject_taken(t) && !has(t, PASSIV) && !bare_be, t);
}

// Takes the passives that sent060_vp refuses. sent061 then attaches "what" as OBJ where sent060
// uses SUBJ: in "what was said", "what" is the thing said.
ParseNode *sent061_vp(ParseNode *t) { return pass_if(has(t, PASSIV) && !subject_taken(t), t); }

ParseNode *sent065_ajp(ParseNode *t) {
  return pass_if(has(t, QUESFLAG) && !has(t, RESTRIC) && !pred_in(t, {"what"}), t);
}

// "be" or "become": the verbs whose complement the fronted phrase is.
static bool copula(const ParseNode *t) { return has(t, BEVERB) || pred_in(t, {"become"}); }
// A slot counts as filled only when PSIMOD is absent. The callers negate the result, so a phrase
// with HAVESLOT and PSIMOD together still passes as one with room for the fronted phrase.
static bool slot_unless_psimod(const ParseNode *t) { return has(t, HAVESLOT) && !has(t, PSIMOD); }

ParseNode *sent065_vp(ParseNode *t) {
  // HAVESUBJ is refused because the subject is a constituent of its own between the fronted
  // adjective and the verb phrase, as in "how old he is"; sent065 attaches it.
  return pass_if(copula(t) && !has(t, HAVESUBJ) && !has(t, PASSIV) && !has(t, MODAL) && !slot_unless_psimod(t), t);
}

ParseNode *sent066_np(ParseNode *t) {
  return pass_if(has(t, QUESFLAG) && noun_or_pronoun(t) && !pred_in(t, {"where", "why", "how"}), t);
}

ParseNode *sent066_sent(ParseNode *t) {
  return pass_if(copula(t) && !has(t, PASSIV) && !slot_unless_psimod(t), t);
}

ParseNode *sent067_np(ParseNode *t) {
  return pass_if(has(t, QUESFLAG) && noun_or_pronoun(t) && has(t, OBJP) && !pred_in(t, {"which", "where", "why"}), t);
}

ParseNode *sent067_sent(ParseNode *t) {
  // Despite the name, a true value blocks the rule. HAVESLOT with neither OBJ2 nor PSIMOD gives
  // true and refuses; with an OBJ2 child it gives false, since the filled slot may be the second
  // object while OBJ is still free, as in "what he gave her".
  bool open_slot = has(t, HAVESLOT) && !child(t, OBJ2) && !has(t, PSIMOD);
  return pass_if(test_pattern_bit(t, 6) && !has(t, BEVERB) && !has(t, PASSIV) && !has(t, MODAL) && !child(t, OBJ) &&
                     !open_slot,
                 t);
}

ParseNode *sent068_np(ParseNode *t) {
  return pass_if(has(t, QUESFLAG) && noun_or_pronoun(t) && has(t, OBJP) && !pred_in(t, {"which", "where", "why"}), t);
}

ParseNode *sent068_sent(ParseNode *t) {
  // MODAL is required here and refused in sent067_sent, so no sentence passes both. This side does
  // not test for a free OBJ or for pattern bit 6, and its build has the lower constant, 0.9
  // against 2.01.
  return pass_if(has(t, MODAL) && !has(t, BEVERB) && !has(t, PASSIV) && !slot_unless_psimod(t), t);
}

ParseNode *sent069_pron(ParseNode *t) {
  return pass_if(has(t, QUESFLAG) && has(t, OBJP) && !pred_in(t, {"why", "where", "how"}), t);
}

ParseNode *sent069_vp(ParseNode *t) {
  // All object roles must be free because sent069 fills two at once: in "what he was given",
  // "what" becomes OBJ and "he" OBJ2.
  return pass_if(has(t, PASSIV) && test_pattern_bit(t, 14) && !has(t, HAVESUBJ) && !has(t, BEVERB) && !has(t, MODAL) &&
                     !has(t, XOBJ) && !child(t, OBJ2) && !child(t, OBJ) && !child(t, SCOMP),
                 t);
}

ParseNode *sent073_sent(ParseNode *t) {
  // The object is present and its complement missing, as in "what they call him"; sent073 attaches
  // the wh-word as OCOMP.
  return pass_if(child(t, OBJ) && test_pattern_bit(t, 19) && !has(t, BEVERB) && !has(t, PASSIV) && !has(t, MODAL) &&
                     !child(t, OBJ2) && !child(t, OCOMP),
                 t);
}

ParseNode *sent097_pron(ParseNode *t) {
  return pass_if(has(t, QUESFLAG) && has(t, OBJP) && !pred_in(t, {"where", "how", "when", "why"}), t);
}

ParseNode *sent097_vp(ParseNode *t) { return pass_if(!has(t, HAVESUBJ) && !has(t, MODAL) && !child(t, ADJUNCT), t); }

// ---- tests of the imperative, exclamation and inversion rules ----

ParseNode *sent160_vp(ParseNode *t) {
  // "do" is the one auxiliary an imperative may have: "do come in" passes, "have come in" does
  // not. For a coordinated phrase the auxiliary is not held against it.
  bool other_aux = has(t, HAVEAUX) && !has(t, COORDED) && std::strcmp(t->AUXVERB, "do") != 0;
  return pass_if(has(t, INFFORM) && !has(t, HAVESUBJ) && !has(t, PRMOD) && !has(t, PERFECT) && !other_aux &&
                     !child(t, SUBJ),
                 t);
}

ParseNode *sent163_pron(ParseNode *t) { return pass_if(pred_in(t, {"what"}), t); }
ParseNode *sent163_det(ParseNode *t) { return pass_if(pred_in(t, {"a", "an"}), t); }

ParseNode *sent163_sent(ParseNode *t) {
  // Needs a SUBJ child but no HAVESUBJ. The subject builds of this rule file attach SUBJ without
  // setting HAVESUBJ, while the question tests demand it, so this pair keeps the statement order
  // of "what a book he bought" and refuses an inverted one.
  return pass_if(child(t, SUBJ) && !has(t, BEVERB) && !has(t, HAVESUBJ) && !has(t, HAVEAUX) && !has(t, HAVESLOT), t);
}

ParseNode *sent164_sent(ParseNode *t) {
  // BEVERB divides this from sent163_sent, and the role follows: SCOMP for "what a fool he is",
  // OBJ for "what a book he bought".
  return pass_if(has(t, BEVERB) && child(t, SUBJ) && !has(t, HAVESUBJ) && !has(t, HAVEAUX) && !has(t, HAVESLOT), t);
}

ParseNode *sent165_adv(ParseNode *t) { return pass_if(pred_in(t, {"how"}), t); }

ParseNode *sent166_sent(ParseNode *t) {
  // Looser than sent163_sent in one point: an auxiliary is allowed. sent167_sent relaxes
  // sent164_sent in the same way.
  return pass_if(child(t, SUBJ) && !has(t, BEVERB) && !has(t, HAVESUBJ) && !has(t, HAVESLOT), t);
}

ParseNode *sent167_sent(ParseNode *t) {
  return pass_if(has(t, BEVERB) && child(t, SUBJ) && !has(t, HAVESUBJ) && !has(t, HAVESLOT), t);
}

// Here the slot must be filled: nothing is missing from the sentence, and sent168 hangs the
// fronted word on it as a MODS.
ParseNode *sent168_sent(ParseNode *t) { return pass_if(has(t, HAVESLOT) && child(t, SUBJ) && !has(t, HAVESUBJ), t); }

ParseNode *sent169_adv(ParseNode *t) {
  // "there" is left to sent171_adv and sent172_adv because it is no real adverb of place in such
  // sentences; question adverbs belong to the question rules.
  return pass_if(!has(t, ADV1) && !has(t, QUESFLAG) && !pred_in(t, {"there"}), t);
}

ParseNode *sent169_vp(ParseNode *t) {
  // The verb must stand alone, without subject or complement, since the subject comes after it as
  // a constituent of its own: "here comes the bus".
  return pass_if(!has(t, HAVESUBJ) && !has(t, HAVESLOT) && !child(t, SUBJ) && !child(t, ADJUNCT) && !has(t, MODAL), t);
}

ParseNode *sent170_vp(ParseNode *t) { return pass_if(has(t, HAVESUBJ) && !has(t, MODAL), t); }
ParseNode *sent171_adv(ParseNode *t) { return pass_if(pred_in(t, {"there"}) && !has(t, ADV1), t); }
ParseNode *sent172_adv(ParseNode *t) { return pass_if(pred_in(t, {"there"}), t); }

ParseNode *sent172_vp(ParseNode *t) {
  // Only "come" is accepted, compared by its EPRED: "there came a man".
  return pass_if(std::strcmp(t->EPRED, "come") == 0 && !slot_unless_psimod(t), t);
}

ParseNode *sent173_ajp(ParseNode *t) { return pass_if(has(t, PRMOD) || has(t, COMPR) || has(t, SUPER), t); }
ParseNode *sent173_verb(ParseNode *t) { return pass_if(has(t, BEVERB) && !has(t, HAVESUBJ), t); }
ParseNode *sent174_sent(ParseNode *t) { return pass_if(has(t, BEVERB) && !has(t, HAVESLOT), t); }

ParseNode *sent177_vp(ParseNode *t) {
  // Only these two verbs are taken for a fronted phrase of place followed by verb and subject, as
  // in "on the hill stands a house".
  bool be_or_stand = std::strcmp(t->EPRED, "be") == 0 || std::strcmp(t->EPRED, "stand") == 0;
  return pass_if(be_or_stand && !has(t, HAVESUBJ) && !has(t, HAVESLOT) && !child(t, SUBJ) && !child(t, ADJUNCT) &&
                     !has(t, MODAL),
                 t);
}

ParseNode *sent179_presp(ParseNode *t) { return pass_if(has(t, HAVESLOT) || has(t, PSMOD), t); }

// ---- builds ----

namespace {

// Steps 2 and 3 of every build: the copy of the head with SCORE 1.0.
// CAT SENT and the sentence type.
void make_sentence(ParseNode *r, int func) {
  set_cat(r, SENT);
  set_func(r, func);
}

// The wh-phrase (a per-call copy) becomes a prepositional phrase whose
// preposition is the stranded word at the end of the question.
void make_stranded_pp(ParseNode *phrase, ParseNode *preposition) {
  set_cat(phrase, PP);
  set_fword_and_efword(phrase, new_fword_cell(pred_text(preposition)));
}

}  // namespace

// Does what join_clause_subject does and adds AUXRULE. The last two arguments of finish_build are
// the number of constituents and the index of the head; the index must be the one given to
// copy_head, here 1.
ParseNode *sent008(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, PRMOD, false);
  // A negated verb phrase is recorded in AJPNEG, not in NEG, when the subject is a clause; NEG
  // keeps what the copy brought from the verb phrase.
  set_indic(r, AJPNEG, has(c[0], AJPNEG) || has(c[1], NEG));
  attach_child(r, SUBJ, c[0]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "sent008", 0.3, c, 2, 1);
}

ParseNode *sent020(ParseNode *const *c) {
  // The subject is already inside the verb phrase, so nothing is attached; only category and
  // sentence type change.
  ParseNode *r = copy_head(c[0]);
  make_sentence(r, QUES);
  return finish_build(r, "sent020", 1.3, c, 1, 0);
}

ParseNode *sent030(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  attach_child(r, MODS, c[0]);
  return finish_build(r, "sent030", 6.0, c, 2, 1);
}

ParseNode *sent032(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  attach_child(r, SCOMP, c[0]);
  return finish_build(r, "sent032", 0.51, c, 2, 1);
}

ParseNode *sent048(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  attach_child(r, ADJUNCT, c[0]);
  return finish_build(r, "sent048", 4.5, c, 2, 1);
}

ParseNode *sent050(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  // The "by" phrase is the doer of the passive, so it becomes SUBJ although it is a prepositional
  // phrase.
  attach_child(r, SUBJ, c[0]);
  return finish_build(r, "sent050", 1.01, c, 2, 1);
}

ParseNode *sent052(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  attach_child(r, ADJUNCT, c[0]);
  return finish_build(r, "sent052", 1.5, c, 2, 1);
}

ParseNode *sent054(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  // The preposition c[2] is not attached: its text lives on only as the function word of c[0].
  // "What are you looking at" thus gets the same shape as "at what are you looking". Without this
  // call the word would be missing from the tree.
  make_stranded_pp(c[0], c[2]);
  attach_child(r, ADJUNCT, c[0]);
  return finish_build(r, "sent054", 4.5, c, 3, 1);
}

ParseNode *sent055(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  make_stranded_pp(c[0], c[2]);
  attach_child(r, ADJUNCT, c[0]);
  // The fourth constituent follows the stranded preposition and modifies the whole question, not
  // the phrase that the preposition belongs to.
  attach_child(r, MODS, c[3]);
  return finish_build(r, "sent055", 1.5, c, 4, 1);
}

ParseNode *sent062(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, IDWHCL);
  attach_child(r, MODS, c[0]);
  return finish_build(r, "sent062", 0.45, c, 2, 1);
}

// ---- exclamations: the copy of the sentence keeps its CAT ----

ParseNode *sent163(ParseNode *const *c) {
  // The sentence is the last constituent and the head. "what" (c[0]) and the article (c[1]) are
  // not attached; EXCL carries their meaning, and finish_build still counts them among the four
  // constituents.
  ParseNode *r = copy_head(c[3]);
  set_func(r, EXCL);
  attach_child(r, OBJ, c[2]);
  return finish_build(r, "sent163", 100.02, c, 4, 3);
}

ParseNode *sent164(ParseNode *const *c) {
  ParseNode *r = copy_head(c[3]);
  set_func(r, EXCL);
  attach_child(r, SCOMP, c[2]);
  return finish_build(r, "sent164", 100.02, c, 4, 3);
}

// "how" + adjective + article + noun + sentence: the adjective goes under
// the noun, a per-call copy that shares the chart noun's child cells until
// it is given its own.
static ParseNode *how_adjective_noun(ParseNode *const *c, const char *name, int relation) {
  ParseNode *r = copy_head(c[4]);
  // Must come before the next line: attach_child on shared cells would put the adjective under the
  // chart's noun, and other parses using that noun would show it too. "how" and the article are
  // not attached.
  own_attrs(c[3]);
  attach_child(c[3], AMODS, c[1]);
  set_func(r, EXCL);
  attach_child(r, relation, c[3]);
  return finish_build(r, name, 100.02, c, 5, 4);
}

ParseNode *sent165(ParseNode *const *c) { return how_adjective_noun(c, "sent165", SCOMP); }
ParseNode *sent166(ParseNode *const *c) { return how_adjective_noun(c, "sent166", OBJ); }

ParseNode *sent167(ParseNode *const *c) {
  // Without a noun the adjective itself is the complement, as in "how tall he is". The constant is
  // 4.32, far below the 100.02 of the patterns that have an article to confirm them.
  ParseNode *r = copy_head(c[2]);
  set_func(r, EXCL);
  attach_child(r, SCOMP, c[1]);
  return finish_build(r, "sent167", 4.32, c, 3, 2);
}

ParseNode *sent168(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_func(r, EXCL);
  attach_child(r, MODS, c[0]);
  return finish_build(r, "sent168", 0.3, c, 2, 1);
}

// ---- fronted phrases ----

ParseNode *sent170(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  // INV records that the order is inverted. The builds that start with "there", sent171 and
  // sent172, clear it instead.
  set_indic(r, INV, true);
  attach_child(r, MODS, c[0]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "sent170", 0.2, c, 2, 1);
}

ParseNode *sent171(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, INV, false);
  // Marks the sentence as having its complement, so tests that ask for an empty slot refuse it
  // from here on.
  set_indic(r, HAVESLOT, true);
  attach_child(r, MODS, c[0]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "sent171", 0.2, c, 2, 1);
}

ParseNode *sent174(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, INV, false);
  // With the flag set, the result no longer passes sent174_sent, so a second adjective cannot be
  // fronted onto the same sentence by that test.
  set_indic(r, HAVESLOT, true);
  attach_child(r, SCOMP, c[0]);
  return finish_build(r, "sent174", 0.31, c, 2, 1);
}

ParseNode *sent175(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, INV, true);
  attach_child(r, ADJUNCT, c[0]);
  return finish_build(r, "sent175", 0.5, c, 2, 1);
}

ParseNode *sent176(ParseNode *const *c) {
  // c[1] is not attached; it only counts in finish_build. Otherwise this is sent175 with the head
  // one place further on.
  ParseNode *r = copy_head(c[2]);
  make_sentence(r, DECL);
  set_indic(r, INV, true);
  attach_child(r, ADJUNCT, c[0]);
  return finish_build(r, "sent176", 0.5, c, 3, 2);
}

ParseNode *sent177(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, INV, true);
  attach_child(r, ADJUNCT, c[0]);
  // The subject stands after the verb and is attached as SUBJ all the same; INV is what keeps the
  // surface order known.
  attach_child(r, SUBJ, c[2]);
  return finish_build(r, "sent177", 0.3, c, 3, 1);
}

ParseNode *sent178(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  make_sentence(r, DECL);
  set_indic(r, INV, true);
  attach_child(r, ADJUNCT, c[0]);
  attach_child(r, SUBJ, c[3]);
  return finish_build(r, "sent178", 0.2, c, 4, 2);
}

ParseNode *sent179(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  make_sentence(r, DECL);
  set_indic(r, INV, true);
  attach_child(r, PARTCL, c[0]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "sent179", 0.2, c, 3, 2);
}

ParseNode *sent180(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  make_sentence(r, DECL);
  set_indic(r, INV, true);
  attach_child(r, PARTCL, c[0]);
  // Extends sent179 by a subject that follows the verb phrase. c[1] is left out of the tree in
  // both.
  attach_child(r, SUBJ, c[3]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "sent180", 0.5, c, 4, 2);
}

// ---- builds that call the grammar checks ----

namespace {

// NEG of a clause from its subject and verb phrase: the computed value
// replaces the copy's own bit.
void set_clause_neg(ParseNode *r, const ParseNode *subject, const ParseNode *verb_phrase) {
  // AJPNEG of the subject counts as well as its NEG, so a negation recorded by a clause subject
  // build, which writes AJPNEG, is carried upwards. A false result also clears a bit the copy
  // brought along.
  set_indic(r, NEG, has(subject, NEG) || has(subject, AJPNEG) || has(verb_phrase, NEG));
}

// The opening of sent000 to sent006 and sent012 to sent017: a noun phrase
// that agrees with the verb phrase and can be a subject, under `relation`.
// Null when a guard refuses.
ParseNode *join_subject(ParseNode *const *c, int func, int relation) {
  // Both guards stand before copy_head, so a refusal leaves nothing behind. Callers must test for
  // null before they apply any factor.
  if (!subject_verb_agreement(c[0], c[1])) return nullptr;
  if (!has_feature_or_num(c[0], SUBJP)) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, func);
  // PRMOD came with the copy and describes the verb phrase; left set, it would describe the whole
  // sentence.
  set_indic(r, PRMOD, false);
  set_clause_neg(r, c[0], c[1]);
  attach_child(r, relation, c[0]);
  weigh_subject_score(r, c[0]);
  return r;
}

// The opening of sent007 to sent011: a clause as the subject; its AJPNEG
// carries the negation.
ParseNode *join_clause_subject(ParseNode *const *c) {
  // Makes no agreement test and cannot return null. sent009, sent010 and sent011 therefore call
  // subject_verb_agreement first, while sent007 goes without.
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, PRMOD, false);
  set_indic(r, AJPNEG, has(c[0], AJPNEG) || has(c[1], NEG));
  attach_child(r, SUBJ, c[0]);
  return r;
}

// sent018, sent019: a clause that is the object of a passive verb phrase.
ParseNode *join_clause_object(ParseNode *const *c, const char *name) {
  if (!subject_verb_agreement(c[0], c[1])) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, PRMOD, false);
  // Written to NEG here, whereas join_clause_subject writes the same combination to AJPNEG.
  set_indic(r, NEG, has(c[0], AJPNEG) || has(c[1], NEG));
  attach_child(r, OBJ, c[0]);
  return finish_build(r, name, 1.0, c, 2, 1);
}

// A fronted wh-phrase that fills the object or complement `relation` of
// the question's verb phrase: sent033 to sent046.
ParseNode *fronted_object(ParseNode *const *c, const char *name, int relation, double weight) {
  // OBJP is tested as a feature or by number, which rules out a form such as "he" as the fronted
  // object. Subject agreement is not asked, because the subject is already inside c[1].
  if (!has_feature_or_num(c[0], OBJP)) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  attach_child(r, relation, c[0]);
  return finish_build(r, name, weight, c, 2, 1);
}

// "what"/"which"... + a sentence with a gap (sent067, sent068): an object.
ParseNode *wh_object_clause(ParseNode *const *c, const char *name, int relation, double weight) {
  if (!has_feature_or_num(c[0], OBJP)) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, IDWHCL);
  // DEF and HAVESLOT together tell later rules that the clause is a finished phrase with its gap
  // filled by the wh-word.
  set_indic(r, DEF, true);
  attach_child(r, relation, c[0]);
  set_indic(r, HAVESLOT, true);
  return finish_build(r, name, weight, c, 2, 1);
}

}  // namespace

ParseNode *sent000(ParseNode *const *c) {
  ParseNode *r = join_subject(c, DECL, SUBJ);
  if (r == nullptr) return nullptr;
  // The factors are independent and add up in effect: a subject with TIME and a RELCL child gets
  // 0.2 × 0.4 = 0.08, so "the day he came ..." loses to a reading in which the time phrase is not
  // the subject.
  prefer_by_feature(r, c[1], COORDED, 1, 1.5);
  prefer_by_feature(r, c[0], TIME, 1, 0.2);
  prefer_by_role(r, c[0], RELCL, 1, 0.4);
  return finish_build(r, "sent000", 1.4, c, 2, 1);
}

ParseNode *sent001(ParseNode *const *c) {
  ParseNode *r = join_subject(c, DECL, SUBJ);
  if (r == nullptr) return nullptr;
  // The usual penalty for a TIME subject is milder here, 0.6 against the 0.2 of sent000, sent002
  // and sent003.
  prefer_by_feature(r, c[1], INTRAN2, 1, 1.5);
  prefer_by_feature(r, c[0], TIME, 1, 0.6);
  prefer_by_feature(r, c[0], XMOD, 1, 0.4);
  return finish_build(r, "sent001", 1.2, c, 2, 1);
}

ParseNode *sent002(ParseNode *const *c) {
  ParseNode *r = join_subject(c, DECL, SUBJ);
  if (r == nullptr) return nullptr;
  prefer_by_feature(r, c[0], COMMOD, 1, 0.6);
  prefer_by_feature(r, c[0], TIME, 1, 0.2);
  prefer_by_feature(r, c[0], XMOD, 1, 0.4);
  return finish_build(r, "sent002", 0.7, c, 2, 1);
}

ParseNode *sent003(ParseNode *const *c) {
  ParseNode *r = join_subject(c, DECL, SUBJ);
  if (r == nullptr) return nullptr;
  prefer_by_feature(r, c[0], COMMOD, 1, 0.6);
  prefer_by_feature(r, c[0], TIME, 1, 0.2);
  prefer_by_feature(r, c[0], XMOD, 1, 0.4);
  return finish_build(r, "sent003", 1.1, c, 2, 1);
}

ParseNode *sent004(ParseNode *const *c) {
  ParseNode *r = join_subject(c, DECL, SUBJ);
  if (r == nullptr) return nullptr;
  prefer_by_feature(r, c[0], XMOD, 1, 0.8);
  return finish_build(r, "sent004", 1.4, c, 2, 1);
}

ParseNode *sent005(ParseNode *const *c) {
  ParseNode *r = join_subject(c, DECL, SUBJ);
  if (r == nullptr) return nullptr;
  prefer_by_feature(r, c[0], XMOD, 1, 0.4);
  return finish_build(r, "sent005", 0.7, c, 2, 1);
}

ParseNode *sent006(ParseNode *const *c) {
  ParseNode *r = join_subject(c, QUES, SUBJ);
  if (r == nullptr) return nullptr;
  // PRMOD is tested for both values, so one of the two factors applies in each case: 1.2 without
  // it, 0.8 with it. With PRMOD and XMOD together the result is 0.8 × 0.4 = 0.32.
  prefer_by_feature(r, c[0], PRMOD, 0, 1.2);
  prefer_by_feature(r, c[0], PRMOD, 1, 0.8);
  prefer_by_feature(r, c[0], XMOD, 1, 0.4);
  return finish_build(r, "sent006", 1.0, c, 2, 1);
}

ParseNode *sent007(ParseNode *const *c) {
  ParseNode *r = join_clause_subject(c);
  // The third argument after the node is the value looked for: 0 means the factor applies when the
  // slot is empty, so a verb phrase without complement is held down to 0.2.
  prefer_by_feature(r, c[1], HAVESLOT, 0, 0.2);
  return finish_build(r, "sent007", 2.5, c, 2, 1);
}

ParseNode *sent009(ParseNode *const *c) {
  if (!subject_verb_agreement(c[0], c[1])) return nullptr;
  ParseNode *r = join_clause_subject(c);
  // This factor looks at the clause, not at the verb phrase: a subject clause with its own
  // complement is the likelier one.
  prefer_by_feature(r, c[0], HAVESLOT, 1, 1.5);
  return finish_build(r, "sent009", 3.5, c, 2, 1);
}

ParseNode *sent010(ParseNode *const *c) {
  if (!subject_verb_agreement(c[0], c[1])) return nullptr;
  ParseNode *r = join_clause_subject(c);
  prefer_by_feature(r, c[0], HAVESLOT, 1, 2.0);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "sent010", 0.5, c, 2, 1);
}

ParseNode *sent011(ParseNode *const *c) {
  if (!subject_verb_agreement(c[0], c[1])) return nullptr;
  ParseNode *r = join_clause_subject(c);
  return finish_build(r, "sent011", 0.75, c, 2, 1);
}

// The fronted object of a passive verb phrase: sent012 to sent017.
static ParseNode *passive_subject(ParseNode *const *c, const char *name, int func, int relation) {
  // `relation` is the role the subject would have in the active sentence, so it must be the one
  // the matching verb phrase test left free: OBJ2 for sent013, OBJ for sent014.
  ParseNode *r = join_subject(c, func, relation);
  if (r == nullptr) return nullptr;
  prefer_by_feature(r, c[0], XMOD, 1, 0.4);
  return finish_build(r, name, 1.0, c, 2, 1);
}

ParseNode *sent012(ParseNode *const *c) { return passive_subject(c, "sent012", DECL, OBJ); }
ParseNode *sent013(ParseNode *const *c) { return passive_subject(c, "sent013", DECL, OBJ2); }
ParseNode *sent014(ParseNode *const *c) { return passive_subject(c, "sent014", DECL, OBJ); }
ParseNode *sent015(ParseNode *const *c) { return passive_subject(c, "sent015", QUES, OBJ); }
ParseNode *sent016(ParseNode *const *c) { return passive_subject(c, "sent016", QUES, OBJ2); }
ParseNode *sent017(ParseNode *const *c) { return passive_subject(c, "sent017", QUES, OBJ); }

ParseNode *sent018(ParseNode *const *c) { return join_clause_object(c, "sent018"); }
ParseNode *sent019(ParseNode *const *c) { return join_clause_object(c, "sent019"); }

ParseNode *sent025(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  make_sentence(r, QUES);
  set_indic(r, AUXRULE, true);
  // Inversion with a main verb is natural only for "be", which gets 2.8 here to make up for the
  // low constant of 0.3; sent020, with its clearer signs, has 1.3.
  prefer_by_feature(r, c[0], BEVERB, 1, 2.8);
  return finish_build(r, "sent025", 0.3, c, 1, 0);
}

ParseNode *sent031(ParseNode *const *c) {
  // The subject is the second constituent, so agreement is tested between c[1] and c[2]; c[0] is
  // only a modifier and takes no part.
  if (!subject_verb_agreement(c[1], c[2])) return nullptr;
  if (!has_feature_or_num(c[1], SUBJP)) return nullptr;
  ParseNode *r = copy_head(c[2]);
  make_sentence(r, WHCL);
  set_clause_neg(r, c[1], c[2]);
  attach_child(r, SUBJ, c[1]);
  attach_child(r, MODS, c[0]);
  return finish_build(r, "sent031", 2.4, c, 3, 2);
}

ParseNode *sent033(ParseNode *const *c) { return fronted_object(c, "sent033", OBJ, 6.81); }
ParseNode *sent034(ParseNode *const *c) { return fronted_object(c, "sent034", OBJ, 0.9); }
ParseNode *sent036(ParseNode *const *c) { return fronted_object(c, "sent036", OBJ, kNoRuleWeight); }
ParseNode *sent038(ParseNode *const *c) { return fronted_object(c, "sent038", OCOMP, 8.9); }
ParseNode *sent042(ParseNode *const *c) { return fronted_object(c, "sent042", OCOMP, 1.5); }

ParseNode *sent043(ParseNode *const *c) {
  if (!has_feature_or_num(c[0], OBJP)) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  attach_child(r, OBJ, c[0]);
  // The third constituent is the complement of the fronted object: in "what did he make clear",
  // "clear" describes "what".
  attach_child(r, OCOMP, c[2]);
  return finish_build(r, "sent043", 0.9, c, 3, 1);
}

ParseNode *sent046(ParseNode *const *c) {
  if (!has_feature_or_num(c[0], OBJP)) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, QUES);
  attach_child(r, SCOMP, c[0]);
  // The fronted SCOMP fills the slot of "be"; without the flag the sentence would still look as if
  // its complement were missing.
  set_indic(r, HAVESLOT, true);
  return finish_build(r, "sent046", 18.9, c, 2, 1);
}

ParseNode *sent059(ParseNode *const *c) {
  if (!subject_verb_agreement(c[0], c[1])) return nullptr;
  if (!has_feature_or_num(c[0], SUBJP)) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, IDWHCL);
  set_clause_neg(r, c[0], c[1]);
  attach_child(r, SUBJ, c[0]);
  weigh_subject_score(r, c[0]);
  return finish_build(r, "sent059", 3.5, c, 2, 1);
}

// "what" + a verb phrase: a free relative that is its own object (DEF).
static ParseNode *what_clause(ParseNode *const *c, const char *name, int relation, double weight) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, IDWHCL);
  set_indic(r, DEF, true);
  set_clause_neg(r, c[0], c[1]);
  attach_child(r, relation, c[0]);
  weigh_subject_score(r, c[0]);
  return finish_build(r, name, weight, c, 2, 1);
}

ParseNode *sent060(ParseNode *const *c) { return what_clause(c, "sent060", SUBJ, 4.0); }
ParseNode *sent061(ParseNode *const *c) { return what_clause(c, "sent061", OBJ, 1.1); }

ParseNode *sent065(ParseNode *const *c) {
  // The fronted adjective c[0] has no number to agree with; the subject c[1] has.
  if (!subject_verb_agreement(c[1], c[2])) return nullptr;
  ParseNode *r = copy_head(c[2]);
  make_sentence(r, IDWHCL);
  attach_child(r, SUBJ, c[1]);
  attach_child(r, SCOMP, c[0]);
  set_indic(r, HAVESLOT, true);
  set_indic(r, QUESFLAG, true);
  return finish_build(r, "sent065", 7.91, c, 3, 2);
}

ParseNode *sent066(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, IDWHCL);
  // A wh-phrase with PSIMOD is cut to a tenth, which leaves the field to readings that place the
  // modifier elsewhere.
  prefer_by_feature(r, c[0], PSIMOD, 1, 0.1);
  attach_child(r, SCOMP, c[0]);
  set_indic(r, HAVESLOT, true);
  set_indic(r, QUESFLAG, true);
  return finish_build(r, "sent066", 2.91, c, 2, 1);
}

ParseNode *sent067(ParseNode *const *c) { return wh_object_clause(c, "sent067", OBJ, 2.01); }
ParseNode *sent068(ParseNode *const *c) { return wh_object_clause(c, "sent068", OBJ, 0.9); }
ParseNode *sent073(ParseNode *const *c) { return wh_object_clause(c, "sent073", OCOMP, 2.01); }

ParseNode *sent069(ParseNode *const *c) {
  if (!subject_verb_agreement(c[1], c[2])) return nullptr;
  if (!has_feature_or_num(c[0], OBJP)) return nullptr;
  ParseNode *r = copy_head(c[2]);
  make_sentence(r, IDWHCL);
  attach_child(r, OBJ, c[0]);
  attach_child(r, OBJ2, c[1]);
  set_indic(r, HAVESLOT, true);
  return finish_build(r, "sent069", 2.9, c, 3, 2);
}

ParseNode *sent097(ParseNode *const *c) {
  if (!has_feature_or_num(c[0], OBJP)) return nullptr;
  if (!has_feature_or_num(c[1], SUBJP)) return nullptr;
  ParseNode *r = copy_head(c[2]);
  make_sentence(r, IDWHCL);
  // Comes after both guards because it changes c[0] in place: a refusal must leave the phrase as
  // it was. c[3] gives its text as the function word and is not attached.
  make_stranded_pp(c[0], c[3]);
  attach_child(r, ADJUNCT, c[0]);
  attach_child(r, SUBJ, c[1]);
  return finish_build(r, "sent097", 1.9, c, 4, 2);
}

ParseNode *sent160(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  make_sentence(r, IMPR);
  set_indic(r, PRES, true);
  // One form can be several at once: "put" is infinitive, past and past participle. As an
  // imperative only the present reading holds, so the others are cleared.
  for (int form : {PAST, FUTURE, PRESPFORM, PASTPFORM, SGPRES3}) set_indic(r, form, false);
  prefer_by_feature(r, c[0], PRMOD, 1, 0.8);
  return finish_build(r, "sent160", 0.82, c, 1, 0);
}

ParseNode *sent169(ParseNode *const *c) {
  // The subject follows the verb, so the arguments are c[2], c[1], the reverse of the usual order;
  // subject_verb_agreement expects the subject first. sent172 and sent173 do the same.
  if (!subject_verb_agreement(c[2], c[1])) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, INV, true);
  set_indic(r, NEG, has(c[1], NEG) || has(c[2], NEG));
  attach_child(r, MODS, c[0]);
  attach_child(r, SUBJ, c[2]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "sent169", 0.1, c, 3, 1);
}

ParseNode *sent172(ParseNode *const *c) {
  if (!subject_verb_agreement(c[2], c[1])) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, INV, false);
  set_indic(r, HAVESLOT, true);
  // "there" (c[0]) is a placeholder and is not attached; the noun phrase after the verb is the
  // real subject. INV stays false, so the sentence is treated like one in normal order.
  attach_child(r, SUBJ, c[2]);
  return finish_build(r, "sent172", 0.3, c, 3, 1);
}

ParseNode *sent173(ParseNode *const *c) {
  if (!subject_verb_agreement(c[2], c[1])) return nullptr;
  ParseNode *r = copy_head(c[1]);
  make_sentence(r, DECL);
  set_indic(r, INV, false);
  set_indic(r, HAVESLOT, true);
  attach_child(r, SUBJ, c[2]);
  // "More important is the price": the fronted adjective is the complement and the phrase after
  // "be" the subject, so the tree equals that of the normal order, and INV is cleared.
  attach_child(r, SCOMP, c[0]);
  return finish_build(r, "sent173", 0.3, c, 3, 1);
}

}  // namespace vorlam
