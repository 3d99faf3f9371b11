// Preposition data: for 87 English prepositions, the usage examples and rules
// that the attachment preference and the choice of Korean postpositions
// consult, and one default Korean rendering per letter pair.
//
// The prep load step builds three tables in image-making mode from the files
// of `dir_prep_pinfo` and restores them from the memory image at every other
// start, three roots in this order: `prep_default_table`, `prep_rule_table`,
// `prep_ue_table`. Every table is indexed by the preposition's place in
// kPrepositions.
//
//   "default.prp"   a line "\"prep\"" names the preposition; "$ k" gives its
//                   kind by k ('n', 'v', else a clause); "* f s text" its
//                   default text for the letter pair fs;
//   "<stem>.ue"     usage examples, "first(f) prep second(s) (text)";
//   "<stem>.rul"    rules, in the same layout.
//
// Letter pairs: the word before the preposition is 'n', 's' or 'v', the word
// after it 'n', 'r' or 'v'; the nine pairs are, in slot order, nn nr nv sn sr
// sv vn vr vv. A missing file leaves its part of the tables empty; a line that
// breaks a layout stops the image with "SYSDIAG: '<file>' line <n>: ...".
#pragma once

#include <cstdio>
#include <string>

namespace vorlam {

struct HierCell;  // a semantic hierarchy code of a word (looked up at load time)

constexpr int kPrepCount = 87;
constexpr int kLetterPairCount = 9;
constexpr int kPrepLineMax = 4095;  // longest line of the preposition files, in characters

extern const char *const kPrepositions[kPrepCount];  // in table order

// Kinds of "default.prp"'s "$" line.
constexpr int kPrepKindNone = 0, kPrepKindVerb = 1, kPrepKindNoun = 2, kPrepKindClause = 3;

struct PrepDefault {
  int kind;                      // kPrepKind*
  char *text[kLetterPairCount];  // default text per letter pair; null when none
};

struct PrepUsage {
  char *first_word;
  char *second_word;
  HierCell *first_hier;   // hierarchy codes of the first word for its letter
  HierCell *second_hier;  // the same for the second word
  char *text;
  PrepUsage *next;
};

struct PrepUsageSet {
  PrepUsage *pair[kLetterPairCount];  // one list per letter pair, reverse file order
};

struct PrepRule {
  char *first_word;
  int first_letter;
  char *second_word;
  int second_letter;
  char *text;
  PrepRule *next;
};

// ---- the tables (static pool, restored from the image) ----
extern PrepDefault *prep_default_table;  // kPrepCount records
extern PrepRule **prep_rule_table;       // kPrepCount list heads, reverse file order
extern PrepUsageSet *prep_ue_table;      // kPrepCount records

// ---- loaders (the prep step, in this order) ----
// The prep step: the three loaders in their order.
void load_prep();
void load_prep_defaults();
void load_prep_rules();
void load_prep_usages();

// ---- supporting operations ----

// The place of the preposition in kPrepositions, also for another spelling
// of one of them ("towards", "amongst"); -1 when it is none of them.
int prep_index(const char *prep);
// The slot of a letter pair (0 to 8); -1 for letters outside the nine pairs.
int letter_pair_slot(int first_letter, int second_letter);

// The paths of the preposition's usage and rule files (some have shortened
// stems), and the files opened for reading (null when missing).
// REQUIRES: prep is one of kPrepositions.
std::string prep_ue_path(const char *prep);
std::string prep_rul_path(const char *prep);
std::FILE *open_prep_ue_file(const char *prep);
std::FILE *open_prep_rul_file(const char *prep);

// One usage or rule line "first(f) prep second(s) (text)" (without its
// newline). The words and the text are copied into buffers of `size` bytes
// each. Returns 1 when both words with their letters and the text were found,
// 0 when the line ends early (the later fields are then empty) or a field does
// not fit.
int parse_prep_line(const char *line, char *first, int *first_letter, char *second, int *second_letter, char *text,
                    std::size_t size);

// A "*" line of "default.prp": the second and third blank-separated tokens
// are the letters, the text starts after the single blank that follows the
// third. Returns 1, or 0 when a token or the text is missing.
int parse_default_line(const char *line, int *first_letter, int *second_letter, std::string &text);

// Allocate one entry in the static pool, copy the texts, register the
// pointers, put the entry in front of the list and return the new head. A
// usage entry gets the hierarchy codes of its words for their letters
// (lookup_hier_static; null for a word the hierarchy lacks).
PrepUsage *make_ue_entry(PrepUsage *list, const char *first, int first_letter, const char *second,
                         int second_letter, const char *text);
PrepRule *make_rul_entry(PrepRule *list, const char *first, int first_letter, const char *second, int second_letter,
                         const char *text);

// Writes the three tables, one line per item (a usage entry with the
// hierarchy codes of both words), for comparing a restored image with the
// tables built from text.
void dump_prep_tables(std::FILE *out);

}  // namespace vorlam
