// The chart parsing loop on fixture rule lines, its builds replaced by test
// doubles through the dispatch override.
#include "engine/parser/parse_loop.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/grammar.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice.h"
#include "engine/parser/rules.h"
#include "support/node_support.h"

// Heap allocations made through operator new while `counting_new` is set.
// The replacements take their memory from malloc and give it back to free,
// which the compiler cannot see through the inlined library code.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
bool counting_new = false;
int new_calls = 0;
}  // namespace

void *operator new(std::size_t size) {
  if (counting_new) ++new_calls;
  void *p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::word;

namespace {

// ---- test doubles ----

double build_factor = 1.0;  // the SCORE factor of every double's result
long clock_now = 0;         // the injected clock, in milliseconds
long clock_at_build = -1;   // the clock a build sets (-1: leaves it)
int counted_builds = 0;

long fake_clock() { return clock_now; }

// A new node of category Cat over the N constituents, each attached under
// it, its SCORE the product of theirs times build_factor.
template <int Cat, int N> ParseNode *fake_build(ParseNode *const *c) {
  ParseNode *r = new_parse_node();
  r->CAT = Cat;
  r->POS = Cat;
  r->DINDEX = c[0]->DINDEX;
  r->SCORE = build_factor;
  for (int k = 0; k < N; ++k) {
    r->SCORE *= c[k]->SCORE;
    attach_child(r, MODS, c[k]);
  }
  if (clock_at_build >= 0) clock_now = clock_at_build;
  return r;
}

// Counts its calls, moves the clock when asked, and builds nothing.
ParseNode *counting_build(ParseNode *const *) {
  ++counted_builds;
  if (clock_at_build >= 0) clock_now = clock_at_build;
  return nullptr;
}

ParseNode *pass(ParseNode *tree) { return tree; }

class ParseLoopTest : public vorlam_test::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    init_static_pool();
    install_grammar();
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    nonterm_table = static_pointers<CategoryCell *>(kNontermSlots);
    for (const char *line : {"NP -> NOUN NP", "VP -> VERB", "CONJ -> CONJ", "PUNC -> PUNC", "NP1 -> NOUN NP"}) {
      int index = -1;
      CategoryCell *cells = parse_nonterm_line(line, &index);
      ASSERT_NE(cells, nullptr) << line;
      nonterm_table[index] = cells;
    }
    reset_preparse_state();
    reset_parse_state();
    sentence_mark = '.';
    build_factor = 1.0;
    clock_now = 0;
    clock_at_build = -1;
    counted_builds = 0;
  }
  void TearDown() override {
    set_timer_clock(nullptr);
    overrides_.clear();
    link_grammar(nullptr);
    rule_lists_by_cat = nullptr;
    nonterm_table = nullptr;
    sentence_mark = '\0';
    NodeTest::TearDown();
  }

  // Lists a rule line and gives its build the double (and its tests `pass`).
  void rule(const char *line, BuildFn build) {
    RuleRecord *r = parse_rule_line(1, line);
    ASSERT_NE(r, nullptr) << line;
    RuleRecord **slot = &rule_lists_by_cat[r->daughters->category - 300];
    while (*slot != nullptr) slot = &(*slot)->next;
    *slot = r;
    if (build != nullptr) overrides_.push_back(std::make_unique<ScopedRuleOverride>(r->rule_code, build));
    for (const DaughterCell *d = r->daughters; d != nullptr; d = d->next)
      if (d->test_code != -1)
        overrides_.push_back(std::make_unique<ScopedRuleOverride>(d->test_code, pass));
  }

  // A chart of the words (one category each, or several for one position),
  // the end marker's vertex and the closing vertex.
  void chart(const std::vector<std::vector<int>> &words) {
    int n = static_cast<int>(words.size());
    create_chart(n + 2);
    for (int v = 0; v < n; ++v)
      for (int category : words[v]) word_edge(v, category, 1.0);
  }
  InActiveEdge *word_edge(int v, int category, double score, const char *text = "w") {
    InActiveEdge *e = new_inactive_edge(v, v + 1, category);
    e->origin = kOriginWord;
    e->tree = word(text, v, category);
    e->tree->SCORE = score;
    if (category == CONJ) set_indic(e->tree, CCONJ, true);
    EXPECT_EQ(add_inactive_edge(e, v, v + 1), 1);
    return e;
  }
  void parse() { parse_span_timed(0, chart_last_vertex); }

  int edges(int start, int end, int category) {
    int n = 0;
    for (const InActiveEdge *x = vertex_edges(start, kOutgoingInActive); x != nullptr; x = x->next)
      if (x->end == end && x->category == category) ++n;
    return n;
  }
  int active_edges(int start, int end, int code) {
    int n = 0;
    for (const ActiveEdge *a = vertex_active_edges(start, kOutgoingActive); a != nullptr; a = a->next)
      if (a->end == end && a->rule_code == code) ++n;
    return n;
  }
  // The error the parse raises; 0 for none.
  int parse_error() {
    try {
      parse();
    } catch (const EngineError &e) {
      return e.code;
    }
    return 0;
  }

  std::vector<std::unique_ptr<ScopedRuleOverride>> overrides_;
};

// The sentence rules of the fixture: NP -> NOUN, VP -> VERB NP, SENT -> NP VP.
constexpr const char *kNp010 = "NP(np010) -> NOUN(np010-noun)";
// A rule of another file standing in for a verb phrase rule that is no question rule.
constexpr const char *kVerbPhrase = "VP(pastp020) -> VERB(pastp020-verb) NP(pastp020-np)";
constexpr const char *kVp020 = "VP(vp020) -> VERB(vp020-verb) NP(vp020-np)";  // a question rule
constexpr const char *kSent000 = "SENT(sent000) -> NP(sent000-np) VP(sent000-vp)";

TEST_F(ParseLoopTest, ASpanParsesBottomUp) {
  rule(kNp010, fake_build<NP, 1>);
  rule(kVerbPhrase, fake_build<VP, 2>);
  rule(kSent000, fake_build<SENT, 2>);
  chart({{NOUN}, {VERB}, {NOUN}});
  parse();
  EXPECT_EQ(edges(0, 1, NP), 1);
  EXPECT_EQ(edges(2, 3, NP), 1);
  EXPECT_EQ(edges(1, 3, VP), 1);
  ASSERT_EQ(edges(0, 3, SENT), 1);
  const InActiveEdge *s = vertex_edges(0, kOutgoingInActive);
  EXPECT_EQ(s->category, SENT);
  EXPECT_EQ(s->origin, kOriginMain);
  EXPECT_EQ(s->rule_code, rule_code_of_name(1, "sent000"));
  EXPECT_EQ(s->tree->LENGTH, 3);
  EXPECT_EQ(s->tree->rule_code, s->rule_code);
  EXPECT_EQ(check_chart(), 1);
}

TEST_F(ParseLoopTest, QuestionRulesFireOnlyWithAQuestionMark) {
  for (char mark : {'.', '?'}) {
    SCOPED_TRACE(mark);
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    overrides_.clear();
    rule(kNp010, fake_build<NP, 1>);
    rule(kVp020, fake_build<VP, 2>);
    rule(kSent000, fake_build<SENT, 2>);
    sentence_mark = mark;
    chart({{NOUN}, {VERB}, {NOUN}});
    parse();
    EXPECT_EQ(edges(0, 3, SENT), mark == '?' ? 1 : 0);
  }
}

// Two readings of the verb start the same rule over the same word: outside
// a question the second only replaces the first's child when it scores higher;
// two that tie both keep an active edge, since nothing tells which one the
// sentence needs.
TEST_F(ParseLoopTest, ActiveEdgesMergeOnlyOutsideQuestions) {
  struct Case {
    char mark;
    double first, second;  // SCOREs of the reading added first and second
    int active;            // active edges of the rule
    double child;          // SCORE of the (first) active edge's child
  };
  const Case cases[] = {
      {'.', 0.5, 0.8, 1, 0.8},  // the second (processed first) stays
      {'.', 0.8, 0.8, 2, 0.8},  // a tie over one word keeps both
      {'.', 0.8, 0.5, 1, 0.8},  // the higher one replaces it
      {'?', 0.8, 0.5, 2, 0.8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(1, c.mark) + " " + std::to_string(c.first) + " " + std::to_string(c.second));
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    overrides_.clear();
    rule(kVerbPhrase, fake_build<VP, 2>);
    sentence_mark = c.mark;
    create_chart(4);
    InActiveEdge *first = word_edge(0, VERB, c.first, "read");
    InActiveEdge *second = word_edge(0, VERB, c.second, "reads");
    word_edge(1, NOUN, 1.0);
    parse();
    const int code = rule_code_of_name(1, "pastp020");
    EXPECT_EQ(active_edges(0, 1, code), c.active);
    const ActiveEdge *a = vertex_active_edges(0, kOutgoingActive);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->children->tree->SCORE, c.child);
    if (c.first == c.second) {
      ASSERT_NE(a->next, nullptr);
      EXPECT_EQ(a->children->tree, first->tree);  // the one processed second, newest first
      EXPECT_EQ(a->next->children->tree, second->tree);
    }
  }
}

TEST_F(ParseLoopTest, SecondConjunctNeedsAJoinerAndItsPartner) {
  rule(kNp010, fake_build<NP, 1>);
  rule("NP1(np108) -> NP()", fake_build<NP1, 1>);
  rule("NP2(np109) -> NP()", fake_build<NP2, 1>);
  rule("NP(np110) -> NP1(np110-np1) CONJ(np110-conj) NP2(np110-np2)", fake_build<NP, 3>);
  chart({{NOUN}, {CONJ}, {NOUN}});
  parse();
  EXPECT_EQ(edges(0, 1, NP1), 1);
  EXPECT_EQ(edges(0, 1, NP2), 0);  // nothing joins before it
  EXPECT_EQ(edges(2, 3, NP1), 0);  // nothing joins after it
  EXPECT_EQ(edges(2, 3, NP2), 1);
  EXPECT_EQ(edges(0, 3, NP), 1);
}

TEST_F(ParseLoopTest, AfterACommaAndTheFirstConjunctEndsBeforeTheComma) {
  for (int first : {NOUN, VERB}) {
    SCOPED_TRACE(symbol_name(first));
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    overrides_.clear();
    rule(kNp010, fake_build<NP, 1>);
    rule("NP1(np108) -> NP()", fake_build<NP1, 1>);
    rule("NP2(np109) -> NP()", fake_build<NP2, 1>);
    chart({{first}, {PUNC}, {CONJ}, {NOUN}});
    parse();
    EXPECT_EQ(edges(3, 4, NP2), first == NOUN ? 1 : 0);
  }
}

TEST_F(ParseLoopTest, AResultUnderHalfAnEdgesScoreAddsNoEdge) {
  struct Case {
    double factor;
    int np_edges;
  };
  const Case cases[] = {{0.49, 1}, {0.5, 2}, {0.8, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.factor);
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    overrides_.clear();
    rule(kNp010, fake_build<NP, 1>);
    build_factor = c.factor;
    create_chart(3);
    word_edge(0, NOUN, 1.0);
    InActiveEdge *np = new_inactive_edge(0, 1, NP);  // a result already there, SCORE 1.0
    np->tree = word("np", 0, NP);
    ASSERT_EQ(add_inactive_edge(np, 0, 1), 1);
    parse();
    EXPECT_EQ(edges(0, 1, NP), c.np_edges);
  }
}

TEST_F(ParseLoopTest, TheTimeLimitIsStrictAndHoldsInsideTheRecursion) {
  set_timer_clock(fake_clock);
  struct Case {
    const char *id;
    long np_build_clock, noun_build_clock;  // what the two builds set the clock to; -1 leaves it
    int error, noun_builds;
  };
  const Case cases[] = {
      {"17.00-in-recursion", 17000, -1, 0, 1},
      {"17.01-in-recursion", 17010, -1, kErrorTimeOver, 0},  // before the NP's own rules run
      {"17.00-after-edge", -1, 17000, 0, 1},
      {"17.01-after-edge", -1, 17010, kErrorTimeOver, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    overrides_.clear();
    static long np_clock, noun_clock;
    np_clock = c.np_build_clock;
    noun_clock = c.noun_build_clock;
    rule(kNp010, [](ParseNode *const *k) {
      clock_at_build = np_clock;
      return fake_build<NP, 1>(k);
    });
    rule("NOUN(np011) -> NP(np011-np)", [](ParseNode *const *k) {
      clock_at_build = noun_clock;
      return counting_build(k);
    });
    clock_now = 0;
    counted_builds = 0;
    chart({{NOUN}});
    EXPECT_EQ(parse_error(), c.error);
    EXPECT_EQ(counted_builds, c.noun_builds);
  }
  timer_reset();
}

TEST_F(ParseLoopTest, AGrowingUnaryCycleRaisesAnErrorInsteadOfOverflowing) {
  rule(kNp010, fake_build<NP, 1>);
  rule("NOUN(np011) -> NP(np011-np)", fake_build<NOUN, 1>);
  build_factor = 1.5;  // every round scores higher: nothing dominates, nothing is equal
  chart({{NOUN}});
  EXPECT_EQ(parse_error(), kErrorTimeOver);
  EXPECT_GT(parse_depth_reached, kMaxParseDepth);
  timer_reset();
}

// np015 makes a noun phrase of a present participle unless the lattice
// holds a noun reading of that word, read at the span's first position plus
// the vertex.
TEST_F(ParseLoopTest, Np015YieldsToANounReadingOfItsWord) {
  struct Case {
    int first_position, noun_at, np_edges;
  };
  const Case cases[] = {{0, 0, 0}, {2, 2, 0}, {2, 0, 1}, {0, 2, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.first_position) + " " + std::to_string(c.noun_at));
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    overrides_.clear();
    rule("NP(np015) -> VERB(np015-verb)", fake_build<NP, 1>);
    reset_preparse_state();
    for (int p = 0; p < 3; ++p) {
      auto *candidate = sent_new<WordCandidate>();
      candidate->category = p == c.noun_at ? NOUN : VERB;
      word_lattice[p] = candidate;
    }
    lattice_size = 3;
    chart_first_position = c.first_position;
    create_chart(3);
    set_indic(word_edge(0, VERB, 1.0, "reading")->tree, PRESPFORM, true);
    parse();
    EXPECT_EQ(edges(0, 1, NP), c.np_edges);
  }
  reset_preparse_state();
}

TEST_F(ParseLoopTest, CoordinationContext) {
  create_chart(7);
  // 0 boy 1 and 2 he 3 , 4 runs 5 . 6: the last PUNC starts at the vertex before the last
  const int categories[] = {NOUN, CONJ, PRON, PUNC, VERB, PUNC};
  for (int v = 0; v < 6; ++v) word_edge(v, categories[v], 1.0);
  struct Case {
    int s, t, context;
  };
  const Case cases[] = {
      {0, 1, 2},  // a CONJ follows; nothing joins before
      {0, 2, 3},  // nothing joins on either side
      {2, 3, 0},  // a PUNC follows; a CONJ ends before
      {3, 4, 1},  // the pronoun before has a CONJ before it
      {4, 5, 1},  // the PUNC at the vertex before the last does not count
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.s) + "-" + std::to_string(c.t));
    EXPECT_EQ(coordination_context(c.s, c.t), c.context);
  }
}

TEST_F(ParseLoopTest, NestedIdiomRunRestoresItsStateEvenWhenAnErrorLeavesIt) {
  static int plain_seen;
  span_idiom_pass = [](int, int, int plain_only) {
    plain_seen = plain_only;
    span_parse_origin = kOriginReparse;
    idiom_pass_start = 3;
    raise_error(kErrorLackOfMemory);
  };
  create_chart(4);
  word_edge(0, NOUN, 1.0);
  EXPECT_THROW(apply_rules_in_span(0, 2, SENT, kNestedIdiomMode), EngineError);
  EXPECT_EQ(plain_seen, 0);  // a sentence target outside any other run takes every pattern
  EXPECT_EQ(nested_idiom_guard, 0);
  EXPECT_EQ(span_parse_origin, kOriginMain);
  EXPECT_EQ(idiom_pass_start, 0);
  nested_idiom_guard = 1;
  EXPECT_THROW(apply_rules_in_span(0, 2, SENT, kNestedIdiomMode), EngineError);
  EXPECT_EQ(plain_seen, 1);  // inside another run: plain patterns only
  EXPECT_EQ(nested_idiom_guard, 1);
  reset_parse_state();
  EXPECT_EQ(nested_idiom_guard, 0);
  span_idiom_pass = nullptr;
}

// Once the pool has its blocks, a parse takes no heap memory.
TEST_F(ParseLoopTest, AParseMakesNoHeapAllocation) {
  rule(kNp010, fake_build<NP, 1>);
  rule(kVerbPhrase, fake_build<VP, 2>);
  rule(kSent000, fake_build<SENT, 2>);
  auto blocks = [] {
    std::vector<char *> bases;
    for (int i = 0; i < sent_block_count; ++i) bases.push_back(sent_blocks[i].base);
    return bases;
  };
  chart({{NOUN}, {VERB}, {NOUN}});
  parse();  // the first parse lets the pool take its blocks
  release_sent_pool();
  chart({{NOUN}, {VERB}, {NOUN}});
  std::vector<char *> before = blocks();
  new_calls = 0;
  counting_new = true;
  parse();
  counting_new = false;
  EXPECT_EQ(new_calls, 0);
  EXPECT_EQ(blocks(), before);
  EXPECT_EQ(edges(0, 3, SENT), 1);
}

}  // namespace
