// The lex step's tables: the word-offset indexes of the base dictionary and of
// the tag-count list, the per-letter indexes of the category dictionaries, and
// the lists of "NP.dic" and "VP.dic". The step also maps "base.dic",
// "lpf.lst" and the word lists, which stay mapped for the whole run.
//
// Every loader follows the image's pattern: `restore_root(&root)` gives the
// table in a normal start; in image-making mode it gives 0, and the loader
// builds the table in the static pool (registering every pointer field), then
// hands its root to `save_root`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/data_file.h"
#include "engine/core/line_reader.h"

namespace vorlam {

constexpr int kIndexLineMax = 99;    // longest line of an index file or of NP.dic/VP.dic, in characters

// One cell of an IndexTable.
struct IndexCell {
  char *word;            // a static copy of the word; null in the header and the end cell
  std::int32_t offset;   // byte offset into the dictionary file; the entry count in the header
};
static_assert(sizeof(IndexCell) == 16);

// A word-offset index of a dictionary file: one static area of count + 2
// cells. Cell 0 is the header {null, count}; cells 1 to count are the entries
// in file order (ascending words: the index files are sorted, nothing here
// sorts them); cell count + 1 is zero. Lookups binary-search cells 1 to count.
using IndexTable = IndexCell;

// Entries of a table (its header's count).
inline int index_count(const IndexTable *table) { return table[0].offset; }

// One cell of the NP.dic and VP.dic lists.
struct PhraseCell {
  char *word;
  char *text;
  PhraseCell *next;
};

// The per-letter index categories, in load order.
constexpr int kLetterCategoryCount = 7;
constexpr int kMaxIndexLetters = 26;
struct LetterCategory {
  const char *extension;  // of the index and dictionary files
  const char *letters;    // letters that have a dictionary file of the category
};
extern const LetterCategory kLetterCategories[kLetterCategoryCount];  // adj, adv, nco, nee, nn, npo, vb

// ---- tables of the lex step (all in the static pool, restored from the image) ----
extern IndexTable *base_idx;  // "base.idx": offsets into "base.dic"
extern IndexTable *lpf_idx;   // "lpf.idx": offsets into "lpf.lst"
// Table of letter k of category c ("index" letter "." extension in
// dir_data_index); null for k beyond the category's letters.
extern IndexTable *letter_indexes[kLetterCategoryCount][kMaxIndexLetters];
extern PhraseCell *np_dic;  // "NP.dic"; an empty file gives one cell with null fields
extern PhraseCell *vp_dic;  // "VP.dic"; likewise

// "base.dic" and "lpf.lst", mapped by the lex step (at a start; a load after
// a trapped error finds them mapped) and kept for the whole run; null when
// the data root does not have the file (a reader that needs it reports
// "SYSDIAG: cannot open file" with the path then).
extern const DataFile *base_dic_file;
extern const DataFile *lpf_file;

// ---- the step ----
// Restores (or builds) every table of the lex step, then maps base.dic,
// lpf.lst and the word lists (those mapped already stay as they are).
void load_lex();

// ---- the lex step's loaders ----
// A missing index file gives an empty table (count 0): the category
// dictionaries come with the data, some letters have none yet. A line that
// breaks the layout, or is longer than kIndexLineMax, is a fatal start-up
// failure naming the file and line (exit code 1).
void load_base_idx();
void load_lpf_idx();
void load_adj_index(int k);
void load_adv_index(int k);
void load_nco_index(int k);
void load_nee_index(int k);
void load_nn_index(int k);
void load_npo_index(int k);
void load_vb_index(int k);
// Builds (or restores) the table of letter k of category c into letter_indexes.
void load_letter_index(int c, int k);
void load_np_dic();
void load_vp_dic();
void reserve_marker_area();

// Builds an IndexTable from an index file with a count line (the layout of
// "base.idx"); an absent file gives an empty table.
IndexTable *read_counted_index(const char *path);
// Builds an IndexTable from a per-letter index file; an absent file gives an
// empty table.
IndexTable *read_letter_index(const char *path);
// Builds a phrase list from a file in the layout of "NP.dic"; an absent file
// gives one cell with null fields.
PhraseCell *read_phrase_list(const char *path);

// Lines of an open file, the last one counted even without its newline; the
// file is read from where it stands, in 1,024-byte pieces.
long count_lines(std::FILE *file);

// Unmaps base_dic_file and lpf_file and sets them null, for a start on
// changed data; the engine itself keeps them through a trapped error.
void close_lexicon_files();

// Writes every table of the lex step, one line per cell, for comparing a
// restored image with the tables built from text.
void dump_lex_tables(std::FILE *out);

// The aux step's last loader: the verb stative data of "s_hier.vb" in
// dir_aux_data (verb_hierarchy, leaves.h; one root). A missing file ends the
// start ("verb stative data file not exist", exit code 1); a 46th line or a
// line longer than 1,023 characters is refused with its file and line.
void load_verb_stative_data();

}  // namespace vorlam
