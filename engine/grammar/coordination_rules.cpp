// Rule file 9: sentences passed on as conjuncts, and coordinations of
// sentences.
//
// A coordination build copies the joining constituent (the conjunction, or
// the comma where there is none), makes it the coordination node, attaches
// both conjuncts under CMODS and then weighs how alike the two are; the
// rule constant and the constituent scores follow in finish_build.
#include "engine/grammar/coordination_rules.h"

#include <cstring>

#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/rule_helpers.h"
#include "engine/grammar/grammar_checks.h"

namespace vorlam {

using namespace sym;

namespace {

using namespace rule_helpers;

bool call_child(const ParseNode *tree) { return child(tree, CALL); }

}  // namespace

// ---- tests ----

ParseNode *sent186_sent(ParseNode *t) {
  return pass_if(!call_child(t) && !(has(t, INV) && !func_is(t, QUES)) && !has(t, MIXED), t);
}

ParseNode *sent190_sent2(ParseNode *t) { return pass_if(func_is(t, DECL) || func_is(t, QUES), t); }
ParseNode *sent191_sent1(ParseNode *t) { return pass_if(func_is(t, QUES), t); }
ParseNode *sent192_sent1(ParseNode *t) { return pass_if(func_is(t, QUES) && !call_child(t), t); }

ParseNode *sent193_sent1(ParseNode *t) {
  return pass_if(func_is(t, DECL) && !has(t, MIXED) && !call_child(t) && !has(t, INV), t);
}

ParseNode *sent193_conj(ParseNode *t) {
  return pass_if(has(t, CCONJ) && std::strcmp(pred_text(t), "nor") == 0, t);
}

ParseNode *sent193_vp(ParseNode *t) { return pass_if(has(t, HAVESUBJ), t); }
ParseNode *sent194_sent1(ParseNode *t) { return pass_if(func_is(t, DECL) && !call_child(t) && !has(t, INV), t); }
ParseNode *sent195_sent1(ParseNode *t) { return pass_if(func_is(t, IDWHCL) && has(t, COMMOD), t); }

ParseNode *sent196_sent1(ParseNode *t) {
  return pass_if(func_is(t, IMPR) && !has(t, MIXED) && !call_child(t) && !has(t, INV), t);
}

ParseNode *sent196_sent2(ParseNode *t) {
  return pass_if(func_is(t, DECL) && !has(t, MIXED) && !call_child(t) && !has(t, INV), t);
}

ParseNode *sent197_sent2(ParseNode *t) { return pass_if(func_is(t, QUES) && !has(t, MIXED) && !call_child(t), t); }
ParseNode *sent199_sent2(ParseNode *t) { return pass_if(func_is(t, FRZ), t); }

ParseNode *sent202_sent2(ParseNode *t) {
  return pass_if(func_is(t, QUES) && !has(t, MIXED) && !call_child(t) && !has(t, INV), t);
}

// ---- builds ----

// The one sentence as it stands, as a conjunct: no rule constant, so the
// result's SCORE is the sentence's own.
static ParseNode *pass_sentence(ParseNode *const *c, const char *name) {
  ParseNode *r = copy_parse_tree(c[0]);
  set_score(r, 1.0);
  set_cat(r, SENT);
  return finish_build(r, name, kNoRuleWeight, c, 1, 0);
}

ParseNode *sent186(ParseNode *const *c) { return pass_sentence(c, "sent186"); }
ParseNode *sent187(ParseNode *const *c) { return pass_sentence(c, "sent187"); }

namespace {

// The copy of the joining constituent `joint` as a coordination node:
// SCORE 1.0, CAT SENT, the sentence type, POS CONJ.
ParseNode *coordination_node(ParseNode *joint, int func) {
  ParseNode *r = copy_parse_tree(joint);
  set_score(r, 1.0);
  set_cat(r, SENT);
  set_func(r, func);
  set_pos(r, CONJ);
  return r;
}

// PRED "and", and EPRED from the node's first PRED text (a node with a
// Korean structure keeps its PRED).
void read_as_and(ParseNode *r) {
  set_pred(r, new_pred_cell("and"));
  set_epred(r, pred_text(r));
}

void attach_conjuncts(ParseNode *r, ParseNode *first, ParseNode *second) {
  attach_child(r, CMODS, first);
  attach_child(r, CMODS, second);
}

// sent188, sent191: sentence, conjunction, sentence.
ParseNode *conjunction_of_two(ParseNode *const *c, int func) {
  ParseNode *r = coordination_node(c[1], func);
  set_indic(r, PRMOD, has(c[0], PRMOD));
  set_indic(r, COORDED, true);
  set_indic(r, SCOORD, true);
  attach_conjuncts(r, c[0], c[2]);
  coordination_preference(r, c[0], c[2]);
  return r;
}

// sent190, sent192, sent195: sentence, comma, conjunction, sentence.
ParseNode *comma_conjunction_of_two(ParseNode *const *c, int func) {
  ParseNode *r = coordination_node(c[2], func);
  set_indic(r, PRMOD, has(c[0], PRMOD));
  set_indic(r, COMMOD, true);
  set_indic(r, COORDED, true);
  set_indic(r, SCOORD, true);
  attach_conjuncts(r, c[0], c[3]);
  coordination_preference(r, c[0], c[3]);
  return r;
}

// sent198 to sent202: two sentences of different types joined by a comma
// read as "and"; the result's type is that of conjunct `typed` (0 or 2) and
// so is its PRMOD; each conjunct keeps its own type.
ParseNode *mixed_by_comma(ParseNode *const *c, int typed, int first_func, int second_func) {
  ParseNode *r = coordination_node(c[1], get_func(c[typed]));
  read_as_and(r);
  set_epred(r, "multi_sentence");
  set_indic(r, MIXED, true);
  set_indic(r, PRMOD, has(c[typed], PRMOD));
  attach_conjuncts(r, c[0], c[2]);
  set_func(c[0], first_func);
  set_func(c[2], second_func);
  set_indic(r, COMMOD, true);
  coordination_preference(r, c[0], c[2]);
  return r;
}

// sent196, sent197: an imperative, a comma and a sentence; the comma keeps
// its PRED.
ParseNode *imperative_then(ParseNode *const *c, int second_func) {
  ParseNode *r = coordination_node(c[1], DECL);
  set_indic(r, MIXED, true);
  set_epred(r, "multi_sentence");
  set_indic(r, PRMOD, has(c[0], PRMOD));
  set_indic(r, COMMOD, true);
  attach_conjuncts(r, c[0], c[2]);
  set_func(c[0], IMPR);
  set_func(c[2], second_func);
  coordination_preference(r, c[0], c[2]);
  return r;
}

}  // namespace

ParseNode *sent188(ParseNode *const *c) { return finish_build(conjunction_of_two(c, DECL), "sent188", 2.0, c, 3, 1); }

ParseNode *sent189(ParseNode *const *c) {
  ParseNode *r = coordination_node(c[1], DECL);
  read_as_and(r);
  set_indic(r, PRMOD, has(c[0], PRMOD));
  attach_conjuncts(r, c[0], c[2]);
  set_indic(r, COMMOD, true);
  set_indic(r, COORDED, true);
  set_indic(r, SCOORD, true);
  coordination_preference(r, c[0], c[2]);
  return finish_build(r, "sent189", 0.3, c, 3, 1);
}

ParseNode *sent190(ParseNode *const *c) {
  return finish_build(comma_conjunction_of_two(c, DECL), "sent190", 2.1, c, 4, 2);
}

ParseNode *sent191(ParseNode *const *c) {
  ParseNode *r = conjunction_of_two(c, QUES);
  prefer_by_feature(r, c[2], COORDED, 1, 0.1);
  return finish_build(r, "sent191", 3.0, c, 3, 1);
}

ParseNode *sent192(ParseNode *const *c) {
  ParseNode *r = comma_conjunction_of_two(c, QUES);
  prefer_by_feature(r, c[3], COORDED, 1, 0.1);
  return finish_build(r, "sent192", 3.5, c, 4, 2);
}

// "..., nor did he write": the verb phrase that has its subject becomes the
// second sentence (its CAT changed on the per-call copy), and the whole is
// negative.
ParseNode *sent193(ParseNode *const *c) {
  ParseNode *r = coordination_node(c[1], DECL);
  set_indic(r, PRMOD, has(c[0], PRMOD));
  set_cat(c[2], SENT);
  set_indic(r, NEG, true);
  set_indic(r, COORDED, true);
  attach_conjuncts(r, c[0], c[2]);
  coordination_preference(r, c[0], c[2]);
  return finish_build(r, "sent193", 3.5, c, 3, 1);
}

ParseNode *sent194(ParseNode *const *c) {
  ParseNode *r = coordination_node(c[2], DECL);
  set_indic(r, PRMOD, has(c[0], PRMOD));
  set_indic(r, COMMOD, true);
  set_indic(r, COORDED, true);
  set_cat(c[3], SENT);
  set_indic(r, NEG, true);
  attach_conjuncts(r, c[0], c[3]);
  coordination_preference(r, c[0], c[3]);
  return finish_build(r, "sent194", 2.1, c, 4, 2);
}

ParseNode *sent195(ParseNode *const *c) {
  return finish_build(comma_conjunction_of_two(c, DECL), "sent195", 2.1, c, 4, 2);
}

ParseNode *sent196(ParseNode *const *c) { return finish_build(imperative_then(c, DECL), "sent196", 2.5, c, 3, 1); }
ParseNode *sent197(ParseNode *const *c) { return finish_build(imperative_then(c, QUES), "sent197", 3.5, c, 3, 1); }

ParseNode *sent198(ParseNode *const *c) {
  return finish_build(mixed_by_comma(c, 0, DECL, IMPR), "sent198", 0.3, c, 3, 1);
}
ParseNode *sent199(ParseNode *const *c) {
  return finish_build(mixed_by_comma(c, 0, DECL, FRZ), "sent199", 3.3, c, 3, 1);
}
ParseNode *sent200(ParseNode *const *c) {
  return finish_build(mixed_by_comma(c, 0, DECL, QUES), "sent200", 3.3, c, 3, 1);
}
ParseNode *sent201(ParseNode *const *c) {
  return finish_build(mixed_by_comma(c, 2, FRZ, DECL), "sent201", 0.3, c, 3, 1);
}
ParseNode *sent202(ParseNode *const *c) {
  return finish_build(mixed_by_comma(c, 2, FRZ, QUES), "sent202", 0.3, c, 3, 1);
}

// Two wh-clauses joined by a comma: the coordination keeps the first
// clause's category and its own PRMOD.
ParseNode *sent203(ParseNode *const *c) {
  ParseNode *r = copy_parse_tree(c[1]);
  set_score(r, 1.0);
  set_cat(r, get_cat(c[0]));
  set_func(r, IDWHCL);
  set_pos(r, CONJ);
  read_as_and(r);
  attach_conjuncts(r, c[0], c[2]);
  set_indic(r, COMMOD, true);
  coordination_preference(r, c[0], c[2]);
  return finish_build(r, "sent203", 0.3, c, 3, 1);
}

}  // namespace vorlam
