// Rule file 7, complements (vp187 to vp227).
//
// Word compares are exact and case-sensitive; a tree without a PRED text
// reads as "", so a "one of" test refuses it and a "none of" test passes it.
#include "engine/grammar/complement_rules.h"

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

// The verbs whose PRED text sends an object complement to vp196-vp198
// instead of vp195 ("call them fools", "found it a pity").
constexpr const char *kObjectComplementVerbs[] = {"call", "find", "name", "make"};
// Of those, the ones that take a determined noun phrase that is no person
// (vp196: "called it a day"), and the ones that take a determined noun
// phrase or a pronoun (vp197, vp198: "made him a star").
constexpr const char *kCallFindName[] = {"call", "find", "name"};
constexpr const char *kCallFindMake[] = {"call", "find", "make"};
// Verbs of perceiving, letting and helping that take a present participle
// after their object ("saw him leaving").
constexpr const char *kPerceptionVerbs[] = {"hear", "help", "smell", "look", "let", "feel", "see", "watch", "notice"};
// Verbs of getting a thing done that take a past participle after their
// object ("had her hair cut", "heard his name called").
constexpr const char *kGettingVerbs[] = {"have", "find", "get", "hear"};
// Verbs that take a noun phrase and a bare infinitive ("saw him leave").
constexpr const char *kBareInfinitiveVerbs[] = {"bid",   "hear", "help",  "smell",  "look",
                                                "feel", "see",  "watch", "notice", "listen"};
// Causative verbs by lemma ("let him go", "made her cry").
constexpr const char *kCausativeVerbs[] = {"have", "let", "make"};
// Verbs by lemma that take an adjective phrase after their object ("made
// her happy", "kept it warm").
constexpr const char *kAdjectiveComplementVerbs[] = {"make", "find", "keep"};


// A verb phrase that no post-modifier, idiom, "be" or modal has closed; an
// extended one only as a coordination.
bool plain_verb(const ParseNode *tree) {
  return !has(tree, PSMOD) && !has(tree, BEVERB) && !has(tree, PSIMOD) && !has(tree, MODAL) &&
         implies(tree, XMOD, COORDED);
}

// Exactly one object so far: an OBJ child, no OBJ2 and no OCOMP child.
bool one_object(const ParseNode *tree) {
  return has_child_role(tree, OBJ) && !has_child_role(tree, OBJ2) && !has_child_role(tree, OCOMP);
}

// An active verb phrase with one object (vp195 to vp202, vp205, vp206).
bool active_with_object(const ParseNode *tree) { return plain_verb(tree) && !has(tree, PASSIV) && one_object(tree); }

bool object_complement_verb(const ParseNode *tree) { return test_pattern_bit(tree, 19) != 0; }

// A determined noun phrase (vp196-np, vp197-np, vp198-np).
bool determined(const ParseNode *tree) { return has(tree, DEF) || has(tree, INDEF) || has(tree, RESTRIC); }

// A passive verb phrase that may still take its object complement; vp190
// and vp191 also refuse an extended one that is coordinated.
bool open_passive(const ParseNode *tree) { return has(tree, PASSIV) && !has(tree, HAVESLOT); }
bool unextended_passive(const ParseNode *tree) {
  return !has(tree, PSMOD) && !has(tree, BEVERB) && !has(tree, PSIMOD) && !has(tree, MODAL) && !has(tree, XMOD) &&
         open_passive(tree);
}

// A verb phrase before the noun phrase and bare infinitive of vp203, vp204.
bool open_active(const ParseNode *tree) { return plain_verb(tree) && !has(tree, PASSIV) && !has(tree, HAVESLOT); }

// The subject of a bare infinitive: none of COMMOD, PSMOD, QUESFLAG, XMOD.
bool plain_infinitive_subject(const ParseNode *tree) {
  return !has(tree, COMMOD) && !has(tree, PSMOD) && !has(tree, QUESFLAG) && !has(tree, XMOD);
}

// A "be" verb phrase that may take its complement: neither passive nor an
// idiom, extended only as a coordination, no complement yet.
bool open_be(const ParseNode *tree) {
  return has(tree, BEVERB) && !has(tree, PASSIV) && !has(tree, PSIMOD) && implies(tree, XMOD, COORDED) &&
         !has(tree, HAVESLOT);
}

// A linking verb other than "be" that may take its subject complement.
bool linking_verb(const ParseNode *tree) {
  return !has(tree, PSMOD) && !has(tree, PSMODS) && !has(tree, BEVERB) && !has(tree, PASSIV) && !has(tree, PSIMOD) &&
         !has(tree, MODAL) && implies(tree, XMOD, COORDED) && !has(tree, HAVE) && !has(tree, HAVESLOT);
}

bool falls(const ParseNode *tree) { return text_is(epred(tree), "fall"); }

// The head verb phrase copied, HAVESLOT set, constituent 2 under `role`.
ParseNode *complemented(ParseNode *const *c, int role) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, HAVESLOT, true);
  attach_child(r, role, c[1]);
  return r;
}

// The same, the phrase also closed (XMOD).
ParseNode *closed_by(ParseNode *const *c, int role) {
  ParseNode *r = complemented(c, role);
  set_indic(r, XMOD, true);
  return r;
}

// The noun-phrase object complement of vp187 and vp195 to vp198: null when
// constituent 2 is in no object form (OBJP, or a proper noun or number),
// else the head with HAVESLOT, the complement's XMOD and the OCOMP child.
ParseNode *noun_object_complement(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  if (!has_feature_or_num(c[1], OBJP)) return nullptr;
  set_indic(r, HAVESLOT, true);
  copy_feature(r, XMOD, c[1]);
  attach_child(r, OCOMP, c[1]);
  return r;
}

// The to-infinitive of vp225 to vp227: PSMOD and XMOD, the clause under
// TOINF, and its factors on constituent 2.
ParseNode *to_infinitive(ParseNode *const *c, double slot_factor, double psmod_factor) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  set_indic(r, XMOD, true);
  attach_child(r, TOINF, c[1]);
  prefer_by_feature(r, c[1], HAVESLOT, 1, slot_factor);
  prefer_by_feature(r, c[1], PSMOD, 1, psmod_factor);
  return r;
}

// The complement of a "be" verb phrase under SCOMP: the complement's XMOD,
// HAVESLOT, and NEG from the verb phrase or the complement, for a noun
// phrase also from its AJPNEG ("is no fool", "is nothing").
ParseNode *be_complement(ParseNode *const *c, bool noun) {
  ParseNode *r = copy_head(c[0]);
  copy_feature(r, XMOD, c[1]);
  set_indic(r, HAVESLOT, true);
  set_indic(r, NEG, has(c[0], NEG) || has(c[1], NEG) || (noun && has(c[1], AJPNEG)));
  attach_child(r, SCOMP, c[1]);
  return r;
}

}  // namespace

// ---- tests: object complements ----

ParseNode *vp187_vp(ParseNode *tree) {
  return pass_if(plain_verb(tree) && open_passive(tree) && object_complement_verb(tree), tree);
}

ParseNode *vp190_vp(ParseNode *tree) {
  return pass_if(unextended_passive(tree) && object_complement_verb(tree), tree);
}

ParseNode *vp191_vp(ParseNode *tree) {
  return pass_if(unextended_passive(tree) && !object_complement_verb(tree), tree);
}

ParseNode *vp195_vp(ParseNode *tree) {
  return pass_if(active_with_object(tree) && !in_list(pred_text(tree), kObjectComplementVerbs) &&
                     object_complement_verb(tree),
                 tree);
}

ParseNode *vp196_vp(ParseNode *tree) {
  return pass_if(active_with_object(tree) && in_list(pred_text(tree), kCallFindName) && object_complement_verb(tree),
                 tree);
}

ParseNode *vp196_np(ParseNode *tree) {
  return pass_if(determined(tree) && !has(tree, HUMAN) && !has(tree, XMOD) && has(tree, OBJP), tree);
}

ParseNode *vp197_vp(ParseNode *tree) {
  return pass_if(active_with_object(tree) && in_list(pred_text(tree), kCallFindMake) && object_complement_verb(tree),
                 tree);
}

ParseNode *vp197_np(ParseNode *tree) {
  return pass_if((determined(tree) || get_pos(tree) == PRON) && !has(tree, XMOD) && has(tree, OBJP), tree);
}

ParseNode *vp198_np(ParseNode *tree) {
  return pass_if(!determined(tree) && get_pos(tree) != PRON && !has(tree, XMOD) && has(tree, OBJP), tree);
}

ParseNode *vp199_pastp(ParseNode *tree) {
  return pass_if((has(tree, PSIMOD) || has(tree, PSMOD) || has(tree, PSMODS) || has(tree, HAVESLOT)) &&
                     !has(tree, PRMOD),
                 tree);
}

ParseNode *vp199_vp(ParseNode *tree) { return pass_if(!has(tree, BEVERB), tree); }

// No PATTERN test here, unlike the neighbours: the list alone decides.
ParseNode *vp200_vp(ParseNode *tree) {
  return pass_if(active_with_object(tree) && in_list(pred_text(tree), kPerceptionVerbs), tree);
}

ParseNode *vp201_vp(ParseNode *tree) {
  return pass_if(active_with_object(tree) && in_list(pred_text(tree), kGettingVerbs), tree);
}

ParseNode *vp202_vp(ParseNode *tree) {
  return pass_if(active_with_object(tree) && !in_list(pred_text(tree), kGettingVerbs), tree);
}

ParseNode *vp203_vp(ParseNode *tree) {
  return pass_if(open_active(tree) && in_list(pred_text(tree), kBareInfinitiveVerbs), tree);
}

ParseNode *vp203_np(ParseNode *tree) {
  return pass_if((has(tree, HUMAN) || get_pos(tree) == PRON) && plain_infinitive_subject(tree), tree);
}

ParseNode *vp203_binfcl(ParseNode *tree) { return pass_if(!has(tree, HAVEAUX) && !has(tree, MODAL), tree); }

// The causatives by lemma, where vp203 reads the PRED text.
ParseNode *vp204_vp(ParseNode *tree) {
  return pass_if(open_active(tree) && in_list(epred(tree), kCausativeVerbs), tree);
}

ParseNode *vp204_np(ParseNode *tree) { return pass_if(plain_infinitive_subject(tree), tree); }

ParseNode *vp205_vp(ParseNode *tree) {
  return pass_if(active_with_object(tree) && in_list(epred(tree), kAdjectiveComplementVerbs) &&
                     object_complement_verb(tree),
                 tree);
}

ParseNode *vp206_vp(ParseNode *tree) {
  return pass_if(active_with_object(tree) && !in_list(epred(tree), kAdjectiveComplementVerbs) &&
                     object_complement_verb(tree),
                 tree);
}

ParseNode *vp206_ajp(ParseNode *tree) { return pass_if(!has(tree, RESTRIC) && !text_is(epred(tree), "each"), tree); }

ParseNode *vp207_vp(ParseNode *tree) {
  return pass_if(plain_verb(tree) && !has(tree, PASSIV) && has_child_role(tree, OBJ) && has_child_role(tree, OCOMP) &&
                     object_complement_verb(tree),
                 tree);
}

// ---- tests: subject complements and to-infinitives ----

ParseNode *vp209_vp(ParseNode *tree) { return pass_if(!has(tree, PSMOD) && open_be(tree), tree); }

ParseNode *vp209_np(ParseNode *tree) {
  return pass_if(!has(tree, DEF) && !has(tree, INDEF) && !has(tree, ORDNUM), tree);
}

// PSMOD is not looked at: after a post-modified "be" only a determined noun
// phrase follows as complement (vp210-np).
ParseNode *vp210_vp(ParseNode *tree) { return pass_if(open_be(tree), tree); }

ParseNode *vp210_np(ParseNode *tree) { return pass_if(has(tree, DEF) || has(tree, INDEF) || has(tree, ORDNUM), tree); }

ParseNode *vp212_vp(ParseNode *tree) {
  return pass_if(!has(tree, PSMOD) && !has(tree, PSMODS) && open_be(tree), tree);
}

ParseNode *vp215_rlcl(ParseNode *tree) { return pass_if(has(tree, OBJP) && !text_is(fword_text(tree), "what"), tree); }

ParseNode *vp217_vp(ParseNode *tree) {
  return pass_if(linking_verb(tree) && (test_pattern_bit(tree, 5) || falls(tree)), tree);
}

ParseNode *vp217_ajp(ParseNode *tree) { return pass_if(!has(tree, RESTRIC) && !has(tree, QUESFLAG), tree); }

ParseNode *vp218_vp(ParseNode *tree) {
  return pass_if(linking_verb(tree) && has(tree, INTRAN1) && !test_pattern_bit(tree, 5) && !falls(tree), tree);
}

ParseNode *vp219_vp(ParseNode *tree) { return pass_if(linking_verb(tree) && test_pattern_bit(tree, 1), tree); }

// As a linking verb, but PSMODS is not looked at.
ParseNode *vp220_vp(ParseNode *tree) {
  return pass_if(!has(tree, PSMOD) && !has(tree, BEVERB) && !has(tree, PASSIV) && !has(tree, PSIMOD) &&
                     !has(tree, MODAL) && implies(tree, XMOD, COORDED) && !has(tree, HAVE) && !has(tree, HAVESLOT) &&
                     test_pattern_bit(tree, 5),
                 tree);
}

ParseNode *vp222_vp(ParseNode *tree) { return pass_if(open_be(tree) && !has(tree, HAVE), tree); }

ParseNode *vp225_vp(ParseNode *tree) {
  return pass_if(!has(tree, BEVERB) && !has(tree, MODAL) && !has(tree, XMOD) && !has(tree, COMMOD), tree);
}

ParseNode *vp226_vp(ParseNode *tree) {
  return pass_if(!has(tree, BEVERB) && !has(tree, MODAL) && has(tree, XMOD) && has(tree, COORDED) &&
                     !has(tree, COMMOD),
                 tree);
}

ParseNode *vp227_vp(ParseNode *tree) {
  return pass_if(has(tree, BEVERB) && !has(tree, MODAL) && !has(tree, COMMOD), tree);
}

// ---- builds: object complements ----

ParseNode *vp187(ParseNode *const *c) {
  ParseNode *r = noun_object_complement(c);
  if (r == nullptr) return nullptr;
  return finish_build(r, "vp187", 0.8, c, 2, 0);
}

ParseNode *vp188(ParseNode *const *c) {
  ParseNode *r = closed_by(c, OCOMP);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "vp188", 0.2, c, 2, 0);
}

ParseNode *vp190(ParseNode *const *c) { return finish_build(complemented(c, OCOMP), "vp190", 1.01, c, 2, 0); }
ParseNode *vp191(ParseNode *const *c) { return finish_build(complemented(c, OCOMP), "vp191", 0.21, c, 2, 0); }

ParseNode *vp195(ParseNode *const *c) {
  ParseNode *r = noun_object_complement(c);
  if (r == nullptr) return nullptr;
  prefer_by_role(r, c[1], A_NODE, 1, 0.2);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.2);
  prefer_by_feature(r, c[1], DEF, 1, 1.8);
  prefer_by_feature(r, c[1], INDEF, 1, 1.8);
  prefer_by_feature(r, c[1], HUMAN, 1, 1.5);
  return finish_build(r, "vp195", 0.3, c, 2, 0);
}

ParseNode *vp196(ParseNode *const *c) {
  ParseNode *r = noun_object_complement(c);
  if (r == nullptr) return nullptr;
  prefer_by_role(r, c[1], A_NODE, 1, 0.2);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.6);
  return finish_build(r, "vp196", 1.8, c, 2, 0);
}

ParseNode *vp197(ParseNode *const *c) {
  ParseNode *r = noun_object_complement(c);
  if (r == nullptr) return nullptr;
  prefer_by_role(r, c[1], A_NODE, 1, 0.2);
  prefer_by_feature(r, c[1], HUMAN, 1, 2.0);
  prefer_by_role(r, c[1], AMODS, 1, 0.7);
  prefer_by_role(r, c[1], NMODS, 1, 0.7);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.6);
  return finish_build(r, "vp197", 4.8, c, 2, 0);
}

ParseNode *vp198(ParseNode *const *c) {
  ParseNode *r = noun_object_complement(c);
  if (r == nullptr) return nullptr;
  prefer_by_feature(r, c[1], PRNOUN, 1, 1.1);
  prefer_by_role(r, c[1], A_NODE, 1, 0.2);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.2);
  return finish_build(r, "vp198", 0.4, c, 2, 0);
}

// A past participle before the verb phrase it modifies.
ParseNode *vp199(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, PSMOD, true);
  set_indic(r, XMOD, true);
  attach_child(r, PARTCL, c[0]);
  return finish_build(r, "vp199", 0.1, c, 2, 1);
}

ParseNode *vp200(ParseNode *const *c) {
  ParseNode *r = closed_by(c, OCOMP);
  prefer_by_feature(r, c[0], COMMOD, 1, 0.5);
  return finish_build(r, "vp200", 1.28, c, 2, 0);
}

ParseNode *vp201(ParseNode *const *c) { return finish_build(closed_by(c, OCOMP), "vp201", 3.2, c, 2, 0); }
ParseNode *vp202(ParseNode *const *c) { return finish_build(closed_by(c, OCOMP), "vp202", 0.1, c, 2, 0); }

// "saw him leave": the noun phrase becomes the subject of this call's copy of
// the clause, and the clause the object, so the noun phrase is no child of
// the verb phrase.
ParseNode *vp203(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, HAVESLOT, true);
  set_indic(r, XMOD, true);
  attach_child(c[2], SUBJ, c[1]);
  attach_child(r, OBJ, c[2]);
  prefer_by_feature(r, c[0], HUMAN, 0, 0.6);
  return finish_build(r, "vp203", 0.5, c, 3, 0);
}

// "let him go": the noun phrase is the object and the clause its complement.
ParseNode *vp204(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, HAVESLOT, true);
  attach_child(r, OBJ, c[1]);
  attach_child(r, OCOMP, c[2]);
  prefer_by_feature(r, c[0], HUMAN, 1, 1.5);
  return finish_build(r, "vp204", 1.1, c, 3, 0);
}

ParseNode *vp205(ParseNode *const *c) { return finish_build(complemented(c, OCOMP), "vp205", 1.5, c, 2, 0); }
ParseNode *vp206(ParseNode *const *c) { return finish_build(complemented(c, OCOMP), "vp206", 1.4, c, 2, 0); }
ParseNode *vp207(ParseNode *const *c) { return finish_build(complemented(c, TOINF), "vp207", 0.7, c, 2, 0); }
ParseNode *vp208(ParseNode *const *c) { return finish_build(closed_by(c, TOINF), "vp208", 0.8, c, 2, 0); }

// ---- builds: subject complements ----

ParseNode *vp209(ParseNode *const *c) {
  ParseNode *r = be_complement(c, true);
  prefer_by_feature(r, c[1], PLUR, 1, 1.6);
  prefer_by_feature(r, c[1], TIME, 1, 1.9);
  prefer_by_feature(r, c[1], COMMOD, 1, 0.6);
  return finish_build(r, "vp209", 0.6, c, 2, 0);
}

ParseNode *vp210(ParseNode *const *c) {
  ParseNode *r = be_complement(c, true);
  prefer_by_feature(r, c[0], PSMOD, 1, 0.3);
  return finish_build(r, "vp210", 1.7, c, 2, 0);
}

ParseNode *vp212(ParseNode *const *c) { return finish_build(closed_by(c, SCOMP), "vp212", 0.6, c, 2, 0); }
ParseNode *vp214(ParseNode *const *c) { return finish_build(complemented(c, SCOMP), "vp214", kNoRuleWeight, c, 2, 0); }
ParseNode *vp215(ParseNode *const *c) { return finish_build(closed_by(c, SCOMP), "vp215", 0.7, c, 2, 0); }
ParseNode *vp216(ParseNode *const *c) { return finish_build(closed_by(c, SCOMP), "vp216", kNoRuleWeight, c, 2, 0); }
ParseNode *vp217(ParseNode *const *c) { return finish_build(complemented(c, SCOMP), "vp217", 1.5, c, 2, 0); }
ParseNode *vp218(ParseNode *const *c) { return finish_build(complemented(c, SCOMP), "vp218", 0.3, c, 2, 0); }

ParseNode *vp219(ParseNode *const *c) {
  ParseNode *r = complemented(c, SCOMP);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "vp219", 0.2, c, 2, 0);
}

// A personal or demonstrative pronoun after a linking verb other than "be" is
// its object ("read it", "take this", "keep that"): nobody writes "became it",
// and as a noun complement the pronoun outweighed the object reading.
static bool object_pronoun(const ParseNode *np) {
  return get_pos(np) == PRON &&
         rule_helpers::one_of(epred(np), {"it", "this", "that", "these", "those", "you", "he", "she", "they", "we", "I"});
}

ParseNode *vp220(ParseNode *const *c) {
  if (object_pronoun(c[1])) return nullptr;
  return finish_build(closed_by(c, SCOMP), "vp220", 1.3, c, 2, 0);
}

ParseNode *vp222(ParseNode *const *c) {
  ParseNode *r = be_complement(c, false);
  prefer_by_feature(r, c[0], PSMOD, 1, 0.3);
  prefer_by_feature(r, c[0], PSMODS, 1, 0.4);
  return finish_build(r, "vp222", 2.51, c, 2, 0);
}

// ---- builds: to-infinitives ----

ParseNode *vp225(ParseNode *const *c) { return finish_build(to_infinitive(c, 1.9, 1.2), "vp225", 1.1, c, 2, 0); }
ParseNode *vp226(ParseNode *const *c) { return finish_build(to_infinitive(c, 1.5, 1.8), "vp226", 1.5, c, 2, 0); }

ParseNode *vp227(ParseNode *const *c) {
  ParseNode *r = to_infinitive(c, 1.5, 1.8);
  prefer_by_role(r, c[0], SCOMP, 1, 2.0);
  return finish_build(r, "vp227", 0.6, c, 2, 0);
}

}  // namespace vorlam
