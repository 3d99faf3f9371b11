// Rule file 5, second part: auxiliaries. A modal, "do", "need", "have" or
// "be" before the verb phrase or participle it governs is absorbed into it:
// the result is a copy of that phrase with the auxiliary's tense and form,
// its negation, and (for modal, "do" and "need") its word as the phrase's
// AUXVERB; "have" makes it PERFECT, "be" with a present participle
// PROGRESS, "be" with a past participle PASSIV. A coordinated phrase takes
// the auxiliary's marks into each of its conjuncts too. An auxiliary that
// has already taken its subject in a question hands a copy of it on, as the
// subject of an active phrase and as the object (or, for a verb with two
// objects, the second object) of a passive one. And an auxiliary followed
// by "not" or "never" ("scarce" after "be") becomes a negated auxiliary.
//
// Tests only read their tree; builds copy their head and change only that
// copy, whose conjuncts and handed-on subject are copies of their own.
//
// Each test function is named after the first test it serves ("vp042-verb"
// is vp042_verb). A build returns a node of the per-sentence pool; none
// refuses once its tests have passed.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests ----

ParseNode *vp040_verb(ParseNode *tree);  // also vp041-verb
ParseNode *vp042_verb(ParseNode *tree);  // also vp043-verb to vp047-verb
ParseNode *vp048_verb(ParseNode *tree);  // also vp049-verb
ParseNode *vp050_verb(ParseNode *tree);  // also vp051-verb to vp055-verb
ParseNode *vp056_verb(ParseNode *tree);
ParseNode *vp057_verb(ParseNode *tree);
ParseNode *vp058_verb(ParseNode *tree);  // also vp059-verb to vp063-verb
ParseNode *vp064_verb(ParseNode *tree);  // also vp065-verb
ParseNode *vp066_verb(ParseNode *tree);  // also vp067-verb to vp071-verb
ParseNode *vp072_verb(ParseNode *tree);  // also vp073-verb, vp080-verb
ParseNode *vp074_verb(ParseNode *tree);  // also vp075-verb to vp079-verb, vp083-verb, vp086-verb
ParseNode *vp081_verb(ParseNode *tree);
ParseNode *vp100_verb(ParseNode *tree);
ParseNode *vp101_verb(ParseNode *tree);
ParseNode *vp102_verb(ParseNode *tree);  // also vp103-verb
ParseNode *vp040_vp(ParseNode *tree);
ParseNode *vp041_vp(ParseNode *tree);
ParseNode *vp042_vp(ParseNode *tree);
ParseNode *vp043_vp(ParseNode *tree);
ParseNode *vp044_vp(ParseNode *tree);
ParseNode *vp045_vp(ParseNode *tree);
ParseNode *vp046_vp(ParseNode *tree);
ParseNode *vp047_vp(ParseNode *tree);
ParseNode *vp048_vp(ParseNode *tree);
ParseNode *vp049_vp(ParseNode *tree);
ParseNode *vp050_vp(ParseNode *tree);
ParseNode *vp051_vp(ParseNode *tree);  // also vp059-vp
ParseNode *vp052_vp(ParseNode *tree);
ParseNode *vp053_vp(ParseNode *tree);  // also vp061-vp
ParseNode *vp054_vp(ParseNode *tree);
ParseNode *vp055_vp(ParseNode *tree);  // also vp063-vp
ParseNode *vp056_vp(ParseNode *tree);
ParseNode *vp057_vp(ParseNode *tree);
ParseNode *vp058_vp(ParseNode *tree);
ParseNode *vp060_vp(ParseNode *tree);
ParseNode *vp062_vp(ParseNode *tree);
ParseNode *vp064_vp(ParseNode *tree);
ParseNode *vp065_vp(ParseNode *tree);
ParseNode *vp066_vp(ParseNode *tree);
ParseNode *vp067_vp(ParseNode *tree);
ParseNode *vp068_vp(ParseNode *tree);
ParseNode *vp069_vp(ParseNode *tree);
ParseNode *vp070_vp(ParseNode *tree);
ParseNode *vp071_vp(ParseNode *tree);
ParseNode *vp072_presp(ParseNode *tree);
ParseNode *vp073_presp(ParseNode *tree);
ParseNode *vp074_presp(ParseNode *tree);
ParseNode *vp075_presp(ParseNode *tree);
ParseNode *vp076_presp(ParseNode *tree);
ParseNode *vp077_presp(ParseNode *tree);
ParseNode *vp078_presp(ParseNode *tree);
ParseNode *vp079_presp(ParseNode *tree);
ParseNode *vp080_pastp(ParseNode *tree);  // also vp083-pastp
ParseNode *vp081_pastp(ParseNode *tree);  // also vp086-pastp
ParseNode *vp103_avp(ParseNode *tree);

// ---- builds (c[0] the auxiliary, c[1] the phrase or adverb after it) ----

ParseNode *vp040(ParseNode *const *c);
ParseNode *vp041(ParseNode *const *c);
ParseNode *vp042(ParseNode *const *c);
ParseNode *vp043(ParseNode *const *c);
ParseNode *vp044(ParseNode *const *c);
ParseNode *vp045(ParseNode *const *c);
ParseNode *vp046(ParseNode *const *c);
ParseNode *vp047(ParseNode *const *c);
ParseNode *vp048(ParseNode *const *c);
ParseNode *vp049(ParseNode *const *c);
ParseNode *vp050(ParseNode *const *c);
ParseNode *vp051(ParseNode *const *c);
ParseNode *vp052(ParseNode *const *c);
ParseNode *vp053(ParseNode *const *c);
ParseNode *vp054(ParseNode *const *c);
ParseNode *vp055(ParseNode *const *c);
ParseNode *vp056(ParseNode *const *c);
ParseNode *vp057(ParseNode *const *c);
ParseNode *vp058(ParseNode *const *c);
ParseNode *vp059(ParseNode *const *c);
ParseNode *vp060(ParseNode *const *c);
ParseNode *vp061(ParseNode *const *c);
ParseNode *vp062(ParseNode *const *c);
ParseNode *vp063(ParseNode *const *c);
ParseNode *vp064(ParseNode *const *c);
ParseNode *vp065(ParseNode *const *c);
ParseNode *vp066(ParseNode *const *c);
ParseNode *vp067(ParseNode *const *c);
ParseNode *vp068(ParseNode *const *c);
ParseNode *vp069(ParseNode *const *c);
ParseNode *vp070(ParseNode *const *c);
ParseNode *vp071(ParseNode *const *c);
ParseNode *vp072(ParseNode *const *c);
ParseNode *vp073(ParseNode *const *c);
ParseNode *vp074(ParseNode *const *c);
ParseNode *vp075(ParseNode *const *c);
ParseNode *vp076(ParseNode *const *c);
ParseNode *vp077(ParseNode *const *c);
ParseNode *vp078(ParseNode *const *c);
ParseNode *vp079(ParseNode *const *c);
ParseNode *vp080(ParseNode *const *c);
ParseNode *vp081(ParseNode *const *c);
ParseNode *vp083(ParseNode *const *c);
ParseNode *vp086(ParseNode *const *c);
ParseNode *vp100(ParseNode *const *c);
ParseNode *vp101(ParseNode *const *c);
ParseNode *vp102(ParseNode *const *c);
ParseNode *vp103(ParseNode *const *c);

}  // namespace vorlam
