// Segment parsing and the choice of the sentence tree.
//
// Before the parse the word lattice is cut into segments, each holding up to
// ten spans of word positions; the segments are chained from segment_list.
// Every span gets a chart of its own words (and, where segments are joined,
// one-vertex edges carrying a neighbour's parses); the chart parser fills it,
// the complete parses are selected and rescored into the span's results, and
// the results of the start segment's first span compete for the sentence
// tree (sentence_trees[0]). Trees of segments outside the main clause are
// then hung into that tree by their category.
//
// Invariants: every tree that a join cannot place is hung on a chain of its
// host, so no parsed word is lost from the sentence tree; a tree's SCORE
// takes each rescoring factor once however often the combining steps rescore
// the same chart; sentence_trees never holds more than kMaxSentenceTrees
// entries; no chart edge ends past the chart's last vertex.
//
// Every record here comes from the per-sentence pool and is gone after
// release_sent_pool(); reset_segment_parse_state() clears the globals.
#pragma once

#include <cstdio>
#include <type_traits>

#include "engine/core/node_utils.h"
#include "engine/core/parse_node.h"
#include "engine/parser/chart.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parse_loop.h"  // segment_join_kind, segment_allows_rlcl
#include "engine/parser/spans.h"
#include "engine/grammar/units.h"

namespace vorlam {

constexpr int kWordEdgeSlots = 100;      // word positions with a distinct-edge list
constexpr int kJoinSlots = 10;           // segments collected for one join
constexpr int kChartWordCategories = 12; // categories one chart word record keeps

// One reading of a chart vertex: its category and English head.
struct ChartWordCell {
  int category;
  char epred[kEpredSize];
  ChartWordCell *next;
};

// What stands at one chart vertex.
struct ChartWord {
  int vertex;
  int position;                                  // word position (-1 for a result or end-marker vertex)
  int category_count;                            // categories kept (at most kChartWordCategories)
  int categories[kChartWordCategories];
  char text[kDictSize];                          // the word's DICT; "." for the end marker
  ChartWordCell *cells;
  ChartWord *next;
};
static_assert(std::is_trivially_copyable_v<ChartWord> && std::is_trivially_copyable_v<ChartWordCell>);

// ---- globals (reset_segment_parse_state) ----

extern SegmentRecord *segments_to_join[kJoinSlots];
extern int segments_to_join_count;
extern int join_positions[kJoinSlots];  // -1 where no segment is collected
extern int split_end;
extern InActiveEdge *word_edge_lists[kWordEdgeSlots];  // distinct word edges per position, newest first
extern int word_edge_lists_dropped;     // edges offered for a position past the table
extern ChartWord *chart_word_list;      // one record per vertex of the chart built last
extern int sentence_tree_count;         // candidates of the last choice
extern double sentence_tree_factors[kMaxSentenceTrees];  // the multiplier each entry of sentence_trees took
extern int title_like_segment;          // 1 for a short, title-like part (set by the part's preparation)
extern int part_after_first;            // 1 while a part after the first of a line divided at dashes is translated
extern int reparse_following;           // 1 while the segments before the start segment are parsed again
extern int attaching_preceding;         // 1 while preceding_segments are attached
extern ParseNode *object_clause_tree;   // a tree that takes the sentence tree as its object
extern int of_which_position;
extern int start_span_combined;         // 1 when the start span's results were combined from partial parses
// 1 at the head position of each tree that keep_lost_spans put on the chain.
extern int kept_span_heads[kLatticeSlots];

// Where the diagnostics of lost or dropped trees go (null: standard error).
extern std::FILE *parse_trace;

void reset_segment_parse_state();

// ---- the parts of a segment's parse ----

// When a span's chart holds no complete parse, its results are the longest
// partial parses from vertex 0 (the first boundary word's vertex first for a
// segment of one span); the words after them come back as the tree of the
// chart's best edges, joined into every result, and a joining next segment's
// first span is taken over or hung in. `n` is the chart's vertex count.
void fill_span_results(int n, SegmentRecord *segment, SegmentRecord *next);
void fill_segment_span_results(int index, int n, SegmentRecord *segment, SegmentRecord *next);
// The same for the first span of a segment that collected segments are
// joined into (segments_to_join, join_positions).
void fill_joined_span_results(int n, SegmentRecord *segment);
// One tree for the chart stretch between the vertices, built from the
// highest-scoring edge of each longest step (determiners and marks left
// out); sets farthest_edge_end. Null when no edge starts in the stretch.
// Returns nodes of the per-sentence pool.
ParseNode *best_edge_path(int from, int to);
// Joins a copy of the list's best tree (only SENT trees after the so/that
// division ran without a cut) into the tree of every result of the span.
void attach_best_result(SpanRecord *span, const InActiveEdge *list);
// Drops the results far below the best one, except those of the category
// the span's kind expects (expects_kind_result), PP and INFCL.
void prune_span_results(SpanRecord *span);
int expects_kind_result(const SpanRecord *span, const InActiveEdge *edge);
// The category of the span's highest-scoring result (PRESP over VP on a
// tie); 0 when it has none.
int best_result_category(const SpanRecord *span);
// 1 when the results of `next` may be joined into those of `span`.
int span_joins_next(int mode, SpanRecord *span, SpanRecord *next);
// Joins the best tree of `span` into every result of the segment's first
// span, at the word before `span` (or at the noun phrase a coordinator at
// its start refers back to).
void attach_preceding_results(SegmentRecord *segment, SpanRecord *span);
// The idiom pass over a span's chart (idioms.h).
void recognize_idioms(int window_end, int start, int nested);
// Parses the noun-phrase segments before the start segment, from the one
// nearest to it backwards, writing their first spans to `spans` (at most
// kSegmentSpans); segment_list becomes the farthest of them. Returns their
// number.
int parse_leading_segments(SegmentRecord *segment, SpanRecord **spans);
// Copies of the best result tree of each span, last span first, linked into
// one chain; null when no span has a result.
ParseNode *chain_best_results(int n, SpanRecord **spans);
// Hangs the best phrase of a segment before the start segment into the
// sentence tree by its category (a SENT phrase becomes sentence_trees[0]
// with the tree on its chain). Returns 0 only for a noun phrase refused
// while segments are joined (the caller collects the segment instead).
int attach_fronted_phrase(int flag, ParseNode *tree, SpanRecord *span);

// ---- records ----

// 1 when the span is the first span of segment_list and segment_list has no
// prev segment: the span whose results compete for the sentence tree.
int is_start_span(const SpanRecord *span);
int count_results(const SpanRecord *span);

// ---- segment parsing ----

// Parses every segment and chooses the sentence tree into sentence_trees[0].
// Returns 0 when there is none, else the number of candidate trees.
int parse_segments();
void parse_segment(int mode, SegmentRecord *segment, SegmentRecord *next);
void parse_span(int mode, int index, SegmentRecord *segment, SpanRecord *next_first);
void parse_segment_chart(int index, SegmentRecord *segment, SegmentRecord *next);
// Builds and stores the span's chart; returns its number of vertices (the
// words from the first parsed position, the end marker's vertex, the closing
// vertex, and one per result vertex put in).
int build_span_chart(int index, SegmentRecord *segment, SpanRecord *next_first);
// The first word position the span's chart starts at.
int span_chart_start(const SpanRecord *span);
// Offers a word edge to the distinct list of its position: 1 when a copy was
// put in front, 0 for a duplicate (same category, same EPRED) or a position
// outside the table (counted in word_edge_lists_dropped).
int add_word_edge(int position, const InActiveEdge *edge);
// Selects and rescores the complete parses from `first` to `last` into the
// span's results. A factor is taken once per tree: a tree already rescored by
// an earlier run over the same chart keeps its SCORE.
void rescore_full_parses(int mode, int first, int last, SpanRecord *span);
void record_span_result(int keep_all, SpanRecord *span, const InActiveEdge *edge);
int accept_leftover_edge(const InActiveEdge *edge);
void parse_embedded_spans(SpanRecord *span);
// 1 when the tree holds the words of the sentence's lattice once: no word
// but a coordinator stands twice at its position, no word was cut to its
// field, and, with `spans` (a tree combined from partial parses), every span
// of span_list has a word in the tree (an idiom or compound node holds the
// words it stands for). A tree that fails is not the sentence's tree: the
// sentence then comes back as its words.
int check_tree_words(const ParseNode *tree, int spans);
// Hangs on the root's chain a copy of the best result of every span of
// span_list that has no word in the tree, so that the words the combining
// left out still come out; the trace says so. A command whose words come
// before the root's head goes before the root instead. A copy that would give
// a word twice is not kept. With commands_only, only the spans whose best
// result is a command or a bare verb phrase are kept. Returns the head of the
// chain (the root, or a command put before it).
ParseNode *keep_lost_spans(ParseNode *root, int commands_only);
// 1 when the word position heads a tree that keep_lost_spans put on the
// chain: words no tree took in, such as a list item cut off from its list.
int is_kept_span_head(int position);
// NOUN, VERB, PREP, ADV, ADJ, PRON, CONJ.
int is_content_category(int category);

// ---- the choice of the sentence tree ----

// Rewrites the "which" of " of which" as a PRON "it" (or deletes a leading
// preposition); sets of_which_position.
void mark_of_which();
int find_which_position(const SpanRecord *span);
// Removes the PREP reading of a final "in"/"on" and the ADV reading of one
// before a word; never the only reading of a position.
void disambiguate_in_on();
void check_title_like();
int choose_title_tree();
// 1 when the tree is a statement whose subject has "no" and whose verb is a
// bare past participle without an object: a message that leaves out "be"
// ("No files found.", "No output file specified."), the passive of the
// participle (no file was found), not its active past.
int is_reduced_passive_message(const ParseNode *t);
// Returns the number of candidates plus 1; entry 0 of sentence_trees is the
// winner, entries 1.. the candidates (at most kMaxSentenceTrees - 1).
int choose_sentence_tree();
ParseNode *best_span_result(const SpanRecord *span);
ParseNode *best_result_of_category(int category, const InActiveEdge *results);
int kind_prefers_category(int kind, int category);

// ---- joins ----

// Follows the chain links to the last node and links t there (t's own chain
// comes along). Null x or t: nothing.
void hang_on_chain(ParseNode *x, ParseNode *t);
// Attaches t under the parent with the relation (the parent's ATTRS cells
// made its own first); when a child already stands at t's word position, t
// is hung on the parent's chain instead and the trace says so. Returns 1
// when attached.
int attach_tree(ParseNode *parent, int relation, ParseNode *t);
// Hangs every relative clause that stands on a chain right after a noun
// phrase under that noun phrase as its RELCL: a chain whose members are a
// noun and a clause has no reading as a coordination. A noun coordination
// on a chain that goes on from a noun just before it (only a comma and an
// article between, and no verb after the list) takes that noun as its first
// conjunct and its place in the tree.
void attach_chained_clauses_and_lists(ParseNode *tree);
// A relative clause loses the relative pronoun that an idiom took for its
// subject or object, and a sentence cut off at ", P which" right after a
// noun of the tree chained with it becomes that noun's relative clause;
// returns the chain's head.
ParseNode *attach_which_phrase_clause(ParseNode *tree);
// Unlinks the child from the node (whose ATTRS cells become its own first).
void detach_child(ParseNode *node, ParseNode *child);
void join_segment_trees(SegmentRecord *segment);
// A new coordination node of two sentences, a copy of the connective word
// without its children: CAT SENT, POS CONJ, the conjunction "so" (the
// caller may name another), with the two sentences as its CMODS.
ParseNode *coordinate_sentences(ParseNode *first, ParseNode *second, const ParseNode *connective);
// A list of commands (a coordination whose members are its CMODS children):
// whether it holds its words only in the roles of a list, its members,
// modifiers and an object said once after them (anything else is a broken
// reading), and whether it holds words its members share ("type or paste
// the value"), which keep it one member when it joins another list.
int holds_list_roles_only(const ParseNode *list);
int members_share_words(const ParseNode *list);
// The last member of a list of predicates under one subject (or none): a
// statement coordination (SENT DECL CONJ) whose members are two or more verb
// phrases ("Inserts the note, and adds a line", "You can open it and send
// it"). Null when `x` is no such list.
const ParseNode *last_listed_predicate(const ParseNode *x);
ParseNode *find_join_node(int category, const ParseNode *t, ParseNode *x);
int node_accepts_join(int category, const ParseNode *t, const ParseNode *x);
void attach_join_fallback(ParseNode *x, ParseNode *t);
void attach_join_start(SegmentRecord *segment);
// Attaches a deep copy of t to the host h (r when null) by t's category;
// returns the new root when t became it, else null.
ParseNode *join_segment_tree(int flag, ParseNode *h, ParseNode *r, ParseNode *t);
void take_node_place(ParseNode *h, ParseNode *r, ParseNode *t);
int is_short_address(const ParseNode *h, const ParseNode *r, const ParseNode *t);
// Step 5 of the driver: attaches t, the tree of the segments before the
// start segment, to root; t goes on root's chain when no relation takes it.
// Returns the sentence tree: root, or t with root chained after it when t is
// an imperative before a clause that opens with "and" or "or".
ParseNode *attach_leading_tree(ParseNode *root, ParseNode *t);
int first_boundary_offset(const SpanRecord *span);
// The node of the tree (itself, a child depth first, then its chain) standing
// at the word position; null for none.
ParseNode *find_word_node(int position, const char *word, ParseNode *tree);
// The last noun phrase among the tree's children (or below a child) before
// the position: its DICT into `word` and its DINDEX; the tree's own DINDEX
// when there is none.
int last_np_before(int position, char *word, int size, ParseNode *tree);

// ---- clause units (units.h) ----

int divide_clause_chains(ParseNode *x);
ParseNode *cut_clause_chain(ParseNode *x);

}  // namespace vorlam
