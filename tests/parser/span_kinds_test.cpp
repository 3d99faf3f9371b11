// Span kinds, the coordination join and the reordering of two, three and
// four spans, on lattices made by hand. Every case that moves words also
// passes the word accounting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parser/span_fixture.h"

using namespace vorlam;
using namespace vorlam_test;

namespace {

constexpr int P = sym::PREP;

// A sentence of spans with the kinds given, and what the reordering makes of it.
struct ReorderCase {
  const char *id;
  std::vector<Row> rows;
  std::vector<int> kinds;
  int rule;
  const char *words, *spans, *chain;
};

class SpanKindsTest : public SpansTest {
 protected:
  static std::string kinds() {
    std::string out;
    for (const SpanRecord *s = span_list; s != nullptr; s = s->next)
      out += (out.empty() ? "" : " ") + std::to_string(s->kind);
    return out;
  }
  // Spans from the commas with the kinds given, one a span.
  void spans_with_kinds(const std::vector<int> &ks) {
    spans_from_commas();
    std::size_t i = 0;
    for (SpanRecord *s = span_list; s != nullptr && i < ks.size(); s = s->next) s->kind = ks[i++];
  }
  // Every word keeps its leaf's position and is accounted for.
  void expect_reordered(const ReorderCase &c, int span_count) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    spans_with_kinds(c.kinds);
    reorder_spans();
    EXPECT_EQ(reorder_span_count, span_count);
    EXPECT_EQ(reorder_rule, c.rule);
    EXPECT_EQ(words(), c.words);
    EXPECT_EQ(spans(), c.spans);
    EXPECT_EQ(chain(), c.chain);
    for (int p = 0; p < lattice_size; p++) EXPECT_EQ(word_lattice[p]->leaf->DINDEX, p);
    expect_accounted();
  }
};

// A clause "we left" whose subject is marked as one (201) and whose verb is finite.
const Row kWe = {"we", {{R, 0.8, {}, nullptr, {201}}}};
const Row kLeft = {"left", {{V, 0.8, {sym::PASTFORM}, "leave"}}};
const Row kComma = {",", {{U, 0.9}}};
const Row kStop = {".", {{U, 0.9}}};

TEST_F(SpanKindsTest, KindsOfSpans) {
  struct Case {
    const char *id;
    std::vector<Row> rows;
    const char *question;  // "?" for a question
    const char *kinds;
  };
  const Case cases[] = {
      {"yes", {{"yes", {{D, 0.8}}}, kComma, kWe, kLeft, kStop}, "", "11 15"},
      {"one-pronoun", {{"it", {{R, 0.8}}}, kComma, kWe, kLeft, kStop}, "", "21 15"},
      {"one-verb", {kWe, kLeft, kComma, {"run", {{V, 0.8}}}, kStop}, "", "15 22"},
      {"for-example",
       {{"for", {{P, 0.8}}}, {"example", {{N, 0.8}}}, kComma, kWe, kLeft, kStop}, "", "103 15"},
      // A phrase of the table matches whole words only.
      {"thoughtful-is-no-though",
       {{"thoughtful", {{A, 0.8}}}, {"people", {{N, 0.8}}}, kComma, kWe, kLeft, kStop}, "", "13 15"},
      {"that-island-is-no-that-is",
       {kWe, kLeft, kComma, {"that", {{T, 0.8}}}, {"island", {{N, 0.8}}}, kStop}, "", "15 0"},
      {"that-is",
       {kWe, kLeft, kComma, {"that", {{R, 0.8}}}, {"is", {{V, 0.8, {}, "be"}}}, kStop}, "", "15 113"},
      {"any-time",
       {{"any", {{T, 0.8}}}, {"time", {{N, 0.8}}}, {"you", {{R, 0.8}}}, {"come", {{V, 0.8}}}, kComma, kWe, kLeft,
        kStop},
       "", "20 15"},
      {"time-phrase", {{"last", {{A, 0.8}}}, {"week", {{N, 0.8, {sym::TIME}}}}, kComma, kWe, kLeft, kStop}, "",
       "11 15"},
      {"short-prep-phrase",
       {{"in", {{P, 0.8}}}, {"the", {{T, 0.8}}}, {"morning", {{N, 0.8, {sym::TIME}}}}, kComma, kWe, kLeft, kStop},
       "", "12 15"},
      {"reporting-clause",
       {kWe, kLeft, kComma, {"he", {{R, 0.8}}}, {"said", {{V, 0.8, {sym::PASTFORM, sym::PASTPFORM}, "say"}}}, kComma,
        {"and", {{C, 0.8, {}, nullptr, {214}}}}, {"ran", {{V, 0.8, {sym::PASTFORM}, "run"}}}, kStop},
       "", "15 14 77"},
      {"relative-clause",
       {{"the", {{T, 0.8}}}, {"man", {{N, 0.8}}}, kComma, {"who", {{R, 0.8}}}, {"came", {{V, 0.8, {sym::PASTFORM}, "come"}}},
        kComma, kLeft, kStop},
       "", "21 16 22"},
      // In a question a wh-clause of its own is no relative clause, nor a sentence.
      {"question-where",
       {{"you", {{R, 0.8}}}, {"know", {{V, 0.8}}}, kComma, {"where", {{D, 0.8}}}, {"did", {{V, 0.8, {sym::DOVERB, sym::PASTFORM}, "do"}}},
        {"he", {{R, 0.8, {}, nullptr, {201}}}}, {"go", {{V, 0.8}}}, {"?", {{U, 0.9}}}},
       "?", "15 0"},
      // "once" before a clause of its own opens it; before a time phrase it
      // is the adverb, and after a first span it stays as the span reads.
      {"once-clause", {{"once", {{D, 0.8}}}, kWe, kLeft, kComma, kWe, kLeft, kStop}, "", "20 15"},
      {"once-a-week",
       {{"once", {{D, 0.8}}}, {"a", {{T, 0.8}}}, {"week", {{N, 0.8, {sym::TIME}}}}, kComma, kWe, kLeft, kStop}, "",
       "11 15"},
      {"once-after-a-span", {kWe, kLeft, kComma, {"once", {{D, 0.8}}}, kWe, kLeft, kStop}, "", "15 15"},
      {"present-participle",
       {{"walking", {{V, 0.8, {sym::PRESPFORM}, "walk"}}}, {"home", {{N, 0.8}}}, kComma, kWe, kLeft, kStop}, "",
       "17 15"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    sentence_mark = c.question[0] == '?' ? '?' : '.';
    spans_from_commas();
    assign_span_kinds();
    EXPECT_EQ(kinds(), c.kinds);
    expect_accounted();
  }
}

TEST_F(SpanKindsTest, ThenAfterASpanBecomesTheCoordinatorAnd) {
  put({kWe, {"ate", {{V, 0.8, {sym::PASTFORM}, "eat"}}}, kComma, {"then", {{D, 0.8}}}, kWe, kLeft, kStop});
  spans_from_commas();
  assign_span_kinds();
  EXPECT_STREQ(word_lattice[3]->leaf->DICT, "and");
  EXPECT_EQ(word_lattice[3]->category, C);
  EXPECT_TRUE(lattice_has_feature(3, 214));
  EXPECT_FALSE(lattice_has_feature(3, 200));
  ASSERT_GT(rewrite_log_count, 0);
  EXPECT_STREQ(rewrite_log[rewrite_log_count - 1].words, "then");
  // Every span before it is a sentence and it has its own subject and verb:
  // joined as a sentence.
  EXPECT_EQ(kinds(), "15 83");
  EXPECT_EQ(segment_join_kind, 7);
  EXPECT_EQ(join_start_segment, span_list->next->segment);
}

TEST_F(SpanKindsTest, CoordinatedSpans) {
  struct Case {
    const char *id;
    std::vector<Row> rows;
    const char *words, *spans, *kinds;
    int join_kind;
  };
  const Row kAnd = {"and", {{C, 0.8, {}, nullptr, {214}}}};
  const Row kOr = {"or", {{C, 0.8, {}, nullptr, {214}}}};
  const Row kCan = {"can", {{V, 0.8, {sym::MODAL}}}};
  const Row kWalk = {"walk", {{V, 0.8, {sym::INFFORM}}}};
  const Row kRun = {"run", {{V, 0.8, {sym::INFFORM}}}};
  const Case cases[] = {
      {"prepositional-member",
       {{"in", {{P, 0.8}}}, {"the", {{T, 0.8}}}, {"morning", {{N, 0.8, {sym::TIME}}}}, kComma, kAnd, {"in", {{P, 0.8}}},
        {"the", {{T, 0.8}}}, {"evening", {{N, 0.8}}}, kComma, kWe, kLeft, kStop},
       "in the morning , and in the evening , we left .", "0..2 4..7 9..10", "12 78 15", 1},
      // A short "or" span that no rule places joins the span before it.
      {"short-or-absorbed", {kWe, kCan, kWalk, kComma, kOr, kRun, kStop}, "we can walk or run .", "0..4", "0", 0},
      {"short-and-any-tree", {kWe, kCan, kWalk, kComma, kAnd, kRun, kStop}, "we can walk , and run .", "0..2 4..5",
       "15 77", 8},
      {"noun-member",
       {{"the", {{T, 0.8}}}, {"dogs", {{N, 0.8, {sym::PLUR}}}}, kComma, kAnd, {"the", {{T, 0.8}}},
        {"cats", {{N, 0.8, {sym::PLUR}}}}, kComma, kWe, kLeft, kStop},
       "the dogs , and the cats , we left .", "0..1 3..5 7..8", "21 82 15", 6},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    spans_from_commas();
    assign_span_kinds();
    EXPECT_EQ(words(), c.words);
    EXPECT_EQ(spans(), c.spans);
    EXPECT_EQ(kinds(), c.kinds);
    EXPECT_EQ(segment_join_kind, c.join_kind);
    if (c.join_kind != 0) {
      ASSERT_NE(join_start_segment, nullptr);
      EXPECT_EQ(join_start_segment->spans[0]->kind, std::stoi(std::string(c.kinds).substr(std::string(c.kinds).find(' ') + 1)));
    }
    expect_accounted();
  }
}

TEST_F(SpanKindsTest, TheLastNounPhraseAfterASubordinateClauseIsAVerbPhraseWhenItCanBeOne) {
  put({{"if", {{C, 0.8, {}, nullptr, {213}}}}, {"you", {{R, 0.8, {}, nullptr, {201}}}}, {"can", {{V, 0.8, {sym::MODAL}}}},
       kComma, {"call", {{N, 0.8}, {V, 0.3, {sym::INFFORM}}}}, {"home", {{N, 0.8}}}, kStop});
  spans_from_commas();
  assign_span_kinds();
  EXPECT_EQ(kinds(), "20 22");
}

// ---- cut choice ----

TEST_F(SpanKindsTest, ACutListOfCoordinatorsOnlyGivesNoCut) {
  put({{"a", {{N, 0.8}}}, {"and", {{C, 0.8, {}, nullptr, {214}}}}, {"b", {{N, 0.8}}}, {"or", {{C, 0.8, {}, nullptr, {214}}}},
       {"c", {{N, 0.8}}}, kStop});
  spans_from_commas();
  cut_point_count = cut_marker_count = 0;
  for (int p : {1, 3}) {
    cut_points[cut_point_count++] = p;
    cut_markers[cut_marker_count++] = p;
  }
  const int kinds[] = {6, 6};
  choose_cut_general(2, kinds, span_list);
  EXPECT_EQ(cut_point_count, 0);
}

// ---- reordering ----

TEST_F(SpanKindsTest, ThreeSpans) {
  const Row kSaid = {"said", {{V, 0.8, {sym::PASTFORM, sym::PASTPFORM}, "say"}}};
  const ReorderCase cases[] = {
      // "He said, in fact, that he left": the phrase goes first, the clause joins its verb.
      {"clause-before-phrase",
       {{"he", {{R, 0.8, {}, nullptr, {201}}}}, kSaid, kComma, {"in", {{P, 0.8}}}, {"fact", {{N, 0.8}}}, kComma,
        {"that", {{C, 0.8, {}, nullptr, {219}}}}, {"he", {{R, 0.8}}}, kLeft, kStop},
       {15, 12, 0}, 6, "in fact , he said that he left .", "0..1 3..7", "[0..1][3..7]"},
      // A noun phrase before a relative clause: the clause is parsed before it.
      {"noun-before-relative",
       {{"the", {{T, 0.8}}}, {"man", {{N, 0.8}}}, kComma, {"who", {{R, 0.8, {}, nullptr, {203}}}},
        {"came", {{V, 0.8, {sym::PASTFORM}, "come"}}}, kComma, kLeft, kStop},
       {0, 16, 22}, 8, "the man , who came , left .", "0..1 3..4 6..6", "[0..1][6..6]"},
      // "we say it rains": the clause after "say" is cut off and goes first,
      // parsed before the span, the phrase before it too; the phrase then
      // moves before the span ending in its verb, which takes the last clause.
      {"object-clause-first",
       {kWe, {"say", {{V, 0.8, {}, "say"}}}, {"it", {{R, 0.8, {}, nullptr, {211}}}}, {"rains", {{V, 0.8, {sym::SGPRES3}, "rain"}}},
        kComma, {"at", {{P, 0.8}}}, {"noon", {{N, 0.8}}}, kComma, kWe, kLeft, kStop},
       {15, 12, 15}, 6, "it rains at noon , we say we left .", "0..1 2..3 5..8", "[5..8]"},
      {"nothing-applies",
       {kWe, kLeft, kComma, kWe, kLeft, kComma, kWe, kLeft, kStop}, {15, 15, 15}, 0,
       "we left , we left , we left .", "0..1 3..4 6..7", "[0..1][3..4][6..7]"},
  };
  for (const ReorderCase &c : cases) expect_reordered(c, 3);
}

TEST_F(SpanKindsTest, FourSpans) {
  const ReorderCase cases[] = {
      // A lone coordinator between commas takes the clause after it.
      {"lone-coordinator",
       {kWe, kLeft, kComma, {"and", {{C, 0.8, {}, nullptr, {214}}}}, kComma, kWe, kLeft, kComma, kWe, kLeft, kStop},
       {15, 0, 15, 15}, 1, "we left , and we left , we left .", "0..1 3..5 7..8", "[0..1][3..5][7..8]"},
      // A clause ending in its verb before a phrase: the phrase goes first.
      {"verb-before-phrase",
       {kWe, kLeft, kComma, {"at", {{P, 0.8}}}, {"noon", {{N, 0.8}}}, kComma, {"home", {{N, 0.8}}}, kComma, kWe, kLeft,
        kStop},
       {15, 12, 21, 15}, 2, "at noon , we left home , we left .", "0..1 3..5 7..8", "[0..1][3..5][7..8]"},
  };
  for (const ReorderCase &c : cases) expect_reordered(c, 4);
}

TEST_F(SpanKindsTest, TwoSpansCutAWhClauseBeforeAPreposition) {
  put({kWe, {"know", {{V, 0.8}}}, {"where", {{D, 0.8, {}, nullptr, {213}}}}, {"in", {{P, 0.8}}}, {"the", {{T, 0.8}}},
       {"city", {{N, 0.8}}}, kComma, kWe, kLeft, kStop});
  spans_with_kinds({15, 15});
  reorder_spans();
  EXPECT_EQ(reorder_rule, 1);
  EXPECT_EQ(chain(), "[0..2][3..5][7..8]");
  EXPECT_EQ(cut_point_count, 0);
  expect_accounted();
}

TEST_F(SpanKindsTest, SwappingSpansRenumbersEveryLeaf) {
  put_words({"a", "b", "c", "d", "e", "."});
  spans_from_commas();
  cut_point_count = 0;
  cut_points[cut_point_count++] = 1;
  cut_points[cut_point_count++] = 2;
  strict_cut_mode = 0;
  ASSERT_EQ(split_span(0, span_list, span_list->segment), 1);
  cut_point_count = 0;
  SpanRecord *a = span_list, *b = a->next;
  ASSERT_EQ(swap_with_next_span(a, b, a->segment, b->segment), 1);
  EXPECT_EQ(words(), "c d e a b .");
  EXPECT_EQ(spans(), "0..2 3..4");
  EXPECT_EQ(chain(), "[0..2][3..4]");
  for (int p = 0; p < lattice_size; p++) EXPECT_EQ(word_lattice[p]->leaf->DINDEX, p);
  expect_accounted();
}

TEST_F(SpanKindsTest, NestingInPlaceOfASegmentOffTheChainIsRefused) {
  put_words({"a", ",", "b", ",", "c", "."});
  spans_from_commas();
  SegmentRecord *g1 = segment_list, *g2 = g1->next, *g3 = g2->next;
  ASSERT_EQ(nest_segment(2, g1, g2), 1);  // g2 now hangs under g1
  EXPECT_EQ(nest_segment(1, g2, g3), 0);  // g2 has no place in the chain to give
  EXPECT_EQ(chain(), "[0..0][4..4]");
  expect_accounted();
}

}  // namespace
