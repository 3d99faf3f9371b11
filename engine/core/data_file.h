// The reading layer of the data files read while sentences are translated.
//
// A lookup must never cost a system call: a file is opened once (at start or
// at its first use), mapped read-only and kept until the program ends, and
// every lookup, line read and scan works on the mapping. A scrambled file
// (the "X" twin of its plain path, see xfile.h) is mapped as stored and each
// byte is unscrambled from its offset as it is read.
//
// The mapping is the contract for the whole run: a file that changes on disk
// under a running engine is not read again, and reset_engine after a trapped
// error keeps every mapping. A record is never freed, so a pointer to it stays
// valid until exit.
#pragma once

#include <cstddef>

namespace vorlam {

struct DataFile {             // one data file held read-only in memory for the whole run
  const char *path;           // the plain path as the reader named it
  const unsigned char *bytes; // the file's bytes as stored (still scrambled for a scrambled twin)
  std::size_t size;           // bytes of the file; 0 for an empty file (bytes is then not null)
  int scrambled;              // 1: bytes are the "X" twin's; data_byte undoes the key by offset
};

// Opens the data file once (first use or start) and keeps it mapped read-only
// (mmap) until exit; later calls with the same path and mode return the same
// record. scrambled=1 maps the "X" twin (xfile_path). Null when it cannot be
// opened (the caller reports it); a failed open is tried again at the next call.
const DataFile *open_data_file(const char *path, int scrambled);

// The record of a file already opened with this path and mode, else null;
// never opens a file.
const DataFile *find_data_file(const char *path, int scrambled);

// The plain byte at offset (unscrambled when needed); REQUIRES offset < f->size.
int data_byte(const DataFile *f, std::size_t offset);

// Reads one line from *offset like fgets: at most size - 1 bytes, newline
// kept, terminated; advances *offset. Returns 0 at the end of the file (or
// when size < 2, when nothing is read). A last line without a newline is
// delivered; a longer line comes in pieces of size - 1 bytes.
int data_file_gets(const DataFile *f, std::size_t *offset, char *buffer, std::size_t size);
template <std::size_t N> int data_file_gets(const DataFile *f, std::size_t *offset, char (&buffer)[N]) {
  return data_file_gets(f, offset, buffer, N);
}

// Copies n plain bytes from offset into dst (unscrambled when needed).
// Returns 0 and copies nothing when the range does not lie in the file.
int data_file_read(const DataFile *f, std::size_t offset, unsigned char *dst, std::size_t n);

// Counters a test can read: files opened (mapped) and bytes read through the
// old stream path (the FILE*-based readers of xfile.h that the loaders use).
extern long data_files_opened;
extern long data_stream_bytes_read;

}  // namespace vorlam
