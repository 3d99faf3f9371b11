// What the rule functions share inside the grammar: the reading of a tree's
// features, children and texts that their tests combine, and the first steps
// of their builds.
#pragma once

#include <cstring>
#include <initializer_list>

#include "engine/core/node_utils.h"
#include "engine/core/parse_node.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/parser/pattern.h"

namespace vorlam::rule_helpers {

inline ParseNode *pass_if(bool holds, ParseNode *tree) { return holds ? tree : nullptr; }
inline bool has(const ParseNode *t, int feature) { return test_indic(t, feature) != 0; }
inline bool pred_is(const ParseNode *t, const char *word) { return std::strcmp(pred_text(t), word) == 0; }
inline bool epred_is(const ParseNode *t, const char *word) { return std::strcmp(t->EPRED, word) == 0; }
// A tree without DICT matches no word.
inline bool dict_is(const ParseNode *t, const char *word) { return std::strcmp(dict_text(t), word) == 0; }

inline bool one_of(const char *text, std::initializer_list<const char *> words) {
  for (const char *w : words)
    if (std::strcmp(text, w) == 0) return true;
  return false;
}
inline bool text_is(const char *text, const char *word) { return std::strcmp(text, word) == 0; }
inline bool pred_in(const ParseNode *t, std::initializer_list<const char *> words) { return one_of(pred_text(t), words); }
inline bool fword_in(const ParseNode *t, std::initializer_list<const char *> words) { return one_of(fword_text(t), words); }
inline bool child(const ParseNode *t, int relation) { return has_child_role(t, relation) != 0; }
inline bool func_is(const ParseNode *t, int func) { return get_func(t) == func; }

template <int N> bool in_table(const char *text, const char *const (&table)[N]) {
  return word_in_table(text, table, N) != 0;
}

// The tree carries at least one of the features.
inline bool any_of(const ParseNode *t, std::initializer_list<int> features) {
  for (int f : features)
    if (has(t, f)) return true;
  return false;
}

// The tree has a child under at least one of the relations.
inline bool any_child(const ParseNode *t, std::initializer_list<int> relations) {
  for (int r : relations)
    if (has_child_role(t, r)) return true;
  return false;
}

// Steps 1 and 2 of every build: the deep copy of the head, SCORE 1.0 (the
// head's own SCORE enters again at the end with the others).
inline ParseNode *copy_head(const ParseNode *head) {
  ParseNode *r = copy_parse_tree(head);
  set_score(r, 1.0);
  return r;
}

// The feature on r as `from` carries it.
inline void copy_feature(ParseNode *r, int feature, const ParseNode *from) { set_indic(r, feature, has(from, feature)); }
// The feature set on r when a or b carries it, cleared otherwise.
inline void from_either(ParseNode *r, int feature, const ParseNode *a, const ParseNode *b) {
  set_indic(r, feature, has(a, feature) || has(b, feature));
}
// The feature set on r only when both carry it.
inline void from_both(ParseNode *r, int feature, const ParseNode *a, const ParseNode *b) {
  set_indic(r, feature, has(a, feature) && has(b, feature));
}
inline void set_features(ParseNode *r, std::initializer_list<int> features) {
  for (int f : features) set_indic(r, f, true);
}

// The noun phrase (constituent 2) that a modifier before it marks PRMOD.
inline ParseNode *premodified(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, sym::PRMOD, true);
  return r;
}

// The noun phrase (constituent 1) that a modifier after it extends: XMOD and PSMOD.
inline ParseNode *post_modified_head(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, sym::XMOD, true);
  set_indic(r, sym::PSMOD, true);
  return r;
}

// The whole of a rule of that form: constituent 2 attached under `role`.
inline ParseNode *post_modified(const char *name, ParseNode *const *c, int role, double weight) {
  ParseNode *r = post_modified_head(c);
  attach_child(r, role, c[1]);
  return finish_build(r, name, weight, c, 2, 0);
}

}  // namespace vorlam::rule_helpers
