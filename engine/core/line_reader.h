// Line-by-line reading of the text data files that the loaders parse in
// image-making mode.
//
// A loader must refuse a data file that breaks its layout rather than build a
// wrong table from it, and the refusal must say where the fault is: every
// fault leaves through `fail`, which names the file and the line. A line is
// delivered without its line end ("\n" or "\r\n"); a last line without a
// newline is still a line; a line longer than the reader's limit is a fault
// (the tables were laid out for lines of that length).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vorlam {

// Closes the file however the reading ends.
struct OpenFile {
  std::FILE *file;
  OpenFile(const char *path, const char *mode) : file(std::fopen(path, mode)) {}
  explicit OpenFile(std::FILE *f) : file(f) {}
  ~OpenFile() {
    if (file != nullptr) std::fclose(file);
  }
  OpenFile(const OpenFile &) = delete;
  OpenFile &operator=(const OpenFile &) = delete;
};

struct LineReader {
  // Reads the open file (a scrambled one through the scrambled-file reader
  // when `scrambled` is set); lines hold at most `max_length` characters
  // without their line end. The reader does not own the file.
  LineReader(const char *path, std::FILE *file, std::size_t max_length, bool scrambled = false)
      : path_(path), file_(file), max_length_(max_length), scrambled_(scrambled) {
    long at = scrambled ? std::ftell(file) : 0;
    offset_ = static_cast<std::uint64_t>(at < 0 ? 0 : at);
  }

  // Reads the next line into `line`; 0 at the end of the file (line is then
  // empty). A line longer than the limit throws StartupFailure.
  int next();
  // Gives the current line back: the next call of next() returns it again.
  void unread() { unread_ = true; }

  // Throws StartupFailure (exit code 1) with
  // "SYSDIAG: '<path>' line <n>: the line <why>.\n".
  [[noreturn]] void fail(const std::string &why) const;
  // The same for a fault of the whole file: "SYSDIAG: '<path>': <why>.\n".
  [[noreturn]] void fail_file(const std::string &why) const;

  const char *path() const { return path_; }
  long line_no() const { return line_no_; }
  // Bytes from where the reader started to the start of the current line.
  std::uint64_t line_offset() const { return line_offset_; }

  std::string line;  // the current line, without its line end

 private:
  int read_byte();

  const char *path_;
  std::FILE *file_;
  std::size_t max_length_;
  bool scrambled_;
  bool unread_ = false;
  bool at_end_ = false;
  long line_no_ = 0;
  std::uint64_t offset_;  // file offset of the next byte (scrambled files)
  std::uint64_t consumed_ = 0;     // bytes read so far
  std::uint64_t line_offset_ = 0;  // where the current line began
};

// Throws StartupFailure (exit code 1) with
// "SYSDIAG: '<path>' line <n>: the line <why>.\n": the one form in which
// every loader names a faulty line.
[[noreturn]] void fail_data_line(const std::string &path, long line_no, const std::string &why);

}  // namespace vorlam
