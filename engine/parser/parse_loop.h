// The chart parsing loop: grows the chart of one span from its word edges to
// complete constituents, bottom-up and left to right without an agenda.
// Every new inactive edge is processed at once, recursively: first it
// completes the active edges that wait for it, then it starts the rules whose
// first daughter it can be. Two variants share the procedure: the main parse
// of a span (timed) and the span re-parse that idiom recognition runs over
// the words of a candidate idiom.
//
// Limits: a new tree is dropped when an edge of its category over the same
// words scores more than twice as high; active edges of rule files 1 to 7
// over the same words keep only the better last child (not in questions);
// an equal edge is refused by the chart. What these do not stop ends the
// sentence with error 2: the main parse of a span running more than 17.0
// seconds (measured unrounded from its start, after each top-level edge and
// at each edge the recursion stores), or a recursion deeper than
// kMaxParseDepth (a unary cycle whose rule constants grow its trees).
//
// Everything the loop makes comes from the per-sentence pool.
#pragma once

#include "engine/parser/chart.h"

namespace vorlam {

constexpr double kSpanTimeLimit = 17.0;  // seconds one span's main parse may take
constexpr int kMaxParseDepth = 400;      // nested edges; far above what real sentences need
constexpr int kNestedIdiomMode = 100;    // the span re-parse mode that runs the idiom pass first

// The segment parser's part (neutral values until it sets them).
extern int segment_allows_rlcl;  // 1: a relative-clause rule may start at the span's first vertex
extern int segment_join_kind;    // how the span joins the next segment; 6 lets a re-parse run to the end
extern int chart_first_position; // word position of the chart's vertex 0

// The idiom pass's part: the window of the running pass (idiom_pass_end -1:
// no pass runs, the window is the whole chart) and the origin of re-parse
// edges (20 while the pass runs, 30 after).
extern int idiom_pass_start;
extern int idiom_pass_end;
extern int span_parse_origin;
extern int span_parse_limit;  // highest vertex a span re-parse may reach

// The idiom pass a span re-parse of mode 100 runs first (end, start, plain
// only); null until idiom recognition is linked in.
using SpanIdiomPass = void (*)(int end, int start, int plain_only);
extern SpanIdiomPass span_idiom_pass;
extern int nested_idiom_guard;  // 1 while such a nested pass runs

extern int parse_depth_reached;  // deepest nesting of the last parse (for the benchmark)

// Before every sentence: the neutral values above, the guard lowered.
void reset_parse_state();

// 0..3: +1 when no CONJ edge and no PUNC edge (a PUNC only when t is not the
// vertex before the last) starts at t; +2 when no CONJ or PUNC edge ends at
// s and no PRON edge ending at s (starting after vertex 0) has one ending
// where it starts.
int coordination_context(int s, int t);

// The main parse of the chart's span from vertex `first`; `last` is the
// chart's last vertex. Raises error 2 on the time or depth limit.
void parse_span_timed(int first, int last);
// Processes one new inactive edge of the main parse.
void apply_rules_to_edge(InActiveEdge *e);
// Extends the active edges that end where e starts and wait for e's
// category; mode 10 belongs to the main parse, 30 to a span re-parse.
void complete_rules_at_edge(int mode, int target, InActiveEdge *e);
// The span re-parse of vertices s to e for the category `target`; mode 100
// runs the idiom pass over the span first. Always returns 1.
int apply_rules_in_span(int s, int e, int target, int mode);
// Processes one edge of a span re-parse.
void apply_rules_to_edge_in_span(int first, int target, InActiveEdge *e);
// The active edge (unstored) that results from matching e against the first
// cell of `daughters`: the cells after it remain; the children are fresh
// copies of old's (when given, whose first daughter it takes over; else e is
// the first daughter) followed by a copy of e.
ActiveEdge *make_active_edge(int start, int end, int left, const DaughterCell *daughters, InActiveEdge *e,
                             const ActiveEdge *old);

}  // namespace vorlam

// ---- one sentence by itself, as the parse command shows it ----

namespace vorlam {

constexpr int kAnyCategory = 0;  // best_complete_edge: every category, a SENT first

// Clears what the word lookup keeps from the sentence before: the sentence
// caches, the idiom head, the user dictionary's refresh and the proper-noun
// numbering. Every command that analyses a sentence by itself starts here.
void start_sentence();

// Makes one chart over the word lattice built last: a word edge of origin 10
// for every candidate, then the end marker's vertex and the closing vertex;
// no idioms; the chart reset for the main parse. Returns its last vertex.
int build_lattice_chart();
// Resets the per-sentence state, builds the word lattice of `text` (one
// sentence, KS C 5601), makes its chart and runs the main parse over the
// whole of it: no segments, no idioms. Returns the number of word positions
// (the final mark included), or -1 when the text has more positions than the
// lattice holds (nothing parsed). Raises error 2 on the time or depth limit.
int parse_sentence_chart(const char *text);
// The complete edge with a tree from vertex `start` to `end` of `category`
// (or of any, a SENT before any other, for kAnyCategory) with the highest
// SCORE, the first in the list on a tie; null when there is none.
const InActiveEdge *best_complete_edge(int start, int end, int category);

}  // namespace vorlam
