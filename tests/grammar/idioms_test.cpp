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
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/pattern.h"
#include "tests/support/node_support.h"

using namespace vorlam;

namespace {

// Korean targets in the letter code.
const char kAtOnce[] = "\x0e" "MmAJn\x0f";             // 즉시 (an adverb)
const char kFallAsleep[] = "\x0e" "MaGDmFDa\x0f";       // 잠들다 (a verb)
const char kTakePart[] = "\x0e" "OaGLgSaDa\x0f";        // 참여하다 (a verb)
const char kFreeOfCharge[] = "\x0e" "GkFjLnC\x0f";      // 무료인 (an attributive)

struct Reading {
  int category;
  const char *lemma;  // null: the word itself
  double prob;
  std::vector<int> indicators;
};
struct Word {
  const char *text;
  std::vector<Reading> readings;
};
struct Sense {
  const char *head;      // the head word as looked up
  int category;
  const char *pattern;
  const char *target;
};

class IdiomTest : public vorlam_test::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    clear_sentence_caches();
    idiom_head_last = -1;
    field_code = kFieldGeneral;
    user_dic_path[0] = '\0';
    idiom_segment_words = 100;
    reset_parse_state();
    reset_segment_parse_state();
  }
  void TearDown() override {
    clear_sentence_caches();
    idiom_head_last = -1;
    NodeTest::TearDown();
  }

  // The chart of the words (one vertex each), the end marker's vertex and
  // the closing vertex; chart words and word edge lists as the segment
  // parser makes them. Returns the pass's window end.
  int build(const std::vector<Word> &words) {
    const int n = static_cast<int>(words.size());
    create_chart(n + 2);
    chart_word_list = nullptr;
    ChartWord **tail = &chart_word_list;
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
        if (w->category_count < kChartWordCategories) w->categories[w->category_count++] = r.category;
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
        if (add_inactive_edge(e, v, v + 1)) add_word_edge(v, e);
      }
    }
    return n + 1;
  }

  static void add_senses(const std::vector<Sense> &senses) {
    for (const Sense &s : senses) {
      DictSense *d = sent_new<DictSense>();
      init_dic_meaning(d);
      d->head = sent_copy_text(s.pattern);
      d->item_text[0] = sent_copy_text(s.target);
      if (find_idiom_head(s.head, s.category, 0) != nullptr) {
        IdiomListPair *lists = find_idiom_head(s.head, s.category, 0);
        for (IdiomRecord *r = build_idiom_records(d); r != nullptr;) {
          IdiomRecord *next = r->next;
          insert_idiom_record(lists, r);
          r = next;
        }
      } else {
        ASSERT_EQ(register_idiom_head(s.head, s.category, d), 1) << s.pattern;
      }
    }
  }

  // Every ordinary edge with a deep copy of its tree, to compare after a pass.
  struct Snapshot {
    const InActiveEdge *edge;
    ParseNode *copy;
  };
  static std::vector<Snapshot> snapshot() {
    std::vector<Snapshot> out;
    for (int v = 0; v <= chart_last_vertex; ++v)
      for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
        out.push_back({e, copy_parse_tree(e->tree)});
    return out;
  }
  static int in_chart(const InActiveEdge *x) {
    for (const InActiveEdge *e = vertex_edges(x->start, kOutgoingInActive); e != nullptr; e = e->next)
      if (e == x) return 1;
    return 0;
  }
  // The chart is whole and no edge the pass left has a changed tree.
  static void expect_untouched(const std::vector<Snapshot> &before) {
    EXPECT_EQ(check_chart(), 1);
    for (const Snapshot &s : before)
      if (in_chart(s.edge)) {
        EXPECT_TRUE(same_parse_tree(s.edge->tree, s.copy)) << s.edge->tree->EPRED;
      }
  }

  static const InActiveEdge *idiom_edge() {
    for (int v = 0; v <= chart_last_vertex; ++v)
      for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
        if (e->origin == kOriginIdiom) return e;
    return nullptr;
  }
  static int word_edges_at(int v, int category) {
    int n = 0;
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
      if (e->origin == kOriginWord && e->category == category) ++n;
    return n;
  }
};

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
    int head, category;
    int start, end;     // -1: no match
    int negated;
  };
  const std::vector<Word> ten = {w("x0"), w("x1"), w("x2"), w("x3"), w("x4"),
                                 w("x5"), w("x6"), w("x7"), w("x8"), w("x9")};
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
    chart_span_start = c.span_start;
    idiom_notes = IdiomMatchNotes{};
    idiom_notes.negation_position = -1;
    PatternElement *pattern = compile_pattern(c.pattern, 2);
    const int matched = match_idiom_pattern(c.head, c.category, pattern, 1);
    EXPECT_EQ(matched, c.start >= 0 ? 1 : 0);
    if (matched && c.start >= 0) {
      EXPECT_EQ(idiom_state.match_start, c.start);
      EXPECT_EQ(idiom_state.match_end, c.end);
      EXPECT_EQ(idiom_notes.negated, c.negated);
    }
  }
}

TEST_F(IdiomTest, LooseMatchingIgnoresCaseInShortSegments) {
  build({w("in", sym::PREP), w("MAY", sym::NOUN)});
  PatternElement *pattern = compile_pattern("in may", 2);
  idiom_state.loose = 0;
  EXPECT_EQ(match_idiom_pattern(0, sym::PREP, pattern, 1), 0);
  idiom_state.loose = 1;
  EXPECT_EQ(match_idiom_pattern(0, sym::PREP, pattern, 1), 1);
  idiom_state.loose = 0;
}

// ---- the pass ----

TEST_F(IdiomTest, PassMakesIdiomEdges) {
  struct Case {
    const char *id;
    std::vector<Word> words;
    std::vector<Sense> senses;
    int start, end;          // the idiom edge's vertices; -1: no idiom
    int category, pos, cat;  // of the edge; of its tree
    std::vector<int> indicators;
  };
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
    clear_sentence_caches();
    const int window = build(c.words);
    add_senses(c.senses);
    const auto before = snapshot();
    recognize_idioms(window, 0, 0);
    expect_untouched(before);
    const InActiveEdge *e = idiom_edge();
    if (c.start < 0) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->start, c.start);
    EXPECT_EQ(e->end, c.end);
    EXPECT_EQ(e->category, c.category);
    EXPECT_EQ(e->tree->POS, c.pos);
    EXPECT_EQ(e->tree->CAT, c.cat);
    EXPECT_EQ(e->tree->IDIOM, 1);
    EXPECT_EQ(e->tree->PROB, 1.0);
    for (int code : c.indicators) EXPECT_TRUE(test_indic(e->tree, code)) << symbol_name(code);
    // Every ordinary edge starting inside a made idiom of several words is gone.
    for (int v = c.start; c.end - c.start > 1 && v < c.end; ++v)
      for (const InActiveEdge *x = vertex_edges(v, kOutgoingInActive); x != nullptr; x = x->next) {
        EXPECT_EQ(x->origin, kOriginIdiom) << "vertex " << v;
      }
  }
}

TEST_F(IdiomTest, OneWordIdiomScoresAndKeepsParsesByItsFlag) {
  struct Case {
    const char *id, *pattern;
    int adv_edges_left;
  };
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
  const int before = idiom_heads[0].use_count;
  recognize_idioms(window, 0, 0);
  EXPECT_EQ(idiom_heads[0].use_count, before + 1);
  ASSERT_NE(idiom_edge(), nullptr);
}

TEST_F(IdiomTest, NestedPassRestoresTheOuterState) {
  const int window = build({w("right", sym::ADJ), w("away", sym::ADV)});
  add_senses({{"right", sym::ADJ, "right away (ADV)", kAtOnce}});
  idiom_state.match_start = 7;
  idiom_state.match_end = 9;
  idiom_state.span_lo = 3;
  idiom_state.span_hi = 2;
  nested_idiom_guard = 1;
  recognize_idioms(window, 0, 1);
  nested_idiom_guard = 0;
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
  const Case cases[] = {{"whole-sentence", 0, 6, 2, 4, 0}, {"before", 0, 2, 2, 4, 0}, {"after", 4, 5, 2, 4, 0},
                        {"inside", 2, 3, 2, 4, 1},         {"across-end", 3, 5, 2, 4, 1},
                        {"across-start", 1, 3, 2, 4, 1},   {"covering", 1, 5, 2, 4, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(overlaps_last_idiom(c.s, c.e, c.a, c.b), c.expect);
  }
}

TEST_F(IdiomTest, PlainOrSlotMatch) {
  struct Case {
    const char *id, *plain, *slot;
    int expect;
  };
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
  EXPECT_EQ(chart_word(chart_last_vertex), nullptr);
  EXPECT_EQ(is_modal_at(0), 1);
  EXPECT_EQ(is_modal_at(-1), 0);
  EXPECT_EQ(is_modal_at(chart_last_vertex + 3), 0);
  EXPECT_EQ(word_prob_above(nullptr, sym::VERB, 0.0), 0);
  EXPECT_EQ(find_word_from(-5, "go"), 1);
  EXPECT_EQ(find_word_from(0, "come"), -1);
  EXPECT_EQ(vertex_word_edges(chart_last_vertex), nullptr);
  remove_consumed_word_edges(chart_last_vertex);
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
    EXPECT_EQ(text[0], '\x0e');
  }
  EXPECT_EQ(korean_possessive_text("mine"), nullptr);
}

// ---- real sentences ----

class RealIdiomTest : public ::testing::Test {
 protected:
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
  const Case cases[] = {
      {"adverb", "At least three people came.", "at least", 0, 2, sym::ADV, 0},
      {"before-comma", "Even so, it works.", "even so", 0, 2, sym::ADV, 0},
      {"be-idiom-negated", "The printer is not in use.", "be in use", 2, 6, sym::VERB, 1},
      {"adverb-inside", "The printer was still in use.", "be in use", 2, 6, sym::VERB, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    release_sent_pool();
    const int window = build_idiom_chart(c.sentence);
    ASSERT_GT(window, 0);
    recognize_idioms(window, 0, 0);
    EXPECT_EQ(check_chart(), 1);
    const InActiveEdge *found = nullptr;
    for (int v = 0; v <= chart_last_vertex && found == nullptr; ++v)
      for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
        if (e->origin == kOriginIdiom && e->tree->multiword != nullptr &&
            std::string(e->tree->multiword) == c.pattern)
          found = e;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->start, c.start);
    EXPECT_EQ(found->end, c.end);
    EXPECT_EQ(found->category, c.category);
    EXPECT_EQ(test_indic(found->tree, sym::NEG), c.negated);
  }
}

}  // namespace
