// The rules of rule file 9: a sentence passed on as a conjunct (sent186,
// sent187), and two sentences, or a sentence and a verb phrase that has its
// subject, joined by a conjunction, a comma, or both.
//
// The joining constituent is copied and becomes the coordination node (POS
// CONJ) with the two conjuncts under CMODS, first before second; a comma
// that stands alone becomes "and". In the coordinations of sentences of
// different types each conjunct keeps its own type in FUNC. These builds
// have no guards.
//
// Each test function is named after the first test it serves and only
// reads its tree. A build returns a node of the per-sentence pool.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests ----

ParseNode *sent186_sent(ParseNode *tree);   // also sent187-sent
ParseNode *sent190_sent2(ParseNode *tree);
ParseNode *sent191_sent1(ParseNode *tree);  // also sent191-sent2, sent200-sent2
ParseNode *sent192_sent1(ParseNode *tree);  // also sent192-sent2
ParseNode *sent193_sent1(ParseNode *tree);
ParseNode *sent193_conj(ParseNode *tree);   // also sent194-conj
ParseNode *sent193_vp(ParseNode *tree);     // also sent194-vp
ParseNode *sent194_sent1(ParseNode *tree);
ParseNode *sent195_sent1(ParseNode *tree);
ParseNode *sent196_sent1(ParseNode *tree);  // also sent197-sent1, sent198-sent2
ParseNode *sent196_sent2(ParseNode *tree);  // also sent198-, sent199-, sent200-sent1, sent201-sent2
ParseNode *sent197_sent2(ParseNode *tree);
ParseNode *sent199_sent2(ParseNode *tree);  // also sent201-sent1, sent202-sent1
ParseNode *sent202_sent2(ParseNode *tree);

// ---- builds: c[0] .. c[n-1], the constituents in rule order ----

ParseNode *sent186(ParseNode *const *c);
ParseNode *sent187(ParseNode *const *c);
ParseNode *sent188(ParseNode *const *c);
ParseNode *sent189(ParseNode *const *c);
ParseNode *sent190(ParseNode *const *c);
ParseNode *sent191(ParseNode *const *c);
ParseNode *sent192(ParseNode *const *c);
ParseNode *sent193(ParseNode *const *c);
ParseNode *sent194(ParseNode *const *c);
ParseNode *sent195(ParseNode *const *c);
ParseNode *sent196(ParseNode *const *c);
ParseNode *sent197(ParseNode *const *c);
ParseNode *sent198(ParseNode *const *c);
ParseNode *sent199(ParseNode *const *c);
ParseNode *sent200(ParseNode *const *c);
ParseNode *sent201(ParseNode *const *c);
ParseNode *sent202(ParseNode *const *c);
ParseNode *sent203(ParseNode *const *c);

}  // namespace vorlam
