// The verb-phrase rules as the name tables written from the grammar's rows
// give them ("vorlam grammar-files"): per group of rules, which rules stand
// in which code range and how many test codes they carry. The numbering of
// every later code hangs on these counts.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/grammar/grammar.h"
#include "support/temp_dir.h"
#include "tests/grammar/real_parse_support.h"

using namespace vorlam;

namespace {

struct Named {
  std::string name;
  int code;
  bool rule;  // a build; else a test
};

// The names of "rfile<file>.txt" with their codes: per line the tests of the
// rule in constituent order, then the rule; 300 x (file - 1) + position.
std::vector<Named> read_name_table(const std::string &dir, int file) {
  std::vector<Named> names;
  std::ifstream in(dir + "/rfile" + std::to_string(file) + ".txt");
  EXPECT_TRUE(in.good()) << "rfile" << file << ".txt";
  int code = 300 * (file - 1);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::size_t open = line.find('('), close = line.find(')');
    std::string rule = line.substr(open + 1, close - open - 1);
    for (std::size_t at = line.find("->"); (at = line.find('(', at)) != std::string::npos; ++at) {
      std::size_t end = line.find(')', at);
      if (end > at + 1) names.push_back({line.substr(at + 1, end - at - 1), code++, false});
    }
    names.push_back({rule, code++, true});
  }
  return names;
}

// "vp025-vp028" (a range of one prefix and one width) and single names,
// comma-separated, as a list of names.
std::set<std::string> expand(const std::string &list) {
  std::set<std::string> names;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    item.erase(0, item.find_first_not_of(' '));
    std::size_t dash = item.find('-');
    if (dash == std::string::npos) {
      names.insert(item);
      continue;
    }
    std::string from = item.substr(0, dash), to = item.substr(dash + 1);
    std::size_t digits = from.find_first_of("0123456789");
    const std::string prefix = from.substr(0, digits);
    const int width = static_cast<int>(from.size() - digits);
    for (int n = std::stoi(from.substr(digits)); n <= std::stoi(to.substr(digits)); ++n) {
      std::string number = std::to_string(n);
      names.insert(prefix + std::string(width - number.size(), '0') + number);
    }
  }
  return names;
}

TEST(VerbPhraseNameTablesTest, GroupsHoldTheirRulesAndTestCodes) {
  vorlam_test::TempDir dir;
  ASSERT_EQ(write_grammar_files(dir.path()), 1);
  struct Group {
    const char *id;
    int file, first, last;  // codes
    const char *rules;
    int rule_count, test_count;
  };
  const Group groups[] = {
      {"verbs and question subjects", 5, 1200, 1228,
       "vp010, vp012, vp020, vp021, vp025-vp028, vp030, vp031, vp035, vp036", 12, 17},
      {"auxiliaries", 5, 1229, 1372, "vp040-vp081, vp083, vp086, vp100-vp103", 48, 96},
      {"adverbs", 6, 1500, 1538, "vp111, vp135-vp141, vp143, vp145, vp147-vp149", 13, 26},
      {"complements of file 6", 6, 1539, 1637, "vp150-vp167, vp169-vp176, vp179-vp186", 34, 65},
      {"object complements", 7, 1800, 1850, "vp187, vp188, vp190, vp191, vp195-vp208", 18, 33},
      {"complements and adjuncts", 7, 1851, 1916,
       "vp209, vp210, vp212, vp214-vp220, vp222, vp225-vp232, vp234-vp239", 25, 41},
      {"participles and subordinate clauses", 7, 1917, 1957,
       "vp240, vp241, vp243, vp245-vp247, vp250, vp251, vp254, vp255, vp257-vp262", 16, 25},
      {"coordination", 7, 1958, 1995, "vp270-vp272, vp274-vp276, vp278, vp280-vp282", 10, 28},
  };
  std::map<int, std::vector<Named>> tables;
  for (int f = 5; f <= 7; ++f) tables[f] = read_name_table(dir.path(), f);
  for (const Group &g : groups) {
    SCOPED_TRACE(g.id);
    std::set<std::string> rules;
    int tests = 0;
    for (const Named &n : tables[g.file]) {
      if (n.code < g.first || n.code > g.last) continue;
      if (n.rule) rules.insert(n.name);
      else ++tests;
    }
    EXPECT_EQ(rules, expand(g.rules));
    EXPECT_EQ(static_cast<int>(rules.size()), g.rule_count);
    EXPECT_EQ(tests, g.test_count);
  }
  // Each file's table ends with its last group: no name past it.
  const int last_code[] = {1372, 1637, 1995};
  for (int f = 5; f <= 7; ++f) {
    SCOPED_TRACE(f);
    ASSERT_FALSE(tables[f].empty());
    EXPECT_EQ(tables[f].back().code, last_code[f - 5]);
    EXPECT_TRUE(tables[f].back().rule);
  }
}

// Each file's test codes are served by so many distinct functions once its
// rules are written; before that the count cannot be read. File 6 has one
// function fewer than its 91 codes had names for: once "have", "play" and
// "ride" are kept out of all three plain-object rules, the verb tests of
// vp150 and vp151 are the same test, and one function serves both.
TEST(VerbPhraseNameTablesTest, TestCodesShareTheirFunctions) {
  const struct {
    int file, codes, functions;
  } files[] = {{5, 113, 65}, {6, 91, 73}, {7, 127, 82}};
  for (const auto &f : files) {
    SCOPED_TRACE(f.file);
    int count = 0, codes = 0;
    const RuleRow *rows = grammar_rows(f.file, &count);
    std::set<TestFn> functions;
    for (int r = 0; r < count; ++r)
      for (int i = 0; i < kMaxDaughters && rows[r].c[i].category != 0; ++i)
        if (rows[r].c[i].test != nullptr) {
          ++codes;
          functions.insert(rows[r].c[i].serve);
        }
    EXPECT_EQ(codes, f.codes);
    if (vorlam_test::rule_file_written(f.file)) {
      EXPECT_EQ(static_cast<int>(functions.size()), f.functions);
    }
  }
}

}  // namespace
