// Span kinds: the construction each comma span is read as when it is parsed
// alone and joined to its neighbours, and the placing of a span that opens
// with a clause coordinator as the second member of a coordination.
#include <cstring>
#include <string>

#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/preparse.h"
#include "engine/parser/spans.h"

namespace vorlam {

using namespace lat;

namespace {

// The fixed adverbial phrases; a span opening with phrase i is of kind 100 + i.
const char *const kFixedAdverbials[] = {
    "again and again", "as a result", "at times",   "for example", "for instance",    "however",
    "in particular",   "let us say",  "more important", "most likely", "of course",   "so far",
    "though",          "that is",     "to be sure", "as it is",    "be it so common", "be it so humble"};
static_assert(sizeof kFixedAdverbials / sizeof kFixedAdverbials[0] == 18);

const char *const kWhOrThat[] = {"that", "which", "where", "who", "whose", "whom"};

int in_list(const char *word, const char *const *list, int n) {
  for (int i = 0; i < n; i++)
    if (std::strcmp(word, list[i]) == 0) return 1;
  return 0;
}

int words_of(const SpanRecord *s) { return s->end - s->start + 1; }

int is_question() { return sentence_mark == '?'; }

// Sets the kind of a coordinated span and how its segment is joined.
int place_coordination(SpanRecord *s, int kind, int join_kind) {
  s->kind = kind;
  join_start_segment = s->segment;
  segment_join_kind = join_kind;
  return 1;
}

// Cuts the span at the one pair (a, b); the cut list is empty afterwards.
void cut_once(SpanRecord *s, int mode, int a, int b) {
  cut_point_count = 0;
  cut_points[cut_point_count++] = a;
  cut_points[cut_point_count++] = b;
  split_span(mode, s, s->segment);
  cut_point_count = 0;
}

// "then" opening a span after another reads as the coordinator "and". The
// leaf remembers the word it stands for: the join of two commands gives the
// order back (선택한 다음, not 선택하고).
void then_as_and(int p) {
  WordCandidate *c = make_word_candidate(p, sym::CONJ, "and");
  if (c == nullptr || c->leaf == nullptr) return;  // no reading: "then" stays
  c->mark = 214;  // the written-word mark 200 goes; the coordinator mark is its one mark
  copy_field(c->leaf->extra_text, "then");
  word_lattice[p] = c;
  log_rewrite("then", "and", "then as a coordinator");
}

// 1 when the span follows a condition or time clause ("If the file is
// open", "When it closes"), which may run on over spans of its own ("or if
// it is locked", "(for example, when ...)"): a "then" opening the span
// starts the main clause that the clause's ending already leads into, and
// is no "and". After a command or a main clause in between ("If ..., open
// it, then close it") the "then" orders the steps and stays.
int after_condition_clause(const SpanRecord *s) {
  static const char *const kOpeners[] = {"if", "when", "whenever", "once", "unless"};
  for (const SpanRecord *x = s->prev; x != nullptr; x = x->prev) {
    if (x->kind == 20) return in_list(dict(first(x->start)), kOpeners, 5);
    if (x->kind < 77 || x->kind > 83) return 0;
  }
  return 0;
}

// The "then" at p is the adverb, left out of the translation. Its noun and
// adjective readings go: with them the command after it (then press F3 to
// ...) was no command span, and a long one was cut in two.
void silence_then(int p) {
  for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next) {
    if (c->category != sym::ADV || c->leaf == nullptr) continue;
    copy_field(c->leaf->extra_text, kThenAfterCondition);
    c->next = nullptr;
    word_lattice[p] = c;
    return;
  }
}

// Rule 6 of coordination_join for a verb at a: the verb in P it parallels.
int parallel_verb_in(const SpanRecord *p, const ParseNode *w) {
  for (int x = p->start + 1; x <= p->end - 2; x++) {
    const ParseNode *u = e(x, sym::VERB);
    if (u != nullptr && w->PROB - u->PROB < 0.35 && same_verb_form(x, w, u)) return x;
  }
  return 0;
}

// Rule 10: where in P a clause parallel to S's starts; 0 for none. *that
// tells whether it starts at a "that" found by mark 219.
int parallel_clause_start(const SpanRecord *p, int a, int *that) {
  *that = 0;
  const ParseNode *l = first(a);
  int m = 0;
  for (int code : {211, 228, 221, 213, 215, 222})
    if (mark(a, code)) {
      m = code;
      break;
    }
  if (m == 0) {
    if (!dict_is(l, "that")) return 0;
    m = 219;
  }
  for (int x = p->end - 2; x >= p->start + 3; x--) {
    if (!mark(x, m)) continue;
    if ((m == 211 || m == 228) && !dict_is(first(x), dict(l))) continue;
    *that = m == 219 && dict_is(first(x), "that");
    return x;
  }
  return 0;
}

}  // namespace

int span_has_clause_verb(const SpanRecord *s) { return clause_verb_position(0, s->start, s->end) != 0; }

// ---- the tests ----

int fixed_adverbial_phrase(SpanRecord *s) {
  for (int i = 0; i < 18; i++)
    if (words_begin_with(s->start, s->end, kFixedAdverbials[i])) {
      s->kind = kFixedAdverbialKind + i;
      return 1;
    }
  return 0;
}

int short_reporting_clause(SpanRecord *s) {
  if (s->prev == nullptr || s->next == nullptr || words_of(s) > 6) return 0;
  if (is(first(s->start - 1), sym::QUOTED) || is(first(s->end), sym::QUOTED)) return 0;
  for (int p : {s->start, s->end}) {
    const ParseNode *v = e(p, sym::VERB);
    if (v != nullptr && is_reporting_verb(v->EPRED, 0)) {
      s->kind = 14;
      return 1;
    }
  }
  return 0;
}

int wh_clause_kind(const SpanRecord *s) {
  const char *w = dict(first(s->start));
  if (!in_list(w, kWhOrThat, 6)) return 0;
  if (s->next != nullptr) return 16;
  if (is_question() && is_wh_adverb(w)) return 1;
  return std::strcmp(w, "that") == 0 ? 0 : 16;
}

int such_as_phrase(SpanRecord *s) {
  if (!dict_is(first(s->start), "such_as")) return 0;
  const int after = cat(s->end + 1);
  if (after != sym::PREP && after != sym::VERB && after != sym::PRON) return 0;
  s->kind = 24;
  return 1;
}

int participle_kind(const SpanRecord *s) {
  int p = span_run_end(s);
  if (cat(p) == sym::ADJ && pr(p, sym::ADV) > 0.4) p++;
  const ParseNode *v = e(p, sym::VERB);
  if (v == nullptr || span_has_clause_verb(s)) return 0;
  const int b = cat(p), n = s->end - p;
  if (is(v, sym::PRESPFORM) && b == sym::VERB && (n < 6 || inner_clause_start(s->start, s->end) == 0)) return 17;
  if (n < 5 && is(v, sym::PASTPFORM) && (epred_is(v, "call") || epred_is(v, "found") || epred_is(v, "name")))
    return 18;
  if (is(v, sym::PASTPFORM) && !is(v, sym::INFFORM) && !is(v, sym::PASTFORM) && b == sym::VERB) return 19;
  if (is_modal_auxiliary(v->EPRED) || is(v, sym::MODAL) || is_finite_verb_at(p)) return 22;
  if (b == sym::NOUN && pr(p, sym::NOUN) < pr(p, sym::VERB) + 0.2) {
    const int next = cat(p + 1);
    return next == sym::ADJ || next == sym::PRON || next == sym::NOUN ? 22 : 0;
  }
  if (b == sym::VERB && lattice_count(s->start) == 1) return 22;
  return 0;
}

int question_aux_after_subordinator(const SpanRecord *s) {
  for (int x = s->start; x <= s->start + 1 && x <= s->end; x++) {
    if (!mark(x, 213) && !mark(x, 215)) continue;
    const ParseNode *v = e(x + 1, sym::VERB);
    if (epred_is(v, "do") || epred_is(v, "have") || epred_is(v, "be")) return 1;
  }
  return 0;
}

int subordinate_clause_kind(SpanRecord *s) {
  const int q = span_run_end(s);
  const ParseNode *w = first(s->start);
  if (is_question() && question_aux_after_subordinator(s) && (s->prev == nullptr || s->next == nullptr)) return 0;
  const int verb = span_has_clause_verb(s);
  if ((mark(q, 213) || mark(q, 215)) && verb) return 20;
  if (mark(q, 213) && is(e(q + 1, sym::VERB), sym::PRESPFORM)) return 20;
  if (mark(q, 213) || mark(q, 215)) return 0;
  if (epred_is(w, "once") && is(e(s->start + 1, sym::VERB), sym::PASTPFORM)) return 20;
  // "Once you save the file, ..." opens a clause; the adverb ("He once lived
  // there") stands after its subject, not before a clause of its own.
  if (epred_is(w, "once") && verb && s->prev == nullptr && s->next != nullptr) return 20;
  if (epred_is(w, "as") && verb) return 20;
  if (epred_is(w, "however") && verb) {
    s->subspans = nullptr;  // "however" opens the clause here, not a connective before it
    return 20;
  }
  if (w != nullptr && std::string(w->DICT) + " " + dict(first(s->start + 1)) == "any time") return 20;
  return 0;
}

int short_adverbial(const SpanRecord *s) {
  if (words_of(s) > 5 || span_has_clause_verb(s)) return 0;
  for (int p = s->start; p <= s->end; p++)
    if (cat(p) != sym::ADV) return 0;
  return 11;
}

int short_phrase_kind(const SpanRecord *s) {
  if (span_has_clause_verb(s) || words_of(s) >= 4) return 0;
  if (cat(s->start) == sym::ADJ && words_of(s) > 1) return 13;
  if (words_of(s) == 1 && pr(s->start, sym::ADV) > 0.2) return 11;
  return 0;
}

int noun_phrase_kind(const SpanRecord *s) {
  const int a = s->start, z = s->end;
  if (mark(a, 201)) return 0;
  for (int x = a + 1; x <= z; x++) {
    const ParseNode *v = e(x, sym::VERB);
    if (v == nullptr) continue;
    if (mark(x - 1, 201)) return 0;
    if (is_finite_verb_at(x)) {
      if (is(v, sym::PASTPFORM) && cat(x - 1) == sym::NOUN) return 0;
      if (z - a > 4 && v->PROB > 0.5 && is(v, sym::PASTPFORM)) return 0;
    } else if (pr(x, cat(x)) < v->PROB + 0.2 && verb_agrees_with_word_before(x)) {
      return 0;
    }
  }
  const ParseNode *w = first(a);
  if (is(w, sym::QUOTED)) return 0;
  if (mark(a - 1, 229) && (dict_is(w, "so") || dict_is(w, "yet"))) return 0;
  if (cat(a) == sym::PREP || span_has_clause_verb(s)) return 0;
  return 21;
}

int short_time_or_prep_phrase(const SpanRecord *s) {
  const int c = cat(s->start);
  if (c == sym::VERB || (c == sym::NOUN && !is(e(s->start, sym::NOUN), sym::KNUM))) return 0;
  int last = s->end;
  if (last > s->start && has(last, sym::ADV)) last--;
  const ParseNode *n = e(last, sym::NOUN);
  return n != nullptr && (is(n, sym::TIME) || is_time_phrase_word(n->DICT));
}

// ---- the coordination ----

int coordination_join(SpanRecord *s) {
  SpanRecord *p = s->prev;
  if (p == nullptr) return 0;
  int all_sentences = 1;
  for (const SpanRecord *x = span_list; x != nullptr && x != s; x = x->next)
    if (x->kind != 15 && x->kind != 14) all_sentences = 0;
  if (all_sentences && agreeing_clause_verb(0, s->start, s->end) != 0) return place_coordination(s, 83, 7);

  const int a = span_run_end(s, 1);
  const ParseNode *w = best(a);
  const ParseNode *v = e(a, sym::VERB);
  const int b = span_run_end(s);
  const ParseNode *pv = e(span_run_end(p), sym::VERB);
  const int wc = cat(a);

  if (p->kind == 12 && wc == sym::PREP && !has_phrase_start_inside(s->start, s->end) && !span_has_clause_verb(s))
    return place_coordination(s, 78, 1);
  if (p->kind == 23 && mark(b, 221)) return place_coordination(s, 79, 4);
  if (wc != sym::VERB) {
    if (p->kind == 22 && v != nullptr && same_verb_form(p->start, v, pv)) return place_coordination(s, 80, 2);
  } else if (p->kind == 17 || p->kind == 18 || p->kind == 19 || p->kind == 22) {
    if (p->start == 0 || same_verb_form(p->start, pv, w)) {
      place_coordination(s, 80, 2);
      cut_after_participle_member(p, s);
      return 1;
    }
  } else if (w != nullptr) {
    if (const int x = parallel_verb_in(p, w)) {
      place_coordination(s, 80, 2);
      p->kind = 3;
      cut_once(p, 3, x - 1, x);
      return 1;
    }
  }
  const int start2 = s->start + 1;
  if (p->kind == 20 || (mark(p->start, 215) && mark(start2, 215)) || (mark(p->start, 213) && mark(start2, 213)) ||
      (mark(p->start, 203) && mark(start2, 203))) {
    p->kind = 20;
    return place_coordination(s, 81, 3);
  }
  if (p->kind == 21 && agreeing_clause_verb(0, s->start, s->end) == 0) return place_coordination(s, 82, 6);
  if (p->kind != 0 && p->kind != 15) return 0;
  int that = 0;
  const int x = parallel_clause_start(p, a, &that);
  if (x == 0) return 0;
  if (that) place_coordination(s, 81, 3);
  else place_coordination(s, 77, 8);
  cut_once(p, 0, x - 1, x);
  return 1;
}

// ---- the kind of a span ----

int span_kind(int mode, SpanRecord *s) {
  const int p = span_run_end(s);
  const int c = cat(p);
  if (s->prev == nullptr && s->next == nullptr) return 0;
  if (s->start == s->end) {
    const int one = cat(s->start);
    if (one == sym::NOUN || one == sym::PRON) return 21;
    if (one == sym::VERB) return 22;
    return one == sym::ADV && epred_is(e(s->start, sym::ADV), "yes") ? 11 : 0;
  }
  if (s->prev != nullptr && dict_is(first(s->start), "then")) {
    // Before a phrase ("then by using the list you can ...") the span is no
    // command; as "and" it is joined to the clause, whose "and" the transfer
    // drops after the condition.
    if (after_condition_clause(s) && cat(s->start + 1) != sym::PREP) silence_then(s->start);
    else then_as_and(s->start);
  }
  SpanRecord *prev = s->prev;
  if (mode == 0 && prev != nullptr && mark(s->start, 214)) {
    if (coordination_join(s)) return 0;
    const int or_word = dict_is(first(s->start), "or") || dict_is(first(s->start), "or_else");
    if (or_word && s->kind == 0 && s->end - s->start < 5 && s->end - prev->start <= 12) {
      absorb_next_span(prev, s, prev->segment, s->segment);
      return 0;
    }
    place_coordination(s, 77, 8);
    return 0;
  }
  if (mark(p, 221)) return 23;
  if (s->kind != 0) return 0;
  if (fixed_adverbial_phrase(s)) return 0;
  const int verb = span_has_clause_verb(s);
  if (leading_time_phrase_length(s) > 0 && !verb) return 11;
  if (words_of(s) < 4 && short_time_or_prep_phrase(s) && !verb) return c == sym::PREP ? 12 : 11;
  if (short_reporting_clause(s) || such_as_phrase(s)) return 0;
  if (s->prev != nullptr && in_list(dict(first(s->start)), kWhOrThat, 6)) {
    const int r = wh_clause_kind(s);
    if (r != 0) return is_question() ? 0 : r;
    return is_question() && verb ? 15 : 0;
  }
  if (const int k = subordinate_clause_kind(s)) return k;
  if (const int k = short_adverbial(s)) return k;
  if (mode == 0) {
    if (c == sym::PREP && !has_phrase_start_inside(s->start, s->end)) {
      if (words_of(s) > 7 && !verb) return 12;
      const ParseNode *conj = e(p, sym::CONJ);
      if (!(words_of(s) >= 7 && conj != nullptr && !dict_is(conj, "for"))) return 12;
    }
    if (c == sym::CONJ && dict_is(e(p, sym::PREP), "for")) return 12;
  }
  if (const int k = participle_kind(s)) return k;
  if (mode != 0) return mark(s->start, 222) || mark(s->start, 219) || mark(s->start, 220) ? 15 : 0;
  if (const int k = short_phrase_kind(s)) return k;
  if (is_subordinator(epred(first(s->start)))) return 20;
  if (const int k = noun_phrase_kind(s)) return k;
  return verb ? 15 : 0;
}

namespace {

// A span after which a verb opens a command.
int fronts_imperative(const SpanRecord *s) {
  if (s->kind == 20 || s->kind == 12) return 1;
  return s->prev == nullptr && (s->kind == 23 || s->kind >= kFixedAdverbialKind);
}

}  // namespace

void assign_span_kinds() {
  SpanRecord *s = span_list;
  for (int guard = 0; s != nullptr && guard < kLatticeSlots; guard++) {
    SpanRecord *next = s->next;
    const int k = span_kind(0, s);
    if (k > 10) s->kind = k;
    // An absorbed span has left the list: go on with the one that followed
    // it. Parts that a cut made after s are visited in turn.
    const int absorbed = s != span_list && s->prev == nullptr;
    s = absorbed ? next : s->next;
  }
  SpanRecord *last = span_list;
  while (last != nullptr && last->next != nullptr) last = last->next;
  // After a fronted prepositional phrase ("In the list, click the file"), an
  // opening infinitive ("To begin with, ...") or a fixed adverbial ("For
  // example, ...") a verb that the tagger took for a noun or an adjective
  // ("open the file") begins an imperative just as well.
  if (last != nullptr && (last->kind == 21 || last->kind == 13) && last->prev != nullptr &&
      fronts_imperative(last->prev) && has(span_run_end(last), sym::VERB))
    last->kind = 22;
  // After a condition or time clause ("If the list is empty, the tool
  // searches ...") the span that follows is the main clause even when the
  // tagger took its verb for a plural noun: a verb reading that agrees with
  // the noun before it makes it a clause, not a noun phrase. As a noun phrase
  // it would leave the subordinate clause the sentence's start, and the main
  // clause would be lost. The clause opens the sentence, or the span ends it
  // ("For example, when you ..., the width increases").
  for (SpanRecord *s = span_list; s != nullptr; s = s->next) {
    const SpanRecord *p = s->prev;
    if (p == nullptr || p->kind != 20 || (p->prev != nullptr && s->next != nullptr)) continue;
    if (s->kind != 21 || s->end - s->start < 2) continue;
    for (int x = s->start + 1; x <= s->end; x++)
      if (cat(x) == sym::NOUN && verb_agrees_with_word_before(x) && cat(x - 1) == sym::NOUN) {
        s->kind = 15;
        break;
      }
  }
}

}  // namespace vorlam
