// Rule file 3: determiner, adjective-phrase and adverb-phrase rules.
//
// Word compares are exact and case-sensitive; a tree without a PRED text
// reads as "" (pred_text), so a "one of" test refuses it and a "none of"
// test passes it.
#include "engine/grammar/modifier_rules.h"

#include "engine/grammar/build_steps.h"
#include "engine/grammar/grammar_checks.h"

namespace vorlam {

using namespace sym;
using steps::epred;
using steps::from_both;
using steps::from_either;
using steps::has;
using steps::implies;
using steps::in_list;
using steps::pass_if;
using steps::pass_through;
using steps::recategorise;
using steps::text_is;

const char *const kPossessiveWords[6] = {"my", "your", "his", "her", "their", "our"};

namespace {

// Adverbs that ajp040 leaves to the rules made for them (ajp041 to ajp048)
// or that modify no adjective at all.
const char *const kNotPlainDegreeAdverbs[] = {
    "either", "neither", "both", "not", "no",    "only",   "very", "just",   "so",  "much",   "how",   "and",   "but",
    "even",   "quite",   "in",   "on",  "there", "any",    "or",   "little", "seldom", "rare", "hard", "scarce"};
// Degree and focus adverbs of ajp041 ("very big", "how old", "too young").
const char *const kDegreeAdverbs[] = {"either", "neither", "both", "very", "only", "just",  "so",
                                      "much",   "how",     "almost", "quite", "too", "even", "little"};
// Before a coordination of adjectives (ajp042).
const char *const kCorrelativeAdverbs[] = {"either", "neither", "both"};
// Negation (ajp043) and its adverbs of near-negation (ajp044).
const char *const kNegationAdverbs[] = {"not", "no"};
const char *const kNearNegationAdverbs[] = {"seldom", "hard", "rare", "scarce"};
// Before a comparative (ajp045).
const char *const kComparativeAdverbs[] = {"much", "far", "still"};
// Before a number (ajp046); ajp047 takes every other adverb before one.
const char *const kNumberFocusAdverbs[] = {"only", "just", "about", "nearly"};
// "a", and the words ajp011 turns into "any" with a negation.
const char *const kNotPlainAdjectives[] = {"a", "no", "neither"};
const char *const kNegatingAdjectives[] = {"no", "neither"};
// The adjectives that make a plural noun phrase after "the" (ajp013).
const char *const kPeopleAdjectives[] = {"old", "young", "rich", "poor"};
// Adverbs that modify another adverb (avp013: "very quickly", "how often").
const char *const kAdverbModifiers[] = {"much", "very", "quite", "so", "too", "even", "how", "just", "far"};
// Words an adverb phrase of avp013 may not be, and those avp014 may not
// follow or be.
const char *const kPrepositionAdverbs[] = {"in", "on", "about"};
const char *const kNotModifyingAdverbs[] = {"much", "very", "so", "too", "not"};
const char *const kInOn[] = {"in", "on"};
// A time noun phrase that is an adverb alone ("Monday", "yesterday").
const char *const kTimeWordsAlone[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday",  "yesterday"};
// Time nouns that are no adverb phrase by themselves ("the day", "the past").
// A date is a value a text names or asks for ("Enter the due date"), not
// the time a deed happens: read as one, it left the verb without its object.
const char *const kTimeWordsNotAdverb[] = {"day", "time", "today", "present", "past", "date"};
// Words that never begin a coordinated adverb phrase as its modifier.
const char *const kAndBut[] = {"and", "but"};

bool no_degree_target(const ParseNode *tree) { return !in_list(pred_text(tree), kPossessiveWords); }

// An adverb (constituent 1) before an adjective phrase (constituent 2):
// PRMOD, QUESFLAG from either, the adverb under MODS.
ParseNode *adverb_on_adjective(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = steps::copy_head(c[1]);
  set_indic(r, PRMOD, true);
  from_either(r, QUESFLAG, c[0], c[1]);
  attach_child(r, MODS, c[0]);
  return finish_build(r, name, weight, c, 2, 1);
}

// Adverb coordinations made on a comma: PRED "and", ADV1 and ADV2 from
// either conjunct, COORDED; the first conjunct itself or its conjuncts.
ParseNode *comma_adverbs(ParseNode *const *c, bool flatten, const char *name, double weight) {
  ParseNode *r = steps::copy_joiner(c[1], AVP);
  steps::set_pred_word(r, "and");
  from_either(r, ADV1, c[0], c[2]);
  from_either(r, ADV2, c[0], c[2]);
  if (flatten)
    steps::attach_flattened(r, c[0]);
  else
    attach_child(r, CMODS, c[0]);
  attach_child(r, CMODS, c[2]);
  return finish_build(r, name, weight, c, 3, 1);
}

}  // namespace

// ---- tests ----

ParseNode *det010_adj(ParseNode *tree) { return pass_if(text_is(pred_text(tree), "a"), tree); }

ParseNode *ajp006_np(ParseNode *tree) {
  return pass_if(has(tree, KNUM) && (has(tree, PRMOD) || has(tree, PSIMOD)) && !has_child_role(tree, ADJUNCT) &&
                     !has_child_role(tree, AMODS) && !has_child_role(tree, NMODS),
                 tree);
}

ParseNode *ajp007_np(ParseNode *tree) {
  return pass_if((has(tree, TIME) || has(tree, UNIT)) && (has(tree, PRMOD) || has(tree, PSIMOD)), tree);
}

ParseNode *ajp010_adj(ParseNode *tree) { return pass_if(!in_list(epred(tree), kNotPlainAdjectives), tree); }
ParseNode *ajp011_adj(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kNegatingAdjectives), tree); }
ParseNode *ajp013_adj(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kPeopleAdjectives), tree); }

ParseNode *ajp020_ajp(ParseNode *tree) {
  return pass_if(!has(tree, RESTRIC) && !has(tree, COORDED) && !has(tree, PSMOD), tree);
}

ParseNode *ajp040_avp(ParseNode *tree) {
  return pass_if(!has(tree, COMPR) && !has(tree, UNIT) && !has(tree, TIME) &&
                     !in_list(epred(tree), kNotPlainDegreeAdverbs),
                 tree);
}

ParseNode *ajp040_ajp(ParseNode *tree) {
  return pass_if(!has(tree, KNUM) && !has(tree, COORDED) && !has(tree, RESTRIC) && !has(tree, PSMOD) &&
                     no_degree_target(tree),
                 tree);
}

ParseNode *ajp041_avp(ParseNode *tree) {
  return pass_if(!has(tree, COMPR) && !has(tree, UNIT) && in_list(epred(tree), kDegreeAdverbs), tree);
}

// "many" is the one restrictive adjective a degree adverb takes ("how many").
ParseNode *ajp041_ajp(ParseNode *tree) {
  return pass_if(!has(tree, KNUM) && !has(tree, COORDED) && (!has(tree, RESTRIC) || text_is(pred_text(tree), "many")) &&
                     !has(tree, COMPR) && implies(tree, PSMOD, PSIMOD) && !has_child_role(tree, MODS) &&
                     no_degree_target(tree),
                 tree);
}

ParseNode *ajp042_avp(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kCorrelativeAdverbs), tree); }

ParseNode *ajp042_ajp(ParseNode *tree) {
  return pass_if(has(tree, COORDED) && !has(tree, KNUM) && !has(tree, RESTRIC) && !has(tree, COMPR) &&
                     !has(tree, PSMOD) && no_degree_target(tree),
                 tree);
}

ParseNode *ajp043_avp(ParseNode *tree) { return pass_if(in_list(epred(tree), kNegationAdverbs), tree); }
ParseNode *ajp043_ajp(ParseNode *tree) { return pass_if(implies(tree, PSMOD, PSIMOD) && !has(tree, RESTRIC), tree); }
ParseNode *ajp044_avp(ParseNode *tree) { return pass_if(in_list(epred(tree), kNearNegationAdverbs), tree); }
ParseNode *ajp045_avp(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kComparativeAdverbs), tree); }

ParseNode *ajp045_ajp(ParseNode *tree) {
  return pass_if(has(tree, COMPR) && !has(tree, KNUM) && !has(tree, COORDED) && !has(tree, RESTRIC) &&
                     !has(tree, PSMOD) && !has_child_role(tree, MODS),
                 tree);
}

ParseNode *ajp046_avp(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kNumberFocusAdverbs), tree); }
ParseNode *ajp046_ajp(ParseNode *tree) { return pass_if(has(tree, KNUM), tree); }
ParseNode *ajp047_avp(ParseNode *tree) { return pass_if(!in_list(pred_text(tree), kNumberFocusAdverbs), tree); }
ParseNode *ajp048_avp(ParseNode *tree) { return pass_if(text_is(epred(tree), "time") && has(tree, PSIMOD), tree); }

ParseNode *presp050_ajp(ParseNode *tree) {
  return pass_if(!text_is(pred_text(tree), "any") && !has(tree, PREDIC) && !has(tree, PSMOD) && !has(tree, XMOD),
                 tree);
}

ParseNode *presp050_presp(ParseNode *tree) {
  return pass_if(!has(tree, DEF) && !has(tree, INDEF) && !has(tree, HAVESLOT), tree);
}

ParseNode *presp051_presp(ParseNode *tree) { return pass_if(!has(tree, DEF) && !has(tree, INDEF), tree); }
ParseNode *ajp085_ajp1(ParseNode *tree) { return pass_if(has(tree, COORDED) && has(tree, COMMOD), tree); }
ParseNode *ajp094_verb(ParseNode *tree) { return pass_if(has(tree, PASTPFORM), tree); }
ParseNode *ajp097_noun(ParseNode *tree) { return pass_if(has(tree, PRNOUN) && !has(tree, QUOTED), tree); }

ParseNode *avp010_adv(ParseNode *tree) { return pass_if(!has(tree, PSIMOD) && !has(tree, TIME), tree); }

ParseNode *avp011_adv(ParseNode *tree) {
  return pass_if(!has(tree, HAVESLOT) && (has(tree, PSIMOD) || has(tree, TIME)) && !has(tree, POSSESIVE), tree);
}

ParseNode *avp012_adv(ParseNode *tree) {
  return pass_if(has(tree, HAVESLOT) && (has(tree, PSIMOD) || has(tree, TIME)) && !has(tree, POSSESIVE), tree);
}

ParseNode *avp013_adv(ParseNode *tree) {
  return pass_if(in_list(epred(tree), kAdverbModifiers) && !has(tree, PSIMOD), tree);
}

ParseNode *avp013_avp(ParseNode *tree) {
  return pass_if(!has(tree, COMMOD) && !has(tree, PRMOD) && !in_list(epred(tree), kPrepositionAdverbs), tree);
}

ParseNode *avp014_avp(ParseNode *tree) {
  return pass_if(has(tree, ADV1) && !has(tree, PSIMOD) && !has(tree, QUESFLAG) &&
                     !in_list(epred(tree), kNotModifyingAdverbs),
                 tree);
}

ParseNode *avp014_adv(ParseNode *tree) { return pass_if(!in_list(epred(tree), kInOn), tree); }

ParseNode *avp017_np(ParseNode *tree) {
  bool marked = has_child_role(tree, AMODS) || has(tree, INDEF) || has(tree, PSIMOD) ||
                has_child_role(tree, ADJUNCT) || in_list(pred_text(tree), kTimeWordsAlone);
  return pass_if(has(tree, TIME) && implies(tree, PLUR, SINGULAR) && !has(tree, QUESFLAG) && !has(tree, PRVMOD) &&
                     implies(tree, PSMOD, PSIMOD) && marked && !in_list(epred(tree), kTimeWordsNotAdverb),
                 tree);
}

ParseNode *avp018_np(ParseNode *tree) {
  bool marked = has_child_role(tree, AMODS) || has_child_role(tree, NMODS) || has(tree, INDEF) ||
                has(tree, PSIMOD) || has_child_role(tree, ADJUNCT);
  return pass_if(has(tree, UNIT) && !has(tree, QUESFLAG) && !has(tree, PRVMOD) && implies(tree, PSMOD, PSIMOD) &&
                     marked,
                 tree);
}

ParseNode *avp019_np(ParseNode *tree) {
  bool marked = has_child_role(tree, AMODS) || has(tree, INDEF) || has(tree, PSIMOD) || has(tree, PLUR) ||
                has_child_role(tree, ADJUNCT);
  return pass_if((has(tree, TIME) || has(tree, UNIT) || text_is(epred(tree), "day")) &&
                     !text_is(epred(tree), "time") && has(tree, QUESFLAG) && !has(tree, PSMOD) && marked,
                 tree);
}

ParseNode *avp020_np(ParseNode *tree) {
  return pass_if(text_is(epred(tree), "now") && !has(tree, PSMOD) && !has_child_role(tree, AMODS) &&
                     !has_child_role(tree, MODS),
                 tree);
}

ParseNode *avp021_conj(ParseNode *tree) { return pass_if(text_is(pred_text(tree), "if"), tree); }

ParseNode *avp025_avp1(ParseNode *tree) {
  return pass_if(has(tree, ADV1) && !in_list(pred_text(tree), kAndBut), tree);
}

ParseNode *avp025_avp2(ParseNode *tree) { return pass_if(!has(tree, ADV1) && !has(tree, COORDED), tree); }
ParseNode *avp027_avp1(ParseNode *tree) { return pass_if(has(tree, COORDED) && !has(tree, ADV1), tree); }
ParseNode *avp030_avp1(ParseNode *tree) { return pass_if(!has(tree, ADV1), tree); }

// ---- builds: determiner and adjective phrases ----

ParseNode *det010(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[0]);
  set_cat(r, DET);
  set_pos(r, DET);
  set_indic(r, INDEF, true);
  return finish_build(r, "det010", kNoRuleWeight, c, 1, 0);
}

// A noun phrase or pronoun used as an adjective phrase.
static ParseNode *noun_as_adjective(ParseNode *const *c, bool restrictive, const char *name, double weight) {
  ParseNode *r = steps::copy_head(c[0]);
  set_pos(r, NOUN);
  set_cat(r, AJP);
  if (restrictive) set_indic(r, RESTRIC, true);
  return finish_build(r, name, weight, c, 1, 0);
}

ParseNode *ajp006(ParseNode *const *c) { return noun_as_adjective(c, true, "ajp006", 1.5); }
ParseNode *ajp007(ParseNode *const *c) { return noun_as_adjective(c, true, "ajp007", 0.3); }
ParseNode *ajp008(ParseNode *const *c) { return noun_as_adjective(c, true, "ajp008", 1.3); }
ParseNode *ajp009(ParseNode *const *c) { return noun_as_adjective(c, false, "ajp009", 1.9); }

ParseNode *ajp011(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[0]);
  set_cat(r, AJP);
  steps::set_pred_word(r, "any");
  set_indic(r, AJPNEG, true);
  return finish_build(r, "ajp011", 1.03, c, 1, 0);
}

ParseNode *ajp013(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  set_cat(r, NP);
  set_indic(r, PLUR, true);
  return finish_build(r, "ajp013", 0.1, c, 2, 1);
}

ParseNode *ajp020(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, TOINF, c[1]);
  return finish_build(r, "ajp020", 2.5, c, 2, 0);
}

// The only rule for "how", "so" and "very" before an adjective: it takes
// QUESFLAG from "how" as its neighbours do, or "How old are you?" and
// "How many books ..." would lose their question word.
ParseNode *ajp041(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  set_indic(r, PRMOD, true);
  from_either(r, NEG, c[0], c[1]);
  from_either(r, QUESFLAG, c[0], c[1]);
  attach_child(r, MODS, c[0]);
  return finish_build(r, "ajp041", 2.11, c, 2, 1);
}

ParseNode *ajp042(ParseNode *const *c) { return adverb_on_adjective(c, "ajp042", 1.2); }

// "not happy": the negation is a feature, not a child.
ParseNode *ajp043(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  set_indic(r, PRMOD, true);
  from_either(r, QUESFLAG, c[0], c[1]);
  set_indic(r, NEG, true);
  return finish_build(r, "ajp043", 1.1, c, 2, 1);
}

// "seldom seen": negative in sense, and the adverb stays in the tree.
ParseNode *ajp044(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  attach_child(r, MODS, c[0]);
  set_indic(r, PRMOD, true);
  from_either(r, QUESFLAG, c[0], c[1]);
  set_indic(r, NEG, true);
  return finish_build(r, "ajp044", 1.1, c, 2, 1);
}

ParseNode *ajp045(ParseNode *const *c) { return adverb_on_adjective(c, "ajp045", 2.91); }
ParseNode *ajp046(ParseNode *const *c) { return adverb_on_adjective(c, "ajp046", 2.91); }
ParseNode *ajp047(ParseNode *const *c) { return adverb_on_adjective(c, "ajp047", 1.71); }
ParseNode *ajp048(ParseNode *const *c) { return adverb_on_adjective(c, "ajp048", 2.91); }

ParseNode *ajp068(ParseNode *const *c) { return pass_through(c, "ajp068"); }
ParseNode *ajp069(ParseNode *const *c) { return pass_through(c, "ajp069"); }

ParseNode *ajp090(ParseNode *const *c) { return recategorise(c, AJP, "ajp090", 0.2); }
ParseNode *ajp091(ParseNode *const *c) { return recategorise(c, AJP, "ajp091", 0.2); }
ParseNode *ajp094(ParseNode *const *c) { return recategorise(c, AJP, "ajp094", 0.2); }
ParseNode *ajp095(ParseNode *const *c) { return recategorise(c, AJP, "ajp095", 0.2); }
ParseNode *ajp097(ParseNode *const *c) { return recategorise(c, AJP, "ajp097", 0.2); }
ParseNode *ajp098(ParseNode *const *c) { return recategorise(c, AJP, "ajp098", 0.2); }

// ---- builds: adverb phrases ----

ParseNode *avp010(ParseNode *const *c) { return recategorise(c, AVP, "avp010", 1.01); }

ParseNode *avp011(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[0]);
  set_cat(r, AVP);
  set_indic(r, ADV1, false);
  return finish_build(r, "avp011", 2.71, c, 1, 0);
}

ParseNode *avp012(ParseNode *const *c) { return recategorise(c, AVP, "avp012", 1.11); }

// The modifying adverb is marked RESTRIC once it hangs under the phrase; the
// mark is on this call's copy of it, the chart's adverb keeps its own.
ParseNode *avp013(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  attach_child(r, MODS, c[0]);
  set_indic(c[0], RESTRIC, true);
  steps::copy_feature(r, QUESFLAG, c[0]);
  set_indic(r, PRMOD, true);
  return finish_build(r, "avp013", 4.2, c, 2, 1);
}

ParseNode *avp014(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  set_cat(r, AVP);
  attach_child(r, MODS, c[0]);
  steps::copy_feature(r, QUESFLAG, c[0]);
  set_indic(c[0], RESTRIC, true);
  set_indic(r, PRMOD, true);
  return finish_build(r, "avp014", 2.0, c, 2, 1);
}

ParseNode *avp015(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  set_indic(r, PRMOD, true);
  return finish_build(r, "avp015", kNoRuleWeight, c, 2, 1);
}

ParseNode *avp016(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[0]);
  set_indic(r, PRMOD, false);
  return finish_build(r, "avp016", kNoRuleWeight, c, 2, 0);
}

ParseNode *avp017(ParseNode *const *c) { return recategorise(c, AVP, "avp017", 2.1); }

ParseNode *avp018(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[0]);
  set_cat(r, AVP);
  set_indic(r, PRMOD, true);
  return finish_build(r, "avp018", 1.5, c, 1, 0);
}

ParseNode *avp019(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[0]);
  set_cat(r, AVP);
  set_indic(r, PRMOD, true);
  return finish_build(r, "avp019", 0.8, c, 1, 0);
}

ParseNode *avp020(ParseNode *const *c) { return recategorise(c, AVP, "avp020", 2.5); }

// "if necessary": the "if" becomes the phrase's function word.
ParseNode *avp021(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  steps::set_function_word(r, "if");
  return finish_build(r, "avp021", 0.3, c, 2, 1);
}

ParseNode *avp022(ParseNode *const *c) { return pass_through(c, "avp022"); }
ParseNode *avp023(ParseNode *const *c) { return pass_through(c, "avp023"); }

ParseNode *avp025(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  set_indic(r, PRMOD, true);
  attach_child(r, MODS, c[0]);
  return finish_build(r, "avp025", kNoRuleWeight, c, 2, 1);
}

ParseNode *avp026(ParseNode *const *c) { return comma_adverbs(c, false, "avp026", 0.6); }
ParseNode *avp027(ParseNode *const *c) { return comma_adverbs(c, true, "avp027", 2.6); }

ParseNode *avp030(ParseNode *const *c) {
  ParseNode *r = steps::copy_joiner(c[1], AVP);
  from_both(r, QUESFLAG, c[0], c[2]);
  from_either(r, ADV1, c[0], c[2]);
  from_either(r, ADV2, c[0], c[2]);
  attach_child(r, CMODS, c[0]);
  attach_child(r, CMODS, c[2]);
  return finish_build(r, "avp030", 1.6, c, 3, 1);
}

// "quickly, cheaply, or safely" keeps its "or": the conjunction's own word
// stays the PRED, as in avp030.
ParseNode *avp035(ParseNode *const *c) {
  ParseNode *r = steps::copy_joiner(c[2], AVP);
  from_either(r, ADV1, c[0], c[3]);
  from_either(r, ADV2, c[0], c[3]);
  steps::attach_flattened(r, c[0]);
  attach_child(r, CMODS, c[3]);
  return finish_build(r, "avp035", 3.6, c, 4, 2);
}

// ---- builds that weigh their constituents with the grammar checks ----

ParseNode *ajp010(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[0]);
  set_cat(r, AJP);
  prefer_by_feature(r, c[0], KNUM, 1, 1.5);
  prefer_by_feature(r, c[0], PSIMOD, 1, 1.5);
  return finish_build(r, "ajp010", 1.03, c, 1, 0);
}

// "really big": the adverb is marked RESTRIC once it hangs under the phrase
// (on this call's copy of it); an adjective already modified weighs less.
ParseNode *ajp040(ParseNode *const *c) {
  ParseNode *r = steps::copy_head(c[1]);
  set_indic(r, PRMOD, true);
  from_either(r, QUESFLAG, c[0], c[1]);
  attach_child(r, MODS, c[0]);
  set_indic(c[0], RESTRIC, true);
  prefer_by_role(r, c[1], MODS, 1, 0.6);
  return finish_build(r, "ajp040", 0.5, c, 2, 1);
}

// An adjective phrase before a present participle, which weighs less when
// it is already postmodified.
static ParseNode *adjective_on_participle(ParseNode *const *c, int feature, const char *name, double weight) {
  ParseNode *r = steps::copy_head(c[1]);
  set_indic(r, PRMOD, true);
  steps::copy_feature(r, feature, c[0]);
  attach_child(r, AMODS, c[0]);
  prefer_by_feature(r, c[1], PSMOD, 1, 0.6);
  prefer_by_feature(r, c[1], PSMODS, 1, 0.6);
  return finish_build(r, name, weight, c, 2, 1);
}

ParseNode *presp050(ParseNode *const *c) { return adjective_on_participle(c, QUESFLAG, "presp050", 1.53); }
ParseNode *presp051(ParseNode *const *c) { return adjective_on_participle(c, AJPNEG, "presp051", 2.53); }

// The features an adjective coordination takes from its conjuncts a and b;
// the joining word's own do not survive.
static void adjective_conjuncts(ParseNode *r, const ParseNode *a, const ParseNode *b) {
  from_either(r, PREDIC, a, b);
  from_either(r, RESTRIC, a, b);
  from_either(r, PSMOD, a, b);
  from_either(r, XMOD, a, b);
  from_both(r, SUPER, a, b);
}

// An adjective coordination joined by constituent `joiner` (a conjunction or
// a comma) between the first and the last constituent; a first conjunct
// that is itself a coordination is flattened when `flatten`.
static ParseNode *adjective_coordination(ParseNode *const *c, int n, int joiner, bool comma_list, bool flatten,
                                         const char *name, double weight) {
  ParseNode *first = c[0];
  ParseNode *last = c[n - 1];
  ParseNode *r = steps::copy_joiner(c[joiner], AJP);
  adjective_conjuncts(r, first, last);
  if (comma_list) set_indic(r, COMMOD, true);
  if (flatten)
    steps::attach_flattened(r, first);
  else
    attach_child(r, CMODS, first);
  attach_child(r, CMODS, last);
  coordination_preference(r, first, last);
  return finish_build(r, name, weight, c, n, joiner);
}

ParseNode *ajp070(ParseNode *const *c) { return adjective_coordination(c, 3, 1, false, false, "ajp070", 5.6); }
ParseNode *ajp075(ParseNode *const *c) { return adjective_coordination(c, 3, 1, false, true, "ajp075", 5.6); }
ParseNode *ajp077(ParseNode *const *c) { return adjective_coordination(c, 4, 2, true, true, "ajp077", 9.6); }
ParseNode *ajp078(ParseNode *const *c) { return adjective_coordination(c, 4, 2, true, false, "ajp078", 1.1); }

// "old, cold": the comma becomes "and".
ParseNode *ajp080(ParseNode *const *c) {
  ParseNode *r = steps::copy_joiner(c[1], AJP);
  steps::set_pred_word(r, "and");
  set_indic(r, COMMOD, true);
  adjective_conjuncts(r, c[0], c[2]);
  attach_child(r, CMODS, c[0]);
  attach_child(r, CMODS, c[2]);
  coordination_preference(r, c[0], c[2]);
  return finish_build(r, "ajp080", 1.3, c, 3, 1);
}

// A comma list extended by one more conjunct keeps its comma as the PRED.
ParseNode *ajp085(ParseNode *const *c) { return adjective_coordination(c, 3, 1, true, true, "ajp085", 2.6); }

}  // namespace vorlam
