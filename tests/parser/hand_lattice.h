// Lattices made by hand for the tests of the passes before the parse: each
// position is a row of the word and its candidates (category, probability,
// indicators, optional EPRED and marks), so a test shows exactly the
// readings a rule looks at.
#pragma once

#include <vector>

#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/parser/lattice.h"

namespace vorlam_test {

struct Cand {
  int category;
  double prob;
  std::vector<int> indic = {};
  const char *epred = nullptr;  // the word itself when null
  std::vector<int> marks = {};  // given with add_mark after the lattice is made
};
struct Row {
  const char *word;
  std::vector<Cand> cands;
};

// Fills word_lattice and lattice_size from the rows; the caller resets the
// pre-parse state first.
inline void put_lattice(const std::vector<Row> &rows) {
  using namespace vorlam;
  int p = 0;
  for (const Row &row : rows) {
    WordCandidate **at = &word_lattice[p];
    for (const Cand &h : row.cands) {
      WordCandidate *c = sent_new<WordCandidate>();
      init_word_candidate(c);
      c->category = h.category;
      c->prob = h.prob;
      c->leaf = new_parse_node();
      c->leaf->POS = h.category;
      c->leaf->PROB = h.prob;
      c->leaf->DINDEX = p;
      copy_field(c->leaf->DICT, row.word);
      copy_field(c->leaf->EPRED, h.epred != nullptr ? h.epred : row.word);
      for (int code : h.indic) set_indic(c->leaf, code, true);
      *at = c;
      at = &c->next;
    }
    p++;
  }
  lattice_size = p;
  for (int i = 0; i < p; i++) {
    WordCandidate *c = word_lattice[i];
    for (const Cand &h : rows[i].cands) {
      for (int code : h.marks) add_mark(i, code, c);
      c = c->next;
    }
  }
}

}  // namespace vorlam_test
