/*
 * Checks the two ways to empty the sentence caches: a reset frees the records and keeps both
 * counts, a clear sets the counts to 0 too.
 */
#include <gtest/gtest.h>

#include "engine/parser/parser.h"

using namespace vorlam;

namespace {

TEST(SentenceCachesTest, ResetFreesRecordsAndKeepsCounts) {
  clear_sentence_caches();
  meaning_cache_count = 3;
  meaning_cache[2].free = 0;
  meaning_cache[2].entry = reinterpret_cast<DictEntry *>(&meaning_cache[2]);  // any non-null pointer
  idiom_head_count = 1;
  idiom_heads[0].free = 0;
  idiom_heads[0].lists = reinterpret_cast<IdiomListPair *>(&idiom_heads[0]);
  // Index 99 lies far beyond the count of 1, so a reset that stopped at the count would miss it.
  idiom_heads[99].free = 0;

  reset_sentence_caches();
  EXPECT_EQ(meaning_cache_count, 3);
  EXPECT_EQ(idiom_head_count, 1);
  for (const MeaningCacheRecord &r : meaning_cache) {
    EXPECT_EQ(r.free, 1);
    EXPECT_EQ(r.entry, nullptr);
  }
  for (const IdiomHead &h : idiom_heads) {
    EXPECT_EQ(h.free, 1);
    EXPECT_EQ(h.lists, nullptr);
  }
  clear_sentence_caches();
  EXPECT_EQ(meaning_cache_count, 0);
  EXPECT_EQ(idiom_head_count, 0);
}

}  // namespace
