/*
 * Answers questions about a node's place in the transferred tree: which verb or predicate stands
 * over it, which child carries a given word, whether the reader is meant. The searches for a verb
 * begin at the parent, so a node is not its own answer, and they report failure as null. ALTPOS is
 * tested beside POS, so either field can make a node a verb. No query changes the tree.
 */
#include "engine/transfer/gen_tree.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/korean_code.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"

namespace vorlam {

treenode *sentence_list = nullptr;
int gen_trace_on = 0;

std::string trace_text(const char *working) {
  // KS C 5601 takes at most two bytes for each letter of the working form.
  std::vector<char> ksc(std::strlen(working) * 2 + 8);
  // The eight spare bytes leave room for the terminator even when the text is empty.
  convert_korean_code(ksc.data(), ksc.size(), "-sk", working);
  return ksc.data();
}

namespace {

unsigned long addr(const void *p) { return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)); }

int is_predicate(const treenode *n) { return cat2(n) == sym::VERB || is_one_of_codes(pos(n), sym::VERB, sym::ADJ); }

}  // namespace

int match_category(int category, int class_code) {
  // The test runs one way: NOUN matches the class NP, but NP does not match the class NOUN.
  if (class_code == sym::NP) return is_one_of_codes(category, sym::NOUN, sym::PRON, sym::NP);
  if (class_code == sym::VP)
    return is_one_of_codes(category, sym::VERB, sym::ADJ, sym::VP, sym::SENT, sym::INFCL, sym::SUBCL);
  return category == class_code ? 1 : 0;
}

treenode *get_main_verb(treenode *node) {
  if (node == nullptr) return nullptr;
  if (gen_trace_on) std::fprintf(gen_trace_file(), "   get main verb at : '%s'(%lx)\n", node->name, addr(node));
  for (treenode *p = node->parent; p != nullptr; p = p->parent) {
    if (gen_trace_on) std::fprintf(gen_trace_file(), "   search main verb: %lX\n", addr(p));
    // Tested before POS, so an ALTPOS verb is taken even without an English word or under ADJUNCT.
    if (cat2(p) == sym::VERB) return p;
    if (pos(p) == sym::VERB && p->name[0] != '\0' && p->relation != sym::ADJUNCT) return p;
  }
  return nullptr;
}

treenode *get_main_predicate(treenode *node, int stop) {
  if (node == nullptr) return nullptr;
  for (treenode *p = node->parent; p != nullptr; p = p->parent) {
    if (is_predicate(p)) return p;
    if (stop && p->relation == sym::CMODS) return nullptr;
  }
  return nullptr;
}

treenode *find_governing_verb(treenode *node, int with_adjectives) {
  if (node == nullptr) return nullptr;
  auto governs = [with_adjectives](const treenode *n) {
    return cat2(n) == sym::VERB || pos(n) == sym::VERB || (with_adjectives && pos(n) == sym::ADJ);
  };
  // The climb past wordless nodes halts at the root, so p is null only when the node has no
  // parent. A wordless verb below the root is passed over untested.
  treenode *p = node->parent;
  while (p != nullptr && p->name[0] == '\0' && surface(p)[0] == '\0' && p->parent != nullptr) p = p->parent;
  for (; p != nullptr; p = p->parent) {
    if (governs(p)) return p;
    if (pos(p) == sym::CS) {
      treenode *first = first_child(p);
      // With children A, B, C, D and D as the node, B is tested, then C.
      for (treenode *c = first != nullptr ? first->next : nullptr; c != nullptr && c != node; c = c->next)
        if (governs(c)) return c;
      // A clause list ends the search, even if a verb stands higher up.
      return nullptr;
    }
  }
  return nullptr;
}

treenode *find_child_by_kword(treenode *node, const char *word) {
  if (node == nullptr || word == nullptr) return nullptr;
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (std::strcmp(kword(c), word) == 0) return c;
  return nullptr;
}

bool is_reader(const treenode *node) {
  if (node == nullptr || node->child != nullptr) return false;
  if (std::strcmp(node->name, "you") != 0 && std::strcmp(node->name, "your") != 0) return false;
  return tree_feature(node, sym::M_ONLY) != 1 && tree_feature(node, sym::M_ALSO) != 1;
}

bool reader_subject_unsaid(const treenode *node) {
  // A noun's own SECOND is its person ("you" itself), no mark.
  if (node == nullptr || match_category(pos(node), sym::NP) || tree_feature(node, sym::SECOND) != 1) return false;
  for (const treenode *c = node->child; c != nullptr && c != node; c = c->next)
    if (c->relation == sym::SUBJ) return false;
  // A head with no children at all also counts as lacking a subject.
  return true;
}

}  // namespace vorlam
