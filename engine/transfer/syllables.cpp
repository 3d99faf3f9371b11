#include "engine/transfer/syllables.h"

#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"

namespace vorlam {

SyllableRec *syllable_list_head = nullptr;
SyllableRec *syllable_list_tail = nullptr;

namespace {

// The letter of a working-form byte, or 0 for a byte that is no letter.
char letter_of(unsigned char c) {
  if (c < 0x80) return 0;
  char l = static_cast<char>(c - 0x80);
  return is_consonant_letter(l) || is_vowel_letter(l) ? l : 0;
}
int is_consonant(unsigned char c) { return is_consonant_letter(letter_of(c)); }
int is_vowel(unsigned char c) { return is_vowel_letter(letter_of(c)); }

// The split of one word: `start` is where the current syllable begins, p the
// reading position.
struct Splitter {
  const unsigned char *w;
  std::size_t n, start = 0, p = 0;

  // Appends the text from start up to q - 1 as a syllable; start := q.
  void close_before(std::size_t q) {
    char piece[kSyllableTextSize];
    std::size_t len = q - start < sizeof piece - 1 ? q - start : sizeof piece - 1;
    std::memcpy(piece, w + start, len);
    piece[len] = 0;
    append_syllable(piece);
    start = q;
  }
};

enum class State { Start, Vowel, Final, FirstFinal, DoubleFinal, Continue, End };

}  // namespace

void new_syllable_list() {
  syllable_list_head = sent_new<SyllableRec>();
  syllable_list_tail = syllable_list_head;
}

int syllable_class(const char *text) {
  bool initial = false, vowel = false, final = false;
  for (const unsigned char *c = reinterpret_cast<const unsigned char *>(text); *c != 0; ++c) {
    if (is_consonant(*c)) {
      (vowel ? final : initial) = true;
    } else if (is_vowel(*c)) {
      vowel = true;
    } else {
      initial = vowel = final = true;
    }
  }
  if (initial && vowel) return kSyllableFull;
  if (initial) return kSyllableInitialOnly;
  if (vowel && final) return kSyllableVowelFinal;
  if (vowel) return kSyllableVowelOnly;
  return kSyllableEmpty;
}

SyllableRec *append_syllable(const char *text) {
  if (syllable_list_tail == nullptr) new_syllable_list();
  SyllableRec *s = sent_new<SyllableRec>();
  copy_field(s->text, text);
  s->syllable_class = syllable_class(s->text);
  syllable_list_tail->next = s;
  syllable_list_tail = s;
  return s;
}

SyllableRec *classify_korean_syllables(const char *word) {
  char work[kSyllableWorkSize];
  copy_field(work, word);
  new_syllable_list();
  Splitter s{reinterpret_cast<const unsigned char *>(work), std::strlen(work)};
  if (s.n <= 1) {
    append_syllable(work);
    return syllable_list_head->next;
  }
  const unsigned char *w = s.w;
  unsigned char c = 0;  // the consonant of the first-final state
  State state = State::Start;
  while (state != State::End) {
    switch (state) {
      case State::Start: {
        s.p = s.start;
        unsigned char b = w[s.p];
        if (is_consonant(b)) {
          ++s.p;
          state = State::Vowel;
        } else if (is_vowel(b)) {
          state = State::Vowel;
        } else {
          s.close_before(++s.p);
          state = State::Continue;
        }
        break;
      }
      case State::Vowel: {
        if (s.p >= s.n) {
          state = State::End;
          break;
        }
        unsigned char b = w[s.p++];
        if (is_vowel(b) && begins_compound_vowel(letter_of(b))) {
          if (s.p >= s.n) {
            state = State::End;
            break;
          }
          unsigned char b2 = w[s.p++];
          if (is_vowel(b2) && is_compound_vowel_pair(letter_of(b), letter_of(b2))) {
            state = State::Final;
          } else if (is_consonant(b2)) {
            c = b2;
            state = State::FirstFinal;
          } else if (is_vowel(b2)) {  // a second vowel begins a syllable of its own
            s.close_before(--s.p);
          } else {
            s.close_before(s.p - 1);
            state = State::Continue;
          }
        } else if (is_vowel(b)) {
          state = State::Final;
        } else if (is_consonant(b)) {  // two consonants: the first stands alone
          s.close_before(s.p - 1);
          state = State::Continue;
        } else {  // a byte that is no letter begins the next syllable
          s.close_before(s.p - 1);
        }
        break;
      }
      case State::Final: {
        if (s.p >= s.n) {
          state = State::End;
          break;
        }
        unsigned char b = w[s.p++];
        if (is_consonant(b)) {
          c = b;
          state = State::FirstFinal;
        } else if (is_vowel(b)) {
          s.close_before(--s.p);
          state = State::Vowel;
        } else {
          s.close_before(s.p - 1);
          state = State::Continue;
        }
        break;
      }
      case State::FirstFinal: {
        if (s.p >= s.n) {
          state = State::End;
          break;
        }
        unsigned char b2 = w[s.p++];
        if (is_consonant(b2) && begins_double_final(letter_of(c)) && is_double_final_pair(letter_of(c), letter_of(b2))) {
          state = State::DoubleFinal;
        } else if (is_vowel(b2)) {  // c is the initial of the next syllable
          s.close_before(s.p - 2);
          state = State::Continue;
        } else {
          s.close_before(s.p - 1);
          state = State::Continue;
        }
        break;
      }
      case State::DoubleFinal: {
        if (s.p >= s.n) {
          state = State::End;
          break;
        }
        unsigned char b3 = w[s.p++];
        // Before a vowel the second consonant is the next syllable's initial.
        s.close_before(is_vowel(b3) ? s.p - 2 : s.p - 1);
        state = State::Continue;
        break;
      }
      case State::Continue:
        state = s.p + 1 < s.n ? State::Start : State::End;
        break;
      case State::End: break;
    }
  }
  s.close_before(s.n);
  return syllable_list_head->next;
}

int count_syllables(const char *word) {
  int n = 0;
  for (SyllableRec *s = classify_korean_syllables(word); s != nullptr; s = s->next) ++n;
  return n;
}

}  // namespace vorlam
