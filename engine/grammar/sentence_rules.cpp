// The sentence rules of rule file 10.
//
// A test that compares a PRED or FWORD text reads a tree without one as "":
// an equality fails on it and a "none of" passes, and nothing is allocated.
#include "engine/grammar/sentence_rules.h"

#include <cstring>
#include <initializer_list>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/rule_helpers.h"
#include "engine/grammar/grammar_checks.h"
#include "engine/grammar/segments.h"

namespace vorlam {

using namespace sym;

namespace {

using namespace rule_helpers;

// An inverted sentence is a question, or nothing this rule takes.
bool inverted_unless_question(const ParseNode *t) { return has(t, INV) && !func_is(t, QUES); }

// Splits the subordinate clauses that follow a sentence between two rules: sent232_subcl takes
// these opening words, sent233_subcl refuses them. A clause with "because" gets sent232's weight
// of 5.0, one with "if" sent233's 1.8. A word added here moves from one rule to the other.
const std::initializer_list<const char *> kTimeAndCauseWords = {"because", "before", "after", "when", "while", "since"};

}  // namespace

// ---- tests ----

ParseNode *sent206_sent(ParseNode *t) {
  // An inverted question still passes: with INV and FUNC QUES inverted_unless_question is false.
  // An inverted statement is turned away.
  return pass_if(!child(t, CALL) && !inverted_unless_question(t) && !func_is(t, IDWHCL) && !has(t, SCOORD), t);
}

// The exact complement of sent208_infcl. One of the four features is enough to pass here, and an
// infinitive with none of them goes to sent208, which builds the same tree with weight 0.8 instead
// of 1.2. Change the two tests together, or an infinitive passes both or neither.
ParseNode *sent207_infcl(ParseNode *t) {
  return pass_if(has(t, HAVESLOT) || has(t, PSMOD) || has(t, PSMODS) || has(t, PRMOD), t);
}

// COMHEAD is what sent206, sent211 and similar builds set when a further constituent stands
// between the fronted phrase and the sentence. Refusing it keeps such a sentence from taking an
// infinitive directly in front of it.
ParseNode *sent207_sent(ParseNode *t) {
  return pass_if(!has(t, COMHEAD) && !child(t, CALL) && !inverted_unless_question(t) && !func_is(t, IDWHCL) &&
                     !has(t, SCOORD),
                 t);
}

ParseNode *sent208_infcl(ParseNode *t) {
  return pass_if(!has(t, HAVESLOT) && !has(t, PSMOD) && !has(t, PSMODS) && !has(t, PRMOD), t);
}

ParseNode *sent209_sent(ParseNode *t) { return pass_if(func_is(t, EXCL) && !child(t, CALL) && !has(t, SCOORD), t); }


// Imperatives are refused here because sent212_sent and sent213_sent take them, with weights of
// their own.
ParseNode *sent210_sent(ParseNode *t) {
  return pass_if(!func_is(t, IMPR) && !child(t, CALL) && !inverted_unless_question(t) && !func_is(t, IDWHCL) &&
                     !has(t, SCOORD),
                 t);
}

// Looser than sent210_sent: neither CALL nor INV is tested, so a sentence with an addressee or
// with inverted order passes.
ParseNode *sent211_sent(ParseNode *t) {
  return pass_if(!func_is(t, IMPR) && !func_is(t, IDWHCL) && !has(t, SCOORD), t);
}

ParseNode *sent212_pp(ParseNode *t) { return pass_if(!fword_in(t, {"but"}), t); }

ParseNode *sent212_sent(ParseNode *t) {
  return pass_if(func_is(t, IMPR) && !child(t, CALL) && !has(t, INV) && !has(t, SCOORD), t);
}

// Differs from sent212_sent only in leaving SCOORD untested.
ParseNode *sent213_sent(ParseNode *t) { return pass_if(func_is(t, IMPR) && !child(t, CALL) && !has(t, INV), t); }

ParseNode *sent214_sent(ParseNode *t) {
  return pass_if((func_is(t, WHCL) || func_is(t, QUES)) && !has(t, SCOORD), t);
}

ParseNode *sent215_sent(ParseNode *t) { return pass_if(func_is(t, DECL) && !has(t, INV), t); }

// "not" is kept out because it must not become a MODS child: sent222 turns it into the NEG feature
// instead.
ParseNode *sent217_avp(ParseNode *t) { return pass_if(!has(t, ADV1) && !pred_in(t, {"not"}), t); }

ParseNode *sent217_sent(ParseNode *t) {
  return pass_if(func_is(t, IMPR) && !has(t, MIXED) && !child(t, CALL) && !has(t, INV) && !has(t, SCOORD), t);
}

ParseNode *sent218_avp(ParseNode *t) {
  // "how" is exempt from the ADV1 test. With ADV1 set, "how" passes but "then" fails, and so does
  // an adverb that has PSIMOD; without ADV1, "then" passes on its word alone and "quickly" needs
  // PSIMOD.
  const bool how = pred_in(t, {"how"});
  return pass_if((has(t, PSIMOD) || pred_in(t, {"then", "but", "so", "how"})) && !(has(t, ADV1) && !how), t);
}

ParseNode *sent218_sent(ParseNode *t) {
  return pass_if(!has(t, MIXED) && !child(t, CALL) && !func_is(t, IMPR) && !inverted_unless_question(t) &&
                     !func_is(t, IDWHCL),
                 t);
}

// PSIMOD adverbs and "then", "but" and "so" are refused here since sent218_avp accepts them, where
// the base weight is 2.5 instead of 0.8.
ParseNode *sent219_avp(ParseNode *t) {
  return pass_if(!has(t, ADV1) && !has(t, PSIMOD) && !pred_in(t, {"then", "but", "so", "on", "in"}), t);
}

ParseNode *sent219_sent(ParseNode *t) {
  return pass_if(!has(t, MIXED) && !child(t, CALL) && !func_is(t, IMPR) && !func_is(t, IDWHCL) &&
                     !inverted_unless_question(t) && !has(t, SCOORD),
                 t);
}

ParseNode *sent220_avp(ParseNode *t) { return pass_if(!has(t, ADV1), t); }

// PRMOD marks a sentence that already has something in front, so sent220 cannot be applied to its
// own result. sent221_sent leaves that test out, which lets fronted adverbs pile up, at the lower
// weight of 3.0 against 4.5.
ParseNode *sent220_sent(ParseNode *t) {
  return pass_if(!has(t, MIXED) && !has(t, PRMOD) && !child(t, CALL) && !inverted_unless_question(t) &&
                     !func_is(t, IDWHCL) && !has(t, SCOORD),
                 t);
}

// An adverb with ADV1 gets through here if it also has PSIMOD; sent220_avp refuses it in either
// case.
ParseNode *sent221_avp(ParseNode *t) { return pass_if(!has(t, ADV1) || has(t, PSIMOD), t); }

ParseNode *sent221_sent(ParseNode *t) {
  return pass_if(!has(t, MIXED) && !child(t, CALL) && !inverted_unless_question(t) && !func_is(t, IDWHCL) &&
                     !has(t, SCOORD),
                 t);
}

// The build hangs the adverb under MODS, so refusing a sentence with a MODS child also stops the
// rule from adding a second adverb to its own result.
ParseNode *sent223_sent(ParseNode *t) {
  return pass_if(has(t, PSIMOD) && !has(t, MIXED) && !child(t, MODS) && !func_is(t, IDWHCL), t);
}

ParseNode *sent224_sent(ParseNode *t) { return pass_if(!has(t, MIXED) && !func_is(t, IDWHCL), t); }

ParseNode *sent225_sent(ParseNode *t) { return pass_if(func_is(t, WHCL) || func_is(t, QUES), t); }

ParseNode *sent225_avp(ParseNode *t) {
  return pass_if(!has(t, ADV1) && !pred_in(t, {"in", "only", "on", "about"}), t);
}

ParseNode *sent230_sent(ParseNode *t) {
  return pass_if(!func_is(t, IMPR) && !has(t, COMHEAD) && !child(t, CALL) && !inverted_unless_question(t) &&
                     !func_is(t, IDWHCL) && !has(t, SCOORD),
                 t);
}

// The same conditions as sent230_sent without the SCOORD test, so a sentence with SCOORD can take
// a clause in front only at sent231's weight of 1.0, not at 2.5.
ParseNode *sent231_sent(ParseNode *t) {
  return pass_if(!has(t, COMHEAD) && !child(t, CALL) && !inverted_unless_question(t) && !func_is(t, IDWHCL) &&
                     !func_is(t, IMPR),
                 t);
}

ParseNode *sent232_sent(ParseNode *t) { return pass_if((has(t, PSIMOD) || func_is(t, QUES)) && !func_is(t, IDWHCL), t); }

ParseNode *sent232_subcl(ParseNode *t) { return pass_if(fword_in(t, kTimeAndCauseWords), t); }
// A clause without an FWORD reads as "" and therefore passes here, not in sent232_subcl.
ParseNode *sent233_subcl(ParseNode *t) { return pass_if(!fword_in(t, kTimeAndCauseWords), t); }

ParseNode *sent239_sent(ParseNode *t) {
  return pass_if(!has(t, COMMOD) && !func_is(t, IDWHCL) && !has(t, SCOORD), t);
}

// sent240 sets both PRMOD and COMMOD on its result and so cannot take that result in again.
// sent239 sets only PRMOD, which sent239_sent does not test, so it can.
ParseNode *sent240_sent(ParseNode *t) {
  return pass_if(!has(t, PRMOD) && !has(t, COMMOD) && !func_is(t, IDWHCL) && !has(t, SCOORD), t);
}

// PRMOD alone is refused, while PRMOD together with COMMOD passes, as does a sentence with
// neither. Something already standing in front is thus accepted when COMMOD came with it.
ParseNode *sent241_sent(ParseNode *t) {
  return pass_if(!(has(t, PRMOD) && !has(t, COMMOD)) && !func_is(t, IDWHCL) && !has(t, SCOORD), t);
}

ParseNode *sent242_np(ParseNode *t) { return pass_if(t->POS != PRON, t); }

ParseNode *sent242_sent(ParseNode *t) {
  return pass_if(!has(t, PRMOD) && !func_is(t, IDWHCL) && !has(t, SCOORD), t);
}

ParseNode *sent244_presp(ParseNode *t) { return pass_if(has(t, COMMOD), t); }
// A bare adjective fails: it needs an ADJUNCT child before it can stand as a clause of its own.
ParseNode *sent255_ajp(ParseNode *t) { return pass_if(child(t, ADJUNCT), t); }

// sent260 attaches the addressee as CALL, so refusing a sentence that has one limits it to a
// single addressee.
ParseNode *sent260_sent(ParseNode *t) {
  return pass_if(!child(t, CALL) && !inverted_unless_question(t) && !func_is(t, IDWHCL), t);
}

// A name (or an animal) may be called to; a number or a modified phrase not.
ParseNode *sent260_np(ParseNode *t) {
  // An A_NODE child is tolerated under a name but not under an animal: a PRNOUN phrase with A_NODE
  // passes, an ANIMAL phrase with A_NODE fails.
  const bool name = has(t, PRNOUN);
  return pass_if((name || has(t, ANIMAL)) && !has(t, KNUM) && !child(t, ADJUNCT) && !(child(t, A_NODE) && !name) &&
                     !child(t, RELCL) && !has(t, COMMOD),
                 t);
}

// Takes the noun phrases that are neither name nor animal, so no phrase passes both this and
// sent260_np. sent262 gives them 0.3 where sent260 gives 0.73.
ParseNode *sent262_np(ParseNode *t) {
  return pass_if(!has(t, PRNOUN) && !has(t, ANIMAL) && !has(t, KNUM) && !child(t, ADJUNCT) && !child(t, A_NODE) &&
                     !child(t, RELCL) && !has(t, COMMOD),
                 t);
}

ParseNode *sent268_sent(ParseNode *t) { return pass_if(func_is(t, FRZ) && !child(t, CALL) && !has(t, INV), t); }

ParseNode *sent270_sent1(ParseNode *t) { return pass_if(func_is(t, IMPR), t); }
// The connective decides which adverb after_imperative makes: "or" leads to "otherwise", "and" in
// sent271_conj to "then".
ParseNode *sent270_conj(ParseNode *t) { return pass_if(pred_in(t, {"or", "or_else"}), t); }
ParseNode *sent271_conj(ParseNode *t) { return pass_if(pred_in(t, {"and"}), t); }

// "who" is left to sent282_pron; "that" passes neither of the two tests.
ParseNode *sent280_pron(ParseNode *t) { return pass_if(has(t, RELP) && !pred_in(t, {"that", "who"}), t); }

// One finite form is enough, because the verb phrase becomes a sentence member of its own. A
// phrase with MODAL is refused even when it has such a form.
ParseNode *sent280_vp(ParseNode *t) {
  return pass_if((has(t, PRESFORM) || has(t, SGPRES3) || has(t, PASTFORM)) && !has(t, MODAL), t);
}

ParseNode *sent282_pron(ParseNode *t) { return pass_if(has(t, RELP) && pred_in(t, {"who"}), t); }
ParseNode *sent283_rlcl(ParseNode *t) { return pass_if(fword_in(t, {"where"}) && !has(t, OBJP), t); }
ParseNode *sent284_rlcl(ParseNode *t) { return pass_if(fword_in(t, {"when"}) && !has(t, OBJP), t); }

// ---- builds ----

namespace {


// Attaches `child` under `parent`, an earlier constituent: the parser hands
// that over as a shallow copy sharing its child cells with the chart's tree,
// which must not see the new child.
void attach_under_constituent(ParseNode *parent, int relation, ParseNode *child) {
  own_attrs(parent);
  attach_child(parent, relation, child);
}

// PRED := one cell holding the text, then EPRED := the first PRED text (a
// node with a parsed Korean expression keeps its PRED).
void set_pred_text(ParseNode *node, const char *text) {
  // EPRED is read back from the node and not taken from `text`, since set_pred may have kept an
  // older PRED. A caller that wants a different EPRED must call set_epred afterwards, or this call
  // overwrites it.
  set_pred(node, new_pred_cell(text));
  if (node->PRED != nullptr) set_epred(node, node->PRED->text);
}

// The part of the eight rules that adds a phrase before the sentence: a copy
// of the sentence c[head] with PRMOD and the phrase c[0] under `relation`,
// marked as what the sentence begins with.
ParseNode *fronted(ParseNode *const *c, int head, int relation, std::initializer_list<int> features) {
  // `head` is 1 when the phrase stands directly before the sentence and 2 when a constituent
  // stands between them. That middle constituent gets no place in the tree; what remains of it is
  // the COMMOD or COMHEAD the caller passes in `features`. SENTBEGIN goes on the phrase itself,
  // not on the copy.
  ParseNode *r = copy_head(c[head]);
  set_features(r, {PRMOD});
  set_features(r, features);
  set_indic(c[0], SENTBEGIN, true);
  attach_child(r, relation, c[0]);
  return r;
}

// Each feature is weighed by itself, so a participle that has two of them gets the preference
// twice.
void weigh_participle_subject(ParseNode *r, const ParseNode *participle) {
  prefer_by_feature(r, participle, HAVESLOT, 1, 2.2);
  prefer_by_feature(r, participle, PSMOD, 1, 2.2);
  prefer_by_feature(r, participle, PSMODS, 1, 2.2);
}

}  // namespace

// The pattern of the builds here: `c` holds the rule's constituents from 0, the head is copied
// before it is changed, and the last two arguments of finish_build are the number of constituents
// and the index of the one the head was copied from. c[1] is counted but not attached.
ParseNode *sent206(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_features(r, {PRMOD, COMMOD, COMHEAD});
  attach_child(r, TOINF, c[0]);
  return finish_build(r, "sent206", 1.7, c, 3, 2);
}

ParseNode *sent207(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_features(r, {PRMOD, COMMOD});
  attach_child(r, TOINF, c[0]);
  return finish_build(r, "sent207", 1.2, c, 2, 1);
}

// The same tree as sent207; only the name and the weight differ, by the split in the two
// infinitive tests.
ParseNode *sent208(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_features(r, {PRMOD, COMMOD});
  attach_child(r, TOINF, c[0]);
  return finish_build(r, "sent208", 0.8, c, 2, 1);
}

ParseNode *sent209(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  attach_child(r, TOINF, c[1]);
  return finish_build(r, "sent209", 1.5, c, 2, 0);
}

// The copy keeps the sentence's CAT and FUNC: a question stays a question.
ParseNode *sent210(ParseNode *const *c) { return finish_build(fronted(c, 1, ADJUNCT, {}), "sent210", 0.4, c, 2, 1); }

// With a constituent between phrase and sentence the weight is 6.2, against 0.4 in sent210 where
// the phrase touches the sentence.
ParseNode *sent211(ParseNode *const *c) {
  return finish_build(fronted(c, 2, ADJUNCT, {COMMOD, COMHEAD}), "sent211", 6.2, c, 3, 2);
}

// The weight 0.01 leaves a phrase directly before an imperative as a last resort; with a
// constituent between them sent213 gives 1.5.
ParseNode *sent212(ParseNode *const *c) { return finish_build(fronted(c, 1, ADJUNCT, {}), "sent212", 0.01, c, 2, 1); }

ParseNode *sent213(ParseNode *const *c) {
  return finish_build(fronted(c, 2, ADJUNCT, {COMHEAD}), "sent213", 1.5, c, 3, 2);
}

// The phrase follows the sentence, so the head is c[0] and the mark is PSMOD where the fronting
// rules set PRMOD.
ParseNode *sent214(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  attach_child(r, ADJUNCT, c[1]);
  set_features(r, {PSMOD});
  return finish_build(r, "sent214", 0.5, c, 2, 0);
}

ParseNode *sent215(ParseNode *const *c) { return finish_build(fronted(c, 1, ADJUNCT, {}), "sent215", 0.15, c, 2, 1); }

ParseNode *sent217(ParseNode *const *c) { return finish_build(fronted(c, 1, MODS, {}), "sent217", 0.2, c, 2, 1); }

ParseNode *sent218(ParseNode *const *c) {
  ParseNode *r = fronted(c, 1, MODS, {});
  prefer_by_feature(r, c[0], COMMOD, 1, 3.4);
  // The test reads c[1], the sentence as it was, because fronted() has already set PRMOD on `r`.
  // The factor below 1 holds back a second fronted phrase.
  prefer_by_feature(r, c[1], PRMOD, 1, 0.7);
  return finish_build(r, "sent218", 2.5, c, 2, 1);
}

ParseNode *sent219(ParseNode *const *c) {
  ParseNode *r = fronted(c, 1, MODS, {});
  prefer_by_feature(r, c[0], COMMOD, 1, 3.0);
  prefer_by_feature(r, c[1], PRMOD, 1, 0.7);
  return finish_build(r, "sent219", 0.8, c, 2, 1);
}

ParseNode *sent220(ParseNode *const *c) {
  ParseNode *r = fronted(c, 2, MODS, {COMMOD, COMHEAD});
  prefer_by_feature(r, c[0], COMMOD, 1, 2.0);
  return finish_build(r, "sent220", 4.5, c, 3, 2);
}

ParseNode *sent221(ParseNode *const *c) {
  ParseNode *r = fronted(c, 2, MODS, {COMMOD, COMHEAD});
  prefer_by_feature(r, c[0], COMMOD, 1, 3.0);
  return finish_build(r, "sent221", 3.0, c, 3, 2);
}

// "not" before a sentence negates it and is not kept as a node. Right
// before "all", "every" or "both" it denies the quantifier ("Not all files
// ...": not every one of them), which the mark tells transfer.
ParseNode *sent222(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_features(r, {PRMOD, NEG});
  // Looks up the word right after "not" by its position. In "Not all files" with "not" at 0, the
  // node at position 1 has DICT "all" and PARTNEG is set; with "many" there, or no node at that
  // position, PARTNEG is false and plain NEG remains.
  const ParseNode *next = find_word_node(c[0]->DINDEX + 1, "", c[1]);
  set_indic(r, PARTNEG,
            next != nullptr && one_of(next->DICT, {"all", "every", "both", "everyone", "everybody", "everything"}));
  return finish_build(r, "sent222", 2.5, c, 2, 1);
}

ParseNode *sent223(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  attach_child(r, MODS, c[1]);
  set_features(r, {PSMOD});
  return finish_build(r, "sent223", 0.5, c, 2, 0);
}

ParseNode *sent224(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  attach_child(r, MODS, c[2]);
  set_features(r, {PSMOD, COMMOD});
  // FRONTADV goes on an adverb that stands after the sentence here, so the mark does not tell
  // where the adverb was.
  set_indic(c[2], FRONTADV, true);
  prefer_by_feature(r, c[0], XMOD, 1, 1.1);
  set_features(r, {AUXRULE});
  return finish_build(r, "sent224", 0.7, c, 3, 0);
}

ParseNode *sent225(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  attach_child(r, MODS, c[1]);
  set_features(r, {PSMOD});
  return finish_build(r, "sent225", 0.7, c, 2, 0);
}

// Besides the weight, 30.5 against 1.5, sent229 differs in not setting COMMOD, which later tests
// such as sent239_sent read.
ParseNode *sent228(ParseNode *const *c) {
  return finish_build(fronted(c, 2, ADVCL, {COMMOD, COMHEAD}), "sent228", 30.5, c, 3, 2);
}

ParseNode *sent229(ParseNode *const *c) {
  return finish_build(fronted(c, 2, ADVCL, {COMHEAD}), "sent229", 1.5, c, 3, 2);
}

namespace {

ParseNode *clause_before(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = copy_head(c[1]);
  set_features(r, {PRMOD, COMMOD});
  attach_child(r, ADVCL, c[0]);
  // Both preferences look at c[1], since `r` has just received COMMOD and an ADVCL child itself. A
  // sentence that already had either one is held back by 0.4.
  prefer_by_role(r, c[1], ADVCL, 1, 0.4);
  prefer_by_feature(r, c[1], COMMOD, 1, 0.4);
  return finish_build(r, name, weight, c, 2, 1);
}

// Sets neither PRMOD, PSMOD nor COMMOD: the ADVCL child is the one trace of the added clause, so
// the feature tests treat the result as they treated the bare sentence.
ParseNode *clause_after(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = copy_head(c[0]);
  attach_child(r, ADVCL, c[1]);
  prefer_by_feature(r, c[0], XMOD, 1, 0.8);
  return finish_build(r, name, weight, c, 2, 0);
}

}  // namespace

ParseNode *sent230(ParseNode *const *c) { return clause_before(c, "sent230", 2.5); }
ParseNode *sent231(ParseNode *const *c) { return clause_before(c, "sent231", 1.0); }
ParseNode *sent232(ParseNode *const *c) { return clause_after(c, "sent232", 5.0); }
ParseNode *sent233(ParseNode *const *c) { return clause_after(c, "sent233", 1.8); }

// Without a constituent after the participle the weight is 0.15; sent240, which has one, starts
// from 1.5 and also sets COMMOD.
ParseNode *sent239(ParseNode *const *c) {
  ParseNode *r = fronted(c, 1, PARTCL, {});
  weigh_participle_subject(r, c[0]);
  return finish_build(r, "sent239", 0.15, c, 2, 1);
}

ParseNode *sent240(ParseNode *const *c) {
  ParseNode *r = fronted(c, 2, PARTCL, {COMMOD});
  weigh_participle_subject(r, c[0]);
  return finish_build(r, "sent240", 1.5, c, 3, 2);
}

// "The work done, we left": the noun phrase is the participle's subject.
ParseNode *sent241(ParseNode *const *c) {
  ParseNode *r = copy_head(c[3]);
  set_features(r, {PRMOD, COMMOD});
  // c[1] is an earlier constituent and needs its own child cells before it gets a subject. `r` is
  // a fresh copy of the last constituent and goes through plain attach_child.
  attach_under_constituent(c[1], SUBJ, c[0]);
  attach_child(r, PARTCL, c[1]);
  set_indic(c[1], SENTBEGIN, true);
  return finish_build(r, "sent241", 9.5, c, 4, 3);
}

// "With the work done, we left": the same after "with", which is only scored.
ParseNode *sent242(ParseNode *const *c) {
  ParseNode *r = copy_head(c[4]);
  set_features(r, {PRMOD, COMMOD});
  // In the example c[0] is "With", c[1] "the work", c[2] "done" and c[4] "we left". The weight
  // 50.5, against 9.5 in sent241, favours reading "with" as part of the construction.
  attach_under_constituent(c[2], SUBJ, c[1]);
  attach_child(r, PARTCL, c[2]);
  return finish_build(r, "sent242", 50.5, c, 5, 4);
}

namespace {

// The result carries PRMOD although the participle follows the sentence, so tests that refuse
// PRMOD, such as sent240_sent and sent242_sent, turn it away. COMMOD is set on the participle as
// well as on the result.
ParseNode *participle_after(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = copy_head(c[0]);
  set_features(r, {PRMOD, COMMOD});
  set_indic(c[2], COMMOD, true);
  attach_child(r, PARTCL, c[2]);
  return finish_build(r, name, weight, c, 3, 0);
}

}  // namespace

ParseNode *sent243(ParseNode *const *c) { return participle_after(c, "sent243", 3.5); }
ParseNode *sent244(ParseNode *const *c) { return participle_after(c, "sent244", 0.5); }

ParseNode *sent250(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_features(r, {PRMOD, COMMOD, COMHEAD});
  attach_child(r, PARTCL, c[0]);
  set_features(r, {AUXRULE});
  return finish_build(r, "sent250", 0.3, c, 3, 2);
}

// Like participle_after with the same weight as sent243, except that the participle itself is not
// marked COMMOD.
ParseNode *sent251(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_features(r, {PRMOD, COMMOD});
  attach_child(r, PARTCL, c[2]);
  return finish_build(r, "sent251", 3.5, c, 3, 0);
}

// The same shape as sent250, but with weight 1.5 instead of 0.3 and without AUXRULE.
ParseNode *sent255(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_features(r, {PRMOD, COMMOD, COMHEAD});
  attach_child(r, PARTCL, c[0]);
  return finish_build(r, "sent255", 1.5, c, 3, 2);
}

ParseNode *sent256(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_features(r, {PRMOD, COMMOD, COMHEAD});
  attach_child(r, MODS, c[0]);
  return finish_build(r, "sent256", 3.5, c, 3, 2);
}

ParseNode *sent257(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_features(r, {PSMOD});
  attach_child(r, ADJUNCT, c[2]);
  return finish_build(r, "sent257", 3.5, c, 3, 0);
}

// Differs from sent257 only in the relation: TOINF here, ADJUNCT there.
ParseNode *sent258(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_features(r, {PSMOD});
  attach_child(r, TOINF, c[2]);
  return finish_build(r, "sent258", 3.5, c, 3, 0);
}

// ---- the addressee: "Come here, John." ----

ParseNode *sent260(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_features(r, {PSMOD, COMMOD});
  attach_child(r, CALL, c[2]);
  // A noun phrase with COORDED is a poor addressee: the factor 0.073 puts that reading far behind
  // one with a single name.
  prefer_by_feature(r, c[2], COORDED, 1, 0.073);
  return finish_build(r, "sent260", 0.73, c, 3, 0);
}

ParseNode *sent262(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_features(r, {PSMOD, COMMOD});
  attach_child(r, CALL, c[2]);
  set_features(r, {AUXRULE});
  prefer_by_feature(r, c[2], COORDED, 1, 0.03);
  return finish_build(r, "sent262", 0.3, c, 3, 0);
}

ParseNode *sent265(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_features(r, {PRMOD, COMMOD});
  attach_child(r, CALL, c[0]);
  return finish_build(r, "sent265", 2.5, c, 3, 2);
}

// The same tree as sent265, held back by the weight 0.2 against 2.5 and marked AUXRULE.
ParseNode *sent267(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_features(r, {PRMOD, COMMOD});
  attach_child(r, CALL, c[0]);
  set_features(r, {AUXRULE});
  return finish_build(r, "sent267", 0.2, c, 3, 2);
}

ParseNode *sent268(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_features(r, {PSMOD, COMMOD});
  attach_child(r, CALL, c[2]);
  return finish_build(r, "sent268", 2.5, c, 3, 0);
}

ParseNode *sent269(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_features(r, {PRMOD, COMMOD});
  attach_child(r, CALL, c[0]);
  return finish_build(r, "sent269", 2.5, c, 3, 2);
}

// ---- two sentences in one tree ----

namespace {

// The sentence node that holds two sentences as CMODS: "multi_sentence"
// after an imperative, else "and".
ParseNode *new_joined_sentence(const char *pred) {
  // The node is made new and not copied from a constituent, so the callers name the connective's
  // or pronoun's index as the head in finish_build.
  ParseNode *n = new_parse_node();
  set_cat(n, SENT);
  set_func(n, DECL);
  set_pred_text(n, pred);
  return n;
}

// "Hurry, or you will be late": the connective becomes an adverb ("otherwise",
// "then") at the head of the second sentence, and the imperative stays one.
ParseNode *after_imperative(ParseNode *const *c, int n, const char *name, const char *korean, const char *english) {
  // For sent270 n is 3 and k is 1: imperative, connective, sentence. For sent273 n is 4 and k is
  // 2, and c[1] is left out of the tree.
  const int k = n - 2;  // the connective
  ParseNode *first = c[0];
  ParseNode *last = c[n - 1];
  ParseNode *adverb = copy_head(c[k]);
  set_cat(adverb, AVP);
  set_pos(adverb, ADV);
  set_pred_text(adverb, korean);
  // Must come after set_pred_text, which has just filled EPRED from the Korean PRED.
  set_epred(adverb, english);
  set_indic(adverb, SINGULAR, false);
  set_indic(adverb, PLUR, false);
  set_indic(adverb, SENTBEGIN, true);

  ParseNode *joined = new_joined_sentence("multi_sentence");
  // MIXED keeps rules such as sent217 to sent221 from hanging an adverb on the pair as a whole.
  set_indic(joined, MIXED, true);

  attach_child(last, MODS, adverb);
  attach_child(joined, CMODS, first);
  attach_child(joined, CMODS, last);
  // The joined node is DECL, so the command survives only as the FUNC of its first member.
  set_func(first, IMPR);
  return finish_build(joined, name, 6.0, c, n, k);
}

// ", which ...", ", who ...": the pronoun becomes a noun standing for what the
// first sentence names, the subject of the verb phrase c[3].
ParseNode *relative_after(ParseNode *const *c, const char *name, const char *pred, const char *korean, double weight) {
  ParseNode *subject = copy_head(c[1]);
  set_cat(subject, NP);
  set_pos(subject, NOUN);
  set_pred_text(subject, pred);
  set_epred(subject, korean);
  set_features(subject, {SINGULAR, PLUR});

  ParseNode *joined = new_joined_sentence("and");
  set_pos(joined, CONJ);
  set_indic(joined, COMMOD, true);

  // c[3] is the last constituent, not one of the earlier ones attach_under_constituent is meant
  // for, so the subject is attached directly. It has to be there for the verb phrase to stand as a
  // full member of the pair.
  attach_child(c[3], SUBJ, subject);
  attach_child(joined, CMODS, c[0]);
  attach_child(joined, CMODS, c[3]);
  return finish_build(joined, name, weight, c, 4, 1);
}

// ", where ...", ", when ...": an adverb of place or time heads the clause,
// which becomes a sentence of its own.
ParseNode *adverbial_after(ParseNode *const *c, const char *name, const char *pred, const char *korean, double weight) {
  // The clause c[2] holds "where" or "when" only as its FWORD, so there is no node for the word to
  // reuse; the adverb is made from a copy of c[1].
  ParseNode *adverb = copy_head(c[1]);
  set_cat(adverb, AVP);
  set_pos(adverb, ADV);
  set_pred_text(adverb, pred);
  set_epred(adverb, korean);
  set_features(adverb, {SINGULAR});

  ParseNode *joined = new_joined_sentence("and");
  set_pos(joined, CONJ);
  set_indic(joined, COMMOD, true);

  attach_child(c[2], MODS, adverb);
  // The adverb now stands for the word the clause was opened by, so the FWORD that sent283_rlcl
  // and sent284_rlcl tested is replaced; left in place, the clause would still be marked as a
  // relative one.
  set_fword_and_efword(c[2], new_fword_cell(""));
  attach_child(joined, CMODS, c[0]);
  attach_child(joined, CMODS, c[2]);
  return finish_build(joined, name, weight, c, 3, 1);
}

}  // namespace

ParseNode *sent270(ParseNode *const *c) { return after_imperative(c, 3, "sent270", kSentOtherwise, "otherwise"); }
ParseNode *sent271(ParseNode *const *c) { return after_imperative(c, 3, "sent271", kSentThen, "then"); }
ParseNode *sent273(ParseNode *const *c) { return after_imperative(c, 4, "sent273", kSentOtherwise, "otherwise"); }
ParseNode *sent274(ParseNode *const *c) { return after_imperative(c, 4, "sent274", kSentThen, "then"); }

ParseNode *sent280(ParseNode *const *c) { return relative_after(c, "sent280", kSentWhich, kSentWhich, 24.0); }

// ", which ..." without a test on the fourth constituent: the comma itself
// becomes the "and" that joins the two.
ParseNode *sent281(ParseNode *const *c) {
  // This head is a copy of a constituent, not a new node, so CAT, FUNC and POS all have to be
  // overwritten. Unlike relative_after, no subject is put under c[3], which is joined as it
  // stands.
  ParseNode *r = copy_head(c[1]);
  set_cat(r, SENT);
  set_func(r, DECL);
  set_pos(r, CONJ);
  set_pred_text(r, "and");
  set_indic(r, COMMOD, true);
  attach_child(r, CMODS, c[0]);
  attach_child(r, CMODS, c[3]);
  return finish_build(r, "sent281", 24.0, c, 4, 1);
}

ParseNode *sent282(ParseNode *const *c) { return relative_after(c, "sent282", "that", kSentWho, 7.3); }
ParseNode *sent283(ParseNode *const *c) { return adverbial_after(c, "sent283", kSentWhere, kSentWhere, 5.3); }
ParseNode *sent284(ParseNode *const *c) { return adverbial_after(c, "sent284", "than", kSentWhen, 3.3); }

}  // namespace vorlam
