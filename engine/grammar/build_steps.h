// Steps that many builds of the modifier, phrase and clause rules share: the
// copy that heads a build, features taken from constituents, the function
// word, the flattening of a coordinated first conjunct, and the word lists
// the tests compare with.
//
// A build of two or more constituents receives per-call copies of the chart's
// nodes (shallow ones for all but the last), so a step may set a feature, the
// FUNC, the FWORD pointer or the complementizer of a constituent, but never
// the text inside a cell it shares with the chart: the steps here replace
// cells, they never write into one.
#pragma once

#include <cstddef>
#include <cstring>

#include "engine/core/node_utils.h"
#include "engine/core/parse_node.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/rule_helpers.h"

namespace vorlam::steps {

using rule_helpers::has;
using rule_helpers::pass_if;
using rule_helpers::text_is;

// 1 when the text is one of the list's words.
template <std::size_t N> bool in_list(const char *text, const char *const (&list)[N]) {
  for (const char *word : list)
    if (std::strcmp(text, word) == 0) return true;
  return false;
}

// "if it has A, it also has B".
inline bool implies(const ParseNode *tree, int a, int b) { return !has(tree, a) || has(tree, b); }

// The head word or lemma, which the word lists are compared with.
inline const char *epred(const ParseNode *tree) { return tree->EPRED; }

using rule_helpers::copy_head;

using rule_helpers::copy_feature;
using rule_helpers::from_both;
using rule_helpers::from_either;

// FWORD := a new cell with the text (EFWORD too unless the text is empty).
inline void set_function_word(ParseNode *node, const char *text) {
  set_fword_and_efword(node, new_fword_cell(text));
}

// PRED := one new cell with the word, then EPRED := the node's first PRED
// text (a node with a frame of its own keeps that frame, and EPRED follows it).
inline void set_pred_word(ParseNode *r, const char *word) {
  set_pred(r, new_pred_cell(word));
  set_epred(r, pred_text(r));
}

// A coordination whose first conjunct is itself one takes that conjunct's
// CMODS children (copies) instead of the conjunct, so "a, b and c" is one
// list of three.
inline void attach_flattened(ParseNode *r, const ParseNode *first) {
  attach_child(r, sym::CMODS, collect_children_role(first, sym::CMODS));
  merge_rule_history(r, first);
}

// The start of every coordination: the joining word (conjunction or comma)
// copied, made a CONJ of the phrase's category, COORDED.
inline ParseNode *copy_joiner(const ParseNode *joiner, int category) {
  ParseNode *r = copy_head(joiner);
  set_cat(r, category);
  set_pos(r, sym::CONJ);
  set_indic(r, sym::COORDED, true);
  return r;
}

// A one-constituent build that copies its constituent and sets its CAT.
inline ParseNode *recategorise(ParseNode *const *c, int category, const char *name, double weight) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, category);
  return finish_build(r, name, weight, c, 1, 0);
}

// A one-constituent build that passes its constituent through unchanged
// (the conjunct categories take a phrase this way).
inline ParseNode *pass_through(ParseNode *const *c, const char *name) {
  return finish_build(copy_head(c[0]), name, kNoRuleWeight, c, 1, 0);
}

}  // namespace vorlam::steps
