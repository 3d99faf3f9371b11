// The word marks: one walk puts on each candidate the code of the
// construction its word begins or ends (a prepositional phrase, a clause
// after a subordinator or a relative word, a new clause after a coordinator,
// a phrase after a noun, a comma); a second walk marks auxiliary "be" and
// "have" and the starts of object clauses.
#include "engine/core/symbols.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/pattern.h"
#include "engine/parser/preparse.h"

namespace vorlam {

using namespace lat;

namespace {

// Prepositions that begin no phrase of their own for the division.
const char *const kUnmarkedPrepositions[] = {"amid", "down", "following", "like", "of", "out", "per", "up"};

int is_time_noun(const ParseNode *n) { return is(n, sym::TIME); }

void raise_prob(WordCandidate *c, double floor) {
  if (c->prob < floor) c->prob = floor;
}

// The candidate loses its marks and takes `code`.
void remark(int p, int code, WordCandidate *c) {
  if (c == nullptr) return;
  remove_mark(kNoMark, c);
  add_mark(p, code, c);
}

int has_no_mark(const WordCandidate *c) { return c->mark == kNoMark; }

}  // namespace

void mark_noun_word(int i, WordCandidate *c) {
  const ParseNode *l = c->leaf;
  const ParseNode *p = e(i - 1, sym::NOUN);
  if (p == nullptr) p = l;
  if (is(l, sym::PRNOUN) && cat(i - 1) == sym::NOUN) add_mark(i, 205, c);
  if (is(l, sym::TIME)) add_mark(i, 206, c);
  if (is(l, sym::KNUM)) add_mark(i, is_time_noun(p) ? 226 : 225, c);
}

void mark_det_word(int i, WordCandidate *c) {
  const ParseNode *p = first(i - 1);
  if (p == nullptr) return;
  if (epred_is(p, "all") || epred_is(p, "such") || epred_is(p, "half") || pr(i - 1, sym::VERB) >= 0.35) return;
  if (can_be_nominal(i - 1) || is(p, sym::KNUM) || pr(i - 1, sym::ADJ) >= 0.3 || is(e(i - 1, sym::ADJ), sym::RESTRIC))
    add_mark(i, 207, c);
}

void mark_adj_word(int i, WordCandidate *c) {
  if (i <= 1 || i >= lattice_size) return;
  const ParseNode *l = c->leaf;
  const ParseNode *p = first(i - 1);
  if (is(l, sym::RESTRIC) && pr(i, sym::ADJ) > 0.35 && !epred_is(l, "that") && !epred_is(l, "which") &&
      !epred_is(p, "all") && !is(p, sym::POSSESIVE) && !is(p, sym::KNUM) &&
      (can_be_nominal(i - 1) || cat(i - 1) == sym::ADJ)) {
    add_mark(i, 209, c);
  } else if ((cat(i - 1) == sym::NOUN || cat(i - 1) == sym::PRON) && is(l, sym::KNUM) && !is(p, sym::KNUM) &&
             !is(p, sym::POSSESIVE)) {
    add_mark(i, 209, c);
  }
}

void mark_conj_word(int i, WordCandidate *c) {
  const ParseNode *l = c->leaf;
  const ParseNode *n = first(i + 1);
  if (n == nullptr) n = l;
  if (i > 0 && is(l, sym::CCONJ)) {
    int before = cat(i - 1), after = cat(i + 1);
    int same_sides = (before == sym::ADJ && after == sym::ADJ) || (before == sym::ADV && after == sym::ADV);
    if (!same_sides) add_mark(i, 214, c);
  }
  if (is_subordinator(epred(l))) {
    raise_prob(c, 0.3);
    add_mark(i, 213, c);
  } else if (is_fronting_word(epred(l))) {
    if (is_subject_pronoun(dict(n)) || finite_verb_ahead(i)) add_mark(i, 213, c);
  } else if (epred_is(l, "so") && has(i + 1, sym::DET) && cat(i - 1) != sym::PUNC && cat(i - 1) != sym::CONJ) {
    add_mark(i, 229, c);
  }
}

void mark_verb_word(int i, WordCandidate *c) {
  const ParseNode *before = first(i - 1);
  if (dict_is(before, "a") || dict_is(before, "an") || dict_is(before, "the")) return;
  const ParseNode *l = c->leaf;
  if (is(l, sym::PRESPFORM)) add_mark(i, 228, c);
  if ((is(l, sym::PASTPFORM) && !is(l, sym::PASTFORM)) || dict_is(l, "found")) add_mark(i, 227, c);
}

// "It started to rain.": after a verb of beginning or going on, "to" and a
// word that is more often a noun but may be a verb, which ends the clause or
// is followed by an adverb or a preposition ("began to rain heavily"), is
// an infinitive; read as a noun it would be where the starting went (비에
// 시작되었습니다).
static int infinitive_after_aspect_verb(int i) {
  static const char *const kAspectVerbs[] = {"begin", "start", "continue", "cease"};
  constexpr int kAspectVerbCount = sizeof kAspectVerbs / sizeof kAspectVerbs[0];
  const ParseNode *v = e(i - 1, sym::VERB);
  if (v == nullptr || !word_in_table(v->EPRED, kAspectVerbs, kAspectVerbCount)) return 0;
  if (!is(e(i + 1, sym::VERB), sym::INFFORM)) return 0;
  const int after = cat(i + 2);  // 0 past the clause's last word
  return after == 0 || after == sym::PUNC || after == sym::ADV || after == sym::PREP;
}

// Whether the words after "to" read as a verb: an adverb and then a verb, a
// likely verb, or a noun-or-verb before a determiner or adjective ("to
// book a room"). A determiner or a plain noun after "to" reads as none.
static int infinitive_likely(int i) {
  int adverb_then_verb = (cat(i + 1) == sym::ADV || pr(i + 1, sym::ADV) >= 0.5) && pr(i + 2, sym::VERB) >= 0.5;
  int verb = cat(i + 1) == sym::VERB || pr(i + 1, sym::VERB) >= 0.5;
  int verb_before_object = has(i + 1, sym::NOUN) && has(i + 1, sym::VERB) &&
                           (cat(i + 2) == sym::DET || cat(i + 2) == sym::ADJ);
  return adverb_then_verb || verb || verb_before_object;
}

void mark_to_word(int i, WordCandidate *c) {
  const ParseNode *p = first(i - 1);
  if (mark(i - 1, 215) || mark(i - 1, 219) || epred_is(p, "have")) return;
  int verb_at = cat(i + 1) == sym::ADV ? i + 2 : i + 1;
  if (infinitive_after_aspect_verb(i)) remove_lattice_candidate(i + 1, sym::NOUN);
  if (!infinitive_likely(i) || !is(e(verb_at, sym::VERB), sym::INFFORM)) return;
  if (epred_is(p, "not")) add_mark(i - 1, 221, lattice_candidate(i - 1, sym::ADV));
  else add_mark(i, 221, c);
}

// "there" before a verb, after a time noun or after a verb with frames.
static void mark_there(int i, WordCandidate *c) {
  const ParseNode *n = e(i - 1, sym::NOUN);
  int b = cat(i - 1), a = cat(i + 1);
  const ParseNode *verb = e(i + 1, sym::VERB);
  if (is_time_noun(n)) add_mark(i, 223, c);
  if (verb != nullptr && epred_is(verb, "be")) {
    if (!dict_is(first(i - 1), "that") && !dict_is(first(i - 1), "where")) add_mark(i, 222, c);
  } else if (verb != nullptr) {
    if (b != sym::VERB && is_modal_auxiliary(verb->DICT)) add_mark(i, 222, c);
  } else if (!(b == sym::VERB || (a != sym::VERB && pr(i + 1, sym::VERB) < 0.5))) {
    add_mark(i, 222, c);
  }
  if (verb_with_frames_at(i - 1) && (a == sym::VERB || pr(i + 1, sym::VERB) >= 0.5)) add_mark(i, 220, c);
}

// "so" before a subject pronoun starts a clause: a comma goes before it.
// Returns 1 when the comma was inserted (the "so" then stands at i + 1).
static int mark_so_clause(int i, WordCandidate *c) {
  if (cat(i - 1) == sym::PUNC || cat(i - 1) == sym::CONJ || !is_subject_pronoun(epred(best(i + 1)))) return 0;
  if (!insert_lattice_word(i, ",", sym::PUNC, "comma before clause \"so\"")) return 0;
  // The new comma is a division point like any other comma.
  word_lattice[i]->mark = 229;
  add_mark(i + 1, 229, c);
  return 1;
}

void mark_adv_word(int i, WordCandidate *c) {
  const ParseNode *l = c->leaf;
  if (is_wh_adverb(epred(l))) {
    if (mark(i - 1, 211) && pr(i - 1, sym::ADV) < 0.2) {
      remark(i - 1, 212, lattice_candidate(i - 1, sym::PREP));
    } else {
      raise_prob(c, 0.3);
      add_mark(i, 215, c);
    }
    return;
  }
  if (epred_is(l, "there")) {
    mark_there(i, c);
    return;
  }
  if (epred_is(l, "so") && mark_so_clause(i, c)) return;
  const ParseNode *n = e(i - 1, sym::NOUN);
  int b = cat(i - 1), a = cat(i + 1);
  if ((b == sym::PRON || (b == sym::NOUN && !is_time_noun(n))) && (a == sym::VERB || pr(i + 1, sym::VERB) >= 0.5)) {
    add_mark(i, 217, c);
  } else if (!(b == sym::VERB && a == sym::VERB)) {
    if (is_time_noun(n)) add_mark(i, 218, c);
  } else {
    const ParseNode *before = e(i - 1, sym::VERB);
    if (is_modal_auxiliary(dict(before)) || (epred_is(before, "be") && is(e(i + 1, sym::VERB), sym::PASTPFORM)))
      add_mark(i, 217, c);
  }
}

void mark_pron_word(int i, WordCandidate *c) {
  const ParseNode *l = c->leaf;
  if (epred_is(l, "what") && sentence_mark != '?') {
    if (!mark(i - 1, 211)) add_mark(i, 215, c);
    else remark(i - 1, 212, lattice_candidate(i - 1, sym::PREP));
  }
  if (dict_is(l, "that") && subject_precedes(i)) {
    add_mark(i, 203, c);
  } else if (is_relative_word(dict(l)) && !dict_is(l, "that") && !mark(i - 1, 229)) {
    WordCandidate *prep = lattice_candidate(i - 1, sym::PREP);
    if (prep != nullptr) add_mark(i - 1, 212, prep);
    else add_mark(i, 203, c);
  }
  const ParseNode *n = e(i - 1, sym::NOUN);
  int subject = is_subject_pronoun(dict(l));
  int you_it = dict_is(l, "you") || dict_is(l, "it");
  if (subject && verb_with_frames_at(i - 1)) {
    if (!(sentence_mark == '?' && epred_is(first(i - 1), "be"))) add_mark(i, 204, c);
  } else if (you_it && verb_with_frames_at(i - 1) && cat(i + 1) == sym::VERB) {
    add_mark(i, 204, c);
  } else if ((subject || you_it) && cat(i - 1) == sym::NOUN && !is_time_noun(n)) {
    add_mark(i, 202, c);
  } else if (subject || (you_it && cat(i + 1) == sym::VERB)) {
    add_mark(i, 201, c);
  }
}

void mark_after_complementizer(int i, WordCandidate *c) {
  const ParseNode *l = c->leaf;
  int skipped_prep = cat(i - 1) == sym::PREP;
  int q = skipped_prep ? i - 2 : i - 1;
  int first_q = q;
  if (cat(q) == sym::VERB) {
    if (skipped_prep && epred_is(e(q, sym::VERB), "be")) return;
    if (verb_with_frames_at(q)) remark(i, 219, c);
    return;
  }
  if (cat(q) == sym::CONJ) return;
  while (q >= 0 && cat(q) != sym::VERB) q--;
  if (q < 0) return;
  const ParseNode *v = e(q, sym::VERB);
  if (!dict_is(l, "that")) {
    if (mark(i, 215)) {
      if ((cat(q + 1) == sym::PREP || cat(q + 1) == sym::ADV) && !epred_is(v, "be") && verb_with_frames_at(q) &&
          !epred_is(first(q - 1), "be"))
        remark(i, 219, c);
    } else if (mark(i, 201) && verb_with_frames_at(q) && !epred_is(v, "be")) {
      remark(i, 204, c);
    }
    return;
  }
  const ParseNode *adj = e(first_q, sym::ADJ);
  if (epred_is(v, "be") &&
      (epred_is(adj, "afraid") || epred_is(adj, "aware") || epred_is(adj, "certain") || epred_is(adj, "sure"))) {
    remark(i, 219, c);
    return;
  }
  const ParseNode *w = e(first_q, sym::PRON);
  if (w == nullptr) w = e(first_q, sym::NOUN);
  if (verb_with_frames_at(q) && w != nullptr &&
      (is(w, sym::TIME) || is(w, sym::PRNOUN) || is(w, sym::ANIMAL) || is_reflexive_pronoun(w->EPRED)))
    remark(i, 219, c);
}

// The marks of one candidate by its category; then the complementizer test.
static void mark_candidate(int i, WordCandidate *c) {
  switch (c->category) {
    case sym::ADV: mark_adv_word(i, c); break;
    case sym::ADJ: mark_adj_word(i, c); break;
    case sym::DET: mark_det_word(i, c); break;
    case sym::VERB: mark_verb_word(i, c); break;
    case sym::NOUN: mark_noun_word(i, c); break;
    case sym::PRON: mark_pron_word(i, c); break;
    case sym::CONJ: mark_conj_word(i, c); break;
    case sym::PREP:
      if (epred_is(c->leaf, "to")) mark_to_word(i, c);
      if (!mark(i - 1, 214) && !mark(i - 1, 211) && has_no_mark(c) &&
          !word_in_table(epred(c->leaf), kUnmarkedPrepositions, 8)) {
        add_mark(i, 211, c);
      } else if (mark(i - 1, 211)) {
        remove_mark(kNoMark, first_candidate(i - 1));
        add_mark(i, 211, c);
      }
      break;
    case sym::PUNC:
      if (dict_is(c->leaf, ",")) add_mark(i, 229, c);
      break;
    default: break;
  }
}

// "be" or "have" before a participle is an auxiliary.
static void mark_auxiliary(int i) {
  ParseNode *aux = first(i);
  if (!epred_is(aux, "be") && !epred_is(aux, "have")) return;
  int at = cat(i + 1) == sym::ADV ? i + 2 : i + 1;
  const ParseNode *v = e(at, sym::VERB);
  if (is(v, sym::PASTPFORM) || (epred_is(aux, "be") && is(v, sym::PRESPFORM))) set_indic(aux, sym::MODAL, true);
}

// 1 when the word at p is a pronoun with no subject form ("us", "me", "him",
// "her"): it is an object of the verb before it and cannot open a clause.
static int object_pronoun_only(int p) {
  if (cat(p) != sym::PRON) return 0;
  for (const WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next)
    if (c->category == sym::PRON && (c->leaf == nullptr || test_indic(c->leaf, sym::SUBJP))) return 0;
  return 1;
}

// The object-clause start after a verb with frames. "Please tell us what to
// change": "us" is the verb's first object, the clause starts at "what";
// marked as the clause's start, it cut the verb off from its objects (우리
// ... 말하십시오).
static void mark_object_start(int i, const ParseNode *verb) {
  if (epred_is(verb, "be") || cat(i) != sym::VERB || !verb_with_frames_at(i) || mark(i + 1, 219)) return;
  int target = is_time_noun(e(i + 1, sym::NOUN)) ? i + 2 : i + 1;
  if (object_pronoun_only(target)) return;
  if (!lattice_clause_start_ahead(i + 1)) {
    int next = cat(i + 1);
    if (epred_is(verb, "say") || dict_is(first(i + 1), ",") || next == sym::VERB || next == sym::PREP ||
        next == sym::ADV || dict_is(first(i + 1), "no") || dict_is(first(i + 1), "yes"))
      return;
    if (mark(i + 1, 204)) add_mark(i + 1, 219, first_candidate(i + 1));
    add_mark(target, 220, first_candidate(target));
  } else if (!mark(i + 1, 204)) {
    add_mark(target, 220, first_candidate(target));
  } else {
    add_mark(i + 1, 219, first_candidate(i + 1));
  }
}

void lattice_marks_pass() {
  for (int i = 0; i < lattice_size; i++)
    for (WordCandidate *c = first_candidate(i); c != nullptr; c = c->next) {
      if (c->leaf == nullptr) continue;
      int size_before = lattice_size;
      mark_candidate(i, c);
      if (lattice_size != size_before) i++;  // a comma went in before this word
      if (i > 0 && (dict_is(c->leaf, "if") || dict_is(c->leaf, "that") || dict_is(c->leaf, "whether") ||
                    mark(i, 215) || mark(i, 203) || mark(i, 201)))
        mark_after_complementizer(i, c);
    }
  for (int i = 0; i < lattice_size; i++) {
    mark_auxiliary(i);
    for (WordCandidate *c = first_candidate(i); c != nullptr; c = c->next) {
      if (c->leaf == nullptr) continue;
      if (c->category == sym::CONJ && is_fronting_word(epred(c->leaf)) && !mark(i, 213) && mark(i + 1, 201))
        add_mark(i, 213, c);
      if (c->category == sym::VERB) mark_object_start(i, c->leaf);
    }
  }
}

}  // namespace vorlam
