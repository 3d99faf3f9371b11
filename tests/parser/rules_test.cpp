// The rule files, the nonterm table and rule selection, against a small
// stand-in for the compiled grammar.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "engine/core/image.h"
#include "engine/parser/rules.h"
#include "support/node_support.h"
#include "support/temp_dir.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

// A name's index in its table is the low part of its code, counted from 300 times the table's own
// index. In table 0 the test np010-noun is 0 and the rule np010 is 1; in table 7 sent000, at index
// 2, becomes 7 * 300 + 2 = 2102. Moving or inserting a name shifts the codes expected below.
const char *const kNames1[] = {"np010-noun", "np010", "np020", "np030", "np040", "np050", "np060"};
// Runs parallel to kNames1, one entry a name. np060 takes 6, so a line giving it six daughters
// agrees with its arity and is refused for the limit of 5 alone.
const int kArity1[] = {1, 1, 2, 2, 2, 3, 6};
const char *const kNames8[] = {"sent000-np", "sent000-vp", "sent000"};
const int kArity8[] = {1, 1, 2};

// The test np010-noun refuses a coordinated tree; nothing else is compiled.
ParseNode *fake_rfile1(const RuleArgs *args) {
  // Only code 0 with a single node gets an answer. A call for another code, or with more nodes,
  // returns null, which reads as a refusal.
  if (args->code != 0 || args->count != 1) return nullptr;
  return test_indic(args->nodes[0], sym::COORDED) ? nullptr : args->nodes[0];
}

// The braces empty the slots that are not set here. call[7] therefore stays null: the sent names
// can be looked up, but there is no function behind them to run.
GrammarLink fake_link() {
  GrammarLink link{};
  link.names[0] = kNames1;
  link.name_count[0] = 7;
  link.arity[0] = kArity1;
  link.names[7] = kNames8;
  link.name_count[7] = 3;
  link.arity[7] = kArity8;
  link.call[0] = fake_rfile1;
  return link;
}

class RulesTest : public vorlam_test::NodeTest {
 protected:
  // link_ is a member because link_grammar gets its address, which has to stay good until TearDown
  // passes null. Both tables are taken anew for each test, and the tests rely on their slots
  // starting out null.
  void SetUp() override {
    NodeTest::SetUp();
    init_static_pool();
    link_ = fake_link();
    link_grammar(&link_);
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    nonterm_table = static_pointers<CategoryCell *>(kNontermSlots);
  }
  void TearDown() override {
    // The globals are cleared before the base class tears down, so no later test finds a pointer
    // into this fixture.
    link_grammar(nullptr);
    rule_lists_by_cat = nullptr;
    nonterm_table = nullptr;
    NodeTest::TearDown();
  }

  // Reads the lines as rule file `file` and returns what was reported.
  std::string read_rules(int file, const std::string &text) {
    std::string path = dir_.write("rfile.txt", text);
    // Reports go to stderr, so the capture must start before the file is read. An empty result
    // means that nothing was reported.
    testing::internal::CaptureStderr();
    read_rule_file(file, path.c_str());
    return testing::internal::GetCapturedStderr();
  }
  // The path made by write lasts until the end of the full expression, so the pointer from c_str()
  // holds throughout the call.
  void read_nonterm(const std::string &text) { read_nonterm_file(dir_.write("nonterm.txt", text).c_str()); }

  GrammarLink link_;
  vorlam_test::TempDir dir_;
};

int daughter_count(const RuleRecord *r) {
  int n = 0;
  for (const DaughterCell *d = r->daughters; d != nullptr; d = d->next) ++n;
  return n;
}

// Lines go straight to parse_rule_line, so nothing is listed here. The file number matters: the
// sent000 line is given as file 5 and still finds its names in table 7, while the np010 line given
// as file 11 is accepted with -1 for both codes. A daughter with empty parentheses also has test
// code -1.
TEST_F(RulesTest, RuleLines) {
  struct Case {
    const char *id;
    int file;
    const char *line;
    // When this is false the line must give null, and the numbers after it are fillers that are
    // not compared.
    bool accepted;
    int code, left, daughters, first_category, first_test;
  };
  const Case cases[] = {
      {"np010", 1, "NP(np010) -> NOUN(np010-noun)\n", true, 1, sym::NP, 1, sym::NOUN, 0},
      {"leading-blanks", 1, "   NP(np010) -> NOUN(np010-noun)\n", true, 1, sym::NP, 1, sym::NOUN, 0},
      {"blank-before-paren", 1, "NP (np010) -> NOUN(np010-noun)\n", false, 0, 0, 0, 0, 0},
      {"later-file-name", 5, "SENT(sent000) -> NP(sent000-np) VP(sent000-vp)\n", true, 2102, sym::SENT, 2, sym::NP,
       2100},
      {"rfile11", 11, "NP(np010) -> NOUN(np010-noun)\n", true, -1, sym::NP, 1, sym::NOUN, -1},
      {"crlf", 1, "NP(np010) -> NOUN(np010-noun)\r\n", true, 1, sym::NP, 1, sym::NOUN, 0},
      {"no-newline", 1, "NP(np010) -> NOUN(np010-noun)", true, 1, sym::NP, 1, sym::NOUN, 0},
      {"untested", 1, "NP(np020) -> NP() PRESP()\n", true, 2, sym::NP, 2, sym::NP, -1},
      {"unknown-category", 1, "NX(np010) -> NOUN(np010-noun)\n", false, 0, 0, 0, 0, 0},
      {"lower-case-category", 1, "np(np010) -> NOUN(np010-noun)\n", false, 0, 0, 0, 0, 0},
      {"no-arrow", 1, "NP(np010) NOUN(np010-noun)\n", false, 0, 0, 0, 0, 0},
      {"no-daughter", 1, "NP(np010) -> \n", false, 0, 0, 0, 0, 0},
      {"open-name", 1, "NP(np010 -> NOUN(np010-noun)\n", false, 0, 0, 0, 0, 0},
      {"open-test", 1, "NP(np010) -> NOUN(np010-noun\n", false, 0, 0, 0, 0, 0},
      {"newline-before-paren", 1, "NP\n(np010) -> NOUN(np010-noun)\n", false, 0, 0, 0, 0, 0},
      {"empty", 1, "", false, 0, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    RuleRecord *r = parse_rule_line(c.file, c.line);
    ASSERT_EQ(r != nullptr, c.accepted);
    // A refused line has no record to look into. The assertion before this has already made sure
    // that the refusal was expected.
    if (r == nullptr) continue;
    EXPECT_EQ(r->rule_code, c.code);
    EXPECT_EQ(r->left_category, c.left);
    EXPECT_EQ(daughter_count(r), c.daughters);
    EXPECT_EQ(r->daughters->category, c.first_category);
    EXPECT_EQ(r->daughters->test_code, c.first_test);
  }
}

TEST_F(RulesTest, AcceptedLinesAreListedUnderTheirFirstDaughter) {
  EXPECT_EQ(read_rules(1, "NP(np010) -> NOUN(np010-noun)\nNP(np020) -> NP() PRESP()\nNP(np030) -> NP() PASTP()"),
            "");
  // A list's slot is the category number less 300. The slot is chosen by the first daughter, NOUN
  // here, and not by the NP on the left.
  const RuleRecord *nouns = rule_lists_by_cat[sym::NOUN - 300];
  ASSERT_NE(nouns, nullptr);
  EXPECT_EQ(nouns->rule_code, 1);
  EXPECT_EQ(nouns->line, 1);
  const RuleRecord *nps = rule_lists_by_cat[sym::NP - 300];
  ASSERT_NE(nps, nullptr);
  EXPECT_EQ(nps->rule_code, 2);  // in the order read
  ASSERT_NE(nps->next, nullptr);
  EXPECT_EQ(nps->next->rule_code, 3);
  EXPECT_EQ(nps->next->prev, nps);
  EXPECT_EQ(nps->next->line, 3);
}

TEST_F(RulesTest, FaultsAreReportedWithFileAndLine) {
  struct Case {
    const char *id;
    const char *line;
    // Tells the two sorts of fault apart: a line with too many daughters or characters is dropped,
    // while a line with an unknown name, a wrong arity or a test of another category is reported
    // and its rule still listed.
    bool listed;
    const char *report;
  };
  // The rule text has 29 characters, so with 1000 blanks the line is 1029 long, over the limit of
  // 1023. The string is a named local because the case table keeps only its c_str().
  const std::string long_line = "NP(np010) -> NOUN(np010-noun)" + std::string(1000, ' ') + "\n";
  const Case cases[] = {
      {"six-daughters", "NP(np060) -> NP() NP() NP() NP() NP() NP()\n", false, ":1: a rule has at most 5 daughters"},
      {"too-long", long_line.c_str(), false, ":1: the line is longer than 1023 characters"},
      {"unknown-rule", "NP(np999) -> NOUN()\n", true, ":1: no compiled rule is named 'np999'"},
      {"unknown-test", "NP(np010) -> NOUN(np010-nown)\n", true, ":1: no compiled test is named 'np010-nown'"},
      {"arity", "NP(np020) -> NP()\n", true, ":1: 'np020' takes 2 daughters, the line gives 1"},
      {"misspelled-category", "NP(np010) -> NP(np010-noun)\n", true, ":1: test 'np010-noun' is not a test of a NP"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The slots are emptied by reference before each case. Otherwise a rule listed by
    // "unknown-rule" would make the later cases look listed whatever they did.
    for (RuleRecord *&slot : std::span(rule_lists_by_cat, kRuleListSlots)) slot = nullptr;
    std::string reported = read_rules(1, c.line);
    EXPECT_NE(reported.find(c.report), std::string::npos) << reported;
    EXPECT_NE(reported.find("rfile.txt:1: "), std::string::npos) << reported;
    bool listed = false;
    for (int i = 0; i < kRuleListSlots; ++i) listed = listed || rule_lists_by_cat[i] != nullptr;
    EXPECT_EQ(listed, c.listed);
  }
  EXPECT_EQ(read_rules(11, "NP(unknown) -> NOUN(whatever)\n"), "");  // file 11 names nothing compiled
}

TEST_F(RulesTest, NontermLines) {
  // The last line has leading blanks, no blank after its arrow and a carriage return before the
  // newline, and must still be read in full.
  read_nonterm("NP -> NP NOUN\nNP -> NOUN PRON\nVP -> BOGUS\nAJP NP\n  PP ->PP PREP\r\n");
  EXPECT_EQ(nonterm_has(sym::NP, sym::PRON), 1);  // the later line replaced the first
  // A category is not taken to begin with itself: this holds only when its line names it, as the
  // PP line does.
  EXPECT_EQ(nonterm_has(sym::NP, sym::NP), 0);
  EXPECT_EQ(nonterm_table[sym::VP - 300], nullptr);  // unknown name
  EXPECT_EQ(nonterm_table[sym::AJP - 300], nullptr);  // no arrow
  EXPECT_EQ(nonterm_has(sym::PP, sym::PREP), 1);
  EXPECT_EQ(nonterm_has(sym::PP, sym::PP), 1);
}

// A chart "w0 w1 w2 w3" (vertices 0..4) with the rules and nonterm lines given.
class SelectionTest : public RulesTest {
 protected:
  // Puts a finished edge into the chart, with its tree attached before the edge is added.
  InActiveEdge *edge(int start, int end, int category, ParseNode *tree) {
    InActiveEdge *e = new_inactive_edge(start, end, category);
    e->tree = tree;
    add_inactive_edge(e, start, end);
    return e;
  }
  // Gives the codes of the selected rules in list order, joined by blanks. No candidates give an
  // empty string.
  std::string selected(const InActiveEdge *e) {
    std::string names;
    for (const RuleRecord *r = select_rules_for_edge(e); r != nullptr; r = r->next)
      names += (names.empty() ? "" : " ") + std::to_string(r->rule_code);
    return names;
  }
};

// All five rules open with the same tested NOUN, so one refusal by np010-noun removes them all.
// Otherwise np010 stays, and the edge after the noun decides which of the longer rules join it.
TEST_F(SelectionTest, CandidateRules) {
  read_rules(1,
             "NP(np010) -> NOUN(np010-noun)\n"
             "NP(np020) -> NOUN(np010-noun) PRESP()\n"
             "NP(np030) -> NOUN(np010-noun) PASTP()\n"
             "NP(np040) -> NOUN(np010-noun) AJP()\n"
             "NP(np050) -> NOUN(np010-noun) PUNC() NP()\n");
  // VERB is allowed under both PRESP and PASTP, so the verb's form has to choose between rules 2
  // and 3. AJP names only ADJ, yet a time noun or "day" admits rule 4. PRESP does not name ADV, so
  // in "presp-further-on" the participle behind the adverb does not help.
  read_nonterm("PRESP -> PRESP VERB\nPASTP -> PASTP VERB\nAJP -> AJP ADJ\nPUNC -> PUNC\n");
  struct Case {
    const char *id;
    int next_category;  // the edge after the noun, from vertex 1 to 2 (0: none)
    int feature;        // on that edge's tree
    const char *epred;
    int later_verb_form;  // a VERB edge from vertex 2 with this form (0: none)
    bool coordinated;     // the noun fails its test
    const char *expect;
  };
  const Case cases[] = {
      {"nothing-after", 0, 0, "", 0, false, "1"},
      {"presp-verb", sym::VERB, sym::PRESPFORM, "running", 0, false, "1 2"},
      {"pastp-verb", sym::VERB, sym::PASTPFORM, "taken", 0, false, "1 3"},
      {"verb-without-form", sym::VERB, 0, "run", 0, false, "1"},
      {"presp-further-on", sym::ADV, 0, "quickly", sym::PRESPFORM, false, "1"},
      {"time-noun", sym::NOUN, sym::TIME, "morning", 0, false, "1 4"},
      {"day", sym::NOUN, 0, "day", 0, false, "1 4"},
      {"plain-noun", sym::NOUN, 0, "dog", 0, false, "1"},
      {"comma", sym::PUNC, 0, ",", 0, false, "1 5"},
      {"test-refuses", sym::PUNC, 0, ",", 0, true, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // A new chart for each case keeps the edges of the case before out of the selection.
    create_chart(5);
    ParseNode *noun = word("dogs", 0);
    if (c.coordinated) set_indic(noun, sym::COORDED, true);
    InActiveEdge *e = edge(0, 1, sym::NOUN, noun);
    if (c.next_category != 0) {
      ParseNode *next = word(c.epred, 1, c.next_category);
      if (c.feature != 0) set_indic(next, c.feature, true);
      edge(1, 2, c.next_category, next);
    }
    if (c.later_verb_form != 0) {
      ParseNode *verb = word("sleeping", 2, sym::VERB);
      set_indic(verb, c.later_verb_form, true);
      edge(2, 3, sym::VERB, verb);
    }
    EXPECT_EQ(selected(e), c.expect);
  }
}

// Here PRESP may begin with ADV. The adverb carries no participle form itself, but the verb edge
// starting where it ends does, and that is enough for rule 2.
TEST_F(SelectionTest, ThePresentParticipleMayFollowTheNextEdge) {
  read_rules(1, "NP(np020) -> NOUN(np010-noun) PRESP()\n");
  read_nonterm("PRESP -> PRESP ADV\n");
  create_chart(5);
  InActiveEdge *e = edge(0, 1, sym::NOUN, word("dogs", 0));
  edge(1, 2, sym::ADV, word("quickly", 1, sym::ADV));
  ParseNode *verb = word("running", 2, sym::VERB);
  set_indic(verb, sym::PRESPFORM, true);
  edge(2, 3, sym::VERB, verb);
  EXPECT_EQ(selected(e), "2");
}

TEST_F(SelectionTest, AnEdgeEndingBeforeTheLastVertexGetsOnlyOneDaughterRules) {
  read_rules(1, "NP(np010) -> NOUN(np010-noun)\nNP(np050) -> NOUN(np010-noun) PUNC() NP()\n");
  read_nonterm("PUNC -> PUNC\n");
  // Four vertices, 0 to 3, so the noun edge ends at 2, one short of the last. A comma follows and
  // PUNC is allowed, yet np050 is held back; the same rule is selected in the "comma" case above,
  // where the noun ends at 1 of 0 to 4.
  create_chart(4);
  InActiveEdge *e = edge(1, 2, sym::NOUN, word("dogs", 1));
  edge(2, 3, sym::PUNC, word(",", 2, sym::PUNC));
  RuleRecord *r = select_rules_for_edge(e);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->rule_code, 1);
  EXPECT_EQ(r->next, nullptr);
  // The head of the stored NOUN list is np010 too, so this compares two records of the same rule.
  EXPECT_NE(r->daughters, rule_lists_by_cat[sym::NOUN - 300]->daughters);  // a copy of its own
}

}  // namespace
