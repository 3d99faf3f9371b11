// Column layouts: a row of a table or a menu whose cells are separated by
// wide runs of blanks is not a sentence; each cell is translated by itself.
#include <cstring>
#include <string>

#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/driver/clause.h"
#include "engine/driver/pretran.h"
#include "engine/driver/segment.h"

namespace vorlam {

namespace {

constexpr int kWideRun = 3;            // blanks that separate two cells
constexpr int kCellLookupMaxWords = 6;  // longest cell looked up in the table, in words

int is_blank_at(const char *part, int i) { return is_blank_char(static_cast<unsigned char>(part[i])); }
int is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Puts around a cell's table translation the tag pieces whose anchor word
// occurs in the cell, from piece `*from` on, two at most.
void wrap_cell_tags(const char *cell, std::string &result, int *from) {
  int wrapped = 0;
  for (int k = *from; k < tag_count && wrapped < 2; ++k) {
    if (tag_placed[k] || tag_words[k][0] == '\0' || std::strstr(cell, tag_words[k]) == nullptr) continue;
    result = wrap_tag_text(k, result);
    copy_field(tag_words[k], kVofFound);
    tag_placed[k] = 1;
    *from = k;
    ++wrapped;
  }
}

// One cell's result: its table translation, the cell itself when it does not
// begin with a letter, else the clause pipeline's translation of the cell in
// lower case; the cell as written when that stays English.
std::string translate_cell(const char *cell, int *tag_from) {
  copy_field(segment_text, cell);
  char found[kSentenceValueSize];
  if (word_count(cell) <= kCellLookupMaxWords && lookup_sentence_table(cell, found, sizeof found)) {
    std::string result = found;
    wrap_cell_tags(cell, result, tag_from);
    return result;
  }
  if (!is_ascii_letter(cell[0])) return cell;
  char lowered[kPartSize], translation[kPartSize];
  copy_field(lowered, cell);
  str_lower(lowered);
  if (translate_clause(lowered, translation, sizeof translation) && !is_ascii_letter(translation[0]))
    return translation;
  return cell;
}

}  // namespace

int is_column_layout(const char *part) {
  int wide = 0, narrow = 0;
  for (int i = 0; part[i] != '\0';) {
    if (!is_blank_at(part, i)) {
      ++i;
      continue;
    }
    int end = i;
    while (part[end] != '\0' && is_blank_at(part, end)) ++end;
    (end - i >= kWideRun ? wide : narrow) += 1;
    i = end;
  }
  return wide >= 6 || (wide >= 4 && wide > narrow) ? 1 : 0;
}

int next_column_cell(int from, std::string &text, const char *part) {
  text.clear();
  int i = from;
  while (part[i] != '\0' && is_blank_at(part, i)) ++i;
  while (part[i] != '\0') {
    if (!is_blank_at(part, i)) {
      text += part[i++];
      continue;
    }
    int end = i;
    while (part[end] != '\0' && is_blank_at(part, end)) ++end;
    if (end - i >= kWideRun) return end - 1;
    if (part[end] != '\0') text += ' ';  // a narrow run inside the cell
    i = end;
  }
  return -1;
}

ColumnCell *make_column_cells(const char *part) {
  ColumnCell *first = nullptr, *last = nullptr;
  std::string text;
  for (int from = 0;;) {
    int end = next_column_cell(from, text, part);
    if (!text.empty()) {
      auto *cell = sent_new<ColumnCell>();
      cell->text = sent_copy_text(text.c_str());
      cell->next = nullptr;
      (last ? last->next : first) = cell;
      last = cell;
    }
    if (end < 0) return first;
    from = end + 1;
  }
}

void translate_columns(const char *part, std::string &out) {
  title_like_segment = 1;
  ColumnCell *cells = make_column_cells(part);
  column_mode = 1;
  int tag_from = 0;
  out.clear();
  for (ColumnCell *cell = cells; cell != nullptr; cell = cell->next) {
    if (cell != cells) out += ' ';
    out += translate_cell(cell->text, &tag_from);
  }
  column_mode = 0;
}

}  // namespace vorlam
