// The idioms command: the idiom pass over one sentence's chart and what it
// made.
#pragma once

#include <cstdio>
#include <string>

namespace vorlam_cli {

// Runs the idiom pass over the chart of one prepared sentence (KS C 5601,
// the engine started) and writes to `out`, per idiom edge, its vertices and
// words, category, English pattern, Korean predicate with each slot's filler
// words, and SCORE; then every ordinary edge the pass removed. Returns 0, or
// 1 when the sentence builds no lattice.
int print_idioms(const char *sentence, std::FILE *out);

}  // namespace vorlam_cli
