// The clause-shaping steps of transfer on real sentences: the program parses
// each sentence on the data root that the build makes, and the tree after
// transfer must hold the Korean structure those steps build (a clause as the
// object noun 것, an object complement in 고, the 그 of a definite noun only,
// a year and a dollar amount as words, a native numeral as a determiner).
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

// A sentence goes to the program through the shell: "$" is escaped.
struct Row {
  const char *id, *sentence;
  const char *lines[6];  // lines of the dump, in order (each a prefix of a line); null ends the list
  const char *absent;    // a text that must not be in the dump, or null
};

// The dump after "== transferred", one node a line, indented by depth.
std::string transferred(const char *sentence) {
  int code = -1;
  std::string out = vorlam_test::run_program(std::string("transfer ") + sentence, code);
  EXPECT_EQ(code, 0) << sentence;
  std::size_t at = out.find("== transferred\n");
  return at == std::string::npos ? "" : out.substr(at + 15);
}

TEST(ShapingSentencesTest, TreesAfterTransfer) {
  const Row rows[] = {
      {"object-clause-under-its-noun",
       "I know that he left.",
       {"DECL VERB kword=알 ", "  SUBJ PRON kword=나 ", "  OBJ NOUN kword=것 ", "    COMPCL VERB kword=떠나 fword=는 ",
        "      SUBJ PRON kword=그 ", nullptr},
       "것을"},
      {"object-complement-in-go",
       "I think him honest.",
       {"DECL VERB kword=생각하 ", "  SUBJ PRON kword=나 ", "  COMP ADJ kword=정직하 fword=고 ",
        "    SUBJ PRON kword=그 ", nullptr},
       nullptr},
      {"definite-object-takes-geu",
       "I read the book.",
       {"DECL VERB kword=읽 ", "  OBJ NOUN kword=책 ", "    ARTMODS DET kword=그 ", nullptr},
       nullptr},
      {"unique-noun-takes-no-determiner", "The moon rose.", {"DECL VERB kword=오르 ", "  SUBJ NOUN kword=달 ", nullptr},
       "ARTMODS"},
      {"year-with-its-counter", "He was born in 1999.", {"  ADJUNCT NOUN kword=1999년 fword=에 ", nullptr}, nullptr},
      {"dollar-amount", "It costs \\$5.", {"  OBJ NOUN kword=\"5 달러\" ", nullptr}, nullptr},
      {"native-numeral-after-its-noun",
       "He bought three books.",
       {"  OBJ NOUN kword=\"책 세 권\" ", nullptr},
       "AMODS"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.id);
    const std::string dump = "\n" + transferred(r.sentence);  // every line now follows a line break
    std::size_t at = 0;
    for (const char *const *line = r.lines; *line != nullptr; ++line) {
      std::size_t found = dump.find(std::string("\n") + *line, at);
      ASSERT_NE(found, std::string::npos) << *line << dump;
      at = found + 1;
    }
    if (r.absent != nullptr) {
      EXPECT_EQ(dump.find(r.absent), std::string::npos) << dump;
    }
  }
}

}  // namespace
