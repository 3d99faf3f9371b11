// The checks and score factors the rule functions share.
#include "engine/grammar/grammar_checks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice.h"
#include "support/node_support.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

// Builds small parse nodes by hand, passes them to the grammar's checks and score adjustments, and
// compares the returned flag, the features set and the resulting scores with tables of expected
// values. Nodes come from node(), which adds a category and features to what word() makes, and
// child_of() links them into trees. Adjustments run through factor_of(), which starts the node at
// SCORE 1.0, so the score read back is the factor itself. Two globals, agreement_relaxed and
// sentence_mark, influence the checks; the fixture puts them in a known state before a test and
// clears them afterwards.
class ChecksTest : public vorlam_test::NodeTest {
 protected:
  // The base fixture is set up first, since nodes are made on top of it. Tests start with strict
  // agreement and a sentence ending in a full stop, and change either global themselves when they
  // need to.
  void SetUp() override {
    NodeTest::SetUp();
    agreement_relaxed = 0;
    sentence_mark = '.';
  }
  // Undoes what a test left in the globals before the base fixture goes down. The mark ends as
  // '\0', not as the '.' that SetUp chose.
  void TearDown() override {
    agreement_relaxed = 0;
    sentence_mark = '\0';
    NodeTest::TearDown();
  }
};

// A node of the category and part of speech with the features set.
ParseNode *node(int cat, int pos, std::initializer_list<int> features = {}, const char *pred = "x", int position = 0) {
  // word() takes the position before the part of speech, the reverse of this helper's own order,
  // so the two integers must not be swapped here.
  ParseNode *n = word(pred, position, pos);
  n->CAT = cat;
  for (int f : features) set_indic(n, f, true);
  return n;
}

// Returns the child rather than the parent, so a node can be built, attached and kept in one
// expression, as the infinitive "open" is further down.
ParseNode *child_of(ParseNode *parent, int relation, ParseNode *child) {
  attach_child(parent, relation, child);
  return child;
}

using namespace sym;

// Takes one subject and verb pair per step of the agreement check. Neighbouring rows often differ
// in one feature, so a changed result points to the step that moved.
TEST_F(ChecksTest, SubjectVerbAgreementStepByStep) {
  struct Side {
    int cat, pos;
    std::initializer_list<int> features;
    // The text matters as well as the features: a plural "mile" is accepted with an SGPRES3 verb,
    // while "Mile" with the same features is refused.
    const char *pred;
  };
  struct Case {
    const char *id;
    Side s, v;
    int expect;
  };
  // Read rows in pairs to see what a feature decides. "boy" with a PRESFORM verb gives 0, and
  // adding HAVEAUX to that verb gives 1; "be" with BEVERB and INFFORM gives 0, and adding PERFECT
  // gives 1. PLUR against SGPRES3 gives 0, but a noun that is both PLUR and SINGULAR, like
  // "sheep", passes.
  const Case cases[] = {
      {"modal-verb-takes-any-subject", {NP, NOUN, {PLUR}, "boys"}, {VP, VERB, {MODAL, SGPRES3}, "can"}, 1},
      {"verb-phrase-subject-needs-verb-phrase", {VP, VERB, {}, "go"}, {SENT, VERB, {}, "go"}, 0},
      {"prespform-on-one-side", {NP, NOUN, {PRESPFORM}, "x"}, {VP, VERB, {SGPRES3}, "goes"}, 0},
      {"infinitive-subject-plain-verb", {INFCL, VERB, {}, "go"}, {VP, VERB, {PRESFORM}, "are"}, 0},
      {"infinitive-subject-sgpres3", {INFCL, VERB, {}, "go"}, {VP, VERB, {SGPRES3}, "is"}, 1},
      {"coordinated-clause-sgpres3", {INFCL, VERB, {COORDED}, "go"}, {VP, VERB, {SGPRES3}, "is"}, 0},
      {"coordinated-clause-plain", {PRESP, VERB, {COORDED}, "go"}, {VP, VERB, {PRESFORM}, "are"}, 1},
      {"verb-subject-sgpres3-both", {VP, VERB, {SGPRES3}, "go"}, {VP, VERB, {SGPRES3}, "go"}, 1},
      {"verb-subject-sgpres3-differs", {VP, VERB, {SGPRES3}, "go"}, {VP, VERB, {PRESFORM}, "go"}, 0},
      {"verb-subject-past", {VP, VERB, {PAST}, "went"}, {VP, VERB, {PRESFORM}, "go"}, 1},
      {"participle-subject-plain-verb", {PASTP, VERB, {}, "done"}, {VP, VERB, {PRESFORM}, "are"}, 0},
      {"participle-subject-sgpres3", {PASTP, VERB, {}, "done"}, {VP, VERB, {SGPRES3}, "is"}, 1},
      {"mile-with-sgpres3", {NP, NOUN, {PLUR}, "mile"}, {VP, VERB, {SGPRES3}, "is"}, 1},
      {"Miles-is-no-exception-word", {NP, NOUN, {PLUR}, "Mile"}, {VP, VERB, {SGPRES3}, "is"}, 0},
      {"be-infinitive", {NP, NOUN, {}, "boy"}, {VP, VERB, {BEVERB, INFFORM}, "be"}, 0},
      {"be-infinitive-perfect", {NP, NOUN, {}, "boy"}, {VP, VERB, {BEVERB, INFFORM, PERFECT}, "be"}, 1},
      {"plural-against-sgpres3", {NP, NOUN, {PLUR}, "boys"}, {VP, VERB, {SGPRES3}, "reads"}, 0},
      {"plural-and-singular-against-sgpres3", {NP, NOUN, {PLUR, SINGULAR}, "sheep"}, {VP, VERB, {SGPRES3}, "reads"}, 1},
      {"past-form-only", {NP, NOUN, {PLUR}, "boys"}, {VP, VERB, {PASTFORM}, "read"}, 1},
      {"third-singular-plain-form", {NP, NOUN, {}, "boy"}, {VP, VERB, {PRESFORM}, "read"}, 0},
      {"third-singular-plain-form-haveaux", {NP, NOUN, {}, "boy"}, {VP, VERB, {PRESFORM, HAVEAUX}, "read"}, 1},
      {"third-singular-sgpres3", {NP, NOUN, {}, "boy"}, {VP, VERB, {SGPRES3}, "reads"}, 1},
      {"first-person-sgpres3", {NP, PRON, {FIRST}, "i"}, {VP, VERB, {SGPRES3}, "reads"}, 0},
      {"second-person-sgpres3", {NP, PRON, {SECOND}, "you"}, {VP, VERB, {SGPRES3}, "reads"}, 0},
      {"first-person-psimod-sgpres3", {NP, PRON, {FIRST, PSIMOD}, "i"}, {VP, VERB, {SGPRES3}, "reads"}, 1},
      {"first-person-plain-form", {NP, PRON, {FIRST}, "i"}, {VP, VERB, {PRESFORM}, "read"}, 1},
      {"plural-plain-form", {NP, NOUN, {PLUR}, "boys"}, {VP, VERB, {PRESFORM}, "read"}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Fresh nodes are made for each row, so features or scores cannot carry over from the row
    // before.
    ParseNode *s = node(c.s.cat, c.s.pos, c.s.features, c.s.pred);
    ParseNode *v = node(c.v.cat, c.v.pos, c.v.features, c.v.pred);
    EXPECT_EQ(subject_verb_agreement(s, v), c.expect);
    // The check is able to lower the subject's SCORE, as the coordinated subject below shows. None
    // of these rows may trigger that charge, whether the pair agrees or not.
    EXPECT_EQ(s->SCORE, 1.0);
  }
}

// Uses one refused pair throughout, so the flag is the sole thing that changes between the three
// calls: 0, then 1, then 0 again.
TEST_F(ChecksTest, RelaxedAgreementAcceptsEverySubject) {
  ParseNode *s = node(NP, NOUN, {PLUR}, "boys");
  ParseNode *v = node(VP, VERB, {SGPRES3}, "reads");
  EXPECT_EQ(subject_verb_agreement(s, v), 0);
  agreement_relaxed = 1;
  EXPECT_EQ(subject_verb_agreement(s, v), 1);
  // Resetting the pre-parse state must also clear agreement_relaxed; otherwise the relaxation of
  // one sentence would reach the next one.
  reset_preparse_state();
  EXPECT_EQ(subject_verb_agreement(s, v), 0);
}

// The subject's PRED stays "that" in all three rows while DICT and the clause's FWORD vary. A DICT
// of "that" is refused, but becomes acceptable once the clause carries "which" as its FWORD.
TEST_F(ChecksTest, ThatSubjectOfARelativeClause) {
  struct Case {
    const char *id, *dict, *which;
    int expect;
  };
  const Case cases[] = {
      {"that", "that", "", 0},
      {"those", "those", "", 1},
      {"which", "that", "which", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *s = node(NP, PRON, {}, "that");
    // Overwrites DICT after the node is built, which separates the dictionary form from the PRED
    // text given to node().
    copy_field(s->DICT, c.dict);
    ParseNode *v = node(RLCL, VERB, {SGPRES3}, "reads");
    // An FWORD cell is made just for a non-empty text, so the first two rows keep whatever word()
    // left in the field.
    if (c.which[0] != '\0') v->FWORD = new_fword_cell(c.which);
    EXPECT_EQ(subject_verb_agreement(s, v), c.expect);
  }
  // A singular subject with a plain present form is refused for "boy" and a VP verb in the step
  // table; with "it" and a relative clause the pair is accepted.
  ParseNode *it = node(NP, PRON, {}, "it");
  EXPECT_EQ(subject_verb_agreement(it, node(RLCL, VERB, {PRESFORM}, "read")), 1);
}

// Agreement and cost are separate here: both calls return 1, and the mismatch shows in the
// subject's SCORE alone. The HAVEAUX call halves it, 0.8 x 0.5 = 0.4.
TEST_F(ChecksTest, CoordinatedVerbSubjectAgreesAndPaysForAHaveauxMismatch) {
  ParseNode *s = node(VP, CONJ, {}, "and");
  s->SCORE = 0.8;
  // The free call has to come first, because the charge is written into s itself and the same s
  // serves both calls.
  EXPECT_EQ(subject_verb_agreement(s, node(VP, VERB, {PLUR}, "go")), 1);
  EXPECT_DOUBLE_EQ(s->SCORE, 0.8);
  EXPECT_EQ(subject_verb_agreement(s, node(VP, VERB, {HAVEAUX}, "go")), 1);
  EXPECT_DOUBLE_EQ(s->SCORE, 0.4);
}

// When sets are compared, one member with the same value on both sides is enough, and being clear
// on both sides counts as the same value.
TEST_F(ChecksTest, ConjunctAgreement) {
  struct Case {
    const char *id;
    int a_pos;
    std::initializer_list<int> a;
    // The set or single feature to compare is given separately for a and for b; when the two
    // differ, as with NUMS and DETS, the result is 0.
    int ca;
    int b_pos;
    std::initializer_list<int> b;
    int cb, expect;
  };
  // SINGULAR against no number passes NUMS because PLUR is clear on both sides; SINGULAR against
  // PLUR fails because both members differ. PAST against PRES passes TENSES through the future
  // feature, clear on both. A pair of nouns passes NUMS uncompared, and CASES are compared here
  // when both sides are pronouns. An unknown set or a category code gives 0.
  const Case cases[] = {
      {"noun-pair-not-compared", NOUN, {SINGULAR}, NUMS, NOUN, {PLUR}, NUMS, 1},
      {"nums-plur-absent-on-both", CONJ, {SINGULAR}, NUMS, NOUN, {}, NUMS, 1},
      {"nums-differ-on-every-member", CONJ, {SINGULAR}, NUMS, NOUN, {PLUR}, NUMS, 0},
      {"nums-both-plural", CONJ, {PLUR}, NUMS, NOUN, {PLUR}, NUMS, 1},
      {"tenses-share-future-clear", CONJ, {PAST}, TENSES, VERB, {PRES}, TENSES, 1},
      {"set-names-differ", CONJ, {PLUR}, NUMS, NOUN, {PLUR}, DETS, 0},
      {"unknown-set", CONJ, {}, 799, NOUN, {}, 799, 0},
      {"category-is-no-set", CONJ, {}, NP, NOUN, {}, NP, 0},
      {"single-feature-same", CONJ, {HUMAN}, HUMAN, NOUN, {HUMAN}, HUMAN, 1},
      {"single-feature-differs", CONJ, {HUMAN}, HUMAN, NOUN, {}, HUMAN, 0},
      {"single-feature-clear-on-both", CONJ, {}, ORDNUM, NOUN, {}, ORDNUM, 1},
      {"pronoun-b-compared", NOUN, {SINGULAR}, NUMS, PRON, {PLUR}, NUMS, 0},
      {"cases-noun-and-pronoun", NOUN, {SUBJP}, CASES, PRON, {OBJP}, CASES, 1},
      {"cases-two-pronouns-differ", PRON, {SUBJP}, CASES, PRON, {OBJP}, CASES, 0},
      {"cases-two-pronouns-share", PRON, {SUBJP}, CASES, PRON, {SUBJP, OBJP}, CASES, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *a = node(NP, c.a_pos, c.a);
    ParseNode *b = node(NP, c.b_pos, c.b);
    EXPECT_EQ(conjunct_agreement(a, c.ca, b, c.cb), c.expect);
  }
}

// Checks the case and number features that a coordination receives from its conjuncts. The
// function writes them into n, and its return value is 1 in all rows.
TEST_F(ChecksTest, MergeConjunctFeatures) {
  struct Case {
    const char *id, *conj;
    int pos1;
    std::initializer_list<int> c1;
    int pos2;
    std::initializer_list<int> c2;
    // The four features expected on the coordination afterwards. SINGULAR and PLUR are
    // independent: a row may expect both, one or neither.
    bool subjp, objp, singular, plur;
  };
  // Nouns put no limit on case, so two bare nouns give SUBJP and OBJP. A pronoun or an inner
  // coordination does limit it, and two such conjuncts leave what they share: {SUBJP, OBJP} with
  // {SUBJP} gives SUBJP. An OBJP on a plain noun is ignored beside a CONJ with SUBJP. Number
  // follows definiteness and the conjunction: bare nouns give SINGULAR with "or" but no number
  // with "and".
  const Case cases[] = {
      {"two-definite-nouns-and", "and", NOUN, {DEF}, NOUN, {DEF}, true, true, false, true},
      {"indefinite-then-definite-and", "and", NOUN, {INDEF}, NOUN, {DEF}, true, true, true, true},
      {"bare-nouns-or", "or", NOUN, {}, NOUN, {}, true, true, true, false},
      {"bare-nouns-and", "and", NOUN, {}, NOUN, {}, true, true, false, false},
      {"definite-then-bare-and", "and", NOUN, {DEF}, NOUN, {}, true, true, true, false},
      {"indefinite-then-bare-and", "and", NOUN, {INDEF}, NOUN, {}, true, true, true, false},
      {"pronoun-first", "and", PRON, {SUBJP}, NOUN, {}, true, false, false, false},
      {"pronoun-second", "and", NOUN, {}, PRON, {OBJP}, false, true, false, false},
      {"two-pronouns", "and", PRON, {SUBJP, OBJP}, PRON, {SUBJP}, true, false, false, false},
      {"coordination-first", "and", CONJ, {SUBJP}, NOUN, {OBJP}, true, false, false, false},
      {"coordination-and-pronoun", "and", CONJ, {SUBJP, OBJP}, PRON, {OBJP}, false, true, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The conjunction's text becomes the PRED of n, where the merge can tell "or" from "and". A
    // new n per row keeps earlier features out.
    ParseNode *n = node(NP, CONJ, {}, c.conj);
    EXPECT_EQ(merge_conjunct_features(n, node(NP, c.pos1, c.c1), node(NP, c.pos2, c.c2)), 1);
    // Comparing with 0 first turns the result of test_indic into a bool, so it need not be exactly
    // 1 to match the expected value.
    EXPECT_EQ(test_indic(n, SUBJP) != 0, c.subjp);
    EXPECT_EQ(test_indic(n, OBJP) != 0, c.objp);
    EXPECT_EQ(test_indic(n, SINGULAR) != 0, c.singular);
    EXPECT_EQ(test_indic(n, PLUR) != 0, c.plur);
  }
}

TEST_F(ChecksTest, SmallTests) {
  // PRNOUN or KNUM satisfies the check even though HUMAN was asked for and is not set; ANIMAL
  // gives no such pass.
  EXPECT_EQ(has_feature_or_num(node(NP, NOUN, {PRNOUN}), HUMAN), 1);
  EXPECT_EQ(has_feature_or_num(node(NP, NOUN, {KNUM}), HUMAN), 1);
  EXPECT_EQ(has_feature_or_num(node(NP, NOUN, {HUMAN}), HUMAN), 1);
  EXPECT_EQ(has_feature_or_num(node(NP, NOUN, {ANIMAL}), HUMAN), 0);

  // The positions differ on purpose: the comparison looks at the text, exactly and with case, and
  // not at where the words stand.
  EXPECT_EQ(same_pred_text(word("book", 0), word("book", 1)), 1);
  EXPECT_EQ(same_pred_text(word("book", 0), word("Book", 1)), 0);
  ParseNode *bare = word("x", 2);
  // PRED is removed after construction to reach the null branch, which must answer 0 rather than
  // read the text.
  bare->PRED = nullptr;
  EXPECT_EQ(same_pred_text(bare, word("book", 1)), 0);

  sentence_mark = '?';
  EXPECT_EQ(is_question_mark(), 1);
  sentence_mark = '.';
  EXPECT_EQ(is_question_mark(), 0);
}

// n's SCORE after the adjustment, n starting at 1.0.
template <class Adjust> double factor_of(ParseNode *n, Adjust adjust) {
  // Starting from 1.0 makes the result equal to the factor and lets callers reuse one node for
  // many adjustments without the factors piling up.
  n->SCORE = 1.0;
  // An adjustment changes the score but does not reject the build, so a return other than 1 fails
  // here for whichever caller passed it in.
  EXPECT_EQ(adjust(n), 1);
  return n->SCORE;
}

// In these calls the node that pays and the node that is examined are different: n takes the
// factor, while the second argument supplies the reason for it.
TEST_F(ChecksTest, ScoreAdjustments) {
  ParseNode *n = node(SENT, VERB);
  // Makes a subject with a chosen SCORE and features, so the two causes of a charge can be tried
  // one at a time.
  auto subject = [](double score, std::initializer_list<int> f) {
    ParseNode *s = node(NP, NOUN, f);
    s->SCORE = score;
    return s;
  };
  // A subject SCORE of 9.99 or 10.0 costs nothing, while 20.0 brings the factor down to 0.875.
  // PSMOD costs 0.95 by itself, with the subject's SCORE at an ordinary 1.0.
  EXPECT_EQ(factor_of(n, [&](ParseNode *t) { return weigh_subject_score(t, subject(9.99, {})); }), 1.0);
  EXPECT_EQ(factor_of(n, [&](ParseNode *t) { return weigh_subject_score(t, subject(10.0, {})); }), 1.0);
  EXPECT_DOUBLE_EQ(factor_of(n, [&](ParseNode *t) { return weigh_subject_score(t, subject(20.0, {})); }), 0.875);
  EXPECT_DOUBLE_EQ(factor_of(n, [&](ParseNode *t) { return weigh_subject_score(t, subject(1.0, {PSMOD})); }), 0.95);

  // The conjunction is matched with case, so "but" costs 0.45 and "But" costs nothing.
  EXPECT_DOUBLE_EQ(factor_of(n, [&](ParseNode *t) { return penalize_but_child(t, word("but", 1, CONJ)); }), 0.45);
  EXPECT_EQ(factor_of(n, [&](ParseNode *t) { return penalize_but_child(t, word("But", 1, CONJ)); }), 1.0);

  ParseNode *with_subject = node(SENT, VERB, {}, "go", 3);
  child_of(with_subject, SUBJ, word("he", 2, PRON));
  // Either a SUBJ child or the PASSIV feature excuses the clause. With neither of them the factor
  // is 0.2.
  EXPECT_EQ(factor_of(n, [&](ParseNode *t) { return penalize_subjectless(t, with_subject); }), 1.0);
  EXPECT_EQ(factor_of(n, [&](ParseNode *t) { return penalize_subjectless(t, node(VP, VERB, {PASSIV})); }), 1.0);
  EXPECT_DOUBLE_EQ(factor_of(n, [&](ParseNode *t) { return penalize_subjectless(t, node(VP, VERB)); }), 0.2);
}

// A clause whose verb takes a noun-phrase object and has none can only be a
// relative clause; "that" before it is not a subordinating conjunction.
TEST_F(ChecksTest, ClauseLacksItsObject) {
  // The order carries meaning: shapes from kInfinitive onward get an infinitive built under the
  // clause through a >= comparison, so a shape without one must stand before it. kBare and
  // kSlotFilled add no child at all and differ in their features alone.
  enum Shape {
    kBare,
    kNounObject,
    kSlotFilled,
    kComplement,
    kInfinitive,
    kInfinitiveWithObject,
    kInfinitiveWithSubject,
  };
  struct Case {
    const char *id;
    Shape shape;
    // Bit numbers handed to set_pattern_bit and set_vframe_bit for the clause's own verb. The
    // embedded infinitive gets fixed bits of its own.
    std::initializer_list<int> features, patterns, frames;
    int expect;
  };
  // Pattern 6 with frame 8 and no object gives 1; adding pattern 0 gives 0, since the verb can
  // then do without one. With an infinitive the question moves down to "open": 1 without "it", 0
  // with it. Frame 24 on the clause also asks for something before the infinitive, so "it" alone
  // gives 1 again until "him" is added as its subject.
  const Case cases[] = {
      {"transitive-verb-alone", kBare, {}, {6}, {8}, 1},
      {"intransitive-verb", kBare, {}, {}, {1, 2}, 0},
      {"intransitive-in-common-use", kBare, {}, {0, 6}, {8}, 0},
      {"posture-verb-intran2", kBare, {INTRAN2}, {1, 6}, {8}, 0},
      {"be-verb", kBare, {BEVERB}, {6}, {8}, 0},
      {"passive", kBare, {PASSIV}, {6}, {8}, 0},
      {"slot-filled", kSlotFilled, {HAVESLOT}, {6}, {8}, 0},
      {"noun-object", kNounObject, {HAVESLOT}, {6}, {8}, 0},
      {"subject-complement", kComplement, {}, {5, 6}, {6, 8}, 0},
      {"infinitive-without-its-object", kInfinitive, {HAVESLOT}, {6, 11}, {8, 28}, 1},
      {"infinitive-with-its-object", kInfinitiveWithObject, {HAVESLOT}, {6, 11}, {8, 28}, 0},
      {"object-before-the-infinitive-missing", kInfinitiveWithObject, {HAVESLOT}, {6, 11}, {8, 24, 28}, 1},
      {"infinitive-with-its-own-subject", kInfinitiveWithSubject, {HAVESLOT}, {6, 11}, {8, 24, 28}, 0},
  };
  // A null clause counts as lacking nothing, so callers get 0.
  EXPECT_EQ(lacks_object(nullptr), 0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *clause = node(SENT, VERB, c.features, "want", 2);
    // Each clause in the table has a subject, which keeps a missing subject from being the cause
    // of any result.
    child_of(clause, SUBJ, word("you", 1, PRON));
    for (int bit : c.patterns) set_pattern_bit(clause, bit);
    for (int bit : c.frames) set_vframe_bit(clause, bit);
    if (c.shape == kNounObject) child_of(clause, OBJ, node(NP, NOUN, {}, "file", 3));
    if (c.shape == kComplement) child_of(clause, SCOMP, node(AJP, ADJ, {}, "happy", 3));
    if (c.shape >= kInfinitive) {
      // "to open" as the clause's object; "it" its own object, "him" its subject.
      ParseNode *open = child_of(clause, OBJ, node(INFCL, VERB, {INFFORM}, "open", 4));
      // The same bits as the row "transitive-verb-alone", so "open" needs an object of its own.
      set_pattern_bit(open, 6);
      set_vframe_bit(open, 8);
      if (c.shape == kInfinitiveWithObject) {
        // HAVESLOT goes together with the attached object, on the infinitive and not on the clause
        // above it.
        set_indic(open, HAVESLOT, true);
        child_of(open, OBJ, word("it", 5, PRON));
      }
      if (c.shape == kInfinitiveWithSubject) {
        // Position 3 puts "him" between the clause's verb at 2 and "open" at 4, the place of an
        // object before the infinitive.
        child_of(open, SUBJ, word("him", 3, PRON));
        set_indic(open, HAVESLOT, true);
        child_of(open, OBJ, word("it", 5, PRON));
      }
    }
    EXPECT_EQ(lacks_object(clause), c.expect);
    ParseNode *n = node(SUBCL, VERB);
    // Scores n for one conjunction before the clause. Sharing n between the calls works because
    // factor_of resets its SCORE.
    auto after = [&](const char *conjunction) {
      ParseNode *word_node = word(conjunction, 0, CONJ);
      return factor_of(n, [&](ParseNode *t) { return penalize_gapped_that_clause(t, word_node, clause); });
    };
    // Ties the score to the check just made: a clause that lacks its object costs 0.1 after
    // "that", and a complete one costs nothing.
    EXPECT_DOUBLE_EQ(after("that"), c.expect ? 0.1 : 1.0);
    // Only "that" can head either kind of clause.
    EXPECT_EQ(after("because"), 1.0);
  }
  // The infinitive as TOINF rather than OBJ counts the same.
  ParseNode *clause = node(SENT, VERB, {}, "want", 2);
  // Built without frame bits, without HAVESLOT and without a subject, so pattern 6 is all the
  // clause and its infinitive have to go by.
  set_pattern_bit(clause, 6);
  ParseNode *open = child_of(clause, TOINF, node(INFCL, VERB, {INFFORM}, "open", 4));
  set_pattern_bit(open, 6);
  EXPECT_EQ(lacks_object(clause), 1);
}

// Two results are checked per node, the factor for PSIMOD and the ATTACH feature. They are
// independent: PSIMOD lowers the score to 0.9 and ATTACH is still set.
TEST_F(ChecksTest, PsimodAttach) {
  struct Case {
    const char *id;
    bool psimod;
    int second_relation, second_pos;  // 0: no second child
    double factor;
    bool attach;
  };
  // ATTACH needs an adjunct together with an object or a noun complement. An adjective complement
  // does not qualify, nor does the adjunct alone.
  const Case cases[] = {
      {"adjunct-and-object", false, OBJ, NOUN, 1.0, true},
      {"psimod-adjunct-and-object", true, OBJ, NOUN, 0.9, true},
      {"adjunct-and-noun-complement", false, SCOMP, NOUN, 1.0, true},
      {"adjunct-and-adjective-complement", false, SCOMP, ADJ, 1.0, false},
      {"adjunct-alone", false, 0, 0, 1.0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *n = node(VP, VERB, {}, "put", 1);
    if (c.psimod) set_indic(n, PSIMOD, true);
    child_of(n, ADJUNCT, node(PP, PREP, {}, "on", 4));
    // The second child is attached after the adjunct although its position, 2, comes before the
    // adjunct's 4.
    if (c.second_relation != 0) child_of(n, c.second_relation, word("it", 2, c.second_pos));
    EXPECT_DOUBLE_EQ(factor_of(n, weigh_psimod_attach), c.factor);
    EXPECT_EQ(test_indic(n, ATTACH) != 0, c.attach);
  }
  // The reverse of "adjunct-alone": an object without an adjunct must not set ATTACH either.
  ParseNode *object_only = node(VP, VERB, {}, "put", 1);
  child_of(object_only, OBJ, word("it", 2));
  weigh_psimod_attach(object_only);
  EXPECT_EQ(test_indic(object_only, ATTACH), 0);
}

// The factor applies when presence, as 1 or 0, equals want. So want 1 charges a child that has the
// role or feature, and want 0 charges one that lacks it.
TEST_F(ChecksTest, PreferenceFactorsApplyWhenTheConditionEqualsWant) {
  // This child has both HUMAN and an ADJUNCT, and the plain one has neither, so one table of
  // expectations serves the role and the feature variant.
  ParseNode *with_adjunct = node(VP, VERB, {HUMAN}, "go", 1);
  child_of(with_adjunct, ADJUNCT, word("home", 2));
  ParseNode *plain = node(VP, VERB, {}, "go", 1);
  struct Case {
    const char *id;
    ParseNode *child;
    int want;
    double factor;
  };
  const Case cases[] = {
      {"present-want-1", with_adjunct, 1, 0.2},
      {"present-want-0", with_adjunct, 0, 1.0},
      {"absent-want-1", plain, 1, 1.0},
      {"absent-want-0", plain, 0, 0.2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *n = node(SENT, VERB);
    EXPECT_EQ(prefer_by_role(n, c.child, ADJUNCT, c.want, 0.2), 1);
    EXPECT_DOUBLE_EQ(n->SCORE, c.factor);
    // The factor is recorded in preference as well as in SCORE, and the two must stay equal for a
    // node that has had a single adjustment.
    EXPECT_DOUBLE_EQ(n->preference, c.factor);
    // A second parent keeps the factor of the role call out of the feature call's result.
    ParseNode *m = node(SENT, VERB);
    EXPECT_EQ(prefer_by_feature(m, c.child, HUMAN, c.want, 0.2), 1);
    EXPECT_DOUBLE_EQ(m->SCORE, c.factor);
    EXPECT_DOUBLE_EQ(m->preference, c.factor);
  }
}

// A conjunct of one word for the likeness measure.
ParseNode *conjunct(int cat, int pos, std::initializer_list<int> features, int length, double score, int position) {
  // All conjuncts share the text "w" and PROB 0.5, so a difference in likeness comes from the
  // arguments and not from these.
  ParseNode *n = node(cat, pos, features, "w", position);
  n->LENGTH = length;
  n->SCORE = score;
  n->PROB = 0.5;
  return n;
}

TEST_F(ChecksTest, ConjunctSimilarityTerms) {
  ParseNode *n = node(NP, CONJ, {}, "and", 2);
  struct Case {
    const char *id;
    int cat, x_pos, y_pos;
    std::initializer_list<int> x, y;
    // The LENGTH of x and of y. They may be zero, which the measure has to survive even though it
    // divides by sums of lengths and of scores.
    int a, b;
    double x_score, y_score, expect;
  };
  // In the last row the terms are -5 + 0.1 + 4.2 + 1.9 - 7 = -5.8, which times 0.45 would be
  // -2.61. The expected -1.8 is 0.45 x -4, so the sum has a lower bound as well as F.
  const Case cases[] = {
      // L 2.8, F -0.5, S 0.5: 0.45 x (-0.5 + 0.1 + 4.2 + 1.9)
      {"two-bare-nouns", NP, NOUN, NOUN, {}, {}, 1, 1, 1.0, 1.0, 2.565},
      // L 2.8 + 1.9, F 1.8, S 0.5: 0.45 x (1.8 + 0.1 + 2.35 + 0.5)
      {"two-sgpres3-verbs", VP, VERB, VERB, {SGPRES3}, {SGPRES3}, 1, 1, 1.0, 1.0, 2.1375},
      // zero lengths and SCOREs take the values of equal operands: L 1.0, S 0.5
      {"zero-lengths-and-scores", NP, NOUN, NOUN, {}, {}, 0, 0, 0.0, 0.0, 0.45 * (0.1 + 1.5)},
      // SCOREs summing to zero: S as for equal SCOREs
      {"opposite-scores", NP, NOUN, NOUN, {}, {}, 0, 0, 1.0, -1.0, 0.45 * (0.1 + 1.5)},
      // L 1 - 2x4/4 + 0.2 -> clamped to 0; S 0.5 - 0.5/1.5 = 1/6
      {"long-second-conjunct", NP, NOUN, NOUN, {}, {}, 2, 6, 1.0, 2.0, 0.45 * (0.2 / 6.0)},
      // lengths 2 and 5 differ by 2 or more: L 1 - 3/3.5 + 0.2
      {"lengths-far-apart", NP, NOUN, NOUN, {}, {}, 2, 5, 1.0, 1.0, 0.45 * (0.1 + 1.5 * (1.2 - 3.0 / 3.5))},
      // lengths 3 and 4 differ by less than 2: L 1 - 0.2/3.5 + 0.2
      {"lengths-close", NP, NOUN, NOUN, {}, {}, 3, 4, 1.0, 1.0, 0.45 * (0.1 + 1.5 * (1.2 - 0.2 / 3.5))},
      // F -5.9 clamped to -5; with +1.9 and -7 for the parts of speech: -5.8
      {"unlike-nouns", NP, NOUN, PRON, {DEF, PLUR}, {}, 1, 1, 1.0, 1.0, -1.8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Positions 1 and 3 place the conjuncts on either side of the conjunction at 2.
    ParseNode *x = conjunct(c.cat, c.x_pos, c.x, c.a, c.x_score, 1);
    ParseNode *y = conjunct(c.cat, c.y_pos, c.y, c.b, c.y_score, 3);
    double sim = conjunct_similarity(x, y, c.cat, n);
    // Names the cause directly when a zero length or a zero sum of scores leads to a division
    // without a finite result.
    EXPECT_TRUE(std::isfinite(sim));
    EXPECT_NEAR(sim, c.expect, 1e-12);
  }
}

// Follows the step from likeness to score: the factor goes into SCORE and rule_factor, with a
// floor of 0.5, and coordinated conjuncts are represented by one of their own children.
TEST_F(ChecksTest, CoordinationPreference) {
  auto pp = [](const char *prep, int position) {
    ParseNode *p = conjunct(PP, PREP, {}, 2, 1.0, position);
    // Likeness of prepositional phrases depends on the preposition, which is read from FWORD; the
    // PRED text is "w" in both.
    p->FWORD = new_fword_cell(prep);
    return p;
  };
  // two phrases of one preposition: 0.8 + 0.4 x 2.0
  ParseNode *n = node(PP, CONJ, {}, "and", 5);
  EXPECT_EQ(coordination_preference(n, pp("on", 1), pp("on", 7)), 1);
  EXPECT_DOUBLE_EQ(n->SCORE, 1.6);
  EXPECT_DOUBLE_EQ(n->rule_factor, 1.6);
  // Repeating the call on the same node shows that rule_factor is multiplied and not replaced: 1.6
  // x 1.6 = 2.56.
  EXPECT_EQ(coordination_preference(n, pp("on", 1), pp("on", 7)), 1);
  EXPECT_DOUBLE_EQ(n->rule_factor, 1.6 * 1.6);

  // the worst likeness still leaves 0.5
  ParseNode *m = node(NP, CONJ, {}, "and", 2);
  // With the lowest likeness, -1.8, the formula gives 0.8 + 0.4 x -1.8 = 0.08, so it is the floor
  // that decides the result.
  coordination_preference(m, conjunct(NP, NOUN, {DEF, PLUR}, 1, 1.0, 1), conjunct(NP, PRON, {}, 1, 1.0, 3));
  EXPECT_DOUBLE_EQ(m->SCORE, 0.5);

  // a first conjunct that is a coordination offers its last CMODS child
  ParseNode *first = node(PP, CONJ, {}, "or", 3);
  // The two children carry different prepositions, so the full 1.6 can be reached just by choosing
  // "on", the later one and the nearer to the conjunction.
  child_of(first, CMODS, pp("in", 1));
  child_of(first, CMODS, pp("on", 4));
  ParseNode *k = node(PP, CONJ, {}, "and", 6);
  coordination_preference(k, first, pp("on", 8));
  EXPECT_DOUBLE_EQ(k->SCORE, 1.6);

  // a second one its first CMODS child, less 0.2
  ParseNode *second = node(PP, CONJ, {}, "or", 12);
  // The MODS child comes first and holds "in", so picking the first child of any relation would
  // compare the wrong phrase. The choice has to be "on" at 11, giving 1.6 - 0.2 = 1.4.
  child_of(second, MODS, pp("in", 10));
  child_of(second, CMODS, pp("on", 11));
  child_of(second, CMODS, pp("in", 13));
  ParseNode *j = node(PP, CONJ, {}, "and", 9);
  coordination_preference(j, pp("on", 8), second);
  EXPECT_DOUBLE_EQ(j->SCORE, 1.4);
}

}  // namespace
