#include <gtest/gtest.h>
#include <strings.h>

#include <string>
#include <vector>

#include "engine/core/data_file.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/driver/driver.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"

using namespace vorlam;

namespace {

class LatticePartTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override { release_sent_pool(); }

  static std::string translate(const std::string &text) {
    std::vector<char> in(text.begin(), text.end());
    in.push_back('\0');
    std::vector<char> out(kOutputSize);
    translate_sentence(in.data(), out.data());
    return out.data();
  }
};

TEST_F(LatticePartTest, APartOfMorePositionsThanTheLatticeHoldsComesBackUnchanged) {
  // 56 words; each "don't" makes two positions: 84 in all.
  std::string part;
  for (int i = 0; i < 28; ++i) part += (i ? " " : "") + std::string(i % 2 ? "we don't" : "they don't");
  part += ".";
  ASSERT_LT(word_count(part.c_str()), 60);
  EXPECT_EQ(translate(part), part);
  EXPECT_EQ(error_code, 0);
  EXPECT_EQ(lattice_size, 0);
  for (WordCandidate *slot : word_lattice) EXPECT_EQ(slot, nullptr);
}

TEST_F(LatticePartTest, AShortPartGetsItsLattice) {
  EXPECT_NE(translate("The installer copies the files."), "The installer copies the files.");  // generated
  EXPECT_EQ(lattice_size, 6);  // the lattice's records went with the sentence; its size stays to be read
}

TEST_F(LatticePartTest, BuildingLatticesTouchesNoFile) {
  // The field's dictionaries exist for a few letters only: a missing one is
  // not tried again per word.
  set_field_code(80);
  const long tried = data_file_opens_tried, streamed = data_stream_bytes_read;
  for (const char *s : {"The installer copies the configuration files into the directory that you chose.",
                        "Xylophones quietly vanish under zebras in Quebec.", "Bill said he would run the tests again."}) {
    translate(s);
    EXPECT_GT(lattice_size, 5) << s;
  }
  EXPECT_EQ(data_file_opens_tried, tried);
  EXPECT_EQ(data_stream_bytes_read, streamed);
  set_field_code(kFieldGeneral);
}

// A plural of two nouns ("axes": of ax and of axis) is only the noun that
// the field's dictionary names; a word that is a noun of its own ("data"
// beside datum) keeps its readings, and the general field keeps them all.
TEST_F(LatticePartTest, AFieldKeepsTheNounReadingItsDictionaryNames) {
  struct Case {
    int field;
    const char *clause;
    int position;
    const char *lemma;
    bool kept;
  };
  const Case cases[] = {
      {kFieldComputer, "The axes are red.", 1, "axis", true},
      {kFieldComputer, "The axes are red.", 1, "ax", false},
      {kFieldComputer, "The axes are red.", 1, "axe", false},
      {kFieldGeneral, "The axes are red.", 1, "axis", true},
      {kFieldGeneral, "The axes are red.", 1, "ax", true},
      // At the start of a sentence the capital changes nothing (the leaf
      // keeps it: Axis).
      {kFieldComputer, "Axes are red.", 0, "axis", true},
      {kFieldComputer, "Axes are red.", 0, "ax", false},
      {83, "The data are red.", 1, "data", true},
  };
  for (const Case &c : cases) {
    set_field_code(c.field);
    ASSERT_GE(parse_sentence_chart(c.clause), 3) << c.clause;
    bool found = false;
    for (const WordCandidate *w = word_lattice[c.position]; w != nullptr; w = w->next)
      if (w->category == sym::NOUN && w->leaf != nullptr && strcasecmp(w->leaf->EPRED, c.lemma) == 0) found = true;
    EXPECT_EQ(found, c.kept) << c.field << " " << c.clause << " " << c.lemma;
    release_sent_pool();
  }
  set_field_code(kFieldGeneral);
}

}  // namespace
