/*
 * Exercises the tables that idiom matching relies on: dictionary entries cached by word and
 * category, idiom head words with their lists, and senses compiled into pattern records. Entries
 * and senses are made by hand in the sentence pool, so no dictionary is read. Senses pass through
 * build_idiom_records and then build_idiom_lists, which splits the records over two lists. The
 * tables are globals, so the fixture empties them around each test, and the tests check their
 * slots and counters directly as well as the returned values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/config.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"

using namespace vorlam;

namespace {

class IdiomTablesTest : public ::testing::Test {
 protected:
  // The pool must exist before a test makes an entry or sense. idiom_head_last is reset
  // separately, since a remembered index from an earlier test could let a NOUN head take over the
  // wrong record.
  void SetUp() override {
    memory_size = 0;
    init_sent_pool();
    clear_sentence_caches();
    idiom_head_last = -1;
  }
  // The tables are emptied before the pool is released because they hold pointers to entries
  // allocated from it.
  void TearDown() override {
    clear_sentence_caches();
    idiom_head_last = -1;
    release_sent_pool();
  }
  // Starts with cached at 0, so a test can tell an accepted entry (1) from a refused one (still
  // 0).
  static DictEntry *entry() {
    DictEntry *e = sent_new<DictEntry>();
    e->cached = 0;
    return e;
  }
  // Nested calls read in list order: the outermost sense is the first of the chain. A null item
  // leaves the first item text null.
  static DictSense *sense(const char *head, const char *item, DictSense *next = nullptr) {
    DictSense *s = sent_new<DictSense>();
    init_dic_meaning(s);
    s->head = sent_copy_text(head);
    s->item_text[0] = item != nullptr ? sent_copy_text(item) : nullptr;
    s->next = next;
    return s;
  }
};

std::string texts(const PatternElement *e) {
  std::string out;
  for (; e != nullptr; e = e->next) out += (out.empty() ? "" : " ") + std::string(e->text);
  return out;
}

TEST_F(IdiomTablesTest, MeaningCacheModesAndUseCounts) {
  DictEntry *boy = entry();
  ASSERT_EQ(cache_meaning_entry("boy", sym::NOUN, boy), 1);
  EXPECT_EQ(boy->cached, 1);
  EXPECT_EQ(find_cached_meaning("boy", sym::VERB, 0), nullptr);
  EXPECT_EQ(find_cached_meaning("Boy", sym::NOUN, 0), nullptr);  // exact, case-sensitive
  EXPECT_EQ(find_cached_meaning("boy", sym::NOUN, 2), boy);
  // Caching and the lookup with 2 bring the count to 3; the two misses add nothing.
  EXPECT_EQ(meaning_cache[0].use_count, 3);
  EXPECT_EQ(cache_meaning_entry("boy", sym::NOUN, entry()), 0);  // a word is cached once
  EXPECT_EQ(meaning_cache_count, 1);
  // A lookup with -1 drops the record even at a count of 3, so the plain lookup after it misses
  // too.
  EXPECT_EQ(find_cached_meaning("boy", sym::NOUN, -1), nullptr);
  EXPECT_EQ(find_cached_meaning("boy", sym::NOUN, 0), nullptr);
  ASSERT_EQ(cache_meaning_entry("girl", sym::NOUN, entry()), 1);
  EXPECT_EQ(meaning_cache_count, 1);  // the freed record is taken again
}

TEST_F(IdiomTablesTest, FullTablesStopAndLongKeysMatchTheirCut) {
  for (int i = 0; i < kMeaningCacheSize; i++)
    ASSERT_EQ(cache_meaning_entry(("w" + std::to_string(i)).c_str(), sym::NOUN, entry()), 1);
  DictEntry *extra = entry();
  EXPECT_EQ(cache_meaning_entry("overflow", sym::NOUN, extra), 0);
  EXPECT_EQ(extra->cached, 0);
  EXPECT_EQ(meaning_cache_count, kMeaningCacheSize);
  EXPECT_EQ(find_cached_meaning("overflow", sym::NOUN, 0), nullptr);

  // Empties the full table, so that the next word is accepted and lands in slot 0.
  clear_sentence_caches();
  const std::string longword(40, 'x');
  DictEntry *e = entry();
  ASSERT_EQ(cache_meaning_entry(longword.c_str(), sym::NOUN, e), 1);
  EXPECT_EQ(std::string(meaning_cache[0].word), std::string(31, 'x'));
  // The stored key holds 31 of the 40 letters, yet the full word must still find its entry.
  EXPECT_EQ(find_cached_meaning(longword.c_str(), sym::NOUN, 0), e);

  // Each head needs a sense, because registering one with a null list is refused.
  for (int i = 0; i < kIdiomHeadSize; i++)
    ASSERT_EQ(register_idiom_head(("h" + std::to_string(i)).c_str(), sym::VERB, sense("give up", "x")), 1);
  EXPECT_EQ(register_idiom_head("overflow", sym::VERB, sense("give up", "x")), 0);
  EXPECT_EQ(idiom_head_count, kIdiomHeadSize);
}

TEST_F(IdiomTablesTest, IdiomHeadsByCaseModesAndNounReuse) {
  EXPECT_EQ(register_idiom_head("take", sym::VERB, nullptr), 0);
  ASSERT_EQ(register_idiom_head("take", sym::VERB, sense("take part in", "x")), 1);
  EXPECT_EQ(register_idiom_head("take", sym::VERB, sense("take off", "y")), 0);  // registered already
  IdiomListPair *lists = find_idiom_head("Take", sym::VERB, 1);                  // first letter flipped
  ASSERT_NE(lists, nullptr);
  EXPECT_EQ(idiom_heads[0].use_count, 2);
  EXPECT_EQ(find_idiom_head("take", sym::NOUN, 1), nullptr);
  // With 100 even a registered head gives no lists; idiom_head_last is 0 afterwards, which the
  // NOUN heads below depend on.
  EXPECT_EQ(find_idiom_head("take", sym::VERB, 100), nullptr);
  EXPECT_EQ(idiom_head_last, 0);

  // A NOUN head takes over the remembered record only for the same word.
  ASSERT_EQ(register_idiom_head("break", sym::NOUN, sense("break even", "x")), 1);
  EXPECT_EQ(idiom_heads[0].category, sym::VERB);
  EXPECT_EQ(idiom_head_count, 2);
  ASSERT_EQ(register_idiom_head("take", sym::NOUN, sense("take five", "x")), 1);
  EXPECT_EQ(idiom_head_count, 2);
  EXPECT_EQ(idiom_heads[0].category, sym::NOUN);

  EXPECT_EQ(find_idiom_head("take", sym::NOUN, -1), nullptr);
  EXPECT_EQ(find_idiom_head("take", sym::NOUN, 0), nullptr);
}

TEST_F(IdiomTablesTest, RecordsGoToTheirListsByWeight) {
  DictSense *senses = sense("take NOUN1 into account", "A",
                            sense("at last", "B", sense("' at the very least", "C",
                                                        sense("in the end (noun adj -> verb)", "ONE", sense("by NP", "D")))));
  // The records keep the order of the senses, so the test can walk to each by next.
  IdiomRecord *records = build_idiom_records(senses);
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(records->slot_free, 0);
  EXPECT_EQ(records->weight, 0);
  // The leading quote mark sets literal and is left out of the pattern.
  IdiomRecord *literal = records->next->next;
  EXPECT_EQ(literal->literal, 1);
  EXPECT_EQ(texts(literal->pattern), "at the very least");
  IdiomRecord *tailed = literal->next;
  EXPECT_EQ(texts(tailed->pattern), "in the end");
  EXPECT_GT(category_number("NOUN"), 0);
  // The bracketed tail leaves the pattern and fills categories: those before the arrow from index
  // 0, the one after it at index 3, with 0 at the unused index 2.
  EXPECT_EQ(tailed->categories[0], category_number("NOUN"));
  EXPECT_EQ(tailed->categories[1], category_number("ADJ"));
  EXPECT_EQ(tailed->categories[2], 0);
  EXPECT_EQ(tailed->categories[3], category_number("VERB"));
  EXPECT_EQ(texts(tailed->fwords[0]), "ONE");

  IdiomListPair *pair = build_idiom_lists(records);
  std::string list0, list1;
  for (IdiomRecord *r = pair->list[0]; r != nullptr; r = r->next) {
    if (r->next != nullptr) {
      EXPECT_EQ(r->next->prev, r);
    }
    list0 += texts(r->pattern) + "/" + std::to_string(r->weight) + ";";
  }
  for (IdiomRecord *r = pair->list[1]; r != nullptr; r = r->next) list1 += texts(r->pattern) + ";";
  // Patterns of plain words are sorted by falling weight, here their word counts 4, 3 and 2; those
  // with a slot such as NOUN1 or NP go to the second list, here in sense order.
  EXPECT_EQ(list0, "at the very least/4;in the end/3;at last/2;");
  EXPECT_EQ(list1, "take NOUN1 into account;by NP;");

  // Even without senses a record comes back, so a non-null result does not prove that there are
  // idioms.
  IdiomRecord *empty = build_idiom_records(nullptr);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->next, nullptr);
}

// The conjunction dictionary hands its senses over with the line mark in
// the head ("#both A and B"); the pattern is the words after it, or the
// head word would never match the sentence's "both".
TEST_F(IdiomTablesTest, ConjunctionSenseMarkIsNoPatternWord) {
  IdiomRecord *r = build_idiom_records(sense("#both A and B", "A x B", sense("both A and B", "A x B")));
  ASSERT_NE(r, nullptr);
  ASSERT_NE(r->next, nullptr);
  EXPECT_EQ(texts(r->pattern), "both A and B");
  EXPECT_EQ(texts(r->next->pattern), "both A and B");
  EXPECT_EQ(r->slot_free, 0);
}

// Folding works in place: "look" stays the head of the chain, takes the code of HUMAN with sign 1
// for the plus, and is followed directly by "after".
TEST_F(IdiomTablesTest, FeaturePartsFoldIntoTheElementBefore) {
  PatternElement *p = compile_pattern("look {+HUMAN} after", 2);
  fold_feature_elements(p);
  EXPECT_EQ(texts(p), "look after");
  EXPECT_NE(p->feature_codes[0], 0);
  EXPECT_EQ(p->feature_signs[0], 1);
}

}  // namespace
