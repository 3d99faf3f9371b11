/*
 * Splits a byte stream into lines: next() pulls bytes through read_byte(), which counts and if
 * asked unscrambles them, and the fail functions report the path and line reached.
 */
#include "engine/core/line_reader.h"

#include "engine/core/error.h"
#include "engine/core/xfile.h"

namespace vorlam {

int LineReader::read_byte() {
  int c = std::fgetc(file_);
  if (c == EOF) return c;
  ++consumed_;
  if (!scrambled_) return c;
  // The key follows the byte's offset in the file.
  unsigned char byte = static_cast<unsigned char>(c);
  // The offset must advance once per byte, or later bytes would be unscrambled at the wrong
  // position.
  xfile_scramble(&byte, 1, offset_++);
  return byte;
}

int LineReader::next() {
  if (unread_) {
    unread_ = false;
    return at_end_ ? 0 : 1;
  }
  line.clear();
  if (at_end_) return 0;
  line_offset_ = consumed_;
  int c;
  bool any = false;
  while ((c = read_byte()) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!any) {
    at_end_ = true;
    return 0;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  ++line_no_;
  // Checked after the carriage return is dropped and the number raised, so the limit excludes the
  // line end and the message names this line.
  if (line.size() > max_length_) fail("is longer than " + std::to_string(max_length_) + " characters");
  return 1;
}

void fail_data_line(const std::string &path, long line_no, const std::string &why) {
  fail_startup(1, "SYSDIAG: '" + path + "' line " + std::to_string(line_no) + ": the line " + why + ".\n");
}

void LineReader::fail(const std::string &why) const { fail_data_line(path_, line_no_, why); }

void LineReader::fail_file(const std::string &why) const {
  fail_startup(1, std::string("SYSDIAG: '") + path_ + "': " + why + ".\n");
}

}  // namespace vorlam
