// The English parser: the chart with its vertices and edges, rule application
// and the rule lists, the grammar checks, idiom recognition and the pattern
// language, segment parsing and the division of long sentences. So far it
// holds the chart (chart.h), the rule files with rule application (rules.h),
// the preposition data (prep_data.h) with the attachment scores
// (pp_attachment.h), the adjunct node of an attached phrase (adjunct.h), the
// parse step's loaders, and the two tables that live across sentences: the
// meaning cache (the dictionary entry read for a word and category) and the
// idiom-head table (the idioms listed under a head word). Their records point into the per-sentence pool,
// so every record is marked free before each sentence; the counts of records
// ever used only grow, and lookups scan records below them.
#pragma once

#include <cstddef>

#include "engine/parser/adjunct.h"
#include "engine/parser/pp_attachment.h"
#include "engine/parser/prep_data.h"
#include "engine/parser/rules.h"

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
