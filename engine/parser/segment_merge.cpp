// Merging segments after the division: nesting clauses and phrases into
// their neighbour, taking fronted ones out of the chain, choosing the start
// segment and whether the segments are parsed apart and joined afterwards.
#include <cstring>

#include "engine/core/symbols.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/preparse.h"
#include "engine/parser/spans.h"

namespace vorlam {

using namespace lat;

namespace {

// Takes the segment out of the chain into preceding_segments, attached to
// `host`; 0 (it stays) when the table is full.
int put_preceding(SegmentRecord *g, SegmentRecord *host) {
  if (preceding_segment_count >= kPrecedingSegments) return 0;
  unlink_segment(g);
  g->nested_under = host;
  preceding_segments[preceding_segment_count++] = g;
  return 1;
}

int segment_count_from(const SegmentRecord *g) {
  int n = 0;
  for (; g != nullptr && n < 64; g = g->next) n++;
  return n;
}

int joins_after_comma(const SpanRecord *x, int q) {
  return mark(q - 1, 229) && (mark(x->start, 214) || dict_is(first(x->start), "so") ||
                              dict_is(first(x->start), "yet") || x->kind == 20);
}

}  // namespace

int is_division_construction_kind(int kind) { return kind == 78 || kind == 79 || kind == 81; }

int span_fronts_verb_phrase(const SpanRecord *a, const SpanRecord *b) {
  const SegmentRecord *g = a->segment;
  if (g == nullptr || g == segment_list || g->prev == nullptr) return 0;
  if (mark(a->start, 215) || mark(a->start, 203) || mark(a->start, 213) || a->kind >= 77) return 0;
  const ParseNode *w = first(a->start);
  if (a->kind == 14 && a->end - a->start < 5) return 1;
  if (kind_class(a->kind) != 0) return 1;
  if (w != nullptr && (is_subordinator(w->DICT) || (is_relative_word(w->DICT) && !epred_is(w, "that")))) return 1;
  if (pr(a->start, sym::PREP) > 0.4) return 1;
  const SegmentRecord *h = g->prev;
  if (h != nullptr) {
    const SpanRecord *fh = first_span_of(h);
    if (a->end - a->start + 1 < 8 && a->kind == 21 && fh != nullptr && !is(first(fh->start), sym::QUOTED) &&
        kind_class(segment_kind(g)) == 0)
      return 1;
    if (a->kind == 21 && segment_kind(g) == 21) return 1;
    if (a->kind == 19 || a->kind == 11) return 1;
    if (segment_join_kind != 2 && a->kind == 22) {
      const ParseNode *ea = e(span_run_end(a), sym::VERB), *eb = e(span_run_end(b), sym::VERB);
      if (is(ea, sym::PASTPFORM) && !is(eb, sym::PASTPFORM)) return 1;
      if (is(ea, sym::PASTPFORM) && !is(ea, sym::INFFORM) && ea != nullptr && !is_reporting_verb(ea->EPRED, 0))
        return 1;
    }
  }
  return 0;
}

void merge_segments() {
  SegmentRecord *l = segment_list;
  if (l == nullptr) return;
  if (l->next == nullptr) {
    for (SegmentRecord *p = l->prev; p != nullptr && p->prev != nullptr;) {
      SegmentRecord *q = p->prev;
      if (p->span_count == 1 && segment_kind(p) >= 77 && q->span_count > 0)
        absorb_next_span(q->spans[q->span_count - 1], first_span_of(p), q, p);
      p = q;
    }
    return;
  }
  SegmentRecord *s = l;
  while (s->next != nullptr) s = s->next;
  for (int guard = 0; s != nullptr && s != l && guard < 64; guard++) {
    SegmentRecord *p = s->prev, *n = s->next;
    SpanRecord *f = first_span_of(s);
    if (f == nullptr) {
      s = p;
      continue;
    }
    const int k = f->kind;
    const ParseNode *w = first(f->start);
    if (k >= 77 && k <= 99) {
      s = p;
      continue;
    }
    if (k >= 100) {
      if (set_aside_segment_count < kSetAsideSegments) {
        unlink_segment(s);
        set_aside_segments[set_aside_segment_count++] = s;
      }
      s = p;
      continue;
    }
    if (n != nullptr && segment_kind(n) == 22 && k != 14 && span_fronts_verb_phrase(f, first_span_of(n))) {
      SegmentRecord *wseg = p;
      if (!put_preceding(s, p)) {
        s = p;
        continue;
      }
      if (p != l) {
        while (wseg != nullptr && wseg != l && span_fronts_verb_phrase(first_span_of(wseg), first_span_of(n))) {
          SegmentRecord *prev = wseg->prev;
          if (!put_preceding(wseg, prev)) break;
          wseg = prev;
        }
      }
      if (wseg != nullptr) {
        SegmentRecord *last = preceding_segments[preceding_segment_count - 1];
        preceding_segment_count--;
        preceding_segments[preceding_segment_count] = nullptr;
        last->nested_under = nullptr;
        if (!nest_segment(2, wseg, last)) put_preceding(last, wseg);  // the slot is taken: attached last instead
        const ParseNode *ev = e(span_run_end(first_span_of(n)), sym::VERB);
        if (n->earlier[1] == nullptr && !(ev != nullptr && is_reporting_verb(ev->EPRED, 0))) append_segment(wseg, n);
      }
      s = wseg;
      continue;
    }
    const int has2 = p != nullptr && p->earlier[1] != nullptr;
    if (p != nullptr && n != nullptr && k == 14 && leading_clause_segment == nullptr) {
      unlink_segment(s);
      leading_clause_segment = s;
    } else if (p != nullptr && segment_join_kind == 0 && !has2 && k == 16 && n != nullptr) {
      nest_segment(2, p, s);
    } else if (p != nullptr && (k == 18 || k == 19) && !has2 && kind_class(segment_kind(p)) == 0) {
      nest_segment(2, p, s);
    } else if (p != nullptr && !has2 && k == 17) {
      nest_segment(2, p, s);
    } else if (n == nullptr && k == 22) {
      const ParseNode *v = e(f->start, sym::VERB);
      if (p != nullptr && v != nullptr && is(v, sym::PASTPFORM) && !epred_is(v, "have") &&
          !is_reporting_verb(v->EPRED, 0) && segment_kind(p) == 15)
        nest_segment(2, p, s);
    } else if (p != nullptr && s->earlier[1] == nullptr && k == 12 && !dict_is(w, "to") && !has2) {
      nest_segment(2, p, s);
    } else if (p != nullptr && n != nullptr && segment_kind(n) == 22 && mark(f->start - 1, 229) &&
               is(w, sym::CCONJ)) {
      nest_segment(2, p, s);
      join_start_segment = join_target_segment = nullptr;
      segment_join_kind = 0;
      segment_join_mode = 0;
    } else if (n != nullptr && n->next != nullptr && mark(f->end, 214)) {
      SegmentRecord *after = n->next;
      if (put_preceding(n, s)) append_segment(s, after);
    }
    s = p;
  }
  // A short adjectival phrase is parsed apart and attached to the word before it.
  for (SegmentRecord *g = l->next; g != nullptr;) {
    SegmentRecord *next = g->next;
    if (segment_kind(g) == 13) put_preceding(g, g->prev);
    g = next;
  }
}

void trim_spans_at_det() {
  for (SpanRecord *s = span_list; s != nullptr; s = s->next) {
    if (s->end <= s->start || cat(s->end) != sym::DET) continue;
    s->end--;
    // The determiner joins the next span when that one starts right after it.
    if (s->next != nullptr && s->next->start == s->end + 2) s->next->start--;
    else s->end++;  // else it stays where it was: no word may fall out of every span
  }
}

int is_clause_segment(const SegmentRecord *g) {
  const int k = segment_kind(g);
  if (k == 14 || k == 15 || k == 0) return 1;
  const SpanRecord *f = first_span_of(g);
  if (k == 22 && f != nullptr && f->prev != nullptr) {
    if (kind_class(f->prev->kind) != 0) return 1;
    if (f->prev->kind == 21 && g->next == nullptr) return 1;
  }
  return 0;
}

// The segments to join are collected at their target while the parse walks
// the chain from segment_list on. When the start moved past the target ("To
// move the table, select the text, and then press the arrow": the start is
// the instruction, the target the purpose clause before it), the target is
// never reached and the joined clause would be lost: the start is the target
// then.
static void keep_join_target_on_chain() {
  if (segment_join_kind == 0 || join_target_segment == nullptr) return;
  for (const SegmentRecord *g = segment_list; g != nullptr; g = g->next)
    if (g == join_target_segment) return;
  join_target_segment = segment_list;
}

static void choose_start_segment() {
  if (segment_list == nullptr) return;
  if (segment_join_kind != 0) {
    SegmentRecord *a = join_start_segment != nullptr ? join_start_segment->prev : nullptr;
    while (a != nullptr && segment_kind(a) >= 77) a = a->prev;
    SegmentRecord *t = a != nullptr ? a->prev : nullptr;
    while (t != nullptr && segment_kind(t) == segment_kind(a)) t = t->prev;
    join_target_segment = t != nullptr ? t : segment_list;
  }
  if (segment_kind(segment_list) != 15) {
    for (SegmentRecord *g = segment_list; g != nullptr; g = g->next)
      if (segment_kind(g) == 15) {
        segment_list = g;
        break;
      }
  }
  if (kind_class(segment_kind(segment_list)) != 0 || segment_kind(segment_list) == 21) {
    SegmentRecord *s = segment_list;
    while (s != nullptr && kind_class(segment_kind(s)) != 0) s = s->next;
    if (s == nullptr) return;
    if (s != segment_list) {
      if (segment_kind(s) == 0) segment_list = s;
      if (is_division_construction_kind(segment_kind(s)) && s->next != nullptr) {
        s = s->next;
        segment_list = s;
      }
      // The command's verb may follow an adverb ("simply choose Print",
      // "then choose Print").
      if (segment_kind(s) == 22 && is(e(span_run_end(first_span_of(s)), sym::VERB), sym::INFFORM)) segment_list = s;
    }
    while (s != nullptr && segment_kind(s) == 21) s = s->next;
    if (s != nullptr && mark(first_span_of(s)->start, 214) && segment_kind(s) != 82) {
      agreement_relaxed = 1;
      segment_join_kind = 0;
      segment_list = s;
      join_target_segment = s;
    }
    if (!is_clause_segment(segment_list))
      for (SegmentRecord *g = segment_list; g != nullptr; g = g->next)
        if (is_clause_segment(g)) {
          segment_list = g;
          break;
        }
  }
}

void choose_first_segment() {
  choose_start_segment();
  keep_join_target_on_chain();
}

void set_segment_join_mode() {
  if (segment_join_mode == 1 || segment_list == nullptr) return;
  separator_join_allowed = 1;
  const int n = segment_count_from(segment_list);
  if (n == 2 && segment_list->earlier[1] != nullptr && segment_kind(segment_list) == 22) {
    segment_join_mode = 1;
    separator_join_allowed = 0;
    return;
  }
  if (segment_join_kind > 0) {
    segment_join_mode = 1;
    return;
  }
  segment_join_mode = 0;
  if (n == 2) {
    SegmentRecord *second = segment_list->next;
    const SpanRecord *x = first_span_of(second);
    if (x != nullptr && mark(x->start - 1, 229) &&
        ((agreement_relaxed == 0 && mark(x->start, 214)) || dict_is(first(x->start), "so") ||
         dict_is(first(x->start), "yet") || x->kind == 20)) {
      segment_join_mode = 1;
      join_start_segment = second;
    }
  } else if (n >= 3) {
    for (SegmentRecord *g = segment_list->next; g != nullptr; g = g->next) {
      const SpanRecord *x = first_span_of(g);
      if (x == nullptr) continue;
      const SpanRecord *e0 = first_span_of(g->earlier[0]);
      const int q = e0 != nullptr ? e0->start : x->start;
      if (joins_after_comma(x, q)) {
        segment_join_mode = 1;
        join_start_segment = g;
      }
    }
  }
}

}  // namespace vorlam
