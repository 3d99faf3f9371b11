#include "engine/core/word_tests.h"

namespace vorlam {

// The lexicon gives no readings yet: every word is without a category, and
// nothing is a guess.
int best_category_of_word(const char *) { return 0; }
int first_reading_is_guess(const char *) { return 0; }

}  // namespace vorlam
