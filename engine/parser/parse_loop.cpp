// The chart parsing loop.
#include "engine/parser/parse_loop.h"

#include "engine/core/error.h"
#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice.h"
#include "engine/parser/rules.h"

namespace vorlam {

int segment_allows_rlcl = 0;
int segment_join_kind = 0;
int chart_first_position = 0;
int idiom_pass_start = 0;
int idiom_pass_end = -1;
int span_parse_origin = kOriginMain;
int span_parse_limit = 0;
SpanIdiomPass span_idiom_pass = nullptr;
int nested_idiom_guard = 0;
int parse_depth_reached = 0;

namespace {

constexpr int kModeMain = 10;
constexpr int kModeSpan = 30;
constexpr int kFirstFileEightCode = 2100;  // rules below it (files 1 to 7) merge their active edges
constexpr int kSent073 = 2237;
constexpr int kNp015 = 9;
constexpr int kSent160 = 2243;
constexpr double kObjectPenalty = 0.3;

int span_timer = -1;  // stopwatch of the running main parse; -1 when none runs
int parse_depth = 0;

// Raises error 2 once the running main parse has spent its time.
void check_span_time() {
  if (span_timer >= 0 && timer_seconds(span_timer) > kSpanTimeLimit) raise_error(kErrorTimeOver);
}

// The stopwatch of one main parse, freed however the parse ends.
struct SpanTimer {
  SpanTimer() { span_timer = timer_start(); }
  ~SpanTimer() {
    timer_stop(span_timer);
    span_timer = -1;
  }
};

// One level of the recursion; too deep ends the sentence instead of the stack.
struct DepthLevel {
  DepthLevel() {
    if (++parse_depth > parse_depth_reached) parse_depth_reached = parse_depth;
    if (parse_depth > kMaxParseDepth) {
      --parse_depth;
      raise_error(kErrorTimeOver);
    }
  }
  ~DepthLevel() { --parse_depth; }
  DepthLevel(const DepthLevel &) = delete;
  DepthLevel &operator=(const DepthLevel &) = delete;
};

int index_in(const int *set, int category) {
  for (int i = 0; i < 11; ++i)
    if (set[i] == category) return i;
  return -1;
}
bool is_first_conjunct(int category) { return index_in(first_conjunct_categories, category) >= 0; }
bool is_second_conjunct(int category) { return index_in(second_conjunct_categories, category) >= 0; }

bool is_joiner(int category) { return category == sym::CONJ || category == sym::PUNC; }

bool joiner_ends_at(int v) {
  for (const InActiveEdge *x = vertex_edges(v, kIncommingInActive); x != nullptr; x = x->next)
    if (is_joiner(x->category)) return true;
  return false;
}

// Filters both variants share: the conjunct sets, the partner, questions.
bool skip_for_coordination_or_mood(const RuleRecord *r, const InActiveEdge *e, int context) {
  const int left = r->left_category;
  if (is_first_conjunct(left) && (context == 1 || context == 3)) return true;
  if (is_second_conjunct(left) && (context == 2 || context == 3)) return true;
  if (is_second_conjunct(left) && has_conjunct_partner(left, e) == 0) return true;
  return sentence_mark != '?' && is_question_rule(r->rule_code);
}

bool skip_in_main_parse(const RuleRecord *r, const InActiveEdge *e, int context) {
  if (skip_for_coordination_or_mood(r, e, context)) return true;
  const int code = r->rule_code;
  // A present participle that could be a noun here is left to the noun.
  if (code == kNp015 && lattice_has_category(chart_first_position + e->start, sym::NOUN)) return true;
  if (code == kSent160 && context == 2 && e->start != 0) return true;
  return segment_allows_rlcl == 0 && e->start == 0 && r->left_category == sym::RLCL &&
         (e->tree == nullptr || e->tree->FUNC != sym::IDWHCL);
}

bool skip_in_span(const RuleRecord *r, const InActiveEdge *e, int context) {
  if (skip_for_coordination_or_mood(r, e, context)) return true;
  if (sentence_mark != '!' && is_exclamation_rule(r->rule_code)) return true;
  return r->rule_code == kSent160 && e->start != 0;
}

ParseNode *apply_test_or_rule(int code, ParseNode *tree) {
  RuleArgs *args = new_rule_args(tree);
  args->code = code;
  args->count = 1;
  return apply_rule(args);
}

// A tree with two objects whose inner one is coordinated or modified is
// probably a wrong split of one object.
void apply_object_penalty(ParseNode *t) {
  if (!has_child_role(t, sym::OBJ)) return;
  if (!has_child_role(t, sym::OBJ2) && !has_child_role(t, sym::OCOMP)) return;
  const ParseNode *obj = get_child_role(t, sym::OBJ2);
  if (obj == nullptr) obj = get_child_role(t, sym::OBJ);
  if (obj != nullptr && (test_indic(obj, sym::COORDED) || test_indic(obj, sym::PSIMOD)))
    mult_score(t, kObjectPenalty);
}

// 1 when an edge of the category over the same words scores more than twice t.
bool dominated(int start, int end, int category, const ParseNode *t) {
  for (const InActiveEdge *x = vertex_edges(start, kOutgoingInActive); x != nullptr; x = x->next)
    if (x->end == end && x->category == category && x->tree != nullptr && x->tree->SCORE > 2.0 * t->SCORE)
      return true;
  return false;
}

// keep_better_last_child on the edge and its twin; 1 when it merged.
bool merge_into(ActiveEdge *a, InActiveEdge *e) {
  if (keep_better_last_child(a, e) == 0) return false;
  if (a->twin != nullptr) keep_better_last_child(a->twin, e);
  return true;
}

void store_new_active_edge(int start, const DaughterCell *daughters, InActiveEdge *e, const ActiveEdge *old, int code,
                           int left) {
  ActiveEdge *a = make_active_edge(start, e->end, left, daughters, e, old);
  a->rule_code = code;
  add_active_edge(a, start, e->end);
}

void apply_unary_in_main(const RuleRecord *r, InActiveEdge *e) {
  ParseNode *t = apply_test_or_rule(r->rule_code, e->tree);
  if (t == nullptr) return;
  apply_object_penalty(t);
  if (dominated(e->start, e->end, r->left_category, t)) return;
  InActiveEdge *n = new_inactive_edge(e->start, e->end, r->left_category);
  n->origin = kOriginMain;
  n->tree = t;
  n->rule_code = r->rule_code;
  t->start = e->start;
  t->end = e->end;
  t->LENGTH = e->end - e->start;
  t->rule_code = r->rule_code;
  if (add_inactive_edge(n, e->start, e->end) == 0) return;
  check_span_time();
  apply_rules_to_edge(n);
}

void start_rule_in_main(const RuleRecord *r, InActiveEdge *e) {
  if (r->rule_code < kFirstFileEightCode && sentence_mark != '?') {
    ActiveEdge *a = find_active_edge(e->start, e->end, r->rule_code, 1);
    if (a != nullptr && merge_into(a, e)) return;
  }
  store_new_active_edge(e->start, r->daughters, e, nullptr, r->rule_code, r->left_category);
}

void apply_unary_in_span(const RuleRecord *r, int target, InActiveEdge *e) {
  InActiveEdge *n = new_inactive_edge(e->start, e->end, r->left_category);
  if (r->left_category == target) n->target = 1;
  ParseNode *t = apply_test_or_rule(r->rule_code, e->tree);
  n->tree = t;
  n->origin = span_parse_origin;
  if (t == nullptr) return;
  t->LENGTH = e->end - e->start;
  n->rule_code = r->rule_code;
  if (add_inactive_edge(n, e->start, e->end) == 0) return;
  t->rule_code = r->rule_code;
  record_rule_history(t, r->rule_code);
  apply_rules_to_edge_in_span(kNestedIdiomMode, target, n);
}

// The first active edge after a in its list with a's end, code and one child.
ActiveEdge *next_like(const ActiveEdge *a) {
  for (ActiveEdge *b = a->next; b != nullptr; b = b->next)
    if (b->end == a->end && b->rule_code == a->rule_code && count_child_edges(b) == 1) return b;
  return nullptr;
}

void start_rule_in_span(const RuleRecord *r, InActiveEdge *e) {
  ActiveEdge *a = find_active_edge(e->start, e->end, r->rule_code, 1);
  if (a != nullptr && r->rule_code >= kFirstFileEightCode + 2) {
    ActiveEdge *b = next_like(a);
    if (b == nullptr) a = nullptr;
    else if (b->children->tree->SCORE < a->children->tree->SCORE) a = b;
  }
  if (a != nullptr) {
    keep_better_last_child(a, e);
    if (a->twin != nullptr) keep_better_last_child(a->twin, e);
    return;
  }
  store_new_active_edge(e->start, r->daughters, e, nullptr, r->rule_code, r->left_category);
}

// Completes active edge a with e as its last daughter.
void complete_rule(int mode, int target, ActiveEdge *a, InActiveEdge *e) {
  RuleArgs *args = rule_args_from_children(a->children, e);
  if (args == nullptr) return;
  args->code = a->rule_code;
  ParseNode *t = apply_rule(args);
  if (t == nullptr) return;
  apply_object_penalty(t);
  if (dominated(a->start, e->end, a->left_category, t)) return;
  InActiveEdge *n = new_inactive_edge(a->start, e->end, a->left_category);
  if (mode == kModeSpan && n->category == target) n->target = 1;
  n->origin = mode == kModeMain ? kOriginMain : kOriginReparse;
  t->LENGTH = e->end - a->start;
  t->rule_code = a->rule_code;
  if (a->rule_code == kSent073) adjust_sent073(t);
  record_rule_history(t, a->rule_code);
  n->tree = t;
  n->rule_code = a->rule_code;
  if (add_inactive_edge(n, a->start, e->end) == 0) return;
  check_span_time();
  if (mode == kModeMain) apply_rules_to_edge(n);
  else apply_rules_to_edge_in_span(kNestedIdiomMode, target, n);
}

// The idiom pass of a mode-100 re-parse, its state put back however it ends.
void run_nested_idiom_pass(int s, int e, int target) {
  struct Saved {
    int start = idiom_pass_start, end = idiom_pass_end, origin = span_parse_origin, guard = nested_idiom_guard;
    ~Saved() {
      idiom_pass_start = start;
      idiom_pass_end = end;
      span_parse_origin = origin;
      nested_idiom_guard = guard;
    }
  } saved;
  const int plain_only = target == sym::SENT && saved.guard == 0 ? 0 : 1;
  nested_idiom_guard = 1;
  if (span_idiom_pass != nullptr) span_idiom_pass(e, s, plain_only);
}

int idiom_window_end() { return idiom_pass_end >= 0 ? idiom_pass_end : chart_last_vertex; }

}  // namespace

void reset_parse_state() {
  segment_allows_rlcl = 0;
  segment_join_kind = 0;
  chart_first_position = 0;
  idiom_pass_start = 0;
  idiom_pass_end = -1;
  span_parse_origin = kOriginMain;
  span_parse_limit = 0;
  nested_idiom_guard = 0;
  parse_depth = 0;
}

int coordination_context(int s, int t) {
  int context = 0;
  bool joiner_follows = false;
  for (const InActiveEdge *x = vertex_edges(t, kOutgoingInActive); x != nullptr; x = x->next)
    if (x->category == sym::CONJ || (x->category == sym::PUNC && t != chart_last_vertex - 1)) joiner_follows = true;
  if (!joiner_follows) context += 1;
  bool joiner_before = joiner_ends_at(s);
  for (const InActiveEdge *x = vertex_edges(s, kIncommingInActive); x != nullptr && !joiner_before; x = x->next)
    if (x->category == sym::PRON && x->start > 0 && joiner_ends_at(x->start)) joiner_before = true;
  if (!joiner_before) context += 2;
  return context;
}

ActiveEdge *make_active_edge(int start, int end, int left, const DaughterCell *daughters, InActiveEdge *e,
                             const ActiveEdge *old) {
  ActiveEdge *a = new_active_edge(start, end, left);
  a->remaining = copy_remaining_daughters(daughters);
  if (old != nullptr) {
    for (const InActiveEdge *c = old->children; c != nullptr; c = c->next) append_child_edge(a, copy_inactive_edge(c));
    a->first_daughter = old->first_daughter;
  } else {
    a->first_daughter = e;
  }
  append_child_edge(a, copy_inactive_edge(e));
  return a;
}

void parse_span_timed(int first, int last) {
  parse_depth = 0;
  parse_depth_reached = 0;
  SpanTimer timer;
  for (int v = first; v <= last - 2; ++v) {
    // Edges the work adds go to the head of the list: the recursion has
    // processed them, and this walk does not see them.
    for (InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next) {
      apply_rules_to_edge(e);
      check_span_time();
    }
  }
}

void apply_rules_to_edge(InActiveEdge *e) {
  DepthLevel level;
  complete_rules_at_edge(kModeMain, 0, e);
  if (e->start < chart_span_start || e->end > chart_last_vertex) return;
  const int context = coordination_context(e->start, e->end);
  for (const RuleRecord *r = select_rules_for_edge(e); r != nullptr; r = r->next) {
    if (skip_in_main_parse(r, e, context)) continue;
    if (has_more_daughters(r->daughters)) start_rule_in_main(r, e);
    else apply_unary_in_main(r, e);
  }
}

void complete_rules_at_edge(int mode, int target, InActiveEdge *e) {
  for (ActiveEdge *a = vertex_active_edges(e->start, kIncommingActive); a != nullptr; a = a->next) {
    const DaughterCell *d = a->remaining;
    if (d == nullptr || d->category != e->category) continue;
    if (d->test_code != -1 && apply_test_or_rule(d->test_code, e->tree) == nullptr) continue;
    if (d->next == nullptr) {
      complete_rule(mode, target, a, e);
      continue;
    }
    if (a->rule_code < kFirstFileEightCode && sentence_mark != '?') {
      ActiveEdge *x = find_active_edge(a->start, e->end, a->rule_code, count_child_edges(a) + 1);
      if (x != nullptr && merge_into(x, e)) continue;
    }
    store_new_active_edge(a->start, a->remaining, e, a, a->rule_code, a->left_category);
  }
}

int apply_rules_in_span(int s, int e, int target, int mode) {
  if (s < idiom_pass_start || e > idiom_window_end()) return 1;
  if (mode == kNestedIdiomMode) run_nested_idiom_pass(s, e, target);
  int last = e;
  if (e == idiom_window_end() && segment_join_kind == 6) last = chart_last_vertex - 1;
  span_parse_limit = e;
  for (int v = s; v <= last; ++v)
    for (InActiveEdge *x = vertex_edges(v, kOutgoingInActive); x != nullptr; x = x->next)
      apply_rules_to_edge_in_span(s, target, x);
  return 1;
}

void apply_rules_to_edge_in_span(int first, int target, InActiveEdge *e) {
  (void)first;
  if (e->end > span_parse_limit || e->start > span_parse_limit) return;
  DepthLevel level;
  complete_rules_at_edge(span_parse_origin == kOriginMain ? kModeMain : kModeSpan, target, e);
  const int context = coordination_context(e->start, e->end);
  for (const RuleRecord *r = select_rules_for_edge(e); r != nullptr; r = r->next) {
    if (skip_in_span(r, e, context)) continue;
    if (has_more_daughters(r->daughters)) start_rule_in_span(r, e);
    else apply_unary_in_span(r, target, e);
  }
}

}  // namespace vorlam
