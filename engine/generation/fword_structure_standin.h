// Stand-in for transfer's apply_fword_structure, which gives a node a
// structured function word and rebuilds its subtree after it (the agent
// phrase of a passive). Until transfer provides it, the stand-in leaves the
// node as it is and returns it.
#pragma once

#include "engine/core/treenode.h"

namespace vorlam {

// Returns the node unchanged (stand-in).
treenode *apply_fword_structure_standin(treenode *node, const char *structured_fword);

}  // namespace vorlam
