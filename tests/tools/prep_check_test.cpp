// The preposition data on real sentences: each line of data/prep/check.txt
// is parsed and adjusted by the program, and the Korean text that the
// post-parse step chose for the line's preposition must be the line's.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

struct CheckLine {
  int number;
  std::string sentence, preposition, text;
};

// The lines of the check file; a line of the wrong shape is a failure that
// names the file and line.
std::vector<CheckLine> read_check_file(const std::string &path) {
  std::vector<CheckLine> lines;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path << ": cannot read";
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    CheckLine c{number, "", "", ""};
    std::getline(fields, c.sentence, '\t');
    std::getline(fields, c.preposition, '\t');
    std::getline(fields, c.text);
    // The sentence goes to the shell in double quotes.
    bool shell_safe = c.sentence.find_first_of("\"$`\\") == std::string::npos;
    if (c.sentence.empty() || c.preposition.empty() || c.text.empty() || !shell_safe) {
      ADD_FAILURE() << path << ":" << number << ": expected \"sentence<TAB>preposition<TAB>Korean text\"";
      continue;
    }
    lines.push_back(c);
  }
  return lines;
}

// The text the trace shows for the first phrase of the preposition: the
// "-> TEXT" line between its "pp 'PREPOSITION'" line and the next phrase.
// Empty when the phrase got none (left as it was) or was never handled.
std::string chosen_text(const std::string &trace, const std::string &preposition) {
  std::size_t at = trace.find("pp '" + preposition + "'");
  if (at == std::string::npos) return "";
  std::size_t next = trace.find("\npp '", at);
  std::size_t arrow = trace.find("  -> ", at);
  if (arrow == std::string::npos || (next != std::string::npos && arrow > next)) return "";
  std::size_t end = trace.find('\n', arrow);
  return trace.substr(arrow + 5, end - arrow - 5);
}

TEST(PrepCheckTest, EverySentenceGetsItsKoreanText) {
  std::vector<CheckLine> lines = read_check_file(VORLAM_SOURCE_DIR "/data/prep/check.txt");
  EXPECT_FALSE(lines.empty());
  for (const CheckLine &c : lines) {
    SCOPED_TRACE("data/prep/check.txt:" + std::to_string(c.number) + ": " + c.sentence);
    int code = -1;
    std::string out = vorlam_test::run_program("transfer --postparse \"" + c.sentence + "\"", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(chosen_text(out, c.preposition), c.text) << out.substr(0, out.find("*** "));
  }
}

TEST(PrepCheckTest, TheTraceReaderFindsOnlyThePhrasesOwnText) {
  struct Case {
    const char *id, *trace, *preposition, *expect;
  };
  const Case cases[] = {
      {"chosen", "pp 'in' object Seoul(n), 1 candidates\n  cand live(v) -100.00\n  -> 에\n", "in", "에"},
      {"left-as-it-was", "pp 'in' object x(n), 1 candidates\n  cand y(v) 0.00\npp 'to' object z(n)\n  -> 에게\n",
       "in", ""},
      {"other-preposition", "pp 'to' object z(n), 0 candidates\n  -> 에게\n", "in", ""},
      {"no-trace", "", "in", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(chosen_text(c.trace, c.preposition), c.expect);
  }
}

}  // namespace
