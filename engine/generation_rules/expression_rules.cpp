// The rule bodies of the expression dictionaries, run for the keys that the
// modal step makes on the floor below.
#include <cstdio>

#include "engine/generation/modal.h"
#include "engine/generation_rules/generation_rules.h"
#include "engine/transfer/gen_tree.h"

namespace vorlam {

int run_exp_rule(int dictionary, const char *key, treenode *node) {
  KgenRuleSet *rules = find_exp_rule(dictionary == kExpNounPhrase ? exp_dic_np : exp_dic_vp, key);
  if (gen_trace_on) std::fprintf(gen_trace_file(), "EXP = '%s'  info = %p\n", key, static_cast<void *>(rules));
  if (rules == nullptr) return 0;
  run_rule_list(rules, node);
  return 1;
}

}  // namespace vorlam
