// Shared inside the compiled rules: the blocks of the embedded notation.
#pragma once

#include <string>
#include <vector>

namespace vorlam {

// One block of rules.txt, with the lines of its parts for messages.
struct RuleBlock {
  int number = 0, group = 0;
  int trees_of = 0;  // the rule whose trees it has: its own, or 58 for rule 67
  std::string pattern, result, qualifier, ops;
  int line = 0, pattern_line = 0, result_line = 0, ops_line = 0;
};

// The 122 blocks in rule order, read once from the embedded text; a block
// that cannot be read throws StartupFailure naming rules.txt and the line.
const std::vector<RuleBlock> &rule_blocks();

struct rnode;
// The builder's steps on two tree lines: clears the slots, makes ROOT, builds
// the pattern, then the result; returns ROOT. A fault throws StartupFailure
// naming rules.txt and the line of the tree.
rnode *build_rule_trees(const std::string &pattern, int pattern_line, const std::string &result, int result_line);

}  // namespace vorlam
