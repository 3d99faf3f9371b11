// The generation of one transferred sentence root, from the tree to the
// Korean sentence text, and the two passes that give its nodes their
// particles and endings.
//
// The driver runs the steps in a fixed order, in two stages: stage 1
// prepares the tree (levels, merges, features, the "so" clause that may
// become the root), transforms it, orders it and marks its cases; stage 2
// fixes tense and surface relations, orders again, runs the two passes,
// flattens the tree into the Korean word list, synthesises the words and
// joins them into the sentence. The passes apply the node rule groups of the
// rule files (particles, final endings, modality, negation, honorifics,
// punctuation) and make a few fixed changes in code: a noun with a copula
// becomes a predicate, a negated copula the negative verb, and the topic,
// "only" and "any" markers the particle forms of the marker table.
//
// Invariant: the sentence text is assembled in a buffer sized for the
// longest result (kGenerationResultSize bytes of KS C 5601), every append
// into it is bounded, and a text that does not fit is cut between two
// syllables, with a line on the generation trace. Nothing is written to
// standard output. Every record the steps make comes from the per-sentence
// pool; a full pool raises the engine's memory error out of the step that
// allocates, and the sentence's error trap outputs the sentence untranslated.
#pragma once

#include <cstddef>

#include "engine/core/kstruct.h"
#include "engine/core/treenode.h"

namespace vorlam {

// Bytes of the Korean text of one sentence root (KS C 5601, with its terminator).
constexpr std::size_t kGenerationResultSize = 4096;
// Bytes of the working form of that text: a syllable takes up to five bytes
// there (initial, two vowel letters, two final letters) where KS C 5601
// spends two.
constexpr std::size_t kSentenceWorkSize = kGenerationResultSize / 2 * 5 + 8;

// ---- the driver ----

// Generates the root held in sentence_list into `out` (`size` bytes, KS C
// 5601) and returns out. Stage 1 may put another root in sentence_list (a
// "so" clause made the sentence); stage 2 generates the root it then holds,
// and the caller continues the chain of roots from there.
char *generate_sentence(char *out, std::size_t size);
// Stage 1 on the root (sentence_list may change).
void prepare_sentence_tree(treenode *root);
// Stage 2 on the root: the sentence text into `out` (`size` bytes).
char *generate(char *out, std::size_t size, treenode *root);
// The sentence text of the word list that begins at `list` into `out`
// (`size` bytes, KS C 5601): the forms with their notes, only whole
// syllables, trimmed. Changes the records' forms ("///", "_", "@@@").
char *make_sentence_string(char *out, std::size_t size, MorphRec *list);

// One step of the driver, in the order they run. `stage` is 1 or 2; a step
// of stage 1 works on the root that stage 1 was given, a step of stage 2 on
// the root that sentence_list holds after stage 1. `banner` is written to the
// generation trace before the step runs, `after` after it, followed by a
// dump of the tree (either may be null).
struct DriverStep {
  const char *name;
  int stage;
  void (*run)(treenode *root);
  const char *banner;
  const char *after;
};
extern const DriverStep driver_steps[];
extern const int driver_step_count;

// Called after every step with the step and the root it worked on, when not
// null (the generate command shows each step with it).
using DriverStepObserver = void (*)(const DriverStep &step, treenode *root);
extern DriverStepObserver driver_step_observer;

// ---- the passes ----

// Pass 1 over the subtree, parent before children: copulas merged, the
// particles of noun phrases and the final endings of predicates chosen by
// the rule groups, "_" for a node left without a function word.
void generate_pass1(treenode *node);
// A copula in the citation ending merged into the node's word, which becomes
// a predicate (ADJ, VP). A merged word that does not fit leaves the node as
// it was, with a trace line.
void merge_copula(treenode *node);
// Pass 2: expressions, modality and punctuation of every node, the past of
// clauses, the marker particles, the Korean of "maybe".
void generate_pass2(treenode *root);
// Pass 2's walk, parent before children.
void pass2_node(treenode *node);
// A negated copula over a lone bare complement becomes the negative verb,
// the complement its subject.
void collapse_negative_copula(treenode *node);
// The modality, negation and honorific groups, or the prefinal text as a PF
// morpheme; nothing for a node whose morphemes a modal meaning filled.
void modality_rules(treenode *node);
// The marker particles of the subtree, parent before children.
void mark_particles(treenode *node);
// The verb of the merge table over a single verb or adjective takes the
// child's marker features where its own are unset; the child's become '-'.
void lift_marker_features(treenode *node);
// M_ONLY '+': the function word becomes its only-form.
void mark_only(treenode *node);
// The topic marker: a fronted adjunct, the M_TOPIC feature, or the subject of
// a main clause. Returns 1 when a topic form was set.
int mark_topic(treenode *node);
// Under a negation of "any": the function word becomes its any-form.
void mark_any(treenode *node);

// The marker forms of a function word (working form); each is empty when the
// word has no such form (left as it is), and a null row means the word is
// not in the table.
struct MarkerForms {
  char topic[32];
  char only[32];
  char any[32];
  char any_question[32];
};
// The row of `fword` (working form) into `forms`; 0 when it has none.
int marker_forms(const char *fword, MarkerForms &forms);

}  // namespace vorlam
