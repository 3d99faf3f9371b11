/*
 * Checks the text form of a treenode tree in both directions. One test reads a text that uses many
 * fields, writes the tree back and compares bytes, then looks into the nodes to see that the
 * values landed where they belong. The other feeds malformed texts to read_tree_text and expects a
 * null tree, the number of the offending line and a message.
 */
#include "engine/transfer/tree_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/gen_support.h"

using namespace vorlam;
using vorlam_test::W;

namespace {

class TreeTextTest : public vorlam_test::GenerationTest {};

TEST_F(TreeTextTest, EveryFieldRoundTripsByteForByte) {
  // The literal has to be in the writer's own field order and quoting, because the result is
  // compared as a string. Indentation is two blanks per level, and quotes surround values that
  // hold a blank, a quote or a backslash.
  const std::string text =
      "DECL VERB kword=가 fword=다 f1=_ copula=이 pref=었 prefword=\"아주 잘\" modality=ㄹ수있 name=go surface=went "
      "eword=so complementizer=that auxverb=will conj=and cat=VP cat2=VERB position=3 note=6 punct=. "
      "morph=ㄹ/FE morph=\" /BLANK\" morph=수/NOUN -HUMAN +PAST +IRRINF\n"
      "  SUBJ PRON kword=나 fword=은 name=I position=-1 +HUMAN -ANIMAL\n"
      "    CMODS NOUN kword=_ fword=\"\\\"q\\\\\" punct=\"\\\"\"\n"
      "  OBJ NOUN kword=학교 fword=를 level=1\n"
      "- SENT kword=ㅂ니다 punct=?\n"
      "QUES 431 kword=X$인용\n";
  treenode *root = tree(text);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(tree_text(root), text);
  // The fields land where generation reads them, Korean in the working form.
  EXPECT_EQ(std::string(kword(root)), W("가"));
  EXPECT_EQ(std::string(root->prefword), W("아주 잘"));
  EXPECT_EQ(cat2(root), sym::VERB);
  EXPECT_EQ(note(root), 6);
  EXPECT_EQ(position(root), 3);
  EXPECT_EQ(root->punct, '.');
  // The text says -HUMAN, so 2 is the value of a feature marked minus, not of one left out.
  EXPECT_EQ(tree_feature(root, sym::HUMAN), 2);
  ASSERT_NE(morphs(root), nullptr);
  EXPECT_EQ(std::string(morphs(root)->form), W("ㄹ"));
  EXPECT_EQ(morphs(root)->next->kind, sym::BLANK);
  EXPECT_EQ(morphs(root)->next->next->prev, morphs(root)->next);
  EXPECT_EQ(check_treenode_links(root), 1);
  EXPECT_EQ(std::string(fword(first_child(first_child(root)))), "\"q\\");
  // Three roots chained through next; a new node's note stays -1.
  ASSERT_NE(root->next, nullptr);
  // The second root's "-" stands for relation 0.
  EXPECT_EQ(root->next->relation, 0);
  EXPECT_EQ(note(root->next), -1);
  ASSERT_NE(root->next->next, nullptr);
  EXPECT_EQ(root->next->next->POS, 431);
  EXPECT_EQ(root->next->next->next, nullptr);
}

TEST_F(TreeTextTest, BadLinesGiveTheirNumberAndReason) {
  struct Case {
    const char *id, *text;
    int line;
    // An empty reason means that only the start of the message is checked.
    const char *reason;
  };
  const Case cases[] = {
      {"empty", "# nothing\n\n", 2, "no node"},
      {"odd-indent", "DECL VERB\n   SUBJ NOUN\n", 2, "indent of 3 blanks (two per level)"},
      {"skips-a-level", "DECL VERB\n    SUBJ NOUN\n", 2, "indented by more than one level below the line before"},
      {"first-indented", "  DECL VERB\n", 1, "the first node is indented"},
      {"tab-indent", "DECL VERB\n\tSUBJ NOUN\n", 2, "a tab in the indent (two blanks per level)"},
      {"no-pos", "DECL\n", 1, "a node line begins with its relation and its part of speech"},
      {"unknown-relation", "DECL VERB\n  SUBJECT NOUN\n", 2, "unknown symbol 'SUBJECT'"},
      {"unknown-field", "DECL VERB colour=red\n", 1, "unknown field 'colour'"},
      {"not-a-feature", "DECL VERB +VERB\n", 1, "'+VERB' is no feature (codes 500 to 619)"},
      {"bare-word", "DECL VERB PAST\n", 1, "'PAST' is neither NAME=VALUE nor a feature"},
      {"open-quote", "DECL VERB kword=\"가\n", 1, "a quoted value has no closing '\"'"},
      {"number", "DECL VERB position=3a\n", 1, "position: '3a' is not a number"},
      {"punct-two", "DECL VERB punct=..\n", 1, "punct: '..' is not one ASCII character"},
      {"kword-too-long", "DECL VERB kword=가나다라마바사아자차카타파하가나다라마바사아자차카타파하\n", 1,
       "kword: longer than 31 bytes"},
      {"letters-run-together", "DECL VERB kword=가ㄴ\n", 1,
       "kword: '가ㄴ' comes back from the working form as '간' (letters standing alone run together, or no Korean "
       "letter)"},
      {"no-ksc-code", "DECL VERB name=caf\xC3\xA9\xE2\x82\xAC\n", 1, ""},
      {"morph-without-kind", "DECL VERB morph=ㄹ\n", 1, "morph: 'ㄹ' is not FORM/KIND"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // No case expects -1, so a reader that fails without setting the line is caught.
    int line = -1;
    std::string error;
    EXPECT_EQ(read_tree_text(c.text, line, error), nullptr);
    EXPECT_EQ(line, c.line);
    // rfind with position 0 can match only at the start, so this tests for the prefix "name: ".
    if (c.reason[0] != '\0') EXPECT_EQ(error, c.reason);
    else EXPECT_EQ(error.rfind("name: ", 0), 0u) << error;
  }
}

}  // namespace
