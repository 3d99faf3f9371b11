// Times the lexical stage: tokenize (the word passes, the readings, tagging,
// grouping and the verb groups) over the English of a corpus, on one core.
//
//   bench_lexical [CORPUS [ROOT [PASSES [LINES]]]]
//
// CORPUS is a tab-separated file with a header line and the English in its
// first column (default: the development corpus beside the project,
// ../shared/corpus/en_ko_dev.tsv); ROOT the data root (default: the one the
// build makes); LINES, when given, takes only the corpus's first lines (a
// slow engine's figure comes sooner). Each line is divided into parts as the sentence driver
// divides a sentence, before the clock starts; the clock runs over tokenize
// alone. Words are the blank-separated words of the lines. Characters outside
// ASCII go through the data build's code table, or become blanks.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/core/utf8_text.h"
#include "engine/driver/engine.h"
#include "engine/driver/sentence.h"
#include "engine/lexicon/lexicon.h"

namespace {

// A UTF-8 line as the engine reads it.
std::string engine_text(const std::string &utf8) {
  std::string out, code, error;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned char lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (lead < 0x80) {
      out += static_cast<char>(lead);
    } else if (i + length <= utf8.size() && vorlam::utf8_to_ksc(utf8.substr(i, length), code, error)) {
      out += code;
    } else {
      out += ' ';
    }
    i += lead < 0x80 || i + length > utf8.size() ? 1 : length;
  }
  return out;
}

long words_in(const std::string &text) {
  long n = 0;
  bool in_word = false;
  for (char c : text) {
    bool blank = c == ' ' || c == '\t';
    if (!blank && !in_word) ++n;
    in_word = !blank;
  }
  return n;
}

}  // namespace

int main(int argc, char **argv) {
  std::string corpus = argc > 1 ? argv[1] : VORLAM_SOURCE_DIR "/../shared/corpus/en_ko_dev.tsv";
  std::string root = argc > 2 ? argv[2] : VORLAM_BINARY_DIR "/data-root";
  int passes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  long max_lines = argc > 4 ? std::atol(argv[4]) : 0;
  if (int status = vorlam::init_engine(root.c_str()); status != 0) {
    std::fputs(vorlam::init_failure.message.c_str(), stderr);
    return status;
  }

  std::ifstream in(corpus);
  std::string line;
  std::getline(in, line);  // the header
  std::vector<std::string> parts;
  long words = 0, lines = 0;
  while ((max_lines <= 0 || lines < max_lines) && std::getline(in, line)) {
    std::string english = engine_text(line.substr(0, line.find('\t')));
    if (english.size() > static_cast<std::size_t>(vorlam::kMaxSentence)) continue;  // the engine leaves it as it is
    ++lines;
    words += words_in(english);
    int n = vorlam::split_clauses(english.c_str());
    for (int i = 0; i < n; ++i)
      if (vorlam::split_parts[i] != nullptr) parts.emplace_back(vorlam::split_parts[i]);
    vorlam::release_sent_pool();
  }
  if (words == 0) {
    std::fprintf(stderr, "bench_lexical: no English in '%s'\n", corpus.c_str());
    return 1;
  }

  std::vector<double> seconds;
  long records = 0;
  for (int pass = 0; pass < passes; ++pass) {
    auto start = std::chrono::steady_clock::now();
    for (const std::string &part : parts) {
      for (const vorlam::WordRec *w = vorlam::tokenize(part.c_str()); w != nullptr; w = w->next) ++records;
      vorlam::release_sent_pool();
    }
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(seconds.begin(), seconds.end());
  std::fprintf(stderr,
               "lexical stage over %ld lines (%zu parts, %ld words) of %s: best of %d passes %.3f s, "
               "%.0f words per second (median pass %.0f); %.2f word records per word\n",
               lines, parts.size(), words, corpus.c_str(), passes, seconds.front(), words / seconds.front(),
               words / seconds[seconds.size() / 2], static_cast<double>(records) / passes / words);
  return 0;
}
