// Translation units: the chosen sentence tree cut into clauses that transfer
// and generation treat as sentences of their own.
//
// A long coordination, an adverbial clause after its head, a relative clause
// or a passive participle becomes a unit tree of its own, usually opened by a
// made connective node and given a made pronoun for a missing subject or
// object; a clause chained to a unit node by the segment joins becomes a unit
// after it (or the object of a reporting verb). The Korean outputs of the
// units are joined by blanks.
//
// Invariant: the units hold every word node of the chosen tree exactly once
// (made nodes aside; a made connective stands for the conjunction word it
// replaces). A division or join whose units do not fit the table is not
// made. check_units_hold_words() tests it.
//
// Made nodes (connectives, pronouns, the "be" clauses of the joins) carry
// rule_code kMadeNodeRule and are told by that mark, never by their position:
// the sentence's first word also stands at position 0.
//
// Every tree and record here comes from the per-sentence pool and is gone
// after release_sent_pool(); clear_clause_units() resets the table and the
// division state for each sentence.
#pragma once

#include <type_traits>

#include "engine/core/parse_node.h"

namespace vorlam {

constexpr int kClauseUnits = 10;     // table slots; read up to the first empty one, so nine units
constexpr int kMaxUnits = kClauseUnits - 1;
constexpr int kMadeNodeRule = -2;    // rule_code of a node the division made
constexpr int kNoUnit = 100;         // unit_index_at's answer when no unit root has the position

extern ParseNode *clause_units[kClauseUnits];
extern int clause_unit_index;        // the unit being processed

// One division (or join) and the units it stored.
struct ClauseRelation {
  int clause_class;                  // 2, 4, 5, 6, 8, 10; 100 undivided; 100 + link code for a join
  int first_unit;
  int first_start, first_end;        // slots the first unit finally covers
  int last_unit;
  int last_start, last_end;          // slots the last unit finally covers
  ClauseRelation *prev, *next;
};
static_assert(std::is_trivially_copyable_v<ClauseRelation>);

extern ClauseRelation *clause_relation;  // the division records, in the order made

struct DivisionState {
  int unit_stored;        // some division stored units
  int processing_units;   // the second phase runs
  int unit_divided;       // a division stored units while the current unit was processed
  int division_finished;
  int cut_done, descended;  // cut_at_first_unit's walk
  int joined_in_place;    // a join changed a unit without adding one: the table, not the sentence tree, holds it
};
extern DivisionState division_state;
extern int running_node_count;  // what count_nodes adds to; the class tests overwrite it

// ---- services of the transfer floor, installed by transfer ----

// Sets the Korean meaning of a conjunction node (mode 1: looked up by the
// text of its first FWORD cell) as its FWORD; 1, or 0 with the node unchanged
// when the conjunction is not in the table. Default: changes nothing, 0.
using ConjTranslationChooser = int (*)(ParseNode *conjunction, int mode);
extern ConjTranslationChooser choose_conj_translation_hook;
int no_conj_translation(ParseNode *conjunction, int mode);
// Runs the preposition pass over one sentence tree (the Korean postposition
// of each preposition), editing it in place. Default: leaves the tree as it is.
using PrepositionResolver = void (*)(ParseNode *sentence);
extern PrepositionResolver resolve_prepositions_hook;
void no_preposition_pass(ParseNode *sentence);

// ---- the table and the records ----

// Empties the table, the record chain and the division state.
void clear_clause_units();
int count_units();
ClauseRelation *new_clause_relation();
void append_clause_relation(ClauseRelation *record);
// Copies each tree of `units` (null-terminated, at most kClauseUnits) into
// the table: slots 0.. when it is empty, else in place of the unit at
// clause_unit_index (the later units moved up). Returns 1; 0 with nothing
// changed when the units do not fit or (second phase) no unit root has the
// position ("Division Error" on standard error).
int store_division_units(ParseNode *const *units, int position, ClauseRelation *record);
// Moves the units after `slot` up by n - 1; 0 with nothing moved when they
// would not fit.
int make_room_for_units(int n, int slot);
int unit_index_at(int position);  // kNoUnit when none
void fix_clause_relation_ranges();
int shift_clause_relation_ranges();

// ---- division ----

// Divides the tree into units (both phases); the results are the table and
// the record chain.
void divide_sentence(ParseNode *node);
void classify_and_divide(ParseNode *node);
int clause_class(ParseNode *node);  // 0 (none), 2, 4, 5, 6, 8 or 10
void divide_by_class(ParseNode *node, int clause_class, ClauseRelation *record);
// The driver's steps after the post-parse adjustments: division, the rest of
// the sentence before the first unit as slot 0, the chained clauses joined
// per unit. Questions are never divided; an undivided sentence is slot 0.
void make_clause_units(ParseNode *root);

// ---- tree operations ----

// Cuts the node at slot 0's root position out of the tree; the tree's root,
// or null when the root itself is that node or none was found.
ParseNode *cut_at_first_unit(ParseNode *tree);
// Puts the tree in front of every unit (all moved up one slot) and removes
// from it the word nodes another unit holds. 0 when the table is full.
int prepend_clause_unit(ParseNode *tree);
void prune_held_nodes(ParseNode *tree);
// A made connective node for the conjunction word as the unit's first child
// (its only child when the unit has none). `stands_for` is the word position
// the connective renders, -1 for none.
void prepend_connective(ParseNode *unit, const char *word, int stands_for = -1);
// The connective literal (letter code) of a conjunction word.
const char *connective_literal(const char *word);
int attach_chain_as(ParseNode *parent, int role, ParseNode *node);
// 1 when inserted in a new cell, 0 when it replaced a real child at its
// position (or at a position of its own children). Made nodes are never
// replaced and never replace.
int insert_child_replacing(ParseNode *parent, ParseNode *child);
// Cuts the node at the position from its parent (depth first, then the chain).
void cut_from_position(ParseNode *tree, int position);
int count_nodes(ParseNode *node);  // adds to running_node_count and returns it

// Made nodes: a pronoun (EPRED, PRED literal, FUNC) or a clause.
ParseNode *new_made_node(int cat, int pos, int func, int position);
int is_made_node(const ParseNode *node);
ParseNode *make_pronoun_node(int func, int person, int position);
// Puts the child in a new cell in front of the parent's children.
void put_first_child(ParseNode *parent, ParseNode *child, int relation);

// ---- the tests of the classes ----

int is_adverbial_wh_clause(const ParseNode *node);
int is_bare_relative_clause(const ParseNode *node);
int is_wh_head(const ParseNode *node);
int reaches_before_end(const ParseNode *node);
const char *first_efword_text(const ParseNode *node);  // "" when none

// ---- the joins of chained clauses ----

// The link code of X and its chained clause (X->next): 0, 1, 2, 3, 5, 6, 9,
// kLinkObjectItem or kLinkNextCommand.
int classify_segment_link(ParseNode *x);
// A noun phrase opened by "and" or "or" after a clause with an object: it
// joins the object as the next item of a list, in place; no unit is made.
constexpr int kLinkObjectItem = 10;
// A command after a command unit: it joins the unit's coordination of
// commands, in place; no unit is made.
constexpr int kLinkNextCommand = 11;
// Codes 1 to 6: the chained clause becomes the unit after the current one;
// returns clause_unit_index + 1, or 0 when it could not be stored (X keeps
// its link). Code 9: it becomes X's object; code kLinkObjectItem: it joins
// X's object as a list; kLinkNextCommand: it joins the command unit; all
// three return 0.
int join_segments(int code, ParseNode *x);
// Clears the chain link of the first node (depth first) at the position that
// has one.
void cut_chain_at(ParseNode *unit, int position);

// ---- the words-exactly-once check ----

// 1 when the units (the table up to its first empty slot) hold every word
// position of `tree` as often as the tree does: real nodes counted, a made
// connective counting once for the word it stands for. Chains are followed.
int check_units_hold_words(const ParseNode *tree);

}  // namespace vorlam
