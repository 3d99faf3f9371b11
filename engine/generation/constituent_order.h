// Korean constituent order: the verb last, the subject and topic-like
// adverbials first, objects and complements before the verb, modifiers before
// what they modify. Every child of a head gets a rank -- a default for its
// relation to the head, adjusted by rules over relations, categories,
// features, Korean words and the English word order -- and the children are
// sorted by rank. The generation of a sentence root orders twice, before the
// case markers and again once the surface relations are final; one rule
// (an adjunct before the core arguments goes between its neighbours) holds
// only in the first call. After the second call the commas after the
// introductory constituents of the root are marked.
//
// The rank table holds the ranks of the children of the head being ordered;
// it is rebuilt for every head and sized to it (template rows plus children
// plus the terminator), so no head overruns it however many children it has.
#pragma once

#include <string>

#include "engine/core/treenode.h"

namespace vorlam {

// One entry of the rank table: a relation, the child it ranks (null for a
// default row of the template) and the rank.
struct RankEntry {
  int relation;  // 0 ends the table
  treenode *node;
  int rank;
};

// The ranks of the children of the head being ordered; ends with relation 0.
extern RankEntry *rank_table;
// 1 during the first of the two orderings of a sentence root, 0 during the
// second: the rule of an adjunct before the core arguments holds only then.
extern int order_flag;

// Which of the two orderings of a sentence root a call is.
constexpr int kOrderFirstCall = 1;   // before the case markers
constexpr int kOrderSecondCall = 2;  // after the surface relations
// Orders every node of the tree under `root`. `call` sets order_flag, so a
// sentence abandoned between its two orderings leaves nothing for the next.
void order_korean_constituents(treenode *root, int call);
// Ranks and sorts the node's children, then orders each child's subtree.
void order_subtree(treenode *node);
// Fills the rank table for the head's children.
void rank_children(treenode *head);
// With a node, the rank of the entry for the relation and that node; with a
// null node, the rank of the first entry for the relation; 0 when none.
int get_rank(int relation, const treenode *node);
// Updates the entry for the relation and node; else takes over the first
// default row of the relation; else appends an entry.
void set_rank(int relation, treenode *node, int rank);
// Sorts the head's children by rank (a selection sort by swapping, not
// stable); returns the new first child.
treenode *sort_children_by_rank(treenode *head);
// The number of nodes of the subtree: the node and all its descendants.
int subtree_size(const treenode *node);
// Is the node's Korean predicate a phrase with its subject inside it (비가
// 오다 for "it rains", whose English "it" transfer drops; 크기가 조정되다)?
// Its first word ends in the subject particle.
bool word_holds_subject(const treenode *c);
// Sets the comma flags of the introductory constituents of the root held in
// sentence_list.
void mark_commas();

// The rank each node got when its parent's children were last sorted
// (kNoRank for a node that has not been ranked since the last ordering call).
constexpr int kNoRank = -1000000;
int ordered_rank(const treenode *node);
// "RELATION name rank" of every node of the root's tree, indented by depth,
// in child order: what the ordering did, for the generate command.
std::string ranked_order_text(const treenode *root);

// The generation steps: the two orderings and the comma marking.
void order_first_step(treenode *root);
void order_second_step(treenode *root);
void commas_step(treenode *root);

}  // namespace vorlam
