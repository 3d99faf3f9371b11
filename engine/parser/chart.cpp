// The chart: vertices in one per-sentence array (reached by index) that are
// also linked as a list, and edges stored twice.
#include "engine/parser/chart.h"

#include <cassert>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"

namespace vorlam {

ChartVertex *chart_vertex_list = nullptr;  // vertex 0 of the current chart
int chart_last_vertex = -1;                // index of its last vertex
int chart_span_start = 0;                  // lowest start the parse may extend
static ChartVertex *chart_vertices = nullptr;  // the same vertices as an array
static int chart_edge_count = 0;               // inactive edges stored in this chart

ChartVertex *create_chart(int n) {
  assert(n >= 1);  // REQUIRES: at least one vertex
  // The vertices lie in one block, so chart_vertex can index them while the links serve
  // whole-chart walks. With n = 4 there are vertices 0 to 3, the positions around three words.
  chart_vertices = static_cast<ChartVertex *>(sent_alloc(sizeof(ChartVertex) * static_cast<std::size_t>(n)));
  for (int i = 0; i < n; ++i) {
    ChartVertex *v = &chart_vertices[i];
    v->index = i;
    v->next = i + 1 < n ? &chart_vertices[i + 1] : nullptr;
    v->prev = i > 0 ? &chart_vertices[i - 1] : nullptr;
  }
  chart_vertex_list = chart_vertices;
  chart_last_vertex = n - 1;
  chart_span_start = 0;
  chart_edge_count = 0;
  return chart_vertex_list;
}

ChartVertex *chart_vertex(int i) {
  if (chart_vertices == nullptr || i < 0 || i > chart_last_vertex) return nullptr;
  return &chart_vertices[i];
}

InActiveEdge *vertex_edges(int i, int selector) {
  ChartVertex *v = chart_vertex(i);
  if (v == nullptr) return nullptr;
  if (selector == kIncommingInActive) return v->IncommingInActive;
  if (selector == kOutgoingInActive) return v->OutgoingInActive;
  return nullptr;
}

ActiveEdge *vertex_active_edges(int i, int selector) {
  ChartVertex *v = chart_vertex(i);
  if (v == nullptr) return nullptr;
  if (selector == kIncommingActive) return v->IncommingActive;
  if (selector == kOutgoingActive) return v->OutgoingActive;
  return nullptr;
}

InActiveEdge *new_inactive_edge(int start, int end, int category) {
  auto *e = sent_new<InActiveEdge>();
  e->start = start;
  e->end = end;
  e->category = category;
  e->rule_code = -1;
  return e;
}

ActiveEdge *new_active_edge(int start, int end, int left_category) {
  auto *e = sent_new<ActiveEdge>();
  e->start = start;
  e->end = end;
  e->left_category = left_category;
  e->rule_code = -1;
  return e;
}

// The list links, the in-chart flag and the twin are left out because they belong to one stored
// edge: a further copy naming the same twin would break the pairing that check_chart tests. The
// tree is shared, so a change to it shows in both edges.
InActiveEdge *copy_inactive_edge(const InActiveEdge *edge) {
  auto *c = sent_new<InActiveEdge>();
  c->start = edge->start;
  c->end = edge->end;
  c->category = edge->category;
  c->rule_code = edge->rule_code;
  c->origin = edge->origin;
  c->target = edge->target;
  c->number = edge->number;
  c->factor = edge->factor;
  c->tree = edge->tree;
  return c;
}

void append_child_edge(ActiveEdge *active, InActiveEdge *child) {
  // The child's own links are overwritten, so it must be a free copy; an edge still in a vertex
  // list would cut that list short.
  child->next = nullptr;
  child->prev = nullptr;
  if (active->children == nullptr) {
    active->children = child;
    return;
  }
  InActiveEdge *last = active->children;
  while (last->next != nullptr) last = last->next;
  last->next = child;
  child->prev = last;
}

ActiveEdge *copy_active_edge(const ActiveEdge *edge) {
  auto *c = sent_new<ActiveEdge>();
  c->start = edge->start;
  c->end = edge->end;
  c->rule_code = edge->rule_code;
  c->left_category = edge->left_category;
  c->first_daughter = edge->first_daughter;
  c->remaining = edge->remaining;
  // The links between children sit in the children themselves, so two active edges sharing them
  // would both grow when one is extended.
  for (const InActiveEdge *child = edge->children; child != nullptr; child = child->next)
    append_child_edge(c, copy_inactive_edge(child));
  return c;
}

// Two edges are equal when span, category and trees agree; two absent edges are equal.
static int same_inactive_edge(const InActiveEdge *a, const InActiveEdge *b) {
  if (a == nullptr || b == nullptr) return a == b ? 1 : 0;
  if (a->start != b->start || a->end != b->end || a->category != b->category) return 0;
  return same_parse_tree(a->tree, b->tree);
}

// Setting the old head's prev is what lets unlink_inactive_edge remove an edge without searching
// the list.
static void push_inactive(InActiveEdge **head, InActiveEdge *edge) {
  edge->prev = nullptr;
  edge->next = *head;
  if (*head != nullptr) (*head)->prev = edge;
  *head = edge;
}

static void push_active(ActiveEdge **head, ActiveEdge *edge) {
  edge->prev = nullptr;
  edge->next = *head;
  if (*head != nullptr) (*head)->prev = edge;
  *head = edge;
}

int add_inactive_edge(InActiveEdge *edge, int start, int end) {
  ChartVertex *from = chart_vertex(start);
  ChartVertex *to = chart_vertex(end);
  if (start >= end || from == nullptr || to == nullptr) {
    edge->in_chart = 0;
    return 0;
  }
  // The span is written before the search because same_inactive_edge compares the edge's own start
  // and end.
  edge->start = start;
  edge->end = end;
  for (const InActiveEdge *old = from->OutgoingInActive; old != nullptr; old = old->next) {
    if (same_inactive_edge(old, edge)) {  // an equal edge is already stored?
      edge->in_chart = 0;
      return 0;
    }
  }
  // The number is given after the duplicate test and before the copy: refused edges use none up,
  // and the twin receives the same number. After edges 1 and 2 and a refused third, the next
  // stored edge is 3.
  edge->number = ++chart_edge_count;
  push_inactive(&from->OutgoingInActive, edge);
  InActiveEdge *twin = copy_inactive_edge(edge);
  push_inactive(&to->IncommingInActive, twin);
  edge->in_chart = twin->in_chart = 1;
  edge->twin = twin;
  twin->twin = edge;
  return 1;
}

int add_active_edge(ActiveEdge *edge, int start, int end) {
  ChartVertex *from = chart_vertex(start);
  ChartVertex *to = chart_vertex(end);
  if (start >= end || from == nullptr || to == nullptr) {
    edge->in_chart = 0;
    return 0;
  }
  edge->start = start;
  edge->end = end;
  push_active(&from->OutgoingActive, edge);
  // Equal active edges are not looked for here, unlike in add_inactive_edge. The twin has its own
  // copies of the children, so a later change to one side's children does not reach the other.
  ActiveEdge *twin = copy_active_edge(edge);
  push_active(&to->IncommingActive, twin);
  edge->in_chart = twin->in_chart = 1;
  edge->twin = twin;
  twin->twin = edge;
  return 1;
}

InActiveEdge *inactive_edges_spanning(int start, int end) {
  InActiveEdge *head = nullptr;
  InActiveEdge *last = nullptr;
  for (const InActiveEdge *e = vertex_edges(start, kOutgoingInActive); e != nullptr; e = e->next) {
    if (e->end != end) continue;
    // Copies are returned because the originals' next and prev belong to the vertex list; the
    // result is a list of its own, with the newest edge first.
    InActiveEdge *c = copy_inactive_edge(e);
    c->prev = last;
    if (last != nullptr) last->next = c;
    else head = c;
    last = c;
  }
  return head;
}

int count_child_edges(const ActiveEdge *active) {
  int n = 0;
  for (const InActiveEdge *c = active->children; c != nullptr; c = c->next) ++n;
  return n;
}

ActiveEdge *find_active_edge(int start, int end, int rule_code, int n) {
  for (ActiveEdge *a = vertex_active_edges(start, kOutgoingActive); a != nullptr; a = a->next)
    if (a->end == end && a->rule_code == rule_code && count_child_edges(a) == n) return a;
  return nullptr;
}

// Result 1 means the competition is settled inside active, 0 that both readings must live on. For
// a span of two words with the same FUNC, a score of 0.6 against an old 0.4 puts a copy in the
// child's place, 0.4 against 0.4 keeps the old child, and both return 1; over a single word the
// 0.4 tie returns 0.
int keep_better_last_child(ActiveEdge *active, InActiveEdge *e) {
  if (active->children == nullptr) return 0;
  InActiveEdge *last = active->children;
  while (last->next != nullptr) last = last->next;
  if (last->tree == nullptr || e->tree == nullptr) return 0;  // nothing to compare: keep both
  if (last->tree->FUNC != e->tree->FUNC) return 0;
  // Two trees over one word that tie are both kept: the tagger gives every
  // verb reading of a word the probability of all its verb tags, so a tie
  // there does not tell the past "let" (or its verb phrase) from the base
  // form, and only the rules further up (an imperative wants the base form)
  // can choose.
  if (e->tree->SCORE == last->tree->SCORE && e->end - e->start == 1 && last->end - last->start == 1) return 0;
  if (!(e->tree->SCORE > last->tree->SCORE)) return 1;  // a tie keeps the old child
  InActiveEdge *copy = copy_inactive_edge(e);
  copy->prev = last->prev;
  copy->next = nullptr;
  // The replaced child was the only one, so the edge that started the rule changes too;
  // first_daughter takes e itself, the stored edge, and not the copy.
  if (last->prev == nullptr) {
    active->children = copy;
    active->first_daughter = e;
  } else {
    last->prev->next = copy;
  }
  return 1;
}

// Takes out one side only; the caller must unlink the twin with the other selector, as
// reset_chart_for_parse does. Both links are cleared at the end, so a second call on the edge
// returns 0.
int unlink_inactive_edge(InActiveEdge *edge, int selector) {
  ChartVertex *v = nullptr;
  if (selector == kIncommingInActive) v = chart_vertex(edge->end);
  else if (selector == kOutgoingInActive) v = chart_vertex(edge->start);
  if (v == nullptr) return 0;
  InActiveEdge **head = selector == kIncommingInActive ? &v->IncommingInActive : &v->OutgoingInActive;
  if (edge->prev != nullptr) edge->prev->next = edge->next;
  else if (*head == edge) *head = edge->next;
  else return 0;  // not in this list
  if (edge->next != nullptr) edge->next->prev = edge->prev;
  edge->next = edge->prev = nullptr;
  return 1;
}

void copy_psimod_trees() {
  for (ChartVertex *v = chart_vertex_list; v != nullptr; v = v->next) {
    for (InActiveEdge *e = v->OutgoingInActive; e != nullptr; e = e->next) {
      if (e->tree == nullptr || !test_indic(e->tree, sym::PSIMOD)) continue;
      // The original is kept at hand so that the twin's tree is copied from it and not from the
      // copy already changed. With two separate trees, a later change to one leaves the other
      // alone.
      ParseNode *source = e->tree;
      e->tree = copy_parse_tree(source);
      e->tree->extra_int = e->number;  // a number, not a pointer: no pointer fits the field
      if (e->twin != nullptr) {
        e->twin->tree = copy_parse_tree(source);
        e->twin->tree->extra_int = e->number;
      }
    }
  }
}

// An edge of the span re-parse or of idiom recognition survives the reset
// when it is a PSIMOD edge not yet built by a rule, or an IRRINF one.
static int survives_reset(const InActiveEdge *e) {
  // Tested first, so a word edge stays even when it has no tree.
  if (e->origin == kOriginWord) return 1;
  if (e->tree == nullptr || !test_indic(e->tree, sym::PSIMOD)) return 0;
  return e->tree->rule_code == -1 || test_indic(e->tree, sym::IRRINF) ? 1 : 0;
}

void reset_chart_for_parse() {
  for (ChartVertex *v = chart_vertex_list; v != nullptr && v->index < chart_last_vertex; v = v->next) {
    v->IncommingActive = nullptr;
    v->OutgoingActive = nullptr;
  }
  // The last vertex can be skipped here, since no edge starts at it; edges that end there are
  // removed through their twins.
  for (ChartVertex *v = chart_vertex_list; v != nullptr && v->index < chart_last_vertex; v = v->next) {
    InActiveEdge *e = v->OutgoingInActive;
    while (e != nullptr) {
      // Saved first, because unlinking clears e->next.
      InActiveEdge *next = e->next;
      if (survives_reset(e)) {
        e->rule_code = -1;
      } else {
        unlink_inactive_edge(e, kOutgoingInActive);
        if (e->twin != nullptr) unlink_inactive_edge(e->twin, kIncommingInActive);
      }
      e = next;
    }
  }
}

InActiveEdge *find_edge_preferring_psimod(int category, int i) {
  // PP replaces ADV in the PSIMOD search alone; the fallback still asks for ADV.
  int wanted = category == sym::ADV ? sym::PP : category;
  InActiveEdge *psimod = nullptr;
  // The loop does not stop at a match, so with new edges at the head the oldest PSIMOD edge is
  // chosen, while the fallback below returns the newest of its category.
  for (InActiveEdge *e = vertex_edges(i, kOutgoingInActive); e != nullptr; e = e->next)
    if (e->category == wanted && e->tree != nullptr && test_indic(e->tree, sym::PSIMOD)) psimod = e;
  if (psimod != nullptr) return psimod;
  for (InActiveEdge *e = vertex_edges(i, kOutgoingInActive); e != nullptr; e = e->next)
    if (e->category == category) return e;
  return nullptr;
}

// ---- the invariant ----

static int inactive_list_holds(const InActiveEdge *head, int index, bool outgoing) {
  const InActiveEdge *prev = nullptr;
  for (const InActiveEdge *e = head; e != nullptr; prev = e, e = e->next) {
    if (e->prev != prev || e->start >= e->end) return 0;
    if ((outgoing ? e->start : e->end) != index) return 0;
    const InActiveEdge *t = e->twin;
    if (t == nullptr || t->twin != e) return 0;
    if (t->start != e->start || t->end != e->end || t->category != e->category || t->origin != e->origin) return 0;
  }
  return 1;
}

// Checks links, span and twin pairing, but unlike the inactive test it does not compare the twin's
// fields.
static int active_list_holds(const ActiveEdge *head, int index, bool outgoing) {
  const ActiveEdge *prev = nullptr;
  for (const ActiveEdge *e = head; e != nullptr; prev = e, e = e->next) {
    if (e->prev != prev || e->start >= e->end) return 0;
    if ((outgoing ? e->start : e->end) != index) return 0;
    if (e->twin == nullptr || e->twin->twin != e) return 0;
  }
  return 1;
}

// Both sides of each vertex are walked, so an edge is tested from its start and its twin from its
// end. Without a chart there is nothing to walk and the result is 1.
int check_chart() {
  for (const ChartVertex *v = chart_vertex_list; v != nullptr; v = v->next) {
    if (!inactive_list_holds(v->OutgoingInActive, v->index, true)) return 0;
    if (!inactive_list_holds(v->IncommingInActive, v->index, false)) return 0;
    if (!active_list_holds(v->OutgoingActive, v->index, true)) return 0;
    if (!active_list_holds(v->IncommingActive, v->index, false)) return 0;
  }
  return 1;
}

}  // namespace vorlam
