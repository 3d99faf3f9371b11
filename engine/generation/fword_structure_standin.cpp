/*
 * Hands the caller's own node pointer straight back; the string argument is never read.
 */
#include "engine/generation/fword_structure_standin.h"

namespace vorlam {

treenode *apply_fword_structure_standin(treenode *node, const char *) { return node; }

}  // namespace vorlam
