// The marking of a node by its Korean function word, which transfer applies
// to single nodes and generation to the whole tree: the normal form of a
// predicate's function word and word, the plural mark of a noun, and the
// relation that a function word calls for.
//
// Every operation works in place on one node and writes only through the
// bounded helpers: a result that does not fit its field leaves the field as
// it was (with a line on the generation trace).
#pragma once

#include "engine/core/treenode.h"

namespace vorlam {

// For a node with a copula or of the VP class: its function word and the
// forms of the endings (FE) of its morpheme list lose the beginnings that
// synthesis chooses itself (strip_fword_prefix); an empty Korean word takes
// the English head word; a Korean word other than "_" becomes the stem
// (adjust_predicate). Any other node is left alone.
void strip_fword(treenode *node);
// For a NOUN or PRON: PLUR '+' when the node is a definite plural that
// Korean marks (PLUR '+', neither SINGULAR, TIME nor UNIT '+', DEF '+', not
// "suburb", the word not already plural), else PLUR '-'. Other nodes are left
// alone.
void set_plural_marking(treenode *node);
// The relation that a function word (working form) calls for on a node of
// category `pos` whose relation is `relation`: CMODS stays, an adverb is
// MODS, "_" keeps the relation, and the particles and endings of the table
// select SUBJ, OBJ, OBJ2, COMP, ADJUNCT, ADVCL, RELCL, DECL, EXCL, QUES or
// IMPR (some only for some relations or categories); any other word keeps
// the relation.
int relation_from_particle(int pos, int relation, const char *fword);

}  // namespace vorlam
