// The Korean word list: the flat list, in output order, of the words,
// morphemes, blanks and punctuation marks of one sentence root, which
// morphological synthesis rewrites and the sentence text joins.
//
// The list always begins with a head record (form " ", kind 0, note -1). A
// subtree contributes its children's material first and its own after, so
// that heads follow their dependents. Every record comes from the
// per-sentence pool and is gone after release_sent_pool(); a new list makes
// the old one unreachable.
#pragma once

#include <cstdio>

#include "engine/core/kstruct.h"
#include "engine/core/treenode.h"

namespace vorlam {

extern MorphRec *word_list_head;  // the head record; null before init_word_list
extern MorphRec *word_list_tail;  // the last record

// Makes the head record and starts a new list.
void init_word_list();
// Appends a record (form and second form `text`, note -1) for a non-empty
// text; an empty or null text appends nothing. Returns the list head.
MorphRec *word_list_append(const char *text, int kind, int code);
// Appends a copy (form and kind, code 0) of each record of the chain.
void append_morph_list(const MorphRec *list);
// In a list of four or more CMODS children whose first carries a
// coordinating particle, all but the last two get a comma: "and" gives way
// to it, any other particle keeps it before the comma. A particle with no
// room for the comma stays as it was (a trace line says so).
void mark_long_coordination(treenode *node);
// A noun conjunct that the comma joins to the rest of its list and that has
// no particle of its own takes the comma as its particle: "rows, columns or
// cells" 행, 열이나 셀 (the comma joins "rows" to the "or" list), never 행 열이나
// 셀. The last conjunct takes the list's own particle instead. Only a list
// that the comma itself joins (a node without a word position) writes it.
void mark_listed_conjuncts(treenode *node);
// Appends the node's own material: prefixed word, word, modality, endings or
// particles, punctuation, and the final blank of the sentence root.
void append_node(treenode *node);
// Appends the material of the subtree. Returns the list head.
MorphRec *build_word_list(treenode *node);

// One line per record: address, previous, form (KS C 5601), kind name, next.
void write_word_list(std::FILE *out, const MorphRec *list);
// The same to the generation trace, while it is on.
void print_word_list(const MorphRec *list);

}  // namespace vorlam
