// The noun-phrase rules of rule files 1 and 2: each test on trees it must
// take and trees it must refuse, reached by its code; each build on
// hand-made constituents through the dispatch, as the parser hands them
// over, with its exact SCORE, its marks and its children.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/grammar_checks.h"
#include "engine/grammar/noun_phrase_rules.h"
#include "support/node_support.h"
#include "tests/grammar/grammar_fixture.h"
#include "tests/grammar/rule_support.h"

using namespace vorlam;
using namespace vorlam::sym;
using vorlam_test::code_of;
using vorlam_test::word;

namespace {

// The empty body is enough: deriving from the shared fixture gives these tests their own suite
// name while set-up and tear-down stay with GrammarFixture.
class NounPhraseTest : public vorlam_test::GrammarFixture {};

// A tree: its PRED and EPRED text, part of speech, features, the relations
// of the children it already has, and a DICT text.
struct Tree {
  // The lists in a Tree are std::initializer_list, which only points at its elements. A Tree
  // written inside a call is good until that full expression ends, even after it was copied into a
  // vector; one that must live longer needs to be a named object initialised in place, as the nps
  // array further down is.
  const char *text;
  // The default lets a case for a plain noun be written as {"book"}; a different part of speech
  // has to be given before any features can be listed.
  int pos = NOUN;
  // Features are switched on one by one; what is left out stays as word() made it, so a case names
  // just the features its condition turns on.
  std::initializer_list<int> on = {};
  // Each relation listed here gets its own child with the text "x", since the cases care that a
  // relation is present and not what word fills it.
  std::initializer_list<int> kids = {};
  // Needed by cases such as "those" and "that", which give the dictionary form beside the surface
  // text. It is copied even when empty, so a tree that names none carries an empty DICT text.
  const char *dict = "";
};

int next_position = 0;  // distinct word positions keep children in order

// Builds the node in a fixed order: the word, its features, its children, its DICT text. The node
// takes its position first and each child a later one, so two nodes made here never share a
// position.
ParseNode *make(const Tree &t) {
  ParseNode *n = word(t.text, next_position++, t.pos);
  for (int f : t.on) set_indic(n, f, true);
  for (int r : t.kids) attach_child(n, r, word("x", next_position++));
  copy_field(n->DICT, t.dict);
  return n;
}

// Goes through apply_rule with the code looked up from the name, so a wrong entry in the dispatch
// shows up as well as a wrong condition. A test that accepts hands back the very node it was
// given; a refusal comes back as null.
ParseNode *run_test(const char *name, ParseNode *tree) {
  RuleArgs args;
  init_rule_args(&args);
  args.code = code_of(name);
  // A test looks at one constituent, so only nodes[0] is filled, and the count has to say so.
  args.count = 1;
  args.nodes[0] = tree;
  return apply_rule(&args);
}

// One row of a test table: which tree goes to which test, and the answer expected. The id is there
// for the failure message alone and takes no part in the check.
struct TestCase {
  const char *id;
  const char *test;  // the test's name
  Tree tree;
  // True when the test must return the tree itself, false when it must not.
  bool passes;
};

// Runs the rows in order, each on a freshly made tree, so no row sees marks left by an earlier
// one. The trace puts the row's id into any failure message, because the line number alone would
// point at this loop.
void check_tests(const std::vector<TestCase> &cases) {
  for (const TestCase &c : cases) {
    SCOPED_TRACE(c.id);
    // A name missing from the tables gives a negative code, and dispatching on that would say
    // nothing about the condition. The assertion leaves this function, so the rows after a
    // misspelt name are not run.
    ASSERT_GE(code_of(c.test), 0) << c.test;
    ParseNode *tree = make(c.tree);
    // The copy has to be taken before the test runs; taken afterwards it would hold the same
    // changes as the tree and the comparison below could not fail.
    ParseNode *before = copy_parse_tree(tree);
    // Compares pointers, not contents: an accepting test must return this node, and an equal copy
    // of it would count as a refusal.
    EXPECT_EQ(run_test(c.test, tree) == tree, c.passes);
    EXPECT_EQ(same_parse_tree(tree, before), 1);  // a test only reads
  }
}

// Most rows come in pairs that differ in one feature, so a failure points at a single part of the
// condition. PLUR alone sends "books" past np020-np to np021-np, while PLUR with SINGULAR or PRMOD
// turns both answers round. Word lists are matched with case: "rich" passes np025-ajp and "Rich"
// does not. A feature can also lift a refusal, as PSIMOD does for XMOD in np030-np and KNUM does
// for RESTRIC in np030-ajp.
TEST_F(NounPhraseTest, TestsOfRuleFileOneFirstPart) {
  check_tests({
      {"np011-knum-coorded", "np011-np", {"3", NUM, {KNUM, COORDED}}, true},
      {"np011-knum-only", "np011-np", {"3", NUM, {KNUM}}, false},
      {"np013-he", "np013-pron", {"he", PRON}, true},
      {"np013-nothing", "np013-pron", {"nothing", PRON}, false},
      {"np014-nothing", "np014-pron", {"nothing", PRON}, true},
      {"np014-something", "np014-pron", {"something", PRON}, false},
      {"np020-singular", "np020-np", {"book"}, true},
      {"np020-bare-plural", "np020-np", {"books", NOUN, {PLUR}}, false},
      {"np020-plural-singular", "np020-np", {"sheep", NOUN, {PLUR, SINGULAR}}, true},
      {"np020-plural-prmod", "np020-np", {"books", NOUN, {PLUR, PRMOD}}, true},
      {"np020-def", "np020-np", {"book", NOUN, {DEF}}, false},
      {"np020-verb", "np020-np", {"run", VERB}, false},
      {"np021-bare-plural", "np021-np", {"books", NOUN, {PLUR}}, true},
      {"np021-plural-singular", "np021-np", {"sheep", NOUN, {PLUR, SINGULAR}}, false},
      {"np021-plural-prmod", "np021-np", {"books", NOUN, {PLUR, PRMOD}}, false},
      {"np021-singular", "np021-np", {"book"}, false},
      {"np025-rich", "np025-ajp", {"rich", ADJ}, true},
      {"np025-Rich", "np025-ajp", {"Rich", ADJ}, false},
      {"np030-big", "np030-ajp", {"big", ADJ}, true},
      {"np030-restric", "np030-ajp", {"this", ADJ, {RESTRIC}}, false},
      {"np030-restric-knum", "np030-ajp", {"two", ADJ, {RESTRIC, KNUM}}, true},
      {"np030-quesflag", "np030-ajp", {"what", ADJ, {QUESFLAG}}, false},
      {"np030-np-dog", "np030-np", {"dog"}, true},
      {"np030-np-something", "np030-np", {"something", PRON}, true},
      {"np030-np-he", "np030-np", {"he", PRON}, false},
      {"np030-np-today", "np030-np", {"today"}, false},
      {"np030-np-xmod", "np030-np", {"dog", NOUN, {XMOD}}, false},
      {"np030-np-xmod-psimod", "np030-np", {"dog", NOUN, {XMOD, PSIMOD}}, true},
      {"np030-np-mods", "np030-np", {"dog", NOUN, {}, {MODS}}, false},
      {"np031-restric", "np031-ajp", {"this", ADJ, {RESTRIC}}, true},
      {"np031-possessive", "np031-ajp", {"my", ADJ, {POSSESIVE}}, true},
      {"np031-some", "np031-ajp", {"some", ADJ, {RESTRIC}}, false},
      {"np031-plain", "np031-ajp", {"big", ADJ}, false},
      {"np031-knum", "np031-ajp", {"two", ADJ, {RESTRIC, KNUM}}, false},
      {"np031-np-own", "np031-np", {"own", PRON}, true},
      {"np031-np-he", "np031-np", {"he", PRON}, false},
      {"np031-np-def", "np031-np", {"book", NOUN, {DEF}}, false},
      {"np032-quesflag", "np032-ajp", {"what", ADJ, {QUESFLAG}}, true},
      {"np032-plain", "np032-ajp", {"big", ADJ}, false},
      {"np032-np", "np032-np", {"option"}, true},
      {"np032-np-pron", "np032-np", {"it", PRON}, false},
      {"np032-np-restric", "np032-np", {"option", NOUN, {RESTRIC}}, false},
      {"np033-all", "np033-ajp", {"all", ADJ, {RESTRIC}}, true},
      {"np033-all-predic", "np033-ajp", {"all", ADJ, {PREDIC}}, false},
      {"np033-many", "np033-ajp", {"many", ADJ}, false},
      {"np033-np-others", "np033-np", {"others", PRON}, true},
      {"np033-np-def", "np033-np", {"clues", NOUN, {DEF}}, false},
      {"np034-np", "np034-np", {"time"}, true},
      {"np034-np-xmod", "np034-np", {"time", NOUN, {XMOD}}, false},
      {"np035-such", "np035-ajp", {"such", ADJ}, true},
      {"np035-some", "np035-ajp", {"some", ADJ}, false},
      {"np035-np-indef", "np035-np", {"proposal", NOUN, {INDEF}}, true},
      {"np035-np-bare", "np035-np", {"proposal"}, false},
      {"np035-np-coorded", "np035-np", {"and", CONJ, {DEF, COORDED}}, false},
  });
}

// Neighbouring rules divide the field between them. DEF sends "children" to np036-np, and the bare
// word goes to np037-np. For the first of two nouns, a singular goes to np045-noun, PLUR to
// np046-noun and KNUM to np047-noun, though a plural with PSIMOD is still taken by np045-noun. The
// first noun of np053 needs PRNOUN and KNUM together; its second noun needs just one of them. When
// a condition moves from one rule to its neighbour, the rows of both have to change.
TEST_F(NounPhraseTest, TestsOfFocusAdverbsAndNounModifiers) {
  check_tests({
      {"np036-only", "np036-avp", {"only", ADV}, true},
      {"np036-especial", "np036-avp", {"especial", ADV}, true},
      {"np036-especially", "np036-avp", {"especially", ADV}, false},
      {"np036-commod", "np036-avp", {"only", ADV, {COMMOD}}, false},
      {"np036-np-def", "np036-np", {"children", NOUN, {DEF}}, true},
      {"np036-np-nothing", "np036-np", {"nothing", PRON}, true},
      {"np036-np-bare", "np036-np", {"children"}, false},
      {"np037-just", "np037-avp", {"just", ADV}, true},
      {"np037-np-bare", "np037-np", {"children"}, true},
      {"np037-np-indef", "np037-np", {"child", NOUN, {INDEF}}, false},
      {"np037-np-anything", "np037-np", {"anything", PRON}, false},
      {"np038-really", "np038-avp", {"really", ADV}, true},
      {"np038-only", "np038-avp", {"only", ADV}, false},
      {"np038-adv1", "np038-avp", {"really", ADV, {ADV1}}, false},
      {"np038-quesflag", "np038-avp", {"how", ADV, {QUESFLAG}}, false},
      {"np038-np-indef", "np038-np", {"man", NOUN, {INDEF}}, true},
      {"np038-np-bare", "np038-np", {"men"}, false},
      {"np039-really", "np039-avp", {"really", ADV}, true},
      {"np039-coorded", "np039-avp", {"and", ADV, {COORDED}}, false},
      {"np039-not", "np039-avp", {"not", ADV}, false},
      {"np039-np-bare", "np039-np", {"men"}, true},
      {"np039-np-def", "np039-np", {"men", NOUN, {DEF}}, false},
      {"np040-about", "np040-avp", {"about", ADV}, true},
      {"np040-rather", "np040-avp", {"rather", ADV}, false},
      {"np040-np-time", "np040-np", {"hour", NOUN, {TIME, PSIMOD}}, true},
      {"np040-np-time-only", "np040-np", {"hour", NOUN, {TIME}}, false},
      {"np041-almost", "np041-avp", {"almost", ADV}, true},
      {"np041-on", "np041-avp", {"on", ADV}, false},
      {"np041-commod", "np041-avp", {"almost", ADV, {COMMOD}}, false},
      {"np041-np-knum", "np041-np", {"5", NUM, {KNUM}}, true},
      {"np041-np-half", "np041-np", {"half"}, true},
      {"np041-np-plain", "np041-np", {"cup"}, false},
      {"np041-np-mods", "np041-np", {"5", NUM, {KNUM}, {MODS}}, false},
      {"np042-not", "np042-avp", {"not", ADV}, true},
      {"np043-also", "np043-avp", {"also", ADV}, true},
      {"np043-too", "np043-avp", {"too", ADV}, false},
      {"np044-today", "np044-avp", {"today", ADV}, true},
      {"np045-bus", "np045-noun", {"bus"}, true},
      {"np045-plural", "np045-noun", {"buses", NOUN, {PLUR}}, false},
      {"np045-plural-psimod", "np045-noun", {"buses", NOUN, {PLUR, PSIMOD}}, true},
      {"np045-prnoun", "np045-noun", {"Seoul", NOUN, {PRNOUN}}, false},
      {"np045-predic", "np045-noun", {"bus", NOUN, {PREDIC}}, false},
      {"np045-how", "np045-noun", {"how"}, false},
      {"np045-toinf", "np045-noun", {"bus", NOUN, {}, {TOINF}}, false},
      {"np045-np", "np045-np", {"station"}, true},
      {"np045-np-today", "np045-np", {"today"}, false},
      {"np045-np-year", "np045-np", {"year"}, true},
      {"np045-np-amods", "np045-np", {"station", NOUN, {}, {AMODS}}, false},
      {"np045-np-pron", "np045-np", {"it", PRON}, false},
      {"np046-plural", "np046-noun", {"sports", NOUN, {PLUR}}, true},
      {"np046-singular", "np046-noun", {"sport"}, false},
      {"np046-knum", "np046-noun", {"sports", NOUN, {PLUR, KNUM}}, false},
      {"np046-np", "np046-np", {"car"}, true},
      {"np046-np-year", "np046-np", {"year"}, false},
      {"np046-np-quoted", "np046-np", {"car", NOUN, {QUOTED}}, false},
      {"np047-knum", "np047-noun", {"1990", NUM, {KNUM}}, true},
      {"np047-plain", "np047-noun", {"war"}, false},
      {"np047-np-year", "np047-np", {"year"}, true},
      {"np047-np-today", "np047-np", {"today"}, false},
      {"np047-np-knum", "np047-np", {"5", NUM, {KNUM}}, false},
      {"np048-prnoun", "np048-noun", {"Atlanta", NOUN, {PRNOUN}}, true},
      {"np048-capital", "np048-noun", {"Apple", NOUN, {CAPITAL}}, true},
      {"np048-plain", "np048-noun", {"apple"}, false},
      {"np048-possessive", "np048-noun", {"John", NOUN, {PRNOUN, POSSESIVE}}, false},
      {"np048-np", "np048-np", {"street"}, true},
      {"np048-np-meter", "np048-np", {"meter"}, false},
      {"np048-np-haveslot", "np048-np", {"street", NOUN, {HAVESLOT}}, false},
      {"np048-np-vmods", "np048-np", {"street", NOUN, {}, {VMODS}}, false},
      {"np049-plain", "np049-noun", {"chair"}, true},
      {"np049-knum", "np049-noun", {"5", NUM, {KNUM}}, false},
      {"np049-np-himself", "np049-np", {"himself", PRON}, true},
      {"np049-np-noun", "np049-np", {"himself", NOUN}, false},
      {"np049-np-him", "np049-np", {"him", PRON}, false},
      {"np053-prnoun-knum", "np053-noun", {"Route", NOUN, {PRNOUN, KNUM}}, true},
      {"np053-prnoun", "np053-noun", {"Route", NOUN, {PRNOUN}}, false},
      {"np053-np-knum", "np053-np", {"66", NUM, {KNUM}}, true},
      {"np053-np-prnoun", "np053-np", {"Seoul", NOUN, {PRNOUN}}, true},
      {"np053-np-plain", "np053-np", {"road"}, false},
      {"np053-np-today", "np053-np", {"today", NOUN, {KNUM}}, false},
  });
}

// The rows show what each post-modifier rule wants of its head and of the modifier. np050 to np052
// need OBJP on the noun. A plain participle goes to np071-presp, one with PSMOD to np070-presp and
// one with HAVESLOT to np072-presp. np081-pastp needs PSIMOD and an ADJUNCT child but refuses
// COMMOD. For clauses with a stranded preposition, an unmodified head goes to np098-np, and a head
// that already has XMOD or MODS goes to np099-np.
TEST_F(NounPhraseTest, TestsOfPrepositionalPhrasesAndPostModifiers) {
  check_tests({
      {"np050-def", "np050-np", {"man", NOUN, {DEF, OBJP}}, true},
      {"np050-pron", "np050-np", {"it", PRON, {OBJP}}, true},
      {"np050-no-objp", "np050-np", {"man", NOUN, {DEF}}, false},
      {"np050-adjunct", "np050-np", {"man", NOUN, {DEF, OBJP}, {ADJUNCT}}, false},
      {"np050-mixed", "np050-np", {"man", NOUN, {DEF, OBJP, MIXED}}, false},
      {"np050-pp", "np050-pp", {"in", PREP}, true},
      {"np050-pp-commod", "np050-pp", {"in", PREP, {COMMOD}}, false},
      {"np050-pp-sentbegin", "np050-pp", {"in", PREP, {SENTBEGIN}}, false},
      {"np051-pp-commod", "np051-pp", {"in", PREP, {COMMOD}}, false},
      {"np051-bare", "np051-np", {"water", NOUN, {OBJP}}, true},
      {"np051-plural", "np051-np", {"cars", NOUN, {OBJP, PLUR}}, false},
      {"np051-pron", "np051-np", {"it", PRON, {OBJP}}, false},
      {"np052-def", "np052-np", {"car", NOUN, {DEF, OBJP}}, true},
      {"np052-psmod", "np052-np", {"car", NOUN, {DEF, OBJP, PSMOD}}, false},
      {"np052-no-objp", "np052-np", {"car", NOUN, {DEF}}, false},
      {"np052-pp-commod", "np052-pp", {"in", PREP, {COMMOD}}, true},
      {"np052-pp-plain", "np052-pp", {"in", PREP}, false},
      {"np052-pp-sentbegin", "np052-pp", {"in", PREP, {COMMOD, SENTBEGIN}}, false},
      {"np060-boy", "np060-np", {"boy"}, true},
      {"np060-something", "np060-np", {"something", PRON}, false},
      {"np060-xmod", "np060-np", {"boy", NOUN, {XMOD}}, false},
      {"np061-something", "np061-np", {"something", PRON}, true},
      {"np061-boy", "np061-np", {"boy"}, false},
      {"np062-something", "np062-np", {"something", PRON}, true},
      {"np062-mods", "np062-np", {"boy", NOUN, {}, {MODS}}, false},
      {"np070-man", "np070-np", {"man"}, true},
      {"np070-that", "np070-np", {"that", PRON, {}, {}, "that"}, false},
      {"np070-human-pron", "np070-np", {"he", PRON, {HUMAN}}, false},
      {"np070-psmod", "np070-np", {"man", NOUN, {PSMOD}}, false},
      {"np071-psmod", "np071-np", {"man", NOUN, {PSMOD}}, false},
      {"np072-psmod", "np072-np", {"man", NOUN, {PSMOD}}, true},
      {"np072-that", "np072-np", {"that", PRON, {}, {}, "that"}, false},
      {"np070-presp-psmod", "np070-presp", {"standing", VERB, {PSMOD}}, true},
      {"np070-presp-plain", "np070-presp", {"standing", VERB}, false},
      {"np070-presp-amods", "np070-presp", {"standing", VERB, {PSMOD}, {AMODS}}, false},
      {"np071-presp-plain", "np071-presp", {"running", VERB}, true},
      {"np071-presp-haveslot", "np071-presp", {"running", VERB, {HAVESLOT}}, false},
      {"np072-presp-haveslot", "np072-presp", {"running", VERB, {HAVESLOT}}, true},
      {"np072-presp-psmods", "np072-presp", {"running", VERB, {PSMODS}}, false},
      {"np073-presp", "np073-presp", {"sleeping", VERB}, true},
      {"np073-presp-beverb", "np073-presp", {"being", VERB, {BEVERB}}, false},
      {"np073-presp-obj", "np073-presp", {"eating", VERB, {}, {OBJ}}, false},
      {"np073-np", "np073-np", {"child"}, true},
      {"np073-np-def", "np073-np", {"child", NOUN, {DEF}}, false},
      {"np073-np-partcl", "np073-np", {"child", NOUN, {}, {PARTCL}}, false},
      {"np080-np", "np080-np", {"window"}, true},
      {"np080-np-pron", "np080-np", {"it", PRON}, false},
      {"np080-pastp", "np080-pastp", {"broken", VERB}, true},
      {"np080-pastp-adjunct", "np080-pastp", {"made", VERB, {}, {ADJUNCT}}, false},
      {"np080-pastp-adjunct-commod", "np080-pastp", {"made", VERB, {COMMOD}, {ADJUNCT}}, true},
      {"np080-pastp-perfect", "np080-pastp", {"broken", VERB, {PERFECT}}, false},
      {"np081-pastp", "np081-pastp", {"made", VERB, {PSIMOD}, {ADJUNCT}}, true},
      {"np081-pastp-no-adjunct", "np081-pastp", {"made", VERB, {PSIMOD}}, false},
      {"np081-pastp-come", "np081-pastp", {"come", VERB, {PSIMOD}, {ADJUNCT}}, false},
      {"np081-pastp-commod", "np081-pastp", {"made", VERB, {PSIMOD, COMMOD}, {ADJUNCT}}, false},
      {"np081-pastp-bare", "np081-pastp", {"made", VERB, {}, {ADJUNCT}}, false},
      {"np082-np-that", "np082-np", {"that", PRON}, true},
      {"np082-np-it", "np082-np", {"it", PRON}, false},
      {"np082-np-noun", "np082-np", {"car"}, true},
      {"np082-pastp-make", "np082-pastp", {"make", VERB}, true},
      {"np082-pastp-take", "np082-pastp", {"take", VERB}, false},
      {"np083-np-something", "np083-np", {"something", PRON}, true},
      {"np083-np-dog", "np083-np", {"dog"}, false},
      {"np083-pastp-break", "np083-pastp", {"break", VERB}, true},
      {"np083-pastp-name", "np083-pastp", {"name", VERB}, false},
      {"np084-those", "np084-np", {"those", PRON, {}, {}, "those"}, true},
      {"np084-these", "np084-np", {"these", PRON, {}, {}, "these"}, false},
      {"np085-pastp", "np085-pastp", {"broken", VERB}, true},
      {"np085-pastp-prmod", "np085-pastp", {"broken", VERB, {PRMOD}}, false},
      {"np085-np", "np085-np", {"window"}, true},
      {"np085-np-knum", "np085-np", {"5", NUM, {KNUM}}, false},
      {"np086-pastp-prmod", "np086-pastp", {"broken", VERB, {PRMOD}}, true},
      {"np086-pastp-plain", "np086-pastp", {"broken", VERB}, false},
      {"np090-boy", "np090-np", {"boy"}, true},
      {"np090-way", "np090-np", {"way"}, false},
      {"np090-relcl", "np090-np", {"boy", NOUN, {}, {RELCL}}, false},
      {"np090-quoted", "np090-np", {"boy", NOUN, {QUOTED}}, false},
      {"np090-rlcl", "np090-rlcl", {"runs", VERB, {RESTRIC}}, true},
      {"np090-rlcl-havesubj", "np090-rlcl", {"runs", VERB, {RESTRIC, HAVESUBJ}}, false},
      {"np090-rlcl-plain", "np090-rlcl", {"runs", VERB}, false},
      {"np091-way", "np091-np", {"way"}, true},
      {"np091-boy", "np091-np", {"boy"}, false},
      {"np091-sbegin", "np091-np", {"way", NOUN, {SBEGIN}}, false},
      {"np091-rlcl-subj", "np091-rlcl", {"went", VERB, {RESTRIC}, {SUBJ}}, true},
      {"np091-rlcl-subj-a-node", "np091-rlcl", {"went", VERB, {RESTRIC}, {SUBJ, A_NODE}}, false},
      {"np095-xmod-adjunct", "np095-np", {"man", NOUN, {XMOD}, {ADJUNCT}}, true},
      {"np095-xmod-only", "np095-np", {"man", NOUN, {XMOD}}, false},
      {"np095-knum", "np095-np", {"5", NUM, {XMOD, KNUM}, {ADJUNCT}}, false},
      {"np098-plain", "np098-np", {"office"}, true},
      {"np098-adjunct", "np098-np", {"office", NOUN, {}, {ADJUNCT}}, false},
      {"np099-xmod", "np099-np", {"office", NOUN, {XMOD}}, true},
      {"np099-mods", "np099-np", {"office", NOUN, {}, {MODS}}, true},
      {"np099-relcl", "np099-np", {"office", NOUN, {XMOD}, {RELCL}}, false},
      {"np099-plain", "np099-np", {"office"}, false},
      {"np099-rlcl-havesubj", "np099-rlcl", {"works", VERB, {RESTRIC, HAVESUBJ}}, true},
      {"np099-rlcl-quesflag", "np099-rlcl", {"works", VERB, {RESTRIC, QUESFLAG}}, false},
      {"np105-neither", "np105-avp", {"neither", ADV}, true},
      {"np105-none", "np105-avp", {"none", ADV}, false},
      {"np105-np-coorded", "np105-np", {"and", CONJ, {COORDED}}, false},
      {"np106-noun", "np106-np", {"dog"}, true},
      {"np106-pron", "np106-np", {"it", PRON}, false},
      {"np107-xmod", "np107-np", {"dog", NOUN, {XMOD}}, false},
      {"np106-call", "np106-pastp", {"call", VERB}, true},
      {"np106-called", "np106-pastp", {"called", VERB}, false},
  });
  // np107-pastp reads the PATTERN bits 19 and 20.
  ParseNode *elected = word("elect", 0, VERB);
  // The same verb without either bit is refused, which proves that the bits, and not the word, let
  // it through in the loop below.
  EXPECT_EQ(run_test("np107-pastp", elected), nullptr);
  // Each bit is set on its own, on a new node, so the loop shows that either one is enough and
  // that the two are not needed together.
  for (int bit : {19, 20}) {
    ParseNode *v = word("elect", 0, VERB);
    set_pattern_bit(v, bit);
    EXPECT_EQ(run_test("np107-pastp", v), v) << bit;
    // "name" is refused even with the bit set, so the condition excludes it by its word. With the
    // bit left off, the refusal would prove nothing, since "elect" is refused then too.
    ParseNode *named = word("name", 0, VERB);
    set_pattern_bit(named, bit);
    EXPECT_EQ(run_test("np107-pastp", named), nullptr) << bit;
  }
}

// Several rows fix how coordinations are told apart. The conjunction needs the CCONJ mark: "or"
// without it is refused by np111-conj. A coordinated phrase is chosen by its joining word: "and"
// for np117-np1, a comma for np119-np1, "or" for np130-np1. The np130-conj rows leave DICT empty,
// so "and" is recognised there without it. Among the adjective phrases, an A_NODE child sends one
// with PSIMOD to np150-ajp, and without that child it goes to np151-ajp.
TEST_F(NounPhraseTest, TestsOfRuleFileTwo) {
  check_tests({
      {"np110-np1", "np110-np1", {"bread"}, true},
      {"np110-np1-coorded", "np110-np1", {"and", CONJ, {COORDED}}, false},
      {"np110-np1-mods", "np110-np1", {"bread", NOUN, {}, {MODS}}, false},
      {"np110-conj-and", "np110-conj", {"and", CONJ, {CCONJ}, {}, "and"}, true},
      {"np110-conj-or", "np110-conj", {"or", CONJ, {CCONJ}, {}, "or"}, false},
      {"np111-conj-or", "np111-conj", {"or", CONJ, {CCONJ}, {}, "or"}, true},
      {"np111-conj-and", "np111-conj", {"and", CONJ, {CCONJ}, {}, "and"}, false},
      {"np111-conj-but", "np111-conj", {"but", CONJ, {CCONJ}, {}, "but"}, false},
      {"np111-conj-no-cconj", "np111-conj", {"or", CONJ, {}, {}, "or"}, false},
      {"np117-np1-and", "np117-np1", {"and", CONJ, {COORDED}}, true},
      {"np117-np1-comma", "np117-np1", {",", CONJ, {COORDED}}, false},
      {"np117-np1-adjunct", "np117-np1", {"and", CONJ, {COORDED}, {ADJUNCT}}, false},
      {"np119-np1-comma", "np119-np1", {",", CONJ, {COORDED}}, true},
      {"np119-np1-and", "np119-np1", {"and", CONJ, {COORDED}}, false},
      {"np130-np1-or", "np130-np1", {"or", CONJ, {COORDED}}, true},
      {"np130-np1-and", "np130-np1", {"and", CONJ, {COORDED}}, false},
      {"np130-np1-mods", "np130-np1", {"or", CONJ, {COORDED}, {MODS}}, false},
      {"np130-conj-and", "np130-conj", {"and", CONJ, {CCONJ}}, true},
      {"np130-conj-or", "np130-conj", {"or", CONJ, {CCONJ}}, false},
      {"np131-np2-or", "np131-np2", {"or", CONJ, {COORDED}}, true},
      {"np131-np2-plain", "np131-np2", {"cheese"}, false},
      {"np135-np2-plain", "np135-np2", {"birds"}, true},
      {"np135-np2-and", "np135-np2", {"and", CONJ, {COORDED}}, true},
      {"np135-np2-comma", "np135-np2", {",", CONJ, {COORDED}}, false},
      {"np138-np2-plain", "np138-np2", {"birds"}, true},
      {"np138-np2-commod", "np138-np2", {"birds", NOUN, {COMMOD}}, false},
      {"np150-np", "np150-np", {"man"}, true},
      {"np150-np-xmod", "np150-np", {"man", NOUN, {XMOD}}, false},
      {"np150-np-adjunct", "np150-np", {"man", NOUN, {}, {ADJUNCT}}, false},
      {"np150-ajp-a-node", "np150-ajp", {"full", ADJ, {PSIMOD}, {A_NODE}}, true},
      {"np150-ajp-plain", "np150-ajp", {"full", ADJ, {PSIMOD}}, false},
      {"np151-ajp-plain", "np151-ajp", {"proud", ADJ, {PSIMOD}}, true},
      {"np151-ajp-a-node", "np151-ajp", {"full", ADJ, {PSIMOD}, {A_NODE}}, false},
      {"np152-np-those", "np152-np", {"those", PRON, {}, {}, "those"}, true},
      {"np152-np-something", "np152-np", {"something", PRON}, true},
      {"np152-np-dog", "np152-np", {"dog"}, false},
      {"np152-ajp", "np152-ajp", {"strange", ADJ}, true},
      {"np152-ajp-this", "np152-ajp", {"this", ADJ}, false},
      {"np152-ajp-restric", "np152-ajp", {"main", ADJ, {RESTRIC}}, false},
      {"np153-np", "np153-np", {"house"}, true},
      {"np153-np-amods", "np153-np", {"house", NOUN, {}, {AMODS}}, false},
      {"np153-np-pron", "np153-np", {"it", PRON}, false},
      {"np153-ajp-psmod", "np153-ajp", {"ready", ADJ, {PSMOD}}, true},
      {"np153-ajp-plain", "np153-ajp", {"ready", ADJ}, false},
      {"np153-ajp-argument", "np153-ajp", {"full", ADJ, {PSIMOD, PSMOD}, {A_NODE}}, false},
      {"np154-ajp-plain", "np154-ajp", {"ready", ADJ}, true},
      {"np154-ajp-prmod", "np154-ajp", {"ready", ADJ, {PRMOD}}, false},
      {"np155-np", "np155-np", {"anyone", NOUN}, true},
      {"np155-np-pron", "np155-np", {"anyone", PRON}, false},
      {"np155-ajp-else", "np155-ajp", {"else", ADJ}, true},
      {"np155-ajp-elsewhere", "np155-ajp", {"elsewhere", ADJ}, false},
      {"np156-np", "np156-np", {"people"}, true},
      {"np156-np-amods", "np156-np", {"people", NOUN, {}, {AMODS}}, false},
      {"np156-ajp-here", "np156-ajp", {"here", ADJ}, true},
      {"np158-np", "np158-np", {"house"}, true},
      {"np158-np-psmod", "np158-np", {"house", NOUN, {PSMOD}}, false},
      {"np167-np", "np167-np", {"man", NOUN, {PSMOD}}, true},
      {"np167-np-verb", "np167-np", {"run", VERB, {PSMOD}}, false},
      {"np170-np", "np170-np", {"man", NOUN, {PRMOD}}, true},
      {"np170-np-plain", "np170-np", {"man"}, false},
      {"np170-avp", "np170-avp", {"again", ADV}, true},
      {"np170-avp-or", "np170-avp", {"or", ADV}, false},
  });
}

// One function serves each group of codes with the same condition.
TEST_F(NounPhraseTest, SharedTestsServeTheirGroups) {
  // Numbers are grammar codes, not the numbers in the rule names. The last group mixes codes from
  // both ranges, so one function is shared between the two rule files. A code moves out of its
  // group as soon as its condition differs from the others.
  const std::initializer_list<int> groups[] = {
      {8, 13},   {79, 82},  {91, 94},           {99, 102},     {111, 114},      {126, 129},
      {132, 138, 141},      {149, 152},         {302, 306, 327, 331, 335},      {310, 314},
      {319, 340, 344},      {324, 328},         {333, 338, 347}, {349, 352},    {356, 372},
      {358, 361},           {0, 147, 304, 308, 312, 317, 321, 325},
  };
  // Checks each code against the first of its group; if all equal the first, they are equal to one
  // another.
  for (const auto &group : groups) {
    TestFn first = grammar_entry(*group.begin())->test;
    // Without this, a group whose entries were all empty would pass, because null pointers compare
    // equal.
    ASSERT_NE(first, nullptr) << *group.begin();
    for (int code : group) EXPECT_EQ(grammar_entry(code)->test, first) << code;
  }
  // Guards against sharing too much: two conditions that look alike but differ in one feature must
  // keep separate functions. The tables above show the difference, where np070-np refuses "man"
  // with PSMOD and np072-np takes it.
  EXPECT_NE(grammar_entry(99)->test, grammar_entry(105)->test);  // np072-np also takes PSMOD
}

// ---- builds ----

struct Attached {
  // An index into the constituents of the same case, so {1, MODS} means that the second
  // constituent must hang under the result as MODS.
  int k;         // constituent (0-based) that hangs under the result
  int relation;
};

// One row of a build table. Unlike Tree, it keeps its lists in vectors that own their elements.
// The constituents are pointers to nodes made beforehand, and the same nodes are used for the
// call, for the expected score and for finding the children.
struct BuildCase {
  const char *id;
  const char *rule;
  // In the order the rule expects them. Commas, articles and prepositions that end up outside the
  // result are listed too, because their scores still count.
  std::vector<ParseNode *> c;
  std::vector<double> factors;  // the preference factors that apply, in the rule's order
  // The sentinel means that no multiplication is done at all; it is compared, never used as a
  // factor.
  double weight;                // kNoRuleWeight for none
  // Features listed in neither are not checked. A feature is worth listing under clear when a
  // constituent carries it and the build has to drop it, as with DEF on the head of np021.
  std::vector<int> set, clear;  // features of the result
  std::vector<Attached> attached;
  // Counts the children the head brought along as well. The np() helper gives one, so a build that
  // attaches its modifier expects 2 and one that only scores it expects 1.
  int children;  // children of the result in all
};

// 1.0 x factors x W x SCORE(c1) x ... x SCORE(cn), multiplied in that order.
double expected_score(const BuildCase &b) {
  // The order is part of the contract: doubles round at each step and the result is compared
  // exactly, so the same factors taken in another order could differ in the last bit. For
  // np010-possessive the steps are 1.0, then 0.5 by the factor, 0.51 by the weight 1.02, and 0.255
  // by the constituent's 0.5.
  double s = 1.0;
  for (double f : b.factors) s = f * s;
  // For np020, which has no weight, this step is skipped: 1.0 becomes 0.5 by the article and 0.4
  // by the noun phrase at 0.8.
  if (b.weight != kNoRuleWeight) s = b.weight * s;
  for (const ParseNode *k : b.c) s = k->SCORE * s;
  return s;
}

// Looks for the constituent by DINDEX rather than by address, since a build may hang a changed
// copy under the result and leave the original alone, as the relative clauses below show. Two
// constituents with the same DINDEX and relation could not be told apart here.
bool has_child(const ParseNode *r, int relation, const ParseNode *k) {
  for (const AttrsCell *a = r->ATTRS; a != nullptr; a = a->next)
    if (a->relation == relation && a->child->DINDEX == k->DINDEX) return true;
  return false;
}

// Changes the node in place and returns it, so a score can be given inside a braced list.
ParseNode *scored(ParseNode *n, double score) {
  n->SCORE = score;
  return n;
}

// Builds `b` as the parser calls it; checks the chart's trees are unchanged.
ParseNode *run_build(const BuildCase &b) {
  // Starts as null, so a build that delivers nothing reads as a refusal and not as a stray
  // pointer.
  ParseNode *result = nullptr;
  // Has to be EXPECT: the ASSERT macros return without a value and do not compile in a function
  // that returns one. A changed tree is therefore reported, but the result still goes back to the
  // caller.
  EXPECT_EQ(check_build_keeps_trees(code_of(b.rule), b.c.data(), static_cast<int>(b.c.size()), &result), 1);
  return result;
}

// Checks each result from several sides: exact score, features on and off, the named children,
// their total and their order. A mistake in one of them is still reported beside the others, since
// only a missing result ends the run.
void check_builds(const std::vector<BuildCase> &cases) {
  for (const BuildCase &b : cases) {
    SCOPED_TRACE(b.id);
    ParseNode *r = run_build(b);
    // The checks below read through r, so a refused build has to stop here; the remaining rows of
    // the table are then not run.
    ASSERT_NE(r, nullptr);
    // Exact equality on purpose, without a tolerance: it holds only if the build multiplies in the
    // order that expected_score uses.
    EXPECT_EQ(r->SCORE, expected_score(b));
    for (int f : b.set) EXPECT_EQ(test_indic(r, f), 1) << symbol_name(f);
    for (int f : b.clear) EXPECT_EQ(test_indic(r, f), 0) << symbol_name(f);
    for (const Attached &a : b.attached) EXPECT_TRUE(has_child(r, a.relation, b.c[a.k])) << a.k;
    // Finding the named children is not enough. The total also catches a modifier attached twice,
    // one that should only have been scored, and a child of the head that got lost.
    EXPECT_EQ(count_children(r), b.children);
    // A build that adds its modifier at the wrong place in the list would pass the checks above,
    // as they do not look at order.
    EXPECT_EQ(check_attrs_order(r), 1);
  }
}

// A noun phrase that already has a child: a build that inserted into a
// shared child list would change the chart's tree.
ParseNode *np(const char *text, std::initializer_list<int> on = {}, double score = 0.8) {
  ParseNode *n = make({text, NOUN, on});
  // make() sets a part of speech, and rules that take a phrase work on a noun phrase, so the
  // category is set on top of it.
  set_cat(n, NP);
  // This one child is part of the children count in each table row that uses np().
  attach_child(n, ARTMODS, word("the", next_position++, DET));
  return scored(n, score);
}

// A constituent without children, unless with_kids adds some later. The part of speech may also be
// a phrase symbol such as AJP, PP or RLCL, as the tables pass it. The default of 0.5 differs from
// the 0.8 of np(), so scoring one constituent twice in place of the other changes the product.
ParseNode *leaf(const char *text, int pos, std::initializer_list<int> on = {}, double score = 0.5) {
  return scored(make({text, pos, on}), score);
}

// The rows also fix where a mark comes from when two constituents disagree. In np021 the article
// wins: INDEF is set and the head's DEF is gone. In np033 and np034 AJPNEG follows the adjective,
// so the one on "time" is cleared while NEG on "clues" stays. Articles are scored but not
// attached, which leaves np020 with the head's single child. The same goes for "not" in np042 and
// "neither" in np105. The np033 score runs 1.0, 6.63, 3.315, 2.652.
TEST_F(NounPhraseTest, BuildsOfRuleFileOne) {
  ParseNode *nothing = leaf("nothing", PRON);
  check_builds({
      {"np011", "np011", {leaf("3", NUM, {KNUM, COORDED})}, {}, 1.1, {KNUM}, {}, {}, 0},
      {"np013", "np013", {leaf("he", PRON)}, {}, 1.029, {}, {AJPNEG}, {}, 0},
      {"np014", "np014", {nothing}, {}, 1.029, {AJPNEG}, {}, {}, 0},
      {"np015", "np015", {leaf("swimming", VERB, {PRESPFORM})}, {}, 0.7, {OBJP}, {}, {}, 0},
      {"np016", "np016", {leaf("said", VERB)}, {}, 1.1, {DEF, OBJP}, {}, {}, 0},
      {"np018", "np018", {leaf("the", DET, {DEF}), leaf("living", VERB, {PRESPFORM}, 0.9)}, {}, 0.25,
       {DEF, OBJP}, {}, {}, 0},
      {"np020", "np020", {leaf("the", DET, {DEF}), np("book")}, {}, kNoRuleWeight, {DEF}, {INDEF}, {}, 1},
      {"np021", "np021", {leaf("a", DET, {INDEF}), np("books", {PLUR, DEF})}, {}, 0.7, {INDEF}, {DEF}, {}, 1},
      {"np025", "np025", {leaf("the", DET, {DEF}), leaf("rich", ADJ, {}, 0.9)}, {}, kNoRuleWeight,
       {DEF, PLUR, SINGULAR, SUBJP, OBJP}, {}, {}, 0},
      {"np032", "np032", {leaf("what", ADJ, {QUESFLAG}), np("option")}, {}, 1.23, {PRMOD, QUESFLAG}, {}, {{0, AMODS}}, 2},
      {"np033", "np033", {leaf("all", ADJ, {AJPNEG}), np("clues", {DEF, NEG})}, {}, 6.63,
       {PRMOD, INDEF, SINGULAR, PLUR, NEG, AJPNEG}, {QUESFLAG}, {{0, AMODS}}, 2},
      {"np034", "np034", {leaf("any", ADJ), np("time", {AJPNEG})}, {}, 2.53, {PRMOD, INDEF}, {AJPNEG}, {{0, AMODS}}, 2},
      {"np035", "np035", {leaf("such", ADJ, {QUESFLAG}), np("proposal", {INDEF})}, {}, 1.53, {PRMOD, INDEF, QUESFLAG},
       {}, {{0, AMODS}}, 2},
      {"np036", "np036", {leaf("only", ADV), np("children", {DEF, QUESFLAG})}, {}, 1.6, {PRMOD}, {QUESFLAG, AUXRULE},
       {{0, MODS}}, 2},
      {"np037", "np037", {leaf("just", ADV), np("water")}, {}, 0.8, {PRMOD}, {}, {{0, MODS}}, 2},
      {"np038", "np038", {leaf("really", ADV), np("man", {INDEF})}, {}, 0.2, {PRMOD}, {}, {{0, MODS}}, 2},
      {"np039", "np039", {leaf("really", ADV), np("men")}, {}, 0.05, {PRMOD, AUXRULE}, {}, {{0, MODS}}, 2},
      {"np040", "np040", {leaf("about", ADV), np("hour", {TIME, PSIMOD})}, {}, 1.6, {PRMOD}, {}, {{0, MODS}}, 2},
      {"np041", "np041", {leaf("almost", ADV), np("half")}, {}, 1.6, {PRMOD}, {}, {{0, MODS}}, 2},
      {"np042", "np042", {leaf("not", ADV), np("word", {INDEF})}, {}, 0.2, {PRMOD, NEG}, {}, {}, 1},
      {"np043", "np043", {np("she"), leaf("also", ADV)}, {}, 0.3, {PSMOD}, {}, {{1, MODS}}, 2},
      {"np044", "np044", {np("meeting"), leaf("today", ADV)}, {}, 1.5, {PSMOD}, {}, {{1, MODS}}, 2},
      {"np060", "np060", {np("boy"), leaf("to go", INFCL)}, {}, 1.3, {XMOD, PSMOD, ATTACH}, {}, {{1, TOINF}}, 2},
      {"np061", "np061", {np("something"), leaf("to eat", INFCL)}, {}, 4.3, {XMOD, PSMOD}, {ATTACH}, {{1, TOINF}}, 2},
      {"np062", "np062", {np("something"), leaf("to eat", INFCL, {PRMOD})}, {}, 3.8, {XMOD, PSMOD}, {},
       {{1, TOINF}}, 2},
      {"np070", "np070", {np("man"), leaf("standing", PRESP)}, {}, 1.3, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np071", "np071", {np("man"), leaf("running", PRESP)}, {}, 0.3, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np072", "np072", {np("man"), leaf("running", PRESP)}, {}, 0.3, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np080", "np080", {np("window"), leaf("broken", PASTP)}, {}, 0.4, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np081", "np081", {np("car"), leaf("made", PASTP)}, {}, 1.6, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np083", "np083", {np("something"), leaf("broken", PASTP)}, {}, 1.5, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np084", "np084", {np("those"), leaf("chosen", PASTP)}, {}, 3.5, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np107", "np107", {np("man"), leaf("elected", PASTP)}, {}, 0.8, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np085", "np085", {leaf("broken", PASTP), np("window")}, {}, 0.5, {PRMOD, PRVMOD}, {}, {{0, VMODS}}, 2},
      {"np086", "np086", {leaf("well-known", PASTP, {PRMOD}), np("writer")}, {}, 1.7, {PRMOD, PRVMOD}, {},
       {{0, VMODS}}, 2},
      {"np105-neither", "np105", {leaf("neither", ADV), np("answer")}, {}, 1.5, {AJPNEG}, {}, {}, 1},
      // "both" with no conjunct after it is the determiner Korean says (두).
      {"np105-both", "np105", {leaf("both", ADV), np("sides")}, {}, 1.5, {}, {AJPNEG}, {{0, AMODS}}, 2},
  });
}

// np108 and np109 pass one noun phrase through with its score of 0.8 and its single child
// unchanged. A comma is scored but never attached: np158 gives 0.2, 0.16, 0.08, 0.04 over its
// three constituents and ends with two children, while np167 keeps just the head's own. In np158
// the adjective phrase is therefore constituent 2, not 1.
TEST_F(NounPhraseTest, BuildsOfRuleFileTwo) {
  check_builds({
      {"np108", "np108", {np("bread")}, {}, kNoRuleWeight, {}, {}, {}, 1},
      {"np109", "np109", {np("butter", {PLUR})}, {}, kNoRuleWeight, {PLUR}, {}, {}, 1},
      {"np152", "np152", {np("something"), leaf("strange", AJP)}, {}, 2.8, {PSMOD}, {}, {{1, AMODS}}, 2},
      {"np154", "np154", {np("house"), leaf("ready", AJP)}, {}, 0.091, {PSMOD}, {}, {{1, AMODS}}, 2},
      {"np155", "np155", {np("anyone"), leaf("else", AJP)}, {}, 2.8, {PSMOD}, {}, {{1, AMODS}}, 2},
      {"np156", "np156", {np("people"), leaf("here", AJP)}, {}, 1.2, {PSMOD}, {}, {{1, AMODS}}, 2},
      {"np158", "np158", {np("house"), leaf(",", PUNC), leaf("empty", AJP)}, {}, 0.2, {PSMOD, AUXRULE}, {},
       {{2, AMODS}}, 2},
      {"np167", "np167", {np("man", {PSMOD}), leaf(",", PUNC)}, {}, 0.8, {SUBJP, PSMOD}, {}, {}, 1},
      {"np170", "np170", {np("man", {PRMOD}), leaf("again", ADV)}, {}, 0.1, {AUXRULE}, {}, {{1, MODS}}, 2},
  });
}

TEST_F(NounPhraseTest, TheLivingNamesItsHeadInKorean) {
  // Called directly and not through a table row, because the rows have no place for the Korean
  // text that is checked here.
  ParseNode *c[2] = {leaf("the", DET, {DEF}), leaf("living", VERB, {PRESPFORM})};
  ParseNode *r = nullptr;
  ASSERT_EQ(check_build_keeps_trees(code_of("np018"), c, 2, &r), 1);
  ASSERT_NE(r, nullptr);
  // The phrase has no noun of its own to translate, so the build supplies the Korean head in
  // complz.
  EXPECT_STREQ(r->complz, kNp018Head);
  EXPECT_EQ(r->CAT, NP);
  EXPECT_EQ(count_children(r), 0);  // the article is only scored
}

// A plural noun phrase without a determiner's help goes only through np021;
// "nothing" only through np014, which marks the negation.
TEST_F(NounPhraseTest, TheTestsSplitTheirCases) {
  // One node serves both calls, which is possible because a test leaves its tree unchanged.
  ParseNode *books = make({"books", NOUN, {PLUR}});
  EXPECT_EQ(run_test("np020-np", books), nullptr);
  EXPECT_EQ(run_test("np021-np", books), books);
  for (const char *pron : {"nothing", "something", "it"}) {
    ParseNode *p = make({pron, PRON});
    // The expected answers of the two tests are this value and its opposite, so a pronoun that
    // both take, or neither, fails at least one of the two lines.
    bool is_nothing = std::strcmp(pron, "nothing") == 0;
    EXPECT_EQ(run_test("np013-pron", p) != nullptr, !is_nothing) << pron;
    EXPECT_EQ(run_test("np014-pron", p) != nullptr, is_nothing) << pron;
  }
  // np036-np and np037-np split every noun phrase in two.
  const Tree nps[] = {{"men"}, {"men", NOUN, {DEF}}, {"man", NOUN, {INDEF}}, {"anything", PRON}, {"it", PRON}};
  // Covers a bare noun, the two article marks and two pronouns, one of which np036-np picks by its
  // word.
  for (const Tree &t : nps) {
    ParseNode *n = make(t);
    // Two unequal truth values mean that exactly one of the tests accepts. If both took a phrase
    // it would be built twice, and if neither did, these two rules would not build it.
    EXPECT_NE(run_test("np036-np", n) != nullptr, run_test("np037-np", n) != nullptr) << t.text;
  }
  // A PP with COMMOD is for np052 alone.
  for (bool commod : {false, true}) {
    ParseNode *pp = make({"in", PREP, {}});
    // Written for both values of the flag, so the two passes run on nodes that differ in COMMOD
    // alone.
    set_indic(pp, COMMOD, commod);
    EXPECT_EQ(run_test("np050-pp", pp) != nullptr, !commod);
    EXPECT_EQ(run_test("np051-pp", pp) != nullptr, !commod);
    EXPECT_EQ(run_test("np052-pp", pp) != nullptr, commod);
  }
}

}  // namespace

namespace {

// The name tables hold, per range of codes, the rules and tests that the
// noun-phrase rule files were laid out with, and the tests of a file share
// their functions as the conditions repeat.
TEST_F(NounPhraseTest, TheNameTablesHoldTheNounPhraseRules) {
  struct Range {
    // Both ends belong to the range; rules and tests count the names of each kind inside it.
    int first, last, rules, tests;
  };
  // The two counts of a row add up to the size of its range: 34 + 56 is 90 for codes 0 to 89, 22 +
  // 43 is 65 for 90 to 154, and 23 + 57 is 80 for 300 to 379. That agrees with the demand for no
  // unnamed code, so adding a rule or test means changing a range or another count.
  const Range ranges[] = {{0, 89, 34, 56}, {90, 154, 22, 43}, {300, 379, 23, 57}};
  for (const Range &r : ranges) {
    SCOPED_TRACE(r.first);
    const vorlam_test::NameCount n = vorlam_test::count_names(r.first, r.last);
    EXPECT_EQ(n.unnamed, 0);
    EXPECT_EQ(n.rules, r.rules);
    EXPECT_EQ(n.tests, r.tests);
  }
  struct File {
    int first, last, functions;
  };
  // Codes 0 to 154 hold 56 + 43 = 99 tests on 89 functions. The ten saved are those of the shared
  // groups above: one for each of seven pairs, two for the group of three, and one for codes 0 and
  // 147. The 57 tests of the second file share 29 functions.
  for (const File &f : {File{0, 154, 89}, File{300, 379, 29}}) {
    // A set keeps each function pointer once, so its size is the number of distinct functions
    // however many codes use them.
    std::set<TestFn> functions;
    // Arity 1 alone does not pick out the tests, since builds such as np010 and np108 also take a
    // single constituent. The hyphen in the name, as in np010 against np011-np, separates them.
    for (int code = f.first; code <= f.last; ++code)
      if (grammar_entry(code)->arity == 1 && std::strchr(rule_name_of_code(code), '-') != nullptr)
        functions.insert(grammar_entry(code)->test);
    EXPECT_EQ(functions.count(nullptr), 0u) << f.first;  // every test is written
    // A null entry would also be one member of the set and shift this number, which is why it is
    // ruled out first.
    EXPECT_EQ(static_cast<int>(functions.size()), f.functions) << f.first;
  }
}

}  // namespace

namespace {

// ---- builds that call the grammar checks ----

// A tree with children under the relations (after its existing ones).
ParseNode *with_kids(ParseNode *n, std::initializer_list<int> relations) {
  // The new children take later positions than those the node already has. They count in the
  // totals: np() with one added relation brings two children, so a build that attaches its
  // modifier ends with three.
  for (int r : relations) attach_child(n, r, word("x", next_position++));
  return n;
}

TEST_F(NounPhraseTest, ScoredBuildsOfRuleFileOne) {
  // Made ahead of the table because it needs a complementizer text, which neither leaf() nor
  // with_kids() can set. The np090 row expects its COMMOD mark on the result and the factor 2.9;
  // its score is 2.9 x 1.1 x 0.8 x 0.5, or 1.276.
  ParseNode *clause = with_kids(leaf("runs", RLCL, {RESTRIC, COMMOD}), {ADVCL});
  copy_field(clause->complz, "x");
  check_builds({
      {"np010-possessive", "np010", {leaf("John's", NOUN, {POSSESIVE})}, {0.5}, 1.02, {OBJP, SUBJP}, {}, {}, 0},
      {"np010-plain", "np010", {leaf("dog", NOUN)}, {}, 1.02, {OBJP, SUBJP}, {}, {}, 0},
      {"np030", "np030", {leaf("big", AJP, {COORDED, AJPNEG}), np("hour", {TIME, NEG})}, {0.3, 0.7}, 0.93,
       {PRMOD, AJPNEG, NEG}, {QUESFLAG}, {{0, AMODS}}, 2},
      {"np030-psimod", "np030", {leaf("full", AJP, {PSIMOD}), np("cup", {PRVMOD, RESTRIC})}, {0.02, 0.3, 0.1}, 0.93,
       {PRMOD}, {NEG}, {{0, AMODS}}, 2},
      {"np031", "np031", {leaf("this", AJP, {RESTRIC, PSIMOD}), np("book")}, {0.02}, 0.83, {PRMOD, RESTRIC}, {},
       {{0, AMODS}}, 2},
      {"np045", "np045", {leaf("bus", NOUN, {PLUR, PSIMOD}), with_kids(np("station", {PRNOUN, KNUM, PSIMOD, TIME, QUOTED}), {NMODS})},
       {0.7, 0.3, 0.8, 0.1, 0.7, 0.7, 0.01, 0.45}, 1.0, {PRMOD}, {QUOTED}, {{0, NMODS}}, 3},
      {"np046", "np046", {leaf("sports", NOUN, {PLUR}), with_kids(np("car", {PRNOUN, TIME, KNUM}), {NMODS})},
       {1.9, 0.3, 2.3, 0.75}, 0.18, {PRMOD}, {}, {{0, NMODS}}, 3},
      {"np047", "np047", {leaf("1990", NUM, {KNUM}), with_kids(np("war", {PRNOUN, TIME, QUOTED}), {AMODS})},
       {0.7, 0.6, 0.8}, 1.5, {PRMOD}, {QUOTED}, {{0, NMODS}}, 3},
      {"np048", "np048", {leaf("Monday", NOUN, {PRNOUN, TIME}), with_kids(np("66", {KNUM, TIME, PRNOUN}), {NMODS, AMODS})},
       {3.9, 2.0, 0.6, 1.9, 0.3, 0.5}, 1.0, {PRMOD}, {}, {{0, NMODS}}, 4},
      {"np049", "np049", {leaf("chair", NOUN), with_kids(np("himself"), {AMODS})}, {0.3}, 0.5, {PRMOD}, {}, {{0, NMODS}}, 3},
      {"np053", "np053", {leaf("Route", NOUN, {PRNOUN, KNUM}), with_kids(np("66"), {AMODS})}, {0.3}, 1.0, {PRMOD}, {},
       {{0, NMODS}}, 3},
      {"np050", "np050", {np("man", {DEF, OBJP}), leaf("in", PP, {COORDED, PPV})}, {0.8}, 1.41, {PSMOD, XMOD}, {},
       {{1, ADJUNCT}}, 2},
      {"np050-name", "np050", {np("Seoul", {PRNOUN}), leaf("in", PP)}, {}, 1.41, {PSMOD}, {XMOD}, {{1, ADJUNCT}}, 2},
      {"np051", "np051", {np("water", {OBJP, XMOD}), leaf("for", PP, {HUMAN})}, {}, 1.11, {PSMOD, HUMAN}, {XMOD},
       {{1, ADJUNCT}}, 2},
      {"np052", "np052", {np("man", {OBJP}), leaf("in", PP, {COORDED, COMMOD})}, {}, 0.81, {PSMOD}, {HUMAN},
       {{1, ADJUNCT}}, 2},
      {"np073", "np073", {leaf("sleeping", PRESP), with_kids(np("child"), {NMODS})}, {0.3}, 0.65, {PRVMOD}, {},
       {{0, VMODS}}, 3},
      {"np082", "np082", {np("car"), leaf("made", PASTP)}, {0.4}, 5.1, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np082-psmod", "np082", {np("car"), leaf("made", PASTP, {PSMOD})}, {}, 5.1, {XMOD, PSMOD}, {}, {{1, PARTCL}}, 2},
      {"np106", "np106", {np("John", {HUMAN, PRNOUN}), leaf("called", PASTP)}, {2.0, 2.0}, 1.2, {XMOD, PSMOD}, {},
       {{1, PARTCL}}, 2},
      {"np090", "np090", {np("boy"), clause}, {2.9}, 1.1, {XMOD, PSMOD, COMMOD}, {ATTACH}, {{1, RELCL}}, 2},
      {"np091", "np091", {np("way"), with_kids(leaf("is", RLCL, {RESTRIC, BEVERB}), {ADVCL})}, {2.9, 0.3}, 75.1,
       {XMOD, PSMOD}, {COMMOD}, {{1, RELCL}}, 2},
      {"np095", "np095", {np("man", {XMOD}), with_kids(leaf("came", RLCL, {RESTRIC}), {ADVCL})}, {2.9}, 0.7,
       {XMOD, PSMOD, ATTACH}, {}, {{1, RELCL}}, 2},
      {"np098", "np098", {np("office"), leaf("he works", RLCL, {RESTRIC}), leaf("in", PREP)}, {}, 0.8, {XMOD, PSMOD},
       {ATTACH}, {{1, RELCL}}, 2},
      {"np099", "np099", {np("office", {XMOD}), leaf("he works", RLCL, {RESTRIC}), leaf("in", PREP)}, {}, 0.2,
       {XMOD, PSMOD, ATTACH}, {}, {{1, RELCL}}, 2},
  });
}

// Fetches the clause as it hangs in the result. The constituent that was passed in must stay
// unchanged, so what a build strips from the clause can only be seen here.
ParseNode *relative_child(ParseNode *r) { return get_child_role(r, RELCL); }

// The clause loses its complementizer under np090, its relative word too
// under np098 (its English function word stays); a head that cannot be the
// clause's subject refuses them all.
TEST_F(NounPhraseTest, RelativeClauses) {
  // Makes a new clause for each call, with a relative word and a complementizer for the build to
  // remove.
  auto clause = [] {
    ParseNode *c = leaf("runs", RLCL, {RESTRIC});
    // Both fields point at one cell. A build that emptied the cell's text, instead of detaching it
    // from FWORD, would lose the English word as well, and the EFWORD check for np098 would fail.
    c->FWORD = c->EFWORD = new_fword_cell("who");
    // Has to be non-empty, or the later check for an empty complementizer would hold even if the
    // build did nothing.
    copy_field(c->complz, "x");
    return c;
  };
  ParseNode *c90[2] = {np("boy"), clause()};
  ParseNode *r = nullptr;
  // Returning 1 also means that the clause passed in still has its complementizer, so the empty
  // one below belongs to the result alone.
  ASSERT_EQ(check_build_keeps_trees(code_of("np090"), c90, 2, &r), 1);
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(relative_child(r)->complz, "");
  // np090 keeps the relative word, unlike np098, which takes it away along with the
  // complementizer.
  EXPECT_STREQ(fword_text(relative_child(r)), "who");
  ParseNode *c98[3] = {np("boy"), clause(), leaf("on", PREP)};
  ASSERT_EQ(check_build_keeps_trees(code_of("np098"), c98, 3, &r), 1);
  ASSERT_NE(r, nullptr);
  EXPECT_STREQ(relative_child(r)->complz, "");
  EXPECT_STREQ(fword_text(relative_child(r)), "");
  // The next line reads the cell's text, so a missing cell has to stop the test first.
  ASSERT_NE(relative_child(r)->EFWORD, nullptr);
  EXPECT_STREQ(relative_child(r)->EFWORD->text, "who");
  EXPECT_EQ(count_children(r), 2);  // the preposition is only scored

  // "that" as the head of a clause without "which" does not agree.
  for (const char *rule : {"np090", "np091", "np095", "np098", "np099"}) {
    SCOPED_TRACE(rule);
    // The preposition is made for each rule, but the count below decides whether the build sees
    // it.
    ParseNode *c[3] = {np("that"), clause(), leaf("on", PREP)};
    // The condition covers both comparisons, as || binds tighter than ?:. So np098 and np099 get
    // three constituents and the other rules two.
    int n = std::strcmp(rule, "np098") == 0 || std::strcmp(rule, "np099") == 0 ? 3 : 2;
    ASSERT_EQ(check_build_keeps_trees(code_of(rule), c, n, &r), 1);
    // r still held the np098 result when the loop began, so it can be null here only because the
    // call wrote a refusal into it.
    EXPECT_EQ(r, nullptr);
  }
}

TEST_F(NounPhraseTest, AHeadThatCannotBeAnObjectTakesNoPrepositionalPhrase) {
  for (const char *rule : {"np050", "np051", "np052"}) {
    SCOPED_TRACE(rule);
    // SUBJP without OBJP marks a phrase that can only be a subject, and such a head is refused by
    // the build itself.
    ParseNode *c[2] = {np("he", {SUBJP}), leaf("in", PP)};
    ParseNode *r = nullptr;
    ASSERT_EQ(check_build_keeps_trees(code_of(rule), c, 2, &r), 1);
    EXPECT_EQ(r, nullptr);
    // The number lacks OBJP just as "he" does, yet it builds. Missing OBJP alone is therefore no
    // ground for refusal; the np050-name row shows the same for a proper noun.
    ParseNode *k[2] = {np("5", {KNUM}), leaf("in", PP)};
    ASSERT_EQ(check_build_keeps_trees(code_of(rule), k, 2, &r), 1);
    EXPECT_NE(r, nullptr);
  }
}

// ---- coordination ----

ParseNode *conj(const char *text, std::initializer_list<int> on = {CCONJ}) {
  // A list passed by the caller replaces the default, so it has to name CCONJ again, as {CCONJ,
  // SINGULAR} does below. The word goes into DICT as well as the text, because conjunctions are
  // also looked up by their dictionary form. The score of 0.9 sets it apart from both conjuncts.
  ParseNode *c = leaf(text, CONJ, on, 0.9);
  copy_field(c->DICT, text);
  return c;
}

// The coordination factor of two conjuncts for a result like `r`.
double likeness_factor(const ParseNode *r, const ParseNode *a, const ParseNode *b) {
  // Works on a copy so that the score of the result under test is left alone. With the score set
  // to 1.0 first, what remains after the call is the bare factor. It comes from the engine's own
  // function, so the tests using it check where the factor enters the product, not whether its
  // value is right.
  ParseNode *scratch = copy_parse_node(r);
  scratch->SCORE = 1.0;
  coordination_preference(scratch, a, b);
  return scratch->SCORE;
}

// Lists the words in the order of the child list and keeps CMODS children only, so the joining
// word or any other modifier does not appear. A nested coordination would show as one entry, which
// is how the flattening tests notice it.
std::vector<std::string> conjuncts(const ParseNode *r) {
  std::vector<std::string> out;
  for (const AttrsCell *a = r->ATTRS; a != nullptr; a = a->next)
    if (a->relation == CMODS) out.push_back(pred_text(a->child));
  return out;
}

// Takes the constituents by value, so a call can write them in braces. Null means that the build
// refused; callers expecting a result must check before reading it.
ParseNode *build(const char *rule, std::vector<ParseNode *> c) {
  ParseNode *r = nullptr;
  EXPECT_EQ(check_build_keeps_trees(code_of(rule), c.data(), static_cast<int>(c.size()), &r), 1) << rule;
  return r;
}

TEST_F(NounPhraseTest, CoordinationScoresAndMarks) {
  struct Case {
    const char *rule;
    int n;               // constituents; a comma stands second in a rule of four
    const char *joiner;  // the word before the last conjunct
    // Multiplied in after the likeness factor and before the scores of the constituents.
    double weight;
    std::vector<int> set, clear;
  };
  // The rows show which marks the joiner and rule decide: PLUR is cleared by np131 but set by the
  // others, and COMMOD marks the comma rules np135 and np136. np135 also drops SUBJP although both
  // conjuncts have it, while np136, which ends in "and", keeps it.
  const Case cases[] = {
      {"np110", 3, "and", 2.4, {COORDED, PLUR, SUBJP, OBJP}, {SINGULAR, COMMOD, MIXED}},
      {"np111", 3, "or", 2.4, {COORDED, PLUR, SINGULAR}, {COMMOD}},
      {"np130", 3, "and", 1.52, {COORDED, PLUR, MIXED}, {}},
      {"np131", 3, "and", 1.32, {COORDED, MIXED}, {PLUR}},
      {"np135", 3, ",", 0.31, {COORDED, PLUR, COMMOD}, {SUBJP}},
      {"np136", 4, "and", 0.31, {COORDED, PLUR, COMMOD, SUBJP}, {}},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.rule);
    // The two conjuncts share SUBJP, OBJP and NEG, but only this one has PRNOUN and only the last
    // has XMOD. That difference is what tells marks needing both conjuncts from marks needing
    // either. Their scores differ as well.
    std::vector<ParseNode *> c = {np("tea", {SUBJP, OBJP, NEG, PRNOUN}, 0.5)};
    if (k.n == 4) c.push_back(leaf(",", PUNC, {}, 0.95));
    // The conjunction itself carries SINGULAR. np110 must not let it through to the result,
    // whereas np111 is expected to end with it.
    c.push_back(conj(k.joiner, {CCONJ, SINGULAR}));
    c.push_back(np("coffee", {SUBJP, OBJP, NEG, XMOD}, 0.8));
    ParseNode *r = build(k.rule, c);
    ASSERT_NE(r, nullptr);
    // The result keeps the part of speech of a conjunction while its category is NP, so code that
    // asks whether something is a noun phrase has to look at CAT.
    EXPECT_EQ(r->POS, CONJ);
    EXPECT_EQ(r->CAT, NP);
    for (int f : k.set) EXPECT_EQ(test_indic(r, f), 1) << symbol_name(f);
    for (int f : k.clear) EXPECT_EQ(test_indic(r, f), 0) << symbol_name(f);
    EXPECT_EQ(test_indic(r, NEG), 1);     // from both
    EXPECT_EQ(test_indic(r, PRNOUN), 0);  // from both
    EXPECT_EQ(test_indic(r, XMOD), 1);    // from either
    EXPECT_EQ(conjuncts(r), (std::vector<std::string>{"tea", "coffee"}));
    // The first and last constituents are the conjuncts in rules of three as well as of four; the
    // comma and the joiner between them have no part in the factor.
    double s = likeness_factor(r, c.front(), c.back());
    // Same order as the build, since the comparison is exact. For np110 the factor is multiplied
    // by 2.4, 0.5, 0.9 and 0.8, which is 0.864 times the factor. For np136 the comma's 0.95 comes
    // in after the first conjunct.
    s = k.weight * s;
    for (const ParseNode *x : c) s = x->SCORE * s;
    EXPECT_EQ(r->SCORE, s);
  }
}

// "A, B and C" and "A and B and C" become one list of three; "A or B and C"
// does not.
TEST_F(NounPhraseTest, ListsAreFlattened) {
  // A list joined by a comma alone is an intermediate step, and its result goes straight into the
  // next build as the first constituent.
  ParseNode *comma_list = build("np135", {np("cats", {OBJP}), leaf(",", PUNC), np("dogs", {OBJP})});
  ASSERT_NE(comma_list, nullptr);
  ParseNode *list = build("np119", {comma_list, conj("and"), np("birds", {OBJP})});
  ASSERT_NE(list, nullptr);
  // The three words must be direct children of one node, in sentence order. Had the comma list
  // been hung under the result whole, there would be two entries.
  EXPECT_EQ(conjuncts(list), (std::vector<std::string>{"cats", "dogs", "birds"}));
  // No conjunct was given SUBJP here, and np135 leaves it off an unfinished list; it appears once
  // "and" has closed the list.
  EXPECT_EQ(test_indic(list, SUBJP), 1);
  EXPECT_EQ(test_indic(list, COMMOD), 1);
  EXPECT_EQ(check_attrs_order(list), 1);

  ParseNode *pair = build("np110", {np("bread", {OBJP}), conj("and"), np("butter", {OBJP})});
  ASSERT_NE(pair, nullptr);
  // The first constituent is itself the result of np110, so this covers a coordination extended by
  // the same word.
  ParseNode *three = build("np117", {pair, conj("and"), np("cheese", {OBJP})});
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(conjuncts(three), (std::vector<std::string>{"bread", "butter", "cheese"}));

  ParseNode *either = build("np111", {np("tea", {OBJP}), conj("or"), np("coffee", {OBJP})});
  ASSERT_NE(either, nullptr);
  // The rule is called directly on a first conjunct joined by "or", and the build itself refuses
  // it. Flattening here would lose which words the "or" had joined.
  EXPECT_EQ(build("np117", {either, conj("and"), np("cake", {OBJP})}), nullptr);
}

// Two pronouns of different case are no pair: "he and him".
TEST_F(NounPhraseTest, ConjunctsAgreeInCase) {
  // Gives the pronoun exactly one case mark, so two conjuncts either share it or have none in
  // common.
  auto pron = [](const char *text, int c) {
    ParseNode *p = leaf(text, PRON, {c});
    return p;
  };
  EXPECT_EQ(build("np110", {pron("he", SUBJP), conj("and"), pron("him", OBJP)}), nullptr);
  // The same rule and conjunction with matching case must succeed, which shows that the refusal
  // above came from the case marks.
  EXPECT_NE(build("np110", {pron("he", SUBJP), conj("and"), pron("she", SUBJP)}), nullptr);
}

}  // namespace
