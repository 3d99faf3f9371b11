/*
 * Creates the nodes of the English analysis, links them into trees, weights their scores and
 * prints them. A compiled pattern becomes a PRED list in make_pred_list; set_pred then hangs the
 * list's slot nodes under a node by way of attach_child and insert_attr, which keep ATTRS sorted
 * by DINDEX. Nodes and cells come from the per-sentence pool, whose zero fill supplies the null
 * links and empty texts that the code relies on. Shallow copies share their list cells, so
 * own_attrs has to run before the child list of such a copy is edited in place. Rule histories are
 * written only while their debug flag is on.
 */
#include "engine/core/parse_node.h"

#include <cassert>
#include <cstdint>
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/pattern_element.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"

namespace vorlam {

ParseNode *sentence_trees[kMaxSentenceTrees];
ParseNode *postparse_root;

// Drops the pointers only; the nodes they led to stay in the pool until it is released.
void clear_parse_results() {
  for (ParseNode *&tree : sentence_trees) tree = nullptr;
  postparse_root = nullptr;
}

// ---- construction ----

ParseNode *new_parse_node() {
  ParseNode *node = sent_new<ParseNode>();  // pool memory is zero-filled
  node->variant = -1;
  node->LENGTH = 1;
  node->CAT = sym::NOCAT;
  node->POS = sym::NOCAT;
  node->PROB = 0.31;
  node->FUNC = sym::EMPTY_RELATION;
  node->DINDEX = sym::EMPTY_RELATION;
  node->start = -1;
  node->end = -1;
  node->rule_code = -1;
  // Scores are built up by multiplication, so they start at 1.0: from the pool's zero, SCORE would
  // stay 0 under any weight. rule_factor does stay zero, which merge_rule_history takes to mean
  // that there is no factor yet.
  node->SCORE = 1.0;
  node->preference = 1.0;
  node->PR_SCORE = 1.0;
  return node;
}

FwordCell *new_fword_cell(const char *text) {
  FwordCell *cell = sent_new<FwordCell>();
  copy_field(cell->text, text);
  return cell;
}

PredCell *new_pred_cell(const char *text) {
  PredCell *cell = sent_new<PredCell>();
  copy_field(cell->text, text);
  return cell;
}

// Only the first byte of the text is cleared and older bytes stay behind it, so compare cells as
// strings, not as memory.
void init_fword_cell(FwordCell *cell) {
  cell->text[0] = '\0';
  cell->next = nullptr;
}

// Counts cells, not nodes: further nodes linked behind a child through its next are left out.
int count_children(const ParseNode *node) {
  int n = 0;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) ++n;
  return n;
}

// ---- field accessors ----

int set_auxverb(ParseNode *node, const char *text) { return copy_field(node->AUXVERB, text); }
int set_epred(ParseNode *node, const char *text) { return copy_field(node->EPRED, text); }
int set_complz(ParseNode *node, const char *text) { return copy_field(node->complz, text); }

// A null or empty cell replaces FWORD but leaves an earlier EFWORD standing. With a non-empty text
// both fields point to the same cell, so a change in place shows through both.
int set_fword_and_efword(ParseNode *node, FwordCell *cell) {
  node->FWORD = cell;
  if (cell != nullptr && cell->text[0] != '\0') node->EFWORD = cell;
  return 1;
}

// The substitute cell is not stored in the node: text written into it is lost to the node, and
// each such call takes another cell from the pool.
FwordCell *get_fword(ParseNode *node) { return node->FWORD != nullptr ? node->FWORD : new_fword_cell(""); }

// ---- scores and the rule history ----

static RuleHistoryEntry *new_history(int count) {
  return static_cast<RuleHistoryEntry *>(sent_alloc(sizeof(RuleHistoryEntry) * static_cast<std::size_t>(count)));
}

void apply_rule_weight(ParseNode *node, double weight) {
  node->SCORE = weight * node->SCORE;
  if (debug_flag(kDebugRuleHistory) && node->history_count > 0 && node->history != nullptr)
    node->history[node->history_count - 1].weight = weight;
}

void merge_rule_history(ParseNode *node, const ParseNode *other) {
  if (!debug_flag(kDebugRuleHistory)) return;
  int total = node->history_count + other->history_count;
  if (total > 0) {
    // A new block is needed because the old one has no spare room. The other node's entries go
    // first, so with 2 of them and 1 of the node's own, the own entry lands at index 2 and stays
    // the last one, which apply_rule_weight writes to.
    RuleHistoryEntry *merged = new_history(total);
    for (int i = 0; i < other->history_count; ++i) merged[i] = other->history[i];
    for (int i = 0; i < node->history_count; ++i) merged[other->history_count + i] = node->history[i];
    node->history = merged;
    node->history_count = total;
  }
  // Zero stands for "no factor", so it must not enter the product: 0.5 and 0.8 give 0.4, while 0
  // and 0.8 give 0.8.
  if (node->rule_factor != 0.0 && other->rule_factor != 0.0) node->rule_factor *= other->rule_factor;
  else node->rule_factor = other->rule_factor;
}

void copy_rule_history(ParseNode *copy, const ParseNode *source) {
  if (!debug_flag(kDebugRuleHistory)) return;
  // Cleared before the source is tested, so that a source without entries leaves the copy with an
  // empty history, not with a pointer into a block it shares. Sharing would let apply_rule_weight
  // on the copy alter the source's last entry.
  copy->history_count = 0;
  copy->history = nullptr;
  if (source->history_count <= 0 || source->history == nullptr) return;
  copy->history = new_history(source->history_count);
  std::memcpy(copy->history, source->history, sizeof(RuleHistoryEntry) * source->history_count);
  copy->history_count = source->history_count;
}

// ---- children ----

int own_attrs(ParseNode *node) {
  // tail addresses the link to fill next: first the node's own ATTRS, later the next of the newest
  // cell. The old cells are only read, so other nodes sharing them keep their list.
  AttrsCell **tail = &node->ATTRS;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) {
    auto *own = sent_new<AttrsCell>();
    own->relation = cell->relation;
    own->child = cell->child;
    *tail = own;
    tail = &own->next;
  }
  *tail = nullptr;
  return 1;
}

int insert_attr(int relation, ParseNode *parent, ParseNode *child) {
  assert(parent != nullptr);  // REQUIRES: a parent to insert into
  if (child == nullptr) return 0;
  // link addresses the pointer that leads to the current cell, so inserting at the head, in the
  // middle or at the end is the same write. With children at 2, 5 and 9, a child at 7 stops at the
  // cell of 9 and goes before it; one at 5 is not inserted.
  AttrsCell **link = &parent->ATTRS;
  for (; *link != nullptr; link = &(*link)->next) {
    const ParseNode *there = (*link)->child;
    if (there == nullptr) continue;  // never made by this file; step over it
    if (there->DINDEX == child->DINDEX) return 1;  // the position is taken
    if (there->DINDEX > child->DINDEX) break;
  }
  AttrsCell *cell = sent_new<AttrsCell>();
  cell->relation = relation;
  cell->child = child;
  cell->next = *link;
  *link = cell;
  return 1;
}

int attach_child(ParseNode *parent, int relation, ParseNode *child) {
  for (ParseNode *node = child; node != nullptr;) {
    // Read before the link is cut below, or the rest of the list would be lost. The next node's
    // FUNC is also tested before its own turn overwrites it.
    ParseNode *following = node->next;
    bool more = following != nullptr && following->FUNC == sym::CMODS;
    if (more) node->next = nullptr;  // the CMODS node is attached on its own
    // A node that is already a child gets no second cell here, but its FUNC and PARENT are still
    // set below.
    insert_attr(relation, parent, node);
    node->FUNC = relation;
    node->PARENT = parent;
    node = more ? following : nullptr;
  }
  return 1;
}

int check_attrs_order(const ParseNode *node) {
  if (node == nullptr) return 1;
  const ParseNode *before = nullptr;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) {
    if (cell->child == nullptr) return 0;
    // Equal positions fail too: 2, 5, 5 returns 0. The check descends through ATTRS only and does
    // not follow a child's next.
    if (before != nullptr && before->DINDEX >= cell->child->DINDEX) return 0;
    if (!check_attrs_order(cell->child)) return 0;
    before = cell->child;
  }
  return 1;
}

// ---- predicate frames ----

int slot_role_code(const char *name, ParseNode *slot) {
  // Decided before the clause test, so the CAT of a slot with this name is left alone.
  if (std::strcmp(name, "SCOMP") == 0) return sym::SCOMP;
  if (slot != nullptr && is_clause_category(symbol_code(name))) slot->CAT = sym::SENT;
  // Room for the longest cell text and the suffix: 63 characters, 5 for "_NODE" and the terminator
  // make 69 of the 72 bytes.
  char node_name[kPredTextSize + 8];
  copy_field(node_name, name);
  str_append(node_name, "_NODE");
  int code = symbol_code(node_name);
  // The suffixed name is preferred; a code of 0 means it is no known symbol, and then the plain
  // name is looked up.
  return code != 0 ? code : symbol_code(name);
}

static int has_slot_node(const PredCell *list) {
  for (; list != nullptr; list = list->next)
    if (list->slot != nullptr) return 1;
  return 0;
}

int set_pred(ParseNode *node, PredCell *list) {
  // This also covers a null list: it does not clear the frame of a node that has a k_struct.
  if (node->kstruct != nullptr && !has_slot_node(list)) return 1;  // an idiom's frame stays
  if (list == nullptr) {
    node->PRED = nullptr;
    return 1;
  }
  // Slot nodes join the children already in ATTRS; replacing or clearing a frame takes none of
  // them out.
  for (PredCell *cell = list; cell != nullptr; cell = cell->next)
    if (cell->slot != nullptr) attach_child(node, slot_role_code(cell->text, cell->slot), cell->slot);
  node->PRED = list;
  return 1;
}

// The notation of a pattern element, read from a copy (the reader cuts its
// text). Returns 0 when the element holds none.
static int read_element_notation(const char *text, int codes[kNotationItems], int signs[kNotationItems]) {
  // codes and signs are left untouched on this path, so the caller must check the result before
  // reading them.
  if (text == nullptr || std::strchr(text, '{') == nullptr) return 0;
  char buf[256];
  copy_field(buf, text);
  int symbol = 0;
  parse_feature_notation(buf, codes, signs, &symbol);  // a refused list leaves unused pairs
  return 1;
}

// A slot's notation: a category becomes its POS, any other feature goes into
// its INDIC (and into the slot nodes of an idiom's frame).
static void apply_slot_notation(ParseNode *slot, const int codes[kNotationItems], const int signs[kNotationItems]) {
  if (slot == nullptr) return;
  for (int i = 0; i < kNotationItems; ++i) {
    int code = codes[i];
    if (code <= 0) continue;
    bool on = signs[i] == 1;
    // A category sets POS whatever its sign: code 312 goes to POS, while code 505 switches bit 5
    // of INDIC. Codes outside both ranges have no effect, as the bit set ignores them.
    if (is_category_code(code)) {
      slot->POS = code;
      continue;
    }
    set_indic(slot, code, on);
    // The feature reaches one level down, to the slot nodes of the idiom's own frame, not to
    // frames below those.
    if (slot->IDIOM == 1)
      for (PredCell *cell = slot->PRED; cell != nullptr; cell = cell->next)
        if (cell->slot != nullptr) set_indic(cell->slot, code, on);
    // The auxiliary's text goes together with the feature, so that the two do not contradict each
    // other.
    if (code == sym::HAVEAUX && !on) slot->AUXVERB[0] = '\0';
  }
}

static void trace_element(const char *tag, const char *text, const ParseNode *node) {
  if (debug_flag(kDebugSlotTrace))
    std::fprintf(stderr, "&&& %s : %s, %lX\n", tag, text != nullptr ? text : "", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(node)));
}

static int has_text(const PredCell *list, const char *text) {
  for (; list != nullptr; list = list->next)
    if (std::strcmp(list->text, text) == 0) return 1;
  return 0;
}

// A slot name that stands twice: its first cell gets a copy of its node of
// its own (a new variant) and a name of its own.
static void rename_repeated_slot(PredCell *head, const char *text) {
  // The text passed in belongs to a later cell of the same name. The walk stops at the first
  // match, so renaming that cell does not change the string being compared.
  for (PredCell *cell = head; cell != nullptr; cell = cell->next) {
    if (std::strcmp(cell->text, text) != 0) continue;
    if (cell->slot != nullptr) {
      // A deep copy keeps later changes to this slot's node or its children from showing in the
      // node it was bound to.
      ParseNode *copy = copy_parse_tree(cell->slot);
      copy->variant = cell->slot->variant + 1;
      cell->slot = copy;
    }
    copy_field(cell->text, std::strcmp(text, "VP") == 0 ? "VP1" : "THAT_CLAUSE");
    return;
  }
}

// A comparative or superlative (not inside an idiom) says so in Korean in
// front of the list: "더" or "가장".
static PredCell *add_degree_word(PredCell *head, const ParseNode *node) {
  if (node == nullptr || test_indic(node, sym::PSIMOD)) return head;
  // The comparative wins when both features are set.
  const char *stored = test_indic(node, sym::COMPR)   ? kComparativeWord
                       : test_indic(node, sym::SUPER) ? kSuperlativeWord
                                                      : nullptr;
  if (stored == nullptr) return head;
  char text[kPredTextSize];
  convert_korean_code(text, "-ns", stored);
  PredCell *cell = new_pred_cell(text);
  cell->next = head;
  return cell;
}

PredCell *make_pred_list(const PatternElement *elements, ParseNode *node) {
  PredCell *head = nullptr, *tail = nullptr;
  const char *repeated = nullptr;
  int codes[kNotationItems], signs[kNotationItems];
  auto append = [&](PredCell *cell) {
    if (tail != nullptr) tail->next = cell;
    else head = cell;
    tail = cell;
  };
  for (const PatternElement *e = elements; e != nullptr; e = e->next) {
    const PatternElement *next = e->next;
    if (e->kind == kElementSlot) {
      PredCell *cell = new_pred_cell(e->text);
      cell->slot = e->bound;
      trace_element("quarn1", cell->text, cell->slot);
      // Tested before the cell is appended, otherwise it would match itself.
      if (has_text(head, cell->text)) repeated = cell->text;
      drop_what_argument(cell->text, cell->slot);
      append(cell);
      if (next != nullptr && read_element_notation(next->text, codes, signs)) {
        apply_slot_notation(cell->slot, codes, signs);
        // With a word behind it the notation is used up here and skipped. As the last element it
        // stays for the next pass, which takes the other branch and applies it to the node too.
        if (next->next != nullptr) e = next;  // a final notation applies to the node as well
      }
    } else {
      // An element starting with '*' closes the pattern like its end does: when a notation stands
      // just before it, the break below leaves it and the rest unread.
      bool ends_walk = next == nullptr || next->text[0] == '*';
      if (ends_walk && read_element_notation(e->text, codes, signs)) {
        for (int k = 0; k < kNotationItems; ++k) {
          if (codes[k] <= 0) continue;
          // The node must not be null when a closing notation holds codes, although
          // add_degree_word accepts a null one.
          set_indic(node, codes[k], signs[k] == 1);
          if (signs[k] == 0) set_slot_feature(head, codes[k], 0);
        }
        trace_element("quarn2", e->text, e->bound);
        break;
      }
      append(new_pred_cell(e->text));
    }
    trace_element("quarn2", e->text, e->bound);
  }
  // Returned before the degree word is considered, so an empty pattern stays a single empty cell
  // even for a comparative.
  if (head == nullptr) return new_pred_cell("");
  head = add_degree_word(head, node);
  if (repeated != nullptr) rename_repeated_slot(head, repeated);
  return head;
}

// ---- printing ----

static const char *first_pred_text(const ParseNode *node) {
  return node != nullptr && node->PRED != nullptr ? node->PRED->text : "";
}

int print_parse_node(const ParseNode *node, std::FILE *out) {
  if (node == nullptr) return 0;
  std::fprintf(out, "INDIC\t");
  // An indicator without a name (one set only by the engine) by its number.
  for (int code = kIndicFirst; code <= kIndicLast; ++code)
    if (test_indic(node, code)) {
      if (symbol_name(code)[0] != '\0') std::fprintf(out, "%s ", symbol_name(code));
      else std::fprintf(out, "%d ", code);
    }
  std::fprintf(out, "\nIDIOM\t%d\nDINDEX\t%d\n", node->IDIOM, node->DINDEX);
  std::fprintf(out, "CAT\t%s\nPOS\t%s\n", symbol_name(node->CAT), symbol_name(node->POS));
  // Each conversion overwrites this buffer, so a text has to be printed before the next one is
  // converted.
  char shown[kFwordTextSize * 2];  // Korean texts are printed in KS C 5601
  std::fprintf(out, "PROB\t%f\nFUNC\t%s\n", node->PROB, symbol_name(node->FUNC));
  if (node->AUXVERB[0]) std::fprintf(out, "AUXVERB\t%s\n", node->AUXVERB);
  if (node->CONJ[0]) std::fprintf(out, "CONJ\t%s\n", node->CONJ);
  const struct {
    const char *key;
    const FwordCell *list;
  } fword_lists[] = {{"FWORD", node->FWORD}, {"EFWORD", node->EFWORD}};
  for (const auto &f : fword_lists) {
    if (f.list == nullptr) continue;
    std::fprintf(out, "%s\t", f.key);
    for (const FwordCell *cell = f.list; cell != nullptr; cell = cell->next)
      std::fprintf(out, "%s ", convert_korean_code(shown, "-sk", cell->text));
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "PRED\t");
  // A filled slot is shown by its node's current FUNC, not by the slot name in the cell.
  for (const PredCell *cell = node->PRED; cell != nullptr; cell = cell->next)
    std::fprintf(out, "%s ",
                 cell->slot != nullptr ? symbol_name(cell->slot->FUNC) : convert_korean_code(shown, "-sk", cell->text));
  std::fprintf(out, "\nEPRED\t%s\nDICT\t%s\n", node->EPRED, node->DICT);
  if (node->POS == sym::VERB) {
    const struct {
      const char *key;
      const PatternBits *bits;
    } bit_sets[] = {{"PATTERN", &node->PATTERN}, {"VFRAME", &node->VFRAME}};
    for (const auto &b : bit_sets) {
      std::fprintf(out, "%s\t", b.key);
      for (int bit = 0; bit < PatternBits::kBits; ++bit)
        if (b.bits->test(bit)) std::fprintf(out, "%d ", bit);
      std::fprintf(out, "\n");
    }
  }
  std::fprintf(out, "LENGTH\t%d\nSCORE\t%f\nPR_SCORE\t%f\n", node->LENGTH, node->SCORE, node->PR_SCORE);
  std::fprintf(out, "ATTRS\t");
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    std::fprintf(out, "%s ", symbol_name(cell->relation));
  std::fprintf(out, "\n");
  // The line above prints the relations held in the cells, this one the FUNC of the children, so a
  // disagreement between them becomes visible. It also follows next, listing nodes chained behind
  // a child.
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    for (const ParseNode *child = cell->child; child != nullptr; child = child->next)
      std::fprintf(out, "%s\t%s\n", symbol_name(child->FUNC), first_pred_text(child));
  std::fprintf(out, "PARENT\t%s\n", first_pred_text(node->PARENT));
  return 1;
}

static void print_tree_level(const ParseNode *node, int depth, std::FILE *out) {
  // The root gets no arrow. The indent is 8 blanks per level below the first: none at depth 1, 16
  // at depth 3.
  if (depth > 0) std::fprintf(out, "%*s+--[%s]-->", 8 * (depth - 1), "", symbol_name(node->FUNC));
  for (const PredCell *cell = node->PRED; cell != nullptr; cell = cell->next) std::fprintf(out, "%s ", cell->text);
  std::fprintf(out, "\n");
  // Only the node held by each cell is printed; nodes linked behind it through next do not appear
  // in the tree.
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    if (cell->child != nullptr) print_tree_level(cell->child, depth + 1, out);
}

void print_parse_tree(const ParseNode *node, std::FILE *out) {
  if (node != nullptr) print_tree_level(node, 0, out);
}

}  // namespace vorlam
