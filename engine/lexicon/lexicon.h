// The English lexicon: the clause's words and their dictionary readings.
//
// `tokenize` turns one English clause into a list of word records (`WordRec`)
// in clause order: the splitter cuts the text into words and punctuation
// marks, nine passes reshape the raw list (stray periods, contractions, the
// first word, numbers, compounds, multiword units, units of measure), and the
// word analysis gives every word its readings (`RootNode`) and repairs a few
// cases. Tagging gives every reading a probability from the word's Penn tag counts
// ("lpf.lst"); grouping joins numbers, names, phrasal verbs and a few fixed
// expressions into single words and numbers the words; the verb groups are
// marked last. Each reading becomes a parse leaf (leaves.h). The
// English-Korean dictionaries by category answer what a word means in Korean
// (word_dic.h), and the fword reader parses the Korean target expressions of
// their senses (fword.h); the semantic hierarchy and the proper-noun
// dictionary class words and names (hierarchy.h). The lexicon also holds the
// tables the lex and conj dic steps load (lex_tables.h, conj_dic.h) and the
// word tests that the sentence driver asks before any analysis runs
// (word_tests.h).
//
// Invariant: every word record and reading lives in the per-sentence pool and
// is gone after release_sent_pool(); every text field holds a terminated
// string that fits its array. A splitter run, a compound or a multiword unit
// that would not fit a word text is cut or refused, never written past it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>

#include "engine/lexicon/conj_dic.h"
#include "engine/lexicon/fword.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lex_tables.h"
#include "engine/lexicon/word_dic.h"
#include "engine/lexicon/word_tests.h"

namespace vorlam {

constexpr int kWordTextSize = 128;     // bytes of a word text and of a lemma, with the terminator
constexpr int kClauseBufferSize = 1024;  // bytes of the clause copy that tokenize works on
constexpr int kMaxExpansion = 1023;    // longest expansion of a contraction kept, in bytes

// Marks of a word record: what kind of token it is. The values are shared
// with the word lattice and the multiword steps of the parser.
constexpr int kMarkOrdinary = 0;
constexpr int kMarkPunctuation = 1;    // a punctuation mark standing as a word of its own
constexpr int kMarkNumber = 2;         // begins with a digit (or "$" and a digit), or a cardinal word
constexpr int kMarkHundred = 22;       // "a hundred", "a thousand", "a million" joined into one word
constexpr int kMarkOrdinal = 23;       // digits with "st", "nd", "rd", "th", or an ordinal word
constexpr int kMarkJoined = 990;       // a multiword unit joined during analysis; 0 afterwards
constexpr int kMarkCapital = 998;      // the word begins with a capital letter
constexpr int kMarkDContraction = 1000;  // the contraction "'d"

// Part-of-speech codes of a reading.
constexpr int kPosNoun = 1;
constexpr int kPosVerb = 2;
constexpr int kPosAdjective = 3;
constexpr int kPosAdverb = 4;
constexpr int kPosPronoun = 5;
constexpr int kPosConjunction = 6;
constexpr int kPosPreposition = 7;
constexpr int kPosDeterminer = 8;
constexpr int kPosNounClass = 9;
constexpr int kPosNumber = 10;
constexpr int kPosPunctuation = 11;

constexpr int kTypeGuess = 256;        // reading type of the guess for an unknown word

// One dictionary reading of a word.
struct RootNode {
  char lemma[kWordTextSize];  // base form
  int pos;                    // part-of-speech code (kPos...)
  int tag;                    // stays 0
  int tag1;                   // stays 0
  int form;                   // inflectional form
  int type;                   // dictionary T field; kTypeGuess for a guess, 1 for a number
  int number;                 // 1 singular, 2 plural, 3 unknown
  int case_;                  // dictionary C field
  int person;                 // dictionary P field
  int info;                   // dictionary I field, a set of flags
  double prob;                // probability of the reading, set by tagging
  char others[256];           // dictionary A field
  char subcat[256];           // dictionary B field
  RootNode *next;             // next reading of the same word
};
static_assert(std::is_trivially_copyable_v<RootNode>);

// One Penn tag of a word with its count and probability.
struct ProbRec {
  char tag[12];
  int count;
  double prob;
  double spare;
  ProbRec *next;
};
static_assert(std::is_trivially_copyable_v<ProbRec>);

// An idiom record of a word; only the word dump reads it.
struct IdiomNode {
  char word[kWordTextSize];
  int word_count;             // units in unit_pos that count
  int total_pos;
  int unit_pos[32];
  char kword[kWordTextSize];
  IdiomNode *next;
};
static_assert(std::is_trivially_copyable_v<IdiomNode>);

// One word of the clause.
struct WordRec {
  char text[kWordTextSize];   // the word; joined units hold "_" or blanks
  int mark;                   // kind of token (kMark...)
  int total;                  // total count of the word's line in the tag-count list; 0 when none
  int val;                    // 1 at creation; only the dump reads it
  int VP;                     // 1 when the word belongs to a verb group
  int start;                  // position in the final list, from 0
  int end;                    // start + 1
  ProbRec *probs;             // tag probabilities
  RootNode *readings;         // dictionary readings
  IdiomNode *idiom;           // idiom record; only the dump reads it
  WordRec *hyphen_parts;      // parts of a hyphenated word; only the dump reads them
  WordRec *next;              // next word; null at the end
};
static_assert(std::is_trivially_copyable_v<WordRec>);

// The first character of the last word of the latest clause given to
// tokenize: its final mark ('.', '!', '?' or the last mark kept); '\0' after
// a clause without words. Callers that tokenize single words for a lookup
// save it before and restore it after.
extern char sentence_mark;
// 1 when that clause ended with a mark of its own; 0 when tokenize gave it
// the period ("Temporary", a heading or a label, has none).
extern int sentence_mark_written;

// ---- the tokenizer ----

// The word list of one clause (per-sentence pool); null when the text holds
// nothing but blanks. A clause longer than kMaxSentence bytes is cut there.
// A clause that does not end in '.', '!' or '?' gets a '.'. Dumps the list
// to standard error under debug switch kDebugWordDump.
WordRec *tokenize(const char *sentence);

// A record of the per-sentence pool: empty text, mark 0, val 1, the rest 0.
WordRec *new_word_rec();

// The raw word list of `text`. A word after a "!" or "?" word ends the list,
// so does a "." that ends the text or a line. Null when the text has no word.
WordRec *split_words(const char *text);

// Reads the word of `text` that starts at or after `pos` into `rec` and
// returns the position after it. A run longer than a word text is cut after
// kWordTextSize - 1 bytes; the rest of the run is the next word. At the end of
// the text the word is empty.
int read_word(WordRec *rec, const char *text, int pos);

// 1 when the character at `pos` ends a word and stands as a word of its own.
int is_word_break(const char *text, int pos);

// Cuts the last character of w's text into a new record (mark 1) linked right
// after w; returns w. A text of one character is left alone.
WordRec *split_final_mark(WordRec *w);

// Unlinks the word after w (its readings go with it); returns w.
WordRec *remove_next_word(WordRec *w);

// The word table of the list, readings and tag probabilities included.
void dump_word_list(const WordRec *head, std::FILE *out);
void dump_root_nodes(const RootNode *list, std::FILE *out);
void dump_prob_list(const ProbRec *list, std::FILE *out);

// ---- the word passes ----

// split_words and the ten passes; returns the head.
WordRec *split_and_prepare_words(const char *text);

// The passes, in the order in which split_and_prepare_words runs them. Each
// takes the head and returns 1.
int glue_stray_periods(WordRec *head);       // "a" "." "b" -> "a." "b"
int expand_contractions(WordRec *head);      // "don't" -> "do" "not", from "abbr.dic"
int no_longer_as_not_anymore(WordRec *head); // "no longer" -> "not" "anymore", not before "than"
int normalise_first_word(WordRec *head);     // "I" -> "i"; the first word's capital
int mark_d_contraction(WordRec *head);       // "'d" gets kMarkDContraction
int mark_numbers(WordRec *head);             // numbers and ordinals in digits
int join_compound_words(WordRec *head);      // "someone else", "each other", "web cast...", "down load...", "de facto"
int join_multiword_units(WordRec *head);     // units of "d_prep.dic" and "d_conj.dic"
int normalise_vs_and_or(WordRec *head);      // "vs." -> "vs", "and/or" -> "and"
int split_units(WordRec *head);              // "5km" -> "5" "km"

// Joins w and the word after it into w: text w + "_" + next, the first
// readings' lemmas likewise, mark kMarkJoined. Returns 0 and leaves both
// words as they were when there is no next word or a joined text or lemma
// would not fit.
int join_two_words(WordRec *w);
// The same for w and the two words after it (readings untouched).
int join_three_words(WordRec *w);

// Gives every word its readings and runs the repairs below; returns 1.
int analyse_words(WordRec *head);
// The repairs, in the order in which analyse_words runs them after the
// readings; each returns 1.
int analyse_prefixed_words(WordRec *head);   // unknown co-, re-, un-, non- words
int ly_unknown_to_adverb(WordRec *head);     // an unknown word in -ly is an adverb
int add_capitalised_noun_reading(WordRec *head);
int resolve_d_contractions(WordRec *head);   // "'d" is "would" or "had"
int unify_joined_lemmas(WordRec *head);      // joined units: one lemma, mark 0

// ---- the word lists ----
// The lists are scrambled files of the data root, mapped at a start (or at
// their first lookup) and read once into tables that answer every lookup as
// reading the list from its start would. A list that cannot be opened has no
// entries.

// expansion := the expansion of `word` in "abbr.dic" (cut to `size` - 1 and
// to kMaxExpansion bytes); 1 when found, 0 (expansion untouched) when not.
int find_abbreviation(const char *word, char *expansion, std::size_t size);
// 1 when `line` is a whole line of the list at `path` (its newline aside).
int word_list_has(const std::string &path, const char *line);
int in_d_prep_dic(const char *line);
int in_d_conj_dic(const char *line);
int in_d_verb_dic(const char *line);         // phrasal verbs in all written forms: "give_up", "gave_up"
// Maps the four lists of the data root (the lex step does this at a start);
// a list that cannot be opened is left out.
void open_word_lists();

// ---- readings ----
// Every word form gets its readings from the base dictionary ("base.dic",
// found through "base.idx"): the readings of its own line, and those that the
// inflection rules derive from the lines of its stems (plurals, possessives,
// verb forms in -s, -ed, -ing, comparatives and superlatives, adverbs in -ly).
// A word that nothing explains gets a guessed noun reading (kTypeGuess).
// Readings live in the per-sentence pool.

constexpr int kBaseTextSize = 500;     // bytes of the readings text of one line, with the terminator
constexpr int kBaseLineSize = 1024;    // bytes of one line read from "base.dic", with the terminator
constexpr std::size_t kMaxLookupWord = 99;  // longest word that the base dictionary is asked for

// A reading of the per-sentence pool with every field 0 or empty.
RootNode *new_root_node();

// start, end := the byte offsets of the index entries that enclose `word` in
// the sorted file that `table` indexes: the stretch of lines that may hold
// the word's line. Both are -1 when the word lies outside the index, or the
// table is null or empty.
void index_range(const IndexTable *table, const char *word, long &start, long &end);

// out := the readings text of the word's line of "base.dic" in `file` (the
// text after the first comma, without the newline). Returns 1 with an empty
// out when the word has no line (or its line no comma); 0 with an empty out
// when the word lies outside "base.idx", the file is null, a read fails
// because the index points at or past the end of the file ("Base dic fgets
// error \n" on standard error), or the word's line breaks the layout:
// longer than a line read, without newline, or readings that do not fit
// `size` bytes (a message on standard error). Nothing is read past the file.
int read_base_dic_entry(const char *word, char *out, std::size_t size, const DataFile *file);

// The readings of the word's line of the base dictionary, in the line's
// order; null when the word has none, when its line breaks the layout (one
// message on standard error names the word), or when "base.dic" could not be
// opened (one "SYSDIAG: cannot open file" message with its path). Lemmas stay
// empty when the line gives none; verbs keep form 0.
RootNode *lookup_base_dic(const char *word);

// All readings of a word form, never null: its own readings (an empty lemma
// becomes the word, a verb without form gets form 40), then one reading per
// inflection rule that explains it, then an adverb from an adjective in -ly
// when there is no adverb reading yet; with none of these, the guess (the
// pronoun readings of the lower-cased word, or a noun of type kTypeGuess).
RootNode *analyse_inflections(const char *word);
// 1 when a reading of the list is the -ing form of a verb (the lexicon's own
// reading: "setting" has one, "string" and "thing" have none).
inline int readings_have_ing_verb(const RootNode *list) {
  for (; list != nullptr; list = list->next)
    if (list->pos == kPosVerb && list->form == 16) return 1;
  return 0;
}
// The one reading of a number word (mark 2) and of a punctuation word (mark 1).
RootNode *number_reading(const char *text);
RootNode *punctuation_reading(const char *text);
// Category code (sym::NOUN, ...) of a part-of-speech code; other codes come
// back as they are.
int category_of_pos(int pos);

// ---- tag probabilities ----
// "lpf.lst" gives, per word form, the Penn tags it was seen with and their
// counts: "word  TAG  count  TAG  count ...  total", sorted by word, the
// fields two blanks apart; "lpf.idx" (lpf_idx) samples its lines' offsets.

constexpr int kLpfLineSize = 512;  // longest line of "lpf.lst" read, with the terminator

// 1 once a missing "lpf.lst" has been reported on standard error; tagging
// then gives every word the default "NN" without a further word.
extern int lpf_missing_reported;

// A record of the per-sentence pool: tag " ", everything else 0.
ProbRec *new_prob_rec();
// The reading part of speech of a Penn tag: 1 nouns, 2 verbs, 3 adjectives,
// 4 adverbs, 5 pronouns, 6 "CC", 7 "TO", 10 "CD", 12 "IN", 14 "DT" and "WDT";
// 0 for "LS" and "WRB"; 11 for any other text.
int tag_class(const char *tag);
// 1 for the tags that no reading needs to support: "CD" "DT" "IN" "LS" "UH" "WRB".
int is_exempt_tag(const char *tag);
// 1 when no reading has the tag's part of speech (and the tag is not exempt).
int tag_unsupported(const char *tag, const RootNode *readings);
// out := the word's line of "lpf.lst" (through lpf_idx), without its
// newline; 1 when found. 0, with out empty, when the file is null, the word
// has no line, the line is cut or the read fails because the index points at
// or past the end of the file ("Prob dic fgets error \n" on standard error).
int read_lpf_entry(char (&out)[kLpfLineSize], const char *word, const DataFile *file);
// Gives `first` and every word after it its tag records (probs, total): the
// word's line (a capitalised word, mark kMarkCapital, is looked up with its
// first letter in lower case), or with use_default 1 the record "NN" 1.0 when
// it has none; counts of tags that no reading supports become 0. Returns 1.
// With `stop` the walk ends before that word.
int tag_probabilities(WordRec *first, int use_default, const WordRec *stop = nullptr);

// ---- tagging ----

// Every reading gets its probability; returns 1.
int tag_clause_words(WordRec *head);
int has_single_reading(const WordRec *w);
// The last reading of that part of speech, null when none; *several := 2 when
// there are more than one (several may be null).
RootNode *last_reading_of_pos(int pos, const WordRec *w, int *several);
void add_prob_to_pos(WordRec *w, int pos, double p);
double noun_tag_sum(const ProbRec *probs);   // probabilities of the noun tags
double verb_tag_sum(const ProbRec *probs);   // probabilities of the verb tags
// 1 when every reading that is not a noun has probability 0.
int non_noun_readings_zero(const RootNode *readings);

// ---- menu paths ----

// A menu path ("Format - Cells - Alignment") is one word: its labels are
// joined by kMenuPathJoin, the words of a label by kMenuLabelBlank
// ("Format_-_Cells", "File_-_Save_As").
inline constexpr char kMenuPathJoin[] = "_-_";
inline constexpr char kMenuLabelBlank = '_';
// Joins each menu path of the text into one word (two or more capitalised
// labels joined by a spaced hyphen or en dash); returns how many it joined.
// A path too long for a word text stays as written.
int join_menu_paths(char *text, std::size_t size);
int is_menu_path(const char *word);  // 1 for a word that join_menu_paths made
// Writes every joined path left in the text back with blanks: "File - Print".
void unjoin_menu_paths(char *text);

// ---- grouping ----

// The passes below in order, then the words numbered; returns the new head.
WordRec *group_words(WordRec *head);
// Month 1 to 12 of a month name or its abbreviation ("Jan.", "January",
// "Feburary", ...; exact, case-sensitive); 0 for any other word.
int month_number(const char *word);
int is_weekday(const char *word);
int is_date_word(const char *word);          // a month or a weekday
// Unlinks w (its readings go with it); returns the head, the next word when
// w was the head.
WordRec *remove_word(WordRec *head, WordRec *w);
// 1 to 9 for "one"/"first" to "nine"/"ninth", 0 for "zero", else 100.
int digit_value(const char *word);

// The passes of group_words, in order; each returns 1 or the new head.
int singular_ics_nouns(WordRec *head);       // "physics": a singular noun
int drop_verb_after_article(WordRec *head);  // "the walk": no finite verb
WordRec *join_more_most(WordRec *head);      // "more beautiful" -> "beautiful", comparative
WordRec *group_number_words(WordRec *head);  // the number passes below
int join_phrasal_verbs(WordRec *head);       // "gave up" -> "gave_up", lemma "give_up"
int insert_is_after_possessive(WordRec *head);  // short clauses: "John's going" -> "John's is going"
int join_a_hundred(WordRec *head);           // "a hundred" -> "hundred", lemma "100", kMarkHundred
int join_capitalised_words(WordRec *head);   // "New York City": one noun
int drop_word_after_need_ought(WordRec *head);  // "need only to" -> "need to"; "not" and "never" stay
int number_positions(WordRec *head);         // start 0, 1, 2, ...; end = start + 1
int dedupe_readings(WordRec *head);          // same lemma, POS and form: the later reading goes

// The number passes, in order. Joined numbers read their words as lemma
// ("two hundred five"), POS kPosNumber, mark kMarkOrdinal when a part was an
// ordinal; a join that would not fit a word text is not made.
int classify_number_words(WordRec *head);    // marks number words 2 and ordinals 23
int read_seconds_as_unit(WordRec *head);     // "seconds", "one second", "a second.": the noun of time, no number
int unmark_number_pairs(WordRec *head);      // "one two": counting, not a number
int join_tens_units(WordRec *head);          // "twenty one"
// "two hundred and five"; "one hundred" is read as "hundred" ("one" goes).
WordRec *join_hundreds(WordRec *head);
int join_magnitudes(WordRec *head);          // "three thousand"
int join_number_pairs(WordRec *head);        // "two thousand three hundred"
int join_mixed_fractions(WordRec *head);     // "3 1/2"
int single_reading_numbers(WordRec *head);   // a number word unknown to the dictionary keeps one reading

// 1 when the word is the unit of time that `read_seconds_as_unit` kept a
// noun: "seconds", or "second" after a cardinal or a lone "a". Its lemma
// "second" is then no number word.
int is_time_second(const WordRec *w);

// ---- verb groups ----

// Sets the VP flag of the words of every verb group; returns 1.
int mark_verb_groups(WordRec *head);
int unmark_after_to(WordRec *head);          // "to be done" is no verb group
int mark_let_us(WordRec *head);              // "let us go" is one
// Words of the verb group that starts at w; 0 when none starts there.
int verb_group_length(const WordRec *w);
int modal_group_length(const WordRec *w);
int be_group_length(const WordRec *w);
int have_group_length(const WordRec *w);
// The word tests of the groups; a null word passes none.
int is_modal_verb(const WordRec *w);         // its first verb reading has type 1
int is_be_form(const WordRec *w);
int is_do_form(const WordRec *w);
int is_have_form(const WordRec *w);
int is_finite_verb(const WordRec *w);
int is_base_verb(const WordRec *w);          // a likely verb reading whose lemma is the text
int is_adverb_word(const WordRec *w);        // a likely adverb reading
int is_ing_form(const WordRec *w);
int is_past_participle(const WordRec *w);    // a verb reading with an odd form

// Takes the first numbered item off a list of Korean items "1) x 2) y": when
// the list, after leading blanks, begins with one digit and ")", item := the
// text after that mark (blanks and tabs skipped) up to the next digit-and-")"
// mark that does not follow a letter, trailing blanks removed; the list keeps
// the rest from that mark on ("" when there is none); returns 1. Otherwise
// item := the whole list (an empty list gives an empty item) and returns 0.
// The item is cut to item_size - 1 bytes.
int split_numbered_item(char *list, char *item, std::size_t item_size);
template <std::size_t N> int split_numbered_item(char *list, char (&item)[N]) {
  return split_numbered_item(list, item, N);
}


}  // namespace vorlam
