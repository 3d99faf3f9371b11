// Small operations on nodes that every analysing subsystem shares: the reader
// of the feature notation that dictionary entries and patterns attach to a
// word, the tests of feature conditions, and the searches and edits of a
// node's children by relation.
//
// The feature notation follows a word or slot name: an optional part from
// ":" whose symbol is the name after ">", and an optional list between "{"
// and "}" of up to five items, each a sign ("+" sets, "-" clears) and a
// feature name, separated by "," or blanks:  "ask:>VP {+HUMAN, -PLUR}".
// A list is read into five (code, sign) pairs; an unused pair is (0, -1).
#pragma once

#include "engine/core/parse_node.h"
#include "engine/core/treenode.h"

namespace vorlam {

constexpr int kNotationItems = 5;      // items a feature list holds at most
constexpr int kNotationNameSize = 48;  // bytes of a feature or symbol name, terminator included

// ---- feature notation ----

// Sets the five pairs to (0, -1).
void clear_feature_pairs(int codes[kNotationItems], int signs[kNotationItems]);

// Reads the list that starts at the first "{" of the text (or at the text
// itself when it has none). Returns 1 when the list was read; 0 when it is
// refused (more than five items, a sign without a name, a name of 48 bytes or
// more, an unknown name), and then every pair is unused. `why`, when given,
// receives a short reason for a refusal.
int parse_feature_list(const char *text, int codes[kNotationItems], int signs[kNotationItems],
                       const char **why = nullptr);

// The symbol code of the name after the first ">" of the text (up to a "{"
// or the end, blanks removed); 0 when there is no ">" or the name is empty or
// unknown.
int parse_notation_symbol(const char *text);

// Reads the notation of a word and cuts it off the text in place, leaving the
// word without trailing blanks. A text that begins with a digit is left whole
// and gives five unused pairs. `symbol` (may be null) is set only when the
// text holds ":".
// Returns 1, or 0 when the feature list was refused (the text is still cut).
int parse_feature_notation(char *text, int codes[kNotationItems], int signs[kNotationItems], int *symbol,
                           const char **why = nullptr);

// 1 when every pair holds for the node, up to the first code below 1: a
// category code tests POS, a relation or node-type code tests FUNC, any other
// code the INDIC bit; sign 1 asks for a match, 0 for none. A null node passes
// only an empty condition.
int check_conditions(const ParseNode *node, const int codes[kNotationItems], const int signs[kNotationItems]);

// Sets (value 1) or clears (0) the INDIC bit of the code on the slot node of
// every cell of the list; clearing 579 HAVEAUX also empties AUXVERB. Returns 1.
int set_slot_feature(PredCell *list, int code, int value);

// ---- children by relation (a node's relation is its FUNC; a cell's is the
// code stored in the ATTRS cell) ----

// 1 when an ATTRS cell of the node carries the relation.
int has_child_role(const ParseNode *node, int relation);
// 1 when a child of the node is the adjective of that English word ("same"
// of "the same size").
int has_adjective_child(const ParseNode *node, const char *word);
// 1 when the node or a descendant has such a cell.
int has_role_in_subtree(const ParseNode *node, int relation);
// The first child (ATTRS order) whose FUNC is the relation, else null.
ParseNode *get_child_role(const ParseNode *node, int relation);
// The same among children whose DINDEX is greater than the position.
ParseNode *get_child_role_after(int position, const ParseNode *node, int relation);
// Deep copies of all children whose FUNC is the relation, in ATTRS order,
// linked as a node list; null when there is none.
ParseNode *collect_children_role(const ParseNode *node, int relation);
// Removes the first ATTRS cell whose child is `child` with FUNC `relation`.
// Returns 1, also when nothing matches.
int unlink_child_role(ParseNode *node, ParseNode *child, int relation);
// Depth first over the ATTRS lists, cells in list order: the first child
// attached under exactly the relation (the cell's code; 0 matches only a
// cell of code 0) whose CAT is the category; any other child is searched in
// turn. Null when none is found. A tree deeper than any parse can build is
// not followed further.
ParseNode *find_role_cat_descendant(int relation, int category, const ParseNode *node);
// The nearest node above (by PARENT) whose POS is the code, else null.
ParseNode *find_ancestor_pos(const ParseNode *node, int pos);
// The first treenode of the conversion-time child list with the relation, else null.
treenode *get_tchild_role(const treenode *node, int relation);
// The same among those whose DINDEX is greater than the position.
treenode *get_tchild_role_after(int position, const treenode *node, int relation);

// ---- slot names of patterns (the category table is pattern_element.h) ----

// For the slot name "WHAT_CLAUSE": unlinks the node's SUBJ child when its
// EPRED is "what", else its OBJ child when that is "what". Returns 1.
int drop_what_argument(const char *name, ParseNode *node);

// A fatal fault of a loaded table: the process should end with exit code 1
// after printing the text on standard error (thrown as StartupFailure).
[[noreturn]] void fatal_error(const char *text);

}  // namespace vorlam
