// The analysis of one segment, from the word lattice to the unit trees, on
// the built data root with three fixture rules whose builds are test doubles.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/driver/driver.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "engine/parser/preparse.h"
#include "support/ksc.h"
#include "support/node_support.h"

using namespace vorlam;
using namespace vorlam::sym;

namespace {

// ---- test doubles of the fixture rules ----

ParseNode *product(ParseNode *node, ParseNode *const *c, int n) {
  // Multiplies the scores of the n daughters, counting a score of zero or less as 1.0 so that an
  // unscored daughter does not wipe out the rest: 2.0 and 0.0 give 2.0. The argument n has to
  // match the number of daughters of the rule.
  node->SCORE = 1.0;
  for (int k = 0; k < n; ++k) node->SCORE *= c[k]->SCORE > 0.0 ? c[k]->SCORE : 1.0;
  return node;
}

// NP -> DET NOUN: the noun's copy with the determiner under it.
ParseNode *np_double(ParseNode *const *c) {
  // The daughters stay in the chart, where other edges may use them too, so the build changes
  // copies. ATTRS is emptied before the attach so that nothing the copy brought along in that list
  // remains.
  ParseNode *np = copy_parse_node(c[1]);
  np->CAT = NP;
  np->ATTRS = nullptr;
  attach_child(np, MODS, copy_parse_node(c[0]));
  return product(np, c, 2);
}

// VP -> VERB NP: the verb's copy with the NP as its object.
ParseNode *vp_double(ParseNode *const *c) {
  ParseNode *vp = copy_parse_node(c[0]);
  vp->CAT = VP;
  vp->ATTRS = nullptr;
  // The object is copied as a whole tree because its determiner hangs below it; the verb is a
  // single word, for which a node copy is enough.
  attach_child(vp, OBJ, copy_parse_tree(c[1]));
  return product(vp, c, 2);
}

// VP -> VERB: a bare infinitive.
ParseNode *bare_vp_double(ParseNode *const *c) {
  ParseNode *vp = copy_parse_node(c[0]);
  vp->CAT = VP;
  set_indic(vp, INFFORM, true);
  return product(vp, c, 1);
}

// SENT -> NP VP: the VP's copy as a declarative sentence with the NP as subject.
ParseNode *sent_double(ParseNode *const *c) {
  // The verb phrase may already hold an object, so the whole tree is copied and the subject is
  // added to it.
  ParseNode *s = copy_parse_tree(c[1]);
  s->CAT = SENT;
  s->FUNC = DECL;
  attach_child(s, SUBJ, copy_parse_tree(c[0]));
  return product(s, c, 2);
}

// Runs the engine on its real data but with its own, nearly empty grammar. The two global tables
// are swapped for fresh ones, so the rules that can apply are those a test adds through rule, and
// TearDown puts the old tables back.
class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
    // Saved after init_engine, so that TearDown restores the tables as they stood once the engine
    // was up.
    saved_rules_ = rule_lists_by_cat;
    saved_nonterm_ = nonterm_table;
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    nonterm_table = static_pointers<CategoryCell *>(kNontermSlots);
    // These lines fill nonterm_table, one slot for each left-hand category at the index the parser
    // reports. They are separate from the rules below and build nothing themselves.
    for (const char *line : {"NOUN -> NOUN", "NP -> DET NOUN NP", "VP -> VERB VP", "SENT -> DET NOUN NP SENT"}) {
      int index = -1;
      CategoryCell *cells = parse_nonterm_line(line, &index);
      ASSERT_NE(cells, nullptr) << line;
      nonterm_table[index] = cells;
    }
    rule("NP(np020) -> DET() NOUN()", np_double);
    rule("VP(pastp020) -> VERB() NP()", vp_double);
    rule("SENT(sent000) -> NP() VP()", sent_double);
    trace_ = std::tmpfile();
    parse_trace = trace_;
  }
  void TearDown() override {
    // The overrides end while the fixture's rules are still in place, the reverse of the order in
    // which both were set up.
    overrides_.clear();
    rule_lists_by_cat = saved_rules_;
    nonterm_table = saved_nonterm_;
    parse_trace = nullptr;
    if (trace_ != nullptr) std::fclose(trace_);
    release_sent_pool();
  }

  // Adds one rule with a test double as its build. Rules are filed by the category of their first
  // daughter, less 300, and go to the end of that list, so a later "VP(vp010) -> VERB()" stands
  // behind the pastp020 rule that also begins with VERB.
  void rule(const char *line, BuildFn build) {
    RuleRecord *r = parse_rule_line(1, line);
    ASSERT_NE(r, nullptr) << line;
    RuleRecord **slot = &rule_lists_by_cat[r->daughters->category - 300];
    while (*slot != nullptr) slot = &(*slot)->next;
    *slot = r;
    // The override is kept in the fixture because its effect is bound to the object's lifetime; a
    // local one would end with this function.
    overrides_.push_back(std::make_unique<ScopedRuleOverride>(r->rule_code, build));
  }

  // Fills the global segment_text before the analysis. Tests that call translate_clause directly
  // have to fill it themselves.
  static int analyse(const char *text) {
    copy_field(segment_text, text);
    return analyse_sentence(text, tokenize(text));
  }

  // The flush brings buffered output into the file before it is read from the start. Reading to
  // the end leaves the position there, so later trace lines are appended. The character is held in
  // an int to keep a 0xFF byte apart from EOF.
  std::string trace_text() {
    std::fflush(trace_);
    std::rewind(trace_);
    std::string s;
    for (int c; (c = std::fgetc(trace_)) != EOF;) s += static_cast<char>(c);
    return s;
  }

  RuleRecord **saved_rules_ = nullptr;
  CategoryCell **saved_nonterm_ = nullptr;
  std::FILE *trace_ = nullptr;
  std::vector<std::unique_ptr<ScopedRuleOverride>> overrides_;
};

TEST_F(AnalysisTest, ASimpleSentenceGetsADeclarativeTreeWithSubjectAndObject) {
  ASSERT_EQ(analyse("The boy reads a book."), 1);
  const ParseNode *root = sentence_trees[0];
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->CAT, SENT);
  EXPECT_EQ(root->FUNC, DECL);
  // EPRED holds the base form, so "reads" in the text is found as "read".
  EXPECT_STREQ(root->EPRED, "read");
  const ParseNode *subj = get_child_role(root, SUBJ), *obj = get_child_role(root, OBJ);
  ASSERT_NE(subj, nullptr);
  ASSERT_NE(obj, nullptr);
  EXPECT_STREQ(subj->EPRED, "boy");
  EXPECT_STREQ(obj->EPRED, "book");
  EXPECT_EQ(subj->PARENT, root);  // the parents are set after the choice
  EXPECT_EQ(check_attrs_order(root), 1);

  // The chart of the one span: five word vertices, the end marker's vertex
  // and the closing vertex, every edge inside it.
  EXPECT_EQ(chart_last_vertex, 6);
  EXPECT_EQ(check_chart(), 1);
  std::vector<std::string> texts;
  for (const ChartWord *w = chart_word_list; w != nullptr; w = w->next) texts.push_back(w->text);
  EXPECT_EQ(texts, (std::vector<std::string>{"the", "boy", "reads", "a", "book", "."}));
  for (int v = 0; v < 5; ++v) {
    // Several edges can leave one vertex, such as the word "the" and the noun phrase "the boy" at
    // vertex 0, so the whole list is searched for the word's own edge.
    const InActiveEdge *e = vertex_edges(v, kOutgoingInActive);
    bool word = false;
    for (; e != nullptr; e = e->next) word |= e->origin == kOriginWord && e->end == v + 1;
    EXPECT_TRUE(word) << "vertex " << v;
  }
  for (int v = 0; v <= chart_last_vertex; ++v)
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
      EXPECT_LE(e->end, 5) << "edge " << e->start << "-" << e->end;

  // The text is a single segment, hence exactly one unit tree.
  ASSERT_NE(unit_tree_list, nullptr);
  EXPECT_EQ(unit_tree_list->next, nullptr);
  EXPECT_NE(unit_tree_list->tree, nullptr);
}

TEST_F(AnalysisTest, TranslateClauseGivesBackWhatItCannotTranslate) {
  struct Case {
    const char *id, *text, *out;
    int result;
  };
  // An empty clause counts as done and returns 1; one without a parse returns 0 with its source
  // text copied to the output.
  const Case cases[] = {
      {"empty", "", "", 1},
      {"no-parse", "Book a the boy reads.", "Book a the boy reads.", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    copy_field(segment_text, c.text);
    // The buffer starts with other text so that the empty case proves the output is really
    // written.
    char out[kPartSize] = "stale";
    EXPECT_EQ(translate_clause(c.text, out, sizeof out), c.result);
    EXPECT_STREQ(out, c.out);
  }
  // A tree: the generated text, with Korean particles and endings.
  char out[kPartSize] = "stale";
  copy_field(segment_text, "The boy reads a book.");
  EXPECT_EQ(translate_clause("The boy reads a book.", out, sizeof out), 1);
  EXPECT_STRNE(out, "The boy reads a book.");
  EXPECT_NE(std::string(out).find(vorlam_test::ksc("습니다.")), std::string::npos) << out;
}

TEST_F(AnalysisTest, AnEmptySegmentRunsNoTokenizer) {
  tokenize("Why?");
  char out[16] = "x";
  EXPECT_EQ(translate_clause("", out, sizeof out), 1);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(sentence_mark, '?');  // the last tokenized clause is still the question
}

TEST_F(AnalysisTest, TheMoodOfTheChosenTreeFollowsItsForm) {
  // Without this rule the fixture has nothing that builds a verb phrase from a lone verb. No rule
  // makes a SENT from a VP either, so the category checked below comes from the handling after the
  // parse.
  rule("VP(vp010) -> VERB()", bare_vp_double);
  ASSERT_EQ(analyse("Go."), 1);
  EXPECT_EQ(sentence_trees[0]->CAT, SENT);
  EXPECT_EQ(sentence_trees[0]->FUNC, IMPR);

  struct Case {
    const char *id;
    int cat, func, subject;
    char mark;
    int want_cat, want_func;
  };
  // A subject turns an imperative into a statement. A question mark lifts a relative clause or
  // noun phrase to a SENT with QUES. An infinitive clause keeps its category and changes its
  // function alone.
  const Case cases[] = {
      {"imperative-with-subject", SENT, IMPR, 1, '.', SENT, DECL},
      {"imperative", SENT, IMPR, 0, '.', SENT, IMPR},
      {"question-rlcl", RLCL, DECL, 0, '?', SENT, QUES},
      {"question-np", NP, DECL, 0, '?', SENT, QUES},
      {"infinitive", INFCL, DECL, 0, '.', INFCL, NOMCL},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *root = vorlam_test::word("go", 1, VERB);
    root->CAT = c.cat;
    root->FUNC = c.func;
    // Set in each case so that the questions below can show it being emptied.
    set_complz(root, "that");
    if (c.subject) attach_child(root, SUBJ, vorlam_test::word("you", 0, PRON));
    // The mark normally comes from the tokenizer, which is not run here.
    sentence_mark = c.mark;
    postparse_sentence(root);
    EXPECT_EQ(root->CAT, c.want_cat);
    EXPECT_EQ(root->FUNC, c.want_func);
    if (c.mark == '?') {
      EXPECT_STREQ(root->complz, "");
    }
  }
}

// ---- the choice of the sentence tree ----

class TreeChoiceTest : public AnalysisTest {
 protected:
  // Clears what earlier parses left in the global state, since these tests place their results by
  // hand and do not go through tokenizer and chart.
  void SetUp() override {
    AnalysisTest::SetUp();
    reset_preparse_state();
    reset_segment_parse_state();
    clear_parse_results();
    so_lattice(5);
  }
  void TearDown() override {
    // Reset before the base class releases the pool, because object_clause_tree may point to a
    // tree built during the test.
    lattice_size = 0;
    object_clause_tree = nullptr;
    AnalysisTest::TearDown();
  }
  // A start segment of one span over a lattice of n positions.
  void so_lattice(int n) {
    // The lattice gets a size but no words. With n of 5 the span runs from 0 to 3, which leaves
    // the last position outside it.
    lattice_size = n;
    segment_list = new_segment_record();
    span_ = new_span_record(0, n - 2, 0);
    add_segment_span(segment_list, span_);
  }
  // Adds a one-word tree to the end of the span's results, so the results stand in the order of
  // the calls. The returned tree is the one the edge holds.
  ParseNode *result(int cat, int func, double score, const char *epred = "w") {
    ParseNode *t = vorlam_test::word(epred, 0, cat == SENT ? VERB : NOUN);
    t->CAT = cat;
    t->FUNC = func;
    t->SCORE = score;
    InActiveEdge *e = new_inactive_edge(0, 1, cat);
    e->tree = t;
    InActiveEdge **slot = &span_->results;
    while (*slot != nullptr) slot = &(*slot)->next;
    *slot = e;
    return t;
  }
  SpanRecord *span_ = nullptr;
};

// A help text's description leaves out the command it describes: a present
// verb phrase in the third person at the head of the sentence is a whole
// statement; a past verb phrase there is no sentence of its own.
TEST_F(AnalysisTest, AThirdPersonVerbPhraseThatBeginsTheSentenceIsAStatement) {
  ASSERT_EQ(analyse("Reads a book."), 1);
  const ParseNode *root = sentence_trees[0];
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->CAT, SENT);
  EXPECT_EQ(root->FUNC, DECL);
  EXPECT_EQ(get_child_role(root, SUBJ), nullptr);
  EXPECT_NE(get_child_role(root, OBJ), nullptr);

  // The same rule builds this verb phrase and the one above, so the different outcome rests on the
  // form of the verb. The call also replaces the tree read above.
  ASSERT_EQ(analyse("Liked a book."), 1);
  ASSERT_NE(sentence_trees[0], nullptr);
  EXPECT_EQ(sentence_trees[0]->CAT, VP);
}

TEST_F(TreeChoiceTest, ShortSentencesLetAFarBetterResultTakeOver) {
  struct Case {
    const char *id;
    int positions;
    double np;
    int winner_cat;
    double winner_score;
  };
  // The choice raises the sentence's 2.0 to 3.0, so a rival needs more than 30.0 to take over:
  // 35.0 does and 25.0 does not. With nine positions even 35.0 stays behind, since the takeover is
  // for short sentences.
  const Case cases[] = {
      {"np-35-takes-over", 5, 35.0, NP, 35.0},
      // 25.0 is not more than ten times the sentence's 3.0.
      {"np-25-stays-behind", 5, 25.0, SENT, 3.0},
      {"long-sentence", 9, 35.0, SENT, 3.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Makes a fresh segment and span for each case; otherwise the results of the earlier cases
    // would compete as well.
    so_lattice(c.positions);
    result(SENT, DECL, 2.0);
    result(NP, EMPTY_RELATION, c.np);
    EXPECT_EQ(choose_sentence_tree(), 2);
    ASSERT_NE(sentence_trees[0], nullptr);
    EXPECT_EQ(sentence_trees[0]->CAT, c.winner_cat);
    EXPECT_DOUBLE_EQ(sentence_trees[0]->SCORE, c.winner_score);
  }
}

TEST_F(TreeChoiceTest, ALoneQuestionWinsUnchanged) {
  result(SENT, QUES, 4.0);
  // A single result also gives 2, so the return value is not the number of results put in.
  EXPECT_EQ(choose_sentence_tree(), 2);
  EXPECT_EQ(sentence_trees[0]->FUNC, QUES);
  // A declarative sentence would have gained here, as 2.0 becomes 3.0 in the test above; the
  // question keeps its 4.0.
  EXPECT_DOUBLE_EQ(sentence_trees[0]->SCORE, 4.0);
}

TEST_F(TreeChoiceTest, TwoHundredAndFiftyResultsKeepTheWinnerAndTheTable) {
  so_lattice(20);
  // The scores run from 1.0 to 1.249 except at index 217, which has 9.0, so the winner has to be
  // found deep in the list and moved to the front.
  for (int i = 0; i < 250; ++i) result(NP, EMPTY_RELATION, i == 217 ? 9.0 : 1.0 + i / 1000.0, i == 217 ? "best" : "w");
  const int n = choose_sentence_tree();
  EXPECT_EQ(n, kMaxSentenceTrees);
  ASSERT_NE(sentence_trees[0], nullptr);
  EXPECT_STREQ(sentence_trees[0]->EPRED, "best");
  EXPECT_NE(sentence_trees[kMaxSentenceTrees - 1], nullptr);
}

TEST_F(TreeChoiceTest, TheResultSelectionRescoresOnceAndFiltersLeftovers) {
  // A span after the start span, in a chart of two word vertices.
  auto run = [&](int kind, const char *first_word, std::vector<std::pair<int, ParseNode *>> edges) {
    reset_segment_parse_state();
    // The first word lands at position 2, after "I" and "see", which is where the span under test
    // begins. Chart vertices count from the start of that span, so an edge from 0 to 3 covers
    // positions 2 to 4.
    ASSERT_EQ(build_word_lattice(tokenize((std::string("I see ") + first_word + " it go.").c_str()), ""), 1);
    segment_list = new_segment_record();
    add_segment_span(segment_list, new_span_record(0, 1, 0));
    span_ = new_span_record(2, 4, kind);
    create_chart(5);
    for (auto &[cat, tree] : edges) {
      InActiveEdge *e = new_inactive_edge(0, 3, cat);
      e->origin = kOriginMain;
      e->tree = tree;
      add_inactive_edge(e, 0, 3);
    }
  };
  auto tree = [](int cat, double score, const char *epred = "w") {
    ParseNode *t = vorlam_test::word(epred, 2, NOUN);
    t->CAT = cat;
    t->SCORE = score;
    return t;
  };

  struct Case {
    const char *id;
    int kind;
    const char *first;
    double first_score;  // SCORE of the first result after each of two rescorings; 0 for none
  };
  ParseNode *say = tree(SENT, 2.0, "say");
  say->POS = VERB;
  ParseNode *rel = tree(RLCL, 1.0);
  rel->DINDEX = 3;
  attach_child(say, OBJ, rel);

  run(0, "how", {{NP, tree(NP, 2.0)}});
  // The noun phrase goes from 2.0 to 30.0, and a second pass has to give 30.0 again. It would not
  // if the pass began from the raised score and applied the gain twice.
  for (int pass = 0; pass < 2; ++pass) {
    rescore_full_parses(0, 0, 3, span_);
    ASSERT_NE(span_->results, nullptr);
    EXPECT_DOUBLE_EQ(span_->results->tree->SCORE, 30.0) << "pass " << pass;
  }
  // Here the sentence with a relative clause as its object rises from 2.0 to 50.0 in a span of
  // kind 15 that begins with "that".
  run(15, "that", {{SENT, say}});
  for (int pass = 0; pass < 2; ++pass) {
    rescore_full_parses(0, 0, 3, span_);
    ASSERT_NE(span_->results, nullptr);
    EXPECT_DOUBLE_EQ(span_->results->tree->SCORE, 50.0) << "pass " << pass;
  }
  EXPECT_DOUBLE_EQ(say->SCORE, 2.0);  // the chart's own tree keeps its SCORE

  ParseNode *quoted = tree(NOUN, 1.0, "quoted");
  set_indic(quoted, QUOTED, true);
  // Three edges cover the same stretch and one result is left. The quoted noun stays although its
  // 1.0 is below the 5.0 of the NP1 and equal to that of the plain noun.
  run(0, "the", {{NP1, tree(NP1, 5.0, "np1")}, {NOUN, tree(NOUN, 1.0, "plain")}, {NOUN, quoted}});
  rescore_full_parses(0, 0, 3, span_);
  ASSERT_EQ(count_results(span_), 1);
  EXPECT_STREQ(span_->results->tree->EPRED, "quoted");
}

// ---- the lattice passes ----

TEST_F(AnalysisTest, InAndOnLoseTheReadingTheirPlaceRulesOut) {
  struct Case {
    const char *id, *text;
    int position, removed, kept;
  };
  // The word "on" is at position 3 in both texts. At the end it can have no object and stays an
  // adverb; before "the table" it stays a preposition.
  const Case cases[] = {
      {"last", "The cat sat on.", 3, PREP, ADV},
      {"before-noun", "The book is on the table.", 3, ADV, PREP},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    reset_preparse_state();
    ASSERT_EQ(build_word_lattice(tokenize(c.text), c.text), 1);
    // Both readings have to be there beforehand, or the check that one is gone would prove
    // nothing.
    ASSERT_TRUE(lattice_has_category(c.position, c.removed) && lattice_has_category(c.position, c.kept));
    disambiguate_in_on();
    EXPECT_FALSE(lattice_has_category(c.position, c.removed));
    EXPECT_TRUE(lattice_has_category(c.position, c.kept));
  }
}

TEST_F(AnalysisTest, TheOnlyReadingOfAPositionIsNeverRemoved) {
  reset_preparse_state();
  ASSERT_EQ(build_word_lattice(tokenize("Go in."), "Go in."), 1);
  while (word_lattice[1]->next != nullptr) word_lattice[1] = word_lattice[1]->next;
  // The loop has moved the head of the list to its last candidate, so "in" has one reading left.
  // Removing it is refused with 0, and the pass for "in" and "on" has to respect that as well.
  const int only = word_lattice[1]->category;
  EXPECT_EQ(remove_lattice_candidate(1, only), 0);
  disambiguate_in_on();
  ASSERT_NE(word_lattice[1], nullptr);
  EXPECT_EQ(word_lattice[1]->category, only);
}

TEST_F(AnalysisTest, OfWhichReadsTheWhichAsIt) {
  const char *text = "He bought three books, two of which were red.";
  reset_preparse_state();
  reset_segment_parse_state();
  ASSERT_EQ(build_word_lattice(tokenize(text), text), 1);
  // The mark is a global set by the tokenizer, so it is kept here to show that replacing "which"
  // by "it" leaves it alone.
  const char mark = sentence_mark;
  so_that_pass();
  mark_of_which();
  // The comma takes a position of its own: "books" is 3, the comma 4, "two" 5, "of" 6 and "which"
  // 7.
  ASSERT_EQ(of_which_position, 7);
  ASSERT_NE(word_lattice[7], nullptr);
  EXPECT_EQ(word_lattice[7]->category, PRON);
  EXPECT_STREQ(word_lattice[7]->leaf->EPRED, "it");
  EXPECT_EQ(word_lattice[7]->leaf->DINDEX, 7);
  EXPECT_EQ(sentence_mark, mark);
}

// ---- joins ----

ParseNode *phrase(const char *epred, int position, int cat, int pos = NOUN) {
  // The position matters to the joins, which compare where words stand. The part of speech
  // defaults to a noun, so callers pass VERB for clauses and verb phrases.
  ParseNode *t = vorlam_test::word(epred, position, pos);
  t->CAT = cat;
  t->SCORE = 1.0;
  return t;
}

TEST_F(TreeChoiceTest, JoinKindSixHangsTheBestNounPhraseAfterTheRightmostNoun) {
  ParseNode *host = phrase("read", 2, SENT, VERB);
  attach_child(host, SUBJ, phrase("boy", 1, NP));
  attach_child(host, OBJ, phrase("book", 4, NP));
  InActiveEdge *e = new_inactive_edge(0, 1, SENT);
  e->tree = host;
  span_->results = e;

  SegmentRecord *joined = new_segment_record();
  SpanRecord *js = new_span_record(6, 8, 0);
  add_segment_span(joined, js);
  for (auto [epred, score] : {std::pair{"pen", 1.0}, {"desk", 3.0}}) {
    InActiveEdge *r = new_inactive_edge(0, 1, NP);
    r->tree = phrase(epred, 7, NP);
    r->tree->SCORE = score;
    r->next = js->results;
    js->results = r;
  }
  segments_to_join[0] = joined;
  // The request to join is passed through globals: the list, its count and the kind. The join uses
  // it up, so count and kind are 0 afterwards and a later call does not repeat it.
  segments_to_join_count = 1;
  segment_join_kind = 6;
  join_segment_trees(segment_list);
  const ParseNode *obj = get_child_role(host, OBJ);
  // The phrase is chained behind the object through next and does not become its child. The object
  // "book" at 4 is chosen over the subject "boy" at 1 because it stands further right.
  ASSERT_NE(obj->next, nullptr);
  EXPECT_STREQ(obj->next->EPRED, "desk");
  EXPECT_EQ(get_child_role(host, SUBJ)->next, nullptr);
  EXPECT_EQ(segments_to_join_count, 0);
  EXPECT_EQ(segment_join_kind, 0);
}

// Each tree a join cannot place stays in the sentence, on a chain.
TEST_F(TreeChoiceTest, TreesThatFindNoPlaceGoOnAChain) {
  struct Case {
    const char *id;
    int passive, object_clause;
    int cat;
  };
  const Case cases[] = {
      {"passive-without-object", 1, 0, NP},
      {"second-object-clause-vp", 0, 1, VP},
      {"second-object-clause-sent", 0, 1, SENT},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *root = phrase("give", 3, SENT, VERB);
    attach_child(root, SUBJ, phrase("it", 2, NP));
    set_indic(root, PASSIV, c.passive != 0);
    ParseNode *t = phrase("lead", 0, c.cat, c.cat == NP ? NOUN : VERB);
    // A tree already held here means the place for an object clause is taken, so the next one has
    // to go on the chain.
    object_clause_tree = c.object_clause ? phrase("say", 9, SENT, VERB) : nullptr;
    if (c.passive) attach_leading_tree(root, t);
    else join_segment_tree(0, root, root, t);
    ASSERT_NE(root->next, nullptr);
    EXPECT_STREQ(root->next->EPRED, "lead");
  }
  EXPECT_NE(trace_text().find("lead"), std::string::npos);

  ParseNode *orphan = phrase("Bill", 0, NP);
  // Without a root there is no tree in which the new node could replace the old one, so it is
  // chained behind it.
  take_node_place(nullptr, orphan, phrase("sir", 1, NP));
  ASSERT_NE(orphan->next, nullptr);
  EXPECT_STREQ(orphan->next->EPRED, "sir");
}

TEST_F(TreeChoiceTest, ARelativeClauseGoesToTheLastNounPhraseBeforeIt) {
  struct Case {
    const char *id;
    int subject, object;  // word positions of the noun phrases; -1 for none
    const char *host;     // EPRED of the node that takes the clause at position 4
  };
  // The clause is at position 4. An object at 3 is nearer than the subject at 0; an object at 6
  // comes after the clause and is passed over.
  const Case cases[] = {
      {"object-before", 0, 3, "man"},
      {"only-subject-before", 0, 6, "I"},
      {"none-before", -1, 6, "see"},  // the root takes it
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *root = phrase("see", 1, sym::VP, sym::VERB);
    ParseNode *subject = c.subject >= 0 ? phrase("I", c.subject, sym::NP) : nullptr;
    ParseNode *object = phrase("man", c.object, sym::NP);
    if (subject != nullptr) attach_child(root, sym::SUBJ, subject);
    attach_child(root, sym::OBJ, object);
    join_segment_tree(0, root, root, phrase("run", 4, sym::RLCL, sym::VERB));
    const ParseNode *host = nullptr;
    // Looks for the clause under each of the three nodes, since its place is what is being tested;
    // the subject may be null.
    for (const ParseNode *n : {static_cast<const ParseNode *>(root), static_cast<const ParseNode *>(subject),
                               static_cast<const ParseNode *>(object)})
      if (n != nullptr && get_child_role(n, sym::RELCL) != nullptr) host = n;
    ASSERT_NE(host, nullptr);
    EXPECT_STREQ(host->EPRED, c.host);
  }
}

TEST_F(TreeChoiceTest, TheJoinSearchWalksALongChainOnce) {
  ParseNode *head = phrase("n0", 0, NP);
  ParseNode *last = head;
  for (int i = 1; i < 60; ++i) {
    ParseNode *x = phrase("n", i, VP, VERB);
    last->next = x;
    last = x;
  }
  // The head is the one noun phrase among 60 chained nodes, so this search can stop at once. The
  // next one matches nothing and has to reach the end of the chain before it gives null;
  // restarting from each node on the way would multiply the steps.
  EXPECT_EQ(find_join_node(NP, phrase("t", 70, NP), head), head);
  EXPECT_EQ(find_join_node(INFCL, phrase("t", 70, INFCL), head), nullptr);
}

}  // namespace

namespace {

// A leading word stays in the chart unless a sub-span carries it; a short or
// adverbial span drops a leading "and".
TEST_F(AnalysisTest, TheChartStartsAtTheFirstWordNoSubSpanCarries) {
  // Positions count from 0: "Quickly" is 0, "and" 1, "then" 2, and "book" 7 ends the spans below.
  const char *text = "Quickly and then the boy reads a book.";
  reset_preparse_state();
  ASSERT_EQ(build_word_lattice(tokenize(text), text), 1);
  struct Case {
    const char *id;
    int start, end, kind, sub_start, sub_end;  // sub_start -1: no sub-span
    int first;
  };
  // A sub-span over position 0 moves the start to 1, while one at 3 to 4 does not touch the
  // beginning. With kind 11 the "and" at 1 is skipped and the chart starts at 2, but a span of
  // that one word keeps it, as nothing would be left otherwise.
  const Case cases[] = {
      {"leading-adverb-kept", 0, 7, 0, -1, -1, 0},
      {"sub-span-carries-it", 0, 7, 0, 0, 0, 1},
      {"sub-span-later", 0, 7, 0, 3, 4, 0},
      {"adverbial-and", 1, 7, 11, -1, -1, 2},
      {"clause-and-kept", 1, 7, 0, -1, -1, 1},
      {"one-word", 1, 1, 11, -1, -1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    SpanRecord *span = new_span_record(c.start, c.end, c.kind);
    if (c.sub_start >= 0) span->subspans = new_span_record(c.sub_start, c.sub_end, 11);
    EXPECT_EQ(span_chart_start(span), c.first);
  }
}

}  // namespace
