// The semantic hierarchy and the proper-noun dictionary.
//
// Nouns and verbs stand in a hierarchy named by dotted codes: a code is a
// path from the top, one number per level ("1.4.2"), and a word has one code
// per path to each of its senses. "hier.nn" (nouns) and "hier.vb" (verbs)
// give every word's codes on one line, "key code code ..."; "prop.dic" gives
// the classes of capitalised names, "New_York : CITY GEONAME". All three hold
// their lines in byte order of the keys after a first line that is no word,
// and are searched in their read-only mappings (no file is read per lookup):
// a lookup bisects the lines by byte offset and finds every key, the first
// and the last line's included.
//
// Two words are close when their codes share a long prefix: distances are
// smaller the closer the words, -6.0 for a word with itself and 2.0 when
// nothing can be compared.
#pragma once

#include <cstddef>

namespace vorlam {

// Maps the three files (the lex step does this at a start); a file missing
// then stays missing until the next start, and its lookups find nothing.
void open_name_files();

// One code of a word.
struct HierCell {
  char *code;
  HierCell *next;
};

// ---- the hierarchy ----

// The codes of `word`, in the reverse of their order on its line: letter 'n'
// reads "hier.nn"; 'v', 's' and 'r' read "hier.vb"; any other letter gives
// null. "who" is looked up as "person", "what" as "thing", blanks as '_'; a
// capitalised word that the file lacks but the proper-noun dictionary classes
// is looked up under the class word of its classes ("Ur" as
// "geographical_area"). Null when the word, its file or its line is missing;
// a line with no code gives null too. Cells and texts are of the per-sentence
// pool: gone after release_sent_pool().
HierCell *lookup_hier(const char *word, char letter);
// The same into the static pool, every pointer registered with the image:
// for tables made at load time.
HierCell *lookup_hier_static(const char *word, char letter);
// The codes of `word` in "hier.nn", the word taken exactly as given.
HierCell *lookup_hier_nn(const char *word);

// The distance of two codes: 0 for equal codes, 50 when they share no level.
// Otherwise each shared level (a whole number equal in both) takes the weight
// w from 1,000 down by a factor of 10, and each code adds, for each separator
// of its rest after the shared levels, the weight, then a tenth of it, ... so
// "1.2.3"/"1.2.5" is 0, "1.2.3"/"1.4.5.6" 210 and "1.2.3"/"1.23.3" 200.
double hier_code_distance(const char *a, const char *b);

// The closeness of two verbs by their "hier.vb" codes: -6.0 when the words are
// equal; an empty word stands for the codes of `list`. Over every pair of
// codes, d := hier_code_distance (0 counts as 1e-6), and the result is
// (sum of log10 d + 3 x the least) / (pairs + 3), the least starting at 2.0,
// so no pair at all gives 2.0.
double semantic_distance(const char *word1, const char *word2, const HierCell *list);
// The same over two given lists: -6.0 when the words are equal.
double hier_distance(const char *word1, const HierCell *list1, const char *word2, const HierCell *list2);

// ---- proper nouns ----

// Class bits of a name.
constexpr int kPropHuman = 1, kPropAnimal = 2, kPropMale = 4, kPropFemale = 8, kPropCity = 16, kPropNation = 32,
              kPropMount = 64, kPropRiver = 128, kPropGeoname = 256, kPropOrganization = 512, kPropEvent = 1024,
              kPropBuilding = 2048;

// The class bits of a name in "prop.dic" (blanks looked up as '_'); 0 for a
// name that is absent, empty, or does not begin with a letter A to Z (no
// search then).
int lookup_prop_dic(const char *word);
// 1 when the classes of `word` have a bit of `mask`.
int has_prop_class(const char *word, int mask);
// The bit of one class name; 0 for any other name.
int prop_class_bit(const char *name);
// The word under which the hierarchy knows a class set ("human", "city",
// "geographical_area", ...); null when the classes name none.
const char *prop_class_text(int bits);
// Overwrites `word` (a buffer of `size` bytes) with the class word of `bits`
// when they name one and it fits; returns 1 then, else 0 with word untouched.
int prop_class_word(char *word, std::size_t size, int bits);
template <std::size_t N> int prop_class_word(char (&word)[N], int bits) { return prop_class_word(word, N, bits); }

}  // namespace vorlam
