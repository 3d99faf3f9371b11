/*
 * Turns a blank-separated pattern line into a linked list of elements, and reshapes, compares and
 * prints such lists. Compiling cuts the line into tokens, splits arrows, folds the braces part and
 * only then gives kinds; merging, slot tests and printing later go by those kinds. Elements come
 * from the per-sentence pool and are never freed singly, so an operation drops one just by
 * unlinking it. The remaining functions work on plain strings and share one table of alternatives,
 * which keeps growing until its caller resets the count.
 */
#include "engine/parser/pattern.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"

namespace vorlam {

// Only entries below alternative_count count. Those above it may still hold pointers from an
// earlier use, whose pool text may be gone.
char *alternatives[kMaxAlternatives];
int alternative_count = 0;

namespace {

PatternElement *new_element(const char *text) {
  auto *e = sent_new<PatternElement>();
  // Must come before the append, which adds to whatever the text already holds.
  init_pattern_element(e);
  append_whole_chars(e->text, text);
  return e;
}

// Appends " piece" to an element text, cut on a character boundary.
void append_with_blank(char (&text)[kPatternTextSize], const char *piece) {
  if (text[0] != '\0') append_whole_chars(text, " ");
  append_whole_chars(text, piece);
}

bool is_marker(const char *text) {
  return std::strcmp(text, "||") == 0 || std::strcmp(text, "|") == 0 || std::strcmp(text, "$") == 0;
}

// Appends the elements of one token after *tail: a token of three or more
// characters with an arrow becomes the text before it, the arrow and the
// text after it (the empty sides left out).
void add_token(const char *token, PatternElement *&head, PatternElement *&tail) {
  auto add = [&](const char *text) {
    PatternElement *e = new_element(text);
    if (tail != nullptr) tail->next = e;
    else head = e;
    tail = e;
  };
  const char *arrow = std::strstr(token, "->");
  if (arrow == nullptr || std::strlen(token) < 3) {
    add(token);
    return;
  }
  char before[kPatternLineMax + 1];
  // The size counts the terminator, so exactly the bytes before the arrow are copied; with "->b"
  // that is none and no element is made.
  copy_field(before, static_cast<std::size_t>(arrow - token) + 1, token);
  if (before[0] != '\0') add(before);
  add("->");
  if (arrow[2] != '\0') add(arrow + 2);
}

// Folds the first feature part written over several tokens into the element
// where it begins. A '{' that no later token closes folds nothing.
void fold_feature_part(PatternElement *head) {
  PatternElement *open = head;
  while (open != nullptr && std::strchr(open->text, '{') == nullptr) open = open->next;
  if (open == nullptr || std::strchr(open->text, '}') != nullptr) return;
  PatternElement *close = open->next;
  while (close != nullptr && std::strchr(close->text, '}') == nullptr) close = close->next;
  if (close == nullptr) return;  // never closed: the tokens stay as they are
  for (PatternElement *e = open->next; e != close->next; e = e->next) append_with_blank(open->text, e->text);
  // Relinked only after the loop, which still walks the old links from the opening token to the
  // closing one.
  open->next = close->next;
}

bool is_capitalised_word(const PatternElement *e) {
  return e->kind == kElementWord && std::isupper(static_cast<unsigned char>(e->text[0]));
}

void join_capitalised_words(PatternElement *head) {
  for (PatternElement *e = head; e != nullptr; e = e->next) {
    if (!is_capitalised_word(e)) continue;
    // The element stays put while it swallows its neighbours, so a run of three or more words also
    // ends up in one element.
    while (e->next != nullptr && is_capitalised_word(e->next)) {
      append_with_blank(e->text, e->next->text);
      e->next = e->next->next;
    }
  }
}

}  // namespace

// ---- compiling ----

int element_kind(PatternElement *element) {
  const char *text = element->text;
  if (is_marker(text)) return kElementMarker;
  const char *name = text;
  if (name[0] == '<') {
    ++name;
  } else if (name[0] == '^') {
    // Moving strlen bytes from the second character on takes the terminator along. The name still
    // points at the start of the text, so the tests below see it without the '^'.
    std::memmove(element->text, element->text + 1, std::strlen(element->text));
    element->head_mark = 1;
  }
  if (has_lowercase(name)) return kElementWord;
  int kind = pattern_slot_kind(name);
  int code = 0;
  // Symbol names are tried only when the slot table does not know the name. A code outside both
  // ranges, such as 379 to 399, leaves the kind at 0, a word.
  if (kind == 0) {
    code = symbol_code(name);
    if ((code >= 300 && code <= 378) || (code >= 400 && code <= 481)) kind = kElementSlot;
  }
  if (debug_flag(kDebugSlotTrace)) {
    std::fprintf(stderr, "element '%s': kind %d\n", element->text, kind);
    if (code != 0 && kind == kElementSlot) std::fprintf(stderr, "element '%s': symbol %s\n", element->text, name);
  }
  return kind;
}

PatternElement *compile_pattern(const char *text, int mode) {
  char line[kPatternLineMax + 1];
  // strtok writes into the text it splits, so it works on a local copy.
  copy_field(line, text != nullptr ? text : "");
  PatternElement *head = nullptr, *tail = nullptr;
  for (char *token = std::strtok(line, " "); token != nullptr; token = std::strtok(nullptr, " "))
    add_token(token, head, tail);
  // Also reached for a line of blanks only, which yields no token. Callers may therefore follow
  // the result without a null test.
  if (head == nullptr) return new_element("");
  // Folding comes before the kinds, so that a feature part is judged by its whole text and not
  // token by token.
  fold_feature_part(head);
  if (mode == 0 || mode == 2) {
    // A Korean run skips element_kind, which would test its letter codes as if they were a name.
    for (PatternElement *e = head; e != nullptr; e = e->next)
      e->kind = e->text[0] == kRunOpen ? kElementWord : element_kind(e);
  }
  // Needs the kinds set above: only word elements join, so a slot name in capitals stays an
  // element of its own.
  if (mode == 2) join_capitalised_words(head);
  return head;
}

// ---- lists ----

PatternElement *copy_pattern_list(const PatternElement *pattern) {
  if (pattern == nullptr) return new_element("");
  PatternElement *head = nullptr, *tail = nullptr;
  for (const PatternElement *e = pattern; e != nullptr; e = e->next) {
    auto *copy = sent_new<PatternElement>();
    *copy = *e;
    copy->next = nullptr;
    if (tail != nullptr) tail->next = copy;
    else head = copy;
    tail = copy;
  }
  return head;
}

// With words "get", "up", a slot and "at", the result is "get up", the slot, "at". The joined text
// goes into the last element of the run, so that element's other fields are the ones that remain.
// The list is rebuilt in place; go on with the returned head, since the old first element may have
// been dropped.
PatternElement *merge_word_elements(PatternElement *pattern) {
  if (pattern == nullptr || pattern->next == nullptr) return pattern;
  PatternElement *head = nullptr, *tail = nullptr;
  auto link = [&](PatternElement *e) {
    if (tail != nullptr) tail->next = e;
    else head = e;
    tail = e;
  };
  char run[kPatternTextSize] = "";
  // Marks an open run. The buffer could not do so, because a run of empty texts leaves it empty
  // and must still be linked.
  PatternElement *run_last = nullptr;
  auto close_run = [&] {
    if (run_last == nullptr) return;
    copy_field(run_last->text, run);
    link(run_last);
    run[0] = '\0';
    // Without this reset the next close_run would link the same element again, possibly to itself.
    run_last = nullptr;
  };
  for (PatternElement *e = pattern, *next; e != nullptr; e = next) {
    next = e->next;
    e->next = nullptr;
    if (e->kind == kElementWord && std::strchr(e->text, '{') == nullptr) {
      append_with_blank(run, e->text);
      run_last = e;
      continue;
    }
    close_run();
    link(e);
  }
  // Stores a run that reaches the end of the list, which no other element has closed.
  close_run();
  return head;
}

void join_pattern_texts(PatternElement *pattern) {
  if (pattern == nullptr) return;
  // Collected apart because the first element is both a source and the target. "take", "/off",
  // "{X}" becomes "take off" followed by "{X}".
  char joined[kPatternTextSize] = "";
  PatternElement *e = pattern;
  for (; e != nullptr && e->text[0] != '{'; e = e->next)
    append_with_blank(joined, e->text[0] == '/' ? e->text + 1 : e->text);
  copy_field(pattern->text, joined);
  pattern->next = e;
}

int pattern_has_no_slot(const PatternElement *pattern) {
  for (; pattern != nullptr; pattern = pattern->next)
    if (pattern->kind == kElementSlot) return 0;
  return 1;
}

// Each call compiles the text anew and leaves its elements in the pool until the sentence ends.
int pattern_text_has_no_slot(const char *text) { return pattern_has_no_slot(compile_pattern(text, 0)); }

int pattern_length(const PatternElement *pattern) {
  int n = 0;
  for (; pattern != nullptr; pattern = pattern->next) ++n;
  return n;
}

// Takes the earliest match for each text, which leaves the most of a for the rest. Each element of
// a serves once: b "the the" needs two "the" in a. Only texts are compared, not kinds, and an
// empty b gives 1.
int pattern_contains_in_order(const PatternElement *a, const PatternElement *b) {
  for (; b != nullptr; b = b->next) {
    while (a != nullptr && std::strcmp(a->text, b->text) != 0) a = a->next;
    if (a == nullptr) return 0;
    a = a->next;  // the next text of b must stand after this one
  }
  return 1;
}

void pattern_text(char *out, std::size_t size, const PatternElement *pattern) {
  if (size == 0) return;
  out[0] = '\0';
  for (const PatternElement *e = pattern; e != nullptr; e = e->next) {
    // Goes by the kind, so a list compiled as a plain target, with all kinds 0, keeps its final
    // "||".
    if (e->next == nullptr && e->kind == kElementMarker) break;
    if (out[0] != '\0') append_whole_chars(out, size, " ");
    append_whole_chars(out, size, e->text);
  }
}

// The text is compiled first, so "look ^up" gives "up" and "a->b" gives "b"; a final marker is
// returned like any other element.
int last_pattern_word(char *out, std::size_t size, const char *text) {
  const PatternElement *e = compile_pattern(text, 0);
  while (e->next != nullptr) e = e->next;
  copy_field(out, size, e->text);
  return 1;
}

// ---- string operations ----

void strip_last_char(const char *text, char *out, std::size_t size) {
  std::size_t n = std::strlen(text);
  // A size of n leaves room for n - 1 bytes and the terminator: "cats" has n = 4 and gives "cat".
  copy_field(out, n == 0 ? 1 : (n < size ? n : size), text);
}

int has_arrow(const char *token) { return std::strstr(token, "->") != nullptr ? 1 : 0; }

void split_arrow_token(char *text, char *out, std::size_t size) {
  char *arrow = std::strstr(text, "->");
  if (arrow == nullptr) {
    // Without an arrow, out is emptied and text stays as it was.
    copy_field(out, size, "");
    return;
  }
  copy_field(out, size, arrow + 2);
  *arrow = '\0';
}

void copy_before_angle(char *out, std::size_t size, const char *text) {
  // Leaves out unwritten, not emptied, so a caller that may pass null must set it beforehand.
  if (text == nullptr || size == 0) return;
  const char *angle = std::strchr(text, '<');
  std::size_t n = angle != nullptr ? static_cast<std::size_t>(angle - text) : std::strlen(text);
  copy_field(out, n + 1 < size ? n + 1 : size, text);
  trim_blanks(out);
}

int is_particle_preposition(const char *word) {
  static const char *const kParticles[] = {"about", "for", "by", "on", "to", "along", "in", "of"};
  // The 8 is the length of the list above and must change with it. The comparison is
  // case-sensitive.
  return word_in_table(word, kParticles, 8);
}

void rtrim_blanks(char *text) {
  std::size_t n = std::strlen(text);
  while (n > 1 && (text[n - 1] == ' ' || text[n - 1] == '\t')) text[--n] = '\0';
}

void to_lower_copy(char *out, std::size_t size, const char *text) {
  copy_field(out, size, text);
  str_lower(out);
}

int word_in_table(const char *word, const char *const table[], int n) {
  for (int i = 0; i < n; ++i)
    if (std::strcmp(word, table[i]) == 0) return 1;
  return 0;
}

// The word must contain the table entry, not the reverse: the entry "in" matches "into", but
// "into" does not match "in".
int word_or_part_in_table(const char *word, const char *const table[], int n) {
  for (int i = 0; i < n; ++i)
    if (std::strstr(word, table[i]) != nullptr) return 1;
  return 0;
}

void split_alternatives(const char *text, char separator) {
  const char *p = text;
  while (*p != '\0') {
    const char *end = std::strchr(p, separator);
    std::size_t n = end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p);
    // Empty parts take no entry: "a//b/" split at '/' adds just "a" and "b". Once the table is
    // full the scan goes on but stores nothing more.
    if (n > 0 && alternative_count < kMaxAlternatives) alternatives[alternative_count++] = sent_copy_text(p, n);
    if (end == nullptr) break;
    p = end + 1;
  }
}

}  // namespace vorlam
