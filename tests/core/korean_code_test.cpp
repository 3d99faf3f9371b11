/*
 * Drives the engine's conversion between four text codes, each named by one letter of a mode
 * string: k for KS C 5601, c for Johab, n for letters between the bytes 0x0E and 0x0F, and s for
 * the working form, where the same letters carry the high bit. The fixture points the global
 * kg_code_table at the loaded table before a test body runs, and clears it afterwards. Conversions
 * go through a helper that owns the buffer, so a test compares plain strings. Separate tests feed
 * the table reader bad input and run the engine's own loader on a temporary data root.
 */
#include "engine/core/korean_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/driver/load.h"
#include "tests/support/ksc.h"
#include "tests/support/temp_dir.h"

using namespace vorlam;

namespace {

const std::string kTablePath = std::string(VORLAM_SOURCE_DIR) + "/data/kgen/load/kg-code.tbl";

// The committed code table, loaded once for every test.
class KoreanCodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both statics outlive a single test, so the address stored in kg_code_table stays valid and
    // later tests skip the read. A failed read leaves the flag at 0, and the next test tries again
    // and reports the error itself.
    static std::vector<KCodePair> table(kCodePairCount);
    static int read = 0;
    std::string error;
    if (!read) read = read_code_table(kTablePath, table.data(), error);
    ASSERT_EQ(read, 1) << error;
    kg_code_table = table.data();
  }
  void TearDown() override { kg_code_table = nullptr; }
};

using vorlam_test::ksc;

// The result is copied into a std::string before dst goes out of scope. The source is passed as a
// C string, so a zero byte inside src would end it early.
std::string convert(const char *mode, const std::string &src) {
  char dst[4096];
  return convert_korean_code(dst, mode, src.c_str());
}

// 0x0E opens a run of letters and 0x0F closes it; outside a run the same bytes are ordinary ASCII,
// which is why "a" can be text or a vowel.
std::string run(const std::string &letters) { return "\x0E" + letters + "\x0F"; }

// Letters of a Unicode syllable by its own arithmetic, independent of the
// engine's field tables.
std::string letters_of_unicode(unsigned u) {
  // A syllable is 0xAC00 + initial * 588 + vowel * 28 + final, where 588 is 21 vowels times 28
  // finals. For 닭, U+B2ED, s is 1773: 1773 / 588 gives initial 3 (D), the remainder 9 gives vowel
  // 0 (a) and final 9 (FA), so the letters are "DaFA".
  static const char *initials = "ABCDEFGHIJKLMNOPQRS";
  static const char *vowels[21] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "ia", "ib",
                                   "in", "j", "k", "ke", "kf", "kn", "l", "m", "mn", "n"};
  // Index 0 means no final. B and K are single letters for tense finals, while pairs such as AJ
  // are two letters that share one final position.
  static const char *finals[28] = {"",   "A",  "B",  "AJ", "C",  "CM", "CS", "D",  "F",  "FA",
                                   "FG", "FH", "FJ", "FQ", "FR", "FS", "G",  "H",  "HJ", "J",
                                   "K",  "L",  "M",  "O",  "P",  "Q",  "R",  "S"};
  // The argument must be a precomposed syllable. Below 0xAC00 the unsigned subtraction wraps and
  // the table indexes run out of range, so the caller filters those lines out first.
  unsigned s = u - 0xAC00;
  return std::string(1, initials[s / 588]) + vowels[(s % 588) / 28] + finals[s % 28];
}

struct TableLine {
  unsigned johab, ksc, unicode;
};
// Parses the file without the engine's reader, so a mistake there can't hide in the expected
// values. Reading ends at the first field that is not hexadecimal, which then shows up as a wrong
// line count.
std::vector<TableLine> table_lines() {
  std::ifstream in(kTablePath);
  std::vector<TableLine> lines;
  TableLine l;
  while (in >> std::hex >> l.johab >> l.ksc >> l.unicode) lines.push_back(l);
  return lines;
}

// The high byte comes first: 0xB0A1 becomes the bytes B0 A1.
std::string two_bytes(unsigned code) { return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)}; }

TEST_F(KoreanCodeTest, TableHoldsTwoRangesAscendingInBothCodes) {
  std::vector<TableLine> lines = table_lines();
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kCodePairCount));
  // Starting at 2 makes the first comparison entry 1 against entry 2, so entry 0 takes no part in
  // the order.
  for (int i = 2; i < kCodePairCount; ++i) {
    // This step would compare the last entry of the first range with the first entry of the
    // second. The codes may start lower again there: Johab 0x8841 lies in the second range
    // although 0x8861 is in the first.
    if (i == kCodeFirstRangeEnd + 1) continue;
    SCOPED_TRACE(i);
    EXPECT_LT(lines[i - 1].johab, lines[i].johab);
    EXPECT_LT(lines[i - 1].ksc, lines[i].ksc);
  }
}

TEST_F(KoreanCodeTest, EverySyllableRoundTripsThroughLettersAndJohab) {
  int syllables = 0;
  for (const TableLine &l : table_lines()) {
    // Entries below the syllable block, such as single letters, have no initial, vowel and final
    // to compute.
    if (l.unicode < 0xAC00) continue;
    ++syllables;
    std::string k = two_bytes(l.ksc);
    SCOPED_TRACE(k);
    std::string n = convert("-kn", k);
    // The expected letters come from the Unicode column alone, so this also checks that the other
    // two columns of the line belong to the same syllable.
    ASSERT_EQ(n, run(letters_of_unicode(l.unicode)));
    ASSERT_EQ(convert("-nk", n), k);
    ASSERT_EQ(convert("-kc", k), two_bytes(l.johab));
    ASSERT_EQ(convert("-ck", two_bytes(l.johab)), k);
    // Followed by syllables that begin with a plain, a tense and a silent
    // consonant, the syllable keeps its final and the boundary stays.
    for (const char *next : {"\xB0\xA1" /* 가 */, "\xBB\xE7" /* 사 */, "\xBE\xC6" /* 아 */, "\xB5\xFB" /* 따 */}) {
      // Letters carry no syllable mark, so the way back must find the boundary itself. 갈 and 사
      // give "AaFJa", where FJ could be a double final, but the vowel after J makes J the next
      // initial.
      std::string text = k + next;
      ASSERT_EQ(convert("-nk", convert("-kn", text)), text);
    }
  }
  // KS C 5601 has 2,350 Hangul syllables. The count also keeps the test from passing when the loop
  // skipped its lines.
  EXPECT_EQ(syllables, 2350);
}

TEST_F(KoreanCodeTest, LettersOfWords) {
  struct Case {
    const char *id, *utf8;
    std::string letters;
  };
  // L is both the silent initial and a final. In "DaFALn" it takes the vowel n, so FA stays whole
  // as the final of 닭; without it the A would move to the second syllable. Single letters keep
  // their own runs because the ASCII blank between them closes one.
  const Case cases[] = {
      {"simple", "한국어", run("SaCAkALe")},
      {"compound-vowels", "과의왜원", run("AiaLmnLibLkeC")},
      {"compound-finals", "닭값않", run("DaFAAaHJLaCS")},
      {"compound-final-before-vowel", "닭이", run("DaFALn")},
      {"final-then-initial", "갈사각시", run("AaFJaAaAJn")},
      {"tense-initial", "따라", run("EaFa")},
      {"tense-finals", "밖있", run("HaBLnK")},
      {"letters-alone", "ㄱ ㄳ ㅏ ㄸ", run("A") + " " + run("AJ") + " " + run("a") + " " + run("E")},
      {"ascii-around", "a 가 b", "a " + run("Aa") + " b"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string k = ksc(c.utf8);
    EXPECT_EQ(convert("-kn", k), c.letters);
    EXPECT_EQ(convert("-nk", c.letters), k);
  }
}

TEST_F(KoreanCodeTest, CompositionOfLetters) {
  struct Case {
    const char *id;
    std::string letters;
    const char *utf8;
  };
  // A vowel claims the one consonant just before it. In "AaFAa" the second A goes to the last
  // vowel and F alone remains as final, giving 갈가; in "DaFADa" the second D is claimed instead, so
  // FA joins. E is not among the finals, so it can't close 가 and stands alone.
  const Case cases[] = {
      {"pair-before-vowel-splits", run("AaFAa"), "갈가"},
      {"pair-at-end-joins", run("DaFA"), "닭"},
      {"pair-before-consonant-joins", run("DaFADa"), "닭다"},
      {"tense-cannot-end", run("AaE"), "가ㄸ"},
      {"vowel-alone", run("a"), "ㅏ"},
      {"compound-vowel-alone", run("ia"), "ㅘ"},
      {"compound-final-alone", run("AJ"), "ㄳ"},
      {"two-runs", run("Aa") + "-" + run("Ca"), "가-나"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(convert("-nk", c.letters), ksc(c.utf8));
  }
}

TEST_F(KoreanCodeTest, WorkingFormAndBack) {
  std::string n = "ab" + run("Sa") + "c" + run("Aa");
  std::string s = convert("-ns", n);
  // The run marks vanish because the high bit itself tells letters from ASCII: 'S' 0x53 becomes
  // 0xD3 and 'a' 0x61 becomes 0xE1. The way back has to put the marks in wherever the text changes
  // between the two kinds.
  EXPECT_EQ(s, std::string("ab") + char('S' + 0x80) + char('a' + 0x80) + "c" + char('A' + 0x80) + char('a' + 0x80));
  EXPECT_EQ(convert("-sn", s), n);
  EXPECT_EQ(convert("-sk", s), "ab" + ksc("하") + "c" + ksc("가"));
  EXPECT_EQ(convert("-ks", ksc("ab하c가")), s);
  EXPECT_EQ(convert("-sc", s), convert("-kc", ksc("ab하c가")));
  EXPECT_EQ(convert("-cs", convert("-kc", ksc("ab하c가"))), s);
  // The direct functions must agree with the mode strings. Each result is copied into a
  // std::string in its own statement, before the second call reuses the buffer.
  char direct[64];
  EXPECT_EQ(std::string(kcode_ks(ksc("ab하c가").c_str(), direct)), s);
  EXPECT_EQ(std::string(kcode_kn(ksc("ab하c가").c_str(), direct)), n);
}

TEST_F(KoreanCodeTest, AsciiUnchangedAndUnknownModesCopy) {
  const std::string ascii = "The cat, 42 (ok)!";
  // These are the twelve ordered pairs of the four codes.
  for (const char *mode : {"-ns", "-sn", "-cn", "-nc", "-kc", "-ck", "-sc", "-sk", "-nk", "-cs", "-ks", "-kn"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(convert(mode, ascii), ascii);
  }
  std::string k = ksc("한국");
  // A mode that names the same code twice, has unknown letters or is too short copies the text as
  // it is, and does not yield an empty result.
  for (const char *mode : {"-kk", "-nn", "-xy", "-k", ""}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(convert(mode, k), k);
  }
}

TEST_F(KoreanCodeTest, CodesWithoutPairBecomeQuestionMarks) {
  std::string dot = ksc("·");  // a KS C 5601 symbol, not in the table
  // One question mark stands for both bytes of the code, and conversion goes on with the text
  // after it.
  EXPECT_EQ(convert("-kc", "a" + dot + "b"), "a?b");
  EXPECT_EQ(convert("-kn", dot + ksc("가")), "?" + run("Aa"));
  EXPECT_EQ(convert("-ck", "\xD9\x31"), "?");  // a Johab symbol
  EXPECT_EQ(convert("-kc", "\xB0"), "");       // a first byte without its second ends the text
  EXPECT_EQ(convert("-kc", "a\xFF" "b"), "a"); // 0xFF ends the text
}

TEST_F(KoreanCodeTest, IsOneOfKwords) {
  std::string s = convert("-ns", run("SaDa"));
  // The text is in the working form while the words are written as letters, and a null pointer
  // ends the list. The literals are split after \x0E because a hexadecimal escape would otherwise
  // swallow the A that follows.
  EXPECT_EQ(is_one_of_kwords(s.c_str(), "\x0E" "Aa\x0F", "\x0E" "SaDa\x0F", nullptr), 1);
  EXPECT_EQ(is_one_of_kwords(s.c_str(), "\x0E" "Aa\x0F", nullptr), 0);
  // An empty word equals an empty text here, unlike in the prefix and suffix tests, where an empty
  // literal matches nothing.
  EXPECT_EQ(is_one_of_kwords("", "", nullptr), 1);
}

TEST_F(KoreanCodeTest, BeginsAndEndsWithKword) {
  // "SaDa" followed by "Aa"; the literals are in the letter code.
  std::string s = convert("-ns", run("SaDaAa"));
  struct Case {
    const char *id, *word;
    int begins, ends;
  };
  const Case cases[] = {
      {"first-syllable", "\x0E" "SaDa\x0F", 1, 0},
      {"last-syllable", "\x0E" "Aa\x0F", 0, 1},
      {"whole", "\x0E" "SaDaAa\x0F", 1, 1},
      {"empty-literal-matches-nothing", "", 0, 0},
      {"null", nullptr, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(begins_with_kword(s.c_str(), c.word), c.begins);
    EXPECT_EQ(ends_with_kword(s.c_str(), c.word), c.ends);
  }
}

// The cut takes exactly the literal's working form off the end, and leaves a
// text that does not end with it as it was.
TEST_F(KoreanCodeTest, CutKwordSuffix) {
  struct Case {
    const char *id, *word;
    int cut;
    std::string left;
  };
  const std::string whole = convert("-ns", run("SaDaAa"));
  const Case cases[] = {
      {"last-syllable", "\x0E" "Aa\x0F", 1, convert("-ns", run("SaDa"))},
      {"whole", "\x0E" "SaDaAa\x0F", 1, ""},
      {"not-at-the-end", "\x0E" "SaDa\x0F", 0, whole},
      {"empty-literal", "", 0, whole},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The cut edits its argument in place, so each case starts from a fresh copy. The run marks of
    // the literal don't count: "Aa" with its marks is four bytes, but two bytes leave the working
    // form.
    char s[64];
    copy_field(s, whole.c_str());
    EXPECT_EQ(cut_kword_suffix(s, c.word), c.cut);
    EXPECT_EQ(std::string(s), c.left);
  }
}

// Every prefix size: nothing is written past the buffer (the buffer is exactly
// that size, so the sanitizer sees any overrun), the result is terminated, and
// it is a prefix of the whole result that ends on a character boundary with
// its run closed; a buffer just large enough holds the whole result (also
// when the text ends inside a run).
TEST_F(KoreanCodeTest, BoundedConversionNeverOverruns) {
  for (const std::string &k : {"x" + ksc("닭이 왔다") + "y", "x" + ksc("닭이 왔다")}) {
    for (const char *mode : {"-kn", "-ks", "-kc", "-sk", "-nk", "-ns", "-sn", "-cn", "-nc"}) {
      SCOPED_TRACE(mode + (" " + k));
      // The first letter of the mode names the code the source must be in, so the KS C text is
      // converted to that code beforehand.
      std::string src = mode[1] == 'k'   ? k
                        : mode[1] == 'c' ? convert("-kc", k)
                        : mode[1] == 'n' ? convert("-kn", k)
                                         : convert("-ks", k);
      std::string whole = convert(mode, src);
      // The last size leaves room for the whole result and its terminator, so that round must lose
      // nothing.
      for (std::size_t size = 1; size <= whole.size() + 1; ++size) {
        auto dst = std::make_unique<char[]>(size);
        std::string got = convert_korean_code(dst.get(), size, mode, src.c_str());
        ASSERT_LT(got.size(), size);
        if (mode[2] == 'n' && got.size() > 0 && got.back() == '\x0F') {
          // A cut run is closed: all but the closing byte is the whole's prefix.
          ASSERT_EQ(whole.substr(0, got.size() - 1), got.substr(0, got.size() - 1)) << size;
        } else {
          ASSERT_EQ(whole.substr(0, got.size()), got) << size;
        }
        ASSERT_EQ(std::count(got.begin(), got.end(), '\x0E'), std::count(got.begin(), got.end(), '\x0F')) << size;
        if (size == whole.size() + 1) {
          ASSERT_EQ(got, whole);
        }
      }
      // With size 0 there is no room even for a terminator, so the single byte must stay
      // untouched.
      char guard = 'G';
      convert_korean_code(&guard, 0, mode, src.c_str());
      EXPECT_EQ(guard, 'G');
    }
  }
}

TEST_F(KoreanCodeTest, LongTextIsCutAtTheWorkBuffer) {
  std::string k;
  for (int i = 0; i < 2000; ++i) k += ksc("닭");  // 4,000 bytes; 6,002 as letters
  // The Johab form stops at 511 whole syllables in its 1,024-byte buffer.
  std::string letters;
  // Each syllable takes two Johab bytes: 511 make 1,022 and leave room for the terminator, while
  // 512 would fill the buffer. The expected 2,046 bytes fit well inside the 4,096 of the helper,
  // so the cut comes from the intermediate step and not from the destination.
  for (int i = 0; i < 511; ++i) letters += "DaFA";
  EXPECT_EQ(convert("-kn", k), run(letters));
}

TEST(CodeTableTest, RefusesBadTables) {
  struct Case {
    const char *id, *text, *error;
  };
  std::vector<KCodePair> table(kCodePairCount);
  std::ostringstream full;
  // Repeated pairs are fine for the reader, so these lines fill the table exactly and the added
  // one is the first it has to refuse.
  for (int i = 0; i < kCodePairCount; ++i) full << "8861 b0a1 ac00\n";
  // Kept in a named string because the case below holds only a pointer into it.
  const std::string extra = full.str() + "1 2 3\n";
  const Case cases[] = {
      {"short", "0 0 0\n8861 b0a1 ac00\n", "2 pairs, 2402 expected"},
      {"incomplete", "0 0 0\n8861 b0a1\n", "1 pairs and an incomplete one, 2402 expected"},
      {"not-hex", "0 0 0\n88g1 b0a1 ac00\n", "line 2: not a hexadecimal number"},
      {"too-wide", "0 0 123456789\n", "line 1: number wider than 32 bits"},
      {"too-many", extra.c_str(), "line 2403: more than 2402 pairs"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // fmemopen presents the text as a stream, so no file is needed. Mode "r" only reads it, which
    // makes the const_cast harmless, and the unique_ptr closes the stream at the end of each
    // round.
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> in(fmemopen(const_cast<char *>(c.text), std::strlen(c.text), "r"),
                                                        std::fclose);
    std::string error;
    EXPECT_EQ(read_code_table(in.get(), table.data(), error), 0);
    EXPECT_EQ(error, c.error);
  }
  std::string error;
  EXPECT_EQ(read_code_table("/nonexistent/kg-code.tbl", table.data(), error), 0);
  EXPECT_EQ(error, "cannot open");
}

// The loader on its own in image-making mode: it builds the table from the
// data root's "kg-code.tbl".
TEST(LoadCodeTableTest, BuildsFromTheDataRoot) {
  struct Case {
    const char *id;
    std::string table;  // "" for no file
    int exit_code;      // 0 when the table loads
    const char *message_end;
  };
  std::ifstream committed(kTablePath);
  const std::string good((std::istreambuf_iterator<char>(committed)), std::istreambuf_iterator<char>());
  const Case cases[] = {
      {"committed-table", good, 0, ""},
      {"missing", "", 1, ""},
      {"short", "0 0 0\n", 1, "kgen/load/kg-code.tbl: 1 pairs, 2402 expected\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    vorlam_test::TempDir root;
    root.write("mirvo-data/vl-sys.ini", "memory=0\n");
    if (!c.table.empty()) root.write("kgen/load/kg-code.tbl", c.table);
    prepare_engine(root.path());
    init_static_pool();
    set_debug_flag(kDebugMakeImage, true);
    // Cleared for each case, so a table left by the one before can't satisfy the lookups.
    kg_code_table = nullptr;
    // Exit code 0 stands for a load that threw nothing; a caught failure overwrites it.
    StartupFailure failure{0, "", false};
    try {
      load_code_table();
    } catch (const StartupFailure &f) {
      failure = f;
    }
    // Reached whether or not the load threw, so the mode doesn't leak into later tests.
    set_debug_flag(kDebugMakeImage, false);
    EXPECT_EQ(failure.exit_code, c.exit_code);
    if (c.exit_code == 0) {
      // The second argument gives the direction: 1 looks up a KS C code and returns Johab, 0 does
      // the reverse.
      EXPECT_EQ(kcode_lookup(0xB0A1, 1), 0x8861u);  // 가
      EXPECT_EQ(kcode_lookup(0x8841, 0), 0xA4A1u);  // ㄱ, in the second range
    } else if (c.message_end[0] == '\0') {
      EXPECT_EQ(failure.message, "");
    } else {
      EXPECT_TRUE(failure.message.starts_with("SYSDIAG: ")) << failure.message;
      EXPECT_TRUE(failure.message.ends_with(c.message_end)) << failure.message;
    }
  }
  kg_code_table = nullptr;
  init_static_pool();
}

}  // namespace

namespace {

TEST(KoreanLetterPairsTest, CompoundVowelsAndDoubleFinals) {
  namespace k = kletter;
  // Of all ordered pairs of letters, exactly these make a compound, in this order.
  const char vowels[][2] = {{k::O, k::A}, {k::O, k::AE}, {k::O, k::I}, {k::U, k::EO},
                            {k::U, k::E}, {k::U, k::I},  {k::EU, k::I}};
  const char finals[][2] = {{k::G, k::S}, {k::N, k::J}, {k::N, k::H}, {k::R, k::G}, {k::R, k::M}, {k::R, k::B},
                            {k::R, k::S}, {k::R, k::T}, {k::R, k::P}, {k::R, k::H}, {k::B, k::S}};
  int vowel_pairs = 0, final_pairs = 0;
  // The predicate adds 0 or 1 for each ordered pair. A total of 7, together with the seven listed
  // pairs each being true, proves that no other pair is accepted; the finals work the same way
  // with 11.
  for (char a = k::kFirstVowel; a <= k::kLastVowel; ++a)
    for (char b = k::kFirstVowel; b <= k::kLastVowel; ++b) vowel_pairs += is_compound_vowel_pair(a, b);
  for (char a = k::kFirstConsonant; a <= k::kLastConsonant; ++a)
    for (char b = k::kFirstConsonant; b <= k::kLastConsonant; ++b) final_pairs += is_double_final_pair(a, b);
  EXPECT_EQ(vowel_pairs, 7);
  EXPECT_EQ(final_pairs, 11);
  for (const auto &p : vowels) {
    EXPECT_TRUE(is_compound_vowel_pair(p[0], p[1]));
    EXPECT_TRUE(begins_compound_vowel(p[0]));
  }
  for (const auto &p : finals) {
    EXPECT_TRUE(is_double_final_pair(p[0], p[1]));
    EXPECT_TRUE(begins_double_final(p[0]));
  }
  // Order matters: O then A is a compound, A then O is not. M appears only as the second half of a
  // double final, so it can't begin one.
  EXPECT_FALSE(is_compound_vowel_pair(k::A, k::O));
  EXPECT_FALSE(begins_compound_vowel(k::A));
  EXPECT_FALSE(is_double_final_pair(k::G, k::R));
  EXPECT_FALSE(begins_double_final(k::M));
}

}  // namespace
