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
#include "engine/lexicon/word_dic.h"
#include "support/gen_support.h"

using namespace vorlam;
using vorlam_test::U;

namespace {

// Follows a tree in the notation through the modal steps: the features of a node give a key, the
// key gives a row of the pattern table, the row and the node give a meaning of three numbers, and
// the meaning gives morph records. The fixture loads the shipped tables into globals before a test
// and clears them after it, so tests must not keep pointers into them. Most tests walk a table of
// cases, building a fresh tree per row and picking the node by name. The last tests check
// verb-group and noun quantifier keys, which are built apart from the modal key.
class ModalTest : public vorlam_test::GenerationTest {
 public:
  using GenerationTest::tree;

 protected:
  // Order matters here: the base fixture comes first, then the data directory and the static pool,
  // and only then the two loaders. TearDown() runs the other way round and leaves the base fixture
  // for last.
  void SetUp() override {
    GenerationTest::SetUp();
    // The path is joined by the compiler from two adjacent literals, so VORLAM_SOURCE_DIR has to
    // expand to a string literal; a variable or a call would not compile here.
    dir_aux_data = VORLAM_SOURCE_DIR "/data/auxverb/data";
    init_static_pool();
    // On for the length of one test. TearDown() sets the flag to false instead of restoring an
    // earlier value, so a test that wants it off has to clear it itself.
    set_debug_flag(kDebugMakeImage, true);
    // Fills auxmean_table, which one test below also indexes directly by modality, sense and
    // entry. The renderings therefore come from the data files, and a change to that data can fail
    // these tests without a change in code.
    load_aux_meanings();
    load_word_classes();
  }
  // The table pointers are cleared before the static pool is started again, so none of them is
  // left set across the restart. A new global table loaded in SetUp() needs its own line here.
  void TearDown() override {
    set_debug_flag(kDebugMakeImage, false);
    auxmean_table = nullptr;
    wclass_index = nullptr;
    wclass_table = nullptr;
    stative_verbs = nullptr;
    init_static_pool();
    GenerationTest::TearDown();
  }
  // The modal key of the node and the meaning of its pattern ("none" without one).
  std::string meaning_of(treenode *n) {
    // make_aux_key() writes into the caller's array, so the array must have the full kAuxKeySize.
    char key[kAuxKeySize];
    make_aux_key(n, key);
    // A negative index means that no pattern has this key. It must be tested before
    // aux_pattern_meaning(), which takes the index of an existing row.
    int index = find_aux_pattern(key);
    // The key is part of the text, so a failing row shows what was looked up. The text cannot
    // equal an expected meaning, since those start with a parenthesis.
    if (index < 0) return std::string("none: ") + key;
    // The node goes along with the index because one pattern can have several meanings. With "he"
    // as subject and auxverb=can, the verb write gives (2,3,0) but know gives (0,0,0).
    AuxMeaning m = aux_pattern_meaning(index, n);
    // The expected strings of the cases are compared with this character for character, so the
    // order modality, sense, entry and the lack of spaces must stay as they are.
    return "(" + std::to_string(m.modality) + "," + std::to_string(m.sense) + "," + std::to_string(m.entry) + ")";
  }
  // The predicate of a tree: its root, or the first node named `name`.
  treenode *find(treenode *n, const char *name) {
    // One test serves two ends: a null tree returns null, and a match returns the node itself. The
    // root is compared before its children, so when two nodes share a name the outer or earlier
    // one wins, and a case needs a distinct name for the node it is after.
    if (n == nullptr || std::strcmp(n->name, name) == 0) return n;
    // Goes depth first: the whole subtree of one child is searched before its next sibling.
    // Siblings of the node passed in at the top are not visited, only those below it.
    for (treenode *c = n->child; c != nullptr; c = c->next)
      if (treenode *f = find(c, name)) return f;
    // Null also stands for a name that is not in the tree, so the callers check the result before
    // using it; a misspelt node name in a case shows up there.
    return nullptr;
  }
};

// Same format as meaning_of(), for a meaning that was not derived from a node. {0, 2, 10} becomes
// "(0,2,10)", which lets a failure message be matched with the case rows.
std::string text(AuxMeaning m) {
  return "(" + std::to_string(m.modality) + "," + std::to_string(m.sense) + "," + std::to_string(m.entry) + ")";
}

// Guards the pattern table against careless edits: rows out of order, repeated keys, and handlers
// that no row refers to any longer.
TEST_F(ModalTest, PatternsAreInStrcmpOrderAndUseEveryHandler) {
  // Indexed by handler number, with the entries starting out false.
  bool used[kAuxHandlerCount] = {};
  for (int i = 0; i < kAuxPatternCount; ++i) {
    // The first row has no predecessor to compare with.
    if (i > 0) {
      // The comparison is strict, so it rejects a repeated key as well as one in the wrong place.
      // The order is that of strcmp, by byte value, in which a space sorts before the letters:
      // "will do" comes before "wills".
      EXPECT_LT(std::strcmp(aux_patterns[i - 1].key, aux_patterns[i].key), 0) << aux_patterns[i].key;
    }
    // Looking up a row's own key must lead back to that row. This catches a search that misses the
    // first or last row, which the order check alone would not show.
    EXPECT_EQ(find_aux_pattern(aux_patterns[i].key), i);
    // The handler field serves as an index, here and in aux_handlers, so its value must stay below
    // kAuxHandlerCount.
    used[aux_patterns[i].handler] = true;
  }
  // A handler without a pattern could not be reached through a key. The message gives its name,
  // since the number says little after rows have moved.
  for (int h = 0; h < kAuxHandlerCount; ++h) EXPECT_TRUE(used[h]) << aux_handlers[h].name;
  // A key has to match as a whole: an auxiliary without the "do", "be" or "done" part is not
  // found, even though longer keys start with it.
  EXPECT_EQ(find_aux_pattern("can"), -1);
  // Sorts after "would have done", the last of the keys expected in the next test, so it tries a
  // miss near the upper end of the order.
  EXPECT_EQ(find_aux_pattern("zz do"), -1);
}

// Checks the key text and its row number separately, so a failure tells whether the key was built
// wrongly or the table has shifted.
TEST_F(ModalTest, AuxKeys) {
  struct Case {
    const char *id, *tree, *node, *key;
    // The row expected from find_aux_pattern(), or -1 where a key is built but has no pattern.
    // These numbers are positions in the sorted table: a pattern inserted before "may be" moves 20
    // to 21, and the later ones with it.
    int index;
  };
  // In the first row can with PAST gives "could", NEG adds "not" and PERFECT turns "do" into "have
  // done". Without HAVEAUX the auxiliary is left out and only "do" remains, although auxverb=can
  // is set. An adjective ends its key in "be". Under a past "say", will with PAST stays "will do",
  // because the past there only follows the reporting verb; with PERFECT, or in a main clause, it
  // becomes "would".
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
    // An ASSERT leaves the test function, so the rows after a bad one are not run. That is
    // accepted here because the node is dereferenced next.
    ASSERT_NE(n, nullptr);
    char key[kAuxKeySize];
    make_aux_key(n, key);
    // EXPECT and not ASSERT, so that the row number below is still checked when the text differs.
    EXPECT_STREQ(key, c.key);
    EXPECT_EQ(find_aux_pattern(key), c.index);
  }
}

// The subjects of the handler cases: first, second and third person.
#define S1 "  SUBJ PRON name=I +FIRST +HUMAN\n"
// The macros are string literals, pasted between the neighbouring literals of a case. The two
// leading spaces make the subject a child of the root, and the closing newline lets another line
// follow. A subject inside an embedded clause needs four spaces, so those cases write it out.
#define S2 "  SUBJ PRON name=you +SECOND +HUMAN\n"
// HUMAN is set here. Cases about things, or about a subject whose humanity is left open, spell out
// their own SUBJ line, as with "it" marked -HUMAN or "he" with THIRD alone.
#define S3 "  SUBJ PRON name=he +THIRD +HUMAN\n"

// Each case: the tree, the predicate, and the node that gets a first
// English function word ("if", "without" ...), which the notation lacks.
TEST_F(ModalTest, HandlerMeanings) {
  struct Case {
    // The meaning is asked of `node`; `efword_node` is where the function word goes and may be a
    // different node. An empty `efword` means that none is attached, and `efword_node` is then not
    // read.
    const char *id, *tree, *node, *efword_node, *efword, *meaning;
  };
  // A feature marked '-' must not count as set: "should write" is (0,2,0) with +PROGRESS but
  // (1,1,0) with -PROGRESS, the same as with no mark. The place of "if" matters too. On the
  // predicate itself it puts the predicate inside the condition, and "would help" gives (2,3,6).
  // On a past clause below the predicate it makes the predicate the result, and "could write"
  // changes from (2,3,1) to (0,2,2). When adding a row, pair it with one that lacks the deciding
  // feature.
  const Case cases[] = {
      {"can-do-second-person", "DECL VERB name=run auxverb=can +HAVEAUX\n  SUBJ PRON name=you +SECOND +HUMAN\n", "run",
       "", "", "(2,3,0)"},
      {"can-do-first-question", "QUES VERB name=open auxverb=can +HAVEAUX\n  SUBJ PRON name=I +FIRST +HUMAN\n", "open",
       "", "", "(1,0,0)"},
      {"could-do-under-wish",
       "DECL VERB name=wish\n  OBJ VERB name=fly auxverb=can +HAVEAUX +PAST\n    SUBJ PRON name=I +FIRST\n", "fly",
       "", "", "(2,3,0)"},
      {"could-have-under-wish",
       "DECL VERB name=wish\n  OBJ VERB name=fly auxverb=can +HAVEAUX +PAST +PERFECT\n", "fly", "", "", "(2,3,1)"},
      {"could-have-plain", "DECL VERB name=go auxverb=can +HAVEAUX +PAST +PERFECT\n  SUBJ PRON name=I +FIRST\n", "go",
       "", "", "(0,2,3)"},
      {"should-be-after-suggest", "DECL VERB name=suggest\n  OBJ ADJ name=quiet auxverb=should +HAVEAUX\n", "quiet",
       "", "", "(1,1,0)"},
      {"should-not-be-after-suggest",
       "DECL VERB name=suggest\n  OBJ ADJ name=quiet auxverb=should +HAVEAUX +NEG\n", "quiet", "", "", "(1,1,2)"},
      {"should-be-after-demand", "DECL VERB name=demand\n  OBJ ADJ name=quiet auxverb=should +HAVEAUX\n", "quiet",
       "", "", "(3,3,1)"},
      {"should-not-be-after-demand",
       "DECL VERB name=demand\n  OBJ ADJ name=quiet auxverb=should +HAVEAUX +NEG\n", "quiet", "", "", "(3,3,0)"},
      {"should-have-after-insist",
       "DECL VERB name=insist\n  OBJ VERB name=go auxverb=should +HAVEAUX +PERFECT\n", "go", "", "", "(1,1,1)"},
      {"should-have-been-after-request",
       "DECL VERB name=request\n  OBJ ADJ name=ready auxverb=should +HAVEAUX +PERFECT\n", "ready", "", "", "(1,1,1)"},
      {"should-have-after-demand",
       "DECL VERB name=demand\n  OBJ VERB name=go auxverb=should +HAVEAUX +PERFECT\n", "go", "", "", "(3,3,1)"},
      {"shall-first-question", "QUES VERB name=help auxverb=shall +HAVEAUX\n  SUBJ PRON name=I +FIRST +HUMAN\n",
       "help", "", "", "(1,0,3)"},
      // "Shall I open the door?" with an ergative verb: what will happen.
      {"shall-first-question-ergative",
       "QUES VERB name=open auxverb=shall +HAVEAUX\n  SUBJ PRON name=I +FIRST +HUMAN\n", "open", "", "", "(2,3,16)"},
      {"shall-second-question", "QUES VERB name=open auxverb=shall +HAVEAUX\n  SUBJ PRON name=you +SECOND +HUMAN\n",
       "open", "", "", "(0,2,0)"},
      {"shall-thing-question", "QUES VERB name=rain auxverb=shall +HAVEAUX\n  SUBJ PRON name=it +THIRD -HUMAN\n",
       "rain", "", "", "(0,2,0)"},
      {"shall-third-human-question",
       "QUES VERB name=open auxverb=shall +HAVEAUX\n  SUBJ NOUN name=boy +THIRD +HUMAN\n", "open", "", "", "(1,0,8)"},
      {"must-first", "DECL VERB name=go auxverb=must +HAVEAUX\n  SUBJ PRON name=I +FIRST +HUMAN\n", "go", "", "", "(1,1,0)"},
      // What a text says must be known or held is a requirement: 알아야 하다.
      {"must-third-stative", "DECL VERB name=know auxverb=must +HAVEAUX\n  SUBJ PRON name=he +THIRD +HUMAN\n",
       "know", "", "", "(1,1,0)"},
      {"may-be-noun", "DECL VERB name=be auxverb=may +HAVEAUX\n  SUBJ PRON name=he +THIRD\n  SCOMP NOUN name=doctor cat=NP\n",
       "be", "", "", "(0,0,0)"},
      {"may-be-plain", "DECL ADJ name=right auxverb=may +HAVEAUX\n  SUBJ PRON name=he +THIRD\n", "right", "", "", "(0,0,1)"},
      {"may-do-third-human", "DECL VERB name=come auxverb=may +HAVEAUX\n  SUBJ PRON name=he +THIRD +HUMAN\n", "come",
       "", "", "(0,0,0)"},
      // A noun marked '-' HUMAN is no person: the passive reading of a thing.
      {"may-do-thing-passive",
       "DECL VERB name=build auxverb=may +HAVEAUX +PASSIV\n  SUBJ NOUN name=house +THIRD -HUMAN\n", "build",
       "", "", "(0,0,9)"},
      {"may-not-do-person", "DECL VERB name=smoke auxverb=may +HAVEAUX +NEG\n  SUBJ NOUN name=boy +THIRD +HUMAN\n",
       "smoke", "", "", "(1,1,3)"},
      {"can-be-noun", "DECL VERB name=be auxverb=can +HAVEAUX\n  SUBJ PRON name=it\n  SCOMP NOUN name=answer cat=NP\n", "be", "", "", "(0,0,0)"},
      {"can-be-adjective-phrase", "DECL VERB name=be auxverb=can +HAVEAUX\n  SUBJ PRON name=it\n  SCOMP ADJ name=true cat=AJP\n", "be", "", "", "(0,0,0)"},
      {"can-be-plain", "DECL VERB name=be auxverb=can +HAVEAUX\n  SUBJ PRON name=it\n", "be", "", "", "(2,3,0)"},
      {"can-do-first-asked-how", "QUES VERB name=write auxverb=can +HAVEAUX\n" S1 "  MODS ADV name=how +QUESFLAG\n", "write", "", "", "(2,3,0)"},
      {"can-do-borrow-person", "QUES VERB name=borrow auxverb=can +HAVEAUX\n" S1 "  OBJ NOUN name=teacher +HUMAN\n", "borrow", "", "", "(1,0,0)"},
      {"can-do-borrow-thing", "QUES VERB name=borrow auxverb=can +HAVEAUX\n" S1 "  OBJ NOUN name=pen\n", "borrow", "", "", "(1,0,2)"},
      {"can-do-sit-with-you", "QUES VERB name=sit auxverb=can +HAVEAUX\n" S1 "  OBJ PRON name=you +SECOND\n", "sit", "", "", "(1,0,2)"},
      {"can-do-sit", "QUES VERB name=sit auxverb=can +HAVEAUX\n" S1, "sit", "", "", "(1,0,0)"},
      {"can-do-first-certainly", "DECL VERB name=write auxverb=can +HAVEAUX\n" S1 "  MODS ADV name=certainly\n", "write", "", "", "(0,2,2)"},
      {"can-do-first", "DECL VERB name=write auxverb=can +HAVEAUX\n" S1, "write", "", "", "(2,3,0)"},
      {"can-do-second-whenever", "DECL VERB name=write auxverb=can +HAVEAUX\n" S2 "  ADVCL VERB name=whenever\n", "write", "", "", "(1,0,0)"},
      {"can-do-third-stative", "DECL VERB name=know auxverb=can +HAVEAUX\n" S3, "know", "", "", "(0,0,0)"},
      {"can-do-third", "DECL VERB name=write auxverb=can +HAVEAUX\n" S3, "write", "", "", "(2,3,0)"},
      {"can-do-second", "DECL VERB name=write auxverb=can +HAVEAUX\n" S2, "write", "", "", "(2,3,0)"},
      {"can-do-second-asked-how", "DECL VERB name=write auxverb=can +HAVEAUX\n" S2 "  MODS ADV name=how +QUESFLAG\n", "write", "", "", "(2,3,0)"},
      {"can-do-you-lend-me", "QUES VERB name=lend auxverb=can +HAVEAUX\n" S2 "  OBJ2 PRON name=me +FIRST\n", "lend", "", "", "(2,3,5)"},
      {"can-do-you-give-me", "QUES VERB name=give auxverb=can +HAVEAUX\n" S2 "  OBJ2 PRON name=me +FIRST\n", "give", "", "", "(2,3,13)"},
      {"can-do-you", "QUES VERB name=write auxverb=can +HAVEAUX\n" S2, "write", "", "", "(2,3,0)"},
      {"cannot-you-smoke", "DECL VERB name=smoke auxverb=can +HAVEAUX +NEG\n" S2, "smoke", "", "", "(1,1,3)"},
      {"cannot-but", "DECL CONJ name=but\n  OBJ VERB name=write auxverb=can +HAVEAUX +NEG\n", "write", "write", "and", "(1,1,3)"},
      {"cannot-ever", "DECL VERB name=write auxverb=can +HAVEAUX +NEG\n" S3 "  MODS ADV name=ever\n", "write", "", "", "(2,3,4)"},
      {"cannot", "DECL VERB name=write auxverb=can +HAVEAUX +NEG\n" S3, "write", "", "", "(2,3,2)"},
      {"could-be-if", "DECL VERB name=be auxverb=can +HAVEAUX +PAST\n" S3 "  ADVCL VERB name=rain +PAST\n", "be", "rain", "if", "(0,2,2)"},
      {"could-be-but", "DECL VERB name=be auxverb=can +HAVEAUX +PAST\n" S3 "  ADVCL VERB name=but\n", "be", "", "", "(0,2,2)"},
      {"could-be-in-if-clause", "DECL VERB name=go\n  ADVCL VERB name=be auxverb=can +HAVEAUX +PAST\n", "be", "be", "if", "(2,3,0)"},
      {"could-be", "DECL VERB name=be auxverb=can +HAVEAUX +PAST\n" S3, "be", "", "", "(2,3,1)"},
      // The tense step marks a present clause PAST '-': no past if clause.
      {"could-be-if-present", "DECL VERB name=be auxverb=can +HAVEAUX +PAST\n" S3 "  ADVCL VERB name=rain -PAST\n", "be", "rain", "if", "(2,3,1)"},
      {"could-you", "QUES VERB name=write auxverb=can +HAVEAUX +PAST\n" S2, "write", "", "", "(2,3,1)"},
      {"could-you-lend-me", "QUES VERB name=lend auxverb=can +HAVEAUX +PAST\n" S2 "  OBJ PRON name=me +FIRST\n", "lend", "", "", "(2,3,5)"},
      {"could-do-if", "DECL VERB name=write auxverb=can +HAVEAUX +PAST\n" S3 "  ADVCL VERB name=rain +PAST\n", "write", "rain", "if", "(0,2,2)"},
      {"could-do", "DECL VERB name=write auxverb=can +HAVEAUX +PAST\n" S3, "write", "", "", "(2,3,1)"},
      // Of a thing, or with no subject left, "could" says what may be so.
      {"could-be-of-a-thing", "DECL VERB name=be auxverb=can +HAVEAUX +PAST\n  SUBJ NOUN name=file\n", "be", "", "", "(0,0,0)"},
      {"could-do-unsaid-subject", "DECL VERB name=refer auxverb=can +HAVEAUX +PAST\n", "refer", "", "", "(0,0,0)"},
      {"could-do-of-an-animal", "DECL VERB name=run auxverb=can +HAVEAUX +PAST\n  SUBJ NOUN name=dog +ANIM\n", "run", "", "", "(2,3,1)"},
      {"could-do-of-a-thing-at-a-time", "DECL VERB name=read auxverb=can +HAVEAUX +PAST\n  SUBJ NOUN name=tool\n  MODS NOUN name=year +TIME\n", "read", "", "", "(2,3,1)"},
      {"could-do-in-relative-of-a-person", "DECL VERB name=leave +PAST\n  SUBJ NOUN name=man +HUMAN\n    RELCL VERB name=swim auxverb=can +HAVEAUX +PAST\n", "swim", "", "", "(2,3,1)"},
      {"could-be-in-relative-of-a-thing", "DECL VERB name=save\n  OBJ NOUN name=file\n    RELCL VERB name=be auxverb=can +HAVEAUX +PAST\n", "be", "", "", "(0,0,0)"},
      {"could-not-be-if", "DECL VERB name=be auxverb=can +HAVEAUX +PAST +NEG\n" S3 "  ADVCL VERB name=rain +PAST\n", "be", "rain", "if", "(0,2,4)"},
      {"could-not-be", "DECL VERB name=be auxverb=can +HAVEAUX +PAST +NEG\n" S3, "be", "", "", "(2,3,3)"},
      {"could-not-do", "DECL VERB name=write auxverb=can +HAVEAUX +PAST +NEG\n" S3, "write", "", "", "(2,3,3)"},
      {"could-not-do-without", "DECL VERB name=write auxverb=can +HAVEAUX +PAST +NEG\n" S3 "  ADJUNCT VERB name=help\n    SUBJ NOUN name=friend\n", "write", "friend", "without", "(0,2,4)"},
      {"could-not-do-if-clause", "DECL VERB name=say +PAST\n  ADVCL VERB name=come auxverb=can +HAVEAUX +PAST +NEG\n", "come", "come", "if", "(2,3,2)"},
      {"could-not-do-if-ever", "DECL VERB name=write auxverb=can +HAVEAUX +PAST +NEG\n" S3 "  ADVCL VERB name=rain +PAST\n  MODS ADV name=ever\n", "write", "rain", "if", "(0,2,6)"},
      {"could-not-do-if", "DECL VERB name=write auxverb=can +HAVEAUX +PAST +NEG\n" S3 "  ADVCL VERB name=rain +PAST\n", "write", "rain", "if", "(0,2,4)"},
      {"could-not-have-ever", "DECL VERB name=write auxverb=can +HAVEAUX +PAST +NEG +PERFECT\n" S3 "  MODS ADV name=ever\n", "write", "", "", "(0,2,6)"},
      {"could-not-have", "DECL VERB name=write auxverb=can +HAVEAUX +PAST +NEG +PERFECT\n" S3, "write", "", "", "(0,2,5)"},
      {"will-be", "DECL VERB name=be auxverb=will +HAVEAUX\n" S3, "be", "", "", "(0,2,0)"},
      {"will-be-first-root", "DECL VERB name=be auxverb=will +HAVEAUX\n" S1 "  COMP NOUN name=teacher\n", "be", "", "", "(2,3,7)"},
      {"will-be-reported-first", "DECL VERB name=say +PAST\n" S1 "  OBJ VERB name=be auxverb=will +HAVEAUX\n    SUBJ PRON name=I +FIRST\n    COMP NOUN name=teacher\n", "be", "", "", "(2,3,7)"},
      {"will-be-reported-third", "DECL VERB name=say +PAST\n" S3 "  OBJ VERB name=be auxverb=will +HAVEAUX\n    SUBJ PRON name=I +FIRST\n    COMP NOUN name=teacher\n", "be", "", "", "(0,2,0)"},
      {"will-do-under-whatever", "DECL VERB name=whatever\n  OBJ VERB name=write auxverb=will +HAVEAUX\n", "write", "", "", "(0,0,7)"},
      {"will-he-question", "QUES VERB name=write auxverb=will +HAVEAUX\n" S3, "write", "", "", "(1,0,3)"},
      {"will-you-give-me", "QUES VERB name=give auxverb=will +HAVEAUX\n" S2 "  OBJ PRON name=me +FIRST\n", "give", "", "", "(2,3,13)"},
      {"will-you-lend-me", "QUES VERB name=lend auxverb=will +HAVEAUX\n" S2 "  OBJ PRON name=me +FIRST\n", "lend", "", "", "(2,3,5)"},
      {"will-you", "QUES VERB name=write auxverb=will +HAVEAUX\n" S2, "write", "", "", "(2,3,8)"},
      {"will-he", "DECL VERB name=write auxverb=will +HAVEAUX\n" S3, "write", "", "", "(0,2,0)"},
      {"will-I", "DECL VERB name=write auxverb=will +HAVEAUX\n" S1, "write", "", "", "(2,3,7)"},
      {"will-I-stative", "DECL VERB name=know auxverb=will +HAVEAUX\n" S1, "know", "", "", "(0,2,0)"},
      {"will-I-reported-by-me", "DECL VERB name=say\n" S1 "  OBJ VERB name=write auxverb=will +HAVEAUX\n    SUBJ PRON name=I +FIRST\n", "write", "", "", "(2,3,7)"},
      {"will-I-reported-by-him", "DECL VERB name=say\n" S3 "  OBJ VERB name=write auxverb=will +HAVEAUX\n    SUBJ PRON name=I +FIRST\n", "write", "", "", "(0,2,0)"},
      {"will-not-be-ever", "DECL VERB name=be auxverb=will +HAVEAUX +NEG\n" S3 "  MODS ADV name=ever\n", "be", "", "", "(0,2,9)"},
      {"will-not-be-first-root", "DECL VERB name=be auxverb=will +HAVEAUX +NEG\n" S1 "  COMP NOUN name=teacher\n", "be", "", "", "(2,3,9)"},
      {"will-not-be", "DECL VERB name=be auxverb=will +HAVEAUX +NEG\n" S3, "be", "", "", "(0,2,7)"},
      {"will-not-I", "DECL VERB name=write auxverb=will +HAVEAUX +NEG\n" S1, "write", "", "", "(2,3,9)"},
      {"will-not-I-stative", "DECL VERB name=know auxverb=will +HAVEAUX +NEG\n" S1, "know", "", "", "(0,2,7)"},
      {"will-not-he-ever", "DECL VERB name=write auxverb=will +HAVEAUX +NEG\n" S3 "  MODS ADV name=ever\n", "write", "", "", "(0,2,9)"},
      {"will-not-you-lend-me", "QUES VERB name=lend auxverb=will +HAVEAUX +NEG\n" S2 "  OBJ PRON name=me +FIRST\n", "lend", "", "", "(2,3,5)"},
      {"will-not-you", "QUES VERB name=write auxverb=will +HAVEAUX +NEG\n" S2, "write", "", "", "(2,3,8)"},
      {"will-not-he", "DECL VERB name=write auxverb=will +HAVEAUX +NEG\n" S3, "write", "", "", "(0,2,7)"},
      {"will-not-have-ever", "DECL VERB name=write auxverb=will +HAVEAUX +NEG +PERFECT\n" S3 "  MODS ADV name=ever\n", "write", "", "", "(0,2,10)"},
      {"will-not-have", "DECL VERB name=write auxverb=will +HAVEAUX +NEG +PERFECT\n" S3, "write", "", "", "(0,2,8)"},
      {"would-be", "DECL VERB name=be auxverb=will +HAVEAUX +PAST\n" S3, "be", "", "", "(0,2,0)"},
      {"would-be-often-complement", "DECL VERB name=be auxverb=will +HAVEAUX +PAST\n" S3 "  MODS ADV name=often\n  COMP NOUN name=late\n", "be", "", "", "(3,3,2)"},
      {"would-be-often", "DECL VERB name=be auxverb=will +HAVEAUX +PAST\n" S3 "  MODS ADV name=often\n", "be", "", "", "(2,3,11)"},
      {"would-be-who-if", "QUES VERB name=be auxverb=will +HAVEAUX +PAST\n  SUBJ PRON name=who\n  ADVCL VERB name=rain +PAST\n", "be", "rain", "if", "(2,3,8)"},
      {"would-be-if", "DECL VERB name=be auxverb=will +HAVEAUX +PAST\n" S3 "  ADVCL VERB name=rain +PAST\n", "be", "rain", "if", "(0,2,0)"},
      {"would-do-in-if-clause", "DECL VERB name=go\n  ADVCL VERB name=help auxverb=will +HAVEAUX +PAST\n", "help", "help", "if", "(2,3,6)"},
      {"would-you-lend-me", "QUES VERB name=lend auxverb=will +HAVEAUX +PAST\n" S2 "  OBJ PRON name=me +FIRST\n", "lend", "", "", "(2,3,5)"},
      {"would-you", "QUES VERB name=write auxverb=will +HAVEAUX +PAST\n" S2, "write", "", "", "(0,2,0)"},
      {"would-do-often", "DECL VERB name=write auxverb=will +HAVEAUX +PAST\n" S3 "  MODS ADV name=often\n", "write", "", "", "(2,3,11)"},
      {"would-I", "DECL VERB name=write auxverb=will +HAVEAUX +PAST\n" S1, "write", "", "", "(2,3,7)"},
      {"would-he", "DECL VERB name=write auxverb=will +HAVEAUX +PAST\n" S3, "write", "", "", "(0,2,0)"},
      {"would-I-if", "DECL VERB name=write auxverb=will +HAVEAUX +PAST\n" S1 "  ADVCL VERB name=rain +PAST\n", "write", "rain", "if", "(0,2,0)"},
      {"would-not-in-if-clause", "DECL VERB name=go\n  ADVCL VERB name=help auxverb=will +HAVEAUX +PAST +NEG\n", "help", "help", "if", "(2,3,12)"},
      {"would-not-front-not", "DECL VERB name=write auxverb=will +HAVEAUX +PAST +NEG\n" S1 "  ADVCL ADV name=not +FRONTADV\n", "write", "", "", "(0,2,7)"},
      {"would-not-I", "DECL VERB name=write auxverb=will +HAVEAUX +PAST +NEG\n" S1, "write", "", "", "(2,3,9)"},
      {"would-not-he", "DECL VERB name=write auxverb=will +HAVEAUX +PAST +NEG\n" S3, "write", "", "", "(0,2,7)"},
      {"would-not-you-lend-me", "QUES VERB name=lend auxverb=will +HAVEAUX +PAST +NEG\n" S2 "  OBJ PRON name=me +FIRST\n", "lend", "", "", "(2,3,5)"},
      {"would-not-you", "QUES VERB name=write auxverb=will +HAVEAUX +PAST +NEG\n" S2, "write", "", "", "(2,3,7)"},
      {"shall-be-question", "QUES VERB name=be auxverb=shall +HAVEAUX\n" S1, "be", "", "", "(0,0,11)"},
      {"shall-be", "DECL VERB name=be auxverb=shall +HAVEAUX\n" S1, "be", "", "", "(0,2,0)"},
      {"shall-he", "DECL VERB name=write auxverb=shall +HAVEAUX\n" S3, "write", "", "", "(1,1,6)"},
      {"shall-I", "DECL VERB name=write auxverb=shall +HAVEAUX\n" S1, "write", "", "", "(0,2,0)"},
      {"shall-not-you", "DECL VERB name=write auxverb=shall +HAVEAUX +NEG\n" S2, "write", "", "", "(1,1,7)"},
      {"shall-not-I", "DECL VERB name=write auxverb=shall +HAVEAUX +NEG\n" S1, "write", "", "", "(0,2,7)"},
      {"should-be-in-if-clause", "DECL VERB name=go\n  ADVCL ADJ name=late auxverb=should +HAVEAUX\n", "late", "late", "if", "(3,3,0)"},
      {"should-be-under-whatever", "DECL VERB name=whatever\n  OBJ ADJ name=late auxverb=should +HAVEAUX\n", "late", "", "", "(3,3,1)"},
      {"should-be-if", "DECL ADJ name=late auxverb=should +HAVEAUX\n" S3 "  ADVCL VERB name=rain\n", "late", "rain", "if", "(0,2,0)"},
      {"should-be-you", "DECL ADJ name=quiet auxverb=should +HAVEAUX\n" S2, "quiet", "quiet", "now", "(1,1,0)"},
      {"should-be", "DECL ADJ name=late auxverb=should +HAVEAUX\n" S3, "late", "late", "now", "(0,2,0)"},
      {"should-I-think", "DECL VERB name=think auxverb=should +HAVEAUX\n" S1, "think", "", "", "(0,0,7)"},
      {"should-I-how", "DECL VERB name=write auxverb=should +HAVEAUX\n" S1 "  MODS ADV name=how\n", "write", "", "", "(2,3,18)"},
      {"should-do-in-if-clause", "DECL VERB name=go\n  ADVCL VERB name=help auxverb=should +HAVEAUX\n", "help", "help", "if", "(3,3,1)"},
      {"should-do-after-request", "DECL VERB name=request\n  OBJ VERB name=write auxverb=should +HAVEAUX\n", "write", "", "", "(1,1,0)"},
      {"should-do-after-demand", "DECL VERB name=demand\n  OBJ VERB name=write auxverb=should +HAVEAUX\n", "write", "", "", "(3,3,1)"},
      {"should-do-event", "DECL VERB name=happen auxverb=should +HAVEAUX\n" S3, "happen", "", "", "(0,2,0)"},
      {"should-do-stative", "DECL VERB name=know auxverb=should +HAVEAUX\n" S3, "know", "", "", "(0,2,0)"},
      {"should-do-certainly", "DECL VERB name=write auxverb=should +HAVEAUX\n" S3 "  MODS ADV name=certainly\n", "write", "", "", "(1,1,5)"},
      {"should-do-progressive", "DECL VERB name=write auxverb=should +HAVEAUX +PROGRESS\n" S3, "write", "", "", "(0,2,0)"},
      {"should-who-else", "QUES VERB name=write auxverb=should +HAVEAUX\n  SUBJ PRON name=who\n  MODS ADV name=else\n", "write", "", "", "(2,3,8)"},
      {"should-do", "DECL VERB name=write auxverb=should +HAVEAUX\n" S3, "write", "", "", "(1,1,0)"},
      {"should-do-progressive-minus", "DECL VERB name=write auxverb=should +HAVEAUX -PROGRESS\n" S3, "write", "", "", "(1,1,0)"},
      {"should-not-be-under-whatever", "DECL VERB name=whatever\n  OBJ ADJ name=late auxverb=should +HAVEAUX +NEG\n", "late", "", "", "(3,3,0)"},
      {"should-not-be", "DECL ADJ name=late auxverb=should +HAVEAUX +NEG\n" S3, "late", "", "", "(0,2,7)"},
      {"should-not-do-certainly", "DECL VERB name=write auxverb=should +HAVEAUX +NEG\n" S3 "  MODS ADV name=certainly\n", "write", "", "", "(1,1,8)"},
      {"should-not-do-front-not", "DECL VERB name=write auxverb=should +HAVEAUX +NEG\n" S3 "  ADVCL ADV name=not +FRONTADV\n", "write", "", "", "(0,2,7)"},
      {"should-not-do-after-suggest", "DECL VERB name=suggest\n  OBJ VERB name=write auxverb=should +HAVEAUX +NEG\n", "write", "", "", "(1,1,2)"},
      {"should-not-do-after-demand", "DECL VERB name=demand\n  OBJ VERB name=write auxverb=should +HAVEAUX +NEG\n", "write", "", "", "(3,3,1)"},
      {"should-not-do-progressive", "DECL VERB name=write auxverb=should +HAVEAUX +NEG +PROGRESS\n" S3, "write", "", "", "(0,2,8)"},
      {"should-not-do-stative", "DECL VERB name=know auxverb=should +HAVEAUX +NEG\n" S3, "know", "", "", "(0,2,7)"},
      {"should-not-do", "DECL VERB name=write auxverb=should +HAVEAUX +NEG\n" S3, "write", "", "", "(1,1,2)"},
      {"should-have-been-if", "DECL ADJ name=late auxverb=should +HAVEAUX +PERFECT\n" S3 "  ADVCL VERB name=rain\n", "late", "rain", "if", "(0,2,1)"},
      {"should-have-been-after-demand", "DECL VERB name=demand\n  OBJ ADJ name=ready auxverb=should +HAVEAUX +PERFECT\n", "ready", "", "", "(3,3,1)"},
      {"should-have-been", "DECL ADJ name=ready auxverb=should +HAVEAUX +PERFECT\n" S3, "ready", "ready", "now", "(1,1,1)"},
      {"should-have-done-if-had", "DECL VERB name=write auxverb=should +HAVEAUX +PERFECT\n" S3 "  ADVCL VERB name=rain +PAST +PERFECT\n", "write", "rain", "if", "(0,2,1)"},
      {"should-have-done", "DECL VERB name=write auxverb=should +HAVEAUX +PERFECT\n" S3, "write", "", "", "(1,1,1)"},
      {"should-not-have-done-if", "DECL VERB name=write auxverb=should +HAVEAUX +NEG +PERFECT\n" S3 "  ADVCL VERB name=rain\n", "write", "rain", "if", "(0,2,8)"},
      {"should-not-have-done", "DECL VERB name=write auxverb=should +HAVEAUX +NEG +PERFECT\n" S3, "write", "", "", "(1,1,4)"},
      {"may-be-after-guess", "DECL VERB name=guess\n  OBJ ADJ name=right auxverb=may +HAVEAUX\n", "right", "", "", "(0,2,0)"},
      {"may-be-concessive", "DECL VERB name=go\n  ADVCL ADJ name=right auxverb=may +HAVEAUX +QUESFLAG\n", "right", "", "", "(0,0,7)"},
      {"might-be-after-think", "DECL VERB name=think\n  OBJ ADJ name=right auxverb=may +HAVEAUX +PAST\n", "right", "", "", "(0,2,0)"},
      {"might-be", "DECL ADJ name=right auxverb=may +HAVEAUX +PAST\n" S3, "right", "", "", "(0,0,1)"},
      {"may-not-be-noun", "DECL VERB name=be auxverb=may +HAVEAUX +NEG\n" S3 "  SCOMP NOUN name=doctor cat=NP\n", "be", "", "", "(0,0,4)"},
      {"may-not-be-after-think", "DECL VERB name=think\n  OBJ ADJ name=right auxverb=may +HAVEAUX +NEG\n", "right", "", "", "(0,2,7)"},
      {"may-not-be-concessive", "DECL VERB name=go\n  ADVCL ADJ name=right auxverb=may +HAVEAUX +NEG +QUESFLAG\n", "right", "", "", "(0,0,8)"},
      {"may-not-be-copula", "DECL ADJ name=right auxverb=may +HAVEAUX +NEG copula=이\n" S3, "right", "", "", "(0,0,12)"},
      {"may-not-be", "DECL ADJ name=right auxverb=may +HAVEAUX +NEG\n" S3, "right", "", "", "(0,0,3)"},
      {"might-not-be-copula", "DECL ADJ name=right auxverb=may +HAVEAUX +NEG +PAST copula=이\n" S3, "right", "", "", "(0,0,3)"},
      {"may-do-after-think", "DECL VERB name=think\n  OBJ VERB name=write auxverb=may +HAVEAUX\n", "write", "", "", "(0,2,0)"},
      {"may-do-so-clause", "DECL VERB name=go\n  CMODS VERB name=write auxverb=may +HAVEAUX\n    MODS ADV name=so\n", "write", "", "", "(2,3,0)"},
      {"may-do-under-whatever", "DECL VERB name=whatever\n  OBJ VERB name=write auxverb=may +HAVEAUX\n", "write", "", "", "(3,3,0)"},
      {"may-do-progressive", "DECL VERB name=write auxverb=may +HAVEAUX +PROGRESS\n" S3, "write", "", "", "(0,0,1)"},
      {"may-you", "DECL VERB name=write auxverb=may +HAVEAUX\n" S2, "write", "", "", "(1,0,0)"},
      {"may-you-with-morphs", "DECL VERB name=write auxverb=may +HAVEAUX morph=x/FE\n" S2, "write", "", "", "(0,0,1)"},
      {"may-you-stative", "DECL VERB name=know auxverb=may +HAVEAUX\n" S2, "know", "", "", "(0,0,0)"},
      {"may-thing", "DECL VERB name=fall auxverb=may +HAVEAUX\n  SUBJ NOUN name=price +THIRD -HUMAN\n", "fall", "", "", "(0,0,0)"},
      {"may-he-question", "QUES VERB name=write auxverb=may +HAVEAUX\n" S3, "write", "", "", "(0,0,0)"},
      {"may-I", "DECL VERB name=write auxverb=may +HAVEAUX\n" S1, "write", "", "", "(2,3,0)"},
      {"may-I-stative", "DECL VERB name=know auxverb=may +HAVEAUX\n" S1, "know", "", "", "(0,0,0)"},
      {"may-I-question", "QUES VERB name=write auxverb=may +HAVEAUX\n" S1, "write", "", "", "(1,0,0)"},
      {"may-I-borrow-thing", "QUES VERB name=borrow auxverb=may +HAVEAUX\n" S1 "  OBJ NOUN name=pen\n", "borrow", "", "", "(1,0,2)"},
      {"might-he", "DECL VERB name=write auxverb=may +HAVEAUX +PAST\n" S3, "write", "", "", "(0,0,1)"},
      {"might-you", "DECL VERB name=write auxverb=may +HAVEAUX +PAST\n" S2, "write", "", "", "(0,0,6)"},
      {"might-I", "DECL VERB name=write auxverb=may +HAVEAUX +PAST\n" S1, "write", "", "", "(2,3,0)"},
      {"might-he-question", "QUES VERB name=write auxverb=may +HAVEAUX +PAST\n" S3, "write", "", "", "(0,0,0)"},
      {"might-thing-passive-question", "QUES VERB name=build auxverb=may +HAVEAUX +PAST +PASSIV\n  SUBJ NOUN name=house +THIRD -HUMAN\n", "build", "", "", "(0,0,9)"},
      {"may-not-concessive", "DECL VERB name=go\n  ADVCL VERB name=write auxverb=may +HAVEAUX +NEG +QUESFLAG\n", "write", "", "", "(0,0,8)"},
      {"may-not-he-stative", "DECL VERB name=know auxverb=may +HAVEAUX +NEG\n" S3, "know", "", "", "(0,0,4)"},
      {"may-not-he-question", "QUES VERB name=write auxverb=may +HAVEAUX +NEG\n" S3, "write", "", "", "(1,1,3)"},
      {"may-not-thing-passive-question", "QUES VERB name=build auxverb=may +HAVEAUX +NEG +PASSIV\n  SUBJ NOUN name=house +THIRD -HUMAN\n", "build", "", "", "(0,0,10)"},
      {"may-not-I", "DECL VERB name=write auxverb=may +HAVEAUX +NEG\n" S1, "write", "", "", "(0,0,4)"},
      {"might-not-I", "DECL VERB name=write auxverb=may +HAVEAUX +NEG +PAST\n" S1, "write", "", "", "(2,3,2)"},
      {"might-not-I-stative", "DECL VERB name=know auxverb=may +HAVEAUX +NEG +PAST\n" S1, "know", "", "", "(0,0,4)"},
      {"might-not-he", "DECL VERB name=write auxverb=may +HAVEAUX +NEG +PAST\n" S3, "write", "", "", "(1,1,3)"},
      {"might-not-thing-passive-question", "QUES VERB name=build auxverb=may +HAVEAUX +NEG +PAST +PASSIV\n  SUBJ NOUN name=house +THIRD -HUMAN\n", "build", "", "", "(0,0,10)"},
      {"must-be", "DECL ADJ name=tired kword=피곤하 auxverb=must +HAVEAUX\n" S3, "tired", "", "", "(0,1,0)"},
      {"must-be-hungry", "DECL ADJ name=be kword=배고프 auxverb=must +HAVEAUX\n" S2, "be", "", "", "(0,1,0)"},
      {"must-be-animal", "DECL ADJ name=be kword=배고프 auxverb=must +HAVEAUX\n  SUBJ NOUN name=cat +ANIM -HUMAN\n", "be", "", "",
       "(0,1,0)"},
      // A required state of a thing, or a state not guessed of a person.
      {"must-be-thing", "DECL ADJ name=tired kword=피곤하 auxverb=must +HAVEAUX\n  SUBJ NOUN name=value -HUMAN\n", "tired", "", "",
       "(1,1,0)"},
      {"must-be-empty", "DECL ADJ name=empty auxverb=must +HAVEAUX\n  SUBJ NOUN name=string +THIRD -HUMAN\n", "empty",
       "", "", "(1,1,0)"},
      {"must-be-careful", "DECL ADJ name=careful kword=조심하 auxverb=must +HAVEAUX\n" S2, "careful", "", "", "(1,1,0)"},
      {"must-be-noun", "DECL VERB name=be auxverb=must +HAVEAUX\n  SUBJ NOUN name=owner +HUMAN\n  SCOMP NOUN name=superuser cat=NP\n",
       "be", "", "", "(1,1,0)"},
      {"must-be-whenever", "DECL ADJ name=quiet auxverb=must +HAVEAUX\n" S3 "  ADVCL VERB name=whenever\n", "quiet", "", "", "(1,1,0)"},
      {"must-do-third", "DECL VERB name=write auxverb=must +HAVEAUX\n" S3, "write", "", "", "(1,1,0)"},
      {"must-do-event", "DECL VERB name=appear auxverb=must +HAVEAUX\n" S3, "appear", "", "", "(1,1,0)"},
      {"must-do-stative-thing", "DECL VERB name=contain auxverb=must +HAVEAUX\n  SUBJ NOUN name=password -HUMAN\n  OBJ NOUN name=digit\n",
       "contain", "", "", "(1,1,0)"},
      {"must-do-progressive", "DECL VERB name=write auxverb=must +HAVEAUX +PROGRESS\n" S3, "write", "", "", "(0,1,0)"},
      {"must-have", "DECL VERB name=write auxverb=must +HAVEAUX +PERFECT\n" S3, "write", "", "", "(0,1,1)"},
  };
  // Each row builds its own tree, so a function word attached for one row cannot reach the next.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The root is kept because a row may need two searches, one for the predicate and one for the
    // node of the function word.
    treenode *root = tree(c.tree);
    treenode *n = find(root, c.node);
    ASSERT_NE(n, nullptr);
    // Rows without a word leave EFWORD as tree() built it, so they also cover the decisions for a
    // node that was given no function word.
    if (c.efword[0] != '\0') {
      // This can be the predicate again. In "could-be-in-if-clause" both names are "be", while in
      // "could-be-if" the word goes on "rain", the clause below it.
      treenode *e = find(root, c.efword_node);
      ASSERT_NE(e, nullptr);
      // The cell comes from sent_new(), and the test does not delete it. It has to be attached
      // before meaning_of() runs, since the decisions look at it.
      e->EFWORD = sent_new<FwordCell>();
      copy_field(e->EFWORD->text, c.efword);
    }
    // For "cannot-ever", can with NEG selects the pattern and the adverb "ever" turns (2,3,2) into
    // (2,3,4). Were the pattern missing, the left side would read "none:" followed by the key, and
    // not some other meaning.
    EXPECT_EQ(meaning_of(n), c.meaning);
  }
}

// "You may sort the list": in a manual the reader is told what can be done
// (정렬할 수 있습니다), elsewhere given leave (정렬해도 됩니다, the may-you
// row above); the field decides. "might" is a guess in every field.
TEST_F(ModalTest, MayToTheReaderFollowsTheField) {
  // The field is a global that other cases rely on: the may-you row of the previous test expects
  // (1,0,0) under the field in force there.
  const int saved = field_code;
  // Has to be set before meaning_of() is called, because the field is consulted when the meaning
  // is chosen and not only when it is rendered.
  field_code = kFieldComputer;
  treenode *root = tree("DECL VERB name=write auxverb=may +HAVEAUX\n" S2);
  // Differs from the first tree in PAST alone, so a different result can only come from "might" in
  // place of "may". Both trees are in use at the same time, and building the second must leave the
  // first intact.
  treenode *might = tree("DECL VERB name=write auxverb=may +HAVEAUX +PAST\n" S2);
  ASSERT_NE(find(root, "write"), nullptr);
  // The same tree gives (1,0,0) in the may-you row, so this line fails if the field stops being
  // taken into account.
  EXPECT_EQ(meaning_of(find(root, "write")), "(2,3,0)");
  // The same value as in the might-you row, which runs without this field setting.
  EXPECT_EQ(meaning_of(find(might, "write")), "(0,0,6)");
  // Put back by hand, as the TearDown() of this class does not touch the field.
  field_code = saved;
}

#undef S1
#undef S2
#undef S3

// The fixed handlers and the meanings the decision lists give: each has a
// rendering, or is one of the deliberately empty etc/none entries.
TEST_F(ModalTest, EveryChosenMeaningHasARendering) {
  // Handlers come in two kinds: those with a null `decide` have one fixed meaning that can be
  // checked from the table, and the others choose from the tree, so their meanings cannot be read
  // off here and are listed by hand below.
  for (const AuxHandlerRow &h : aux_handlers) {
    if (h.decide == nullptr) {
      EXPECT_NE(aux_rendering(h.fixed), nullptr) << h.name;
    }
  }
  // Written as modality, sense, entry. Nothing ties this list to the decision functions: a new
  // meaning returned by one of them has to be added here, or a missing rendering for it goes
  // unnoticed. The entry numbers have gaps, for instance {2, 3, 10} and {2, 3, 17}, so the list
  // cannot be replaced by a plain loop over a range.
  const AuxMeaning listed[] = {{0, 0, 0}, {0, 0, 1}, {0, 0, 3}, {0, 0, 4}, {0, 0, 7}, {0, 0, 8}, {0, 0, 9}, {0, 0, 10},
                               {0, 0, 11}, {0, 0, 12}, {0, 1, 0}, {0, 1, 1}, {0, 2, 0}, {0, 2, 1}, {0, 2, 2}, {0, 2, 3},
                               {0, 2, 4}, {0, 2, 5}, {0, 2, 6}, {0, 2, 7}, {0, 2, 8}, {0, 2, 9}, {0, 2, 10}, {1, 0, 0},
                               {1, 0, 2}, {1, 0, 3}, {1, 0, 8}, {1, 1, 0}, {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 1, 4},
                               {1, 1, 5}, {1, 1, 6}, {1, 1, 7}, {1, 1, 8}, {2, 3, 0}, {2, 3, 1}, {2, 3, 2}, {2, 3, 3},
                               {2, 3, 4}, {2, 3, 5}, {2, 3, 6}, {2, 3, 7}, {2, 3, 8}, {2, 3, 9}, {2, 3, 11}, {2, 3, 12},
                               {2, 3, 13}, {2, 3, 14}, {2, 3, 15}, {2, 3, 16}, {2, 3, 18}, {3, 3, 0}, {3, 3, 1}, {3, 3, 2}};
  // EXPECT in a loop reports each missing rendering in one run, with its numbers in the message.
  for (const AuxMeaning &m : listed) EXPECT_NE(aux_rendering(m), nullptr) << text(m);
  // Modality 2 appears above only with sense 3. A combination without data must give null, which
  // the attach test below also builds on.
  EXPECT_EQ(aux_rendering({2, 0, 0}), nullptr);
  // One past the highest modality in the list, so the lookup has to check the range before it
  // indexes the table.
  EXPECT_EQ(aux_rendering({4, 0, 0}), nullptr);
  // A negative entry has to be turned away as well; an upper bound alone would let it index before
  // the start of the row.
  EXPECT_EQ(aux_rendering({0, 0, -1}), nullptr);
}

// Replaces one rendering with a known text, so that the expected morphs do not depend on the
// shipped wording, and then checks the kinds of the attached records, their forms and the case
// without a rendering.
TEST_F(ModalTest, AttachAddsTheRenderingAndTheProgressive) {
  // The renderings of the source data are UTF-8; this one is two groups in the letter code.
  static char rendering[64];
  // Two groups, which are expected to become two records of kinds FE and BLANK.
  copy_field(rendering, "(a/finalending)( /blank)");
  // Only the pointer is exchanged, so the loaded text itself stays unchanged and can be put back
  // later.
  char *saved = auxmean_table[0][0][0];
  // The three indices are modality, sense and entry, so this is the rendering of {0, 0, 0}, the
  // meaning that the attach calls below ask for.
  auxmean_table[0][0][0] = rendering;
  // Returns a second lambda that holds the tree text and waits for the test object. The text is
  // captured as a pointer, which is enough because the cases are string literals.
  auto kinds_after = [](const char *text) {
    // tree() is called through a ModalTest pointer from inside a class derived from it. C++ would
    // refuse that for a protected member, which is why the fixture names tree() again in its
    // public part.
    return [text](ModalTest *t) {
      treenode *n = t->tree(text);
      attach_aux_morphs(n, {0, 0, 0});
      std::string kinds;
      // Walks the list in order and puts a space after each name, the last one too. The expected
      // strings therefore end in a space.
      for (const MorphRec *m = morphs(n); m != nullptr; m = m->next) kinds += symbol_name(m->kind) + std::string(" ");
      return kinds;
    };
  };
  struct Case {
    const char *id, *tree, *kinds;
  };
  // The rendering goes behind what the node already has, so VERB stays in front. For a progressive
  // verb the progressive morphs come before the rendering: FE, BLANK and ADJ for the progressive,
  // then FE and BLANK from the rendering, five records in all. With "go" the progressive adds
  // nothing, and only the two records of the rendering remain.
  const Case cases[] = {
      {"plain", "DECL VERB name=eat\n", "FE BLANK "},
      {"after-morphs", "DECL VERB name=eat morph=먹/VERB\n", "VERB FE BLANK "},
      {"progressive", "DECL VERB name=eat +PROGRESS\n", "FE BLANK ADJ FE BLANK "},
      {"progressive-class-19", "DECL VERB name=go +PROGRESS\n", "FE BLANK "},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The first call makes the lambda for this text, the second runs it on the current test.
    EXPECT_EQ(kinds_after(c.tree)(this), c.kinds);
  }
  // The table above compares kinds only; this tree is built again to check which words the
  // progressive records carry.
  treenode *n = tree("DECL VERB name=eat +PROGRESS\n");
  attach_aux_morphs(n, {0, 0, 0});
  // The list starts with the ending of the progressive and not with the rendering, whose first
  // form would be "a".
  EXPECT_EQ(U(morphs(n)->form), "고");
  // Two steps on, because the blank stands between the ending and this word.
  EXPECT_EQ(U(morphs(n)->next->next->form), "있");
  // The loaded text goes back before the last check, which uses another meaning and does not need
  // the replacement.
  auxmean_table[0][0][0] = saved;
  // A meaning without a rendering attaches nothing.
  treenode *bare = tree("DECL VERB name=go\n");
  // {2, 0, 0} is one of the meanings that the test above expects to have no rendering.
  attach_aux_morphs(bare, {2, 0, 0});
  // The tree has no morph of its own, so a null list shows that not even an empty record was
  // added.
  EXPECT_EQ(morphs(bare), nullptr);
}

// Covers text that breaks the "(form/kind)" pattern: a faulty group yields no record, and the
// complete ones before it are kept.
TEST_F(ModalTest, ParseMorphString) {
  struct Case {
    const char *id, *text;
    // Counts records, not groups: "(a/finalending)(b)" has two groups but gives one record, since
    // the second has no slash.
    int records;
  };
  const Case cases[] = {{"two", "(a/finalending)( /blank)", 2}, {"none", "no groups", 0},
                        {"no-slash", "(a/finalending)(b)", 1},    {"no-close", "(a/post", 0},
                        {"empty", "", 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // parse_morph_string() is handed a writable array here and not the literal. The longest case
    // has 24 characters and a terminator, well within the 64 bytes.
    char buffer[64];
    copy_field(buffer, c.text);
    int n = 0;
    // No records means a null list, so the loop body is skipped and the count stays 0, as the
    // "empty" and "none" cases expect.
    for (MorphRec *m = parse_morph_string(buffer); m != nullptr; m = m->next) ++n;
    EXPECT_EQ(n, c.records);
  }
}

// These keys come from make_vp_key(), which, unlike make_aux_key(), uses the auxiliary without
// HAVEAUX being set on the node.
TEST_F(ModalTest, VerbGroupKeys) {
  struct Case {
    const char *id, *tree, *key;
  };
  // FUTURE puts "will" in front of another auxiliary, giving "will can do". Without an auxiliary,
  // PAST and NEG give "didn't do", but with PERFECT the key reads "have not done" and the past no
  // longer shows, whereas the copula keeps it in "had been". An auxiliary outside the table is
  // dropped: "seem" with PAST and PROGRESS leaves "be doing", without a past form. An adjective
  // has no "do" and ends in the form of "be".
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
      {"copula-be", "DECL VERB name=be kword=이 +PAST +PERFECT\n", "had been"},
      {"progressive-perfect", "DECL VERB name=go +PERFECT +PROGRESS +NEG\n", "have not been doing"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char key[kVpKeySize];
    // The buffer comes first here, the reverse of make_aux_key(). The node of interest is the root
    // in these cases, so no search by name is needed.
    make_vp_key(key, tree(c.tree));
    EXPECT_STREQ(key, c.key);
  }
}

// make_np_exp() does two things, and both are checked: it writes the key, and for a negative word
// under a verb it also leaves a NEG mark.
TEST_F(ModalTest, QuantifierKeys) {
  // The subject is root->child and the object is its next sibling, in the order of the lines.
  treenode *root = tree("DECL VERB name=come\n  SUBJ PRON name=nobody\n  OBJ NOUN name=book\n");
  // One buffer serves the whole test, so each call must replace the earlier key completely:
  // "thing" has to follow "no thing" with nothing left over.
  char key[kVpKeySize];
  make_np_exp(key, root->child);
  // The key ends in "thing" for a person too; only the quantifier part is told apart.
  EXPECT_STREQ(key, "no thing");
  // Must be read after make_np_exp(), because the tree text has no NEG and the mark is a side
  // effect of building the key.
  EXPECT_EQ(tree_feature(root->child, sym::NEG), 1);
  make_np_exp(key, root->child->next);
  EXPECT_STREQ(key, "thing");
  // The object stays unmarked although the subject beside it was negated just before.
  EXPECT_EQ(tree_feature(root->child->next, sym::NEG), 0);
  // The Korean word of "any" marks a quantifier only when the English word is none of them.
  treenode *any = tree("DECL VERB name=come\n  SUBJ PRON kword=아무 name=nobody\n  OBJ NOUN kword=아무 name=one\n");
  make_np_exp(key, any->child);
  // Both nouns have the same Korean word, but here "nobody" already decides the key, so "no" wins
  // over "any".
  EXPECT_STREQ(key, "no thing");
  make_np_exp(key, any->child->next);
  // "one" is not a quantifier by itself, so the Korean word decides.
  EXPECT_STREQ(key, "any thing");
  treenode *alone = tree("DECL PRON name=nobody\n");
  make_np_exp(key, alone);
  // The key does not need a verb; only the mark checked next does.
  EXPECT_STREQ(key, "no thing");
  EXPECT_EQ(tree_feature(alone, sym::NEG), 0);  // no verb to negate
  // A noun with the determiner "any" is quantified by it; another
  // determiner leaves the plain key.
  treenode *file = tree("DECL VERB name=find\n  OBJ NOUN name=file\n    AMODS ADJ name=any\n"
                        "  OBJ NOUN name=book\n    AMODS ADJ name=new\n");
  // The determiner is a child of the noun, so the noun alone is passed and the function finds
  // "any" below it.
  make_np_exp(key, file->child);
  EXPECT_STREQ(key, "any thing");
  make_np_exp(key, file->child->next);
  // "new" fills the same AMODS place as "any" did, so it is the word and not the position that
  // makes a quantifier.
  EXPECT_STREQ(key, "thing");
}

}  // namespace
