// Rule file 7, adjuncts (vp228 to vp239).
//
// Function-word compares are exact and case-sensitive; a phrase without an
// FWORD text reads as "", so a "one of" test refuses it and a "none of" test
// passes it.
#include "engine/grammar/adjunct_rules.h"

#include <cstddef>

#include "engine/grammar/build_steps.h"
#include "engine/grammar/grammar_checks.h"

namespace vorlam {

using namespace sym;
using steps::copy_feature;
using steps::copy_head;
using steps::has;
using steps::implies;
using steps::in_list;
using steps::pass_if;
using steps::set_function_word;
using steps::text_is;

namespace {

// Prepositions whose phrases have rules of their own after a verb phrase:
// the agent "by" (vp234, vp235) and "to"/"of" (vp232).
constexpr const char *kOwnRulePrepositions[] = {"by", "to", "of"};
constexpr const char *kToOf[] = {"to", "of"};
constexpr const char *kByOf[] = {"by", "of"};

const char *fword(const ParseNode *tree) { return fword_text(tree); }

// A verb phrase that takes an adjunct after it: extended only as a
// coordination, and active.
bool adjunct_host(const ParseNode *tree) { return implies(tree, XMOD, COORDED) && !has(tree, PASSIV); }

// A verb phrase whose complement is filled by a plain one (not an idiom, a
// subject complement, an adverb after it or a second object), so that a
// prepositional phrase after it more likely belongs to the complement.
bool filled_plainly(const ParseNode *tree) {
  return has(tree, HAVESLOT) && !has(tree, PSIMOD) && !has_child_role(tree, SCOMP) && !has(tree, PSMODS) &&
         !has_child_role(tree, OBJ2);
}

// A prepositional phrase that starts no sentence, with a function word none
// of `words`.
template <std::size_t N> bool phrase_not_after(const ParseNode *tree, const char *const (&words)[N]) {
  return !in_list(fword(tree), words) && !has(tree, SENTBEGIN);
}

// NEG of a verb phrase with an adjunct before it: the adjunct's AJPNEG ("in
// no way") or the verb phrase's own NEG. The adjunct alone would clear the
// negation of "in fact did not sign".
void fronted_negation(ParseNode *r, ParseNode *const *c) { set_indic(r, NEG, has(c[0], AJPNEG) || has(c[1], NEG)); }

// vp228 and vp229: constituent 1 under ADJUNCT before the verb phrase.
ParseNode *fronted_adjunct(ParseNode *const *c, const char *name) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, PRMOD, true);
  copy_feature(r, XMOD, c[0]);
  attach_child(r, ADJUNCT, c[0]);
  fronted_negation(r, c);
  prefer_by_feature(r, c[0], PSIMOD, 1, 9.0);
  prefer_by_feature(r, c[0], COMMOD, 1, 9.0);
  return finish_build(r, name, 0.1, c, 2, 1);
}

// One rule of vp230 to vp238: its name, the relation of the prepositional
// phrase, and its factors on the verb phrase (0 for none) and constant.
struct PhraseAfter {
  const char *name;
  int role;
  double adjunct_child;  // the verb phrase already has an ADJUNCT child
  double intransitive;   // the verb phrase has INTRAN1
  double weight;
};

// The steps vp230 to vp238 share: PSMOD; XMOD from the phrase's XMOD or PPV;
// the phrase attached; NEG from the verb phrase or the phrase (NEG or
// AJPNEG); weigh_psimod_attach; the factors on the verb phrase as it came
// (a COORDED or COMMOD one ×0.7 each); the constant. As SUBJ (vp235) the
// phrase loses its function word "by" on this call's copy first, and is
// attached after the NEG step.
ParseNode *phrase_after(ParseNode *const *c, const PhraseAfter &rule) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  set_indic(r, XMOD, has(c[1], XMOD) || has(c[1], PPV));
  if (rule.role != SUBJ) attach_child(r, rule.role, c[1]);
  set_indic(r, NEG, has(c[0], NEG) || has(c[1], NEG) || has(c[1], AJPNEG));
  if (rule.role == SUBJ) {
    set_function_word(c[1], "");  // EFWORD keeps "by"
    attach_child(r, SUBJ, c[1]);
  }
  weigh_psimod_attach(r);
  if (rule.adjunct_child != 0.0) prefer_by_role(r, c[0], ADJUNCT, 1, rule.adjunct_child);
  if (rule.intransitive != 0.0) prefer_by_feature(r, c[0], INTRAN1, 1, rule.intransitive);
  prefer_by_feature(r, c[0], COORDED, 1, 0.7);
  prefer_by_feature(r, c[0], COMMOD, 1, 0.7);
  return finish_build(r, rule.name, rule.weight, c, 2, 0);
}

constexpr PhraseAfter kVp230 = {"vp230", ADJUNCT, 0.3, 1.4, 0.95};
constexpr PhraseAfter kVp231 = {"vp231", ADJUNCT, 0.3, 1.4, 0.75};
constexpr PhraseAfter kVp232 = {"vp232", ADJUNCT, 0.3, 1.2, 0.75};
constexpr PhraseAfter kVp234 = {"vp234", ADJUNCT, 0.0, 0.0, 0.9};
constexpr PhraseAfter kVp235 = {"vp235", SUBJ, 0.0, 0.0, 2.5};
constexpr PhraseAfter kVp236 = {"vp236", ADJUNCT, 0.3, 0.0, 1.0};
constexpr PhraseAfter kVp237 = {"vp237", ADJUNCT, 0.0, 0.0, 1.1};
constexpr PhraseAfter kVp238 = {"vp238", ADJUNCT, 0.3, 1.4, 0.95};

}  // namespace

// ---- tests ----

ParseNode *vp228_vp(ParseNode *tree) {
  return pass_if(!has(tree, MODAL) && !has_child_role(tree, ADJUNCT) && !has(tree, BEVERB), tree);
}

ParseNode *vp229_vp(ParseNode *tree) {
  return pass_if(implies(tree, XMOD, COORDED) && !has(tree, MODAL) && !has(tree, BEVERB) &&
                     (!has(tree, HAVESLOT) || has_child_role(tree, SCOMP)) && !has_child_role(tree, ADJUNCT),
                 tree);
}

ParseNode *vp230_vp(ParseNode *tree) {
  return pass_if(adjunct_host(tree) && !(has_child_role(tree, A_NODE) && filled_plainly(tree)), tree);
}

ParseNode *vp230_pp(ParseNode *tree) {
  return pass_if(phrase_not_after(tree, kOwnRulePrepositions) && !has(tree, COMMOD), tree);
}

ParseNode *vp231_pp(ParseNode *tree) {
  return pass_if(phrase_not_after(tree, kOwnRulePrepositions) && has(tree, COMMOD), tree);
}

ParseNode *vp232_vp(ParseNode *tree) { return pass_if(adjunct_host(tree) && !filled_plainly(tree), tree); }

ParseNode *vp232_pp(ParseNode *tree) { return pass_if(in_list(fword(tree), kToOf) && !has(tree, SENTBEGIN), tree); }

ParseNode *vp234_vp(ParseNode *tree) { return pass_if(adjunct_host(tree), tree); }

ParseNode *vp234_pp(ParseNode *tree) { return pass_if(text_is(fword(tree), "by") && !has(tree, SENTBEGIN), tree); }

ParseNode *vp235_vp(ParseNode *tree) {
  return pass_if(implies(tree, XMOD, COORDED) && has(tree, PASSIV) && !has_child_role(tree, SUBJ), tree);
}

ParseNode *vp236_vp(ParseNode *tree) {
  return pass_if(implies(tree, XMOD, COORDED) && has(tree, PASSIV) &&
                     (!has(tree, HAVESLOT) || has_child_role(tree, OBJ) || has_child_role(tree, SCOMP)),
                 tree);
}

ParseNode *vp236_pp(ParseNode *tree) { return pass_if(phrase_not_after(tree, kByOf), tree); }

ParseNode *vp237_pp(ParseNode *tree) {
  return pass_if(has_child_role(tree, MODS) && !text_is(fword(tree), "of"), tree);
}

ParseNode *vp239_vp(ParseNode *tree) { return pass_if(!has(tree, MODAL), tree); }

// ---- builds ----

ParseNode *vp228(ParseNode *const *c) { return fronted_adjunct(c, "vp228"); }
ParseNode *vp229(ParseNode *const *c) { return fronted_adjunct(c, "vp229"); }

ParseNode *vp230(ParseNode *const *c) { return phrase_after(c, kVp230); }
ParseNode *vp231(ParseNode *const *c) { return phrase_after(c, kVp231); }
ParseNode *vp232(ParseNode *const *c) { return phrase_after(c, kVp232); }
ParseNode *vp234(ParseNode *const *c) { return phrase_after(c, kVp234); }
ParseNode *vp235(ParseNode *const *c) { return phrase_after(c, kVp235); }
ParseNode *vp236(ParseNode *const *c) { return phrase_after(c, kVp236); }
ParseNode *vp237(ParseNode *const *c) { return phrase_after(c, kVp237); }
ParseNode *vp238(ParseNode *const *c) { return phrase_after(c, kVp238); }

ParseNode *vp239(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, PRMOD, true);
  attach_child(r, ADJUNCT, c[0]);
  return finish_build(r, "vp239", kNoRuleWeight, c, 2, 1);
}

}  // namespace vorlam
