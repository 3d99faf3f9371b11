// The analysis of real sentences (tests/corpus/sentences.txt), each run twice:
// no crash, and the same results, chosen tree and scores both times.
#include <gtest/gtest.h>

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
#include "support/node_support.h"

using namespace vorlam;

namespace {

std::vector<std::string> corpus() {
  std::ifstream in(VORLAM_SOURCE_DIR "/tests/corpus/sentences.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

// Everything the analysis decided, as text: the result, every span result
// with its SCORE, the candidates, and the chosen tree.
std::string analysis_of(const std::string &sentence) {
  copy_field(segment_text, sentence.c_str());
  prnoun_count = 0;  // as the driver starts each segment: proper nouns are numbered per segment
  std::string out;
  try {
    out = "found " + std::to_string(analyse_sentence(sentence.c_str(), tokenize(sentence.c_str()))) + "\n";
  } catch (const EngineError &e) {
    return "error " + std::to_string(e.code) + "\n";
  }
  for (const SegmentRecord *s = segment_list; s != nullptr; s = s->next)
    for (int i = 0; i < s->span_count; ++i)
      for (const InActiveEdge *r = s->spans[i]->results; r != nullptr; r = r->next)
        if (r->tree != nullptr)
          out += std::string(symbol_name(r->category)) + " " + std::to_string(r->tree->SCORE) + "\n";
  out += "candidates " + std::to_string(sentence_tree_count) + "\n";
  if (sentence_trees[0] != nullptr)
    out += vorlam_test::captured([](std::FILE *f) { print_parse_tree(sentence_trees[0], f); });
  return out;
}

TEST(CorpusTest, EverySentenceAnalysesTheSameTwice) {
  ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  const std::vector<std::string> sentences = corpus();
  ASSERT_GE(sentences.size(), 200u);
  for (const std::string &s : sentences) {
    SCOPED_TRACE(s);
    reset_sentence_caches();
    const std::string first = analysis_of(s);
    release_sent_pool();
    reset_sentence_caches();
    const std::string second = analysis_of(s);
    release_sent_pool();
    EXPECT_EQ(first.rfind("error 2", 0), std::string::npos);  // the time limit is no outcome to compare
    EXPECT_EQ(first, second);
  }
}

}  // namespace
