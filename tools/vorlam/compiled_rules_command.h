// The compiled-rules command: the compiled generation rules as the memory
// image holds them, written back in their notation.
#pragma once

#include <string>
#include <vector>

namespace vorlam_cli {

// "[--data ROOT] [N]": starts the engine from the image of ROOT and prints
// rule N (0 to 121), or every rule, as "Rule N (group G)" and its Pattern:
// and Result: lines. Returns the exit status.
int run_compiled_rules(const std::vector<std::string> &args);

}  // namespace vorlam_cli
