// Combining the parses of spans: filling a span's results when its chart
// found no complete parse, pruning them, building a tree from the best edges
// of an uncovered stretch, hanging the best parse of one span into every
// parse of another, and hanging the trees of the segments before the start
// segment into the sentence tree.
//
// Every join goes through the tree join (join_segment_tree), which works on
// copies and hangs what no relation takes on a chain, so a word parsed in one
// span is never lost by the combining.
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/segments.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/preparse.h"

namespace vorlam {

namespace {

using namespace lat;

// The first result in list order with the highest SCORE (the first on a
// tie); null when no result has a tree.
const InActiveEdge *best_result_edge(const InActiveEdge *results, int sentences_only) {
  const InActiveEdge *best = nullptr;
  for (const InActiveEdge *r = results; r != nullptr; r = r->next) {
    if (r->tree == nullptr || (sentences_only && r->tree->CAT != sym::SENT)) continue;
    if (best == nullptr || r->tree->SCORE > best->tree->SCORE) best = r;
  }
  return best;
}

ParseNode *best_result_tree(const SpanRecord *span) {
  const InActiveEdge *b = best_result_edge(span != nullptr ? span->results : nullptr, 0);
  return b != nullptr ? b->tree : nullptr;
}

// Joins t into the tree of every result of the span; a result whose tree the
// join replaces takes the new root.
void join_into_results(SpanRecord *span, ParseNode *t) {
  for (InActiveEdge *r = span->results; r != nullptr; r = r->next) {
    if (r->tree == nullptr) continue;
    if (ParseNode *root = join_segment_tree(0, r->tree, r->tree, t)) r->tree = root;
  }
}

// Joins t into the path tree built so far; returns the path's root. A
// clause that takes what stands before it as its object (after a quoted
// piece, or a reporting verb) is recorded by the join as the sentence's
// object clause; inside a path the clause takes the path as its object and
// becomes the path's root, and the sentence's object clause stays as it was:
// else the whole sentence tree, the path inside it, would be hung under the
// clause a second time and its words would come out twice.
ParseNode *join_into_path(ParseNode *path, ParseNode *t) {
  ParseNode *const outer = object_clause_tree;
  object_clause_tree = nullptr;
  ParseNode *root = join_segment_tree(0, path, path, t);
  ParseNode *clause = object_clause_tree;
  object_clause_tree = outer;
  if (root != nullptr) return root;
  if (clause == nullptr || clause == path) return path;
  // A reporting clause leaves its object to the caller: here it is the path.
  if (find_word_node(path->DINDEX, path->DICT, clause) != path) attach_tree(clause, sym::OBJ, path);
  return clause;
}

// The results up to vertex k, as the rescoring selects them; 1 when there are some.
int results_up_to(SpanRecord *span, int k) {
  if (k < 1) return 0;
  rescore_full_parses(1, 0, k, span);
  return span->results != nullptr;
}

// Results from the last word vertex down to 1, stopping at the first vertex
// that gives some.
void results_from_longest(SpanRecord *span, int n) {
  for (int k = n - 2; k >= 1; --k)
    if (results_up_to(span, k)) return;
}

// The vertex the results must reach: split_end when the segment parser set
// it, else the span's last word vertex, so that the words after a partial
// parse come back as a tree built from the chart's best edges.
int reach_vertex(int n) { return split_end > 0 ? split_end : n - 2; }

// Joins the tree of the stretch after the first result to every result;
// nothing when the first result reaches `to`.
void complete_results(SpanRecord *span, int to) {
  const InActiveEdge *r = span->results;
  if (r == nullptr || r->end >= to) return;
  if (ParseNode *t = best_edge_path(r->end, to)) join_into_results(span, t);
}

// Either takes the list over (a span without results) or hangs its best tree
// into every result of the span.
void take_or_attach(SpanRecord *span, InActiveEdge *list) {
  if (list == nullptr) return;
  if (span->results == nullptr) {
    for (const InActiveEdge *x = list; x != nullptr; x = x->next) {
      InActiveEdge *copy = copy_inactive_edge(x);
      copy->next = copy->prev = nullptr;
      InActiveEdge **slot = &span->results;
      InActiveEdge *last = nullptr;
      while (*slot != nullptr) {
        last = *slot;
        slot = &(*slot)->next;
      }
      copy->prev = last;
      *slot = copy;
    }
    return;
  }
  attach_best_result(span, list);
}

SpanRecord *first_span_of_segment(const SegmentRecord *segment) {
  return segment != nullptr && segment->span_count > 0 ? segment->spans[0] : nullptr;
}

// The categories a span of the kind expects as its fronted phrase; the
// number written to `out` (at most three).
int expected_categories(const SpanRecord *span, int *out) {
  const int k = span->kind;
  int n = 0;
  auto add = [&](std::initializer_list<int> cats) {
    for (int c : cats) out[n++] = c;
  };
  if (k == 11 || k == 12 || k == 78) add({sym::AVP, sym::PP, sym::INFCL});
  else if (k == 17 || k == 80) add({sym::PRESP});
  else if (k == 20 || k == 81) add({sym::SUBCL});
  else if (k == 23 || k == 79) add({sym::INFCL});
  else if (k == 15 || is_fronting_word(dict(first(span->start)))) add({sym::PP, sym::SUBCL});
  else if (k >= 100) add({sym::AVP, sym::PP});
  return n;
}

// The fronted phrase of the span: its best result of an expected category,
// else its best result of any; *expected tells which.
const ParseNode *fronted_phrase_of(const SpanRecord *span, int *expected) {
  int cats[3];
  const int n = expected_categories(span, cats);
  const ParseNode *best = nullptr;
  for (const InActiveEdge *r = span->results; r != nullptr; r = r->next) {
    const ParseNode *t = r->tree;
    if (t == nullptr) continue;
    int wanted = 0;
    for (int i = 0; i < n; ++i) wanted |= t->CAT == cats[i];
    if (wanted && (best == nullptr || t->SCORE > best->SCORE)) best = t;
  }
  *expected = best != nullptr;
  if (best == nullptr) best = best_result_tree(span);
  return best;
}

// Unlinks the first node of the tree's chain that is an NP standing before
// the position; null when there is none.
ParseNode *take_chained_np_before(ParseNode *tree, int position) {
  for (ParseNode *x = tree; x != nullptr && x->next != nullptr; x = x->next) {
    ParseNode *y = x->next;
    if (y->CAT == sym::NP && y->DINDEX < position) {
      x->next = y->next;
      y->next = nullptr;
      return y;
    }
  }
  return nullptr;
}

// A fronted noun phrase of the second or a later segment before the start
// segment: it becomes the subject (or the addressee of a plural clause whose
// phrase is singular), and what stood there follows it on its chain.
void attach_fronted_np(ParseNode *tree, ParseNode *np) {
  if (ParseNode *s = get_child_role(tree, sym::SUBJ)) {
    own_attrs(tree);
    unlink_child_role(tree, s, sym::SUBJ);
    s->PARENT = nullptr;
    hang_on_chain(np, s);
    attach_tree(tree, sym::SUBJ, np);
    return;
  }
  if (ParseNode *chained = take_chained_np_before(tree, np->DINDEX)) hang_on_chain(np, chained);
  const int call = test_indic(tree, sym::PLUR) && !test_indic(np, sym::PLUR);
  attach_tree(tree, call ? sym::CALL : sym::SUBJ, np);
}

// A preceding past participle phrase ("given a prize") becomes a PASTP; its
// object, a copy with the object particle, becomes its ADJUNCT. The copy keeps
// the span's own result as it was.
void turn_to_participle_phrase(ParseNode *p) {
  p->CAT = sym::PASTP;
  ParseNode *obj = get_child_role(p, sym::OBJ);
  if (obj == nullptr) return;
  own_attrs(p);
  unlink_child_role(p, obj, sym::OBJ);
  ParseNode *adjunct = copy_parse_tree(obj);
  set_fword_and_efword(adjunct, new_fword_cell(kParticipleObjectParticle));
  attach_tree(p, sym::ADJUNCT, adjunct);
}

}  // namespace

// ---- filling the results ----

void fill_span_results(int n, SegmentRecord *segment, SegmentRecord *next) {
  if (n == 2) n = 3;
  SpanRecord *span = first_span_of_segment(segment);
  if (span == nullptr) return;
  start_span_combined |= is_start_span(span);
  const int boundary = first_boundary_offset(span);
  if (boundary <= 0 || !results_up_to(span, boundary)) results_from_longest(span, n);
  if (span->results != nullptr && span->results->end != n - 2) complete_results(span, reach_vertex(n));
  SpanRecord *x = first_span_of_segment(next);
  if (x != nullptr && x->results != nullptr && span_joins_next(0, span, x)) take_or_attach(span, x->results);
}

void fill_segment_span_results(int index, int n, SegmentRecord *segment, SegmentRecord *next) {
  if (segment == nullptr || index < 0 || index >= segment->span_count) return;
  if (n == 2) n = 3;
  SpanRecord *span = segment->spans[index];
  start_span_combined |= is_start_span(span);
  SpanRecord *following = index + 1 < segment->span_count ? segment->spans[index + 1] : nullptr;
  results_from_longest(span, n);
  if (span->results != nullptr && span->results->end != n - 2) {
    int to = reach_vertex(n);
    if (mark(span->end, 213) && following != nullptr && following->results != nullptr) to++;
    complete_results(span, to);
  }
  if (following == nullptr) return;
  if (n - 2 > farthest_edge_end) take_or_attach(span, following->results);
  SpanRecord *x = first_span_of_segment(next);
  if (x != nullptr && x->results != nullptr && span_joins_next(0, span, x)) take_or_attach(span, x->results);
}

void fill_joined_span_results(int n, SegmentRecord *segment) {
  SpanRecord *span = first_span_of_segment(segment);
  if (span == nullptr) return;
  start_span_combined |= is_start_span(span);
  results_from_longest(span, n);
  if (span->results == nullptr) {
    // The longest first span among the collected segments, the last collected first.
    const SpanRecord *longest = nullptr;
    for (int i = segments_to_join_count - 1; i >= 0; --i) {
      const SpanRecord *f = first_span_of_segment(segments_to_join[i]);
      if (f != nullptr && f->results != nullptr &&
          (longest == nullptr || f->end - f->start > longest->end - longest->start))
        longest = f;
    }
    if (longest != nullptr && longest->end > longest->start) take_or_attach(span, longest->results);
    return;
  }
  const int end = span->results->end;
  if (end >= n - 2) return;
  int j = -1, last_join = -1;
  for (int i = 0; i < segments_to_join_count && i < kJoinSlots; ++i) {
    if (join_positions[i] < 0) continue;
    last_join = join_positions[i];
    if (join_positions[i] == end && j < 0) j = i;
  }
  int top = segments_to_join_count - 1;
  if (j < 0) {
    if (last_join > end)
      if (ParseNode *t = best_edge_path(end, last_join)) join_into_results(span, t);
  } else {
    top = j;
  }
  for (int i = top; i >= 0; --i) {
    const SpanRecord *f = first_span_of_segment(segments_to_join[i]);
    if (f != nullptr && f->results != nullptr) attach_best_result(span, f->results);
  }
}

// ---- trees from edges, and one span's best tree in another's ----

ParseNode *best_edge_path(int from, int to) {
  ParseNode *result = nullptr;
  int x = from;
  while (x < to) {
    const InActiveEdge *out = vertex_edges(x, kOutgoingInActive);
    if (out == nullptr) {  // nothing starts here: step over the word
      ++x;
      continue;
    }
    int step = -1, longest = -1;
    for (const InActiveEdge *e = out; e != nullptr; e = e->next) {
      if (e->end <= to && e->end > step) step = e->end;
      if (e->end > longest) longest = e->end;
    }
    if (step < 0) step = longest;
    farthest_edge_end = step;
    const ParseNode *best = nullptr;
    for (const InActiveEdge *e = out; e != nullptr; e = e->next)
      if (e->end == step && e->tree != nullptr && (best == nullptr || e->tree->SCORE > best->SCORE)) best = e->tree;
    if (best == nullptr) return result;
    // A determiner or a mark carries nothing a join could place; every other
    // tree, a participle phrase too, keeps its words in the path.
    const int skipped = best->CAT == sym::DET || best->CAT == sym::PUNC || best->POS == sym::DET ||
                        best->POS == sym::PUNC;
    if (!skipped) {
      if (result == nullptr) {
        result = copy_parse_tree(best);
        result->PARENT = nullptr;
      } else {
        ParseNode *t = copy_parse_node(best);
        t->next = nullptr;
        result = join_into_path(result, t);
      }
    }
    x = step > x ? step : x + 1;
  }
  return result;
}

void attach_best_result(SpanRecord *span, const InActiveEdge *list) {
  if (span == nullptr) return;
  const InActiveEdge *b = best_result_edge(list, division_run_state == 10);
  if (b == nullptr) return;
  ParseNode *t = copy_parse_node(b->tree);  // PARENT null
  join_into_results(span, t);
}

// ---- pruning and the joining test ----

int expects_kind_result(const SpanRecord *span, const InActiveEdge *edge) {
  const int k = span->kind, c = edge->category;
  return (k == 16 && c == sym::RLCL) || (k == 20 && c == sym::SUBCL) || (k == 17 && c == sym::PRESP) ||
         (k == 11 && c == sym::AVP) || (k == 12 && c == sym::PP) || ((k == 14 || k == 15) && c == sym::SENT);
}

void prune_span_results(SpanRecord *span) {
  if (span == nullptr) return;
  const InActiveEdge *best = best_result_edge(span->results, 0);
  if (best == nullptr) return;
  double s = best->tree->SCORE;
  if (test_indic(best->tree, sym::PSIMOD)) s *= 0.5;
  if (best->tree->CAT == sym::NP && has_child_role(best->tree, sym::RELCL)) s *= 0.3;
  for (InActiveEdge *r = span->results; r != nullptr;) {
    InActiveEdge *following = r->next;
    const ParseNode *t = r->tree;
    int drop = 0;
    if (t != nullptr && !expects_kind_result(span, r)) {
      drop = (t->SCORE < 10.0 && t->SCORE * 10.0 < s && t->CAT != sym::PP && t->CAT != sym::INFCL) ||
             (r != best && span->kind == 21 && r->category == sym::SENT);
    }
    if (drop) {
      if (r->prev != nullptr) r->prev->next = r->next;
      else span->results = r->next;
      if (r->next != nullptr) r->next->prev = r->prev;
      r->next = r->prev = nullptr;
    }
    r = following;
  }
}

int best_result_category(const SpanRecord *span) {
  const InActiveEdge *best = nullptr;
  for (const InActiveEdge *r = span->results; r != nullptr; r = r->next) {
    if (r->tree == nullptr) continue;
    if (best == nullptr || r->tree->SCORE > best->tree->SCORE ||
        (r->tree->SCORE == best->tree->SCORE && r->category == sym::PRESP && best->category == sym::VP))
      best = r;
  }
  return best != nullptr ? best->category : 0;
}

int span_joins_next(int mode, SpanRecord *a, SpanRecord *b) {
  if (a == nullptr || b == nullptr || fronted_category == sym::ADV || b->marker_position == 0) return 0;
  const SegmentRecord *seg = a->segment;
  const SpanRecord *z = seg != nullptr && seg->span_count > 0 ? seg->spans[seg->span_count - 1] : a;
  const int p = b->start;
  const int adjacent = z->end == p - 1;
  if (adjacent) {
    if (mode == 0) {
      if (mark(p, 230)) return 1;
    } else if (mark(p, 230) || verb_with_frames_at(p)) {
      return 0;
    }
    if (!mark(p, 213)) return 1;
    if (dict_is(first(p - 1), "that") || verb_with_frames_at(p - 1) || cat(p - 1) == sym::ADJ) return 1;
  }
  if (a->kind == b->kind && a->kind != 0) return 0;
  const ParseNode *w = first(p);
  if (is_relative_word(dict(w))) return 0;
  if (verb_with_frames_at(a->end) && dict_is(w, "that")) return 1;
  if (epred_is(w, "be") || epred_is(first(a->end), "be") || mark(a->end, 214)) return 1;
  const int presp_best = best_result_category(b) == sym::PRESP;
  for (const InActiveEdge *r = b->results; r != nullptr; r = r->next) {
    const ParseNode *t = r->tree;
    if (t == nullptr || t->CAT == sym::NOCAT) continue;
    if (presp_best) return 0;
    const int reporting = is_reporting_verb(t->EPRED, 0);
    if (r->category == sym::SENT && t->FUNC == sym::DECL && reporting) return 0;
    if (r->category == sym::VP && has_child_role(t, sym::OBJ) && reporting) return 0;
    if (t->CAT == sym::SENT) return 1;
    if (t->CAT != sym::VP) continue;
    const int participle = test_indic(t, sym::PRESPFORM) ||
                           (test_indic(t, sym::PASTPFORM) && !test_indic(t, sym::PASTFORM) &&
                            !test_indic(t, sym::INFFORM));
    if (!participle) return 1;
  }
  return 0;
}

// ---- attaching neighbours ----

namespace {

// 1 when the tree has the degree adverb "so" before the position.
int has_so_before(const ParseNode *t, int position, int depth = 0) {
  if (t == nullptr || depth > 64) return 0;
  if (t->POS == sym::ADV && std::strcmp(t->DICT, "so") == 0 && t->DINDEX < position) return 1;
  for (const AttrsCell *c = t->ATTRS; c != nullptr; c = c->next)
    if (has_so_before(c->child, position, depth + 1)) return 1;
  return 0;
}

// "The box was so heavy that he could not lift it": the clause after "so
// ADJ that" is what follows from the first, so the two sentences are one
// coordination of "so", which the division cuts into two units with the
// connective before the second (그래서); hung on the chain of "that", the
// clause came out inside the first sentence (어서 그가 ... 없었 그렇게
// 무거웠습니다). Returns the coordination, or null when t is not such.
ParseNode *coordinate_after_so_that(ParseNode *t, ParseNode *that, const ParseNode *clause) {
  if (t->CAT != sym::SENT || t->FUNC != sym::DECL || t->POS == sym::CONJ || t->next != nullptr ||
      clause->CAT != sym::SENT || clause->FUNC == sym::QUES || std::strcmp(that->DICT, "that") != 0 ||
      !has_so_before(t, that->DINDEX))
    return nullptr;
  int child_of_t = 0;
  for (const AttrsCell *c = t->ATTRS; c != nullptr; c = c->next)
    child_of_t |= c->child == that && c->relation == sym::MODS;
  if (!child_of_t) return nullptr;
  detach_child(t, that);
  ParseNode *second = copy_parse_tree(clause);
  second->next = nullptr;
  second->FUNC = sym::DECL;
  return coordinate_sentences(t, second, that);
}

}  // namespace

void attach_preceding_results(SegmentRecord *segment, SpanRecord *span) {
  SpanRecord *host = first_span_of_segment(segment);
  if (host == nullptr || host->results == nullptr || span == nullptr || span->results == nullptr) return;
  int d;
  char text[kDictSize] = "";
  const int plain = span->marker_position == 0 || !mark(span->start, 214);
  if (plain) {
    d = span->prev != nullptr ? span->prev->end : span->start - 1;
    copy_field(text, dict(first(d)));
  } else {
    attach_join_start(span->segment);
    ParseNode *t0 = host->results->tree;
    if (t0 == nullptr) return;
    if (t0->CAT == sym::NP) {
      d = t0->DINDEX;
      copy_field(text, t0->DICT);
    } else {
      d = last_np_before(span->start, text, sizeof text, t0);
    }
  }
  const ParseNode *chosen = best_span_result(span);
  if (chosen == nullptr) return;
  ParseNode *p = copy_parse_node(chosen);
  p->FUNC = 0;
  const SegmentRecord *own = span->segment;
  const int flag = plain && own != nullptr && own->next == nullptr && span->prev != nullptr &&
                   span->prev->segment == segment;
  SpanRecord *after = span->next;
  const int after_joins = after != nullptr && (after->kind == 22 || span_joins_next(0, span, after));
  const int inside = of_which_position > 0 && of_which_position >= span->start && of_which_position <= span->end;
  for (InActiveEdge *r = host->results; r != nullptr; r = r->next) {
    ParseNode *t = r->tree;
    if (t == nullptr) continue;
    ParseNode *n = inside ? t : find_word_node(d, text, t);
    if (after != nullptr && !after_joins) {
      if (p->CAT != sym::NP || p->LENGTH > 3 || (!test_indic(p, sym::QUOTED) && epred_is(t, "be")))
        set_indic(p, sym::COMMOD, true);
    } else if (after_joins) {
      set_indic(p, sym::COMMOD, false);
    }
    if (n == nullptr && leading_clause_segment != nullptr)
      n = t = best_span_result(first_span_of_segment(leading_clause_segment));
    if (n == nullptr) n = t;  // no word to hang it at: the clause itself takes it
    if (n == nullptr) continue;
    if (ParseNode *joined = coordinate_after_so_that(t, n, p)) {
      r->tree = joined;
      continue;
    }
    if (span->marker_position == 0 && p->next != nullptr) {
      hang_on_chain(n, copy_parse_tree(p));
      continue;
    }
    if (attaching_preceding && p->CAT == sym::VP && test_indic(p, sym::PASTPFORM)) turn_to_participle_phrase(p);
    join_segment_tree(flag, n, n, p);
  }
}

int attach_fronted_phrase(int flag, ParseNode *tree, SpanRecord *span) {
  if (tree == nullptr || span == nullptr || span->results == nullptr) return 1;
  int expected = 0;
  const ParseNode *best = fronted_phrase_of(span, &expected);
  if (best == nullptr) return 1;
  ParseNode *x = copy_parse_tree(best);
  x->PARENT = nullptr;
  if (expected) set_indic(x, sym::SENTBEGIN, true);
  switch (x->CAT) {
    case sym::PP: attach_tree(tree, sym::ADJUNCT, x); return 1;
    case sym::INFCL: attach_tree(tree, sym::TOINF, x); return 1;
    case sym::AVP:
      set_indic(x, sym::SBEGIN, true);
      set_indic(x, sym::SENTBEGIN, true);
      attach_tree(tree, sym::MODS, x);
      return 1;
    case sym::SUBCL: attach_tree(tree, sym::ADVCL, x); return 1;
    case sym::PRESP:
      if (tree->CAT == sym::VP && !test_indic(tree, sym::PLUR)) {
        attach_tree(tree, sym::SUBJ, x);
        tree->CAT = sym::SENT;
        tree->FUNC = sym::DECL;
      } else {
        attach_tree(tree, sym::PARTCL, x);
      }
      return 1;
    default: break;
  }
  if (x->CAT == sym::NP && test_indic(x, sym::TIME)) {
    attach_tree(tree, sym::MODS, x);
    return 1;
  }
  if (flag && x->CAT == sym::NP) {
    attach_fronted_np(tree, x);
    return 1;
  }
  if (x->CAT == sym::SENT) {
    hang_on_chain(x, tree);
    sentence_trees[0] = x;
    return 1;
  }
  if (segment_join_kind != 0 && x->CAT == sym::NP) return 0;
  if (!test_indic(x, sym::HUMAN) && !test_indic(x, sym::PRNOUN)) hang_on_chain(tree, x);
  else attach_tree(tree, sym::CALL, x);
  return 1;
}

ParseNode *chain_best_results(int n, SpanRecord **spans) {
  ParseNode *head = nullptr;
  for (int i = n - 1; i >= 0; --i) {
    ParseNode *t = best_result_tree(spans[i]);
    if (t == nullptr) continue;
    ParseNode *copy = copy_parse_tree(t);
    copy->PARENT = nullptr;
    if (head == nullptr) head = copy;
    else hang_on_chain(head, copy);
  }
  return head;
}

int parse_leading_segments(SegmentRecord *segment, SpanRecord **spans) {
  int k = 0;
  SegmentRecord *last = nullptr;
  for (SegmentRecord *s = segment; s != nullptr && k < kSegmentSpans; s = s->prev) {
    SpanRecord *f = first_span_of_segment(s);
    if (f == nullptr || (f->kind != 21 && f->kind != 82)) break;
    if (s->earlier[0] != nullptr) parse_segment(1, s->earlier[0], nullptr);
    if (s->earlier[1] != nullptr) parse_segment(2, s->earlier[1], nullptr);
    parse_segment(3, s, nullptr);
    spans[k++] = f;
    last = s;
  }
  if (last != nullptr) segment_list = last;
  return k;
}

}  // namespace vorlam
