/*
 * Checks how lookup_leaf_entries finds a word in the general, field and user dictionaries, and
 * what it leaves in the meaning cache, the idiom-head table and the leaf's indicators. The fixture
 * writes small scrambled dictionaries into a temporary folder and points dir_data_dic at it;
 * field_code then picks the field for a lookup. The tests make a leaf, run the lookup, and read
 * the results back through find_cached_meaning, find_idiom_head or test_indic. This state is
 * global, so the caches must be emptied before a word already looked up can be answered from the
 * dictionaries again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"
#include "tests/support/code_table.h"
#include "tests/support/scrambled_file.h"
#include "tests/support/temp_dir.h"

using namespace vorlam;

namespace {

// Korean as the dictionaries store it: one run of the letter code.
std::string K(const std::string &letters) { return "\x0E" + letters + "\x0F"; }
// The texts differ so that comparing text1 tells which dictionary supplied a meaning. kIdiom can
// be the same everywhere, because the tests tell idioms apart by their patterns.
const std::string kGeneral = K("Ak"), kComputer = K("Ob"), kField = K("CaGk"), kIdiom = K("JaAia");

// Gives 101 entries, w000 to w100. The zero padding keeps text order equal to number order;
// without it w10 would sort before w2.
std::string nouns_w() {
  std::string out;
  for (int i = 0; i <= 100; ++i) {
    char word[8];
    std::snprintf(word, sizeof word, "w%03d", i);
    out += "\"" + std::string(word) + "\"\n( " + kGeneral + " )\n";
  }
  return out;
}

class LeafEntriesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorlam_test::use_code_table();
    memory_size = 0;
    init_sent_pool();
    clear_sentence_caches();
    idiom_head_last = -1;
    field_code = kFieldGeneral;
    dir_data_dic = dir_.path() + "/mirvo-data";
    // Each word below goes into the file named after its first letter, and the extension tells
    // category and field: run is in dicr.vb for the general verbs and in dicr.vco for the computer
    // ones.
    auto dic = [&](const std::string &name, const std::string &text) {
      vorlam_test::write_scrambled(dir_, "mirvo-data/" + name, text);
    };
    dic("dicb.nn", "\"bill\"\n( " + kGeneral + " )\n\"boy\"\n% HUMAN\n( " + kGeneral + " )\n\"bug\"\n% ANIMAL ANIM\n( " +
                       kGeneral + " )\n");
    // A '%' line that names no feature differs from having no '%' line, as in dicd.nco below; the
    // feature test expects different results from the two.
    dic("dicb.nco", "\"bug\"\n% NONE\n( " + kComputer + " )\n");
    dic("dict.nn", "\"take\"\n( " + kGeneral + " )\n");
    dic("dicw.nn", nouns_w());
    dic("dicb.nar", "\"boy\"\n( " + kField + " )\n");
    dic("dicm.nn", "\"mouse\"\n% ANIMAL ANIM\n( " + kGeneral + " )\n");
    dic("dicm.nco", "\"mouse\"\n% CONCRETE\n( " + kComputer + " )\n");
    dic("dicd.nn", "\"driver\"\n% HUMAN ANIM\n( " + kGeneral + " )\n");
    dic("dicd.nco", "\"driver\"\n( " + kComputer + " )\n");
    dic("dicb.atm", "\"boy\"\n( " + kField + " )\n");
    // The general and the computer entry of run each bring an idiom, the vpo entry only a meaning.
    // That lets a test see that meaning and idioms are chosen separately.
    dic("dicr.vb", "\"run\"\nvt ( " + kGeneral + " )\n# run away : " + kIdiom + "\n");
    dic("dicr.vco", "\"run\"\nvt ( " + kComputer + " )\n# run fast : " + kIdiom + "\n");
    dic("dicr.vpo", "\"run\"\nvt ( " + kField + " )\n");
    dic("dicg.adj", "\"good\"\nar ( " + kGeneral + " )\n# good for : " + kIdiom + "\n");
    dic("dicb.adj", "\"better\"\nar ( " + kGeneral + " )\n# better off : " + kIdiom + "\n");
    // The user dictionary in KS C 5601: 사과 is BBE7 B0FA.
    copy_field(user_dic_path, dir_.write("user.dic", "<zebra>\nzebra:\xBB\xE7\xB0\xFA\n<apple>\napple:\xBB\xE7\xB0\xFA\n").c_str());
    // Comes last because the file must be written and user_dic_path set before the load.
    load_user_dic();
  }
  void TearDown() override {
    clear_sentence_caches();
    idiom_head_last = -1;
    release_sent_pool();
    // The path is emptied before the reload, so that load_user_dic does not go back to this test's
    // temporary file and carry its words into the next test.
    user_dic_path[0] = '\0';
    load_user_dic();
    field_code = 0;
    dir_data_dic.clear();
  }

  // DICT takes the word as it stands in the sentence and EPRED its lemma: "boys" goes with "boy",
  // "better" with "good".
  static ParseNode *leaf(const char *dict, const char *epred, int pos) {
    ParseNode *n = new_parse_node();
    n->POS = pos;
    copy_field(n->DICT, dict);
    copy_field(n->EPRED, epred);
    return n;
  }
  // The patterns of the idioms registered under the word, in list order.
  static std::string idioms(const char *word, int category) {
    // No head at all gives "(none)", while a head without idioms gives an empty string, so a
    // failure shows which of the two happened.
    IdiomListPair *lists = find_idiom_head(word, category, 0);
    if (lists == nullptr) return "(none)";
    std::string out;
    // The first list is walked to its end before the second, so the joined text also pins the
    // order between the two lists.
    for (const IdiomRecord *r : {lists->list[0], lists->list[1]})
      for (; r != nullptr; r = r->next) {
        char text[128];
        pattern_text(text, sizeof text, r->pattern);
        out += (out.empty() ? "" : " | ") + std::string(text);
      }
    return out;
  }

  vorlam_test::TempDir dir_;
};

TEST_F(LeafEntriesTest, FieldSensesComeBeforeTheGeneralOnes) {
  struct Case {
    const char *id;
    int field;
    std::string text1;
    const char *idioms;
  };
  // In the computer field both entries of run count, the field's idiom first. Politics has an
  // entry without idioms, so the meaning is the field's but the idiom still the general one.
  // Sports has no verb file here, and 77 and 80 have no verb category, so everything comes from
  // the general entry.
  const Case cases[] = {
      {"general", kFieldGeneral, kGeneral, "run away"},
      {"computer", kFieldComputer, kComputer, "run fast | run away"},
      {"politics-without-senses", kFieldPolitics, kField, "run away"},
      {"sports-has-no-verb-dictionary", kFieldSports, kGeneral, "run away"},
      {"arts-no-verbs", 77, kGeneral, "run away"},
      {"atoms-no-verbs", 80, kGeneral, "run away"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Without this, every case after the first would be answered from the cache, with kDicCached
    // and the meaning of an earlier field.
    clear_sentence_caches();
    field_code = c.field;
    EXPECT_EQ(lookup_leaf_entries("run", sym::VERB, 0, leaf("run", "run", sym::VERB)), kDicFound);
    const DictEntry *e = find_cached_meaning("run", sym::VERB, 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::string(e->text1), c.text1);
    EXPECT_EQ(e->senses, nullptr);  // handed to the idiom-head table
    EXPECT_EQ(idioms("run", sym::VERB), c.idioms);
  }
}

TEST_F(LeafEntriesTest, FieldDictionariesByFieldAndCategory) {
  struct Case {
    int field, noun, verb;
  };
  // The second argument of field_dic_category asks for nouns with 1 and for verbs with 0, and a
  // result of 0 means there is no such dictionary. Field 77 gives 115 for nouns and 0 for verbs;
  // field 55 gives 0 for both.
  const Case cases[] = {{11, 100, 101}, {22, 323, 322}, {33, 105, 106}, {44, 110, 111}, {77, 115, 0},
                        {80, 120, 0},   {84, 124, 0},   {88, 128, 0},   {55, 0, 0},     {89, 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(field_dic_category(c.field, 1), c.noun);
    EXPECT_EQ(field_dic_category(c.field, 0), c.verb);
    if (c.noun != 0) {
      EXPECT_TRUE(is_field_noun_category(c.noun));
    }
    if (c.verb != 0) {
      EXPECT_FALSE(is_field_noun_category(c.verb));  // a verb dictionary is no noun one
    }
  }
  EXPECT_FALSE(is_field_noun_category(sym::NOUN));  // the general nouns are no field's
  // The folders of a field's noun and verb dictionaries name that field; the
  // general ones, the prepositions and an unknown folder none.
  const std::pair<const char *, int> folders[] = {{"vpo", 11}, {"npo", 11}, {"vco", 22}, {"nco", 22}, {"vee", 33},
                                                  {"nsp", 44}, {"bio", 81}, {"tel", 88}, {"vb", 0},   {"nn", 0},
                                                  {"prp", 0},  {"xyz", 0}};
  for (const auto &[folder, field] : folders) EXPECT_EQ(field_of_dic_extension(folder), field) << folder;
  // "boy" has a general entry with another text too, so kField shows that the field's dictionary
  // wins, not merely that it is reached.
  for (int field : {77, 80}) {
    SCOPED_TRACE(field);
    clear_sentence_caches();
    field_code = field;
    ASSERT_EQ(lookup_leaf_entries("boy", sym::NOUN, 0, leaf("boy", "boy", sym::NOUN)), kDicFound);
    EXPECT_EQ(std::string(find_cached_meaning("boy", sym::NOUN, 0)->text1), kField);  // the noun gets its field's meaning
  }
}

TEST_F(LeafEntriesTest, CapitalsAndTheLowerCaseRetries) {
  // The user dictionary (not sorted) knows "apple" in lower case; the general one nothing.
  ParseNode *apple = leaf("Apple", "Apple", sym::NOUN);
  EXPECT_EQ(lookup_leaf_entries("Apple", sym::NOUN, 0, apple), kDicFound);
  // The entry was found as "apple" but is cached under the spelling that was asked for, so it must
  // be fetched as "Apple".
  const DictEntry *e = find_cached_meaning("Apple", sym::NOUN, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->category, sym::USER_DIC_CATEGORY);
  EXPECT_NE(find_idiom_head("Apple", sym::NOUN, 0), nullptr);
  EXPECT_EQ(lookup_leaf_entries("zebra", sym::NOUN, 0, leaf("zebra", "zebra", sym::NOUN)), kDicFound);

  // A person's name is not retried in lower case in the general dictionary.
  ParseNode *name = leaf("Bill", "Bill", sym::NOUN);
  set_indic(name, sym::HUMAN, true);
  EXPECT_EQ(lookup_leaf_entries("Bill", sym::NOUN, 0, name), kDicNotFound);
  // Without the HUMAN indicator the retry reaches "bill". The answer is kDicFound and not
  // kDicCached, so the failed lookup before it left nothing in the cache.
  EXPECT_EQ(lookup_leaf_entries("Bill", sym::NOUN, 0, leaf("Bill", "Bill", sym::NOUN)), kDicFound);
  EXPECT_NE(find_cached_meaning("Bill", sym::NOUN, 0), nullptr);

  // The field dictionary's lower-case hit is told apart.
  field_code = 77;
  user_dic_path[0] = '\0';
  EXPECT_EQ(lookup_leaf_entries("Boy", sym::NOUN, 1, leaf("Boy", "Boy", sym::NOUN)), kDicFieldLower);
}

TEST_F(LeafEntriesTest, TheCacheAnswersTheSecondTimeWithTheEntrysIndicators) {
  ParseNode *boy = leaf("boy", "boy", sym::NOUN);
  EXPECT_EQ(lookup_leaf_entries("boy", sym::NOUN, 0, boy), kDicFound);
  EXPECT_TRUE(test_indic(boy, sym::HUMAN));
  const DictEntry *first = find_cached_meaning("boy", sym::NOUN, 0);
  // A new leaf starts without the entry's features, so HUMAN can only reach it from the cached
  // entry.
  ParseNode *boys = leaf("boys", "boy", sym::NOUN);
  EXPECT_EQ(lookup_leaf_entries("boy", sym::NOUN, 0, boys), kDicCached);
  EXPECT_TRUE(test_indic(boys, sym::HUMAN));
  // The same pointer and a count of one show that the second lookup neither replaced nor doubled
  // the entry.
  EXPECT_EQ(find_cached_meaning("boy", sym::NOUN, 0), first);
  EXPECT_EQ(meaning_cache_count, 1);
}

// A field entry's own '%' line replaces the general entry's features, also
// when it names none; one without keeps them. The leaf's own bits stay, and a second leaf served from
// the cache gets the same features.
TEST_F(LeafEntriesTest, AFieldEntrysOwnFeaturesReplaceTheGeneralOnes) {
  struct Case {
    const char *id, *word;
    int field;
    bool animal, human, anim, concrete;
  };
  // The general mouse is ANIMAL and ANIM; the computer entry names CONCRETE, so both general bits
  // must go. The computer driver has no '%' line and keeps HUMAN and ANIM, and the computer bug
  // loses everything through NONE.
  const Case cases[] = {
      {"general-mouse", "mouse", kFieldGeneral, true, false, true, false},
      {"computer-mouse", "mouse", kFieldComputer, false, false, false, true},
      {"politics-mouse-no-field-entry", "mouse", kFieldPolitics, true, false, true, false},
      {"computer-driver-without-features", "driver", kFieldComputer, false, true, true, false},
      {"computer-bug-none", "bug", kFieldComputer, false, false, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    clear_sentence_caches();
    field_code = c.field;
    // The order matters: the first pass fills the cache that the second one reads. Both must give
    // the same bits on a fresh leaf.
    for (int pass : {kDicFound, kDicCached}) {
      SCOPED_TRACE(pass);
      ParseNode *n = leaf(c.word, c.word, sym::NOUN);
      set_indic(n, sym::PLUR, true);
      ASSERT_EQ(lookup_leaf_entries(c.word, sym::NOUN, 0, n), pass);
      EXPECT_EQ(test_indic(n, sym::ANIMAL) != 0, c.animal);
      EXPECT_EQ(test_indic(n, sym::HUMAN) != 0, c.human);
      EXPECT_EQ(test_indic(n, sym::ANIM) != 0, c.anim);
      EXPECT_EQ(test_indic(n, sym::CONCRETE) != 0, c.concrete);
      EXPECT_TRUE(test_indic(n, sym::PLUR));
    }
  }
}

TEST_F(LeafEntriesTest, AComparativeAlsoGetsItsLemmasIdioms) {
  ParseNode *better = leaf("better", "good", sym::ADJ);
  set_indic(better, sym::COMPR, true);
  EXPECT_EQ(lookup_leaf_entries("better", sym::ADJ, 0, better), kDicFound);
  // The idioms of "better" itself come first, then those of its lemma "good", all under the head
  // "better". The lemma's entry is cached as well, under its own word.
  EXPECT_EQ(idioms("better", sym::ADJ), "better off | good for");
  EXPECT_NE(find_cached_meaning("good", sym::ADJ, 0), nullptr);
}

TEST_F(LeafEntriesTest, OnlyTheSameWordsHeadBecomesANounHead) {
  DictSense *sense = sent_new<DictSense>();
  init_dic_meaning(sense);
  sense->head = sent_copy_text("take off");
  sense->item_text[0] = sent_copy_text("x");
  ASSERT_EQ(register_idiom_head("take", sym::VERB, sense), 1);
  find_idiom_head("take", sym::VERB, 100);
  // SetUp left the index at -1, so 0 means the one registered head sits in idiom_heads[0], which
  // the checks below read.
  ASSERT_EQ(idiom_head_last, 0);
  ASSERT_EQ(lookup_leaf_entries("bill", sym::NOUN, 0, leaf("bill", "bill", sym::NOUN)), kDicFound);
  EXPECT_EQ(idiom_heads[0].category, sym::VERB);  // another word leaves the head alone
  ASSERT_EQ(lookup_leaf_entries("take", sym::NOUN, 0, leaf("take", "take", sym::NOUN)), kDicFound);
  // The verb head is turned into a noun head in its place, because this time the word looked up is
  // the head's own.
  EXPECT_EQ(idiom_heads[0].category, sym::NOUN);
}

TEST_F(LeafEntriesTest, AHundredAndOneNounsFillTheCacheAndNoMore) {
  for (int i = 0; i <= 100; ++i) {
    char word[8];
    std::snprintf(word, sizeof word, "w%03d", i);
    SCOPED_TRACE(word);
    EXPECT_EQ(lookup_leaf_entries(word, sym::NOUN, 0, leaf(word, word, sym::NOUN)), kDicFound);
  }
  EXPECT_EQ(meaning_cache_count, kMeaningCacheSize);
  // The last word was found in the dictionary but had no room in the cache. A full cache therefore
  // never makes a lookup fail; it only costs another search, while w000 is still served from the
  // cache.
  EXPECT_EQ(find_cached_meaning("w100", sym::NOUN, 0), nullptr);
  EXPECT_EQ(lookup_leaf_entries("w100", sym::NOUN, 0, leaf("w100", "w100", sym::NOUN)), kDicFound);  // looked up again
  EXPECT_EQ(lookup_leaf_entries("w000", sym::NOUN, 0, leaf("w000", "w000", sym::NOUN)), kDicCached);
}

}  // namespace
