// The lattice command on the data root that the build makes from data/.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

// getline drops the newline, and a final newline adds no empty line at the end.
std::vector<std::string> lines_of(const std::string &out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(LatticeCommandTest, EveryWordWithItsCandidatesAndMeanings) {
  int code = -1;
  std::string out = vorlam_test::run_program(
      "lattice \"The installer copies the configuration files into the directory that you chose.\"", code);
  ASSERT_EQ(code, 0) << out;
  std::vector<std::string> lines = lines_of(out);
  // The words as the command prints them: in lower case, with the full stop as a word of its own,
  // which makes 13 positions, 0 to 12.
  const char *const words[] = {"the", "installer", "copies", "the", "configuration", "files", "into",
                               "the", "directory", "that", "you", "chose", "."};
  // Never set back, so the words must appear in the order of the sentence. The blank after the
  // number in the search keeps position 1 from matching "12 .".
  std::size_t at = 0;
  for (int p = 0; p < 13; ++p) {
    SCOPED_TRACE(words[p]);
    while (at < lines.size() && lines[at].rfind(std::to_string(p) + " ", 0) != 0) ++at;
    // This has to be an ASSERT: the next line reads lines[at], which would be past the end if the
    // word was not found.
    ASSERT_LT(at, lines.size()) << out;
    EXPECT_EQ(lines[at], std::to_string(p) + " " + words[p]);
    // A candidate line is indented by two blanks and a word line is not, so the check below fails
    // when the next word follows directly.
    ASSERT_LT(at + 1, lines.size());
    EXPECT_EQ(lines[at + 1].rfind("  ", 0), 0u) << "no candidate";
  }
  EXPECT_NE(out.find("  VERB prob 0.362 marks 999 dic 1 indic SINGULAR PRES SGPRES3 SIMPLE meanings 복사하다"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("  NOUN prob 0.700 marks 999 dic 1 indic - meanings 디렉터리"), std::string::npos) << out;
  // Only the first three choices are compared, each with the reason printed after it.
  EXPECT_NE(out.find("\nbest:\n0 DET (single)\n1 NOUN (single)\n2 VERB (verb-before-det-or-pron)\n"), std::string::npos)
      << out;
  // Heads are given by base form and category, so "copies" appears as both copy/NOUN and
  // copy/VERB.
  EXPECT_NE(out.find("\nidiom heads: copy/NOUN copy/VERB"), std::string::npos) << out;
}

TEST(LatticeCommandTest, TheUserDictionaryAndTheField) {
  vorlam_test::TempDir dir;
  // 사과 in KS C 5601, under a head that the general dictionary lacks.
  std::string dic = dir.write("user.dic", "<zorblat>\nzorblat:\xBB\xE7\xB0\xFA\n");
  int code = -1;
  // Here the sentence is given as separate words without quotes. The made-up word stands at
  // position 1, and its noun reading can only come from the user dictionary.
  std::string out = vorlam_test::run_program("lattice --field computer --user-dic " + dic + " the zorblat runs", code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("\n1 zorblat\n  NOUN "), std::string::npos) << out;
  EXPECT_NE(out.find(" dic 1 "), std::string::npos) << out;
  EXPECT_NE(out.find("idiom heads:"), std::string::npos) << out;
  EXPECT_NE(out.find("zorblat/NOUN"), std::string::npos) << out;
  // The comma runs the command first and then yields code, which the call has just set; the call
  // itself returns the output. An unknown field and a missing sentence both give 2.
  EXPECT_EQ((vorlam_test::run_program("lattice --field nowhere x", code), code), 2);
  EXPECT_EQ((vorlam_test::run_program("lattice", code), code), 2);
}

}  // namespace
