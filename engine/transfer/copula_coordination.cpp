// "be" with coordinated adjectives: "He is poor but happy" has no copula in
// Korean; the adjectives themselves are the predicates, joined by the
// connective endings the coordination gave them (가난하지만 행복하다), as
// coordinated verbs are.
#include <cstring>
#include <initializer_list>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

namespace {

// The coordinated adjective complement of "be": a COORDED adjective node
// whose children are all adjective conjuncts; null when the node has none.
treenode *coordinated_adjectives(treenode *be) {
  for (treenode *c = be->child; c != nullptr; c = c->next) {
    if (c == be || (c->relation != sym::COMP && c->relation != sym::SCOMP)) continue;
    if (c->POS != sym::ADJ || tree_feature(c, sym::COORDED) != 1 || c->child == nullptr) return nullptr;
    for (treenode *a = c->child; a != nullptr; a = a->next)
      if (a == c || a->relation != sym::CMODS || a->POS != sym::ADJ) return nullptr;
    return c;
  }
  return nullptr;
}

// A negated "be" has no word of its own to carry the negation once the
// adjectives are the predicates, so the negation goes onto the adjectives it
// denies. "not A but B" denies only A, which then joins B with 고 (빨갛지 않고
// 파랗습니다); "not A or B", "not A nor B" deny each (부유하지 않고 가난하지
// 않습니다); with any other conjunction the last adjective carries it, as
// the last of coordinated verbs does (크고 무겁지 않습니다).
void spread_negation(treenode *be, treenode *conj) {
  // "Can't be verbose and quiet": the negation is the modal's (할 수 없다),
  // which stays on "be" with the modal, not a denial of the last adjective.
  if (tree_feature(be, sym::NEG) != 1 || be->auxverb[0] != '\0') return;
  const int but = std::strcmp(conj->dict, "but") == 0;
  const int each = std::strcmp(conj->dict, "or") == 0 || std::strcmp(conj->dict, "nor") == 0;
  for (treenode *a = conj->child; a != nullptr; a = a->next) {
    if (!but && !each && a->next != nullptr) continue;
    set_tree_feature(a, sym::NEG, 1);
    if (a->next != nullptr) copy_kword(a->particle, kPredicateConnective);
    if (but) break;
  }
  set_tree_feature(be, sym::NEG, 0);
}

// "Not important, but useful": a message of adjectives joined by "but"
// without "be", negated before its first adjective, denies only that one
// and grants the other in spite of it, as the conjunction's own ending
// says (중요하지 않지만 유용하다), where the whole was denied at its end
// (중요하지만 유용하지 않다). 0 when the node is no such message.
int deny_first_of_contrast(treenode *conj) {
  if (conj->parent != nullptr || conj->POS != sym::ADJ || tree_feature(conj, sym::COORDED) != 1 ||
      tree_feature(conj, sym::NEG) != 1 || std::strcmp(conj->dict, "but") != 0 || conj->child == nullptr)
    return 0;
  for (const treenode *a = conj->child; a != nullptr; a = a->next)
    if (a == conj || a->relation != sym::CMODS || a->POS != sym::ADJ) return 0;
  set_tree_feature(conj->child, sym::NEG, 1);
  set_tree_feature(conj, sym::NEG, 0);
  transfer_trace("not A but B without be: the negation is the first adjective's\n");
  return 1;
}

}  // namespace

int spread_coordinated_complement(treenode *be) {
  if (be == nullptr || std::strcmp(be->name, "be") != 0) return 0;
  treenode *conj = coordinated_adjectives(be);
  if (conj == nullptr) return 0;
  transfer_trace("be with coordinated adjectives: the adjectives are the predicates\n");
  spread_negation(be, conj);
  treenode *first = conj->child;
  for (treenode *a = first; a != nullptr; a = a->next) {
    a->parent = be;
    // A conjunct before a connective with a tense of its own says the tense
    // of "be" (피곤했지만 행복했습니다); the last one takes it from the
    // sentence's ending, and 고 carries none (가난하고 행복했습니다).
    if (a->next == nullptr || equals_kword(a->particle, kFwordNoTense)) continue;
    for (int code : {sym::PAST, sym::FUTURE})
      if (tree_feature(a, code) == 0) set_tree_feature(a, code, tree_feature(be, code));
  }
  conj->child = nullptr;
  insert_children_after(be, conj, sym::CMODS, first);
  delete_child(be, conj);
  // The node is now the coordination itself, as coordinated verbs stand.
  copy_field(be->key, "_");
  be->POS = sym::ADJ;
  be->kstruct = nullptr;
  be->meta = nullptr;
  set_tree_feature(be, sym::COORDED, 1);
  set_tree_feature(be, sym::CCONJ, tree_feature(conj, sym::CCONJ));
  return 1;
}

void spread_coordinated_complements(treenode *node) {
  if (node == nullptr) return;
  if (!spread_coordinated_complement(node)) deny_first_of_contrast(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) spread_coordinated_complements(c);
}

}  // namespace vorlam
