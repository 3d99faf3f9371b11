// Slot idioms: the slot list of a head, the ranking of its matches, the
// fillers of the slots (re-parsing a slot's span when the grammar must build
// them), the sense the fillers choose, and the idiom edges of the filled
// targets.
//
// The fillers are copies: the fit tests read the chart's trees and never
// change them; what a filler loses to the idiom (a clause's complementizer)
// is taken off its copy.
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/idioms.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/pattern.h"
#include "engine/parser/prep_data.h"

namespace vorlam {

namespace {

int text_is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

int word_is_one_of(const char *word, std::initializer_list<const char *> words) {
  for (const char *w : words)
    if (text_is(word, w)) return 1;
  return 0;
}

int number_is(int number, const char *name) { return number == category_number(name); }

void reset_span_when_marked() {
  if (idiom_state.point_mark != 1) return;
  idiom_state.span_hi = 100;
  idiom_state.span_lo = 0;
  idiom_state.point_mark = 0;
}

int slot_name_is_lexical(int number) {
  for (const char *name : {"NOUN", "NOUN1", "PRON", "VERB", "ADJ", "ADV", "NUM1", "NUM2", "PRNOUN", "ADJ1", "ADV1",
                           "ONE_S", "ONESELF"})
    if (number == category_number(name)) return 1;
  return 0;
}

}  // namespace

// ---- the slot list of a head ----

namespace {

// The score, phrase count, slot position and element count by which the
// ranking compares slot matches.
struct SlotRank {
  int score, phrases, position, count;
};

SlotRank rank_of(const PatternElement *pattern) {
  SlotRank r{1, 0, 0, 0};
  int to_met = 0;
  int i = 1;
  for (const PatternElement *x = pattern; x != nullptr; x = x->next, ++i) {
    ++r.count;
    const int next_is_slot = x->next != nullptr && x->next->kind == kElementSlot;
    if (x->kind == kElementSlot) {
      const int lexical = is_lexical_category_name(x->text);
      if (word_is_one_of(x->text, {"TO_INF", "TO_INF1", "IF_CLAUSE", "GERUND", "PRESP1", "PASTP1", "PRESP", "PASTP",
                                   "PP", "PP1", "AVP", "AVP1", "AJP", "AJP1", "VP", "VP1", "THAT_CLAUSE"}))
        r.score += 5;
      else if (word_is_one_of(x->text, {"NUM1", "NUM2"})) r.score += 6;
      else if (word_is_one_of(x->text, {"A", "B", "C"})) r.score += 3;
      else if (lexical) r.score += next_is_slot ? 3 : 6;
      else r.score += 2;
      if (!lexical || next_is_slot) ++r.phrases;
      if (r.phrases == 1 && !to_met) r.position = i;
    } else if (x->kind == kElementMarker) {
      r.score += 9;
    } else if (x->kind == kElementWord && text_is(x->text, "of")) {
      r.score += 1;
    } else if (x->kind == kElementWord && !text_is(x->text, "to")) {
      r.score += 7;
    } else {
      r.score += 2;
      if (x->kind == kElementWord && r.phrases == 0) {
        r.position = i;
        to_met = 1;
      }
    }
  }
  return r;
}

SlotMatch *copy_match(const SlotMatch *m) {
  SlotMatch *c = sent_new<SlotMatch>();
  *c = *m;
  c->next = nullptr;
  return c;
}

}  // namespace

SlotMatch *rank_slot_matches(SlotMatch *list) {
  SlotMatch *ranked = nullptr;
  SlotMatch *winner = nullptr;
  int best_position = 0, best_score = 0, best_count = 100;
  for (SlotMatch *m = list; m != nullptr; m = m->next) {
    if (!m->valid) continue;
    const SlotRank r = rank_of(m->record->pattern);
    SlotMatch *c = copy_match(m);
    if (r.position > best_position && r.score >= best_score) {
      c->next = ranked;
      ranked = c;
      winner = m;
      best_position = r.position;
      best_score = r.score;
    } else if (r.position == best_position && r.score > best_score) {
      ranked = c;
      winner = m;
      best_score = r.score;
    } else if (r.position == best_position && r.score == best_score && r.count <= best_count) {
      c->next = ranked;
      ranked = c;
      winner = m;
      best_count = r.count;
    } else if (ranked != nullptr) {
      ranked->next = c;  // the runner-up
    } else {
      ranked = c;
      winner = m;
    }
  }
  // The winner is passed over by the next ranking, so a retry after it
  // failed takes another match.
  if (winner != nullptr) winner->valid = 0;
  return ranked;
}

namespace {

void copy_verb_tense(int start, ParseNode *node) {
  if (node->DINDEX == start) return;
  // Where only the base form fits, a past spelt alike ("to fit A") gives way
  // to it.
  const int base_only = verb_takes_base_form(start);
  const ParseNode *chosen = nullptr;
  for (const InActiveEdge *e = vertex_edges(start, kOutgoingInActive); e != nullptr; e = e->next) {
    const ParseNode *t = e->tree;
    if (e->origin != kOriginWord || t == nullptr || t->POS != sym::VERB) continue;
    if (chosen == nullptr) chosen = t;
    if (!base_only || test_indic(chosen, sym::INFFORM)) break;
    if (test_indic(t, sym::INFFORM)) chosen = t;
  }
  if (chosen == nullptr) return;
  for (int code : {sym::PRES, sym::PAST, sym::FUTURE, sym::PRESFORM, sym::SGPRES3, sym::INFFORM, sym::PASTFORM,
                   sym::PASTPFORM, sym::PRESPFORM, sym::SIMPLE})
    set_indic(node, code, test_indic(chosen, code));
}

// The target's last element (or the one before a final feature part) is a
// fixed Korean text of the letter code and no clause slot stands before it.
int target_ends_with_verb_literal(const PatternElement *target) {
  const PatternElement *before = nullptr, *last = nullptr, *prev = nullptr;
  for (const PatternElement *x = target; x != nullptr; x = x->next) {
    prev = before;
    before = last;
    last = x;
  }
  if (last != nullptr && last->text[0] == '{') {
    last = before;
    before = prev;
  }
  if (last == nullptr || last->kind != kElementWord || last->text[0] != kRunOpen) return 0;
  return before == nullptr || before->kind != kElementSlot || !is_clause_category(category_number(before->text));
}

void record_slot_match(int k, int head_category, IdiomRecord *record, ParseNode *node, const PatternElement *pattern) {
  SlotMatch *m = sent_new<SlotMatch>();
  m->start = idiom_state.match_start;
  m->end = idiom_state.match_end;
  m->valid = 1;
  m->category = k;
  m->head_category = head_category;
  m->verb_start = idiom_notes.be_idiom ? m->start + 1 : m->start;
  m->negation_position = idiom_notes.negated ? idiom_notes.negation_position : -1;
  m->node = copy_parse_node(node);
  m->node->kstruct = nullptr;
  if (idiom_notes.modal_skipped) {
    copy_field(m->node->AUXVERB, idiom_notes.modal_reading);
    set_indic(m->node, sym::HAVEAUX, true);
  }
  m->record = record;
  m->pattern = copy_pattern_list(pattern);
  m->adverb_edge = idiom_notes.adverb_edge;
  m->spans = idiom_notes.span;
  SlotMatch **tail = &idiom_state.slot_matches;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = m;
}

// A field dictionary's sense that repeats the one matched last.
int repeats_last_match(const IdiomRecord *r) {
  if (field_code == kFieldGeneral || idiom_state.slot_matches == nullptr) return 0;
  const SlotMatch *last = idiom_state.slot_matches;
  while (last->next != nullptr) last = last->next;
  const PatternElement *a = r->pattern, *b = last->pattern;
  for (; a != nullptr && b != nullptr; a = a->next, b = b->next)
    if (!text_is(a->text, b->text)) return 0;
  return 1;
}

// The category of a matched record and the marks its node takes.
int slot_match_category(const IdiomRecord *r, int c, ParseNode **node, ParseNode *fallback) {
  int k;
  const int result = r->categories[0];
  struct Marks {
    int func, cat, pos, presp;
  } marks{0, 0, 0, 0};
  if (result == 0) {
    k = c == sym::VERB || c == sym::PREP
            ? c
            : idiom_category_from_target(c, r->fwords[0], idiom_state.match_start, idiom_state.match_end);
  } else if (result == sym::SENT) {
    k = sym::VERB, marks.func = sym::DECL, marks.cat = sym::SENT;
  } else if (result == sym::RLCL || result == sym::SUBCL || result == sym::INFCL) {
    k = sym::VERB, marks.cat = result;
  } else if (result == sym::DET) {
    k = sym::VERB, marks.pos = sym::DET;
  } else if (result == sym::FRZ) {
    k = sym::DET, marks.func = sym::FRZ, marks.cat = sym::SENT;
  } else if (result == sym::PRESP) {
    k = sym::VERB, marks.cat = sym::PRESP, marks.presp = 1;
  } else {
    k = result;
  }
  const int start = idiom_state.match_start, end = idiom_state.match_end;
  ParseNode *n = fallback;
  if (k == sym::VERB && fallback->POS != sym::VERB && !idiom_notes.be_idiom)
    n = edge_tree_of_category(start, sym::VERB, fallback);
  else if (k != fallback->POS)
    n = idiom_notes.be_idiom ? first_edge_tree_of_category(start, end + 1, k, fallback)
                             : last_edge_tree_of_category(start, end + 1, k, fallback);
  const SlotSpan *first = idiom_notes.span;
  if (k == sym::VERB && fallback->POS != sym::VERB && first != nullptr && first->start >= 0) {
    if (first->chart_category == sym::VP)
      n = last_edge_tree_of_category(first->start, chart_last_vertex - 1, sym::VERB, fallback);
    else if (first->chart_category == sym::VERB)
      n = last_edge_tree_of_category(first->start, first->end, sym::VERB, fallback);
    if ((first->chart_category == sym::VP || first->chart_category == sym::VERB) &&
        target_ends_with_verb_literal(r->fwords[0])) {
      n = copy_parse_node(n);
      set_indic(n, 564, true);
    }
  }
  if (k == sym::VERB) {
    n = copy_parse_node(n);
    set_indic(n, sym::NEG, false);
    if (n != fallback || idiom_notes.be_idiom) copy_verb_tense(start, n);
    if (idiom_notes.negated && idiom_notes.negation_position - n->DINDEX <= 1 &&
        n->DINDEX - idiom_notes.negation_position <= 1)
      set_indic(n, sym::NEG, true);
  }
  if (marks.func != 0 || marks.cat != 0 || marks.pos != 0 || marks.presp) {
    if (n == fallback) n = copy_parse_node(n);
    if (marks.func != 0) n->FUNC = marks.func;
    if (marks.cat != 0) n->CAT = marks.cat;
    if (marks.pos != 0) n->POS = marks.pos;
    if (marks.presp) set_indic(n, sym::PRESPFORM, true);
  }
  *node = n;
  return k;
}

}  // namespace

int match_slot_idioms(int p, int c, IdiomRecord *list, ParseNode *tree) {
  ParseNode *fallback = copy_parse_tree(tree);
  fallback->kstruct = nullptr;
  int recorded = 0;
  idiom_state.slot_matches = nullptr;
  for (IdiomRecord *r = list; r != nullptr; r = r->next) {
    idiom_state.one_word[0] = idiom_state.oneself_word[0] = '\0';
    idiom_notes = IdiomMatchNotes{};
    idiom_notes.negation_position = -1;
    if (r->pattern == nullptr || repeats_last_match(r)) continue;
    const int pc = r->categories[0] != 0 ? r->categories[0] : c;
    if (!match_idiom_pattern(p, pc, r->pattern, 0)) continue;
    if (idiom_state.match_start < chart_span_start || idiom_state.match_end > chart_last_vertex) continue;
    // A slot closed by the pattern's last word ("let A go") ends the match there.
    const SlotSpan *closed = idiom_notes.span;
    if (closed != nullptr && !closed->open && closed->sub == nullptr &&
        ends_where_last_idiom_starts(idiom_state.match_start, closed->next_position - 1, idiom_state.span_hi,
                                     idiom_state.span_lo) &&
        verb_idiom_spans(idiom_state.span_hi, idiom_state.span_lo))
      continue;
    ParseNode *node = fallback;
    const int k = slot_match_category(r, c, &node, fallback);
    // "He is not able to come": the "not" of the "be" before an adjective
    // idiom negates the idiom, though it stands before the idiom's words.
    if (k == sym::ADJ && !idiom_notes.negated) {
      const int q = negation_after_be(idiom_state.match_start);
      if (q >= 0) {
        idiom_notes.negated = 1;
        idiom_notes.negation_position = q;
      }
    }
    record_slot_match(k, c, r, node, r->pattern);
    recorded = 1;
  }
  if (!recorded) return -1;
  SlotMatch *b = rank_slot_matches(idiom_state.slot_matches);
  if (!idiom_state.plain_found) {
    int m = make_slot_idiom(b, 1);
    if (m == -1) {
      SlotMatch *again = rank_slot_matches(idiom_state.slot_matches);
      if (again != nullptr) m = make_slot_idiom(again, 1);
    }
    return m;
  }
  if (b != nullptr) b->next = nullptr;
  idiom_state.chosen_slot = b;
  return b != nullptr ? 0 : -1;
}

// ---- fillers ----

namespace {

int excluded_adjective(const ParseNode *t) {
  return word_is_one_of(t->EPRED, {"some", "any", "all", "half", "every", "such", "only", "their", "this", "that",
                                   "my", "your", "his"});
}

int first_fword_is(const ParseNode *t, const char *text) { return t->FWORD != nullptr && text_is(t->FWORD->text, text); }

ParseNode *first_child(const ParseNode *t, int relation) {
  for (const AttrsCell *a = t->ATTRS; a != nullptr; a = a->next)
    if (a->relation == relation) return a->child;
  return nullptr;
}

int subject_allows(const ParseNode *t) {
  const ParseNode *subject = get_child_role(t, sym::SUBJ);
  if (subject == nullptr) return test_indic(t, sym::PASSIV);
  return !text_is(subject->EPRED, "that");
}

// Whether the filler fits the slot of number n with the conditions given.
// "for two hours": an amount of time after "for" says how long, and is no
// object of the idiom's verb ("wait for A", "work for A"). The count is a
// child of the time, or a word of its span that an edge of the phrase took
// in without one ("for a few minutes"). A unit of time said with "a" ("for
// an hour", "for a long time") or alone in the plural ("for hours") is an
// amount as well; "for the day" names one.
int is_duration_after_for(const InActiveEdge *e, const ParseNode *t) {
  if (!test_indic(t, sym::TIME)) return 0;
  const ChartWord *before = chart_word(e->start - 1);
  if (before == nullptr || !text_is(before->text, "for")) return 0;
  for (const AttrsCell *a = t->ATTRS; a != nullptr; a = a->next)
    if (a->child != nullptr && test_indic(a->child, sym::KNUM)) return 1;
  for (int v = e->start; v < e->end - 1; ++v)
    if (number_word(chart_word(v))) return 1;
  if (!word_is_one_of(t->EPRED, {"second", "minute", "hour", "day", "week", "month", "year", "time", "moment"}))
    return 0;
  const ChartWord *first = chart_word(e->start);
  if (first != nullptr && e->end - e->start > 1 && word_is_one_of(first->text, {"a", "an"})) return 1;
  return e->end - e->start == 1 && test_indic(t, sym::PLUR) && !test_indic(t, sym::SINGULAR);
}

// "an hour ago": a time with its "ago" says when, before now, and is no
// object of the idiom's verb ("leave A").
int is_time_ago(const ParseNode *t) {
  if (!test_indic(t, sym::TIME)) return 0;
  for (const AttrsCell *a = t->ATTRS; a != nullptr; a = a->next)
    if (a->child != nullptr && text_is(a->child->EPRED, "ago")) return 1;
  return 0;
}

// "Use the same font as the title": the "as" right after the filler
// completes its "same" and names what the thing is compared with (제목과
// 같은 글꼴); it opens no slot of "use A as B".
int compared_by_as(const InActiveEdge *e, const ParseNode *t) {
  const ChartWord *next = chart_word(e->end);
  return next != nullptr && text_is(next->text, "as") && has_adjective_child(t, "same");
}

int fits(int mode, const InActiveEdge *e, int n, const int codes[kPatternFeatures], const int signs[kPatternFeatures]) {
  const ParseNode *whole = e->tree;
  if (whole == nullptr) return 0;
  const ParseNode *t = whole;
  const ParseNode *conj = nullptr;
  if (whole->POS == sym::CONJ) {
    const ParseNode *first = first_child(whole, sym::CMODS);
    if (first != nullptr) {
      conj = whole;
      t = first;
    }
  }
  const int c = e->category;
  if (test_indic(t, sym::AUXRULE)) return 0;
  if (!slot_name_is_lexical(n) && codes[0] != 0 && !check_conditions(t, codes, signs)) return 0;
  if (t->POS != sym::PRON && !number_is(n, "NUM1") && !number_is(n, "NUM2") && t->PROB < 0.25 && t->SCORE < 0.001)
    return 0;
  if (number_is(n, "PP") || number_is(n, "PP1")) return t->POS == sym::NOUN && t->CAT == sym::PP && c == sym::PP;
  if (number_is(n, "ADV") || number_is(n, "ADV1")) return t->POS == sym::ADV && c == sym::ADV;
  if (number_is(n, "ADJ"))
    return t->POS == sym::ADJ && c == sym::ADJ && !test_indic(t, sym::QUESFLAG) && !excluded_adjective(t);
  if (number_is(n, "AJP")) return t->CAT == sym::AJP && c == sym::AJP && !excluded_adjective(t);
  if (n == sym::VERB || n == sym::NOUN || n == sym::PRON) return t->POS == n && c == n;
  if (number_is(n, "NOUN1")) return t->POS == sym::NOUN && c == sym::NOUN;
  if (number_is(n, "VP") || number_is(n, "BARE_INF")) return t->CAT == sym::VP && c == sym::VP;
  if (number_is(n, "AVP")) return t->CAT == sym::AVP && c == sym::AVP;
  if (n == sym::SENT) return t->CAT == sym::SENT && c == sym::SENT && t->FUNC != sym::IMPR;
  if (n == sym::SUBCL || n == sym::RLCL) return t->CAT == n && c == n;
  if (number_is(n, "PASTP") || number_is(n, "PASTP1")) return t->CAT == sym::PASTP && c == sym::PASTP;
  if (number_is(n, "PRESP") || number_is(n, "PRESP1")) return t->CAT == sym::PRESP && c == sym::PRESP;
  if (number_is(n, "A") || number_is(n, "B") || number_is(n, "C")) {
    if (c == sym::RLCL && t->FUNC == sym::IDWHCL) return 1;
    if (c != sym::NP) return 0;
    const int noun = t->POS == sym::NOUN && (!test_indic(t, sym::QUESFLAG) || test_indic(t, sym::PSIMOD));
    const int pron = t->POS == sym::PRON && !test_indic(t, sym::POSSESIVE) && !test_indic(t, sym::QUESFLAG);
    if (!noun && !pron) return 0;
    if (mode == 1 && has_child_role(t, sym::RELCL)) return 0;
    if (e->end - e->start > 4 && has_role_in_subtree(whole, sym::VMODS)) return 0;
    return !is_duration_after_for(e, t) && !is_time_ago(t) && !compared_by_as(e, t);
  }
  if (n == sym::PRNOUN) return test_indic(t, sym::PRNOUN);
  if (number_is(n, "ONE_S")) return t->POS == sym::ADJ;
  if (number_is(n, "ONESELF")) return t->POS == sym::PRON;
  if (number_is(n, "GERUND")) return test_indic(t, sym::PRESPFORM);
  if (number_is(n, "HOW_CLAUSE")) return t->CAT == sym::SUBCL && c == sym::SUBCL && first_fword_is(t, "how");
  if (number_is(n, "IF_CLAUSE")) return t->CAT == sym::SUBCL && c == sym::SUBCL && first_fword_is(t, "if");
  if (number_is(n, "WHERE_CLAUSE"))
    return t->CAT == sym::SUBCL && c == sym::SUBCL && t->FUNC == sym::IDWHCL && first_fword_is(t, "where");
  if (number_is(n, "WHAT_CLAUSE"))
    return (t->CAT == sym::SENT && c == sym::SENT) ||
           (c == sym::RLCL && t->FUNC == sym::IDWHCL && first_fword_is(t, "what"));
  if (number_is(n, "THAT_CLAUSE")) {
    const int own = t->CAT == sym::RLCL && c == sym::RLCL && t->POS != sym::CONJ &&
                    (has_child_role(t, sym::SUBJ) || test_indic(t, sym::PASSIV)) && first_fword_is(t, "that") &&
                    subject_allows(t);
    const int by_conj = conj != nullptr && t->CAT == sym::RLCL && first_fword_is(t, "that") && subject_allows(t);
    return own || by_conj;
  }
  if (number_is(n, "WHETHER_CLAUSE"))
    return (c == sym::RLCL && t->FUNC == sym::IDWHCL && first_fword_is(t, "whether")) ||
           (whole->CAT == sym::SUBCL && c == sym::SUBCL && first_fword_is(t, "whether"));
  if (number_is(n, "TO_INF") || number_is(n, "TO_INF1"))
    return t->CAT == sym::INFCL && c == sym::INFCL && (!has_child_role(t, sym::SUBJ) || test_indic(t, sym::PASSIV));
  if (number_is(n, "NUM1") || number_is(n, "NUM2")) {
    if (c == sym::VERB || !test_indic(t, sym::KNUM)) return 0;
    return !(t->POS == sym::NOUN && t->DINDEX >= 0 && lattice_has_category(t->DINDEX, sym::ADJ));
  }
  return 0;
}

// What the idiom takes off a filler's copy: a clause's introducing word.
void strip_filler_copy(ParseNode *t, int n) {
  ParseNode *target = t;
  if (t->POS == sym::CONJ) {
    ParseNode *first = first_child(t, sym::CMODS);
    if (first != nullptr) target = first;
  }
  if (number_is(n, "HOW_CLAUSE") || number_is(n, "WHERE_CLAUSE") || number_is(n, "WHAT_CLAUSE") ||
      number_is(n, "WHETHER_CLAUSE"))
    target->FWORD = nullptr;
  if (number_is(n, "THAT_CLAUSE")) {
    ParseNode *subject = get_child_role(target, sym::SUBJ);
    if (subject != nullptr) subject->FWORD = nullptr;
  }
}

// A relative clause of "who" keeps the noun phrase whole for the test.
const InActiveEdge *test_view(const InActiveEdge *e, InActiveEdge *view_edge, ParseNode *view_tree) {
  const ParseNode *t = e->tree;
  if (t == nullptr || !test_indic(t, sym::XMOD)) return e;
  const ParseNode *rel = get_child_role(t, sym::RELCL);
  if (rel == nullptr || !first_fword_is(rel, "who")) return e;
  *view_tree = *t;
  set_indic(view_tree, sym::XMOD, false);
  *view_edge = *e;
  view_edge->tree = view_tree;
  return view_edge;
}

InActiveEdge *filler_copy(const InActiveEdge *e, int n) {
  InActiveEdge *copy = copy_inactive_edge(e);
  copy->next = copy->prev = copy->twin = nullptr;
  copy->tree = copy_parse_tree(e->tree);
  strip_filler_copy(copy->tree, n);
  if ((n == sym::SENT || n == sym::SENT1) && test_indic(copy->tree, sym::COMMOD)) copy->tree->SCORE *= 0.45;
  return copy;
}

// The best fitting edge of each end (each start in the leading-slot mode)
// among the candidates; at most kMaxSlotStarts groups.
int best_per_group(const InActiveEdge *candidates, int by_start, int mode, int n, const int *codes, const int *signs,
                   const InActiveEdge *out[kMaxSlotStarts]) {
  int keys[kMaxSlotStarts];
  int groups = 0;
  for (const InActiveEdge *e = candidates; e != nullptr; e = e->next) {
    InActiveEdge view_edge;
    ParseNode view_tree;
    const InActiveEdge *v = test_view(e, &view_edge, &view_tree);
    if (!fits(mode, v, n, codes, signs)) continue;
    const int key = by_start ? e->start : e->end;
    int g = 0;
    while (g < groups && keys[g] != key) ++g;
    if (g == groups) {
      if (groups == kMaxSlotStarts) continue;  // further groups are left out
      keys[groups] = key;
      out[groups++] = e;
    } else if (e->tree->SCORE > out[g]->tree->SCORE) {
      out[g] = e;
    }
  }
  return groups;
}

// A phrase that holds a clause of its own ("text [typed afterwards]").
int has_clause_child(const ParseNode *t) {
  for (const AttrsCell *a = t->ATTRS; a != nullptr; a = a->next)
    if (a->child != nullptr && is_one_of_codes(a->child->CAT, sym::PASTP, sym::PRESP, sym::RLCL, sym::INFCL, sym::SUBCL))
      return 1;
  return 0;
}

// An adverb alone from vertex `from` to vertex `to` ("now", "here", "first").
int adverb_spans(int from, int to) {
  for (const InActiveEdge *e = vertex_edges(from, kOutgoingInActive); e != nullptr; e = e->next)
    if (e->end == to && e->category == sym::ADV && e->tree != nullptr) return 1;
  return 0;
}

// One word from `from` to `to` that is above all an adverb: "now", "first",
// not "home" (his old home) nor "ago", which a noun phrase of time takes.
int adverb_word_spans(int from, int to) {
  return to == from + 1 && lattice_best_category(from) == sym::ADV && adverb_spans(from, to);
}

}  // namespace

int filler_fits_slot(int mode, const InActiveEdge *e, const SlotSpan *s) {
  return fits(mode, e, s->number, s->feature_codes, s->feature_signs);
}

int filler_fits_sub_slot(int mode, const InActiveEdge *e, const SubSlot *sub) {
  return fits(mode, e, sub->number, sub->feature_codes, sub->feature_signs);
}

int has_good_edge(int start, int end, int category) {
  if (start < 0) return 1;
  for (const InActiveEdge *e = vertex_edges(start, kOutgoingInActive); e != nullptr; e = e->next)
    if (e->end == end && e->category == category && e->tree != nullptr && (e->tree->SCORE > 1.0 || e->tree->PROB > 0.3))
      return 1;
  return 0;
}

SubFiller *collect_sub_slot_fillers(const SubSlot *sub) {
  SubFiller *head = nullptr;
  SubFiller **tail = &head;
  for (const SubSlot *u = sub; u != nullptr; u = u->next) {
    const InActiveEdge *best[kMaxSlotStarts];
    int groups;
    if (u->end > u->position) {
      InActiveEdge *spanning = inactive_edges_spanning(u->position, u->end);
      groups = best_per_group(spanning, 1, 0, u->number, u->feature_codes, u->feature_signs, best);
    } else {
      groups = best_per_group(vertex_edges(u->position, kOutgoingInActive), 0, 0, u->number, u->feature_codes,
                              u->feature_signs, best);
    }
    if (groups == 0) return head;  // this slot has no filler: the list stays short
    SubFiller *cell = nullptr;
    SubFiller **alt = &cell;
    for (int g = 0; g < groups; ++g) {
      SubFiller *f = sent_new<SubFiller>();
      f->number = u->number;
      f->filler = filler_copy(best[g], u->number);
      *alt = f;
      alt = &f->alternative;
    }
    *tail = cell;
    tail = &cell->next_slot;
  }
  return head;
}

PointRecord *collect_slot_fillers(const SlotSpan *s) {
  if (s == nullptr || !s->complete) return nullptr;
  const InActiveEdge *best[kMaxSlotStarts];
  int groups = 0;
  int open_single = 0;
  if (s->start < 0) {
    idiom_state.leading_mode = 1;
    groups = best_per_group(vertex_edges(s->end, kIncommingInActive), 1, 0, s->number, s->feature_codes,
                            s->feature_signs, best);
  } else if (s->open && s->sub == nullptr) {
    open_single = 1;
    const InActiveEdge *one = nullptr;
    for (const InActiveEdge *e = vertex_edges(s->start, kOutgoingInActive); e != nullptr; e = e->next) {
      InActiveEdge view_edge;
      ParseNode view_tree;
      if (!fits(1, test_view(e, &view_edge, &view_tree), s->number, s->feature_codes, s->feature_signs)) continue;
      // The longest phrase fills a slot that ends the pattern: "two" alone
      // would leave "hours" of "for two hours" outside the idiom.
      if (one == nullptr || e->end > one->end || (e->end == one->end && e->tree->SCORE > one->tree->SCORE)) one = e;
    }
    // An adverb after a noun phrase tells when or where the verb acts
    // ("join the meeting now", "close the door first"), not which thing: the
    // phrase that took it as its modifier would carry it into the slot (그
    // 회의 now, 첫 번째 창), so the phrase before it fills the slot and the
    // adverb stays the verb's. That phrase must not end in an adverb of its
    // own ("the meeting on" before "Monday"), and an adverb in a clause
    // inside the phrase is that clause's ("text typed afterwards").
    const InActiveEdge *shorter = nullptr;
    const int adverb_may_be_verbs = one != nullptr && one->category == sym::NP && one->tree != nullptr &&
                                    !has_clause_child(one->tree);
    for (const InActiveEdge *e = vertex_edges(s->start, kOutgoingInActive); adverb_may_be_verbs && e != nullptr;
         e = e->next) {
      InActiveEdge view_edge;
      ParseNode view_tree;
      if (e->category != sym::NP || e->end >= one->end || !adverb_word_spans(e->end, one->end) ||
          adverb_spans(e->end - 1, e->end))
        continue;
      if (!fits(1, test_view(e, &view_edge, &view_tree), s->number, s->feature_codes, s->feature_signs)) continue;
      if (shorter == nullptr || e->end > shorter->end || (e->end == shorter->end && e->tree->SCORE > shorter->tree->SCORE))
        shorter = e;
    }
    if (shorter != nullptr) one = shorter;
    // A longer phrase of the same category that does not fit ("two hours"
    // after "for") is what stands there: a part of it fills nothing. A
    // possessive ("its") heads no phrase of its own, so a longer one built
    // round it ("its [header is saved]") stands for nothing.
    for (const InActiveEdge *e = vertex_edges(s->start, kOutgoingInActive); one != nullptr && e != nullptr; e = e->next)
      if (e->category == one->category && e->end > one->end && e->tree != nullptr &&
          !(e->tree->POS == sym::PRON && test_indic(e->tree, sym::POSSESIVE)) &&
          !(shorter != nullptr && adverb_word_spans(one->end, e->end)))
        one = nullptr;
    if (one != nullptr) best[groups++] = one;
  } else {
    InActiveEdge *spanning = inactive_edges_spanning(s->start, s->end);
    groups = best_per_group(spanning, 0, 0, s->number, s->feature_codes, s->feature_signs, best);
  }
  (void)open_single;
  PointRecord *head = nullptr;
  PointRecord **tail = &head;
  for (int g = 0; g < groups; ++g) {
    PointRecord *r = sent_new<PointRecord>();
    r->number = s->number;
    r->complete = s->complete;
    r->open = s->open;
    r->next_position = s->next_position;
    r->filler = filler_copy(best[g], s->number);
    r->sub = collect_sub_slot_fillers(s->sub);
    *tail = r;
    tail = &r->next;
  }
  return head;
}

int sub_slots_agree(const SubSlot *sub, const SubFiller *cells) {
  for (; sub != nullptr && cells != nullptr; sub = sub->next, cells = cells->next_slot)
    if (cells->number != sub->number) return 0;
  return sub == nullptr && cells == nullptr;
}

int fillers_complete(const SlotSpan *s, const PointRecord *records) {
  for (const PointRecord *r = records; r != nullptr; r = r->next)
    if (r->number != s->number || !sub_slots_agree(s->sub, r->sub)) return 0;
  return 1;
}

// ---- the cache of spans parsed for slots ----

MatchSpan *find_match_span(int start, int end, int category, const SlotSpan *s, const SubSlot *sub) {
  for (MatchSpan *m = idiom_state.match_spans; m != nullptr; m = m->next) {
    if (m->start != start || m->category != category || (end != 0 && m->end != end)) continue;
    const int *codes = sub != nullptr ? sub->feature_codes : s != nullptr ? s->feature_codes : nullptr;
    const int *signs = sub != nullptr ? sub->feature_signs : s != nullptr ? s->feature_signs : nullptr;
    if (codes == nullptr || codes[0] == 0) return m;
    if (m->fillers != nullptr && m->fillers->tree != nullptr && check_conditions(m->fillers->tree, codes, signs))
      return m;
  }
  return nullptr;
}

namespace {

void append_match_span(int start, int end, int category, InActiveEdge *fillers) {
  MatchSpan *m = sent_new<MatchSpan>();
  m->start = start;
  m->end = end;
  m->category = category;
  m->fillers = fillers;
  MatchSpan **tail = &idiom_state.match_spans;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = m;
}

InActiveEdge *chain_copy(const InActiveEdge *e) {
  InActiveEdge *c = copy_inactive_edge(e);
  c->next = c->prev = c->twin = nullptr;
  return c;
}

void record_sub_match_spans(const SubSlot *sub, const SubFiller *cells) {
  for (; sub != nullptr && cells != nullptr; sub = sub->next, cells = cells->next_slot) {
    if (find_match_span(sub->position, sub->end, sub->chart_category, nullptr, nullptr) != nullptr) continue;
    InActiveEdge *head = nullptr;
    InActiveEdge **tail = &head;
    for (const SubFiller *f = cells; f != nullptr; f = f->alternative) {
      *tail = chain_copy(f->filler);
      tail = &(*tail)->next;
    }
    append_match_span(sub->position, sub->end, sub->chart_category, head);
  }
}

SubFiller *recorded_sub_fillers(const SlotSpan *s) {
  SubFiller *head = nullptr;
  SubFiller **tail = &head;
  for (const SubSlot *u = s->sub; u != nullptr; u = u->next) {
    const MatchSpan *m = find_match_span(u->position, u->end, u->chart_category, nullptr, u);
    if (m == nullptr || m->fillers == nullptr) return nullptr;  // a slot without cached fillers
    SubFiller *cell = nullptr;
    SubFiller **alt = &cell;
    for (const InActiveEdge *e = m->fillers; e != nullptr; e = e->next) {
      SubFiller *f = sent_new<SubFiller>();
      f->number = u->number;
      f->filler = chain_copy(e);
      *alt = f;
      alt = &f->alternative;
    }
    *tail = cell;
    tail = &cell->next_slot;
  }
  return head;
}

}  // namespace

void record_match_spans(const PointRecord *records, const SlotSpan *s) {
  if (records == nullptr || s == nullptr) return;
  if (find_match_span(s->start, s->end, s->chart_category, nullptr, nullptr) == nullptr) {
    InActiveEdge *head = nullptr;
    InActiveEdge **tail = &head;
    for (const PointRecord *r = records; r != nullptr; r = r->next) {
      *tail = chain_copy(r->filler);
      tail = &(*tail)->next;
    }
    append_match_span(s->start, s->end, s->chart_category, head);
  }
  record_sub_match_spans(s->sub, records->sub);
}

PointRecord *add_recorded_fillers(PointRecord *records, const SlotSpan *s) {
  const MatchSpan *m = find_match_span(s->start, s->end, s->chart_category, s, nullptr);
  SubFiller *sub = s->sub != nullptr ? recorded_sub_fillers(s) : nullptr;
  PointRecord **tail = &records;
  while (*tail != nullptr) tail = &(*tail)->next;
  for (const InActiveEdge *e = m != nullptr ? m->fillers : nullptr; e != nullptr; e = e->next) {
    PointRecord *r = sent_new<PointRecord>();
    r->number = s->number;
    r->complete = s->complete;
    r->open = s->open;
    r->next_position = s->next_position;
    r->filler = chain_copy(e);
    *tail = r;
    tail = &r->next;
  }
  if (sub != nullptr)
    for (PointRecord *r = records; r != nullptr; r = r->next)
      if (r->sub == nullptr) r->sub = sub;
  return records;
}

namespace {

// "both A and B": the last conjunct is a whole noun phrase and ends the
// idiom. A filler that stops before a noun of its own compound ("vector" of
// "vector graphic data") would leave that noun outside the phrase, and a
// phrase after the conjuncts ("through the dialog") belongs to the clause,
// not to the last conjunct. Takes such fillers out of the last slot's
// alternatives; a slot left without any makes the fillers incomplete, and
// no idiom stands.
// A word with a reading of that category; the phrases that begin at the
// word ("the" heads a noun phrase) do not count.
int word_reads_as(const ChartWord *w, int category) {
  if (w == nullptr) return 0;
  for (int i = 0; i < w->category_count; ++i)
    if (w->categories[i] == category) return 1;
  return 0;
}

// A likely noun, or an adjective before one, right after the filler
// continues its compound ("vector graphic data"); a rare noun reading ("a
// must" of "the device must be") does not.
int filler_cuts_compound(const InActiveEdge *f) {
  const ChartWord *after = chart_word(f->end);
  if (word_category_prob(after, sym::NOUN) >= 0.5) return 1;
  return word_reads_as(after, sym::ADJ) && word_category_prob(chart_word(f->end + 1), sym::NOUN) >= 0.5;
}

int filler_has_preposition(const InActiveEdge *f) {
  for (int v = f->start + 1; v < f->end; ++v)
    if (word_category_prob(chart_word(v), sym::PREP) >= 0.5) return 1;
  return 0;
}

void keep_whole_last_conjuncts(PointRecord *points) {
  for (PointRecord *r = points; r != nullptr; r = r->next) {
    SubFiller **cell = &r->sub;
    while (*cell != nullptr && (*cell)->next_slot != nullptr) cell = &(*cell)->next_slot;
    while (*cell != nullptr) {
      const InActiveEdge *f = (*cell)->filler;
      if (filler_cuts_compound(f) || filler_has_preposition(f)) *cell = (*cell)->alternative;
      else cell = &(*cell)->alternative;
    }
  }
}

}  // namespace

// ---- the sense the fillers choose ----

namespace {

// The filler that stands for the slot of `key`, and its text for the pair
// words; null when the slot has none.
const ParseNode *filler_key_word(const char *key, PointRecord *points, char *text, std::size_t size) {
  const int number = category_number(key);
  text[0] = '\0';
  const InActiveEdge *widest = nullptr;
  auto consider = [&](const InActiveEdge *e) {
    if (e == nullptr || e->tree == nullptr) return;
    if (e->tree->POS == sym::CONJ && first_child(e->tree, sym::CMODS) == nullptr) return;
    if (widest == nullptr || e->end - e->start > widest->end - widest->start) widest = e;
  };
  if (points == nullptr) return nullptr;
  if (points->number == number) {
    for (const PointRecord *r = points; r != nullptr; r = r->next) consider(r->filler);
  } else {
    for (const SubFiller *cell = points->sub; cell != nullptr; cell = cell->next_slot)
      if (cell->number == number) {
        for (const SubFiller *f = cell; f != nullptr; f = f->alternative) consider(f->filler);
        break;
      }
  }
  if (widest == nullptr) return nullptr;
  ParseNode *f = widest->tree;
  if (f->POS == sym::CONJ) f = first_child(f, sym::CMODS);
  const ParseNode *child = f->POS == sym::NOUN ? first_child(f, sym::A_NODE) : nullptr;
  copy_field(text, size, f->POS == sym::ADV ? f->DICT : f->EPRED);
  if (child != nullptr) {
    str_append(text, size, ":");
    str_append(text, size, child->POS == sym::ADV ? child->DICT : child->EPRED);
  }
  return f;
}

// Each filler of the key's slot whose word chose the sense takes the
// sense's Korean word as its meaning.
void mark_condition_fillers(const char *key, const char *word, const char *korean, PointRecord *points) {
  if (korean == nullptr || std::strchr(korean, '{') != nullptr || points == nullptr) return;
  const int number = category_number(key);
  auto mark = [&](const InActiveEdge *e) {
    ParseNode *t = e != nullptr ? e->tree : nullptr;
    if (t == nullptr || test_indic(t, sym::PSIMOD) || !text_is(t->EPRED, word)) return;
    t->meaning_mark = 3;
    set_pred(t, new_pred_cell(korean));
  };
  if (points->number == number) {
    for (const PointRecord *r = points; r != nullptr; r = r->next) mark(r->filler);
    return;
  }
  for (const SubFiller *cell = points->sub; cell != nullptr; cell = cell->next_slot)
    if (cell->number == number) {
      for (const SubFiller *f = cell; f != nullptr; f = f->alternative) mark(f->filler);
      return;
    }
}

void key_of(const char *head, char *key, std::size_t size) {
  std::size_t n = 0;
  for (const char *c = head; *c != '\0' && n + 1 < size; ++c)
    if ((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == '_') key[n++] = *c;
  key[n] = '\0';
}

// A condition line's category tail "(CATS -> REAL)" after its target: the
// first result category and the first real one; 0 when there is no tail.
int condition_tail(const char *line, int *result, int *real, std::size_t *cut) {
  *result = *real = 0;
  const char *bracket = std::strrchr(line, ']');
  const char *open = std::strchr(bracket != nullptr ? bracket : line, '(');
  if (open == nullptr) return 0;
  const char *close = std::strchr(open, ')');
  const std::size_t len = close != nullptr ? static_cast<std::size_t>(close - open - 1) : std::strlen(open + 1);
  char inner[kPatternLineMax + 1];
  format_field(inner, sizeof inner, "%.*s", static_cast<int>(len < kPatternLineMax ? len : kPatternLineMax), open + 1);
  int after_arrow = 0;
  for (char *tok = std::strtok(inner, " \t"); tok != nullptr; tok = std::strtok(nullptr, " \t")) {
    if (text_is(tok, "->")) {
      after_arrow = 1;
      continue;
    }
    const int code = symbol_code(tok);
    if (code == 0) return 0;  // no category tail: a parenthesis of the target itself
    if (after_arrow && *real == 0) *real = code;
    if (!after_arrow && *result == 0) *result = code;
  }
  *cut = static_cast<std::size_t>(open - line);
  return *result != 0;
}

PatternElement *copy_of_target0(const IdiomRecord *record) {
  if (record->fwords[0] == nullptr) return nullptr;
  PatternElement *t = copy_pattern_list(record->fwords[0]);
  return t->text[0] == '\0' ? nullptr : t;
}

}  // namespace

PatternElement *choose_target_sense(IdiomRecord *record, PointRecord *points, int out[3]) {
  out[0] = out[1] = 0;
  out[2] = -1;
  if (record->sense_flag != 1) return copy_of_target0(record);
  const int negated = idiom_notes.negated;
  const DictPairLine *pair = record->pairs;
  for (int i = 0; i < record->string_count && i < kSenseMeanings && pair != nullptr; ++i) {
    const int needed = i < kSensePairs ? record->pair_count[i] : 0;
    if (needed < 1) break;
    int counted = 0, met = 0, last_met = 0;
    const char *met_word = nullptr, *met_korean = nullptr;
    char key[kPairHeadSize], first_part[kEpredSize * 2 + 2];
    const DictPairLine *start = pair;
    int no_filler = 0;
    while (pair != nullptr && counted < needed) {
      key_of(pair->head, key, sizeof key);
      char text[kEpredSize * 2 + 2];
      ParseNode *f = const_cast<ParseNode *>(filler_key_word(key, points, text, sizeof text));
      if (f == nullptr) {
        no_filler = 1;
        break;
      }
      if (negated) set_indic(f, sym::NEG, true);
      const char *colon = std::strchr(text, ':');
      char second[sizeof text];
      format_field(first_part, sizeof first_part, "%.*s",
                   static_cast<int>(colon != nullptr ? colon - text : static_cast<long>(std::strlen(text))), text);
      copy_field(second, colon != nullptr ? colon + 1 : text);
      last_met = 0;
      for (int g = 0; g < pair->pair_count && g < kFrameGroups; ++g) {
        const char *word = pair->english[g];
        if (word == nullptr) continue;
        if (text_is(word, first_part) || text_is(word, second)) {
          last_met = 1;
        } else if (text_is(word, "~")) {
          int codes[kNotationItems], signs[kNotationItems];
          const char *features = pair->korean[g] != nullptr ? pair->korean[g] : "";
          if (parse_feature_list(features, codes, signs) && check_conditions(f, codes, signs)) last_met = 1;
          else if (negated) set_indic(f, sym::NEG, false);
        }
        if (last_met) {
          met_word = word;
          met_korean = pair->korean[g];
          break;
        }
      }
      if (pair->pair_count > 0) ++counted;
      if (last_met) met = 1;
      pair = pair->next;
    }
    if (no_filler) {
      pair = start;  // the next condition starts again from this pair
      continue;
    }
    if (counted < needed) break;  // the pair list ran out
    if (!met) continue;
    const char *line = record->strings[i] != nullptr ? record->strings[i] : "";
    int result = 0, real = 0;
    std::size_t cut = std::strlen(line);
    if (std::strchr(line, '(') != nullptr && condition_tail(line, &result, &real, &cut)) {
      out[1] = result;
      if (real != 0) out[0] = real;
    }
    if (last_met && met_word != nullptr) mark_condition_fillers(key, first_part, met_korean, points);
    out[2] = i;
    char target[kPatternLineMax + 1];
    format_field(target, sizeof target, "%.*s", static_cast<int>(cut), line);
    rtrim_blanks(target);
    return compile_pattern(target, 0);
  }
  out[2] = -1;
  return copy_of_target0(record);
}

// ---- filling the targets ----

namespace {

constexpr double kAdjectiveSlotProb = 0.45;
constexpr double kNounSlotProb = 0.35;

int count_alternatives(const SubFiller *cell) {
  int n = 0;
  for (; cell != nullptr; cell = cell->alternative) ++n;
  return n;
}

const SubFiller *last_cell(const SubFiller *sub) {
  while (sub != nullptr && sub->next_slot != nullptr) sub = sub->next_slot;
  return sub;
}

const SubFiller *cell_of(const SubFiller *sub, int number) {
  for (; sub != nullptr; sub = sub->next_slot)
    if (sub->number == number) return sub;
  return nullptr;
}

ParseNode *bound_copy(const InActiveEdge *e, int number) {
  ParseNode *t = copy_parse_node(e->tree);
  if (number == sym::ADJ) t->CAT = sym::ADJ;
  if (number_is(number, "THAT_CLAUSE")) {
    t->complz[0] = '\0';
    t->FWORD = nullptr;
  }
  return t;
}

// The slot name a token of a structured target begins with, as in "A/에)",
// "NOUN1)" or "[A"; 0 for a relation ("(OBJ") or any other word.
int structured_slot_name(const char *text, char *name, std::size_t size) {
  const char *p = text;
  if (*p == '[') ++p;
  std::size_t n = 0;
  while ((p[n] >= 'A' && p[n] <= 'Z') || (p[n] >= '0' && p[n] <= '9') || p[n] == '_') ++n;
  if (n == 0 || n >= size) return 0;
  const char end = p[n];
  if (end != '/' && end != ')' && end != ']' && end != '\0') return 0;
  format_field(name, size, "%.*s", static_cast<int>(n), p);
  return 1;
}

int pattern_has_slot(const PatternElement *pattern, const char *name) {
  for (; pattern != nullptr; pattern = pattern->next)
    if (pattern->kind == kElementSlot && text_is(pattern->text, name)) return 1;
  return 0;
}

}  // namespace

int name_structured_slots(PatternElement *target, const PatternElement *pattern) {
  int named = 0;
  for (PatternElement *x = target; x != nullptr; x = x->next) {
    char name[kPatternTextSize];
    if (x->kind != kElementWord || !structured_slot_name(x->text, name, sizeof name)) continue;
    if (!pattern_has_slot(pattern, name)) continue;  // a meta the English does not fill
    x->kind = kElementSlot;
    copy_field(x->text, name);
    ++named;
  }
  return named;
}

namespace {

void bind(PatternElement *x, ParseNode *t, int start, int end) {
  x->bound = t;
  x->start = start;
  x->end = end;
}

int max_slot_end(const PatternElement *t) {
  int m = -1;
  for (; t != nullptr; t = t->next)
    if (t->kind == kElementSlot && t->bound != nullptr && t->end > m) m = t->end;
  return m;
}

int max_slot_start(const PatternElement *t) {
  int m = -1;
  for (; t != nullptr; t = t->next)
    if (t->kind == kElementSlot && t->bound != nullptr && t->start > m) m = t->start;
  return m;
}

// -1 when the slot that starts first is bound to the "," word.
int min_slot_start(const PatternElement *t) {
  const PatternElement *first = nullptr;
  for (; t != nullptr; t = t->next)
    if (t->kind == kElementSlot && t->bound != nullptr && (first == nullptr || t->start < first->start)) first = t;
  if (first == nullptr) return -1;
  return text_is(first->bound->DICT, ",") ? -1 : first->start;
}

// The skipped adverb joins the bound filler that starts nearest after it.
void attach_skipped_adverb(ParseNode *tree, const ParseNode *adverb) {
  ParseNode *near = nullptr;
  for (PredCell *c = tree->PRED; c != nullptr; c = c->next) {
    ParseNode *f = c->slot;
    if (f == nullptr || (f->POS != sym::VERB && f->POS != sym::ADJ && f->POS != sym::ADV)) continue;
    if (f->DINDEX <= adverb->DINDEX) continue;
    if (near == nullptr || f->DINDEX < near->DINDEX) near = f;
  }
  attach_child(near != nullptr ? near : tree, sym::MODS, copy_parse_tree(adverb));
  if (text_is(adverb->DICT, "hardly")) set_indic(tree, sym::NEG, true);
}

// NEG goes on the filler that is the verb the negation belongs to.
void place_negation(ParseNode *tree, int position, int start, int end) {
  int best = -1, best_distance = 1 << 20;
  for (int v = start < 0 ? 0 : start; v < end && v < chart_last_vertex; ++v) {
    const ChartWord *w = chart_word(v);
    if (w == nullptr || !word_has_category(w, sym::VERB)) continue;
    int d = v > position ? v - position : position - v;
    const ChartWord *before = chart_word(v - 1);
    if (before != nullptr && text_is(before->text, "to") && d > 0) --d;
    if (d < best_distance) {
      best_distance = d;
      best = v;
    }
  }
  const ChartWord *verb = chart_word(best);
  if (verb != nullptr)
    for (PredCell *c = tree->PRED; c != nullptr; c = c->next)
      if (c->slot != nullptr && text_is(c->slot->DICT, verb->text)) {
        set_indic(c->slot, sym::NEG, true);
        return;
      }
  set_indic(tree, sym::NEG, true);
}

int target_has_slot(const PatternElement *t) {
  for (; t != nullptr; t = t->next)
    if (t->kind == kElementSlot) return 1;
  return 0;
}

// A noun filler that is the subject of the clause after it ("save A as B"
// over "as you specified": "you" does "specified"): a subject pronoun, or any
// noun phrase, followed by a word that can only be a verb there.
int filler_is_next_subject(const InActiveEdge *f) {
  if (f == nullptr || f->tree == nullptr || f->end >= chart_last_vertex) return 0;
  if (f->tree->POS != sym::NOUN && f->tree->POS != sym::PRON) return 0;
  const ChartWord *next = chart_word(f->end);
  if (next == nullptr || !word_has_category(next, sym::VERB)) return 0;
  const ChartWord *last = chart_word(f->end - 1);
  if (last != nullptr && word_is_one_of(last->text, {"I", "you", "he", "she", "we", "they"})) return 1;
  return !word_has_category(next, sym::NOUN) && !word_has_category(next, sym::ADJ);
}

// A flat target with slots gives each slot the text after it and keeps its
// last word: text before the first slot would have no place. An adverbial
// idiom takes it ("A 을 위해", "NUM1 시간 동안"), and so does an adjective
// idiom ("A 을 잘하는"), whose attributive word transfer turns into the
// predicate when the idiom is the complement of "be" (잘합니다); the filler
// of a verb's flat target would come before the clause's subject, so verbs
// need the structure.
// A conjunction's idiom that joins noun phrases into one ("both A and B": A
// 과 B 모두) takes it too: each conjunct is followed by its connective and
// the last word closes the phrase. Other noun idioms need their structure.
// A preposition of the preposition data with a lone slot after it ("without
// PRESP", "in_front_of A") is left to that data, which chooses its Korean by
// the words around the phrase (역 앞에서 after "wait").
int flat_target_fits(const PatternElement *t, int k, int head_category, const PatternElement *pattern) {
  const int joined_noun_phrase = k == sym::NOUN && head_category == sym::CONJ;
  if (k != sym::ADV && k != sym::PP && k != sym::PREP && k != sym::ADJ && !joined_noun_phrase) return 0;
  if (pattern != nullptr && pattern->next != nullptr && pattern->next->next == nullptr &&
      pattern->next->kind == kElementSlot && prep_index(pattern->text) >= 0)
    return 0;
  if (t == nullptr || t->kind != kElementSlot) return 0;
  while (t->next != nullptr) t = t->next;
  // An adjective idiom may end in the adjective it is built round ("too ADJ
  // TO_INF": TO_INF 기에는 너무 ADJ): that filler is its predicate.
  return t->kind != kElementSlot || (k == sym::ADJ && std::strcmp(t->text, "ADJ") == 0);
}

// 1 when a filler of the record, its own or a sub-filler, is the subject of
// the clause that follows it.
int record_fills_next_subject(const PointRecord *r) {
  if (filler_is_next_subject(r->filler)) return 1;
  for (const SubFiller *c = r->sub; c != nullptr; c = c->next_slot)
    for (const SubFiller *a = c; a != nullptr; a = a->alternative)
      if (filler_is_next_subject(a->filler)) return 1;
  return 0;
}

// 1 when the idiom at start follows a noun phrase whose verb is still to
// come ("The file including the header is saved"): the verb after a filler
// is then that phrase's, so the filler is no subject of its own clause.
int follows_subject_awaiting_verb(int start) {
  if (start <= chart_span_start) return 0;
  for (int v = chart_span_start; v < start; ++v) {
    const ChartWord *w = chart_word(v);
    if (w == nullptr || w->position < 0 || lattice_best_category(w->position) == sym::VERB) return 0;
  }
  const ChartWord *last = chart_word(start - 1);
  const int c = lattice_best_category(last->position);
  return c == sym::NOUN || c == sym::PRON;
}

k_struct *target_struct(const IdiomRecord *record, int index) {
  if (index < 0) return record->targets[0];
  if (index < 10) return index < kSenseMeanings ? record->string_targets[index] : nullptr;
  return index - 10 < kSenseItems ? record->targets[index - 10] : nullptr;
}

int edge_category_of(int k, const ParseNode *tree) {
  if ((k == sym::NOUN && tree->CAT == sym::PP) || tree->POS == sym::PREP) return sym::PP;
  if (tree->CAT == sym::RLCL) return sym::RLCL;
  if (tree->CAT == sym::SENT && (tree->FUNC == sym::DECL || tree->FUNC == sym::FRZ)) return sym::SENT;
  if (tree->CAT == sym::SENT1 && (tree->FUNC == sym::DECL || tree->FUNC == sym::FRZ)) return sym::SENT;
  if (k == sym::FRZ) return sym::SENT;
  if (tree->CAT == sym::SUBCL) return sym::SUBCL;
  return k;
}

}  // namespace

int fill_point_records(PointRecord *records, int k, const PatternElement *t, ParseNode *base, int start,
                       int question, ParseNode *adverb, const PatternElement *pattern, int negation_position,
                       int level, IdiomRecord *record, int index) {
  if (records == nullptr) {
    std::fprintf(stderr, "point record is not made !\n");
    return 0;
  }
  InActiveEdge *held[kMaxHeldSlotEdges];
  int held_count = 0;
  int remembered[kMaxRemembered];
  int remembered_count = 0;
  int dropped = 0;
  int smallest_start = 1 << 20;
  int last_sent = 0;
  double decay = 1.0;
  const int leading = idiom_state.leading_mode;
  char pattern_line[kPatternLineMax + 1];
  pattern_text(pattern_line, sizeof pattern_line, pattern);
  const int number_pattern = text_is(pattern_line, "NUM1");
  const int subject_before = k != sym::VERB && follows_subject_awaiting_verb(start);
  for (PointRecord *r = records; r != nullptr; r = r->next) {
    if (!r->complete || r->filler == nullptr) continue;
    // A noun idiom is itself the phrase the next verb may take as its subject
    // ("the number of A" in "the number of users is large").
    if (k != sym::NOUN && !subject_before && record_fills_next_subject(r)) continue;
    const SubFiller *last = last_cell(r->sub);
    int n = last != nullptr ? count_alternatives(last) : 1;
    if (n > kMaxFillCopies) n = kMaxFillCopies;
    PatternElement *copies[kMaxFillCopies];
    for (int i = 0; i < n; ++i) copies[i] = copy_pattern_list(t);
    if (target_struct(record, index) != nullptr)
      for (int i = 0; i < n; ++i) name_structured_slots(copies[i], pattern);
    // The elements of all copies in step.
    PatternElement *walk[kMaxFillCopies];
    for (int i = 0; i < n; ++i) walk[i] = copies[i];
    ParseNode *own = nullptr;
    while (walk[0] != nullptr) {
      PatternElement *x = walk[0];
      if (x->kind == kElementSlot) {
        const int number = category_number(x->text);
        const SubFiller *cell = number == r->number ? nullptr : cell_of(r->sub, number);
        if (number == r->number) {
          if (own == nullptr) own = bound_copy(r->filler, number);
          for (int i = 0; i < n; ++i) bind(walk[i], own, r->filler->start, r->filler->end);
        } else if (cell != nullptr) {
          if (cell->alternative != nullptr) {
            const SubFiller *f = cell;
            for (int i = 0; i < n && f != nullptr; ++i, f = f->alternative)
              bind(walk[i], bound_copy(f->filler, number), f->filler->start, f->filler->end);
          } else {
            ParseNode *shared = bound_copy(cell->filler, number);
            for (int i = 0; i < n; ++i) bind(walk[i], shared, cell->filler->start, cell->filler->end);
          }
        } else if (r->sub == nullptr && number == sym::ADV && adverb != nullptr) {
          ParseNode *a = copy_parse_tree(adverb);
          for (int i = 0; i < n; ++i) bind(walk[i], a, a->DINDEX, a->DINDEX + 1);
        } else {
          return 0;  // a slot of the target that no filler fills
        }
      }
      for (int i = 0; i < n; ++i) walk[i] = walk[i] != nullptr ? walk[i]->next : nullptr;
    }
    for (int i = 0; i < n; ++i) {
      PatternElement *c = copies[i];
      int end = r->open ? max_slot_end(c) : r->next_position;
      if (end > chart_last_vertex - 1) end = chart_last_vertex - 1;
      int cstart = start;
      if (leading) {
        cstart = min_slot_start(c);
        if (cstart < 0) continue;  // a leading slot filled by the comma
        if (cstart < smallest_start) smallest_start = cstart;
      }
      if (number_pattern && c->kind == kElementSlot && c->bound != nullptr) {
        const InActiveEdge *before = vertex_edges(c->start, kIncommingInActive);
        for (; before != nullptr; before = before->next)
          if (before->tree != nullptr && before->tree->POS == sym::ADV &&
              word_is_one_of(before->tree->DICT, {"about", "only", "over"}))
            break;
        if (before != nullptr) {
          ParseNode *number = copy_parse_node(c->bound);
          attach_child(number, sym::MODS, copy_parse_tree(before->tree));
          c->bound = number;
          cstart = before->start;
        }
      }
      if (cstart < 0 || end <= cstart) continue;
      InActiveEdge *e2 = new_inactive_edge(cstart, end, k == sym::FRZ ? sym::SENT : k);
      if (remembered_count < kMaxRemembered) remembered[remembered_count++] = max_slot_start(c);
      ParseNode *b = idiom_head_tree(k, cstart, end - 1, pattern);
      if (b != nullptr) {
        b->CAT = base->CAT;
        b->FUNC = base->FUNC;
        b->meaning_symbol = base->meaning_symbol;
      } else {
        b = copy_parse_node(base);
        b->ATTRS = nullptr;
      }
      if (idiom_state.one_word[0] != '\0' || idiom_state.oneself_word[0] != '\0') bind_one_slots(cstart, c);
      if (k == sym::NOUN) {
        set_indic(b, sym::SINGULAR, true);
        set_indic(b, sym::PLUR, true);
      }
      ParseNode *tree = make_idiom_tree(cstart, end - 1, k, c, pattern, b, 0, record);
      apply_target_struct(tree, target_struct(record, index));
      if (level > 1) {
        if (record->literal == 0) tree->SCORE *= kRunnerUpBoost;
        if (tree->SCORE < 1.0) {
          std::fprintf(stderr, "no made tree : start = %d : end = %d : score = %6.3lf\n", cstart, end, tree->SCORE);
          dropped = 1;
          continue;
        }
      }
      if (adverb != nullptr) attach_skipped_adverb(tree, adverb);
      // A negation before the idiom's first word ("is not able to") is the
      // idiom's own; one inside it goes to the verb it belongs to.
      if (negation_position >= 0 && negation_position < cstart) set_indic(tree, sym::NEG, true);
      else if (negation_position >= 0 && tree->DINDEX - negation_position <= 1 && negation_position - tree->DINDEX <= 1)
        place_negation(tree, negation_position, cstart, end);
      if (question && k != sym::NOUN && k != sym::DET) set_indic(tree, sym::QUESFLAG, true);
      e2->tree = tree;
      e2->origin = kOriginIdiom;
      e2->category = edge_category_of(k, tree);
      if (e2->category == sym::SENT && tree->CAT == sym::SENT && tree->FUNC == sym::DECL)
        set_indic(tree, sym::HAVESLOT, true);
      last_sent = e2->category == sym::SENT;
      if (!(leading && k == sym::VERB && !last_sent)) {
        tree->SCORE *= decay;
        decay *= kFillDecay;
      }
      if (held_count < kMaxHeldSlotEdges) held[held_count++] = e2;
    }
  }
  const int only_smallest = leading && k == sym::VERB && !last_sent;
  if (!only_smallest) {
    idiom_state.point_mark = 1;
    idiom_state.span_hi = idiom_state.match_start;
    idiom_state.span_lo = chart_last_vertex - 1;
  }
  for (int i = 0; i < held_count; ++i) {
    InActiveEdge *e = held[i];
    if (only_smallest && e->start != smallest_start) continue;
    if (add_inactive_edge(e, e->start, e->end)) ++idiom_state.slot_edges_made;
  }
  if (debug_flag(kDebugIdiomTrace)) std::fprintf(idiom_trace_out(), "slot idiom edges held = %d\n", held_count);
  if (leading || dropped || record->literal == 1) return 0;
  int q = 100;
  for (int i = 0; i < remembered_count; ++i)
    if (remembered[i] < q) q = remembered[i];
  return q;
}

void attach_adverb_to_number_idiom(const InActiveEdge *adverb_idiom) {
  const InActiveEdge *e = adverb_idiom;
  for (const InActiveEdge *x = vertex_edges(e->end, kOutgoingInActive); x != nullptr; x = x->next) {
    const ParseNode *t = x->tree;
    if (t == nullptr || !test_indic(t, sym::PSIMOD)) continue;
    const PredCell *cell = t->PRED;
    if (cell != nullptr && !text_is(cell->text, "NUM1")) cell = cell->next;
    if (cell == nullptr || !text_is(cell->text, "NUM1")) continue;
    InActiveEdge *made = new_inactive_edge(e->start, x->end, x->category);
    made->origin = kOriginIdiom;
    made->tree = copy_parse_tree(t);
    PredCell *c = made->tree->PRED;
    if (!text_is(c->text, "NUM1")) c = c->next;
    if (c->slot != nullptr) attach_child(c->slot, sym::MODS, copy_parse_tree(e->tree));
    add_inactive_edge(made, made->start, made->end);
  }
}

// ---- making a slot idiom ----

namespace {

// Removes the edges at v that are no idiom.
void remove_non_idiom_edges(int v) {
  InActiveEdge *e = vertex_edges(v, kOutgoingInActive);
  while (e != nullptr) {
    InActiveEdge *next = e->next;
    if (e->tree == nullptr || !test_indic(e->tree, sym::PSIMOD)) {
      if (e->twin != nullptr) unlink_inactive_edge(e->twin, kIncommingInActive);
      unlink_inactive_edge(e, kOutgoingInActive);
    }
    e = next;
  }
}

// An idiom that begins with a preposition the preposition data does not
// know ("including A"): the ordinary phrase of that preposition would find
// no Korean anywhere and keep the English word ("머리글including"), so
// once the idiom stands, its word's preposition readings give way to it.
void remove_unknown_preposition_edges(const SlotMatch *m) {
  const PatternElement *first = m->pattern;
  const ChartWord *w = chart_word(m->start);
  if (first == nullptr || first->kind != kElementWord || w == nullptr || !text_is(w->text, first->text) ||
      prep_index(first->text) >= 0)
    return;
  InActiveEdge *e = vertex_edges(m->start, kOutgoingInActive);
  while (e != nullptr) {
    InActiveEdge *next = e->next;
    if (e->origin == kOriginWord && e->tree != nullptr && e->tree->POS == sym::PREP) {
      if (e->twin != nullptr) unlink_inactive_edge(e->twin, kIncommingInActive);
      unlink_inactive_edge(e, kOutgoingInActive);
    }
    e = next;
  }
}

// Re-parses the span for its category unless a word fills it or the cache
// holds its parse; 1 when the chart was re-parsed.
int reparse_slot(int start, int end, int category, int lexical, const SlotSpan *s, const SubSlot *sub, int mode) {
  if (lexical) return 0;
  if (find_match_span(start, end, category, s, sub) != nullptr) return 0;
  if (end <= start) return 0;
  apply_rules_in_span(start, end, category, mode);
  return 1;
}

}  // namespace

int make_slot_idiom(SlotMatch *m, int level) {
  if (m == nullptr || m->spans == nullptr) {
    reset_span_when_marked();
    return -1;
  }
  if (m->category == sym::VERB && m->start > 1) {
    const InActiveEdge *first = vertex_edges(m->start - 1, kOutgoingInActive);
    if (first != nullptr && first->category == sym::DET) return -1;
    // "open or close a file": the verbs share the object, which an idiom
    // over the second verb would take from the first.
    const ChartWord *link = chart_word(m->start - 1);
    if (link != nullptr && word_is_one_of(link->text, {"and", "or", "but"}) &&
        word_has_category(chart_word(m->start - 2), sym::VERB))
      return -1;
  }
  SlotSpan *s = m->spans;
  const int leading = s->start == -1;
  const int start = leading ? chart_span_start : s->start;
  const int lexical = slot_name_is_lexical(s->number);
  int reparsed = 0;
  {
    const int end = s->sub == nullptr && s->open ? idiom_pass_end : s->end;
    if (!(lexical && s->sub == nullptr))
      reparsed |= reparse_slot(start, end, s->chart_category, 0, s, nullptr, leading ? kNestedIdiomMode : 0);
  }
  if (s->end < 1 || has_good_edge(s->start, s->end, s->chart_category)) {
    for (const SubSlot *u = s->sub; u != nullptr; u = u->next) {
      const int sub_lexical = slot_name_is_lexical(u->number);
      if (sub_lexical && u->next == nullptr) break;
      int end = u->next == nullptr && s->open ? idiom_pass_end : u->end;
      if (end <= u->position) end = idiom_pass_end;  // an end still unknown reaches the window's end
      reparsed |= reparse_slot(u->position, end, u->chart_category, sub_lexical, nullptr, u, 0);
      if (!has_good_edge(u->position, end, u->chart_category)) break;
    }
  }
  idiom_state.leading_mode = 0;
  PointRecord *points = collect_slot_fillers(s);
  if (idiom_state.match_spans != nullptr) points = add_recorded_fillers(points, s);
  if (m->head_category == sym::CONJ && m->category == sym::NOUN) keep_whole_last_conjuncts(points);
  if (!fillers_complete(s, points)) points = nullptr;
  const int made_before = idiom_state.slot_edges_made;
  int results[kMaxSlotResults];
  int result_count = 0;
  if (points != nullptr) {
    int out[3];
    PatternElement *t = choose_target_sense(m->record, points, out);
    if (out[0] != 0) m->node->meaning_symbol = out[0];
    const int k = out[1] != 0 ? out[1] : m->category;
    // The Korean of a filled slot comes from restructuring the parsed target,
    // or from a flat one's text around its slots, which only fits a target
    // that begins with a slot and ends in its own word.
    if (t != nullptr && target_has_slot(t) && target_struct(m->record, out[2]) == nullptr &&
        !flat_target_fits(t, k, m->head_category, m->pattern))
      t = nullptr;
    if (t == nullptr) {
      // No sense fits: no idiom stands, and the head's other matches may be tried.
      if (reparsed) reset_chart_for_parse();
      reset_span_when_marked();
      idiom_state.leading_mode = 0;
      return -1;
    }
    ParseNode *adverb = m->adverb_edge != nullptr ? m->adverb_edge->tree : nullptr;
    const int question = span_has_question_word(m->start, m->end);
    int r = fill_point_records(points, k, t, m->node, leading ? -1 : m->start, question, adverb, m->pattern,
                               m->negation_position, level, m->record, out[2]);
    idiom_state.last_idiom_tree = r;
    results[result_count++] = r;
    const ChartWord *w = chart_word(m->start);
    // The head verb's own readings give way only to an idiom that stands.
    if (idiom_state.slot_edges_made > made_before && k == sym::VERB && w != nullptr && w->position >= 0 &&
        lattice_best_category(w->position) == sym::VERB)
      remove_non_idiom_edges(m->start);
    int run[kIdiomRunCategories];
    const int count = idiom_category_run(m->record, run);
    for (int j = 1; j < count && result_count < kMaxSlotResults; ++j) {
      const int has_own = j < kSenseItems && m->record->fwords[j] != nullptr;
      PatternElement *tj = copy_pattern_list(has_own ? m->record->fwords[j] : m->record->fwords[0]);
      r = fill_point_records(points, run[j], tj, m->node, leading ? -1 : m->start, question, adverb, m->pattern,
                             m->negation_position, level, m->record, has_own ? j + 10 : 10);
      results[result_count++] = r;
    }
  }
  idiom_state.leading_mode = 0;
  if (reparsed) {
    reset_chart_for_parse();
    record_match_spans(points, s);
  }
  int made = idiom_state.slot_edges_made > made_before;
  if (made) remove_unknown_preposition_edges(m);
  SlotMatch *runner = m->next;
  if (runner != nullptr && !pattern_contains_in_order(m->pattern, runner->pattern)) {
    if (make_slot_idiom(runner, level + kRunnerUpLevelStep) == 0) made = 1;
  } else if (made && runner == nullptr && result_count > 0) {
    const ChartWord *w = chart_word(m->start);
    if (!(word_prob_above(w, sym::ADJ, kAdjectiveSlotProb) && word_prob_above(w, sym::NOUN, kNounSlotProb))) {
      int q = 100;
      for (int i = 0; i < result_count; ++i)
        if (results[i] > 0 && results[i] < q) q = results[i];
      if (m->start >= 0 && m->start < q && q < 100) {
        int run[kIdiomRunCategories];
        idiom_category_run(m->record, run);
        remove_edges_of_categories(m->start, run);
        for (int x = m->start + 1; x < q; ++x) remove_competing_edges(x, kFieldGeneral);
      }
    }
  }
  if (!made) reset_span_when_marked();
  return made ? 0 : -1;
}

}  // namespace vorlam
