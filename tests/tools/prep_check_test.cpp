// The preposition data on real sentences: each line of data/prep/check.txt
// is parsed and adjusted by the program, and the Korean text that the
// post-parse step chose for the line's preposition must be the line's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/check_file.h"
#include "support/run_program.h"

namespace {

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
  const char kShape[] = "sentence<TAB>preposition<TAB>Korean text";
  std::vector<vorlam_test::CheckFileLine> lines =
      vorlam_test::read_check_file(VORLAM_SOURCE_DIR "/data/prep/check.txt", "data/prep/check.txt", kShape);
  EXPECT_FALSE(lines.empty());
  for (const vorlam_test::CheckFileLine &c : lines) {
    // The sentence goes to the shell in double quotes.
    if (c.sentence.find_first_of("\"$`\\") != std::string::npos) {
      ADD_FAILURE() << "data/prep/check.txt:" << c.number << ": expected \"" << kShape << "\"";
      continue;
    }
    SCOPED_TRACE("data/prep/check.txt:" + std::to_string(c.number) + ": " + c.sentence);
    int code = -1;
    std::string out = vorlam_test::run_program("transfer --postparse \"" + c.sentence + "\"", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(chosen_text(out, c.key), c.expect) << out.substr(0, out.find("*** "));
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
