// Tests of single English words against the lexicon, used by the sentence
// driver before any analysis runs.
#pragma once

namespace vorlam {

// Category code (sym::NOUN, sym::VERB, ...) of the most probable reading of
// `word`; 0 for an empty word or when no reading has a probability above 0.
int best_category_of_word(const char *word);

// 1 when the first reading of `word` is the guess for an unknown word.
int first_reading_is_guess(const char *word);

}  // namespace vorlam
