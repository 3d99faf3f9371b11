// The generation of transferred trees on the data root that the build makes:
// hand-built trees in the tree notation give exact Korean in the formal
// polite style, the output step joins the roots of a chain, and a memory
// error inside generation gives the sentence back untranslated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/utf8_text.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/driver/clause.h"
#include "engine/driver/engine.h"
#include "engine/generation/generation.h"
#include "engine/generation/modal.h"
#include "engine/generation_rules/generation_driver.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/tree_text.h"

using namespace vorlam;

namespace {

class EndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override {
    sentence_list = nullptr;
    release_sent_pool();
  }
  // The Korean (UTF-8) of the chain of roots of a text in the tree notation.
  static std::string korean(const std::string &trees, std::size_t size = 4 * kGenerationSize) {
    int line = 0;
    std::string error;
    sentence_list = read_tree_text(trees, line, error);
    EXPECT_NE(sentence_list, nullptr) << "line " << line << ": " << error;
    std::vector<char> out(size);
    make_output(out.data(), out.size());
    release_sent_pool();
    return ksc_to_utf8(out.data());
  }
  static std::string translate(const std::string &text) {
    char in[2048], out[kOutputSize];
    copy_field(in, text.c_str());
    translate_sentence(in, out);
    return ksc_to_utf8(out);
  }
};

int raising_runner(int, const char *, treenode *) { raise_error(kErrorLackOfMemory); }

TEST_F(EndToEndTest, MemoryErrorInsideGenerationGivesTheSentenceBack) {
  const std::string before = translate("He reads a book.");
  ExpRuleRunner saved = exp_rule_runner;
  exp_rule_runner = raising_runner;  // reached from the second pass, for the verb's expression key
  EXPECT_EQ(translate("She opens the door."), "She opens the door.");
  exp_rule_runner = saved;
  // The next sentence is generated as it was before.
  EXPECT_EQ(translate("He reads a book."), before);
  EXPECT_NE(before, "He reads a book.");
}

TEST_F(EndToEndTest, OutputStepJoinsTheRootsAndSkipsEmptyOnes) {
  EXPECT_EQ(korean("DECL VERB kword=가 fword=다\n"
                   "DECL VERB kword=_ fword=_\n"
                   "DECL VERB kword=오 fword=다\n"),
            "가다 오다");
  // An output shorter than the text: cut at a whole character.
  EXPECT_EQ(korean("DECL VERB kword=가 fword=다\nDECL VERB kword=오 fword=다\n", 8), "가다 오");
}

}  // namespace
