// Modal meanings and word classes: the tables with which Korean generation
// renders English modal verbs and classifies verbs.
//
// The aux load step builds them in image-making mode from four files in
// `dir_aux_data` and restores them from the memory image at every other start,
// four roots in this order: `auxmean_table`, `wclass_index`, `wclass_table`,
// `stative_verbs`.
//
//   "auxmean.dic"     "#" names a modality, "$" a meaning, and a run of lines
//                     "N. text;" fills the entries of that [modality][meaning]
//                     row in order ("/" lines inside a run are comments);
//   "wclass.idx"      line k + 1: the name and byte offset of block k of
//                     "wclass.dic";
//   "wclass.dic"      25 blocks "name {" ... "}": blocks 0 to 23 list words,
//                     block 24 holds "<verb, f1, f2, f3, f4, f5, f6>" lines;
//   "n_stative.verb"  at most 148 verbs that are not stative, one per line.
//
// Every text is a static copy. A line that breaks these layouts stops the
// image with "SYSDIAG: '<file>' line <n>: ..." instead of giving a table that
// files its texts under the wrong key.
#pragma once

#include <cstdio>

namespace vorlam {

constexpr int kAuxModalityCount = 4;  // epistemic, deontic, dynamic, etc
constexpr int kAuxMeaningCount = 4;   // possibility, necessity, probability, none
constexpr int kAuxRowSize = 20;       // entries of one [modality][meaning] row
constexpr int kAuxLineMax = 199;      // longest line of "auxmean.dic", in characters

constexpr int kWordClassBlocks = 25;       // blocks of "wclass.dic"; block 24 is the verb table
constexpr int kWordClassLists = 24;        // blocks 0 to 23: word lists
constexpr int kWordClassIdxLineMax = 49;   // longest line of "wclass.idx"
constexpr int kWordClassWordLineMax = 29;  // longest header or word line of "wclass.dic"
constexpr int kWordClassVerbLineMax = 48;  // longest line of the verb table
constexpr int kWordClassFlagCount = 6;
constexpr int kStativeVerbCount = 148;     // lines of "n_stative.verb" at most
constexpr int kStativeLineMax = 29;        // longest line of "n_stative.verb"

extern const char *const kAuxModalityNames[kAuxModalityCount];
extern const char *const kAuxMeaningNames[kAuxMeaningCount];

// One word of a word-class list.
struct WordCell {
  char *text;
  WordCell *next;
};

// One verb of the verb table; record 0 of the table holds the count in flags.
struct WordClassRecord {
  char *word;
  int flags;  // 0x20 for the first flag of the line ... 0x01 for the sixth
};

// ---- the tables (static pool, restored from the image) ----
// auxmean_table[modality][meaning][entry]: the text of the entry (letter
// code), null when unused. Three levels of pointer arrays: 4 x 4 x 20.
extern char ****auxmean_table;
// 25 list heads; heads 0 to 23 are the word lists of blocks 0 to 23, head 24
// stays null.
extern WordCell **wclass_index;
// count + 1 records: record 0 {null, count}, records 1 to count the verbs.
extern WordClassRecord *wclass_table;
// kStativeVerbCount + 1 texts, each a line with its newline; null after the last.
extern char **stative_verbs;

// ---- loaders (the aux step) ----
// "auxmean.dic" missing: StartupFailure (exit code 1, standard error).
void load_aux_meanings();
// Any of the three files missing: StartupFailure (exit code 1, standard error).
void load_word_classes();

// ---- supporting operations ----

// The Korean morpheme category of a tag name of the morpheme strings:
// "finalending" FE, "prefinal" PF, "post" POST, "noun" NOUN, "adj" ADJ,
// "verb" VERB; anything else (compared exactly) BLANK.
int korean_category_code(const char *name);

// The next piece of `text` from *position up to `delimiter`: the text is cut
// there and *position moved past the delimiter. When no delimiter follows, the
// rest is returned and *position becomes -1; from then on null is returned.
// REQUIRES: *position is -1 or lies within the text; delimiter is not empty.
char *split_next(int *position, char *text, const char *delimiter);

// The text of an entry line: what follows its first "." less the line's last
// character (the line is given without its newline). A static copy; null when
// the line has no "." or nothing after it.
char *aux_meaning_text(const char *line);

// flags |= flag on the record.
void add_word_class_flag(WordClassRecord *record, int flag);

// Writes every table of the aux step, one line per item, for comparing a
// restored image with the tables built from text.
void dump_aux_tables(std::FILE *out);

}  // namespace vorlam
