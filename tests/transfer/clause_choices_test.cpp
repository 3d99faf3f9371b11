// The clause-level choices: the object clause of "tell", "agree" and
// "suggest", embedded questions and "how" clauses, the connective of a
// to-infinitive, and the text of a date.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/treenode.h"
#include "engine/parser/parser.h"
#include "engine/transfer/word_choice.h"
#include "tests/support/ksc.h"
#include "tests/support/node_support.h"
#include "tests/transfer/word_choice_support.h"

using namespace vorlam;
using vorlam_test::child;
using vorlam_test::children;
using vorlam_test::ksc;
using vorlam_test::word;

namespace {

using ClauseChoiceTest = vorlam_test::WordChoiceTest;

std::string korean(const char *letters) {
  char k[512];
  convert_korean_code(k, "-nk", letters);
  return k;
}

// A subordinate clause introduced by the English conjunction.
ParseNode *clause(ParseNode *parent, int relation, const char *head, int position, const char *conj) {
  ParseNode *c = child(parent, relation, head, position, sym::VERB, sym::SUBCL);
  c->FWORD = c->EFWORD = new_fword_cell(conj);
  return c;
}

// Every node of the tree once: a moved copy left beside its original would
// show up twice.
void collect(const ParseNode *n, std::multiset<const ParseNode *> *seen, std::multiset<std::string> *words) {
  seen->insert(n);
  words->insert(n->EPRED);
  for (const AttrsCell *c = n->ATTRS; c != nullptr; c = c->next) {
    EXPECT_EQ(c->child->PARENT, n) << c->child->EPRED;
    EXPECT_EQ(c->child->FUNC, c->relation) << c->child->EPRED;
    collect(c->child, seen, words);
  }
}
void expect_each_word_once(const ParseNode *root) {
  std::multiset<const ParseNode *> seen;
  std::multiset<std::string> words;
  collect(root, &seen, &words);
  for (const std::string &w : words) EXPECT_EQ(words.count(w), 1u) << w;
  EXPECT_EQ(check_attrs_order(root), 1);
}

TEST_F(ClauseChoiceTest, IfOrWhetherClauseOfTheVerbBecomesItsObject) {
  struct Case { const char *id, *verb, *between, *conj; int between_relation; const char *tree, *connective; };
  const Case cases[] = {
      // I told frankly whether he came: an adverb between verb and clause.
      {"tell-adverb-between", "tell", "frankly", "whether", sym::MODS, "MODS:frankly OBJ:come", "는지"},
      {"tell-adjunct-between", "tell", "today", "if", sym::ADJUNCT, "ADJUNCT:today OBJ:come", "는지"},
      {"agree", "agree", nullptr, "whether", 0, "OBJ:come", "는지"},
      // He suggested if we could come early: the proposal has no tense.
      {"suggest", "suggest", nullptr, "if", 0, "OBJ:come", "는 게 어떠냐고"},
      // An object between them is no adjunct: the clause stays where it is.
      {"object-between", "tell", "story", "whether", sym::OBJ2, "OBJ2:story ADVCL:come", "whether"},
      {"not-if-or-whether", "tell", nullptr, "because", 0, "ADVCL:come", "because"},
      {"other-verb", "say", nullptr, "whether", 0, "ADVCL:come", "whether"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word(c.verb, 2, sym::VERB);
    child(v, sym::SUBJ, "I", 1, sym::PRON);
    if (c.between != nullptr) child(v, c.between_relation, c.between, 3, sym::ADV);
    ParseNode *sub = clause(v, sym::ADVCL, "come", 5, c.conj);
    set_indic(sub, sym::PAST, true);
    object_clause_of_tell(v);
    EXPECT_EQ(children(v), std::string("SUBJ:I ") + c.tree);
    if (std::strcmp(c.connective, c.conj) == 0) {
      EXPECT_STREQ(sub->FWORD->text, c.conj);
      EXPECT_EQ(test_indic(sub, sym::PAST), 1);
    } else {
      EXPECT_EQ(korean(sub->FWORD->text), ksc(c.connective));
      EXPECT_EQ(korean(sub->EFWORD->text), ksc(c.connective));
      EXPECT_EQ(test_indic(sub, sym::PAST), std::strcmp(c.verb, "suggest") != 0 ? 1 : 0);
    }
    expect_each_word_once(v);
  }
}

TEST_F(ClauseChoiceTest, ClauseBeforeTheVerbStays) {
  // Whether he came, I did not tell.
  ParseNode *v = word("tell", 6, sym::VERB);
  clause(v, sym::ADVCL, "come", 2, "whether");
  child(v, sym::SUBJ, "I", 4, sym::PRON);
  object_clause_of_tell(v);
  EXPECT_EQ(children(v), "ADVCL:come SUBJ:I");
}

TEST_F(ClauseChoiceTest, IfClauseOfTheParentMovesDownToTheVerb) {
  // I want to tell him if it works: the clause hangs on "want".
  ParseNode *want = word("want", 2, sym::VERB);
  child(want, sym::SUBJ, "I", 1, sym::PRON);
  ParseNode *tell = child(want, sym::TOINF, "tell", 4, sym::VERB);
  ParseNode *sub = clause(want, sym::ADVCL, "work", 8, "if");
  ParseNode *early = clause(want, sym::ADVCL, "leave", 0, "if");  // before "tell": not its object
  object_clause_of_tell(tell);
  EXPECT_EQ(children(want), "ADVCL:leave SUBJ:I TOINF:tell(OBJ:work)");
  EXPECT_EQ(sub->PARENT, tell);
  EXPECT_EQ(korean(sub->FWORD->text), ksc("는지"));
  EXPECT_STREQ(early->FWORD->text, "if");
  expect_each_word_once(want);
}

TEST_F(ClauseChoiceTest, ThatClauseReadAsARelativeClauseBecomesTheObject) {
  struct Case { const char *id; int relation, holder_pos; const char *that; bool next_before; const char *tree; };
  const Case cases[] = {
      // He agreed with me that it was late.
      {"adjunct", sym::ADJUNCT, sym::PRON, "that", false, "SUBJ:he ADJUNCT:me OBJ:late"},
      {"mods", sym::MODS, sym::NOUN, "that", false, "SUBJ:he MODS:me OBJ:late"},
      {"a-node", sym::A_NODE, sym::NOUN, "that", false, "SUBJ:he A_NODE:me OBJ:late"},
      {"not-that", sym::ADJUNCT, sym::PRON, "which", false, "SUBJ:he ADJUNCT:me(RELCL:late)"},
      {"object-phrase", sym::OBJ2, sym::PRON, "that", false, "SUBJ:he OBJ2:me(RELCL:late)"},
      {"coordination", sym::ADJUNCT, sym::CONJ, "that", false, "SUBJ:he ADJUNCT:me(RELCL:late)"},
      // A child of the verb before the clause: the clause is not the next thing.
      {"child-in-between", sym::ADJUNCT, sym::PRON, "that", true, "SUBJ:he ADJUNCT:me(RELCL:late) MODS:now"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word("agree", 2, sym::VERB);
    child(v, sym::SUBJ, "he", 1, sym::PRON);
    ParseNode *holder = child(v, c.relation, "me", 4, c.holder_pos, sym::NP);
    ParseNode *rel = child(holder, sym::RELCL, "late", 8, sym::ADJ, sym::RLCL);
    rel->FWORD = rel->EFWORD = new_fword_cell(c.that);
    if (c.next_before) child(v, sym::MODS, "now", 6, sym::ADV);
    object_clause_of_tell(v);
    EXPECT_EQ(children(v), c.tree);
    expect_each_word_once(v);
  }
}

TEST_F(ClauseChoiceTest, OnlyAdjunctsBetween) {
  ParseNode *v = word("tell", 3, sym::VERB);
  child(v, sym::OBJ, "it", 1, sym::PRON);  // before the verb: never counted
  ParseNode *mods = child(v, sym::MODS, "now", 4, sym::ADV);
  ParseNode *adj = child(v, sym::ADJUNCT, "today", 5);
  ParseNode *obj2 = child(v, sym::OBJ2, "him", 6, sym::PRON);
  ParseNode *last = child(v, sym::ADVCL, "come", 8, sym::VERB);
  ParseNode *stranger = word("other", 9, sym::VERB);
  struct Case { const char *id; const ParseNode *node, *child; int expect; };
  const Case cases[] = {
      {"first-after-verb", v, mods, 1}, {"adjuncts-and-mods", v, obj2, 1},  {"object-between", v, last, 0},
      {"not-a-child", v, stranger, 0},  {"no-child-after", mods, adj, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(only_adjuncts_between(c.node, c.child), c.expect);
  }
  ParseNode *adjuncts_only = word("tell", 1, sym::VERB);
  child(adjuncts_only, sym::MODS, "now", 2, sym::ADV);
  EXPECT_EQ(only_adjuncts_between(adjuncts_only, stranger), 1);  // the end of the list
}

TEST_F(ClauseChoiceTest, RelativeClauseOfTellsObjectBecomesTheObject) {
  struct Case { const char *id, *verb; int clause_position; const char *tree; };
  const Case cases[] = {
      // I told the man that he was late.
      {"tell", "tell", 6, "SUBJ:I OBJ2:man OBJ:late"},
      {"other-verb", "show", 6, "SUBJ:I OBJ:man(RELCL:late)"},
      {"clause-before-verb", "tell", 0, "SUBJ:I OBJ:man(RELCL:late)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word(c.verb, 2, sym::VERB);
    child(v, sym::SUBJ, "I", 1, sym::PRON);
    ParseNode *man = child(v, sym::OBJ, "man", 4, sym::NOUN, sym::NP);
    child(man, sym::RELCL, "late", c.clause_position, sym::ADJ, sym::RLCL);
    tell_relcl_to_object(v);
    EXPECT_EQ(children(v), c.tree);
    expect_each_word_once(v);
  }
  ParseNode *alone = word("tell", 2, sym::VERB);  // no object: nothing to do
  tell_relcl_to_object(alone);
  EXPECT_EQ(alone->ATTRS, nullptr);
}

TEST_F(ClauseChoiceTest, ToInfinitiveConnective) {
  struct Case { const char *id, *parent; int parent_pos; const char *before; int before_pos, before_position;
                const char *expect; };
  const Case cases[] = {
      // the way to go (갈 방법), an idea to go (갈 생각): the prospective
      // adnominal, not the object particle 을
      {"plan-noun", "way", sym::NOUN, nullptr, 0, 0, "ㄹ"},
      {"idea-noun", "idea", sym::NOUN, nullptr, 0, 0, "ㄹ"},
      // I plan to go (가기로 계획하다): the subject lies before the verb.
      {"plan-as-verb", "plan", sym::VERB, "I", sym::PRON, 1, "기로"},
      // He has a plan to go (갈 계획이 있다): the object just before it.
      {"plan-object-of-verb", "have", sym::VERB, "plan", sym::NOUN, 3, "ㄹ"},
      // It is easy to read (읽기 쉽다).
      {"adjective-parent", "easy", sym::ADJ, nullptr, 0, 0, "기"},
      {"adjective-complement", "be", sym::VERB, "easy", sym::ADJ, 3, "기"},
      // I want to go: the infinitive keeps its "to".
      {"plain-verb", "want", sym::VERB, "I", sym::PRON, 1, "to"},
      {"other-noun", "book", sym::NOUN, nullptr, 0, 0, "to"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *p = word(c.parent, 2, c.parent_pos);
    if (c.before != nullptr) child(p, sym::OBJ, c.before, c.before_position, c.before_pos);
    ParseNode *inf = child(p, sym::TOINF, "go", 5, sym::VERB);
    inf->FWORD = inf->EFWORD = new_fword_cell("to");
    toinf_connective(inf);
    if (std::strcmp(c.expect, "to") == 0) {
      EXPECT_STREQ(inf->FWORD->text, "to");
    } else {
      EXPECT_EQ(korean(inf->FWORD->text), ksc(c.expect));
      EXPECT_EQ(korean(inf->EFWORD->text), ksc(c.expect));
    }
  }
  // The infinitive as the verb's first child reads itself; without a parent
  // nothing changes.
  ParseNode *first = word("go", 5, sym::VERB);
  ParseNode *plan = word("plan", 2, sym::VERB);
  attach_child(plan, sym::TOINF, first);
  first->FWORD = new_fword_cell("to");
  toinf_connective(first);
  EXPECT_STREQ(first->FWORD->text, "to");
  ParseNode *orphan = word("go", 1, sym::VERB);
  toinf_connective(orphan);
  EXPECT_EQ(orphan->FWORD, nullptr);
}

TEST_F(ClauseChoiceTest, DatePred) {
  struct Case { const char *epred, *expect; };
  const Case cases[] = {
      {"January 5", "1월 5일"},
      {"September 30", "9월 30일"},
      {"Dec. 25", "12월 25일"},
      {"May 1", "5월 1일"},
      // Left as they are: a month alone, a day that is no day number, no month.
      {"January", nullptr},
      {"January 5th", nullptr},
      {"January 32", nullptr},
      {"January 0", nullptr},
      {"January five", nullptr},
      {"Monday 5", nullptr},
      {"january 5", nullptr},
      {"", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.epred);
    ParseNode *n = word(c.epred, 1, sym::NOUN);
    PredCell *before = n->PRED;
    date_pred(n);
    if (c.expect == nullptr) {
      EXPECT_EQ(n->PRED, before);
      EXPECT_NE(n->meaning_mark, kMeaningFinal);
    } else {
      EXPECT_EQ(korean(n->PRED->text), ksc(c.expect));
      EXPECT_EQ(n->PRED->next, nullptr);
      EXPECT_EQ(n->meaning_mark, kMeaningFinal);
    }
  }
}

TEST_F(ClauseChoiceTest, HowClauseIsTheWayThatIsTheObject) {
  struct Case { const char *id, *verb; int position; const char *conj, *object, *tree; bool moved; };
  const Case cases[] = {
      // This section describes how the connections are gathered.
      {"no-object", "describe", 5, "how", nullptr, "SUBJ:it OBJ:gather", true},
      // Show me how it works: the person shown is the second object.
      {"person-object", "show", 5, "how", "me", "SUBJ:it OBJ2:me OBJ:gather", true},
      // A thing as the object keeps its place; the clause stays.
      {"thing-object", "show", 5, "how", "file", "SUBJ:it OBJ:file ADVCL:gather", false},
      {"before-the-verb", "describe", 0, "how", nullptr, "ADVCL:gather SUBJ:it", false},
      {"other-conjunction", "describe", 5, "because", nullptr, "SUBJ:it ADVCL:gather", false},
  };
  // I know how many files there are: "many" under the clause's subject asks
  // a number, which is no way of doing.
  ParseNode *know = word("know", 2, sym::VERB);
  ParseNode *be = clause(know, sym::ADVCL, "be", 7, "how");
  child(child(be, sym::SUBJ, "file", 5), sym::AMODS, "many", 4, sym::ADJ);
  EXPECT_EQ(how_clause_to_object(be), 0);
  EXPECT_EQ(children(know), "ADVCL:be(SUBJ:file(AMODS:many))");
  EXPECT_STREQ(be->FWORD->text, "how");
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word(c.verb, 2, sym::VERB);
    child(v, sym::SUBJ, "it", 1, sym::PRON);
    if (c.object != nullptr) {
      ParseNode *o = child(v, sym::OBJ, c.object, 3, std::strcmp(c.object, "me") == 0 ? sym::PRON : sym::NOUN);
      if (std::strcmp(c.object, "me") == 0) set_indic(o, sym::HUMAN, true);
    }
    ParseNode *sub = clause(v, sym::ADVCL, "gather", c.position, c.conj);
    ASSERT_LT(std::strlen(kHowClause), sizeof sub->complz);
    EXPECT_EQ(how_clause_to_object(sub), c.moved ? 1 : 0);
    EXPECT_EQ(children(v), c.tree);
    if (c.moved) {
      EXPECT_EQ(korean(sub->complz), ksc("는 방법"));
      EXPECT_EQ(sub->CAT, sym::RLCL);
      EXPECT_EQ(sub->FWORD, nullptr);
      EXPECT_EQ(sub->EFWORD, nullptr);
    } else {
      EXPECT_STREQ(sub->FWORD->text, c.conj);
      EXPECT_EQ(sub->complz[0], '\0');
    }
    expect_each_word_once(v);
  }
}

TEST_F(ClauseChoiceTest, HowToMakesTheInfinitiveTheObject) {
  // Learn how to use the tool: "how" leaves, the infinitive is the object.
  ParseNode *learn = word("learn", 1, sym::VERB);
  ParseNode *how = child(learn, sym::MODS, "how", 2, sym::ADV);
  ParseNode *use = child(how, sym::TOINF, "use", 4, sym::VERB);
  child(use, sym::OBJ, "tool", 6);
  EXPECT_EQ(how_to_object(how), 1);
  EXPECT_EQ(children(learn), "OBJ:use(OBJ:tool)");
  EXPECT_EQ(korean(use->complz), ksc("는 방법"));
  EXPECT_EQ(use->PARENT, learn);
  expect_each_word_once(learn);
  // "how" without an infinitive, or one before its verb, is left alone.
  ParseNode *know = word("know", 3, sym::VERB);
  ParseNode *plain = child(know, sym::MODS, "how", 4, sym::ADV);
  EXPECT_EQ(how_to_object(plain), 0);
  ParseNode *early = child(know, sym::MODS, "how", 1, sym::ADV);
  child(early, sym::TOINF, "go", 2, sym::VERB);
  EXPECT_EQ(how_to_object(early), 0);
  EXPECT_EQ(children(know), "MODS:how(TOINF:go) MODS:how");  // in word order
}

TEST_F(ClauseChoiceTest, WhWordWithAnInfinitiveIsAQuestion) {
  // know what to do (무엇을 할지 알다), tell me when to start (언제 시작할지):
  // the infinitive becomes the verb's question clause, the wh-word its object
  // or its adverb. "ask where to go" has the infinitive beside the wh-word.
  struct Case {
    const char *wh;
    int relation, pos;
    bool beside, with_object;
    int wh_position;
    bool moved;
    const char *tree;
  };
  const Case cases[] = {
      {"what", sym::OBJ, sym::PRON, false, false, 2, true, "ADVCL:do(OBJ:what)"},
      {"what", sym::AMODS, sym::ADJ, false, false, 2, true, "ADVCL:do(OBJ:what)"},
      {"when", sym::OBJ, sym::PRON, false, true, 2, true, "ADVCL:do(MODS:when OBJ:file)"},
      {"where", sym::OBJ, sym::PRON, true, false, 2, true, "ADVCL:do(MODS:where)"},
      // The infinitive has its own object: "what" is something else there.
      {"what", sym::OBJ, sym::PRON, false, true, 2, false, "OBJ:what(TOINF:do(OBJ:file))"},
      // Not a wh-word of the list, or a wh-word before its verb.
      {"how", sym::OBJ, sym::PRON, false, false, 2, false, "OBJ:how(TOINF:do)"},
      {"what", sym::OBJ, sym::PRON, false, false, 0, false, "OBJ:what(TOINF:do)"},
      // An infinitive beside a wh-word that is not right after it.
      {"where", sym::OBJ, sym::PRON, true, false, 1, false, "OBJ:where TOINF:do"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.wh) + " " + c.tree);
    ParseNode *know = word("know", 1, sym::VERB);
    ParseNode *wh = child(know, c.relation, c.wh, c.wh_position, c.pos);
    ParseNode *owner = c.beside ? know : wh;
    ParseNode *infinitive = child(owner, sym::TOINF, "do", 4, sym::VERB);
    if (c.with_object) child(infinitive, sym::OBJ, "file", 6);
    EXPECT_EQ(wh_to_question(wh), c.moved ? 1 : 0);
    EXPECT_EQ(children(know), c.tree);
    if (c.moved) {
      ASSERT_NE(infinitive->FWORD, nullptr);
      EXPECT_EQ(korean(infinitive->FWORD->text), ksc("을지"));
      EXPECT_EQ(infinitive->CAT, sym::SUBCL);
      EXPECT_EQ(wh->PARENT, infinitive);
      // "where" asks the place of the deed with its particle.
      if (std::strcmp(c.wh, "where") == 0) {
        ASSERT_NE(wh->PRED, nullptr);
        EXPECT_EQ(korean(wh->PRED->text), ksc("어디에"));
      }
    }
    expect_each_word_once(know);
  }
}

TEST_F(ClauseChoiceTest, IfClauseAfterAVerbOfAskingIsAQuestion) {
  struct Case { const char *id, *verb; int position; const char *conj; bool question; const char *idiom = nullptr; };
  const Case cases[] = {
      {"let-know", "let", 5, "if", true, "let A know"},  // Let me know if it is ready.
      {"let-go", "let", 5, "if", false, "let A go"},     // Let him go if he wants.
      {"let-not-idiom", "let", 5, "if", false},
      {"ask", "ask", 5, "if", true},         // Ask him if he is ready.
      {"know", "know", 5, "if", true},       // I don't know if it will rain.
      {"wonder", "wonder", 5, "if", true},   // I wonder if he came.
      {"tell", "tell", 5, "if", true},       // Tell me if it is ready.
      {"find-out", "find_out", 5, "if", true},  // Find out if it works.
      {"condition", "stay", 5, "if", false}, // We stay if it rains.
      {"before-the-verb", "ask", 0, "if", false},
      {"not-if", "ask", 5, "when", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word(c.verb, 2, sym::VERB);
    char pattern[32] = "";
    if (c.idiom != nullptr) {
      copy_field(pattern, c.idiom);
      v->IDIOM = 1;
      v->multiword = pattern;
    }
    ParseNode *sub = clause(v, sym::ADVCL, "come", c.position, c.conj);
    mark_embedded_question(sub);
    EXPECT_EQ(test_indic(sub, sym::QUESFLAG), c.question ? 1 : 0);
  }
}

TEST_F(ClauseChoiceTest, FutureOfAnEmbeddedQuestionIsInItsEnding) {
  struct Case { const char *id, *conj, *aux; bool question, dropped; };
  const Case cases[] = {
      {"if-question", "if", "will", true, true},
      {"whether", "whether", "will", false, true},
      {"shall", "whether", "shall", false, true},
      {"if-condition", "if", "will", false, false},  // If it will help, ...: a condition keeps it
      {"can", "whether", "can", false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word("know", 2, sym::VERB);
    ParseNode *sub = clause(v, sym::ADVCL, "rain", 5, c.conj);
    set_indic(sub, sym::HAVEAUX, true);
    copy_field(sub->AUXVERB, c.aux);
    if (c.question) set_indic(sub, sym::QUESFLAG, true);
    drop_future_of_question(sub);
    EXPECT_EQ(test_indic(sub, sym::HAVEAUX), c.dropped ? 0 : 1);
    EXPECT_STREQ(sub->AUXVERB, c.dropped ? "" : c.aux);
  }
}

// "whether to keep it" is FUTURE without "will": the ending 을지 carries it,
// and such a clause standing alone names the matter (줄 바꿈할지 여부).
TEST_F(ClauseChoiceTest, WhetherInfinitiveKeepsItsFutureInTheEnding) {
  struct Case { const char *id, *conj; bool root, future, aux_will, fragment; };
  const Case cases[] = {
      {"embedded", "whether", false, true, false, false},
      {"alone", "whether", true, true, false, true},
      {"alone-with-will", "whether", true, true, true, false},  // "will" goes, FUTURE stays for the verb
      {"alone-if", "if", true, true, false, false},             // a condition is no question
      {"alone-present", "whether", true, false, false, false},  // Whether he came. stays 왔는지
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word("decide", 1, sym::VERB);
    ParseNode *sub = clause(v, sym::ADVCL, "keep", 3, c.conj);
    if (c.root) {  // the clause is the whole text
      unlink_child_role(v, sub, sym::ADVCL);
      sub->PARENT = nullptr;
    }
    set_indic(sub, sym::FUTURE, c.future);
    if (c.aux_will) {
      set_indic(sub, sym::HAVEAUX, true);
      copy_field(sub->AUXVERB, "will");
    }
    drop_future_of_question(sub);
    EXPECT_EQ(test_indic(sub, sym::FUTURE), c.future && (c.aux_will || std::strcmp(c.conj, "if") == 0) ? 1 : 0);
    ASSERT_NE(sub->FWORD, nullptr);
    EXPECT_EQ(korean(sub->FWORD->text), c.fragment ? ksc("을지 여부") : std::string(c.conj));
    ASSERT_NE(sub->EFWORD, nullptr);
    EXPECT_STREQ(sub->EFWORD->text, c.conj);
  }
}

// "when" after the object that a noun of time with its determiner ends in
// says which time it is: the clause becomes that noun's relative clause.
TEST_F(ClauseChoiceTest, WhenAfterANounOfTimeIsItsRelativeClause) {
  struct Case { const char *id, *verb, *noun, *modifier, *conj; bool determiner; bool moved; };
  const Case cases[] = {
      {"a-day-when", "remember", "day", nullptr, "when", true, true},
      {"the-file-when", "remember", "file", nullptr, "when", true, false},
      {"time-without-determiner", "remember", "time", nullptr, "when", false, false},
      {"a-day-if", "remember", "day", nullptr, "if", true, false},
      // An amount of time is how long the verb lasts: "takes a long time
      // when the file is large", "takes a day when ...".
      {"a-long-time", "remember", "time", "long", "when", true, false},
      {"takes-a-day", "take", "day", nullptr, "when", true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word(c.verb, 2, sym::VERB);
    ParseNode *object = child(v, sym::OBJ, c.noun, 4, sym::NOUN, sym::NP);
    if (c.modifier != nullptr) child(object, sym::AMODS, c.modifier, 3, sym::ADJ, sym::AJP);
    if (c.determiner) set_indic(object, sym::INDEF, true);
    ParseNode *sub = clause(v, sym::ADVCL, "rain", 7, c.conj);
    EXPECT_EQ(when_clause_of_time_noun(sub), c.moved ? 1 : 0);
    EXPECT_EQ(sub->PARENT, c.moved ? object : v);
    EXPECT_EQ(sub->FUNC, c.moved ? sym::RELCL : sym::ADVCL);
    if (c.moved) {
      EXPECT_EQ(sub->FWORD, nullptr);
    }
    expect_each_word_once(v);
  }
}

// "whether to show or hide it": the connective of the question, once chosen,
// is also the one between its alternatives (보여 줄지 숨길지); any other
// coordination or clause keeps what the conjunction gives it.
TEST_F(ClauseChoiceTest, WhetherAlternativesAreEachAsked) {
  struct Case { const char *id, *conj, *english; int pos; bool asked; };
  const Case cases[] = {
      {"or-verbs", "or", "whether", sym::VERB, true},
      {"or-adjectives", "or", "whether", sym::ADJ, true},
      {"and-verbs", "and", "whether", sym::VERB, false},
      {"if-or", "or", "if", sym::VERB, false},
      {"or-nouns", "or", "whether", sym::NOUN, false},
  };
  char connective[64];
  convert_korean_code(connective, "-kn", ksc("을지").c_str());
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *v = word("choose", 1, sym::VERB);
    ParseNode *sub = child(v, sym::ADVCL, c.conj, 4, sym::CONJ, sym::SUBCL);
    sub->EFWORD = new_fword_cell(c.english);
    sub->FWORD = new_fword_cell(connective);
    child(sub, sym::CMODS, "show", 3, c.pos);
    child(sub, sym::CMODS, "hide", 5, c.pos);
    whether_alternatives(sub);
    ASSERT_NE(sub->PRED, nullptr);
    EXPECT_EQ(korean(sub->PRED->text) == ksc("을지"), c.asked);
    EXPECT_EQ(korean(sub->FWORD->text), ksc("을지"));
  }
}

// The connectives become function words: in the FWORD cell, then in the
// working form as the Korean node's particle.
TEST_F(ClauseChoiceTest, ConnectivesFitTheFunctionWordFields) {
  for (const char *text : {kSuggestThat, kAskIf, kToPlanVerb, kToPlan, kToAdj, kWhetherFragment}) {
    SCOPED_TRACE(korean(text));
    EXPECT_LT(std::strlen(text), static_cast<std::size_t>(kFwordTextSize));
    char working[kFwordTextSize * 2];
    convert_korean_code(working, "-ns", text);
    EXPECT_LT(std::strlen(working), sizeof(treenode::particle));
  }
}

}  // namespace

namespace {

using CopulaChoiceTest = vorlam_test::WordChoiceTest;

// "be" at position 2 with its subject at 1 and its complement at 4.
ParseNode *be_with(const char *subject, ParseNode *complement) {
  ParseNode *be = word("be", 2, sym::VERB);
  be->CAT = sym::VP;
  if (subject != nullptr) child(be, sym::SUBJ, subject, 1, sym::ADV);
  attach_child(be, sym::SCOMP, complement);
  return be;
}

ParseNode *nouns_and(const char *first, int first_pos) {
  ParseNode *c = word("and", 5, sym::CONJ);
  c->CAT = sym::NP;
  child(c, sym::CMODS, first, 4, first_pos, first_pos == sym::NOUN ? sym::NP : sym::AJP);
  child(c, sym::CMODS, "pen", 6, sym::NOUN, sym::NP);
  return c;
}

TEST_F(CopulaChoiceTest, ThereAndHereInvert) {
  struct Case { const char *id; ParseNode *be; int inverted; const char *tree; };
  ParseNode *on_desk = be_with("there", word("book", 4, sym::NOUN));
  on_desk->ATTRS->next->child->CAT = sym::NP;
  child(on_desk, sym::ADJUNCT, "desk", 7, sym::NOUN, sym::NP);
  ParseNode *here = be_with("here", word("book", 4, sym::NOUN));
  here->ATTRS->next->child->CAT = sym::NP;
  ParseNode *adjective = be_with("there", word("happy", 4, sym::ADJ));
  ParseNode *no_there = be_with("it", word("book", 4, sym::NOUN));
  no_there->ATTRS->next->child->CAT = sym::NP;
  // The parse hangs the phrase of place under the noun.
  auto phrase_under_book = [](const char *preposition, bool own_place) {
    ParseNode *be = be_with("there", word("book", 4, sym::NOUN));
    ParseNode *book = be->ATTRS->next->child;
    book->CAT = sym::NP;
    child(book, sym::ADJUNCT, "desk", 7, sym::NOUN, sym::PP)->EFWORD = new_fword_cell(preposition);
    if (own_place) child(be, sym::ADJUNCT, "room", 9, sym::NOUN, sym::PP)->EFWORD = new_fword_cell("in");
    return be;
  };
  const Case cases[] = {
      // There is a book on the desk (책상 위에 책이 있다): "there" is dropped.
      {"there-is", on_desk, 1, "SUBJ:book ADJUNCT:desk"},
      // The place of the thing is where it is (책상 위에 책이 있다).
      {"there-is-on-under-noun", phrase_under_book("on", false), 1, "SUBJ:book ADJUNCT:desk"},
      // "a list of files" is no place: the phrase stays with its noun.
      {"there-is-of-under-noun", phrase_under_book("of", false), 1, "SUBJ:book(ADJUNCT:desk)"},
      // The verb has its own place phrase: the noun keeps its own.
      {"there-is-two-places", phrase_under_book("on", true), 1, "SUBJ:book(ADJUNCT:desk) ADJUNCT:room"},
      // Here is the book (여기에 책이 있다): "here" stays as the place.
      {"here-is", here, 1, "MODS:here SUBJ:book"},
      {"there-are-nouns", be_with("there", nouns_and("book", sym::NOUN)), 1, "SUBJ:and(CMODS:book CMODS:pen)"},
      {"first-conjunct-no-noun", be_with("there", nouns_and("red", sym::ADJ)), 0,
       "SUBJ:there SCOMP:and(CMODS:red CMODS:pen)"},
      {"complement-no-noun-phrase", adjective, 0, "SUBJ:there SCOMP:happy"},
      {"no-there-or-here", no_there, 0, "SUBJ:it SCOMP:book"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(invert_there_here(c.be), c.inverted);
    EXPECT_EQ(children(c.be), c.tree);
    EXPECT_EQ(test_indic(c.be, sym::INV), c.inverted);
    if (c.inverted) {
      EXPECT_EQ(korean(c.be->PRED->text), ksc("있다"));
      EXPECT_EQ(c.be->meaning_mark, kMeaningFinal);
    } else {
      EXPECT_STREQ(c.be->PRED->text, "be");
    }
    expect_each_word_once(c.be);
  }
  ParseNode *alone = word("be", 2, sym::VERB);  // no complement at all
  EXPECT_EQ(invert_there_here(alone), 0);
}

// "There is no file" / "There is not a file": 없다 carries the negation
// (파일이 없다, never 아무 파일도 있지 않다), so the verb's NEG, the noun's
// AJPNEG and the "any" that "no" left go.
TEST_F(CopulaChoiceTest, NegatedThereIsSaysNonExistence) {
  struct Case { const char *id; bool no_before_noun; };
  const Case cases[] = {{"there-is-no-file", true}, {"there-is-not-a-file", false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *be = be_with("there", word("file", 4, sym::NOUN));
    set_indic(be, sym::NEG, true);
    ParseNode *file = be->ATTRS->next->child;
    file->CAT = sym::NP;
    if (c.no_before_noun) {
      set_indic(file, sym::AJPNEG, true);
      child(file, sym::AMODS, "any", 3, sym::ADJ, sym::AJP);
    }
    EXPECT_EQ(invert_there_here(be), 1);
    EXPECT_EQ(children(be), "SUBJ:file");
    EXPECT_EQ(korean(be->PRED->text), ksc("없다"));
    EXPECT_FALSE(test_indic(be, sym::NEG));
    EXPECT_FALSE(test_indic(file, sym::AJPNEG));
    EXPECT_TRUE(test_indic(be, sym::INV));
  }
}

// An idiom made a noun whose Korean is one describing word ("easy to use"
// 사용하기 쉬운) is the predicate under "be" (사용하기 쉽다), as an
// adjective is; a noun idiom ("home page" 홈 페이지) keeps the copula.
TEST_F(CopulaChoiceTest, AttributiveIdiomIsThePredicate) {
  struct Case { const char *id, *target; int adjective; const char *meaning; };
  const Case cases[] = {
      {"easy-to-use", "사용하기 쉬운", 1, "사용하기 쉽다"},
      {"home-page", "홈 페이지", 0, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *idiom = word("easy", 4, sym::NOUN);
    idiom->CAT = sym::NP;
    idiom->IDIOM = 1;
    char target[128];
    kcode_kn(ksc(c.target).c_str(), target, sizeof target);
    set_pred(idiom, new_pred_cell(target));
    ParseNode *be = be_with("it", idiom);
    choose_copula_meaning(be);
    EXPECT_EQ(be->POS == sym::ADJ, c.adjective == 1);
    if (c.meaning != nullptr) EXPECT_EQ(korean(be->PRED->text), ksc(c.meaning));
    else EXPECT_EQ(children(be), "SUBJ:it SCOMP:easy");
  }
}

// After a connective of the moment a change happens, a passive state is the
// change (설치된 후에, 숨겨질 때까지); a condition or a statement keeps the
// state (설치되어 있으면, 설치되어 있습니다), and so does a state that no
// passive made.
TEST_F(CopulaChoiceTest, PassiveStateAfterAPointInTimeIsTheChange) {
  struct Case { const char *conj, *adjective; int func; const char *meaning; };
  const Case cases[] = {
      {"after", "installed", sym::ADVCL, "설치되다"},
      {"before", "installed", sym::ADVCL, "설치되다"},
      {"once", "installed", sym::ADVCL, "설치되다"},
      {"until", "hidden", sym::ADVCL, "숨겨지다"},
      {"if", "installed", sym::ADVCL, "설치되어 있다"},
      {nullptr, "installed", sym::DECL, "설치되어 있다"},
      {"after", "empty", sym::ADVCL, "비어 있다"},
  };
  // The adjectives' meanings as the dictionary gives them: before a noun,
  // then as a predicate.
  clear_sentence_caches();
  const char *const kMeanings[][3] = {
      {"installed", "설치된", "설치되어 있다"}, {"hidden", "숨겨진", "숨겨져 있다"}, {"empty", "빈", "비어 있다"}};
  for (const auto &m : kMeanings) {
    char first[128], second[128];
    kcode_kn(ksc(m[1]).c_str(), first, sizeof first);
    kcode_kn(ksc(m[2]).c_str(), second, sizeof second);
    DictEntry *e = sent_new<DictEntry>();
    *e = DictEntry{};
    e->category = sym::ADJ;
    e->text1 = sent_copy_text(first);
    e->text2 = sent_copy_text(second);
    ASSERT_EQ(cache_meaning_entry(m[0], sym::ADJ, e), 1) << m[0];
  }
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.conj != nullptr ? c.conj : "-") + " " + c.adjective);
    ParseNode *be = be_with("program", word(c.adjective, 4, sym::ADJ));
    be->FUNC = c.func;
    if (c.conj != nullptr) be->EFWORD = new_fword_cell(c.conj);
    choose_copula_meaning(be);
    ASSERT_NE(be->PRED, nullptr);
    EXPECT_EQ(korean(be->PRED->text), ksc(c.meaning));
  }
  clear_sentence_caches();
}

TEST_F(CopulaChoiceTest, ChosenMeaningIsLeftAlone) {
  ParseNode *be = be_with("there", word("book", 4, sym::NOUN));
  be->ATTRS->next->child->CAT = sym::NP;
  set_indic(be, sym::NEG, true);
  be->meaning_mark = kMeaningFinal;
  choose_copula_meaning(be);
  EXPECT_EQ(children(be), "SUBJ:there SCOMP:book");
  EXPECT_STREQ(be->PRED->text, "be");
  EXPECT_EQ(test_indic(be, sym::INV), 0);
  EXPECT_EQ(test_indic(be, sym::NEG), 1);
}

TEST_F(CopulaChoiceTest, NotNegatesTheNearestPredicateAbove) {
  struct Case { const char *id; int middle_pos; const char *negated; };
  const Case cases[] = {
      // He is not happy with "not" on the adjective: the adjective is negated.
      {"adjective", sym::ADJ, "happy"},
      // "not" on a noun ("not a doctor"): the verb above is.
      {"noun", sym::NOUN, "be"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *be = word("be", 2, sym::VERB);
    ParseNode *middle = child(be, sym::SCOMP, "happy", 4, c.middle_pos);
    ParseNode *no = child(middle, sym::MODS, "not", 3, sym::ADV);
    negate_governing_predicate(no);
    EXPECT_EQ(children(be), "SCOMP:happy");
    EXPECT_EQ(test_indic(middle, sym::NEG), std::strcmp(c.negated, "happy") == 0 ? 1 : 0);
    EXPECT_EQ(test_indic(be, sym::NEG), std::strcmp(c.negated, "be") == 0 ? 1 : 0);
  }
  ParseNode *orphan = word("not", 1, sym::ADV);
  negate_governing_predicate(orphan);  // no parent: nothing to negate
  EXPECT_EQ(test_indic(orphan, sym::NEG), 0);
}

}  // namespace
