#include "engine/parser/lattice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "tests/lexicon/hand_readings.h"

using namespace vorlam;
using vorlam_test::HandReading;

namespace {

constexpr int kBareInfinitive = 32;  // the verb form of "walk" in "to walk"
constexpr int kPresent = 8;

struct HandWord {
  const char *text;
  std::vector<HandReading> readings;
  int mark = 0;
};

// No data root: every dictionary lookup finds nothing, so the lattice shows
// only its own rules.
class LatticeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memory_size = 0;
    init_sent_pool();
    clear_sentence_caches();
    idiom_head_last = -1;
    reset_preparse_state();
    sentence_mark = '.';
  }
  void TearDown() override {
    reset_preparse_state();
    clear_sentence_caches();
    release_sent_pool();
  }

  static WordRec *clause(const std::vector<HandWord> &words) {
    WordRec *head = nullptr, *last = nullptr;
    for (const HandWord &h : words) {
      WordRec *w = new_word_rec();
      copy_field(w->text, h.text);
      w->mark = h.mark;
      w->readings = vorlam_test::hand_readings(h.readings);
      (last == nullptr ? head : last->next) = w;
      last = w;
    }
    return head;
  }

  // The categories at a position, "NOUN VERB".
  static std::string categories(int p) {
    std::string out;
    for (const WordCandidate *c = p < kLatticeSlots ? word_lattice[p] : nullptr; c != nullptr; c = c->next)
      out += (out.empty() ? "" : " ") + std::string(symbol_name(c->category));
    return out;
  }

  // A lattice made by hand: one position per list of (category, prob).
  struct HandCandidate {
    int category;
    double prob;
    const char *word = "w";
  };
  static void put(const std::vector<std::vector<HandCandidate>> &positions) {
    reset_preparse_state();
    int p = 0;
    for (const auto &list : positions) {
      WordCandidate **at = &word_lattice[p];
      for (const HandCandidate &h : list) {
        WordCandidate *c = sent_new<WordCandidate>();
        init_word_candidate(c);
        c->category = h.category;
        c->prob = h.prob;
        c->leaf = new_parse_node();
        c->leaf->POS = h.category;
        copy_field(c->leaf->DICT, h.word);
        copy_field(c->leaf->EPRED, h.word);
        *at = c;
        at = &c->next;
      }
      p++;
    }
    lattice_size = p;
  }
};

const HandReading kThe{"the", kPosDeterminer};
const HandReading kTo{"to", kPosPreposition};
const HandReading kIn{"in", kPosPreposition};
const HandReading kWalkNoun{"walk", kPosNoun};
const HandReading kWalkVerb{"walk", kPosVerb, kBareInfinitive};
const HandReading kWalksVerb{"walk", kPosVerb, kPresent};
const HandWord kThis{"this", {{"this", kPosDeterminer}, {"this", kPosPronoun}}};
const HandWord kCan{"can", {{"can", kPosNoun}, {"can", kPosVerb, kPresent, 1}}};

TEST_F(LatticeTest, ReadingsKeptOrDroppedByTheWordBefore) {
  struct Case {
    const char *id;
    std::vector<HandWord> words;
    const char *expect;  // categories at position `at`
    int at = -1;         // -1: the last position
  };
  // "does" as the plural of "doe" and as the auxiliary (type 5: DOVERB).
  const std::vector<HandReading> does = {{"doe", kPosNoun}, {"do", kPosVerb, kPresent, 5}};
  const HandWord much{"much", {{"much", kPosDeterminer}, {"much", kPosAdverb}}};
  const Case cases[] = {
      {"single-verb-after-the", {{"the", {kThe}}, {"walk", {kWalkVerb}}}, "VERB"},
      // "How much does it cost": a pronoun or a determiner after "does"
      // makes it the auxiliary even after a determiner.
      {"auxiliary-do-before-pronoun", {much, {"does", does}, {"it", {{"it", kPosPronoun}}}}, "NOUN VERB", 1},
      {"auxiliary-do-before-determiner", {much, {"does", does}, {"the", {kThe}}}, "NOUN VERB", 1},
      {"doe-after-determiner-before-verb", {much, {"does", does}, {"walk", {kWalkVerb}}}, "NOUN", 1},
      // "This means that ...": a verb in -s agrees with "this" or "that" as
      // its subject; after "the" it is still dropped.
      {"verb-in-s-after-this",
       {{"this", {{"this", kPosDeterminer}, {"this", kPosPronoun}}}, {"means", {{"means", kPosNoun}, {"mean", kPosVerb, 4}}}},
       "NOUN VERB"},
      {"verb-in-s-dropped-after-the", {{"the", {kThe}}, {"means", {{"means", kPosNoun}, {"mean", kPosVerb, 4}}}}, "NOUN"},
      {"other-verb-dropped-before-pronoun",
       {{"the", {kThe}}, {"walks", {kWalkNoun, kWalksVerb}}, {"it", {{"it", kPosPronoun}}}},
       "NOUN",
       1},
      {"verb-dropped-after-the", {{"the", {kThe}}, {"walk", {kWalkNoun, kWalkVerb}}}, "NOUN"},
      {"both-after-to", {{"to", {kTo}}, {"walk", {kWalkNoun, kWalkVerb}}}, "NOUN VERB"},
      {"bare-infinitive-dropped-after-in", {{"in", {kIn}}, {"walk", {kWalkNoun, kWalkVerb}}}, "NOUN"},
      {"finite-verb-kept-after-in", {{"in", {kIn}}, {"walks", {kWalkNoun, kWalksVerb}}}, "NOUN VERB"},
      // "This can be used": a modal between "this" and a verb's base form is
      // the pronoun's verb; the object of a command keeps the noun alone
      // ("Kick this can back"), a clause after a verb with its subject does
      // not ("I think this will work").
      {"modal-after-this-before-verb", {kThis, kCan, {"walk", {kWalkVerb}}}, "NOUN VERB", 1},
      {"modal-after-this-without-verb", {kThis, kCan, {"the", {kThe}}}, "NOUN", 1},
      {"modal-after-the-before-verb", {{"the", {kThe}}, kCan, {"walk", {kWalkVerb}}}, "NOUN", 1},
      {"modal-after-command-verb-and-this",
       {{"kick", {{"kick", kPosVerb, kBareInfinitive}}}, kThis, kCan, {"walk", {kWalkVerb}}},
       "NOUN",
       2},
      {"modal-after-this-after-subject-verb",
       {{"i", {{"i", kPosPronoun}}}, {"think", {{"think", kPosVerb, kPresent}}}, kThis, kCan, {"walk", {kWalkVerb}}},
       "NOUN VERB",
       3},
      {"noun-dropped-after-modal",
       {{"can", {{"can", kPosVerb, kPresent, 1}}}, {"walk", {kWalkNoun, kWalkVerb}}},
       "VERB"},
      {"noun-class-reading-skipped", {{"walk", {kWalkNoun, {"walk", kPosNounClass}}}}, "NOUN"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    reset_preparse_state();
    ASSERT_EQ(build_word_lattice(clause(c.words), ""), 1);
    ASSERT_EQ(lattice_size, static_cast<int>(c.words.size()));
    EXPECT_EQ(categories(c.at < 0 ? lattice_size - 1 : c.at), c.expect);
  }
}

// A word that is both the base form of one verb and the participle of
// another ("found": to found, and found of "find") after "be", over "not",
// is the participle alone: "be" takes no base form. Elsewhere, and after
// "do ... is" that names a doing by its base form ("All you need to do is
// run"), both readings stay.
TEST_F(LatticeTest, BaseFormReadingDroppedAfterBe) {
  constexpr int kPastAndParticiple = 3;
  const HandWord found{"found", {{"find", kPosVerb, kPastAndParticiple}, {"found", kPosVerb}}};
  const HandWord is{"is", {{"be", kPosVerb, kPresent, 2}}};
  const HandWord it{"it", {{"it", kPosPronoun}}};
  const HandWord not_word{"not", {{"not", kPosAdverb}}};
  const HandWord do_word{"do", {{"do", kPosVerb, kBareInfinitive, 5}}};
  struct Case {
    const char *id;
    std::vector<HandWord> words;
    const char *expect;  // categories at the last position
  };
  const Case cases[] = {
      {"after-is", {it, is, found}, "VERB"},
      {"after-is-not", {it, is, not_word, found}, "VERB"},
      {"after-a-pronoun", {it, found}, "VERB VERB"},
      {"after-do-is", {do_word, is, found}, "VERB VERB"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    reset_preparse_state();
    ASSERT_EQ(build_word_lattice(clause(c.words), ""), 1);
    EXPECT_EQ(categories(lattice_size - 1), c.expect);
    if (std::strcmp(c.expect, "VERB") == 0) {
      EXPECT_STREQ(lattice_entry(lattice_size - 1, sym::VERB)->EPRED, "find");
    }
  }
}

// A first word in -s before a verb that can only be finite is its subject,
// a plural noun ("Costs rose"); before an object or a participle it stays
// a verb too ("Returns the value", "Saves changed files").
TEST_F(LatticeTest, FirstVerbInSBeforeAFiniteVerbIsANoun) {
  constexpr int kSingularPresent = 4, kPast = 2, kPastAndParticiple = 3;
  const HandWord costs{"costs", {{"cost", kPosNoun}, {"cost", kPosVerb, kSingularPresent}}};
  const HandWord does{"does", {{"doe", kPosNoun}, {"do", kPosVerb, kSingularPresent, 5}}};
  const HandWord rose{"rose", {{"rise", kPosVerb, kPast}}};
  struct Case {
    const char *id;
    std::vector<HandWord> words;
    char mark;
    const char *expect;  // categories at position 0
  };
  const Case cases[] = {
      {"before-a-simple-past", {costs, rose}, '.', "NOUN"},
      {"before-an-auxiliary", {costs, {"were", {{"be", kPosVerb, kPast, 2}}}}, '.', "NOUN"},
      {"before-an-article", {costs, {"the", {kThe}}}, '.', "NOUN VERB"},
      {"before-a-participle", {costs, {"changed", {{"change", kPosVerb, kPastAndParticiple}}}}, '.', "NOUN VERB"},
      {"in-a-question", {costs, rose}, '?', "NOUN VERB"},
      {"auxiliary-first", {does, rose}, '.', "NOUN VERB"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    reset_preparse_state();
    sentence_mark = c.mark;
    ASSERT_EQ(build_word_lattice(clause(c.words), ""), 1);
    EXPECT_EQ(categories(0), c.expect);
  }
}

// "add, walk, or delete it": a word between the commas of a list whose
// first and last members are verbs takes the verb's odds, at least twice
// the noun's; a list of nouns, one without a verb after its "or", and one
// without the link leave the tagger's odds alone.
TEST_F(LatticeTest, MiddleWordOfAListOfVerbsIsAVerb) {
  const HandWord add{"add", {{"add", kPosVerb, kBareInfinitive}}};
  const HandWord cells{"cells", {{"cell", kPosNoun}}};
  const HandWord walk{"walk", {kWalkNoun, kWalkVerb}};
  const HandWord comma{",", {{",", kPosPunctuation}}};
  const HandWord orr{"or", {{"or", kPosConjunction}}};
  const HandWord remove{"delete", {{"delete", kPosVerb, kBareInfinitive}}};
  const HandWord rows{"rows", {{"row", kPosNoun}}};
  const HandWord it{"it", {{"it", kPosPronoun}}};
  struct Case {
    const char *id;
    std::vector<HandWord> words;
    bool verb_preferred;
  };
  const Case cases[] = {
      {"verbs-around", {add, comma, walk, comma, orr, remove, it}, true},
      {"no-second-comma", {add, comma, walk, orr, remove, it}, true},
      {"nouns-around", {cells, comma, walk, comma, orr, rows}, false},
      {"noun-after-or", {add, comma, walk, comma, orr, rows}, false},
      {"no-link", {add, comma, walk, comma, remove, it}, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    reset_preparse_state();
    ASSERT_EQ(build_word_lattice(clause(c.words), ""), 1);
    const double verb = lattice_prob(2, sym::VERB), noun = lattice_prob(2, sym::NOUN);
    ASSERT_GT(verb, 0.0);
    ASSERT_GT(noun, 0.0);
    if (c.verb_preferred) EXPECT_GE(verb, 2 * noun);
    else EXPECT_LT(verb, 2 * noun);
  }
}

// "The computer beeps.": after an article and a singular noun, a last word
// in -s with no other verb in the statement is the verb, whose odds the
// noun reading gives up by half; a heading keeps both as the tagger gave.
// The fixture has no dictionary, so no verb here is known and every case
// keeps its odds: a verb without a meaning would leave English in the
// Korean ("The file contents." once gave 그 파일은 contents합니다); the
// known verb is preferred in the translation table ("The computer beeps.").
TEST_F(LatticeTest, LastWordInSOfAShortStatementIsItsVerb) {
  const HandWord beeps{"beeps", {{"beep", kPosNoun}, {"beep", kPosVerb, 4}}};
  const HandWord computer{"computer", {{"computer", kPosNoun}}};
  const HandWord stop{".", {{".", kPosPunctuation}}};
  struct Case {
    const char *id;
    std::vector<HandWord> words;
    char mark;
    bool verb_preferred;
  };
  const Case cases[] = {
      {"verb-unknown-to-the-dictionary", {{"the", {kThe}}, computer, beeps, stop}, '.', false},
      {"no-article", {computer, beeps, stop}, '.', false},
      {"question", {{"the", {kThe}}, computer, beeps, stop}, '?', false},
      {"another-verb-before", {{"the", {kThe}}, computer, {"walks", {kWalkNoun, kWalksVerb}}, beeps, stop}, '.', false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    reset_preparse_state();
    sentence_mark = c.mark;
    ASSERT_EQ(build_word_lattice(clause(c.words), ""), 1);
    const int last = lattice_size - 2;
    const double verb = lattice_prob(last, sym::VERB), noun = lattice_prob(last, sym::NOUN);
    ASSERT_GT(verb, 0.0);
    if (c.verb_preferred) EXPECT_LT(noun, verb / 1.5);
    else EXPECT_GT(noun, verb / 1.5);
  }
}

TEST_F(LatticeTest, ASingleReadingHasProbSevenTenthsAndEveryPositionALeaf) {
  // After "the" both verb readings are refused: the first stands as if it were single.
  ASSERT_EQ(build_word_lattice(clause({{"the", {kThe}}, {"walk", {kWalkVerb, kWalksVerb}}, {"dog", {kWalkNoun}}}), ""), 1);
  ASSERT_EQ(lattice_size, 3);
  for (int p = 0; p < lattice_size; ++p) {
    SCOPED_TRACE(p);
    ASSERT_NE(word_lattice[p], nullptr);
    EXPECT_NE(word_lattice[p]->leaf, nullptr);
    EXPECT_NE(word_lattice[p]->category, 0);
  }
  EXPECT_EQ(categories(1), "VERB");
  EXPECT_DOUBLE_EQ(lattice_prob(1, sym::VERB), 0.7);
  EXPECT_DOUBLE_EQ(lattice_prob(2, sym::NOUN), 0.7);
  EXPECT_EQ(word_lattice[2]->leaf->DINDEX, 2);
}

TEST_F(LatticeTest, ARepeatedWordGetsItsOwnCopyOfTheEarlierLeaf) {
  ASSERT_EQ(build_word_lattice(clause({{"boy", {kWalkNoun}}, {"sees", {kWalksVerb}}, {"boy", {kWalkNoun}}}), ""), 1);
  ParseNode *first = word_lattice[0]->leaf, *second = word_lattice[2]->leaf;
  ASSERT_NE(first, second);
  EXPECT_EQ(second->user_mark, first->user_mark);  // the dictionary result is reused
  EXPECT_EQ(second->DINDEX, 2);
  EXPECT_FALSE(test_indic(second, sym::SENTBEGIN));
  EXPECT_TRUE(test_indic(first, sym::SENTBEGIN));
  ASSERT_NE(first->PRED, nullptr);
  ASSERT_NE(second->PRED, first->PRED);
  // The at-word step appends to the first leaf's predicate text: the copy keeps its own.
  str_append(first->PRED->text, "@");
  EXPECT_STREQ(second->PRED->text, "walk");
}

TEST_F(LatticeTest, MoreWordsThanSlotsBuildNothing) {
  std::vector<HandWord> words(kLatticeSlots + 1, HandWord{"dog", {kWalkNoun}});
  EXPECT_EQ(build_word_lattice(clause(words), ""), 0);
  EXPECT_EQ(lattice_size, 0);
  for (WordCandidate *slot : word_lattice) EXPECT_EQ(slot, nullptr);
  EXPECT_EQ(lattice_best_category(0), 0);

  words.pop_back();
  EXPECT_EQ(build_word_lattice(clause(words), ""), 1);
  EXPECT_EQ(lattice_size, kLatticeSlots);
  EXPECT_EQ(lattice_count(kLatticeSlots - 1), 1);
}

TEST_F(LatticeTest, LeafFeaturesOfTheAcceptStep) {
  struct Case {
    const char *id;
    std::vector<HandWord> words;
    int position;
    std::vector<int> set;
    std::vector<int> clear;
  };
  const Case cases[] = {
      {"first-word", {{"dog", {kWalkNoun}}}, 0, {sym::SENTBEGIN}, {sym::SBEGIN}},
      {"first-adverb", {{"now", {{"now", kPosAdverb}}}}, 0, {sym::SBEGIN}, {sym::SENTBEGIN}},
      {"negative", {{"he", {{"he", kPosPronoun}}}, {"never", {{"never", kPosAdverb}}}}, 1, {sym::NEG}, {}},
      {"capital-later", {{"see", {kWalksVerb}}, {"Paris", {kWalkNoun}, kMarkCapital}}, 1,
       {sym::CAPITAL, sym::PRNOUN, sym::SUBJP, sym::OBJP}, {sym::KNUM}},
      {"title-before-name", {{"Mr.", {{"Mr.", kPosNoun, 0, kTypeGuess}}}, {"Smith", {kWalkNoun}, kMarkCapital}}, 1,
       {sym::HUMAN, sym::PRNOUN}, {}},
      {"ordinal", {{"the", {kThe}}, {"3rd", {{"3rd", kPosNoun}}, kMarkOrdinal}}, 1,
       {sym::KNUM, sym::ORDNUM, sym::SINGULAR}, {sym::PLUR}},
      {"number", {{"two", {{"two", kPosNoun}}, kMarkNumber}}, 0, {sym::KNUM, sym::PLUR, sym::SUBJP}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    reset_preparse_state();
    ASSERT_EQ(build_word_lattice(clause(c.words), ""), 1);
    const ParseNode *leaf = word_lattice[c.position]->leaf;
    for (int code : c.set) EXPECT_TRUE(test_indic(leaf, code)) << symbol_name(code);
    for (int code : c.clear) EXPECT_FALSE(test_indic(leaf, code)) << symbol_name(code);
  }
  // A number noun weighs 0.5.
  reset_preparse_state();
  ASSERT_EQ(build_word_lattice(clause({{"two", {{"two", kPosNoun}, {"two", kPosAdjective}}, kMarkNumber}}), ""), 1);
  EXPECT_DOUBLE_EQ(lattice_prob(0, sym::NOUN), 0.5);
}

TEST_F(LatticeTest, TheFirstWordGetsItsCapitalBack) {
  ASSERT_EQ(build_word_lattice(clause({{"bill", {{"bill", kPosNoun}}}, {"came", {kWalksVerb}}}), "Bill came."), 1);
  EXPECT_STREQ(word_lattice[0]->leaf->DICT, "Bill");
  EXPECT_STREQ(word_lattice[0]->leaf->EPRED, "Bill");
}

TEST_F(LatticeTest, BestCategory) {
  using H = HandCandidate;
  struct Case {
    const char *id;
    std::vector<std::vector<H>> positions;
    int expect;  // best category at position 1
  };
  const Case cases[] = {
      {"verb-before-the", {{{sym::PRON, 0.7}}, {{sym::NOUN, 0.6}, {sym::VERB, 0.3}}, {{sym::DET, 0.7}}}, sym::VERB},
      {"noun-before-a-noun", {{{sym::PRON, 0.7}}, {{sym::NOUN, 0.6}, {sym::VERB, 0.3}}, {{sym::NOUN, 0.7}}}, sym::NOUN},
      {"verb-before-a-pronoun", {{{sym::PRON, 0.7}}, {{sym::NOUN, 0.6}, {sym::VERB, 0.3}}, {{sym::PRON, 0.7}}}, sym::VERB},
      {"no-verb-before-he", {{{sym::DET, 0.7}}, {{sym::NOUN, 0.6}, {sym::ADJ, 0.2}}, {{sym::PRON, 0.7, "he"}}}, sym::NOUN},
      {"equal-gives-the-later", {{{sym::DET, 0.7}}, {{sym::NOUN, 0.5}, {sym::ADJ, 0.5}}, {{sym::NOUN, 0.7}}}, sym::ADJ},
      {"prep-over-adverb", {{{sym::VERB, 0.7}}, {{sym::ADV, 0.6}, {sym::PREP, 0.2}}, {{sym::DET, 0.7}}}, sym::PREP},
      {"noun-after-adjective", {{{sym::ADJ, 0.7}}, {{sym::VERB, 0.6}, {sym::NOUN, 0.4}}, {{sym::PREP, 0.7}}}, sym::NOUN},
      {"single", {{{sym::DET, 0.7}}, {{sym::VERB, 0.1}}, {{sym::DET, 0.7}}}, sym::VERB},
      // A weak verb reading opens a clause after a comma, before an article
      // or a pronoun ("To change the width, click the divider").
      {"weak-verb-after-a-comma", {{{sym::PUNC, 1.0, ","}}, {{sym::NOUN, 0.8}, {sym::VERB, 0.1}}, {{sym::DET, 0.7}}},
       sym::VERB},
      {"weak-verb-after-a-noun", {{{sym::NOUN, 1.0}}, {{sym::NOUN, 0.8}, {sym::VERB, 0.1}}, {{sym::DET, 0.7}}},
       sym::NOUN},
      {"noun-after-a-comma-before-a-noun", {{{sym::PUNC, 1.0, ","}}, {{sym::NOUN, 0.8}, {sym::VERB, 0.1}}, {{sym::NOUN, 0.7}}},
       sym::NOUN},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.positions);
    EXPECT_EQ(lattice_best_category(1), c.expect);
  }
  // After the comma that ends an opening purpose clause the instruction
  // begins, whatever follows: "To save it, click Save"; not after a later
  // comma of the clause itself ("To add rows, frames, ..."), nor without
  // the clause.
  struct Purpose {
    const char *id;
    std::vector<std::vector<HandCandidate>> positions;
    int expect;  // best category of the last position
  };
  const std::vector<HandCandidate> click = {{sym::NOUN, 0.8}, {sym::VERB, 0.1}};
  const Purpose purposes[] = {
      {"after-to-save-it", {{{sym::PREP, 1.0, "To"}}, {{sym::VERB, 1.0}}, {{sym::PRON, 1.0}}, {{sym::PUNC, 1.0, ","}}, click},
       sym::VERB},
      {"second-comma", {{{sym::PREP, 1.0, "To"}}, {{sym::VERB, 1.0}}, {{sym::NOUN, 1.0}}, {{sym::PUNC, 1.0, ","}},
                        {{sym::NOUN, 1.0}}, {{sym::PUNC, 1.0, ","}}, click},
       sym::NOUN},
      {"no-purpose-clause", {{{sym::DET, 1.0, "The"}}, {{sym::NOUN, 1.0}}, {{sym::PRON, 1.0}}, {{sym::PUNC, 1.0, ","}}, click},
       sym::NOUN},
  };
  for (const Purpose &c : purposes) {
    SCOPED_TRACE(c.id);
    put(c.positions);
    EXPECT_EQ(lattice_best_category(static_cast<int>(c.positions.size()) - 1), c.expect);
  }
  // A noun-or-verb word after a word that describes it ("hidden files"):
  // a lone adjective of any weight, or a pure past participle that is also
  // an adjective; not before an article, not after a past tense that may
  // have the word as its object, nor after a participle barely an adjective.
  struct Describer {
    const char *id;
    std::vector<HandCandidate> before;
    std::vector<int> verb_features;  // of the VERB reading before
    int after;                       // the category at position 2
    int expect;
  };
  const Describer describers[] = {
      {"lone-weak-adjective", {{sym::ADJ, 0.44}}, {}, sym::PREP, sym::NOUN},
      {"pure-participle", {{sym::ADJ, 0.44}, {sym::VERB, 0.56}}, {sym::PASTPFORM}, sym::PREP, sym::NOUN},
      {"participle-before-an-article", {{sym::ADJ, 0.44}, {sym::VERB, 0.56}}, {sym::PASTPFORM}, sym::DET, sym::VERB},
      {"also-a-past-tense", {{sym::ADJ, 0.44}, {sym::VERB, 0.56}}, {sym::PASTPFORM, sym::PASTFORM}, sym::PREP, sym::VERB},
      {"barely-an-adjective", {{sym::ADJ, 0.2}, {sym::VERB, 0.8}}, {sym::PASTPFORM}, sym::PREP, sym::VERB},
      {"no-adjective", {{sym::VERB, 0.8}}, {sym::PASTPFORM}, sym::PREP, sym::VERB},
  };
  for (const Describer &d : describers) {
    SCOPED_TRACE(d.id);
    put({d.before, {{sym::NOUN, 0.49}, {sym::VERB, 0.51}}, {{d.after, 0.7}}});
    if (ParseNode *verb = lattice_entry(0, sym::VERB))
      for (int code : d.verb_features) set_indic(verb, code, true);
    EXPECT_EQ(lattice_best_category(1), d.expect);
  }
  // A verb reading after a word with mark 201.
  put({{{sym::NOUN, 0.7}}, {{sym::NOUN, 0.8}, {sym::VERB, 0.1}}});
  EXPECT_EQ(lattice_best_category(1), sym::NOUN);
  add_mark(0, 201, word_lattice[0]);
  EXPECT_EQ(lattice_best_category(1), sym::VERB);
}

// A first word with a weak verb reading before a name is the first command
// when the comma's "and then" goes on with a verb written small ("Click
// Add, and then click OK"), and its noun reading goes; before a name after
// "then" ("Print Preview, and then Page Setup") it is a noun among names.
TEST_F(LatticeTest, FirstCommandBeforeANameAndANextStep) {
  struct Case {
    const char *id;
    const char *after_then;
    int expect;
  };
  const Case cases[] = {
      {"next-step-is-a-verb", "click", sym::VERB},
      {"a-name-after-then", "Page", sym::NOUN},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put({{{sym::NOUN, 0.8, "Click"}, {sym::VERB, 0.1, "Click"}},
         {{sym::NOUN, 0.7, "Add"}},
         {{sym::PUNC, 1.0, ","}},
         {{sym::CONJ, 1.0, "and"}},
         {{sym::ADV, 1.0, "then"}},
         {{sym::NOUN, 0.8, c.after_then}, {sym::VERB, 0.3, c.after_then}},
         {{sym::NOUN, 0.7, "OK"}}});
    set_indic(lattice_entry(5, sym::VERB), sym::INFFORM, true);
    EXPECT_EQ(lattice_best_category(0), c.expect);
    drop_refused_readings();
    EXPECT_EQ(lattice_has_category(0, sym::NOUN), c.expect == sym::NOUN ? 1 : 0);
  }
}

// "when" or "while" right before an -ing form can only open a clause: the
// conjunction alone stays. Before a word that is no -ing form both keep
// their other readings, whatever stands before them.
TEST_F(LatticeTest, WhenAndWhileThatOnlyOpenAClause) {
  struct Case {
    const char *id;
    int before;        // the category of the word before
    const char *word;  // "when" or "while"
    int ing;           // 1 when the word after is an -ing form
    int alone;         // 1 when the conjunction is all that stays
  };
  const Case cases[] = {
      {"while-before-ing", sym::NOUN, "while", 1, 1},
      {"when-before-ing", sym::NOUN, "when", 1, 1},
      {"while-after-a-noun", sym::NOUN, "while", 0, 0},
      {"while-after-an-article", sym::DET, "while", 0, 0},
      {"when-before-a-subject", sym::NOUN, "when", 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put({{{c.before, 0.7, "x"}},
         {{sym::CONJ, 0.6, c.word}, {sym::NOUN, 0.3, c.word}, {sym::ADV, 0.1, c.word}},
         {{sym::VERB, 0.8, "go"}}});
    set_indic(lattice_entry(2, sym::VERB), sym::PRESPFORM, c.ing == 1);
    drop_refused_readings();
    EXPECT_EQ(lattice_count(1) == 1, c.alone == 1);
    EXPECT_TRUE(lattice_has_category(1, sym::CONJ));
  }
}

TEST_F(LatticeTest, MarksAndTheirLists) {
  put({{{sym::NOUN, 0.7}, {sym::VERB, 0.4}}, {{sym::NOUN, 0.2}}});
  WordCandidate *noun = word_lattice[0], *verb = noun->next, *weak = word_lattice[1];
  int marks[4];
  EXPECT_EQ(candidate_marks(marks, 4, noun), 1);
  EXPECT_EQ(marks[0], kNoMark);

  add_mark(0, 205, noun);
  add_mark(0, 205, verb);  // the position carries it already
  add_mark(1, 205, weak);  // prob below 0.3
  EXPECT_EQ(noun->mark, 205);
  EXPECT_EQ(verb->mark, kNoMark);
  EXPECT_EQ(weak->mark, kNoMark);
  EXPECT_TRUE(lattice_has_feature(0, 205));
  EXPECT_FALSE(lattice_has_feature(1, 205));
  EXPECT_FALSE(lattice_has_feature(-1, 205));

  add_mark(0, 210, noun);
  add_mark(0, 220, noun);
  ASSERT_EQ(candidate_marks(marks, 4, noun), 3);
  EXPECT_EQ(marks[0], 220);  // a list takes a new code at its front
  EXPECT_EQ(marks[1], 205);
  EXPECT_EQ(marks[2], 210);
  EXPECT_EQ(candidate_marks(marks, 2, noun), 2);  // never past the caller's buffer
  EXPECT_EQ(mark_list_next, 1);

  remove_mark(215, noun);
  EXPECT_EQ(noun->mark, kNoMark);
  EXPECT_FALSE(lattice_has_feature(0, 220));
}

TEST_F(LatticeTest, NoMarkListPastTheLast) {
  std::vector<std::vector<HandCandidate>> positions(kLatticeSlots, {{sym::NOUN, 0.7}, {sym::VERB, 0.7}});
  put(positions);
  int given = 0;
  for (int p = 0; p < kLatticeSlots; ++p)
    for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next) {
      add_mark(p, 200 + given % 2, c);  // the first candidate takes 200 and 300, the second 201 and 301
      add_mark(p, 300 + given % 2, c);
      ++given;
    }
  // 70 positions x 2 candidates want a list each after their first mark; 100 lists exist.
  EXPECT_EQ(mark_list_next, kMarkListSlots);
  int with_list = 0, with_one = 0;
  for (int p = 0; p < kLatticeSlots; ++p)
    for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next)
      (c->mark < kFirstMarkCode ? with_list : with_one)++;
  EXPECT_EQ(with_list, kMarkListSlots);
  EXPECT_EQ(with_one, 2 * kLatticeSlots - kMarkListSlots);
}

TEST_F(LatticeTest, AccessorsAnswerForPositionsInUseOnly) {
  put({{{sym::NOUN, 0.7}}, {{sym::VERB, 0.7}}, {{sym::NOUN, 0.7}}});
  // A deleted word's candidate left behind in the slot after the last.
  put({{{sym::NOUN, 0.7}}, {{sym::VERB, 0.7}}});
  WordCandidate *stray = sent_new<WordCandidate>();
  init_word_candidate(stray);
  stray->category = sym::DET;
  stray->prob = 0.9;
  word_lattice[2] = stray;
  for (int p : {-1, 2, kLatticeSlots, kLatticeSlots + 5}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(lattice_candidate(p, sym::DET), nullptr);
    EXPECT_EQ(lattice_entry(p, sym::DET), nullptr);
    EXPECT_EQ(lattice_prob(p, sym::DET), 0.0);
    EXPECT_EQ(lattice_count(p), 0);
    EXPECT_EQ(lattice_best_category(p), 0);
    EXPECT_EQ(lattice_has_feature(p, 999), 0);
  }
  // The verb before the stray determiner is no verb-before-article.
  put({{{sym::NOUN, 0.6}, {sym::VERB, 0.3}}});
  word_lattice[1] = stray;
  EXPECT_EQ(lattice_best_category(0), sym::NOUN);
}

TEST_F(LatticeTest, EntryLookupsByWord) {
  put({{{sym::VERB, 0.7, "found"}, {sym::VERB, 0.5, "find"}}, {{sym::NOUN, 0.7, "dog"}}, {{sym::ADV, 0.7, "now"}}});
  EXPECT_STREQ(lattice_entry(0, sym::VERB)->EPRED, "find");  // "found" as the past of "find"
  EXPECT_EQ(find_leaf_by_word(0, sym::NOUN, "dog"), word_lattice[1]->leaf);
  EXPECT_EQ(find_leaf_by_word(1, sym::VERB, "dog"), nullptr);
  EXPECT_EQ(lattice_entry_before(2, sym::NOUN, sym::ADV), word_lattice[1]->leaf);
  EXPECT_TRUE(can_be_nominal(1));
  EXPECT_FALSE(can_be_nominal(2));
}

TEST_F(LatticeTest, CategoryRunEnd) {
  put({{{sym::NOUN, 0.7}}, {{sym::NOUN, 0.7}}, {{sym::NOUN, 0.7}}, {{sym::VERB, 0.7}}, {{sym::ADV, 0.7, "quickly"}},
       {{sym::ADV, 0.7, "often"}}, {{sym::ADV, 0.7, "here"}}});
  LatticeSpan span{};
  init_span(0, 6, &span);
  span.subspans = nullptr;
  EXPECT_EQ(category_run_end(&span, sym::NOUN, 0), 3);
  add_mark(1, 213, word_lattice[1]);
  EXPECT_EQ(category_run_end(&span, sym::NOUN, 0), 1);
  EXPECT_EQ(category_run_end(&span, sym::ADV, 4), 6);  // "-ly" and "often" go on, "here" stops
  span.end = 4;
  EXPECT_EQ(category_run_end(&span, sym::ADV, 4), 5);  // past the span's end
}

}  // namespace
