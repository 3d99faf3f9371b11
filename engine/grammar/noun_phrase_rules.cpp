// The noun-phrase rules that need no grammar check: their constituent tests,
// and the builds that only copy, mark, attach and weigh.
#include "engine/grammar/noun_phrase_rules.h"

#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/rule_helpers.h"
#include "engine/parser/lattice.h"
#include "engine/parser/preparse.h"

namespace vorlam {

using namespace sym;
using namespace rule_helpers;

// Decides which words and phrases may join into an English noun phrase, and builds the joined
// node. For each rule, tests look at one constituent's word, flags and child roles and pass it on
// or refuse it; the build then copies the head, marks the copy, hangs the modifiers under a role
// and closes with a rule name and weight. The rules share no variables: what one build marks on a
// node (DEF, INDEF, PSMOD, a MODS or AMODS child) is what later tests read, and this keeps a
// phrase from taking a second article or a modifier in the wrong order. Many tests come in pairs
// that split one condition, so a change to one usually needs its partner changed too.
const char *const kTimeUnitWords[7] = {"meter", "km", "year", "tomorrow", "today", "tonight", "yesterday"};
// Four of these ("nearly", "almost", "just", "nothing") are missing from kExcludedAdverbs, so
// "nearly" before a determined phrase can pass both np036 (weight 1.6) and np038 (weight 0.2),
// while "only" is kept out of np038.
const char *const kFocusAdverbs[8] = {"only", "even", "rather", "nearly", "almost", "just", "nothing", "especial"};
const char *const kExcludedAdverbs[7] = {"only", "even", "rather", "and", "but", "especial", "not"};
const char *const kIndefinitePronouns[5] = {"something", "someone", "nothing", "everything", "anything"};
const char *const kRelativeHeads[5] = {"way", "reason", "method", "one", "all"};

namespace {

// Day words: a number before one of them does not modify it ("1990 today").
bool day_word(const char *epred) { return one_of(epred, {"tomorrow", "today", "tonight", "yesterday"}); }
// The builds for adverbs, focused(), adverb_after() and np170, hang the adverb under MODS. Tests
// that call this therefore refuse a phrase that has already taken one: after "only the file" is
// built, no adjective rule that checks it can put a word in front.
bool no_mods(const ParseNode *t) { return !has_child_role(t, MODS); }
// A word that can be either number carries both flags and is not plural-only. np025 and np033 set
// both on purpose, so their results count as either.
bool plural_only(const ParseNode *t) { return has(t, PLUR) && !has(t, SINGULAR); }

}  // namespace

// ---- rule file 1: tests ----

ParseNode *test_np011_np(ParseNode *t) { return pass_if(has(t, KNUM) && has(t, COORDED), t); }
// Together with np014 this splits the pronouns: each one passes exactly one of the two tests, and
// both builds weigh 1.029, so the only difference is the AJPNEG mark that "nothing" gets.
ParseNode *test_np013_pron(ParseNode *t) { return pass_if(!epred_is(t, "nothing"), t); }
ParseNode *test_np014_pron(ParseNode *t) { return pass_if(epred_is(t, "nothing"), t); }

// Refusing DEF and INDEF stops a second determiner, since determined_np() copies those flags onto
// its result. A plural-only phrase passes here only with PRMOD: by flags, "new files" marked PRMOD
// comes here and plain "files" goes to np021.
ParseNode *test_np020_np(ParseNode *t) {
  return pass_if(!any_of(t, {DEF, INDEF, PSMOD, COORDED}) && t->POS != VERB &&
                     !(has(t, PLUR) && !has(t, SINGULAR) && !has(t, PRMOD)),
                 t);
}

ParseNode *test_np021_np(ParseNode *t) {
  return pass_if(!any_of(t, {DEF, INDEF, PSMOD, COORDED, PRMOD}) && t->POS != VERB && plural_only(t), t);
}

ParseNode *test_np025_ajp(ParseNode *t) { return pass_if(one_of(pred_text(t), {"same", "old", "poor", "young", "rich"}), t); }

// Divides adjectives with np031: a RESTRIC phrase is taken here only if it is also KNUM, and np031
// refuses KNUM. A POSSESIVE phrase is left to np031, a QUESFLAG one to np032.
ParseNode *test_np030_ajp(ParseNode *t) {
  return pass_if((!has(t, RESTRIC) || has(t, KNUM)) && !any_of(t, {QUESFLAG, POSSESIVE, PREDIC, PSMOD, XMOD}), t);
}

// XMOD only on a noun phrase whose modifier came before it (PSIMOD).
static bool xmod_with_psimod(const ParseNode *t) { return !has(t, XMOD) || has(t, PSIMOD); }

// Of the pronouns only "something" and "others" take an adjective in front. DEF and INDEF are
// refused because the adjective has to join before the determiner does: "new file" first, then
// "the new file".
ParseNode *test_np030_np(ParseNode *t) {
  return pass_if(!any_of(t, {DEF, INDEF, PSMOD}) && xmod_with_psimod(t) &&
                     (t->POS != PRON || one_of(pred_text(t), {"something", "others"})) &&
                     !one_of(pred_text(t), {"here", "there", "today"}) && no_mods(t),
                 t);
}

// "some", "every" and "all" are kept out because np033 handles them with its own marks and weight.
ParseNode *test_np031_ajp(ParseNode *t) {
  return pass_if((has(t, RESTRIC) || has(t, POSSESIVE)) && !any_of(t, {QUESFLAG, KNUM, PREDIC, PSMOD, XMOD}) &&
                     !one_of(pred_text(t), {"some", "every", "all"}),
                 t);
}

ParseNode *test_np031_np(ParseNode *t) {
  return pass_if(!any_of(t, {DEF, INDEF, PSMOD}) && xmod_with_psimod(t) &&
                     (t->POS != PRON || one_of(pred_text(t), {"own", "others"})) && no_mods(t),
                 t);
}

ParseNode *test_np032_ajp(ParseNode *t) { return pass_if(has(t, QUESFLAG), t); }

ParseNode *test_np032_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !any_of(t, {DEF, INDEF, RESTRIC}) && no_mods(t), t);
}

ParseNode *test_np033_ajp(ParseNode *t) {
  return pass_if(one_of(t->EPRED, {"some", "every", "all"}) && !any_of(t, {PREDIC, PSMOD, XMOD}), t);
}

// Needs a phrase with no determiner yet, where np035 needs one that has it. That decides between
// the two for "all", which both adjective tests accept: "all files" goes to np033, "all the files"
// to np035.
ParseNode *test_np033_np(ParseNode *t) {
  return pass_if(!any_of(t, {DEF, INDEF, PSMOD, XMOD}) && (t->POS != PRON || pred_is(t, "others")) && no_mods(t), t);
}

ParseNode *test_np034_np(ParseNode *t) { return pass_if(!any_of(t, {DEF, INDEF, PSMOD, XMOD}) && no_mods(t), t); }

ParseNode *test_np035_ajp(ParseNode *t) {
  return pass_if(one_of(pred_text(t), {"all", "half", "inside", "such", "many"}) && !any_of(t, {PREDIC, PSMOD, XMOD}),
                 t);
}

// The reverse of the other tests for a preceding adjective: DEF or INDEF must already be there,
// because "half", "such" or "all" stands outside the article, as in "half the files".
ParseNode *test_np035_np(ParseNode *t) {
  return pass_if((has(t, DEF) || has(t, INDEF)) && !any_of(t, {PSMOD, XMOD, COORDED}) &&
                     (t->POS != PRON || pred_is(t, "others")) && no_mods(t),
                 t);
}

// "anything", "everything", "nothing": pronouns that a focus adverb takes
// like a noun phrase with a determiner ("only nothing" as "only the ...").
static bool determined(const ParseNode *t) {
  return has(t, INDEF) || has(t, DEF) || one_of(pred_text(t), {"anything", "everything", "nothing"});
}

// np036 and np037 accept the same adverbs and differ in the noun phrase: determined() sends "only
// the file" to np036 (weight 1.6) and "only files" to np037 (weight 0.8).
ParseNode *test_np036_avp(ParseNode *t) {
  return pass_if(in_table(pred_text(t), kFocusAdverbs) && !has(t, COMMOD) && !has(t, PSIMOD), t);
}
ParseNode *test_np036_np(ParseNode *t) { return pass_if(determined(t), t); }
ParseNode *test_np037_avp(ParseNode *t) {
  return pass_if(in_table(t->EPRED, kFocusAdverbs) && !has(t, COMMOD) && !has(t, PSIMOD), t);
}
ParseNode *test_np037_np(ParseNode *t) { return pass_if(!determined(t), t); }

ParseNode *test_np038_avp(ParseNode *t) {
  return pass_if(!in_table(t->EPRED, kExcludedAdverbs) && !any_of(t, {ADV1, COMMOD, PSIMOD, QUESFLAG}), t);
}
ParseNode *test_np038_np(ParseNode *t) { return pass_if(has(t, INDEF) || has(t, DEF), t); }

// Differs from np038 in also refusing a COORDED adverb phrase. Its noun phrase must have neither
// DEF nor INDEF, and its build gives the weaker weight of 0.05 and sets AUXRULE.
ParseNode *test_np039_avp(ParseNode *t) {
  return pass_if(!in_table(t->EPRED, kExcludedAdverbs) && !any_of(t, {ADV1, COORDED, COMMOD, PSIMOD, QUESFLAG}), t);
}
ParseNode *test_np039_np(ParseNode *t) { return pass_if(!has(t, INDEF) && !has(t, DEF), t); }

ParseNode *test_np040_avp(ParseNode *t) {
  return pass_if(one_of(t->EPRED, {"only", "even", "nearly", "almost", "about", "just"}) &&
                     !any_of(t, {ADV1, COMMOD, PSIMOD}),
                 t);
}
ParseNode *test_np040_np(ParseNode *t) { return pass_if(has(t, TIME) && has(t, PSIMOD), t); }

ParseNode *test_np041_avp(ParseNode *t) {
  return pass_if(!one_of(t->EPRED, {"and", "but", "in", "on", "not"}) && !has(t, COMMOD), t);
}
ParseNode *test_np041_np(ParseNode *t) {
  return pass_if((has(t, KNUM) || one_of(t->EPRED, {"half", "quarter"})) && no_mods(t), t);
}

ParseNode *test_np043_avp(ParseNode *t) { return pass_if(pred_is(t, "also"), t); }
ParseNode *test_np044_avp(ParseNode *t) { return pass_if(pred_is(t, "today"), t); }

// First of the tests for a noun standing before another noun. Plural-only nouns are left to np046
// unless they carry PSIMOD, and KNUM nouns to np047, which requires that flag.
ParseNode *test_np045_noun(ParseNode *t) {
  return pass_if((!plural_only(t) || has(t, PSIMOD)) &&
                     !any_of(t, {KNUM, POSSESIVE, PRNOUN, PSMOD, HAVESLOT, PSMODS, QUOTED}) &&
                     (!has(t, PREDIC) || has(t, PSIMOD)) && !has_child_role(t, TOINF) && !epred_is(t, "how"),
                 t);
}

// Lists its own words instead of using kTimeUnitWords, and the lists differ: "year" may be the
// head here but not in np046 or np048.
ParseNode *test_np045_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !any_of(t, {DEF, INDEF, RESTRIC, HAVESLOT, COORDED, PSMOD, XMOD}) &&
                     !any_child(t, {MODS, VMODS, AMODS, PARTCL, TOINF}) &&
                     !one_of(t->EPRED, {"meter", "km", "tomorrow", "today", "tonight", "yesterday"}),
                 t);
}

ParseNode *test_np046_noun(ParseNode *t) {
  return pass_if(plural_only(t) && !any_of(t, {KNUM, PSMOD, HAVESLOT, PSMODS, PREDIC, POSSESIVE, QUOTED}) &&
                     !has_child_role(t, TOINF),
                 t);
}

ParseNode *test_np046_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !any_of(t, {DEF, INDEF, RESTRIC, COORDED, PSMOD, XMOD, QUOTED}) &&
                     !any_child(t, {MODS, PARTCL, TOINF, VMODS, AMODS}) && !in_table(t->EPRED, kTimeUnitWords),
                 t);
}

ParseNode *test_np047_noun(ParseNode *t) {
  return pass_if(has(t, KNUM) && !any_of(t, {POSSESIVE, PSMOD, PSMODS, PREDIC}) && !has_child_role(t, TOINF), t);
}

// Refuses only the day words, so a number can still stand before a unit: "3 km" and "3 year" pass,
// though np046 and np048 refuse "km" and "year" as heads. KNUM is refused on the head, so a number
// does not stand before another number by this rule.
ParseNode *test_np047_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !any_of(t, {DEF, INDEF, RESTRIC, COORDED, PSMOD, XMOD, KNUM, QUOTED}) &&
                     !any_child(t, {MODS, TOINF}) && !day_word(t->EPRED),
                 t);
}

ParseNode *test_np048_noun(ParseNode *t) {
  return pass_if((has(t, PRNOUN) || has(t, CAPITAL)) && !any_of(t, {POSSESIVE, PSMOD, HAVESLOT, PREDIC, PSMODS, QUOTED}) &&
                     !has_child_role(t, TOINF),
                 t);
}

// The noun phrase that a name or a number stands before (np048, np053).
static bool bare_head_np(const ParseNode *t) {
  return t->POS != PRON && !any_of(t, {DEF, INDEF, RESTRIC, HAVESLOT, COORDED, PSMOD, XMOD, QUOTED}) &&
         !any_child(t, {MODS, VMODS, PARTCL, TOINF}) && !in_table(t->EPRED, kTimeUnitWords);
}

ParseNode *test_np048_np(ParseNode *t) { return pass_if(bare_head_np(t), t); }

ParseNode *test_np049_noun(ParseNode *t) {
  return pass_if(!any_of(t, {KNUM, POSSESIVE, PSMOD, HAVESLOT, PREDIC, PSMODS, QUOTED}) && !has_child_role(t, TOINF), t);
}

// Takes only reflexive pronouns as the second part, as in "the process itself"; the other tests
// for a head after a noun refuse every PRON.
ParseNode *test_np049_np(ParseNode *t) {
  return pass_if(t->POS == PRON && one_of(pred_text(t), {"itself", "yourself", "himself", "herself", "themselves"}) &&
                     !has(t, PSMOD) && !has(t, QUOTED),
                 t);
}

// A head that a prepositional phrase may follow: none of its arguments taken yet.
static bool open_for_pp(const ParseNode *t) {
  // OBJP must be set as well, which is why np015, np016 and np018 switch it on: without it their
  // results could not take a prepositional phrase.
  return !any_child(t, {ADJUNCT, TO_INF_NODE, OBJ, SCOMP, MODS}) && has(t, OBJP);
}

// Splits heads with np051 on whether the phrase already has DEF, INDEF, PLUR or PRMOD or is a
// pronoun: "the file" is tested here, bare "file" there. MIXED and XMOD are refused in both.
ParseNode *test_np050_np(ParseNode *t) {
  return pass_if((any_of(t, {DEF, INDEF, PLUR, PRMOD}) || t->POS == PRON) && open_for_pp(t) && !has(t, MIXED) &&
                     !has(t, XMOD),
                 t);
}

ParseNode *test_np050_pp(ParseNode *t) { return pass_if(!has(t, SENTBEGIN) && !has(t, COMMOD), t); }

ParseNode *test_np051_np(ParseNode *t) {
  return pass_if(!any_of(t, {DEF, INDEF, PLUR, PRMOD, MIXED, XMOD, PSMOD}) && t->POS != PRON && open_for_pp(t), t);
}

// Serves prepositional phrases marked COMMOD, which np050 refuses. It does not ask whether the
// head has a determiner, so both "file" and "the file" can pass.
ParseNode *test_np052_np(ParseNode *t) { return pass_if(!any_of(t, {MIXED, XMOD, PSMOD}) && open_for_pp(t), t); }
ParseNode *test_np052_pp(ParseNode *t) { return pass_if(!has(t, SENTBEGIN) && has(t, COMMOD), t); }

ParseNode *test_np053_noun(ParseNode *t) {
  return pass_if((has(t, PRNOUN) || has(t, CAPITAL)) && has(t, KNUM) &&
                     !any_of(t, {POSSESIVE, PSMOD, HAVESLOT, PREDIC, PSMODS, QUOTED}) && !has_child_role(t, TOINF),
                 t);
}

// The stricter form of np048: the noun in front must be a name or capitalised and also KNUM, and
// the head must itself be KNUM or PRNOUN.
ParseNode *test_np053_np(ParseNode *t) { return pass_if(bare_head_np(t) && (has(t, KNUM) || has(t, PRNOUN)), t); }

// A noun phrase that nothing follows yet.
static bool unextended_np(const ParseNode *t) { return !has(t, XMOD) && no_mods(t); }

// np060 and np061 divide the heads of a to-infinitive by kIndefinitePronouns: "something to read"
// gets weight 4.3 from np061, "a file to read" 1.3 from np060. np062 accepts both kinds.
ParseNode *test_np060_np(ParseNode *t) { return pass_if(unextended_np(t) && !in_table(t->EPRED, kIndefinitePronouns), t); }
ParseNode *test_np061_np(ParseNode *t) { return pass_if(unextended_np(t) && in_table(t->EPRED, kIndefinitePronouns), t); }
ParseNode *test_np062_np(ParseNode *t) { return pass_if(unextended_np(t), t); }

// "that" and a human pronoun ("he running") take no participle after them.
static bool participle_head(const ParseNode *t) {
  return !dict_is(t, "that") && !(has(t, HUMAN) && t->POS == PRON) && !has(t, XMOD) && no_mods(t);
}

ParseNode *test_np070_np(ParseNode *t) { return pass_if(participle_head(t) && !has(t, PSMOD), t); }
// A participle that brings material of its own (PSMOD, PSMODS or HAVESLOT) passes here and is
// built with weight 1.3. One with none of the three fails here and passes np071 at 0.3, so the
// longer participle phrase is weighed differently from the bare word.
ParseNode *test_np070_presp(ParseNode *t) {
  return pass_if(!has_child_role(t, AMODS) && any_of(t, {PSMOD, PSMODS, HAVESLOT}), t);
}
ParseNode *test_np071_presp(ParseNode *t) {
  return pass_if(!has_child_role(t, AMODS) && !any_of(t, {PSMOD, PSMODS, HAVESLOT}), t);
}
ParseNode *test_np072_np(ParseNode *t) { return pass_if(participle_head(t), t); }
ParseNode *test_np072_presp(ParseNode *t) {
  return pass_if(!has_child_role(t, AMODS) && !has(t, PSMOD) && !has(t, PSMODS), t);
}

// For a participle in front of its noun, so it must be bare: an object, a complement or any of the
// listed flags shows it has material of its own, which belongs after the noun.
ParseNode *test_np073_presp(ParseNode *t) {
  return pass_if(!any_of(t, {PSMOD, PSMODS, XMOD, BEVERB, PSIMOD, HAVESLOT, COORDED}) && !any_child(t, {OBJ, OCOMP, AMODS}),
                 t);
}

ParseNode *test_np073_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !any_of(t, {DEF, INDEF, RESTRIC, PSMOD}) && !any_child(t, {MODS, PARTCL}), t);
}

ParseNode *test_np080_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !has(t, PSMOD) && !has(t, XMOD) && no_mods(t), t);
}

// Complements np081 on the ADJUNCT child: with none, or with one set off by COMMOD, the participle
// comes here (weight 0.4). With an ADJUNCT and no COMMOD it goes to np081 (weight 1.6), provided
// it also has one of the flags listed there.
ParseNode *test_np080_pastp(ParseNode *t) {
  return pass_if(!has(t, PERFECT) && (!has_child_role(t, ADJUNCT) || has(t, COMMOD)), t);
}

ParseNode *test_np081_pastp(ParseNode *t) {
  return pass_if(has_child_role(t, ADJUNCT) && !has(t, COMMOD) && any_of(t, {PSIMOD, PRMOD, PSMOD, PSMODS, HAVESLOT}) &&
                     !epred_is(t, "come"),
                 t);
}

ParseNode *test_np082_np(ParseNode *t) {
  return pass_if((t->POS != PRON || one_of(pred_text(t), {"that", "everything", "anything", "something", "nothing"})) &&
                     !has(t, PSMOD) && !has(t, XMOD) && no_mods(t),
                 t);
}

ParseNode *test_np082_pastp(ParseNode *t) {
  return pass_if(one_of(t->EPRED, {"make", "find", "leave", "need", "write", "use"}), t);
}

ParseNode *test_np083_np(ParseNode *t) {
  return pass_if(one_of(pred_text(t), {"everything", "anything", "something", "nothing"}) && !has(t, PSMOD) &&
                     !has(t, XMOD) && no_mods(t),
                 t);
}

// Excludes the six verbs that np082 accepts, so a phrase like "something made" is not built by
// both rules. "call" and "name" are excluded too; np106 is the test that asks for them.
ParseNode *test_np083_pastp(ParseNode *t) {
  return pass_if(!one_of(t->EPRED, {"call", "make", "find", "leave", "need", "write", "use", "name"}), t);
}

ParseNode *test_np084_np(ParseNode *t) {
  return pass_if(dict_is(t, "those") && !has(t, PSMOD) && !has(t, XMOD) && no_mods(t), t);
}

// np086 is the same rule for a participle that does have PRMOD, so a PRMOD participle is weighed
// 1.7 there and a plain one 0.5 here.
ParseNode *test_np085_pastp(ParseNode *t) {
  return pass_if(!any_of(t, {PSMOD, PSMODS, XMOD, BEVERB, PSIMOD, HAVESLOT, PRMOD}) && !any_child(t, {OBJ, OCOMP}), t);
}

ParseNode *test_np085_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !any_of(t, {DEF, INDEF, RESTRIC, PSMOD, KNUM}) && no_mods(t), t);
}

ParseNode *test_np086_pastp(ParseNode *t) {
  return pass_if(!any_of(t, {PSMOD, PSMODS, XMOD, BEVERB, PSIMOD, HAVESLOT}) && has(t, PRMOD), t);
}

// A head that no clause, infinitive, adverb or prepositional phrase follows yet.
static bool no_post_modifier(const ParseNode *t) { return !any_child(t, {TO_INF_NODE, MODS, RELCL, ADJUNCT}); }

ParseNode *test_np090_np(ParseNode *t) {
  return pass_if(!any_of(t, {QUESFLAG, KNUM, XMOD, QUOTED}) && no_post_modifier(t) &&
                     !in_table(pred_text(t), kRelativeHeads),
                 t);
}

ParseNode *test_np090_rlcl(ParseNode *t) { return pass_if(has(t, RESTRIC) && !has(t, QUESFLAG) && !has(t, HAVESUBJ), t); }

// Takes just the five heads that np090 refuses, such as "the way we work". KNUM is not refused
// here as it is in np090, so "one" can pass even when marked as a number.
ParseNode *test_np091_np(ParseNode *t) {
  return pass_if(!any_of(t, {QUESFLAG, SBEGIN, XMOD, QUOTED}) && no_post_modifier(t) &&
                     in_table(pred_text(t), kRelativeHeads),
                 t);
}

ParseNode *test_np091_rlcl(ParseNode *t) {
  return pass_if(has(t, RESTRIC) && !has(t, QUESFLAG) && !has(t, HAVESUBJ) &&
                     !(has_child_role(t, SUBJ) && has_child_role(t, A_NODE)),
                 t);
}

// Needs both a modifier after the head and XMOD. np098 is the opposite case, with neither, and
// np099 accepts either one but refuses a head that already has a RELCL child.
ParseNode *test_np095_np(ParseNode *t) {
  return pass_if(!has(t, QUESFLAG) && !no_post_modifier(t) && has(t, XMOD) && !has(t, KNUM) && !has(t, QUOTED), t);
}

ParseNode *test_np098_np(ParseNode *t) {
  return pass_if(!any_of(t, {QUESFLAG, XMOD, QUOTED, KNUM}) && no_post_modifier(t), t);
}

ParseNode *test_np099_np(ParseNode *t) {
  return pass_if(!has(t, QUESFLAG) && !has_child_role(t, RELCL) &&
                     (any_child(t, {TO_INF_NODE, MODS, ADJUNCT}) || has(t, XMOD)) && !has(t, QUOTED) && !has(t, KNUM),
                 t);
}

ParseNode *test_np099_rlcl(ParseNode *t) { return pass_if(has(t, RESTRIC) && !has(t, QUESFLAG), t); }

ParseNode *test_np105_avp(ParseNode *t) { return pass_if(one_of(pred_text(t), {"either", "neither", "both"}), t); }

ParseNode *test_np106_np(ParseNode *t) {
  return pass_if(t->POS == NOUN && !has(t, PSMOD) && !has(t, XMOD) && no_mods(t), t);
}

ParseNode *test_np106_pastp(ParseNode *t) { return pass_if(pred_is(t, "call") || pred_is(t, "name"), t); }

// "call" and "name" are left to np106. The other participles must also have one of the two pattern
// bits set, so an ordinary verb without them is refused.
ParseNode *test_np107_pastp(ParseNode *t) {
  return pass_if(!pred_is(t, "call") && !pred_is(t, "name") && (test_pattern_bit(t, 19) || test_pattern_bit(t, 20)), t);
}

// ---- rule file 1: builds ----

namespace {

// A noun phrase made of its one constituent: category NP, the rule constant.
ParseNode *noun_phrase_of(const char *name, ParseNode *const *c, double weight) {
  // The last two arguments of finish_build() are the number of constituents and the index of the
  // one the result was copied from. They must agree with the rule's shape, here 1 and 0; in rules
  // whose head comes second they are 2 and 1.
  ParseNode *r = copy_head(c[0]);
  set_cat(r, NP);
  return finish_build(r, name, weight, c, 1, 0);
}

// The determiner (constituent 1) gives the noun phrase (2) its definiteness
// and is not kept: the Korean has no article.
ParseNode *determined_np(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  copy_feature(r, DEF, c[0]);
  copy_feature(r, INDEF, c[0]);
  return r;
}

// An adverb before the noun phrase, under MODS; np036 to np041.
ParseNode *focused(const char *name, ParseNode *const *c, double weight, bool auxrule) {
  // The adverb's QUESFLAG has to be copied over, because the result is headed by the noun phrase
  // and later tests read the flag from the result, not from its children. AUXRULE is set for np039
  // alone.
  ParseNode *r = premodified(c);
  copy_feature(r, QUESFLAG, c[0]);
  if (auxrule) set_indic(r, AUXRULE, true);
  attach_child(r, MODS, c[0]);
  return finish_build(r, name, weight, c, 2, 1);
}

}  // namespace

// Turns a coordinated number phrase back into a NOUN, so that it can stand where rules expect a
// noun and not a finished noun phrase.
ParseNode *np011(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, NOUN);
  return finish_build(r, "np011", 1.1, c, 1, 0);
}

ParseNode *np013(ParseNode *const *c) { return noun_phrase_of("np013", c, 1.029); }

ParseNode *np014(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, NP);
  set_indic(r, AJPNEG, true);  // "nothing" negates what it stands in
  return finish_build(r, "np014", 1.029, c, 1, 0);
}

ParseNode *np015(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, NP);
  // Changing the part of speech matters to later tests: many of them refuse PRON or VERB, and the
  // result must be able to pass them as a noun.
  set_pos(r, NOUN);
  set_indic(r, OBJP, true);
  return finish_build(r, "np015", 0.7, c, 1, 0);
}

ParseNode *np016(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, NP);
  set_indic(r, DEF, true);
  set_indic(r, OBJP, true);
  return finish_build(r, "np016", 1.1, c, 1, 0);
}

// "the living": the participle stands for the people (or things) it
// describes, which the Korean must name after the clause.
ParseNode *np018(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_cat(r, NP);
  set_indic(r, DEF, true);
  set_indic(r, OBJP, true);
  set_complz(r, kNp018Head);
  return finish_build(r, "np018", 0.25, c, 2, 1);
}

// A demonstrative is no article: Korean keeps it (이 도구, 그 창), so it
// modifies the noun as the adjective it also is (np031), never dropped here.
static bool demonstrative(const ParseNode *t) { return one_of(pred_text(t), {"this", "that", "these", "those"}); }

// Nor is a determiner that counts or distributes ("each row" 각 행, "both
// tables" 두 표): without it the noun says one thing or an unnamed many. It
// stays under AMODS as the adjective the lattice looked it up as.
static void keep_as_determiner(ParseNode *r, const ParseNode *word) {
  // The determiner is copied before it is relabelled, so the word passed in keeps its own part of
  // speech and category; only the copy hung under AMODS becomes an adjective.
  ParseNode *kept = copy_parse_tree(word);
  set_pos(kept, ADJ);
  set_cat(kept, AJP);
  attach_child(r, AMODS, kept);
}

// A unit of time is left to the adjective reading of the word (np031):
// "each time" and "every day" after an object say how often (매번, 매일),
// which the adverbial of time does, not a noun phrase that the object's
// compound would swallow.
static ParseNode *kept_or_dropped(ParseNode *const *c) {
  ParseNode *r = determined_np(c);
  // In "each row" the word is kept under AMODS as well as giving its flags. In "each time" the
  // noun has TIME, so only DEF and INDEF are taken over and the word itself is not kept in this
  // reading.
  if (is_quantifying_determiner(c[0]->EPRED) && !has(c[1], TIME)) keep_as_determiner(r, c[0]);
  return r;
}

ParseNode *np020(ParseNode *const *c) {
  // The tests let demonstratives through, so the build has to refuse them; null means np020 makes
  // no phrase. The check comes before anything is copied.
  if (demonstrative(c[0])) return nullptr;
  return finish_build(kept_or_dropped(c), "np020", kNoRuleWeight, c, 2, 1);
}
ParseNode *np021(ParseNode *const *c) {
  if (demonstrative(c[0])) return nullptr;
  return finish_build(kept_or_dropped(c), "np021", 0.7, c, 2, 1);
}

// "the rich": the adjective becomes a noun phrase of either number.
ParseNode *np025(ParseNode *const *c) {
  ParseNode *r = determined_np(c);
  // Setting both numbers keeps "the rich" from being plural-only. SUBJP and OBJP let an adjective
  // serve as subject or object, which its copied flags would not guarantee.
  for (int f : {PLUR, SINGULAR, SUBJP, OBJP}) set_indic(r, f, true);
  set_cat(r, NP);
  return finish_build(r, "np025", kNoRuleWeight, c, 2, 1);
}

ParseNode *np032(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  set_indic(r, QUESFLAG, true);
  attach_child(r, AMODS, c[0]);
  return finish_build(r, "np032", 1.23, c, 2, 1);
}

// INDEF marks the phrase as determined, so a second adjective or determiner is refused by tests
// such as np030 and np020. "every" and "all" differ in number, so both number flags are set
// instead of choosing one.
ParseNode *np033(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  for (int f : {INDEF, SINGULAR, PLUR}) set_indic(r, f, true);
  // A negation on either side is kept: if only the determiner or only the noun phrase has NEG, the
  // result still has it.
  set_indic(r, NEG, has(c[0], NEG) || has(c[1], NEG));
  copy_feature(r, QUESFLAG, c[0]);
  copy_feature(r, AJPNEG, c[0]);
  attach_child(r, AMODS, c[0]);
  return finish_build(r, "np033", 6.63, c, 2, 1);
}

ParseNode *np034(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  set_indic(r, INDEF, true);
  copy_feature(r, AJPNEG, c[0]);
  attach_child(r, AMODS, c[0]);
  return finish_build(r, "np034", 2.53, c, 2, 1);
}

ParseNode *np035(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  set_indic(r, INDEF, true);
  copy_feature(r, QUESFLAG, c[0]);
  attach_child(r, AMODS, c[0]);
  return finish_build(r, "np035", 1.53, c, 2, 1);
}

ParseNode *np036(ParseNode *const *c) { return focused("np036", c, 1.6, false); }
ParseNode *np037(ParseNode *const *c) { return focused("np037", c, 0.8, false); }
ParseNode *np038(ParseNode *const *c) { return focused("np038", c, 0.2, false); }
ParseNode *np039(ParseNode *const *c) { return focused("np039", c, 0.05, true); }
ParseNode *np040(ParseNode *const *c) { return focused("np040", c, 1.6, false); }
ParseNode *np041(ParseNode *const *c) { return focused("np041", c, 1.6, false); }

// "not a word": the negation goes onto the noun phrase; "not" is not kept.
ParseNode *np042(ParseNode *const *c) {
  ParseNode *r = premodified(c);
  set_indic(r, NEG, true);
  return finish_build(r, "np042", 0.2, c, 2, 1);
}

// For an adverb behind the noun phrase. The PSMOD mark and the MODS child both block later rules:
// once "also" has been attached, no_mods() fails and np060, for example, cannot add an infinitive.
static ParseNode *adverb_after(const char *name, ParseNode *const *c, double weight) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, MODS, c[1]);
  return finish_build(r, name, weight, c, 2, 0);
}

ParseNode *np043(ParseNode *const *c) { return adverb_after("np043", c, 0.3); }
ParseNode *np044(ParseNode *const *c) { return adverb_after("np044", c, 1.5); }

ParseNode *np060(ParseNode *const *c) {
  ParseNode *r = post_modified_head(c);
  // ATTACH is what sets this build apart from np061 and np062, which hang the infinitive under the
  // same TOINF role with other weights.
  set_indic(r, ATTACH, true);
  attach_child(r, TOINF, c[1]);
  return finish_build(r, "np060", 1.3, c, 2, 0);
}

ParseNode *np061(ParseNode *const *c) { return post_modified("np061", c, TOINF, 4.3); }
ParseNode *np062(ParseNode *const *c) { return post_modified("np062", c, TOINF, 3.8); }
ParseNode *np070(ParseNode *const *c) { return post_modified("np070", c, PARTCL, 1.3); }
ParseNode *np071(ParseNode *const *c) { return post_modified("np071", c, PARTCL, 0.3); }
ParseNode *np072(ParseNode *const *c) { return post_modified("np072", c, PARTCL, 0.3); }
ParseNode *np080(ParseNode *const *c) { return post_modified("np080", c, PARTCL, 0.4); }
ParseNode *np081(ParseNode *const *c) { return post_modified("np081", c, PARTCL, 1.6); }
ParseNode *np083(ParseNode *const *c) { return post_modified("np083", c, PARTCL, 1.5); }
ParseNode *np084(ParseNode *const *c) { return post_modified("np084", c, PARTCL, 3.5); }
ParseNode *np107(ParseNode *const *c) { return post_modified("np107", c, PARTCL, 0.8); }

// The participle goes under VMODS, not AMODS. The head tests of np045, np046 and np048 refuse a
// VMODS child, so no further noun is placed in front of "deleted files"; np047 does not check it,
// so a number still can be.
static ParseNode *participle_before(const char *name, ParseNode *const *c, double weight) {
  ParseNode *r = premodified(c);
  set_indic(r, PRVMOD, true);
  attach_child(r, VMODS, c[0]);
  return finish_build(r, name, weight, c, 2, 1);
}

ParseNode *np085(ParseNode *const *c) { return participle_before("np085", c, 0.5); }
ParseNode *np086(ParseNode *const *c) { return participle_before("np086", c, 1.7); }

// 1 when the word after the noun phrase is the conjunction that pairs with
// the adverb before it ("both the file and ...", "either a file or ..."):
// the adverb belongs to that coordination, not to this phrase.
static bool correlative_follows(const ParseNode *adverb, const ParseNode *np) {
  // Looks at the word right after the phrase's last one. In "both files and folders" the phrase
  // "files" is followed by "and", so the answer is true; with no conjunction there, as at the end
  // of a sentence, it is false.
  const ParseNode *conj = lattice_entry(np->end + 1, CONJ);
  if (conj == nullptr) return false;
  const char *partner = pred_is(adverb, "both") ? "and" : pred_is(adverb, "either") ? "or" : "nor";
  return std::strcmp(conj->EPRED, partner) == 0;
}

// "either", "neither", "both" before a noun phrase that its conjunction does
// not follow: "neither" leaves its negation on the phrase as "nothing" does
// (np014), so that the sentence comes out negative; a determiner Korean says
// ("both tables" 두 표) is kept. Before a conjunct it is only scored.
ParseNode *np105(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  // "neither" is handled first and is never kept as a determiner; the AJPNEG mark carries its
  // meaning. "both tables" with no "and" after it reaches the second branch and keeps "both" under
  // AMODS.
  if (pred_is(c[0], "neither")) set_indic(r, AJPNEG, true);
  else if (is_quantifying_determiner(pred_text(c[0])) && !correlative_follows(c[0], c[1])) keep_as_determiner(r, c[0]);
  return finish_build(r, "np105", 1.5, c, 2, 1);
}

// ---- rule file 2: tests ----

ParseNode *test_np110_np1(ParseNode *t) { return pass_if(!has(t, COORDED) && no_mods(t), t); }
ParseNode *test_np110_conj(ParseNode *t) { return pass_if(has(t, CCONJ) && dict_is(t, "and"), t); }
ParseNode *test_np111_conj(ParseNode *t) {
  return pass_if(has(t, CCONJ) && !dict_is(t, "and") && !dict_is(t, "but"), t);
}

// The predicate of a coordinated phrase is its own conjunction or comma, and that is what
// separates this test from np119: "a and b" comes here, "a, b" goes there.
ParseNode *test_np117_np1(ParseNode *t) {
  return pass_if(has(t, COORDED) && !pred_is(t, ",") && !has_child_role(t, ADJUNCT), t);
}
ParseNode *test_np119_np1(ParseNode *t) {
  return pass_if(has(t, COORDED) && pred_is(t, ",") && !has_child_role(t, ADJUNCT), t);
}
// For mixed coordinations: a phrase joined by something other than "and" or a comma, such as "a or
// b", which np130_conj then lets an "and" follow. np131_np2 accepts the same kind of phrase on the
// right-hand side.
ParseNode *test_np130_np1(ParseNode *t) {
  return pass_if(has(t, COORDED) && no_mods(t) && !pred_is(t, "and") && !pred_is(t, ","), t);
}
ParseNode *test_np130_conj(ParseNode *t) { return pass_if(has(t, CCONJ) && pred_is(t, "and"), t); }
ParseNode *test_np131_np2(ParseNode *t) { return pass_if(has(t, COORDED) && !pred_is(t, "and") && !pred_is(t, ","), t); }

// A last conjunct: a plain noun phrase, or an "and"/"or" coordination that
// the comma list ends in.
static bool last_conjunct(const ParseNode *t) { return !has(t, COORDED) || pred_is(t, "and") || pred_is(t, "or"); }

ParseNode *test_np135_np2(ParseNode *t) { return pass_if(last_conjunct(t), t); }
ParseNode *test_np138_np2(ParseNode *t) { return pass_if(last_conjunct(t) && !has(t, COMMOD), t); }

ParseNode *test_np150_np(ParseNode *t) { return pass_if(no_mods(t) && !has_child_role(t, ADJUNCT) && !has(t, XMOD), t); }
// np150 and np151 divide adjective phrases with PSIMOD by whether they have an A_NODE child; "full
// of water" has its argument there and comes here.
ParseNode *test_np150_ajp(ParseNode *t) {
  return pass_if(has(t, PSIMOD) && has_child_role(t, A_NODE) && !has(t, XMOD), t);
}
ParseNode *test_np151_ajp(ParseNode *t) {
  return pass_if(has(t, PSIMOD) && !has_child_role(t, A_NODE) && !has(t, XMOD), t);
}

ParseNode *test_np152_np(ParseNode *t) {
  return pass_if(!has(t, PSMOD) && !has(t, XMOD) && no_mods(t) && !has_child_role(t, ADJUNCT) &&
                     (dict_is(t, "those") || dict_is(t, "these") ||
                      one_of(pred_text(t), {"something", "nothing", "anything", "everything"})),
                 t);
}

ParseNode *test_np152_ajp(ParseNode *t) {
  return pass_if(!one_of(pred_text(t), {"that", "this", "which"}) && !has(t, RESTRIC) && !has(t, QUESFLAG), t);
}

ParseNode *test_np153_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !has(t, RESTRIC) && !any_child(t, {MODS, ADJUNCT, AMODS}) && !has(t, XMOD), t);
}

// An adjective phrase with its own argument after it ("full of water").
static bool psimod_with_argument(const ParseNode *t) { return has(t, PSIMOD) && has_child_role(t, A_NODE); }

// Phrases that np150 takes are refused first, then one modifier flag is required. np154 has the
// same refusals but needs both flags absent, so a modified adjective and a bare one never pass the
// same test of the two.
ParseNode *test_np153_ajp(ParseNode *t) {
  return pass_if(!psimod_with_argument(t) && (has(t, PSMOD) || has(t, PRMOD)) && !has(t, RESTRIC) && !has(t, QUESFLAG),
                 t);
}
ParseNode *test_np154_ajp(ParseNode *t) {
  return pass_if(!psimod_with_argument(t) && !any_of(t, {PSMOD, PRMOD, RESTRIC, QUESFLAG}), t);
}

// An AMODS child is not refused here, unlike in np153 and np156, so "new files available" can
// still form with "new" already attached in front.
ParseNode *test_np155_np(ParseNode *t) {
  return pass_if(t->POS != PRON && no_mods(t) && !has_child_role(t, ADJUNCT) && !has(t, XMOD), t);
}
ParseNode *test_np155_ajp(ParseNode *t) {
  return pass_if(one_of(t->EPRED, {"east", "west", "south", "north", "else", "available", "possible"}), t);
}
ParseNode *test_np156_np(ParseNode *t) {
  return pass_if(t->POS != PRON && !any_child(t, {MODS, ADJUNCT, AMODS}) && !has(t, XMOD), t);
}
ParseNode *test_np156_ajp(ParseNode *t) { return pass_if(epred_is(t, "here") || epred_is(t, "there"), t); }
ParseNode *test_np158_np(ParseNode *t) { return pass_if(t->POS != PRON && !has(t, PSMOD) && no_mods(t), t); }
ParseNode *test_np167_np(ParseNode *t) { return pass_if(t->POS != VERB && has(t, PSMOD), t); }
ParseNode *test_np170_np(ParseNode *t) { return pass_if(has(t, PRMOD) || has(t, PSMOD), t); }
ParseNode *test_np170_avp(ParseNode *t) { return pass_if(!one_of(t->EPRED, {"and", "or", "but"}), t); }

// ---- rule file 2: builds ----

// A noun phrase handed on as a conjunct, unchanged.
static ParseNode *pass_through(const char *name, ParseNode *const *c) {
  // The category and all marks stay as they were, so the new node differs from its constituent
  // only in what finish_build() records, without a weight of the rule's own.
  return finish_build(copy_head(c[0]), name, kNoRuleWeight, c, 1, 0);
}

ParseNode *np108(ParseNode *const *c) { return pass_through("np108", c); }
ParseNode *np109(ParseNode *const *c) { return pass_through("np109", c); }

// The noun phrase (constituent 1) with the adjective phrase after it under AMODS.
static ParseNode *adjective_after(ParseNode *const *c, int adjective) {
  ParseNode *r = copy_head(c[0]);
  // PSMOD records that something now follows the noun. np152 and np158 refuse a phrase that has
  // it, so neither can add a second adjective to its own result, while np167 requires it.
  set_indic(r, PSMOD, true);
  attach_child(r, AMODS, c[adjective]);
  return r;
}

ParseNode *np152(ParseNode *const *c) { return finish_build(adjective_after(c, 1), "np152", 2.8, c, 2, 0); }
// The very small weight is for a bare adjective after any noun. "available" passes np154's
// adjective test as well as np155's, and the two builds then weigh it 0.091 and 2.8.
ParseNode *np154(ParseNode *const *c) { return finish_build(adjective_after(c, 1), "np154", 0.091, c, 2, 0); }
ParseNode *np155(ParseNode *const *c) { return finish_build(adjective_after(c, 1), "np155", 2.8, c, 2, 0); }
ParseNode *np156(ParseNode *const *c) { return finish_build(adjective_after(c, 1), "np156", 1.2, c, 2, 0); }

ParseNode *np158(ParseNode *const *c) {
  // The adjective is the third constituent, so its index is 2; the middle one is counted in
  // finish_build() but not attached.
  ParseNode *r = adjective_after(c, 2);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "np158", 0.2, c, 3, 0);
}

// The second constituent is counted but not attached. The build leaves just one mark, SUBJP, so
// that a noun phrase with something after it can act as a subject.
ParseNode *np167(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, SUBJP, true);
  return finish_build(r, "np167", 0.8, c, 2, 0);
}

// The test for this rule does not look at MODS, and the copied head keeps the PRMOD or PSMOD that
// the test asks for, so a further adverb can be added to the result in the same way.
ParseNode *np170(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  attach_child(r, MODS, c[1]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "np170", 0.1, c, 2, 0);
}

}  // namespace vorlam
