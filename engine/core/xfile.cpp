#include "engine/core/xfile.h"

#include <cstring>

#include "engine/core/data_file.h"
#include "engine/core/text.h"

namespace vorlam {

namespace {

constexpr std::size_t kPathSize = 4096;  // longest path, in bytes (PATH_MAX)
constexpr int kPiece = 64;               // bytes of one block read of xfile_gets

}  // namespace

void xfile_scramble(unsigned char *data, std::size_t n, std::uint64_t offset) {
  for (std::size_t i = 0; i < n; ++i) data[i] ^= xfile_key_byte(offset + i);
}

void split_path(const char *path, char *dir, std::size_t dir_size, char *name, std::size_t name_size) {
  std::size_t len = std::strlen(path);
  std::size_t split = 0;  // length of the directory part
  for (std::size_t i = 0; i + 1 < len; ++i)  // a '/' at the very end is not the split point
    if (path[i] == '/') split = i + 1;
  if (dir_size > 0) substring(dir, dir_size, path, 0, static_cast<int>(split) - 1);
  copy_field(name, name_size, path + split);
}

void xfile_path(char *dst, std::size_t size, const char *path) {
  char dir[kPathSize], name[kPathSize];
  split_path(path, dir, sizeof dir, name, sizeof name);
  format_field(dst, size, "%sX%s", dir, name);
}

std::FILE *xfile_open(const char *path, const char *mode) {
  char twin[kPathSize];
  xfile_path(twin, path);
  return std::fopen(twin, mode);
}

char *xfile_gets(char *buffer, int size, std::FILE *stream) {
  if (size <= 1) {  // no room for a single byte
    if (size == 1) buffer[0] = '\0';
    return nullptr;
  }
  long start = std::ftell(stream);
  if (start < 0) return nullptr;
  std::uint64_t p = static_cast<std::uint64_t>(start);
  int n = size - 1, stored = 0;
  unsigned char piece[kPiece];
  while (stored < n) {
    int want = n - stored < kPiece ? n - stored : kPiece;
    std::size_t got = std::fread(piece, 1, static_cast<std::size_t>(want), stream);
    data_stream_bytes_read += static_cast<long>(got);
    for (std::size_t i = 0; i < got; ++i) {
      char c = static_cast<char>(piece[i] ^ xfile_key_byte(p++));
      buffer[stored++] = c;
      if (c == '\n') {
        buffer[stored] = '\0';
        // The rest of the piece belongs to the next line.
        std::fseek(stream, static_cast<long>(p), SEEK_SET);
        return buffer;
      }
    }
    if (got < static_cast<std::size_t>(want)) break;  // end of the file (or a read error)
  }
  if (stored == 0) return nullptr;
  buffer[stored] = '\0';  // a full buffer, or a last line without a newline
  return buffer;
}

int xfile_getc(std::FILE *stream) {
  int c = std::fgetc(stream);
  if (c == EOF) return 0xFF;
  ++data_stream_bytes_read;
  long p = std::ftell(stream) - 1;
  return (c ^ xfile_key_byte(static_cast<std::uint64_t>(p < 0 ? 0 : p))) & 0xFF;
}

int xfile_ungetc(int c, std::FILE *stream) {
  long p = std::ftell(stream) - 1;
  int stored = (c ^ xfile_key_byte(static_cast<std::uint64_t>(p < 0 ? 0 : p))) & 0xFF;
  return std::ungetc(stored, stream);
}

}  // namespace vorlam
