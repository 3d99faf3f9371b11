#include "engine/driver/sentence.h"

#include <algorithm>
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/segment.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_tests.h"

namespace vorlam {

char sentence_work[4096];
std::string sentence_output;
char *split_parts[kMaxSplitParts];
char split_marks[kMaxSplitParts];
int split_part_count;
char *quoted_split_parts[kMaxSplitParts];
char quoted_split_marks[kMaxSplitParts];
int quoted_split_part_count;
int quotes_in_brackets;
BracketPiece bracket_pieces[kBracketSlots];
int bracket_piece_count;

namespace {

// A user's own "X$" is written "X$$" while the sentence is worked on, so that
// only the placeholders the driver made ("X$" and a digit) are ever expanded.
const char kPlaceholder[] = "X$";

int is_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
int is_upper(char c) { return c >= 'A' && c <= 'Z'; }

// Replaces every `from` in s by `to`.
void replace_all(std::string &s, const std::string &from, const std::string &to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

// The run of '-' that starts at i ends before the returned index.
int dash_run_end(const char *text, int i) {
  while (text[i] == '-') ++i;
  return i;
}

// The mark of the dash at i between two parts: '-' for a lone hyphen,
// kLongDashMark for a run of two or more.
char dash_mark_of(const char *text, int i) { return dash_run_end(text, i) - i >= 2 ? kLongDashMark : '-'; }

// A '<' that opens an angle bracket rather than an arrow.
int opens_angle(const char *text, int i) { return text[i] == '<' && text[i + 1] != '-'; }

// ';' or ": " at i.
int is_clause_stop(const char *text, int i) { return text[i] == ';' || (text[i] == ':' && text[i + 1] == ' '); }

// Collects the parts of one division: the current part, the table it stores
// into and the marks between parts. A part is as long as the work text it
// comes from: the driver's placeholders and escapes can make that longer than
// the sentence, and cutting it would lose the sentence's end.
struct PartCollector {
  char **parts;
  char *marks;
  int *count;
  std::string current;
  std::size_t length = 0;

  PartCollector(char **p, char *m, int *n) : parts(p), marks(m), count(n) { *count = 0; }
  void add(char c) {
    current += c;
    length = current.size();
  }
  void drop_last() {
    if (!current.empty()) current.pop_back();
    length = current.size();
  }
  // Ends the current part; `mark` divides it from the next. With the table
  // full the division is not made and the text runs on in the last part.
  void divide(char mark, bool keep_first_mark = false) {
    if (*count + 1 >= kMaxSplitParts) {
      add(' ');
      return;
    }
    store();
    if (!(keep_first_mark && *count == 1 && marks[0] != 0)) marks[*count - 1] = mark;
  }
  void store() {
    parts[(*count)++] = sent_copy_text(current.c_str(), length);
    length = 0;
    current.clear();
  }
};

// Parentheses and angle brackets while a splitter collects: text inside them
// is never divided. take() collects the character and returns true when the
// brackets claim it.
struct BracketState {
  bool parens = false, angle = false;

  bool take(const char *text, int i, PartCollector &parts) {
    char c = text[i];
    if (c == '(') {
      parens = true;
    } else if (c == ')' && parens) {
      parens = false;
    } else if (opens_angle(text, i)) {
      angle = true;
    } else if (c == '>' && angle) {
      angle = false;
    } else if (!parens && !angle) {
      return false;
    }
    parts.add(c);
    return true;
  }
};

// Drops the last part when it has too little content to be a part of its own.
void drop_contentless_last(int which, int *count) {
  if (*count > 0 && !part_has_content(which, *count - 1)) --*count;
}

// A dash between parts is written as the source wrote it: a hyphen between
// blanks as " - ", a run of two or more (kLongDashMark) as " -- ".
const char *separator_of(char mark, char *buffer, std::size_t size) {
  switch (mark) {
    case '-': return " - ";
    case kLongDashMark: return " -- ";
    case '<': return " <-- ";
    case '>': return " --> ";
    case '*': return " <--> ";
    case 0: return " ";
    default: format_field(buffer, size, "%c ", mark); return buffer;
  }
}

// Removes a final '.' of the text joined so far.
void drop_final_period(std::string &text) {
  if (!text.empty() && text.back() == '.') text.pop_back();
}

// A '?' or '!' stays at the end of the part it ended, and its separator
// writes it again: the one that ends the text joined so far goes, so that
// the mark stands once.
void drop_repeated_mark(std::string &text, char mark) {
  if ((mark == '?' || mark == '!') && !text.empty() && text.back() == mark) text.pop_back();
}

// Normalises and translates one part; returns the translation. The buffers
// hold the longest work text, so that a part the driver lengthened is not cut.
std::string translate_part(const char *part) {
  static char buffer[sizeof sentence_work], translation[sizeof sentence_work];
  copy_field(buffer, part);
  blank_leading_junk(buffer);
  translate_segment(buffer, translation, sizeof translation);
  return translation;
}

// Joins translations of parts with the separators of their marks.
std::string join_parts(char **parts, const char *marks, int count, const char *connective) {
  std::string joined = count > 0 ? translate_part(parts[0]) : std::string();
  for (int k = 1; k < count; ++k) {
    drop_final_period(joined);
    if (connective == nullptr) drop_repeated_mark(joined, marks[k - 1]);
    char buffer[4];
    joined += connective ? connective : separator_of(marks[k - 1], buffer, sizeof buffer);
    // A later part is a piece of a joined label ("File - New - Labels"),
    // not a heading of its own.
    part_after_first = 1;
    joined += translate_part(parts[k]);
    part_after_first = 0;
  }
  return joined;
}

// Outer parentheses around the whole sentence become blanks.
void drop_outer_parentheses(char *work) {
  std::size_t n = std::strlen(work);
  if (n < 2 || work[0] != '(') return;
  std::size_t close = work[n - 1] == ')' ? n - 1 : (work[n - 2] == ')' ? n - 2 : 0);
  if (close == 0) return;
  for (std::size_t i = 0; i + 2 < n; ++i)
    if (work[i] == ')') return;  // another ')' closes something earlier
  work[0] = ' ';
  work[close] = ' ';
}

// Turns every '#' inside parentheses or angle brackets back into a double quote.
void restore_bracketed_quotes(char *work) {
  int depth = 0;
  for (int i = 0; work[i]; ++i) {
    if (work[i] == '(' || opens_angle(work, i)) ++depth;
    if (work[i] == '#' && depth > 0) work[i] = '"';
    if ((work[i] == ')' || work[i] == '>') && depth > 0) --depth;
  }
}

// Which split mark, if any, makes the work text divide at the marks.
bool has_split_trigger(const char *in, const char *work) {
  const char *colon = std::strchr(work, ':');
  if (colon && colon[1] == ' ') return true;
  if (std::strchr(work, ';')) return true;
  const char *period = std::strchr(in, '.');
  if (period && period[1] == ' ' && has_sentence_break(in)) return true;
  for (const char *mark : {"?", "!", "--", " - ", "->", "<-"})
    if (std::strstr(work, mark)) return true;
  return false;
}

void escape_user_placeholders(char *work, std::size_t size) {
  std::string text(work);
  if (text.find(kPlaceholder) == std::string::npos) return;
  replace_all(text, "X$", "X$$");
  copy_field(work, size, text.c_str());
}

void unescape_user_placeholders(std::string &text) { replace_all(text, "X$$", "X$"); }

}  // namespace

char *split_and_translate(char *in, char *out, std::size_t out_size) {
  std::size_t length = std::strlen(in);
  if (length > 0 && in[length - 1] == '\n') in[--length] = '\0';
  copy_ksc_text(out, out_size, in);
  if (length > static_cast<std::size_t>(kMaxSentence)) return out;
  sentence_output = in;
  copy_field(sentence_work, in);
  escape_user_placeholders(sentence_work, sizeof sentence_work);
  // A menu path's dashes divide nothing: it is one word before any division.
  join_menu_paths(sentence_work, sizeof sentence_work);

  drop_outer_parentheses(sentence_work);
  const char *apostrophe = std::strchr(in, '\'');
  if (apostrophe && apostrophe[1] != '\0' && !is_blank_char(static_cast<unsigned char>(apostrophe[1])))
    single_to_double_quotes(sentence_work);
  quotes_in_brackets = 0;
  int quoted = std::strchr(sentence_work, '"') ? handle_quotes(sentence_work, sizeof sentence_work) : 0;
  int pieces = take_out_bracket_pieces(sentence_work, sizeof sentence_work);
  if (quotes_in_brackets && std::strchr(sentence_work, '#')) restore_bracketed_quotes(sentence_work);

  split_marks[0] = quoted_split_marks[0] = 0;
  mark_enumeration(sentence_work);

  if (has_split_trigger(in, sentence_work)) {
    if (quoted) {
      split_clauses_quoted(sentence_work);
      sentence_output = join_parts(quoted_split_parts, quoted_split_marks, quoted_split_part_count, nullptr);
    } else {
      split_clauses(sentence_work);
      sentence_output = join_parts(split_parts, split_marks, split_part_count, nullptr);
    }
    if ((quoted ? quoted_split_part_count : split_part_count) == 0) sentence_output = translate_part(sentence_work);
  } else {
    static const char *const kConjunctions[] = {", and,", ", but,", ", or,"};
    static const char *const kConnectives[] = {kConnectiveAnd, kConnectiveBut, kConnectiveOr};
    int kind = 0;
    for (int k = 0; k < 3 && kind == 0; ++k)
      if (std::strstr(sentence_work, kConjunctions[k])) kind = k + 1;
    if (kind != 0 && split_at_conjunction(kind, sentence_work) == 2) {
      sentence_output = join_parts(split_parts, split_marks, 2, kConnectives[kind - 1]);
    } else {
      sentence_output = translate_part(sentence_work);
    }
  }

  if (pieces != 0) translate_bracket_pieces(sentence_output);
  unescape_user_placeholders(sentence_output);
  unjoin_menu_paths(sentence_output.data());
  copy_ksc_text(out, out_size, sentence_output.c_str());
  return out;
}

int split_clauses(const char *text) {
  PartCollector parts(split_parts, split_marks, &split_part_count);
  int dashes = count_dash_marks(text);
  int short_stretches = dash_stretches_short(text);
  bool dashes_divide = (dashes != 0 && dashes % 2 == 1) || short_stretches;
  bool in_quotes = false;
  BracketState brackets;
  int i = 0;
  while (text[i] && text[i] != '\n') {
    char c = text[i];
    if (c == '"') {
      parts.add(c);
      in_quotes = !in_quotes;
    } else if (brackets.take(text, i, parts)) {
    } else if (in_quotes) {
      parts.add(c);
    } else if (is_clause_stop(text, i)) {
      parts.divide(c, true);
    } else if ((c == '?' || c == '!') && !short_stretches) {
      parts.add(c);
      parts.divide(c, true);
    } else if (c == '-' && i > 0 && text[i - 1] == '<') {
      int end = dash_run_end(text, i);
      parts.drop_last();
      parts.divide(text[end] == '>' ? '*' : '<', true);
      i = static_cast<int>(skip_blanks(text + end) - text);
      continue;
    } else if (c == '-' && text[dash_run_end(text, i)] == '>') {
      int end = dash_run_end(text, i);
      parts.divide('>', true);
      i = static_cast<int>(skip_blanks(text + end + 1) - text);
      continue;
    } else if (is_dash_mark(text, i) && dashes_divide) {
      parts.divide(dash_mark_of(text, i), true);
      i = dash_run_end(text, i);
      continue;
    } else {
      parts.add(c);
    }
    ++i;
  }
  if (parts.length > 0) parts.store();
  drop_contentless_last(0, &split_part_count);
  return split_part_count;
}

int split_clauses_quoted(const char *text) {
  PartCollector parts(quoted_split_parts, quoted_split_marks, &quoted_split_part_count);
  BracketState brackets;
  int i = 0;
  while (text[i] && text[i] != '\n') {
    char c = text[i];
    if (brackets.take(text, i, parts)) {
    } else if (is_clause_stop(text, i)) {
      parts.divide(c);
    } else if (c == '?' || c == '!') {
      parts.add(c);
      parts.divide(c);
    } else if (c == '-' && i > 0 && text[i - 1] == '<') {
      int end = dash_run_end(text, i);
      parts.drop_last();
      parts.divide(text[end] == '>' ? '*' : '<');
      i = end;
      continue;
    } else if (c == '-' && text[dash_run_end(text, i)] == '>') {
      parts.divide('>');
      i = dash_run_end(text, i);  // the next part begins at the '>'
      continue;
    } else if (is_dash_mark(text, i)) {
      parts.divide(dash_mark_of(text, i));
      i = dash_run_end(text, i);
      continue;
    } else if (c == '.' && text[i + 1] == ' ') {
      if (period_ends_sentence(i, text)) {
        parts.add(c);
        parts.divide('.');
      }
    } else {
      parts.add(c);
    }
    ++i;
  }
  if (parts.length > 1) parts.store();
  drop_contentless_last(1, &quoted_split_part_count);
  return quoted_split_part_count;
}

int split_at_conjunction(int kind, const char *text) {
  static const char *const kWords[] = {"and,", "but,", "or,"};
  if (kind < 1 || kind > 3) return 0;
  const char *word = kWords[kind - 1];
  std::size_t skip = kind == 3 ? 6 : 7;  // ',' + one character + word + one character
  for (const char *comma = std::strchr(text, ','); comma; comma = std::strchr(comma + 1, ',')) {
    if (comma[1] == '\0' || std::strncmp(comma + 2, word, std::strlen(word)) != 0) continue;
    PartCollector parts(split_parts, split_marks, &split_part_count);
    for (const char *p = text; p < comma; ++p) parts.add(*p);
    parts.store();
    const char *rest = std::strlen(comma) >= skip ? comma + skip : comma + std::strlen(comma);
    for (const char *p = rest; *p; ++p) parts.add(*p);
    parts.store();
    return 2;
  }
  return 0;
}

int is_dash_mark(const char *text, int i) {
  if (text[i] != '-') return 0;
  const bool after_blank = i > 0 && is_blank_char(static_cast<unsigned char>(text[i - 1]));
  if (after_blank || i == 0) {
    const int end = dash_run_end(text, i);
    if (end - i <= 2 && is_alnum(text[end])) return 0;
  }
  return after_blank || text[i + 1] == '-';
}

int count_dash_marks(const char *text) {
  int count = 0;
  bool bracketed = false;
  for (int i = 0; text[i];) {
    char c = text[i];
    if (!bracketed && is_clause_stop(text, i)) break;
    if (!bracketed && is_dash_mark(text, i)) {
      int end = dash_run_end(text, i);
      if (text[end] == ' ') ++count;
      i = end;
      continue;
    }
    if (c == '<' || c == '(') bracketed = true;
    if (c == '>' || c == ')') bracketed = false;
    ++i;
  }
  return count;
}

int dash_stretches_short(const char *text) {
  bool bracketed = false;
  bool seen_dash = false;
  std::string stretch;
  int largest = 0;
  for (int i = 0; text[i];) {
    char c = text[i];
    if (!bracketed && is_clause_stop(text, i) && seen_dash) break;
    if (!bracketed && is_dash_mark(text, i)) {
      if (seen_dash) {
        int words = word_count(stretch.c_str());
        if (words > largest) largest = words;
      }
      seen_dash = true;
      stretch.clear();
      i = dash_run_end(text, i);
      continue;
    }
    if (c == '<' || c == '(') bracketed = true;
    if (seen_dash && !bracketed && c != '-') stretch += c;
    if (c == '>' || c == ')') bracketed = false;
    ++i;
  }
  if (!seen_dash) return 0;
  return largest < 5 ? 1 : 0;
}

int part_has_content(int which, int index) {
  char **table = which == 0 ? split_parts : quoted_split_parts;
  if (index < 0 || index >= kMaxSplitParts || table[index] == nullptr) return 0;
  // The blanks around a part are not its content: the blank after ": " or a
  // dash would otherwise make a last part such as " A" or " 5" look like junk
  // and drop it.
  const char *part = skip_blanks(table[index]);
  std::size_t length = std::strlen(part);
  while (length > 0 && is_blank_char(static_cast<unsigned char>(part[length - 1]))) --length;
  if (length == 0) return 0;
  if (length >= 4) return 1;
  std::size_t alnum = 0;
  for (std::size_t i = 0; i < length; ++i)
    if (is_alnum(part[i])) ++alnum;
  return alnum >= 2 || static_cast<double>(alnum) / static_cast<double>(length) > 0.8 ? 1 : 0;
}

namespace {

// The word that ends just before position `end` (exclusive), back to a blank.
std::string word_before(const char *text, int end) {
  int start = end;
  while (start > 0 && !is_blank_char(static_cast<unsigned char>(text[start - 1]))) --start;
  return std::string(text + start, static_cast<std::size_t>(end - start));
}

// The word that starts at `at`, up to a blank, a double quote or the end.
std::string word_at(const char *text, int at) {
  int end = at;
  while (text[end] && !is_blank_char(static_cast<unsigned char>(text[end])) && text[end] != '"') ++end;
  return std::string(text + at, static_cast<std::size_t>(end - at));
}

// Decides on an opening double quote at i. Returns the index where the walk
// goes on; `counter` gains one when the quotation's closing quote is used up.
int examine_opening_quote(char *text, int i, bool &removed, int &counter) {
  if (i >= 2 && text[i - 1] == ' ') {
    int category = best_category_of_word(word_before(text, i - 1).c_str());
    if (category == sym::PREP || category == sym::DET || category == sym::PUNC) return i + 1;
    if (category == sym::ADV) {
      text[i] = ' ';
      removed = true;
      return i + 1;
    }
  }
  int next_at = i + 1;
  std::string next = word_at(text, next_at);
  int after_next = next_at + static_cast<int>(next.size());
  if (text[after_next] == '"') {
    // A one-word quotation: the word is read in its sentence. Both quotes go
    // here; a lone opening quote left behind would pair with the next
    // quotation's and put the wrong text in quotes.
    text[i] = ' ';
    text[after_next] = ' ';
    removed = false;
    ++counter;
    return after_next + 1;
  }
  std::string looked_up = next;
  int walk_on = after_next;
  if (next != "there" && best_category_of_word(next.c_str()) == sym::ADV) {
    int third_at = static_cast<int>(skip_blanks(text + after_next) - text);
    std::string third = word_at(text, third_at);
    if (third.size() > 1) {
      looked_up = third;
      walk_on = third_at + static_cast<int>(third.size());
    }
  }
  if (best_category_of_word(looked_up.c_str()) == sym::VERB) {
    text[i] = ' ';
    removed = true;
  }
  return walk_on;
}

}  // namespace

int handle_quotes(char *text, std::size_t size) {
  int outside = 0;
  int depth = 0;
  for (int i = 0; text[i]; ++i) {
    char c = text[i];
    if (c == '"') {
      if (depth > 0) {
        text[i] = '#';
        quotes_in_brackets = 1;
      } else {
        ++outside;
      }
    }
    if (c == '<' || c == '(') ++depth;
    if ((c == '>' || c == ')') && depth > 0) --depth;
  }
  if (outside % 2 == 1) {
    for (char *p = text; *p; ++p)
      if (*p == '"') *p = ' ';
    return 1;
  }

  int start = 0;
  if (text[0] == '"') {
    const char *close = std::strchr(text + 1, '"');
    if (close) {
      int c = static_cast<int>(close - text);
      if (text[c - 1] == ',') {
        text[c - 1] = '"';
        text[c] = ',';
      } else if (c >= 2 && text[c - 2] == ',') {
        text[c - 2] = '"';
        text[c] = ',';
      }
      start = c + 1;
    }
  }
  int counter = 1;
  bool removed = false;
  int break_at = -1;
  for (int i = start; text[i];) {
    char c = text[i];
    if (c == '"' && i > 0 && text[i - 1] == ',') {
      text[i - 1] = removed ? ' ' : '"';
      text[i] = ',';
      ++counter;
    } else if (c == '"' && removed) {
      text[i] = ' ';
      removed = false;
      ++counter;
    } else if (c == '"' && counter % 2 == 1) {
      ++counter;
      i = examine_opening_quote(text, i, removed, counter);
      continue;
    } else if (c == '.' && removed && text[i + 1] == ' ' && period_ends_sentence(i, text)) {
      break_at = i + 1;
    }
    ++i;
  }
  if (break_at >= 0) {
    std::string joined(text);
    joined.insert(static_cast<std::size_t>(break_at), " -- ");
    copy_field(text, size, joined.c_str());
  }
  return 0;
}

void single_to_double_quotes(char *text) {
  for (int i = 0; text[i]; ++i) {
    bool opens = text[i] == '\'' && (i == 0 || text[i - 1] == ' ') && text[i + 1] != '\0' &&
                 !is_blank_char(static_cast<unsigned char>(text[i + 1]));
    if (!opens) continue;
    for (int j = i + 1; text[j]; ++j) {
      if (text[j] == '\'' && (text[j + 1] == '\0' || text[j + 1] == ' ')) {
        text[i] = text[j] = '"';
        i = j;
        break;
      }
    }
  }
}

namespace {

char closer_of(char opener) {
  switch (opener) {
    case '"': return '"';
    case '[': return ']';
    case '{': return '}';
    case ']': return '[';
    case '}': return '{';
    default: return 0;
  }
}

// One pass of taking pieces out of `text`: returns the number of new pieces.
// Stops when the slots are full; the rest stays in place as written.
int take_out_pass(char *text, std::size_t size) {
  std::string in(text), out;
  int found = 0;
  int depth = 0;
  std::size_t i = 0;
  while (i < in.size()) {
    char c = in[i];
    if (c == '(' || (c == '<' && in[i + 1] != '-')) ++depth;
    if ((c == ')' || c == '>') && depth > 0) {
      --depth;
      out += c;
      ++i;
      continue;
    }
    char closer = depth == 0 ? closer_of(c) : 0;
    if (closer == 0 || bracket_piece_count >= kBracketSlots) {
      out += c;
      ++i;
      continue;
    }
    // Find the closer, counting nested pieces of the same pair.
    std::size_t j = i + 1;
    int nested = 0;
    for (; j < in.size(); ++j) {
      if (closer != c && in[j] == c) ++nested;
      if (in[j] == closer) {
        if (nested == 0) break;
        --nested;
      }
    }
    if (j >= in.size()) {  // no closer: the opener goes, the text stays
      out += in.substr(i + 1);
      break;
    }
    if (j - i - 1 >= kBracketPieceSize) {  // longer than a slot: stays in place as written
      out.append(in, i, j - i + 1);
      i = j + 1;
      continue;
    }
    BracketPiece &piece = bracket_pieces[bracket_piece_count];
    copy_field(piece.text, in.substr(i + 1, j - i - 1).c_str());
    piece.opener = c;
    piece.closer = closer;
    if (out.empty() || out.back() != ' ') out += ' ';
    out += kPlaceholder;
    out += static_cast<char>('0' + bracket_piece_count);
    ++bracket_piece_count;
    ++found;
    i = j + 1;
  }
  copy_field(text, size, out.c_str());
  return found;
}

}  // namespace

int take_out_bracket_pieces(char *text, std::size_t size) {
  bracket_piece_count = 0;
  take_out_pass(text, size);
  // Nested pieces get slots of their own: pass over the stored pieces until
  // none gives a new one.
  for (int slot = 0; slot < bracket_piece_count; ++slot)
    take_out_pass(bracket_pieces[slot].text, sizeof bracket_pieces[slot].text);
  return bracket_piece_count;
}

namespace {

// Replaces each placeholder of ours in `text` by the opener, texts[slot] and
// the closer of its slot.
void expand_placeholders(std::string &text, const std::string *texts) {
  std::size_t at = 0;
  while ((at = text.find(kPlaceholder, at)) != std::string::npos) {
    char digit = at + 2 < text.size() ? text[at + 2] : '\0';
    int slot = digit - '0';
    if (digit < '0' || digit > '9' || slot >= bracket_piece_count) {
      at += 2;  // not a placeholder of ours ("X$$" of the user, or no such slot)
      if (digit == '$') ++at;
      continue;
    }
    const BracketPiece &piece = bracket_pieces[slot];
    std::string expanded = std::string(1, piece.opener) + texts[slot] + piece.closer;
    text.replace(at, 3, expanded);
    at += expanded.size();
  }
}

}  // namespace

void translate_bracket_pieces(std::string &text) {
  // A translation can be longer than its English: the translations are kept
  // whole here rather than cut to the slots.
  std::string translations[kBracketSlots];
  for (int slot = bracket_piece_count - 1; slot >= 0; --slot) {
    const char *t = bracket_pieces[slot].text;
    const char *colon = std::strchr(t, ':');
    const char *period = std::strchr(t, '.');
    bool divide = (colon && colon[1] == ' ') || (period && period[1] == ' ');
    for (const char *mark : {";", "!", "?", "--", " - ", "->", "<-"})
      divide = divide || std::strstr(t, mark) != nullptr;
    std::string translated;
    if (divide && split_clauses_quoted(t) > 0) {
      translated = join_parts(quoted_split_parts, quoted_split_marks, quoted_split_part_count, nullptr);
    } else {
      translated = translate_part(t);
    }
    if (translated.size() >= 2) {
      drop_final_period(translated);
      translated.erase(0, std::min(translated.find_first_not_of(' '), translated.size()));
    }
    expand_placeholders(translated, translations);
    translations[slot] = translated;
  }
  expand_placeholders(text, translations);
}

void put_back_bracket_pieces(std::string &text) {
  std::string texts[kBracketSlots];
  for (int slot = 0; slot < bracket_piece_count; ++slot) texts[slot] = bracket_pieces[slot].text;
  expand_placeholders(text, texts);
}

void mark_enumeration(char *text) {
  static const char *const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X",
                                       "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix", "x"};
  int base = 0;           // start of the look: 0, or the last '>'
  bool paren_seen = false;
  for (int i = 0; text[i] && i < base + 5; ++i) {
    char c = text[i];
    if (c == '<') {
      const char *close = std::strchr(text + i, '>');
      if (close == nullptr) return;
      i = static_cast<int>(close - text);
      base = i;
      continue;
    }
    if (c == '(') paren_seen = true;
    if (c == ')') {
      if (paren_seen) return;
      text[i] = ':';
      split_marks[0] = ')';
      return;
    }
    if (c == '.') {
      if (text[i + 1] != ' ') return;
      std::string before(text + base, static_cast<std::size_t>(i - base));
      bool qualifies = before.find_first_of("0123456789") != std::string::npos || before.size() == 1;
      for (const char *roman : kRoman) qualifies = qualifies || before == roman;
      if (qualifies) {
        text[i] = ':';
        split_marks[0] = '.';
        return;
      }
    }
  }
}

int has_sentence_break(const char *text) {
  int n = static_cast<int>(std::strlen(text));
  for (int i = 0; i < n - 3; ++i)
    if (text[i] == '.' && text[i + 1] == ' ' && period_ends_sentence(i, text)) return 1;
  return 0;
}

int is_abbreviation_or_title(const char *word) {
  static const char *const kNoEnd[] = {
      "al.",  "A.",    "C.",  "Co.",   "Dec.", "etc.", "E.",   "Feb.", "Gen.", "Gov.", "H.",
      "Jan.", "Ltd.",  "M.",  "No.",   "Okla.", "R.",  "Sept.", "St.", "T.",   "U.N.", "U.S.",
      "Dr.",  "Jr.",   "Mr.", "Mrs.",  "Ms.",  "Rep.", "Reps.", "Sen.", "Sens."};
  for (const char *abbreviation : kNoEnd)
    if (std::strcmp(word, abbreviation) == 0) return 1;
  return 0;
}

int period_ends_sentence(int index, const char *text) {
  std::string word = word_before(text, index) + ".";
  if (is_abbreviation_or_title(word.c_str())) return 0;
  if (!is_upper(word[0])) return 1;
  int next_at = static_cast<int>(skip_blanks(text + index + 1) - text);
  std::string next = word_at(text, next_at);
  if (next.empty()) return 1;
  if (is_upper(next[0]) && first_reading_is_guess(next.c_str())) return 0;
  return 1;
}

namespace {

// What a part says, as against junk the division left before it: letters and
// digits, a currency sign, and any KS C 5601 character (Korean text in the
// sentence is kept, not blanked).
int is_content(char c) { return is_alnum(c) || c == '$' || static_cast<unsigned char>(c) >= 0x80; }

}  // namespace

void blank_leading_junk(char *text) {
  char *p = skip_blanks(text);
  if (*p == '\0' || is_content(*p) || std::strchr("(`'<", *p)) return;
  for (; *p && !is_content(*p); ++p) *p = ' ';
}

}  // namespace vorlam
