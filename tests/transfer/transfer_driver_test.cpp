/*
 * Runs the transfer stage on small hand-written trees and compares the result, printed in
 * brackets, with an expected shape. A tree gets its target as a parsed kstruct or as FWORD cells,
 * with meta cells naming the nodes the target refers to, and then goes through one function, a
 * range of steps or the whole driver. The driver reads unit_tree_list and leaves a chain of roots
 * in sentence_list, while transfer_root holds the tree being worked on. These globals outlive a
 * test, so the fixture resets unit_tree_list and transfer_root before and after each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/lexicon/fword.h"
#include "engine/transfer/clause_queries.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"
#include "support/gen_support.h"

using namespace vorlam;
using vorlam_test::U;
using vorlam_test::W;

namespace {

class TransferDriverTest : public vorlam_test::GenerationTest {
 protected:
  void SetUp() override {
    GenerationTest::SetUp();
    transfer_trace_on = 0;
    unit_tree_list = nullptr;
    transfer_root = nullptr;
    init_static_morph_table();  // the literals of the function-word rewriting
  }
  void TearDown() override {
    // Several tests point this list at cells in their own stack frame, which no longer exist once
    // the test body has returned.
    unit_tree_list = nullptr;
    transfer_root = nullptr;
    GenerationTest::TearDown();
  }

  // Runs the steps 1 to `last` on the tree, as the driver does; returns the root.
  treenode *through(treenode *root, int last) {
    transfer_root = root;
    run_transfer_steps(1, last);
    // The root is read back from the global and not from the argument, because the steps work on
    // transfer_root and may leave a different node there.
    return transfer_root;
  }

  // Parses a UTF-8 target such as "[떠나다<VERB>]" after converting it to the working encoding. The
  // buffer ends with this call, so a k_struct that pointed into it would dangle in the caller.
  static k_struct *target(const std::string &utf8) {
    std::string text = W(utf8);
    char buffer[kFwordTextSize];
    copy_field(buffer, text.c_str());
    return parse_fword(buffer);
  }

  // The tree with the parsed target as its root's k_struct; null (and a
  // failure) when either does not read.
  treenode *with_target(const char *tree_text, const char *target_text) {
    treenode *root = tree(tree_text);
    if (root == nullptr) return nullptr;
    root->kstruct = target(target_text);
    // EXPECT_NE records a failure but does not return, so the next line hands the caller a null
    // that its own ASSERT_NE can stop on.
    EXPECT_NE(root->kstruct, nullptr) << target_text;
    return root->kstruct != nullptr ? root : nullptr;
  }

  // Makes a cell that names a node for the target and puts it in front of next, so nested calls
  // read in list order: meta("see", nullptr, meta("OBJ", b)) gives "see" first, then "OBJ". A null
  // bound leaves the name without a node.
  static MetaCell *meta(const char *name, treenode *bound, MetaCell *next = nullptr) {
    MetaCell *cell = sent_new<MetaCell>();
    *cell = MetaCell{};
    copy_field(cell->text, name);
    cell->bound = bound;
    cell->next = next;
    return cell;
  }

  // Builds one cell, or two linked ones when second is given. The number matters to
  // setup_post_transfer, which treats the first of two texts differently from a single text.
  static FwordCell *fwords(const std::string &first, const char *second = nullptr) {
    FwordCell *cell = new_fword_cell(W(first).c_str());
    if (second != nullptr) cell->next = new_fword_cell(W(second).c_str());
    return cell;
  }
};

// The tree in brackets: Korean word (English word when it has none), "/"
// and the function word, +PASSIV, then the children.
std::string brackets(const treenode *n) {
  // A node with neither word prints as nothing, which is why the new group in
  // PendingChainBecomesOneGroup shows up as "[OBJ  [CMODS" with two blanks.
  std::string out = n->key[0] != '\0' ? U(n->key) : std::string(n->name);
  if (n->particle[0] != '\0') out += "/" + U(n->particle);
  if (tree_feature(n, sym::PASSIV) == 1) out += " +PASSIV";
  for (const treenode *c = n->child; c != nullptr; c = c->next) {
    // A relation without a name is printed as "?", because appending a null pointer to a
    // std::string is undefined.
    const char *relation = symbol_name(c->relation);
    out += std::string(" [") + (relation != nullptr ? relation : "?") + " " + brackets(c) + "]";
  }
  return out;
}

// Looks at the direct children only and returns the first whose English name matches, or null.
treenode *child_named(treenode *n, const char *english) {
  for (treenode *c = n->child; c != nullptr; c = c->next)
    if (std::strcmp(c->name, english) == 0) return c;
  return nullptr;
}

// Each case runs all steps from 1 up to its own, so the expected tree shows their joint effect. In
// the purpose case the TOINF verb 사다 turns into 사다/기 as COMP of a new ADJUNCT 위하다/어, while an
// infinitive under a noun keeps its TOINF relation at the same step.
TEST_F(TransferDriverTest, HandBuiltSentencesAfterTheirStep) {
  struct Case {
    const char *id, *tree;
    int step;
    const char *expect;
  };
  const Case cases[] = {
      {"purpose-infinitive",
       "DECL VERB kword=가다 name=go\n"
       "  SUBJ PRON kword=그 name=he\n"
       "  ADJUNCT NOUN kword=가게 fword=에 name=store\n"
       "  TOINF VERB kword=사다 name=buy\n"
       "    OBJ NOUN kword=우유 name=milk\n",
       10, "가다 [SUBJ 그] [ADJUNCT 가게/에] [ADJUNCT 위하다/어 [COMP 사다/기 [OBJ 우유]]]"},
      {"reported-clause",
       "DECL VERB kword=말하다 name=say\n"
       "  SUBJ PRON kword=그 name=he\n"
       "  OBJ VERB kword=떠나다 name=leave complementizer=that\n"
       "    SUBJ PRON kword=그녀 name=she\n",
       3, "말하다 [SUBJ 그] [COMP 떠나다/는다고 [SUBJ 그녀]]"},
      {"adverbial-under-noun",
       "DECL VERB kword=만나다 name=meet\n"
       "  SUBJ PRON kword=그 name=he\n"
       "  OBJ NOUN kword=친구 name=friend cat=NP\n"
       "    ADJUNCT NOUN kword=공원 fword=에서 name=park cat=NP\n",
       8, "만나다 [SUBJ 그] [OBJ 친구] [ADJUNCT 공원/에서]"},
      {"passive",
       "DECL VERB kword=깨다 name=break +PASSIV\n"
       "  OBJ NOUN kword=창문 name=window\n",
       23, "깨 +PASSIV [OBJ 창문] [SUBJ __]"},
      {"relative-infinitive-keeps-its-place",
       "DECL VERB kword=가지다 name=have\n"
       "  OBJ NOUN kword=돈 name=money\n"
       "    TOINF VERB kword=쓰다 name=spend\n",
       10, "가지다 [OBJ 돈 [TOINF 쓰다]]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    ASSERT_NE(root, nullptr);
    root = through(root, c.step);
    EXPECT_EQ(brackets(root), c.expect);
    // brackets follows only child and next, so a wrong prev or parent link would not show in its
    // text and needs this separate check.
    EXPECT_EQ(check_treenode_links(root), 1);
  }
}

// The first case is the one that turns the clause from OBJ into COMP, and it has an object but no
// subject, so either is enough. In the other cases the clause stays OBJ because of a question
// flag, a main verb that is not a reporting one, a clause with neither subject nor object, a
// function word already set, or an OCOMP beside it.
TEST_F(TransferDriverTest, ReportedClauseNeedsAllItsConditions) {
  struct Case {
    const char *id, *tree;
    int relation;  // of the clause afterwards
  };
  const Case cases[] = {
      {"reporting-verb", "DECL VERB name=tell\n  OBJ VERB name=leave\n    OBJ NOUN name=house\n", sym::COMP},
      {"question-clause", "DECL VERB name=ask\n  OBJ VERB name=leave +QUESFLAG\n    SUBJ PRON name=she\n", sym::OBJ},
      {"other-verb", "DECL VERB name=know\n  OBJ VERB name=leave\n    SUBJ PRON name=she\n", sym::OBJ},
      {"no-subject-or-object", "DECL VERB name=say\n  OBJ VERB name=leave\n", sym::OBJ},
      {"has-a-particle", "DECL VERB name=say\n  OBJ VERB name=leave fword=고\n    SUBJ PRON name=she\n", sym::OBJ},
      {"object-complement", "DECL VERB name=say\n  OBJ VERB name=leave\n    SUBJ PRON name=she\n  OCOMP NOUN\n",
       sym::OBJ},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    ASSERT_NE(root, nullptr);
    setup_post_transfer(root);
    // The clause is the first child in every case, also where an OCOMP follows it.
    EXPECT_EQ(root->child->relation, c.relation);
  }
}

// The parent's particle decides 부터: with 를 on the parent it is adverbial, with 까지 it is one end of
// a range and is not. 로 is refused in the same way. Adverbs come without a particle and are judged
// by the word, so 빠르게 with its final 게 counts and 매우 does not.
TEST_F(TransferDriverTest, AdverbialParticles) {
  struct Case {
    const char *id, *fword, *parent_fword;
    int pos, relation;
    const char *kword;
    int expect;
  };
  const Case cases[] = {
      {"에서", "에서", "", sym::NOUN, sym::ADJUNCT, "공원", 1},
      {"에게서", "에게서", "", sym::NOUN, sym::ADJUNCT, "친구", 1},
      {"때문에", "때문에", "", sym::NOUN, sym::ADJUNCT, "비", 1},
      {"까지", "까지", "", sym::NOUN, sym::ADJUNCT, "내일", 1},
      {"부터", "부터", "를", sym::NOUN, sym::ADJUNCT, "월요일", 1},
      {"부터-in-a-range", "부터", "까지", sym::NOUN, sym::ADJUNCT, "서울", 0},
      {"로-in-a-range", "로", "까지", sym::NOUN, sym::ADJUNCT, "서울", 0},
      {"의", "의", "", sym::NOUN, sym::ADJUNCT, "학교", 0},
      {"adverb-in-게", "", "", sym::ADV, sym::MODS, "빠르게", 1},
      {"other-adverb", "", "", sym::ADV, sym::MODS, "매우", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The node is built outside a tree, so the parent's particle reaches the function only through
    // its argument.
    treenode *n = make_treenode(W(c.kword).c_str(), c.relation, c.pos, 0);
    EXPECT_EQ(is_adverbial_particle(W(c.fword).c_str(), W(c.parent_fword).c_str(), n), c.expect);
  }
}

TEST_F(TransferDriverTest, RaisingSkipsTheFollowersOfAMovedChildUntilTheSecondPass) {
  treenode *root = tree(
      "DECL VERB kword=만나다 name=meet\n"
      "  OBJ NOUN kword=친구 name=friend cat=NP\n"
      "    ADJUNCT NOUN kword=공원 fword=에서 name=park cat=NP\n"
      "    ADJUNCT NOUN kword=비 fword=때문에 name=rain cat=NP\n"
      "    MODS ADV kword=매우 name=very cat=AVP\n"
      "  MODS ADV kword=빨리 name=fast fword=_ cat=AVP\n");
  ASSERT_NE(root, nullptr);
  // Both ADJUNCT children qualify, but this pass moves only 공원/에서, which goes behind 빨리 at the end
  // of the verb's children. 비/때문에 stood after it and stays under 친구. Code that raised both at once
  // would fail the expectation below.
  raise_adverbial_modifiers(root);
  EXPECT_EQ(brackets(root), "만나다 [OBJ 친구 [ADJUNCT 비/때문에] [MODS 매우]] [MODS 빨리/_] [ADJUNCT 공원/에서]");
  // 비/때문에 now leads the children of 친구 and is moved in turn, again to the end, so the two adjuncts
  // keep their original order. 매우 does not qualify and stays in both passes.
  raise_adverbial_modifiers(root);
  EXPECT_EQ(brackets(root), "만나다 [OBJ 친구 [MODS 매우]] [MODS 빨리/_] [ADJUNCT 공원/에서] [ADJUNCT 비/때문에]");
}

// The last step's clean-up of each node leaves a predicate's stem (깨다 -> 깨),
// which is what synthesis conjugates.
TEST_F(TransferDriverTest, PassiveDummySubject) {
  struct Case {
    const char *id, *tree, *expect;
  };
  // "__" is the word of the dummy subject. A passive with an object and no subject gets one behind
  // the object, a passive with no children gets none, and a dummy that is the only child is
  // removed. A real subject stays, and an active verb is left without a dummy.
  const Case cases[] = {
      {"object-gets-dummy", "DECL VERB kword=깨다 +PASSIV\n  OBJ NOUN kword=창문\n", "깨 +PASSIV [OBJ 창문] [SUBJ __]"},
      {"no-children", "DECL VERB kword=깨다 +PASSIV\n", "깨 +PASSIV"},
      {"lone-dummy-goes", "DECL VERB kword=깨다 +PASSIV\n  SUBJ NOUN kword=__\n", "깨 +PASSIV"},
      {"real-subject-stays", "DECL VERB kword=깨다 +PASSIV\n  SUBJ NOUN kword=창문\n", "깨 +PASSIV [SUBJ 창문]"},
      {"active-verb", "DECL VERB kword=깨다\n  OBJ NOUN kword=창문\n", "깨 [OBJ 창문]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    ASSERT_NE(root, nullptr);
    transfer_root = root;
    finish_sentence_tree(root);
    EXPECT_EQ(brackets(root), c.expect);
  }
}

// Three nodes chained under one pending entry of a node with a meta list.
TEST_F(TransferDriverTest, PendingChainBecomesOneGroup) {
  treenode *root = tree("DECL VERB name=see\n");
  treenode *a = tree("OBJ NOUN name=cats\n  AMODS ADJ name=black\n");
  treenode *b = tree("ADJUNCT NOUN name=dogs\n");
  treenode *c = tree("OBJ2 NOUN name=birds\n");
  treenode *lone = tree("SUBJ PRON name=I\n");
  ASSERT_TRUE(root && a && b && c && lone);
  // The pending entry made below points only at a, so b and c are reached through these sibling
  // links. That makes one entry stand for three nodes, while the entry for lone stands for a
  // single one.
  a->next = b;
  b->prev = a;
  b->next = c;
  c->prev = b;
  a->FWORD = fwords("과");
  TchildCell *second = sent_new<TchildCell>();
  *second = TchildCell{a, nullptr};
  root->tchildren = sent_new<TchildCell>();
  *root->tchildren = TchildCell{lone, second};
  // Three kinds of binding are set up: none, one to a member of the chain, and one to a child of a
  // member. Only the second has to change when the chain is grouped.
  root->meta = meta("see", nullptr, meta("OBJ", b, meta("AMODS", a->child)));
  // Turns the pending entries into real children and empties the list. The lone node is attached
  // as it is. The chain gets a new parent that takes the relation OBJ from its first node, and all
  // three members become CMODS, although b came in as ADJUNCT and c as OBJ2.
  mark_child(root);
  EXPECT_EQ(root->tchildren, nullptr);
  EXPECT_EQ(brackets(root), "see [SUBJ I] [OBJ  [CMODS cats [AMODS black]] [CMODS dogs] [CMODS birds]]");
  // The pronoun's entry came first in the pending list, so the group is the second child.
  treenode *group = root->child->next;
  EXPECT_EQ(group->POS, sym::CONJ);
  EXPECT_EQ(group->DINDEX, -1);
  ASSERT_NE(group->meta, nullptr);
  EXPECT_STREQ(group->meta->text, "_");
  EXPECT_EQ(group->meta->next, nullptr);
  // The function word moves from the first member to the group and is not copied; left on both
  // nodes, it would apply to cats as well as to the whole coordination.
  EXPECT_EQ(group->FWORD != nullptr && a->FWORD == nullptr, true);
  EXPECT_EQ(root->meta->next->bound, group);          // bound to a child of the group
  EXPECT_EQ(root->meta->next->next->bound, a->child);  // a grandchild's binding stays
  EXPECT_EQ(check_treenode_links(root), 1);
}

TEST_F(TransferDriverTest, IdiomTargetRestructuresTheVerb) {
  treenode *root = tree(
      "DECL VERB kword=take name=take\n"
      "  SUBJ PRON kword=그 name=he\n"
      "  ADJUNCT NOUN kword=경기 name=game\n");
  ASSERT_NE(root, nullptr);
  // The name A in the target is resolved through the meta below, which binds it to the game node.
  // That node becomes ADJUNCT with 에 and the head word changes from take to 참가하다. The subject is
  // not mentioned in the target and stays where it was.
  root->kstruct = target("[(ADJUNCT A/에) 참가하다<VERB>]");
  ASSERT_NE(root->kstruct, nullptr);
  root->meta = meta("A", child_named(root, "game"));
  root = through(root, 10);
  EXPECT_EQ(brackets(root), "참가하다 [SUBJ 그] [ADJUNCT 경기/에]");
  // Target and metas are used up once the verb is rebuilt, so a later step cannot apply the same
  // idiom again.
  EXPECT_EQ(root->kstruct, nullptr);
  EXPECT_EQ(root->meta, nullptr);
}

TEST_F(TransferDriverTest, RestructuringCases) {
  struct Case {
    const char *id, *tree, *target, *meta, *bound;  // bound: English word of the meta's node ("" for the root)
    const char *expect;
  };
  // In the passive case SUBJ turns into OBJ and the node gets 를. A literal such as [비<NOUN>]
  // becomes a new node with "_" as its function word, and 는 after the adjective 행복하다 becomes 은. In
  // the last case no meta is called B, so that whole inner group is skipped and 돈 does not appear
  // either.
  const Case cases[] = {
      {"passive-subject-becomes-object", "DECL VERB kword=깨다 name=break +PASSIV\n  ADJUNCT NOUN kword=그 name=him\n",
       "[(SUBJ A) 깨다<VERB>]", "A", "him", "깨다 +PASSIV [OBJ 그/를]"},
      {"literal-child-becomes-subject", "DECL VERB kword=x name=rain\n", "[(SUBJ [비<NOUN>]) 오다<VERB>]", "X", "",
       "오다 [SUBJ 비/_]"},
      {"copula-ending", "DECL VERB kword=x name=be\n  SCOMP NOUN kword=학생 name=student\n",
       "[(SCOMP A/이다) 되다<VERB>]", "A", "student", "되다 [SCOMP 학생]"},
      {"adjective-ending", "DECL VERB kword=x name=be\n",
       "[(AMODS [행복하다<ADJ>]/는) 같다<VERB>]", "X", "", "같다 [AMODS 행복하다/은]"},
      {"unbound-inner-meta-skips-its-inodes", "DECL VERB kword=x name=go\n",
       "[(ADJUNCT [(OBJ [돈<NOUN>]) B]) 가다<VERB>]", "X", "", "가다"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = with_target(c.tree, c.target);
    ASSERT_NE(root, nullptr);
    // Cases with an empty bound still give the root a meta list, but its only name, X, does not
    // occur in their targets.
    root->meta = meta(c.meta, c.bound[0] != '\0' ? child_named(root, c.bound) : nullptr);
    if (c.bound[0] == '\0') root->meta->bound = nullptr;
    transfer_root = root;
    // The root's address is passed so that the function can put another node there; the checks
    // therefore read transfer_root and not root.
    restructure_idiom(&transfer_root, root);
    EXPECT_EQ(brackets(transfer_root), c.expect);
    EXPECT_EQ(check_treenode_links(transfer_root), 1);
  }
  // The copula ending went to the copula, not the function word.
  treenode *root = tree("DECL VERB kword=x name=be\n  SCOMP NOUN kword=학생 name=student\n");
  root->kstruct = target("[(SCOMP A/이다) 되다<VERB>]");
  root->meta = meta("A", root->child);
  restructure_idiom(&transfer_root, root);
  // brackets prints only the particle, so the ending stored in cp does not show in the table's
  // result and is read directly.
  EXPECT_EQ(U(root->child->cp), "이다");
}

TEST_F(TransferDriverTest, SingleLiteralAndMetaOnlyNodes) {
  treenode *root = tree("DECL VERB kword=x name=go\n");
  ASSERT_NE(root, nullptr);
  root->kstruct = target("[떠나다<VERB>]");
  ASSERT_NE(root->kstruct, nullptr);
  // The tree already says VERB, so the part of speech is changed first; otherwise the check below
  // could not tell that VERB came from the target.
  root->POS = sym::NOUN;
  transfer_root = root;
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    // Resetting the word before each pass shows that the second pass writes 떠나다 again from the
    // kept target and does not merely find it there.
    copy_field(root->key, "x");
    restructure_idiom(&transfer_root, root);
    EXPECT_EQ(U(root->key), "떠나다");
    EXPECT_EQ(root->POS, sym::VERB);
    EXPECT_NE(root->kstruct, nullptr);  // kept for the second pass
  }
  // This node is given metas but no target. The text of the first meta becomes its Korean word,
  // the second has no effect on it, and the list is dropped.
  treenode *plain = tree("DECL NOUN name=book\n");
  plain->meta = meta(W("책").c_str(), nullptr, meta("OBJ", nullptr));
  restructure_idiom(&transfer_root, plain);
  EXPECT_EQ(U(plain->key), "책");
  EXPECT_EQ(plain->meta, nullptr);
}

TEST_F(TransferDriverTest, WrapperAtTheRootKeepsItsPlaceInTheChain) {
  treenode *first = tree(
      "DECL VERB kword=떠나다 name=leave\n"
      "DECL VERB kword=오다 name=come\n"
      "  SUBJ PRON kword=그 name=he\n"
      "DECL VERB kword=자다 name=sleep\n");
  ASSERT_NE(first, nullptr);
  treenode *middle = first->next, *last = middle->next;
  // The back links are set by hand so that the relinking can be checked from both neighbours.
  middle->prev = first;
  last->prev = middle;
  middle->FWORD = fwords("[(COMP VP) 돌아오다<VERB>]");
  // The VP in the target calls for a wrapper around the verb. The new node takes the verb's place
  // between first and last, the verb becomes its COMP child with its own sibling links cleared,
  // and the wrapper's meta is bound to the verb. The caller has to go on with the returned node,
  // since the old one is no longer a root.
  treenode *wrapper = make_idm_structure(middle);
  ASSERT_NE(wrapper, middle);
  EXPECT_STREQ(wrapper->key, "COMP");
  EXPECT_EQ(first->next, wrapper);
  EXPECT_EQ(wrapper->prev, first);
  EXPECT_EQ(wrapper->next, last);
  EXPECT_EQ(last->prev, wrapper);
  EXPECT_EQ(middle->next, nullptr);
  EXPECT_EQ(middle->prev, nullptr);
  EXPECT_EQ(middle->parent, wrapper);
  EXPECT_EQ(middle->relation, sym::COMP);
  ASSERT_NE(wrapper->meta, nullptr);
  EXPECT_EQ(wrapper->meta->bound, middle);
  // The target has been taken off the wrapped node, so it cannot be wrapped a second time for the
  // same text.
  EXPECT_EQ(middle->FWORD, nullptr);
  // A target without a meta leaves the node and its target as they were.
  treenode *plain = tree("DECL VERB kword=가다 name=go\n");
  plain->FWORD = fwords("[가다<VERB>]");
  // The text is copied out because comparing the cell with itself later would miss a change made
  // in place.
  std::string before = plain->FWORD->text;
  EXPECT_EQ(make_idm_structure(plain), plain);
  ASSERT_NE(plain->FWORD, nullptr);
  EXPECT_EQ(std::string(plain->FWORD->text), before);
}

TEST_F(TransferDriverTest, WrapperRestructuresIntoTheWrappedNode) {
  treenode *root = tree(
      "DECL VERB kword=가다 name=go\n"
      "  OBJ NOUN kword=차 name=car\n");
  // This tree is used in the second half. Its NP is not the top of the target but sits in an inner
  // structure with its own head 타다, unlike the NP/로 of the tree that follows.
  root->child->FWORD = fwords("(ADJUNCT [(COMP NP) 타다<VERB>])");
  // A top meta: the wrapper's place takes the wrapped node's contents.
  treenode *noun = tree("DECL VERB kword=가다 name=go\n  OBJ NOUN kword=버스 name=bus\n");
  noun->child->FWORD = fwords("(ADJUNCT NP/로)");
  transfer_root = noun;
  // The return value is not needed: the root has no target of its own, so it stays and the wrapper
  // appears around its child.
  make_idm_structure(noun);
  // The child has to be fetched again here, because the wrapper has taken the bus node's place
  // under the verb.
  treenode *wrapper = noun->child;
  EXPECT_STREQ(wrapper->key, "COMP");
  transfer_idiom_structure(noun);
  EXPECT_EQ(brackets(noun), "가다 [ADJUNCT 버스/로]");
  EXPECT_EQ(noun->child, wrapper);  // the wrapper's record holds the bus now
  EXPECT_STREQ(wrapper->name, "bus");
  EXPECT_EQ(wrapper->meta, nullptr);
  EXPECT_EQ(wrapper->kstruct, nullptr);
  // An inner first meta: the wrapped node goes under the new head.
  transfer_root = root;
  make_idm_structure(root);
  transfer_idiom_structure(root);
  // 타다 stands where the wrapper was and the car is its COMP. Both show "_" because the target
  // gives neither of them a function word.
  EXPECT_EQ(brackets(root), "가다 [ADJUNCT 타다/_ [COMP 차/_]]");
  EXPECT_EQ(check_treenode_links(root), 1);
}

TEST_F(TransferDriverTest, BadIdiomDataRaisesError6) {
  struct Case {
    const char *id, *tree, *target, *meta, *bound;
  };
  // NP has to be bound to a noun, and run is a verb. In the second case the target asks for NP
  // while the list names only A. NOSUCHROLE is no known relation. With A named twice, the car
  // would have to become its own ADJUNCT, and in the last case the root would go under the car,
  // which is itself below the root.
  const Case cases[] = {
      {"np-meta-bound-to-a-verb", "DECL VERB name=go\n  OBJ VERB name=run\n", "(ADJUNCT NP/로)", "NP", "run"},
      {"unbound-top-meta", "DECL VERB name=go\n  OBJ NOUN name=car\n", "(ADJUNCT NP/로)", "A", "car"},
      {"inner-meta-with-an-unknown-relation", "DECL VERB name=go\n  OBJ NOUN name=car\n", "[(NOSUCHROLE A) 가다<VERB>]",
       "A", "car"},
      {"meta-named-twice-makes-a-cycle", "DECL VERB name=go\n  OBJ NOUN name=car\n",
       "[(OBJ [(ADJUNCT A) A]) 가다<VERB>]", "A", "car"},
      {"bound-above-its-new-parent", "DECL VERB name=go\n  OBJ NOUN name=car\n",
       "[(OBJ [(ADJUNCT X) B]) 가다<VERB>]", "B", "car"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = with_target(c.tree, c.target);
    ASSERT_NE(root, nullptr);
    treenode *bound = child_named(root, c.bound);
    if (bound == nullptr) bound = child_named(root->child, c.bound);
    root->meta = meta(c.meta, bound);
    // The table has room for one meta per case; this case needs a second one, bound to the root
    // itself.
    if (std::strcmp(c.id, "bound-above-its-new-parent") == 0) root->meta->next = meta("X", root);
    transfer_root = root;
    // Starting from 0 makes a call that throws nothing fail the comparison below.
    int code = 0;
    try {
      restructure_idiom(&transfer_root, root);
    } catch (const EngineError &e) {
      code = e.code;
    }
    EXPECT_EQ(code, kErrorIdiomData);
  }
}

TEST_F(TransferDriverTest, DriverLinksTheRootsOfEveryUnit) {
  struct Case {
    const char *id;
    std::vector<const char *> units;  // nullptr: a cell without a tree
    const char *expect;               // the chain, roots joined by " | "
  };
  const std::vector<Case> cases = {
      {"no-unit", {}, ""},
      {"cells-without-trees", {nullptr, nullptr}, ""},
      {"two-units", {"DECL VERB kword=가다\n", "DECL VERB kword=오다\n"}, "가 | 오"},
      {"chain-inside-a-unit",
       {nullptr, "DECL VERB kword=가다\nDECL VERB kword=자다\n", "DECL VERB kword=오다\n"},
       "가 | 자 | 오"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // link holds the address of the pointer that the next cell goes into, first the global and
    // then each next field, so the list keeps the table's order without a special first case.
    UnitTreeCell **link = &unit_tree_list;
    unit_tree_list = nullptr;
    for (const char *text : c.units) {
      UnitTreeCell *cell = sent_new<UnitTreeCell>();
      *cell = UnitTreeCell{text != nullptr ? tree(text) : nullptr, nullptr};
      *link = cell;
      link = &cell->next;
    }
    // Even with no unit at all the driver has to store null here, since the loop below would
    // otherwise walk a stale pointer as if it were a tree.
    sentence_list = reinterpret_cast<treenode *>(&link);  // must be overwritten
    transfer_sentences();
    std::string chain;
    const treenode *before = nullptr;
    for (const treenode *r = sentence_list; r != nullptr; r = r->next) {
      if (!chain.empty()) chain += " | ";
      chain += brackets(r);
      // This holds across units too: in the last case 오 from the third cell has to point back to
      // 자, the second root of the cell before it.
      EXPECT_EQ(r->prev, before);
      before = r;
    }
    EXPECT_EQ(chain, c.expect);
  }
}

// A definite noun of a later unit repeats a noun of an earlier one: the units
// are one sentence, so it takes 그; one said before its mention does not, and
// once the sentence is done the units are no longer searched.
TEST_F(TransferDriverTest, DefiniteNounLooksBackAcrossUnits) {
  struct Case {
    const char *id;
    int first_position, second_position;  // of the noun in the first and in the second unit
    bool determiner;                      // the second unit's noun gets 그
  };
  // Positions decide, not the order of the list. With 2 and 9 the indefinite file is said before
  // the definite one, which gets 그 as an ARTMODS child. With 9 and 2 the indefinite file still
  // sits in the first unit but is said later, so no determiner is added.
  const Case cases[] = {
      {"mention-in-the-unit-before", 2, 9, true},
      {"mention-in-the-unit-after", 9, 2, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string first = "DECL VERB kword=고르다 name=choose +PAST position=1\n  OBJ NOUN kword=파일 name=file +INDEF position=" +
                        std::to_string(c.first_position) + "\n";
    std::string second = "DECL VERB kword=열다 name=open +PAST position=7\n  OBJ NOUN kword=파일 name=file +DEF position=" +
                         std::to_string(c.second_position) + "\n";
    treenode *later = tree(second.c_str());
    // The cells are made last to first because each needs the address of its successor.
    UnitTreeCell second_cell{later, nullptr};
    UnitTreeCell first_cell{tree(first.c_str()), &second_cell};
    unit_tree_list = &first_cell;
    transfer_sentences();
    treenode *noun = find_child_relation(later, sym::OBJ);
    ASSERT_NE(noun, nullptr);
    EXPECT_EQ(find_child_relation(noun, sym::ARTMODS) != nullptr, c.determiner);
    // Outside the driver only the tree itself counts, though unit_tree_list
    // still holds a "file" before this one.
    treenode *alone = tree("DECL VERB kword=열다 name=open position=11\n  OBJ NOUN kword=파일 name=file +DEF position=12\n");
    ASSERT_NE(alone, nullptr);
    translate_determiner(alone);
    treenode *object = find_child_relation(alone, sym::OBJ);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(find_child_relation(object, sym::ARTMODS), nullptr);
    // The cells belong to this round of the loop, so the global must let go of them here. When an
    // ASSERT leaves early, TearDown clears it.
    unit_tree_list = nullptr;
  }
}

TEST_F(TransferDriverTest, CommaAfterARootThatIsNoPredicate) {
  treenode *first = tree("DECL NOUN kword=질문\nDECL VERB kword=가다\nDECL VERB kword=오다\n");
  ASSERT_NE(first, nullptr);
  UnitTreeCell cell{first, nullptr};
  unit_tree_list = &cell;
  transfer_sentences();
  ASSERT_EQ(sentence_list, first);
  // The noun 질문 gets the comma. The verb after it gets none although another root follows, so
  // being followed by a root is not enough.
  EXPECT_EQ(first->comma, 1);
  EXPECT_EQ(first->next->comma, 0);
  EXPECT_EQ(first->next->next->comma, 0);
}

TEST_F(TransferDriverTest, TrappedSentenceLeavesTheNextOneWhole) {
  treenode *bad = tree("DECL VERB name=go\n  OBJ VERB name=run\n");
  bad->kstruct = target("(ADJUNCT NP/로)");
  // NP bound to a verb is the first case of BadIdiomDataRaisesError6, used here to make the driver
  // stop in the middle of a sentence.
  bad->meta = meta("NP", bad->child);
  UnitTreeCell cell{bad, nullptr};
  unit_tree_list = &cell;
  EXPECT_THROW(transfer_sentences(), EngineError);
  // The nodes of the failed sentence go with the pool, so bad must not be touched from here on.
  // unit_tree_list still leads to it until it is set to the next cell below.
  release_sent_pool();
  init_sent_pool();
  treenode *good = tree("DECL VERB kword=깨다 +PASSIV\n  OBJ NOUN kword=창문\n");
  UnitTreeCell next{good, nullptr};
  unit_tree_list = &next;
  transfer_sentences();
  ASSERT_EQ(sentence_list, good);
  // The same result as for this tree in PassiveDummySubject shows that the aborted run left
  // nothing behind that changes the next one.
  EXPECT_EQ(brackets(sentence_list), "깨 +PASSIV [OBJ 창문] [SUBJ __]");
}

TEST_F(TransferDriverTest, SetupMovesTheTargetTexts) {
  struct Case {
    const char *id, *tree;
    const char *first, *second;  // the FWORD texts (second may be null)
    const char *prefword, *fword;
  };
  // With two cells the first text goes to prefword and the second to the particle; a single text
  // goes to the particle. Single texts are also adjusted: 를 is stored as 을 on the noun, 았다 as 었다
  // on the verb, and the slash in "/만" turns into a blank.
  const Case cases[] = {
      {"two-cells", "OBJ NOUN name=book\n", "아주", "를", "아주", "를"},
      {"noun-particle", "OBJ NOUN name=book\n", "를", nullptr, "", "을"},
      {"verb-ending", "OBJ VERB name=go\n", "았다", nullptr, "", "었다"},
      {"slash", "OBJ NOUN name=book\n", "/만", nullptr, "", " 만"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *n = tree(c.tree);
    ASSERT_NE(n, nullptr);
    n->FWORD = fwords(c.first, c.second);
    n->EFWORD = new_fword_cell("with");
    setup_post_transfer(n);
    EXPECT_EQ(n->FWORD, nullptr);
    EXPECT_EQ(U(n->prefword), c.prefword);
    EXPECT_EQ(U(n->particle), c.fword);
    // The English function word travels the same way, from its EFWORD cell into etext.
    EXPECT_STREQ(n->etext, "with");
  }
}

TEST_F(TransferDriverTest, SetupConvertsLetterCodeAndLinksMetas) {
  treenode *root = tree("DECL CONJ name=and\n  CMODS VERB name=sing\n  CMODS VERB name=dance\n");
  ASSERT_NE(root, nullptr);
  // The letter code stands between the control characters SO and SI. The blanks, tab and newline
  // after it have to be trimmed, since the text is expected to be just 하.
  root->meta = meta("_", root->child, meta("\x0e" "Sa" "\x0f" "  \t\n", root->child->next));
  // The literal is written in pieces because a hex escape takes in every hex digit after it, and
  // the A that follows is one.
  copy_field(root->particle, "\x0e" "Aa" "\x0f");
  setup_post_transfer(root);
  EXPECT_EQ(U(root->meta->text), "고");  // the connective of coordinated predicates
  EXPECT_EQ(U(root->meta->next->text), "하");
  EXPECT_EQ(U(root->particle), "가");
  // metalink runs the opposite way to bound, from the child to the cell that names it, so the
  // function has to set it for each bound cell.
  EXPECT_EQ(root->child->metalink, root->meta);
  EXPECT_EQ(root->child->next->metalink, root->meta->next);
  // A coordination of nouns keeps its "_".
  treenode *nouns = tree("DECL CONJ name=and\n  CMODS NOUN name=cat\n");
  nouns->meta = meta("_", nullptr);
  setup_post_transfer(nouns);
  EXPECT_STREQ(nouns->meta->text, "_");
}

TEST_F(TransferDriverTest, LongTextsAreCutAtABlank) {
  struct Case {
    const char *id, *text;
    int size;
    const char *expect;
  };
  // The size includes the terminating NUL. "abc def" needs 8 bytes and fits in 8. With 6 only "abc
  // d" has room, which is cut back to "abc". "abcdefgh" has no blank in its first five characters,
  // so nothing is left, and "ab   cd" loses its whole run of blanks along with the cut word.
  const Case cases[] = {
      {"fits", "abc def", 8, "abc def"},
      {"cut-at-blank", "abc def", 6, "abc"},
      {"one-long-word", "abcdefgh", 6, ""},
      {"blanks-before-the-cut", "ab   cdef", 8, "ab"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char field[16];
    // The filler makes a write past the field visible. The array is larger than every size in the
    // table, so field[c.size] can be read in each case.
    std::memset(field, 'x', sizeof field);
    // The function returns 1 only when the whole text was copied, which is the case when the
    // expected text equals the input.
    EXPECT_EQ(copy_cut_at_blank(field, c.size, c.text), std::strcmp(c.expect, c.text) == 0 ? 1 : 0);
    EXPECT_STREQ(field, c.expect);
    EXPECT_EQ(field[c.size], 'x');  // nothing written past the field
  }
  // A 199-character meta name into the 32-byte Korean word.
  treenode *n = tree("DECL NOUN name=book\n");
  std::string name;
  while (name.size() < 190) name += "word ";
  n->meta = meta(name.c_str(), nullptr);
  restructure_idiom(&transfer_root, n);
  // The field holds 31 characters and the NUL. Six times "word " is 30 characters, so the 31st
  // would be the start of a seventh word; cutting back to the blank leaves six words, 29
  // characters.
  EXPECT_EQ(std::string(n->key), "word word word word word word");
}

TEST_F(TransferDriverTest, ClauseQueries) {
  // Nodes at position -1 have no place of their own in the sentence and serve to test the search
  // below them: x hides a subject under leave, and y has only its child z at 0.
  treenode *root = tree(
      "DECL VERB name=say position=1\n"
      "  MODS ADV name=then position=0\n"
      "  SUBJ PRON name=he position=2\n"
      "  OBJ VERB name=leave position=3\n"
      "    CMODS NOUN name=x position=-1\n"
      "      SUBJ PRON name=she position=4\n"
      "  ADJUNCT NOUN name=y position=-1\n"
      "    MODS ADV name=z position=0\n");
  ASSERT_NE(root, nullptr);
  treenode *then = root->child, *he = then->next, *leave = he->next, *y = leave->next;
  EXPECT_EQ(is_reporting_verb(root), 1);
  EXPECT_EQ(is_reporting_verb(leave), 0);
  EXPECT_EQ(is_reporting_verb(nullptr), 0);
  EXPECT_EQ(has_subj_or_obj(root), 1);
  EXPECT_EQ(has_subj_or_obj(leave), 1);  // inside a CMODS child
  EXPECT_EQ(has_subj_or_obj(he), 0);
  // The subject he stands at 2, so then at 0 comes before it and leave at 3 does not.
  EXPECT_EQ(is_before_subject(then), 1);
  EXPECT_EQ(is_before_subject(leave), 0);
  EXPECT_EQ(is_before_subject(y), 1);  // through its child's position
  // The root's position 1 is also smaller than 2, but it is the verb that the subject hangs on, so
  // position alone does not decide.
  EXPECT_EQ(is_before_subject(root), 0);
}

}  // namespace
