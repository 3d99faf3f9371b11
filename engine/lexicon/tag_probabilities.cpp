// Tag probabilities: the Penn tag counts of a word form in "lpf.lst", turned
// into relative frequencies, with the tags that no reading of the word
// supports counted as 0.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/config.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/lexicon/lex_tables.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"

namespace vorlam {

int lpf_missing_reported;  // 1 once a missing "lpf.lst" has been reported; every later word takes the default quietly

ProbRec *new_prob_rec() {
  ProbRec *t = sent_new<ProbRec>();
  copy_field(t->tag, " ");
  return t;
}

int tag_class(const char *tag) {
  struct TagClass {
    const char *tag;
    int pos;
  };
  static const TagClass kClasses[] = {
      {"NN", 1},  {"NNS", 1}, {"NP", 1},  {"NPS", 1}, {"FW", 1},  {"POS", 1},  {"SYM", 1}, {"$", 1},   {"#", 1},
      {"MD", 2},  {"VB", 2},  {"VBD", 2}, {"VBG", 2}, {"VBN", 2}, {"VBP", 2},  {"VBZ", 2}, {"JJ", 3},  {"JJR", 3},
      {"JJS", 3}, {"PDT", 3}, {"PP$", 3}, {"EX", 4},  {"RB", 4},  {"RBR", 4},  {"RBS", 4}, {"RP", 4},  {"UH", 4},
      {"PP", 5},  {"WP", 5},  {"WP$", 5}, {"CC", 6},  {"TO", 7},  {"CD", 10},  {"IN", 12}, {"DT", 14}, {"WDT", 14},
      {"LS", 0},  {"WRB", 0},
  };
  for (const TagClass &c : kClasses)
    if (std::strcmp(tag, c.tag) == 0) return c.pos;
  return 11;
}

int is_exempt_tag(const char *tag) {
  static const char *const kExempt[] = {"CD", "DT", "IN", "LS", "UH", "WRB"};
  for (const char *t : kExempt)
    if (std::strcmp(tag, t) == 0) return 1;
  return 0;
}

int tag_unsupported(const char *tag, const RootNode *readings) {
  if (is_exempt_tag(tag)) return 0;
  int pos = tag_class(tag);
  for (const RootNode *r = readings; r != nullptr; r = r->next)
    if (r->pos == pos) return 0;
  return 1;
}

// ---- the list ----

// 1 when the line's key (its text up to the first blank) is `word`.
static int line_key_is(const char *line, const char *word) {
  std::size_t len = std::strlen(word);
  return std::strncmp(line, word, len) == 0 && (line[len] == ' ' || line[len] == '\n' || line[len] == '\0');
}

int read_lpf_entry(char (&out)[kLpfLineSize], const char *word, const DataFile *file) {
  out[0] = '\0';
  long start, end;
  index_range(lpf_idx, word, start, end);
  if (file == nullptr || start < 0) return 0;
  std::size_t at = static_cast<std::size_t>(start);
  char line[kLpfLineSize];
  for (;;) {
    if (at > static_cast<std::size_t>(end)) return 0;  // the stretch holds no line of the word
    int status = read_dic_line(file, &at, line, sizeof line);
    if (status == 0) {
      std::fputs("Prob dic fgets error \n", stderr);
      return 0;
    }
    if (!line_key_is(line, word)) continue;
    char *newline = std::strchr(line, '\n');
    if (status == 2 || newline == nullptr) return 0;  // a cut or unfinished line
    *newline = '\0';
    copy_field(out, line);
    return 1;
  }
}

// The fields of a line after the word: tag, count, tag, count, ..., total.
// Each tag starts a record (the first is `first`); returns the total.
static long parse_tag_fields(const char *line, ProbRec *first) {
  const char *p = std::strchr(line, ' ');
  if (p == nullptr) return 0;  // a word without fields
  while (*p == ' ') ++p;
  ProbRec *last = nullptr;
  int expect_tag = 1;
  for (;;) {
    const char *blank = std::strchr(p, ' ');
    std::size_t len = blank != nullptr ? static_cast<std::size_t>(blank - p) : std::strlen(p);
    char field[kLpfLineSize];
    substring(field, p, 0, static_cast<int>(len) - 1);
    if (blank == nullptr) return std::atol(field);  // the field that ends the line is the total
    if (expect_tag) {
      ProbRec *t = last == nullptr ? first : new_prob_rec();
      copy_field(t->tag, field);  // a tag longer than 11 characters is cut
      if (last != nullptr) last->next = t;
      last = t;
    } else {
      last->count = static_cast<int>(std::atol(field));
    }
    expect_tag = !expect_tag;
    // The next field starts two characters after the blank (the file puts two blanks).
    p = blank[1] != '\0' ? blank + 2 : blank + 1;
  }
}

// The records of one word, or null when the list has no tag for it.
static ProbRec *read_word_tags(WordRec *w) {
  char key[kWordTextSize];
  copy_field(key, w->text);
  if (w->mark == kMarkCapital) key[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
  w->total = 0;
  if (lpf_file == nullptr) {  // the data root has no "lpf.lst": every word takes the default
    if (!lpf_missing_reported)
      std::fprintf(stderr, "SYSDIAG: cannot open file '%s': every word is tagged NN\n", path_lpf_lst.c_str());
    lpf_missing_reported = 1;
    return nullptr;
  }
  char line[kLpfLineSize];
  if (!read_lpf_entry(line, key, lpf_file)) return nullptr;
  ProbRec *first = new_prob_rec();
  w->total = static_cast<int>(parse_tag_fields(line, first));
  return std::strcmp(first->tag, " ") == 0 ? nullptr : first;
}

int tag_probabilities(WordRec *first, int use_default, const WordRec *stop) {
  for (WordRec *w = first; w != stop; w = w->next) {
    w->probs = read_word_tags(w);
    if (w->probs == nullptr && use_default == 1) {
      ProbRec *t = new_prob_rec();
      copy_field(t->tag, "NN");
      t->count = 1;
      t->prob = 1.0;
      w->probs = t;
    }
  }
  for (WordRec *w = first; w != stop; w = w->next) {
    if (w->total != 0) {
      for (ProbRec *t = w->probs; t != nullptr; t = t->next)
        t->prob = static_cast<double>(t->count) / static_cast<double>(w->total);
    } else if (w->probs != nullptr) {
      w->probs->prob = 1.0;
    }
  }
  for (WordRec *w = first; w != stop; w = w->next)
    for (ProbRec *t = w->probs; t != nullptr; t = t->next)
      if (tag_unsupported(t->tag, w->readings)) t->count = 0;
  return 1;
}

}  // namespace vorlam
