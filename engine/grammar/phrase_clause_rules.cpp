// Rule file 4: prepositional-phrase, infinitive, participle, subordinate-
// and relative-clause rules.
//
// Word compares are exact and case-sensitive; a tree without a PRED, FWORD
// or DICT text reads as "", so a "one of" test refuses it and a "none of"
// test passes it.
#include "engine/grammar/phrase_clause_rules.h"

#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/grammar/build_steps.h"
#include "engine/grammar/grammar_checks.h"
#include "engine/parser/parser.h"

namespace vorlam {

using namespace sym;
using steps::epred;
using steps::copy_feature;
using steps::copy_head;
using steps::has;
using steps::implies;
using steps::in_list;
using steps::pass_if;
using steps::pass_through;
using steps::recategorise;
using steps::set_function_word;
using steps::text_is;

// The complementizer field holds 15 bytes and the zero: a literal that would
// be cut there must not compile.
static_assert(sizeof kComplzThatClause <= kComplzSize, "the that-clause complementizer does not fit");
static_assert(sizeof kComplzWhClause <= kComplzSize, "the wh-clause complementizer does not fit");

namespace {

// Prepositions whose object may be a clause ("about what she said",
// "on whether they agree").
const char *const kClausePrepositions[] = {"about", "at", "in", "of", "by", "for", "to", "over"};
// Adverbs that focus a prepositional phrase (pp030: "only after dinner").
const char *const kFocusAdverbs[] = {"only", "also", "just", "even", "right"};
// Adverbs pp032 leaves to pp030 and pp031, and conjunctions.
const char *const kNotPlainPhraseAdverbs[] = {"only", "also", "just", "even", "not", "and", "but"};
// Relative pronouns after a preposition before an infinitive ("in which to live").
const char *const kObjectRelatives[] = {"which", "whom"};
// Words that never subordinate a declarative clause by themselves.
const char *const kNotSubordinators[] = {"both", "either", "so", "why", "nor"};
const char *const kWhenWhile[] = {"while", "when"};
const char *const kNotPlainSubordinators[] = {"when", "while", "both", "either"};
// Conjunctions that open a clause reduced to a participle or an adjective with
// its subject and "be" understood ("if checked", "when prompted", "as shown").
const char *const kEllipticalSubordinators[] = {"if",     "when",     "unless", "once",  "while", "as",
                                                "though", "although", "until",  "whenever", "where"};
// Focus adverbs before a subordinate clause ("just because ...").
const char *const kClauseFocusAdverbs[] = {"just", "mainly", "especially", "even", "not"};
// Relative words.
const char *const kNotPlainRelatives[] = {"that", "where", "how", "when"};
const char *const kRelativeAdverbs[] = {"where", "how", "when"};
const char *const kSubjectRelatives[] = {"which", "where", "when", "who"};
// Degree words that pastp014 attaches to a past participle.
const char *const kParticipleDegree[] = {"very", "most"};
// What a present participle of presp016 may not have before its adjective.
const int kParticipleComplements[] = {ADJUNCT, A_NODE, TO_INF_NODE, OBJ, SCOMP, MODS};

const char *dict(const ParseNode *tree) { return dict_text(tree); }

// A sentence that is a plain statement: FUNC DECL and none of QUESFLAG, INV,
// MIXED, and no CALL child.
bool declarative(const ParseNode *tree) {
  return tree->FUNC == DECL && !has(tree, QUESFLAG) && !has(tree, INV) && !has(tree, MIXED) &&
         !has_child_role(tree, CALL);
}

// A wh-clause: FUNC IDWHCL, neither INV nor MIXED, no CALL child.
bool wh_clause(const ParseNode *tree) {
  return tree->FUNC == IDWHCL && !has(tree, INV) && !has(tree, MIXED) && !has_child_role(tree, CALL);
}

// All three of COMMOD, COORDED and PREDIC: the verb phrase of a participle
// that is a comma-joined coordination with a predicate.
bool coordinated_predicate(const ParseNode *tree) {
  return has(tree, COMMOD) && has(tree, COORDED) && has(tree, PREDIC);
}

// A subordinating word that is also a coordinating conjunction only when it
// carries PSIMOD (a multiword such as "so that").
bool subordinating(const ParseNode *tree) { return implies(tree, CCONJ, PSIMOD); }

// Outweighs a participle's tagging odds (at most about 6 to 1 for a word the
// tagger takes for a verb) when an adjective reading has a predicative sense.
constexpr double kPredicativeStateWeight = 8.0;

// A word (constituent `word`) before a phrase: the phrase copied, the word
// under MODS.
ParseNode *modified(ParseNode *const *c, int word, int phrase, const char *name, double weight) {
  ParseNode *r = copy_head(c[phrase]);
  attach_child(r, MODS, c[word]);
  return finish_build(r, name, weight, c, 2, phrase);
}

// A negation word before a phrase: NEG on the copied phrase, the word only scored.
ParseNode *negated(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, NEG, true);
  return finish_build(r, name, weight, c, 2, 1);
}

// A participle verb phrase read as a past participle clause: present in
// tense, no longer a past form.
void make_past_participle(ParseNode *r) {
  set_cat(r, PASTP);
  set_indic(r, PAST, false);
  set_indic(r, PRES, true);
  set_indic(r, PASTFORM, false);
}

// A clause with a subordinating word (constituent 1) as its function word.
ParseNode *subordinate(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_cat(r, SUBCL);
  set_function_word(r, pred_text(c[0]));
  copy_feature(r, PSIMOD, c[0]);
  return r;
}

// The clause (constituent `head`) of a relative word made a restrictive
// relative clause whose function word is `word`.
ParseNode *relative(ParseNode *const *c, int head, const char *word) {
  ParseNode *r = copy_head(c[head]);
  set_cat(r, RLCL);
  set_indic(r, RESTRIC, true);
  set_function_word(r, word);
  return r;
}

// "in which" / "to whom" before a sentence: the clause is marked KNUM.
ParseNode *preposition_relative(ParseNode *const *c, const char *word, const char *name) {
  ParseNode *r = copy_head(c[2]);
  set_cat(r, RLCL);
  set_function_word(r, word);
  set_indic(r, RESTRIC, true);
  set_indic(r, KNUM, true);
  return finish_build(r, name, 33.5, c, 3, 2);
}

// A wh-clause read as an embedded question: not restrictive, a question,
// usable as subject or object, with the wh-clause complementizer.
ParseNode *embedded_question(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, RLCL);
  set_indic(r, OBJP, true);
  set_indic(r, SUBJP, true);
  set_indic(r, RESTRIC, false);
  set_indic(r, QUESFLAG, true);
  set_complz(r, kComplzWhClause);
  return finish_build(r, name, weight, c, 1, 0);
}

}  // namespace

// ---- tests: prepositional phrases ----

// A noun-phrase object of pp010 and pp011: uncoordinated, an XMOD only with
// its ADJUNCT child, in the object form.
static bool plain_object(const ParseNode *tree) {
  return !has(tree, COORDED) && (!has(tree, XMOD) || has_child_role(tree, ADJUNCT)) && has(tree, OBJP);
}

// Determined, proper, plural or a pronoun.
static bool determined(const ParseNode *tree) {
  return has(tree, DEF) || has(tree, INDEF) || has(tree, PRNOUN) || has(tree, PLUR) || get_pos(tree) == PRON;
}

ParseNode *pp010_np(ParseNode *tree) { return pass_if(plain_object(tree) && determined(tree), tree); }
ParseNode *pp011_np(ParseNode *tree) { return pass_if(plain_object(tree) && !determined(tree), tree); }

ParseNode *pp012_np(ParseNode *tree) {
  return pass_if(!has(tree, COORDED) && has(tree, XMOD) && !has_child_role(tree, ADJUNCT) && has(tree, OBJP), tree);
}

// A coordinated object; one made on a bare comma is no object.
static bool coordinated_object(const ParseNode *tree) {
  return has(tree, COORDED) && has(tree, OBJP) && !text_is(pred_text(tree), ",");
}

ParseNode *pp013_np(ParseNode *tree) { return pass_if(coordinated_object(tree) && !has(tree, XMOD), tree); }
ParseNode *pp014_np(ParseNode *tree) { return pass_if(coordinated_object(tree) && has(tree, XMOD), tree); }

ParseNode *pp015_prep(ParseNode *tree) {
  return pass_if(!text_is(pred_text(tree), "of") && !text_is(pred_text(tree), "like"), tree);
}

ParseNode *pp015_presp(ParseNode *tree) { return pass_if(!has(tree, COORDED) && !has(tree, PRMOD), tree); }
ParseNode *pp016_prep(ParseNode *tree) { return pass_if(!text_is(pred_text(tree), "of"), tree); }
ParseNode *pp017_prep(ParseNode *tree) { return pass_if(text_is(pred_text(tree), "of"), tree); }
ParseNode *pp018_prep(ParseNode *tree) { return pass_if(in_list(epred(tree), kClausePrepositions), tree); }
ParseNode *pp018_rlcl(ParseNode *tree) { return pass_if(has(tree, OBJP) && !has(tree, RESTRIC), tree); }

// A "whether" clause. No rule that makes a subordinate clause sets OBJP on
// it, so the object form is not asked for: requiring it would leave "on
// whether they agree" without a parse.
ParseNode *pp019_subcl(ParseNode *tree) {
  return pass_if(text_is(fword_text(tree), "whether") && !has(tree, RESTRIC), tree);
}

ParseNode *pp022_prep(ParseNode *tree) {
  return pass_if(text_is(epred(tree), "but") || text_is(epred(tree), "than"), tree);
}

ParseNode *pp030_avp(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kFocusAdverbs), tree); }
ParseNode *pp030_pp(ParseNode *tree) { return pass_if(!text_is(fword_text(tree), "of"), tree); }

ParseNode *pp032_avp(ParseNode *tree) {
  return pass_if(!has(tree, ADV1) && !has_child_role(tree, MODS) && !in_list(pred_text(tree), kNotPlainPhraseAdverbs),
                 tree);
}

ParseNode *pp032_pp(ParseNode *tree) {
  return pass_if(!has(tree, COORDED) && !text_is(fword_text(tree), "of"), tree);
}

// "than" joins prepositional phrases too ("in Seoul than in Busan").
ParseNode *pp040_conj(ParseNode *tree) {
  return pass_if(has(tree, CCONJ) || text_is(pred_text(tree), "than"), tree);
}

// ---- tests: infinitives and participles ----

ParseNode *infcl010_vp(ParseNode *tree) {
  return pass_if(has(tree, INFFORM) && (!has(tree, COMMOD) || has(tree, PREDIC)), tree);
}

ParseNode *infcl011_vp(ParseNode *tree) {
  return pass_if(has(tree, INFFORM) && has(tree, COMMOD) && !has(tree, PREDIC), tree);
}

ParseNode *infcl013_pp(ParseNode *tree) { return pass_if(text_is(fword_text(tree), "for"), tree); }
ParseNode *infcl013_infcl(ParseNode *tree) { return pass_if(!has_child_role(tree, SUBJ), tree); }

ParseNode *infcl017_pron(ParseNode *tree) {
  return pass_if(has(tree, RELP) && in_list(pred_text(tree), kObjectRelatives), tree);
}

ParseNode *infcl018_infcl(ParseNode *tree) { return pass_if(has(tree, COORDED) && !has(tree, PRMOD), tree); }
ParseNode *binfcl010_vp(ParseNode *tree) { return pass_if(has(tree, INFFORM) && !has(tree, PRMOD), tree); }

ParseNode *presp010_vp(ParseNode *tree) {
  return pass_if(has(tree, PRESPFORM) && !has_child_role(tree, ADVCL) && !coordinated_predicate(tree), tree);
}

ParseNode *presp011_vp(ParseNode *tree) {
  return pass_if(has(tree, PRESPFORM) && !has_child_role(tree, ADVCL) && coordinated_predicate(tree), tree);
}

ParseNode *presp013_presp(ParseNode *tree) { return pass_if(has(tree, PRMOD) && has(tree, COMMOD), tree); }

ParseNode *presp016_presp(ParseNode *tree) {
  if (has(tree, XMOD) || has(tree, MIXED)) return nullptr;
  for (int role : kParticipleComplements)
    if (has_child_role(tree, role)) return nullptr;
  return tree;
}

ParseNode *presp017_avp(ParseNode *tree) {
  return pass_if(!has(tree, ADV1) && !has(tree, QUESFLAG) && !has(tree, COORDED), tree);
}

ParseNode *presp018_avp(ParseNode *tree) { return pass_if(text_is(dict(tree), "not"), tree); }

// The verb phrase of a past participle without objects or an adverbial clause.
static bool bare_past_participle(const ParseNode *tree) {
  return has(tree, PASTPFORM) && !has_child_role(tree, ADVCL) && !has_child_role(tree, OBJ) &&
         !has_child_role(tree, OBJ2);
}

ParseNode *pastp010_vp(ParseNode *tree) {
  return pass_if(bare_past_participle(tree) && !has(tree, PERFECT) && !coordinated_predicate(tree), tree);
}

ParseNode *pastp011_vp(ParseNode *tree) {
  return pass_if(bare_past_participle(tree) && coordinated_predicate(tree), tree);
}

ParseNode *pastp014_avp(ParseNode *tree) {
  return pass_if(!has(tree, QUESFLAG) && !has(tree, COORDED) && in_list(dict(tree), kParticipleDegree), tree);
}

// Every other adverb; a node without a surface word reads as "" and passes.
ParseNode *pastp015_avp(ParseNode *tree) {
  return pass_if(!has(tree, QUESFLAG) && !has(tree, COORDED) && !in_list(dict(tree), kParticipleDegree), tree);
}

ParseNode *pastp020_verb(ParseNode *tree) { return pass_if(has(tree, PASTPFORM) && test_pattern_bit(tree, 14), tree); }

// ---- tests: subordinate and relative clauses ----

// "for" before a clause ("He came, for he was hungry") is a coordinator in
// the word list, but the clause gives the reason, said as one: 배가 고팠기
// 때문에. Without it the clause had no parse and was dropped.
ParseNode *subcl010_conj(ParseNode *tree) {
  return pass_if((subordinating(tree) || text_is(epred(tree), "for")) && !in_list(pred_text(tree), kNotSubordinators), tree);
}

ParseNode *subcl010_sent(ParseNode *tree) { return pass_if(declarative(tree) && !has(tree, COMMOD), tree); }
ParseNode *subcl011_sent(ParseNode *tree) { return pass_if(declarative(tree) && has(tree, COMMOD), tree); }
ParseNode *subcl012_conj(ParseNode *tree) { return pass_if(subordinating(tree) && in_list(epred(tree), kWhenWhile), tree); }

ParseNode *subcl013_conj(ParseNode *tree) {
  return pass_if(subordinating(tree) && !in_list(pred_text(tree), kNotPlainSubordinators), tree);
}

ParseNode *subcl015_conj(ParseNode *tree) {
  return pass_if(subordinating(tree) && in_list(epred(tree), kEllipticalSubordinators), tree);
}

ParseNode *subcl017_conj(ParseNode *tree) { return pass_if(text_is(epred(tree), "whether"), tree); }

ParseNode *subcl014_adv(ParseNode *tree) {
  return pass_if(in_list(dict(tree), kClauseFocusAdverbs) && !has(tree, ADV1), tree);
}

ParseNode *rlcl09_pron(ParseNode *tree) { return pass_if(has(tree, RELP) && text_is(pred_text(tree), "where"), tree); }

// A statement that may have a CALL child ("..., John, where ...").
ParseNode *rlcl09_sent(ParseNode *tree) {
  return pass_if(tree->FUNC == DECL && !has(tree, QUESFLAG) && !has(tree, INV) && !has(tree, MIXED), tree);
}

ParseNode *rlcl010_pron(ParseNode *tree) {
  return pass_if(has(tree, RELP) && !in_list(pred_text(tree), kNotPlainRelatives), tree);
}

ParseNode *rlcl010_sent(ParseNode *tree) { return pass_if(declarative(tree), tree); }
ParseNode *rlcl012_pron(ParseNode *tree) { return pass_if(has(tree, RELP) && text_is(pred_text(tree), "that"), tree); }
ParseNode *rlcl013_adv(ParseNode *tree) { return pass_if(in_list(pred_text(tree), kRelativeAdverbs), tree); }
ParseNode *rlcl014_adj(ParseNode *tree) { return pass_if(text_is(pred_text(tree), "whose"), tree); }
ParseNode *rlcl014_sent(ParseNode *tree) { return pass_if(declarative(tree) && !has(tree, HAVESLOT), tree); }
ParseNode *rlcl016_pron(ParseNode *tree) { return pass_if(has(tree, RELP) && text_is(pred_text(tree), "which"), tree); }
ParseNode *rlcl017_pron(ParseNode *tree) { return pass_if(has(tree, RELP) && text_is(pred_text(tree), "whom"), tree); }

ParseNode *rlcl020_pron(ParseNode *tree) {
  return pass_if(has(tree, RELP) && in_list(pred_text(tree), kSubjectRelatives), tree);
}

ParseNode *rlcl020_vp(ParseNode *tree) {
  bool finite = has(tree, PRESFORM) || has(tree, SGPRES3) || has(tree, PASTFORM) || has(tree, HAVEAUX);
  return pass_if(finite && !has(tree, MODAL), tree);
}

ParseNode *rlcl021_vp(ParseNode *tree) {
  bool not_copula = !has(tree, BEVERB) || has(tree, HAVESLOT) || has(tree, PSMOD) || has(tree, PSMODS) ||
                    has_child_role(tree, SUBJ);
  return pass_if(has(tree, SIMPLE) && !has(tree, MODAL) && not_copula, tree);
}

// QUESFLAG is not looked at.
ParseNode *rlcl023_sent(ParseNode *tree) {
  return pass_if(!has(tree, PRMOD) && tree->FUNC == DECL && !has(tree, INV) && !has(tree, MIXED) &&
                     !has_child_role(tree, CALL),
                 tree);
}

ParseNode *rlcl024_sent(ParseNode *tree) {
  return pass_if(wh_clause(tree) && (has(tree, HAVESLOT) || has_child_role(tree, ADJUNCT)), tree);
}

ParseNode *rlcl025_sent(ParseNode *tree) {
  return pass_if(wh_clause(tree) && !has(tree, HAVESLOT) && !has_child_role(tree, ADJUNCT), tree);
}

// QUESFLAG and MIXED are not looked at.
ParseNode *rlcl027_sent(ParseNode *tree) {
  return pass_if(!has(tree, PRMOD) && tree->FUNC == DECL && !has(tree, INV) && !has_child_role(tree, CALL), tree);
}

ParseNode *rlcl040_rlcl2(ParseNode *tree) { return pass_if(!has(tree, COORDED) && tree->FUNC == IDWHCL, tree); }
ParseNode *rlcl041_rlcl2(ParseNode *tree) { return pass_if(!has(tree, COORDED) && tree->FUNC != IDWHCL, tree); }

// ---- builds: prepositional phrases ----

ParseNode *pp030(ParseNode *const *c) { return modified(c, 0, 1, "pp030", 3.3); }
ParseNode *pp031(ParseNode *const *c) { return negated(c, "pp031", 1.3); }
ParseNode *pp032(ParseNode *const *c) { return modified(c, 0, 1, "pp032", 0.6); }
ParseNode *pp038(ParseNode *const *c) { return pass_through(c, "pp038"); }
ParseNode *pp039(ParseNode *const *c) { return pass_through(c, "pp039"); }

ParseNode *pp080(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, PRMOD, true);
  set_indic(r, COMMOD, true);
  return finish_build(r, "pp080", 0.7, c, 2, 1);
}

// ---- builds: infinitives and participles ----

ParseNode *infcl011(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_cat(r, INFCL);
  set_indic(r, PAST, false);
  return finish_build(r, "infcl011", 0.3, c, 2, 1);
}

ParseNode *infcl014(ParseNode *const *c) { return negated(c, "infcl014", 1.5); }

ParseNode *infcl016(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  attach_child(r, MODS, c[0]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "infcl016", 0.5, c, 2, 1);
}

ParseNode *infcl017(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_indic(r, PRMOD, true);
  return finish_build(r, "infcl017", 3.5, c, 3, 2);
}

ParseNode *infcl018(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  attach_child(r, ADJUNCT, c[1]);
  return finish_build(r, "infcl018", 1.0, c, 2, 0);
}

ParseNode *infcl028(ParseNode *const *c) { return pass_through(c, "infcl028"); }
ParseNode *infcl029(ParseNode *const *c) { return pass_through(c, "infcl029"); }

ParseNode *binfcl010(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, BINFCL);
  set_indic(r, PAST, false);
  return finish_build(r, "binfcl010", 1.0, c, 1, 0);
}

ParseNode *presp010(ParseNode *const *c) { return recategorise(c, PRESP, "presp010", kNoRuleWeight); }
ParseNode *presp011(ParseNode *const *c) { return recategorise(c, PRESP, "presp011", 9.0); }

ParseNode *presp013(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PRMOD, false);
  return finish_build(r, "presp013", kNoRuleWeight, c, 2, 0);
}

ParseNode *presp016(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PSMOD, true);
  copy_feature(r, XMOD, c[1]);
  attach_child(r, AMODS, c[1]);
  return finish_build(r, "presp016", 1.0, c, 2, 0);
}

ParseNode *presp017(ParseNode *const *c) { return modified(c, 0, 1, "presp017", kNoRuleWeight); }
ParseNode *presp018(ParseNode *const *c) { return negated(c, "presp018", 0.9); }

// "Mary's singing": the possessive becomes the subject and is no longer a
// possessive (on this call's copy only).
ParseNode *presp019(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(c[0], POSSESIVE, false);
  attach_child(r, SUBJ, c[0]);
  return finish_build(r, "presp019", 2.5, c, 2, 1);
}

ParseNode *pastp011(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  make_past_participle(r);
  set_indic(r, PASSIV, true);
  return finish_build(r, "pastp011", 5.0, c, 1, 0);
}

ParseNode *pastp012(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_indic(r, PRMOD, true);
  set_indic(r, COMMOD, true);
  return finish_build(r, "pastp012", kNoRuleWeight, c, 2, 1);
}

ParseNode *pastp013(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_indic(r, PRMOD, false);
  set_indic(r, COMMOD, true);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "pastp013", 0.2, c, 2, 0);
}

ParseNode *pastp014(ParseNode *const *c) { return modified(c, 0, 1, "pastp014", kNoRuleWeight); }
ParseNode *pastp015(ParseNode *const *c) { return modified(c, 0, 1, "pastp015", 0.3); }
ParseNode *pastp016(ParseNode *const *c) { return negated(c, "pastp016", 0.5); }

// A past participle with an object is active ("named Smith" keeps no PASSIV).
ParseNode *pastp020(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  make_past_participle(r);
  attach_child(r, OBJ, c[1]);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "pastp020", 0.5, c, 2, 0);
}

// ---- builds: subordinate clauses ----

ParseNode *subcl012(ParseNode *const *c) { return finish_build(subordinate(c), "subcl012", 2.2, c, 2, 1); }
ParseNode *subcl013(ParseNode *const *c) {
  ParseNode *r = subordinate(c);
  penalize_gapped_that_clause(r, c[0], c[1]);
  return finish_build(r, "subcl013", 0.2, c, 2, 1);
}

// A clause reduced to its predicate ("if checked", "unless specified", "if
// TRUE"): its subject and "be" are understood, so it takes no subjectless
// penalty; it weighs under a full clause, which the same words rarely form.
// A participle that the dictionary also gives as an adjective with a
// predicative sense ("if checked": 선택되어 있으면, "if needed": 필요하면)
// reads as that state, which the tagger's lower adjective odds would lose.
ParseNode *subcl015(ParseNode *const *c) { return finish_build(subordinate(c), "subcl015", 1.0, c, 2, 1); }
ParseNode *subcl016(ParseNode *const *c) {
  const double weight = has_predicative_sense(c[1]) ? kPredicativeStateWeight : 1.0;
  return finish_build(subordinate(c), "subcl016", weight, c, 2, 1);
}

// "whether to keep the changes": the infinitive asks which of two deeds is to
// be done, so the clause is FUTURE and takes the connective of a question
// about what is to come (유지할지), as "whether he will come" does (올지).
ParseNode *subcl017(ParseNode *const *c) {
  ParseNode *r = subordinate(c);
  set_indic(r, FUTURE, true);
  return finish_build(r, "subcl017", 2.0, c, 2, 1);
}

// The focus adverb is marked SENTBEGIN on this call's copy of it.
ParseNode *subcl014(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  attach_child(r, MODS, c[0]);
  set_indic(c[0], SENTBEGIN, true);
  return finish_build(r, "subcl014", 1.2, c, 2, 1);
}

ParseNode *subcl028(ParseNode *const *c) { return pass_through(c, "subcl028"); }
ParseNode *subcl029(ParseNode *const *c) { return pass_through(c, "subcl029"); }

// Coordinated subordinate clauses keep the conjunction's POS; the first
// clause's subordinator stands on the coordination too.
ParseNode *subcl030(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_cat(r, SUBCL);
  set_indic(r, COORDED, true);
  set_function_word(r, fword_text(c[0]));
  attach_child(r, CMODS, c[0]);
  attach_child(r, CMODS, c[2]);
  return finish_build(r, "subcl030", 1.6, c, 3, 1);
}

ParseNode *subcl031(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_cat(r, SUBCL);
  set_indic(r, COORDED, true);
  attach_child(r, CMODS, c[0]);
  attach_child(r, CMODS, c[3]);
  return finish_build(r, "subcl031", 1.6, c, 4, 2);
}

// ---- builds: relative clauses ----

ParseNode *rlcl09(ParseNode *const *c) { return finish_build(relative(c, 1, pred_text(c[0])), "rlcl09", 2.7, c, 2, 1); }
ParseNode *rlcl011(ParseNode *const *c) { return finish_build(relative(c, 1, pred_text(c[0])), "rlcl011", 7.1, c, 2, 1); }

ParseNode *rlcl012(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_cat(r, RLCL);
  set_indic(r, OBJP, true);
  set_indic(r, SUBJP, true);
  set_indic(r, RESTRIC, true);
  set_function_word(r, "that");
  set_complz(r, kComplzThatClause);
  return finish_build(r, "rlcl012", 2.5, c, 2, 1);
}

// "where", "how" or "when" as a relative word reads as "which".
ParseNode *rlcl013(ParseNode *const *c) { return finish_build(relative(c, 1, "which"), "rlcl013", 0.3, c, 2, 1); }

ParseNode *rlcl014(ParseNode *const *c) {
  ParseNode *r = copy_head(c[2]);
  set_function_word(r, "whose");
  set_cat(r, RLCL);
  set_indic(r, RESTRIC, true);
  attach_child(r, OBJ, c[1]);
  return finish_build(r, "rlcl014", 2.7, c, 3, 2);
}

ParseNode *rlcl016(ParseNode *const *c) { return preposition_relative(c, "which", "rlcl016"); }
ParseNode *rlcl017(ParseNode *const *c) { return preposition_relative(c, "whom", "rlcl017"); }
ParseNode *rlcl020(ParseNode *const *c) { return finish_build(relative(c, 1, pred_text(c[0])), "rlcl020", 2.0, c, 2, 1); }
ParseNode *rlcl021(ParseNode *const *c) { return finish_build(relative(c, 1, "that"), "rlcl021", 1.3, c, 2, 1); }

ParseNode *rlcl023(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, RLCL);
  set_indic(r, OBJP, true);
  set_indic(r, RESTRIC, true);
  set_function_word(r, "that");
  return finish_build(r, "rlcl023", 0.04, c, 1, 0);
}

ParseNode *rlcl024(ParseNode *const *c) { return embedded_question(c, "rlcl024", 1.5); }
ParseNode *rlcl025(ParseNode *const *c) { return embedded_question(c, "rlcl025", 1.0); }

ParseNode *rlcl027(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  set_cat(r, RLCL);
  set_function_word(r, "that");
  set_indic(r, RESTRIC, true);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "rlcl027", 0.55, c, 2, 0);
}

ParseNode *rlcl030(ParseNode *const *c) { return pass_through(c, "rlcl030"); }
ParseNode *rlcl031(ParseNode *const *c) { return pass_through(c, "rlcl031"); }

// ---- builds that weigh their constituents with the grammar checks ----

// The preposition step: the object (already copied into r) becomes a PP
// marked PPN (a noun-phrase object, which loses PSIMOD) or PPV, and the
// preposition's PRED becomes its function word; the preposition itself is
// only scored.
static void preposition_step(ParseNode *r, const ParseNode *preposition, int marker, bool extended) {
  set_cat(r, PP);
  set_indic(r, marker, true);
  if (extended) set_indic(r, XMOD, true);
  if (marker == PPN) set_indic(r, PSIMOD, false);
  penalize_but_child(r, preposition);
  set_function_word(r, pred_text(preposition));
}

// A noun-phrase object that is neither in the object form nor a proper noun
// or number is no object of a preposition.
static ParseNode *noun_object(ParseNode *const *c, const char *name, double weight) {
  if (!has_feature_or_num(c[1], OBJP)) return nullptr;
  // "between" takes two or more: a singular object is the first noun of a
  // pair ("between the edge of the page and the text"), and read whole it
  // pulled the pair into an "of" phrase (페이지와 텍스트의 가장자리 사이).
  if (text_is(pred_text(c[0]), "between") && !has(c[1], PLUR) && get_pos(c[1]) != PRON) weight *= 0.3;
  ParseNode *r = copy_head(c[1]);
  preposition_step(r, c[0], PPN, false);
  return finish_build(r, name, weight, c, 2, 1);
}

ParseNode *pp010(ParseNode *const *c) { return noun_object(c, "pp010", 1.45); }
ParseNode *pp011(ParseNode *const *c) { return noun_object(c, "pp011", 1.34); }
ParseNode *pp012(ParseNode *const *c) { return noun_object(c, "pp012", 1.34); }

// A coordinated object; a comma-joined one weighs more.
static ParseNode *coordinated_noun_object(ParseNode *const *c, const char *name, double weight) {
  ParseNode *r = copy_head(c[1]);
  preposition_step(r, c[0], PPN, false);
  prefer_by_feature(r, c[1], COMMOD, 1, 3.0);
  return finish_build(r, name, weight, c, 2, 1);
}

ParseNode *pp013(ParseNode *const *c) { return coordinated_noun_object(c, "pp013", 1.16); }
ParseNode *pp014(ParseNode *const *c) { return coordinated_noun_object(c, "pp014", 0.94); }

// A verbal object: a participle, a relative or "whether" clause, a "but" or
// "than" complement; it keeps PSIMOD.
static ParseNode *verbal_object(ParseNode *const *c, bool extended, const char *name, double weight) {
  ParseNode *r = copy_head(c[1]);
  preposition_step(r, c[0], PPV, extended);
  return finish_build(r, name, weight, c, 2, 1);
}

ParseNode *pp015(ParseNode *const *c) { return verbal_object(c, false, "pp015", 5.44); }
ParseNode *pp016(ParseNode *const *c) { return verbal_object(c, false, "pp016", 1.44); }
ParseNode *pp017(ParseNode *const *c) { return verbal_object(c, false, "pp017", 1.24); }
ParseNode *pp018(ParseNode *const *c) { return verbal_object(c, true, "pp018", 4.54); }

ParseNode *pp019(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  preposition_step(r, c[0], PPV, true);
  set_complz(r, "whether");
  return finish_build(r, "pp019", 4.54, c, 2, 1);
}

ParseNode *pp022(ParseNode *const *c) { return verbal_object(c, true, "pp022", 2.54); }

// Prepositional phrases joined by constituent `joiner` between the first
// and the last constituent, refused when the two do not agree; a first
// conjunct that is itself a coordination is flattened when `flatten`.
static ParseNode *phrase_coordination(ParseNode *const *c, int n, int joiner, bool comma_list, bool flatten,
                                      const char *name, double weight) {
  ParseNode *first = c[0];
  ParseNode *last = c[n - 1];
  if (!subject_verb_agreement(first, last)) return nullptr;
  ParseNode *r = steps::copy_joiner(c[joiner], PP);
  copy_feature(r, PPN, first);
  copy_feature(r, PPV, first);
  if (comma_list) set_indic(r, COMMOD, true);
  if (flatten)
    steps::attach_flattened(r, first);
  else
    attach_child(r, CMODS, first);
  attach_child(r, CMODS, last);
  coordination_preference(r, first, last);
  return finish_build(r, name, weight, c, n, joiner);
}

ParseNode *pp040(ParseNode *const *c) { return phrase_coordination(c, 3, 1, false, false, "pp040", 3.1); }
// A coordinated first conjunct stays one conjunct here.
ParseNode *pp041(ParseNode *const *c) { return phrase_coordination(c, 3, 1, false, false, "pp041", 3.1); }
ParseNode *pp042(ParseNode *const *c) { return phrase_coordination(c, 3, 1, true, false, "pp042", 1.1); }
ParseNode *pp043(ParseNode *const *c) { return phrase_coordination(c, 3, 1, true, true, "pp043", 1.1); }
ParseNode *pp044(ParseNode *const *c) { return phrase_coordination(c, 4, 2, true, true, "pp044", 4.1); }
ParseNode *pp045(ParseNode *const *c) { return phrase_coordination(c, 4, 2, true, false, "pp045", 1.1); }

// "to go": an infinitive with a prepositional phrase weighs more; the "to"
// leaves no function word.
ParseNode *infcl010(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_cat(r, INFCL);
  set_indic(r, PAST, false);
  prefer_by_role(r, c[1], ADJUNCT, 1, 2.0);
  return finish_build(r, "infcl010", 3.3, c, 2, 1);
}

// "for him to go": the "for" phrase is the subject and loses its function
// word (on this call's copy of it); animals and names make likelier subjects.
ParseNode *infcl013(ParseNode *const *c) {
  ParseNode *r = copy_head(c[1]);
  set_fword(c[0], new_fword_cell(""));
  attach_child(r, SUBJ, c[0]);
  prefer_by_feature(r, c[0], ANIMAL, 1, 3.6);
  prefer_by_feature(r, c[0], PRNOUN, 1, 3.6);
  return finish_build(r, "infcl013", 1.1, c, 2, 1);
}

// Infinitive clauses joined by constituent `joiner`; no feature of the
// conjuncts goes to the coordination.
static ParseNode *infinitive_coordination(ParseNode *const *c, int n, int joiner, bool flatten) {
  ParseNode *first = c[0];
  ParseNode *last = c[n - 1];
  ParseNode *r = steps::copy_joiner(c[joiner], INFCL);
  if (flatten)
    steps::attach_flattened(r, first);
  else
    attach_child(r, CMODS, first);
  attach_child(r, CMODS, last);
  coordination_preference(r, first, last);
  return r;
}

ParseNode *infcl030(ParseNode *const *c) {
  return finish_build(infinitive_coordination(c, 3, 1, false), "infcl030", 3.5, c, 3, 1);
}
ParseNode *infcl031(ParseNode *const *c) {
  return finish_build(infinitive_coordination(c, 3, 1, true), "infcl031", 6.5, c, 3, 1);
}
ParseNode *infcl032(ParseNode *const *c) {
  return finish_build(infinitive_coordination(c, 3, 1, false), "infcl032", 0.5, c, 3, 1);
}
ParseNode *infcl033(ParseNode *const *c) {
  return finish_build(infinitive_coordination(c, 3, 1, true), "infcl033", 6.5, c, 3, 1);
}

ParseNode *infcl034(ParseNode *const *c) {
  ParseNode *r = infinitive_coordination(c, 4, 2, false);
  set_indic(r, AUXRULE, true);
  return finish_build(r, "infcl034", 0.3, c, 4, 2);
}

ParseNode *infcl035(ParseNode *const *c) {
  return finish_build(infinitive_coordination(c, 4, 2, true), "infcl035", 1.5, c, 4, 2);
}

// "written in French": a passive participle, which weighs less with an object.
ParseNode *pastp010(ParseNode *const *c) {
  ParseNode *r = copy_head(c[0]);
  make_past_participle(r);
  set_indic(r, PASSIV, true);
  prefer_by_role(r, c[0], OBJ, 1, 0.7);
  return finish_build(r, "pastp010", 0.9, c, 1, 0);
}

// A subordinate clause without a subject weighs less unless it is passive,
// and a "that" clause without its object is a relative clause.
ParseNode *subcl010(ParseNode *const *c) {
  ParseNode *r = subordinate(c);
  penalize_subjectless(r, c[1]);
  penalize_gapped_that_clause(r, c[0], c[1]);
  return finish_build(r, "subcl010", 3.0, c, 2, 1);
}

ParseNode *subcl011(ParseNode *const *c) {
  ParseNode *r = subordinate(c);
  penalize_subjectless(r, c[1]);
  penalize_gapped_that_clause(r, c[0], c[1]);
  return finish_build(r, "subcl011", 0.3, c, 2, 1);
}

// A relative clause that has a subject of its own weighs less here.
ParseNode *rlcl010(ParseNode *const *c) {
  ParseNode *r = relative(c, 1, pred_text(c[0]));
  prefer_by_role(r, c[1], SUBJ, 1, 0.5);
  return finish_build(r, "rlcl010", 2.5, c, 2, 1);
}

// Relative clauses joined by constituent `joiner`: the function word and
// complementizer stand once, on the coordination (the first conjunct's), and
// are emptied on this call's copies of the conjuncts. With `take_func` the
// coordination takes the first conjunct's FUNC as it is, the null relation
// included.
static ParseNode *relative_coordination(ParseNode *const *c, int n, int joiner, bool take_func, const char *name,
                                        double weight) {
  ParseNode *first = c[0];
  ParseNode *last = c[n - 1];
  ParseNode *r = steps::copy_joiner(c[joiner], RLCL);
  if (take_func) set_func(r, first->FUNC);
  steps::from_both(r, OBJP, first, last);
  steps::from_both(r, RESTRIC, first, last);
  set_function_word(r, fword_text(first));
  for (ParseNode *conjunct : {first, last}) {
    set_function_word(conjunct, "");
    set_complz(conjunct, "");
  }
  attach_child(r, CMODS, first);
  attach_child(r, CMODS, last);
  coordination_preference(r, first, last);
  return finish_build(r, name, weight, c, n, joiner);
}

ParseNode *rlcl040(ParseNode *const *c) { return relative_coordination(c, 3, 1, true, "rlcl040", 13.4); }
ParseNode *rlcl041(ParseNode *const *c) { return relative_coordination(c, 3, 1, true, "rlcl041", 3.4); }
ParseNode *rlcl045(ParseNode *const *c) { return relative_coordination(c, 4, 2, false, "rlcl045", 3.4); }

}  // namespace vorlam
