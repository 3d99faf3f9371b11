// The tests that serve codes of several rules and rule files, the epilogue
// every build ends in, and the check that builds leave the chart's trees as
// they were.
//
// A test only reads its tree (and, for the words beside it, the lattice).
// Text comparisons are exact and case-sensitive; a tree without a PRED,
// FWORD or DICT text reads as "", so an equality test fails on it and a
// "none of" test passes, and nothing is allocated.
#include <cstring>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/rule_helpers.h"
#include "engine/parser/lattice.h"

namespace vorlam {

const char *pred_text(const ParseNode *node) { return node->PRED != nullptr ? node->PRED->text : ""; }
const char *fword_text(const ParseNode *node) { return node->FWORD != nullptr ? node->FWORD->text : ""; }
const char *dict_text(const ParseNode *node) { return node->DICT; }

using namespace rule_helpers;

ParseNode *test_comma(ParseNode *tree) { return pass_if(pred_is(tree, ","), tree); }
ParseNode *test_uncoordinated(ParseNode *tree) { return pass_if(!has(tree, sym::COORDED), tree); }
ParseNode *test_coordinated(ParseNode *tree) { return pass_if(has(tree, sym::COORDED), tree); }
ParseNode *test_cconj(ParseNode *tree) { return pass_if(has(tree, sym::CCONJ), tree); }

// "if several files are open", "if this option is set": a word that can be a
// determiner, right before a word that can be a noun, determines that noun.
// Taken alone as the adjective phrase after "if" it would tear the two apart
// (여러면 파일은 ..., 이면 옵션은 ...); "if any," with nothing after it to
// determine stays a reduced clause.
ParseNode *test_not_determining_noun(ParseNode *tree) {
  const int p = tree->DINDEX;
  const bool determiner = tree->LENGTH == 1 && p >= 0 && lattice_has_category(p, sym::DET);
  return pass_if(!(determiner && lattice_has_category(p + 1, sym::NOUN)), tree);
}

ParseNode *test_object_clause(ParseNode *tree) {
  return pass_if(tree->FUNC == sym::IDWHCL && std::strcmp(fword_text(tree), "what") != 0 && has(tree, sym::DEF) &&
                     has(tree, sym::OBJP) && !has(tree, sym::PRMOD),
                 tree);
}

ParseNode *test_idwhcl(ParseNode *tree) { return pass_if(tree->FUNC == sym::IDWHCL, tree); }
ParseNode *test_object_form(ParseNode *tree) { return pass_if(has(tree, sym::OBJP), tree); }
ParseNode *test_present_participle(ParseNode *tree) { return pass_if(has(tree, sym::PRESPFORM), tree); }
ParseNode *test_psimod(ParseNode *tree) { return pass_if(has(tree, sym::PSIMOD), tree); }
ParseNode *test_negation_word(ParseNode *tree) { return pass_if(pred_is(tree, "not") || pred_is(tree, "never"), tree); }
ParseNode *test_no_prmod(ParseNode *tree) { return pass_if(!has(tree, sym::PRMOD), tree); }
ParseNode *test_prmod(ParseNode *tree) { return pass_if(has(tree, sym::PRMOD), tree); }
ParseNode *test_possessive(ParseNode *tree) { return pass_if(has(tree, sym::POSSESIVE), tree); }
ParseNode *test_to(ParseNode *tree) { return pass_if(pred_is(tree, "to"), tree); }
ParseNode *test_no_commod(ParseNode *tree) { return pass_if(!has(tree, sym::COMMOD), tree); }

ParseNode *test_any(ParseNode *tree) {
  return pass_if(pred_is(tree, "any") && !has(tree, sym::PREDIC) && !has(tree, sym::PSMOD) && !has(tree, sym::XMOD),
                 tree);
}

ParseNode *test_definite(ParseNode *tree) { return pass_if(has(tree, sym::DEF), tree); }
ParseNode *test_plain_object(ParseNode *tree) { return pass_if(!has(tree, sym::QUESFLAG) && has(tree, sym::OBJP), tree); }
ParseNode *test_unextended(ParseNode *tree) { return pass_if(!has(tree, sym::XMOD) || has(tree, sym::COORDED), tree); }
ParseNode *test_no_quesflag(ParseNode *tree) { return pass_if(!has(tree, sym::QUESFLAG), tree); }
ParseNode *test_no_idwhcl(ParseNode *tree) { return pass_if(tree->FUNC != sym::IDWHCL, tree); }
ParseNode *test_not(ParseNode *tree) { return pass_if(pred_is(tree, "not"), tree); }
ParseNode *test_decl(ParseNode *tree) { return pass_if(tree->FUNC == sym::DECL, tree); }

// ---- the epilogue ----

ParseNode *finish_build(ParseNode *r, const char *name, double weight, ParseNode *const *c, int n, int head) {
  if (weight != kNoRuleWeight) apply_rule_weight(r, weight);
  for (int k = 0; k < n; ++k) {
    mult_score(r, c[k]->SCORE);
    if (k != head) add_subtree_sums(r, c[k]);
  }
  add_rule_probability(r, rule_probability(name));
  return r;
}

// ---- builds keep the chart's trees ----

// A node and everything below it, compared field by field with a snapshot
// taken before (its ATTRS cells too: a shallow copy shares them).
static bool same_as_before(const ParseNode *now, const ParseNode *before) {
  if (now == nullptr || before == nullptr) return now == before;
  if (std::memcmp(&now->INDIC, &before->INDIC, sizeof now->INDIC) != 0) return false;
  if (now->CAT != before->CAT || now->POS != before->POS || now->FUNC != before->FUNC || now->SCORE != before->SCORE)
    return false;
  if (now->PARENT != before->PARENT || now->FWORD != before->FWORD || now->PRED != before->PRED) return false;
  if (std::strcmp(now->complz, before->complz) != 0 || std::strcmp(now->EPRED, before->EPRED) != 0) return false;
  const AttrsCell *a = now->ATTRS;
  const AttrsCell *b = before->ATTRS;
  for (; a != nullptr && b != nullptr; a = a->next, b = b->next)
    if (a->relation != b->relation || !same_as_before(a->child, b->child)) return false;
  return a == nullptr && b == nullptr;
}

// A snapshot: every node copied by value, its ATTRS cells rebuilt, so the
// comparison sees the pointers the chart's nodes held.
static ParseNode *snapshot(const ParseNode *node) {
  if (node == nullptr) return nullptr;
  auto *copy = sent_new<ParseNode>();
  *copy = *node;
  AttrsCell **tail = &copy->ATTRS;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) {
    auto *own = sent_new<AttrsCell>();
    own->relation = cell->relation;
    own->child = snapshot(cell->child);
    *tail = own;
    tail = &own->next;
  }
  *tail = nullptr;
  return copy;
}

int check_build_keeps_trees(int code, ParseNode *const *trees, int n, ParseNode **result) {
  ParseNode *before[kMaxDaughters];
  for (int k = 0; k < n && k < kMaxDaughters; ++k) before[k] = snapshot(trees[k]);
  RuleArgs args;
  init_rule_args(&args);
  args.code = code;
  args.count = n;
  for (int k = 0; k < n && k < kMaxDaughters; ++k)
    args.nodes[k] = n == 1 ? trees[k] : k + 1 < n ? copy_parse_node(trees[k]) : copy_parse_tree(trees[k]);
  ParseNode *built = apply_rule(&args);
  if (result != nullptr) *result = built;
  for (int k = 0; k < n && k < kMaxDaughters; ++k)
    if (!same_as_before(trees[k], before[k])) return 0;
  return 1;
}

// ---- tests that serve rule file 8 and other rule files ----

ParseNode *test_plain_subject(ParseNode *tree) { return pass_if(has(tree, sym::SUBJP) && !has(tree, sym::QUESFLAG), tree); }
ParseNode *test_quesflag(ParseNode *tree) { return pass_if(has(tree, sym::QUESFLAG), tree); }
ParseNode *test_prmod_or_psmod(ParseNode *tree) { return pass_if(has(tree, sym::PRMOD) || has(tree, sym::PSMOD), tree); }

ParseNode *test_not_but_or_verb(ParseNode *tree) {
  return pass_if(std::strcmp(fword_text(tree), "but") != 0 && get_pos(tree) != sym::VERB, tree);
}

}  // namespace vorlam
