// The noun-phrase rules that call the grammar checks: the preference factors
// on a constituent's features and children, the guards on a head's case and
// on a relative clause's agreement, and the coordination of noun phrases.
#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/grammar_checks.h"
#include "engine/grammar/noun_phrase_rules.h"
#include "engine/grammar/rule_helpers.h"

namespace vorlam {

using namespace sym;
using namespace rule_helpers;

namespace {



// A noun (constituent 1) before the noun phrase (2) under NMODS; np045 to np053.
ParseNode *noun_before(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  attach_child(r, NMODS, c[0]);
  return r;
}

}  // namespace

// ---- rule file 1 ----

ParseNode *np010(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, NP);
  set_indic(r, OBJP, true);
  set_indic(r, SUBJP, true);
  prefer_by_feature(r, c[0], POSSESIVE, 1, 0.5);
  return finish_build(r, "np010", 1.02, c, 1, 0);
}

ParseNode *np030(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  copy_feature(r, QUESFLAG, c[0]);
  copy_feature(r, AJPNEG, c[0]);
  from_either(r, NEG, c[0], c[1]);
  attach_child(r, AMODS, c[0]);
  prefer_by_feature(r, c[0], PSIMOD, 1, 0.02);
  prefer_by_feature(r, c[1], PRVMOD, 1, 0.3);
  prefer_by_feature(r, c[1], RESTRIC, 1, 0.1);
  prefer_by_feature(r, c[0], COORDED, 1, 0.3);
  prefer_by_feature(r, c[1], TIME, 1, 0.7);
  return finish_build(r, "np030", 0.93, c, 2, 1);
}

ParseNode *np031(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  set_indic(r, RESTRIC, true);
  from_either(r, NEG, c[0], c[1]);
  copy_feature(r, QUESFLAG, c[0]);
  copy_feature(r, AJPNEG, c[0]);
  attach_child(r, AMODS, c[0]);
  prefer_by_feature(r, c[0], PSIMOD, 1, 0.02);
  prefer_by_feature(r, c[0], QUESFLAG, 1, 2.0);  // its test refuses QUESFLAG: never applies
  return finish_build(r, "np031", 0.83, c, 2, 1);
}

ParseNode *np045(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  set_indic(r, QUOTED, false);
  prefer_by_feature(r, c[0], PLUR, 1, 0.7);
  prefer_by_feature(r, c[0], PSIMOD, 1, 0.3);
  prefer_by_feature(r, c[1], PRNOUN, 1, 0.8);
  prefer_by_feature(r, c[1], KNUM, 1, 0.1);
  prefer_by_feature(r, c[1], PSIMOD, 1, 0.7);
  prefer_by_feature(r, c[1], TIME, 1, 0.7);
  prefer_by_feature(r, c[1], QUOTED, 1, 0.01);
  prefer_by_role(r, c[1], NMODS, 1, 0.45);
  return finish_build(r, "np045", 1.0, c, 2, 1);
}

ParseNode *np046(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  prefer_by_feature(r, c[1], PRNOUN, 1, 1.9);
  prefer_by_feature(r, c[1], TIME, 1, 0.3);
  prefer_by_feature(r, c[1], KNUM, 1, 2.3);
  prefer_by_role(r, c[1], NMODS, 1, 0.75);
  prefer_by_role(r, c[1], AMODS, 1, 0.3);  // its test refuses an AMODS child: never applies
  return finish_build(r, "np046", 0.18, c, 2, 1);
}

ParseNode *np047(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  set_indic(r, QUOTED, false);
  prefer_by_feature(r, c[1], PRNOUN, 1, 0.7);
  prefer_by_feature(r, c[1], TIME, 1, 0.6);
  prefer_by_role(r, c[1], AMODS, 1, 0.8);
  return finish_build(r, "np047", 1.5, c, 2, 1);
}

ParseNode *np048(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  prefer_by_feature(r, c[1], PSMOD, 1, 0.3);  // its test refuses PSMOD: never applies
  prefer_by_feature(r, c[1], KNUM, 1, 3.9);
  prefer_by_feature(r, c[0], TIME, 1, 2.0);
  prefer_by_feature(r, c[1], TIME, 1, 0.6);
  prefer_by_feature(r, c[1], PRNOUN, 1, 1.9);
  prefer_by_role(r, c[1], NMODS, 1, 0.3);
  prefer_by_role(r, c[1], AMODS, 1, 0.5);
  return finish_build(r, "np048", 1.0, c, 2, 1);
}

ParseNode *np049(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  prefer_by_role(r, c[1], AMODS, 1, 0.3);
  return finish_build(r, "np049", 0.5, c, 2, 1);
}

ParseNode *np053(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  prefer_by_feature(r, c[1], PSMOD, 1, 0.3);  // its test refuses PSMOD: never applies
  prefer_by_role(r, c[1], AMODS, 1, 0.3);
  return finish_build(r, "np053", 1.0, c, 2, 1);
}

// A prepositional phrase after the noun phrase under ADJUNCT; np050 to np052.
// Null unless the head can stand as an object (or is a name or a number).
static ParseNode *with_adjunct(const char *name, ParseNode *const *c, double weight, bool human, bool coorded) {
  ParseNode *r = copy_head(c[0]);
  if (!has_feature_or_num(c[0], OBJP)) return nullptr;
  set_indic(r, PSMOD, true);
  set_indic(r, XMOD, has(c[1], XMOD) || has(c[1], PPV));
  if (human) from_either(r, HUMAN, c[0], c[1]);
  attach_child(r, ADJUNCT, c[1]);
  if (coorded) prefer_by_feature(r, c[1], COORDED, 1, 0.8);
  return finish_build(r, name, weight, c, 2, 0);
}

ParseNode *np050(ParseNode *const *c) { return with_adjunct("np050", c, 1.41, false, true); }
ParseNode *np051(ParseNode *const *c) { return with_adjunct("np051", c, 1.11, true, true); }
ParseNode *np052(ParseNode *const *c) { return with_adjunct("np052", c, 0.81, true, false); }

ParseNode *np073(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, PRVMOD, true);
  attach_child(r, VMODS, c[0]);
  prefer_by_role(r, c[1], NMODS, 1, 0.3);
  return finish_build(r, "np073", 0.65, c, 2, 1);
}

ParseNode *np082(ParseNode *const *c) {
  ParseNode *r = post_modified_head(c);
  attach_child(r, PARTCL, c[1]);
  prefer_by_feature(r, c[1], PSMOD, 0, 0.4);
  return finish_build(r, "np082", 5.1, c, 2, 0);
}

ParseNode *np106(ParseNode *const *c) {
  ParseNode *r = post_modified_head(c);
  attach_child(r, PARTCL, c[1]);
  prefer_by_feature(r, c[0], HUMAN, 1, 2.0);
  prefer_by_feature(r, c[0], PRNOUN, 1, 2.0);
  return finish_build(r, "np106", 1.2, c, 2, 0);
}

// The head of a relative clause: null unless the clause agrees with the
// noun phrase as its subject; XMOD, PSMOD and COMMOD set.
static ParseNode *relative_head(ParseNode *const *c) {
  ParseNode *r = post_modified_head(c);
  if (!subject_verb_agreement(c[0], c[1])) return nullptr;
  from_either(r, COMMOD, c[0], c[1]);
  return r;
}

// The clause under RELCL without its complementizer, the ADVCL factor
// first; null when the head refuses the clause. np098 and np099 also drop
// the relative word (FWORD emptied, EFWORD kept), and their third
// constituent, the preposition stranded after the clause, is only scored:
// the Korean clause before the noun needs neither.
static ParseNode *with_relative(ParseNode *const *c, bool attach, bool stranded) {
  ParseNode *r = relative_head(c);
  if (r == nullptr) return nullptr;
  if (stranded) set_fword_and_efword(c[1], new_fword_cell(""));
  set_complz(c[1], "");
  if (attach) set_indic(r, ATTACH, true);
  attach_child(r, RELCL, c[1]);
  prefer_by_role(r, c[1], ADVCL, 1, 2.9);
  return r;
}

ParseNode *np090(ParseNode *const *c) {
  ParseNode *r = with_relative(c, false, false);
  if (r == nullptr) return nullptr;
  prefer_by_feature(r, c[0], COORDED, 1, 0.8);
  return finish_build(r, "np090", 1.1, c, 2, 0);
}

ParseNode *np091(ParseNode *const *c) {
  ParseNode *r = with_relative(c, false, false);
  if (r == nullptr) return nullptr;
  prefer_by_feature(r, c[1], BEVERB, 1, 0.3);
  return finish_build(r, "np091", 75.1, c, 2, 0);
}

ParseNode *np095(ParseNode *const *c) {
  ParseNode *r = with_relative(c, true, false);
  return r == nullptr ? nullptr : finish_build(r, "np095", 0.7, c, 2, 0);
}

ParseNode *np098(ParseNode *const *c) {
  ParseNode *r = with_relative(c, false, true);
  return r == nullptr ? nullptr : finish_build(r, "np098", 0.8, c, 3, 0);
}

ParseNode *np099(ParseNode *const *c) {
  ParseNode *r = with_relative(c, true, true);
  return r == nullptr ? nullptr : finish_build(r, "np099", 0.2, c, 3, 0);
}

// ---- rule file 2: coordination ----

namespace {

enum CoordFlags { kLift = 1, kCommod = 2, kNoPrnoun = 4, kClearSingular = 8 };

// Steps 1 to 3: null unless the first and last conjuncts agree in case and
// in QUESFLAG; then the copy of the joining word (`joiner`) as a noun phrase
// of part of speech CONJ, with the conjuncts' case and number.
ParseNode *begin_coordination(ParseNode *const *c, int n, int joiner, int flags) {
  const ParseNode *a = c[0];
  const ParseNode *b = c[n - 1];
  if (!conjunct_agreement(a, CASES, b, CASES) || !conjunct_agreement(a, QUESFLAG, b, QUESFLAG)) return nullptr;
  ParseNode *r = copy_head(c[joiner]);
  set_cat(r, NP);
  set_pos(r, CONJ);
  if (flags & kClearSingular) set_indic(r, SINGULAR, false);
  merge_conjunct_features(r, a, b);
  return r;
}

// 1 when the noun phrase ends in a "between" phrase over one noun phrase
// ("the distance between the border lines"), followed down its modifiers:
// the pair that "between" asks for is not complete yet.
bool between_awaits_pair(const ParseNode *t) {
  const ParseNode *m = get_child_role(t, ADJUNCT);
  for (int depth = 0; m != nullptr && depth < 3; depth++, m = get_child_role(m, ADJUNCT))
    if (text_is(fword_text(m), "between") && !has(m, COORDED) && m->POS != PRON) return true;
  return false;
}

// Steps 5 to 7, after the rule's own settings: the noun-phrase merge, the
// conjuncts under CMODS (the first one's own conjuncts instead when it is
// lifted, so that "A, B and C" is one flat list), the likeness factor.
ParseNode *end_coordination(ParseNode *r, const char *name, double weight, ParseNode *const *c, int n, int joiner,
                            int flags) {
  ParseNode *a = c[0];
  ParseNode *b = c[n - 1];
  // "the distance between the border lines and the text": the "and" gives
  // "between" its second noun; joining the whole phrase to the next noun
  // left the pair without it (테두리 선 사이의 거리와 텍스트).
  if (between_awaits_pair(a)) weight *= 0.3;
  from_either(r, PSMOD, a, b);
  copy_feature(r, DEF, a);
  copy_feature(r, INDEF, a);
  for (int f : {QUESFLAG, NEG, AJPNEG}) from_both(r, f, a, b);
  if (!(flags & kNoPrnoun)) from_both(r, PRNOUN, a, b);
  from_either(r, XMOD, a, b);
  from_both(r, KNUM, a, b);
  if (flags & kCommod) set_indic(r, COMMOD, true);
  if (flags & kLift) {
    attach_child(r, CMODS, collect_children_role(a, CMODS));
    merge_rule_history(r, a);
  } else {
    attach_child(r, CMODS, a);
  }
  attach_child(r, CMODS, b);
  coordination_preference(r, a, b);
  return finish_build(r, name, weight, c, n, joiner);
}


}  // namespace

ParseNode *np110(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, kClearSingular);
  if (r == nullptr) return nullptr;
  set_features(r, {COORDED, PLUR});
  return end_coordination(r, "np110", 2.4, c, 3, 1, 0);
}

ParseNode *np111(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_features(r, {SINGULAR, PLUR, COORDED});
  return end_coordination(r, "np111", 2.4, c, 3, 1, 0);
}

// "A and B and C": only a first conjunct joined by the same word is flattened.
ParseNode *np117(ParseNode *const *c) {
  if (!same_pred_text(c[0], c[1])) return nullptr;
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_features(r, {PLUR, COORDED});
  return end_coordination(r, "np117", 1.32, c, 3, 1, kLift);
}

ParseNode *np118(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 4, 2, 0);
  if (r == nullptr) return nullptr;
  set_features(r, {PLUR, COORDED});
  return end_coordination(r, "np118", 0.6, c, 4, 2, kLift | kNoPrnoun);
}

ParseNode *np119(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_features(r, {PLUR, COORDED, SUBJP});
  return end_coordination(r, "np119", 10.82, c, 3, 1, kLift | kCommod);
}

ParseNode *np130(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_features(r, {PLUR, COORDED, MIXED});
  return end_coordination(r, "np130", 1.52, c, 3, 1, 0);
}

ParseNode *np131(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_features(r, {COORDED, MIXED});
  return end_coordination(r, "np131", 1.32, c, 3, 1, 0);
}

// A comma list without a conjunction is no subject by itself ("A, B" before
// "and C" is); with the conjunction it is.
ParseNode *np135(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_indic(r, SUBJP, false);
  set_features(r, {PLUR, COORDED});
  return end_coordination(r, "np135", 0.31, c, 3, 1, kCommod);
}

ParseNode *np136(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 4, 2, 0);
  if (r == nullptr) return nullptr;
  set_features(r, {SUBJP, PLUR, COORDED});
  return end_coordination(r, "np136", 0.31, c, 4, 2, kCommod);
}

ParseNode *np138(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_indic(r, SUBJP, false);
  set_features(r, {PLUR, COORDED});
  return end_coordination(r, "np138", 1.92, c, 3, 1, kLift | kCommod);
}

ParseNode *np140(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 4, 2, 0);
  if (r == nullptr) return nullptr;
  set_features(r, {SUBJP, PLUR, COORDED});
  return end_coordination(r, "np140", 14.84, c, 4, 2, kLift | kCommod);
}

// ---- rule file 2: adjectives after the noun phrase ----

ParseNode *np150(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, AMODS, c[1]);
  prefer_by_role(r, c[0], AMODS, 1, 0.5);
  return finish_build(r, "np150", 2.5, c, 2, 0);
}

ParseNode *np151(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, AMODS, c[1]);
  set_indic(r, AUXRULE, true);
  prefer_by_role(r, c[0], AMODS, 1, 0.7);
  return finish_build(r, "np151", 0.5, c, 2, 0);
}

ParseNode *np153(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, AMODS, c[1]);
  prefer_by_feature(r, c[1], PRMOD, 1, 0.7);
  return finish_build(r, "np153", 0.721, c, 2, 0);
}

}  // namespace vorlam
