// The notation in which the real-parse tests state what a tree holds: a
// reader that let an item pass unread would let every such test pass.
#include "tests/grammar/real_parse_support.h"

#include <gtest/gtest.h>

#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "support/node_support.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

class CheckTreeTest : public vorlam_test::NodeTest {};

TEST_F(CheckTreeTest, EveryItemIsRead) {
  ParseNode *root = word("read", 1, sym::VERB);
  root->FUNC = sym::DECL;
  // Set on the root alone, so the "inner" case, which asks for NEG on "and", also shows that items
  // in parentheses are checked on the child and not on its parent.
  set_indic(root, sym::NEG, 1);
  ParseNode *both = word("and", 3, sym::CONJ);
  attach_child(both, sym::CMODS, word("bread", 2));
  attach_child(both, sym::CMODS, word("butter", 4));
  // The capital lets "SUBJ boy" show that a head matches whatever its letter case.
  attach_child(root, sym::SUBJ, word("Boy", 0));
  attach_child(root, sym::OBJ, both);
  struct Case {
    const char *id, *expect;
    bool holds;
  };
  // Each row that must not hold has exactly one item that fails, so skipping that item would
  // return no faults and be caught. In "order" the single CMODS item meets bread first, and in
  // "one-too-many" the third finds no child left.
  const Case cases[] = {
      {"all", "FUNC DECL, +NEG, -PRMOD, SUBJ boy, OBJ and (CMODS bread, CMODS butter)", true},
      {"either-relation", "OBJ2|SUBJ boy, no OBJ2, PRED read, EPRED read, FWORD -", true},
      {"func", "FUNC QUES", false},
      {"category", "CAT NP", false},
      {"set", "-NEG", false},
      {"clear", "+PRMOD", false},
      {"unknown-feature", "+NOSUCH", false},
      {"head", "SUBJ girl", false},
      {"missing-child", "OBJ2 boy", false},
      {"no-child", "no SUBJ", false},
      {"order", "OBJ and (CMODS butter)", false},
      {"one-too-many", "OBJ and (CMODS bread, CMODS butter, CMODS butter)", false},
      {"inner", "OBJ and (+NEG)", false},
      {"quoted-text", "PRED \",\"", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam_test::check_tree(root, c.expect).empty(), c.holds) << vorlam_test::check_tree(root, c.expect);
  }
}

}  // namespace
