// Rule file 5, first part: single verbs and the verbs of questions.
#include "engine/grammar/verb_rules.h"

#include "engine/grammar/build_steps.h"
#include "engine/grammar/grammar_checks.h"

namespace vorlam {

using namespace sym;
using rule_helpers::any_of;
using rule_helpers::child;
using rule_helpers::epred_is;
using steps::copy_feature;
using steps::copy_head;
using steps::has;
using steps::pass_if;

// ---- tests ----

// "will" alone is left to vp012, which weighs it low: it is far more often
// the auxiliary of a verb phrase still to come.
ParseNode *vp010_verb(ParseNode *tree) {
  return pass_if(!epred_is(tree, "will") && (!has(tree, HAVESUBJ) || has(tree, BEVERB)), tree);
}
ParseNode *vp012_verb(ParseNode *tree) { return pass_if(epred_is(tree, "will") && !has(tree, HAVESUBJ), tree); }

ParseNode *vp020_verb(ParseNode *tree) {
  return pass_if(has(tree, MODAL) && !child(tree, SUBJ) && !has(tree, PSIMOD), tree);
}
ParseNode *vp025_verb(ParseNode *tree) {
  return pass_if(has(tree, DOVERB) && !has(tree, HAVEAUX) && !child(tree, SUBJ), tree);
}
ParseNode *vp027_verb(ParseNode *tree) { return pass_if(has(tree, NEED) && !child(tree, SUBJ), tree); }
ParseNode *vp030_verb(ParseNode *tree) {
  return pass_if(has(tree, HAVE) && !has(tree, HAVEAUX) && !child(tree, SUBJ), tree);
}
ParseNode *vp035_verb(ParseNode *tree) {
  return pass_if(has(tree, BEVERB) && !has(tree, HAVEAUX) && !child(tree, SUBJ), tree);
}

// ---- builds ----

ParseNode *vp010(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, VP);
  prefer_by_feature(r, c[0], PSIMOD, 1, 6.0);
  return finish_build(r, "vp010", 1.05, c, 1, 0);
}

ParseNode *vp012(ParseNode *const *c) { return steps::recategorise(c, VP, "vp012", 0.15); }

namespace {

// Where the NEG of a question's verb phrase comes from.
enum class QuestionNeg {
  kAll,            // the subject's NEG or AJPNEG, or the verb's NEG
  kVerb,           // the verb's NEG alone
  kVerbOrSubject,  // the verb's NEG or the subject's NEG
  kVerbOrAdjective,  // the verb's NEG or the subject's AJPNEG
};

// The verb of a question (constituent 1) as a verb phrase that has its
// subject (its chart edge stays a VERB, which the inverted auxiliary rules
// take first): null unless the sentence ends in "?" (checked before the copy),
// and with `agree` also null when the subject (constituent 2) does not agree
// with the verb (checked after it; the check may lower the subject's SCORE).
ParseNode *question_verb(ParseNode *const *c, bool agree) {
  if (!is_question_mark()) return nullptr;
  ParseNode *r = copy_head(c[0]);
  if (agree && !subject_verb_agreement(c[1], c[0])) return nullptr;
  set_cat(r, VP);
  set_indic(r, HAVESUBJ, true);
  return r;
}

void question_negation(ParseNode *r, ParseNode *const *c, QuestionNeg from) {
  const ParseNode *verb = c[0], *subject = c[1];
  bool neg = has(verb, NEG);
  switch (from) {
    case QuestionNeg::kAll: neg = neg || any_of(subject, {NEG, AJPNEG}); break;
    case QuestionNeg::kVerb: break;
    case QuestionNeg::kVerbOrSubject: neg = neg || has(subject, NEG); break;
    case QuestionNeg::kVerbOrAdjective: neg = neg || has(subject, AJPNEG); break;
  }
  set_indic(r, NEG, neg);
}

struct QuestionRule {
  const char *name;
  bool agree;        // the subject must agree with the verb
  bool restric;      // RESTRIC := 1
  bool xmod;         // XMOD := the subject's
  QuestionNeg neg;
  double weight;
};

ParseNode *question(ParseNode *const *c, const QuestionRule &rule) {
  ParseNode *r = question_verb(c, rule.agree);
  if (r == nullptr) return nullptr;
  if (rule.restric) set_indic(r, RESTRIC, true);
  if (rule.xmod) copy_feature(r, XMOD, c[1]);
  question_negation(r, c, rule.neg);
  attach_child(r, SUBJ, c[1]);
  return finish_build(r, rule.name, rule.weight, c, 2, 0);
}

}  // namespace

// The subject slot of the first rule of each pair is tested, of the second
// not: the untested one weighs 0.3 and takes fewer features from its subject.
ParseNode *vp020(ParseNode *const *c) {
  return question(c, {"vp020", false, true, true, QuestionNeg::kAll, kNoRuleWeight});
}
ParseNode *vp021(ParseNode *const *c) { return question(c, {"vp021", false, true, true, QuestionNeg::kVerb, 0.3}); }
// XMOD stays as the "do" verb had it.
ParseNode *vp025(ParseNode *const *c) { return question(c, {"vp025", true, true, false, QuestionNeg::kAll, 2.0}); }
ParseNode *vp026(ParseNode *const *c) {
  return question(c, {"vp026", false, true, false, QuestionNeg::kVerbOrSubject, 0.3});
}
ParseNode *vp027(ParseNode *const *c) {
  return question(c, {"vp027", false, true, true, QuestionNeg::kAll, kNoRuleWeight});
}
ParseNode *vp028(ParseNode *const *c) { return question(c, {"vp028", false, true, true, QuestionNeg::kVerb, 0.3}); }
ParseNode *vp030(ParseNode *const *c) {
  return question(c, {"vp030", true, true, true, QuestionNeg::kAll, kNoRuleWeight});
}
ParseNode *vp031(ParseNode *const *c) {
  return question(c, {"vp031", false, true, true, QuestionNeg::kVerbOrAdjective, 0.3});
}
// The "be" questions leave RESTRIC as the verb had it.
ParseNode *vp035(ParseNode *const *c) {
  return question(c, {"vp035", true, false, true, QuestionNeg::kAll, kNoRuleWeight});
}
ParseNode *vp036(ParseNode *const *c) {
  return question(c, {"vp036", false, false, true, QuestionNeg::kVerbOrAdjective, 0.3});
}

}  // namespace vorlam
