// The chart of one span: its vertices (the positions between words), the
// complete constituents found so far (inactive edges, each with its tree) and
// the rules waiting for their next daughter (active edges).
//
// Every stored edge is kept twice: once in a list of the vertex where it
// starts and once, as a separate copy (its twin), in a list of the vertex
// where it ends; the twin of the twin is the edge, and both copies have equal
// start, end, category and origin. New edges go to the head of their lists,
// so every walk over a list sees the newest edge first.
//
// Every vertex, edge and copy comes from the per-sentence pool: the chart is
// abandoned with the pool, nothing of it is freed singly, and chart work
// makes no other allocation.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// Edge origins.
constexpr int kOriginWord = 10;     // made from the word lattice
constexpr int kOriginReparse = 20;  // made by a span re-parse
constexpr int kOriginMain = 30;     // made by the main parse
constexpr int kOriginIdiom = 40;    // an idiom edge

// Selectors of the four vertex lists, in the order of their names.
constexpr int kIncommingInActive = 0;
constexpr int kIncommingActive = 1;
constexpr int kOutgoingInActive = 2;
constexpr int kOutgoingActive = 3;

// A daughter still to match: the rule-file cell, in the static pool for a
// rule read from the rule files and in the per-sentence pool for a copy.
struct DaughterCell {
  int category;   // 300..378
  int test_code;  // code of the daughter's test; -1 for none
  DaughterCell *next;
};

// A complete constituent.
struct InActiveEdge {
  int start;        // index of the start vertex
  int end;          // index of the end vertex, above start
  int in_chart;     // 1 once stored by add_inactive_edge, 0 when refused
  int target;       // 1 when a span re-parse built the category it was asked for
  int origin;       // kOrigin...
  int rule_code;    // rule that built the tree; -1 for a word edge
  int category;     // 300..378
  int number;       // chart-local number shared by the two copies; 0 until stored
  double factor;    // what the result selection multiplied into a span result's SCORE; 0 elsewhere
  InActiveEdge *next;
  InActiveEdge *prev;
  InActiveEdge *twin;
  ParseNode *tree;
};

// A rule in progress.
struct ActiveEdge {
  int start;           // start vertex of its first daughter
  int end;             // end vertex of its last matched daughter
  int in_chart;
  int rule_code;       // build code of the rule
  int left_category;
  InActiveEdge *first_daughter;  // the stored edge that started the rule (not a copy)
  InActiveEdge *children;        // copies of the matched daughters, in order
  DaughterCell *remaining;       // daughters still to match, the next one first
  ActiveEdge *twin;
  ActiveEdge *next;
  ActiveEdge *prev;
};

struct ChartVertex {
  int index;
  InActiveEdge *IncommingInActive;  // copies of the inactive edges that end here
  ActiveEdge *IncommingActive;      // copies of the active edges that end here
  InActiveEdge *OutgoingInActive;   // the inactive edges that start here
  ActiveEdge *OutgoingActive;       // the active edges that start here
  ChartVertex *next;
  ChartVertex *prev;
};

extern ChartVertex *chart_vertex_list;  // vertex 0; null before the first chart
extern int chart_last_vertex;           // index of the last vertex
extern int chart_span_start;            // lowest start the parse may extend

// Makes vertices 0 to n-1 with empty lists (n at least 1), sets the globals
// and returns vertex 0. Returns nodes of the per-sentence pool: gone after
// release_sent_pool(), when the chart must be made again.
ChartVertex *create_chart(int n);
// Vertex i, or null when i is negative or above chart_last_vertex (or there
// is no chart).
ChartVertex *chart_vertex(int i);
// The head of IncommingInActive (0) or OutgoingInActive (2) of vertex i;
// null for any other selector and for a missing vertex.
InActiveEdge *vertex_edges(int i, int selector);
// The head of IncommingActive (1) or OutgoingActive (3) of vertex i; null for
// any other selector and for a missing vertex.
ActiveEdge *vertex_active_edges(int i, int selector);

// Unlinked edges: rule code -1, in-chart flag 0, no tree and no links.
InActiveEdge *new_inactive_edge(int start, int end, int category);
ActiveEdge *new_active_edge(int start, int end, int left_category);

// Stores an inactive edge at the head of OutgoingInActive of `start` and its
// twin at the head of IncommingInActive of `end`; returns 1 and sets both
// in-chart flags. Returns 0 with the flag cleared when start is not below end,
// when a vertex is missing, or when an equal edge (same span, category and an
// equal tree) already starts there.
int add_inactive_edge(InActiveEdge *edge, int start, int end);
// Stores an active edge and its twin the same way; returns 0 only when start
// is not below end or a vertex is missing.
int add_active_edge(ActiveEdge *edge, int start, int end);

// An unlinked copy sharing the tree; the in-chart flag and twin are not copied.
InActiveEdge *copy_inactive_edge(const InActiveEdge *edge);
// An unlinked copy whose children are fresh copies and whose remaining
// daughters are shared.
ActiveEdge *copy_active_edge(const ActiveEdge *edge);
// Appends an inactive-edge copy to the children of an active edge.
void append_child_edge(ActiveEdge *active, InActiveEdge *child);
// Fresh copies of the inactive edges from `start` to `end`, in list order;
// null when there are none.
InActiveEdge *inactive_edges_spanning(int start, int end);
// The first active edge of OutgoingActive of `start` with this end, rule code
// and number of children; null when there is none.
ActiveEdge *find_active_edge(int start, int end, int rule_code, int n);
int count_child_edges(const ActiveEdge *active);
// When a second inactive edge would extend `active` over the same span with
// the same rule: 0 when `active` has no children or its last child's FUNC
// differs from e's (the caller makes a separate active edge); otherwise 1,
// after putting a copy of e in the last child's place when e's SCORE is
// higher (on a tie the old child stays).
int keep_better_last_child(ActiveEdge *active, InActiveEdge *e);
// Removes one copy from IncommingInActive of its end vertex (selector 0) or
// from OutgoingInActive of its start vertex (selector 2); returns 1, or 0
// for another selector or a copy that is in no list.
int unlink_inactive_edge(InActiveEdge *edge, int selector);

// Before the main parse: every inactive edge whose tree carries PSIMOD gets a
// deep copy of its tree, its twin a second one; each copy records the edge's
// chart-local number in `extra_int`.
void copy_psimod_trees();
// Before the main parse: empties the active lists of every vertex below the
// last; keeps word edges and the PSIMOD edges still unbuilt (rule code -1) or
// IRRINF, removing every other inactive edge with its twin; every edge that
// stays in an OutgoingInActive list gets rule code -1.
void reset_chart_for_parse();
// Among the inactive edges starting at vertex i, the last one of this
// category (PP for ADV) whose tree carries PSIMOD; else the first of this
// category; else null.
InActiveEdge *find_edge_preferring_psimod(int category, int i);

// The chart's whole-structure invariant: every stored edge has start below
// end, sits in the lists of its own vertices, and has a twin with equal
// start, end, category and origin whose twin it is. Returns 1 when it holds.
int check_chart();

}  // namespace vorlam
