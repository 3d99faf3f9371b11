// The units command: the chosen sentence tree of a sentence and the
// translation units it is divided into.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace vorlam_cli {

// Analyses the sentence (the engine started) and writes the chosen tree, each
// unit in slot order (made nodes marked "*"), the division records (class,
// units, ranges), and per chained node of the chosen tree its link code and
// the join action. Returns 0; 1 when no sentence tree was found or a run-time
// error ended the analysis.
int units_of_sentence(const char *sentence, std::FILE *out);

// vorlam units [--data ROOT] TEXT...: the exit code.
int run_units(const std::vector<std::string> &args);

}  // namespace vorlam_cli
