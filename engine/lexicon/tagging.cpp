// Tagging and verb groups. Tagging gives every reading a probability: the
// word form's tag probabilities summed by part of speech, and for nouns and
// verbs blended with the tag counts of the lemma. The verb groups (a modal or
// auxiliary with the verbs it governs) are marked with the VP flag after the
// grouping.
#include <cstring>

#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"

namespace vorlam {

// ---- reading tests ----

int has_single_reading(const WordRec *w) { return w->readings != nullptr && w->readings->next == nullptr; }

RootNode *last_reading_of_pos(int pos, const WordRec *w, int *several) {
  RootNode *last = nullptr;
  int found = 0;
  for (RootNode *r = w->readings; r != nullptr; r = r->next) {
    if (r->pos != pos) continue;
    last = r;
    ++found;
  }
  if (several != nullptr && found > 1) *several = 2;
  return last;
}

void add_prob_to_pos(WordRec *w, int pos, double p) {
  for (RootNode *r = w->readings; r != nullptr; r = r->next)
    if (r->pos == pos) r->prob += p;
}

static double tag_class_sum(const ProbRec *probs, int pos) {
  double sum = 0.0;
  for (const ProbRec *t = probs; t != nullptr; t = t->next)
    if (tag_class(t->tag) == pos) sum += t->prob;
  return sum;
}

double noun_tag_sum(const ProbRec *probs) { return tag_class_sum(probs, kPosNoun); }
double verb_tag_sum(const ProbRec *probs) { return tag_class_sum(probs, kPosVerb); }

int non_noun_readings_zero(const RootNode *readings) {
  for (const RootNode *r = readings; r != nullptr; r = r->next)
    if (r->pos != kPosNoun && r->prob != 0.0) return 0;
  return 1;
}

// ---- tagging ----

static void add_to_last_reading(WordRec *w, int pos, double p) {
  RootNode *r = last_reading_of_pos(pos, w, nullptr);
  if (r != nullptr) r->prob += p;
}

// The verb forms (the form bits of a reading) that the word's verb tags
// name; every form when a verb tag names none (MD) or the word has no verb tag.
static int seen_verb_forms(const WordRec *w) {
  static const struct {
    const char *tag;
    int forms;
  } kForms[] = {{"VB", 32 | 8}, {"VBP", 32 | 8}, {"VBZ", 4}, {"VBD", 2}, {"VBN", 1}, {"VBG", 16}};
  constexpr int kEveryForm = 63;
  int seen = 0;
  for (const ProbRec *t = w->probs; t != nullptr; t = t->next) {
    if (tag_class(t->tag) != kPosVerb) continue;
    int forms = kEveryForm;
    for (const auto &f : kForms)
      if (std::strcmp(t->tag, f.tag) == 0) forms = f.forms;
    seen |= forms;
  }
  return seen != 0 ? seen : kEveryForm;
}

// The verb tags go to the verb readings whose form the word was seen with,
// where it has such a reading: "saw", seen only as a past (VBD), is the past
// of "see" and never the present of "saw", which would otherwise take the
// same share and tie with it ("I saw a cat" read as sawing the cat). Readings
// of forms that were all seen ("lay": lie's past, lay's present) share alike.
static void add_verb_tag_prob(WordRec *w, int seen_forms, double p) {
  int matched = 0;
  for (RootNode *r = w->readings; r != nullptr; r = r->next)
    if (r->pos == kPosVerb && (r->form & seen_forms) != 0) {
      r->prob += p;
      matched = 1;
    }
  if (!matched) add_prob_to_pos(w, kPosVerb, p);
}

// Spreads the word's tag probabilities over its readings by part of speech.
static void distribute_tag_probs(WordRec *w) {
  int seen_forms = seen_verb_forms(w);
  for (const ProbRec *t = w->probs; t != nullptr; t = t->next) {
    double p = t->prob;
    if (std::strcmp(t->tag, "IN") == 0) {  // a preposition or a subordinating conjunction
      add_to_last_reading(w, kPosConjunction, p);
      add_to_last_reading(w, kPosPreposition, p);
    }
    if (std::strcmp(t->tag, "DT") == 0 || std::strcmp(t->tag, "WDT") == 0) {
      add_to_last_reading(w, kPosDeterminer, p);
      add_to_last_reading(w, kPosNoun, p);
      add_to_last_reading(w, kPosAdjective, p);
      add_to_last_reading(w, kPosPronoun, p);
    }
    int pos = tag_class(t->tag);
    if (pos == kPosVerb)
      add_verb_tag_prob(w, seen_forms, p);
    else if (pos != 0)
      add_prob_to_pos(w, pos, p);
  }
}

// Nouns and verbs: 0.6 of the word form's share and 0.4 of the lemma's; a
// word read only as a noun takes the lemma's shares alone.
static void blend_with_lemma(WordRec *w, double x_noun, double x_verb) {
  int only_nouns = non_noun_readings_zero(w->readings);
  for (RootNode *r = w->readings; r != nullptr; r = r->next) {
    double x = r->pos == kPosNoun ? x_noun : r->pos == kPosVerb ? x_verb : -1.0;
    if (x < 0.0) continue;
    r->prob = only_nouns ? x : 0.2 * (3.0 * r->prob + 2.0 * x);
  }
}

int tag_clause_words(WordRec *head) {
  // Each word's tags are read for that word alone: reading those of the words
  // after it too would give them the very records their own turn makes again.
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (has_single_reading(w)) {
      w->readings->prob = 1.0;
      tag_probabilities(w, 1, w->next);
      continue;
    }
    if (w->readings == nullptr) {  // nothing to share out; the tags go to the dump
      tag_probabilities(w, 1, w->next);
      continue;
    }
    WordRec lemma_word{};
    copy_field(lemma_word.text, w->readings->lemma);
    tag_probabilities(&lemma_word, 1);
    double x_noun = noun_tag_sum(lemma_word.probs);
    double x_verb = verb_tag_sum(lemma_word.probs);
    tag_probabilities(w, 1, w->next);
    distribute_tag_probs(w);
    blend_with_lemma(w, x_noun, x_verb);
  }
  return 1;
}

// ---- word tests of the verb groups ----

constexpr double kLikely = 0.01;    // a reading above this probability counts
constexpr double kCertain = 0.99;   // a reading above this probability decides the word

static int has_verb_reading_where(const WordRec *w, bool (*test)(const RootNode *)) {
  if (w == nullptr) return 0;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next)
    if (r->pos == kPosVerb && test(r)) return 1;
  return 0;
}

int is_ing_form(const WordRec *w) {
  return has_verb_reading_where(w, [](const RootNode *r) { return (r->form > 32 ? r->form - 32 : r->form) >= 16; });
}

int is_past_participle(const WordRec *w) {
  return has_verb_reading_where(w, [](const RootNode *r) { return r->form % 2 != 0; });
}

static int is_participle(const WordRec *w) { return is_ing_form(w) || is_past_participle(w); }

int is_modal_verb(const WordRec *w) {
  if (w == nullptr) return 0;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next)
    if (r->pos == kPosVerb) return r->type == 1;
  return 0;
}

static int has_lemma(const WordRec *w, const char *lemma) {
  for (const RootNode *r = w->readings; r != nullptr; r = r->next)
    if (std::strcmp(r->lemma, lemma) == 0) return 1;
  return 0;
}

int is_be_form(const WordRec *w) { return w != nullptr && has_lemma(w, "be") && !is_participle(w); }
int is_do_form(const WordRec *w) { return w != nullptr && has_lemma(w, "do") && !is_participle(w); }

int is_have_form(const WordRec *w) {
  return w != nullptr && std::strcmp(first_lemma(w), "have") == 0 && !is_ing_form(w);
}

int is_finite_verb(const WordRec *w) {
  if (w == nullptr || is_participle(w)) return 0;
  if (has_single_reading(w) && w->readings->pos == kPosVerb) return 1;
  return has_verb_reading_where(w, [](const RootNode *r) { return r->prob > kCertain; });
}

int is_base_verb(const WordRec *w) {
  if (w == nullptr) return 0;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next)
    if (r->pos == kPosVerb && r->prob > kLikely && std::strcmp(r->lemma, w->text) == 0) return 1;
  return 0;
}

int is_adverb_word(const WordRec *w) {
  if (w == nullptr) return 0;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next)
    if (r->pos == kPosAdverb && r->prob > kLikely) return 1;
  return 0;
}

// ---- group lengths ----

static const WordRec *next_of(const WordRec *w) { return w != nullptr ? w->next : nullptr; }
static int is_text_of(const WordRec *w, const char *text) { return w != nullptr && is_text(w, text); }

// The word after the auxiliary w, past one adverb ("is not eaten"); *c := the
// words counted so far.
static const WordRec *after_auxiliary(const WordRec *w, int *c) {
  const WordRec *n = next_of(w);
  *c = 1;
  if (!is_adverb_word(n)) return n;
  *c = 2;
  return next_of(n);
}

int be_group_length(const WordRec *w) {
  int c;
  const WordRec *n = after_auxiliary(w, &c);
  if (is_ing_form(n) && !is_text_of(n, "being")) return c + 1;
  if (is_past_participle(n) && !is_text_of(n, "been")) return c + 1;
  if (is_text_of(n, "been"))
    ++c;
  else if (!is_text_of(n, "being"))
    return 1;
  return is_past_participle(next_of(n)) ? c + 1 : c;  // "been eaten", "being eaten"
}

int have_group_length(const WordRec *w) {
  int c;
  const WordRec *n = after_auxiliary(w, &c);
  if (is_past_participle(n) && !is_text_of(n, "been")) return c + 1;
  if (!is_text_of(n, "been")) return c;
  const WordRec *m = next_of(n);
  int a = 0;
  if (is_adverb_word(m)) {
    a = 1;
    m = next_of(m);
  }
  return is_participle(m) ? c + 2 + a : c + 1;
}

int modal_group_length(const WordRec *w) {
  const WordRec *n = next_of(w);
  if (!is_adverb_word(n)) {
    if (is_be_form(n)) return 1 + be_group_length(n);
    if (is_have_form(n)) return 1 + have_group_length(n);
    return is_base_verb(n) ? 2 : 0;
  }
  const WordRec *m = next_of(n);
  if (is_base_verb(m) && !is_be_form(m)) return 3;
  if (is_be_form(m)) return 2 + be_group_length(m);
  if (is_have_form(m)) return 2 + have_group_length(m);
  return 0;
}

int verb_group_length(const WordRec *w) {
  if (is_modal_verb(w)) return modal_group_length(w);
  if (is_be_form(w)) return be_group_length(w);
  if (is_have_form(w)) return have_group_length(w);
  if (is_do_form(w)) return modal_group_length(w);
  return is_finite_verb(w) ? 1 : 0;
}

// ---- the flags ----

static void set_vp(WordRec *w, int count, int value) {
  for (int i = 0; i < count && w != nullptr; ++i, w = w->next) w->VP = value;
}

int unmark_after_to(WordRec *head) {
  for (WordRec *w = head; w != nullptr && w->next != nullptr && w->next->next != nullptr; w = w->next) {
    if (!is_text(w, "to")) continue;
    WordRec *n = w->next;
    if (is_text(n, "be") && is_participle(n->next))
      set_vp(n, 2, 0);  // "to be done" is no finite group
    else
      n->VP = 0;
  }
  return 1;
}

int mark_let_us(WordRec *head) {
  for (WordRec *w = head; w != nullptr && w->next != nullptr && w->next->next != nullptr; w = w->next) {
    WordRec *n = w->next;
    if (std::strcmp(first_lemma(w), "let") == 0 && std::strcmp(first_lemma(n), "we") == 0 && is_base_verb(n->next))
      set_vp(w, 3, 1);
  }
  return 1;
}

int mark_verb_groups(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr) {
    int n = verb_group_length(w);
    if (n <= 0) {
      w = w->next;
      continue;
    }
    for (int i = 0; i < n && w != nullptr; ++i, w = w->next) w->VP = 1;
  }
  unmark_after_to(head);
  mark_let_us(head);
  return 1;
}

}  // namespace vorlam
