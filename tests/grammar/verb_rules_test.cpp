// Rule file 5, single verbs and question verbs, on hand-made constituents:
// which trees each test takes, and what each build makes of them, with exact
// SCOREs.
#include "engine/grammar/verb_rules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice.h"
#include "grammar/rule_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::build;
using vorlam_test::child_roles;
using vorlam_test::child_words;
using vorlam_test::has;
using vorlam_test::leaf;
using vorlam_test::run;
using vorlam_test::scored;

namespace {

// The shared state behind the rules under test: the globals agreement_relaxed and sentence_mark
// are set afresh before each test, so no case depends on what an earlier one left. The mark is '?'
// here because the question rules build nothing under '.', '!' or '\0'; a test that needs another
// mark sets it itself.
class VerbRules : public vorlam_test::RuleTest {
 protected:
  // The base class sets up first, so these two values stand when the test body starts.
  void SetUp() override {
    RuleTest::SetUp();
    agreement_relaxed = 0;
    sentence_mark = '?';
  }
  // The mark goes back to '\0' before the base class tears down, the reverse of the order in
  // SetUp, so '?' does not leak into tests of other fixtures.
  void TearDown() override {
    sentence_mark = '\0';
    RuleTest::TearDown();
  }
};

// Makes a leaf of category VERB. The features decide what kind of verb a rule sees; the word given
// is just its text, which is why the tests below can use "aux" for all kinds. A role such as SUBJ
// gives the verb a child in that role, for the rows where a verb that already has its subject must
// be refused.
ParseNode *verb(const char *text, std::initializer_list<int> features = {}, std::initializer_list<int> roles = {}) {
  return leaf(text, features, roles, VERB);
}

// Rows give a label, the name of the test, a maker of the constituent and the expected answer.
// Labels repeat, so the label and test name together tell a failing row. Two exceptions are easy
// to lose: HAVESUBJ bars a verb from vp010 unless it is BEVERB, and vp028 takes a "need" that
// carries PSIMOD and HAVEAUX. Among subjects, a leaf without any case feature passes, while
// question words and object forms do not.
TEST_F(VerbRules, SingleVerbAndQuestionVerbTests) {
  // The makers are lambdas, so a tree comes into being when its row is run and not while the table
  // is being filled.
  run({
      {"runs", "vp010-verb", [] { return verb("run"); }, true},
      {"will", "vp010-verb", [] { return verb("will", {MODAL}); }, false},
      {"with subject", "vp010-verb", [] { return verb("run", {HAVESUBJ}); }, false},
      {"be with subject", "vp010-verb", [] { return verb("be", {HAVESUBJ, BEVERB}); }, true},
      {"will", "vp012-verb", [] { return verb("will", {MODAL}); }, true},
      {"will with subject", "vp012-verb", [] { return verb("will", {MODAL, HAVESUBJ}); }, false},
      {"runs", "vp012-verb", [] { return verb("run"); }, false},
      {"can", "vp020-verb", [] { return verb("can", {MODAL}); }, true},
      {"can", "vp021-verb", [] { return verb("can", {MODAL}); }, true},
      {"has a subject child", "vp020-verb", [] { return verb("can", {MODAL}, {SUBJ}); }, false},
      {"extended", "vp021-verb", [] { return verb("can", {MODAL, PSIMOD}); }, false},
      {"not modal", "vp020-verb", [] { return verb("do", {DOVERB}); }, false},
      {"does", "vp025-verb", [] { return verb("do", {DOVERB}); }, true},
      {"does after an auxiliary", "vp026-verb", [] { return verb("do", {DOVERB, HAVEAUX}); }, false},
      {"has a subject child", "vp025-verb", [] { return verb("do", {DOVERB}, {SUBJ}); }, false},
      {"need", "vp027-verb", [] { return verb("need", {NEED}); }, true},
      {"need, extended", "vp028-verb", [] { return verb("need", {NEED, PSIMOD, HAVEAUX}); }, true},
      {"has a subject child", "vp027-verb", [] { return verb("need", {NEED}, {SUBJ}); }, false},
      {"have", "vp030-verb", [] { return verb("have", {HAVE}); }, true},
      {"have after an auxiliary", "vp031-verb", [] { return verb("have", {HAVE, HAVEAUX}); }, false},
      {"is", "vp035-verb", [] { return verb("be", {BEVERB}); }, true},
      {"is after an auxiliary", "vp036-verb", [] { return verb("be", {BEVERB, HAVEAUX}); }, false},
      {"has a subject child", "vp035-verb", [] { return verb("be", {BEVERB}, {SUBJ}); }, false},
      {"you", "vp020-np", [] { return leaf("you"); }, true},
      {"who", "vp027-np", [] { return leaf("who", {QUESFLAG, SUBJP}); }, false},
      {"he", "vp025-np", [] { return leaf("he", {SUBJP}); }, true},
      {"object form", "vp030-np", [] { return leaf("him", {OBJP}); }, false},
      {"who", "vp035-np", [] { return leaf("who", {QUESFLAG, SUBJP}); }, false},
  });
}

// Rules with one constituent: the SCORE of the result is the verb's SCORE times the weight of the
// rule, and PSIMOD on the verb brings in a further factor of 6.
TEST_F(VerbRules, SingleVerbs) {
  struct Case {
    const char *id, *rule;
    std::vector<int> features;
    double score;
  };
  // With the verb at 0.5, vp010 gives 1.05 x 0.5 = 0.525, the extended verb 6 x 0.525 = 3.15, and
  // vp012 0.15 x 0.5 = 0.075.
  const Case cases[] = {
      {"runs", "vp010", {}, 1.05 * 0.5},
      {"extended verb", "vp010", {PSIMOD}, 6.0 * 1.05 * 0.5},
      {"will", "vp012", {MODAL}, 0.15 * 0.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The label doubles as the text of the verb. Features are set one at a time afterwards, since
    // verb() takes an initializer list and the row holds a vector.
    ParseNode *v = scored(verb(c.id), 0.5);
    for (int f : c.features) set_indic(v, f, true);
    ParseNode *r = build(c.rule, {v});
    // A null result ends the whole test here, before it is dereferenced; the rows after it are
    // then not run.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_DOUBLE_EQ(r->SCORE, c.score);
  }
}

// What each question rule takes from its verb and subject. The verb is
// negated in `verb_neg`; the subject carries `subject`.
TEST_F(VerbRules, QuestionVerbsTakeTheirSubject) {
  // `kind` is the feature that makes the verb fit its rule; `neg` and `restric` are what the built
  // phrase must carry, and `weight` is the factor of the rule alone, without the SCOREs of its
  // constituents.
  struct Case {
    const char *id, *rule;
    int kind;
    std::vector<int> subject;
    bool verb_neg, neg, restric;
    double weight;
  };
  // A negated verb makes the phrase negative in every row that has one, but a negative subject
  // counts differently from rule to rule. vp020, vp025 and vp030 pass on both NEG and AJPNEG,
  // vp021 passes on neither, vp026 passes on NEG but not AJPNEG, and vp031 and vp036 the other way
  // round. So the expectation for one rule cannot be copied to its sister. RESTRIC is set by all
  // but the two "be" rules.
  const Case cases[] = {
      {"can you", "vp020", MODAL, {}, false, false, true, 1.0},
      {"can no one", "vp020", MODAL, {NEG}, false, true, true, 1.0},
      {"can no good man", "vp020", MODAL, {AJPNEG}, false, true, true, 1.0},
      {"can't you", "vp020", MODAL, {}, true, true, true, 1.0},
      {"can no one, untested", "vp021", MODAL, {NEG}, false, false, true, 0.3},
      {"can no good man, untested", "vp021", MODAL, {AJPNEG}, false, false, true, 0.3},
      {"can't you, untested", "vp021", MODAL, {}, true, true, true, 0.3},
      {"does no one", "vp025", DOVERB, {NEG}, false, true, true, 2.0},
      {"does no good man", "vp025", DOVERB, {AJPNEG}, false, true, true, 2.0},
      {"does no one, untested", "vp026", DOVERB, {NEG}, false, true, true, 0.3},
      {"does no good man, untested", "vp026", DOVERB, {AJPNEG}, false, false, true, 0.3},
      {"doesn't he, untested", "vp026", DOVERB, {}, true, true, true, 0.3},
      {"need no one", "vp027", NEED, {NEG}, false, true, true, 1.0},
      {"need no good man, untested", "vp028", NEED, {AJPNEG}, false, false, true, 0.3},
      {"needn't he, untested", "vp028", NEED, {}, true, true, true, 0.3},
      {"has no one", "vp030", HAVE, {NEG}, false, true, true, 1.0},
      {"has no good man", "vp030", HAVE, {AJPNEG}, false, true, true, 1.0},
      {"has no one, untested", "vp031", HAVE, {NEG}, false, false, true, 0.3},
      {"has no good man, untested", "vp031", HAVE, {AJPNEG}, false, true, true, 0.3},
      {"hasn't he, untested", "vp031", HAVE, {}, true, true, true, 0.3},
      {"is no one", "vp035", BEVERB, {NEG}, false, true, false, 1.0},
      {"is it", "vp035", BEVERB, {}, false, false, false, 1.0},
      {"is no one, untested", "vp036", BEVERB, {NEG}, false, false, false, 0.3},
      {"is no good man, untested", "vp036", BEVERB, {AJPNEG}, false, true, false, 0.3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Third person singular here and SINGULAR on the subject below make the two agree; without
    // that vp025, vp030 and vp035 could return null and the row would fail for a reason it does
    // not test.
    ParseNode *v = scored(verb("aux", {c.kind, SGPRES3, PRESFORM}), 0.5);
    if (c.verb_neg) set_indic(v, NEG, true);
    ParseNode *s = scored(leaf("he", {SUBJP, SINGULAR}), 0.8);
    for (int f : c.subject) set_indic(s, f, true);
    ParseNode *r = build(c.rule, {v, s});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_TRUE(has(r, HAVESUBJ));
    EXPECT_EQ(has(r, NEG), c.neg);
    EXPECT_EQ(has(r, RESTRIC), c.restric);
    // The subject hangs under the result as its one child, in the role SUBJ; the verb itself is
    // not listed among the children.
    EXPECT_EQ(child_roles(r), std::vector<int>{SUBJ});
    EXPECT_EQ(child_words(r), std::vector<std::string>{"he"});
    // For "does no one" this is 2.0 x 0.5 x 0.8 = 0.8; for its untested sister 0.3 x 0.5 x 0.8 =
    // 0.12.
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }
}

// XMOD comes from the subject, except after "do", which keeps the verb's.
TEST_F(VerbRules, QuestionVerbsTakeXmodFromTheSubjectExceptDo) {
  // `from_subject` says which of the two constituents hands its XMOD on; the other one's XMOD must
  // be lost.
  struct Case {
    const char *rule;
    int kind;
    bool from_subject;
  };
  const Case cases[] = {{"vp020", MODAL, true},  {"vp021", MODAL, true},  {"vp025", DOVERB, false},
                        {"vp026", DOVERB, false}, {"vp027", NEED, true},   {"vp028", NEED, true},
                        {"vp030", HAVE, true},    {"vp031", HAVE, true},   {"vp035", BEVERB, true},
                        {"vp036", BEVERB, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // Two phrases per rule, with XMOD on just one side each time. A rule that took it from both
    // sides, or from neither, would fail one of the two checks below.
    ParseNode *extended_subject = build(c.rule, {verb("aux", {c.kind}), leaf("man", {XMOD})});
    ParseNode *extended_verb = build(c.rule, {verb("aux", {c.kind, XMOD}), leaf("man")});
    ASSERT_NE(extended_subject, nullptr);
    ASSERT_NE(extended_verb, nullptr);
    EXPECT_EQ(has(extended_subject, XMOD), c.from_subject);
    EXPECT_EQ(has(extended_verb, XMOD), !c.from_subject);
  }
}

// Runs the ten question rules under each mark that is not '?', with a verb and subject that stay
// the same throughout, so the mark is what varies.
TEST_F(VerbRules, QuestionVerbsOnlyInQuestions) {
  const char *const rules[] = {"vp020", "vp021", "vp025", "vp026", "vp027",
                               "vp028", "vp030", "vp031", "vp035", "vp036"};
  for (char mark : {'.', '!', '\0'}) {
    // Overrides the '?' of SetUp; TearDown resets the mark whatever value the loop ends on.
    sentence_mark = mark;
    for (const char *rule : rules) {
      SCOPED_TRACE(std::string(rule) + " with mark " + mark);
      // One verb carries all five kinds, so the same pair can be offered to every rule in the list
      // and no rule lacks the kind it looks for.
      ParseNode *v = verb("aux", {MODAL, DOVERB, NEED, HAVE, BEVERB});
      EXPECT_EQ(build(rule, {v, leaf("you", {SUBJP})}), nullptr);
    }
  }
}

// "does they": the rules with a tested subject refuse a plural subject of a
// singular verb; their untested sisters and the modal take it.
TEST_F(VerbRules, DoHaveAndBeQuestionsCheckAgreement) {
  // `built` is the outcome with the plural subject; the singular one must build in every row.
  struct Case {
    const char *rule;
    int kind;
    bool built;
  };
  const Case cases[] = {{"vp025", DOVERB, false}, {"vp026", DOVERB, true}, {"vp030", HAVE, false},
                        {"vp031", HAVE, true},    {"vp035", BEVERB, false}, {"vp036", BEVERB, true},
                        {"vp027", NEED, true},    {"vp020", MODAL, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rule);
    // The same verb goes into both builds, with "they" and then with "he". The second is the
    // control: it shows that a null from the first comes from the number of the subject and not
    // from the verb.
    ParseNode *v = verb("aux", {c.kind, SGPRES3, PRESFORM});
    EXPECT_EQ(build(c.rule, {v, leaf("they", {SUBJP, PLUR})}) != nullptr, c.built);
    EXPECT_NE(build(c.rule, {v, leaf("he", {SUBJP, SINGULAR})}), nullptr);
  }

  // A coordinated verb phrase as subject agrees, but weighs half when it and
  // the verb differ in HAVEAUX; the halved SCORE is the one multiplied in,
  // and the chart's subject keeps its own (build() checks that).
  ParseNode *clauses = scored(vorlam_test::coordination("and", {"sang", "danced"}, {SUBJP, HAVEAUX}), 0.8);
  // The coordination is relabelled as a verb phrase, the case meant above. It has HAVEAUX and the
  // verb below has not, so its 0.8 counts as 0.4 and the result is 2.0 x 0.5 x 0.4 = 0.4.
  clauses->CAT = VP;
  ParseNode *r = build("vp025", {scored(verb("do", {DOVERB, SGPRES3, PRESFORM}), 0.5), clauses});
  ASSERT_NE(r, nullptr);
  EXPECT_DOUBLE_EQ(r->SCORE, 2.0 * 0.5 * (0.8 * 0.5));
  EXPECT_DOUBLE_EQ(clauses->SCORE, 0.8);
}

}  // namespace
