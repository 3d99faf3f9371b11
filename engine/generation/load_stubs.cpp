// Stand-ins for the kgen step's loaders whose tables are not built yet. Each
// keeps the number of roots of the loader whose name it bears; a loader that
// is built replaces its stand-in by deleting it from this file.
#include "engine/generation/generation.h"

namespace vorlam {

void init_morph_pair_table() {}
void init_static_morph_table() {}

}  // namespace vorlam
