#include "engine/transfer/node_patterns.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/fword.h"
#include "engine/parser/adjunct.h"
#include "engine/parser/pattern.h"
#include "engine/transfer/transfer.h"

namespace vorlam {

// ---- patterns ----

// The child an element of this relation binds to; null when there is none.
static ParseNode *slot_child(ParseNode *node, int code) {
  if (node == nullptr) return nullptr;
  if (code == sym::TOINF) return get_child_role_after(node->DINDEX, node, sym::TOINF);
  return get_child_role(node, code);
}

PatternElement *bind_node_pattern(const char *text, ParseNode *node) {
  if (text == nullptr || text[0] == '\0') return nullptr;
  if (std::strlen(text) >= kNodePatternSize) {  // would be cut?
    if (transfer_trace_on) std::fprintf(stderr, "node pattern refused, %zu bytes: %.40s...\n", std::strlen(text), text);
    return nullptr;
  }
  char copy[kNodePatternSize];
  copy_field(copy, text);
  PatternElement *list = compile_pattern(copy, 0);
  if (list == nullptr || (list->next == nullptr && list->text[0] == '\0')) return nullptr;
  for (PatternElement *e = list; e != nullptr; e = e->next) {
    const char *name = e->text;
    if (std::strcmp(name, "A") == 0) name = "A_NODE";
    else if (std::strcmp(name, "PRESP") == 0) name = "PRESP_NODE";
    int code = symbol_code(name);
    if (!is_relation_code(code)) continue;
    e->kind = kElementSlot;
    e->bound = slot_child(node, code);
  }
  return merge_word_elements(list);
}

void install_node_patterns() { match_node_pattern = bind_node_pattern; }

void apply_expression(const char *expression, ParseNode *node) {
  if (expression == nullptr || expression[0] == '\0' || node == nullptr) return;
  // The reader may rewrite the text longer than it came; the larger buffer
  // keeps the whole rewrite, and a pattern too long to match is then refused.
  char buffer[kFwordNormalSize];
  copy_field(buffer, expression);
  k_struct *parsed = parse_fword(buffer);
  PatternElement *pattern = bind_node_pattern(buffer, node);
  if (pattern == nullptr) return;
  node->PRED = make_pred_list(pattern, node);
  node->kstruct = parsed;
  node->meaning_mark = kMeaningFinal;
}

// ---- verb use ----

int is_wh_word(const char *word) {
  static const char *const kWh[] = {"what", "where", "which", "who", "whom", "whose", "why", "when", "how"};
  return word != nullptr && word_in_table(word, kWh, 9);
}

// An infinitive without an object of its own, the object or TOINF of the
// verb of a relative clause that has its subject and no other object ("the
// file that he wants to open"): the noun the clause modifies is its object.
// So it is when the reader's wish made that clause an infinitive after its
// noun and took its subject away ("the file you want to open": 열 파일).
// Returns the clause, or null when it is no such infinitive.
static ParseNode *object_of_relative_head(const ParseNode *verb) {
  // Each verb of coordinated infinitives ("the file you want to open or
  // close": 열거나 닫을 파일) takes the noun as the single one does.
  if (verb->FUNC == sym::CMODS && verb->PARENT != nullptr && verb->PARENT->CAT == sym::INFCL) {
    if (has_child_role(verb, sym::OBJ) || has_child_role(verb, sym::SUBJ)) return nullptr;
    verb = verb->PARENT;
  }
  ParseNode *clause = verb->PARENT;
  if (verb->CAT != sym::INFCL || (verb->FUNC != sym::OBJ && verb->FUNC != sym::TOINF)) return nullptr;
  if (clause == nullptr) return nullptr;
  const int relative = clause->FUNC == sym::RELCL && has_child_role(clause, sym::SUBJ);
  const int wish = clause->FUNC == sym::TOINF && clause->PARENT != nullptr && clause->PARENT->POS == sym::NOUN;
  if (!relative && !wish) return nullptr;
  if (clause->FWORD != nullptr && is_wh_word(clause->FWORD->text) && std::strcmp(clause->FWORD->text, "which") != 0)
    return nullptr;
  if (has_child_role(verb, sym::OBJ) || has_child_role(verb, sym::SUBJ)) return nullptr;
  const ParseNode *object = get_child_role(clause, sym::OBJ);
  return object == nullptr || object == verb ? clause : nullptr;
}

ParseNode *relative_head_object(const ParseNode *verb) {
  const ParseNode *clause = object_of_relative_head(verb);
  ParseNode *noun = clause != nullptr ? clause->PARENT : nullptr;
  return noun != nullptr && (noun->POS == sym::NOUN || noun->POS == sym::PRON) ? noun : nullptr;
}

int verb_use_class(const ParseNode *verb) {
  const ParseNode *parent = verb->PARENT;
  if (std::strcmp(verb->EPRED, "be") == 0) return 20;
  if (test_indic(verb, sym::PASSIV)) return 10;
  if (verb->FUNC == sym::PARTCL && verb->CAT == sym::PASTP && (parent == nullptr || parent->POS != sym::VERB))
    return 10;
  if (has_child_role(verb, sym::OBJ)) return 10;
  if ((verb->FUNC == sym::CMODS && parent != nullptr && has_child_role(parent, sym::OBJ)) ||
      has_child_role(verb, sym::OBJ2))
    return 10;
  if (verb->FUNC == sym::RELCL) {
    if ((verb->FWORD != nullptr && is_wh_word(verb->FWORD->text)) || (parent != nullptr && is_wh_word(parent->EPRED)))
      return 20;
    return has_child_role(verb, sym::SUBJ) || has_child_role(verb, sym::OBJ) ? 10 : 20;
  }
  // The verbs of a coordinated relative clause whose subject is its own
  // ("the files that you can open and edit") share the gap of its object:
  // each takes the noun as the single verb does (열고 편집할 수 있는 파일,
  // not 열리고). The clause's subject and relative word sit on the
  // coordination; "where" or "when" leaves the object to the verbs.
  if (verb->FUNC == sym::CMODS && parent != nullptr && parent->FUNC == sym::RELCL && parent->POS == sym::CONJ &&
      !has_child_role(verb, sym::SUBJ) && has_child_role(parent, sym::SUBJ) &&
      (parent->EFWORD == nullptr || !is_wh_word(parent->EFWORD->text)))
    return 10;
  if (verb->FUNC == sym::TOINF && parent != nullptr && parent->POS == sym::NOUN)
    return has_child_role(parent, sym::OBJ) ? 20 : 10;
  // "Unable to connect.": a message of what can or cannot be done, with no
  // subject, tells of the program or the reader doing it; the verb's own
  // sense, not the one of a thing that comes about (연결할 수 없습니다, not
  // 연결될). Other adjectives ("too hot to swim") leave the verb as it is.
  static const char *const kAbility[] = {"unable", "able", "impossible"};
  if (verb->FUNC == sym::TO_INF_NODE && parent != nullptr && parent->PARENT == nullptr && parent->POS == sym::ADJ &&
      !has_child_role(parent, sym::SUBJ) && word_in_table(parent->EPRED, kAbility, 3))
    return 10;
  if (object_of_relative_head(verb) != nullptr) return 10;
  return 20;
}

ParseNode *preceding_slot_node(const PredCell *list, const ParseNode *node) {
  if (ParseNode *obj = get_child_role(node, sym::OBJ)) return obj;
  ParseNode *before = nullptr;
  for (const PredCell *cell = list; cell != nullptr; cell = cell->next) {
    if (cell->slot == nullptr) continue;
    if (cell->slot->FUNC == node->FUNC) return before;
    before = cell->slot;
  }
  return nullptr;
}

// ---- word lists ----

int impersonal_adjective(const ParseNode *node) {
  static const char *const kImpersonal[] = {
      "necessary", "possible", "certain",   "likely",    "important", "good",       "useful",
      "advisable", "convenient", "sufficient", "economical", "easy",    "hard",       "desirable",
      "difficult", "legal",    "surprising", "true",     "permissible", "impolite"};
  static_assert(sizeof kImpersonal / sizeof kImpersonal[0] == 20);
  if (node == nullptr) return 0;
  if (node->POS == sym::CONJ && node->ATTRS != nullptr && node->ATTRS->child != nullptr) node = node->ATTRS->child;
  return word_in_table(node->EPRED, kImpersonal, 20);
}

int feeling_adjective(const char *word) {
  static const char *const kFeeling[] = {"afraid", "anxious",   "concerned", "curious",  "desirous", "determined",
                                         "glad",   "impatient", "proud",     "surprised", "thankful", "underway"};
  static_assert(sizeof kFeeling / sizeof kFeeling[0] == 12);
  return word != nullptr && word_in_table(word, kFeeling, 12);
}

int listed_object_verb(const ParseNode *node) {
  static const char *const kObjectVerbs[] = {"overtax", "overcommit", "fund",      "proposition", "tax",   "reach",
                                             "underlie", "affect",    "highlight", "favor",       "underpay", "outweigh"};
  static_assert(sizeof kObjectVerbs / sizeof kObjectVerbs[0] == 12);
  return node != nullptr && word_in_table(node->EPRED, kObjectVerbs, 12);
}

int in_adjunct_pair(const char *verb, const char *preposition) {
  return verb != nullptr && preposition != nullptr && std::strcmp(verb, "change") == 0 &&
         std::strcmp(preposition, "in") == 0;
}

// ---- amounts ----

static int is_digit_char(char c) { return std::isdigit(static_cast<unsigned char>(c)) ? 1 : 0; }
static char last_char(const char *s) { return s[0] != '\0' ? s[std::strlen(s) - 1] : '\0'; }
static void drop_first_char(char *s) {
  if (s[0] != '\0') std::memmove(s, s + 1, std::strlen(s));
}
static void drop_last_char(char *s) {
  std::size_t n = std::strlen(s);
  if (n > 0) s[n - 1] = '\0';
}

int amount_comparison(char *a, char *b) {
  char a1 = a[0], b1 = b[0], an = last_char(a), bn = last_char(b);
  if (is_digit_char(a1) != is_digit_char(b1) || is_digit_char(an) != is_digit_char(bn)) return 0;
  if (!(is_digit_char(a1) && is_digit_char(an))) {  // a marker on one edge of both?
    int same_first = a1 == b1 && !is_digit_char(a1), same_last = an == bn && !is_digit_char(an);
    if (!same_first && !same_last) return 1;
    if (!is_digit_char(a1)) {
      drop_first_char(a);
      drop_first_char(b);
    } else {
      drop_last_char(a);
      drop_last_char(b);
    }
  }
  // Without its commas a text is never longer: it stays in its own buffer.
  std::string x_text(a), y_text(b);
  strip_commas(x_text.c_str(), a, x_text.size() + 1);
  strip_commas(y_text.c_str(), b, y_text.size() + 1);
  double x = std::atof(a), y = std::atof(b);
  if (x == 0.0 || y == 0.0) return 1;
  return x > 10 * y || y > 10 * x ? 0 : 1;
}

int strip_commas(const char *text, char *out, std::size_t size) {
  if (size == 0) return 1;
  std::size_t n = 0;
  for (const char *p = text; *p != '\0' && n + 1 < size; ++p)
    if (*p != ',') out[n++] = *p;
  out[n] = '\0';
  return 1;
}

}  // namespace vorlam
