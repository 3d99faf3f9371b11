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

// Every reading of every line of "base.dic", made into a leaf as the lattice
// makes it; a word counts once for each item whatever its readings.
void count_base_dic(Item *items, int n) {
  std::ifstream in(kRoot + "/mirvo-data/base.dic");
  ASSERT_TRUE(in.good());
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    std::string key = line.substr(0, line.find(','));
    std::vector<bool> seen(n, false);
    for (const RootNode *r = lookup_base_dic(key.c_str()); r != nullptr; r = r->next) {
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

// The '%' lines of the noun dictionaries (scrambled, one file per letter).
void count_noun_indicators(Item *items, int n) {
  const std::string dir = kRoot + "/mirvo-data";
  DIR *d = opendir(dir.c_str());
  ASSERT_NE(d, nullptr);
  int files = 0;
  for (dirent *e; (e = readdir(d)) != nullptr;) {
    std::string name = e->d_name;
    if (name.size() < 4 || name[0] != 'X' || name.compare(name.size() - 3, 3, ".nn") != 0) continue;
    std::FILE *f = xfile_open((dir + "/" + name.substr(1)).c_str(), "rb");
    if (f == nullptr) continue;
    ++files;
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
  EXPECT_GT(files, 0);
}

TEST_F(GrammarFeaturesTest, EveryFeatureTheRulesReadIsCarried) {
  Item from_base[] = {
      {"SIMPLE", kIndicator, sym::SIMPLE, nullptr},
      {"PRESPFORM", kIndicator, sym::PRESPFORM, nullptr},
      {"COMPR", kIndicator, sym::COMPR, nullptr},
      {"POSSESIVE", kIndicator, sym::POSSESIVE, nullptr},
      {"MODAL", kIndicator, sym::MODAL, nullptr},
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
      {"PATTERN 6", kPattern, 6, nullptr},
      {"PATTERN 14", kPattern, 14, nullptr},
      {"PATTERN 19", kPattern, 19, nullptr},
      {"PATTERN 20", kPattern, 20, "no test tells which verbs take it"},
      {"VFRAME 1", kVframe, 1, nullptr},
      {"VFRAME 2", kVframe, 2, nullptr},
  };
  Item from_nouns[] = {
      {"TIME", kIndicator, sym::TIME, nullptr},
      {"UNIT", kIndicator, sym::UNIT, nullptr},
      {"HUMAN", kIndicator, sym::HUMAN, nullptr},
      {"ANIMAL", kIndicator, sym::ANIMAL, nullptr},
  };
  count_base_dic(from_base, static_cast<int>(std::size(from_base)));
  count_noun_indicators(from_nouns, static_cast<int>(std::size(from_nouns)));
  std::printf("words carrying each feature the grammar reads (base.dic; '%%' lines of the noun dictionaries):\n");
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
  for (const Item &item : from_nouns) report(item);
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

}  // namespace
