// The memory image: the static pool saved to disk and restored at every start.
//
// Parsing the engine's text data takes long, so the tables built from it are
// kept in three binary files in "mirvo-data" under the data root:
//   "system1.dat"  the static blocks: for each block up to the highest one in
//                  use, its base address at save time, its next-free address,
//                  the number of bytes in use, those bytes, and its bytes free;
//   "system2.dat"  the table roots, one {block, offset} record per root in
//                  the order in which the load steps ask for them;
//   "system3.dat"  the pointer slots, one {block, offset, address at save
//                  time} record per registered slot.
// Every file opens with the same header (magic, format version, file number,
// block size, a stamp shared by the three files of one image, record count),
// so that an image of another engine build, a mix of two images or a cut file
// is refused with a "SYSDIAG: " line instead of giving wrong tables.
// Addresses, next-free addresses and pointer values are stored as 64-bit
// words in the machine's own (little-endian) order.
//
// In image-making mode (debug switch 19) the load steps build their tables in
// the static pool, register every pointer field of every record with
// `record_pointer` and hand their roots to `save_root`; the files are written
// under temporary names and renamed only when the whole image is complete, so
// a failed build leaves a working image as it was. In a normal start the
// blocks are read back into buffers of the static pool (a reload reuses the
// buffers already there), every registered slot that holds a pointer is
// rebased to the block that held its target, and `restore_root` hands each
// loader its root.
//
// A loader can also run on its own (a test of its reader) with switch 19 on:
// it then builds its table and records nothing.
//
// The invariant every loader keeps: a pointer field inside a static record
// points into the static blocks or is null, and it is registered exactly
// once. `static_new` and `static_pointers` allocate and register in one step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <type_traits>

#include "engine/core/pool.h"

namespace vorlam {

constexpr std::uint32_t kImageFormatVersion = 4;  // raised whenever a record layout or the file layout changes
constexpr int kImageWritten = -1;                 // load_system's status after writing a new image

// A place inside the static pool: the reference through which every image
// record is read and written.
struct image_ref {
  std::int32_t block;    // index into static_blocks
  std::uint32_t offset;  // bytes from the block's base
};

// Reads the image, runs the caller's load steps, which ask for exactly
// `root_count` roots, and, in image-making mode, writes the image. Returns 0
// after a normal start and kImageWritten after writing the image. Any problem
// with the files throws StartupFailure: exit code 3 when a file cannot be
// opened, 1 when it is damaged, cut, foreign or does not fit the load steps.
int load_system_with(void (*steps)(), int root_count);

// Keeps `count` roots in their place for a loader whose tables are not built
// yet, so that the root order of the image stays the same while the loaders
// arrive one by one: a normal start restores and drops them, image-making
// saves a placeholder (an empty static area: the image has no null root).
void reserve_placeholder_roots(int count);

// Opens a file or throws StartupFailure with "SYSDIAG: cannot open file
// '<path>'" and exit code 3.
std::FILE *open_or_exit(const std::string &path, const char *mode);

// Normal start: reads the next root record and returns 1 with *root set to
// its place in the restored blocks. Image-making mode: returns 0 and reads
// nothing; the loader builds its table and saves its root.
// REQUIRES (restore_root): *root is a variable of static storage, which a new
// static pool clears; restore_root_address registers nothing.
int restore_root_address(char **root);
template <class T> int restore_root(T **root) {
  // The root points into the static pool: it must not outlive the blocks.
  forget_with_static_pool(root, [](void *variable) { *static_cast<T **>(variable) = nullptr; });
  char *place = nullptr;
  if (!restore_root_address(&place)) return 0;
  *root = reinterpret_cast<T *>(place);
  return 1;
}

// Image-making mode: appends the root's record and returns 1 (a loader run
// on its own, outside load_system, records nothing). Normal mode: returns 0.
// REQUIRES: root is not null and lies in the static pool (the image has no
// null root).
int save_root(const void *root);

// Image-making mode: registers the pointer-sized word at `slot`, inside a
// static block, as one that holds a pointer into the static blocks or null;
// returns 1 (recording nothing outside load_system). Normal mode: returns
// 0. A slot outside the static pool is a
// fatal start-up failure ("SYSDIAG: address ... not found.", exit code 1).
int record_pointer_slot(const void *slot);
template <class P> int record_pointer(P *slot) {
  static_assert(std::is_pointer_v<P>, "only pointer fields are registered with the image");
  return record_pointer_slot(slot);
}

// The current address of a reference: its block's base plus the offset.
char *block_address(const image_ref &ref);

// The block whose range at save time [saved base, saved base + block size)
// holds `address`, searched from static_block_top down; -1 when none does.
int block_of_saved_address(std::uint64_t address);

// The three steps of a normal start and of the end of image making; called
// by load_system_with with the files open.
void load_static_blocks();
void relocate_pointers();
void save_static_blocks();

// ---- typed allocation for loaders ----

// Allocates `count` zero-filled records of T in one static area and
// registers, in every record, each pointer field named in `fields`.
template <class T, class... F> T *static_new_array(std::size_t count, F T::*...fields) {
  static_assert(std::is_trivially_copyable_v<T> && std::is_standard_layout_v<T>,
                "static records are plain structs: the image copies them byte for byte");
  static_assert(alignof(T) <= kPoolAlign, "the pool aligns areas to kPoolAlign");
  static_assert((std::is_pointer_v<F> && ...), "only pointer fields are registered with the image");
  auto *records = static_cast<T *>(static_alloc(sizeof(T) * count));
  for (std::size_t i = 0; i < count; ++i) {
    ::new (&records[i]) T();
    (record_pointer(&(records[i].*fields)), ...);
  }
  return records;
}

// One record of T, its named pointer fields registered.
template <class T, class... F> T *static_new(F T::*...fields) { return static_new_array<T>(1, fields...); }

// An array of `count` null pointers of type P in the static pool, every slot
// registered.
template <class P> P *static_pointers(std::size_t count) {
  static_assert(std::is_pointer_v<P>, "an array of pointers");
  auto *slots = static_cast<P *>(static_alloc(sizeof(P) * count));
  for (std::size_t i = 0; i < count; ++i) {
    ::new (&slots[i]) P(nullptr);
    record_pointer(&slots[i]);
  }
  return slots;
}

// A copy of `text` in the static pool (the slot that keeps it must be
// registered by its owner).
char *static_copy_text(const char *text);
char *static_copy_text(const char *text, std::size_t length);

}  // namespace vorlam
