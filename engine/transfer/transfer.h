// Transfer: word choice on the English tree and the steps that turn the unit
// trees into trees marked for Korean.
//
// Two tables live across sentences: the meaning cache (the dictionary entry
// read for a word and category) and the idiom-head table (the idioms listed
// under a head word). Their records point into the per-sentence pool, so
// every record is marked free before each sentence; the counts of records
// ever used only grow, and lookups scan records below them.
#pragma once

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

}  // namespace vorlam
