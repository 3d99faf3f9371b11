// The program tables of morphological synthesis and the small Korean string
// operations that generation and transfer apply to function words and
// predicates.
//
// The Korean of both tables and of every literal is stored in the letter code
// (korean_literals.txt) and never changed: the start-up converts it into the
// working tables below, afresh at every start, so a start after a trapped
// error gives the same tables as the first. An empty literal matches no text.
// The string operations work in place on the caller's buffer, bounded by its
// size: a result that would not fit leaves the buffer as it was (with a trace
// line while the generation trace is on).
#pragma once

#include <cstddef>

#include "engine/core/kstruct.h"
#include "engine/core/treenode.h"

namespace vorlam {

// ---- the tables ----
constexpr int kMorphPairTextSize = 32;  // each text of a pair row, with its terminator
constexpr int kMorphPairRowCount = 44;  // rows of the pair table, before its empty end row
constexpr int kStaticMorphCount = 5;    // records of the static stem table

struct MorphPairRow {
  char first[kMorphPairTextSize];     // a function word
  char second[kMorphPairTextSize];    // the function word after it
  char combined[kMorphPairTextSize];  // the one that replaces both
};

// The working tables: rows in the working form, ended by a row whose first
// text is empty (unused rows are empty); stems with their category (unused
// records have an empty form).
extern MorphPairRow morph_pair_table[kMorphPairRowCount + 1];
extern MorphRec static_morph_table[kStaticMorphCount];

// The kgen step's start-up conversions (no root of the memory image). The
// pair table; the static stems and the literals of synthesis.
void init_morph_pair_table();
void init_static_morph_table();

// The combined text of the first row whose first two texts are a and b; null
// when none.
const char *morph_pair_lookup(const MorphPairRow *table, const char *a, const char *b);
// The category of a stem: when `category` is of the VP class and `word` is
// the form of a static stem, that stem's category; otherwise, when `word` is
// the literal that keeps the category, `category`; otherwise 0.
int static_morph_kind(int category, const char *word);

// ---- the literals ----
// Roles of the literals of synthesis, in the order of kSynthLiteralStored.
enum SynthLiteral {
  kLitPostAsVerb, kLitKeepsCategory,
  kLitNounFrom1, kLitNounTo1, kLitNounFrom2, kLitNounTo2, kLitNounFrom3, kLitNounTo3, kLitNounFrom4, kLitNounTo4,
  kLitNounMark, kLitNounDropped,
  kLitStrip1, kLitStrip2, kLitStrip3, kLitStrip4, kLitStrip5, kLitStripReplacement12, kLitStripReplacement3,
  kLitCopulaPrefix, kLitCopula1, kLitCopula2, kLitCopula3,
  kLitPredicateEnding, kLitPredicateAfterLatin,
  kLitTenseA, kLitTenseB, kLitTenseC, kLitTenseD, kLitTenseE, kLitTenseF, kLitTenseG, kLitTenseH, kLitTenseI,
  kLitTenseJ, kLitTenseK, kLitTenseL,
  kLitIrregularRemark1, kLitIrregularRemark2, kLitIrregularSecondForm, kLitIrregularToR, kLitIrregularToDi,
  kLitIrregularEnd1, kLitIrregularEnd2,
  kLitLabelR, kLitLabelBI, kLitLabelDI, kLitLabelHI, kLitLabelEUI, kLitLabelRI, kLitLabelREOI, kLitLabelSI,
  kLitLabelREUI, kLitLabelUI, kLitLabelYEOI, kLitLabelKEORAI, kLitLabelNEORAI,
  kLitSubtreeAll, kLitCombineMark,
  kLitSecondSense1, kLitSecondSense2, kLitSecondSense3, kLitSecondSense4, kLitSecondSense5,
  kSynthLiteralCount
};
constexpr int kSynthLiteralSize = 64;  // a literal in the working form, with its terminator

// The working form of each literal (set by init_static_morph_table; tests
// may write their own).
extern char synth_literals[kSynthLiteralCount][kSynthLiteralSize];
inline const char *synth_literal(int role) { return synth_literals[role]; }
// 1 when s equals the literal (never for an empty literal).
int is_literal(const char *s, int role);
// 1 when s begins (ends) with the literal (never for an empty literal).
int begins_with_literal(const char *s, int role);
int ends_with_literal(const char *s, int role);

// ---- the string operations (working form, in place) ----

// A noun's function word: one of four whole words becomes its replacement;
// otherwise, when it begins with the mark, the dropped literal is removed
// from its beginning.
void normalize_noun_particle(char *s, std::size_t size);
template <std::size_t N> void normalize_noun_particle(char (&s)[N]) { normalize_noun_particle(s, N); }
// A predicate's function word: five beginnings replaced in turn, each step on
// the result of the one before; the first two by one literal, the third by
// another, the last two deleted.
void strip_fword_prefix(char *s, std::size_t size);
template <std::size_t N> void strip_fword_prefix(char (&s)[N]) { strip_fword_prefix(s, N); }
// 1 when the function word is an ending of the copula.
int is_copula_ending(const char *s);
// A verb or adjective (category VERB or ADJ) in its citation form becomes
// its stem; a stem ending in a Latin letter takes the verb-making literal.
// Any other category, or an empty s, is left alone.
void adjust_predicate(char *s, std::size_t size, int category);
template <std::size_t N> void adjust_predicate(char (&s)[N], int category) { adjust_predicate(s, N, category); }
// 1 when the connective ending of the node (its function word) keeps the
// clause's tense to itself.
int particle_keeps_tense(treenode *node);

// Replaces the beginning (ending) old_part of s by new_part, only when s
// begins (ends) with it and the result fits the buffer; 1 when replaced. A
// result that would not fit leaves s as it was and writes a trace line.
int replace_prefix_fitting(char *s, std::size_t size, const char *old_part, const char *new_part);
int replace_suffix_fitting(char *s, std::size_t size, const char *old_part, const char *new_part);

}  // namespace vorlam
