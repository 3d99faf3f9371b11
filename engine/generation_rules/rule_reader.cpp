// The reader of the rule language: templates, rule files and expression
// dictionaries, and the merging of rule items into condition trees.
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/korean_code.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/utf8_text.h"
#include "engine/generation_rules/generation_rules.h"

namespace vorlam {

PrimitiveTemplate **kgen_bnf = nullptr;
KgenRuleSet **rule_set_table = nullptr;

namespace {

constexpr short kTokenPunct = 4;  // ",", ".", ":", ";", "/"
constexpr short kTokenEnd = 7;    // the end of the file

const char *const kLoadErrorText[] = {
    "':' required at end of Rule Name instead of '%s'",         // 0
    "",                                                         // 1 (below)
    "",                                                         // 2 unused
    "'.' required at end of rulebody instead of '%s'",          // 3
    "",                                                         // 4 unused
    "THEN required at end of condition instead of '%s'",        // 5
    "cannot match by given identifier '%s'",                    // 6
    "'%s' is an unknown rule name",                             // 7
    "'%s' is an unknown symbol name",                           // 8
    "IF or ALWAYS required at start of rule item instead of '%s'",             // 9
    "'%s' is not a rule variable (*, **, ***, $, $$, $$$ or ^)",               // 10
    "string '%s' is longer than 33 bytes",                                     // 11
    "call has more arguments than the 64 slots of a frame at '%s'",            // 12
    "token beginning '%s' is longer than 255 bytes",                           // 13
    "line does not begin with a double quote: '%s'",                           // 14
    "key '%s' is longer than 63 bytes",                                        // 15
    "key '%s' is one entry more than the 200 of an expression dictionary",     // 16
    "line longer than 4095 characters: '%s'",                                  // 17
    "'%s' after the closing '.' of an entry",                                  // 18
    "expression nested deeper than 16 calls at '%s'",                           // 19
    "condition path longer than 100 calls at '%s'",                             // 20
    "empty string '%s' in a string list, whose end an empty string marks",     // 21
};

constexpr int kMaxNesting = 16;         // nested expressions inside one call
constexpr int kMaxConditionPath = 100;  // calls from a root to an item's actions

// The error's message with the token in it.
std::string load_error_message(int code, const std::string &token) {
  std::string fmt = code == 1 ? "DO required at end of when clause instead of '%s'" : kLoadErrorText[code];
  std::size_t at = fmt.find("%s");
  return fmt.substr(0, at) + token + fmt.substr(at + 2);
}

// A token for a message: Korean runs shown in UTF-8 when the pair table is
// there, and cut to a readable length.
std::string shown_token(const char *token) {
  std::string t(token, strnlen(token, 80));
  if (kg_code_table != nullptr && t.find(kRunOpen) != std::string::npos) return korean_to_utf8(t.c_str(), "-nk");
  return t;
}

[[noreturn]] void fail_at(const char *name, long line, const std::string &why) {
  fail_startup(1, std::string(name) + ":" + std::to_string(line) + ": " + why + "\nLoading rule aborted...\n", true);
}

// ---- the token reader ----

struct RuleReader {
  const char *name;
  const std::string *text;
  std::size_t pos = 0;
  long line = 1;
  char token[kRuleTokenSize] = {};
  short kind = kTokenEnd;
  std::size_t token_pos = 0;  // where the current token began, for push-back
  long token_line = 1;
  int nesting = 0;  // nested expressions being read; bounds the reader's and the evaluator's recursion
  int group = 0;    // the group being read

  int at(std::size_t i) const { return i < text->size() ? static_cast<unsigned char>((*text)[i]) : -1; }
};

[[noreturn]] void load_error(const RuleReader &r, int code) {
  fail_at(r.name, r.token_line, load_error_message(code, shown_token(r.token)));
}

int is_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int is_digit(int c) { return c >= '0' && c <= '9'; }
int is_var_char(int c) { return c == '*' || c == '$' || c == '^'; }
int is_punct_char(int c) { return c == ',' || c == '.' || c == ':' || c == ';'; }
int is_gap(int c) { return c == ' ' || c == '\t' || c == '\n'; }

void advance(RuleReader &r, std::size_t to) {
  for (; r.pos < to && r.pos < r.text->size(); ++r.pos)
    if ((*r.text)[r.pos] == '\n') ++r.line;
}

// Position after blanks, tabs and newlines from i.
std::size_t after_gaps(const RuleReader &r, std::size_t i) {
  while (is_gap(r.at(i))) ++i;
  return i;
}

// At a "/": skips the comment it opens and returns 1, or returns 0 when it
// opens none. A comment still open at the end of the text ends there.
int skip_comment(RuleReader &r) {
  std::size_t i = after_gaps(r, r.pos + 1);
  if (r.at(i) != '*') return 0;
  ++i;
  while (r.at(i) >= 0) {
    if (r.at(i) != '*') {
      ++i;
      continue;
    }
    std::size_t k = after_gaps(r, i + 1);
    if (r.at(k) == '/') {
      advance(r, k + 1);
      return 1;
    }
    i = k;
  }
  advance(r, r.text->size());
  return 1;
}

int begins_token(int c) {
  return is_letter(c) || is_digit(c) || c == '"' || is_var_char(c) || is_punct_char(c) || c == '/';
}

void append_token(RuleReader &r, std::size_t &n, int c) {
  if (n + 1 >= sizeof r.token) {
    r.token[n] = 0;
    load_error(r, 13);
  }
  r.token[n++] = static_cast<char>(c);
}

// A run of "*", "$", "^" right after the token makes it a variable.
void glue_variable(RuleReader &r, std::size_t &n) {
  if (!is_var_char(r.at(r.pos))) return;
  while (is_var_char(r.at(r.pos))) append_token(r, n, r.at(r.pos)), advance(r, r.pos + 1);
  r.kind = kArgVariable;
}

// Reads the next token into r.token and r.kind.
void read_token(RuleReader &r) {
  for (;;) {
    int c = r.at(r.pos);
    if (c < 0) break;
    if (c == '/' && skip_comment(r)) continue;
    if (begins_token(c)) break;
    advance(r, r.pos + 1);
  }
  r.token_pos = r.pos;
  r.token_line = r.line;
  std::size_t n = 0;
  int c = r.at(r.pos);
  if (c < 0) {
    r.kind = kTokenEnd;
  } else if (is_letter(c) || is_digit(c)) {
    r.kind = is_letter(c) ? kArgSymbol : kArgNumber;
    auto goes_on = [&](int d) {
      return r.kind == kArgSymbol ? is_letter(d) || is_digit(d) || d == '-' || d == '_' : is_digit(d) || d == '.';
    };
    while (r.at(r.pos) >= 0 && goes_on(r.at(r.pos))) append_token(r, n, r.at(r.pos)), advance(r, r.pos + 1);
  } else if (c == '"') {
    r.kind = kArgString;
    advance(r, r.pos + 1);
    while (r.at(r.pos) >= 0 && r.at(r.pos) != '"') append_token(r, n, r.at(r.pos)), advance(r, r.pos + 1);
    if (r.at(r.pos) == '"') {
      advance(r, r.pos + 1);
      r.token[n] = 0;
      glue_variable(r, n);
    }
  } else if (is_var_char(c)) {
    r.kind = kArgVariable;
    while (is_var_char(r.at(r.pos))) append_token(r, n, r.at(r.pos)), advance(r, r.pos + 1);
  } else if (is_punct_char(c)) {
    r.kind = kTokenPunct;
    append_token(r, n, c);
    advance(r, r.pos + 1);
    glue_variable(r, n);
  } else {  // "/" that opens no comment: the character after it goes too
    r.kind = kTokenPunct;
    append_token(r, n, c);
    advance(r, r.pos + 2);
  }
  r.token[n] = 0;
}

// Gives the current token back: the next read starts where it began.
void unread_token(RuleReader &r) {
  r.pos = r.token_pos;
  r.line = r.token_line;
}

int token_is(const RuleReader &r, const char *word) { return std::strcmp(r.token, word) == 0; }

// ---- records ----

KgenCall *new_call() {
  return static_new<KgenCall>(&KgenCall::args, &KgenCall::next, &KgenCall::sibling, &KgenCall::child);
}
KgenArg *new_arg(short kind) {
  KgenArg *a = static_new<KgenArg>(&KgenArg::nested, &KgenArg::next);
  a->kind = kind;
  return a;
}

const char *const kVariableNames[] = {"*", "**", "***", "$", "$$", "$$$", "^"};

int template_count() {
  int n = 0;
  while (n < kTemplateSlots && kgen_bnf != nullptr && kgen_bnf[n] != nullptr) ++n;
  return n;
}

// ---- the template matcher ----

KgenCall *parse_call(RuleReader &r);

// A string argument of the current token, converted to the working form.
KgenArg *string_arg(RuleReader &r) {
  char working[kRuleTokenSize];
  kcode_ns(r.token, working);
  KgenArg *a = new_arg(kArgString);
  if (std::strlen(working) >= sizeof a->text) load_error(r, 11);
  copy_field(a->text, working);
  return a;
}

// The argument that placeholder `word` builds from the current token, with
// *last set to its last record (a string list is several); null when the
// word is no placeholder that takes the token's kind.
KgenArg *placeholder_arg(RuleReader &r, const char *word, KgenArg **last) {
  KgenArg *a = nullptr;
  if (std::strcmp(word, "<var>") == 0 && r.kind == kArgVariable) {
    int known = 0;
    for (const char *v : kVariableNames) known |= token_is(r, v);
    if (!known) load_error(r, 10);
    a = new_arg(kArgVariable);
    copy_field(a->text, r.token);
  } else if (std::strcmp(word, "<string>") == 0 && r.kind == kArgString) {
    a = string_arg(r);
  } else if (std::strcmp(word, "<string-list>") == 0 && r.kind == kArgString) {
    // An empty string would read as the list's end and cut off the rest.
    if (r.token[0] == '\0') load_error(r, 21);
    a = string_arg(r);
    KgenArg *tail = a;
    for (;;) {
      read_token(r);
      if (r.kind != kArgString) break;
      if (r.token[0] == '\0') load_error(r, 21);
      tail = tail->next = string_arg(r);
    }
    unread_token(r);
    *last = tail->next = new_arg(kArgString);  // the empty text that ends the list
    return a;
  } else if (std::strcmp(word, "<symbol>") == 0 && r.kind == kArgSymbol) {
    int code = symbol_code(r.token);
    if (code == 0) load_error(r, 8);
    a = new_arg(kArgSymbol);
    copy_field(a->text, r.token);
    a->code = code;
  } else if (std::strcmp(word, "<str-expr>") == 0 && r.kind == kArgSymbol) {
    if (r.nesting == kMaxNesting) load_error(r, 19);
    unread_token(r);
    a = new_arg(kArgNested);
    ++r.nesting;
    a->nested = parse_call(r);
    --r.nesting;
  } else if (std::strcmp(word, "<number>") == 0 && r.kind == kArgNumber) {
    a = new_arg(kArgNumber);
    copy_field(a->text, r.token);
    a->number = std::strtof(r.token, nullptr);
  }
  *last = a;
  return a;
}

int arg_count(const KgenArg *a) {
  int n = 0;
  for (; a != nullptr; a = a->next) ++n;
  return n;
}

// Reads one call: every template starts alive; at each position the token
// keeps the templates whose word takes it; the first one that ends there
// is the call's.
KgenCall *parse_call(RuleReader &r) {
  KgenCall *call = new_call();
  const int count = template_count();
  bool alive[kTemplateSlots];
  for (int t = 0; t < kTemplateSlots; ++t) alive[t] = t < count;
  KgenArg **tail = &call->args;
  for (int p = 0; p < kTemplateWords; ++p) {
    read_token(r);
    if (r.kind == kArgSymbol && token_is(r, "not")) {
      call->negated = 1;
      read_token(r);
    }
    const char *built_by = nullptr;  // the placeholder that built this position's argument
    int any = 0;
    for (int t = 0; t < count; ++t) {
      if (!alive[t]) continue;
      const char *word = kgen_bnf[t]->words[p];
      if (word == nullptr) {  // cannot happen: an ended template completed the call
        alive[t] = false;
        continue;
      }
      if (built_by != nullptr && std::strcmp(word, built_by) == 0) {
        any = 1;
        continue;
      }
      KgenArg *last = nullptr;
      KgenArg *arg = built_by == nullptr ? placeholder_arg(r, word, &last) : nullptr;
      if (arg != nullptr) {
        built_by = word;
        *tail = arg;
        tail = &last->next;
        any = 1;
      } else if (std::strcmp(word, r.token) == 0) {
        any = 1;
      } else {
        alive[t] = false;
      }
    }
    if (!any) load_error(r, 6);
    if (arg_count(call->args) > kFrameSlots) load_error(r, 12);
    for (int t = 0; t < count; ++t) {
      if (alive[t] && kgen_bnf[t]->words[p + 1] == nullptr) {
        call->primitive = t;
        return call;
      }
    }
  }
  load_error(r, 6);  // cannot happen: no template has more words
}

KgenCall *parse_call_list(RuleReader &r) {
  KgenCall *head = parse_call(r);
  KgenCall *last = head;
  for (;;) {
    read_token(r);
    if (!(r.kind == kTokenPunct && token_is(r, ","))) break;
    last = last->next = parse_call(r);
  }
  unread_token(r);
  return head;
}

// ---- merging ----

int same_call(const KgenCall *a, const KgenCall *b);

int same_arg(const KgenArg *a, const KgenArg *b) {
  if (a->kind != b->kind) return 0;
  switch (a->kind) {
    case kArgNumber: return a->number == b->number;
    case kArgNested: return same_call(a->nested, b->nested);
    default: return std::strcmp(a->text, b->text) == 0;
  }
}

int same_call(const KgenCall *a, const KgenCall *b) {
  if (a == b) return 1;
  if (a == nullptr || b == nullptr) return 0;
  if (a->primitive != b->primitive || a->negated != b->negated) return 0;
  if (arg_count(a->args) != arg_count(b->args)) return 0;
  for (const KgenArg *x = a->args, *y = b->args; x != nullptr; x = x->next, y = y->next)
    if (!same_arg(x, y)) return 0;
  return 1;
}

KgenRuleSet *new_rule_set() { return static_new<KgenRuleSet>(&KgenRuleSet::children, &KgenRuleSet::actions); }

// Where each vertex's actions were written, so that a later item that
// replaces them can name both places.
std::map<const KgenRuleSet *, std::string> &action_places() {
  static std::map<const KgenRuleSet *, std::string> places;
  return places;
}

// Follows (or grows) the path of `conditions` from `root` and gives its last
// vertex `actions`; a later item with the same path overrides an earlier one.
void merge_rule(KgenRuleSet *root, const std::vector<KgenCall *> &conditions, KgenCall *actions,
                const std::string &place) {
  KgenRuleSet *v = root;
  for (KgenCall *c : conditions) {
    KgenCall **link = &v->children;
    while (*link != nullptr && !same_call(*link, c)) link = &(*link)->sibling;
    if (*link == nullptr) {
      c->sibling = nullptr;
      c->child = new_rule_set();
      *link = c;
    }
    v = (*link)->child;
  }
  auto earlier = action_places().find(v);
  if (v->actions != nullptr && earlier != action_places().end())
    std::fprintf(stderr, "%s: warning: these actions replace those of %s (the same conditions)\n", place.c_str(),
                 earlier->second.c_str());
  v->actions = actions;
  action_places()[v] = place;
}

std::vector<KgenCall *> chain_of(KgenCall *head) {
  std::vector<KgenCall *> calls;
  for (KgenCall *c = head; c != nullptr; c = c->next) calls.push_back(c);
  return calls;
}

// Synthesis applies its groups without a node, where a primitive of the node
// answers false or does nothing: a call of one there is most likely a
// mistake, so image-making says so (the call still loads).
void warn_node_calls(const RuleReader &r, const std::string &place, KgenCall *chain, const char *effect) {
  if (!is_synthesis_group(r.group)) return;
  for (KgenCall *c = chain; c != nullptr; c = c->next) {
    if (primitive_reads_node(c->primitive))
      std::fprintf(stderr, "%s: warning: %s is applied without a node, where '%s' %s\n", place.c_str(),
                   symbol_name(r.group), rule_call_text(c).c_str(), effect);
    for (KgenArg *a = c->args; a != nullptr; a = a->next)
      if (a->kind == kArgNested) warn_node_calls(r, place, a->nested, effect);
  }
}

// Reads one item and merges it under `root` after the conditions `when`.
void parse_rule_item(RuleReader &r, KgenRuleSet *root, const std::vector<KgenCall *> &when) {
  read_token(r);
  std::vector<KgenCall *> conditions = when;
  std::string place = std::string(r.name) + ":" + std::to_string(r.token_line);
  KgenCall *actions = nullptr;
  if (r.kind == kArgSymbol && token_is(r, "IF")) {
    KgenCall *chain = parse_call_list(r);
    warn_node_calls(r, place, chain, "answers false");
    for (KgenCall *c : chain_of(chain)) conditions.push_back(c);
    // The tree is walked recursively, one level per condition.
    if (conditions.size() > static_cast<std::size_t>(kMaxConditionPath)) load_error(r, 20);
    read_token(r);
    if (!token_is(r, "THEN")) load_error(r, 5);
    actions = parse_call_list(r);
  } else if (r.kind == kArgSymbol && token_is(r, "ALWAYS")) {
    actions = parse_call_list(r);
  } else {
    load_error(r, 9);
  }
  warn_node_calls(r, place, actions, "does nothing");
  merge_rule(root, conditions, actions, place);
}

// Items separated by ";" and ended by ".".
void parse_rule_body(RuleReader &r, KgenRuleSet *root, const std::vector<KgenCall *> &when) {
  for (;;) {
    parse_rule_item(r, root, when);
    read_token(r);
    if (r.kind == kTokenPunct && token_is(r, ";")) continue;
    if (r.kind == kTokenPunct && token_is(r, ".")) return;
    load_error(r, 3);
  }
}

void parse_rule_group(RuleReader &r) {
  read_token(r);
  int code = r.kind == kArgSymbol ? symbol_code(r.token) : 0;
  // Only codes 100 to 127 name groups; any other symbol would index past the table.
  if (code < kRuleGroupFirst || code > kRuleGroupLast) load_error(r, 7);
  r.group = code;
  KgenRuleSet *root = rule_set_table[code - kRuleGroupFirst];
  read_token(r);
  if (!(r.kind == kTokenPunct && token_is(r, ":"))) load_error(r, 0);
  std::vector<KgenCall *> when;
  read_token(r);
  if (r.kind == kArgSymbol && token_is(r, "WHEN")) {
    KgenCall *chain = parse_call_list(r);
    warn_node_calls(r, std::string(r.name) + ":" + std::to_string(r.token_line), chain, "answers false");
    when = chain_of(chain);
    read_token(r);
    if (!token_is(r, "DO")) load_error(r, 1);
  } else {
    unread_token(r);
  }
  parse_rule_body(r, root, when);
}

// ---- templates ----

const char *const kPlaceholders[] = {"<var>", "<string>", "<string-list>", "<symbol>", "<str-expr>", "<number>"};
const short kPlaceholderKinds[] = {kArgVariable, kArgString, kArgString, kArgSymbol, kArgSymbol, kArgNumber};

int placeholder_kind(const char *word) {
  for (int i = 0; i < 6; ++i)
    if (std::strcmp(word, kPlaceholders[i]) == 0) return kPlaceholderKinds[i];
  return -1;
}

// Could a token with the literal's text be of this kind? A string token can
// hold any text.
int literal_fits_kind(const char *literal, int kind) {
  if (kind == kArgString) return 1;
  int c = static_cast<unsigned char>(literal[0]);
  if (kind == kArgSymbol) return is_letter(c);
  if (kind == kArgNumber) return is_digit(c);
  if (kind == kArgVariable) return is_var_char(c) || (is_punct_char(c) && is_var_char(literal[1]));
  return 0;
}

// 1 when some token is taken by both words in different ways.
int read_differently(const char *a, const char *b) {
  if (std::strcmp(a, b) == 0) return 0;
  int ka = placeholder_kind(a), kb = placeholder_kind(b);
  if (ka >= 0 && kb >= 0) return ka == kb;
  if (ka >= 0) return literal_fits_kind(b, ka);
  if (kb >= 0) return literal_fits_kind(a, kb);
  return 0;
}

// Refuses a set in which a template can never be chosen or a token would be
// read two ways: two templates alive after the same words, where one ends
// (the lower-numbered that ends wins, so the other is unreachable) or where
// their next words take one token differently.
void check_template_set(const char *name, const std::vector<long> &lines) {
  const int count = template_count();
  for (int a = 0; a < count; ++a) {
    for (int b = a + 1; b < count; ++b) {
      const PrimitiveTemplate *ta = kgen_bnf[a], *tb = kgen_bnf[b];
      int p = 0;
      while (p < ta->word_count && p < tb->word_count && std::strcmp(ta->words[p], tb->words[p]) == 0) ++p;
      std::string pair = "templates " + std::to_string(a) + " and " + std::to_string(b);
      if (p == ta->word_count || p == tb->word_count)
        fail_at(name, lines[b], pair + " begin with the same words and one of them ends there, so the other " +
                                    "can never be chosen");
      if (read_differently(ta->words[p], tb->words[p]))
        fail_at(name, lines[b], pair + " read one token as '" + ta->words[p] + "' and as '" + tb->words[p] + "'");
    }
  }
}

PrimitiveTemplate *new_template(const std::vector<std::string> &words) {
  PrimitiveTemplate *t = static_new<PrimitiveTemplate>();
  for (int i = 0; i <= kTemplateWords; ++i) record_pointer(&t->words[i]);
  t->word_count = static_cast<int>(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) t->words[i] = static_copy_text(words[i].c_str());
  return t;
}

// After an entry's "." or a comment line: only blanks and comments may
// follow on the line.
void check_rest_of_line(RuleReader &r) {
  for (;;) {
    int c = r.at(r.pos);
    if (c == ' ' || c == '\t' || c == '\r') {
      advance(r, r.pos + 1);
    } else if (c == '/' && skip_comment(r)) {
      continue;
    } else {
      break;
    }
  }
  if (r.at(r.pos) >= 0 && r.at(r.pos) != '\n') {
    read_token(r);
    load_error(r, 18);
  }
}

}  // namespace

// ---- public ----

void read_kgen_templates(const char *name, const std::string &text) {
  kgen_bnf = static_pointers<PrimitiveTemplate *>(kTemplateSlots);
  std::vector<std::string> words;
  std::vector<long> lines;  // line of each template's first word
  long line = 1, first_line = 1;
  std::size_t i = 0;
  int count = 0;
  while (i < text.size()) {
    if (is_gap(text[i]) || text[i] == '\r') {
      if (text[i++] == '\n') ++line;
      continue;
    }
    std::size_t start = i;
    while (i < text.size() && !is_gap(text[i]) && text[i] != '\r') ++i;
    std::string word = text.substr(start, i - start);
    if (words.empty()) first_line = line;
    if (word != "|") {
      if (word.size() >= static_cast<std::size_t>(kTemplateWordSize))
        fail_at(name, line, "word '" + word.substr(0, 80) + "' is longer than 39 characters");
      if (word[0] == '<' && placeholder_kind(word.c_str()) < 0)
        fail_at(name, line, "word '" + word.substr(0, 80) + "' is no placeholder (<var>, <string>, <string-list>, " +
                                "<symbol>, <str-expr>, <number>)");
      if (words.size() == static_cast<std::size_t>(kTemplateWords))
        fail_at(name, line, "word '" + word + "' makes a template longer than 9 words");
      words.push_back(word);
      continue;
    }
    if (words.empty()) fail_at(name, line, "empty template before '|'");
    if (count == kPrimitiveCount)
      fail_at(name, first_line,
              "template '" + words[0] + "' is one more than the " + std::to_string(kPrimitiveCount) + " primitives");
    kgen_bnf[count++] = new_template(words);
    lines.push_back(first_line);
    words.clear();
  }
  if (!words.empty()) fail_at(name, first_line, "template '" + words[0] + "' is not ended by '|'");
  check_template_set(name, lines);
}

void new_rule_set_table() {
  rule_set_table = static_pointers<KgenRuleSet *>(kRuleSetSlots);
  for (int i = 0; i < kRuleSetSlots; ++i) rule_set_table[i] = new_rule_set();
  action_places().clear();
}

void read_kgen_rule_text(const char *name, const std::string &text) {
  assert(rule_set_table != nullptr);  // REQUIRES: new_rule_set_table() ran
  RuleReader r;
  r.name = name;
  r.text = &text;
  for (;;) {
    read_token(r);
    if (r.kind == kTokenEnd) return;
    unread_token(r);
    parse_rule_group(r);
  }
}

ExpEntry **read_exp_dic_text(const char *name, const std::string &text) {
  ExpEntry **dic = static_pointers<ExpEntry *>(kExpEntries);
  for (int i = 0; i < kExpEntries; ++i) {
    dic[i] = static_new<ExpEntry>(&ExpEntry::rules);
    dic[i]->rules = new_rule_set();
  }
  RuleReader r;
  r.name = name;
  r.text = &text;
  int filled = 0;
  while (r.pos < text.size()) {
    std::size_t end = text.find('\n', r.pos);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(r.pos, end - r.pos);
    r.token_line = r.line;
    auto fail_line = [&](int code, const std::string &shown) {
      copy_field(r.token, shown.c_str());
      load_error(r, code);
    };
    if (line.size() >= static_cast<std::size_t>(kExpLineSize)) fail_line(17, line.substr(0, 40));
    if (is_blank(line.c_str()) || line == "\r") {
      advance(r, end + 1);
      continue;
    }
    std::size_t first = r.pos;
    while (r.at(first) == ' ' || r.at(first) == '\t') ++first;
    if (r.at(first) == '/') {  // a comment between entries
      advance(r, first);
      if (skip_comment(r)) {
        check_rest_of_line(r);
        advance(r, r.pos + 1);
        continue;
      }
    }
    if (line[0] != '"') fail_line(14, line.substr(0, 40));
    std::size_t close = line.find('"', 1);
    std::string key_n = line.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    if (key_n.size() >= static_cast<std::size_t>(kRuleTokenSize)) fail_line(15, key_n.substr(0, 40));
    char key[kRuleTokenSize];
    kcode_ns(key_n.c_str(), key);
    if (std::strlen(key) >= static_cast<std::size_t>(kExpKeySize)) fail_line(15, key_n);
    if (filled == kExpEntries) fail_line(16, key_n);
    ExpEntry *entry = dic[filled++];
    copy_field(entry->key, key);
    advance(r, end + 1);
    parse_rule_body(r, entry->rules, {});
    check_rest_of_line(r);
    advance(r, r.pos + 1);
  }
  return dic;
}

KgenRuleSet *find_exp_rule(ExpEntry **dictionary, const char *key) {
  if (dictionary == nullptr || key == nullptr) return nullptr;
  for (int i = 0; i < kExpEntries && dictionary[i] != nullptr && dictionary[i]->key[0] != 0; ++i)
    if (std::strcmp(dictionary[i]->key, key) == 0) return dictionary[i]->rules;
  return nullptr;
}

KgenRuleSet *rule_group_root(int code) {
  if (rule_set_table == nullptr || code < kRuleGroupFirst || code > kRuleGroupLast) return nullptr;
  return rule_set_table[code - kRuleGroupFirst];
}

}  // namespace vorlam
