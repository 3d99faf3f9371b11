#include "engine/transfer/postparse_standins.h"

namespace vorlam {

void object_clause_of_tell(ParseNode *) {}
void tell_relcl_to_object(ParseNode *) {}
void toinf_connective(ParseNode *) {}
void choose_copula_meaning(ParseNode *) {}
void choose_become_object(ParseNode *) {}
void negate_governing_predicate(ParseNode *) {}
void date_pred(ParseNode *) {}

}  // namespace vorlam
