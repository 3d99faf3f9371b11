// Where the program finds its data root when none is named on the command line.
#pragma once

#include <string>

namespace vorlam_cli {

// The data root to use when the command names none: $VORLAM_DATA when it is
// set and not empty; else "data-root" beside the program (as the build leaves
// it); else "../share/vorlam/data-root" from the program's folder (as an
// install leaves it). When neither exists, the installed place is given, so
// that the start-up diagnostic names where the data was looked for.
std::string default_data_root();

// The same search from a given program folder and environment value, for tests.
std::string default_data_root_from(const std::string &program_dir, const char *env_value);

// Reads the code pair table of the data root `root` and makes it the engine's,
// for the commands that convert Korean text without a started engine. Returns
// 1, or 0 after the reason on standard error.
int load_code_pairs(const std::string &root);

}  // namespace vorlam_cli
