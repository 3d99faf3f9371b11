// Stand-in for the loader of the verb stative data, which keeps its root of
// the memory image until the parse leaves are built.
#include "engine/core/image.h"
#include "engine/lexicon/lex_tables.h"

namespace vorlam {

void load_verb_stative_data() { reserve_placeholder_roots(1); }

}  // namespace vorlam
