/*
 * Builds the lexicon's in-memory tables: sorted by source file, they are arrays pairing a word
 * with an offset, and two linked lists of phrases. A table loader first asks restore_root for a
 * ready table; if there is none, it parses the text file and hands the result to save_root. In an
 * index, cell 0 holds the entry count, words start at cell 1 and a zero cell follows the last one.
 * A malformed line ends in LineReader's fail, which the parsing code relies on not to return.
 * load_lex runs the loaders and then opens the dictionary files used by lookups.
 */
#include "engine/lexicon/lex_tables.h"

#include <cassert>
#include <climits>
#include <cstring>
#include <string>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "engine/lexicon/hierarchy.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

// The row number is the category number used by load_letter_index, so the rows must keep the order
// of kLetterLoaders and of the constants in load_adj_index to load_vb_index.
const LetterCategory kLetterCategories[kLetterCategoryCount] = {
    {"adj", "abcdefghijklmnopqrstuvwxyz"}, {"adv", "abcdefghilmnoprstuvw"}, {"nco", "abcdefghijklmnopqrstuvw"},
    {"nee", "abcdefghijklmnopqrstuvw"},    {"nn", "abcdefghijklmnopqrstuvwxyz"}, {"npo", "abcdefhilmnprst"},
    {"vb", "abcdefghijklmnopqrstuvwy"},
};

IndexTable *base_idx = nullptr;
IndexTable *lpf_idx = nullptr;
// The second subscript is the letter's position in its category's string, not in the alphabet:
// "adv" has no j or k, so its l is at 9.
IndexTable *letter_indexes[kLetterCategoryCount][kMaxIndexLetters];
PhraseCell *np_dic = nullptr;
PhraseCell *vp_dic = nullptr;
const DataFile *base_dic_file = nullptr;
const DataFile *lpf_file = nullptr;

namespace {

// Most entries one IndexTable can hold: its count + 2 cells fill one static block.
constexpr long kMaxIndexEntries = static_cast<long>(kStaticBlockSize / sizeof(IndexCell)) - 2;

// A decimal number from 0 to INT32_MAX, blanks around it allowed; 0 when the
// text is anything else.
int parse_offset(const std::string &text, std::int32_t &value) {
  // On failure value is left untouched, so a caller must test the result before using it.
  std::size_t at = text.find_first_not_of(" \t");
  if (at == std::string::npos || text[at] < '0' || text[at] > '9') return 0;
  long long v = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    v = v * 10 + (text[at++] - '0');
    // Checking after each digit keeps v small enough that the next multiplication cannot overflow.
    // "2147483648" is refused at its last digit, when 214748364 * 10 + 8 passes INT32_MAX.
    if (v > INT32_MAX) return 0;
  }
  if (text.find_first_not_of(" \t", at) != std::string::npos) return 0;
  value = static_cast<std::int32_t>(v);
  return 1;
}

// Gives count + 2 cells, with the count already in the header; the caller fills cells 1 to count
// and leaves the last one zero. A count of 3 gives cells 0 to 4.
IndexTable *new_index_table(long count, const LineReader &in) {
  if (count > kMaxIndexEntries)
    in.fail("gives " + std::to_string(count) + " entries, more than a table holds (" +
            std::to_string(kMaxIndexEntries) + ")");
  IndexTable *table = static_new_array<IndexCell>(static_cast<std::size_t>(count) + 2, &IndexCell::word);
  table[0].offset = static_cast<std::int32_t>(count);
  return table;
}

// A header whose count stays 0 and an end cell, so code that walks an index needs no null test for
// an absent or empty file.
IndexTable *empty_index_table() { return static_new_array<IndexCell>(2, &IndexCell::word); }

// dir_data_index + "index" letter "." extension
std::string letter_index_path(int c, int k) {
  // For c = 1 and k = 9 the file name is "indexl.adv".
  return join_path(dir_data_index, std::string("index") + kLetterCategories[c].letters[k] + "." +
                                       kLetterCategories[c].extension);
}

// Needs a loaded table, since it reads the header at once. Besides the entries it reports a header
// with a word or an end cell that is not zero, both breaches of the table layout.
void dump_index(std::FILE *out, const std::string &name, const IndexTable *t) {
  int n = index_count(t);
  std::fprintf(out, "%s %d%s\n", name.c_str(), n, t[0].word == nullptr ? "" : " (header word set)");
  for (int i = 1; i <= n; ++i) std::fprintf(out, "  %s %d\n", t[i].word ? t[i].word : "(null)", t[i].offset);
  if (t[n + 1].word != nullptr || t[n + 1].offset != 0) std::fprintf(out, "  (end cell not zero)\n");
}

void dump_phrases(std::FILE *out, const char *name, const PhraseCell *cell) {
  std::fprintf(out, "%s\n", name);
  for (; cell != nullptr; cell = cell->next)
    std::fprintf(out, "  %s | %s\n", cell->word ? cell->word : "(null)", cell->text ? cell->text : "(null)");
}

}  // namespace

// A data file that the load cannot do without is missing: the start ends.
[[noreturn]] static void fail_cannot_open(const char *path) {
  fail_startup(3, std::string("SYSDIAG: cannot open file '") + path + "'.\n");
}

// Maps base.dic or lpf.lst, which stay mapped for the lexicon's lookups.
static const DataFile *open_lexicon_file(const std::string &path) {
  const DataFile *file = open_data_file(path.c_str(), 0);
  if (file == nullptr) fail_startup(1, "SYSDIAG: cannot open file '" + path + "'\n", true);
  return file;
}

void load_lex() {
  load_base_idx();
  load_lpf_idx();
  // Indexed by the same c as kLetterCategories, so both must list the categories in one order.
  static void (*const kLetterLoaders[kLetterCategoryCount])(int) = {
      load_adj_index, load_adv_index, load_nco_index, load_nee_index, load_nn_index, load_npo_index, load_vb_index};
  for (int c = 0; c < kLetterCategoryCount; ++c) {
    int letters = static_cast<int>(std::strlen(kLetterCategories[c].letters));
    for (int k = 0; k < letters; ++k) kLetterLoaders[c](k);
  }
  load_np_dic();
  load_vp_dic();
  // Mapped at a start; the load after a trapped error finds them mapped.
  base_dic_file = open_lexicon_file(path_base_dic);
  lpf_file = open_lexicon_file(path_lpf_lst);
  open_word_lists();
  open_word_dics();
  open_name_files();
}

// ---- the lex step's loaders ----

void load_base_idx() {
  if (restore_root(&base_idx)) return;
  base_idx = read_counted_index(path_base_idx.c_str());
  save_root(base_idx);
}

void load_lpf_idx() {
  if (restore_root(&lpf_idx)) return;
  lpf_idx = read_counted_index(path_lpf_idx.c_str());
  save_root(lpf_idx);
}

void load_letter_index(int c, int k) {
  assert(c >= 0 && c < kLetterCategoryCount);
  assert(k >= 0 && k < static_cast<int>(std::strlen(kLetterCategories[c].letters)));
  // A reference to the slot itself, so that both restore_root and the assignment below store into
  // letter_indexes rather than into a local copy.
  IndexTable *&table = letter_indexes[c][k];
  if (restore_root(&table)) return;
  table = read_letter_index(letter_index_path(c, k).c_str());
  save_root(table);
}

void load_adj_index(int k) { load_letter_index(0, k); }
void load_adv_index(int k) { load_letter_index(1, k); }
void load_nco_index(int k) { load_letter_index(2, k); }
void load_nee_index(int k) { load_letter_index(3, k); }
void load_nn_index(int k) { load_letter_index(4, k); }
void load_npo_index(int k) { load_letter_index(5, k); }
void load_vb_index(int k) { load_letter_index(6, k); }

void load_np_dic() {
  if (restore_root(&np_dic)) return;
  np_dic = read_phrase_list(path_NP_dic.c_str());
  save_root(np_dic);
}

void load_vp_dic() {
  if (restore_root(&vp_dic)) return;
  vp_dic = read_phrase_list(path_VP_dic.c_str());
  save_root(vp_dic);
}

// ---- readers of the text files ----

IndexTable *read_counted_index(const char *path) {
  OpenFile f(path, "r");
  if (f.file == nullptr) fail_cannot_open(path);
  LineReader in(path, f.file, kIndexLineMax);
  // A file without even a count line counts as an empty index, while a missing file ends the
  // start.
  if (!in.next()) return empty_index_table();
  std::int32_t count;
  if (!parse_offset(in.line, count)) in.fail("should hold the number of entries");
  IndexTable *table = new_index_table(count, in);
  int i = 0;
  while (in.next()) {
    // Tested before the cell is written: entry count + 1 would land in the end cell, and later
    // ones beyond the array.
    if (++i > count) in.fail("is one entry more than the count line gives (" + std::to_string(count) + ")");
    // The word ends at the first blank or tab; exactly one character follows.
    std::size_t end = in.line.find_first_of(" \t");
    // end == 0 means that the line starts with a blank, which would give an empty word.
    if (end == std::string::npos || end == 0) in.fail("should be a word, a blank and an offset");
    IndexCell &cell = table[i];
    if (!parse_offset(in.line.substr(end + 1), cell.offset)) in.fail("should end in a decimal offset");
    cell.word = static_copy_text(in.line.c_str(), end);
  }
  // Too few entries would leave cells with null words inside the range that the header declares
  // valid.
  if (i < count)
    in.fail("is the last, but the count line gives " + std::to_string(count) + " entries and the file has " +
            std::to_string(i));
  return table;
}

IndexTable *read_letter_index(const char *path) {
  OpenFile f(path, "r");
  // The category dictionaries come letter by letter: a letter without its
  // dictionary has an empty index.
  if (f.file == nullptr) return empty_index_table();
  LineReader in(path, f.file, kIndexLineMax);
  // These files carry no count line, so a first pass counts the lines to size the table; the
  // rewind then lets the second pass start at the top.
  long count = count_lines(f.file);
  std::rewind(f.file);
  IndexTable *table = new_index_table(count, in);
  for (int i = 1; in.next(); ++i) {
    if (i > count) in.fail("was added while the file was read");
    // The word is everything before the last blank, so it may hold blanks.
    std::size_t end = in.line.find_last_of(" \t");
    // "ice cream 57" splits at position 9 into "ice cream" and 57. A blank after the offset would
    // itself be the last one, leaving an empty offset that is refused below.
    if (end == std::string::npos || end == 0) in.fail("should be a word, a blank and an offset");
    IndexCell &cell = table[i];
    if (!parse_offset(in.line.substr(end + 1), cell.offset)) in.fail("should end in a decimal offset");
    cell.word = static_copy_text(in.line.c_str(), end);
  }
  return table;
}

PhraseCell *read_phrase_list(const char *path) {
  // Allocated before any line is read, so an empty file gives one cell with null word and text,
  // not a null list.
  PhraseCell *first = static_new<PhraseCell>(&PhraseCell::word, &PhraseCell::text, &PhraseCell::next);
  OpenFile f(path, "r");
  if (f.file == nullptr) fail_cannot_open(path);
  LineReader in(path, f.file, kIndexLineMax);
  PhraseCell *last = nullptr;
  while (in.next()) {
    // One leading character, the word up to a blank, the text up to ')'.
    std::size_t blank = in.line.find_first_of(" \t", 1);
    if (in.line.size() < 2 || blank == std::string::npos || blank == 1)
      in.fail("should be a mark, a word, a blank and a text ending in ')'");
    // In "(dog big)" the blank is at 4 and the parenthesis at 8, so the word is the 3 characters
    // from 1 and the text the 3 from 5. The text may hold blanks, and whatever follows the first
    // ')' is ignored.
    std::size_t close = in.line.find(')', blank + 1);
    if (close == std::string::npos) in.fail("has no ')' after its text");
    // The first line fills the cell made above; later ones are linked at the tail, which keeps the
    // file's order.
    PhraseCell *cell = first;
    if (last != nullptr) cell = last->next = static_new<PhraseCell>(&PhraseCell::word, &PhraseCell::text, &PhraseCell::next);
    cell->word = static_copy_text(in.line.c_str() + 1, blank - 1);
    cell->text = static_copy_text(in.line.c_str() + blank + 1, close - blank - 1);
    last = cell;
  }
  return first;
}

// Counts from the current position and leaves the file at its end, so the caller must rewind
// before reading.
long count_lines(std::FILE *file) {
  char piece[1024];
  long lines = 0;
  std::size_t n;
  // Starting with a newline makes an empty file count as 0 lines. A last line without a newline
  // still counts: "a\nb" has one newline but gives 2.
  char last = '\n';
  while ((n = std::fread(piece, 1, sizeof piece, file)) > 0) {
    for (std::size_t i = 0; i < n; ++i)
      if (piece[i] == '\n') ++lines;
    last = piece[n - 1];
  }
  return last == '\n' ? lines : lines + 1;
}

void close_lexicon_files() {
  close_data_file(base_dic_file);
  close_data_file(lpf_file);
  // Cleared so that no pointer to a closed file remains; load_lex sets both again.
  base_dic_file = lpf_file = nullptr;
}

// To be called after load_lex, because dump_index cannot take a null table.
void dump_lex_tables(std::FILE *out) {
  dump_index(out, "base_idx", base_idx);
  dump_index(out, "lpf_idx", lpf_idx);
  for (int c = 0; c < kLetterCategoryCount; ++c) {
    const char *letters = kLetterCategories[c].letters;
    for (int k = 0; letters[k] != '\0'; ++k)
      dump_index(out, std::string(kLetterCategories[c].extension) + " " + letters[k], letter_indexes[c][k]);
  }
  dump_phrases(out, "np_dic", np_dic);
  dump_phrases(out, "vp_dic", vp_dic);
}

}  // namespace vorlam
