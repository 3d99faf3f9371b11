// The transfer command: the transfer steps on one sentence, or on trees in
// the tree notation, with the tree after each step.
#pragma once

#include <string>
#include <vector>

namespace vorlam_cli {

// vorlam transfer [--data ROOT] [--tree FILE] [--full] [SENTENCE...]: runs
// the transfer driver with its trace on and prints, after each traced step,
// the step's name and the tree (UTF-8); with --full the steps' own trace
// lines too. Then the transferred roots in the tree notation, which
// `vorlam generate` reads. Returns the exit code.
int run_transfer(const std::vector<std::string> &args);

}  // namespace vorlam_cli
