// Choosing one cut among a span's candidates by a score (lower is better),
// and the question-tag check.
#include <algorithm>
#include <cstring>

#include "engine/core/symbols.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/preparse.h"
#include "engine/parser/spans.h"

namespace vorlam {

using namespace lat;

namespace {

// question_tag_check passes the length 14 by hand, so a verb added here is not looked at until
// that number grows with it.
const char *const kTagVerbs[] = {"can",   "could", "did",    "do",   "does", "may", "might",
                                 "must",  "shall", "should", "will", "would", "are", "is"};

int in_list(const char *w, const char *const *list, int n) {
  for (int i = 0; i < n; i++)
    if (std::strcmp(w, list[i]) == 0) return 1;
  return 0;
}

// Its length, 18, is likewise written out at the call in choose_cut_general.
const char *const kLightPrepositions[] = {"above", "against", "at",   "because of", "during", "out",
                                          "out of", "outside", "past", "plus",      "round",  "since",
                                          "than",  "to",      "toward", "unlike",   "via",    "with"};

}  // namespace

// Only the last span of the sentence can be the tag, so the list is walked to its end first. The
// result is left in fronted_category, which stays untouched when a test fails.
void question_tag_check() {
  if (sentence_mark != '?') return;
  const SpanRecord *l = span_list;
  while (l != nullptr && l->next != nullptr) l = l->next;
  if (l == nullptr) return;
  const int words = l->end - l->start + 1;
  // A span from 7 to 9 has 9 - 7 + 1 = 3 words and passes only with "not" in the middle.
  if (words != 2 && !(words == 3 && epred_is(first(l->start + 1), "not"))) return;
  const ParseNode *w = first(l->start);
  // A first word that does not read best as a verb passes without the list; one that does must be
  // in it.
  if (cat(l->start) != sym::VERB || (w != nullptr && in_list(w->DICT, kTagVerbs, 14))) fronted_category = sym::ADV;
}

double position_weight(int p) { return p * 0.25; }

// The distance to the farther end, so the middle scores lowest: in a span from 4 to 14, position 9
// gives 5 and position 5 gives 9.
int edge_distance(int p, int start, int end) { return std::max(p - start, end - p); }

// Replaces the candidates in cut_points with one cut, or with none. On a tie the earlier candidate
// stays, because the comparison is strict.
void pick_lowest_cut(int n, const SpanRecord *span, const double *scores) {
  (void)span;
  int best = -1;
  for (int i = 0; i < n; i++) {
    if (cut_points[i] <= 0 || scores[i] >= 1000.0) continue;
    if (best < 0 || scores[i] < scores[best]) best = i;
  }
  cut_point_count = 0;
  if (best < 0) return;  // no score under the limit: no cut
  int c = cut_points[best];
  // An "as" whose next marker is fewer than 5 positions on hands the cut to that marker: 6 and 9
  // move it, 6 and 11 do not.
  if (best + 1 < n && best + 1 < cut_marker_count && dict_is(first(cut_markers[best]), "as") &&
      cut_markers[best + 1] - cut_markers[best] < 5)
    c = cut_points[best + 1];
  // A cut is stored as two neighbouring positions, 7 and 8 for a cut at 8, the form
  // keep_from_to_pairs writes too.
  cut_points[0] = c - 1;
  cut_points[1] = c;
  cut_point_count = 2;
}

// The negative weight favours later cuts: in a span from 0 to 10 with kind 1, a cut at 6 scores
// -2.1 + 1.7 + 6 = 5.6 and one at 4 scores 6.3.
void choose_cut_by_weight(int n, const int *kinds, const SpanRecord *span) {
  double scores[kCutMarkerSlots];
  for (int i = 0; i < n && i < kCutMarkerSlots; i++)
    scores[i] = -0.35 * cut_points[i] + 1.7 * kinds[i] + edge_distance(cut_points[i], span->start, span->end);
  pick_lowest_cut(std::min(n, kCutMarkerSlots), span, scores);
}

// Here a later marker costs more, the reverse of choose_cut_by_weight, and each candidate carries
// its earlier score in, scaled by cut_score_factor.
void choose_cut_by_order(int n, const double *previous, const SpanRecord *span) {
  double scores[kCutMarkerSlots];
  for (int i = 0; i < n && i < kCutMarkerSlots; i++)
    scores[i] = previous[i] * cut_score_factor + position_weight(cut_markers[i]) +
                0.75 * edge_distance(cut_points[i], span->start, span->end);
  pick_lowest_cut(std::min(n, kCutMarkerSlots), span, scores);
}

// Returns 1 when cut_points already holds the final pairs and the caller must stop. On 0 scoring
// goes on, though some entries may now be -1.
int keep_from_to_pairs(const SpanRecord *span) {
  int from = 0, to = 0, between = 0, and_ = 0;
  int from_sum = 0, to_sum = 0, between_sum = 0, and_sum = 0;
  const int n = std::min(cut_point_count, kCutMarkerSlots);
  for (int i = 0; i < n && i < cut_marker_count; i++) {
    const char *w = word_at(cut_markers[i]);
    if (std::strcmp(w, "from") == 0) from++, from_sum += cut_markers[i];
    else if (std::strcmp(w, "to") == 0) to++, to_sum += cut_markers[i];
    else if (std::strcmp(w, "between") == 0) between++, between_sum += cut_markers[i];
    else if (std::strcmp(w, "and") == 0) and_++, and_sum += cut_markers[i];
  }
  if (from + to + between + and_ == 0) return 0;
  int v = 0;
  for (int p = span->start; p <= span->end; p++)
    if (cat(p) == sym::VERB) {
      v = p;
      break;
    }
  auto collected = [&](int i) {
    const char *w = word_at(cut_markers[i]);
    return std::strcmp(w, "from") == 0 || std::strcmp(w, "to") == 0 || std::strcmp(w, "between") == 0 ||
           std::strcmp(w, "and") == 0;
  };
  // Compares the first verb with the average marker position without dividing: "from" at 3 and 5
  // and a verb at 6 give 12 > 8. With no verb v stays 0 and the test fails.
  if ((from > 0 && to > 0 && v * from > from_sum) || (between > 0 && and_ > 0 && v * between > between_sum)) {
    for (int i = 0; i < n && i < cut_marker_count; i++)
      if (collected(i)) cut_points[i] = -1;
    return 0;
  }
  const int ft = from > 0 && from == to && to_sum > from_sum;
  const int ba = between > 0 && between == and_ && and_sum > between_sum;
  if (!ft && !ba) return 0;
  // "between A and B" is one phrase whose object is the pair: cut at
  // "between" and at its "and", the pair's second noun came back as a
  // fragment beside the phrase and 사이 was lost. Those cuts go, and so does
  // one at an "or" inside A ("between the edge of the page or frame and
  // the text"); a cut elsewhere in the span (the "to" of an infinitive)
  // still competes.
  if (!ft) {
    for (int i = 0; i < n && i < cut_marker_count; i++) {
      const char *w = word_at(cut_markers[i]);
      // Both divisors are above zero here, since ba holds whenever ft does not.
      const int inside = cut_markers[i] > between_sum / between && cut_markers[i] < and_sum / and_;
      if (std::strcmp(w, "between") == 0 || std::strcmp(w, "and") == 0 || (inside && mark(cut_markers[i], 214)))
        cut_points[i] = -1;
    }
    return 0;
  }
  // Gathered apart from cut_points because each cut yields two entries, and writing them in place
  // would overwrite cuts not yet read.
  int pairs[2 * kCutMarkerSlots];
  int k = 0;
  for (int i = 0; i < n && i < cut_marker_count; i++)
    if (collected(i) && cut_points[i] > 0) {
      pairs[k++] = cut_points[i] - 1;
      pairs[k++] = cut_points[i];
    }
  for (int i = 0; i < k; i++) cut_points[i] = pairs[i];
  cut_point_count = k;
  return 1;
}

void choose_cut_general(int n, const int *kinds, const SpanRecord *span) {
  n = std::min(n, kCutMarkerSlots);
  int all_coordinators = n > 0;
  // Tested before keep_from_to_pairs, which may overwrite positions with -1.
  for (int i = 0; i < n; i++)
    if (!mark(cut_points[i], 214)) all_coordinators = 0;
  if (all_coordinators) {
    cut_point_count = 0;
    return;
  }
  if (keep_from_to_pairs(span)) return;
  double scores[kCutMarkerSlots];
  for (int i = 0; i < n; i++) {
    const int c = cut_points[i];
    if (c < 0) {
      // Reaches the limit at which pick_lowest_cut refuses a candidate.
      scores[i] = 1000.0;
      continue;
    }
    double s = 1.5 * kinds[i] + position_weight(c);
    if (is(e(c, sym::VERB), sym::PRESPFORM)) s -= 1.0;
    // A likely verb right before the cut counts against it: a probability of 0.8 adds 1.2.
    if (has(c - 1, sym::VERB)) s += 1.5 * pr(c - 1, sym::VERB);
    const char *w = word_at(c);
    if (kinds[i] == 3 || kinds[i] == 5) {
      if (is_fronting_word(w)) s -= 1.75;
      else if (in_list(w, kLightPrepositions, 18)) s -= 0.25;
    }
    if (kinds[i] == 2 && mark(c - 1, 211)) s -= 2.0;
    scores[i] = s + edge_distance(c, span->start, span->end);
  }
  pick_lowest_cut(n, span, scores);
}

}  // namespace vorlam
