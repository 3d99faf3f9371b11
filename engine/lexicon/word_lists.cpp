// The word lists of the analysis: contractions with their expansions, the
// multiword prepositions and conjunctions, and the phrasal verbs.
//
// A lookup must not read its list from the start for every word pair: each
// list is read once from its mapping into a table (at its first lookup after
// the file was mapped) that gives every key the answer that reading the list
// from its start would give. A list of lines becomes the sorted set of its
// lines; the contraction list keeps, for each key, the expansion of its first
// line, as a reading from the start stops there.
#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

namespace {

// ---- reading a list ----
// The lists are stored scrambled; the reader gives the end of a list as 0xFF,
// so a 0xFF byte in a list ends it too.

constexpr int kListEnd = 0xFF;
constexpr std::size_t kPiece = 256;  // bytes of one line read, with the terminator

int next_byte(const DataFile *list, std::size_t *at) {
  return *at < list->size ? data_byte(list, (*at)++) : kListEnd;
}

// line := the next whole line without its newline, however long; 0 at the
// end. The line is put together from pieces as C strings, so a NUL byte cuts
// its piece short.
int read_list_line(const DataFile *list, std::size_t *at, std::string &line) {
  line.clear();
  char piece[kPiece];
  while (data_file_gets(list, at, piece)) {
    line += piece;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      return 1;
    }
  }
  return line.empty() ? 0 : 1;  // a last line without a newline counts
}

int is_space_or_tab(int c) { return c == ' ' || c == '\t'; }

// ---- the tables ----

struct WordList {
  const DataFile *file = nullptr;  // the mapping the table was built from; null before
  long serial = 0;                 // its serial then
  std::vector<std::string> lines;  // a list of lines: its lines, sorted
  std::map<std::string, std::string, std::less<>> expansions;  // the contraction list: key -> first expansion
};

// Tables by the plain path of their list, one map per kind of list.
using WordListMap = std::unordered_map<std::string, WordList>;
WordListMap line_lists, expansion_lists;

void read_lines(WordList &table) {
  std::size_t at = 0;
  std::string line;
  while (read_list_line(table.file, &at, line)) table.lines.push_back(line);
  std::sort(table.lines.begin(), table.lines.end());
}

// A line of "abbr.dic" is a key and its expansion after blanks. A line that
// begins with '&' ends the list; a '&' inside a line ends that line, and what
// follows it is read as the next line.
void read_expansions(WordList &table) {
  const DataFile *list = table.file;
  std::size_t at = 0;
  std::string key, rest;
  int c = next_byte(list, &at);
  while (c != kListEnd && c != '&') {
    key.clear();
    rest.clear();
    while (is_space_or_tab(c)) c = next_byte(list, &at);
    while (c != kListEnd && c != '\n' && c != '&' && !is_space_or_tab(c)) {
      key += static_cast<char>(c);
      c = next_byte(list, &at);
    }
    while (is_space_or_tab(c)) c = next_byte(list, &at);
    while (c != kListEnd && c != '\n' && c != '&') {
      if (rest.size() < static_cast<std::size_t>(kMaxExpansion)) rest += static_cast<char>(c);
      c = next_byte(list, &at);
    }
    table.expansions.try_emplace(key, rest);  // a later line of the same key is never reached
    if (c != kListEnd) c = next_byte(list, &at);  // past the '\n' or '&' that ended the line
  }
}

// The table of the list at `path`, built from its mapping when there is none
// yet or the file was mapped again since; null when the list cannot be
// opened (it has no entries then).
const WordList *word_list(WordListMap &tables, const std::string &path, void (*read)(WordList &)) {
  if (path.empty()) return nullptr;  // no data root: no list
  WordList &table = tables[path];
  if (table.file != nullptr && table.file->serial == table.serial) return &table;  // the common case
  const DataFile *file = open_data_file(path.c_str(), 1);
  if (file == nullptr) return nullptr;
  if (file != table.file || file->serial != table.serial) {
    table = WordList{};
    table.file = file;
    table.serial = file->serial;
    read(table);
  }
  return &table;
}

}  // namespace

// ---- the lists ----

int find_abbreviation(const char *word, char *expansion, std::size_t size) {
  const WordList *table = word_list(expansion_lists, path_abbr_dic, read_expansions);
  if (table == nullptr) return 0;
  auto found = table->expansions.find(word);
  if (found == table->expansions.end()) return 0;
  copy_field(expansion, size, found->second.c_str());
  return 1;
}

int word_list_has(const std::string &path, const char *line) {
  const WordList *table = word_list(line_lists, path, read_lines);
  if (table == nullptr) return 0;
  auto at = std::lower_bound(table->lines.begin(), table->lines.end(), line,
                             [](const std::string &entry, const char *key) { return entry.compare(key) < 0; });
  return at != table->lines.end() && *at == line;
}

int in_d_prep_dic(const char *line) { return word_list_has(path_d_prep_dic, line); }
int in_d_conj_dic(const char *line) { return word_list_has(path_d_conj_dic, line); }
int in_d_verb_dic(const char *line) { return word_list_has(path_d_verb_dic, line); }

void open_word_lists() {
  for (const std::string *path : {&path_abbr_dic, &path_d_prep_dic, &path_d_conj_dic, &path_d_verb_dic})
    if (!path->empty()) open_data_file(path->c_str(), 1);
}

}  // namespace vorlam
