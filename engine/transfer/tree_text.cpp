/*
 * Converts transferred trees to and from an indented line notation, and prints their debugging
 * dump as UTF-8. Writing and reading share one table that ties a field's name to its place in
 * treenode, so both directions agree on names, encodings and default values. Writing walks a node,
 * its morpheme records, its features and then its children one level deeper, leaving out values a
 * new node already holds. Reading splits the text into lines, uses the indent to find the parent
 * among the nodes still open, and hands the remaining tokens one at a time to the field parsers.
 * The first failing parser fills the error text and ends the read with null.
 */
#include "engine/transfer/tree_text.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/korean_code.h"
#include "engine/core/kstruct.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/utf8_text.h"
#include "engine/transfer/gen_tree.h"

namespace vorlam {

namespace {

// The kind decides three things together: the conversion of the value, the storage it is read from
// (char array, int or the single punct character), and which value counts as absent when writing.
// A new kind needs a case in both write_node and put_token.
enum class FieldKind { kKorean, kEnglish, kSymbol, kNumber, kChar };

// One field of the notation: where it lives in the node and how it is written.
struct Field {
  // Matched exactly against the part of a token before its first '=', and written back in the same
  // spelling.
  const char *name;
  FieldKind kind;
  std::size_t offset;  // of the text array or the int
  // Passed to put_text as the limit including the closing zero byte. It stays 0 for the int and
  // character entries, which never go through put_text.
  std::size_t size;    // bytes of a text array
};

// Taking offset and size from the member itself keeps the table right when a treenode array is
// resized. The member must be an array inside the node: for a pointer, sizeof would give the
// pointer's size and text_at the pointer's own bytes.
#define VORLAM_TEXT_FIELD(name, kind, member) {name, kind, offsetof(treenode, member), sizeof(treenode::member)}
#define VORLAM_INT_FIELD(name, kind, member) {name, kind, offsetof(treenode, member), 0}
// The order here is the order in which write_node puts the fields on a line; reading accepts them
// in any order. The relation and the part of speech are missing because they stand by position at
// the start of the line, and morph because it may occur several times and builds a list.
const Field kFields[] = {
    VORLAM_TEXT_FIELD("kword", FieldKind::kKorean, key),
    VORLAM_TEXT_FIELD("fword", FieldKind::kKorean, particle),
    VORLAM_TEXT_FIELD("f1", FieldKind::kKorean, f1),
    VORLAM_TEXT_FIELD("copula", FieldKind::kKorean, cp),
    VORLAM_TEXT_FIELD("pref", FieldKind::kKorean, pref),
    VORLAM_TEXT_FIELD("prefword", FieldKind::kKorean, prefword),
    VORLAM_TEXT_FIELD("modality", FieldKind::kKorean, modality),
    VORLAM_TEXT_FIELD("name", FieldKind::kEnglish, name),
    VORLAM_TEXT_FIELD("surface", FieldKind::kEnglish, dict),
    VORLAM_TEXT_FIELD("eword", FieldKind::kEnglish, etext),
    VORLAM_TEXT_FIELD("complementizer", FieldKind::kEnglish, complz),
    VORLAM_TEXT_FIELD("auxverb", FieldKind::kEnglish, auxverb),
    VORLAM_TEXT_FIELD("conj", FieldKind::kEnglish, conj),
    VORLAM_INT_FIELD("cat", FieldKind::kSymbol, CAT),
    VORLAM_INT_FIELD("cat2", FieldKind::kSymbol, ALTPOS),
    VORLAM_INT_FIELD("position", FieldKind::kNumber, DINDEX),
    VORLAM_INT_FIELD("note", FieldKind::kNumber, index),
    VORLAM_INT_FIELD("level", FieldKind::kNumber, level),
    {"punct", FieldKind::kChar, offsetof(treenode, punct), 0},
};
#undef VORLAM_TEXT_FIELD
#undef VORLAM_INT_FIELD

char *text_at(treenode *n, const Field &f) { return reinterpret_cast<char *>(n) + f.offset; }
const char *text_at(const treenode *n, const Field &f) { return reinterpret_cast<const char *>(n) + f.offset; }
// Gives a reference into the node, so put_token can let the parsers store straight into the
// member. The entry must describe an int: the cast does not check it, and for a text entry it
// would reinterpret characters as a number.
int &int_at(treenode *n, const Field &f) { return *reinterpret_cast<int *>(reinterpret_cast<char *>(n) + f.offset); }
int int_at(const treenode *n, const Field &f) {
  return *reinterpret_cast<const int *>(reinterpret_cast<const char *>(n) + f.offset);
}

// ---- writing ----

std::string quoted(const std::string &value) {
  // A plain word stays bare. Otherwise the value is wrapped and escaped, so say "hi" becomes "say
  // \"hi\"", which split_tokens turns back into the same bytes.
  if (!value.empty() && value.find_first_of(" \t\"\\") == std::string::npos) return value;
  std::string q = "\"";
  for (char c : value) {
    if (c == '"' || c == '\\') q += '\\';
    q += c;
  }
  return q + "\"";
}

// A symbol by its name, or its number when it has none; "-" for 0.
std::string symbol_text(int code) {
  if (code == 0) return "-";
  const char *name = symbol_name(code);
  return name[0] != '\0' ? name : std::to_string(code);
}

// Writes the node's line and then its subtree in preorder, so a parent's line comes before those
// of its children, as read_tree_text needs to find the parent. At depth 2 the line starts with
// four blanks.
void write_node(std::string &out, const treenode *n, int depth) {
  out.append(static_cast<std::size_t>(depth) * 2, ' ');
  out += symbol_text(n->relation) + " " + symbol_text(n->POS);
  for (const Field &f : kFields) {
    std::string value;
    switch (f.kind) {
      case FieldKind::kKorean:
        if (text_at(n, f)[0] == '\0') continue;
        value = korean_to_utf8(text_at(n, f), "-sk");
        break;
      case FieldKind::kEnglish:
        if (text_at(n, f)[0] == '\0') continue;
        value = ksc_to_utf8(text_at(n, f));
        break;
      case FieldKind::kSymbol:
        if (int_at(n, f) == 0) continue;
        value = symbol_text(int_at(n, f));
        break;
      case FieldKind::kNumber:
        // The values of a new node are left out: note -1, the others 0.
        if (int_at(n, f) == (std::strcmp(f.name, "note") == 0 ? -1 : 0)) continue;
        value = std::to_string(int_at(n, f));
        break;
      case FieldKind::kChar:
        if (n->punct == '\0') continue;
        value = std::string(1, n->punct);
        break;
    }
    out += std::string(" ") + f.name + "=" + quoted(value);
  }
  // The kind follows the last '/', because put_morph splits there; a form that contains a slash
  // itself still reads back whole.
  for (const MorphRec *m = morphs(n); m != nullptr; m = m->next)
    out += " morph=" + quoted(korean_to_utf8(m->form, "-sk") + "/" + symbol_text(m->kind));
  // The plus and minus sets are tested separately, so a code present in both is written twice,
  // once with each sign. Bits count from kIndicFirst, the same shift put_token uses when it sets
  // them.
  for (int code = kIndicFirst; code <= kIndicLast; ++code) {
    if (test_feature_bit(n->plus, code - kIndicFirst)) out += " +" + symbol_text(code);
    if (test_feature_bit(n->minus, code - kIndicFirst)) out += " -" + symbol_text(code);
  }
  out += "\n";
  // A node linked as its own child is passed over, since following it would recurse without end.
  for (const treenode *c = n->child; c != nullptr; c = c->next)
    if (c != n) write_node(out, c, depth + 1);
}

// ---- reading ----

// The tokens of a line: words, NAME=VALUE with VALUE quoted or not.
int split_tokens(const std::string &line, std::size_t at, std::vector<std::string> &tokens, std::string &error) {
  while (at < line.size()) {
    // '\r' counts as a blank, so lines ending in CR LF read the same as those ending in LF.
    if (line[at] == ' ' || line[at] == '\t' || line[at] == '\r') {
      ++at;
      continue;
    }
    std::string token;
    // Quotes may open and close anywhere inside a token and are dropped from it: kword="a b"
    // yields the single token kword=a b. Later parsers therefore see the bare value and need no
    // unquoting.
    while (at < line.size() && line[at] != ' ' && line[at] != '\t' && line[at] != '\r') {
      if (line[at] != '"') {
        token += line[at++];
        continue;
      }
      // A quoted stretch: up to the closing quote, '\' taking the next byte as it is.
      for (++at;; ++at) {
        if (at >= line.size()) {
          error = "a quoted value has no closing '\"'";
          return 0;
        }
        if (line[at] == '"') break;
        // Stepping over the backslash makes the next byte literal, so an escaped quote does not
        // end the stretch. A backslash as the last byte of the line is kept, and the missing
        // closing quote is then reported.
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        token += line[at];
      }
      ++at;
    }
    tokens.push_back(token);
  }
  return 1;
}

int symbol_of(const std::string &text, int &code, std::string &error) {
  if (text == "-") {
    code = 0;
    return 1;
  }
  // One to four digits are taken as a code without looking up a name, which reads back the numbers
  // symbol_text writes for nameless codes. Longer digit strings fall through to the name lookup.
  if (!text.empty() && text.find_first_not_of("0123456789") == std::string::npos && text.size() <= 4) {
    code = std::atoi(text.c_str());
    return 1;
  }
  // Here 0 means the name was not found; a wanted 0 has to be written as "-" or as digits, both
  // handled above.
  code = symbol_code(text.c_str());
  if (code == 0) error = "unknown symbol '" + text + "'";
  return code != 0;
}

// UTF-8 -> KS C 5601 (English) or the working form (Korean) in a field of
// `size` bytes.
int put_text(char *field, std::size_t size, const std::string &utf8, bool korean, const char *name, std::string &error) {
  std::string ksc;
  if (!utf8_to_ksc(utf8, ksc, error)) {
    error = std::string(name) + ": " + error;
    return 0;
  }
  // The working form may take more bytes than the KS text, hence the fourfold buffer; the 8 extra
  // bytes leave room for the closing zero even when the text is empty.
  std::vector<char> held(ksc.size() * 4 + 8), back(ksc.size() + 8);
  if (korean) {
    kcode_ks(ksc.c_str(), held.data(), held.size());
    convert_korean_code(back.data(), back.size(), "-sk", held.data());
    // Korean is converted back and compared before the field is touched, so a text the working
    // form cannot represent is refused instead of being stored altered. English is stored as
    // converted and needs no such check.
    if (ksc != back.data()) {
      error = std::string(name) + ": '" + utf8 + "' comes back from the working form as '" + ksc_to_utf8(back.data()) +
              "' (letters standing alone run together, or no Korean letter)";
      return 0;
    }
  } else {
    copy_field(held.data(), held.size(), ksc.c_str());
  }
  // Text that does not fit is an error here, not a silent cut, because a shortened value would no
  // longer match the notation it came from.
  if (!copy_field(field, size, held.data())) {
    error = std::string(name) + ": longer than " + std::to_string(size - 1) + " bytes";
    return 0;
  }
  return 1;
}

int put_number(int &field, const std::string &text, const char *name, std::string &error) {
  char *end = nullptr;
  long v = std::strtol(text.c_str(), &end, 10);
  // The end pointer catches trailing characters, as in "12x". The range check also covers input
  // too large for long, where strtol returns its limit value, and it keeps the later cast to int
  // within range.
  if (text.empty() || *end != '\0' || v < -1000000 || v > 1000000) {
    error = std::string(name) + ": '" + text + "' is not a number";
    return 0;
  }
  field = static_cast<int>(v);
  return 1;
}

int put_morph(treenode *n, MorphRec *&last, const std::string &value, std::string &error) {
  std::size_t slash = value.rfind('/');
  if (slash == std::string::npos) {
    error = "morph: '" + value + "' is not FORM/KIND";
    return 0;
  }
  int kind;
  if (!symbol_of(value.substr(slash + 1), kind, error)) {
    error = "morph: " + error;
    return 0;
  }
  // The record is created with an empty form, which put_text then fills under its length and
  // round-trip checks. Passing the previous record lets the new one follow it in the list.
  MorphRec *m = new_morph("", kind, last);
  if (!put_text(m->form, sizeof m->form, value.substr(0, slash), true, "morph", error)) return 0;
  // Only the node's first record becomes the list head; replacing the head for later ones would
  // lose those before. The caller starts each node with a null last record.
  if (last == nullptr) morphs(n) = m;
  last = m;
  return 1;
}

int put_token(treenode *n, MorphRec *&last_morph, const std::string &token, std::string &error) {
  // The sign is tested before looking for '=', so a token that begins with '+' or '-' is a feature
  // even if an '=' follows.
  if (token[0] == '+' || token[0] == '-') {
    int code;
    if (!symbol_of(token.substr(1), code, error)) return 0;
    if (!is_indic_code(code)) {
      error = "'" + token + "' is no feature (codes 500 to 619)";
      return 0;
    }
    set_feature_bit(token[0] == '+' ? n->plus : n->minus, code - kIndicFirst, true);
    return 1;
  }
  // Splitting at the first '=' lets the value contain more of them: name=a=b sets name to a=b.
  std::size_t eq = token.find('=');
  if (eq == std::string::npos || eq == 0) {
    error = "'" + token + "' is neither NAME=VALUE nor a feature";
    return 0;
  }
  std::string name = token.substr(0, eq), value = token.substr(eq + 1);
  if (name == "morph") return put_morph(n, last_morph, value, error);
  // Each kind returns from inside the switch, so the loop ends at the matching entry, and falling
  // out of it means the name is unknown. A field given twice keeps the later value, whereas
  // repeated morph tokens add records.
  for (const Field &f : kFields) {
    if (name != f.name) continue;
    switch (f.kind) {
      case FieldKind::kKorean:
      case FieldKind::kEnglish:
        return put_text(text_at(n, f), f.size, value, f.kind == FieldKind::kKorean, f.name, error);
      case FieldKind::kSymbol:
        if (symbol_of(value, int_at(n, f), error)) return 1;
        error = name + ": " + error;
        return 0;
      case FieldKind::kNumber:
        return put_number(int_at(n, f), value, f.name, error);
      case FieldKind::kChar:
        if (value.size() != 1 || static_cast<unsigned char>(value[0]) >= 0x80) {
          error = "punct: '" + value + "' is not one ASCII character";
          return 0;
        }
        n->punct = value[0];
        return 1;
    }
  }
  error = "unknown field '" + name + "'";
  return 0;
}

}  // namespace

treenode *read_tree_text(const std::string &text, int &error_line, std::string &error) {
  std::vector<std::string> lines;
  // The condition includes start == text.size(), so a text ending in a newline yields one extra
  // empty line, removed below, and an empty text yields one empty line and ends as "no node".
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();  // the end of the last line
  // Holds the path from the current root down to the last node read, so open[level - 1] is the
  // parent of a node at that level.
  std::vector<treenode *> open;  // the last node at each level
  treenode *first = nullptr, *last_root = nullptr;
  error.clear();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string &line = lines[i];
    error_line = static_cast<int>(i) + 1;
    std::size_t indent = line.find_first_not_of(' ');
    std::size_t content = line.find_first_not_of(" \t\r");
    if (content == std::string::npos || line[content] == '#') continue;
    // The two positions differ when a tab or carriage return stands among the leading blanks.
    // Blank and comment lines were skipped before this test, so their indent does not matter.
    if (indent != content) {
      error = "a tab in the indent (two blanks per level)";
      return nullptr;
    }
    if (indent % 2 != 0) {
      error = "indent of " + std::to_string(indent) + " blanks (two per level)";
      return nullptr;
    }
    std::size_t level = indent / 2;
    // A node may go at most one level deeper than the line before, but may return to any shallower
    // level. With three nodes open, levels 0 to 3 are accepted.
    if (level > open.size()) {
      error = open.empty() ? "the first node is indented" : "indented by more than one level below the line before";
      return nullptr;
    }
    std::vector<std::string> tokens;
    if (!split_tokens(line, indent, tokens, error)) return nullptr;
    if (tokens.size() < 2) {
      error = "a node line begins with its relation and its part of speech";
      return nullptr;
    }
    treenode *n = new_treenode();
    // Kept aside because a child gets its relation through add_child, while a root has no parent
    // and takes it directly.
    int relation;
    if (!symbol_of(tokens[0], relation, error) || !symbol_of(tokens[1], n->POS, error)) return nullptr;
    MorphRec *last_morph = nullptr;
    for (std::size_t k = 2; k < tokens.size(); ++k)
      if (!put_token(n, last_morph, tokens[k], error)) return nullptr;
    if (level == 0) {
      n->relation = relation;
      if (last_root != nullptr) last_root->next = n;
      else first = n;
      last_root = n;
    } else {
      add_child(open[level - 1], relation, n);
    }
    // Dropping the entries from this level down closes the previous sibling and its descendants,
    // so they can take no more children. A level 1 node after a level 2 one cuts three entries to
    // one, then becomes the second.
    open.resize(level);
    open.push_back(n);
  }
  if (first == nullptr) {
    error = "no node";
    return nullptr;
  }
  // Zero tells the caller that no line is at fault; on the error returns it holds the number of
  // the line last looked at.
  error_line = 0;
  return first;
}

std::string tree_text(const treenode *root) {
  std::string out;
  for (const treenode *r = root; r != nullptr; r = r->next) write_node(out, r, 0);
  return out;
}

std::string treenode_dump_utf8(const treenode *root) {
  char *buffer = nullptr;
  std::size_t size = 0;
  std::FILE *f = open_memstream(&buffer, &size);
  if (f == nullptr) return "";
  for (const treenode *r = root; r != nullptr; r = r->next) print_treenode(f, r);
  // The stream must be closed before buffer and size are used, since open_memstream brings them up
  // to date only on a flush or close. The buffer then belongs to this function, which frees it
  // after the conversion has made its own string.
  std::fclose(f);
  std::string dump = ksc_to_utf8(std::string(buffer, size));
  std::free(buffer);
  return dump;
}

}  // namespace vorlam
