// The combining of span parses on hand-built charts and result lists: the
// tree of an uncovered stretch, pruning, one span's best tree in another's
// results, fronted phrases and the chain of leading noun phrases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/segments.h"
#include "engine/parser/preparse.h"
#include "support/node_support.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

class SpanCombineTest : public vorlam_test::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    reset_preparse_state();  // no word lattice: an earlier test's is gone with its pool
    reset_segment_parse_state();
  }
  void TearDown() override {
    reset_segment_parse_state();
    reset_preparse_state();
    NodeTest::TearDown();
  }
};

ParseNode *phrase(const char *head, int position, int category, double score, int pos = sym::NOUN) {
  ParseNode *t = word(head, position, pos);
  t->CAT = category;
  t->SCORE = score;
  return t;
}

void store(int start, int end, ParseNode *tree) {
  InActiveEdge *e = new_inactive_edge(start, end, tree->CAT);
  e->tree = tree;
  e->origin = kOriginMain;
  add_inactive_edge(e, start, end);
}

InActiveEdge *result(ParseNode *tree, InActiveEdge *before = nullptr) {
  InActiveEdge *e = new_inactive_edge(0, 1, tree->CAT);
  e->tree = tree;
  if (before != nullptr) {
    while (before->next != nullptr) before = before->next;
    before->next = e;
    e->prev = before;
  }
  return e;
}

// The EPREDs of the node, its children (depth first) and its chain, in that order.
std::string words_of(const ParseNode *t) {
  std::string s;
  for (const ParseNode *x = t; x != nullptr; x = x->next) {
    s += s.empty() ? "" : " ";
    s += x->EPRED;
    for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) s += " " + words_of(c->child);
  }
  return s;
}

const ParseNode *child(const ParseNode *t, int relation, const char *epred) {
  for (const AttrsCell *c = t->ATTRS; c != nullptr; c = c->next)
    if (c->relation == relation && std::strcmp(c->child->EPRED, epred) == 0) return c->child;
  return nullptr;
}

TEST_F(SpanCombineTest, EdgePathStepsOverAGapKeepsAParticipleAndLeavesOutADeterminer) {
  create_chart(7);
  store(0, 1, phrase("he", 0, sym::NP, 2.0, sym::PRON));
  store(0, 5, phrase("whole", 0, sym::SENT, 9.0, sym::VERB));  // past `to`: not the step
  // nothing starts at vertex 1
  store(2, 3, phrase("the", 2, sym::DET, 5.0, sym::DET));
  store(3, 4, phrase("run", 3, sym::PRESP, 1.0, sym::VERB));
  store(3, 4, phrase("runner", 3, sym::NP, 0.5));  // lower SCORE on the same step
  ParseNode *t = best_edge_path(0, 4);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->EPRED, "he");
  EXPECT_NE(child(t, sym::PARTCL, "run"), nullptr) << words_of(t);
  EXPECT_EQ(words_of(t).find("the"), std::string::npos) << words_of(t);
  EXPECT_EQ(words_of(t).find("runner"), std::string::npos) << words_of(t);
  EXPECT_EQ(farthest_edge_end, 4);
}

TEST_F(SpanCombineTest, EdgePathTakesTheLongestStepWhenEveryEndIsBeyond) {
  create_chart(6);
  store(0, 4, phrase("long", 0, sym::NP, 1.0));
  store(0, 5, phrase("longer", 0, sym::NP, 1.0));
  ParseNode *t = best_edge_path(0, 2);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->EPRED, "longer");
  EXPECT_EQ(farthest_edge_end, 5);
  EXPECT_EQ(best_edge_path(1, 3), nullptr);  // no edge in the stretch
}

TEST_F(SpanCombineTest, PruneKeepsWhatTheBestScoreAllows) {
  struct Case {
    const char *id;
    int kind;
    int best_category;
    int best_has_relative;
    int other_category;
    double other_score;
    int kept;
  };
  const Case cases[] = {
      {"far-below", 0, sym::NP, 0, sym::NP, 4.0, 0},
      {"relative-lowers-the-bar", 0, sym::NP, 1, sym::NP, 4.0, 1},
      {"relative-still-drops-a-tenth-below", 0, sym::NP, 1, sym::NP, 2.0, 0},
      {"prepositional-phrase-stays", 0, sym::NP, 0, sym::PP, 0.1, 1},
      {"expected-by-kind", 20, sym::NP, 0, sym::SUBCL, 0.1, 1},
      {"high-score-stays", 0, sym::NP, 0, sym::VP, 11.0, 1},
      {"noun-span-drops-a-sentence", 21, sym::NP, 0, sym::SENT, 90.0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    SpanRecord *span = new_span_record(0, 3, c.kind);
    ParseNode *best = phrase("best", 0, c.best_category, 100.0);
    if (c.best_has_relative) attach_child(best, sym::RELCL, phrase("rel", 2, sym::RLCL, 1.0, sym::VERB));
    span->results = result(best);
    result(phrase("other", 1, c.other_category, c.other_score), span->results);
    prune_span_results(span);
    ASSERT_NE(span->results, nullptr);
    EXPECT_EQ(span->results->tree, best);
    EXPECT_EQ(count_results(span), 1 + c.kept);
    if (span->results->next != nullptr) {
      EXPECT_EQ(span->results->next->prev, span->results);
    }
  }
}

TEST_F(SpanCombineTest, BestResultGoesIntoEveryResultFirstOnATie) {
  SpanRecord *span = new_span_record(0, 3, 0);
  span->results = result(phrase("go", 0, sym::VP, 3.0, sym::VERB));
  result(phrase("stop", 0, sym::VP, 2.0, sym::VERB), span->results);
  InActiveEdge *list = result(phrase("quickly", 2, sym::AVP, 5.0, sym::ADV));
  result(phrase("slowly", 3, sym::AVP, 5.0, sym::ADV), list);
  attach_best_result(span, list);
  for (const InActiveEdge *r = span->results; r != nullptr; r = r->next) {
    SCOPED_TRACE(r->tree->EPRED);
    EXPECT_NE(child(r->tree, sym::MODS, "quickly"), nullptr);
    EXPECT_EQ(child(r->tree, sym::MODS, "slowly"), nullptr);
  }
  // After the so/that division ran without a cut only a sentence is taken.
  division_run_state = 10;
  SpanRecord *other = new_span_record(0, 3, 0);
  other->results = result(phrase("wait", 0, sym::VP, 3.0, sym::VERB));
  attach_best_result(other, list);
  EXPECT_EQ(other->results->tree->ATTRS, nullptr);
}

TEST_F(SpanCombineTest, ChainOfBestResultsRunsFromTheLastSpan) {
  SpanRecord *a = new_span_record(0, 1, 21);
  a->results = result(phrase("weak", 0, sym::NP, 1.0));
  result(phrase("strong", 1, sym::NP, 4.0), a->results);
  SpanRecord *b = new_span_record(3, 4, 21);
  b->results = result(phrase("other", 3, sym::NP, 2.0));
  SpanRecord *empty = new_span_record(6, 6, 21);
  SpanRecord *spans[] = {a, b, empty};
  ParseNode *t = chain_best_results(3, spans);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(words_of(t), "other strong");
  EXPECT_NE(t, b->results->tree);  // copies: the span's own tree stays unchained
  EXPECT_EQ(b->results->tree->next, nullptr);
  EXPECT_EQ(chain_best_results(1, spans + 2), nullptr);
}

TEST_F(SpanCombineTest, FrontedPhraseGoesInByItsCategory) {
  struct Case {
    const char *id;
    int kind, category, flag, join_kind, human;
    int relation;  // expected relation under the clause; 0: on the clause's chain
    int result;
  };
  const Case cases[] = {
      {"adverb", 11, sym::AVP, 0, 0, 0, sym::MODS, 1},
      {"prepositional", 12, sym::PP, 0, 0, 0, sym::ADJUNCT, 1},
      {"infinitive", 23, sym::INFCL, 0, 0, 0, sym::TOINF, 1},
      {"subordinate", 20, sym::SUBCL, 0, 0, 0, sym::ADVCL, 1},
      {"participle-of-a-sentence", 17, sym::PRESP, 0, 0, 0, sym::PARTCL, 1},
      {"noun-on-the-chain", 21, sym::NP, 0, 0, 0, 0, 1},
      {"person-addressed", 21, sym::NP, 0, 0, 1, sym::CALL, 1},
      {"noun-refused-while-joining", 21, sym::NP, 0, 3, 0, -1, 0},
      {"noun-of-a-later-segment-is-the-subject", 21, sym::NP, 1, 0, 0, sym::SUBJ, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *clause = phrase("sleep", 3, sym::SENT, 5.0, sym::VERB);
    SpanRecord *span = new_span_record(0, 1, c.kind);
    ParseNode *f = phrase("front", 0, c.category, 2.0);
    if (c.human) set_indic(f, sym::HUMAN, true);
    span->results = result(f);
    segment_join_kind = c.join_kind;
    EXPECT_EQ(attach_fronted_phrase(c.flag, clause, span), c.result);
    segment_join_kind = 0;
    const ParseNode *placed = c.relation > 0 ? child(clause, c.relation, "front") : clause->next;
    if (c.relation < 0) {
      EXPECT_EQ(clause->ATTRS, nullptr);
      EXPECT_EQ(clause->next, nullptr);
      continue;
    }
    ASSERT_NE(placed, nullptr) << words_of(clause);
    EXPECT_STREQ(placed->EPRED, "front");
    EXPECT_NE(placed, f);  // a copy
    EXPECT_EQ(test_indic(placed, sym::SENTBEGIN), c.kind != 21);
  }
}

TEST_F(SpanCombineTest, FrontedSentenceBecomesTheSentenceTree) {
  ParseNode *clause = phrase("sleep", 3, sym::SENT, 5.0, sym::VERB);
  sentence_trees[0] = clause;
  SpanRecord *span = new_span_record(0, 1, 0);
  span->results = result(phrase("tire", 1, sym::SENT, 2.0, sym::VERB));
  EXPECT_EQ(attach_fronted_phrase(0, clause, span), 1);
  ASSERT_NE(sentence_trees[0], clause);
  EXPECT_STREQ(sentence_trees[0]->EPRED, "tire");
  EXPECT_EQ(sentence_trees[0]->next, clause);
}

TEST_F(SpanCombineTest, FrontedParticipleBecomesTheSubjectOfAVerbPhrase) {
  ParseNode *vp = phrase("help", 3, sym::VP, 5.0, sym::VERB);
  SpanRecord *span = new_span_record(0, 1, 17);
  span->results = result(phrase("swim", 0, sym::PRESP, 2.0, sym::VERB));
  EXPECT_EQ(attach_fronted_phrase(0, vp, span), 1);
  EXPECT_NE(child(vp, sym::SUBJ, "swim"), nullptr);
  EXPECT_EQ(vp->CAT, sym::SENT);
  EXPECT_EQ(vp->FUNC, sym::DECL);
}

TEST_F(SpanCombineTest, JoiningNeedsAMarkerAndNoQuestionTag) {
  SegmentRecord *seg = new_segment_record();
  SpanRecord *a = new_span_record(0, 2, 0);
  add_segment_span(seg, a);
  SpanRecord *b = new_span_record(3, 5, 0);
  b->results = result(phrase("go", 3, sym::SENT, 2.0, sym::VERB));
  EXPECT_EQ(span_joins_next(0, a, b), 0);  // no marker position
  b->marker_position = 3;
  fronted_category = sym::ADV;
  EXPECT_EQ(span_joins_next(0, a, b), 0);
}

}  // namespace

namespace {

// A leaf as the lattice makes it: DICT and EPRED the word.
ParseNode *leaf(const char *text, int position, int pos) {
  ParseNode *t = word(text, position, pos);
  copy_field(t->DICT, text);
  t->CAT = sym::NOCAT;
  return t;
}

TEST_F(SpanCombineTest, JoinDropsACopyOfWordsTheClauseHoldsAndChainsANewWord) {
  ParseNode *clause = phrase("sleep", 6, sym::SENT, 5.0, sym::VERB);
  attach_child(clause, sym::MODS, leaf("so", 4, sym::CONJ));
  // The coordinator again, as the join attaches it: nothing new.
  ParseNode *again = leaf("so", 4, sym::ADV);
  EXPECT_EQ(attach_tree(clause, sym::MODS, again), 0);
  EXPECT_EQ(clause->next, nullptr);
  EXPECT_EQ(join_segment_tree(0, clause, clause, again), nullptr);
  EXPECT_EQ(clause->next, nullptr);
  // Another word at a taken position keeps its place on the chain.
  ParseNode *other = leaf("then", 4, sym::ADV);
  EXPECT_EQ(attach_tree(clause, sym::MODS, other), 0);
  ASSERT_NE(clause->next, nullptr);
  EXPECT_STREQ(clause->next->EPRED, "then");
  // A tree at a taken position whose child is new is kept whole.
  ParseNode *clause2 = phrase("sleep", 6, sym::SENT, 5.0, sym::VERB);
  attach_child(clause2, sym::MODS, leaf("so", 4, sym::CONJ));
  ParseNode *with_child = leaf("so", 4, sym::ADV);
  attach_child(with_child, sym::MODS, leaf("very", 3, sym::ADV));
  EXPECT_EQ(attach_tree(clause2, sym::MODS, with_child), 0);
  EXPECT_EQ(clause2->next, with_child);
}

// The words of the tree (its chain, each child and each child's chain), each
// as "DICT@position", sorted: a word held twice shows twice.
std::string held_words(const ParseNode *t) {
  std::vector<std::string> all;
  struct Walk {
    static void run(const ParseNode *x, std::vector<std::string> &out) {
      for (; x != nullptr; x = x->next) {
        out.push_back(std::string(x->DICT) + "@" + std::to_string(x->DINDEX));
        for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) run(c->child, out);
      }
    }
  };
  Walk::run(t, all);
  std::sort(all.begin(), all.end());
  std::string s;
  for (const std::string &w : all) s += (s.empty() ? "" : " ") + w;
  return s;
}

TEST_F(SpanCombineTest, EdgePathQuotedPieceBeforeAClauseBecomesItsObjectOnce) {
  // A quoted piece, then a clause with its own object: the clause takes the
  // piece as its object and heads the path; its own object follows the piece.
  ParseNode *sentinel = leaf("said", 9, sym::VERB);
  object_clause_tree = sentinel;
  create_chart(5);
  ParseNode *piece = leaf("X$1", 0, sym::NOUN);
  piece->CAT = sym::NP;
  piece->SCORE = 1.0;
  set_indic(piece, sym::QUOTED, true);
  store(0, 1, piece);
  ParseNode *clause = phrase("file", 2, sym::SENT, 1.0, sym::VERB);
  copy_field(clause->DICT, "file");
  attach_child(clause, sym::SUBJ, leaf("wwww", 1, sym::NOUN));
  attach_child(clause, sym::OBJ, leaf("end", 3, sym::NOUN));
  store(1, 4, clause);
  ParseNode *t = best_edge_path(0, 4);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->EPRED, "file");
  const ParseNode *obj = child(t, sym::OBJ, "X$1");
  ASSERT_NE(obj, nullptr) << words_of(t);
  ASSERT_NE(obj->next, nullptr);
  EXPECT_STREQ(obj->next->EPRED, "end");
  EXPECT_EQ(held_words(t), "X$1@0 end@3 file@2 wwww@1");
  EXPECT_EQ(object_clause_tree, sentinel);  // the sentence's own object clause is left alone
  object_clause_tree = nullptr;
}

TEST_F(SpanCombineTest, QuotedHostKeepsTheChainOfTheClauseObject) {
  ParseNode *host = leaf("X$0", 0, sym::NOUN);
  host->CAT = sym::NP;
  set_indic(host, sym::QUOTED, true);
  ParseNode *clause = phrase("file", 2, sym::SENT, 1.0, sym::VERB);
  copy_field(clause->DICT, "file");
  ParseNode *obj = leaf("X$1", 1, sym::NOUN);
  obj->CAT = sym::NP;
  obj->next = leaf("end", 3, sym::NOUN);
  attach_child(clause, sym::OBJ, obj);
  EXPECT_EQ(join_segment_tree(0, host, host, clause), nullptr);
  ASSERT_NE(object_clause_tree, nullptr);
  EXPECT_EQ(held_words(object_clause_tree), "X$0@0 X$1@1 end@3 file@2");
  object_clause_tree = nullptr;
}

// "at the end of this page" as the parser builds it: the idiom node at the
// position of "this", over "page" with "this" under it; `bound` says whether
// "page" is bound to the idiom's slot.
ParseNode *idiom_at_this(bool bound) {
  ParseNode *idiom = leaf("this", 7, sym::ADV);
  idiom->IDIOM = 1;
  ParseNode *page = leaf("page", 8, sym::NOUN);
  attach_child(page, sym::AMODS, leaf("this", 7, sym::ADJ));
  attach_child(idiom, sym::OBJ, page);
  idiom->PRED = new_pred_cell("A");
  if (bound) idiom->PRED->slot = page;
  return idiom;
}

TEST_F(SpanCombineTest, TreeWordsCheck) {
  // No lattice here: the check looks at the tree and at span_list.
  auto clause = [] {
    ParseNode *t = leaf("open", 1, sym::VERB);
    attach_child(t, sym::SUBJ, leaf("you", 0, sym::PRON));
    attach_child(t, sym::OBJ, leaf("file", 3, sym::NOUN));
    return t;
  };
  struct Case {
    const char *id;
    int spans;
    int expect;
    void (*edit)(ParseNode *t);
  };
  const Case cases[] = {
      {"words-once", 1, 1, [](ParseNode *) {}},
      {"word-twice-on-a-chain", 0, 0, [](ParseNode *t) { t->next = leaf("file", 3, sym::NOUN); }},
      {"word-twice-under-two-parents", 0, 0,
       [](ParseNode *t) { attach_child(t->ATTRS->child, sym::NMODS, leaf("file", 3, sym::NOUN)); }},
      {"coordinator-twice", 0, 1,
       [](ParseNode *t) {
         ParseNode *c = leaf("and", 2, sym::CONJ);
         attach_child(c, sym::MODS, leaf("and", 2, sym::CONJ));
         t->next = c;
       }},
      // An idiom node stands at the first word after its own words, which
      // may be a determiner inside its slot's filler (at the end of this
      // page: the node at "this", "this" under the filler "page").
      {"idiom-at-a-word-of-its-filler", 0, 1, [](ParseNode *t) { attach_child(t, sym::MODS, idiom_at_this(true)); }},
      {"idiom-at-a-word-outside-its-fillers", 0, 0,
       [](ParseNode *t) { attach_child(t, sym::MODS, idiom_at_this(false)); }},
      {"second-span-lost", 1, 0, [](ParseNode *) { span_list->next = new_span_record(5, 6, 0); }},
      {"second-span-lost-unchecked", 0, 1, [](ParseNode *) { span_list->next = new_span_record(5, 6, 0); }},
      {"second-span-on-the-chain", 1, 1,
       [](ParseNode *t) {
         span_list->next = new_span_record(5, 6, 0);
         t->next = leaf("close", 6, sym::VERB);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    span_list = new_span_record(0, 3, 0);
    ParseNode *t = clause();
    c.edit(t);
    EXPECT_EQ(check_tree_words(t, c.spans), c.expect);
  }
  span_list = nullptr;
  EXPECT_EQ(check_tree_words(nullptr, 0), 0);
}

// A leaf as a span's parse gives it: a phrase of the category, scored.
ParseNode *span_parse(const char *text, int position, int pos, int category) {
  ParseNode *t = leaf(text, position, pos);
  t->CAT = category;
  t->SCORE = 2.0;
  return t;
}

TEST_F(SpanCombineTest, LostSpanGoesOnTheChainOfTheRoot) {
  span_list = new_span_record(0, 3, 0);
  SpanRecord *parsed = new_span_record(5, 6, 0);
  SpanRecord *unparsed = new_span_record(8, 9, 0);
  span_list->next = parsed;
  ParseNode *closing = span_parse("close", 6, sym::VERB, sym::VP);
  attach_child(closing, sym::OBJ, leaf("it", 5, sym::PRON));
  parsed->results = result(closing);
  ParseNode *root = leaf("open", 1, sym::VERB);
  attach_child(root, sym::OBJ, leaf("file", 3, sym::NOUN));
  keep_lost_spans(root, 0);
  ASSERT_NE(root->next, nullptr);
  EXPECT_EQ(held_words(root), "close@6 file@3 it@5 open@1");
  EXPECT_EQ(check_tree_words(root, 1), 1);
  keep_lost_spans(root, 0);  // nothing lost any more: nothing added
  EXPECT_EQ(held_words(root), "close@6 file@3 it@5 open@1");
  // A lost span without a parse cannot be kept: the check refuses the tree.
  parsed->next = unparsed;
  keep_lost_spans(root, 0);
  EXPECT_EQ(check_tree_words(root, 1), 0);
  span_list = nullptr;
}

// With commands only, a lost step is kept and a lost noun phrase is not.
TEST_F(SpanCombineTest, OnlyLostStepsAreKeptWhenAskedFor) {
  span_list = new_span_record(0, 3, 0);
  SpanRecord *noun = new_span_record(5, 6, 0);
  SpanRecord *step = new_span_record(8, 9, 0);
  span_list->next = noun;
  noun->next = step;
  ParseNode *folder = span_parse("folder", 6, sym::NOUN, sym::NP);
  noun->results = result(folder);
  ParseNode *closing = span_parse("close", 8, sym::VERB, sym::VP);
  attach_child(closing, sym::OBJ, leaf("it", 9, sym::PRON));
  step->results = result(closing);
  ParseNode *root = leaf("open", 1, sym::VERB);
  root->CAT = sym::VP;
  attach_child(root, sym::OBJ, leaf("file", 3, sym::NOUN));
  EXPECT_EQ(keep_lost_spans(root, 1), root);
  EXPECT_EQ(held_words(root), "close@8 file@3 it@9 open@1");
  keep_lost_spans(root, 0);
  EXPECT_EQ(held_words(root), "close@8 file@3 folder@6 it@9 open@1");
  span_list = nullptr;
}

// A lost command goes before a command root whose head comes after it; when
// its parse reaches to a word the root holds, it is taken out again and the
// chain is the root's as it was, never emptied.
TEST_F(SpanCombineTest, RefusedCommandBeforeTheRootLeavesTheChainAsItWas) {
  span_list = new_span_record(0, 1, 0);
  span_list->next = new_span_record(3, 5, 0);
  ParseNode *opening = span_parse("open", 0, sym::VERB, sym::SENT);
  opening->FUNC = sym::IMPR;
  attach_child(opening, sym::OBJ, leaf("file", 5, sym::NOUN));  // past its span, to the root's word
  span_list->results = result(opening);
  ParseNode *root = leaf("save", 3, sym::VERB);
  root->FUNC = sym::IMPR;
  attach_child(root, sym::OBJ, leaf("file", 5, sym::NOUN));
  root->next = leaf("close", 7, sym::VERB);
  EXPECT_EQ(keep_lost_spans(root, 0), root);
  EXPECT_EQ(held_words(root), "close@7 file@5 save@3");
  span_list = nullptr;
}

TEST_F(SpanCombineTest, PrecedingPastParticipleBecomesAPhraseWithItsObjectAsAdjunct) {
  // "the book, given a prize, ...": the host's first span holds "book"; the
  // preceding segment's span right after it is "given a prize".
  SegmentRecord *host_segment = new_segment_record();
  SpanRecord *host = new_span_record(0, 1, 0);
  add_segment_span(host_segment, host);
  ParseNode *clause = phrase("win", 6, sym::SENT, 2.0, sym::VERB);
  attach_child(clause, sym::SUBJ, leaf("book", 1, sym::NOUN));
  host->results = result(clause);
  SegmentRecord *own = new_segment_record();
  SpanRecord *span = new_span_record(3, 4, 0);
  add_segment_span(own, span);
  span->prev = host;
  ParseNode *given = phrase("give", 3, sym::VP, 3.0, sym::VERB);
  set_indic(given, sym::PASTPFORM, true);
  attach_child(given, sym::OBJ, leaf("prize", 4, sym::NOUN));
  span->results = result(given);

  attaching_preceding = 1;
  attach_preceding_results(host_segment, span);
  attaching_preceding = 0;
  const ParseNode *book = child(clause, sym::SUBJ, "book");
  ASSERT_NE(book, nullptr);
  const ParseNode *phrase_node = child(book, sym::VMODS, "give");
  ASSERT_NE(phrase_node, nullptr) << words_of(clause);
  EXPECT_EQ(phrase_node->CAT, sym::PASTP);
  EXPECT_EQ(child(phrase_node, sym::OBJ, "prize"), nullptr);
  const ParseNode *adjunct = child(phrase_node, sym::ADJUNCT, "prize");
  ASSERT_NE(adjunct, nullptr);
  ASSERT_NE(adjunct->FWORD, nullptr);
  EXPECT_STREQ(adjunct->FWORD->text, kParticipleObjectParticle);
  ASSERT_NE(adjunct->EFWORD, nullptr);
  EXPECT_STREQ(adjunct->EFWORD->text, kParticipleObjectParticle);
  // The span's own result keeps its object as it was.
  EXPECT_EQ(given->CAT, sym::VP);
  const ParseNode *own_object = child(given, sym::OBJ, "prize");
  ASSERT_NE(own_object, nullptr);
  EXPECT_EQ(own_object->FWORD, nullptr);
}

}  // namespace
