#include "engine/transfer/clause_queries.h"

#include <cstring>

#include "engine/core/symbols.h"
#include "engine/transfer/gen_tree.h"

namespace vorlam {

int has_child_of(const treenode *node, int relation) {
  for (const treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node && c->relation == relation) return 1;
  return 0;
}

namespace {

// The reference of the outside call of is_before_subject now running.
treenode *before_subject_reference = nullptr;  // the subject (object), else the parent
int before_subject_position = -1;              // its English word position
int before_subject_depth = 0;                  // 0 for a call from outside

// These verbs take a quotation as their object (he said "..."; she promised
// "..."). The parser's list of reporting verbs serves another question --
// which verbs may end a sentence after a reported clause -- and differs in
// both directions (it has "believe" and "warn", not "speak" or "promise"), so
// neither list can stand for the other.
const char *const kQuotingVerbs[] = {"say",  "ask",    "answer", "reply", "speak", "write",
                                     "think", "report", "add",    "tell",  "accuse", "promise", "assume"};

// The node that the clause's subject is compared with: the first node from
// the parent on along next links with the subject's relation (the object's
// for a passive node); the parent when there is none.
void find_subject_reference(treenode *node) {
  const bool passive = node->plus.test(sym::PASSIV - kIndicFirst);
  before_subject_reference = node->parent;
  for (treenode *n = node->parent; n != nullptr; n = n->next) {
    bool hit = passive ? (n->relation == sym::OBJ2 || n->relation == sym::OBJ) : n->relation == sym::SUBJ;
    if (hit) {
      before_subject_reference = n;
      break;
    }
  }
  before_subject_position = position(before_subject_reference);
}

}  // namespace

int has_subj_or_obj(treenode *node) {
  if (node == nullptr) return 0;
  if (has_child_of(node, sym::SUBJ) || has_child_of(node, sym::OBJ)) return 1;
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node && c->relation == sym::CMODS && (has_child_of(c, sym::SUBJ) || has_child_of(c, sym::OBJ))) return 1;
  return 0;
}

int is_before_subject(treenode *node) {
  if (node == nullptr) return 0;
  if (node->plus.test(sym::SENTBEGIN - kIndicFirst) || node->plus.test(sym::SBEGIN - kIndicFirst)) return 1;
  if (before_subject_depth == 0) {
    if (node->parent == nullptr) return 0;  // a root has no clause to compare with
    find_subject_reference(node);
  }
  if (position(node) != -1) return position(node) < before_subject_position ? 1 : 0;
  // No word of its own: the node stands where its words stand.
  int answer = 0;
  ++before_subject_depth;
  for (treenode *c = first_child(node); c != nullptr && answer == 0; c = c->next)
    if (c != node) answer = is_before_subject(c);
  --before_subject_depth;
  return answer;
}

int is_reporting_verb(treenode *node) {
  if (node == nullptr || pos(node) != sym::VERB) return 0;
  for (const char *verb : kQuotingVerbs)
    if (std::strcmp(node->name, verb) == 0) return 1;
  return 0;
}

int agent_stays_subject(treenode *node) {
  if (node == nullptr || !match_category(node->POS, sym::VP) || tree_feature(node, sym::PASSIV) != 1) return 0;
  treenode *agent = find_child_relation(node, sym::SUBJ);
  treenode *patient = find_child_relation(node, sym::OBJ2);
  if (patient == nullptr) patient = find_child_relation(node, sym::OBJ);
  if (agent == nullptr || tree_feature(agent, sym::ANIM) != 1) return 0;
  // Would the roles trade places at all?
  if (patient == nullptr && eword(agent)[0] == '\0' &&
      (node->parent == nullptr || node->parent->relation != sym::RELCL))
    return 0;
  return patient == nullptr || tree_feature(patient, sym::ANIM) != 1;
}

}  // namespace vorlam
