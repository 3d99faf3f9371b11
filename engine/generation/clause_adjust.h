// Small adjustments of the generation tree around clauses and modifiers: the
// "and" of modifiers that keeps its order, the past marking of a clause that
// Korean gives to another predicate, the quotation that a reporting verb
// takes as its complement, the attributive that takes no ending, and the
// Korean of a guess that "maybe" and "perhaps" put after their predicate,
// and the "it is not that ..." of a negation that denies a quantifier.
// Each changes only the fields it names.
#pragma once

#include "engine/core/treenode.h"

namespace vorlam {

// 1 when the node is an "and" whose children (if any) are all MODS or
// ADJUNCT; its children keep their English order.
int is_and_of_modifiers(const treenode *node);
// On the node and every node under it: a predicate joined by CMODS to a
// +PROGRESS parent gives its +PAST to the parent ("was saying that he went":
// the progressive carries the tense); any other +PAST predicate whose
// function word begins with a connective that takes no tense loses it. A
// CMODS node without parent keeps its marking.
void adjust_clause_past(treenode *node);
// An OBJ marked +QUOTED under a reporting verb becomes a COMP with the
// quotative particle.
void quoted_object_to_comp(treenode *node);
// An attributive adjective that is a determiner in Korean loses its ending.
void drop_amods_particle(treenode *node);
// On the node and every node under it: a MODS "maybe" or "perhaps" adds the
// Korean of a guess (the ending, a blank and the adjective) to the morphemes
// of its governing predicate, unless that predicate has an auxiliary verb.
// The records come from the per-sentence pool.
void attach_maybe_morphs(treenode *node);
// On the node and every node under it: a predicate marked +PARTNEG and not
// +NEG (its negation denies a quantifier) takes the noun of its clause and
// the negative copula after its morphemes: 저장되는 것은 아니, 저장된 것은
// 아니 after a past, 열 수 있는 것은 아니. The records come from the
// per-sentence pool.
void attach_partial_negation_morphs(treenode *node);

// The generation step that adjusts the past marking of the root's clauses.
void clause_past_step(treenode *root);

}  // namespace vorlam
