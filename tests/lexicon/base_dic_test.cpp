/*
 * Checks how a word is found in the base dictionary: the index narrows the search to a stretch of
 * byte offsets, the lines of that stretch are read until the word's own is met, and its text is
 * parsed into a chain of readings. The tests follow that path, from index_range on hand-made
 * tables through read_base_dic_entry to lookup_base_dic, and then cover broken lines, a missing
 * file and an index that does not fit its dictionary. The steps share the globals base_idx,
 * base_dic_file and path_base_dic, so these must be in place before a lookup. Messages on standard
 * error are mostly compared in full, so a change of wording shows up here.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "tests/lexicon/base_dic_support.h"

using namespace vorlam;
using vorlam_test::readings_of;

namespace {

// Adds nothing to the fixture; it gives the tests of this file a suite name of their own.
class BaseDicTest : public vorlam_test::BaseDicFixture {};

// "start-end" of index_range.
std::string range_of(const IndexTable *table, const char *word) {
  // Both start at 0, so the "-1--1" of a word that is not enclosed has to be written by
  // index_range itself.
  long start = 0, end = 0;
  index_range(table, word, start, end);
  return std::to_string(start) + "-" + std::to_string(end);
}

// A word gets the offsets of the entries on either side of it: "e" lies between "d" at 10 and "f"
// at 20. An entry opens its own stretch, as "f" does with 20-30, but the last one has no successor
// and closes the stretch before it. Whoever reads a stretch must therefore include the line that
// starts at its end offset.
TEST_F(BaseDicTest, IndexRangeEnclosesTheWord) {
  // The first cell has no key and holds the number of entries, here 4; the entries follow in key
  // order, and a cell with a null key closes the table.
  IndexCell cells[] = {{nullptr, 4}, {const_cast<char *>("b"), 0}, {const_cast<char *>("d"), 10},
                       {const_cast<char *>("f"), 20}, {const_cast<char *>("h"), 30}, {nullptr, 0}};
  struct Case {
    const char *id, *word, *range;
  };
  const Case cases[] = {
      {"before-first", "a", "-1--1"}, {"after-last", "i", "-1--1"}, {"first", "b", "0-10"},
      {"between", "e", "10-20"},      {"entry", "f", "20-30"},       {"last", "h", "20-30"},
      {"just-after-first", "c", "0-10"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(range_of(cells, c.word), c.range);
  }
}

// With a single entry there is no neighbour to close the stretch, so both ends are its own offset,
// 7. A table that counts 0 entries and a null table answer alike.
TEST_F(BaseDicTest, IndexRangeOfEmptyOrMissingTableFindsNothing) {
  IndexCell empty[] = {{nullptr, 0}, {nullptr, 0}};
  IndexCell one[] = {{nullptr, 1}, {const_cast<char *>("go"), 7}, {nullptr, 0}};
  EXPECT_EQ(range_of(empty, "go"), "-1--1");
  EXPECT_EQ(range_of(nullptr, "go"), "-1--1");
  EXPECT_EQ(range_of(one, "go"), "7-7");
  EXPECT_EQ(range_of(one, "a"), "-1--1");
  EXPECT_EQ(range_of(one, "h"), "-1--1");
}

// Every third line is indexed, and the last: "able" at 0, "cat" at 35 and "zoo" at 52. "box" is
// thus found by reading on from "able".
TEST_F(BaseDicTest, ReadsTheLineOfTheWord) {
  use_dictionary({"able,3", "be,2:T2:F32", "box,1;2:A6:B8 9", "cat,1", "go,2:A5:B2", "zoo,1"});
  struct Case {
    const char *id, *word;
    int result;
    const char *text;
  };
  // The result tells whether the stretch could be read, not whether the word was there: "bus"
  // gives 1 with empty text, while a word outside the index gives 0. "bo" must not match "box", so
  // the key counts up to its comma.
  const Case cases[] = {
      {"index-entry", "able", 1, "3"},        {"inside-stretch", "box", 1, "1;2:A6:B8 9"},
      {"last-line", "zoo", 1, "1"},           {"absent-in-stretch", "bus", 1, ""},
      {"before-index", "aardvark", 0, ""},    {"after-index", "zzz", 0, ""},
      {"prefix-of-key", "bo", 1, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Filled beforehand, so the rows that expect an empty text prove that the buffer is cleared on
    // failure too.
    char out[kBaseTextSize] = "stale";
    EXPECT_EQ(read_base_dic_entry(c.word, out, sizeof out, base_dic_file), c.result);
    EXPECT_STREQ(out, c.text);
  }
}

// Readings are split at ';' and their fields at ':', and the chain keeps the order of the line.
// "had" shows a lemma that differs from its key, and number fields that each land in their own
// member.
TEST_F(BaseDicTest, ParsesReadingsInLineOrder) {
  use_dictionary({"box,1;2:A6 11:B8 9", "had,2:Lhave:T4:F3:N3:C1:P3:I129", "more, 3:F1;; 4"});
  RootNode *box = lookup_base_dic("box");
  EXPECT_EQ(readings_of(box), "/1 /2");  // the lemma stays empty: it is the key
  ASSERT_NE(box, nullptr);
  ASSERT_NE(box->next, nullptr);
  EXPECT_STREQ(box->next->others, "6 11");
  EXPECT_STREQ(box->next->subcat, "8 9");

  RootNode *had = lookup_base_dic("had");
  ASSERT_NE(had, nullptr);
  EXPECT_EQ(readings_of(had), "have/2:f3:n3:t4");
  EXPECT_EQ(had->case_, 1);
  EXPECT_EQ(had->person, 3);
  EXPECT_EQ(had->info, 129);

  EXPECT_EQ(readings_of(lookup_base_dic("more")), "/3:f1 /4");  // blanks and ';' before a reading are skipped
  // Three words without a line: "bus" falls inside the stretch from "box" to "had", while the
  // empty word and the 120 letters sort before "box", the first key.
  EXPECT_EQ(lookup_base_dic("bus"), nullptr);
  EXPECT_EQ(lookup_base_dic(""), nullptr);
  EXPECT_EQ(lookup_base_dic(std::string(120, 'b').c_str()), nullptr);
}

// One broken line per kind of fault, each giving null and a message that names the word and the
// reason.
TEST_F(BaseDicTest, BrokenLineGivesNoReadingsAndOneMessageNamingItsWord) {
  std::string long_lemma = "b6,1:L" + std::string(130, 'x');
  std::string long_others = "b7,2:A" + std::string(300, '1');
  // Three fields of 200 digits are each short enough, but the readings together come to 3 x 203 +
  // 2 = 611 characters, over the 499 allowed. The single field of "b7" stays below that total, so
  // its own limit is the one reported.
  std::string long_text = "b8,1:A" + std::string(200, '1') + ";2:A" + std::string(200, '2') + ";3:A" + std::string(200, '3');
  use_dictionary({"b1,x1", "b2,1:Q5", "b3,1:Lgo1", "b4,1:N12", "b5,1:F", long_lemma, long_others, long_text, "b9,1 :F1",
                  "c1", "c2,1:F1234567890", "zed,1"},
                 3, "");
  struct Case {
    const char *id, *word, *why;
  };
  const Case cases[] = {
      {"no-pos-digit", "b1", "has a reading without a part-of-speech digit"},
      {"unknown-letter", "b2", "has an unknown field letter"},
      {"lemma-not-letters", "b3", "has a lemma that is not letters only"},
      {"one-digit-field", "b4", "has a one-digit field with more digits"},
      {"no-digits", "b5", "has a number field without digits"},
      {"lemma-too-long", "b6", "has a lemma too long"},
      {"others-too-long", "b7", "has a pattern or frame field too long"},
      {"readings-too-long", "b8", "has readings longer than 499 characters"},
      {"blank-after-pos", "b9", "has text after a part-of-speech digit"},
      {"no-comma", "c1", "has no comma"},
      {"number-too-long", "c2", "has a number too long"},
      {"no-final-newline", "zed", "has no newline"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    testing::internal::CaptureStderr();
    // Looked up twice while the message is expected once: the second failure must be silent.
    EXPECT_EQ(lookup_base_dic(c.word), nullptr);
    EXPECT_EQ(lookup_base_dic(c.word), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "SYSDIAG: '" + path_base_dic + "': the line of '" + c.word +
                                                          "' " + c.why + "; the word has no readings\n");
    // A broken line does not leave the word without an analysis: it gets the same default reading
    // as a word with no dictionary at all.
    EXPECT_EQ(readings_of(analyse_inflections(c.word)), std::string(c.word) + "/1:n3:t256");
  }
}

// A line longer than one read must be skipped to its newline. If reading simply went on where the
// first read stopped, "tail,9;" would pass for a line and "tail" would get part of speech 9
// instead of 1.
TEST_F(BaseDicTest, TailOfOverlongLineIsNotReadAsALine) {
  std::string overlong = "long,1:A" + std::string(1100, '1');
  overlong.replace(kBaseLineSize - 1, 7, "tail,9;");  // where a second read of 1,023 bytes would start
  // Just "a" and "zoo" are indexed, so the way to "tail" leads across the overlong line. That
  // passage says nothing; the message comes when "long" itself is looked up.
  use_dictionary({"a,1", overlong, "tail,1", "zoo,1"}, 4);
  testing::internal::CaptureStderr();
  EXPECT_EQ(readings_of(lookup_base_dic("tail")), "/1");
  EXPECT_EQ(lookup_base_dic("long"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "SYSDIAG: '" + path_base_dic + "': the line of 'long' is longer than a line read; the word has no readings\n");
}

TEST_F(BaseDicTest, MissingDictionaryIsToldOnceAndGivesNoReadings) {
  // Drops any open file, so that the lookup has to open the path set next, where nothing was
  // written.
  close_lexicon_files();
  path_base_dic = dir.path() + "/mirvo-data/base.dic";
  testing::internal::CaptureStderr();
  EXPECT_EQ(lookup_base_dic("go"), nullptr);
  // This second need for the dictionary adds no message, and the word comes back unchanged with
  // the default reading.
  EXPECT_EQ(readings_of(analyse_inflections("went")), "went/1:n3:t256");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "SYSDIAG: cannot open file '" + path_base_dic + "'\n");
}

TEST_F(BaseDicTest, ReadFailureInsideTheStretchIsReported) {
  // The index puts "zoo" at 4 + 5 = 9, while the dictionary swapped in below has just 4 bytes.
  use_dictionary({"a,1", "go,2", "zoo,1"});
  // An index that points past the end of a shorter dictionary.
  base_dic_file = vorlam_test::map_fresh(dir.write("mirvo-data/base.dic", "a,1\n"));
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(lookup_base_dic("zoo"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Base dic fgets error \n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // standard output carries translations only
  EXPECT_EQ(readings_of(lookup_base_dic("a")), "/1");  // the file is usable after the failure
}

// A dictionary shorter than its index says: every read stops at the end of
// the file's bytes (held here in a buffer of exactly their size, so that a
// read past them is caught) and the lookup fails with its message.
TEST_F(BaseDicTest, DictionaryShorterThanItsIndexIsNeverReadPastItsEnd) {
  const std::string bytes = "a,1\nb,2";  // the last line without its newline
  // Copies the 7 characters without the null that ends a string, so nothing readable is promised
  // after the last one. `file` points into this buffer, which must outlive it.
  std::vector<unsigned char> held(bytes.begin(), bytes.end());
  DataFile file{"short.dic", held.data(), held.size(), 0, 1};
  struct Case {
    const char *id, *index, *word, *message;
    int result;
    const char *text;
  };
  // The bytes end at offset 7. The index places "c" exactly there, then far beyond; "bb" runs out
  // of lines before its stretch ends. "b" is found but lacks its newline, which makes it a
  // failure, and "a" is complete before the end matters.
  const Case cases[] = {
      {"offset-at-end", "2\na 0\nc 7\n", "c", "Base dic fgets error \n", 0, ""},
      {"offset-past-end", "2\na 0\nc 900\n", "c", "Base dic fgets error \n", 0, ""},
      {"stretch-runs-past-end", "2\na 0\nz 900\n", "bb", "Base dic fgets error \n", 0, ""},
      {"line-ends-at-file-end", "2\na 0\nz 900\n", "b", "", 0, ""},
      {"line-inside", "2\na 0\nz 900\n", "a", "", 1, "1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The index goes in through the global, the file as an argument, so each row can pair its own
    // index with the same bytes.
    base_idx = read_counted_index(dir.write("lex/load/base.idx", c.index).c_str());
    char out[kBaseTextSize] = "stale";
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(read_base_dic_entry(c.word, out, sizeof out, &file), c.result);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // never inside the translated text
    std::string told = testing::internal::GetCapturedStderr();  // a line without its newline is told there too
    // Compares just the start of the output. An empty message therefore accepts whatever was told,
    // as the row for "b" needs.
    EXPECT_EQ(told.substr(0, std::string(c.message).size()), c.message);
    EXPECT_STREQ(out, c.text);
  }
}

}  // namespace
