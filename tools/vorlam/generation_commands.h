// The commands of the Korean generation: generate (run the generation steps
// on trees written in the tree notation) and number (Korean numerals and
// clock times).
#pragma once

#include <string>
#include <vector>

namespace vorlam_cli {

// Each returns the exit code; a bad argument gives 2 after the message.
int run_generate(const std::vector<std::string> &args);
int run_number(const std::vector<std::string> &args);

}  // namespace vorlam_cli
