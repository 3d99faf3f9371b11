/*
 * Readies a transferred sentence tree in two walks that share the root held in sentence_list. The
 * first, prewk, goes from parent to children and settles a node's words, features and place before
 * it descends, because a child writes through its parent link. It may put another node at the
 * root, so the second walk, transform, starts from sentence_list and not from the node prewk was
 * given. The second walk handles children before their parent and exchanges the roles and
 * particles of two children.
 */
#include "engine/generation/tree_preparation.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/fword_marking.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"

namespace vorlam {

using namespace sym;

namespace {

constexpr int kSwapRelation = 413;  // the relation a child holds while two children trade theirs

unsigned long addr(const void *p) { return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)); }

// A node whose children stand at its own level: a clause list, a wordless
// node without copula, or the transparent verb over a lone complement.
bool keeps_level(treenode *node) {
  if (pos(node) == CS) return true;
  if (std::strcmp(kword(node), "_") == 0 && copula(node)[0] == '\0') return true;
  treenode *only = first_child(node);
  return only != nullptr && only->next == nullptr && equals_kword(fword(only), kCompEnding) &&
         equals_kword(kword(node), kTransparentWord);
}

// QUOTED is 1 for a word with the "X$" prefix and 2 otherwise. Parents are visited first, so a
// quoted CMODS child overwrites the 2 its head has already received; the mark climbs one level
// only.
void set_quoted(treenode *node) {
  if (!has_prefix(kword(node), "X$")) {
    set_tree_feature(node, QUOTED, 2);
    return;
  }
  set_tree_feature(node, QUOTED, 1);
  // Does a quoted modifier make its head quoted? Only when it has one.
  if (node->relation == CMODS && node->parent != nullptr) set_tree_feature(node->parent, QUOTED, 1);
}

// Is the node's relation unset?
bool no_relation(const treenode *node) { return node->relation == 0 || node->relation == EMPTY_RELATION; }

// The clause that takes the old root's place in the chain of roots. The old
// root's next link is taken first and cleared: add_child keeps a child's
// next link, so the later roots would otherwise hang under the clause.
void put_clause_in_root_place(treenode *root, treenode *clause) {
  treenode *prev = root->prev, *next = root->next;
  root->prev = nullptr;
  root->next = nullptr;
  clause->prev = prev;
  clause->next = next;
  if (prev != nullptr) prev->next = clause;
  if (next != nullptr) next->prev = clause;
  add_child(clause, ADVCL, root);
}

}  // namespace

void prewk(treenode *node, int level) {
  if (node == nullptr) return;
  if (gen_trace_on) std::fprintf(gen_trace_file(), "set level of '%s'(%lX) : %d\n", node->name, addr(node), level);
  if (pos(node) == ADJ && equals_kword(kword(node), kDemonstratives[0])) copy_kword(kword(node), kDemonstratives[1]);
  node->level = level;
  // From here on node may be the "so" clause. The old root is then one of its children, and the
  // loop below visits it again, one level deeper unless the clause keeps its level.
  node = reroot_so_clause(node);
  merge_fixed_child_word(node);
  set_lexical_features(node);
  if (is_one_of_codes(pos(node), NOUN, PRON)) normalize_noun_particle(fword(node));
  strip_fword(node);
  set_quoted(node);
  if (is_one_of_codes(pos(node), NOUN, PRON) && is_one_of_kwords(fword(node), kNounSubjParticle1, kNounSubjParticle2))
    copy_kword(fword(node), kSubjParticle);
  // Decided only after the merge, which can change both the word and the number of children that
  // keeps_level looks at. At level 2, children get 2 under a clause list and 3 under an ordinary
  // verb.
  int child_level = keeps_level(node) ? level : level + 1;
  for (treenode *c = first_child(node); c != nullptr; c = c->next) {
    if (c == node) continue;  // listed among its own children: visited once
    if (gen_trace_on)
      std::fprintf(gen_trace_file(), "   repair the parent of '%s'(%lX) from %lX to %lX\n", c->name, addr(c),
                   addr(c->parent), addr(node));
    // Must come before the recursion: set_quoted marks the head through this link.
    c->parent = node;
    prewk(c, child_level);
  }
  if (gen_trace_on) std::fprintf(gen_trace_file(), "end\n");
}

treenode *reroot_so_clause(treenode *node) {
  if (node == nullptr || node != sentence_list || !is_one_of_codes(pos(node), VERB, ADJ)) return node;
  if (no_relation(node)) node->relation = DECL;
  treenode *clause = find_child_relation(node, ADVCL);
  if (clause == nullptr || std::strcmp(eword(clause), "so") != 0 || !equals_kword(fword(clause), kSoClauseEnding))
    return node;
  delete_child(node, clause);
  // The clause takes over the sentence's final ending here, before the old root's own is
  // overwritten with the "so" ending below.
  copy_field(fword(clause), fword(node));
  clause->relation = node->relation;
  // The sentence's closing mark belongs to the root: left on the old root,
  // now a clause inside, it would close the sentence in the middle.
  clause->punct = node->punct;
  node->punct = 0;
  copy_kword(fword(node), kSoMainEnding);
  put_clause_in_root_place(node, clause);
  // The walk goes on to the old root as a child; as it is no longer sentence_list, it is not
  // rerooted a second time.
  sentence_list = clause;
  return clause;
}

treenode *merge_fixed_child_word(treenode *node) {
  // A row holds the child's word, then two pairs of verb and merged word. Rows are tried in order,
  // so a later row sees the word an earlier one left.
  for (const auto &row : kChildWordMerges) {
    char child_word[sizeof node->key];
    if (!copy_kword(child_word, row[0])) continue;
    treenode *child = find_child_by_kword(node, child_word);
    // A child with children of its own stays, since deleting it would take its subtree out of the
    // sentence.
    if (child == nullptr || first_child(child) != nullptr) continue;
    const char *merged = equals_kword(kword(node), row[1])   ? row[2]
                         : equals_kword(kword(node), row[3]) ? row[4]
                                                             : nullptr;
    // The child is deleted only once the merged word is in place; if the copy fails, both words
    // stay as they were.
    if (merged == nullptr || !copy_kword(kword(node), merged)) continue;
    delete_child(node, child);
  }
  return node;
}

void set_lexical_features(treenode *node) {
  if (pos(node) == ADJ) {
    bool demonstrative = false;
    for (const char *d : kDemonstratives) demonstrative = demonstrative || equals_kword(kword(node), d);
    set_tree_feature(node, DEMONST, demonstrative ? 1 : 2);
  }
  if (pos(node) == PRON) {
    for (const char *p : kPersonPronouns)
      if (equals_kword(kword(node), p)) set_tree_feature(node, HUMAN, 1);
  }
  if (!is_one_of_codes(pos(node), NOUN, PRON)) return;
  // The order of these four steps matters: 0 is unset, 1 yes, 2 no. HUMAN 1 with ANIMAL 2 ends as
  // 1 and 1, because the person wins first; ANIMAL 1 with HUMAN unset gives HUMAN 2; both unset
  // end as 2 and 2.
  if (tree_feature(node, HUMAN) == 1) set_tree_feature(node, ANIMAL, 1);
  if (tree_feature(node, ANIMAL) != 0 && tree_feature(node, HUMAN) == 0) set_tree_feature(node, HUMAN, 2);
  if (tree_feature(node, ANIMAL) == 0) set_tree_feature(node, ANIMAL, 2);
  if (tree_feature(node, ANIMAL) == 2) set_tree_feature(node, HUMAN, 2);
}

void transform() { transformation1(sentence_list); }

void transformation1(treenode *node) {
  if (node == nullptr) return;
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "----- start of transformation1: aTreenode = '%s'(%lX)\n", node->name, addr(node));
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) transformation1(c);
  swap_wh_subject(node);
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "----- end of transformation1: aTreenode = '%s'(%lX)\n", node->name, addr(node));
}

void swap_wh_subject(treenode *node) {
  if (!match_category(pos(node), VP) || std::strcmp(node->name, "be") != 0) return;
  treenode *s = find_child_relation(node, SUBJ), *c = find_child_relation(node, SCOMP);
  if (s == nullptr || c == nullptr || !has_prefix(s->name, "wh") || pos(c) != PRON) return;
  // With "who" as SUBJ and "he" as SCOMP, "who" waits under the spare relation while "he" becomes
  // SUBJ, then takes SCOMP. Without the spare, both would be SUBJ for a moment.
  MOVE_CHILD(node, kSwapRelation, SUBJ, s);
  MOVE_CHILD(node, SUBJ, SCOMP, c);
  MOVE_CHILD(node, SCOMP, kSwapRelation, s);
  treenode *t = new_treenode();
  // A three-way exchange through a spare node. Moving empties the source's particle, so if "he"
  // has none, "who" ends without one instead of keeping its own. The '+' features are ORed, so
  // both nodes end with the union of the two sets.
  copy_node_content(t, s, 1);
  copy_node_content(s, c, 1);
  copy_node_content(c, t, 1);
}

void copy_node_content(treenode *dst, treenode *src, int move) {
  for (std::size_t i = 0; i < sizeof dst->plus.bytes; ++i) dst->plus.bytes[i] |= src->plus.bytes[i];
  // An empty source field leaves the destination's text standing; it does not erase it.
  auto copy_if_set = [](char *to, std::size_t size, const char *from) {
    if (from[0] != '\0') copy_field(to, size, from);
  };
  copy_if_set(dst->cp, sizeof dst->cp, src->cp);
  copy_if_set(dst->complz, sizeof dst->complz, src->complz);
  copy_if_set(dst->prefword, sizeof dst->prefword, src->prefword);
  copy_if_set(dst->particle, sizeof dst->particle, src->particle);
  copy_if_set(dst->auxverb, sizeof dst->auxverb, src->auxverb);
  if (move == 1) {
    src->prefword[0] = '\0';
    src->particle[0] = '\0';
    src->auxverb[0] = '\0';
  }
  dst->CAT = src->CAT;
  dst->comma = src->comma;
}

}  // namespace vorlam
