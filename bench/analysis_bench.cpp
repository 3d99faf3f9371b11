// Times the whole analysis of a sentence, tokenizer to unit trees, on one
// core, and counts the sentences that get a full sentence tree: a SENT over
// the whole span as the chosen tree.
//
//   bench_analysis [CORPUS [ROOT]]
//
// CORPUS has one sentence a line, '#' lines skipped (default: the regression
// corpus tests/corpus/sentences.txt). ROOT is the data root (default: the
// one the build makes). Prints the sentences, the share with a full sentence
// tree, the share with any tree, and words per second. Nothing is asserted.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/driver.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"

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

}  // namespace

int main(int argc, char **argv) {
  std::string path = argc > 1 ? argv[1] : VORLAM_SOURCE_DIR "/tests/corpus/sentences.txt";
  std::string root = argc > 2 ? argv[2] : VORLAM_BINARY_DIR "/data-root";
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "bench_analysis: cannot read '%s'\n", path.c_str());
    return 1;
  }
  std::vector<std::string> sentences;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') sentences.push_back(line);
  if (int status = vorlam::init_engine(root.c_str()); status != 0) {
    std::fputs(vorlam::init_failure.message.c_str(), stderr);
    return status;
  }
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
    if (found && root_tree != nullptr) {
      ++any;
      const vorlam::SpanRecord *span = vorlam::segment_list != nullptr ? vorlam::segment_list->spans[0] : nullptr;
      if (root_tree->CAT == vorlam::sym::SENT && span != nullptr && root_tree->LENGTH >= span->end - span->start + 1)
        ++full;
    }
    vorlam::release_sent_pool();
  }
  const double n = sentences.empty() ? 1.0 : static_cast<double>(sentences.size());
  std::printf("%zu sentences, %ld words from %s: full sentence tree %.1f%%, any tree %.1f%%, errors %ld; "
              "%.3f s, %.0f words per second\n",
              sentences.size(), words, path.c_str(), 100.0 * full / n, 100.0 * any / n, errors, seconds,
              seconds > 0 ? words / seconds : 0.0);
  return 0;
}
