// The records in which a dictionary lookup hands a word's entry to the
// analysis: the entry with its texts, its frame lines ("*" lines before the
// first "#" line), its senses (one per "#" line, with the Korean items of the
// line as texts and as parsed expressions, the "*" meaning lines under it and
// their pair lines), and for a preposition its noun and verb frames.
//
// Every record and text comes from the per-sentence pool and is gone after
// release_sent_pool().
#pragma once

#include <type_traits>

#include "engine/core/parse_node.h"

namespace vorlam {

struct k_struct;      // a parsed Korean expression

constexpr int kSenseItems = 5;      // Korean items of one sense line
constexpr int kSenseMeanings = 10;  // "*" meaning lines under one sense line
constexpr int kSensePairs = 32;     // pair counts kept per sense
constexpr int kFrameGroups = 32;    // groups of one frame or pair line
constexpr int kPairHeadSize = 20;   // bytes of a pair line's head, terminator included
constexpr int kPrepWordSize = 128;  // bytes of a preposition entry's word, terminator included

// A "*" pair line under a sub-meaning: the slot it is about and, per group,
// the English words and the Korean words.
struct DictPairLine {
  int pair_count;                  // groups filled
  char head[kPairHeadSize];
  char *english[kFrameGroups];
  char *korean[kFrameGroups];
  DictPairLine *next;
};
static_assert(std::is_trivially_copyable_v<DictPairLine> && std::is_standard_layout_v<DictPairLine>);

// One sense of a dictionary entry.
struct DictSense {
  int has_sub;                               // 1 when "*" meaning lines follow the sense line
  char *head;                                // the text before ":"
  char *item_text[kSenseItems];              // the items after ":"
  k_struct *item_fword[kSenseItems];         // each item parsed; null when not parsed
  char *meaning_text[kSenseMeanings];        // texts of the "*" meaning lines
  k_struct *meaning_fword[kSenseMeanings];   // each parsed
  int pair_count[kSensePairs];               // pair lines stored after meaning line k
  int meaning_count;                         // "*" meaning lines
  DictPairLine *pairs;
  DictSense *next;
};
static_assert(std::is_trivially_copyable_v<DictSense> && std::is_standard_layout_v<DictSense>);

// A "*" line before the first "#" line: the word's meaning `head` when one of
// the groups holds. An adverb frame keeps the single words of its group in
// first[] and leaves second[] empty.
struct DictFrame {
  int pair_count;               // groups filled
  char *head;
  char *first[kFrameGroups];    // the English words of each group, blank-joined
  char *second[kFrameGroups];   // the Korean words of each group
  DictFrame *next;
};
static_assert(std::is_trivially_copyable_v<DictFrame> && std::is_standard_layout_v<DictFrame>);

// A "*" or "**" line of a preposition entry: the postposition `head` when the
// word the phrase attaches to is in first[] and its object in second[].
struct PrepFrame {
  int double_star;              // 1 for "**": second[] holds indicator names of the object
  int first_count;
  int second_count;
  char *head;
  char *first[kFrameGroups];
  char *second[kFrameGroups];
  PrepFrame *next;
};
static_assert(std::is_trivially_copyable_v<PrepFrame> && std::is_standard_layout_v<PrepFrame>);

struct PrepEntry {
  char word[kPrepWordSize];
  PrepFrame *noun_frames;       // the phrase modifies a noun
  PrepFrame *verb_frames;       // the phrase modifies a verb
  DictSense *senses;
};
static_assert(std::is_trivially_copyable_v<PrepEntry> && std::is_standard_layout_v<PrepEntry>);

// What the dictionary of one category says about one word.
struct DictEntry {
  int category;
  int cached;                   // 1 once the meaning cache holds the entry
  char *headword;
  char *text1;                  // "(" line, or "vt" (verbs) or "ar" (adjectives); null when absent
  char *text2;                  // "vi" (verbs) or "ap" (adjectives); null when absent
  DictFrame *frames1;           // frames of the first mode (verbs: vt, adjectives: ar; others: all)
  DictFrame *frames2;           // frames of the second mode (vi, ap)
  DictSense *senses;            // in file order
  PrepEntry *prep;              // prepositions only
  IndicBits indicators;         // set by its '%' lines; a leaf served from the cache gets them too
  int own_indicators;           // 1 when it has a '%' line, even one that names no feature ("% NONE")
};
static_assert(std::is_trivially_copyable_v<DictEntry> && std::is_standard_layout_v<DictEntry>);

// Puts a freshly allocated sense into its empty state: the item and meaning
// texts, the parsed expressions, the pair list and next null; flag, head and
// counts keep what the allocation gave.
void init_dic_meaning(DictSense *sense);

}  // namespace vorlam
