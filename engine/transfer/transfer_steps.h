// The steps of the transfer driver: its own small structural steps, the
// idiom structures (a Korean target expression with metas becomes a subtree
// shaped like the expression), and the setup after the tree is built.
//
// Every step changes the tree in place and takes new nodes from the
// per-sentence pool; nothing is freed. Korean texts are in the working form
// from the setup (step 3) on. Bad idiom data raises error 6 (the sentence is
// abandoned); a text that does not fit its field is cut at a blank, never
// inside a word, and the cut is traced.
#pragma once

#include <cstddef>

#include "engine/core/kstruct.h"
#include "engine/core/treenode.h"

namespace vorlam {

// ---- traces (written only while transfer_trace_on) ----
void transfer_trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
void transfer_trace_tree(const treenode *node);

// dst := src when it fits; otherwise src up to its last blank that leaves a
// fitting text (empty when there is none), with a trace line. Returns 1 when
// all of src was copied.
int copy_cut_at_blank(char *dst, std::size_t size, const char *src);
template <std::size_t N> int copy_cut_at_blank(char (&dst)[N], const char *src) {
  return copy_cut_at_blank(dst, N, src);
}
// node->key := the Korean meaning (working form). A meaning too long for the
// field keeps its last word there and writes the words before it in
// node->prefword, when that is empty and they fit; otherwise the meaning is
// cut after its last whole word that fits.
void set_meaning_key(treenode *node, const char *meaning);

// ---- the driver ----

constexpr int kTransferStepCount = 23;
struct TransferStep {
  const char *name;   // the step's function
  const char *trace;  // the line printed after it while tracing; null for none
  void (*run)();      // runs the step on transfer_root (which it may replace)
};
extern const TransferStep transfer_steps[kTransferStepCount];
// Runs steps first to last (numbered from 1, bounded to the table) on
// transfer_root, tracing each as the driver does.
void run_transfer_steps(int first, int last);

// ---- the driver's own steps ----

// Turns the pending children of the node and of every node below into real
// children; a pending entry that heads a chain of several nodes becomes one
// CONJ group node (DINDEX -1, one meta cell "_") with the chain as its CMODS
// children, carrying the entry's relation.
void mark_child(treenode *node);
// Binds to `group` every meta cell of `node` that is bound to one of the
// group's children.
void rebind_metas_to_parent(treenode *node, treenode *group);
// Moves every modifier whose Korean particle makes it adverbial from a noun
// or verb up to the nearest predicate, over the whole tree.
void raise_adverbial_modifiers(treenode *node);
// The node's new parent when it moved, else the node.
treenode *raise_adverbial_modifier(treenode *node);
// 1 when the function word `fword` (with the parent's function word
// `parent_fword`) marks the node as an adverbial.
int is_adverbial_particle(const char *fword, const char *parent_fword, treenode *node);
// The last walk: function-word clean-up, plural marking, the dummy subject
// of passives, and the comma after a root that is no predicate.
void finish_sentence_tree(treenode *node);
void add_dummy_passive_subject(treenode *node);
void drop_lone_dummy_subject(treenode *node);
// Every child of every node below names that node as its parent.
void reset_parent_links(treenode *node);

// ---- idiom structures ----

// Wraps every node with a structured target below (and including) the node;
// returns the node that now stands in the node's place.
treenode *make_idm_structure(treenode *node);
// Gives a to-infinitive that modifies a predicate the purpose structure.
void add_purpose_fword(treenode *node);
// Gives an adjective object complement the adverb ending of its verb.
void add_adjective_complement_fword(treenode *node);
// 1 when the parent's meta list binds the node under its relation's name.
int is_bound_by_relation(treenode *node, treenode *parent);
// The wrapper of a node whose first target parses with a meta, or the node.
treenode *make_fword_idiom(treenode *node);
// Renames the first meta inode (depth first) to "COMP"; "COMP", or null when
// the expression has no meta.
const char *rename_first_meta(k_struct *inode);
// Rebuilds every idiom structure below the node; returns the node.
treenode *transfer_idiom_structure(treenode *node);
// Both stages at once on one node with the given target text (letter code or
// working form); returns what stands in the node's place.
treenode *apply_fword_structure(treenode *node, const char *fword_text);

// ---- idiom restructuring ----

// Rebuilds the node's subtree from its k_struct; may replace *root. Returns 1.
int restructure_idiom(treenode **root, treenode *node);
// Places one inode and those below it; returns the inode's matched treenode.
treenode *match_k_struct(MetaCell *metas, treenode **root, treenode *node, k_struct *top, k_struct *inode);
// The bound node of the first cell named `name` that binds one; null when none.
treenode *FIND_META(MetaCell *metas, const char *name);
// Raises error 6 when the node is null or of the wrong part of speech for
// the meta's class.
int Meta_test(const char *name, treenode *node);
// 1 when the name is in the list (ended by an empty entry).
int is_in_meta_class(const char *const *list, const char *name);
void inode_info_copy(treenode *target, k_struct *inode);
void treenode_info_copy(treenode *target, treenode *source, k_struct *inode);
void fix_meta_order(treenode *node);
// Puts the child c of p right after a (at the front when a is null); nothing
// when c is not p's child, when a == c, or when a is given but is not p's child.
void place_child_after(treenode *p, treenode *a, treenode *c);
void previous_child_in(treenode *p, treenode **out, treenode *c);
void previous_inode_match(k_struct *inode, treenode **out, treenode *c);

// ---- setup after the tree is built ----

void setup_post_transfer(treenode *node);
void convert_node_texts(treenode *node);
void move_fword_texts(treenode *node);
void set_meta_back_links(treenode *node);
// The object clause of a reporting verb with its own subject or object
// becomes a COMP clause with the quotative ending.
void mark_reported_clause(treenode *node);
void fill_conj_meta(treenode *node);

}  // namespace vorlam
