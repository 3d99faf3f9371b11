#include "engine/transfer/gen_tree.h"

#include <gtest/gtest.h>

#include <string>

#include "support/gen_support.h"
#include "support/node_support.h"

using namespace vorlam;
using vorlam_test::W;

namespace {

class GenTreeTest : public vorlam_test::GenerationTest {
 protected:
  // The node at a path of child numbers from the root ("" the root, "01" the
  // second child of its first child).
  static treenode *at(treenode *root, const std::string &path) {
    treenode *n = root;
    for (char c : path) {
      n = first_child(n);
      for (int k = c - '0'; n != nullptr && k > 0; --k) n = n->next;
    }
    return n;
  }
};

TEST_F(GenTreeTest, CategoryClasses) {
  struct Case {
    int category, class_code, match;
  };
  const Case cases[] = {
      {sym::NOUN, sym::NP, 1},  {sym::PRON, sym::NP, 1},  {sym::NP, sym::NP, 1},     {sym::VERB, sym::NP, 0},
      {sym::VERB, sym::VP, 1},  {sym::ADJ, sym::VP, 1},   {sym::SENT, sym::VP, 1},   {sym::INFCL, sym::VP, 1},
      {sym::SUBCL, sym::VP, 1}, {sym::VP, sym::VP, 1},    {sym::NOUN, sym::VP, 0},   {sym::ADV, sym::ADV, 1},
      {sym::ADJ, sym::ADV, 0},  {sym::PP, sym::PP, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(symbol_name(c.category)) + " in " + symbol_name(c.class_code));
    EXPECT_EQ(match_category(c.category, c.class_code), c.match);
  }
}

TEST_F(GenTreeTest, SearchesUpTheTree) {
  // 0: a clause list ("and"); its children a noun, a verb, an adjective and
  // the noun phrase searched from. 1: an adjunct verb with a wordless node
  // under an adjective. 2: a noun that acts as a verb.
  treenode *root = tree(
      "DECL VERB kword=말하 name=say\n"
      "  COMP CS kword=_ name=and\n"
      "    CMODS NOUN kword=사과\n"
      "    CMODS VERB kword=먹 name=eat\n"
      "    CMODS ADJ kword=좋 name=good\n"
      "    CMODS NP kword=_\n"
      "      OBJ NOUN kword=책 name=book\n"
      "  ADJUNCT VERB kword=걷 name=walk\n"
      "    OBJ NOUN kword=길 name=road\n"
      "      NMODS ADJ kword=넓 name=wide\n"
      "        CMODS NOUN kword=_\n"
      "          OBJ NOUN kword=돌 name=stone\n"
      "  OBJ NOUN kword=_ name=drinking cat2=VERB\n"
      "    OBJ NOUN kword=물 name=water\n");
  ASSERT_NE(root, nullptr);
  treenode *list = at(root, "0"), *eat = at(root, "01"), *np = at(root, "03"), *book = at(root, "030");
  treenode *walk = at(root, "1"), *road = at(root, "10"), *wide = at(root, "100"), *stone = at(root, "10000");
  treenode *verbal = at(root, "2"), *water = at(root, "20");
  ASSERT_NE(water, nullptr);

  // The adjunct verb is passed over; ALTPOS VERB counts.
  EXPECT_EQ(get_main_verb(road), root);
  EXPECT_EQ(get_main_verb(water), verbal);
  EXPECT_EQ(get_main_verb(root), nullptr);
  EXPECT_EQ(get_main_verb(book), root);

  EXPECT_EQ(get_main_predicate(road, 0), walk);
  EXPECT_EQ(get_main_predicate(stone, 0), wide);
  EXPECT_EQ(get_main_predicate(book, 0), root);
  // With stop, the CMODS noun phrase that is no predicate ends the search.
  EXPECT_EQ(get_main_predicate(book, 1), nullptr);
  EXPECT_EQ(get_main_predicate(road, 1), walk);

  // Over the wordless nodes to the clause list, whose verbs before the node count.
  EXPECT_EQ(find_governing_verb(book, 0), eat);
  EXPECT_EQ(find_governing_verb(np, 0), eat);
  copy_field(eat->name, "");
  eat->POS = sym::NOUN;  // no verb left before the node but the adjective
  EXPECT_EQ(find_governing_verb(np, 0), nullptr);
  EXPECT_EQ(find_governing_verb(np, 1), at(root, "02"));
  EXPECT_EQ(find_governing_verb(stone, 0), walk);
  EXPECT_EQ(find_governing_verb(stone, 1), wide);
  EXPECT_EQ(find_governing_verb(water, 0), verbal);
  EXPECT_EQ(find_governing_verb(list, 0), root);
  EXPECT_EQ(find_governing_verb(root, 1), nullptr);

  EXPECT_EQ(find_child_by_kword(list, W("좋").c_str()), at(root, "02"));
  EXPECT_EQ(find_child_by_kword(list, W("돌").c_str()), nullptr);
  EXPECT_EQ(find_child_by_kword(nullptr, W("돌").c_str()), nullptr);
}

TEST_F(GenTreeTest, MainVerbTrace) {
  treenode *root = tree("DECL VERB kword=가 name=go\n  SUBJ PRON kword=나 name=I\n");
  ASSERT_NE(root, nullptr);
  std::string trace = vorlam_test::captured([&](std::FILE *f) {
    generation_trace = f;
    gen_trace_on = 1;
    get_main_verb(first_child(root));
  });
  EXPECT_EQ(trace.rfind("   get main verb at : 'I'(", 0), 0u) << trace;
  EXPECT_NE(trace.find("   search main verb: "), std::string::npos) << trace;
}

}  // namespace
