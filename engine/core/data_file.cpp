#include "engine/core/data_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <unordered_map>

#include "engine/core/xfile.h"

namespace vorlam {

long data_files_opened = 0;
long data_stream_bytes_read = 0;
long data_file_opens_tried = 0;

namespace {

constexpr std::size_t kPathSize = 4096;  // longest path, in bytes (PATH_MAX)

// One opened file. The records live until exit (the mappings are never
// undone), so the pointers handed out stay valid.
struct Mapping {
  DataFile file;
  std::string path;  // owns file.path
};

// Opened files by mode and plain path ("0:" or "1:" in front).
std::unordered_map<std::string, std::unique_ptr<Mapping>> &opened() {
  static std::unordered_map<std::string, std::unique_ptr<Mapping>> table;
  return table;
}

std::string key_of(const char *path, int scrambled) { return std::string(scrambled ? "1:" : "0:") + path; }

// What an empty or closed file's bytes point to: a mapping cannot be empty.
const unsigned char empty_bytes[1] = {0};

// Maps the file at disk_path read-only; 0 when it cannot be opened or is no
// regular file. An empty file cannot be mapped and gets empty_bytes.
int map_file(const char *disk_path, const unsigned char **bytes, std::size_t *size) {
  ++data_file_opens_tried;
  int fd = ::open(disk_path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return 0;
  }
  std::size_t n = static_cast<std::size_t>(st.st_size);
  const void *at = empty_bytes;
  if (n > 0) {
    at = ::mmap(nullptr, n, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) {
      ::close(fd);
      return 0;
    }
  }
  ::close(fd);  // the mapping keeps the file
  *bytes = static_cast<const unsigned char *>(at);
  *size = n;
  return 1;
}

}  // namespace

const DataFile *find_data_file(const char *path, int scrambled) {
  auto it = opened().find(key_of(path, scrambled ? 1 : 0));
  return it == opened().end() || it->second->file.serial == 0 ? nullptr : &it->second->file;
}

const DataFile *open_data_file(const char *path, int scrambled) {
  if (path == nullptr) return nullptr;
  scrambled = scrambled ? 1 : 0;
  std::string key = key_of(path, scrambled);
  auto it = opened().find(key);
  Mapping *m = it != opened().end() ? it->second.get() : nullptr;
  if (m != nullptr && m->file.serial != 0) return &m->file;  // the common case: mapped before
  char twin[kPathSize];
  const char *disk_path = path;
  if (scrambled) {
    xfile_path(twin, path);
    disk_path = twin;
  }
  const unsigned char *bytes;
  std::size_t size;
  if (!map_file(disk_path, &bytes, &size)) return nullptr;
  if (m == nullptr) {  // a new record, kept until exit
    auto made = std::make_unique<Mapping>();
    m = made.get();
    m->path = path;
    m->file.path = m->path.c_str();
    m->file.scrambled = scrambled;
    opened().emplace(std::move(key), std::move(made));
  }
  m->file.bytes = bytes;
  m->file.size = size;
  m->file.serial = ++data_files_opened;
  return &m->file;
}

namespace {

// The paths (with their mode) that open_data_file_once could not open since
// the last close_data_files.
std::unordered_set<std::string> &missing() {
  static std::unordered_set<std::string> paths;
  return paths;
}

}  // namespace

const DataFile *open_data_file_once(const char *path, int scrambled) {
  if (path == nullptr) return nullptr;
  std::string key = key_of(path, scrambled ? 1 : 0);
  if (missing().count(key) != 0) return nullptr;  // tried already: no second open
  const DataFile *f = open_data_file(path, scrambled);
  if (f == nullptr) missing().insert(std::move(key));
  return f;
}

void close_data_file(const DataFile *f) {
  if (f == nullptr) return;
  auto it = opened().find(key_of(f->path, f->scrambled));
  if (it == opened().end() || &it->second->file != f) return;  // no record of ours
  DataFile &file = it->second->file;
  if (file.serial != 0 && file.size > 0) ::munmap(const_cast<unsigned char *>(file.bytes), file.size);
  file.bytes = empty_bytes;
  file.size = 0;
  file.serial = 0;
}

void close_data_files() {
  for (auto &entry : opened()) close_data_file(&entry.second->file);
  missing().clear();
}

int data_byte(const DataFile *f, std::size_t offset) {
  assert(offset < f->size);
  unsigned char c = f->bytes[offset];
  return f->scrambled ? c ^ xfile_key_byte(offset) : c;
}

int data_file_gets(const DataFile *f, std::size_t *offset, char *buffer, std::size_t size) {
  if (size < 2) {  // no room for a single byte
    if (size == 1) buffer[0] = '\0';
    return 0;
  }
  std::size_t at = *offset;
  if (at >= f->size) return 0;
  std::size_t n = 0;
  if (!f->scrambled) {
    // The common case: find the newline in the mapping and copy the line at once.
    std::size_t room = size - 1 < f->size - at ? size - 1 : f->size - at;
    const void *nl = std::memchr(f->bytes + at, '\n', room);
    n = nl != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char *>(nl) - (f->bytes + at)) + 1 : room;
    std::memcpy(buffer, f->bytes + at, n);
  } else {
    while (n < size - 1 && at + n < f->size) {
      char c = static_cast<char>(f->bytes[at + n] ^ xfile_key_byte(at + n));
      buffer[n++] = c;
      if (c == '\n') break;
    }
  }
  buffer[n] = '\0';
  *offset = at + n;
  return 1;
}

int data_file_read(const DataFile *f, std::size_t offset, unsigned char *dst, std::size_t n) {
  if (offset > f->size || n > f->size - offset) return 0;
  std::memcpy(dst, f->bytes + offset, n);
  if (f->scrambled) xfile_scramble(dst, n, offset);
  return 1;
}

}  // namespace vorlam
