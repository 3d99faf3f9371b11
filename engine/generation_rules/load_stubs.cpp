// Stand-in for the loader of the compiled rule set, which keeps its root of
// the memory image until the rules are built.
#include "engine/core/image.h"
#include "engine/generation_rules/generation_rules.h"

namespace vorlam {

void load_compiled_rules() { reserve_placeholder_roots(1); }

}  // namespace vorlam
