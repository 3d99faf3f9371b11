// Modal meanings and verb-group expressions of predicates, and quantifier
// expressions of nouns.
//
// An English modal is ambiguous ("may" grants leave or guesses, "must"
// obliges or concludes), and Korean says each reading with other morphemes.
// For every predicate node the modal step builds a key of its modal,
// negation and aspect ("could not have done"), finds it among the 92 fixed
// patterns, and lets the pattern's handler read the clause (person of the
// subject, question or statement, conditions, the governing verb, word
// classes, stativity) to choose a meaning (modality, sense, entry). The
// meaning indexes auxmean_table; its rendering is parsed into MorphRec
// records and appended to the node's morpheme list, which the word list
// writes after the verb.
//
// A predicate without a pattern gets its verb-group key ("didn't do", "will
// be doing") instead, and a noun or pronoun its quantifier key ("every
// thing"). The rule bodies filed under those keys ("kgen.cxv", "kgen.cxn")
// belong to the rule language above this floor; it installs
// `exp_rule_runner` when it loads them, and until then the keys are made and
// traced but no body runs.
//
// Invariant: a handler is a pure choice over the tree -- the same clause
// always gets the same meaning, whatever sentences came before -- and every
// meaning a handler can return indexes a rendering of "auxmean.dic" (the
// etc/none entries 0 and 1 deliberately render nothing).
#pragma once

#include <string>

#include "engine/core/treenode.h"

namespace vorlam {

// A modal meaning: modality (0 epistemic, 1 deontic, 2 dynamic, 3 etc),
// sense (0 possibility, 1 necessity, 2 probability, 3 none) and entry 0 to
// 19, the indexes of auxmean_table.
struct AuxMeaning {
  int modality;
  int sense;
  int entry;
};

using AuxHandler = AuxMeaning (*)(treenode *node);

constexpr int kAuxPatternCount = 92;
constexpr int kAuxHandlerCount = 56;
constexpr int kAuxKeySize = 256;  // a modal key, with its terminator
constexpr int kVpKeySize = 64;    // a verb-group or quantifier key: the dictionaries' longest key and its terminator

// One handler: its name, and either its decision list or, for a handler with
// one result, null and that result.
struct AuxHandlerRow {
  const char *name;
  AuxHandler decide;
  AuxMeaning fixed;
};
extern const AuxHandlerRow aux_handlers[kAuxHandlerCount];

// The 92 pattern keys in ascending strcmp order, each with the index of its
// handler in aux_handlers.
struct AuxPattern {
  const char *key;
  int handler;
};
extern const AuxPattern aux_patterns[kAuxPatternCount];

// The meaning the handler of pattern `index` chooses for the node.
AuxMeaning aux_pattern_meaning(int index, treenode *node);

// ---- the modal meaning of a predicate ----

// make_aux_key, then apply_aux_pattern: the pattern index, or -1 when the key
// matches none (the node is left unchanged apart from the sequence of tenses
// that make_aux_key applies).
int gen_aux_meaning(treenode *node);
// The modal key of the node into `key` (kAuxKeySize bytes). In a reported
// object or complement clause ("said that he would come") a past modal under
// a past verb loses its PAST, so that "will" stays "will".
void make_aux_key(treenode *node, char *key);
// The index of the key among the patterns (bisection), or -1.
int find_aux_pattern(const char *key);
// The pattern of the key chosen and its rendering attached; the index, or -1.
int apply_aux_pattern(const char *key, treenode *node);
// Appends the rendering of the meaning to the node's morpheme list; a
// progressive node whose verb is not in word class 19 gets 고 있 in front.
// A meaning without a rendering attaches nothing and leaves a trace line.
void attach_aux_morphs(treenode *node, AuxMeaning meaning);
// The records of a rendering "(text/tag)(text/tag)..." (letter code) in the
// per-sentence pool; the text is cut in place. Null for a text without "(".
// A group that lacks its "/" or ")" ends the chain there.
MorphRec *parse_morph_string(char *text);
// The rendering of a meaning: the auxmean_table text, or null when the
// meaning lies outside the table or names an unused entry.
const char *aux_rendering(AuxMeaning meaning);

// ---- the condition tests of the handlers ----
// A code names the node's first child with that relation; 0 the node itself,
// 1000 its parent, 2000 its grandparent.
constexpr int kAuxParent = 1000, kAuxGrandparent = 2000;

treenode *aux_rel_node(treenode *node, int code);
// 1 when the feature is '+', 2 when '-', 0 when unset or without a node.
int aux_has_feature(treenode *node, int code);
// The related node exists and its feature is '+'. The person and HUMAN
// features are read this way: the noun preparation marks every noun '-'
// HUMAN that is no person, which must not count as human.
int aux_rel_feature(treenode *node, int code, int feature);
// The node's relation, or the relation of the parent of an OBJ, OCOMP,
// SCOMP or CMODS node, is `relation`.
int aux_relation_is(treenode *node, int relation);
int aux_rel_is(treenode *node, int relation);  // a missing node has the empty relation 431
int aux_rel_name(treenode *node, int code, const char *word);
int aux_rel_efword(treenode *node, int code, const char *word);
int aux_rel_cat(treenode *node, int code, int cat);
int aux_has_rel(treenode *node, int code);
int aux_has_fwords(treenode *node);
// 1 unless the related node exists and is HUMAN '+'.
int aux_not_human(treenode *node, int code);
// The related node's name is in word class k; the matched word goes to the
// generation trace.
int aux_word_in_class(treenode *node, int code, int k);
int aux_child_in_class(treenode *node, int k);
int aux_clause_type(treenode *node, int t);
int aux_if_tense(treenode *node, int t);
int aux_clause_relation(treenode *node, int t);
int aux_time_context(treenode *node);
int aux_relative_context(treenode *node);
int aux_condition_context(treenode *node);
int aux_by_until_context(treenode *node);
// Whether the predicate names a state: the verb table's flags, then a few
// verbs judged by their complements, then a vote of the verb hierarchy
// against the list of verbs that are no state.
int is_stative_verb(treenode *node);

// ---- expression keys ----

// {form, negative, past, past negative} of an auxiliary; the last row's form
// is empty.
struct AuxverbRow {
  const char *form, *negative, *past, *past_negative;
};
constexpr int kAuxverbRows = 15;
extern const AuxverbRow auxverb_table[kAuxverbRows + 1];
// The row whose form is `word`, or -1.
int auxverb_table_index(const AuxverbRow *table, const char *word);
// The verb-group key of a predicate ("could not have done", "didn't do")
// into `key` (kVpKeySize bytes).
void make_vp_key(char *key, treenode *node);
// The quantifier key of a noun or pronoun ("every thing", "thing") into `key`
// (kVpKeySize bytes); a negative quantifier under a verb makes the node NEG '+'.
void make_np_exp(char *key, treenode *node);

// Runs the rule body filed under `key` in the verb-phrase (0) or noun-phrase
// (1) expression dictionary on the node; 1 when there was one. Installed by
// the rule language when it loads the dictionaries; null before.
constexpr int kExpVerbPhrase = 0, kExpNounPhrase = 1;
using ExpRuleRunner = int (*)(int dictionary, const char *key, treenode *node);
extern ExpRuleRunner exp_rule_runner;

// The modal meaning of a predicate or, when no pattern applies, the rule
// body of its verb-group key.
void lookup_vp_exp(treenode *node);
// The rule body of a noun's or pronoun's quantifier key (not for fword "_").
void apply_np_quant_rule(treenode *node);

// The modal step: every predicate, then every noun and pronoun, parent
// before children. What it chose for each predicate is appended to
// `modal_report` (one line each; cleared at the start of the step).
void modal_step(treenode *root);
extern std::string modal_report;

}  // namespace vorlam
