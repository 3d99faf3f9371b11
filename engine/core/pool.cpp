/*
 * Hands out zero-filled memory from two arrays of block descriptors and keeps the debug switches
 * as a bit set. Both allocators round the size up, pick a block by first fit, give that block its
 * memory on first use and cut the area from its front. Each pool needs its init function before
 * its first allocation, and init_sent_pool also needs memory_size to be set. Releasing or
 * re-creating a pool makes all pointers into it invalid, which is why roots into the static pool
 * are registered and cleared before its blocks go.
 */
#include "engine/core/pool.h"

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/error.h"

namespace vorlam {

block_desc *static_blocks = nullptr;
// Stays 0 both for an empty pool and for one that uses only its first block.
int static_block_top = 0;
block_desc *sent_blocks = nullptr;
// The length of the sent_blocks array; the two may only change together.
int sent_block_count = 0;

namespace {
unsigned char debug_flags[(kDebugSwitchCount + 7) / 8];  // switch n: bit 0x80 >> (n % 8) of byte n / 8

// Rounds up to the next multiple of kPoolAlign, which must be a power of two for the mask to work:
// 13 becomes (13 + 7) & ~7 = 16.
std::size_t aligned(std::size_t size) { return (size + kPoolAlign - 1) & ~(kPoolAlign - 1); }

// First-fit search shared by both pools: the first free descriptor is taken
// (unless the request exceeds a whole block), or an earlier block in use that
// still has room. Returns the index, or -1.
int find_block(block_desc *blocks, int count, std::size_t request, std::size_t block_size) {
  // Blocks are claimed from the front, so those in use stand before the first free one and the
  // search can end there.
  for (int i = 0; i < count; ++i) {
    block_desc &b = blocks[i];
    if (!b.in_use) {
      // Refused before the block is claimed; otherwise an oversized request would leave a block
      // marked as used.
      if (request > block_size) return -1;
      b.in_use = 1;
      return i;
    }
    // Lets later small requests fill the tail of an earlier block: with 100 bytes left in block 0,
    // a request for 4096 moves on to block 1, and a following one for 64 returns to block 0.
    if (b.bytes_free >= static_cast<std::int64_t>(request)) return i;
  }
  return -1;
}

// Hands out `size` bytes (already aligned) from block b and zeroes them.
void *take(block_desc &b, std::size_t size) {
  // The caller must have checked the room; nothing here stops next_free from running past the
  // block.
  char *area = b.next_free;
  b.next_free += size;
  b.bytes_free -= static_cast<std::int64_t>(size);
  // Needed for each area, since a rewound block still holds the records of an earlier sentence and
  // a new per-sentence block is filled with 0x31.
  std::memset(area, 0, size);
  return area;
}

void drop_blocks(block_desc *blocks, int count) {
  if (blocks == nullptr) return;
  // Descriptors that never got memory have a null base, which free ignores.
  for (int i = 0; i < count; ++i) xfree(blocks[i].base);
  xfree(blocks);
}

block_desc *new_descriptors(int count) {
  auto *blocks = static_cast<block_desc *>(xmalloc(sizeof(block_desc) * static_cast<std::size_t>(count)));
  if (blocks == nullptr) fail_startup(1, "SYSDIAG: no memory for the block table.\n");
  // All zero means not in use and without memory, the state in which the allocators expect an
  // untouched descriptor.
  std::memset(blocks, 0, sizeof(block_desc) * static_cast<std::size_t>(count));
  return blocks;
}
}  // namespace

void *xmalloc(std::size_t size) {
  // malloc(0) may return null, so one byte is requested instead; null then always means that
  // memory ran out.
  void *p = std::malloc(size == 0 ? 1 : size);
  if (p != nullptr) std::memset(p, 0x33, size);
  return p;
}

void xfree(void *p) { std::free(p); }

namespace {
// The variables that point into the static pool, with the function that
// clears each, in the order they were first registered.
struct PoolPointer {
  // The type is lost here, so clear has to cast back to the variable's real type.
  void *variable;
  void (*clear)(void *);
};
// Built on the first call, so registration also works from the initialisers of static objects in
// other source files, whatever their order.
std::vector<PoolPointer> &static_pool_pointers() {
  static std::vector<PoolPointer> pointers;
  return pointers;
}
}  // namespace

void forget_with_static_pool(void *variable, void (*clear)(void *)) {
  std::vector<PoolPointer> &pointers = static_pool_pointers();
  // The address alone identifies an entry: a second registration with a different clear function
  // is ignored.
  for (const PoolPointer &p : pointers)
    if (p.variable == variable) return;
  pointers.push_back(PoolPointer{variable, clear});
}

void init_static_pool() {
  // The list itself is kept, so each later call clears the same variables again.
  for (const PoolPointer &p : static_pool_pointers()) p.clear(p.variable);
  drop_blocks(static_blocks, kStaticBlockCount);
  static_blocks = new_descriptors(kStaticBlockCount);
  static_block_top = 0;
}

void *static_alloc(std::size_t size) {
  std::size_t need = aligned(size);
  int i = find_block(static_blocks, kStaticBlockCount, need, kStaticBlockSize);
  if (i < 0) {
    // find_block gives -1 for two reasons; the size tells an oversized table from a full pool.
    if (need > kStaticBlockSize)
      fail_startup(1, "SYSDIAG: a table of " + std::to_string(size) + " bytes does not fit in a static block of " +
                          std::to_string(kStaticBlockSize) + " bytes.\n");
    fail_startup(1, "SYSDIAG: the static memory pool is full (" + std::to_string(kStaticBlockCount) +
                        " blocks) at a request of " + std::to_string(size) + " bytes.\n");
  }
  block_desc &b = static_blocks[i];
  // Memory is fetched when a block is first used, so unused descriptors cost no 4 MiB each.
  if (b.base == nullptr) {
    b.base = static_cast<char *>(xmalloc(kStaticBlockSize));
    if (b.base == nullptr) fail_startup(1, "SYSDIAG: no memory for a static block.\n");
    std::memset(b.base, 0, kStaticBlockSize);
    b.next_free = b.base;
    b.bytes_free = static_cast<std::int64_t>(kStaticBlockSize);
  }
  if (i > static_block_top) static_block_top = i;
  return take(b, need);
}

void init_sent_pool() {
  drop_blocks(sent_blocks, sent_block_count);
  // The division drops a part block: a memory_size of 10.5 MiB gives 10 + 2 = 12 descriptors.
  sent_block_count = static_cast<int>(memory_size / static_cast<std::int64_t>(kSentBlockSize)) + 2;
  sent_blocks = new_descriptors(sent_block_count);
}

void *sent_alloc(std::size_t size) {
  std::size_t need = aligned(size);
  int i = find_block(sent_blocks, sent_block_count, need, kSentBlockSize);
  // The code below relies on raise_error not returning, as i is -1 here.
  if (i < 0) raise_error(kErrorLackOfMemory);
  block_desc &b = sent_blocks[i];
  if (b.base == nullptr) {
    b.base = static_cast<char *>(xmalloc(kSentBlockSize));
    if (b.base == nullptr) {
      // Gives the descriptor back before the error leaves, so a later request tries it again
      // instead of meeting a used block without memory.
      b.in_use = 0;
      raise_error(kErrorLackOfMemory);
    }
    std::memset(b.base, 0x31, kSentBlockSize);  // makes never-used memory recognisable
    b.next_free = b.base;
    b.bytes_free = static_cast<std::int64_t>(kSentBlockSize);
  }
  return take(b, need);
}

char *sent_copy_text(const char *text, std::size_t length) {
  // text need not be terminated; only its first `length` bytes are read.
  auto *copy = static_cast<char *>(sent_alloc(length + 1));
  std::memcpy(copy, text, length);
  return copy;  // sent_alloc zero-fills, so the copy is terminated
}

char *sent_copy_text(const char *text) { return sent_copy_text(text, std::strlen(text)); }

void release_sent_pool() {
  // With a memory_size of 25 MiB the limit is 2.5 MiB, so blocks 0, 1 and 2 keep their memory for
  // the next sentence and those from 3 on are freed.
  double keep_below = static_cast<double>(memory_size) * 0.1;
  for (int i = 0; i < sent_block_count; ++i) {
    block_desc &b = sent_blocks[i];
    if (!b.in_use) continue;
    b.in_use = 0;
    if (keep_below > static_cast<double>(i) * static_cast<double>(kSentBlockSize)) {
      b.next_free = b.base;
      b.bytes_free = static_cast<std::int64_t>(kSentBlockSize);
    } else {
      xfree(b.base);
      // A null base makes sent_alloc fetch fresh memory when the block is claimed again.
      b.base = b.next_free = nullptr;
      b.bytes_free = 0;
    }
  }
}

// ---- debug switches ----

int debug_flag(int n) {
  if (n < 0) return 0;
  // Switch 113 is therefore the same as switch 13, which lives in byte 1 under the mask 0x80 >> 5
  // = 0x04.
  int m = n % kDebugSwitchCount;
  return (debug_flags[m / 8] & (0x80 >> (m % 8))) ? 1 : 0;
}

void set_debug_flag(int n, bool on) {
  if (n < 0) return;
  int m = n % kDebugSwitchCount;
  unsigned char mask = static_cast<unsigned char>(0x80 >> (m % 8));
  if (on) {
    debug_flags[m / 8] |= mask;
  } else {
    debug_flags[m / 8] &= static_cast<unsigned char>(~mask);
  }
}

void clear_debug_flags() { std::memset(debug_flags, 0, sizeof debug_flags); }

int read_debug_env() {
  static bool done = false;
  // Later calls return 1 without looking at the variable again, so only the first call can report
  // a bad list.
  if (done) return 1;
  done = true;
  const char *list = std::getenv("VORLAM_DEBUG");
  if (list == nullptr) return 1;
  // Read the whole list before turning anything on.
  std::vector<int> numbers;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) {
    std::size_t first = item.find_first_not_of(' ');
    // Empty items are passed over, so "19,,26" is accepted.
    if (first == std::string::npos) continue;
    std::size_t last = item.find_last_not_of(' ');
    item = item.substr(first, last - first + 1);
    // Two digits at most keep the number within 0 to 99 and std::stoi from overflowing. Blanks
    // around an item were cut, but one inside it, as in "1 9", rejects the list.
    if (item.size() > 2 || item.find_first_not_of("0123456789") != std::string::npos) return 0;
    numbers.push_back(std::stoi(item));
  }
  for (int n : numbers) set_debug_flag(n, true);
  return 1;
}

}  // namespace vorlam
