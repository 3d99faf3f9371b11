// Shared pieces of the tests of the loaded tables: a scratch data directory
// with the loaders' paths pointed into it, image-making mode, the message of a
// refused file, and the dump of a table before and after the memory image.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "support/temp_dir.h"

namespace vorlam_test {

// The StartupFailure that `run` throws; exit code 0 and "" when none.
template <class F> vorlam::StartupFailure failure_of(F run) {
  try {
    run();
  } catch (const vorlam::StartupFailure &f) {
    return f;
  }
  return vorlam::StartupFailure{0, "", false};
}

// What `dump` writes.
inline std::string dump_of(void (*dump)(std::FILE *)) {
  char *text = nullptr;
  std::size_t size = 0;
  std::FILE *out = open_memstream(&text, &size);
  dump(out);
  std::fclose(out);
  std::string s(text, size);
  std::free(text);
  return s;
}

class TableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorlam::dir_aux_data = dir_.path() + "/aux";
    vorlam::dir_prep_pinfo = dir_.path() + "/pinfo";
    vorlam::path_dic_cnj = dir_.path() + "/dic.cnj";
    vorlam::path_system1_dat = dir_.path() + "/system1.dat";
    vorlam::path_system2_dat = dir_.path() + "/system2.dat";
    vorlam::path_system3_dat = dir_.path() + "/system3.dat";
    vorlam::init_static_pool();
    vorlam::init_sent_pool();
    vorlam::set_debug_flag(vorlam::kDebugMakeImage, true);  // the loaders read their text files
  }
  void TearDown() override {
    vorlam::set_debug_flag(vorlam::kDebugMakeImage, false);
    vorlam::release_sent_pool();
    vorlam::init_static_pool();
  }

  // Builds the tables of `steps` from text into an image, restores them into
  // a fresh pool and expects the dump to be the same both times.
  void expect_round_trip(void (*steps)(), int roots, void (*dump)(std::FILE *)) {
    vorlam::init_static_pool();
    ASSERT_EQ(vorlam::load_system_with(steps, roots), vorlam::kImageWritten);
    const std::string built = dump_of(dump);
    vorlam::set_debug_flag(vorlam::kDebugMakeImage, false);
    vorlam::init_static_pool();
    ASSERT_EQ(vorlam::load_system_with(steps, roots), 0);
    EXPECT_EQ(dump_of(dump), built);
    vorlam::set_debug_flag(vorlam::kDebugMakeImage, true);
  }

  // "SYSDIAG: '<path>' line <n>: the line " followed by why and ".\n".
  static std::string line_fault(const std::string &path, int line, const std::string &why) {
    return "SYSDIAG: '" + path + "' line " + std::to_string(line) + ": the line " + why + ".\n";
  }

  TempDir dir_;
};

}  // namespace vorlam_test
