// The per-node clean-up of the function word, the plural marking, and the
// relation that a node's function word calls for.
#pragma once

#include "engine/core/treenode.h"

namespace vorlam {

// Cleans the node's function word up for generation (stand-in: nothing yet).
void strip_fword(treenode *node);
// Marks the node's plural for generation (stand-in: nothing yet).
void set_plural_marking(treenode *node);
// The relation that a node of part of speech `pos` with the function word
// `fword` (working form) takes (stand-in: the relation it has).
int relation_from_particle(int pos, int relation, const char *fword);

}  // namespace vorlam
