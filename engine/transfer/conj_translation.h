// The Korean translation of a conjunction, chosen by what it joins.
//
// "and" between two clauses is a connective ending (고), between two noun
// phrases a particle (과); "when" before a clause is 을 때. The conjunction
// table (conj_table, engine/lexicon/conj_dic.h) gives each conjunction a
// default text and a list of conditioned texts; a condition is a mask of
// clause features that must all be present in the conjunct or clause it is
// tested against (and, for a subordinate clause, a mask for its parent).
//
// The table is keyed by position: conj_index numbers a word by its place in
// kConjEntryNames, the same list the loader checks the file against, so one
// list numbers both and no entry is unreachable.
//
// Texts are in the letter code as the table stores them. New cells come from
// the per-sentence pool and are gone after release_sent_pool().
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/parse_node.h"
#include "engine/lexicon/conj_dic.h"

namespace vorlam {

constexpr int kConjNotListed = -1;  // conj_index of a word that is no listed conjunction

// Clause feature bits; a node's features are the OR of those that hold.
constexpr std::uint32_t kClauseVerbal = 32, kClauseNP = 64, kClauseAJP = 128, kClauseImperative = 256,
                        kClauseDeclarative = 512, kClausePast = 1024, kClausePresent = 2048,
                        kClauseFuture = 4096, kClausePassive = 8192, kClauseRelative = 16384,
                        kClauseQuestion = 32768, kClauseSentenceBegin = 65536, kClauseNumber = 131072,
                        kClauseComplementizer = 262144, kClausePerfect = 524288;

// The position of the word in kConjEntryNames (multiword conjunctions are
// written with "_"), compared exactly; kConjNotListed for null or any other
// word.
int conj_index(const char *word);

// The node's feature mask; 0 for a null node and for a node that is no
// clause, noun phrase or adjective phrase. A noun or adjective phrase gets
// only its category bit. A conjunct (relation CMODS) has the mood of its
// coordination; under an instruction, one with a subject of its own states.
void clause_features(const ParseNode *node, std::uint32_t *out);
// out1 := the features of the node's first CMODS child, out2 := those of the
// child of the next ATTRS cell (whatever its relation; 0 when there is none).
// Returns 1, or 0 without writing when the node has no CMODS child.
int conjunct_features(const ParseNode *node, std::uint32_t *out1, std::uint32_t *out2);
void own_clause_features(const ParseNode *node, std::uint32_t *out);
void parent_clause_features(const ParseNode *node, std::uint32_t *out);

// A condition's first and second clause masks (0 for a missing one), its
// first clause mask, its first parent mask.
void cond_conjunct_masks(const ConjCondition *cell, std::uint32_t *out1, std::uint32_t *out2);
void cond_clause_mask(const ConjCondition *cell, std::uint32_t *out);
void cond_parent_mask(const ConjCondition *cell, std::uint32_t *out);
// 1 when every bit of mask is among the features.
int mask_subset(std::uint32_t features, std::uint32_t mask);

// The connective the conjunction `word` takes between two noun phrases (과 of
// "and", 이나 of "or"), in the letter code, into out; 0 with out empty when
// the word is no listed conjunction or has no such condition.
int conj_noun_connective(const char *word, char *out, std::size_t size);

// The connective the conjunction `word` gives the clause as it stands now
// (its features and its parent's), in the letter code, into out: the
// adnominal ending 는, 은 or 을 that "where" takes on a relative clause of
// each tense. 0 with out empty when the word is no listed conjunction or no
// text fits.
int conj_clause_connective(const char *word, const ParseNode *clause, char *out, std::size_t size);

// Mode 0: the node is the conjunction of a coordination (its conjuncts are
// its CMODS children); the chosen text becomes its meaning. Mode 1: the node
// is a subordinate clause whose first FWORD cell names the conjunction; the
// chosen text becomes its FWORD (EFWORD is kept). Returns 0, the node left
// unchanged, for an unlisted conjunction, a clause without FWORD, an entry
// without a default text where the default is needed, or (mode 0, entry
// without conditions) a default text that has no plain word; 1 otherwise.
// Traces the choice under debug switch 26.
int choose_conj_translation(ParseNode *node, int mode);

}  // namespace vorlam
