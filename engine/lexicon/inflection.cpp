// The base dictionary and the inflection analysis: until they are in place no
// word has a reading, and the passes that read readings find none.
#include "engine/lexicon/lexicon.h"

namespace vorlam {

RootNode *lookup_base_dic(const char *) { return nullptr; }

RootNode *analyse_inflections(const char *) { return nullptr; }

}  // namespace vorlam
