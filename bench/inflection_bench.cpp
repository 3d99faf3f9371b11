// Times the inflection analysis: analyse_inflections over the words of an
// English text, on the base dictionary of a data root.
//
//   bench_inflection [TEXT [ROOT [PASSES]]]
//
// TEXT defaults to the GNU GPL's text that every Debian system has; ROOT to
// the data root that the build makes. Words are runs of letters and
// apostrophes, as written.
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/lexicon.h"

static std::vector<std::string> words_of_file(const std::string &path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> words;
  std::string word;
  for (char c : text.str() + " ") {
    if (std::isalpha(static_cast<unsigned char>(c)) || (c == '\'' && !word.empty())) {
      word += c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

int main(int argc, char **argv) {
  std::string text = argc > 1 ? argv[1] : "/usr/share/common-licenses/GPL-3";
  std::string root = argc > 2 ? argv[2] : VORLAM_BINARY_DIR "/data-root";
  int passes = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  std::vector<std::string> words = words_of_file(text);
  if (words.empty()) {
    std::fprintf(stderr, "bench_inflection: no words in '%s'\n", text.c_str());
    return 1;
  }
  if (int status = vorlam::init_engine(root.c_str()); status != 0) {
    std::fputs(vorlam::init_failure.message.c_str(), stderr);
    return status;
  }
  long readings = 0, guesses = 0;
  auto start = std::chrono::steady_clock::now();
  for (int pass = 0; pass < passes; ++pass) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      const vorlam::RootNode *r = vorlam::analyse_inflections(words[i].c_str());
      if (r->type == vorlam::kTypeGuess) ++guesses;
      for (; r != nullptr; r = r->next) ++readings;
      if (i % 60 == 59) vorlam::release_sent_pool();  // a sentence's worth of words
    }
    vorlam::release_sent_pool();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double total = static_cast<double>(words.size()) * passes;
  std::fprintf(stderr,
               "analyse_inflections over %zu words of %s, %d passes: %.0f words per second; "
               "%.2f readings per word, %.1f%% guessed\n",
               words.size(), text.c_str(), passes, total / seconds, readings / total, 100.0 * guesses / total);
  return 0;
}
