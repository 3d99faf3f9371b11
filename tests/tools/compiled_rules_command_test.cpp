/*
 * Runs the built program's compiled-rules command as a child process and compares its standard
 * output and exit code, first for single arguments from a table, then for the full listing.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

// The image of the build's data root holds the compiled rules; the program
// prints them back in their notation.
TEST(CompiledRulesCommandTest, PrintsRulesOfTheImage) {
  struct Case {
    const char *id, *args, *out;
    // A refused argument gives 2 with empty output; any message on standard error is dropped by
    // run_program.
    int code;
  };
  const Case cases[] = {
      {"had-better", "compiled-rules 91",
       "Rule 91 (group 4)\n"
       "Pattern: X0[lex K87; ADJ; -NEG](X1[lex K7; fw K26; NOUN](X2[fw K8/K62; VERB|ADJ; word \"had better\"](S0*)), "
       "S1*[fw _; ADV])\n"
       "Result: X2(S0*, S1*)\n",
       0},
      {"shared-builder", "compiled-rules 67",
       "Rule 67 (group 2)\n"
       "Pattern: X0[NOUN|VERB|ADJ](X1[fw K14; NOUN|PRON], X2[fw K10; NOUN|PRON; +HUMAN])\n"
       "Result: X0[VERB](X2[fw K26], X1[fw K23])\n",
       0},
      {"no-such-rule", "compiled-rules 122", "", 2},
      {"not-a-number", "compiled-rules x1", "", 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    // Must come before the check of code, which this call fills in.
    EXPECT_EQ(vorlam_test::run_program(c.args, code), c.out);
    EXPECT_EQ(code, c.code);
  }
  int code = -1;
  std::string all = vorlam_test::run_program("compiled-rules", code);
  EXPECT_EQ(code, 0);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(all.rfind("Rule 0 (group 0)\nPattern: X0[lex K44; VERB]", 0), 0u);
  EXPECT_NE(all.find("\n\nRule 121 (group 6)\n"), std::string::npos);
}

}  // namespace
