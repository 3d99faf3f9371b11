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

}  // namespace vorlam_cli
