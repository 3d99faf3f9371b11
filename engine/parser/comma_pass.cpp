// The comma read as "and": a comma between two adjectives ("a red, white or
// blue car") or before the last items of a list closed by a coordinator
// joins words, not clauses, so it is rewritten as the conjunction and is no
// longer a division point.
#include <cstring>
#include <initializer_list>
#include <strings.h>

#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/preparse.h"

namespace vorlam {

using namespace lat;

namespace {

// A repeated word around a comma ("very, very"): the same surface word, any
// case, that is no number.
int is_repeated_word(int l, int r) {
  const ParseNode *a = first(l), *b = first(r);
  if (a == nullptr || b == nullptr || a->DICT[0] == '\0') return 0;
  if (is(a, sym::KNUM) || is(b, sym::KNUM) || (a->DICT[0] >= '0' && a->DICT[0] <= '9')) return 0;
  return strcasecmp(a->DICT, b->DICT) == 0;
}

int both_or_neither(const ParseNode *a, const ParseNode *b, int code) { return is(a, code) == is(b, code); }

int adj_list_three(int l, int r, int r2, int r3) {
  if (!is_comma_at(r2)) return 0;  // only a comma goes
  const ParseNode *conj = e(r3, sym::CONJ);
  return cat(l) == sym::ADJ && cat(r) == sym::ADJ &&
         (epred_is(conj, "and") || epred_is(conj, "but") || epred_is(conj, "or"));
}

int is_participle(const ParseNode *v) {
  return is(v, sym::PRESPFORM) || (is(v, sym::PASTPFORM) && !is(v, sym::PASTFORM));
}

// "The tool is, to be honest, slow": the adjective before the comma ends a
// comment on the speech that commas set off ("to be" and an adjective after
// a comma), so the comma closes that aside and joins no list. Only after a
// finite "be": the sentence division lifts the aside out and joins the rest
// again only there; after a modal ("can be, to be honest, slow") it left the
// adjective stranded before the aside (느리 솔직히 말하면).
int closes_aside_infinitive(int l) {
  if (l < 4 || !dict_is(first(l - 1), "be") || !dict_is(first(l - 2), "to") || !is_comma_at(l - 3)) return 0;
  const ParseNode *verb = first(l - 4);
  return epred_is(verb, "be") && !dict_is(verb, "be") && !dict_is(verb, "been") && !dict_is(verb, "being");
}

// "If the list is full, older entries are dropped": an adjective or
// participle after "be" (and its adverb) ends the clause, and the adjective
// after the comma stands before its noun, opening the next clause. Read as
// "and", the comma made both the predicate (가득 차 있고 더 오래되면) and left
// the noun of the next clause without its adjective. Only a clause that a
// subordinator opens ("if", "when") ends there: its main clause follows and
// is joined to it. Two main clauses that a comma splits ("The edges are
// sharp, soft shadows are not drawn") had nothing to join the second to, and
// the second was lost; read as "and" both stay. A word that can be a
// determiner may stand before that adjective ("If the files are open, all
// open files are saved"): no list joins a determiner to the adjective before
// the comma, so the adjective and noun after it are the ones looked at.
int closes_predicate_clause(int l, int r, int r2) {
  auto describing = [](int q) { return cat(q) == sym::ADJ || is(e(q, sym::VERB), sym::PASTPFORM); };
  if (has(r, sym::DET) && describing(r2) && cat(r2 + 1) == sym::NOUN) ++r2;
  if (!describing(l) || !describing(r) || cat(r2) != sym::NOUN) return 0;
  int b = l - 1;
  if (b >= 0 && cat(b) == sym::ADV) --b;
  if (b < 0 || cat(b) != sym::VERB || !epred_is(e(b, sym::VERB), "be")) return 0;
  // By its spelling: after a point that the division missed, "If" starts a
  // word read as a name.
  for (int q = b - 1; q >= 0 && cat(q) != sym::PUNC; --q) {
    char word[kDictSize];
    copy_field(word, dict(first(q)));
    str_lower(word);
    if (is_subordinator(epred(first(q))) || is_subordinator(word) || is_fronting_word(word)) return 1;
  }
  return 0;
}

}  // namespace

int is_comma_coordinator(int p, WordCandidate *) {
  int l = p - 1, r = p + 1, r2 = p + 2, r3 = p + 3, r4 = p + 4, r5 = p + 5;
  if (is_repeated_word(l, r)) {
    delete_lattice_word(r, "repeated word");
    delete_lattice_word(p, "repeated word");
    return 0;  // the comma is gone: the point ends here
  }
  if (closes_predicate_clause(l, r, r2)) return 0;
  const ParseNode *ladj = e(l, sym::ADJ), *radj = e(r, sym::ADJ), *rnoun = e(r, sym::NOUN);
  if (radj != nullptr && is_determiner_word(radj->EPRED)) return 0;
  if (cat(l) == sym::ADJ && (is_determiner_word(epred(ladj)) || is(ladj, sym::KNUM))) return 0;
  if (adj_list_three(l, r, r2, r3) && cat(r4) == sym::ADJ) {
    delete_lattice_word(r2, "list comma before a coordinator");
    return 1;
  }
  if (adj_list_three(l, r, r2, r3) && cat(r4) == sym::ADV && cat(r5) == sym::ADJ) {
    delete_lattice_word(r2, "list comma before a coordinator");
    return 1;
  }
  if (cat(l) == sym::ADJ && cat(r) == sym::ADJ) {
    if (cat(r2) == sym::VERB || closes_aside_infinitive(l)) return 0;
    if (pr(l, sym::ADJ) > 0.5 && is(radj, sym::COMPR)) return 1;
    if (!both_or_neither(radj, ladj, sym::COMPR)) return 0;
    if (pr(l, sym::ADJ) < pr(l, sym::NOUN) + 0.25) return 0;
    return 1;
  }
  if (is(ladj, sym::COMPR) && is(radj, sym::COMPR)) return 1;
  if (is(ladj, sym::HYPHEN) && is(rnoun, sym::HYPHEN)) return 1;
  if (rnoun != nullptr) {
    if (cat(l) == sym::ADJ && is(rnoun, sym::HYPHEN) && !is(rnoun, sym::QUOTED) && !has(r2, sym::PUNC)) return 1;
    if (is(rnoun, sym::PRNOUN) && pr(l, sym::ADJ) >= 0.7 && cat(r2) == sym::NOUN) return 1;
  }
  const ParseNode *rverb = e(r, sym::VERB);
  if (cat(l) == sym::ADJ && cat(r) == sym::VERB && cat(r2) != sym::PREP && cat(r2) != sym::ADV &&
      is(rverb, sym::PASTPFORM) && !is(rverb, sym::INFFORM) && !has(r2, sym::PREP))
    return 1;
  if ((cat(l) == sym::ADJ || cat(l) == sym::ADV) && cat(r) == sym::ADV && !has(r, sym::PREP) &&
      !is(e(r, sym::ADV), sym::ADV1)) {
    if (cat(r2) == sym::ADJ) return 1;
    const ParseNode *v2 = e(r2, sym::VERB);
    if (v2 != nullptr && !has(r3, sym::PREP) && (is(v2, sym::PASTPFORM) || is(v2, sym::PRESPFORM))) return 1;
    if (cat(r2) == sym::PUNC && cat(r3) == sym::ADJ && is_comma_at(r2)) {
      delete_lattice_word(r2, "list comma between adverb and adjective");
      return 1;
    }
  }
  if (cat(l) == sym::ADJ && cat(r2) == sym::PUNC &&
      (is(rverb, sym::PASTPFORM) || is(rverb, sym::PRESPFORM) || (rverb != nullptr && has(r, sym::ADJ))))
    return 1;
  if (cat(l) == sym::NOUN && is(e(l, sym::NOUN), sym::HYPHEN) && is(rnoun, sym::PRNOUN) && !is(rnoun, sym::CAPITAL))
    return 1;
  if (is(e(l, sym::VERB), sym::PASTPFORM) && cat(r) == sym::ADJ) return 1;
  if (cat(p - 2) == sym::PUNC || cat(p - 2) == sym::CONJ) {
    if (has(l, sym::ADJ) && cat(r) == sym::ADJ) return 1;
    if (is_participle(e(l, sym::VERB)) && cat(r) == sym::ADJ) return 1;
  }
  if (cat(l) == sym::VERB && cat(r) == sym::VERB && mark(r2, 214)) return 1;
  return 0;
}

int same_verb_form(int p, const ParseNode *v1, const ParseNode *v2) {
  if (v1 == nullptr || v2 == nullptr) return 0;
  int alike = 0;
  for (int code : {sym::MODAL, sym::INFFORM, sym::SGPRES3, sym::PRESPFORM, sym::PASTFORM, sym::PASTPFORM})
    if (is(v1, code) && is(v2, code)) alike = 1;
  if (!alike) return 0;
  if (p == 0) return 1;
  const ParseNode *w = best(p - 1);
  if (w != nullptr && w->POS == sym::VERB) {
    return (is(w, sym::MODAL) && is(v1, sym::INFFORM)) ||
           (is(w, sym::BEVERB) && (is(v1, sym::PASTPFORM) || is(v1, sym::PASSIV))) ||
           (is(w, sym::HAVE) && is(v1, sym::PASTPFORM));
  }
  if (epred_is(w, "to") && !(is(v1, sym::INFFORM) && !is(v1, sym::MODAL))) return 0;
  return !epred_is(v2, "have") || is(v1, sym::PASTPFORM) ? p : 0;
}

// One of the ways the items around a coordinator at k match the list's
// first items.
static int list_items_match(int i, int q, int prev, int k) {
  int m = k + 2;
  const ParseNode *x = best(k - 1);
  const ParseNode *y = cat(m - 1) == sym::DET ? best(m) : best(m - 1);
  const ParseNode *b = best(q - 1), *f = best(prev + 1);
  auto verb = [](const ParseNode *n) { return n != nullptr && n->POS == sym::VERB; };
  auto noun = [](const ParseNode *n) { return n != nullptr && n->POS == sym::NOUN; };
  if (i == 0 && verb(x) && verb(y) && same_verb_form(k - 1, x, y)) return 1;
  if (is(b, sym::PRNOUN) && is(x, sym::PRNOUN)) return 1;
  if (i == 0 && noun(b) && noun(x) && noun(y) && both_or_neither(b, x, sym::PRNOUN) && both_or_neither(b, x, sym::HYPHEN))
    return 1;
  if (i > 0 && verb(f) && verb(x) && verb(y) && same_verb_form(prev + 1, f, x) && same_verb_form(k - 1, x, y)) return 1;
  if (i > 0 && f != nullptr && f->POS != sym::PREP && f->POS != sym::VERB && noun(b) && noun(x) &&
      both_or_neither(b, x, sym::PRNOUN))
    return 1;
  return 0;
}

int is_list_comma(int i) {
  if (i < 0 || i >= division_point_count) return 0;
  int prev = i > 0 ? division_points[i - 1].position : 0;
  int q = division_points[i].position, end;
  if (i + 1 < division_point_count) {
    end = division_points[i + 1].position;
    const WordCandidate *v = lattice_candidate(end + 1, sym::VERB);
    if (v != nullptr && !is(v->leaf, sym::PRESPFORM) && v->prob > 0.3) return 0;
  } else {
    end = lattice_size - 2;
  }
  const ParseNode *end_verb = e(end, sym::VERB);
  if (end_verb != nullptr && is_reporting_verb(end_verb->EPRED, 0)) return 0;
  if (!((q - prev < 11 || end - q < 11) && end - prev < 13 && end - q > 4)) return 0;
  if (cat(q + 1) == sym::CONJ || is(e(q + 1, sym::VERB), sym::PRESPFORM) || has(q + 1, sym::PREP)) return 0;
  for (int k = q + 1; k < q + 4; k++) {
    if (is_finite_verb_at(k) || mark(k, 229)) return 0;
    if (mark(k, 214)) return list_items_match(i, q, prev, k);
  }
  return 0;
}

int comma_to_word(int i, const char *word) {
  if (i < 0 || i >= division_point_count) return 0;
  int p = division_points[i].position;
  WordCandidate *c = first_candidate(p);
  if (c == nullptr || !is_comma_at(p)) return 0;
  const WordRec *w = tokenize_for_lookup(word);
  const RootNode *reading = nullptr;
  for (const RootNode *r = w != nullptr ? w->readings : nullptr; r != nullptr && reading == nullptr; r = r->next)
    if (category_of_pos(r->pos) == sym::CONJ) reading = r;
  if (reading == nullptr) return 0;  // no conjunction to write: the comma stays
  ParseNode *leaf;
  if (const ParseNode *existing = find_leaf_by_word(0, sym::CONJ, word)) {
    leaf = copy_parse_tree(existing);  // a leaf of its own: two positions never share one
  } else {
    leaf = make_leaf_node(sym::CONJ, reading, w->text);
    leaf->user_mark = lookup_leaf_dictionary(p, leaf);
  }
  leaf->DINDEX = p;
  division_points[i].active = 0;
  c->category = sym::CONJ;
  c->mark = 200;
  c->prob = smooth_tag_prob(sym::CONJ, reading->prob);
  c->leaf = leaf;
  log_rewrite(",", word, "comma read as a conjunction");
  return 1;
}

// The verb of a list item at q, in the list's form: a bare verb (with or
// without its best reading: "to open, edit" reads "open" after "to" as an
// adjective) or, where the list opens the sentence, one of the third person
// ("Adds, renames, and removes the entries", the style of a help page whose
// subject is the feature named above it). An `inner` item needs only a verb
// reading in that form ("moves" reads better as a noun).
static const ParseNode *list_verb(int q, int third_person, int inner = 0) {
  const ParseNode *v = e(q, sym::VERB);
  if (v == nullptr || is(v, sym::MODAL)) return nullptr;
  if (third_person) return (cat(q) == sym::VERB || inner) && is(v, sym::SGPRES3) ? v : nullptr;
  if (!is(v, sym::INFFORM)) return nullptr;
  return cat(q) == sym::VERB || inner || (q > 0 && dict_is(first(q - 1), "to")) ? v : nullptr;
}

// A finite verb after the last item makes the items its subjects
// ("Copies, moves, and links are listed"); a participle ("existing",
// "selected") begins the object.
static int has_own_verb_after(int q) {
  const ParseNode *v = e(q, sym::VERB);
  return cat(q) == sym::VERB && !is(v, sym::PRESPFORM) && !is(v, sym::PASTPFORM);
}

// "copy, move, or delete the rows", "Adds, renames, and removes the
// entries": three or more verbs in the same form, each but the last followed
// by a comma, the last comma right before the list's "and" or "or". The
// commas join the verbs of one predicate, which share the subject, the modal
// and the object at the end; cut there, each verb became a sentence of its
// own. Returns the coordinator's word and its position in *at, or null when
// the list at the comma p is no such.
static const char *verb_list_coordinator(int p, int *at) {
  const int l = p - 1;
  // A list that follows a coordinator ("set the width, or select, insert,
  // and delete columns") is the second half of a longer coordination: with
  // its commas gone, the parse no longer read the first half as a command
  // and made a statement of it.
  if (l < 0 || (l > 0 && mark(l - 1, 214))) return nullptr;
  // The first word of such a list may read better as a noun ("Copies,
  // moves, and deletes the rows"), as an inner item may.
  const int third_person = l == 0 && is(e(l, sym::VERB), sym::SGPRES3);
  if (list_verb(l, third_person, third_person) == nullptr) return nullptr;
  // After a modal or "to" the items can only be verbs of one predicate, so
  // the last one needs only a verb reading ("can cut, copy, and paste
  // rows": "paste rows" reads better as a noun). A "to" is taken for the
  // infinitive's where it opens the sentence, follows a verb of the
  // infinitive (frame 28: "want to copy, delete, or format") or its first
  // item reads best as a verb; else it is a preposition before a list of
  // nouns ("apply the changes to view, print and export modes").
  const ParseNode *before = l > 0 ? first(l - 1) : nullptr;
  const ParseNode *governor = l > 1 ? e(l - 2, sym::VERB) : nullptr;
  const int infinitive_to = dict_is(before, "to") && (l == 1 || cat(l) == sym::VERB ||
                                                      (governor != nullptr && cat(l - 2) == sym::VERB &&
                                                       test_vframe_bit(governor, 28)));
  const int after_modal_or_to = !third_person && l > 0 && (is(e(l - 1, sym::VERB), sym::MODAL) || infinitive_to);
  int q = p;  // the comma after the last item seen
  while (is_comma_at(q) && list_verb(q + 1, third_person, 1) != nullptr && is_comma_at(q + 2)) q += 2;
  // Without a comma before the coordinator ("can cut, copy and paste
  // rows") the item after the last comma comes right before it; there the
  // list needs the modal or "to" to tell it from nouns.
  int last_inner = q;  // the last inner item, or the comma after it
  if (after_modal_or_to && list_verb(q + 1, third_person, 1) != nullptr && mark(q + 2, 214)) last_inner = ++q;
  if (q == p || !mark(q + 1, 214) || list_verb(q + 2, third_person, after_modal_or_to) == nullptr ||
      has_own_verb_after(q + 3))
    return nullptr;
  const char *word = dict(first(q + 1));
  if (std::strcmp(word, "and") != 0 && std::strcmp(word, "or") != 0) return nullptr;
  // The parse takes every reading: an item's noun reading would still make
  // a noun list of it.
  for (int k = p - 1; k <= last_inner; k += 2)
    if (cat(k) != sym::VERB) remove_lattice_candidate(k, sym::NOUN);
  if (cat(q + 2) != sym::VERB) remove_lattice_candidate(q + 2, sym::NOUN);
  *at = q + 1;
  return word;
}

// The items of a list of verb phrases whose verbs have their own objects:
// "type a name, edit it, or select one": the comma at p is followed by a
// bare verb and its object, the comma at q by the list's "and" or "or" and
// the last bare verb, and the first item before p opens the command or
// follows a modal (after "to" it may be a purpose clause before the command,
// "To save it, open the menu, and click Save"). As in the list of bare
// verbs the last comma goes and the first becomes the coordinator: cut at
// the commas, the second item lost the modal and the subject and became a
// sentence of its own. Returns the coordinator's word and its position in
// *at, or null.
static const char *verb_phrase_list_coordinator(int p, int q, int *at) {
  if (q - p < 3 || q - p > 6 || !is_comma_at(q) || !mark(q + 1, 214)) return nullptr;
  if (list_verb(p + 1, 0) == nullptr || list_verb(q + 2, 0) == nullptr) return nullptr;
  for (int k = p + 2; k < q; k++)
    if (cat(k) == sym::VERB || cat(k) == sym::CONJ || cat(k) == sym::PUNC) return nullptr;
  int v = p - 2;
  while (v >= 0 && p - v <= 6 && cat(v) != sym::VERB && cat(v) != sym::CONJ && cat(v) != sym::PUNC) --v;
  if (v < 0 || p - v > 6 || list_verb(v, 0) == nullptr) return nullptr;
  const ParseNode *before = v > 0 ? e(v - 1, sym::VERB) : nullptr;
  if (v > 0 && !is(before, sym::MODAL)) return nullptr;
  const char *word = dict(first(q + 1));
  if (std::strcmp(word, "and") != 0 && std::strcmp(word, "or") != 0) return nullptr;
  // With the commas gone the noun reading of the next verbs would join
  // their objects' list instead ("confirm it and click Save": 그것과 클릭).
  remove_lattice_candidate(p + 1, sym::NOUN);
  remove_lattice_candidate(q + 2, sym::NOUN);
  *at = q + 1;
  return word;
}

// "Locks the file, so that nobody else can change it": a command or a
// description without a subject, then a comma and a purpose clause. Cut at
// the comma, the verb phrase had no clause to join and was read as a sentence
// of its own behind the purpose (…할 수 없도록. 그리고 그것은 파일을
// 잠급니다); the whole parses as one verb phrase with the clause as its
// purpose, as it does when no comma is written. Only for the first comma of
// the sentence, so that the verb phrase is all that stands before it, and
// not after a clause of its own ("Keeps the size when you crop, so that"):
// the purpose belongs to the verb phrase, which the parse then missed. A
// verb right after "so that" has "that" for its subject ("Works fine, so
// that is no problem"): no purpose clause.
static int comma_before_purpose_clause(int i) {
  for (int k = 0; k < i; k++)
    if (division_points[k].active) return 0;
  const int p = division_points[i].position;
  if (p < 2 || cat(0) != sym::VERB || !dict_is(first(p + 1), "so_that") || cat(p + 2) == sym::VERB) return 0;
  for (int k = 1; k < p; k++)
    if (cat(k) == sym::CONJ) return 0;
  const ParseNode *v = e(0, sym::VERB);
  return v != nullptr && !is(v, sym::PRESPFORM) && !is(v, sym::PASTPFORM);
}

// "When a frame, an image or a table is selected, press Delete": the first
// comma of a sentence that opens with a subordinator stands inside a list
// that is the subject of the opening clause when a coordinator and then the
// clause's finite verb follow before the next comma. Cut there, the
// subordinator kept only the first item and the clause lost it (When 프레임).
// The coordinator stands after a noun, the next item: one right after the
// comma joins the clauses ("If you select it, and then click …").
static int comma_inside_opening_list(int i) {
  if (i != 0 || division_point_count < 2) return 0;
  const ParseNode *opener = first(0);
  if (opener == nullptr || cat(0) != sym::CONJ || !is_subordinator(opener->EPRED)) return 0;
  const int q = division_points[0].position, end = division_points[1].position;
  if (cat(q - 1) != sym::NOUN) return 0;
  int coordinator = 0;
  for (int k = q + 1; k < end; k++) {
    if (mark(k, 214) && k > q + 1 && cat(k - 1) == sym::NOUN) coordinator = 1;
    else if (is_finite_verb_at(k)) return coordinator;
  }
  return 0;
}

void comma_as_and() {
  for (int i = 0; i < division_point_count; i++) {
    if (!division_points[i].active) continue;
    int p = division_points[i].position;
    if (!is_comma_at(p)) continue;
    if (comma_before_purpose_clause(i)) {
      delete_lattice_word(p, "comma before a purpose clause");
      continue;
    }
    int at = 0;
    const int next = i + 1 < division_point_count ? division_points[i + 1].position : -1;
    const char *word = verb_list_coordinator(p, &at);
    if (word == nullptr && next > p) word = verb_phrase_list_coordinator(p, next, &at);
    if (word != nullptr) {
      char coordinator[8];
      copy_field(coordinator, word);
      if (is_comma_at(at - 1)) delete_lattice_word(at - 1, "list comma before a coordinator");
      // Every comma before it is read as the same coordinator.
      for (int j = i; j < division_point_count && division_points[j].position < at - 1; j++)
        if (division_points[j].active && is_comma_at(division_points[j].position)) comma_to_word(j, coordinator);
      continue;
    }
    if (comma_inside_opening_list(i)) {
      division_points[i].active = 0;
      continue;
    }
    int coordinator = is_comma_coordinator(p, first_candidate(p));
    // The tests may have deleted words: only a point that still holds its comma is rewritten.
    if (!division_points[i].active || !is_comma_at(division_points[i].position)) continue;
    if (coordinator || is_list_comma(i)) comma_to_word(i, "and");
  }
}

}  // namespace vorlam
