// The rules of rule file 8: a subject (or the fronted object of a passive)
// joined to its verb phrase, questions and wh-clauses, imperatives,
// exclamations and sentences that open with an adverb, "there", an
// adjective phrase, a prepositional phrase or a participle clause.
//
// These are the only builds with guards: subject-verb agreement and the case
// of the subject or fronted object are checked, in the order the rule lists
// them, before anything is copied or changed, so a refused build leaves its
// constituents as they were. Whether a question rule may apply at all (the
// sentence ends in "?") or an exclamation rule ("!") is the parser's choice,
// not the builds'.
//
// Each test function is named after the first test it serves ("sent000-vp"
// is sent000_vp) and only reads its tree. A build returns a node of the
// per-sentence pool, or null when a guard refuses.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests ----

ParseNode *sent000_vp(ParseNode *tree);
ParseNode *sent001_vp(ParseNode *tree);
ParseNode *sent002_vp(ParseNode *tree);
ParseNode *sent003_vp(ParseNode *tree);
ParseNode *sent004_vp(ParseNode *tree);
ParseNode *sent005_vp(ParseNode *tree);
ParseNode *sent006_np(ParseNode *tree);
ParseNode *sent006_vp(ParseNode *tree);
ParseNode *sent007_presp(ParseNode *tree);
ParseNode *sent007_vp(ParseNode *tree);  // also sent008-vp
ParseNode *sent008_presp(ParseNode *tree);
ParseNode *sent009_vp(ParseNode *tree);
ParseNode *sent010_vp(ParseNode *tree);
ParseNode *sent011_rlcl(ParseNode *tree);
ParseNode *sent011_vp(ParseNode *tree);
ParseNode *sent012_np(ParseNode *tree);  // also sent013-np, sent014-np
ParseNode *sent012_vp(ParseNode *tree);  // also sent015-vp
ParseNode *sent013_vp(ParseNode *tree);  // also sent016-vp
ParseNode *sent014_vp(ParseNode *tree);  // also sent017-vp
ParseNode *sent015_np(ParseNode *tree);  // also sent016-np, sent017-np
ParseNode *sent018_vp(ParseNode *tree);
ParseNode *sent019_vp(ParseNode *tree);
ParseNode *sent020_vp(ParseNode *tree);
ParseNode *sent025_vp(ParseNode *tree);
ParseNode *sent030_vp(ParseNode *tree);
ParseNode *sent031_vp(ParseNode *tree);
ParseNode *sent032_ajp(ParseNode *tree);
ParseNode *sent032_vp(ParseNode *tree);
ParseNode *sent033_np(ParseNode *tree);  // also sent034-, sent036-, sent038-, sent042-, sent043-np
ParseNode *sent033_vp(ParseNode *tree);
ParseNode *sent034_vp(ParseNode *tree);
ParseNode *sent036_vvp(ParseNode *tree);
ParseNode *sent038_vp(ParseNode *tree);
ParseNode *sent042_vp(ParseNode *tree);
ParseNode *sent043_vp(ParseNode *tree);
ParseNode *sent043_ajp(ParseNode *tree);
ParseNode *sent046_np(ParseNode *tree);
ParseNode *sent046_vp(ParseNode *tree);
ParseNode *sent048_vp(ParseNode *tree);
ParseNode *sent050_pp(ParseNode *tree);
ParseNode *sent050_vp(ParseNode *tree);  // also sent052-vp
ParseNode *sent052_pp(ParseNode *tree);
ParseNode *sent054_vp(ParseNode *tree);
ParseNode *sent055_vp(ParseNode *tree);
ParseNode *sent059_np(ParseNode *tree);
ParseNode *sent059_vp(ParseNode *tree);
ParseNode *sent060_np(ParseNode *tree);  // also sent061-np
ParseNode *sent060_vp(ParseNode *tree);
ParseNode *sent061_vp(ParseNode *tree);
ParseNode *sent065_ajp(ParseNode *tree);
ParseNode *sent065_vp(ParseNode *tree);
ParseNode *sent066_np(ParseNode *tree);
ParseNode *sent066_sent(ParseNode *tree);
ParseNode *sent067_np(ParseNode *tree);
ParseNode *sent067_sent(ParseNode *tree);
ParseNode *sent068_np(ParseNode *tree);  // also sent073-np
ParseNode *sent068_sent(ParseNode *tree);
ParseNode *sent069_pron(ParseNode *tree);
ParseNode *sent069_vp(ParseNode *tree);
ParseNode *sent073_sent(ParseNode *tree);
ParseNode *sent097_pron(ParseNode *tree);
ParseNode *sent097_vp(ParseNode *tree);

ParseNode *sent160_vp(ParseNode *tree);
ParseNode *sent163_pron(ParseNode *tree);  // also sent164-pron
ParseNode *sent163_det(ParseNode *tree);   // also sent164-, sent165-, sent166-det
ParseNode *sent163_sent(ParseNode *tree);
ParseNode *sent164_sent(ParseNode *tree);  // also sent165-sent
ParseNode *sent165_adv(ParseNode *tree);   // also sent166-, sent167-, sent168-adv
ParseNode *sent166_sent(ParseNode *tree);
ParseNode *sent167_sent(ParseNode *tree);
ParseNode *sent168_sent(ParseNode *tree);
ParseNode *sent169_adv(ParseNode *tree);   // also sent170-adv
ParseNode *sent169_vp(ParseNode *tree);    // also sent178-vp, sent180-vp
ParseNode *sent170_vp(ParseNode *tree);    // also sent171-, sent175-, sent176-, sent179-vp
ParseNode *sent171_adv(ParseNode *tree);
ParseNode *sent172_adv(ParseNode *tree);
ParseNode *sent172_vp(ParseNode *tree);
ParseNode *sent173_ajp(ParseNode *tree);
ParseNode *sent173_verb(ParseNode *tree);
ParseNode *sent174_sent(ParseNode *tree);
ParseNode *sent177_vp(ParseNode *tree);
ParseNode *sent179_presp(ParseNode *tree);  // also sent180-presp

// ---- builds: c[0] .. c[n-1], the constituents in rule order ----

ParseNode *sent000(ParseNode *const *c);
ParseNode *sent001(ParseNode *const *c);
ParseNode *sent002(ParseNode *const *c);
ParseNode *sent003(ParseNode *const *c);
ParseNode *sent004(ParseNode *const *c);
ParseNode *sent005(ParseNode *const *c);
ParseNode *sent006(ParseNode *const *c);
ParseNode *sent007(ParseNode *const *c);
ParseNode *sent008(ParseNode *const *c);
ParseNode *sent009(ParseNode *const *c);
ParseNode *sent010(ParseNode *const *c);
ParseNode *sent011(ParseNode *const *c);
ParseNode *sent012(ParseNode *const *c);
ParseNode *sent013(ParseNode *const *c);
ParseNode *sent014(ParseNode *const *c);
ParseNode *sent015(ParseNode *const *c);
ParseNode *sent016(ParseNode *const *c);
ParseNode *sent017(ParseNode *const *c);
ParseNode *sent018(ParseNode *const *c);
ParseNode *sent019(ParseNode *const *c);
ParseNode *sent020(ParseNode *const *c);
ParseNode *sent025(ParseNode *const *c);
ParseNode *sent030(ParseNode *const *c);
ParseNode *sent031(ParseNode *const *c);
ParseNode *sent032(ParseNode *const *c);
ParseNode *sent033(ParseNode *const *c);
ParseNode *sent034(ParseNode *const *c);
ParseNode *sent036(ParseNode *const *c);
ParseNode *sent038(ParseNode *const *c);
ParseNode *sent042(ParseNode *const *c);
ParseNode *sent043(ParseNode *const *c);
ParseNode *sent046(ParseNode *const *c);
ParseNode *sent048(ParseNode *const *c);
ParseNode *sent050(ParseNode *const *c);
ParseNode *sent052(ParseNode *const *c);
ParseNode *sent054(ParseNode *const *c);
ParseNode *sent055(ParseNode *const *c);
ParseNode *sent059(ParseNode *const *c);
ParseNode *sent060(ParseNode *const *c);
ParseNode *sent061(ParseNode *const *c);
ParseNode *sent062(ParseNode *const *c);
ParseNode *sent065(ParseNode *const *c);
ParseNode *sent066(ParseNode *const *c);
ParseNode *sent067(ParseNode *const *c);
ParseNode *sent068(ParseNode *const *c);
ParseNode *sent069(ParseNode *const *c);
ParseNode *sent073(ParseNode *const *c);
ParseNode *sent097(ParseNode *const *c);

ParseNode *sent160(ParseNode *const *c);
ParseNode *sent163(ParseNode *const *c);
ParseNode *sent164(ParseNode *const *c);
ParseNode *sent165(ParseNode *const *c);
ParseNode *sent166(ParseNode *const *c);
ParseNode *sent167(ParseNode *const *c);
ParseNode *sent168(ParseNode *const *c);
ParseNode *sent169(ParseNode *const *c);
ParseNode *sent170(ParseNode *const *c);
ParseNode *sent171(ParseNode *const *c);
ParseNode *sent172(ParseNode *const *c);
ParseNode *sent173(ParseNode *const *c);
ParseNode *sent174(ParseNode *const *c);
ParseNode *sent175(ParseNode *const *c);
ParseNode *sent176(ParseNode *const *c);
ParseNode *sent177(ParseNode *const *c);
ParseNode *sent178(ParseNode *const *c);
ParseNode *sent179(ParseNode *const *c);
ParseNode *sent180(ParseNode *const *c);

}  // namespace vorlam
