// Times the chart parser: the sentences of 5 to 30 words of a text, each
// parsed in one chart over all its words (as `vorlam parse` does), on one
// core.
//
//   bench_parse [TEXT [ROOT]]
//
// TEXT is plain English (default: the GNU GPL that every Debian system keeps
// in /usr/share/common-licenses); it is cut into sentences after '.', '?'
// and '!' followed by a blank. ROOT is the data root (default: the one the
// build makes). Tokenizing and the word lattice are done before the clock
// starts; the clock runs over making the chart and parsing it. Prints the
// sentences, the edges the parse made, edges and sentences per second, the
// deepest recursion and how many sentences ended with error 2.
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/pool.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"

namespace {

std::vector<std::string> sentences_of(const std::string &text) {
  std::vector<std::string> out;
  std::string current;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
    if (static_cast<unsigned char>(c) >= 0x80) c = ' ';  // the engine reads ASCII here
    if (c == ' ' && (current.empty() || current.back() == ' ')) continue;
    current += c;
    bool end = (c == '.' || c == '?' || c == '!') && (i + 1 == text.size() || std::isspace(static_cast<unsigned char>(text[i + 1])));
    if (end) {
      out.push_back(current);
      current.clear();
    }
  }
  return out;
}

int words_in(const std::string &s) {
  int n = 0;
  bool in_word = false;
  for (char c : s) {
    if (c != ' ' && !in_word) ++n;
    in_word = c != ' ';
  }
  return n;
}

int parse_edges() {
  int n = 0;
  for (int v = 0; v <= vorlam::chart_last_vertex; ++v)
    for (const vorlam::InActiveEdge *e = vorlam::vertex_edges(v, vorlam::kOutgoingInActive); e != nullptr; e = e->next)
      if (e->origin == vorlam::kOriginMain) ++n;
  return n;
}

}  // namespace

int main(int argc, char **argv) {
  std::string path = argc > 1 ? argv[1] : "/usr/share/common-licenses/GPL-3";
  std::string root = argc > 2 ? argv[2] : VORLAM_BINARY_DIR "/data-root";
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "bench_parse: cannot read '%s'\n", path.c_str());
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (int status = vorlam::init_engine(root.c_str()); status != 0) {
    std::fputs(vorlam::init_failure.message.c_str(), stderr);
    return status;
  }
  long sentences = 0, edges = 0, timeouts = 0;
  int deepest = 0;
  double seconds = 0.0;
  for (const std::string &s : sentences_of(text.str())) {
    int words = words_in(s);
    if (words < 5 || words > 30) continue;
    vorlam::reset_sentence_caches();
    vorlam::reset_parse_state();
    vorlam::reset_preparse_state();
    try {
      if (!vorlam::build_word_lattice(vorlam::tokenize(s.c_str()), s.c_str())) {
        vorlam::release_sent_pool();
        continue;
      }
      ++sentences;
      auto start = std::chrono::steady_clock::now();
      try {
        vorlam::parse_span_timed(0, vorlam::build_lattice_chart());
      } catch (const vorlam::EngineError &e) {
        if (e.code != vorlam::kErrorTimeOver) throw;
        ++timeouts;
      }
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      edges += parse_edges();
      if (vorlam::parse_depth_reached > deepest) deepest = vorlam::parse_depth_reached;
    } catch (const vorlam::EngineError &e) {
      std::fprintf(stderr, "bench_parse: error %d in: %s\n", e.code, s.c_str());
    }
    vorlam::release_sent_pool();
  }
  std::printf("%ld sentences of 5 to 30 words from %s: %ld edges in %.3f s, %.0f edges per second, "
              "%.1f sentences per second; deepest recursion %d; error 2 in %ld\n",
              sentences, path.c_str(), edges, seconds, seconds > 0 ? edges / seconds : 0.0,
              seconds > 0 ? sentences / seconds : 0.0, deepest, timeouts);
  return 0;
}
