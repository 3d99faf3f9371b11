// The node of the English analysis and its list cells.
//
// A ParseNode is a word of the lattice or a phrase built by a grammar rule:
// its category, its relation to its parent (FUNC), its features, its scores,
// the Korean target expressions found for it (FWORD, EFWORD), its predicate
// frame (PRED) and its children (ATTRS). The lexicon makes the leaves, the
// grammar builds phrases from copies of them, and the chosen sentence tree is
// finally converted into treenodes (treenode.h).
//
// Invariant: a node's ATTRS list is in strictly ascending order of the
// children's DINDEX (two children with the same DINDEX are never both in it);
// check_attrs_order() tests it over a whole tree.
//
// Every node and cell comes from the per-sentence pool and is gone after
// release_sent_pool(); nothing is freed singly. A shallow copy shares the
// FWORD, EFWORD, PRED and ATTRS lists of its source, so a list changed in
// place is seen by every shallow copy that shares it.
#pragma once

#include <cstdio>
#include <type_traits>

#include "engine/core/symbols.h"

namespace vorlam {

struct PatternElement;

// Values of ParseNode::meaning_mark.
constexpr int kMeaningFinal = -1;      // chosen: no later step changes it
constexpr int kMeaningSetEarlier = 1;  // set before the post-parse step, made final there
constexpr int kMeaningFixed = 3;       // may not change

struct ParseNode;
struct k_struct;  // a parsed Korean expression (the fword reader's result)

// ---- bit sets ----

// A fixed set of bits, most significant bit of each byte first. Indexes
// outside the set read as 0 and are not written: feature codes come from data
// files, and a stray code must not touch the fields beside the set.
template <int Bytes> struct BitField {
  unsigned char bytes[Bytes];

  static constexpr int kBits = Bytes * 8;
  int test(int index) const {
    if (index < 0 || index >= kBits) return 0;
    return (bytes[index >> 3] >> (7 - (index & 7))) & 1;
  }
  void set(int index, bool on) {
    if (index < 0 || index >= kBits) return;
    unsigned char mask = static_cast<unsigned char>(0x80u >> (index & 7));
    if (on) bytes[index >> 3] |= mask;
    else bytes[index >> 3] &= static_cast<unsigned char>(~mask);
  }
  bool operator==(const BitField &) const = default;
};

constexpr int kIndicFirst = 500;  // lowest indicator feature code
constexpr int kIndicLast = 619;   // highest indicator feature code
using IndicBits = BitField<15>;   // indicator codes 500..619 as bit (code - 500)
using PatternBits = BitField<10>; // PATTERN and VFRAME: bits 0..79

// 1 for the indicator feature codes 500..619.
inline int is_indic_code(int code) { return code >= kIndicFirst && code <= kIndicLast ? 1 : 0; }
// 1 for the category codes 300..378.
inline int is_category_code(int code) { return code >= 300 && code <= 378 ? 1 : 0; }
// 1 for the relation and node-type codes 400..481.
inline int is_relation_code(int code) { return code >= 400 && code <= 481 ? 1 : 0; }

// ---- cells ----

constexpr int kFwordTextSize = 196;  // bytes of an fword cell's text, terminator included
constexpr int kPredTextSize = 64;    // bytes of a PRED cell's text (predicate or slot name)

// One Korean target expression, in the stored letter code.
struct FwordCell {
  char text[kFwordTextSize];
  FwordCell *next;
};

// One member of a predicate frame: a plain text, or a slot name with the node
// that fills the slot. The first cell's text is the node's predicate text.
struct PredCell {
  char text[kPredTextSize];
  ParseNode *slot;  // null for a plain text
  PredCell *next;
};

// One child with its relation.
struct AttrsCell {
  int relation;
  ParseNode *child;
  AttrsCell *next;
};

// The rule history of debug switch 40: one entry per rule applied.
struct RuleHistoryEntry {
  int rule;           // rule code
  double score;       // SCORE when the rule was recorded
  double preference;  // preference factor when the rule was recorded
  double weight;      // weight recorded by apply_rule_weight
  char epred[32];     // the node's EPRED when the rule was recorded
};

// ---- the node ----

constexpr int kAuxverbSize = 12;
constexpr int kConjSize = 20;
constexpr int kDictSize = 32;
constexpr int kEpredSize = 32;
constexpr int kComplzSize = 16;

struct ParseNode {
  int user_mark;        // free for the grammar; copied
  int variant;          // -1; a copy made for a repeated slot name gets the copied node's value + 1
  int meaning_mark;     // whether and how the node's meaning may still change
  int LENGTH;           // words covered
  int IDIOM;            // 1 for a node that stands for a recognised idiom
  int scratch;          // free for the grammar; not carried by copies
  int meaning_symbol;   // symbol code of the notation of the node's meaning
  int history_count;    // entries of `history` (debug switch 40)
  RuleHistoryEntry *history;
  IndicBits INDIC;      // indicator features 500..619
  int CAT;              // category; 326 NOCAT when none
  int POS;              // part of speech; 326 NOCAT when none
  double PROB;          // tag probability of a leaf
  int FUNC;             // relation to the parent; 431 when none
  int DINDEX;           // word position; children are kept in its order
  int start;            // first word position, set by the rule; 500 + n marks an index n
  int end;              // last word position
  char AUXVERB[kAuxverbSize];
  char CONJ[kConjSize];
  FwordCell *FWORD;     // Korean target expressions
  FwordCell *EFWORD;    // expressions chosen for the English head
  PredCell *PRED;       // predicate frame
  char DICT[kDictSize];    // dictionary key of the word
  char EPRED[kEpredSize];  // English head word (lemma)
  char extra_text[32];     // free for the grammar; copied
  char complz[kComplzSize];  // complementizer kept for transfer
  PatternBits PATTERN;
  PatternBits VFRAME;
  char *multiword;      // words joined by blanks, for a node made of several words
  int rule_code;        // grammar rule that built the node; -1 for none
  double SCORE;
  double rule_factor;   // product of rule factors (debug switch 40)
  double preference;    // preference factor, reset by the rule history
  double PR_SCORE;
  double aux_scores[3]; // free for the grammar; copied
  double subtree_sums[3];  // the first accumulates rule probabilities
  double extra_score;   // free for the grammar; copied
  int extra_int;        // free for the grammar; copied
  k_struct *kstruct;    // parsed Korean expression of an idiom or sense
  AttrsCell *ATTRS;     // children, ascending DINDEX
  ParseNode *PARENT;
  ParseNode *next;      // next node of a node list (alternatives, gathered modifiers)
};
static_assert(std::is_trivially_copyable_v<ParseNode> && std::is_standard_layout_v<ParseNode>);
static_assert(std::is_trivially_copyable_v<FwordCell> && std::is_trivially_copyable_v<PredCell>);

// ---- the sentence's trees ----

constexpr int kMaxSentenceTrees = 200;
extern ParseNode *sentence_trees[kMaxSentenceTrees];  // entry 0: the chosen sentence tree
extern ParseNode *postparse_root;  // the tree under post-parse adjustment

// Empties sentence_trees and postparse_root; called when a sentence's analysis begins.
void clear_parse_results();

// ---- construction and printing ----

// Returns a node of the per-sentence pool with every default set: gone after
// release_sent_pool().
ParseNode *new_parse_node();

// A fresh cell with the text (cut to 195 bytes) and no next.
FwordCell *new_fword_cell(const char *text);
// A fresh cell with the text (cut to 63 bytes), no slot node and no next.
PredCell *new_pred_cell(const char *text);
// Puts an fword cell into its empty state: text empty, next null.
void init_fword_cell(FwordCell *cell);

// ---- copies and comparison ----

// Copies are nodes and cells of the per-sentence pool.
// A shallow copy: every field but the lists, which are shared with the source
// (FWORD, EFWORD, PRED, ATTRS); PARENT null; the node list copied the same way
// behind it. Null for null.
ParseNode *copy_parse_node(const ParseNode *node);
// A deep copy of the whole subtree and node list: fresh cells everywhere, the
// children's PARENT the new node, and each PRED slot bound to the copied child
// that holds the slot's relation. Null for null.
ParseNode *copy_parse_tree(const ParseNode *node);
// 1 when the two trees are equal for the chart: features, categories,
// relation, position, probability, texts, first FWORD and PRED texts,
// PATTERN, SCORE, children and node lists. Two nulls are equal.
int same_parse_tree(const ParseNode *a, const ParseNode *b);
// 1 when the child lists have the same length and pairwise equal children
// (the cells' relations are not compared).
int same_children(const ParseNode *a, const ParseNode *b);

// Number of ATTRS cells.
int count_children(const ParseNode *node);

// The dump of one node, a line per item. Returns 0 for a null node, else 1.
int print_parse_node(const ParseNode *node, std::FILE *out = stderr);
// The node's predicate texts, then each child on an indented "+--[REL]-->" line.
void print_parse_tree(const ParseNode *node, std::FILE *out = stderr);

// ---- field accessors (each setter returns 1; a text setter returns 0 when
// the text was cut to its field) ----

inline int set_indic(ParseNode *node, int code, bool on) { node->INDIC.set(code - kIndicFirst, on); return 1; }
inline int test_indic(const ParseNode *node, int code) { return node->INDIC.test(code - kIndicFirst); }

inline int set_cat(ParseNode *node, int cat) { node->CAT = cat; return 1; }
inline int get_cat(const ParseNode *node) { return node->CAT == sym::NOCAT ? 0 : node->CAT; }
inline int set_pos(ParseNode *node, int pos) { node->POS = pos; return 1; }
inline int get_pos(const ParseNode *node) { return node->POS == sym::NOCAT ? 0 : node->POS; }
inline int set_func(ParseNode *node, int func) { node->FUNC = func; return 1; }
inline int get_func(const ParseNode *node) { return node->FUNC == sym::EMPTY_RELATION ? 0 : node->FUNC; }

int set_auxverb(ParseNode *node, const char *text);
inline char *get_auxverb(ParseNode *node) { return node->AUXVERB; }
int set_epred(ParseNode *node, const char *text);
inline char *get_epred(ParseNode *node) { return node->EPRED; }
// Address of DICT; null when it is empty.
inline char *get_dict(ParseNode *node) { return node->DICT[0] ? node->DICT : nullptr; }
// "" clears it.
int set_complz(ParseNode *node, const char *text);

// FWORD := cell, and EFWORD := cell when the cell's text is not empty.
int set_fword_and_efword(ParseNode *node, FwordCell *cell);
inline int set_fword(ParseNode *node, FwordCell *cell) { node->FWORD = cell; return 1; }
// The FWORD head, or a fresh empty cell when there is none (callers compare its text).
FwordCell *get_fword(ParseNode *node);
inline PredCell *get_pred(ParseNode *node) { return node->PRED; }

inline int set_pattern_bit(ParseNode *node, int bit, bool on = true) { node->PATTERN.set(bit, on); return 1; }
inline int test_pattern_bit(const ParseNode *node, int bit) { return node->PATTERN.test(bit); }
inline int set_vframe_bit(ParseNode *node, int bit, bool on = true) { node->VFRAME.set(bit, on); return 1; }
inline int test_vframe_bit(const ParseNode *node, int bit) { return node->VFRAME.test(bit); }

inline int set_score(ParseNode *node, double value) { node->SCORE = value; return 1; }
inline int set_parent(ParseNode *node, ParseNode *parent) { node->PARENT = parent; return 1; }

// ---- scores ----

inline void mult_score(ParseNode *node, double factor) { node->SCORE = factor * node->SCORE; }
// SCORE := weight x SCORE; under switch 40 the weight also goes into the
// current (last) rule-history entry.
void apply_rule_weight(ParseNode *node, double weight);
inline void add_rule_probability(ParseNode *node, double p) { node->subtree_sums[0] += p; }
inline void add_subtree_sums(ParseNode *node, const ParseNode *child) {
  for (int i = 0; i < 3; ++i) node->subtree_sums[i] += child->subtree_sums[i];
}
// Under switch 40 only: the other node's history entries go in front of the
// node's, and the rule-factor products are multiplied (when both are
// non-zero, else the other's is taken). Does nothing while switch 40 is off.
void merge_rule_history(ParseNode *node, const ParseNode *other);
// Under switch 40 only: the copy gets its own block holding the source's entries.
void copy_rule_history(ParseNode *copy, const ParseNode *source);

// Gives a node its own ATTRS cells (per-sentence pool), the children staying
// shared. A shallow copy shares its source's cells: inserting under the copy
// anywhere but at the head, or unlinking from it, would change the source's
// tree too. Returns 1.
int own_attrs(ParseNode *node);

// ---- children and predicate frames ----

// Puts a new ATTRS cell before the first child with a greater DINDEX, or at
// the end. Returns 1 without inserting when a child with the same DINDEX is
// already there, 0 for a null child.
int insert_attr(int relation, ParseNode *parent, ParseNode *child);
// Attaches the child, and each further node of its node list while the next
// node's FUNC is 406 CMODS (cutting the list behind it): each is inserted,
// gets FUNC := relation and PARENT := parent. A list that goes on with
// another relation stays linked behind the last node attached. A null child
// is no error. Returns 1.
int attach_child(ParseNode *parent, int relation, ParseNode *child);
// 1 when every ATTRS list of the tree is in strictly ascending DINDEX order.
int check_attrs_order(const ParseNode *node);

// The relation under which a slot node is attached for the slot name; a
// clause slot name also makes the slot node's CAT 312 SENT.
int slot_role_code(const char *name, ParseNode *slot);
// Gives the node the predicate frame `list`, attaching every slot node of it
// under slot_role_code. A node with a k_struct keeps its frame unless the list
// has a slot node; a null list clears PRED. Returns 1.
int set_pred(ParseNode *node, PredCell *list);

// Builds a PRED list from a compiled pattern: a cell per slot element (with
// its bound node) and per word; a feature notation after a slot applies to
// the slot node, one at the end applies to the node itself. A repeated slot
// name gets a deep copy of its first slot node. Never null: an empty result
// is one cell with the empty text. Cells and copies come from the
// per-sentence pool.
PredCell *make_pred_list(const PatternElement *elements, ParseNode *node);

}  // namespace vorlam
