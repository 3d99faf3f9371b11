// The passes before the parse on lattices made by hand: each position is a
// row of the word and its candidates (category, probability, indicators,
// optional EPRED), so a test shows exactly the readings a rule looks at.
#include "engine/parser/preparse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "parser/hand_lattice.h"

using namespace vorlam;

namespace {

using vorlam_test::Cand;
using vorlam_test::Row;

constexpr int N = sym::NOUN, V = sym::VERB, A = sym::ADJ, D = sym::ADV, P = sym::PREP, R = sym::PRON,
              C = sym::CONJ, T = sym::DET, U = sym::PUNC;

class PreparseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memory_size = 0;
    init_sent_pool();
    clear_sentence_caches();
    idiom_head_last = -1;
    reset_preparse_state();
    reset_division_state();
    sentence_mark = '.';
  }
  void TearDown() override {
    reset_preparse_state();
    reset_division_state();
    clear_sentence_caches();
    release_sent_pool();
  }

  static void put(const std::vector<Row> &rows) {
    reset_preparse_state();
    reset_division_state();
    vorlam_test::put_lattice(rows);
  }

  // The words of the lattice, blank-separated.
  static std::string words() {
    char out[1024];
    span_text(0, lattice_size - 1, out, sizeof out);
    return out;
  }
  static int has_mark(int p, int code) { return lattice_has_feature(p, code); }
  static ParseNode *leaf(int p) { return word_lattice[p]->leaf; }

  // The words after the comma pass over the rows, each "," marked a comma.
  static std::string after_comma_pass(const std::vector<Row> &rows) {
    put(rows);
    for (int p = 0; p < lattice_size; p++)
      if (std::strcmp(leaf(p)->DICT, ",") == 0) add_mark(p, 229, word_lattice[p]);
    collect_comma_points();
    comma_as_and();
    return words();
  }
};

// A lattice before the comma pass and its words after it.
struct CommaCase {
  const char *id;
  std::vector<Row> rows;
  const char *words;
};

// ---- word marks ----

TEST_F(PreparseTest, MarksOfTheFirstWalk) {
  // "he said that she left": "that" after a subject and a verb opens a clause.
  put({{"he", {{R, 0.7}}}, {"said", {{V, 0.7, {sym::PASTFORM}, "say"}}}, {"that", {{R, 0.6}}},
       {"she", {{R, 0.7}}}, {"left", {{V, 0.6, {sym::PASTFORM}, "leave"}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  EXPECT_TRUE(has_mark(2, 203));
  EXPECT_TRUE(has_mark(0, 201));

  // "the book of which": "of" begins no phrase by itself, but before "which" it is the relative's preposition.
  put({{"the", {{T, 0.7}}}, {"book", {{N, 0.7}}}, {"of", {{P, 0.7}}}, {"which", {{R, 0.7}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  EXPECT_FALSE(has_mark(2, 211));
  EXPECT_TRUE(has_mark(2, 212));

  // A comma is a division point unless its probability is below 0.3.
  put({{"red", {{A, 0.7}}}, {",", {{U, 0.7}}}, {"blue", {{A, 0.7}}}, {",", {{U, 0.2}}}, {"x", {{N, 0.7}}}});
  lattice_marks_pass();
  EXPECT_TRUE(has_mark(1, 229));
  EXPECT_FALSE(has_mark(3, 229));
}

TEST_F(PreparseTest, CoordinatorMarkedBetweenClausesNotBetweenAdjectives) {
  put({{"red", {{A, 0.7}}}, {"and", {{C, 0.7, {sym::CCONJ}}}}, {"blue", {{A, 0.7}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  EXPECT_FALSE(has_mark(1, 214));
  put({{"he", {{R, 0.7}}}, {"ran", {{V, 0.7, {sym::PASTFORM}, "run"}}}, {"and", {{C, 0.7, {sym::CCONJ}}}},
       {"she", {{R, 0.7}}}, {"sat", {{V, 0.7, {sym::PASTFORM}, "sit"}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  EXPECT_TRUE(has_mark(2, 214));
}

TEST_F(PreparseTest, AuxiliaryBeAndHaveBeforeParticiples) {
  put({{"he", {{R, 0.7}}}, {"has", {{V, 0.7, {}, "have"}}}, {"gone", {{V, 0.7, {sym::PASTPFORM}, "go"}}},
       {"and", {{C, 0.7}}}, {"is", {{V, 0.7, {}, "be"}}}, {"still", {{D, 0.7}}},
       {"going", {{V, 0.7, {sym::PRESPFORM}, "go"}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  EXPECT_TRUE(test_indic(leaf(1), sym::MODAL));
  EXPECT_TRUE(test_indic(leaf(4), sym::MODAL));
  EXPECT_TRUE(has_mark(6, 228));
}

TEST_F(PreparseTest, SoBeforeASubjectGetsADivisionComma) {
  put({{"it", {{R, 0.7}}}, {"rained", {{V, 0.7, {sym::PASTFORM}, "rain"}}}, {"so", {{D, 0.7}}}, {"we", {{R, 0.7}}},
       {"left", {{V, 0.7, {sym::PASTFORM}, "leave"}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  ASSERT_EQ(words(), "it rained , so we left .");
  EXPECT_TRUE(has_mark(2, 229));  // the comma inserted is a division point
  EXPECT_TRUE(has_mark(3, 229));
  collect_comma_points();
  ASSERT_EQ(division_point_count, 1);
  EXPECT_EQ(division_points[0].position, 2);
}

TEST_F(PreparseTest, InfinitiveMarker) {
  put({{"want", {{V, 0.7}}}, {"to", {{P, 0.7}}}, {"go", {{V, 0.7, {sym::INFFORM}}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  EXPECT_TRUE(has_mark(1, 221));
  put({{"went", {{V, 0.7}}}, {"to", {{P, 0.7}}}, {"the", {{T, 0.7}}}, {"shop", {{N, 0.7}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  EXPECT_FALSE(has_mark(1, 221));
}

// ---- clause tests ----

TEST_F(PreparseTest, FiniteVerbs) {
  struct Case {
    const char *id;
    std::vector<Row> rows;
    int at;
    int finite;
  };
  const Case cases[] = {
      {"did-not-go",
       {{"he", {{R, 0.7}}}, {"did", {{V, 0.7, {sym::DOVERB, sym::PASTFORM}, "do"}}}, {"not", {{D, 0.7}}},
        {"go", {{V, 0.7, {sym::INFFORM}}}}},
       3, 1},
      {"had-gone",
       {{"he", {{R, 0.7}}}, {"had", {{V, 0.7, {sym::HAVE, sym::PASTFORM}, "have"}}},
        {"gone", {{V, 0.7, {sym::PASTPFORM}, "go"}}}},
       2, 0},
      {"having-gone",
       {{"having", {{V, 0.7, {sym::PRESPFORM}, "have"}}}, {"gone", {{V, 0.7, {sym::PASTPFORM, sym::PASTFORM}, "go"}}}},
       1, 0},
      {"present-participle", {{"he", {{R, 0.7}}}, {"going", {{V, 0.7, {sym::PRESPFORM}, "go"}}}}, 1, 0},
      {"past", {{"he", {{R, 0.7}}}, {"went", {{V, 0.7, {sym::PASTFORM}, "go"}}}}, 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    EXPECT_EQ(is_finite_verb_at(c.at), c.finite);
  }
}

TEST_F(PreparseTest, AgreementAndVerbsAhead) {
  put({{"they", {{R, 0.7, {sym::PLUR}}}}, {"runs", {{V, 0.7, {sym::SGPRES3}, "run"}}}});
  EXPECT_EQ(verb_agrees_with_word_before(1), 0);
  put({{"he", {{R, 0.7}}}, {"runs", {{V, 0.7, {sym::SGPRES3}, "run"}}}});
  EXPECT_EQ(verb_agrees_with_word_before(1), 1);
  put({{"he", {{R, 0.7}}}, {"ran", {{V, 0.7, {sym::PASTFORM, sym::PAST}, "run"}}}});
  EXPECT_EQ(verb_agrees_with_word_before(1), 0);

  // Each opener takes the next finite verb: none is left for "because".
  put({{"because", {{C, 0.7}}}, {"he", {{R, 0.7}}}, {"said", {{V, 0.7, {sym::PASTFORM}, "say"}}},
       {"that", {{C, 0.7}}}, {"it", {{R, 0.7}}}, {"rained", {{V, 0.7, {sym::PASTFORM}, "rain"}}}});
  EXPECT_EQ(finite_verb_ahead(0), 0);
  put({{"since", {{C, 0.7}}}, {"he", {{R, 0.7}}}, {"left", {{V, 0.7, {sym::PASTFORM}, "leave"}}}});
  EXPECT_EQ(finite_verb_ahead(0), 1);
}

TEST_F(PreparseTest, ClauseVerbSkipsNestedClause) {
  // "the man who came saw it": the verb of the relative clause closes it.
  put({{"the", {{T, 0.7}}}, {"man", {{N, 0.7}}}, {"who", {{R, 0.7}}}, {"came", {{V, 0.7, {sym::PASTFORM}, "come"}}},
       {"saw", {{V, 0.7, {sym::PASTFORM}, "see"}}}, {"it", {{R, 0.7}}}, {".", {{U, 0.7}}}});
  add_mark(2, 203, word_lattice[2]);
  EXPECT_EQ(clause_verb_position(1, 0, 5), 4);
  EXPECT_EQ(clause_verb_position(4, 0, 5), 0);  // the start word is itself a finite verb
}

// ---- lattice edits ----

TEST_F(PreparseTest, DeletionMovesEveryHeldPosition) {
  put({{"a", {{N, 0.7}}}, {",", {{U, 0.7}}}, {"b", {{N, 0.7}}}, {",", {{U, 0.7}}}, {"c", {{N, 0.7}}}});
  for (int p : {1, 3}) add_mark(p, 229, word_lattice[p]);
  collect_comma_points();
  cut_points[0] = 3;
  cut_points[1] = 4;
  cut_point_count = 2;
  ASSERT_EQ(delete_lattice_word(1, "test"), 1);
  EXPECT_EQ(words(), "a b , c");
  EXPECT_EQ(division_points[0].active, 0);
  EXPECT_EQ(division_points[1].position, 2);
  EXPECT_EQ(division_points[1].active, 1);
  EXPECT_EQ(cut_points[0], 2);
  EXPECT_EQ(leaf(3)->DINDEX, 3);
  ASSERT_EQ(rewrite_log_count, 1);
  EXPECT_STREQ(rewrite_log[0].words, ",");
  EXPECT_EQ(delete_lattice_word(4, "outside"), 0);
}

TEST_F(PreparseTest, EveryCommaOfALongSentenceIsCollected) {
  std::vector<Row> rows;
  std::vector<std::string> names;
  for (int i = 0; i < 30; i++) names.push_back("w" + std::to_string(i));
  for (int i = 0; i < 30; i++) {
    rows.push_back({names[i].c_str(), {{N, 0.7}}});
    rows.push_back({",", {{U, 0.7}}});
  }
  rows.push_back({".", {{U, 0.7}}});
  put(rows);
  lattice_marks_pass();
  collect_comma_points();
  ASSERT_EQ(division_point_count, 30);
  EXPECT_EQ(division_points[29].position, 59);
  comma_as_and();  // every point is visited; none is written past its array
  EXPECT_EQ(lattice_size, 61);
}

TEST_F(PreparseTest, InsertionRefusedOnAFullLattice) {
  std::vector<Row> rows(kLatticeSlots, Row{"w", {{N, 0.7}}});
  put(rows);
  EXPECT_EQ(insert_lattice_word(3, ",", U, "test"), 0);
  EXPECT_EQ(lattice_size, kLatticeSlots);
  put({{"a", {{N, 0.7}}}, {",", {{U, 0.7}}}, {"b", {{N, 0.7}}}});
  add_mark(1, 229, word_lattice[1]);
  collect_comma_points();
  ASSERT_EQ(insert_lattice_word(0, "x", N, "test"), 1);
  EXPECT_EQ(division_points[0].position, 2);
  EXPECT_EQ(leaf(2)->DINDEX, 2);
  EXPECT_EQ(word_lattice[0]->mark, 200);
  EXPECT_EQ(leaf(0)->DINDEX, 0);
}

TEST_F(PreparseTest, SpanTextStaysInItsBuffer) {
  std::vector<Row> rows(kLatticeSlots, Row{"abcdefghij", {{N, 0.7}}});
  put(rows);
  char out[512];
  EXPECT_EQ(span_text(0, kLatticeSlots - 1, out, sizeof out), 0);
  EXPECT_LT(std::strlen(out), sizeof out);
  EXPECT_EQ(std::strlen(out) % 11, 10u);  // whole words only
}

// ---- rewrites ----

TEST_F(PreparseTest, Dates) {
  struct Case {
    const char *id;
    std::vector<Row> rows;
    const char *words;
    int date_at;  // -1: no date word
    const char *english;
  };
  const Cand month{N, 0.7, {sym::TIME}};
  const Cand number{N, 0.5, {sym::KNUM}};
  const Cand comma{U, 0.7};
  const Cand stop{U, 0.7};
  const Case cases[] = {
      {"month-day-comma-year",
       {{"on", {{P, 0.7}}}, {"June", {month}}, {"5", {number}}, {",", {comma}}, {"1999", {number}}, {",", {comma}},
        {"he", {{R, 0.7}}}, {".", {stop}}},
       "on June , he .", 1, "June 5 1999"},
      {"day-month-comma-year-loses-month",
       {{"on", {{P, 0.7}}}, {"5", {number}}, {"June", {month}}, {",", {comma}}, {"1999", {number}}, {",", {comma}},
        {"he", {{R, 0.7}}}, {".", {stop}}},
       "on 5 , he .", 1, "5 June 1999"},
      {"month-comma-year-loses-comma",
       {{"in", {{P, 0.7}}}, {"June", {month}}, {",", {comma}}, {"1999", {number}}, {",", {comma}}, {"he", {{R, 0.7}}},
        {".", {stop}}},
       "in June , he .", 1, "June 1999"},
      {"numbers-without-month-keep-comma",
       {{"the", {{T, 0.7}}}, {"numbers", {{N, 0.7}}}, {"3", {number}}, {",", {comma}}, {"1999", {number}},
        {",", {comma}}, {"and", {{C, 0.7}}}, {"12", {number}}, {".", {stop}}},
       "the numbers 3 , 1999 , and 12 .", -1, ""},
      {"month-first", {{"June", {month}}, {"first", {{N, 0.5, {sym::KNUM, sym::ORDNUM}}}}, {".", {stop}}}, "June .", 0,
       "June first"},
      {"march-as-verb", {{"they", {{R, 0.7}}}, {"march", {{V, 0.7}, {N, 0.3}}}, {"10", {number}}, {"miles", {{N, 0.7}}},
        {".", {stop}}},
       "they march 10 miles .", -1, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    for (int p = 0; p < lattice_size; p++)
      if (std::strcmp(leaf(p)->DICT, ",") == 0) add_mark(p, 229, word_lattice[p]);
    collect_comma_points();
    join_multiword_tokens(5);
    EXPECT_EQ(words(), c.words);
    if (c.date_at < 0) {
      for (int p = 0; p < lattice_size; p++) EXPECT_EQ(leaf(p)->multiword, nullptr) << p;
      continue;
    }
    const ParseNode *d = leaf(c.date_at);
    ASSERT_NE(d->multiword, nullptr);
    EXPECT_STREQ(d->multiword, c.english);
    EXPECT_TRUE(test_indic(d, sym::TIME) && test_indic(d, sym::PSIMOD));
    EXPECT_FALSE(test_indic(d, sym::KNUM));
    ASSERT_NE(d->PRED, nullptr);
    EXPECT_EQ(d->PRED->next, nullptr);
    EXPECT_EQ(word_lattice[c.date_at]->next, nullptr);
  }
}

TEST_F(PreparseTest, DateTextsWriteTheDayNumber) {
  put({{"June", {{N, 0.7, {sym::TIME}}}}, {"5th", {{N, 0.5, {sym::KNUM}}}}, {".", {{U, 0.7}}}});
  join_month_numbers();
  std::string five = leaf(0)->PRED->text;
  put({{"June", {{N, 0.7, {sym::TIME}}}}, {"fifth", {{N, 0.5, {sym::KNUM}}}}, {".", {{U, 0.7}}}});
  join_month_numbers();
  EXPECT_EQ(std::string(leaf(0)->PRED->text), five);
  EXPECT_NE(five.find(" 5"), std::string::npos);
  EXPECT_EQ(five.find("th"), std::string::npos);
  EXPECT_EQ(five.rfind(month_text(6), 0), 0u);
}

TEST_F(PreparseTest, PlaceNamesJoinOnlyInLongSegmentsAndWhenTheyFit) {
  auto place = [](const char *w) { return Row{w, {{N, 0.7, {sym::PRNOUN}}}}; };
  std::vector<Row> rows = {place("Seoul"), {",", {{U, 0.7}}}, place("Korea"), {",", {{U, 0.7}}},
                           {"is", {{V, 0.7}}}, {".", {{U, 0.7}}}};
  put(rows);
  for (int p : {1, 3}) add_mark(p, 229, word_lattice[p]);
  collect_comma_points();
  join_multiword_tokens(9);
  EXPECT_EQ(words(), "Seoul , Korea , is .");
  put(rows);
  for (int p : {1, 3}) add_mark(p, 229, word_lattice[p]);
  collect_comma_points();
  join_multiword_tokens(10);
  EXPECT_EQ(words(), "Seoul, Korea , is .");
  rows[0] = place("Llanfairpwllgwyngyll");
  rows[2] = place("Wales-United-Kingdom");
  put(rows);
  for (int p : {1, 3}) add_mark(p, 229, word_lattice[p]);
  collect_comma_points();
  join_multiword_tokens(10);
  EXPECT_EQ(words(), "Llanfairpwllgwyngyll , Wales-United-Kingdom , is .");
}

TEST_F(PreparseTest, NotOnlyButAlso) {
  put({{"not", {{D, 0.7}}}, {"only", {{D, 0.7}}}, {"he", {{R, 0.7}}}, {"but", {{C, 0.7}}}, {"also", {{D, 0.7}}},
       {"she", {{R, 0.7}}}, {"came", {{V, 0.7, {sym::PASTFORM}, "come"}}}, {".", {{U, 0.7}}}});
  mark_not_only_but_also();
  EXPECT_EQ(words(), "he and she came .");
  EXPECT_EQ(word_lattice[1]->category, C);
  EXPECT_EQ(leaf(1)->DINDEX, 1);

  // A modal is moved before its verb, never dropped.
  put({{"not", {{D, 0.7}}}, {"only", {{D, 0.7}}}, {"can", {{V, 0.7, {sym::MODAL}}}}, {"he", {{R, 0.7}}},
       {"sing", {{V, 0.7, {sym::INFFORM}}}}, {"but", {{C, 0.7}}}, {"also", {{D, 0.7}}}, {"he", {{R, 0.7}}},
       {"dances", {{V, 0.7, {sym::SGPRES3}}}}, {".", {{U, 0.7}}}});
  mark_not_only_but_also();
  EXPECT_EQ(words(), "he can sing and he dances .");
  EXPECT_EQ(leaf(1)->DINDEX, 1);

  // "did" gives its tense to the verb.
  put({{"not", {{D, 0.7}}}, {"only", {{D, 0.7}}}, {"did", {{V, 0.7, {sym::DOVERB, sym::PASTFORM}, "do"}}},
       {"he", {{R, 0.7}}}, {"sing", {{V, 0.7, {sym::INFFORM}}}}, {"but", {{C, 0.7}}}, {"also", {{D, 0.7}}},
       {"danced", {{V, 0.7, {sym::PASTFORM}}}}, {".", {{U, 0.7}}}});
  mark_not_only_but_also();
  EXPECT_EQ(words(), "he sing and danced .");
  EXPECT_TRUE(test_indic(leaf(1), sym::PASTFORM));
  EXPECT_FALSE(test_indic(leaf(1), sym::INFFORM));
}

// "either" before the first of two verbs of one form that "or" joins goes:
// the coordination of the verbs says the choice. Before other words, or
// before verbs of two forms, it stays.
TEST_F(PreparseTest, EitherBeforeTwoVerbsJoinedByOrGoes) {
  const Row either{"either", {{C, 0.4}, {D, 0.4}}}, orr{"or", {{C, 0.8}}}, stop{".", {{U, 0.8}}};
  const Row save{"save", {{V, 0.8, {sym::INFFORM}}, {N, 0.1}}}, close{"close", {{V, 0.4, {sym::INFFORM}}, {A, 0.3}}};
  const Row saved{"saved", {{V, 0.8, {sym::PASTFORM}}}}, closed{"closed", {{V, 0.8, {sym::PASTFORM}}}};
  const Row the{"the", {{T, 0.8}}}, file{"file", {{N, 0.3}}}, red{"red", {{A, 0.7}}}, blue{"blue", {{A, 0.7}}};
  const Row he{"he", {{R, 0.7}}};
  struct Case {
    std::vector<Row> rows;
    const char *expect;
  };
  const Case cases[] = {
      {{either, save, orr, close, the, file, stop}, "save or close the file ."},
      {{he, either, saved, orr, closed, the, file, stop}, "he saved or closed the file ."},
      {{either, red, orr, blue, stop}, "either red or blue ."},
      {{he, either, saved, orr, close, the, file, stop}, "he either saved or close the file ."},
      {{either, save, the, file, stop}, "either save the file ."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expect);
    put(c.rows);
    drop_either_before_verbs();
    EXPECT_EQ(words(), c.expect);
  }
  // Read first as a determiner and left in, "either" takes the verb reading
  // after it away again, as any determiner does; the word's only reading stays.
  const Row either_det{"either", {{T, 0.4}, {C, 0.4}}}, disk{"disk", {{N, 0.7}}};
  put({either_det, save, the, file, orr, the, disk, stop});
  drop_either_before_verbs();
  EXPECT_EQ(words(), "either save the file or the disk .");
  EXPECT_FALSE(lattice_has_category(1, V));
  EXPECT_TRUE(lattice_has_category(1, N));
  put({either_det, Row{"go", {{V, 0.8, {sym::INFFORM}}}}, orr, stop});
  drop_either_before_verbs();
  EXPECT_TRUE(lattice_has_category(1, V));
}

// "is to" after "which" is a deed still to come: "will" in a relative
// clause (after a preposition or a noun), "should" in a question about a
// noun. "which is to say" and an "is to" with no "which" stay.
TEST_F(PreparseTest, BeToAfterWhichReadsAsAModal) {
  const Row which{"which", {{R, 0.5}, {A, 0.4}}}, is{"is", {{V, 0.7}}}, to{"to", {{P, 0.7}}};
  const Row be{"be", {{V, 0.7, {sym::INFFORM}}}}, shown{"shown", {{V, 0.7, {sym::PASTPFORM}}}};
  const Row the{"the", {{T, 0.8}}}, row{"row", {{N, 0.7}, {V, 0.2}}}, total{"total", {{N, 0.7}, {A, 0.2}}};
  const Row for_{"for", {{P, 0.7}}}, pick{"pick", {{V, 0.7}}}, comma{",", {{U, 0.7}}}, say{"say", {{V, 0.7}}};
  const Row stop{".", {{U, 0.8}}}, ask{"?", {{U, 0.8}}};
  struct Case {
    std::vector<Row> rows;
    const char *expect;
  };
  const Case cases[] = {
      {{the, row, for_, which, the, total, is, to, be, shown, stop}, "the row for which the total will be shown ."},
      {{pick, the, row, which, is, to, be, shown, stop}, "pick the row which will be shown ."},
      {{which, row, is, to, be, shown, ask}, "which row should be shown ?"},
      {{pick, which, row, is, to, be, shown, stop}, "pick which row should be shown ."},
      {{the, row, comma, which, is, to, say, the, total, comma, stop}, "the row , which is to say the total , ."},
      {{the, row, which, is, to, say, the, total, stop}, "the row which is to say the total ."},
      {{which, is, to, be, shown, ask}, "which is to be shown ?"},
      {{the, row, is, to, be, shown, stop}, "the row is to be shown ."},
      {{which, row, comma, the, total, is, to, be, shown, ask}, "which row , the total is to be shown ?"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.expect);
    put(c.rows);
    be_to_after_which();
    EXPECT_EQ(words(), c.expect);
  }
}

TEST_F(PreparseTest, AsOfAComparisonOnlyWithinTheClause) {
  put({{"as", {{P, 0.7}}}, {"good", {{A, 0.7}}}, {"students", {{N, 0.7}}}, {",", {{U, 0.7}}}, {"they", {{R, 0.7}}},
       {"worked", {{V, 0.7}}}, {"as", {{P, 0.7}}}, {"a", {{T, 0.7}}}, {"team", {{N, 0.7}}}, {".", {{U, 0.7}}}});
  drop_as_of_as_comparison();
  EXPECT_EQ(words(), "as good students , they worked as a team .");
  put({{"it", {{R, 0.7}}}, {"is", {{V, 0.7}}}, {"as", {{D, 0.7}}}, {"big", {{A, 0.7}}}, {"as", {{P, 0.7}}},
       {"that", {{R, 0.7}}}, {".", {{U, 0.7}}}});
  drop_as_of_as_comparison();
  EXPECT_EQ(words(), "it is big as that .");
}

TEST_F(PreparseTest, ReportingVerbMovesAfterShortSubject) {
  put({{"yes", {{D, 0.7}}}, {",", {{U, 0.7}}}, {"said", {{V, 0.7, {sym::PASTFORM}, "say"}}}, {"John", {{N, 0.7}}},
       {",", {{U, 0.7}}}, {"it", {{R, 0.7}}}, {".", {{U, 0.7}}}});
  for (int p : {1, 4}) add_mark(p, 229, word_lattice[p]);
  collect_comma_points();
  move_reporting_verbs();
  EXPECT_EQ(words(), "yes , John said , it .");
  EXPECT_EQ(leaf(2)->DINDEX, 2);  // a test reading position 2 finds the word there
  EXPECT_EQ(leaf(3)->DINDEX, 3);
  put({{"yes", {{D, 0.7}}}, {",", {{U, 0.7}}}, {"said", {{V, 0.7, {sym::PASTFORM}, "say"}}}, {"the", {{T, 0.7}}},
       {"old", {{A, 0.7}}}, {"man", {{N, 0.7}}}, {",", {{U, 0.7}}}, {".", {{U, 0.7}}}});
  for (int p : {1, 6}) add_mark(p, 229, word_lattice[p]);
  collect_comma_points();
  move_reporting_verbs();
  EXPECT_EQ(words(), "yes , said the old man , .");
}

// ---- the comma pass ----

TEST_F(PreparseTest, RepeatedWordsAroundAComma) {
  const CommaCase cases[] = {
      {"same-word", {{"very", {{D, 0.7}}}, {",", {{U, 0.7}}}, {"Very", {{D, 0.7}}}, {"good", {{A, 0.7}}}},
       "very good"},
      {"same-lemma-kept",
       {{"was", {{V, 0.7, {}, "be"}}}, {",", {{U, 0.7}}}, {"is", {{V, 0.7, {}, "be"}}}, {"and", {{C, 0.7}}}},
       "was , is and"},
      {"numbers-kept",
       {{"1", {{N, 0.5, {sym::KNUM}}}}, {",", {{U, 0.7}}}, {"1", {{N, 0.5, {sym::KNUM}}}}, {",", {{U, 0.7}}},
        {"2", {{N, 0.5, {sym::KNUM}}}}},
       "1 , 1 , 2"},
  };
  for (const CommaCase &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(after_comma_pass(c.rows), c.words);
  }
}

// A comma between a verb phrase that opens the sentence and "so that" goes:
// the purpose clause belongs to the verb phrase. It stays after a subject,
// after a conjunction or an earlier comma, and when a verb follows "so that"
// ("that" is then the subject).
TEST_F(PreparseTest, CommaBeforeAPurposeClause) {
  const Row kSaves = {"saves", {{V, 0.7, {}, "save"}}}, kComma = {",", {{U, 0.7}}}, kList = {"list", {{N, 0.7}}},
            kSoThat = {"so_that", {{C, 0.7}}}, kYou = {"you", {{R, 0.7}}}, kCan = {"can", {{V, 0.7, {sym::MODAL}}}};
  const CommaCase cases[] = {
      {"verb-phrase", {kSaves, kList, kComma, kSoThat, kYou, kCan}, "saves list so_that you can"},
      {"after-a-subject", {kYou, kSaves, kList, kComma, kSoThat, kYou, kCan}, "you saves list , so_that you can"},
      {"after-a-conjunction",
       {kSaves, {"and", {{C, 0.7}}}, kSaves, kList, kComma, kSoThat, kYou, kCan},
       "saves and saves list , so_that you can"},
      {"second-comma",
       {kSaves, kList, kComma, {"file", {{N, 0.7}}}, kComma, kSoThat, kYou, kCan},
       "saves list , file , so_that you can"},
      {"that-is-the-subject", {kSaves, kList, kComma, kSoThat, {"is", {{V, 0.7, {}, "be"}}}, kList},
       "saves list , so_that is list"},
  };
  for (const CommaCase &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(after_comma_pass(c.rows), c.words);
  }
}

TEST_F(PreparseTest, CommaCoordinatorRules) {
  // A comma beside a determiner word joins nothing.
  put({{"big", {{A, 0.7}}}, {",", {{U, 0.7}}}, {"this", {{A, 0.7}}}, {"x", {{N, 0.7}}}});
  EXPECT_EQ(is_comma_coordinator(1, word_lattice[1]), 0);
  // Two clear adjectives.
  put({{"red", {{A, 0.7}, {N, 0.1}}}, {",", {{U, 0.7}}}, {"white", {{A, 0.7}}}, {"car", {{N, 0.7}}}});
  EXPECT_EQ(is_comma_coordinator(1, word_lattice[1]), 1);
  // The list comma before the coordinator goes, but a stop is no comma.
  put({{"red", {{A, 0.7}}}, {",", {{U, 0.7}}}, {"white", {{A, 0.7}}}, {",", {{U, 0.7}}}, {"and", {{C, 0.7}}},
       {"blue", {{A, 0.7}}}});
  EXPECT_EQ(is_comma_coordinator(1, word_lattice[1]), 1);
  EXPECT_EQ(words(), "red , white and blue");
  put({{"red", {{A, 0.7}}}, {",", {{U, 0.7}}}, {"white", {{A, 0.7}}}, {".", {{U, 0.7}}}, {"and", {{C, 0.7}}},
       {"blue", {{A, 0.7}}}});
  is_comma_coordinator(1, word_lattice[1]);
  EXPECT_EQ(words(), "red , white . and blue");
}

// A comma after the adjective or participle of "be" ends its clause when
// a subordinator opens that clause ("If" read as a name still opens it) and
// the describing word after the comma stands before a noun ("if it is full,
// new items ..."); before a noun that no "be" precedes, with no noun after
// the second word, or in a clause that no subordinator opens (its end would
// leave the next clause nothing to join), the comma still joins the two. A
// word that can be a determiner may open the noun phrase after the comma
// ("if it is full, all new items ..."); a plain adjective there does not.
TEST_F(PreparseTest, CommaAfterThePredicateOfBeEndsTheClause) {
  const Row is{"is", {{V, 0.7, {}, "be"}}}, comma{",", {{U, 0.7}}}, full{"full", {{A, 0.7}}}, newer{"new", {{A, 0.7}}},
      items{"items", {{N, 0.7}}}, set{"set", {{V, 0.7, {sym::PASTPFORM}}}},
      hidden{"hidden", {{V, 0.7, {sym::PASTPFORM}}}}, not_{"not", {{D, 0.7}}}, a{"a", {{T, 0.7}}},
      if_{"if", {{C, 0.7}}}, when{"when", {{C, 0.7}}}, it{"it", {{R, 0.7}}}, ok{"ok", {{A, 0.7}}},
      if_name{"If", {{N, 0.7}}}, after{"after", {{P, 0.7}}}, all{"all", {{A, 0.7}, {T, 0.3}}},
      big{"big", {{A, 0.7}}};
  struct Case {
    const char *id;
    std::vector<Row> rows;
    int comma, joins;
  };
  const Case cases[] = {
      {"adjectives", {if_, it, is, full, comma, newer, items}, 4, 0},
      {"participles", {when, it, is, set, comma, hidden, items}, 4, 0},
      {"after-an-adverb", {if_, it, is, not_, full, comma, newer, items}, 5, 0},
      {"before-one-noun", {if_, a, full, comma, newer, items}, 3, 1},
      {"no-noun-after", {if_, it, is, full, comma, newer, {"and", {{C, 0.7}}}}, 4, 1},
      {"no-subordinator", {it, is, full, comma, newer, items}, 3, 1},
      {"after", {after, it, is, set, comma, hidden, items}, 4, 0},
      {"subordinator-read-as-a-name", {if_name, it, is, full, comma, newer, items}, 4, 0},
      {"subordinator-of-another-clause", {if_, ok, comma, it, is, full, comma, newer, items}, 6, 1},
      {"determiner-opens-the-noun-phrase", {if_, it, is, full, comma, all, newer, items}, 4, 0},
      {"determiner-before-a-participle", {when, it, is, set, comma, all, hidden, items}, 4, 0},
      {"two-adjectives-after-the-comma", {if_, it, is, full, comma, big, newer, items}, 4, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    EXPECT_EQ(is_comma_coordinator(c.comma, word_lattice[c.comma]), c.joins);
  }
}

// A list of verbs (or of verb phrases each with its object) whose last comma
// stands before "and"/"or" loses that comma, so the list stays one
// predicate; nouns before their own verb, a list that does not open the
// sentence in the third person and verb phrases after a purpose "to" keep
// theirs. (Without a data root no comma can become "and": the first one
// stays.)
TEST_F(PreparseTest, VerbListsLoseTheCommaBeforeTheirCoordinator) {
  const std::vector<int> sg = {sym::SGPRES3}, inf = {sym::INFFORM};
  struct Case {
    const char *id;
    std::vector<Row> rows;
    const char *words;
  };
  const Case cases[] = {
      {"third-person-opening",
       {{"copies", {{N, 0.6}, {V, 0.4, sg}}}, {",", {{U, 0.7}}}, {"moves", {{N, 0.6}, {V, 0.4, sg}}},
        {",", {{U, 0.7}}}, {"and", {{C, 0.7}}}, {"deletes", {{V, 0.7, sg}}}, {"rows", {{N, 0.7}}}},
       "copies , moves and deletes rows"},
      {"subjects-of-a-verb",
       {{"copies", {{N, 0.6}, {V, 0.4, sg}}}, {",", {{U, 0.7}}}, {"moves", {{N, 0.6}, {V, 0.4, sg}}},
        {",", {{U, 0.7}}}, {"and", {{C, 0.7}}}, {"links", {{V, 0.7, sg}}}, {"are", {{V, 0.7, {}, "be"}}}},
       "copies , moves , and links are"},
      {"participle-begins-the-object",
       {{"adds", {{V, 0.7, sg}}}, {",", {{U, 0.7}}}, {"moves", {{N, 0.6}, {V, 0.4, sg}}}, {",", {{U, 0.7}}},
        {"or", {{C, 0.7}}}, {"removes", {{V, 0.7, sg}}}, {"selected", {{V, 0.7, {sym::PASTPFORM}}}},
        {"rows", {{N, 0.7}}}},
       "adds , moves or removes selected rows"},
      {"third-person-not-opening",
       {{"he", {{R, 0.7}}}, {"copies", {{V, 0.7, sg}}}, {",", {{U, 0.7}}}, {"moves", {{V, 0.7, sg}}},
        {",", {{U, 0.7}}}, {"and", {{C, 0.7}}}, {"deletes", {{V, 0.7, sg}}}, {"rows", {{N, 0.7}}}},
       "he copies , moves , and deletes rows"},
      {"bare-after-to",
       {{"to", {{P, 0.7}}}, {"open", {{A, 0.6}, {V, 0.4, inf}}}, {",", {{U, 0.7}}}, {"edit", {{V, 0.7, inf}}},
        {",", {{U, 0.7}}}, {"and", {{C, 0.7}}}, {"save", {{V, 0.7, inf}}}, {"files", {{N, 0.7}}}},
       "to open , edit and save files"},
      {"phrases-after-modal",
       {{"you", {{R, 0.7}}}, {"can", {{V, 0.7, {sym::MODAL}}}}, {"type", {{V, 0.7, inf}}}, {"a", {{T, 0.7}}},
        {"name", {{N, 0.7}}}, {",", {{U, 0.7}}}, {"edit", {{V, 0.7, inf}}}, {"it", {{R, 0.7}}}, {",", {{U, 0.7}}},
        {"or", {{C, 0.7}}}, {"pick", {{V, 0.7, inf}}}, {"one", {{R, 0.7}}}},
       "you can type a name , edit it or pick one"},
      {"phrases-after-purpose-to",
       {{"to", {{P, 0.7}}}, {"save", {{V, 0.7, inf}}}, {"it", {{R, 0.7}}}, {",", {{U, 0.7}}},
        {"open", {{V, 0.7, inf}}}, {"the", {{T, 0.7}}}, {"menu", {{N, 0.7}}}, {",", {{U, 0.7}}},
        {"and", {{C, 0.7}}}, {"click", {{V, 0.7, inf}}}, {"it", {{R, 0.7}}}},
       "to save it , open the menu , and click it"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(c.rows);
    for (int p = 0; p < lattice_size; p++) {
      if (std::strcmp(leaf(p)->DICT, ",") == 0) add_mark(p, 229, word_lattice[p]);
      if (std::strcmp(leaf(p)->DICT, "and") == 0 || std::strcmp(leaf(p)->DICT, "or") == 0)
        add_mark(p, 214, word_lattice[p]);
    }
    collect_comma_points();
    comma_as_and();
    EXPECT_EQ(words(), c.words);
  }
  // The opening item that read better as a noun keeps only its verb reading.
  put(cases[0].rows);
  for (int p : {1, 3}) add_mark(p, 229, word_lattice[p]);
  add_mark(4, 214, word_lattice[4]);
  collect_comma_points();
  comma_as_and();
  EXPECT_EQ(lattice_best_category(0), V);
  EXPECT_EQ(lattice_best_category(2), V);
}

// The first comma of a sentence opened by "when" is no division point when
// a coordinator and the opening clause's verb follow before the next comma:
// the items around it are one subject. Without the coordinator, or with no
// verb before the next comma, the comma divides; so it does when the
// coordinator comes right after it and joins the clauses.
TEST_F(PreparseTest, ACommaInsideTheSubjectListOfAnOpeningClause) {
  struct Case {
    const char *id;
    const char *after_comma;  // the word right after the first comma
    const char *link;         // the word after the second item
    int divides;
  };
  const Case cases[] = {
      {"list-before-its-verb", "an", "or", 0},
      {"no-coordinator", "an", "in", 1},
      {"coordinator-right-after-the-comma", "and", "in", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    const int joins = std::strcmp(c.after_comma, "and") == 0;
    put({{"when", {{C, 0.7}}}, {"a", {{T, 0.7}}}, {"frame", {{N, 0.7}}}, {",", {{U, 0.7}}},
         {c.after_comma, {{joins ? C : T, 0.7}}}, {"image", {{N, 0.7}}}, {c.link, {{C, 0.7}}},
         {"a", {{T, 0.7}}}, {"table", {{N, 0.7}}}, {"is", {{V, 0.7, {}, "be"}}}, {"selected", {{A, 0.7}}},
         {",", {{U, 0.7}}}, {"press", {{V, 0.7, {sym::INFFORM}}}}, {"delete", {{N, 0.7}}}});
    for (int p : {3, 11}) add_mark(p, 229, word_lattice[p]);
    if (std::strcmp(c.link, "or") == 0) add_mark(6, 214, word_lattice[6]);
    if (joins) add_mark(4, 214, word_lattice[4]);
    collect_comma_points();
    comma_as_and();
    ASSERT_EQ(division_point_count, 2);
    EXPECT_EQ(division_points[0].active, c.divides);
    EXPECT_EQ(division_points[1].active, 1);
  }
}

TEST_F(PreparseTest, ACommaStaysWhenNoConjunctionCanBeWritten) {
  // Without a data root "and" has no conjunction reading.
  put({{"red", {{A, 0.7}}}, {",", {{U, 0.7}}}, {"white", {{A, 0.7}}}, {"car", {{N, 0.7}}}, {"?", {{U, 0.7}}}});
  add_mark(1, 229, word_lattice[1]);
  collect_comma_points();
  sentence_mark = '?';
  EXPECT_EQ(comma_to_word(0, "and"), 0);
  EXPECT_EQ(sentence_mark, '?');
  EXPECT_EQ(division_points[0].active, 1);
  EXPECT_STREQ(leaf(1)->DICT, ",");
}

TEST_F(PreparseTest, SameVerbForm) {
  put({{"will", {{V, 0.7, {sym::MODAL}}}}, {"go", {{V, 0.7, {sym::INFFORM}}}}, {"and", {{C, 0.7}}},
       {"see", {{V, 0.7, {sym::INFFORM}}}}});
  EXPECT_EQ(same_verb_form(1, leaf(1), leaf(3)), 1);
  EXPECT_EQ(same_verb_form(0, leaf(1), leaf(3)), 1);
  put({{"he", {{R, 0.7}}}, {"went", {{V, 0.7, {sym::PASTFORM}}}}, {"and", {{C, 0.7}}},
       {"sees", {{V, 0.7, {sym::SGPRES3}}}}});
  EXPECT_EQ(same_verb_form(1, leaf(1), leaf(3)), 0);
}

// ---- division patterns ----

TEST_F(PreparseTest, CutPointsByMarkerType) {
  struct Case {
    const char *id;
    int type, s, m, start, end;
    std::vector<int> cuts;
  };
  const Case cases[] = {
      {"noun-group", 1, 10, 5, 0, 20, {4, 5, 9, 11}},
      {"noun-group-at-start", 1, 10, 0, 0, 20, {9, 11}},
      {"verb-short", 3, 10, 7, 0, 14, {6, 7}},
      {"verb-long", 3, 10, 3, 0, 20, {2, 3, 9, 11}},
      {"participle-short", 4, 10, 7, 0, 14, {6, 7}},
      {"participle-long", 4, 10, 3, 0, 20, {2, 3, 9, 11}},
      {"preposition", 6, 10, 3, 0, 20, {10, 11}},
      {"number-near", 7, 10, 6, 0, 20, {}},
      {"number-far", 7, 10, 3, 0, 20, {2, 3, 9, 11}},
  };
  std::vector<Row> rows(22, Row{"w", {{N, 0.7}}});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    put(rows);
    DivisionMarker marker{c.s, c.type, c.m, nullptr, nullptr};
    make_cut_points(0, &marker, c.start, c.end);
    EXPECT_EQ(std::vector<int>(cut_points, cut_points + cut_point_count), c.cuts);
  }
}

TEST_F(PreparseTest, TwoClausesOfTheSameSubordinator) {
  // "he left because he was tired and because it rained"
  put({{"he", {{R, 0.7}}}, {"left", {{V, 0.7, {sym::PASTFORM}, "leave"}}}, {"because", {{C, 0.7}}},
       {"he", {{R, 0.7}}}, {"was", {{V, 0.7, {sym::PASTFORM, sym::BEVERB}, "be"}}}, {"tired", {{A, 0.7}}},
       {"and", {{C, 0.7, {sym::CCONJ}}}}, {"because", {{C, 0.7}}}, {"it", {{R, 0.7}}},
       {"rained", {{V, 0.7, {sym::PASTFORM}, "rain"}}}, {".", {{U, 0.7}}}});
  lattice_marks_pass();
  ASSERT_TRUE(has_mark(2, 213) && has_mark(7, 213) && has_mark(6, 214));
  collect_coordinator_markers();
  ASSERT_NE(division_markers, nullptr);
  classify_division_marker(division_markers, 0, 9);
  EXPECT_EQ(division_markers->type, 2);
  EXPECT_EQ(division_markers->marker_position, 2);
  make_cut_points(0, division_markers, 0, 9);
  EXPECT_EQ(std::vector<int>(cut_points, cut_points + cut_point_count), (std::vector<int>{1, 2, 5, 7}));
}

TEST_F(PreparseTest, EqualVerbLikenessTheLaterVerbWins) {
  put({{"he", {{R, 0.7}}}, {"ran", {{V, 0.7, {sym::PASTFORM}}}}, {"x", {{N, 0.7}}}, {"sat", {{V, 0.7, {sym::PASTFORM}}}},
       {"y", {{N, 0.7}}}, {"and", {{C, 0.7}}}, {"went", {{V, 0.7, {sym::PASTFORM}}}}});
  EXPECT_DOUBLE_EQ(verb_likeness(1, leaf(6)), verb_likeness(3, leaf(6)));
  EXPECT_EQ(find_parallel_verb(5, 0, leaf(6)), 3);
}

}  // namespace
