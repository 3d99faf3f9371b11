#include "engine/core/korean_code.h"

#include <array>
#include <cctype>
#include <iterator>
#include <cstring>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/text.h"

namespace vorlam {

KCodePair *kg_code_table = nullptr;

namespace {

// The three conversion buffers that the memory image keeps as roots. Every
// conversion works in stack buffers, so none of them is written; they keep
// the image's root order.
char *kcode_buffers[3];

// ---- the letters and their Johab fields ----

// Johab final field of each consonant letter, 'A'..'S' (0: ㄸ, ㅃ, ㅉ never end a syllable).
constexpr int kFinalOfConsonant[kletter::kConsonantCount] = {2,  3,  5,  8,  0,  9,  17, 19, 0, 21,
                                                             22, 23, 24, 0,  25, 26, 27, 28, 29};
// Johab vowel field of each simple vowel letter, 'a'..'n'.
constexpr int kVowelOfLetter[kletter::kVowelCount] = {3, 4, 5, 6, 7, 10, 11, 12, 13, 19, 20, 26, 27, 29};

struct CompoundLetter {
  char first, second;
  int field;
};
// The seven compound vowels, each written as two simple vowels.
constexpr CompoundLetter kCompoundVowels[] = {
    {kletter::O, kletter::A, 14},  {kletter::O, kletter::AE, 15}, {kletter::O, kletter::I, 18},
    {kletter::U, kletter::EO, 21}, {kletter::U, kletter::E, 22},  {kletter::U, kletter::I, 23},
    {kletter::EU, kletter::I, 28},
};
// The eleven compound finals, each written as two consonants.
constexpr CompoundLetter kCompoundFinals[] = {
    {kletter::G, kletter::S, 4},  {kletter::N, kletter::J, 6},  {kletter::N, kletter::H, 7},
    {kletter::R, kletter::G, 10}, {kletter::R, kletter::M, 11}, {kletter::R, kletter::B, 12},
    {kletter::R, kletter::S, 13}, {kletter::R, kletter::T, 14}, {kletter::R, kletter::P, 15},
    {kletter::R, kletter::H, 16}, {kletter::B, kletter::S, 20},
};

int compound_field(const CompoundLetter *table, std::size_t count, char first, char second) {
  for (std::size_t i = 0; i < count; ++i)
    if (table[i].first == first && table[i].second == second) return table[i].field;
  return 0;
}
int compound_vowel(char first, char second) {
  return compound_field(kCompoundVowels, std::size(kCompoundVowels), first, second);
}
int compound_final(char first, char second) {
  return compound_field(kCompoundFinals, std::size(kCompoundFinals), first, second);
}

int begins_compound(const CompoundLetter *table, std::size_t count, char first) {
  for (std::size_t i = 0; i < count; ++i)
    if (table[i].first == first) return 1;
  return 0;
}

// The letters that a Johab field value writes (up to two; "" for a fill or an
// unused value), built once from the tables above.
struct FieldLetters {
  char initial[32][2];
  char vowel[32][3];
  char final[32][3];
};

FieldLetters make_field_letters() {
  FieldLetters f{};
  for (int i = 0; i < kletter::kConsonantCount; ++i) {
    char c = static_cast<char>(kletter::kFirstConsonant + i);
    f.initial[johab_initial_of(c)][0] = c;
    if (kFinalOfConsonant[i] != 0) f.final[kFinalOfConsonant[i]][0] = c;
  }
  for (int i = 0; i < kletter::kVowelCount; ++i) f.vowel[kVowelOfLetter[i]][0] = static_cast<char>(kletter::kFirstVowel + i);
  for (const CompoundLetter &v : kCompoundVowels) {
    f.vowel[v.field][0] = v.first;
    f.vowel[v.field][1] = v.second;
  }
  for (const CompoundLetter &c : kCompoundFinals) {
    f.final[c.field][0] = c.first;
    f.final[c.field][1] = c.second;
  }
  return f;
}

const FieldLetters kFieldLetters = make_field_letters();

// ---- bounded output ----

// Writes into a caller's buffer. Every piece (one character, one syllable's
// letters) goes in whole or not at all; after the first piece that does not
// fit nothing more is written, so the result is a clean prefix. In letter-code
// output one byte stays reserved while a run is open, so that the run can
// always be closed.
class Out {
 public:
  Out(char *buf, std::size_t size) : buf_(buf), size_(size), full_(size == 0) {}

  char *finish() {
    if (size_ == 0) return buf_;
    close_run();
    buf_[len_] = '\0';
    return buf_;
  }

  void put(const char *bytes, std::size_t n) {
    close_run();
    if (!fits(n)) return;
    std::memcpy(buf_ + len_, bytes, n);
    len_ += n;
  }
  void put_byte(unsigned char c) {
    char b = static_cast<char>(c);
    put(&b, 1);
  }
  void put_code(std::uint32_t code) {  // one or two bytes, high byte first
    if (code < 0x80) {
      put_byte(static_cast<unsigned char>(code));
    } else {
      char two[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
      put(two, 2);
    }
  }

  // Letters of the n code, in a run that is opened when needed.
  void letters(const char *l, std::size_t n) {
    if (n == 0) return;
    std::size_t open = in_run_ ? 0 : 1;
    // A new run needs its opening and its closing byte; an open run has its
    // closing byte reserved already.
    if (!fits(open + n + open)) return;
    if (open) buf_[len_++] = kRunOpen;
    std::memcpy(buf_ + len_, l, n);
    len_ += n;
    in_run_ = true;
  }

  void close_run() {
    if (!in_run_) return;
    buf_[len_++] = kRunClose;  // room was kept when the run was opened
    in_run_ = false;
  }

 private:
  bool fits(std::size_t n) {
    std::size_t reserved = in_run_ ? 1 : 0;
    if (!full_ && len_ + n + reserved + 1 <= size_) return true;
    full_ = true;
    return false;
  }

  char *buf_;
  std::size_t size_;
  std::size_t len_ = 0;
  bool full_;
  bool in_run_ = false;
};

const unsigned char *bytes_of(const char *s) { return reinterpret_cast<const unsigned char *>(s ? s : ""); }

// ---- the steps ----

void step_ns(const char *src, Out &out) {
  bool in_run = false;
  for (const unsigned char *p = bytes_of(src); *p; ++p) {
    if (!in_run) {
      if (*p == kRunOpen)
        in_run = true;
      else
        out.put_byte(*p);
    } else if (*p == kRunClose) {
      in_run = false;
    } else {
      out.put_byte(static_cast<unsigned char>(*p + 0x80));
    }
  }
}

void step_sn(const char *src, Out &out) {
  for (const unsigned char *p = bytes_of(src); *p; ++p) {
    if (*p >= 0x80) {
      char letter = static_cast<char>(*p - 0x80);
      out.letters(&letter, 1);
    } else {
      out.put_byte(*p);
    }
  }
}

// Johab syllable -> letters.
void step_cn(const char *src, Out &out) {
  const unsigned char *p = bytes_of(src);
  while (*p) {
    if (*p < 0x80) {
      out.put_byte(*p++);
      continue;
    }
    if (p[1] == 0) break;  // a first byte with no second ends the text
    if (p[1] >= 0x40) {
      unsigned code = (unsigned{p[0]} << 8) | p[1];
      char l[6];
      std::size_t n = 0;
      const char *parts[3] = {kFieldLetters.initial[(code >> 10) & 31], kFieldLetters.vowel[(code >> 5) & 31],
                              kFieldLetters.final[code & 31]};
      for (const char *part : parts)
        for (std::size_t i = 0; i < 2 && part[i]; ++i) l[n++] = part[i];
      out.letters(l, n);
    } else {
      // Not a syllable: kept as it is, outside any run (the letter code is
      // seven-bit inside a run).
      out.put(reinterpret_cast<const char *>(p), 2);
    }
    p += 2;
  }
}

void put_syllable(Out &out, int initial, int vowel, int final) {
  out.put_code(0x8000u | (unsigned(initial) << 10) | (unsigned(vowel) << 5) | unsigned(final));
}

// Composes one stretch of letters (all of them letters of the n code) into
// Johab syllables.
void compose_letters(const char *l, std::size_t n, Out &out) {
  enum Kind { kNone, kVowel, kConsonant, kCompoundFinal };
  bool open = false, has_vowel = false;  // the syllable being built
  int initial = 0, vowel = 0, final = 0;
  Kind prev1 = kNone, prev2 = kNone;
  auto flush = [&] {
    if (open) put_syllable(out, initial, has_vowel ? vowel : kJohabFillVowel, final);
    open = false;
  };
  std::size_t i = 0;
  while (i < n) {
    Kind kind;
    int field = 0;  // vowel field, or final field of a compound final
    char c = l[i];
    std::size_t next = i + 1;
    if (is_vowel_letter(c)) {
      kind = kVowel;
      field = johab_vowel_of(c);
      int joined = next < n ? compound_vowel(c, l[next]) : 0;
      if (joined) {
        field = joined;
        ++next;
      }
    } else {
      kind = kConsonant;
      // Two consonants are one compound final unless the second begins the
      // next syllable (a vowel follows it).
      int joined = next < n ? compound_final(c, l[next]) : 0;
      if (joined && !(next + 1 < n && is_vowel_letter(l[next + 1]))) {
        kind = kCompoundFinal;
        field = joined;
        ++next;
      }
    }
    bool before_vowel = next < n && is_vowel_letter(l[next]);

    if (kind == kVowel) {
      if (open && !has_vowel) {  // the vowel of an initial just read
        vowel = field;
        has_vowel = true;
        final = kJohabFillFinal;
      } else {  // a vowel with no initial before it
        flush();
        put_syllable(out, kJohabFillInitial, field, kJohabFillFinal);
      }
    } else if (kind == kConsonant && before_vowel) {  // an initial
      flush();
      open = true;
      has_vowel = false;
      initial = johab_initial_of(c);
    } else {
      bool is_final = kind == kCompoundFinal ||
                      (prev1 == kVowel && prev2 == kConsonant && johab_final_of(c) != 0);
      if (is_final && open && has_vowel && final == kJohabFillFinal) {
        final = kind == kCompoundFinal ? field : johab_final_of(c);
      } else {  // a letter that stands alone
        flush();
        if (kind == kCompoundFinal)
          put_syllable(out, kJohabFillInitial, kJohabFillVowel, field);
        else
          put_syllable(out, johab_initial_of(c), kJohabFillVowel, kJohabFillFinal);
      }
    }
    prev2 = prev1;
    prev1 = kind;
    i = next;
  }
  flush();
}

// Letters -> Johab syllables.
void step_nc(const char *src, Out &out) {
  const char *p = src ? src : "";
  while (*p) {
    if (*p != kRunOpen) {
      out.put_byte(static_cast<unsigned char>(*p++));
      continue;
    }
    ++p;
    while (*p && *p != kRunClose) {
      const char *start = p;
      while (is_consonant_letter(*p) || is_vowel_letter(*p)) ++p;
      compose_letters(start, static_cast<std::size_t>(p - start), out);
      if (*p && *p != kRunClose) out.put_byte(static_cast<unsigned char>(*p++));  // not a letter: kept
    }
    if (*p == kRunClose) ++p;
  }
}

// Code by code through the pair table.
void step_pair_table(const char *src, Out &out, int from_ksc) {
  const unsigned char *p = bytes_of(src);
  while (*p && *p != 0xFF) {
    if (*p < 0x80) {
      out.put_byte(*p++);
      continue;
    }
    if (p[1] == 0) break;
    std::uint32_t other = kcode_lookup((std::uint32_t{p[0]} << 8) | p[1], from_ksc);
    p += 2;
    if (other == 0)
      out.put_byte('?');
    else
      out.put_code(other);
  }
}
void step_kc(const char *src, Out &out) { step_pair_table(src, out, 1); }
void step_ck(const char *src, Out &out) { step_pair_table(src, out, 0); }

using Step = void (*)(const char *, Out &);
using Steps = std::array<Step, 3>;  // run in order; unused places are null

// Runs the steps one after another through work buffers on the stack.
char *run_steps(const char *src, char *dst, std::size_t size, const Steps &steps) {
  char work[2][kKoreanWorkSize];
  const char *from = src;
  for (std::size_t k = 0; k < steps.size() && steps[k] != nullptr; ++k) {
    bool last = k + 1 == steps.size() || steps[k + 1] == nullptr;
    Out out = last ? Out(dst, size) : Out(work[k % 2], kKoreanWorkSize);
    steps[k](from, out);
    from = out.finish();
  }
  return dst;
}

int hex_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = std::tolower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

int is_compound_vowel_pair(char first, char second) { return compound_vowel(first, second) != 0 ? 1 : 0; }
int is_double_final_pair(char first, char second) { return compound_final(first, second) != 0 ? 1 : 0; }
int begins_compound_vowel(char letter) {
  return begins_compound(kCompoundVowels, std::size(kCompoundVowels), letter);
}
int begins_double_final(char letter) { return begins_compound(kCompoundFinals, std::size(kCompoundFinals), letter); }

int johab_initial_of(char letter) { return is_consonant_letter(letter) ? letter - kletter::kFirstConsonant + 2 : 0; }
int johab_vowel_of(char letter) { return is_vowel_letter(letter) ? kVowelOfLetter[letter - kletter::kFirstVowel] : 0; }
int johab_final_of(char letter) {
  return is_consonant_letter(letter) ? kFinalOfConsonant[letter - kletter::kFirstConsonant] : 0;
}

std::uint32_t kcode_lookup(std::uint32_t code, int from_ksc) {
  if (kg_code_table == nullptr) return 0;
  auto key = [from_ksc](const KCodePair &p) { return from_ksc ? p.ksc : p.johab; };
  const int ranges[2][2] = {{1, kCodeFirstRangeEnd}, {kCodeFirstRangeEnd + 1, kCodePairCount - 1}};
  for (const auto &range : ranges) {
    int lo = range[0], hi = range[1];
    while (lo <= hi) {
      int mid = lo + (hi - lo) / 2;
      std::uint32_t k = key(kg_code_table[mid]);
      if (k == code) return from_ksc ? kg_code_table[mid].johab : kg_code_table[mid].ksc;
      if (k < code)
        lo = mid + 1;
      else
        hi = mid - 1;
    }
  }
  return 0;
}

int read_code_table(std::FILE *in, KCodePair *table, std::string &error) {
  int line = 1, numbers = 0;
  int c = std::fgetc(in);
  while (c != EOF) {
    if (std::isspace(c)) {
      if (c == '\n') ++line;
      c = std::fgetc(in);
      continue;
    }
    std::uint64_t value = 0;
    int digits = 0;
    for (int d; c != EOF && (d = hex_value(c)) >= 0; c = std::fgetc(in), ++digits) value = value * 16 + unsigned(d);
    if (digits == 0 || (c != EOF && !std::isspace(c))) {
      error = "line " + std::to_string(line) + ": not a hexadecimal number";
      return 0;
    }
    if (digits > 8) {
      error = "line " + std::to_string(line) + ": number wider than 32 bits";
      return 0;
    }
    int pair = numbers / 3;
    if (pair >= kCodePairCount) {
      error = "line " + std::to_string(line) + ": more than " + std::to_string(kCodePairCount) + " pairs";
      return 0;
    }
    if (numbers % 3 == 0) table[pair].johab = static_cast<std::uint32_t>(value);
    if (numbers % 3 == 1) table[pair].ksc = static_cast<std::uint32_t>(value);
    ++numbers;
  }
  if (numbers != kCodePairCount * 3) {
    error = std::to_string(numbers / 3) + " pairs" + (numbers % 3 ? " and an incomplete one" : "") + ", " +
            std::to_string(kCodePairCount) + " expected";
    return 0;
  }
  return 1;
}

int read_code_table(const std::string &path, KCodePair *table, std::string &error) {
  std::FILE *in = std::fopen(path.c_str(), "r");
  if (in == nullptr) {
    error = "cannot open";
    return 0;
  }
  int ok = read_code_table(in, table, error);
  std::fclose(in);
  return ok;
}

void load_code_table() {
  for (char *&buffer : kcode_buffers) {
    if (restore_root(&buffer)) continue;
    buffer = static_cast<char *>(static_alloc(kKoreanWorkSize));
    save_root(buffer);
  }
  if (restore_root(&kg_code_table)) return;
  auto *table = static_cast<KCodePair *>(static_alloc(sizeof(KCodePair) * kCodePairCount));
  std::FILE *in = std::fopen(path_kg_code_tbl.c_str(), "r");
  if (in == nullptr) fail_startup(1, "");  // the engine cannot convert Korean without it
  std::string error;
  int ok = read_code_table(in, table, error);
  std::fclose(in);
  if (!ok) fail_startup(1, "SYSDIAG: " + path_kg_code_tbl + ": " + error + "\n");
  kg_code_table = table;
  save_root(table);
}

char *kcode_ns(const char *src, char *dst, std::size_t size) { return run_steps(src, dst, size, Steps{step_ns}); }
char *kcode_sn(const char *src, char *dst, std::size_t size) { return run_steps(src, dst, size, Steps{step_sn}); }
char *kcode_cn(const char *src, char *dst, std::size_t size) { return run_steps(src, dst, size, Steps{step_cn}); }
char *kcode_nc(const char *src, char *dst, std::size_t size) { return run_steps(src, dst, size, Steps{step_nc}); }
char *kcode_kc(const char *src, char *dst, std::size_t size) { return run_steps(src, dst, size, Steps{step_kc}); }
char *kcode_ck(const char *src, char *dst, std::size_t size) { return run_steps(src, dst, size, Steps{step_ck}); }
char *kcode_ks(const char *src, char *dst, std::size_t size) {
  return run_steps(src, dst, size, Steps{step_kc, step_cn, step_ns});
}
char *kcode_kn(const char *src, char *dst, std::size_t size) { return run_steps(src, dst, size, Steps{step_kc, step_cn}); }

char *convert_korean_code(char *dst, std::size_t size, const char *mode, const char *src) {
  struct Mode {
    char from, to;
    Steps steps;
  };
  static const Mode kModes[] = {
      {'n', 's', {step_ns}},
      {'s', 'n', {step_sn}},
      {'c', 'n', {step_cn}},
      {'n', 'c', {step_nc}},
      {'k', 'c', {step_kc}},
      {'c', 'k', {step_ck}},
      {'s', 'c', {step_sn, step_nc}},
      {'s', 'k', {step_sn, step_nc, step_ck}},
      {'n', 'k', {step_nc, step_ck}},
      {'c', 's', {step_cn, step_ns}},
      {'k', 's', {step_kc, step_cn, step_ns}},
      {'k', 'n', {step_kc, step_cn}},
  };
  if (mode != nullptr && mode[0] != '\0' && mode[1] != '\0') {
    for (const Mode &m : kModes)
      if (m.from == mode[1] && m.to == mode[2]) return run_steps(src, dst, size, m.steps);
  }
  copy_field(dst, size, src);
  return dst;
}

}  // namespace vorlam
