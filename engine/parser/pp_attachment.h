// Where a prepositional phrase belongs, and which Korean postposition renders
// its preposition: the score of one attachment of the preposition between a
// head word and its object word, each with its letter (head 'n', 's' or 'v';
// object 'n', 'r' or 'v'), against the preposition data (prep_data.h).
//
// A rule of the preposition decides outright (-100.0). Otherwise the score is
// the least semantic distance between the pair and the usage examples of the
// letter pair (lower is better; the last of equal distances wins), and the
// chosen example's Korean text is handed back; a letter pair without
// examples gets the preposition's default text and 200.0, or 199.0 when the
// preposition's kind suits the head (a noun preposition after a noun, any
// other after a verb or clause).
//
// Every text is written into the caller's buffer of `size` bytes, cut to fit.
#pragma once

#include <cstddef>

namespace vorlam {

// The kind (kPrepKind*) of the default found by the last successful
// default_prep_translation; kept when a lookup finds nothing.
extern int last_prep_kind;

constexpr double kPrepRuleScore = -100.0;    // a rule of the preposition decided
constexpr double kPrepNoExampleScore = 200.0;  // no usage example for the letter pair
constexpr double kPrepOddLetterScore = 666.0;  // letters outside the nine pairs

// The score of attaching preposition p between h (letter hl) and o (letter
// ol), the chosen Korean text in out. 0.0 with out untouched when p is none
// of the 87 prepositions; 666.0 with the default text of the pair (v, n) when
// (hl, ol) is none of the nine pairs.
double pp_attachment_score(const char *h, char hl, const char *p, const char *o, char ol, char *out,
                           std::size_t size);
template <std::size_t N>
double pp_attachment_score(const char *h, char hl, const char *p, const char *o, char ol, char (&out)[N]) {
  return pp_attachment_score(h, hl, p, o, ol, out, N);
}

struct PrepRule;

// The first rule of p (in table order) that decides the pair: the same
// letters, and a head word "__" with the object word o, or an object word
// "__" with the head word h. Null when none does or p is unknown.
const PrepRule *find_prep_rule(const char *h, char hl, const char *p, const char *o, char ol);

// -1 when p is none of the 87 prepositions; 1 when one of its rules applies
// (its text written to out): a rule of the same letters whose head word is
// "__" and whose object word is o, or whose object word is "__" and whose
// head word is h; else 0 and out untouched.
int prep_rule_decision(const char *h, char hl, const char *p, const char *o, char ol, char *out, std::size_t size);

// 1 when p's default record has a text for the letter pair: written to out,
// and last_prep_kind := the record's kind. 0, with out and last_prep_kind
// untouched, for an unknown preposition, a pair outside the nine or a missing
// text.
int default_prep_translation(const char *p, char hl, char ol, char *out, std::size_t size);
template <std::size_t N> int default_prep_translation(const char *p, char hl, char ol, char (&out)[N]) {
  return default_prep_translation(p, hl, ol, out, N);
}

}  // namespace vorlam
