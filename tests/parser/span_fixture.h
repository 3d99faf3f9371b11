// The fixture of the span tests: a hand-made lattice (hand_lattice.h) with
// the span state reset around each test, and readers that show the spans
// and segments as short texts.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"
#include "engine/parser/preparse.h"
#include "engine/parser/spans.h"
#include "parser/hand_lattice.h"

namespace vorlam_test {

using namespace vorlam;

constexpr int N = sym::NOUN, V = sym::VERB, A = sym::ADJ, D = sym::ADV, R = sym::PRON, C = sym::CONJ, T = sym::DET,
              U = sym::PUNC;

class SpansTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memory_size = 0;
    init_sent_pool();
    clear_sentence_caches();
    idiom_head_last = -1;
    sentence_mark = '.';
  }
  void TearDown() override {
    reset_preparse_state();
    reset_division_state();
    reset_span_state();
    clear_sentence_caches();
    release_sent_pool();
  }

  // A row per word; a word "," gets the comma mark 229, the final "." none.
  void put(const std::vector<Row> &rows) {
    reset_preparse_state();
    reset_division_state();
    reset_span_state();
    segment_join_kind = 0;
    vorlam_test::put_lattice(rows);
    text_ = "";
    for (const Row &row : rows) text_ += std::string(text_.empty() ? "" : " ") + row.word;
    for (int i = 0; i < lattice_size; i++)
      if (std::strcmp(rows[i].word, ",") == 0) add_mark(i, 229, word_lattice[i]);
    lattice_segment_text = text_.c_str();
  }

  // The spans of span_list as "start..end" joined by blanks.
  static std::string spans() {
    std::string out;
    for (const SpanRecord *s = span_list; s != nullptr; s = s->next)
      out += (out.empty() ? "" : " ") + std::to_string(s->start) + ".." + std::to_string(s->end);
    return out;
  }
  // The segment chain from segment_list: "[0..3][5..8 10..12]".
  static std::string chain() {
    std::string out;
    for (const SegmentRecord *g = segment_list; g != nullptr; g = g->next) {
      out += "[";
      for (int i = 0; i < g->span_count; i++)
        out += (i ? " " : "") + std::to_string(g->spans[i]->start) + ".." + std::to_string(g->spans[i]->end);
      out += "]";
    }
    return out;
  }
  static std::string words() {
    char out[1024];
    span_text(0, lattice_size - 1, out, sizeof out);
    return out;
  }
  static void expect_accounted() {
    std::string fault;
    EXPECT_TRUE(check_word_accounting(&fault)) << fault;
  }
  // A lattice of plain nouns, commas where the text has them.
  void put_words(const std::vector<const char *> &ws) {
    std::vector<Row> rows;
    for (const char *w : ws)
      rows.push_back(Row{w, {{std::strcmp(w, ",") == 0 ? U : std::strcmp(w, ".") == 0 ? U : N, 0.7}}});
    put(rows);
  }
  // Spans and segments from the comma points, as the division starts.
  void spans_from_commas() {
    collect_comma_points();
    make_spans();
  }

  std::string text_;
};

}  // namespace vorlam_test
