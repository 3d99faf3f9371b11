// Arguments shared by several commands of the command-line program.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vorlam_cli {

// Reads the value of the "--mode" at args[i], one digit, into `mode` and
// leaves i on the value. Returns "", or what is wrong with the argument.
inline std::string read_mode_argument(const std::vector<std::string> &args, std::size_t &i, int &mode) {
  if (i + 1 >= args.size()) return "--mode needs a number";
  const std::string &n = args[++i];
  if (n.size() != 1 || n[0] < '0' || n[0] > '9') return "--mode takes a number from 0 to 9";
  mode = n[0] - '0';
  return "";
}

}  // namespace vorlam_cli
