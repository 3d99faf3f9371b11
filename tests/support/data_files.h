// Data files as a test hands them to the readers: mapped through the engine's
// reading layer, afresh after the test has (re)written them.
#pragma once

#include <string>

#include "engine/core/data_file.h"

namespace vorlam_test {

// Lets go of the mapping of path (in that mode) when there is one, so that
// the next open_data_file maps the file as it is now.
inline void forget_mapping(const std::string &path, int scrambled = 0) {
  vorlam::close_data_file(vorlam::find_data_file(path.c_str(), scrambled));
}

// Maps the file at path as it is now; null when it cannot be opened.
inline const vorlam::DataFile *map_fresh(const std::string &path, int scrambled = 0) {
  forget_mapping(path, scrambled);
  return vorlam::open_data_file(path.c_str(), scrambled);
}

// The first line of a mapped file, newline kept; "" when there is none.
inline std::string first_line(const vorlam::DataFile *file) {
  char line[256];
  std::size_t at = 0;
  return file != nullptr && vorlam::data_file_gets(file, &at, line) ? line : "";
}

}  // namespace vorlam_test
