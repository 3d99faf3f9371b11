// Small tree tests shared by the word-specific choices (linking verbs, the
// it subject, the verb's choice). Words are compared exactly.
#pragma once

#include <cstddef>
#include <cstring>

#include "engine/core/node_utils.h"
#include "engine/core/parse_node.h"

namespace vorlam {

inline int word_is(const char *word, const char *text) { return word != nullptr && std::strcmp(word, text) == 0; }
inline int epred_is(const ParseNode *node, const char *text) { return node != nullptr && word_is(node->EPRED, text); }
// 1 when the node's English function word is the text (a missing one never is).
inline int efword_is(const ParseNode *node, const char *text) {
  return node != nullptr && node->EFWORD != nullptr && word_is(node->EFWORD->text, text);
}
inline int in_list(const char *word, const char *const *list, int count) {
  for (int k = 0; k < count; ++k)
    if (word_is(word, list[k])) return 1;
  return 0;
}
// The same over a whole word table, counted by the compiler.
template <std::size_t N> int in_list(const char *word, const char *const (&list)[N]) {
  return in_list(word, list, static_cast<int>(N));
}
// "want" or "wish": "if you wish to save it" is the same wish as "if you
// want to save it" (저장하려면), never a purpose (저장하기 위해 원하다).
inline int is_wish_word(const char *word) { return word_is(word, "want") || word_is(word, "wish"); }
// The node's first child with the relation; null for a null node.
inline ParseNode *child_of(const ParseNode *node, int relation) {
  return node != nullptr ? get_child_role(node, relation) : nullptr;
}
// The first TOINF child after the head.
inline ParseNode *toinf_after_head(const ParseNode *node) {
  return get_child_role_after(node->DINDEX, node, sym::TOINF);
}

// 1 when the node names a person or an animal; 0 for a null node.
inline int human_or_animal(const ParseNode *node) {
  return node != nullptr && (test_indic(node, sym::HUMAN) || test_indic(node, sym::ANIMAL));
}
// 1 when the node can do an action: a pronoun, a person or an animal.
inline int names_a_doer(const ParseNode *node) {
  return node != nullptr && (node->POS == sym::PRON || human_or_animal(node));
}

// 1 for the words of place that stand after a verb as its adverb ("went
// home", "is upstairs", "played outdoors").
int place_adverb(const char *w);
// 1 for the verbs whose place takes 에 (where something is, is put or goes:
// 어디에 있다, 해외에 살다); any other verb's place is where it is done, with
// 에서 (어디에서 일하다, 야외에서 놀다).
int place_of_being_verb(const char *w);

// The OBJ child of "take" when it is a time that something takes ("two
// hours"); null for a person or animal, and for time somebody takes for
// himself ("two weeks of vacation", "a day off").
inline ParseNode *time_taken(const ParseNode *take) {
  ParseNode *object = get_child_role(take, sym::OBJ);
  if (object == nullptr || !test_indic(object, sym::TIME) || human_or_animal(object)) return nullptr;
  if (has_child_role(object, sym::ADJUNCT) || epred_is(get_child_role(take, sym::MODS), "off")) return nullptr;
  return object;
}

}  // namespace vorlam
