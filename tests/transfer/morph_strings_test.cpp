/*
 * Checks the tables and string rules that join, strip and classify Korean stems and particles. The
 * rules read shared global tables and literals, which the fixture rebuilds before a test and puts
 * back after it. A test first overwrites the literals it needs, then runs a rule on a buffer in
 * the engine's own text form and converts the result back to UTF-8 to compare it. Literals have to
 * be set after the tables are built, since building the static table also restores the program's
 * literals.
 */
#include <cstring>
#include <iterator>
#include <string>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/morph_strings.h"
#include "support/gen_support.h"

namespace vorlam_test {
namespace {

using namespace vorlam;

class MorphStringsTest : public GenerationTest {
 protected:
  void SetUp() override {
    // The base fixture comes up before the tables are built, and teardown runs the other way
    // round, so the literals are restored while the base is still in place.
    GenerationTest::SetUp();
    init_morph_pair_table();
    init_static_morph_table();
  }
  void TearDown() override {
    init_static_morph_table();  // the program's literals again
    GenerationTest::TearDown();
  }
  // Gives a literal a fixture text (UTF-8).
  static void literal(int role, const char *utf8) { copy_field(synth_literals[role], W(utf8).c_str()); }
};

TEST_F(MorphStringsTest, PairLookupAndStaticStemsOfTheProgramTables) {
  // The lookup depends on order: the first argument is the left part and the second the right. "이"
  // then "도" contracts to "도", while the reverse pair has no row and gives null.
  const char *combined = morph_pair_lookup(morph_pair_table, W("이").c_str(), W("도").c_str());
  ASSERT_NE(combined, nullptr);
  EXPECT_EQ(U(combined), "도");
  EXPECT_EQ(morph_pair_lookup(morph_pair_table, W("도").c_str(), W("이").c_str()), nullptr);
  // The result is the category the stem really has, which may differ from the one asked for: "없"
  // sought as a verb comes back as an adjective. A stem with no row gives 0.
  EXPECT_EQ(static_morph_kind(sym::VERB, W("없").c_str()), sym::ADJ);
  EXPECT_EQ(static_morph_kind(sym::NOUN, W("없").c_str()), 0);  // only within a predicate
  EXPECT_EQ(static_morph_kind(sym::VERB, W("먹").c_str()), 0);
}

TEST_F(MorphStringsTest, EveryStoredRowReachesItsTable) {
  // A row with an empty function word, or a stem whose category is no
  // symbol, would be dropped at start-up.
  int pairs = 0, stems = 0;
  while (morph_pair_table[pairs].first[0] != 0) ++pairs;
  // The pair table ends at its first row with an empty first part, so it can be counted up to
  // there. The stem table is read over its full size and empty slots are skipped.
  for (const MorphRec &m : static_morph_table) stems += m.form[0] != 0;
  EXPECT_EQ(pairs, static_cast<int>(std::size(kMorphPairRows)));
  EXPECT_EQ(stems, static_cast<int>(std::size(kStaticMorphStems)));
  for (const MorphRec &m : static_morph_table) {
    if (m.form[0] != 0) {
      EXPECT_TRUE(match_category(m.kind, sym::VP)) << U(m.form);
    }
  }
}

TEST_F(MorphStringsTest, ConvertingAgainGivesTheSameTables) {
  // The extra row takes in the one that ends the table. Comparing raw memory also covers the bytes
  // behind each string's end, so a second conversion must not leave different remains there.
  MorphPairRow pairs[kMorphPairRowCount + 1];
  std::memcpy(pairs, morph_pair_table, sizeof pairs);
  MorphRec stems[kStaticMorphCount];
  std::memcpy(stems, static_morph_table, sizeof stems);
  init_morph_pair_table();
  init_static_morph_table();
  EXPECT_EQ(std::memcmp(pairs, morph_pair_table, sizeof pairs), 0);
  EXPECT_EQ(std::memcmp(stems, static_morph_table, sizeof stems), 0);
}

// This literal hands back whatever category was passed in, even NOUN, for which an ordinary stem
// of the table gives 0.
TEST_F(MorphStringsTest, KeepsCategoryLiteral) {
  literal(kLitKeepsCategory, "하");
  EXPECT_EQ(static_morph_kind(sym::ADJ, W("하").c_str()), sym::ADJ);
  EXPECT_EQ(static_morph_kind(sym::NOUN, W("하").c_str()), sym::NOUN);
}

// One call makes a single pass through the steps, and an earlier step is not tried again on a
// later step's result. "하여서" passes the first two steps unchanged, loses "하" in the fourth and
// stops as "여서"; the next call turns that into "어서". Callers must not expect a second call to
// change nothing.
TEST_F(MorphStringsTest, StripFwordPrefixStepsInOrder) {
  literal(kLitStrip1, "아");
  literal(kLitStrip2, "여");
  literal(kLitStripReplacement12, "어");
  literal(kLitStrip4, "하");
  struct Case {
    const char *id, *in, *once, *twice;
  };
  const Case cases[] = {
      {"first-step", "아서", "어서", "어서"},
      {"second-step", "여서", "어서", "어서"},
      // The fourth step's result begins with the second step's literal, which
      // only a second application replaces.
      {"changes-again", "하여서", "여서", "어서"},
      {"no-step", "고", "고", "고"},
      {"empty", "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char s[32];
    copy_field(s, W(c.in).c_str());
    strip_fword_prefix(s);
    EXPECT_EQ(U(s), c.once);
    strip_fword_prefix(s);
    EXPECT_EQ(U(s), c.twice);
  }
}

// When the longer result does not fit, the whole text stays as it was; it is neither cut nor half
// replaced.
TEST_F(MorphStringsTest, StripWithoutRoomLeavesTheText) {
  literal(kLitStrip1, "아");
  literal(kLitStripReplacement12, "어어어어");
  char s[8];
  copy_field(s, W("아서").c_str());  // 4 bytes; the result would need 9
  std::string before = s;
  strip_fword_prefix(s);
  EXPECT_EQ(s, before);
}

// The two pairs replace a particle only when it is the whole word, so "가도" stays. The mark works
// as a prefix, and only the dropped part is taken off: "에서부터" becomes "서부터". "에게" also begins with
// "에" but lacks the full mark, so it is kept.
TEST_F(MorphStringsTest, NormalizeNounParticle) {
  literal(kLitNounFrom1, "가");
  literal(kLitNounTo1, "이");
  literal(kLitNounFrom2, "를");
  literal(kLitNounTo2, "을");
  literal(kLitNounMark, "에서");
  literal(kLitNounDropped, "에");
  struct Case {
    const char *id, *in, *out;
  };
  const Case cases[] = {
      {"whole-word", "가", "이"},
      {"second-pair", "를", "을"},
      {"only-whole-words", "가도", "가도"},
      {"mark-drops-its-part", "에서부터", "서부터"},
      {"no-mark", "에게", "에게"},
      {"empty", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char s[32];
    copy_field(s, W(c.in).c_str());
    normalize_noun_particle(s);
    EXPECT_EQ(U(s), c.out);
  }
}

TEST_F(MorphStringsTest, EmptyLiteralsMatchNothing) {
  // The program's literals of these operations are empty until the
  // morphology data gives them: nothing changes and nothing matches.
  for (const char *in : {"", "이", "아서"}) {
    SCOPED_TRACE(in);
    char s[32];
    copy_field(s, W(in).c_str());
    strip_fword_prefix(s);
    normalize_noun_particle(s);
    EXPECT_EQ(U(s), in);
    EXPECT_EQ(is_copula_ending(s), 0);
  }
  // Unused slots of the stem table have an empty form, so an empty stem must be turned away rather
  // than found in one of them.
  EXPECT_EQ(static_morph_kind(sym::VERB, ""), 0);
}

// The first literal is matched as a prefix, the other two as whole words. "입니" therefore accepts
// both "입니다" and "입니까", but "이다가" fails although it begins with "이다".
TEST_F(MorphStringsTest, CopulaEnding) {
  literal(kLitCopulaPrefix, "입니");
  literal(kLitCopula1, "이다");
  literal(kLitCopula2, "이에요");
  for (auto [in, expect] : {std::pair{"입니다", 1}, {"입니까", 1}, {"이다", 1}, {"이에요", 1}, {"이다가", 0}, {"", 0}}) {
    SCOPED_TRACE(in);
    EXPECT_EQ(is_copula_ending(W(in).c_str()), expect);
  }
}

// A final "다" is removed only for verbs and adjectives, which is why the noun "바다" survives. A
// stem in Latin letters then gets "하", so "click다" becomes "click하".
TEST_F(MorphStringsTest, AdjustPredicate) {
  struct Case {
    const char *id, *in;
    int category;
    const char *out;
  };
  const Case cases[] = {
      {"verb", "먹다", sym::VERB, "먹"},        {"adjective", "작다", sym::ADJ, "작"},
      {"latin-stem", "click다", sym::VERB, "click하"}, {"stem-already", "먹", sym::VERB, "먹"},
      {"noun-untouched", "바다", sym::NOUN, "바다"}, {"empty", "", sym::VERB, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char s[32];
    copy_field(s, W(c.in).c_str());
    adjust_predicate(s, c.category);
    EXPECT_EQ(U(s), c.out);
  }
  // A full word keeps its form rather than lose its end.
  char full[8] = "abcdefg";
  adjust_predicate(full, sym::VERB);
  EXPECT_STREQ(full, "abcdefg");
}

// The answer comes from the particle, the English word and the parent. Literal A gives 1 without a
// parent; with one, "when" gives 0 and "if" gives 1. E matches as a prefix, so "다가도" counts. J
// gives 1 unless the parent's Korean word is the K literal.
TEST_F(MorphStringsTest, ParticleKeepsTense) {
  literal(kLitTenseA, "면");
  literal(kLitTenseB, "고");
  literal(kLitTenseE, "다가");
  literal(kLitTenseJ, "는데");
  literal(kLitTenseK, "있");
  treenode *parent = new_treenode();
  treenode *node = new_treenode();
  struct Case {
    const char *id, *fword, *eword, *parent_kword;
    bool has_parent;
    int expect;
  };
  const Case cases[] = {
      {"A-without-parent", "면", "when", "", false, 1}, {"A-when", "면", "when", "", true, 0},
      {"A-if", "면", "if", "", true, 1},                  {"B-equal", "고", "", "", true, 1},
      {"E-prefix", "다가도", "", "", true, 1},          {"J-other-parent", "는데", "", "먹", true, 1},
      {"J-parent-K", "는데", "", "있", true, 0},          {"other", "서", "", "", true, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Both nodes are reused, so each case has to set all four inputs again, or a word or parent
    // from the case before would decide the result.
    copy_field(fword(node), W(c.fword).c_str());
    copy_field(eword(node), c.eword);
    copy_field(kword(parent), W(c.parent_kword).c_str());
    node->parent = c.has_parent ? parent : nullptr;
    EXPECT_EQ(particle_keeps_tense(node), c.expect);
  }
}

}  // namespace
}  // namespace vorlam_test
