// Division patterns: what the words after a clause coordinator continue (a
// noun group, a clause of the same opener, a verb phrase, a participle, a
// prepositional phrase, a number), where the parallel element before it
// starts, and the cut pairs that follow from both. A span is a start/end pair
// of positions (inclusive).
#include <cstring>
#include <initializer_list>

#include "engine/parser/lattice_reading.h"
#include "engine/parser/preparse.h"

namespace vorlam {

using namespace lat;

// The range is clamped to the lattice at both ends, so callers may pass a negative start or an end
// past the last word; -1 means no position in it reads best as a verb.
int first_verb_position(int from, int to) {
  for (int p = from < 0 ? 0 : from; p <= to && p < lattice_size; p++)
    if (cat(p) == sym::VERB) return p;
  return -1;
}

namespace {

// Both positions are written or neither, so the array stays in whole pairs; make_cut_points relies
// on that when it takes back the last pair by lowering the count by 2.
void add_cut_pair(int before, int after) {
  if (cut_point_count + 2 > kCutPointSlots) return;  // every marker's pairs fit; this never cuts one short
  cut_points[cut_point_count++] = before;
  cut_points[cut_point_count++] = after;
}

int one_back_after_adverb(int k) { return cat(k - 1) == sym::ADV ? k - 1 : k; }

int one_back_after_ly_adverb(int k) {
  return cat(k - 1) == sym::ADV && std::strstr(dict(first(k - 1)), "ly") != nullptr ? k - 1 : k;
}

}  // namespace

// Agreement means both verbs have a form or both lack it, so a shared absence scores as well. Full
// agreement gives 6.3 + 1.4 + 1.2 + 1.0 + 1.1 = 11.0, none at all 4.0.
double verb_likeness(int k, const ParseNode *v) {
  const ParseNode *e_k = e(k, sym::VERB);
  auto agree = [&](int code) { return is(e_k, code) == is(v, code); };
  double score = agree(sym::BEVERB) ? 6.3 : 4.7;
  score += agree(sym::MODAL) ? 1.4 : -0.4;
  score += agree(sym::PRESFORM) ? 1.2 : -0.2;
  if (agree(sym::PASTFORM)) score += 1.0;
  score += agree(sym::PASTPFORM) ? 1.1 : -0.1;
  return score;
}

// Compares the numbers at k and n together with the words after them. For "10 files and 20 files",
// with the same category after both, the score is 1.1 + 2.5 for the same noun + 2.0 for equal
// length = 5.6; the same number twice would give 8.1.
double number_likeness(int k, int n) {
  const ParseNode *after_k = best(k + 1), *after_n = best(n + 1);
  double score = after_k != nullptr && after_n != nullptr && after_k->POS == after_n->POS ? 1.1 : 0.1;
  if (after_k != nullptr && after_n != nullptr && std::strcmp(after_k->DICT, after_n->DICT) == 0) score += 2.5;
  const char *a = dict(first(k)), *b = dict(first(n));
  if (std::strcmp(a, b) == 0) return score + 4.5;
  if (std::strlen(a) == std::strlen(b)) score += 2.0;
  return score;
}

// A modal goes with a present form whatever stands before it; a past form is accepted only if the
// word before k has no verb reading or is a form of "be" or "have".
int aux_completes_verb(int k, const ParseNode *v, const ParseNode *entry) {
  if (is(entry, sym::MODAL) && is(v, sym::PRES)) return k;
  const ParseNode *before = e(k - 1, sym::VERB);
  if (before != nullptr && !epred_is(before, "be") && !epred_is(before, "have")) return 0;
  return is(entry, sym::PASTFORM) && (is(v, sym::PRES) || is(v, sym::MODAL)) ? k : 0;
}

int to_or_aux_before(int p) {
  const ParseNode *v = e(p - 1, sym::VERB);
  if (is(v, sym::MODAL) || epred_is(v, "be") || epred_is(v, "have")) return 1;
  return epred_is(e(p - 1, sym::PREP), "to");
}

// A limit of 0 means there is none. The answer is no only for a position before the limit when an
// auxiliary stands at the limit.
int verb_after_limit(int p, int limit) { return limit != 0 && p < limit && is_auxiliary_at(limit) ? 0 : 1; }

int is_clause_boundary(int code, int p, int limit, int span_start, int span_end) {
  if (!verb_after_limit(p, limit)) return 0;
  // These three codes need a finite verb between the span's start and p, or nothing complete
  // precedes the boundary.
  if (code == 212 || code == 203 || code == 215) {
    int found = 0;
    for (int k = span_start; k < p && !found; k++) found = is_finite_verb_at(k);
    if (!found) return 0;
  }
  if (code == 213) return 1;
  int verb_met = 0;
  for (int k = p; k <= span_end && k < lattice_size; k++) {
    if (!verb_met && is_finite_verb_at(k)) {
      if (is_auxiliary_at(k)) return 1;
      verb_met = 1;
      continue;
    }
    // Marks and auxiliaries count only after the first finite verb. With a plain finite verb at 6,
    // one of the listed marks at 8 gives 1, while a form of "be" at 8 gives 0; the marks are
    // tested first, so they win where both hold.
    if (!verb_met) continue;
    for (int m : {207, 203, 209, 202, 213, 219})
      if (mark(k, m)) return 1;
    const ParseNode *v = e(k, sym::VERB);
    if (is(v, sym::MODAL) || epred_is(v, "be") || epred_is(v, "do") || epred_is(v, "have")) return 0;
  }
  return verb_met;
}

// Takes the search start before the coordinator's position, the reverse of the other find_
// functions here.
int find_parallel_noun(int t, int s, int) {
  for (int k = s - 1; k >= t && k >= 0; k--) {
    // A mark of this group belongs to the noun group, so the group starts on it; the marks tested
    // below stand just outside, so the group starts one later.
    if (mark(k, 201) || mark(k, 204) || mark(k, 202) || mark(k, 205) || mark(k, 222)) return k;
    if (mark(k, 203) && cat(k + 1) == sym::VERB) continue;
    if (mark(k, 219) || mark(k, 213) || mark(k, 203) || mark(k, 220)) return k + 1;
  }
  return t;
}

// Walks back from the coordinator to the nearest opener matching the one at w, and may change the
// marks of w on the way. Without a match it returns t, so the caller has to check the result
// itself where the match matters.
int find_same_subordinator(int s, int t, int w) {
  int kind = mark(w, 213) ? 1 : mark(w, 203) ? 2 : mark(w, 215) ? 3 : 4;
  const ParseNode *x = best(w);
  for (int k = s - 1; k >= t && k >= 0; k--) {
    if ((kind == 1 && mark(k, 213)) || (kind == 2 && mark(k, 203)) || (kind == 3 && mark(k, 215)) ||
        (kind == 4 && dict_is(first(k), "that")))
      return k;
    if (mark(k, 219) && x != nullptr && dict_is(first(k), x->DICT)) {
      add_mark(w, 219, first_candidate(w));
      return k;
    }
    if (mark(k, 219) && kind == 3) {
      WordCandidate *c = first_candidate(w);
      // remove_mark clears every mark of the candidate, not just 215, so it has to come before
      // add_mark or the new 219 would be lost.
      remove_mark(215, c);
      add_mark(w, 219, c);
      return k;
    }
    if (dict_is(x, "that") && mark(k, 204)) {
      add_mark(w, 219, first_candidate(w));
      return k;
    }
  }
  return t;
}

// A position before the coordinator whose verb may stand parallel to x.
static int parallel_verb_candidate(int k, const ParseNode *x) {
  const ParseNode *v = e(k, sym::VERB);
  if (v == nullptr || !same_verb_form(k, v, x)) return 0;
  // Two past participles face a stricter test: a preposition before the earlier one speaks against
  // the pair.
  int participles = is(v, sym::PASTPFORM) && is(x, sym::PASTPFORM);
  int past_rule = !participles || !has(k - 1, sym::PREP);
  if (cat(k) == sym::VERB && !has(k - 1, sym::DET) && !has(k - 1, sym::PREP) && !mark(k - 1, 209) &&
      !epred_is(v, "like") && past_rule)
    return 1;
  // A verb reading slightly behind the best one still qualifies: 0.35 against a best of 0.55
  // passes (0.55 < 0.60), against 0.62 it does not.
  return pr(k, cat(k)) < pr(k, sym::VERB) + 0.25 && (past_rule || (!has(k - 1, sym::DET) && !mark(k - 1, 211)));
}

int find_parallel_verb(int s, int t, const ParseNode *x) {
  if (x == nullptr) return t;
  // The same verb form repeated beats any score, and the leftmost repetition is taken.
  for (int k = t < 0 ? 0 : t; k <= s - 1; k++) {
    const ParseNode *v = e(k, sym::VERB);
    if (v != nullptr && std::strcmp(v->DICT, x->DICT) == 0) return one_back_after_adverb(k);
  }
  int found = -1;
  double top = 0.0;
  auto consider = [&](int k) {
    double score = verb_likeness(k, x);
    // Only a higher score replaces the current choice. Both loops below run backwards, so on a tie
    // the verb nearer the coordinator stays, and an auxiliary from the second loop must beat the
    // first loop's result.
    if (found < 0 || score > top) {
      found = k;
      top = score;
    }
  };
  for (int k = s - 1; k >= t && k >= 0; k--)
    if (parallel_verb_candidate(k, x)) consider(k);
  for (int k = s - 1; k >= t && k >= 0; k--)
    if (has(k, sym::VERB) && aux_completes_verb(k, x, e(k, sym::VERB)) != 0) consider(k);
  if (found >= 0) return one_back_after_adverb(found);
  // A past participle without a partner gives -1, which classify_verb_marker takes as no parallel;
  // other forms fall back to the search start.
  return is(x, sym::PASTPFORM) ? -1 : t;
}

int find_parallel_participle(int s, int t) {
  for (int k = s - 1; k >= t && k >= 0; k--)
    if (is(e(k, sym::VERB), sym::PRESPFORM)) return has(k - 1, sym::PREP) || mark(k - 1, 213) ? k - 1 : k;
  return -1;
}

int find_marked_preposition(int s, int t) {
  for (int k = s - 1; k >= t && k >= 0; k--)
    if (mark(k, 221)) return k;
  return -1;
}

int find_parallel_preposition_ing(int s, int t, const ParseNode *x) {
  for (int k = s - 1; k >= t && k >= 0; k--)
    if (x != nullptr && epred_is(first(k), x->EPRED) && is(e(k + 1, sym::VERB), sym::PRESPFORM))
      return one_back_after_ly_adverb(k);
  return -1;
}

// Three passes, from strong to weak evidence: the same preposition, then a marked one followed by
// the same word as after w, then any marked one far enough back.
int find_parallel_preposition(int s, int t, int w) {
  const char *prep = epred(first(w));
  for (int k = s - 1; k >= t && k >= 0; k--)
    if (prep[0] != '\0' && epred_is(first(k), prep)) return one_back_after_ly_adverb(k);
  const char *after = dict(first(w + 1));
  for (int k = s - 1; k >= t && k >= 0; k--) {
    if (!mark(k, 211)) continue;
    // A determiner is skipped on the earlier side only; the word after w is compared as it stands.
    int j = cat(k + 1) == sym::DET ? k + 2 : k + 1;
    if (after[0] != '\0' && dict_is(first(j), after)) return k;
  }
  // With the coordinator at 10, a marked position must be 4 or lower to count here.
  for (int k = s - 1; k >= t && k >= 0; k--)
    if (mark(k, 211) && s - k > 5) return k;
  return -1;
}

int find_parallel_number(int s, int t) {
  int found = -1;
  double top = 0.0;
  for (int k = t < 0 ? 0 : t; k <= s - 1; k++) {
    if (!mark(k, 225)) continue;
    double score = number_likeness(k, s + 1);
    // This scan runs forwards, so on equal scores the earliest number wins, unlike in
    // find_parallel_verb.
    if (found < 0 || score > top) {
      found = k;
      top = score;
    }
  }
  if (found < 0) return -1;
  return cat(found - 1) == sym::DET || mark(found - 1, 211) ? found - 1 : found;
}

// Reads the types of the preceding markers, so those must be classified first. Type 0, passed for
// subordinators, matches no earlier marker and then yields the span's start.
int division_search_start(int type, int span_start, int span_end, const DivisionMarker *m) {
  int s = m->position;
  if (m->prev == nullptr) {
    if (type != 1 && type != 2 && type != 3) {
      int f = first_verb_position(span_start, span_end);
      return f > 0 ? f + 1 : span_start;
    }
    for (int k = span_start + 1; k < s; k++)
      if (mark(k, 213) || mark(k, 203) || mark(k, 219) || mark(k, 202)) return k + 1;
    return span_start;
  }
  // The nearest earlier marker of a lower type bounds the search: for type 6, with a type 6 marker
  // at 12 and a type 3 marker at 9, the search starts at 9.
  for (const DivisionMarker *e_m = m->prev; e_m != nullptr && e_m->position >= span_start; e_m = e_m->prev)
    if (e_m->type >= 1 && e_m->type < type) return e_m->position;
  return span_start;
}

// A verb follows the coordinator: type 3 when an earlier verb stands parallel.
static void classify_verb_marker(DivisionMarker *m, int span_start, int span_end, int w, const ParseNode *x) {
  int s = m->position;
  int q = find_parallel_verb(s, division_search_start(3, span_start, span_end, m), x);
  if (q < 0 || x == nullptr) return;
  // find_parallel_verb may return the adverb in front of the verb, so the verb itself is then one
  // position on.
  const ParseNode *z = e(cat(q) == sym::ADV ? q + 1 : q, sym::VERB);
  if (z == nullptr) return;
  double zp = z->PROB, xp = x->PROB;
  double a = zp > xp ? zp : xp, b = zp > xp ? xp : zp;
  // Probabilities 0.7 and 0.4 are close enough; 0.9 and 0.5 need the further test below.
  int parallel = a - b < 0.35;
  if (!parallel) {
    // The comparison of the two probabilities with the flag t is kept as the
    // division has always made it: it holds only for a probability of exactly 0 or 1.
    int t = zp >= xp ? 1 : 0;
    // Where the flag equals neither probability, a determiner right after either verb decides.
    // With zp 0.9 and xp 0.4, a determiner at w + 1 sets v2 to 1.0 and the verbs count as
    // parallel.
    double v = t == xp ? zp : (xp != 0.0 && has(q + 1, sym::DET) ? 1.0 : 0.0);
    double v2 = t == zp ? zp : (xp != 0.0 && has(w + 1, sym::DET) ? 1.0 : 0.0);
    parallel = v != 0.0 || v2 != 0.0;
  }
  if (parallel) {
    m->type = 3;
    m->marker_position = q;
  }
}

// Tests run from the most specific continuation to the plain verb, and the marker's fields stay as
// they were when nothing fits.
void classify_division_marker(DivisionMarker *m, int span_start, int span_end) {
  if (m == nullptr) return;
  int s = m->position;
  int w = s + 1;
  // An adverb after the coordinator is passed over to reach the word that tells the pattern,
  // except "there" or an adverb carrying mark 215.
  if (cat(s + 1) == sym::ADV && !epred_is(e(s + 1, sym::ADV), "there") && !mark(s + 1, 215)) w = s + 2;
  int c = cat(w);
  const ParseNode *x = e(w, c);
  int verb_like = has(w, sym::VERB) && pr(w, c) < pr(w, sym::VERB) + 0.2;
  if (mark(w, 201) || mark(w, 222)) {
    int p = find_parallel_noun(division_search_start(1, span_start, span_end, m), s, w);
    // A noun group starting fewer than 4 positions back leaves the marker alone, and the return
    // keeps the later tests off such a word either way.
    if (s - p >= 4) {
      m->type = 1;
      m->marker_position = p;
    }
    return;
  }
  int before = first_verb_position(span_start, s - 1), after = first_verb_position(s + 1, span_end);
  const ParseNode *vb = before >= 0 ? e(before, sym::VERB) : nullptr;
  const ParseNode *va = after > s ? e(after, sym::VERB) : nullptr;
  // The same verb form first on both sides suggests two clauses. This is provisional: there is no
  // return, so a later branch can overwrite the type and position.
  if (vb != nullptr && va != nullptr && std::strcmp(vb->DICT, va->DICT) == 0) {
    m->type = 1;
    m->marker_position = span_start;
  }
  if (mark(w, 213) || mark(w, 203) || mark(w, 215) || dict_is(x, "that")) {
    int q = find_same_subordinator(s, division_search_start(0, span_start, span_end, m), w);
    // "that" needs an earlier "that" as its partner; the fallback position from the search is not
    // enough.
    if (dict_is(x, "that") && !dict_is(first(q), "that")) return;
    m->type = 2;
    m->marker_position = q;
    return;
  }
  int adjectival = pr(w, sym::ADJ) > 0.3 && (cat(s - 1) == sym::ADJ || pr(s - 1, sym::ADJ) > 0.3);
  if ((c != sym::VERB && !verb_like) || is(x, sym::PRESPFORM) || adjectival) {
    if (c == sym::VERB && is(x, sym::PRESPFORM)) {
      m->type = 4;
      m->marker_position = find_parallel_participle(s, division_search_start(4, span_start, span_end, m));
    } else if (c == sym::PREP && mark(w, 221)) {
      m->type = 5;
      m->marker_position = find_marked_preposition(s, division_search_start(5, span_start, span_end, m));
    } else if (c == sym::PREP) {
      int t = division_search_start(6, span_start, span_end, m);
      m->type = 6;
      m->marker_position = is(e(w + 1, sym::VERB), sym::PRESPFORM) ? find_parallel_preposition_ing(s, t, x)
                                                                   : find_parallel_preposition(s, t, w);
    } else if (mark(w, 225)) {
      int p = find_parallel_number(s, division_search_start(7, span_start, span_end, m));
      if (p >= 0) {
        m->type = 7;
        m->marker_position = p;
      }
    }
    return;
  }
  // When the word reads best as something else but its verb reading is close, the verb's entry is
  // passed, since the comparison needs verb features.
  classify_verb_marker(m, span_start, span_end, w, verb_like ? e(w, sym::VERB) : x);
}

void make_cut_points(int limit, const DivisionMarker *marker, int span_start, int span_end) {
  if (marker == nullptr) return;
  int s = marker->position, m = marker->marker_position;
  if (cut_point_count >= 2) {
    // Cuts must not run backwards. If the last one lies beyond the parallel element, nothing is
    // added; if it falls exactly on its start, that pair is dropped first so the cases below do
    // not repeat it.
    int last = cut_points[cut_point_count - 1];
    if (last > m) return;
    if (last == m) cut_point_count -= 2;
  }
  switch (marker->type) {
    case 1:
    case 2:
      // With m = 4, s = 8 and the span starting at 0, the pairs are 3/4 and 7/9, which leaves the
      // coordinator outside both pieces.
      if (m > span_start) add_cut_pair(m - 1, m);
      add_cut_pair(s - 1, s + 1);
      break;
    case 3:
      if (m <= span_start) {
        if (m == span_start) add_cut_pair(s - 1, s + 1);
        break;
      }
      // For a near verb the cut moves in front of its "to" or auxiliary, so the two stay together:
      // m = 4 and s = 7 give 2/3 instead of 3/4.
      if (s - m < 5 && to_or_aux_before(m)) add_cut_pair(m - 2, m - 1);
      else add_cut_pair(m - 1, m);
      // A short stretch gets no cut at the coordinator: with m = 4 and s = 7, a span ending at 10
      // is left whole there, one ending at 13 is cut.
      if (!(s - m < 5 && span_end - m < 9)) add_cut_pair(s - 1, s + 1);
      break;
    case 4:
    case 5:
      // A start of -1, meaning no parallel was found, also ends here or passes both tests below
      // without a cut.
      if (m < limit) break;
      if (m > span_start) {
        add_cut_pair(m - 1, m);
        if (s - m > 4 || span_end - m > 8) add_cut_pair(s - 1, s + 1);
      } else if (m == span_start) {
        add_cut_pair(s - 1, s + 1);
      }
      break;
    // The coordinator stays at the end of the first piece here, unlike in the other cases.
    case 6: add_cut_pair(s, s + 1); break;
    case 7:
      // Numbers get both cuts or none, and only when the earlier one is more than 5 positions
      // back.
      if (m >= limit && m > span_start && s - m > 5) {
        add_cut_pair(m - 1, m);
        add_cut_pair(s - 1, s + 1);
      }
      break;
    default: break;
  }
}

}  // namespace vorlam
