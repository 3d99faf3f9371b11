// Parse leaves: every dictionary reading of a word enters the parser as a
// leaf ParseNode carrying the word, its lemma, category, probability and the
// indicator, pattern and frame bits that the grammar rules test.
//
// A leaf's PROB and SCORE are the reading's tag probability smoothed toward
// 0.5 (then a few fixed values for words that tagging misjudges), and its
// aux_scores[0] and aux_scores[1] hold the tag bias (tag probability - 0.5).
// The pattern and frame bits come from the reading's A and B fields, lists
// of decimal bit numbers: a bit is set only for a number that was written,
// so stray blanks or commas set nothing, and numbers beyond the 80 bits are
// ignored.
//
// A word of 32 bytes or more does not fit a leaf's texts: it is kept whole
// in one of the part's seven placeholder slots and the leaf carries
// "VOF_PRNOUN<slot>"; once the slots are used up, a long word is cut to 31
// bytes at a character boundary.
#pragma once

#include <cstddef>

#include "engine/lexicon/hierarchy.h"

namespace vorlam {

struct ParseNode;
struct RootNode;

// ---- long-word placeholders (emptied by the part's translation) ----

constexpr int kPrnounSlots = 7;                  // long-word placeholders of one part
constexpr std::size_t kPrnounTextSize = 1024;    // a long word can be as long as its part
constexpr char kPrnounPrefix[] = "VOF_PRNOUN";   // a leaf's text for slot n is this and n
extern int prnoun_count;                         // slots used in the current part
extern char prnoun_texts[kPrnounSlots][kPrnounTextSize];

// ---- leaves ----

// A leaf of the per-sentence pool (gone after release_sent_pool()) for the
// reading of `surface` under the category code.
ParseNode *make_leaf_node(int category, const RootNode *reading, const char *surface);

// The leaf probability of tag probability p: 0 gives 0.16 for VERB and 0.14
// for any other category; below 0.009, p x 15; otherwise p moves 5/14 of the
// way toward 0.5.
double smooth_tag_prob(int category, double p);

// The indicators that the reading's form, type, number, case and person
// fields give (by the reading's part of speech); a value outside the fields'
// tables sets nothing.
void set_leaf_features(ParseNode *node, const RootNode *reading);

// The fixed PROB and SCORE of a few lemmas under a category (small number
// words 0.5, "there" as a noun 0.001, ...).
void apply_leaf_prob_overrides(ParseNode *node);

// PATTERN bits from a list of bit numbers (the reading's A field), then the
// bits that a few intransitive verbs always get and INTRAN2 with bit 1.
void set_pattern_bits(const char *text, ParseNode *node);
// VFRAME bits from the reading's B field; a character other than a digit or
// a blank is reported on standard error and skipped. INTRAN1 when bits 1 and
// 2 are both set.
void set_vframe_bits(const char *text, ParseNode *node);

// 1 when the lower-cased word is "two" to "nine", "zero", "first", "second"
// or "third".
int is_small_number_word(const char *word);

// ---- the verb stative data ("s_hier.vb"; static pool, restored from the image) ----

constexpr int kStativeListCount = 45;   // lines of "s_hier.vb"
constexpr int kStativeHierLineMax = 1023;  // longest line, in characters

// List n holds the words of line n after its first word, in reverse order:
// hierarchy codes, kept as the cells the distance measure of hierarchy.h
// reads, so that a lookup walks them as they are.
extern HierCell **verb_hierarchy;

}  // namespace vorlam
