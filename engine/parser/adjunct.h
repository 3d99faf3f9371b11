// The adjunct node of an attached phrase: when the preposition pass decides
// that a prepositional phrase or a participle must be rendered as an adjunct
// of its own, make_adjunct_node puts a new node A between the phrase and its
// parent P, with the Korean pattern the pass chose as A's predicate frame.
//
// The pattern is matched against A by transfer's node-pattern matcher, which
// this floor reaches through `match_node_pattern` (transfer installs it); the
// tree changes only once the match has succeeded, so a failed attempt leaves
// the phrase, P and every indicator exactly as they were.
#pragma once

#include "engine/core/parse_node.h"
#include "engine/core/pattern_element.h"

namespace vorlam {

// Binds the slot names of `pattern` to the children of `node`: the compiled
// pattern (the per-sentence pool), or null when the pattern does not match.
using NodePatternMatcher = PatternElement *(*)(const char *pattern, ParseNode *node);
// The matcher make_adjunct_node asks; no_node_pattern_match until transfer
// installs its own.
extern NodePatternMatcher match_node_pattern;
// The stand-in: matches no pattern.
PatternElement *no_node_pattern_match(const char *pattern, ParseNode *node);

// With a parent P: A (the phrase's DINDEX, variant one less, its indicators
// and PSIMOD) takes the phrase as its PRESP_NODE child when the pattern holds
// "PRESP", else as its A_NODE child, and gets the matched pattern as PRED
// (meaning mark -1). Then the phrase leaves P and loses its FWORD; a phrase
// with AJPNEG gives A the NEG, and takes it off a verb P that has no negative
// word of its own; A goes under P with the phrase's old relation, or, when
// that was the empty relation, into the node list right after the phrase
// with KNUM (reported on standard error). Returns 1; 0 with nothing changed
// when the pattern does not match.
//
// Without a parent the phrase's FWORD becomes the default text of its
// preposition (the text of its first FWORD cell) for the letters of its head
// (its list successor) and its object; it keeps its FWORD when there is no
// such text. Returns 0.
int make_adjunct_node(ParseNode *node, const char *pattern);

// The word-class letter of a category code: 'v' VERB, 'n' NOUN and PRON,
// 'c' CONJ, 'j' ADJ, 'd' ADV; 0 for any other code.
char pos_letter(int category);
// The word-class letter of a node by its category (or POS when it has no
// category): 'v' VERB, 'n' NOUN and PRON, 'c' CONJ, 'j' ADJ, 'd' ADV; 0 for
// any other and for no node.
char node_kind_letter(const ParseNode *node);

// ---- the segment's words ----

constexpr int kMaxChartWords = 100;  // word positions of a segment
constexpr int kChartWordSize = 64;   // bytes of a word text, terminator included
// The text of the chart word at each position of the segment being parsed;
// the segment parser fills them, chart_word_count says how many hold a word.
extern char chart_word_texts[kMaxChartWords][kChartWordSize];
extern int chart_word_count;

// 1 for "not", "cannot" and any word ending in "n't" (case ignored).
int is_negation_word(const char *text);
// The first position from 0 to n whose chart word negates; -1 when none does
// or n is below 1.
int find_negation_word(int n);

}  // namespace vorlam
