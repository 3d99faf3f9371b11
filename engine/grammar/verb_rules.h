// Rule file 5, first part: a verb made a verb phrase, and the verb of a
// question that takes the noun phrase after it as its subject ("can you",
// "does he", "have you", "is it").
//
// A question rule gives nothing unless the sentence ends in "?"; that is
// checked before anything is copied. The "do", "have" and "be" rules with a
// tested subject also refuse a subject that does not agree with the verb.
// Tests only read their tree; builds copy the verb and change only that copy
// and the per-call copy of the subject they attach (whose SCORE the
// agreement check may lower).
//
// Each test function is named after the first test it serves ("vp020-verb"
// is vp020_verb). A build returns a node of the per-sentence pool, or null.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests ----

ParseNode *vp010_verb(ParseNode *tree);
ParseNode *vp012_verb(ParseNode *tree);
ParseNode *vp020_verb(ParseNode *tree);  // also vp021-verb
ParseNode *vp025_verb(ParseNode *tree);  // also vp026-verb
ParseNode *vp027_verb(ParseNode *tree);  // also vp028-verb
ParseNode *vp030_verb(ParseNode *tree);  // also vp031-verb
ParseNode *vp035_verb(ParseNode *tree);  // also vp036-verb

// ---- builds (c[0] .. c[n-1], the constituents in rule order) ----

ParseNode *vp010(ParseNode *const *c);
ParseNode *vp012(ParseNode *const *c);
ParseNode *vp020(ParseNode *const *c);
ParseNode *vp021(ParseNode *const *c);
ParseNode *vp025(ParseNode *const *c);
ParseNode *vp026(ParseNode *const *c);
ParseNode *vp027(ParseNode *const *c);
ParseNode *vp028(ParseNode *const *c);
ParseNode *vp030(ParseNode *const *c);
ParseNode *vp031(ParseNode *const *c);
ParseNode *vp035(ParseNode *const *c);
ParseNode *vp036(ParseNode *const *c);

}  // namespace vorlam
