// The records of a parsed Korean target expression: the k_struct tree of
// inode records that the fword reader makes, and MorphRec, one Korean word or
// morpheme (the modal words of an inode here; generation's word list and the
// morpheme lists of treenodes later).
//
// Every record and text comes from the per-sentence pool and is gone after
// release_sent_pool().
#pragma once

#include <type_traits>

#include "engine/core/parse_node.h"

namespace vorlam {

struct treenode;

constexpr int kMorphFormSize = 200;  // bytes of a MorphRec form, terminator included

// One Korean word, morpheme, blank or punctuation mark: a record of
// generation's word list, of a treenode's morpheme lists, or a modal word of
// an inode.
struct MorphRec {
  char form[kMorphFormSize];       // the text, in the working form; synthesis rewrites it in place
  char orig_form[kMorphFormSize];  // the text as the word list received it; empty in other lists
  int code;                        // 1 for a word whose node is +IRRINF, else 0 unless a rule sets it
  int kind;                        // a category code (VERB, NOUN ...), POST, FE, PF, COPULA, MODALITY,
                                   // BLANK, PUNCMARK, MODS (a word written before the node's word); 0 in a list's head
  int note;                        // word list: index of the placeholder text it carries, -1 for none;
                                   // 0 in other lists
  MorphRec *next;
  MorphRec *prev;
};
static_assert(std::is_trivially_copyable_v<MorphRec> && std::is_standard_layout_v<MorphRec>);

// A record of the per-sentence pool with the form (cut to 199 bytes) and kind,
// linked after `prev` when that is not null. Gone after release_sent_pool().
MorphRec *new_morph(const char *form, int kind, MorphRec *prev);

// One node of a parsed Korean target expression; the top node stands for the
// whole expression, so a k_struct is its top inode.
struct k_struct {
  char *func;             // role name of a "(ROLE ...)" body; null at the top and for unnamed nodes
  char *pos;              // part-of-speech name of an item WORD<NAME>
  char *word;             // the Korean word of such an item (working form)
  char *name;             // the meta name of a name node (A, B, COMP ...)
  MorphRec *modals;       // the modal words "(word/L, ...)", in order
  char *fword;            // the function word after "/" (working form; may be empty)
  char *copula;           // the copula words "<...>"
  FwordCell *indicators;  // "+NAME" / "-NAME" cells of "{...}", in order
  int fword_flag;         // 1 when the function word is the no-tense connective ending
  treenode *matched;      // the treenode that stands for this inode once transfer has placed it
  k_struct *next, *prev;  // siblings in order
  k_struct *parent;
  k_struct *children;     // first child
};
using inode = k_struct;
static_assert(std::is_trivially_copyable_v<k_struct> && std::is_standard_layout_v<k_struct>);

}  // namespace vorlam
