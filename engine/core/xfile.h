// Scrambled data files.
//
// Several data files are kept scrambled on disk, each as the twin of its plain
// path: the same directory and the file name with "X" in front ("dic.cnj" ->
// "Xdic.cnj"). The byte stored at file offset p is the plain byte XOR the low
// byte of xfile_key[p % 32]; scrambling and unscrambling are the same
// operation, and because the key follows the offset a reader that seeks keeps
// decoding correctly. The key only keeps the files from being read as plain
// text; it is not a secret. The data build scrambles with xfile_scramble, so
// the two sides share this one key.
//
// Readers name the plain path. The readers of the translation read the twin
// from its mapping (data_file.h); the stream functions below open the twin
// and unscramble every byte while reading, for the loaders that build the
// memory image. Paths use '/'.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace vorlam {

// Only the low byte of each entry takes part.
constexpr std::uint32_t xfile_key[32] = {
    0x5A3C, 0x1197, 0xC4E2, 0x0D61, 0x7F28, 0x93B5, 0x264E, 0xE81A, 0x3BD9, 0x4C73, 0xA506,
    0x58EF, 0x6E34, 0xB2C8, 0x0F5D, 0x8791, 0x19AB, 0xD446, 0x61F3, 0x2E0C, 0xF57E, 0x4A29,
    0x96D0, 0x3365, 0xCB17, 0x7C8A, 0x05B4, 0xE96F, 0x12C3, 0xA758, 0x6D9E, 0x80E1,
};

// The key byte of file offset `offset`: stored byte XOR this is the plain byte.
inline unsigned char xfile_key_byte(std::uint64_t offset) {
  return static_cast<unsigned char>(xfile_key[offset % 32] & 0xFF);
}

// Scrambles (or unscrambles) n bytes that lie at file offset `offset`.
void xfile_scramble(unsigned char *data, std::size_t n, std::uint64_t offset);

// Splits a path after its last '/': dir gets everything up to and including
// that '/', name the rest. A '/' in the last character is not taken as the
// split point; a path without '/' gives an empty dir and the whole path. Both
// results are cut to their buffer sizes.
void split_path(const char *path, char *dir, std::size_t dir_size, char *name, std::size_t name_size);

// dst := dir + "X" + name of path (cut to size).
void xfile_path(char *dst, std::size_t size, const char *path);
template <std::size_t N> void xfile_path(char (&dst)[N], const char *path) { xfile_path(dst, N, path); }

// Opens the scrambled twin of path with the C library's mode ("rb" or "r");
// null when it cannot be opened (the callers report it).
std::FILE *xfile_open(const char *path, const char *mode);

// Reads one line like the C library's line reader: at most size - 1 bytes,
// the newline kept, terminated. A longer line comes in pieces of size - 1
// bytes. A last line without a newline is delivered too. Returns buffer, or
// null at the end of the file (a read error counts as the end).
char *xfile_gets(char *buffer, int size, std::FILE *stream);

// Reads and unscrambles one byte; 0xFF at the end of the file.
int xfile_getc(std::FILE *stream);

// Pushes back an unscrambled byte, so that the next xfile_getc returns it.
int xfile_ungetc(int c, std::FILE *stream);

}  // namespace vorlam
