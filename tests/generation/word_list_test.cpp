/*
 * Turns generation trees into the flat list of word and particle records and compares it, written
 * out as one string, with the expected text. build_word_list appends to a global doubly linked
 * list that runs from word_list_head to word_list_tail, so init_word_list has to run before each
 * build. Whether the list closes with a blank depends on sentence_list, which is therefore set
 * before the build. The coordination step, which puts commas into long lists, and the trace
 * printer are also tested by direct calls.
 */
#include "engine/generation/word_list.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/gen_support.h"
#include "support/node_support.h"

using namespace vorlam;
using vorlam_test::U;

namespace {

class WordListTest : public vorlam_test::GenerationTest {
 protected:
  // FORM/KIND of every record, "|" between them; the head record is "HEAD",
  // and "@N" follows a record that carries note N.
  static std::string records(const MorphRec *list) {
    std::string s;
    for (const MorphRec *m = list; m != nullptr; m = m->next) {
      if (!s.empty()) s += "|";
      // The head is known by its position, not by its content, so the list has to be passed from
      // its first record.
      s += m == list ? "HEAD" : U(m->form) + "/" + symbol_name(m->kind);
      // A note of -1 means none, so note 0 would still be printed.
      if (m->note != -1) s += "@" + std::to_string(m->note);
      if (m->code != 0) s += "#" + std::to_string(m->code);
    }
    return s;
  }
  // The word list of the first root of `text`, generated as the sentence root.
  std::string words_of(const std::string &text) {
    treenode *root = tree(text);
    // An empty string matches no expected list, since each of those begins with HEAD, so a tree
    // that could not be built fails its case without a crash.
    if (root == nullptr) return "";
    sentence_list = root;
    init_word_list();
    return records(build_word_list(root));
  }
};

// A node with a word of its own adds a blank, the word and then its particles or endings, with no
// blank between these. A word or particle given as "_" adds nothing, not even the blank before it.
TEST_F(WordListTest, NodesContributeAfterTheirChildren) {
  struct Case {
    const char *id, *tree, *words;
  };
  // The particle of a wordless node takes its kind from the CMODS list before it: POST after the
  // noun 집, FE after the verb 먹. Without such a list it is dropped. In a noun list of four, the
  // conjuncts before the last two change their particle: 과 becomes a comma, 이나 gets one added, and
  // 도 stays as it is. A list of three is left alone.
  const Case cases[] = {
      {"verb-with-endings", "DECL VERB kword=가 pref=었 fword=다\n", "HEAD| /BLANK|가/VERB|었/PF|다/FE| /BLANK"},
      {"underscore-verb", "DECL VERB kword=_ modality=ㄹ수있 fword=다 punct=.\n",
       "HEAD|ㄹ수있/MODALITY|다/FE|./PUNCMARK| /BLANK"},
      {"verb-copula-morphs", "DECL ADJ kword=학생 copula=이 morph=었/PF morph=다/FE fword=_\n",
       "HEAD| /BLANK|학생/ADJ|이/COPULA|었/PF|다/FE| /BLANK"},
      {"noun-underscore-particles", "DECL VERB kword=가 fword=다\n  OBJ NOUN kword=학교 f1=_ fword=_\n",
       "HEAD| /BLANK|학교/NOUN| /BLANK|가/VERB|다/FE| /BLANK"},
      {"noun-two-particles", "DECL VERB kword=가\n  ADJUNCT NOUN kword=학교 f1=에 fword=도\n",
       "HEAD| /BLANK|학교/NOUN|에/POST|도/POST| /BLANK|가/VERB| /BLANK"},
      {"prefword-irrinf", "DECL VERB kword=걷 prefword=빨리 +IRRINF\n",
       "HEAD| /BLANK|빨리/MODS| /BLANK|걷/VERB#1| /BLANK"},
      {"adverb-particle", "DECL VERB kword=가\n  ADJUNCT ADV kword=여기 fword=도\n  ADJUNCT ADV kword=잘 fword=_\n",
       "HEAD| /BLANK|여기/ADV|도/POST| /BLANK|잘/ADV| /BLANK|가/VERB| /BLANK"},
      {"wordless-after-noun-list", "DECL VERB kword=가\n  ADJUNCT CONJ kword=_ fword=에\n    CMODS NOUN kword=집\n",
       "HEAD| /BLANK|집/NOUN|에/POST| /BLANK|가/VERB| /BLANK"},
      {"wordless-after-verb-list", "DECL CS kword=_ fword=고\n  CMODS VERB kword=먹\n",
       "HEAD| /BLANK|먹/VERB|고/FE| /BLANK"},
      {"wordless-without-list", "DECL CS kword=_ fword=고\n  SUBJ NOUN kword=나\n",
       "HEAD| /BLANK|나/NOUN| /BLANK"},
      {"three-items-keep-particles",
       "DECL VERB kword=사\n  OBJ NOUN kword=_ fword=을\n    CMODS NOUN kword=책 fword=과\n"
       "    CMODS NOUN kword=연필 fword=과\n    CMODS NOUN kword=공책\n",
       "HEAD| /BLANK|책/NOUN|과/POST| /BLANK|연필/NOUN|과/POST| /BLANK|공책/NOUN|을/POST| /BLANK|사/VERB| /BLANK"},
      {"four-items-and",
       "DECL VERB kword=사\n  OBJ NOUN kword=_ fword=을\n    CMODS NOUN kword=책 fword=과\n"
       "    CMODS NOUN kword=연필 fword=과\n    CMODS NOUN kword=공책 fword=과\n    CMODS NOUN kword=가방\n",
       "HEAD| /BLANK|책/NOUN|,/POST| /BLANK|연필/NOUN|,/POST| /BLANK|공책/NOUN|과/POST| /BLANK|가방/NOUN|을/POST| "
       "/BLANK|사/VERB| /BLANK"},
      {"four-items-or",
       "DECL VERB kword=사\n  OBJ NOUN kword=_ fword=을\n    CMODS NOUN kword=책 fword=이나\n"
       "    CMODS NOUN kword=연필 fword=이나\n    CMODS NOUN kword=공책 fword=이나\n    CMODS NOUN kword=가방\n",
       "HEAD| /BLANK|책/NOUN|이나,/POST| /BLANK|연필/NOUN|이나,/POST| /BLANK|공책/NOUN|이나/POST| /BLANK|가방/NOUN|을/"
       "POST| /BLANK|사/VERB| /BLANK"},
      {"four-items-other-particle",
       "DECL VERB kword=사\n  OBJ NOUN kword=_\n    CMODS NOUN kword=책 fword=도\n"
       "    CMODS NOUN kword=연필 fword=도\n    CMODS NOUN kword=공책 fword=도\n    CMODS NOUN kword=가방\n",
       "HEAD| /BLANK|책/NOUN|도/POST| /BLANK|연필/NOUN|도/POST| /BLANK|공책/NOUN|도/POST| /BLANK|가방/NOUN| "
       "/BLANK|사/VERB| /BLANK"},
      {"note-on-word", "DECL VERB kword=가\n  OBJ NOUN kword=책 note=2\n",
       "HEAD| /BLANK|책/NOUN@2| /BLANK|가/VERB| /BLANK"},
      {"note-on-empty-word", "DECL VERB kword=가\n  OBJ NOUN fword=을 note=7\n",
       "HEAD| /BLANK@7|을/POST| /BLANK|가/VERB| /BLANK"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(words_of(c.tree), c.words);
  }
}

TEST_F(WordListTest, OnlyTheSentenceRootEndsInABlank) {
  treenode *root = tree("DECL VERB kword=가\n");
  // The node has no parent, yet with sentence_list null it does not count as the sentence root, so
  // the closing blank is left out.
  sentence_list = nullptr;
  init_word_list();
  EXPECT_EQ(records(build_word_list(root)), "HEAD| /BLANK|가/VERB");
  // Each record's second form is its first; the links run both ways.
  for (const MorphRec *m = word_list_head->next; m != nullptr; m = m->next) {
    EXPECT_STREQ(m->orig_form, m->form);
    EXPECT_EQ(m->prev->next, m);
  }
  EXPECT_EQ(word_list_tail->next, nullptr);
  // Appending an empty text adds no record and hands back the head; the next check shows that the
  // list has not changed.
  EXPECT_EQ(word_list_append("", sym::NOUN, 0), word_list_head);
  EXPECT_EQ(records(word_list_head), "HEAD| /BLANK|가/VERB");
}

TEST_F(WordListTest, AFullParticleKeepsItsWordWithoutTheComma) {
  const std::string full(31, 'x');  // a particle field holds 31 bytes
  // Four conjuncts are needed for the commas to be placed at all. The first two are due for one,
  // and only the second has a particle that already fills its field.
  treenode *root = tree("DECL VERB kword=사\n  OBJ NOUN kword=_\n    CMODS NOUN kword=책 fword=이나\n"
                        "    CMODS NOUN kword=연필 fword=" + full + "\n    CMODS NOUN kword=공책\n    CMODS NOUN kword=가방\n");
  ASSERT_NE(root, nullptr);
  treenode *list = first_child(root);
  std::string trace = vorlam_test::captured([&](std::FILE *f) {
    generation_trace = f;
    gen_trace_on = 1;
    mark_long_coordination(list);
  });
  // The conjunct with room still gets its comma, so the full one beside it does not stop the step
  // for the whole list.
  EXPECT_EQ(U(fword(first_child(list))), "이나,");
  EXPECT_EQ(std::string(fword(first_child(list)->next)), full);
  EXPECT_NE(trace.find("no room for the comma"), std::string::npos) << trace;
}

// "rows, columns or cells": the comma joins "rows" to the "or" list. A
// noun conjunct the comma joins writes it; one with its own particle, a
// verb conjunct and the last conjunct do not.
TEST_F(WordListTest, ACommaJoinedNounWritesTheComma) {
  treenode *root = tree("DECL VERB kword=선택하\n  OBJ NOUN kword=_ fword=을 position=-1\n    CMODS NOUN kword=행 fword=_\n"
                        "    CMODS NOUN kword=_\n      CMODS NOUN kword=열 fword=이나\n      CMODS NOUN kword=셀\n"
                        "  ADVCL CS kword=_ position=-1\n    CMODS VERB kword=열 fword=고\n    CMODS VERB kword=닫\n"
                        "  ADJUNCT NOUN kword=_ fword=에 position=4\n    CMODS NOUN kword=집 fword=_\n    CMODS NOUN kword=학교\n");
  ASSERT_NE(root, nullptr);
  treenode *list = first_child(root);
  treenode *rows = first_child(list), *inner = rows->next, *columns = first_child(inner);
  treenode *clauses = list->next, *opened = first_child(clauses);
  treenode *home = first_child(clauses->next);  // joined by a word: no comma of its own
  // The flag is set on five nodes, but only the first noun writes a comma. The noun 집 also has "_"
  // as its particle, but its list has position=4 where the first list has -1.
  for (treenode *n : {rows, inner, columns, opened, home}) n->comma = 1;
  sentence_list = root;
  init_word_list();
  // The particle 을 belongs to the outer list but comes after 셀, the last word of the inner one,
  // because a wordless node adds its particle after all its children.
  EXPECT_EQ(records(build_word_list(root)),
            "HEAD| /BLANK|행/NOUN|,/POST| /BLANK|열/NOUN|이나/POST| /BLANK|셀/NOUN|을/POST| /BLANK|열/VERB|고/FE| "
            "/BLANK|닫/VERB| /BLANK|집/NOUN| /BLANK|학교/NOUN|에/POST| /BLANK|선택하/VERB| /BLANK");
}

TEST_F(WordListTest, TraceListsEveryRecord) {
  treenode *root = tree("DECL VERB kword=가 fword=다\n");
  sentence_list = root;
  init_word_list();
  build_word_list(root);
  // This check has to come before the next capture, which sets gen_trace_on. It shows that a
  // stream alone produces no output.
  EXPECT_EQ(vorlam_test::captured([](std::FILE *f) {
              generation_trace = f;
              print_word_list(word_list_head);  // the trace is off
            }),
            "");
  std::string trace = vorlam_test::captured([](std::FILE *f) {
    generation_trace = f;
    gen_trace_on = 1;
    print_word_list(word_list_head);
  });
  EXPECT_EQ(trace.rfind("------------- word list ------------------\n", 0), 0u);
  EXPECT_NE(trace.find(":VERB:"), std::string::npos);
  const std::string last = ":BLANK:0]\n";  // the root's final blank ends the list
  // If the trace were shorter than the expected ending, the unsigned subtraction below would wrap
  // round and substr would throw, so the test stops here first.
  ASSERT_GE(trace.size(), last.size());
  EXPECT_EQ(trace.substr(trace.size() - last.size()), last);
}

}  // namespace
