// Spans and segments: how a long sentence is divided before it is parsed.
//
// The comma points cut the lattice into spans (stretches of word positions,
// each parsed in a chart of its own); each span starts in a segment of its
// own, and the division then reworks them: lone words between commas join
// their neighbour, long spans are cut again at clause boundaries, and the
// constructions "so ... that", "it ... to/that" and "it be ... that" cut a
// span at their joint. Merging then nests or sets aside segments so that the
// segment parser can parse them one by one and join the results.
//
// Invariant (checked by check_word_accounting): every word of the lattice
// lies in exactly one span reachable from the segment structures, or between
// two spans of one segment, or is a comma or the final mark, or was named in
// the rewrite log; no span is empty, and the spans of span_list are in word
// order. Every operation here that moves or deletes words keeps the spans,
// sub-spans, division points and markers right, and an operation that would
// overflow a fixed table is not made (the words stay where they were).
//
// Every record comes from the per-sentence pool and is gone after
// release_sent_pool(); reset_span_state() clears the globals.
#pragma once

#include <string>
#include <type_traits>

#include "engine/parser/chart.h"
#include "engine/parser/lattice.h"

namespace vorlam {

constexpr int kSegmentSpans = 10;       // spans of one segment
constexpr int kPrecedingSegments = 16;  // segments taken out before a verb phrase
constexpr int kSetAsideSegments = 5;    // segments opening with a fixed adverbial phrase
constexpr int kCutMarkerSlots = 10;     // words that gave cut candidates

struct SegmentRecord;

// A stretch of word positions parsed in one chart.
struct SpanRecord {
  int start;            // first word position
  int end;              // last word position (inclusive)
  int kind;             // the construction the pre-parse passes saw; 0 for none
  int marker_type;      // 1 once the division handled it (or a division marker type); 0 for none
  int marker_position;  // that marker's word position; 0 for none
  ChartVertex *chart;   // vertex 0 of its chart; null before or after its parse
  InActiveEdge *results;  // the kept parses (edge copies), linked by next/prev
  SegmentRecord *segment; // the segment holding it
  SpanRecord *subspans;   // constructions inside it, by start; parsed apart
  SpanRecord *prev;
  SpanRecord *next;
};
static_assert(std::is_trivially_copyable_v<SpanRecord> && std::is_standard_layout_v<SpanRecord>);

struct SegmentRecord {
  int span_count;
  int long_span_cut;            // 1 when a long span of the segment was cut at a clause boundary
  SpanRecord *spans[kSegmentSpans];
  SegmentRecord *nested_under;  // the segment it is nested under or attached to; null for none
  SegmentRecord *earlier[2];    // segment lists parsed before it (modes 1 and 2)
  SegmentRecord *prev;
  SegmentRecord *next;
};
static_assert(std::is_trivially_copyable_v<SegmentRecord> && std::is_standard_layout_v<SegmentRecord>);

// ---- globals (reset_span_state) ----

extern SpanRecord *span_list;            // the spans of the sentence, in order
extern SegmentRecord *segment_list;      // the start segment; the chain runs through next
extern int segment_join_mode;            // 1: segments parsed one by one and joined afterwards
extern SegmentRecord *join_start_segment;   // the segment after which joining starts
extern SegmentRecord *join_target_segment;  // where the collected segments are joined
extern int separator_join_allowed;
// Segments out of the chain, parsed and attached last; each one's
// nested_under names the segment it is attached to.
extern SegmentRecord *preceding_segments[kPrecedingSegments];
extern int preceding_segment_count;
extern SegmentRecord *set_aside_segments[kSetAsideSegments];  // fixed adverbial phrases
extern int set_aside_segment_count;
extern SegmentRecord *leading_clause_segment;  // one short reporting clause out of the chain
extern int division_run_state;   // 10 after the so/that rule ran without a cut
extern int fronted_category;     // ADV after a question tag
extern int farthest_edge_end;
extern int strict_cut_mode;      // 0 while the so/that and it-be-that rules run
extern int cut_markers[kCutMarkerSlots];  // the words that gave the cut candidates
extern int cut_marker_count;
extern double cut_score_factor;  // weight of the earlier score in the choice by order
// Which stage of the long-span division cut a span, for the divide command.
struct DivisionRecord {
  int start, end;  // the span as it was before the cut
  int stage;       // 1 .. 8
  int pairs[8];
  int pair_count;  // positions in pairs (two per cut)
};
constexpr int kDivisionRecords = 24;
extern DivisionRecord division_records[kDivisionRecords];
extern int division_record_count;

void reset_span_state();

// ---- records ----

// Returns records of the per-sentence pool.
SpanRecord *new_span_record(int start, int end, int kind);
SegmentRecord *new_segment_record();
// Appends the span to the segment; 0 (nothing done) when it holds ten.
int add_segment_span(SegmentRecord *segment, SpanRecord *span);
// The segment's first span; null for a null or empty segment.
SpanRecord *first_span_of(const SegmentRecord *segment);
// The kind of the segment's first span; 0 for none.
int segment_kind(const SegmentRecord *segment);
// The span as the lattice readers take it (its last sub-span's end is kept).
LatticeSpan lattice_span_of(const SpanRecord *span, LatticeSpan *last_sub);
// The first word of the span that is not an adverb: category_run_end(span,
// ADV, offset) over the span with its sub-spans (offset 0 starts after
// them and a coordinator after them, offset 1 at the span's second word).
int span_run_end(const SpanRecord *span, int offset = 0);

// ---- sub-spans and leading constructions ----

// 0; 1 for kinds 11, 12, 17, 20, 23 and 100 or more; 2 for 16.
int kind_class(int kind);
// Adds the sub-span {start, end} in start order; returns end + 1, or -1
// (nothing added) when end is not below the span's end.
int add_sub_span(int start, int end, SpanRecord *span);
int sub_span_end(SpanRecord *span);
int in_sub_span(int p, const SpanRecord *span);
// 1 when the words from p (up to end) begin "so far", "so on" or "not long ago".
int starts_fixed_phrase(int p, int end);
// 1 when the words from p to end begin with the phrase as whole words
// ("though" does not begin "thoughtful people agree").
int words_begin_with(int p, int end, const char *phrase);
// Words of the time phrase at the span's start ("last week", "a decade
// ago"); 0 for none. A phrase ends at a word boundary.
int leading_time_phrase_length(const SpanRecord *span);
void mark_leading_constructions(SpanRecord *span);
// 1 when the word is one of the words of the time phrases ("week", "today").
int is_time_phrase_word(const char *word);

// ---- splitting, nesting, absorbing ----

// Cuts the span at the pairs of cut_points. Mode 0: each part a segment of
// its own; mode 3: the parts stay in the span's segment. Returns 0 and
// changes nothing when the pairs do not fit (outside the span, not
// increasing, an empty part, a segment or the cut table full).
int split_span(int mode, SpanRecord *span, SegmentRecord *segment);
// Puts the span into the segment before the first span ending after p; 0
// (nothing done) when the segment is full.
int insert_span_sorted(int p, SegmentRecord *segment, SpanRecord *span);
// The span and every later span of its segment move to a new segment after it.
SegmentRecord *split_segment_after(SpanRecord *span);
// b's spans go to a and a takes b's place in the chain; 0 (nothing done)
// when they would not fit.
int append_segment(SegmentRecord *a, SegmentRecord *b);
// Mode 1: b takes a's place and a is parsed before it; other modes: b is
// parsed before a and leaves the chain. 0 (nothing done) when the list slot
// is taken, or in mode 1 when a is not on the chain or b is nested.
int nest_segment(int mode, SegmentRecord *a, SegmentRecord *b);
// a takes b's words (and the comma between them); b's segment d leaves the
// chain when b was its only span. 0 when b does not follow a.
int absorb_next_span(SpanRecord *a, SpanRecord *b, SegmentRecord *c, SegmentRecord *d);
// 1 when the segment is on the chain that holds segment_list (before or
// after it).
int segment_on_chain(const SegmentRecord *segment);
// Takes the segment out of the chain (segment_list moves on when it was first).
void unlink_segment(SegmentRecord *segment);
void unlink_span(SpanRecord *span);
// Removes the span from its segment's list; the segment leaves the chain
// when it holds no span after that.
void remove_span_from_segment(SpanRecord *span);

// ---- reordering ----

// b's words move in front of a's (b must follow a); 0 and a note on the
// trace when not.
int swap_with_next_span(SpanRecord *a, SpanRecord *b, SegmentRecord *c, SegmentRecord *d);
// b's words move to a's start, the comma after a follows them, then a.
int move_after_comma(SpanRecord *a, SpanRecord *b, SegmentRecord *c, SegmentRecord *d);
// b goes before a in span_list, and d before c in the segment chain when
// both segments are on it.
void relink_span_and_segment(SpanRecord *a, SpanRecord *b, SegmentRecord *c, SegmentRecord *d);

// The spans after a lattice position was deleted or inserted at p (called by
// delete_lattice_word and insert_lattice_word): later spans move, the span
// holding p shrinks or grows, an emptied span leaves its segment.
void spans_follow_deletion(int p);
void spans_follow_insertion(int p);

// ---- the division ----

void so_that_pass();
void prepare_spans();
void make_spans();
void drop_lone_words();
int is_droppable_lone_word(SpanRecord *span);
int spans_may_merge(const SpanRecord *a, const SpanRecord *b);
void long_span_division(SpanRecord *span);
int cut_at_so_that(SpanRecord *span);
int cut_at_it_that(SpanRecord *span);
void cut_at_it_be_that(SpanRecord *span);
void cut_after_participle_member(SpanRecord *a, SpanRecord *b);
int first_clause_opener_in_span(const SpanRecord *span);
int noun_before_comma(int p);
void absorb_short_clause();

// ---- span kinds (span_kinds.cpp) ----
//
// Kinds: 3 the first part of a span cut at a verb parallel to the next one;
// 11 adverbial phrase; 12 prepositional phrase; 13 short adjectival phrase;
// 14 short reporting clause; 15 sentence; 16 relative clause; 17 present
// participle; 18 short "called/found/named" phrase; 19 past participle; 20
// subordinate clause; 21 noun phrase; 22 verb phrase; 23 infinitive; 24
// "such as" phrase; 77 .. 83 the second member of a coordination, joined by
// any tree, as a prepositional phrase, infinitive, verb phrase, subordinate
// clause, noun phrase or sentence; 100 + i the fixed adverbial phrase i.

constexpr int kFixedAdverbialKind = 100;
// The extra text of the adverb "then" that opens the span right after a
// condition or time clause ("If it is open, then close it"): the clause's
// own ending says it, and the transfer leaves the word out.
constexpr char kThenAfterCondition[] = "then after a condition";

// Gives every span of span_list its kind; a span opening with a clause
// coordinator is placed by coordination_join instead (and may be absorbed
// by the span before it, or cut that span at a parallel word).
void assign_span_kinds();
// The kind the span reads as; 0 or 1 leave its kind as it is (a test may
// have set it). Mode 0 is the one the division uses.
int span_kind(int mode, SpanRecord *span);
// For a span opening with a clause coordinator: 1 when it decided the
// span's kind and the segment join kind (join_start_segment := its segment).
int coordination_join(SpanRecord *span);
int fixed_adverbial_phrase(SpanRecord *span);  // 1 and the kind set, or 0
int short_reporting_clause(SpanRecord *span);  // 1 and kind 14, or 0
int wh_clause_kind(const SpanRecord *span);    // 16, 1 or 0
int such_as_phrase(SpanRecord *span);          // 1 and kind 24, or 0
int participle_kind(const SpanRecord *span);   // 17, 18, 19, 22 or 0
int subordinate_clause_kind(SpanRecord *span); // 20 or 0
int short_adverbial(const SpanRecord *span);   // 11 or 0
int short_phrase_kind(const SpanRecord *span); // 13, 11 or 0
int noun_phrase_kind(const SpanRecord *span);  // 21 or 0
int short_time_or_prep_phrase(const SpanRecord *span);
int question_aux_after_subordinator(const SpanRecord *span);
int span_has_clause_verb(const SpanRecord *span);

// ---- span reordering (span_reorder.cpp) ----

// By the number of spans: two, three or four spans are restructured (a span
// cut once more, absorbed into its neighbour, a segment nested under another
// or a clause moved in front of another); other counts change nothing.
void reorder_spans();
void reorder_two_spans();
void reorder_three_spans();
void reorder_four_spans();
// What the reordering did, for the divide command: the number of spans and
// the rule that applied (0 for none).
extern int reorder_span_count;
extern int reorder_rule;

// ---- merging and the start segment ----

void merge_segments();
int span_fronts_verb_phrase(const SpanRecord *a, const SpanRecord *b);
// A span whose last word is a determiner gives it to the span starting right
// after it; with none there, the determiner stays.
void trim_spans_at_det();
void choose_first_segment();
int is_division_construction_kind(int kind);
int is_clause_segment(const SegmentRecord *segment);
void set_segment_join_mode();

// ---- cut choice ----

void question_tag_check();
double position_weight(int p);
int edge_distance(int p, int start, int end);
// Candidates are single positions in cut_points (count n), their words in
// cut_markers. Each leaves cut_points as one pair (c - 1, c), or empty when
// nothing is chosen.
void choose_cut_by_weight(int n, const int *kinds, const SpanRecord *span);
void choose_cut_by_order(int n, const double *previous, const SpanRecord *span);
void choose_cut_general(int n, const int *kinds, const SpanRecord *span);
void pick_lowest_cut(int n, const SpanRecord *span, const double *scores);
int keep_from_to_pairs(const SpanRecord *span);

// ---- the word accounting ----

// 1 when every word is accounted for (see the invariant above); else 0 with
// the first fault written to `fault`.
int check_word_accounting(std::string *fault);

}  // namespace vorlam
