/*
 * Checks make_adjunct_node, which sets a new node in the place of a phrase and hangs the phrase
 * under it, and the helpers for negation words and node kinds. The matcher is reached through the
 * global match_node_pattern, which the fixture points at test_matcher and puts back afterwards.
 * The sentence's words are global as well, in chart_word_texts with chart_word_count, so a test
 * that needs them sets them first. For a phrase without a parent no adjunct is made; its FWORD may
 * instead be replaced by a default from the file written in SetUp.
 */
#include "engine/parser/adjunct.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/parser/pattern.h"
#include "engine/parser/prep_data.h"
#include "support/table_support.h"

using namespace vorlam;

namespace {

// A matcher as transfer's would answer for the patterns of these tests: the
// slot "A" or "PRESP" binds the adjunct's child of that relation, every
// other token is a word; a pattern holding "nomatch" does not match.
PatternElement *test_matcher(const char *pattern, ParseNode *node) {
  if (std::strstr(pattern, "nomatch") != nullptr) return nullptr;
  bool presp = std::strstr(pattern, "PRESP") != nullptr;
  // The node given is the adjunct, so the phrase must already hang under it when the matcher runs;
  // otherwise there is no child to bind and the match fails.
  ParseNode *child = get_child_role(node, presp ? sym::PRESP_NODE : sym::A_NODE);
  if (child == nullptr) return nullptr;
  PatternElement *slot = compile_pattern(presp ? "PRESP wa" : "A wa", 0);
  // This binding is what the tests later find as the slot of the adjunct's first PRED cell.
  slot->bound = child;
  return slot;
}

class AdjunctTest : public vorlam_test::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    match_node_pattern = test_matcher;
    chart_word_count = 0;
    // In a row with "*" the first letter is the kind of what follows the phrase, the second the
    // kind of the phrase itself, and the last item the new FWORD. "* v n in-vn" thus serves a noun
    // phrase with a verb after it.
    dir_.write("pinfo/default.prp", "\"in\"\n$ v\n* n n in-nn\n* v n in-vn\n* n v in-nv\n");
    load_prep_defaults();
  }
  void TearDown() override {
    // The pointer and the word count outlive the test, so they are put back for whatever runs next
    // in this process.
    match_node_pattern = no_node_pattern_match;
    chart_word_count = 0;
    TableTest::TearDown();
  }

  static ParseNode *node(const char *word, int position, int pos) {
    ParseNode *n = new_parse_node();
    set_epred(n, word);
    n->DINDEX = position;
    n->POS = pos;
    n->PRED = new_pred_cell(word);
    return n;
  }

  // A verb "go" at position 1 with a subject at 0 and the phrase "in park"
  // at 3 under `relation`.
  void build(int relation) {
    verb = node("go", 1, sym::VERB);
    // The verb and the phrase get different variants, 3 and 4, so that a test can see which of
    // them the adjunct took.
    verb->variant = 3;
    attach_child(verb, sym::SUBJ, node("he", 0, sym::PRON));
    phrase = node("park", 3, sym::NOUN);
    phrase->variant = 4;
    set_indic(phrase, sym::PLUR, true);
    phrase->FWORD = new_fword_cell("in");
    attach_child(verb, relation, phrase);
  }

  // Replaces the global sentence with the words up to the null pointer, which the caller's array
  // must contain.
  static void set_chart_words(const char *const *words) {
    chart_word_count = 0;
    for (; *words != nullptr; ++words) copy_field(chart_word_texts[chart_word_count++], *words);
  }

  ParseNode *verb = nullptr;
  ParseNode *phrase = nullptr;
};

TEST_F(AdjunctTest, TheAdjunctTakesThePhrasesPlace) {
  struct Case {
    const char *id, *pattern;
    int child_relation;
    const char *slot;
  };
  const Case cases[] = {
      {"prepositional phrase", "A wa", sym::A_NODE, "A"},
      {"participle", "PRESP wa", sym::PRESP_NODE, "PRESP"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Each case needs a new tree, because a successful call rebuilds the one it is given.
    build(sym::VMODS);
    ASSERT_EQ(make_adjunct_node(phrase, c.pattern), 1);
    ParseNode *adjunct = get_child_role(verb, sym::VMODS);
    ASSERT_NE(adjunct, nullptr);
    ASSERT_NE(adjunct, phrase);
    EXPECT_EQ(adjunct->PARENT, verb);
    // The position comes from the phrase, while the variant 3 on the next line comes from the
    // verb; the phrase's own is 4.
    EXPECT_EQ(adjunct->DINDEX, 3);
    EXPECT_EQ(adjunct->variant, 3);
    EXPECT_EQ(adjunct->meaning_mark, -1);
    EXPECT_TRUE(test_indic(adjunct, sym::PSIMOD));
    EXPECT_TRUE(test_indic(adjunct, sym::PLUR));  // the phrase's indicators
    EXPECT_EQ(get_child_role(adjunct, c.child_relation), phrase);
    EXPECT_EQ(phrase->FUNC, c.child_relation);
    EXPECT_EQ(phrase->PARENT, adjunct);
    // The preposition is now expressed by the pattern's word "wa", so the phrase no longer carries
    // it.
    EXPECT_EQ(phrase->FWORD, nullptr);
    ASSERT_NE(adjunct->PRED, nullptr);
    EXPECT_STREQ(adjunct->PRED->text, c.slot);
    EXPECT_EQ(adjunct->PRED->slot, phrase);
    EXPECT_STREQ(adjunct->PRED->next->text, "wa");
    // The subject and the adjunct: the phrase was replaced under the verb, not joined by a further
    // child.
    EXPECT_EQ(count_children(verb), 2);
    EXPECT_TRUE(check_attrs_order(verb));
  }
}

TEST_F(AdjunctTest, AFailedMatchChangesNothing) {
  // The match fails in two ways: the first pattern is turned down by test_matcher, the second by
  // the default matcher set below.
  for (const char *pattern : {"A nomatch", "A wa"}) {
    SCOPED_TRACE(pattern);
    build(sym::VMODS);
    // With both indicators set, a negation moved before the match is known to succeed would show
    // up as a change.
    set_indic(phrase, sym::AJPNEG, true);
    set_indic(verb, sym::NEG, true);
    if (std::strcmp(pattern, "A wa") == 0) match_node_pattern = no_node_pattern_match;  // the stand-in
    // The matcher sees the phrase under the adjunct, so a failure has to undo that move. The copy
    // serves to compare contents; the pointer checks further down make sure the very same nodes
    // and cells are back in place.
    ParseNode *before = copy_parse_tree(verb);
    FwordCell *fword = phrase->FWORD;
    EXPECT_EQ(make_adjunct_node(phrase, pattern), 0);
    EXPECT_TRUE(same_parse_tree(verb, before));
    EXPECT_EQ(get_child_role(verb, sym::VMODS), phrase);
    EXPECT_EQ(phrase->PARENT, verb);
    EXPECT_EQ(phrase->FUNC, sym::VMODS);
    EXPECT_EQ(phrase->FWORD, fword);
    EXPECT_TRUE(test_indic(verb, sym::NEG));
    EXPECT_EQ(phrase->next, nullptr);
    match_node_pattern = test_matcher;
  }
}

TEST_F(AdjunctTest, EmptyRelationChainsTheAdjunctAfterThePhrase) {
  build(sym::EMPTY_RELATION);
  ParseNode *follower = node("later", 5, sym::ADV);
  phrase->next = follower;
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  EXPECT_EQ(make_adjunct_node(phrase, "A wa"), 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Searching backwards from position 0 can only match at the start, so this tests how the message
  // begins and leaves its remainder open.
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("NO ADJUNCT FUNC : 431 : ", 0), 0u);
  // The chain was phrase, follower and must become phrase, adjunct, follower.
  ParseNode *adjunct = phrase->next;
  ASSERT_NE(adjunct, follower);
  EXPECT_TRUE(test_indic(adjunct, sym::KNUM));
  EXPECT_EQ(adjunct->next, follower);
  EXPECT_EQ(count_children(verb), 1);  // the phrase left the verb, the adjunct did not take its place
  EXPECT_EQ(phrase->PARENT, adjunct);
}

TEST_F(AdjunctTest, NegationMovesFromAVerbWithoutANegativeWord) {
  struct Case {
    const char *id, *auxverb;
    const char *words[5];  // null-terminated
    int verb_keeps;
  };
  // Without an auxiliary the verb loses NEG whatever the words are. With one it keeps NEG only if
  // a negation word stands after the first word: "not" at index 0 does not count, and "another"
  // merely contains the letters.
  const Case cases[] = {
      {"no auxiliary", "", {"he", "does", "not", "go"}, 0},
      {"auxiliary and not", "do", {"he", "does", "not", "go"}, 1},
      {"auxiliary and n't", "do", {"he", "doesn't", "go"}, 1},
      {"auxiliary, negation only first", "do", {"not", "he", "go"}, 0},
      {"auxiliary, no negative word", "do", {"he", "does", "another", "go"}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    build(sym::VMODS);
    set_chart_words(c.words);
    set_indic(phrase, sym::AJPNEG, true);
    set_indic(verb, sym::NEG, true);
    set_auxverb(verb, c.auxverb);
    ASSERT_EQ(make_adjunct_node(phrase, "A wa"), 1);
    EXPECT_EQ(test_indic(verb, sym::NEG), c.verb_keeps);
    // The adjunct is negated in every case, also where the verb stays negated.
    EXPECT_TRUE(test_indic(get_child_role(verb, sym::VMODS), sym::NEG));
  }
  build(sym::VMODS);  // a phrase without AJPNEG leaves both alone
  set_indic(verb, sym::NEG, true);
  ASSERT_EQ(make_adjunct_node(phrase, "A wa"), 1);
  EXPECT_TRUE(test_indic(verb, sym::NEG));
  EXPECT_FALSE(test_indic(get_child_role(verb, sym::VMODS), sym::NEG));
}

TEST_F(AdjunctTest, WithoutAParentThePhraseGetsItsDefault) {
  struct Case {
    const char *id;
    int phrase_pos, next_pos;
    const char *fword;
  };
  // The kind of the next node selects the row together with the phrase's own kind. A missing or
  // adverbial next node counts as a noun, and an adjective phrase fits no row, so "in" stays.
  const Case cases[] = {
      {"verb after", sym::NOUN, sym::VERB, "in-vn"},
      {"noun after", sym::PRON, sym::NOUN, "in-nn"},
      {"adverb after counts as a noun", sym::NOUN, sym::ADV, "in-nn"},
      {"nothing after", sym::NOUN, 0, "in-nn"},
      {"verb object", sym::VERB, 0, "in-nv"},
      {"adjective object: no default, the FWORD stays", sym::ADJ, sym::VERB, "in"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *p = node("park", 3, c.phrase_pos);
    p->FWORD = new_fword_cell("in");
    if (c.next_pos != 0) p->next = node("x", 4, c.next_pos);
    // The result is 0 even when the FWORD was replaced, since it reports only whether an adjunct
    // was made.
    EXPECT_EQ(make_adjunct_node(p, "A wa"), 0);
    ASSERT_NE(p->FWORD, nullptr);
    EXPECT_STREQ(p->FWORD->text, c.fword);
  }
  // A coordination is read through its coordinated phrases.
  ParseNode *conj = node("and", 4, sym::CONJ);
  // The conjunction's own kind would fit no row. Its coordinated child is a verb and nothing
  // follows, which leads to the row "n v" and "in-nv".
  attach_child(conj, sym::CMODS, node("park", 3, sym::VERB));
  conj->FWORD = new_fword_cell("in");
  EXPECT_EQ(make_adjunct_node(conj, "A wa"), 0);
  EXPECT_STREQ(conj->FWORD->text, "in-nv");
}

TEST(NegationWordTest, Words) {
  // Capitals do not matter, and the ending "n't" counts even alone. Words such as "knot" and
  // "note" show that containing "not" is not enough.
  const std::pair<const char *, int> words[] = {{"not", 1},     {"Not", 1},      {"cannot", 1}, {"don't", 1},
                                                {"can't", 1},   {"n't", 1},      {"another", 0}, {"nothing", 0},
                                                {"knot", 0},    {"", 0},         {"note", 0}};
  for (const auto &[word, expect] : words) {
    SCOPED_TRACE(word);
    EXPECT_EQ(is_negation_word(word), expect);
  }
}

TEST(NegationWordTest, Positions) {
  chart_word_count = 0;
  for (const char *w : {"he", "does", "not", "go", "cannot"}) copy_field(chart_word_texts[chart_word_count++], w);
  EXPECT_EQ(find_negation_word(0), -1);  // n below 1
  EXPECT_EQ(find_negation_word(1), -1);
  // The limit is included: "not" has index 2, so 1 misses it and 2 finds it.
  EXPECT_EQ(find_negation_word(2), 2);
  EXPECT_EQ(find_negation_word(99), 2);
  // A limit beyond the sentence, or even beyond the array, must be cut down to the words there
  // are.
  EXPECT_EQ(find_negation_word(kMaxChartWords + 5), 2);
  copy_field(chart_word_texts[2], "another");
  // With index 2 no longer a negation, the search goes on to "cannot" at 4; before, the earlier
  // word won.
  EXPECT_EQ(find_negation_word(99), 4);
  chart_word_count = 0;
  // The old texts are still in the array, but the count of 0 keeps them from being read.
  EXPECT_EQ(find_negation_word(5), -1);
}

TEST(NodeKindLetterTest, Letters) {
  // This test has no fixture, so it prepares the node pool itself and releases it at the end.
  memory_size = 0;
  init_sent_pool();
  // A pronoun counts as a noun, and kinds without a letter give 0.
  const std::pair<int, char> cases[] = {{sym::VERB, 'v'}, {sym::NOUN, 'n'}, {sym::PRON, 'n'}, {sym::CONJ, 'c'},
                                        {sym::ADJ, 'j'},  {sym::ADV, 'd'},  {sym::PREP, 0},   {sym::NP, 0}};
  for (const auto &[pos, letter] : cases) {
    ParseNode *n = new_parse_node();
    n->POS = pos;
    EXPECT_EQ(node_kind_letter(n), letter);
  }
  ParseNode *n = new_parse_node();
  n->POS = sym::NOUN;
  n->CAT = sym::VERB;  // the category comes first
  EXPECT_EQ(node_kind_letter(n), 'v');
  EXPECT_EQ(node_kind_letter(nullptr), 0);
  release_sent_pool();
}

}  // namespace
