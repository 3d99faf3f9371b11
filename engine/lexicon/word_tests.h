// Tests of single words: against the lexicon (used by the sentence driver
// before any analysis runs) and on leaves of the parse tree.
#pragma once

namespace vorlam {

struct ParseNode;
struct WordRec;

// The words of `word` tokenized as a clause of its own (per-sentence pool);
// the sentence's final mark (sentence_mark) is kept as the caller had it.
WordRec *tokenize_for_lookup(const char *word);

// 1 when the node is a time word: it has the indicator TIME, or it is a Korean
// number (KNUM) whose DICT is a decade ("80s", "1980s").
int is_time_word(const ParseNode *node);

// Category code (sym::NOUN, sym::VERB, ...) of the most probable reading of
// `word`; 0 for an empty word or when no reading has a probability above 0.
int best_category_of_word(const char *word);

// 1 when the first reading of `word` is the guess for an unknown word.
int first_reading_is_guess(const char *word);

}  // namespace vorlam
