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

// f when constituent k carries the feature (want 1) or lacks it (want 0).
void when_feature(ParseNode *r, const ParseNode *k, int feature, double f, int want = 1) {
  prefer_by_feature(r, k, feature, want, f);
}
// f when constituent k has a child under the relation.
void when_child(ParseNode *r, const ParseNode *k, int relation, double f) { prefer_by_role(r, k, relation, 1, f); }

void set_from_either(ParseNode *r, const ParseNode *a, const ParseNode *b, int feature) {
  set_indic(r, feature, has(a, feature) || has(b, feature));
}
void set_from_both(ParseNode *r, const ParseNode *a, const ParseNode *b, int feature) {
  set_indic(r, feature, has(a, feature) && has(b, feature));
}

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
  when_feature(r, c[0], POSSESIVE, 0.5);
  return finish_build(r, "np010", 1.02, c, 1, 0);
}

ParseNode *np030(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  copy_feature(r, c[0], QUESFLAG);
  copy_feature(r, c[0], AJPNEG);
  set_from_either(r, c[0], c[1], NEG);
  attach_child(r, AMODS, c[0]);
  when_feature(r, c[0], PSIMOD, 0.02);
  when_feature(r, c[1], PRVMOD, 0.3);
  when_feature(r, c[1], RESTRIC, 0.1);
  when_feature(r, c[0], COORDED, 0.3);
  when_feature(r, c[1], TIME, 0.7);
  return finish_build(r, "np030", 0.93, c, 2, 1);
}

ParseNode *np031(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  set_indic(r, RESTRIC, true);
  set_from_either(r, c[0], c[1], NEG);
  copy_feature(r, c[0], QUESFLAG);
  copy_feature(r, c[0], AJPNEG);
  attach_child(r, AMODS, c[0]);
  when_feature(r, c[0], PSIMOD, 0.02);
  when_feature(r, c[0], QUESFLAG, 2.0);  // its test refuses QUESFLAG: never applies
  return finish_build(r, "np031", 0.83, c, 2, 1);
}

ParseNode *np045(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  set_indic(r, QUOTED, false);
  when_feature(r, c[0], PLUR, 0.7);
  when_feature(r, c[0], PSIMOD, 0.3);
  when_feature(r, c[1], PRNOUN, 0.8);
  when_feature(r, c[1], KNUM, 0.1);
  when_feature(r, c[1], PSIMOD, 0.7);
  when_feature(r, c[1], TIME, 0.7);
  when_feature(r, c[1], QUOTED, 0.01);
  when_child(r, c[1], NMODS, 0.45);
  return finish_build(r, "np045", 1.0, c, 2, 1);
}

ParseNode *np046(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  when_feature(r, c[1], PRNOUN, 1.9);
  when_feature(r, c[1], TIME, 0.3);
  when_feature(r, c[1], KNUM, 2.3);
  when_child(r, c[1], NMODS, 0.75);
  when_child(r, c[1], AMODS, 0.3);  // its test refuses an AMODS child: never applies
  return finish_build(r, "np046", 0.18, c, 2, 1);
}

ParseNode *np047(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  set_indic(r, QUOTED, false);
  when_feature(r, c[1], PRNOUN, 0.7);
  when_feature(r, c[1], TIME, 0.6);
  when_child(r, c[1], AMODS, 0.8);
  return finish_build(r, "np047", 1.5, c, 2, 1);
}

ParseNode *np048(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  when_feature(r, c[1], PSMOD, 0.3);  // its test refuses PSMOD: never applies
  when_feature(r, c[1], KNUM, 3.9);
  when_feature(r, c[0], TIME, 2.0);
  when_feature(r, c[1], TIME, 0.6);
  when_feature(r, c[1], PRNOUN, 1.9);
  when_child(r, c[1], NMODS, 0.3);
  when_child(r, c[1], AMODS, 0.5);
  return finish_build(r, "np048", 1.0, c, 2, 1);
}

ParseNode *np049(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  when_child(r, c[1], AMODS, 0.3);
  return finish_build(r, "np049", 0.5, c, 2, 1);
}

ParseNode *np053(ParseNode *const *c) {
  ParseNode *r = noun_before(c);
  when_feature(r, c[1], PSMOD, 0.3);  // its test refuses PSMOD: never applies
  when_child(r, c[1], AMODS, 0.3);
  return finish_build(r, "np053", 1.0, c, 2, 1);
}

// A prepositional phrase after the noun phrase under ADJUNCT; np050 to np052.
// Null unless the head can stand as an object (or is a name or a number).
static ParseNode *with_adjunct(const char *name, ParseNode *const *c, double weight, bool human, bool coorded) {
  ParseNode *r = copy_head(c[0]);
  if (!has_feature_or_num(c[0], OBJP)) return nullptr;
  set_indic(r, PSMOD, true);
  set_indic(r, XMOD, has(c[1], XMOD) || has(c[1], PPV));
  if (human) set_from_either(r, c[0], c[1], HUMAN);
  attach_child(r, ADJUNCT, c[1]);
  if (coorded) when_feature(r, c[1], COORDED, 0.8);
  return finish_build(r, name, weight, c, 2, 0);
}

ParseNode *np050(ParseNode *const *c) { return with_adjunct("np050", c, 1.41, false, true); }
ParseNode *np051(ParseNode *const *c) { return with_adjunct("np051", c, 1.11, true, true); }
ParseNode *np052(ParseNode *const *c) { return with_adjunct("np052", c, 0.81, true, false); }

ParseNode *np073(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, PRVMOD, true);
  attach_child(r, VMODS, c[0]);
  when_child(r, c[1], NMODS, 0.3);
  return finish_build(r, "np073", 0.65, c, 2, 1);
}

ParseNode *np082(ParseNode *const *c) {
  ParseNode *r = post_modified_head(c);
  attach_child(r, PARTCL, c[1]);
  when_feature(r, c[1], PSMOD, 0.4, 0);
  return finish_build(r, "np082", 5.1, c, 2, 0);
}

ParseNode *np106(ParseNode *const *c) {
  ParseNode *r = post_modified_head(c);
  attach_child(r, PARTCL, c[1]);
  when_feature(r, c[0], HUMAN, 2.0);
  when_feature(r, c[0], PRNOUN, 2.0);
  return finish_build(r, "np106", 1.2, c, 2, 0);
}

// The head of a relative clause: null unless the clause agrees with the
// noun phrase as its subject; XMOD, PSMOD and COMMOD set.
static ParseNode *relative_head(ParseNode *const *c) {
  ParseNode *r = post_modified_head(c);
  if (!subject_verb_agreement(c[0], c[1])) return nullptr;
  set_from_either(r, c[0], c[1], COMMOD);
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
  when_child(r, c[1], ADVCL, 2.9);
  return r;
}

ParseNode *np090(ParseNode *const *c) {
  ParseNode *r = with_relative(c, false, false);
  if (r == nullptr) return nullptr;
  when_feature(r, c[0], COORDED, 0.8);
  return finish_build(r, "np090", 1.1, c, 2, 0);
}

ParseNode *np091(ParseNode *const *c) {
  ParseNode *r = with_relative(c, false, false);
  if (r == nullptr) return nullptr;
  when_feature(r, c[1], BEVERB, 0.3);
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

// Steps 5 to 7, after the rule's own settings: the noun-phrase merge, the
// conjuncts under CMODS (the first one's own conjuncts instead when it is
// lifted, so that "A, B and C" is one flat list), the likeness factor.
ParseNode *end_coordination(ParseNode *r, const char *name, double weight, ParseNode *const *c, int n, int joiner,
                            int flags) {
  ParseNode *a = c[0];
  ParseNode *b = c[n - 1];
  set_from_either(r, a, b, PSMOD);
  copy_feature(r, a, DEF);
  copy_feature(r, a, INDEF);
  for (int f : {QUESFLAG, NEG, AJPNEG}) set_from_both(r, a, b, f);
  if (!(flags & kNoPrnoun)) set_from_both(r, a, b, PRNOUN);
  set_from_either(r, a, b, XMOD);
  set_from_both(r, a, b, KNUM);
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

void set_all(ParseNode *r, std::initializer_list<int> features) {
  for (int f : features) set_indic(r, f, true);
}

}  // namespace

ParseNode *np110(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, kClearSingular);
  if (r == nullptr) return nullptr;
  set_all(r, {COORDED, PLUR});
  return end_coordination(r, "np110", 2.4, c, 3, 1, 0);
}

ParseNode *np111(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_all(r, {SINGULAR, PLUR, COORDED});
  return end_coordination(r, "np111", 2.4, c, 3, 1, 0);
}

// "A and B and C": only a first conjunct joined by the same word is flattened.
ParseNode *np117(ParseNode *const *c) {
  if (!same_pred_text(c[0], c[1])) return nullptr;
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_all(r, {PLUR, COORDED});
  return end_coordination(r, "np117", 1.32, c, 3, 1, kLift);
}

ParseNode *np118(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 4, 2, 0);
  if (r == nullptr) return nullptr;
  set_all(r, {PLUR, COORDED});
  return end_coordination(r, "np118", 0.6, c, 4, 2, kLift | kNoPrnoun);
}

ParseNode *np119(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_all(r, {PLUR, COORDED, SUBJP});
  return end_coordination(r, "np119", 10.82, c, 3, 1, kLift | kCommod);
}

ParseNode *np130(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_all(r, {PLUR, COORDED, MIXED});
  return end_coordination(r, "np130", 1.52, c, 3, 1, 0);
}

ParseNode *np131(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_all(r, {COORDED, MIXED});
  return end_coordination(r, "np131", 1.32, c, 3, 1, 0);
}

// A comma list without a conjunction is no subject by itself ("A, B" before
// "and C" is); with the conjunction it is.
ParseNode *np135(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_indic(r, SUBJP, false);
  set_all(r, {PLUR, COORDED});
  return end_coordination(r, "np135", 0.31, c, 3, 1, kCommod);
}

ParseNode *np136(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 4, 2, 0);
  if (r == nullptr) return nullptr;
  set_all(r, {SUBJP, PLUR, COORDED});
  return end_coordination(r, "np136", 0.31, c, 4, 2, kCommod);
}

ParseNode *np138(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 3, 1, 0);
  if (r == nullptr) return nullptr;
  set_indic(r, SUBJP, false);
  set_all(r, {PLUR, COORDED});
  return end_coordination(r, "np138", 1.92, c, 3, 1, kLift | kCommod);
}

ParseNode *np140(ParseNode *const *c) {
  ParseNode *r = begin_coordination(c, 4, 2, 0);
  if (r == nullptr) return nullptr;
  set_all(r, {SUBJP, PLUR, COORDED});
  return end_coordination(r, "np140", 14.84, c, 4, 2, kLift | kCommod);
}

// ---- rule file 2: adjectives after the noun phrase ----

ParseNode *np150(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, AMODS, c[1]);
  when_child(r, c[0], AMODS, 0.5);
  return finish_build(r, "np150", 2.5, c, 2, 0);
}

ParseNode *np151(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, AMODS, c[1]);
  set_indic(r, AUXRULE, true);
  when_child(r, c[0], AMODS, 0.7);
  return finish_build(r, "np151", 0.5, c, 2, 0);
}

ParseNode *np153(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, AMODS, c[1]);
  when_feature(r, c[1], PRMOD, 0.7);
  return finish_build(r, "np153", 0.721, c, 2, 0);
}

}  // namespace vorlam
