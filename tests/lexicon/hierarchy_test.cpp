/*
 * Tests the lookup of hierarchy codes for words, the distances computed from those codes, and the
 * class bits of proper nouns. Most fixture tests run on a tiny data root written to a temporary
 * directory, where each expected code can be read off the text in SetUp. A second fixture starts
 * the engine on the built data root and checks a few well-known words and that repeated lookups
 * open nothing. The lookups find their files through global paths and the sentence pool must exist
 * before them, so both fixtures set these up before a test and release the pool after it.
 */
#include "engine/lexicon/hierarchy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/pool.h"
#include "engine/driver/engine.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace vorlam;

// Joins the codes with single spaces in list order; a null list gives "", which is how the cases
// below express "nothing found".
std::string codes(const HierCell *list) {
  std::string out;
  for (; list != nullptr; list = list->next) out += (out.empty() ? "" : " ") + std::string(list->code);
  return out;
}

// A tiny data root: both hierarchies and the proper-noun dictionary.
class HierarchyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memory_size = 0;
    init_sent_pool();
    dir_data_hier = dir.path();
    path_prop_dic = dir.path() + "/prop.dic";
    // The keys stand in ascending byte order, with "!" before the letters, and an underscore takes
    // the place of a space inside a key. Keep that order when adding a line.
    dir.write("hier.nn",
              "! never matched\n"
              "apple 1.1.1 1.2\n"          // the first key
              "city 1.3.1\n"
              "geographical_area 1.3\n"
              "human 1.4.2\n"
              "ice_cream 1.1.5\n"
              "person 1.4 1.5.2\n"
              "thing 1.6\n"
              "zebra 1.4.9.9");            // the last key, without a final newline
    dir.write("hier.vb", "! never matched\nknow 2.1.1\nown 2.1\nrun 3.2 3.3\n");
    dir.write("prop.dic",
              "! never matched\n"
              "Mary : HUMAN ANIMAL FEMALE\n"
              "New_York : CITY GEONAME\n"
              "Seoul : CITY GEONAME\n"
              "Ur : GEONAME\n");
  }
  // The paths are globals that outlive the fixture, so they are cleared rather than left naming
  // this test's directory.
  void TearDown() override {
    release_sent_pool();
    dir_data_hier.clear();
    path_prop_dic.clear();
  }
  vorlam_test::TempDir dir;
};

TEST_F(HierarchyTest, LookupsFindEveryKeyAndNormaliseTheWord) {
  struct Case {
    const char *id, *word;
    char letter;
    const char *codes;  // in the reverse of the line's order
  };
  // A name takes two steps: "Seoul" is absent from hier.nn, its CITY bit in prop.dic gives the
  // class word "city", and that line holds 1.3.1. "Ur" has only GEONAME, so it goes through
  // "geographical_area" to 1.3.
  const Case cases[] = {
      {"first key", "apple", 'n', "1.2 1.1.1"},
      {"last key", "zebra", 'n', "1.4.9.9"},
      {"who is person", "who", 'n', "1.5.2 1.4"},
      {"what is thing", "what", 'n', "1.6"},
      {"two words", "ice cream", 'n', "1.1.5"},
      {"verb file for v", "run", 'v', "3.3 3.2"},
      {"verb file for s", "own", 's', "2.1"},
      {"verb file for r", "know", 'r', "2.1.1"},
      {"other letter", "apple", 'x', ""},
      {"absent", "banana", 'n', ""},
      {"the first line is never matched", "!", 'n', ""},
      {"a name under its class word", "Seoul", 'n', "1.3.1"},
      {"a place without a kind", "Ur", 'n', "1.3"},
      {"a person", "Mary", 'n', "1.4.2"},
      {"a lower-case name is no name", "seoul", 'n', ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(codes(lookup_hier(c.word, c.letter)), c.codes);
  }
  EXPECT_EQ(lookup_hier(nullptr, 'n'), nullptr);
  EXPECT_EQ(codes(lookup_hier_nn("who")), "");  // taken exactly as given
  EXPECT_EQ(codes(lookup_hier_nn("person")), "1.5.2 1.4");
}

TEST_F(HierarchyTest, MissingFilesGiveNothing) {
  // Both paths now lead into a directory that was not created; a file that cannot be opened must
  // look the same to the caller as a word that is not listed.
  dir_data_hier = dir.path() + "/absent";
  path_prop_dic = dir.path() + "/absent/prop.dic";
  EXPECT_EQ(lookup_hier("apple", 'n'), nullptr);
  EXPECT_EQ(lookup_prop_dic("Seoul"), 0);
}

TEST(HierCodeDistance, SharedLevelsWeighTheRest) {
  struct Case {
    const char *a, *b;
    double distance;
  };
  // After a shared beginning, a difference in the last level alone costs nothing (1.2.3 and
  // 1.2.5), while one extra level costs 10 (1.2 and 1.2.3). Codes that differ from the first level
  // on give 50, at one level or two.
  const Case cases[] = {
      {"1.2.3", "1.2.5", 0.0},     {"1.2.3", "1.4.5.6", 210.0}, {"12.3", "13.3", 50.0},
      {"1.2.3", "1.23.3", 200.0},  // a level is shared only when its whole number is
      {"1.2.3", "1.2.3", 0.0},     {"1", "1", 0.0},             {"1.2", "1.2.3", 10.0},
      {"664.2", "664.3", 0.0},     {"2", "3", 50.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_DOUBLE_EQ(hier_code_distance(c.a, c.b), c.distance);
    // The distance must not depend on the order of the two codes.
    EXPECT_DOUBLE_EQ(hier_code_distance(c.b, c.a), c.distance);
  }
}

TEST_F(HierarchyTest, Distances) {
  // Word distances are on a log10 scale: -6 is the value for identical words, and 2, the logarithm
  // of 100, the value when no codes are found.
  EXPECT_DOUBLE_EQ(semantic_distance("know", "know", nullptr), -6.0);
  EXPECT_DOUBLE_EQ(semantic_distance("absent", "missing", nullptr), 2.0);
  // Verbs are compared by their verb codes: 2.1.1 and 2.1 share two levels.
  double d = semantic_distance("know", "own", nullptr);
  // Each word has a single code, so there is one pair, at code distance 10. Both terms are then
  // log10(10) = 1, and the result is (1 + 3) / 4 = 1.
  EXPECT_DOUBLE_EQ(d, (std::log10(10.0) + 3 * std::log10(10.0)) / 4);
  // An empty word stands for the given list.
  HierCell own{const_cast<char *>("2.1.1"), nullptr};
  EXPECT_DOUBLE_EQ(semantic_distance("know", "", &own), (-6.0 + 3 * -6.0) / 4);
  HierCell a{const_cast<char *>("1.2.3"), nullptr}, b{const_cast<char *>("1.2.5"), nullptr};
  // The codes differ only in their last level, so their distance is 0. Zero has no finite
  // logarithm and counts as -6, which gives (-6 - 18) / 4 = -6.
  EXPECT_DOUBLE_EQ(hier_distance("x", &a, "y", &b), (-6.0 + 3 * -6.0) / 4);
  EXPECT_DOUBLE_EQ(hier_distance("x", &a, "x", &b), -6.0);
  EXPECT_DOUBLE_EQ(hier_distance("x", nullptr, "y", &b), 2.0);
}

TEST_F(HierarchyTest, ProperNouns) {
  EXPECT_EQ(lookup_prop_dic("Mary"), kPropHuman | kPropAnimal | kPropFemale);
  // The space matches the underscore of the key "New_York"; case is kept, so "new York" below
  // finds nothing.
  EXPECT_EQ(lookup_prop_dic("New York"), kPropCity | kPropGeoname);
  EXPECT_EQ(lookup_prop_dic("Ur"), kPropGeoname);  // the last key
  EXPECT_EQ(lookup_prop_dic("new York"), 0);
  EXPECT_EQ(lookup_prop_dic(""), 0);
  EXPECT_EQ(has_prop_class("Mary", kPropHuman | kPropAnimal), 1);
  EXPECT_EQ(has_prop_class("Seoul", kPropHuman), 0);
}

TEST(PropClassWord, TheTableOfClassWords) {
  struct Case {
    int bits;
    const char *word;  // null: the word stays as it is
  };
  // With several bits set, the more specific word wins: a mountain that also has the city and
  // geoname bits is "mount", and "geographical_area" is left for a geoname with no other kind.
  // HUMAN alone changes nothing; "human" needs the ANIMAL bit too.
  const Case cases[] = {
      {kPropHuman | kPropAnimal | kPropMale, "human"},
      {kPropAnimal | kPropMale, "male"},
      {kPropAnimal | kPropFemale, "animal"},
      {kPropOrganization, "organization"},
      {kPropEvent, "game"},
      {kPropBuilding, "building"},
      {kPropHuman, nullptr},
      {kPropGeoname | kPropMount | kPropCity, "mount"},
      {kPropGeoname | kPropRiver, "river"},
      {kPropCity | kPropGeoname, "city"},
      {kPropNation | kPropGeoname, "nation"},
      {kPropGeoname, "geographical_area"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.bits);
    // The word is overwritten in place, so the buffer needs room for the longest class word here,
    // "geographical_area", which takes 18 bytes with its terminator.
    char word[32] = "Ur";
    EXPECT_EQ(prop_class_word(word, c.bits), c.word ? 1 : 0);
    EXPECT_STREQ(word, c.word ? c.word : "Ur");
  }
  char small[4] = "Ur";  // "geographical_area" would not fit: the word stays
  EXPECT_EQ(prop_class_word(small, kPropGeoname), 0);
  EXPECT_STREQ(small, "Ur");
  EXPECT_EQ(prop_class_bit("CITY"), kPropCity);
  EXPECT_EQ(prop_class_bit("city"), 0);
}

// The generated data of the built data root.
class RealHierarchyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override { release_sent_pool(); }
};

TEST_F(RealHierarchyTest, NamesAndWords) {
  EXPECT_EQ(lookup_prop_dic("Seoul"), kPropCity | kPropGeoname);
  EXPECT_EQ(lookup_prop_dic("France"), kPropNation | kPropGeoname);
  EXPECT_EQ(lookup_prop_dic("Mary"), kPropHuman | kPropAnimal | kPropFemale);
  EXPECT_NE(lookup_prop_dic("New York"), 0);
  EXPECT_NE(lookup_hier("person", 'n'), nullptr);
  EXPECT_NE(lookup_hier("run", 'v'), nullptr);
  EXPECT_NE(lookup_hier("Seoul", 'n'), nullptr);
  // Only the order of the two distances is checked, since exact values would change with the
  // generated data.
  EXPECT_LT(semantic_distance("own", "possess", nullptr), semantic_distance("own", "jump", nullptr));
}

TEST_F(RealHierarchyTest, ManyLookupsReadNoFile) {
  lookup_hier("person", 'n');  // the files are mapped at their first use
  lookup_hier("run", 'v');
  lookup_prop_dic("Seoul");
  // The counters are read after the first lookups, so the cost of mapping the files is left out
  // and any later increase comes from the loop.
  long opened = data_files_opened, streamed = data_stream_bytes_read;
  static const char *const kWords[] = {"person", "city", "library", "file", "Seoul", "Mary", "absent_word", "run"};
  for (int i = 0; i < 10000; ++i) {
    const char *word = kWords[i % 8];
    lookup_hier(word, i % 2 ? 'n' : 'v');
    lookup_prop_dic(word);
    // Drops the accumulated sentence-pool memory every 1000 rounds. The lookups that follow must
    // still work without reopening a file, so the mapped data has to survive the release.
    if (i % 1000 == 999) release_sent_pool();
  }
  EXPECT_EQ(data_files_opened, opened);
  EXPECT_EQ(data_stream_bytes_read, streamed);
}

}  // namespace
