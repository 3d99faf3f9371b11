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
// error keeps every mapping. (The data build replaces a data root as a whole,
// by renaming a new one into place, so a running engine keeps reading the
// files it mapped.) Only a new start lets go of the mappings
// (close_data_files), so that it reads the data as it is then.
//
// A record is never freed: a pointer to it stays valid until exit. A closed
// record is empty (size 0, serial 0) until open_data_file maps its file
// again, into the same record. A table built from a file keeps the serial of
// the mapping it was built from and builds itself again when that changes.
#pragma once

#include <cstddef>

namespace vorlam {

struct DataFile {             // one data file held read-only in memory for the whole run
  const char *path;           // the plain path as the reader named it
  const unsigned char *bytes; // the file's bytes as stored (still scrambled for a scrambled twin)
  std::size_t size;           // bytes of the file; 0 for an empty file (bytes is then not null)
  int scrambled;              // 1: bytes are the "X" twin's; data_byte undoes the key by offset
  long serial;                // data_files_opened right after this mapping was made; 0 while closed
};

// Opens the data file once (first use or start) and keeps it mapped read-only
// (mmap) until exit; later calls with the same path and mode return the same
// record. scrambled=1 maps the "X" twin (xfile_path). Null when it cannot be
// opened (the caller reports it); a failed open is tried again at the next call.
const DataFile *open_data_file(const char *path, int scrambled);

// The same for a file that a lookup reads: a file that cannot be opened is
// tried once and then counts as missing (null, no further open) until
// close_data_files, so that no lookup costs a system call.
const DataFile *open_data_file_once(const char *path, int scrambled);

// The record of a file already opened with this path and mode, else null;
// never opens a file.
const DataFile *find_data_file(const char *path, int scrambled);

// Unmaps the file of the record (null: nothing); the record stays, empty,
// and the next open_data_file of its path and mode maps the file afresh.
// For a program that starts the engine again on changed data (and tests that
// rewrite a file); never while a sentence is being translated.
void close_data_file(const DataFile *f);
// The same for every record, and every missing file is tried again at its
// next open: init_engine does this before it loads.
void close_data_files();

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
extern long data_file_opens_tried;  // opens tried by open_data_file, failed ones included

}  // namespace vorlam
