// The regression corpus of the grammar (tests/data/grammar_regression.txt)
// through the division into translation units: no crash, the same units both
// times, and every word of the chosen tree in exactly one unit.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/driver.h"
#include "engine/grammar/units.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "support/node_support.h"

using namespace vorlam;

namespace {

std::vector<std::string> regression_sentences() {
  std::ifstream in(VORLAM_SOURCE_DIR "/tests/data/grammar_regression.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::string s = line.substr(0, line.find(" | "));
    if (!s.empty() && s.back() == '*') s.pop_back();
    lines.push_back(s);
  }
  return lines;
}

struct UnitsOutcome {
  std::string text;  // the units as printed trees
  int held = 1;      // the words-exactly-once check
};

UnitsOutcome units_of(const std::string &sentence) {
  copy_field(segment_text, sentence.c_str());
  prnoun_count = 0;
  UnitsOutcome o;
  try {
    if (!analyse_sentence(sentence.c_str(), tokenize(sentence.c_str())) || sentence_trees[0] == nullptr) {
      o.text = "no tree";
      return o;
    }
  } catch (const EngineError &e) {
    o.text = "error " + std::to_string(e.code);
    return o;
  }
  o.held = check_units_hold_words(sentence_trees[0]);
  for (int i = 0; i < kClauseUnits && clause_units[i] != nullptr; ++i)
    o.text += "unit\n" + vorlam_test::captured([i](std::FILE *f) { print_parse_tree(clause_units[i], f); });
  return o;
}

TEST(UnitsCorpusTest, EverySentenceKeepsEachWordOnceAndDividesTheSameTwice) {
  ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  const std::vector<std::string> sentences = regression_sentences();
  ASSERT_GE(sentences.size(), 100u);
  for (const std::string &s : sentences) {
    SCOPED_TRACE(s);
    reset_sentence_caches();
    const UnitsOutcome first = units_of(s);
    release_sent_pool();
    reset_sentence_caches();
    const UnitsOutcome second = units_of(s);
    release_sent_pool();
    EXPECT_EQ(first.text.rfind("error 2", 0), std::string::npos);
    EXPECT_EQ(first.text, second.text);
    EXPECT_TRUE(first.held);
  }
}

// How often a word position occurs in the tree, its chains and its children.
int occurrences(const ParseNode *t, int position, int depth = 0) {
  int n = 0;
  for (const ParseNode *x = t; x != nullptr && depth < 64; x = x->next) {
    n += x->DINDEX == position;
    for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) n += occurrences(c->child, position, depth + 1);
  }
  return n;
}

// Sentences whose spans are parsed apart and joined: each word comes out
// once, and every word of the chosen tree is in exactly one unit.
TEST(UnitsCorpusTest, JoinedSpansHoldEachWordOnce) {
  ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  struct Case {
    const char *sentence;
    int position;  // a word that must occur exactly once
  };
  const Case cases[] = {
      {"He was tired, so he slept.", 4},          // "so": a MODS child, not also on the chain
      {"He tried, but he failed.", 3},            // "but"
      {"He came home, and he ate dinner.", 4},    // "and"
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    reset_sentence_caches();
    const UnitsOutcome o = units_of(c.sentence);
    ASSERT_EQ(o.text.rfind("no tree", 0), std::string::npos);
    EXPECT_EQ(occurrences(sentence_trees[0], c.position), 1) << o.text;
    EXPECT_TRUE(o.held);
    release_sent_pool();
  }
}

// "so" or "or" after the comma joins the two sentences as one coordination
// of the conjunction; the second sentence is no longer parsed apart, which
// once kept "so" inside it (그것은 그래서 긴 시간이 걸렸습니다). Two
// statements under "so" stay one unit (컸으므로); under "or" the division
// cuts them again into two units, the second opened by the connective
// (또는). "so ADJ that" joins its result clause the same way, the
// coordination made of the word "that" (it was hung on that word's chain).
// A sentence after an instruction keeps its own join.
TEST(UnitsCorpusTest, SoOrOrAfterACommaCoordinatesTheSentences) {
  ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  struct Case {
    const char *sentence, *conjunction;  // "" when the root is no coordination
    bool divided;                        // cut into two units
  };
  const Case cases[] = {
      {"The file was large, so it took a long time.", "so", false},
      {"He was tired, so he slept.", "so", false},
      {"The disk is full, or the file is too large.", "or", true},
      {"He ran so fast that nobody could catch him.", "so", false},
      {"The file is so large that it cannot be opened.", "so", false},
      {"Save the file, or you will lose it.", "", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    reset_sentence_caches();
    const UnitsOutcome o = units_of(c.sentence);
    ASSERT_EQ(o.text.rfind("no tree", 0), std::string::npos);
    const ParseNode *root = sentence_trees[0];
    if (c.conjunction[0] == '\0') {
      EXPECT_NE(std::string(root->EPRED), "or");
    } else {
      EXPECT_EQ(root->POS, sym::CONJ);
      EXPECT_STREQ(root->EPRED, c.conjunction);
      EXPECT_EQ(root->next, nullptr);
      int conjuncts = 0;
      for (const AttrsCell *a = root->ATTRS; a != nullptr; a = a->next) conjuncts += a->relation == sym::CMODS;
      EXPECT_EQ(conjuncts, 2);
      EXPECT_EQ(clause_units[1] != nullptr, c.divided) << o.text;
    }
    EXPECT_TRUE(o.held);
    release_sent_pool();
  }
}

// Two commands cut apart at a comma and joined again as one coordination
// make one sentence tree over every word, the comma included.
TEST(UnitsCorpusTest, CommandsJoinedAtACommaSpanTheWholeSentence) {
  ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  reset_sentence_caches();
  const UnitsOutcome o = units_of("Open the file, and close the window.");
  ASSERT_EQ(o.text.rfind("no tree", 0), std::string::npos);
  const ParseNode *root = sentence_trees[0];
  EXPECT_EQ(root->CAT, sym::SENT);
  EXPECT_EQ(root->POS, sym::CONJ);
  EXPECT_EQ(root->LENGTH, 8);
  EXPECT_TRUE(o.held);
  release_sent_pool();
}

}  // namespace
