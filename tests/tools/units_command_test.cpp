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

TEST(UnitsCommandTest, CombinedTreesHoldEveryWordOnce) {
  struct Case {
    const char *id;
    const char *sentence;
    std::vector<std::string> once;  // lines of the sentence tree that must stand there exactly once
  };
  const Case cases[] = {
      // The clause after a quoted piece takes it as its object once; the
      // clause's own object follows the piece.
      {"quoted-pieces", "X\\$0 X\\$1 Open the wwww file end.",  // the shell keeps the dollars
       {"SENT VERB DECL @5 file", "NP NOUN OBJ @1 X$1", "NP NOUN OBJ @6 end", "NP NOUN SUBJ @4 wwww"}},
      // A segment collected for the join goes into the start segment's chart.
      {"collected-segment",
       "please enter a commit message to explain why this merge is necessary, especially if it merges an updated "
       "upstream into a topic branch.",
       {"SUBCL VERB ADVCL @16 merge", "PP NOUN ADJUNCT @23 branch", "NP NOUN OBJ @4 message"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    const std::string out = vorlam_test::run_program(std::string("units \"") + c.sentence + "\"", code);
    ASSERT_EQ(code, 0) << out;
    const std::string tree = out.substr(0, out.find("units:"));
    for (const std::string &line : c.once) {
      const std::size_t at = tree.find(line);
      EXPECT_NE(at, std::string::npos) << line << "\n" << out;
      EXPECT_EQ(tree.find(line, at + 1), std::string::npos) << line << " twice\n" << out;
    }
  }
}

TEST(UnitsCommandTest, MissingSentenceAndUnknownOptionAreUsageErrors) {
  int code = -1;
  vorlam_test::run_program("units", code);
  EXPECT_EQ(code, 2);
  vorlam_test::run_program("units --bogus text", code);
  EXPECT_EQ(code, 2);
}

}  // namespace
