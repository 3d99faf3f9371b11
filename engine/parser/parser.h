// The English parser: the chart with its vertices and edges, rule application
// and the rule lists, the grammar checks, idiom recognition and the pattern
// language, segment parsing and the division of long sentences. So far it
// holds the chart (chart.h), the rule files with rule application (rules.h),
// the preposition data (prep_data.h) with the attachment scores
// (pp_attachment.h), the adjunct node of an attached phrase (adjunct.h), the
// parse step's loaders, and the two tables that live across sentences: the
// meaning cache (the dictionary entry read for a word and category) and the
// idiom-head table (the idioms listed under a head word), the word
// lattice with the dictionary step of its leaves (lattice.h), and the passes
// over the lattice before the parse: word marks, rewrites, the comma read as
// "and", clause tests and division patterns (preparse.h). The tables'
// records point into the per-sentence pool,
// so every record is marked free before each sentence; the counts of records
// ever used only grow, and lookups scan records below them.
#pragma once

#include <cstddef>

#include "engine/core/dict_records.h"
#include "engine/core/pattern_element.h"
#include "engine/parser/adjunct.h"
#include "engine/parser/lattice.h"
#include "engine/parser/pp_attachment.h"
#include "engine/parser/prep_data.h"
#include "engine/parser/rules.h"

namespace vorlam {


constexpr int kMeaningCacheSize = 100;
constexpr int kIdiomHeadSize = 100;
constexpr int kCacheKeySize = 32;      // bytes of a table key: 31 and the terminator
constexpr int kIdiomCategories = 5;    // three result and two real categories of a pattern tail

// One idiom sense of a head word, from the per-sentence pool.
struct IdiomRecord {
  int literal;                          // 1 when the pattern began with "'" (dropped)
  int weight;                           // elements that are no marker, for a slot-free pattern; else 0
  int sense_flag;                       // the sense's has_sub
  int slot_free;                        // 1: list 0; 0: list 1
  int pair_count[kSensePairs];          // pair lines per condition string
  int string_count;                     // condition strings (the sense's meaning lines)
  int categories[kIdiomCategories];     // from the pattern's "(A B -> C)" tail; 0 = none
  char *strings[kSenseMeanings];        // condition strings (per-sentence copies)
  k_struct *targets[kSenseItems];       // parsed Korean targets of the sense
  k_struct *string_targets[kSenseMeanings];
  DictPairLine *pairs;
  PatternElement *pattern;              // the compiled English pattern
  PatternElement *fwords[kSenseItems];  // the compiled Korean targets
  IdiomRecord *prev;
  IdiomRecord *next;
};
static_assert(std::is_trivially_copyable_v<IdiomRecord> && std::is_standard_layout_v<IdiomRecord>);

// List 0: slot-free records by descending weight (equal weights in the order
// added), linked both ways; list 1: the others in sense order (next only).
struct IdiomListPair {
  IdiomRecord *list[2];
};
static_assert(std::is_trivially_copyable_v<IdiomListPair>);

struct MeaningCacheRecord {
  int category;      // category code of the lookup
  int free;          // 1 = free
  int use_count;
  char word[kCacheKeySize];  // the word as it was looked up, cut to 31 bytes
  DictEntry *entry;  // per-sentence record
};

struct IdiomHead {
  int category;
  int free;          // 1 = free
  int use_count;
  char word[kCacheKeySize];  // head word, cut to 31 bytes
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

// The entry cached for the word (cut to 31 bytes as when stored) and
// category, or null. Mode -1 frees every such record and returns null; any
// other mode adds itself to the first such record's use count and returns
// its entry.
DictEntry *find_cached_meaning(const char *word, int category, int mode);
// Stores the entry (marked cached) in the first free record, else a new one;
// 0 when the table is full or the word is already cached under the category
// (nothing stored; the entry still serves its caller).
int cache_meaning_entry(const char *word, int category, DictEntry *entry);
// 1 when the leaf is an adjective whose cached dictionary entry has a
// predicative text ("ap").
bool has_predicative_sense(const ParseNode *adjective);

// The idiom lists of the head (exact word, then its first letter's case
// flipped) under the category, or null. Mode -1 frees the head (null); mode
// 100 remembers its index in idiom_head_last (null); any other mode adds
// itself to the use count and returns the lists.
IdiomListPair *find_idiom_head(const char *word, int category, int mode);
// Registers the senses as the idioms of the head; 0 (nothing done) for no
// senses, a head already registered, or a full table. A NOUN head takes the
// record of idiom_head_last when that record holds this same word. The
// caller keeps or empties its sense list.
int register_idiom_head(const char *word, int category, DictSense *senses);
// One idiom record per sense in sense order, linked by next; one empty
// record for no senses.
IdiomRecord *build_idiom_records(const DictSense *senses);
// A new list pair holding every record of the chain, each put in its list.
IdiomListPair *build_idiom_lists(IdiomRecord *records);
void insert_idiom_record(IdiomListPair *pair, IdiomRecord *record);
// Elements whose kind is not a marker (0 for no list).
int count_pattern_words(const PatternElement *elements);
// Takes every '{' element out of the list into the feature lists of the
// element before it (a leading '{' element is dropped).
void fold_feature_elements(PatternElement *elements);
// Reads the "(A B -> C)" tail into categories (slots 0-2, then 3-4) and cuts
// it off the list; without a tail categories[0] := 0. Returns the list, null
// when the tail was the whole of it.
PatternElement *take_pattern_categories(int categories[kIdiomCategories], PatternElement *elements);

}  // namespace vorlam
