// Rule file 5, auxiliaries, on hand-made constituents: which trees each test
// takes, what each build makes of the auxiliary and the phrase it governs
// (exact SCOREs), and that builds change nothing the chart holds.
#include "engine/grammar/auxiliary_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice.h"
#include "grammar/rule_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::accepts;
using vorlam_test::build;
using vorlam_test::child_roles;
using vorlam_test::child_words;
using vorlam_test::coordination;
using vorlam_test::has;
using vorlam_test::leaf;
using vorlam_test::run;
using vorlam_test::scored;

namespace {

// The fixture fixes the two settings these rule tests run under, so no test depends on what ran
// before it.
class AuxiliaryRules : public vorlam_test::RuleTest {
 protected:
  void SetUp() override {
    RuleTest::SetUp();
    // Both values are assigned after the base SetUp(), so nothing done there can override them.
    agreement_relaxed = 0;
    sentence_mark = '?';
  }
  void TearDown() override {
    // The mark is taken back before the base teardown, so that '?' does not outlive the test that
    // wanted it.
    sentence_mark = '\0';
    RuleTest::TearDown();
  }
};

// The names the test tables below use: features, and (after '@') relations.
const std::map<std::string, int> &names() {
  // Features and relations share one map because both are plain ints; the prefix in the change
  // string decides how a number is used. OBJ is only meaningful after '@', INFFORM only after '+',
  // '-' or on its own. A name used in a table below must be listed here first.
  static const std::map<std::string, int> table = {
      {"MODAL", MODAL},         {"DOVERB", DOVERB},   {"NEED", NEED},       {"HAVE", HAVE},
      {"BEVERB", BEVERB},       {"HAVESUBJ", HAVESUBJ}, {"PSIMOD", PSIMOD}, {"PSMOD", PSMOD},
      {"PSMODS", PSMODS},       {"HAVESLOT", HAVESLOT}, {"COORDED", COORDED}, {"INFFORM", INFFORM},
      {"PASTPFORM", PASTPFORM}, {"PASSIV", PASSIV},   {"OBJ", OBJ},         {"OBJ2", OBJ2},
      {"SUBJ", SUBJ},           {"SCOMP", SCOMP},     {"AMODS", AMODS},
  };
  return table;
}

// An unknown name records a failure but does not stop the test: the caller goes on with 0, so a
// misspelt table entry shows up under its own name, possibly followed by further failures caused
// by the 0.
int named(const std::string &name) {
  auto it = names().find(name);
  EXPECT_NE(it, names().end()) << name;
  return it == names().end() ? 0 : it->second;
}

// Applies one change to a node: "+F" sets feature F, "-F" clears it, "@R"
// attaches a child under R, "#14" sets PATTERN bit 14 and "-#14" clears it;
// changes joined by '&' apply together.
void apply_changes(ParseNode *node, const std::string &changes) {
  std::stringstream parts(changes);
  std::string change;
  while (std::getline(parts, change, '&')) {
    // Empty pieces are skipped because the branches below read change[0] and look up whatever
    // follows it.
    if (change.empty()) continue;
    // This has to come before the sign branch: "-#14" also starts with '-', and would otherwise be
    // looked up as a feature called "#14". Bit 14 is the only PATTERN bit the notation knows;
    // another number ends in named() as an unknown name.
    if (change == "#14" || change == "-#14") {
      set_pattern_bit(node, 14, change == "#14");
    } else if (change[0] == '@') {
      // The relation is what counts here, so the child is a leaf with a dummy word.
      attach_child(node, named(change.substr(1)), leaf("child"));
    } else if (change[0] == '+' || change[0] == '-') {
      set_indic(node, named(change.substr(1)), change[0] == '+');
    } else {
      // A bare name means the same as "+F", which lets a base be written as "MODAL HAVESUBJ".
      set_indic(node, named(change), true);
    }
  }
}

// A test, the node it takes ("F G #14 @R", changes as in apply_changes()), and the
// changes each of which makes it refuse, or with "=ok" still accept.
struct Fit {
  // A space means different things in the two strings. In base it joins features that all hold at
  // once; in changes it separates alternatives, each tried alone, and only '&' joins parts of one
  // alternative.
  const char *test, *base, *changes;
};

// Each row is first checked on its base, which must be accepted. Without that, a refusal after a
// change would prove nothing, since the node might have been refused anyway.
void check_fits(const std::vector<Fit> &fits) {
  for (const Fit &f : fits) {
    SCOPED_TRACE(std::string(f.test) + " on " + f.base);
    std::string base = f.base;
    // Brings the base into the notation of apply_changes(): "COORDED INFFORM #14" becomes
    // "COORDED&INFFORM&#14".
    for (char &ch : base)
      if (ch == ' ') ch = '&';
    ParseNode *node = leaf("word", {}, {}, VERB);
    apply_changes(node, base);
    EXPECT_TRUE(accepts(f.test, node));
    std::stringstream list(f.changes);
    std::string change;
    while (list >> change) {
      SCOPED_TRACE(change);
      // Refusal is the default expectation. "+PSMOD=ok" has its last three characters cut off,
      // leaving "+PSMOD" to apply and still set to true; the length check keeps a bare "=ok" from
      // becoming an empty change.
      bool still = change.size() > 3 && change.compare(change.size() - 3, 3, "=ok") == 0;
      if (still) change.resize(change.size() - 3);
      // A new node for every change keeps the changes independent. The base goes on first, so that
      // a change such as "-MODAL" has something to clear.
      ParseNode *changed = leaf("word", {}, {}, VERB);
      apply_changes(changed, base);
      apply_changes(changed, change);
      EXPECT_EQ(accepts(f.test, changed), still);
    }
  }
}

TEST_F(AuxiliaryRules, AuxiliaryTests) {
  // HAVESUBJ splits the rules: vp040-verb refuses a verb that already took its subject, vp042-verb
  // needs one, so no verb fits both. A change such as "+DOVERB&-MODAL" swaps the kind in one step.
  // It shows that vp040-verb does not take DOVERB in place of MODAL, while vp100-verb takes DOVERB
  // or NEED but neither HAVE nor BEVERB.
  check_fits({
      {"vp040-verb", "MODAL", "-MODAL +PSIMOD +PSMOD +HAVESUBJ +DOVERB&-MODAL"},
      {"vp041-verb", "MODAL", "+HAVESUBJ"},
      {"vp042-verb", "MODAL HAVESUBJ", "-MODAL -HAVESUBJ +PSIMOD +PSMOD"},
      {"vp047-verb", "MODAL HAVESUBJ", "-HAVESUBJ"},
      {"vp048-verb", "DOVERB", "-DOVERB +PSIMOD +PSMOD +HAVESUBJ"},
      {"vp049-verb", "DOVERB", "+HAVESUBJ"},
      {"vp050-verb", "DOVERB HAVESUBJ", "-DOVERB -HAVESUBJ +PSIMOD +PSMOD"},
      {"vp055-verb", "DOVERB HAVESUBJ", "-HAVESUBJ"},
      {"vp056-verb", "NEED", "-NEED +PSIMOD +PSMOD +HAVESUBJ"},
      {"vp057-verb", "NEED", "-NEED +PSIMOD +HAVESUBJ +PSMOD=ok"},
      {"vp058-verb", "NEED HAVESUBJ", "-NEED -HAVESUBJ +PSIMOD +PSMOD"},
      {"vp063-verb", "NEED HAVESUBJ", "-HAVESUBJ"},
      {"vp064-verb", "HAVE", "-HAVE +PSIMOD +PSMOD +HAVESUBJ"},
      {"vp065-verb", "HAVE", "+HAVESUBJ"},
      {"vp066-verb", "HAVE HAVESUBJ", "-HAVE -HAVESUBJ +PSIMOD +PSMOD"},
      {"vp071-verb", "HAVE HAVESUBJ", "-HAVESUBJ"},
      {"vp072-verb", "BEVERB", "-BEVERB +PSIMOD +PSMOD +HAVESUBJ"},
      {"vp073-verb", "BEVERB", "+HAVESUBJ"},
      {"vp080-verb", "BEVERB", "+PSMOD"},
      {"vp074-verb", "BEVERB HAVESUBJ", "-BEVERB -HAVESUBJ +PSIMOD +PSMOD"},
      {"vp079-verb", "BEVERB HAVESUBJ", "-HAVESUBJ"},
      {"vp083-verb", "BEVERB HAVESUBJ", "+PSMOD"},
      {"vp086-verb", "BEVERB HAVESUBJ", "-HAVESUBJ"},
      {"vp081-verb", "BEVERB", "-BEVERB +PSIMOD +HAVESUBJ +PSMOD=ok"},
      {"vp100-verb", "MODAL", "-MODAL +DOVERB&-MODAL=ok +NEED&-MODAL=ok +HAVE&-MODAL +BEVERB&-MODAL"},
      {"vp101-verb", "HAVE", "-HAVE +MODAL&-HAVE"},
      {"vp102-verb", "BEVERB", "-BEVERB +HAVE&-BEVERB"},
      {"vp103-verb", "BEVERB", "-BEVERB"},
  });
  // The adverb tests compare the word itself: vp102-avp must refuse "Not" with a capital, and
  // "not" fits vp100-avp but not vp103-avp. The last case passes a node straight from
  // new_parse_node(), which has been given no word; the test has to refuse it rather than fail on
  // it.
  run({
      {"not", "vp100-avp", [] { return leaf("not"); }, true},
      {"never", "vp101-avp", [] { return leaf("never"); }, true},
      {"Not", "vp102-avp", [] { return leaf("Not"); }, false},
      {"hardly", "vp100-avp", [] { return leaf("hardly"); }, false},
      {"scarce", "vp103-avp", [] { return leaf("scarce"); }, true},
      {"not", "vp103-avp", [] { return leaf("not"); }, false},
      {"no PRED", "vp103-avp", [] { return vorlam::new_parse_node(); }, false},
  });
}

TEST_F(AuxiliaryRules, InfinitiveTests) {
  // Rules come in pairs around COORDED: vp040-vp refuses it and vp041-vp requires it, so a phrase
  // never fits both. A refused relation is often the one the build will fill: vp050 hands the
  // subject on as SUBJ and refuses @SUBJ, vp054 hands it on as OBJ2 and refuses @OBJ2. PSIMOD can
  // lift a refusal, but not everywhere: HAVESLOT with PSIMOD passes vp048-vp and still fails
  // vp052-vp. Where a change list spans two literals, the trailing space keeps the last change of
  // one apart from the first of the next.
  check_fits({
      {"vp040-vp", "INFFORM",
       "+COORDED -INFFORM +PSMOD +PSMODS +HAVESLOT +PSMOD&+PSIMOD=ok +PSMODS&+PSIMOD=ok +HAVESLOT&+PSIMOD=ok "
       "+HAVESUBJ=ok @OBJ=ok"},
      {"vp041-vp", "COORDED INFFORM", "-COORDED -INFFORM +PSMOD +PSMODS +PSMOD&+PSIMOD=ok +HAVESLOT=ok"},
      {"vp042-vp", "INFFORM", "+COORDED -INFFORM +PASSIV +HAVESUBJ +PSMOD=ok"},
      {"vp043-vp", "COORDED INFFORM", "-COORDED -INFFORM +PASSIV +HAVESUBJ"},
      {"vp044-vp", "INFFORM PASSIV", "+COORDED -INFFORM -PASSIV +HAVESUBJ"},
      {"vp045-vp", "COORDED INFFORM PASSIV", "-COORDED -INFFORM -PASSIV +HAVESUBJ"},
      {"vp046-vp", "INFFORM PASSIV #14", "+COORDED -INFFORM -PASSIV +HAVESUBJ @OBJ2 -#14 @OBJ=ok"},
      {"vp047-vp", "COORDED INFFORM PASSIV #14", "-COORDED -INFFORM -PASSIV +HAVESUBJ @OBJ2 -#14"},
      {"vp048-vp", "INFFORM", "+COORDED +PSMOD +PSMODS -INFFORM @OBJ @SCOMP +HAVESLOT +HAVESLOT&+PSIMOD=ok"},
      {"vp049-vp", "COORDED INFFORM", "-COORDED -INFFORM +PSMOD +PSMODS @OBJ @SCOMP"},
      {"vp050-vp", "INFFORM",
       "+COORDED +PSMOD +PSMODS +PASSIV +HAVESUBJ -INFFORM @SUBJ @SCOMP +HAVESLOT +HAVESLOT&+PSIMOD=ok @OBJ=ok"},
      {"vp051-vp", "COORDED INFFORM", "-COORDED -INFFORM +PSMOD +PSMODS +PASSIV +HAVESUBJ @SUBJ @SCOMP"},
      {"vp059-vp", "COORDED INFFORM", "+PASSIV"},
      {"vp052-vp", "INFFORM PASSIV",
       "+COORDED +PSMOD +PSMODS +HAVESLOT +HAVESLOT&+PSIMOD +HAVESUBJ -INFFORM -PASSIV @OBJ @SCOMP"},
      {"vp053-vp", "COORDED INFFORM PASSIV", "-COORDED -INFFORM -PASSIV +PSMOD +PSMODS +HAVESUBJ @OBJ @SCOMP"},
      {"vp061-vp", "COORDED INFFORM PASSIV", "@OBJ"},
      {"vp054-vp", "INFFORM PASSIV #14",
       "+COORDED +PSMOD +PSMODS +HAVESUBJ -INFFORM -PASSIV @OBJ2 @OBJ @SCOMP +HAVESLOT +HAVESLOT&+PSIMOD=ok -#14"},
      {"vp055-vp", "COORDED INFFORM PASSIV #14",
       "-COORDED -INFFORM -PASSIV +PSMOD +PSMODS +HAVESUBJ @OBJ2 @OBJ @SCOMP -#14"},
      {"vp063-vp", "COORDED INFFORM PASSIV #14", "-#14"},
      {"vp056-vp", "INFFORM", "+COORDED +PSMOD +PSMODS +HAVESUBJ -INFFORM @OBJ @SCOMP +PASSIV=ok"},
      {"vp057-vp", "COORDED INFFORM", "-COORDED -INFFORM +PSMOD +PSMODS +HAVESUBJ @OBJ @SCOMP"},
      {"vp058-vp", "INFFORM", "+COORDED +PSMOD +PSMODS +PASSIV +HAVESUBJ -INFFORM @SUBJ @SCOMP"},
      {"vp060-vp", "INFFORM PASSIV", "+COORDED +PSMOD +PSMODS +HAVESUBJ -INFFORM -PASSIV @OBJ @SCOMP"},
      {"vp062-vp", "INFFORM PASSIV #14",
       "+COORDED +PSMOD +PSMODS +HAVESUBJ -INFFORM -PASSIV @OBJ2 @OBJ @SCOMP -#14"},
  });
}

TEST_F(AuxiliaryRules, ParticipleTests) {
  // The past participle rows mirror the infinitive ones with PASTPFORM in place of INFFORM. The
  // presp and pastp rows require no form feature; in the builds further down such phrases are
  // marked by their category, PRESP or PASTP. vp064-vp accepts HAVESUBJ on the participle, and
  // HaveMakesThePerfect checks that its build then drops it.
  check_fits({
      {"vp064-vp", "PASTPFORM", "+COORDED +PSMOD +PSMODS -PASTPFORM @OBJ @SCOMP +HAVESUBJ=ok"},
      {"vp065-vp", "COORDED PASTPFORM", "-COORDED -PASTPFORM +PSMOD +PSMODS @OBJ @SCOMP"},
      {"vp066-vp", "PASTPFORM", "+COORDED +PSMOD +PSMODS +PASSIV +HAVESUBJ -PASTPFORM @SUBJ @SCOMP @OBJ=ok"},
      {"vp067-vp", "COORDED PASTPFORM", "-COORDED -PASTPFORM +PSMOD +PSMODS +PASSIV +HAVESUBJ @SUBJ @SCOMP"},
      {"vp068-vp", "PASTPFORM PASSIV", "+COORDED +PSMOD +PSMODS +HAVESUBJ -PASTPFORM -PASSIV @OBJ @SCOMP"},
      {"vp069-vp", "COORDED PASTPFORM PASSIV", "-COORDED -PASTPFORM -PASSIV +PSMOD +PSMODS +HAVESUBJ @OBJ @SCOMP"},
      {"vp070-vp", "PASTPFORM PASSIV #14",
       "+COORDED +PSMOD +PSMODS +HAVESUBJ -PASTPFORM -PASSIV @OBJ2 @OBJ @SCOMP -#14"},
      {"vp071-vp", "COORDED PASTPFORM PASSIV #14",
       "-COORDED -PASTPFORM -PASSIV +PSMOD +PSMODS +HAVESUBJ @OBJ2 @OBJ @SCOMP -#14"},
      {"vp072-presp", "", "+PSMOD +PSMODS +COORDED @OBJ @AMODS @SCOMP +PASSIV=ok +HAVESUBJ=ok"},
      {"vp073-presp", "COORDED", "-COORDED +PSMOD +PSMODS @OBJ @AMODS @SCOMP +PASSIV=ok"},
      {"vp074-presp", "", "+PSMOD +PSMODS +PASSIV +COORDED @AMODS @OBJ @SCOMP"},
      {"vp075-presp", "PASSIV", "-PASSIV +PSMOD +PSMODS +COORDED @AMODS @OBJ @SCOMP"},
      {"vp076-presp", "PASSIV #14", "-PASSIV +PSMOD +PSMODS +COORDED @OBJ2 @OBJ @SCOMP @AMODS -#14"},
      {"vp077-presp", "COORDED", "-COORDED +PSMOD +PSMODS +PASSIV @AMODS @OBJ @SCOMP"},
      {"vp078-presp", "PASSIV COORDED", "-PASSIV -COORDED +PSMOD +PSMODS @AMODS @OBJ @SCOMP"},
      {"vp079-presp", "PASSIV COORDED #14", "-PASSIV -COORDED +PSMOD +PSMODS @OBJ2 @OBJ @AMODS @SCOMP -#14"},
      {"vp080-pastp", "", "+PSMOD +PSMODS +COORDED +HAVESLOT +HAVESLOT&+PSIMOD=ok @OBJ=ok"},
      {"vp083-pastp", "", "+COORDED"},
      {"vp081-pastp", "COORDED", "-COORDED +PSMOD +PSMODS +HAVESLOT +HAVESLOT&+PSIMOD=ok"},
      {"vp086-pastp", "COORDED", "-COORDED"},
  });
}

// ---- builds ----

ParseNode *aux(const char *word, std::initializer_list<int> features, double score = 0.5) {
  // The default of 0.5 is the auxiliary's factor in the SCORE checks: result = rule weight * 0.5 *
  // 0.8, where 0.8 is the score the tests give the other constituent.
  return scored(leaf(word, features, {}, VERB), score);
}

// The auxiliary's tense and form replace the phrase's, bit for bit; the
// auxiliary is absorbed, not attached; NEG comes from either.
TEST_F(AuxiliaryRules, PlainAuxiliariesGiveTheirTenseAndWord) {
  struct Case {
    const char *id, *rule;
    int kind;
    bool aux_neg, phrase_neg;
    double weight;
  };
  // The two NEG columns cover each source by itself: the second row has it on the auxiliary only,
  // the third on the phrase only, and the other two rows have none, so a NEG made up by the build
  // would show.
  const Case cases[] = {
      {"could swim", "vp040", MODAL, false, false, 6.5},
      {"could not swim", "vp040", MODAL, true, false, 6.5},
      {"did go", "vp048", DOVERB, false, true, 2.5},
      {"need go", "vp056", NEED, false, false, 0.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *a = aux("could", {c.kind, PAST, PASTFORM});
    if (c.aux_neg) set_indic(a, NEG, true);
    // The phrase starts with PRES and SGPRES3, which the auxiliary lacks. A build that merged the
    // two sets of tense features instead of replacing one with the other would leave them behind
    // and fail below.
    ParseNode *phrase = scored(leaf("swim", {INFFORM, PRES, SGPRES3}, {OBJ}, VERB), 0.8);
    phrase->CAT = VP;
    if (c.phrase_neg) set_indic(phrase, NEG, true);
    ParseNode *r = build(c.rule, {a, phrase});
    // A fatal check, because the lines after it read through r; a null result ends the whole test,
    // including the cases still to come.
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_STREQ(r->EPRED, "swim");
    for (int f : {PAST, PASTFORM}) EXPECT_TRUE(has(r, f)) << f;
    for (int f : {INFFORM, PRES, SGPRES3, PRESFORM}) EXPECT_FALSE(has(r, f)) << f;
    EXPECT_EQ(has(r, NEG), c.aux_neg || c.phrase_neg);
    EXPECT_STREQ(r->AUXVERB, "could");
    EXPECT_TRUE(has(r, HAVEAUX));
    // The phrase's own OBJ is the only child, which shows that the auxiliary leaves its word and
    // features behind but no node in the tree.
    EXPECT_EQ(child_roles(r), std::vector<int>{OBJ});
    // For vp040 this is 6.5 * 0.5 * 0.8 = 2.6, for vp056 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }

  // AUXVERB keeps 11 characters.
  ParseNode *r = build("vp040", {aux("mustnotever", {MODAL}), leaf("go", {INFFORM}, {}, VERB)});
  // Eleven letters is the longest word that fits whole, so this is the upper edge of the limit.
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->AUXVERB, "mustnotever");
  // Fifteen letters are cut to the first eleven. The string comparison also needs the terminator
  // to be in place right after them.
  r = build("vp040", {aux("mustnotevermore", {MODAL}), leaf("go", {INFFORM}, {}, VERB)});
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(r->AUXVERB, "mustnotever");
}

// An auxiliary that took its subject in a question hands a copy on: SUBJ of
// an active phrase, OBJ of a passive one, OBJ2 of a passive one of a verb
// with two objects.
TEST_F(AuxiliaryRules, QuestionSubjectIsHandedOn) {
  struct Case {
    const char *id, *rule;
    int kind;
    std::vector<int> phrase;
    int role;
    double weight;
  };
  // The role follows from the rule, not from the phrase: vp044 and vp046 get the same INFFORM,
  // PASSIV phrase and still give OBJ and OBJ2. The phrase is never given PATTERN bit 14 here,
  // although vp046-vp insists on it, so these cases check the build separately from the tests on
  // its constituents.
  const Case cases[] = {
      {"can you swim", "vp042", MODAL, {INFFORM}, SUBJ, 2.5},
      {"will it be sold", "vp044", MODAL, {INFFORM, PASSIV}, OBJ, 2.5},
      {"will he be given", "vp046", MODAL, {INFFORM, PASSIV}, OBJ2, 2.4},
      {"does he swim", "vp050", DOVERB, {INFFORM}, SUBJ, 2.5},
      {"does it get sold", "vp052", DOVERB, {INFFORM, PASSIV}, OBJ, 2.5},
      {"does he get given", "vp054", DOVERB, {INFFORM, PASSIV}, OBJ2, 2.4},
      {"need he go", "vp058", NEED, {INFFORM}, SUBJ, 0.8},
      {"need it be sold", "vp060", NEED, {INFFORM, PASSIV}, OBJ, 0.8},
      {"need he be given", "vp062", NEED, {INFFORM, PASSIV}, OBJ2, 0.7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *a = aux("can", {c.kind, HAVESUBJ});
    attach_child(a, SUBJ, leaf("you", {SUBJP}));
    ParseNode *phrase = scored(leaf("swim", {}, {}, VERB), 0.8);
    // The features vary by case, so they are set one by one on a leaf created without them.
    for (int f : c.phrase) set_indic(phrase, f, true);
    ParseNode *r = build(c.rule, {a, phrase});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, HAVESUBJ));
    EXPECT_TRUE(has(r, INV));
    EXPECT_STREQ(r->AUXVERB, "can");
    EXPECT_EQ(child_roles(r), std::vector<int>{c.role});
    EXPECT_EQ(child_words(r), std::vector<std::string>{"you"});
    EXPECT_NE(r->ATTRS->child, a->ATTRS->child);  // a copy, the auxiliary keeps its own
    // The relation changes from SUBJ to the new role only in the result. The auxiliary must still
    // hold its subject as SUBJ, since the same constituent may be used by another rule.
    EXPECT_EQ(child_roles(a), std::vector<int>{SUBJ});
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }

  // Without a subject child: the marks alone.
  ParseNode *r = build("vp042", {aux("can", {MODAL, HAVESUBJ}), leaf("swim", {INFFORM}, {}, VERB)});
  // The auxiliary claims HAVESUBJ but holds no SUBJ child. The build has nothing to copy, and must
  // neither fail nor attach an empty child.
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(has(r, HAVESUBJ));
  EXPECT_TRUE(has(r, INV));
  EXPECT_TRUE(child_roles(r).empty());
}

// A coordinated phrase: HAVEAUX on the coordination, the auxiliary's word,
// tense and HAVEAUX on each conjunct; NEG into the conjuncts where the rule
// merges it there.
TEST_F(AuxiliaryRules, CoordinatedPhrasesTakeTheMarksIntoTheirConjuncts) {
  struct Case {
    const char *id, *rule;
    int kind;
    bool inverted, passive, node_neg, conjunct_neg;
    int role;  // of the handed-on subject, 0 for none
    double weight;
  };
  // The auxiliary carries NEG in all cases, so the two NEG columns say where the rule puts it: on
  // the coordination only (vp041, vp045), on the conjuncts only (vp043), or on both (the rest).
  // The weight need not match the uncoordinated rule: vp040 has 6.5 and vp041 has 3.51.
  const Case cases[] = {
      {"couldn't swim and dance", "vp041", MODAL, false, false, true, false, 0, 3.51},
      {"couldn't you swim and dance", "vp043", MODAL, true, false, false, true, SUBJ, 2.5},
      {"couldn't it be sold and bought", "vp045", MODAL, true, true, true, false, OBJ, 2.5},
      {"couldn't he be given and sent", "vp047", MODAL, true, true, true, true, OBJ2, 2.4},
      {"didn't swim and dance", "vp049", DOVERB, false, false, true, true, 0, 2.5},
      {"didn't you swim and dance", "vp051", DOVERB, true, false, true, true, SUBJ, 2.5},
      {"didn't it get sold and bought", "vp053", DOVERB, true, true, true, true, OBJ, 2.5},
      {"didn't he get given and sent", "vp055", DOVERB, true, true, true, true, OBJ2, 2.4},
      {"needn't swim and dance", "vp057", NEED, false, false, true, true, 0, 0.5},
      {"needn't you swim and dance", "vp059", NEED, true, false, true, true, SUBJ, 0.8},
      {"needn't it be sold and bought", "vp061", NEED, true, true, true, true, OBJ, 0.7},
      {"needn't he be given and sent", "vp063", NEED, true, true, true, true, OBJ2, 0.7},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *a = aux("could", {c.kind, PAST, NEG});
    if (c.inverted) {
      set_indic(a, HAVESUBJ, true);
      attach_child(a, SUBJ, leaf("you"));
    }
    ParseNode *phrase = scored(coordination("and", {"swim", "dance"}, {INFFORM}), 0.8);
    phrase->CAT = VP;
    if (c.passive) set_indic(phrase, PASSIV, true);
    // INFFORM is put on the conjuncts as well as the coordination, so that the checks for its
    // absence below prove it was cleared at both levels.
    for (AttrsCell *k = phrase->ATTRS; k != nullptr; k = k->next) set_indic(k->child, INFFORM, true);
    ParseNode *r = build(c.rule, {a, phrase});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, HAVEAUX));
    EXPECT_STREQ(r->AUXVERB, "");
    EXPECT_TRUE(has(r, PAST));
    EXPECT_FALSE(has(r, INFFORM));
    EXPECT_EQ(has(r, NEG), c.node_neg);
    // The subject stands before the phrase, and the children keep word order.
    std::vector<int> roles = {CMODS, CMODS};
    // For vp043 the expected order becomes SUBJ, CMODS, CMODS.
    if (c.role != 0) roles.insert(roles.begin(), c.role);
    EXPECT_EQ(child_roles(r), roles);
    // Counting the conjuncts keeps the loop from passing without checking anything, which it would
    // do if the build lost its CMODS children.
    int conjuncts = 0;
    for (AttrsCell *k = r->ATTRS; k != nullptr; k = k->next) {
      if (k->relation != CMODS) continue;
      ++conjuncts;
      EXPECT_STREQ(k->child->AUXVERB, "could");
      EXPECT_TRUE(has(k->child, HAVEAUX));
      EXPECT_TRUE(has(k->child, PAST));
      EXPECT_FALSE(has(k->child, INFFORM));
      EXPECT_EQ(has(k->child, NEG), c.conjunct_neg);
    }
    EXPECT_EQ(conjuncts, 2);
    // For vp041 this is 3.51 * 0.5 * 0.8 = 1.404; the number of conjuncts does not enter into it.
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }
}

// "have" and a past participle: PERFECT; HAVESUBJ as the auxiliary has it,
// whatever the participle had and whatever the hand-over set.
TEST_F(AuxiliaryRules, HaveMakesThePerfect) {
  struct Case {
    const char *id, *rule;
    bool inverted, passive, coordinated;
    int role;
    double weight;
  };
  // The inverted rules use the same three roles as the modal ones: SUBJ for an active participle,
  // OBJ for a passive one, OBJ2 for vp070 and vp071. Those last two weigh 59.9 instead of 60.0,
  // which gives 23.96 against 24.0 after the two scores.
  const Case cases[] = {
      {"has gone", "vp064", false, false, false, 0, 60.0},
      {"has sung and danced", "vp065", false, false, true, 0, 60.0},
      {"has he gone", "vp066", true, false, false, SUBJ, 60.0},
      {"has he sung and danced", "vp067", true, false, true, SUBJ, 60.0},
      {"has it been sold", "vp068", true, true, false, OBJ, 60.0},
      {"has it been sold and sent", "vp069", true, true, true, OBJ, 60.0},
      {"has he been given", "vp070", true, true, false, OBJ2, 59.9},
      {"has he been given and sent", "vp071", true, true, true, OBJ2, 59.9},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *a = aux("have", {HAVE, PRES, SGPRES3});
    if (c.inverted) {
      set_indic(a, HAVESUBJ, true);
      attach_child(a, SUBJ, leaf("he"));
    }
    ParseNode *phrase = c.coordinated ? coordination("and", {"sung", "danced"}) : leaf("gone", {}, {}, VERB);
    set_indic(phrase, PASTPFORM, true);
    if (c.passive) set_indic(phrase, PASSIV, true);
    // vp064 takes HAVESUBJ from the auxiliary, so the participle's own goes.
    if (!c.inverted && !c.coordinated) set_indic(phrase, HAVESUBJ, true);
    phrase = scored(phrase, 0.8);
    ParseNode *r = build(c.rule, {a, phrase});
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(has(r, PERFECT));
    EXPECT_TRUE(has(r, SGPRES3));
    EXPECT_FALSE(has(r, PASTPFORM));
    // In the vp064 case the participle has HAVESUBJ and the auxiliary does not, and the result
    // must not have it; in the inverted cases it must.
    EXPECT_EQ(has(r, HAVESUBJ), c.inverted);
    EXPECT_STREQ(r->AUXVERB, "");
    // Only cases that hand on a subject look at the first child: the plain leaf of vp064 has no
    // children, and front() of an empty vector is undefined.
    if (c.role != 0) {
      EXPECT_EQ(child_roles(r).front(), c.role);  // the subject first, in word order
    }
    // The perfect and the auxiliary's tense have to reach each conjunct, not just the node above
    // them. Uncoordinated cases have no CMODS child, so nothing is checked here for them.
    for (AttrsCell *k = r->ATTRS; k != nullptr; k = k->next)
      if (k->relation == CMODS) {
        EXPECT_TRUE(has(k->child, PERFECT));
        EXPECT_TRUE(has(k->child, SGPRES3));
      }
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }
}

// "be" and a participle: a VP, PROGRESS or PASSIV, BEVERB gone; the
// coordinated ones do the same on each conjunct, and the inverted ones mark
// the conjuncts HAVESUBJ. "Are they singing and dancing" keeps PROGRESS.
TEST_F(AuxiliaryRules, BeMakesProgressiveAndPassive) {
  struct Case {
    const char *id, *rule;
    bool inverted, passive, coordinated;
    int aspect, role;
    double weight;
  };
  // The passive column is what the participle brings in, the aspect column what the build must
  // set. The last four rows start without PASSIV and must end with it, and their subject becomes
  // OBJ even though the input was not marked passive. vp075 is the opposite: PASSIV comes in, and
  // PROGRESS is added.
  const Case cases[] = {
      {"is singing", "vp072", false, false, false, PROGRESS, 0, 9.5},
      {"is singing and dancing", "vp073", false, false, true, PROGRESS, 0, 15.21},
      {"is he singing", "vp074", true, false, false, PROGRESS, SUBJ, 9.2},
      {"is it being sold", "vp075", true, true, false, PROGRESS, OBJ, 15.2},
      {"is he being given", "vp076", true, true, false, PROGRESS, OBJ2, 9.1},
      {"are they singing and dancing", "vp077", true, false, true, PROGRESS, SUBJ, 15.21},
      {"is it being sold and sent", "vp078", true, true, true, PROGRESS, OBJ, 9.21},
      {"is he being given and sent", "vp079", true, true, true, PROGRESS, OBJ2, 15.11},
      {"was broken", "vp080", false, false, false, PASSIV, 0, 5.2},
      {"was broken and burnt", "vp081", false, false, true, PASSIV, 0, 10.21},
      {"was it broken", "vp083", true, false, false, PASSIV, OBJ, 5.2},
      {"was it broken and burnt", "vp086", true, false, true, PASSIV, OBJ, 10.21},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *a = aux("be", {BEVERB, PAST, PASTFORM, NEG});
    if (c.inverted) {
      set_indic(a, HAVESUBJ, true);
      attach_child(a, SUBJ, leaf("they"));
    }
    ParseNode *phrase = c.coordinated ? coordination("and", {"singing", "dancing"}, {}) : leaf("singing", {}, {}, VERB);
    phrase->CAT = c.aspect == PROGRESS ? PRESP : PASTP;
    set_indic(phrase, c.aspect == PROGRESS ? PRESPFORM : PASTPFORM, true);
    // BEVERB is planted on the phrase, and below on its conjuncts, so that its absence afterwards
    // is the work of the build. It matters because the verb tests for "be", such as vp072-verb, go
    // by BEVERB: a finished "is singing" that kept it could pass for the auxiliary again.
    set_indic(phrase, BEVERB, true);
    if (c.passive) set_indic(phrase, PASSIV, true);
    for (AttrsCell *k = phrase->ATTRS; k != nullptr; k = k->next) {
      // The conjuncts start in the participle's category, so finding VP on them later proves that
      // the build changed each one.
      k->child->CAT = phrase->CAT;
      set_indic(k->child, BEVERB, true);
    }
    phrase = scored(phrase, 0.8);
    ParseNode *r = build(c.rule, {a, phrase});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->CAT, VP);
    EXPECT_TRUE(has(r, c.aspect));
    EXPECT_FALSE(has(r, BEVERB));
    EXPECT_TRUE(has(r, PAST));
    EXPECT_FALSE(has(r, PRESPFORM));
    EXPECT_FALSE(has(r, PASTPFORM));
    EXPECT_TRUE(has(r, NEG));
    EXPECT_EQ(has(r, HAVESUBJ), c.inverted);
    EXPECT_EQ(has(r, INV), c.inverted);
    if (c.role != 0) {
      EXPECT_EQ(child_roles(r).front(), c.role);  // the subject first, in word order
    }
    for (AttrsCell *k = r->ATTRS; k != nullptr; k = k->next) {
      // In the inverted cases the handed-on subject stands in the same child list; it is not a
      // conjunct and takes none of these marks.
      if (k->relation != CMODS) continue;
      EXPECT_EQ(k->child->CAT, VP);
      EXPECT_TRUE(has(k->child, c.aspect));
      EXPECT_TRUE(has(k->child, PAST));
      EXPECT_TRUE(has(k->child, NEG));
      EXPECT_FALSE(has(k->child, BEVERB));
      EXPECT_EQ(has(k->child, HAVESUBJ), c.inverted);
    }
    // For vp073 this is 15.21 * 0.5 * 0.8 = 6.084.
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }
}

// "have not", "is not", "is scarce": the auxiliary, negated, the adverb gone.
TEST_F(AuxiliaryRules, NegatedAuxiliaries) {
  struct Case {
    const char *id, *rule, *adverb;
    int kind;
    std::vector<int> set;
    double weight;
  };
  // The set column lists which of NEG, VANAPR, PERFECT and MODAL the result must show; the others
  // of the four must be absent. So "have not" gains PERFECT and MODAL, while "is not" gains NEG
  // alone.
  const Case cases[] = {
      {"can not", "vp100", "not", MODAL, {NEG, VANAPR, MODAL}, 1.61},
      {"do never", "vp100", "never", DOVERB, {NEG, VANAPR, MODAL}, 1.61},
      {"have not", "vp101", "not", HAVE, {NEG, VANAPR, PERFECT, MODAL}, 1.01},
      {"is not", "vp102", "not", BEVERB, {NEG}, 1.31},
      {"is scarce", "vp103", "scarce", BEVERB, {NEG}, 1.01},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The auxiliary starts with PSMOD so that its removal can be seen.
    ParseNode *r = build(c.rule, {aux("aux", {c.kind, PSMOD}), scored(leaf(c.adverb), 0.8)});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->POS, VERB);
    EXPECT_STREQ(r->EPRED, "aux");
    // Set: what the rule sets and the auxiliary's own kind; nothing else.
    for (int f : {NEG, VANAPR, PERFECT, MODAL})
      EXPECT_EQ(has(r, f), f == c.kind || std::count(c.set.begin(), c.set.end(), f) > 0) << f;
    // With PSMOD left on, the result would be refused by tests such as vp080-verb, and "is not"
    // could not go on to "is not broken".
    EXPECT_FALSE(has(r, PSMOD));
    EXPECT_TRUE(child_roles(r).empty());
    EXPECT_DOUBLE_EQ(r->SCORE, c.weight * 0.5 * 0.8);
  }
}

// The argument is the rule file number, the same one grammar_rows() takes below.
TEST_F(AuxiliaryRules, BuildsChangeOnlyTheirCopies) { vorlam_test::expect_builds_keep_trees(5); }

// The name tables of rule file 5 and the functions serving its tests.
TEST_F(AuxiliaryRules, NameTableOfFileFive) {
  struct Case {
    const char *id;
    int first, last, rules, tests;
  };
  // The codes run without a gap, and the counts fill each range exactly: 1200 to 1228 is 29 codes,
  // 12 + 17, and 1229 to 1372 is 144, 48 + 96. Adding or removing a rule or test means changing
  // the range and the counts together.
  const Case cases[] = {{"verbs and questions", 1200, 1228, 12, 17}, {"auxiliaries", 1229, 1372, 48, 96}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int rules = 0, tests = 0;
    for (int code = c.first; code <= c.last; ++code) {
      // Rules and tests share one run of codes; a '-' in the name, as in "vp040-verb", marks a
      // test.
      const char *name = rule_name_of_code(code);
      ASSERT_NE(name, nullptr) << code;
      (std::strchr(name, '-') != nullptr ? tests : rules) += 1;
    }
    EXPECT_EQ(rules, c.rules);
    EXPECT_EQ(tests, c.tests);
  }
  // The code after the last one has no name, which pins the end of the table.
  EXPECT_EQ(rule_name_of_code(1373), nullptr);
  int count = 0;
  const RuleRow *rows = grammar_rows(5, &count);
  std::set<TestFn> functions;
  for (int r = 0; r < count; ++r) {
    EXPECT_NE(rows[r].build, nullptr) << rows[r].name;
    // A row may use fewer than kMaxDaughters slots; category 0 ends the list early.
    for (int i = 0; i < kMaxDaughters && rows[r].c[i].category != 0; ++i)
      if (rows[r].c[i].test != nullptr) {
        EXPECT_NE(rows[r].c[i].serve, nullptr) << rows[r].name << "-" << rows[r].c[i].test;
        functions.insert(rows[r].c[i].serve);
      }
  }
  // The set holds each function once, so this counts distinct functions. The two ranges name 17 +
  // 96 = 113 tests, yet only 65 functions serve them, so a change to one function can affect
  // several tests.
  EXPECT_EQ(static_cast<int>(functions.size()), 65);
}

}  // namespace

namespace {

// Finds a rule of file 5 by its exact name. A missing name records a failure and returns null, so
// callers must check the result before using it.
const RuleRow *row_of(const char *name) {
  int count = 0;
  const RuleRow *rows = grammar_rows(5, &count);
  for (int r = 0; r < count; ++r)
    if (std::strcmp(rows[r].name, name) == 0) return &rows[r];
  ADD_FAILURE() << name;
  return nullptr;
}

// The verb that took its subject in a question is the first constituent of
// the inverted auxiliary rules and of vp010 ("is it"): the chart edge the
// question rules make must have the category those slots wait for, or the
// inverted rules never apply.
TEST_F(AuxiliaryRules, QuestionVerbsFeedTheInvertedAuxiliaries) {
  const char *const questions[] = {"vp020", "vp021", "vp025", "vp026", "vp027",
                                   "vp028", "vp030", "vp031", "vp035", "vp036"};
  // Apart from vp010, vp083 and vp086, these are the first and last rule of each inverted group,
  // such as vp042 and vp047 for MODAL; the rules between them are not compared here.
  const char *const takers[] = {"vp010", "vp042", "vp047", "vp050", "vp055", "vp058",
                                "vp063", "vp066", "vp071", "vp074", "vp079", "vp083", "vp086"};
  for (const char *q : questions) {
    const RuleRow *question = row_of(q);
    ASSERT_NE(question, nullptr);
    for (const char *t : takers) {
      const RuleRow *taker = row_of(t);
      ASSERT_NE(taker, nullptr);
      // Every question rule is compared with every taker, 10 times 13 pairs, which can only hold
      // if all of them use one and the same category. Changing it for one rule means changing it
      // for all.
      EXPECT_EQ(question->left, taker->c[0].category) << q << " feeding " << t;
    }
  }
}

}  // namespace
