// The translate command end to end: the program, on the data root that the
// build makes from data/.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// Runs the program with `args` (a shell command line after the program name)
// and `input` on its standard input; returns its standard output and puts its
// exit code in `code`.
std::string run(const std::string &args, const std::string &input, int &code) {
  std::string command =
      "printf '" + input + "' | " + std::string(VORLAM_BINARY_DIR "/vorlam ") + args + " 2>/dev/null";
  std::FILE *p = popen(command.c_str(), "r");
  std::string out;
  char piece[4096];
  std::size_t n;
  while ((n = std::fread(piece, 1, sizeof piece, p)) > 0) out.append(piece, n);
  int status = pclose(p);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

TEST(TranslateCommandTest, ArgumentsAndStandardInput) {
  struct Case {
    const char *id, *args, *input, *expect;
    int code;
  };
  const Case cases[] = {
      {"arguments-are-one-sentence", "translate He came, and, she left.", "", "He came. 그리고, she left.\n", 0},
      {"stdin-lines", "translate --field computer", "Stay, or, go.\\nYes, but, no.\\n",
       "Stay. 또는, go.\nYes. 그러나, no.\n", 0},
      {"no-letters", "translate '?!'", "", "?!\n", 0},
      {"spelled-in-ascii", "translate 'Caf\xC3\xA9 \xE2\x80\x9Cquoted text\xE2\x80\x9D'", "", "Cafe \"quoted text\"\n", 0},
      {"bad-field", "translate --field cooking Hello", "", "", 2},
      {"missing-root", "translate --data /nonexistent/root Hello", "",
       "SYSDIAG: cannot find the VORLAM configuration file '/nonexistent/root/mirvo-data/vl-sys.ini'.\n"
       "SYSDIAG: run 'config' utility first.\n",
       1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    EXPECT_EQ(run(c.args, c.input, code), c.expect);
    EXPECT_EQ(code, c.code);
  }
}

}  // namespace
