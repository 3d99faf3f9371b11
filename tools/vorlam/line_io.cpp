#include "tools/vorlam/line_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/utf8_text.h"
#include "tools/vorlam/line_guard.h"

namespace vorlam {

namespace {

constexpr std::size_t kReadSize = 64 * 1024;    // bytes asked of one read
constexpr std::size_t kOutputBlock = 64 * 1024;  // the output buffer when the output is no terminal
constexpr std::size_t kLongestChar = 4;          // bytes of the longest UTF-8 character

bool ends_in_cr(const std::string &text) { return !text.empty() && text.back() == '\r'; }

}  // namespace

LineTranslator::LineTranslator(Engine engine, Writer write, std::FILE *warnings, std::size_t max_held)
    : engine_(engine), write_(std::move(write)), warnings_(warnings), max_held_(max_held), out_(kEngineOutputSize) {}

int LineTranslator::feed(const char *data, std::size_t size) {
  while (size > 0 && !failed_) {
    const char *newline = static_cast<const char *>(std::memchr(data, '\n', size));
    std::size_t body = newline != nullptr ? static_cast<std::size_t>(newline - data) : size;
    std::size_t used = newline != nullptr ? body + 1 : body;
    if (!streaming_ && held_.size() + body > max_held_) start_streaming();
    if (streaming_) {
      check_streamed(data, body, newline != nullptr);
      write(data, used);
      if (newline != nullptr) {
        streaming_ = false;
        ++line_number_;
      }
    } else {
      held_.append(data, body);
      if (newline != nullptr) end_line("\n");
    }
    data += used;
    size -= used;
  }
  return !failed_;
}

int LineTranslator::finish() {
  if (streaming_) {
    check_streamed(nullptr, 0, true);
    streaming_ = false;
  } else if (!held_.empty()) {
    end_line("");
  }
  return !failed_;
}

// Writes the line with its line end: translated when the engine can take it,
// else as it came.
int LineTranslator::end_line(const char *line_end) {
  std::string end = line_end;
  if (!end.empty() && !held_.empty() && held_.back() == '\r') {
    held_.pop_back();
    end = "\r\n";
  }
  EngineLine line = prepare_line(held_);
  if (line.invalid_utf8) warn_not_utf8();
  bool translated = false;
  if (line.fits && line.has_letters) {
    in_.assign(line.text.begin(), line.text.end());
    in_.push_back('\0');
    out_[0] = '\0';
    engine_(in_.data(), out_.data(), out_.size());
    std::string result(out_.data(), strnlen(out_.data(), out_.size()));
    // A result that fills the buffer may be cut, and one without Korean
    // translated nothing (only the engine's marks and blanks changed): the
    // line goes as it came. So does a result with a newline in it, which
    // would be two lines.
    if (result.size() + 1 < out_.size() && holds_translation(result) && result.find('\n') == std::string::npos) {
      std::string restored = restore_line(line, result);
      // A carriage return of the line that the translation moved to its end
      // would make a newline after it a CRLF (or one at its end that it
      // moved away would take a CR from a CRLF): the line goes as it came.
      translated = end.empty() || ends_in_cr(restored) == ends_in_cr(held_);
      if (translated) write(restored.data(), restored.size());
    }
  }
  if (!translated) write(held_.data(), held_.size());
  write(end.data(), end.size());
  held_.clear();
  ++line_number_;
  return !failed_;
}

// The line is too long to hold: what is held goes out as it came, and the
// rest of the line follows it as it arrives.
int LineTranslator::start_streaming() {
  streaming_ = true;
  carry_.clear();
  check_streamed(held_.data(), held_.size(), false);
  write(held_.data(), held_.size());
  held_.clear();
  held_.shrink_to_fit();
  return !failed_;
}

// Looks for bytes that are not UTF-8 in the next bytes of a streamed line. A
// character that the bytes cut short waits in carry_ for the rest of it.
void LineTranslator::check_streamed(const char *data, std::size_t size, bool line_ends) {
  if (warned_) return;
  std::string window = carry_;
  if (size > 0) window.append(data, size);
  carry_.clear();
  for (std::size_t at = 0; at < window.size();) {
    if (static_cast<unsigned char>(window[at]) < 0x80) {
      ++at;
      continue;
    }
    char32_t u;
    std::size_t n = decode_utf8(window, at, u);
    if (n > 0) {
      at += n;
    } else if (!line_ends && window.size() - at < kLongestChar) {
      carry_ = window.substr(at);
      return;
    } else {
      warn_not_utf8();
      return;
    }
  }
}

void LineTranslator::warn_not_utf8() {
  if (warned_) return;
  warned_ = true;
  std::fprintf(warnings_,
               "vorlam: line %ld holds bytes that are not UTF-8; they pass through unchanged "
               "(said once, for the first such line)\n",
               line_number_);
  std::fflush(warnings_);
}

int LineTranslator::write(const char *data, std::size_t size) {
  if (failed_) return 0;
  if (size > 0 && !write_(data, size)) failed_ = true;
  return !failed_;
}

namespace {

// A writer to `out` that keeps the error of a failed write in `error`.
LineTranslator::Writer writer_to(std::FILE *out, int &error) {
  return [out, &error](const char *data, std::size_t size) {
    if (std::fwrite(data, 1, size, out) == size) return true;
    error = errno != 0 ? errno : EIO;
    return false;
  };
}

int write_failure(int error) {
  std::fprintf(stderr, "vorlam: cannot write the translation: %s\n", std::strerror(error));
  return 1;
}

// Ends the input and pushes the last output out; a failure on the way is
// reported.
int finish_output(LineTranslator &lines, std::FILE *out, int &error) {
  if (!lines.finish()) return write_failure(error);
  errno = 0;
  if (std::fflush(out) != 0) return write_failure(errno != 0 ? errno : EIO);
  return 0;
}

}  // namespace

int translate_stream(int fd, std::FILE *out, LineTranslator::Engine engine) {
  std::setvbuf(out, nullptr, isatty(fileno(out)) ? _IOLBF : _IOFBF, kOutputBlock);
  int error = 0;
  LineTranslator lines(engine, writer_to(out, error), stderr);
  std::vector<char> buffer(kReadSize);
  for (;;) {
    ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      int read_error = errno;
      // What was read is written first: the lines before the failure stand.
      if (finish_output(lines, out, error) != 0) return 1;
      std::fprintf(stderr, "vorlam: cannot read the input: %s\n", std::strerror(read_error));
      return 1;
    }
    if (got == 0) break;
    if (!lines.feed(buffer.data(), static_cast<std::size_t>(got))) return write_failure(error);
  }
  return finish_output(lines, out, error);
}

int translate_text(const std::string &text, std::FILE *out, LineTranslator::Engine engine) {
  int error = 0;
  LineTranslator lines(engine, writer_to(out, error), stderr);
  std::string line = text + "\n";
  if (!lines.feed(line.data(), line.size())) return write_failure(error);
  return finish_output(lines, out, error);
}

}  // namespace vorlam
