// The conjunction dictionary "dic.cnj" (scrambled, in "mirvo-data"): the
// Korean translations of English conjunctions.
//
// Two readers use it. The conj dic load step builds `conj_table` in
// image-making mode (one root of the memory image): entry i, filled from the
// i-th entry of the file, holds a default translation and a list of
// translations conditioned on features of the clauses that the conjunction
// joins. The table does not store names: an entry is found by its position,
// so the file must hold exactly the 95 entries of kConjEntryNames in that
// order, and the loader refuses any other file with the file and line of the
// first entry out of place. While a sentence is analysed, `lookup_conj_dic`
// reads the sense lines ("#") of one conjunction from the file's mapping.
//
// An entry:
//   "name"                the name line
//   *(c c)(c): text       a conditioned translation ("*" lines, in order)
//   $: text               the default translation
//   #head: items          sense lines, with "/" comments and "N) item" lines
//                         continuing a numbered item list
// and one empty line after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/core/data_file.h"
#include "engine/core/dict_records.h"

namespace vorlam {

constexpr int kConjEntryCount = 95;
// Longest line of "dic.cnj", in characters without its newline: with the
// newline and the terminator it fills the lookup's 512-byte line buffer.
constexpr int kConjLineMax = 510;
constexpr int kConjTextMax = 127;  // longest translation text, in characters

extern const char *const kConjEntryNames[kConjEntryCount];  // in file order

// One cell of a condition's mask list. A mask holds for a clause when all of
// its bits are among the clause's features.
struct ConjMask {
  std::uint32_t mask;
  ConjMask *next;
};

// One conditioned translation. Both mask lists hold at least one cell: the
// clause masks (one per conjunct, or the subordinate clause's) and the parent
// mask.
struct ConjCondition {
  ConjMask *clause_masks;
  ConjMask *parent_masks;
  char *text;
  ConjCondition *next;
};

struct ConjEntry {
  char *default_text;         // null when the entry has no "$" line
  ConjCondition *conditions;  // in file order; null when none
};

// kConjEntryCount entries in the static pool, restored from the image; all
// null when the data root has no "dic.cnj".
extern ConjEntry *conj_table;

// The conj dic step (one root).
void load_conj_dic();

// The sense lines of the word's entry as records of the per-sentence pool,
// the last line's record first; null when the word has no entry or the entry
// no "#" line. The file is mapped at the start (or at the first lookup) and
// read from memory; when it is missing, "Error. Can't open the file
// \"<path>\".\n" goes to standard error. The parsed expressions of the items
// are left null.
DictSense *lookup_conj_dic(const char *word);

// ---- supporting operations ----

// Condition flags of a "*" line's tokens.
constexpr std::uint32_t kCondOpen = 0x1, kCondClose = 0x2, kCondOpenParent = 0x4, kCondCloseParent = 0x8,
                        kCondBlank = 0x10;

// The flag of the condition token at text[*position], which *position is
// moved past; 0 at the end of the text or at a character that begins no
// token (then *position stays). A token is known by its first character
// (and the second, fourth or sixth for "P" and "C") and has a fixed length;
// a token that would run past the end of the text gives 0.
std::uint32_t next_condition_token(const char *text, int *position);

// Splits a line at its first ":": before := the text up to it (leading and
// trailing blanks and tabs removed), after := the text behind it (the same).
// Returns 1, or 0 when the line has no ":" (before then holds the whole
// trimmed line, after is empty) or a part did not fit its buffer.
int split_at_colon(const char *line, char *before, std::size_t before_size, char *after, std::size_t after_size);

// 1 when the text, after leading blanks, begins with a digit and ")".
int is_numbered_item(const char *text);

// Appends to buffer (size bytes) every following line of the file from
// *offset that is a numbered item, each after one blank; *offset is left at
// the first line that is not one.
void append_numbered_lines(const DataFile *file, std::size_t *offset, char *buffer, std::size_t size);

// Reads the line at *offset of the mapped file into buffer (kConjLineMax + 2
// bytes), the newline kept, and moves *offset past it; null at the end of the
// file.
char *read_conj_line(const DataFile *file, std::size_t *offset, char *buffer);

// Writes the table, one line per item, for comparing a restored image with
// the table built from text.
void dump_conj_table(std::FILE *out);

}  // namespace vorlam
