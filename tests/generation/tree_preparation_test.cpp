/*
 * Builds small generation trees from indented text, runs the preparation passes over them and
 * checks how the nodes come out. The main pass is prewk, which walks from a root to set levels,
 * parent links, words and features; transform follows it where a test runs both. Helpers such as
 * reroot_so_clause and merge_fixed_child_word are also called directly, to test one step alone.
 * The passes share the global sentence_list, which holds the root being generated and which prewk
 * may replace, so a test sets it before the pass and can read it back afterwards.
 */
#include "engine/generation/tree_preparation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"
#include "support/gen_support.h"
#include "support/node_support.h"

using namespace vorlam;
using vorlam_test::U;
using vorlam_test::W;

namespace {

class TreePreparationTest : public vorlam_test::GenerationTest {
 protected:
  void SetUp() override {
    // The test framework calls only the most derived SetUp, so the base set-up has to be called by
    // hand or it would be skipped.
    GenerationTest::SetUp();
    init_static_morph_table();  // the literals of the function-word operations
  }
  // The first root of the text, made the sentence being generated.
  treenode *sentence(const std::string &text) {
    // If tree() yields null, both the global and the return value are null, so the case loops
    // assert on the result before they run a pass.
    treenode *root = tree(text);
    sentence_list = root;
    return root;
  }
  // The node at a path of child numbers ("" the root, "01" the second child of the first child).
  static treenode *at(treenode *root, const std::string &path) {
    treenode *n = root;
    for (char c : path) {
      // Each digit goes down one level and then takes that many steps along the siblings. For "01"
      // the first digit gives the root's first child, and the second goes to its first child and
      // one step on. A path that runs off the tree carries null to the end instead of crashing,
      // and one digit reaches no further than the tenth child.
      n = n != nullptr ? first_child(n) : nullptr;
      for (int k = c - '0'; n != nullptr && k > 0; --k) n = n->next;
    }
    return n;
  }
};

TEST_F(TreePreparationTest, RootWithoutRelationIsDeclarative) {
  struct Case {
    const char *id, *tree;
    int expect;
  };
  // A verb or adjective root without a usable relation becomes DECL, and a given QUES is kept. The
  // rule does not cover a noun root, so its relation stays 0, the value for none.
  const Case cases[] = {
      {"none", "- VERB kword=가 name=go\n  SUBJ PRON kword=그 name=he", sym::DECL},
      {"empty-relation", "431 ADJ kword=크 name=big", sym::DECL},
      {"question-stays", "QUES VERB kword=가 name=go", sym::QUES},
      {"noun-root-untouched", "- NOUN kword=책 name=book", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = sentence(c.tree);
    ASSERT_NE(root, nullptr);
    prewk(root, 0);
    // These trees have no clause to promote, so the sentence must still start at the same node.
    EXPECT_EQ(sentence_list, root);
    EXPECT_EQ(root->relation, c.expect);
  }
}

// "He was tired, so he slept": the "so" clause becomes the root of its
// sentence in the chain of three roots, and the roots around it stay apart.
TEST_F(TreePreparationTest, SoClauseTakesTheRootsPlaceInTheChain) {
  // Unindented lines are roots chained through next, and tree() returns the first of them. The
  // middle root and its clause get different endings, levels and marks, so that it shows
  // afterwards which values moved and which stayed.
  treenode *first = tree(
      "DECL VERB kword=오 fword=었다 name=come\n"
      "DECL ADJ kword=피곤하 fword=었다 name=tired level=0 punct=.\n"
      "  SUBJ PRON kword=그 fword=은 name=he\n"
      "  ADVCL VERB kword=자 fword=어서 name=sleep eword=so level=4\n"
      "    SUBJ PRON kword=그 fword=은 name=he\n"
      "DECL VERB kword=가 fword=었다 name=go\n");
  ASSERT_NE(first, nullptr);
  // The pointers are taken before the pass because prewk relinks the nodes: afterwards the clause
  // is no longer below the old root, and a path from there would not find it.
  treenode *root = first->next, *third = root->next, *clause = at(root, "1");
  sentence_list = root;
  prewk(root, 0);
  // The global has to follow the promotion, or it would go on holding a node that is now only a
  // child.
  EXPECT_EQ(sentence_list, clause);
  EXPECT_EQ(clause->next, third);
  EXPECT_EQ(third->prev, clause);
  EXPECT_EQ(third->parent, nullptr);
  EXPECT_EQ(clause->parent, nullptr);
  EXPECT_EQ(clause->relation, sym::DECL);
  // The two endings trade places: the clause had 어서 and the root 었다, and afterwards the clause
  // closes the sentence with 었다 while the old root is joined to it with 어서.
  EXPECT_EQ(U(fword(clause)), "었다");
  EXPECT_EQ(clause->level, 4);  // the clause keeps the level it had
  EXPECT_EQ(clause->punct, '.');  // the sentence's mark moves with the root
  EXPECT_EQ(root->punct, 0);
  // The old root is the clause's last child, alone.
  EXPECT_EQ(at(clause, "1"), root);
  EXPECT_EQ(root->parent, clause);
  EXPECT_EQ(root->relation, sym::ADVCL);
  EXPECT_EQ(root->next, nullptr);
  EXPECT_EQ(U(fword(root)), "어서");
  // Levels below the promoted clause count from a sentence root at 0, giving 1 and 2. Counting
  // from the clause's kept level of 4 would give 5 and 6.
  EXPECT_EQ(root->level, 1);
  EXPECT_EQ(at(root, "0")->level, 2);
  EXPECT_EQ(check_treenode_links(clause), 1);
  EXPECT_EQ(third->next, nullptr);
}

TEST_F(TreePreparationTest, SoClauseStaysUnlessItIsTheFirstAdverbialClause) {
  struct Case {
    const char *id, *tree;
  };
  // Each row breaks one condition for the promotion: the clause is not the first ADVCL child, its
  // ending is not 어서, its eword is not "so", or the root is a noun.
  const Case cases[] = {
      {"second-advcl",
       "DECL ADJ kword=피곤하 fword=었다 name=tired\n"
       "  ADVCL VERB kword=일하 fword=\"기 때문에\" name=work eword=because\n"
       "  ADVCL VERB kword=자 fword=어서 name=sleep eword=so\n"},
      {"other-ending", "DECL ADJ kword=피곤하 fword=었다\n  ADVCL VERB kword=자 fword=고 eword=so\n"},
      {"other-word", "DECL ADJ kword=피곤하 fword=었다\n  ADVCL VERB kword=자 fword=어서 eword=because\n"},
      {"noun-root", "DECL NOUN kword=피곤\n  ADVCL VERB kword=자 fword=어서 eword=so\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = sentence(c.tree);
    ASSERT_NE(root, nullptr);
    prewk(root, 0);
    EXPECT_EQ(sentence_list, root);
    EXPECT_EQ(root->parent, nullptr);
  }
  // Only the root held in sentence_list is promoted from.
  treenode *root = tree("DECL ADJ kword=피곤하 fword=었다\n  ADVCL VERB kword=자 fword=어서 eword=so\n");
  // This tree meets the conditions that the rows above break one by one, so the null sentence_list
  // is what holds the clause back. The function then returns the root it was given.
  sentence_list = nullptr;
  EXPECT_EQ(reroot_so_clause(root), root);
}

TEST_F(TreePreparationTest, LevelsOfChildren) {
  struct Case {
    const char *id, *tree;
    int child_level;  // of the root's first child
  };
  // A child is one level below its parent only if the parent opens a level. A parent whose word is
  // "_" shares its own level unless it has a copula. The verb 되 shares too, but only with a single
  // child ending in 게: a second child, or another verb such as 하, makes the children level 1.
  const Case cases[] = {
      {"verb-opens-a-level", "DECL VERB kword=가\n  SUBJ PRON kword=그", 1},
      {"clause-list-shares", "DECL CS kword=_\n  CMODS VERB kword=가", 0},
      {"wordless-shares", "DECL NP kword=_\n  CMODS NOUN kword=책", 0},
      {"wordless-with-copula-opens", "DECL ADJ kword=_ copula=이\n  COMP NOUN kword=학생", 1},
      {"transparent-verb-shares", "DECL VERB kword=되\n  COMP VERB kword=알 fword=게", 0},
      {"transparent-verb-with-two-opens", "DECL VERB kword=되\n  COMP VERB kword=알 fword=게\n  SUBJ PRON kword=그",
       1},
      {"other-verb-opens", "DECL VERB kword=하\n  COMP VERB kword=알 fword=게", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = sentence(c.tree);
    ASSERT_NE(root, nullptr);
    prewk(root, 0);
    EXPECT_EQ(root->level, 0);
    EXPECT_EQ(first_child(root)->level, c.child_level);
  }
}

TEST_F(TreePreparationTest, ParentLinksAreRepaired) {
  treenode *root = sentence("DECL VERB kword=가\n  SUBJ PRON kword=그\n    NMODS ADJ kword=크\n");
  ASSERT_NE(root, nullptr);
  treenode *he = at(root, "0"), *big = at(root, "00");
  // Two kinds of damage are made: a missing parent, and a wrong one that skips a generation. Paths
  // in at() use only the child and sibling links, so the nodes can still be reached.
  he->parent = nullptr;
  big->parent = root;
  prewk(root, 0);
  EXPECT_EQ(he->parent, root);
  EXPECT_EQ(big->parent, he);
  // The level comes from the walk down the tree, so the wrong parent link, which pointed at the
  // level 0 root, does not make this 1.
  EXPECT_EQ(big->level, 2);
}

TEST_F(TreePreparationTest, NodeListedAmongItsOwnChildrenIsVisitedOnce) {
  // The root names itself after its first child; a second visit would give
  // it level 1 and swap its children back.
  treenode *root = sentence(
      "QUES VERB kword=이 name=be\n"
      "  SUBJ PRON kword=누구 fword=이 name=who\n"
      "  SCOMP PRON kword=그 fword=은 name=he\n");
  ASSERT_NE(root, nullptr);
  treenode *who = at(root, "0"), *he = at(root, "1");
  // This closes a loop: the root's child list now runs who, he, root, so a walk over the children
  // meets the root again.
  he->next = root;
  prewk(root, 0);
  EXPECT_EQ(root->level, 0);
  transform();
  EXPECT_EQ(who->relation, sym::SCOMP);
  EXPECT_EQ(he->relation, sym::SUBJ);
}

TEST_F(TreePreparationTest, WhSubjectOfBeSwapsWithAPronounComplement) {
  struct Case {
    const char *id, *tree;
    bool swaps;
  };
  // The second and third rows each change one thing in the first, the complement's category or the
  // verb, and either change stops the swap. Only the subject has a prefword and an auxverb, and
  // only the complement has HUMAN, so a move in either direction can be seen.
  const Case cases[] = {
      {"pronoun-complement",
       "QUES VERB kword=이 name=be\n"
       "  SUBJ PRON kword=누구 fword=이 prefword=도대체 auxverb=do name=who\n"
       "  SCOMP PRON kword=그 fword=은 name=he +HUMAN\n",
       true},
      {"noun-complement",
       "QUES VERB kword=이 name=be\n"
       "  SUBJ PRON kword=누구 fword=이 prefword=도대체 auxverb=do name=who\n"
       "  SCOMP NOUN kword=학생 fword=은 name=student +HUMAN\n",
       false},
      {"other-verb",
       "QUES VERB kword=알 name=know\n"
       "  SUBJ PRON kword=누구 fword=이 prefword=도대체 auxverb=do name=who\n"
       "  SCOMP PRON kword=그 fword=은 name=he +HUMAN\n",
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = sentence(c.tree);
    ASSERT_NE(root, nullptr);
    treenode *who = at(root, "0"), *other = at(root, "1");
    // No prewk runs before this, so the trade is the work of transform() alone.
    transform();
    // The children keep their places; relations and carried words trade.
    EXPECT_EQ(at(root, "0"), who);
    EXPECT_EQ(who->relation, c.swaps ? sym::SCOMP : sym::SUBJ);
    EXPECT_EQ(other->relation, c.swaps ? sym::SUBJ : sym::SCOMP);
    EXPECT_EQ(U(fword(who)), c.swaps ? "은" : "이");
    EXPECT_EQ(U(fword(other)), c.swaps ? "이" : "은");
    EXPECT_EQ(U(who->prefword), c.swaps ? "" : "도대체");
    EXPECT_EQ(U(other->prefword), c.swaps ? "도대체" : "");
    EXPECT_EQ(std::string(other->auxverb), c.swaps ? "do" : "");
    EXPECT_EQ(U(kword(who)), "누구");  // the words stay
    EXPECT_EQ(tree_feature(who, sym::HUMAN), c.swaps ? 1 : 0);  // features are ORed, not swapped
    EXPECT_EQ(check_treenode_links(root), 1);
  }
}

TEST_F(TreePreparationTest, CopyNodeContent) {
  // The two nodes cover the cases of a copy: fword is filled in both, copula, prefword and auxverb
  // only in the target, and complementizer only in the source. A filled source field overwrites
  // the target, and an empty one leaves it as it was.
  treenode *dst = tree("SUBJ NOUN kword=가 fword=이 copula=이 prefword=먼저 auxverb=can cat=NP +PLUR");
  treenode *src = tree("OBJ PRON kword=나 fword=을 complementizer=that cat=PRON +HUMAN -PLUR");
  ASSERT_NE(src, nullptr);
  src->comma = 1;
  copy_node_content(dst, src, 0);
  EXPECT_EQ(U(fword(dst)), "을");
  EXPECT_EQ(U(copula(dst)), "이");  // src has none: kept
  EXPECT_EQ(U(dst->prefword), "먼저");
  EXPECT_EQ(std::string(dst->auxverb), "can");
  EXPECT_EQ(std::string(complementizer(dst)), "that");
  EXPECT_EQ(cat(dst), sym::PRON);
  EXPECT_EQ(dst->comma, 1);
  EXPECT_EQ(tree_feature(dst, sym::HUMAN), 1);
  // A yes in either node wins: the target's +PLUR outlasts the source's -PLUR, just as HUMAN
  // arrives from the source alone.
  EXPECT_EQ(tree_feature(dst, sym::PLUR), 1);
  EXPECT_EQ(U(fword(src)), "을");  // not moved
  // The last argument turns the copy into a move, which empties some of the source's fields
  // afterwards.
  copy_node_content(dst, src, 1);
  EXPECT_EQ(std::string(fword(src)), "");
  EXPECT_EQ(std::string(complementizer(src)), "that");  // a move empties only prefword, fword, auxverb
}

TEST_F(TreePreparationTest, LexicalFeatures) {
  struct Case {
    const char *id, *tree;
    int code, expect;
  };
  using namespace sym;
  // Expected values are 1 for yes, 2 for no and 0 for unset. For nouns the two features depend on
  // each other: HUMAN makes ANIMAL yes, while a noun without HUMAN gets HUMAN no, whether it is
  // marked as an animal or as none. A noun with neither mark counts as no animal.
  const Case cases[] = {
      {"demonstrative", "NMODS ADJ kword=이", DEMONST, 1},
      {"other-adjective", "NMODS ADJ kword=크", DEMONST, 2},
      {"person-pronoun-human", "SUBJ PRON kword=그녀", HUMAN, 1},
      {"person-pronoun-animal", "SUBJ PRON kword=우리", ANIMAL, 1},
      {"other-pronoun", "SUBJ PRON kword=그것", HUMAN, 2},
      {"human-noun-is-animal", "SUBJ NOUN kword=학생 +HUMAN", ANIMAL, 1},
      {"animal-noun-is-no-person", "SUBJ NOUN kword=개 +ANIMAL", HUMAN, 2},
      {"unset-noun-is-no-animal", "SUBJ NOUN kword=책", ANIMAL, 2},
      {"no-animal-is-no-person", "SUBJ NOUN kword=책 -ANIMAL", HUMAN, 2},
      {"human-wins-over-no-animal", "SUBJ NOUN kword=학생 +HUMAN -ANIMAL", HUMAN, 1},
      {"verb-untouched", "DECL VERB kword=가", ANIMAL, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *n = tree(c.tree);
    ASSERT_NE(n, nullptr);
    set_lexical_features(n);
    EXPECT_EQ(tree_feature(n, c.code), c.expect);
  }
}

TEST_F(TreePreparationTest, PrewkRewritesWordsAndParticles) {
  struct Case {
    const char *id, *tree, *kword, *fword;
  };
  // Variants of a particle or ending are brought to one basic form, whatever sound precedes them:
  // 가 becomes 이 even after the vowel of 학교, and 았다 becomes 었다. The verb 가다 also loses its final 다,
  // which leaves the stem.
  const Case cases[] = {
      {"that-is-written-geu", "DECL ADJ kword=저 name=that", "그", ""},
      {"other-demonstrative", "DECL ADJ kword=이런 name=such", "이런", ""},
      {"noun-particle-after-vowel", "DECL NOUN kword=학교 fword=가", "학교", "이"},
      {"honorific-subject", "DECL NOUN kword=선생님 fword=께서", "선생님", "이"},
      {"verb-ending", "DECL VERB kword=가다 fword=았다 name=go", "가", "었다"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = sentence(c.tree);
    ASSERT_NE(root, nullptr);
    prewk(root, 0);
    EXPECT_EQ(U(kword(root)), c.kword);
    EXPECT_EQ(U(fword(root)), c.fword);
  }
  treenode *that = sentence("DECL ADJ kword=저 name=that");
  prewk(that, 0);
  // The word is now 그 instead of 저, and the demonstrative feature must be set all the same.
  EXPECT_EQ(tree_feature(that, sym::DEMONST), 1);
}

TEST_F(TreePreparationTest, QuotedWords) {
  treenode *root = sentence(
      "DECL VERB kword=말하 name=say\n"
      "  OBJ NOUN kword=책\n"
      "    CMODS NOUN kword=X$title\n"
      "  ADJUNCT NOUN kword=X$name\n");
  ASSERT_NE(root, nullptr);
  prewk(root, 0);
  // The quoted ADJUNCT directly below does not mark the root, and neither does the quoted CMODS
  // two levels down: the mark passes only from a CMODS node to its own parent.
  EXPECT_EQ(tree_feature(root, sym::QUOTED), 2);
  EXPECT_EQ(tree_feature(at(root, "0"), sym::QUOTED), 1);   // the head of a quoted modifier
  EXPECT_EQ(tree_feature(at(root, "00"), sym::QUOTED), 1);
  EXPECT_EQ(tree_feature(at(root, "1"), sym::QUOTED), 1);
  // A quoted CMODS node without parent marks only itself.
  treenode *alone = sentence("CMODS NOUN kword=X$title");
  prewk(alone, 0);
  EXPECT_EQ(tree_feature(alone, sym::QUOTED), 1);
}

TEST_F(TreePreparationTest, FixedChildWordsMerge) {
  struct Case {
    const char *id, *tree, *kword;
    bool merged;
  };
  // The merge needs a fixed pair of words, such as 잘 with 알 or 더 with 낫, and a child that has no
  // children. The child's word goes in front, with a space between.
  const Case cases[] = {
      {"know-well", "DECL VERB kword=알\n  MODS ADV kword=잘", "잘 알", true},
      {"not-know-well", "DECL VERB kword=모르\n  MODS ADV kword=잘", "잘 모르", true},
      {"prefer", "DECL VERB kword=좋아하\n  MODS ADV kword=더", "더 좋아하", true},
      {"better", "DECL ADJ kword=낫\n  MODS ADV kword=더", "더 낫", true},
      {"other-verb", "DECL VERB kword=먹\n  MODS ADV kword=잘", "먹", false},
      {"child-with-children", "DECL VERB kword=알\n  MODS ADV kword=잘\n    MODS ADV kword=아주", "알", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    ASSERT_NE(root, nullptr);
    // The same node comes back whether or not a merge took place, so the word and the child list
    // have to show which it was.
    EXPECT_EQ(merge_fixed_child_word(root), root);
    EXPECT_EQ(U(kword(root)), c.kword);
    EXPECT_EQ(first_child(root) == nullptr, c.merged);
  }
}

TEST_F(TreePreparationTest, TracesNameTheSteps) {
  treenode *root = sentence("DECL VERB kword=가 name=go\n  SUBJ PRON kword=그 name=he\n");
  ASSERT_NE(root, nullptr);
  std::string trace = vorlam_test::captured([&](std::FILE *f) {
    // Both globals are needed: generation_trace says where the text goes, and gen_trace_on
    // switches it on.
    generation_trace = f;
    gen_trace_on = 1;
    prewk(root, 0);
    transform();
  });
  // A result of 0 from rfind with start 0 means that the trace begins with this text, so setting
  // the level is the first step reported.
  EXPECT_EQ(trace.rfind("set level of 'go'(", 0), 0u) << trace;
  EXPECT_NE(trace.find("   repair the parent of 'he'("), std::string::npos) << trace;
  EXPECT_NE(trace.find("----- start of transformation1: aTreenode = 'go'("), std::string::npos) << trace;
  EXPECT_NE(trace.find("----- end of transformation1: aTreenode = 'go'("), std::string::npos) << trace;
}

}  // namespace
