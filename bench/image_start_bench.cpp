// Times a normal start of the engine: configuration, pools and the restore
// of the memory image (three reads and one pass of pointer rebasing).
//
//   bench_image_start [ROOT [RUNS]]
//
// Without ROOT the test fixture root is copied to a scratch directory and its
// image made there first; with ROOT the image already made in it is used.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/driver/engine.h"
#include "engine/driver/load.h"
#include "engine/lexicon/lexicon.h"
#include "support/temp_dir.h"

int main(int argc, char **argv) {
  vorlam_test::TempDir scratch;
  std::string root;
  if (argc > 1) {
    root = argv[1];
  } else {
    root = scratch.path();
    std::filesystem::copy(VORLAM_SOURCE_DIR "/tests/fixtures/image-root", root,
                          std::filesystem::copy_options::recursive);
    vorlam::set_debug_flag(vorlam::kDebugMakeImage, true);
    int made = vorlam::init_engine(root.c_str());
    vorlam::set_debug_flag(vorlam::kDebugMakeImage, false);
    if (made != vorlam::kImageWritten) {
      std::fputs(vorlam::init_failure.message.c_str(), stderr);
      return 1;
    }
  }
  int runs = argc > 2 ? std::atoi(argv[2]) : 200;
  if (runs < 1) runs = 1;

  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    vorlam::close_lexicon_files();
    auto start = std::chrono::steady_clock::now();
    int status = vorlam::init_engine(root.c_str());
    auto end = std::chrono::steady_clock::now();
    if (status != 0) {
      std::fputs(vorlam::init_failure.message.c_str(), stderr);
      return status;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  std::fprintf(stderr, "normal start of %s: %d runs, %d static blocks; min %.3f ms, median %.3f ms, max %.3f ms\n",
               root.c_str(), runs, vorlam::static_block_top + 1, ms.front(), ms[ms.size() / 2], ms.back());
  return 0;
}
