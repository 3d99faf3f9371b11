/*
 * Supplies bodies for transfer steps that do no work yet, so calls to them link and run; no
 * argument is dereferenced, and transfer_complz hands back the very pointer it was given, null
 * included.
 */
#include "engine/transfer/pending_steps.h"

namespace vorlam {

// Stand-ins: the tree stays as it is.
treenode *transfer_complz(treenode *root) { return root; }
void transfer_coord_structure(treenode *) {}
void transfer_obj_ocomp_structure(treenode *) {}
void factor_coordinated_predicates(treenode *) {}
void transfer_copula_structure(treenode *) {}
void transfer_copula_negation(treenode *) {}
void translate_determiner(treenode *) {}
void transfer_number_exp(treenode *) {}
void transfer_anaphora(treenode *) {}
void repair_multi_sentence(treenode *) {}
void repair_illformed_structure(treenode *) {}
void test_and_set_complementizing(treenode *) {}

}  // namespace vorlam
