// Transfer: word choice on the English tree and the steps that turn the unit
// trees into trees marked for Korean.
//
// Two tables live across sentences: the meaning cache (the dictionary entry
// read for a word and category) and the idiom-head table (the idioms listed
// under a head word). Their records point into the per-sentence pool, so
// every record is marked free before each sentence; the counts of records
// ever used only grow, and lookups scan records below them.
#pragma once

#include <cstddef>

namespace vorlam {

struct DictEntry;      // one English-Korean dictionary lookup
struct IdiomListPair;  // the idiom records of one head word

constexpr int kMeaningCacheSize = 100;
constexpr int kIdiomHeadSize = 100;

struct MeaningCacheRecord {
  int category;      // category code of the lookup
  int free;          // 1 = free
  int use_count;
  char word[32];     // the word as it was looked up
  DictEntry *entry;  // per-sentence record
};

struct IdiomHead {
  int category;
  int free;          // 1 = free
  int use_count;
  char word[32];     // head word
  IdiomListPair *lists;
};

extern MeaningCacheRecord meaning_cache[kMeaningCacheSize];
extern int meaning_cache_count;  // records used since start-up
extern IdiomHead idiom_heads[kIdiomHeadSize];
extern int idiom_head_count;     // records used since start-up
extern int idiom_head_last;      // index of the head found last; -1 for none

// Empties both tables for a new start of the engine.
void clear_sentence_caches();
// Marks every record of both tables free; the counts stay.
void reset_sentence_caches();

// Takes the first numbered item off a list of Korean items "1) x 2) y": when
// the list, after leading blanks, begins with one digit and ")", item := the
// text after that mark (blanks and tabs skipped) up to the next digit-and-")"
// mark that does not follow a letter, trailing blanks removed; the list keeps
// the rest from that mark on ("" when there is none); returns 1. Otherwise
// item := the whole list (an empty list gives an empty item) and returns 0.
// The item is cut to item_size - 1 bytes.
int split_numbered_item(char *list, char *item, std::size_t item_size);
template <std::size_t N> int split_numbered_item(char *list, char (&item)[N]) {
  return split_numbered_item(list, item, N);
}

}  // namespace vorlam
