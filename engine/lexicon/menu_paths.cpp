// Menu paths: help texts name a menu command by the labels that lead to it,
// capitalised and joined by a spaced dash ("choose Format - Cells -
// Alignment"). Read as dashes, the labels would divide the sentence into
// clauses; the path is one thing the sentence names, so it is made one word
// before the sentence is divided, and the word's translation writes the
// labels back with their dashes.
#include <cctype>
#include <cstring>
#include <string>

#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"
#include "engine/lexicon/word_tests.h"

namespace vorlam {

namespace {

constexpr int kMaxLabelWords = 4;  // "Position and Size", "Chart Data Table"
constexpr int kMaxTextWords = 512;

// The en dash in UTF-8: some texts write the path with it.
const char kEnDash[] = "\xE2\x80\x93";

enum WordKind { kOther, kLabel, kLabelEnd, kLabelStart, kJoiner, kDash };

struct TextWord {
  std::size_t start, end;  // the word's bytes [start, end) in the text
  int kind;
  std::size_t label_start, label_end;  // the label's bytes without the marks around it
};

// Lower-case words that stand inside a label between capitalised words
// ("Position and Size", "Outline to Presentation").
int is_label_joiner(const std::string &w) { return w == "and" || w == "to" || w == "of" || w == "as"; }

// A word of a label: a capital letter, then letters, digits and the slash
// that labels carry inside ("Load/Save", "On/Off").
int is_label_word(const std::string &w) {
  if (w.empty() || !std::isupper(static_cast<unsigned char>(w[0]))) return 0;
  for (char c : w)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/') return 0;
  return 1;
}

void classify(const std::string &text, TextWord &t) {
  std::string w = text.substr(t.start, t.end - t.start);
  t.label_start = t.start;
  t.label_end = t.end;
  if (w == "-" || w == kEnDash) {
    t.kind = kDash;
  } else if (is_label_joiner(w)) {
    t.kind = kJoiner;
  } else if (is_label_word(w)) {
    t.kind = kLabel;
  } else if (w.size() > 1 && w[0] == '(' && is_label_word(w.substr(1))) {
    t.kind = kLabelStart;  // "(Format": nothing before it joins the label
    t.label_start = t.start + 1;
  } else {
    // A mark after the word ends the path there: "Print.", "As,", "Columns)".
    // A label may end with its joiner in small letters ("File - Save as.").
    std::size_t n = w.size();
    while (n > 0 && std::strchr(".,;:!?)\"", w[n - 1]) != nullptr) --n;
    const std::string bare = w.substr(0, n);
    t.kind = n < w.size() && (is_label_word(bare) || bare == "as") ? kLabelEnd : kOther;
    t.label_end = t.start + n;
  }
}

// The word begins a sentence: nothing before it, or a word that ends one.
int starts_sentence(const std::string &text, const TextWord *words, int k) {
  if (k == 0) return 1;
  return std::strchr(".!?:;", text[words[k - 1].end - 1]) != nullptr;
}

// The label word of t in lower case, as the dictionaries hold it.
void lower_label(const std::string &text, const TextWord &t, char (&word)[kWordTextSize]) {
  copy_field(word, text.substr(t.label_start, t.label_end - t.label_start).c_str());
  str_lower(word);
}

int category_of(const std::string &text, const TextWord &t) {
  char word[kWordTextSize];
  lower_label(text, t, word);
  return best_category_of_word(word);
}

// An imperative verb begins many a sentence with a capital ("Choose",
// "Click", "Open"): a word the lexicon can read as a verb, or as anything
// but a noun, is no label there.
int may_be_sentence_verb(const std::string &text, const TextWord &t) {
  char word[kWordTextSize];
  lower_label(text, t, word);
  const WordRec *w = tokenize_for_lookup(word);
  return w == nullptr || has_reading_of_pos(w, kPosVerb) || best_category_of_word(word) != sym::NOUN;
}

// A word that opens a clause after a dash ("- If you ...", "- The ...") is
// no label.
int opens_clause(const std::string &text, const TextWord &t) {
  int category = category_of(text, t);
  return category == sym::DET || category == sym::PRON || category == sym::CONJ || category == sym::PREP;
}

// The Help menu's item "About Writer" begins with its preposition: before
// a label word, "About" is a label's first word. Before a pronoun or an
// article ("About Us", "About This Book") it is a page's heading or a clause.
int is_about_item(const std::string &text, const TextWord *words, int n, int k) {
  return words[k].kind == kLabel && k + 1 < n && (words[k + 1].kind == kLabel || words[k + 1].kind == kLabelEnd) &&
         text.compare(words[k].start, words[k].end - words[k].start, "About") == 0 && !opens_clause(text, words[k + 1]);
}

int can_begin_label(const std::string &text, const TextWord *words, int n, int k) {
  const TextWord &t = words[k];
  return (t.kind == kLabel || t.kind == kLabelEnd) && (!opens_clause(text, t) || is_about_item(text, words, n, k));
}

// The label after a dash from word k: returns the index of its last word,
// and sets `ends` when a mark closed it.
int label_after(const TextWord *words, int n, int k, bool &ends) {
  int last = k, count = 1;
  ends = words[k].kind == kLabelEnd;
  while (!ends && count < kMaxLabelWords && last + 1 < n) {
    int next = last + 1;
    if (words[next].kind == kJoiner && next + 1 < n &&
        (words[next + 1].kind == kLabel || words[next + 1].kind == kLabelEnd))
      ++next;
    if (words[next].kind != kLabel && words[next].kind != kLabelEnd) break;
    last = next;
    ++count;
    ends = words[last].kind == kLabelEnd;
  }
  return last;
}

// The first word of the label that ends at word k, before a dash.
int label_before(const std::string &text, const TextWord *words, int k) {
  int first = k, count = 1;
  while (words[first].kind == kLabel && count < kMaxLabelWords && first > 0) {
    int prev = first - 1;
    if (words[prev].kind == kJoiner && prev > 0 && (words[prev - 1].kind == kLabel || words[prev - 1].kind == kLabelStart))
      --prev;
    if (words[prev].kind != kLabel && words[prev].kind != kLabelStart) break;
    first = prev;
    ++count;
    if (words[first].kind == kLabelStart) break;
  }
    // A capitalised word that begins the sentence is its verb or preposition
  // ("Choose File - Print", "In Tools - Options"), unless it is only a noun.
  if (first < k && starts_sentence(text, words, first) && may_be_sentence_verb(text, words[first])) {
    ++first;
    if (words[first].kind == kJoiner) ++first;
  }
  return first;
}

}  // namespace

int join_menu_paths(char *text, std::size_t size) {
  std::string in(text);
  static TextWord words[kMaxTextWords];
  int n = 0;
  for (std::size_t i = 0; i < in.size() && n < kMaxTextWords;) {
    while (i < in.size() && is_blank_char(static_cast<unsigned char>(in[i]))) ++i;
    if (i >= in.size()) break;
    std::size_t start = i;
    while (i < in.size() && !is_blank_char(static_cast<unsigned char>(in[i]))) ++i;
    words[n].start = start;
    words[n].end = i;
    classify(in, words[n]);
    ++n;
  }
  std::string out;
  std::size_t copied = 0;  // bytes of `in` already in `out`
  int joined = 0;
  for (int d = 1; d + 1 < n; ++d) {
    if (words[d].kind != kDash || (words[d - 1].kind != kLabel && words[d - 1].kind != kLabelStart) ||
        !can_begin_label(in, words, n, d + 1))
      continue;
    int first = words[d - 1].kind == kLabelStart ? d - 1 : label_before(in, words, d - 1);
    if (first >= d || words[first].start < copied) continue;
    // The labels, each as its word indexes [from, to].
    int from[16], to[16], labels = 0;
    from[labels] = first;
    to[labels++] = d - 1;
    bool ends = false;
    int k = d + 1;
    for (;;) {
      int last = label_after(words, n, k, ends);
      from[labels] = k;
      to[labels++] = last;
      k = last + 1;
      if (ends || labels == 16 || k + 1 >= n || words[k].kind != kDash || !can_begin_label(in, words, n, k + 1)) break;
      ++k;
    }
    // A term and its definition at the head of a text ("Refresh - Displays
    // the contents") is two capitalised words and a clause going on.
    int after = to[labels - 1] + 1;
    if (first == 0 && labels == 2 && !ends && after < n && words[after].kind == kOther) {
      d = after - 1;
      continue;
    }
    std::string path;
    for (int l = 0; l < labels; ++l) {
      if (l > 0) path += kMenuPathJoin;
      for (int w = from[l]; w <= to[l]; ++w) {
        if (w > from[l]) path += kMenuLabelBlank;
        path += in.substr(words[w].label_start, words[w].label_end - words[w].label_start);
      }
    }
    if (path.size() >= static_cast<std::size_t>(kWordTextSize)) {  // too long for one word: stays as written
      d = after - 1;
      continue;
    }
    const TextWord &head = words[first], &tail = words[to[labels - 1]];
    out.append(in, copied, head.label_start - copied);
    out += path;
    copied = tail.label_end;
    ++joined;
    d = after - 1;
  }
  if (joined == 0) return 0;
  out.append(in, copied, std::string::npos);
  copy_field(text, size, out.c_str());
  return joined;
}

int is_menu_path(const char *word) { return word != nullptr && std::strstr(word, kMenuPathJoin) != nullptr; }

void unjoin_menu_paths(char *text) {
  for (char *at = std::strstr(text, kMenuPathJoin); at != nullptr; at = std::strstr(at, kMenuPathJoin)) {
    // Back to the start of the word, then every joint of it to a blank.
    char *start = at;
    while (start > text && !is_blank_char(static_cast<unsigned char>(start[-1]))) --start;
    char *end = at;
    while (*end != '\0' && !is_blank_char(static_cast<unsigned char>(*end))) ++end;
    for (char *p = start; p < end; ++p)
      if (*p == kMenuLabelBlank) *p = ' ';
    at = end;
  }
}

}  // namespace vorlam
