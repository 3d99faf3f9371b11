#include "engine/transfer/numerals.h"

#include <gtest/gtest.h>

#include <string>

#include "support/gen_support.h"

using namespace vorlam;
using vorlam_test::U;
using vorlam_test::W;

namespace {

class NumeralsTest : public vorlam_test::GenerationTest {};

TEST_F(NumeralsTest, ValuesOfDigitsAndNumberWords) {
  struct Case {
    const char *id, *text;
    double value;
  };
  const Case cases[] = {
      {"comma-groups", "1,000,000", 1000000},
      {"decimal", "3.5", 3.5},
      {"letter", "3a", -1},
      {"two-points", "1.2.3", -1},
      {"point-only", ".", -1},
      {"empty", "", -1},
      {"hyphenated", "twenty-five", 25},
      {"capitalised", "Twenty", -1},
      {"hundreds-then-tens", "two hundred thirty", 230},
      {"thousands", "three thousand five hundred twenty", 3520},
      {"thousand-two-hundred", "one thousand two hundred", 1200},
      {"digit-pairs", "nine eleven", 911},
      {"a-hundred-and-five", "a hundred and five", 105},
      {"digits-and-words", "3 million", 3000000},
      {"not-a-number-word", "twenty foo", -1},
      {"only-and", "and", -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_DOUBLE_EQ(english_number_value(c.text), c.value);
  }
  EXPECT_DOUBLE_EQ(digits_value("1.2.3"), -1);
  EXPECT_DOUBLE_EQ(digits_value("1,250"), 1250);
}

TEST_F(NumeralsTest, KoreanNumberTextByMode) {
  struct Case {
    const char *id, *text;
    int mode;
    const char *korean;
  };
  const Case cases[] = {
      {"native-attributive", "21", 1, "스물한"},
      {"native", "21", 0, "스물하나"},
      {"sino", "21", 2, "이십일"},
      {"digits", "21", 3, "21"},
      {"digits-with-units", "21", 4, "21"},
      {"genitive", "21", 5, "스물하나의"},
      {"other-mode-is-digits", "twenty-one", 9, "21"},
      {"thousand", "1000", 2, "천"},
      {"zero", "0", 2, "영"},
      {"fifty-native", "50", 0, "쉰"},
      {"twenty-attributive", "20", 1, "스무"},
      {"two-attributive", "two", 1, "두"},
      {"large-groups-sino", "12025", 0, "일만이천스물다섯"},
      {"units-with-blanks", "12,345,678", 4, "1천2백34만 5천6백78"},
      {"jo", "1000000000000", 2, "일조"},
      {"hundred-native", "125", 0, "백스물다섯"},
      {"word-not-number", "Twenty", 2, "Twenty"},
      {"version-number", "1.2.3", 2, "1.2.3"},
      {"past-the-units", "10000000000000000", 2, "10000000000000000"},
      {"past-exact-doubles", "9007199254740993", 3, "9007199254740993"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char out[256];
    EXPECT_EQ(U(korean_number_text(out, c.text, c.mode)), c.korean);
  }
  // A fraction is never dropped: the number comes back as given in every mode.
  for (int mode = 0; mode <= 6; ++mode) {
    SCOPED_TRACE(mode);
    char out[256];
    EXPECT_STREQ(korean_number_text(out, "3.5", mode), "3.5");
  }
  // The result is in the working form, cut to the caller's buffer.
  char small[5];
  EXPECT_EQ(std::string(korean_number_text(small, "21", 2)), W("이십일").substr(0, 4));
}

TEST_F(NumeralsTest, ClockTimes) {
  struct Case {
    const char *id, *text;
    int ok;
    const char *korean;
  };
  const Case cases[] = {
      {"words", "ten thirty", 1, "10시 30분"},
      {"newline-between", "ten\nfive", 1, "10시 5분"},
      {"hour-out-of-range", "thirteen five", 0, ""},
      {"minute-out-of-range", "ten sixty", 0, ""},
      {"one-word", "ten", 0, ""},
      {"three-words", "ten thirty five", 0, ""},
      {"fraction", "10.5 30", 0, ""},
      {"not-a-number", "ten foo", 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char out[64] = "unchanged";
    EXPECT_EQ(korean_clock_time(out, sizeof out, c.text), c.ok);
    EXPECT_EQ(c.ok ? U(out) : std::string(out), c.ok ? c.korean : "unchanged");
  }
  struct Shape {
    const char *text;
    int ok;
    const char *hour, *minute;
  };
  const Shape shapes[] = {
      {"10:30", 1, "10", "30"}, {"1:10:05", 1, "10", "05"}, {"7:5", 1, "7", "5"}, {"10", 0, "", ""},
      {"100:30", 0, "", ""},    {"10:", 0, "", ""},         {"10:3a", 0, "", ""}, {"", 0, "", ""},
  };
  for (const Shape &s : shapes) {
    SCOPED_TRACE(s.text);
    ClockTime t{"", ""};
    EXPECT_EQ(parse_clock_time(s.text, t), s.ok);
    EXPECT_STREQ(t.hour, s.hour);
    EXPECT_STREQ(t.minute, s.minute);
  }
}

TEST_F(NumeralsTest, HoursFractionsAndDollars) {
  treenode *root = tree("DECL VERB kword=만나 +KNUM fword=에\n  ADJUNCT NUM name=$5 fword=에 cat=PP +KNUM\n"
                        "  OBJ NOUN name=third +INDEF +SINGULAR\n  OBJ2 NOUN name=thirds\n");
  ASSERT_NE(root, nullptr);
  treenode *at = first_child(root), *a_third = at->next, *thirds = a_third->next;
  char out[64];
  EXPECT_EQ(korean_hour_pp(at, out, sizeof out, "five"), 1);
  EXPECT_EQ(U(out), "5시");
  EXPECT_EQ(korean_hour_pp(at, out, sizeof out, "thirteen"), 0);
  EXPECT_EQ(korean_hour_pp(at, out, sizeof out, "five o"), 0);
  EXPECT_EQ(korean_hour_pp(a_third, out, sizeof out, "five"), 0);  // no ADJUNCT PP
  EXPECT_EQ(korean_hour_knum(at, out, sizeof out, "12"), 1);
  EXPECT_EQ(U(out), "12시");
  EXPECT_EQ(korean_hour_knum(root, out, sizeof out, "12"), 0);  // no parent

  struct Fraction {
    const char *id;
    treenode *node;
    const char *text;
    int ok;
    const char *out;
  };
  const Fraction fractions[] = {
      {"two-thirds", thirds, "two three", 1, "2/3"},
      {"not-proper", thirds, "three two", 0, "unchanged"},
      {"a-third", a_third, "3", 1, "1/3"},
      {"a-non-number", a_third, "foo", 0, "unchanged"},
      {"a-zero", a_third, "zero", 0, "unchanged"},
      {"one-word-without-indef", thirds, "3", 0, "unchanged"},
      {"non-number-numerator", thirds, "foo three", 0, "unchanged"},
  };
  for (const Fraction &f : fractions) {
    SCOPED_TRACE(f.id);
    char text[64] = "unchanged";
    EXPECT_EQ(korean_fraction(f.node, text, sizeof text, f.text), f.ok);
    EXPECT_STREQ(text, f.out);
  }

  strip_dollar_sign(at);
  EXPECT_STREQ(at->name, "5");
  strip_dollar_sign(at);  // only the one "$"
  EXPECT_STREQ(at->name, "5");
  copy_field(thirds->name, "$5");
  strip_dollar_sign(thirds);  // no KNUM
  EXPECT_STREQ(thirds->name, "$5");
}

TEST_F(NumeralsTest, NumberTablesEndAndLookUp) {
  EXPECT_DOUBLE_EQ(lookup_number_word(english_units, "ninety"), 90);
  EXPECT_DOUBLE_EQ(lookup_number_word(english_multipliers, "trillion"), 1e12);
  EXPECT_DOUBLE_EQ(lookup_number_word(english_units, "hundred"), -1);
  EXPECT_STREQ(number_word(sino_numbers, 1), "");
  EXPECT_STREQ(number_word(sino_numbers, 11), "");
  EXPECT_EQ(vorlam::ksc_to_utf8(number_word(korean_numbers, 50)), "쉰");
}

}  // namespace
