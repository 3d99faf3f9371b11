// Feeds arbitrary bytes to the translate command's line path: the engine is
// started once on a data root (VORLAM_FUZZ_ROOT, else the data root of this
// build), and each input is fed in pieces of a size its first byte picks,
// with a small bound on the lines held, so that long lines stream through.
//
// What must hold: one output line per input line, with the same line end; a
// line that the engine does not take comes back byte for byte; in every
// other line each guarded character comes out, except a blank or invisible
// one and one inside an English word (which may go with a translated word);
// and the guard gives back every line it takes when the engine changes
// nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/driver/engine.h"
#include "tests/fuzz/fuzz_engine.h"
#include "tools/vorlam/line_guard.h"
#include "tools/vorlam/line_io.h"

namespace {

constexpr std::size_t kMaxHeld = 1500;  // past kMaxSentence, so that lines over the limit are held too

std::FILE *warnings = nullptr;

struct Line {
  std::string text;  // without its line end
  std::string end;   // "\n", "\r\n" or ""
};

std::vector<Line> lines_of(const std::string &text) {
  std::vector<Line> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t newline = text.find('\n', at);
    if (newline == std::string::npos) {
      lines.push_back({text.substr(at), ""});
      break;
    }
    Line line{text.substr(at, newline - at), "\n"};
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back(), line.end = "\r\n";
    lines.push_back(line);
    at = newline + 1;
  }
  return lines;
}

std::size_t occurrences(const std::string &text, const std::string &piece) {
  std::size_t n = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

int is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A guarded piece that may be missing from a translated line.
bool may_go(const vorlam::EngineLine &e, const vorlam::GuardedPiece &p) {
  if (p.placeholder >= 0) return false;
  if (p.length == 0 || e.text[p.at] == ' ') return true;
  return p.at > 0 && p.at + p.length < e.text.size() && is_letter(e.text[p.at - 1]) &&
         is_letter(e.text[p.at + p.length]);
}

void fail(const char *what, const std::string &in, const std::string &out) {
  std::fprintf(stderr, "line_path_fuzz: %s\n  in  (%zu bytes)\n  out (%zu bytes): ", what, in.size(), out.size());
  for (unsigned char c : out) std::fprintf(stderr, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02X", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

void check_line(const Line &in, const Line &out) {
  if (in.end != out.end) fail("the line end changed", in.text, out.text);
  vorlam::EngineLine e = vorlam::prepare_line(in.text);
  std::size_t held = in.text.size() + (in.end == "\r\n" ? 1 : 0);  // what the translator held of the line
  if (!e.fits || !e.has_letters || held > kMaxHeld) {
    if (out.text != in.text) fail("a line the engine does not take changed", in.text, out.text);
    return;
  }
  if (vorlam::restore_line(e, e.text) != in.text) fail("an unchanged result did not give the line back", in.text, out.text);
  std::map<std::string, std::size_t> wanted;
  for (const vorlam::GuardedPiece &p : e.pieces)
    if (!may_go(e, p)) ++wanted[p.original];
  for (const auto &[original, count] : wanted)
    if (occurrences(out.text, original) < count) fail("a guarded character is missing", in.text, out.text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  vorlam_fuzz::start_engine("line_path_fuzz");
  warnings = std::fopen("/dev/null", "w");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string input(reinterpret_cast<const char *>(data), size);
  std::string output;
  vorlam::LineTranslator translator(
      vorlam::translate_sentence_n,
      [&](const char *bytes, std::size_t n) {
        output.append(bytes, n);
        return true;
      },
      warnings, kMaxHeld);
  const std::size_t step = size > 0 ? 1 + data[0] % 64 : 1;
  for (std::size_t at = 0; at < size; at += step)
    if (!translator.feed(input.data() + at, step < size - at ? step : size - at)) std::abort();
  if (!translator.finish()) std::abort();

  std::vector<Line> in = lines_of(input), out = lines_of(output);
  if (in.size() != out.size()) fail("the number of lines changed", input, output);
  for (std::size_t k = 0; k < in.size(); ++k) check_line(in[k], out[k]);
  return 0;
}
