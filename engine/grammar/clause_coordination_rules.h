// The rules of rule file 7 that extend a verb phrase by a participle or a
// clause after it, pass a verb phrase on as a conjunct, and coordinate verb
// phrases: a present or past participle phrase after a verb phrase becomes
// its PARTCL child ("sat reading"), a subordinate clause its ADVCL child
// ("stayed while it rained", "failed, although he tried"); two verb phrases
// joined by a conjunction, a comma, or both become one coordination (POS
// CONJ, the conjuncts under CMODS), and a list of three or more is one flat
// coordination; a subordinate clause before a verb phrase becomes its
// ADJUNCT, and a "call" without its object takes a noun phrase as its
// complement ("the place we call home").
//
// The coordination builds keep one order: the agreement of the first and the
// last conjunct is checked before anything is copied, then the joining word
// is copied, the conjuncts are attached, COORDED is set, the verb features
// are merged from the two conjuncts, and the likeness factor, the rule
// constant and the constituent scores follow. The agreement check may halve
// the SCORE of the first conjunct: only the per-call copy the build receives.
//
// Each test function is named after the first test it serves and only reads
// its tree. A build returns a node of the per-sentence pool and changes only
// that node and the per-call copies of its constituents.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- tests ----

ParseNode *vp240_vp(ParseNode *tree);     // also vp241-vp, vp243-vp
ParseNode *vp240_presp(ParseNode *tree);  // also vp245-presp
ParseNode *vp241_presp(ParseNode *tree);  // also vp246-presp
ParseNode *vp243_presp(ParseNode *tree);  // also vp247-presp
ParseNode *vp245_vp(ParseNode *tree);     // also vp246-vp, vp247-vp
ParseNode *vp250_vp(ParseNode *tree);     // also vp251-vp
ParseNode *vp250_pastp(ParseNode *tree);
ParseNode *vp251_pastp(ParseNode *tree);
ParseNode *vp257_subcl(ParseNode *tree);
ParseNode *vp258_subcl(ParseNode *tree);
ParseNode *vp259_subcl(ParseNode *tree);
ParseNode *vp260_subcl(ParseNode *tree);
ParseNode *vp270_vp2(ParseNode *tree);  // also vp272-, vp274-, vp276-, vp278-vp2
ParseNode *vp271_vp2(ParseNode *tree);
ParseNode *vp272_vp1(ParseNode *tree);
ParseNode *vp274_vp1(ParseNode *tree);  // also vp278-vp1
ParseNode *vp275_vp1(ParseNode *tree);
ParseNode *vp275_vp2(ParseNode *tree);
ParseNode *vp280_vp1(ParseNode *tree);
ParseNode *vp281_vp(ParseNode *tree);
ParseNode *vp282_vp(ParseNode *tree);
ParseNode *vp282_np(ParseNode *tree);

// ---- builds: c[0] .. c[n-1], the constituents in rule order ----

ParseNode *vp240(ParseNode *const *c);
ParseNode *vp241(ParseNode *const *c);
ParseNode *vp243(ParseNode *const *c);
ParseNode *vp245(ParseNode *const *c);
ParseNode *vp246(ParseNode *const *c);
ParseNode *vp247(ParseNode *const *c);
ParseNode *vp250(ParseNode *const *c);
ParseNode *vp251(ParseNode *const *c);
ParseNode *vp254(ParseNode *const *c);
ParseNode *vp255(ParseNode *const *c);
ParseNode *vp257(ParseNode *const *c);
ParseNode *vp258(ParseNode *const *c);
ParseNode *vp259(ParseNode *const *c);
ParseNode *vp260(ParseNode *const *c);
ParseNode *vp261(ParseNode *const *c);
ParseNode *vp262(ParseNode *const *c);
ParseNode *vp270(ParseNode *const *c);
ParseNode *vp271(ParseNode *const *c);
ParseNode *vp272(ParseNode *const *c);
ParseNode *vp274(ParseNode *const *c);
ParseNode *vp275(ParseNode *const *c);
ParseNode *vp276(ParseNode *const *c);
ParseNode *vp278(ParseNode *const *c);
ParseNode *vp280(ParseNode *const *c);
ParseNode *vp281(ParseNode *const *c);
ParseNode *vp282(ParseNode *const *c);

}  // namespace vorlam
