// Stand-ins for the kgen step's loaders whose tables are not built yet. Each
// keeps the number of roots of the loader whose name it bears; a loader that
// is built replaces its stand-in by deleting it from this file.
#include "engine/core/image.h"
#include "engine/generation/generation.h"

namespace vorlam {

void init_morph_pair_table() {}
void build_dict_cache() { reserve_placeholder_roots(1); }
void init_static_morph_table() {}
void load_kgen_dic_indexes() { reserve_placeholder_roots(6); }

}  // namespace vorlam
