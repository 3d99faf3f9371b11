// Rule file 5, second part: auxiliaries absorbed into the phrase they govern,
// and negated auxiliaries.
#include "engine/grammar/auxiliary_rules.h"

#include <initializer_list>

#include "engine/grammar/build_steps.h"
#include "engine/grammar/grammar_checks.h"

namespace vorlam {

using namespace sym;
using rule_helpers::any_child;
using rule_helpers::any_of;
using rule_helpers::pred_is;
using steps::copy_feature;
using steps::copy_head;
using steps::from_either;
using steps::has;
using steps::implies;
using steps::pass_if;

namespace {

// The tense and form an auxiliary gives the phrase it governs, bit for bit.
constexpr int kTenseSet[] = {PRES, PAST, FUTURE, PRESFORM, SGPRES3, INFFORM, PASTFORM, PASTPFORM, PRESPFORM, SIMPLE};
// The bit of PATTERN that marks a verb whose passive keeps a second object
// ("he was given a book").
constexpr int kTwoObjectPassive = 14;

bool all_of(const ParseNode *t, std::initializer_list<int> features) {
  for (int f : features)
    if (!has(t, f)) return false;
  return true;
}

// Each feature only together with PSIMOD.
bool only_with_psimod(const ParseNode *t, std::initializer_list<int> features) {
  for (int f : features)
    if (!implies(t, f, PSIMOD)) return false;
  return true;
}

// An auxiliary of the kind, plain or with the subject it took in a question
// (`inverted`); one already extended by a modifier after it does not govern.
bool auxiliary(const ParseNode *t, int kind, bool inverted) {
  return has(t, kind) && !any_of(t, {PSIMOD, PSMOD}) && has(t, HAVESUBJ) == inverted;
}

bool two_object_passive(const ParseNode *t) { return test_pattern_bit(t, kTwoObjectPassive) != 0; }

}  // namespace

// ---- tests: the auxiliary ----

ParseNode *vp040_verb(ParseNode *tree) { return pass_if(auxiliary(tree, MODAL, false), tree); }
ParseNode *vp042_verb(ParseNode *tree) { return pass_if(auxiliary(tree, MODAL, true), tree); }
ParseNode *vp048_verb(ParseNode *tree) { return pass_if(auxiliary(tree, DOVERB, false), tree); }
ParseNode *vp050_verb(ParseNode *tree) { return pass_if(auxiliary(tree, DOVERB, true), tree); }
ParseNode *vp056_verb(ParseNode *tree) { return pass_if(auxiliary(tree, NEED, false), tree); }
// A coordination may follow a "need" extended by a modifier.
ParseNode *vp057_verb(ParseNode *tree) { return pass_if(has(tree, NEED) && !any_of(tree, {PSIMOD, HAVESUBJ}), tree); }
ParseNode *vp058_verb(ParseNode *tree) { return pass_if(auxiliary(tree, NEED, true), tree); }
ParseNode *vp064_verb(ParseNode *tree) { return pass_if(auxiliary(tree, HAVE, false), tree); }
ParseNode *vp066_verb(ParseNode *tree) { return pass_if(auxiliary(tree, HAVE, true), tree); }
ParseNode *vp072_verb(ParseNode *tree) { return pass_if(auxiliary(tree, BEVERB, false), tree); }
ParseNode *vp074_verb(ParseNode *tree) { return pass_if(auxiliary(tree, BEVERB, true), tree); }
ParseNode *vp081_verb(ParseNode *tree) {
  return pass_if(has(tree, BEVERB) && !any_of(tree, {PSIMOD, HAVESUBJ}), tree);
}
ParseNode *vp100_verb(ParseNode *tree) { return pass_if(any_of(tree, {MODAL, DOVERB, NEED}), tree); }
ParseNode *vp101_verb(ParseNode *tree) { return pass_if(has(tree, HAVE), tree); }
ParseNode *vp102_verb(ParseNode *tree) { return pass_if(has(tree, BEVERB), tree); }

// ---- tests: the infinitive after a modal ----

ParseNode *vp040_vp(ParseNode *tree) {
  return pass_if(!has(tree, COORDED) && has(tree, INFFORM) && only_with_psimod(tree, {PSMOD, PSMODS, HAVESLOT}), tree);
}
ParseNode *vp041_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM}) && only_with_psimod(tree, {PSMOD, PSMODS}), tree);
}
ParseNode *vp042_vp(ParseNode *tree) {
  return pass_if(has(tree, INFFORM) && !any_of(tree, {COORDED, PASSIV, HAVESUBJ}), tree);
}
ParseNode *vp043_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM}) && !any_of(tree, {PASSIV, HAVESUBJ}), tree);
}
ParseNode *vp044_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {INFFORM, PASSIV}) && !any_of(tree, {COORDED, HAVESUBJ}), tree);
}
ParseNode *vp045_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM, PASSIV}) && !has(tree, HAVESUBJ), tree);
}
ParseNode *vp046_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {INFFORM, PASSIV}) && !any_of(tree, {COORDED, HAVESUBJ}) &&
                     !any_child(tree, {OBJ2}) && two_object_passive(tree),
                 tree);
}
ParseNode *vp047_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM, PASSIV}) && !has(tree, HAVESUBJ) && !any_child(tree, {OBJ2}) &&
                     two_object_passive(tree),
                 tree);
}

// ---- tests: the infinitive after "do" ----

ParseNode *vp048_vp(ParseNode *tree) {
  return pass_if(has(tree, INFFORM) && !any_of(tree, {COORDED, PSMOD, PSMODS}) && !any_child(tree, {OBJ, SCOMP}) &&
                     only_with_psimod(tree, {HAVESLOT}),
                 tree);
}
ParseNode *vp049_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM}) && !any_of(tree, {PSMOD, PSMODS}) && !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp050_vp(ParseNode *tree) {
  return pass_if(has(tree, INFFORM) && !any_of(tree, {COORDED, PSMOD, PSMODS, PASSIV, HAVESUBJ}) &&
                     !any_child(tree, {SUBJ, SCOMP}) && only_with_psimod(tree, {HAVESLOT}),
                 tree);
}
ParseNode *vp051_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM}) && !any_of(tree, {PSMOD, PSMODS, PASSIV, HAVESUBJ}) &&
                     !any_child(tree, {SUBJ, SCOMP}),
                 tree);
}
ParseNode *vp052_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {INFFORM, PASSIV}) && !any_of(tree, {COORDED, PSMOD, PSMODS, HAVESLOT, HAVESUBJ}) &&
                     !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp053_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM, PASSIV}) && !any_of(tree, {PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp054_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {INFFORM, PASSIV}) && !any_of(tree, {COORDED, PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ2, OBJ, SCOMP}) && only_with_psimod(tree, {HAVESLOT}) &&
                     two_object_passive(tree),
                 tree);
}
ParseNode *vp055_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM, PASSIV}) && !any_of(tree, {PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ2, OBJ, SCOMP}) && two_object_passive(tree),
                 tree);
}

// ---- tests: the infinitive after "need" ----

ParseNode *vp056_vp(ParseNode *tree) {
  return pass_if(has(tree, INFFORM) && !any_of(tree, {COORDED, PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp057_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, INFFORM}) && !any_of(tree, {PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp058_vp(ParseNode *tree) {
  return pass_if(has(tree, INFFORM) && !any_of(tree, {COORDED, PSMOD, PSMODS, PASSIV, HAVESUBJ}) &&
                     !any_child(tree, {SUBJ, SCOMP}),
                 tree);
}
ParseNode *vp060_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {INFFORM, PASSIV}) && !any_of(tree, {COORDED, PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp062_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {INFFORM, PASSIV}) && !any_of(tree, {COORDED, PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ2, OBJ, SCOMP}) && two_object_passive(tree),
                 tree);
}

// ---- tests: the past participle after "have" ----

ParseNode *vp064_vp(ParseNode *tree) {
  return pass_if(has(tree, PASTPFORM) && !any_of(tree, {COORDED, PSMOD, PSMODS}) && !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp065_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, PASTPFORM}) && !any_of(tree, {PSMOD, PSMODS}) &&
                     !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp066_vp(ParseNode *tree) {
  return pass_if(has(tree, PASTPFORM) && !any_of(tree, {COORDED, PSMOD, PSMODS, PASSIV, HAVESUBJ}) &&
                     !any_child(tree, {SUBJ, SCOMP}),
                 tree);
}
ParseNode *vp067_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, PASTPFORM}) && !any_of(tree, {PSMOD, PSMODS, PASSIV, HAVESUBJ}) &&
                     !any_child(tree, {SUBJ, SCOMP}),
                 tree);
}
ParseNode *vp068_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {PASTPFORM, PASSIV}) && !any_of(tree, {COORDED, PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp069_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, PASTPFORM, PASSIV}) && !any_of(tree, {PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ, SCOMP}),
                 tree);
}
ParseNode *vp070_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {PASTPFORM, PASSIV}) && !any_of(tree, {COORDED, PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ2, OBJ, SCOMP}) && two_object_passive(tree),
                 tree);
}
ParseNode *vp071_vp(ParseNode *tree) {
  return pass_if(all_of(tree, {COORDED, PASTPFORM, PASSIV}) && !any_of(tree, {PSMOD, PSMODS, HAVESUBJ}) &&
                     !any_child(tree, {OBJ2, OBJ, SCOMP}) && two_object_passive(tree),
                 tree);
}

// ---- tests: the participle after "be" ----

ParseNode *vp072_presp(ParseNode *tree) {
  return pass_if(!any_of(tree, {PSMOD, PSMODS, COORDED}) && !any_child(tree, {OBJ, AMODS, SCOMP}), tree);
}
ParseNode *vp073_presp(ParseNode *tree) {
  return pass_if(has(tree, COORDED) && !any_of(tree, {PSMOD, PSMODS}) && !any_child(tree, {OBJ, AMODS, SCOMP}), tree);
}
ParseNode *vp074_presp(ParseNode *tree) {
  return pass_if(!any_of(tree, {PSMOD, PSMODS, PASSIV, COORDED}) && !any_child(tree, {AMODS, OBJ, SCOMP}), tree);
}
ParseNode *vp075_presp(ParseNode *tree) {
  return pass_if(has(tree, PASSIV) && !any_of(tree, {PSMOD, PSMODS, COORDED}) && !any_child(tree, {AMODS, OBJ, SCOMP}),
                 tree);
}
ParseNode *vp076_presp(ParseNode *tree) {
  return pass_if(has(tree, PASSIV) && !any_of(tree, {PSMOD, PSMODS, COORDED}) &&
                     !any_child(tree, {OBJ2, OBJ, SCOMP, AMODS}) && two_object_passive(tree),
                 tree);
}
ParseNode *vp077_presp(ParseNode *tree) {
  return pass_if(has(tree, COORDED) && !any_of(tree, {PSMOD, PSMODS, PASSIV}) && !any_child(tree, {AMODS, OBJ, SCOMP}),
                 tree);
}
ParseNode *vp078_presp(ParseNode *tree) {
  return pass_if(all_of(tree, {PASSIV, COORDED}) && !any_of(tree, {PSMOD, PSMODS}) &&
                     !any_child(tree, {AMODS, OBJ, SCOMP}),
                 tree);
}
ParseNode *vp079_presp(ParseNode *tree) {
  return pass_if(all_of(tree, {PASSIV, COORDED}) && !any_of(tree, {PSMOD, PSMODS}) &&
                     !any_child(tree, {OBJ2, OBJ, AMODS, SCOMP}) && two_object_passive(tree),
                 tree);
}
ParseNode *vp080_pastp(ParseNode *tree) {
  return pass_if(!any_of(tree, {PSMOD, PSMODS, COORDED}) && only_with_psimod(tree, {HAVESLOT}), tree);
}
ParseNode *vp081_pastp(ParseNode *tree) {
  return pass_if(has(tree, COORDED) && !any_of(tree, {PSMOD, PSMODS}) && only_with_psimod(tree, {HAVESLOT}), tree);
}

// ---- tests: the adverb after the auxiliary ----

// A node without PRED reads as "" and is refused.
ParseNode *vp103_avp(ParseNode *tree) { return pass_if(pred_is(tree, "scarce"), tree); }

// ---- the steps of the auxiliary builds ----
//
// The new node is a deep copy of the governed phrase (constituent 2), so its
// conjuncts are copies too: the steps write into them and into nothing the
// chart holds.

namespace {

// T: the tense set as the auxiliary has it, each bit set or cleared.
void take_tense(ParseNode *node, const ParseNode *aux) {
  for (int f : kTenseSet) copy_feature(node, f, aux);
}

// N: NEG when the auxiliary or the phrase is negated (a conjunct takes it
// from the two constituents, not from its own bit). The mark of a "never"
// goes with it ("can never open").
void merge_negation(ParseNode *node, ParseNode *const *c) {
  from_either(node, NEG, c[0], c[1]);
  from_either(node, NEVERNEG, c[0], c[1]);
}

// A: the auxiliary's word as AUXVERB (cut to the field, as every AUXVERB is).
void mark_auxiliary(ParseNode *node, const ParseNode *aux) {
  set_auxverb(node, aux->EPRED);
  set_indic(node, HAVEAUX, true);
}

// I(role): the subject the auxiliary took in a question, a copy of it,
// attached under `role`; the auxiliary's own subject stays where it is.
void hand_over_subject(ParseNode *r, const ParseNode *aux, int role) {
  set_indic(r, HAVESUBJ, true);
  set_indic(r, INV, true);
  ParseNode *subject = collect_children_role(aux, SUBJ);
  if (subject != nullptr) attach_child(r, role, subject);
  merge_rule_history(r, aux);
}

// One conjunct step: `step` applied to every CMODS child, in list order.
template <class Step> void each_conjunct(ParseNode *r, Step step) {
  for (AttrsCell *cell = r->ATTRS; cell != nullptr; cell = cell->next)
    if (cell->child != nullptr && cell->child->FUNC == CMODS) step(cell->child);
}

// The conjunct steps, each one pass.
void conjuncts_take_tense(ParseNode *r, const ParseNode *aux) {
  each_conjunct(r, [aux](ParseNode *k) { take_tense(k, aux); });
}
void conjuncts_merge_negation(ParseNode *r, ParseNode *const *c) {
  each_conjunct(r, [c](ParseNode *k) { merge_negation(k, c); });
}
void conjuncts_mark_auxiliary(ParseNode *r, const ParseNode *aux) {
  each_conjunct(r, [aux](ParseNode *k) { mark_auxiliary(k, aux); });
}
void conjuncts_set(ParseNode *r, int feature, bool on) {
  each_conjunct(r, [feature, on](ParseNode *k) { set_indic(k, feature, on); });
}
void conjuncts_become_vp(ParseNode *r) {
  each_conjunct(r, [](ParseNode *k) { set_cat(k, VP); });
}

ParseNode *governed(ParseNode *const *c, const char *name, double weight, ParseNode *r) {
  return finish_build(r, name, weight, c, 2, 1);
}

// The plain phrase under a modal, "do" or "need": T, N, A.
ParseNode *plain_infinitive(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = copy_head(c[1]);
  take_tense(r, c[0]);
  merge_negation(r, c);
  mark_auxiliary(r, c[0]);
  return governed(c, name, weight, r);
}

// The phrase under an auxiliary that took its subject: T, N, I(role), A.
ParseNode *inverted_infinitive(ParseNode *const *c, int role, const char *name, double weight) {
  ParseNode *r = copy_head(c[1]);
  take_tense(r, c[0]);
  merge_negation(r, c);
  hand_over_subject(r, c[0], role);
  mark_auxiliary(r, c[0]);
  return governed(c, name, weight, r);
}

// A coordination under an auxiliary: T, N, HAVEAUX, I(role) when `role` is
// not 0; then on the conjuncts T, N (when `negate_conjuncts`), A. The
// AUXVERB goes on the conjuncts only, each of which is a verb phrase of its
// own.
ParseNode *auxiliary_coordination(ParseNode *const *c, int role, bool negate_conjuncts) {
  ParseNode *r = copy_head(c[1]);
  take_tense(r, c[0]);
  merge_negation(r, c);
  set_indic(r, HAVEAUX, true);
  if (role != 0) hand_over_subject(r, c[0], role);
  conjuncts_take_tense(r, c[0]);
  if (negate_conjuncts) conjuncts_merge_negation(r, c);
  conjuncts_mark_auxiliary(r, c[0]);
  return r;
}

ParseNode *coordinated_infinitive(ParseNode *const *c, int role, bool negate_conjuncts, const char *name,
                                  double weight) {
  return governed(c, name, weight, auxiliary_coordination(c, role, negate_conjuncts));
}

// "have" and a past participle: HAVESUBJ as the auxiliary has it decides,
// after any hand-over.
ParseNode *perfect(ParseNode *const *c, int role, const char *name, double weight) {
  ParseNode *r = copy_head(c[1]);
  take_tense(r, c[0]);
  if (role != 0) hand_over_subject(r, c[0], role);
  merge_negation(r, c);
  copy_feature(r, HAVESUBJ, c[0]);
  set_indic(r, PERFECT, true);
  return governed(c, name, weight, r);
}

ParseNode *coordinated_perfect(ParseNode *const *c, int role, const char *name, double weight) {
  ParseNode *r = copy_head(c[1]);
  take_tense(r, c[0]);
  merge_negation(r, c);
  set_indic(r, PERFECT, true);
  if (role != 0) hand_over_subject(r, c[0], role);
  conjuncts_take_tense(r, c[0]);
  conjuncts_merge_negation(r, c);
  conjuncts_set(r, PERFECT, true);
  return governed(c, name, weight, r);
}

// "be" and a participle: a VP of the auxiliary's tense and negation, marked
// `aspect` (PROGRESS or PASSIV), no longer a "be" verb; I(role) when `role`
// is not 0.
ParseNode *be_phrase(ParseNode *const *c, int aspect, int role) {
  ParseNode *r = copy_head(c[1]);
  set_cat(r, VP);
  take_tense(r, c[0]);
  merge_negation(r, c);
  if (role != 0) hand_over_subject(r, c[0], role);
  set_indic(r, aspect, true);
  set_indic(r, BEVERB, false);
  return r;
}

ParseNode *be_participle(ParseNode *const *c, int aspect, int role, const char *name, double weight) {
  return governed(c, name, weight, be_phrase(c, aspect, role));
}

// The conjuncts under "be": N, CAT VP, T, then each mark in order, then
// BEVERB cleared.
void be_conjuncts(ParseNode *r, ParseNode *const *c, std::initializer_list<int> marks) {
  conjuncts_merge_negation(r, c);
  conjuncts_become_vp(r);
  conjuncts_take_tense(r, c[0]);
  for (int mark : marks) conjuncts_set(r, mark, true);
  conjuncts_set(r, BEVERB, false);
}

// "be" and a coordination of participles; the conjuncts take `marks`.
ParseNode *be_coordination(ParseNode *const *c, int aspect, int role, std::initializer_list<int> marks,
                           const char *name, double weight) {
  ParseNode *r = be_phrase(c, aspect, role);
  be_conjuncts(r, c, marks);
  return governed(c, name, weight, r);
}

// "be" and a coordination of present participles after a question's
// subject. The progressive aspect is set on the node and on each conjunct as
// the rule without subject sets it, or "are they singing and dancing" would
// lose it.
ParseNode *inverted_progressive_coordination(ParseNode *const *c, int role, const char *name, double weight) {
  return be_coordination(c, PROGRESS, role, {PROGRESS, HAVESUBJ}, name, weight);
}

// The negated auxiliary: the adverb is absorbed, the auxiliary keeps its
// place as a verb, NEG set and PSMOD cleared.
ParseNode *negated_auxiliary(ParseNode *const *c, std::initializer_list<int> marks, const char *name, double weight) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, NEG, true);
  set_indic(r, NEVERNEG, pred_is(c[1], "never"));
  for (int mark : marks) set_indic(r, mark, true);
  set_indic(r, PSMOD, false);
  return finish_build(r, name, weight, c, 2, 0);
}

}  // namespace

// ---- builds: modal ----

ParseNode *vp040(ParseNode *const *c) { return plain_infinitive(c, "vp040", 6.5); }

// The modal's own negation does not reach these conjuncts.
ParseNode *vp041(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  take_tense(r, c[0]);
  set_indic(r, HAVEAUX, true);
  merge_negation(r, c);
  conjuncts_take_tense(r, c[0]);
  conjuncts_mark_auxiliary(r, c[0]);
  return governed(c, "vp041", 3.51, r);
}

ParseNode *vp042(ParseNode *const *c) { return inverted_infinitive(c, SUBJ, "vp042", 2.5); }

// The negation stays with the conjuncts; the coordination node itself ends
// without NEG.
ParseNode *vp043(ParseNode *const *c) {
  ParseNode *r = auxiliary_coordination(c, SUBJ, true);
  set_indic(r, NEG, false);
  return governed(c, "vp043", 2.5, r);
}

ParseNode *vp044(ParseNode *const *c) { return inverted_infinitive(c, OBJ, "vp044", 2.5); }

// As vp041: no negation into the conjuncts.
ParseNode *vp045(ParseNode *const *c) { return coordinated_infinitive(c, OBJ, false, "vp045", 2.5); }

ParseNode *vp046(ParseNode *const *c) { return inverted_infinitive(c, OBJ2, "vp046", 2.4); }
ParseNode *vp047(ParseNode *const *c) { return coordinated_infinitive(c, OBJ2, true, "vp047", 2.4); }

// ---- builds: "do" ----

ParseNode *vp048(ParseNode *const *c) { return plain_infinitive(c, "vp048", 2.5); }
ParseNode *vp049(ParseNode *const *c) { return coordinated_infinitive(c, 0, true, "vp049", 2.5); }
ParseNode *vp050(ParseNode *const *c) { return inverted_infinitive(c, SUBJ, "vp050", 2.5); }
ParseNode *vp051(ParseNode *const *c) { return coordinated_infinitive(c, SUBJ, true, "vp051", 2.5); }
ParseNode *vp052(ParseNode *const *c) { return inverted_infinitive(c, OBJ, "vp052", 2.5); }
ParseNode *vp053(ParseNode *const *c) { return coordinated_infinitive(c, OBJ, true, "vp053", 2.5); }
ParseNode *vp054(ParseNode *const *c) { return inverted_infinitive(c, OBJ2, "vp054", 2.4); }
ParseNode *vp055(ParseNode *const *c) { return coordinated_infinitive(c, OBJ2, true, "vp055", 2.4); }

// ---- builds: "need" ----

ParseNode *vp056(ParseNode *const *c) { return plain_infinitive(c, "vp056", 0.5); }
ParseNode *vp057(ParseNode *const *c) { return coordinated_infinitive(c, 0, true, "vp057", 0.5); }
ParseNode *vp058(ParseNode *const *c) { return inverted_infinitive(c, SUBJ, "vp058", 0.8); }
ParseNode *vp059(ParseNode *const *c) { return coordinated_infinitive(c, SUBJ, true, "vp059", 0.8); }
ParseNode *vp060(ParseNode *const *c) { return inverted_infinitive(c, OBJ, "vp060", 0.8); }
ParseNode *vp061(ParseNode *const *c) { return coordinated_infinitive(c, OBJ, true, "vp061", 0.7); }
ParseNode *vp062(ParseNode *const *c) { return inverted_infinitive(c, OBJ2, "vp062", 0.7); }
ParseNode *vp063(ParseNode *const *c) { return coordinated_infinitive(c, OBJ2, true, "vp063", 0.7); }

// ---- builds: "have" ----

ParseNode *vp064(ParseNode *const *c) { return perfect(c, 0, "vp064", 60.0); }
ParseNode *vp065(ParseNode *const *c) { return coordinated_perfect(c, 0, "vp065", 60.0); }
ParseNode *vp066(ParseNode *const *c) { return perfect(c, SUBJ, "vp066", 60.0); }
ParseNode *vp067(ParseNode *const *c) { return coordinated_perfect(c, SUBJ, "vp067", 60.0); }
ParseNode *vp068(ParseNode *const *c) { return perfect(c, OBJ, "vp068", 60.0); }
ParseNode *vp069(ParseNode *const *c) { return coordinated_perfect(c, OBJ, "vp069", 60.0); }
ParseNode *vp070(ParseNode *const *c) { return perfect(c, OBJ2, "vp070", 59.9); }
ParseNode *vp071(ParseNode *const *c) { return coordinated_perfect(c, OBJ2, "vp071", 59.9); }

// ---- builds: "be" ----

ParseNode *vp072(ParseNode *const *c) { return be_participle(c, PROGRESS, 0, "vp072", 9.5); }

ParseNode *vp073(ParseNode *const *c) { return be_coordination(c, PROGRESS, 0, {PROGRESS}, "vp073", 15.21); }

ParseNode *vp074(ParseNode *const *c) { return be_participle(c, PROGRESS, SUBJ, "vp074", 9.2); }
ParseNode *vp075(ParseNode *const *c) { return be_participle(c, PROGRESS, OBJ, "vp075", 15.2); }
ParseNode *vp076(ParseNode *const *c) { return be_participle(c, PROGRESS, OBJ2, "vp076", 9.1); }
ParseNode *vp077(ParseNode *const *c) { return inverted_progressive_coordination(c, SUBJ, "vp077", 15.21); }
ParseNode *vp078(ParseNode *const *c) { return inverted_progressive_coordination(c, OBJ, "vp078", 9.21); }
ParseNode *vp079(ParseNode *const *c) { return inverted_progressive_coordination(c, OBJ2, "vp079", 15.11); }

ParseNode *vp080(ParseNode *const *c) { return be_participle(c, PASSIV, 0, "vp080", 5.2); }

ParseNode *vp081(ParseNode *const *c) { return be_coordination(c, PASSIV, 0, {PASSIV}, "vp081", 10.21); }

ParseNode *vp083(ParseNode *const *c) { return be_participle(c, PASSIV, OBJ, "vp083", 5.2); }

// The passive mark comes before the hand-over here.
ParseNode *vp086(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_cat(r, VP);
  take_tense(r, c[0]);
  merge_negation(r, c);
  set_indic(r, PASSIV, true);
  hand_over_subject(r, c[0], OBJ);
  set_indic(r, BEVERB, false);
  be_conjuncts(r, c, {PASSIV, HAVESUBJ});
  return governed(c, "vp086", 10.21, r);
}

// ---- builds: negated auxiliaries ----

ParseNode *vp100(ParseNode *const *c) { return negated_auxiliary(c, {VANAPR, MODAL}, "vp100", 1.61); }
ParseNode *vp101(ParseNode *const *c) { return negated_auxiliary(c, {VANAPR, PERFECT, MODAL}, "vp101", 1.01); }
ParseNode *vp102(ParseNode *const *c) { return negated_auxiliary(c, {}, "vp102", 1.31); }
ParseNode *vp103(ParseNode *const *c) { return negated_auxiliary(c, {}, "vp103", 1.01); }

}  // namespace vorlam
