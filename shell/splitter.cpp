// The sentence splitter of page and selection text: the text word by word,
// a line end after each sentence. A word ending in "?" or "!" ends a
// sentence, one ending in "." does unless it is an abbreviation of the table
// or a capitalised word before a word that is no English word (a name after
// an initial or a title); quotations in backquotes and apostrophes, and
// brackets, hold their sentence ends until they close.
#include <algorithm>
#include <cstring>
#include <fstream>

#include "shell/page.h"
#include "shell/page_internal.h"

namespace vorlam {

namespace {

// Sorted by byte value, for the bisection.
const char *const kAbbreviations[] = {
    "A.M.", "Apr.", "Aug.", "Co.",  "Corp.", "Dec.", "Dr.",   "Feb.", "Gen.", "Gov.",  "Inc.", "Jan.", "Jr.",
    "Jul.", "Jun.", "L.A.", "Ltd.", "Mar.",  "Mr.",  "Mrs.",  "Ms.",  "N.C.", "Nov.",  "Oct.", "Okla.", "P.M.",
    "Rep.", "Reps.", "Sen.", "Sens.", "Sep.", "Sept.", "St.", "U.N.", "U.S.", "a.m.",  "p.m.", "v.",   "vs.",
};

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool ends_with(const std::string &w, const char *tail) {
  std::size_t n = std::strlen(tail);
  return w.size() >= n && w.compare(w.size() - n, n, tail) == 0;
}
bool begins_with(const std::string &w, const char *head) { return w.rfind(head, 0) == 0; }
char at_or_nul(const std::string &w, std::size_t i) { return i < w.size() ? w[i] : '\0'; }

// A word that reads as a tag: "<" and a letter, "/" or "!".
bool is_tag_word(const std::string &w) {
  char c = at_or_nul(w, 1);
  return w[0] == '<' && (is_ascii_letter(c) || c == '/' || c == '!');
}

class Splitter {
 public:
  Splitter(const std::string &text, const WordTest &is_word) : text_(text), is_word_(is_word) {}

  std::string run() {
    skip_blanks();
    while (pos_ < text_.size()) {
      std::string w = read_word();
      switch (state_) {
        case 0: outside(w); break;
        case 2: in_capital_quotation(w); break;
        case 6: in_inner_quotation(w); break;
        case 8: in_small_quotation(w); break;
        case 12: in_double_quotes(w); break;
        default: in_brackets(w); break;
      }
    }
    return out_;
  }

 private:
  void skip_blanks() {
    while (pos_ < text_.size() && is_blank(text_[pos_])) ++pos_;
  }
  // The next word, and the blanks after it skipped.
  std::string read_word() {
    std::size_t start = pos_;
    while (pos_ < text_.size() && !is_blank(text_[pos_])) ++pos_;
    std::string w = text_.substr(start, pos_ - start);
    skip_blanks();
    return w;
  }
  bool known(const std::string &w) const { return !w.empty() && is_word_ && is_word_(w); }
  void write(const std::string &w) { out_ += w + " "; }
  void write_changed(const std::string &w) { out_ += w; }
  // A word that opens a quotation, after the double quote that replaces its marks.
  void write_quoted(const std::string &w) {
    out_ += '"';
    write(w);
  }
  void end_with(const std::string &w) {
    out_ += w + "\n";
    state_ = 0;
  }

  void outside(const std::string &w) {
    char first = w[0], last = w.back();
    bool abbreviation = is_abbreviation(w);
    bool at_end = pos_ >= text_.size();
    if (is_tag_word(w)) return write_tag(w);
    if (last == '.' && !abbreviation && (is_lower(first) || is_ascii_digit(first))) return end_with(w);
    if (last == '.' && !abbreviation && is_upper(first) && at_end) return end_with(w);
    if ((last == '.' && (first == '$' || first == '(')) || last == '?' || last == '!' ||
        (last == '"' && w.size() >= 2 && w[w.size() - 2] == '.'))
      return end_with(w);
    if (last == '.' && !abbreviation && is_upper(first)) return before_next_word(w);
    if (begins_with(w, "``") && ends_with(w, "''") && w.size() >= 4) return write_changed(w.substr(2, w.size() - 4) + " ");
    if ((begins_with(w, "``") || begins_with(w, "''")) && is_upper(at_or_nul(w, 2))) {
      state_ = 2;
      return write_quoted(w.substr(2));
    }
    if ((begins_with(w, "``") || begins_with(w, "''")) && is_lower(at_or_nul(w, 2))) {
      state_ = 8;
      return write(w.substr(2));
    }
    if (first == '"' && is_upper(at_or_nul(w, 1))) {
      if (w.size() < 2 || last != '"') state_ = 12;
      return write(w);
    }
    static const char kOpen[] = "{[(", kClose[] = "}])";
    for (int k = 0; k < 3; ++k)
      if (first == kOpen[k] && w.find(kClose[k]) == std::string::npos) {
        state_ = 16 + k;
        return write(w);
      }
    write_with_bars(w);
  }

  // A tag: its text, and while more "<" than ">" stand in it, the text after it unchanged.
  void write_tag(const std::string &w) {
    write(w);
    long open = std::count(w.begin(), w.end(), '<') - std::count(w.begin(), w.end(), '>');
    if (open <= 0) return;
    while (open > 0 && pos_ < text_.size()) {
      char c = text_[pos_++];
      out_ += c;
      open += c == '<' ? 1 : c == '>' ? -1 : 0;
    }
    skip_blanks();
  }

  // A capitalised word ending in "." before the word N: an English word, a
  // hyphenated word or a quotation after it starts a new sentence; a name
  // does not.
  void before_next_word(const std::string &w) {
    std::string copy = read_word(), n = copy;
    bool hyphen = n.find('-') != std::string::npos;
    n = n.substr(0, n.find('\''));
    // "John F. Kennedy": an initial before a capitalised word ends nothing,
    // whether or not the name is also a dictionary word.
    if (w.size() == 2 && is_upper(w[0]) && is_upper(at_or_nul(copy, 0))) {
      write(w);
      return write(copy);
    }
    if (known(n) || hyphen || at_or_nul(n, 0) == '"') {
      end_with(w);
      if (at_or_nul(n, 0) == '"') state_ = 12;
      return write(copy);
    }
    if (begins_with(copy, "''")) {
      end_with(w);
      state_ = 2;
      return write_quoted(copy.substr(2));
    }
    if (!n.empty() && is_upper(n[0])) n[0] = static_cast<char>(n[0] + 32);
    if (!n.empty() && !is_ascii_letter(n.back())) n.pop_back();
    if (known(n)) {
      end_with(w);
      return write(copy);
    }
    if (!n.empty() && n.back() == 's') n.pop_back();
    if (known(n)) {
      end_with(w);
      return write(copy);
    }
    write(w);
    write(copy);
  }

  // A "|" at a word's end or before "<" or "&" goes on a line of its own.
  void write_with_bars(const std::string &w) {
    std::string changed;
    for (std::size_t i = 0; i < w.size(); ++i) {
      char next = at_or_nul(w, i + 1);
      if (w[i] == '|' && (next == '\0' || next == '<' || next == '&'))
        changed += "\n|\n";
      else
        changed += w[i];
    }
    write(changed);
  }

  void in_capital_quotation(const std::string &w) {
    if (ends_with(w, ",''")) {
      state_ = 0;
      return write_changed(w.substr(0, w.size() - 3) + "\", ");
    }
    if (ends_with(w, ".''")) return end_with(w.substr(0, w.size() - 3) + "\".");
    if (ends_with(w, "''")) {
      state_ = 0;
      return write_changed(w.substr(0, w.size() - 2) + "\" ");
    }
    if (w[0] == '`') {
      state_ = 6;
      return write(w.substr(1));
    }
    write(w);
  }

  void in_inner_quotation(const std::string &w) {
    if (ends_with(w, ",'''")) {
      state_ = 0;
      return write_changed(w.substr(0, w.size() - 4) + "\", ");
    }
    write(w);
  }

  void in_small_quotation(const std::string &w) {
    if (ends_with(w, ".''")) return end_with(w.substr(0, w.size() - 2));
    if (ends_with(w, "''")) {
      state_ = 0;
      return write_changed(w.substr(0, w.size() - 2) + " ");
    }
    if (ends_with(w, "'',")) {
      state_ = 0;
      return write_changed(w.substr(0, w.size() - 3) + ", ");
    }
    write(w);
  }

  void in_double_quotes(const std::string &w) {
    if (ends_with(w, ".\"") || ends_with(w, ".\"'")) return end_with(w);
    if (w.back() == '"') state_ = 0;
    write(w);
  }

  void in_brackets(const std::string &w) {
    char close = "}])"[state_ - 16];
    if (w.back() == close || (w.size() >= 2 && w[w.size() - 2] == close)) state_ = 0;
    write(w);
  }

  const std::string &text_;
  const WordTest &is_word_;
  std::size_t pos_ = 0;
  int state_ = 0;  // 0 outside; 2, 6, 8 quotations in backquotes; 12 in double quotes; 16-18 in brackets
  std::string out_;
};

}  // namespace

bool is_abbreviation(const std::string &word) {
  return std::binary_search(std::begin(kAbbreviations), std::end(kAbbreviations), word,
                            [](const std::string &a, const std::string &b) { return a < b; });
}

std::string split_sentences(const std::string &text, const WordTest &is_word) { return Splitter(text, is_word).run(); }

bool BaseWords::open(const std::string &dic_path, const std::string &idx_path, std::string &error) {
  dic_path_.clear();
  index_.clear();
  std::ifstream dic(dic_path, std::ios::binary);
  if (!dic) {
    error = dic_path + ": cannot be read";
    return false;
  }
  std::ifstream idx(idx_path, std::ios::binary);
  if (!idx) {
    error = idx_path + ": cannot be read";
    return false;
  }
  std::string line;
  std::getline(idx, line);  // a count, no word
  for (long number = 2; std::getline(idx, line); ++number) {
    std::size_t blank = line.find(' ');
    if (blank == std::string::npos || blank == 0) {
      error = idx_path + ":" + std::to_string(number) + ": no word and offset";
      index_.clear();
      return false;
    }
    index_.emplace_back(line.substr(0, blank), std::atol(line.c_str() + blank + 1));
  }
  if (!std::is_sorted(index_.begin(), index_.end())) {
    error = idx_path + ": the words are not sorted";
    index_.clear();
    return false;
  }
  dic_path_ = dic_path;
  return true;
}

bool BaseWords::contains(const std::string &word) const {
  if (dic_path_.empty() || word.empty()) return false;
  auto after = std::upper_bound(index_.begin(), index_.end(), word,
                                [](const std::string &w, const std::pair<std::string, long> &e) { return w < e.first; });
  long offset = after == index_.begin() ? 0 : std::prev(after)->second;
  std::ifstream dic(dic_path_, std::ios::binary);
  dic.seekg(offset);
  std::string line;
  while (std::getline(dic, line)) {
    std::string key = line.substr(0, line.find(','));
    if (key == word) return true;
    if (word < key) return false;
  }
  return false;
}

}  // namespace vorlam
