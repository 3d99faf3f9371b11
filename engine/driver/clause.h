// The clause pipeline: one prepared segment through tokenizing, analysis,
// transfer and generation.
#pragma once

#include <cstddef>

namespace vorlam {

// Translates one segment into `out` (`out_size` bytes, KS C 5601). Returns 1
// when it was translated (an empty text gives an empty out), 0 when no
// sentence tree was found: out then holds segment_text, the segment as its
// preparation left it.
int translate_clause(const char *text, char *out, std::size_t out_size);

}  // namespace vorlam
