// Helpers shared by the sources of the lexicon.
#pragma once

#include <cstdio>
#include <cstring>

#include "engine/core/data_file.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

// 1 when the word's text is exactly `text`.
inline int is_text(const WordRec *w, const char *text) { return std::strcmp(w->text, text) == 0; }

// 1 when a reading of the list has that part of speech.
inline int readings_have_pos(const RootNode *list, int pos) {
  for (; list != nullptr; list = list->next)
    if (list->pos == pos) return 1;
  return 0;
}

// 1 when the lower-case word is an ordinal written in letters ("third",
// "twelfth", "hundredth").
int is_ordinal_word(const char *s);

// 1 when the word has a reading of that part of speech.
inline int has_reading_of_pos(const WordRec *w, int pos) { return readings_have_pos(w->readings, pos); }

// The lemma of the word's first reading; "" for a word without readings.
inline const char *first_lemma(const WordRec *w) { return w->readings != nullptr ? w->readings->lemma : ""; }

// line := the line of a sorted dictionary file at *offset, newline kept, at
// most size - 1 bytes; *offset moves past it. Returns 0 when nothing could be
// read (at or past the end of the file), 2 when the line was longer than the
// buffer (the rest of it is skipped, so its tail is never read as a line of
// its own), else 1.
int read_dic_line(const DataFile *file, std::size_t *offset, char *line, int size);

// 1 when a + sep + b fits a word text.
inline int join_fits(const char *a, const char *sep, const char *b) {
  return std::strlen(a) + std::strlen(sep) + std::strlen(b) < static_cast<std::size_t>(kWordTextSize);
}

// field := field + sep + b; 0 and field untouched when the result would not fit.
inline int append_joined(char (&field)[kWordTextSize], const char *sep, const char *b) {
  if (!join_fits(field, sep, b)) return 0;
  str_append(field, sep);
  str_append(field, b);
  return 1;
}

}  // namespace vorlam
