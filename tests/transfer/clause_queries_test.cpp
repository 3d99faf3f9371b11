#include "engine/transfer/clause_queries.h"

#include <gtest/gtest.h>

#include "engine/core/symbols.h"
#include "support/gen_support.h"

using namespace vorlam;

namespace {

using ClauseQueriesTest = vorlam_test::GenerationTest;

struct Case {
  const char *id, *tree;
  int expect;
};

TEST_F(ClauseQueriesTest, SubjectOrObject) {
  const Case cases[] = {
      {"subject", "DECL VERB name=go\n  SUBJ PRON name=he\n", 1},
      {"object", "DECL VERB name=eat\n  OBJ NOUN name=it\n", 1},
      {"in-a-cmods-child", "DECL VERB name=and\n  CMODS VERB name=eat\n    OBJ NOUN name=it\n", 1},
      {"two-levels-down-is-not", "DECL VERB name=and\n  CMODS VERB name=x\n    CMODS VERB name=eat\n      OBJ NOUN name=it\n", 0},
      {"only-adjuncts", "DECL VERB name=go\n  ADJUNCT NOUN name=park\n", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(has_subj_or_obj(tree(c.tree)), c.expect);
  }
  EXPECT_EQ(has_subj_or_obj(nullptr), 0);
}

TEST_F(ClauseQueriesTest, ReportingVerbs) {
  const Case cases[] = {
      {"say", "DECL VERB name=say\n", 1},
      {"promise", "DECL VERB name=promise\n", 1},
      {"believe-reports-only-for-the-parser", "DECL VERB name=believe\n", 0},
      {"a-noun-report", "OBJ NOUN name=report\n", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(is_reporting_verb(tree(c.tree)), c.expect);
  }
  EXPECT_EQ(is_reporting_verb(static_cast<treenode *>(nullptr)), 0);
}

TEST_F(ClauseQueriesTest, BeforeTheSubject) {
  // The adverb at 2 hangs under an adjunct whose following sibling is the
  // subject at 5.
  treenode *root = tree("DECL VERB name=go position=3\n  ADJUNCT NOUN name=x position=-1\n    MODS ADV name=a position=2\n"
                        "    MODS ADV name=late position=7\n  SUBJ PRON name=he position=5\n");
  treenode *adjunct = root->child, *early = adjunct->child, *late = early->next;
  EXPECT_EQ(is_before_subject(early), 1);
  EXPECT_EQ(is_before_subject(late), 0);
  // Without a position the node answers for its first child that stands before.
  EXPECT_EQ(is_before_subject(adjunct), 1);
  // The next outside call takes its own reference: a passive node is
  // compared with the object (at 3), not with the subject of the call before.
  treenode *passive = tree("DECL VERB name=see\n  ADJUNCT NOUN name=x position=-1\n    MODS ADV name=then position=4 +PASSIV\n"
                           "  OBJ NOUN name=it position=3\n  SUBJ PRON name=he position=9\n");
  treenode *then = passive->child->child;
  EXPECT_EQ(is_before_subject(then), 0);
  then->plus.set(sym::PASSIV - kIndicFirst, false);  // now compared with the subject at 9
  EXPECT_EQ(is_before_subject(then), 1);
  EXPECT_EQ(is_before_subject(adjunct), 1);
  // Marked as the sentence's beginning; a root; nothing.
  EXPECT_EQ(is_before_subject(tree("DECL VERB name=go\n  MODS ADV name=a position=9 +SENTBEGIN\n")->child), 1);
  EXPECT_EQ(is_before_subject(root), 0);
  EXPECT_EQ(is_before_subject(nullptr), 0);
}

}  // namespace
