/*
 * Checks how make_leaf_node turns a dictionary reading into a leaf of the parse tree: its names,
 * category, scores, indicator features, and pattern and frame bits. The tables work row by row: a
 * reading is built by hand, turned into a leaf, and the leaf's sets are written out as text for
 * comparison. The later tests load the stative-verb lists from a scratch file and read them back
 * through the global verb_hierarchy. Engine globals outlive a call, so the tests set prnoun_count
 * or the static pool where an earlier value would matter.
 */
#include "engine/lexicon/leaves.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "support/node_support.h"
#include "support/table_support.h"

using namespace vorlam;
using vorlam_test::failure_of;

namespace {

// Fields not set here keep what new_root_node gave them; a test that needs a form, type or number
// writes it afterwards. The default of 0.5 makes the auxiliary scores, prob - 0.5, come out as 0.
RootNode *reading(const char *lemma, int pos, double prob = 0.5) {
  RootNode *r = new_root_node();
  copy_field(r->lemma, lemma);
  r->pos = pos;
  r->prob = prob;
  return r;
}

std::string indicators(const ParseNode *node) {
  std::string names;
  // Walking the codes upwards, both ends included, fixes the order of the names: expected strings
  // must list them by code, not in the order the engine set them.
  for (int code = kIndicFirst; code <= kIndicLast; ++code)
    if (test_indic(node, code)) names += (names.empty() ? "" : " ") + std::string(symbol_name(code));
  return names;
}

std::string bits(const PatternBits &set) {
  std::string numbers;
  for (int i = 0; i < PatternBits::kBits; ++i)
    if (set.test(i)) numbers += (numbers.empty() ? "" : " ") + std::to_string(i);
  return numbers;
}

class LeafTest : public vorlam_test::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    // The count is global, and CutsKeepWholeCharacters leaves it at its maximum, which would deny
    // a later test its placeholders.
    prnoun_count = 0;
  }
};

TEST_F(LeafTest, LongWordsTakeOnePlaceholderEach) {
  const std::string long_word(40, 'x');
  ParseNode *first = make_leaf_node(sym::NOUN, reading(long_word.c_str(), kPosNoun), long_word.c_str());
  EXPECT_STREQ(first->DICT, "VOF_PRNOUN0");
  EXPECT_STREQ(first->EPRED, "VOF_PRNOUN0");
  EXPECT_STREQ(first->PRED->text, "VOF_PRNOUN0");
  EXPECT_EQ(prnoun_count, 1);  // one slot for one word
  EXPECT_EQ(prnoun_texts[0], long_word);
  // Slot 0 went to the first word, so the loop fills slots 1 to kPrnounSlots - 1. The lemma is
  // just "x" here: the length of the surface word alone brings the placeholder.
  for (int i = 1; i < kPrnounSlots; ++i) {
    std::string word = long_word + std::to_string(i);
    EXPECT_STREQ(make_leaf_node(sym::NOUN, reading("x", kPosNoun), word.c_str())->DICT,
                 ("VOF_PRNOUN" + std::to_string(i)).c_str());
    EXPECT_EQ(prnoun_texts[i], word);
  }
  // With the slots used up, the 40 letters are cut to 31 and the count stays where it is.
  ParseNode *eighth = make_leaf_node(sym::NOUN, reading("x", kPosNoun), long_word.c_str());
  EXPECT_EQ(std::string(eighth->DICT), long_word.substr(0, 31));
  EXPECT_STREQ(eighth->EPRED, eighth->DICT);
  EXPECT_EQ(prnoun_count, kPrnounSlots);
}

TEST_F(LeafTest, CutsKeepWholeCharacters) {
  prnoun_count = kPrnounSlots;
  // 30 ASCII bytes, then a two-byte KS C 5601 character across the 31st byte.
  const std::string word = std::string(30, 'a') + "\xC7\xD1" + "bcd";
  ParseNode *leaf = make_leaf_node(sym::NOUN, reading("x", kPosNoun), word.c_str());
  // The two-byte character would take bytes 31 and 32, and a cut at 31 would leave half of it, so
  // 30 bytes remain.
  EXPECT_EQ(std::string(leaf->DICT), std::string(30, 'a'));
  // A long lemma under a short word is cut the same way.
  const std::string lemma = std::string(29, 'b') + "\xC7\xD1\xB1\xDB";
  // Here 29 + 2 = 31 bytes just fit: the first character stays and the second, bytes 32 and 33,
  // goes.
  leaf = make_leaf_node(sym::NOUN, reading(lemma.c_str(), kPosNoun), "short");
  EXPECT_EQ(std::string(leaf->EPRED), std::string(29, 'b') + "\xC7\xD1");
}

TEST_F(LeafTest, ArticlesAndProbabilities) {
  struct Case {
    const char *id, *surface, *lemma;
    int category;
    double prob, expect;
    int pos;
    const char *indic;
  };
  // The results for 0.2 and 0.9 fit one line through 0.5: 0.5 + (0.2 - 0.5) * 9 / 14 = 0.3071 and
  // 0.5 + (0.9 - 0.5) * 9 / 14 = 0.7571. A probability of 0 is off that line, which would give
  // 0.1786; the rows expect 0.16 for a verb and 0.14 otherwise. A fixed value can hold for one
  // category only: "there" gets 0.001 as a noun but 0.7571 as an adverb.
  const Case cases[] = {
      {"the", "the", "the", sym::ADJ, 0.0, 0.14, sym::DET, "DEF"},
      {"The is no article", "The", "the", sym::ADJ, 0.0, 0.14, sym::ADJ, ""},
      {"a", "a", "a", sym::DET, 0.2, 0.30714285714285716, sym::DET, "INDEF"},
      {"an", "an", "a", sym::DET, 0.9, 0.7571428571428571, sym::DET, "INDEF"},
      {"verb at 0", "walk", "walk", sym::VERB, 0.0, 0.16, sym::VERB, ""},
      {"noun at 0", "walk", "walk", sym::NOUN, 0.0, 0.14, sym::NOUN, ""},
      {"small", "walk", "walk", sym::NOUN, 0.008, 0.12, sym::NOUN, ""},
      {"there as noun", "there", "there", sym::NOUN, 0.9, 0.001, sym::NOUN, ""},
      {"there as adverb", "there", "there", sym::ADV, 0.9, 0.7571428571428571, sym::ADV, ""},
      {"small number word", "Seven", "Seven", sym::NOUN, 0.9, 0.5, sym::NOUN, ""},
      {"first as noun: the later row wins", "first", "first", sym::NOUN, 0.9, 0.2, sym::NOUN, ""},
      {"themselves", "themselves", "themselves", sym::ADV, 0.9, 0.35, sym::ADV, ""},
      {"for as conjunction", "for", "for", sym::CONJ, 0.9, 0.2, sym::CONJ, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    RootNode *r = reading(c.lemma, kPosAdjective, c.prob);
    ParseNode *leaf = make_leaf_node(c.category, r, c.surface);
    EXPECT_EQ(leaf->POS, c.pos);
    EXPECT_EQ(leaf->PROB, c.expect);
    EXPECT_EQ(leaf->SCORE, c.expect);
    EXPECT_EQ(leaf->aux_scores[0], c.prob - 0.5);
    EXPECT_EQ(leaf->aux_scores[1], c.prob - 0.5);
    EXPECT_EQ(indicators(leaf), c.indic);
  }
}

TEST_F(LeafTest, FeaturesOfTheReadingFields) {
  struct Case {
    const char *id;
    int pos, form, type, number, case_, person;
    const char *indic;
  };
  // Verb forms are bit sets: 40 = 32 + 8 joins the infinitive to the present, and 12 = 8 + 4 adds
  // the third person singular to the same present. Number works alike: 1 singular, 2 plural, 3
  // both. Values out of range, such as form 64, number 4 or person 7, set no feature.
  const Case cases[] = {
      {"comparative", kPosAdjective, 1, 0, 0, 0, 0, "COMPR"},
      {"superlative adverb", kPosAdverb, 2, 0, 0, 0, 0, "SUPER"},
      {"verb 12: present and third person", kPosVerb, 12, 0, 0, 0, 0, "PRES PRESFORM SGPRES3 SIMPLE"},
      {"verb 40: infinitive and present", kPosVerb, 40, 0, 0, 0, 0, "PRES PRESFORM INFFORM SIMPLE"},
      {"verb 3: past and participle", kPosVerb, 3, 0, 0, 0, 0, "PAST PASTFORM PASTPFORM SIMPLE"},
      {"verb 0", kPosVerb, 0, 0, 0, 0, 0, "HUMAN INFFORM"},
      {"verb form outside the bits", kPosVerb, 64, 0, 0, 0, 0, ""},
      {"modal", kPosVerb, 16, 1, 0, 0, 0, "PRESPFORM MODAL"},
      {"do", kPosVerb, 32, 5, 0, 0, 0, "INFFORM DOVERB"},
      {"possessive noun", kPosNoun, 1, 0, 1, 0, 0, "SINGULAR POSSESIVE"},
      {"possessive number", kPosNumber, 1, 0, 3, 0, 0, "SINGULAR PLUR POSSESIVE"},
      {"relative question pronoun", kPosPronoun, 0, 3, 0, 3, 3, "THIRD SUBJP OBJP RELP QUESFLAG"},
      {"question pronoun", kPosPronoun, 0, 1, 2, 1, 1, "PLUR FIRST SUBJP QUESFLAG"},
      {"coordinating conjunction", kPosConjunction, 0, 2, 0, 0, 0, "CCONJ"},
      {"question adjective, predicative", kPosAdjective, 0, 6, 0, 0, 0, "PREDIC QUESFLAG"},
      {"restrictive adjective", kPosAdjective, 0, 1, 0, 0, 0, "RESTRIC"},
      {"question adverb", kPosAdverb, 0, 5, 0, 0, 2, "ADV1 SECOND QUESFLAG"},
      {"guess type sets nothing", kPosAdverb, 0, kTypeGuess, 0, 0, 0, ""},
      {"values outside the tables", kPosNoun, 0, 0, 4, -1, 7, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    RootNode *r = reading("w", c.pos);
    r->form = c.form;
    r->type = c.type;
    r->number = c.number;
    r->case_ = c.case_;
    r->person = c.person;
    EXPECT_EQ(indicators(make_leaf_node(category_of_pos(c.pos), r, "w")), c.indic);
  }
}

TEST_F(LeafTest, PatternAndFrameBits) {
  struct Case {
    const char *id, *lemma, *others, *subcat, *pattern, *vframe, *indic;
  };
  // The "others" text fills PATTERN and "subcat" fills VFRAME. Bits run from 0 to 79, so 80, 100
  // and the twenty-digit number are dropped while their neighbours count. "go" gains bit 0 and
  // "stand" bit 2 beside the written numbers, but an empty list stays empty, as the last row
  // shows.
  const Case cases[] = {
      {"frames 1 2", "take", "", "1 2", "", "1 2", "INTRAN1"},
      {"a trailing blank sets no bit 0", "take", "", "1 2 ", "", "1 2", "INTRAN1"},
      {"blanks around", "take", "  3   5  ", "  7", "3 5", "7", ""},
      {"a comma ends a number", "take", "1,2", "1,2", "1 2", "1 2", "INTRAN1 INTRAN2"},
      {"79 and beyond", "take", "79 80 99999999999999999999 0", "100 4", "0 79", "4", ""},
      {"empty", "take", "", "", "", "", ""},
      {"zero written", "take", "0", "0", "0", "0", ""},
      {"go is intransitive", "go", "5", "", "0 5", "", ""},
      {"stand", "stand", "1", "", "1 2", "", "INTRAN2"},
      {"only a verb list adds bits", "go", "", "", "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    RootNode *r = reading(c.lemma, kPosVerb);
    r->form = 32;
    copy_field(r->others, c.others);
    copy_field(r->subcat, c.subcat);
    ParseNode *leaf = make_leaf_node(sym::VERB, r, c.lemma);
    EXPECT_EQ(bits(leaf->PATTERN), c.pattern);
    EXPECT_EQ(bits(leaf->VFRAME), c.vframe);
    // Form 32 gives each of these leaves INFFORM, so the rows name only what the lists add.
    std::string expect = c.indic[0] ? std::string("INFFORM ") + c.indic : "INFFORM";
    EXPECT_EQ(indicators(leaf), expect);
  }
}

TEST_F(LeafTest, StrayFrameCharactersAreReportedAndSkipped) {
  ParseNode *node = new_parse_node();
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  // The stray x ends the number 1 as a blank would, which gives bits 1 and 2 and not 12.
  set_vframe_bits("1x2", node);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // the engine never writes there
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error In Frame Setting.\n");
  EXPECT_EQ(bits(node->VFRAME), "1 2");
  EXPECT_EQ(indicators(node), "INTRAN1");
}

TEST(SmallNumberWordTest, Words) {
  // Whole words are matched without regard to case: "NINE" counts, while "seventeen" does not
  // although it begins with "seven".
  const std::pair<const char *, int> cases[] = {{"two", 1}, {"NINE", 1}, {"Zero", 1}, {"third", 1}, {"one", 0},
                                                {"ten", 0}, {"fourth", 0}, {"", 0},    {"seventeen", 0}};
  for (const auto &[word, expect] : cases) {
    SCOPED_TRACE(word);
    EXPECT_EQ(is_small_number_word(word), expect);
  }
}

class StativeDataTest : public vorlam_test::TableTest {
 protected:
  static std::string lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "verb" + std::to_string(i) + " " + std::to_string(i) + ".1 " + std::to_string(i) + ".2\n";
    return text;
  }
  static std::string words(int n) {
    std::string s;
    for (const HierCell *c = verb_hierarchy[n]; c != nullptr; c = c->next) s += (s.empty() ? "" : " ") + std::string(c->code);
    return s;
  }
};

TEST_F(StativeDataTest, ListsInReverseOrderWithoutTheVerb) {
  // The first three lines take lists 0 to 2, the bare verb and the blank line included. The 41
  // generated lines take 3 to 43, and "seem", with no newline after it, takes 44, the last of the
  // 45. Codes read back last first: "461 467 have 341" becomes "341 have 467 461".
  dir_.write("aux/s_hier.vb", "be 461 467\thave  341\nown\n\n" + lines(41) + "seem 461.18 461.19");
  load_verb_stative_data();
  EXPECT_EQ(words(0), "341 have 467 461");  // a tab is a blank too
  EXPECT_EQ(words(1), "");
  EXPECT_EQ(words(2), "");
  EXPECT_EQ(words(3), "0.2 0.1");
  EXPECT_EQ(words(44), "461.19 461.18");
}

TEST_F(StativeDataTest, FaultsNameTheLine) {
  std::string path = dir_.write("aux/s_hier.vb", lines(46));
  EXPECT_EQ(failure_of([] { load_verb_stative_data(); }).message,
            line_fault(path, 46, "is one more than the 45 stative-verb lists"));
  path = dir_.write("aux/s_hier.vb", lines(3) + "know " + std::string(1020, '1') + "\n" + lines(2));
  // The load above stopped partway, so the second one starts on a freshly initialised static pool.
  init_static_pool();
  vorlam::StartupFailure f = failure_of([] { load_verb_stative_data(); });
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_NE(f.message.find("'" + path + "' line 4: the line"), std::string::npos) << f.message;
}

TEST_F(StativeDataTest, MissingFileEndsTheStart) {
  vorlam::StartupFailure f = failure_of([] { load_verb_stative_data(); });
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_EQ(f.message, "verb stative data file not exist\n");
}

TEST_F(StativeDataTest, ComesBackFromTheImage) {
  dir_.write("aux/s_hier.vb", lines(45));
  // The dump prints number and codes for the whole table, so a lost, moved or reordered list
  // changes the text.
  expect_round_trip(load_verb_stative_data, 1, [](std::FILE *out) {
    for (int n = 0; n < kStativeListCount; ++n) std::fprintf(out, "%d %s\n", n, words(n).c_str());
  });
  EXPECT_EQ(words(44), "44.2 44.1");
}

}  // namespace
