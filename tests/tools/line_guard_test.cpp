// The guard around the engine: what the engine sees of a line, and its
// result put back into UTF-8 with every guarded character in place. The
// engine's results here are written by hand, as the engine's rewrites make
// them (a blanked quote, a separator of its own, a dropped part).
#include "tools/vorlam/line_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/text.h"
#include "tests/support/ksc.h"

using namespace vorlam;
using vorlam_test::ksc;

namespace {

// The first placeholders' codes.
const std::string kFirst = "\xC9\xA1";
const std::string kSecond = "\xC9\xA2";

TEST(LineGuardTest, WhatTheEngineSees) {
  struct Case {
    const char *id;
    std::string line, text;
    bool letters, invalid;
  };
  const Case cases[] = {
      {"empty", "", "", false, false},
      {"ascii-as-it-is", "Contact us; X$1 \"ok\"", "Contact us; X$1 \"ok\"", true, false},
      {"curly-quotes", "Press \u201COK\u201D, \u2018now\u2019", "Press \"OK\", 'now'", true, false},
      {"guillemets", "\u00ABoui\u00BB", "\"oui\"", true, false},
      {"dashes", "a\u2014b \u2013 c\u2212d", "a--b - c-d", true, false},
      {"spaces-and-tab", "a\u00A0b\u2003c\td\u3000e", "a b c d e", true, false},
      {"ellipsis", "Wait\u2026", "Wait...", true, false},
      {"invisible", "\uFEFFso\u00ADft", "soft", true, false},
      {"emoji-run-is-one-placeholder", "\U0001F600\U0001F44D\U0001F3FD ok", kFirst + " ok", true, false},
      {"zwj-sequence", "\U0001F468\u200D\U0001F469\u200D\U0001F467!", kFirst + "!", false, false},
      {"accented-letter-inside-a-word", "caf\u00E9 and na\u00EFve", "caf" + kFirst + " and na" + kSecond + "ve", true,
       false},
      {"hangul-and-hanja", "\uD55C\uAD6D\u97D3 1", kFirst + " 1", false, false},
      {"controls-and-nul", std::string("a\x01\x1B") + '\0' + "b\x7F\r", "a" + kFirst + "b" + kSecond, true, false},
      {"not-utf8", "\xFF\xC3( \xED\xA0\x80", kFirst + "(" + " " + kSecond, false, true},
      {"fullwidth-letters-are-no-ascii", "\uFF21\uFF22", kFirst, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EngineLine e = prepare_line(c.line);
    EXPECT_EQ(e.text, c.text);
    EXPECT_EQ(e.has_letters, c.letters);
    EXPECT_EQ(e.invalid_utf8, c.invalid);
    EXPECT_TRUE(e.fits);
  }
}

TEST(LineGuardTest, PlaceholdersPastTheFirstRowTakeTwoCharacters) {
  std::string line;
  for (int k = 0; k < 96; ++k) line += "\u00E9 ";
  EngineLine e = prepare_line(line);
  ASSERT_EQ(e.placeholders.size(), 96u);
  EXPECT_EQ(e.text.substr(93 * 3, 3), "\xC9\xFE ");          // number 93: the last cell of the row
  EXPECT_EQ(e.text.substr(94 * 3, 5), "\xFE\xA1\xC9\xA1 ");  // number 94
  EXPECT_EQ(e.text.substr(94 * 3 + 5, 5), "\xFE\xA1\xC9\xA2 ");
  EXPECT_EQ(restore_line(e, e.text), line);
}

TEST(LineGuardTest, TheLimitIsMeasuredOnWhatTheEngineSees) {
  const std::string dash = "\u2014";  // "--" to the engine
  struct Case {
    const char *id;
    std::string line;
    bool fits;
  };
  const Case cases[] = {
      {"ascii-at-the-limit", std::string(kMaxSentence, 'a'), true},
      {"ascii-past-the-limit", std::string(kMaxSentence + 1, 'a'), false},
      {"stand-ins-at-the-limit", [&] { std::string s; for (int k = 0; k < kMaxSentence / 2; ++k) s += dash; return s; }(),
       true},
      {"stand-ins-past-the-limit", [&] { std::string s; for (int k = 0; k <= kMaxSentence / 2; ++k) s += dash; return s; }(),
       false},
      // Two thousand emoji are one placeholder of two bytes.
      {"long-run-under-one-placeholder", [] { std::string s = "a "; for (int k = 0; k < 2000; ++k) s += "\U0001F600"; return s; }(),
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(prepare_line(c.line).fits, c.fits);
  }
  // Past the limit, the rest of the line is still read for bytes that are not UTF-8.
  EXPECT_TRUE(prepare_line(std::string(2000, 'a') + "\xFF").invalid_utf8);
}

// The engine giving back what it got: every line comes back byte for byte.
TEST(LineGuardTest, AnUnchangedResultGivesTheLineBack) {
  const std::string lines[] = {
      "",
      "Hello \u4E16\u754C \u2014 \u00FCn\u00EFc\u00F6d\u00E9 \u201Cquotes\u201D \U0001F600 emoji.",
      "\uFEFF\u200B\u2060",
      "a\u200Bb\u00AD\u2014\u200D\U0001F600\u200D\U0001F600\uFE0F#\uFE0F\u20E3",
      [] {
        const char text[] = "nul \0 inside, \x01\x02 and \xC0\xAF \xF4\x90\x80\x80 \xE2\x82";
        return std::string(text, sizeof text - 1);
      }(),
      "\u2010\u2011\u2012\u2013\u2014\u2015\u2212\u2E3A\u2E3B\uFE58\uFE63\uFF0D\u058A\u05BE\u301C\u3030\u30A0",
      "tab\tnbsp\u00A0thin\u2009ideographic\u3000line\u2028para\u2029end",
      "\u041F\u0440\u0438\u0432\u0435\u0442 \u3053\u3093\u306B\u3061\u306F \uC548\uB155 \u2026 \u2018x\u2019",
  };
  for (const std::string &line : lines) {
    SCOPED_TRACE(line);
    EngineLine e = prepare_line(line);
    ASSERT_TRUE(e.fits);
    EXPECT_EQ(restore_line(e, e.text), line);
  }
}

TEST(LineGuardTest, GuardedCharactersComeBackAroundTheEnginesResult) {
  struct Case {
    const char *id;
    std::string line;
    std::string result;  // what the engine made of the prepared line (KS C 5601)
    std::string expect;
  };
  const Case cases[] = {
      {"blanked-quotes", "Press \u201COK\u201D to continue \U0001F44D.", "Press  OK  to continue " + kFirst + ".",
       "Press \u201COK\u201D to continue \U0001F44D."},
      {"own-separator", "Home \u2014 Contact us", ksc("홈") + "  --  " + ksc("문의하기"), "홈  \u2014  문의하기"},
      {"kept-quotes-around-a-translation", "\u201CHome\u201D", "\"" + ksc("홈") + "\"", "\u201C홈\u201D"},
      {"ellipsis-after-a-translation", "Contact us\u2026", ksc("문의하기"), "문의하기\u2026"},
      {"invisible-before-a-translation", "\uFEFFContact us", ksc("문의하기"), "\uFEFF문의하기"},
      // The part after "; " was dropped as too short: the Korean and its mark come back.
      {"dropped-part", "Home; 가", ksc("홈"), "홈; 가"},
      {"dropped-first-part", "가: Contact us", ksc("문의하기"), "가: 문의하기"},
      {"emoji-among-translated-words", "Contact \U0001F600 us", ksc("문의하기"), "문의하기\U0001F600"},
      {"space-between-translated-words", "Contact\u00A0us", ksc("문의하기"), "문의하기"},
      {"apostrophe-inside-a-translated-word", "don\u2019t go", ksc("가지 마"), "가지 마"},
      {"apostrophe-of-an-untranslated-word", "don\u2019t go", "don't go", "don\u2019t go"},
      {"moved-placeholders", "\U0001F600 Home \U0001F44D", kSecond + " Home " + kFirst,
       "\U0001F44D Home \U0001F600"},
      {"invalid-byte-beside-a-translation", "Home \xFF", ksc("홈") + " " + kFirst, "홈 \xFF"},
      // The engine's own hyphen of a menu path, whose labels an en dash
      // divided, stays; an en dash between clauses or numbers comes back.
      {"menu-path-hyphen", "Edit \u2013 Copy", ksc("편집 - 복사"), "편집 - 복사"},
      {"menu-path-hyphen-before-a-name", "Tools \u2013 LibreOffice", ksc("도구") + " - LibreOffice",
       "도구 - LibreOffice"},
      // The Korean label after the dash has more blanks than the English
      // words: the dash meets the engine's hyphen, not a blank inside the label.
      {"menu-path-hyphen-before-a-label-of-words", "Open Tools \u2013 Save As.",
       ksc("도구 - 다른 이름으로 저장을 여십시오."), "도구 - 다른 이름으로 저장을 여십시오."},
      {"dash-between-clauses", "Home \u2013 Contact us", ksc("홈") + " -- " + ksc("문의하기"), "홈 \u2013 문의하기"},
      // The engine's hyphen before a clause in lower case is no menu path's.
      {"hyphen-before-a-lower-case-clause", "It is full \u2013 delete files", ksc("가득 찼습니다") + " - " + ksc("파일을 삭제하십시오"),
       "가득 찼습니다 \u2013 파일을 삭제하십시오"},
      {"dash-between-numbers", "10 \u2013 20 pages", "10 - 20 " + ksc("페이지"), "10 \u2013 20 페이지"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EngineLine e = prepare_line(c.line);
    EXPECT_EQ(restore_line(e, c.result), c.expect);
  }
}

TEST(LineGuardTest, StandIns) {
  EXPECT_STREQ(stand_in_of(U'\u2014'), "--");
  EXPECT_STREQ(stand_in_of(U'\u2013'), "-");
  EXPECT_STREQ(stand_in_of(U'\u00A0'), " ");
  EXPECT_STREQ(stand_in_of(U'\t'), " ");
  EXPECT_STREQ(stand_in_of(U'\u201C'), "\"");
  EXPECT_STREQ(stand_in_of(U'\u2019'), "'");
  EXPECT_STREQ(stand_in_of(U'\uFEFF'), "");
  EXPECT_EQ(stand_in_of(U'\u00E9'), nullptr);
  EXPECT_EQ(stand_in_of(U'\r'), nullptr);
  EXPECT_EQ(stand_in_of(U'\U0010FFFF'), nullptr);
}

}  // namespace
