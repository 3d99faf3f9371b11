#include "engine/core/image.h"

#include <bit>
#include <cassert>
#include <chrono>
#include <cinttypes>
#include <cstring>
#include <random>
#include <unordered_set>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/text.h"

namespace vorlam {

static_assert(std::endian::native == std::endian::little, "the image stores words in little-endian order");
static_assert(sizeof(void *) == sizeof(std::uint64_t), "pointer slots are stored as 64-bit words");

namespace {

constexpr char kImageMagic[8] = {'V', 'L', 'I', 'M', 'A', 'G', 'E', '\0'};
constexpr int kImageFileCount = 3;  // blocks, roots, pointer slots
constexpr int kBlocksFile = 0, kRootsFile = 1, kSlotsFile = 2;
constexpr std::size_t kSlotChunk = 4096;  // pointer-slot records read at a time

// The header that opens every image file.
struct ImageHeader {
  char magic[8];
  std::uint32_t version;      // kImageFormatVersion
  std::uint32_t file_number;  // 1, 2 or 3: which of the three files this is
  std::uint64_t block_size;   // kStaticBlockSize of the engine that made it
  std::uint64_t stamp;        // the same in the three files of one image
  std::uint64_t count;        // blocks, roots or slots that follow
};
static_assert(sizeof(ImageHeader) == 40);

// What precedes the contents of one block in "system1.dat"; the contents are
// followed by the block's bytes free (int64).
struct BlockHead {
  std::uint64_t saved_base;  // the block's address at save time
  std::uint64_t next_free;   // its next-free address at save time
  std::uint64_t used;        // bytes of contents saved: next_free - saved_base
};

struct RootRecord {
  std::int32_t block;
  std::uint32_t offset;
};

struct SlotRecord {
  std::int32_t block;
  std::uint32_t offset;
  std::uint64_t address;  // the slot's address at save time; never read
};

struct ImageFile {
  std::string path;      // the name of the finished file
  std::string writing;   // the temporary name it is written under
  std::FILE *stream;     // null while closed
  ImageHeader header;    // as read, in a normal start
};

// The state of one run of load_system_with.
struct ImageState {
  ImageFile files[kImageFileCount];
  bool reading = false;              // a normal start has the files open
  bool writing = false;              // an image is being made: roots and slots are kept
  std::uint64_t roots_read = 0;      // roots handed out so far
  std::uint64_t stamp = 0;           // of the image being made
  std::vector<RootRecord> roots;     // image making: the saved roots
  std::vector<SlotRecord> slots;     // image making: the registered slots
  std::unordered_set<std::uintptr_t> registered;  // image making: slot addresses, each registered once
};
ImageState image;

bool making_image() { return debug_flag(kDebugMakeImage) != 0; }

std::string hex(std::uint64_t address) {
  char text[32];
  format_field(text, sizeof text, "%" PRIX64, address);
  return text;
}

[[noreturn]] void address_not_found(std::uint64_t address) {
  fail_startup(1, "SYSDIAG: address " + hex(address) + " not found.\n");
}

[[noreturn]] void damaged(const ImageFile &file, const std::string &why) {
  fail_startup(1, "SYSDIAG: '" + file.path + "' is damaged: " + why + "; make the image again.\n");
}

void read_exactly(ImageFile &file, void *data, std::size_t size) {
  if (size != 0 && std::fread(data, 1, size, file.stream) != size) damaged(file, "it ends before its contents");
}

void expect_end(ImageFile &file) {
  if (std::fgetc(file.stream) != EOF) damaged(file, "it goes on after its contents");
}

void write_exactly(ImageFile &file, const void *data, std::size_t size) {
  if (size != 0 && std::fwrite(data, 1, size, file.stream) != size)
    fail_startup(1, "SYSDIAG: cannot write file '" + file.writing + "'\n");
}

std::uint64_t new_stamp() {
  std::random_device device;
  auto now = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return (static_cast<std::uint64_t>(device()) << 32) ^ device() ^ now;
}

ImageHeader make_header(int file, std::uint64_t count) {
  ImageHeader h{};
  std::memcpy(h.magic, kImageMagic, sizeof h.magic);
  h.version = kImageFormatVersion;
  h.file_number = static_cast<std::uint32_t>(file + 1);
  h.block_size = kStaticBlockSize;
  h.stamp = image.stamp;
  h.count = count;
  return h;
}

// The block whose current range holds [address, address + size); -1 when none.
int block_of_current_address(const void *address, std::size_t size) {
  auto a = reinterpret_cast<std::uintptr_t>(address);
  for (int i = static_block_top; i >= 0; --i) {
    const block_desc &b = static_blocks[i];
    if (b.base == nullptr) continue;
    auto base = reinterpret_cast<std::uintptr_t>(b.base);
    if (a >= base && a - base <= kStaticBlockSize - size) return i;
  }
  return -1;
}

std::uint64_t used_bytes(int block) {
  const block_desc &b = static_blocks[block];
  return b.base == nullptr ? 0 : static_cast<std::uint64_t>(b.next_free - b.base);
}

// Is {block, offset .. offset + size} inside the restored contents?
bool in_restored_block(const ImageFile &file, std::int32_t block, std::uint32_t offset, std::size_t size) {
  if (block < 0 || block >= static_cast<std::int32_t>(file.header.count)) return false;
  if (block >= kStaticBlockCount) return false;
  return static_cast<std::uint64_t>(offset) + size <= used_bytes(block);
}

void read_header(ImageFile &file, int number) {
  ImageHeader &h = file.header;
  if (std::fread(&h, 1, sizeof h, file.stream) != sizeof h || std::memcmp(h.magic, kImageMagic, sizeof h.magic) != 0 ||
      h.file_number != static_cast<std::uint32_t>(number + 1))
    fail_startup(1, "SYSDIAG: '" + file.path + "' is not a memory image of this engine; make the image again.\n");
  if (h.version != kImageFormatVersion || h.block_size != kStaticBlockSize)
    fail_startup(1, "SYSDIAG: '" + file.path + "' was made by another build of the engine; make the image again.\n");
}

// Opens the three files of a normal start and checks that they belong
// together and to load steps that ask for `root_count` roots.
void open_for_reading(int root_count) {
  for (int i = 0; i < kImageFileCount; ++i) image.files[i].stream = open_or_exit(image.files[i].path, "rb");
  for (int i = 0; i < kImageFileCount; ++i) read_header(image.files[i], i);
  for (int i = 1; i < kImageFileCount; ++i)
    if (image.files[i].header.stamp != image.files[0].header.stamp)
      fail_startup(1, "SYSDIAG: '" + image.files[i].path + "' and '" + image.files[0].path +
                          "' belong to different images; make the image again.\n");
  const ImageFile &roots = image.files[kRootsFile];
  if (roots.header.count != static_cast<std::uint64_t>(root_count))
    fail_startup(1, "SYSDIAG: '" + roots.path + "' holds " + std::to_string(roots.header.count) +
                        " roots, the load steps ask for " + std::to_string(root_count) +
                        "; make the image again.\n");
  if (image.files[kBlocksFile].header.count > static_cast<std::uint64_t>(kStaticBlockCount))
    fail_startup(1, "SYSDIAG: too large static block number\n");
  image.roots_read = 0;
  image.reading = true;
}

void open_for_writing() {
  image.stamp = new_stamp();
  image.roots.clear();
  image.slots.clear();
  image.registered.clear();
  for (ImageFile &f : image.files) f.stream = open_or_exit(f.writing, "wb");
  image.writing = true;
}

void write_records() {
  ImageFile &roots = image.files[kRootsFile];
  ImageHeader h = make_header(kRootsFile, image.roots.size());
  write_exactly(roots, &h, sizeof h);
  write_exactly(roots, image.roots.data(), image.roots.size() * sizeof(RootRecord));

  // A slot that holds anything but null or an address in the static pool
  // would be lost at the next start: refuse the image now.
  for (const SlotRecord &s : image.slots) {
    std::uint64_t value;
    std::memcpy(&value, block_address(image_ref{s.block, s.offset}), sizeof value);
    if (value != 0 && block_of_current_address(reinterpret_cast<const void *>(value), 1) < 0)
      address_not_found(value);
  }
  ImageFile &slots = image.files[kSlotsFile];
  h = make_header(kSlotsFile, image.slots.size());
  write_exactly(slots, &h, sizeof h);
  write_exactly(slots, image.slots.data(), image.slots.size() * sizeof(SlotRecord));
}

// Closes the files written under their temporary names and puts them in place.
void commit_files() {
  for (ImageFile &f : image.files) {
    int failed = std::fclose(f.stream);
    f.stream = nullptr;
    if (failed != 0) fail_startup(1, "SYSDIAG: cannot write file '" + f.writing + "'\n");
  }
  for (ImageFile &f : image.files)
    if (std::rename(f.writing.c_str(), f.path.c_str()) != 0)
      fail_startup(1, "SYSDIAG: cannot write file '" + f.path + "'\n");
}

// Closes whatever is still open when a run ends, normally or not; an image
// that was not completed leaves no file behind.
struct ImageRun {
  bool making;
  ~ImageRun() {
    for (ImageFile &f : image.files) {
      if (f.stream != nullptr) std::fclose(f.stream);
      f.stream = nullptr;
      if (making) std::remove(f.writing.c_str());
    }
    image.reading = image.writing = false;
    image.roots.clear();
    image.slots.clear();
    image.registered.clear();
  }
};

}  // namespace

std::FILE *open_or_exit(const std::string &path, const char *mode) {
  std::FILE *f = std::fopen(path.c_str(), mode);
  if (f == nullptr) fail_startup(3, "SYSDIAG: cannot open file '" + path + "'\n");
  return f;
}

int load_system_with(void (*steps)(), int root_count) {
  assert(static_blocks != nullptr && "init_static_pool() comes first");
  const std::string *paths[kImageFileCount] = {&path_system1_dat, &path_system2_dat, &path_system3_dat};
  for (int i = 0; i < kImageFileCount; ++i) {
    image.files[i].path = *paths[i];
    image.files[i].writing = *paths[i] + ".new";
  }
  ImageRun run{making_image()};
  if (!run.making) {
    open_for_reading(root_count);
    load_static_blocks();
    steps();
    ImageFile &roots = image.files[kRootsFile];
    if (image.roots_read != roots.header.count)
      fail_startup(1, "SYSDIAG: the load steps took " + std::to_string(image.roots_read) + " of the " +
                          std::to_string(roots.header.count) + " roots of '" + roots.path +
                          "'; make the image again.\n");
    expect_end(roots);
    return 0;
  }
  open_for_writing();
  steps();
  if (image.roots.size() != static_cast<std::size_t>(root_count))
    fail_startup(1, "SYSDIAG: the load steps saved " + std::to_string(image.roots.size()) + " roots instead of " +
                        std::to_string(root_count) + ".\n");
  save_static_blocks();
  write_records();
  commit_files();
  run.making = false;  // the files are in place: nothing to remove
  return kImageWritten;
}

void load_static_blocks() {
  ImageFile &file = image.files[kBlocksFile];
  auto count = static_cast<int>(file.header.count);  // checked against kStaticBlockCount when opened
  for (int i = 0; i < count; ++i) {
    BlockHead head;
    read_exactly(file, &head, sizeof head);
    if (head.used > kStaticBlockSize || head.saved_base == 0 || head.next_free != head.saved_base + head.used)
      damaged(file, "block " + std::to_string(i) + " has an impossible size");
    block_desc &b = static_blocks[i];
    if (b.base == nullptr) {  // a reload keeps the buffers it has
      b.base = static_cast<char *>(xmalloc(kStaticBlockSize));
      if (b.base == nullptr) fail_startup(1, "SYSDIAG: no memory for a static block.\n");
    }
    read_exactly(file, b.base, head.used);
    std::int64_t bytes_free;
    read_exactly(file, &bytes_free, sizeof bytes_free);
    if (bytes_free != static_cast<std::int64_t>(kStaticBlockSize - head.used))
      damaged(file, "block " + std::to_string(i) + " has an impossible size");
    b.in_use = 1;
    b.saved_base = head.saved_base;
    b.next_free = b.base + head.used;
    b.bytes_free = bytes_free;
  }
  for (int i = count; i < kStaticBlockCount; ++i) {  // blocks of an earlier, larger image
    block_desc &b = static_blocks[i];
    xfree(b.base);
    b = block_desc{};
  }
  static_block_top = count > 0 ? count - 1 : 0;
  expect_end(file);
  relocate_pointers();
}

void relocate_pointers() {
  if (making_image()) return;
  ImageFile &file = image.files[kSlotsFile];
  const ImageFile &blocks = image.files[kBlocksFile];
  std::vector<SlotRecord> chunk(kSlotChunk);
  std::uint64_t left = file.header.count;
  while (left > 0) {
    std::size_t n = left < kSlotChunk ? static_cast<std::size_t>(left) : kSlotChunk;
    read_exactly(file, chunk.data(), n * sizeof(SlotRecord));
    left -= n;
    for (std::size_t k = 0; k < n; ++k) {
      const SlotRecord &s = chunk[k];
      if (!in_restored_block(blocks, s.block, s.offset, sizeof(std::uint64_t)))
        damaged(file, "a pointer slot lies outside the blocks");
      char *slot = block_address(image_ref{s.block, s.offset});
      std::uint64_t value;
      std::memcpy(&value, slot, sizeof value);
      if (value == 0) continue;  // null stays null
      int i = block_of_saved_address(value);
      if (i < 0) address_not_found(value);
      auto moved = reinterpret_cast<std::uint64_t>(static_blocks[i].base) + (value - static_blocks[i].saved_base);
      std::memcpy(slot, &moved, sizeof moved);
    }
  }
  expect_end(file);
}

void save_static_blocks() {
  ImageFile &file = image.files[kBlocksFile];
  int count = static_blocks[0].base == nullptr ? 0 : static_block_top + 1;
  ImageHeader h = make_header(kBlocksFile, static_cast<std::uint64_t>(count));
  write_exactly(file, &h, sizeof h);
  for (int i = 0; i < count; ++i) {
    const block_desc &b = static_blocks[i];
    assert(b.base != nullptr && "blocks fill in index order");
    // Only the used part is saved: nothing lies behind next_free, and a
    // restored block's tail is zeroed by static_alloc when it is handed out.
    BlockHead head{reinterpret_cast<std::uint64_t>(b.base), reinterpret_cast<std::uint64_t>(b.next_free),
                   used_bytes(i)};
    write_exactly(file, &head, sizeof head);
    write_exactly(file, b.base, head.used);
    std::int64_t bytes_free = b.bytes_free;
    write_exactly(file, &bytes_free, sizeof bytes_free);
  }
}

int restore_root_address(char **root) {
  if (making_image()) return 0;
  assert(image.reading && "roots are restored inside load_system");
  ImageFile &file = image.files[kRootsFile];
  if (image.roots_read >= file.header.count)
    fail_startup(1, "SYSDIAG: the load steps ask for more than the " + std::to_string(file.header.count) +
                        " roots of '" + file.path + "'; make the image again.\n");
  RootRecord r;
  read_exactly(file, &r, sizeof r);
  if (!in_restored_block(image.files[kBlocksFile], r.block, r.offset, 0))
    damaged(file, "root " + std::to_string(image.roots_read) + " lies outside the blocks");
  ++image.roots_read;
  *root = block_address(image_ref{r.block, r.offset});
  return 1;
}

int save_root(const void *root) {
  if (!making_image()) return 0;
  assert(root != nullptr && "the image has no null root");
  if (!image.writing) return 1;  // a loader run on its own, outside load_system
  int i = block_of_current_address(root, 0);
  if (i < 0) address_not_found(reinterpret_cast<std::uint64_t>(root));
  image.roots.push_back(
      RootRecord{i, static_cast<std::uint32_t>(static_cast<const char *>(root) - static_blocks[i].base)});
  return 1;
}

int record_pointer_slot(const void *slot) {
  if (!making_image()) return 0;
  if (!image.writing) return 1;  // a loader run on its own, outside load_system
  int i = block_of_current_address(slot, sizeof(void *));
  if (i < 0) address_not_found(reinterpret_cast<std::uint64_t>(slot));
  bool first = image.registered.insert(reinterpret_cast<std::uintptr_t>(slot)).second;
  assert(first && "a pointer slot is registered once: twice would rebase it twice");
  (void)first;
  image.slots.push_back(SlotRecord{i, static_cast<std::uint32_t>(static_cast<const char *>(slot) - static_blocks[i].base),
                                   reinterpret_cast<std::uint64_t>(slot)});
  return 1;
}

char *block_address(const image_ref &ref) { return static_blocks[ref.block].base + ref.offset; }

int block_of_saved_address(std::uint64_t address) {
  for (int i = static_block_top; i >= 0; --i) {
    const block_desc &b = static_blocks[i];
    if (b.base != nullptr && address >= b.saved_base && address - b.saved_base < kStaticBlockSize) return i;
  }
  return -1;
}

char *static_copy_text(const char *text, std::size_t length) {
  auto *copy = static_cast<char *>(static_alloc(length + 1));
  std::memcpy(copy, text, length);
  return copy;  // static_alloc zero-fills, so the copy is terminated
}

char *static_copy_text(const char *text) { return static_copy_text(text, std::strlen(text)); }

}  // namespace vorlam

namespace vorlam {

void reserve_placeholder_roots(int count) {
  for (int i = 0; i < count; ++i) {
    // The placeholder is a local that is dropped at once: it is not handed to
    // restore_root, which would have the static pool clear it later, long
    // after this frame is gone.
    char *placeholder = nullptr;
    if (restore_root_address(&placeholder)) continue;
    placeholder = static_cast<char *>(static_alloc(kPoolAlign));
    save_root(placeholder);
  }
}

}  // namespace vorlam
