// The sentence rules of rule file 10: a sentence with a neighbouring
// constituent (an infinitive clause, a prepositional, adverb or adjective
// phrase, an adverbial or participle clause, a vocative noun phrase) and the
// joins of two sentences by a connective into one multi-sentence tree.
//
// A build copies its head constituent (or, for a join, makes a fresh node and
// uses a copy of the connective inside it) and links every other constituent
// into the result as it received it; it never refuses. A build never changes
// a tree the chart holds: where it attaches under an earlier constituent,
// which the parser hands over as a shallow copy, that copy first gets its own
// child cells. A test only reads its tree.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests, one per condition; the comment names the codes' rules ----

ParseNode *sent206_sent(ParseNode *t);   // sent206, sent250
ParseNode *sent207_infcl(ParseNode *t);
ParseNode *sent207_sent(ParseNode *t);   // sent207, sent208
ParseNode *sent208_infcl(ParseNode *t);
ParseNode *sent209_sent(ParseNode *t);
ParseNode *sent210_sent(ParseNode *t);   // sent210, sent228
ParseNode *sent211_sent(ParseNode *t);
ParseNode *sent212_pp(ParseNode *t);     // sent212, sent213, sent215
ParseNode *sent212_sent(ParseNode *t);   // sent212, sent229
ParseNode *sent213_sent(ParseNode *t);
ParseNode *sent214_sent(ParseNode *t);
ParseNode *sent215_sent(ParseNode *t);
ParseNode *sent217_avp(ParseNode *t);
ParseNode *sent217_sent(ParseNode *t);
ParseNode *sent218_avp(ParseNode *t);
ParseNode *sent218_sent(ParseNode *t);
ParseNode *sent219_avp(ParseNode *t);
ParseNode *sent219_sent(ParseNode *t);
ParseNode *sent220_avp(ParseNode *t);    // sent220, sent223, sent224; rule file 3's avp030
ParseNode *sent220_sent(ParseNode *t);   // sent220, sent222
ParseNode *sent221_avp(ParseNode *t);
ParseNode *sent221_sent(ParseNode *t);
ParseNode *sent223_sent(ParseNode *t);
ParseNode *sent224_sent(ParseNode *t);
ParseNode *sent225_sent(ParseNode *t);
ParseNode *sent225_avp(ParseNode *t);
ParseNode *sent230_sent(ParseNode *t);
ParseNode *sent231_sent(ParseNode *t);
ParseNode *sent232_sent(ParseNode *t);   // sent232, sent233
ParseNode *sent232_subcl(ParseNode *t);
ParseNode *sent233_subcl(ParseNode *t);
ParseNode *sent239_sent(ParseNode *t);
ParseNode *sent240_sent(ParseNode *t);
ParseNode *sent241_sent(ParseNode *t);
ParseNode *sent242_np(ParseNode *t);
ParseNode *sent242_sent(ParseNode *t);   // sent242, sent255, sent256
ParseNode *sent244_presp(ParseNode *t);
ParseNode *sent255_ajp(ParseNode *t);
ParseNode *sent260_sent(ParseNode *t);   // sent260, sent262, sent265, sent267
ParseNode *sent260_np(ParseNode *t);     // sent260, sent265, sent268, sent269
ParseNode *sent262_np(ParseNode *t);     // sent262, sent267
ParseNode *sent268_sent(ParseNode *t);   // sent268, sent269
ParseNode *sent270_sent1(ParseNode *t);  // sent270, sent271, sent273, sent274
ParseNode *sent270_conj(ParseNode *t);   // sent270, sent273
ParseNode *sent271_conj(ParseNode *t);   // sent271, sent274
ParseNode *sent280_pron(ParseNode *t);   // sent280, sent281
ParseNode *sent280_vp(ParseNode *t);     // sent280, sent282
ParseNode *sent282_pron(ParseNode *t);
ParseNode *sent283_rlcl(ParseNode *t);
ParseNode *sent284_rlcl(ParseNode *t);

// ---- builds: c[0] .. c[n-1] in rule order; never null ----

ParseNode *sent206(ParseNode *const *c);
ParseNode *sent207(ParseNode *const *c);
ParseNode *sent208(ParseNode *const *c);
ParseNode *sent209(ParseNode *const *c);
ParseNode *sent210(ParseNode *const *c);
ParseNode *sent211(ParseNode *const *c);
ParseNode *sent212(ParseNode *const *c);
ParseNode *sent213(ParseNode *const *c);
ParseNode *sent214(ParseNode *const *c);
ParseNode *sent215(ParseNode *const *c);
ParseNode *sent217(ParseNode *const *c);
ParseNode *sent218(ParseNode *const *c);
ParseNode *sent219(ParseNode *const *c);
ParseNode *sent220(ParseNode *const *c);
ParseNode *sent221(ParseNode *const *c);
ParseNode *sent222(ParseNode *const *c);
ParseNode *sent223(ParseNode *const *c);
ParseNode *sent224(ParseNode *const *c);
ParseNode *sent225(ParseNode *const *c);
ParseNode *sent228(ParseNode *const *c);
ParseNode *sent229(ParseNode *const *c);
ParseNode *sent230(ParseNode *const *c);
ParseNode *sent231(ParseNode *const *c);
ParseNode *sent232(ParseNode *const *c);
ParseNode *sent233(ParseNode *const *c);
ParseNode *sent239(ParseNode *const *c);
ParseNode *sent240(ParseNode *const *c);
ParseNode *sent241(ParseNode *const *c);
ParseNode *sent242(ParseNode *const *c);
ParseNode *sent243(ParseNode *const *c);
ParseNode *sent244(ParseNode *const *c);
ParseNode *sent250(ParseNode *const *c);
ParseNode *sent251(ParseNode *const *c);
ParseNode *sent255(ParseNode *const *c);
ParseNode *sent256(ParseNode *const *c);
ParseNode *sent257(ParseNode *const *c);
ParseNode *sent258(ParseNode *const *c);
ParseNode *sent260(ParseNode *const *c);
ParseNode *sent262(ParseNode *const *c);
ParseNode *sent265(ParseNode *const *c);
ParseNode *sent267(ParseNode *const *c);
ParseNode *sent268(ParseNode *const *c);
ParseNode *sent269(ParseNode *const *c);
ParseNode *sent270(ParseNode *const *c);
ParseNode *sent271(ParseNode *const *c);
ParseNode *sent273(ParseNode *const *c);
ParseNode *sent274(ParseNode *const *c);
ParseNode *sent280(ParseNode *const *c);
ParseNode *sent281(ParseNode *const *c);
ParseNode *sent282(ParseNode *const *c);
ParseNode *sent283(ParseNode *const *c);
ParseNode *sent284(ParseNode *const *c);

}  // namespace vorlam
