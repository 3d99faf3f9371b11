// Parsing real text with the compiled grammar on the data root that the
// build makes: a sentence goes through the word lattice and one chart over
// all its words, as `vorlam parse` shows it; the tests then read the best
// edge over some of its words and check what they expect of its tree in a
// small notation (below).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/parse_node.h"
#include "engine/parser/chart.h"

namespace vorlam_test {

// Starts the engine on the built data root for each test.
class RealParseTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Parses `text` (ASCII; a final mark is added when it has none). Returns
  // the number of word positions, the final mark included, or -1 (with a
  // failure added) when it could not be parsed.
  int parse(const std::string &text);
  // The best edge with a tree from word `first` to word `end` (exclusive) of
  // a category (kAnyCategory: a SENT first); null when there is none.
  const vorlam::InActiveEdge *best(int first, int end, int category) const;
  // Every edge with a tree over those words, of that category.
  std::vector<const vorlam::InActiveEdge *> edges(int first, int end, int category) const;
};

// The name of the rule that made an edge; "word" for a word edge.
std::string rule_of(const vorlam::InActiveEdge *edge);

// 1 when every rule named in `names` (blank-separated; "a..b" for the rules
// from a to b of one rule file) has its build and the functions of all its
// tests written; a name of no rule counts as unwritten.
bool rules_written(const char *names);
// 1 when every rule of rule file `file` has all its functions.
bool rule_file_written(int file);

// Checks a tree against an expectation; "" when it holds, else what differs.
// The expectation is a comma-separated list of items:
//   +NAME / -NAME      the indicator is set / clear
//   FUNC NAME          the node's relation field
//   CAT NAME           the node's category
//   PRED text / EPRED text / FWORD text / AUXVERB text
//                      the first PRED, the EPRED, the first FWORD, the AUXVERB text
//                      ("-" for none; a text with a comma in double quotes)
//   REL head           a child attached under REL (or REL1|REL2) whose EPRED,
//                      DICT or PRED is `head` (letter case aside); items of one
//                      relation take its children in order. `REL head (...)`
//                      checks that child against the items in parentheses.
//   no REL             no child under REL
std::string check_tree(const vorlam::ParseNode *node, const std::string &expect);

// A tree in one line per node, for failure messages.
std::string dump_tree(const vorlam::ParseNode *node);

}  // namespace vorlam_test
