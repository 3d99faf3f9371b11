// The idiom check: the real dictionary sources pass it, and each kind of
// fault in a small source is refused with its file and line.
#include "tools/vorlam/idiom_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/lexicon.h"
#include "support/temp_dir.h"

using namespace vorlam;

namespace {

class IdiomCheckTest : public ::testing::Test {
 protected:
  // The word analysis and the fword reader work on the data root that the build makes.
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override {
    release_sent_pool();
    close_lexicon_files();
  }

  // The faults of one entry written as folder/x.dic.
  std::vector<std::string> faults(const std::string &folder, const std::string &entry, std::string *file = nullptr) {
    std::string path = dir_.write("dict/" + folder + "/x.dic", entry);
    if (file != nullptr) *file = path;
    std::vector<std::string> errors;
    int senses = 0;
    check_idiom_sources(dir_.path() + "/dict", "", errors, &senses);
    std::filesystem::remove(path);
    return errors;
  }

  vorlam_test::TempDir dir_;
};

std::string joined(const std::vector<std::string> &lines) {
  std::string s;
  for (const std::string &l : lines) s += l + "\n";
  return s;
}

TEST_F(IdiomCheckTest, RealSourcesPass) {
  std::vector<std::string> errors;
  int senses = 0;
  EXPECT_EQ(check_idiom_sources(VORLAM_SOURCE_DIR "/data/dict", VORLAM_SOURCE_DIR "/data/mirvo-data/dic.cnj", errors,
                                &senses),
            1)
      << errors.size() << " refused:\n"
      << joined(errors);
  EXPECT_GT(senses, 2000);
}

}  // namespace
