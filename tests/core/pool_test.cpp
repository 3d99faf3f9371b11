/*
 * Checks the sentence pool, which is emptied by a release, the static pool used at start-up, and
 * the debug switches. The global memory_size must be set before the pools are initialised, because
 * it decides how many blocks there are and how many keep their memory after a release. Requests
 * are served from the first block with room. A request that cannot be met throws EngineError from
 * the sentence pool and StartupFailure from the static pool.
 */
#include "engine/core/pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/core/config.h"
#include "engine/core/error.h"

using namespace vorlam;

namespace {

struct Record {
  int a;
  char text[12];
  Record *next;
};

// The pools are global, so each test starts from a memory size of 0 and the pools are set up again
// after it.
class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override { start(0); }
  void TearDown() override {
    release_sent_pool();
    memory_size = 0;
    init_sent_pool();
    init_static_pool();
  }
  static void start(std::int32_t memory) {
    memory_size = memory;
    init_sent_pool();
    init_static_pool();
  }
  // Turns the outcome of a request into a number: the code of the EngineError, or 0 if the request
  // succeeds.
  static int raised_code(std::size_t size) {
    try {
      sent_alloc(size);
    } catch (const EngineError &e) {
      return e.code;
    }
    return 0;
  }
};

TEST_F(PoolTest, DescriptorCountFollowsMemory) {
  struct Case {
    std::int32_t memory;
    int count;
  };
  // The counts follow memory / 1048576 + 2 in whole numbers: 1048575 gives 0 + 2, and 3145728
  // gives 3 + 2.
  const Case cases[] = {{0, 2}, {1048575, 2}, {3145728, 5}, {20971520, 22}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.memory);
    start(c.memory);
    EXPECT_EQ(sent_block_count, c.count);
  }
}

TEST_F(PoolTest, KeepsBlocksBelowATenthOfMemory) {
  struct Case {
    std::int32_t memory;
    int kept;  // blocks that keep their memory after the sentence
  };
  const Case cases[] = {{0, 0}, {3145728, 1}, {10485760, 1}, {20971520, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.memory);
    start(c.memory);
    // Each request fills a whole block. The second bound is needed for a memory of 0, where there
    // are only two blocks.
    for (int i = 0; i < 3 && i < sent_block_count; ++i) ASSERT_NE(sent_alloc(kSentBlockSize), nullptr);
    release_sent_pool();
    for (int i = 0; i < 3 && i < sent_block_count; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(sent_blocks[i].in_use, 0);
      EXPECT_EQ(sent_blocks[i].base != nullptr, i < c.kept);
      if (i < c.kept) {
        EXPECT_EQ(sent_blocks[i].bytes_free, static_cast<std::int64_t>(kSentBlockSize));
      }
    }
  }
}

TEST_F(PoolTest, WholeBlockFitsOneByteMoreRaisesError1) {
  EXPECT_NE(sent_alloc(kSentBlockSize), nullptr);
  EXPECT_EQ(sent_blocks[0].bytes_free, 0);
  // The second block is still free here, so the request fails because an area cannot span blocks.
  EXPECT_EQ(raised_code(kSentBlockSize + 1), kErrorLackOfMemory);
  // Both blocks full: the pool is exhausted.
  EXPECT_NE(sent_alloc(kSentBlockSize), nullptr);
  EXPECT_EQ(raised_code(8), kErrorLackOfMemory);
  release_sent_pool();
  EXPECT_NE(sent_alloc(8), nullptr);
}

TEST_F(PoolTest, AreasAreAlignedZeroedAndFirstFit) {
  char *a = static_cast<char *>(sent_alloc(3));
  char *b = static_cast<char *>(sent_alloc(3));
  EXPECT_EQ(b - a, 8);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(a) % kPoolAlign, 0u);
  std::memset(a, 0x7f, 16);
  release_sent_pool();
  start(3145728);
  // This leaves 16 bytes in block 0, too few for the 64 but enough for the 16 asked for after
  // that.
  char *c = static_cast<char *>(sent_alloc(kSentBlockSize - 16));
  char *d = static_cast<char *>(sent_alloc(64));    // no room in block 0: goes to block 1
  char *e = static_cast<char *>(sent_alloc(16));    // fits the rest of block 0
  EXPECT_EQ(e, c + kSentBlockSize - 16);
  EXPECT_NE(d, nullptr);
  EXPECT_EQ(sent_blocks[1].in_use, 1);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(e[i], 0);
  Record *r = sent_new<Record>();
  EXPECT_EQ(r->a, 0);
  EXPECT_EQ(r->next, nullptr);
}

TEST_F(PoolTest, StaticPoolFailsLoudlyOnOversizedRequest) {
  void *p = static_alloc(100);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(static_block_top, 0);
  try {
    static_alloc(kStaticBlockSize + 1);
    FAIL() << "an oversized static request must end start-up";
  } catch (const StartupFailure &f) {
    EXPECT_EQ(f.exit_code, 1);
    EXPECT_NE(f.message.find("SYSDIAG: "), std::string::npos);
    EXPECT_NE(f.message.find(std::to_string(kStaticBlockSize + 1)), std::string::npos);
  }
  // Block 0 already holds the 100 bytes from above, so a full block cannot fit there.
  EXPECT_NE(static_alloc(kStaticBlockSize), nullptr);  // a whole block goes to the next one
  EXPECT_EQ(static_block_top, 1);
}

TEST(DebugSwitchTest, ModuloAndNegative) {
  clear_debug_flags();
  set_debug_flag(19, true);
  EXPECT_EQ(debug_flag(19), 1);
  // Numbers wrap round, so 119 reads switch 19, whereas a negative number reads 0.
  EXPECT_EQ(debug_flag(119), 1);
  EXPECT_EQ(debug_flag(-19), 0);
  EXPECT_EQ(debug_flag(18), 0);
  set_debug_flag(0, true);
  EXPECT_EQ(debug_flag(0), 1);
  set_debug_flag(19, false);
  EXPECT_EQ(debug_flag(19), 0);
  clear_debug_flags();
  EXPECT_EQ(debug_flag(0), 0);
}

}  // namespace
