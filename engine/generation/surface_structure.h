// Tense and surface structure of a prepared sentence tree. The tense step
// decides for every clause the tense that its Korean endings express:
// clauses under a verb drop the tense that the verb already carries,
// connective endings without a tense of their own carry none, and a few
// English constructions (a subjunctive "if", "wish", "as if", "without")
// shift it. The surface step then drops placeholder nodes ("__"), turns
// English passives into Korean actives or Korean passive verbs, and gives
// every node the relation that its function word calls for.
//
// Both steps change the tree in place; neither follows a node listed among
// its own children. Texts are in the working form; every write into a
// node's fixed field is bounded, and a result that does not fit leaves the
// field as it was (with a line on the generation trace).
#pragma once

#include "engine/core/treenode.h"
#include "engine/transfer/kgen_dic.h"

namespace vorlam {

// assign_node_tense on the node, then on its subtree, parents first.
void assign_tense(treenode *node);
// The tense features (PRES, PAST, FUTURE, INFIN, PERFECT) of one node of
// the VP class; other nodes are left alone.
void assign_node_tense(treenode *node);

// The surface structure of the subtree: children first (a "__" child is
// detached, its subtree still handled), then the passive, then the relation
// from the function word (a relative-clause ending on a sentence-level node
// is dropped).
void make_surface_structure(treenode *node);
// A VP node with PASSIV '+': the agent becomes the subject and the former
// subject the OBLAG with the agent's particle, unless an animate subject
// would give way to an agent that is not animate; the verb becomes its
// passive (from the dictionary, by its ending, or with the passive
// modality) unless it is coordinated (COORDED '+'). A verb that Korean says
// only actively (받다) keeps its roles and loses PASSIV. A person given or
// shown a thing (OBJ2) whose verb has no passive of its own for that person
// takes 에게, and the thing (OBJ) becomes the subject.
void passive_transformation(treenode *node);
// The passive of a predicate of several words whose passive the dictionary
// does not give: a predicate with a passive of another verb takes it
// (보여 주다: 표시되다) unless the clause keeps an object; a predicate that
// holds the thing it gives or places takes its receiving verb (영향을 주다:
// 영향을 받다); others go by their last word's dictionary entry, else by
// the ending of that word; else the predicate stays and the node takes the
// passive modality. Writes the agent's function word and the predicate.
void derive_compound_passive(treenode *node, const char *word, int pos, char (&fword_out)[kKgenFormSize],
                             char (&pred_out)[kKgenFormSize]);
// relation_from_particle on the node, except for a relative-clause ending:
// under a clause list (POS CS) it keeps the relation, and without a parent
// it gives RELCL; in both cases a node without relation gets DECL.
int relation_from_node_particle(treenode *node);

// What gives the agent of a passive its structure: transfer's
// apply_fword_structure. Tests may put a double here.
using FwordStructureFn = treenode *(*)(treenode *node, const char *structured_fword);
extern FwordStructureFn passive_agent_structure;

}  // namespace vorlam
