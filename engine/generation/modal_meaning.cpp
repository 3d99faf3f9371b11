// The modal key of a predicate, the pattern search, the rendering attached
// to the node, and the condition tests that the pattern handlers read.
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/aux_data.h"
#include "engine/generation/modal.h"
#include "engine/lexicon/hierarchy.h"
#include "engine/lexicon/leaves.h"
#include "engine/transfer/gen_tree.h"

namespace vorlam {

using namespace sym;

namespace {

// Returns a static string rather than null when the node or its EFWORD is missing, so callers can
// hand the result to strcmp or read its first character without a check.
const char *first_efword(const treenode *n) { return n != nullptr && n->EFWORD != nullptr ? n->EFWORD->text : ""; }
bool efword_is(const treenode *n, const char *word) { return n != nullptr && std::strcmp(first_efword(n), word) == 0; }
bool named(const treenode *n, const char *word) { return n != nullptr && std::strcmp(n->name, word) == 0; }
bool feature_plus(const treenode *n, int code) { return n != nullptr && tree_feature(n, code) == 1; }
// Clears the code in both the plus and the minus set, which leaves the feature unmarked instead of
// negative. Bit positions count from kIndicFirst, so a code below it would give a negative index.
void unset_feature(treenode *n, int code) {
  set_feature_bit(n->plus, code - kIndicFirst, false);
  set_feature_bit(n->minus, code - kIndicFirst, false);
}
// Walks the linked list of class k and compares whole words, case included. An unloaded index, a
// class number out of range or an empty word all count as "not in the class", so handlers may ask
// without checking first.
bool word_in_class(const char *word, int k) {
  if (wclass_index == nullptr || k < 0 || k >= kWordClassLists || word[0] == '\0') return false;
  for (const WordCell *c = wclass_index[k]; c != nullptr; c = c->next)
    if (std::strcmp(c->text, word) == 0) return true;
  return false;
}
// Adjectives count as copular through either POS or ALTPOS, so "may be tall" gets a key ending in
// "be" and not in "do".
bool is_copular(const treenode *n) {
  return std::string_view(n->name) == "be" || n->POS == ADJ || n->ALTPOS == ADJ;
}

// Sequence of tenses: may a past modal of a reported clause lose its PAST?
// "shall" keeps it under a verb of the classes that report a duty.
bool reported_past(treenode *node, const treenode *governor, int class1, int class2) {
  if (std::strcmp(node->auxverb, "shall") != 0) return true;
  // With no governor there is no class to hold the PAST, so even "shall" loses it.
  return governor == nullptr || !(word_in_class(governor->name, class1) || word_in_class(governor->name, class2));
}

// Changes the node itself, not just the key, so any test of PAST that runs after make_aux_key sees
// the reduced tense.
void sequence_of_tenses(treenode *node) {
  // A perfect form keeps its PAST whatever governs it: "might have done" is not turned into "may
  // have done".
  if (!feature_plus(node, PAST) || feature_plus(node, PERFECT)) return;
  treenode *parent = node->parent;
  treenode *grandparent = parent != nullptr ? parent->parent : nullptr;
  bool drop = false;
  if (node->relation == OBJ || node->relation == COMP) {
    // For a clause directly under its verb the parent is the governor. In "he said he could go",
    // "can" with PAST under a past "said" loses the mark, and the key becomes "can do".
    if (feature_plus(parent, PAST) || efword_is(node, "before")) drop = reported_past(node, parent, 12, 14);
  } else if (node->relation == COMPCL) {
    // Here the parent is the object that carries the clause, so the verb that sets the tense, and
    // whose class can protect "shall", is one level higher.
    bool under_past = parent != nullptr && parent->relation == OBJ && feature_plus(grandparent, PAST);
    if (under_past || efword_is(node, "until")) drop = reported_past(node, grandparent, 13, 14);
  }
  if (drop) unset_feature(node, PAST);
}

}  // namespace

// ---- the key and the pattern ----

void make_aux_key(treenode *node, char *key) {
  key[0] = '\0';
  if (feature_plus(node, HAVEAUX)) {
    // Must run before PAST is read below, since it may remove the mark and so decide between
    // "could" and "can".
    sequence_of_tenses(node);
    const char *aux = node->auxverb;
    if (feature_plus(node, PAST)) {
      static const char *const kPast[][2] = {{"can", "could"}, {"may", "might"}, {"will", "would"}, {"shall", "should"}};
      // A modal outside the table, such as "must", keeps its form even when PAST is set.
      for (const auto &p : kPast)
        if (std::strcmp(aux, p[0]) == 0) aux = p[1];
    }
    format_field(key, kAuxKeySize, "%s ", aux);
  }
  std::size_t at = std::strlen(key);
  const char *head = feature_plus(node, PERFECT) ? (is_copular(node) ? "have been" : "have done")
                                                 : (is_copular(node) ? "be" : "do");
  format_field(key + at, kAuxKeySize - at, "%s%s", feature_plus(node, NEG) ? "not " : "", head);
}

// Binary search, so aux_patterns has to stay sorted in strcmp order, where a space sorts before
// any letter. An entry added out of order can make itself and its neighbours impossible to find.
// Returns -1 when the key has no entry.
int find_aux_pattern(const char *key) {
  int low = 0, high = kAuxPatternCount - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    int c = std::strcmp(key, aux_patterns[middle].key);
    if (c == 0) return middle;
    if (c < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return -1;
}

// The index reports that a pattern matched, not that Korean was attached: attach_aux_morphs may
// find no rendering and the index is still returned. On -1 the node gets no morphs.
int apply_aux_pattern(const char *key, treenode *node) {
  int index = find_aux_pattern(key);
  if (index < 0) return -1;
  attach_aux_morphs(node, aux_pattern_meaning(index, node));
  return index;
}

int gen_aux_meaning(treenode *node) {
  char key[kAuxKeySize];
  make_aux_key(node, key);
  return apply_aux_pattern(key, node);
}

// ---- the rendering ----

const char *aux_rendering(AuxMeaning m) {
  if (auxmean_table == nullptr || m.modality < 0 || m.modality >= kAuxModalityCount || m.sense < 0 ||
      m.sense >= kAuxMeaningCount || m.entry < 0 || m.entry >= kAuxRowSize)
    return nullptr;
  return auxmean_table[m.modality][m.sense][m.entry];
}

// Reads groups of the form "(form/tag)" and skips whatever stands between them: "(A/X) (B/Y)"
// gives two morphs, A tagged X and then B tagged Y. It writes terminators into the text, so the
// caller must pass a copy it can spoil. A group without its slash or closing bracket ends the
// parse, and the morphs read before it are kept.
MorphRec *parse_morph_string(char *text) {
  MorphRec *first = nullptr, *last = nullptr;
  char *at = std::strchr(text, '(');
  while (at != nullptr) {
    char *form = at + 1;
    char *slash = std::strchr(form, '/');
    if (slash == nullptr) break;
    *slash = '\0';
    // A form that is just a newline ends the list; that group and everything after it are ignored.
    if (std::strcmp(form, "\n") == 0) break;
    char *tag = slash + 1;
    char *close = std::strchr(tag, ')');
    if (close == nullptr) break;
    *close = '\0';
    char working[kMorphFormSize];
    convert_korean_code(working, "-ns", form);
    last = new_morph(working, korean_category_code(tag), last);
    if (first == nullptr) first = last;
    at = std::strchr(close + 1, '(');
  }
  return first;
}

void attach_aux_morphs(treenode *node, AuxMeaning meaning) {
  const char *rendering = aux_rendering(meaning);
  if (rendering == nullptr) {
    // A meaning without Korean would leave the verb bare: say so and add nothing.
    if (gen_trace_on)
      std::fprintf(gen_trace_file(), "modal meaning (%d,%d,%d) of '%s' has no rendering\n", meaning.modality,
                   meaning.sense, meaning.entry, node->name);
    return;
  }
  // The copy protects the shared table, because parsing cuts the string up in place and the same
  // cell may be needed again.
  MorphRec *chain = parse_morph_string(sent_copy_text(rendering));
  // Verbs of class 19 skip the progressive morphs even when PROGRESS is set.
  if (feature_plus(node, PROGRESS) && !word_in_class(node->name, 19)) {
    // "may be going": 가고 있을지도 모른다.
    char form[kMorphFormSize];
    MorphRec *ending = new_morph(convert_korean_code(form, "-ns", kProgEnding), FE, nullptr);
    MorphRec *blank = new_morph(" ", BLANK, ending);
    MorphRec *exist = new_morph(convert_korean_code(form, "-ns", kInvertedVerb), ADJ, blank);
    // Puts ending, blank and existence verb in front of the modal morphs. Both directions are
    // linked by hand because the two chains were built separately. If the rendering gave no
    // morphs, the progressive part is still attached alone.
    exist->next = chain;
    if (chain != nullptr) chain->prev = exist;
    chain = ending;
  }
  if (chain == nullptr) return;
  // The modal morphs go after whatever the node already carries, so the verb's own morphs must be
  // in place before this runs.
  MorphRec *last = morphs(node);
  while (last != nullptr && last->next != nullptr) last = last->next;
  if (last == nullptr) {
    morphs(node) = chain;
    return;
  }
  last->next = chain;
  chain->prev = last;
}

// ---- condition tests ----

treenode *aux_rel_node(treenode *node, int code) {
  if (node == nullptr) return nullptr;
  if (code == 0) return node;
  if (code == kAuxParent) return node->parent;
  if (code == kAuxGrandparent) return node->parent != nullptr ? node->parent->parent : nullptr;
  return find_child_relation(node, code);
}

// Passes the value of tree_feature through unchanged, while aux_rel_feature reduces it to 1 or 0.
int aux_has_feature(treenode *node, int code) { return node != nullptr ? tree_feature(node, code) : 0; }

int aux_rel_feature(treenode *node, int code, int feature) { return feature_plus(aux_rel_node(node, code), feature); }

// Also looks one level up: a node that is OBJ, OCOMP, SCOMP or CMODS takes on its parent's
// relation too. An OBJ under an ADVCL therefore answers yes to both OBJ and ADVCL.
int aux_relation_is(treenode *node, int relation) {
  if (node == nullptr) return 0;
  if (node->relation == relation) return 1;
  return is_one_of_codes(node->relation, OBJ, OCOMP, SCOMP, CMODS) && node->parent != nullptr &&
         node->parent->relation == relation;
}

// A null node is compared as if its relation were 431, so the test can succeed without a node when
// that code is asked for.
int aux_rel_is(treenode *node, int relation) { return (node != nullptr ? node->relation : 431) == relation; }

int aux_rel_name(treenode *node, int code, const char *word) { return named(aux_rel_node(node, code), word); }

int aux_rel_efword(treenode *node, int code, const char *word) { return efword_is(aux_rel_node(node, code), word); }

int aux_rel_cat(treenode *node, int code, int category) {
  const treenode *n = aux_rel_node(node, code);
  if (n == nullptr) return 0;
  // NOCAT is read as 0, so a handler asks for category 0 to find nodes without one.
  return (n->CAT == NOCAT ? 0 : n->CAT) == category;
}

int aux_has_rel(treenode *node, int code) { return aux_rel_node(node, code) != nullptr; }

int aux_has_fwords(treenode *node) { return node != nullptr && node->FWORD != nullptr; }

// A missing node counts as not human, so a clause without the asked relation passes this test.
int aux_not_human(treenode *node, int code) { return !feature_plus(aux_rel_node(node, code), HUMAN); }

int aux_word_in_class(treenode *node, int code, int k) {
  const treenode *n = aux_rel_node(node, code);
  if (n == nullptr || !word_in_class(n->name, k)) return 0;
  if (gen_trace_on) std::fprintf(gen_trace_file(), "word class %d: %s\n", k, n->name);
  return 1;
}

// Looks at direct children of any relation, not at deeper descendants.
int aux_child_in_class(treenode *node, int k) {
  if (node == nullptr) return 0;
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && word_in_class(c->name, k)) return 1;
  return 0;
}

namespace {

// The first match wins, so the order matters: a "when" or "while" adjunct outranks an "if" clause,
// and both outrank the node's own EFWORD.
int clause_type(treenode *node) {
  if (node == nullptr) return 0;
  treenode *adjunct = find_child_relation(node, ADJUNCT);
  treenode *when = find_child_relation(adjunct, COMPCL);
  if (efword_is(when, "when") || efword_is(when, "while") || named(adjunct, "when")) return 3;
  if (efword_is(find_child_relation(node, ADVCL), "if")) return 2;
  // An empty first EFWORD also gives 4, before the parent is looked at. Type 5 is therefore
  // reached only by a node with some other EFWORD under "but".
  if (efword_is(node, "that") || first_efword(node)[0] == '\0') return 4;
  if (node->parent == nullptr) return 0;
  if (node->parent->POS == CONJ && named(node->parent, "but")) return 5;
  return 0;
}

// -1 stands for "no type": an if clause without a past.
int if_tense(treenode *node) {
  treenode *clause = find_child_relation(node, ADVCL);
  if (!efword_is(clause, "if")) return 0;
  if (!feature_plus(clause, PAST)) return -1;
  return feature_plus(clause, PERFECT) ? 2 : 1;
}

// Classifies the node by its own place in the sentence, where clause_type mostly looks at what
// hangs below it. "But" is read here from the parent's EFWORD, not its name. A node with no parent
// gives 0, and one that fits no case gives -1.
int clause_relation(treenode *node) {
  if (node == nullptr) return -1;
  if (node->relation == ADVCL && efword_is(node, "if")) return 2;
  if (node->relation == DECL) return 1;
  if (efword_is(node, "that")) return 4;
  if (node->parent == nullptr) return 0;
  if (efword_is(node->parent, "but")) return 5;
  if (efword_is(node->parent, "and")) return 6;
  return -1;
}

bool in_class(treenode *n, int k) { return n != nullptr && word_in_class(n->name, k); }

// The meta text of a past-tense frame verb; none is known on this floor yet,
// so no meta text matches (a stand-in until the tense step's literals land).
bool is_past_frame_verb(const treenode *n) {
  (void)n;
  return false;
}

}  // namespace

int aux_clause_type(treenode *node, int t) { return clause_type(node) == t; }
int aux_if_tense(treenode *node, int t) { return if_tense(node) == t; }
int aux_clause_relation(treenode *node, int t) { return clause_relation(node) == t; }

int aux_time_context(treenode *node) {
  if (clause_type(node) == 3) return 1;
  treenode *mods = find_child_relation(node, MODS);
  return named(mods, "hour") || named(mods, "minute") || named(mods, "time") || named(mods, "second");
}

int aux_relative_context(treenode *node) {
  if (node == nullptr) return 0;
  treenode *object = find_child_relation(node, OBJ);
  treenode *adjunct = find_child_relation(node, ADJUNCT);
  treenode *advcl = find_child_relation(node, ADVCL);
  // The object's relative clause counts only if the object is in one of these classes or has an
  // AMODS child.
  bool relative_object = in_class(object, 10) || in_class(object, 11) || in_class(object, 17) ||
                         find_child_relation(object, AMODS) != nullptr;
  if (relative_object && in_class(find_child_relation(object, RELCL), 9)) return 1;
  if (in_class(find_child_relation(find_child_relation(adjunct, COMP), RELCL), 9)) return 1;
  if (in_class(advcl, 9) || in_class(adjunct, 9) || in_class(find_child_relation(adjunct, RELCL), 9)) return 1;
  if (in_class(find_child_relation(find_child_relation(advcl, COMP), COMPCL), 9)) return 1;
  // True for "would" in the adverbial clause. The mark is still there to read, because
  // sequence_of_tenses touches only OBJ, COMP and COMPCL nodes.
  return advcl != nullptr && std::strcmp(advcl->auxverb, "will") == 0 && feature_plus(advcl, PAST);
}

int aux_condition_context(treenode *node) {
  if (node == nullptr) return 0;
  treenode *advcl = find_child_relation(node, ADVCL);
  if (efword_is(advcl, "if") && find_child_relation(find_child_relation(advcl, COMP), COMPCL) != nullptr) return 1;
  treenode *adjunct = find_child_relation(node, ADJUNCT);
  if (named(adjunct, "in") && is_past_frame_verb(adjunct)) return 1;
  if (node->relation != CMODS) return adjunct != nullptr && is_past_frame_verb(adjunct);
  // Takes the parent's second child whatever the node's own position, so the node may be testing
  // itself.
  treenode *second = node->parent != nullptr && node->parent->child != nullptr ? node->parent->child->next : nullptr;
  return second != nullptr && second->relation == CMODS && named(find_child_relation(second, MODS), "so");
}

int aux_by_until_context(treenode *node) {
  treenode *adjunct = find_child_relation(node, ADJUNCT);
  if (adjunct == nullptr) return 0;
  bool by_until = efword_is(adjunct, "by") || efword_is(find_child_relation(adjunct, COMPCL), "until");
  // The English word is not enough: the adjunct's function word must also equal kPairToParticle.
  return by_until && equals_kword(fword(adjunct), kPairToParticle);
}

// ---- stativity ----

namespace {

// -1 when the verb table does not know the verb, else whether its flags hold.
int verb_table_stative(treenode *node) {
  if (wclass_table == nullptr) return -1;
  // Entry 0 holds no verb; its flags field carries the number of entries, which run from 1 to that
  // count.
  int count = wclass_table[0].flags;
  for (int i = 1; i <= count; ++i) {
    if (std::strcmp(wclass_table[i].word, node->name) != 0) continue;
    // Each set bit adds a condition and all must hold. Flags 24 (16 + 8) ask for a subject not
    // marked HUMAN and no object; a missing subject passes. Flags 0 ask nothing, so the verb is
    // always stative. The first entry with the verb's name decides.
    int flags = wclass_table[i].flags;
    bool holds = true;
    if (flags & 32)
      holds = holds && (std::strcmp(node->auxverb, "may") == 0 ||
                        (std::strcmp(node->auxverb, "shall") == 0 && !feature_plus(node, PAST)));
    if (flags & 16) holds = holds && !feature_plus(find_child_relation(node, SUBJ), HUMAN);
    if (flags & 8) holds = holds && find_child_relation(node, OBJ) == nullptr;
    if (flags & 4) holds = holds && (find_child_relation(node, SCOMP) != nullptr || find_child_relation(node, COMP) != nullptr);
    if (flags & 2) holds = holds && feature_plus(node, PASSIV);
    if (flags & 1) holds = holds && feature_plus(node, PROGRESS);
    return holds;
  }
  return -1;
}

// -1 when no word rule knows the verb, else whether its rule holds.
int word_rule_stative(treenode *node) {
  const char *v = node->name;
  treenode *object = find_child_relation(node, OBJ);
  if (std::strcmp(v, "remain") == 0 || std::strcmp(v, "sound") == 0 || std::strcmp(v, "appear") == 0)
    return object == nullptr &&
           (find_child_relation(node, COMP) != nullptr || find_child_relation(node, SCOMP) != nullptr);
  // These verbs are stative only with a "that" complement; without one the answer is a firm 0, not
  // -1.
  if (word_in_class(v, 5) || std::strcmp(v, "judge") == 0) return efword_is(find_child_relation(node, COMP), "that");
  if (std::strcmp(v, "remind") == 0) return object != nullptr && find_child_relation(object, COMPCL) == nullptr;
  if (std::strcmp(v, "think") == 0) return object != nullptr && find_child_relation(node, OCOMP) != nullptr;
  if (std::strcmp(v, "live") == 0) return find_child_relation(node, ADJUNCT) == nullptr;
  return -1;
}

// Keeps the three smallest values seen, each slot starting at 2.0.
struct SmallestThree {
  double v[3] = {2.0, 2.0, 2.0};
  void add(double d) {
    int worst = 0;
    for (int i = 1; i < 3; ++i)
      if (v[i] > v[worst]) worst = i;
    if (d < v[worst]) v[worst] = d;
  }
  // Slots never filled still count as 2.0, so a few values pull the mean down only partly: a
  // single -1.0 gives (-1 + 2 + 2) / 3 = 1.0.
  double mean() const { return (v[0] + v[1] + v[2]) / 3.0; }
};

// Says yes only when the first mean is below -0.8 and more than 1.0 below the second: with a =
// -1.0, b must be above 0.0. If verb_hierarchy is not loaded, a stays at 2.0 and the answer is no.
// If only stative_verbs is missing, b stays at 2.0 and the first condition decides alone.
bool hierarchy_vote(treenode *node) {
  SmallestThree near_state, near_act;
  if (verb_hierarchy != nullptr)
    for (int i = 0; i < kStativeListCount; ++i) near_state.add(semantic_distance(node->name, "", verb_hierarchy[i]));
  if (stative_verbs != nullptr)
    for (int j = 0; j < kStativeVerbCount && stative_verbs[j] != nullptr; ++j) {
      char verb[kStativeLineMax + 2];
      // Works on a copy because trim_right edits its argument, and the list entry must stay as
      // loaded.
      copy_field(verb, stative_verbs[j]);
      trim_right(verb);
      near_act.add(semantic_distance(node->name, verb, nullptr));
    }
  double a = near_state.mean(), b = near_act.mean();
  return a < -0.8 && a + 1.0 < b;
}

}  // namespace

// Goes from the most specific source to the least. A 0 from the table or the word rules is final;
// only -1 moves on, so the distance vote is left for verbs that neither of them knows.
int is_stative_verb(treenode *node) {
  if (node == nullptr) return 0;
  int known = verb_table_stative(node);
  if (known >= 0) return known;
  known = word_rule_stative(node);
  if (known >= 0) return known;
  return hierarchy_vote(node);
}

}  // namespace vorlam
