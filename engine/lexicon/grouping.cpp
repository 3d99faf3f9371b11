// Word grouping: after tagging the list is reshaped once more so that the
// parser sees one word where English writes several (numbers, names, phrasal
// verbs, "a hundred", "more beautiful"), a few readings are pruned and the
// words are numbered.
#include <cctype>
#include <cstring>

#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"

namespace vorlam {

// ---- months and weekdays ----

int month_number(const char *word) {
  struct Month {
    const char *word;
    int number;
  };
  // "Feburary" and "Sepember" are misspellings that users write and that the
  // dictionaries have always accepted.
  static const Month kMonths[] = {
      {"Jan.", 1},     {"January", 1},   {"Feb.", 2},       {"February", 2},  {"Feburary", 2},
      {"March", 3},    {"April", 4},     {"May", 5},        {"June", 6},      {"July", 7},
      {"Aug.", 8},     {"August", 8},    {"Sep.", 9},       {"September", 9}, {"Sepember", 9},
      {"Oct.", 10},    {"October", 10},  {"Nov.", 11},      {"November", 11}, {"Dec.", 12},
      {"December", 12},
  };
  for (const Month &m : kMonths)
    if (std::strcmp(word, m.word) == 0) return m.number;
  return 0;
}

int is_weekday(const char *word) {
  static const char *const kDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
  for (const char *d : kDays)
    if (std::strcmp(word, d) == 0) return 1;
  return 0;
}

int is_date_word(const char *word) { return month_number(word) != 0 || is_weekday(word); }

// ---- list edits ----

WordRec *remove_word(WordRec *head, WordRec *w) {
  if (head == w) return w->next;
  for (WordRec *p = head; p != nullptr; p = p->next) {
    if (p->next == w) {
      p->next = w->next;
      break;
    }
  }
  return head;
}

// Unlinks reading r from the word's readings.
static void remove_reading(WordRec *w, RootNode *r) {
  if (w->readings == r) {
    w->readings = r->next;
    return;
  }
  for (RootNode *p = w->readings; p != nullptr; p = p->next) {
    if (p->next == r) {
      p->next = r->next;
      return;
    }
  }
}

static int reading_count(const WordRec *w) {
  int n = 0;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next) ++n;
  return n;
}

static RootNode *first_reading_of_pos(const WordRec *w, int pos) {
  for (RootNode *r = w->readings; r != nullptr; r = r->next)
    if (r->pos == pos) return r;
  return nullptr;
}

// ---- the passes ----

int singular_ics_nouns(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (!is_text(w, "mathematics") && !is_text(w, "physics") && !is_text(w, "optics")) continue;
    for (RootNode *r = w->readings; r != nullptr; r = r->next) {
      if (r->pos != kPosNoun) continue;
      copy_field(r->lemma, w->text);
      r->number = 1;
    }
  }
  return 1;
}

int drop_verb_after_article(WordRec *head) {
  for (WordRec *w = head; w != nullptr && w->next != nullptr; w = w->next) {
    if (w->mark != kMarkOrdinary || (!is_text(w, "the") && !is_text(w, "a") && !is_text(w, "an"))) continue;
    WordRec *n = w->next;
    if (reading_count(n) < 2) continue;
    for (RootNode *r = n->readings; r != nullptr; r = r->next) {
      if (r->pos == kPosVerb && (r->form & 17) == 0) {  // neither a past participle nor an -ing form?
        remove_reading(n, r);
        break;
      }
    }
  }
  return 1;
}

WordRec *join_more_most(WordRec *head) {
  WordRec *w = head;
  while (w != nullptr && w->next != nullptr) {
    WordRec *n = w->next;
    int more = is_text(w, "more");
    if (more || is_text(w, "most")) {
      // With several readings a reading would qualify only by its tag field,
      // which nothing sets: only a single adjective or adverb reading counts.
      RootNode *r = n->readings;
      if (r != nullptr && r->next == nullptr && (r->pos == kPosAdjective || r->pos == kPosAdverb) && r->form != 1 &&
          r->form != 2) {
        r->form = more ? 1 : 2;
        head = remove_word(head, w);
      }
    }
    w = n;
  }
  return head;
}

// A noun reading whose dictionary entry marks it TIME ("hours", "days").
static int is_time_noun(const WordRec *w) {
  const RootNode *noun = w != nullptr ? first_reading_of_pos(w, kPosNoun) : nullptr;
  const DictEntry *e = noun != nullptr ? lookup_word_dic(noun->lemma, sym::NOUN, nullptr) : nullptr;
  return e != nullptr && e->indicators.test(sym::TIME - kIndicFirst);
}

// A phrasal verb whose entry gives it no transitive meaning ("vt ( NIL )" or
// no vt line): it takes no object. A verb the dictionary lacks is taken to
// take one, so that it stays joined.
static int takes_no_object(const char *phrasal_lemma) {
  const DictEntry *e = lookup_word_dic(phrasal_lemma, sym::VERB, nullptr);
  return e != nullptr && (e->text1 == nullptr || e->text1[0] == '\0' || std::strcmp(e->text1, "NIL") == 0);
}

// A phrasal verb that neither the general verb dictionary nor the one of the
// field in use gives any Korean ("end_up", "take_for", "run_by", or
// "run_for" outside politics): joined, its English would stand in the
// Korean, since those two are all that the meanings are looked up in; so the
// verb keeps its own reading and the particle its own. Each verb reading's
// lemma is asked ("lay off" is also the past of "lie"), and the pair as
// written. Without a verb dictionary there is no one to ask and the pair is
// joined.
static int has_verb_entry(const char *phrasal) {
  if (lookup_word_dic(phrasal, sym::VERB, nullptr) != nullptr) return 1;
  const int category = field_dic_category(field_code, 0);
  return category != 0 && lookup_word_dic(phrasal, category, nullptr) != nullptr;
}
static int has_no_entry(const WordRec *verb_word, const WordRec *particle, const char *written) {
  DicReader probe{};
  if (!open_word_dic(written, sym::VERB, &probe)) return 0;
  if (has_verb_entry(written)) return 0;
  for (const RootNode *r = verb_word->readings; r != nullptr; r = r->next) {
    char lemma[kWordTextSize];
    copy_field(lemma, r->lemma);
    if (r->pos == kPosVerb && append_joined(lemma, "_", particle->text) && has_verb_entry(lemma)) return 0;
  }
  return 1;
}

// The particle after the verb begins a phrase of time or place that the
// phrasal verb does not take, so that it is the preposition of an adjunct of
// the plain verb: "came in 1999", "came in May", "came in two hours",
// "came in the morning", "ran for an hour", "ran for days". Joined, the
// phrase would be read as the phrasal verb's object ("come_in A" is
// 제공되다: "it comes in three colours").
static int particle_opens_adjunct(const WordRec *particle, const char *phrasal_lemma) {
  const WordRec *next = particle->next;
  if (next == nullptr || !has_reading_of_pos(particle, kPosPreposition)) return 0;
  if (is_date_word(next->text)) return 1;
  if (next->mark == kMarkNumber) {
    // A number that ends the phrase, or one that counts a span of time; a
    // number of things ("in three colours") may be the object.
    const WordRec *after = next->next;
    if (after == nullptr || !has_reading_of_pos(after, kPosNoun)) return 1;
    return is_time_noun(after) || is_year_number(next->text);
  }
  // A length of time said with "a" or in the plural alone ("ran for an
  // hour", "ran for days"); "ran for a second term" goes on to its noun.
  const WordRec *unit = is_text(next, "a") || is_text(next, "an") ? next->next : next;
  const RootNode *noun = unit != nullptr ? first_reading_of_pos(unit, kPosNoun) : nullptr;
  if (noun != nullptr && is_time_noun(unit) && (unit != next || noun->number == 2) &&
      (unit->next == nullptr || !has_reading_of_pos(unit->next, kPosNoun)))
    return 1;
  // "runs through the year", "worked through the night": the whole of a
  // time the action lasts, not what is run through or worked through.
  const WordRec *whole = is_text(particle, "through") && is_text(next, "the") ? next->next : nullptr;
  const RootNode *whole_noun = whole != nullptr ? first_reading_of_pos(whole, kPosNoun) : nullptr;
  if (whole_noun != nullptr && whole_noun->number != 2 && is_time_noun(whole) &&
      (whole->next == nullptr || !has_reading_of_pos(whole->next, kPosNoun)))
    return 1;
  return is_text(particle, "in") && has_reading_of_pos(next, kPosDeterminer) && takes_no_object(phrasal_lemma);
}

// "holds over 100 files": "over" before a number of things bounds that
// amount (more than 100 files), what a thing holds; "hold_over" (put off)
// would take the files for what is put off.
static int particle_bounds_amount(const WordRec *particle, const char *phrasal_lemma) {
  const WordRec *next = particle->next;
  return std::strcmp(phrasal_lemma, "hold_over") == 0 && next != nullptr && next->mark == kMarkNumber &&
         next->next != nullptr && has_reading_of_pos(next->next, kPosNoun) && !is_time_noun(next->next);
}

static int is_noun_or_pronoun_word(const WordRec *w) {
  if (has_reading_of_pos(w, kPosPronoun)) return 1;
  return has_reading_of_pos(w, kPosNoun) && !has_reading_of_pos(w, kPosVerb);
}

// A verb that takes its object with a bare infinitive after it: "let her
// sign in", "help the user log in". The verbs of seeing and hearing count
// only when perception is asked for: "see the check box in the dialog" is
// far more often a thing looked at than one seen doing something.
static int takes_bare_infinitive(const WordRec *w, int perception) {
  const RootNode *verb = w != nullptr ? first_reading_of_pos(w, kPosVerb) : nullptr;
  if (verb == nullptr) return 0;
  static const char *const kCausative[] = {"let", "make", "help", "have"};
  static const char *const kPerception[] = {"watch", "see", "hear"};
  for (const char *v : kCausative)
    if (std::strcmp(verb->lemma, v) == 0) return 1;
  if (perception)
    for (const char *v : kPerception)
      if (std::strcmp(verb->lemma, v) == 0) return 1;
  return 0;
}

// "before" is a determiner that opens a noun phrase ("earlier" is the word
// ahead of it, or null). "all", "each" and "that" after a noun or pronoun
// float or begin a relative clause ("we all sign in", "users that sign in"):
// they open no noun phrase there.
static int opens_noun_phrase(const WordRec *earlier, const WordRec *before) {
  if (before == nullptr) return 0;
  static const char *const kDeterminers[] = {"the", "a",    "an",  "this", "that",  "these", "those",
                                             "my",  "your", "its", "our",  "their", "his",   "her",
                                             "each", "every", "all", "any", "some",  "no"};
  // Capitalised, as a sentence begins ("The break in the line"), only the
  // words that are nothing but determiners: "All", "Some" or "That" may stand
  // alone as the subject of the verb ("Some sign in daily").
  static const char *const kPlainDeterminers[] = {"the", "a", "an", "my", "your", "its", "our", "their"};
  int found = 0;
  if (before->mark == kMarkOrdinary)
    for (const char *d : kDeterminers) found = found || is_text(before, d);
  else if (before->mark == kMarkCapital)
    for (const char *d : kPlainDeterminers) found = found || is_text(before, d);
  if (!found) return 0;
  if (earlier == nullptr) return 1;
  int may_float = is_text(before, "all") || is_text(before, "each") || is_text(before, "that");
  if (may_float && is_noun_or_pronoun_word(earlier)) return 0;
  // "her" after a verb that takes a bare infinitive is its object: "let her
  // sign in".
  return !(is_text(before, "her") && takes_bare_infinitive(earlier, 1));
}

// A word with a noun reading right after a determiner is that noun, not the
// verb of a phrasal verb: "open the file in the list" has no "file_in".
static int is_noun_after_determiner(const WordRec *earlier, const WordRec *before, const WordRec *w) {
  return has_reading_of_pos(w, kPosNoun) && opens_noun_phrase(earlier, before);
}

// A word that is or may be a plural: its noun reading says so, or it ends
// in -s ("works" is a singular noun too, and a verb of a singular subject).
static int may_be_plural(const WordRec *w, const RootNode *noun) {
  const size_t n = std::strlen(w->text);
  return noun->number == 2 || (n > 2 && w->text[n - 1] == 's' && w->text[n - 2] != 's');
}

// The word's first verb reading with one of the form bits (1 the past
// participle, 2 the past tense); null when it has none.
static RootNode *verb_reading_in_form(const WordRec *w, int forms) {
  for (RootNode *r = w->readings; r != nullptr; r = r->next)
    if (r->pos == kPosVerb && (r->form & forms) != 0) return r;
  return nullptr;
}

// A word that may stand between a determiner and its noun ("the current
// file", "a named frame", "a line break"): an adjective, a past participle,
// or a noun in the singular. A plural noun there is the head of the phrase
// ("the users sign in"). Before a word that may be a plural or a past tense,
// which may be the verb of a singular subject, a word that may be a singular
// noun is that subject ("the user logs in", "the blue light turns on", "the
// administrator set up the printer"). A word that may be a function word
// ("while", "can") ends the phrase: "the button while holding down", "a user
// can drop down".
static int may_modify_noun(const WordRec *m, const WordRec *w) {
  const RootNode *head = first_reading_of_pos(w, kPosNoun);
  if (head == nullptr) return 0;
  for (int pos : {kPosPronoun, kPosConjunction, kPosPreposition, kPosDeterminer})
    if (has_reading_of_pos(m, pos)) return 0;
  const RootNode *verb = first_reading_of_pos(m, kPosVerb);
  if (verb != nullptr && verb->type == 1) return 0;  // a modal
  const RootNode *noun = first_reading_of_pos(m, kPosNoun);
  // A past tense ("set", "put", "shut") needs no -s for a singular subject.
  if (noun != nullptr && noun->number != 2) return !may_be_plural(w, head) && verb_reading_in_form(w, 2) == nullptr;
  if (has_reading_of_pos(m, kPosAdjective)) return 1;
  return verb != nullptr && (verb->form & 1) != 0;
}

// A word before the determiner after which the noun phrase is the subject of
// the verb that follows it: "does" or a modal asks or says what the phrase
// does ("how does the new module fit in", "may the user sign in"), a verb that
// takes a bare infinitive has it do something ("let the new user sign in").
static int introduces_subject(const WordRec *w) {
  if (w == nullptr) return 0;
  const RootNode *verb = first_reading_of_pos(w, kPosVerb);
  return verb != nullptr && (verb->type == 1 || std::strcmp(verb->lemma, "do") == 0 || takes_bare_infinitive(w, 0));
}

// The noun at the end of a phrase with one or two words between it and the
// determiner: "the open file in the editor", "the selected check box in the
// panel", "every page break in the table" have no "file_in", "box_in",
// "break_in". An -ing word may be a participle after its noun ("the dialog
// asking for a password"). words[0] is the word, words[1] the word before it,
// and so on.
static int is_noun_after_modifiers(const WordRec *const *words) {
  const RootNode *verb = first_reading_of_pos(words[0], kPosVerb);
  if (words[1] == nullptr || (verb != nullptr && (verb->form & 16) != 0) || !may_modify_noun(words[1], words[0]))
    return 0;
  if (opens_noun_phrase(words[3], words[2])) return !introduces_subject(words[3]);
  return words[2] != nullptr && may_modify_noun(words[2], words[0]) && opens_noun_phrase(words[4], words[3]) &&
         !introduces_subject(words[4]);
}

// The form of "be", "have" or "get" before words[0], with "not" or an adverb
// between ("was not shut down"); null when there is none. words[1] is the
// word before it, and so on.
static const RootNode *auxiliary_before(const WordRec *const *words) {
  for (int i = 1; i <= 3 && words[i] != nullptr; i++) {
    const RootNode *verb = first_reading_of_pos(words[i], kPosVerb);
    if (verb != nullptr && (std::strcmp(verb->lemma, "be") == 0 || std::strcmp(verb->lemma, "have") == 0 ||
                            std::strcmp(verb->lemma, "get") == 0))
      return verb;
    if (words[i]->readings == nullptr || words[i]->readings->pos != kPosAdverb) return nullptr;
  }
  return nullptr;
}

// After a form of "be", "have" or "get", a verb that is the same in every
// form ("shut", "set", "put") is the past participle: "was shut down" keeps
// that reading when it is joined, where the first reading, the present, left
// "was" without a verb to carry (있었습니다. 그리고 그것은 종료됩니다). Null
// when there is no such reading.
static RootNode *participle_after_auxiliary(const WordRec *const *words) {
  return auxiliary_before(words) != nullptr ? verb_reading_in_form(words[0], 1) : nullptr;
}

// A passive ("are put", "was checked") has given its object to its subject:
// a noun phrase after the particle is the object of the preposition ("are put
// in quotation marks", where the marks are a place), not one of "put_in",
// which left 따옴표를 넣어집니다. A phrase of time ("is shut down every
// night") is no such object. "to" and "for" stay joined: the phrasal verb says where a
// thing is added or attached to and what one is asked for ("added to the
// page", 페이지에 추가됩니다; "asked for a name"). After "get" the phrase
// stays the object: "get rid of the file".
static int passive_before_object_of_particle(const WordRec *const *words) {
  const RootNode *auxiliary = auxiliary_before(words);
  if (auxiliary == nullptr || std::strcmp(auxiliary->lemma, "be") != 0 || verb_reading_in_form(words[0], 1) == nullptr)
    return 0;
  const WordRec *particle = words[0]->next;
  if (!has_reading_of_pos(particle, kPosPreposition) || is_text(particle, "to") || is_text(particle, "for") ||
      particle->next == nullptr)
    return 0;
  const WordRec *head = particle->next;
  if (opens_noun_phrase(particle, head)) head = head->next;
  for (int i = 0; i < 2 && head != nullptr && head->readings != nullptr && head->readings->pos == kPosAdjective; i++)
    head = head->next;
  return head != nullptr && head->readings != nullptr && head->readings->pos == kPosNoun && !is_time_noun(head) &&
         !is_date_word(head->text);
}

int join_phrasal_verbs(WordRec *head) {
  // words[0] is the word looked at, words[1..4] the words before it, nearest first.
  const WordRec *words[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  for (WordRec *w = head; w != nullptr && w->next != nullptr; w = w->next) {
    for (int i = 4; i > 0; i--) words[i] = words[i - 1];
    words[0] = w;
    WordRec *n = w->next;
    if (is_noun_after_determiner(words[2], words[1], w) || is_noun_after_modifiers(words)) continue;
    char key[kWordTextSize];
    copy_field(key, w->text);
    if (!append_joined(key, "_", n->text) || !in_d_verb_dic(key) || passive_before_object_of_particle(words)) continue;
    // The joined word's lemma is the verb's lemma with the particle:
    // "gave up" is read as "give_up", the form that the dictionaries hold.
    RootNode *verb = participle_after_auxiliary(words);
    if (verb == nullptr) verb = first_reading_of_pos(w, kPosVerb);
    char lemma[kWordTextSize];
    copy_field(lemma, verb != nullptr ? verb->lemma : "");
    int lemma_fits = verb != nullptr && append_joined(lemma, "_", n->text);
    if (verb != nullptr && verb != w->readings && !lemma_fits) continue;
    if (lemma_fits && (particle_opens_adjunct(n, lemma) || particle_bounds_amount(n, lemma))) continue;
    if (has_no_entry(w, n, key)) continue;
    if (!join_two_words(w)) continue;
    if (verb == nullptr) continue;  // no verb reading: the readings stay as they are
    if (verb != w->readings) copy_field(verb->lemma, lemma);  // the first reading was joined already
    if (std::strstr(verb->others, "11") == nullptr) str_append(verb->others, " 11");
    if (std::strstr(verb->subcat, "26") == nullptr && std::strstr(verb->subcat, "28") == nullptr &&
        std::strstr(verb->subcat, "29") == nullptr)
      str_append(verb->subcat, " 29");
    verb->next = nullptr;
    w->readings = verb;
  }
  return 1;
}

static int clause_length(const WordRec *head) {
  int n = 0;
  for (const WordRec *w = head; w != nullptr; w = w->next) ++n;
  return n;
}

int insert_is_after_possessive(WordRec *head) {
  constexpr int kMaxShortClause = 8;  // words of the longest clause that gets the "is"
  if (clause_length(head) > kMaxShortClause) return 1;
  for (WordRec *w = head; w != nullptr && w->next != nullptr; w = w->next) {
    // A word that is only "'s" is the verb itself ("there 's going"), not a possessive.
    if (std::strlen(w->text) <= 2 || (!has_suffix(w->text, "'s") && !has_suffix(w->text, "s'"))) continue;
    if (!readings_have_ing_verb(w->next->readings)) continue;
    WordRec *is = new_word_rec();
    copy_field(is->text, "is");
    RootNode *be = new_root_node();
    copy_field(be->lemma, "be");
    be->pos = kPosVerb;
    be->form = 4;
    be->type = 2;
    be->number = 1;
    be->info = 160;
    is->readings = be;
    is->next = w->next;
    w->next = is;
    if (w->readings != nullptr) w->readings->form = 0;  // "John's going": not a possessive
    w = is;
  }
  return 1;
}

int join_a_hundred(WordRec *head) {
  for (WordRec *w = head; w != nullptr && w->next != nullptr; w = w->next) {
    if (!is_text(w, "a")) continue;
    WordRec *n = w->next;
    const char *value = nullptr;
    if (is_text(n, "hundred") && n->mark == kMarkNumber)
      value = "100";
    else if (is_text(n, "thousand"))
      value = "1000";
    else if (is_text(n, "million"))
      value = "1000000";
    if (value == nullptr) continue;
    w->mark = kMarkHundred;
    copy_field(w->text, n->text);
    w->readings = n->readings;
    for (RootNode *r = w->readings; r != nullptr; r = r->next) copy_field(r->lemma, value);
    remove_next_word(w);
  }
  return 1;
}

static int has_function_reading(const WordRec *w) {
  for (const RootNode *r = w->readings; r != nullptr; r = r->next)
    if (is_one_of_codes(r->pos, kPosVerb, kPosAdverb, kPosPronoun, kPosConjunction, kPosPreposition, kPosDeterminer,
                        kPosNounClass))
      return 1;
  return 0;
}

// A placeholder of a quoted or bracketed piece ("X$" and a digit): it is put
// back after the translation and must stay a word of its own.
static int is_placeholder(const WordRec *w) {
  return w->text[0] == 'X' && w->text[1] == '$' && std::isdigit(static_cast<unsigned char>(w->text[2])) &&
         w->text[3] == '\0';
}

// n may join the name before it: a capitalised word, or a guessed noun.
static int continues_name(const WordRec *n) {
  if (is_date_word(n->text) || is_placeholder(n)) return 0;
  return n->mark == kMarkCapital ||
         (n->readings != nullptr && n->readings->pos == kPosNoun && n->readings->type == kTypeGuess);
}

// Joins n into w as one name. 0, with nothing changed, when the joined text
// would not fit a word text.
static int join_name(WordRec *w) {
  WordRec *n = w->next;
  if (!join_fits(w->text, " ", n->text)) return 0;
  append_joined(w->text, " ", n->text);
  RootNode *r = w->readings != nullptr ? w->readings : new_root_node();
  const RootNode *from = n->readings;
  r->form = from != nullptr ? from->form : 0;
  r->type = from != nullptr ? from->type : 0;
  r->number = from != nullptr ? from->number : 0;
  r->case_ = from != nullptr ? from->case_ : 0;
  r->person = from != nullptr ? from->person : 0;
  r->info = from != nullptr ? from->info : 0;
  copy_field(r->lemma, w->text);
  r->pos = kPosNoun;
  r->next = nullptr;
  w->readings = r;
  remove_next_word(w);
  return 1;
}

int join_capitalised_words(WordRec *head) {
  if (head == nullptr) return 1;
  int first_capital = head->mark == kMarkCapital;
  if (first_capital) {
    if (has_function_reading(head) || is_placeholder(head))
      head->mark = kMarkOrdinary;  // "May I ...": not a name
    else
      head->text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(head->text[0])));
  }
  WordRec *w = head;
  while (w != nullptr && w->next != nullptr) {
    if (is_date_word(w->text) || is_placeholder(w) || w->mark != kMarkCapital || !continues_name(w->next)) {
      w = w->next;
      continue;
    }
    if (!join_name(w)) break;  // a name too long for a word text ends the pass
  }
  if (first_capital) head->mark = kMarkCapital;
  return 1;
}

int drop_word_after_need_ought(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    const char *lemma = first_lemma(w);
    if (std::strcmp(lemma, "need") != 0 && std::strcmp(lemma, "ought") != 0) continue;
    if (has_reading_of_pos(w, kPosNoun) || has_reading_of_pos(w, kPosPronoun)) continue;
    if (w->next == nullptr || w->next->next == nullptr || std::strcmp(first_lemma(w->next->next), "to") != 0) continue;
    if (is_text(w->next, "not") || is_text(w->next, "never")) continue;  // "ought not to" keeps its negation
    remove_next_word(w);
  }
  return 1;
}

int number_positions(WordRec *head) {
  int n = 0;
  for (WordRec *w = head; w != nullptr; w = w->next, ++n) {
    w->start = n;
    w->end = n + 1;
  }
  return 1;
}

int dedupe_readings(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (w->readings == nullptr) continue;
    RootNode *last_kept = w->readings;
    for (RootNode *r = last_kept->next; r != nullptr; r = r->next) {
      int duplicate = 0;
      for (const RootNode *e = w->readings; e != r && !duplicate; e = e->next)
        duplicate = e->pos == r->pos && e->form == r->form && std::strcmp(e->lemma, r->lemma) == 0;
      if (duplicate)
        last_kept->next = r->next;
      else
        last_kept = r;
    }
  }
  return 1;
}

WordRec *group_words(WordRec *head) {
  singular_ics_nouns(head);
  drop_verb_after_article(head);
  head = join_more_most(head);
  head = group_number_words(head);
  join_phrasal_verbs(head);
  insert_is_after_possessive(head);
  join_a_hundred(head);
  join_capitalised_words(head);
  drop_word_after_need_ought(head);
  number_positions(head);
  dedupe_readings(head);
  return head;
}

}  // namespace vorlam
