// Restructuring a sentence of two, three or four spans after its kinds are
// known: a span cut once more at an embedded clause, a span absorbed into
// its neighbour, a segment nested under another to be parsed before it, or
// a clause moved in front of the one it interrupts.
//
// The rules name the spans and segments as they were when the step began,
// also after a cut has made new ones.
#include "engine/core/symbols.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/preparse.h"
#include "engine/parser/spans.h"

namespace vorlam {

using namespace lat;

namespace {

// Cuts the span at the pair (a, b), each part a segment of its own; returns
// the segment made for the part after the cut, null when nothing was cut.
SegmentRecord *cut_in_two(SpanRecord *s, int a, int b) {
  cut_point_count = 0;
  cut_points[cut_point_count++] = a;
  cut_points[cut_point_count++] = b;
  const int done = split_span(0, s, s->segment);
  cut_point_count = 0;
  return done && s->next != nullptr ? s->next->segment : nullptr;
}

// b's clause goes in front of a (after the comma between them) and a takes
// c's words: "a , b , c" becomes "b , a c".
void move_and_absorb(SpanRecord *a, SpanRecord *b, SpanRecord *c) {
  SegmentRecord *ga = a->segment, *gb = b->segment, *gc = c->segment;
  if (!move_after_comma(a, b, ga, gb)) return;
  absorb_next_span(a, c, ga, gc);
}

// t: the embedded clause start of the span when the word after it carries
// mark 211 (a clause read as object), else 0.
int object_clause_start(const SpanRecord *s) {
  const int t = embedded_clause_start(s->start, s->end);
  return t != 0 && mark(t + 1, 211) ? t : 0;
}

int ends_with_mark(const SpanRecord *s, int code) { return mark(s->end, code); }

// Rules 3 and 4 of three spans: the clause after the cut goes before the
// span, the span is parsed before it and the next segment before the span.
void swap_and_nest(SpanRecord *s, SegmentRecord *g, SegmentRecord *next_g) {
  SpanRecord *after = s->next;
  // Off the chain (nested by an earlier rule) the swapped part would have
  // no place: the cut parts stay as they are.
  if (after == nullptr || after->segment == g || !segment_on_chain(g)) return;
  if (!swap_with_next_span(s, after, g, after->segment)) return;
  nest_segment(1, g->prev, g);
  nest_segment(2, g, next_g);
}

}  // namespace

void reorder_spans() {
  int n = 0;
  for (const SpanRecord *s = span_list; s != nullptr && n < 5; s = s->next) n++;
  reorder_span_count = n;
  reorder_rule = 0;
  if (n == 2) reorder_two_spans();
  else if (n == 3) reorder_three_spans();
  else if (n == 4) reorder_four_spans();
}

void reorder_two_spans() {
  SpanRecord *s = span_list;
  if (s == nullptr) return;
  int p = 0;
  for (int x = s->start + 2; x < s->end; x++)
    if (mark(x, 219) || mark(x, 220) || mark(x, 213)) {
      p = x;
      break;
    }
  if (p == 0) return;
  int bare_verb_after = 0;  // "how we go": a verb without its infinitive form after the wh-word
  if (is_wh_adverb(word_at(p)) && !dict_is(first(p + 1), "to")) {
    const ParseNode *v = e(p + 2, sym::VERB);
    bare_verb_after = v != nullptr && !is(v, sym::INFFORM);
  }
  if (cat(p + 1) != sym::PREP || bare_verb_after) return;
  reorder_rule = 1;
  const ParseNode *before = e(p - 1, sym::VERB);
  if (before != nullptr && !is(before, sym::PRESPFORM)) {
    if (mark(p, 220)) cut_in_two(s, p - 1, p);
    else cut_in_two(s, p, p + 1);
  }
  cut_point_count = 0;
}

void reorder_three_spans() {
  SpanRecord *a = span_list;
  SpanRecord *b = a != nullptr ? a->next : nullptr;
  SpanRecord *c = b != nullptr ? b->next : nullptr;
  if (c == nullptr) return;
  SegmentRecord *g1 = a->segment, *g2 = b->segment, *g3 = c->segment;
  const int ca = kind_class(a->kind), cb = kind_class(b->kind);
  auto applied = [](int rule) { reorder_rule = rule; };

  if (clause_opener_at_end(a->start, a->end) && cb != 0) {
    applied(1);
    nest_segment(1, g2, g3);
    return;
  }
  if (ends_with_mark(a, 220) && b->kind == 21) {
    applied(2);
    nest_segment(2, g1, g2);
    return;
  }
  if (const int t = object_clause_start(a)) {
    applied(3);
    if (b->kind > 0 && cat(t) != sym::VERB) {
      if (mark(t, 220)) cut_in_two(a, t - 1, t);
      else cut_in_two(a, t, t + 1);
      return;
    }
    if (b->kind == 20) return;
    if (mark(t, 220) ? !cut_in_two(a, t - 1, t) : !cut_in_two(a, t, t + 1)) return;
    swap_and_nest(a, g1, g2);
  }
  if (const int t = object_clause_start(b)) {
    applied(4);
    if (cat(t) != sym::VERB) {
      cut_in_two(b, t - 1, t);
      return;
    }
    if (!cut_in_two(b, t, t + 1)) return;
    swap_and_nest(b, g2, g3);
  }
  if (cb != 0 && ends_with_mark(a, 214)) {
    applied(5);
    nest_segment(1, g2, g3);
    return;
  }
  const int that_after_verb =
      dict_is(first(c->start), "that") && (verb_with_frames_at(a->end) || cat(a->end) == sym::NOUN);
  if (cb != 0 && (that_after_verb || is_finite_verb_at(a->end))) {
    applied(6);
    move_and_absorb(a, b, c);
    return;
  }
  if (cb == 1 && !mark(c->start, 214) && ca == 0) {
    applied(7);
    if (b->kind == 18 || b->kind == 19) nest_segment(2, g1, g2);
    return;
  }
  const int k = a->kind != 0 ? a->kind : noun_phrase_kind(a);
  if (k == 21) {
    applied(8);
    if (cb == 1 && mark(c->start, 214)) move_and_absorb(a, b, c);
    else if (cb == 2) nest_segment(2, g1, g2);
    return;
  }
  if (b->kind == 16) {
    applied(9);
    nest_segment(2, g1, g2);
  }
  if (ca != 0 && b->kind == 21 && c->kind == 22) {
    applied(10);
    nest_segment(2, g1, g2);
  }
}

void reorder_four_spans() {
  SpanRecord *a = span_list;
  SpanRecord *b = a != nullptr ? a->next : nullptr;
  SpanRecord *c = b != nullptr ? b->next : nullptr;
  SpanRecord *d = c != nullptr ? c->next : nullptr;
  if (d == nullptr) return;
  SegmentRecord *g1 = a->segment, *g2 = b->segment, *g3 = c->segment, *g4 = d->segment;
  const int cb = kind_class(b->kind), cc = kind_class(c->kind);
  auto applied = [](int rule) {
    reorder_rule = rule;
    return true;
  };

  if (b->start == b->end && mark(b->start, 214) && applied(1)) {
    absorb_next_span(b, c, g2, g3);
  } else if (is_finite_verb_at(a->end) && cb != 0 && applied(2)) {
    move_and_absorb(a, b, c);
  } else if (is_finite_verb_at(span_run_end(c)) && cb == 1 && applied(3)) {
    if (b->kind == 20) nest_segment(1, g2, g3);
    else nest_segment(2, g1, g2);
  } else if (const int ta = object_clause_start(a); ta != 0 && applied(4)) {
    SegmentRecord *made = cut_in_two(a, ta, ta + 1);
    if (cb == 1) nest_segment(1, g2, g3);
    if (made != nullptr && (cb == 2 || b->kind == 21)) nest_segment(2, made, g2);
  } else if (const int tb = object_clause_start(b); tb != 0 && applied(5)) {
    SegmentRecord *made = cut_in_two(b, tb - 1, tb);
    if (cc == 1) nest_segment(1, g3, g4);
    if (made != nullptr && (cc == 2 || c->kind == 21)) nest_segment(2, made, g3);
  } else if (const int tc = object_clause_start(c); tc != 0 && applied(6)) {
    cut_in_two(c, tc - 1, tc);
  } else if (ends_with_mark(a, 214) && cb != 0 && applied(7)) {
    nest_segment(1, g2, g3);
  } else if (ends_with_mark(b, 214) && cc != 0 && applied(8)) {
    nest_segment(1, g3, g4);
  } else if (is_lone_clause_opener(a->start, a->end) && cb != 0 && applied(9)) {
    move_and_absorb(a, b, c);
  } else if (is_lone_clause_opener(b->start, b->end) && cc != 0 && applied(10)) {
    move_and_absorb(b, c, d);
  } else if (clause_opener_at_end(a->start, a->end) && cb != 0 && applied(11)) {
    nest_segment(1, g2, g3);
  } else if (ends_with_mark(a, 220) && b->kind == 21 && applied(12)) {
    nest_segment(2, g1, g2);
  } else if (clause_opener_at_end(b->start, b->end) && cc != 0 && applied(13)) {
    nest_segment(1, g3, g4);
  } else if (ends_with_mark(b, 220) && c->kind == 21 && applied(14)) {
    nest_segment(2, g2, g3);
  }
}

}  // namespace vorlam
