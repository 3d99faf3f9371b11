/*
 * Four transfer steps that do nothing; the argument is never read, even null.
 */
#include "engine/transfer/postparse_standins.h"

namespace vorlam {

void object_clause_of_tell(ParseNode *) {}
void tell_relcl_to_object(ParseNode *) {}
void toinf_connective(ParseNode *) {}
void date_pred(ParseNode *) {}

}  // namespace vorlam
