/*
 * Checks how a phrase of head word, preposition and object is scored and which text it gets. The
 * fixture writes small tables to a directory and loads them, and the tests score word triples
 * against them. A matching rule decides with -100.0; otherwise the nearest stored example gives a
 * distance and a text, and without examples the preposition's kind decides between 199.0 and
 * 200.0. The default lookup also leaves a kind in the global last_prep_kind, so its value before a
 * call matters to the checks.
 */
#include "engine/parser/pp_attachment.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/lexicon/hierarchy.h"
#include "engine/parser/prep_data.h"
#include "support/table_support.h"

using namespace vorlam;

namespace {

// Three prepositions with defaults, rules and examples, and a small hierarchy.
class PpAttachmentTest : public vorlam_test::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    dir_.write("pinfo/default.prp",
               "\"at\"\n$ n\n* n n at-nn\n* v n at-vn\n"
               "\"in\"\n$ v\n* n n in-nn\n* v n in-vn\n* v v in-vv\n"
               "\"on\"\n$ v\n* v n on-vn\n");
    dir_.write("pinfo/in.rul", "__(v) in morning(n) (in-morning)\nlive(v) in __(n) (in-live)\n__(n) in way(n) (in-way)\n");
    // The first two lines are verb and noun pairs, the last two verb and verb pairs, so the
    // examples for "in" are split over two letter pairs and none exists for two nouns.
    dir_.write("pinfo/in.ue",
               "dwell(v) in city(n) (in-city)\n"
               "study(v) in school(n) (in-school)\n"
               "foo(v) in bar(v) (in-first)\n"
               "baz(v) in qux(v) (in-second)\n");
    dir_.write("hier/hier.nn", "! never matched\ncity 2.1.1\nschool 2.2.5\nlibrary 2.2.6\nvillage 2.1.2\n");
    dir_.write("hier/hier.vb", "! never matched\ndwell 1.1\nreside 1.1.3\nstudy 3.4\nread 3.4.1\n");
    dir_.write("prop.dic", "! never matched\nSeoul : CITY GEONAME\n");
    dir_data_hier = dir_.path() + "/hier";
    path_prop_dic = dir_.path() + "/prop.dic";
    load_prep();
    // Lookups leave their kind in this global; resetting it keeps one test from seeing another's
    // value.
    last_prep_kind = kPrepKindNone;
  }
  void TearDown() override {
    dir_data_hier.clear();
    path_prop_dic.clear();
    TableTest::TearDown();
  }
};

TEST_F(PpAttachmentTest, Scores) {
  struct Case {
    const char *id, *h;
    char hl;
    const char *p, *o;
    char ol;
    double score;
    const char *text;
  };
  // With no examples for the pair, 199.0 means that the preposition's kind suits the head's
  // letter: "at" is a noun preposition, so it gives 199.0 after "man"(n) and 200.0 after
  // "stand"(v). Letters outside the pairs give 666.0, yet the text of the v n pair is still
  // written.
  const Case cases[] = {
      {"not a preposition", "live", 'v', "inn", "city", 'n', 0.0, "untouched"},
      {"rule with a wildcard head", "sleep", 'v', "in", "morning", 'n', -100.0, "in-morning"},
      {"rule with a wildcard object", "live", 'v', "in", "Busan", 'n', -100.0, "in-live"},
      {"a rule of other letters does not apply", "sleep", 'n', "in", "morning", 'n', 200.0, "in-nn"},
      {"a rule of a noun pair", "road", 'n', "in", "way", 'n', -100.0, "in-way"},
      {"letters outside the pairs", "live", 'a', "in", "city", 'n', 666.0, "in-vn"},
      {"object letter outside the pairs", "live", 'v', "at", "city", 'x', 666.0, "at-vn"},
      {"no examples: noun preposition after a noun", "man", 'n', "at", "door", 'n', 199.0, "at-nn"},
      {"no examples: noun preposition after a verb", "stand", 'v', "at", "door", 'n', 200.0, "at-vn"},
      {"no examples: verb preposition after a verb", "sit", 'v', "on", "chair", 'n', 199.0, "on-vn"},
      {"no examples: verb preposition after a noun", "book", 'n', "on", "table", 'n', 200.0, "untouched"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The preset word shows whether the call wrote anything: an unknown preposition, or a pair
    // without a default text, must leave it as it was.
    char out[64] = "untouched";
    EXPECT_EQ(pp_attachment_score(c.h, c.hl, c.p, c.o, c.ol, out), c.score);
    EXPECT_STREQ(out, c.text);
  }
}

TEST_F(PpAttachmentTest, TheClosestExampleGivesTheText) {
  struct Case {
    const char *id, *h, *o, *text;
  };
  // Closeness follows shared code prefixes: reside 1.1.3 lies under dwell 1.1 and village 2.1.2
  // shares 2.1 with city 2.1.1, while library 2.2.6 stands beside school 2.2.5. Seoul has no code
  // line of its own and is reached through CITY in prop.dic.
  const Case cases[] = {
      {"near both words", "reside", "village", "in-city"},
      {"a name under its class word", "reside", "Seoul", "in-city"},
      {"the other example", "read", "library", "in-school"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char out[64] = "";
    double score = pp_attachment_score(c.h, 'v', "in", c.o, 'n', out);
    EXPECT_LT(score, 200.0);
    EXPECT_STREQ(out, c.text);
  }
  char out[64] = "";
  // Both words equal to an example's: -6.0 each.
  EXPECT_EQ(pp_attachment_score("study", 'v', "in", "school", 'n', out), -12.0);
  EXPECT_STREQ(out, "in-school");
}

TEST_F(PpAttachmentTest, TheLastOfEqualDistancesWins) {
  char out[64] = "";
  // Neither word has codes, so both examples are at 2.0 + 2.0; the list
  // holds them in reverse file order, and the last visited is the file's first.
  EXPECT_EQ(pp_attachment_score("jump", 'v', "in", "swim", 'v', out), 4.0);
  EXPECT_STREQ(out, "in-first");
}

TEST_F(PpAttachmentTest, NoDefaultTextWeighsThisPrepositionsKind) {
  char out[64] = "";
  ASSERT_EQ(default_prep_translation("at", 'n', 'n', out), 1);  // leaves the noun kind behind
  EXPECT_EQ(last_prep_kind, kPrepKindNoun);
  char untouched[64] = "untouched";
  // "on" has no text for (v, v) and no examples; its own kind is the verb
  // kind, which suits a verb head.
  EXPECT_EQ(pp_attachment_score("go", 'v', "on", "walk", 'v', untouched), 199.0);
  EXPECT_STREQ(untouched, "untouched");
  EXPECT_EQ(last_prep_kind, kPrepKindNoun);  // kept: no default was found
}

TEST_F(PpAttachmentTest, TextsAreCutToTheCallersBuffer) {
  char small[4];
  // Four bytes hold three characters and the terminating zero, so "in-morning" ends as "in-".
  // Calls with and without an explicit size must cut alike, and the score is not affected.
  EXPECT_EQ(pp_attachment_score("sleep", 'v', "in", "morning", 'n', small), -100.0);
  EXPECT_STREQ(small, "in-");
  EXPECT_EQ(pp_attachment_score("reside", 'v', "in", "village", 'n', small, sizeof small) < 200.0, true);
  EXPECT_STREQ(small, "in-");
  EXPECT_EQ(default_prep_translation("in", 'v', 'v', small), 1);
  EXPECT_STREQ(small, "in-");
}

TEST_F(PpAttachmentTest, DefaultsAndRuleDecisions) {
  struct Case {
    const char *id, *p;
    char hl, ol;
    int found;
    const char *text;
    int kind;
  };
  // The kind is stored only together with a found text: "on" is a verb preposition, but its
  // missing text for two nouns leaves last_prep_kind at none.
  const Case cases[] = {
      {"found", "in", 'v', 'v', 1, "in-vv", kPrepKindVerb},
      {"unknown preposition", "inn", 'v', 'n', 0, "untouched", kPrepKindNone},
      {"pair outside the nine", "in", 'r', 'n', 0, "untouched", kPrepKindNone},
      {"missing text", "on", 'n', 'n', 0, "untouched", kPrepKindNone},
      {"a preposition without a record", "with", 'v', 'n', 0, "untouched", kPrepKindNone},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    last_prep_kind = kPrepKindNone;
    char out[64] = "untouched";
    EXPECT_EQ(default_prep_translation(c.p, c.hl, c.ol, out), c.found);
    EXPECT_STREQ(out, c.text);
    EXPECT_EQ(last_prep_kind, c.kind);
  }
  char out[64] = "untouched";
  // The result is -1 for an unknown preposition, 0 when no rule fits and 1 when one does.
  EXPECT_EQ(prep_rule_decision("x", 'v', "inn", "y", 'n', out, sizeof out), -1);
  EXPECT_EQ(prep_rule_decision("x", 'v', "on", "y", 'n', out, sizeof out), 0);  // no rules
  EXPECT_EQ(prep_rule_decision("x", 'v', "in", "y", 'n', out, sizeof out), 0);
  EXPECT_STREQ(out, "untouched");
  // Only the object differs from the call that gave 0: "morning" is named by the wildcard rule for
  // a verb head.
  EXPECT_EQ(prep_rule_decision("x", 'v', "in", "morning", 'n', out, sizeof out), 1);
  EXPECT_STREQ(out, "in-morning");
}

}  // namespace
