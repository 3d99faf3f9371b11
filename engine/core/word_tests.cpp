#include "engine/core/word_tests.h"

#include <cstring>

#include "engine/core/parse_node.h"
#include "engine/core/symbols.h"

namespace vorlam {

// The lexicon gives no readings yet: every word is without a category, and
// nothing is a guess.
int best_category_of_word(const char *) { return 0; }
int first_reading_is_guess(const char *) { return 0; }

int is_time_word(const ParseNode *node) {
  if (test_indic(node, sym::TIME)) return 1;
  if (!test_indic(node, sym::KNUM)) return 0;
  std::size_t n = std::strlen(node->DICT);
  return (n == 3 || n == 5) && node->DICT[n - 1] == 's' ? 1 : 0;
}

}  // namespace vorlam
