/*
 * Checks how a particle or ending decides a node's relation, how predicates and their endings are
 * reduced to one stem and one ending form, and when a plural noun keeps its mark. Each test runs a
 * table of small cases: tree() builds a node from a one-line description, one function changes it
 * in place, and the node is read back. W turns the readable Korean into the engine's working text
 * and U turns results back. The fixture's set-up fills the morpheme table that stripping relies
 * on, so it has to run first.
 */
#include "engine/transfer/fword_marking.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/symbols.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"
#include "support/gen_support.h"

using namespace vorlam;
using vorlam_test::U;
using vorlam_test::W;

namespace {

class FwordMarkingTest : public vorlam_test::GenerationTest {
 protected:
  void SetUp() override {
    GenerationTest::SetUp();
    init_static_morph_table();  // the literals of strip_fword_prefix and adjust_predicate
  }
};

TEST_F(FwordMarkingTest, RelationFromParticle) {
  struct Case {
    const char *id;
    int pos, relation;
    const char *fword;
    int expect;
  };
  using namespace sym;
  // The result depends on part of speech, incoming relation and particle together, so one particle
  // returns with different partners. 으로 turns OBJ into ADJUNCT but leaves OCOMP alone, and 는다고
  // gives COMP for an adjective while a noun keeps OBJ. An empty particle, an underscore or 과
  // hands back the relation passed in.
  const Case cases[] = {
      {"cmods-stays", NOUN, CMODS, "이", CMODS},
      {"adverb", ADV, OBJ, "을", MODS},
      {"underscore-keeps", NOUN, ADJUNCT, "_", ADJUNCT},
      {"complement-in-ro-keeps", NOUN, OCOMP, "으로", OCOMP},
      {"ro-elsewhere-adjunct", NOUN, OBJ, "으로", ADJUNCT},
      {"adjective-complement", ADJ, 0, "는다고", COMP},
      {"noun-in-dago-keeps", NOUN, OBJ, "는다고", OBJ},
      {"indirect-object", NOUN, OBJ, "에게", OBJ2},
      {"dative-adjunct-keeps", NOUN, ADJUNCT, "에게", ADJUNCT},
      {"relative-ending", VERB, COMP, "ㄴ", RELCL},
      {"subject", NOUN, OBJ, "이", SUBJ},
      {"complement-keeps-subject-particle", NOUN, SCOMP, "이", SCOMP},
      {"exclamation", ADJ, 0, "구나", EXCL},
      {"ge-complement", VERB, ADVCL, "게", COMP},
      {"object", NOUN, SUBJ, "을", OBJ},
      {"place", NOUN, 0, "에", ADJUNCT},
      {"if-clause", VERB, COMP, "으면", ADVCL},
      {"statement", VERB, EMPTY_RELATION, "는다", DECL},
      {"question", VERB, DECL, "는가", QUES},
      {"command", VERB, DECL, "어라", IMPR},
      {"source", NOUN, OBJ, "에게서", ADJUNCT},
      {"source-of-indirect-object", NOUN, OBJ2, "에게서", OBJ2},
      {"action-place", NOUN, OBJ2, "에서", ADJUNCT},
      {"so", VERB, 0, "어서", ADVCL},
      {"but", VERB, 0, "지만", ADVCL},
      {"because", VERB, COMP, "기 때문에", ADVCL},
      {"other-word-keeps", NOUN, OBJ, "과", OBJ},
      {"empty-keeps", NOUN, OBJ2, "", OBJ2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(relation_from_particle(c.pos, c.relation, W(c.fword).c_str()), c.expect);
  }
}

TEST_F(FwordMarkingTest, StripFwordOfPredicates) {
  struct Case {
    const char *id, *tree, *kword, *fword;
  };
  // Variants of an ending fall together: 았다 and 였다 both end as 었다, and ㅂ니다 as 습니다. With no Korean
  // word, the English name plus 하 becomes the stem. A noun is handled as a predicate when it has a
  // copula; without one even the hyphen of -에 stays.
  const Case cases[] = {
      {"verb", "DECL VERB kword=가다 fword=았다 name=go", "가", "었다"},
      {"adjective", "DECL ADJ kword=조용하다 fword=였다 name=quiet", "조용하", "었다"},
      {"empty-word-takes-english", "DECL VERB fword=-고 name=click", "click하", "고"},
      {"underscore-stays", "DECL VERB kword=_ fword=ㅂ니다", "_", "습니다"},
      {"noun-with-copula", "DECL NOUN kword=학생 copula=이 fword=았다", "학생", "었다"},
      {"noun-left-alone", "DECL NOUN kword=학교 fword=-에", "학교", "-에"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *n = tree(c.tree);
    ASSERT_NE(n, nullptr);
    strip_fword(n);
    EXPECT_EQ(U(kword(n)), c.kword);
    EXPECT_EQ(U(fword(n)), c.fword);
  }
}

TEST_F(FwordMarkingTest, StripFwordRewritesEndingsOfTheMorphemeList) {
  // Both morphemes have the form 았, so a rewrite that went by the text alone would change the
  // second one too.
  treenode *n = tree("DECL VERB kword=먹 name=eat morph=았/FE morph=았/PF");
  ASSERT_NE(n, nullptr);
  strip_fword(n);
  EXPECT_EQ(U(morphs(n)->form), "었");
  EXPECT_EQ(U(morphs(n)->next->form), "았");  // only endings (FE)
}

TEST_F(FwordMarkingTest, PluralMarking) {
  struct Case {
    const char *id, *tree;
    int expect;  // tree_feature of PLUR afterwards
  };
  // Three results are told apart: 1 is marked plural, 2 is decided against, 0 is never set.
  // Dropping just DEF from the first row moves it from 1 to 2. A noun that never had PLUR still
  // ends at 2, while a verb keeps the 1 or 0 it came with.
  const Case cases[] = {
      {"definite-plural", "OBJ NOUN kword=학생 name=student +PLUR +DEF", 1},
      {"pronoun", "SUBJ PRON kword=그 name=they +PLUR +DEF", 1},
      {"suburb", "ADJUNCT NOUN kword=교외 name=suburb +PLUR +DEF", 2},
      {"indefinite", "OBJ NOUN kword=학생 name=student +PLUR", 2},
      {"singular", "OBJ NOUN kword=학생 name=student +PLUR +DEF +SINGULAR", 2},
      {"time", "ADJUNCT NOUN kword=시간 name=hour +PLUR +DEF +TIME", 2},
      {"unit", "OBJ NOUN kword=미터 name=meter +PLUR +DEF +UNIT", 2},
      {"already-plural", "OBJ NOUN kword=학생들 name=students +PLUR +DEF", 2},
      {"not-plural", "OBJ NOUN kword=학생 name=student +DEF", 2},
      {"verb-untouched", "DECL VERB kword=가 name=go +PLUR +DEF", 1},
      {"verb-unset-stays", "DECL VERB kword=가 name=go", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *n = tree(c.tree);
    ASSERT_NE(n, nullptr);
    set_plural_marking(n);
    EXPECT_EQ(tree_feature(n, sym::PLUR), c.expect);
  }
}

}  // namespace
