// Complementizers: a clause that stands as a subject, an object or an
// adverbial becomes a noun phrase in Korean, its verb taking the modifier
// ending and a dependent noun heading it (그가 떠나는 것을 안다).
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

void set_complementizer(treenode *n) {
  if (n == nullptr || (n->POS != sym::VERB && n->POS != sym::ADJ)) return;
  if (n->relation == sym::COMP && n->parent != nullptr && n->parent->cp[0] != '\0') {
    copy_kword(n->complz, kComplzWithSubject);
    return;
  }
  if (n->relation == sym::ADVCL && equals_kword(n->particle, kComplzAdverbialParticle)) {
    copy_kword(n->complz, kComplzWithoutSubject);
    return;
  }
  // A clause to which a phrase sense of its verb gives the particle of an
  // object (note THAT_CLAUSE: 것에 유의하다; make sure THAT_CLAUSE: 것을
  // 확인하다) is a noun phrase like any other object: the particle goes to
  // the 것 it becomes, not onto the clause's verb (저장될 확인하다).
  if (n->CAT == sym::SENT && tree_feature(n, sym::AFFIXED) == 1 &&
      (equals_kword(n->particle, kObjParticle) || equals_kword(n->particle, kAdjunctParticle2)) &&
      is_one_of_codes(n->relation, sym::OBJ, sym::ADJUNCT)) {
    if (n->complz[0] == '\0') copy_kword(n->complz, kComplzThatClause);
    return;
  }
  if (n->particle[0] != '\0' && n->CAT != sym::INFCL && n->CAT != sym::PRESP) return;
  if (!is_one_of_codes(n->relation, sym::SUBJ, sym::OBJ, sym::OBJ2)) return;
  int infinite = is_one_of_codes(n->CAT, sym::PRESP, sym::INFCL, sym::BINFCL);
  if (find_child_relation(n, sym::SUBJ) != nullptr && !infinite)
    copy_kword(n->complz, kComplzWithSubject);
  else
    copy_kword(n->complz, kComplzWithoutSubject);
}

void test_and_set_complementizing(treenode *node) {
  if (node == nullptr) return;
  set_complementizer(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) test_and_set_complementizing(c);
}

void take_place(treenode *node, treenode *fresh) {
  treenode *parent = node->parent;
  if (parent == nullptr) {
    take_root_place(node, fresh);
    return;
  }
  insert_children_after(parent, node, node->relation, fresh);
  delete_child(parent, node);
}

void take_root_place(treenode *node, treenode *fresh) {
  if (node->parent != nullptr) return;
  // A root's sibling links are its links in the chain of sentence roots.
  fresh->prev = node->prev;
  fresh->next = node->next;
  if (node->prev != nullptr) node->prev->next = fresh;
  if (node->next != nullptr) node->next->prev = fresh;
  node->prev = nullptr;
  node->next = nullptr;
  if (transfer_root == node) transfer_root = fresh;
}

// Hangs the clause under its new noun phrase, which takes the clause's place:
// at the end of the former parent's children, or in the chain of roots.
static void hang_under(treenode *clause, treenode *phrase, int clause_relation) {
  treenode *parent = clause->parent;
  int relation = clause->relation;
  if (parent != nullptr) {
    delete_child(parent, clause);
    add_child(phrase, clause_relation, clause);
    add_child(parent, relation, phrase);
  } else {
    take_root_place(clause, phrase);
    add_child(phrase, clause_relation, clause);
  }
}

treenode *wrap_complementizer_clause(treenode *n) {
  treenode *p = make_treenode("_", n->relation, sym::NOUN, sym::NP);
  hang_under(n, p, sym::COMP);
  copy_field(p->particle, n->particle[0] != '\0' ? n->particle : "_");
  copy_kword(n->particle, kComplzWhClause);
  n->complz[0] = '\0';
  return p;
}

treenode *break_complementizer(treenode *n) {
  if (n == nullptr || n->complz[0] == '\0') return n;
  if (equals_kword(n->complz, kComplzWhClause)) return wrap_complementizer_clause(n);
  transfer_trace("************ before complz breaking ******************\n");
  transfer_trace_tree(transfer_root);
  char ending[kComplzSize];
  first_word(ending, n->complz);
  drop_first_word(n->complz);
  treenode *p = make_treenode(n->complz, n->relation, sym::NOUN, sym::NP);
  copy_field(p->particle, n->particle);
  n->complz[0] = '\0';
  if (equals_kword(ending, kComplzThatEnding)) copy_kword(n->particle, kComplzThatEndingShaped);
  else copy_field(n->particle, ending);
  transfer_trace("**** before adjust position *******\n");
  transfer_trace_tree(transfer_root);
  hang_under(n, p, sym::COMPCL);
  transfer_trace("\n\n************ after complz breaking ******************\n");
  transfer_trace_tree(transfer_root);
  transfer_trace("\n\n");
  return p;
}

treenode *transfer_complz(treenode *n) {
  if (n == nullptr) return nullptr;
  for (MetaCell *m = n->meta; m != nullptr; m = m->next)
    if (m->bound != nullptr) m->bound = break_complementizer(m->bound);
  treenode *r = break_complementizer(n);
  treenode *w = (r != n && r->parent != nullptr) ? r->parent : n;
  for (treenode *c = w->child; c != nullptr; c = c->next) {
    if (c == w) break;
    transfer_trace("complz search for child '%s'(%s) of '%s'.\n", c->key, c->name, w->name);
    transfer_complz(c);
  }
  // A root clause now hangs under its noun phrase, which is the root.
  return (r != n && r->parent == nullptr) ? r : w;
}

}  // namespace vorlam
