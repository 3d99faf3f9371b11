#include "engine/driver/clause.h"

#include "engine/driver/segment.h"
#include "engine/driver/sentence.h"

namespace vorlam {

// The analysis is not built yet, so no segment ever has a sentence tree:
// every segment comes back as its prepared text.
int translate_clause(const char *text, char *out, std::size_t out_size) {
  if (out_size == 0) return 0;
  if (*text == '\0') {
    out[0] = '\0';
    return 1;
  }
  copy_ksc_text(out, out_size, segment_text);
  return 0;
}

}  // namespace vorlam
