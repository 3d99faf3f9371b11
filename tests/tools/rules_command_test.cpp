// The rules and grammar-files commands, on the data root that the build makes
// from data/ (its image made from the committed rule files).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

std::string first_line(const std::string &out) { return out.substr(0, out.find('\n')); }

TEST(RulesCommandTest, ACategorysRulesComeAsTheFilesListThem) {
  int code = -1;
  std::string out = vorlam_test::run_program("rules NOUN", code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(first_line(out), "NP(np010) -> NOUN(np010-noun)  code 1") << out;
  EXPECT_NE(out.find("\nnonterm NOUN: NOUN "), std::string::npos) << out;
}

TEST(RulesCommandTest, WhereARuleOrTestStands) {
  struct Case {
    const char *id, *args, *first, *line;
  };
  const Case cases[] = {
      {"build by name", "rules sent206", "sent206: rule file 10, code 2702, arity 3",
       "rfile10.txt:1: SENT(sent206) -> INFCL() PUNC(sent206-punc) SENT(sent206-sent)"},
      {"test by code", "rules 2715", "sent211-punc: rule file 10, code 2715, arity 1",
       "shares its function with: 315 "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    std::string out = vorlam_test::run_program(c.args, code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(first_line(out), c.first) << out;
    EXPECT_NE(out.find(c.line), std::string::npos) << out;
  }
  int code = -1;
  vorlam_test::run_program("rules np999", code);
  EXPECT_EQ(code, 1);
}

TEST(GrammarFilesCommandTest, WritesTheCommittedFiles) {
  vorlam_test::TempDir dir;
  int code = -1;
  vorlam_test::run_program("grammar-files " + dir.path(), code);
  ASSERT_EQ(code, 0);
  for (const char *name : {"rfile1.txt", "rfile10.txt", "rfile11.txt", "rfile20.txt", "nonterm.txt"}) {
    SCOPED_TRACE(name);
    std::ifstream written(dir.path() + "/" + name), committed(std::string(VORLAM_SOURCE_DIR "/data/parse/DATA/") + name);
    std::stringstream a, b;
    a << written.rdbuf();
    b << committed.rdbuf();
    EXPECT_EQ(a.str(), b.str());
  }
}

}  // namespace
