// The commands of the Korean generation: generate (run the generation steps
// on trees written in the tree notation), number (Korean numerals and clock
// times), krules (the condition trees of the rule groups, or a check of the
// rule sources), conjugate (morphological synthesis of a word list written
// on the command line) and syllables (the syllables of a Korean word).
#pragma once

#include <string>
#include <vector>

namespace vorlam_cli {

// Each returns the exit code; a bad argument gives 2 after the message.
int run_generate(const std::vector<std::string> &args);
int run_number(const std::vector<std::string> &args);
int run_krules(const std::vector<std::string> &args);
int run_conjugate(const std::vector<std::string> &args);
int run_syllables(const std::vector<std::string> &args);

}  // namespace vorlam_cli
