// Rule file 3: the determiner "a", adjective phrases (from noun phrases,
// possessives, adjectives and participles, with their degree and negation
// adverbs, a to-infinitive, and their coordinations), adjective phrases
// before a present participle, and adverb phrases (from adverbs, time and
// unit noun phrases and "now", with a modifying adverb, a comma, "if", and
// their coordinations).
//
// Tests only read their tree; builds copy their head and change only that
// copy and the per-call copies of the other constituents they receive.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- word lists the tests compare with ----

// Possessive determiners: an adjective phrase with one of them takes no
// degree adverb.
extern const char *const kPossessiveWords[6];

// ---- tests ----

ParseNode *det010_adj(ParseNode *tree);
ParseNode *ajp006_np(ParseNode *tree);
ParseNode *ajp007_np(ParseNode *tree);
ParseNode *ajp010_adj(ParseNode *tree);
ParseNode *ajp011_adj(ParseNode *tree);
ParseNode *ajp013_adj(ParseNode *tree);
ParseNode *ajp020_ajp(ParseNode *tree);
ParseNode *ajp040_avp(ParseNode *tree);
ParseNode *ajp040_ajp(ParseNode *tree);
ParseNode *ajp041_avp(ParseNode *tree);
ParseNode *ajp041_ajp(ParseNode *tree);
ParseNode *ajp042_avp(ParseNode *tree);
ParseNode *ajp042_ajp(ParseNode *tree);
ParseNode *ajp043_avp(ParseNode *tree);
ParseNode *ajp043_ajp(ParseNode *tree);  // also ajp044-ajp
ParseNode *ajp044_avp(ParseNode *tree);
ParseNode *ajp045_avp(ParseNode *tree);
ParseNode *ajp045_ajp(ParseNode *tree);  // also ajp048-ajp
ParseNode *ajp046_avp(ParseNode *tree);
ParseNode *ajp046_ajp(ParseNode *tree);  // also ajp047-ajp
ParseNode *ajp047_avp(ParseNode *tree);
ParseNode *ajp048_avp(ParseNode *tree);
ParseNode *presp050_ajp(ParseNode *tree);
ParseNode *presp050_presp(ParseNode *tree);
ParseNode *presp051_presp(ParseNode *tree);
ParseNode *ajp085_ajp1(ParseNode *tree);
ParseNode *ajp094_verb(ParseNode *tree);  // also ajp095-verb
ParseNode *ajp097_noun(ParseNode *tree);  // also ajp098-noun
ParseNode *avp010_adv(ParseNode *tree);
ParseNode *avp011_adv(ParseNode *tree);
ParseNode *avp012_adv(ParseNode *tree);
ParseNode *avp013_adv(ParseNode *tree);
ParseNode *avp013_avp(ParseNode *tree);
ParseNode *avp014_avp(ParseNode *tree);
ParseNode *avp014_adv(ParseNode *tree);
ParseNode *avp017_np(ParseNode *tree);
ParseNode *avp018_np(ParseNode *tree);
ParseNode *avp019_np(ParseNode *tree);
ParseNode *avp020_np(ParseNode *tree);
ParseNode *avp021_conj(ParseNode *tree);
ParseNode *avp025_avp1(ParseNode *tree);
ParseNode *avp025_avp2(ParseNode *tree);  // also avp026-avp1, -avp2, avp027/030/035-avp2
ParseNode *avp027_avp1(ParseNode *tree);  // also avp035-avp1
ParseNode *avp030_avp1(ParseNode *tree);

// ---- builds (c[0] .. c[n-1], the constituents in rule order) ----

ParseNode *det010(ParseNode *const *c);
ParseNode *ajp006(ParseNode *const *c);
ParseNode *ajp007(ParseNode *const *c);
ParseNode *ajp008(ParseNode *const *c);
ParseNode *ajp009(ParseNode *const *c);
ParseNode *ajp010(ParseNode *const *c);
ParseNode *ajp010(ParseNode *const *c);
ParseNode *ajp011(ParseNode *const *c);
ParseNode *ajp013(ParseNode *const *c);
ParseNode *ajp020(ParseNode *const *c);
ParseNode *ajp040(ParseNode *const *c);
ParseNode *ajp041(ParseNode *const *c);
ParseNode *ajp042(ParseNode *const *c);
ParseNode *ajp043(ParseNode *const *c);
ParseNode *ajp044(ParseNode *const *c);
ParseNode *ajp045(ParseNode *const *c);
ParseNode *ajp046(ParseNode *const *c);
ParseNode *ajp047(ParseNode *const *c);
ParseNode *ajp048(ParseNode *const *c);
ParseNode *presp050(ParseNode *const *c);
ParseNode *presp051(ParseNode *const *c);
ParseNode *ajp068(ParseNode *const *c);
ParseNode *ajp069(ParseNode *const *c);
ParseNode *ajp070(ParseNode *const *c);
ParseNode *ajp075(ParseNode *const *c);
ParseNode *ajp077(ParseNode *const *c);
ParseNode *ajp078(ParseNode *const *c);
ParseNode *ajp080(ParseNode *const *c);
ParseNode *ajp085(ParseNode *const *c);
ParseNode *ajp090(ParseNode *const *c);
ParseNode *ajp091(ParseNode *const *c);
ParseNode *ajp094(ParseNode *const *c);
ParseNode *ajp095(ParseNode *const *c);
ParseNode *ajp097(ParseNode *const *c);
ParseNode *ajp098(ParseNode *const *c);
ParseNode *avp010(ParseNode *const *c);
ParseNode *avp011(ParseNode *const *c);
ParseNode *avp012(ParseNode *const *c);
ParseNode *avp013(ParseNode *const *c);
ParseNode *avp014(ParseNode *const *c);
ParseNode *avp015(ParseNode *const *c);
ParseNode *avp016(ParseNode *const *c);
ParseNode *avp017(ParseNode *const *c);
ParseNode *avp018(ParseNode *const *c);
ParseNode *avp019(ParseNode *const *c);
ParseNode *avp020(ParseNode *const *c);
ParseNode *avp021(ParseNode *const *c);
ParseNode *avp022(ParseNode *const *c);
ParseNode *avp023(ParseNode *const *c);
ParseNode *avp025(ParseNode *const *c);
ParseNode *avp026(ParseNode *const *c);
ParseNode *avp027(ParseNode *const *c);
ParseNode *avp030(ParseNode *const *c);
ParseNode *avp035(ParseNode *const *c);

}  // namespace vorlam
