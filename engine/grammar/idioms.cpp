// The idiom pass, the choice among a head's matches, and the idiom trees and
// edges that a chosen match becomes.
#include "engine/grammar/idioms.h"

#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/kstruct.h"
#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/pattern.h"

namespace vorlam {

// The working state that the passes, the pattern matcher and the edge makers share. run_pass sets
// it up and then walks the words from last to first. For each head, try_idiom_head clears the
// choices, match_plain_idioms fills the match list and picks from it, and make_plain_idiom_edges
// records the finished idiom's span for the overlap tests of the heads still to come. Because
// every step reads what the one before left here, the order of calls matters, and a nested pass
// has to save and restore it.
IdiomState idiom_state{};
// The default is above kLooseWordLimit, so case-insensitive matching stays off until a smaller
// count is set.
int idiom_segment_words = 100;
std::FILE *idiom_trace = nullptr;

namespace {

constexpr int kLooseWordLimit = 7;   // segments of fewer effective words match case-insensitively
constexpr int kMaxHeldEdges = 31;    // caps of the tables below; further items are ignored

int text_is(const char *a, const char *b) { return std::strcmp(a, b) == 0; }

int is_slot_competing_category(int k) {
  return k == sym::VERB || k == sym::ADJ || k == sym::ADV || k == sym::CONJ || k == sym::FRZ || k == sym::PP ||
         k == sym::NOUN;
}

int first_pattern_word_is(const PatternElement *p, const char *word) {
  return p != nullptr && text_is(p->text, word);
}

// Takes the edge from a vertex's outgoing list; the twin is the same edge in the incoming list of
// its end vertex. Both must go, or a walk from one side would still find it.
void unlink_edge(InActiveEdge *e) {
  if (e->twin != nullptr) unlink_inactive_edge(e->twin, kIncommingInActive);
  unlink_inactive_edge(e, kOutgoingInActive);
}

// The copy can be given a new category, indicators or score without changing the tree that the
// chart's own edge holds.
ParseNode *detached_copy(const ParseNode *t) {
  ParseNode *copy = copy_parse_tree(t);
  if (copy != nullptr) copy->kstruct = nullptr;
  return copy;
}

}  // namespace

std::FILE *idiom_trace_out() { return idiom_trace != nullptr ? idiom_trace : stderr; }

// The run stops at the first zero, so a category after a gap is not copied, and the rest of out is
// zeroed. A result of 0 means that the record names no category and the caller must supply one.
int idiom_category_run(const IdiomRecord *r, int out[kIdiomRunCategories]) {
  int n = 0;
  for (int i = 0; i < kIdiomRunCategories; ++i) out[i] = 0;
  for (int i = 0; i < kIdiomCategories && i < kIdiomRunCategories && r->categories[i] != 0; ++i)
    out[n++] = r->categories[i];
  return n;
}

// ---- queries of the pass ----

int span_has_question_word(int from, int to) {
  for (int p = from; p < to; ++p)
    for (const InActiveEdge *e = vertex_edges(p, kOutgoingInActive); e != nullptr; e = e->next)
      if (e->origin == kOriginWord && e->tree != nullptr && test_indic(e->tree, sym::QUESFLAG)) return 1;
  return 0;
}

// "Let's go home": "let A go" would end on the word that opens "go home",
// the idiom made last (the pass walks backwards), whose edges already took
// the place of "home"; made as well, it would stand beside a word with no
// edge left and the parse would drop that word. The idiom whose last word
// s .. e (inclusive) is the first word of the last idiom a .. b, which reaches
// further, yields: 1 then.
int ends_where_last_idiom_starts(int s, int e, int a, int b) { return s < e && e == a && b > e; }

// Whether an idiom edge of the category runs from vertex a to the word b.
int idiom_edge_spans(int a, int b, int category) {
  // Before the first idiom of a pass, a is chart_last_vertex + 1, which has no edge list to read.
  if (a < 0 || a >= chart_last_vertex) return 0;
  for (const InActiveEdge *x = vertex_edges(a, kOutgoingInActive); x != nullptr; x = x->next)
    if (x->origin == kOriginIdiom && x->end == b + 1 && x->category == category) return 1;
  return 0;
}

// Only a verb opening the later idiom ("go home") takes its word from the
// earlier one; a particle ("turn A on" before "on and off") stays with the
// verb it follows.
int verb_idiom_spans(int a, int b) { return idiom_edge_spans(a, b, sym::VERB); }

// Two compound nouns sharing their middle word ("border line" and "line
// color" in "border line color"): the later compound already took the place
// of its words, so the earlier one, made as well, would leave the last noun
// with no edge and the parse would drop it. The earlier compound yields; its
// first noun stays a word before the later one (테두리 선 색).
int yields_to_later_idiom(int category, int s, int e, int a, int b) {
  if (!ends_where_last_idiom_starts(s, e, a, b)) return 0;
  return verb_idiom_spans(a, b) || (category == sym::NOUN && idiom_edge_spans(a, b, sym::NOUN));
}

// Returns 1 when s..e lies inside the last idiom a..b or crosses one of its ends. With a last
// idiom 2..4, both 3..4 and 1..3 overlap, while 1..5, which covers it whole, does not.
int overlaps_last_idiom(int s, int e, int a, int b) {
  // A match over the whole sentence is exempt, and so is one that shares only an end word: 0..2
  // against 2..4 stops here because e <= a. The start values of a pass also end here, since no
  // match reaches past a.
  if ((s == 0 && e == chart_last_vertex - 1) || e <= a || b <= s) return 0;
  if (a <= s && e <= b) return 1;
  if ((a < s && e > b) || (s < a && e < b)) return 1;
  return 0;
}

// Fixed words count most, so a pattern with more literal text outweighs one with more slots: two
// words and a slot give 5 + 5 + 1 = 11.
int pattern_weight(const PatternElement *pattern) {
  int w = 0;
  for (const PatternElement *x = pattern; x != nullptr; x = x->next) {
    if (x->kind == kElementWord) w += 5;
    else if (x->kind == kElementSlot) w += 1;
    else if (x->kind == kElementMarker) w += 2;
  }
  return w;
}

// The value is the pattern weight plus the distance from first to last word, so a two-word pattern
// matched on 2..3 scores 10 + 1 = 11. On a tie the earlier match in the list stays, and an empty
// list gives null.
PlainMatch *best_plain_match(PlainMatch *list) {
  PlainMatch *best = nullptr;
  int best_value = 0;
  for (PlainMatch *m = list; m != nullptr; m = m->next) {
    const int value = pattern_weight(m->record->pattern) + (m->end - m->start);
    if (best == nullptr || value > best_value) {
      best = m;
      best_value = value;
    }
  }
  return best;
}

namespace {

int is_lexical_slot(const PatternElement *x) { return x->kind == kElementSlot && is_lexical_category_name(x->text); }

// Moves a past its elements until one has b's first text, else b past its
// elements until one has a's first text.
void align_patterns(const PatternElement **a, const PatternElement **b) {
  // Equal first texts need no shift. When neither list contains the other's first text, both
  // pointers stay where they were and the caller compares from the start.
  if (*a == nullptr || *b == nullptr || text_is((*a)->text, (*b)->text)) return;
  for (const PatternElement *x = *a; x != nullptr; x = x->next)
    if (text_is(x->text, (*b)->text)) {
      *a = x;
      return;
    }
  for (const PatternElement *y = *b; y != nullptr; y = y->next)
    if (text_is(y->text, (*a)->text)) {
      *b = y;
      return;
    }
}

}  // namespace

// Returns 1 when the plain idiom should stand and 0 when the slot idiom should. Containment is
// tested first, then the two patterns are lined up and walked in step until a pair decides or one
// of them runs out.
int prefer_plain_match(const PatternElement *plain, const PatternElement *slot) {
  const PatternElement *s = slot;
  int stepped = 0;
  // An open slot at the front says nothing about fixed words, so it is left out of the emptiness
  // and containment tests below.
  if (s != nullptr && s->kind == kElementSlot && !is_lexical_category_name(s->text)) {
    s = s->next;
    stepped = 1;
  }
  if (plain == nullptr) return s == nullptr ? 1 : 0;
  if (s == nullptr) return 1;
  // The longer slot pattern says all that the plain one does and more: "take care of A" beats
  // "take care".
  if (pattern_length(s) > pattern_length(plain) && pattern_contains_in_order(s, plain)) return 0;
  // The walk starts from the whole slot pattern, with the leading slot that was stepped over
  // above.
  const PatternElement *p = plain, *q = slot;
  align_patterns(&p, &q);
  if (p == nullptr) return 0;
  const PatternElement *last_p = nullptr;
  for (; p != nullptr && q != nullptr; p = p->next, q = q->next) {
    // A fixed word facing an open slot is the closer match, so plain wins: "go home" against "go
    // A" pairs go with go, then home with A, and returns 1. Two markers facing each other also
    // decide for plain.
    if ((q->kind == kElementSlot && !is_lexical_slot(q) && p->kind == kElementWord) ||
        (q->kind == kElementMarker && p->kind == kElementMarker))
      return 1;
    last_p = p;
  }
  // Both ran out together with no deciding pair. A slot pattern that opened with an open slot wins
  // then; otherwise plain wins unless its last element is a marker.
  if (p == nullptr && q == nullptr) {
    if (stepped && !is_lexical_category_name(slot->text)) return 0;
    return last_p != nullptr && last_p->kind == kElementMarker ? 0 : 1;
  }
  // The pattern with elements left over is the more specific one and wins.
  return p == nullptr ? 0 : 1;
}

// Finds the word of the match that the pattern marks as its head and returns a copy of its tree. A
// reading of category k is taken at once; failing that, the first reading of any category serves.
// Null tells the caller to fall back on the tree it started from.
ParseNode *idiom_head_tree(int k, int start, int end, const PatternElement *pattern) {
  const PatternElement *x = pattern;
  while (x != nullptr && !x->head_mark) x = x->next;
  if (x == nullptr || x->kind != kElementWord) return nullptr;  // a '^' slot is bound by the slot list
  const ParseNode *first = nullptr;
  for (int p = start; p <= end; ++p)
    for (const InActiveEdge *e = vertex_edges(p, kOutgoingInActive); e != nullptr; e = e->next) {
      const ParseNode *t = e->tree;
      if (e->origin != kOriginWord || t == nullptr) continue;
      // Either the surface form or the base form may equal the pattern's word, so an inflected
      // head is still found.
      if (!text_is(t->DICT, x->text) && !text_is(t->EPRED, x->text)) continue;
      if (t->POS == k) return detached_copy(t);
      if (first == nullptr) first = t;
    }
  return first != nullptr ? detached_copy(first) : nullptr;
}

namespace {

// Searches the half-open range for a tree of category k on a word edge or a one-word edge that
// does not reach past `to`. The fallback is returned as it is, not copied, so changes to it are
// seen by its other holders.
ParseNode *edge_tree_walk(int from, int to, int k, ParseNode *fallback, int upward) {
  if (from < 0) from = 0;
  for (int i = 0; i < to - from; ++i) {
    // For the range 2 to 5 the upward walk visits 2, 3, 4 and the downward one 4, 3, 2, which is
    // what makes the result the first or the last.
    const int v = upward ? from + i : to - 1 - i;
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
      if (e->tree != nullptr && e->end <= to && (e->origin == kOriginWord || e->end - e->start == 1) &&
          e->tree->POS == k)
        return detached_copy(e->tree);
  }
  return fallback;
}

}  // namespace

ParseNode *last_edge_tree_of_category(int from, int to, int k, ParseNode *fallback) {
  return edge_tree_walk(from, to, k, fallback, 0);
}
ParseNode *first_edge_tree_of_category(int from, int to, int k, ParseNode *fallback) {
  return edge_tree_walk(from, to, k, fallback, 1);
}
// Unlike the two searches above, this one has no right limit but the chart's end and accepts an
// edge of any origin and length.
ParseNode *edge_tree_of_category(int from, int k, ParseNode *fallback) {
  for (int v = from < 0 ? 0 : from; v <= chart_last_vertex; ++v)
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
      if (e->tree != nullptr && e->tree->POS == k) return detached_copy(e->tree);
  return fallback;
}

namespace {

// 1 when the letter-code text ends, before its closing shift-in, with the
// letters of `ending` (itself a closed run).
int ends_with_letters(const char *text, const char *ending) {
  const std::size_t n = std::strlen(text), m = std::strlen(ending);
  // A closed run is two shift bytes around its letters, so fewer than three bytes hold no letter
  // to compare.
  if (m < 3 || n < m) return 0;
  const std::size_t letters = m - 2;  // without the shift bytes
  if (text[n - 1] != kRunClose) return 0;
  // The comparison covers the bytes just before the closing shift. With n = 8 and m = 4 there are
  // 2 letter bytes, compared at offsets 5 and 6, while offset 7 is the close.
  return std::strncmp(text + n - 1 - letters, ending + 1, letters) == 0;
}

}  // namespace

// Picks the category from how the Korean target ends, for a record that names none. The endings
// are tried before the preposition test, so a phrase that opens with a preposition but ends as a
// verb in Korean becomes a VERB. A conjunction is never changed, and an adjective counts as a noun
// unless its ending says otherwise.
int idiom_category_from_target(int c, const PatternElement *target, int start, int end) {
  if (c == sym::CONJ) return c;
  if (c == sym::ADJ) c = sym::NOUN;
  const PatternElement *last = target;
  int has_slot = 0;
  for (const PatternElement *x = target; x != nullptr; x = x->next) {
    if (x->kind == kElementSlot) has_slot = 1;
    last = x;
  }
  if (last != nullptr) {
    // An adverb is not turned into a verb by its ending, though it may still become an adjective
    // below.
    if (c != sym::ADV && ends_with_letters(last->text, kIdiomVerbEnding)) return sym::VERB;
    for (const char *ending : {kIdiomAdjEndingHan, kIdiomAdjEndingIn, kIdiomAdjEndingEun, kIdiomAdjEndingNeun,
                               kIdiomAdjEndingUn})
      if (ends_with_letters(last->text, ending)) return sym::ADJ;
  }
  // A lone preposition without a slot is not a phrase, so it keeps its category.
  if ((end > start || has_slot) && word_has_category(chart_word(start), sym::PREP)) return sym::PP;
  return c;
}

// ---- idiom trees ----

double point_score(const ParseNode *node, double b) {
  // A base below 1 is raised to 1, so a weak head cannot pull the idiom down.
  double m = b < 1.0 ? 1.0 : b;
  double a = 1.0;
  for (const PredCell *c = node->PRED; c != nullptr; c = c->next) {
    const ParseNode *f = c->slot;
    if (f == nullptr) continue;
    m = f->SCORE * m * f->PROB;
    if (is_lexical_category_name(c->text)) a += 13.0;
    else if (text_is(c->text, "SENT") || text_is(c->text, "SENT1") || text_is(c->text, "SUBCL") ||
             text_is(c->text, "SUBCL1") || text_is(c->text, "VP") || text_is(c->text, "VP1") ||
             text_is(c->text, "A") || text_is(c->text, "B") || text_is(c->text, "C"))
      a += 7.5;
    else a += 10.35;
  }
  // The starting 1 is dropped once a slot has added to it; with no bound slot it stays, and the
  // factor is 1.55.
  if (a != 1.0) a -= 1.0;
  return (a + 0.55) * m;
}

// The comparison is exact, so the word has to be in lower case already. Null means that there is
// no possessive to use.
const char *korean_possessive_text(const char *word) {
  static const struct {
    const char *english, *korean;
  } kTable[] = {{"my", kPossessiveMy},   {"your", kPossessiveYour}, {"his", kPossessiveHis},
                {"her", kPossessiveHer}, {"its", kPossessiveIts},   {"our", kPossessiveOur},
                {"their", kPossessiveTheir}};
  for (const auto &row : kTable)
    if (text_is(word, row.english)) return row.korean;
  return nullptr;
}

// Fills the first ONE_S, ONE or ONESELF of the target with the word the matcher noted in the
// sentence. It changes the target list, so callers pass a copy. Returns 1 when the element was
// bound, and the idiom must then be built as one with slots.
int bind_one_slots(int start, PatternElement *target) {
  PatternElement *x = target;
  while (x != nullptr && !text_is(x->text, "ONE_S") && !text_is(x->text, "ONE") && !text_is(x->text, "ONESELF"))
    x = x->next;
  if (x == nullptr) return 0;
  const int is_one = text_is(x->text, "ONE");
  const int category = text_is(x->text, "ONE_S") ? sym::ADJ : is_one ? sym::NOUN : sym::PRON;
  const char *word = text_is(x->text, "ONESELF") ? idiom_state.oneself_word : idiom_state.one_word;
  x->kind = kElementSlot;
  // -1 stands for no noted word or none found; the edge lookups below are then skipped.
  const int v = word[0] != '\0' ? find_word_from(start, word) : -1;
  const ParseNode *found = nullptr;
  // The loop does not stop at a hit, so the last suitable reading is the one bound.
  for (const InActiveEdge *e = v >= 0 ? vertex_edges(v, kOutgoingInActive) : nullptr; e != nullptr; e = e->next)
    if (e->origin == kOriginWord && e->tree != nullptr && (e->tree->POS == category || e->tree->POS == 0))
      found = e->tree;
  if (found != nullptr) {
    ParseNode *bound = copy_parse_tree(found);
    // ONE stands for the person, not for a determiner: the possessive flag of a word such as "my"
    // must not follow it into the noun slot.
    if (is_one) set_indic(bound, sym::POSSESIVE, false);
    x->bound = bound;
    return 1;
  }
  const char *possessive = is_one ? korean_possessive_text(word) : nullptr;
  const InActiveEdge *first = v >= 0 ? vertex_edges(v, kOutgoingInActive) : nullptr;
  if (possessive != nullptr && first != nullptr && first->tree != nullptr) {
    // The copy, not the chart's word tree, becomes the pronoun.
    ParseNode *pronoun = copy_parse_tree(first->tree);
    pronoun->POS = sym::PRON;
    set_pred(pronoun, new_pred_cell(possessive));
    pronoun->meaning_mark = -1;
    x->bound = pronoun;
    return 1;
  }
  // Nothing was bound, so the element goes back to being a plain word and the target is still
  // usable as text.
  x->kind = kElementWord;
  return 0;
}

// A "+" before an indicator's name sets it on the node and a "-" clears it; other texts and names
// that are not indicators are passed over. The node points at the record's own structure, not at a
// copy, so it must not be changed through the node.
int apply_target_struct(ParseNode *node, k_struct *k) {
  if (k == nullptr) return 0;
  node->kstruct = k;
  for (const FwordCell *c = k->indicators; c != nullptr; c = c->next) {
    if (c->text[0] != '+' && c->text[0] != '-') continue;
    const int code = symbol_code(c->text + 1);
    if (is_indic_code(code)) set_indic(node, code, c->text[0] == '+');
  }
  return 1;
}

namespace {

// These are copied as a set: a form that the sentence's verb lacks is cleared on the idiom, so
// none is left over from the head's tree.
constexpr int kVerbForms[] = {sym::INFFORM, sym::PRESFORM, sym::PASTFORM, sym::PASTPFORM, sym::PRESPFORM,
                              sym::PRES,    sym::PAST,     sym::FUTURE,   sym::SGPRES3,   sym::SIMPLE};

// 1 when the chart word at v is `word` in any case.
int chart_word_is(int v, const char *word) {
  // A negative position gives 0, so callers may ask about v - 1 at the start of the sentence.
  const ChartWord *w = v >= 0 ? chart_word(v) : nullptr;
  if (w == nullptr) return 0;
  char lower[kDictSize];
  to_lower_copy(lower, sizeof lower, w->text);
  return text_is(lower, word);
}

// A word that opens a command: first in the sentence, or right after an
// opening "please" ("Please let me know").
int opens_command(int v) { return v == 0 || (v == 1 && chart_word_is(0, "please")); }

// After a modal, with at most "not" or "never" between, only the base form
// fits: "can become A" is never the participle that "become" also spells.
int follows_modal(int v) {
  if (v >= 1 && is_modal_at(v - 1)) return 1;
  return v >= 2 && (chart_word_is(v - 1, "not") || chart_word_is(v - 1, "never")) && is_modal_at(v - 2);
}

}  // namespace

int verb_takes_base_form(int v) { return opens_command(v) || chart_word_is(v - 1, "to") || follows_modal(v); }

namespace {

// The verb-form indicators of the sentence's verb that the idiom's first
// word is: walking back from `from`, the first word whose VERB reading is it.
void copy_sentence_verb_forms(ParseNode *node, int from, const char *first_word) {
  // The walk may go left of the idiom down to the first word, and it ends at the first word that
  // matches, whether or not that word has a usable verb edge.
  for (int v = from; v >= 0; --v) {
    const ChartWord *w = chart_word(v);
    char reading[kEpredSize];
    word_reading(sym::VERB, w, reading, sizeof reading);
    if (w == nullptr || !text_is(reading, first_word)) continue;
    // A word whose base form is also its past ("let", "put", "set") has a
    // reading of each; opening the sentence (after "please" at most) it has
    // no subject before it, so it is the base form of a command ("Let me
    // know": 알려 주십시오), never a past, and so it is after "to".
    const ParseNode *chosen = nullptr;
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next) {
      const ParseNode *t = e->tree;
      if (t == nullptr || t->POS != sym::VERB) continue;
      char lower[kEpredSize];
      to_lower_copy(lower, sizeof lower, t->EPRED);
      if (!text_is(lower, reading)) continue;
      if (chosen == nullptr) chosen = t;
      // Elsewhere the first matching reading is enough. Where a base form is required, the loop
      // goes on: for "let" opening the sentence with its past reading listed first, that reading
      // is held until the INFFORM one replaces it.
      if (!verb_takes_base_form(v) || test_indic(chosen, sym::INFFORM)) break;
      if (test_indic(t, sym::INFFORM)) chosen = t;
    }
    if (chosen != nullptr)
      for (int code : kVerbForms) set_indic(node, code, test_indic(chosen, code));
    return;
  }
}

int has_slot_role_child(const ParseNode *node) {
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    const int r = c->relation;
    if ((r >= sym::A_NODE && r <= 448) || (r >= 452 && r <= 458) || r == 462 || r == 463 || r == 467 || r == 468)
      return 1;
  }
  return 0;
}

// Sets XMOD on the idiom when a slot is filled by a verb other than its own, or by something that
// already carries the flag. In a coordination, only the first CMODS child is examined.
void mark_slot_verbs(ParseNode *node) {
  for (const PredCell *c = node->PRED; c != nullptr; c = c->next) {
    const ParseNode *f = c->slot;
    if (f == nullptr) continue;
    if (f->POS == sym::VERB && !text_is(f->EPRED, node->EPRED)) set_indic(node, sym::XMOD, true);
    else if (f->POS != sym::CONJ && test_indic(f, sym::XMOD)) set_indic(node, sym::XMOD, true);
    else if (f->POS == sym::CONJ)
      for (const AttrsCell *a = f->ATTRS; a != nullptr; a = a->next)
        if (a->relation == sym::CMODS) {
          if (a->child->POS == sym::VERB && !text_is(a->child->EPRED, node->EPRED)) set_indic(node, sym::XMOD, true);
          break;
        }
  }
}

}  // namespace

// Turns a match into one tree: a copy of the base takes the idiom's category, the Korean target
// becomes its PRED list, and the score is worked out from base, slots and length. `plain` chooses
// between joining the target's texts into one and keeping its bound slots. The base and its chart
// edge are left as they were.
ParseNode *make_idiom_tree(int start, int end, int k, PatternElement *target, const PatternElement *pattern,
                           ParseNode *base, int plain, const IdiomRecord *record) {
  // A sentence idiom is headed by its verb, so the verb steps below must apply to it as well.
  if (k == sym::SENT) k = sym::VERB;
  ParseNode *node = copy_parse_tree(base);
  node->kstruct = nullptr;
  // The node is a noun inside a PP, but k keeps its value. The tests on k below therefore skip the
  // subject and object flags, while those on node->POS treat it as a noun.
  if (k == sym::PP || k == sym::PREP || base->CAT == sym::PP) {
    node->POS = sym::NOUN;
    node->CAT = sym::PP;
    set_indic(node, sym::PPN, true);
  } else if (k == sym::SUBCL) {
    node->CAT = sym::SUBCL;
    node->POS = sym::VERB;
  } else {
    node->POS = k;
  }
  node->FWORD = nullptr;
  char text[kPatternLineMax + 1];
  pattern_text(text, sizeof text, pattern);
  // remove_consumed_word_edges compiles this text again to learn which words the idiom used up.
  node->multiword = sent_copy_text(text);
  const int particle_first = pattern != nullptr && is_particle_preposition(pattern->text);
  // The length bonus in the score uses this count: bound slots for a slot idiom, pattern length
  // for a plain one.
  int n = 0;
  PatternElement *source = nullptr;
  if (!plain) {
    if (k == sym::NOUN) node->CAT = sym::NP;
    for (const PatternElement *x = target; x != nullptr; x = x->next)
      if (x->bound != nullptr) ++n;
    source = merge_word_elements(target);
    if ((k == sym::NOUN || k == sym::ADJ) && particle_first) set_indic(node, sym::PREDIC, true);
    if (first_pattern_word_is(pattern, "would") || first_pattern_word_is(pattern, "should"))
      set_indic(node, sym::HAVEAUX, true);
  } else {
    n = pattern_length(pattern);
    if (debug_flag(kDebugIdiomTrace)) std::fprintf(idiom_trace_out(), "idiom = %s\n", text);
    if (particle_first && k == sym::NOUN) set_indic(node, sym::PSMOD, true);
    join_pattern_texts(target);
    source = target;
    node->LENGTH = n;
  }
  // Besides marking the tree, this flag is how remove_consumed_word_edges tells an idiom edge from
  // the word edges at the same vertex.
  set_indic(node, sym::PSIMOD, true);
  if (k == sym::NOUN) {
    set_indic(node, sym::SUBJP, true);
    set_indic(node, sym::OBJP, true);
  }
  set_pred(node, make_pred_list(source, node));
  node->meaning_mark = 1;

  if (k == sym::VERB) {
    const int passive_be = test_indic(node, sym::PASTPFORM) && first_pattern_word_is(pattern, "be");
    set_pattern_bit(node, 6, !passive_be);
    // A negation inside a slot is raised to the idiom, so that the Korean verb is negated. The
    // slots are readable only now that the PRED list has been set.
    for (const PredCell *c = node->PRED; c != nullptr; c = c->next)
      if (c->slot != nullptr && (test_indic(c->slot, sym::AJPNEG) ||
                                 (c->slot->CAT == sym::NP && test_indic(c->slot, sym::NEG))))
        set_indic(node, sym::NEG, true);
    if (pattern != nullptr) copy_sentence_verb_forms(node, start, pattern->text);
  }
  // A literal idiom skips this and keeps the score of its base, so it competes with the ordinary
  // parses on equal terms.
  if (record->literal == 0) {
    double s = base->SCORE;
    // Above 1 the base counts as 1; up to 1 it is scaled. Since point_score lifts anything below
    // 1, only base scores from about 0.587 to 1.0 make a difference here.
    s = s > 1.0 ? 1.0 : s * 1.704;
    const double r = point_score(node, s);
    // Longer matches gain more. A two-word plain idiom with base score 1.0 and no bound slot has r
    // = 1.55 * 1.704 = 2.641, times 1.4 is 3.698, and the 1.25 below brings it to 4.622. A single
    // word loses 3 percent instead.
    if (plain) node->SCORE = n == 1 ? r * 0.97 : r * (1 + 0.2 * n);
    else node->SCORE = r * (1 + 0.33 * n);
    if (k == sym::PREP) node->SCORE *= 2.5;
  }
  node->IDIOM = 1;
  if (!plain) {
    if (has_slot_role_child(node)) set_indic(node, sym::HAVESLOT, true);
    mark_slot_verbs(node);
  }
  if (plain && (k == sym::NOUN || k == sym::ADV) && pattern != nullptr &&
      (text_is(pattern->text, "a") || text_is(pattern->text, "an") || text_is(pattern->text, "the")))
    set_indic(node, sym::INDEF, true);
  set_indic(node, sym::PSIMOD, true);
  // FUNC comes from the base, where match_plain_idioms set it for a fixed sentence; the large
  // factor lets that reading win over a parse of its words.
  if (node->FUNC == sym::FRZ) node->SCORE *= 30.0;
  if (node->POS == sym::ADV && !test_indic(node, sym::TIME)) node->SCORE *= 2.5;
  // point_score multiplies SCORE by PROB, so an idiom that fills another idiom's slot counts by
  // its score alone.
  node->PROB = 1.0;
  if (record->literal == 0) {
    if (test_indic(node, sym::HAVEAUX) && text_is(node->AUXVERB, "have")) node->SCORE *= 2.35;
    node->SCORE *= 1.25;
  }
  if (node->POS == sym::NOUN && (field_code != kFieldGeneral || user_dic_path[0] != '\0')) {
    set_indic(node, sym::SINGULAR, true);
    if (plain) set_indic(node, sym::PLUR, true);
  }
  for (PredCell *c = node->PRED; c != nullptr && c->next != nullptr; c = c->next)
    if (text_is(c->text, "PP") && text_is(c->next->text, "PP1") && c->slot != nullptr) c->slot->FWORD = nullptr;
  if (node->POS == sym::ADV) set_indic(node, sym::ADV1, false);
  // The first two categories each have a meaning code three places further on: when k is
  // categories[1], the code is categories[4]. A zero there leaves the symbol as the base had it.
  for (int i = 0; i < 2; ++i)
    if (record->categories[i] == k && record->categories[3 + i] != 0) {
      node->meaning_symbol = record->categories[3 + i];
      break;
    }
  if (debug_flag(kDebugIdiomTrace)) {
    std::FILE *out = idiom_trace_out();
    std::fprintf(out, "\n------- Made Idiom Tree ------------\n\n");
    print_parse_node(node, out);
    print_parse_tree(node, out);
    std::fprintf(out, "real pos = %d\n", node->meaning_symbol);
    std::fprintf(out, "start = %d : end = %d\n", start, end);
    std::fprintf(out, "idiom word = %s\n", node->multiword);
    std::fprintf(out, "-----------------------------------------\n");
  }
  // A literal idiom keeps the ordinary parses of its words, its word edges too.
  if (record->literal == 0) idiom_state.made_here = 1;
  return node;
}

// ---- edge removal ----

int is_plain_edge(const InActiveEdge *e) {
  const ParseNode *t = e->tree;
  if (t == nullptr || t->POS != sym::VERB) return 1;
  return !test_indic(t, sym::HAVE) && !test_indic(t, sym::MODAL) && !test_indic(t, sym::BEVERB) &&
         !test_indic(t, sym::DOVERB);
}

// Idiom edges stay in either mode. When k equals kFieldGeneral, all other edges at p go except
// those with a preposition tree; otherwise only plain edges of category k go.
void remove_competing_edges(int p, int k) {
  InActiveEdge *e = vertex_edges(p, kOutgoingInActive);
  while (e != nullptr) {
    // The link is read before the edge is unlinked, as the edge's own links cannot be relied on
    // afterwards.
    InActiveEdge *next = e->next;
    const int competes = k == kFieldGeneral
                             ? e->origin != kOriginIdiom && (e->tree == nullptr || e->tree->POS != sym::PREP)
                             : e->category == k && e->origin != kOriginIdiom && is_plain_edge(e);
    if (competes) unlink_edge(e);
    e = next;
  }
}

// The list of categories ends at its first zero, as idiom_category_run leaves it.
void remove_edges_of_categories(int p, const int categories[kIdiomRunCategories]) {
  InActiveEdge *e = vertex_edges(p, kOutgoingInActive);
  while (e != nullptr) {
    InActiveEdge *next = e->next;
    int listed = 0;
    for (int i = 0; i < kIdiomRunCategories && categories[i] != 0; ++i)
      if (e->category == categories[i]) listed = 1;
    if (listed && e->origin != kOriginIdiom) unlink_edge(e);
    e = next;
  }
}

// Clears the half-open range so that the idiom edge is the only way across its words. Edges of
// earlier idioms are left for the parser to weigh.
void remove_span_edges(int from, int to) {
  for (int v = from < 0 ? 0 : from; v < to && v < chart_last_vertex; ++v) {
    InActiveEdge *e = vertex_edges(v, kOutgoingInActive);
    while (e != nullptr) {
      InActiveEdge *next = e->next;
      if (e->origin != kOriginIdiom) unlink_edge(e);
      e = next;
    }
  }
}

// Of two idioms that end at the same vertex, the one that starts further left wins. A new edge
// from 1 to 4 removes one from 2 to 4, but not one from 0 to 4.
void remove_overlapped_idiom_edges(const InActiveEdge *e) {
  InActiveEdge *x = vertex_edges(e->end, kIncommingInActive);
  while (x != nullptr) {
    InActiveEdge *next = x->next;
    const int idiom = x->origin == kOriginIdiom || (x->tree != nullptr && x->tree->IDIOM == 1);
    // The walk is over incoming edges, while unlink_edge expects the outgoing one, hence the twin.
    if (idiom && x->start > e->start && x->twin != nullptr) unlink_edge(x->twin);
    x = next;
  }
}

// Removes the ordinary readings of the words that the idiom at p has used. Element i is taken to
// stand at vertex p + i, which holds only up to the first slot, since a slot may cover several
// words. For "take care of A" at 2, "take" loses an edge at 2 and "care" at 3; "of" keeps its
// preposition reading, and the walk ends at A.
void remove_consumed_word_edges(int p) {
  const InActiveEdge *idiom = nullptr;
  for (const InActiveEdge *e = vertex_edges(p, kOutgoingInActive); e != nullptr && idiom == nullptr; e = e->next)
    if (e->tree != nullptr && test_indic(e->tree, sym::PSIMOD)) idiom = e;
  if (idiom == nullptr || idiom->tree->multiword == nullptr) return;
  const PatternElement *elements = compile_pattern(idiom->tree->multiword, 0);
  const int single = elements != nullptr && elements->next == nullptr;
  int i = 0;
  for (const PatternElement *x = elements; x != nullptr && x->kind != kElementSlot; x = x->next, ++i) {
    const int q = p + i;
    if (q < 0 || q >= chart_last_vertex) break;
    for (InActiveEdge *e = vertex_edges(q, kOutgoingInActive); e != nullptr; e = e->next) {
      const ParseNode *t = e->tree;
      if (e->origin != kOriginWord || t == nullptr || test_indic(t, sym::PSIMOD) || t->POS == sym::PREP) continue;
      // A one-word idiom replaces only the reading of its own category; the word may still be used
      // as another.
      if (single && t->POS != idiom->tree->POS) continue;
      if (!text_is(t->EPRED, x->text) && !text_is(t->DICT, x->text)) continue;
      unlink_edge(e);
      // One edge per element is removed, and the loop must leave here because e is no longer in
      // the list.
      break;
    }
  }
}

// ---- idiom edges of a plain match ----

void make_plain_idiom_edges(PlainMatch *m, const int categories[kIdiomRunCategories]) {
  const IdiomRecord *r = m->record;
  int run = 0;
  while (run < kIdiomRunCategories && categories[run] != 0) ++run;
  const int one = m->end == m->start;
  for (int i = 0; i < run; ++i) {
    const int k = categories[i];
    InActiveEdge *e = new_inactive_edge(m->start, m->end + 1, k);
    // A category without a target of its own shares the first one.
    const PatternElement *source = i < kSenseItems && r->fwords[i] != nullptr ? r->fwords[i] : r->fwords[0];
    // Binding and joining change the list in place, so the record's target has to stay untouched
    // for later matches.
    PatternElement *t = copy_pattern_list(source);
    // Once a ONE element is bound, the target holds a slot, and make_idiom_tree must build it as a
    // slot idiom.
    int plain = 1;
    if (idiom_state.one_word[0] != '\0' || idiom_state.oneself_word[0] != '\0')
      plain = bind_one_slots(m->start, t) ? 0 : 1;
    ParseNode *node = make_idiom_tree(m->start, m->end, k, t, r->pattern, m->node, plain, r);
    if (i < kSenseItems && r->fwords[i] != nullptr && r->targets[i] != nullptr)
      apply_target_struct(node, r->targets[i]);
    if (m->adverb != nullptr) attach_child(node, sym::MODS, copy_parse_tree(m->adverb));
    if (!one && k == sym::NOUN) {
      node->CAT = sym::NOUN;
      e->category = sym::NOUN;
    }
    // A one-word idiom gets a fixed score in place of the computed one.
    if (one) {
      node->SCORE = kOneWordIdiomScore;
      e->category = node->POS;
    }
    if (span_has_question_word(m->start, m->end + 1)) set_indic(node, sym::QUESFLAG, true);
    e->tree = node;
    e->origin = kOriginIdiom;
    // A single word in a single category keeps its category and removes no other idiom edge. The
    // other cases take the category from the node unless it is a phrase or sentence.
    if (m->end - m->start + 1 < 2 && run == 1) {
      if (one) add_inactive_edge(e, e->start, e->end);
    } else {
      if (node->CAT != sym::NP && node->CAT != sym::PP && node->CAT != sym::SENT) e->category = node->POS;
      if (e->category == sym::FRZ) e->category = sym::SENT;  // a fixed sentence stands as one
      if (add_inactive_edge(e, e->start, e->end)) remove_overlapped_idiom_edges(e);
    }
  }
  if (r->literal == 0) {
    if (one && field_code == kFieldGeneral) {
      remove_competing_edges(m->start, categories[0]);
    } else if (one) {
      // Outside the general field, the adjective and adverb readings go unless the lattice rates
      // that category best for the word. With no tree to ask, b is -1 and both go.
      const InActiveEdge *first = vertex_edges(m->start, kOutgoingInActive);
      const int b = first != nullptr && first->tree != nullptr ? lattice_best_category(first->tree->DINDEX) : -1;
      if (b != sym::ADJ) remove_competing_edges(m->start, sym::ADJ);
      if (b != sym::ADV) remove_competing_edges(m->start, sym::ADV);
    } else {
      // clear_from keeps the start noted when the match was recorded, so a word skipped at the
      // front of a "be" idiom keeps its edges.
      remove_span_edges(m->clear_from, m->end + 1);
    }
  }
  // span_hi holds the first word and span_lo the last. An idiom that ends on the first word of the
  // last one is joined to it: after 3..5, a match on 1..3 gives 1..5. Otherwise the new span
  // simply replaces the old.
  if (idiom_state.span_hi != m->end) idiom_state.span_lo = m->end;
  idiom_state.span_hi = m->start;
  idiom_state.point_mark = -1;
}

// ---- the plain list of a head ----

namespace {

void reset_match_notes() {
  idiom_notes = IdiomMatchNotes{};
  // Zero would be a real word position, so -1 has to mean that no negation was seen.
  idiom_notes.negation_position = -1;
}

void record_plain_match(int found, ParseNode *node, IdiomRecord *record) {
  PlainMatch *m = sent_new<PlainMatch>();
  int start = idiom_state.match_start;
  // When the match of a "be" idiom opens on a word that does not read as "be", and no adverb was
  // noted, that word is left outside the idiom.
  if (idiom_notes.be_idiom && idiom_notes.adverb_edge == nullptr) {
    char reading[kEpredSize];
    word_reading(sym::VERB, chart_word(start), reading, sizeof reading);
    if (!text_is(reading, "be")) start++;
  }
  m->start = start;
  m->end = idiom_state.match_end;
  m->clear_from = start;
  m->head_found = found;
  m->node = copy_parse_node(node);
  m->node->kstruct = nullptr;
  m->adverb = idiom_notes.adverb_edge != nullptr ? idiom_notes.adverb_edge->tree : nullptr;
  m->record = record;
  // Appending keeps the order of the records, on which best_plain_match relies for ties.
  PlainMatch **slot = &idiom_state.matches;
  while (*slot != nullptr) slot = &(*slot)->next;
  *slot = m;
}

// A copy of node as a noun (a gerund, or an adjective phrase used as one)
// on a NOUN edge over the match.
ParseNode *make_noun_edge(ParseNode *node, const InActiveEdge *e, int start, int end) {
  ParseNode *noun = copy_parse_tree(node);
  set_indic(noun, sym::PRESPFORM, false);
  set_indic(noun, sym::PLUR, true);
  set_indic(noun, sym::SINGULAR, true);
  noun->POS = sym::NOUN;
  InActiveEdge *edge = copy_inactive_edge(e);
  edge->category = sym::NOUN;
  edge->tree = noun;
  edge->origin = kOriginWord;
  add_inactive_edge(edge, start, end + 1);
  return noun;
}

}  // namespace

namespace {

// An idiom that opens with an infinitive's "to" and ends where the clause
// breaks ("to be honest ||") is a comment on the speech: "To be honest, ...".
// After a verb the same words are its complement ("I want to tell the
// truth"), so such an idiom stands only where a clause breaks before it too.
int opens_at_clause_break_only(const PatternElement *pattern) {
  if (!first_pattern_word_is(pattern, "to")) return 0;
  const PatternElement *last = pattern;
  while (last->next != nullptr) last = last->next;
  return last->kind == kElementMarker && text_is(last->text, "||");
}

int follows_clause_break(int start) {
  return start == 0 || word_has_category(chart_word(start - 1), sym::PUNC);
}

}  // namespace

// Tries the head's plain records and settles tree and category for the one that matches. A
// category as result means that the match waits in idiom_state.chosen and no idiom edge exists
// yet, so that try_idiom_head can weigh it against a slot idiom. 0 means that the edges of a
// longer idiom are already made. -1 means no match, or a one-word idiom already made, after which
// slot idioms may still be tried.
int match_plain_idioms(int p, int c, IdiomRecord *list, ParseNode *tree, InActiveEdge *edge) {
  ParseNode *fallback = detached_copy(tree);
  idiom_state.one_word[0] = idiom_state.oneself_word[0] = '\0';
  idiom_state.matches = nullptr;
  idiom_state.loose = idiom_segment_words < kLooseWordLimit ? 1 : 0;
  IdiomRecord *matched = nullptr;
  for (IdiomRecord *r = list; r != nullptr; r = r->next) {
    reset_match_notes();
    const int pc = r->categories[0] != 0 ? r->categories[0] : c;
    if (r->pattern == nullptr || !match_idiom_pattern(p, pc, r->pattern, 1)) continue;
    // The head can occur elsewhere in the pattern's reach; the match counts only if it covers p.
    if (p < idiom_state.match_start || p > idiom_state.match_end) continue;
    if (opens_at_clause_break_only(r->pattern) && !follows_clause_break(idiom_state.match_start)) continue;
    if (yields_to_later_idiom(pc, idiom_state.match_start, idiom_state.match_end, idiom_state.span_hi,
                              idiom_state.span_lo))
      continue;
    // An overlapping match is kept but made literal: it gets no idiom score bonus and removes no
    // edges, so the other idiom and the plain words can still win.
    if (overlaps_last_idiom(idiom_state.match_start, idiom_state.match_end, idiom_state.span_hi,
                            idiom_state.span_lo))
      r->literal = 1;
    ParseNode *h = idiom_head_tree(pc, idiom_state.match_start, idiom_state.match_end, r->pattern);
    record_plain_match(h != nullptr, h != nullptr ? h : fallback, r);
    matched = r;
    break;  // list 0 is sorted by weight: the first that matches is the one
  }
  idiom_state.loose = 0;
  if (matched == nullptr) return -1;

  PlainMatch *b = best_plain_match(idiom_state.matches);
  ParseNode *node = b->head_found ? b->node : fallback;
  const IdiomRecord *r = b->record;
  const int explicit_category = r->categories[0] != 0;
  int k;
  // A category given by the record is final. Otherwise the Korean ending decides for longer
  // matches, except that verbs and prepositions keep the category of the head.
  if (explicit_category) k = r->categories[0];
  else if (b->end > b->start && c != sym::VERB && c != sym::PREP)
    k = idiom_category_from_target(c, r->fwords[0], b->start, b->end);
  else k = c;

  // A one-word match on an "-ing" form is used as a noun.
  if (k == sym::VERB && b->end == b->start && test_indic(node, sym::PRESPFORM)) {
    node = make_noun_edge(node, edge, b->start, b->end);
    k = sym::NOUN;
  } else {
    // Without a head tree, the category is looked for among the matched words: a verb is taken
    // from the left, anything else from the right, where an English phrase usually has its head.
    if (k == sym::VERB && node->POS != sym::VERB && !b->head_found)
      node = first_edge_tree_of_category(b->start, b->end + 1, sym::VERB, node);
    else if (k != node->POS && !b->head_found)
      node = last_edge_tree_of_category(b->start, b->end + 1, k, node);
    if (!explicit_category) k = node->POS;
    // The copied tree may carry a negation of its own, so it is cleared first and set only from
    // what this match found.
    if (k == sym::VERB) set_indic(node, sym::NEG, false);
    if (idiom_notes.negated) set_indic(node, sym::NEG, true);
    // "The project is not environmentally friendly": the "not" of the "be"
    // before an adjective idiom is the idiom's.
    if (k == sym::ADJ && negation_after_be(b->start) >= 0) set_indic(node, sym::NEG, true);
    if (k == sym::ADJ && b->end > b->start && !explicit_category) {
      node = make_noun_edge(node, edge, b->start, b->end);
      k = sym::NOUN;
    }
  }
  idiom_state.chosen = b;
  b->node = node;
  // The categories returned here are the ones is_slot_competing_category accepts. Clause and
  // sentence idioms go on below and are made at once, without a contest.
  switch (k) {
    case sym::VERB: case sym::ADJ: case sym::ADV: case sym::CONJ: case sym::PP: case sym::NOUN:
      return k;
    case sym::FRZ:
      node->POS = sym::FRZ;
      node->FUNC = sym::FRZ;
      node->CAT = sym::SENT;
      return sym::FRZ;
    case sym::SUBCL:
      node->POS = sym::VERB;
      node->CAT = sym::SUBCL;
      k = sym::VERB;
      break;
    case sym::SENT:
      node->POS = sym::VERB;
      node->FUNC = sym::DECL;
      node->CAT = sym::SENT;
      set_indic(node, sym::HAVESLOT, true);
      k = sym::VERB;
      break;
    default:
      break;
  }
  int categories[kIdiomRunCategories];
  // idiom_category_run has zeroed the array, so this one entry makes a proper run of one.
  if (idiom_category_run(r, categories) == 0) categories[0] = k;
  make_plain_idiom_edges(b, categories);
  return b->end > b->start ? 0 : -1;
}

// ---- one head ----

int try_idiom_head(int p, int category, IdiomListPair *lists, ParseNode *tree, InActiveEdge *edge, int plain_only) {
  idiom_state.plain_found = 0;
  idiom_state.chosen = nullptr;
  idiom_state.chosen_slot = nullptr;
  idiom_state.slot_matches = nullptr;
  int r0 = -1;
  if (lists->list[0] != nullptr) r0 = match_plain_idioms(p, category, lists->list[0], tree, edge);
  if (is_slot_competing_category(r0)) idiom_state.plain_found = 1;
  int r1 = r0;
  if (r0 == -1 || is_slot_competing_category(r0))
    r1 = lists->list[1] != nullptr && !plain_only ? match_slot_idioms(p, category, lists->list[1], tree) : -1;
  if (!idiom_state.plain_found) {
    // These values put the last idiom beyond the words and make it empty, so the overlap tests for
    // the next heads find nothing to compare with.
    if (r1 == 0 && idiom_state.point_mark == 1) {
      idiom_state.span_hi = 100;
      idiom_state.span_lo = 0;
      idiom_state.point_mark = 0;
    }
    return r1;
  }
  if (r1 == 0) {
    const PlainMatch *plain = idiom_state.chosen;
    const SlotMatch *slot = idiom_state.chosen_slot;
    const int w = plain != nullptr && slot != nullptr ? prefer_plain_match(plain->record->pattern, slot->record->pattern) : 1;
    // A slot idiom that cannot be built returns -1, and the plain match then takes its place.
    if (w == 0 && make_slot_idiom(idiom_state.chosen_slot, 1) != -1) return 0;  // the slot idiom stands
  } else if (r1 != -1) {
    return r1;
  }
  PlainMatch *m = idiom_state.chosen;
  if (m == nullptr) return r1;
  int categories[kIdiomRunCategories];
  if (idiom_category_run(m->record, categories) == 0) categories[0] = r0;
  make_plain_idiom_edges(m, categories);
  return r1;
}

// ---- the pass ----

namespace {

// Whether the reading's tree may head idioms, and the word and category it
// is looked up by; 0 when it may not.
int head_lookup(const ParseNode *t, char *word, std::size_t size, int *category) {
  const int found = t->user_mark != kDicNotFound;
  const int is_the = t->POS == sym::DET && text_is(t->EPRED, "the");
  // Conjunctions and "the" may head idioms even without a dictionary entry; other determiners and
  // interjections may not.
  if (!(found && t->POS != sym::DET && t->POS != sym::IJ) && t->POS != sym::CONJ && !is_the) return 0;
  // Ordinals, comparatives, superlatives and adverbs are looked up as written, since the base form
  // would lose what sets them apart. run_pass tries the base form afterwards for all of these but
  // plain adverbs.
  const int by_surface = t->POS == sym::ADV || test_indic(t, sym::ORDNUM) || test_indic(t, sym::COMPR) ||
                         test_indic(t, sym::SUPER);
  const char *text = by_surface ? t->DICT : t->EPRED;
  *category = t->POS;
  // "the" is looked up among the adjectives. It and proper nouns keep their case; all other words
  // are lowered.
  if (t->POS == sym::DET) {
    *category = sym::ADJ;
    copy_field(word, size, text);
  } else if (test_indic(t, sym::PRNOUN)) {
    copy_field(word, size, text);
  } else {
    to_lower_copy(word, size, text);
  }
  return 1;
}

void run_pass(int end, int start, int plain_only) {
  idiom_pass_end = end;
  idiom_pass_start = start;
  span_parse_origin = kOriginReparse;
  idiom_state.match_start = -1;
  idiom_state.match_end = chart_last_vertex + 1;
  // An empty span past the end stands for no last idiom, so the first match of the pass neither
  // yields nor overlaps.
  idiom_state.span_lo = -1;
  idiom_state.span_hi = chart_last_vertex + 1;
  idiom_state.match_spans = nullptr;
  // Going from right to left, a head finds the idioms to its right already in the chart and can
  // take them as units.
  for (int p = end - 1; p >= start; --p) {
    idiom_state.made_here = 0;
    for (InActiveEdge *e = vertex_word_edges(p); e != nullptr; e = e->next) {
      ParseNode *t = e->tree;
      char word[kEpredSize];
      int category = 0;
      if (t == nullptr || !head_lookup(t, word, sizeof word, &category)) continue;
      IdiomListPair *lists = find_idiom_head(word, category, 1);
      if (lists == nullptr && (test_indic(t, sym::ORDNUM) || test_indic(t, sym::COMPR) || test_indic(t, sym::SUPER)))
        lists = find_idiom_head(t->EPRED, t->POS, 1);
      if (lists == nullptr) continue;
      try_idiom_head(p, category, lists, t, e, plain_only);
    }
    // This waits until every reading of the word has been tried, since each of them may head an
    // idiom of its own.
    if (idiom_state.made_here) remove_consumed_word_edges(p);
  }
  span_parse_origin = kOriginMain;
}

}  // namespace

// Clears the state of the sentence before, builds the word lattice and charts it as one span.
// Returns one less than build_span_chart's result, or -1 when no lattice can be built.
int build_idiom_chart(const char *text) {
  start_sentence();
  reset_parse_state();
  reset_preparse_state();
  reset_segment_parse_state();
  if (!build_word_lattice(tokenize(text), text)) return -1;
  // One span over the whole sentence, undivided: the command and the tests
  // show every idiom of the sentence, wherever the division would cut it.
  if (lattice_size < 1) return -1;
  // The span's last position is lattice_size - 2, so a lattice of 6 gives 0 to 4; a lattice of one
  // entry is held at 0.
  span_list = new_span_record(0, lattice_size >= 2 ? lattice_size - 2 : 0, 0);
  segment_list = new_segment_record();
  add_segment_span(segment_list, span_list);
  segment_join_mode = 0;
  const int n = build_span_chart(0, segment_list, nullptr);
  return n - 1;
}

// Out-of-range limits are clipped to the chart; end is exclusive, so the last word looked at is
// end - 1.
void recognize_idioms(int end, int start, int plain_only) {
  if (end > chart_last_vertex) end = chart_last_vertex;
  if (start < 0) start = 0;
  if (nested_idiom_guard) {
    // A nested pass must leave the outer pass's match and idiom spans as
    // it found them: the outer slot idiom reads them next.
    const IdiomState saved = idiom_state;
    const IdiomMatchNotes saved_notes = idiom_notes;
    run_pass(end, start, plain_only);
    idiom_state = saved;
    idiom_notes = saved_notes;
    return;
  }
  run_pass(end, start, plain_only);
}

}  // namespace vorlam
