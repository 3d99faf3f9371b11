// The syllables of a Korean word in the working form. Words are strings of
// letters with no syllable boundaries; the split follows Hangul spelling: a
// consonant before a vowel begins a syllable, a final consonant (or the
// second consonant of a double final) moves to the next syllable when a
// vowel follows, and a byte that is no letter stands alone or ends the
// syllable before it. Compound vowels and double finals are the pairs of
// the letter code (korean_code.h).
//
// Every record comes from the per-sentence pool and is gone after
// release_sent_pool(); a new list leaves the earlier ones allocated.
#pragma once

#include <type_traits>

namespace vorlam {

constexpr int kSyllableTextSize = 192;      // text of one syllable, with its terminator
// Bytes of the split's copy of a word: the generation's sentence buffer,
// which holds a 4,096-byte KS C 5601 result at up to five bytes a syllable.
constexpr int kSyllableWorkSize = 4096 / 2 * 5 + 8;

// Classes of a syllable, by which of its parts it has.
constexpr int kSyllableFull = 0;            // initial and vowel (final or not), or any byte that is no letter
constexpr int kSyllableInitialOnly = 1;
constexpr int kSyllableVowelOnly = 2;
constexpr int kSyllableVowelFinal = 4;      // vowel and final without an initial
constexpr int kSyllableEmpty = 5;

struct SyllableRec {
  char text[kSyllableTextSize];
  int syllable_class;
  SyllableRec *next;
};
static_assert(std::is_trivially_copyable_v<SyllableRec>);

extern SyllableRec *syllable_list_head;  // the head record (empty text) of the current list
extern SyllableRec *syllable_list_tail;  // its last record

// The syllables of `word` (working form; not changed): returns the first
// record of a new list; an empty word gives one empty syllable. A word longer
// than kSyllableWorkSize - 1 bytes is split as far as that.
SyllableRec *classify_korean_syllables(const char *word);
// The number of syllables of `word` (at least 1).
int count_syllables(const char *word);
// Starts a new list (its head record).
void new_syllable_list();
// Classifies `text` (cut to 191 bytes) and appends its record to the current list.
SyllableRec *append_syllable(const char *text);
// The class of a syllable's text.
int syllable_class(const char *text);

}  // namespace vorlam
