// Definite determiners and verb anaphora. Korean has no article: a definite
// noun that refers back gets the demonstrative 그 (그 책), unless it is unique
// by itself (달), specific through its modifiers, a name or a number. A verb
// whose complement is understood from the context gets the adverb that stands
// for it (그렇게 했다).
#include <cstring>
#include <initializer_list>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

int is_unique_noun(const char *english, const char *korean) {
  static const char *const kUnique[] = {"air",    "capital", "century", "earth",  "east",   "first",
                                        "following", "last", "moon",    "north",  "sea",    "season",
                                        "sky",    "south",   "spring",  "summer", "winter", "sun",
                                        "suburb", "west",    "world",   "year"};
  for (const char *word : kUnique)
    if (std::strcmp(english, word) == 0) return 1;
  return equals_kword(korean, kCounterSino);
}

int has_proper_noun(const treenode *node) {
  if (node == nullptr) return 0;
  if (tree_feature(node, sym::PRNOUN) != 0) return 1;
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && has_proper_noun(c)) return 1;
  return 0;
}

// A modifier that makes the noun specific enough by itself.
static int has_specifying_modifier(const treenode *n) {
  for (const treenode *c = n->child; c != nullptr; c = c->next)
    if (is_one_of_codes(c->relation, sym::RELCL, sym::ADJUNCT, sym::PARTCL, sym::POSS, sym::TOINF)) return 1;
  const treenode *first = n->child;
  return first != nullptr && (tree_feature(first, sym::SUPER) != 0 || tree_feature(first, sym::ORDNUM) != 0);
}

void add_determiner(treenode *n) {
  if (n->POS != sym::NOUN || tree_feature(n, sym::DEF) == 0) return;
  if (has_proper_noun(n) || n->name[0] == '\0') return;
  for (int code : {sym::KNUM, sym::ORDNUM, sym::SUPER})
    if (tree_feature(n, code) == 1) return;
  // A time or a unit refers back only when it names a concrete one.
  int concrete = tree_feature(n, sym::CONCRETE) != 0;
  if ((tree_feature(n, sym::TIME) == 1 || tree_feature(n, sym::UNIT) == 1) && !concrete) return;
  if (has_specifying_modifier(n) || is_unique_noun(n->name, n->key)) return;
  char word[32];
  copy_kword(word, kDefiniteDeterminer);
  add_child(n, sym::ARTMODS, make_treenode(word, sym::ARTMODS, sym::DET, sym::DET));
}

void translate_determiner(treenode *node) {
  if (node == nullptr) return;
  add_determiner(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) translate_determiner(c);
}

void add_anaphoric_adverb(treenode *v) {
  if (v->POS != sym::VERB || tree_feature(v, sym::VANAPR) == 0) return;
  transfer_trace(" VANAPR: pred='%s'\n", v->key);
  char word[32];
  copy_kword(word, kVerbAnaphorAdverb);
  add_child(v, sym::MODS, make_treenode(word, sym::MODS, sym::ADV, sym::AVP));
}

// "..., and he did.": the parse reads a lone "do" as an intransitive verb, so
// the pro-verb that stands for the predicate before it is recognised here: a
// "do" with nothing but its subject and sentence connectives, which Korean
// cannot leave bare (그는 했다) and says as 그렇게 했다.
static int is_bare_pro_verb(const treenode *v) {
  if (v->POS != sym::VERB || std::strcmp(v->name, "do") != 0 || tree_feature(v, sym::DOVERB) != 1) return 0;
  for (const treenode *c = v->child; c != nullptr; c = c->next) {
    if (c->relation == sym::SUBJ) continue;
    if (c->relation == sym::MODS && c->POS == sym::CONJ) continue;
    return 0;
  }
  return 1;
}

void mark_pro_verb(treenode *v) {
  if (tree_feature(v, sym::VANAPR) == 0 && is_bare_pro_verb(v)) set_tree_feature(v, sym::VANAPR, 1);
}

void transfer_anaphora(treenode *node) {
  if (node == nullptr) return;
  mark_pro_verb(node);
  add_anaphoric_adverb(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) transfer_anaphora(c);
}

}  // namespace vorlam
