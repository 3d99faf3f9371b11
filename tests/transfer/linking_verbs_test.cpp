// Linking, causative and perception verbs: the stored expressions parse, and
// each rule moves the right children and applies the right expression.
#include <gtest/gtest.h>

#include <cstdio>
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

std::string korean(const char *letters) {
  char k[1024];
  convert_korean_code(k, "-nk", letters);
  return k;
}

// The predicate frame (the reader joins each function word to the word
// after it): slot cells as "NAME=EPRED" (or "NAME=-"), plain cells
// in KS C 5601.
std::string frame(const ParseNode *n) {
  std::string s;
  for (const PredCell *c = n->PRED; c != nullptr; c = c->next) {
    if (!s.empty()) s += " ";
    if (c->slot != nullptr) s += std::string(c->text) + "=" + c->slot->EPRED;
    else if (is_relation_code(symbol_code(c->text))) s += std::string(c->text) + "=-";
    else s += korean(c->text);
  }
  return s;
}

struct Expression { const char *label, *text, *korean_words; };
// Every stored expression of these verbs with the Korean words it holds, in
// order, as its sentence reads them.
const Expression kExpressions[] = {
    {"kExprSeemRelcl", kExprSeemRelcl, "인 것 처럼 보이다"},          // 아는 사람인 것처럼 보이다
    {"kExprSeem", kExprSeem, "어 보이다"},                            // 행복해 보이다
    {"kExprBecome", kExprBecome, "게 되다"},                          // 어둡게 되다
    {"kExprFeelPartcl", kExprFeelPartcl, "는 것 을 느끼다"},          // 심장이 뛰는 것을 느끼다
    {"kExprFindItNoun", kExprFindItNoun, "는 것 이 이라는 것 을 알다"}, // 일하는 것이 즐거움이라는 것을 알다
    {"kExprFindItOther", kExprFindItOther, "는 것 이 는 것 을 알다"},  // 책을 읽는 것이 쉬운 것을 알다
    {"kExprFindNoun", kExprFindNoun, "이 이라는 것 을 알다"},          // 그가 좋은 사람이라는 것을 알다
    {"kExprFindClause", kExprFindClause, "이 는 것 을 알다"},          // 이야기가 재미있는 것을 알다
    {"kExprHelp", kExprHelp, "이 는 것 을 돕다"},                      // 그가 가는 것을 돕다
    {"kExprHelpThing", kExprHelpThing, "이 는 데 도움이 되다"},        // 그가 가는 데 도움이 되다
    {"kExprHelpThingReader", kExprHelpThingReader, "는 데 도움이 되다"}, // 가는 데 도움이 되다
    {"kExprSeemTo", kExprSeemTo, "는 것 같다"},                        // 작동하는 것 같다
    {"kExprSeemToPerfect", kExprSeemToPerfect, "은 것 같다"},          // 삭제한 것 같다
    {"kExprCauseObj", kExprCauseObj, "을 게 하다"},                    // 차를 수리하게 하다
    {"kExprHaveDo", kExprHaveDo, "이 도록 하다"},                      // 그가 가도록 하다
    {"kExprGetDone", kExprGetDone, "을 도록 하다"},                    // 일을 끝내도록 하다
    {"kExprSeeDoing", kExprSeeDoing, "이 는 것 을 보다"},              // 그가 달리는 것을 보다
    {"kExprSeeDo", kExprSeeDo, "이 는 것 을 보다"},                    // 그가 달리는 것을 보다
    {"kExprNoticeDone", kExprNoticeDone, "이 은 것 을 알아차리다"},    // 창문이 깨진 것을 알아차리다
    {"kExprNoticeDo", kExprNoticeDo, "이 는 것 을 알아차리다"},        // 그가 떠나는 것을 알아차리다
    {"kExprHearDo", kExprHearDo, "이 는 것 을 듣다"},                  // 그가 노래하는 것을 듣다
};

// The Korean words (function words and items) of a parsed expression, depth
// first, function words after their node's items.
void collect_words(const k_struct *k, std::string &out) {
  for (; k != nullptr; k = k->next) {
    collect_words(k->children, out);
    if (k->word != nullptr && k->word[0] != '\0') out += (out.empty() ? "" : " ") + std::string(k->word);
    if (k->fword != nullptr && k->fword[0] != '\0') out += (out.empty() ? "" : " ") + std::string(k->fword);
  }
}

using LinkingVerbTest = vorlam_test::WordChoiceTest;

TEST_F(LinkingVerbTest, StoredExpressionsParse) {
  for (const Expression &e : kExpressions) {
    SCOPED_TRACE(e.label);
    char buffer[kFwordNormalSize];
    copy_field(buffer, e.text);
    k_struct *k = parse_fword(buffer);
    ASSERT_NE(k, nullptr);
    std::string words;
    collect_words(k, words);
    char back[1024];
    convert_korean_code(back, "-sk", words.c_str());
    EXPECT_EQ(std::string(back), ksc(e.korean_words));
  }
  EXPECT_LT(std::strlen(kReadTo), static_cast<std::size_t>(kPredTextSize)) << "a plain PRED text";
  EXPECT_EQ(korean(kReadTo), ksc("읽어 주다"));
}

// A verb at position 2 with a subject at 1.
ParseNode *verb(const char *w, const char *subject = "he") {
  ParseNode *v = word(w, 2, sym::VERB);
  v->CAT = sym::VP;
  if (subject != nullptr) attach_child(v, sym::SUBJ, word(subject, 1, sym::PRON));
  return v;
}

TEST_F(LinkingVerbTest, LinkingVerbs) {
  struct Case { const char *sentence; ParseNode *node; int result; const char *tree, *frame; };
  ParseNode *seems = verb("seem");
  child(seems, sym::SCOMP, "happy", 3, sym::ADJ, sym::AJP);
  ParseNode *seems_man = verb("seem");
  child(seems_man, sym::SCOMP, "man", 4, sym::NOUN, sym::RLCL);
  ParseNode *it_easy = verb("seem", "it");
  ParseNode *easy = child(it_easy, sym::SCOMP, "easy", 3, sym::ADJ, sym::AJP);
  child(easy, sym::TOINF, "solve", 5, sym::VERB, sym::INFCL);
  ParseNode *it_dark = verb("get", "it");
  child(it_dark, sym::SCOMP, "dark", 3, sym::ADJ, sym::AJP);
  ParseNode *angry = verb("get");
  child(angry, sym::SCOMP, "angry", 3, sym::ADJ, sym::AJP);
  ParseNode *tired = verb("get");
  set_indic(child(tired, sym::SCOMP, "tire", 3, sym::VERB, sym::PASTP), sym::PASTPFORM, true);
  ParseNode *feel = verb("feel", "I");
  child(feel, sym::PARTCL, "beat", 4, sym::VERB, sym::PRESP);
  ParseNode *feel_slot = verb("feel", "I");
  child(feel_slot, sym::PARTCL, "beat", 4, sym::VERB, sym::PRESP);
  set_indic(feel_slot, sym::HAVESLOT, true);
  ParseNode *seems_to = verb("seem", "it");
  child(seems_to, sym::TOINF, "work", 4, sym::VERB, sym::INFCL);
  ParseNode *appears_done = verb("appear", "you");
  set_indic(child(appears_done, sym::TOINF, "delete", 5, sym::VERB, sym::INFCL), sym::PERFECT, true);
  ParseNode *appears_to_be = verb("appear", "disk");
  child(appears_to_be, sym::TOINF, "be", 4, sym::ADJ, sym::INFCL);
  ParseNode *appears_for = verb("appear", "box");
  child(appears_for, sym::TOINF, "warn", 4, sym::VERB, sym::INFCL);
  ParseNode *turn_np = verb("turn");
  child(turn_np, sym::SCOMP, "doctor", 3, sym::NOUN, sym::NP);
  const Case cases[] = {
      {"He seems happy.", seems, 1, "SUBJ:he SCOMP:happy", "SCOMP=happy 어보이다"},
      {"He seems a man who knows.", seems_man, 1, "SUBJ:he SCOMP:man", "SCOMP=man 인것 처럼보이다"},
      {"It seems easy to solve.", it_easy, 1, "SCOMP:easy SUBJ:solve", "SCOMP=easy 어보이다"},
      {"It got dark.", it_dark, 1, "SCOMP:dark", "SCOMP=dark 게되다"},
      {"He got angry.", angry, 1, "SUBJ:he SCOMP:angry", "SCOMP=angry 게되다"},
      {"He got tired.", tired, 1, "SUBJ:he SCOMP:tire", "SCOMP=tire 게되다"},
      {"I felt my heart beating.", feel, 1, "SUBJ:I PARTCL:beat", "PARTCL=beat 는것 을느끼다"},
      {"feel with HAVESLOT", feel_slot, 0, "SUBJ:I PARTCL:beat", "feel"},
      {"He turned doctor.", turn_np, 0, "SUBJ:he SCOMP:doctor", "turn"},
      // A guess about the infinitive, not its purpose; "appear" only about
      // a state, a thing done or the reader, else a box shows up to warn.
      {"It seems to work.", seems_to, 1, "SUBJ:it TOINF:work", "TOINF=work 는것 같다"},
      {"You appear to have deleted it.", appears_done, 1, "SUBJ:you TOINF:delete", "TOINF=delete 은것 같다"},
      {"The disk appears to be full.", appears_to_be, 1, "SUBJ:disk TOINF:be", "TOINF=be 는것 같다"},
      {"A box appears to warn you.", appears_for, 0, "SUBJ:box TOINF:warn", "appear"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(choose_linking_verb(c.node), c.result);
    EXPECT_EQ(children(c.node), c.tree);
    EXPECT_EQ(frame(c.node), ksc(c.frame));
    EXPECT_EQ(c.node->meaning_mark == -1, c.result == 1);
  }
}

}  // namespace

namespace {

TEST_F(LinkingVerbTest, ObjectComplements) {
  struct Case { const char *sentence; ParseNode *node; int result; const char *tree; const char *expression; };
  auto with = [](const char *w, const char *object, const char *ocomp, int ocomp_cat, int ocomp_pos = sym::VERB) {
    ParseNode *v = verb(w, "I");
    child(v, sym::OBJ, object, 3, sym::PRON, sym::NP);
    if (ocomp != nullptr) child(v, sym::OCOMP, ocomp, 4, ocomp_pos, ocomp_cat);
    return v;
  };
  auto helped_by = [](const char *subject, const char *object) {
    ParseNode *v = verb("help", subject);
    child(v, sym::OBJ, object, 3, sym::PRON, sym::NP);
    child(v, sym::OCOMP, "go", 4, sym::VERB, sym::BINFCL);
    return v;
  };
  ParseNode *find_it = with("find", "it", "easy", sym::AJP, sym::ADJ);
  child(find_it, sym::TOINF, "read", 6, sym::VERB, sym::INFCL);
  ParseNode *find_it_noun = with("find", "it", "pleasure", sym::NP, sym::NOUN);
  child(find_it_noun, sym::TOINF, "work", 6, sym::VERB, sym::INFCL);
  ParseNode *have_top = with("have", "him", "go", sym::BINFCL);
  ParseNode *have_sub = with("have", "him", "go", sym::BINFCL);
  attach_child(word("say", 0, sym::VERB), sym::OBJ, have_sub);
  ParseNode *see_doing = with("see", "him", nullptr, 0);
  set_indic(child(see_doing, sym::PARTCL, "run", 5, sym::VERB, sym::PRESP), sym::PRESPFORM, true);
  ParseNode *see_other = with("see", "him", "happy", sym::AJP, sym::ADJ);
  ParseNode *notice_done = with("notice", "window", nullptr, 0);
  set_indic(child(notice_done, sym::PARTCL, "break", 5, sym::VERB, sym::PASTP), sym::PASTPFORM, true);
  ParseNode *get_passive = with("get", "car", "repair", sym::PASTP);
  set_indic(get_passive->ATTRS->next->next->child, sym::PASSIV, true);
  ParseNode *have_pastp = with("have", "work", "finish", sym::PASTP);
  ParseNode *read_to = with("read", "book", nullptr, 0);
  ParseNode *to_him = child(read_to, sym::OBJ2, "him", 5, sym::PRON, sym::PP);
  to_him->EFWORD = to_him->FWORD = new_fword_cell("to");
  ParseNode *read_for = with("read", "book", nullptr, 0);
  ParseNode *for_him = child(read_for->ATTRS->next->child, sym::ADJUNCT, "him", 5, sym::PRON, sym::PP);
  for_him->EFWORD = for_him->FWORD = new_fword_cell("for");
  const Case cases[] = {
      {"I find it easy to read.", find_it, 1, "SUBJ:I OCOMP:easy TOINF:read", kExprFindItOther},
      {"I find it a pleasure to work.", find_it_noun, 1, "SUBJ:I OCOMP:pleasure TOINF:work", kExprFindItNoun},
      {"I found him a good man.", with("find", "him", "man", sym::NP, sym::NOUN), 1, "SUBJ:I OBJ:him OCOMP:man",
       kExprFindNoun},
      {"I found the story interesting.", with("find", "story", "interesting", sym::AJP, sym::ADJ), 1,
       "SUBJ:I OBJ:story OCOMP:interesting", kExprFindClause},
      {"I helped him go.", with("help", "him", "go", sym::BINFCL), 1, "SUBJ:I OBJ:him OCOMP:go", kExprHelp},
      {"They helped you go.", helped_by("they", "you"), 1, "SUBJ:they OBJ:you OCOMP:go", kExprHelp},
      // A thing that helps is of use; the reader it helps goes unsaid.
      {"The guide helped him go.", helped_by("guide", "him"), 1, "SUBJ:guide OBJ:him OCOMP:go", kExprHelpThing},
      {"It helps you go.", helped_by("it", "you"), 1, "SUBJ:it OCOMP:go", kExprHelpThingReader},
      {"I had him go.", have_top, 1, "SUBJ:I OBJ:him OCOMP:go", kExprHaveDo},
      {"(He said) I had him go.", have_sub, 1, "SUBJ:I OBJ:him OCOMP:go", kExprCauseObj},
      {"I saw him running.", see_doing, 1, "SUBJ:I OBJ:him PARTCL:run", kExprSeeDoing},
      {"I saw him run.", with("see", "him", "run", sym::BINFCL), 1, "SUBJ:I OBJ:him OCOMP:run", kExprSeeDo},
      {"I saw him happy.", see_other, 1, "SUBJ:I OBJ:him OCOMP:happy", nullptr},
      {"I noticed the window broken.", notice_done, 1, "SUBJ:I OBJ:window PARTCL:break", kExprNoticeDone},
      {"I noticed him leave.", with("notice", "him", "leave", sym::BINFCL), 1, "SUBJ:I OBJ:him OCOMP:leave",
       kExprNoticeDo},
      {"I got the car repaired.", get_passive, 1, "SUBJ:I OBJ:car OCOMP:repair", nullptr},
      {"I had the work finished.", have_pastp, 1, "SUBJ:I OBJ:work OCOMP:finish", kExprGetDone},
      {"I read the book to him.", read_to, 1, "SUBJ:I OBJ:book OBJ2:him", kReadTo},
      {"I read the book for him.", read_for, 1, "SUBJ:I OBJ:book(ADJUNCT:him)", nullptr},
      {"I read the book.", with("read", "book", nullptr, 0), 0, "SUBJ:I OBJ:book", nullptr},
      {"I heard him sing.", with("hear", "him", "sing", sym::BINFCL), 1, "SUBJ:I OBJ:him OCOMP:sing", kExprHearDo},
      {"I let him go.", with("let", "him", "go", sym::BINFCL), 0, "SUBJ:I OBJ:him OCOMP:go", nullptr},
      {"I helped him happy.", with("help", "him", "happy", sym::AJP, sym::ADJ), 0, "SUBJ:I OBJ:him OCOMP:happy",
       nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(choose_object_complement(c.node), c.result);
    EXPECT_EQ(children(c.node), c.tree);
    if (c.expression == nullptr) {
      EXPECT_NE(c.node->meaning_mark, -1);
      EXPECT_EQ(c.node->kstruct, nullptr);
      continue;
    }
    ParseNode *expected = word(c.node->EPRED, 2, sym::VERB);
    for (const AttrsCell *a = c.node->ATTRS; a != nullptr; a = a->next) insert_attr(a->relation, expected, a->child);
    apply_expression(c.expression, expected);
    EXPECT_EQ(c.node->meaning_mark, -1);
    EXPECT_EQ(frame(c.node), frame(expected));
  }
}

// The byte surgery on the letter code: each ending that has a predicate,
// and the texts it must leave alone (an ending that is the whole meaning or
// its own word, one not at the end, a verb's past whose stem is no
// adjective, no closed run, short or foreign texts).
TEST_F(LinkingVerbTest, AttributiveMeaningsBecomePredicates) {
  struct Case {
    const char *id, *letters, *expect;  // expect in UTF-8; null: unchanged
  };
  const Case cases[] = {
      {"reached", "\x0E" "KmAn" "\x0F \x0E" "AmGMnDinC" "\x0F", "쓰기 금지되어 있다"},  // 쓰기 금지된
      {"reached-own-word", "\x0E" "CaGkFi" "\x0F \x0E" "DinC" "\x0F", "나무로 되어 있다"},  // 나무로 된
      {"doing", "\x0E" "LiaCMeCSaC" "\x0F", "완전하다"},                              // 완전한
      {"of-kind", "\x0E" "AlOnAMeALnC" "\x0F", "규칙적"},                             // 규칙적인
      {"one-alone", "\x0E" "SaC" "\x0F", nullptr},                                    // 한 (a, one)
      {"reached-alone", "\x0E" "DinC" "\x0F", nullptr},                               // 된
      {"doing-own-word", "\x0E" "LgF" "\x0F \x0E" "SaC" "\x0F", nullptr},                 // 열 한
      {"of-kind-alone", "\x0E" "MeALnC" "\x0F", nullptr},                             // 적인
      {"not-last", "\x0E" "DinCMaL" "\x0F", nullptr},                                 // 된장
      {"changing-stem", "\x0E" "MaLlFiLkC" "\x0F", "자유롭다"},                        // 자유로운
      {"denied", "\x0E" "HgCAgLDinMn" "\x0F \x0E" "LaCSLmC" "\x0F", "변경되지 않다"},  // 변경되지 않은
      {"denied-alone", "\x0E" "Mn" "\x0F \x0E" "LaCSLmC" "\x0F", nullptr},             // 지 않은
      {"adjective-stem", "\x0E" "De" "\x0F \x0E" "GaCSLmC" "\x0F", "더 많다"},          // 더 많은
      {"adjective-same", "\x0E" "AaQLmC" "\x0F", "같다"},                             // 같은
      {"verb-past", "\x0E" "HaDLmC" "\x0F", nullptr},                                 // 받은
      {"verb-past-un", "\x0E" "ObLkC" "\x0F", nullptr},                               // 채운
      {"thing-after", "\x0E" "GaCSLmC" "\x0F \x0E" "AeJ" "\x0F", nullptr},              // 많은 것
      {"no-close", "\x0E" "LiaCMeCSaC", nullptr},
      {"close-only", "\x0F", nullptr},
      {"letters-only", "SaC" "\x0F", nullptr},
      {"empty", "", nullptr},
      {"english", "free", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char meaning[256];
    std::snprintf(meaning, sizeof meaning, "%s", c.letters);
    EXPECT_EQ(attributive_to_predicate(meaning, sizeof meaning), c.expect != nullptr ? 1 : 0);
    if (c.expect != nullptr) EXPECT_EQ(korean(meaning), ksc(c.expect));
    else EXPECT_STREQ(meaning, c.letters);
  }
  // A meaning longer than a meaning's buffer, in a larger one, is left: its
  // stem would not fit the working copy, whose indexes it would pass.
  const std::string longest = std::string(300, 'a') + "\x0E" "LiaCMeCSaC" "\x0F";
  char large[512];
  std::snprintf(large, sizeof large, "%s", longest.c_str());
  EXPECT_EQ(attributive_to_predicate(large, sizeof large), 0);
  EXPECT_EQ(std::string(large), longest);
}

TEST_F(LinkingVerbTest, ItSeemToinfTakesTheVerbsInfinitiveFirst) {
  ParseNode *v = verb("seem", "it");
  ParseNode *c = child(v, sym::SCOMP, "easy", 3, sym::ADJ, sym::AJP);
  child(c, sym::TOINF, "solve", 5, sym::VERB, sym::INFCL);
  child(v, sym::TOINF, "go", 4, sym::VERB, sym::INFCL);
  it_seem_toinf(v);
  EXPECT_EQ(children(v), "SCOMP:easy(TOINF:solve) SUBJ:go");
  ParseNode *none = verb("seem", "it");
  child(none, sym::SCOMP, "true", 3, sym::ADJ, sym::AJP);
  it_seem_toinf(none);
  EXPECT_EQ(children(none), "SUBJ:it SCOMP:true");  // no infinitive: the subject stays
}

}  // namespace
