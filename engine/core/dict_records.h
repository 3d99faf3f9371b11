// The records in which a dictionary lookup hands a word's senses to the
// analysis: one record per sense line ("#" line) of an entry, with the Korean
// items of the line as texts and as parsed expressions.
//
// Every record and text comes from the per-sentence pool and is gone after
// release_sent_pool().
#pragma once

#include <type_traits>

namespace vorlam {

struct k_struct;      // a parsed Korean expression
struct DictPairLine;  // a "*" pair line under a sub-meaning

constexpr int kSenseItems = 5;      // Korean items of one sense line
constexpr int kSenseMeanings = 10;  // "*" meaning lines under one sense line
constexpr int kSensePairs = 32;     // pair counts kept per sense

// One sense of a dictionary entry.
struct DictSense {
  int has_sub;                               // 1 when "*" meaning lines follow the sense line
  char *head;                                // the text before ":"
  char *item_text[kSenseItems];              // the items after ":"
  k_struct *item_fword[kSenseItems];         // each item parsed; null when not parsed
  char *meaning_text[kSenseMeanings];        // texts of the "*" meaning lines
  k_struct *meaning_fword[kSenseMeanings];   // each parsed
  int pair_count[kSensePairs];               // pair lines after meaning line k
  int meaning_count;                         // "*" meaning lines
  DictPairLine *pairs;
  DictSense *next;
};
static_assert(std::is_trivially_copyable_v<DictSense> && std::is_standard_layout_v<DictSense>);

// Puts a freshly allocated sense into its empty state: the item and meaning
// texts, the parsed expressions, the pair list and next null; flag, head and
// counts keep what the allocation gave.
void init_dic_meaning(DictSense *sense);

}  // namespace vorlam
