// Stand-ins for the clause-level choices that the post-parse walk calls and
// that another transfer step provides: each keeps
// its contract with the neutral result (the node is left as it is), until
// the real step replaces this file.
#pragma once

#include "engine/core/parse_node.h"
#include "engine/transfer/conj_translation.h"
#include "engine/transfer/word_choice.h"

namespace vorlam {

// Clause objects of "tell"-like verbs. Stand-ins: change nothing.
void object_clause_of_tell(ParseNode *node);
void tell_relcl_to_object(ParseNode *node);
// The connective of a "to" infinitive. Stand-in: changes nothing.
void toinf_connective(ParseNode *node);
// Meanings of "be" (the copula with its complement, the existential "there
// is"), the object of "become", and "not" on the predicate above it.
void choose_copula_meaning(ParseNode *node);
// "There is a book", "here is the book": the complement becomes the subject
// of the existence verb; 1 when it inverted, else 0 (nothing changed).
int invert_there_here(ParseNode *node);
void choose_become_object(ParseNode *node);
void negate_governing_predicate(ParseNode *node);
// The meaning of a date noun. Stand-in: the meaning is left open.
void date_pred(ParseNode *node);

}  // namespace vorlam
