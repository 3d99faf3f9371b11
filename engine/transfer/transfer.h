// Transfer: word choice on the English tree and the steps that turn the unit
// trees into trees marked for Korean. So far it holds its trace switch, the
// parent links of a parsed tree, and named stand-ins for the post-parse
// adjustments and the transfer driver, which leave the trees as they are.
// The Korean services that transfer shares with generation (gen_tree.h,
// kgen_dic.h, rpos.h, numerals.h, tree_text.h, syllables.h, morph_strings.h)
// stand on this floor, the lowest that calls them.
#pragma once

#include "engine/core/parse_node.h"
#include "engine/core/treenode.h"

namespace vorlam {

extern int transfer_trace_on;  // transfer traces: debug switch 26, set by the kgen step
extern int postparse_flag;     // reset before the post-parse adjustments of each sentence

// Sets PARENT of every node below `node` (through ATTRS, and along each
// node's chain, whose nodes share their head's parent); node's own PARENT :=
// parent, and so for the nodes of its chain. A null node does nothing.
void set_parse_parents(ParseNode *node, ParseNode *parent);

// Post-parse adjustments of the chosen tree (stand-ins: nothing changes yet).
void adjust_sentence_tree(ParseNode *root);
void adjust_argument_relations(ParseNode *sentence);
void resolve_prepositions(ParseNode *sentence);

// Transfers the unit trees into the chain of sentence roots that generation
// reads (sentence_list); a stand-in that transfers nothing yet, so the chain
// stays empty.
void transfer_sentences();

}  // namespace vorlam
