// Translation of one part of a sentence.
#pragma once

#include <cstddef>

namespace vorlam {

constexpr std::size_t kPartSize = 1024;  // bytes of a part and of its translation buffer

// Translates `part` (edited in place) into `out`, a buffer of `out_size` bytes
// (KS C 5601). A part that cannot be analysed comes back as its own text.
void translate_segment(char *part, char *out, std::size_t out_size);

}  // namespace vorlam
