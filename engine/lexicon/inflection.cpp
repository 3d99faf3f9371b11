// The inflection analysis: the readings of a word form from the base
// dictionary's lines of the form itself and of its stems.
//
// Each rule strips one ending (plural -s/-es/-ies, possessive 's and s',
// verb -s, -ed, -ing, comparative -er, superlative -est, adverb -ly), tries
// the stems that English spelling allows (a restored "e", "y" for "i", an
// undoubled consonant), and makes at most one reading from the first stem
// reading of the part of speech it needs, when the stem's spelling and its
// info flags allow the inflection. The base dictionary lists every form that
// these rules cannot derive (went, children, better) as a line of its own, so
// the rules and the dictionary's generator must stay in step.
#include <cctype>
#include <cstring>

#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"

namespace vorlam {

constexpr std::size_t kStemSize = kMaxLookupWord + 2;  // a stem with an "e" or "y" put back, and the terminator

// ---- spelling tests ----

static int is_vowel(char c) { return c != '\0' && std::strchr("aeiouy", c) != nullptr; }

static char last_letter(const char *s) {
  std::size_t n = std::strlen(s);
  return n > 0 ? s[n - 1] : '\0';
}

// The word is longer than the suffix and ends with it.
static int ends_with(const char *word, const char *suffix) {
  return std::strlen(word) > std::strlen(suffix) && has_suffix(word, suffix);
}

static int ends_sibilant(const char *s) {
  char c = last_letter(s);
  if (c != '\0' && std::strchr("sSxXzZ", c) != nullptr) return 1;
  return has_suffix(s, "sh") || has_suffix(s, "SH") || has_suffix(s, "ch") || has_suffix(s, "CH");
}

// At least three letters, the last `last`, the one before it a consonant.
static int ends_consonant_and(const char *s, char last) {
  std::size_t n = std::strlen(s);
  return n >= 3 && s[n - 1] == last && !is_vowel(s[n - 2]);
}
static int ends_consonant_y(const char *s) { return ends_consonant_and(s, 'y'); }

static int syllable_count(const char *s) {
  int count = 0;
  for (std::size_t i = 0; s[i] != '\0'; ++i)
    if (is_vowel(s[i]) && (i == 0 || !is_vowel(s[i - 1]))) ++count;
  if (ends_consonant_and(s, 'e') && count >= 2) --count;  // a silent final e
  return count;
}

// The last two letters are one doubled consonant that English doubles
// before -ed and -ing ("stopp", "runn").
static int has_doubled_consonant(const char *s) {
  std::size_t n = std::strlen(s);
  return n >= 2 && s[n - 1] == s[n - 2] && !is_vowel(s[n - 1]) && std::strchr("bdgklmnprt", s[n - 1]) != nullptr;
}

// May the stem take -er and -est? Short words may, long ones may not;
// between them the ending decides, and last the stress flag (info bit 1).
static int er_est_allowed(const char *stem, int info) {
  int syllables = syllable_count(stem);
  if (syllables == 1) return 1;
  if (syllables >= 3 && !(stem[0] == 'u' || (stem[0] != '\0' && stem[1] == 'n'))) return 0;
  if (has_suffix(stem, "ly")) return 0;
  if (ends_consonant_y(stem)) return 1;
  for (const char *end : {"er", "ow", "le", "ture", "some"})
    if (has_suffix(stem, end)) return 1;
  return info % 2 == 1;
}

// Does the stem double its last consonant before -ed and -ing? It must end
// in consonant, vowel, consonant; a stem of two or more syllables only when
// its last syllable is stressed (info bit 1).
static int doubling_allowed(const char *stem, int info) {
  std::size_t n = std::strlen(stem);
  if (n > 0 && std::strchr("cfhjqvwxz", stem[n - 1]) != nullptr) return 0;
  if (n < 3 || is_vowel(stem[n - 3]) || !is_vowel(stem[n - 2]) || is_vowel(stem[n - 1])) return 0;
  if (syllable_count(stem) == 1) return 1;
  return info % 2 == 1;
}

// The spelling checks of the rules, by kind.
static int check_stem(const char *stem, int info, int kind) {
  std::size_t n = std::strlen(stem);
  switch (kind) {
    case 1:
    case 4:
      return n >= 2 && !ends_sibilant(stem);
    case 2:
    case 5:
      return n >= 2 && ends_sibilant(stem);
    case 3:
      return n >= 2 && ends_consonant_y(stem);
    case 9:
      return er_est_allowed(stem, info);
    case 10:
      return doubling_allowed(stem, info);
    case 11:
      return !doubling_allowed(stem, info) && !ends_consonant_y(stem);
    case 12:
      return ends_consonant_y(stem);
    default:
      return 1;
  }
}

// The word takes no regular plural or comparison.
static int info_blocks_inflection(int info) { return info >= 128 || (info >= 64 && (info & 32) != 0); }
// The verb takes no regular -s.
static int info_blocks_verb_s(int info) { return info >= 128; }

static int takes_es(const char *s) {
  return has_suffix(s, "s") || has_suffix(s, "x") || has_suffix(s, "sh") || has_suffix(s, "ch") || has_suffix(s, "th");
}

// ---- stems and readings ----

// stem := word less its last `cut` characters, then `add`.
static void stem_of(char (&stem)[kStemSize], const char *word, std::size_t cut, const char *add) {
  int last = static_cast<int>(std::strlen(word)) - static_cast<int>(cut) - 1;
  substring(stem, word, 0, last);
  str_append(stem, add);
}

static RootNode *select_reading_pos(RootNode *list, int pos) {
  while (list != nullptr && list->pos != pos) list = list->next;
  return list;
}

// The first reading of part of speech `pos` on the line of s.
static RootNode *lookup_pos(const char *s, int pos) { return select_reading_pos(lookup_base_dic(s), pos); }

// A new reading made from r with `lemma`; the tag fields, the probability and
// the subcat info are not copied.
static RootNode *copy_reading(const RootNode *r, const char *lemma) {
  RootNode *m = new_root_node();
  copy_field(m->lemma, lemma);
  m->pos = r->pos;
  m->form = r->form;
  m->type = r->type;
  m->number = r->number;
  m->case_ = r->case_;
  m->person = r->person;
  m->info = r->info;
  copy_field(m->others, r->others);
  return m;
}

static RootNode *with_number(RootNode *r, int number) {
  r->number = number;
  return r;
}

static RootNode *with_form(RootNode *r, int form, int number) {
  r->form = form;
  if (number != 0) r->number = number;
  return r;
}

// list + more; returns the head.
static RootNode *append_readings(RootNode *list, RootNode *more) {
  if (list == nullptr) return more;
  RootNode *last = list;
  while (last->next != nullptr) last = last->next;
  last->next = more;
  return list;
}

// The word's own readings: an empty lemma is the word, a verb without form
// is its base form.
static RootNode *lookup_base_form(const char *word) {
  RootNode *list = lookup_base_dic(word);
  for (RootNode *r = list; r != nullptr; r = r->next) {
    if (r->lemma[0] == '\0') copy_field(r->lemma, word);
    if (r->pos == kPosVerb && r->form == 0) r->form = 40;
  }
  return list;
}

// ---- the rules ----

static RootNode *noun_plural_rule(const char *word) {
  if (!ends_with(word, "s")) return nullptr;
  char s[kStemSize];
  stem_of(s, word, 1, "");
  const RootNode *r = lookup_pos(s, kPosNoun);
  if (r != nullptr && !info_blocks_inflection(r->info) && check_stem(s, r->info, 1))
    return with_number(copy_reading(r, s), 2);
  if (!ends_with(s, "e")) return nullptr;
  char s2[kStemSize];
  stem_of(s2, s, 1, "");  // "boxe" -> "box"
  if (RootNode *found = lookup_base_dic(s2)) {
    r = select_reading_pos(found, kPosNoun);
    if (r != nullptr && !info_blocks_inflection(r->info) && check_stem(s2, r->info, 2))
      return with_number(copy_reading(r, s2), 2);
  } else if (ends_with(s2, "i")) {
    char s3[kStemSize];
    stem_of(s3, s2, 1, "y");  // "fli" -> "fly"
    r = lookup_pos(s3, kPosNoun);
    if (r != nullptr && !info_blocks_inflection(r->info) && check_stem(s3, r->info, 3))
      return with_number(copy_reading(r, s3), 2);
  }
  return nullptr;
}

// A possessive: the readings of the stem and of its plural reading. An
// unknown stem is guessed a noun; else its first noun reading (or pronoun
// reading) is made possessive, when the stem passes the check of `kind`.
static RootNode *possessive_rule(const char *word, const char *ending, int kind) {
  if (!ends_with(word, ending)) return nullptr;
  char s[kStemSize];
  stem_of(s, word, std::strlen(ending), "");
  RootNode *list = append_readings(lookup_base_form(s), noun_plural_rule(s));
  if (list == nullptr) {
    RootNode *guess = new_root_node();
    copy_field(guess->lemma, s);
    guess->pos = kPosNoun;
    guess->form = 1;
    guess->type = kTypeGuess;
    return guess;
  }
  const RootNode *r = select_reading_pos(list, kPosNoun);
  if (r == nullptr) r = select_reading_pos(list, kPosPronoun);
  if (r == nullptr || !check_stem(s, r->info, kind)) return nullptr;
  return with_form(copy_reading(r, s), 1, 0);
}

static RootNode *possessive_s_rule(const char *word) { return possessive_rule(word, "'s", 0); }
static RootNode *possessive_plural_rule(const char *word) { return possessive_rule(word, "'", 5); }

static RootNode *verb_s_rule(const char *word) {
  if (!ends_with(word, "s")) return nullptr;
  char s[kStemSize];
  stem_of(s, word, 1, "");
  const RootNode *r = lookup_pos(s, kPosVerb);
  if (r != nullptr && !info_blocks_verb_s(r->info)) return with_form(copy_reading(r, s), 4, 1);
  if (!ends_with(s, "e")) return nullptr;
  char s2[kStemSize];
  stem_of(s2, s, 1, "");
  if (lookup_base_dic(s2) != nullptr && takes_es(s2)) {  // "pushes"
    r = lookup_pos(s2, kPosVerb);
    if (r != nullptr) return with_form(copy_reading(r, s2), 4, 1);
  } else if (ends_with(s2, "i")) {  // "tries"
    char s3[kStemSize];
    stem_of(s3, s2, 1, "y");
    r = lookup_pos(s3, kPosVerb);
    if (r != nullptr && !info_blocks_verb_s(r->info)) return with_form(copy_reading(r, s3), 4, 1);
  }
  return nullptr;
}

static RootNode *past_ed_rule(const char *word) {
  if (!ends_with(word, "ed")) return nullptr;
  char s[kStemSize];
  stem_of(s, word, 1, "");  // "liked" -> "like"
  const RootNode *r = lookup_pos(s, kPosVerb);
  if (r != nullptr) return with_form(copy_reading(r, s), 3, 0);
  stem_of(s, word, 2, "");
  r = lookup_pos(s, kPosVerb);
  if (r != nullptr && check_stem(s, r->info, 11)) return with_form(copy_reading(r, s), 3, 3);
  char s2[kStemSize];
  if (ends_with(s, "i")) {  // "tried"
    stem_of(s2, s, 1, "y");
    r = lookup_pos(s2, kPosVerb);
    if (r != nullptr && check_stem(s2, r->info, 12)) return with_form(copy_reading(r, s2), 3, 3);
  } else if (has_doubled_consonant(s)) {  // "stopped"
    stem_of(s2, s, 1, "");
    r = lookup_pos(s2, kPosVerb);
    if (r != nullptr && check_stem(s2, r->info, 10)) return with_form(copy_reading(r, s2), 3, 3);
  }
  return nullptr;
}

static RootNode *ing_rule(const char *word) {
  if (!ends_with(word, "ing")) return nullptr;
  char s[kStemSize];
  stem_of(s, word, 3, "e");  // "making" -> "make"
  const RootNode *r = lookup_pos(s, kPosVerb);
  if (r != nullptr) return with_form(copy_reading(r, s), 16, 0);
  stem_of(s, word, 3, "");
  r = lookup_pos(s, kPosVerb);
  if (r != nullptr) return with_form(copy_reading(r, s), 16, 0);
  if (!has_doubled_consonant(s)) return nullptr;
  char s2[kStemSize];
  stem_of(s2, s, 1, "");  // "runn" -> "run"
  r = lookup_pos(s2, kPosVerb);
  if (r != nullptr && check_stem(s2, r->info, 10)) return with_form(copy_reading(r, s2), 16, 0);
  return nullptr;
}

// The stems of a word less `ending`, in the order tried: with an "e" put
// back, as it is, and with "y" for a final "i". Returns how many there are.
static int stem_candidates(const char *word, const char *ending, char (&stems)[3][kStemSize]) {
  std::size_t cut = std::strlen(ending);
  stem_of(stems[0], word, cut, "e");
  stem_of(stems[1], word, cut, "");
  if (!ends_with(stems[1], "i")) return 2;
  stem_of(stems[2], stems[1], 1, "y");
  return 3;
}

// Comparative (form 1) or superlative (form 2) of an adjective or adverb.
static RootNode *compare_rule(const char *word, const char *ending, int pos, int form) {
  if (!ends_with(word, ending)) return nullptr;
  char stems[3][kStemSize];
  int n = stem_candidates(word, ending, stems);
  for (int i = 0; i < n; ++i) {
    const RootNode *r = lookup_pos(stems[i], pos);
    if (r != nullptr && !info_blocks_inflection(r->info) && check_stem(stems[i], r->info, 9))
      return with_form(copy_reading(r, stems[i]), form, 0);
  }
  return nullptr;
}

static RootNode *adj_er_rule(const char *word) { return compare_rule(word, "er", kPosAdjective, 1); }
static RootNode *adv_er_rule(const char *word) { return compare_rule(word, "er", kPosAdverb, 1); }
static RootNode *adj_est_rule(const char *word) { return compare_rule(word, "est", kPosAdjective, 2); }
static RootNode *adv_est_rule(const char *word) { return compare_rule(word, "est", kPosAdverb, 2); }

// An adverb in -ly made from its adjective (type 3). An adjective in -e
// whose -ly form is another word (info bit 2: "one", "only") gives none.
static RootNode *ly_adverb_rule(const char *word) {
  if (!ends_with(word, "ly")) return nullptr;
  char stems[3][kStemSize];
  int n = stem_candidates(word, "ly", stems);
  for (int i = 0; i < n; ++i) {
    const RootNode *r = lookup_pos(stems[i], kPosAdjective);
    if (r == nullptr || info_blocks_inflection(r->info)) continue;
    if (i == 0 && (r->info & 2) != 0) continue;
    RootNode *adverb = copy_reading(r, stems[i]);
    adverb->pos = kPosAdverb;
    adverb->type = 3;
    return adverb;
  }
  return nullptr;
}

// ---- the guess ----

// The pronoun readings of the word lower-cased ("He" in mid-clause), each
// with the word as lemma: the first lower-cased, the others as written.
static RootNode *pronoun_readings_lowercased(const char *word) {
  char lower[kWordTextSize];
  copy_field(lower, word);
  if (!std::islower(static_cast<unsigned char>(lower[0]))) str_lower(lower);
  RootNode *list = nullptr;
  for (RootNode *r = lookup_base_dic(lower); r != nullptr; r = r->next)
    if (r->pos == kPosPronoun) list = append_readings(list, copy_reading(r, list == nullptr ? lower : word));
  return list;
}

// Capital letters and a final "s" ("CDs", "PCs"); the letter before the "s"
// may be of any kind.
static int is_capitals_plural(const char *s) {
  std::size_t n = std::strlen(s);
  if (n < 2 || s[n - 1] != 's') return 0;
  for (std::size_t i = 0; i + 2 < n; ++i)
    if (!std::isupper(static_cast<unsigned char>(s[i]))) return 0;
  return 1;
}

// "Yes", "Gas", "Bus" written with a capital pass the test of capitals and
// an "s" (only the first letter must be a capital), but they are words of
// their own: a small letter before the "s" and a line of the word in lower
// case say so, and their singular ("Ye") is no word at all. "CDs" and "Xs"
// have neither.
static int is_capitalised_word(const char *s) {
  std::size_t n = std::strlen(s);
  if (n < 3 || !std::islower(static_cast<unsigned char>(s[n - 2]))) return 0;
  char lower[kWordTextSize];
  copy_field(lower, s);
  str_lower(lower);
  return lookup_base_dic(lower) != nullptr;
}

static RootNode *guess_unknown_word(const char *word) {
  if (RootNode *pronouns = pronoun_readings_lowercased(word)) return pronouns;
  RootNode *r = new_root_node();
  copy_field(r->lemma, word);
  r->pos = kPosNoun;
  r->type = kTypeGuess;
  if (is_capitals_plural(r->lemma) && !is_capitalised_word(r->lemma)) {
    r->lemma[std::strlen(r->lemma) - 1] = '\0';
    r->number = 2;
  } else {
    r->number = 3;
  }
  return r;
}

// ---- the analysis ----

RootNode *analyse_inflections(const char *word) {
  static RootNode *(*const kRules[])(const char *) = {
      noun_plural_rule, possessive_s_rule, possessive_plural_rule, verb_s_rule, past_ed_rule, ing_rule,
      adj_er_rule,      adv_er_rule,       adj_est_rule,           adv_est_rule};
  RootNode *list = nullptr;
  if (std::strlen(word) <= kMaxLookupWord) {  // a longer word has no line, nor have its stems
    list = lookup_base_form(word);
    for (auto rule : kRules) list = append_readings(list, rule(word));
    if (!readings_have_pos(list, kPosAdverb)) list = append_readings(list, ly_adverb_rule(word));
  }
  return list != nullptr ? list : guess_unknown_word(word);
}

}  // namespace vorlam
