// The engine as the page walker's translator, over stand-in engines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tools/vorlam/page_bridge.h"

namespace {

int calls = 0;

// Gives the sentence back: nothing translated.
void echo_engine(char *in, char *out, std::size_t size) {
  ++calls;
  std::snprintf(out, size, "%s", in);
}

// Puts a Korean word (KS C 5601) in front of the sentence, placeholders and all.
void korean_engine(char *in, char *out, std::size_t size) {
  ++calls;
  std::snprintf(out, size, "\xC7\xD1 %s", in);
}

// Fills the whole buffer: a result that may have been cut.
void flooding_engine(char *, char *out, std::size_t size) {
  ++calls;
  std::memset(out, '\xC7', size - 1);
  out[size - 1] = '\0';
}

TEST(PageBridge, GivesTheTranslationWithTheTagStandInsOrNothing) {
  const std::string standin = "\xF3\xB0\x80\x80";  // U+F0000, the walker's first tag
  const std::string sentence = "See " + standin + " caf\xC3\xA9 now.";
  calls = 0;
  EXPECT_EQ(vorlam::engine_translator(echo_engine)(sentence), "");
  std::string korean = vorlam::engine_translator(korean_engine)(sentence);
  EXPECT_EQ(korean, "\xED\x95\x9C " + sentence);
  EXPECT_EQ(vorlam::engine_translator(flooding_engine)(sentence), "");
  EXPECT_EQ(calls, 3);
  // Longer than the engine takes, or without English: the engine is not asked.
  EXPECT_EQ(vorlam::engine_translator(korean_engine)(std::string(1100, 'a')), "");
  EXPECT_EQ(vorlam::engine_translator(korean_engine)("2024 \xED\x95\x9C"), "");
  EXPECT_EQ(calls, 3);
}

}  // namespace
