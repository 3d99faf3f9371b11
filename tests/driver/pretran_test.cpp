/*
 * Checks the table of whole phrases with ready translations, from splitting a text line to
 * answering for a part of a sentence. read_sentence_table builds the table and ends it with a
 * record whose flag is 0. lookup_sentence_table searches the global sentence_table, so a test has
 * to set that pointer first. The last test makes the memory image, starts from it and sends
 * sentences through translate_sentence, which must find their parts in the restored table.
 */
#include "engine/driver/pretran.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "engine/driver/engine.h"
#include "engine/driver/load.h"
#include "engine/generation/generation.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "support/ksc.h"
#include "support/temp_dir.h"

using namespace vorlam;
using vorlam_test::ksc;
using vorlam_test::TempDir;

namespace {

// "key=value|key=value|" for every entry up to the end record.
std::string render(SentenceEntry **table) {
  // The loop has no other bound than the end record, so even an empty table must have one.
  std::string s;
  for (SentenceEntry **slot = table; (*slot)->flag != 0; ++slot) s += std::string((*slot)->key) + "=" + (*slot)->value + "|";
  return s;
}

class PretranTest : public ::testing::Test {
 protected:
  void SetUp() override {
    init_static_pool();
    memory_size = 0;
    init_sent_pool();  // the part is compiled as a pattern
  }
  void TearDown() override {
    // The pointer is dropped together with the pool that held its entries, so that no later test
    // searches a table that is gone.
    sentence_table = nullptr;
    init_static_pool();
  }

  // Builds the table from `text`; returns what was written on standard error.
  std::string build(const std::string &text, SentenceEntry ***table) {
    std::string path = dir_.write("pretran.dic", text);
    testing::internal::CaptureStderr();
    *table = read_sentence_table(path.c_str());
    return testing::internal::GetCapturedStderr();
  }

  // The failure message of building from `text`; "" when it was built.
  std::string failure_of(const std::string &text) {
    std::string path = dir_.write("pretran.dic", text);
    testing::internal::CaptureStderr();
    std::string message;
    try {
      read_sentence_table(path.c_str());
    } catch (const StartupFailure &f) {
      message = f.message;
    }
    // Ends the capture whether the read threw or not. The test library allows one capture of
    // standard error at a time, so one left open would stop the next case.
    testing::internal::GetCapturedStderr();
    return message;
  }

  TempDir dir_;
};

TEST(SentenceLine, SplitsAtTheFirstColonBetweenBlanks) {
  struct Case {
    const char *id, *line;
    int ok;
    const char *key, *value;
  };
  // A colon separates only with a blank on both sides, and the first such colon counts: "note : a
  // : b" has the key "note" and the value "a : b". A line with an empty key or an empty value is
  // refused.
  const Case cases[] = {
      {"entry", "contact us : X", 1, "contact us", "X"},
      {"colon-in-value", "note : a : b", 1, "note", "a : b"},
      {"no-separator", "contact us", 0, "", ""},
      {"no-blanks", "home:X", 0, "", ""},
      {"blank-before-only", "home :X", 0, "", ""},
      {"empty-value", "home : ", 0, "", ""},
      {"empty-key", " : X", 0, "", ""},
      {"empty", "", 0, "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Both strings start with old text, so the refused lines also show that a failed split empties
    // them.
    std::string key = "old", value = "old";
    EXPECT_EQ(split_sentence_line(c.line, key, value), c.ok);
    EXPECT_EQ(key, c.key);
    EXPECT_EQ(value, c.value);
  }
}

TEST_F(PretranTest, ReadsEveryLineWholeAndReportsTheCount) {
  SentenceEntry **table = nullptr;
  // The last line has no newline: its last character is still part of it.
  std::string err = build("contact us : " + ksc("문의하기") + "\r\nhome : " + ksc("홈"), &table);
  // The carriage return of the first line is dropped, and the second line counts although no
  // newline ends it.
  EXPECT_EQ(err, "load pre translation completed with 2 entries\n");
  EXPECT_EQ(render(table), "contact us=" + ksc("문의하기") + "|home=" + ksc("홈") + "|");
}

TEST_F(PretranTest, MissingFileGivesAnEmptyTable) {
  testing::internal::CaptureStderr();
  SentenceEntry **table = read_sentence_table((dir_.path() + "/none.dic").c_str());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "pre translation file is not found\n");
  ASSERT_NE(table, nullptr);
  // A missing file does not stop the start: the table consists of the end record alone, and a
  // lookup in it finds nothing and leaves the output as it was.
  EXPECT_EQ(table[0]->flag, 0);
  sentence_table = table;
  char out[64] = "untouched";
  EXPECT_EQ(lookup_sentence_table("home", out, sizeof out), 0);
  EXPECT_STREQ(out, "untouched");
}

TEST_F(PretranTest, BadLinesAreRefusedWithFileAndLine) {
  std::string path = dir_.path() + "/pretran.dic";
  struct Case {
    const char *id;
    std::string text, reason;
  };
  // The key and the value are each one byte over their limit, 32 against 31 and 64 against 63. The
  // limits count bytes, so a Korean syllable in KS C code takes two. A blank line is refused, not
  // skipped.
  const Case cases[] = {
      {"no-separator", "home : X\ncontact us\n", "line 2: the line should be a phrase, \" : \" and its translation."},
      {"blank-line", "home : X\n\n", "line 2: the line should be a phrase, \" : \" and its translation."},
      {"key-32", std::string(32, 'k') + " : X\n", "line 1: the line has a phrase of 32 bytes; at most 31 fit."},
      {"value-64", "home : " + std::string(64, 'v') + "\n",
       "line 1: the line has a translation of 64 bytes; at most 63 fit."},
      {"longer-than-a-line", "home : X\n" + std::string(600, 'x') + "\n", "line 2: the line is longer than 511"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string message = failure_of(c.text);
    EXPECT_NE(message.find("SYSDIAG: '" + path + "' " + c.reason), std::string::npos) << message;
  }
  // The largest fields fit whole.
  SentenceEntry **table = nullptr;
  build(std::string(31, 'k') + " : " + std::string(63, 'v') + "\n", &table);
  EXPECT_EQ(render(table), std::string(31, 'k') + "=" + std::string(63, 'v') + "|");
}

TEST_F(PretranTest, LookupMatchesWholeEntriesInOrder) {
  // The entries stand in alphabetical order, because a search can stop as soon as the part sorts
  // before an entry; an entry out of order could be missed.
  build("about us : A\ncontact : C1\ncontact us : C2\nhome : H\nsign in : S\n", &sentence_table);
  struct Case {
    const char *id, *part;
    const char *found;  // null: not found
  };
  // The number of words must agree, so "contact" finds C1 and not the entry "contact us".
  // Capitals, outer blanks and a final period do not matter. A word is cut at a period, which
  // makes "Sign.x in" equal to "sign in", while a question mark stays and prevents the match.
  const Case cases[] = {
      {"exact", "contact us", "C2"},
      {"capitals-and-period", "Contact Us.", "C2"},
      {"blanks-around", "  home  ", "H"},
      {"one-word-of-two", "contact", "C1"},
      {"one-word-more", "contact us now", nullptr},
      {"entry-has-more-words", "about", nullptr},
      {"sorts-before-first", "aardvark", nullptr},
      {"sorts-after-last", "zebra", nullptr},
      {"question-mark-kept", "home?", nullptr},
      {"word-cut-at-period", "Sign.x in", "S"},
      {"blank", "   ", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char out[kSentenceValueSize] = "untouched";
    EXPECT_EQ(lookup_sentence_table(c.part, out, sizeof out), c.found ? 1 : 0);
    EXPECT_STREQ(out, c.found ? c.found : "untouched");
  }
}

TEST_F(PretranTest, CompareStopsOnlyWhenThePartSortsFirst) {
  struct Case {
    const char *id, *part, *entry;
    int result;
  };
  // 1 means equal, -1 that the part sorts first and the search may stop, 0 that it goes on. "read"
  // against "read more" gives 0: a part that only has fewer words must not end the search.
  const Case cases[] = {
      {"equal", "Read More", "read more", 1},
      {"part-sorts-first", "apple", "read more", -1},
      {"same-first-word-fewer-words", "read", "read more", 0},
      {"part-sorts-after", "zoo", "read more", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    auto part = pattern_element_texts(c.part);
    EXPECT_EQ(compare_sentence_entry(static_cast<int>(part.size()), part, pattern_element_texts(c.entry)), c.result);
  }
}

// The table goes into the memory image and comes back from it.
TEST(PretranImage, BuiltInImageModeAndRestored) {
  // This test has no fixture, so it closes the files, clears the table pointer and renews the pool
  // itself at the end.
  TempDir dir;
  std::filesystem::copy(VORLAM_SOURCE_DIR "/tests/fixtures/image-root", dir.path(),
                        std::filesystem::copy_options::recursive);
  set_debug_flag(kDebugMakeImage, true);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int made = init_engine(dir.path().c_str());
  std::string err = testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  set_debug_flag(kDebugMakeImage, false);
  ASSERT_EQ(made, kImageWritten) << init_failure.message;
  // Other loaders may write to standard error as well, so the line is searched for and not
  // compared with the whole output.
  EXPECT_NE(err.find("load pre translation completed with 8 entries\n"), std::string::npos);
  const std::string built = render(sentence_table);

  close_lexicon_files();
  // Cleared so that a pointer that is set after the next start can come only from the image.
  sentence_table = nullptr;
  testing::internal::CaptureStderr();
  ASSERT_EQ(init_engine(dir.path().c_str()), 0) << init_failure.message;
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // nothing read from the text file
  ASSERT_NE(sentence_table, nullptr);
  EXPECT_EQ(render(sentence_table), built);
  char out[kSentenceValueSize];
  ASSERT_EQ(lookup_sentence_table("Contact us", out, sizeof out), 1);
  EXPECT_EQ(std::string(out), ksc("문의하기"));

  // The whole road of a sentence: the part is found in the restored table.
  char in[] = "Contact us";
  char translation[kOutputSize];
  translate_sentence(in, translation);
  EXPECT_EQ(std::string(translation), ksc("문의하기"));
  // The sentence is cut at the semicolon and each part is looked up by itself; the translations
  // are joined again with "; " between them.
  char two[] = "Home; Read more";
  translate_sentence(two, translation);
  EXPECT_EQ(std::string(translation), ksc("홈") + "; " + ksc("더 보기"));

  close_lexicon_files();
  sentence_table = nullptr;
  init_static_pool();
}

}  // namespace
