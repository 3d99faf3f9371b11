#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/core.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/lexicon.h"
#include "tests/lexicon/base_dic_support.h"

using namespace vorlam;
using vorlam_test::readings_of;
using vorlam_test::words_of;

namespace {

// A small dictionary in key order. Info 1: the last syllable is stressed (or
// a two-syllable adjective compares with -er); 2: the -ly form of an
// adjective in -e is another word; 128: no regular inflection.
const std::vector<std::string> kDictionary = {
    "be,2:T2:F32",
    "believable,3",
    "better,3:Lgood:F1",
    "box,1;2:A6:B8",
    "boy,1",
    "child,1",
    "children,1:Lchild:N2",
    "clever,3:I1",
    "fly,2:A6:B1 2;1",
    "gas,1;2:A6",
    "gone,3;2:Lgo:F1",
    "good,3:I128",
    "had,2:Lhave:T4:F3",
    "happy,3",
    "he,5:N1:C1:P3",
    "like,2:A6 11:B8 9;7",
    "offer,2:A6",
    "one,3:I2",
    "prefer,2:A6:I1",
    "push,2:A6",
    "quick,3",
    "rather,4",
    "run,2:A6",
    "sheep,1:I128",
    "stop,2:A6 11:B8 9",
    "sure,3",
    "there,4",
    "try,2:A6",
    "visit,2:A6",
    "went,2:Lgo:F2",
    "would,2:T1:F2:I128",
    "yes,4;1",
};

class InflectionTest : public vorlam_test::BaseDicFixture {
 protected:
  void SetUp() override {
    BaseDicFixture::SetUp();
    use_dictionary(kDictionary);
  }
};

TEST_F(InflectionTest, WordFormsGiveTheReadingsOfTheirStems) {
  struct Case {
    const char *id, *word, *readings;
  };
  const Case cases[] = {
      {"own-line-verb-base-form", "push", "push/2:f40"},
      {"plural-sibilant-es", "boxes", "box/1:n2 box/2:f4:n1"},
      {"plural-ies", "flies", "fly/1:n2 fly/2:f4:n1"},
      {"plural-plain", "boys", "boy/1:n2"},
      {"irregular-plural", "children", "child/1:n2"},
      {"no-regular-plural", "sheeps", "sheeps/1:n3:t256"},
      {"verb-es", "pushes", "push/2:f4:n1"},
      {"verb-ies", "tries", "try/2:f4:n1"},
      {"past-doubled", "stopped", "stop/2:f3:n3"},
      {"past-after-e", "liked", "like/2:f3"},
      {"past-ied", "tried", "try/2:f3:n3"},
      {"past-stressed-doubling", "preferred", "prefer/2:f3:n3"},
      {"past-unstressed-no-doubling", "offered", "offer/2:f3:n3"},
      {"past-two-syllables", "visited", "visit/2:f3:n3"},
      {"ing-doubled", "running", "run/2:f16"},
      {"ing-e-restored", "liking", "like/2:f16"},
      {"ing-plain", "pushing", "push/2:f16"},
      {"irregular-past", "went", "go/2:f2"},
      {"irregular-participle", "gone", "gone/3 go/2:f1"},
      {"irregular-comparative", "better", "good/3:f1"},
      {"comparative-y", "happier", "happy/3:f1"},
      {"superlative-y", "happiest", "happy/3:f2"},
      {"comparative-two-syllables", "cleverer", "clever/3:f1"},
      {"no-regular-comparison", "gooder", "gooder/1:n3:t256"},
      {"adverb-from-adjective", "quickly", "quick/4:t3"},
      {"adverb-e-kept", "surely", "sure/4:t3"},
      {"adverb-y", "happily", "happy/4:t3"},
      {"adverb-other-word", "only", "only/1:n3:t256"},
      {"guess", "zorp", "zorp/1:n3:t256"},
      {"guess-capitals-plural", "CDs", "CD/1:n2:t256"},
      {"guess-two-letters", "Xs", "X/1:n2:t256"},
      {"guess-capitals-not-plural", "CD", "CD/1:n3:t256"},
      {"guess-not-all-capitals", "CaDs", "CaDs/1:n3:t256"},
      // a word with a capital whose lower case has a line keeps its "s"
      {"guess-capitalised-word", "Yes", "Yes/1:n3:t256"},
      {"guess-capitalised-noun-verb", "Gas", "Gas/1:n3:t256"},
      {"guess-unknown-capitalised-plural", "Zos", "Zo/1:n2:t256"},
      {"pronoun-lowercased", "He", "he/5:n1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(readings_of(analyse_inflections(c.word)), c.readings);
  }
}

TEST_F(InflectionTest, PossessivesTakeTheStemsNounOrPronoun) {
  struct Case {
    const char *id, *word, *readings;
  };
  const Case cases[] = {
      {"noun", "child's", "child/1:f1"},
      {"irregular-plural", "children's", "children/1:f1:n2"},
      {"plural", "boys'", "boys/1:f1:n2"},
      {"pronoun", "he's", "he/5:f1:n1"},
      {"unknown-stem", "Tom's", "Tom/1:f1:t256"},
      {"plural-not-sibilant", "child'", ""},
      {"verb-stem", "like's", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string readings = readings_of(analyse_inflections(c.word));
    if (c.readings[0] == '\0')  // nothing explains it: the guess
      EXPECT_EQ(readings, std::string(c.word) + "/1:n3:t256");
    else
      EXPECT_EQ(readings, c.readings);
  }
}

TEST_F(InflectionTest, MadeReadingsKeepTheStemsFieldsButNotItsFrames) {
  RootNode *r = analyse_inflections("stopped");
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->others, "6 11");
  EXPECT_STREQ(r->subcat, "");
  RootNode *had = analyse_inflections("had");
  ASSERT_NE(had, nullptr);
  EXPECT_EQ(had->type, 4);
  EXPECT_EQ(had->form, 3);
}

TEST_F(InflectionTest, WordAnalysisReadsTheClause) {
  struct Case {
    const char *id, *clause, *words;
    int at;                  // the word whose readings are checked
    const char *readings;
  };
  const Case cases[] = {
      {"stopped-verb-frames", "he stopped", "he stopped ./1", 1, "stop/2:f3:n3"},
      {"unknown-un-word", "unbelievably good", "unbelievably good ./1", 0, "unbelievably/4"},
      {"there-is", "There's a box", "there/998 's a box ./1", 1, "be/2:f6:n1:t2"},
      {"d-rather", "I'd rather go", "i would/1000 rather go ./1", 1, "would/2:f2:t1"},
      {"d-better", "I'd better go", "i had/1000 better go ./1", 1, "have/2:f3:t4"},
      {"d-participle", "I'd gone", "i had/1000 gone ./1", 1, "have/2:f3:t4"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    WordRec *words = tokenize(c.clause);
    EXPECT_EQ(words_of(words), c.words);
    WordRec *w = words;
    for (int i = 0; i < c.at && w != nullptr; ++i) w = w->next;
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(readings_of(w->readings), c.readings);
  }
  WordRec *words = tokenize("he stopped");
  ASSERT_NE(words->next, nullptr);
  EXPECT_STREQ(words->next->readings->subcat, "8 9");  // the lemma's frames, copied by the word analysis
}

// The base dictionary of the data root that the build makes.
class RealDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  }
  void TearDown() override {
    release_sent_pool();
    close_lexicon_files();
    base_idx = nullptr;  // the static pool goes with the next fixture
    path_base_dic.clear();
  }
};

TEST_F(RealDictionaryTest, CommonWordFormsAreRead) {
  struct Case {
    const char *id, *word, *reading;  // one of the word's readings
  };
  const Case cases[] = {
      {"boxes", "boxes", "box/1:n2"},      {"flies", "flies", "fly/1:n2"},
      {"children", "children", "child/1:n2"}, {"stopped", "stopped", "stop/2:f3:n3"},
      {"liked", "liked", "like/2:f3"},     {"running", "running", "run/2:f16"},
      {"went", "went", "go/2:f2"},         {"gone", "gone", "go/2:f1"},
      {"better", "better", "good/3:f1"},   {"happier", "happier", "happy/3:f1"},
      {"quickly", "quickly", "quickly/4"}, {"unbelievably", "unbelievably", "unbelievably/4"},
      {"CDs", "CDs", "CD/1:n2:t256"},      {"unknown", "florbix", "florbix/1:n3:t256"},
      {"object-pronoun", "us", "we/5:n2"},  // object pronouns read under their subject form
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string readings = " " + readings_of(analyse_inflections(c.word)) + " ";
    EXPECT_NE(readings.find(std::string(" ") + c.reading + " "), std::string::npos) << readings;
  }
}

// A closed-class word has its hand-written readings and no others: "us" is
// no plural of the letter "u", "might" no past participle of "may".
TEST_F(RealDictionaryTest, ClosedClassWordsKeepTheirOwnReadings) {
  const char *const cases[][2] = {
      {"us", "we/5:n2"},
      {"lest", "lest/6"},
      {"might", "might/2:f2:t1 might/1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(readings_of(analyse_inflections(c[0])), c[1]);
  }
}

// Contractions are resolved; a phrasal verb joins in the forms that it
// takes, and only in those: "born" is a birth, the phrasal verbs of "bear"
// take "borne".
TEST_F(RealDictionaryTest, ContractionsAndPhrasalVerbs) {
  struct Case {
    const char *id, *clause, *words;
  };
  const Case cases[] = {
      {"there-is", "There's a cat.", "there/998 's a cat ./1"},
      {"d-rather", "I'd rather go.", "i would/1000 rather go ./1"},
      {"d-better", "I'd better go.", "i had/1000 better go ./1"},
      {"d-gone", "I'd gone.", "i had/1000 gone ./1"},
      {"gave-up", "he gave up.", "he gave_up/990 ./1"},
      {"borne-out", "it was borne out.", "it was borne_out/990 ./1"},
      {"born-on", "he was born on Monday.", "he was born on Monday/998 ./1"},
      {"born-out-of", "he was born out of wedlock.", "he was born out_of wedlock ./1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(words_of(tokenize(c.clause)), c.words);
  }
}

// A word that is both a rare verb and a form of a common one joins as the
// common verb: "found out" is "find out", not the rare verb "found".
TEST_F(RealDictionaryTest, PhrasalVerbsTakeTheCommonVerb) {
  struct Case {
    const char *clause, *joined, *lemma;
  };
  const Case cases[] = {
      {"I found out.", "found_out", "find_out"},
      {"it fell apart.", "fell_apart", "fall_apart"},
      {"he wound up.", "wound_up", "wind_up"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.clause);
    const WordRec *w = tokenize(c.clause);
    while (w != nullptr && std::string(w->text) != c.joined) w = w->next;
    ASSERT_NE(w, nullptr) << words_of(tokenize(c.clause));
    ASSERT_NE(w->readings, nullptr);
    EXPECT_STREQ(w->readings->lemma, c.lemma);
  }
}

// The readings of one part of speech ("2" for verbs) out of readings_of().
std::string readings_of_pos(const RootNode *list, const std::string &pos) {
  std::istringstream all(readings_of(list));
  std::string out, r;
  while (all >> r) {
    std::size_t slash = r.find('/');
    if (r.substr(slash + 1, r.find(':', slash) - slash - 1) == pos) out += (out.empty() ? "" : " ") + r;
  }
  return out;
}

// A regular form is read as the lemma whose spelling makes it: a final e
// drops ("hate", "hated"), a short stressed syllable doubles its consonant
// ("hat", "hatted"), so "hated" is no past of "hat" nor "riding" an -ing of
// "rid"; and "shut" does not compare, so "shutter" is no comparative.
TEST_F(RealDictionaryTest, RegularFormsTakeTheLemmaThatSpellsThem) {
  struct Case {
    const char *id, *word, *pos, *readings;  // all the word's readings of that part of speech
  };
  const Case cases[] = {
      {"e-dropped-ed", "hated", "2", "hate/2:f3"},
      {"e-dropped-ing", "riding", "2", "ride/2:f16"},
      {"e-dropped-bare", "bared", "2", "bare/2:f3"},
      {"doubled-ed", "barred", "2", "bar/2:f3:n3"},
      {"doubled-ing", "ridding", "2", "rid/2:f16"},
      {"no-comparative", "shutter", "3", ""},
      {"comparative", "bigger", "3", "bigger/3 big/3:f1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(readings_of_pos(analyse_inflections(c.word), c.pos), c.readings);
  }
}

// A unit of time that WordNet also lists in the plural as a lemma of its own
// ("hours" as working hours) reads as the unit's plural only, so a count
// before it finds the unit's number and time sense.
TEST_F(RealDictionaryTest, CountedTimeUnitsAreTheUnitsPlural) {
  const char *const cases[][2] = {
      {"hours", "hour/1:n2"}, {"days", "day/1:n2"}, {"minutes", "minute/1:n2"}, {"years", "year/1:n2"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(readings_of_pos(analyse_inflections(c[0]), "1"), c[1]);
  }
}

// A past spelled like its base ("let", "cut") takes the verb's patterns and
// frames like any other past: "He let her go" needs them as much as "Let her
// go" does.
TEST_F(RealDictionaryTest, PastsSpelledLikeTheirBaseKeepTheVerbsFrames) {
  for (const char *word : {"let", "cut", "put", "hit"}) {
    SCOPED_TRACE(word);
    const RootNode *base = nullptr;
    int pasts = 0;
    for (const RootNode *r = analyse_inflections(word); r != nullptr; r = r->next) {
      if (r->pos != 2) continue;
      if (base == nullptr) {
        base = r;
        ASSERT_STRNE(r->subcat, "");
        continue;
      }
      ++pasts;
      EXPECT_STREQ(r->others, base->others);
      EXPECT_STREQ(r->subcat, base->subcat);
    }
    EXPECT_GT(pasts, 0);
  }
}

TEST_F(RealDictionaryTest, LetUsGoIsOneVerbGroup) {
  std::string flags;
  for (WordRec *w = tokenize("let us go."); w; w = w->next) flags += static_cast<char>('0' + w->VP);
  EXPECT_EQ(flags, "1110");
}

}  // namespace
