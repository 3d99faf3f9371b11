#include "engine/generation/clause_adjust.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/kstruct.h"
#include "engine/core/symbols.h"
#include "support/gen_support.h"

using namespace vorlam;
using vorlam_test::U;
using vorlam_test::W;

namespace {

using ClauseAdjustTest = vorlam_test::GenerationTest;

// "+", "-" or "" for the PAST marking of a node.
std::string past(const treenode *n) {
  int f = tree_feature(n, sym::PAST);
  return f == 1 ? "+" : f == 2 ? "-" : "";
}

TEST_F(ClauseAdjustTest, PastOfClauses) {
  struct Case {
    const char *id, *tree, *root_past, *child_past;
  };
  const Case cases[] = {
      {"complement-of-a-progressive-gives-its-past-up",
       "DECL VERB name=say +PROGRESS\n  CMODS VERB name=go +PAST\n", "+", "-"},
      {"not-under-a-progressive", "DECL VERB name=say\n  CMODS VERB name=go +PAST\n", "", "+"},
      {"noun-complement-untouched", "DECL VERB name=say +PROGRESS\n  CMODS NOUN name=go +PAST\n", "", "+"},
      {"as-soon-as-clause-takes-no-past", "DECL VERB name=call +PAST\n  ADVCL VERB name=arrive fword=자마자 +PAST\n", "+", "-"},
      {"other-ending-keeps-its-past", "DECL VERB name=call +PAST\n  ADVCL VERB name=arrive fword=고 +PAST\n", "+", "+"},
      {"a-cmods-root-without-parent", "CMODS VERB name=go +PAST\n  SUBJ PRON name=he\n", "+", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    ASSERT_NE(root, nullptr);
    adjust_clause_past(root);
    EXPECT_EQ(past(root), c.root_past);
    EXPECT_EQ(past(root->child), c.child_past);
  }
}

TEST_F(ClauseAdjustTest, QuotedObjectBecomesAComplement) {
  struct Case {
    const char *id, *tree;
    int relation;
    const char *fword;
  };
  const Case cases[] = {
      {"quoted-object-of-say", "DECL VERB name=say\n  OBJ NOUN name=hello fword=을 +QUOTED\n", sym::COMP, "라고"},
      {"object-of-say-without-quoted", "DECL VERB name=say\n  OBJ NOUN name=hello fword=을\n", sym::OBJ, "을"},
      {"quoted-object-of-a-verb-that-does-not-report", "DECL VERB name=eat\n  OBJ NOUN name=it fword=을 +QUOTED\n",
       sym::OBJ, "을"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    ASSERT_NE(root, nullptr);
    quoted_object_to_comp(root->child);
    EXPECT_EQ(root->child->relation, c.relation);
    EXPECT_EQ(U(root->child->particle), c.fword);
  }
}

TEST_F(ClauseAdjustTest, AttributiveWithoutEnding) {
  struct Case {
    const char *id, *tree, *fword;
  };
  const Case cases[] = {
      {"other-loses-its-ending", "AMODS ADJ kword=다른 fword=ㄴ name=other\n", ""},
      {"underscore-kept", "AMODS ADJ kword=다른 fword=_ name=other\n", "_"},
      {"another-adjective-keeps-it", "AMODS ADJ kword=큰 fword=ㄴ name=big\n", "ㄴ"},
      {"not-an-amods", "MODS ADJ kword=다른 fword=ㄴ name=other\n", "ㄴ"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *n = tree(c.tree);
    ASSERT_NE(n, nullptr);
    drop_amods_particle(n);
    EXPECT_EQ(U(n->particle), c.fword);
  }
}

TEST_F(ClauseAdjustTest, MaybeAddsAGuessToItsPredicate) {
  struct Case {
    const char *id, *tree, *morphs;
  };
  const Case cases[] = {
      {"maybe", "DECL VERB kword=오 name=come\n  MODS ADV kword=아마 name=maybe\n", "을 것/FE| /BLANK|같/ADJ"},
      {"perhaps-after-existing-morphs", "DECL VERB kword=오 name=come morph=오/VERB\n  MODS ADV kword=아마 name=perhaps\n",
       "오/VERB|을 것/FE| /BLANK|같/ADJ"},
      {"predicate-with-an-auxiliary", "DECL VERB kword=오 name=come auxverb=will\n  MODS ADV kword=아마 name=maybe\n", ""},
      {"another-korean-word", "DECL VERB kword=오 name=come\n  MODS ADV kword=어쩌면 name=maybe\n", ""},
      {"not-a-mods", "DECL VERB kword=오 name=come\n  ADJUNCT ADV kword=아마 name=maybe\n", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    ASSERT_NE(root, nullptr);
    attach_maybe_morphs(root);
    std::string s;
    for (const MorphRec *m = root->morphs[0]; m != nullptr; m = m->next)
      s += (s.empty() ? "" : "|") + U(m->form) + "/" + symbol_name(m->kind);
    EXPECT_EQ(s, c.morphs);
  }
}

TEST_F(ClauseAdjustTest, AndOfModifiers) {
  struct Case {
    const char *id, *tree;
    int expect;
  };
  const Case cases[] = {
      {"mods-and-adjuncts", "MODS ADV name=and\n  MODS ADV name=a\n  ADJUNCT NOUN name=b\n", 1},
      {"no-children", "MODS ADV name=and\n", 1},
      {"an-object-among-them", "MODS ADV name=and\n  MODS ADV name=a\n  OBJ NOUN name=b\n", 0},
      {"not-and", "MODS ADV name=or\n  MODS ADV name=a\n", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(is_and_of_modifiers(tree(c.tree)), c.expect);
  }
  EXPECT_EQ(is_and_of_modifiers(nullptr), 0);
}

}  // namespace
