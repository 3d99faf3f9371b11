#include "engine/parser/adjunct.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/fword.h"
#include "engine/parser/pp_attachment.h"

namespace vorlam {

NodePatternMatcher match_node_pattern = no_node_pattern_match;
char chart_word_texts[kMaxChartWords][kChartWordSize];
int chart_word_count;

namespace {

constexpr std::size_t kPatternSize = 256;    // bytes of a pattern handed to the matcher
constexpr std::size_t kPostpositionSize = 256;  // bytes of a default postposition text

int equals_ignoring_case(const char *a, const char *b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return 0;
  return *a == *b;
}

// A verb parent loses its NEG to the adjunct when no negative word of its
// own stands before it.
int parent_loses_negation(const ParseNode *parent) {
  if (parent->POS != sym::VERB || !test_indic(parent, sym::NEG)) return 0;
  return parent->AUXVERB[0] == '\0' || find_negation_word(parent->variant) < 1;
}

int make_adjunct_under(ParseNode *node, ParseNode *parent, const char *pattern) {
  ParseNode *adjunct = new_parse_node();
  adjunct->DINDEX = node->DINDEX;
  adjunct->variant = node->variant - 1;
  adjunct->INDIC = node->INDIC;
  set_indic(adjunct, sym::PSIMOD, true);
  bool negated = test_indic(node, sym::AJPNEG);
  if (negated) set_indic(adjunct, sym::NEG, true);
  int old_relation = node->FUNC;
  int relation = std::strstr(pattern, "PRESP") != nullptr ? sym::PRESP_NODE : sym::A_NODE;

  // The matcher binds the pattern's slots to the adjunct's children, so the
  // phrase goes under it for the match; it is back in place if that fails.
  char text[kPatternSize];
  copy_field(text, pattern);
  k_struct *structure = parse_fword(text);  // a structured pattern leaves its normalised words in text
  insert_attr(relation, adjunct, node);
  node->FUNC = relation;
  node->PARENT = adjunct;
  PatternElement *items = match_node_pattern(text, adjunct);
  node->FUNC = old_relation;
  node->PARENT = parent;
  if (items == nullptr) return 0;

  bool parent_negation_goes = negated && parent_loses_negation(parent);
  unlink_child_role(parent, node, old_relation);
  node->FUNC = relation;
  node->PARENT = adjunct;
  node->FWORD = nullptr;
  if (parent_negation_goes) set_indic(parent, sym::NEG, false);
  adjunct->PRED = make_pred_list(items, adjunct);
  adjunct->kstruct = structure;
  adjunct->meaning_mark = -1;
  if (old_relation != sym::EMPTY_RELATION) {
    insert_attr(old_relation, parent, adjunct);
    adjunct->FUNC = old_relation;
    adjunct->PARENT = parent;
    return 1;
  }
  adjunct->next = node->next;
  node->next = adjunct;
  set_indic(adjunct, sym::KNUM, true);
  std::fprintf(stderr, "NO ADJUNCT FUNC : %d : %p\n", sym::EMPTY_RELATION, static_cast<void *>(adjunct->next));
  return 1;
}

// The node whose word class is the phrase's object: the phrase itself, the
// coordinated phrases of a conjunction, or the A or PRESP child of a phrase
// that is only a frame around it.
const ParseNode *object_of_phrase(ParseNode *node) {
  ParseNode *x = node->POS == sym::CONJ ? collect_children_role(node, sym::CMODS) : node;
  if (x == nullptr || x->PRED == nullptr) return x;
  const PredCell *last = x->PRED;
  while (last->next != nullptr) last = last->next;
  if (last->slot != nullptr || x->multiword == nullptr || x->POS == sym::VERB) return x;
  if (std::strcmp(x->EPRED, "A") == 0) return collect_children_role(x, sym::A_NODE);
  if (std::strcmp(x->EPRED, "PRESP") == 0) return collect_children_role(x, sym::PRESP_NODE);
  return x;
}

void set_default_postposition(ParseNode *node) {
  char preposition[kFwordTextSize];
  copy_field(preposition, get_fword(node)->text);
  char o = node_kind_letter(object_of_phrase(node));
  char h = node_kind_letter(node->next);
  if (h != 'n' && h != 'v') h = 'n';
  char text[kPostpositionSize];
  // Letters that name no pair have no default: the phrase keeps its FWORD.
  if (default_prep_translation(preposition, h, o, text)) node->FWORD = new_fword_cell(text);
}

}  // namespace

PatternElement *no_node_pattern_match(const char *, ParseNode *) { return nullptr; }

int make_adjunct_node(ParseNode *node, const char *pattern) {
  if (node->PARENT != nullptr) return make_adjunct_under(node, node->PARENT, pattern);
  set_default_postposition(node);
  return 0;
}

char pos_letter(int category) {
  switch (category) {
    case sym::VERB: return 'v';
    case sym::NOUN:
    case sym::PRON: return 'n';
    case sym::CONJ: return 'c';
    case sym::ADJ: return 'j';
    case sym::ADV: return 'd';
    default: return 0;
  }
}

char node_kind_letter(const ParseNode *node) {
  if (node == nullptr) return 0;
  return pos_letter(get_cat(node) != 0 ? node->CAT : node->POS);
}

int is_negation_word(const char *text) {
  if (equals_ignoring_case(text, "not") || equals_ignoring_case(text, "cannot")) return 1;
  std::size_t n = std::strlen(text);
  return n >= 3 && equals_ignoring_case(text + n - 3, "n't");
}

int find_negation_word(int n) {
  if (n < 1) return -1;
  for (int i = 0; i <= n && i < chart_word_count && i < kMaxChartWords; ++i)
    if (is_negation_word(chart_word_texts[i])) return i;
  return -1;
}

}  // namespace vorlam
