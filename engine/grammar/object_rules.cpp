// Rule file 6, second part: the objects of a verb. In every build the verb
// phrase (constituent 1) is copied and the complement hangs under it.
//
// Word compares are exact and case-sensitive; a tree without a PRED or FWORD
// text reads as "", so a "one of" test refuses it and a "none of" test
// passes it.
#include "engine/grammar/adverb_object_rules.h"

#include "engine/grammar/build_steps.h"
#include "engine/grammar/grammar_checks.h"

namespace vorlam {

using namespace sym;
using steps::epred;
using steps::copy_feature;
using steps::copy_head;
using steps::has;
using steps::implies;
using steps::in_list;
using steps::pass_if;
using steps::text_is;

namespace {

bool pattern(const ParseNode *tree, int bit) { return test_pattern_bit(tree, bit) != 0; }
bool vframe(const ParseNode *tree, int bit) { return test_vframe_bit(tree, bit) != 0; }

// A verb phrase made of a finite or -ing verb.
bool simple_or_participle(const ParseNode *tree) { return has(tree, SIMPLE) || has(tree, PRESPFORM); }

// A verb phrase that still takes a complement: no auxiliary of voice or
// mood, no slot filled, no A_NODE, extended only as a coordination.
bool open_verb(const ParseNode *tree) {
  return !has(tree, BEVERB) && !has(tree, PASSIV) && !has(tree, MODAL) && !has(tree, HAVESLOT) &&
         !has_child_role(tree, A_NODE) && implies(tree, XMOD, COORDED);
}

// The verb of a noun-phrase object: open, not postmodified, of a form that
// takes one, and a verb that takes a noun-phrase object (PATTERN bit 6).
bool object_base(const ParseNode *tree) {
  return !has(tree, PSMOD) && open_verb(tree) && simple_or_participle(tree) && pattern(tree, 6);
}

// The verb of a first object of two: not postmodified, no modal or "be", no
// idiom, no slot filled, extended only as a coordination.
bool ditransitive_base(const ParseNode *tree) {
  return !has(tree, PSMOD) && !has(tree, BEVERB) && !has(tree, PSIMOD) && !has(tree, MODAL) &&
         !has(tree, HAVESLOT) && implies(tree, XMOD, COORDED);
}

// A verb that takes two objects: PATTERN bit 14, or "do" ("do him a
// favour"); "take" ("take him a while") is left to the other rules.
bool takes_two_objects(const ParseNode *tree) {
  return (pattern(tree, 14) || text_is(pred_text(tree), "do")) && !text_is(pred_text(tree), "take");
}

// The determined, restricted, coordinated, extended or proper noun phrases.
bool marked_object(const ParseNode *tree) {
  return has(tree, DEF) || has(tree, INDEF) || has(tree, RESTRIC) || has(tree, COORDED) || has(tree, XMOD) ||
         has(tree, PRNOUN);
}

// A person or an animal.
bool animate(const ParseNode *tree) { return has(tree, HUMAN) || has(tree, ANIMAL); }

// A first object that is itself no question and not extended.
bool plain_first_object(const ParseNode *tree) {
  return !has(tree, XMOD) && !has(tree, QUESFLAG) && has(tree, OBJP);
}

// A verb phrase with its first object of two and nothing after it yet.
bool waits_for_second_object(const ParseNode *tree) {
  return !has(tree, PSMOD) && !has(tree, BEVERB) && !has(tree, PASSIV) && !has(tree, PSIMOD) && !has(tree, MODAL) &&
         has_child_role(tree, OBJ2) && !has_child_role(tree, OBJ);
}

// The negation an object brings to its verb phrase: "have no money" or a
// negated object, or the verb phrase's own.
void negation_from_object(ParseNode *r, const ParseNode *const *c) {
  set_indic(r, NEG, has(c[1], NEG) || has(c[1], AJPNEG) || has(c[0], NEG));
}

// The steps of a noun-phrase object (constituent 2), in this order: the
// attachment weighed on the verb before its object hangs under it (so the
// OBJ test there sees only the verb's own children), XMOD as the object's,
// the slot filled, the object's negation, the object under OBJ.
ParseNode *noun_object(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  weigh_psimod_attach(r);
  copy_feature(r, XMOD, c[1]);
  set_indic(r, HAVESLOT, true);
  negation_from_object(r, c);
  attach_child(r, OBJ, c[1]);
  return r;
}

// The steps of a clause object (constituent 2): the attachment weighed, the
// slot filled, the verb phrase extended by its clause object, the clause
// under OBJ.
ParseNode *clause_object(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  weigh_psimod_attach(r);
  set_indic(r, HAVESLOT, true);
  set_indic(r, XMOD, true);
  set_indic(r, XOBJ, true);
  attach_child(r, OBJ, c[1]);
  return r;
}

// An object taken without a test of its own (an infinitive, a noun phrase of
// any form): the attachment weighed, the slot filled. The caller attaches.
ParseNode *open_object(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  weigh_psimod_attach(r);
  set_indic(r, HAVESLOT, true);
  return r;
}

// The verb phrase weighs less once postmodified: an object after an adverb
// phrase is more likely the adverb's.
void weigh_postmodified(ParseNode *r, const ParseNode *const *c, double f) {
  prefer_by_feature(r, c[0], PSMODS, 1, f);
}

// The factors of a verb that can also stand alone (INTRAN1, INTRAN2).
void weigh_intransitive(ParseNode *r, const ParseNode *const *c, double f1, double f2) {
  prefer_by_feature(r, c[0], INTRAN1, 1, f1);
  prefer_by_feature(r, c[0], INTRAN2, 1, f2);
}

// A first object of two (constituent 2) under OBJ2: the verb phrase made
// `category`, its slot filled, XMOD as the object's.
ParseNode *first_object(ParseNode *const *c, int category) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, category);
  set_indic(r, HAVESLOT, true);
  copy_feature(r, XMOD, c[1]);
  attach_child(r, OBJ2, c[1]);
  return r;
}

// The object of a passive or the second object (constituent 2) under OBJ,
// with XMOD as the object's and its negation.
ParseNode *negating_object(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, HAVESLOT, true);
  copy_feature(r, XMOD, c[1]);
  negation_from_object(r, c);
  return r;
}

// A clause or participle object after a passive or a first object: the slot
// filled and the clause under OBJ; the caller sets the rest.
ParseNode *slot_object(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, HAVESLOT, true);
  return r;
}

// A quotation (constituent 3) after a verb of saying and a comma: the
// quotation is the object, the comma only scored.
ParseNode *quotation_object(ParseNode *const *c, const char *name) {
  ParseNode *r = slot_object(c);
  attach_child(r, OBJ, c[2]);
  return finish_build(r, name, 5.0, c, 3, 0);
}

}  // namespace

// ---- tests: noun-phrase objects ----

// "play" and "ride" are refused with "have": their objects go only through
// the rules made for them (vp154, or vp155 by PATTERN bit 0), as with the
// bare and plural objects of vp151 and vp152.
ParseNode *vp150_vp(ParseNode *tree) {
  return pass_if(!in_list(pred_text(tree), kOwnObjectVerbs) && object_base(tree) && !pattern(tree, 0), tree);
}

ParseNode *vp150_np(ParseNode *tree) { return pass_if(has(tree, OBJP) && marked_object(tree), tree); }

ParseNode *vp151_np(ParseNode *tree) {
  return pass_if(has(tree, OBJP) && !marked_object(tree) && !has(tree, PLUR) && !has(tree, MATERIAL) &&
                     get_pos(tree) != PRON,
                 tree);
}

// A plural, mass or pronoun object; a bare plural number ("three") is none.
ParseNode *vp152_np(ParseNode *tree) {
  return pass_if(has(tree, OBJP) && !marked_object(tree) && !has(tree, KNUM) &&
                     (has(tree, PLUR) || has(tree, MATERIAL) || get_pos(tree) == PRON),
                 tree);
}

ParseNode *vp153_vp(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kHaveVerbs) && object_base(tree), tree); }
ParseNode *vp154_vp(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kGameVerbs) && object_base(tree), tree); }
ParseNode *vp155_vp(ParseNode *tree) { return pass_if(pattern(tree, 0) && object_base(tree), tree); }

// A verb phrase that already has an ADJUNCT: postmodified only as a single verb.
ParseNode *vp156_vp(ParseNode *tree) {
  return pass_if(has_child_role(tree, ADJUNCT) && open_verb(tree) && !(has(tree, PSMOD) && has(tree, COORDED)) &&
                     simple_or_participle(tree) && pattern(tree, 6),
                 tree);
}

// ---- tests: infinitive and open objects ----

ParseNode *vp158_vp(ParseNode *tree) {
  return pass_if(!has(tree, PSMOD) && !has(tree, XMOD) && !has(tree, COORDED) && open_verb(tree) &&
                     simple_or_participle(tree) && vframe(tree, 28) && pattern(tree, 6),
                 tree);
}

ParseNode *vp159_vp(ParseNode *tree) {
  return pass_if(has(tree, COORDED) && !has(tree, PSMOD) && open_verb(tree) && simple_or_participle(tree) &&
                     vframe(tree, 28) && pattern(tree, 6),
                 tree);
}

ParseNode *vp160_vp(ParseNode *tree) {
  return pass_if(in_list(pred_text(tree), kBareInfinitiveObjectVerbs) && !has(tree, PSMOD) && !has(tree, PASSIV) &&
                     !has(tree, MODAL) && !has(tree, HAVESLOT) && !has_child_role(tree, A_NODE) &&
                     implies(tree, XMOD, COORDED),
                 tree);
}

ParseNode *vp161_vp(ParseNode *tree) {
  return pass_if(!pattern(tree, 0) && !pattern(tree, 2) && object_base(tree), tree);
}

ParseNode *vp162_vp(ParseNode *tree) { return pass_if(!pattern(tree, 0) && pattern(tree, 2) && object_base(tree), tree); }

// ---- tests: clause objects ----

// A verb of a that-clause, to-infinitive or whether-infinitive.
ParseNode *vp163_vp(ParseNode *tree) {
  return pass_if(open_verb(tree) && simple_or_participle(tree) && pattern(tree, 11) &&
                     (vframe(tree, 26) || vframe(tree, 28) || vframe(tree, 29)),
                 tree);
}

ParseNode *vp163_rlcl(ParseNode *tree) { return pass_if(get_func(tree) != IDWHCL && has(tree, OBJP), tree); }

ParseNode *vp164_vp(ParseNode *tree) {
  return pass_if(!has(tree, PSMOD) && open_verb(tree) && (pattern(tree, 11) || pattern(tree, 12)) &&
                     (vframe(tree, 22) || vframe(tree, 26) || vframe(tree, 28) || vframe(tree, 29)),
                 tree);
}

// A wh-clause other than a "what" clause, without DEF.
ParseNode *vp164_rlcl(ParseNode *tree) {
  return pass_if(get_func(tree) == IDWHCL && !text_is(fword_text(tree), "what") && !has(tree, DEF) &&
                     has(tree, OBJP) && !has(tree, PRMOD),
                 tree);
}

ParseNode *vp165_vp(ParseNode *tree) { return pass_if(!has(tree, PSMOD) && open_verb(tree), tree); }

// ---- tests: two objects ----

ParseNode *vp169_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && !has(tree, PASSIV) && takes_two_objects(tree), tree);
}

ParseNode *vp169_np(ParseNode *tree) {
  return pass_if(get_pos(tree) != PRON && !has(tree, PRNOUN) && plain_first_object(tree), tree);
}

ParseNode *vp170_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && !has(tree, PASSIV) && in_list(pred_text(tree), kGivingVerbs) &&
                     takes_two_objects(tree),
                 tree);
}

ParseNode *vp170_np(ParseNode *tree) {
  return pass_if(get_pos(tree) != PRON && has(tree, PRNOUN) && plain_first_object(tree), tree);
}

ParseNode *vp171_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && !has(tree, PASSIV) && in_list(epred(tree), kPronounObjectVerbs), tree);
}

// "give it a try": "it" is a first object without being a person.
ParseNode *vp171_np(ParseNode *tree) {
  return pass_if(get_pos(tree) == PRON && (animate(tree) || text_is(epred(tree), "it")) && plain_first_object(tree),
                 tree);
}

ParseNode *vp172_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && !has(tree, PASSIV) &&
                     !in_list(pred_text(tree), kNotPlainPronounObjectVerbs) && takes_two_objects(tree),
                 tree);
}

ParseNode *vp172_np(ParseNode *tree) {
  return pass_if(get_pos(tree) == PRON && animate(tree) && plain_first_object(tree), tree);
}

ParseNode *vp173_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && !has(tree, PASSIV) && in_list(pred_text(tree), kPersonObjectVerbs), tree);
}

ParseNode *vp173_np(ParseNode *tree) {
  return pass_if(animate(tree) && !has(tree, PRNOUN) && plain_first_object(tree), tree);
}

ParseNode *vp174_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && !has(tree, PASSIV) && in_list(pred_text(tree), kNamedPersonObjectVerbs),
                 tree);
}

ParseNode *vp174_np(ParseNode *tree) { return pass_if(has(tree, PRNOUN) && plain_first_object(tree), tree); }

// ---- tests: the object of a passive ----

ParseNode *vp175_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && has(tree, PASSIV) && takes_two_objects(tree), tree);
}

ParseNode *vp175_np(ParseNode *tree) { return pass_if(get_pos(tree) == PRON && has(tree, OBJP), tree); }

ParseNode *vp176_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && has(tree, PASSIV) && !text_is(pred_text(tree), "make") &&
                     takes_two_objects(tree),
                 tree);
}

ParseNode *vp176_np(ParseNode *tree) { return pass_if(get_pos(tree) != PRON && has(tree, OBJP), tree); }

ParseNode *vp179_vp(ParseNode *tree) {
  return pass_if(!has(tree, BEVERB) && !has(tree, PSIMOD) && !has(tree, MODAL) && !has(tree, HAVESLOT) &&
                     has(tree, PASSIV) && implies(tree, XMOD, COORDED) && pattern(tree, 14),
                 tree);
}

ParseNode *vp179_rlcl(ParseNode *tree) { return pass_if(has(tree, SUBJP) && has(tree, OBJP), tree); }

ParseNode *vp180_vp(ParseNode *tree) {
  return pass_if(ditransitive_base(tree) && has(tree, PASSIV) && pattern(tree, 14), tree);
}

// ---- tests: the second object ----

ParseNode *vp181_vvp(ParseNode *tree) {
  return pass_if(waits_for_second_object(tree) && !has(tree, XOBJ) && implies(tree, XMOD, COORDED) &&
                     !has_child_role(tree, OCOMP) && !in_list(epred(tree), kDoMakeLeave) && !pattern(tree, 19),
                 tree);
}

ParseNode *vp181_np(ParseNode *tree) { return pass_if(implies(tree, QUESFLAG, PSIMOD) && has(tree, OBJP), tree); }

ParseNode *vp182_vvp(ParseNode *tree) {
  return pass_if(waits_for_second_object(tree) && !has(tree, XOBJ) && !has_child_role(tree, OCOMP) &&
                     in_list(epred(tree), kDoMakeLeave),
                 tree);
}

ParseNode *vp183_vvp(ParseNode *tree) {
  return pass_if(waits_for_second_object(tree) && implies(tree, XMOD, COORDED) &&
                     in_list(pred_text(tree), kTellingVerbs) && pattern(tree, 14),
                 tree);
}

ParseNode *vp184_vvp(ParseNode *tree) {
  return pass_if(waits_for_second_object(tree) && implies(tree, XMOD, COORDED) &&
                     in_list(pred_text(tree), kWarningVerbs) && pattern(tree, 14),
                 tree);
}

// ---- tests: a quotation ----

ParseNode *vp185_vp(ParseNode *tree) {
  return pass_if(in_list(epred(tree), kQuotingVerbs) && !has_child_role(tree, OBJ), tree);
}

ParseNode *vp185_np(ParseNode *tree) { return pass_if(has(tree, QUOTED), tree); }

ParseNode *vp186_vp(ParseNode *tree) {
  return pass_if(in_list(epred(tree), kQuotingVerbs) && !has_child_role(tree, OBJ) && has_child_role(tree, OBJ2),
                 tree);
}

// ---- builds: noun-phrase objects ----

ParseNode *vp150(ParseNode *const *c) {
  ParseNode *r = noun_object(c);
  weigh_intransitive(r, c, 0.9, 0.7);
  prefer_by_feature(r, c[1], TIME, 1, 0.8);
  weigh_postmodified(r, c, 0.4);
  return finish_build(r, "vp150", 1.45, c, 2, 0);
}

ParseNode *vp151(ParseNode *const *c) {
  ParseNode *r = noun_object(c);
  weigh_intransitive(r, c, 0.9, 0.7);
  weigh_postmodified(r, c, 0.4);
  return finish_build(r, "vp151", 0.6, c, 2, 0);
}

ParseNode *vp152(ParseNode *const *c) {
  ParseNode *r = noun_object(c);
  weigh_intransitive(r, c, 0.9, 0.7);
  prefer_by_feature(r, c[1], TIME, 1, 0.5);
  prefer_by_feature(r, c[1], SINGULAR, 1, 0.5);
  weigh_postmodified(r, c, 0.4);
  return finish_build(r, "vp152", 1.35, c, 2, 0);
}

// "have": every mark of a real object counts, and they multiply.
ParseNode *vp153(ParseNode *const *c) {
  ParseNode *r = noun_object(c);
  for (int feature : {INDEF, DEF, RESTRIC, PLUR, MATERIAL}) prefer_by_feature(r, c[1], feature, 1, 2.0);
  weigh_postmodified(r, c, 0.4);
  return finish_build(r, "vp153", 0.95, c, 2, 0);
}

ParseNode *vp154(ParseNode *const *c) {
  ParseNode *r = noun_object(c);
  weigh_postmodified(r, c, 0.4);
  return finish_build(r, "vp154", 1.15, c, 2, 0);
}

ParseNode *vp155(ParseNode *const *c) {
  ParseNode *r = noun_object(c);
  weigh_postmodified(r, c, 0.4);
  prefer_by_feature(r, c[1], PLUR, 1, 1.1);
  prefer_by_feature(r, c[1], DEF, 1, 1.4);
  prefer_by_feature(r, c[1], INDEF, 1, 1.4);
  return finish_build(r, "vp155", 0.7, c, 2, 0);
}

// An object after the verb's ADJUNCT ("put on the table the book") is rare.
ParseNode *vp156(ParseNode *const *c) {
  ParseNode *r = noun_object(c);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "vp156", 0.1, c, 2, 0);
}

// ---- builds: clause and open objects ----

ParseNode *vp157(ParseNode *const *c) { return finish_build(clause_object(c), "vp157", 0.5, c, 2, 0); }

// "want to go": ATTACH cleared, whatever the attachment weighing set.
ParseNode *vp158(ParseNode *const *c) {
  ParseNode *r = open_object(c);
  set_indic(r, ATTACH, false);
  attach_child(r, OBJ, c[1]);
  return finish_build(r, "vp158", kNoRuleWeight, c, 2, 0);
}

// "likes and wants to go": the infinitive after a coordination of such
// verbs; ATTACH set, whatever the verb phrase had.
ParseNode *vp159(ParseNode *const *c) {
  ParseNode *r = open_object(c);
  set_indic(r, ATTACH, true);
  attach_child(r, OBJ, c[1]);
  return finish_build(r, "vp159", kNoRuleWeight, c, 2, 0);
}

ParseNode *vp160(ParseNode *const *c) {
  ParseNode *r = open_object(c);
  attach_child(r, OBJ, c[1]);
  return finish_build(r, "vp160", kNoRuleWeight, c, 2, 0);
}

// A noun phrase of any form as the object, the verb phrase then extended;
// adjectives under the object make it the likelier reading.
static ParseNode *open_noun_object(ParseNode *const *c, double f1, double f2, const char *name, double weight) {
  ParseNode *r = open_object(c);
  set_indic(r, XMOD, true);
  set_indic(r, NEG, has(c[1], AJPNEG) || has(c[0], NEG));
  attach_child(r, OBJ, c[1]);
  weigh_intransitive(r, c, f1, f2);
  prefer_by_role(r, c[1], AMODS, 1, 2.0);
  return finish_build(r, name, weight, c, 2, 0);
}

ParseNode *vp161(ParseNode *const *c) { return open_noun_object(c, 0.7, 0.5, "vp161", 0.8); }
ParseNode *vp162(ParseNode *const *c) { return open_noun_object(c, 0.8, 0.6, "vp162", 0.3); }

// A clause after the verb's ADJUNCT belongs to the ADJUNCT more often.
ParseNode *vp163(ParseNode *const *c) {
  ParseNode *r = clause_object(c);
  prefer_by_role(r, c[0], ADJUNCT, 1, 0.1);
  return finish_build(r, "vp163", 8.3, c, 2, 0);
}

ParseNode *vp164(ParseNode *const *c) { return finish_build(clause_object(c), "vp164", 3.3, c, 2, 0); }
ParseNode *vp165(ParseNode *const *c) { return finish_build(clause_object(c), "vp165", 3.3, c, 2, 0); }
ParseNode *vp166(ParseNode *const *c) { return finish_build(clause_object(c), "vp166", 3.9, c, 2, 0); }
ParseNode *vp167(ParseNode *const *c) { return finish_build(clause_object(c), "vp167", 2.3, c, 2, 0); }

// ---- builds: the first object of two ----

// A common noun phrase as the first object: a person, a definite or
// restricted phrase likelier; a phrase with its own ADJUNCT or A_NODE, or a
// coordination, likelier the only object.
ParseNode *vp169(ParseNode *const *c) {
  ParseNode *r = first_object(c, VVP);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.1);
  prefer_by_role(r, c[1], A_NODE, 1, 0.2);
  prefer_by_feature(r, c[1], COORDED, 1, 0.3);
  prefer_by_feature(r, c[1], RESTRIC, 1, 2.0);
  prefer_by_feature(r, c[1], PLUR, 1, 1.5);
  prefer_by_feature(r, c[1], DEF, 1, 1.2);
  prefer_by_feature(r, c[1], HUMAN, 1, 2.0);
  prefer_by_feature(r, c[1], INDEF, 1, 1.3);
  return finish_build(r, "vp169", 0.35, c, 2, 0);
}

ParseNode *vp170(ParseNode *const *c) {
  ParseNode *r = first_object(c, VVP);
  prefer_by_role(r, c[1], A_NODE, 1, 0.2);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.5);
  return finish_build(r, "vp170", 1.35, c, 2, 0);
}

static ParseNode *pronoun_first_object(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = first_object(c, VVP);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.5);
  return finish_build(r, name, weight, c, 2, 0);
}

ParseNode *vp171(ParseNode *const *c) { return pronoun_first_object(c, "vp171", 6.85); }
ParseNode *vp172(ParseNode *const *c) { return pronoun_first_object(c, "vp172", 1.85); }

// "told the boy" and "told John" of the verbs that may stop there: the
// verb phrase is complete (VP).
ParseNode *vp173(ParseNode *const *c) {
  ParseNode *r = first_object(c, VP);
  prefer_by_role(r, c[1], A_NODE, 1, 0.2);
  prefer_by_feature(r, c[1], COORDED, 1, 0.3);
  prefer_by_feature(r, c[1], RESTRIC, 1, 1.2);
  prefer_by_feature(r, c[1], DEF, 1, 2.0);
  prefer_by_feature(r, c[1], INDEF, 1, 2.0);
  return finish_build(r, "vp173", 2.35, c, 2, 0);
}

ParseNode *vp174(ParseNode *const *c) {
  ParseNode *r = first_object(c, VP);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.5);
  prefer_by_role(r, c[1], A_NODE, 1, 0.2);
  prefer_by_feature(r, c[1], COORDED, 1, 0.3);
  prefer_by_feature(r, c[1], RESTRIC, 1, 2.0);
  prefer_by_feature(r, c[1], DEF, 1, 2.0);
  prefer_by_feature(r, c[1], INDEF, 1, 2.0);
  return finish_build(r, "vp174", 1.35, c, 2, 0);
}

// ---- builds: the object of a passive ----

ParseNode *vp175(ParseNode *const *c) {
  ParseNode *r = negating_object(c);
  attach_child(r, OBJ, c[1]);
  return finish_build(r, "vp175", 0.95, c, 2, 0);
}

// "was given a book": the object of the passive is no subject any more. The
// object is this call's own deep copy, so the chart's noun phrase keeps
// SUBJP for the rules that read it as a subject.
ParseNode *vp176(ParseNode *const *c) {
  ParseNode *r = negating_object(c);
  set_indic(c[1], SUBJP, false);
  attach_child(r, OBJ, c[1]);
  prefer_by_feature(r, c[1], PLUR, 1, 1.2);
  prefer_by_feature(r, c[1], DEF, 1, 1.2);
  prefer_by_feature(r, c[1], INDEF, 1, 1.2);
  return finish_build(r, "vp176", 0.51, c, 2, 0);
}

ParseNode *vp179(ParseNode *const *c) {
  ParseNode *r = slot_object(c);
  set_indic(r, XMOD, true);
  attach_child(r, OBJ, c[1]);
  prefer_by_feature(r, c[0], PSMOD, 1, 0.3);
  return finish_build(r, "vp179", 0.7, c, 2, 0);
}

ParseNode *vp180(ParseNode *const *c) {
  ParseNode *r = slot_object(c);
  set_indic(r, XMOD, true);
  attach_child(r, OBJ, c[1]);
  return finish_build(r, "vp180", 0.7, c, 2, 0);
}

// ---- builds: the second object ----

ParseNode *vp181(ParseNode *const *c) {
  ParseNode *r = negating_object(c);
  set_cat(r, VP);
  attach_child(r, OBJ, c[1]);
  prefer_by_feature(r, c[1], INDEF, 1, 1.8);
  prefer_by_feature(r, c[1], DEF, 1, 1.8);
  prefer_by_feature(r, c[1], TIME, 1, 0.4);
  prefer_by_feature(r, c[1], RESTRIC, 1, 1.8);
  weigh_postmodified(r, c, 0.2);
  prefer_by_role(r, c[1], AMODS, 1, 2.1);
  return finish_build(r, "vp181", 0.45, c, 2, 0);
}

ParseNode *vp182(ParseNode *const *c) {
  ParseNode *r = negating_object(c);
  set_cat(r, VP);
  attach_child(r, OBJ, c[1]);
  return finish_build(r, "vp182", 0.9, c, 2, 0);
}

static ParseNode *clause_second_object(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = slot_object(c);
  set_cat(r, VP);
  attach_child(r, OBJ, c[1]);
  return finish_build(r, name, weight, c, 2, 0);
}

ParseNode *vp183(ParseNode *const *c) { return clause_second_object(c, "vp183", 2.8); }
ParseNode *vp184(ParseNode *const *c) { return clause_second_object(c, "vp184", 1.5); }

// ---- builds: a quotation ----

ParseNode *vp185(ParseNode *const *c) { return quotation_object(c, "vp185"); }
ParseNode *vp186(ParseNode *const *c) { return quotation_object(c, "vp186"); }

}  // namespace vorlam
