// The verb-group keys of predicates and the quantifier keys of nouns, and
// the modal step that gives every predicate its modal meaning or its
// verb-group expression.
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/modal.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/kgen_dic.h"

namespace vorlam {

using namespace sym;

const AuxverbRow auxverb_table[kAuxverbRows + 1] = {
    {"can", "cannot", "could", "could not"},
    {"dare", "don't dare", "dared", "didn't dare"},
    {"have", "have not", "had", "had not"},
    {"may", "may not", "might", "might not"},
    {"shall", "shall not", "should", "should not"},
    {"must", "must not", "must", "must not"},
    {"should", "should not", "should", "should not"},
    {"used to", "used not to", "used to", "used not to"},
    {"had better", "had better not", "had better", "had better not"},
    {"need", "need not", "needed", "needed not"},
    {"do", "don't", "did", "didn't"},
    {"ought to", "ought not to", "ought to", "ought not to"},
    {"will", "will not", "would", "would not"},
    {"become", "become not", "became", "became not"},
    {"will can", "will not can", "would can", "would not can"},
    {"", "", "", ""},
};

ExpRuleRunner exp_rule_runner = nullptr;
std::string modal_report;

namespace {

bool plus(const treenode *n, int code) { return tree_feature(n, code) == 1; }

// One line of the key's trace: the stage and the key so far.
void trace_key(const char *stage, const char *key) {
  if (gen_trace_on) std::fprintf(gen_trace_file(), "  %s No auxverb! exp='%s'\n", stage, key);
}
void trace_line(const char *text) {
  if (gen_trace_on) std::fputs(text, gen_trace_file());
}

// Only the dictionary of verbs knows a "be" with a Korean verb of its own
// (있다 as "be there"); any other "be" is the copula.
bool copula_be(treenode *node) {
  constexpr int kDicModeCopulaTest = 209;
  return std::strcmp(node->name, "be") == 0 && !GET_DIC_INFO(kword(node), VERB, kDicModeCopulaTest)->found;
}

const char *head_form(treenode *node) {
  bool copula = copula_be(node);
  if (plus(node, PERFECT)) return plus(node, PROGRESS) ? "have been doing" : copula ? "have been" : "have done";
  if (plus(node, PROGRESS)) return "be doing";
  return copula || node->POS == ADJ ? "be" : "do";
}

void past_and_negative(char *key, treenode *node) {
  trace_key("1.", key);
  if (plus(node, PAST)) {
    trace_line("       PAST processing\n");
    replace_prefix(key, kVpKeySize, "have", "had");
    replace_prefix(key, kVpKeySize, "be", "was");
    replace_prefix(key, kVpKeySize, "do", "did");
  }
  trace_key("2.", key);
  if (plus(node, NEG)) {
    trace_line("       NEG processing\n");
    // "do" and "did" get a verb of their own to negate: "do not do", "didn't do".
    if (std::strcmp(key, "do") == 0) copy_field(key, kVpKeySize, "do do");
    if (std::strcmp(key, "did") == 0) copy_field(key, kVpKeySize, "did do");
    static const char *const kNegated[][2] = {{"have", "have not"}, {"be", "be not"},   {"do", "do not"},
                                              {"had", "have not"},  {"was", "was not"}, {"did", "didn't"}};
    for (const auto &r : kNegated) replace_prefix(key, kVpKeySize, r[0], r[1]);
  }
  trace_key("3.", key);
}

}  // namespace

int auxverb_table_index(const AuxverbRow *table, const char *word) {
  for (int i = 0; table[i].form[0] != '\0'; ++i)
    if (std::strcmp(table[i].form, word) == 0) return i;
  return -1;
}

void make_vp_key(char *key, treenode *node) {
  char aux[kVpKeySize];
  if (plus(node, FUTURE))
    format_field(aux, sizeof aux, node->auxverb[0] == '\0' ? "will%s" : "will %s", node->auxverb);
  else
    copy_field(aux, node->auxverb);
  const char *head = head_form(node);
  copy_field(key, kVpKeySize, head);
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "head verb form = '%s' auxverb of '%s' = '%s'\n", key, node->name, aux);
  if (aux[0] == '\0') {
    past_and_negative(key, node);
  } else {
    int row = auxverb_table_index(auxverb_table, aux);
    if (gen_trace_on) std::fprintf(gen_trace_file(), "  auxverb_table of '%s' is %d\n", aux, row);
    bool past = plus(node, PAST), neg = plus(node, NEG);
    if (row >= 0) {
      const AuxverbRow &r = auxverb_table[row];
      format_field(key, kVpKeySize, "%s %s", past ? (neg ? r.past_negative : r.past) : (neg ? r.negative : r.form),
                   head);
    } else if (std::strcmp(aux, "be") == 0) {
      // The auxiliary "be" is the whole verb group.
      copy_field(key, kVpKeySize, past ? (neg ? "was not" : "was") : (neg ? "be not" : "be"));
    }
  }
  if (gen_trace_on) std::fprintf(gen_trace_file(), "in node '%s': final VP exp = '%s'\n", node->name, key);
}

// "any file": the quantifier of the phrase is its determiner's, which the
// parse hangs under the noun as a modifier.
static bool has_any_determiner(const treenode *node) {
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && is_one_of_codes(c->relation, AMODS, ARTMODS, MODS) && strcasecmp(c->name, "any") == 0) return true;
  return false;
}

void make_np_exp(char *key, treenode *node) {
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "*** modal test at '%s'(%s:%s:%p) \n", trace_text(kword(node)).c_str(), node->name,
                 symbol_name(node->relation), static_cast<void *>(node));
  static const char *const kSome[] = {"some", "something", "somebody", "someone"};
  static const char *const kAny[] = {"any", "anything", "anybody", "anyone"};
  static const char *const kEvery[] = {"every", "everything", "everybody", "everyone"};
  static const char *const kNo[] = {"no", "nothing", "nobody", "none", "noone"};
  // "Nobody came": the capital of the sentence's first word keeps it the same word.
  // A name is none of these words: the button "No" (아니요를 클릭하십시오)
  // takes its plain particle, not the 도 of a negation.
  const bool name = test_feature_bit(node->plus, PRNOUN - kIndicFirst);
  auto one_of = [node, name](const auto &words) {
    if (name) return false;
    for (const char *w : words)
      if (strcasecmp(node->name, w) == 0) return true;
    return false;
  };
  const char *quantifier = "";
  if (one_of(kSome)) {
    quantifier = "some ";
  } else if (strcasecmp(node->name, "all") == 0) {
    quantifier = "all ";
  } else if (one_of(kAny)) {
    quantifier = "any ";
  } else if (one_of(kEvery)) {
    quantifier = "every ";
  } else if (one_of(kNo)) {
    quantifier = "no ";
    // "Nobody came": the Korean negates the verb (아무도 오지 않았다).
    if (get_main_verb(node) != nullptr) {
      set_feature_bit(node->plus, NEG - kIndicFirst, true);
      set_feature_bit(node->minus, NEG - kIndicFirst, false);
    }
  } else if (equals_kword(kword(node), kAnyWord)) {
    // Tested after the English words: "nobody" is often 아무 in Korean too,
    // and must keep its negation.
    quantifier = "any ";
  } else if (has_any_determiner(node)) {
    quantifier = "any ";
  }
  format_field(key, kVpKeySize, "%sthing", quantifier);
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "NP exp of '%s'(%s: %p)= '%s'\n", trace_text(kword(node)).c_str(),
                 symbol_name(node->relation), static_cast<void *>(node), key);
}

namespace {

// The forms of the records after `before` (all of them for null), blank-joined.
std::string forms_after(const MorphRec *list, const MorphRec *before) {
  std::string forms;
  for (const MorphRec *m = before != nullptr ? before->next : list; m != nullptr; m = m->next)
    forms += trace_text(m->form);
  return forms;
}

const MorphRec *last_morph(const treenode *node) {
  const MorphRec *m = morphs(node);
  while (m != nullptr && m->next != nullptr) m = m->next;
  return m;
}

}  // namespace

void lookup_vp_exp(treenode *node) {
  char key[kAuxKeySize];
  make_aux_key(node, key);
  const MorphRec *before = last_morph(node);
  int index = find_aux_pattern(key);
  if (index >= 0) {
    AuxMeaning m = aux_pattern_meaning(index, node);
    attach_aux_morphs(node, m);
    const MorphRec *last = last_morph(node);
    // The modal meaning brings the ending of its own.
    if (last != nullptr && last->kind == FE) fword(node)[0] = '\0';
    char line[kAuxKeySize + 160];
    format_field(line, sizeof line, "%s: '%s' pattern %d %s (%d,%d,%d) ", node->name, key, index,
                 aux_handlers[aux_patterns[index].handler].name, m.modality, m.sense, m.entry);
    modal_report += line + forms_after(morphs(node), before) + "\n";
    return;
  }
  char vp[kVpKeySize];
  make_vp_key(vp, node);
  int hit = exp_rule_runner != nullptr && exp_rule_runner(kExpVerbPhrase, vp, node);
  char line[kAuxKeySize + kVpKeySize + 80];
  format_field(line, sizeof line, "%s: '%s' no pattern; verb group '%s'%s ", node->name, key, vp,
               hit ? "" : " (no entry)");
  modal_report += line + forms_after(morphs(node), before) + "\n";
}

void apply_np_quant_rule(treenode *node) {
  if (node->POS != NOUN && node->POS != PRON) return;
  if (std::strcmp(fword(node), "_") == 0) return;
  char key[kVpKeySize];
  make_np_exp(key, node);
  if (exp_rule_runner != nullptr) exp_rule_runner(kExpNounPhrase, key, node);
}

namespace {

void modal_walk(treenode *node, int depth) {
  // A tree deeper than any sentence has a cycle: stop rather than recurse for ever.
  constexpr int kMaxDepth = 200;
  if (node == nullptr || depth > kMaxDepth) return;
  if (match_category(node->POS, VP))
    lookup_vp_exp(node);
  else
    apply_np_quant_rule(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) modal_walk(c, depth + 1);
}

}  // namespace

void modal_step(treenode *root) {
  modal_report.clear();
  modal_walk(root, 0);
}

}  // namespace vorlam
