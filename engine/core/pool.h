// The engine's two memory pools and its debug switches.
//
// The engine never frees a single record. Tables loaded at start-up come from
// the static pool: large blocks handed out first-fit that live until the
// process ends and that the memory image saves and restores. Every record made
// while one sentence is translated comes from the per-sentence pool, whose
// blocks are released in one step after the sentence. Both pools hand out
// zero-filled areas aligned to 8 bytes; records that live in them are plain,
// trivially copyable structs (no destructors ever run, and static records are
// moved between processes by relocating their pointers).
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace vorlam {

constexpr std::size_t kStaticBlockSize = std::size_t{4} << 20;  // bytes of one static block
constexpr int kStaticBlockCount = 480;                          // static blocks at most
constexpr std::size_t kSentBlockSize = std::size_t{1} << 20;    // bytes of one per-sentence block
constexpr std::size_t kPoolAlign = 8;                           // every area starts on this boundary

// One block of either pool.
struct block_desc {
  int in_use;                // 1 when the block belongs to the pool's current user
  std::uint64_t saved_base;  // block's address when the memory image was saved (static only)
  char *base;                // block memory; null while the block has none
  char *next_free;           // first unused byte
  std::int64_t bytes_free;   // bytes left behind next_free
};

extern block_desc *static_blocks;  // kStaticBlockCount descriptors
extern int static_block_top;       // highest static block holding data
extern block_desc *sent_blocks;    // sent_block_count descriptors
extern int sent_block_count;       // memory_size / kSentBlockSize + 2

// Heap memory filled with 0x33; null when the heap has none.
void *xmalloc(std::size_t size);
void xfree(void *p);

// Creates the static pool's descriptors, dropping any blocks of an earlier
// pool. Every variable handed to forget_with_static_pool is cleared first, so
// that no table root is left pointing into freed blocks: after it the engine
// reads as never started until the next start restores its tables.
void init_static_pool();
// Registers a variable of static storage that points into the static pool,
// with the function that clears it (called with the variable's address).
// Registering the same variable again changes nothing. A variable of a
// function's frame must never be registered: clearing it later would write
// into a frame long gone.
void forget_with_static_pool(void *variable, void (*clear)(void *));
// A zero-filled area of the static pool. A request larger than a block, or a
// full pool, is a fatal start-up failure (StartupFailure, exit code 1).
void *static_alloc(std::size_t size);

// Creates the per-sentence pool's descriptors from `memory_size`, dropping any
// blocks of an earlier pool.
void init_sent_pool();
// A zero-filled area of the per-sentence pool, gone after release_sent_pool().
// Raises error 1 when the request is larger than a block or the pool is full.
void *sent_alloc(std::size_t size);
// A copy of `text` (its first `length` bytes, terminated) in the per-sentence
// pool, gone after release_sent_pool().
char *sent_copy_text(const char *text);
char *sent_copy_text(const char *text, std::size_t length);
// Ends a sentence: rewinds the blocks that start below a tenth of
// `memory_size` and frees the others.
void release_sent_pool();

// Allocates one record of the per-sentence pool.
template <class T> T *sent_new() {
  static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>,
                "per-sentence records are plain structs");
  return ::new (sent_alloc(sizeof(T))) T;
}

// ---- debug switches ----
constexpr int kDebugSwitchCount = 100;
constexpr int kDebugCommaLog = 0;      // comma-as-coordinator decisions to "com-re1"
constexpr int kDebugIdiomTrace = 13;   // idiom-tree traces
constexpr int kDebugWordDump = 15;     // tokenizer word table
constexpr int kDebugMakeImage = 19;    // build every table from text and write the image
constexpr int kDebugNoTrap = 23;       // no error trap around a sentence
constexpr int kDebugTransferTrace = 26;  // transfer and generation traces
constexpr int kDebugRuleHistory = 40;  // rule history per parse node
constexpr int kDebugSlotTrace = 41;    // slot and pattern traces

// 1 when switch n modulo 100 is on; 0 for a negative n.
int debug_flag(int n);
void set_debug_flag(int n, bool on);
void clear_debug_flags();
// Turns on the switches listed in the environment variable VORLAM_DEBUG
// ("19,26"); reads it once per process. Returns 0 and leaves the switches as
// they were when the list holds something other than numbers 0 to 99.
int read_debug_env();

}  // namespace vorlam
