// The rule-language command end to end: the check of rule sources, and the
// trees of the data root that the build makes from data/.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

// Binary mode keeps the bytes as they are in the copy. A file that cannot be opened gives ""
// without an error here, so the trouble would first show in the check that reads the copy.
std::string source(const std::string &rel) {
  std::ifstream in(std::string(VORLAM_SOURCE_DIR) + "/data/kgen/load/" + rel, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class KrulesCheckTest : public ::testing::Test {
 protected:
  // Copies the sources that the check needs except kgen.r1, which each test writes itself or
  // leaves out on purpose.
  void SetUp() override {
    for (const char *name : {"kg-code.tbl", "kg-prmtv.bnf", "kgen.r2", "kgen.r3", "kgen.r4", "kgen.cxv", "kgen.cxn"})
      dir_.write(name, source(name));
  }
  vorlam_test::ProgramRun check() { return vorlam_test::run_program_on("krules --check " + dir_.path(), ""); }
  vorlam_test::TempDir dir_;
};

// Runs on the source directory itself rather than on the copies, so the shipped kgen.r1 is covered
// here as well.
TEST_F(KrulesCheckTest, ShippedSourcesLoad) {
  vorlam_test::ProgramRun run = vorlam_test::run_program_on("krules --check " VORLAM_SOURCE_DIR "/data/kgen/load", "");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "");
}

TEST_F(KrulesCheckTest, ReportsTheFirstProblem) {
  struct Case {
    // r1 is the full text of kgen.r1; err is the start of the error output after the directory's
    // path, or "" when nothing may be printed.
    const char *id, *r1, *err;
    int code;
  };
  const Case cases[] = {
      {"good", "KR_Postposition: IF form * ends-with \"다\" THEN set-particle \"는\" * .\n", "", 0},
      {"bad-call", "/* two lines\n */ KR_Postposition: IF form * ends \"다\" THEN nothing .\n",
       "/kgen.r1:2: cannot match by given identifier 'ends'\n", 1},
      {"korean-token", "KR_Postposition: ALWAYS \"는\" .\n",
       "/kgen.r1:1: cannot match by given identifier '는'\n", 1},
      {"replaced-actions-warn", "KR_Aspect: ALWAYS nothing; ALWAYS nothing .\n",
       "/kgen.r1:1: warning: these actions replace those of ", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Each round replaces the file of the round before; the other sources stay as SetUp wrote
    // them.
    dir_.write("kgen.r1", c.r1);
    vorlam_test::ProgramRun run = check();
    EXPECT_EQ(run.code, c.code);
    EXPECT_EQ(run.out, "");
    // An empty prefix would match any output, so the silent case needs a comparison of its own.
    if (c.err[0] == 0) {
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.err.rfind(dir_.path() + c.err, 0), 0u) << run.err;
    }
  }
}

// Nothing is written after SetUp, so kgen.r1 is the one source that is absent.
TEST_F(KrulesCheckTest, MissingSource) {
  vorlam_test::ProgramRun run = check();
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, dir_.path() + "/kgen.r1: cannot be read\n");
}

TEST(KrulesCommandTest, PrintsTheGroupsOfTheImage) {
  int code = -1;
  // A group without rules still prints its heading, and that counts as success.
  EXPECT_EQ(vorlam_test::run_program("krules KR_Aspect", code), "KR_Aspect:\n");
  EXPECT_EQ(code, 0);
  std::string all = vorlam_test::run_program("krules", code);
  EXPECT_EQ(code, 0);
  // The second heading follows the first directly, so the full listing also shows KR_Aspect as
  // empty.
  EXPECT_EQ(all.rfind("KR_Aspect:\nKR_Modality:\n", 0), 0u);
  EXPECT_NE(all.find("KR_PronounAlternation:\n"), std::string::npos);
  // NOUN is not the name of a group: nothing is printed, and the code is 2 as for a bad argument.
  EXPECT_EQ(vorlam_test::run_program("krules NOUN", code), "");
  EXPECT_EQ(code, 2);
}

}  // namespace
