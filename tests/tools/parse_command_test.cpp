// The parse command: its driver on fixture rules, the program on the data
// root that the build makes.
#include "tools/vorlam/parse_command.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/rules.h"
#include "support/node_support.h"
#include "support/run_program.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::word;

namespace {

// Stands in for a rule's real build function: makes a node of category Cat over the N daughters,
// takes DINDEX from the first, multiplies their scores into its own and hangs them all under MODS.
// N must equal the number of daughters in the rule line. With words of score 1 every product stays
// 1, which is why the expected edges all read SCORE 1.
template <int Cat, int N> ParseNode *fake_build(ParseNode *const *c) {
  ParseNode *r = new_parse_node();
  r->CAT = Cat;
  r->POS = Cat;
  r->DINDEX = c[0]->DINDEX;
  for (int k = 0; k < N; ++k) {
    r->SCORE *= c[k]->SCORE;
    attach_child(r, MODS, c[k]);
  }
  return r;
}
// Stands in for a daughter test by handing the node back unchanged, so the daughter is accepted.
ParseNode *pass(ParseNode *tree) { return tree; }

// Gives each test an empty rule table and two nonterminal lines in the parser's global state, and
// takes them away again afterwards. Tests add the rules they need through rule() before they
// parse.
class ParseDriverTest : public vorlam_test::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    init_static_pool();
    install_grammar();
    // Both tables are taken from the static pool, so the pool has to be set up first.
    rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
    nonterm_table = static_pointers<CategoryCell *>(kNontermSlots);
    for (const char *line : {"NP -> NOUN", "VP -> VERB"}) {
      int index = -1;
      CategoryCell *cells = parse_nonterm_line(line, &index);
      ASSERT_NE(cells, nullptr);
      nonterm_table[index] = cells;
    }
    reset_preparse_state();
    reset_parse_state();
    sentence_mark = '.';
  }
  void TearDown() override {
    // The overrides go first, while the grammar they were made against is still linked; the global
    // tables are cleared after that so no later test finds this one's pointers.
    overrides_.clear();
    link_grammar(nullptr);
    rule_lists_by_cat = nullptr;
    nonterm_table = nullptr;
    reset_preparse_state();
    sentence_mark = '\0';
    NodeTest::TearDown();
  }
  void rule(const char *line, BuildFn build) {
    RuleRecord *r = parse_rule_line(1, line);
    // Lists are indexed by category less 300, so the SENT rule, whose first daughter is NP, lands
    // in the NP list. Walking to the end keeps rules in the order they were added.
    ASSERT_NE(r, nullptr) << line;
    RuleRecord **slot = &rule_lists_by_cat[r->daughters->category - 300];
    while (*slot != nullptr) slot = &(*slot)->next;
    *slot = r;
    overrides_.push_back(std::make_unique<ScopedRuleOverride>(r->rule_code, build));
    for (const DaughterCell *d = r->daughters; d != nullptr; d = d->next)
      if (d->test_code != -1)  // the fixture's words carry none of the features the real tests read
        overrides_.push_back(std::make_unique<ScopedRuleOverride>(d->test_code, pass));
  }
  std::vector<std::unique_ptr<ScopedRuleOverride>> overrides_;
};

// The three words build up as NP over 0-1, VP over 1-3 from the verb and the NP at 2-3, then SENT
// over 0-3. The NP edge at 2-3 is not among the lines looked for.
TEST_F(ParseDriverTest, PrintsEveryEdgeAndTheSentenceTree) {
  rule("NP(np010) -> NOUN(np010-noun)", fake_build<NP, 1>);
  rule("VP(pastp020) -> VERB(pastp020-verb) NP(pastp020-np)", fake_build<VP, 2>);  // a stand-in rule
  rule("SENT(sent000) -> NP(sent000-np) VP(sent000-vp)", fake_build<SENT, 2>);
  const struct {
    const char *text;
    int category;
  } words[] = {{"boy", NOUN}, {"reads", VERB}, {"books", NOUN}};
  for (int v = 0; v < 3; ++v) {
    auto *c = sent_new<WordCandidate>();
    c->category = words[v].category;
    c->leaf = word(words[v].text, v, words[v].category);
    word_lattice[v] = c;
  }
  // Must equal the number of positions filled above, since the sentence edge is expected to end at
  // 3.
  lattice_size = 3;
  std::string out = vorlam_test::captured([](std::FILE *f) { EXPECT_EQ(vorlam_cli::parse_lattice(f), 0); });
  for (const char *line : {"0-1 NOUN origin 10 word SCORE 1\n", "1-2 VERB origin 10 word SCORE 1\n",
                           "2-3 NOUN origin 10 word SCORE 1\n", "0-1 NP origin 30 np010 SCORE 1\n",
                           "1-3 VP origin 30 pastp020 SCORE 1\n", "0-3 SENT origin 30 sent000 SCORE 1\n"})
    EXPECT_NE(out.find(line), std::string::npos) << line << out;
  // Each level of the tree is indented two more blanks: SENT by two, NP by four, the verb below VP
  // by six.
  EXPECT_NE(out.find("best tree:\n  SENT func "), std::string::npos) << out;
  EXPECT_NE(out.find("\n    NP func MODS pos NP"), std::string::npos) << out;
  EXPECT_NE(out.find("\n      VERB func MODS pos VERB {-} SCORE 1 reads\n"), std::string::npos) << out;
}

TEST(ParseCommandTest, PrintsTheSpanChartAndTheChoiceOfTheBuiltDataRoot) {
  int code = -1;
  std::string out = vorlam_test::run_program("parse --chart \"The boy reads a book.\"", code);
  ASSERT_EQ(code, 0) << out;
  // The span leaves the final mark to the chart's end marker.
  for (const char *edge : {"0-1 DET origin 10 word", "1-2 NOUN origin 10 word", "2-3 VERB origin 10 word",
                           "3-4 DET origin 10 word", "4-5 NOUN origin 10 word", "span 0-4 kind 0: "})
    EXPECT_NE(out.find(edge), std::string::npos) << edge << "\n" << out;
  EXPECT_EQ(out.find("5-6 PUNC"), std::string::npos) << out;
  // Either ending is accepted, so this does not pin whether the real grammar completes the
  // sentence.
  EXPECT_TRUE(out.find("sentence tree:\n") != std::string::npos || out.find("no sentence tree\n") != std::string::npos)
      << out;
  out = vorlam_test::run_program("parse \"The boy reads a book.\"", code);
  EXPECT_EQ(out.find("origin 10 word"), std::string::npos) << out;
  // The comma operator runs the program first and only then reads code, which that run has set.
  EXPECT_EQ((vorlam_test::run_program("parse", code), code), 2);
}

}  // namespace
