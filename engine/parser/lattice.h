// The word lattice: one sentence between tagging and the chart. Every word
// position holds the readings the word may take, each a candidate with its
// category, probability, parse leaf and marks (small codes that the
// pre-parse passes and the construction rules put on a word to note what
// they recognised there). Building the lattice also runs the dictionary step
// for every new leaf (lookup_leaf_entries), which keeps what it found in the
// meaning cache and hands idiom senses to the idiom-head table (parser.h).
//
// Invariant: positions 0 .. lattice_size - 1 are in use and each holds at
// least one candidate with a leaf; nothing is written past slot
// kLatticeSlots - 1 (a sentence of more positions gets no lattice at all) nor
// past mark list kMarkListSlots - 1. Accessors answer for positions in use
// only and give the neutral result (null, 0, 0.0) for any other.
//
// Every candidate, mark cell and leaf comes from the per-sentence pool and is
// gone after release_sent_pool(); reset_preparse_state runs before each
// build.
#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/dict_records.h"
#include "engine/core/parse_node.h"

namespace vorlam {

struct WordRec;
struct RootNode;

constexpr int kLatticeSlots = 70;     // word positions of one sentence
constexpr int kMarkListSlots = 100;   // candidates with more than one mark, per sentence
constexpr int kNoMark = 999;          // the mark field of a candidate without marks
constexpr int kFirstMarkCode = 200;   // mark codes start here; below it a mark field is a list index

// The dictionary results of a leaf (ParseNode::user_mark after the build).
constexpr int kDicNotFound = 0;
constexpr int kDicFound = 1;
constexpr int kDicCached = 2;         // the meaning cache answered
constexpr int kDicFieldLower = 100;   // the field dictionary knew the lower-cased word

struct MarkCell {
  int code;
  MarkCell *next;
};
static_assert(std::is_trivially_copyable_v<MarkCell>);

struct WordCandidate {
  int category;          // category code of the reading (NOUN, VERB ...); 0 for the empty candidate
  int mark;              // kNoMark; a code >= kFirstMarkCode; or an index of mark_lists
  double prob;           // the leaf's PROB when the candidate was made
  ParseNode *leaf;
  WordCandidate *next;   // next candidate at the same position
};
static_assert(std::is_trivially_copyable_v<WordCandidate>);

// A stretch of positions that the construction rules of long sentences work
// on. Those rules own the rest of its life; the lattice reads start, end, the
// closing flag and the end of the last sub-span.
struct LatticeSpan {
  int start;
  int end;
  int closing;             // 0: the span may run on over a coordinating conjunction
  LatticeSpan *subspans;   // in order; the last one's end is read
  LatticeSpan *next;
};
static_assert(std::is_trivially_copyable_v<LatticeSpan>);

extern WordCandidate *word_lattice[kLatticeSlots];
extern int lattice_size;                     // positions in use
extern MarkCell *mark_lists[kMarkListSlots];
extern int mark_list_next;                   // next free mark list
// The part's text as the segment step prepared it; the first word's capital
// is read back from it. Set by build_word_lattice.
extern const char *lattice_segment_text;
// 1 while every subject agrees with every verb: the start segment opens with
// a word that bars agreement; set by the choice of the start segment.
extern int agreement_relaxed;

// ---- building ----

// Empties the lattice and the mark lists and clears agreement_relaxed for a
// new sentence.
void reset_preparse_state();

// Fills the lattice from the word list (one position per word record).
// Returns 1; 0 when the list has more than kLatticeSlots words, when nothing
// is built and lattice_size stays 0, so the analysis finds no sentence tree.
// `segment_text` is the part's text (null reads as "").
int build_word_lattice(WordRec *first, const char *segment_text);

// The checks and features that a new leaf gets at position p; returns 1 to
// accept it, 0 to refuse it (a VERB right after a determiner, unless single).
int accept_lattice_leaf(int p, int category, int single, ParseNode *leaf, const WordRec *word,
                        const RootNode *reading);
// Marks the leaf a proper noun: PRNOUN, its name classes, SUBJP, OBJP, and
// HUMAN for a name with a title.
void set_proper_noun_features(int p, ParseNode *leaf);
// The dictionary step for the leaf by its POS; the result of
// lookup_leaf_entries (kDicNotFound ... kDicFieldLower), kDicFound for the
// article and for conjunctions and marks.
int lookup_leaf_dictionary(int p, ParseNode *leaf);

// ---- the dictionary step ----

// Gathers the word's entries for the category from the user dictionary (nouns
// only), the general dictionary and the field dictionary of field_code,
// merges them (user senses first, then the field's, then the general ones),
// registers the entry's idiom senses under the word and caches the entry.
// Returns kDicNotFound when no dictionary knows the word, kDicCached when the
// meaning cache already held it (its indicators go to the leaf), kDicFound,
// or kDicFieldLower when the field dictionary knew it only in lower case.
// `flag` is 0 for an ordinary word. The leaf gets the indicators of every
// entry found, except that a field entry with indicators of its own replaces
// the general entry's.
int lookup_leaf_entries(const char *word, int category, int flag, ParseNode *leaf);
// The word with its first letter lower-cased ("Add" -> "add"), the form a
// capitalised word is looked up by when it is not found as written.
void lowered_first(char (&out)[kDictSize], const char *word);

// ---- accessors ----

WordCandidate *lattice_candidate(int p, int category);
// Unlinks the first candidate of the category at p unless it is the position's
// only one; 1 when one was removed.
int remove_lattice_candidate(int p, int category);
int lattice_has_category(int p, int category);
// The leaf of the first candidate of the category; for VERB, when that leaf
// is "found" and the next candidate is a VERB, the next one's leaf.
ParseNode *lattice_entry(int p, int category);
// lattice_entry at the nearest position at or before p whose best category
// is not `skipped`.
ParseNode *lattice_entry_before(int p, int category, int skipped);
double lattice_prob(int p, int category);
int lattice_count(int p);
int lattice_best_category(int p);
// The reason for lattice_best_category ("single", "highest", "prep-over-adv",
// "verb-before-det-or-pron", "verb-after-comma", "verb-after-mark",
// "verb-after-command-and", "noun-after-adj", "noun-after-describing-word",
// "plural-noun-where-no-verb", "noun-before-shared-head", "subordinator-only");
// "" outside.
const char *lattice_best_rule(int p);
// The parse takes every reading of a word, so a reading that the best
// category's rule refuses goes: a plural read as a noun where no verb can
// stand ("edit the text objects") loses its verb reading, which one of the
// third person would outscore; the verb of the next command after "and"
// ("Select the shapes and click Group") loses its noun reading, as the
// verb reading of a noun before a head it shares with the noun before "and"
// ("the line and fill properties") goes; "when" or
// "while" that can only open a clause ("when dragging") keeps its
// conjunction alone.
void drop_refused_readings();
int lattice_has_feature(int p, int code);
// Adds the mark unless the position carries it already or the candidate's
// prob is below 0.3; a candidate that needs a new mark list when all are in
// use does not take the mark.
void add_mark(int p, int code, WordCandidate *candidate);
// Clears all the candidate's marks, whatever the code.
void remove_mark(int code, WordCandidate *candidate);
// out := the candidate's mark codes (most recent list entry first), at most
// size of them; returns their number. No marks: the single code kNoMark.
int candidate_marks(int *out, int size, const WordCandidate *candidate);
void init_word_candidate(WordCandidate *candidate);
// The first leaf, by position then candidate, whose POS is the category and
// whose EPRED (use_lemma 1) or DICT (0) equals the word; null for none.
ParseNode *find_leaf_by_word(int use_lemma, int category, const char *word);
// ANIMAL, GEONAME, HUMAN, NATION and RIVER set or cleared from the
// proper-noun classes of the leaf's EPRED.
void set_prop_indicators(ParseNode *leaf);
int can_be_nominal(int p);
int subject_precedes(int p);
int lattice_clause_start_ahead(int p);
int verb_with_frames_at(int p);
// Walks from the span's start (plus offset) while the words keep category c;
// returns the position where the run stops.
int category_run_end(const LatticeSpan *span, int c, int offset);
void init_span(int start, int end, LatticeSpan *span);
// The 41 words that may open a clause as connectives ("however", "so",
// "as_well_as", "or_else" ...); the adverb run of category_run_end reads the
// same list.
int is_leading_word(const char *word);

}  // namespace vorlam
