// Idiom recognition: before the grammar runs over a span, the multiword
// expressions of the dictionary are looked for among the chart's word edges,
// and each one found becomes an idiom edge (origin 40) whose tree carries
// the Korean target of the idiom as its predicate, IDIOM 1 and PSIMOD.
// Competing ordinary edges inside a made idiom are removed, so that the
// parser builds its trees around it.
//
// The pass walks the chart right to left; at every word reading that heads
// idioms (the idiom-head table, parser.h) it matches the head's slot-free
// patterns against the chart words around it (case, '/' alternatives,
// readings, markers and the words a pattern need not write: negation,
// adverbs, modals, articles) and makes the best match an idiom edge.
// Patterns with slots are matched by the same walk: each slot records where
// its filler may begin and end (a slot span); the fillers are then taken
// from the chart (re-parsing the span with the grammar when needed), the
// Korean target is chosen by conditions on the fillers, and each filled copy
// of the target becomes an idiom edge over the idiom's words and slots.
//
// Invariants: the pass never changes the tree of an edge it leaves in the
// chart (every node it changes is a copy); every edge it removes leaves both
// of its vertex lists; every position it reads outside the chart reads as
// "no word". Everything it makes comes from the per-sentence pool.
#pragma once

#include <cstdio>
#include <type_traits>

#include "engine/core/parse_node.h"
#include "engine/core/pattern_element.h"
#include "engine/grammar/segments.h"
#include "engine/parser/chart.h"
#include "engine/parser/parser.h"

namespace vorlam {

constexpr int kIdiomWordSize = 32;        // bytes of a remembered ONE / ONESELF word
constexpr int kIdiomRunCategories = 5;    // result and real categories read as one run
constexpr int kPlainLookBack = 9;         // a slot-free pattern may begin up to 8 words before its head
constexpr int kSlotLookBack = 5;          // a pattern with slots, up to 4
constexpr double kOneWordIdiomScore = 1.1;

// One matched slot-free pattern of the current head.
struct PlainMatch {
  int start;           // first word vertex of the idiom
  int end;             // last word vertex covered (the edge ends at end + 1)
  int clear_from;      // where the removal of competing edges begins (= start)
  int head_found;      // 1 when the node came from the pattern's '^' word
  ParseNode *node;     // the idiom's base node (a copy)
  ParseNode *adverb;   // tree of an adverb skipped inside the idiom, or null
  IdiomRecord *record;
  PlainMatch *next;
};
static_assert(std::is_trivially_copyable_v<PlainMatch>);

// ---- slot idioms ----

constexpr int kMaxSlotStarts = 100;      // slot starts and filler groups kept per match / span
constexpr int kMaxFillCopies = 49;       // copies of a target for the alternatives of one sub-slot
constexpr int kMaxSlotResults = 30;      // results of the further categories of one slot idiom
constexpr int kMaxHeldSlotEdges = 31;    // edges one point record list holds back before adding
constexpr int kMaxRemembered = 50;       // largest slot starts remembered per point record list
constexpr int kRunnerUpLevelStep = 5;    // each runner-up is made one level of this size deeper
constexpr double kFillDecay = 0.98;      // each further tree of one list scores this much less
constexpr double kRunnerUpBoost = 4.0 / 3.0;

// A slot that follows the first slot of a match inside the same span.
struct SubSlot {
  int position;         // vertex where its filler begins
  int end;              // vertex after its filler; 0 while unknown
  int chart_category;
  int number;           // category_number of its name
  int feature_codes[kPatternFeatures];
  int feature_signs[kPatternFeatures];
  SubSlot *next;
};
static_assert(std::is_trivially_copyable_v<SubSlot>);

// Where the first slot of a match may be filled: vertices start .. end
// (end one past the filler's last word; start -1 when the pattern begins
// with the slot and the start lies before the match).
struct SlotSpan {
  int start;
  int end;
  int open;             // 1 while the slot still reaches to a later element
  int next_position;    // vertex after the word that closed the slot
  int chart_category;
  int number;
  int complete;         // 1 when the rest of the pattern matched
  int feature_codes[kPatternFeatures];
  int feature_signs[kPatternFeatures];
  SubSlot *sub;
  SlotSpan *next;
};
static_assert(std::is_trivially_copyable_v<SlotSpan>);

// One matched slot pattern of the current head.
struct SlotMatch {
  int start, end;       // idiom_match_start / idiom_match_end of the match
  int valid;            // cleared once a ranking has passed it over
  int category;
  int head_category;    // category of the head reading the match was tried from
  int verb_start;       // start, or start + 1 for a "be" idiom
  int negation_position;  // vertex of a skipped negation word; -1 for none
  ParseNode *node;      // shallow copy of the base node, k_struct cleared
  IdiomRecord *record;
  PatternElement *pattern;  // copy of the English pattern as the match left it
  InActiveEdge *adverb_edge;
  SlotSpan *spans;
  SlotMatch *next;
};
static_assert(std::is_trivially_copyable_v<SlotMatch>);

// A filler of a later slot of the span; alternatives for the same slot
// hang on `alternative`, the next slot's cells on `next_slot`.
struct SubFiller {
  int number;
  InActiveEdge *filler;  // an unlinked copy with a deep copy of its tree
  SubFiller *alternative;
  SubFiller *next_slot;
};
static_assert(std::is_trivially_copyable_v<SubFiller>);

// A filler candidate of the first slot (a point record).
struct PointRecord {
  int number;
  int complete;
  int next_position;
  int open;
  InActiveEdge *filler;  // an unlinked copy with a deep copy of its tree
  SubFiller *sub;
  PointRecord *next;
};
static_assert(std::is_trivially_copyable_v<PointRecord>);

// A span parsed for a slot during this pass, with the fillers found in it:
// a later idiom reuses them after the re-parse has been undone.
struct MatchSpan {
  int start, end, category;
  InActiveEdge *fillers;  // copies chained by next
  MatchSpan *next;
};
static_assert(std::is_trivially_copyable_v<MatchSpan>);

// The recogniser's state in one record, so that a nested pass (a span
// re-parse that runs the pass again) can save and restore it whole.
struct IdiomState {
  int match_start;     // first vertex of the last successful match
  int match_end;       // last vertex of the last successful match
  int span_lo;         // end of the idiom made last (-1 at the start of a pass)
  int span_hi;         // start of the idiom made last (last vertex + 1 at the start)
  int point_mark;      // -1 after a plain idiom's edges were made
  int plain_found;     // the plain list gave an idiom of a category slot idioms compete with
  int loose;           // 1 while word elements match case-insensitively (short segments)
  int made_here;       // 1 once an idiom tree was made at the current position
  PlainMatch *matches; // the current head's plain matches
  PlainMatch *chosen;  // the winner of the current head's plain list
  SlotMatch *slot_matches;  // the current head's slot matches
  SlotMatch *chosen_slot;   // the winner of its slot list (plain list matched too)
  MatchSpan *match_spans;   // spans parsed for slots during this pass
  int leading_mode;         // 1 while a slot idiom that begins with a phrase slot is filled
  int last_idiom_tree;      // what the last fill of point records returned
  int slot_edges_made;      // slot idiom edges added (a nested pass's edges are not counted)
  char one_word[kIdiomWordSize];      // the sentence word that matched ONE / ONE_S
  char oneself_word[kIdiomWordSize];  // the sentence word that matched ONESELF
};
static_assert(std::is_trivially_copyable_v<IdiomState>);

// What one pattern match noted on the way (reset before each record).
struct IdiomMatchNotes {
  int negated;              // a "not", "hardly" or "never" was skipped
  int negation_position;    // its vertex; -1 for none
  int be_idiom;             // the pattern began with a matched "be"
  int modal_skipped;
  char modal_reading[kIdiomWordSize];  // the skipped modal's VERB reading, lower-cased
  int adverb_skipped;       // an adverb run was skipped (once per match)
  InActiveEdge *adverb_edge;  // the ADV edge of a skipped "hardly" or adverb run
  int last_was_marker;      // the pattern's last element was a marker
  int slot_count;           // slots met so far
  int slot_starts[kMaxSlotStarts];  // the vertices where they began
  int modal_noted;          // a leading-slot pattern's head word was a modal
  SlotSpan *span;           // the slot span being built
};

extern IdiomState idiom_state;
extern IdiomMatchNotes idiom_notes;
// Effective words of the segment being parsed (words less commas); the
// segment preparation sets it, 100 (no loose matching) otherwise.
extern int idiom_segment_words;
// Where the traces of debug switch 13 go (null: standard error).
extern std::FILE *idiom_trace;
// Where the idiom trace goes: the file set for it, else standard error.
std::FILE *idiom_trace_out();
// The run of the record's result and real categories, stopping at the first
// 0; returns its length (the rest of `out` is 0).
int idiom_category_run(const IdiomRecord *r, int out[kIdiomRunCategories]);

// ---- the pass (the stand-in declared in segments.h is this) ----

// Runs the pass over the word vertices start .. end-1, right to left.
// plain_only 1 leaves out the patterns with slots. A call made while a
// nested re-parse runs (nested_idiom_guard) restores the recogniser's
// state when it returns.
// void recognize_idioms(int end, int start, int plain_only);  -- segments.h

// The work for one head reading: returns the category the plain list gave
// (the caller made no edges), 0 when edges were made, -1 for no idiom.
int try_idiom_head(int p, int category, IdiomListPair *lists, ParseNode *tree, InActiveEdge *edge, int plain_only);
int match_plain_idioms(int p, int category, IdiomRecord *list, ParseNode *tree, InActiveEdge *edge);
// The plain match with the greatest pattern weight + covered length; the
// earlier on a tie; null for an empty list.
PlainMatch *best_plain_match(PlainMatch *list);
// 5 per word element, 1 per slot, 2 per marker, 0 per person slot.
int pattern_weight(const PatternElement *pattern);
// 1 when the plain match wins over the slot match of the same head.
int prefer_plain_match(const PatternElement *plain, const PatternElement *slot);

// A deep copy of the tree of the pattern's '^' word among the word edges
// over start..end (one of category k first); null when the pattern has no
// head mark or no such word edge.
ParseNode *idiom_head_tree(int k, int start, int end, const PatternElement *pattern);
// Deep copies of the tree of the first inactive edge of category k found
// walking the vertices down from to - 1 to from (last_) or up (first_: both
// only edges ending at or before `to` that are word edges or span one
// position; edge_: any edge from `from` on); `fallback` when none.
ParseNode *last_edge_tree_of_category(int from, int to, int k, ParseNode *fallback);
ParseNode *first_edge_tree_of_category(int from, int to, int k, ParseNode *fallback);
ParseNode *edge_tree_of_category(int from, int k, ParseNode *fallback);
// The idiom's category read from its first Korean target's ending: VERB for
// the citation ending, ADJ for an attributive ending, PP for a phrase that
// begins with a preposition; else c (an ADJ read as NOUN). start..end are
// the match's first and last vertex.
int idiom_category_from_target(int c, const PatternElement *target, int start, int end);
// 1 when the match s..e lies inside or partly across the idiom a..b made last.
int overlaps_last_idiom(int s, int e, int a, int b);
// 1 when the match s .. e ends on the first word of the idiom made last
// (a .. b), which reaches further: the match yields to it.
int ends_where_last_idiom_starts(int s, int e, int a, int b);
// 1 when a verb idiom's edge covers the words a .. b (the idiom that an
// earlier match ending at a yields to).
int verb_idiom_spans(int a, int b);
// 1 when an idiom edge of the category covers the words a .. b.
int idiom_edge_spans(int a, int b, int category);
// 1 when a match of the category s .. e yields to the idiom a .. b made last:
// it ends on that idiom's first word and the later idiom is a verb, or both
// are compound nouns.
int yields_to_later_idiom(int category, int s, int e, int a, int b);
// 1 when a word edge at a vertex from .. to-1 carries QUESFLAG.
int span_has_question_word(int from, int to);

int match_slot_idioms(int p, int category, IdiomRecord *list, ParseNode *tree);
// A new list of copies of the valid matches whose head is the winner and
// whose second entry the runner-up; the winner is marked invalid in the
// old list, so a second ranking passes it over. Null when none is valid.
SlotMatch *rank_slot_matches(SlotMatch *list);
// 0 when an idiom edge was made from the match (or its runner-up), -1 when
// not. level is 1 for a winner and grows by 5 for each runner-up.
int make_slot_idiom(SlotMatch *m, int level);

// ---- filling slots ----

PointRecord *collect_slot_fillers(const SlotSpan *s);
SubFiller *collect_sub_slot_fillers(const SubSlot *sub);
// 1 when the edge may fill the slot. The tests look at copies: the edge's
// tree is never changed (a clause's FWORD is emptied on the bound copy).
int filler_fits_slot(int mode, const InActiveEdge *e, const SlotSpan *s);
int filler_fits_sub_slot(int mode, const InActiveEdge *e, const SubSlot *sub);
int fillers_complete(const SlotSpan *s, const PointRecord *records);
int sub_slots_agree(const SubSlot *sub, const SubFiller *cells);
// The Korean target of the sense the fillers choose (a copy, or a compiled
// condition line); null when none. out = {real category, result category,
// sense index}.
PatternElement *choose_target_sense(IdiomRecord *record, PointRecord *points, int out[3]);
// The smallest largest slot start of the made trees, 100 when none, 0 in
// the leading-slot mode, after a dropped tree or for a literal idiom.
int fill_point_records(PointRecord *records, int k, const PatternElement *target, ParseNode *base, int start,
                       int question, ParseNode *adverb, const PatternElement *pattern, int negation_position,
                       int level, IdiomRecord *record, int index);
// In a structured target ("[(ADJUNCT A/에) 기대다<VERB>]") each token that
// names a slot of the English pattern ("A/에)") becomes a slot element named
// by it ("A"), so the filler binds to it as to a slot of a flat target; the
// shape comes from the parsed target. Returns the tokens so named.
int name_structured_slots(PatternElement *target, const PatternElement *pattern);
void attach_adverb_to_number_idiom(const InActiveEdge *adverb_idiom);
// 1 when an inactive edge of the category spans exactly start..end with
// SCORE above 1.0 or PROB above 0.3 (also for a start below 0).
int has_good_edge(int start, int end, int category);

// ---- the cache of spans parsed for slots (emptied per pass) ----

MatchSpan *find_match_span(int start, int end, int category, const SlotSpan *s, const SubSlot *sub);
void record_match_spans(const PointRecord *records, const SlotSpan *s);
PointRecord *add_recorded_fillers(PointRecord *records, const SlotSpan *s);

// ---- matching the slots of a pattern ----

SlotSpan *new_slot_span(int p, int chart_category, int number, const PatternElement *x);
void close_slot_spans(SlotSpan *list);
// 0 when the elements after x match after the slot, -1 when not.
int match_after_slot(SlotSpan *span, const PatternElement *x, int position, int leading, int c);
// Where the slot of x can begin, testing w only (scan 0) or moving right; -1 for nowhere.
int match_idiom_slot(int scan, const ChartWord *w, const PatternElement *x);
SlotSpan *check_slot_start(int p, int number, int chart_category, const PatternElement *x);
int is_participle_before_noun(const ChartWord *w);
int first_edge_features_hold(int category, int v, const PatternElement *x);

// ---- matching one pattern ----

// 1 when the pattern matches with its head at vertex p (head category c);
// idiom_state.match_start/match_end then hold the first and last vertex.
// plain 1: a slot element fails the match.
int match_idiom_pattern(int p, int c, const PatternElement *pattern, int plain);
int match_word_element(const char *lemma, const char *surface, const PatternElement *x, const ChartWord *w);
int word_matches_text(const char *lemma, const char *surface, const char *text, int position);
int is_clause_break(const ChartWord *w);
int is_phrase_boundary(int c, const ChartWord *w);
int is_end_boundary(int c, const ChartWord *w);
// Words of an adverb run at w that a pattern may skip before element x.
int adverbs_before(const ChartWord *w, const PatternElement *x);
int is_phrase_slot_name(const char *name);
int match_person_slot(const PatternElement *x, const ChartWord *w);

// ---- chart and word queries (outside the chart every answer is "no") ----

// The chart word record of vertex v below chart_last_vertex, else null.
ChartWord *chart_word(int v);
// 1 when a verb at chart word v can only be the base form: it opens a
// command (first, or after an opening "please"), follows "to" ("to fit
// the width") or a modal ("can become gray", "must not set"), so a word
// whose past or participle is spelt alike ("fit", "set", "become") is
// neither there.
int verb_takes_base_form(int v);
// out := the lower-cased reading of the first cell of the category; "" for none.
void word_reading(int category, const ChartWord *w, char *out, std::size_t size);
int word_has_category(const ChartWord *w, int category);
// 1 when the first outgoing edge of the category at w has PROB above v (0.0 read as 0.25).
int word_prob_above(const ChartWord *w, int category, double v);
double word_category_prob(const ChartWord *w, int category);
// The first vertex at or after v whose word is `word`; -1 for none.
int find_word_from(int v, const char *word);
int is_modal_at(int v);
// The vertex of the "not" or "never" that stands between a form of "be" and
// vertex v ("is not able to"), -1 when there is none.
int negation_after_be(int v);
int is_possessive_word(const char *word);
int has_possessive_edge(int v);
int element_features_hold(const PatternElement *x, const InActiveEdge *e);
// The distinct word edges of vertex v (the list of its word position).
InActiveEdge *vertex_word_edges(int v);
// 1 when the chart word counts: digits, or a word whose edge is a number
// ("two", the "few" of "a few"); 0 for null.
int number_word(const ChartWord *w);

// Builds the chart that the pass reads for one sentence by itself (KS C
// 5601): its word lattice, one span over all of it, the span's chart with
// its chart words and word edge lists. Returns the end of the pass's window
// (the end marker's vertex included), -1 when the sentence has more
// positions than the lattice holds.
int build_idiom_chart(const char *text);

// ---- idiom trees and edges ----

// One idiom edge per category of the run (up to five, stopping at 0).
void make_plain_idiom_edges(PlainMatch *m, const int categories[kIdiomRunCategories]);
// The idiom node over start..end (vertices of the first and last word).
ParseNode *make_idiom_tree(int start, int end, int k, PatternElement *target, const PatternElement *pattern,
                           ParseNode *base, int plain, const IdiomRecord *record);
// (a + 0.55) x m over the node's bound slot fillers; 1.55 x max(b, 1) without.
double point_score(const ParseNode *node, double b);
// Binds the target's first person slot to the remembered sentence word; 1
// when bound. start is the idiom's first vertex.
int bind_one_slots(int start, PatternElement *target);
// The Korean possessive (letter code) of "my" .. "their"; null for any other word.
const char *korean_possessive_text(const char *word);
// node's k_struct := k and its feature cells applied; 0 for no k.
int apply_target_struct(ParseNode *node, k_struct *k);

int is_plain_edge(const InActiveEdge *e);
void remove_competing_edges(int p, int k);
void remove_edges_of_categories(int p, const int categories[kIdiomRunCategories]);
void remove_span_edges(int from, int to);
void remove_overlapped_idiom_edges(const InActiveEdge *e);
void remove_consumed_word_edges(int p);

}  // namespace vorlam
