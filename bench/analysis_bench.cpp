// Times the whole analysis of a sentence, tokenizer to unit trees, on one
// core, and counts the sentences that get a full sentence tree: a SENT over
// the whole span as the chosen tree.
//
//   bench_analysis [--misses] [CORPUS [ROOT]]
//
// CORPUS has one text a line, '#' lines skipped (default: the regression
// corpus tests/corpus/sentences.txt); a line of several sentences is divided
// by the sentence splitter, as the page translator divides its text, and each
// sentence is analysed alone. ROOT is the data root (default: the one the
// build makes). Prints the sentences, the share with a full sentence tree,
// the share with any tree, the analyses that ended in an engine error (a
// pool run out, a parse too long), and words per second. Nothing is asserted.
// With --misses it also prints each sentence without a full tree on a line of
// its own, after "miss: ", with the category and length of the tree it got,
// so that the failures can be sorted by their shape.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/driver.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "shell/page.h"

namespace {

int words_in(const std::string &s) {
  int n = 0;
  bool in_word = false;
  for (char c : s) {
    if (c != ' ' && !in_word) ++n;
    in_word = c != ' ';
  }
  return n;
}

// The sentences of one corpus line, divided by the splitter that the page
// translator runs before it hands each sentence to the engine.
std::vector<std::string> sentences_of(const std::string &line, const vorlam::WordTest &is_word) {
  std::vector<std::string> out;
  std::string lines = vorlam::split_sentences(line, is_word);
  for (std::size_t start = 0; start < lines.size();) {
    std::size_t nl = lines.find('\n', start);
    std::string text = lines.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    start = nl == std::string::npos ? lines.size() : nl + 1;
    std::size_t b = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
    if (b != std::string::npos) out.push_back(text.substr(b, e - b + 1));
  }
  return out;
}

}  // namespace

int main(int argc, char **argv) {
  const bool misses = argc > 1 && std::string(argv[1]) == "--misses";
  if (misses) {
    --argc;
    ++argv;
  }
  std::string path = argc > 1 ? argv[1] : VORLAM_SOURCE_DIR "/tests/corpus/sentences.txt";
  std::string root = argc > 2 ? argv[2] : VORLAM_BINARY_DIR "/data-root";
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "bench_analysis: cannot read '%s'\n", path.c_str());
    return 1;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  if (int status = vorlam::init_engine(root.c_str()); status != 0) {
    std::fputs(vorlam::init_failure.message.c_str(), stderr);
    return status;
  }
  vorlam::BaseWords base_words;
  std::string error;
  if (!base_words.open(vorlam::path_base_dic, vorlam::path_base_idx, error))
    std::fprintf(stderr, "bench_analysis: %s; the splitter knows no English words\n", error.c_str());
  const vorlam::WordTest is_word = [&base_words](const std::string &w) { return base_words.contains(w); };
  std::vector<std::string> sentences;
  for (const std::string &line : lines)
    for (std::string &s : sentences_of(line, is_word)) sentences.push_back(std::move(s));
  long words = 0, full = 0, any = 0, errors = 0;
  double seconds = 0.0;
  for (const std::string &s : sentences) {
    vorlam::reset_sentence_caches();
    vorlam::copy_field(vorlam::segment_text, s.c_str());
    words += words_in(s);
    auto start = std::chrono::steady_clock::now();
    int found = 0;
    try {
      found = vorlam::analyse_sentence(s.c_str(), vorlam::tokenize(s.c_str()));
    } catch (const vorlam::EngineError &) {
      ++errors;
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const vorlam::ParseNode *root_tree = vorlam::sentence_trees[0];
    bool whole = false;
    if (found && root_tree != nullptr) {
      ++any;
      const vorlam::SpanRecord *span = vorlam::segment_list != nullptr ? vorlam::segment_list->spans[0] : nullptr;
      whole = root_tree->CAT == vorlam::sym::SENT && span != nullptr && root_tree->LENGTH >= span->end - span->start + 1;
      if (whole) ++full;
    }
    if (misses && !whole)
      std::printf("miss: %s [%s %d]\n", s.c_str(), root_tree != nullptr ? vorlam::symbol_name(root_tree->CAT) : "-",
                  root_tree != nullptr ? root_tree->LENGTH : 0);
    vorlam::release_sent_pool();
  }
  const double n = sentences.empty() ? 1.0 : static_cast<double>(sentences.size());
  std::printf("%zu sentences of %zu lines, %ld words from %s: full sentence tree %.1f%%, any tree %.1f%%, errors %ld; "
              "%.3f s, %.0f words per second\n",
              sentences.size(), lines.size(), words, path.c_str(), 100.0 * full / n, 100.0 * any / n, errors, seconds,
              seconds > 0 ? words / seconds : 0.0);
  return 0;
}
