#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

// The modal step shows, for each predicate, its key, pattern, handler,
// meaning and the Korean it attached.
TEST(ModalStepsTest, GenerateStepsShowTheChosenMeanings) {
  int code = -1;
  std::string out = vorlam_test::run_program("generate --steps " VORLAM_SOURCE_DIR "/tests/fixtures/trees/modals.tree", code);
  EXPECT_EQ(code, 0);
  const char *expected[] = {
      "come: 'may do' pattern 21 aux_may_do (0,0,0) 을 수 있\n",
      "smoke: 'must not do' pattern 41 aux_must_not (1,1,2) 어서는 안 되\n",
      "go: 'could have done' pattern 11 aux_could_have (0,2,3) 을 수 있었을 것이\n",
  };
  for (const char *piece : expected) EXPECT_NE(out.find(piece), std::string::npos) << piece << "\n" << out;
}

}  // namespace
