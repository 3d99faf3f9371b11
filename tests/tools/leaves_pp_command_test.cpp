// The leaves and pp commands and the usage entries of dump-tables, on the data
// root that the build makes from data/.
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

// The line of `out` that starts with `start`; "" when none does.
std::string line_starting(const std::string &out, const std::string &start) {
  std::string::size_type at = out.rfind("\n" + start);
  at = out.compare(0, start.size(), start) == 0 ? 0 : at == std::string::npos ? at : at + 1;
  if (at == std::string::npos) return "";
  return out.substr(at, out.find('\n', at) - at);
}

TEST(PpCommandTest, PostpositionsOfRealExamples) {
  struct Case {
    const char *id, *args, *text;
  };
  const Case cases[] = {
      {"a city is where one lives", "pp live v in Seoul n", "text: 에"},
      {"a library is where one studies", "pp study v in library n", "text: 에서"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    std::string out = vorlam_test::run_program(c.args, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(line_starting(out, "text: "), c.text) << out;
  }
  int code = -1;
  std::string out = vorlam_test::run_program("pp a v in", code);
  EXPECT_EQ(code, 2);
}

TEST(LeavesCommandTest, EveryReadingHasItsLeaf) {
  int code = -1;
  std::string out = vorlam_test::run_program("leaves the book is there", code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(line_starting(out, "the: DET DICT the EPRED the ").find("INDIC DEF "), std::string::npos) << out;
  EXPECT_NE(out.find("there: NOUN DICT there EPRED there PROB 0.001 SCORE 0.001 "), std::string::npos) << out;
}

TEST(DumpTablesCommandTest, UsageEntriesShowTheirCodes) {
  int code = -1;
  std::string out = vorlam_test::run_program("dump-tables", code);
  EXPECT_EQ(code, 0);
  std::string line = line_starting(out, "  in vn study school |");
  ASSERT_NE(line, "") << out.substr(0, 2000);
  EXPECT_EQ(line.find("[]"), std::string::npos) << line;  // both words have codes
}

}  // namespace
