#include "engine/transfer/fword_marking.h"

namespace vorlam {

// Stand-ins: they keep the node as it is until the tree preparation lands.
void strip_fword(treenode *) {}
void set_plural_marking(treenode *) {}
int relation_from_particle(int, int relation, const char *) { return relation; }

}  // namespace vorlam
