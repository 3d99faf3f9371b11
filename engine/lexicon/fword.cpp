/*
 * Parses a bracketed meaning expression into a tree of k_struct nodes and rewrites the caller's
 * text as a flat, readable form of it. parse_fword converts the text into fword_work; the grammar
 * functions then descend through it recursively, taking tokens from fword_next_token and giving
 * back one that does not fit. On the way they gather the words in fword_normal. Lexer and parser
 * share the globals below, so one parse must finish before another begins. When parse_fword
 * returns null, the caller's text is unchanged.
 */
#include "engine/lexicon/fword.h"

#include <cstdint>
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"

namespace vorlam {

// Points at the caller's own text and serves the error messages; the lexer reads fword_work
// instead.
const char *fword_input = nullptr;
char fword_work[kFwordWorkSize];
int fword_pos = 0;
// Where the last token read began, blanks in front of it included. There is a single mark, so just
// one token can be given back.
int fword_prev_pos = 0;
// Overwritten by each fword_next_token call, so a text that is needed later must be copied before
// reading on.
char fword_token[kFwordTokenSize];
int fword_token_kind = kFwordEnd;
// Set by fword_syntax_error and cleared when a parse starts. While it is set parse_fword returns
// null, even if a tree was built.
int fword_error = 0;
char fword_normal[kFwordNormalSize];
// The gathered normal text plus whatever followed the expression, before it is converted back for
// the caller.
char fword_result[kFwordNormalSize];

namespace {

int is_upper(int c) { return c >= 'A' && c <= 'Z'; }
int is_lower(int c) { return c >= 'a' && c <= 'z'; }
int is_digit(int c) { return c >= '0' && c <= '9'; }
int is_alnum(int c) { return is_upper(c) || is_lower(c) || is_digit(c); }

// The cast keeps bytes from 0x80 up positive; as negative values they would fail the c >= 0x80
// test of continues_word.
int byte_at(int pos) { return static_cast<unsigned char>(fword_work[pos]); }

// 1 when a word token runs on over c.
int continues_word(int c) { return c >= 0x80 || is_alnum(c) || (c != 0 && std::strchr(" _,-.':%$", c) != nullptr); }

// The kind is tested as well as the text, because an escaped "\<" is a word token whose text is
// also "<".
int token_is(const char *text) { return fword_token_kind == kFwordPunct && std::strcmp(fword_token, text) == 0; }

void append_normal(const char *text) { str_append(fword_normal, text); }

k_struct *new_inode() { return sent_new<k_struct>(); }

// Reports a bad expression: where the lexer stands and the caller's text.
void fword_syntax_error(const char *message) {
  // The position printed below counts bytes of the working form, while the text shown is converted
  // from the caller's input, so the two need not line up.
  fword_error = 1;
  char shown[kKoreanWorkSize];
  convert_korean_code(shown, "-nk", fword_input != nullptr ? fword_input : "");
  std::fprintf(stderr, "syntax error: %s at %d\"%s\"\n", message, fword_pos, shown);
}

// Reads the next token and fails quietly unless it is the punctuation `text`;
// a token that is not taken is given back.
int take_punct(const char *text) {
  fword_next_token();
  if (token_is(text)) return 1;
  fword_unget_token();
  return 0;
}

// The next token when it is a word; null (token given back) otherwise.
const char *take_word() {
  fword_next_token();
  // The result points into the shared token buffer and holds until the next token is read; the
  // callers copy it first.
  if (fword_token_kind == kFwordWord) return fword_token;
  fword_unget_token();
  return nullptr;
}

// Declared ahead because the rules call each other in a circle: a body has a head, a bracketed
// head has role bodies, and each of those contains a body.
k_struct *fword_body();
k_struct *fword_role_body();

// NAME: a name node.
k_struct *fword_name_node() {
  fword_next_token();
  if (fword_token_kind != kFwordName) {
    // Giving the token back lets fword_item and fword_head try their other form on the same token.
    fword_unget_token();
    return nullptr;
  }
  k_struct *node = new_inode();
  node->name = sent_copy_text(fword_token);
  append_normal(" ");
  append_normal(fword_token);
  append_normal(" ");
  return node;
}

// NAME, or WORD "<" POS ">".
k_struct *fword_item() {
  if (k_struct *node = fword_name_node()) return node;
  const char *word = take_word();
  if (word == nullptr) return nullptr;
  k_struct *node = new_inode();
  // Copied before take_punct overwrites the token, and trimmed because a word token runs on over
  // blanks: "3 kg <N>" yields "3 kg " with the blank.
  node->word = trim_right(sent_copy_text(word));
  if (!take_punct("<")) return nullptr;
  fword_next_token();
  if (fword_token_kind != kFwordName) return nullptr;
  node->pos = sent_copy_text(fword_token);
  if (!take_punct(">")) return nullptr;
  // The word enters the normal text without its "<" POS ">" tag.
  append_normal(node->word);
  append_normal(" ");
  return node;
}

// NAME, or "[" role bodies item "]".
k_struct *fword_head() {
  if (k_struct *node = fword_name_node()) return node;
  if (!take_punct("[")) return nullptr;
  k_struct *first = nullptr, *last = nullptr;
  for (;;) {
    // Looks at the "(" and gives it back, since fword_role_body reads that mark itself.
    fword_next_token();
    int opens = token_is("(");
    fword_unget_token();
    if (!opens) break;
    k_struct *role = fword_role_body();
    if (role == nullptr) return nullptr;
    role->prev = last;
    (last != nullptr ? last->next : first) = role;
    last = role;
  }
  // The item comes last in the brackets but is the parent of the role bodies before it, so their
  // parent links wait until it exists. "[(A X) (B Y) Z]" gives node Z with the children X and Y,
  // whose func is A and B.
  k_struct *item = fword_item();
  if (item == nullptr || !take_punct("]")) return nullptr;
  item->children = first;
  for (k_struct *c = first; c != nullptr; c = c->next) c->parent = item;
  return item;
}

// "<" copula ">": the opening mark has been read.
int fword_copula(k_struct *node) {
  const char *word = take_word();
  if (word == nullptr) {
    fword_syntax_error("copula words required");
    return 0;
  }
  node->copula = trim_right(sent_copy_text(word));
  if (!take_punct(">")) {
    fword_syntax_error("'>' required");
    return 0;
  }
  append_normal(" ");
  append_normal(node->copula);
  return 1;
}

// WORD "/" LETTER: one modal word appended after `last`; null when none.
MorphRec *fword_word_pos(MorphRec *last) {
  const char *word = take_word();
  if (word == nullptr) return nullptr;
  // A copy of its own, because reading "/" and the letter overwrites the token buffer.
  char form[kFwordTokenSize];
  copy_field(form, word);
  trim_right(form);
  if (!take_punct("/")) return nullptr;
  fword_next_token();
  // The token's kind is not tested: whatever is not a letter of the table gives 0 and is refused
  // with a message.
  int code = inode_pos_code(fword_token);
  if (code == 0) {
    std::fprintf(stderr, "unknown inode pos '%s'\n", fword_token);
    return nullptr;
  }
  return new_morph(form, code, last);
}

// "(" modal words ")": the opening mark has been read.
int fword_word_pos_list(k_struct *node) {
  MorphRec *last = fword_word_pos(nullptr);
  if (last == nullptr) {
    fword_syntax_error("modal words required");
    return 0;
  }
  // Taken while the list has one record, so it is the head even though last moves on. Modal words
  // stay in the node and add nothing to fword_normal.
  node->modals = last;
  for (;;) {
    // The letter after "/" is a name token, which ends at a comma, so the comma is still there to
    // be read. Words without a comma between them get no BLANK record.
    if (take_punct(",")) {
      // A comma between modal words is a blank between them in the Korean.
      MorphRec *blank = new_morph(" ", sym::BLANK, last);
      MorphRec *next = fword_word_pos(blank);
      if (next == nullptr) break;
      last = next;
    } else {
      MorphRec *next = fword_word_pos(last);
      if (next == nullptr) break;
      last = next;
    }
  }
  if (!take_punct(")")) {
    fword_syntax_error("')' required");
    return 0;
  }
  return 1;
}

// "/" function word: the opening mark has been read.
int fword_function_word(k_struct *node) {
  const char *word = take_word();
  if (word == nullptr) {
    fword_syntax_error("function words required");
    return 0;
  }
  // Keeps the word as given for the normal text, while fw may be emptied below.
  char written[kFwordTokenSize];
  copy_field(written, word);
  trim_right(written);
  // Word tokens run on over blanks, so two words arrive here as one token and have to be counted.
  if (word_count(written) > 1) {
    std::fprintf(stderr, "syntax error: number of words for an fword should be just 1.\n");
    return 0;
  }
  char fw[kFwordTokenSize];
  copy_field(fw, written);
  if (equals_kword(fw, kFwordRefused)) {
    char shown[kKoreanWorkSize];
    convert_korean_code(shown, "-nk", kFwordRefused);
    std::fprintf(stderr, "fword error: '%s' is not a valid fword.\n", shown);
    return 0;
  }
  // The marker turns into an empty string rather than null, so the node still differs from one
  // that has no function word.
  if (equals_kword(fw, kFwordEmpty)) fw[0] = '\0';
  node->fword = sent_copy_text(fw);
  node->fword_flag = equals_kword(fw, kFwordNoTense);
  append_normal(" ");
  append_normal(written);
  return 1;
}

// ("+" | "-") NAME: one cell appended after `last`; null (with a message once
// a sign is missing) when none.
FwordCell *fword_feature(FwordCell *last, int first) {
  fword_next_token();
  char sign = token_is("+") ? '+' : token_is("-") ? '-' : 0;
  if (sign == 0) {
    fword_unget_token();
    // A missing sign at the start of the list is left for fword_features to report; after a comma
    // it is reported here.
    if (!first) fword_syntax_error("'+' or '-' required");
    return nullptr;
  }
  fword_next_token();
  if (fword_token_kind != kFwordName) {
    fword_unget_token();
    return nullptr;
  }
  FwordCell *cell = sent_new<FwordCell>();
  // Sign and name share one text: "+" and "ABC" are stored as "+ABC".
  format_field(cell->text, sizeof cell->text, "%c%s", sign, fword_token);
  if (last != nullptr) last->next = cell;
  return cell;
}

// "{" indicators "}": the opening mark has been read.
int fword_features(k_struct *node) {
  FwordCell *last = fword_feature(nullptr, 1);
  if (last == nullptr) {
    if (!fword_error) fword_syntax_error("one or more indicators required");
    return 0;
  }
  node->indicators = last;
  // "{+A,-B}" adds " {+A, -B} " to the normal text. A closing mark that turns out to be missing
  // does no harm there, since the failed parse drops that text.
  append_normal(" {");
  append_normal(last->text);
  while (take_punct(",")) {
    last = fword_feature(last, 0);
    if (last == nullptr) return 0;
    append_normal(", ");
    append_normal(last->text);
  }
  append_normal("} ");
  if (!take_punct("}")) {
    fword_syntax_error("'}' required");
    return 0;
  }
  return 1;
}

k_struct *fword_body() {
  k_struct *node = fword_head();
  if (node == nullptr) return nullptr;
  // The four suffixes are optional but come in this order. One out of place stays unread: inside a
  // role body the ")" is then missed, and at the top level it counts as text after the expression.
  // One that is begun but malformed fails the body.
  if (take_punct("<") && !fword_copula(node)) return nullptr;
  if (take_punct("(") && !fword_word_pos_list(node)) return nullptr;
  if (take_punct("/") && !fword_function_word(node)) return nullptr;
  if (take_punct("{") && !fword_features(node)) return nullptr;
  return node;
}

// "(" NAME body ")".
k_struct *fword_role_body() {
  if (!take_punct("(")) return nullptr;
  fword_next_token();
  if (fword_token_kind != kFwordName) return nullptr;
  // Saved before fword_body reads on and overwrites the token; it is attached once the node
  // exists.
  char *role = sent_copy_text(fword_token);
  k_struct *node = fword_body();
  if (node == nullptr) return nullptr;
  if (!take_punct(")")) {
    fword_syntax_error("')' required");
    return nullptr;
  }
  node->func = role;
  return node;
}

k_struct *fword_top() {
  fword_next_token();
  int role = token_is("(");
  fword_unget_token();
  return role ? fword_role_body() : fword_body();
}

}  // namespace

int inode_pos_code(const char *name) {
  static const struct { const char *name; int code; } kLetters[] = {
      {"F", sym::FE}, {"N", sym::NOUN}, {"A", sym::ADJ}, {"V", sym::VERB}, {"P", sym::PF}, {"J", sym::POST}, {"B", sym::BLANK},
  };
  for (const auto &l : kLetters)
    if (std::strcmp(name, l.name) == 0) return l.code;
  return 0;
}

int fword_next_token() {
  // Set before the blanks are passed, so that giving the token back restores them too.
  fword_prev_pos = fword_pos;
  while (is_blank_char(byte_at(fword_pos))) ++fword_pos;
  int c = byte_at(fword_pos);
  std::size_t n = 0;
  // Keeps at most kFwordTokenSize - 1 bytes; every byte is one character of
  // the working form, so a cut never splits one.
  auto keep = [&](int ch) {
    if (n < kFwordTokenSize - 1) fword_token[n++] = static_cast<char>(ch);
  };
  // The zero byte is tested first, because strchr finds the terminator and would take the end of
  // the text for punctuation.
  if (c == 0) {
    fword_token_kind = kFwordEnd;
  } else if (std::strchr("<>[]+-,/(){}", c) != nullptr) {
    fword_token_kind = kFwordPunct;
    keep(c);
    ++fword_pos;
  } else if (c == '_') {
    // A leading "_" is a word of one character by itself; inside a name or word it is an ordinary
    // character.
    fword_token_kind = kFwordWord;
    keep(c);
    ++fword_pos;
  } else if (is_upper(c)) {
    fword_token_kind = kFwordName;
    while (is_alnum(byte_at(fword_pos)) || byte_at(fword_pos) == '_') keep(byte_at(fword_pos++));
  } else if (c < 0x80 && !is_digit(c) && c != '\\') {
    // Lower-case letters end up here too, so a word that begins with one needs a backslash, as in
    // "\kg".
    fword_token_kind = kFwordOther;
    keep(c);
    ++fword_pos;
  } else {
    // Begins with a digit, a byte from 0x80 up or an escaped character, then runs on over blanks
    // and commas: "3 kg, net<" gives the one token "3 kg, net".
    fword_token_kind = kFwordWord;
    if (c == '\\') {
      // The backslash is dropped and lets the next character begin the word.
      ++fword_pos;
      if (byte_at(fword_pos) != 0) keep(byte_at(fword_pos++));
    } else {
      keep(byte_at(fword_pos++));
    }
    while (continues_word(byte_at(fword_pos))) keep(byte_at(fword_pos++));
  }
  fword_token[n] = '\0';
  return fword_token_kind;
}

// Moves the position alone; fword_token and fword_token_kind still describe the token given back.
void fword_unget_token() { fword_pos = fword_prev_pos; }

k_struct *parse_fword(char *text, std::size_t size) {
  if (text == nullptr) return nullptr;
  convert_korean_code(fword_work, "-ns", text);
  fword_input = text;
  fword_pos = fword_prev_pos = 0;
  fword_error = 0;
  fword_normal[0] = '\0';
  fword_next_token();
  if (!token_is("(") && !token_is("[")) return nullptr;  // a plain meaning
  // The first token was read just to recognise an expression; fword_top has to meet it again.
  fword_pos = fword_prev_pos = 0;
  k_struct *top = fword_top();
  if (top == nullptr || fword_error) return nullptr;
  copy_field(fword_result, fword_normal);
  // Text behind the expression is no error; it is kept after the normal text, parted by a blank.
  const char *rest = fword_work + fword_pos;
  if (!is_blank(rest)) {
    str_append(fword_result, " ");
    str_append(fword_result, skip_blanks(rest));
  }
  // The letter code is longer than the working form (a run adds two bytes),
  // so the result is made first and written only when it fits.
  char stored[kFwordNormalSize * 2];
  kcode_sn(fword_result, stored);
  // If the result does not fit, the text stays as it was but the tree is still returned. A result
  // that fills stored to its last byte is refused as well, since it may have been cut.
  if (std::strlen(stored) < size && std::strlen(stored) < sizeof stored - 1) copy_field(text, size, stored);
  return top;
}

void print_k_struct(std::FILE *stream, const k_struct *node, int depth) {
  for (int i = 0; i < depth; ++i) std::fputs("  ", stream);
  if (node == nullptr) {
    std::fputs("[NULL_NODE]\n", stream);
    return;
  }
  std::fprintf(stream, "+-%s-->", node->func != nullptr ? node->func : "NULL");
  // Holds one converted text at a time, so each is printed before the next conversion.
  char shown[kKoreanWorkSize];
  if (node->name != nullptr) {
    std::fprintf(stream, "[%s]", node->name);
  } else if (node->word != nullptr) {
    std::fprintf(stream, "[%s]", convert_korean_code(shown, "-sk", node->word));
  }
  // Shortened to an unsigned for printing; the value serves to match prev and next with the nodes
  // of the same dump, not as a full pointer.
  auto address = [](const void *p) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(p)); };
  std::fprintf(stream, " %X(prev=%X next=%X) ", address(node), address(node->prev), address(node->next));
  std::fputs("()(", stream);
  if (node->fword != nullptr)
    std::fprintf(stream, "F.%s", convert_korean_code(shown, "-sk", node->fword));
  else
    std::fputs("F.NULL", stream);
  std::fprintf(stream, ")[P.%s]", node->pos != nullptr ? node->pos : "NULL");
  for (const FwordCell *c = node->indicators; c != nullptr; c = c->next) std::fprintf(stream, " %s", c->text);
  std::fputs("\n", stream);
  for (const k_struct *c = node->children; c != nullptr; c = c->next) print_k_struct(stream, c, depth + 1);
}

}  // namespace vorlam
