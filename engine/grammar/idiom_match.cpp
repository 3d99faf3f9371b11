// Matching one idiom pattern against the chart words around its head, and
// the small chart queries the idiom code shares.
#include <cctype>
#include <cstring>

#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/idioms.h"
#include "engine/parser/lattice.h"
#include "engine/parser/pattern.h"

namespace vorlam {

IdiomMatchNotes idiom_notes{};

namespace {

int text_is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

// The lemma the walk compares: the first reading, or the first later one
// that differs from the word as written (the last when all agree).
void walk_lemma(const ChartWord *w, char *out, std::size_t size) {
  out[0] = '\0';
  const ChartWordCell *c = w->cells;
  if (c == nullptr) return;
  if (!text_is(c->epred, w->text)) {
    to_lower_copy(out, size, c->epred);
    return;
  }
  const ChartWordCell *pick = c;
  for (const ChartWordCell *d = c->next; d != nullptr; d = d->next) {
    pick = d;
    if (!text_is(d->epred, w->text)) break;
  }
  to_lower_copy(out, size, pick->epred);
}

// The tree whose features a matched word element tests: the first edge at v
// with the lemma or surface that is no VERB, else the last such VERB edge.
const ParseNode *matched_word_tree(int v, const char *lemma, const char *surface) {
  const ParseNode *verb = nullptr;
  for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next) {
    const ParseNode *t = e->tree;
    if (t == nullptr) continue;
    char lower[kEpredSize];
    to_lower_copy(lower, sizeof lower, t->EPRED);
    if (!text_is(lower, lemma) && !text_is(t->DICT, surface)) continue;
    if (t->POS != sym::VERB) return t;
    verb = t;
  }
  return verb;
}

int features_hold(const ParseNode *t, const PatternElement *x) {
  if (x->feature_codes[0] == 0) return 1;
  return t != nullptr && check_conditions(t, x->feature_codes, x->feature_signs);
}

int first_letter_lower(const char *in, char *out, std::size_t size) {
  copy_field(out, size, in);
  if (out[0] != '\0') out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
  return 1;
}

int equals_one_of(const char *word, int n) {
  for (int i = 0; i < n; ++i)
    if (text_is(word, alternatives[i])) return 1;
  return 0;
}

InActiveEdge *first_edge_at(int v) { return vertex_edges(v, kOutgoingInActive); }

InActiveEdge *first_edge_of(int v, int category) {
  for (InActiveEdge *e = first_edge_at(v); e != nullptr; e = e->next)
    if (e->tree != nullptr && e->tree->POS == category) return e;
  return nullptr;
}

int word_is_one_of(const char *word, std::initializer_list<const char *> words) {
  for (const char *w : words)
    if (text_is(word, w)) return 1;
  return 0;
}

int pred_has_slot(const ParseNode *t) {
  for (const PredCell *c = t->PRED; c != nullptr; c = c->next)
    if (c->slot != nullptr) return 1;
  return 0;
}

ChartWord *next_word(const ChartWord *w) { return w != nullptr ? chart_word(w->vertex + 1) : nullptr; }

}  // namespace

// ---- chart and word queries ----

ChartWord *chart_word(int v) {
  if (v < 0 || v >= chart_last_vertex) return nullptr;
  for (ChartWord *w = chart_word_list; w != nullptr; w = w->next)
    if (w->vertex == v) return w;
  return nullptr;
}

InActiveEdge *vertex_word_edges(int v) {
  const ChartWord *w = chart_word(v);
  if (w == nullptr || w->position < 0 || w->position >= kWordEdgeSlots) return nullptr;
  return word_edge_lists[w->position];
}

void word_reading(int category, const ChartWord *w, char *out, std::size_t size) {
  out[0] = '\0';
  if (w == nullptr) return;
  for (const ChartWordCell *c = w->cells; c != nullptr; c = c->next)
    if (c->category == category) {
      to_lower_copy(out, size, c->epred);
      return;
    }
}

int word_has_category(const ChartWord *w, int category) {
  if (w == nullptr) return 0;
  for (int i = 0; i < w->category_count; ++i)
    if (w->categories[i] == category) return 1;
  for (const InActiveEdge *e = first_edge_at(w->vertex); e != nullptr; e = e->next)
    if (e->tree != nullptr && (e->tree->POS == category || e->tree->meaning_symbol == category)) return 1;
  return 0;
}

int word_prob_above(const ChartWord *w, int category, double v) {
  if (w == nullptr) return 0;
  const InActiveEdge *e = first_edge_of(w->vertex, category);
  return e != nullptr && e->tree->PROB > (v == 0.0 ? 0.25 : v) ? 1 : 0;
}

double word_category_prob(const ChartWord *w, int category) {
  if (w == nullptr) return 0.0;
  for (const InActiveEdge *e = vertex_word_edges(w->vertex); e != nullptr; e = e->next)
    if (e->tree != nullptr && e->tree->POS == category) return e->tree->PROB;
  return 0.0;
}

int find_word_from(int v, const char *word) {
  for (int q = v < 0 ? 0 : v; q < chart_last_vertex; ++q) {
    const ChartWord *w = chart_word(q);
    if (w != nullptr && text_is(w->text, word)) return q;
  }
  return -1;
}

int is_modal_at(int v) {
  for (const InActiveEdge *e = first_edge_at(v); e != nullptr; e = e->next)
    if (e->tree != nullptr && e->tree->POS == sym::VERB && test_indic(e->tree, sym::MODAL) &&
        !test_indic(e->tree, sym::PRESPFORM))
      return 1;
  return 0;
}

int negation_after_be(int v) {
  const ChartWord *negation = chart_word(v - 1);
  const ChartWord *verb = chart_word(v - 2);
  if (negation == nullptr || verb == nullptr || !word_is_one_of(negation->text, {"not", "never"})) return -1;
  char reading[kEpredSize];
  word_reading(sym::VERB, verb, reading, sizeof reading);
  return text_is(reading, "be") ? negation->vertex : -1;
}

int is_possessive_word(const char *word) {
  return word_is_one_of(word, {"my", "your", "his", "her", "its", "our", "their", "mine", "yours", "hers", "ours",
                               "theirs"});
}

int has_possessive_edge(int v) {
  for (const InActiveEdge *e = first_edge_at(v); e != nullptr; e = e->next)
    if (e->tree != nullptr && test_indic(e->tree, sym::POSSESIVE)) return 1;
  return 0;
}

int element_features_hold(const PatternElement *x, const InActiveEdge *e) {
  if (e == nullptr) return 1;
  return features_hold(e->tree, x);
}

// ---- word matching ----

int word_matches_text(const char *lemma, const char *surface, const char *text, int position) {
  if (idiom_state.loose) {
    char l[kPatternTextSize], s[kPatternTextSize], t[kPatternTextSize];
    to_lower_copy(l, sizeof l, lemma);
    to_lower_copy(s, sizeof s, surface);
    to_lower_copy(t, sizeof t, text);
    return text_is(l, t) || text_is(s, t);
  }
  const char *slash = std::strchr(text, '/');
  const int alt = slash != nullptr && std::isalnum(static_cast<unsigned char>(slash[1]));
  alternative_count = 0;
  if (alt) split_alternatives(text, '/');
  const char *first = alt && alternative_count > 0 ? alternatives[0] : text;
  const unsigned char c0 = static_cast<unsigned char>(first[0]);
  if (!std::isalpha(c0)) return text_is(surface, text) || text_is(lemma, text);
  if (position == 0) {
    // The sentence's first word is capitalised whatever it is.
    char l[kPatternTextSize], s[kPatternTextSize], t[kPatternTextSize];
    first_letter_lower(lemma, l, sizeof l);
    first_letter_lower(surface, s, sizeof s);
    if (alt) {
      for (int i = 0; i < alternative_count; ++i) {
        first_letter_lower(alternatives[i], t, sizeof t);
        if (text_is(l, t) || text_is(s, t)) return 1;
      }
      return 0;
    }
    first_letter_lower(text, t, sizeof t);
    return text_is(l, t) || text_is(s, t);
  }
  if (std::isupper(c0)) return alt ? equals_one_of(surface, alternative_count) || equals_one_of(lemma, alternative_count)
                                   : text_is(surface, text) || text_is(lemma, text);
  // A capitalised word inside the sentence (a month name) is not the
  // lower-case word of the pattern, though its lower-cased lemma may be.
  const int capitalised = std::isupper(static_cast<unsigned char>(surface[0]));
  if (alt) return equals_one_of(surface, alternative_count) || (!capitalised && equals_one_of(lemma, alternative_count));
  return text_is(surface, text) || (!capitalised && text_is(lemma, text));
}

int match_word_element(const char *lemma, const char *surface, const PatternElement *x, const ChartWord *w) {
  const std::size_t n = std::strlen(surface);
  if (n >= 2 && surface[n - 2] == '\'' && surface[n - 1] == 's') {
    if (!text_is(x->text, surface) && !text_is(x->text, lemma)) return 0;
    return !(x->feature_codes[0] == sym::POSSESIVE && x->feature_signs[0] == 0);
  }
  const int position = w->position >= 0 ? w->position : w->vertex;
  if (word_matches_text(lemma, surface, x->text, position))
    return features_hold(matched_word_tree(w->vertex, lemma, surface), x);
  for (const ChartWordCell *c = w->cells; c != nullptr; c = c->next) {
    char other[kEpredSize];
    to_lower_copy(other, sizeof other, c->epred);
    if (text_is(other, lemma)) continue;
    if (word_matches_text(other, surface, x->text, position))
      if (features_hold(matched_word_tree(w->vertex, other, surface), x)) return 1;
  }
  return 0;
}

// ---- markers ----

int is_clause_break(const ChartWord *w) {
  if (w == nullptr) return 0;
  return w->vertex == 0 || w->vertex == chart_last_vertex - 1 || word_has_category(w, sym::PUNC);
}

int is_phrase_boundary(int c, const ChartWord *w) {
  if (w == nullptr) return 0;
  if (word_has_category(w, sym::PUNC) || word_has_category(w, sym::CONJ)) return 1;
  const InActiveEdge *first = first_edge_at(w->vertex);
  if (first != nullptr && first->tree != nullptr &&
      (lattice_has_feature(first->tree->DINDEX, 201) || lattice_has_feature(first->tree->DINDEX, 202)))
    return 1;
  if ((c == sym::CONJ || c == sym::ADV) && word_has_category(w, sym::DET)) return 1;
  if ((c == sym::CONJ || c == sym::ADV) && word_has_category(w, sym::PRON)) {
    const InActiveEdge *e = first_edge_of(w->vertex, sym::PRON);
    if (e == nullptr) return 0;
    return lattice_has_feature(e->tree->DINDEX, 202) || !test_indic(e->tree, sym::OBJP) ||
           test_indic(e->tree, sym::SUBJP);
  }
  if (c == sym::CONJ && word_has_category(w, sym::NOUN)) {
    const InActiveEdge *e = first_edge_of(w->vertex, sym::NOUN);
    return e != nullptr && test_indic(e->tree, sym::PRNOUN);
  }
  return 0;
}

int is_end_boundary(int c, const ChartWord *w) {
  if (w == nullptr) return 0;
  if (word_has_category(w, sym::PUNC) || word_has_category(w, sym::CONJ)) return 0;
  if (word_category_prob(w, sym::PREP) >= 0.5 || word_category_prob(w, sym::ADV) >= 0.5) return 0;
  if (word_has_category(w, sym::DET) && c == sym::ADV) return 0;
  const ChartWord *before = chart_word(w->vertex - 1);
  if (before != nullptr && !text_is(before->text, "to") && word_prob_above(w, sym::VERB, 0.5)) return 1;
  if (before != nullptr && c == sym::VERB && word_is_one_of(w->text, {"am", "are", "is", "was", "were"}) &&
      next_word(w) != nullptr)
    return 1;
  for (const InActiveEdge *e = first_edge_at(w->vertex); e != nullptr; e = e->next) {
    const ParseNode *t = e->tree;
    if (t == nullptr) continue;
    if (lattice_has_feature(t->DINDEX, 202)) return 1;
    if (test_indic(t, sym::TIME) && !word_has_category(w, sym::ADJ)) return 1;
    if (test_indic(t, sym::UNIT)) return 1;
    if (word_is_one_of(t->DICT, {"that", "which", "where", "who", "whose", "whom"})) return 1;
  }
  return 0;
}

// ---- skips ----

int is_phrase_slot_name(const char *name) {
  return word_is_one_of(name, {"A", "B", "C", "AJP", "AJP1", "VP", "VP1", "PRESP", "PRESP1", "PASTP", "PASTP1"});
}

int adverbs_before(const ChartWord *w, const PatternElement *x) {
  if (w == nullptr) return 0;
  if (text_is(x->text, "ADV") || text_is(x->text, "AVP") || text_is(x->text, w->text)) return 0;
  const ChartWord *before = chart_word(w->vertex - 1);
  if (text_is(w->text, "more") && before != nullptr && before->cells != nullptr &&
      text_is(before->cells->epred, "be"))
    return 1;
  if (text_is(w->text, "only")) return x->kind == kElementSlot ? 0 : 1;
  if (text_is(w->text, "hardly")) return 0;
  const std::size_t n = std::strlen(w->text);
  if (n >= 4 && w->text[n - 2] == 'l' && w->text[n - 1] == 'y') return 1;
  if (word_is_one_of(w->text, {"almost", "already", "also", "always", "now", "often", "quite", "sometimes", "so",
                               "soon", "still", "very", "well", "yet"}))
    return 1;
  for (const InActiveEdge *e = first_edge_at(w->vertex); e != nullptr; e = e->next) {
    const ParseNode *t = e->tree;
    if (t == nullptr) continue;
    if (word_has_category(w, sym::PREP)) return 0;
    if ((t->POS == sym::ADV || t->meaning_symbol == sym::ADV) && test_indic(t, sym::PSIMOD) &&
        !pred_has_slot(t) && t->PROB > 0.25)
      return e->end - e->start;
  }
  return 0;
}

int match_person_slot(const PatternElement *x, const ChartWord *w) {
  if (w == nullptr) return 0;
  const InActiveEdge *first = first_edge_at(w->vertex);
  if (text_is(x->text, "ONE")) {
    if (first == nullptr || first->tree == nullptr || first->tree->POS != sym::PRON ||
        !test_indic(first->tree, sym::HUMAN))
      return 0;
    copy_field(idiom_state.one_word, w->text);
    return 1;
  }
  if (text_is(x->text, "ONESELF")) {
    if (!word_is_one_of(w->text, {"myself", "yourself", "herself", "himself", "itself", "ourselves", "yourselves",
                                  "themselves"}))
      return 0;
    copy_field(idiom_state.oneself_word, w->text);
    return 1;
  }
  if (text_is(x->text, "ONE_S")) {
    if (!element_features_hold(x, first)) return 0;
    if (!is_possessive_word(w->text) && !has_possessive_edge(w->vertex)) return 0;
    copy_field(idiom_state.one_word, w->text);
    return 1;
  }
  return 0;
}

// ---- matching a pattern ----

namespace {

// The skips before element x is compared with w; returns the word to compare.
const ChartWord *apply_skips(int c, const PatternElement *x, const ChartWord *w, int *negation_done) {
  if (w == nullptr) return w;
  IdiomMatchNotes &n = idiom_notes;
  const int next_is_marker = x->next != nullptr && x->next->kind == kElementMarker;
  if (!*negation_done && word_is_one_of(w->text, {"not", "hardly", "never"}) && !text_is(x->text, w->text) &&
      !next_is_marker) {
    n.negated = 1;
    n.negation_position = w->vertex;
    if (text_is(w->text, "hardly")) n.adverb_edge = find_edge_preferring_psimod(sym::ADV, w->vertex);
    *negation_done = 1;
    w = next_word(w);
    if (w == nullptr) return w;
  }
  if (!text_is(x->text, "ADV") && !text_is(x->text, "AVP") && !text_is(x->text, "PP")) {
    const int k = adverbs_before(w, x);
    if (c != sym::CONJ && c != sym::NOUN && !n.negated && !n.adverb_skipped && word_has_category(w, sym::ADV) &&
        k >= 1 && !is_phrase_slot_name(x->text) && x->kind != kElementMarker && !text_is(x->text, w->text) &&
        std::strchr(x->text, '/') == nullptr) {
      n.adverb_edge = find_edge_preferring_psimod(sym::ADV, w->vertex);
      n.adverb_skipped = 1;
      for (int i = 0; i < k && w != nullptr; ++i) w = next_word(w);
      if (w == nullptr) return w;
    }
  }
  if ((c == sym::VERB || c == sym::SENT) && x->kind != kElementMarker && is_modal_at(w->vertex)) {
    char reading[kEpredSize];
    word_reading(sym::VERB, w, reading, sizeof reading);
    const char *first_reading = w->cells != nullptr ? w->cells->epred : "";
    if (!text_is(first_reading, x->text) && !text_is(w->text, x->text)) {
      n.modal_skipped = 1;
      copy_field(n.modal_reading, reading);
      w = next_word(w);
      if (w == nullptr) return w;
    }
  }
  if (word_is_one_of(w->text, {"a", "the", "an"}) && x->kind == kElementWord &&
      !word_is_one_of(x->text, {"a", "the", "an"}) && std::strstr(x->text, "the") == nullptr)
    w = next_word(w);
  return w;
}

int element_matches_word(int c, const PatternElement *x, const ChartWord *w) {
  char lemma[kEpredSize];
  switch (x->kind) {
    case kElementWord:
      walk_lemma(w, lemma, sizeof lemma);
      return match_word_element(lemma, w->text, x, w);
    case kElementPerson:
      return match_person_slot(x, w);
    case kElementMarker:
      if (text_is(x->text, "||")) return is_clause_break(w);
      if (text_is(x->text, "|")) return is_phrase_boundary(c, w);
      return is_end_boundary(c, w);
    default:
      return 0;  // a slot: matched only by the slot list
  }
}

// Where the idiom ends: its last word, inclusive (the idiom edge ends one
// vertex after it). A comma after the idiom is no part of it, and neither is
// the boundary word that a final marker tested.
int match_end_at(const ChartWord *last) {
  return idiom_notes.last_was_marker ? last->vertex - 1 : last->vertex;
}

}  // namespace

// ---- where slots begin ----

namespace {

int is_wh_text(const char *word) { return word_is_one_of(word, {"how", "what", "where", "when", "why"}); }

int prob_above(const ChartWord *w, int category, double v) { return word_prob_above(w, category, v); }

int slot_is(const PatternElement *x, std::initializer_list<const char *> names) { return word_is_one_of(x->text, names); }

// The word after an adverb run at w (w itself when none starts there).
const ChartWord *past_adverbs(const ChartWord *w, const PatternElement *x) {
  if (w == nullptr || !word_has_category(w, sym::ADV)) return w;
  const int k = adverbs_before(w, x);
  for (int i = 0; i < k && w != nullptr; ++i) w = next_word(w);
  return w;
}

// The first outgoing edge at v whose tree satisfies the test; null for none.
template <class F> const InActiveEdge *edge_where(int v, F test) {
  for (const InActiveEdge *e = first_edge_at(v); e != nullptr; e = e->next)
    if (e->tree != nullptr && test(e)) return e;
  return nullptr;
}

int first_edge_has(int v, int code) {
  const InActiveEdge *e = first_edge_at(v);
  return e != nullptr && e->tree != nullptr && test_indic(e->tree, code);
}

int dict_ends_in_s(const ParseNode *t) {
  const std::size_t n = std::strlen(t->DICT);
  return n > 0 && t->DICT[n - 1] == 's';
}

}  // namespace

int number_word(const ChartWord *w) {
  if (w == nullptr) return 0;
  if (std::isdigit(static_cast<unsigned char>(w->text[0]))) return 1;
  const InActiveEdge *e = vertex_word_edges(w->vertex);
  if (e == nullptr) e = first_edge_at(w->vertex);
  return e != nullptr && e->tree != nullptr && test_indic(e->tree, sym::KNUM) && !dict_ends_in_s(e->tree);
}

namespace {

int first_pred_is(const ParseNode *t, const char *text) { return t->PRED != nullptr && text_is(t->PRED->text, text); }

int fword_is(const ParseNode *t, const char *text) { return t->FWORD != nullptr && text_is(t->FWORD->text, text); }

// "to" followed by a verb phrase in the infinitive (after any adverbs), or
// by a verb likelier than a noun; a negation word on the way is noted.
int to_infinitive_at(const ChartWord *w, const PatternElement *x) {
  if (w == nullptr || !text_is(w->text, "to")) return 0;
  const ChartWord *v = next_word(w);
  if (v != nullptr && word_is_one_of(v->text, {"not", "never"})) {
    idiom_notes.negated = 1;
    idiom_notes.negation_position = v->vertex;
    v = next_word(v);
  }
  if (v == nullptr) return 0;
  if (edge_where(v->vertex, [](const InActiveEdge *e) {
        return e->category == sym::VP && test_indic(e->tree, sym::INFFORM);
      }) != nullptr)
    return 1;
  v = past_adverbs(v, x);
  if (v == nullptr) return 0;
  return prob_above(v, sym::VERB, 0.35) || word_category_prob(v, sym::VERB) > word_category_prob(v, sym::NOUN);
}

// 1 when the slot of x can begin at w itself; *adverb set when an adverb
// there lets the search go on (AJP), *stop when only w may be tested.
int slot_begins_at(const ChartWord *w, const PatternElement *x, int *adverb) {
  const int v = w->vertex;
  const char *name = x->text;
  if (slot_is(x, {"A"}))
    return first_edge_has(v, sym::KNUM) || word_has_category(w, sym::DET) || prob_above(w, sym::NOUN, 0.25) ||
           prob_above(w, sym::PRON, 0.25) || prob_above(w, sym::ADJ, 0.25) || prob_above(w, sym::ADV, 0.25) ||
           (word_has_category(w, sym::VERB) && is_participle_before_noun(w));
  if (slot_is(x, {"B", "C"})) {
    if (first_edge_has(v, sym::KNUM) || word_has_category(w, sym::DET)) return 1;
    if (prob_above(w, sym::NOUN, 0.35) && word_category_prob(w, sym::VERB) < word_category_prob(w, sym::NOUN))
      return 1;
    const InActiveEdge *pron = first_edge_of(v, sym::PRON);
    if (prob_above(w, sym::PRON, 0.25) && !is_wh_text(w->text) && pron != nullptr && test_indic(pron->tree, sym::OBJP))
      return 1;
    if (prob_above(w, sym::ADJ, 0.25)) return 1;
    if (prob_above(w, sym::ADV, 0.3) && !word_has_category(w, sym::PREP)) return 1;
    return word_has_category(w, sym::VERB) && is_participle_before_noun(w);
  }
  if (slot_is(x, {"TO_INF", "TO_INF1"}))
    return edge_where(v, [](const InActiveEdge *e) { return e->category == sym::INFCL; }) != nullptr ||
           to_infinitive_at(w, x);
  if (slot_is(x, {"NOUN", "NOUN1"})) return prob_above(w, sym::NOUN, 0.4) && first_edge_features_hold(sym::NOUN, v, x);
  if (slot_is(x, {"PRON"})) return prob_above(w, sym::PRON, 0.4) && first_edge_features_hold(sym::PRON, v, x);
  if (slot_is(x, {"VERB"})) return prob_above(w, sym::VERB, 0.4) && first_edge_features_hold(sym::VERB, v, x);
  if (slot_is(x, {"PP", "PP1"}))
    return (prob_above(w, sym::PREP, 0.4) ||
            edge_where(v, [](const InActiveEdge *e) { return e->category == sym::PP; }) != nullptr) &&
           first_edge_features_hold(sym::PREP, v, x);
  if (slot_is(x, {"ADJ", "ADJ1"})) return prob_above(w, sym::ADJ, 0.4) && first_edge_features_hold(sym::ADJ, v, x);
  if (slot_is(x, {"AJP", "AJP1"})) {
    if (prob_above(w, sym::ADJ, 0.25) && first_edge_features_hold(sym::ADJ, v, x)) return 1;
    if (prob_above(w, sym::ADV, 0.25)) *adverb = 1;
    return 0;
  }
  if (slot_is(x, {"ADV", "ADV1", "AVP", "AVP1"}))
    return prob_above(w, sym::ADV, 0.4) && first_edge_features_hold(sym::ADV, v, x);
  if (slot_is(x, {"NUM1", "NUM2"})) {
    const ChartWord *n = past_adverbs(w, x);
    return n != nullptr && n->vertex < chart_last_vertex && number_word(n);
  }
  if (slot_is(x, {"PASTP", "PASTP1"}))
    return edge_where(v, [](const InActiveEdge *e) { return test_indic(e->tree, sym::PASTPFORM); }) != nullptr &&
           prob_above(w, sym::VERB, 0.25) && first_edge_features_hold(sym::PASTP, v, x);
  if (slot_is(x, {"PRESP", "PRESP1"}))
    return edge_where(v, [](const InActiveEdge *e) { return test_indic(e->tree, sym::PRESPFORM); }) != nullptr &&
           prob_above(w, sym::VERB, 0.25);
  if (slot_is(x, {"BARE_INF"})) {
    char reading[kEpredSize];
    word_reading(sym::VERB, w, reading, sizeof reading);
    return prob_above(w, sym::VERB, 0.4) && text_is(reading, w->text);
  }
  if (slot_is(x, {"VP", "VP1"}))
    return edge_where(v, [](const InActiveEdge *e) { return e->category == sym::VP; }) != nullptr ||
           prob_above(w, sym::VERB, 0.25);
  static const struct {
    const char *name, *word;
  } kClauseWords[] = {{"THAT_CLAUSE", "that"}, {"WHAT_CLAUSE", "what"}, {"WHERE_CLAUSE", "where"},
                      {"HOW_CLAUSE", "how"},   {"IF_CLAUSE", "if"},     {"WHETHER_CLAUSE", "whether"}};
  for (const auto &row : kClauseWords)
    if (text_is(name, row.name)) return text_is(w->text, row.word);
  if (slot_is(x, {"WHAT_INF"})) {
    const ChartWord *n = next_word(w);
    return text_is(w->text, "what") && n != nullptr && text_is(n->text, "to");
  }
  if (slot_is(x, {"RLCL"})) return prob_above(w, sym::PRON, 0.25) || prob_above(w, sym::CONJ, 0.25);
  if (slot_is(x, {"SUBCL", "SUBCL1"})) return prob_above(w, sym::CONJ, 0.25);
  if (slot_is(x, {"SENT", "SENT1"}))
    return !(word_has_category(w, sym::PREP) && word_has_category(w, sym::CONJ) && word_has_category(w, sym::PUNC));
  return 0;
}

// The slots that test the given word only, whatever the scan asks.
int tests_word_only(const PatternElement *x) {
  return slot_is(x, {"B", "C", "RLCL", "SUBCL", "SUBCL1", "SENT", "SENT1"});
}

}  // namespace

int is_participle_before_noun(const ChartWord *w) {
  if (w == nullptr) return 0;
  const InActiveEdge *e = first_edge_of(w->vertex, sym::VERB);
  if (e == nullptr || e->tree->PROB <= 0.25) return 0;
  if (!test_indic(e->tree, sym::PRESPFORM) && !test_indic(e->tree, sym::PASTPFORM)) return 0;
  const ChartWord *n = next_word(w);
  return n != nullptr && n->position >= 0 && lattice_best_category(n->position) == sym::NOUN;
}

int first_edge_features_hold(int category, int v, const PatternElement *x) {
  if (x->feature_codes[0] == 0) return 1;
  const InActiveEdge *e = first_edge_of(v, category);
  return e == nullptr ? 1 : element_features_hold(x, e);
}

int match_idiom_slot(int scan, const ChartWord *w, const PatternElement *x) {
  if (tests_word_only(x)) scan = 0;
  int adverb_before = 0;
  for (; w != nullptr && w->vertex < chart_last_vertex; w = next_word(w)) {
    int adverb = 0;
    if (slot_begins_at(w, x, &adverb)) {
      if (slot_is(x, {"AJP", "AJP1"}) && adverb_before) return w->vertex - 1;
      if (slot_is(x, {"PRESP", "PRESP1"})) {
        const ChartWord *before = chart_word(w->vertex - 1);
        if (before != nullptr && prob_above(before, sym::ADV, 0.5)) return w->vertex - 1;
      }
      return w->vertex;
    }
    if (adverb) adverb_before = 1;
    // An adverb lets an adjective phrase (and a verb phrase) begin after it.
    const int goes_on = scan || (adverb && slot_is(x, {"AJP", "AJP1"})) ||
                        (is_phrase_slot_name(x->text) && slot_is(x, {"VP", "VP1"}) &&
                         word_has_category(w, sym::ADV) && adverbs_before(w, x) >= 1);
    if (!goes_on) return -1;
  }
  return -1;
}

SlotSpan *new_slot_span(int p, int chart_category, int number, const PatternElement *x) {
  SlotSpan *s = sent_new<SlotSpan>();
  s->start = p;
  s->end = p + 1;
  s->chart_category = chart_category;
  s->number = number;
  for (int i = 0; i < kPatternFeatures; ++i) {
    s->feature_codes[i] = x->feature_codes[i];
    s->feature_signs[i] = x->feature_signs[i];
  }
  return s;
}

void close_slot_spans(SlotSpan *list) {
  for (SlotSpan *s = list; s != nullptr; s = s->next) s->complete = s->open = 1;
}

namespace {

int noun_phrase_start(int v) {
  const ChartWord *w = chart_word(v);
  if (w == nullptr) return 0;
  return word_has_category(w, sym::NOUN) || word_has_category(w, sym::DET) || word_has_category(w, sym::ADJ) ||
         first_edge_has(v, sym::KNUM);
}

// The edge of the noun-phrase row that lets an NP slot begin at p; null for none.
const InActiveEdge *noun_phrase_slot_edge(int p, int number) {
  const ChartWord *w = chart_word(p);
  if (number == category_number("NUM1")) {
    const InActiveEdge *e = first_edge_at(p);
    return e != nullptr && e->tree != nullptr && test_indic(e->tree, sym::KNUM) ? e : nullptr;
  }
  for (const InActiveEdge *e = first_edge_at(p); e != nullptr; e = e->next) {
    const ParseNode *t = e->tree;
    if (t == nullptr) continue;
    if (test_indic(t, sym::KNUM) || e->category == sym::DET || e->category == sym::NP) return e;
    if (e->category == sym::NOUN && prob_above(w, sym::NOUN, 0.1) &&
        !(prob_above(w, sym::ADV, 0.5) && !prob_above(w, sym::NOUN, 0.3)))
      return e;
    if (e->category == sym::PRON && !is_wh_text(t->DICT) && prob_above(w, sym::PRON, 0.2) &&
        test_indic(t, sym::OBJP))
      return e;
    // A possessive pronoun ("its", "his") has no object use of its own, yet
    // it begins the noun phrase it stands before ("including its header").
    if (e->category == sym::PRON && test_indic(t, sym::POSSESIVE) && noun_phrase_start(p + 1)) return e;
    if (e->category == sym::ADJ && t->PROB > 0.2 && noun_phrase_start(p + 1)) return e;
    if (e->category == sym::RLCL && t->FUNC == sym::IDWHCL) return e;
    if (e->category == sym::ADV && t->PROB > 0.3 && !word_has_category(w, sym::PREP) && noun_phrase_start(p + 1))
      return e;
    if ((e->category == sym::VERB || e->category == sym::VP) && w != nullptr && w->position >= 0 &&
        lattice_best_category(w->position) != sym::NOUN && is_participle_before_noun(w))
      return e;
  }
  return nullptr;
}

// The vertex after an adverb run at p.
int after_adverbs(int p, const PatternElement *x) {
  const ChartWord *w = past_adverbs(chart_word(p), x);
  return w != nullptr ? w->vertex : p;
}

template <class F> const InActiveEdge *edge_at_where(int v, F test) { return edge_where(v, test); }

}  // namespace

SlotSpan *check_slot_start(int p, int n, int k, const PatternElement *x) {
  const ChartWord *w = chart_word(p);
  if (w == nullptr) return nullptr;
  const InActiveEdge *deciding = nullptr;
  int begin = p;
  int holds = 0;
  auto above = [](const InActiveEdge *e, double v) { return e->tree->PROB > v; };
  if (k == sym::NP) {
    deciding = noun_phrase_slot_edge(p, n);
    holds = deciding != nullptr;
  } else if (k == sym::ADJ) {
    for (const InActiveEdge *e = first_edge_at(p); e != nullptr && !holds; e = e->next)
      if (e->tree != nullptr && e->category == sym::ADJ && above(e, 0.4)) {
        holds = 1;
        deciding = e;
        for (const InActiveEdge *f = e->next; f != nullptr; f = f->next)
          if (f->tree != nullptr && f->category == sym::VERB && above(f, 0.4) && test_indic(f->tree, sym::PASTPFORM))
            holds = 0;
      }
  } else if (k == sym::AJP) {
    deciding = edge_where(p, [&](const InActiveEdge *e) {
      return (e->category == sym::ADJ && above(e, 0.4)) ||
             (e->category == sym::VERB && above(e, 0.4) && test_indic(e->tree, sym::PASTPFORM));
    });
    if (deciding == nullptr && edge_where(p, [&](const InActiveEdge *e) {
          return e->category == sym::ADV && above(e, 0.4);
        }) != nullptr)
      deciding = edge_where(p + 1, [&](const InActiveEdge *e) { return e->category == sym::ADJ && above(e, 0.4); });
    holds = deciding != nullptr;
  } else if (k == sym::AVP || k == sym::ADV) {
    deciding = edge_where(p, [&](const InActiveEdge *e) {
      return e->category == sym::ADV && (above(e, 0.4) || test_indic(e->tree, sym::ORDNUM)) &&
             !test_indic(e->tree, sym::QUESFLAG);
    });
    holds = deciding != nullptr;
  } else if (k == sym::NOUN) {
    const int q = edge_where(p, [](const InActiveEdge *e) { return e->category == sym::DET; }) != nullptr ? p + 1 : p;
    deciding = edge_where(q, [&](const InActiveEdge *e) { return e->category == sym::NOUN && above(e, 0.4); });
    holds = deciding != nullptr;
    if (holds) begin = deciding->start;
  } else if (k == sym::PRON) {
    deciding = edge_where(p, [](const InActiveEdge *e) { return e->category == sym::PRON; });
    holds = deciding != nullptr;
  } else if (n == sym::VERB) {
    deciding = edge_where(after_adverbs(p, x), [&](const InActiveEdge *e) {
      return e->category == sym::VERB && above(e, 0.4);
    });
    holds = deciding != nullptr;
  } else if (k == sym::PRNOUN) {
    deciding = edge_where(p, [](const InActiveEdge *e) { return test_indic(e->tree, sym::PRNOUN); });
    holds = deciding != nullptr;
  } else if (k == category_number("NUM1") || k == category_number("NUM2")) {
    deciding = edge_where(p, [](const InActiveEdge *e) {
      return std::isdigit(static_cast<unsigned char>(e->tree->DICT[0])) ||
             (test_indic(e->tree, sym::KNUM) && !dict_ends_in_s(e->tree));
    });
    holds = deciding != nullptr;
  } else if (k == sym::INFCL) {
    const int marked = w->position >= 0 && lattice_has_feature(w->position, 221);
    int for_to = 0;
    if (text_is(w->text, "for"))
      for (int q = p + 1; q <= p + 5; ++q) {
        const ChartWord *f = chart_word(q);
        if (f != nullptr && f->position >= 0 && lattice_has_feature(f->position, 221)) for_to = 1;
      }
    int to_vp = 0;
    if (text_is(w->text, "to")) {
      to_vp = edge_where(p + 1, [](const InActiveEdge *e) {
                return e->category == sym::VP && test_indic(e->tree, sym::INFFORM);
              }) != nullptr;
      const int v = after_adverbs(p + 1, x);
      if (!to_vp)
        to_vp = edge_where(v, [&](const InActiveEdge *e) {
                  return e->category == sym::VERB && above(e, 0.25) && test_indic(e->tree, sym::INFFORM);
                }) != nullptr;
    }
    holds = marked || to_vp || for_to ||
            edge_where(p, [](const InActiveEdge *e) { return e->category == sym::INFCL; }) != nullptr;
  } else if (n == sym::PP || n == category_number("PP1")) {
    deciding = edge_where(after_adverbs(p, x), [&](const InActiveEdge *e) {
      return (e->category == sym::PREP && above(e, 0.4)) || e->category == sym::PP;
    });
    holds = deciding != nullptr;
  } else if (n == category_number("BARE_INF")) {
    holds = edge_where(p, [&](const InActiveEdge *e) {
              return e->category == sym::VERB && above(e, 0.25) && test_indic(e->tree, sym::INFFORM);
            }) != nullptr;
  } else if (n == sym::VP) {
    holds = edge_where(after_adverbs(p, x), [&](const InActiveEdge *e) {
              return e->category == sym::VERB && above(e, 0.25);
            }) != nullptr;
  } else if (n == sym::PRESP || n == sym::PASTP) {
    const int form = n == sym::PRESP ? sym::PRESPFORM : sym::PASTPFORM;
    holds = edge_where(after_adverbs(p, x), [&](const InActiveEdge *e) {
              return above(e, 0.25) && test_indic(e->tree, form);
            }) != nullptr;
  } else if (n == category_number("THAT_CLAUSE")) {
    holds = edge_where(p, [](const InActiveEdge *e) {
              return text_is(e->tree->DICT, "that") || (e->category == sym::RLCL && fword_is(e->tree, "that"));
            }) != nullptr;
  } else if (n == category_number("WHAT_CLAUSE")) {
    holds = edge_where(p, [](const InActiveEdge *e) {
              return text_is(e->tree->EPRED, "what") ||
                     (e->category == sym::RLCL && e->tree->FUNC == sym::IDWHCL && fword_is(e->tree, "what"));
            }) != nullptr;
  } else if (n == category_number("WHERE_CLAUSE") || n == category_number("IF_CLAUSE")) {
    const char *word = n == category_number("IF_CLAUSE") ? "if" : "where";
    holds = edge_where(p, [&](const InActiveEdge *e) { return text_is(e->tree->EPRED, word); }) != nullptr;
  } else if (n == category_number("WHETHER_CLAUSE")) {
    holds = edge_where(p, [](const InActiveEdge *e) {
              return text_is(e->tree->DICT, "whether") ||
                     (e->category == sym::SUBCL && fword_is(e->tree, "whether"));
            }) != nullptr;
  } else if (n == category_number("HOW_CLAUSE")) {
    holds = edge_where(p, [](const InActiveEdge *e) { return first_pred_is(e->tree, "how"); }) != nullptr;
  } else if (n == category_number("WHAT_INF")) {
    holds = edge_where(p, [](const InActiveEdge *e) { return first_pred_is(e->tree, "what"); }) != nullptr &&
            edge_where(p + 1, [](const InActiveEdge *e) { return first_pred_is(e->tree, "to"); }) != nullptr;
  } else if (n == sym::SENT || n == sym::SENT1) {
    holds = !word_has_category(w, sym::PREP) && !word_has_category(w, sym::CONJ) && !word_has_category(w, sym::PUNC);
  } else if (n == sym::SUBCL || n == sym::RLCL) {
    holds = word_has_category(w, sym::CONJ);
  }
  if (!holds) return nullptr;
  if (is_lexical_category_name(x->text) && x->feature_codes[0] != 0 && !element_features_hold(x, deciding))
    return nullptr;
  return new_slot_span(begin, k, n, x);
}

// ---- matching after a slot ----

namespace {

SubSlot *new_sub_slot(int q, int chart_category, int number, const PatternElement *y) {
  SubSlot *s = sent_new<SubSlot>();
  s->position = q;
  s->chart_category = chart_category;
  s->number = number;
  for (int i = 0; i < kPatternFeatures; ++i) {
    s->feature_codes[i] = y->feature_codes[i];
    s->feature_signs[i] = y->feature_signs[i];
  }
  return s;
}

SubSlot *last_sub(SlotSpan *span) {
  SubSlot *s = span->sub;
  while (s != nullptr && s->next != nullptr) s = s->next;
  return s;
}

// The end of the slot reached last: the span's own or its last sub-slot's.
void set_open_end(SlotSpan *span, int end) {
  SubSlot *s = last_sub(span);
  if (s != nullptr) s->end = end;
  else span->end = end;
}

void append_sub(SlotSpan *span, SubSlot *sub) {
  SubSlot **tail = &span->sub;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = sub;
}

int marker_holds(int c, const PatternElement *x, const ChartWord *w) {
  if (text_is(x->text, "||")) return is_clause_break(w);
  if (text_is(x->text, "|")) return is_phrase_boundary(c, w);
  return is_end_boundary(c, w);
}

int is_comma_word(const ChartWord *w) {
  return w != nullptr && text_is(w->text, ",") && word_has_category(w, sym::PUNC);
}

// The walk over the elements from x on, after the slots before them.
int walk_after_slot(SlotSpan *span, const PatternElement *x, const ChartWord *w, int leading, int c) {
  while (x != nullptr && w != nullptr && w->vertex < chart_last_vertex) {
    if (x->kind == kElementWord) {
      int negation_done = 0;
      w = apply_skips(c, x, w, &negation_done);
      if (w == nullptr || w->vertex >= chart_last_vertex) return -1;
    }
    const int number = category_number(x->text);
    if (x->kind == kElementSlot) {
      if (match_idiom_slot(0, w, x) < 0) return -1;
      append_sub(span, new_sub_slot(w->vertex, slot_chart_category(number), number, x));
      if (x->next == nullptr) {
        span->complete = 1;
        span->open = 1;
        return 0;
      }
      return match_after_slot(span, x, w->vertex + 1, leading, c);
    }
    int ok = 0;
    if (x->kind == kElementWord) {
      char lemma[kEpredSize];
      walk_lemma(w, lemma, sizeof lemma);
      ok = match_word_element(lemma, w->text, x, w);
      if (!ok) span->complete = 0;
    } else if (x->kind == kElementPerson) {
      ok = match_person_slot(x, w);
    } else {
      ok = marker_holds(c, x, w);
    }
    if (!ok) return -1;
    if (x->next == nullptr) {
      span->complete = 1;
      span->open = x->kind == kElementPerson ? 1 : 0;
      span->next_position = x->kind == kElementMarker ? w->vertex : w->vertex + 1;
      idiom_notes.last_was_marker = x->kind == kElementMarker;
      return 0;
    }
    x = x->next;
    w = next_word(w);
  }
  return -1;
}

}  // namespace

int match_after_slot(SlotSpan *span, const PatternElement *x, int position, int leading, int c) {
  if (x->next == nullptr) {
    close_slot_spans(span);
    return 0;
  }
  const int lexical = is_lexical_category_name(x->text);
  if (span->end >= chart_last_vertex || position >= chart_last_vertex) return -1;
  if (position < 1) position = span->end + (idiom_notes.modal_noted && leading ? 1 : 0);
  const ChartWord *w = chart_word(position);
  if (w == nullptr) return -1;
  const PatternElement *y = x->next;
  if (y->kind == kElementSlot) {
    int q = match_idiom_slot(lexical ? 0 : 1, w, y);
    if (q >= 0 && idiom_notes.negated) --q;
    if (q < 0) return -1;
    set_open_end(span, q);
    span->open = span->complete = 1;
    const int number = category_number(y->text);
    SubSlot *sub = new_sub_slot(q, slot_chart_category(number), number, y);
    append_sub(span, sub);
    if (y->next == nullptr) return 0;
    if (!is_lexical_category_name(y->text)) return match_after_slot(span, y, w->vertex + 1, leading, c);
    sub->end = q + 1;  // a word slot holds one word
    return walk_after_slot(span, y->next, chart_word(q + 1), leading, c);
  }
  if (y->kind == kElementMarker) {
    if (!lexical || !marker_holds(c, y, w)) return -1;
    close_slot_spans(span);
    return 0;
  }
  if (y->kind == kElementPerson) return walk_after_slot(span, y, w, leading, c);
  const ChartWord *found = nullptr;
  for (const ChartWord *v = w; v != nullptr && v->vertex < chart_last_vertex; v = next_word(v)) {
    char lemma[kEpredSize];
    word_reading(v->cells != nullptr ? v->cells->category : 0, v, lemma, sizeof lemma);
    if (match_word_element(lemma, v->text, y, v)) {
      found = v;
      break;
    }
    if (lexical) break;
  }
  if (found == nullptr) return -1;
  set_open_end(span, is_comma_word(chart_word(found->vertex - 1)) ? found->vertex - 1 : found->vertex);
  if (y->next == nullptr) {
    span->next_position = found->vertex + 1;
    span->open = 0;
    span->complete = 1;
    return 0;
  }
  return walk_after_slot(span, y->next, next_word(found), leading, c);
}

// ---- matching a pattern ----

// The first slot of the walk at w: where it begins, and the rest of the
// pattern after it. The match ends where that slot begins.
static int match_first_slot(int s, int c, const PatternElement *x, const ChartWord *w) {
  IdiomMatchNotes &notes = idiom_notes;
  const int number = category_number(x->text);
  const int k = slot_chart_category(number);
  if (notes.slot_count < kMaxSlotStarts) notes.slot_starts[notes.slot_count] = w->vertex;
  if (w->position >= 0 && lattice_has_category(w->position, sym::PUNC)) return 0;
  SlotSpan *span = check_slot_start(w->vertex, number, k, x);
  if (span == nullptr) return 0;
  notes.span = span;
  if (notes.slot_count < kMaxSlotStarts) ++notes.slot_count;
  if (match_after_slot(span, x, -1, 0, c) != 0) return 0;
  idiom_state.match_start = s;
  idiom_state.match_end = notes.slot_starts[0];
  return 1;
}

int match_idiom_pattern(int p, int c, const PatternElement *pattern, int plain) {
  IdiomMatchNotes &notes = idiom_notes;
  notes.slot_count = 0;
  notes.span = nullptr;
  notes.modal_noted = 0;
  const PatternElement *x = pattern;
  if (x == nullptr || x->text[0] == '\0') return 0;
  int lookback = 1;
  const PatternElement *lead = nullptr;
  if (x->kind == kElementSlot && !is_lexical_category_name(x->text)) {
    // A pattern that begins with a phrase slot: its start lies before the
    // match and is found when the slot is filled.
    if (plain || p == 0) return 0;
    const int number = category_number(x->text);
    notes.span = new_slot_span(0, slot_chart_category(number), number, x);
    lead = x;
    x = x->next;
    lookback = -1;
    if (x == nullptr) return 0;
  }
  int bar = 0;
  if (text_is(x->text, "|")) {
    bar = 1;
    x = x->next;
  } else if (text_is(x->text, "||")) {
    x = x->next;
    p = chart_span_start;
  }
  if (x == nullptr) return 0;
  const ChartWord *head = chart_word(lead != nullptr && p > 0 ? p - 1 : p);
  if (head == nullptr) return 0;
  char lemma[kEpredSize];
  word_reading(c, head, lemma, sizeof lemma);

  int s = p;
  if (x->kind == kElementWord) {
    if (!match_word_element(lemma, head->text, x, head)) {
      if (lead != nullptr && is_modal_at(head->vertex)) {
        notes.modal_noted = notes.modal_skipped = 1;
        word_reading(sym::VERB, head, notes.modal_reading, sizeof notes.modal_reading);
      }
      const int limit = plain ? kPlainLookBack : kSlotLookBack;
      int found = 0;
      for (int k = lookback; k < limit; ++k) {
        s = p - k;
        const ChartWord *w = chart_word(s);
        if (s < chart_span_start || w == nullptr) return 0;
        char l[kEpredSize];
        walk_lemma(w, l, sizeof l);
        if (match_word_element(l, w->text, x, w)) {
          found = 1;
          break;
        }
      }
      if (!found) return 0;
    }
  } else if (x->kind == kElementSlot) {
    int i = 0;
    s = p;
    for (const PatternElement *y = x; y != nullptr; y = y->next, ++i)
      if (y->kind == kElementWord && match_word_element(lemma, head->text, y, head)) {
        s = p - i;
        break;
      }
  }
  if (s < 0) s = 0;
  idiom_notes.last_was_marker = 0;
  if (lead != nullptr) {
    notes.span->start = -1;
    notes.span->end = notes.modal_noted ? s - 1 : s;
    if (notes.span->end < 0) return 0;
    if (match_after_slot(notes.span, lead, -1, 1, c) != 0) return 0;
    idiom_state.match_start = s;
    idiom_state.match_end = notes.slot_count > 0 ? notes.slot_starts[0] : s;
    return 1;
  }
  if (bar && s > 0 && !is_phrase_boundary(c, chart_word(s - 1))) return 0;

  const ChartWord *w = chart_word(s);
  if (w == nullptr) return 0;
  const ChartWord *last = nullptr;
  if (x->kind == kElementWord) {
    if (text_is(x->text, "be")) idiom_notes.be_idiom = 1;
    last = w;
    x = x->next;
    w = next_word(w);
    if (x == nullptr || w == nullptr) {
      if (x != nullptr && x->kind == kElementSlot) return 0;
      idiom_state.match_start = s;
      idiom_state.match_end = match_end_at(last);
      return 1;
    }
    if (idiom_notes.be_idiom) {
      // An adverb after "be" ("be still in use") is passed over.
      const int k = word_has_category(w, sym::ADV) ? adverbs_before(w, x) : 0;
      if (k >= 1 && x->kind != kElementMarker && !text_is(x->text, w->text)) {
        idiom_notes.adverb_edge = find_edge_preferring_psimod(sym::ADV, w->vertex);
        idiom_notes.adverb_skipped = 1;
        for (int i = 0; i < k && w != nullptr; ++i) w = next_word(w);
        if (w == nullptr) return 0;
      }
      const InActiveEdge *first = vertex_edges(w->vertex, kOutgoingInActive);
      if (first == nullptr || (c == sym::VERB && (first->tree == nullptr || first->tree->POS != sym::VERB ||
                                                  !test_indic(first->tree, sym::PASTPFORM))))
        idiom_notes.be_idiom = 0;
    }
  }
  // The walk.
  while (x != nullptr && w != nullptr) {
    int negation_done = 0;
    w = apply_skips(c, x, w, &negation_done);
    if (w == nullptr) break;
    if (!text_is(x->text, "||") && w->vertex >= chart_last_vertex) return 0;
    if (x->kind == kElementSlot) {
      if (plain) return 0;
      return match_first_slot(s, c, x, w);
    }
    if (!element_matches_word(c, x, w)) return 0;
    idiom_notes.last_was_marker = x->kind == kElementMarker;
    last = w;
    x = x->next;
    w = next_word(w);
  }
  // Words ran out before the pattern did: only boundary markers may remain.
  for (; x != nullptr; x = x->next)
    if (x->kind != kElementMarker || !text_is(x->text, "||")) return 0;
  if (last == nullptr) return 0;
  idiom_state.match_start = s;
  idiom_state.match_end = match_end_at(last);
  return idiom_state.match_end >= s ? 1 : 0;
}

}  // namespace vorlam
