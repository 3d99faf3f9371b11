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

namespace vorlam {

using namespace sym;

namespace {

ParseNode *pass_if(bool holds, ParseNode *tree) { return holds ? tree : nullptr; }
bool has(const ParseNode *tree, int feature) { return test_indic(tree, feature) != 0; }
bool call_child(const ParseNode *tree) { return has_child_role(tree, CALL) != 0; }
bool func_is(const ParseNode *tree, int func) { return get_func(tree) == func; }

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

}  // namespace vorlam
