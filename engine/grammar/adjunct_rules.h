// Rule file 7, adjuncts: a constituent before a verb phrase (vp228, vp229,
// vp239) or a prepositional phrase after it (vp230 to vp238) becomes its
// ADJUNCT; the "by" phrase of a passive verb phrase becomes its SUBJ (vp235).
//
// Tests only read their tree. Builds copy their head and change only that
// copy and the per-call copies of the other constituents they receive
// (vp235 gives its copy of the "by" phrase an empty function word).
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests ----

ParseNode *vp228_vp(ParseNode *tree);
ParseNode *vp229_vp(ParseNode *tree);
ParseNode *vp230_vp(ParseNode *tree);  // also vp231-vp, vp238-vvp
ParseNode *vp230_pp(ParseNode *tree);  // also vp238-pp
ParseNode *vp231_pp(ParseNode *tree);
ParseNode *vp232_vp(ParseNode *tree);
ParseNode *vp232_pp(ParseNode *tree);
ParseNode *vp234_vp(ParseNode *tree);
ParseNode *vp234_pp(ParseNode *tree);  // also vp235-pp
ParseNode *vp235_vp(ParseNode *tree);
ParseNode *vp236_vp(ParseNode *tree);
ParseNode *vp236_pp(ParseNode *tree);
ParseNode *vp237_pp(ParseNode *tree);
ParseNode *vp239_vp(ParseNode *tree);

// ---- builds (c[0] .. c[n-1], the constituents in rule order) ----

ParseNode *vp228(ParseNode *const *c);
ParseNode *vp229(ParseNode *const *c);
ParseNode *vp230(ParseNode *const *c);
ParseNode *vp231(ParseNode *const *c);
ParseNode *vp232(ParseNode *const *c);
ParseNode *vp234(ParseNode *const *c);
ParseNode *vp235(ParseNode *const *c);
ParseNode *vp236(ParseNode *const *c);
ParseNode *vp237(ParseNode *const *c);
ParseNode *vp238(ParseNode *const *c);
ParseNode *vp239(ParseNode *const *c);

}  // namespace vorlam
