// Questions about clauses asked of the marked lattice: is a verb finite here,
// where does the verb of the next clause stand, where does an embedded
// clause start. They read the lattice and change nothing.
#include <algorithm>

#include "engine/parser/lattice_reading.h"
#include "engine/parser/preparse.h"

namespace vorlam {

using namespace lat;

int is_auxiliary_at(int p) {
  const ParseNode *v = e(p, sym::VERB);
  if (v == nullptr) return 0;
  if (!is(v, sym::MODAL) && !is(v, sym::BEVERB) && !is(v, sym::DOVERB) && !is(v, sym::HAVE)) return 0;
  // Forms that follow another auxiliary do not count: "done", "been" and present participles such
  // as "being".
  return !dict_is(v, "done") && !dict_is(v, "been") && !is(v, sym::PRESPFORM);
}

int is_finite_verb_at(int p) {
  if (cat(p) != sym::VERB || mark(p - 1, 211) || mark(p - 1, 221)) return 0;
  if (has(p - 1, sym::VERB)) {
    int check = p - 1;
    if (cat(p - 1) == sym::ADV || epred_is(first(p - 1), "not") || epred_is(first(p - 1), "never")) check = p - 2;
    if (is_auxiliary_at(check)) return 0;
    const ParseNode *before = e(p - 1, sym::VERB);  // "having gone", "being seen"
    if ((epred_is(before, "have") || epred_is(before, "be")) && is(before, sym::PRESPFORM)) return 0;
  }
  const ParseNode *v = e(p, sym::VERB);
  if (v == nullptr || is(v, sym::PRESPFORM)) return 0;
  // A past participle that is also the past form, such as "walked", counts as finite; one that is
  // not, such as "gone", counts only when it carries PRESFORM as well.
  if (!is(v, sym::PASTPFORM) || is(v, sym::PASTFORM)) return 1;
  return is(v, sym::PRESFORM);
}

int verb_agrees_with_word_before(int p) {
  if (mark(p - 1, 221)) return 0;
  const ParseNode *v = e(p, sym::VERB);
  if (v == nullptr || is(v, sym::PRESPFORM) || (is(v, sym::PASTPFORM) && !is(v, sym::PASTFORM))) return 0;
  const ParseNode *n = e(p - 1, sym::NOUN);
  if (n == nullptr) n = e(p - 1, sym::PRON);
  if (n == nullptr) return 0;
  // A plural word wants a verb without SGPRES3 ("dogs bark"); another word wants SGPRES3 and no
  // PAST ("dog barks").
  if (is(n, sym::PLUR)) return !is(v, sym::SGPRES3);
  return is(v, sym::SGPRES3) && !is(v, sym::PAST);
}

namespace {

struct VerbChoice {
  int position;
  double prob;
};

// The position of the highest probability (the first of equal ones; 0.0 is
// never chosen); 0 for none.
int best_verb_choice(const VerbChoice *list, int n) {
  int found = 0;
  double top = 0.0;
  for (int i = 0; i < n; i++)
    if (list[i].prob > top) {
      top = list[i].prob;
      found = list[i].position;
    }
  return found;
}

}  // namespace

// Walks on from start and counts nested clauses in depth: an opener adds one and the next finite
// verb takes one off. In "the man who came left", with "who" marked as an opener, "came" closes
// its clause and "left" is returned. 0 means no verb, also when a finite verb stands at start
// itself.
int clause_verb_position(int start, int span_start, int span_end) {
  if (start == 0) {
    LatticeSpan span{};
    init_span(span_start, span_end, &span);
    start = category_run_end(&span, sym::ADV, 0);
  }
  if (is_finite_verb_at(start)) return 0;
  VerbChoice choices[kClauseVerbCandidates];
  int n = 0, depth = 0;
  int last = std::min(span_start + 15, span_end);
  for (int p = start + 1; p <= last; p++) {
    int q = p + 1;
    if (mark(p, 203) || mark(p, 212) || mark(p, 202) || mark(p, 219)) {
      depth++;
      continue;
    }
    if (mark(p, 215) && !is_fronting_word(dict(first(p)))) {
      depth++;
      const ParseNode *next = e(q, sym::VERB);
      if (next != nullptr && (is(next, sym::PRESPFORM) || is(next, sym::PASTPFORM))) {
        depth--;
        p = q;  // the participle belongs to the wh-word: the walk resumes after it
      }
      continue;
    }
    int finite = is_finite_verb_at(p) && !mark(p - 1, 214);
    if (!finite) continue;
    if (depth > 0) {
      depth--;  // the verb of a nested clause closes it
      continue;
    }
    const ParseNode *v = e(p, sym::VERB);
    if (v == nullptr) continue;
    if (mark(p - 1, 201) || is_modal_auxiliary(v->EPRED)) return p;
    if (!is(v, sym::PRESPFORM) && is_saying_verb(v->EPRED)) return p;
    // A form marked PASTPFORM may be a participle or a past tense, so in a longer span it is held
    // as a candidate while the walk goes on for a surer verb; the choice by PROB comes after the
    // loop. A start of 3 with span_end 8 gives 5 and qualifies, span_end 7 does not.
    if (span_end - start > 4 && is(v, sym::PASTPFORM) && !epred_is(v, "have") && verb_with_frames_at(p)) {
      if (mark(q, 219) || mark(q, 220)) return p;
      if (n < kClauseVerbCandidates) choices[n++] = {p, v->PROB};  // a window of 15 positions never fills it
      continue;
    }
    if (!is(v, sym::PASTPFORM) && !mark(q, 203) && !mark(q, 212)) return p;
  }
  if (span_end - start > 4 && n > 0) return best_verb_choice(choices, n);
  return 0;
}

int agreeing_clause_verb(int start, int span_start, int span_end) {
  int v = clause_verb_position(start, span_start, span_end);
  if (v == 0) return 0;
  // The nearest noun before the verb decides, unless a position marked 201 comes first and accepts
  // the verb. A SGPRES3 verb after a PLUR noun is refused, and so is a verb with neither before
  // it.
  for (int p = v - 1; p >= span_start; p--) {
    if (mark(p, 201)) return v;
    if (cat(p) == sym::NOUN) {
      if (!is(e(v, sym::VERB), sym::SGPRES3)) return v;
      return is(e(p, sym::NOUN), sym::PLUR) ? 0 : v;
    }
  }
  return 0;
}

int begins_embedded_clause(int p) {
  return mark(p, 213) || mark(p, 219) || mark(p, 203) || mark(p, 215) || dict_is(first(p), "that");
}

int embedded_clause_start(int span_start, int span_end) {
  for (int p = span_start + 1; p < span_end; p++) {
    if (mark(p, 203) || mark(p, 215)) {
      // The first position marked 203 or 215 settles the answer: it is returned when a finite verb
      // stands before it in the span, else 0 without looking further.
      for (int q = span_start; q < p; q++)
        if (is_finite_verb_at(q)) return p;
      return 0;
    }
    // The marked word stays outside; the clause starts after it.
    if (mark(p, 212)) return p + 1;
    if (mark(p, 219) || mark(p, 213)) return p;
    if (epred_is(best(p), "say") && mark(p + 1, 211)) return p;
  }
  return 0;
}

int is_lone_clause_opener(int span_start, int span_end) {
  return span_end <= span_start && (mark(span_start, 213) || mark(span_start, 203) || mark(span_start, 215));
}

int clause_opener_at_end(int span_start, int span_end) {
  (void)span_start;
  int p = span_end;
  return mark(p, 213) || mark(p, 219) || mark(p, 203) || mark(p, 215) ? p : 0;
}

int has_phrase_start_inside(int span_start, int span_end) {
  // For a span from 4 to 10 this tests 6 to 9, while inner_clause_start tests 6 and 7.
  for (int p = span_start + 2; p <= span_end - 1; p++)
    if (mark(p, 207) || mark(p, 202) || mark(p, 209) || mark(p, 222) || mark(p, 201)) return 1;
  return 0;
}

int inner_clause_start(int span_start, int span_end) {
  for (int p = span_start + 2; p < span_end - 2; p++)
    if (mark(p, 207) || mark(p, 202) || mark(p, 209) || mark(p, 201) || is_finite_verb_at(p)) return p;
  return 0;
}

// Looks at up to ten positions from p. In "if he comes she leaves" the word "if" raises depth,
// "comes" brings it back to 0 and "leaves" gives 1.
int finite_verb_ahead(int p) {
  int depth = 0;
  for (int x = p; x < std::min(p + 10, lattice_size); x++) {
    const ParseNode *f = first(x);
    if (is_subordinator(epred(f)) || is_relative_word(dict(f))) depth++;
    if (has(x, sym::VERB) && is_finite_verb_at(x)) {
      if (depth == 0) return 1;
      depth--;  // the verb of a nested clause
    }
  }
  return 0;
}

}  // namespace vorlam
