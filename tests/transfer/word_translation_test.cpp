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
    {"want-to-self", kExprWantToSelf}, {"need-to-neg", kExprNeedToNeg}, {"begin-to", kExprBeginTo},
    {"take-time-subject", kExprTakeTimeSubject}, {"take-time-object", kExprTakeTimeObject},
    {"let-us", kExprLetUs}, {"let-us-go", kExprLetUsGo}, {"cause-do", kExprCauseDo},
    {"ask-to", kExprAskTo},     {"tell-to", kExprTellTo},     {"tell-not-to", kExprTellNotTo},
    {"remind-to", kExprRemindTo}, {"remind-not-to", kExprRemindNotTo}, {"expect-to", kExprExpectTo},
    {"allow-to", kExprAllowTo}, {"force-to", kExprForceTo},   {"cause-to", kExprCauseTo},
    {"require-to", kExprRequireTo},
    {"have-owned", kExprHaveOwned}, {"have-owned-neg", kExprHaveOwnedNeg},
    {"have-owned-in", kExprHaveOwnedIn}, {"have-owned-in-neg", kExprHaveOwnedInNeg},
    {"thing-needed", kExprThingNeeded},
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
      {"ask: 그에게 닫아 달라고 요청하다", kExprAskTo, "에게 라고 요청하다"},
      {"tell: 그에게 기다리라고 말하다", kExprTellTo, "에게 으라고 말하다"},
      {"tell not: 그에게 기다리지 말라고 말하다", kExprTellNotTo, "에게 라고 말하다"},
      {"remind: 나에게 저장하라고 알려 주다", kExprRemindTo, "에게 으라고 알려 주다"},
      {"remind not: 나에게 잊지 말라고 알려 주다", kExprRemindNotTo, "에게 라고 알려 주다"},
      {"expect: 그가 도착할 것으로 예상하다", kExprExpectTo, "이 ㄹ 것 으로 예상하다"},
      {"allow: 내가 사용하도록 허용하다", kExprAllowTo, "이 도록 허용하다"},
      {"force: 그에게 떠나도록 강요하다", kExprForceTo, "에게 도록 강요하다"},
      {"cause: 그가 떠나게 하다", kExprCauseTo, "이 게 하다"},
      {"let him eat: 그가 먹게 하다", kExprCauseDo, "이 게 하다"},
      {"considered important: 중요한 것으로 간주되다", kExprConsiderAdj, "은 것 으로 간주하다"},
      {"considered a genius: 천재로 간주되다", kExprConsiderNoun, "으로 간주하다"},
      {"require: 사용자에게 로그인하도록 요구하다", kExprRequireTo, "에게 도록 요구하다"},
      {"have: 질문이 있다", kExprHaveOwned, "이 있다"},
      {"have, negated: 권한이 없다", kExprHaveOwnedNeg, "이 없다"},
      {"have of a thing: 문서에는 페이지가 있다", kExprHaveOwnedIn, "에는 이 있다"},
      {"have of a thing, negated: 파일에는 이름이 없다", kExprHaveOwnedInNeg, "에는 이 없다"},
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
                          {kExprWantToSelf, "고싶"}, {kExprNeedToNeg, "을필요이없"},
                          {kExprBeginTo, "기시작하"}};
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
  // The auxiliary of a request and of a negated command sits on the
  // infinitive's clause (닫아 달라고, 기다리지 말라고), and every function
  // word of these constructions fits a complementizer.
  const Modal inner[] = {{kExprAskTo, "어달"}, {kExprTellNotTo, "지말"}, {kExprRemindNotTo, "지말"}};
  for (const Modal &m : inner) {
    char buffer[kFwordNormalSize];
    copy_field(buffer, m.text);
    k_struct *k = parse_fword(buffer);
    ASSERT_NE(k, nullptr);
    std::string words;
    auto walk = [&](auto &self, const k_struct *x) -> void {
      for (; x != nullptr; x = x->next) {
        for (const MorphRec *r = x->modals; r != nullptr; r = r->next)
          if (r->kind != sym::BLANK) words += r->form;
        if (x->fword != nullptr) {
          EXPECT_LT(std::strlen(x->fword), static_cast<std::size_t>(kComplzSize)) << m.words;
        }
        self(self, x->children);
      }
    };
    walk(walk, k);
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
  ParseNode *downstairs = verb("go");
  child(downstairs, sym::SCOMP, "downstairs", 3, sym::ADJ, sym::AJP);
  ParseNode *upstairs = verb("go");
  child(upstairs, sym::SCOMP, "upstairs", 3, sym::NOUN, sym::NP);
  ParseNode *is_upstairs = verb("be");
  child(is_upstairs, sym::SCOMP, "upstairs", 3, sym::ADJ, sym::AJP);
  ParseNode *football = verb("play");
  child(football, sym::SCOMP, "football", 3, sym::NOUN, sym::NP);
  ParseNode *dead = verb("play");
  child(dead, sym::SCOMP, "dead", 3, sym::ADJ, sym::AJP);
  ParseNode *is_home = verb("be");
  child(is_home, sym::SCOMP, "home", 3, sym::NOUN, sym::NP);
  ParseNode *this_home = verb("be", "this");
  child(this_home, sym::SCOMP, "home", 3, sym::NOUN, sym::NP);
  ParseNode *place_home = verb("be", nullptr);
  child(place_home, sym::SUBJ, "place", 1, sym::NOUN, sym::NP);
  child(place_home, sym::SCOMP, "home", 3, sym::NOUN, sym::NP);
  ParseNode *cat_home = verb("be", nullptr);
  set_indic(child(cat_home, sym::SUBJ, "cat", 1, sym::NOUN, sym::NP), sym::ANIMAL, true);
  child(cat_home, sym::SCOMP, "home", 3, sym::NOUN, sym::NP);
  ParseNode *my_home = verb("be", "this");
  child(child(my_home, sym::SCOMP, "home", 4, sym::NOUN, sym::NP), sym::NPOSS, "I", 3, sym::PRON);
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
      {"He went downstairs.", downstairs, "SUBJ:he MODS:downstairs", "-"},
      {"He went upstairs.", upstairs, "SUBJ:he MODS:upstairs", "-"},
      // After "be" the word is where the subject is (위층에 있다), the
      // adverb as after any other verb.
      {"He is upstairs.", is_upstairs, "SUBJ:he MODS:upstairs", "-"},
      {"He is home.", is_home, "SUBJ:he MODS:home", "-"},
      // The noun after "play" is what is played; an adjective stays its complement.
      {"He played football.", football, "SUBJ:he OBJ:football", "-"},
      {"He played dead.", dead, "SUBJ:he SCOMP:dead", "-"},
      // A thing or place that "is home" is the home itself; a person or an
      // animal is at home.
      {"This is home.", this_home, "SUBJ:this SCOMP:home", "-"},
      {"The place is home.", place_home, "SUBJ:place SCOMP:home", "-"},
      {"The cat is home.", cat_home, "SUBJ:cat MODS:home", "-"},
      // A word with a modifier of its own is the noun it names.
      {"This is my home.", my_home, "SUBJ:this SCOMP:home(NPOSS:I)", "-"},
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

// "need", "want" and "begin" with an infinitive: the obligation of "have
// to", the wish for one's own action and its beginning, each only without an
// object; negated, "need" and "have" free from the obligation instead of
// obliging not to.
TEST_F(WordTranslationTest, NeedAndWantWithAnInfinitive) {
  struct Case { const char *sentence, *verb; bool negated, object; const char *expression; bool neg_after; };
  const Case cases[] = {
      {"You need to save the file.", "need", false, false, "have-to", false},
      {"You do not need to save the file.", "need", true, false, "need-to-neg", false},
      {"You do not have to save the file.", "have", true, false, "need-to-neg", false},
      {"I want to open the file.", "want", false, false, "want-to-self", false},
      {"I do not want to open the file.", "want", true, false, "want-to-self", true},
      {"I want him to go.", "want", false, true, "want-to", false},
      {"I need him to go.", "need", false, true, "have-to", false},
      {"He began to work.", "begin", false, false, "begin-to", false},
      {"He did not start to work.", "start", true, false, "begin-to", true},
      {"He started it to test it.", "start", false, true, "-", false},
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
  // A gerund straight after "start" is the action begun ("He started
  // working"); one further off is a participle of manner and stays one.
  struct Gerund { const char *sentence; int position; const char *expression; };
  const Gerund gerunds[] = {{"He started working.", 3, "begin-to"}, {"He started at noon, working.", 6, "-"}};
  for (const Gerund &c : gerunds) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("start");
    child(v, sym::PARTCL, "work", c.position, sym::VERB, sym::PRESP);
    choose_word_translation(v);
    EXPECT_EQ(applied(v), c.expression);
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
  EXPECT_EQ(applied(need_noun), "thing-needed") << "I need a file: no infinitive, no obligation, the thing needed";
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
      {"I need him to go.", "need", "him", sym::PRON, 0, "SUBJ:him TOINF:go", "have-to"},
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
      {"It lets him save.", "he", "him", sym::BINFCL, 0, "SUBJ:he OBJ:him OCOMP:save", "cause-do"},
      {"It does not let you save.", "he", "you", sym::BINFCL, 1, "SUBJ:he OBJ:you OCOMP:save", "cause-do"},
      {"It lets him in.", "he", "him", sym::AVP, 0, "SUBJ:he OBJ:him OCOMP:save", "-"},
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
  // "make" with a bare infinitive causes it as "let" does; with a noun it
  // keeps its own meaning (made him a leader).
  struct MakeCase { const char *sentence; int pos, cat; const char *expression; };
  const MakeCase makes[] = {
      {"It made him go.", sym::VERB, sym::BINFCL, "cause-do"},
      {"It made him a leader.", sym::NOUN, sym::NP, "-"},
  };
  for (const MakeCase &c : makes) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("make", "it");
    child(v, sym::OBJ, "him", 3, sym::PRON, sym::NP);
    child(v, sym::OCOMP, "go", 4, c.pos, c.cat);
    choose_word_translation(v);
    EXPECT_EQ(applied(v), c.expression);
  }
}

// "Let's" / "let us" + a bare verb, as a command, is a proposal: the verb is
// the predicate, "us" goes, and M_SUGST asks the generation for 읍시다. A
// subject, another object or a clause that is no command keeps "let".
TEST_F(WordTranslationTest, LetUsIsAProposal) {
  struct Case { const char *sentence, *subject, *object; int func, cat; const char *tree, *expression; int proposal; };
  const Case cases[] = {
      {"Let's save.", nullptr, "we", sym::IMPR, sym::BINFCL, "TOINF:save", "let-us", 1},
      {"Let us not save.", nullptr, "we", sym::IMPR, sym::BINFCL, "TOINF:save", "let-us", 1},
      {"Let him save.", nullptr, "he", sym::IMPR, sym::BINFCL, "OBJ:he OCOMP:save", "cause-do", 0},
      {"They let us save.", "they", "we", sym::DECL, sym::BINFCL, "SUBJ:they OBJ:we OCOMP:save", "cause-do", 0},
      {"... that let us save", nullptr, "we", sym::RELCL, sym::BINFCL, "OBJ:we OCOMP:save", "cause-do", 0},
      {"Let us a file.", nullptr, "we", sym::IMPR, sym::NP, "OBJ:we OCOMP:save", "-", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("let", c.subject);
    v->FUNC = c.func;
    child(v, sym::OBJ, c.object, 3, sym::PRON, sym::NP);
    child(v, sym::OCOMP, "save", 4, sym::VERB, c.cat);
    choose_word_translation(v);
    EXPECT_EQ(children(v), c.tree);
    EXPECT_EQ(applied(v), c.expression);
    EXPECT_EQ(test_indic(v, sym::M_SUGST), c.proposal);
  }
}

// "Let's go" comes as the idiom "let A go" (놓아주다): with "us" in a
// command it proposes going; anyone else is released.
TEST_F(WordTranslationTest, LetUsGoIsAProposalToGo) {
  struct Case { const char *sentence, *released; int func; const char *pattern, *tree, *expression; int proposal; };
  const Case cases[] = {
      {"Let's go.", "we", sym::IMPR, "let A go", "", "let-us-go", 1},
      {"Let him go.", "he", sym::IMPR, "let A go", "A_NODE:he", "-", 0},
      {"They let us go.", "we", sym::DECL, "let A go", "A_NODE:we", "-", 0},
      {"Let us know.", "we", sym::IMPR, "let A know", "A_NODE:we", "-", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("let", nullptr);
    v->FUNC = c.func;
    v->IDIOM = 1;
    char pattern[32];
    copy_field(pattern, c.pattern);
    v->multiword = pattern;
    child(v, sym::A_NODE, c.released, 3, sym::PRON, sym::NP);
    EXPECT_EQ(choose_let_us_go(v), c.proposal);
    EXPECT_EQ(children(v), c.tree);
    EXPECT_EQ(applied(v), c.expression);
    EXPECT_EQ(test_indic(v, sym::M_SUGST), c.proposal);
  }
}

// A verb whose object does its infinitive takes its construction from one
// table: a request (닫아 달라고 요청하다), a command (기다리라고 말하다), an
// expectation (도착할 것으로 예상하다), permission, force, cause; "need" and
// "require" say what the object, or the reader ("you"), must do (해야 하다).
// A thing as the object does the infinitive only after the verbs that act
// on what things do; after the others it is a thing for a purpose.
TEST_F(WordTranslationTest, VerbsWhoseObjectDoesTheInfinitive) {
  struct Case {
    const char *sentence, *verb, *object;
    int pos, human, negated;
    const char *tree, *expression;
    bool neg_after;
  };
  const Case cases[] = {
      {"He asks him to close.", "ask", "him", sym::PRON, 0, 0, "SUBJ:he OBJ:him TOINF:close", "ask-to", false},
      {"He tells him to close.", "tell", "him", sym::PRON, 0, 0, "SUBJ:he OBJ:him TOINF:close", "tell-to", false},
      {"He tells him not to close.", "tell", "him", sym::PRON, 0, 1, "SUBJ:he OBJ:him TOINF:close", "tell-not-to",
       false},
      {"He asks him not to close.", "ask", "him", sym::PRON, 0, 1, "SUBJ:he OBJ:him TOINF:close", "ask-to", true},
      {"He reminds me to close.", "remind", "me", sym::PRON, 0, 0, "SUBJ:he OBJ:me TOINF:close", "remind-to",
       false},
      {"He expects him to close.", "expect", "him", sym::PRON, 0, 0, "SUBJ:he OBJ:him TOINF:close",
       "expect-to", false},
      {"He expects the price to close.", "expect", "price", sym::NOUN, 0, 0,
       "SUBJ:he OBJ:price TOINF:close", "expect-to", false},
      {"He allows the user to close.", "allow", "user", sym::NOUN, 1, 0, "SUBJ:he OBJ:user TOINF:close", "allow-to",
       false},
      {"He allows two hours to close.", "allow", "hour", sym::NOUN, 0, 0, "SUBJ:he OBJ:hour(TOINF:close)", "-", false},
      {"He forces him to close.", "force", "him", sym::PRON, 0, 0, "SUBJ:he OBJ:him TOINF:close", "force-to",
       false},
      {"He forces the door to close.", "force", "door", sym::NOUN, 0, 0, "SUBJ:he OBJ:door(TOINF:close)", "-", false},
      {"He causes the door to close.", "cause", "door", sym::NOUN, 0, 0, "SUBJ:he OBJ:door TOINF:close", "cause-to",
       false},
      {"He requires the user to close.", "require", "user", sym::NOUN, 1, 0, "SUBJ:he OBJ:user TOINF:close",
       "require-to", false},
      {"He requires you to close.", "require", "you", sym::PRON, 0, 0, "TOINF:close", "have-to", false},
      {"He requires a key to close.", "require", "key", sym::NOUN, 0, 0, "SUBJ:he OBJ:key(TOINF:close)", "-", false},
      {"He needs you to close.", "need", "you", sym::PRON, 0, 0, "TOINF:close", "have-to", false},
      {"He needs him to close.", "need", "him", sym::PRON, 0, 0, "SUBJ:him TOINF:close", "have-to", false},
      {"He needs you not to close.", "need", "you", sym::PRON, 0, 1, "TOINF:close", "have-to", true},
      {"He needs a tool to close.", "need", "tool", sym::NOUN, 0, 0, "SUBJ:he OBJ:tool(TOINF:close)", "-", false},
      {"He wants him to close.", "want", "him", sym::PRON, 0, 0, "SUBJ:he OBJ:him TOINF:close", "want-to",
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb(c.verb);
    ParseNode *object = child(v, sym::OBJ, c.object, 3, c.pos, sym::NP);
    if (c.human) set_indic(object, sym::HUMAN, true);
    if (std::strcmp(c.object, "hour") == 0) set_indic(object, sym::TIME, true);
    ParseNode *toinf = child(object, sym::TOINF, "close", 5, sym::VERB, sym::INFCL);
    if (c.negated) set_indic(toinf, sym::NEG, true);
    choose_word_translation(v);
    EXPECT_EQ(children(v), c.tree);
    EXPECT_EQ(applied(v), c.expression);
    EXPECT_EQ(test_indic(toinf, sym::NEG), c.neg_after) << "a negated command's 말다 is the negation";
    std::map<std::string, int> counts;
    count_words(v, counts);
    EXPECT_EQ(counts["close"], 1) << "the infinitive moved, not copied";
  }
  // The infinitive beside the object reads the same.
  ParseNode *expects = verb("expect");
  child(expects, sym::OBJ, "him", 3, sym::PRON, sym::NP);
  child(expects, sym::TOINF, "close", 5, sym::VERB, sym::INFCL);
  choose_word_translation(expects);
  EXPECT_EQ(applied(expects), "expect-to");
  // "tell" takes the person told as its second object, the infinitive
  // beside it; a passive is left alone ("He was asked to wait").
  ParseNode *tell = verb("tell", nullptr);
  child(tell, sym::OBJ2, "him", 2, sym::PRON, sym::NP);
  child(tell, sym::TOINF, "wait", 4, sym::VERB, sym::INFCL);
  choose_word_translation(tell);
  EXPECT_EQ(applied(tell), "tell-to");
  ParseNode *asked = verb("ask");
  set_indic(asked, sym::PASSIV, true);
  child(child(asked, sym::OBJ, "him", 3, sym::PRON, sym::NP), sym::TOINF, "wait", 5, sym::VERB, sym::INFCL);
  choose_word_translation(asked);
  EXPECT_EQ(applied(asked), "-");
}

// "ask A" is an idiom of its own (그에게 묻다) that the analysis also finds
// before an infinitive, which it then hangs under A: the request is meant.
TEST_F(WordTranslationTest, IdiomVerbWhoseObjectHoldsAnInfinitive) {
  struct Case { const char *sentence, *verb; int idiom; bool infinitive; const char *expression; int result; };
  const Case cases[] = {
      {"Ask him to wait.", "ask", 1, true, "ask-to", 1},
      {"Ask him.", "ask", 1, false, "-", 0},
      {"Advise him to wait.", "advise", 1, true, "-", 0},
      {"Ask him to wait. (no idiom)", "ask", 0, true, "-", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb(c.verb, nullptr);
    v->IDIOM = c.idiom;
    set_indic(v, sym::PSIMOD, true);
    ParseNode *person = child(v, sym::A_NODE, "him", 3, sym::PRON, sym::NP);
    if (c.infinitive) child(person, sym::TOINF, "wait", 5, sym::VERB, sym::INFCL);
    const std::string before = children(v);
    EXPECT_EQ(choose_idiom_object_infinitive(v), c.result);
    EXPECT_EQ(applied(v), c.expression);
    if (c.result == 0) {
      EXPECT_EQ(children(v), before) << "left as it was";
    }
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
  ParseNode *have_few = verb("have", "I");
  ParseNode *friends = child(have_few, sym::OBJ, "friend", 4, sym::NOUN, sym::NP);
  set_indic(friends, sym::HUMAN, true);
  child(friends, sym::AMODS, "few", 3, sym::ADJ);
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
      {"I have little money.", have_little, "SUBJ:I MODS:little OBJ:money", "-"},
      // Few persons: 친구가 거의 없다, existence though the object is a person.
      {"I have few friends.", have_few, "SUBJ:I MODS:few OBJ:friend", "have-owned-neg"},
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

// "have" of what one has is 있다 (없다 negated, with the negation spent);
// a lifeless owner is where the thing is. A person as the thing had, "have
// to", a purpose infinitive and the causative keep their own constructions
// (a meaning the dictionary gives "have" by its object, have lunch: 점심을
// 먹다, is checked on whole sentences).
TEST_F(WordTranslationTest, HaveOfAThingOwnedIsExistence) {
  struct Case {
    const char *sentence, *subject, *object;
    bool thing_owner, negated, human_object;
    const char *tree, *expression;
  };
  const Case cases[] = {
      {"I have a question.", "I", "question", false, false, false, "SUBJ:I OBJ:question", "have-owned"},
      // The reader as the owner goes unsaid: 권한이 없습니다.
      {"You do not have permission.", "you", "permission", false, true, false, "OBJ:permission",
       "have-owned-neg"},
      {"The document has two pages.", "document", "page", true, false, false, "SUBJ:document OBJ:page",
       "have-owned-in"},
      {"The file does not have a name.", "file", "name", true, true, false, "SUBJ:file OBJ:name", "have-owned-in-neg"},
      {"It has a name.", "it", "name", false, false, false, "SUBJ:it OBJ:name", "have-owned-in"},
      {"(a relative clause without a subject) has a name", nullptr, "name", false, false, false, "OBJ:name",
       "have-owned"},
      {"I have a brother.", "I", "brother", false, false, true, "SUBJ:I OBJ:brother", "-"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("have", c.subject);
    if (c.thing_owner) v->ATTRS->child->POS = sym::NOUN;
    if (c.negated) set_indic(v, sym::NEG, true);
    ParseNode *object = child(v, sym::OBJ, c.object, 4, sym::NOUN, sym::NP);
    if (c.human_object) set_indic(object, sym::HUMAN, true);
    choose_word_translation(v);
    EXPECT_EQ(children(v), c.tree);
    EXPECT_EQ(applied(v), c.expression);
    if (c.negated) {
      EXPECT_FALSE(test_indic(v, sym::NEG)) << "없다 carries the negation";
    }
  }
  // "no name" and "any questions": 이름이 없다, 질문이 있다, without 아무 or 도.
  ParseNode *no_name = verb("have", "file");
  no_name->ATTRS->child->POS = sym::NOUN;
  set_indic(no_name, sym::NEG, true);
  ParseNode *name = child(no_name, sym::OBJ, "name", 4, sym::NOUN, sym::NP);
  set_indic(name, sym::AJPNEG, true);
  child(name, sym::AMODS, "any", 3, sym::ADJ, sym::AJP);
  choose_word_translation(no_name);
  EXPECT_EQ(children(no_name), "SUBJ:file OBJ:name");
  EXPECT_EQ(applied(no_name), "have-owned-in-neg");
  EXPECT_FALSE(test_indic(name, sym::AJPNEG));
  // An infinitive of the verb's own is no thing owned: "have to" keeps its
  // expression, a purpose infinitive after an object leaves "have" alone.
  ParseNode *purpose = verb("have", "I");
  child(purpose, sym::OBJ, "key", 4, sym::NOUN, sym::NP);
  child(purpose, sym::TOINF, "open", 6, sym::VERB, sym::INFCL);
  choose_word_translation(purpose);
  EXPECT_EQ(applied(purpose), "-");
  // An infinitive after a noun of what one may or can do says what it is
  // for: it goes under the noun (열 권한이 없다, 읽을 시간이 있다); after any
  // other noun, or before the noun, it stays the verb's.
  struct Capacity {
    const char *noun;
    int object_at, infinitive_at;
    bool moved;
  };
  const Capacity capacities[] = {
      {"permission", 4, 5, true}, {"time", 3, 4, true}, {"way", 3, 4, true},
      {"key", 4, 5, false},       {"permission", 5, 3, false},
  };
  for (const Capacity &c : capacities) {
    SCOPED_TRACE(std::string(c.noun) + " at " + std::to_string(c.object_at));
    ParseNode *have = verb("have", "he");
    ParseNode *object = child(have, sym::OBJ, c.noun, c.object_at, sym::NOUN, sym::NP);
    ParseNode *toinf = child(have, sym::TOINF, "open", c.infinitive_at, sym::VERB, sym::INFCL);
    choose_word_translation(have);
    EXPECT_EQ(get_child_role(object, sym::TOINF) == toinf, c.moved);
    EXPECT_EQ(get_child_role(have, sym::TOINF) == toinf, !c.moved);
  }
  // The causative "have" (object and complement) is not possession.
  ParseNode *causative = verb("have", "I");
  child(causative, sym::OBJ, "file", 3, sym::NOUN, sym::NP);
  child(causative, sym::OCOMP, "check", 4, sym::VERB, sym::PASTP);
  choose_word_translation(causative);
  EXPECT_NE(applied(causative), "have-owned");
}

// "Click OK to close the dialog", "Press Enter to continue": an infinitive
// that the parse hung under a control or a label is the purpose of the
// command (닫으려면 확인을 클릭하다); so is one with its own object after a
// verb that works the screen. Under a noun that is no control, in a
// statement, or beside a purpose of the verb's own, it stays the noun's.
TEST_F(WordTranslationTest, InfinitiveUnderAControlIsThePurpose) {
  struct Case {
    const char *verb, *object;
    bool command, own_purpose, infinitive_object, moved;
  };
  const Case cases[] = {
      {"click", "OK", true, false, true, true},
      {"click", "OK", true, true, true, false},
      {"click", "permission", true, false, false, false},
      {"press", "Enter", true, false, false, true},
      {"press", "key", true, false, false, true},
      {"press", "Enter", false, false, false, false},
      {"select", "Yes", true, false, true, true},
      {"click", "style", true, false, true, true},
      {"click", "style", true, false, false, false},
      {"enter", "text", true, false, false, false},
      {"select", "option", true, false, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.object + (c.command ? "" : " (statement)") +
                 (c.own_purpose ? " with a purpose of the verb" : "") +
                 (c.infinitive_object ? " with the infinitive's object" : ""));
    ParseNode *head = verb(c.verb, c.command ? nullptr : "he");
    if (c.command) head->FUNC = sym::IMPR;
    ParseNode *object = child(head, sym::OBJ, c.object, 3, sym::NOUN, sym::NP);
    ParseNode *toinf = child(object, sym::TOINF, "close", 4, sym::VERB, sym::INFCL);
    if (c.infinitive_object) child(toinf, sym::OBJ, "dialog", 6, sym::NOUN, sym::NP);
    if (c.own_purpose) child(head, sym::TOINF, "save", 8, sym::VERB, sym::INFCL);
    choose_word_translation(head);
    EXPECT_EQ(get_child_role(head, sym::TOINF) == toinf, c.moved);
    EXPECT_EQ(get_child_role(object, sym::TOINF) == toinf, !c.moved);
  }
}
// "Enter the amount to shift the area", "Select a display to use": after a
// verb that gives a value, an infinitive of a measure noun, or one missing
// its object, goes under the noun as its relative; with its own object
// after another noun, after a label, a verb that goes without an object,
// "to be", a passive or another verb, it stays the verb's.
TEST_F(WordTranslationTest, GapInfinitiveAfterAValueIsTheNounsRelative) {
  struct Case {
    const char *verb, *object, *infinitive;
    bool infinitive_object, passive, intransitive, moved;
  };
  const Case cases[] = {
      {"enter", "amount", "shift", true, false, false, true},
      {"select", "display", "use", false, false, false, true},
      {"specify", "interval", "check", true, false, false, true},
      {"enter", "password", "open", true, false, false, false},
      {"select", "Yes", "use", false, false, false, false},
      {"select", "option", "continue", false, false, true, false},
      {"set", "graphics", "be", false, false, false, false},
      {"set", "interval", "show", true, true, false, false},
      {"click", "amount", "shift", true, false, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.verb) + " " + c.object + " to " + c.infinitive);
    ParseNode *head = verb(c.verb, nullptr);
    head->FUNC = sym::IMPR;
    if (c.passive) set_indic(head, sym::PASSIV, true);
    ParseNode *object = child(head, sym::OBJ, c.object, 3, sym::NOUN, sym::NP);
    ParseNode *toinf = child(head, sym::TOINF, c.infinitive, 4, sym::VERB, sym::INFCL);
    if (c.intransitive) set_indic(toinf, sym::INTRAN1, true);
    if (c.infinitive_object) child(toinf, sym::OBJ, "area", 6, sym::NOUN, sym::NP);
    choose_word_translation(head);
    EXPECT_EQ(get_child_role(object, sym::TOINF) == toinf, c.moved);
    EXPECT_EQ(get_child_role(head, sym::TOINF) == toinf, !c.moved);
  }
}

// A time before now is the verb's adverbial with 전에 and without its "ago"
// word, wherever the parse hung "ago" and whatever role it gave the time; a
// time without "ago", or an "ago" after another word, is left alone.
TEST_F(WordTranslationTest, TimeAgoIsAnAdverbialBeforeNow) {
  struct Case { const char *sentence; int role; bool ago_under_time; int ago_position; bool time; const char *tree; };
  const Case cases[] = {
      {"He came three days ago.", sym::SCOMP, true, 5, true, "SUBJ:he ADJUNCT:day"},
      {"It was created two days ago.", sym::OBJ, false, 5, true, "SUBJ:he ADJUNCT:day"},
      {"Three days ago, he came.", sym::MODS, true, 5, true, "SUBJ:he ADJUNCT:day"},
      {"He came three days, and ago (not next to the time).", sym::MODS, false, 7, true, "SUBJ:he MODS:day MODS:ago"},
      {"He came three files ago (no time).", sym::SCOMP, true, 5, false, "SUBJ:he SCOMP:day(MODS:ago)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("come");
    ParseNode *time = child(v, c.role, "day", 4, sym::NOUN, sym::NP);
    if (c.time) set_indic(time, sym::TIME, true);
    child(c.ago_under_time ? time : v, sym::MODS, "ago", c.ago_position, sym::ADV, sym::AVP);
    choose_word_translation(v);
    EXPECT_EQ(children(v), c.tree);
    char postposition[64] = "";
    if (time->FWORD != nullptr) convert_korean_code(postposition, sizeof postposition, "-nk", time->FWORD->text);
    EXPECT_EQ(postposition, get_child_role(v, sym::ADJUNCT) == time ? ksc(" 전에") : "");
  }
}

// One of a unit said with "a" before "ago" is the amount Korean names it by
// (일주일 전에, not 주 전); a unit with a number, with "the", or not listed
// keeps its word. The time need not be the verb's first modifier.
TEST_F(WordTranslationTest, AUnitBeforeAgoIsItsAmount) {
  struct Case { const char *sentence, *unit; bool indef, number; const char *amount; };
  const Case cases[] = {
      {"He came here a week ago.", "week", true, false, kOneTimeUnitWeek},
      {"He came here a month ago.", "month", true, false, kOneTimeUnitMonth},
      {"He came here a year ago.", "year", true, false, kOneTimeUnitYear},
      {"He came here an hour ago.", "hour", true, false, kOneTimeUnitHour},
      {"He came here three weeks ago.", "week", true, true, nullptr},
      {"He came here the week ago.", "week", false, false, nullptr},
      {"He came here a moment ago.", "moment", true, false, kOneTimeUnitMoment},
      {"He came here a decade ago (not a unit listed).", "decade", true, false, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("come");
    child(v, sym::MODS, "here", 3, sym::ADV, sym::AVP);
    ParseNode *time = child(v, sym::MODS, c.unit, 5, sym::NOUN, sym::NP);
    set_indic(time, sym::TIME, true);
    if (c.indef) set_indic(time, sym::INDEF, true);
    if (c.number) child(time, sym::AMODS, "three", 4, sym::ADJ, sym::AJP);
    child(v, sym::MODS, "ago", 6, sym::ADV, sym::AVP);
    const PredCell *own = time->PRED;
    choose_word_translation(v);
    EXPECT_EQ(get_child_role(v, sym::ADJUNCT), time) << "the time before now is an adverbial";
    if (c.amount == nullptr) {
      EXPECT_EQ(time->PRED, own) << "the unit keeps its word";
    } else {
      ASSERT_NE(time->PRED, nullptr);
      EXPECT_STREQ(time->PRED->text, c.amount);
    }
  }
}

// "One day" set before the verb is some day of a story (어느 날), an
// adverbial that stands first; after the verb it is a length (하루) and
// keeps its number, as does any other time or a "one" with words of its own.
TEST_F(WordTranslationTest, OneDayBeforeTheVerbIsSomeDay) {
  struct Case { const char *sentence, *noun; int position; bool time, own_words, some_day; };
  const Case cases[] = {
      {"One day, he came.", "day", 0, true, false, true},
      {"He came one day (after the verb).", "day", 4, true, false, false},
      {"One morning, he came.", "morning", 0, true, false, false},
      {"One day (no time), he came.", "day", 0, false, false, false},
      {"One home day, he came (one has words of its own).", "day", 0, true, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("come");
    ParseNode *day = child(v, sym::MODS, c.noun, c.position, sym::NOUN, sym::NP);
    if (c.time) set_indic(day, sym::TIME, true);
    ParseNode *one = child(day, sym::AMODS, "one", c.position, sym::ADJ, sym::AJP);
    set_indic(one, sym::KNUM, true);
    if (c.own_words) child(one, sym::MODS, "home", c.position + 1, sym::ADV, sym::AVP);
    choose_word_translation(v);
    EXPECT_EQ(get_child_role(v, sym::ADJUNCT) == day, c.some_day);
    EXPECT_EQ(test_indic(one, sym::KNUM), !c.some_day);
    EXPECT_EQ(one->PRED != nullptr && std::strcmp(one->PRED->text, kSomeDayDeterminer) == 0, c.some_day);
  }
}

// "Thank you for ..." is the thanks, not a command: a deed (the "for"
// phrase on the verb or under "you") becomes the clause of 어 주셔서 with our
// side said humbly (저희), a thing is thanked for with 에; thanking another
// person, or a "you" told to thank, stays a command.
TEST_F(WordTranslationTest, ThankYouForIsTheThanksItself) {
  struct Case { const char *sentence, *person; bool under_you, deed, has_subject; const char *tree; };
  const Case cases[] = {
      {"Thank you for using our software.", "you", true, true, false, "ADVCL:use(OBJ:software(POSS:our))"},
      {"Thank you for using our software (on the verb).", "you", false, true, false,
       "ADVCL:use(OBJ:software(POSS:our))"},
      {"Thank you for our software.", "you", false, false, false, "ADJUNCT:software(POSS:our)"},
      {"Thank him for using our software.", "he", false, true, false,
       "OBJ:he ADJUNCT:use(OBJ:software(POSS:our))"},
      {"You thank him for using our software.", "you", false, true, true,
       "SUBJ:he OBJ:you ADJUNCT:use(OBJ:software(POSS:our))"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *v = verb("thank", c.has_subject ? "he" : nullptr);
    v->FUNC = sym::IMPR;
    ParseNode *person = child(v, sym::OBJ, c.person, 3, sym::PRON, sym::NP);
    ParseNode *reason = c.deed ? child(c.under_you ? person : v, sym::ADJUNCT, "use", 5, sym::VERB, sym::PP)
                               : child(v, sym::ADJUNCT, "software", 5, sym::NOUN, sym::PP);
    reason->EFWORD = reason->FWORD = new_fword_cell("for");
    ParseNode *thing = c.deed ? child(reason, sym::OBJ, "software", 7, sym::NOUN, sym::NP) : reason;
    ParseNode *our = child(thing, sym::POSS, "our", 6, sym::NOUN, sym::AJP);
    const bool thanks = choose_thank_you_for(v) == 1;
    EXPECT_EQ(children(v), c.tree);
    EXPECT_EQ(v->FUNC == sym::DECL, thanks);
    EXPECT_EQ(reason->FWORD == nullptr, thanks);
    EXPECT_EQ(std::string(reason->complz) == kThankedForDoing, thanks && c.deed);
    EXPECT_EQ(our->PRED != nullptr && std::strcmp(our->PRED->text, kHumbleWe) == 0, thanks);
  }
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
