// A text notation of transferred trees, for tests and the generate command:
// trees are written by hand long before transfer makes any.
//
// One node per line, two blanks of indent per level below its parent; a line
// at level 0 begins a new sentence root (the roots of one text are chained
// through `next`). A line holds the relation and the part of speech (symbol
// names or codes; "-" for none), then fields NAME=VALUE and features "+NAME"
// or "-NAME" (codes 500 to 619). Blank lines and lines whose first non-blank
// character is "#" are skipped.
//
//   DECL VERB kword=가 pref=었 fword=다 name=go punct=. +PAST
//     SUBJ PRON kword=나 fword=은 name=I +HUMAN
//
// Fields: kword fword f1 copula pref prefword modality (Korean), name surface
// eword complementizer auxverb conj (English), cat cat2 (symbols), position
// note level (numbers), punct (one character), and morph=FORM/KIND once per
// record of the node's morpheme list, in order. A value that holds a blank,
// a '"' or a '\' or is empty is written in double quotes with '\' before '"'
// and '\'. Text is UTF-8; Korean is held in the working form and must come
// back unchanged from it ("가ㄴ" would read back as "간").
#pragma once

#include <string>

#include "engine/core/treenode.h"

namespace vorlam {

// Reads the trees of `text` into nodes of the per-sentence pool. Returns the
// first root, or null with the line number and reason of the first bad line
// (also for a text without a node). Needs the code pair table.
treenode *read_tree_text(const std::string &text, int &error_line, std::string &error);
// The notation of the root and the roots chained after it; a text that
// read_tree_text wrote back byte for byte.
std::string tree_text(const treenode *root);
// print_treenode's dump with its Korean in UTF-8.
std::string treenode_dump_utf8(const treenode *root);

}  // namespace vorlam
