// The checks and score adjustments that the rule functions of every rule
// file share: agreement of conjuncts and of subject and verb, the features of
// a new coordination, the likeness of two conjuncts, and the preference
// factors.
//
// A check returns 1 or 0, and a build that a check refuses returns null. An
// adjustment multiplies the SCORE of the node being built and returns 1;
// nothing here can make a SCORE infinite or NaN from finite inputs. Only
// subject_verb_agreement touches a constituent (it may halve the subject's
// SCORE). The checks keep no state and allocate nothing.
#pragma once

#include "engine/core/parse_node.h"

namespace vorlam {

// 1 when the two conjuncts agree over the value set: a group name (NUMS,
// DETS, TENSES, FORMS, TYPES, CASES, JTYPES, VTYPES, VOICES) agrees when at
// least one member is set on both or clear on both; a single feature when it
// is set on both or clear on both; "func" when the FUNCs are equal. The names
// of `ca` and `cb` must be the same, and any other name gives 0. Unless `a`
// is a coordination (POS CONJ), only a pronoun `b` is compared, and the case
// set only between two pronouns; every other pair gives 1.
int conjunct_agreement(const ParseNode *a, int ca, const ParseNode *b, int cb);

// Sets SUBJP and OBJP of the new coordination `n` from its conjuncts, then
// its number (SINGULAR, PLUR) from their determiners and n's conjunction.
// Returns 1.
int merge_conjunct_features(ParseNode *n, const ParseNode *c1, const ParseNode *c2);

// 1 when the node has PRNOUN, KNUM or the feature.
int has_feature_or_num(const ParseNode *node, int feature);

// 1 when the subject agrees with the verb phrase, 0 when the rule is to be
// refused. A coordinated verb-phrase subject always agrees, but its SCORE is
// halved when it and the verb phrase differ in HAVEAUX.
int subject_verb_agreement(ParseNode *s, const ParseNode *v);

// 1 when the first PRED texts are equal (a node without PRED reads as "").
int same_pred_text(const ParseNode *a, const ParseNode *b);

// Multiplies n's SCORE (and its rule-factor product) by the likeness factor
// of the two conjuncts, 0.8 + 0.4 x likeness, less 0.2 when c2 is itself a
// coordination, never below 0.5. Returns 1.
int coordination_preference(ParseNode *n, const ParseNode *c1, const ParseNode *c2);
// The likeness of two conjuncts compared as phrases of category `cat` (VP
// when x is a VERB, NP when x is a NOUN) for the new node n: 2.0 for two PPs
// with the same preposition, else a weighed sum of their lengths,
// structures, features, SCOREs and PROBs; -1.8 at the worst.
double conjunct_similarity(const ParseNode *x, const ParseNode *y, int cat, const ParseNode *n);

// A subject with a SCORE of 10.0 or more weighs less: n's SCORE x
// (2.5 / s's SCORE + 0.75); then x 0.95 when s has PSMOD. Returns 1.
int weigh_subject_score(ParseNode *n, const ParseNode *s);
// n's SCORE x 0.9 when n has PSIMOD; sets ATTACH when n has an ADJUNCT child
// and an OBJ child or a first SCOMP child that is not an ADJ. Returns 1.
int weigh_psimod_attach(ParseNode *n);
// n's SCORE x 0.45 when c's PRED text is "but". Returns 1.
int penalize_but_child(ParseNode *n, const ParseNode *c);
// n's SCORE x 0.2 unless c has PASSIV or a SUBJ child. Returns 1.
int penalize_subjectless(ParseNode *n, const ParseNode *c);

// 1 when the clause leaves its object open: its verb takes a noun-phrase
// object (PATTERN bit 6, and neither bit 0 nor INTRAN2, which mark a verb
// intransitive in its common use), is neither "be" nor passive, and has no
// object, infinitive, second object, complement or filled slot; or its
// infinitive leaves its own object open ("you want to open"); or a verb that
// takes an object before its infinitive (VFRAME 24 or 25) has the infinitive
// alone, without that object or a subject of the infinitive ("you want to
// appear", said of a text). 0 for a null clause.
int lacks_object(const ParseNode *clause);
// 1 when a child of the node stands after the node's own word: its phrase
// goes on past its head ("reconnect to the server", "a list of names").
int has_child_after(const ParseNode *node);
// n's SCORE x 0.1 when the subordinating word c is "that" and its clause s
// lacks its object: such a clause only reads as a relative clause ("the
// name that you want"), while a clause of its own keeps "that" as a
// conjunction ("glad that you came"). Returns 1.
int penalize_gapped_that_clause(ParseNode *n, const ParseNode *c, const ParseNode *s);

// 1 when the current sentence ends in '?'.
int is_question_mark();

// When (c has a child with the relation) equals (want != 0): n's SCORE and
// preference factor x f. Returns 1.
int prefer_by_role(ParseNode *n, const ParseNode *c, int relation, int want, double f);
// The same with the test whether c has the feature.
int prefer_by_feature(ParseNode *n, const ParseNode *c, int feature, int want, double f);

}  // namespace vorlam
