// The checks and score adjustments the rule functions share.
//
// Children are found by the relation of their ATTRS cell (has_child_role):
// the checks run for every candidate of every rule, and must neither copy
// subtrees nor allocate.
#include "engine/grammar/grammar_checks.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice.h"

namespace vorlam {

namespace {

bool has(const ParseNode *node, int feature) { return test_indic(node, feature) != 0; }
// Two nodes agree on a feature when both carry it or both lack it; shared absence counts as
// agreement throughout these checks.
bool same_bit(const ParseNode *a, const ParseNode *b, int feature) { return has(a, feature) == has(b, feature); }
bool text_is(const char *text, const char *word) { return std::strcmp(text, word) == 0; }

// ---- conjunct agreement ----

struct ValueSetGroup {
  const char *name;
  // The largest group has seven members, which leaves one place for the null that ends the loop in
  // conjunct_agreement.
  const char *members[8];  // ended by null
};

const ValueSetGroup kValueSetGroups[] = {
    {"NUMS", {"SINGULAR", "PLUR"}},
    {"DETS", {"DEF", "INDEF"}},
    {"TENSES", {"PRES", "PAST", "FUTURE"}},
    {"FORMS", {"PRESFORM", "SGPRES3", "INFFORM", "PASTFORM", "PASTPFORM", "PRESPFORM", "SIMPLE"}},
    {"TYPES", {"MODAL", "BEVERB", "NEED", "HAVE", "DOVERB"}},
    {"CASES", {"SUBJP", "OBJP"}},
    {"JTYPES", {"PREDIC", "RESTRIC"}},
    {"VTYPES", {"ADV1", "ADV2"}},
    {"VOICES", {"ACTIVE", "PASSIV", "PROGRESS", "PERFECT"}},
};

// The features a conjunct pair is compared on one by one. A name the symbol
// table does not know has code 0, which no node carries.
const char *const kSingleFeatures[] = {
    "SINGULAR", "PLUR",     "ANIM",     "HUMAN",   "ANIMAL",    "MATERIAL", "UNIT",     "TIME",    "CONCRETE",
    "PRES",     "PAST",     "FUTURE",   "PASTPART", "PRESPART", "PRESFORM", "SGPRES3",  "INFFORM", "PASTFORM",
    "PASTPFORM", "PRESPFORM", "SIMPLE", "MODAL",   "BEVERB",    "NEED",     "HAVE",     "DOVERB",  "INTRAN1",
    "INTRAN2",  "COMPR",    "SUPER",    "PREDIC",  "RESTRIC",   "ADV1",     "ADV2",     "FIRST",   "SECOND",
    "THIRD",    "SUBJP",    "OBJP",     "RELP",    "QUESFLAG",  "DEF",      "INDEF",    "PRMOD",   "PRVMOD",
    "PSMOD",    "PSMODS",   "PSIMOD",   "XMOD",    "XOBJ",      "COMMOD",   "COMHEAD",  "ACTIVE",  "PASSIV",
    "PERFECT",  "PROGRESS", "PPV",      "PPN",     "SENTBEGIN", "SENTEND",  "MIXED",    "POSSESIVE", "AJPNEG",
    "COORDED",  "SCOORD",   "SCONJ",    "CCONJ",   "SBEGIN",    "NEG",      "QUOTED",   "HAVEAUX", "HAVESUBJ",
    "HAVESLOT", "INV",      "KCOMP",    "KNUM",    "PRNOUN",    "NANAPR",   "VANAPR",   "FRONTADV", "PATERN",
    "ATTACH",   "AUXRULE",  "ORDNUM",
};
// Catches a feature dropped or added by accident; a deliberate change to the list needs the new
// count here.
static_assert(sizeof kSingleFeatures / sizeof kSingleFeatures[0] == 84);

bool feature_agrees(const ParseNode *a, const ParseNode *b, const char *name) {
  return same_bit(a, b, symbol_code(name));
}

}  // namespace

// Tells whether two conjuncts agree on the value set or feature `ca`. When `a` is not itself a
// coordination, the comparison is made only if `b` is a pronoun, and for CASES only if both are;
// other pairs pass at once. When `a` is a coordination the comparison is always made.
int conjunct_agreement(const ParseNode *a, int ca, const ParseNode *b, int cb) {
  if (a->POS != sym::CONJ) {
    if (ca == sym::CASES && !(a->POS == sym::PRON && b->POS == sym::PRON)) return 1;
    if (b->POS != sym::PRON) return 1;
  }
  const char *name = symbol_name(ca);
  // Both sides must ask for the same set or feature; different names count as disagreement.
  if (std::strcmp(name, symbol_name(cb)) != 0) return 0;
  for (const ValueSetGroup &group : kValueSetGroups) {
    if (!text_is(name, group.name)) continue;
    // One member on which the nodes agree is enough. For NUMS, a node with only SINGULAR and one
    // with only PLUR differ on both members and fail, while a node carrying both agrees with
    // either.
    for (const char *const *member = group.members; *member != nullptr; ++member)
      if (feature_agrees(a, b, *member)) return 1;
    return 0;  // they differ on every member
  }
  for (const char *feature : kSingleFeatures)
    if (text_is(name, feature)) return feature_agrees(a, b, feature) ? 1 : 0;
  if (text_is(name, "func")) return a->FUNC == b->FUNC ? 1 : 0;
  // A name that is neither a group, a listed feature nor "func" fails, so a new feature has to be
  // entered in one of the lists before a rule can compare it.
  return 0;
}

// ---- the features of a new coordination ----

int merge_conjunct_features(ParseNode *n, const ParseNode *c1, const ParseNode *c2) {
  // Case is settled first. Two pronouns keep a case only if both carry it, a single pronoun
  // decides for the pair, and a first conjunct that is a coordination passes on its own case,
  // narrowed by a second pronoun.
  const int cases[] = {sym::SUBJP, sym::OBJP};
  const bool pron1 = c1->POS == sym::PRON;
  const bool pron2 = c2->POS == sym::PRON;
  for (int f : cases) {
    bool on;
    if (c1->POS == sym::CONJ) on = pron2 ? has(c1, f) && has(c2, f) : has(c1, f);
    else if (pron1 && pron2) on = has(c1, f) && has(c2, f);
    else if (pron1) on = has(c1, f);
    else if (pron2) on = has(c2, f);
    else on = true;  // two noun phrases: the coordination serves either case
    // Sets or clears the bit, so that no case is left over from the constituent `n` was copied
    // from. The number features below are only ever switched on.
    set_indic(n, f, on);
  }
  const bool and_ = text_is(n->EPRED, "and");
  const bool det1 = has(c1, sym::DEF) || has(c1, sym::INDEF);
  const bool det2 = has(c2, sym::DEF) || has(c2, sym::INDEF);
  // Without "and", a pair in which either conjunct lacks a determiner is given SINGULAR, as in
  // "cat or dog".
  if ((!det1 || !det2) && !and_) set_indic(n, sym::SINGULAR, true);
  // Two determiners mark two separate things, so "the cat and the dog" becomes PLUR.
  if (det1 && det2) set_indic(n, sym::PLUR, true);
  // A determiner on the first conjunct that the second does not share allows a singular reading,
  // as in "the cat and dog". With "the cat and a dog" this and the line above both apply, so the
  // result carries PLUR and SINGULAR together.
  if (and_ && ((has(c1, sym::DEF) && !has(c2, sym::DEF)) || (has(c1, sym::INDEF) && !has(c2, sym::INDEF))))
    set_indic(n, sym::SINGULAR, true);
  return 1;
}

// Pronouns and numbers, by PRNOUN and KNUM, pass whatever `feature` is asked for.
int has_feature_or_num(const ParseNode *node, int feature) {
  return has(node, sym::PRNOUN) || has(node, sym::KNUM) || has(node, feature) ? 1 : 0;
}

// ---- subject and verb ----

namespace {

// Subjects that agree with either number of the verb ("two miles is far",
// "the family are").
const char *const kNumberFreeSubjects[] = {
    "mile",  "km",    "cm",     "byte",    "second", "minute",   "hour",     "meter",
    "there", "family", "class", "English", "Korean", "French", "American", "Japanese",
};

// Compares the PRED text exactly, with case. A node without a PRED gives "" and matches no word.
bool number_free_subject(const ParseNode *s) {
  for (const char *word : kNumberFreeSubjects)
    if (text_is(pred_text(s), word)) return true;
  return false;
}

// Categories lie between 300 and 378, so the default -1 for c4 matches nothing and leaves a test
// of three.
bool cat_is_any(const ParseNode *node, int c1, int c2, int c3, int c4 = -1) {
  return node->CAT == c1 || node->CAT == c2 || node->CAT == c3 || node->CAT == c4;
}

// A clause or participle subject: singular unless coordinated.
int clause_subject_agrees(const ParseNode *s, const ParseNode *v) {
  // A subject without COORDED needs a verb with at least one of PAST, HAVEAUX and SGPRES3. A
  // coordinated one needs only a verb without SGPRES3, which the next line checks.
  if (!has(s, sym::COORDED) && !has(v, sym::PAST) && !has(v, sym::HAVEAUX) && !has(v, sym::SGPRES3)) return 0;
  if (has(s, sym::COORDED) && has(v, sym::SGPRES3)) return 0;
  return 1;
}

// For subjects outside the four clause categories, equal SGPRES3 is enough, and PAST or HAVEAUX on
// either side lifts the number check. For the four categories the verb itself must carry one of
// the three marks.
int verb_subject_agrees(const ParseNode *s, const ParseNode *v) {
  if (!cat_is_any(s, sym::PRESP, sym::PASTP, sym::RLCL, sym::INFCL))
    return same_bit(s, v, sym::SGPRES3) || has(s, sym::HAVEAUX) || has(v, sym::HAVEAUX) || has(s, sym::PAST) ||
                   has(v, sym::PAST)
               ? 1
               : 0;
  return has(v, sym::SGPRES3) || has(v, sym::HAVEAUX) || has(v, sym::PAST) ? 1 : 0;
}

}  // namespace

// The tests run from the special subjects to the plain noun phrase, and the first that applies
// decides, so their order is part of the rule. The function can also change the score of `s`,
// which is why `s` is not const.
int subject_verb_agreement(ParseNode *s, const ParseNode *v) {
  if (agreement_relaxed || has(v, sym::MODAL)) return 1;
  if (s->CAT == sym::VP && s->POS == sym::CONJ) {
    // A coordinated verb phrase as subject is never rejected; a mismatch in HAVEAUX only halves
    // its score.
    if (!same_bit(s, v, sym::HAVEAUX)) mult_score(s, 0.5);
    return 1;
  }
  if (s->CAT == sym::VP && v->CAT != sym::VP) return 0;
  if (!same_bit(s, v, sym::PRESPFORM)) return 0;
  if (cat_is_any(s, sym::RLCL, sym::INFCL, sym::PRESP)) return clause_subject_agrees(s, v);
  // Before a relative clause "that" is refused as the subject, except when its dictionary form is
  // "those" or the clause begins with "which", as in "that which".
  if (v->CAT == sym::RLCL)
    return text_is(s->EPRED, "that") && !text_is(dict_text(s), "those") && !text_is(fword_text(v), "which") ? 0 : 1;
  if (s->POS == sym::VERB) return verb_subject_agrees(s, v);
  if (number_free_subject(s)) return 1;
  // A bare "be" with neither HAVEAUX nor PERFECT agrees with no subject that gets this far, so
  // "the dog be" fails.
  if (has(v, sym::BEVERB) && has(v, sym::INFFORM) && !has(v, sym::HAVEAUX) && !has(v, sym::PERFECT)) return 0;
  // Rejects "dogs runs". A subject carrying PLUR and SINGULAR together, as merge_conjunct_features
  // can produce, is let through.
  if (has(v, sym::SGPRES3) && has(s, sym::PLUR) && !has(s, sym::SINGULAR)) return 0;
  // Verb forms that carry neither present mark show no number, so "the dog walked" and "the dogs
  // walked" both pass.
  if (!has(v, sym::PRESFORM) && !has(v, sym::SGPRES3)) return 1;
  if (has(v, sym::HAVEAUX)) return 1;
  // Rejects the base form after a third person singular subject, as in "the dog run".
  if (!has(s, sym::FIRST) && !has(s, sym::PLUR) && !has(v, sym::SGPRES3) && !has(v, sym::PAST)) return 0;
  if ((has(s, sym::FIRST) || has(s, sym::SECOND)) && has(v, sym::SGPRES3) && !has(v, sym::PAST) &&
      !has(s, sym::PSIMOD))
    return 0;
  return 1;
}

// pred_text gives "" for a node without a PRED, so two nodes that both lack one count as the same.
int same_pred_text(const ParseNode *a, const ParseNode *b) { return text_is(pred_text(a), pred_text(b)) ? 1 : 0; }

// ---- likeness of conjuncts ----

namespace {

// num / den, or `if_equal` (the value the term has for equal operands) when
// the denominator is zero or the quotient is not finite: no NaN or infinity
// may reach a SCORE.
double ratio_or(double num, double den, double if_equal) {
  if (den == 0.0) return if_equal;
  double q = num / den;
  return std::isfinite(q) ? q : if_equal;
}

// A NaN fails both comparisons and comes back unchanged, so clamping does not remove it;
// conjunct_similarity needs its own test at the end.
double clamp(double v, double lo, double hi) { return v < lo ? lo : v > hi ? hi : v; }

bool has_adjunct_with_frame(const ParseNode *node) {
  return has_child_role(node, sym::ADJUNCT) && (test_vframe_bit(node, 1) || test_vframe_bit(node, 2));
}

// Rewards conjuncts of like length, with a small bonus when the second is longer. Lengths 2 and 3
// give d = 0.2 over a mean of 2.5, so 1 - 0.08 = 0.92, then 1.12 for a noun phrase or 1.62 for a
// verb phrase. Lengths 6 and 2 give 1 - 8 / 4 = -1, which is raised to 0. Two single-word verb
// phrases reach 4.7.
double length_term(int a, int b, int cat) {
  double l;
  if (a == 1 && b == 1) {
    l = 2.8;
  } else {
    const int diff = std::abs(a - b);
    double d;
    if (a >= 6 || b >= 6) d = 2.0 * diff;
    else if (diff >= 2) d = diff;
    else d = 0.2 * diff;
    l = 1.0 - ratio_or(d, (a + b) * 0.5, 0.0);
  }
  if (a < b) l += cat == sym::VP ? 0.7 : 0.2;
  if (cat == sym::VP && a == 1 && b == 1) l += 1.9;
  return clamp(l, 0.0, 5.0);
}

// Not symmetric: only a TOINF or SENT_NODE child that the first conjunct has and the second lacks
// counts against the pair. Both together would make -2.2 and are held at -1.5.
double structure_term(const ParseNode *x, const ParseNode *y, int cat) {
  double k = 0.0;
  if (cat == sym::NP && has_child_role(x, sym::AMODS) && has_child_role(y, sym::AMODS)) k = 1.0;
  if (cat == sym::VP) {
    if (has_child_role(x, sym::TOINF) && !has_child_role(y, sym::TOINF)) k -= 0.7;
    if (has_child_role(x, sym::SENT_NODE) && !has_child_role(y, sym::SENT_NODE)) k -= 1.5;
  }
  return clamp(k, -1.5, 1.5);
}

double noun_feature_term(const ParseNode *x, const ParseNode *y, int a, int b) {
  double f = 0.0;
  const bool no_det = !has(x, sym::DEF) && !has(x, sym::INDEF) && !has(y, sym::DEF) && !has(y, sym::INDEF);
  if (a == 1 && b == 1 && no_det) f = -0.5;
  // Only a DEF on the first conjunct alone is penalised here. For "the cat" with "a dog" this
  // gives -3.5, and the INDEF difference below brings it to -4.9.
  if (has(x, sym::DEF) && !has(y, sym::DEF)) f -= 3.5;
  if (!same_bit(x, y, sym::INDEF)) f -= 1.4;
  if (!same_bit(x, y, sym::PLUR)) f -= 2.4;
  return f;
}

double verb_feature_term(const ParseNode *x, const ParseNode *y, int b) {
  double f = 0.0;
  auto both = [&](int feature) { return has(x, feature) && has(y, feature); };
  if (!same_bit(x, y, sym::BEVERB)) f -= 3.5;
  const bool x_framed = has(x, sym::HAVESLOT) || has_adjunct_with_frame(x);
  const bool y_framed = has(y, sym::HAVESLOT) || has_adjunct_with_frame(y);
  if (x_framed && y_framed) f += both(sym::INTRAN1) ? 2.8 : 1.9;
  // An unmatched HAVESLOT on the first conjunct costs most, 7.0, when the second is a single word
  // without PSMOD. The opposite case on the next line is milder, so swapping the operands changes
  // the result.
  if (has(x, sym::HAVESLOT) && !has(y, sym::HAVESLOT)) f -= has(y, sym::PSMOD) ? 0.5 : b == 1 ? 7.0 : 3.0;
  if (has(y, sym::HAVESLOT) && !has(x, sym::HAVESLOT)) f -= has(x, sym::PSMOD) ? 0.7 : 1.5;
  if (both(sym::SGPRES3)) f += 1.8;
  if (both(sym::PASTFORM)) f += 2.3;
  if (both(sym::PASTPFORM)) f += 2.8;
  if (both(sym::PRESPFORM)) f += 2.8;
  if (both(sym::PASSIV)) f += 1.5;
  if (both(sym::PERFECT)) f += 1.5;
  if (both(sym::PROGRESS)) f += 1.5;
  if (both(sym::HAVEAUX)) f += 1.0;
  if (!has(x, sym::HAVEAUX) && has(y, sym::HAVEAUX) && !has_child_role(y, sym::SUBJ)) f -= 1.5;
  if (both(sym::PSIMOD)) f += 1.5;
  if (both(sym::PRMOD)) f += 1.5;
  if (!same_bit(x, y, sym::PAST)) f -= 3.0;
  return f;
}

// The first FWORD text of a node, or null when it has none.
const char *first_fword(const ParseNode *node) { return node != nullptr && node->FWORD != nullptr ? node->FWORD->text : nullptr; }

// False when either side has no ADJUNCT child or that child has no FWORD; two missing words are
// not a match.
bool same_adjunct_fword(const ParseNode *x, const ParseNode *y) {
  const char *fx = first_fword(get_child_role(x, sym::ADJUNCT));
  const char *fy = first_fword(get_child_role(y, sym::ADJUNCT));
  return fx != nullptr && fy != nullptr && text_is(fx, fy);
}

bool has_verb_object(const ParseNode *x) {
  const ParseNode *obj = get_child_role(x, sym::OBJ);
  return obj != nullptr && obj->POS == sym::VERB;
}

// These terms are added after the feature terms have been clamped, so a single one, such as the
// -20.0 for verb phrases, can outweigh all the rest.
double further_terms(const ParseNode *x, const ParseNode *y, int cat, const ParseNode *n, int a, int b) {
  double f = 0.0;
  const bool x_adj = has_child_role(x, sym::ADJUNCT);
  const bool y_adj = has_child_role(y, sym::ADJUNCT);
  if (cat == sym::NP && a == 1 && b == 1) f += 1.9;
  // An ADJUNCT on the first noun phrase helps only if the second has one too and the joining word
  // is not a comma; otherwise it costs 7.5. If both adjuncts also share their first FWORD, the
  // gain grows from 6.5 to 11.5.
  if (cat == sym::NP && x_adj) f += !text_is(n->DICT, ",") && y_adj ? 6.5 : -7.5;
  if (cat == sym::VP && x_adj && y_adj) f += 5.5;
  if (cat == sym::NP && x_adj && y_adj && same_adjunct_fword(x, y)) f += 5.0;
  if (cat == sym::NP && x->POS != y->POS) f -= 7.0;
  if (cat == sym::VP) {
    if (has(y, sym::PRMOD) && y_adj) f -= 20.0;
    if (has(x, sym::XMOD)) f -= 5.0;
    if (has_verb_object(x)) f -= 8.0;
  }
  if (b < a && b < 5 && x->POS == sym::VERB) f -= 1.8;
  if (cat == sym::VP) f += 0.5;
  return f;
}

}  // namespace

// Adds up weighted terms for length, structure, features, scores and probabilities, then scales
// the sum. The operands are not interchangeable: `x` is the conjunct before the connective and `y`
// the one after it.
double conjunct_similarity(const ParseNode *x, const ParseNode *y, int cat, const ParseNode *n) {
  // The part of speech of `x` overrides the category passed in; the caller's `cat` is kept only
  // for other parts of speech.
  if (x->POS == sym::VERB) cat = sym::VP;
  else if (x->POS == sym::NOUN) cat = sym::NP;
  if (x->CAT == sym::PP && y->CAT == sym::PP && x->FWORD != nullptr && y->FWORD != nullptr &&
      text_is(x->FWORD->text, y->FWORD->text))
    return 2.0;  // two phrases of the same preposition
  const int a = x->LENGTH;
  const int b = y->LENGTH;
  const double l = length_term(a, b, cat);
  const double k = structure_term(x, y, cat);

  double f = 0.0;
  if (cat == sym::NP) f += noun_feature_term(x, y, a, b);
  if (cat == sym::VP) f += verb_feature_term(x, y, b);
  if (cat == sym::NP) {
    if (has(x, sym::KNUM) && has(y, sym::KNUM)) f += 1.0;
    if (has(x, sym::HAVESLOT) && has(y, sym::PSMOD)) f += 1.5;
  }
  f = clamp(f, -5.0, 8.5);

  // Compares the two scores by their relative distance. Equal scores give 0.5, scores 1 and 3 give
  // 0.5 - 1 / 2 = 0, and scores 1 and 9 give 0.5 - 4 / 5 = -0.3, which the next line doubles to
  // -0.6.
  double s = 0.5 - ratio_or(std::fabs(x->SCORE - y->SCORE) * 0.5, (x->SCORE + y->SCORE) * 0.5, 0.0);
  if (s < 0.0) s *= 2.0;
  s = clamp(s, -1.5, 1.5);

  // For verb phrases structure weighs more than length, for everything else the reverse.
  if (cat == sym::VP) f += 0.2 * s + 2.0 * k + 0.5 * l;
  else f += 0.2 * s + 1.5 * l + k;
  f += further_terms(x, y, cat, n, a, b);
  // A PROB of 0.5 is neutral; a PROB of 1.0 adds 2.0 for that conjunct.
  f += 4.0 * (x->PROB - 0.5) + 4.0 * (y->PROB - 0.5);
  if (!std::isfinite(f)) return 0.0;  // a PROB out of range must not reach a SCORE
  // A sum of 6 gives 2.7, with no upper limit. From -4.2 downwards the result stays at -1.8.
  return f <= -4.2 ? -1.8 : 0.45 * f;
}

namespace {

ParseNode *first_child(const ParseNode *node) { return node->ATTRS != nullptr ? node->ATTRS->child : nullptr; }

// The conjunct a coordination offers at its end: its last CMODS child, or
// its first child when no later child is one.
const ParseNode *last_conjunct(const ParseNode *c) {
  if (c->POS != sym::CONJ || c->ATTRS == nullptr) return c;
  const ParseNode *x = first_child(c);
  for (const AttrsCell *cell = c->ATTRS->next; cell != nullptr; cell = cell->next)
    if (cell->child->FUNC == sym::CMODS) x = cell->child;
  return x;
}

// The conjunct a coordination offers at its start: its first child, or the
// first later CMODS child when the first child is no conjunct.
const ParseNode *first_conjunct(const ParseNode *c) {
  // Reads the first child without a null check, so `c` must have ATTRS; coordination_preference
  // tests this before calling.
  const ParseNode *y = first_child(c);
  if (y->FUNC == sym::CMODS) return y;
  for (const AttrsCell *cell = c->ATTRS->next; cell != nullptr; cell = cell->next)
    if (cell->child->FUNC == sym::CMODS) return cell->child;
  return y;
}

}  // namespace

// Compares the two conjuncts that stand next to the connective: the last one inside `c1` and the
// first one inside `c2`. When "A and B" is joined to "C", it is B that is measured against C.
int coordination_preference(ParseNode *n, const ParseNode *c1, const ParseNode *c2) {
  const ParseNode *x = last_conjunct(c1);
  const ParseNode *y = c2;
  double penalty = 0.0;
  if (c2->POS == sym::CONJ && c2->ATTRS != nullptr) {
    y = first_conjunct(c2);
    // A coordination on the right costs 0.2 and one on the left costs nothing, which favours
    // grouping to the left when the likeness is equal.
    penalty = 0.2;
  }
  // A similarity of 2.0 gives a factor of 1.6, or 1.4 with the penalty. Without the penalty the
  // floor of 0.5 is reached at a similarity of -0.75.
  double f = 0.8 + 0.4 * conjunct_similarity(x, y, x->CAT, n) - penalty;
  if (f < 0.5) f = 0.5;
  mult_score(n, f);
  // A rule_factor of 0.0 stands for "not set yet", so the first factor is stored and later ones
  // are multiplied in. As f is at least 0.5, this step does not produce that mark itself.
  n->rule_factor = n->rule_factor == 0.0 ? f : n->rule_factor * f;
  return 1;
}

// ---- preference factors ----

int weigh_subject_score(ParseNode *n, const ParseNode *s) {
  // The factor begins at exactly 1.0 for a score of 10, so there is no jump at the threshold. It
  // falls to 0.8 at 50 and approaches 0.75, which damps very high subject scores.
  if (s->SCORE >= 10.0) mult_score(n, 2.5 / s->SCORE + 0.75);
  if (has(s, sym::PSMOD)) mult_score(n, 0.95);
  return 1;
}

int weigh_psimod_attach(ParseNode *n) {
  mult_score(n, has(n, sym::PSIMOD) ? 0.9 : 1.0);
  if (has_child_role(n, sym::ADJUNCT)) {
    const ParseNode *scomp = get_child_role(n, sym::SCOMP);
    // ATTACH is set only where the ADJUNCT has a rival to attach to: an OBJ, or an SCOMP that is
    // not an adjective.
    if (has_child_role(n, sym::OBJ) || (scomp != nullptr && scomp->POS != sym::ADJ)) set_indic(n, sym::ATTACH, true);
  }
  return 1;
}

int penalize_but_child(ParseNode *n, const ParseNode *c) {
  if (text_is(pred_text(c), "but")) mult_score(n, 0.45);
  return 1;
}

int penalize_subjectless(ParseNode *n, const ParseNode *c) {
  if (!has(c, sym::PASSIV) && !has_child_role(c, sym::SUBJ)) mult_score(n, 0.2);
  return 1;
}

namespace {

// A verb without an object of any kind that takes a noun-phrase object in its
// common use.
int verb_lacks_object(const ParseNode *verb) {
  if (has(verb, sym::HAVESLOT) || has_child_role(verb, sym::OBJ2) || has_child_role(verb, sym::OCOMP) ||
      has_child_role(verb, sym::SCOMP))
    return 0;
  return test_pattern_bit(verb, 6) && !test_pattern_bit(verb, 0) && !has(verb, sym::INTRAN2) ? 1 : 0;
}

}  // namespace

// Follows the chain of infinitives under OBJ, or else TOINF, and asks the innermost verb whether
// its object is open. A null clause gives 0, as do clauses with BEVERB or PASSIV.
int lacks_object(const ParseNode *clause) {
  if (clause == nullptr || has(clause, sym::BEVERB) || has(clause, sym::PASSIV)) return 0;
  const ParseNode *infinitive = get_child_role(clause, sym::OBJ);
  if (infinitive == nullptr) infinitive = get_child_role(clause, sym::TOINF);
  if (infinitive == nullptr) return verb_lacks_object(clause);
  // An OBJ that is not an infinitive clause fills the place, so nothing is lacking.
  if (infinitive->CAT != sym::INFCL) return 0;
  if (lacks_object(infinitive)) return 1;
  // A whole infinitive without its own subject after a verb that takes an
  // object before its infinitive leaves that object open ("the text that you
  // want to appear").
  bool object_before = test_vframe_bit(clause, 24) || test_vframe_bit(clause, 25);
  return object_before && !has_child_role(infinitive, sym::SUBJ) ? 1 : 0;
}

// Returns 1 if a direct child has a greater DINDEX than the node itself; deeper descendants are
// not looked at.
int has_child_after(const ParseNode *node) {
  for (const AttrsCell *a = node->ATTRS; a != nullptr; a = a->next)
    if (a->child->DINDEX > node->DINDEX) return 1;
  return 0;
}

// After "that" the clause should be complete, so one with an open object keeps only a tenth of its
// score. It is made unlikely, not rejected.
int penalize_gapped_that_clause(ParseNode *n, const ParseNode *c, const ParseNode *s) {
  if (text_is(pred_text(c), "that") && lacks_object(s)) mult_score(n, 0.1);
  return 1;
}

// Reads the shared sentence_mark, so the answer holds only for the sentence that mark currently
// belongs to.
int is_question_mark() { return sentence_mark == '?' ? 1 : 0; }

namespace {

void prefer(ParseNode *n, bool holds, int want, double f) {
  // `want` chooses the case that is weighted: nonzero applies f when the condition holds, 0
  // applies it when the condition does not.
  if (holds != (want != 0)) return;
  mult_score(n, f);
  // The factor goes into `preference` as well as the score. Unlike rule_factor, there is no
  // special case for zero, so a preference of 0 would stay 0.
  n->preference *= f;
}

}  // namespace

// Looks at `c` but weights `n`. It returns 1 whether or not the factor was applied, so a
// preference never rejects a candidate.
int prefer_by_role(ParseNode *n, const ParseNode *c, int relation, int want, double f) {
  prefer(n, has_child_role(c, relation) != 0, want, f);
  return 1;
}

int prefer_by_feature(ParseNode *n, const ParseNode *c, int feature, int want, double f) {
  prefer(n, has(c, feature), want, f);
  return 1;
}

}  // namespace vorlam
