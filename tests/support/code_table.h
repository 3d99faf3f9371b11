// The table between KS C 5601 and the letter code, read once from data/ for
// the tests that convert Korean text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/korean_code.h"

namespace vorlam_test {

// Makes the table the engine's kg_code_table; a table that cannot be read
// fails the test.
inline void use_code_table() {
  static std::vector<vorlam::KCodePair> table;
  if (table.empty()) {
    table.resize(vorlam::kCodePairCount);
    std::string error;
    if (!vorlam::read_code_table(std::string(VORLAM_SOURCE_DIR) + "/data/kgen/load/kg-code.tbl", table.data(), error)) {
      table.clear();
      FAIL() << error;
    }
  }
  vorlam::kg_code_table = table.data();
}

}  // namespace vorlam_test
