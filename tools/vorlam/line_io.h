// The translate command's line path: text in, cut into lines, each line
// translated or passed through, the translations out with the line ends of
// the input.
//
// A line that the engine can take (its guarded text within kMaxSentence
// bytes, with an ASCII letter to translate) is guarded, translated and
// restored (line_guard.h); every other line is written back as it came:
// a line without English, a line over the limit, a line of which the engine
// translated nothing, and a line too long to hold (kMaxHeldLine), which
// streams through without being held. A CRLF line end
// stays CRLF, a last line without a newline gets none, and a NUL is a
// character like any other. Bytes that are not UTF-8 are warned about once,
// naming the first line that holds them.
//
// Invariant: one output line per input line, each with the input line's end.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace vorlam {

constexpr std::size_t kMaxHeldLine = 64 * 1024;       // bytes of a line held for the engine; longer ones stream through
constexpr std::size_t kEngineOutputSize = 64 * 1024;  // bytes the engine may write for one line; a result that fills it counts as cut

class LineTranslator {
 public:
  // The engine: translate_sentence_n, or a stand-in for it in tests.
  using Engine = void (*)(char *in, char *out, std::size_t out_size);
  // Writes bytes of the output; false when the write failed.
  using Writer = std::function<bool(const char *data, std::size_t size)>;

  // `warnings` takes the warning about bytes that are not UTF-8.
  LineTranslator(Engine engine, Writer write, std::FILE *warnings, std::size_t max_held = kMaxHeldLine);

  // Takes the next bytes of the input and writes every line they complete.
  // Returns 0 once a write has failed (nothing more is written).
  int feed(const char *data, std::size_t size);
  // Ends the input: a last line without its newline is written without one.
  // Returns 0 when a write failed.
  int finish();

 private:
  int end_line(const char *line_end);
  int start_streaming();
  void check_streamed(const char *data, std::size_t size, bool line_ends);
  void warn_not_utf8();
  int write(const char *data, std::size_t size);

  Engine engine_;
  Writer write_;
  std::FILE *warnings_;
  std::size_t max_held_;
  std::string held_;          // the current line, while it may go to the engine
  bool streaming_ = false;    // the current line is too long to hold: it streams through
  std::string carry_;         // a streamed line's last bytes that may begin a character
  long line_number_ = 1;      // of the current line
  bool warned_ = false;       // the warning about bytes that are not UTF-8 is given
  bool failed_ = false;       // a write failed
  std::vector<char> in_, out_;  // the engine's buffers
};

// The translate command on the input `fd` (read as it arrives, so a line
// typed into a pipe is translated at once) and the output `out`: each line
// is written as soon as it is done when `out` is a terminal, else in large
// blocks. Returns the exit status: 0, or 1 after a read or write error, whose
// message goes to standard error.
int translate_stream(int fd, std::FILE *out, LineTranslator::Engine engine);
// The same for one text given on the command line, as one line.
int translate_text(const std::string &text, std::FILE *out, LineTranslator::Engine engine);

}  // namespace vorlam
