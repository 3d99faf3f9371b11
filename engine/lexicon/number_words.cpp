// Numbers written in words: "twenty one", "two hundred and five", "three
// thousand", "3 1/2" become one word each, with the number's words as lemma.
//
// A join that would not fit a word text (or a lemma) is not made: both words
// stay as they are.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"

namespace vorlam {

// ---- the word lists ----

static const char *const kUnitWords[] = {"one", "two", "three", "four", "five",
                                         "six", "seven", "eight", "nine", "zero"};
static const char *const kUnitOrdinals[] = {"first", "second",  "third",  "fourth", "fifth",
                                            "sixth", "seventh", "eighth", "ninth"};
static const char *const kTeenWords[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                         "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
static const char *const kTeenOrdinals[] = {"tenth",     "eleventh",  "twelfth",     "thirteenth", "fourteenth",
                                            "fifteenth", "sixteenth", "seventeenth", "eighteenth", "nineteenth"};
static const char *const kTensWords[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
static const char *const kTensOrdinals[] = {"twentieth", "thirtieth",  "fortieth",  "fiftieth",
                                            "sixtieth",  "seventieth", "eightieth", "ninetieth"};
static const char *const kMagnitudeWords[] = {"hundred",  "thousand", "million",  "millions",
                                              "billion",  "billions", "trillion", "trillions"};
static const char *const kMagnitudeOrdinals[] = {"hundredth", "thousandth", "millionth", "trillionth"};

template <std::size_t N> static int in_list(const char *s, const char *const (&list)[N]) {
  for (const char *entry : list)
    if (std::strcmp(s, entry) == 0) return 1;
  return 0;
}

static int is_unit_word(const char *s) { return in_list(s, kUnitWords); }
static int is_unit_ordinal(const char *s) { return in_list(s, kUnitOrdinals); }
static int is_teen_word(const char *s) { return in_list(s, kTeenWords); }
static int is_teen_ordinal(const char *s) { return in_list(s, kTeenOrdinals); }
static int is_tens_word(const char *s) { return in_list(s, kTensWords); }
int is_ordinal_word(const char *s) {
  return is_unit_ordinal(s) || is_teen_ordinal(s) || in_list(s, kTensOrdinals) || in_list(s, kMagnitudeOrdinals);
}
static int is_magnitude(const char *s) { return in_list(s, kMagnitudeWords) || in_list(s, kMagnitudeOrdinals); }

int digit_value(const char *s) {
  for (int i = 0; i < 9; ++i)
    if (std::strcmp(s, kUnitWords[i]) == 0 || std::strcmp(s, kUnitOrdinals[i]) == 0) return i + 1;
  return std::strcmp(s, "zero") == 0 ? 0 : 100;
}

static int is_number_mark(int mark) { return mark == kMarkNumber || mark == kMarkOrdinal; }
static int begins_letter(const WordRec *w) { return std::isalpha(static_cast<unsigned char>(w->text[0])); }
static int begins_digit(const char *s) { return std::isdigit(static_cast<unsigned char>(s[0])); }

// The word keeps only its first reading, read as a number.
static void keep_number_reading(WordRec *w) {
  if (w->readings == nullptr) return;
  w->readings->next = nullptr;
  w->readings->pos = kPosNumber;
}

// w's text := w + " " + n's text and w's lemma := lemma + " " + `n_lemma`;
// then n is unlinked. 0 and both words untouched when a result would not fit.
static int absorb_next(WordRec *w, const char *n_lemma) {
  WordRec *n = w->next;
  if (!join_fits(w->text, " ", n->text)) return 0;
  if (w->readings != nullptr && !append_joined(w->readings->lemma, " ", n_lemma)) return 0;
  append_joined(w->text, " ", n->text);
  remove_next_word(w);
  return 1;
}

// ---- the passes ----

int classify_number_words(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    char lemma[kWordTextSize];
    copy_field(lemma, first_lemma(w));
    char lower_lemma[kWordTextSize];
    copy_field(lower_lemma, lemma);
    lower_lemma[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower_lemma[0])));
    // Each hit sets the mark: the last one wins.
    if (is_unit_word(lower_lemma)) w->mark = kMarkNumber;
    if (is_unit_ordinal(w->text)) w->mark = kMarkOrdinal;
    if (is_teen_word(lemma)) w->mark = kMarkNumber;
    if (is_teen_ordinal(w->text)) w->mark = kMarkOrdinal;
    if (is_tens_word(lemma)) w->mark = kMarkNumber;
    if (in_list(w->text, kTensOrdinals)) w->mark = kMarkOrdinal;
    if (in_list(lemma, kMagnitudeWords)) w->mark = kMarkNumber;
    if (in_list(w->text, kMagnitudeOrdinals)) w->mark = kMarkOrdinal;
  }
  return 1;
}

// The reading of that part of speech becomes the word's only reading;
// nothing changes for a word without one.
static void keep_reading(WordRec *w, int pos) {
  for (RootNode *r = w->readings; r != nullptr; r = r->next) {
    if (r->pos != pos) continue;
    w->readings = r;
    r->next = nullptr;
    return;
  }
}

// "seconds" is the unit of time: the verb of "seconds the motion" is too rare
// to let "Wait ten seconds" become a clause of its own. "second" after a
// cardinal ("one second", "30 second delay") or after "a" with no noun to
// count ("Wait a second") is the unit too, not an ordinal
// that joins the number; after a tens word or a magnitude it stays the
// ordinal of "twenty second" and "hundred second".
int is_time_second(const WordRec *w) {
  if (w == nullptr) return 0;
  char lower[kWordTextSize];
  copy_field(lower, w->text);
  str_lower(lower);
  return std::strcmp(lower, "seconds") == 0 || (is_text(w, "second") && w->mark == kMarkOrdinary);
}

// 1 when the word can head or modify a noun phrase after an ordinal: a noun,
// a number or an adjective ("a second chance", "a second one", "a second
// major release"); an adjective that is an adverb as well says when ("a
// second ago", "a second later"). A comma or an adverb may stand before the
// adjective of that noun ("a second, smaller image", "a second slightly
// larger object", "a second very small circle"): the word after it is first
// an adjective and a noun follows it, where "a second, then click" has none.
static int can_follow_ordinal(const WordRec *w) {
  if (w->mark == kMarkNumber) return 1;
  int adjective = 0, adverb = 0, other = 0;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next) {
    if (r->pos == kPosNoun || r->pos == kPosNumber) return 1;
    adjective |= r->pos == kPosAdjective;
    adverb |= r->pos == kPosAdverb;
    other |= r->pos != kPosAdjective && r->pos != kPosAdverb;
  }
  if (adjective && !adverb) return 1;
  if (!is_text(w, ",") && !(adverb && !other)) return 0;
  const WordRec *modifier = w->next;
  if (modifier == nullptr || modifier->readings == nullptr || modifier->readings->pos != kPosAdjective) return 0;
  // More modifiers may come before the noun ("a second slightly larger 3D
  // object").
  for (const WordRec *v = modifier->next; v != nullptr; v = v->next) {
    int modifies = v->mark == kMarkNumber;
    for (const RootNode *r = v->readings; r != nullptr; r = r->next) {
      if (r->pos == kPosNoun) return 1;
      modifies |= r->pos == kPosAdjective || r->pos == kPosNumber;
    }
    if (!modifies) return 0;
  }
  return 0;
}

// "a second" with no noun after it ("Wait a second.", "a second ago") is one
// second of time, not the fraction 1/2 nor an ordinal without its noun; "a
// second chance" keeps the ordinal.
static int is_article(const WordRec *w) {
  if (w == nullptr) return 0;
  char article[kWordTextSize];
  copy_field(article, w->text);
  str_lower(article);
  return std::strcmp(article, "a") == 0;
}

static int is_article_second(const WordRec *before, const WordRec *w) {
  return is_article(before) && is_text(w, "second") && (w->next == nullptr || !can_follow_ordinal(w->next));
}

// "a second" before its noun is the ordinal of that noun alone ("A second
// window opens"): the noun and verb readings let the parse take "a second"
// for a time of its own and the noun after it for a bare subject (1/2 창은
// 열립니다).
static int is_article_ordinal(const WordRec *before, const WordRec *w) {
  // Past a comma ("A second, smaller image") the parse fares no better
  // with the ordinal alone.
  return is_article(before) && is_text(w, "second") && w->next != nullptr && !is_text(w->next, ",") &&
         can_follow_ordinal(w->next);
}

int read_seconds_as_unit(WordRec *head) {
  const WordRec *before = nullptr;
  for (WordRec *w = head; w != nullptr; before = w, w = w->next) {
    int after_cardinal = before != nullptr && before->mark == kMarkNumber && !is_tens_word(before->text) &&
                         !is_magnitude(before->text);
    if (is_text(w, "second") && (after_cardinal || is_article_second(before, w))) w->mark = kMarkOrdinary;
    if (is_time_second(w)) keep_reading(w, kPosNoun);
    else if (is_article_ordinal(before, w)) keep_reading(w, kPosAdjective);
  }
  return 1;
}

int unmark_number_pairs(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr && w->next != nullptr) {
    WordRec *n = w->next;
    if (w->mark == kMarkNumber && ((is_unit_word(w->text) && is_unit_word(n->text)) ||
                                   (is_teen_word(w->text) && is_teen_word(n->text)) ||
                                   (is_tens_word(w->text) && is_tens_word(n->text)))) {
      w->mark = n->mark = kMarkOrdinary;  // "one two" counts, it is not one number
      w = n->next;
    } else {
      w = n;
    }
  }
  return 1;
}

// The lemma of a unit after a tens word: "twenty first" is "twenty one".
static const char *unit_lemma(const WordRec *n) {
  const char *lemma = first_lemma(n);
  if (std::strcmp(lemma, "first") == 0) return "one";
  if (std::strcmp(lemma, "second") == 0) return "two";
  if (std::strcmp(lemma, "third") == 0) return "three";
  return lemma;
}

int join_tens_units(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (is_teen_word(w->text) || is_teen_ordinal(w->text)) {
      keep_number_reading(w);
      continue;
    }
    if (!is_tens_word(w->text) || !begins_letter(w)) continue;
    WordRec *n = w->next;
    if (n != nullptr && (is_unit_word(n->text) || is_unit_ordinal(n->text)) && begins_letter(n)) {
      int ordinal = n->mark == kMarkOrdinal;
      if (absorb_next(w, unit_lemma(n)) && ordinal) w->mark = kMarkOrdinal;
    }
    keep_number_reading(w);
  }
  return 1;
}

// After "hundred": "and" and a number word, or a number word that is not a
// magnitude, joins the hundreds. Returns 1 when it joined.
static int join_after_hundred(WordRec *w) {
  WordRec *f = w->next;
  if (f == nullptr) return 0;
  WordRec *and_word = nullptr;
  WordRec *m = nullptr;
  if (is_text(f, "and") && f->next != nullptr && is_number_mark(f->next->mark)) {
    and_word = f;
    m = f->next;
  } else if (is_number_mark(f->mark) && !is_magnitude(f->text)) {
    m = f;
  }
  if (m == nullptr) return 0;
  if (!join_fits(w->text, " ", m->text) || (w->readings != nullptr && !join_fits(w->readings->lemma, " ", first_lemma(m))))
    return 0;
  int ordinal = m->mark == kMarkOrdinal || (m->next != nullptr && m->next->mark == kMarkOrdinal);
  if (and_word != nullptr) remove_next_word(w);
  absorb_next(w, first_lemma(m));
  keep_number_reading(w);
  if (ordinal) w->mark = kMarkOrdinal;
  return 1;
}

WordRec *join_hundreds(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr) {
    WordRec *n = w->next;
    if (n == nullptr || !is_text(n, "hundred")) {
      w = n;
      continue;
    }
    if (is_number_mark(w->mark) && std::islower(static_cast<unsigned char>(first_lemma(w)[0]))) {
      if (digit_value(first_lemma(w)) == 1) {
        // "one hundred" is said "hundred": the word goes, and what follows
        // "hundred" ("and five") still joins it.
        head = remove_word(head, w);
        join_after_hundred(n);
        w = n->next;
        continue;
      }
      keep_number_reading(w);
    }
    if (is_number_mark(w->mark)) {
      int ordinal = w->mark == kMarkOrdinal || n->mark == kMarkOrdinal;
      if (absorb_next(w, "hundred")) {
        keep_number_reading(w);
        if (ordinal) w->mark = kMarkOrdinal;
      }
    }
    join_after_hundred(w);
    w = w->next;
  }
  return head;
}

// Joins n into w as one number: text and lemma, POS 10, only reading, mark 23
// when either was an ordinal. 0 when it did not fit.
static int join_number(WordRec *w) {
  int ordinal = w->mark == kMarkOrdinal || w->next->mark == kMarkOrdinal;
  if (!absorb_next(w, first_lemma(w->next))) return 0;
  keep_number_reading(w);
  if (ordinal) w->mark = kMarkOrdinal;
  return 1;
}

int join_magnitudes(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr) {
    WordRec *n = w->next;
    if (n != nullptr && is_number_mark(w->mark) && is_magnitude(n->text)) {
      int ordinal = n->mark == kMarkOrdinal;
      if (absorb_next(w, first_lemma(n))) {
        keep_number_reading(w);
        if (ordinal) w->mark = kMarkOrdinal;
      }
    }
    w = w->next;
  }
  w = head;
  while (w != nullptr) {
    WordRec *n = w->next;
    int hundreds = n != nullptr && begins_letter(w) && w->mark == kMarkNumber && n->mark == kMarkNumber &&
                   std::atol(first_lemma(n)) == 100;
    int ordinals = n != nullptr && w->mark == kMarkOrdinal && n->mark == kMarkOrdinal;
    if ((hundreds || ordinals) && join_number(w)) continue;  // w again with its new next word
    w = n;
  }
  return 1;
}

int join_number_pairs(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr && w->next != nullptr) {
    WordRec *n = w->next;
    int pair = (w->mark == kMarkNumber && (n->mark == kMarkNumber || n->mark == kMarkOrdinal)) ||
               (w->mark == kMarkOrdinal && n->mark == kMarkOrdinal);
    if (pair && begins_letter(w) && begins_letter(n)) {
      int ordinal = n->mark == kMarkOrdinal;
      if (absorb_next(w, first_lemma(n))) {
        if (w->readings != nullptr) w->readings->pos = kPosNumber;
        if (ordinal) w->mark = kMarkOrdinal;
      }
    }
    w = w->next;
  }
  return 1;
}

int join_mixed_fractions(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    WordRec *n = w->next;
    if (n == nullptr || w->mark != kMarkNumber) continue;
    if (!begins_digit(w->text) && !(w->text[0] == '$' && begins_digit(w->text + 1))) continue;
    if (!begins_digit(n->text) || std::strchr(n->text, '/') == nullptr) continue;
    if (absorb_next(w, first_lemma(n)) && w->readings != nullptr) w->readings->next = nullptr;
  }
  return 1;
}

int single_reading_numbers(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (!is_number_mark(w->mark) || w->readings == nullptr || w->readings->next == nullptr) continue;
    if (lookup_base_dic(w->text) == nullptr) w->readings->next = nullptr;
  }
  return 1;
}

WordRec *group_number_words(WordRec *head) {
  classify_number_words(head);
  read_seconds_as_unit(head);
  unmark_number_pairs(head);
  join_tens_units(head);
  head = join_hundreds(head);
  join_magnitudes(head);
  join_number_pairs(head);
  join_mixed_fractions(head);
  single_reading_numbers(head);
  return head;
}

}  // namespace vorlam
