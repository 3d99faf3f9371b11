/*
 * Checks the arguments of the compiled-rules command, starts the engine from the chosen data root
 * and prints one rule or all of them. The arguments are judged in full before init_engine runs,
 * and kgen_rule_roots is read only after startup, which may still leave it null.
 */
#include "tools/vorlam/compiled_rules_command.h"

#include <cstdio>

#include "engine/core/error.h"
#include "engine/driver/engine.h"
#include "engine/generation_rules/compiled_rules.h"
#include "tools/vorlam/data_root.h"

namespace vorlam_cli {

namespace {

int argument_error(const std::string &what) {
  std::fprintf(stderr, "vorlam: %s\n", what.c_str());
  return 2;
}

// The group of a rule: the index of the first of the seven pairs that holds it.
int group_of(int n) {
  for (int g = 0; g < 7; ++g)
    if (n >= vorlam::rule_groups[g][0] && n <= vorlam::rule_groups[g][1]) return g;
  return -1;
}

}  // namespace

int run_compiled_rules(const std::vector<std::string> &args) {
  std::string root = default_data_root(), number;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data") {
      if (i + 1 >= args.size()) return argument_error("--data needs a value");
      root = args[++i];
    } else if (args[i].rfind("--", 0) == 0 || !number.empty()) {
      return argument_error("compiled-rules takes the option --data and one rule number");
    } else {
      number = args[i];
    }
  }
  int only = -1;
  if (!number.empty()) {
    only = 0;
    // A character that is no digit sets the value to 1000, and it stays there: "12" gives 1, then
    // 12, while "1x2" gives 1, 1000, 1000 and fails the range test below. The cap also keeps a
    // long number from overflowing.
    for (char c : number) only = c >= '0' && c <= '9' && only < 1000 ? only * 10 + (c - '0') : 1000;
    // The length test refuses "0005", whose value of 5 would pass.
    if (number.size() > 3 || only >= vorlam::kRuleCount)
      return argument_error("'" + number + "' is no rule number (0 to 121)");
  }
  int status = vorlam::init_engine(root.c_str());
  if (status > 0) {
    const vorlam::StartupFailure &failure = vorlam::init_failure;
    std::fputs(failure.message.c_str(), failure.to_stderr ? stderr : stdout);
    return status;
  }
  if (vorlam::kgen_rule_roots == nullptr) {
    std::fprintf(stderr, "vorlam: the memory image holds no compiled rules\n");
    return 1;
  }
  for (int n = 0; n < vorlam::kRuleCount; ++n) {
    if (only >= 0 && n != only) continue;
    std::printf("Rule %d (group %d)\n%s", n, group_of(n), vorlam::print_rule(vorlam::kgen_rule_roots[n]).c_str());
    if (only < 0 && n + 1 < vorlam::kRuleCount) std::printf("\n");
  }
  return 0;
}

}  // namespace vorlam_cli
