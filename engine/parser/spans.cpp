// The span and segment records and the operations that change them together
// with the lattice: sub-spans, splitting, nesting, absorbing and reordering.
#include "engine/parser/spans.h"

#include <cstdio>
#include <cstring>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/pattern.h"
#include "engine/parser/preparse.h"

namespace vorlam {

SpanRecord *span_list = nullptr;
SegmentRecord *segment_list = nullptr;
int segment_join_mode = 0;
SegmentRecord *join_start_segment = nullptr;
SegmentRecord *join_target_segment = nullptr;
int separator_join_allowed = 0;
SegmentRecord *preceding_segments[kPrecedingSegments];
int preceding_segment_count = 0;
SegmentRecord *set_aside_segments[kSetAsideSegments];
int set_aside_segment_count = 0;
SegmentRecord *leading_clause_segment = nullptr;
int division_run_state = 0;
int fronted_category = 0;
int farthest_edge_end = 0;
int strict_cut_mode = 1;
int cut_markers[kCutMarkerSlots];
int cut_marker_count = 0;
double cut_score_factor = 1.7;
DivisionRecord division_records[kDivisionRecords];
int division_record_count = 0;
int reorder_span_count = 0;
int reorder_rule = 0;

using namespace lat;

// Clears the pointers without freeing anything, since the records belong to the sentence pool. The
// contents of cut_markers and division_records stay as they are and only their counts go to 0, so
// readers must go by the counts. The values 1 and 1.7 repeat the initializers above and have to
// change together with them.
void reset_span_state() {
  span_list = nullptr;
  segment_list = nullptr;
  segment_join_mode = 0;
  join_start_segment = join_target_segment = nullptr;
  separator_join_allowed = 0;
  for (SegmentRecord *&s : preceding_segments) s = nullptr;
  preceding_segment_count = 0;
  for (SegmentRecord *&s : set_aside_segments) s = nullptr;
  set_aside_segment_count = 0;
  leading_clause_segment = nullptr;
  division_run_state = fronted_category = farthest_edge_end = 0;
  strict_cut_mode = 1;
  cut_marker_count = 0;
  cut_score_factor = 1.7;
  division_record_count = 0;
  reorder_span_count = reorder_rule = 0;
}

// ---- records ----

SpanRecord *new_span_record(int start, int end, int kind) {
  // Sets just these three fields. Links, sub-spans and the span_count of a fresh segment are used
  // without being set first, so this code relies on sent_new handing out cleared records.
  SpanRecord *s = sent_new<SpanRecord>();
  s->start = start;
  s->end = end;
  s->kind = kind;
  return s;
}

SegmentRecord *new_segment_record() { return sent_new<SegmentRecord>(); }

// The capacity test comes before any change. A span's old segment is not told: the caller has to
// clear the slot there, as split_segment_after and append_segment do.
int add_segment_span(SegmentRecord *segment, SpanRecord *span) {
  if (segment->span_count >= kSegmentSpans) return 0;
  segment->spans[segment->span_count++] = span;
  span->segment = segment;
  return 1;
}

SpanRecord *first_span_of(const SegmentRecord *segment) {
  return segment != nullptr && segment->span_count > 0 ? segment->spans[0] : nullptr;
}

int segment_kind(const SegmentRecord *segment) {
  const SpanRecord *f = first_span_of(segment);
  return f != nullptr ? f->kind : 0;
}

// The caller supplies the storage for last_sub, and the result points into it, so it must live as
// long as the returned value. With no sub-spans it is left untouched and out.subspans stays null.
LatticeSpan lattice_span_of(const SpanRecord *span, LatticeSpan *last_sub) {
  LatticeSpan out{span->start, span->end, 0, nullptr, nullptr};
  const SpanRecord *last = span->subspans;
  while (last != nullptr && last->next != nullptr) last = last->next;
  if (last != nullptr) {
    *last_sub = LatticeSpan{last->start, last->end, 0, nullptr, nullptr};
    out.subspans = last_sub;
  }
  return out;
}

int span_run_end(const SpanRecord *span, int offset) {
  LatticeSpan sub{};
  LatticeSpan s = lattice_span_of(span, &sub);
  return category_run_end(&s, sym::ADV, offset);
}

// ---- sub-spans and leading constructions ----

int kind_class(int kind) {
  if (kind == 11 || kind == 12 || kind == 17 || kind == 20 || kind == 23 || kind >= 100) return 1;
  return kind == 16 ? 2 : 0;
}

int add_sub_span(int start, int end, SpanRecord *span) {
  // A sub-span may not reach the span's last word, so at least one word is always left for the
  // span's own chart. In a span 3..8, a sub-span 3..7 is taken and 3..8 is refused.
  if (end >= span->end) return -1;
  SpanRecord **at = &span->subspans;
  while (*at != nullptr && (*at)->start < start) at = &(*at)->next;
  if (*at != nullptr && (*at)->start == start) return end + 1;  // marked before: kept once
  SpanRecord *s = new_span_record(start, end, 0);
  s->next = *at;
  if (*at != nullptr) (*at)->prev = s;
  *at = s;
  return end + 1;
}

// This changes the span as well as reading it: the first sub-span is stretched back to the span's
// start. Without sub-spans the result is the start itself; otherwise it is the word after the last
// sub-span, except that a span starting at word 0 gives 0.
int sub_span_end(SpanRecord *span) {
  if (span->subspans == nullptr) return span->start;
  span->subspans->start = span->start;
  if (span->start == 0) return 0;
  const SpanRecord *last = span->subspans;
  while (last->next != nullptr) last = last->next;
  return last->end + 1;
}

int in_sub_span(int p, const SpanRecord *span) {
  for (const SpanRecord *s = span->subspans; s != nullptr; s = s->next)
    if (s->start <= p && p <= s->end) return 1;
  return 0;
}

namespace {

int ends_with(const char *word, const char *tail) {
  const std::size_t n = std::strlen(word), m = std::strlen(tail);
  // The length test has to come first: with a tail longer than the word, the unsigned n - m would
  // wrap and the pointer would leave the string.
  return n >= m && std::strcmp(word + n - m, tail) == 0;
}

// The words from p to end (inclusive) followed by a blank, so that a table
// phrase ending in a blank needs a further word and every phrase ends at a
// word boundary when it is matched with a blank after it.
std::string words_from(int p, int end) {
  char text[512];
  span_text(p, end, text, sizeof text);
  return std::string(text) + " ";
}

// 1 when `text` (words with a blank after each) begins with the phrase as a
// whole word sequence.
int begins_with_phrase(const std::string &text, const char *phrase) {
  // The phrase must not be empty, because back() needs a character. The added blank makes the
  // match stop at a word end: "so far" becomes "so far ", which fits "so far away " but not "so
  // farther ".
  std::string want(phrase);
  if (want.back() != ' ') want += ' ';
  return text.compare(0, want.size(), want) == 0;
}

// The word count is kept beside the text because the caller turns it directly into lattice
// positions; it has to equal the number of words in the text.
struct TimePhrase {
  const char *text;
  int words;
};
// A trailing blank asks for a further word after the phrase.
constexpr TimePhrase kTimePhrases[] = {
    {"a decade ago", 3}, {"moments later", 2}, {"years ago", 2},      {"every few days  ", 3}, {"the next day  ", 3},
    {"this spring  ", 2}, {"last summer  ", 2}, {"each time", 2},     {"a short time later", 4}, {"this time", 2},
    {"every time", 2},    {"today  ", 1},       {"tomorrow  ", 1},    {"yesterday  ", 1},      {"last week  ", 2},
    {"this week  ", 2},   {"this past week  ", 3}, {"last year  ", 2}, {"this year  ", 2},
};

const char *const kFixedStops[] = {"so far", "so on", "not long ago"};

}  // namespace

int starts_fixed_phrase(int p, int end) {
  for (const char *f : kFixedStops)
    if (words_begin_with(p, end, f)) return 1;
  return 0;
}

int words_begin_with(int p, int end, const char *phrase) { return begins_with_phrase(words_from(p, end), phrase); }

// Looks for the word as a whole word inside the phrases, so common words such as "the" and "this"
// count too. "day" is found in "the next day", but not in "today" (no blank before it) or in
// "every few days" (an s after it). After a partial hit the search goes on one character further.
int is_time_phrase_word(const char *word) {
  if (word == nullptr || word[0] == '\0') return 0;
  const std::size_t n = std::strlen(word);
  for (const TimePhrase &t : kTimePhrases)
    for (const char *at = std::strstr(t.text, word); at != nullptr; at = std::strstr(at + 1, word)) {
      const int starts = at == t.text || at[-1] == ' ';
      const int ends = at[n] == '\0' || at[n] == ' ';
      if (starts && ends) return 1;
    }
  return 0;
}

// The first entry in table order that fits decides. For "last week  " one of the two blanks is cut
// off, leaving ten characters to compare. The span "last week" alone gives a text of exactly ten
// characters and is refused, while "last week we" gives thirteen and returns 2.
int leading_time_phrase_length(const SpanRecord *span) {
  const std::string text = words_from(span->start, span->end);
  for (const TimePhrase &t : kTimePhrases) {
    std::string want(t.text);
    // "x  " (two blanks) means the phrase and at least one more word.
    const bool needs_more = want.size() >= 2 && want.compare(want.size() - 2, 2, "  ") == 0;
    if (needs_more) want.resize(want.size() - 1);
    if (text.compare(0, want.size(), want) != 0) continue;
    if (needs_more && text.size() <= want.size()) continue;
    return t.words;
  }
  return 0;
}

// Walks from the span's start and makes each accepted word a one-word sub-span, stopping at the
// first word that fits none of the tests. With words 5 and 6 accepted in a span 5..10, the
// sub-spans are 5..5 and 6..6. Running it again on the same span adds no duplicates, because
// add_sub_span keeps one sub-span per start.
void mark_leading_constructions(SpanRecord *span) {
  int p = span->start;
  while (p <= span->end) {
    const ParseNode *w = first(p);
    if (w == nullptr) break;
    const char *d = w->DICT;
    if ((std::strcmp(d, "so") == 0 || std::strcmp(d, "not") == 0) && starts_fixed_phrase(p, span->end)) break;
    if (is_leading_word(d)) {
      // A word that can be a noun in front of a possible verb may be that verb's subject, so it
      // stays in the span's own chart.
      if (has(p, sym::NOUN) && has(p + 1, sym::VERB)) break;
    } else if (has(p, sym::ADV) && !has(p, sym::ADJ) && ends_with(d, "ly") && std::strcmp(d, "only") != 0) {
      if (cat(p + 1) == sym::VERB || cat(p + 1) == sym::ADJ) break;
    } else if (!(mark(p, 217) || (epred_is(w, "there") && word_lattice[p]->mark == kNoMark))) {
      break;
    }
    // A refusal means p is the span's last word, which must remain outside the sub-spans.
    if (add_sub_span(p, p, span) < 0) break;
    p++;
  }
  // The time phrase is tried only when no single word was accepted, so the two kinds of marking
  // never overlap. A phrase that fills the whole span is not added, because add_sub_span refuses
  // it.
  if (p == span->start) {
    const int n = leading_time_phrase_length(span);
    if (n > 0) add_sub_span(span->start, span->start + n - 1, span);
  }
}

// ---- chains ----

void unlink_span(SpanRecord *span) {
  // Touches the span list alone; the segment still holds the span until remove_span_from_segment
  // is called.
  if (span->prev != nullptr) span->prev->next = span->next;
  else if (span_list == span) span_list = span->next;
  if (span->next != nullptr) span->next->prev = span->prev;
  // The span's own links are gone after this, so a loop that unlinks while walking has to save
  // next beforehand.
  span->prev = span->next = nullptr;
}

void unlink_segment(SegmentRecord *segment) {
  if (segment->prev != nullptr) segment->prev->next = segment->next;
  else if (segment_list == segment) segment_list = segment->next;
  if (segment->next != nullptr) segment->next->prev = segment->prev;
  segment->prev = segment->next = nullptr;
}

static void link_segment_after(SegmentRecord *at, SegmentRecord *s) {
  s->prev = at;
  s->next = at->next;
  if (at->next != nullptr) at->next->prev = s;
  at->next = s;
}

static void link_span_after(SpanRecord *at, SpanRecord *s) {
  s->prev = at;
  s->next = at->next;
  if (at->next != nullptr) at->next->prev = s;
  at->next = s;
}

// Closes the gap and keeps the order: A, B, C without B becomes A, C and a null slot, with a count
// of 2. The span list is not touched, so dropping a span altogether also takes unlink_span.
void remove_span_from_segment(SpanRecord *span) {
  SegmentRecord *g = span->segment;
  span->segment = nullptr;
  if (g == nullptr) return;
  int j = 0;
  for (int i = 0; i < g->span_count; i++)
    if (g->spans[i] != span) g->spans[j++] = g->spans[i];
  for (int i = j; i < g->span_count; i++) g->spans[i] = nullptr;
  g->span_count = j;
  if (j == 0) unlink_segment(g);
}

// ---- splitting ----

int insert_span_sorted(int p, SegmentRecord *segment, SpanRecord *span) {
  if (segment->span_count >= kSegmentSpans) return 0;
  int at = segment->span_count;
  // The test is on the end, so a span that is being cut must already have its shorter end. After
  // cutting 0..9 at (4, 5), the part 5..9 comes with p = 5: it passes 0..4 and stands before a
  // later span 11..15.
  for (int i = 0; i < segment->span_count; i++)
    if (segment->spans[i]->end > p) {
      at = i;
      break;
    }
  // Runs from the back so that no slot is overwritten before it has been copied.
  for (int i = segment->span_count; i > at; i--) segment->spans[i] = segment->spans[i - 1];
  segment->spans[at] = span;
  segment->span_count++;
  span->segment = segment;
  return 1;
}

SegmentRecord *split_segment_after(SpanRecord *span) {
  SegmentRecord *g = span->segment;
  if (g == nullptr) return nullptr;
  int at = -1;
  for (int i = 0; i < g->span_count; i++)
    if (g->spans[i] == span) at = i;
  if (at < 0) return nullptr;
  SegmentRecord *n = new_segment_record();
  // The new segment is linked while g is still in the chain. If the span was g's first, g ends up
  // empty and is unlinked below, and the new segment is then in its place.
  link_segment_after(g, n);
  for (int i = at; i < g->span_count; i++) {
    add_segment_span(n, g->spans[i]);
    g->spans[i] = nullptr;
  }
  g->span_count = at;
  if (at == 0) unlink_segment(g);
  return n;
}

// The pairs of cut_points checked against the span: inside it, increasing,
// no part empty. Returns the number of pairs, 0 when they do not fit.
static int checked_pairs(const SpanRecord *span, int end) {
  // A pair (a, b) names the last word of one part and the first word of the next. In a span 3..12
  // the pairs (6, 7) and (9, 10) give 3..6, 7..9 and 10..12; a pair (6, 8) would leave word 7
  // between the parts. One bad pair rejects the whole set, and an odd entry at the end is ignored.
  const int n = cut_point_count / 2;
  if (n == 0) return 0;
  int last = span->start;  // first word of the current part
  for (int i = 0; i < n; i++) {
    const int a = cut_points[2 * i], b = cut_points[2 * i + 1];
    if (a < last || b <= a || b > end) return 0;
    last = b;
  }
  return n;
}

// Step 2 of the split: 1 when the span's end and the next span's start move back.
static int boundary_moves_back(const SpanRecord *span) {
  const SpanRecord *nx = span->next;
  if (nx == nullptr || nx->segment != span->segment || nx->start != span->end + 1) return 0;
  return (has(span->end, sym::VERB) && mark(nx->start, 230)) || mark(nx->start, 220) || mark(span->end, 219);
}

// Step 4: a subordinator at the end of the last part goes to the next clause.
static void hand_over_subordinator(SpanRecord *last) {
  SpanRecord *nx = last->next;
  if (nx == nullptr || nx->start != last->end + 1 || last->end <= last->start) return;
  const ParseNode *w = first(last->end);
  if (w == nullptr || !is_subordinator(w->EPRED)) return;
  int by = 1;
  // An adverb right before the subordinator goes with it, provided the part keeps a word. With
  // 8..14, an adverb at 13 and the subordinator at 14, the part becomes 8..12 and the next span
  // starts at 13.
  if (last->end - 1 > last->start && cat(last->end - 1) == sym::ADV) by = 2;
  // Within one segment the next span also opens a new segment, since it now begins a clause. In
  // another segment the words move only if the next span is that segment's first.
  if (nx->segment == last->segment) {
    last->end -= by;
    nx->start -= by;
    split_segment_after(nx);
  } else if (first_span_of(nx->segment) == nx) {
    last->end -= by;
    nx->start -= by;
  }
}

// Every test is made before the first change, so a return of 0 leaves spans, segments and the
// boundary to the next span as they were. Keep new tests above the moves_back step.
int split_span(int mode, SpanRecord *span, SegmentRecord *segment) {
  if (span == nullptr || segment == nullptr) return 0;
  const int n0 = cut_point_count / 2;
  if (n0 == 0 || cut_points[0] < span->start || cut_points[0] >= span->end) return 0;
  const int moves_back = mode == 3 && boundary_moves_back(span);
  // The pairs are checked against the end as it will be once the last word has gone to the next
  // span; otherwise a cut could leave an empty last part.
  const int end = span->end - moves_back;
  const int n = checked_pairs(span, end);
  if (n == 0) return 0;
  // In strict mode a span of up to 12 words is cut only if the first part has at least 5 words and
  // the last at least 4. For 0..11, the pair (4, 5) passes, (3, 4) leaves too short a first part,
  // and (8, 9) leaves only three words at the end.
  if (strict_cut_mode && mode == 3 && span->end - span->start + 1 < 13 &&
      (cut_points[0] - span->start < 4 || end - cut_points[2 * n - 1] + 1 < 4))
    return 0;
  if (mode == 3 && segment->span_count + n > kSegmentSpans) return 0;  // no room: the span stays whole
  if (moves_back) {
    span->end--;
    span->next->start--;
  }
  span->marker_type = 0;
  SpanRecord *parts[kCutPointSlots / 2 + 1];
  parts[0] = span;
  SpanRecord *current = span;
  SegmentRecord *current_segment = segment;
  // Read after the boundary has moved. Each new part first runs to this end and is shortened by
  // the next pass: 0..9 with (3, 4) and (6, 7) becomes 0..3 and 4..9, then 4..6 and 7..9.
  const int old_end = span->end;
  for (int i = 0; i < n; i++) {
    SpanRecord *s = new_span_record(cut_points[2 * i + 1], old_end, 0);
    current->end = cut_points[2 * i];
    link_span_after(current, s);
    if (mode == 0) {
      SegmentRecord *g = new_segment_record();
      link_segment_after(current_segment, g);
      add_segment_span(g, s);
      current_segment = g;
    } else {
      insert_span_sorted(s->start, segment, s);
    }
    parts[i + 1] = s;
    current = s;
  }
  if (mode == 3) hand_over_subordinator(current);
  // Has to come after the hand-over, which can still shorten the last part: what may be a sub-span
  // depends on the part's final end.
  for (int i = n; i >= 0; i--) mark_leading_constructions(parts[i]);
  return 1;
}

// ---- nesting and absorbing ----

int append_segment(SegmentRecord *a, SegmentRecord *b) {
  // The room for all of b's spans is checked first, so a segment is never half moved. Only b
  // leaves the chain, and a stays where it stands. The spans go behind a's own, so b's words
  // should follow a's if the segment is to stay in word order.
  if (a == nullptr || b == nullptr || a == b || a->span_count + b->span_count > kSegmentSpans) return 0;
  unlink_segment(b);
  for (int i = 0; i < b->span_count; i++) {
    add_segment_span(a, b->spans[i]);
    b->spans[i] = nullptr;
  }
  b->span_count = 0;
  return 1;
}

// segment_list may stand in the middle of the chain, so the walk first goes back to the head and
// then forward. Each walk is limited to 64 steps, which also ends it on a chain that runs in a
// circle.
int segment_on_chain(const SegmentRecord *g) {
  if (g == nullptr) return 0;
  const SegmentRecord *head = segment_list;
  for (int guard = 0; head != nullptr && head->prev != nullptr && guard < 64; guard++) head = head->prev;
  for (int guard = 0; head != nullptr && guard < 64; head = head->next, guard++)
    if (head == g) return 1;
  return 0;
}

int nest_segment(int mode, SegmentRecord *a, SegmentRecord *b) {
  if (a == nullptr || b == nullptr || a == b) return 0;
  if (mode == 1) {
    // b takes a's place in the chain: off the chain, a has no place to give,
    // and a nested b would be reached twice.
    if (b->earlier[0] != nullptr || !segment_on_chain(a) || b->nested_under != nullptr) return 0;
    // b has to come off first because it may be a's direct neighbour. In the chain a, b, c this
    // leaves a, c, and b then takes c as its next; otherwise b would be linked to itself.
    unlink_segment(b);
    b->prev = a->prev;
    b->next = a->next;
    if (a->prev != nullptr) a->prev->next = b;
    else if (segment_list == a) segment_list = b;
    if (a->next != nullptr) a->next->prev = b;
    // The earlier lists are walked through next, so with its old links a would pull the rest of
    // the chain in a second time.
    a->prev = a->next = nullptr;
    b->earlier[0] = a;
    a->nested_under = b;
    return 1;
  }
  // Slot 1 holds one list, so a second segment is refused rather than replacing the first. Here a
  // keeps its place, and mode 1 uses slot 0, so a segment can have both.
  if (a->earlier[1] != nullptr) return 0;
  unlink_segment(b);  // a takes b's next segment
  a->earlier[1] = b;
  b->nested_under = a;
  return 1;
}

int absorb_next_span(SpanRecord *a, SpanRecord *b, SegmentRecord *c, SegmentRecord *d) {
  if (a == nullptr || b == nullptr || a->next != b) return 0;
  // The comma goes before a's end is set, because the deletion also moves the spans behind it.
  // With a at 2..4, the comma at 5 and b at 6..9, b becomes 5..8 and a then ends at 8.
  if (a->end + 1 < b->start && mark(a->end + 1, 229)) delete_lattice_word(a->end + 1, "comma inside a joined span");
  // Two different kinds leave no single construction for the joined span, so it goes back to 0.
  if (a->kind != b->kind) a->kind = 0;
  a->end = b->end;
  unlink_span(b);
  // b's sub-spans are dropped and not handed to a; a keeps only its own.
  b->subspans = nullptr;
  remove_span_from_segment(b);  // d leaves the chain only when b was its last span
  (void)c;
  (void)d;
  return 1;
}

// ---- reordering ----

namespace {

// Moves the lattice words so that old position i stands at to[i] (for i in
// 0 .. lattice_size - 1), with every held position following its word.
void permute_lattice(const int *to) {
  // `to` must give every position from 0 to lattice_size - 1 exactly once, or a word would be
  // lost. The copy is needed because slots are overwritten in any order. Spans are not moved here:
  // the callers shift them afterwards.
  WordCandidate *old[kLatticeSlots];
  for (int i = 0; i < lattice_size; i++) old[i] = word_lattice[i];
  for (int i = 0; i < lattice_size; i++) {
    word_lattice[to[i]] = old[i];
    for (WordCandidate *c = old[i]; c != nullptr; c = c->next)
      for (ParseNode *leaf = c->leaf; leaf != nullptr; leaf = leaf->next) leaf->DINDEX = to[i];
  }
  // Positions outside the lattice have no entry in the table and stay unchanged.
  auto moved = [&](int p) { return p >= 0 && p < lattice_size ? to[p] : p; };
  for (int i = 0; i < division_point_count; i++)
    if (!division_points[i].deleted) division_points[i].position = moved(division_points[i].position);
  for (DivisionMarker *m = division_markers; m != nullptr; m = m->next) {
    m->position = moved(m->position);
    m->marker_position = moved(m->marker_position);
  }
}

void failed_move() {
  std::fputs("word token repositioning failure\n", stderr);
}

// Sub-spans hold positions in the whole lattice, not offsets into their span, so they must move by
// the same amount.
void shift_span(SpanRecord *s, int by) {
  s->start += by;
  s->end += by;
  for (SpanRecord *u = s->subspans; u != nullptr; u = u->next) {
    u->start += by;
    u->end += by;
  }
}

}  // namespace

// Changes only the order of the links; the positions must already have been shifted by the caller.
// b is inserted before a, and becomes span_list when a was the first span.
void relink_span_and_segment(SpanRecord *a, SpanRecord *b, SegmentRecord *c, SegmentRecord *d) {
  unlink_span(b);
  b->prev = a->prev;
  b->next = a;
  if (a->prev != nullptr) a->prev->next = b;
  else span_list = b;
  a->prev = b;
  // A segment nested by an earlier step is reached through the one it hangs
  // under: linked into the chain as well, its words would be parsed twice.
  if (c == nullptr || d == nullptr || c == d || !segment_on_chain(c) || !segment_on_chain(d)) return;
  unlink_segment(d);
  d->prev = c->prev;
  d->next = c;
  if (c->prev != nullptr) c->prev->next = d;
  else if (segment_list == c) segment_list = d;
  c->prev = d;
}

int swap_with_next_span(SpanRecord *a, SpanRecord *b, SegmentRecord *c, SegmentRecord *d) {
  // The two spans must touch, with no comma or other word between them, and this is tested before
  // anything moves.
  if (a == nullptr || b == nullptr || a->next != b || b->start != a->end + 1) {
    failed_move();
    return 0;
  }
  int to[kLatticeSlots];
  for (int i = 0; i < lattice_size; i++) to[i] = i;
  // Each span moves by the length of the other. With a at 3..5 and b at 6..7, la is 3 and lb is 2,
  // so b goes to 3..4 and a to 5..7.
  const int la = a->end - a->start + 1, lb = b->end - b->start + 1;
  for (int i = a->start; i <= a->end; i++) to[i] = i + lb;
  for (int i = b->start; i <= b->end; i++) to[i] = i - la;
  permute_lattice(to);
  shift_span(b, -la);
  shift_span(a, lb);
  relink_span_and_segment(a, b, c, d);
  return 1;
}

int move_after_comma(SpanRecord *a, SpanRecord *b, SegmentRecord *c, SegmentRecord *d) {
  if (a == nullptr || b == nullptr || a->next != b || !mark(a->end + 1, 229) || b->start != a->end + 2) {
    failed_move();
    return 0;
  }
  // a , b  ->  b , a
  int to[kLatticeSlots];
  for (int i = 0; i < lattice_size; i++) to[i] = i;
  // The comma counts as one more word on both sides. With a at 3..4, the comma at 5 and b at 6..8,
  // b goes to 3..5, the comma to 6 and a to 7..8; b is shifted by -3 and a by +4.
  const int la = a->end - a->start + 1, lb = b->end - b->start + 1;
  for (int i = b->start; i <= b->end; i++) to[i] = a->start + (i - b->start);
  to[a->end + 1] = a->start + lb;
  for (int i = a->start; i <= a->end; i++) to[i] = a->start + lb + 1 + (i - a->start);
  permute_lattice(to);
  shift_span(b, -(la + 1));
  shift_span(a, lb + 1);
  relink_span_and_segment(a, b, c, d);
  return 1;
}

// ---- spans following lattice edits (called by delete and insert) ----

void spans_follow_deletion(int p) {
  // Walks span_list only, so a span already unlinked keeps its old positions. Deleting word 5
  // turns 3..7 into 3..6 and 6..9 into 5..8, while 5..5 becomes 5..4 and is taken out.
  for (SpanRecord *s = span_list; s != nullptr;) {
    SpanRecord *next = s->next;
    // A sub-span emptied this way stays in the list with its end below its start, and in_sub_span
    // then matches no position in it.
    for (SpanRecord *u = s->subspans; u != nullptr; u = u->next) {
      if (u->start > p) u->start--;
      if (u->end >= p) u->end--;
    }
    if (s->start > p) {
      s->start--;
      s->end--;
    } else if (s->end >= p) {
      s->end--;
    }
    if (s->end < s->start) {  // emptied: it leaves its segment and the span list
      unlink_span(s);
      remove_span_from_segment(s);
    }
    s = next;
  }
}

// A span starting at p moves as a whole and does not take in the new word; a span that began
// earlier and reaches p grows. For p = 5, 5..8 becomes 6..9 and 3..5 becomes 3..6, but between
// 3..4 and 5..8 the new word belongs to neither.
void spans_follow_insertion(int p) {
  for (SpanRecord *s = span_list; s != nullptr; s = s->next) {
    for (SpanRecord *u = s->subspans; u != nullptr; u = u->next) {
      if (u->start >= p) u->start++;
      if (u->end >= p) u->end++;
    }
    if (s->start >= p) {
      s->start++;
      s->end++;
    } else if (s->end >= p) {
      s->end++;
    }
  }
}

// ---- the word accounting ----

namespace {

// Declared ahead because the two functions call each other: a chain visits its segments, and a
// segment visits the chains in its earlier slots.
void add_segment_spans(const SegmentRecord *g, int depth, int *owner, int *seen, std::string *fault, int &ok);

void add_chain(const SegmentRecord *g, int depth, int *owner, int *seen, std::string *fault, int &ok) {
  for (int guard = 0; g != nullptr && guard < 64; g = g->next, guard++) add_segment_spans(g, depth, owner, seen, fault, ok);
}

void add_segment_spans(const SegmentRecord *g, int depth, int *owner, int *seen, std::string *fault, int &ok) {
  // Limits the recursion, so segments nested in a circle cannot make it run forever.
  if (depth > 16) return;
  for (int i = 0; i < g->span_count; i++) {
    const SpanRecord *s = g->spans[i];
    if (s->end < s->start) {
      if (ok) *fault = "empty span " + std::to_string(s->start) + ".." + std::to_string(s->end);
      ok = 0;
      continue;
    }
    for (int p = s->start; p <= s->end; p++) {
      if (p < 0 || p >= kLatticeSlots) continue;
      // Only the first fault is kept; the walk goes on so that the remaining words are still
      // marked.
      if (owner[p] != 0 && ok) {
        *fault = "word " + std::to_string(p) + " in two spans";
        ok = 0;
      }
      owner[p] = 1;
    }
    // Between two spans of one segment: a coordinator or the "that" of a cut.
    if (i + 1 < g->span_count)
      for (int p = s->end + 1; p < g->spans[i + 1]->start && p < kLatticeSlots; p++) seen[p] = 1;
  }
  for (const SegmentRecord *e : g->earlier) add_chain(e, depth + 1, owner, seen, fault, ok);
}

}  // namespace

int check_word_accounting(std::string *fault) {
  int owner[kLatticeSlots] = {};
  int seen[kLatticeSlots] = {};
  int ok = 1;
  std::string f;
  // This covers segment_list and what follows it. The segments before it are added below one at a
  // time, stopping at segment_list, so that none is counted twice.
  add_chain(segment_list, 0, owner, seen, &f, ok);
  // Segments before the start segment are still on the chain.
  const SegmentRecord *head = segment_list;
  while (head != nullptr && head->prev != nullptr) head = head->prev;
  if (head != segment_list) {
    for (const SegmentRecord *g = head; g != segment_list; g = g->next) add_segment_spans(g, 0, owner, seen, &f, ok);
  }
  // These segments are out of the main chain and are walked through their own next links. One that
  // was left on the chain as well would show up as a word in two spans.
  for (int i = 0; i < preceding_segment_count; i++) add_chain(preceding_segments[i], 1, owner, seen, &f, ok);
  for (int i = 0; i < set_aside_segment_count; i++) add_chain(set_aside_segments[i], 1, owner, seen, &f, ok);
  add_chain(leading_clause_segment, 1, owner, seen, &f, ok);
  // Starting at -1 lets the first span begin at word 0. Gaps between spans pass this test, and the
  // loop over the words judges them.
  int last_end = -1;
  for (const SpanRecord *s = span_list; s != nullptr; s = s->next) {
    if (s->start <= last_end && ok) {
      f = "spans out of order at " + std::to_string(s->start);
      ok = 0;
    }
    last_end = s->end;
  }
  for (int p = 0; p < lattice_size && ok; p++) {
    if (owner[p] || seen[p]) continue;
    if (mark(p, 229) || std::strcmp(word_at(p), ",") == 0) continue;
    // In a lattice of one word that word is not taken for the final mark, so it has to lie in a
    // span.
    if (p == lattice_size - 1 && lattice_size > 1) continue;  // the final mark
    f = "word " + std::to_string(p) + " \"" + word_at(p) + "\" in no span";
    ok = 0;
  }
  // On success this writes an empty string, so an earlier message does not remain in the caller's
  // variable.
  if (fault != nullptr) *fault = f;
  return ok;
}

}  // namespace vorlam
