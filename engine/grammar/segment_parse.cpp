// Segment parsing: a chart per span, its complete parses selected and
// rescored into the span's results, and the driver that walks the segments
// and chooses the sentence tree.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/segments.h"
#include "engine/grammar/units.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/pattern.h"
#include "engine/parser/preparse.h"

namespace vorlam {

SegmentRecord *segments_to_join[kJoinSlots];
int segments_to_join_count = 0;
int join_positions[kJoinSlots];
int split_end = 0;
InActiveEdge *word_edge_lists[kWordEdgeSlots];
int word_edge_lists_dropped = 0;
ChartWord *chart_word_list = nullptr;
int sentence_tree_count = 0;
double sentence_tree_factors[kMaxSentenceTrees];
int title_like_segment = 0;
int part_after_first = 0;
int reparse_following = 0;
int attaching_preceding = 0;
ParseNode *object_clause_tree = nullptr;
int of_which_position = 0;
int start_span_combined = 0;
int kept_span_heads[kLatticeSlots];
std::FILE *parse_trace = nullptr;

namespace {

using namespace lat;

constexpr int kResultCategories[] = {sym::SENT, sym::NP,  sym::VP,   sym::PP,    sym::AVP,
                                     sym::AJP,  sym::RLCL, sym::SUBCL, sym::PRESP, sym::INFCL};

int is_result_category(int c) {
  for (int r : kResultCategories)
    if (r == c) return 1;
  return 0;
}

int is_wh_word(const char *word) { return is_relative_word(word); }

// The word nodes of a tree (its subtree and chain, each member's subtree),
// at most kLatticeSlots * 4 of them; -1 when there are more or the tree is
// deeper than any parse (a damaged tree).
int collect_word_nodes(const ParseNode *t, const ParseNode **out, int count, int depth) {
  if (depth > 64) return -1;
  for (const ParseNode *x = t; x != nullptr; x = x->next) {
    if (count < 0 || count >= kLatticeSlots * 4) return -1;
    out[count++] = x;
    for (const AttrsCell *c = x->ATTRS; c != nullptr && count >= 0; c = c->next)
      count = collect_word_nodes(c->child, out, count, depth + 1);
    if (count < 0) return -1;
  }
  return count;
}

// What one chart vertex carries, decided before the chart is made so that its
// size is what is put in.
struct VertexPlan {
  int position;           // a lattice word; -1 for results
  InActiveEdge *results;  // the results put in as one-vertex edges
};
constexpr int kPlanSlots = kLatticeSlots + 2 * kJoinSlots + 4;

struct ChartPlan {
  VertexPlan vertices[kPlanSlots];
  int count;
  int dropped;  // vertices that did not fit the plan (none for a lattice in use)
};

void plan_word(ChartPlan &plan, int position) {
  if (plan.count >= kPlanSlots) {
    plan.dropped++;
    return;
  }
  plan.vertices[plan.count++] = {position, nullptr};
}

void plan_results(ChartPlan &plan, InActiveEdge *results) {
  if (results == nullptr) return;
  if (plan.count >= kPlanSlots) {
    plan.dropped++;
    return;
  }
  plan.vertices[plan.count++] = {-1, results};
}

// Set by parse_segment_chart for the chart it builds: that chart takes the
// collected segments in. joined_at_separator tells the parse that followed
// that a segment went in after a separator (its vertex is in join_positions).
int chart_takes_joined = 0;
int joined_at_separator = 0;

int is_modal_word(const char *w) {
  static const char *const kModals[] = {"can",    "could", "did",   "do",     "does", "may",
                                        "might",  "must",  "shall", "should", "will", "would"};
  return word_in_table(w, kModals, 12);
}

// 1 when a word of the span carries a boundary mark or is "that".
int span_has_boundary_word(const SpanRecord *span) {
  for (int q = span->start; q <= span->end; ++q) {
    for (int m : {213, 219, 203, 215})
      if (mark(q, m)) return 1;
    if (dict_is(first(q), "that")) return 1;
  }
  return 0;
}

// 1 when the separator word before the segment J (at q) goes into the chart
// ahead of J's results.
int separator_goes_in(const SegmentRecord *j, int q, const ParseNode *w) {
  const SpanRecord *jf = j->spans[0];
  if (mark(q, 214) || jf->kind == 20) return 1;
  const SpanRecord *before = j->prev != nullptr && j->prev->span_count > 0 ? j->prev->spans[0] : nullptr;
  if (jf->kind == 14 || before == nullptr || (before->kind != 15 && before->kind != 14))
    return (jf->kind != 22 || !is_modal_word(dict(w))) && separator_join_allowed == 1 && j->earlier[0] == nullptr &&
           mark(q, 229);
  const SpanRecord *after = j->next != nullptr && j->next->span_count > 0 ? j->next->spans[0] : nullptr;
  return after != nullptr && (after->kind == 0 || after->kind == jf->kind);
}

// The first position with mark 214 strictly between the two positions; -1 for none.
int coordinator_between(int after, int before) {
  for (int q = after + 1; q < before; ++q)
    if (mark(q, 214)) return q;
  return -1;
}

ChartWord *new_chart_word(int vertex, int position, const char *text) {
  ChartWord *w = sent_new<ChartWord>();
  w->vertex = vertex;
  w->position = position;
  copy_field(w->text, text);
  ChartWord **slot = &chart_word_list;
  while (*slot != nullptr) slot = &(*slot)->next;
  *slot = w;
  return w;
}

void add_chart_word_cell(ChartWord *w, int category, const char *epred) {
  if (w->category_count < kChartWordCategories) w->categories[w->category_count++] = category;
  ChartWordCell *cell = sent_new<ChartWordCell>();
  cell->category = category;
  copy_field(cell->epred, epred);
  ChartWordCell **slot = &w->cells;
  while (*slot != nullptr) slot = &(*slot)->next;
  *slot = cell;
}

void set_tree_vertex(int vertex, ParseNode *tree) {
  if (tree == nullptr) return;
  tree->variant = vertex;
  for (AttrsCell *c = tree->ATTRS; c != nullptr; c = c->next) set_tree_vertex(vertex, c->child);
}

void add_word_edges_at(int vertex, int position) {
  ChartWord *w = new_chart_word(vertex, position, word_at(position));
  for (WordCandidate *c = first_candidate(position); c != nullptr; c = c->next) {
    if (c->leaf == nullptr) continue;
    add_chart_word_cell(w, c->category, c->leaf->EPRED);
    InActiveEdge *e = new_inactive_edge(vertex, vertex + 1, c->leaf->POS);
    e->origin = kOriginWord;
    e->tree = c->leaf;
    c->leaf->variant = vertex;
    if (add_inactive_edge(e, vertex, vertex + 1)) add_word_edge(position, e);
  }
}

void add_result_edges(int vertex, InActiveEdge *results) {
  ChartWord *w = new_chart_word(vertex, -1, "");
  for (InActiveEdge *r = results; r != nullptr; r = r->next) {
    if (r->tree == nullptr) continue;
    add_chart_word_cell(w, r->category, r->tree->EPRED);
    InActiveEdge *e = new_inactive_edge(vertex, vertex + 1, r->category);
    e->origin = kOriginWord;
    e->rule_code = r->rule_code;
    e->tree = r->tree;
    set_tree_vertex(vertex, r->tree);
    add_inactive_edge(e, vertex, vertex + 1);
  }
}

void add_end_marker(int vertex) {
  ChartWord *w = new_chart_word(vertex, -1, ".");
  add_chart_word_cell(w, sym::PUNC, ".");
}

void append_result(SpanRecord *span, InActiveEdge *edge) {
  edge->next = edge->prev = nullptr;
  if (span->results == nullptr) {
    span->results = edge;
    return;
  }
  InActiveEdge *last = span->results;
  while (last->next != nullptr) last = last->next;
  last->next = edge;
  edge->prev = last;
}

// An edge copy whose tree is the node's own shallow copy: what a result
// changes on its tree (features, SCORE, attached modifiers) stays off the
// chart's tree, which the combining steps may rescore again.
InActiveEdge *result_copy(const InActiveEdge *edge) {
  InActiveEdge *copy = copy_inactive_edge(edge);
  copy->next = copy->prev = nullptr;
  if (copy->tree != nullptr) copy->tree = copy_parse_node(copy->tree);
  return copy;
}

// Flags of the span's first word for the rescoring.
struct RescoreFlags {
  int subordinate, phrase, phrase_conj, relative, how, verb_phrase, imperative, sentence;
  int restricted;
};

RescoreFlags rescore_flags(int mode, const SpanRecord *span) {
  RescoreFlags f{};
  if (mode != 0 || is_start_span(span)) return f;
  const ParseNode *w = first(span->start);
  if (w == nullptr) return f;
  if (span->kind == 2 || span->kind == 20 || is_subordinator(w->DICT)) {
    f.subordinate = 1;
  } else if (!mark(span->start, 221) &&
             (span->kind == 12 || span->kind == 6 || has(span->start, sym::PREP))) {
    (has(span->start, sym::CONJ) ? f.phrase_conj : f.phrase) = 1;
  } else if (is_wh_word(w->DICT) && std::strcmp(w->DICT, "that") != 0) {
    f.relative = 1;
  } else if (std::strcmp(w->DICT, "how") == 0) {
    f.how = 1;
  } else if (span->kind == 3) {
    f.verb_phrase = 1;
  } else if (span->kind == 22 && segment_list != nullptr && span == segment_list->spans[0]) {
    f.imperative = 1;
  } else if (mark(span->start, 222) || mark(span->start, 220)) {
    f.sentence = 1;
  }
  f.restricted = f.subordinate || f.phrase || f.phrase_conj || f.relative || f.verb_phrase || f.imperative;
  return f;
}

// 1 when the rescoring records x at once (steps e to k of the selection);
// 0 to skip it.
int select_result(int mode, const RescoreFlags &f, const SpanRecord *span, const InActiveEdge *x) {
  const ParseNode *t = x->tree;
  const int c = x->category;
  if (f.sentence && c == sym::SENT) return 1;
  if (f.relative && c == sym::RLCL && t->FWORD != nullptr && t->FUNC != sym::IDWHCL) return 1;
  if (f.verb_phrase && c == sym::VP) return 1;
  if (f.imperative && ((c == sym::VP && test_indic(t, sym::INFFORM)) || (c == sym::SENT && t->FUNC == sym::IMPR)))
    return 1;
  if (f.verb_phrase && t->POS == sym::CONJ) {
    const ParseNode *m = get_child_role(t, sym::CMODS);
    return m != nullptr && m->POS == sym::VERB;
  }
  if (f.subordinate) {
    if (reparse_following) return c == sym::SUBCL;
    return c == sym::SUBCL || c == sym::RLCL || (c == sym::SENT && has_child_role(t, sym::ADVCL));
  }
  if (f.phrase_conj && (t->CAT == sym::PP || t->CAT == sym::SUBCL)) return 1;
  if (t->CAT == sym::PP)
    return mode != 0 || is_start_span(span) || f.phrase || test_indic(t, sym::PSIMOD);
  if (t->CAT == sym::SENT && t->FUNC != sym::IDWHCL && (span->kind == 15 || span->kind == 14 || span->kind == 0))
    return 1;
  return !f.restricted;
}

}  // namespace

// ---- records ----

int is_start_span(const SpanRecord *span) {
  return segment_list != nullptr && segment_list->prev == nullptr && segment_list->span_count > 0 &&
         span == segment_list->spans[0];
}

int count_results(const SpanRecord *span) {
  int n = 0;
  for (const InActiveEdge *r = span != nullptr ? span->results : nullptr; r != nullptr; r = r->next) ++n;
  return n;
}

namespace {

// 1 when the node stands for more words than its own: an idiom, a compound
// or a multiword token (its DICT is not the word at its position).
int node_of_several_words(const ParseNode *x) {
  if (x->IDIOM || x->multiword != nullptr) return 1;
  const ParseNode *w = x->DINDEX >= 0 && x->DINDEX < lattice_size ? first(x->DINDEX) : nullptr;
  return w != nullptr && std::strcmp(w->DICT, x->DICT) != 0;
}

// 1 when the word was cut to its field: a single word as long as the field
// (no English word is), or a multiword token longer than it.
int word_cut_to_field(const ParseNode *w) {
  if (std::strlen(w->DICT) < static_cast<std::size_t>(kDictSize) - 1) return 0;
  if (w->multiword != nullptr) return std::strlen(w->multiword) >= static_cast<std::size_t>(kDictSize);
  for (const char *c = w->DICT; *c != '\0'; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c)) == 0) return 0;  // a token of several words or marks
  return 1;
}

}  // namespace

namespace {

// Marks in `held` the positions whose words the tree holds (an idiom or
// compound node holds the words it stands for). 0 when a word other than a
// coordinator stands twice at its position, or the tree is too large or too
// deep for a parse.
// 1 when the word is a filler bound to a slot of the idiom node, or a word
// inside such a filler's phrase: the idiom node takes the position of the
// first word after its own, which may be a determiner of the filler (at the
// end of this page: the node stands at "this", the filler is "page").
int filler_of_idiom(const ParseNode *idiom, const ParseNode *word) {
  if (idiom->IDIOM != 1) return 0;
  int depth = 0;
  const ParseNode *filler = word;
  while (filler != nullptr && filler->PARENT != idiom) {
    if (++depth > 64) return 0;  // deeper than any parse
    filler = filler->PARENT;
  }
  if (filler == nullptr) return 0;
  for (const PredCell *c = idiom->PRED; c != nullptr; c = c->next)
    if (c->slot == filler) return 1;
  return 0;
}

int mark_held_words(const ParseNode *tree, int *held) {
  const ParseNode *nodes[kLatticeSlots * 4];
  const int n = collect_word_nodes(tree, nodes, 0, 0);
  if (n < 0) return 0;
  for (int i = 0; i < n; ++i) {
    const ParseNode *x = nodes[i];
    const int d = x->DINDEX;
    // (A coordinator stands twice: as the coordination and as its word.)
    // (An idiom built round one of its slots' words, "too ADJ TO_INF", shares
    // that word's position with its filler.)
    for (int j = i + 1; j < n; ++j)
      if (nodes[j]->DINDEX == d && x->DICT[0] != '\0' && std::strcmp(x->DICT, nodes[j]->DICT) == 0 &&
          x->POS != sym::CONJ && nodes[j]->POS != sym::CONJ && !filler_of_idiom(x, nodes[j]) &&
          !filler_of_idiom(nodes[j], x))
        return 0;
    if (d < 0 || d >= kLatticeSlots) continue;
    held[d] = 1;
    if (node_of_several_words(x) && 0 <= x->start && x->start <= d && d <= x->end && x->end < kLatticeSlots)
      for (int q = x->start; q <= x->end; ++q) held[q] = 1;
  }
  return 1;
}

int span_held(const SpanRecord *s, const int *held) {
  for (int q = s->start; q <= s->end && q < kLatticeSlots; ++q)
    if (q >= 0 && held[q]) return 1;
  return s->start > s->end;
}

}  // namespace

namespace {

// A command or a bare verb phrase (a command before the parse has named it
// one): a step of an instruction.
int is_step(const ParseNode *t) { return t->FUNC == sym::IMPR || t->CAT == sym::VP; }

// Takes the unit `copy` (with its own chain, which ends at `tail`) out of
// the chain that starts at `head`; the new head of that chain. The tail is
// the one the copy had before it was linked in: a copy put before the root
// links on to the root, and walking its chain would take the whole sentence
// out with it.
ParseNode *unhang_from_chain(ParseNode *head, const ParseNode *copy, const ParseNode *tail) {
  if (head == copy) return tail->next;
  for (ParseNode *x = head; x != nullptr; x = x->next)
    if (x->next == copy) {
      x->next = tail->next;
      break;
    }
  return head;
}

// The last word position of the tree (its chain included); kLatticeSlots
// when the tree is too large or too deep to tell.
int last_position(const ParseNode *t) {
  const ParseNode *nodes[kLatticeSlots * 4];
  const int n = collect_word_nodes(t, nodes, 0, 0);
  if (n < 0) return kLatticeSlots;
  int last = -1;
  for (int i = 0; i < n; ++i)
    if (nodes[i]->DINDEX > last) last = nodes[i]->DINDEX;
  return last;
}

// The root's phrases that come before the step put in front of it ("To
// print the page" or "If you want" before "open the file, then click
// Print") go with that step, which now opens the sentence: 그 페이지를
// 인쇄하려면 그 파일을 여십시오. 그런 다음 ...
void move_leading_phrases(ParseNode *root, ParseNode *step, int step_start) {
  ParseNode *lead[kLatticeSlots];
  int k = 0;
  for (const AttrsCell *c = root->ATTRS; c != nullptr && k < kLatticeSlots; c = c->next)
    if (c->child->DINDEX < step_start && last_position(c->child) < step_start) lead[k++] = c->child;
  // Put in front one by one from the last, so that they keep their order.
  for (int i = k - 1; i >= 0; --i) {
    const int relation = lead[i]->FUNC;
    detach_child(root, lead[i]);
    put_first_child(step, lead[i], relation);
    lead[i]->PARENT = step;
  }
}

}  // namespace

ParseNode *keep_lost_spans(ParseNode *root, int commands_only) {
  if (root == nullptr) return root;
  int held[kLatticeSlots] = {};
  if (!mark_held_words(root, held)) return root;
  const int root_head = root->DINDEX;
  ParseNode *head = root;
  ParseNode *last_before = nullptr;  // the last command put before the root
  for (const SpanRecord *s = span_list; s != nullptr; s = s->next) {
    if (span_held(s, held)) continue;
    const ParseNode *t = best_span_result(s);
    if (t == nullptr) continue;
    const int step = is_step(t);
    if (commands_only && !step) continue;
    ParseNode *copy = copy_parse_tree(t);
    copy->PARENT = nullptr;
    ParseNode *tail = copy;
    while (tail->next != nullptr) tail = tail->next;
    // In a command, a command (or a bare verb phrase) whose words come before
    // the sentence's head is a step done before it ("To remove a password,
    // open the document, then save"): it goes before the root, or the steps
    // would come out in the wrong order. Anything else follows the sentence.
    ParseNode *const before_was = last_before;
    if (root->FUNC == sym::IMPR && step && s->end < root_head) {
      ParseNode *&link = last_before != nullptr ? last_before->next : head;
      tail->next = link;
      link = copy;
      last_before = tail;
    } else {
      hang_on_chain(head, copy);
    }
    // A result that reaches past its span to a word the tree holds would
    // give that word twice, and the whole sentence would stay as written.
    int now_held[kLatticeSlots] = {};
    if (!mark_held_words(head, now_held)) {
      last_before = before_was;
      head = unhang_from_chain(head, copy, tail);
      continue;
    }
    for (int q = 0; q < kLatticeSlots; ++q) held[q] = now_held[q];
    if (0 <= copy->DINDEX && copy->DINDEX < kLatticeSlots) kept_span_heads[copy->DINDEX] = 1;
    if (last_before == tail && before_was == nullptr) move_leading_phrases(root, copy, s->start);
    std::fprintf(parse_trace != nullptr ? parse_trace : stderr,
                 "parse: the words of span %d-%d were in no tree; kept on the chain of \"%s\"\n", s->start, s->end,
                 root->EPRED);
  }
  return head;
}

int is_kept_span_head(int position) {
  return 0 <= position && position < kLatticeSlots && kept_span_heads[position];
}

int check_tree_words(const ParseNode *tree, int spans) {
  if (tree == nullptr) return 0;
  int held[kLatticeSlots] = {};
  if (!mark_held_words(tree, held)) return 0;
  for (int p = 0; p + 1 < lattice_size; ++p) {
    const ParseNode *w = first(p);
    if (w != nullptr && word_cut_to_field(w)) return 0;  // no tree can give it whole
  }
  if (!spans) return 1;
  // A span none of whose words the tree holds was lost whole.
  for (const SpanRecord *s = span_list; s != nullptr; s = s->next)
    if (!span_held(s, held)) return 0;
  return 1;
}

int is_content_category(int c) {
  return c == sym::NOUN || c == sym::VERB || c == sym::PREP || c == sym::ADV || c == sym::ADJ || c == sym::PRON ||
         c == sym::CONJ;
}

void reset_segment_parse_state() {
  reset_span_state();
  segment_join_kind = 0;
  for (int i = 0; i < kJoinSlots; ++i) {
    segments_to_join[i] = nullptr;
    join_positions[i] = -1;
  }
  segments_to_join_count = 0;
  split_end = 0;
  for (InActiveEdge *&list : word_edge_lists) list = nullptr;
  word_edge_lists_dropped = 0;
  chart_word_list = nullptr;
  sentence_tree_count = 0;
  reparse_following = attaching_preceding = 0;
  object_clause_tree = nullptr;
  of_which_position = 0;
  start_span_combined = 0;
  for (int &k : kept_span_heads) k = 0;
  clear_clause_units();
}

// ---- the chart of a span ----

int add_word_edge(int position, const InActiveEdge *edge) {
  if (position < 0 || position >= kWordEdgeSlots) {
    word_edge_lists_dropped++;
    return 0;
  }
  for (const InActiveEdge *x = word_edge_lists[position]; x != nullptr; x = x->next)
    if (x->category == edge->category && x->tree != nullptr && edge->tree != nullptr &&
        std::strcmp(x->tree->EPRED, edge->tree->EPRED) == 0)
      return 0;
  InActiveEdge *copy = copy_inactive_edge(edge);
  copy->prev = nullptr;
  copy->next = word_edge_lists[position];
  if (copy->next != nullptr) copy->next->prev = copy;
  word_edge_lists[position] = copy;
  return 1;
}

int span_chart_start(const SpanRecord *span) {
  const int start = span->start;
  if (span->end == start) return start;
  if (span->kind == 11 || span->kind == 13 || span->kind >= 100 || span->end < start + 2) {
    const ParseNode *w = first(start);
    static const char *const kJoiners[] = {"and", "but", "or"};
    if (w != nullptr && (word_in_table(w->EPRED, kJoiners, 3) || std::strcmp(w->DICT, "not") == 0 ||
                         std::strcmp(w->DICT, "never") == 0))
      return start + 1;
    return start;
  }
  // A leading word stays in the chart unless a sub-span carries it: the
  // sub-spans' trees are attached to every result, nothing else would bring
  // the word back into the tree.
  int f = start;
  for (const SpanRecord *q = span->subspans; q != nullptr; q = q->next)
    if (q->start <= f && q->end >= f) f = q->end + 1;
  return f <= span->end ? f : span->end;
}

namespace {

// Puts the collected segments into the chart of the start segment's span, the
// one nearest to it first: each one's first-span results as one-vertex edges,
// after the separator word before it where one goes in. split_end becomes the
// vertex after the last results put in, the vertex the span's results must
// reach. Returns 1 when a segment went in after a separator: the segments
// are joined now, and the next segment is not put in again.
int plan_joined_segments(ChartPlan &plan, int index, const SpanRecord *span) {
  if (segment_join_mode != 1 || segment_join_kind != 0 || (index != 0 && !span_has_boundary_word(span))) return 0;
  int separated = 0;
  for (int i = segments_to_join_count - 1; i >= 0; --i) {
    SegmentRecord *j = segments_to_join[i];
    SpanRecord *jf = j != nullptr && j->span_count > 0 ? j->spans[0] : nullptr;
    if (jf == nullptr || jf->results == nullptr) continue;
    const SpanRecord *earlier = j->earlier[0] != nullptr && j->earlier[0]->span_count > 0 ? j->earlier[0]->spans[0] : nullptr;
    const int q = (earlier != nullptr ? earlier->start : jf->start) - 1;
    const ParseNode *w = first(jf->start);
    if (q >= 0 && (mark(q, 229) || mark(q, 214))) {
      join_positions[i] = plan.count;
      if (jf->kind == 77) {
        plan_word(plan, jf->start);
      } else if (mark(q, 229) && (mark(jf->start, 214) || dict_is(w, "so") || dict_is(w, "then") || dict_is(w, "yet"))) {
        plan_word(plan, q);
        plan_word(plan, jf->start);
      } else if (separator_goes_in(j, q, w)) {
        plan_word(plan, q);
      }
      separated = 1;
    }
    plan_results(plan, jf->results);
    split_end = plan.count;
  }
  if (separated) {
    segment_join_mode = 0;
    joined_at_separator = 1;
  }
  return separated;
}

}  // namespace

int build_span_chart(int index, SegmentRecord *segment, SpanRecord *next_first) {
  SpanRecord *span = segment->spans[index];
  for (InActiveEdge *&list : word_edge_lists) list = nullptr;
  chart_word_list = nullptr;

  ChartPlan plan{};
  const int f = span_chart_start(span);
  for (int q = f; q <= span->end; ++q) plan_word(plan, q);
  SpanRecord *next_span = index + 1 < segment->span_count ? segment->spans[index + 1] : nullptr;
  if (next_span != nullptr && next_span->results != nullptr) {
    const int c = coordinator_between(span->end, next_span->start);
    if (c >= 0) plan_word(plan, c);
    plan_results(plan, next_span->results);
  }
  split_end = 0;
  joined_at_separator = 0;
  if (chart_takes_joined && plan_joined_segments(plan, index, span)) next_first = nullptr;
  if (next_first != nullptr && next_first->results != nullptr && span_joins_next(index, span, next_first)) {
    if (mark(next_first->start - 1, 229)) plan_word(plan, next_first->start - 1);
    else if (mark(next_first->start, 214)) plan_word(plan, next_first->start);
    plan_results(plan, next_first->results);
  }

  const int n = plan.count + 2;  // the end marker's vertex and the closing vertex
  span->chart = create_chart(n);
  chart_first_position = f;
  for (int v = 0; v < plan.count; ++v) {
    if (plan.vertices[v].position >= 0) add_word_edges_at(v, plan.vertices[v].position);
    else add_result_edges(v, plan.vertices[v].results);
  }
  add_end_marker(plan.count);
  return n;
}

// ---- selecting the parses ----

int accept_leftover_edge(const InActiveEdge *edge) {
  const int c = edge->category;
  if (c == sym::NOUN && edge->tree != nullptr && test_indic(edge->tree, sym::QUOTED)) return 1;
  if (is_content_category(c) || c == sym::BINFCL) return 0;
  const char *name = symbol_name(c);
  const std::size_t len = name != nullptr ? std::strlen(name) : 0;
  return len > 0 && !(name[len - 1] >= '0' && name[len - 1] <= '9');
}

void record_span_result(int keep_all, SpanRecord *span, const InActiveEdge *edge) {
  InActiveEdge *x = result_copy(edge);
  ParseNode *t = x->tree;
  if (t == nullptr) return;
  if (t->CAT == sym::NP)
    for (int code : {sym::PSMOD, sym::PSMODS, sym::XMOD}) set_indic(t, code, false);
  if (x->category == sym::PP && span->prev != nullptr && span->prev->segment == span->segment) {
    set_indic(t, sym::SENTBEGIN, false);
    set_indic(t, sym::SBEGIN, false);
  }
  const SpanRecord *sub = span->subspans;
  const ParseNode *sub_first = sub != nullptr ? first(sub->start) : nullptr;
  if (sub_first != nullptr && (dict_is(sub_first, "not") || dict_is(sub_first, "never"))) {
    int negated = 0;
    for (AttrsCell *c = t->ATTRS; c != nullptr; c = c->next)
      if (c->relation == sym::CMODS && c->child->DINDEX <= span->end) {
        set_indic(c->child, sym::NEG, true);
        negated = 1;
      }
    if (!negated) set_indic(t, sym::NEG, true);
  }
  // A span of two words that opens with "not" or "never" ("Not available.",
  // "Never important.", and the first half of "Not important, but useful.")
  // is parsed without that word (span_chart_start); the negation goes back
  // on its result, which else said the opposite (사용 가능합니다).
  const ParseNode *lead = first(span->start);
  if (lead != nullptr && (dict_is(lead, "not") || dict_is(lead, "never")) &&
      span_chart_start(span) == span->start + 1)
    set_indic(t, sym::NEG, true);
  if (span->results == nullptr || keep_all) {
    append_result(span, x);
    return;
  }
  for (InActiveEdge *r = span->results; r != nullptr; r = r->next) {
    if (r->category != x->category || r->tree == nullptr || r->tree->FUNC != t->FUNC) continue;
    if (t->SCORE > r->tree->SCORE) {
      r->tree = t;
      r->rule_code = x->rule_code;
      r->factor = x->factor;
    }
    return;
  }
  append_result(span, x);
}

void rescore_full_parses(int mode, int first_vertex, int last, SpanRecord *span) {
  RescoreFlags f = rescore_flags(mode, span);
  const int keep_all = is_start_span(span);
  span->results = nullptr;
  for (InActiveEdge *x = inactive_edges_spanning(first_vertex, last); x != nullptr;) {
    InActiveEdge *following = x->next;
    const ParseNode *chart_tree = x->tree;
    x->next = nullptr;
    if (chart_tree == nullptr ||
        !(is_result_category(x->category) || (span->start == span->end && chart_tree->POS == sym::CONJ))) {
      x = following;
      continue;
    }
    // The factors go on a copy: the chart's tree keeps its own SCORE, so a
    // second rescoring of the same chart starts from it again.
    ParseNode *t = copy_parse_node(chart_tree);
    x->tree = t;
    x->factor = 1.0;
    if (t->CAT == sym::NP && f.how) {
      mult_score(t, 15.0);
      x->factor *= 15.0;
    }
    if (f.imperative && t->CAT == sym::VP && !test_indic(t, sym::INFFORM)) f.imperative = 0;
    if (sentence_mark != '?' && t->FUNC == sym::QUES) {
      x = following;
      continue;
    }
    if (t->CAT == sym::SENT && t->FUNC != sym::IDWHCL && (span->kind == 15 || span->kind == 14 || span->kind == 0) &&
        is_reporting_verb(t->EPRED, 0)) {
      const ParseNode *obj = get_child_role(t, sym::OBJ);
      if (obj != nullptr && obj->CAT == sym::RLCL) {
        mult_score(t, 25.0);
        x->factor *= 25.0;
      }
    }
    if (select_result(mode, f, span, x)) record_span_result(keep_all, span, x);
    x = following;
  }
  if (span->results != nullptr) return;
  for (InActiveEdge *x = inactive_edges_spanning(first_vertex, last); x != nullptr; x = x->next)
    if (accept_leftover_edge(x)) {
      x->factor = 1.0;
      record_span_result(keep_all, span, x);
    }
}

void parse_embedded_spans(SpanRecord *span) {
  for (SpanRecord *q = span->subspans; q != nullptr; q = q->next) {
    SegmentRecord *own = new_segment_record();
    SegmentRecord *holder = q->segment;
    add_segment_span(own, q);
    parse_segment(3, own, nullptr);
    q->segment = holder != nullptr ? holder : span->segment;
    const ParseNode *k = nullptr;
    double b = 0.0;
    for (const InActiveEdge *r = q->results; r != nullptr; r = r->next) {
      const ParseNode *t = r->tree;
      if (t == nullptr) continue;
      if (t->CAT == sym::AVP || t->CAT == sym::PP) {
        if (t->SCORE > b) {
          k = t;
          b = t->SCORE;
        }
      } else if (t->POS == sym::CONJ && (!is_start_span(span) || span->kind < 77)) {
        k = t;
      }
    }
    if (k == nullptr) continue;
    for (InActiveEdge *r = span->results; r != nullptr; r = r->next) {
      if (r->tree == nullptr) continue;
      ParseNode *m = copy_parse_tree(k);
      set_indic(m, sym::SBEGIN, true);
      attach_tree(r->tree, sym::MODS, m);
    }
  }
}

// ---- spans and segments ----

void parse_span(int mode, int index, SegmentRecord *segment, SpanRecord *next_first) {
  SpanRecord *span = segment->spans[index];
  const int n = build_span_chart(index, segment, next_first);
  const int x_joins = next_first != nullptr && next_first->results != nullptr &&
                      span_joins_next(index, span, next_first);
  int window = x_joins ? n - 2 : n - 1;
  if (mark(span->end + 1, 214)) window--;

  LatticeSpan shape{};
  init_span(span->start, span->end, &shape);
  const int opener = category_run_end(&shape, sym::ADV, 0);
  segment_allows_rlcl =
      segment == segment_list || (!mark(opener, 203) && !is_wh_word(dict(first(opener)))) ? 0 : 1;
  if (mode == 1) {
    recognize_idioms(window, 0, 0);
    copy_psimod_trees();
    reset_chart_for_parse();
  }
  parse_span_timed(0, n - 1);
  rescore_full_parses(0, 0, n - 2, span);

  if (span->results == nullptr) {
    span->chart = nullptr;
    if (index == 0 && joined_at_separator)
      fill_joined_span_results(n, segment);
    else if (segment->span_count == 1)
      fill_span_results(n, segment, next_first != nullptr ? next_first->segment : nullptr);
    else
      fill_segment_span_results(index, n, segment, next_first != nullptr ? next_first->segment : nullptr);
  } else if (span->subspans != nullptr) {
    parse_embedded_spans(span);
  }
  if (span->results != nullptr) prune_span_results(span);
  if (index == 0) {
    SegmentRecord *second = segment->earlier[1];
    if (second != nullptr && second->span_count > 0 && second->spans[0]->results != nullptr)
      attach_preceding_results(segment, second->spans[0]);
    if (next_first != nullptr && next_first->results != nullptr && !span_joins_next(0, span, next_first))
      attach_preceding_results(segment, next_first);
  }
}

namespace {

// 1 when the last span of a segment takes the next segment's first span.
int last_span_takes_next(const SegmentRecord *segment, const SpanRecord *x) {
  if (x == nullptr || segment->earlier[1] == nullptr) return 0;
  const SpanRecord *last = segment->spans[segment->span_count - 1];
  const int c = cat(last->end);
  if (c == sym::VERB || c == sym::ADJ || mark(last->end, 214)) return 1;
  for (int m : {213, 219, 203, 215})
    if (mark(last->end, m)) return 1;
  LatticeSpan shape{};
  init_span(x->start, x->end, &shape);
  return cat(category_run_end(&shape, sym::ADV, 0)) == sym::VERB;
}

void parse_earlier_lists(SegmentRecord *segment) {
  if (segment->earlier[0] != nullptr) parse_segment(1, segment->earlier[0], nullptr);
  if (segment->earlier[1] != nullptr) parse_segment(2, segment->earlier[1], nullptr);
}

SpanRecord *first_span(const SegmentRecord *segment) {
  return segment != nullptr && segment->span_count > 0 ? segment->spans[0] : nullptr;
}

void collect_for_join(SegmentRecord *segment) {
  if (segments_to_join_count < kJoinSlots) segments_to_join[segments_to_join_count++] = segment;
}

void join_collected(SegmentRecord *segment) {
  if (segment == join_target_segment && segment_join_kind != 0 && segments_to_join_count > 0)
    join_segment_trees(segment);
}

}  // namespace

void parse_segment(int mode, SegmentRecord *segment, SegmentRecord *next) {
  if (segment == nullptr || segment->span_count < 1) return;
  if (mode == 1 || mode == 2) {
    for (int i = segment->span_count - 1; i >= 0; --i) parse_span(1, i, segment, nullptr);
    return;
  }
  SpanRecord *x = first_span(next);
  const int last = segment->span_count - 1;
  if (last == 0) {
    parse_span(1, 0, segment, x);
  } else {
    const int used_up = last_span_takes_next(segment, x);
    parse_span(1, last, segment, used_up ? x : nullptr);
    for (int i = last - 1; i >= 1; --i) parse_span(1, i, segment, nullptr);
    parse_span(1, 0, segment, used_up ? nullptr : x);
    if (!used_up && x != nullptr) x->results = nullptr;
  }
  SpanRecord *earlier = first_span(segment->earlier[0]);
  if (earlier != nullptr && earlier->results != nullptr) attach_preceding_results(segment, earlier);
}

void parse_segment_chart(int index, SegmentRecord *segment, SegmentRecord *next) {
  SpanRecord *x = first_span(next);
  chart_takes_joined = 1;
  parse_span(1, index, segment, x);
  chart_takes_joined = 0;
  if (index == 0) return;
  for (int i = index - 1; i >= 1; --i) parse_span(1, i, segment, nullptr);
  chart_takes_joined = 1;
  parse_span(1, 0, segment, x);
  chart_takes_joined = 0;
}

int parse_segments() {
  for (int &p : join_positions) p = -1;
  start_span_combined = 0;
  object_clause_tree = nullptr;
  reparse_following = 0;
  segments_to_join_count = 0;
  if (segment_list == nullptr) return 0;
  if (leading_clause_segment != nullptr) parse_segment(3, leading_clause_segment, nullptr);

  int pending = join_start_segment != nullptr;
  SegmentRecord *last = segment_list;
  while (last->next != nullptr) last = last->next;
  for (SegmentRecord *s = last; s != nullptr && s != segment_list; s = s->prev) {
    parse_earlier_lists(s);
    if (segment_join_mode == 0 || pending) {
      parse_segment(3, s, s->next);
    } else if (s == join_target_segment) {
      parse_segment_chart(s->span_count - 1, s, nullptr);
      join_collected(s);
    } else {
      parse_segment(3, s, nullptr);
    }
    if (s == join_start_segment) {
      pending = 0;
      if (mark(first_span(s)->start, 214)) attach_join_start(s);
    }
    if (segment_join_mode == 1 && !pending && first_span(s)->results != nullptr) collect_for_join(s);
  }

  SegmentRecord *f = segment_list;
  parse_earlier_lists(f);
  if (segment_join_mode == 0) {
    if (f->next == nullptr && f->prev == nullptr) parse_segment(3, f, nullptr);
    else parse_segment_chart(f->span_count - 1, f, f->next);
  } else {
    parse_segment_chart(f->span_count - 1, f, nullptr);
    join_collected(f);
  }

  int n;
  if (title_like_segment == 1) check_title_like();
  n = title_like_segment == 1 ? choose_title_tree() : choose_sentence_tree();
  if (n < 2) {
    sentence_tree_count = n - 1 > 0 ? n - 1 : 0;
    return 0;
  }
  ParseNode *&root = sentence_trees[0];

  if (f->prev != nullptr) {
    SpanRecord *leading[kSegmentSpans] = {};
    const int k = parse_leading_segments(f->prev, leading);
    ParseNode *t = k > 0 ? chain_best_results(k, leading) : nullptr;
    if (t != nullptr) root = attach_leading_tree(root, t);

    reparse_following = 1;
    segments_to_join_count = 0;
    int index = 0;
    // The noun-phrase segments already hung in as the leading tree are not
    // attached a second time.
    SegmentRecord *rest = f->prev;
    for (int i = 0; i < k && rest != nullptr; ++i, ++index) rest = rest->prev;
    for (SegmentRecord *p = rest; p != nullptr; p = p->prev, ++index) {
      parse_earlier_lists(p);
      parse_segment(3, p, nullptr);
      join_collected(p);
      SpanRecord *first_of_p = first_span(p);
      if (first_of_p->results != nullptr && attach_fronted_phrase(index, root, first_of_p) == 0) collect_for_join(p);
    }
    reparse_following = 0;
  }

  if (preceding_segment_count > 0) {
    attaching_preceding = 1;
    for (int i = preceding_segment_count - 1; i >= 0; --i) {
      SegmentRecord *p = preceding_segments[i];
      parse_segment(3, p, nullptr);
      if (first_span(p)->results != nullptr) attach_preceding_results(p->nested_under, first_span(p));
    }
    attaching_preceding = 0;
  }

  if (object_clause_tree != nullptr) {
    ParseNode *o = object_clause_tree;
    ParseNode *obj = get_child_role(o, sym::OBJ);
    if (obj != nullptr && !has_child_role(o, sym::SUBJ)) {
      own_attrs(o);
      unlink_child_role(o, obj, sym::OBJ);
      attach_tree(o, sym::SUBJ, obj);
    }
    attach_tree(o, sym::OBJ, root);
    o->FUNC = sym::DECL;
    o->CAT = sym::SENT;
    root = o;
  }
  if (leading_clause_segment != nullptr) {
    if (ParseNode *t = best_span_result(first_span(leading_clause_segment))) {
      ParseNode *host = copy_parse_node(t);
      attach_tree(host, sym::OBJ, root);
      root = host;
    }
  }
  for (int i = 0; i < set_aside_segment_count; ++i) {
    SegmentRecord *s = set_aside_segments[i];
    parse_segment(3, s, nullptr);
    if (ParseNode *t = best_span_result(first_span(s))) {
      attach_tree(root, sym::MODS, copy_parse_tree(t));
    }
  }
  // A preceding segment is hung on its host's result trees, of which the
  // sentence tree is a copy: where it lands on the host's top node rather
  // than on a word below it ("First, open the file" with "open" read as an
  // adjective: the host is the lone "first"), the copy never sees it and its
  // words would be lost; they go on the chain as a unit of their own.
  // A command after a comma that the chart of the command before it could
  // not take in ("Right-click the picture, choose Save") is a step of its
  // own: it follows the sentence rather than be lost.
  if (start_span_combined || preceding_segment_count > 0) root = keep_lost_spans(root, 0);
  else if (root != nullptr && is_step(root)) root = keep_lost_spans(root, 1);
  root = attach_which_phrase_clause(root);
  attach_chained_clauses_and_lists(root);
  if (!check_tree_words(root, start_span_combined)) {
    std::fprintf(parse_trace != nullptr ? parse_trace : stderr,
                 "parse: the sentence tree does not hold every word once; the sentence stays as written\n");
    sentence_trees[0] = nullptr;
    sentence_tree_count = 0;
    return 0;
  }
  sentence_tree_count = n - 1;
  return n - 1;
}

}  // namespace vorlam
