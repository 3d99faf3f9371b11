// The word lists of the analysis: contractions with their expansions, the
// multiword prepositions and conjunctions, and the phrasal verbs. Each lookup
// opens its list, reads it from the start and closes it.
#include <cstdio>
#include <string>

#include "engine/core/config.h"
#include "engine/core/text.h"
#include "engine/core/xfile.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

// ---- reading a list ----
// The lists are stored scrambled; the reader gives the end of a list as 0xFF.

constexpr int kListEnd = 0xFF;

static std::FILE *open_word_list(const std::string &path) {
  if (path.empty()) return nullptr;  // no data root: no list
  return xfile_open(path.c_str(), "rb");
}

// line := the next whole line without its newline, however long; 0 at the end.
static int read_list_line(std::FILE *list, std::string &line) {
  line.clear();
  char piece[256];
  while (xfile_gets(piece, sizeof piece, list) != nullptr) {
    line += piece;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      return 1;
    }
  }
  return line.empty() ? 0 : 1;  // a last line without a newline counts
}

// ---- the lists ----

static int is_space_or_tab(int c) { return c == ' ' || c == '\t'; }

// A line of "abbr.dic" is a key and its expansion after blanks. A line that
// begins with '&' ends the list; a '&' inside a line ends that line, and what
// follows it is read as the next line.
int find_abbreviation(const char *word, char *expansion, std::size_t size) {
  std::FILE *list = open_word_list(path_abbr_dic);
  if (list == nullptr) return 0;
  std::string key;
  std::string rest;
  int found = 0;
  int c = xfile_getc(list);
  while (c != kListEnd && c != '&') {
    key.clear();
    rest.clear();
    while (is_space_or_tab(c)) c = xfile_getc(list);
    while (c != kListEnd && c != '\n' && c != '&' && !is_space_or_tab(c)) {
      key += static_cast<char>(c);
      c = xfile_getc(list);
    }
    while (is_space_or_tab(c)) c = xfile_getc(list);
    while (c != kListEnd && c != '\n' && c != '&') {
      if (rest.size() < static_cast<std::size_t>(kMaxExpansion)) rest += static_cast<char>(c);
      c = xfile_getc(list);
    }
    if (key == word) {
      found = 1;
      break;
    }
    if (c != kListEnd) c = xfile_getc(list);  // past the '\n' or '&' that ended the line
  }
  std::fclose(list);
  if (found) copy_field(expansion, size, rest.c_str());
  return found;
}

int word_list_has(const std::string &path, const char *line) {
  std::FILE *list = open_word_list(path);
  if (list == nullptr) return 0;
  std::string entry;
  int found = 0;
  while (!found && read_list_line(list, entry)) found = entry == line;
  std::fclose(list);
  return found;
}

int in_d_prep_dic(const char *line) { return word_list_has(path_d_prep_dic, line); }
int in_d_conj_dic(const char *line) { return word_list_has(path_d_conj_dic, line); }
int in_d_verb_dic(const char *line) { return word_list_has(path_d_verb_dic, line); }

}  // namespace vorlam
