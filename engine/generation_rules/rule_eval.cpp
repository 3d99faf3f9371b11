// Evaluation of the rule language: choosing a group's action chain along its
// condition tree and running the primitives of its calls.
#include <cstring>

#include "engine/core/text.h"
#include "engine/generation_rules/generation_rules.h"

namespace vorlam {

KgenVar kgen_vars[kRuleVarCount] = {};
MorphRec kgen_empty_word = {};
RuleResult rule_result = {};

namespace {

// The record of a variable name; "^" shares the "*" record. Null for a name
// the reader would have refused.
KgenVar *variable_record(const char *name) {
  static const char *const kNames[kRuleVarCount] = {"*", "**", "***", "$", "$$", "$$$"};
  if (std::strcmp(name, "^") == 0) return &kgen_vars[0];
  for (int i = 0; i < kRuleVarCount; ++i)
    if (std::strcmp(name, kNames[i]) == 0) return &kgen_vars[i];
  return nullptr;
}

// A node given to the rules: the word variables are cut loose from whatever
// word list they pointed into.
void bind_empty_words(treenode *node) {
  if (node == nullptr) return;
  for (KgenVar &v : kgen_vars) bind_rule_word(&v, nullptr);
}

RuleResult *run_actions(KgenCall *actions, treenode *node) {
  if (actions == nullptr) return nullptr;
  RuleResult *result = &rule_result;
  for (KgenCall *c = actions; c != nullptr; c = c->next) result = eval_primitive(c, node);
  return result;
}

}  // namespace


void bind_rule_word(KgenVar *var, MorphRec *word) {
  if (word == nullptr) {
    kgen_empty_word.form[0] = 0;  // a primitive may have written into it
    kgen_empty_word.orig_form[0] = 0;
    kgen_empty_word.kind = 0;
    kgen_empty_word.code = 0;
    word = &kgen_empty_word;
  }
  var->form = word->form;
  var->orig_form = word->orig_form;
  var->kind = &word->kind;
  var->code = &word->code;
}

RuleResult *apply_rule_set(int code, treenode *node) {
  KgenRuleSet *root = rule_group_root(code);
  if (root == nullptr) return nullptr;
  kgen_vars[0].group = code;  // "*"
  kgen_vars[3].group = code;  // "$"
  bind_empty_words(node);
  return run_actions(walk_rule_tree(root, node), node);
}

RuleResult *run_rule_list(KgenRuleSet *rules, treenode *node) {
  if (rules == nullptr) return nullptr;
  bind_empty_words(node);
  return run_actions(walk_rule_tree(rules, node), node);
}

KgenCall *walk_rule_tree(KgenRuleSet *vertex, treenode *node) {
  if (vertex == nullptr) return nullptr;
  for (KgenCall *c = vertex->children; c != nullptr; c = c->sibling) {
    if (eval_primitive(c, node)->truth == 0) continue;
    KgenCall *chosen = walk_rule_tree(c->child, node);
    if (chosen != nullptr) return chosen;
  }
  return vertex->actions;
}

RuleResult *eval_primitive(KgenCall *call, treenode *node) {
  if (call == nullptr) {
    rule_result.truth = 1;
    return &rule_result;
  }
  KgenPrimitive primitive = nullptr;
  if (call->primitive >= 0 && call->primitive < kPrimitiveCount) primitive = kgen_primitives[call->primitive];
  KgenArgSlot frame[kFrameSlots] = {};
  bind_rule_args(&rule_result, node, frame, call->args);
  if (primitive != nullptr) primitive(&rule_result, frame);
  if (call->negated) rule_result.truth = rule_result.truth == 0 ? 1 : 0;
  return &rule_result;
}

void bind_rule_args(RuleResult *result, treenode *node, KgenArgSlot *frame, KgenArg *args) {
  int i = 0;
  for (KgenArg *a = args; a != nullptr && i < kFrameSlots; a = a->next, ++i) {
    KgenArgSlot &slot = frame[i];
    slot.kind = a->kind;
    switch (a->kind) {
      case kArgVariable:
        slot.var = variable_record(a->text);
        if (a->text[0] == '*' && a->text[1] == 0) kgen_vars[0].node = node;
        if (a->text[0] == '^') kgen_vars[0].node = node != nullptr ? node->parent : nullptr;
        break;
      case kArgString: copy_field(slot.text, a->text); break;
      case kArgSymbol:
        slot.code = a->code;
        copy_field(slot.text, a->text);
        break;
      case kArgNested:
        // The nested call sees the same node as the outer one, so "*" keeps
        // its meaning inside; its text is cut to the slot.
        {
          treenode *bound = kgen_vars[0].node;
          slot.kind = kArgString;
          copy_field(slot.text, eval_primitive(a->nested, node)->text);
          kgen_vars[0].node = bound;
        }
        break;
      case kArgNumber: slot.number = a->number; break;
    }
  }
  (void)result;
}

}  // namespace vorlam
