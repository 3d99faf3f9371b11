// The base dictionary: the readings of a word's line of "base.dic", found
// through the sampled index "base.idx".
//
// A line is KEY "," READING ";" READING ...; a reading is its part-of-speech
// digit and fields ":" letter value. The lookup bisects the index to a
// stretch of lines, scans it for the key and parses the readings text. A line
// that breaks the layout gives no readings and one message naming its word;
// nothing in a line can write past a reading's fields.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/text.h"
#include "engine/lexicon/lex_tables.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"

namespace vorlam {

// ---- index_range ----

void index_range(const IndexTable *table, const char *word, long &start, long &end) {
  start = end = -1;
  int count = table != nullptr ? index_count(table) : 0;
  if (count < 1) return;  // an empty index finds nothing
  if (std::strcmp(word, table[1].word) < 0 || std::strcmp(word, table[count].word) > 0) return;
  int lo = 1, hi = count, previous = 0;
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (mid == previous) break;  // the stretch no longer narrows
    previous = mid;
    int cmp = std::strcmp(word, table[mid].word);
    if (cmp == 0) {
      lo = mid;
      break;
    }
    if (cmp < 0)
      hi = mid;
    else
      lo = mid;
  }
  start = table[lo].offset;
  end = table[hi].offset;
}

// ---- messages ----

// Each fault is told once per process: a word is looked up many times.
static void report_once(const std::string &message, std::FILE *out) {
  static std::set<std::string> told;
  if (!told.insert(message).second) return;
  std::fputs(message.c_str(), out);
  std::fflush(out);
}

static void report_bad_line(const char *word, const char *why) {
  report_once("SYSDIAG: '" + path_base_dic + "': the line of '" + word + "' " + why + "; the word has no readings\n",
              stderr);
}

// ---- read_base_dic_entry ----

int read_dic_line(const DataFile *file, std::size_t *offset, char *line, int size) {
  std::size_t start = *offset;
  if (size < 2 || !data_file_gets(file, offset, line, static_cast<std::size_t>(size))) return 0;
  std::size_t n = *offset - start;
  // Did the read stop at the end of the file, short of a newline and of a full buffer?
  bool ran_into_end = line[n - 1] != '\n' && n < static_cast<std::size_t>(size) - 1;
  if (std::strchr(line, '\n') != nullptr || ran_into_end) return 1;
  while (*offset < file->size && data_byte(file, (*offset)++) != '\n') {
  }
  return 2;
}

// 1 when the line's key (its text before the first ',', or before its newline
// when it has no comma) is the word.
static int line_key_is(const char *line, const char *word) {
  std::size_t key = std::strcspn(line, ",\n");
  return std::strlen(word) == key && std::strncmp(line, word, key) == 0;
}

// out := the readings text of a found line (without its newline); 0 and a
// message when the line breaks the layout.
static int take_readings_text(const char *word, char *line, int status, char *out, std::size_t size) {
  char *newline = std::strchr(line, '\n');
  if (status == 2 || newline == nullptr) {
    report_bad_line(word, status == 2 ? "is longer than a line read" : "has no newline");
    return 0;
  }
  *newline = '\0';
  const char *comma = std::strchr(line, ',');
  if (comma == nullptr) {
    report_bad_line(word, "has no comma");
    return 1;
  }
  if (!copy_field(out, size, comma + 1)) {
    out[0] = '\0';
    report_bad_line(word, ("has readings longer than " + std::to_string(size - 1) + " characters").c_str());
    return 0;
  }
  return 1;
}

int read_base_dic_entry(const char *word, char *out, std::size_t size, const DataFile *file) {
  out[0] = '\0';
  long start, end;
  index_range(base_idx, word, start, end);
  if (start < 0 || file == nullptr) return 0;
  // An offset past the end of a file shorter than its index says reads
  // nothing: the read below fails and says so.
  std::size_t at = static_cast<std::size_t>(start);
  char line[kBaseLineSize];
  for (;;) {
    if (at > static_cast<std::size_t>(end)) return 1;  // the stretch holds no line of the word
    int status = read_dic_line(file, &at, line, sizeof line);
    if (status == 0) {
      std::fputs("Base dic fgets error \n", stderr);
      return 0;
    }
    if (line_key_is(line, word)) return take_readings_text(word, line, status, out, size);
  }
}

// ---- parsing the readings ----

// The readings text as it is parsed.
struct ReadingsCursor {
  const char *p;      // the next character
  const char *fault;  // first fault found; null while the text is sound
};

static int ends_value(char c) { return c == ':' || c == ';' || c == '\0'; }

static void fault(ReadingsCursor &c, const char *why) {
  if (c.fault == nullptr) c.fault = why;
}

// A run of decimal digits of at most `max_digits`, ended by a field or
// reading end.
static int read_digits(ReadingsCursor &c, int max_digits) {
  int value = 0, digits = 0;
  while (std::isdigit(static_cast<unsigned char>(*c.p))) {
    if (++digits > max_digits) {
      fault(c, max_digits == 1 ? "has a one-digit field with more digits" : "has a number too long");
      return 0;
    }
    value = value * 10 + (*c.p++ - '0');
  }
  if (digits == 0) fault(c, "has a number field without digits");
  if (!ends_value(*c.p)) fault(c, "has a number field followed by other characters");
  return value;
}

// A text up to the next ':' or ';' (or a run of letters for a lemma) into a
// field of `size` bytes.
static void read_text(ReadingsCursor &c, char *field, std::size_t size, int letters_only) {
  std::size_t n = 0;
  while (!ends_value(c.p[n]) && (!letters_only || std::isalpha(static_cast<unsigned char>(c.p[n])))) ++n;
  if (n >= size) {
    fault(c, letters_only ? "has a lemma too long" : "has a pattern or frame field too long");
    return;
  }
  std::memcpy(field, c.p, n);
  field[n] = '\0';
  c.p += n;
  if (!ends_value(*c.p)) fault(c, "has a lemma that is not letters only");
}

// Fills r from the reading's POS character up to the next ';' or the end.
static void parse_reading(ReadingsCursor &c, RootNode *r) {
  if (*c.p < '1' || *c.p > '9') return fault(c, "has a reading without a part-of-speech digit");
  r->pos = *c.p++ - '0';
  while (c.fault == nullptr && *c.p == ':') {
    char letter = c.p[1];
    c.p += 2;
    switch (letter) {
      case 'A': read_text(c, r->others, sizeof r->others, 0); break;
      case 'B': read_text(c, r->subcat, sizeof r->subcat, 0); break;
      case 'C': r->case_ = read_digits(c, 1); break;
      case 'F': r->form = read_digits(c, 9); break;
      case 'I': r->info = read_digits(c, 9); break;
      case 'L': read_text(c, r->lemma, sizeof r->lemma, 1); break;
      case 'N': r->number = read_digits(c, 1); break;
      case 'P': r->person = read_digits(c, 1); break;
      case 'T': r->type = read_digits(c, 1); break;
      default: return fault(c, "has an unknown field letter");
    }
  }
  if (c.fault == nullptr && *c.p != ';' && *c.p != '\0') fault(c, "has text after a part-of-speech digit");
}

// The readings of a readings text, in order; null and a message when the text
// breaks the layout.
static RootNode *parse_readings(const char *word, const char *text) {
  ReadingsCursor c{text, nullptr};
  RootNode *head = nullptr, *last = nullptr;
  for (;;) {
    while (*c.p == ' ' || *c.p == ';') ++c.p;
    if (*c.p == '\0') break;
    RootNode *r = new_root_node();
    parse_reading(c, r);
    if (c.fault != nullptr) {
      report_bad_line(word, c.fault);
      return nullptr;
    }
    (last != nullptr ? last->next : head) = r;
    last = r;
  }
  return head;
}

// ---- lookup_base_dic ----

RootNode *lookup_base_dic(const char *word) {
  if (word == nullptr || word[0] == '\0' || std::strlen(word) > kMaxLookupWord) return nullptr;
  if (base_dic_file == nullptr) {  // told once, unless there is no data root at all
    if (!path_base_dic.empty()) report_once("SYSDIAG: cannot open file '" + path_base_dic + "'\n", stderr);
    return nullptr;
  }
  char text[kBaseTextSize];
  int ok = read_base_dic_entry(word, text, sizeof text, base_dic_file);
  if (!ok || text[0] == '\0') return nullptr;
  return parse_readings(word, text);
}

}  // namespace vorlam
