// Rewrites of a few fixed constructions before the chart: a date becomes one
// word with its Korean text, a place name with its country one name, "no
// matter what" one pronoun, "not only A but also B" plain "A and B", the
// "either" of "either A or B" between verbs goes, a reporting verb after a
// comma goes after its subject, the first "as" of an "as ... as" comparison
// goes, and "is to A and to B" gets its second "is".
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <strings.h>

#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/parser.h"
#include "engine/parser/preparse.h"

namespace vorlam {

using namespace lat;

namespace {

int is_comma(int p) { return std::strcmp(word_at(p), ",") == 0; }
int is_comma_point(int p) { return is_comma(p) && mark(p, 229); }
int is_number(const ParseNode *leaf) { return is(leaf, sym::KNUM); }
int begins_digit(const char *s) { return std::isdigit(static_cast<unsigned char>(s[0])); }
int is_year(const ParseNode *leaf) {
  return is_number(leaf) && std::strlen(leaf->DICT) == 4 && begins_digit(leaf->DICT);
}

// The day of the month a word gives: "5", "5th", "first", "twenty-first";
// 0 when it gives none from 1 to 31.
int day_value(const char *word) {
  static const char *const kOrdinals[] = {"first",      "second",     "third",      "fourth",     "fifth",
                                          "sixth",      "seventh",    "eighth",     "ninth",      "tenth",
                                          "eleventh",   "twelfth",    "thirteenth", "fourteenth", "fifteenth",
                                          "sixteenth",  "seventeenth", "eighteenth", "nineteenth", "twentieth"};
  if (begins_digit(word)) {
    int n = std::atoi(word);
    return n >= 1 && n <= 31 ? n : 0;
  }
  int tens = 0;
  const char *rest = word;
  if (has_prefix(word, "twenty")) tens = 20, rest = word + 6;
  else if (has_prefix(word, "thirty")) tens = 30, rest = word + 6;
  if (tens > 0 && (*rest == '-' || *rest == '_' || *rest == ' ')) rest++;
  if (tens == 30 && std::strcmp(rest, "first") == 0) return 31;
  if (tens == 30 && std::strcmp(rest, "ieth") == 0) return 30;
  if (tens == 20 && std::strcmp(rest, "ieth") == 0) return 20;
  for (int i = 0; i < 20; i++)
    if (std::strcmp(rest, kOrdinals[i]) == 0) {
      int n = tens + i + 1;
      return (tens == 0 || i < 9) && n <= 31 ? n : 0;
    }
  return 0;
}

// The Korean date text, letter code: year (may be null), month, day (0 for none).
void korean_date(char *out, int size, const char *year, int month, int day) {
  out[0] = '\0';
  if (year != nullptr) {
    str_append(out, size, year);
    str_append(out, size, kDateYear);
    str_append(out, size, " ");
  }
  str_append(out, size, month_text(month));
  if (day > 0) {
    char digits[8];
    format_field(digits, sizeof digits, " %d", day);
    str_append(out, size, digits);
    str_append(out, size, kDateDay);
  }
}

// The word at p becomes the date: its NOUN reading (else its first) is the
// position's only candidate, with the English text as its phrase, the
// Korean date as its only meaning, and the marks of a time phrase.
void make_date_word(int p, const char *english, const char *korean) {
  WordCandidate *c = lattice_candidate(p, sym::NOUN);
  if (c == nullptr) c = first_candidate(p);
  if (c == nullptr || c->leaf == nullptr) return;
  ParseNode *leaf = c->leaf;
  c->category = sym::NOUN;
  c->next = nullptr;
  word_lattice[p] = c;
  set_pos(leaf, sym::NOUN);
  leaf->multiword = sent_copy_text(english);
  leaf->PRED = new_pred_cell(korean);
  set_indic(leaf, sym::PSIMOD, true);
  set_indic(leaf, sym::TIME, true);
  set_indic(leaf, sym::KNUM, false);
  leaf->meaning_mark = -1;  // the meaning is the PRED
  log_rewrite(english, korean, "date");
}

int is_date_word(const ParseNode *leaf) { return leaf != nullptr && leaf->multiword != nullptr && is(leaf, sym::TIME); }

// The active comma points, visited by index while deletions renumber them.
template <class Visit> void for_each_comma_point(Visit visit) {
  for (int i = 0; i < division_point_count; i++) {
    if (!division_points[i].active) continue;
    int q = division_points[i].position;
    if (!is_comma_point(q)) continue;  // the word there is no comma any more
    i += visit(q);
  }
}

// The Korean meaning the dictionary gave a noun leaf: the first word of its
// meaning line; "" for none.
void first_meaning(char *out, int size, ParseNode *leaf) {
  out[0] = '\0';
  const DictEntry *entry = find_cached_meaning(leaf->EPRED, sym::NOUN, 0);
  if (entry == nullptr) entry = find_cached_meaning(leaf->DICT, sym::NOUN, 0);
  if (entry == nullptr || entry->text1 == nullptr) return;
  const char *s = skip_blanks(entry->text1);
  if (*s == '(') s = skip_blanks(s + 1);
  int n = 0;
  while (s[n] != '\0' && s[n] != ' ' && s[n] != ')' && s[n] != '<' && s[n] != ',') n++;
  if (n > 0 && n < size) {
    std::memcpy(out, s, static_cast<std::size_t>(n));
    out[n] = '\0';
  }
}

}  // namespace

void drop_number_commas() {
  for_each_comma_point([](int q) {
    if (!((is_comma_point(q + 2)) || q + 3 == lattice_size)) return 0;
    const ParseNode *n = first(q + 1), *before = first(q - 1);
    std::size_t len = n != nullptr ? std::strlen(n->EPRED) : 0;
    if (!is_number(n) || !is(before, sym::PRNOUN) || !(q == 1 || is(before, sym::CAPITAL)) || len < 1 || len > 2)
      return 0;
    if (is_comma_point(q + 2) && !is_relative_word(word_at(q + 3))) delete_lattice_word(q + 2, "number between commas");
    delete_lattice_word(q, "number between commas");
    return 0;
  });
}

// "Please, save your work.", "Wait a second, please.": a comma that sets off
// "please" opening or closing a command marks no clause of its own; the
// word is the request of that command, read as it is without the comma
// (Please save your work), where the polite command ending says it. Kept
// in a question ("Please, may I ...?"), which asks rather than commands.
void drop_please_commas() {
  if (sentence_mark == '?') return;
  int last = lattice_size - 1;
  if (last >= 0 && cat(last) == sym::PUNC) last--;
  if (last < 2) return;
  for_each_comma_point([last](int q) {
    const int opens = q == 1 && epred_is(first(0), "please") && !epred_is(first(q + 1), "please");
    const int closes = q + 1 == last && epred_is(first(last), "please") && !epred_is(first(q - 1), "please");
    const int verb_next = has(q + 1, sym::VERB);
    if (opens || closes) delete_lattice_word(q, "comma of please");
    // Set off before the command, "please" is its request, never the verb
    // "please" (to satisfy) whose object would be the command's own verb
    // read as a noun ("Please, wait": wait is no thing to please). Only
    // with that verb next: before a name or a clause ("Please, Tom, wait",
    // "Please, if possible, wait") the word alone was left untranslated or
    // took the clause with it.
    if (opens && verb_next) remove_lattice_candidate(0, sym::VERB);
    return 0;
  });
}

// "Not important, but useful": a message without a verb whose comma sets
// off "but" and its last adjective states two qualities of one thing
// (중요하지 않지만 유용하다); the comma divides no clauses there.
void keep_verbless_contrast() {
  int last = lattice_size - 1;
  if (last >= 0 && cat(last) == sym::PUNC) last--;
  if (last < 3 || first_verb_position(0, last) >= 0) return;
  for (int i = 0; i < division_point_count; i++) {
    const int q = division_points[i].position;
    if (!division_points[i].active || q + 2 != last || !is_comma_point(q)) continue;
    // Only a bare or "not" first adjective: "never" and other adverbs say
    // their negation only in a clause of their own.
    const int bare = q == 1 || (q == 2 && strcasecmp(dict(first(0)), "not") == 0);
    if (bare && cat(q - 1) == sym::ADJ && dict_is(first(q + 1), "but") && cat(last) == sym::ADJ)
      division_points[i].active = 0;
  }
}

void join_place_names() {
  for_each_comma_point([](int q) {
    ParseNode *b = e(q + 1, sym::NOUN);
    if (b == nullptr) return 0;
    if (!(std::strchr(b->DICT, '.') != nullptr || q + 3 == lattice_size || (mark(q + 2, 229) && !mark(q + 3, 214))))
      return 0;
    ParseNode *a = e(q - 1, sym::NOUN);
    if (a == nullptr || is(a, sym::QUOTED) || is(b, sym::QUOTED) || !is(a, sym::PRNOUN) || !is(b, sym::PRNOUN) ||
        is(a, sym::TIME))
      return 0;
    char name[kDictSize];
    if (!format_field(name, sizeof name, "%s, %s", a->DICT, b->DICT) || std::strlen(name) >= 30) return 0;
    char words[96];
    format_field(words, sizeof words, "%s , %s", a->DICT, b->DICT);
    char larger[kPredTextSize], smaller[kPredTextSize];
    first_meaning(larger, sizeof larger, b);
    first_meaning(smaller, sizeof smaller, a);
    copy_field(a->DICT, name);
    copy_field(a->EPRED, name);
    a->PRED = new_pred_cell(name);
    log_rewrite(words, name, "place name");
    delete_lattice_word(q + 1, "place name");
    delete_lattice_word(q, "place name");
    a->user_mark = lookup_leaf_dictionary(q - 1, a);
    // A name the dictionaries do not know reads as its two places, the larger first.
    if (a->user_mark == kDicNotFound && larger[0] != '\0' && smaller[0] != '\0') {
      char korean[kPredTextSize];
      format_field(korean, sizeof korean, "%s %s", larger, smaller);
      a->PRED = new_pred_cell(korean);
      log_rewrite(name, korean, "place name meaning");
    }
    return 1;  // the next point is skipped
  });
}

// One comma point of join_dates_at_commas; the comma is at q.
static void join_date_at(int q) {
  if (!(mark(q + 2, 229) || q + 3 == lattice_size)) return;
  ParseNode *p = first(q - 1), *n = first(q + 1), *qq = first(q - 2);
  if (p == nullptr || n == nullptr || is_date_word(p)) return;
  char english[96], korean[kPredTextSize];
  if (!(is_number(p) && is_number(n))) {
    int month_p = month_name_number(p->DICT), month_n = month_name_number(n->DICT);
    if (is_year(n) && qq != nullptr && is_number(qq) && month_p != 0 && day_value(qq->DICT) != 0) {
      // "5 June, 1999": the day's word becomes the date; month, comma and year go.
      format_field(english, sizeof english, "%s %s %s", qq->DICT, p->DICT, n->DICT);
      korean_date(korean, sizeof korean, n->DICT, month_p, day_value(qq->DICT));
      make_date_word(q - 2, english, korean);
      delete_lattice_word(q + 1, "date");
      delete_lattice_word(q, "date");
      delete_lattice_word(q - 1, "date");
    } else if (is_number(n) && month_p != 0 && (is_year(n) || day_value(n->DICT) != 0)) {
      // "June, 1999" or "June, 5"
      format_field(english, sizeof english, "%s %s", p->DICT, n->DICT);
      korean_date(korean, sizeof korean, is_year(n) ? n->DICT : nullptr, month_p, is_year(n) ? 0 : day_value(n->DICT));
      make_date_word(q - 1, english, korean);
      delete_lattice_word(q + 1, "date");
      delete_lattice_word(q, "date");
    } else if (is_number(p) && month_n != 0 && day_value(p->DICT) != 0) {
      // "5, June"
      format_field(english, sizeof english, "%s %s", p->DICT, n->DICT);
      korean_date(korean, sizeof korean, nullptr, month_n, day_value(p->DICT));
      make_date_word(q - 1, english, korean);
      delete_lattice_word(q + 1, "date");
      delete_lattice_word(q, "date");
    }
    return;
  }
  // "June 5, 1999": two numbers lose their comma only as a date.
  int month_q = qq != nullptr ? month_name_number(qq->DICT) : 0;
  int day = day_value(p->DICT);
  if (!is_year(n) || day == 0 || month_q == 0 || is_date_word(qq)) return;
  format_field(english, sizeof english, "%s %s %s", qq->DICT, p->DICT, n->DICT);
  korean_date(korean, sizeof korean, n->DICT, month_q, day);
  make_date_word(q - 2, english, korean);
  delete_lattice_word(q, "date");
  delete_lattice_word(q, "date");  // the year, now after the day
  delete_lattice_word(q - 1, "date");
}

void join_dates_at_commas() {
  for_each_comma_point([](int q) {
    join_date_at(q);
    return 0;
  });
}

void join_month_numbers() {
  for (int k = 0; k + 1 < lattice_size; k++) {
    ParseNode *m = first(k), *n = first(k + 1);
    if (m == nullptr || n == nullptr || !is_number(n) || is_date_word(m)) continue;
    int month = month_name_number(m->DICT);
    if (month == 0 && std::islower(static_cast<unsigned char>(m->DICT[0])) && cat(k) == sym::NOUN) {
      // "in march 1999", but not "they march 10 miles"
      char capital[kDictSize];
      copy_field(capital, m->DICT);
      capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
      month = month_name_number(capital);
    }
    if (month == 0) continue;
    int year = is_year(n), day = day_value(n->DICT);
    if (!year && day == 0) continue;
    char english[96], korean[kPredTextSize];
    format_field(english, sizeof english, "%s %s", m->DICT, n->DICT);
    korean_date(korean, sizeof korean, year ? n->DICT : nullptr, month, year ? 0 : day);
    make_date_word(k, english, korean);
    delete_lattice_word(k + 1, "date");
  }
}

void move_reporting_verbs() {
  for_each_comma_point([](int q) {
    const ParseNode *v = e(q + 1, sym::VERB);
    if (v == nullptr || is(v, sym::PRESPFORM) || !is_saying_verb(v->EPRED) || has(q + 2, sym::PREP)) return 0;
    int j = q + 2;
    while (j < lattice_size && !is_comma(j) && std::strcmp(word_at(j), ".") != 0) j++;
    if (j >= lattice_size || j - q >= 4) return 0;
    char before[96];
    span_text(q + 1, j - 1, before, sizeof before);
    WordCandidate *verb = word_lattice[q + 1];
    for (int k = q + 1; k < j - 1; k++) word_lattice[k] = word_lattice[k + 1];
    word_lattice[j - 1] = verb;
    for (int k = q + 1; k <= j - 1; k++)
      for (WordCandidate *c = word_lattice[k]; c != nullptr; c = c->next)
        if (c->leaf != nullptr) c->leaf->DINDEX = k;
    char after[96];
    span_text(q + 1, j - 1, after, sizeof after);
    log_rewrite(before, after, "reporting verb after its subject");
    return 0;
  });
}

void drop_as_of_as_comparison() {
  for (int k = 0; k < lattice_size; k++) {
    if (is_comma(k)) {
      k++;  // the word after a comma starts no comparison
      continue;
    }
    if (std::strcmp(word_at(k), "as") != 0) continue;
    const ParseNode *adv = e(k + 1, sym::ADV);
    if (!has(k + 1, sym::ADJ) && !(adv != nullptr && !dict_is(adv, "soon"))) continue;
    int second = 0;
    for (int j = k + 2; j < lattice_size && !is_comma(j); j++)  // the second "as" stands in the same clause
      if (std::strcmp(word_at(j), "as") == 0) {
        second = j;
        break;
      }
    if (second == 0) continue;
    delete_lattice_word(k, "first \"as\" of a comparison");
    k = second - 1;  // the walk goes on after the second "as", now at second - 1
  }
}

void merge_no_matter_wh(const char *text) {
  if (text == nullptr || (std::strstr(text, "no matter ") == nullptr && std::strstr(text, "No matter ") == nullptr))
    return;
  for (int i = 1; i <= lattice_size - 3; i++) {
    if (!epred_is(first(i - 1), "no") || !dict_is(first(i), "matter")) continue;
    const char *w = epred(first(i + 1));
    char word[kDictSize];
    if (std::strcmp(w, "how") == 0 || std::strcmp(w, "what") == 0 || std::strcmp(w, "when") == 0)
      format_field(word, sizeof word, "%sever", w);
    else if (std::strcmp(w, "where") == 0) copy_field(word, "wherever");
    else if (std::strcmp(w, "which") == 0) copy_field(word, "whichever");
    else continue;
    WordCandidate *c = make_word_candidate(i + 1, sym::PRON, word);
    if (c == nullptr) continue;
    char before[96];
    span_text(i - 1, i + 1, before, sizeof before);
    word_lattice[i + 1] = c;
    log_rewrite(before, word, "no matter wh-");
    delete_lattice_word(i, "no matter wh-");
    delete_lattice_word(i - 1, "no matter wh-");
  }
}

// The auxiliary after "not only" leaves the inverted order: "did" gives its
// tense to the verb and goes, a modal moves to just before the verb.
static void restore_verb_order(int aux_at) {
  ParseNode *aux = e(aux_at, sym::VERB);
  if (aux == nullptr) return;
  if (is(aux, sym::DOVERB) || epred_is(aux, "do")) {
    int past = is(aux, sym::PASTFORM), present = is(aux, sym::PRESFORM), inf = is(aux, sym::INFFORM);
    delete_lattice_word(aux_at, "\"not only\" inversion");
    for (int f = aux_at; f < lattice_size; f++)
      if (is_finite_verb_at(f)) {
        ParseNode *v = e(f, sym::VERB);
        set_indic(v, sym::PASTFORM, past);
        set_indic(v, sym::PRESFORM, present);
        set_indic(v, sym::INFFORM, inf);
        return;
      }
    return;
  }
  if (!is(aux, sym::MODAL)) return;
  for (int f = aux_at + 1; f < lattice_size; f++) {
    if (!is_finite_verb_at(f)) continue;
    char before[96], after[96];
    span_text(aux_at, f, before, sizeof before);
    WordCandidate *moved = word_lattice[aux_at];
    for (int k = aux_at; k < f - 1; k++) word_lattice[k] = word_lattice[k + 1];
    word_lattice[f - 1] = moved;
    for (int k = aux_at; k < f; k++)
      for (WordCandidate *c = word_lattice[k]; c != nullptr; c = c->next)
        if (c->leaf != nullptr) c->leaf->DINDEX = k;
    span_text(aux_at, f, after, sizeof after);
    log_rewrite(before, after, "\"not only\" inversion");
    return;
  }
}

void mark_not_only_but_also() {
  int n = -1;
  for (int k = 0; k + 1 < lattice_size; k++)
    if (dict_is(first(k), "not") && dict_is(first(k + 1), "only")) {
      n = k;
      break;
    }
  if (n < 0) return;
  int b = -1;
  for (int k = n + 2; k < lattice_size; k++)
    if (dict_is(first(k), "but")) {
      b = k;
      break;
    }
  if (b < 0) return;  // "not only" alone stays as written
  if (dict_is(first(b + 1), "also")) delete_lattice_word(b + 1, "not only ... but also");
  WordCandidate *c = first_candidate(b);
  ParseNode *leaf = c->leaf;
  copy_field(leaf->DICT, "and");
  copy_field(leaf->EPRED, "and");
  leaf->PRED = new_pred_cell("and");
  set_pos(leaf, sym::CONJ);
  c->category = sym::CONJ;
  c->next = nullptr;
  log_rewrite("but", "and", "not only ... but also");
  leaf->user_mark = lookup_leaf_dictionary(b, leaf);
  restore_verb_order(n + 2);
  delete_lattice_word(n + 1, "not only ... but also");
  delete_lattice_word(n, "not only ... but also");
}

// "Either save or close the file": "either" before the first of two verbs
// of one form that "or" joins only announces the choice, which the
// coordination of the verbs says in Korean (저장하거나 닫으십시오); left in,
// it kept the sentence from starting with its verb, and "save" was read as a
// noun. Before anything else ("either way", "either red or blue") it stays,
// and so does the refusal of a verb after it as after any determiner: the
// lattice let that reading in only for this rewrite.
static int verbs_joined_by_or(int k, const ParseNode *v) {
  for (int j = k + 1; j + 1 < lattice_size; j++) {
    if (!dict_is(first(j), "or")) continue;
    const ParseNode *w = e(j + 1, sym::VERB);
    if (w == nullptr) return 0;
    for (int form : {sym::INFFORM, sym::PASTFORM, sym::PRESPFORM})
      if (is(v, form) && is(w, form)) return 1;
    return 0;
  }
  return 0;
}

void drop_either_before_verbs() {
  for (int k = 0; k + 1 < lattice_size; k++) {
    const ParseNode *either = first(k);
    if (either == nullptr || strcasecmp(either->DICT, "either") != 0) continue;
    const ParseNode *v = e(k + 1, sym::VERB);
    if (v == nullptr) continue;
    if (verbs_joined_by_or(k + 1, v)) {
      delete_lattice_word(k, "either ... or of verbs");
      return;
    }
    if (either->POS == sym::DET) remove_lattice_candidate(k + 1, sym::VERB);
  }
}

// "that" says how much only of an adjective or adverb ("not that big", "that
// often"); before a verb it is the relative or the conjunction, so its
// adverb reading would only let "A value that can be changed later" parse
// as a passive sentence of "value" with the adverb on its verb.
void drop_degree_that_before_verbs() {
  for (int k = 0; k + 1 < lattice_size; k++)
    if (dict_is(first(k), "that") && cat(k + 1) == sym::VERB) remove_lattice_candidate(k, sym::ADV);
}

// "the value for which the sum is to be found": "be to" in a relative clause
// after a preposition says what is still to be done to the thing, which the
// future of a relative clause says (합계가 구해질 값). Left as written, "is"
// took "which" for its complement and the infinitive for a purpose
// (어느인지 ... 위해). It reads as "will", as it does after a noun ("the file
// which users are to edit": 사용자가 편집할 파일). In a question about a
// noun ("Which cell is to be replaced?", "decide which cell is to be
// replaced") it asks what ought to be done, "should" (어떤 셀이 바뀌어야
// 하는지).
void be_to_after_which() {
  for (int w = 0; w + 3 < lattice_size; w++) {
    if (!dict_is(first(w), "which")) continue;
    const bool relative = w > 0 && (has(w - 1, sym::PREP) || cat(w - 1) == sym::NOUN);
    if (!relative && !has(w + 1, sym::NOUN)) continue;
    for (int j = w + 1; j + 2 < lattice_size && j <= w + 6; j++) {
      if (is_comma(j) || has(j, sym::CONJ)) break;
      const char *be = word_at(j);
      if (std::strcmp(be, "is") != 0 && std::strcmp(be, "are") != 0) continue;
      // "which is to say" restates; it is no deed to come.
      if (std::strcmp(word_at(j + 1), "to") != 0 || !has(j + 2, sym::VERB) || dict_is(first(j + 2), "say")) break;
      if (!insert_lattice_word(j, relative ? "will" : "should", sym::VERB, "\"be to\" after \"which\"")) return;
      delete_lattice_word(j + 2, "\"be to\" after \"which\"");  // "to"
      delete_lattice_word(j + 1, "\"be to\" after \"which\"");  // "is"
      break;
    }
  }
}

void and_to_pass(const char *text) {
  if (text == nullptr || std::strstr(text, " and to ") == nullptr || lattice_size <= 1) return;
  int be_at = -1;
  for (int k = 0; k + 1 < lattice_size; k++) {
    if (epred_is(first(k), "be")) be_at = k;
    if (!epred_is(first(k), "and") || !epred_is(first(k + 1), "to") || !mark(k + 1, 221) || be_at < 0) continue;
    for (int j = 0; j < be_at; j++)  // an infinitive before the "be" is not its complement
      if (mark(j, 221)) return;
    insert_lattice_word(k + 1, dict(first(be_at)), sym::VERB, "repeated \"be\" before \"and to\"");
    return;
  }
}

void join_multiword_tokens(int effective_words) {
  drop_number_commas();
  drop_please_commas();
  keep_verbless_contrast();
  if (effective_words > 9) join_place_names();
  join_dates_at_commas();
  join_month_numbers();
  move_reporting_verbs();
  drop_as_of_as_comparison();
}

}  // namespace vorlam
