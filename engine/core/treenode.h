// The node of the trees that transfer and Korean generation work on, and the
// structural operations that move, merge, insert and delete such nodes.
//
// A treenode is linked to its parent, its first child and its previous and
// next siblings; a child list is the chain from the parent's first child
// along the next links. Invariant of a consistent tree (check_treenode_links):
// every child names the parent as its parent, the first child has no previous
// link, and each next link is answered by the following child's previous link.
// The operations do not check that a node really is in the list they change;
// callers pass consistent trees.
//
// Every treenode and cell comes from the per-sentence pool and is gone after
// release_sent_pool().
#pragma once

#include <cstdio>
#include <type_traits>

#include "engine/core/parse_node.h"

namespace vorlam {

struct treenode;
struct MorphRec;  // one Korean morpheme or word (generation)

constexpr int kMetaTextSize = 200;  // bytes of a meta cell's text
constexpr int kModalityTextSize = 64;  // bytes of a treenode's modality text

// One member of a treenode's predicate frame: a meta name or a word, with the
// treenode bound to it.
struct MetaCell {
  char text[kMetaTextSize];
  treenode *bound;
  MetaCell *next;
};

// A cell of the child list that the conversion from a ParseNode fills; the
// transfer builds the first-child and sibling links from it.
struct TchildCell {
  treenode *node;
  TchildCell *next;
};

struct treenode {
  IndicBits plus;       // '+' features 500..619
  IndicBits minus;      // '-' features (a feature set in both reads as '+')
  int CAT;
  int POS;
  int ALTPOS;           // alternative part of speech (VERB for a word that acts as one), 0 when none
  int meaning_symbol;   // carried over from the parse node
  int relation;         // relation to the parent
  int DINDEX;           // word position
  int index;            // -1, or the n of a parse node's start position 500 + n
  char auxverb[kAuxverbSize];
  char conj[kConjSize];
  FwordCell *FWORD;     // first cell's text: the node's fword text
  FwordCell *EFWORD;
  MetaCell *meta;
  char dict[kDictSize];  // dictionary key
  char name[kEpredSize]; // English head word
  char etext[64];
  char complz[kComplzSize];
  char spare[16];        // free for transfer and generation
  PatternBits pattern;
  k_struct *kstruct;
  TchildCell *tchildren; // conversion-time child list
  treenode *parent;
  treenode *prev;
  treenode *next;
  treenode *child;       // first child
  int level;
  int comma;             // 1 when a comma follows
  char key[32];          // Korean key
  char pref[32];         // prefix text
  char prefword[64];
  char particle[32];
  char f1[32];
  char cp[32];
  char modality[kModalityTextSize];  // Korean modality text (working form)
  char punct;            // punctuation mark written after the node's material; 0 for none
  MorphRec *morphs[3];   // morpheme lists; the first is the node's Korean word list
  int extra_int;
  treenode *follow;      // a node that this one follows
  MetaCell *metalink;    // the meta cell that binds this node (set by transfer); null when none
};
static_assert(std::is_trivially_copyable_v<treenode> && std::is_standard_layout_v<treenode>);

// ---- construction ----

// Returns a zeroed node of the per-sentence pool (index -1): gone after
// release_sent_pool().
treenode *new_treenode();
// The node that the conversion of a parse node starts from; same as new_treenode().
treenode *new_conversion_treenode();
// Zeroes an existing node the same way.
void init_treenode(treenode *node);
// A new node with the Korean key (cut to 31 bytes), relation, part of speech and category.
treenode *make_treenode(const char *key, int relation, int pos, int cat);

// ---- features ----

// Bit index (= code - 500) of a 15-byte feature set.
inline void set_feature_bit(IndicBits &bits, int index, bool on) { bits.set(index, on); }
inline int test_feature_bit(const IndicBits &bits, int index) { return bits.test(index); }
// 1 when the feature is '+', 2 when it is only '-', 0 when unset.
inline int tree_feature(const treenode *node, int code) {
  if (node->plus.test(code - kIndicFirst)) return 1;
  return node->minus.test(code - kIndicFirst) ? 2 : 0;
}
// Makes the feature '+' (value 1), '-' (2) or unset (0), as tree_feature reads it.
inline void set_tree_feature(treenode *node, int code, int value) {
  node->plus.set(code - kIndicFirst, value == 1);
  node->minus.set(code - kIndicFirst, value == 2);
}

// ---- structure ----

inline void set_tparent(treenode *node, treenode *parent) { node->parent = parent; }
// The first child with the relation; null when none or for a null node.
treenode *find_child_relation(treenode *node, int relation);
// The node itself or its ancestor whose parent is `top`; null when `top` is
// not above the node. For a null `top`, the root of the node's tree.
treenode *ancestor_below(treenode *top, treenode *node);
// Appends the child (with the siblings chained behind it) after the parent's
// last child; only the child gets the parent and relation. Nothing when
// either is null.
void add_child(treenode *parent, int relation, treenode *child);
// Inserts the chain that starts at `first` after the child `after`, or in
// front of all children when `after` is null; only `first` gets the parent
// and relation.
void insert_children_after(treenode *parent, treenode *after, int relation, treenode *first);
// Unlinks the child from the parent's child list and clears its parent,
// previous and next links. Returns the child; with a null parent the child is
// returned untouched.
treenode *delete_child(treenode *parent, treenode *child);
// Moves the node under a new parent with a new relation; under its own parent
// only the relation changes. `old_relation` serves only the trace.
void MOVE_CHILD(treenode *new_parent, int new_relation, int old_relation, treenode *node);
// Reverses the children from `first` to `last` inclusive.
void reverse_children(treenode *parent, treenode *first, treenode *last);
// `b` takes over the contents of `a` (and a's children) while keeping its own
// place in the tree; `a` is detached holding b's former contents. When `a` is
// not under `b` and `b` has no children, a's children become b's children.
// Returns b.
treenode *ASSUME_NODE(treenode *a, treenode *b, int relation);

// 1 when the links of the tree under `node` are consistent (see the top).
int check_treenode_links(const treenode *node);

// ---- printing ----

// Stream of the generation trace written by delete_child and MOVE_CHILD while
// debug switch 26 is on; standard error when null.
extern std::FILE *generation_trace;

void print_treenode(std::FILE *out, const treenode *node);
void print_meta_list(std::FILE *out, const treenode *node);
// "+NAME " or "-NAME "; nothing for an unset feature.
void print_feature(std::FILE *out, const treenode *node, int code);
void print_features(std::FILE *out, const treenode *node);

// ---- conversion from the parse ----

// The treenode of a parse node with its subtree and node list; null for null.
// Children fill the conversion-time child list in ATTRS order; the PRED list
// becomes the meta list with each slot bound to the converted child.
treenode *ptree_to_treenode(const ParseNode *node);

}  // namespace vorlam
