// Rule file 7, complements: a verb phrase completed by a second complement
// after its object or after its passive verb (an object complement under
// OCOMP, a noun phrase and a bare infinitive, a to-infinitive under TOINF), a
// past participle before a verb phrase (PARTCL), a subject complement under
// SCOMP (after "be" and after the linking verbs), and a to-infinitive after
// a verb phrase.
//
// Tests only read their tree. Builds copy their head and change only that
// copy and the per-call copies of the other constituents they receive
// (vp203 attaches the noun phrase under its copy of the clause).
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests ----

ParseNode *vp187_vp(ParseNode *tree);  // also vp188-vp
ParseNode *vp190_vp(ParseNode *tree);
ParseNode *vp191_vp(ParseNode *tree);
ParseNode *vp195_vp(ParseNode *tree);
ParseNode *vp196_vp(ParseNode *tree);
ParseNode *vp196_np(ParseNode *tree);
ParseNode *vp197_vp(ParseNode *tree);  // also vp198-vp
ParseNode *vp197_np(ParseNode *tree);
ParseNode *vp198_np(ParseNode *tree);
ParseNode *vp199_pastp(ParseNode *tree);
ParseNode *vp199_vp(ParseNode *tree);
ParseNode *vp200_vp(ParseNode *tree);
ParseNode *vp201_vp(ParseNode *tree);
ParseNode *vp202_vp(ParseNode *tree);
ParseNode *vp203_vp(ParseNode *tree);
ParseNode *vp203_np(ParseNode *tree);
ParseNode *vp203_binfcl(ParseNode *tree);  // also vp204-binfcl
ParseNode *vp204_vp(ParseNode *tree);
ParseNode *vp204_np(ParseNode *tree);
ParseNode *vp205_vp(ParseNode *tree);
ParseNode *vp206_vp(ParseNode *tree);
ParseNode *vp206_ajp(ParseNode *tree);
ParseNode *vp207_vp(ParseNode *tree);  // also vp208-vp
ParseNode *vp209_vp(ParseNode *tree);  // also vp215-vp, vp216-vp
ParseNode *vp209_np(ParseNode *tree);
ParseNode *vp210_vp(ParseNode *tree);
ParseNode *vp210_np(ParseNode *tree);
ParseNode *vp212_vp(ParseNode *tree);  // also vp214-vp
ParseNode *vp215_rlcl(ParseNode *tree);
ParseNode *vp217_vp(ParseNode *tree);
ParseNode *vp217_ajp(ParseNode *tree);  // also vp218-ajp, vp219-ajp, vp222-ajp
ParseNode *vp218_vp(ParseNode *tree);
ParseNode *vp219_vp(ParseNode *tree);
ParseNode *vp220_vp(ParseNode *tree);
ParseNode *vp222_vp(ParseNode *tree);
ParseNode *vp225_vp(ParseNode *tree);
ParseNode *vp226_vp(ParseNode *tree);
ParseNode *vp227_vp(ParseNode *tree);

// ---- builds (c[0] .. c[n-1], the constituents in rule order) ----

ParseNode *vp187(ParseNode *const *c);
ParseNode *vp188(ParseNode *const *c);
ParseNode *vp190(ParseNode *const *c);
ParseNode *vp191(ParseNode *const *c);
ParseNode *vp195(ParseNode *const *c);
ParseNode *vp196(ParseNode *const *c);
ParseNode *vp197(ParseNode *const *c);
ParseNode *vp198(ParseNode *const *c);
ParseNode *vp199(ParseNode *const *c);
ParseNode *vp200(ParseNode *const *c);
ParseNode *vp201(ParseNode *const *c);
ParseNode *vp202(ParseNode *const *c);
ParseNode *vp203(ParseNode *const *c);
ParseNode *vp204(ParseNode *const *c);
ParseNode *vp205(ParseNode *const *c);
ParseNode *vp206(ParseNode *const *c);
ParseNode *vp207(ParseNode *const *c);
ParseNode *vp208(ParseNode *const *c);
ParseNode *vp209(ParseNode *const *c);
ParseNode *vp210(ParseNode *const *c);
ParseNode *vp212(ParseNode *const *c);
ParseNode *vp214(ParseNode *const *c);
ParseNode *vp215(ParseNode *const *c);
ParseNode *vp216(ParseNode *const *c);
ParseNode *vp217(ParseNode *const *c);
ParseNode *vp218(ParseNode *const *c);
ParseNode *vp219(ParseNode *const *c);
ParseNode *vp220(ParseNode *const *c);
ParseNode *vp222(ParseNode *const *c);
ParseNode *vp225(ParseNode *const *c);
ParseNode *vp226(ParseNode *const *c);
ParseNode *vp227(ParseNode *const *c);

}  // namespace vorlam
