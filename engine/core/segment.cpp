#include "engine/core/segment.h"

#include "engine/core/text.h"

namespace vorlam {

// Until the analysis is in place every part comes back as it went in.
void translate_segment(char *part, char *out, std::size_t out_size) { copy_field(out, out_size, part); }

}  // namespace vorlam
