// Meanings read from the meaning cache, and conditional meanings, over small
// hand-made entries.
#include "engine/transfer/meanings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/korean_code.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/parser/parser.h"
#include "tests/support/node_support.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

// The two shift bytes are part of the text, so a wrapped run is two bytes longer than its letters:
// K("PmC") is five bytes. Lengths and cuts in the cases below count them.
std::string K(const std::string &letters) { return "\x0E" + letters + "\x0F"; }
// Korean words in the letter code.
const std::string kTada = K("QaDa"), kJjikda = K("NnADa"), kMeokda = K("GeADa"), kDeryeogada = K("DfFgAaDa");
const std::string kBus = K("HeJm"), kTaxi = K("QbAJn"), kPhoto = K("JaMnC"), kMedicine = K("LcA");
const std::string kHigh = K("CiRLmC"), kBuilding = K("AeCGkF"), kImportantMod = K("MkLLjSaC"),
                  kImportant = K("MkLLjSaDa"), kFast = K("IaFFn"), kRun = K("DaFFnDa");

// The copy is needed because callers pass temporaries such as the c_str() of a joined string,
// while the entries keep the pointer until the caches are cleared.
char *pool_text(const std::string &s) { return sent_copy_text(s.c_str()); }

// A frame record: its head and its (condition, paired text) groups.
DictFrame *frame(const std::string &head, std::initializer_list<std::pair<const char *, std::string>> groups,
                 DictFrame *next = nullptr) {
  DictFrame *f = sent_new<DictFrame>();
  *f = DictFrame{};
  f->head = pool_text(head);
  for (const auto &[first, second] : groups) {
    // pair_count is both the index of the group being filled and the number filled so far. It
    // starts at 0 because the record was just value-initialised, and both texts must be stored
    // before it is raised.
    f->first[f->pair_count] = pool_text(first);
    f->second[f->pair_count] = pool_text(second);
    ++f->pair_count;
  }
  f->next = next;
  return f;
}

// Builds one entry and stores it under the word and category. The frame lists are linked in as
// given, not copied, so a test can compare the pointers it gets back with the ones it passed.
DictEntry *cache(const char *w, int category, const char *text1, const char *text2 = nullptr,
                 DictFrame *frames1 = nullptr, DictFrame *frames2 = nullptr) {
  DictEntry *e = sent_new<DictEntry>();
  *e = DictEntry{};
  e->category = category;
  // Null and "" are kept apart here: null stays null, while "" becomes a real empty string. The
  // cases use both, such as the entry "blank" with no text at all and "every" with an empty second
  // meaning.
  e->text1 = text1 != nullptr ? pool_text(text1) : nullptr;
  e->text2 = text2 != nullptr ? pool_text(text2) : nullptr;
  e->frames1 = frames1;
  e->frames2 = frames2;
  // A store that fails is reported with the word, so a later mismatch can be told from an entry
  // that never got in. Loops that store the same word again clear the caches first.
  EXPECT_EQ(cache_meaning_entry(w, category, e), 1) << w;
  return e;
}

// INDIC is indexed from zero while the codes start at kIndicFirst, so the code must not lie below
// kIndicFirst.
void set_indic(ParseNode *node, int code) { node->INDIC.set(code - kIndicFirst, true); }

// The meaning cache is reached through free functions and is no member of the fixture, so it is
// emptied on both sides of a test. Without that, a word stored by one test could answer a lookup
// in the next.
class MeaningsTest : public vorlam_test::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    clear_sentence_caches();
  }
  void TearDown() override {
    // Teardown mirrors setup: the caches go first, while the base fixture is still in place,
    // because they point to entries made during the test.
    clear_sentence_caches();
    NodeTest::TearDown();
  }
};

TEST_F(MeaningsTest, CachedMeaningText) {
  // The angle bracket starts a part that must not reach the output, and the space before it goes
  // too: "Ak <x>" in the letter code gives just "Ak".
  cache("he", sym::PRON, (K("Ak") + " <x>").c_str());
  cache("run", sym::NOUN, kRun.c_str());
  cache("blank", sym::NOUN, nullptr);
  struct Case { const char *id, *word; int category; std::string expect; };
  const Case cases[] = {
      {"noun-finds-pronoun", "he", sym::NOUN, K("Ak")},
      {"verb-does-not-find-noun", "run", sym::VERB, "run"},
      {"not-cached", "zebra", sym::NOUN, "zebra"},
      {"entry-without-text", "blank", sym::NOUN, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char out[64];
    // A miss and an empty entry differ: an unknown word is copied out as its own meaning, while a
    // stored entry without text gives "". The search is also one-sided in these cases: a noun
    // lookup reaches a pronoun entry, but a verb lookup does not reach a noun entry.
    cached_meaning_text(c.word, c.category, out, sizeof out);
    EXPECT_EQ(std::string(out), c.expect);
  }
}

// With an object the first text is preferred, without one the second. A choice that is "NIL" or
// empty passes to the other text, and when both are NIL the node's DICT serves. So ("A", "NIL")
// without an object gives "A", and ("", "B") with an object gives "B".
TEST_F(MeaningsTest, CachedVerbMeaningByUse) {
  struct Case { const char *id, *text1, *text2; bool object; std::string expect; };
  const Case cases[] = {
      {"object-first", "A", "B", true, "A"},
      {"no-object-second", "A", "B", false, "B"},
      {"second-nil", "A", "NIL", false, "A"},
      {"both-nil", "NIL", "NIL", false, "walks"},
      {"first-empty-with-object", "", "B", true, "B"},
      {"first-before-angle", "A <C>", "B", true, "A"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    clear_sentence_caches();
    cache("walk", sym::VERB, c.text1, c.text2);
    ParseNode *v = word("walk", 1, sym::VERB);
    // DICT is deliberately not the cached word: "walks" in the output can come only from the node,
    // never from the key "walk".
    copy_field(v->DICT, "walks");
    if (c.object) attach_child(v, sym::OBJ, word("dog", 2));
    char out[64];
    EXPECT_EQ(cached_verb_meaning(v, out, sizeof out), 1);
    EXPECT_EQ(std::string(out), c.expect);
  }
  ParseNode *uncached = word("jog", 1, sym::VERB);
  copy_field(uncached->DICT, "jogs");
  char out[64];
  cached_verb_meaning(uncached, out, sizeof out);
  EXPECT_STREQ(out, "jogs");
}

// A missing adverb is tried again with "ly" added, so "quick" finds "quickly", and "any" as an
// adjective borrows the entry of "no". Neither fallback is general: "quick" as an adjective and
// "some" both give null. The last argument picks the list, 0 giving frames1 and 20 giving frames2.
TEST_F(MeaningsTest, CachedFrameListFallbacks) {
  DictFrame *quickly = frame("q", {{"run", ""}});
  DictFrame *no1 = frame("n1", {{"x", ""}}), *no2 = frame("n2", {{"y", ""}});
  cache("quickly", sym::ADV, "q", nullptr, quickly);
  cache("no", sym::ADJ, "n", nullptr, no1, no2);
  EXPECT_EQ(cached_frame_list("quick", sym::ADV, 0), quickly);
  EXPECT_EQ(cached_frame_list("any", sym::ADJ, 0), no1);
  EXPECT_EQ(cached_frame_list("any", sym::ADJ, 20), no2);
  EXPECT_EQ(cached_frame_list("quick", sym::ADJ, 0), nullptr);
  EXPECT_EQ(cached_frame_list("some", sym::ADJ, 0), nullptr);
}

// The result depends on the role, on the form of the first text and on whether a second one
// exists. "every" and "tall" share the same first text: with an empty second the first is kept and
// the node becomes a determiner, with a filled second that one is taken and the node stays an
// adjective.
TEST_F(MeaningsTest, CachedAdjectiveMeaning) {
  cache("important", sym::ADJ, kImportantMod.c_str(), kImportant.c_str());
  cache("every", sym::ADJ, kHigh.c_str(), "");
  cache("tall", sym::ADJ, kHigh.c_str(), kImportant.c_str());
  cache("big", sym::ADJ, (K("PmC") + " " + K("AeJ")).c_str());  // no second meaning: the first serves
  // 전체 stands before a noun as it is; so does 최적의, a noun in the genitive.
  cache("full", sym::ADJ, K("MeCOf").c_str(), kImportant.c_str());
  cache("optimal", sym::ADJ, K("OinMeALmn").c_str(), kImportant.c_str());
  cache("whole", sym::ADJ, K("MeCOf").c_str());  // no predicative meaning: stands before a noun all the same
  struct Case { const char *id, *word; int func; std::string expect; int pos; };
  const Case cases[] = {
      {"modifying-ending-keeps-first", "important", sym::AMODS, kImportantMod, sym::ADJ},
      {"predicative-takes-second", "important", sym::SCOMP, kImportant, sym::ADJ},
      {"empty-second-makes-determiner", "every", sym::AMODS, kHigh, sym::DET},
      {"other-ending-takes-second", "tall", sym::AMODS, kImportant, sym::ADJ},
      {"bare-word-stands-before-noun", "full", sym::AMODS, K("MeCOf"), sym::DET},
      {"bare-word-predicative-takes-second", "full", sym::SCOMP, kImportant, sym::ADJ},
      {"genitive-ending-stands-before-noun", "optimal", sym::AMODS, K("OinMeALmn"), sym::DET},
      {"bare-word-without-second", "whole", sym::AMODS, K("MeCOf"), sym::DET},
      {"one-loses-its-noun", "big", sym::ONE_NODE, K("PmC"), sym::PRON},
      {"not-cached", "green", sym::AMODS, "green", sym::ADJ},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Each case needs a new node, because the call may rewrite POS to DET or PRON as well as fill
    // the buffer.
    ParseNode *adj = word(c.word, 1, sym::ADJ);
    copy_field(adj->DICT, c.word);
    adj->FUNC = c.func;
    char out[64];
    EXPECT_EQ(cached_adjective_meaning(adj, out, sizeof out), 1);
    EXPECT_EQ(std::string(out), c.expect);
    EXPECT_EQ(adj->POS, c.pos);
  }
  ParseNode *taller = word("tall", 1, sym::ADJ);
  copy_field(taller->DICT, "tall");  // found under its surface word
  // For this comparative, setting EPRED to "taller" is the one change the test makes between the
  // two calls, and it turns the result from 1 to 0. Callers must therefore check the return value
  // before they use the buffer.
  set_indic(taller, sym::COMPR);
  char out[64];
  EXPECT_EQ(cached_adjective_meaning(taller, out, sizeof out), 1);
  copy_field(taller->EPRED, "taller");
  EXPECT_EQ(cached_adjective_meaning(taller, out, sizeof out), 0);
}

// The results fit a cut of the last four bytes, shift bytes included, followed by a repair of the
// run. K("PmCAeJ") is eight bytes; four remain, the opening byte and "PmC", and the run is closed
// again. K("Pm") + K("AeJ") leaves five, whose last byte opens an empty run, so that byte goes
// too.
TEST_F(MeaningsTest, CutOfAOneNodeMeaning) {
  struct Case { const char *id; std::string text, expect; };
  const Case cases[] = {
      {"letters-inside-a-run", K("PmCAeJ"), K("PmC")},
      {"whole-run-goes", K("Pm") + K("AeJ"), K("Pm")},
      {"plain-text", "abcdefg", "abc"},
      {"four-characters", "abcd", ""},
      {"fewer", K("Pm"), ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    clear_sentence_caches();
    cache("big", sym::ADJ, c.text.c_str());
    ParseNode *adj = word("big", 1, sym::ADJ);
    adj->FUNC = sym::ONE_NODE;
    char out[64];
    cached_adjective_meaning(adj, out, sizeof out);
    EXPECT_EQ(std::string(out), c.expect);
  }
}

// ---- conditional matches ----

TEST_F(MeaningsTest, MatchConditionalMeaning) {
  ParseNode *human = word("child", 1);
  set_indic(human, sym::HUMAN);
  ParseNode *plural = word("Smiths", 1);
  set_indic(plural, sym::PRNOUN);
  ParseNode *photo = word("picture", 1);
  // The Korean condition is compared with the node's PRED text and not with the English word, so
  // the case without a node cannot match.
  photo->PRED = new_pred_cell(kPhoto.c_str());
  DictFrame *phrasal = frame("P", {{"take_off", "t"}});
  DictFrame *word_after_fallback = frame("F", {{"~", "{+HUMAN}"}}, frame("W", {{"child", "c"}}));
  DictFrame *two_fallbacks = frame("F1", {{"~", "{+HUMAN}"}}, frame("F2", {{"~", "{+HUMAN}"}}));
  // "Smiths" meets "smith" by dropping the plural s and ignoring case, but only for a node marked
  // PRNOUN.
  DictFrame *names = frame("N", {{"smith", "s"}});
  DictFrame *korean = frame("KO", {{kPhoto.c_str(), "k"}});
  DictFrame *bad_notation = frame("B", {{"~", "{+NO_SUCH_FEATURE}"}});
  struct Case { const char *id; int category; const DictFrame *list; const char *word; const ParseNode *node;
                const char *meaning, *member; };
  const Case cases[] = {
      {"underscore-and-case", sym::VERB, phrasal, "Take Off", nullptr, "P", "t"},
      {"word-beats-earlier-fallback", sym::VERB, word_after_fallback, "child", human, "W", "c"},
      {"fallback-without-word", sym::VERB, word_after_fallback, "boy", human, "F", "{+HUMAN}"},
      {"later-fallback", sym::VERB, two_fallbacks, "boy", human, "F2", "{+HUMAN}"},
      {"fallback-needs-node", sym::VERB, two_fallbacks, "boy", nullptr, nullptr, nullptr},
      {"plural-name", sym::VERB, names, "Smiths", plural, "N", "s"},
      {"plural-needs-prnoun", sym::VERB, names, "Smiths", human, nullptr, nullptr},
      {"korean-condition", sym::ADJ, korean, "picture", photo, "KO", "k"},
      {"korean-needs-node", sym::ADJ, korean, "picture", nullptr, nullptr, nullptr},
      {"unreadable-notation-holds-nowhere", sym::VERB, bad_notation, "boy", human, nullptr, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    TextPair *m = match_conditional_meaning(c.category, c.list, c.word, c.node, nullptr);
    if (c.meaning == nullptr) {
      EXPECT_EQ(m, nullptr);
      // No match is a null pointer, so such a case must leave the loop body before the fields are
      // read.
      continue;
    }
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->meaning, c.meaning);
    EXPECT_STREQ(m->member, c.member);
  }
}

// For adverbs the notation after "~" is the next condition in the group, not the paired text, so
// one feature test takes two groups. The reader must stay within pair_count when it looks one
// ahead.
TEST_F(MeaningsTest, AdverbConditionsAreSingleWords) {
  ParseNode *verb = word("run", 1, sym::VERB);
  ParseNode *human = word("he", 1, sym::PRON);
  set_indic(human, sym::HUMAN);
  DictFrame *words = frame("A", {{"run", ""}, {"walk", ""}});
  DictFrame *feature = frame("F", {{"~", ""}, {"{+HUMAN}", ""}});
  DictFrame *last = frame("L", {{"~", ""}});  // its notation would stand past the group
  last->first[1] = pool_text("{+HUMAN}");       // beyond the pair count: never read
  TextPair *m = match_conditional_meaning(sym::ADV, words, "walk", verb, nullptr);
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->member, "walk");  // the matched condition itself
  m = match_conditional_meaning(sym::ADV, feature, "run", verb, human);
  ASSERT_NE(m, nullptr);  // the other node holds it
  EXPECT_STREQ(m->meaning, "F");
  // Both nodes are HUMAN, so the notation would hold if it were read; null shows that pair_count
  // ends the search.
  EXPECT_EQ(match_conditional_meaning(sym::ADV, last, "run", human, human), nullptr);
}

// ---- choices on trees ----

TEST_F(MeaningsTest, VerbMeaningByObject) {
  DictFrame *frames =
      frame(kTada, {{"bus", kBus}, {"taxi", kTaxi}},
            frame(kJjikda, {{"picture", kPhoto}},
                  frame(kMeokda, {{"medicine", kMedicine}}, frame(kDeryeogada, {{"~", "{+HUMAN}"}}))));
  cache("take", sym::VERB, "t", "i", frames);
  struct Case { const char *id, *object; bool human; std::string meaning, object_meaning; };
  const Case cases[] = {
      {"bus", "bus", false, kTada, kBus},
      {"picture", "picture", false, kJjikda, kPhoto},
      {"medicine", "medicine", false, kMeokda, kMedicine},
      {"human-by-feature", "child", true, kDeryeogada, "child"},  // a feature leaves the noun's meaning
      {"no-condition", "stone", false, "", "stone"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *verb = word("take", 2, sym::VERB);
    attach_child(verb, sym::SUBJ, word("he", 1, sym::PRON));
    ParseNode *obj = word(c.object, 3);
    if (c.human) set_indic(obj, sym::HUMAN);
    attach_child(verb, sym::OBJ, obj);
    char out[64];
    EXPECT_EQ(choose_verb_meaning(verb, out, sizeof out), c.meaning.empty() ? 0 : 1);
    EXPECT_EQ(std::string(out), c.meaning);
    EXPECT_EQ(std::string(obj->PRED->text), c.object_meaning);
  }
  ParseNode *complement = word("take", 2, sym::VERB);
  attach_child(complement, sym::OBJ, word("bus", 3));
  // "bus" alone would select a frame, but with an object complement beside it the call gives an
  // empty meaning and still returns 1. The buffer starts as "x" to show that it is cleared.
  attach_child(complement, sym::OCOMP, word("red", 4, sym::ADJ));
  char out[64] = "x";
  EXPECT_EQ(choose_verb_meaning(complement, out, sizeof out), 1);
  EXPECT_STREQ(out, "");
  ParseNode *bare = word("take", 2, sym::VERB);  // nothing to test it by
  EXPECT_EQ(choose_verb_meaning(bare, out, sizeof out), 1);
  EXPECT_STREQ(out, "");
  // The form that takes two words returns the noun's paired meaning, not the verb's head. It also
  // returns 1 when nothing matches, so the empty buffer is the only sign of a miss.
  EXPECT_EQ(choose_word_verb_meaning("take", "medicine", out, sizeof out), 1);
  EXPECT_EQ(std::string(out), kMedicine);
  EXPECT_EQ(choose_word_verb_meaning("take", "stone", out, sizeof out), 1);
  EXPECT_STREQ(out, "");
}

// The noun the adjective hangs from is the condition, and its PRED is replaced on a match. Unlike
// the verb choice with an unmatched object, a miss here still returns 1, so callers must look at
// the text.
TEST_F(MeaningsTest, AdjectiveMeaningByNoun) {
  cache("tall", sym::ADJ, "t", "p", frame(kHigh, {{"building", kBuilding}}));
  struct Case { const char *id, *noun; std::string meaning, noun_meaning; };
  const Case cases[] = {
      {"building", "building", kHigh, kBuilding},
      {"man", "man", "", "man"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *noun = word(c.noun, 2);
    ParseNode *adj = word("tall", 1, sym::ADJ);
    attach_child(noun, sym::AMODS, adj);
    char out[64] = "x";
    EXPECT_EQ(choose_adjective_meaning(adj, 0, out, sizeof out), 1);
    EXPECT_EQ(std::string(out), c.meaning);
    EXPECT_EQ(std::string(noun->PRED->text), c.noun_meaning);
  }
  ParseNode *cardinal = word("5", 1, sym::ADJ), *ordinal = word("5th", 1, sym::ADJ);
  set_indic(cardinal, sym::KNUM);
  set_indic(ordinal, sym::KNUM);
  set_indic(ordinal, sym::ORDNUM);
  char out[64] = "kept";
  // A cardinal leaves the caller's buffer untouched, while an ordinal, which carries both marks,
  // has it emptied. The cardinal must run first, because the ordinal call wipes "kept".
  choose_adjective_meaning(cardinal, 0, out, sizeof out);
  EXPECT_STREQ(out, "kept");
  choose_adjective_meaning(ordinal, 0, out, sizeof out);
  EXPECT_STREQ(out, "");
}

// An adverb is tested against its parent. A subject pronoun is tested against the complement
// beside it, reached through the verb: "it" finds "hot" under "be".
TEST_F(MeaningsTest, AdverbAndPronounMeanings) {
  cache("fast", sym::ADV, "f", nullptr, frame(kFast, {{"run", ""}}));
  ParseNode *verb = word("run", 2, sym::VERB);
  ParseNode *adv = word("fast", 3, sym::ADV);
  attach_child(verb, sym::MODS, adv);
  char out[64];
  EXPECT_EQ(choose_adverb_meaning(adv, 0, out, sizeof out), 1);
  EXPECT_EQ(std::string(out), kFast);
  ParseNode *lone = word("fast", 1, sym::ADV);  // no parent, no sentence start
  // The buffer still holds the meaning from the call before, so the empty result proves that a
  // lone adverb clears it.
  choose_adverb_meaning(lone, 0, out, sizeof out);
  EXPECT_STREQ(out, "");

  cache("it", sym::PRON, "i", nullptr, frame("P", {{"hot", ""}}));
  ParseNode *be = word("be", 2, sym::VERB);
  ParseNode *it = word("it", 1, sym::PRON);
  attach_child(be, sym::SUBJ, it);
  attach_child(be, sym::SCOMP, word("hot", 3, sym::ADJ));
  EXPECT_EQ(choose_pronoun_meaning(it, 0, out, sizeof out), 1);
  EXPECT_STREQ(out, "P");
}

// Only the FUNC value decides: the node-type symbols give 1, a real relation or the empty one
// gives 0, and a null node is accepted and gives 0.
TEST_F(MeaningsTest, NodeTypeRoles) {
  ParseNode *n = word("x", 1);
  struct Case { int func, expect; };
  for (Case c : {Case{sym::A_NODE, 1}, Case{sym::ADJ_NODE, 1}, Case{sym::OBJ, 0}, Case{sym::EMPTY_RELATION, 0}}) {
    n->FUNC = c.func;
    EXPECT_EQ(is_node_type_role(n), c.expect) << symbol_name(c.func);
  }
  EXPECT_EQ(is_node_type_role(nullptr), 0);
}

}  // namespace
