// Rule file 6, first part: a participle naming a proper noun, adverb phrases
// before and after a verb phrase, and a verb with "to" and nothing after it.
//
// Word compares are exact and case-sensitive; a tree without a PRED or DICT
// text reads as "", so a "one of" test refuses it and a "none of" test
// passes it.
#include "engine/grammar/adverb_object_rules.h"

#include "engine/grammar/build_steps.h"
#include "engine/grammar/grammar_checks.h"

namespace vorlam {

using namespace sym;
using steps::epred;
using steps::copy_head;
using steps::from_either;
using steps::has;
using steps::implies;
using steps::in_list;
using steps::pass_if;
using steps::text_is;

namespace {

// Conjunctions that are never an adverb phrase after a verb phrase.
constexpr const char *kPostverbConjunctions[] = {"and", "but"};


// What every adverb phrase before a verb phrase is not: a degree word, a
// noun used as an adverb, a question word.
bool plain_preverb_adverb(const ParseNode *tree) {
  return !has(tree, ADV1) && get_pos(tree) != NOUN && !has(tree, QUESFLAG);
}

// A verb phrase still open to an adverb before it: not yet postmodified, no
// subject, and a slot filled only by an idiom.
bool open_to_preverb_adverb(const ParseNode *tree) {
  return !has(tree, PSMOD) && !has(tree, PSMODS) && implies(tree, HAVESLOT, PSIMOD) && !has(tree, HAVESUBJ);
}

// An adverb phrase (constituent 1) before a verb phrase (constituent 2): the
// verb phrase copied, the adverb under MODS.
ParseNode *preverb_modified(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  attach_child(r, MODS, c[0]);
  return r;
}

// A negation word before a verb phrase: NEG on the copied verb phrase, the
// word only scored.
ParseNode *preverb_negated(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, NEG, true);
  return r;
}

// An adverb phrase after a verb phrase (constituent 1): the verb phrase
// copied and marked PSMODS, the adverb (constituent `adverb`) under MODS.
ParseNode *postverb_modified(ParseNode *const *c, int adverb) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMODS, true);
  attach_child(r, MODS, c[adverb]);
  return r;
}

}  // namespace

// ---- tests ----

ParseNode *vp111_verb(ParseNode *tree) { return pass_if(in_list(dict_text(tree), kNamingParticiples), tree); }
ParseNode *vp111_np(ParseNode *tree) { return pass_if(has(tree, PRNOUN), tree); }

ParseNode *vp135_avp(ParseNode *tree) {
  return pass_if(plain_preverb_adverb(tree) && !has(tree, COORDED) &&
                     !in_list(pred_text(tree), kNotPlainPreverbAdverbs) &&
                     !in_list(dict_text(tree), kPreverbNearNegations),
                 tree);
}

ParseNode *vp135_vp(ParseNode *tree) {
  return pass_if(!has(tree, PSMOD) && !has(tree, PSMODS) && !has(tree, HAVESUBJ), tree);
}

ParseNode *vp136_avp(ParseNode *tree) {
  return pass_if(plain_preverb_adverb(tree) && has(tree, COORDED) && !text_is(epred(tree), "no") &&
                     !in_list(pred_text(tree), kNotCoordinatedPreverbAdverbs),
                 tree);
}

ParseNode *vp136_vp(ParseNode *tree) { return pass_if(open_to_preverb_adverb(tree), tree); }

ParseNode *vp137_avp(ParseNode *tree) {
  return pass_if(plain_preverb_adverb(tree) && !has(tree, COORDED) && text_is(pred_text(tree), "then"), tree);
}

ParseNode *vp138_avp(ParseNode *tree) { return pass_if(in_list(dict_text(tree), kPreverbNearNegations), tree); }
ParseNode *vp138_vp(ParseNode *tree) { return pass_if(open_to_preverb_adverb(tree) && !has(tree, PRMOD), tree); }

ParseNode *vp139_avp(ParseNode *tree) {
  return pass_if(text_is(epred(tree), "never") && !text_is(pred_text(tree), "but"), tree);
}

ParseNode *vp140_avp(ParseNode *tree) { return pass_if(text_is(epred(tree), "not"), tree); }

// "and" is an adverb phrase after a verb phrase only as the head of a
// coordination of adverbs ("slowly and carefully").
ParseNode *vp141_avp(ParseNode *tree) {
  return pass_if(!has(tree, ADV1) && implies(tree, QUESFLAG, PSIMOD) && !has(tree, SENTBEGIN) &&
                     !in_list(pred_text(tree), kNotPlainPostverbAdverbs) && !text_is(epred(tree), "no") &&
                     !text_is(dict_text(tree), "hardly") && (has(tree, COORDED) || !text_is(pred_text(tree), "and")),
                 tree);
}

// The comma is known by its EPRED text, not by the PRED text that the shared
// comma test reads.
ParseNode *vp143_punc(ParseNode *tree) { return pass_if(text_is(epred(tree), ","), tree); }
ParseNode *vp143_avp(ParseNode *tree) { return pass_if(has(tree, TIME), tree); }

ParseNode *vp145_vp(ParseNode *tree) { return pass_if(implies(tree, XMOD, COORDED) && !has(tree, MODAL), tree); }

ParseNode *vp145_avp(ParseNode *tree) {
  return pass_if(!has(tree, ADV1) && !has(tree, COORDED) && !has(tree, SENTBEGIN) &&
                     in_list(pred_text(tree), kPostverbFocusAdverbs),
                 tree);
}

ParseNode *vp147_avp(ParseNode *tree) {
  return pass_if(!has(tree, ADV1) && !has(tree, COORDED) && !has(tree, SENTBEGIN) && !has(tree, INDEF) &&
                     !in_list(pred_text(tree), kPostverbConjunctions) &&
                     in_list(dict_text(tree), kPostverbNearNegations),
                 tree);
}

// A verb phrase with its first object of two and no second one yet, of a
// verb that takes two ("do" without the bit: "do him a favour").
ParseNode *vp148_vvp(ParseNode *tree) {
  return pass_if(!has(tree, PSMOD) && !has(tree, BEVERB) && !has(tree, PASSIV) && !has(tree, PSIMOD) &&
                     !has(tree, MODAL) && !has(tree, XOBJ) && has_child_role(tree, OBJ2) &&
                     !has_child_role(tree, OBJ) && !has_child_role(tree, OCOMP) &&
                     (test_pattern_bit(tree, 14) || text_is(pred_text(tree), "do")) &&
                     !text_is(pred_text(tree), "take"),
                 tree);
}

ParseNode *vp148_avp(ParseNode *tree) {
  return pass_if(!has(tree, ADV1) && !in_list(pred_text(tree), kPostverbConjunctions), tree);
}

ParseNode *vp149_vp(ParseNode *tree) {
  return pass_if(!has(tree, PSMOD) && !has(tree, BEVERB) && !has(tree, PASSIV) && !has(tree, PSIMOD) &&
                     !has(tree, MODAL) && !has(tree, XMOD) && !has(tree, HAVESLOT) && test_pattern_bit(tree, 6),
                 tree);
}

// ---- builds ----

ParseNode *vp111(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, HAVESLOT, true);
  attach_child(r, OCOMP, c[1]);
  return finish_build(r, "vp111", 1.1, c, 2, 0);
}

ParseNode *vp135(ParseNode *const *c) {
  ParseNode *r = preverb_modified(c);
  set_indic(r, PRMOD, true);
  from_either(r, NEG, c[1], c[0]);
  return finish_build(r, "vp135", 0.77, c, 2, 1);
}

// A coordinated adverb phrase before the verb phrase leaves PRMOD as it was.
ParseNode *vp136(ParseNode *const *c) {
  ParseNode *r = preverb_modified(c);
  from_either(r, NEG, c[1], c[0]);
  return finish_build(r, "vp136", 0.81, c, 2, 1);
}

ParseNode *vp137(ParseNode *const *c) { return finish_build(preverb_modified(c), "vp137", 1.4, c, 2, 1); }

// "seldom eats": negated, and the adverb stays to say how.
ParseNode *vp138(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, NEG, true);
  attach_child(r, MODS, c[0]);
  return finish_build(r, "vp138", 1.4, c, 2, 1);
}

// "never reads": negated, and marked so that transfer says 절대 before the verb.
ParseNode *vp139(ParseNode *const *c) {
  ParseNode *r = preverb_negated(c);
  set_indic(r, NEVERNEG, true);
  return finish_build(r, "vp139", 1.0, c, 2, 1);
}

ParseNode *vp140(ParseNode *const *c) {
  ParseNode *r = preverb_negated(c);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "vp140", 0.2, c, 2, 1);
}

// The factors weigh the verb phrase as it came (constituent 1), not the new
// node: an XMOD that the new node takes from the adverb alone brings no
// factor.
ParseNode *vp141(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMODS, true);
  from_either(r, XMOD, c[0], c[1]);
  attach_child(r, MODS, c[1]);
  from_either(r, NEG, c[0], c[1]);
  prefer_by_feature(r, c[0], INTRAN1, 1, 1.1);
  prefer_by_feature(r, c[0], INTRAN2, 1, 1.1);
  prefer_by_feature(r, c[0], MODAL, 1, 0.3);
  prefer_by_feature(r, c[0], BEVERB, 1, 0.25);
  prefer_by_feature(r, c[0], XMOD, 1, 0.7);
  prefer_by_feature(r, c[0], COORDED, 1, 1.5);
  prefer_by_role(r, c[0], MODS, 1, 0.8);
  prefer_by_role(r, c[0], ADJUNCT, 1, 0.9);
  prefer_by_feature(r, c[0], PSMOD, 1, 0.7);
  prefer_by_feature(r, c[0], HAVESLOT, 1, 0.95);
  prefer_by_feature(r, c[0], PSIMOD, 1, 0.95);
  return finish_build(r, "vp141", 0.79, c, 2, 0);
}

// "left, yesterday": the comma is scored, not attached.
ParseNode *vp143(ParseNode *const *c) { return finish_build(postverb_modified(c, 2), "vp143", 1.01, c, 3, 0); }

ParseNode *vp145(ParseNode *const *c) { return finish_build(postverb_modified(c, 1), "vp145", 1.01, c, 2, 0); }

ParseNode *vp147(ParseNode *const *c) {
  ParseNode *r = postverb_modified(c, 1);
  set_indic(r, NEG, true);
  return finish_build(r, "vp147", 1.01, c, 2, 0);
}

ParseNode *vp148(ParseNode *const *c) { return finish_build(postverb_modified(c, 1), "vp148", 1.01, c, 2, 0); }

// "want to": the verb's slot counts as filled and the "to" leaves no trace.
ParseNode *vp149(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, HAVESLOT, true);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "vp149", 0.5, c, 2, 0);
}

}  // namespace vorlam
