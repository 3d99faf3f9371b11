// Modal keys, patterns and meanings on trees in the notation, with the word
// classes and renderings of the shipped data.
#include "engine/generation/modal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/config.h"
#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/generation/aux_data.h"
#include "support/gen_support.h"

using namespace vorlam;
using vorlam_test::U;

namespace {

class ModalTest : public vorlam_test::GenerationTest {
 public:
  using GenerationTest::tree;

 protected:
  void SetUp() override {
    GenerationTest::SetUp();
    dir_aux_data = VORLAM_SOURCE_DIR "/data/auxverb/data";
    init_static_pool();
    set_debug_flag(kDebugMakeImage, true);
    load_aux_meanings();
    load_word_classes();
  }
  void TearDown() override {
    set_debug_flag(kDebugMakeImage, false);
    auxmean_table = nullptr;
    wclass_index = nullptr;
    wclass_table = nullptr;
    stative_verbs = nullptr;
    init_static_pool();
    GenerationTest::TearDown();
  }
  // The predicate of a tree: its root, or the first node named `name`.
  treenode *find(treenode *n, const char *name) {
    if (n == nullptr || std::strcmp(n->name, name) == 0) return n;
    for (treenode *c = n->child; c != nullptr; c = c->next)
      if (treenode *f = find(c, name)) return f;
    return nullptr;
  }
};

std::string text(AuxMeaning m) {
  return "(" + std::to_string(m.modality) + "," + std::to_string(m.sense) + "," + std::to_string(m.entry) + ")";
}

TEST_F(ModalTest, PatternsAreInStrcmpOrderAndUseEveryHandler) {
  bool used[kAuxHandlerCount] = {};
  for (int i = 0; i < kAuxPatternCount; ++i) {
    if (i > 0) {
      EXPECT_LT(std::strcmp(aux_patterns[i - 1].key, aux_patterns[i].key), 0) << aux_patterns[i].key;
    }
    EXPECT_EQ(find_aux_pattern(aux_patterns[i].key), i);
    used[aux_patterns[i].handler] = true;
  }
  for (int h = 0; h < kAuxHandlerCount; ++h) EXPECT_TRUE(used[h]) << aux_handlers[h].name;
  EXPECT_EQ(find_aux_pattern("can"), -1);
  EXPECT_EQ(find_aux_pattern("zz do"), -1);
}

TEST_F(ModalTest, AuxKeys) {
  struct Case {
    const char *id, *tree, *node, *key;
    int index;
  };
  const Case cases[] = {
      {"could-not-have-done", "DECL VERB name=go auxverb=can +HAVEAUX +PAST +NEG +PERFECT\n", "go",
       "could not have done", 15},
      {"ought-to-not", "DECL VERB name=go auxverb=\"ought to\" +HAVEAUX +NEG\n", "go", "ought to not do", -1},
      {"no-haveaux", "DECL VERB name=go auxverb=can\n", "go", "do", -1},
      {"copular-adjective", "DECL ADJ name=happy auxverb=may +HAVEAUX\n", "happy", "may be", 20},
      {"reported-will-keeps-will",
       "DECL VERB name=say +PAST\n  OBJ VERB name=come auxverb=will +HAVEAUX +PAST\n", "come", "will do", 77},
      {"reported-perfect-keeps-past",
       "DECL VERB name=say +PAST\n  OBJ VERB name=come auxverb=will +HAVEAUX +PAST +PERFECT\n", "come",
       "would have done", 87},
      {"main-clause-past", "DECL VERB name=come auxverb=will +HAVEAUX +PAST\n", "come", "would do", 85},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *n = find(tree(c.tree), c.node);
    ASSERT_NE(n, nullptr);
    char key[kAuxKeySize];
    make_aux_key(n, key);
    EXPECT_STREQ(key, c.key);
    EXPECT_EQ(find_aux_pattern(key), c.index);
  }
}

TEST_F(ModalTest, HandlerMeanings) {
  struct Case {
    const char *id, *tree, *node, *meaning;
  };
  const Case cases[] = {
      {"can-do-second-person", "DECL VERB name=run auxverb=can +HAVEAUX\n  SUBJ PRON name=you +SECOND +HUMAN\n", "run",
       "(2,3,0)"},
      {"can-do-first-question", "QUES VERB name=open auxverb=can +HAVEAUX\n  SUBJ PRON name=I +FIRST +HUMAN\n", "open",
       "(1,0,0)"},
      {"could-do-under-wish",
       "DECL VERB name=wish\n  OBJ VERB name=fly auxverb=can +HAVEAUX +PAST\n    SUBJ PRON name=I +FIRST\n", "fly",
       "(2,3,0)"},
      {"could-have-under-wish",
       "DECL VERB name=wish\n  OBJ VERB name=fly auxverb=can +HAVEAUX +PAST +PERFECT\n", "fly", "(2,3,1)"},
      {"could-have-plain", "DECL VERB name=go auxverb=can +HAVEAUX +PAST +PERFECT\n  SUBJ PRON name=I +FIRST\n", "go",
       "(0,2,3)"},
      {"should-be-after-suggest", "DECL VERB name=suggest\n  OBJ ADJ name=quiet auxverb=should +HAVEAUX\n", "quiet",
       "(1,1,0)"},
      {"should-not-be-after-suggest",
       "DECL VERB name=suggest\n  OBJ ADJ name=quiet auxverb=should +HAVEAUX +NEG\n", "quiet", "(1,1,2)"},
      {"should-be-after-demand", "DECL VERB name=demand\n  OBJ ADJ name=quiet auxverb=should +HAVEAUX\n", "quiet",
       "(3,3,1)"},
      {"should-not-be-after-demand",
       "DECL VERB name=demand\n  OBJ ADJ name=quiet auxverb=should +HAVEAUX +NEG\n", "quiet", "(3,3,0)"},
      {"should-have-after-insist",
       "DECL VERB name=insist\n  OBJ VERB name=go auxverb=should +HAVEAUX +PERFECT\n", "go", "(1,1,1)"},
      {"should-have-been-after-request",
       "DECL VERB name=request\n  OBJ ADJ name=ready auxverb=should +HAVEAUX +PERFECT\n", "ready", "(1,1,1)"},
      {"should-have-after-demand",
       "DECL VERB name=demand\n  OBJ VERB name=go auxverb=should +HAVEAUX +PERFECT\n", "go", "(3,3,1)"},
      {"shall-first-question", "QUES VERB name=help auxverb=shall +HAVEAUX\n  SUBJ PRON name=I +FIRST +HUMAN\n",
       "help", "(1,0,3)"},
      // "Shall I open the door?" with an ergative verb: what will happen.
      {"shall-first-question-ergative",
       "QUES VERB name=open auxverb=shall +HAVEAUX\n  SUBJ PRON name=I +FIRST +HUMAN\n", "open", "(2,3,16)"},
      {"shall-second-question", "QUES VERB name=open auxverb=shall +HAVEAUX\n  SUBJ PRON name=you +SECOND +HUMAN\n",
       "open", "(0,2,0)"},
      {"shall-thing-question", "QUES VERB name=rain auxverb=shall +HAVEAUX\n  SUBJ PRON name=it +THIRD -HUMAN\n",
       "rain", "(0,2,0)"},
      {"shall-third-human-question",
       "QUES VERB name=open auxverb=shall +HAVEAUX\n  SUBJ NOUN name=boy +THIRD +HUMAN\n", "open", "(1,0,8)"},
      {"must-first", "DECL VERB name=go auxverb=must +HAVEAUX\n  SUBJ PRON name=I +FIRST +HUMAN\n", "go", "(1,1,0)"},
      {"must-third-stative", "DECL VERB name=know auxverb=must +HAVEAUX\n  SUBJ PRON name=he +THIRD +HUMAN\n",
       "know", "(0,1,0)"},
      {"may-be-noun", "DECL VERB name=be auxverb=may +HAVEAUX\n  SUBJ PRON name=he +THIRD\n  SCOMP NOUN name=doctor cat=NP\n",
       "be", "(0,0,0)"},
      {"may-be-plain", "DECL ADJ name=right auxverb=may +HAVEAUX\n  SUBJ PRON name=he +THIRD\n", "right", "(0,0,1)"},
      {"may-do-third-human", "DECL VERB name=come auxverb=may +HAVEAUX\n  SUBJ PRON name=he +THIRD +HUMAN\n", "come",
       "(0,0,0)"},
      // A noun marked '-' HUMAN is no person: the passive reading of a thing.
      {"may-do-thing-passive",
       "DECL VERB name=build auxverb=may +HAVEAUX +PASSIV\n  SUBJ NOUN name=house +THIRD -HUMAN\n", "build",
       "(0,0,9)"},
      {"may-not-do-person", "DECL VERB name=smoke auxverb=may +HAVEAUX +NEG\n  SUBJ NOUN name=boy +THIRD +HUMAN\n",
       "smoke", "(1,1,3)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *n = find(tree(c.tree), c.node);
    ASSERT_NE(n, nullptr);
    char key[kAuxKeySize];
    make_aux_key(n, key);
    int index = find_aux_pattern(key);
    ASSERT_GE(index, 0) << key;
    EXPECT_EQ(text(aux_pattern_meaning(index, n)), c.meaning) << key;
  }
}

// The fixed handlers and the meanings the decision lists give: each has a
// rendering, or is one of the deliberately empty etc/none entries.
TEST_F(ModalTest, EveryChosenMeaningHasARendering) {
  for (const AuxHandlerRow &h : aux_handlers) {
    if (h.decide == nullptr) {
      EXPECT_NE(aux_rendering(h.fixed), nullptr) << h.name;
    }
  }
  const AuxMeaning listed[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 4}, {0, 0, 7}, {0, 0, 8}, {0, 0, 9}, {0, 0, 10},
                               {0, 0, 11}, {0, 0, 12}, {0, 1, 0}, {0, 1, 1}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {0, 2, 3},
                               {0, 2, 4}, {0, 2, 5}, {0, 2, 6}, {0, 2, 7}, {0, 2, 8}, {0, 2, 9}, {0, 2, 10}, {1, 0, 0},
                               {1, 0, 2}, {1, 0, 3}, {1, 0, 8}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 4},
                               {1, 1, 5}, {1, 1, 6}, {1, 1, 7}, {1, 1, 8}, {2, 3, 0}, {2, 3, 1}, {2, 3, 2}, {2, 3, 3},
                               {2, 3, 4}, {2, 3, 5}, {2, 3, 6}, {2, 3, 7}, {2, 3, 8}, {2, 3, 9}, {2, 3, 11}, {2, 3, 12},
                               {2, 3, 13}, {2, 3, 14}, {2, 3, 15}, {2, 3, 16}, {2, 3, 18}, {3, 3, 0}, {3, 3, 1}, {3, 3, 2}};
  for (const AuxMeaning &m : listed) EXPECT_NE(aux_rendering(m), nullptr) << text(m);
  EXPECT_EQ(aux_rendering({2, 0, 0}), nullptr);
  EXPECT_EQ(aux_rendering({4, 0, 0}), nullptr);
  EXPECT_EQ(aux_rendering({0, 0, -1}), nullptr);
}

TEST_F(ModalTest, AttachAddsTheRenderingAndTheProgressive) {
  // The renderings of the source data are UTF-8; this one is two groups in the letter code.
  static char rendering[64];
  copy_field(rendering, "(a/finalending)( /blank)");
  char *saved = auxmean_table[0][0][0];
  auxmean_table[0][0][0] = rendering;
  auto kinds_after = [](const char *text) {
    return [text](ModalTest *t) {
      treenode *n = t->tree(text);
      attach_aux_morphs(n, {0, 0, 0});
      std::string kinds;
      for (const MorphRec *m = morphs(n); m != nullptr; m = m->next) kinds += symbol_name(m->kind) + std::string(" ");
      return kinds;
    };
  };
  struct Case {
    const char *id, *tree, *kinds;
  };
  const Case cases[] = {
      {"plain", "DECL VERB name=eat\n", "FE BLANK "},
      {"after-morphs", "DECL VERB name=eat morph=먹/VERB\n", "VERB FE BLANK "},
      {"progressive", "DECL VERB name=eat +PROGRESS\n", "FE BLANK ADJ FE BLANK "},
      {"progressive-class-19", "DECL VERB name=go +PROGRESS\n", "FE BLANK "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(kinds_after(c.tree)(this), c.kinds);
  }
  treenode *n = tree("DECL VERB name=eat +PROGRESS\n");
  attach_aux_morphs(n, {0, 0, 0});
  EXPECT_EQ(U(morphs(n)->form), "고");
  EXPECT_EQ(U(morphs(n)->next->next->form), "있");
  auxmean_table[0][0][0] = saved;
  // A meaning without a rendering attaches nothing.
  treenode *bare = tree("DECL VERB name=go\n");
  attach_aux_morphs(bare, {2, 0, 0});
  EXPECT_EQ(morphs(bare), nullptr);
}

TEST_F(ModalTest, ParseMorphString) {
  struct Case {
    const char *id, *text;
    int records;
  };
  const Case cases[] = {{"two", "(a/finalending)( /blank)", 2}, {"none", "no groups", 0},
                        {"no-slash", "(a/finalending)(b)", 1},    {"no-close", "(a/post", 0},
                        {"empty", "", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char buffer[64];
    copy_field(buffer, c.text);
    int n = 0;
    for (MorphRec *m = parse_morph_string(buffer); m != nullptr; m = m->next) ++n;
    EXPECT_EQ(n, c.records);
  }
}

TEST_F(ModalTest, VerbGroupKeys) {
  struct Case {
    const char *id, *tree, *key;
  };
  const Case cases[] = {
      {"could-not-have-done", "DECL VERB name=go auxverb=can +PAST +NEG +PERFECT\n", "could not have done"},
      {"will-be-doing", "DECL VERB name=go auxverb=will +PROGRESS\n", "will be doing"},
      {"future-can", "DECL VERB name=go auxverb=can +FUTURE\n", "will can do"},
      {"didnt-do", "DECL VERB name=go +PAST +NEG\n", "didn't do"},
      {"have-not-done", "DECL VERB name=go +PAST +NEG +PERFECT\n", "have not done"},
      {"aux-be", "DECL VERB name=go auxverb=be +PAST +NEG\n", "was not"},
      {"aux-not-in-table", "DECL VERB name=go auxverb=seem +PAST +PROGRESS\n", "be doing"},
      {"plain-future", "DECL VERB name=go +FUTURE\n", "will do"},
      {"adjective", "DECL ADJ name=happy +PAST\n", "was"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char key[kVpKeySize];
    make_vp_key(key, tree(c.tree));
    EXPECT_STREQ(key, c.key);
  }
}

TEST_F(ModalTest, QuantifierKeys) {
  treenode *root = tree("DECL VERB name=come\n  SUBJ PRON name=nobody\n  OBJ NOUN name=book\n");
  char key[kVpKeySize];
  make_np_exp(key, root->child);
  EXPECT_STREQ(key, "no thing");
  EXPECT_EQ(tree_feature(root->child, sym::NEG), 1);
  make_np_exp(key, root->child->next);
  EXPECT_STREQ(key, "thing");
  EXPECT_EQ(tree_feature(root->child->next, sym::NEG), 0);
  treenode *alone = tree("DECL PRON name=nobody\n");
  make_np_exp(key, alone);
  EXPECT_STREQ(key, "no thing");
  EXPECT_EQ(tree_feature(alone, sym::NEG), 0);  // no verb to negate
}

}  // namespace
