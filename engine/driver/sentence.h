// The sentence driver: preparing, dividing, translating and joining one
// sentence.
//
// A sentence is prepared (outer parentheses, single quotes, unbalanced double
// quotes, quoted and bracketed pieces taken out as "X$n" placeholders, a
// leading enumeration mark), divided into parts at the split marks (";", ": ",
// "?", "!", dashes, arrows, a sentence-ending ". ") or else at a coordinating
// conjunction between commas, each part is translated, and the translations
// are joined with separators that echo the marks. Text inside parentheses or
// angle brackets is never divided at a split mark. Every table here is
// rewritten for each sentence; parts live in the per-sentence pool.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/text.h"  // copy_ksc_text

namespace vorlam {

constexpr int kMaxSplitParts = 64;       // parts of one division; the rest stays in the last part
constexpr int kBracketSlots = 10;        // bracketed pieces; more stay in place as written
constexpr std::size_t kBracketPieceSize = 512;

// One quoted, square-bracketed or braced piece taken out of the sentence.
struct BracketPiece {
  char text[kBracketPieceSize];
  char opener;
  char closer;
};

extern char sentence_work[4096];         // working copy that the preparation edits
extern std::string sentence_output;      // the joined translation
extern char *split_parts[kMaxSplitParts];
extern char split_marks[kMaxSplitParts];  // mark dividing part i from part i + 1
constexpr char kLongDashMark = '=';        // the mark of a dash of two or more hyphens
extern int split_part_count;
extern char *quoted_split_parts[kMaxSplitParts];
extern char quoted_split_marks[kMaxSplitParts];
extern int quoted_split_part_count;
extern int quotes_in_brackets;           // a double quote inside brackets became '#'
extern BracketPiece bracket_pieces[kBracketSlots];
extern int bracket_piece_count;

// Translates one sentence into `out` (`out_size` bytes, KS C 5601) and returns
// out. A final newline of `in` is removed in place. An input longer than
// kMaxSentence comes back unchanged; a result that does not fit is cut at a
// character boundary.
char *split_and_translate(char *in, char *out, std::size_t out_size);

// Divide `text` into split_parts / quoted_split_parts; return the part count.
int split_clauses(const char *text);
int split_clauses_quoted(const char *text);
// kind 1 ", and,", 2 ", but,", 3 ", or,": the text before and after the first
// occurrence become the first two parts; returns 2 (0 when it is absent).
int split_at_conjunction(int kind, const char *text);

// A '-' that marks a dash: one preceded by a blank or followed by another
// '-'. One or two glued to the letter or digit after them, at the start or
// after a blank, begin a word and mark nothing: the command-line options
// "-D" and "--verbose", a negative "-5".
int is_dash_mark(const char *text, int i);
int count_dash_marks(const char *text);
int dash_stretches_short(const char *text);
// 1 when the last part of split_parts (which 0) or quoted_split_parts (which 1)
// has content enough to be kept.
int part_has_content(int which, int index);
// Edits `text`, a buffer of `size` bytes, in place.
int handle_quotes(char *text, std::size_t size);
template <std::size_t N> int handle_quotes(char (&text)[N]) { return handle_quotes(text, N); }
void single_to_double_quotes(char *text);
int take_out_bracket_pieces(char *text, std::size_t size);
void translate_bracket_pieces(std::string &text);
void put_back_bracket_pieces(std::string &text);
void mark_enumeration(char *text);
int has_sentence_break(const char *text);
int period_ends_sentence(int index, const char *text);
// 1 for the abbreviations and titles after which a '.' never ends a sentence
// ("Mr.", "etc.", "U.S.", ...); the word is given with its '.'.
int is_abbreviation_or_title(const char *word);
void blank_leading_junk(char *text);

}  // namespace vorlam
