// The noun-phrase rules of rule files 1 and 2: a noun phrase from a noun, a
// pronoun, a participle or a relative clause; the determiners, quantifiers,
// adjective, adverb and noun modifiers before it; the prepositional phrases,
// infinitives, participles, relative clauses and adjectives after it; and the
// coordination of noun phrases.
//
// Every build copies one constituent (its head), changes only that copy and
// the constituents it attaches (the parser hands a build of two or more
// constituents copies made for the call), and ends in finish_build. A test
// only reads its tree. Texts compare whole and case-sensitively; a tree
// without the text reads as "".
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- the word lists the tests read ----

extern const char *const kTimeUnitWords[7];       // "meter", "km", "year", "tomorrow", ...
extern const char *const kFocusAdverbs[8];        // "only", "even", ..., "especial"
extern const char *const kExcludedAdverbs[7];     // adverbs np038/np039 never put before a noun phrase
extern const char *const kIndefinitePronouns[5];  // "something", "someone", "nothing", ...
extern const char *const kRelativeHeads[5];       // "way", "reason", "method", "one", "all"

// ---- rule file 1: tests ----

ParseNode *test_np011_np(ParseNode *tree);
ParseNode *test_np013_pron(ParseNode *tree);
ParseNode *test_np014_pron(ParseNode *tree);
ParseNode *test_np020_np(ParseNode *tree);
ParseNode *test_np021_np(ParseNode *tree);
ParseNode *test_np025_ajp(ParseNode *tree);
ParseNode *test_np030_ajp(ParseNode *tree);
ParseNode *test_np030_np(ParseNode *tree);
ParseNode *test_np031_ajp(ParseNode *tree);
ParseNode *test_np031_np(ParseNode *tree);
ParseNode *test_np032_ajp(ParseNode *tree);
ParseNode *test_np032_np(ParseNode *tree);
ParseNode *test_np033_ajp(ParseNode *tree);
ParseNode *test_np033_np(ParseNode *tree);
ParseNode *test_np034_np(ParseNode *tree);
ParseNode *test_np035_ajp(ParseNode *tree);
ParseNode *test_np035_np(ParseNode *tree);
ParseNode *test_np036_avp(ParseNode *tree);
ParseNode *test_np036_np(ParseNode *tree);
ParseNode *test_np037_avp(ParseNode *tree);
ParseNode *test_np037_np(ParseNode *tree);
ParseNode *test_np038_avp(ParseNode *tree);
ParseNode *test_np038_np(ParseNode *tree);
ParseNode *test_np039_avp(ParseNode *tree);
ParseNode *test_np039_np(ParseNode *tree);
ParseNode *test_np040_avp(ParseNode *tree);
ParseNode *test_np040_np(ParseNode *tree);
ParseNode *test_np041_avp(ParseNode *tree);
ParseNode *test_np041_np(ParseNode *tree);
ParseNode *test_np043_avp(ParseNode *tree);
ParseNode *test_np044_avp(ParseNode *tree);
ParseNode *test_np045_noun(ParseNode *tree);
ParseNode *test_np045_np(ParseNode *tree);
ParseNode *test_np046_noun(ParseNode *tree);
ParseNode *test_np046_np(ParseNode *tree);
ParseNode *test_np047_noun(ParseNode *tree);
ParseNode *test_np047_np(ParseNode *tree);
ParseNode *test_np048_noun(ParseNode *tree);
ParseNode *test_np048_np(ParseNode *tree);
ParseNode *test_np049_noun(ParseNode *tree);
ParseNode *test_np049_np(ParseNode *tree);
ParseNode *test_np050_np(ParseNode *tree);
ParseNode *test_np050_pp(ParseNode *tree);  // also np051-pp
ParseNode *test_np051_np(ParseNode *tree);
ParseNode *test_np052_np(ParseNode *tree);
ParseNode *test_np052_pp(ParseNode *tree);
ParseNode *test_np053_noun(ParseNode *tree);
ParseNode *test_np053_np(ParseNode *tree);
ParseNode *test_np060_np(ParseNode *tree);
ParseNode *test_np061_np(ParseNode *tree);
ParseNode *test_np062_np(ParseNode *tree);
ParseNode *test_np070_np(ParseNode *tree);  // also np071-np
ParseNode *test_np070_presp(ParseNode *tree);
ParseNode *test_np071_presp(ParseNode *tree);
ParseNode *test_np072_np(ParseNode *tree);
ParseNode *test_np072_presp(ParseNode *tree);
ParseNode *test_np073_presp(ParseNode *tree);
ParseNode *test_np073_np(ParseNode *tree);
ParseNode *test_np080_np(ParseNode *tree);  // also np081-np
ParseNode *test_np080_pastp(ParseNode *tree);
ParseNode *test_np081_pastp(ParseNode *tree);
ParseNode *test_np082_np(ParseNode *tree);
ParseNode *test_np082_pastp(ParseNode *tree);
ParseNode *test_np083_np(ParseNode *tree);
ParseNode *test_np083_pastp(ParseNode *tree);
ParseNode *test_np084_np(ParseNode *tree);
ParseNode *test_np085_pastp(ParseNode *tree);
ParseNode *test_np085_np(ParseNode *tree);  // also np086-np
ParseNode *test_np086_pastp(ParseNode *tree);
ParseNode *test_np090_np(ParseNode *tree);
ParseNode *test_np090_rlcl(ParseNode *tree);  // also np095-rlcl, np098-rlcl
ParseNode *test_np091_np(ParseNode *tree);
ParseNode *test_np091_rlcl(ParseNode *tree);
ParseNode *test_np095_np(ParseNode *tree);
ParseNode *test_np098_np(ParseNode *tree);
ParseNode *test_np099_np(ParseNode *tree);
ParseNode *test_np099_rlcl(ParseNode *tree);
ParseNode *test_np105_avp(ParseNode *tree);
ParseNode *test_np106_np(ParseNode *tree);  // also np107-np
ParseNode *test_np106_pastp(ParseNode *tree);
ParseNode *test_np107_pastp(ParseNode *tree);

// ---- rule file 1: builds (c[0] .. c[n-1]; null when a guard refuses) ----

ParseNode *np011(ParseNode *const *c);
ParseNode *np013(ParseNode *const *c);
ParseNode *np014(ParseNode *const *c);
ParseNode *np015(ParseNode *const *c);
ParseNode *np016(ParseNode *const *c);
ParseNode *np018(ParseNode *const *c);
ParseNode *np020(ParseNode *const *c);
ParseNode *np021(ParseNode *const *c);
ParseNode *np025(ParseNode *const *c);
ParseNode *np032(ParseNode *const *c);
ParseNode *np033(ParseNode *const *c);
ParseNode *np034(ParseNode *const *c);
ParseNode *np035(ParseNode *const *c);
ParseNode *np036(ParseNode *const *c);
ParseNode *np037(ParseNode *const *c);
ParseNode *np038(ParseNode *const *c);
ParseNode *np039(ParseNode *const *c);
ParseNode *np040(ParseNode *const *c);
ParseNode *np041(ParseNode *const *c);
ParseNode *np042(ParseNode *const *c);
ParseNode *np043(ParseNode *const *c);
ParseNode *np044(ParseNode *const *c);
ParseNode *np060(ParseNode *const *c);
ParseNode *np061(ParseNode *const *c);
ParseNode *np062(ParseNode *const *c);
ParseNode *np070(ParseNode *const *c);
ParseNode *np071(ParseNode *const *c);
ParseNode *np072(ParseNode *const *c);
ParseNode *np080(ParseNode *const *c);
ParseNode *np081(ParseNode *const *c);
ParseNode *np083(ParseNode *const *c);
ParseNode *np084(ParseNode *const *c);
ParseNode *np085(ParseNode *const *c);
ParseNode *np086(ParseNode *const *c);
ParseNode *np105(ParseNode *const *c);
ParseNode *np107(ParseNode *const *c);

// Those that call the grammar checks (noun_phrase_scored.cpp).
ParseNode *np010(ParseNode *const *c);
ParseNode *np030(ParseNode *const *c);
ParseNode *np031(ParseNode *const *c);
ParseNode *np045(ParseNode *const *c);
ParseNode *np046(ParseNode *const *c);
ParseNode *np047(ParseNode *const *c);
ParseNode *np048(ParseNode *const *c);
ParseNode *np049(ParseNode *const *c);
ParseNode *np050(ParseNode *const *c);
ParseNode *np051(ParseNode *const *c);
ParseNode *np052(ParseNode *const *c);
ParseNode *np053(ParseNode *const *c);
ParseNode *np073(ParseNode *const *c);
ParseNode *np082(ParseNode *const *c);
ParseNode *np090(ParseNode *const *c);
ParseNode *np091(ParseNode *const *c);
ParseNode *np095(ParseNode *const *c);
ParseNode *np098(ParseNode *const *c);
ParseNode *np099(ParseNode *const *c);
ParseNode *np106(ParseNode *const *c);

// ---- rule file 2: tests ----

ParseNode *test_np110_np1(ParseNode *tree);  // also np111-np1, np131-np1, np135-np1, np136-np1
ParseNode *test_np110_conj(ParseNode *tree);
ParseNode *test_np111_conj(ParseNode *tree);
ParseNode *test_np117_np1(ParseNode *tree);  // also np118-np1
ParseNode *test_np119_np1(ParseNode *tree);  // also np138-np1, np140-np1
ParseNode *test_np130_np1(ParseNode *tree);
ParseNode *test_np130_conj(ParseNode *tree);  // also np131-conj
ParseNode *test_np131_np2(ParseNode *tree);
ParseNode *test_np135_np2(ParseNode *tree);  // also np136-np2, np140-np2
ParseNode *test_np138_np2(ParseNode *tree);
ParseNode *test_np150_np(ParseNode *tree);  // also np151-np
ParseNode *test_np150_ajp(ParseNode *tree);
ParseNode *test_np151_ajp(ParseNode *tree);
ParseNode *test_np152_np(ParseNode *tree);
ParseNode *test_np152_ajp(ParseNode *tree);  // also np158-ajp
ParseNode *test_np153_np(ParseNode *tree);   // also np154-np
ParseNode *test_np153_ajp(ParseNode *tree);
ParseNode *test_np154_ajp(ParseNode *tree);
ParseNode *test_np155_np(ParseNode *tree);
ParseNode *test_np155_ajp(ParseNode *tree);
ParseNode *test_np156_np(ParseNode *tree);
ParseNode *test_np156_ajp(ParseNode *tree);
ParseNode *test_np158_np(ParseNode *tree);
ParseNode *test_np167_np(ParseNode *tree);
ParseNode *test_np170_np(ParseNode *tree);
ParseNode *test_np170_avp(ParseNode *tree);

// ---- rule file 2: builds ----

ParseNode *np108(ParseNode *const *c);
ParseNode *np109(ParseNode *const *c);
ParseNode *np152(ParseNode *const *c);
ParseNode *np154(ParseNode *const *c);
ParseNode *np155(ParseNode *const *c);
ParseNode *np156(ParseNode *const *c);
ParseNode *np158(ParseNode *const *c);
ParseNode *np167(ParseNode *const *c);
ParseNode *np170(ParseNode *const *c);

// Those that call the grammar checks (noun_phrase_scored.cpp).
ParseNode *np110(ParseNode *const *c);
ParseNode *np111(ParseNode *const *c);
ParseNode *np117(ParseNode *const *c);
ParseNode *np118(ParseNode *const *c);
ParseNode *np119(ParseNode *const *c);
ParseNode *np130(ParseNode *const *c);
ParseNode *np131(ParseNode *const *c);
ParseNode *np135(ParseNode *const *c);
ParseNode *np136(ParseNode *const *c);
ParseNode *np138(ParseNode *const *c);
ParseNode *np140(ParseNode *const *c);
ParseNode *np150(ParseNode *const *c);
ParseNode *np151(ParseNode *const *c);
ParseNode *np153(ParseNode *const *c);

}  // namespace vorlam
