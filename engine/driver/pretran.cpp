/*
 * Loads a table of fixed phrases with their translations and looks up whole sentence parts in it.
 * A line is split at its colon, checked against the field sizes and stored as an entry; the
 * entries go into a pointer array closed by a record with flag 0, which is where the lookup loop
 * stops. A lookup divides the part into words once, then walks the entries in order and lets the
 * comparison decide whether to take one, go on or give up. That early stop relies on the ascending
 * order of the file, because nothing here sorts the entries.
 */
#include "engine/driver/pretran.h"

#include <cstdio>
#include <cstring>

#include "engine/core/config.h"
#include "engine/core/image.h"
#include "engine/core/line_reader.h"
#include "engine/core/text.h"
#include "engine/parser/pattern.h"
#include "engine/driver/load.h"
#include "engine/driver/sentence.h"

namespace vorlam {

SentenceEntry **sentence_table = nullptr;

namespace {

// The table of `entries` followed by the end record.
SentenceEntry **store_table(const std::vector<SentenceEntry *> &entries) {
  auto **table = static_pointers<SentenceEntry *>(entries.size() + 1);
  for (std::size_t i = 0; i < entries.size(); ++i) table[i] = entries[i];
  table[entries.size()] = static_new<SentenceEntry>();  // flag 0: the end
  return table;
}

// A part's word as the table holds it: lower case, cut at its first '.'.
std::string lookup_form(const std::string &word) {
  // Without a '.', find gives npos and substr keeps the whole word; a word that begins with '.'
  // becomes empty.
  std::string form = word.substr(0, word.find('.'));
  str_lower(form.data());
  return form;
}

}  // namespace

void load_sentence_table() {
  // A table restored from the image is used as it is; only otherwise is the file read and the
  // result registered for saving.
  if (restore_root(&sentence_table)) return;
  sentence_table = read_sentence_table(join_path(dir_data_index, "pretran.dic").c_str());
  save_root(sentence_table);
}

SentenceEntry **read_sentence_table(const char *path) {
  OpenFile f(path, "r");
  if (f.file == nullptr) {
    std::fputs("pre translation file is not found\n", stderr);
    // An end record alone keeps the table non-null, so a lookup simply finds nothing.
    return store_table({});
  }
  LineReader in(path, f.file, kSentenceLineMax);
  std::vector<SentenceEntry *> entries;
  while (in.next()) entries.push_back(make_sentence_entry(in));
  std::fprintf(stderr, "load pre translation completed with %d entries\n", static_cast<int>(entries.size()));
  return store_table(entries);
}

int split_sentence_line(const std::string &line, std::string &key, std::string &value) {
  key.clear();
  value.clear();
  std::size_t colon = line.find(':');
  // "k : v" at the least: a phrase, the blank, ':', the blank, a translation.
  if (colon == std::string::npos || colon < 2 || line[colon - 1] != ' ' || colon + 2 >= line.size() ||
      line[colon + 1] != ' ')
    return 0;
  // For "home : X" the colon is at 5, so the key is the 4 bytes before the blank and the value
  // starts at 7.
  key = line.substr(0, colon - 1);
  value = line.substr(colon + 2);
  return 1;
}

SentenceEntry *make_sentence_entry(const LineReader &in) {
  std::string key, value;
  if (!split_sentence_line(in.line, key, value)) in.fail("should be a phrase, \" : \" and its translation");
  // The sizes must be below the field sizes, not equal to them, to leave a byte for the
  // terminating zero.
  if (key.size() >= kSentenceKeySize)
    in.fail("has a phrase of " + std::to_string(key.size()) + " bytes; at most " +
            std::to_string(kSentenceKeySize - 1) + " fit");
  if (value.size() >= kSentenceValueSize)
    in.fail("has a translation of " + std::to_string(value.size()) + " bytes; at most " +
            std::to_string(kSentenceValueSize - 1) + " fit");
  SentenceEntry *entry = static_new<SentenceEntry>();
  entry->flag = 1;
  copy_field(entry->key, key.c_str());
  copy_field(entry->value, value.c_str());
  return entry;
}

std::vector<std::string> pattern_element_texts(const char *text) {
  std::vector<std::string> words;
  const PatternElement *e = compile_pattern(text, 0);
  if (e->next == nullptr && e->text[0] == '\0') return words;  // an empty text
  for (; e != nullptr; e = e->next) words.emplace_back(e->text);
  return words;
}

namespace {

// The words of an entry's phrase: lower-case words between single blanks, as
// the table was made, split without the per-sentence pool (a lookup may walk
// hundreds of entries).
std::vector<std::string> entry_words(const char *key) {
  std::vector<std::string> words;
  for (const char *p = key; *p != '\0';) {
    const char *end = std::strchr(p, ' ');
    std::size_t n = end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p);
    // A doubled or leading blank gives a run of length 0, which adds no word.
    if (n > 0) words.emplace_back(p, n);
    if (end == nullptr) break;
    p = end + 1;
  }
  return words;
}

}  // namespace

int compare_sentence_entry(int n, const std::vector<std::string> &part_words,
                           const std::vector<std::string> &entry_words) {
  if (n <= 0 || part_words.empty()) return -1;
  std::string first = lookup_form(part_words[0]);
  // Only the first words set the order; an entry without words counts as an empty string, which
  // sorts before any other.
  int order = first.compare(entry_words.empty() ? std::string() : entry_words[0]);
  if (static_cast<int>(entry_words.size()) == n && static_cast<int>(part_words.size()) >= n) {
    int k = 0;
    while (k < n && lookup_form(part_words[static_cast<std::size_t>(k)]) == entry_words[static_cast<std::size_t>(k)])
      ++k;
    if (k == n) return 1;
  }
  // Equal first words must give 0, since several entries may share one. For the part "about us",
  // the entry "about me" gives 0, "about us" gives 1, and "contact us" would give -1.
  return order >= 0 ? 0 : -1;
}

int lookup_sentence_table(const char *part, char *out, std::size_t out_size) {
  if (sentence_table == nullptr) return 0;
  std::vector<std::string> words = pattern_element_texts(part);
  int n = static_cast<int>(words.size());
  if (n == 0) return 0;
  for (SentenceEntry **slot = sentence_table; *slot != nullptr && (*slot)->flag != 0; ++slot) {
    int found = compare_sentence_entry(n, words, entry_words((*slot)->key));
    if (found < 0) return 0;  // the entries ascend: none further on can match
    if (found == 1) {
      copy_ksc_text(out, out_size, (*slot)->value);
      return 1;
    }
  }
  return 0;
}

}  // namespace vorlam
