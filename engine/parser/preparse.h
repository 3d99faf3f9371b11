// The passes that run over the word lattice before the chart: the word marks
// (what construction a word begins or ends), the rewrites of a few fixed
// constructions (dates, place names, "no matter how", "not only ... but
// also", "as ... as", a reporting verb after a comma, a repeated "be"), the
// comma read as "and", the clause tests the long-sentence division asks, and
// the division patterns that propose where a long span is cut at its
// coordinators.
//
// Invariant: every position these passes hold (division points, coordinator
// markers, cut points) names a lattice position in use after any deletion or
// insertion: delete_lattice_word and insert_lattice_word move them with the
// words, and nothing is written past its array. Every edit of the lattice is
// written into the rewrite log of the sentence.
//
// Division points, markers, cut points and the log live for one sentence and
// are cleared by reset_division_state(); the records come from the
// per-sentence pool.
#pragma once

#include <type_traits>

#include "engine/parser/lattice.h"

namespace vorlam {

// ---- word lists (word_roles.cpp) ----

// EPRED lists; each test compares the whole word.
int is_subordinator(const char *word);      // the 25 that open a subordinate clause: "although", "as_if" ...
int is_fronting_word(const char *word);     // the 12 read like a preposition or subordinator: "after", "since" ...
int is_relative_word(const char *word);     // "that", "which", "where", "who", "whose", "whom"
int is_modal_auxiliary(const char *word);   // "can" ... "would", "did", "do", "does"
int is_saying_verb(const char *word);       // the 14 a clause verb may be without a subject before it
// The 28 verbs that report speech or thought; `first` > 0 looks at the first
// `first` entries only.
int is_reporting_verb(const char *word, int first);
int is_determiner_word(const char *word);   // the 23 words that begin a noun phrase
// "each", "every", "both": a determiner that counts or distributes, which
// Korean says (각, 모든, 두) where it leaves an article unsaid.
int is_quantifying_determiner(const char *word);
int is_subject_pronoun(const char *word);   // "i", "he", "she", "we", "they"
int is_wh_adverb(const char *word);         // "how", "what", "where", "when", "why"
int is_reflexive_pronoun(const char *word); // "myself" ... "themselves"
// 1 .. 12 when the word is a month name as a date is written (upper case, capitalised,
// abbreviated with or without the dot); 0 otherwise.
int month_name_number(const char *word);
// The month text of the date words, letter code: the number and the Korean
// word for month. Null outside 1 .. 12.
const char *month_text(int month);

// ---- held positions and the rewrite log (lattice_edits.cpp) ----

// A comma of the sentence at which it may be divided.
struct DivisionPoint {
  int position;  // word position of the comma
  int active;    // 1: a division point; 0: deleted, or read as a conjunction
  int deleted;   // 1 when the comma itself was deleted (position then names no comma)
};
static_assert(std::is_trivially_copyable_v<DivisionPoint>);

// A clause coordinator (mark 214) and what the division patterns made of it.
struct DivisionMarker {
  int position;         // the coordinator
  int type;             // kMarkerUnset, or 1 .. 7
  int marker_position;  // start of the parallel element before it; -1 until set
  DivisionMarker *prev;
  DivisionMarker *next;
  int state = 1;        // 1 new, 2 classified, 3 type counted, 0 used by a cut
};
static_assert(std::is_trivially_copyable_v<DivisionMarker>);

constexpr int kMarkerUnset = 100;
// A sentence holds at most one comma per position, so the division points
// and the markers are sized for the lattice and every comma is collected.
constexpr int kDivisionPointSlots = kLatticeSlots;
// Pairs of positions; one marker adds at most two pairs, and every marker is
// a lattice position.
constexpr int kCutPointSlots = 4 * kLatticeSlots;

extern DivisionPoint division_points[kDivisionPointSlots];
extern int division_point_count;
extern DivisionMarker *division_markers;  // in sentence order; null for none
extern int cut_points[kCutPointSlots];    // read in pairs: end before the cut, start after it
extern int cut_point_count;

// One edit of the lattice: the words it touched, what became of them, why.
struct RewriteLogEntry {
  char words[96];
  char result[96];
  char reason[48];
};
constexpr int kRewriteLogSlots = 160;
extern RewriteLogEntry rewrite_log[kRewriteLogSlots];
extern int rewrite_log_count;    // entries written
extern int rewrite_log_dropped;  // entries that found the log full

// Clears the division points, markers, cut points and the log.
void reset_division_state();
// Adds an entry; words and result are UTF-8 or ASCII as the words are.
void log_rewrite(const char *words, const char *result, const char *reason);
// The DICT of the first candidate at p, "" for none.
const char *word_at(int p);
// 1 when the first candidate at p is a comma.
int is_comma_at(int p);

// The words from start to end (inclusive; their first candidates' DICT),
// joined by one blank; cut at a whole word when it would not fit `size`.
// Returns 1, 0 when something was cut.
int span_text(int start, int end, char *out, int size);

// Removes position p: later positions move down (their leaves' DINDEX with
// them), the size drops by one, held positions after p move down, a division
// point at p becomes inactive and a marker at p is removed. Logged with the
// reason. Returns 0 (nothing done) for a position not in use.
int delete_lattice_word(int p, const char *reason);
// A new position p holding a candidate made from `word` of the category:
// positions from p move up. Returns 0 and changes nothing when the lattice is
// full, p is outside 0 .. lattice_size, or the word makes no candidate.
int insert_lattice_word(int p, const char *word, int category, const char *reason);
// The candidate for `word` read as category c at position p (mark 200, its
// leaf's PROB), as the lattice builder would make it; the sentence's final
// mark is kept. Null when the word yields no reading.
WordCandidate *make_word_candidate(int p, int category, const char *word);

// Division points at every comma (mark 229 and DICT ","), in order.
void collect_comma_points();
// One marker per position that carries mark 214, in order.
void collect_coordinator_markers();

// ---- the word marks (word_marks.cpp) ----

void lattice_marks_pass();
void mark_noun_word(int p, WordCandidate *c);
void mark_det_word(int p, WordCandidate *c);
void mark_adj_word(int p, WordCandidate *c);
void mark_conj_word(int p, WordCandidate *c);
void mark_adv_word(int p, WordCandidate *c);
void mark_verb_word(int p, WordCandidate *c);
void mark_pron_word(int p, WordCandidate *c);
void mark_to_word(int p, WordCandidate *c);
void mark_after_complementizer(int p, WordCandidate *c);

// ---- clause tests (clause_tests.cpp); spans are start/end pairs ----

constexpr int kClauseVerbCandidates = 16;  // a window holds at most 15 positions

int is_finite_verb_at(int p);
int verb_agrees_with_word_before(int p);
int clause_verb_position(int start, int span_start, int span_end);
int agreeing_clause_verb(int start, int span_start, int span_end);
int begins_embedded_clause(int p);
int embedded_clause_start(int span_start, int span_end);
int is_lone_clause_opener(int span_start, int span_end);
int clause_opener_at_end(int span_start, int span_end);
int has_phrase_start_inside(int span_start, int span_end);
int inner_clause_start(int span_start, int span_end);
int finite_verb_ahead(int p);
// A VERB leaf with MODAL, BEVERB, DOVERB or HAVE at p that is not "done",
// "been" or a present participle.
int is_auxiliary_at(int p);

// ---- lattice rewrites (lattice_rewrites.cpp) ----

// `effective_words` is the segment's word count less its commas; place names
// are joined only above 9.
void join_multiword_tokens(int effective_words);
void drop_number_commas();
// Drops the comma that sets off an opening or closing "please" of a command.
void drop_please_commas();
// Keeps within one clause the comma before "but" and the last adjective of a
// message without a verb.
void keep_verbless_contrast();
// The first position from `from` to `to` (inclusive) whose best category is
// VERB; -1 for none.
int first_verb_position(int from, int to);
void join_place_names();
void join_dates_at_commas();
void join_month_numbers();
void move_reporting_verbs();
void drop_as_of_as_comparison();
void merge_no_matter_wh(const char *segment_text);
void mark_not_only_but_also();
void drop_either_before_verbs();
// Drops the adverb reading of a "that" before a verb.
void drop_degree_that_before_verbs();
void and_to_pass(const char *segment_text);
// Reads "is to" as "will" in a relative clause after "P which", and as
// "should" in a question about a noun ("which cell is to be replaced").
void be_to_after_which();

// ---- the comma pass (comma_pass.cpp) ----

void comma_as_and();
int is_comma_coordinator(int p, WordCandidate *candidate);
int is_list_comma(int i);
// Rewrites division point i's comma as the conjunction; 0 (the comma stays a
// division point) when the word has no CONJ reading.
int comma_to_word(int i, const char *word);
int same_verb_form(int p, const ParseNode *first, const ParseNode *second);

// ---- division patterns (division_patterns.cpp) ----

void classify_division_marker(DivisionMarker *m, int span_start, int span_end);
int division_search_start(int type, int span_start, int span_end, const DivisionMarker *m);
// Appends the cut pairs for one marker; pairs past kCutPointSlots are not added.
void make_cut_points(int limit, const DivisionMarker *m, int span_start, int span_end);
int find_parallel_noun(int t, int s, int w);
int find_same_subordinator(int s, int t, int w);
int find_parallel_verb(int s, int t, const ParseNode *x);
int find_parallel_participle(int s, int t);
int find_marked_preposition(int s, int t);
int find_parallel_preposition_ing(int s, int t, const ParseNode *x);
int find_parallel_preposition(int s, int t, int w);
int find_parallel_number(int s, int t);
double verb_likeness(int k, const ParseNode *v);
double number_likeness(int k, int n);
int aux_completes_verb(int k, const ParseNode *v, const ParseNode *e);
int to_or_aux_before(int p);
int verb_after_limit(int p, int limit);
int is_clause_boundary(int mark, int p, int limit, int span_start, int span_end);

}  // namespace vorlam
