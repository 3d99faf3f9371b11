// Korean text codes and the conversions between them.
//
// Korean text passes through the engine in four codes, each named by a letter:
//   k  KS C 5601: bytes below 0x80 are single characters, a byte of 0x80 or
//      more begins a two-byte character. Dictionaries, user input and the
//      engine's output are written in it.
//   c  Johab: the same outer shape; a Hangul syllable is the 16-bit value
//      1, initial (5 bits), vowel (5 bits), final (5 bits). Syllables are
//      composed and decomposed in it.
//   n  the letter code: seven-bit text in which Korean is written letter by
//      letter in runs between kRunOpen (0x0E) and kRunClose (0x0F). Most Korean
//      literals of the engine and its data are stored in it.
//   s  the working form: the letters of n plus 0x80, without the shift bytes;
//      bytes below 0x80 are ASCII. The engine compares, copies and builds
//      Korean text in this form.
//
// The letter code below is defined here once; the engine, the data build and
// the tests all take it from this header. A syllable is written as its initial
// consonant, its vowel and its final consonant if it has one; a compound vowel
// is written as its two simple vowels (ㅘ = ㅗ ㅏ) and a compound final as its
// two consonants (ㄺ = ㄹ ㄱ). Consonants are the upper-case letters 'A'..'S'
// and vowels the lower-case letters 'a'..'n', both in dictionary order; a
// consonant has the same byte as initial and as final, and the tense
// consonants have letters of their own:
//
//   ㄱ A  ㄲ B  ㄴ C  ㄷ D  ㄸ E  ㄹ F  ㅁ G  ㅂ H  ㅃ I  ㅅ J
//   ㅆ K  ㅇ L  ㅈ M  ㅉ N  ㅊ O  ㅋ P  ㅌ Q  ㅍ R  ㅎ S
//   ㅏ a  ㅐ b  ㅑ c  ㅒ d  ㅓ e  ㅔ f  ㅕ g  ㅖ h  ㅗ i  ㅛ j
//   ㅜ k  ㅠ l  ㅡ m  ㅣ n
//
// So "하다" is "\x0E" "SaDa" "\x0F" in n, and "한국어" is "\x0E" "SaCAkALe" "\x0F".
//
// Conversions between k and c use the pair table "kg-code.tbl" (the kgen load
// step restores it from the memory image). Every conversion is bounded by the
// size of its destination: a result that does not fit is cut at a character
// boundary (an open run is still closed) and always terminated. Intermediate
// forms live in work buffers of kKoreanWorkSize bytes; a text whose
// intermediate form is longer is cut there in the same way. Nothing allocates.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vorlam {

constexpr char kRunOpen = 0x0E;                // shift-out: a run of letters begins
constexpr char kRunClose = 0x0F;               // shift-in: the run ends
constexpr std::size_t kKoreanWorkSize = 1024;  // bytes of one intermediate buffer

// The letters of the n code.
namespace kletter {
// Consonants, in dictionary order.
constexpr char G = 'A', GG = 'B', N = 'C', D = 'D', DD = 'E', R = 'F', M = 'G', B = 'H', BB = 'I', S = 'J',
               SS = 'K', NG = 'L', J = 'M', JJ = 'N', CH = 'O', K = 'P', T = 'Q', P = 'R', H = 'S';
// Simple vowels, in dictionary order.
constexpr char A = 'a', AE = 'b', YA = 'c', YAE = 'd', EO = 'e', E = 'f', YEO = 'g', YE = 'h', O = 'i', YO = 'j',
               U = 'k', YU = 'l', EU = 'm', I = 'n';
constexpr char kFirstConsonant = G, kLastConsonant = H;
constexpr char kFirstVowel = A, kLastVowel = I;
constexpr int kConsonantCount = kLastConsonant - kFirstConsonant + 1;  // 19
constexpr int kVowelCount = kLastVowel - kFirstVowel + 1;              // 14
}  // namespace kletter

inline int is_consonant_letter(int c) { return c >= kletter::kFirstConsonant && c <= kletter::kLastConsonant; }
inline int is_vowel_letter(int c) { return c >= kletter::kFirstVowel && c <= kletter::kLastVowel; }

// The pairs of letters that write one compound vowel (ㅗ ㅏ = ㅘ: seven) or
// one double final (ㄹ ㄱ = ㄺ: eleven), from the one table of the code.
int is_compound_vowel_pair(char first, char second);   // 1 when the two write a compound vowel
int is_double_final_pair(char first, char second);     // 1 when the two write a double final
int begins_compound_vowel(char letter);                // 1 when some pair begins with it
int begins_double_final(char letter);

// Johab field values of the letters (0 where the letter cannot stand there).
// The fill values stand for "no letter" in a field.
constexpr int kJohabFillInitial = 1, kJohabFillVowel = 2, kJohabFillFinal = 1;
int johab_initial_of(char letter);  // ㄱ -> 2 .. ㅎ -> 20
int johab_vowel_of(char letter);    // ㅏ -> 3 .. ㅣ -> 29
int johab_final_of(char letter);    // 0 for ㄸ, ㅃ, ㅉ

// ---- the pair table ----

struct KCodePair {
  std::uint32_t johab;
  std::uint32_t ksc;
};
constexpr int kCodePairCount = 2402;     // pairs of "kg-code.tbl", pair 0 never searched
constexpr int kCodeFirstRangeEnd = 2382;  // pairs 1..2382 and 2383..2401 each ascend in both codes

// The table: kCodePairCount pairs in a static block; null until loaded (then
// every non-ASCII code converts to "?").
extern KCodePair *kg_code_table;

// The other code of the pair that holds `code` (a KS C 5601 code when
// from_ksc is 1, else a Johab code); 0 when no pair holds it.
std::uint32_t kcode_lookup(std::uint32_t code, int from_ksc);

// Reads the text of "kg-code.tbl": hexadecimal numbers in groups of three
// (Johab, KS C 5601, ignored), exactly kCodePairCount groups, into `table`.
// Returns 1, or 0 with `error` saying what is wrong ("line N: ...").
int read_code_table(std::FILE *in, KCodePair *table, std::string &error);
// The same from a file; a file that cannot be opened gives 0 and "cannot open".
int read_code_table(const std::string &path, KCodePair *table, std::string &error);

// The kgen step's first loader: three 1,024-byte conversion buffers and the
// pair table read from "kg-code.tbl", as four roots of the memory image.
void load_code_table();

// ---- conversions ----

// Converts src into dst (a buffer of size bytes) and returns dst. mode[0] is
// not examined; mode[1] and mode[2] name the source and the target code
// ('k', 'c', 'n', 's'). Twelve modes: "ns" "sn" "cn" "nc" "kc" "ck" "sc" "sk"
// "nk" "cs" "ks" "kn"; any other mode copies src. A code without a pair
// becomes "?". dst must not overlap src.
char *convert_korean_code(char *dst, std::size_t size, const char *mode, const char *src);
template <std::size_t N> char *convert_korean_code(char (&dst)[N], const char *mode, const char *src) {
  return convert_korean_code(dst, N, mode, src);
}

// The single steps and the two direct chains; each takes (src, dst) and
// returns dst.
char *kcode_ns(const char *src, char *dst, std::size_t size);  // n -> s
char *kcode_sn(const char *src, char *dst, std::size_t size);  // s -> n
char *kcode_cn(const char *src, char *dst, std::size_t size);  // c -> n (decomposition)
char *kcode_nc(const char *src, char *dst, std::size_t size);  // n -> c (composition)
char *kcode_kc(const char *src, char *dst, std::size_t size);  // k -> c (pair table)
char *kcode_ck(const char *src, char *dst, std::size_t size);  // c -> k (pair table)
char *kcode_ks(const char *src, char *dst, std::size_t size);  // k -> c -> n -> s
char *kcode_kn(const char *src, char *dst, std::size_t size);  // k -> c -> n

#define VORLAM_KCODE_ARRAY(name) \
  template <std::size_t N> char *name(const char *src, char (&dst)[N]) { return name(src, dst, N); }
VORLAM_KCODE_ARRAY(kcode_ns)
VORLAM_KCODE_ARRAY(kcode_sn)
VORLAM_KCODE_ARRAY(kcode_cn)
VORLAM_KCODE_ARRAY(kcode_nc)
VORLAM_KCODE_ARRAY(kcode_kc)
VORLAM_KCODE_ARRAY(kcode_ck)
VORLAM_KCODE_ARRAY(kcode_ks)
VORLAM_KCODE_ARRAY(kcode_kn)
#undef VORLAM_KCODE_ARRAY

}  // namespace vorlam
