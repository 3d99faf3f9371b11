// Idiom recognition on hand-built charts (a table of words with their
// readings, idiom heads registered from sense lines) and on real sentences.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/engine.h"
#include "engine/grammar/idioms.h"
#include "engine/lexicon/fword.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/pattern.h"
#include "tests/support/node_support.h"
#include "tests/support/unstarted_engine.h"

using namespace vorlam;

namespace {

// Korean targets in the letter code.
const char kAtOnce[] = "\x0e" "MmAJn\x0f";             // 즉시 (an adverb)
const char kFallAsleep[] = "\x0e" "MaGDmFDa\x0f";       // 잠들다 (a verb)
const char kTakePart[] = "\x0e" "OaGLgSaDa\x0f";        // 참여하다 (a verb)
const char kFreeOfCharge[] = "\x0e" "GkFjLnC\x0f";      // 무료인 (an attributive)
// Slot targets as the dictionaries write them: "[(OBJ NOUN1/을) 고려하다<VERB>]",
// "[(ADJUNCT A/에) 참여하다<VERB>]"; flat ones, which the dictionary reader
// leaves unparsed: "A 을 기다리다", "A 에게 B 을 주다"; senses of "take A":
// "A 을 가져가다", "A 을 먹다" (take medicine), "A 을 데려가다" (take a
// person), and 약 (medicine).
const char kConsider[] = "[(OBJ NOUN1/\x0e" "LmF\x0f) \x0e" "AiFgSaDa\x0f<VERB>]";
const char kTakePartIn[] = "[(ADJUNCT A/\x0e" "Lf\x0f) \x0e" "OaGLgSaDa\x0f<VERB>]";
// The literals break after "\x0e" because a hex escape takes in each hex digit that follows it.
// Written in one piece, "\x0eAn" would read the A as part of the escape.
const char kWaitFor[] = "A \x0e" "LmF\x0f \x0e" "AnDaFnDa\x0f";
const char kGive[] = "A \x0e" "LfAf\x0f B \x0e" "LmF\x0f \x0e" "MkDa\x0f";
const char kTakeAway[] = "A \x0e" "LmF\x0f \x0e" "AaMgAaDa\x0f";
const char kTakeMedicine[] = "A \x0e" "LmF\x0f \x0e" "GeADa\x0f";
const char kTakePerson[] = "A \x0e" "LmF\x0f \x0e" "DfFgAaDa\x0f";
const char kMedicine[] = "\x0e" "LcA\x0f";
// Structured targets: [(OBJ PRESP/을) 기대하다<VERB>], [(ADJUNCT A/에) 기대다<VERB>],
// [(OBJ A/을) 기다리다<VERB>]; a flat one the reader leaves unparsed: A 에 참여하다.
const char kLookForward[] = "[(OBJ PRESP/\x0e" "LmF\x0f) \x0e" "AnDbSaDa\x0f<VERB>]";
const char kLeanAgainst[] = "[(ADJUNCT A/\x0e" "Lf\x0f) \x0e" "AnDbDa\x0f<VERB>]";
const char kWaitForStructured[] = "[(OBJ A/\x0e" "LmF\x0f) \x0e" "AnDaFnDa\x0f<VERB>]";
const char kLeaveStructured[] = "[(OBJ A/\x0e" "LmF\x0f) \x0e" "EeCaDa\x0f<VERB>]";

// One dictionary reading of a word. Several readings of one word share its vertex, and build()
// makes a chart word cell and a candidate edge out of each.
struct Reading {
  int category;
  const char *lemma;  // null: the word itself
  double prob;
  // Codes switched on in the reading's tree with set_indic, for example sym::PAST or sym::KNUM.
  // Codes that are not listed keep the state a new node has.
  std::vector<int> indicators;
};
struct Word {
  const char *text;
  std::vector<Reading> readings;
};
// One idiom as a dictionary would supply it. Senses with the same head and category end up in the
// lists of one registered head, in the order in which add_senses gets them.
struct Sense {
  const char *head;      // the head word as looked up
  int category;
  const char *pattern;
  const char *target;
};

// Fixture for the tests on hand-built charts. The chart, the idiom heads and idiom_state are
// globals, so each test starts from a reset, and a test that changes a global flag midway puts it
// back itself.
class IdiomTest : public vorlam_test::NodeTest {
 protected:
  void SetUp() override {
    vorlam_test::unstart_engine();
    NodeTest::SetUp();
    clear_sentence_caches();
    // With no head registered, the next one lands at index 0. EachReadingIsTriedOnce relies on
    // this when it reads idiom_heads[0].
    idiom_head_last = -1;
    field_code = kFieldGeneral;
    user_dic_path[0] = '\0';
    // The largest chart built with this fixture has 62 words, so none of them reaches this number.
    idiom_segment_words = 100;
    reset_parse_state();
    reset_segment_parse_state();
  }
  // Undoes the setup in reverse: the idiom state goes first, while the base fixture is still set
  // up.
  void TearDown() override {
    clear_sentence_caches();
    idiom_head_last = -1;
    NodeTest::TearDown();
  }

  // The chart of the words (one vertex each), the end marker's vertex and
  // the closing vertex; chart words and word edge lists as the segment
  // parser makes them. Returns the pass's window end.
  int build(const std::vector<Word> &words) {
    // For two words the vertices are 0 and 1 for the words, 2 for the end marker and 3 for the
    // closing vertex. So create_chart gets 4 and the function returns 3, which is also
    // chart_last_vertex.
    const int n = static_cast<int>(words.size());
    create_chart(n + 2);
    // Some tests call build() once per case without clearing the caches, so the list must start
    // empty here or the words of the last case would stay in front.
    chart_word_list = nullptr;
    // The tail pointer always addresses the link to fill next, so words are appended in sentence
    // order without a special case for the first. The cells of each word are chained in the same
    // way below.
    ChartWord **tail = &chart_word_list;
    // The loop runs to n inclusive. The extra round makes the chart word of the end marker, a
    // period.
    for (int v = 0; v <= n; ++v) {
      ChartWord *w = sent_new<ChartWord>();
      w->vertex = v;
      w->position = v;
      copy_field(w->text, v < n ? words[v].text : ".");
      *tail = w;
      tail = &w->next;
      const std::vector<Reading> end_marker = {{sym::PUNC, ".", 1.0, {}}};
      const std::vector<Reading> &readings = v < n ? words[v].readings : end_marker;
      ChartWordCell **cell_tail = &w->cells;
      for (const Reading &r : readings) {
        const char *lemma = r.lemma != nullptr ? r.lemma : w->text;
        ChartWordCell *cell = sent_new<ChartWordCell>();
        cell->category = r.category;
        copy_field(cell->epred, lemma);
        *cell_tail = cell;
        cell_tail = &cell->next;
        // Categories beyond the array's size are dropped, though their cells and edges are still
        // made. Repeated categories are not merged: two VERB readings store VERB twice.
        if (w->category_count < kChartWordCategories) w->categories[w->category_count++] = r.category;
        // The end marker keeps its chart word and cell but gets no tree and no edge, so no parse
        // can cover it.
        if (v == n) continue;
        ParseNode *t = new_parse_node();
        copy_field(t->DICT, w->text);
        set_epred(t, lemma);
        t->POS = t->CAT = r.category;
        t->PROB = r.prob;
        t->DINDEX = v;
        t->user_mark = kDicFound;
        t->PRED = new_pred_cell(lemma);
        for (int code : r.indicators) set_indic(t, code, true);
        InActiveEdge *e = new_inactive_edge(v, v + 1, r.category);
        e->origin = kOriginWord;
        e->tree = t;
        // Only an edge that the chart accepted goes on the vertex's word edge list. Adding a
        // refused one would leave the list pointing at an edge that is not in the chart.
        if (add_inactive_edge(e, v, v + 1)) add_word_edge(v, e);
      }
    }
    return n + 1;
  }

  // Registers idioms as the dictionary reader would. The first sense of a head and category
  // creates the head; later ones are turned into records and inserted into its lists. With "take
  // part" and "take part in A", both under "take" as a verb, the first registers and the second
  // joins it.
  static void add_senses(const std::vector<Sense> &senses) {
    for (const Sense &s : senses) {
      DictSense *d = sent_new<DictSense>();
      init_dic_meaning(d);
      // The sense's head field holds the whole English pattern. The word under which the idiom is
      // looked up goes to register_idiom_head separately, so "^be asleep" can be filed under "be".
      d->head = sent_copy_text(s.pattern);
      d->item_text[0] = sent_copy_text(s.target);
      // As the dictionary reader does: the parsed target, from a copy that
      // the parser may rewrite.
      char text[kDicLineSize];
      copy_field(text, s.target);
      d->item_fword[0] = parse_fword(text);
      if (find_idiom_head(s.head, s.category, 0) != nullptr) {
        IdiomListPair *lists = find_idiom_head(s.head, s.category, 0);
        for (IdiomRecord *r = build_idiom_records(d); r != nullptr;) {
          // Inserting a record relinks it into the head's lists, so its successor has to be read
          // before the insertion.
          IdiomRecord *next = r->next;
          insert_idiom_record(lists, r);
          r = next;
        }
      } else {
        // A failed ASSERT leaves only this function, not the calling test, which then goes on with
        // fewer idioms than it asked for. The pattern is printed to show which one failed.
        ASSERT_EQ(register_idiom_head(s.head, s.category, d), 1) << s.pattern;
      }
    }
  }

  // Every ordinary edge with a deep copy of its tree, to compare after a pass.
  struct Snapshot {
    // Kept for its identity. The pass may take this edge out of the chart, so in_chart is asked
    // before its tree is compared.
    const InActiveEdge *edge;
    ParseNode *copy;
  };
  // Walks the outgoing lists only. Each edge has one start vertex, so it is recorded once. Take
  // the snapshot after all edges have been added and before the pass runs.
  static std::vector<Snapshot> snapshot() {
    std::vector<Snapshot> out;
    for (int v = 0; v <= chart_last_vertex; ++v)
      for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
        out.push_back({e, copy_parse_tree(e->tree)});
    return out;
  }
  // Compares pointers, not contents, so an equal edge made later does not count as the old one. It
  // reads x->start even when x has left the chart, which means removed edges must stay in memory
  // until the test is done with them.
  static int in_chart(const InActiveEdge *x) {
    for (const InActiveEdge *e = vertex_edges(x->start, kOutgoingInActive); e != nullptr; e = e->next)
      if (e == x) return 1;
    return 0;
  }
  // The chart is whole and no edge the pass left has a changed tree.
  static void expect_untouched(const std::vector<Snapshot> &before) {
    // Edges that are gone are passed over, because a pass may remove competitors of an idiom. What
    // it may not do is change the tree of an edge that it leaves in place.
    EXPECT_EQ(check_chart(), 1);
    for (const Snapshot &s : before)
      if (in_chart(s.edge)) {
        EXPECT_TRUE(same_parse_tree(s.edge->tree, s.copy)) << s.edge->tree->EPRED;
      }
  }

  // One pass over a fresh chart of the words with the senses registered;
  // every edge it leaves must be untouched. Returns the idiom edge, if any.
  const InActiveEdge *recognize_untouched(const std::vector<Word> &words, const std::vector<Sense> &senses) {
    // The cases of a table run within one SetUp, so the caches are cleared for each case and not
    // only for each test.
    clear_sentence_caches();
    const int window = build(words);
    add_senses(senses);
    const std::vector<Snapshot> before = snapshot();
    recognize_idioms(window, 0, 0);
    expect_untouched(before);
    return idiom_edge();
  }

  // Returns the first idiom edge by start vertex and, at one vertex, the one nearest the front of
  // the list; null if there is none. Where a pass may make several, this finds only one of them.
  static const InActiveEdge *idiom_edge() {
    for (int v = 0; v <= chart_last_vertex; ++v)
      for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
        if (e->origin == kOriginIdiom) return e;
    return nullptr;
  }
  // The origin test matters: an idiom edge can have the same category as the word it replaces, and
  // it must not be counted as a surviving word parse.
  static int word_edges_at(int v, int category) {
    int n = 0;
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
      if (e->origin == kOriginWord && e->category == category) ++n;
    return n;
  }
};

// Shorthand for a word with a single reading of probability 0.9. Without a lemma the word serves
// as its own, so an inflected form needs one, as in w("took", sym::VERB, "take").
Word w(const char *text, int category = sym::NOUN, const char *lemma = nullptr, std::vector<int> indicators = {}) {
  return {text, {{category, lemma, 0.9, indicators}}};
}

// ---- matching one pattern ----

TEST_F(IdiomTest, PatternMatchAlignsCasesAndSkips) {
  struct Case {
    const char *id;
    std::vector<Word> words;
    int span_start;     // chart_span_start
    const char *pattern;
    // The vertex of the head word, which need not be the pattern's first. The elements before it
    // are matched backwards from there.
    int head, category;
    int start, end;     // -1: no match
    int negated;
  };
  const std::vector<Word> ten = {w("x0"), w("x1"), w("x2"), w("x3"), w("x4"),
                                 w("x5"), w("x6"), w("x7"), w("x8"), w("x9")};
  // The two look-back rows fix the limit for plain patterns: with the head at vertex 8 the eight
  // words before it still match, and nine before vertex 9 do not. Ends are inclusive, and skipped
  // words lie within the span: "take the part in" matches "take part in" from 0 to 3. A capital is
  // forgiven on the first word of the sentence, but "May" at vertex 1 does not match "may", even
  // with that lemma.
  const Case cases[] = {
      {"look-back-8", ten, 0, "x0 x1 x2 x3 x4 x5 x6 x7 x8", 8, sym::NOUN, 0, 8, 0},
      {"look-back-9-too-far", ten, 0, "x0 x1 x2 x3 x4 x5 x6 x7 x8 x9", 9, sym::NOUN, -1, -1, 0},
      {"never-before-span-start", ten, 2, "x1 x2 x3", 3, sym::NOUN, -1, -1, 0},
      {"inside-span", ten, 1, "x1 x2 x3", 3, sym::NOUN, 1, 3, 0},
      {"capital-at-start", {w("Even", sym::ADV), w("so", sym::ADV)}, 0, "even so", 0, sym::ADV, 0, 1, 0},
      {"month-is-not-may",
       {w("in", sym::PREP), w("May", sym::NOUN, "may")}, 0, "in may", 0, sym::PREP, -1, -1, 0},
      {"capital-pattern-word", {w("in", sym::PREP), w("May", sym::NOUN)}, 0, "in May", 0, sym::PREP, 0, 1, 0},
      {"the-skipped",
       {w("take", sym::VERB), w("the", sym::DET), w("part"), w("in", sym::PREP)}, 0, "take part in", 0, sym::VERB,
       0, 3, 0},
      {"the-not-before-there", {w("over", sym::PREP), w("the", sym::DET), w("there", sym::ADV)}, 0, "over there", 0,
       sym::PREP, -1, -1, 0},
      {"not-skipped",
       {w("is", sym::VERB, "be"), w("not", sym::ADV), w("in", sym::PREP), w("use")}, 0, "be in use", 0, sym::VERB,
       0, 3, 1},
      {"before-comma", {w("even", sym::ADV), w("so", sym::ADV), w(",", sym::PUNC), w("it", sym::PRON)}, 0,
       "even so", 0, sym::ADV, 0, 1, 0},
      {"slot-fails-plain", {w("take", sym::VERB), w("part"), w("in", sym::PREP), w("games")}, 0, "take part in A", 0,
       sym::VERB, -1, -1, 0},
      {"words-run-out", {w("take", sym::VERB), w("part")}, 0, "take part in", 0, sym::VERB, -1, -1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    build(c.words);
    // Set after build(), so that nothing done while the chart is made can replace the case's
    // value.
    chart_span_start = c.span_start;
    idiom_notes = IdiomMatchNotes{};
    // Vertex 0 is a real position, so "no negation seen" has to be -1. Notes left at zero would
    // claim a negation at the first word.
    idiom_notes.negation_position = -1;
    PatternElement *pattern = compile_pattern(c.pattern, 2);
    // The last argument asks for a plain match, in which a slot cannot be filled; "take part in A"
    // therefore fails here. The slot tests further down pass 0.
    const int matched = match_idiom_pattern(c.head, c.category, pattern, 1);
    EXPECT_EQ(matched, c.start >= 0 ? 1 : 0);
    // The positions mean something only after a match. If one was found where none was expected,
    // the check above has already reported it.
    if (matched && c.start >= 0) {
      EXPECT_EQ(idiom_state.match_start, c.start);
      EXPECT_EQ(idiom_state.match_end, c.end);
      EXPECT_EQ(idiom_notes.negated, c.negated);
    }
  }
}

// The chart and the pattern stay the same, and only the loose flag changes between the two calls,
// so the flag alone must account for the different answers.
TEST_F(IdiomTest, LooseMatchingIgnoresCaseInShortSegments) {
  build({w("in", sym::PREP), w("MAY", sym::NOUN)});
  PatternElement *pattern = compile_pattern("in may", 2);
  idiom_state.loose = 0;
  EXPECT_EQ(match_idiom_pattern(0, sym::PREP, pattern, 1), 0);
  idiom_state.loose = 1;
  EXPECT_EQ(match_idiom_pattern(0, sym::PREP, pattern, 1), 1);
  // idiom_state outlives the test, so the flag goes back to strict matching.
  idiom_state.loose = 0;
}

// ---- the pass ----

TEST_F(IdiomTest, PassMakesIdiomEdges) {
  struct Case {
    const char *id;
    std::vector<Word> words;
    std::vector<Sense> senses;
    // The end vertex is one past the last word, unlike match_end, which is the last word itself.
    // "right away" on words 2 and 3 gives an edge from 2 to 4.
    int start, end;          // the idiom edge's vertices; -1: no idiom
    int category, pos, cat;  // of the edge; of its tree
    std::vector<int> indicators;
  };
  // A mark in the pattern sets the category whatever the head is: "right away (ADV)" is filed
  // under an adjective and makes an adverb edge. "the same" is filed under ADJ although the chart
  // reads "the" as DET. "running" is a verb form that makes a noun edge, while its tree keeps CAT
  // VERB. This is why the edge's category and the tree's POS and CAT are checked separately.
  const Case cases[] = {
      {"plain-adverb",
       {w("do", sym::VERB), w("it", sym::PRON), w("right", sym::ADJ), w("away", sym::ADV)},
       {{"right", sym::ADJ, "right away (ADV)", kAtOnce}}, 2, 4, sym::ADV, sym::ADV, sym::ADV, {sym::PSIMOD}},
      {"negated-verb",
       {w("is", sym::VERB, "be"), w("not", sym::ADV), w("asleep", sym::ADJ)},
       {{"be", sym::VERB, "^be asleep", kFallAsleep}}, 0, 3, sym::VERB, sym::VERB, sym::VERB, {sym::NEG, sym::PSIMOD}},
      {"the-as-adj-head",
       {w("the", sym::DET), w("same", sym::ADJ), w("day")},
       {{"the", sym::ADJ, "the same (ADV)", kAtOnce}}, 0, 2, sym::ADV, sym::ADV, sym::DET, {sym::INDEF}},
      {"gerund-noun",
       {w("running", sym::VERB, "run", {sym::PRESPFORM}), w("is", sym::VERB, "be")},
       {{"run", sym::VERB, "running", kTakePart}}, 0, 1, sym::NOUN, sym::NOUN, sym::VERB, {sym::SINGULAR, sym::PLUR}},
      {"frozen-sentence",
       {w("thank", sym::VERB), w("you", sym::PRON)},
       {{"thank", sym::VERB, "thank you (FRZ)", kTakePart}}, 0, 2, sym::SENT, sym::FRZ, sym::SENT, {}},
      {"preposition-as-pp",
       {w("in", sym::PREP), w("front", sym::NOUN), w("of", sym::PREP), w("it", sym::PRON)},
       {{"in", sym::PREP, "in front of", kAtOnce}}, 0, 3, sym::PREP, sym::NOUN, sym::PP, {sym::PPN}},
      {"adj-phrase-as-noun",
       {w("free", sym::ADJ), w("of", sym::PREP), w("charge", sym::NOUN)},
       {{"free", sym::ADJ, "free of charge", kFreeOfCharge}}, 0, 3, sym::NOUN, sym::NOUN, sym::NOUN, {}},
      {"no-head-no-idiom", {w("take", sym::VERB), w("part")}, {}, -1, -1, 0, 0, 0, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    const InActiveEdge *e = recognize_untouched(c.words, c.senses);
    if (c.start < 0) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    // ASSERT because the next lines read the edge. It ends the whole test, so later cases are not
    // run after a miss.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->start, c.start);
    EXPECT_EQ(e->end, c.end);
    EXPECT_EQ(e->category, c.category);
    EXPECT_EQ(e->tree->POS, c.pos);
    EXPECT_EQ(e->tree->CAT, c.cat);
    EXPECT_EQ(e->tree->IDIOM, 1);
    EXPECT_EQ(e->tree->PROB, 1.0);
    // Only the listed indicators are required. Others on the tree are neither expected nor
    // reported.
    for (int code : c.indicators) EXPECT_TRUE(test_indic(e->tree, code)) << symbol_name(code);
    // Every ordinary edge starting inside a made idiom of several words is gone.
    for (int v = c.start; c.end - c.start > 1 && v < c.end; ++v)
      for (const InActiveEdge *x = vertex_edges(v, kOutgoingInActive); x != nullptr; x = x->next) {
        // Covers the vertices from the idiom's start up to, but not including, its end; an edge
        // that begins at the end vertex is free to stay. One-word idioms are left out here, since
        // their pattern can ask for the word's parses to be kept.
        EXPECT_EQ(x->origin, kOriginIdiom) << "vertex " << v;
      }
  }
}

TEST_F(IdiomTest, OneWordIdiomScoresAndKeepsParsesByItsFlag) {
  struct Case {
    const char *id, *pattern;
    int adv_edges_left;
  };
  // The two patterns differ only in the leading quote mark. Without it the idiom replaces the
  // adverb reading of the word; with it the word edge and the idiom edge stand side by side.
  const Case cases[] = {{"removes-competitors", "presently", 0}, {"literal-keeps", "' presently", 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    clear_sentence_caches();
    const int window = build({w("presently", sym::ADV), w("go", sym::VERB)});
    add_senses({{"presently", sym::ADV, c.pattern, kAtOnce}});
    recognize_idioms(window, 0, 0);
    const InActiveEdge *e = idiom_edge();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->end - e->start, 1);
    EXPECT_DOUBLE_EQ(e->tree->SCORE, kOneWordIdiomScore);
    EXPECT_EQ(e->category, sym::ADV);
    EXPECT_EQ(word_edges_at(0, sym::ADV), c.adv_edges_left);
    EXPECT_EQ(check_chart(), 1);
  }
}

TEST_F(IdiomTest, EachReadingIsTriedOnce) {
  // Two VERB readings with one lemma are one distinct word edge.
  const int window = build({{"took", {{sym::VERB, "take", 0.9, {}}, {sym::VERB, "take", 0.5, {}}}},
                            w("part"), w("in", sym::PREP)});
  add_senses({{"take", sym::VERB, "take part in", kTakePart}});
  // "take" is the only head registered, so it has index 0. The count must rise by one and not by
  // two, though the word carries two readings.
  const int before = idiom_heads[0].use_count;
  recognize_idioms(window, 0, 0);
  EXPECT_EQ(idiom_heads[0].use_count, before + 1);
  ASSERT_NE(idiom_edge(), nullptr);
}

TEST_F(IdiomTest, NestedPassRestoresTheOuterState) {
  const int window = build({w("right", sym::ADJ), w("away", sym::ADV)});
  add_senses({{"right", sym::ADJ, "right away (ADV)", kAtOnce}});
  // Values that the pass would not arrive at by itself: its own match runs from 0 to 1. If it
  // failed to restore the outer state, these fields would show it.
  idiom_state.match_start = 7;
  idiom_state.match_end = 9;
  idiom_state.span_lo = 3;
  idiom_state.span_hi = 2;
  // Raised only for the nested call and lowered right after it, since the guard is a global that
  // later passes would see.
  nested_idiom_guard = 1;
  recognize_idioms(window, 0, 1);
  nested_idiom_guard = 0;
  // Shows that the inner pass really matched something. Without this the unchanged fields below
  // would prove nothing.
  EXPECT_NE(idiom_edge(), nullptr);
  EXPECT_EQ(idiom_state.match_start, 7);
  EXPECT_EQ(idiom_state.match_end, 9);
  EXPECT_EQ(idiom_state.span_lo, 3);
  EXPECT_EQ(idiom_state.span_hi, 2);
}

// ---- scores ----

TEST_F(IdiomTest, IdiomTreeScoresExactly) {
  struct Case {
    const char *id, *pattern;
    int category;
    double base_score, expect;
    int func = sym::EMPTY_RELATION;
  };
  // The factor for length is 1 + 0.2 per element, so two elements give 1.4 and three give 1.6,
  // while a single one gives 0.97. In the low-base row 0.5 x 1.704 is 0.852, which is raised to
  // 1.0, so the score is 1.55 x 1.6 x 1.25 = 3.1. The frozen row comes to 138.663.
  const Case cases[] = {
      // a fixed sentence x 30
      {"frozen", "thank you", sym::FRZ, 1.0, 1.55 * 1.704 * 1.4 * 30.0 * 1.25, sym::FRZ},
      // s := 1.0 above 1.0; (1 + 0.55) x 1.0 x 0.97 for one element; x 1.25
      {"one-element", "presently", sym::VERB, 2.0, 1.55 * 0.97 * 1.25},
      // s := 0.5 x 1.704, raised to 1.0 by the point score; x (1 + 0.2 x 3); x 1.25
      {"three-elements-low-base", "in front of", sym::VERB, 0.5, 1.55 * 1.6 * 1.25},
      // 1.0 x 1.704 as it is; an adverb x 2.5
      {"three-elements-adverb", "every now and", sym::ADV, 1.0, 1.55 * 1.704 * 1.6 * 2.5 * 1.25},
      {"preposition", "in front of", sym::PREP, 1.0, 1.55 * 1.704 * 1.6 * 2.5 * 1.25},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    build({w("x")});
    IdiomRecord record{};
    ParseNode *base = vorlam_test::word("x", 0, c.category);
    base->SCORE = c.base_score;
    // The relation is set on the base because the score is derived from it: the frozen row passes
    // FRZ both as the category and here.
    base->FUNC = c.func;
    PatternElement *target = compile_pattern(kAtOnce, 1);
    ParseNode *node = make_idiom_tree(0, 0, c.category, target, compile_pattern(c.pattern, 2), base, 1, &record);
    EXPECT_NEAR(node->SCORE, c.expect, 1e-9);
    EXPECT_EQ(base->SCORE, c.base_score);  // the base is copied, never changed
  }
}

TEST_F(IdiomTest, PointScoreWeighsSlotFillers) {
  struct Case {
    const char *id, *slot;
    double expect;
  };
  // m := 2.0 x 1.5 x 0.5 = 1.5; a := 1 + weight - 1.
  const Case cases[] = {{"lexical", "NOUN1", (13.0 + 0.55) * 1.5},
                        {"phrase", "A", (7.5 + 0.55) * 1.5},
                        {"clause", "TO_INF", (10.35 + 0.55) * 1.5}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *node = vorlam_test::word("x", 0, sym::VERB);
    ParseNode *filler = vorlam_test::word("y", 1);
    filler->SCORE = 2.0;
    filler->PROB = 0.5;
    // The filler hangs on a second cell behind the node's own word. The cell's text is the slot
    // name that point_score goes by.
    node->PRED->next = new_pred_cell(c.slot);
    node->PRED->next->slot = filler;
    EXPECT_NEAR(point_score(node, 1.5), c.expect, 1e-9);
  }
  EXPECT_NEAR(point_score(vorlam_test::word("x", 0), 0.3), 1.55, 1e-12);  // no filler: 1.55 x max(b, 1)
}

// ---- the small decisions ----

TEST_F(IdiomTest, CategoryFromTarget) {
  struct Case {
    const char *id;
    int c;
    const char *target;
    int start, end, expect;
  };
  // Start and end are inclusive word positions here, so 0 to 0 is one word. Rows that start at 0
  // begin with the preposition of the chart below; those that start at 1 do not. The same target
  // turns a noun into a verb but leaves an adverb or a conjunction as it is.
  const Case cases[] = {
      {"verb-ending", sym::NOUN, kFallAsleep, 1, 2, sym::VERB},
      {"adverb-keeps-verb-ending", sym::ADV, kFallAsleep, 1, 2, sym::ADV},
      {"attributive", sym::NOUN, kFreeOfCharge, 1, 2, sym::ADJ},
      {"phrase-after-preposition", sym::NOUN, kAtOnce, 0, 1, sym::PP},
      {"one-word-stays", sym::NOUN, kAtOnce, 0, 0, sym::NOUN},
      {"adjective-read-as-noun", sym::ADJ, kAtOnce, 1, 2, sym::NOUN},
      {"conjunction-stays", sym::CONJ, kFallAsleep, 1, 2, sym::CONJ},
  };
  build({w("in", sym::PREP), w("x"), w("y")});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(idiom_category_from_target(c.c, compile_pattern(c.target, 1), c.start, c.end), c.expect);
  }
}

TEST_F(IdiomTest, OverlapWithTheLastIdiom) {
  build({w("a"), w("b"), w("c"), w("d"), w("e"), w("f")});  // last vertex 7
  struct Case {
    const char *id;
    int s, e, a, b, expect;
  };
  // The candidate runs from s to e, the last idiom from a to b. Touching is no overlap: 0 to 2
  // ends where 2 to 4 begins. Covering the last idiom entirely, as 1 to 5 does, is none either;
  // lying inside it or crossing one of its ends is.
  const Case cases[] = {{"whole-sentence", 0, 6, 2, 4, 0}, {"before", 0, 2, 2, 4, 0}, {"after", 4, 5, 2, 4, 0},
                        {"inside", 2, 3, 2, 4, 1},         {"across-end", 3, 5, 2, 4, 1},
                        {"across-start", 1, 3, 2, 4, 1},   {"covering", 1, 5, 2, 4, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(overlaps_last_idiom(c.s, c.e, c.a, c.b), c.expect);
  }
}

// "Let's go home": "let A go" ends on "go", where "go home", made first,
// begins and reaches further; the earlier idiom yields, or "home" was lost.
TEST_F(IdiomTest, AnIdiomEndingWhereTheLastOneStartsYields) {
  struct Case {
    const char *id;
    int s, e, a, b, expect;
  };
  // Ends are inclusive here: "let A go" is 0 to 2 and "go home" 2 to 3. The answer is yes only if
  // the match has more than one word and the last idiom goes on beyond the shared word. The start
  // 8 with end -1 stands for no idiom made so far.
  const Case cases[] = {{"ends-on-its-first-word", 0, 2, 2, 3, 1}, {"before-it", 0, 1, 2, 3, 0},
                        {"same-span", 2, 3, 2, 3, 0},               {"last-is-one-word", 0, 2, 2, 2, 0},
                        {"one-word-match", 2, 2, 2, 3, 0},          {"no-idiom-yet", 0, 2, 8, -1, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(ends_where_last_idiom_starts(c.s, c.e, c.a, c.b), c.expect);
  }
}

TEST_F(IdiomTest, PlainOrSlotMatch) {
  struct Case {
    const char *id, *plain, *slot;
    int expect;
  };
  // An answer of 1 keeps the plain match. The slot pattern wins only where it has all the words of
  // the plain one and goes on from there; with equal words the plain match is kept.
  const Case cases[] = {
      {"slot-extends-plain", "take part", "take part in A", 0},
      {"same-words", "take part in", "take part in", 1},
      {"phrase-slot-against-word", "take part in", "take A in", 1},
      {"plain-longer", "take part in it", "take part", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(prefer_plain_match(compile_pattern(c.plain, 2), compile_pattern(c.slot, 2)), c.expect);
  }
}

TEST_F(IdiomTest, QueriesOutsideTheChartAnswerNo) {
  build({w("may", sym::VERB, nullptr, {sym::MODAL}), w("go", sym::VERB)});
  EXPECT_EQ(chart_word(-1), nullptr);
  // The closing vertex is part of the chart but holds no word. The last chart word is the end
  // marker, one vertex before it.
  EXPECT_EQ(chart_word(chart_last_vertex), nullptr);
  EXPECT_EQ(is_modal_at(0), 1);
  EXPECT_EQ(is_modal_at(-1), 0);
  EXPECT_EQ(is_modal_at(chart_last_vertex + 3), 0);
  EXPECT_EQ(word_prob_above(nullptr, sym::VERB, 0.0), 0);
  // A start before the chart searches from its beginning, so "go" is found at vertex 1. The answer
  // for a missing word is -1, because 0 is a valid position.
  EXPECT_EQ(find_word_from(-5, "go"), 1);
  EXPECT_EQ(find_word_from(0, "come"), -1);
  EXPECT_EQ(vertex_word_edges(chart_last_vertex), nullptr);
  remove_consumed_word_edges(chart_last_vertex);
  // Both ends lie outside the chart and are cut to it, which makes this a removal of all edges.
  // The checks below confirm that none is left at either word.
  remove_span_edges(-3, chart_last_vertex + 5);
  EXPECT_EQ(check_chart(), 1);
  EXPECT_EQ(vertex_edges(0, kOutgoingInActive), nullptr);
  EXPECT_EQ(vertex_edges(1, kIncommingInActive), nullptr);  // unlinked from both lists
}

TEST_F(IdiomTest, PossessivesOfPersonSlots) {
  for (const char *word : {"my", "your", "his", "her", "its", "our", "their"}) {
    SCOPED_TRACE(word);
    const char *text = korean_possessive_text(word);
    ASSERT_NE(text, nullptr);
    // The byte that opens a stretch of Korean letter code, as in the targets at the top.
    EXPECT_EQ(text[0], '\x0e');
  }
  EXPECT_EQ(korean_possessive_text("mine"), nullptr);
}


// ---- slot idioms ----

// Hand-made slot matches and point records for the ranking and filling tests.
PointRecord *point_record(int number, InActiveEdge *filler, int next_position) {
  // The number tells which slot the record fills; the tests use 1000 for the first slot and 1001
  // for the second. A caller that needs an open slot, alternatives or a following record sets
  // those fields afterwards.
  PointRecord *r = sent_new<PointRecord>();
  r->number = number;
  r->complete = 1;
  r->next_position = next_position;
  r->filler = filler;
  return r;
}

// Makes an edge with a one-node tree but does not put it in the chart; a test that needs it there
// calls add_inactive_edge. POS and CAT both get the edge's category, so callers that pass a phrase
// or clause category often set POS to the word's own class afterwards.
InActiveEdge *filler_edge(int start, int end, int category, const char *word, double score) {
  InActiveEdge *e = new_inactive_edge(start, end, category);
  e->tree = new_parse_node();
  copy_field(e->tree->DICT, word);
  set_epred(e->tree, word);
  e->tree->POS = e->tree->CAT = category;
  e->tree->PROB = 1.0;
  e->tree->SCORE = score;
  e->tree->DINDEX = start;
  e->tree->PRED = new_pred_cell(word);
  return e;
}

// Builds the records of one sense without registering a head, so a pass would not find them.
// Unlike add_senses it stores no parsed target.
IdiomRecord *slot_record(const char *pattern, const char *target) {
  DictSense *d = sent_new<DictSense>();
  init_dic_meaning(d);
  d->head = sent_copy_text(pattern);
  d->item_text[0] = sent_copy_text(target);
  return build_idiom_records(d);
}

TEST_F(IdiomTest, SlotPatternsFindTheirSpans) {
  struct Case {
    const char *id;
    std::vector<Word> words;
    const char *pattern;
    int head, category;
    int matched;
    int slot_start, slot_end, next_position, open;
  };
  const std::vector<Word> take_into = {w("take", sym::VERB), w("the", sym::DET), w("cost"), w("into", sym::PREP),
                                       w("account")};
  // Seven words are enough for the limit tested here: a head at vertex 5 has five words before it,
  // one more than a slot pattern may look back.
  const std::vector<Word> ten = {w("x0"), w("x1"), w("x2"), w("x3"), w("x4"), w("x5"), w("x6")};
  // Slot ends are exclusive. In "take the cost into account" the article is skipped, the slot
  // covers vertices 2 to 3, and matching resumes at 5, behind "account". A slot that closes the
  // pattern stays open, since no later word fixes its end; its next position is then not compared.
  // With slots the look-back reaches four words, against eight for plain patterns.
  const Case cases[] = {
      {"noun-after-article", take_into, "^take NOUN1 into account", 0, sym::VERB, 1, 2, 3, 5, 0},
      {"look-back-4", ten, "x0 x1 x2 x3 x4 NOUN1", 4, sym::NOUN, 1, 5, 6, 0, 1},
      {"look-back-5-too-far", ten, "x0 x1 x2 x3 x4 x5 NOUN1", 5, sym::NOUN, 0, 0, 0, 0, 0},
      {"num-digit", {w("give", sym::VERB), w("3", sym::ADJ, nullptr, {sym::KNUM}), w("points")},
       "give NUM1 points", 0, sym::VERB, 1, 1, 2, 3, 0},
      {"num-word", {w("give", sym::VERB), w("three", sym::ADJ, nullptr, {sym::KNUM}), w("points")},
       "give NUM1 points", 0, sym::VERB, 1, 1, 2, 3, 0},
      {"num-not-thousands", {w("give", sym::VERB), w("thousands", sym::NOUN, nullptr, {sym::KNUM}), w("points")},
       "give NUM1 points", 0, sym::VERB, 0, 0, 0, 0, 0},
      {"slot-not-at-comma", {w("wait", sym::VERB), w("for", sym::PREP), w(",", sym::PUNC), w("him", sym::PRON)},
       "wait for A", 0, sym::VERB, 0, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    build(c.words);
    idiom_notes = IdiomMatchNotes{};
    // As in the plain test, -1 stands for no negation, because 0 is a real vertex.
    idiom_notes.negation_position = -1;
    const int matched = match_idiom_pattern(c.head, c.category, compile_pattern(c.pattern, 2), 0);
    EXPECT_EQ(matched, c.matched);
    if (!matched || !c.matched) continue;
    ASSERT_NE(idiom_notes.span, nullptr);
    EXPECT_EQ(idiom_notes.span->start, c.slot_start);
    EXPECT_EQ(idiom_notes.span->end, c.slot_end);
    EXPECT_EQ(idiom_notes.span->complete, 1);
    EXPECT_EQ(idiom_notes.span->open, c.open);
    if (!c.open) {
      EXPECT_EQ(idiom_notes.span->next_position, c.next_position);
    }
  }
}

TEST_F(IdiomTest, PassMakesSlotIdiomEdges) {
  struct Case {
    const char *id;
    std::vector<Word> words;
    std::vector<Sense> senses;
    int start, end, category;  // -1: no idiom edge
    const char *filler;        // EPRED of the bound slot filler
    int negated;
  };
  // The head is looked up by lemma, so "took" finds "take". In the second case the idiom starts at
  // its own first word, vertex 2, and leaves "did not" outside. In the third an adverb stands
  // where the noun should be, so nothing can fill the slot and no edge is made.
  const Case cases[] = {
      {"noun-slot",
       {w("took", sym::VERB, "take", {sym::PAST}), w("the", sym::DET), w("cost"), w("into", sym::PREP), w("account")},
       {{"take", sym::VERB, "^take NOUN1 into account", kConsider}}, 0, 5, sym::VERB, "cost", 0},
      {"head-mid-sentence",
       {w("did", sym::VERB, "do"), w("not", sym::ADV), w("take", sym::VERB), w("cost"), w("into", sym::PREP),
        w("account")},
       {{"take", sym::VERB, "^take NOUN1 into account", kConsider}}, 2, 6, sym::VERB, "cost", 0},
      {"no-filler",
       {w("take", sym::VERB), w("quickly", sym::ADV), w("into", sym::PREP), w("account")},
       {{"take", sym::VERB, "^take NOUN1 into account", kConsider}}, -1, -1, 0, nullptr, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    const InActiveEdge *e = recognize_untouched(c.words, c.senses);
    if (c.start < 0) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->start, c.start);
    EXPECT_EQ(e->end, c.end);
    EXPECT_EQ(e->category, c.category);
    const ParseNode *bound = nullptr;
    // Only a cell with a bound filler has its slot set. These patterns have one slot each, so the
    // last such cell is the only one.
    for (const PredCell *p = e->tree->PRED; p != nullptr; p = p->next)
      if (p->slot != nullptr) bound = p->slot;
    ASSERT_NE(bound, nullptr);
    EXPECT_STREQ(bound->EPRED, c.filler);
    EXPECT_EQ(test_indic(e->tree, sym::PSIMOD), 1);
  }
}

TEST_F(IdiomTest, SlotIdiomWinsOnlyWhenPreferredAndMade) {
  struct Case {
    const char *id;
    int noun_phrase;     // the grammar has a noun phrase over "games"
    const char *expect;  // the idiom edge's English pattern
  };
  // Both idioms match the words. The one with the slot is preferred, but it needs a phrase to
  // bind; without a noun phrase over "games" the pass has to fall back on the plain "take part"
  // and not end up with no idiom.
  const Case cases[] = {
      {"slot-made", 1, "take part in A"},
      {"slot-matched-not-made", 0, "take part"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    clear_sentence_caches();
    const int window = build({w("take", sym::VERB), w("part"), w("in", sym::PREP), w("games", sym::NOUN, "game")});
    if (c.noun_phrase) {
      InActiveEdge *np = filler_edge(3, 4, sym::NP, "game", 1.2);
      np->tree->POS = sym::NOUN;
      // Marks the edge as the grammar's own work, so that it is not taken for a word edge or an
      // idiom edge.
      np->origin = kOriginMain;
      ASSERT_EQ(add_inactive_edge(np, 3, 4), 1);
    }
    add_senses({{"take", sym::VERB, "take part", kTakePart}, {"take", sym::VERB, "take part in A", kTakePartIn}});
    recognize_idioms(window, 0, 0);
    EXPECT_EQ(check_chart(), 1);
    const InActiveEdge *e = idiom_edge();
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->tree->multiword, c.expect);
  }
}

TEST_F(IdiomTest, StructuredTargetTokensNameTheirSlots) {
  struct Case {
    const char *id, *target, *pattern;
    int named;
    const char *slots;  // the slot elements' names after naming, blank-joined
  };
  const Case cases[] = {
      {"particle", "[(ADJUNCT A/\x0e" "Lf\x0f) \x0e" "AnDbDa\x0f<VERB>]", "lean_against A", 1, "A"},
      {"numbered-slot", "[(OBJ NOUN1/\x0e" "LmF\x0f) \x0e" "AiFgSaDa\x0f<VERB>]", "take NOUN1 into account", 1,
       "NOUN1"},
      {"no-particle", "[(OBJ NOUN1) \x0e" "AiFgSaDa\x0f<VERB>]", "take NOUN1 into account", 1, "NOUN1"},
      {"two-slots", "[(ADJUNCT A/\x0e" "LfAf\x0f) (OBJ B/\x0e" "LmF\x0f) \x0e" "MkDa\x0f<VERB>]", "give A B", 2,
       "A B"},
      // A meta the English does not fill stays a word: binding it would
      // leave the idiom without a filler.
      {"meta-not-in-pattern", "[(OBJ B/\x0e" "LmF\x0f) \x0e" "MkDa\x0f<VERB>]", "give A", 0, ""},
      {"relation-is-no-slot", "[(OBJ A/\x0e" "LmF\x0f) \x0e" "MkDa\x0f<VERB>]", "give OBJ", 0, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    PatternElement *target = compile_pattern(c.target, 1);
    // Naming changes the target's elements in place: a word that matches a slot of the English
    // pattern becomes a slot element. The walk below reads the same list to see which ones did.
    EXPECT_EQ(name_structured_slots(target, compile_pattern(c.pattern, 2)), c.named);
    std::string slots;
    for (const PatternElement *x = target; x != nullptr; x = x->next)
      if (x->kind == kElementSlot) slots += (slots.empty() ? "" : " ") + std::string(x->text);
    EXPECT_EQ(slots, c.slots);
  }
}

TEST_F(IdiomTest, StructuredTargetBindsItsFiller) {
  struct Filler {
    int start, end;
    const char *word;
    std::vector<int> indicators;
    const char *after = nullptr;  // a word the phrase ends with, its modifier ("ago")
  };
  struct Case {
    const char *id;
    std::vector<Word> words;
    std::vector<Filler> fillers;  // noun phrases the grammar has built
    Sense sense;
    int end;             // the idiom edge's end; -1: no idiom edge
    const char *filler;  // EPRED of the bound filler
  };
  const Case cases[] = {
      {"phrasal-verb", {w("leaned_against", sym::VERB, "lean_against"), w("the", sym::DET), w("wall")},
       {{1, 3, "wall", {}}}, {"lean_against", sym::VERB, "lean_against A", kLeanAgainst}, 3, "wall"},
      // An open slot takes the whole phrase, not the first word of it.
      {"longest-phrase", {w("wait", sym::VERB), w("for", sym::PREP), w("old", sym::ADJ), w("friends")},
       {{2, 3, "old", {}}, {2, 4, "friend", {}}}, {"wait", sym::VERB, "wait for A", kWaitForStructured}, 4,
       "friend"},
      // "for two hours" says how long: no object of "wait for", and "two"
      // alone is only a part of that phrase.
      {"duration", {w("wait", sym::VERB), w("for", sym::PREP), w("two", sym::ADJ), w("hours")},
       {{2, 3, "two", {sym::KNUM}}, {2, 4, "hour", {sym::TIME}}}, {"wait", sym::VERB, "wait for A", kWaitForStructured},
       -1, nullptr},
      // "an hour ago" says when, before now: no object of "leave"; the
      // place left is.
      {"time-ago", {w("left", sym::VERB, "leave"), w("an", sym::DET), w("hour"), w("ago", sym::ADV)},
       {{1, 4, "hour", {sym::TIME}, "ago"}}, {"leave", sym::VERB, "leave A", kLeaveStructured}, -1, nullptr},
      {"place-left", {w("left", sym::VERB, "leave"), w("the", sym::DET), w("house")},
       {{1, 3, "house", {}}}, {"leave", sym::VERB, "leave A", kLeaveStructured}, 3, "house"},
      // Unparsed, the target would put the slot's name where the Korean
      // word goes: no idiom.
      {"flat-unparsed", {w("take", sym::VERB), w("part"), w("in", sym::PREP), w("games", sym::NOUN, "game")},
       {{3, 4, "game", {}}}, {"take", sym::VERB, "take part in A", "A \x0e" "Lf\x0f \x0e" "OaGLgSaDa\x0f"}, -1,
       nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    clear_sentence_caches();
    const int window = build(c.words);
    // The phrases go in before the snapshot is taken, so the check that the pass leaves trees
    // alone covers them too.
    for (const Filler &f : c.fillers) {
      InActiveEdge *np = filler_edge(f.start, f.end, sym::NP, f.word, 1.2);
      np->tree->POS = sym::NOUN;
      np->origin = kOriginMain;
      for (int code : f.indicators) set_indic(np->tree, code, true);
      if (f.end - f.start == 2) {
        // "two hours": the number is the noun's modifier.
        ParseNode *number = new_parse_node();
        set_epred(number, "two");
        // Each phrase of two words gets this modifier, including "the wall" and "old friends". It
        // counts as a number only under a noun of time, so only "two hours" looks like a duration.
        set_indic(number, sym::KNUM, test_indic(np->tree, sym::TIME) != 0);
        attach_child(np->tree, sym::AMODS, number);
      }
      if (f.after != nullptr) {
        ParseNode *after = new_parse_node();
        set_epred(after, f.after);
        // The position of the phrase's last word. For "an hour ago" on vertices 1 to 4 this is 3,
        // where "ago" stands.
        after->DINDEX = f.end - 1;
        attach_child(np->tree, sym::AMODS, after);
      }
      ASSERT_EQ(add_inactive_edge(np, f.start, f.end), 1);
    }
    add_senses({c.sense});
    const std::vector<Snapshot> before = snapshot();
    recognize_idioms(window, 0, 0);
    expect_untouched(before);
    EXPECT_EQ(check_chart(), 1);
    const InActiveEdge *e = idiom_edge();
    if (c.end < 0) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->start, 0);
    EXPECT_EQ(e->end, c.end);
    // The parsed target goes with the tree to restructuring, and the filler
    // is the child that its slot names.
    EXPECT_NE(e->tree->kstruct, nullptr);
    const ParseNode *bound = nullptr;
    for (const PredCell *p = e->tree->PRED; p != nullptr; p = p->next)
      if (p->slot != nullptr) bound = p->slot;
    ASSERT_NE(bound, nullptr);
    EXPECT_STREQ(bound->EPRED, c.filler);
    const ParseNode *child = nullptr;
    // The child must be the very node that the slot holds and not an equal copy, hence the
    // comparison of pointers.
    for (const AttrsCell *a = e->tree->ATTRS; a != nullptr; a = a->next)
      if (a->child == bound) child = a->child;
    EXPECT_NE(child, nullptr);
  }
}

TEST_F(IdiomTest, StructuredTargetBindsAClauseSlot) {
  const int window = build({w("look_forward", sym::VERB), w("to", sym::PREP),
                            w("seeing", sym::VERB, "see", {sym::PRESPFORM}), w("you", sym::PRON)});
  // The participle clause the grammar builds over "seeing you".
  InActiveEdge *clause = filler_edge(2, 4, sym::PRESP, "see", 1.3);
  // filler_edge has set POS to the clause category. The clause is headed by a verb, so the word
  // class is put right while CAT stays PRESP.
  clause->tree->POS = sym::VERB;
  clause->origin = kOriginMain;
  ASSERT_EQ(add_inactive_edge(clause, 2, 4), 1);
  add_senses({{"look_forward", sym::VERB, "^look_forward to PRESP", kLookForward}});
  recognize_idioms(window, 0, 0);
  EXPECT_EQ(check_chart(), 1);
  const InActiveEdge *e = idiom_edge();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->start, 0);
  // The edge takes in the whole clause "seeing you" and does not stop after its first word.
  EXPECT_EQ(e->end, 4);
  const ParseNode *bound = nullptr;
  for (const PredCell *p = e->tree->PRED; p != nullptr; p = p->next)
    if (p->slot != nullptr) bound = p->slot;
  ASSERT_NE(bound, nullptr);
  EXPECT_STREQ(bound->EPRED, "see");
}

TEST_F(IdiomTest, RankingPassesOverTheFailedWinner) {
  build({w("wait", sym::VERB), w("for", sym::PREP), w("him", sym::PRON)});
  SlotMatch *a = sent_new<SlotMatch>();
  SlotMatch *b = sent_new<SlotMatch>();
  a->valid = b->valid = 1;
  a->record = slot_record("wait A", kWaitFor);
  b->record = slot_record("wait for A", kWaitFor);
  a->next = b;
  // Each call returns the best match that is still valid and marks it invalid in the list. A
  // caller whose winner cannot be made simply calls again and gets the runner-up.
  SlotMatch *first = rank_slot_matches(a);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->record, b->record);  // the word before the slot ranks higher
  EXPECT_EQ(b->valid, 0);
  EXPECT_EQ(a->valid, 1);
  SlotMatch *second = rank_slot_matches(a);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->record, a->record);
  // The match comes back cut off from the others, although a was linked to b.
  EXPECT_EQ(second->next, nullptr);
  // With both matches used up the answer is null, which ends the caller's retries.
  EXPECT_EQ(rank_slot_matches(a), nullptr);
}

TEST_F(IdiomTest, FillingDecaysAndDropsWeakRunnerUps) {
  build({w("wait", sym::VERB), w("for", sym::PREP), w("him", sym::PRON), w("her", sym::PRON), w("them", sym::PRON)});
  IdiomRecord *record = slot_record("wait for A", kWaitFor);
  ParseNode *base = new_parse_node();
  set_epred(base, "wait");
  base->POS = base->CAT = sym::VERB;
  base->SCORE = 1.0;
  // Each call builds a new list of three records over the same vertices that differ only in the
  // filler word. Their scores are equal, so any difference between the resulting trees comes from
  // the filling itself.
  auto fill = [&](int level, double filler_score) {
    PointRecord *list = point_record(1000, filler_edge(2, 3, sym::NP, "him", filler_score), 3);
    list->next = point_record(1000, filler_edge(2, 3, sym::NP, "her", filler_score), 3);
    list->next->next = point_record(1000, filler_edge(2, 3, sym::NP, "them", filler_score), 3);
    for (PointRecord *r = list; r != nullptr; r = r->next) {
      r->filler->tree->POS = sym::PRON;
      set_epred(r->filler->tree, r->filler->tree->DICT);
    }
    idiom_state.leading_mode = 0;
    return fill_point_records(list, sym::VERB, record->fwords[0], base, 0, 0, nullptr, record->pattern, -1, level,
                              record, -1);
  };
  EXPECT_EQ(fill(1, 1.0), 2);
  std::vector<double> scores;
  // Inserting at the front reverses the order of the vertex list, so that scores[0] is the
  // undecayed tree. Each one after it keeps 0.98 of the score before: 0.98 for the second and 0.98
  // x 0.98 = 0.9604 for the third.
  for (const InActiveEdge *e = vertex_edges(0, kOutgoingInActive); e != nullptr; e = e->next)
    if (e->origin == kOriginIdiom) scores.insert(scores.begin(), e->tree->SCORE);
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_NEAR(scores[1] / scores[0], 0.98, 1e-12);
  EXPECT_NEAR(scores[2] / scores[0], 0.9604, 1e-12);
  EXPECT_EQ(check_chart(), 1);
  // A runner-up whose fillers score next to nothing keeps no tree.
  build({w("wait", sym::VERB), w("for", sym::PREP), w("him", sym::PRON), w("her", sym::PRON), w("them", sym::PRON)});
  EXPECT_EQ(fill(6, 0.0001), 0);
  EXPECT_EQ(idiom_edge(), nullptr);
  // An empty list of records is allowed and fills nothing.
  EXPECT_EQ(fill_point_records(nullptr, sym::VERB, record->fwords[0], base, 0, 0, nullptr, record->pattern, -1, 1,
                               record, -1),
            0);
}

TEST_F(IdiomTest, FillingCapsTheAlternativesOfASubSlot) {
  std::vector<Word> words = {w("give", sym::VERB), w("it", sym::PRON)};
  // Together with "give" and "it" this makes 62 words, one "x" for each alternative of the second
  // slot.
  for (int i = 0; i < 60; ++i) words.push_back(w("x"));
  build(words);
  IdiomRecord *record = slot_record("give A B", kGive);
  ParseNode *base = new_parse_node();
  base->POS = sym::VERB;
  PointRecord *r = point_record(1000, filler_edge(1, 2, sym::NP, "it", 1.0), 0);
  r->open = 1;
  // The 60 fillers are chained as alternatives of one and the same slot, not as 60 slots: all have
  // number 1001. Filler i covers the word at vertex 2 + i.
  SubFiller **tail = &r->sub;
  for (int i = 0; i < 60; ++i) {
    SubFiller *f = sent_new<SubFiller>();
    f->number = 1001;
    f->filler = filler_edge(2 + i, 3 + i, sym::NP, "x", 1.0);
    *tail = f;
    tail = &f->alternative;
  }
  idiom_state.leading_mode = 0;
  fill_point_records(r, sym::VERB, record->fwords[0], base, 0, 0, nullptr, record->pattern, -1, 1, record, -1);
  int made = 0;
  for (const InActiveEdge *e = vertex_edges(0, kOutgoingInActive); e != nullptr; e = e->next)
    if (e->origin == kOriginIdiom) ++made;
  EXPECT_EQ(made, 31);  // 49 copies filled, at most 31 held back
  EXPECT_EQ(check_chart(), 1);
}

TEST_F(IdiomTest, TargetChosenByFillers) {
  build({w("take", sym::VERB), w("the", sym::DET), w("thing")});
  struct Case {
    const char *id, *filler;
    std::vector<int> indicators;
    int sense;  // the sense index chosen; -1 for target 0
  };
  // The indices count the extra senses of the record, so -1 means that no condition was met and
  // the record's default target is kept.
  const Case cases[] = {
      {"by-word", "medicine", {}, 0},
      {"by-feature", "child", {sym::HUMAN}, 1},
      {"none-met", "box", {}, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    IdiomRecord *record = slot_record("^take A", kTakeAway);
    record->sense_flag = 1;
    record->string_count = 2;
    record->strings[0] = sent_copy_text(kTakeMedicine);
    record->strings[1] = sent_copy_text(kTakePerson);
    // One condition line per sense. The first line of the chain below belongs to strings[0] and
    // the second to strings[1].
    record->pair_count[0] = record->pair_count[1] = 1;
    DictPairLine *p0 = sent_new<DictPairLine>();
    copy_field(p0->head, "A");
    p0->pair_count = 1;
    // A condition on the word: the sense applies if the filler of slot A is "medicine".
    p0->english[0] = sent_copy_text("medicine");
    p0->korean[0] = sent_copy_text(kMedicine);
    DictPairLine *p1 = sent_new<DictPairLine>();
    copy_field(p1->head, "A");
    p1->pair_count = 1;
    // Here the English side names no particular word, and the condition is the indicator in
    // braces. "child" meets it through sym::HUMAN and not through its spelling.
    p1->english[0] = sent_copy_text("~");
    p1->korean[0] = sent_copy_text("{+HUMAN}");
    p0->next = p1;
    record->pairs = p0;
    InActiveEdge *f = filler_edge(1, 3, sym::NP, c.filler, 1.0);
    f->tree->POS = sym::NOUN;
    for (int code : c.indicators) set_indic(f->tree, code, true);
    PointRecord *points = point_record(1000, f, 3);
    int out[3];
    PatternElement *t = choose_target_sense(record, points, out);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(out[2], c.sense);
    // These targets consist of the slot, its particle and the verb. Only the third element differs
    // between them, so it tells which target was chosen.
    const char *expect = c.sense < 0 ? record->fwords[0]->next->next->text
                                     : compile_pattern(record->strings[c.sense], 0)->next->next->text;
    EXPECT_STREQ(t->next->next->text, expect);
  }
}

TEST_F(IdiomTest, SlotFitTestsLeaveTheChartTreesAlone) {
  build({w("know", sym::VERB), w("that", sym::CONJ), w("he"), w("came", sym::VERB)});
  // A clause "that he came" over vertices 1..4.
  InActiveEdge *clause = filler_edge(1, 4, sym::RLCL, "come", 1.5);
  clause->tree->CAT = sym::RLCL;
  clause->tree->POS = sym::VERB;
  // The clause carries "that" as a function word, and its subject below has one of its own. The
  // test follows the subject's cell to see on which tree it gets removed.
  FwordCell *that = sent_new<FwordCell>();
  copy_field(that->text, "that");
  clause->tree->FWORD = that;
  ParseNode *subject = new_parse_node();
  set_epred(subject, "he");
  subject->FWORD = sent_new<FwordCell>();
  copy_field(subject->FWORD->text, "he");
  attach_child(clause->tree, sym::SUBJ, subject);
  ASSERT_EQ(add_inactive_edge(clause, 1, 4), 1);
  ParseNode *before = copy_parse_tree(clause->tree);
  SlotSpan *s = new_slot_span(1, sym::SENT, category_number("THAT_CLAUSE"), compile_pattern("THAT_CLAUSE", 2));
  s->end = 4;
  s->complete = 1;
  EXPECT_EQ(filler_fits_slot(0, clause, s), 1);
  // Collecting adapts a filler to its slot, and here that drops the function word of the clause's
  // subject. It has to happen on a copy, because the same chart tree can still serve other parses.
  PointRecord *points = collect_slot_fillers(s);
  ASSERT_NE(points, nullptr);
  EXPECT_TRUE(same_parse_tree(clause->tree, before));
  EXPECT_NE(points->filler->tree, clause->tree);
  EXPECT_EQ(get_child_role(points->filler->tree, sym::SUBJ)->FWORD, nullptr);
  // The chart's own tree still has the cell that the filler's copy has lost.
  EXPECT_NE(get_child_role(clause->tree, sym::SUBJ)->FWORD, nullptr);
}

// ---- real sentences ----

class RealIdiomTest : public ::testing::Test {
 protected:
  // These tests need the real lexicon, so the engine is started on the data root under the build
  // directory. If that fails, the fatal assertion keeps the test body from running and prints the
  // engine's own message.
  void SetUp() override {
    ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  }
  void TearDown() override {
    release_sent_pool();
    close_lexicon_files();
  }
};

TEST_F(RealIdiomTest, IdiomsOfRealSentences) {
  struct Case {
    const char *id, *sentence, *pattern;
    int start, end, category, negated;
  };
  // End vertices are one past the last word. In "The printer is not in use." the words from "is"
  // to "use" have positions 2 to 5, so the edge runs from 2 to 6 with the skipped "not" inside it.
  // "still" is skipped in the same way but does not negate.
  const Case cases[] = {
      {"adverb", "At least three people came.", "at least", 0, 2, sym::ADV, 0},
      {"before-comma", "Even so, it works.", "even so", 0, 2, sym::ADV, 0},
      {"be-idiom-negated", "The printer is not in use.", "be in use", 2, 6, sym::VERB, 1},
      {"adverb-inside", "The printer was still in use.", "be in use", 2, 6, sym::VERB, 0},
      // A conjunction's idiom over noun phrases is one noun phrase, which a
      // verb can take as its subject or object.
      {"conjunction-subject", "Both Tom and Ann came.", "both A and B", 0, 4, sym::NOUN, 0},
      {"conjunction-object", "I like both apples and oranges.", "both A and B", 2, 6, sym::NOUN, 0},
      // The last conjunct is a whole noun phrase: a phrase after it stays
      // outside ("through the dialog"), and a filler that would cut a noun
      // off its compound ("vector" of "vector graphic data") makes no idiom
      // (start -1).
      {"conjunction-before-pp", "You can design both cards and labels through the dialog.", "both A and B", 3, 7,
       sym::NOUN, 0},
      {"conjunction-cut-compound", "It contains both bitmap and vector graphic data.", "both A and B", -1, -1,
       sym::NOUN, 0},
      // The "not" of the "be" before an adjective idiom is the idiom's,
      // though it stands before the idiom's words; a slot idiom and a plain one.
      {"adjective-after-be", "He is able to come.", "able TO_INF", 2, 5, sym::ADJ, 0},
      {"adjective-after-be-not", "He is not able to come.", "able TO_INF", 3, 6, sym::ADJ, 1},
      {"adjective-after-be-never", "He was never able to swim.", "able TO_INF", 3, 6, sym::ADJ, 1},
      {"plain-adjective-after-be-not", "The project is not environmentally friendly.", "environmentally friendly", 4, 6,
       sym::ADJ, 1},
      // A "not" before the adjective without "be" is no negation of it.
      {"adjective-not-after-be", "Not able to come, he stayed.", "able TO_INF", 1, 4, sym::ADJ, 0},
      // A slot that ends the pattern and begins with a possessive takes the
      // noun phrase; the longer phrases the parse builds round "its" alone
      // ("its [header is saved]") stand for nothing.
      {"possessive-open-slot", "The file including its header is saved.", "including A", 2, 5, sym::ADV, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Each sentence starts with an empty pool. Nothing from the case before may be used beyond
    // this point.
    release_sent_pool();
    const int window = build_idiom_chart(c.sentence);
    ASSERT_GT(window, 0);
    recognize_idioms(window, 0, 0);
    EXPECT_EQ(check_chart(), 1);
    const InActiveEdge *found = nullptr;
    // Real sentences can hold several idioms, so the search goes by the English pattern and not
    // just by origin. It stops at the first vertex that has a match.
    for (int v = 0; v <= chart_last_vertex && found == nullptr; ++v)
      for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
        if (e->origin == kOriginIdiom && e->tree->multiword != nullptr &&
            std::string(e->tree->multiword) == c.pattern)
          found = e;
    if (c.start < 0) {
      // Only the named pattern must be missing; other idioms may well have been made.
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->start, c.start);
    EXPECT_EQ(found->end, c.end);
    EXPECT_EQ(found->category, c.category);
    // Compared in both directions: a negation on an idiom that should have none fails as well as a
    // missing one.
    EXPECT_EQ(test_indic(found->tree, sym::NEG), c.negated);
  }
}

}  // namespace
