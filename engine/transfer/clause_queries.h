// Queries about a clause's constituents that transfer and the ordering of
// constituents in generation ask.
#pragma once

#include "engine/core/treenode.h"

namespace vorlam {

// 1 when the node has a SUBJ or OBJ child, directly or inside a CMODS child,
// else 0 (0 for a null node).
int has_subj_or_obj(treenode *node);
// 1 when the node stands before the subject of its clause: it begins the
// sentence (SENTBEGIN or SBEGIN '+'), or its word position is below that of
// the first SUBJ among its parent's children (OBJ2 or OBJ for a passive
// node), or of the parent when no child has that relation. A node without a
// position answers for the first of its children that has one. 0 for a node
// without a parent.
int is_before_subject(treenode *node);
// 1 for a VERB node whose English word reports speech or thought ("say",
// "tell", "think" ...), else 0 (0 for a null node).
int is_reporting_verb(treenode *node);

}  // namespace vorlam
