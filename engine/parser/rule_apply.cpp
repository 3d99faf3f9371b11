// Rule application: the rule-argument record, the dispatch by code bank, the
// rule sets tied to the sentence mark, the conjunct-partner test, the one
// post-build adjustment the parser makes itself, the rule probability, the
// rule history and a node's meaning written in the feature notation.
#include <cctype>
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/parser/rules.h"

namespace vorlam {

// Takes a rule or test code with its trees to the compiled function behind it, and keeps the
// checks and tree changes that go with rule building. A caller makes a RuleArgs, sets its code and
// passes it to apply_rule, which picks the bank through rule_file_of_code and calls that bank's
// switch. The functions for conjuncts, sent073, history and meanings work on edges or nodes
// directly, outside that path. This table holds the first code of each bank, closed by an upper
// bound.
const int rule_code_base[kRuleFileCount + 1] = {0, 300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3300};

void init_rule_args(RuleArgs *args) {
  args->code = -1;
  args->count = 0;
  for (ParseNode *&node : args->nodes) node = nullptr;
}

RuleArgs *new_rule_args(ParseNode *tree) {
  auto *args = sent_new<RuleArgs>();
  init_rule_args(args);
  args->nodes[0] = tree;
  return args;
}

// Slots are filled in list order with e's tree last, so the children must already stand in
// daughter order. Two children take slots 0 and 1, e takes slot 2 and count becomes 3; the code is
// left at -1 for the caller to set.
RuleArgs *rule_args_from_children(const InActiveEdge *children, const InActiveEdge *e) {
  int n = 0;
  for (const InActiveEdge *c = children; c != nullptr; c = c->next) ++n;
  if (n + 1 > kMaxDaughters) return nullptr;  // no rule has more daughters than the record has slots
  auto *args = sent_new<RuleArgs>();
  init_rule_args(args);
  int i = 0;
  for (const InActiveEdge *c = children; c != nullptr; c = c->next) args->nodes[i++] = copy_parse_node(c->tree);
  args->nodes[i++] = copy_parse_tree(e->tree);
  args->count = i;
  return args;
}

// Finds the first bank whose end lies above the code: for 1206 the base 1200 is not above it but
// 1500 is, so the answer is 5. A code of -1 gives 1, which leaves refusing it to that bank's
// switch.
int rule_file_of_code(int code) {
  for (int f = 1; f < kRuleFileCount; ++f)
    if (code < rule_code_base[f]) return f;
  return kRuleFileCount;  // every code from 2700 up
}

ParseNode *apply_rule(const RuleArgs *args) {
  const GrammarLink *link = linked_grammar();
  if (link == nullptr) return nullptr;
  RuleSwitch call = link->call[rule_file_of_code(args->code) - 1];
  return call != nullptr ? call(args) : nullptr;
}

int has_more_daughters(const DaughterCell *list) { return list != nullptr && list->next != nullptr ? 1 : 0; }

DaughterCell *copy_remaining_daughters(const DaughterCell *list) {
  if (list == nullptr) return nullptr;
  DaughterCell *head = nullptr;
  // tail points at the link the next cell goes into, first head and then the last cell's next, so
  // the first cell needs no case of its own.
  DaughterCell **tail = &head;
  for (const DaughterCell *d = list->next; d != nullptr; d = d->next) {
    auto *cell = sent_new<DaughterCell>();
    cell->category = d->category;
    cell->test_code = d->test_code;
    *tail = cell;
    tail = &cell->next;
  }
  return head;
}

static int code_in(int code, const int *codes, int n) {
  for (int i = 0; i < n; ++i)
    if (codes[i] == code) return 1;
  return 0;
}

// Codes are name-table positions, 300 * (file - 1) + position: 1206 is position 6 of file 5.
// Adding or removing a name ahead of a listed one shifts its code, and this list must then change
// too.
int is_question_rule(int code) {
  static const int codes[] = {1206, 1208, 1211, 1213, 1216, 1218, 1221, 1223, 1226, 1228, 2157, 2159, 2162, 2166,
                              2169, 2172, 2175, 2178, 2181, 2184, 2188, 2191, 2194, 2197, 2200, 2203, 2206};
  return code_in(code, codes, static_cast<int>(sizeof codes / sizeof codes[0]));
}

int is_exclamation_rule(int code) {
  static const int codes[] = {2247, 2251, 2255, 2259, 2262, 2265};
  return code_in(code, codes, static_cast<int>(sizeof codes / sizeof codes[0]));
}

// The entry at index i of one list is the partner of the entry at index i of the other.
const int first_conjunct_categories[11] = {sym::NP1,    sym::VP1,   sym::PP1,    sym::AJP1,   sym::AVP1, sym::PASTP1,
                                           sym::PRESP1, sym::INFCL1, sym::RLCL1, sym::SUBCL1, sym::SENT1};
const int second_conjunct_categories[11] = {sym::NP2,    sym::VP2,    sym::PP2,   sym::AJP2,   sym::AVP2, sym::PASTP2,
                                            sym::PRESP2, sym::INFCL2, sym::RLCL2, sym::SUBCL2, sym::SENT2};

// Walks back from e over the joining word. With NP2 and e starting at 5, a CONJ edge from 4 to 5
// sets v to 4; if an edge ending at 4 has a PUNC tree, the search moves to vertex 3, and an NP1
// edge ending there gives 1.
int has_conjunct_partner(int category, const InActiveEdge *e) {
  int i = 0;
  while (i < 11 && second_conjunct_categories[i] != category) ++i;
  if (i == 11) return 1;
  const InActiveEdge *joiner = vertex_edges(e->start, kIncommingInActive);
  while (joiner != nullptr && joiner->category != sym::CONJ && joiner->category != sym::PUNC) joiner = joiner->next;
  if (joiner == nullptr) return 0;
  int v = joiner->start;
  if (v < 1) return 0;
  const InActiveEdge *before = vertex_edges(v, kIncommingInActive);
  if (before == nullptr) return 0;
  for (const InActiveEdge *m = before; m != nullptr; m = m->next) {
    if (m->tree != nullptr && m->tree->POS == sym::PUNC) {  // a comma before the conjunction?
      // The mark is taken to span one vertex, so the first conjunct has to end at v - 1.
      if (v - 1 < 1) return 0;
      before = vertex_edges(v - 1, kIncommingInActive);
      if (before == nullptr) return 0;
      break;
    }
  }
  for (const InActiveEdge *m = before; m != nullptr; m = m->next)
    if (m->category == first_conjunct_categories[i]) return 1;
  return 0;
}

void adjust_sent073(ParseNode *tree) {
  ParseNode *object = get_child_role(tree, sym::OBJ);
  if (object == nullptr || object->CAT != sym::RLCL) return;
  ParseNode *complement = get_child_role(tree, sym::OCOMP);
  if (complement == nullptr) return;  // nothing to move
  own_attrs(tree);    // built trees may share cells with trees of the chart
  unlink_child_role(tree, complement, sym::OCOMP);
  // attach_child is about to change the object as well, so it needs its own cells just as the tree
  // did.
  own_attrs(object);
  attach_child(object, sym::ADJUNCT, complement);
  set_fword(complement, new_fword_cell(kSent073With));
}

// ---- rule probabilities ----

constexpr int kWeightGroups = 11;
constexpr int kWeightsPerGroup = 100;
struct RuleWeight {
  char name[32];
  double value;
  char spare[8];
};
// No loader fills the table: every lookup gives 0.0.
static RuleWeight rule_weight_table[kWeightGroups][kWeightsPerGroup];
static int rule_weight_count[kWeightGroups];

double rule_probability(const char *name) {
  for (int g = 0; g < kWeightGroups; ++g)
    for (int i = 0; i < rule_weight_count[g] && i < kWeightsPerGroup; ++i)
      if (std::strcmp(rule_weight_table[g][i].name, name) == 0) return rule_weight_table[g][i].value;
  return 0.0;
}

// ---- rule history ----

void record_rule_history(ParseNode *tree, int code) {
  if (!debug_flag(kDebugRuleHistory) || tree == nullptr) return;
  if (tree->history_count >= kRuleHistoryLimit) return;
  // Each entry goes into a new block: with two stored, room for three is taken and two are copied.
  // The old block is not written to, so a node still pointing at it keeps its history.
  auto *entries =
      static_cast<RuleHistoryEntry *>(sent_alloc(sizeof(RuleHistoryEntry) * static_cast<std::size_t>(tree->history_count + 1)));
  if (tree->history_count > 0 && tree->history != nullptr)
    std::memcpy(entries, tree->history, sizeof(RuleHistoryEntry) * static_cast<std::size_t>(tree->history_count));
  RuleHistoryEntry &entry = entries[tree->history_count];
  entry.rule = code;
  entry.score = tree->SCORE;
  // Must be read before the reset at the end, or the entry would record 1.0.
  entry.preference = tree->preference;
  copy_field(entry.epred, tree->EPRED);
  tree->history = entries;
  ++tree->history_count;
  tree->preference = 1.0;
}

// ---- meanings ----

constexpr int kMeaningTextSize = 128;  // bytes of the working copy of a meaning text
constexpr int kMeaningBare = 8;        // take the text without features
constexpr int kMeaningNone = -1;       // no meaning pending

static int is_ascii_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A lone punctuation mark, or nothing at all, is no meaning.
static int is_no_meaning(const char *text) {
  if (text[0] == '\0' || text[0] == '\n') return 1;
  bool opens_word = text[0] == kRunOpen || is_ascii_letter(text[0]) || (text[0] >= '0' && text[0] <= '9');
  return !opens_word && (text[1] == '\0' || text[1] == '\n') ? 1 : 0;
}

// The node's meaning_mark steers the call: kMeaningFixed refuses any change, kMeaningNone needs a
// non-zero flag, and kMeaningBare skips the feature notation. A stored meaning leaves the mark at
// kMeaningNone, so a later call with flag 0 changes nothing.
int set_node_meaning(ParseNode *node, const char *text, int flag) {
  if (node == nullptr || text == nullptr) return 1;
  char copy[kMeaningTextSize];
  copy_field(copy, text);
  if (is_no_meaning(copy)) return 1;
  int mark = node->meaning_mark;
  if (mark == kMeaningFixed || (mark == kMeaningNone && flag == 0)) return 1;
  if (mark != kMeaningBare) {
    int codes[kNotationItems];
    int signs[kNotationItems];
    int symbol = 0;
    parse_feature_notation(copy, codes, signs, &symbol);
    for (int i = 0; i < kNotationItems; ++i) {
      // A negative sign skips the entry; 1 turns the feature on and 0 turns it off.
      if (signs[i] < 0 || !is_indic_code(codes[i])) continue;
      set_indic(node, codes[i], signs[i] == 1);
      if (codes[i] == sym::HAVEAUX && signs[i] == 0) node->AUXVERB[0] = '\0';
    }
    if (symbol > 0) node->meaning_symbol = symbol;
  }
  const char *word = copy;
  if (!is_ascii_letter(copy[0]) && mark == sym::PRNOUN) word = node->DICT;
  set_pred(node, new_pred_cell(word));
  node->meaning_mark = kMeaningNone;
  return 1;
}

}  // namespace vorlam
