#include "engine/transfer/clause_queries.h"

#include <cstring>

#include "engine/core/symbols.h"
#include "engine/core/text.h"

namespace vorlam {

int has_subj_or_obj(treenode *node) {
  if (node == nullptr) return 0;
  for (treenode *c = node->child; c != nullptr; c = c->next) {
    if (c == node) continue;
    if (c->relation == sym::SUBJ || c->relation == sym::OBJ) return 1;
    if (c->relation == sym::CMODS && has_subj_or_obj(c)) return 1;
  }
  return 0;
}

// 1 when the node, or for a node without a position the first descendant
// that has one, stands before the reference.
static int before_reference(const treenode *node, const treenode *reference) {
  if (node->DINDEX != -1) return node->DINDEX < reference->DINDEX ? 1 : 0;
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && before_reference(c, reference)) return 1;
  return 0;
}

int is_before_subject(treenode *node) {
  if (node == nullptr) return 0;
  if (tree_feature(node, sym::SENTBEGIN) == 1 || tree_feature(node, sym::SBEGIN) == 1) return 1;
  treenode *parent = node->parent;
  if (parent == nullptr) return 0;
  bool passive = tree_feature(node, sym::PASSIV) == 1;
  const treenode *reference = parent;
  for (treenode *c = parent->child; c != nullptr; c = c->next) {
    bool subject = passive ? (c->relation == sym::OBJ2 || c->relation == sym::OBJ) : c->relation == sym::SUBJ;
    if (subject) {
      reference = c;
      break;
    }
  }
  return before_reference(node, reference);
}

int is_reporting_verb(treenode *node) {
  static const char *const kReporting[] = {"say",    "ask",    "answer", "reply", "speak", "write",
                                           "think",  "report", "add",    "tell",  "accuse", "promise"};
  if (node == nullptr || node->POS != sym::VERB) return 0;
  for (const char *word : kReporting)
    if (std::strcmp(node->name, word) == 0) return 1;
  return 0;
}

}  // namespace vorlam
