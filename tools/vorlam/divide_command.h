// The divide command: the passes before the parse, in the order in which a
// sentence's analysis runs them up to the making of spans, and what they made
// of one sentence.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vorlam_cli {

// Runs the passes on one line with a started engine and prints the result
// to `out`: each position with its word, best category and marks; the final
// mark; the comma points; the coordinator markers with their types and the
// cut pairs proposed (the sentence taken as one span); the rewrite log.
// Returns 0, or 1 when the line builds no lattice or a run-time error ends it.
int divide_line(const std::string &line, std::FILE *out);

// vorlam divide [--data ROOT] TEXT... (standard input lines without TEXT).
int run_divide(const std::vector<std::string> &args);

}  // namespace vorlam_cli
