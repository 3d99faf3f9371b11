/*
 * Checks the conversions between sets of part-of-speech bits and their text, and between a single
 * bit and its category code, including inputs that name no single category.
 */
#include "engine/transfer/rpos.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/symbols.h"

using namespace vorlam;

namespace {

// For 0 the returned text is not in the buffer, which ends up empty, so a caller has to use the
// return value.
TEST(RposTest, Strings) {
  struct Case {
    int bits;
    const char *text, *buffer;
  };
  const Case cases[] = {
      {0, "{RPOS_NULLSYMBOL}", ""},
      {5, "{RPOS_NOUN,RPOS_VERB,}", "{RPOS_NOUN,RPOS_VERB,}"},
      {128, "{}", "{}"},
      {127, "{RPOS_NOUN,RPOS_PRON,RPOS_VERB,RPOS_ADJ,RPOS_ADV,RPOS_DET,RPOS_CS,}",
       "{RPOS_NOUN,RPOS_PRON,RPOS_VERB,RPOS_ADJ,RPOS_ADV,RPOS_DET,RPOS_CS,}"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bits);
    char buffer[kRposStringSize] = "old text";
    EXPECT_STREQ(rpos_string(buffer, c.bits), c.text);
    EXPECT_STREQ(buffer, c.buffer);
  }
  EXPECT_EQ(std::string("{RPOS_NOUN,RPOS_PRON,RPOS_VERB,RPOS_ADJ,RPOS_ADV,RPOS_DET,RPOS_CS,}").size() + 1,
            static_cast<std::size_t>(kRposStringSize));
}

TEST(RposTest, Conversions) {
  const int categories[] = {sym::NOUN, sym::PRON, sym::VERB, sym::ADJ, sym::ADV, sym::DET, sym::CS};
  int bit = 1;
  for (int code : categories) {
    SCOPED_TRACE(code);
    EXPECT_EQ(rpos_of_category(code), bit);
    EXPECT_EQ(category_of_rpos(bit), code);
    // The bits follow the order of the list: NOUN is 1, PRON 2, VERB 4, up to 64 for CS.
    bit <<= 1;
  }
  EXPECT_EQ(rpos_of_category(sym::POST), 0);
  EXPECT_EQ(category_of_rpos(0), 0);
  EXPECT_EQ(category_of_rpos(3), 0);
  EXPECT_EQ(category_of_rpos(128), 0);
  EXPECT_EQ(rpos_match(3, 303), -1);
  EXPECT_EQ(rpos_match(6, 303), 6);
  EXPECT_EQ(rpos_match(0, 303), 0);
  EXPECT_EQ(rpos_match(4, 310), 0);
}

}  // namespace
