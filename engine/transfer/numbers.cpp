// Number expressions: digits stay digits (with 년 where a number looks like a
// year), number words become Korean numerals of the series the counted noun
// takes (세 권, 삼 세기, 3분), clock times and fractions get their own forms
// and a dollar amount the Korean currency word.
#include <cctype>
#include <cmath>
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/numerals.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

constexpr int kNumberTextSize = 128;  // bytes of a numeral while it is built

int is_empty_particle(const char *fword) { return fword[0] == '\0' || std::strcmp(fword, "_") == 0 ? 1 : 0; }

int has_comma(const char *text) { return std::strchr(text, ',') != nullptr ? 1 : 0; }

int classify_number_word(const char *word) {
  int digits = 0, point = 0;
  for (const char *p = word; *p != '\0'; ++p) {
    if (std::isdigit(static_cast<unsigned char>(*p))) {
      digits = 1;
    } else if (*p == '.') {
      point = 1;
    } else if (*p != ',') {
      digits = 0;
      break;
    }
  }
  if (digits) return point ? 2 : 1;
  if (lookup_number_word(english_units, word) >= 0 || lookup_number_word(english_multipliers, word) >= 0) return 4;
  return 0;
}

int classify_number_text(const char *text) {
  int classes = 0;
  const char *p = text;
  while (*(p = skip_blanks(p)) != '\0') {
    char word[kNumberTextSize];
    first_word(word, p);
    while (*p != '\0' && !is_blank_char(static_cast<unsigned char>(*p))) ++p;
    int c = classify_number_word(word);
    if (c == 0) return 0;
    classes |= c;
  }
  if (((classes & 1) && (classes & 4)) || ((classes & 2) && (classes & 4))) return 8;
  if (classes & 1) return 1;
  return (classes & 4) ? 4 : 0;
}

// 1 when the word is one of the rows of a one-text literal table.
template <std::size_t N> static int is_in_table(const char *word, const char *const (&table)[N]) {
  for (const char *row : table)
    if (equals_kword(word, row)) return 1;
  return 0;
}

int head_word_numeral_mode(const treenode *head, int *native_forms) {
  *native_forms = 1;
  if (head == nullptr) return 1;
  const char *word = head->key;
  int mode = 1;
  if (is_one_of_kwords(word, kDateYear, kCounterMonths)) {
    mode = 4;
  } else if (equals_kword(word, kCounterDay)) {
    mode = 5;
    if (tree_feature(head, sym::UNIT) != 0) {
      *native_forms = 0;
      mode = 2;
    }
  } else if (is_in_table(word, kCounterDigitsUnit) || equals_kword(word, kClockMinute)) {
    mode = 4;
  } else if (equals_kword(word, kCounterSino)) {
    *native_forms = 0;
    mode = 2;
  } else if (is_in_table(word, kCounterNative) || is_one_of_kwords(word, kClockHour, kPersonNoun)) {
    mode = 1;
  } else if (equals_kword(word, kCounterFullNative)) {
    mode = 0;
  }
  transfer_trace("head word = '%s' -> type = %s\n", word, mode == 1 ? "NUM_HAN" : mode == 2 ? "NUM_IL" : "UNKNOWN");
  return mode;
}

void native_numeral_forms(char *text, std::size_t size) {
  char s[kNumberTextSize];
  copy_field(s, text);
  if (equals_kword(s, kOrdinalOne) || equals_kword(s, kOrdinalOneAttributive)) copy_kword(s, kOrdinalFirst);
  for (const auto &row : kOrdinalEndings) {
    char from[32], to[32];
    copy_kword(from, row[0]);
    copy_kword(to, row[1]);
    if (from[0] != '\0' && has_suffix(s, from)) replace_suffix(s, from, to);
  }
  char suffix[32];
  copy_kword(suffix, kOrdinalSuffix);
  str_append(s, suffix);
  if (std::strlen(s) < size) copy_field(text, size, s);
}

// out := the numeral of `word` in the mode.
static char *numeral(char (&out)[kNumberTextSize], const char *word, int mode) {
  return korean_number_text(out, word, mode);
}

// The numeral of a digit string.
static void digit_numeral(treenode *n, const char *w, char (&t)[kNumberTextSize]) {
  double value = english_number_value(w);
  transfer_trace("NUM: %s = digit exp (%.2f)\n", w, value);
  treenode *head = n->parent;
  copy_field(t, w);
  if (tree_feature(n, sym::ORDNUM) != 0) {
    int forms = 1;
    head_word_numeral_mode(head, &forms);
    if (forms) native_numeral_forms(t);
  } else if (value >= 1000.0 && value <= 2500.0 && !has_comma(w)) {
    // A number that may be a year: 1999년, the 1990s 1990년대.
    // Conjuncts are dated alike, by the postposition of their coordination,
    // to which the last one has given its own: 2010년과 2012년에, not
    // 2010년과 2012에.
    const treenode *placed = n->relation == sym::CMODS && n->parent != nullptr ? n->parent : n;
    int bare = (head != nullptr && begins_with_kword(head->key, kDateYear)) ||
               (n->parent != nullptr && is_empty_particle(placed->particle));
    if (!bare) {
      int decade = has_suffix(n->dict, "'s") ||
                   (tree_feature(n, sym::PLUR) == 1 && tree_feature(n, sym::SINGULAR) != 1);
      char suffix[32];
      copy_kword(suffix, decade ? kDecadeWord : kDateYear);
      str_append(t, suffix);
      set_tree_feature(n, sym::DEF, 0);
    }
  }
  n->POS = sym::NOUN;
}

// A number whose postposition begins with the noun it counts, written apart
// (a flat idiom target's "NUM1 시간 동안"): the numeral in the series that
// noun takes, 두 시간 as before the noun itself. A unit takes the digits
// straight before it (5분). Returns 0 for any other postposition.
static int numeral_before_counted_postposition(treenode *n, const char *w, char (&t)[kNumberTextSize]) {
  if (n->particle[0] != ' ') return 0;
  treenode counted{};
  copy_cut_at_blank(counted.key, n->particle + 1);
  int forms = 1;
  int mode = head_word_numeral_mode(&counted, &forms);
  if (mode == 5) mode = 4;  // days are counted in digits: 3일
  numeral(t, w, mode);
  if (mode == 4) std::memmove(n->particle, n->particle + 1, std::strlen(n->particle));
  n->POS = sym::NOUN;
  return 1;
}

// The numeral of number words that are no ordinal.
static void word_numeral(treenode *n, const char *w, char (&t)[kNumberTextSize]) {
  treenode *head = n->parent;
  if (n->relation == sym::CMODS && n->POS == sym::ADJ) {
    numeral(t, w, 0);
    char particle[32];
    copy_kword(particle, kGenitive);
    str_append(t, particle);
    return;
  }
  if (n->relation == sym::CMODS && head != nullptr && head->relation == sym::ADJUNCT && head->CAT == sym::PP) {
    if (!korean_hour_knum(n, t, sizeof t, w)) numeral(t, w, 0);
    n->POS = sym::NOUN;
    return;
  }
  if (n->cp[0] == '\0' && is_empty_particle(n->particle)) {
    if (std::strcmp(w, "one") == 0 && n->relation == sym::SUBJ && tree_feature(n, sym::DEF) != 1) {
      int be = head == nullptr || std::strcmp(head->name, "be") == 0;
      copy_kword(t, be ? kOrdinalOne : kPersonNoun);
      return;
    }
    if (head != nullptr && head->cp[0] == '\0' && !is_empty_particle(head->key) &&
        (head->POS == sym::NOUN || head->POS == sym::PRON)) {
      int forms = 1;
      numeral(t, w, head_word_numeral_mode(head, &forms));
      n->POS = sym::DET;
      return;
    }
    if (head != nullptr && std::strcmp(head->name, "day") == 0) {
      numeral(t, w, 3);
      if (equals_kword(head->key, kNumberDay)) copy_kword(head->key, kCounterDay);
      return;
    }
    if (!korean_clock_time(t, sizeof t, w)) numeral(t, w, 0);
    n->POS = sym::NOUN;
    return;
  }
  if (numeral_before_counted_postposition(n, w, t)) return;
  if (!korean_clock_time(t, sizeof t, w) && !korean_hour_pp(n, t, sizeof t, w)) numeral(t, w, 0);
  n->POS = sym::NOUN;
}

// The Korean word of the node := t, with the currency word of a dollar
// amount. A numeral too long for the field is written in digits instead.
static void store_numeral(treenode *n, const char *w, const char *t) {
  char dollar[32] = "";
  if (n->dict[0] == '$' && w[0] != '$') copy_kword(dollar, kNumberDollar);
  char text[kNumberTextSize];
  copy_field(text, t);
  str_append(text, dollar);
  if (std::strlen(text) >= sizeof n->key) {
    korean_number_text(text, w, 3);
    str_append(text, dollar);
  }
  copy_cut_at_blank(n->key, text);
}

// The cardinal of an English ordinal word, in place: "first" -> "one",
// "twentieth" -> "twenty"; the numerals know only cardinals. (The word
// analysis already joins "twenty first" as "twenty one".) A word that is no
// ordinal stays as it is.
static void ordinal_to_cardinal(char *w, std::size_t size) {
  // "second" is turned into "two" before, with the node's word.
  static const char *const kIrregular[][2] = {{"first", "one"},   {"third", "three"}, {"fifth", "five"},
                                               {"eighth", "eight"}, {"ninth", "nine"},  {"twelfth", "twelve"}};
  for (const auto &row : kIrregular)
    if (std::strcmp(w, row[0]) == 0) {
      copy_field(w, size, row[1]);
      return;
    }
  std::size_t len = std::strlen(w);
  if (len > 4 && std::strcmp(w + len - 4, "ieth") == 0) {
    copy_field(w + len - 4, size - (len - 4), "y");
  } else if (len > 2 && std::strcmp(w + len - 2, "th") == 0) {
    w[len - 2] = '\0';
  }
}

// The head of an adjective idiom takes in the features and word of the
// number that fills its slot ("a value other than zero", "in charge of
// zero"); the number is the slot's, and the head keeps its own Korean (영을
// 제외한 값, not 영을 영 값).
static int carries_slot_number(const treenode *n) {
  for (const treenode *c = n->child; c != nullptr; c = c->next)
    if (c->relation == sym::A_NODE && std::strcmp(c->name, n->name) == 0) return 1;
  return 0;
}

void build_number_expression(treenode *n) {
  if (tree_feature(n, sym::KNUM) == 0 || carries_slot_number(n)) return;
  char w[kEpredSize];
  copy_field(w, n->name);
  w[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(w[0])));
  if (std::strcmp(w, "second") == 0) {
    copy_field(w, "two");
    copy_field(n->key, "two");
  }
  if (tree_feature(n, sym::ORDNUM) != 0 && classify_number_text(w) != 1) ordinal_to_cardinal(w, sizeof w);
  char t[kNumberTextSize] = "";
  if (n->POS == sym::ADV && tree_feature(n, sym::ORDNUM) == 1) {
    // An ordinal adverb that opens or closes its verb's clause says in which
    // place ("Third, close the window", "Do this step third"): 세 번째로; the bare
    // ordinal 세 번째 reads there as a word left hanging before a verb. One
    // inside a phrase or before the verb's noun ("the second 3D object",
    // "at the first line" read as the verb's adverb) stays the determiner.
    numeral(t, w, 0);
    native_numeral_forms(t);
    const int opens = tree_feature(n, sym::SENTBEGIN) == 1 || tree_feature(n, sym::SBEGIN) == 1;
    if (n->parent != nullptr && n->parent->POS == sym::VERB && (opens || n->next == nullptr)) {
      char particle[16];
      copy_kword(particle, kAdverbialParticle6);
      str_append(t, particle);
    }
    store_numeral(n, w, t);
    return;
  }
  if (!is_one_of_codes(n->POS, sym::NOUN, sym::PRON, sym::ADJ)) return;
  int kind = classify_number_text(w);
  if (kind != 1 && tree_feature(n, sym::DGTNUM) == 1) {
    // Digits of the value; a text that is no number keeps its word.
    double value = english_number_value(n->key);
    if (value >= 0) format_field(n->key, sizeof n->key, "%.0f", std::trunc(value));
    return;
  }
  treenode *head = n->parent;
  int ordinal = tree_feature(n, sym::ORDNUM) != 0;
  // "two months", "five years": a cardinal counts lengths of time, 2개월 and
  // 5년, not the calendar's 2월 (February) or 연도.
  if (!ordinal && head != nullptr && head->POS == sym::NOUN) {
    if (equals_kword(head->key, kMonthNoun)) copy_kword(head->key, kCounterMonths);
    else if (equals_kword(head->key, kYearNoun)) copy_kword(head->key, kDateYear);
  }
  // "a few" (the lattice marks it a number) counts an amount left open:
  // 몇, before its unit or as the count of a counter.
  if (std::strcmp(w, "few") == 0) {
    copy_kword(n->key, kFewNumeral);
    n->POS = sym::DET;
    return;
  }
  int forms = 1;
  switch (kind) {
    case 1:
      digit_numeral(n, w, t);
      break;
    case 8:
      transfer_trace("NUM: %s = digit alpha exp\n", w);
      numeral(t, w, 4);
      if (ordinal) {
        head_word_numeral_mode(head, &forms);
        if (forms) native_numeral_forms(t);
      }
      break;
    case 4:
      transfer_trace("NUM: %s = alpha exp\n", w);
      if (!ordinal) {
        word_numeral(n, w, t);
      } else if (head != nullptr && (head->POS == sym::NOUN || head->POS == sym::PRON)) {
        numeral(t, w, head_word_numeral_mode(head, &forms));
        if (forms) native_numeral_forms(t);
        if (std::strcmp(w, "one") == 0 && is_in_table(head->key, kFirstPlainNouns)) copy_kword(t, kOrdinalFirst);
        n->POS = sym::DET;
      } else {
        if (!korean_fraction(n, t, sizeof t, w)) {
          numeral(t, w, 0);
          native_numeral_forms(t);
        }
        n->POS = sym::NOUN;
      }
      break;
    default:
      transfer_trace("  unknown type '%s'\n", w);
      return;
  }
  store_numeral(n, w, t);
}

// 1 when the text is digits (with thousands commas): 2, 1,000.
static int is_digit_numeral(const char *text) {
  if (!std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
  for (const char *p = text; *p != '\0'; ++p)
    if (!std::isdigit(static_cast<unsigned char>(*p)) && *p != ',') return 0;
  return 1;
}

// 1 when the key begins with a Korean letter (the working form sets the
// high bit of every letter).
static int is_korean_key(const char *key) { return (static_cast<unsigned char>(key[0]) & 0x80) != 0 ? 1 : 0; }

// 1 when the noun is itself a unit or counter that a numeral stands before
// (5분, 3개월, 세 사람, 삼 세기).
static int is_counter_noun(const char *word) {
  return is_in_table(word, kCounterDigitsUnit) || is_in_table(word, kCounterNative) ||
         is_one_of_kwords(word, kCounterMonths, kCounterDay, kDateYear, kClockMinute, kClockHour, kPersonNoun,
                          kCounterSino, kCounterFullNative);
}

// The adverbs that bound or round a number ("at most 10", "about 10").
// Those that Korean says as a word before a number (최대, 약) stand between
// noun and number (파일 최대 10개, 약 5분); an adverb proper (적어도, 정확히,
// 거의) inside the noun phrase reads broken (열 정확히 한 개), so it leads the
// count made an attribute of the noun (정확히 한 개의 열). Others ("the first
// three letters", "down one line") belong to no amount.
// "no fewer than" and "no less than" (최소) are one adverb that the phrase
// pass names by one of its words.
static const char *const kAmountAdverbs[] = {"most", "about", "approximately", "around", "no", "fewer", "less"};
static const char *const kPhraseAdverbs[] = {"least", "only", "just", "exactly", "nearly", "almost", "roughly"};

// 1 when the adverb of a number leads the whole noun phrase.
static int adverb_before_phrase(const treenode *adverb) { return in_list(adverb->name, kPhraseAdverbs); }

// The one adverb of kAmountAdverbs or kPhraseAdverbs under a number, a word
// of its own; null when the number has no such child or has other words
// under it. A phrase adverb also needs the head noun to have no other words
// before it, which would stand between the count and the noun (적어도 한 개의
// Smart Tag 확장 would leave "Smart Tag" out).
static treenode *number_adverb(treenode *head, treenode *number) {
  treenode *adverb = number->child;
  if (adverb == nullptr || adverb->next != nullptr || adverb->child != nullptr || adverb->POS != sym::ADV ||
      adverb->relation != sym::MODS || !is_korean_key(adverb->key))
    return nullptr;
  if (in_list(adverb->name, kAmountAdverbs)) return adverb;
  if (!adverb_before_phrase(adverb)) return nullptr;
  // A count said before a noun of "of" would stack two 의 (두 개의 열의
  // 범위); the bare numeral reads better there (두 열의 범위).
  if (equals_kword(head->particle, kGenitive) || equals_kword(head->f1, kGenitive)) return nullptr;
  for (const treenode *c = head->child; c != nullptr; c = c->next)
    if (c != number && c != head) return nullptr;
  return adverb;
}

// The number child that counts the noun: a cardinal numeral of its own, with
// no words under it; null when none. With `adverb` the numeral may also hold
// the adverb of number_adverb, given back there (null when it has none).
static treenode *counting_number_with(treenode *head, treenode **adverb) {
  if (head->POS != sym::NOUN) return nullptr;
  for (treenode *c = head->child; c != nullptr; c = c->next) {
    if (c == head || (c->relation != sym::NMODS && c->relation != sym::AMODS) || tree_feature(c, sym::KNUM) == 0)
      continue;
    if (tree_feature(c, sym::ORDNUM) != 0 || c->dict[0] == '$') return nullptr;
    if (c->child == nullptr) return c;
    if (adverb == nullptr || (*adverb = number_adverb(head, c)) == nullptr) return nullptr;
    return c;
  }
  return nullptr;
}

static treenode *counting_number(treenode *head) { return counting_number_with(head, nullptr); }

// "Three users logged in": counted things that no "the" points back to are
// new to the sentence (사용자 세 명이 로그인했습니다).
static void mark_counted_new(treenode *head) {
  if (tree_feature(head, sym::DEF) != 1) set_tree_feature(head, sym::INDEF, 1);
}

// "three days" made a native numeral before 날 (세 날), which Korean does
// not count so: one day is 하루, more days digits before 일 (3일). "One day"
// as a time adverb ("One day, he came") means some day and is left alone.
// A few days are 며칠. The adverb of the number, if any, stands before the
// count (최대 2일, 적어도 하루).
static void count_days(treenode *head, treenode *n, const treenode *adverb) {
  if (equals_kword(n->key, kFewNumeral)) {  // "a few days": 며칠
    if (adverb != nullptr) return;
    copy_kword(head->key, kFewDays);
    delete_child(head, n);
    mark_counted_new(head);
    return;
  }
  const double value = english_number_value(n->name);
  if (value < 1 || value != std::trunc(value) || (value == 1 && head->relation == sym::MODS)) return;
  char text[kNumberTextSize] = "";
  if (adverb != nullptr) format_field(text, sizeof text, "%s ", adverb->key);
  char count[kNumberTextSize];
  if (value == 1) {
    copy_kword(count, kCountedOneDay);
    str_append(text, count);
  } else {
    format_field(count, sizeof count, "%.0f", value);
    str_append(text, count);
    char counter[32];
    copy_kword(counter, kCounterDay);
    str_append(text, counter);
  }
  if (std::strlen(text) >= sizeof head->key) return;
  transfer_trace("NUM: '%s' days\n", n->name);
  copy_field(head->key, text);
  delete_child(head, n);
  mark_counted_new(head);
}

// The content of a measure ("a cup of tea"): its "of" phrase, a noun with
// no words of its own under it; null when none.
static treenode *measured_content(treenode *head) {
  for (treenode *c = head->child; c != nullptr; c = c->next)
    if (c != head && (c->relation == sym::POSS || c->relation == sym::ADJUNCT) && c->POS == sym::NOUN && c->child == nullptr &&
        std::strcmp(c->etext, "of") == 0)
      return c;
  return nullptr;
}

static const char *measure_counter(const treenode *head, const treenode *content) {
  for (const auto &row : kMeasureCounters)
    if (std::strcmp(head->name, row[0]) == 0 && (row[1][0] == '*' || std::strcmp(content->name, row[1]) == 0))
      return row[2];
  return nullptr;
}

// "a loaf of bread", "two cups of tea": Korean counts what the measure holds
// and makes the measure its counter (빵 한 덩어리, 차 두 잔); the measure with
// the content for its possessor read 빵의 덩어리. "a" counts one; a measure
// with neither a number nor "a" ("the cup of tea") is left as it is.
static void join_measure(treenode *head) {
  if (head->POS != sym::NOUN) return;
  treenode *content = measured_content(head);
  if (content == nullptr || !is_korean_key(content->key)) return;
  const char *counter = measure_counter(head, content);
  if (counter == nullptr) return;
  treenode *n = counting_number(head);
  char number[32];
  if (n != nullptr) copy_field(number, n->key);
  else if (tree_feature(head, sym::INDEF) == 1 && tree_feature(head, sym::PLUR) != 1) copy_kword(number, kOrdinalOneAttributive);
  else return;
  char text[kNumberTextSize], word[32];
  copy_kword(word, counter);
  copy_field(text, content->key);
  str_append(text, " ");
  str_append(text, number);
  if (!is_digit_numeral(number)) str_append(text, " ");  // 차 두 잔, 차 2잔
  str_append(text, word);
  // A content too long to take its count keeps the measure as it was.
  if (std::strlen(text) >= sizeof head->key) return;
  transfer_trace("NUM: '%s' measures '%s'\n", head->name, content->name);
  copy_field(head->key, text);
  if (n != nullptr) delete_child(head, n);
  delete_child(head, content);
  mark_counted_new(head);
}

// The row of kNumberedParts for an English noun, null when it has none.
static const char *numbered_part_counter(const char *english) {
  char name[32];
  copy_field(name, english);
  str_lower(name);
  for (const auto &row : kNumberedParts)
    if (std::strcmp(name, row[0]) == 0) return row[1];
  return nullptr;
}

// The one child of `head` that modifies it before a noun (NMODS or AMODS),
// a word with nothing under it; null when it has none or more than one.
static treenode *only_noun_modifier(treenode *head) {
  treenode *found = nullptr;
  for (treenode *c = head->child; c != nullptr; c = c->next) {
    if (c == head || (c->relation != sym::NMODS && c->relation != sym::AMODS)) continue;
    if (found != nullptr || c->child != nullptr) return nullptr;
    found = c;
  }
  return found;
}

// "Chapter 5", "step 2", "Section 8.1.2": the parse makes the number the
// head and the part's name its modifier, or the other way round, which
// read 장 5 and 구역 8.1.2; Korean counts the part after the number (5장,
// 2단계, 8.1.2절). Only a bare name and a bare number after it join: "the
// last chapter", "5 and 6" or "5 chapters" is left as it is.
static void join_numbered_part(treenode *head) {
  if (head->POS != sym::NOUN) return;
  treenode *other = only_noun_modifier(head);
  if (other == nullptr || other->POS != sym::NOUN) return;
  const treenode *number = head, *part = other;
  if (!is_part_number(head->name)) {
    number = other;
    part = head;
  }
  // A number before the name counts the parts ("the 5 steps": 단계 5개);
  // only one after it names one of them.
  if (!is_part_number(number->name) || std::strcmp(number->key, number->name) != 0 ||
      is_part_number(part->name) || number->DINDEX < part->DINDEX)
    return;
  const char *row = numbered_part_counter(part->name);
  if (row == nullptr) return;
  char text[kNumberTextSize], counter[32];
  copy_kword(counter, row);
  copy_field(text, number->name);
  str_append(text, counter);
  if (std::strlen(text) >= sizeof head->key) return;
  transfer_trace("NUM: '%s' numbers '%s'\n", number->name, part->name);
  copy_field(head->key, text);
  delete_child(head, other);
}

// "two cells", "the three tabs": a native numeral from two to ten stands
// before the thing it counts, as its determiner (두 셀, 세 탭); the counter
// after the noun (셀 두 개) is said of a count that stands apart. Ways and
// kinds take 가지 (세 가지 방법); from five on, and for things said to be
// there (탭이 있다) or described by other words, the count takes 개 and the
// genitive (다섯 개의 셀, 세 개의 탭이 있습니다, 두 개의 빨간 셀). "all" follows the counted noun (네 테두리 모두). Returns 0
// and changes nothing for a count that keeps its counter after the noun: a
// noun with a counter of its own (책 두 권), people and animals (사용자 세
// 명), "one" (한 셀 would read as "a certain cell"), the larger numbers, a
// count with an adverb of amount, a bounded amount (파일 두 개 이상) and the
// means of a deed.
static int numeral_before_noun(treenode *head, treenode *n, const treenode *adverb) {
  static const char *const kBounds[] = {"more", "less", "fewer"};
  const int bounded = head->particle[0] == ' ' || (head->parent != nullptr && in_list(head->parent->name, kBounds));
  // Things one works with are counted as tools in hand (도끼 두 개로).
  const int means = std::strcmp(head->etext, "with") == 0 &&
                    (is_one_of_kwords(head->particle, kAdjunctEnding, kAdjunctEndingLong) ||
                     is_one_of_kwords(head->f1, kAdjunctEnding, kAdjunctEndingLong));
  if (adverb != nullptr || n->POS != sym::DET || is_digit_numeral(n->key) || bounded || means || tree_feature(head, sym::HUMAN) == 1 ||
      tree_feature(head, sym::ANIM) == 1)
    return 0;
  for (const auto &row : kNounCounters)
    if (equals_kword(head->key, row[0])) return 0;
  // A number after its noun names the one thing (page two is 2페이지), it
  // counts none (두 페이지).
  if (head->DINDEX >= 0 && n->DINDEX > head->DINDEX) return 0;
  const double value = english_number_value(n->name);
  if (value < 2 || value > 10 || value != std::trunc(value)) return 0;
  char text[kNumberTextSize], word[32];
  copy_field(text, n->key);
  const int there = head->parent != nullptr && equals_kword(head->parent->key, kExistWord) &&
                    (head->relation == sym::SUBJ || head->relation == sym::SCOMP);
  // Other words after the number would stand between the bare numeral and
  // the noun (두 별도 파일); the count with its counter leads them (두 개의
  // 별도 파일). Words said before the number stay before it and leave the
  // bare numeral next to its noun (마지막 두 행, 다른 두 파일).
  int described = 0;
  for (const treenode *c = head->child; c != nullptr; c = c->next)
    if (c != head && c != n && (c->relation == sym::NMODS || c->relation == sym::AMODS) &&
        std::strcmp(c->name, "all") != 0 && !(c->DINDEX >= 0 && c->DINDEX < n->DINDEX))
      described = 1;
  if (is_in_table(head->key, kKindNouns)) {
    copy_kword(word, kCountedKind);
    format_field(text, sizeof text, "%s %s", n->key, word);
  } else if (value >= 5 || there || described) {
    // A noun of "of" would stack two 의 (여덟 개의 조건의 합계).
    if (equals_kword(head->particle, kGenitive) || equals_kword(head->f1, kGenitive)) return 0;
    char genitive[16];
    copy_kword(word, kCountedThing);
    copy_kword(genitive, kGenitive);
    format_field(text, sizeof text, "%s %s%s", n->key, word, genitive);
  }
  if (std::strlen(text) >= sizeof n->key) return 0;
  treenode *all = nullptr;
  for (treenode *c = head->child; c != nullptr; c = c->next)
    if (c != head && c->POS == sym::DET && c->child == nullptr && std::strcmp(c->name, "all") == 0) all = c;
  if (all != nullptr) {
    char key[kNumberTextSize];
    copy_kword(word, kAllOfThemWord);
    format_field(key, sizeof key, "%s %s", head->key, word);
    if (std::strlen(key) >= sizeof head->key) return 0;
    copy_field(head->key, key);
    delete_child(head, all);
  }
  transfer_trace("NUM: '%s' stands before '%s'\n", text, head->key);
  copy_field(n->key, text);
  mark_counted_new(head);
  return 1;
}

void join_counted_number(treenode *head) {
  treenode *adverb = nullptr;
  treenode *n = counting_number_with(head, &adverb);
  // A noun left in English ("0m") counts nothing in Korean.
  if (n == nullptr || !is_korean_key(head->key)) return;
  const int digits = is_digit_numeral(n->key);
  // "at most 10 files": the adverb stays with its number, before it and
  // after the noun (파일 최대 10개, 약 5분), or leads the count before the
  // noun (적어도 두 개의 창); the cases below without room for it keep the
  // noun as it is.
  if (adverb != nullptr && !digits && n->POS != sym::DET) return;
  if (adverb != nullptr && begins_with_kword(head->key, kPersonNoun)) return;
  if (equals_kword(head->key, kNumberDay) && digits) copy_kword(head->key, kCounterDay);  // 10일
  // "at most two days": 최대 2일, never 최대 두 날.
  if (equals_kword(head->key, kNumberDay) && !digits && n->POS == sym::DET) {
    count_days(head, n, adverb);
    return;
  }
  char text[kNumberTextSize] = "";
  if (begins_with_kword(head->key, kPersonNoun)) {
    // "3 people": 3명; "three people": 세 사람, never 사람들 after a number.
    if (digits) {
      copy_field(text, n->key);
      char word[32];
      copy_kword(word, kCountedPerson);
      str_append(text, word);
      if (std::strlen(text) >= sizeof head->key) return;
      copy_field(head->key, text);
      delete_child(head, n);
    } else {
      copy_kword(head->key, kPersonNoun);
    }
    mark_counted_new(head);
    return;
  }
  if (is_counter_noun(head->key) || tree_feature(head, sym::TIME) == 1) {
    // "5 minutes": the digits stand close before the unit; a native numeral
    // (세 사람) stays a word before it.
    if (!digits) return;
    if (adverb != nullptr) {
      copy_field(text, adverb->key);
      str_append(text, " ");
    }
    str_append(text, n->key);
    str_append(text, head->key);
  } else {
    // Only a native numeral made for a counter (두, 세) or digits count.
    if (!digits && n->POS != sym::DET) return;
    if (numeral_before_noun(head, n, adverb)) return;
    const char *counter = tree_feature(head, sym::HUMAN) == 1  ? kCountedPerson
                          : tree_feature(head, sym::ANIM) == 1 ? kCountedAnimal
                                                              : kCountedThing;
    for (const auto &row : kNounCounters)
      if (equals_kword(head->key, row[0])) counter = row[1];
    char word[32];
    copy_kword(word, counter);
    if (adverb != nullptr && adverb_before_phrase(adverb)) {
      // 정확히 한 개의 열, 적어도 2개의 셀
      char genitive[16];
      copy_kword(genitive, kGenitive);
      format_field(text, sizeof text, "%s %s%s%s%s %s", adverb->key, n->key, digits ? "" : " ", word, genitive,
                   head->key);
    } else {
      str_append(text, head->key);
      str_append(text, " ");
      if (adverb != nullptr) {
        str_append(text, adverb->key);
        str_append(text, " ");
      }
      str_append(text, n->key);
      if (!digits) str_append(text, " ");
      str_append(text, word);
    }
  }
  // A noun too long to take its number keeps the number before it.
  if (std::strlen(text) >= sizeof head->key) return;
  transfer_trace("NUM: '%s' counts '%s'\n", n->key, head->key);
  copy_field(head->key, text);
  delete_child(head, n);
  mark_counted_new(head);
}

// "He is five years old" is an age: Korean counts the years of a person or
// an animal in 살 with the native numeral (다섯 살), and "old" says nothing
// more (오래된 5년 reads the years as a length of old time). A thing's years
// are no 살.
static int of_living_subject(const treenode *head) {
  if (head->parent == nullptr || head->relation != sym::SCOMP) return 0;
  for (const treenode *c = head->parent->child; c != nullptr; c = c->next)
    if (c->relation == sym::SUBJ) return tree_feature(c, sym::HUMAN) == 1 || tree_feature(c, sym::ANIM) == 1;
  return 0;
}

static void age_in_years(treenode *head) {
  if (head->POS != sym::NOUN || !equals_kword(head->key, kYearNoun) || !of_living_subject(head)) return;
  treenode *old = nullptr, *number = nullptr;
  for (treenode *c = head->child; c != nullptr; c = c->next) {
    if (c->relation == sym::AMODS && std::strcmp(c->name, "old") == 0 && c->child == nullptr) old = c;
    if (tree_feature(c, sym::KNUM) != 0 && tree_feature(c, sym::ORDNUM) == 0) number = c;
  }
  if (old == nullptr || number == nullptr) return;
  delete_child(head, old);
  copy_kword(head->key, kAgeCounter);
  transfer_trace("NUM: years old is an age\n");
}

int transfer_number_exp(treenode *node) {
  if (node == nullptr) return 0;
  strip_dollar_sign(node);
  age_in_years(node);
  build_number_expression(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) transfer_number_exp(c);
  return 1;
}

// The one child of a node that says which of a row it is: an ordinal, or
// "first" read as an adverb, a word with nothing under it; null when the
// node has none or other children.
static treenode *place_in_row(treenode *node) {
  treenode *c = node->child;
  if (c == nullptr || c == node || c->next != nullptr || c->child != nullptr) return nullptr;
  if (tree_feature(c, sym::ORDNUM) != 0 || (c->POS == sym::ADV && std::strcmp(c->name, "first") == 0)) return c;
  return nullptr;
}

// "the first three letters", "the first one": the parse reads "first" as
// the adverb of the number (먼저 세 문자, 먼저 하나), which says a step done
// before. Before a count it is where the count begins (처음 세 문자); before
// "one" it is the ordinal of a thing, and "one" the thing (첫 번째 것,
// 두 번째 것).
static void first_of_row(treenode *node) {
  if (tree_feature(node, sym::KNUM) == 0 || tree_feature(node, sym::ORDNUM) != 0 || node->dict[0] == '$') return;
  treenode *place = place_in_row(node);
  if (place == nullptr) return;
  const int first = std::strcmp(place->name, "first") == 0;
  if (std::strcmp(node->name, "one") == 0 && equals_kword(node->key, kOrdinalOne) &&
      tree_feature(node, sym::DEF) == 1) {
    if (first && place->POS == sym::ADV) {
      char ordinal[kNumberTextSize], suffix[32];
      copy_kword(ordinal, kOrdinalFirst);
      copy_kword(suffix, kOrdinalSuffix);
      str_append(ordinal, suffix);
      copy_field(place->key, ordinal);
    }
    copy_kword(node->key, kGenericNoun);
    transfer_trace("NUM: an ordinal one is a thing\n");
    return;
  }
  if (first && place->POS == sym::ADV && english_number_value(node->name) >= 2) {
    copy_kword(place->key, kFirstOfCount);
    transfer_trace("NUM: the first of a count\n");
  }
}

void join_counted_numbers(treenode *node) {
  if (node == nullptr) return;
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) join_counted_numbers(c);
  first_of_row(node);
  join_measure(node);
  join_numbered_part(node);
  join_counted_number(node);
}

}  // namespace vorlam
