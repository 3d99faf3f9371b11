// Copula structures: "be" with a subject complement comes from the
// dictionary as the pattern SCOMP + copula word; Korean makes the predicate
// an adjective-like word carrying the copula (선생님이다), and its negation
// the negative copula whose complement takes its own particle (선생님이
// 아니다).
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

void make_copula_adjective(treenode *n) {
  MetaCell *first = n->meta;
  if (first == nullptr || first->next == nullptr || first->next->next != nullptr) return;
  if (std::strcmp(first->text, "SCOMP") != 0 || first->bound == nullptr) return;
  if (!equals_kword(first->next->text, kCopulaPatternWord)) return;
  treenode *complement = first->bound;
  copy_kword(n->cp, kIdiomCopulaEnding);
  n->POS = sym::ADJ;
  n->kstruct = nullptr;
  copy_field(first->text, "_");
  first->next = nullptr;
  first->bound = nullptr;
  copy_field(complement->particle, "_");
}

void transfer_copula_structure(treenode *node) {
  if (node == nullptr) return;
  make_copula_adjective(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) transfer_copula_structure(c);
}

int is_negated_copula(treenode *n) {
  if (n == nullptr || n->meta == nullptr || tree_feature(n, sym::NEG) == 0) return 0;
  return std::strcmp(n->meta->text, "_") == 0 && equals_kword(n->cp, kIdiomCopulaEnding) ? 1 : 0;
}

void copula_negation(treenode *n) {
  if (!is_negated_copula(n)) return;
  transfer_trace("copula_negation at '%s'(%p)\n", n->name, static_cast<void *>(n));
  treenode *complement = find_child_relation(n, sym::SCOMP);
  if (complement == nullptr) return;
  copy_kword(n->key, kNegativeCopula);
  n->POS = sym::ADJ;
  n->kstruct = nullptr;
  n->cp[0] = '\0';
  set_tree_feature(n, sym::NEG, 0);
  // A complement with a particle of its own keeps it inside a noun phrase
  // that takes the negative copula's particle.
  if (!is_empty_particle(complement->particle)) {
    treenode *phrase = make_treenode("_", complement->relation, sym::NOUN, sym::NP);
    add_child(n, sym::SCOMP, phrase);
    MOVE_CHILD(phrase, sym::COMP, complement->relation, complement);
    complement = phrase;
  }
  copy_kword(complement->particle, kNegativeCopulaParticle);
  transfer_trace("----------- after copula negation ------------\n");
  transfer_trace_tree(transfer_root);
}

void transfer_copula_negation(treenode *node) {
  if (node == nullptr) return;
  copula_negation(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) transfer_copula_negation(c);
}

}  // namespace vorlam
