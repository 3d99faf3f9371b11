#include "engine/parser/pp_attachment.h"

#include <cstring>

#include "engine/core/text.h"
#include "engine/lexicon/hierarchy.h"
#include "engine/parser/prep_data.h"

namespace vorlam {

int last_prep_kind = kPrepKindNone;

namespace {

// 1 when the rule decides the pair: same letters, and a wildcard on one side
// with the other word equal (a rule with no wildcard never applies).
int rule_applies(const PrepRule *r, const char *h, char hl, const char *o, char ol) {
  if (r->first_letter != hl || r->second_letter != ol) return 0;
  if (std::strcmp(r->first_word, "__") == 0) return std::strcmp(r->second_word, o) == 0;
  if (std::strcmp(r->second_word, "__") == 0) return std::strcmp(r->first_word, h) == 0;
  return 0;
}

// 1 when the preposition's kind suits the head letter: a noun preposition
// after a noun, any other after a verb or a clause.
int kind_suits_head(int kind, char hl) { return kind == kPrepKindNoun ? hl == 'n' : hl != 'n'; }

}  // namespace

const PrepRule *find_prep_rule(const char *h, char hl, const char *p, const char *o, char ol) {
  int index = prep_index(p);
  if (index < 0) return nullptr;
  for (const PrepRule *r = prep_rule_table[index]; r != nullptr; r = r->next)
    if (rule_applies(r, h, hl, o, ol)) return r;
  return nullptr;
}

int prep_rule_decision(const char *h, char hl, const char *p, const char *o, char ol, char *out, std::size_t size) {
  if (prep_index(p) < 0) return -1;
  const PrepRule *rule = find_prep_rule(h, hl, p, o, ol);
  if (rule == nullptr) return 0;
  copy_field(out, size, rule->text);
  return 1;
}

int default_prep_translation(const char *p, char hl, char ol, char *out, std::size_t size) {
  int index = prep_index(p), slot = letter_pair_slot(hl, ol);
  if (index < 0 || slot < 0) return 0;
  const PrepDefault &record = prep_default_table[index];
  if (record.text[slot] == nullptr) return 0;
  copy_field(out, size, record.text[slot]);
  last_prep_kind = record.kind;
  return 1;
}

double pp_attachment_score(const char *h, char hl, const char *p, const char *o, char ol, char *out,
                           std::size_t size) {
  int decision = prep_rule_decision(h, hl, p, o, ol, out, size);
  if (decision < 0) return 0.0;
  if (decision > 0) return kPrepRuleScore;
  int index = prep_index(p), slot = letter_pair_slot(hl, ol);
  if (slot < 0) {
    default_prep_translation(p, 'v', 'n', out, size);
    return kPrepOddLetterScore;
  }
  const HierCell *head_codes = lookup_hier(h, hl), *object_codes = lookup_hier(o, ol);
  double best = kPrepNoExampleScore;
  for (const PrepUsage *x = prep_ue_table[index].pair[slot]; x != nullptr; x = x->next) {
    double d = hier_distance(h, head_codes, x->first_word, x->first_hier) +
               hier_distance(o, object_codes, x->second_word, x->second_hier);
    if (d > best) continue;
    best = d;
    copy_field(out, size, x->text);
  }
  if (best < kPrepNoExampleScore) return best;
  // No example: the default text, the score a little better where the
  // preposition's kind suits the head. The kind is this preposition's own,
  // whether or not it has a default text for the pair.
  default_prep_translation(p, hl, ol, out, size);
  if (kind_suits_head(prep_default_table[index].kind, hl)) best -= 1.0;
  return best;
}

}  // namespace vorlam
