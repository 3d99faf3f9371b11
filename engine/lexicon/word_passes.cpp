// The passes that reshape the raw word list before the words are analysed.
#include <cctype>
#include <cstring>

#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"

namespace vorlam {

WordRec *split_and_prepare_words(const char *text) {
  WordRec *head = split_words(text);
  if (head == nullptr) return nullptr;
  glue_stray_periods(head);
  expand_contractions(head);
  no_longer_as_not_anymore(head);
  normalise_first_word(head);
  mark_d_contraction(head);
  mark_numbers(head);
  join_compound_words(head);
  join_multiword_units(head);
  normalise_vs_and_or(head);
  split_units(head);
  return head;
}

int glue_stray_periods(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr && w->next != nullptr && w->next->next != nullptr) {  // is n not the last word?
    WordRec *n = w->next;
    if (is_text(n, ".") && append_joined(w->text, "", ".")) {
      remove_next_word(w);
      w = w->next;
    } else {
      w = n;
    }
  }
  return 1;
}

// Replaces w by the words of its expansion; returns the last of them. The
// new words are not looked up again, so an entry cannot expand forever.
static WordRec *replace_by_expansion(WordRec *w, const char *expansion) {
  WordRec *after = w->next;
  WordRec *last = w;
  int p = read_word(w, expansion, 0);
  for (;;) {
    WordRec *rec = new_word_rec();
    p = read_word(rec, expansion, p);
    if (rec->text[0] == '\0') break;
    last->next = rec;
    last = rec;
  }
  last->next = after;
  return last;
}

int expand_contractions(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (std::strchr(w->text, '\'') == nullptr) continue;
    char expansion[kMaxExpansion + 1];
    if (!find_abbreviation(w->text, expansion, sizeof expansion)) continue;
    if (is_blank(expansion)) continue;  // an entry without expansion leaves the word as it is
    w = replace_by_expansion(w, expansion);
  }
  return 1;
}

// "no longer" says that what held before holds no more, as "not ...
// anymore" does: read so, the verb is negated and the adverb says 더 이상
// (더 이상 편집할 수 없습니다, 더 이상 사용할 수 없습니다), where "no" and
// "longer" apart would read as a determiner and a comparative. "no longer
// than" compares a length and stays as it is.
int no_longer_as_not_anymore(WordRec *head) {
  for (WordRec *w = head; w != nullptr && w->next != nullptr; w = w->next) {
    WordRec *n = w->next;
    if ((!is_text(w, "no") && !is_text(w, "No")) || !is_text(n, "longer")) continue;
    if (n->next != nullptr && is_text(n->next, "than")) continue;
    copy_field(w->text, w->text[0] == 'N' ? "Not" : "not");
    copy_field(n->text, "anymore");
    w = n;
  }
  return 1;
}

int normalise_first_word(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next)
    if (is_text(w, "I")) copy_field(w->text, "i");
  if (head == nullptr || lookup_base_dic(head->text) != nullptr) return 1;
  unsigned char first = static_cast<unsigned char>(head->text[0]);
  if (!std::isupper(first)) return 1;
  head->mark = kMarkCapital;
  unsigned char second = static_cast<unsigned char>(head->text[1]);
  if (second == '\0' || std::islower(second)) head->text[0] = static_cast<char>(std::tolower(first));
  return 1;
}

int mark_d_contraction(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next)
    if (is_text(w, "'d")) w->mark = kMarkDContraction;
  return 1;
}

static int begins_number(const char *t) {
  return std::isdigit(static_cast<unsigned char>(t[0])) ||
         (t[0] == '$' && std::isdigit(static_cast<unsigned char>(t[1])));
}

// 1 when the text is a number in digits with the ending of an ordinal
// ("21st", "1,000th"). A word that only ends in those letters ("12-month",
// "2nd-hand") is no ordinal: cutting its ending would lose letters.
static int is_digit_ordinal(const char *t, const char *end) {
  std::size_t n = std::strlen(t);
  if (n <= 2 || !has_suffix(t, end)) return 0;
  for (std::size_t i = 0; i + 2 < n; ++i)
    if (!std::isdigit(static_cast<unsigned char>(t[i])) && t[i] != ',') return 0;
  return 1;
}

int mark_numbers(WordRec *head) {
  static const char *const kOrdinalEnds[] = {"st", "nd", "rd", "th"};
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (!begins_number(w->text)) continue;
    w->mark = kMarkNumber;
    for (const char *end : kOrdinalEnds) {
      if (!is_digit_ordinal(w->text, end)) continue;
      w->text[std::strlen(w->text) - 2] = '\0';
      w->mark = kMarkOrdinal;
      RootNode *r = new_root_node();
      copy_field(r->lemma, w->text);
      r->pos = kPosNoun;
      w->readings = r;
      break;
    }
  }
  return 1;
}

static int is_compound_pair(const char *w, const char *n) {
  if (std::strcmp(w, "something") == 0 || std::strcmp(w, "somebody") == 0 || std::strcmp(w, "someone") == 0)
    return std::strcmp(n, "else") == 0 || std::strcmp(n, "else's") == 0;
  // The reciprocal pronouns are one word (서로): apart, "other" read as a
  // pronoun of its own loses "each" (다른 것에 영향을 주다).
  if (std::strcmp(w, "each") == 0) return std::strcmp(n, "other") == 0;
  if (std::strcmp(w, "one") == 0) return std::strcmp(n, "another") == 0;
  if (std::strcmp(w, "web") == 0) return has_prefix(n, "cast");
  if (std::strcmp(w, "down") == 0) return has_prefix(n, "load");
  if (std::strcmp(w, "de") == 0) return std::strcmp(n, "facto") == 0;
  return 0;
}

int join_compound_words(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr && w->next != nullptr) {
    WordRec *n = w->next;
    if (is_compound_pair(w->text, n->text) && append_joined(w->text, "_", n->text)) {
      w->mark = kMarkJoined;
      remove_next_word(w);
      w = w->next;
    } else {
      w = n;
    }
  }
  return 1;
}

int join_two_words(WordRec *w) {
  WordRec *n = w->next;
  if (n == nullptr || !join_fits(w->text, "_", n->text)) return 0;
  if (w->readings != nullptr) {
    // A next word without readings joins with its text.
    const char *next_lemma = n->readings != nullptr ? n->readings->lemma : n->text;
    if (!append_joined(w->readings->lemma, "_", next_lemma)) return 0;
  }
  append_joined(w->text, "_", n->text);
  w->mark = kMarkJoined;
  remove_next_word(w);
  return 1;
}

int join_three_words(WordRec *w) {
  WordRec *n = w->next;
  if (n == nullptr || n->next == nullptr) return 0;
  char joined[kWordTextSize];
  copy_field(joined, w->text);
  if (!append_joined(joined, "_", n->text) || !append_joined(joined, "_", n->next->text)) return 0;
  copy_field(w->text, joined);
  w->mark = kMarkJoined;
  remove_next_word(w);
  remove_next_word(w);
  return 1;
}

// key := the texts of w and the count - 1 words after it joined by "_"; 0
// when there are not that many words or the key would not fit a word text
// (no such unit could be joined).
static int unit_key(const WordRec *w, int count, char (&key)[kWordTextSize]) {
  copy_field(key, w->text);
  for (int i = 1; i < count; ++i) {
    w = w->next;
    if (w == nullptr || !append_joined(key, "_", w->text)) return 0;
  }
  return 1;
}

// 1 when "that" determines the noun after it rather than opening a clause:
// the noun is no pronoun or determiner and no verb follows it, as in "Save
// that file." or "everything except that file". Then "save that" and
// "except that" are not the conjunctions of "save that he was ill" and "given
// that time is short".
static int that_determines_noun(const WordRec *that) {
  const WordRec *noun = that->next;
  if (noun == nullptr || noun->mark != kMarkOrdinary) return 0;
  const RootNode *readings = analyse_inflections(noun->text);
  if (!readings_have_pos(readings, kPosNoun) || readings_have_pos(readings, kPosPronoun) ||
      readings_have_pos(readings, kPosDeterminer))
    return 0;
  const WordRec *after = noun->next;
  return after == nullptr || after->mark != kMarkOrdinary ||
         !readings_have_pos(analyse_inflections(after->text), kPosVerb);
}

// 1 when w and the word after it are a conjunction of "d_conj.dic" that is
// not a word and the determiner of its object.
static int joins_as_conjunction(const WordRec *w, const char *key) {
  if (!in_d_conj_dic(key)) return 0;
  return !(is_text(w->next, "that") && that_determines_noun(w->next));
}

int join_multiword_units(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr) {
    char key[kWordTextSize];
    if (unit_key(w, 2, key) && (in_d_prep_dic(key) || joins_as_conjunction(w, key)) && join_two_words(w)) {
      w = w->next;
      continue;
    }
    if (unit_key(w, 3, key) && in_d_conj_dic(key) && join_three_words(w)) {
      w = w->next;
      continue;
    }
    w = w->next;
  }
  return 1;
}

int normalise_vs_and_or(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (is_text(w, "vs."))
      copy_field(w->text, "vs");
    else if (is_text(w, "and/or"))
      copy_field(w->text, "and");
  }
  return 1;
}

int split_units(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (w->mark != kMarkNumber) continue;
    char *suffix = nullptr;  // the text after the last digit
    for (char *p = w->text; *p != '\0'; ++p)
      if (std::isdigit(static_cast<unsigned char>(*p))) suffix = p + 1;
    if (suffix == nullptr ||
        (std::strcmp(suffix, "cm") != 0 && std::strcmp(suffix, "m") != 0 && std::strcmp(suffix, "km") != 0))
      continue;
    WordRec *unit = new_word_rec();
    copy_field(unit->text, suffix);
    *suffix = '\0';
    unit->next = w->next;
    w->next = unit;
    w = unit;
  }
  return 1;
}

}  // namespace vorlam
