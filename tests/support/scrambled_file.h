// Test data files stored the way the engine's scrambled-file reader reads them.
#pragma once

#include <string>

#include "engine/core/xfile.h"
#include "tests/support/data_files.h"
#include "tests/support/temp_dir.h"

namespace vorlam_test {

// Writes the scrambled twin of the relative path `name` under dir ("a/b.dic"
// -> "a/Xb.dic") with the plain text `plain`; returns the plain path, the one
// that readers name. A mapping of the twin made before goes, so the readers
// read what was written.
inline std::string write_scrambled(const TempDir &dir, const std::string &name, std::string plain) {
  vorlam::xfile_scramble(reinterpret_cast<unsigned char *>(plain.data()), plain.size(), 0);
  std::string::size_type slash = name.rfind('/');
  std::string twin = slash == std::string::npos ? "X" + name : name.substr(0, slash + 1) + "X" + name.substr(slash + 1);
  dir.write(twin, plain);
  forget_mapping(dir.path() + "/" + name, 1);
  return dir.path() + "/" + name;
}

}  // namespace vorlam_test
