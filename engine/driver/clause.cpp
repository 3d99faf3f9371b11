#include "engine/driver/clause.h"

#include "engine/driver/segment.h"
#include "engine/driver/sentence.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"

namespace vorlam {

// The analysis goes as far as the word lattice: no segment has a sentence
// tree yet, so every segment comes back as its prepared text. A segment of
// more positions than the lattice holds gets no lattice at all.
int translate_clause(const char *text, char *out, std::size_t out_size) {
  if (out_size == 0) return 0;
  if (*text == '\0') {
    out[0] = '\0';
    return 1;
  }
  reset_preparse_state();
  reset_parse_state();
  build_word_lattice(tokenize(text), segment_text);
  copy_ksc_text(out, out_size, segment_text);
  return 0;
}

}  // namespace vorlam
