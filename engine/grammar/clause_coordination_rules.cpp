// Rule file 7: participles and subordinate clauses after a verb phrase, the
// conjunct pass-throughs, and the coordination of verb phrases.
//
// Word compares are exact and case-sensitive; a tree without a PRED, FWORD
// or EPRED text reads as "", so a "one of" test refuses it and a "none of"
// test passes it.
#include "engine/grammar/clause_coordination_rules.h"

#include <cstring>
#include <initializer_list>

#include "engine/core/symbols.h"
#include "engine/grammar/build_steps.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/grammar_checks.h"
#include "engine/grammar/rule_helpers.h"

namespace vorlam {

using namespace sym;
using rule_helpers::any_child;
using rule_helpers::any_of;
using rule_helpers::child;
using rule_helpers::pred_in;
using steps::epred;
using steps::copy_feature;
using steps::copy_head;
using steps::from_both;
using steps::from_either;
using steps::has;
using steps::implies;
using steps::in_list;
using steps::pass_if;

namespace {

// Verbs whose present participle after a verb phrase reads as what was
// perceived rather than as a second action ("stood listening").
constexpr const char *kPerceptionParticiples[] = {"listen", "hear", "look", "see", "feel"};
// Verbs whose past participle after a verb phrase is rarely a second
// predicate ("used", "called", "made"): vp251 takes them at a low weight,
// vp250 leaves them.
constexpr const char *kParticipleVerbsOfVp251[] = {"use", "call", "write", "need", "make", "find", "leave"};
// Subordinators of time: their clause after a verb phrase is weighed apart.
constexpr const char *kTimeSubordinators[] = {"before", "when", "while", "until", "since"};
// The same after a comma, where "as" reads as one of them ("..., as it rained").
constexpr const char *kTimeSubordinatorsWithAs[] = {"before", "when", "while", "until", "since", "as"};

// Features a coordination of verb phrases has only when both conjuncts have
// them: tense, form and verb kind.
constexpr int kFromBothConjuncts[] = {PRES,     PAST,   FUTURE, PRESFORM, SGPRES3, INFFORM, PASTFORM, PASTPFORM,
                                      PRESPFORM, SIMPLE, MODAL,  BEVERB,   NEED,    HAVE,    DOVERB};
// Voice and aspect: from both conjuncts, or in a mixed coordination from
// the last one alone.
constexpr int kVoiceAndAspect[] = {ACTIVE, PASSIV, PROGRESS, PERFECT};
// What either conjunct gives the coordination.
constexpr int kFromEitherConjunct[] = {HAVESLOT, HAVEAUX, PSIMOD};


// "XMOD only if coordinated": a verb phrase already extended takes no more
// unless it is a coordination.
bool unextended(const ParseNode *tree) { return implies(tree, XMOD, COORDED); }

bool coordinated_by_and_or(const ParseNode *tree) {
  return !has(tree, COORDED) || rule_helpers::one_of(epred(tree), {"and", "or"});
}

}  // namespace

// ---- tests ----

ParseNode *vp240_vp(ParseNode *t) {
  return pass_if(unextended(t) && !has(t, MODAL) && (!has(t, BEVERB) || any_of(t, {HAVESLOT, PSIMOD})), t);
}

ParseNode *vp240_presp(ParseNode *t) {
  return pass_if(!child(t, AMODS) && any_of(t, {PSMOD, PSMODS, HAVESLOT}) &&
                     !in_list(epred(t), kPerceptionParticiples),
                 t);
}

ParseNode *vp241_presp(ParseNode *t) {
  return pass_if(!child(t, AMODS) && !any_of(t, {PSMOD, PSMODS, HAVESLOT}) &&
                     !in_list(epred(t), kPerceptionParticiples),
                 t);
}

ParseNode *vp243_presp(ParseNode *t) {
  return pass_if(!child(t, AMODS) && in_list(epred(t), kPerceptionParticiples), t);
}

ParseNode *vp245_vp(ParseNode *t) { return pass_if(unextended(t) && !has(t, MODAL) && !has(t, HAVESLOT), t); }

ParseNode *vp250_vp(ParseNode *t) {
  return pass_if(unextended(t) && !has(t, MODAL) && implies(t, BEVERB, HAVESLOT), t);
}

static bool extended_past_participle(const ParseNode *t) { return any_of(t, {PSIMOD, PRMOD, PSMOD, PSMODS, HAVESLOT}); }

ParseNode *vp250_pastp(ParseNode *t) {
  return pass_if(extended_past_participle(t) && !in_list(epred(t), kParticipleVerbsOfVp251), t);
}

ParseNode *vp251_pastp(ParseNode *t) {
  return pass_if(extended_past_participle(t) && in_list(epred(t), kParticipleVerbsOfVp251), t);
}

ParseNode *vp257_subcl(ParseNode *t) { return pass_if(in_list(fword_text(t), kTimeSubordinators), t); }
ParseNode *vp258_subcl(ParseNode *t) { return pass_if(in_list(fword_text(t), kTimeSubordinatorsWithAs), t); }
ParseNode *vp259_subcl(ParseNode *t) { return pass_if(!in_list(fword_text(t), kTimeSubordinators), t); }
ParseNode *vp260_subcl(ParseNode *t) { return pass_if(!in_list(fword_text(t), kTimeSubordinatorsWithAs), t); }

ParseNode *vp270_vp2(ParseNode *t) { return pass_if(!has(t, COORDED) && !has(t, HAVESUBJ), t); }
ParseNode *vp271_vp2(ParseNode *t) { return pass_if(!has(t, HAVESUBJ), t); }
ParseNode *vp272_vp1(ParseNode *t) { return pass_if(has(t, COORDED) && !has(t, PSMOD), t); }
ParseNode *vp274_vp1(ParseNode *t) { return pass_if(has(t, COORDED) && has(t, COMMOD) && !has(t, PSMOD), t); }
ParseNode *vp275_vp1(ParseNode *t) { return pass_if(coordinated_by_and_or(t), t); }
ParseNode *vp275_vp2(ParseNode *t) { return pass_if(coordinated_by_and_or(t) && !has(t, HAVESUBJ), t); }

ParseNode *vp280_vp1(ParseNode *t) {
  return pass_if(has(t, COORDED) && !has(t, MIXED) && pred_in(t, {"and", "or"}), t);
}

ParseNode *vp281_vp(ParseNode *t) {
  return pass_if(!has(t, MODAL) && !child(t, ADJUNCT) && (has(t, PSIMOD) || !has(t, HAVESLOT)), t);
}

ParseNode *vp282_vp(ParseNode *t) {
  return pass_if(!has(t, PASSIV) && !any_child(t, {OBJ, OBJ2, OCOMP}) && rule_helpers::pred_is(t, "call"), t);
}

ParseNode *vp282_np(ParseNode *t) { return pass_if(!has(t, ANIMAL) && !has(t, HUMAN) && has(t, OBJP), t); }

// ---- builds: participles and clauses after a verb phrase ----

namespace {

// A preference factor on a constituent's feature: SCORE x factor when it
// carries the feature.
struct FeatureFactor {
  int feature;
  double factor;
};

void weigh_by_features(ParseNode *r, const ParseNode *c, std::initializer_list<FeatureFactor> factors) {
  for (const FeatureFactor &f : factors) prefer_by_feature(r, c, f.feature, 1, f.factor);
}

// The verb phrase with the participle phrase (constituent 2) as PARTCL; the
// factors read the verb phrase as it came in.
ParseNode *participle_after(ParseNode *const *c, bool auxrule, std::initializer_list<FeatureFactor> factors,
                            const char *name, double weight) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  set_indic(r, XMOD, true);
  attach_child(r, PARTCL, c[1]);
  if (auxrule) set_indic(r, AUXRULE, true);
  weigh_by_features(r, c[0], factors);
  return finish_build(r, name, weight, c, 2, 0);
}

// The verb phrase with the clause (the last of n constituents) as ADVCL; a
// clause after a comma (n == 3) is marked COMMOD on this call's copy of it.
ParseNode *clause_after(ParseNode *const *c, int n, bool psmod, std::initializer_list<FeatureFactor> factors,
                        const char *name, double weight) {
  ParseNode *clause = c[n - 1];
  ParseNode *r = copy_head(c[0]);
  set_indic(r, XMOD, true);
  if (psmod) set_indic(r, PSMOD, true);
  attach_child(r, ADVCL, clause);
  if (n == 3) set_indic(clause, COMMOD, true);
  weigh_by_features(r, c[0], factors);
  return finish_build(r, name, weight, c, n, 0);
}

}  // namespace

ParseNode *vp240(ParseNode *const *c) { return participle_after(c, false, {}, "vp240", 0.5); }
ParseNode *vp241(ParseNode *const *c) { return participle_after(c, true, {}, "vp241", 0.3); }
ParseNode *vp243(ParseNode *const *c) { return participle_after(c, false, {}, "vp243", 1.3); }
ParseNode *vp245(ParseNode *const *c) { return participle_after(c, false, {{INTRAN2, 2.0}}, "vp245", 0.9); }
ParseNode *vp246(ParseNode *const *c) { return participle_after(c, false, {{INTRAN2, 1.5}}, "vp246", 0.6); }
ParseNode *vp247(ParseNode *const *c) { return participle_after(c, false, {{INTRAN2, 2.0}}, "vp247", 1.6); }
ParseNode *vp250(ParseNode *const *c) { return participle_after(c, false, {}, "vp250", 0.1); }
ParseNode *vp251(ParseNode *const *c) { return participle_after(c, false, {}, "vp251", 0.01); }

ParseNode *vp254(ParseNode *const *c) { return steps::pass_through(c, "vp254"); }
ParseNode *vp255(ParseNode *const *c) { return steps::pass_through(c, "vp255"); }

ParseNode *vp257(ParseNode *const *c) {
  return clause_after(c, 2, false, {{XMOD, 0.8}, {COORDED, 20.5}, {MODAL, 0.5}}, "vp257", 13.5);
}
ParseNode *vp258(ParseNode *const *c) { return clause_after(c, 3, false, {{XMOD, 0.8}, {MODAL, 0.5}}, "vp258", 9.5); }
ParseNode *vp259(ParseNode *const *c) { return clause_after(c, 2, true, {{XMOD, 0.8}, {MODAL, 0.5}}, "vp259", 0.8); }
ParseNode *vp260(ParseNode *const *c) { return clause_after(c, 3, true, {{XMOD, 0.8}, {MODAL, 0.5}}, "vp260", 1.1); }
ParseNode *vp261(ParseNode *const *c) { return clause_after(c, 2, true, {{MODAL, 0.5}}, "vp261", 20.5); }
ParseNode *vp262(ParseNode *const *c) { return clause_after(c, 3, true, {{MODAL, 0.5}}, "vp262", 10.5); }

// ---- builds: coordinations of verb phrases ----

namespace {

// How one coordination rule joins its constituents.
struct VerbCoordination {
  const char *name;
  int n;              // constituents; the last is the last conjunct
  int joiner;         // the constituent copied as the coordination node
  bool flatten;       // a coordinated first conjunct gives its conjuncts
  bool same_joiner;   // the extended coordination has the conjunction's PRED text
  bool mixed;         // voice and aspect from the last conjunct alone
  double weight;
};

constexpr VerbCoordination kVp270 = {"vp270", 3, 1, false, false, false, 2.5};
constexpr VerbCoordination kVp271 = {"vp271", 3, 1, false, false, false, 2.5};
constexpr VerbCoordination kVp272 = {"vp272", 3, 1, true, true, false, 7.3};
constexpr VerbCoordination kVp274 = {"vp274", 4, 2, true, false, false, 14.3};
constexpr VerbCoordination kVp275 = {"vp275", 4, 2, false, false, false, 1.0};
constexpr VerbCoordination kVp276 = {"vp276", 3, 1, false, false, false, 0.5};
constexpr VerbCoordination kVp278 = {"vp278", 3, 1, true, false, false, 1.0};
constexpr VerbCoordination kVp280 = {"vp280", 3, 1, false, false, true, 1.1};

// The verb features of the coordination from its first and last conjunct:
// tense and form from both, the first conjunct's PATTERN, slot, auxiliary
// and PSIMOD from either.
void merge_verb_features(ParseNode *r, const ParseNode *first, const ParseNode *last, bool mixed) {
  for (int f : kFromBothConjuncts) from_both(r, f, first, last);
  for (int f : kVoiceAndAspect) {
    if (mixed)
      copy_feature(r, f, last);
    else
      from_both(r, f, first, last);
  }
  r->PATTERN = first->PATTERN;
  for (int f : kFromEitherConjunct) from_either(r, f, first, last);
}

// Everything up to the rule's own bits: the guards (before anything is
// copied), the joining word copied as a VP coordination, the conjuncts
// attached, COORDED (and MIXED) set, the verb features merged. `pred`, when
// given, replaces the copied word's PRED (and EPRED) before the conjuncts
// are attached. Null when a guard refuses.
ParseNode *join_verb_phrases(ParseNode *const *c, const VerbCoordination &k, const char *pred = nullptr) {
  ParseNode *first = c[0];
  ParseNode *last = c[k.n - 1];
  if (!subject_verb_agreement(first, last)) return nullptr;  // may halve this call's copy of `first`
  if (k.same_joiner && !same_pred_text(first, c[k.joiner])) return nullptr;
  ParseNode *r = copy_head(c[k.joiner]);
  set_cat(r, VP);
  set_pos(r, CONJ);
  if (pred != nullptr) steps::set_pred_word(r, pred);
  if (k.flatten)
    steps::attach_flattened(r, first);
  else
    attach_child(r, CMODS, first);
  attach_child(r, CMODS, last);
  set_indic(r, COORDED, true);
  if (k.mixed) set_indic(r, MIXED, true);
  merge_verb_features(r, first, last, k.mixed);
  return r;
}

// A verb phrase with anything after its verb (of a coordination, after its
// last verb): "reconnect to the server" is complete.
bool has_dependent_after(const ParseNode *vp) {
  if (get_pos(vp) == CONJ) {
    const ParseNode *last = nullptr;
    for (const AttrsCell *a = vp->ATTRS; a != nullptr; a = a->next)
      if (a->relation == CMODS) last = a->child;
    return last != nullptr && has_dependent_after(last);
  }
  return has_child_after(vp) != 0;
}

// "open and save the file": when the first conjunct is a verb that still
// wants its object and only the last has one, the object is shared by all
// of them, a reading the object rules build over the whole coordination;
// the reading that gives it to the last verb alone is lowered so the first
// is not left intransitive (or read as a passive). Only verbs of one form
// joined by a conjunction share it: a comma alone joins two predicates
// ("after you have saved, clear the box"), and a first verb with anything
// after it ("reconnect to the server and repeat the command") is complete.
void weigh_shared_object(ParseNode *r, const ParseNode *const *c, const VerbCoordination &k) {
  const ParseNode *first = c[0], *last = c[k.n - 1];
  const ParseNode *object = get_child_role(last, OBJ);
  if (object == nullptr || object->CAT != NP || get_pos(c[k.joiner]) != CONJ) return;
  // An auxiliary gives its verb its own tense bits: the verb after a modal
  // or "do" is bare, of the form of a bare last verb ("can open and save";
  // not "does not break and has support"). A perfect or progressive first
  // verb takes the bits of its "have" or "be", the base form's too, and is
  // of no form of a bare verb ("after you have saved, clear the box").
  const bool one_form = !any_of(first, {PERFECT, PROGRESS}) &&
                        (has(first, HAVEAUX) ? has(last, INFFORM) && !has(last, HAVEAUX)
                                             : any_of(r, {INFFORM, SGPRES3, PASTFORM, PASTPFORM, PRESPFORM}));
  if (!one_form) return;
  // A verb of several words ("log in", "right-click", an idiom such as
  // "scroll down") is mostly said without an object ("log in and check the
  // mail", "scroll down and click the button"), and so is one said of
  // people alone or with a phrase, INTRAN1 with frame 22 ("walk", "click on
  // it"): "can walk or take a taxi". One that a thing also does to a thing
  // (frame 11: "the macro applies the style", "the script starts the
  // service") takes the object as often as not: "apply or insert the
  // style", "start and stop the service".
  if (first->IDIOM != 0 || std::strpbrk(first->EPRED, "_-") != nullptr) return;
  if (has(first, INTRAN1) && test_vframe_bit(first, 22) && !test_vframe_bit(first, 11)) return;
  if (lacks_object(first) && !has_dependent_after(first)) mult_score(r, 0.5);
}

// XMOD, then the likeness of the first and last conjunct (its factor stays
// finite for conjuncts of SCORE 0), the rule constant and the scores.
ParseNode *finish_verb_coordination(ParseNode *r, ParseNode *const *c, const VerbCoordination &k) {
  if (r == nullptr) return nullptr;
  set_indic(r, XMOD, true);
  coordination_preference(r, c[0], c[k.n - 1]);
  weigh_shared_object(r, c, k);
  return finish_build(r, k.name, k.weight, c, k.n, k.joiner);
}

ParseNode *comma_coordination(ParseNode *const *c, const VerbCoordination &k) {
  ParseNode *r = join_verb_phrases(c, k);
  if (r != nullptr) set_indic(r, COMMOD, true);
  return finish_verb_coordination(r, c, k);
}

}  // namespace

ParseNode *vp270(ParseNode *const *c) { return finish_verb_coordination(join_verb_phrases(c, kVp270), c, kVp270); }
ParseNode *vp271(ParseNode *const *c) { return finish_verb_coordination(join_verb_phrases(c, kVp271), c, kVp271); }
ParseNode *vp272(ParseNode *const *c) { return finish_verb_coordination(join_verb_phrases(c, kVp272), c, kVp272); }

// "sings, dances, or plays": the list keeps the copied conjunction's PRED,
// so the whole reads "or"; taking the comma coordination's PRED instead
// would turn it into "," (or an "and" of vp278) and lose the conjunction.
ParseNode *vp274(ParseNode *const *c) {
  ParseNode *r = join_verb_phrases(c, kVp274);
  if (r != nullptr) rule_helpers::set_features(r, {COMMOD, PREDIC});
  return finish_verb_coordination(r, c, kVp274);
}

ParseNode *vp275(ParseNode *const *c) { return comma_coordination(c, kVp275); }
// The comma itself heads the coordination: PRED ",".
ParseNode *vp276(ParseNode *const *c) { return comma_coordination(c, kVp276); }

// A comma list extended by a comma reads as "and" until a conjunction says
// otherwise (vp274).
ParseNode *vp278(ParseNode *const *c) {
  ParseNode *r = join_verb_phrases(c, kVp278, "and");
  if (r != nullptr) {
    from_either(r, PSMOD, c[0], c[2]);
    copy_feature(r, PRMOD, c[0]);
    set_indic(r, COMMOD, true);
  }
  return finish_verb_coordination(r, c, kVp278);
}

ParseNode *vp280(ParseNode *const *c) { return finish_verb_coordination(join_verb_phrases(c, kVp280), c, kVp280); }

// ---- builds: a clause before a verb phrase, "call" with a complement ----

// The clause before the verb phrase makes it negative only through its own
// AJPNEG; the verb phrase's own NEG stays ("..., did not sign").
ParseNode *vp281(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, PRMOD, true);
  copy_feature(r, XMOD, c[0]);
  attach_child(r, ADJUNCT, c[0]);
  set_indic(r, NEG, has(c[0], AJPNEG) || has(c[1], NEG));
  weigh_by_features(r, c[0], {{PSIMOD, 9.0}, {COMMOD, 9.0}});
  return finish_build(r, "vp281", 0.1, c, 2, 1);
}

// "(the place) we call home": a "call" without its object takes the noun
// phrase as the complement.
ParseNode *vp282(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  if (!has_feature_or_num(c[1], OBJP)) return nullptr;
  set_indic(r, HAVESLOT, true);
  copy_feature(r, XMOD, c[1]);
  attach_child(r, OCOMP, c[1]);
  prefer_by_role(r, c[1], ADJUNCT, 1, 0.2);
  return finish_build(r, "vp282", 0.1, c, 2, 0);
}

}  // namespace vorlam
