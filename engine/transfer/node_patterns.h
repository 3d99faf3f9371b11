// Node patterns and the word lists of the meaning choices.
//
// The meaning choices test an English tree node against small patterns (a
// word followed by the node's object, say) and against fixed word lists.
// bind_node_pattern binds the relation names of a pattern to the node's
// children; apply_expression gives a node the predicate frame of a stored
// Korean expression through such a pattern. The lists are compared exactly,
// case and all.
//
// Every element and frame cell comes from the per-sentence pool and is gone
// after release_sent_pool().
#pragma once

#include <cstddef>

#include "engine/core/parse_node.h"
#include "engine/core/pattern_element.h"

namespace vorlam {

constexpr std::size_t kNodePatternSize = 128;  // bytes of the copy a pattern text is matched from

// Compiles the text and binds every element named by a relation or node type
// ("A" stands for A_NODE, "PRESP" for PRESP_NODE) to the node's first child
// with that relation; a TOINF element only to a TOINF child after the node's
// own position. A bound child may be missing: the element is a slot all the
// same. Runs of plain words are joined. Null for an empty text, and for a
// text of 128 bytes or more, which is refused (a transfer trace line says
// so) rather than cut: a cut pattern would bind the wrong slots.
// install_node_patterns makes it the parser's match_node_pattern.
PatternElement *bind_node_pattern(const char *text, ParseNode *node);
void install_node_patterns();

// Gives the node the predicate frame, parsed expression and meaning mark -1
// of the stored expression (fword notation). An empty or null expression, or
// one whose pattern is refused, changes nothing.
void apply_expression(const char *expression, ParseNode *node);

// 10 when the verb is used with an object (or as a passive), 20 otherwise.
int verb_use_class(const ParseNode *verb);
// The noun that an infinitive without an object of its own takes as its
// object from the relative clause around it ("the gap you want to leave":
// the gap), or null.
ParseNode *relative_head_object(const ParseNode *verb);

// The node's OBJ child; else, walking the PRED list, the slot node of the last
// slot cell before the first one whose slot node shares the node's relation.
// Null when there is none.
ParseNode *preceding_slot_node(const PredCell *list, const ParseNode *node);

// 1 when the node's EPRED (a CONJ node's: its first child's) is one of the
// adjectives that take an impersonal subject ("possible", "necessary", ...).
int impersonal_adjective(const ParseNode *node);
// 1 for the adjectives of feeling that take a clause ("afraid", "glad", ...).
int feeling_adjective(const char *word);
// 1 when the node's EPRED is one of the verbs listed as taking their object
// directly ("fund", "affect", ...).
int listed_object_verb(const ParseNode *node);
// 1 for the verb "change" with the preposition "in".
int in_adjunct_pair(const char *verb, const char *preposition);
// 1 for the wh-words that open an embedded question or a relative clause:
// "what", "where", "which", "who", "whom", "whose", "why", "when", "how"
// (exact, lower case). Null is none of them.
int is_wh_word(const char *word);

// Whether two number words are comparable amounts: 0 when exactly one of them
// begins (or ends) with a digit, or when one is more than ten times the
// other; not 0 otherwise. A shared leading or trailing marker ("$5", "$40")
// is removed from both texts in place, and so are their commas.
int amount_comparison(char *a, char *b);

// out := the text without its ',' characters (cut to `size` bytes). Returns 1.
int strip_commas(const char *text, char *out, std::size_t size);

}  // namespace vorlam
