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

// The word list of conjugate: each MORPHEME written form/tag (UTF-8), a first
// one without tag taking its category from the generation dictionaries, a
// later one an ending (fe). Needs a started engine; the list lives in the
// per-sentence pool. Returns 1, or 0 with the reason in `problem`.
int build_morpheme_list(const std::vector<std::string> &morphemes, std::string &problem);
// The surface form of the morphemes after morphological synthesis (UTF-8,
// without the blanks at either end); "" with `problem` set when the list
// cannot be built. The caller releases the per-sentence pool.
std::string conjugated(const std::vector<std::string> &morphemes, std::string &problem);

}  // namespace vorlam_cli
