// Repairs of ill-formed structures: the shapes that the structural steps and
// the word choice leave behind are reworked node by node from the root down.
// This file holds the sequence and the repairs that change the tree's shape;
// repairs_in_place.cpp those that change one node.
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/clause_queries.h"
#include "engine/transfer/fword_marking.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/numerals.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

static int has_one_child(const treenode *n) { return n->child != nullptr && n->child->next == nullptr; }

void repair_multi_sentence(treenode *node) {
  if (node == nullptr) return;
  if (std::strcmp(node->name, "multi_sentence") == 0 || std::strcmp(node->name, "multi sentence") == 0) {
    node->POS = sym::CS;
    copy_field(node->key, "_");
  }
}

void wrap_copula_predicate(treenode *n) {
  if ((n->POS != sym::NOUN && n->POS != sym::PRON) || n->cp[0] != '\0' || !is_copula_ending(n->particle)) return;
  treenode *predicate = make_treenode("_", n->relation, sym::ADJ, sym::VP);
  copy_kword(predicate->cp, kIdiomCopulaEnding);
  take_place(n, predicate);
  add_child(predicate, sym::COMP, n);
  copy_field(predicate->particle, n->particle);
  n->particle[0] = '\0';
}

// A clause reduced to a noun ("If TRUE, the cell is hidden": the value is
// TRUE, its subject and "be" understood): the noun is the predicate, and the
// copula carries the clause's ending (TRUE이면; the ending alone gave
// TRUE으면).
void copula_of_reduced_clause(treenode *n) {
  if ((n->POS != sym::NOUN && n->POS != sym::PRON) || n->CAT != sym::SUBCL || n->relation != sym::ADVCL) return;
  if (n->cp[0] != '\0' || n->particle[0] == '\0') return;
  copy_kword(n->cp, kIdiomCopulaEnding);
}

// "Remove the old version, if any": the clause reduced to "any" says that
// the thing is there (있으면), its subject understood from the main clause.
void exists_of_reduced_any(treenode *n) {
  if (n->CAT != sym::SUBCL || n->relation != sym::ADVCL || n->child != nullptr) return;
  if (std::strcmp(n->name, "any") != 0 || n->particle[0] == '\0') return;
  copy_kword(n->key, kReducedAnyWord);
}

void repair_anyone(treenode *n) {
  if (n->POS != sym::NOUN || !equals_kword(n->key, kAnyonePerson) || !has_one_child(n)) return;
  if (n->parent == nullptr || tree_feature(n->parent, sym::NEG) == 0) return;
  if (!begins_with_kword(n->child->key, kAnyoneDeterminer)) return;
  delete_child(n, n->child);
  copy_kword(n->key, kAnyoneWord);
  copy_field(n->name, "anyone");
}

void drop_and_before_then(treenode *n) {
  treenode *m = find_child_relation(n, sym::MODS);
  if (m == nullptr) return;
  treenode *then = nullptr, *conjunction = nullptr;
  for (treenode *c = m; c != nullptr; c = c->next) {
    if (then == nullptr && std::strcmp(c->name, "then") == 0) then = c;
    if (conjunction == nullptr && std::strcmp(c->name, "and") == 0) conjunction = c;
  }
  if (then != nullptr && conjunction != nullptr && conjunction->child == nullptr) delete_child(n, conjunction);
}

void raise_passive_agent(treenode *n) {
  if (n->POS != sym::VERB || tree_feature(n, sym::PASSIV) != 1 || !has_one_child(n)) return;
  treenode *adjunct = n->child;
  if (adjunct->relation != sym::ADJUNCT || adjunct->POS != sym::VERB || !equals_kword(adjunct->key, kAgentVerb) ||
      !has_one_child(adjunct))
    return;
  treenode *agent = adjunct->child;
  if (!equals_kword(agent->particle, kAgentParticle)) return;
  agent->particle[0] = '\0';
  delete_child(n, adjunct);
  MOVE_CHILD(n, sym::SUBJ, agent->relation, agent);
}

// 1 when the Korean word begins with the literal as a word of its own and
// another word follows it (더 좋다, never 더럽다 or 더 alone).
static int begins_with_word(const char *word, const char *literal) {
  char w[64];
  copy_kword(w, literal);
  std::size_t n = std::strlen(w);
  if (n == 0 || std::strncmp(word, w, n) != 0 || word[n] != ' ') return 0;
  return *skip_blanks(word + n) != '\0';
}

static void append_split_word(treenode *n, const char *literal, int pos) {
  treenode *word = make_treenode("", sym::MODS, pos, sym::AVP);
  copy_kword(word->key, literal);
  copy_field(word->particle, "_");
  drop_first_word(n->key);
  add_child(n, sym::MODS, word);
}

void split_adverb_word(treenode *n) {
  if (n->POS != sym::ADJ || n->index >= 5) return;
  for (const auto &row : kDegreeWords)
    if (begins_with_word(n->key, row[0])) {
      append_split_word(n, row[1], sym::ADV);
      return;
    }
}

void split_determiner_word(treenode *n) {
  if (n->index >= 5 || (n->POS != sym::NOUN && n->POS != sym::PRON)) return;
  if (begins_with_word(n->key, kSplitDeterminer)) append_split_word(n, kSplitDeterminer, sym::DET);
}

void repair_clock_time(treenode *n) {
  if (tree_feature(n, sym::KNUM) != 1 || n->parent == nullptr || !equals_kword(n->parent->key, kClockHour)) return;
  ClockTime time;
  if (!parse_clock_time(n->name, time)) return;
  copy_kword(n->parent->key, kClockMinute);
  char hour[32];
  copy_kword(hour, kClockHourAfterDigits);
  format_field(n->key, sizeof n->key, "%s%s%s", time.hour, hour, time.minute);
}

static int is_adverbial_relation(int relation) {
  return is_one_of_codes(relation, sym::MODS, sym::ADJUNCT, sym::ADVCL, sym::PARTCL);
}

static treenode *new_clause_root() {
  treenode *root = new_treenode();
  root->POS = sym::CS;
  copy_field(root->key, "_");
  root->index = -1;
  return root;
}

// The first child may be fronted: an adverbial before the subject.
static int is_fronted_adverbial(treenode *c) {
  if (tree_feature(c, sym::QUESFLAG) == 1) return 0;
  int sentence_initial = tree_feature(c, sym::SENTBEGIN) == 1 || tree_feature(c, sym::SBEGIN) == 1;
  int adverbial = is_one_of_codes(c->relation, sym::ADJUNCT, sym::ADVCL, sym::PARTCL) ||
                  (c->relation == sym::MODS && sentence_initial);
  return adverbial && is_before_subject(c);
}

// "For example, ...": the adverb that opens the sentence with an example
// keeps the comma that sets it off, as Korean writes it too (예를 들어,
// 파일을 엽니다); without it the adverb runs into the first phrase.
static void keep_example_comma(treenode *c) {
  if (c->POS == sym::ADV && equals_kword(c->key, kExampleAdverb)) copy_kword(c->key, kExampleAdverbOpening);
}

// "just below the buttons": the "just" of a phrase of place says how near
// the place is. The place is a noun after the phrase's noun (버튼 아래에),
// and 바로 goes between the two (버튼 바로 아래에); as an adverb of its own
// it was "only" (단지 버튼 아래에).
static void just_near_place(treenode *node) {
  static const char *const kNearPlaces[] = {"below",      "above",   "under",   "behind",     "beside",
                                            "underneath", "beneath", "next_to", "in_front_of"};
  if (node->particle[0] != ' ' || !in_list(node->etext, kNearPlaces)) return;
  for (treenode *c = node->child; c != nullptr && c != node; c = c->next) {
    if (c->relation != sym::MODS || c->POS != sym::ADV || std::strcmp(c->name, "just") != 0 ||
        (c->child != nullptr && c->child != c))
      continue;
    char near[16], joined[sizeof node->particle];
    if (!copy_kword(near, kJustNearAdverb) ||
        !format_field(joined, sizeof joined, " %s%s", near, node->particle))
      return;  // too long to say: the adverb stays as it was
    copy_field(node->particle, joined);
    delete_child(node, c);
    return;
  }
}

static int continues_fronting(treenode *c) {
  return (c->POS == sym::ADV || is_adverbial_relation(c->relation)) && is_before_subject(c);
}

// 1 for a root that can end as a statement: a verb, or an adjective in its
// citation form or joining others (the coordination's "_"). An adjective
// that is a word before a noun (어떤 of "no", 더 많은 of "more") would
// become 어떤습니다.
static int takes_statement_ending(const treenode *n) {
  if (n->POS == sym::VERB) return 1;
  return n->POS == sym::ADJ && (ends_with_kword(kword(n), kPredicateEnding) || std::strcmp(kword(n), "_") == 0);
}

treenode *front_sentence_adverbials(treenode *root) {
  if (root != transfer_root || root->child == nullptr) return root;
  treenode *fresh = nullptr;
  treenode *c = root->child;
  if (is_fronted_adverbial(c)) {
    keep_example_comma(c);
    fresh = new_clause_root();
    while (c != nullptr && tree_feature(c, sym::QUESFLAG) != 1) {
      treenode *following = c->next;
      int relation = c->relation;
      delete_child(root, c);
      add_child(fresh, relation, c);
      c = following;
      if (c == nullptr || !continues_fronting(c)) break;
    }
  }
  if (c != nullptr) {
    // The trailing run of comma adverbials, from the end back to c at most.
    treenode *run = nullptr;
    treenode *last = c;
    while (last->next != nullptr) last = last->next;
    for (treenode *d = last; d != nullptr; d = d == c ? nullptr : d->prev) {
      if (!is_adverbial_relation(d->relation) || tree_feature(d, sym::COMMOD) != 1) break;
      run = d;
    }
    if (run != nullptr && fresh == nullptr) fresh = new_clause_root();
    for (treenode *d = run; d != nullptr;) {
      treenode *following = d->next;
      int relation = d->relation;
      delete_child(root, d);
      add_child(fresh, relation, d);
      d = following;
    }
  }
  if (fresh == nullptr) return root;
  int relation = root->relation;
  // A sentence that is an adjective ("Very good.", "Already up to date.")
  // or a verb without its subject has no relation of its own; under the
  // clause list it still ends the sentence, as the lone root would (매우
  // 좋습니다).
  if ((relation == 0 || relation == sym::EMPTY_RELATION) && takes_statement_ending(root)) relation = sym::DECL;
  take_root_place(root, fresh);
  transfer_root = fresh;
  add_child(fresh, relation, root);
  return fresh;
}

void repair_illformed_structure(treenode *node) {
  if (node == nullptr) return;
  node = make_deed_while_held(node);
  node = make_deed_by_means(node);
  hold_through_deed(node);
  repair_copula_adjective(node);
  wrap_copula_predicate(node);
  copula_of_reduced_clause(node);
  exists_of_reduced_any(node);
  swap_cmods_particle(node);
  make_object_subject_of_state(node);
  mark_reported_clause(node);
  repair_anyone(node);
  repair_possessive(node);
  set_default_features(node);
  repair_word_class(node);
  drop_and_before_then(node);
  pass_any_negation(node);
  shape_means_clauses(node);
  shape_gerund_complement(node);
  repair_relation(node);
  repair_clause_particles(node);
  set_default_tense(node);
  raise_passive_agent(node);
  split_adverb_word(node);
  split_determiner_word(node);
  repair_clock_time(node);
  just_near_place(node);
  node = front_sentence_adverbials(node);
  repair_genitive_adjective(node);
  repair_like_demonstrative(node);
  node->relation = relation_from_particle(node->POS, node->relation, node->particle);
  if (node->POS == sym::ADV) {
    if (node->particle[0] != '\0')
      node->POS = sym::NOUN;
    else
      copy_field(node->particle, "_");
  }
  if (node->POS == sym::NOUN && tree_feature(node, sym::DEF) == 1 && node->name[0] == '\0')
    set_tree_feature(node, sym::DEF, 2);
  // A repair may move a child under a new node: the walk keeps to the
  // children the node had before each child's repairs ran.
  for (treenode *c = node->child; c != nullptr;) {
    treenode *following = c->next;
    if (c != node) repair_illformed_structure(c);
    c = following;
  }
}

}  // namespace vorlam
