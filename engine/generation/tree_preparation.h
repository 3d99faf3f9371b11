// The preparation of a transferred sentence tree before it is ordered and
// marked: prewk walks it from the root, gives every node its embedding level
// and its parent link, merges a few fixed Korean collocations, sets lexical
// features, brings function words into their normal form and may make a
// "so" clause the sentence root; transform then walks it bottom-up and swaps
// the subject and complement of a "wh" question with "be".
//
// Both walks change the tree in place and never follow a node that is
// listed among its own children. Every node they make comes from the
// per-sentence pool.
#pragma once

#include "engine/core/treenode.h"

namespace vorlam {

// Prepares the subtree of `node`, which stands at `level` (0 for the root).
// May replace the root held in sentence_list (reroot_so_clause).
void prewk(treenode *node, int level);
// When `node` is the root held in sentence_list and a VERB or ADJ: a root
// without relation becomes DECL, and when its first ADVCL child is a "so"
// clause in the "so" ending, that clause becomes the root in its place (in
// the chain of roots and in sentence_list) with the old root as its last
// child, ADVCL. Returns the node that now stands there.
treenode *reroot_so_clause(treenode *node);
// The fixed collocations: a childless child word merged into the verb over
// it (one word of the node then, the child deleted). Returns the node.
treenode *merge_fixed_child_word(treenode *node);
// DEMONST of a demonstrative adjective; HUMAN of a person pronoun; the
// ANIMAL and HUMAN of nouns and pronouns made to agree (a person is an
// animal, and what is no animal is no person).
void set_lexical_features(treenode *node);

// transformation1 on the root held in sentence_list.
void transform();
// The bottom-up walk: the children first, then swap_wh_subject.
void transformation1(treenode *node);
// "Who is he?": for "be" with a "wh" subject and a pronoun complement
// (SCOMP), the two children exchange their relations in place and their
// particles, prefixed words and auxiliaries.
void swap_wh_subject(treenode *node);
// dst receives src's '+' features (ORed into its own), its copula,
// complementizer, prefixed word, function word and auxiliary where src has
// them, its category and comma flag; with move 1 src loses its prefixed
// word, function word and auxiliary.
void copy_node_content(treenode *dst, treenode *src, int move);

}  // namespace vorlam
