// Spans and segments on lattices made by hand (hand_lattice.h). Every case
// that changes spans also passes the word accounting.
#include "engine/parser/spans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"
#include "engine/parser/preparse.h"
#include "parser/span_fixture.h"

using namespace vorlam;

namespace {

using vorlam_test::Cand;
using vorlam_test::Row;

using namespace vorlam_test;

// ---- the comma spans ----

TEST_F(SpansTest, CommaSpansLeaveCommasAndTheFinalMarkOutAndAreNeverEmpty) {
  struct Case {
    const char *id;
    std::vector<const char *> words;
    const char *spans;
  };
  // In "two-commas" the words are dog 0, commas 1 and 2, ran 3: nothing lies between the commas,
  // so the spans go from 0..0 to 3..3. In "comma-last" the comma is followed by the final mark
  // alone and opens no span.
  const Case cases[] = {
      {"no-comma", {"the", "dog", "ran", "."}, "0..2"},
      {"one-comma", {"first", "part", ",", "second", "part", "."}, "0..1 3..4"},
      {"comma-first", {",", "dog", "ran", "."}, "1..2"},
      {"two-commas", {"dog", ",", ",", "ran", "."}, "0..0 3..3"},
      {"comma-last", {"dog", "ran", ",", "."}, "0..1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put_words(c.words);
    spans_from_commas();
    EXPECT_EQ(spans(), c.spans);
    int segments = 0;
    for (const SegmentRecord *g = segment_list; g != nullptr; g = g->next) {
      EXPECT_EQ(g->span_count, 1);
      segments++;
    }
    // Each segment holds one span, so the segments number one more than the blanks in the expected
    // text: "0..0 3..3" has one blank and needs two.
    EXPECT_EQ(segments, static_cast<int>(std::count(c.spans, c.spans + std::strlen(c.spans), ' ')) + 1);
    expect_accounted();
  }
}

TEST_F(SpansTest, ASoDivisionPointStaysInTheNextSpan) {
  put({{"it", {{R, 0.7}}},
       {"rained", {{V, 0.7}}},
       {"so", {{C, 0.7}}},
       {"we", {{R, 0.7}}},
       {"stayed", {{V, 0.7}}},
       {".", {{U, 0.7}}}});
  // The point is set by hand at "so", word 2, and make_spans is called without collecting commas.
  // A comma at a division point is left out of both spans, but here word 2 opens the second one,
  // 2..4.
  division_points[0] = {2, 1, 0};
  division_point_count = 1;
  make_spans();
  EXPECT_EQ(spans(), "0..1 2..4");
  expect_accounted();
}

// ---- lone words between commas ----

TEST_F(SpansTest, ALoneWordBetweenCommasIsKeptAndJoinsItsNeighbours) {
  struct Case {
    const char *id;
    std::vector<Row> rows;
    int kind_of_lone;  // the kind the span kinds gave the lone word
    const char *words, *spans;
  };
  // Joining removes the commas on both sides. In "however" the eight rows lose the commas at 3 and
  // 5, and the three spans become the single 0..4. The kind decides between the two nouns: "sir"
  // with kind 0 is joined, "friends" with kind 21 stays a span with its commas.
  const Case cases[] = {
      {"however",
       {{"the", {{T, 0.7}}}, {"results", {{N, 0.7}}}, {"were", {{V, 0.7}}}, {",", {{U, 0.7}}},
        {"however", {{D, 0.7}}}, {",", {{U, 0.7}}}, {"disappointing", {{A, 0.7}}}, {".", {{U, 0.7}}}},
       0, "the results were however disappointing .", "0..4"},
      {"perhaps",
       {{"it", {{R, 0.7}}}, {"is", {{V, 0.7}}}, {",", {{U, 0.7}}}, {"perhaps", {{D, 0.7}}}, {",", {{U, 0.7}}},
        {"the", {{T, 0.7}}}, {"best", {{A, 0.7}}}, {".", {{U, 0.7}}}},
       0, "it is perhaps the best .", "0..4"},
      {"sir",
       {{"yes", {{D, 0.7}}}, {",", {{U, 0.7}}}, {"sir", {{N, 0.7}}}, {",", {{U, 0.7}}}, {"I", {{R, 0.7}}},
        {"will", {{V, 0.7}}}, {".", {{U, 0.7}}}},
       0, "yes sir I will .", "0..3"},
      {"noun-phrase-stays",
       {{"we", {{R, 0.7}}}, {"met", {{V, 0.7}}}, {",", {{U, 0.7}}}, {"friends", {{N, 0.7}}}, {",", {{U, 0.7}}},
        {"at", {{sym::PREP, 0.7}}}, {"noon", {{N, 0.7}}}, {".", {{U, 0.7}}}},
       21, "we met , friends , at noon .", "0..1 3..3 5..6"},
      {"before-and",
       {{"we", {{R, 0.7}}}, {"won", {{V, 0.7}}}, {",", {{U, 0.7}}}, {"again", {{D, 0.7}}}, {",", {{U, 0.7}}},
        {"and", {{C, 0.7, {}, nullptr, {214}}}}, {"left", {{V, 0.7}}}, {".", {{U, 0.7}}}},
       0, "we won again and left .", "0..4"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    spans_from_commas();
    // In each of these rows the lone word is the second span. The kind is written here because
    // assign_span_kinds is not run.
    span_list->next->kind = c.kind_of_lone;
    drop_lone_words();
    EXPECT_EQ(words(), c.words);
    EXPECT_EQ(spans(), c.spans);
    expect_accounted();
  }
}

// Unlike the lone words above, this one keeps its span and its comma. The change is in the word:
// "well" is given as a noun only, and its leaf must come out as an adverb marked as a sentence
// beginning, in a span of kind 11.
TEST_F(SpansTest, ALoneFirstWordBecomesASentenceAdverb) {
  put({{"well", {{N, 0.7}}}, {",", {{U, 0.7}}}, {"we", {{R, 0.7}}}, {"go", {{V, 0.7}}}, {".", {{U, 0.7}}}});
  spans_from_commas();
  drop_lone_words();
  EXPECT_EQ(spans(), "0..0 2..3");
  EXPECT_EQ(span_list->kind, 11);
  EXPECT_EQ(word_lattice[0]->leaf->POS, D);
  EXPECT_TRUE(test_indic(word_lattice[0]->leaf, sym::SBEGIN));
}

// ---- splitting ----

TEST_F(SpansTest, SplitSpanRefusesCutsThatDoNotFitAndChangesNothing) {
  // The pairs are flat: the last word of one part, then the first word of the next. Mode 3 leaves
  // the parts in one segment, and mode 0 gives each part a segment of its own.
  struct Case {
    const char *id;
    int strict, mode;
    std::vector<int> pairs;
    int done;
    const char *spans, *chain;
  };
  // The span is 0..11, and word 12 is the final mark. Under strict mode 3 a first part of four
  // words or a last part of three is too short, though mode 0 takes parts of four. {4, 6, 5, 7}
  // would make a middle part 6..5, which is empty, while {4, 6} is allowed and leaves word 5 in no
  // span.
  const Case cases[] = {
      {"strict-short-first-part", 1, 3, {3, 4}, 0, "0..11", "[0..11]"},
      {"strict-short-last-part", 1, 3, {8, 9}, 0, "0..11", "[0..11]"},
      {"loose-allows-it", 0, 3, {3, 4}, 1, "0..3 4..11", "[0..3 4..11]"},
      {"no-cut", 1, 0, {}, 0, "0..11", "[0..11]"},
      {"at-the-end", 1, 0, {11, 12}, 0, "0..11", "[0..11]"},
      {"past-the-end", 1, 0, {5, 12}, 0, "0..11", "[0..11]"},
      {"not-increasing", 1, 0, {6, 7, 5, 6}, 0, "0..11", "[0..11]"},
      {"empty-part", 1, 0, {4, 6, 5, 7}, 0, "0..11", "[0..11]"},
      {"word-left-between", 1, 0, {4, 6}, 1, "0..4 6..11", "[0..4][6..11]"},
      {"two-cuts", 1, 0, {3, 4, 7, 8}, 1, "0..3 4..7 8..11", "[0..3][4..7][8..11]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put_words({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "."});
    spans_from_commas();
    strict_cut_mode = c.strict;
    cut_point_count = 0;
    // cut_point_count counts numbers, not pairs, so two cuts make it 4.
    for (int p : c.pairs) cut_points[cut_point_count++] = p;
    EXPECT_EQ(split_span(c.mode, span_list, span_list->segment), c.done);
    // Both views are compared: a refused cut must leave the span list and the segment chain as
    // they were.
    EXPECT_EQ(spans(), c.spans);
    EXPECT_EQ(chain(), c.chain);
  }
}

TEST_F(SpansTest, SplitSpanInModeThreeKeepsThePartsInOneSegmentAndStopsWhenItIsFull) {
  put_words({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "."});
  spans_from_commas();
  strict_cut_mode = 0;
  cut_point_count = 0;
  // The pairs (1, 2) and (4, 5) turn 0..13 into 0..1, 2..4 and 5..13.
  for (int p : {1, 2, 4, 5}) cut_points[cut_point_count++] = p;
  ASSERT_EQ(split_span(3, span_list, span_list->segment), 1);
  EXPECT_EQ(chain(), "[0..1 2..4 5..13]");
  // Ten spans at most: a cut that would make an eleventh is refused.
  SegmentRecord *g = segment_list;
  while (g->span_count < kSegmentSpans) add_segment_span(g, new_span_record(20, 20, 0));
  // The pair (7, 8) lies well inside 5..13 and strict mode is off, so only the full segment can
  // refuse it. The spans that filled the segment are in no span list and merely take up places.
  cut_point_count = 0;
  for (int p : {7, 8}) cut_points[cut_point_count++] = p;
  EXPECT_EQ(split_span(3, g->spans[2], g), 0);
  // The refusal has to come before the span is shortened, or words 8 to 13 would belong to no
  // span.
  EXPECT_EQ(g->spans[2]->end, 13);
}

TEST_F(SpansTest, ASubordinatorAtTheEndGoesToTheNextClauseOnlyWhenAdjacent) {
  struct Case {
    const char *id;
    int next_start;
    const char *spans, *chain;
  };
  // The cut (1, 2) makes 0..1 and 2..4, and the second part ends in "because", word 4. When the
  // next span starts at 5 it is stretched back to 4..6 and gets a segment of its own; when it
  // starts at 6 all three spans stay in one segment.
  const Case cases[] = {
      {"adjacent", 5, "0..1 2..3 4..6", "[0..1 2..3][4..6]"},
      // "it" lies between the spans: "because" would fall into the gap.
      {"gap", 6, "0..1 2..4 6..6", "[0..1 2..4 6..6]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put({{"we", {{R, 0.7}}}, {"left", {{V, 0.7}}}, {"early", {{D, 0.7}}}, {"today", {{N, 0.7}}},
         {"because", {{C, 0.7}}}, {"it", {{R, 0.7}}}, {"rained", {{V, 0.7}}}, {".", {{U, 0.7}}}});
    // There is no comma to divide at, so the spans are linked by hand. The list needs both next
    // and prev, and each span must also be added to the segment, because splitting changes the
    // list and the segments together.
    span_list = new_span_record(0, 4, 0);
    segment_list = new_segment_record();
    add_segment_span(segment_list, span_list);
    SpanRecord *after = new_span_record(c.next_start, 6, 0);
    span_list->next = after;
    after->prev = span_list;
    add_segment_span(segment_list, after);
    strict_cut_mode = 0;
    cut_point_count = 0;
    for (int p : {1, 2}) cut_points[cut_point_count++] = p;
    ASSERT_EQ(split_span(3, span_list, segment_list), 1);
    EXPECT_EQ(spans(), c.spans);
    EXPECT_EQ(chain(), c.chain);
    expect_accounted();
  }
}

// ---- lattice edits keep the spans ----

TEST_F(SpansTest, DeletingAWordMovesTheSpansAndAnEmptiedSpanLeaves) {
  put_words({"a", "b", ",", "c", ",", "d", "e", "."});
  spans_from_commas();
  ASSERT_EQ(spans(), "0..1 3..3 5..6");
  // Word 0 belongs to the first span, which shrinks from 0..1 to 0..0, while the spans behind it
  // move down by one.
  delete_lattice_word(0, "test");
  EXPECT_EQ(spans(), "0..0 2..2 4..5");
  delete_lattice_word(2, "test");  // "c": its one-word span is emptied
  // The two commas are now neighbours at 1 and 2 and remain in the lattice. The emptied span must
  // leave the list and its segment the chain, or later steps would meet a span without words.
  EXPECT_EQ(spans(), "0..0 3..4");
  EXPECT_EQ(chain(), "[0..0][3..4]");
  expect_accounted();
}

TEST_F(SpansTest, MovingAClauseAfterTheCommaRenumbersEveryWord) {
  put_words({"a", "b", ",", "c", "d", "e", ",", "f", "."});
  spans_from_commas();
  SpanRecord *a = span_list, *b = a->next;
  // The first two spans change places around their comma. The three words of the second now come
  // first, so the comma moves from 2 to 3, and its division point has to follow it.
  ASSERT_EQ(move_after_comma(a, b, a->segment, b->segment), 1);
  EXPECT_EQ(words(), "c d e , a b , f .");
  EXPECT_EQ(spans(), "0..2 4..5 7..7");
  // Each leaf stores its own position, so a move has to renumber the leaves as well as the lattice
  // rows.
  for (int p = 0; p < lattice_size; p++) EXPECT_EQ(word_lattice[p]->leaf->DINDEX, p);
  EXPECT_EQ(division_points[0].position, 3);
  expect_accounted();
  // Not adjacent: nothing moves.
  EXPECT_EQ(swap_with_next_span(span_list, span_list->next->next, nullptr, nullptr), 0);
  EXPECT_EQ(words(), "c d e , a b , f .");
  ASSERT_EQ(swap_with_next_span(span_list->next, span_list->next->next, nullptr, nullptr), 0);  // a comma between
}

TEST_F(SpansTest, AbsorbingKeepsASegmentThatStillHoldsSpans) {
  put_words({"a", "b", ",", "c", "d", "e", "f", "g", "h", "."});
  spans_from_commas();
  SegmentRecord *g2 = span_list->next->segment;
  SpanRecord *extra = new_span_record(6, 8, 0);
  // The second span is cut back to "c d", 3..4, and "f g h", 6..8, is added behind it in the same
  // segment. "e" at 5 is left in neither.
  span_list->next->end = 4;
  span_list->next->next = extra;
  extra->prev = span_list->next;
  add_segment_span(g2, extra);
  // Absorbing 3..4 drops the comma at 2, so the first span becomes 0..3 and the extra one slides
  // to 5..7. The second segment still holds that span and must stay in the chain.
  ASSERT_EQ(absorb_next_span(span_list, span_list->next, span_list->segment, g2), 1);
  EXPECT_EQ(words(), "a b c d e f g h .");
  EXPECT_EQ(chain(), "[0..3][5..7]");
}

// ---- leading constructions ----

TEST_F(SpansTest, LeadingConstructionsBecomeSubSpans) {
  struct Case {
    const char *id;
    std::vector<Row> rows;
    const char *subs;
  };
  // The phrases match whole words, so "this weekend" does not count as "this week". An -ly adverb
  // is marked, but "only" is excepted, and "today" is left alone when nothing follows it in the
  // span.
  const Case cases[] = {
      {"however", {{"however", {{D, 0.7}}}, {"we", {{R, 0.7}}}, {"left", {{V, 0.7}}}, {".", {{U, 0.7}}}}, "0..0"},
      {"only-is-no-ly-adverb", {{"only", {{D, 0.7}}}, {"we", {{R, 0.7}}}, {"left", {{V, 0.7}}}, {".", {{U, 0.7}}}}, ""},
      {"ly-adverb", {{"slowly", {{D, 0.7}}}, {"we", {{R, 0.7}}}, {"left", {{V, 0.7}}}, {".", {{U, 0.7}}}}, "0..0"},
      {"this-past-week",
       {{"this", {{T, 0.7}}}, {"past", {{A, 0.7}}}, {"week", {{N, 0.7}}}, {"we", {{R, 0.7}}}, {"left", {{V, 0.7}}},
        {".", {{U, 0.7}}}},
       "0..2"},
      {"this-weekend-is-no-this-week",
       {{"this", {{T, 0.7}}}, {"weekend", {{N, 0.7}}}, {"we", {{R, 0.7}}}, {"left", {{V, 0.7}}}, {".", {{U, 0.7}}}},
       ""},
      {"every-few-days",
       {{"every", {{T, 0.7}}}, {"few", {{A, 0.7}}}, {"days", {{N, 0.7}}}, {"we", {{R, 0.7}}}, {"met", {{V, 0.7}}},
        {".", {{U, 0.7}}}},
       "0..2"},
      {"today-alone", {{"today", {{N, 0.7}}}, {".", {{U, 0.7}}}}, ""},
      {"so-far-stops", {{"so", {{D, 0.7}}}, {"far", {{D, 0.7}}}, {"we", {{R, 0.7}}}, {"won", {{V, 0.7}}}, {".", {{U, 0.7}}}}, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    spans_from_commas();
    mark_leading_constructions(span_list);
    std::string subs;
    // The marked constructions hang on the span in a list of their own, linked by next.
    for (const SpanRecord *u = span_list->subspans; u != nullptr; u = u->next)
      subs += (subs.empty() ? "" : " ") + std::to_string(u->start) + ".." + std::to_string(u->end);
    EXPECT_EQ(subs, c.subs);
  }
}

// ---- the construction cuts ----

TEST_F(SpansTest, SoThatCutsAfterTheRewrittenThat) {
  // "that" is offered as a pronoun at 0.6 and as a conjunction at 0.4. The construction must
  // override the better score, make it a conjunction and leave it as the last word of the first
  // part.
  put({{"he", {{R, 0.7}}},
       {"was", {{V, 0.7, {sym::BEVERB, sym::PASTFORM}, "be"}}},
       {"so", {{D, 0.7}}},
       {"tired", {{A, 0.7}}},
       {"that", {{R, 0.6}, {C, 0.4}}},
       {"he", {{R, 0.7}}},
       {"slept", {{V, 0.7, {sym::PASTFORM}, "sleep"}}},
       {".", {{U, 0.7}}}});
  spans_from_commas();
  strict_cut_mode = 0;
  // The 1 returned does not by itself mean that a cut was made: the next test gets 1 as well, with
  // the span left whole. division_run_state tells the two apart, 0 here and 10 there.
  EXPECT_EQ(cut_at_so_that(span_list), 1);
  EXPECT_EQ(spans(), "0..4 5..6");
  EXPECT_EQ(chain(), "[0..4][5..6]");
  EXPECT_EQ(word_lattice[4]->category, C);
  EXPECT_EQ(division_run_state, 0);
  expect_accounted();
}

TEST_F(SpansTest, SoMuchMoneyThatIsNotCut) {
  put({{"he", {{R, 0.7}}},
       {"had", {{V, 0.7, {sym::PASTFORM}, "have"}}},
       {"so", {{D, 0.7}}},
       {"much", {{A, 0.7}}},
       {"money", {{N, 0.7}}},
       {"that", {{R, 0.7}}},
       {"he", {{R, 0.7}}},
       {"left", {{V, 0.7, {sym::PASTFORM}, "leave"}}},
       {".", {{U, 0.7}}}});
  spans_from_commas();
  // A noun, "money", stands between "so much" and "that", so "that" is not taken as the second
  // half of the construction and 0..7 stays whole.
  EXPECT_EQ(cut_at_so_that(span_list), 1);
  EXPECT_EQ(spans(), "0..7");
  EXPECT_EQ(division_run_state, 10);
}

TEST_F(SpansTest, TheThatOfASoSpanBeforeACommaMovesInWithoutTheComma) {
  put({{"it", {{R, 0.7}}}, {"was", {{V, 0.7}}}, {"so", {{D, 0.7}}}, {"cold", {{A, 0.7}}}, {",", {{U, 0.7}}},
       {"that", {{R, 0.7}}}, {"we", {{R, 0.7}}}, {"left", {{V, 0.7}}}, {".", {{U, 0.7}}}});
  spans_from_commas();
  // The comma at 4 goes and "that" takes its place at the end of the first span, rewritten as
  // "so". The first span grows from 0..3 to 0..4, and the second keeps only "we left".
  cut_at_so_that(span_list);
  EXPECT_EQ(words(), "it was so cold so we left .");
  EXPECT_EQ(spans(), "0..4 5..6");
  expect_accounted();
}

TEST_F(SpansTest, ItIsSaidThatLeavesThatBetweenItsParts) {
  put({{"and", {{C, 0.7}}},
       {"it", {{R, 0.7}}},
       {"is", {{V, 0.7, {sym::BEVERB}, "be"}}},
       {"said", {{V, 0.7, {sym::PASTPFORM, sym::PASTFORM}, "say"}}},
       {"that", {{R, 0.7}}},
       {"it", {{R, 0.7}}},
       {"will", {{V, 0.7, {sym::MODAL}}}},
       {"close", {{V, 0.7}}},
       {".", {{U, 0.7}}}});
  spans_from_commas();
  strict_cut_mode = 0;
  cut_at_it_be_that(span_list);
  // "that", word 4, lies in neither span, and both parts stay in one segment. The accounting below
  // must accept a word left out in this way.
  EXPECT_EQ(chain(), "[0..3 5..7]");
  expect_accounted();
}

// ---- cut choice ----

TEST_F(SpansTest, TheLowestScoreUnderTheLimitGivesTheCut) {
  struct Case {
    const char *id;
    std::vector<int> cuts;
    std::vector<double> scores;
    std::vector<int> expect;
  };
  // Candidates go in as single positions and the choice comes out as a pair: 6 becomes {5, 6}, a
  // cut just before word 6. On a tie the first candidate wins, a score of 1000 is no longer under
  // the limit, and a candidate of -1 is passed over though its 0.0 is the lowest.
  const Case cases[] = {
      {"lowest", {3, 6, 9}, {2.0, 1.0, 3.0}, {5, 6}},
      {"tie-first", {3, 6}, {1.0, 1.0}, {2, 3}},
      {"none-under-limit", {3, 6}, {1000.0, 2000.0}, {}},
      {"dropped-candidate", {-1, 6}, {0.0, 5.0}, {5, 6}},
  };
  put_words({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "."});
  spans_from_commas();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // All cases share one lattice, since choosing a cut leaves the spans alone. Only the arrays
    // are refilled, with points and markers holding the same positions.
    cut_point_count = cut_marker_count = 0;
    for (int p : c.cuts) {
      cut_points[cut_point_count++] = p;
      cut_markers[cut_marker_count++] = p;
    }
    pick_lowest_cut(cut_point_count, span_list, c.scores.data());
    EXPECT_EQ(std::vector<int>(cut_points, cut_points + cut_point_count), c.expect);
  }
}

TEST_F(SpansTest, ACutChosenAtAsMovesToAMarkerCloseAfterIt) {
  put_words({"a", "as", "c", "d", "e", "f", "g", "h", "."});
  spans_from_commas();
  cut_point_count = cut_marker_count = 0;
  for (int p : {1, 4}) {
    cut_points[cut_point_count++] = p;
    cut_markers[cut_marker_count++] = p;
  }
  // "as" at 1 has the lowest score, yet the result is the cut before 4, the other marker.
  // Closeness to "as" outweighs the score here.
  const double scores[] = {1.0, 2.0};
  pick_lowest_cut(2, span_list, scores);
  EXPECT_EQ(std::vector<int>(cut_points, cut_points + cut_point_count), (std::vector<int>{3, 4}));
}

TEST_F(SpansTest, QuestionTags) {
  struct Case {
    const char *id;
    std::vector<Row> tag;
    int fronted;
  };
  // A tag is a verb and a pronoun, with "not" allowed between them but not after them. "have you"
  // has that shape and is still not taken as a tag.
  const Case cases[] = {
      {"is-it", {{"is", {{V, 0.7}}}, {"it", {{R, 0.7}}}}, D},
      {"is-not-it", {{"is", {{V, 0.7}}}, {"not", {{D, 0.7}}}, {"it", {{R, 0.7}}}}, D},
      {"is-it-not", {{"is", {{V, 0.7}}}, {"it", {{R, 0.7}}}, {"not", {{D, 0.7}}}}, 0},
      {"one-word", {{"right", {{A, 0.7}}}}, 0},
      {"have-verb", {{"have", {{V, 0.7}}}, {"you", {{R, 0.7}}}}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::vector<Row> rows = {{"you", {{R, 0.7}}}, {"came", {{V, 0.7}}}, {",", {{U, 0.7}}}};
    rows.insert(rows.end(), c.tag.begin(), c.tag.end());
    rows.push_back({"?", {{U, 0.7}}});
    put(rows);
    sentence_mark = '?';
    spans_from_commas();
    // Cleared for each row, so that a row expecting 0 cannot see the value an earlier tag left
    // behind.
    fronted_category = 0;
    question_tag_check();
    EXPECT_EQ(fronted_category, c.fronted);
  }
}

// ---- merging ----

TEST_F(SpansTest, MergingTakesSegmentsOutOfTheChainIntoReachablePlaces) {
  struct Case {
    const char *id;
    std::vector<int> kinds;
    // Where a segment taken out of the chain should turn up: among the preceding segments, among
    // those set aside, or as the leading clause.
    const char *chain, *preceding, *set_aside, *leading;
  };
  // The kind chooses the place: 13 goes to the preceding segments, 103 is set aside and 14 becomes
  // the leading clause. There is room for one leading clause only, so of two reporting clauses the
  // second, 6..7, is taken and the first stays in the chain.
  const Case cases[] = {
      {"short-adjective-phrase", {0, 13, 0}, "[0..1][6..7]", "[3..4]", "", ""},
      {"fixed-phrase", {0, 103, 0}, "[0..1][6..7]", "", "[3..4]", ""},
      {"reporting-clause", {0, 14, 0}, "[0..1][6..7]", "", "", "[3..4]"},
      {"two-reporting-clauses", {0, 14, 14, 0}, "[0..1][3..4][9..10]", "", "", "[6..7]"},
      {"single-segment", {0}, "[0..1]", "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::vector<const char *> ws;
    // Two words a span with a comma between puts span k, counted from 0, at 3k..3k+1, so the third
    // is 6..7.
    for (std::size_t i = 0; i < c.kinds.size(); i++) {
      if (i > 0) ws.push_back(",");
      ws.push_back("w");
      ws.push_back("w");
    }
    ws.push_back(".");
    put_words(ws);
    spans_from_commas();
    int i = 0;
    for (SpanRecord *s = span_list; s != nullptr; s = s->next) s->kind = c.kinds[i++];
    merge_segments();
    EXPECT_EQ(chain(), c.chain);
    std::string pre, aside;
    for (int k = 0; k < preceding_segment_count; k++)
      pre += "[" + std::to_string(preceding_segments[k]->spans[0]->start) + ".." +
             std::to_string(preceding_segments[k]->spans[0]->end) + "]";
    for (int k = 0; k < set_aside_segment_count; k++)
      aside += "[" + std::to_string(set_aside_segments[k]->spans[0]->start) + ".." +
               std::to_string(set_aside_segments[k]->spans[0]->end) + "]";
    EXPECT_EQ(pre, c.preceding);
    EXPECT_EQ(aside, c.set_aside);
    const SpanRecord *l = first_span_of(leading_clause_segment);
    EXPECT_EQ(l != nullptr ? "[" + std::to_string(l->start) + ".." + std::to_string(l->end) + "]" : "", c.leading);
    // A segment that left the chain without reaching one of the three places would take its words
    // with it, and the accounting would show it.
    expect_accounted();
  }
}

TEST_F(SpansTest, JoinModeAfterACommaWithACoordinator) {
  struct Case {
    const char *id;
    const char *second;
    int coordinator_mark, relaxed, mode;
  };
  // The second word is a conjunction in all four rows, so the category alone does not set the
  // mode. "and" needs its mark 214 and unrelaxed agreement, "so" gets mode 1 without a mark, and
  // "then" gets none.
  const Case cases[] = {
      {"and", "and", 214, 0, 1},
      {"and-relaxed", "and", 214, 1, 0},
      {"so", "so", 0, 0, 1},
      {"plain", "then", 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::vector<int> marks;
    if (c.coordinator_mark) marks.push_back(c.coordinator_mark);
    put({{"we", {{R, 0.7}}}, {"won", {{V, 0.7}}}, {",", {{U, 0.7}}}, {c.second, {{C, 0.7, {}, nullptr, marks}}},
         {"they", {{R, 0.7}}}, {"lost", {{V, 0.7}}}, {".", {{U, 0.7}}}});
    spans_from_commas();
    agreement_relaxed = c.relaxed;
    set_segment_join_mode();
    EXPECT_EQ(segment_join_mode, c.mode);
    // The join starts at the segment after the comma. Without a join the pointer has to be null,
    // not left from an earlier row.
    EXPECT_EQ(join_start_segment, c.mode ? segment_list->next : nullptr);
  }
}

TEST_F(SpansTest, AFinalDeterminerGoesToTheNextSpanOrStays) {
  put({{"we", {{R, 0.7}}}, {"saw", {{V, 0.7}}}, {"the", {{T, 0.7}}}, {"dog", {{N, 0.7}}}, {".", {{U, 0.7}}}});
  // The spans 0..2 and 3..3 touch, which commas could not produce, so they are made by hand.
  // "the", word 2, can then pass to the next span, giving 0..1 and 2..3.
  span_list = new_span_record(0, 2, 0);
  span_list->next = new_span_record(3, 3, 0);
  span_list->next->prev = span_list;
  segment_list = new_segment_record();
  add_segment_span(segment_list, span_list);
  add_segment_span(segment_list, span_list->next);
  trim_spans_at_det();
  EXPECT_EQ(spans(), "0..1 2..3");
  expect_accounted();

  put({{"we", {{R, 0.7}}}, {"saw", {{V, 0.7}}}, {"the", {{T, 0.7}}}, {",", {{U, 0.7}}}, {"dog", {{N, 0.7}}},
       {".", {{U, 0.7}}}});
  spans_from_commas();
  trim_spans_at_det();
  // With a comma at 3 the determiner stays: moving it would stretch the second span over the
  // comma.
  EXPECT_EQ(spans(), "0..2 4..4");
  expect_accounted();
}

// ---- the whole pass ----

TEST_F(SpansTest, TheSweepsEndOnAnyLattice) {
  // Twenty nouns, commas in odd places, "so" and "that" in the text: every
  // rule is tried and the pass ends with every word accounted for.
  std::vector<const char *> ws = {"so", ",", "that", "it", "is", "said", "that", "w", "w", "w", ",", ",",
                                  "w",  "w", "w",    "w",  "w",  "w",    "w",    "w", "so", "that", "w", "."};
  // put_words makes every word but the marks a noun, "so", "that" and "is" included, so the rules
  // meet these words with categories that do not fit them. A sweep that failed to end would hang
  // here and not report a failure.
  put_words(ws);
  // Called straight after the lattice is built: the pass has to make the spans itself, which the
  // check for a list at the end relies on.
  so_that_pass();
  expect_accounted();
  EXPECT_NE(span_list, nullptr);
}

}  // namespace
