// Impersonal "it", the copula with a prepositional phrase, and wh-words.
#include <gtest/gtest.h>

#include <cstring>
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

using ItSubjectTest = vorlam_test::WordChoiceTest;

// Builds a clause head at index 2 with a pronoun subject before it at index 1. A null subject
// leaves the SUBJ place free, which clauses with a wh-word as subject need.
ParseNode *verb(const char *w, const char *subject = "it") {
  ParseNode *v = word(w, 2, sym::VERB);
  v->CAT = sym::VP;
  if (subject != nullptr) attach_child(v, sym::SUBJ, word(subject, 1, sym::PRON));
  return v;
}

// The label of the expression whose frame the node now has, "-" for none.
const char *applied(ParseNode *node, std::initializer_list<std::pair<const char *, const char *>> labels) {
  // A meaning_mark of -1 is read as the sign that an expression was applied. With any other value
  // there is no new frame to identify, so the search is skipped.
  if (node->meaning_mark != -1) return "-";
  for (const auto &[label, text] : labels) {
    // The node does not record which expression it got. Each candidate is therefore applied to a
    // fresh twin with the same word and index, and the two frames are compared.
    ParseNode *twin = word(node->EPRED, node->DINDEX, sym::VERB);
    // The twin gets the node's own children under the same relations, as they stand after the step
    // under test, so both frames are built from the same material.
    for (const AttrsCell *a = node->ATTRS; a != nullptr; a = a->next) insert_attr(a->relation, twin, a->child);
    apply_expression(text, twin);
    // Frames are equal when each cell agrees in text and slot.
    const PredCell *x = node->PRED, *y = twin->PRED;
    while (x != nullptr && y != nullptr && std::strcmp(x->text, y->text) == 0 && x->slot == y->slot) x = x->next, y = y->next;
    // Both lists must run out together; a frame that is merely the beginning of the other does not
    // match. The first label that fits is returned.
    if (x == nullptr && y == nullptr) return label;
  }
  // An expression was applied but fits none of the labels. This differs from "-", so a failing row
  // shows which of the two happened.
  return "?";
}

// A macro, because the braced list has to be written out as the argument of applied() at each
// call. When two expressions would give the same frame, the earlier label wins.
#define EXPRS                                                                                            \
  {{"take-person", kExprTakePerson}, {"take-time", kExprTakeTime}, {"it-adj-to", kExprItAdjTo},        \
   {"about-ppv", kExprBeAboutPpv},   {"about", kExprBeAbout},        {"for-ppv", kExprBeForPpv},           \
   {"for", kExprBeFor},              {"like-ppv", kExprBeLikePpv},   {"like", kExprBeLike},                \
   {"been-to", kExprHaveBeenTo}}

TEST_F(ItSubjectTest, StoredTextsParseAndFitTheirFields) {
  const char *const expressions[] = {kExprTakePerson, kExprTakeTime, kExprItAdjTo, kExprBeAboutPpv, kExprBeAbout,
                                     kExprBeForPpv,   kExprBeFor,    kExprBeLikePpv, kExprBeLike, kExprHaveBeenTo};
  for (const char *e : expressions) {
    // parse_fword gets a copy in an array, since the constants themselves are read-only.
    char buffer[kFwordNormalSize];
    copy_field(buffer, e);
    EXPECT_NE(parse_fword(buffer), nullptr) << e;
  }
  struct Word { const char *text, *korean; std::size_t field; };
  // Each text is paired with the size of the field it has to fit: the clause words with complz,
  // the conjunction's word with the text of a predicate cell.
  const Word words[] = {{kWhBe, "무엇인지", kComplzSize}, {kWhOther, "는 것", kComplzSize},
                        {kWhWhen, "을 때", kComplzSize},  {kWhWhy, "는 이유", kComplzSize},
                        {kAndWhat, "과", kPredTextSize}};
  for (const Word &w : words) {
    SCOPED_TRACE(w.korean);
    // Strictly less, so that the terminating zero fits as well.
    EXPECT_LT(std::strlen(w.text), w.field);
    char k[64];
    // The constants are stored in the engine's own code and are converted before being compared
    // with the readable Korean.
    convert_korean_code(k, "-nk", w.text);
    EXPECT_EQ(std::string(k), ksc(w.korean));
  }
}

TEST_F(ItSubjectTest, ImpersonalIt) {
  // The expected tree lists the remaining children as relation:word, with grandchildren in
  // brackets. "it" is dropped, kept, or replaced by another node as SUBJ.
  struct Case { const char *sentence; ParseNode *node; const char *tree, *expression; };
  ParseNode *rains = verb("rain");
  ParseNode *began = verb("begin");
  // The weather verb is one level down, under "begin", and "it" still has to go.
  child(began, sym::TO_INF_NODE, "rain", 4, sym::VERB, sym::INFCL);
  ParseNode *cold = verb("be");
  child(cold, sym::SCOMP, "cold", 3, sym::ADJ, sym::AJP);
  ParseNode *hot = verb("be");
  child(hot, sym::SCOMP, "hot", 3, sym::ADJ, sym::AJP);
  // A weather adjective below an ordinary noun is not enough: "hot day" and "cold water" keep
  // "it", whereas the bare complement "hot" loses it.
  ParseNode *hot_day = verb("be");
  child(child(hot_day, sym::SCOMP, "day", 4, sym::NOUN, sym::NP), sym::AMODS, "hot", 3, sym::ADJ);
  ParseNode *cold_water = verb("be");
  child(child(cold_water, sym::SCOMP, "water", 4, sym::NOUN, sym::NP), sym::AMODS, "cold", 3, sym::ADJ);
  // With "weather" as the noun the two change places: SCOMP:weather(AMODS:fine) becomes SCOMP:fine
  // with SUBJ:weather.
  ParseNode *fine = verb("be");
  child(child(fine, sym::SCOMP, "weather", 4, sym::NOUN, sym::NP), sym::AMODS, "fine", 3, sym::ADJ);
  ParseNode *winter = verb("be");
  copy_field(child(child(winter, sym::SCOMP, "weather", 4, sym::NOUN, sym::NP), sym::NMODS, "winter", 3, sym::NOUN,
                   sym::NP)->DICT,
             "winter");
  ParseNode *three = verb("be");
  set_indic(child(three, sym::SCOMP, "three", 3, sym::NOUN, sym::NP), sym::KNUM, true);
  ParseNode *oclock = verb("be");
  child(oclock, sym::SCOMP, "o'clock", 4, sym::NOUN, sym::NP);
  ParseNode *walk = verb("be");
  child(walk, sym::SCOMP, "walk", 4, sym::NOUN, sym::NP);
  ParseNode *easy = verb("be");
  child(easy, sym::SCOMP, "easy", 3, sym::ADJ, sym::AJP);
  child(easy, sym::TOINF, "read", 5, sym::VERB, sym::INFCL);
  // The person is the second object and carries HUMAN. It takes over as subject, so OBJ2:him comes
  // out as SUBJ:him, while the hour and the infinitive stay where they are.
  ParseNode *took_him = verb("take");
  child(took_him, sym::OBJ, "hour", 4, sym::NOUN, sym::NP);
  set_indic(child(took_him, sym::OBJ2, "him", 3, sym::PRON, sym::NP), sym::HUMAN, true);
  child(took_him, sym::TOINF, "go", 6, sym::VERB, sym::INFCL);
  ParseNode *takes = verb("take");
  child(takes, sym::TOINF, "go", 4, sym::VERB, sym::INFCL);
  ParseNode *days = verb("take");
  set_indic(child(days, sym::OBJ, "day", 4, sym::NOUN, sym::NP), sym::TIME, true);
  // Here the infinitive hangs on the time noun and not on the verb as in the two rows before
  // "days". That keeps "it" and applies no expression, although the object is a time.
  ParseNode *hours_to = verb("take");
  ParseNode *hours = child(hours_to, sym::OBJ, "hour", 4, sym::NOUN, sym::NP);
  set_indic(hours, sym::TIME, true);
  child(hours, sym::TOINF, "go", 6, sym::VERB, sym::INFCL);
  // In the cleft sentence the relative clause moves up: RELCL:come under "man" ends as SUBJ:come
  // of "be", in the place of "it".
  ParseNode *cleft = verb("be");
  ParseNode *man = child(cleft, sym::SCOMP, "man", 4, sym::NOUN, sym::NP);
  ParseNode *that = child(man, sym::RELCL, "come", 6, sym::VERB, sym::RLCL);
  that->EFWORD = new_fword_cell("that");
  ParseNode *since = verb("be");
  child(since, sym::SCOMP, "year", 4, sym::NOUN, sym::NP);
  child(since, sym::ADVCL, "leave", 7, sym::VERB, sym::SUBCL)->EFWORD = new_fword_cell("since");
  // This tree and the next are the same but for the IDIOM flag, so the flag alone explains why
  // "it" goes here and stays there.
  ParseNode *idiom = verb("seem");
  idiom->IDIOM = 1;
  child(idiom, sym::THAT_CLAUSE_NODE, "come", 5, sym::VERB);
  ParseNode *plain = verb("seem");
  child(plain, sym::THAT_CLAUSE_NODE, "come", 5, sym::VERB);
  const Case cases[] = {
      {"It rains.", rains, "", "-"},
      {"It began to rain.", began, "TO_INF_NODE:rain", "-"},
      {"It is cold.", cold, "SCOMP:cold", "-"},
      {"It is hot.", hot, "SCOMP:hot", "-"},
      {"It is a hot day.", hot_day, "SUBJ:it SCOMP:day(AMODS:hot)", "-"},
      {"It is cold water.", cold_water, "SUBJ:it SCOMP:water(AMODS:cold)", "-"},
      {"It is fine weather.", fine, "SCOMP:fine SUBJ:weather", "-"},
      // A noun modifier of "weather" without an adjective meaning stays
      // (the one with such a meaning, "fine" read as a noun, runs end to end
      // in the driver's word-choice rows: it needs the sentence's meanings).
      {"It is winter weather.", winter, "SUBJ:it SCOMP:weather(NMODS:winter)", "-"},
      {"It is three.", three, "SCOMP:three", "-"},
      {"It is five o'clock.", oclock, "SCOMP:o'clock", "-"},
      {"It is a long walk.", walk, "SCOMP:walk", "-"},
      {"It is easy to read.", easy, "SCOMP:easy TOINF:read", "it-adj-to"},
      {"It took him two hours to go.", took_him, "SUBJ:him OBJ:hour TOINF:go", "take-person"},
      {"It takes to go (no object: the subject stays).", takes, "SUBJ:it TOINF:go", "take-time"},
      {"It took three days.", days, "OBJ:day", "-"},
      // The infinitive under the time takes the place of "it" later.
      {"It takes two hours to go.", hours_to, "SUBJ:it OBJ:hour(TOINF:go)", "-"},
      {"It is the man that came.", cleft, "SCOMP:man SUBJ:come", "-"},
      {"It is a year since he left.", since, "SCOMP:year ADVCL:leave", "-"},
      {"it seems (idiom) that he came", idiom, "THAT_CLAUSE_NODE:come", "-"},
      {"it seems that he came (no idiom)", plain, "SUBJ:it THAT_CLAUSE_NODE:come", "-"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    // The step changes the node in place, so both checks below read the altered tree. This is why
    // each row needs a tree of its own.
    choose_it_subject(c.node);
    EXPECT_EQ(children(c.node), c.tree);
    EXPECT_STREQ(applied(c.node, EXPRS), c.expression);
  }
}

// "It takes time": the idiom holds the time, so "it" stands for nothing;
// "It takes place" keeps its subject.
TEST_F(ItSubjectTest, TimeIdiomDropsIt) {
  struct Case { const char *sentence, *pattern, *tree; };
  const Case cases[] = {
      {"It takes time.", "take time", ""},
      {"It takes place.", "take place", "SUBJ:it"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *take = verb("take");
    // Both rows set IDIOM, which leaves the pattern text as the only thing that tells them apart.
    take->IDIOM = 1;
    char pattern[32];
    copy_field(pattern, c.pattern);
    take->multiword = pattern;
    drop_it_of_time_idiom(take);
    EXPECT_EQ(children(take), c.tree);
  }
}

TEST_F(ItSubjectTest, BeWithAPhrase) {
  // A null fword_left means that the expression has taken over the preposition; otherwise it names
  // the preposition that must still be there.
  struct Case { const char *sentence; ParseNode *node; const char *expression; const char *fword_left; };
  // Builds "it be PREP love". ppv stands for a verbal object of the preposition, perfect separates
  // "have been to" from "is to", and mods adds an adverb beside the phrase, which is enough to
  // stop the rewriting.
  auto be = [](const char *prep, bool ppv, bool perfect = false, bool mods = false) {
    ParseNode *v = verb("be");
    if (perfect) set_indic(v, sym::PERFECT, true);
    if (mods) child(v, sym::MODS, "also", 3, sym::ADV);
    ParseNode *a = child(v, sym::ADJUNCT, "love", 5, sym::NOUN, sym::PP);
    a->FWORD = a->EFWORD = new_fword_cell(prep);
    if (ppv) set_indic(a, sym::PPV, true);
    return v;
  };
  // In a coordination the preposition sits on the conjunction, and the conjuncts carry none of
  // their own.
  ParseNode *coordinated = verb("be");
  ParseNode *conj = child(coordinated, sym::ADJUNCT, "and", 6, sym::CONJ);
  conj->FWORD = new_fword_cell("about");
  child(conj, sym::CMODS, "love", 5, sym::NOUN, sym::NP);
  child(conj, sym::CMODS, "war", 8, sym::NOUN, sym::NP);
  const Case cases[] = {
      {"It is about love.", be("about", false), "about", nullptr},
      {"It is about finding a way.", be("about", true), "about-ppv", nullptr},
      {"It is for you.", be("for", false), "for", nullptr},
      {"It is for cutting bread.", be("for", true), "for-ppv", nullptr},
      {"It is also for you.", be("for", false, false, true), "-", "for"},
      {"It is like a dream.", be("like", false), "like", nullptr},
      {"It is like flying.", be("like", true), "like-ppv", nullptr},
      {"I have been to Paris.", be("to", false, true), "been-to", nullptr},
      {"It is to Paris.", be("to", false), "-", "to"},
      {"It is in the box.", be("in", false), "-", "in"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    choose_be_adjunct(c.node);
    EXPECT_STREQ(applied(c.node, EXPRS), c.expression);
    ParseNode *a = get_child_role(c.node, sym::ADJUNCT);
    // The two effects go together: when an expression is applied, the phrase gets PSIMOD and loses
    // its FWORD; when none is, neither happens.
    EXPECT_EQ(test_indic(a, sym::PSIMOD), c.fword_left == nullptr);
    if (c.fword_left == nullptr) EXPECT_EQ(a->FWORD, nullptr);
    else EXPECT_STREQ(a->FWORD->text, c.fword_left);
  }
  // Checked outside the loop because PSIMOD is expected on the first conjunct here, not looked for
  // on the ADJUNCT node itself.
  choose_be_adjunct(coordinated);
  EXPECT_STREQ(applied(coordinated, EXPRS), "about");
  EXPECT_EQ(conj->FWORD, nullptr);  // the coordination's preposition is cleared
  ParseNode *first = get_child_role(conj, sym::CMODS);
  EXPECT_TRUE(test_indic(first, sym::PSIMOD));
}

TEST_F(ItSubjectTest, WhWords) {
  struct Case { const char *sentence; ParseNode *node; const char *tree, *complz; };
  // A wh-word that is the subject gets index 0, before the verb's 2, and the clause has no other
  // subject. In the other cases "he" is the subject and the wh-word gets index 4.
  auto clause = [](const char *w, int relation, const char *wh, bool psimod = false) {
    ParseNode *v = verb(w, relation == sym::SUBJ ? nullptr : "he");
    ParseNode *c = child(v, relation, wh, relation == sym::SUBJ ? 0 : 4, sym::PRON);
    if (psimod) set_indic(c, sym::PSIMOD, true);
    return v;
  };
  // BEVERB has to be set by hand, since the helper fills in no such indicator. The "come" row
  // lacks it and keeps its "when".
  ParseNode *when_be = clause("be", sym::MODS, "when");
  set_indic(when_be, sym::BEVERB, true);
  ParseNode *question = clause("want", sym::OBJ, "what");
  question->FUNC = sym::QUES;
  ParseNode *aux_subject = clause("happen", sym::SUBJ, "what");
  set_indic(aux_subject, sym::HAVEAUX, true);
  // When a wh-word is replaced, its child disappears and complz holds the Korean: SUBJ:he OBJ:what
  // becomes SUBJ:he with 는 것. In the rows where it stays, complz must remain empty. PSIMOD, a
  // question, or an auxiliary with "what" as subject each prevent the change.
  const Case cases[] = {
      {"(I know) what it is", clause("be", sym::SCOMP, "what"), "SUBJ:he", "무엇인지"},
      {"(I know) what he wants", clause("want", sym::OBJ, "what"), "SUBJ:he", "는 것"},
      {"(I know) what happened", clause("happen", sym::SUBJ, "what"), "", "는 것"},
      {"what will happen (auxiliary)", aux_subject, "SUBJ:what", ""},
      {"(the day) when he was young", when_be, "SUBJ:he", "을 때"},
      {"when without be", clause("come", sym::MODS, "when"), "SUBJ:he MODS:when", ""},
      {"(the reason) why he left", clause("leave", sym::MODS, "why"), "SUBJ:he", "는 이유"},
      {"what with PSIMOD", clause("want", sym::OBJ, "what", true), "SUBJ:he OBJ:what", ""},
      {"What does he want? (a question)", question, "SUBJ:he OBJ:what", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    choose_wh_word(c.node);
    EXPECT_EQ(children(c.node), c.tree);
    char k[64];
    convert_korean_code(k, "-nk", c.node->complz);
    EXPECT_EQ(std::string(k), ksc(c.complz));
  }
  // The clause must hang under the conjunction before the step runs, because the effect checked
  // here is on the parent: the predicate text of "and" becomes 과.
  ParseNode *and_node = word("and", 5, sym::CONJ);
  ParseNode *said = clause("say", sym::OBJ, "what");
  attach_child(and_node, sym::CMODS, said);
  choose_wh_word(said);
  char k[64];
  convert_korean_code(k, "-nk", and_node->PRED->text);
  EXPECT_EQ(std::string(k), ksc("과"));
}

}  // namespace
