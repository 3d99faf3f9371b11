/*
 * Checks is_time_word on nodes that carry only a DICT text and the TIME and KNUM indicators.
 */
#include "engine/lexicon/word_tests.h"

#include <gtest/gtest.h>

#include "engine/core/parse_node.h"
#include "engine/core/text.h"
#include "support/node_support.h"

using namespace vorlam;

namespace {

class WordTestsTest : public vorlam_test::NodeTest {};

TEST_F(WordTestsTest, TimeWords) {
  struct Case {
    const char *id, *dict;
    bool time, knum;
    int expect;
  };
  // TIME is enough by itself. With KNUM the text must look like a decade: "80s" and "1980s" pass,
  // "1980" lacks the final s, and "980s" has the wrong length.
  const Case cases[] = {
      {"indicator", "morning", true, false, 1},
      {"decade", "80s", false, true, 1},
      {"long-decade", "1980s", false, true, 1},
      {"plain-number", "1980", false, true, 0},
      {"four-chars", "980s", false, true, 0},
      {"not-a-number", "80s", false, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *node = new_parse_node();
    copy_field(node->DICT, c.dict);
    set_indic(node, sym::TIME, c.time);
    set_indic(node, sym::KNUM, c.knum);
    EXPECT_EQ(is_time_word(node), c.expect);
  }
}

}  // namespace
