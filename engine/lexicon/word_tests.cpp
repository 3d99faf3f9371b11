/*
 * Answers questions about single words by running them through the full tokenizer and reading the
 * resulting readings, and tells time words among parse nodes by their indicators and text.
 */
#include "engine/lexicon/word_tests.h"

#include <cstring>

#include "engine/core/parse_node.h"
#include "engine/core/symbols.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

WordRec *tokenize_for_lookup(const char *word) {
  char saved_mark = sentence_mark;
  const int saved_written = sentence_mark_written;
  WordRec *words = tokenize(word);
  sentence_mark = saved_mark;
  sentence_mark_written = saved_written;
  return words;
}

int best_category_of_word(const char *word) {
  if (word == nullptr || word[0] == '\0') return 0;
  // The clause ends in a final mark of its own; the word is the last one before it.
  const WordRec *last = nullptr;
  const WordRec *last_word = nullptr;
  for (const WordRec *w = tokenize_for_lookup(word); w != nullptr; w = w->next) {
    last = w;
    if (w->mark != kMarkPunctuation) last_word = w;
  }
  // Input of punctuation alone has no such word, so its last mark is judged instead.
  if (last_word != nullptr) last = last_word;
  if (last == nullptr) return 0;
  const RootNode *best = nullptr;
  // On equal probabilities the earlier reading stays.
  for (const RootNode *r = last->readings; r != nullptr; r = r->next)
    if (r->prob > 0.0 && (best == nullptr || r->prob > best->prob)) best = r;
  return best != nullptr ? category_of_pos(best->pos) : 0;
}

int first_reading_is_guess(const char *word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const WordRec *words = tokenize_for_lookup(word);
  // Looks at the first word, where best_category_of_word takes the last.
  return words != nullptr && words->readings != nullptr && words->readings->type == kTypeGuess;
}

int is_time_word(const ParseNode *node) {
  if (test_indic(node, sym::TIME)) return 1;
  if (!test_indic(node, sym::KNUM)) return 0;
  std::size_t n = std::strlen(node->DICT);
  // The length test comes first, so an empty DICT never indexes n - 1; "80s" gives n = 3 and
  // checks DICT[2].
  return (n == 3 || n == 5) && node->DICT[n - 1] == 's' ? 1 : 0;
}

}  // namespace vorlam
