// The closed word lists of the pre-parse passes, each kept here once and
// named by the role its words play.
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/parser/pattern.h"
#include "engine/parser/preparse.h"

namespace vorlam {

namespace {

// N is deduced from the array itself, so a table that grows or shrinks never needs its length
// passed by hand. A null word belongs to no table and gives 0.
template <int N> int in(const char *word, const char *const (&table)[N]) {
  return word != nullptr && word_in_table(word, table, N);
}

// Phrases are single entries joined by underscores. mark_conj_word marks these words as clause
// openers without looking at what follows, so a word that can also head a plain phrase belongs in
// kFrontingWords instead.
const char *const kSubordinators[] = {
    "as_if",    "as_long_as", "as_soon_as", "although", "because", "even_if",    "even_when", "even_though", "however",
    "if",       "if_only",    "just_as",    "now_that", "only_if", "so_long_as", "though",    "whereas",     "when",
    "whatever", "whenever",   "wherever",   "whether",  "while",   "unless",     "until_after",
};
// Two literals with a forgotten comma between them join silently into one entry; the fixed count
// turns that into a build error. Adding a word means raising the count too.
static_assert(sizeof kSubordinators / sizeof kSubordinators[0] == 25);

// These also stand before a bare noun phrase ("after lunch"), so the marks pass wants further
// evidence of a clause, such as a subject pronoun next ("after he left") or a finite verb ahead.
const char *const kFrontingWords[] = {"after", "as",          "as_though", "before", "except", "just_before",
                                      "for",   "rather_than", "since",     "than",   "till",   "until"};
static_assert(sizeof kFrontingWords / sizeof kFrontingWords[0] == 12);

const char *const kRelativeWords[] = {"that", "which", "where", "who", "whose", "whom"};

// Inflected forms are listed one by one because the marks pass looks up the surface word (DICT)
// here. "be" and "have" are left out; mark_auxiliary decides on them by the participle that
// follows.
const char *const kModalAuxiliaries[] = {"can", "could", "did",    "do",     "does", "may",
                                         "might", "must", "shall", "should", "will", "would"};
static_assert(sizeof kModalAuxiliaries / sizeof kModalAuxiliaries[0] == 12);

const char *const kSayingVerbs[] = {"answer", "ask",     "complain", "cry",   "inquire", "reply",   "say",
                                    "shout",  "stammer", "tell",     "think", "urge",    "whisper", "wonder"};
static_assert(sizeof kSayingVerbs / sizeof kSayingVerbs[0] == 14);

// In this order: some readers look at the first entries only.
const char *const kReportingVerbs[] = {
    "acknowledge", "add",    "agree",   "announce", "answer",   "argue", "ask",     "believe", "boom",    "conclude",
    "declare",     "estimate", "explain", "learn",  "nod",      "observe", "presume", "reply", "report",  "say",
    "suppose",     "tell",   "testify", "think",    "turn out", "warn",  "whisper", "write",
};
// The count does not guard the order. A verb inserted near the front pushes a later one out of
// reach of callers that pass a small `first`.
static_assert(sizeof kReportingVerbs / sizeof kReportingVerbs[0] == 28);

// Several entries are also relative or question words ("that", "which", "what"), so a match says
// the word can be a determiner, not that it is one here.
const char *const kDeterminerWords[] = {"a",    "an",       "any",   "each",      "either", "neither", "some", "the",
                                        "that", "those",    "this",  "these",     "what",   "whatever", "which",
                                        "whichever", "my",  "your",  "his",       "her",    "its",     "our",  "their"};
static_assert(sizeof kDeterminerWords / sizeof kDeterminerWords[0] == 23);

// "each" is in both determiner tables, while "every" and "both" are only here, so
// is_determiner_word gives 0 for them.
const char *const kQuantifyingDeterminers[] = {"each", "every", "both"};

// "you" and "it" have the same form as objects, so mark_pron_word tests them apart and asks for
// more context.
const char *const kSubjectPronouns[] = {"i", "he", "she", "we", "they"};
const char *const kWhAdverbs[] = {"how", "what", "where", "when", "why"};
const char *const kReflexivePronouns[] = {"myself", "yourself", "himself", "herself", "itself", "ourselves", "themselves"};

// The four spelling tables run in parallel: index m is the same month in each, which lets
// month_name_number return m + 1 whichever table matched.
const char *const kMonthsUpper[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                    "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const char *const kMonthsCapitalised[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
const char *const kMonthsDotted[] = {"Jan.", "Feb.", "Mar.",  "Apr.", "May",  "June",
                                     "July", "Aug.", "Sept.", "Oct.", "Nov.", "Dec."};
const char *const kMonthsShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "June", "July", "Aug", "Sept", "Oct", "Nov", "Dec"};

const char *const kMonthTexts[] = {kMonthText1, kMonthText2, kMonthText3,  kMonthText4,  kMonthText5,  kMonthText6,
                                   kMonthText7, kMonthText8, kMonthText9, kMonthText10, kMonthText11, kMonthText12};

}  // namespace

int is_subordinator(const char *word) { return in(word, kSubordinators); }
int is_fronting_word(const char *word) { return in(word, kFrontingWords); }
int is_relative_word(const char *word) { return in(word, kRelativeWords); }
int is_modal_auxiliary(const char *word) { return in(word, kModalAuxiliaries); }
int is_saying_verb(const char *word) { return in(word, kSayingVerbs); }
int is_determiner_word(const char *word) { return in(word, kDeterminerWords); }
int is_quantifying_determiner(const char *word) { return in(word, kQuantifyingDeterminers); }
int is_subject_pronoun(const char *word) { return in(word, kSubjectPronouns); }
int is_wh_adverb(const char *word) { return in(word, kWhAdverbs); }
int is_reflexive_pronoun(const char *word) { return in(word, kReflexivePronouns); }

int is_reporting_verb(const char *word, int first) {
  constexpr int kAll = sizeof kReportingVerbs / sizeof kReportingVerbs[0];
  // Zero, a negative number or anything from 28 up means the whole table, so the search cannot run
  // past its end; 5 stops after "answer".
  int n = first > 0 && first < kAll ? first : kAll;
  return word != nullptr && word_in_table(word, kReportingVerbs, n);
}

// Gives 1 to 12, or 0 for no month. The match is exact, case and dot included: "Sept." is found at
// index 8 and gives 9, while "june" gives 0.
int month_name_number(const char *word) {
  if (word == nullptr) return 0;
  for (int m = 0; m < 12; m++)
    if (std::strcmp(word, kMonthsUpper[m]) == 0 || std::strcmp(word, kMonthsCapitalised[m]) == 0 ||
        std::strcmp(word, kMonthsDotted[m]) == 0 || std::strcmp(word, kMonthsShort[m]) == 0)
      return m + 1;
  return 0;
}

// The 0 of month_name_number falls outside the range and comes back as null, so callers must be
// ready for null.
const char *month_text(int month) { return month >= 1 && month <= 12 ? kMonthTexts[month - 1] : nullptr; }

}  // namespace vorlam
