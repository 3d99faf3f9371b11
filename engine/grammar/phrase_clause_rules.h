// Rule file 4: prepositional phrases (a preposition and its object, whose
// PRED becomes the phrase's function word; adverbs before them, and their
// coordinations), infinitive clauses ("to" and a verb phrase, a "for"
// subject, negation, modifiers, coordinations), bare infinitives, present
// and past participle clauses, subordinate clauses (a subordinating word and
// a sentence) and relative clauses (a relative word and a sentence or verb
// phrase, contact clauses, wh-clauses read as relative clauses, and their
// coordinations).
//
// Tests only read their tree; builds copy their head and change only that
// copy and the per-call copies of the other constituents they receive.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests ----

ParseNode *pp010_np(ParseNode *tree);
ParseNode *pp011_np(ParseNode *tree);
ParseNode *pp012_np(ParseNode *tree);
ParseNode *pp013_np(ParseNode *tree);
ParseNode *pp014_np(ParseNode *tree);
ParseNode *pp015_prep(ParseNode *tree);
ParseNode *pp015_presp(ParseNode *tree);
ParseNode *pp016_prep(ParseNode *tree);
ParseNode *pp017_prep(ParseNode *tree);
ParseNode *pp018_prep(ParseNode *tree);  // also pp019-prep
ParseNode *pp018_rlcl(ParseNode *tree);
ParseNode *pp019_subcl(ParseNode *tree);
ParseNode *pp022_prep(ParseNode *tree);
ParseNode *pp030_avp(ParseNode *tree);
ParseNode *pp030_pp(ParseNode *tree);  // also pp031-pp
ParseNode *pp032_avp(ParseNode *tree);
ParseNode *pp032_pp(ParseNode *tree);
ParseNode *pp040_conj(ParseNode *tree);  // also pp041-conj
ParseNode *infcl010_vp(ParseNode *tree);
ParseNode *infcl011_vp(ParseNode *tree);
ParseNode *infcl013_pp(ParseNode *tree);
ParseNode *infcl013_infcl(ParseNode *tree);  // also presp019-presp
ParseNode *infcl017_pron(ParseNode *tree);
ParseNode *infcl018_infcl(ParseNode *tree);
ParseNode *binfcl010_vp(ParseNode *tree);
ParseNode *presp010_vp(ParseNode *tree);
ParseNode *presp011_vp(ParseNode *tree);
ParseNode *presp013_presp(ParseNode *tree);
ParseNode *presp016_presp(ParseNode *tree);
ParseNode *presp017_avp(ParseNode *tree);
ParseNode *presp018_avp(ParseNode *tree);  // also pastp016-avp
ParseNode *pastp010_vp(ParseNode *tree);
ParseNode *pastp011_vp(ParseNode *tree);
ParseNode *pastp014_avp(ParseNode *tree);
ParseNode *pastp015_avp(ParseNode *tree);
ParseNode *pastp020_verb(ParseNode *tree);
ParseNode *subcl010_conj(ParseNode *tree);  // also subcl011-conj
ParseNode *subcl010_sent(ParseNode *tree);
ParseNode *subcl011_sent(ParseNode *tree);
ParseNode *subcl012_conj(ParseNode *tree);
ParseNode *subcl013_conj(ParseNode *tree);
ParseNode *subcl014_adv(ParseNode *tree);
ParseNode *subcl015_conj(ParseNode *tree);  // also subcl016-conj
ParseNode *subcl017_conj(ParseNode *tree);
ParseNode *rlcl09_pron(ParseNode *tree);  // also rlcl011-pron
ParseNode *rlcl09_sent(ParseNode *tree);
ParseNode *rlcl010_pron(ParseNode *tree);
ParseNode *rlcl010_sent(ParseNode *tree);  // also rlcl011/012/013/016/017-sent
ParseNode *rlcl012_pron(ParseNode *tree);  // also rlcl021-pron
ParseNode *rlcl013_adv(ParseNode *tree);
ParseNode *rlcl014_adj(ParseNode *tree);
ParseNode *rlcl014_sent(ParseNode *tree);
ParseNode *rlcl016_pron(ParseNode *tree);
ParseNode *rlcl017_pron(ParseNode *tree);
ParseNode *rlcl020_pron(ParseNode *tree);
ParseNode *rlcl020_vp(ParseNode *tree);
ParseNode *rlcl021_vp(ParseNode *tree);
ParseNode *rlcl023_sent(ParseNode *tree);
ParseNode *rlcl024_sent(ParseNode *tree);
ParseNode *rlcl025_sent(ParseNode *tree);
ParseNode *rlcl027_sent(ParseNode *tree);
ParseNode *rlcl040_rlcl2(ParseNode *tree);
ParseNode *rlcl041_rlcl2(ParseNode *tree);

// ---- builds (c[0] .. c[n-1], the constituents in rule order) ----

ParseNode *pp010(ParseNode *const *c);
ParseNode *pp011(ParseNode *const *c);
ParseNode *pp012(ParseNode *const *c);
ParseNode *pp013(ParseNode *const *c);
ParseNode *pp014(ParseNode *const *c);
ParseNode *pp015(ParseNode *const *c);
ParseNode *pp016(ParseNode *const *c);
ParseNode *pp017(ParseNode *const *c);
ParseNode *pp018(ParseNode *const *c);
ParseNode *pp019(ParseNode *const *c);
ParseNode *pp022(ParseNode *const *c);
ParseNode *pp030(ParseNode *const *c);
ParseNode *pp031(ParseNode *const *c);
ParseNode *pp032(ParseNode *const *c);
ParseNode *pp038(ParseNode *const *c);
ParseNode *pp039(ParseNode *const *c);
ParseNode *pp040(ParseNode *const *c);
ParseNode *pp041(ParseNode *const *c);
ParseNode *pp042(ParseNode *const *c);
ParseNode *pp043(ParseNode *const *c);
ParseNode *pp044(ParseNode *const *c);
ParseNode *pp045(ParseNode *const *c);
ParseNode *pp080(ParseNode *const *c);
ParseNode *infcl010(ParseNode *const *c);
ParseNode *infcl011(ParseNode *const *c);
ParseNode *infcl013(ParseNode *const *c);
ParseNode *infcl014(ParseNode *const *c);
ParseNode *infcl016(ParseNode *const *c);
ParseNode *infcl017(ParseNode *const *c);
ParseNode *infcl018(ParseNode *const *c);
ParseNode *infcl028(ParseNode *const *c);
ParseNode *infcl029(ParseNode *const *c);
ParseNode *infcl030(ParseNode *const *c);
ParseNode *infcl031(ParseNode *const *c);
ParseNode *infcl032(ParseNode *const *c);
ParseNode *infcl033(ParseNode *const *c);
ParseNode *infcl034(ParseNode *const *c);
ParseNode *infcl035(ParseNode *const *c);
ParseNode *binfcl010(ParseNode *const *c);
ParseNode *presp010(ParseNode *const *c);
ParseNode *presp011(ParseNode *const *c);
ParseNode *presp013(ParseNode *const *c);
ParseNode *presp016(ParseNode *const *c);
ParseNode *presp017(ParseNode *const *c);
ParseNode *presp018(ParseNode *const *c);
ParseNode *presp019(ParseNode *const *c);
ParseNode *pastp010(ParseNode *const *c);
ParseNode *pastp011(ParseNode *const *c);
ParseNode *pastp012(ParseNode *const *c);
ParseNode *pastp013(ParseNode *const *c);
ParseNode *pastp014(ParseNode *const *c);
ParseNode *pastp015(ParseNode *const *c);
ParseNode *pastp016(ParseNode *const *c);
ParseNode *pastp020(ParseNode *const *c);
ParseNode *subcl010(ParseNode *const *c);
ParseNode *subcl011(ParseNode *const *c);
ParseNode *subcl012(ParseNode *const *c);
ParseNode *subcl013(ParseNode *const *c);
ParseNode *subcl014(ParseNode *const *c);
ParseNode *subcl015(ParseNode *const *c);
ParseNode *subcl016(ParseNode *const *c);
ParseNode *subcl017(ParseNode *const *c);
ParseNode *subcl028(ParseNode *const *c);
ParseNode *subcl029(ParseNode *const *c);
ParseNode *subcl030(ParseNode *const *c);
ParseNode *subcl031(ParseNode *const *c);
ParseNode *rlcl09(ParseNode *const *c);
ParseNode *rlcl010(ParseNode *const *c);
ParseNode *rlcl011(ParseNode *const *c);
ParseNode *rlcl012(ParseNode *const *c);
ParseNode *rlcl013(ParseNode *const *c);
ParseNode *rlcl014(ParseNode *const *c);
ParseNode *rlcl016(ParseNode *const *c);
ParseNode *rlcl017(ParseNode *const *c);
ParseNode *rlcl020(ParseNode *const *c);
ParseNode *rlcl021(ParseNode *const *c);
ParseNode *rlcl023(ParseNode *const *c);
ParseNode *rlcl024(ParseNode *const *c);
ParseNode *rlcl025(ParseNode *const *c);
ParseNode *rlcl027(ParseNode *const *c);
ParseNode *rlcl030(ParseNode *const *c);
ParseNode *rlcl031(ParseNode *const *c);
ParseNode *rlcl040(ParseNode *const *c);
ParseNode *rlcl041(ParseNode *const *c);
ParseNode *rlcl045(ParseNode *const *c);

}  // namespace vorlam
