// The word features that the grammar's tests read, counted over the data
// root of the build. A feature that no word carries makes every test that
// asks for it refuse (or every test that refuses it pass) whatever the
// sentence: the rules behind it can never be told apart. The check prints
// how many words carry each one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/xfile.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"

using namespace vorlam;

namespace {

const std::string kRoot = VORLAM_BINARY_DIR "/data-root";

class GrammarFeaturesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(kRoot.c_str()), 0) << init_failure.message; }
  void TearDown() override {
    release_sent_pool();
    close_lexicon_files();
  }
};

// What a test reads: an indicator, a PATTERN bit or a VFRAME bit.
enum Kind { kIndicator, kPattern, kVframe };

struct Item {
  const char *name;
  Kind kind;
  int code;         // indicator code or bit number
  const char *wait;  // why no word carries it yet, or null when one must
  int words = 0;
};

bool carries(const ParseNode *leaf, const Item &item) {
  switch (item.kind) {
    case kIndicator: return test_indic(leaf, item.code) != 0;
    case kPattern: return test_pattern_bit(leaf, item.code) != 0;
    case kVframe: return test_vframe_bit(leaf, item.code) != 0;
  }
  return false;
}

// Every line of "base.dic", its readings made into leaves as the lattice
// makes them (all readings of the word form, inflections included); a word
// counts once for each item whatever its readings.
void count_base_dic(Item *items, int n) {
  std::ifstream in(kRoot + "/mirvo-data/base.dic");
  ASSERT_TRUE(in.good());
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    std::string key = line.substr(0, line.find(','));
    std::vector<bool> seen(n, false);
    for (const RootNode *r = analyse_inflections(key.c_str()); r != nullptr; r = r->next) {
      const ParseNode *leaf = make_leaf_node(category_of_pos(r->pos), r, key.c_str());
      for (int i = 0; i < n; ++i)
        if (!seen[i] && carries(leaf, items[i])) seen[i] = true;
    }
    for (int i = 0; i < n; ++i) items[i].words += seen[i];
    if (++lines % 2000 == 0) release_sent_pool();
  }
  release_sent_pool();
  EXPECT_GT(lines, 1000);
}

// The '%' lines of the English-Korean dictionaries that give the semantic
// indicators: the nouns (scrambled, one file per letter) and the pronouns.
void count_dictionary_indicators(Item *items, int n) {
  const std::string dir = kRoot + "/mirvo-data";
  DIR *d = opendir(dir.c_str());
  ASSERT_NE(d, nullptr);
  int files = 0;
  bool pronouns = false;
  for (dirent *e; (e = readdir(d)) != nullptr;) {
    std::string name = e->d_name;
    bool nouns = name.size() >= 4 && name[0] == 'X' && name.compare(name.size() - 3, 3, ".nn") == 0;
    if (!nouns && name != "Xdic.prn") continue;
    std::FILE *f = xfile_open((dir + "/" + name.substr(1)).c_str(), "rb");
    if (f == nullptr) continue;
    ++files;
    pronouns = pronouns || !nouns;
    char buffer[kDicLineSize];
    while (xfile_gets(buffer, sizeof buffer, f) != nullptr) {
      if (buffer[0] != '%') continue;
      ParseNode *node = new_parse_node();
      set_indicators_from_line(buffer + 1, node);
      for (int i = 0; i < n; ++i)
        if (items[i].kind == kIndicator && carries(node, items[i])) ++items[i].words;
    }
    std::fclose(f);
    release_sent_pool();
  }
  closedir(d);
  EXPECT_GT(files, 1);
  EXPECT_TRUE(pronouns) << "no pronoun dictionary in " << dir;
}

TEST_F(GrammarFeaturesTest, EveryFeatureTheRulesReadIsCarried) {
  // The leaf features of the F and T fields (verb forms, auxiliaries,
  // adjective and adverb types), the PATTERN and VFRAME bits of the verbs.
  const char *const no_future = "no word: the form field has no future, \"will\" and \"shall\" read as present";
  Item from_base[] = {
      {"PRES", kIndicator, sym::PRES, nullptr},
      {"PAST", kIndicator, sym::PAST, nullptr},
      {"FUTURE", kIndicator, sym::FUTURE, no_future},
      {"PRESFORM", kIndicator, sym::PRESFORM, nullptr},
      {"SGPRES3", kIndicator, sym::SGPRES3, nullptr},
      {"INFFORM", kIndicator, sym::INFFORM, nullptr},
      {"PASTFORM", kIndicator, sym::PASTFORM, nullptr},
      {"PASTPFORM", kIndicator, sym::PASTPFORM, nullptr},
      {"PRESPFORM", kIndicator, sym::PRESPFORM, nullptr},
      {"SIMPLE", kIndicator, sym::SIMPLE, nullptr},
      {"COMPR", kIndicator, sym::COMPR, nullptr},
      {"POSSESIVE", kIndicator, sym::POSSESIVE, nullptr},
      {"MODAL", kIndicator, sym::MODAL, nullptr},
      {"DOVERB", kIndicator, sym::DOVERB, nullptr},
      {"NEED", kIndicator, sym::NEED, nullptr},
      {"HAVE", kIndicator, sym::HAVE, nullptr},
      {"BEVERB", kIndicator, sym::BEVERB, nullptr},
      {"RELP", kIndicator, sym::RELP, nullptr},
      {"QUESFLAG", kIndicator, sym::QUESFLAG, nullptr},
      {"CCONJ", kIndicator, sym::CCONJ, nullptr},
      {"RESTRIC", kIndicator, sym::RESTRIC, nullptr},
      {"PREDIC", kIndicator, sym::PREDIC, nullptr},
      {"ADV1", kIndicator, sym::ADV1, nullptr},
      {"SINGULAR", kIndicator, sym::SINGULAR, nullptr},
      {"PLUR", kIndicator, sym::PLUR, nullptr},
      {"SUBJP", kIndicator, sym::SUBJP, nullptr},
      {"OBJP", kIndicator, sym::OBJP, nullptr},
      {"FIRST", kIndicator, sym::FIRST, nullptr},
      {"SECOND", kIndicator, sym::SECOND, nullptr},
      {"THIRD", kIndicator, sym::THIRD, nullptr},
      {"INTRAN1", kIndicator, sym::INTRAN1, nullptr},
      {"INTRAN2", kIndicator, sym::INTRAN2, nullptr},
      {"PATTERN 0", kPattern, 0, nullptr},
      {"PATTERN 1", kPattern, 1, nullptr},
      {"PATTERN 2", kPattern, 2, nullptr},
      {"PATTERN 5", kPattern, 5, nullptr},
      {"PATTERN 6", kPattern, 6, nullptr},
      {"PATTERN 11", kPattern, 11, nullptr},
      {"PATTERN 12", kPattern, 12, nullptr},
      {"PATTERN 14", kPattern, 14, nullptr},
      {"PATTERN 19", kPattern, 19, nullptr},
      {"PATTERN 20", kPattern, 20, "no test tells which verbs take it"},
      {"VFRAME 1", kVframe, 1, nullptr},
      {"VFRAME 2", kVframe, 2, nullptr},
      {"VFRAME 22", kVframe, 22, nullptr},
      {"VFRAME 26", kVframe, 26, nullptr},
      {"VFRAME 28", kVframe, 28, nullptr},
      {"VFRAME 29", kVframe, 29, nullptr},
  };
  Item from_dictionaries[] = {
      {"TIME", kIndicator, sym::TIME, nullptr},
      {"UNIT", kIndicator, sym::UNIT, nullptr},
      {"HUMAN", kIndicator, sym::HUMAN, nullptr},
      {"ANIMAL", kIndicator, sym::ANIMAL, nullptr},
      {"MATERIAL", kIndicator, sym::MATERIAL, nullptr},
  };
  count_base_dic(from_base, static_cast<int>(std::size(from_base)));
  count_dictionary_indicators(from_dictionaries, static_cast<int>(std::size(from_dictionaries)));
  std::printf("words carrying each feature the grammar reads (base.dic; '%%' lines of the noun and pronoun dictionaries):\n");
  auto report = [](const Item &item) {
    std::printf("  %-11s %6d%s%s\n", item.name, item.words, item.wait != nullptr ? "  waiting: " : "",
                item.wait != nullptr ? item.wait : "");
    if (item.wait == nullptr) {
      EXPECT_GT(item.words, 0) << item.name << " is carried by no word";
    } else {
      EXPECT_EQ(item.words, 0) << item.name << " is carried now: it waits no longer";
    }
  };
  for (const Item &item : from_base) report(item);
  for (const Item &item : from_dictionaries) report(item);
}

// The closed-class words that the noun-phrase rules need in a given shape.
TEST_F(GrammarFeaturesTest, DeterminersAndPronounsReadAsTheRulesExpect) {
  struct Case {
    const char *word;
    int category;
    int feature;
  };
  const Case cases[] = {
      {"this", sym::PRON, sym::SUBJP},    {"what", sym::PRON, sym::OBJP},     {"those", sym::PRON, sym::SUBJP},
      {"all", sym::PRON, sym::SUBJP},     {"none", sym::PRON, sym::SUBJP},    {"whichever", sym::PRON, sym::OBJP},
      {"all", sym::ADJ, sym::RESTRIC},    {"this", sym::ADJ, sym::RESTRIC},   {"every", sym::ADJ, sym::RESTRIC},
      {"another", sym::ADJ, sym::RESTRIC}, {"such", sym::ADJ, sym::RESTRIC},  {"what", sym::ADJ, sym::QUESFLAG},
      {"which", sym::ADJ, sym::QUESFLAG},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    bool found = false;
    for (const RootNode *r = lookup_base_dic(c.word); r != nullptr; r = r->next) {
      if (category_of_pos(r->pos) != c.category) continue;
      found = true;
      EXPECT_EQ(test_indic(make_leaf_node(c.category, r, c.word), c.feature), 1);
    }
    EXPECT_TRUE(found);
  }
  // The articles are no quantifiers: "the" and "an" are determiners only;
  // "a" also reads as a plain adjective, which only the rule that makes it
  // an indefinite determiner takes.
  for (const char *article : {"the", "a", "an"})
    for (const RootNode *r = lookup_base_dic(article); r != nullptr; r = r->next) {
      const int category = category_of_pos(r->pos);
      if (category == sym::ADJ && std::strcmp(article, "a") == 0) {
        const ParseNode *leaf = make_leaf_node(category, r, article);
        EXPECT_EQ(test_indic(leaf, sym::RESTRIC) + test_indic(leaf, sym::QUESFLAG), 0);
        continue;
      }
      EXPECT_EQ(category, sym::DET) << article;
    }
}

// Words that the verb-phrase rules pick by their surface text or by a bit of
// their lemma, read in a clause through the word analysis: an inflected form
// must bring its lemma's PATTERN bits, and the participles and adverbs that
// the rules name must have the reading the rules look for.
TEST_F(GrammarFeaturesTest, WordsTheVerbRulesNameReadAsTheyExpect) {
  struct Case {
    const char *id, *clause, *word;
    int category;
    Kind kind;
    int code;  // -1: the reading alone is asked for
  };
  const Case cases[] = {
      {"depictive-past", "He sat reading a newspaper.", "sat", sym::VERB, kIndicator, sym::INTRAN2},
      {"depictive-bit", "She stood still.", "stood", sym::VERB, kPattern, 1},
      {"wh-clause-bit", "We examined whether it works.", "examined", sym::VERB, kPattern, 12},
      {"wh-clause-frame", "We examined whether it works.", "examined", sym::VERB, kVframe, 22},
      {"named", "He has a daughter named Mary.", "named", sym::VERB, kIndicator, sym::PASTPFORM},
      {"called", "It is a town called Hope.", "called", sym::VERB, kIndicator, sym::PASTPFORM},
      {"marked", "Open the box marked red.", "marked", sym::VERB, kIndicator, sym::PASTPFORM},
      {"seldom", "She seldom eats meat.", "seldom", sym::ADV, kIndicator, -1},
      {"hardly", "He hardly slept.", "hardly", sym::ADV, kIndicator, -1},
      {"little", "He little knew it.", "little", sym::ADV, kIndicator, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    const char mark = sentence_mark;
    const WordRec *w = tokenize(c.clause);
    sentence_mark = mark;
    while (w != nullptr && std::strcmp(w->text, c.word) != 0) w = w->next;
    ASSERT_NE(w, nullptr) << c.word << " is no word of the clause";
    bool found = false;
    for (const RootNode *r = w->readings; r != nullptr && !found; r = r->next) {
      if (category_of_pos(r->pos) != c.category) continue;
      const ParseNode *leaf = make_leaf_node(c.category, r, c.word);
      found = c.code < 0 || carries(leaf, Item{c.word, c.kind, c.code, nullptr});
    }
    EXPECT_TRUE(found) << c.word;
    release_sent_pool();
  }
}

// The pronoun rules of the double object take a pronoun as the first object
// only when its dictionary entry says it denotes people ("She told me the
// truth"), and "it" apart from them.
TEST_F(GrammarFeaturesTest, PersonalPronounsThatDenotePeopleAreHuman) {
  struct Case {
    const char *word;
    bool human;
  };
  const Case cases[] = {
      {"me", true},  {"him", true},   {"her", true},  {"us", true}, {"them", true},
      {"you", true}, {"they", true},  {"it", false},  {"its", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    ParseNode *node = new_parse_node();
    ASSERT_NE(lookup_word_dic(c.word, sym::PRON, node), nullptr);
    EXPECT_EQ(test_indic(node, sym::HUMAN), c.human ? 1 : 0);
  }
  release_sent_pool();
}

}  // namespace
