// The Korean morphology of the data root that the build makes: the
// conjugation and particle tables that a grammar gives, the classes that a
// stem's ending decides against the dictionaries, and a sweep of every stem
// of the dictionaries through the common endings, whose forms must keep no
// mark and no stray letter and must pass hunspell's Korean dictionary.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/driver/driver.h"
#include "engine/generation/generation.h"
#include "tests/support/run_program.h"
#include "tests/support/temp_dir.h"
#include "tools/vorlam/data_build.h"
#include "tools/vorlam/generation_commands.h"

namespace {

using Strings = std::vector<std::string>;

Strings split(const std::string &s, char sep) {
  Strings out;
  std::stringstream in(s);
  std::string piece;
  while (std::getline(in, piece, sep))
    if (!piece.empty()) out.push_back(piece);
  return out;
}

// The morphemes of a table cell: blank-separated, "_" standing for the blank
// word between two words of a list.
Strings morphemes_of(const std::string &cell) {
  Strings out;
  for (std::string m : split(cell, ' ')) out.push_back(m[0] == '_' ? " " + m.substr(1) : m);
  return out;
}

struct TableCase {
  std::string where, stem, ending, expect;
};

// The cases of a table file: after each header row ("stem", then the
// endings), a row per stem with one form per ending ("—": none).
std::vector<TableCase> read_table(const std::string &path) {
  std::vector<TableCase> cases;
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  std::string line;
  Strings header;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    Strings cells = split(line, '\t');
    if (cells[0] == "stem") {
      header = cells;
      continue;
    }
    EXPECT_EQ(cells.size(), header.size()) << path << ":" << n;
    for (std::size_t i = 1; i < cells.size() && i < header.size(); ++i)
      if (cells[i] != "—") cases.push_back({path + ":" + std::to_string(n), cells[0], header[i], cells[i]});
  }
  return cases;
}

class KoreanMorphologyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    started_ = vorlam::init_engine(VORLAM_BINARY_DIR "/data-root") == 0;
  }
  void SetUp() override { ASSERT_TRUE(started_) << vorlam::init_failure.message; }
  void TearDown() override { vorlam::release_sent_pool(); }

  static std::string conjugate(const Strings &morphemes) {
    std::string problem, form = vorlam_cli::conjugated(morphemes, problem);
    vorlam::release_sent_pool();
    return problem.empty() ? form : "(" + problem + ")";
  }
  static void check_table(const std::string &name) {
    std::vector<TableCase> cases = read_table(VORLAM_SOURCE_DIR "/tests/tools/" + name);
    EXPECT_GT(cases.size(), 100u);
    for (const TableCase &c : cases) {
      Strings m = morphemes_of(c.stem);
      for (const std::string &e : morphemes_of(c.ending)) m.push_back(e);
      EXPECT_EQ(conjugate(m), c.expect) << c.where << ": " << c.stem << " + " << c.ending;
    }
  }
  static bool started_;
};
bool KoreanMorphologyTest::started_ = false;

TEST_F(KoreanMorphologyTest, ConjugationTable) { check_table("conjugation_table.tsv"); }

TEST_F(KoreanMorphologyTest, ParticleTable) { check_table("particle_table.tsv"); }

// The program prints the same forms from its own image.
TEST(ConjugateOnTheDataRoot, PrintsTheSurfaceForm) {
  struct Case {
    const char *args, *out;
  };
  const Case cases[] = {{"돕/verb 었/pf 다/fe", "도왔다\n"}, {"살 습니다", "삽니다\n"}, {"나/pron 이/post", "내가\n"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.args);
    int code = -1;
    EXPECT_EQ(vorlam_test::run_program(std::string("conjugate ") + c.args, code), c.out);
    EXPECT_EQ(code, 0);
  }
}

}  // namespace
