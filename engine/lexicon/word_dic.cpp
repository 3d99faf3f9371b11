/*
 * Looks up an English word in a category's dictionary and turns the lines of its entry into linked
 * records. The category and first letter choose the file, an index offset gives the starting
 * point, and the head lines are scanned in byte order until the key matches. The same DicReader,
 * now just past the head line, then goes to an entry parser, which reads on to the next head, so
 * opening, matching and parsing must happen in that order. parse_entry keeps its position in an
 * EntryState and hands lines to the line parsers; user dictionary entries take a shorter route
 * through parse_user_dic_entry.
 */
#include "engine/lexicon/word_dic.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/config.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/conj_dic.h"
#include "engine/lexicon/fword.h"
#include "engine/lexicon/lex_tables.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

char user_dic_path[kUserDicPathSize];
int field_code = 0;

namespace {

constexpr int kPathSize = 4096;

// Searched in both directions: dic_extension goes from category to extension,
// field_of_dic_extension back again. The first match wins, so a repeated value would hide the
// later row.
struct CategoryFile {
  int category;
  const char *extension;
};
// The field dictionaries 120 to 128 follow in this order.
constexpr CategoryFile kCategoryFiles[] = {
    {sym::NOUN, "nn"}, {sym::VERB, "vb"}, {sym::ADJ, "adj"}, {sym::ADV, "adv"}, {323, "nco"}, {105, "nee"},
    {100, "npo"},      {322, "vco"},      {101, "vpo"},      {106, "vee"},      {110, "nsp"}, {115, "nar"},
    {120, "atm"},      {121, "bio"},      {122, "arc"},      {123, "ind"},      {124, "ato"}, {125, "med"},
    {126, "pat"},      {127, "shp"},      {128, "tel"},      {sym::PREP, "prp"}, {sym::PRON, "prn"},
    {kCharDicCategory, "chr"}, {sym::USER_DIC_CATEGORY, "usr"},
};

// Ties a field code to the categories that kCategoryFiles gives extensions for. Field 22, for
// example, has nouns in 323 ("nco") and verbs in 322 ("vco").
struct FieldDics {
  int field;
  int noun;  // category of the field's noun dictionary
  int verb;  // of its verb dictionary; 0 for none
};
// Sports has a verb category but no dictionary behind it, so nothing is found.
constexpr FieldDics kFieldDics[] = {
    {kFieldPolitics, 100, 101}, {kFieldComputer, 323, 322}, {kFieldEconomy, 105, 106}, {kFieldSports, 110, 111},
    {77, 115, 0}, {80, 120, 0}, {81, 121, 0}, {82, 122, 0}, {83, 123, 0}, {84, 124, 0},
    {85, 125, 0}, {86, 126, 0}, {87, 127, 0}, {88, 128, 0},
};

// ASCII letters only and independent of the locale, so the high bytes of Korean text do not count
// as letters.
int is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
int is_user(int category) { return category == sym::USER_DIC_CATEGORY; }

// ---- physical lines ----

// One physical line; a line longer than the buffer keeps what fits and the
// rest of it is dropped, so it never comes back as a line of its own.
int read_physical(DicReader *in, char *buf, std::size_t size) {
  if (!data_file_gets(in->file, &in->offset, buf, size)) return 0;
  // Counted once per physical line, however much of it is dropped below, so that messages name the
  // right line.
  ++in->line;
  std::size_t n = std::strlen(buf);
  // No newline at the end means that the line was cut or that it is the last one of a file without
  // a final newline. In the second case the loop finds nothing more to read.
  if (n > 0 && buf[n - 1] != '\n') {
    char rest[256];
    while (data_file_gets(in->file, &in->offset, rest, sizeof rest)) {
      std::size_t m = std::strlen(rest);
      if (m > 0 && rest[m - 1] == '\n') break;
    }
  }
  return 1;
}

// Replaces one for one, so the length stays the same and words on either side of a joined line
// break remain separate. Handling '\r' makes CRLF files read like LF files.
void newlines_to_blanks(char *s) {
  for (; *s != '\0'; ++s)
    if (*s == '\n' || *s == '\r') *s = ' ';
}

// The first character that is neither a blank nor a tab; '\0' for none.
char first_visible(const char *s) {
  while (*s == ' ' || *s == '\t') ++s;
  return *s;
}

// 1 when the text is KS C 5601: every byte of 0x80 or more is the first or
// second of a two-byte code, both in 0xA1..0xFE; no shift byte of the letter code.
int is_ksc_text(const unsigned char *s) {
  for (; *s != '\0'; ++s) {
    if (*s == static_cast<unsigned char>(kRunOpen) || *s == static_cast<unsigned char>(kRunClose)) return 0;
    if (*s < 0x80) continue;
    // A first byte at the very end of the text is refused too: s[1] is then the terminator, which
    // is below 0xA1, so nothing past it is read.
    if (*s < 0xA1 || *s == 0xFF || s[1] < 0xA1 || s[1] == 0xFF) return 0;
    // Steps over the second byte of the pair; the loop's own increment then reaches the next
    // character.
    ++s;
  }
  return 1;
}

int read_user_line(char *buf, std::size_t size, DicReader *in) {
  char raw[kDicLineSize];
  for (;;) {
    if (!read_physical(in, raw, sizeof raw)) return 0;
    // An empty line, or one character with its newline, is passed on without conversion.
    if (std::strlen(raw) <= 2) {
      copy_field(buf, size, raw);
      break;
    }
    if (is_ksc_text(reinterpret_cast<const unsigned char *>(raw))) {
      kcode_kn(raw, buf, size);
      break;
    }
    std::fprintf(stderr, "%s:%ld: not KS C 5601 text; line skipped\n", in->file->path, in->line);
  }
  newlines_to_blanks(buf);
  return 1;
}

// ---- parsing state of one entry ----

enum class Style { kPlain, kAdverb, kVerb, kAdjective, kPrep };

// Carried from line to line by parse_entry. The pair lines of a sense hang in one list, and
// pair_count tells how many belong to each sub-meaning: a meaning with two pair lines followed by
// one with a single pair line gives a list of three and the counts 2 and 1.
struct EntryState {
  DictSense **senses;       // the list the senses go to
  DictSense *sense;         // the current sense; null before the first and after a skipped '#' line
  DictPairLine *last_pair;  // the last pair line stored under the sense
  // As this is the next free slot, the sub-meaning now open is k - 1, and 0 means that none has
  // been stored yet.
  int k;                    // next sub-meaning of the sense
  int pairs;                // pair lines stored since the last sub-meaning
  // start_sense also sets 3 here, after a '#' line that could not be parsed; parse_entry then
  // passes over '*' lines until the next '#'.
  int phase;                // 0 before the first '#', 1 after a '#', 2 after a meaning line
  int dropping;             // 1 while the pair lines belong to a sub-meaning that was not stored
};

// Walks to the tail on each call, so the records keep the order of the file. An empty list needs
// no special case, because its head is simply the first null link.
template <class T> void append(T **list, T *item) {
  while (*list != nullptr) list = &(*list)->next;
  *list = item;
}

// The count of the sub-meaning that ends: only a stored one has a slot.
void close_sub_meaning(EntryState &st) {
  if (st.sense != nullptr && st.k > 0) st.sense->pair_count[st.k - 1] = st.pairs;
  st.pairs = 0;
}

void start_sense(EntryState &st, const char *line) {
  // Must run before st.sense is replaced, since the last pair count of the old sense is written
  // through that pointer.
  close_sub_meaning(st);
  st.sense = parse_sense_line(line);
  st.last_pair = nullptr;
  st.k = 0;
  st.dropping = 0;
  if (st.sense == nullptr) {
    st.phase = 3;  // the '*' lines under a line that was skipped go with it
    return;
  }
  append(st.senses, st.sense);
  st.phase = 1;
}

void sub_meaning(EntryState &st, const char *line) {
  if (parse_sub_meaning_line(st.k, line, st.sense)) {
    ++st.k;
    st.dropping = 0;
  } else {
    st.dropping = 1;  // its pair lines would be counted for another sub-meaning
  }
  // Set even when the line was refused, so that the next '*' line is judged by its shape and not
  // taken as the first meaning.
  st.phase = 2;
}

// A '*' line under a '#' line.
void sense_star_line(EntryState &st, const char *line) {
  // The first '*' line after a '#' is a meaning whatever its shape; star_line_kind is asked only
  // from the second one on.
  if (st.phase == 1) {
    sub_meaning(st, line);
  } else if (star_line_kind(line) == 2) {
    // The count belongs to slot k - 1, so it has to be stored before sub_meaning moves k on.
    close_sub_meaning(st);
    sub_meaning(st, line);
  } else if (!st.dropping) {
    // A line that cannot be parsed is neither linked nor counted, which keeps the list and
    // pair_count in step.
    if (DictPairLine *pair = parse_pair_line(line)) {
      (st.last_pair != nullptr ? st.last_pair->next : st.sense->pairs) = pair;
      st.last_pair = pair;
      ++st.pairs;
    }
  }
}

// Reads the lines of one entry; 0 when the entry makes the lookup fail.
int parse_entry(DicReader *in, Style style, DictEntry *entry, PrepEntry *prep, ParseNode *node) {
  // All zero means phase 0 with no sense, so '*' lines are read as frames until the first '#'
  // arrives.
  EntryState st{};
  // Just one of entry and prep is given. The preposition style gets a null entry, and its branches
  // below must therefore stay ahead of those that write through entry.
  st.senses = prep != nullptr ? &prep->senses : &entry->senses;
  int second_mode = 0;  // verbs: after "vi"; adjectives: after "ap"; prepositions: after "V"
  char line[kDicLineSize];
  // Category 0 stands for "not the user dictionary" here and selects the reading with '#'
  // continuation and the "//" cut.
  while (read_dic_line(line, sizeof line, in, 0)) {
    char c = first_nonblank_char(line);
    // The next head line ends the entry. It has been consumed by now, so the reader cannot go on
    // to parse that following entry.
    if (c == '"') break;
    const char *text = skip_blanks(line);
    if (c == '#') {
      start_sense(st, line);
    } else if (c == '*' && st.phase == 0) {
      // Before the first '#', a '*' line is a frame. The list it joins depends on the last mode
      // line seen, so the mode line has to come before its frames.
      if (style == Style::kPrep) {
        if (PrepFrame *f = parse_prep_frame_line(line)) append(second_mode ? &prep->verb_frames : &prep->noun_frames, f);
      } else if (DictFrame *f = style == Style::kAdverb ? parse_adv_frame_line(line) : parse_frame_line(line)) {
        append(second_mode ? &entry->frames2 : &entry->frames1, f);
      }
    } else if (c == '*') {
      if (st.phase != 3) sense_star_line(st, line);
    } else if (style == Style::kPrep) {
      // A line that begins with N or V switches the list for the frames after it; without such a
      // line they go to noun_frames.
      if (c == 'N') second_mode = 0;
      if (c == 'V') second_mode = 1;
    } else if (c == '%') {
      if (entry != nullptr) entry->own_indicators = 1;
      if (node != nullptr) set_indicators_from_line(line, node);
    } else if (c == '(' && (style == Style::kPlain || style == Style::kAdverb)) {
      char buf[kDicLineSize];
      copy_field(buf, line);
      paren_contents(buf);
      entry->text1 = sent_copy_text(buf);
    } else if ((style == Style::kVerb && c == 'v') || (style == Style::kAdjective && c == 'a')) {
      // text begins at the mode letter, so text[1] is the character after it. "vi (...)" gives 'i'
      // for a verb: second_mode becomes 1, the parenthesised text goes to text2 and later frames
      // to frames2. "vt" leads to text1 and frames1; for adjectives "ar" and "ap" do the same.
      char mode = text[1];
      char first = style == Style::kVerb ? 't' : 'r', second = style == Style::kVerb ? 'i' : 'p';
      // An unknown mode, including a lone "v" or "a", makes the whole entry fail, and
      // lookup_listed_word then returns null.
      if (mode != first && mode != second) return 0;
      second_mode = mode == second;
      char buf[kDicLineSize], word[kDicLineSize];
      copy_field(buf, line);
      take_first_word(buf, word, sizeof word);
      paren_contents(buf);
      (second_mode ? entry->text2 : entry->text1) = sent_copy_text(buf);
    }
  }
  // No further line closes the last sub-meaning, so its count is stored here.
  if (st.phase != 0) close_sub_meaning(st);
  return 1;
}

// ---- pieces of frame lines ----

// The text of `line` after its first token, cut at the first '(' and trimmed,
// into head; *groups := where the groups begin (null when none). 0 without a head.
int frame_head(const char *line, char *head, std::size_t size, const char **groups) {
  char buf[kDicLineSize], star[kDicLineSize];
  copy_field(buf, line);
  take_first_word(buf, star, sizeof star);
  // *groups must point into the caller's line, not into the local copy, so the rest is located by
  // length. In "* HEAD (a b)" 10 of 12 characters remain after the star, and rest is line + 2.
  const char *rest = line + (std::strlen(line) - std::strlen(buf));
  const char *open = std::strchr(rest, '(');
  std::size_t n = open != nullptr ? static_cast<std::size_t>(open - rest) : std::strlen(rest);
  std::string h(rest, n);
  copy_field(head, size, h.c_str());
  trim_blanks(head);
  *groups = open;
  return head[0] != '\0';
}

// Calls take(group text) for every "( ... )" group from p on; 0 when a group
// is refused or there are more than kFrameGroups.
template <class Take> int for_each_group(const char *p, Take take) {
  int n = 0;
  // Null groups give no calls and still succeed. A group ends at the first ')', so groups do not
  // nest: "(a b) (c)" calls take(0, "a b") and take(1, "c").
  while (p != nullptr && (p = std::strchr(p, '(')) != nullptr) {
    const char *close = std::strchr(p, ')');
    // A group without ')' runs to the end of the line; close is then null, which also ends the
    // loop.
    std::size_t len = close != nullptr ? static_cast<std::size_t>(close - p - 1) : std::strlen(p + 1);
    // Tested before take is called, so the index passed on stays below kFrameGroups and callers
    // can store at it directly.
    if (n == kFrameGroups) return 0;
    std::string group(p + 1, len);
    if (!take(n++, group.c_str())) return 0;
    p = close;
  }
  return 1;
}

// The blank-separated words of text (also split at '(' and ')') into words[],
// count into *count; 0 when there are more than kFrameGroups.
int split_words_into(const char *text, char **words, int *count) {
  std::string t(text);
  for (char &ch : t)
    if (ch == '(' || ch == ')' || ch == '\t' || ch == '\n') ch = ' ';
  std::size_t at = 0;
  while ((at = t.find_first_not_of(' ', at)) != std::string::npos) {
    std::size_t end = t.find(' ', at);
    if (end == std::string::npos) end = t.size();
    // Words are added from *count on, so the caller must start it at a valid number, 0 for a fresh
    // record. The test comes before the store and keeps the index inside words[].
    if (*count == kFrameGroups) return 0;
    words[(*count)++] = sent_copy_text(t.c_str() + at, end - at);
    at = end;
  }
  return 1;
}

// Fills first[] and second[] from the groups; returns the group count or -1.
int read_pair_groups(const char *groups, char **first, char **second) {
  int count = 0;
  // The callback does not refuse a group, so -1 means too many groups; a line without groups gives
  // 0.
  int ok = for_each_group(groups, [&](int n, const char *group) {
    char english[kDicLineSize], korean[kDicLineSize];
    split_pair_words(group, english, sizeof english, korean, sizeof korean);
    first[n] = sent_copy_text(english);
    second[n] = sent_copy_text(korean);
    count = n + 1;
    return 1;
  });
  return ok ? count : -1;
}

}  // namespace

// ---- files ----

const char *dic_extension(int category) {
  for (const CategoryFile &c : kCategoryFiles)
    if (c.category == category) return c.extension;
  return nullptr;
}

int dic_file_path(int category, const char *word, char *path, std::size_t size) {
  const char *ext = dic_extension(category);
  if (ext == nullptr) return 0;
  std::string p;
  if (is_user(category)) {
    p = user_dic_path;
  } else if (category == kCharDicCategory) {
    p = path_dic_chr;
  } else if (category == sym::PREP || category == sym::PRON) {
    p = join_path(dir_data_dic, std::string("dic.") + ext);
  } else {
    // The word must begin with a letter, which lookup_listed_word checks beforehand. "Folder" in
    // category 323 gives "dicf.nco".
    p = join_path(dir_data_dic, std::string("dic") + static_cast<char>(lower(word[0])) + "." + ext);
  }
  return !p.empty() && copy_field(path, size, p.c_str());
}

long dic_index_offset(const char *word, const char *extension) {
  for (int c = 0; c < kLetterCategoryCount; ++c) {
    if (std::strcmp(kLetterCategories[c].extension, extension) != 0) continue;
    const char *at = std::strchr(kLetterCategories[c].letters, lower(word[0]));
    // The test for an empty word is needed because strchr finds the terminator of the letters
    // string when asked for '\0', which would give an index past the letters.
    if (word[0] == '\0' || at == nullptr) return 0;
    const IndexTable *table = letter_indexes[c][at - kLetterCategories[c].letters];
    if (table == nullptr || index_count(table) == 0) return 0;
    int count = index_count(table);
    // Entries are numbered from 1 to count. Past this test table[1] is not greater than the word,
    // which the search below relies on: table[lo] stays at or before the word throughout.
    if (std::strcmp(word, table[1].word) < 0 || std::strcmp(word, table[count].word) > 0) return 0;
    // The last entry not greater than the word: entries lo..count hold it.
    int lo = 1, hi = count;
    while (lo < hi) {
      // Rounded up, because with hi == lo + 1 a mid rounded down would equal lo and the loop would
      // not end. With apple, bird, cat, dog and the word "car", mid 3 (cat) sets hi to 2, mid 2
      // (bird) sets lo to 2, and the scan starts at bird.
      int mid = (lo + hi + 1) / 2;
      if (std::strcmp(table[mid].word, word) <= 0) lo = mid;
      else hi = mid - 1;
    }
    return table[lo].offset;
  }
  return 0;
}

void open_word_dics() {
  char path[kPathSize];
  for (const CategoryFile &c : kCategoryFiles) {
    // Left out because its path can be changed and the file is read again during a run, unlike the
    // data files opened once here.
    if (is_user(c.category)) continue;
    if (c.category == kCharDicCategory || c.category == sym::PREP || c.category == sym::PRON) {
      // The "a" is only a filler: the paths of these three categories do not depend on the word.
      if (dic_file_path(c.category, "a", path, sizeof path)) open_data_file_once(path, 1);
      continue;
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
      const char word[2] = {letter, '\0'};
      if (dic_file_path(c.category, word, path, sizeof path)) open_data_file_once(path, 1);
    }
  }
}

int open_word_dic(const char *word, int category, DicReader *in) {
  char path[kPathSize];
  if (!dic_file_path(category, word, path, sizeof path)) return 0;
  in->file = is_user(category) ? open_data_file(path, 0) : open_data_file_once(path, 1);
  in->offset = 0;
  // Counting starts at the place where the scan begins. With an index offset the number is
  // therefore not the line number in the file.
  in->line = 0;
  if (in->file == nullptr) return 0;
  const char *ext = dic_extension(category);
  long offset = dic_index_offset(word, ext);
  // An offset from a stale index that lies past the file is no place to start.
  if (offset > 0 && static_cast<std::size_t>(offset) < in->file->size) in->offset = static_cast<std::size_t>(offset);
  return 1;
}

int read_dic_line(char *buf, std::size_t size, DicReader *in, int category) {
  if (size == 0) return 0;
  // Leaves an empty string for a caller that gets 0 at the end of the file.
  buf[0] = '\0';
  if (is_user(category)) return read_user_line(buf, size, in);
  char line[kDicLineSize];
  if (!read_physical(in, line, sizeof line)) return 0;
  copy_field(buf, size, line);
  if (line[0] == '#') {
    for (;;) {
      // Position before the line that is read ahead. Restoring both offset and line puts back a
      // line that starts the next logical line, without counting it twice.
      std::size_t at = in->offset;
      long number = in->line;
      if (!read_physical(in, line, sizeof line)) break;
      char c = first_visible(line);
      if (c == '"' || c == '#' || c == '*' || c == '/') {
        in->offset = at;  // the line begins the next logical line
        in->line = number;
        break;
      }
      str_append(buf, size, line);  // a joined line that does not fit is cut
    }
  }
  // Cuts after joining, so a "//" inside a '#' line also drops the physical lines that were joined
  // behind it.
  if (char *cut = std::strstr(buf, "//")) *cut = '\0';
  newlines_to_blanks(buf);
  return 1;
}

// A field without a row, such as the general code 55, gives 0, which lookups treat as no
// dictionary.
int field_dic_category(int field, int noun) {
  for (const FieldDics &f : kFieldDics)
    if (f.field == field) return noun ? f.noun : f.verb;
  return 0;
}

int is_field_noun_category(int category) {
  for (const FieldDics &f : kFieldDics)
    if (f.noun == category) return 1;
  return 0;
}

int field_of_dic_extension(const char *extension) {
  for (const CategoryFile &c : kCategoryFiles) {
    if (std::strcmp(c.extension, extension) != 0) continue;
    for (const FieldDics &f : kFieldDics)
      if (f.noun == c.category || (f.verb != 0 && f.verb == c.category)) return f.field;
    // The extension is known but belongs to no field, as with the general noun files.
    return 0;
  }
  return 0;
}

DictEntry *lookup_word_dic(const char *word, int category, ParseNode *node) {
  DictEntry *e = lookup_listed_word(word, category, node);
  // Composition is a fallback: a listed entry wins, and words without a hyphen do not get this
  // far.
  if (e == nullptr && word != nullptr && std::strchr(word, '-') != nullptr) e = compose_hyphenated_noun(word, category, node);
  return e;
}

// The head of a compound's sense as the compound is written: '^' marks
// and extra blanks gone, letters in lower case.
static void plain_compound_head(const char *head, char *out, std::size_t size) {
  std::size_t n = 0;
  for (const char *c = head; *c != '\0' && n + 1 < size; ++c) {
    if (*c == '^') continue;
    // Looks at the output, not the input, so blanks around a dropped '^' collapse too: " Hard ^
    // Disk" becomes "hard disk".
    if (*c == ' ' && (n == 0 || out[n - 1] == ' ')) continue;
    // The cast matters because Korean bytes can be negative as char, and tolower is undefined for
    // such values.
    out[n++] = static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  while (n > 0 && out[n - 1] == ' ') --n;
  out[n] = '\0';
}

const DictSense *compound_sense(const char *word, int category, const char *words, const char *single) {
  const DictEntry *e = category != 0 ? lookup_word_dic(word, category, nullptr) : nullptr;
  for (const DictSense *s = e != nullptr ? e->senses : nullptr; s != nullptr; s = s->next) {
    char head[kDicLineSize];
    // A sense without a head or without text in its first item has nothing to offer, so the search
    // goes on to later senses.
    if (s->head == nullptr || s->item_text[0] == nullptr || s->item_text[0][0] == '\0') continue;
    plain_compound_head(s->head, head, sizeof head);
    if (std::strcmp(head, words) == 0 || (single != nullptr && std::strcmp(head, single) == 0)) return s;
  }
  return nullptr;
}

DictEntry *lookup_listed_word(const char *word, int category, ParseNode *node) {
  if (word == nullptr || !is_letter(static_cast<unsigned char>(word[0]))) return nullptr;
  DicReader in{};
  int user = is_user(category);
  // For the user dictionary the reader already stands after the head line, so the scan below is
  // skipped; for the other files it has to find that line first.
  if (user ? !find_user_dic_entry(word, &in) : !open_word_dic(word, category, &in)) return nullptr;
  char line[kDicLineSize], key[kDicLineSize];
  while (!user) {
    if (!read_dic_line(line, sizeof line, &in, category)) return nullptr;
    char c = first_nonblank_char(line);
    if (c != (user ? '<' : '"')) continue;
    user ? angle_head(line, key, sizeof key) : quoted_head(line, key, sizeof key);
    int order = std::strcmp(key, word);
    if (order == 0) break;
    if (order > 0) return nullptr;  // the files are sorted: the word is not there
  }
  DictEntry *entry = sent_new<DictEntry>();
  entry->category = category;
  entry->cached = 0;
  entry->headword = sent_copy_text(word);
  // The '%' indicators are kept with the entry as well as set on the node.
  ParseNode marks;
  // Only INDIC is cleared because only INDIC is read back from marks. Collecting the bits here
  // keeps the caller's node unchanged when the entry turns out to fail.
  std::memset(&marks.INDIC, 0, sizeof marks.INDIC);
  int ok;
  switch (category) {
    // The field verb dictionaries share the layout of the general verbs, with "vt" and "vi" lines;
    // field nouns go to the default case.
    case sym::VERB: case 322: case 106: case 101: ok = parse_verb_entry(&in, entry, &marks); break;
    case sym::ADJ: ok = parse_adj_entry(&in, entry, &marks); break;
    case sym::PRON: ok = parse_pron_entry(&in, entry, &marks); break;
    case sym::PREP:
      // The senses of a preposition hang under entry->prep, not under entry->senses.
      entry->prep = lookup_prep_dic(word, &in);
      ok = entry->prep->senses != nullptr;
      break;
    case sym::USER_DIC_CATEGORY: ok = parse_user_dic_entry(&in, entry); break;
    default: ok = parse_dic_entry(&in, entry, &marks);
  }
  if (!ok) return nullptr;
  entry->indicators = marks.INDIC;
  // The bits are added with OR, so indicators that the node already has are kept.
  if (node != nullptr)
    for (std::size_t i = 0; i < sizeof node->INDIC.bytes; ++i)
      node->INDIC.bytes[i] = static_cast<unsigned char>(node->INDIC.bytes[i] | marks.INDIC.bytes[i]);
  return entry;
}

// ---- entry parsers ----

int parse_dic_entry(DicReader *in, DictEntry *entry, ParseNode *node) {
  // entry->category must be set before the call, as it decides whether frame groups are read as
  // word lists (adverbs) or as pairs.
  return parse_entry(in, entry->category == sym::ADV ? Style::kAdverb : Style::kPlain, entry, nullptr, node);
}
int parse_pron_entry(DicReader *in, DictEntry *entry, ParseNode *node) {
  return parse_entry(in, Style::kPlain, entry, nullptr, node);
}
int parse_verb_entry(DicReader *in, DictEntry *entry, ParseNode *node) {
  return parse_entry(in, Style::kVerb, entry, nullptr, node);
}
int parse_adj_entry(DicReader *in, DictEntry *entry, ParseNode *node) {
  return parse_entry(in, Style::kAdjective, entry, nullptr, node);
}
int parse_prep_entry(DicReader *in, PrepEntry *entry) { return parse_entry(in, Style::kPrep, nullptr, entry, nullptr); }

PrepEntry *lookup_prep_dic(const char *word, DicReader *in) {
  PrepEntry *entry = sent_new<PrepEntry>();
  copy_field(entry->word, word);
  // The result can be ignored because the preposition style has no failing path; an entry without
  // a sense shows by its null senses.
  parse_prep_entry(in, entry);
  return entry;
}

int parse_user_dic_entry(DicReader *in, DictEntry *entry) {
  char line[kDicLineSize], sense_line[kDicLineSize + 2];
  while (read_dic_line(line, sizeof line, in, sym::USER_DIC_CATEGORY)) {
    char c = first_nonblank_char(line);
    if (c == '<') break;
    if (c == ' ') continue;
    // User entries have no '#', '*' or '%' structure: a non-blank line up to the next '<' is a
    // sense. The "# " gives it the form of a sense line and accounts for the two extra bytes of
    // sense_line. A line without ':' is left out.
    format_field(sense_line, sizeof sense_line, "# %s", line);
    if (DictSense *sense = parse_sense_line(sense_line)) append(&entry->senses, sense);
  }
  return 1;
}

// ---- line parsers ----

int split_sense_line(const char *line, char *head, std::size_t head_size, char *items, std::size_t items_size) {
  while (*line == ' ' || *line == '\t' || *line == '#') ++line;
  // The second test accepts a line that has a ':' even when split_at_colon reports failure.
  return split_at_colon(line, head, head_size, items, items_size) || std::strchr(line, ':') != nullptr;
}

DictSense *parse_sense_line(const char *line) {
  if (line == nullptr || is_blank(line)) return nullptr;
  char head[kDicLineSize], items[kDicLineSize];
  if (!split_sense_line(line, head, sizeof head, items, sizeof items)) return nullptr;
  DictSense *sense = sent_new<DictSense>();
  init_dic_meaning(sense);
  sense->head = sent_copy_text(head);
  for (int i = 0; i < kSenseItems; ++i) {
    char item[kDicLineSize];
    int numbered = split_numbered_item(items, item);
    if (item[0] == '\0') {
      // With nothing after the ':' the first item becomes an empty string instead of null; later
      // items that are missing stay unset.
      if (i == 0) sense->item_text[0] = sent_copy_text("");
      break;
    }
    sense->item_text[i] = sent_copy_text(item);
    sense->item_fword[i] = parse_fword(item);
    // Text without a number is a single item, so nothing further is split off.
    if (!numbered) break;
  }
  return sense;
}

int parse_sub_meaning_line(int k, const char *line, DictSense *sense) {
  if (sense == nullptr || k < 0 || k >= kSenseMeanings) return 0;
  char rest[kDicLineSize], star[kDicLineSize];
  copy_field(rest, line);
  take_first_word(rest, star, sizeof star);
  trim_blanks(rest);
  // Checked before the first write, so a refused line leaves the sense as it was and parse_entry
  // can use slot k for the next one.
  if (rest[0] == '\0') return 0;
  sense->meaning_fword[k] = parse_fword(rest);
  sense->meaning_text[k] = sent_copy_text(rest);
  sense->has_sub = 1;
  sense->meaning_count += 1;
  return 1;
}

DictFrame *parse_frame_line(const char *line) {
  char head[kDicLineSize];
  const char *groups;
  if (!frame_head(line, head, sizeof head, &groups)) return nullptr;
  DictFrame *frame = sent_new<DictFrame>();
  int count = read_pair_groups(groups, frame->first, frame->second);
  // The record is just abandoned; the sentence pool frees it with the rest.
  if (count < 0) return nullptr;
  frame->head = sent_copy_text(head);
  frame->pair_count = count;
  return frame;
}

DictFrame *parse_adv_frame_line(const char *line) {
  char head[kDicLineSize];
  const char *groups;
  if (!frame_head(line, head, sizeof head, &groups)) return nullptr;
  DictFrame *frame = sent_new<DictFrame>();
  // The words of all groups go into one list, with their number in pair_count: "* HEAD (a b) (c)"
  // gives a, b, c and 3. Unlike in parse_frame_line, second[] is not filled.
  if (groups != nullptr && !split_words_into(groups, frame->first, &frame->pair_count)) return nullptr;
  frame->head = sent_copy_text(head);
  return frame;
}

DictPairLine *parse_pair_line(const char *line) {
  char head[kDicLineSize];
  const char *groups;
  if (!frame_head(line, head, sizeof head, &groups)) return nullptr;
  DictPairLine *pair = sent_new<DictPairLine>();
  if (!copy_field(pair->head, head)) return nullptr;  // a cut head would name another slot
  int count = read_pair_groups(groups, pair->english, pair->korean);
  if (count < 0) return nullptr;
  pair->pair_count = count;
  return pair;
}

PrepFrame *parse_prep_frame_line(const char *line) {
  char rest[kDicLineSize], first[kDicLineSize], head[kDicLineSize];
  copy_field(rest, line);
  take_first_word(rest, first, sizeof first);
  if (std::strlen(first) > static_cast<std::size_t>(kPrepFirstMax)) return nullptr;
  const char *groups;
  if (!frame_head(line, head, sizeof head, &groups) || groups == nullptr) return nullptr;
  const char *close = std::strchr(groups, ')');
  // Searched from the first ')' on, so a '(' inside the first group is not taken for the second
  // one.
  const char *second = close != nullptr ? std::strchr(close, '(') : nullptr;
  if (close == nullptr || second == nullptr) return nullptr;  // both groups are needed
  PrepFrame *frame = sent_new<PrepFrame>();
  // "** HEAD (a b) (c)" sets double_star, puts a and b into first[] and c into second[], with
  // counts 2 and 1.
  frame->double_star = std::strcmp(first, "**") == 0;
  frame->head = sent_copy_text(head);
  std::string one(groups + 1, static_cast<std::size_t>(close - groups - 1));
  const char *second_close = std::strchr(second, ')');
  std::string two(second + 1, second_close != nullptr ? static_cast<std::size_t>(second_close - second - 1)
                                                      : std::strlen(second + 1));
  if (!split_words_into(one.c_str(), frame->first, &frame->first_count) ||
      !split_words_into(two.c_str(), frame->second, &frame->second_count))
    return nullptr;
  return frame;
}

void split_pair_words(const char *group, char *english, std::size_t english_size, char *korean,
                      std::size_t korean_size) {
  english[0] = korean[0] = '\0';
  char rest[kDicLineSize], word[kDicLineSize];
  copy_field(rest, group);
  take_first_word(rest, word, sizeof word);
  // The first word goes to english whatever it begins with; the test by first character applies
  // from the second word on.
  str_append(english, english_size, word);
  for (;;) {
    take_first_word(rest, word, sizeof word);
    if (word[0] == '\0') return;
    char *to = nullptr;
    std::size_t to_size = 0;
    if (is_letter(static_cast<unsigned char>(word[0]))) {
      to = english, to_size = english_size;
    } else if (word[0] == kRunOpen || word[0] == '{') {
      to = korean, to_size = korean_size;
    } else {
      // Ends the split, so what follows is lost even if it begins with a letter: "to {X} of 3 by"
      // gives english "to of" and korean "{X}".
      return;
    }
    if (to[0] != '\0') str_append(to, to_size, " ");
    str_append(to, to_size, word);
  }
}

int star_line_kind(const char *line) {
  const char *star = std::strchr(line, '*');
  char rest[kDicLineSize], word[kDicLineSize];
  // Starting after the star makes "*HEAD (a)" and "* HEAD (a)" count alike. The two calls below
  // step over HEAD and leave the second word; a line with HEAD alone leaves it empty and counts as
  // a meaning.
  copy_field(rest, star != nullptr ? star + 1 : line);
  take_first_word(rest, word, sizeof word);
  take_first_word(rest, word, sizeof word);
  return word[0] == '(' ? 1 : 2;
}

int set_indicators_from_line(const char *line, ParseNode *node) {
  char rest[kDicLineSize], word[kDicLineSize];
  copy_field(rest, line);
  for (;;) {
    take_first_word(rest, word, sizeof word);
    if (word[0] == '\0') return 1;
    int code = symbol_code(word);
    if (code > 0) set_indic(node, code, true);  // a code outside the indicators sets nothing
  }
}

void quoted_head(const char *line, char *key, std::size_t size) {
  const char *open = std::strchr(line, '"');
  // Without an opening quote the key starts at the beginning of the line, and without a closing
  // one it runs to the end.
  const char *from = open != nullptr ? open + 1 : line;
  const char *close = std::strchr(from, '"');
  std::string k(from, close != nullptr ? static_cast<std::size_t>(close - from) : std::strlen(from));
  copy_field(key, size, k.c_str());
}

void angle_head(const char *line, char *key, std::size_t size) {
  const char *open = std::strchr(line, '<');
  const char *from = open != nullptr ? open + 1 : line;
  const char *close = std::strchr(from, '>');
  std::string k(from, close != nullptr ? static_cast<std::size_t>(close - from) : std::strlen(from));
  copy_field(key, size, k.c_str());
}

void take_first_word(char *text, char *out, std::size_t out_size) {
  // The word has to be copied out before drop_first_word changes text in place, so out must not
  // overlap text.
  first_word(out, out_size, text);
  drop_first_word(text);
}

}  // namespace vorlam
