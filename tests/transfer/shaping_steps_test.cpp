/*
 * Drives the shaping steps of transfer over small hand-written trees and compares the reshaped
 * tree with an expected bracketed text. A tree goes in as indented lines read by tree(), a step
 * changes it in place or puts a new root over it, and brackets() or chain() turns the result back
 * into text. The fixture first writes small generation dictionaries and loads them, since some
 * steps decide by what a word's entry says. transfer_root is shared global state: tests of steps
 * that can replace a root set it before the call and read the new root from it afterwards.
 */
#include "engine/transfer/shaping_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/fword.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/meanings.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/tree_text.h"
#include "support/code_table.h"
#include "support/gen_support.h"
#include "support/ksc.h"
#include "support/scrambled_file.h"
#include "support/table_support.h"
#include "support/kgen_support.h"

using namespace vorlam;
using vorlam_test::U;
using vorlam_test::W;

namespace {

// The letter code of a UTF-8 text, as the data build stores it.
std::string letters(const std::string &utf8) {
  // The output buffer allows four bytes for each UTF-8 byte, and the 16 added bytes keep it from
  // being empty when the text is. The returned string ends at the first zero byte, so the unused
  // rest of the buffer is dropped.
  std::vector<char> n(utf8.size() * 4 + 16);
  kcode_kn(vorlam_test::ksc(utf8).c_str(), n.data(), n.size());
  return n.data();
}

// Trees in the notation, with a small generation dictionary in which the
// connectives 고 and 과 have a modifier type and 그리고, 그러나 have none, and
// the nouns 열쇠 and 하나 are known.
class ShapingTest : public vorlam_test::TableTest {
 protected:
  // Runs before each test of the fixture. The code table is put in use before dic() converts its
  // first text, the dictionary files are written before they are loaded, and the trace switches
  // and the root are reset so that no test starts with what another one left in these globals.
  void SetUp() override {
    // 8 << 20 is 8388608. It is set ahead of the base fixture's SetUp so that this size is already
    // in force when that runs.
    memory_size = 8 << 20;
    TableTest::SetUp();
    vorlam_test::use_code_table();
    init_static_morph_table();
    transfer_trace_on = 0;
    gen_trace_on = 0;
    transfer_root = nullptr;
    std::string *paths[] = {&path_kgen_nn, &path_kgen_pn, &path_kgen_vb, &path_kgen_pst, &path_kgen_adj, &path_kgen_adv};
    std::string *indexes[] = {&path_kg_index_nn, &path_kg_index_pn,  &path_kg_index_vb,
                              &path_kg_index_pst, &path_kg_index_adj, &path_kg_index_adv};
    const char *names[] = {"nn", "pn", "vb", "pst", "adj", "adv"};
    // Points the paths of each dictionary and its index into the test directory and writes an
    // empty dictionary there, so that the kinds a test does not care about still have a file. The
    // three arrays run in parallel: entry i of the paths, the indexes and the names must mean the
    // same dictionary.
    for (int i = 0; i < kKgenDicCount; ++i) {
      *paths[i] = dir_.path() + "/mirvo-data/kgen." + names[i];
      *indexes[i] = dir_.path() + "/kgen/load/kg-index." + names[i];
      dic(names[i], {});
    }
    // Writes nn and adv a second time, now with entries, so these calls have to come after the
    // loop that writes the empty ones and before the load. Tests rely on single entries: 경로 must
    // be known as a noun for the particle repair to leave its last syllable alone, and 그렇지만 is the
    // one connective of type S.
    dic("nn", {"열쇠", "하나", "경로"});
    dic("adv", {"고 M:VP", "과 M:VP", "그리고", "그러나", "그렇지만 M:S"});
    // The index paths set above lie in kgen/load, so a placeholder is written there before the
    // dictionaries are loaded.
    dir_.write("kgen/load/.keep", "");
    vorlam_test::load_kgen_dictionaries();
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the dictionaries loaded from the test directory are forgotten and
    // the root is cleared before the base fixture takes down what it set up.
    vorlam_test::forget_kgen_dictionaries();
    transfer_root = nullptr;
    TableTest::TearDown();
  }

  // Writes a scrambled dictionary from UTF-8 lines, in the order of their keys.
  void dic(const std::string &name, std::vector<std::string> lines) {
    // The key is the text before the first space, compared in the working code that W() gives and
    // not in UTF-8 or in the letter code that is stored. "고 M:VP" is therefore sorted as 고. A line
    // without a space, such as 그리고, is its own key, because substr then takes the whole line.
    std::sort(lines.begin(), lines.end(), [](const std::string &a, const std::string &b) {
      return W(a.substr(0, a.find(' '))) < W(b.substr(0, b.find(' ')));
    });
    std::string stored;
    for (const std::string &line : lines) stored += letters(line) + "\n";
    vorlam_test::write_scrambled(dir_, "mirvo-data/kgen." + name, stored);
  }

  // Reads one or more trees and returns the first root, the others hanging on its next links. A
  // text that cannot be read makes the test fail but still returns null, since an ASSERT cannot
  // leave a function that returns a value. The loop below copes with that null; a caller that goes
  // on to use the root does not get that protection.
  treenode *tree(const std::string &text) {
    int line = 0;
    std::string error;
    treenode *root = read_tree_text(text, line, error);
    EXPECT_NE(root, nullptr) << "line " << line << ": " << error;
    // Chained roots link back as the driver links finished roots.
    for (treenode *r = root; r != nullptr && r->next != nullptr; r = r->next) r->next->prev = r;
    return root;
  }

  // Builds one cell of a meta list by hand, in place of the pattern matching that would fill it.
  // Calls nest to make a list: meta("SCOMP", complement, meta(W("이다"))) gives a first cell bound
  // to the complement and a second one that holds the copula word. The cell is blanked before its
  // fields are set, so a field not named here starts out empty.
  static MetaCell *meta(const std::string &name, treenode *bound = nullptr, MetaCell *next = nullptr) {
    MetaCell *cell = sent_new<MetaCell>();
    *cell = MetaCell{};
    copy_field(cell->text, name.c_str());
    cell->bound = bound;
    cell->next = next;
    return cell;
  }
};

using vorlam_test::brackets;

// Every root of the chain from `root`, in brackets, joined by " | "; the
// previous links must answer the next links.
std::string chain(const treenode *root) {
  // Besides building the text, this is where the links are checked: the next root must point back,
  // a root must have no parent, and check_treenode_links must accept the tree below it. The checks
  // are EXPECTs, so a broken link is reported and the text is still built for the comparison. A
  // null root gives an empty string.
  std::string out;
  for (const treenode *r = root; r != nullptr; r = r->next) {
    if (r->next != nullptr) {
      EXPECT_EQ(r->next->prev, r) << brackets(r);
    }
    EXPECT_EQ(r->parent, nullptr);
    EXPECT_EQ(check_treenode_links(r), 1) << brackets(r);
    out += (out.empty() ? "" : " | ") + brackets(r);
  }
  return out;
}

// ---- the sentences of the issue, each through the step that does the work ----

TEST_F(ShapingTest, ComplementizerOfAnObjectClause) {
  treenode *root = tree(
      "DECL VERB kword=알 name=know\n"
      "  SUBJ PRON kword=나 name=I\n"
      "  OBJ VERB kword=떠나 name=leave\n"
      "    SUBJ PRON kword=그 name=he\n");
  transfer_root = root;
  // Two steps work together. The first only marks the clause 떠나 with the complementizer 는 것. The
  // second splits it: 는 becomes the particle of the clause, and 것 becomes a new noun that takes
  // over the OBJ relation, with the clause below it as COMPCL.
  test_and_set_complementizing(root);
  transfer_root = transfer_complz(root);
  EXPECT_EQ(chain(transfer_root), "알 [SUBJ 나] [OBJ 것 [COMPCL 떠나/는 [SUBJ 그]]]");
}

TEST_F(ShapingTest, CoordinationsSpreadTheirConnective) {
  struct Case {
    const char *id, *tree, *connective, *expect;
    int pos;
  };
  // With a connective that has a modifier type, the first conjunct takes it as its particle and
  // the last one gets "_". For "rather than" the conjuncts also change places, so 배 comes first
  // with 과. 그리고 has no modifier type in the small dictionary, so it becomes a conjunct-like word
  // between the two nouns, and their particles stay empty.
  const Case cases[] = {
      {"clauses-and",
       "DECL CONJ kword=_ name=and surface=and position=2\n"
       "  CMODS VERB kword=노래하 name=sing\n"
       "    SUBJ PRON kword=그 name=he\n"
       "  CMODS VERB kword=춤추 name=dance\n"
       "    SUBJ PRON kword=그녀 name=she\n",
       "고", "_ [CMODS 노래하/고 [SUBJ 그]] [CMODS 춤추/_ [SUBJ 그녀]]", sym::VERB},
      {"nouns-and",
       "OBJ CONJ kword=_ name=and surface=and position=3\n"
       "  CMODS NOUN kword=사과 name=apple\n"
       "  CMODS NOUN kword=배 name=pear\n",
       "과", "_ [CMODS 사과/과] [CMODS 배/_]", sym::NOUN},
      {"rather-than-swaps",
       "OBJ CONJ kword=_ name=and surface=rather_than position=3\n"
       "  CMODS NOUN kword=사과 name=apple\n"
       "  CMODS NOUN kword=배 name=pear\n",
       "과", "_ [CMODS 배/과] [CMODS 사과/_]", sym::NOUN},
      {"adverb-connective-stays-a-word",
       "OBJ CONJ kword=_ name=and surface=and position=3\n"
       "  CMODS NOUN kword=사과 name=apple\n"
       "  CMODS NOUN kword=배 name=pear\n",
       "그리고", "_/_ [CMODS 사과] [CMODS 그리고] [CMODS 배]", sym::NOUN},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    // The connective reaches the step through the root's meta cell. The step uses it up:
    // afterwards the cell reads "_", which the last check of the loop requires, so that the
    // connective is not there to be said a second time.
    root->meta = meta(W(c.connective));
    transfer_root = root;
    transfer_coord_structure(root);
    EXPECT_EQ(chain(transfer_root), c.expect);
    // The coordination was read as CONJ. It ends up with the class of its conjuncts, VERB for two
    // clauses and NOUN for two nouns, so that it can stand where one of them could.
    EXPECT_EQ(transfer_root->POS, c.pos);
    EXPECT_STREQ(transfer_root->meta->text, "_");
  }
}

TEST_F(ShapingTest, GroupOfThreeNounPhrasesTakesCommas) {
  treenode *root = tree(
      "OBJ CONJ kword=_ position=-1\n"
      "  CMODS NOUN kword=사과 name=apple\n"
      "  CMODS NOUN kword=배 name=pear\n"
      "  CMODS VERB kword=달리 name=run\n");
  // The meta text "_" stands for no connective word, so the group can be joined by commas alone.
  root->meta = meta("_");
  transfer_coord_structure(root);
  treenode *third = root->child->next->next;
  // The comma goes on the conjuncts that have another one after them: the first two get it and the
  // third does not. The third is a VERB while the others are nouns, and the group comes out as
  // VERB, the class of its last conjunct, to which the meta cell is then bound as well.
  EXPECT_EQ(root->child->comma, 1);
  EXPECT_EQ(root->child->next->comma, 1);
  EXPECT_EQ(third->comma, 0);
  EXPECT_EQ(root->POS, sym::VERB);
  EXPECT_EQ(root->meta->bound, third);
}

TEST_F(ShapingTest, ConjunctKeepsItsPrepositionParticleInF1) {
  treenode *root = tree(
      "ADJUNCT CONJ kword=_ name=and surface=and position=3\n"
      "  CMODS NOUN kword=서울 fword=에서 name=Seoul\n"
      "  CMODS NOUN kword=부산 fword=에서 name=Busan\n");
  root->meta = meta(W("과"));
  // Gives both conjuncts the same English preposition, to match the 에서 that both already have as
  // their particle.
  for (treenode *c = root->child; c != nullptr; c = c->next) c->EFWORD = new_fword_cell("in");
  transfer_coord_structure(root);
  // The shared 에서 is said once for the whole group, so it moves to the root, and the first
  // conjunct takes 과 in its place. The result reads as 서울과 부산에서, with the last conjunct's own
  // particle reduced to "_".
  EXPECT_EQ(brackets(root), "_/에서 [CMODS 서울/과] [CMODS 부산/_]");
  EXPECT_EQ(U(root->child->f1), "에서");
}

TEST_F(ShapingTest, RootCoordinationOfSentencesSplitsAndKeepsTheChain) {
  treenode *root = tree(
      "DECL CONJ kword=그러나 name=but surface=but position=3\n"
      "  CMODS ADJ kword=피곤하 cat=SENT\n"
      "    SUBJ PRON kword=그 name=he\n"
      "  CMODS VERB kword=일하 cat=SENT\n"
      "    SUBJ PRON kword=그 name=he\n"
      "DECL VERB kword=자 name=sleep\n");
  root->meta = meta(W("그러나"));
  // The coordination node itself disappears in this step, so the root the caller holds is no
  // longer the first sentence. transfer_root is set beforehand so that the step can put the first
  // conjunct there.
  transfer_root = root;
  transfer_coord_structure(root);
  // Both conjuncts are whole sentences, so they become roots of their own. The connective 그러나
  // turns into an adverb at the front of the second one, and the sentence 자 that followed the
  // coordination must still hang on the end of the chain, linked both ways.
  EXPECT_EQ(chain(transfer_root), "피곤하 [SUBJ 그] | 일하 [MODS 그러나] [SUBJ 그] | 자");
  EXPECT_EQ(transfer_root->relation, sym::DECL);
  EXPECT_EQ(transfer_root->next->child->POS, sym::ADV);
}

// "Hurry up and you will catch the bus": the imperative keeps its mood, the
// plain conjunct takes the coordination's.
TEST_F(ShapingTest, RootCoordinationKeepsAConjunctsOwnMood) {
  treenode *root = tree(
      "DECL CONJ kword=그러면 name=and surface=and position=2\n"
      "  IMPR VERB kword=서두르 cat=SENT\n"
      "  CMODS VERB kword=타 cat=SENT\n"
      "    SUBJ PRON kword=당신 name=you\n");
  // 그러면 is not in the small dictionary at all, unlike 그러나, which is listed without a modifier
  // type. Both are treated alike here: the word goes to the front of the second sentence.
  root->meta = meta(W("그러면"));
  transfer_root = root;
  transfer_coord_structure(root);
  EXPECT_EQ(chain(transfer_root), "서두르 | 타 [MODS 그러면] [SUBJ 당신]");
  // The second conjunct had the relation CMODS, which means nothing for a root, and so takes DECL
  // from the coordination. The first one came with IMPR and keeps it.
  EXPECT_EQ(transfer_root->relation, sym::IMPR);
  EXPECT_EQ(transfer_root->next->relation, sym::DECL);
}

// "Hurry, or you will be late": the parser put the connective on the second
// sentence already (그렇지 않으면); the node that joined the two is no word
// and fronts nothing.
TEST_F(ShapingTest, RootJoinAfterAnImperativeLeavesNoWord) {
  treenode *root = tree(
      "DECL CONJ kword=multi_sentence name=multi_sentence position=2\n"
      "  IMPR VERB kword=서두르 cat=SENT\n"
      "  CMODS ADJ kword=늦 cat=SENT\n"
      "    MODS ADV kword=그렇지_않으면 name=otherwise\n"
      "    SUBJ PRON kword=당신 name=you\n");
  root->meta = meta("multi_sentence");
  transfer_root = root;
  transfer_coord_structure(root);
  // If the joining node were handled like 그러나 above, the word multi_sentence would show up as a
  // MODS before 늦. The MODS that is there, 그렇지_않으면, came with the tree.
  EXPECT_EQ(chain(transfer_root), "서두르 | 늦 [MODS 그렇지_않으면] [SUBJ 당신]");
  EXPECT_EQ(transfer_root->relation, sym::IMPR);
}

// A connective whose dictionary position is "S" stands first in its sentence
// as a word of its own, as one without a modifier type does.
TEST_F(ShapingTest, SentenceAdverbConnectiveSplitsTheRootCoordination) {
  treenode *root = tree(
      "DECL CONJ kword=그렇지만 name=but surface=yet position=3\n"
      "  CMODS ADJ kword=피곤하 cat=SENT\n"
      "    SUBJ PRON kword=그 name=he\n"
      "  CMODS VERB kword=일하 cat=SENT\n"
      "    SUBJ PRON kword=그 name=he\n");
  root->meta = meta(W("그렇지만"));
  // The kind is asked for before the step runs, because the step replaces this root and uses up
  // the connective that the answer depends on.
  EXPECT_EQ(coord_kind(root), 1);
  transfer_root = root;
  transfer_coord_structure(root);
  EXPECT_EQ(chain(transfer_root), "피곤하 [SUBJ 그] | 일하 [MODS 그렇지만] [SUBJ 그]");
}

TEST_F(ShapingTest, RootCoordinationWithOneConjunctIsNotSplit) {
  treenode *root = tree(
      "DECL CONJ kword=그러나 name=but surface=but position=3\n"
      "  CMODS VERB kword=일하 cat=SENT\n");
  root->meta = meta(W("그러나"));
  transfer_root = root;
  transfer_coord_structure(root);
  // With a single conjunct there is no second sentence for the connective to open, so the root
  // stays the same node. The connective is still spread as a word: it is added as a further CMODS
  // after 일하, while the root keeps its own key 그러나 and gets "_" as its particle.
  EXPECT_EQ(transfer_root, root);
  EXPECT_EQ(chain(transfer_root), "그러나/_ [CMODS 일하] [CMODS 그러나]");
}

TEST_F(ShapingTest, LongConnectiveIsCutAtAWordNeverOverrun) {
  std::string words;
  // Builds twelve words with single spaces between them and none at either end, far more than the
  // key of one node is meant to hold.
  for (int i = 0; i < 12; ++i) words += (i ? " " : "") + W("그리고");
  treenode *root = tree(
      "OBJ CONJ kword=_ name=and surface=and position=3\n"
      "  CMODS NOUN kword=사과 name=apple\n"
      "  CMODS NOUN kword=배 name=pear\n");
  root->meta = meta(words);
  transfer_coord_structure(root);
  const treenode *adverb = root->child->next;
  ASSERT_NE(adverb, nullptr);
  // Three conditions together describe the cut. The key is terminated within its field, it is an
  // exact beginning of the connective, and the character of the connective right after it is a
  // space, so no word is broken. Had the whole text fitted, the character at that place would be
  // the string's closing zero, and the last check would fail.
  EXPECT_LT(std::strlen(adverb->key), sizeof adverb->key);
  EXPECT_EQ(words.compare(0, std::strlen(adverb->key), adverb->key), 0);
  EXPECT_EQ(words[std::strlen(adverb->key)], ' ');
}

TEST_F(ShapingTest, NorNegatesEveryPredicate) {
  treenode *root = tree(
      "DECL CONJ kword=_ name=nor surface=nor position=2\n"
      "  CMODS VERB kword=노래하\n"
      "  CMODS VERB kword=춤추\n");
  root->meta = meta(W("고"));
  transfer_coord_structure(root);
  // Features read as 1 for plus, 2 for minus and 0 when they are not set. The negation of "nor" is
  // put on both predicates, and the coordination itself is marked minus, so that it is not negated
  // once more as a whole.
  EXPECT_EQ(tree_feature(root, sym::NEG), 2);
  EXPECT_EQ(tree_feature(root->child, sym::NEG), 1);
  EXPECT_EQ(tree_feature(root->child->next, sym::NEG), 1);
}

TEST_F(ShapingTest, OrFactorsTheSharedTenseOfItsPredicates) {
  struct Case {
    const char *id, *tree;
    const char *auxverb;  // of the coordination after the step
    int past;             // PAST of the coordination
    int first_past;       // PAST of the first conjunct
  };
  // Factoring moves what the predicates share up to the coordination. In the first case auxiliary
  // and tense agree, so "will" and PAST go to the root, and the first conjunct's PAST turns from 1
  // into 2, an explicit minus rather than a missing value. When one conjunct is not past, or the
  // word is "and", the conjuncts keep what they have and the root gets nothing.
  const Case cases[] = {
      {"agreeing", "DECL CONJ kword=_ name=or surface=or position=2\n"
                   "  CMODS VERB kword=노래하 auxverb=will +PAST\n"
                   "  CMODS VERB kword=춤추 auxverb=will +PAST\n",
       "will", 1, 2},
      {"differing-tense", "DECL CONJ kword=_ name=or surface=or position=2\n"
                          "  CMODS VERB kword=노래하 +PAST\n"
                          "  CMODS VERB kword=춤추\n",
       "", 0, 1},
      {"and-is-not-factored", "DECL CONJ kword=_ name=and surface=and position=2\n"
                              "  CMODS VERB kword=노래하 +PAST\n"
                              "  CMODS VERB kword=춤추 +PAST\n",
       "", 0, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    root->meta = meta(W("고"));
    factor_coordinated_predicates(root);
    EXPECT_STREQ(root->auxverb, c.auxverb);
    EXPECT_EQ(tree_feature(root, sym::PAST), c.past);
    EXPECT_EQ(tree_feature(root->child, sym::PAST), c.first_past);
  }
}

TEST_F(ShapingTest, OrOfNegatedNounsMovesTheNegationUp) {
  treenode *root = tree(
      "OBJ CONJ kword=_ name=or surface=or position=2\n"
      "  CMODS NOUN kword=사과 +NEG\n"
      "  CMODS NOUN kword=배 +NEG\n");
  root->meta = meta(W("과"));
  factor_coordinated_predicates(root);
  // The same exchange as for tense: the coordination gets plus and both nouns get minus, so the
  // negation is carried once, by the group.
  EXPECT_EQ(tree_feature(root, sym::NEG), 1);
  EXPECT_EQ(tree_feature(root->child, sym::NEG), 2);
  EXPECT_EQ(tree_feature(root->child->next, sym::NEG), 2);
}

TEST_F(ShapingTest, ObjectComplements) {
  struct Case {
    const char *id, *tree, *expect;
  };
  // With "think" the object becomes the subject of the adjective, and the adjective becomes a
  // quoted clause with 는다고. With "find" the adjective clause becomes the object itself and takes
  // no particle. The other two cases show the limits: the complement must be an adjective, not a
  // noun like 바보, and a different verb, here "consider", leaves the tree as it was.
  const Case cases[] = {
      {"think-adjective",
       "DECL VERB kword=생각하 name=think\n  SUBJ PRON kword=나\n  OBJ PRON kword=그\n  OCOMP ADJ kword=정직하\n",
       "생각하 [SUBJ 나] [COMP 정직하/는다고 [SUBJ 그]]"},
      {"find-adjective",
       "DECL VERB kword=알 name=find\n  OBJ NOUN kword=책\n  OCOMP ADJ kword=재미있\n",
       "알 [OBJ 재미있 [SUBJ 책]]"},
      {"noun-complement-unchanged",
       "DECL VERB kword=생각하 name=think\n  OBJ PRON kword=그\n  OCOMP NOUN kword=바보\n",
       "생각하 [OBJ 그] [OCOMP 바보]"},
      {"other-verb-unchanged",
       "DECL VERB kword=여기 name=consider\n  OBJ PRON kword=그\n  OCOMP ADJ kword=똑똑하\n",
       "여기 [OBJ 그] [OCOMP 똑똑하]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    transfer_obj_ocomp_structure(root);
    EXPECT_EQ(brackets(root), c.expect);
  }
}

TEST_F(ShapingTest, CopulaAndItsNegation) {
  struct Case {
    const char *id, *features, *expect_structure, *expect_negation;
    int pos;
  };
  const Case cases[] = {
      {"affirmative", "", "_ [SUBJ 그] [SCOMP 선생님/_]", "_ [SUBJ 그] [SCOMP 선생님/_]", sym::ADJ},
      {"negative", " +NEG", "_ [SUBJ 그] [SCOMP 선생님/_]", "아니 [SUBJ 그] [SCOMP 선생님/이]", sym::ADJ},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(std::string("DECL VERB kword=_ name=be") + c.features +
                          "\n  SUBJ PRON kword=그\n  SCOMP NOUN kword=선생님\n");
    treenode *complement = root->child->next;
    // The copula pattern is a list of two cells, SCOMP bound to the complement and then 이다. The
    // binding has to point at the real child, which is why the complement is looked up first.
    root->meta = meta("SCOMP", complement, meta(W("이다")));
    transfer_copula_structure(root);
    // The first step makes the verb an adjective, gives the complement the particle "_" and takes
    // the second cell off the list. It does this for both cases, since negation is left to the
    // step after it.
    EXPECT_EQ(brackets(root), c.expect_structure);
    EXPECT_EQ(root->POS, sym::ADJ);
    EXPECT_EQ(root->meta->next, nullptr);
    // This step needs what the first one set up, so the order of the two calls matters. With NEG
    // the empty word becomes 아니 and the complement takes 이, as in 선생님이 아니. Without NEG the tree
    // must come out unchanged.
    transfer_copula_negation(root);
    EXPECT_EQ(brackets(root), c.expect_negation);
    EXPECT_EQ(root->POS, c.pos);
  }
  // With copula <CP:이다> until it is negated.
  treenode *root = tree("DECL VERB kword=_ name=be\n  SCOMP NOUN kword=선생님\n");
  root->meta = meta("SCOMP", root->child, meta(W("이다")));
  transfer_copula_structure(root);
  EXPECT_EQ(U(root->cp), "이다");
}

TEST_F(ShapingTest, CopulaEdgeCases) {
  // A third cell: not a copula pattern.
  treenode *root = tree("DECL VERB kword=_ name=be\n  SCOMP NOUN kword=선생님\n");
  // The list here is SCOMP, 이다, X. The extra cell alone makes the step refuse, so the node stays a
  // VERB and gets no copula.
  root->meta = meta("SCOMP", root->child, meta(W("이다"), nullptr, meta("X")));
  transfer_copula_structure(root);
  EXPECT_EQ(root->POS, sym::VERB);
  EXPECT_EQ(root->cp[0], '\0');
  // A negated copula whose complement has a particle of its own.
  root = tree("DECL ADJ kword=_ name=be +NEG\n  SCOMP NOUN kword=선생님 fword=도\n");
  root->meta = meta("_");
  // The adjective class and the copula are put in by hand, since the structure step that would set
  // them is not run on this tree.
  copy_field(root->cp, W("이다").c_str());
  transfer_copula_negation(root);
  // 선생님 already has 도, and a node has room for one particle. A new "_" node is therefore put
  // between: it takes the SCOMP relation and the 이 that 아니 asks for, and 선생님/도 moves below it as
  // COMP.
  EXPECT_EQ(brackets(root), "아니 [SCOMP _/이 [COMP 선생님/도]]");
  // After word choice the meta name "_" has become the Korean word.
  root = tree("DECL ADJ kword=_ name=be +NEG\n  SUBJ PRON kword=그\n  SCOMP NOUN kword=선생님 fword=_\n");
  copy_field(root->cp, W("이다").c_str());
  transfer_copula_negation(root);
  EXPECT_EQ(brackets(root), "아니 [SUBJ 그] [SCOMP 선생님/이]");
  // The negation is now in the word 아니, so the feature is cleared. Left at 1, it would ask for the
  // same negation again.
  EXPECT_EQ(tree_feature(root, sym::NEG), 0);
  // A negated predicate with a word of its own is no copula to negate.
  root = tree("DECL ADJ kword=아프 name=be +NEG\n  SCOMP NOUN kword=선생님 fword=_\n");
  copy_field(root->cp, W("이다").c_str());
  transfer_copula_negation(root);
  EXPECT_EQ(brackets(root), "아프 [SCOMP 선생님/_]");
  // Without a complement nothing changes.
  root = tree("DECL ADJ kword=_ name=be +NEG\n  SUBJ PRON kword=그\n");
  root->meta = meta("_");
  copy_field(root->cp, W("이다").c_str());
  transfer_copula_negation(root);
  EXPECT_EQ(brackets(root), "_ [SUBJ 그]");
  // Nothing could take the negation over, so the feature has to stay set.
  EXPECT_EQ(tree_feature(root, sym::NEG), 1);
}

// A definite noun gets 그 only when it repeats a noun an indefinite one said
// before it in the sentence brought in to an account of one event (the
// clause is past); the unique, specific, named and counted ones never do,
// nor one that repeats a definite noun.
TEST_F(ShapingTest, DefiniteDeterminers) {
  struct Case {
    const char *id;
    const char *earlier;  // the subject said first (position 1), or null
    const char *noun;     // the definite object at position 5, with its children
    const char *expect;   // the object after the step
  };
  // Four of these get 그: repeated-noun, minus-def-counts, describing-word-repeated and
  // time-concrete. The others differ from them in one respect or another, such as no earlier
  // mention, a mention after the noun, or something added to the noun that already tells which one
  // is meant. minus-def-counts shows that -DEF is treated like +DEF here.
  const Case cases[] = {
      {"first-mention", nullptr, "OBJ NOUN kword=책 name=book +DEF position=5\n", "책"},
      {"repeated-noun", "NOUN kword=책 name=book +INDEF position=1", "OBJ NOUN kword=책 name=book +DEF position=5\n",
       "책 [ARTMODS 그]"},
      {"minus-def-counts", "NOUN kword=책 name=book +INDEF position=1", "OBJ NOUN kword=책 name=book -DEF position=5\n",
       "책 [ARTMODS 그]"},
      // "the book ... the book": said bare again, it can only be the same.
      {"definite-repeated", "NOUN kword=책 name=book +DEF position=1", "OBJ NOUN kword=책 name=book +DEF position=5\n",
       "책"},
      {"another-noun-before", "NOUN kword=펜 name=pen position=1", "OBJ NOUN kword=책 name=book +DEF position=5\n",
       "책"},
      {"same-noun-after", "NOUN kword=책 name=book position=7", "OBJ NOUN kword=책 name=book +DEF position=5\n", "책"},
      {"indefinite-repeated", "NOUN kword=책 name=book position=1", "OBJ NOUN kword=책 name=book position=5\n", "책"},
      {"describing-word-repeated", "NOUN kword=책 name=book +INDEF position=1\n    AMODS ADJ kword=크 name=big position=0",
       "OBJ NOUN kword=책 name=book +DEF position=5\n    AMODS ADJ kword=크 name=big position=4\n",
       "책 [AMODS 크] [ARTMODS 그]"},
      // "the original book" after "a book" is another book.
      {"describing-word-added", "NOUN kword=책 name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n    AMODS ADJ kword=원래 name=original position=4\n",
       "책 [AMODS 원래]"},
      // "book" of "a book list" names a kind, not a book to refer back to.
      {"first-word-of-a-compound", "NOUN kword=목록 name=list position=2\n    NMODS NOUN kword=책 name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n", "책"},
      // "the book list" as one word of the dictionary keeps "book" as its English word.
      {"compound-in-one-word", "NOUN kword=\"책 목록\" name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n", "책"},
      {"same-repeated", "NOUN kword=책 name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n    AMODS ADJ kword=같 name=same position=4\n", "책 [AMODS 같]"},
      {"other-repeated", "NOUN kword=책 name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n    AMODS ADJ kword=다른 name=other position=4\n",
       "책 [AMODS 다른]"},
      {"unique-moon", "NOUN kword=달 name=moon position=1", "OBJ NOUN kword=달 name=moon +DEF position=5\n", "달"},
      {"unique-korean-word", "NOUN kword=세기 name=age position=1", "OBJ NOUN kword=세기 name=age +DEF position=5\n",
       "세기"},
      {"relative-clause", "NOUN kword=책 name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n    RELCL VERB kword=사\n", "책 [RELCL 사]"},
      {"prepositional-modifier", "NOUN kword=책 name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n    ADJUNCT NOUN kword=탁자 fword=위의\n",
       "책 [ADJUNCT 탁자/위의]"},
      {"proper-noun-below", "NOUN kword=책 name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n    NMODS NOUN kword=서울 +PRNOUN\n", "책 [NMODS 서울]"},
      {"time-not-concrete", "NOUN kword=날 name=day position=1", "OBJ NOUN kword=날 name=day +DEF +TIME position=5\n",
       "날"},
      {"time-concrete", "NOUN kword=날 name=day +INDEF position=1",
       "OBJ NOUN kword=날 name=day +DEF +TIME -CONCRETE position=5\n", "날 [ARTMODS 그]"},
      {"number", "NOUN kword=셋 name=three position=1", "OBJ NOUN kword=셋 name=three +DEF +KNUM position=5\n", "셋"},
      {"superlative-first-child", "NOUN kword=책 name=book position=1",
       "OBJ NOUN kword=책 name=book +DEF position=5\n    MODS ADJ kword=좋 +SUPER\n", "책 [MODS 좋]"},
      {"no-english-word", "NOUN kword=책 position=1", "OBJ NOUN kword=책 +DEF position=5\n", "책"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The sentence is built around one past verb at position 3, because the step works on accounts
    // of past events. The earlier noun is the subject at its own position, and the object sits at
    // 5. The two spaces put before the noun make it a child of the verb, and the lines inside the
    // case texts that begin with four spaces become children of that noun.
    std::string text = "DECL VERB kword=보 name=see +PAST position=3\n";
    if (c.earlier != nullptr) text += std::string("  SUBJ ") + c.earlier + "\n";
    text += std::string("  ") + c.noun;
    treenode *root = tree(text.c_str());
    ASSERT_NE(root, nullptr);
    translate_determiner(root);
    // Looks the object up by its relation, since it is the first child in the case without an
    // earlier noun and the second one otherwise.
    const treenode *object = root->child;
    while (object != nullptr && object->relation != sym::OBJ) object = object->next;
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(brackets(object), c.expect);
  }
}

// The noun repeated may stand deep in another branch of the tree.
TEST_F(ShapingTest, DefiniteNounRepeatsANounInAClauseBefore) {
  treenode *root = tree(
      "DECL VERB kword=열 name=open +PAST position=6\n"
      "  ADVCL VERB kword=고르 name=choose +PAST position=2\n"
      "    OBJ NOUN kword=파일 name=file +INDEF position=3\n"
      "  OBJ NOUN kword=파일 name=file +DEF position=8\n"
      "  SUBJ NOUN kword=사용자 name=user +DEF position=5\n");
  ASSERT_NE(root, nullptr);
  translate_determiner(root);
  // Position in the sentence counts, not place in the tree. 파일 at position 3 lies one level down
  // in the adverbial clause, yet it comes before the object at position 8, which therefore gets 그.
  // 사용자 is definite too, but nothing before position 5 names a user.
  EXPECT_EQ(brackets(root), "열 [ADVCL 고르 [OBJ 파일]] [OBJ 파일 [ARTMODS 그]] [SUBJ 사용자]");
}

TEST_F(ShapingTest, VerbAnaphora) {
  treenode *root = tree(
      "DECL VERB kword=하 name=do +VANAPR\n"
      "  SUBJ PRON kword=그 name=he\n"
      "  OBJ NOUN kword=일 +VANAPR\n");
  // The adverb 그렇게 is added behind the children that are there, so it is the third child. The
  // object 일 carries the same feature but is a noun and gets no adverb of its own.
  transfer_anaphora(root);
  EXPECT_EQ(brackets(root), "하 [SUBJ 그] [OBJ 일] [MODS 그렇게]");
  EXPECT_EQ(root->child->next->next->POS, sym::ADV);
}

// A "do" standing for the predicate before it gets the adverb; a "do" with
// anything else to say does not.
TEST_F(ShapingTest, BareDoIsAProVerb) {
  struct Case {
    const char *id, *tree, *expect;
  };
  // A conjunction such as 그리고 does not count as something else to say, so "and he did" still gets
  // 그렇게. An object or an adverb does count and keeps it out. The last case satisfies both ways of
  // asking for the adverb, by VANAPR and by being a bare "do", and must still get it once.
  const Case cases[] = {
      {"and-he-did",
       "DECL VERB kword=하 name=do +DOVERB +PAST\n  MODS CONJ kword=그리고 name=and\n  SUBJ PRON kword=그\n",
       "하 [MODS 그리고] [SUBJ 그] [MODS 그렇게]"},
      {"did-it", "DECL VERB kword=하 name=do +DOVERB\n  SUBJ PRON kword=그\n  OBJ PRON kword=그것\n",
       "하 [SUBJ 그] [OBJ 그것]"},
      {"did-well", "DECL VERB kword=하 name=do +DOVERB\n  SUBJ PRON kword=그\n  MODS ADV kword=잘\n",
       "하 [SUBJ 그] [MODS 잘]"},
      {"other-verb", "DECL VERB kword=떠나 name=leave\n  SUBJ PRON kword=그\n", "떠나 [SUBJ 그]"},
      {"already-marked", "DECL VERB kword=하 name=do +DOVERB +VANAPR\n  SUBJ PRON kword=그\n",
       "하 [SUBJ 그] [MODS 그렇게]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    transfer_anaphora(root);
    EXPECT_EQ(brackets(root), c.expect);
  }
}

// ---- numbers ----

TEST_F(ShapingTest, NumberExpressions) {
  struct Case {
    const char *id, *tree;
    const char *english;      // English word of the number node after the step
    const char *expect;       // its Korean word
    int pos;                  // its part of speech after the step
  };
  // The year cases change one thing at a time: 1999 with 에 gets 년, and with PLUR it gets 년대, while
  // a comma, a missing particle or a value like 2600 leaves the digits bare. Where a number counts
  // a noun, the noun picks the numeral: 책 takes the native 세, 세기 the Sino-Korean 삼, 분 the digit 5.
  // For "$5" the sign leaves the English word and comes back as 달러 in the Korean one.
  const Case cases[] = {
      {"year", "DECL VERB kword=태어나 name=bear\n  ADJUNCT NOUN name=1999 fword=에 +KNUM\n", "1999", "1999년",
       sym::NOUN},
      {"decade-plural", "DECL VERB kword=오 name=come\n  ADJUNCT NOUN name=1990 fword=에 +KNUM +PLUR\n", "1990",
       "1990년대", sym::NOUN},
      {"year-with-comma", "DECL VERB kword=오\n  ADJUNCT NOUN name=1,999 fword=에 +KNUM\n", "1,999", "1,999",
       sym::NOUN},
      {"year-without-particle", "DECL VERB kword=오\n  OBJ NOUN name=1999 +KNUM\n", "1999", "1999", sym::NOUN},
      {"beyond-years", "DECL VERB kword=오\n  ADJUNCT ADJ name=2600 fword=에 +KNUM\n", "2600", "2600", sym::NOUN},
      {"dollars", "DECL VERB kword=들 name=cost\n  OBJ NOUN name=$5 surface=$5 +KNUM\n", "5", "5 달러", sym::NOUN},
      {"three-books", "OBJ NOUN kword=책 name=book\n  NMODS ADJ name=three +KNUM\n", "three", "세", sym::DET},
      {"sino-counter", "OBJ NOUN kword=세기 name=century\n  NMODS ADJ name=three +KNUM\n", "three", "삼",
       sym::DET},
      {"digit-counter", "OBJ NOUN kword=분 name=minute\n  NMODS ADJ name=five +KNUM\n", "five", "5", sym::DET},
      {"subject-one", "DECL VERB kword=일하 name=work\n  SUBJ PRON name=one +KNUM\n", "one", "사람", sym::PRON},
      {"subject-one-of-be", "DECL ADJ kword=_ name=be\n  SUBJ PRON name=One +KNUM\n", "One", "하나", sym::PRON},
      {"ordinal-counter", "OBJ NOUN kword=책 name=book\n  NMODS ADJ name=second +KNUM +ORDNUM\n", "second",
       "두 번째", sym::DET},
      {"ordinal-first", "OBJ NOUN kword=열 name=column\n  NMODS ADJ name=one +KNUM +ORDNUM\n", "one", "첫 번째",
       sym::DET},
      // The first line or page is the bare 첫.
      {"ordinal-first-line", "OBJ NOUN kword=줄 name=line\n  NMODS ADJ name=one +KNUM +ORDNUM\n", "one", "첫",
       sym::DET},
      // The word analysis hands on the ordinal words themselves; the numerals know only cardinals.
      {"ordinal-word-first", "OBJ NOUN kword=셀 name=cell\n  NMODS ADJ name=first +KNUM +ORDNUM\n", "first",
       "첫 번째", sym::DET},
      {"ordinal-word-third", "OBJ NOUN kword=파일 name=file\n  NMODS ADJ name=third +KNUM +ORDNUM\n", "third",
       "세 번째", sym::DET},
      {"ordinal-word-twelfth", "OBJ NOUN kword=줄 name=line\n  NMODS ADJ name=twelfth +KNUM +ORDNUM\n", "twelfth",
       "열두 번째", sym::DET},
      {"ordinal-word-twentieth", "OBJ NOUN kword=줄 name=line\n  NMODS ADJ name=twentieth +KNUM +ORDNUM\n",
       "twentieth", "스무 번째", sym::DET},
      {"no-ordinal-keeps-its-word", "OBJ NOUN kword=줄 name=line\n  NMODS ADJ kword=둘 name=both +KNUM +ORDNUM\n",
       "both", "둘", sym::ADJ},
      {"adjective-conjunct", "OBJ CONJ kword=_\n  CMODS ADJ name=one +KNUM\n", "one", "하나의", sym::ADJ},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    transfer_number_exp(root);
    treenode *number = nullptr;
    // Follows first children only, which is enough because the number is either the root's first
    // child or lower on that path in these trees. If several nodes on the path were numbers, the
    // lowest would be taken.
    for (treenode *n = root; n != nullptr; n = n->child)
      if (tree_feature(n, sym::KNUM) != 0) number = n;
    ASSERT_NE(number, nullptr);
    EXPECT_STREQ(number->name, c.english);
    EXPECT_EQ(U(number->key), c.expect);
    EXPECT_EQ(number->POS, c.pos);
  }
}

// A counted noun takes its number after it with the counter of what it
// counts; a unit takes digits straight before it; a number it cannot count
// stays where it was.
TEST_F(ShapingTest, CountedNounTakesItsNumberAfterIt) {
  struct Case {
    const char *id, *tree, *expect;
    bool number_stays;
  };
  // Digits are written close to their counter (2개, 1,000개) and number words apart from it (세 명).
  // The counter comes from the noun: 명 for people, 마리 for animals, 권 for books and 개 for a plain
  // thing. A unit is not counted by something else but becomes the counter itself, so 분 with 5
  // gives 5분. In people-native the number stays a child, and yet the noun changes, from 사람들 to 사람.
  const Case cases[] = {
      {"digits-of-things", "OBJ NOUN kword=파일 name=file\n  NMODS NOUN kword=2 name=2 +KNUM\n", "파일 2개", false},
      {"thousands", "OBJ NOUN kword=파일 name=file\n  NMODS NOUN kword=1,000 name=1,000 +KNUM\n", "파일 1,000개",
       false},
      {"native-people", "SUBJ NOUN kword=사용자 name=user +HUMAN +ANIM\n  AMODS DET kword=세 name=three +KNUM\n",
       "사용자 세 명", false},
      {"animals", "OBJ NOUN kword=고양이 name=cat +ANIM\n  NMODS NOUN kword=2 name=2 +KNUM\n", "고양이 2마리", false},
      {"own-counter", "OBJ NOUN kword=책 name=book\n  AMODS DET kword=세 name=three +KNUM\n", "책 세 권", false},
      {"unit-digits", "OBJ NOUN kword=분 name=minute +TIME\n  NMODS NOUN kword=5 name=5 +KNUM\n", "5분", false},
      {"day-digits", "OBJ NOUN kword=날 name=day +TIME\n  NMODS NOUN kword=10 name=10 +KNUM\n", "10일", false},
      // Days in words are counted in digits too (세 날 is no Korean), one day is 하루.
      {"days-in-words", "OBJ NOUN kword=날 name=day +TIME\n  AMODS DET kword=세 name=three +KNUM\n", "3일", false},
      {"twenty-one-days", "OBJ NOUN kword=날 name=day +TIME\n  AMODS DET kword=스물한 name=twenty-one +KNUM\n",
       "21일", false},
      {"one-day", "SCOMP NOUN kword=날 name=day +TIME\n  AMODS DET kword=한 name=one +KNUM\n", "하루", false},
      // "One day, he came": some day, not a count.
      {"one-day-adverb", "MODS NOUN kword=날 name=day +TIME\n  AMODS DET kword=한 name=one +KNUM\n", "날", true},
      {"unit-native", "OBJ NOUN kword=시간 name=hour +TIME\n  AMODS DET kword=두 name=two +KNUM\n", "시간", true},
      {"people-digits", "SUBJ NOUN kword=사람들 name=people\n  NMODS NOUN kword=3 name=3 +KNUM\n", "3명", false},
      {"people-native", "SUBJ NOUN kword=사람들 name=people\n  AMODS DET kword=세 name=three +KNUM\n", "사람", true},
      {"ordinal", "OBJ NOUN kword=파일 name=file\n  NMODS DET kword=두 name=second +KNUM +ORDNUM\n", "파일", true},
      {"english-noun", "OBJ NOUN kword=m name=m\n  NMODS NOUN kword=0 name=0 +KNUM\n", "m", true},
      {"not-a-numeral", "OBJ NOUN kword=파일 name=file\n  NMODS NOUN kword=3.5 name=3.5 +KNUM\n", "파일", true},
      {"too-long", "OBJ NOUN kword=스프레드시트파일 name=file\n  NMODS NOUN kword=123,456,789,012 name=123,456,789,012 +KNUM\n",
       "스프레드시트파일", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    join_counted_numbers(root);
    EXPECT_EQ(U(root->key), c.expect);
    // When the number has gone into the noun's word its node is removed, so a child left over
    // means that the number was not joined. This works because the number is the only child in
    // these trees.
    EXPECT_EQ(root->child != nullptr, c.number_stays);
    if (!c.number_stays) {
      EXPECT_EQ(tree_feature(root, sym::INDEF), 1);  // counted things are new
    }
  }
  // "the 2 files": the definite noun stays definite.
  treenode *root = tree("OBJ NOUN kword=파일 name=file +DEF\n  NMODS NOUN kword=2 name=2 +KNUM\n");
  join_counted_numbers(root);
  EXPECT_EQ(U(root->key), "파일 2개");
  EXPECT_EQ(tree_feature(root, sym::INDEF), 0);
}

// A count of things from two to ten stays before the noun as its
// determiner, with 개의 or 가지 where Korean wants them; the counts that
// stand apart are joined to the noun as before.
TEST_F(ShapingTest, NumeralStandsBeforeTheThingsItCounts) {
  struct Case {
    const char *id, *tree;
    const char *noun;    // the Korean word of the counted noun after the step
    const char *number;  // the number's Korean word, or null when it went into the noun
  };
  // Two stands bare before the noun, while five needs 개의. Two also takes 개의 once another adjective
  // describes the noun, as in described. One and eleven lie outside the range from two to ten and
  // go into the noun with 개. In bound-after it is the particle " 이상" that forces the joining,
  // since the same noun and number without it stay apart.
  const Case cases[] = {
      {"two-things", "OBJ NOUN kword=셀 name=cell\n  AMODS DET kword=두 name=two +KNUM\n", "셀", "두"},
      {"five-things", "OBJ NOUN kword=셀 name=cell\n  AMODS DET kword=다섯 name=five +KNUM\n", "셀", "다섯 개의"},
      {"kinds", "OBJ NOUN kword=방법 name=way\n  AMODS DET kword=세 name=three +KNUM\n", "방법", "세 가지"},
      {"described", "OBJ NOUN kword=셀 name=cell\n  AMODS ADJ kword=빈 name=empty\n  AMODS DET kword=두 name=two +KNUM\n",
       "셀", "두 개의"},
      {"all-follows", "OBJ NOUN kword=테두리 name=border\n  AMODS DET kword=모든 name=all\n  NMODS DET kword=네 name=four +KNUM\n",
       "테두리 모두", "네"},
      {"one", "OBJ NOUN kword=셀 name=cell\n  AMODS DET kword=한 name=one +KNUM\n", "셀 한 개", nullptr},
      {"eleven", "OBJ NOUN kword=셀 name=cell\n  AMODS DET kword=열한 name=eleven +KNUM\n", "셀 열한 개", nullptr},
      {"bound-after", "OBJ NOUN kword=셀 name=cell fword=\" 이상\"\n  AMODS DET kword=두 name=two +KNUM\n", "셀 두 개",
       nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    join_counted_numbers(root);
    EXPECT_EQ(U(root->key), c.noun);
    treenode *number = nullptr;
    // Searches all the children, because the number may stand behind another modifier, as it does
    // in described and all-follows.
    for (treenode *n = root->child; n != nullptr; n = n->next)
      if (tree_feature(n, sym::KNUM) != 0) number = n;
    if (c.number == nullptr) {
      EXPECT_EQ(number, nullptr);
    } else {
      ASSERT_NE(number, nullptr);
      EXPECT_EQ(U(number->key), c.number);
      for (const treenode *n = root->child; n != nullptr; n = n->next)
        EXPECT_STRNE(n->name, "all");  // "all" went into the noun as 모두
    }
  }
  // Things said to be there take 개의: 세 개의 탭이 있습니다.
  treenode *root = tree("DECL VERB kword=있다 name=have\n  SCOMP NOUN kword=탭 name=tab\n    NMODS DET kword=세 name=three +KNUM\n");
  join_counted_numbers(root);
  ASSERT_NE(root->child, nullptr);
  ASSERT_NE(root->child->child, nullptr);
  EXPECT_EQ(U(root->child->child->key), "세 개의");
}

// "first" read as the adverb of a number is where a count begins (처음 세),
// and with "one" the ordinal of a thing (첫 번째 것).
TEST_F(ShapingTest, FirstOfACountOrOfOne) {
  struct Case {
    const char *id, *tree, *number, *first;
  };
  // In the first case the count itself is the root and "first" its child, which turns into 처음.
  // With a definite "one" the root stops being a number word and becomes 것, and "first" becomes
  // its ordinal. The last tree is the same as first-one except for the missing DEF, and both of
  // its words stay.
  const Case cases[] = {
      {"first-of-count", "AMODS DET kword=세 name=three +KNUM\n  MODS ADV kword=먼저 name=first\n", "세", "처음"},
      {"first-one", "OBJ NOUN kword=하나 name=one +KNUM +DEF\n  MODS ADV kword=먼저 name=first\n", "것", "첫 번째"},
      {"second-one", "OBJ NOUN kword=하나 name=one +KNUM +DEF\n  MODS ADV kword=\"두 번째\" name=second +KNUM +ORDNUM\n",
       "것", "두 번째"},
      // "first" as a step done before keeps its 먼저 when no count follows.
      {"one-indefinite", "OBJ NOUN kword=하나 name=one +KNUM\n  MODS ADV kword=먼저 name=first\n", "하나", "먼저"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    join_counted_numbers(root);
    EXPECT_EQ(U(root->key), c.number);
    ASSERT_NE(root->child, nullptr);
    EXPECT_EQ(U(root->child->key), c.first);
  }
}

// "a loaf of bread": the measure counts what it holds (빵 한 덩어리); a piece
// of something not cut into pieces stays as it was (조언 한 조각 is not said).
TEST_F(ShapingTest, MeasureCountsWhatItHolds) {
  struct Case { const char *id, *tree, *expect; bool content_stays; };
  // The measure's node takes in the word of its content, then 한 and the counter, and the content's
  // own node goes away. "piece" has no fixed counter: cake gives 조각 and paper gives 장. "the cup of
  // tea" is definite and so is not counted, which leaves its content in place.
  const Case cases[] = {
      {"loaf", "SCOMP NOUN kword=덩어리 name=loaf +INDEF\n  POSS NOUN kword=빵 name=bread eword=of\n", "빵 한 덩어리",
       false},
      {"piece-of-cake", "SCOMP NOUN kword=조각 name=piece +INDEF\n  POSS NOUN kword=케이크 name=cake eword=of\n",
       "케이크 한 조각", false},
      {"piece-of-paper", "OBJ NOUN kword=조각 name=piece +INDEF\n  POSS NOUN kword=종이 name=paper eword=of\n",
       "종이 한 장", false},
      {"piece-of-advice", "OBJ NOUN kword=조각 name=piece +INDEF\n  POSS NOUN kword=조언 name=advice eword=of\n",
       "조각", true},
      {"piece-of-software", "OBJ NOUN kword=조각 name=piece +INDEF\n  POSS NOUN kword=소프트웨어 name=software eword=of\n",
       "조각", true},
      {"the-cup", "SUBJ NOUN kword=컵 name=cup +DEF\n  POSS NOUN kword=차 name=tea eword=of\n", "컵", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    join_counted_numbers(root);
    EXPECT_EQ(U(root->key), c.expect);
    // The content is the only child, so an empty child list shows that it went into the word.
    EXPECT_EQ(root->child != nullptr, c.content_stays);
  }
}

// "be" with coordinated adjectives becomes their coordination: the
// adjectives are the predicates; anything else keeps its "be".
TEST_F(ShapingTest, BeWithCoordinatedAdjectivesBecomesTheirCoordination) {
  const char kPoorButHappy[] =
      "DECL VERB kword=be하 name=be +PAST\n"
      "  SUBJ PRON kword=그 name=he\n"
      "  COMP ADJ kword=_ name=and +COORDED +CCONJ\n"
      "    CMODS ADJ kword=가난하 fword=지만 name=poor\n"
      "    CMODS ADJ kword=행복하 fword=_ name=happy\n";
  treenode *root = tree(kPoorButHappy);
  // The return value tells whether the tree was changed: 1 here, 0 for the trees further down.
  EXPECT_EQ(spread_coordinated_complement(root), 1);
  EXPECT_STREQ(root->key, "_");
  EXPECT_EQ(root->POS, sym::ADJ);
  EXPECT_EQ(tree_feature(root, sym::COORDED), 1);
  std::string shape;
  // The COMP node between "be" and the adjectives must be gone. Its two conjuncts now stand beside
  // the subject and in their old order, and their parent links have to name the root, since a
  // stale one would still point at the removed node.
  for (treenode *c = root->child; c != nullptr; c = c->next) {
    EXPECT_EQ(c->parent, root);
    shape += std::string(symbol_name(c->relation)) + ":" + c->name + " ";
  }
  EXPECT_EQ(shape, "SUBJ:he CMODS:poor CMODS:happy ");
  // 가난했지만: the conjunct before 지만 says the past; the last takes it
  // from the sentence's ending.
  EXPECT_EQ(tree_feature(root->child->next, sym::PAST), 1);
  EXPECT_EQ(tree_feature(root->child->next->next, sym::PAST), 0);

  struct Case {
    const char *id, *tree;
  };
  const Case unchanged[] = {
      {"noun-conjunct", "DECL VERB kword=be하 name=be\n  COMP ADJ kword=_ name=and +COORDED\n"
                        "    CMODS ADJ kword=가난하 fword=고 name=poor\n    CMODS NOUN kword=교사 name=teacher\n"},
      {"single-adjective", "DECL ADJ kword=행복하 name=be\n  SUBJ PRON kword=그 name=he\n"},
      {"other-verb", "DECL VERB kword=보이 name=seem\n  COMP ADJ kword=_ name=and +COORDED\n"
                     "    CMODS ADJ kword=가난하 fword=고 name=poor\n    CMODS ADJ kword=행복하 name=happy\n"},
  };
  for (const Case &c : unchanged) {
    SCOPED_TRACE(c.id);
    treenode *r = tree(c.tree);
    // The word is copied before the call, because r->key is a field of the node and would change
    // along with it if the step wrote there.
    const std::string key = r->key;
    EXPECT_EQ(spread_coordinated_complement(r), 0);
    EXPECT_EQ(r->key, key);
  }
}

// A negated "be" leaves no word to carry its negation once the adjectives
// are the predicates (it once stayed, and "be" came out in English:
// 빨갛지만 파란 것을 be하지 않습니다): the adjectives it denies carry it.
TEST_F(ShapingTest, NegatedBeHandsItsNegationToTheAdjectivesItDenies) {
  struct Case {
    const char *conj;
    const char *expect;  // per conjunct: N when negated, then its connective
  };
  // Each text lists the two adjectives in order, with N for a negated one followed by its
  // connective. "but" negates the first alone and also replaces its 지만 with 고. "or" and "nor"
  // negate both, and "and" negates the last one alone, so that 않 follows the whole pair.
  const Case cases[] = {
      // not red but blue: 빨갛지 않고 파랗습니다.
      {"but", "N고 _"},
      // not rich or poor, neither rich nor poor: 부유하지 않고 가난하지 않습니다.
      {"or", "N고 N_"},
      {"nor", "N고 N_"},
      // not big and heavy: 크고 무겁지 않습니다, as coordinated verbs say it.
      {"and", "고 N_"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.conj);
    // Builds the four trees from one pattern. They differ in the surface word and in the first
    // adjective's particle, which is 지만 for "but" and 고 for the rest.
    const std::string text = std::string("DECL VERB kword=be하 name=be +NEG\n  SUBJ PRON kword=그것 name=it\n") +
                             "  COMP ADJ kword=_ name=and surface=" + c.conj + " +COORDED +CCONJ\n" +
                             "    CMODS ADJ kword=빨갛 fword=" + (std::strcmp(c.conj, "but") == 0 ? "지만" : "고") +
                             " name=red\n    CMODS ADJ kword=파랗 fword=_ name=blue\n";
    treenode *root = tree(text.c_str());
    EXPECT_EQ(spread_coordinated_complement(root), 1);
    EXPECT_STREQ(root->key, "_");
    // The feature on "be" is cleared here, since its meaning now lies on the adjectives. Left in
    // place, the sentence would be negated twice.
    EXPECT_EQ(tree_feature(root, sym::NEG), 0);
    std::string shape;
    // Starts at the second child because the first is the subject. This holds only after the step,
    // when the adjectives have moved up to be children of the root.
    for (treenode *a = root->child->next; a != nullptr; a = a->next)
      shape += std::string(tree_feature(a, sym::NEG) == 1 ? "N" : "") + U(a->particle) + (a->next ? " " : "");
    EXPECT_EQ(shape, c.expect);
  }
}

// "It cannot be red and blue": the negation is the modal's (빨갛고 파랄 리가
// 없습니다), so it stays on "be" with the modal and no adjective takes it.
TEST_F(ShapingTest, NegationOfAModalStaysWithIt) {
  treenode *root = tree(
      "DECL VERB kword=be하 name=be auxverb=can +NEG +HAVEAUX\n  SUBJ PRON kword=그것 name=it\n"
      "  COMP ADJ kword=_ name=and surface=and +COORDED +CCONJ\n"
      "    CMODS ADJ kword=빨갛 fword=고 name=red\n    CMODS ADJ kword=파랗 fword=_ name=blue\n");
  // The tree is still reshaped, as the return value shows; only the negation is treated
  // differently. What sets this tree apart from the ones above is the auxiliary "can" with
  // HAVEAUX.
  EXPECT_EQ(spread_coordinated_complement(root), 1);
  EXPECT_EQ(tree_feature(root, sym::NEG), 1);
  // Compares against 1 and not with 0, so an explicit minus on an adjective is accepted as well.
  for (treenode *a = root->child->next; a != nullptr; a = a->next) EXPECT_NE(tree_feature(a, sym::NEG), 1);
}

// A meaning too long for the word field keeps its predicate: the words
// before the last one are written before the node.
TEST_F(ShapingTest, LongMeaningKeepsItsLastWord) {
  struct Case {
    const char *id, *meaning, *key, *prefword;
  };
  // A meaning that fits goes into the key whole. Otherwise it is split at its last space: 클릭하
  // becomes the key, since it carries the ending, and the words before it go to prefword. A single
  // word that is too long has no space to split at, so both fields stay empty instead of holding
  // part of a word.
  const Case cases[] = {
      {"fits", "오른쪽 클릭하", "오른쪽 클릭하", ""},
      {"verb-kept", "마우스 오른쪽 버튼으로 클릭하", "클릭하", "마우스 오른쪽 버튼으로"},
      {"one-long-word", "마우스오른쪽버튼으로클릭하기능", "", ""},
      {"empty", "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *n = tree("OBJ VERB name=right-click\n");
    const std::string meaning = W(c.meaning);
    set_meaning_key(n, meaning.c_str());
    EXPECT_EQ(U(n->key), c.key);
    EXPECT_EQ(U(n->prefword), c.prefword);
  }
  // Words already waiting before the node stay; the meaning is cut after
  // its last whole word that fits.
  treenode *n = tree("OBJ VERB name=right-click\n");
  copy_field(n->prefword, W("빨리").c_str());
  set_meaning_key(n, W("마우스 오른쪽 버튼으로 클릭하").c_str());
  EXPECT_EQ(U(n->prefword), "빨리");
  // Here prefword is taken by 빨리, so the words before 클릭하 have nowhere to go. The key then holds
  // the first three words, and the predicate is the part left out.
  EXPECT_EQ(U(n->key), "마우스 오른쪽 버튼으로");
}

TEST_F(ShapingTest, DecimalAloneIsOfNoClassAndKeepsItsWord) {
  // The word x has no link with 3.5, so a step that wrote anything to the key would show at once.
  treenode *root = tree("OBJ NOUN kword=x name=3.5 +KNUM\n");
  transfer_number_exp(root);
  EXPECT_STREQ(root->key, "x");
}

TEST_F(ShapingTest, DigitNumbersOfWordsWithoutTheIntConversion) {
  struct Case {
    const char *id, *kword, *expect;
  };
  // With DGTNUM the number is read from English words in the key and written back as digits. "ten
  // trillion" is 10 times 1000000000000, which gives 14 digits, far above the 2147483647 that a
  // 32-bit int can hold, so the value cannot have gone through one. "abc" is no number and is left
  // alone.
  const Case cases[] = {
      {"number-word", "three", "3"},
      {"no-number-keeps-its-word", "abc", "abc"},
      {"beyond-int", "ten trillion", "10000000000000"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The word is put in quotes because "ten trillion" contains a space, which would otherwise end
    // the value.
    treenode *root = tree(std::string("OBJ NOUN name=three +KNUM +DGTNUM kword=\"") + c.kword + "\"\n");
    transfer_number_exp(root);
    EXPECT_STREQ(root->key, c.expect);
  }
}

TEST_F(ShapingTest, NumberClasses) {
  struct Case {
    const char *text;
    int word_class, text_class;
  };
  // The word and the text classifier can disagree: 3.5 is class 2 as a word and class 0 as a text,
  // but followed by "million" the text is class 8. A mix such as 12a has no class in either, and
  // the same goes for the empty text.
  const Case cases[] = {
      {"12", 1, 1},    {"1,250", 1, 1},  {"3.5", 2, 0},   {"three", 4, 4},     {"hundred", 4, 4},
      {"abc", 0, 0},   {"", 0, 0},       {"12a", 0, 0},   {"3 million", 0, 8}, {"three hundred", 0, 4},
      {"3.5 million", 0, 8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // The word classifier is meant for a single word, so texts with a space are not given to it.
    // The 0 in their word column is never compared.
    if (std::strchr(c.text, ' ') == nullptr) {
      EXPECT_EQ(classify_number_word(c.text), c.word_class);
    }
    EXPECT_EQ(classify_number_text(c.text), c.text_class);
  }
  EXPECT_EQ(has_comma("1,250"), 1);
  EXPECT_EQ(has_comma("1250"), 0);
}

TEST_F(ShapingTest, HeadWordModes) {
  struct Case {
    const char *kword, *features;
    int mode, forms;
  };
  // The modes go with the numerals that NumberExpressions expects: 책 has mode 1 there and takes 세,
  // 세기 has 2 and takes 삼, 분 has 4 and takes the digit 5. The same word can have two modes: 일 is 5
  // by itself and 2 once it is marked UNIT, and its forms value drops from 1 to 0 with it.
  const Case cases[] = {
      {"년", "", 4, 1},  {"개월", "", 4, 1}, {"시", "", 1, 1}, {"사람", "", 1, 1}, {"도", "", 4, 1}, {"일", "", 5, 1},   {"일", " +UNIT", 2, 0}, {"분", "", 4, 1},
      {"세기", "", 2, 0}, {"권", "", 1, 1},   {"중", "", 0, 1},   {"책", "", 1, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.kword);
    treenode *head = tree(std::string("OBJ NOUN kword=") + c.kword + c.features + "\n");
    // Starts at -1, a value the table does not expect, so a call that fails to set it is noticed.
    int forms = -1;
    EXPECT_EQ(head_word_numeral_mode(head, &forms), c.mode);
    EXPECT_EQ(forms, c.forms);
  }
  int forms = -1;
  // Without a head word the answer is the same pair as for 책, mode 1 and forms 1, so a number that
  // stands alone is treated like one that counts plain things.
  EXPECT_EQ(head_word_numeral_mode(nullptr, &forms), 1);
  EXPECT_EQ(forms, 1);
}

TEST_F(ShapingTest, NativeOrdinalForms) {
  struct Case {
    const char *in, *out;
  };
  // The whole text is rewritten in place as an ordinal. One has a word of its own, 첫, whether it
  // comes as 하나 or as 한. Some numerals change before 번째: 둘 to 두, 셋 to 세, 스물 to 스무, and the same at
  // the end of a compound, so 열둘 gives 열두. 다섯 keeps its form.
  const Case cases[] = {{"하나", "첫 번째"}, {"한", "첫 번째"}, {"둘", "두 번째"}, {"열둘", "열두 번째"},
                        {"셋", "세 번째"}, {"스물", "스무 번째"}, {"다섯", "다섯 번째"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in);
    char text[64];
    copy_field(text, W(c.in).c_str());
    native_numeral_forms(text);
    EXPECT_EQ(U(text), c.out);
  }
  // A text that would not fit is left as it is.
  char small[8];
  copy_field(small, W("다섯").c_str());
  native_numeral_forms(small);
  EXPECT_EQ(U(small), "다섯");
}

// ---- repairs ----

TEST_F(ShapingTest, FrontedAdverbialsGetANewRoot) {
  struct Case {
    const char *id, *tree, *expect;
  };
  // The fronted adverbials become the first children of a new "_" root, and the old sentence
  // follows them with its relation. At the start, a MODS needs a sentence-begin mark, as the
  // unmarked 일찍 shows, unless an adjunct was already moved before it. A question word stops the
  // move. At the end, the run of children marked COMMOD is taken, so 어제, which lacks the mark,
  // stays with its verb.
  const Case cases[] = {
      {"yesterday", "DECL VERB kword=오 name=come position=2\n"
                    "  MODS ADV kword=어제 name=yesterday position=0 +SENTBEGIN\n"
                    "  SUBJ PRON kword=그 name=he position=1\n",
       "_ [MODS 어제] [DECL 오 [SUBJ 그]]"},
      {"adjunct-then-adverb", "DECL VERB kword=오 position=3\n"
                              "  ADJUNCT NOUN kword=아침 fword=에 position=0\n"
                              "  MODS ADV kword=일찍 position=1\n"
                              "  SUBJ PRON kword=그 position=2\n",
       "_ [ADJUNCT 아침/에] [MODS 일찍] [DECL 오 [SUBJ 그]]"},
      {"mods-not-sentence-initial", "DECL VERB kword=오 position=2\n"
                                    "  MODS ADV kword=일찍 position=0\n"
                                    "  SUBJ PRON kword=그 position=1\n",
       "오 [MODS 일찍] [SUBJ 그]"},
      {"question-stops", "DECL VERB kword=오 position=2\n"
                         "  ADJUNCT NOUN kword=어디 position=0 +QUESFLAG\n"
                         "  SUBJ PRON kword=그 position=1\n",
       "오 [ADJUNCT 어디] [SUBJ 그]"},
      {"trailing-comma-run", "DECL VERB kword=오 position=0\n"
                             "  SUBJ PRON kword=그 position=1\n"
                             "  MODS ADV kword=어제 position=2\n"
                             "  MODS ADV kword=아마 position=3 +COMMOD\n"
                             "  ADJUNCT NOUN kword=집 fword=에 position=4 +COMMOD\n",
       "_ [MODS 아마] [ADJUNCT 집/에] [DECL 오 [SUBJ 그] [MODS 어제]]"},
      {"both-ends", "DECL VERB kword=오 position=2\n"
                    "  MODS ADV kword=어제 position=0 +SBEGIN\n"
                    "  SUBJ PRON kword=그 position=1\n"
                    "  MODS ADV kword=아마 position=3 +COMMOD\n",
       "_ [MODS 어제] [MODS 아마] [DECL 오 [SUBJ 그]]"},
      // A root without a relation ("Very good.") ends the sentence as a
      // statement when it is a predicate; a word before a noun (어떤 of
      // "Sadly, no.") or a noun takes no ending.
      {"adjective-root", "- ADJ kword=좋다 position=1\n"
                         "  MODS ADV kword=매우 position=0 +SENTBEGIN\n",
       "_ [MODS 매우] [DECL 좋다]"},
      {"verb-root", "- VERB kword=저장하다 position=1\n"
                    "  ADJUNCT NOUN kword=자동 fword=로 position=0 +SBEGIN\n",
       "_ [ADJUNCT 자동/로] [DECL 저장하다]"},
      {"determiner-root", "- ADJ kword=어떤 position=1\n"
                          "  MODS ADV kword=불행히도 position=0 +SENTBEGIN\n",
       "_ [MODS 불행히도] [NULLSYMBOL 어떤]"},
      {"noun-root", "- NOUN kword=파일 position=1\n"
                    "  MODS ADV kword=또한 position=0 +SENTBEGIN\n",
       "_ [MODS 또한] [NULLSYMBOL 파일]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // A second sentence is added behind each case, so the step always works on a root with a next
    // link. The new root has to take over that link, or the text would not end in " | 자".
    treenode *root = tree(std::string(c.tree) + "DECL VERB kword=자\n");
    transfer_root = root;
    treenode *result = front_sentence_adverbials(root);
    EXPECT_EQ(result, transfer_root);
    EXPECT_EQ(chain(transfer_root), std::string(c.expect) + " | 자");
  }
}

TEST_F(ShapingTest, RootClauseWithComplementizerBecomesANewRootInTheChain) {
  treenode *first = tree(
      "DECL VERB kword=오 name=come\n"
      "DECL VERB kword=떠나 name=leave\n"
      "  SUBJ PRON kword=그\n"
      "DECL VERB kword=자 name=sleep\n");
  treenode *clause = first->next;
  // The complementizer is written by hand, so that this test depends on transfer_complz alone and
  // not on the step that chooses it.
  copy_field(clause->complz, W("는 것").c_str());
  transfer_root = clause;
  treenode *result = transfer_complz(clause);
  EXPECT_EQ(result, transfer_root);
  EXPECT_NE(result, clause);
  // The clause is the middle one of three roots, so both neighbours must be linked to the new
  // root. Walking from the first root proves it: if its next link still led to the clause, 떠나
  // would appear without 것.
  EXPECT_EQ(chain(first), "오 | 것 [COMPCL 떠나/는 [SUBJ 그]] | 자");
  // The one-ending complementizer of a question.
  clause = tree("DECL VERB kword=오\nDECL VERB kword=떠나\n")->next;
  // The head of the chain is kept before the call, because afterwards the clause is no longer a
  // root and its links no longer lead there.
  treenode *head = clause->prev;
  copy_field(clause->complz, W("는지").c_str());
  transfer_root = clause;
  transfer_complz(clause);
  // 는지 is a single ending with no noun after it. The new root therefore has no word of its own,
  // and the clause hangs below it as COMP and not as COMPCL.
  EXPECT_EQ(chain(head), "오 | _/_ [COMP 떠나/는지]");
}

TEST_F(ShapingTest, ComplementizerRules) {
  struct Case {
    const char *id, *tree, *expect;  // the complementizer of the clause (the root's last child)
  };
  // An object clause without a particle is marked, with or without a subject. A particle normally
  // prevents the marking, because the clause is already linked by it, but an infinitive, the
  // complement of a copula and a clause with 에 are marked in spite of theirs. Nouns and clauses in
  // another role, here MODS, are left empty.
  const Case cases[] = {
      {"object-with-subject", "DECL VERB kword=알\n  OBJ VERB kword=떠나\n    SUBJ PRON kword=그\n", "는 것"},
      {"object-infinitive", "DECL VERB kword=원하\n  OBJ VERB kword=가 cat=INFCL\n    SUBJ PRON kword=그\n",
       "는 것"},
      {"object-without-subject", "DECL VERB kword=좋아하\n  OBJ VERB kword=수영하\n", "는 것"},
      {"with-particle", "DECL VERB kword=알\n  OBJ VERB kword=떠나 fword=고\n    SUBJ PRON kword=그\n", ""},
      {"infinitive-with-particle", "DECL VERB kword=알\n  OBJ VERB kword=떠나 fword=고 cat=INFCL\n", "는 것"},
      {"copula-complement", "DECL ADJ kword=_ copula=이다\n  COMP VERB kword=떠나 fword=고\n", "는 것"},
      {"adverbial-particle", "DECL VERB kword=성공하\n  ADVCL VERB kword=찾 fword=에\n", "는 것"},
      {"other-relation", "DECL VERB kword=알\n  MODS VERB kword=떠나\n", ""},
      {"noun", "DECL VERB kword=알\n  OBJ NOUN kword=책\n", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    test_and_set_complementizing(root);
    // The clause is the last child of the root in these trees, so the search simply runs to the
    // end of the list.
    treenode *last = root->child;
    while (last->next != nullptr) last = last->next;
    EXPECT_EQ(U(last->complz), c.expect);
  }
}

TEST_F(ShapingTest, ComplementizerBindingAndPlace) {
  treenode *root = tree(
      "DECL VERB kword=알\n"
      "  OBJ VERB kword=떠나\n"
      "    SUBJ PRON kword=그\n"
      "  SUBJ PRON kword=나\n");
  treenode *clause = root->child;
  // Binds the meta cell to the clause, as a matched pattern would. After the step the object is
  // the new noun 것, so the binding has to move there; left on the clause, it would point one level
  // too deep.
  root->meta = meta("OBJ", clause);
  copy_field(clause->complz, W("는 것").c_str());
  transfer_root = root;
  EXPECT_EQ(transfer_complz(root), root);
  // The noun phrase goes to the end of the children and takes the binding.
  EXPECT_EQ(brackets(root), "알 [SUBJ 나] [OBJ 것 [COMPCL 떠나/는 [SUBJ 그]]]");
  EXPECT_EQ(root->meta->bound, root->child->next);
  // A one-word complementizer other than the question ending: no dependent noun.
  root = tree("DECL VERB kword=알\n  OBJ VERB kword=떠나\n");
  copy_field(root->child->complz, W("기").c_str());
  transfer_complz(root);
  // The two spaces after OBJ are no slip: the new noun has an empty key, because 기 has no second
  // word to supply one. The clause takes 기 whole as its particle.
  EXPECT_EQ(brackets(root), "알 [OBJ  [COMPCL 떠나/기]]");
}

TEST_F(ShapingTest, CopulaEndingParticleOnARootMakesANewRootInTheChain) {
  treenode *first = tree(
      "DECL VERB kword=오\n"
      "DECL NOUN kword=학생 fword=이다 name=student\n"
      "DECL VERB kword=자\n");
  treenode *noun = first->next;
  transfer_root = noun;
  repair_illformed_structure(noun);
  // The noun root 학생 cannot carry 이다 as a particle, so a new adjective root is put above it with
  // the copula. The noun drops its ending and goes below as COMP. transfer_root must name the new
  // node, and the roots on both sides must be linked to it.
  EXPECT_NE(transfer_root, noun);
  EXPECT_EQ(transfer_root->POS, sym::ADJ);
  EXPECT_EQ(U(transfer_root->cp), "이다");
  EXPECT_EQ(chain(first), "오 | _/이다 [COMP 학생] | 자");
}

TEST_F(ShapingTest, CopulaEndingChildIsWrappedInPlaceAndSiblingsStillRepaired) {
  treenode *root = tree(
      "DECL VERB kword=오\n"
      "  SUBJ PRON kword=그\n"
      "  OBJ NOUN kword=학생 fword=이다\n"
      "  MODS ADV kword=빨리\n");
  repair_illformed_structure(root);
  // The wrapper takes the OBJ relation and the place of 학생 among the children. 빨리 stands after it
  // and has been given "_", which shows that the walk goes on past a child that was replaced while
  // it was running.
  EXPECT_EQ(brackets(root), "오 [SUBJ 그] [OBJ _/이다 [COMP 학생]] [MODS 빨리/_]");
  // The wrapper is not repaired itself: it has no default features.
  EXPECT_EQ(tree_feature(root->child->next, sym::NEG), 0);
  EXPECT_EQ(tree_feature(root->child->next->child, sym::NEG), 2);
}

// A clause reduced to a noun ("If TRUE, ..."): the copula carries the
// connective (TRUE이면). A full clause, a noun in another role and a noun
// without an ending are left alone.
TEST_F(ShapingTest, ReducedClauseOfANounTakesTheCopula) {
  struct Case { const char *line, *copula; };
  // The first two lines differ from the third only in the class of the word, noun or pronoun
  // against verb. The last line is the first without its ending: with no connective there is
  // nothing for a copula to carry.
  const Case cases[] = {
      {"  ADVCL NOUN kword=TRUE fword=으면 cat=SUBCL eword=if\n", "이다"},
      {"  ADVCL PRON kword=그것 fword=으면 cat=SUBCL eword=if\n", "이다"},
      {"  ADVCL VERB kword=닫 fword=으면 cat=SUBCL eword=if\n", ""},
      {"  ADJUNCT NOUN kword=파일 fword=으로 cat=NP\n", ""},
      {"  ADVCL NOUN kword=TRUE cat=SUBCL\n", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    // The lines of the table begin with two spaces, which makes them children of the verb written
    // here.
    treenode *root = tree(std::string("DECL VERB kword=오 +PAST\n") + c.line);
    transfer_root = root;
    repair_illformed_structure(root);
    EXPECT_EQ(U(root->child->cp), c.copula);
  }
}

// A clause reduced to "any" ("Remove the old version, if any") says that
// the thing is there (있으면, was 어떤으면); "any" before its noun, in
// another role or without an ending keeps its word.
TEST_F(ShapingTest, ReducedClauseOfAnyIsThere) {
  struct Case { const char *line, *word; };
  // The second line has a subject of its own, 오류, and so keeps 어떤, although its role and ending
  // are the same as in the first. The last line shows that the English word "any" is needed too,
  // since another adjective in the same place is not changed.
  const Case cases[] = {
      {"  ADVCL ADJ kword=어떤 name=any fword=으면 cat=SUBCL eword=if\n", "있"},
      {"  ADVCL ADJ kword=어떤 name=any fword=으면 cat=SUBCL eword=if\n    SUBJ NOUN kword=오류 name=error\n",
       "어떤"},
      {"  AMODS ADJ kword=어떤 name=any cat=AJP\n", "어떤"},
      {"  ADVCL ADJ kword=어떤 name=any cat=SUBCL\n", "어떤"},
      {"  ADVCL ADJ kword=필요하 name=necessary fword=으면 cat=SUBCL eword=if\n", "필요하"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    treenode *root = tree(std::string("DECL VERB kword=제거하 +PRES\n") + c.line);
    transfer_root = root;
    repair_illformed_structure(root);
    EXPECT_EQ(U(root->child->key), c.word);
  }
}

TEST_F(ShapingTest, MultiSentence) {
  struct Case {
    const char *name;
    int pos;
  };
  // The name is compared exactly, with either an underscore or a space between the words. The
  // capital letter in the third case is enough to make it an ordinary verb, which keeps its class.
  const Case cases[] = {{"multi_sentence", sym::CS}, {"multi sentence", sym::CS}, {"Multi_sentence", sym::VERB}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    treenode *root = tree(std::string("DECL VERB kword=오 name=\"") + c.name + "\"\n");
    repair_multi_sentence(root);
    EXPECT_EQ(root->POS, c.pos);
  }
}

TEST_F(ShapingTest, SplitWordsOnlyWhenTheLiteralStandsAlone) {
  struct Case {
    const char *id, *tree, *expect;
    int split_pos;  // part of speech of the new child; 0 for none
  };
  // The literal has to be followed by a space and another word. 더럽 and 모든것 merely begin with the
  // same letters, and a literal alone would leave no word behind for the node. The literary 보다 is
  // not kept but comes out as 더. The note values 5 and 6 switch the splitting off for words that
  // would otherwise qualify.
  const Case cases[] = {
      {"comparative", "MODS ADJ kword=\"더 좋\"\n", "좋 [MODS 더/_]", sym::ADV},
      {"literary-comparative", "MODS ADJ kword=\"보다 크\"\n", "크 [MODS 더/_]", sym::ADV},
      {"word-beginning-alike", "MODS ADJ kword=더럽\n", "더럽", 0},
      {"literal-alone", "MODS ADJ kword=더\n", "더", 0},
      {"angle-piece", "MODS ADJ kword=\"더 좋\" note=5\n", "더 좋", 0},
      {"determiner", "OBJ NOUN kword=\"모든 사람\"\n", "사람 [MODS 모든/_]", sym::DET},
      {"determiner-word-alike", "OBJ NOUN kword=모든것\n", "모든것", 0},
      {"determiner-alone", "OBJ NOUN kword=모든\n", "모든", 0},
      {"long-proper-noun", "OBJ NOUN kword=\"모든 사람\" note=6\n", "모든 사람", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    // Both steps run on each tree, so the table also checks that neither of them touches a word
    // that belongs to the other.
    split_adverb_word(root);
    split_determiner_word(root);
    EXPECT_EQ(brackets(root), c.expect);
    if (c.split_pos != 0) {
      ASSERT_NE(root->child, nullptr);
      EXPECT_EQ(root->child->POS, c.split_pos);
    }
  }
  // This function takes the letter code and not the working code, hence letters() and not W(). It
  // wants the literal as the whole text, so a second word behind it gives 0.
  EXPECT_EQ(is_split_determiner_word(letters("모든").c_str()), 1);
  EXPECT_EQ(is_split_determiner_word(letters("모든 사람").c_str()), 0);
}

TEST_F(ShapingTest, ClockTimes) {
  struct Case {
    const char *name, *parent, *expect_parent, *expect;
  };
  // The time is spread over two nodes: the hour and its 시 go into the number, and the parent
  // changes from 시 to 분, so that the two read 9시 30분. The number must have a colon with digits
  // after it, and the parent must be 시. If either is missing, both nodes stay as they were, the
  // number with its x.
  const Case cases[] = {
      {"9:30", "시", "분", "9시 30"},
      {"930", "시", "시", "x"},
      {"9:", "시", "시", "x"},
      {"9:30", "날", "날", "x"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.name) + " under " + c.parent);
    treenode *root = tree(std::string("ADJUNCT NOUN kword=") + c.parent + "\n  NMODS NOUN kword=x name=\"" + c.name +
                          "\" +KNUM\n");
    repair_clock_time(root->child);
    EXPECT_EQ(U(root->key), c.expect_parent);
    EXPECT_EQ(U(root->child->key), c.expect);
  }
}

TEST_F(ShapingTest, PossessiveRepairs) {
  struct Case {
    const char *id, *tree, *expect;
    int pos, relation;
  };
  // The ending 의 is cut off when the dictionary knows the rest as a noun: 열쇠의 becomes 열쇠 with the
  // particle 의, while 조직 is not listed and its word stays whole. Number words such as 스물다섯의 keep
  // the ending as well. The same question is asked for 로: 경로 is itself a listed noun and is not
  // cut, but 무료로 is not and becomes 무료 with 로.
  const Case cases[] = {
      {"key-genitive", "OBJ NOUN kword=문\n  NMODS ADJ kword=열쇠의\n  MODS ADV kword=빨리\n", "열쇠/의", sym::NOUN,
       sym::NPOSS},
      {"after-determiner-last", "OBJ NOUN kword=문\n  MODS DET kword=그\n  NMODS ADJ kword=열쇠의\n", "열쇠",
       sym::NOUN, sym::NMODS},
      {"number-genitive", "OBJ NOUN kword=문\n  NMODS ADJ kword=하나의\n", "하나의", sym::ADJ, sym::NMODS},
      {"compound-number", "OBJ NOUN kword=문\n  NMODS ADJ kword=스물다섯의\n", "스물다섯의", sym::ADJ, sym::NMODS},
      {"fifty-old-spelling", "OBJ NOUN kword=문\n  NMODS ADJ kword=쉬흔의\n", "쉬흔의", sym::ADJ, sym::NMODS},
      {"fifty", "OBJ NOUN kword=문\n  NMODS ADJ kword=쉰의\n", "쉰의", sym::ADJ, sym::NMODS},
      {"unknown-stem", "OBJ NOUN kword=문\n  NMODS ADJ kword=조직의\n", "조직의", sym::ADJ, sym::NMODS},
      {"under-clause-head", "OBJ NOUN kword=것\n  NMODS ADJ kword=열쇠의\n", "열쇠의", sym::ADJ, sym::NMODS},
      {"possessive-pronoun", "OBJ NOUN kword=책\n  NMODS ADJ kword=그의\n", "그/의", sym::PRON, sym::POSS},
      {"with-particle", "OBJ NOUN kword=책\n  NMODS ADJ kword=열쇠의 fword=은\n", "열쇠이다/은", sym::ADJ,
       sym::NMODS},
      {"adjunct-ending", "OBJ NOUN kword=책\n  NMODS ADJ kword=정식으로\n", "정식/로", sym::NOUN, sym::ADJUNCT},
      // A noun that ends in the same letters as the particle keeps its word and relation.
      {"noun-ending-like-particle", "DECL VERB kword=지정하\n  OBJ NOUN kword=경로\n", "경로", sym::NOUN, sym::OBJ},
      {"compound-ending-in-such-noun", "DECL VERB kword=입력하\n  OBJ NOUN kword=\"파일 경로\"\n", "파일 경로", sym::NOUN,
       sym::OBJ},
      {"noun-with-particle", "DECL VERB kword=주\n  OBJ NOUN kword=무료로\n", "무료/로", sym::NOUN, sym::ADJUNCT},
      // A subject is never marked with 로: a word the dictionary lacks keeps its ending.
      {"subject-ending-like-particle", "DECL ADJ kword=크\n  SUBJ NOUN kword=증식로\n", "증식로", sym::NOUN, sym::SUBJ},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    // Stops at the first adjective among the children, or at the last child if there is none. The
    // cases with an extra adverb or determiner need this, since the word to repair is not the
    // first child in all of them.
    treenode *target = root->child;
    while (target->next != nullptr && target->POS != sym::ADJ) target = target->next;
    repair_possessive(target);
    EXPECT_EQ(brackets(target), c.expect);
    EXPECT_EQ(target->POS, c.pos);
    EXPECT_EQ(target->relation, c.relation);
  }
  // A stem is a number only if the whole of it is made of numerals. 백화점, 천재 and 만화 start with the
  // syllables for hundred, thousand and ten thousand but go on as ordinary nouns, whereas 천만 is a
  // number to its end. An empty stem is no number.
  EXPECT_EQ(is_korean_number_stem(W("열쇠").c_str()), 0);
  EXPECT_EQ(is_korean_number_stem(W("백화점").c_str()), 0);
  EXPECT_EQ(is_korean_number_stem(W("천재").c_str()), 0);
  EXPECT_EQ(is_korean_number_stem(W("만화").c_str()), 0);
  EXPECT_EQ(is_korean_number_stem(W("천만").c_str()), 1);
  EXPECT_EQ(is_korean_number_stem(""), 0);
}

TEST_F(ShapingTest, RepairsInPlace) {
  struct Case {
    const char *id, *tree;
    // The step under test is part of the row, so one loop can serve several repair functions that
    // share this signature.
    void (*repair)(treenode *);
    const char *expect;  // brackets of the repaired node (the root's last child)
    int pos, relation;
  };
  // For many rows the head decides. A participle under a noun becomes a relative clause, and under
  // a verb an adverbial clause that needs a connective: 어 after 걷, 여 after 사용하, 고 when it is
  // negated. An infinitive under a verb states a purpose with 기 위해, and under a noun it takes ㄹ. A
  // relative clause below 것 turns into COMPCL. A particle that is already there is kept, as in
  // partcl-keeps-particle.
  const Case cases[] = {
      {"copula-adjective", "DECL VERB kword=오\n  COMP ADJ kword=이다 name=be\n", repair_copula_adjective, "_",
       sym::ADJ, sym::COMP},
      {"copula-this", "DECL VERB kword=오\n  NMODS ADJ kword=이다 name=this\n", repair_copula_adjective, "이다",
       sym::DET, sym::NMODS},
      {"cmods-noun-connective", "DECL CONJ\n  CMODS NOUN kword=사과 fword=고\n", swap_cmods_particle, "사과/과",
       sym::NOUN, sym::CMODS},
      {"cmods-verb-and", "DECL CONJ\n  CMODS VERB kword=가 fword=과\n", swap_cmods_particle, "가/고", sym::VERB,
       sym::CMODS},
      {"that-determiner", "DECL NOUN kword=책\n  NMODS ADJ kword=그 name=that\n", repair_word_class, "그", sym::DET,
       sym::NMODS},
      {"pronoun-possessive", "DECL NOUN kword=책\n  NMODS PRON kword=나\n", repair_word_class, "나/의", sym::PRON,
       sym::POSS},
      {"noun-as-verb", "DECL VERB kword=좋아하\n  OBJ NOUN kword=수영하다\n", repair_word_class, "수영하다",
       sym::VERB, sym::OBJ},
      {"gerund-needs-presp", "DECL VERB kword=좋아하\n  OBJ NOUN kword=읽다\n", repair_word_class, "읽다",
       sym::NOUN, sym::OBJ},
      {"pastp-under-verb", "DECL VERB kword=오\n  PASTP VERB kword=지치\n", repair_relation, "지치", sym::VERB,
       sym::ADVCL},
      {"pastp-under-noun", "DECL NOUN kword=사람\n  PASTP VERB kword=지치\n", repair_relation, "지치", sym::VERB,
       sym::RELCL},
      {"adjunct-adverb", "DECL VERB kword=오\n  ADJUNCT ADV kword=빨리\n", repair_relation, "빨리", sym::ADV,
       sym::MODS},
      {"adjunct-genitive", "DECL NOUN kword=책\n  ADJUNCT NOUN kword=그 fword=의\n", repair_relation, "그/의",
       sym::NOUN, sym::POSS},
      {"scomp", "DECL ADJ kword=_\n  SCOMP NOUN kword=선생님\n", repair_relation, "선생님", sym::NOUN, sym::COMP},
      {"toinf-of-verb", "DECL VERB kword=오\n  TOINF VERB kword=만나\n", repair_relation, "만나/기 위해",
       sym::VERB, sym::ADJUNCT},
      {"toinf-of-noun", "DECL NOUN kword=책\n  TOINF VERB kword=읽\n", repair_relation, "읽/ㄹ", sym::VERB,
       sym::RELCL},
      {"partcl-of-noun", "DECL NOUN kword=사람\n  PARTCL VERB kword=걷\n", repair_relation, "걷", sym::VERB,
       sym::RELCL},
      {"partcl-keeps-particle", "DECL NOUN kword=사람\n  PARTCL VERB kword=걷 fword=는\n", repair_relation,
       "걷/는", sym::VERB, sym::RELCL},
      {"partcl-of-verb", "DECL VERB kword=노래하\n  PARTCL VERB kword=걷\n", repair_relation, "걷/어",
       sym::VERB, sym::ADVCL},
      {"partcl-of-verb-ha", "DECL VERB kword=만들\n  PARTCL VERB kword=사용하\n", repair_relation, "사용하/여",
       sym::VERB, sym::ADVCL},
      {"partcl-past-of-verb-ha", "DECL VERB kword=열\n  PARTCL VERB kword=시작하 +PASTPFORM\n", repair_relation,
       "시작하/어", sym::VERB, sym::ADVCL},
      {"partcl-of-verb-negated", "DECL VERB kword=닫\n  PARTCL VERB kword=저장하 +NEG\n", repair_relation,
       "저장하/고", sym::VERB, sym::ADVCL},
      {"relcl-under-clause-head", "DECL NOUN kword=것\n  RELCL VERB kword=떠나\n", repair_relation, "떠나",
       sym::VERB, sym::COMPCL},
      {"relcl-that-other-noun", "DECL NOUN kword=책 name=book\n  RELCL VERB kword=떠나\n", repair_relation,
       "떠나", sym::VERB, sym::RELCL},
      {"advcl-ending", "DECL VERB kword=미안하\n  ADVCL VERB kword=늦\n", repair_clause_particles, "늦/어서",
       sym::VERB, sym::ADVCL},
      {"asked-object", "DECL VERB kword=묻\n  OBJ VERB kword=오 fword=는다고 +QUESFLAG\n", repair_clause_particles,
       "오/는지", sym::VERB, sym::OBJ},
      {"genitive-adjective", "DECL NOUN kword=책\n  NMODS ADJ kword=나무의\n", repair_genitive_adjective,
       "나무의", sym::DET, sym::NMODS},
      {"genitive-adjective-particle", "DECL NOUN kword=책\n  NMODS ADJ kword=나무의 fword=은\n",
       repair_genitive_adjective, "나무이다/은", sym::ADJ, sym::NMODS},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    treenode *target = root->child;
    // These functions return nothing and change the node itself, so target can still be used for
    // the checks after the call.
    c.repair(target);
    EXPECT_EQ(brackets(target), c.expect);
    EXPECT_EQ(target->POS, c.pos);
    EXPECT_EQ(target->relation, c.relation);
  }
}

// A past participle on a noun is done already (저장된 파일); on a predicate
// it takes the connective 어, which carries no tense (쓰여, never 쓰였어).
TEST_F(ShapingTest, PastParticipleTenseByHead) {
  struct Case {
    const char *id, *tree;
    int past;
  };
  const Case cases[] = {
      {"under-noun", "DECL NOUN kword=파일\n  PARTCL VERB kword=저장되 +PASTPFORM\n", 1},
      {"under-predicate", "DECL VERB kword=선택하\n  PARTCL VERB kword=쓰이 +PASTPFORM\n", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The step is given the participle alone. What differs between the two cases is the head above
    // it, the noun 파일 or the verb 선택하, so the step has to look at the parent.
    treenode *target = tree(c.tree)->child;
    repair_relation(target);
    EXPECT_EQ(tree_feature(target, sym::PAST), c.past);
  }
}

TEST_F(ShapingTest, RelativeClauseOfFactOrNews) {
  struct Case {
    const char *parent;
    int relation;
  };
  // The Korean head word is 사실 in all three trees, so it is the English name that decides. The
  // clause after "fact" or "news" says what the fact is and completes the noun, while "idea" is
  // treated like an ordinary noun with a relative clause.
  const Case cases[] = {{"fact", sym::COMPCL}, {"news", sym::COMPCL}, {"idea", sym::RELCL}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.parent);
    treenode *root = tree(std::string("DECL NOUN kword=사실 name=") + c.parent + "\n  RELCL VERB kword=떠나\n");
    // The English linking word is attached by hand, since the tree text used here does not give
    // it.
    root->child->EFWORD = new_fword_cell("that");
    repair_relation(root->child);
    EXPECT_EQ(root->child->relation, c.relation);
  }
}

TEST_F(ShapingTest, FeatureAndTenseDefaults) {
  // QUESFLAG is minus here and WH follows it to 2. In the second tree QUESFLAG is not set, and WH
  // stays 0. NEG came as plus and must not be overwritten by its default.
  treenode *n = tree("DECL VERB kword=오 -QUESFLAG +NEG\n");
  set_default_features(n);
  EXPECT_EQ(tree_feature(n, sym::WH), 2);
  EXPECT_EQ(tree_feature(n, sym::NEG), 1);
  EXPECT_EQ(tree_feature(n, sym::PASSIV), 2);
  n = tree("DECL VERB kword=오\n");
  set_default_features(n);
  EXPECT_EQ(tree_feature(n, sym::WH), 0);
  // These five get an explicit minus when the tree says nothing about them, so later steps can
  // tell a settled no from a feature that was not looked at.
  for (int code : {sym::NEG, sym::PASSIV, sym::CAUSATIVE, sym::ERGATIVE, sym::QUOTED})
    EXPECT_EQ(tree_feature(n, code), 2) << symbol_name(code);

  struct Case {
    const char *id, *tree;
    int infin, past;  // of the root's last child
  };
  // A verb with no tense counts as an infinitive and one with PAST does not. 위하 counts as one in
  // spite of its PRES. In the last case both the clause and its head are present, and the PAST
  // that the clause also carries is turned into a minus.
  const Case cases[] = {
      {"past-is-no-infinitive", "DECL VERB kword=오\n  OBJ VERB kword=가 +PAST\n", 0, 1},
      {"no-tense", "DECL VERB kword=오\n  OBJ VERB kword=가\n", 1, 0},
      {"untensed-verb", "DECL VERB kword=오\n  ADJUNCT VERB kword=위하 +PRES\n    COMP NOUN kword=그\n", 1, 0},
      {"relative-tense", "DECL VERB kword=오 +PRES\n  CMODS VERB kword=가 +PRES +PAST\n", 0, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    treenode *root = tree(c.tree);
    set_default_tense(root->child);
    EXPECT_EQ(tree_feature(root->child, sym::INFIN), c.infin);
    EXPECT_EQ(tree_feature(root->child, sym::PAST), c.past);
  }
}

TEST_F(ShapingTest, AnyoneAndAnyAndAgentsAndThen) {
  // "anyone" under a negation.
  treenode *root = tree("DECL VERB kword=오 -NEG\n  SUBJ NOUN kword=사람\n    MODS DET kword=아무\n");
  repair_anyone(root->child);
  EXPECT_EQ(brackets(root), "오 [SUBJ 아무도]");
  // The pronoun is one word now, so the determiner 아무 is gone as a child, and the English name is
  // replaced along with the Korean word.
  EXPECT_STREQ(root->child->name, "anyone");
  root = tree("DECL VERB kword=오\n  SUBJ NOUN kword=사람\n    MODS DET kword=아무\n");
  repair_anyone(root->child);
  EXPECT_EQ(brackets(root), "오 [SUBJ 사람 [MODS 아무]]");
  // "any" passes its negation to the main verb.
  root = tree("DECL VERB kword=보 name=see\n  OBJ NOUN kword=책\n    MODS DET name=any +NEG\n");
  // The node handed over is the determiner itself, two levels below the verb. Its negation has to
  // climb past the noun 책 to reach the root.
  pass_any_negation(root->child->child);
  EXPECT_EQ(tree_feature(root, sym::NEG), 1);
  // The agent of a passive becomes its subject.
  root = tree(
      "DECL VERB kword=쓰 +PASSIV\n"
      "  ADJUNCT VERB kword=의하\n"
      "    COMP PRON kword=그 fword=에\n");
  raise_passive_agent(root);
  // The agent comes as 그에 의하, a verb below the passive with the pronoun as its complement. The
  // pronoun moves up two levels to become the subject and loses 에, and the node of 의하 is dropped.
  EXPECT_EQ(brackets(root), "쓰 [SUBJ 그]");
  // "and" before "then" goes; an "and" with children stays.
  root = tree("DECL VERB kword=오\n  MODS CONJ name=and\n  MODS ADV name=then\n");
  drop_and_before_then(root);
  EXPECT_EQ(brackets(root), "오 [MODS then]");
  root = tree("DECL VERB kword=오\n  MODS CONJ name=and\n    CMODS ADV kword=x\n  MODS ADV name=then\n");
  drop_and_before_then(root);
  EXPECT_EQ(brackets(root), "오 [MODS and [CMODS x]] [MODS then]");
}

// Every literal of these steps fits the field it is written into.
TEST_F(ShapingTest, LiteralsFitTheirFields) {
  // One row per literal: its name for the failure message, the literal in letter code, and the
  // size of the field it is written into.
  struct Case {
    const char *name, *letters;
    std::size_t field;
  };
  // The sizes are taken from the fields themselves, so the limits follow any change to the struct.
  // sizeof does not evaluate its operand, so no node is created here.
  const std::size_t key = sizeof(treenode{}.key), fword = sizeof(treenode{}.particle), cp = sizeof(treenode{}.cp),
                    complz = sizeof(treenode{}.complz);
  // The same literal would be fine in one field and too long in another, so the third column has
  // to name the field the step really writes to. A literal that a step starts writing into a
  // different field needs its row changed here.
  std::vector<Case> cases = {
      {"kComplzWithSubject", kComplzWithSubject, complz},
      {"kComplzWithoutSubject", kComplzWithoutSubject, complz},
      {"kComplzWhClause", kComplzWhClause, fword},
      {"kComplzAdverbialParticle", kComplzAdverbialParticle, fword},
      {"kPredicateConnective", kPredicateConnective, fword},
      {"kQuotativeEnding", kQuotativeEnding, fword},
      {"kCopulaPatternWord", kCopulaPatternWord, kMetaTextSize},
      {"kIdiomCopulaEnding", kIdiomCopulaEnding, cp},
      {"kNegativeCopula", kNegativeCopula, key},
      {"kNegativeCopulaParticle", kNegativeCopulaParticle, fword},
      {"kDefiniteDeterminer", kDefiniteDeterminer, key},
      {"kVerbAnaphorAdverb", kVerbAnaphorAdverb, key},
      {"kDateYear", kDateYear, key},
      {"kDecadeWord", kDecadeWord, key},
      {"kCounterMonths", kCounterMonths, key},
      {"kPersonNoun", kPersonNoun, key},
      {"kNumberDay", kNumberDay, key},
      {"kNumberDollar", kNumberDollar, key},
      {"kCounterDay", kCounterDay, key},
      {"kCounterSino", kCounterSino, key},
      {"kCounterFullNative", kCounterFullNative, key},
      {"kOrdinalOne", kOrdinalOne, key},
      {"kOrdinalFirst", kOrdinalFirst, key},
      {"kOrdinalOneAttributive", kOrdinalOneAttributive, key},
      {"kOrdinalSuffix", kOrdinalSuffix, key},
      {"kAnyonePerson", kAnyonePerson, key},
      {"kAnyoneDeterminer", kAnyoneDeterminer, key},
      {"kAnyoneWord", kAnyoneWord, key},
      {"kAgentVerb", kAgentVerb, key},
      {"kAgentParticle", kAgentParticle, fword},
      {"kSplitDeterminer", kSplitDeterminer, key},
      {"kClockHour", kClockHour, key},
      {"kClockMinute", kClockMinute, key},
      {"kClockHourAfterDigits", kClockHourAfterDigits, key},
      {"kGenitive", kGenitive, fword},
      {"kAdjunctEndingLong", kAdjunctEndingLong, key},
      {"kAdjunctEnding", kAdjunctEnding, fword},
      {"kClauseHeadNoun", kClauseHeadNoun, key},
      {"kCoordAnd", kCoordAnd, fword},
      {"kAdvclEnding2", kAdvclEnding2, fword},
      {"kPurposeInfinitiveEnding", kPurposeInfinitiveEnding, fword},
      {"kRelativeInfinitiveEnding", kRelativeInfinitiveEnding, fword},
      {"kParticipleClauseEnding", kParticipleClauseEnding, fword},
      {"kNounAsVerbEnding", kNounAsVerbEnding, key},
      {"kGerundAsVerbEnding", kGerundAsVerbEnding, key},
  };
  // The literals kept in arrays are added by loops, so a word added to one of these arrays is
  // measured without a new row.
  for (const char *w : kCounterDigitsUnit) cases.push_back({"kCounterDigitsUnit", w, key});
  for (const char *w : kCounterNative) cases.push_back({"kCounterNative", w, key});
  for (const char *w : kUntensedVerbs) cases.push_back({"kUntensedVerbs", w, key});
  for (const auto &row : kOrdinalEndings)
    for (const char *w : row) cases.push_back({"kOrdinalEndings", w, key});
  for (const auto &row : kDegreeWords)
    for (const char *w : row) cases.push_back({"kDegreeWords", w, key});
  for (const auto &row : kPossessiveBases)
    for (const char *w : row) cases.push_back({"kPossessiveBases", w, key});
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    char working[256];
    // The literals are stored in letter code but written to the nodes in working code, and the two
    // differ in length. The measuring is therefore done after the conversion, in a buffer of 256
    // bytes that leaves plenty of room for an oversized literal to show itself.
    kcode_ns(c.letters, working);
    // An empty result would pass the length check below, so it is ruled out first. The length must
    // be strictly less than the field, which leaves one byte for the closing zero.
    EXPECT_NE(working[0], '\0');
    EXPECT_LT(std::strlen(working), c.field);
  }
  // A complementizer of two words: an ending and a dependent noun.
  for (const char *z : {kComplzWithSubject, kComplzWithoutSubject}) {
    char working[64];
    kcode_ns(z, working);
    // transfer_complz splits these texts at the space, the first word going to the clause as its
    // ending and the second becoming the new noun. A literal with one word would leave that noun
    // with an empty key, as the 기 case above shows.
    EXPECT_EQ(word_count(working), 2) << U(working);
  }
}

}  // namespace
