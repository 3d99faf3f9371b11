// Transfer steps that the driver runs between its own: complementizers,
// coordination, object complements, copula, determiners, numbers, verb
// anaphora and the repairs. Each is a stand-in that leaves the tree as it is
// (and returns the root it was given) until its real version replaces it.
#pragma once

#include "engine/core/treenode.h"

namespace vorlam {

treenode *transfer_complz(treenode *root);
void transfer_coord_structure(treenode *root);
void transfer_obj_ocomp_structure(treenode *root);
void factor_coordinated_predicates(treenode *root);
void transfer_copula_structure(treenode *root);
void transfer_copula_negation(treenode *root);
void translate_determiner(treenode *root);
void transfer_number_exp(treenode *root);
void transfer_anaphora(treenode *root);
void repair_multi_sentence(treenode *root);
void repair_illformed_structure(treenode *root);
void test_and_set_complementizing(treenode *root);

}  // namespace vorlam
