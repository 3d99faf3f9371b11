// The units command on real sentences: its output kept as checked by hand
// (tests/tools/units/), and its errors.
#include "tools/vorlam/units_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

std::string file_text(const std::string &path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(UnitsCommandTest, RealSentencesGiveTheUnitsCheckedByHand) {
  const std::string dir = VORLAM_SOURCE_DIR "/tests/tools/units/";
  std::ifstream in(dir + "sentences.txt");
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    ++n;
    SCOPED_TRACE(line);
    int code = -1;
    const std::string out = vorlam_test::run_program("units \"" + line + "\"", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, file_text(dir + "sentence" + std::to_string(n) + ".txt"));
  }
  EXPECT_EQ(n, 6);
}

TEST(UnitsCommandTest, MissingSentenceAndUnknownOptionAreUsageErrors) {
  int code = -1;
  vorlam_test::run_program("units", code);
  EXPECT_EQ(code, 2);
  vorlam_test::run_program("units --bogus text", code);
  EXPECT_EQ(code, 2);
}

}  // namespace
