// Stand-ins for the parse step's loaders whose tables are not built yet; each
// keeps the number of roots of the loader whose name it bears.
#include "engine/core/image.h"
#include "engine/parser/parser.h"

namespace vorlam {

void load_rule_files() { reserve_placeholder_roots(1); }
void load_nonterm_table() { reserve_placeholder_roots(1); }

}  // namespace vorlam
