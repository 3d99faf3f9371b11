#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/data_file.h"
#include "engine/core/pool.h"
#include "engine/driver/driver.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"

using namespace vorlam;

namespace {

class LatticePartTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override { release_sent_pool(); }

  static std::string translate(const std::string &text) {
    std::vector<char> in(text.begin(), text.end());
    in.push_back('\0');
    std::vector<char> out(kOutputSize);
    translate_sentence(in.data(), out.data());
    return out.data();
  }
};

TEST_F(LatticePartTest, APartOfMorePositionsThanTheLatticeHoldsComesBackUnchanged) {
  // 56 words; each "don't" makes two positions: 84 in all.
  std::string part;
  for (int i = 0; i < 28; ++i) part += (i ? " " : "") + std::string(i % 2 ? "we don't" : "they don't");
  part += ".";
  ASSERT_LT(word_count(part.c_str()), 60);
  EXPECT_EQ(translate(part), part);
  EXPECT_EQ(error_code, 0);
  EXPECT_EQ(lattice_size, 0);
  for (WordCandidate *slot : word_lattice) EXPECT_EQ(slot, nullptr);
}

TEST_F(LatticePartTest, AShortPartGetsItsLattice) {
  EXPECT_NE(translate("The installer copies the files."), "The installer copies the files.");  // generated
  EXPECT_EQ(lattice_size, 6);  // the lattice's records went with the sentence; its size stays to be read
}

TEST_F(LatticePartTest, BuildingLatticesTouchesNoFile) {
  // The field's dictionaries exist for a few letters only: a missing one is
  // not tried again per word.
  set_field_code(80);
  const long tried = data_file_opens_tried, streamed = data_stream_bytes_read;
  for (const char *s : {"The installer copies the configuration files into the directory that you chose.",
                        "Xylophones quietly vanish under zebras in Quebec.", "Bill said he would run the tests again."}) {
    translate(s);
    EXPECT_GT(lattice_size, 5) << s;
  }
  EXPECT_EQ(data_file_opens_tried, tried);
  EXPECT_EQ(data_stream_bytes_read, streamed);
  set_field_code(kFieldGeneral);
}

}  // namespace
