// The word-specific translation choice of a verb, on hand-built trees.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/fword.h"
#include "engine/transfer/node_patterns.h"
#include "engine/transfer/word_choice.h"
#include "tests/support/ksc.h"
#include "tests/support/node_support.h"
#include "tests/transfer/word_choice_support.h"

using namespace vorlam;
using vorlam_test::ksc;
using vorlam_test::child;
using vorlam_test::children;
using vorlam_test::word;

namespace {

using WordTranslationTest = vorlam_test::WordChoiceTest;

// Every word (EPRED) of the subtree, counted.
void count_words(const ParseNode *n, std::map<std::string, int> &counts) {
  if (n->EPRED[0] != '\0') ++counts[n->EPRED];
  for (const AttrsCell *c = n->ATTRS; c != nullptr; c = c->next) count_words(c->child, counts);
}

ParseNode *verb(const char *w, const char *subject = "he") {
  ParseNode *v = word(w, 2, sym::VERB);
  v->CAT = sym::VP;
  if (subject != nullptr) attach_child(v, sym::SUBJ, word(subject, 1, sym::PRON));
  return v;
}

struct Label { const char *label, *text; };
const Label kLabels[] = {
    {"want-to", kExprWantTo},   {"have-to", kExprHaveTo},     {"going-to", kExprGoingTo},
    {"able-to", kExprAbleTo},   {"able-to-neg", kExprAbleToNeg}, {"unable-to", kExprUnableTo},
    {"feeling-adj-to", kExprFeelingAdjTo}, {"adj-to", kExprAdjTo}, {"find-np", kExprFindNp},
    {"find-other", kExprFindOther}, {"remain", kExprRemainObj}, {"in-adjunct", kExprInAdjunct},
    {"seem", kExprSeem},        {"become", kExprBecome},      {"it-adj-to", kExprItAdjTo},
    {"take-time", kExprTakeTime}, {"fund", kExprFund},        {"highlight", kExprHighlight},
    {"want-to-self", kExprWantToSelf}, {"need-to-neg", kExprNeedToNeg},
    {"take-time-subject", kExprTakeTimeSubject}, {"take-time-object", kExprTakeTimeObject},
};

int same_text(const char *a, const char *b) {
  return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0;
}

// The same roles, words, function words and modal words throughout.
int same_kstruct(const k_struct *a, const k_struct *b) {
  for (; a != nullptr && b != nullptr; a = a->next, b = b->next) {
    if (!same_text(a->func, b->func) || !same_text(a->word, b->word) || !same_text(a->fword, b->fword) ||
        !same_text(a->name, b->name))
      return 0;
    const MorphRec *m = a->modals, *n = b->modals;
    for (; m != nullptr && n != nullptr; m = m->next, n = n->next)
      if (std::strcmp(m->form, n->form) != 0) return 0;
    if (m != n || !same_kstruct(a->children, b->children)) return 0;
  }
  return a == b;
}

// The label of the expression whose frame the node has; "-" for none.
std::string applied(ParseNode *node) {
  if (node->meaning_mark != -1) return "-";
  for (const Label &l : kLabels) {
    ParseNode *twin = word(node->EPRED, node->DINDEX, sym::VERB);
    for (const AttrsCell *a = node->ATTRS; a != nullptr; a = a->next) insert_attr(a->relation, twin, a->child);
    apply_expression(l.text, twin);
    const PredCell *x = node->PRED, *y = twin->PRED;
    while (x != nullptr && y != nullptr && std::strcmp(x->text, y->text) == 0 && x->slot == y->slot) x = x->next, y = y->next;
    // The frame alone does not tell the modal words or the roles apart.
    if (x == nullptr && y == nullptr && same_kstruct(node->kstruct, twin->kstruct)) return l.label;
  }
  return "?";
}

TEST_F(WordTranslationTest, StoredExpressionsParseWithTheirKoreanWords) {
  struct Case { const char *label, *text, *words; };
  // The Korean words depth first, each function word after its node.
  const Case cases[] = {
      {"want: 그가 가는 것을 원하다", kExprWantTo, "이 는 것 을 원하다"},
      {"have to: 가야 하다", kExprHaveTo, "어야 하다"},
      {"able: 수영할 수 있다", kExprAbleTo, ""},
      {"unable: 수영할 수 없다", kExprUnableTo, "을 수 없다"},
      {"feeling: 보는 것이 기쁘다", kExprFeelingAdjTo, "는 것 이"},
      {"adjective: 읽기 어렵다", kExprAdjTo, "기"},
      {"find np: 그가 천재인 것을 알다", kExprFindNp, "이 인 것 을 알다"},
      {"find other: 그것이 재미있는 것을 알다", kExprFindOther, "이 는 것 을 알다"},
      {"remain: 교사로 남다", kExprRemainObj, "으로 남다"},
      {"change in: 구조가 바뀌다", kExprInAdjunct, "이 바뀌다"},
      {"would like: 커피를 원하다", kExprWouldLikeObject, "을 원하다"},
      {"takes time: 가는 데 두 시간이 걸리다", kExprTakeTimeSubject, "는 데 _ 이 걸리다"},
      {"takes time: 두 시간이 걸리다", kExprTakeTimeObject, "이 걸리다"},
      {"overtax", kExprOvertax, "에게 세금을 지나치게 부과하다"},
      {"overcommit", kExprOvercommit, "을 지나치게 많이 투입하다"},
      {"fund", kExprFund, "에 자금 을 대다"},
      {"proposition", kExprProposition, "에게 제안 을 하다"},
      {"tax", kExprTax, "에 세금 을 부과하다"},
      {"affect", kExprAffect, "에 영향 을 미치다"},
      {"reach", kExprReach, "에 도달하다"},
      {"outweigh", kExprOutweigh, "을 능가하다"},
      {"underlie", kExprUnderlie, "의 바탕 에 깔려 있다"},
      {"highlight", kExprHighlight, "에 크다 은 관심 을 기울이다"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.label);
    char buffer[kFwordNormalSize];
    copy_field(buffer, c.text);
    k_struct *k = parse_fword(buffer);
    ASSERT_NE(k, nullptr);
    std::string words;
    auto collect = [&](auto &self, const k_struct *x) -> void {
      for (; x != nullptr; x = x->next) {
        self(self, x->children);
        if (x->word != nullptr && x->word[0] != '\0' && std::strcmp(x->word, "_") != 0)
          words += (words.empty() ? "" : " ") + std::string(x->word);
        if (x->fword != nullptr && x->fword[0] != '\0') words += (words.empty() ? "" : " ") + std::string(x->fword);
      }
    };
    collect(collect, k);
    char back[1024];
    convert_korean_code(back, "-sk", words.c_str());
    EXPECT_EQ(std::string(back), ksc(c.words));
  }
  // The modal words of the ability constructions: 을 수 있다 and 을 수 없다.
  struct Modal { const char *text, *words; };
  const Modal modals[] = {{kExprAbleTo, "을수있"},     {kExprAbleToNeg, "을수없"},       {kExprGoingTo, "을것이"},
                          {kExprWantToSelf, "고싶"}, {kExprNeedToNeg, "을필요이없"}};
  for (const Modal &m : modals) {
    char buffer[kFwordNormalSize];
    copy_field(buffer, m.text);
    k_struct *k = parse_fword(buffer);
    ASSERT_NE(k, nullptr);
    std::string words;
    for (const MorphRec *r = k->modals; r != nullptr; r = r->next)
      if (r->kind != sym::BLANK) words += r->form;
    char back[256];
    convert_korean_code(back, "-sk", words.c_str());
    EXPECT_EQ(std::string(back), ksc(m.words)) << m.words;
  }
  char working[64];
  convert_korean_code(working, "-ns", kObjectClause);
  EXPECT_LT(std::strlen(working), kComplzSize) << "the object-clause connective fits the complementizer";
  EXPECT_LT(std::strlen(kLittleAdverb), static_cast<std::size_t>(kPredTextSize));
}

TEST_F(WordTranslationTest, TheIssueSentences) {
  struct Case { const char *sentence; ParseNode *node; const char *tree, *expression; };
  ParseNode *want = verb("want", "I");
  child(want, sym::OBJ, "him", 3, sym::PRON, sym::NP);
  child(want, sym::TOINF, "go", 5, sym::VERB, sym::INFCL);
  ParseNode *have_to = verb("have", "I");
  child(have_to, sym::TOINF, "go", 4, sym::VERB, sym::INFCL);
  ParseNode *able = verb("be");
  child(child(able, sym::SCOMP, "able", 4, sym::ADJ, sym::AJP), sym::TOINF, "swim", 6, sym::VERB, sym::INFCL);
  able->ATTRS->next->child->POS = sym::ADJ;
  ParseNode *not_able = verb("be");
  set_indic(not_able, sym::NEG, true);
  child(not_able, sym::SCOMP, "able", 4, sym::ADJ, sym::AJP);
  child(not_able, sym::TOINF, "swim", 6, sym::VERB, sym::INFCL);
  ParseNode *takes = verb("take", "it");
  ParseNode *hours = child(takes, sym::OBJ, "hour", 4, sym::NOUN, sym::NP);
  set_indic(hours, sym::TIME, true);
  child(child(hours, sym::TOINF, "go", 6, sym::VERB, sym::INFCL), sym::MODS, "there", 7, sym::ADV);
  ParseNode *trip = verb("take", "trip");
  set_indic(child(trip, sym::OBJ, "hour", 4, sym::NOUN, sym::NP), sym::TIME, true);
  ParseNode *update = verb("take", "update");
  ParseNode *minutes = child(update, sym::SCOMP, "minute", 4, sym::NOUN, sym::NP);
  set_indic(minutes, sym::TIME, true);
  child(minutes, sym::NMODS, "5", 3, sym::NOUN);
  ParseNode *took_ill = verb("take", "he");
  child(took_ill, sym::SCOMP, "ill", 3, sym::ADJ, sym::AJP);
  ParseNode *day_off = verb("take", "he");
  set_indic(child(day_off, sym::OBJ, "day", 4, sym::NOUN, sym::NP), sym::TIME, true);
  child(day_off, sym::MODS, "off", 5, sym::ADV, sym::AVP);
  ParseNode *vacation = verb("take", "he");
  ParseNode *weeks = child(vacation, sym::OBJ, "week", 4, sym::NOUN, sym::NP);
  set_indic(weeks, sym::TIME, true);
  child(weeks, sym::ADJUNCT, "vacation", 6, sym::NOUN, sym::PP);
  ParseNode *took_book = verb("take", "he");
  child(took_book, sym::OBJ, "book", 4, sym::NOUN, sym::NP);
  ParseNode *rains = verb("rain", "it");
  ParseNode *easy_under = verb("be", "it");
  ParseNode *easy_adj = child(easy_under, sym::SCOMP, "easy", 3, sym::ADJ, sym::AJP);
  child(child(easy_adj, sym::TOINF, "read", 5, sym::VERB, sym::INFCL), sym::OBJ, "book", 6, sym::NOUN, sym::NP);
  ParseNode *stay = verb("stay", "I");
  child(stay, sym::SCOMP, "home", 3, sym::NOUN, sym::NP);
  ParseNode *easy = verb("be", "it");
  child(easy, sym::SCOMP, "easy", 3, sym::ADJ, sym::AJP);
  child(child(easy, sym::TOINF, "read", 5, sym::VERB, sym::INFCL), sym::OBJ, "book", 6, sym::NOUN, sym::NP);
  ParseNode *found = verb("find", "I");
  child(found, sym::OBJ, "it", 3, sym::PRON, sym::NP);
  child(found, sym::OCOMP, "interesting", 4, sym::ADJ, sym::AJP);
  ParseNode *seems = verb("seem");
  child(seems, sym::SCOMP, "happy", 3, sym::ADJ, sym::AJP);
  ParseNode *dark = verb("get", "it");
  child(dark, sym::SCOMP, "dark", 3, sym::ADJ, sym::AJP);
  const Case cases[] = {
      {"I want him to go.", want, "SUBJ:I OBJ:him TOINF:go", "want-to"},
      {"I have to go.", have_to, "SUBJ:I TOINF:go", "have-to"},
      {"He is able to swim.", able, "SUBJ:he TOINF:swim", "able-to"},
      {"He is not able to swim.", not_able, "SUBJ:he TOINF:swim", "able-to-neg"},
      {"It takes two hours to go there.", takes, "OBJ:hour SUBJ:go(MODS:there)", "take-time-subject"},
      {"The trip takes two hours.", trip, "SUBJ:trip OBJ:hour", "take-time-object"},
      // The parse may read the amount of time as the complement of "take"
      // as a linking verb; it is what the update takes all the same.
      {"The update takes 5 minutes.", update, "SUBJ:update OBJ:minute(NMODS:5)", "take-time-object"},
      {"He took ill.", took_ill, "SUBJ:he SCOMP:ill", "-"},
      {"He took the book.", took_book, "SUBJ:he OBJ:book", "-"},
      {"He takes a day off.", day_off, "SUBJ:he OBJ:day MODS:off", "-"},
      {"He took two weeks of vacation.", vacation, "SUBJ:he OBJ:week(ADJUNCT:vacation)", "-"},
      // The parse hangs the infinitive under the adjective.
      {"It is easy to read books (under easy).", easy_under, "SCOMP:easy TOINF:read(OBJ:book)", "it-adj-to"},
      {"I stay home.", stay, "SUBJ:I MODS:home", "-"},
      {"It rains.", rains, "", "-"},
      {"It is easy to read books.", easy, "SCOMP:easy TOINF:read(OBJ:book)", "it-adj-to"},
      {"I found it interesting.", found, "SUBJ:I OBJ:it OCOMP:interesting", "find-other"},
      {"He seems happy.", seems, "SUBJ:he SCOMP:happy", "seem"},
      {"It got dark.", dark, "SCOMP:dark", "become"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    choose_word_translation(c.node);
    EXPECT_EQ(children(c.node), c.tree);
    EXPECT_EQ(applied(c.node), c.expression);
  }
  EXPECT_FALSE(test_indic(not_able, sym::NEG)) << "the negation moved into 없다";
}

// "need" and "want" with an infinitive: the obligation of "have to" and the
// wish for one's own action, each only without an object; negated, "need"
// and "have" free from the obligation instead of obliging not to.
TEST_F(WordTranslationTest, NeedAndWantWithAnInfinitive) {
  struct Case { const char *sentence, *verb; bool negated, object; const char *expression; bool neg_after; };
  const Case cases[] = {
      {"You need to save the file.", "need", false, false, "have-to", false},
      {"You do not need to save the file.", "need", true, false, "need-to-neg", false},
      {"You do not have to save the file.", "have", true, false, "need-to-neg", false},
      {"I want to open the file.", "want", false, false, "want-to-self", false},
      {"I do not want to open the file.", "want", true, false, "want-to-self", true},
      {"I want him to go.", "want", false, true, "want-to", false},
      {"I need him to go.", "need", false, true, "-", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb(c.verb, "you");
    if (c.negated) set_indic(v, sym::NEG, true);
    if (c.object) child(v, sym::OBJ, "him", 3, sym::PRON, sym::NP);
    child(v, sym::TOINF, "save", 5, sym::VERB, sym::INFCL);
    choose_word_translation(v);
    EXPECT_EQ(applied(v), c.expression);
    EXPECT_EQ(test_indic(v, sym::NEG), c.neg_after);
  }
  // "would like" wants as "want" does, and its "would" (a past form) is
  // neither a condition nor a past time; plain "like" is no wish.
  struct Like { const char *sentence, *aux; bool past; const char *expression, *aux_after; bool past_after; };
  const Like likes[] = {
      {"I would like to open the file.", "would", true, "want-to-self", "", false},
      {"I will like to open the file.", "will", false, "-", "will", false},
      {"I liked to open the file.", "", true, "-", "", true},
  };
  for (const Like &c : likes) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("like", "I");
    copy_field(v->AUXVERB, c.aux);
    if (c.aux[0] != '\0') set_indic(v, sym::HAVEAUX, true);
    set_indic(v, sym::PAST, c.past);
    child(v, sym::TOINF, "open", 5, sym::VERB, sym::INFCL);
    choose_word_translation(v);
    EXPECT_EQ(applied(v), c.expression);
    EXPECT_STREQ(v->AUXVERB, c.aux_after);
    EXPECT_EQ(test_indic(v, sym::PAST), c.past_after);
  }
  ParseNode *need_noun = verb("need", "I");
  child(need_noun, sym::OBJ, "file", 3, sym::NOUN, sym::NP);
  choose_word_translation(need_noun);
  EXPECT_EQ(applied(need_noun), "-") << "I need a file: no infinitive, no obligation";
}

// The parse hangs the infinitive of "want him to go" under the object; a
// person or pronoun there is the infinitive's subject, a thing is not ("a
// tool to edit files" describes the tool). "let you" + a bare infinitive
// says what the reader can do through the subject, as "allow you to" does.
TEST_F(WordTranslationTest, InfinitiveUnderTheObject) {
  struct Case { const char *sentence, *verb, *object; int pos, human; const char *tree, *expression; };
  const Case cases[] = {
      {"I want him to go.", "want", "him", sym::PRON, 0, "SUBJ:he OBJ:him TOINF:go", "want-to"},
      {"I want the user to go.", "want", "user", sym::NOUN, 1, "SUBJ:he OBJ:user TOINF:go", "want-to"},
      {"I want a tool to edit.", "want", "tool", sym::NOUN, 0, "SUBJ:he OBJ:tool(TOINF:go)", "-"},
      {"I need him to go.", "need", "him", sym::PRON, 0, "SUBJ:he OBJ:him(TOINF:go)", "-"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb(c.verb);
    ParseNode *object = child(v, sym::OBJ, c.object, 3, c.pos, sym::NP);
    if (c.human) set_indic(object, sym::HUMAN, true);
    child(object, sym::TOINF, "go", 5, sym::VERB, sym::INFCL);
    choose_word_translation(v);
    EXPECT_EQ(children(v), c.tree);
    EXPECT_EQ(applied(v), c.expression);
  }
  // A help line without a subject says only what the reader can do.
  struct LetCase { const char *sentence, *subject, *object; int cat, negated; const char *tree, *expression; };
  const LetCase lets[] = {
      {"It lets you save.", "he", "you", sym::BINFCL, 0, "ADJUNCT:he TOINF:save", "able-to"},
      {"Lets you save.", nullptr, "you", sym::BINFCL, 0, "TOINF:save", "able-to"},
      {"It lets him save.", "he", "him", sym::BINFCL, 0, "SUBJ:he OBJ:him OCOMP:save", "-"},
      {"It does not let you save.", "he", "you", sym::BINFCL, 1, "SUBJ:he OBJ:you OCOMP:save", "-"},
  };
  for (const LetCase &c : lets) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("let", c.subject);
    if (c.negated) set_indic(v, sym::NEG, true);
    child(v, sym::OBJ, c.object, 3, sym::PRON, sym::NP);
    child(v, sym::OCOMP, "save", 4, sym::VERB, c.cat);
    choose_word_translation(v);
    EXPECT_EQ(children(v), c.tree);
    EXPECT_EQ(applied(v), c.expression);
  }
}

TEST_F(WordTranslationTest, EdgeCases) {
  struct Case { const char *sentence; ParseNode *node; const char *tree, *expression; };
  ParseNode *remind_relcl = verb("remind");
  child(child(remind_relcl, sym::OBJ, "me", 3, sym::PRON, sym::NP), sym::RELCL, "go", 5, sym::VERB, sym::RLCL);
  ParseNode *remind_obj2 = verb("remind");
  child(remind_obj2, sym::OBJ, "me", 3, sym::PRON, sym::NP);
  child(remind_obj2, sym::OBJ2, "it", 5, sym::PRON, sym::NP);
  auto passive = [](int distance) {
    ParseNode *v = verb("ask");
    set_indic(v, sym::PASSIV, true);
    set_pattern_bit(v, 19);
    child(v, sym::OBJ, "him", 3, sym::PRON, sym::NP);
    child(v, sym::TOINF, "go", 2 + distance, sym::VERB, sym::INFCL);
    return v;
  };
  ParseNode *have_little = verb("have", "I");
  child(child(have_little, sym::OBJ, "money", 4), sym::AMODS, "little", 3, sym::ADJ);
  ParseNode *have_a_little = verb("have", "I");
  ParseNode *money = child(have_a_little, sym::OBJ, "money", 4);
  set_indic(money, sym::INDEF, true);
  child(money, sym::AMODS, "little", 3, sym::ADJ);
  ParseNode *said = verb("say", "hello");
  set_indic(said->ATTRS->child, sym::QUOTED, true);
  child(said, sym::OBJ, "he", 3, sym::PRON, sym::NP);
  ParseNode *said_it = verb("say");
  child(said_it, sym::OBJ, "it", 3, sym::PRON, sym::NP);
  ParseNode *fund = verb("fund");
  child(fund, sym::OBJ, "project", 3, sym::NOUN, sym::NP);
  ParseNode *favor = verb("favor");
  child(favor, sym::OBJ, "plan", 3, sym::NOUN, sym::NP);
  ParseNode *glad = verb("be", "I");
  child(glad, sym::SCOMP, "glad", 3, sym::ADJ, sym::AJP);
  child(glad, sym::TOINF, "see", 5, sym::VERB, sym::INFCL);
  ParseNode *hard = verb("be", "book");
  child(hard, sym::SCOMP, "hard", 3, sym::ADJ, sym::AJP);
  child(hard, sym::TOINF, "read", 5, sym::VERB, sym::INFCL);
  ParseNode *unable = verb("be");
  set_indic(unable, sym::NEG, true);
  child(unable, sym::SCOMP, "unable", 3, sym::ADJ, sym::AJP);
  child(unable, sym::TOINF, "swim", 5, sym::VERB, sym::INFCL);
  ParseNode *going = verb("go");
  set_indic(going, sym::PROGRESS, true);
  child(going, sym::TOINF, "leave", 4, sym::VERB, sym::INFCL);
  const Case cases[] = {
      {"He reminds me that goes (relative clause)", remind_relcl, "SUBJ:he OBJ2:me OBJ:go", "-"},
      {"He reminds me of it (OBJ2 already there)", remind_obj2, "SUBJ:he OBJ:me OBJ2:it", "-"},
      {"passive, infinitive at +3", passive(3), "SUBJ:he OBJ:him OCOMP:go", "-"},
      {"passive, infinitive at +4", passive(4), "SUBJ:he OBJ:him TOINF:go", "-"},
      {"I have little money.", have_little, "SUBJ:I MODS:* OBJ:money", "-"},
      {"I have a little money.", have_a_little, "SUBJ:I OBJ:money(AMODS:little)", "-"},
      {"\"Hello,\" he said.", said, "OBJ:hello SUBJ:he", "-"},
      {"He said it.", said_it, "SUBJ:he OBJ:it", "-"},
      {"They fund the project.", fund, "SUBJ:he OBJ:project", "fund"},
      {"They favor the plan (no expression).", favor, "SUBJ:he OBJ:plan", "-"},
      {"I am glad to see you.", glad, "SUBJ:I SCOMP:glad TOINF:see", "feeling-adj-to"},
      {"The book is hard to read.", hard, "SUBJ:book SCOMP:hard TOINF:read", "adj-to"},
      {"He is unable to swim (NEG kept).", unable, "SUBJ:he TOINF:swim", "unable-to"},
      {"He is going to leave.", going, "SUBJ:he TOINF:leave", "going-to"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    choose_word_translation(c.node);
    EXPECT_EQ(children(c.node), c.tree);
    EXPECT_EQ(applied(c.node), c.expression);
  }
  EXPECT_TRUE(test_indic(have_little, sym::NEG));
  char k[64];
  convert_korean_code(k, "-nk", have_little->ATTRS->next->child->PRED->text);
  EXPECT_EQ(std::string(k), ksc("거의"));
  EXPECT_FALSE(test_indic(have_a_little, sym::NEG));
  EXPECT_TRUE(test_indic(unable, sym::NEG)) << "unable never reads NEG";
  EXPECT_FALSE(test_indic(going, sym::PROGRESS));
}

TEST_F(WordTranslationTest, AmountShiftMovesTheTreesOwnChildren) {
  struct Case { const char *sentence, *verb_word, *from, *to, *tree, *fword; };
  const Case cases[] = {
      {"The price rose 5% to 20%.", "rise", "5%", "20%", "SUBJ:he ADJUNCT:5% ADJUNCT:20%", "from"},
      {"The price rose 5 to 20000.", "rise", "5", "20000", "SUBJ:he MODS:5 ADJUNCT:20000", nullptr},
      {"They plummeted 10% to 20%.", "plummet", "10%", "20%", "SUBJ:he ADJUNCT:10% ADJUNCT:20%", "from"},
      {"They plummete 10% to 20% (the stored form).", "plummete", "10%", "20%", "SUBJ:he ADJUNCT:10% ADJUNCT:20%",
       "from"},
      {"They sold 10% to 20%.", "sell", "10%", "20%", "SUBJ:he OBJ:10%(ADJUNCT:20%)", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb(c.verb_word);
    ParseNode *amount = child(v, sym::OBJ, c.from, 3, sym::NOUN, sym::NP);
    set_indic(amount, sym::KNUM, true);
    ParseNode *to = child(amount, sym::ADJUNCT, c.to, 5, sym::NOUN, sym::NP);
    set_indic(to, sym::KNUM, true);
    to->EFWORD = to->FWORD = new_fword_cell("to");
    choose_word_translation(v);
    EXPECT_EQ(children(v), c.tree);
    std::map<std::string, int> counts;
    count_words(v, counts);
    for (const auto &[w, n] : counts) EXPECT_EQ(n, 1) << w << " appears twice";
    if (c.fword != nullptr) {
      EXPECT_STREQ(amount->FWORD->text, c.fword);
    }
    EXPECT_EQ(amount->PARENT, v);
  }
}

}  // namespace
