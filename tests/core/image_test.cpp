/*
 * Builds small linked records in the static pool, saves them as three image files and loads them
 * back at other addresses, checking that pointers still lead to the same records. One step
 * function serves both directions: restore_root succeeds while loading, and otherwise the function
 * builds its nodes and hands them to save_root. The debug flag chooses making or loading, and the
 * roots are the globals node_a and node_b. The later tests spoil the files or the steps and expect
 * a StartupFailure, with the earlier image intact after a failed making.
 */
#include "engine/core/image.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/pool.h"
#include "support/temp_dir.h"

using namespace vorlam;
using vorlam_test::TempDir;

namespace {

// Four fields are pointers that must be adjusted on loading; value is plain data and must come
// back unchanged.
struct Node {
  char *name;
  char *edge;  // a pointer to a single byte somewhere in the pool
  Node *next;
  Node *back;
  std::int64_t value;
};

constexpr std::size_t kHeaderSize = 40;     // every image file opens with it
constexpr std::size_t kBlockHeadSize = 24;  // saved base, next free, bytes used

Node *node_a = nullptr;
Node *node_b = nullptr;
std::uintptr_t saved_a = 0;  // where node_a lay when the image was made

// Names all four pointer fields to static_new, which registers them for adjustment. A pointer
// field added to Node must be named here too, or it would keep its old address after a load. Links
// that the caller does not set are expected to be null.
Node *new_node(const char *name, std::int64_t value) {
  Node *n = static_new<Node>(&Node::name, &Node::edge, &Node::next, &Node::back);
  n->name = static_copy_text(name);
  n->value = value;
  return n;
}

// One block: a node whose links point at itself and at nothing.
void single_block_steps() {
  if (restore_root(&node_a)) return;
  node_a = new_node("alpha", 7);
  node_a->back = node_a;
  // Points into the middle of a text, at the "p" of "alpha", so adjustment has to work for
  // addresses that are not the start of an allocation.
  node_a->edge = node_a->name + 2;
  save_root(node_a);
  saved_a = reinterpret_cast<std::uintptr_t>(node_a);
}

// Two blocks with links both ways, a null link, and pointers to the first
// and the last byte of a block.
void two_block_steps() {
  // Roots come back in the order they were saved, node_a before node_b, so both branches must keep
  // the same order.
  if (restore_root(&node_a)) {
    restore_root(&node_b);
    return;
  }
  // With 8-byte pointers a node takes 40 bytes and "alpha" 6 more, which fits in the 64 bytes
  // left; the second node does not fit in the remaining 18. The filler is the pool's first
  // allocation, so it starts at the base of block 0.
  auto *filler = static_cast<char *>(static_alloc(kStaticBlockSize - 64));  // block 0 keeps 64 bytes
  node_a = new_node("alpha", 7);  // block 0
  node_b = new_node("beta", -3);  // no room left in block 0: block 1
  node_a->next = node_b;
  node_b->back = node_a;
  node_a->edge = filler + kStaticBlockSize - 1;  // the last byte of block 0
  node_b->edge = static_blocks[1].base;          // the first byte of block 1
  save_root(node_a);
  save_root(node_b);
  saved_a = reinterpret_cast<std::uintptr_t>(node_a);
}

// Neither saves nor restores a root, to provoke a wrong root count in both directions.
void no_root_steps() {}

void heap_pointer_steps() {
  // Lies in the program's own data and not in a pool block, so the address cannot be tied to any
  // block when the image is made.
  static char outside = 'x';
  if (restore_root(&node_a)) return;
  node_a = new_node("alpha", 1);
  node_a->edge = &outside;
  save_root(node_a);
}

// Moves the current static pool aside, so that a load gets buffers at other
// addresses, and frees it at the end.
class KeepBlocksAside {
 public:
  // The global is cleared before the new pool is set up, so the old descriptors and buffers stay
  // alive here. While they are still allocated, no new buffer can get the same address.
  KeepBlocksAside() : blocks_(static_blocks) {
    static_blocks = nullptr;
    init_static_pool();
  }
  // The buffers go first, because their addresses are held in the descriptor array freed after
  // them.
  ~KeepBlocksAside() {
    for (int i = 0; i < kStaticBlockCount; ++i) xfree(blocks_[i].base);
    xfree(blocks_);
  }
  // A copy would free the same buffers a second time.
  KeepBlocksAside(const KeepBlocksAside &) = delete;
  KeepBlocksAside &operator=(const KeepBlocksAside &) = delete;
  const block_desc &old(int i) const { return blocks_[i]; }

 private:
  block_desc *blocks_;
};

std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const std::string &path, const std::string &data) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
}

// Overwrites the bytes from position at onwards with the value. The template argument fixes the
// width of the field written, and the caller must keep the whole value inside the string.
template <class T> void put(std::string &data, std::size_t at, T value) { std::memcpy(&data[at], &value, sizeof value); }

class ImageTest : public ::testing::Test {
 protected:
  // Points the three image paths into the temporary directory, so making and spoiling images
  // touches only the test's own files.
  void SetUp() override {
    path_system1_dat = dir_.path() + "/system1.dat";
    path_system2_dat = dir_.path() + "/system2.dat";
    path_system3_dat = dir_.path() + "/system3.dat";
    init_static_pool();
    node_a = node_b = nullptr;
  }
  void TearDown() override {
    set_debug_flag(kDebugMakeImage, false);
    init_static_pool();
  }

  // A failed assertion here leaves only this function, not the calling test; the flag then stays
  // on until TearDown clears it.
  static void make(void (*steps)(), int roots) {
    set_debug_flag(kDebugMakeImage, true);
    ASSERT_EQ(load_system_with(steps, roots), kImageWritten);
    set_debug_flag(kDebugMakeImage, false);
  }

  // Loads into a fresh pool; the failure's exit code and message, or {0, ""}.
  static StartupFailure load(void (*steps)(), int roots) {
    // Turns a thrown failure into a return value, so a successful load is recognised by its empty
    // message and exit code 0.
    try {
      init_static_pool();
      EXPECT_EQ(load_system_with(steps, roots), 0);
    } catch (const StartupFailure &f) {
      return f;
    }
    return StartupFailure{0, "", false};
  }

  TempDir dir_;
};

TEST_F(ImageTest, SingleBlockRoundTrip) {
  make(single_block_steps, 1);
  // Set aside only after making, so that the old addresses remain available for comparison and
  // cannot be handed out again.
  KeepBlocksAside aside;
  ASSERT_EQ(load(single_block_steps, 1).message, "");
  EXPECT_EQ(static_block_top, 0);
  EXPECT_NE(reinterpret_cast<std::uintptr_t>(node_a), saved_a);
  // The saved base is the address the block had when the image was made. With an old base of 1000
  // and a new one of 5000, a pointer to 1040 becomes 5040.
  EXPECT_EQ(static_blocks[0].saved_base, reinterpret_cast<std::uint64_t>(aside.old(0).base));
  // Every pointer moved by (new base - saved base); null stayed null.
  EXPECT_EQ(reinterpret_cast<char *>(node_a), static_blocks[0].base + (saved_a - static_blocks[0].saved_base));
  EXPECT_STREQ(node_a->name, "alpha");
  EXPECT_EQ(node_a->back, node_a);
  EXPECT_EQ(node_a->edge, node_a->name + 2);
  EXPECT_EQ(node_a->next, nullptr);
  EXPECT_EQ(node_a->value, 7);
}

TEST_F(ImageTest, PointersAcrossBlocksAndAtTheirEdges) {
  make(two_block_steps, 2);
  KeepBlocksAside aside;
  ASSERT_EQ(load(two_block_steps, 2).message, "");
  EXPECT_EQ(static_block_top, 1);
  for (int i = 0; i < 2; ++i) EXPECT_NE(static_blocks[i].base, aside.old(i).base);
  ASSERT_NE(node_a, nullptr);
  ASSERT_NE(node_b, nullptr);
  EXPECT_STREQ(node_a->name, "alpha");
  EXPECT_STREQ(node_b->name, "beta");
  EXPECT_EQ(node_a->next, node_b);
  EXPECT_EQ(node_b->back, node_a);
  EXPECT_EQ(node_b->next, nullptr);
  EXPECT_EQ(node_a->back, nullptr);
  EXPECT_EQ(node_b->value, -3);
  // The first and last bytes are where a range check that is off by one would pick the wrong block
  // or none.
  EXPECT_EQ(node_a->edge, static_blocks[0].base + kStaticBlockSize - 1);
  EXPECT_EQ(node_b->edge, static_blocks[1].base);
  // A restored block carries on behind its saved contents.
  EXPECT_EQ(static_blocks[1].next_free - static_blocks[1].base, aside.old(1).next_free - aside.old(1).base);
  EXPECT_EQ(static_blocks[0].bytes_free, aside.old(0).bytes_free);
}

TEST_F(ImageTest, ReloadReusesTheBlockBuffers) {
  make(single_block_steps, 1);
  ASSERT_EQ(load(single_block_steps, 1).message, "");
  char *base = static_blocks[0].base;
  node_a->name[0] = 'X';  // a sentence that spoilt a table
  ASSERT_EQ(load_system_with(single_block_steps, 1), 0);  // no new pool: the buffers stay
  EXPECT_EQ(static_blocks[0].base, base);
  EXPECT_STREQ(node_a->name, "alpha");
  EXPECT_EQ(node_a->back, node_a);
}

TEST_F(ImageTest, SavedRangeOfABlockEndsBeforeBaseplusBlockSize) {
  // Two allocations that cannot share a block give two descriptors. Only their saved bases matter
  // here, and the made-up addresses are never dereferenced.
  static_alloc(8);
  static_alloc(kStaticBlockSize);  // a second block
  const std::uint64_t base = 0x7f0000000000;
  struct Case {
    const char *id;
    std::uint64_t second_base;
    std::uint64_t address;
    int block;
  };
  // A block covers its base up to, but not including, base plus block size. The address one past
  // the end therefore belongs to the next block when that starts right there, and to none when the
  // second base leaves a gap of one block.
  const Case cases[] = {
      {"first-byte", base + 2 * kStaticBlockSize, base, 0},
      {"last-byte", base + 2 * kStaticBlockSize, base + kStaticBlockSize - 1, 0},
      {"one-past-in-none", base + 2 * kStaticBlockSize, base + kStaticBlockSize, -1},
      {"one-past-in-next", base + kStaticBlockSize, base + kStaticBlockSize, 1},
      {"below-all", base + 2 * kStaticBlockSize, base - 1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    static_blocks[0].saved_base = base;
    static_blocks[1].saved_base = c.second_base;
    EXPECT_EQ(block_of_saved_address(c.address), c.block);
  }
}

TEST_F(ImageTest, DamagedOrForeignFilesAreRefused) {
  make(single_block_steps, 1);
  const std::string files[] = {path_system1_dat, path_system2_dat, path_system3_dat};
  const std::string good[] = {read_file(files[0]), read_file(files[1]), read_file(files[2])};
  // With 8-byte pointers, next lies 16 bytes into the node, so the slot is at byte 40 + 24 + 16 =
  // 80 of the first file.
  std::size_t next_slot = kHeaderSize + kBlockHeadSize + offsetof(Node, next);  // node_a is the first record
  struct Case {
    const char *id;
    int file;
    // Lambdas without captures convert to this plain function pointer, which is why the slot
    // position is passed in as an argument.
    void (*spoil)(std::string &, std::size_t);
    const char *message;
  };
  // The file index picks blocks (0), roots (1) or pointer slots (2). In the header the cases
  // change the version at byte 8, the file number at 12, the block size at 16, the stamp at 24 and
  // the count at 32. Changes from byte 40 onwards hit the contents, so the header still passes and
  // the later checks are reached.
  const Case cases[] = {
      {"empty", 0, [](std::string &d, std::size_t) { d.clear(); }, "' is not a memory image of this engine"},
      {"magic", 0, [](std::string &d, std::size_t) { d[0] = 'X'; }, "' is not a memory image of this engine"},
      {"file-swapped", 2, [](std::string &d, std::size_t) { put<std::uint32_t>(d, 12, 2); },
       "' is not a memory image of this engine"},
      {"version", 2, [](std::string &d, std::size_t) { put<std::uint32_t>(d, 8, 99); }, "made by another build"},
      {"block-size", 1, [](std::string &d, std::size_t) { put<std::uint64_t>(d, 16, 65536); },
       "made by another build"},
      {"stamp", 1, [](std::string &d, std::size_t) { d[24] ^= 1; }, "belong to different images"},
      {"root-count", 1, [](std::string &d, std::size_t) { put<std::uint64_t>(d, 32, 5); },
       "holds 5 roots, the load steps ask for 1"},
      {"block-count", 0, [](std::string &d, std::size_t) { put<std::uint64_t>(d, 32, 481); },
       "SYSDIAG: too large static block number\n"},
      {"blocks-short", 0, [](std::string &d, std::size_t) { d.resize(d.size() - 3); }, "ends before its contents"},
      {"blocks-long", 0, [](std::string &d, std::size_t) { d.push_back('\0'); }, "goes on after its contents"},
      {"roots-short", 1, [](std::string &d, std::size_t) { d.resize(d.size() - 1); }, "ends before its contents"},
      {"roots-long", 1, [](std::string &d, std::size_t) { d.append(8, '\0'); }, "goes on after its contents"},
      {"slots-short", 2, [](std::string &d, std::size_t) { d.resize(d.size() - 8); }, "ends before its contents"},
      {"block-used", 0, [](std::string &d, std::size_t) { put<std::uint64_t>(d, kHeaderSize + 16, 1u << 30); },
       "block 0 has an impossible size"},
      {"root-outside", 1, [](std::string &d, std::size_t) { put<std::int32_t>(d, kHeaderSize, 7); },
       "root 0 lies outside the blocks"},
      {"slot-outside", 2, [](std::string &d, std::size_t) { put<std::uint32_t>(d, kHeaderSize + 4, 1u << 21); },
       "a pointer slot lies outside the blocks"},
      {"pointer-nowhere", 0, [](std::string &d, std::size_t slot) { put<std::uint64_t>(d, slot, 0x10); },
       "SYSDIAG: address 10 not found.\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // All three files are written back first, so each case differs from the good image in one file
    // only.
    for (int i = 0; i < 3; ++i) write_file(files[i], good[i]);
    std::string data = good[c.file];
    c.spoil(data, next_slot);
    write_file(files[c.file], data);
    StartupFailure f = load(single_block_steps, 1);
    EXPECT_EQ(f.exit_code, 1);
    EXPECT_NE(f.message.find(c.message), std::string::npos) << f.message;
    EXPECT_EQ(f.message.rfind("SYSDIAG: ", 0), 0u);
  }
}

TEST_F(ImageTest, ForeignRootOrderIsRefused) {
  make(single_block_steps, 1);
  // The image holds one root and the count passed in agrees, so the mismatch shows only when the
  // steps ask for node_b.
  StartupFailure f = load(two_block_steps, 1);  // load steps that ask for a second root
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_NE(f.message.find("ask for more than the 1 roots"), std::string::npos) << f.message;
  f = load(no_root_steps, 1);  // load steps that ask for fewer
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_NE(f.message.find("took 0 of the 1 roots"), std::string::npos) << f.message;
}

TEST_F(ImageTest, MissingFileEndsWithExitCode3) {
  make(single_block_steps, 1);
  std::filesystem::remove(path_system2_dat);
  // A file that cannot be opened ends with code 3, unlike the damaged ones, which end with 1.
  StartupFailure f = load(single_block_steps, 1);
  EXPECT_EQ(f.exit_code, 3);
  EXPECT_EQ(f.message, "SYSDIAG: cannot open file '" + path_system2_dat + "'\n");
}

TEST_F(ImageTest, FailedMakingKeepsTheWorkingImage) {
  make(single_block_steps, 1);
  // The joined bytes of all three files serve as the reference, so a change in any of them is
  // noticed.
  const std::string before = read_file(path_system1_dat) + read_file(path_system2_dat) + read_file(path_system3_dat);
  struct Case {
    const char *id;
    void (*steps)();
    const char *message;
  };
  const Case cases[] = {
      {"wrong-root-count", no_root_steps, "saved 0 roots instead of 1"},
      {"pointer-outside-pool", heap_pointer_steps, "not found."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    init_static_pool();
    set_debug_flag(kDebugMakeImage, true);
    try {
      load_system_with(c.steps, 1);
      // Records the failure without leaving the test, so the flag is still cleared and the files
      // are still compared.
      ADD_FAILURE() << "the image was written";
    } catch (const StartupFailure &f) {
      EXPECT_EQ(f.exit_code, 1);
      EXPECT_NE(f.message.find(c.message), std::string::npos) << f.message;
    }
    set_debug_flag(kDebugMakeImage, false);
    EXPECT_EQ(read_file(path_system1_dat) + read_file(path_system2_dat) + read_file(path_system3_dat), before);
    // A failed making must leave no half-finished file beside the working image.
    EXPECT_FALSE(std::filesystem::exists(path_system1_dat + ".new"));
  }
  EXPECT_EQ(load(single_block_steps, 1).message, "");
}

TEST_F(ImageTest, TypedAllocationRegistersEveryNamedField) {
  make(two_block_steps, 2);
  // Four fields per node, two nodes, nothing else.
  EXPECT_EQ(read_file(path_system3_dat).size(), kHeaderSize + 2 * 4 * 16);
  std::string slots = read_file(path_system3_dat);
  std::uint64_t count;
  // Copied out bytewise, because the string's buffer holds characters and not a 64-bit object.
  std::memcpy(&count, &slots[32], sizeof count);
  EXPECT_EQ(count, 8u);
}

}  // namespace
