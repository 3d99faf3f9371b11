// Matching one idiom pattern against the chart words around its head, and
// the small chart queries the idiom code shares.
#include <cctype>
#include <cstring>

#include "engine/core/node_utils.h"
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

int match_idiom_pattern(int p, int c, const PatternElement *pattern, int plain) {
  const PatternElement *x = pattern;
  if (x == nullptr || x->text[0] == '\0') return 0;
  // A pattern that begins with a phrase slot finds its start by the slot
  // list's rules; no slot-free pattern has one.
  if (x->kind == kElementSlot && !is_lexical_category_name(x->text)) return 0;
  int bar = 0;
  if (text_is(x->text, "|")) {
    bar = 1;
    x = x->next;
  } else if (text_is(x->text, "||")) {
    x = x->next;
    p = chart_span_start;
  }
  if (x == nullptr) return 0;
  const ChartWord *head = chart_word(p);
  if (head == nullptr) return 0;
  char lemma[kEpredSize];
  word_reading(c, head, lemma, sizeof lemma);

  int s = p;
  if (x->kind == kElementWord) {
    if (!match_word_element(lemma, head->text, x, head)) {
      const int limit = plain ? kPlainLookBack : 5;
      int found = 0;
      for (int k = 1; k < limit; ++k) {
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
  if (bar && s > 0 && !is_phrase_boundary(c, chart_word(s - 1))) return 0;

  const ChartWord *w = chart_word(s);
  if (w == nullptr) return 0;
  const ChartWord *last = nullptr;
  idiom_notes.last_was_marker = 0;
  if (x->kind == kElementWord) {
    if (text_is(x->text, "be")) idiom_notes.be_idiom = 1;
    last = w;
    x = x->next;
    w = next_word(w);
    if (x == nullptr || w == nullptr) {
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
    if (x->kind == kElementSlot && plain) return 0;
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
