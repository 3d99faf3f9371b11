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

// One Korean word, morpheme, blank or punctuation mark.
struct MorphRec {
  char form[kMorphFormSize];       // the text, in the working form
  char orig_form[kMorphFormSize];  // a second copy kept by generation's word list; empty otherwise
  int code;                        // 0 unless generation sets it
  int kind;                        // a category code (VERB, FE, PF, POST, BLANK ...)
  int note;                        // index of an attached output text; 0 for records of the fword reader
  MorphRec *next;
  MorphRec *prev;
};
static_assert(std::is_trivially_copyable_v<MorphRec> && std::is_standard_layout_v<MorphRec>);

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
