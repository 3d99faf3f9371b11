/*
 * Checks the parse chart, whose vertices hold separate lists of active and inactive edges, going
 * out and coming in. An edge is stored as two linked copies: itself in the outgoing list of its
 * start vertex and its twin in the incoming list of its end vertex, and changes have to keep the
 * two in step. Each test calls create_chart first, then adds edges, mostly through stored, and
 * reads the vertex lists back. The last test runs a whole cycle twice to see that the node pool is
 * reused.
 */
#include "engine/parser/chart.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include "support/node_support.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

class ChartTest : public vorlam_test::NodeTest {};

// Returns the edge even if the chart refuses it; the caller can tell from in_chart, which is then
// 0.
InActiveEdge *stored(int start, int end, int category, ParseNode *tree, int origin = kOriginMain, int code = -1) {
  InActiveEdge *e = new_inactive_edge(start, end, category);
  e->tree = tree;
  e->origin = origin;
  e->rule_code = code;
  add_inactive_edge(e, start, end);
  return e;
}

int list_length(const InActiveEdge *e) {
  int n = 0;
  for (; e != nullptr; e = e->next) ++n;
  return n;
}

TEST_F(ChartTest, VerticesAreReachedByIndexUpToTheLast) {
  // The argument counts vertices, so 4 gives the indices 0 to 3, enough for three words.
  create_chart(4);
  EXPECT_EQ(chart_last_vertex, 3);
  EXPECT_EQ(chart_span_start, 0);
  ASSERT_NE(chart_vertex(3), nullptr);
  EXPECT_EQ(chart_vertex(3)->index, 3);
  EXPECT_EQ(chart_vertex(2)->next, chart_vertex(3));
  EXPECT_EQ(chart_vertex(4), nullptr);
  EXPECT_EQ(chart_vertex(-1), nullptr);
  EXPECT_EQ(vertex_edges(9, kOutgoingInActive), nullptr);
  EXPECT_EQ(vertex_edges(0, kOutgoingActive), nullptr);  // an active list is not an inactive one
}

TEST_F(ChartTest, AnEdgeIsStoredTwiceNewestFirst) {
  create_chart(4);
  InActiveEdge *a = stored(0, 2, sym::NP, word("dog", 0));
  // Both edges start at vertex 0 but end at different ones, so vertex 2 sees only the twin of the
  // first.
  InActiveEdge *b = stored(0, 1, sym::NOUN, word("dog", 0));
  EXPECT_EQ(a->in_chart, 1);
  EXPECT_EQ(vertex_edges(0, kOutgoingInActive), b);  // newest first
  ASSERT_NE(a->twin, nullptr);
  EXPECT_EQ(a->twin->twin, a);
  EXPECT_EQ(vertex_edges(2, kIncommingInActive), a->twin);
  EXPECT_EQ(a->twin->tree, a->tree);
  EXPECT_EQ(check_chart(), 1);
}

TEST_F(ChartTest, EmptyAndEqualEdgesAreRefused) {
  create_chart(4);
  ParseNode *dog = word("dog", 0);
  // An edge from 1 to 1 covers no word.
  InActiveEdge *empty = stored(1, 1, sym::NP, dog);
  EXPECT_EQ(empty->in_chart, 0);
  stored(0, 1, sym::NP, dog);
  // The tree is a copy, so the refusal must come from comparing contents and not addresses. A
  // different word over the same span is accepted.
  InActiveEdge *again = stored(0, 1, sym::NP, copy_parse_tree(dog));
  EXPECT_EQ(again->in_chart, 0);
  InActiveEdge *other = stored(0, 1, sym::NP, word("cat", 0));
  EXPECT_EQ(other->in_chart, 1);
  // The last vertex is 3, so there is no vertex 7 whose list could take the twin.
  InActiveEdge *past_end = stored(2, 7, sym::NP, dog);
  EXPECT_EQ(past_end->in_chart, 0);
  EXPECT_EQ(list_length(vertex_edges(0, kOutgoingInActive)), 2);
}

TEST_F(ChartTest, KeepingTheBetterLastChild) {
  create_chart(4);
  ParseNode *first = word("big", 0);
  ParseNode *old_last = word("dog", 1);
  old_last->SCORE = 0.5;
  InActiveEdge *d1 = stored(0, 1, sym::AJP, first);
  InActiveEdge *d2 = stored(1, 3, sym::NP, old_last);
  ActiveEdge *a = new_active_edge(0, 3, sym::NP);
  a->rule_code = 23;
  // Children are chained through the same next field that the vertex lists use, so a copy is
  // appended and the stored edge keeps its place in the chart.
  append_child_edge(a, copy_inactive_edge(d1));
  append_child_edge(a, copy_inactive_edge(d2));
  ASSERT_EQ(add_active_edge(a, 0, 3), 1);

  ParseNode *tie = word("hound", 1);
  tie->SCORE = 0.5;
  InActiveEdge *e_tie = stored(1, 3, sym::NP, tie);
  // A result of 1 means the edge has been dealt with, even though the old child stayed; 0 means it
  // could not be merged.
  EXPECT_EQ(keep_better_last_child(a, e_tie), 1);
  EXPECT_EQ(a->children->next->tree, old_last);  // a tie keeps the old child

  ParseNode *better = word("cat", 1);
  better->SCORE = 0.9;
  InActiveEdge *e_better = stored(1, 3, sym::NP, better);
  EXPECT_EQ(keep_better_last_child(a, e_better), 1);
  // The twin is updated by a call of its own, and the loop below checks that both copies end up
  // with the same children.
  EXPECT_EQ(keep_better_last_child(a->twin, e_better), 1);
  for (ActiveEdge *copy : {a, a->twin}) {
    ASSERT_EQ(count_child_edges(copy), 2);
    EXPECT_EQ(copy->children->tree, first);  // only the last child changes
    EXPECT_EQ(copy->children->next->tree, better);
    EXPECT_EQ(copy->children->next->prev, copy->children);
  }

  ParseNode *other_func = word("cow", 1);
  // This score beats the 0.9 now in place, so only the different FUNC can be the reason for the
  // refusal.
  other_func->SCORE = 5.0;
  other_func->FUNC = sym::OBJ;
  EXPECT_EQ(keep_better_last_child(a, stored(1, 3, sym::NP, other_func)), 0);
  EXPECT_EQ(keep_better_last_child(new_active_edge(0, 1, sym::NP), e_better), 0);  // no children
  // The last argument is the number of children: the edge has two, so asking for one finds
  // nothing.
  EXPECT_EQ(find_active_edge(0, 3, 23, 2), a);
  EXPECT_EQ(find_active_edge(0, 3, 23, 1), nullptr);
}

// Two readings of one word with the same probability (the past and the base
// form of "let"), or the phrases made of them over that word, must not merge:
// the rule that needs the one the chart would have dropped could never apply.
// A higher SCORE still replaces, and a tie over several words still keeps the
// old child.
TEST_F(ChartTest, TiedTreesOverOneWordAreNotMerged) {
  create_chart(4);
  ParseNode *past = word("let", 0);
  past->SCORE = 0.8;
  ParseNode *base = word("let", 0);
  base->SCORE = 0.8;
  // Without this indicator the two readings would be the same word with the same score.
  set_indic(base, sym::INFFORM, true);
  InActiveEdge *d_past = stored(0, 1, sym::VERB, past, kOriginWord);
  InActiveEdge *d_base = stored(0, 1, sym::VERB, base, kOriginWord);
  ActiveEdge *a = new_active_edge(0, 1, sym::VP);
  a->rule_code = 1300;
  append_child_edge(a, copy_inactive_edge(d_past));
  ASSERT_EQ(add_active_edge(a, 0, 1), 1);
  EXPECT_EQ(keep_better_last_child(a, d_base), 0);  // the caller makes an active edge of its own
  EXPECT_EQ(a->children->tree, past);

  ParseNode *phrase = word("let", 0);  // the verb phrase of the base form, as tied as its word
  phrase->SCORE = 0.8;
  set_indic(phrase, sym::PRES, true);
  EXPECT_EQ(keep_better_last_child(a, stored(0, 1, sym::VP, phrase, kOriginMain, 1200)), 0);

  ParseNode *likelier = word("let", 0);
  // 0.9 against 0.8 is no tie, so even over a single word the child is replaced.
  likelier->SCORE = 0.9;
  set_indic(likelier, sym::PAST, true);
  EXPECT_EQ(keep_better_last_child(a, stored(0, 1, sym::VERB, likelier, kOriginWord)), 1);
  EXPECT_EQ(a->children->tree, likelier);

  ParseNode *np = word("him", 1, sym::PRON);
  np->SCORE = 0.5;
  ParseNode *np_tie = word("him", 1, sym::PRON);
  np_tie->SCORE = 0.5;
  // The extra child makes this tree differ from the other one, while both score 0.5 over the span
  // from 1 to 3. As that is more than one word, the tie counts as dealt with.
  attach_child(np_tie, sym::MODS, word("too", 2, sym::ADV));
  ActiveEdge *b = new_active_edge(0, 3, sym::VP);
  b->rule_code = 1300;
  append_child_edge(b, copy_inactive_edge(stored(0, 1, sym::VERB, word("made", 0, sym::VERB))));
  append_child_edge(b, copy_inactive_edge(stored(1, 3, sym::NP, np)));
  ASSERT_EQ(add_active_edge(b, 0, 3), 1);
  EXPECT_EQ(keep_better_last_child(b, stored(1, 3, sym::NP, np_tie)), 1);
  EXPECT_EQ(b->children->next->tree, np);
}

TEST_F(ChartTest, ReachingIntoTheVertexAfterTheLastFindsNothing) {
  // Two vertices, 0 and 1, so index 2 is the first one outside the chart.
  create_chart(2);
  stored(0, 1, sym::NOUN, word("dogs", 0));
  EXPECT_EQ(vertex_edges(2, kOutgoingInActive), nullptr);
  EXPECT_EQ(inactive_edges_spanning(0, 1)->category, sym::NOUN);
  EXPECT_EQ(inactive_edges_spanning(0, 2), nullptr);
}

TEST_F(ChartTest, ResetKeepsWordEdgesAndUnbuiltPsimodEdges) {
  create_chart(4);
  InActiveEdge *w = stored(0, 1, sym::NOUN, word("dog", 0), kOriginWord);
  w->rule_code = 7;
  ParseNode *idiom = word("at once", 1);
  set_indic(idiom, sym::PSIMOD, true);
  // No rule built this tree, which together with PSIMOD lets its edge survive the reset.
  idiom->rule_code = -1;
  InActiveEdge *kept = stored(1, 3, sym::ADV, idiom, kOriginIdiom, 12);
  ParseNode *built = word("the dog", 0);
  set_indic(built, sym::PSIMOD, true);
  // The same indicator but with a rule code, so this edge is removed like the sentence edge below,
  // which has no PSIMOD at all.
  built->rule_code = 14;
  stored(0, 2, sym::NP, built, kOriginReparse);
  stored(0, 3, sym::SENT, word("dog barks", 0), kOriginReparse);
  ActiveEdge *a = new_active_edge(0, 1, sym::NP);
  add_active_edge(a, 0, 1);

  reset_chart_for_parse();
  for (int i = 0; i < chart_last_vertex; ++i) {
    EXPECT_EQ(vertex_active_edges(i, kOutgoingActive), nullptr);
    EXPECT_EQ(vertex_active_edges(i, kIncommingActive), nullptr);
    // The surviving edges had the codes 7 and 12; the reset puts both back to -1, as if no rule
    // had been tried.
    for (const InActiveEdge *e = vertex_edges(i, kOutgoingInActive); e != nullptr; e = e->next)
      EXPECT_EQ(e->rule_code, -1);
  }
  EXPECT_EQ(list_length(vertex_edges(0, kOutgoingInActive)), 1);  // the word edge
  EXPECT_EQ(vertex_edges(1, kOutgoingInActive), kept);
  EXPECT_EQ(vertex_edges(2, kIncommingInActive), nullptr);  // the twin went with the edge
  EXPECT_EQ(kept->twin->rule_code, 12);                     // a twin keeps its code
  EXPECT_EQ(check_chart(), 1);
}

TEST_F(ChartTest, PsimodTreesGetCopiesThatNameTheirEdge) {
  create_chart(3);
  ParseNode *idiom = word("at once", 0);
  set_indic(idiom, sym::PSIMOD, true);
  InActiveEdge *e = stored(0, 2, sym::ADV, idiom, kOriginIdiom);
  InActiveEdge *plain = stored(0, 1, sym::NOUN, word("at", 0), kOriginWord);
  // The edge and its twin each get their own copy, so a later change to one tree does not reach
  // the other or the original. Both copies carry the edge's number, which leads from a tree back
  // to its edge.
  copy_psimod_trees();
  EXPECT_NE(e->tree, idiom);
  EXPECT_NE(e->twin->tree, idiom);
  EXPECT_NE(e->tree, e->twin->tree);
  EXPECT_EQ(e->tree->extra_int, e->number);
  EXPECT_EQ(e->twin->tree->extra_int, e->number);
  EXPECT_NE(e->number, plain->number);
  EXPECT_EQ(same_parse_tree(e->tree, idiom), 1);
  EXPECT_EQ(find_edge_preferring_psimod(sym::ADV, 0), e);
  // With no PSIMOD edge of the category at that vertex, the ordinary one is returned.
  EXPECT_EQ(find_edge_preferring_psimod(sym::NOUN, 0), plain);
}

TEST_F(ChartTest, UnlinkingRemovesOneCopy) {
  create_chart(3);
  InActiveEdge *e = stored(0, 2, sym::NP, word("dog", 0));
  // Each copy is taken out of the list it is in, so the twin stays at vertex 2 until it is
  // unlinked itself.
  EXPECT_EQ(unlink_inactive_edge(e, kOutgoingInActive), 1);
  EXPECT_EQ(vertex_edges(0, kOutgoingInActive), nullptr);
  EXPECT_EQ(vertex_edges(2, kIncommingInActive), e->twin);
  EXPECT_EQ(unlink_inactive_edge(e, kOutgoingInActive), 0);  // already out
  EXPECT_EQ(unlink_inactive_edge(e->twin, kIncommingInActive), 1);
  EXPECT_EQ(unlink_inactive_edge(e->twin, 1), 0);
}

// Builds a chart of a 40-word sentence with a few edges per vertex.
void chart_work() {
  // Forty words need 41 vertices, as the last word ends at vertex 40.
  create_chart(41);
  for (int i = 0; i < 40; ++i) {
    InActiveEdge *w = stored(i, i + 1, sym::NOUN, word("dog", i), kOriginWord);
    ActiveEdge *a = new_active_edge(i, i + 1, sym::NP);
    append_child_edge(a, copy_inactive_edge(w));
    add_active_edge(a, i, i + 1);
    // From the second word on, a phrase over two words is added, so most vertices hold edges of
    // different lengths.
    if (i > 0) stored(i - 1, i + 1, sym::NP, word("dogs", i));
  }
  copy_psimod_trees();
  reset_chart_for_parse();
}

TEST_F(ChartTest, ChartWorkTakesNoHeapMemoryOnceThePoolHasItsBlocks) {
  chart_work();  // the pool takes its blocks
  release_sent_pool();
  // Measured after the release: if that gave the blocks back to the heap, the second run would
  // have to take them again and the number of bytes in use would rise.
  std::size_t before = mallinfo2().uordblks;
  chart_work();
  EXPECT_EQ(mallinfo2().uordblks, before);
}

}  // namespace
