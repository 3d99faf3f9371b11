// Short readers of the word lattice shared by the pre-parse passes, so that
// each pass reads as the tests it makes.
#pragma once

#include <cstring>

#include "engine/core/parse_node.h"
#include "engine/core/symbols.h"
#include "engine/parser/lattice.h"

namespace vorlam::lat {

inline int cat(int p) { return lattice_best_category(p); }
inline ParseNode *e(int p, int category) { return lattice_entry(p, category); }
inline double pr(int p, int category) { return lattice_prob(p, category); }
inline int has(int p, int category) { return lattice_has_category(p, category); }
inline int mark(int p, int code) { return lattice_has_feature(p, code); }
// The leaf of the first candidate at p; null outside the lattice.
inline ParseNode *first(int p) {
  return p >= 0 && p < lattice_size && p < kLatticeSlots && word_lattice[p] != nullptr ? word_lattice[p]->leaf : nullptr;
}
inline WordCandidate *first_candidate(int p) {
  return p >= 0 && p < lattice_size && p < kLatticeSlots ? word_lattice[p] : nullptr;
}
// 1 when the leaf exists and has the indicator.
inline int is(const ParseNode *leaf, int code) { return leaf != nullptr && test_indic(leaf, code); }
inline int epred_is(const ParseNode *leaf, const char *word) {
  return leaf != nullptr && std::strcmp(leaf->EPRED, word) == 0;
}
inline int dict_is(const ParseNode *leaf, const char *word) {
  return leaf != nullptr && std::strcmp(leaf->DICT, word) == 0;
}
inline const char *epred(const ParseNode *leaf) { return leaf != nullptr ? leaf->EPRED : ""; }
inline const char *dict(const ParseNode *leaf) { return leaf != nullptr ? leaf->DICT : ""; }
// The leaf of the best category at p.
inline ParseNode *best(int p) { return e(p, cat(p)); }

}  // namespace vorlam::lat
