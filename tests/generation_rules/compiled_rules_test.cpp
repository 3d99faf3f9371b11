/*
 * Checks the rule trees that the builders make and the qualifiers that decide whether a built rule
 * applies. Building a rule leaves its nodes in the shared table rv_slots, so the tests build first
 * and then reach the nodes by slot, always those of the latest build. Each node carries its fields
 * and links twice: index 0 is the pattern, index 1 the result. The qualifier tests put words or
 * generation nodes on the pattern side by hand, run one qualifier against small dictionaries
 * written for the test, and read the result side and the trace. Slots, rule roots and trace
 * switches are globals, which the fixtures reset around each test.
 */
#include "engine/generation_rules/compiled_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/core.h"
#include "engine/core/utf8_text.h"
#include "engine/core/korean_literals.h"
#include "engine/generation_rules/compiled_rules_internal.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/rpos.h"
#include "support/code_table.h"
#include "support/scrambled_file.h"
#include "support/table_support.h"
#include "support/kgen_support.h"

using namespace vorlam;

namespace {

// Turns a stored rule literal into the working form that the node fields hold, so that the two can
// be compared. The returned string is a copy and does not depend on the local buffer.
std::string W(const char *stored) {
  char working[256];
  return convert_korean_code(working, "-ns", stored);
}

// The working form of a UTF-8 text.
std::string WU(const std::string &utf8) {
  // EXPECT_TRUE and not ASSERT_TRUE, since the fatal macros of GoogleTest return without a value
  // and need a void function. After a failed conversion the function still goes on with whatever
  // ksc holds.
  std::string ksc, error;
  EXPECT_TRUE(utf8_to_ksc(utf8, ksc, error)) << error;
  char working[1024];
  return kcode_ks(ksc.c_str(), working);
}

// The letter code of a UTF-8 line, as the data build stores dictionaries.
std::string letters(const std::string &utf8) {
  std::string ksc, error;
  EXPECT_TRUE(utf8_to_ksc(utf8, ksc, error)) << error;
  // The buffer is sized from the input, four bytes of letter code for each KS C byte and 16 to
  // spare, so a dictionary line of any length can be passed.
  std::vector<char> n(ksc.size() * 4 + 16);
  kcode_kn(ksc.c_str(), n.data(), n.size());
  return n.data();
}

// Gathers the nodes reachable from x through the pattern and the result links together. A node
// that stands in both trees is reached twice but counted once.
void collect(const rnode *x, std::set<const rnode *> &nodes) {
  // insert() reports false for a node already in the set, which ends the recursion there and keeps
  // shared subtrees from being walked again.
  if (x == nullptr || !nodes.insert(x).second) return;
  for (int t = 0; t < 2; ++t)
    for (const rnode *c = x->child[t]; c != nullptr; c = c->next[t]) collect(c, nodes);
}

// Reads kgen_rule_roots, which SetUp leaves null: load_compiled_rules() must have run before this
// is called.
void print_all_rules(std::FILE *out) {
  for (int n = 0; n < kRuleCount; ++n) std::fputs(print_rule(kgen_rule_roots[n]).c_str(), out);
}

class CompiledRulesTest : public vorlam_test::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    vorlam_test::use_code_table();
    init_static_morph_table();
    kgen_rule_roots = nullptr;
    gen_trace_on = 0;
  }
  // Clears the globals that a test may have set, before the base fixture takes down its own part,
  // so that no later test starts with slots, roots or a trace stream from this one.
  void TearDown() override {
    kgen_rule_roots = nullptr;
    reset_rule_slots();
    gen_trace_on = 0;
    generation_trace = nullptr;
    TableTest::TearDown();
  }
};

TEST_F(CompiledRulesTest, EveryRulePrintsBackAsItsBlock) {
  for (int n = 0; n < kRuleCount; ++n) {
    SCOPED_TRACE("rule " + std::to_string(n));
    rnode *root = kgen_rule_funcs[n].build();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(print_rule(root), rule_block_trees(n));
    EXPECT_EQ(rv_slots[RV_ROOT], root);
    // The function table has two halves. Entry n builds rule n, and entry kRuleCount + n holds its
    // qualifier and has no builder; for rule 24 the qualifier is at kRuleCount + 24.
    EXPECT_EQ(kgen_rule_funcs[kRuleCount + n].build, nullptr);
    EXPECT_NE(kgen_rule_funcs[kRuleCount + n].qualify, nullptr);
  }
}

// Follows one rule link by link. In the pattern X0 has the children S0, X1, S1 and X1 has S2, X2,
// X4; in the result X1 keeps only S2 and X4, so S2's next sibling differs between the trees.
TEST_F(CompiledRulesTest, RuleZeroIsBuiltAsItsBuilderTells) {
  rnode *root = build_rule_block(0);
  rnode *x0 = rv_slots[RV_X0], *x1 = rv_slots[RV_X0 + 1], *x2 = rv_slots[RV_X0 + 2], *x4 = rv_slots[RV_X0 + 4];
  rnode *s0 = rv_slots[RV_S0], *s1 = rv_slots[RV_S0 + 1], *s2 = rv_slots[RV_S0 + 2];
  // The static pool hands out ascending addresses: the order of creation.
  const rnode *created[] = {root, x0, s0, x1, s2, x2, x4, s1};
  for (std::size_t i = 1; i < std::size(created); ++i) EXPECT_LT(created[i - 1], created[i]) << i;
  // Children stand in the order they were attached.
  EXPECT_EQ(x0->child[0], s0);
  EXPECT_EQ(s0->next[0], x1);
  EXPECT_EQ(x1->next[0], s1);
  EXPECT_EQ(x1->child[0], s2);
  EXPECT_EQ(s2->next[0], x2);
  EXPECT_EQ(x2->next[0], x4);
  EXPECT_EQ(x4->prev[0], x2);
  EXPECT_EQ(x1->child[1], s2);
  EXPECT_EQ(s2->next[1], x4);
  // X2 stands in the pattern only; X0 takes its lexeme and class.
  EXPECT_EQ(x2->parent[0], x1);
  EXPECT_EQ(x2->parent[1], nullptr);
  // The lexeme and its class change together from pattern to result: a verb with the text of K44
  // becomes an adjective with that of K35.
  EXPECT_EQ(x0->lex[0], W(kRuleK44));
  EXPECT_EQ(x0->rpos[0], RPOS_VERB);
  EXPECT_EQ(x0->lex[1], W(kRuleK35));
  EXPECT_EQ(x0->rpos[1], RPOS_ADJ);
  EXPECT_EQ(x2->fw[0], W(kRuleK8));
  // Classes are bit masks, so one node can accept several parts of speech at once.
  EXPECT_EQ(x1->rpos[0], RPOS_NOUN | RPOS_PRON);
  EXPECT_EQ(root->child[0], x0);
  EXPECT_EQ(root->child[1], x0);
  for (const rnode *s : {s0, s1, s2, x4}) EXPECT_EQ(s->flag, 1);
  EXPECT_EQ(x1->flag, 0);

  // Building another rule rebinds the slots: from here rv_slots gives nodes of rule 91. The word
  // "had better" has 10 letters and with its terminator just fills the 11 bytes of the field.
  build_rule_block(91);
  EXPECT_STREQ(rv_slots[RV_X0 + 2]->word, "had better");
}

TEST_F(CompiledRulesTest, RulesFiftyEightAndSixtySevenAreEqualInDistinctNodes) {
  // Both entries point to one builder. It must make new nodes on each call; if it handed back the
  // first tree, the two rules would share their bindings.
  EXPECT_EQ(kgen_rule_funcs[58].build, kgen_rule_funcs[67].build);
  rnode *r58 = kgen_rule_funcs[58].build();
  rnode *r67 = kgen_rule_funcs[67].build();
  EXPECT_EQ(print_rule(r58), print_rule(r67));
  std::set<const rnode *> a, b;
  collect(r58, a);
  collect(r67, b);
  EXPECT_EQ(a.size(), 4u);  // ROOT, X0, X1, X2
  for (const rnode *x : b) EXPECT_EQ(a.count(x), 0u);
}

// Slot numbers run from ROOT at 0 through X0 to X15 at 1 to 16 and S0 to S2 at 17 to 19. Numbers
// outside that range, negative ones too, get the name RV_UNKNOWN and must not index past the
// names.
TEST_F(CompiledRulesTest, SlotNames) {
  struct Case {
    int slot;
    const char *name;
  };
  const Case cases[] = {{0, "RV_ROOT"}, {1, "RV_X0"},      {16, "RV_X15"},     {17, "RV_S0"},
                        {19, "RV_S2"},  {20, "RV_UNKNOWN"}, {21, "RV_UNKNOWN"}, {22, "RV_UNKNOWN"}, {-1, "RV_UNKNOWN"}};
  for (const Case &c : cases) EXPECT_STREQ(rnode_slot_name(c.slot), c.name) << c.slot;
}

// Attaches three children in the result tree only and checks that next, prev and parent agree. The
// links of the two trees are independent, so index 0 must stay null throughout.
TEST_F(CompiledRulesTest, AttachingAppendsAfterTheLastChild) {
  reset_rule_slots();
  rnode *parent = new_rnode(RV_X0), *a = new_rnode(RV_X0 + 1), *b = new_rnode(RV_X0 + 2), *c = new_rnode(RV_X0 + 3);
  attach_rnode(parent, a, 1);
  EXPECT_EQ(parent->child[1], a);
  EXPECT_EQ(a->prev[1], nullptr);
  attach_rnode(parent, b, 1);
  attach_rnode(parent, c, 1);
  EXPECT_EQ(a->next[1], b);
  EXPECT_EQ(b->next[1], c);
  EXPECT_EQ(c->prev[1], b);
  EXPECT_EQ(c->parent[1], parent);
  EXPECT_EQ(parent->child[0], nullptr);  // the other tree is untouched
  EXPECT_EQ(c->parent[0], nullptr);
}

TEST_F(CompiledRulesTest, RestoredRulesPrintAsBuilt) {
  // The morph table is set up again before the rules are loaded, so that the steps start from a
  // fresh table whenever they are run.
  auto steps = [] {
    init_static_morph_table();
    load_compiled_rules();
  };
  expect_round_trip(steps, 1, print_all_rules);
  // Prints the rules from the roots once more after the round trip and compares them with the
  // block texts joined in rule order.
  std::string all = vorlam_test::dump_of(print_all_rules);
  std::string blocks;
  for (int n = 0; n < kRuleCount; ++n) blocks += rule_block_trees(n);
  EXPECT_EQ(all, blocks);
  EXPECT_EQ(rule_groups[1][0], 24);
  EXPECT_EQ(rule_groups[7][1], 77);
}

// The arguments of build_rule_trees are the pattern, its line, the result and its line. A bad text
// has to end with exit code 1 and a message that starts with the line of the side it stands on.
TEST_F(CompiledRulesTest, TextsThatDoNotFitTheirFieldsAreRefused) {
  struct Case {
    const char *id, *pattern, *message;
  };
  // Makes a list of 31 entries, one K26 and thirty more after slashes, which is too long for the
  // function word field.
  std::string long_list = "K26";
  for (int i = 0; i < 30; ++i) long_list += "/K26";
  // Kept in a named string because the table below stores only its c_str() pointer, which has to
  // stay valid through both loops.
  const std::string fw = "X0[fw " + long_list + "]";
  const Case cases[] = {
      {"function-word-list", fw.c_str(), "function word"},
      {"english-word", "X0[word \"had betters\"]", "does not fit its 11 bytes"},
      {"unknown-literal", "X0[lex K113]", "is no literal"},
      {"unknown-class", "X0[NOUN|THING]", "unknown field"},
      {"unknown-feature", "X0[+NOSUCH]", "unknown feature"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    auto failure = vorlam_test::failure_of([&] { build_rule_trees(c.pattern, 7, "X0", 8); });
    EXPECT_EQ(failure.exit_code, 1);
    // rfind with position 0 can match only at the start of the message, so this is a prefix test.
    EXPECT_EQ(failure.message.rfind("rules.txt:7: ", 0), 0u) << failure.message;
    EXPECT_NE(failure.message.find(c.message), std::string::npos) << failure.message;
  }
  // A result function word goes into a frame element of 16 bytes as well:
  // four particles fit the node's field but not the element.
  {
    auto failure = vorlam_test::failure_of([&] { build_rule_trees("X0", 7, "X0[fw K27/K27/K27/K27]", 8); });
    EXPECT_EQ(failure.message.rfind("rules.txt:8: ", 0), 0u) << failure.message;
    EXPECT_NE(failure.message.find("its field holds 16"), std::string::npos) << failure.message;
    // The same four particles in the pattern pass with exit code 0, since only a result function
    // word must also fit the frame element.
    failure = vorlam_test::failure_of([&] { build_rule_trees("X0[fw K27/K27/K27/K27]", 7, "X0", 8); });
    EXPECT_EQ(failure.exit_code, 0) << failure.message;
  }
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The same bad texts again, now on the result side, where they must be refused with the same
    // messages.
    auto failure = vorlam_test::failure_of([&] { build_rule_trees("X0", 7, c.pattern, 7); });
    EXPECT_EQ(failure.exit_code, 1);
    EXPECT_EQ(failure.message.rfind("rules.txt:7: ", 0), 0u) << failure.message;
    EXPECT_NE(failure.message.find(c.message), std::string::npos) << failure.message;
  }
  // The longest lists of the rules fit whole.
  build_rule_block(75);
  // The sum stands for nine entries: eight literal texts, with K4 counted twice, and one of a
  // single byte, plus the eight separators between them. A list cut short by the field would come
  // out smaller.
  EXPECT_EQ(std::string(rv_slots[RV_X0]->fw[0]).size(),
            W(kRuleK26).size() + W(kRuleK24).size() + 2 * W(kRuleK4).size() + W(kRuleK15).size() +
                W(kRuleK27).size() + W(kRuleK2).size() + W(kRuleK20).size() + 1 + 8);
}

// Two literals with the same working form could not be told apart in a node. The texts must also
// stay distinct after strip_fword_prefix, which edits its buffer in place and so gets a copy.
TEST_F(CompiledRulesTest, LiteralsAreDistinctKoreanTexts) {
  std::set<std::string> lexemes, function_words;
  for (int n = 1; n <= kRuleLiteralCount; ++n) {
    std::string text = W(rule_literal(n));
    EXPECT_FALSE(text.empty()) << n;
    EXPECT_TRUE(lexemes.insert(text).second) << "K" << n;
    char fw[kRuleConvertSize];
    copy_field(fw, text.c_str());
    strip_fword_prefix(fw);
    EXPECT_TRUE(function_words.insert(fw).second) << "K" << n;
  }
}

// ---- qualifiers on nodes bound by hand ----

class QualifierTest : public CompiledRulesTest {
 protected:
  // Writes the six dictionaries into the test's own directory and points the global paths at them.
  // The loader runs last, since it needs both the paths and the files in place.
  void SetUp() override {
    CompiledRulesTest::SetUp();
    std::string *paths[] = {&path_kgen_nn, &path_kgen_pn, &path_kgen_vb, &path_kgen_pst, &path_kgen_adj, &path_kgen_adv};
    std::string *indexes[] = {&path_kg_index_nn,  &path_kg_index_pn,  &path_kg_index_vb,
                              &path_kg_index_pst, &path_kg_index_adj, &path_kg_index_adv};
    const char *names[] = {"nn", "pn", "vb", "pst", "adj", "adv"};
    // One text for each dictionary, in the order of names and of the two path arrays, which are
    // all walked by the same index. A line is a key, then optional fields: D: gives derived words,
    // F: features and FR: frames. An entry such as 보 has a key alone, and pn and pst are empty.
    const char *lines[] = {
        "사랑 D:{사랑하/VERB}\n학생 F:{+HUMAN}\n",
        "",
        "닫 D:{닫히/VERB}\n닫히 F:{+ERGATIVE}\n먹 FR:{[NP/에게 NP/을 =]}\n보\n"
        "씻 D:{씻기/NOUN}\n열 D:{열리/VERB} FR:{[(NP/이) NP/으로 NP/을 =]}\n열리\n",
        "",
        "분명하 D:{분명히/ADV}\n빠르 D:{빨리/ADV}\n좋\n확실하 D:{확실히/ADV}\n",
        "분명히\n빨리\n확실히 M:S F:{+SADV}\n",
    };
    for (int i = 0; i < kKgenDicCount; ++i) {
      *paths[i] = dir_.path() + "/mirvo-data/kgen." + names[i];
      *indexes[i] = dir_.path() + "/kgen/load/kg-index." + names[i];
      // The dictionaries are sorted by the working form of their keys.
      std::vector<std::pair<std::string, std::string>> sorted;
      std::istringstream in(lines[i]);
      // The key ends at the first blank. For a line without one, find() gives npos and substr()
      // takes the whole line, so 보 is its own key.
      for (std::string line; std::getline(in, line);) sorted.emplace_back(WU(line.substr(0, line.find(' '))), line);
      std::sort(sorted.begin(), sorted.end());
      std::string stored;
      for (const auto &entry : sorted) stored += letters(entry.second) + "\n";
      vorlam_test::write_scrambled(dir_, std::string("mirvo-data/kgen.") + names[i], stored);
    }
    dir_.write("kgen/load/.keep", "");
    vorlam_test::load_kgen_dictionaries();
  }
  // The stream is closed before its buffer is freed, because open_memstream may still write to the
  // buffer while closing. A test that never called trace_on() leaves both pointers null, and
  // free() accepts that.
  void TearDown() override {
    if (trace_ != nullptr) std::fclose(trace_);
    std::free(trace_text_);
    vorlam_test::forget_kgen_dictionaries();
    CompiledRulesTest::TearDown();
  }

  // Looks the slot up on each call, so after another build_rule_block() X(n) means the node of the
  // new rule.
  rnode *X(int n) { return rv_slots[RV_X0 + n]; }
  rnode *S(int n) { return rv_slots[RV_S0 + n]; }
  // Gives a pattern or result node a lexeme and class, as a match would have left them for the
  // qualifier to read.
  void set_lex(rnode *x, int tree, const char *utf8, int classes) {
    copy_field(x->lex[tree], WU(utf8).c_str());
    x->rpos[tree] = classes;
  }
  std::string lex(rnode *x, int tree) { return korean_to_utf8(x->lex[tree], "-sk"); }
  // A generation node with `size - 1` children.
  treenode *bound_tree(int size, const char *utf8_word = "", int pos = 0) {
    treenode *top = new_treenode();
    copy_field(kword(top), WU(utf8_word).c_str());
    top->POS = pos;
    // Starts at 1 because the top node counts towards the size: size 6 gives five children, size 1
    // none.
    for (int i = 1; i < size; ++i) add_child(top, sym::OBJ, new_treenode());
    return top;
  }
  // Call it at most once in a test: a second call would overwrite the stream and buffer pointers,
  // and TearDown could no longer release the first ones.
  void trace_on() {
    trace_ = open_memstream(&trace_text_, &trace_size_);
    generation_trace = trace_;
    gen_trace_on = 1;
  }
  // The trace so far, in UTF-8.
  std::string trace() {
    // The buffer pointer and size of open_memstream are only valid after a flush or close. The
    // text is never reset, so it grows over all the qualifiers run in the test.
    std::fflush(trace_);
    return ksc_to_utf8(std::string(trace_text_, trace_size_));
  }
  // Each part is searched for behind the end of the one before, so the order counts and other text
  // may stand between. A missing part leaves the position as it is, and the later parts are still
  // checked.
  void expect_in_order(const std::string &text, const std::vector<std::string> &parts) {
    std::size_t at = 0;
    for (const std::string &p : parts) {
      std::size_t found = text.find(p, at);
      EXPECT_NE(found, std::string::npos) << "missing, in order: " << p << "\n--- trace:\n" << text;
      if (found != std::string::npos) at = found + p.size();
    }
  }

  std::FILE *trace_ = nullptr;
  char *trace_text_ = nullptr;
  std::size_t trace_size_ = 0;
};

// The entry of 열 derives 열리, which has no ergative mark of its own, so the qualifier writes it to
// the result side as a verb and leaves the pattern side alone.
TEST_F(QualifierTest, ErgativeVerbOfRule24) {
  build_rule_block(24);
  set_lex(X(0), 0, "열", RPOS_VERB);
  trace_on();
  EXPECT_EQ(kgen_rule_funcs[kRuleCount + 24].qualify(), 1);
  EXPECT_EQ(lex(X(0), 1), "열리");
  EXPECT_EQ(X(0)->rpos[1], RPOS_VERB);
  EXPECT_EQ(lex(X(0), 0), "열");  // the pattern keeps its verb
  expect_in_order(trace(), {"\nstart of qualifier 24..\n", "var. 'v' -> '열'({RPOS_VERB,}) of rnode 'RV_X0'.",
                            "var. 'v1' -> ''({RPOS_VERB,}) of rnode 'RV_X0'.",
                            "find ergative verb of '열'! [열리/{RPOS_VERB,}]\n",
                            "bind_lvar: copy '열리'({RPOS_VERB,}).\n"});

  // 닫's only derived verb is itself marked ergative: nothing is derived.
  build_rule_block(24);
  set_lex(X(0), 0, "닫", RPOS_VERB);
  // The qualifier answers 0 and must leave the result lexeme empty, not half filled.
  EXPECT_EQ(run_qualifier(24), 0);
  EXPECT_EQ(lex(X(0), 1), "");
  expect_in_order(trace(), {"\nstart of qualifier 24..\n", "cannot find ergative verb of '닫'!\n"});
}

TEST_F(QualifierTest, FrameTestOfRule29) {
  build_rule_block(29);
  set_lex(X(0), 0, "열", RPOS_VERB);
  X(1)->bound = bound_tree(1, "열쇠", sym::NOUN);
  X(2)->bound = bound_tree(1, "문", sym::NOUN);
  trace_on();
  // 열's frame: an optional subject, then the instrument and the object.
  EXPECT_EQ(run_qualifier(29), 1);
  expect_in_order(trace(), {"\nstart of qualifier 29..\n", " rule frame = ", "/으로", "/을", "\n dic frame = ",
                            "frame test: 1\n"});

  // 먹's frame requires a dative first, which X1 with 으로 is not.
  build_rule_block(29);
  set_lex(X(0), 0, "먹", RPOS_VERB);
  X(1)->bound = bound_tree(1, "열쇠", sym::NOUN);
  X(2)->bound = bound_tree(1, "문", sym::NOUN);
  EXPECT_EQ(run_qualifier(29), 0);
  expect_in_order(trace(), {"\nstart of qualifier 29..\n", "frame test: 0\n"});
}

TEST_F(QualifierTest, FrameElementTestTakesTheFeaturesOfTheBoundWordFirst) {
  struct Case {
    const char *id, *dic_fword;
    int dic_plus_human, dic_minus_human, expect;
  };
  const Case cases[] = {
      {"function-words-unify", "에게", 1, 0, 1},
      {"other-function-word", "을", 0, 0, 0},
      {"feature-of-the-other-value", "에게", 0, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // A new node for each case, because the test writes dictionary features onto it and a shared
    // one would carry them over.
    treenode *student = bound_tree(1, "학생", sym::NOUN);
    FrameElement e{}, d{};
    copy_field(e.fword, WU("에게").c_str());
    e.node = student;
    copy_field(d.fword, WU(c.dic_fword).c_str());
    d.rpos = RPOS_NOUN | RPOS_PRON;
    // Features are bits counted from kIndicFirst. In the last case the frame asks for -HUMAN while
    // 학생 is +HUMAN, so the elements fail to unify although their function words are the same.
    d.plus.set(sym::HUMAN - kIndicFirst, c.dic_plus_human == 1);
    d.minus.set(sym::HUMAN - kIndicFirst, c.dic_minus_human == 1);
    EXPECT_EQ(frame_element_test(&e, &d), c.expect);
    // The dictionary's +HUMAN of 학생 is on the node, whatever the answer.
    EXPECT_EQ(student->plus.test(sym::HUMAN - kIndicFirst), 1);
  }
  // With no node bound, or no rule element at all, the element test answers 0 and must not follow
  // the null pointer.
  FrameElement unbound{}, d{};
  EXPECT_EQ(frame_element_test(&unbound, &d), 0);
  EXPECT_EQ(frame_element_test(nullptr, &d), 0);
  // An empty rule frame uses up a dictionary frame of optional elements only.
  FrameElement optional{};
  optional.optional = 1;
  EXPECT_EQ(frame_test(nullptr, &optional), 1);
  EXPECT_EQ(frame_test(nullptr, &d), 0);
}

// The qualifier copies first and derives afterwards, and a failure does not undo the copy. A
// caller that gets 0 may therefore find the result side of the nodes already changed.
TEST_F(QualifierTest, Rule53FailsAfterCopyingTheFunctionWordOfS0) {
  build_rule_block(53);
  set_lex(X(0), 0, "먹", RPOS_VERB);
  ASSERT_STREQ(S(0)->fw[1], "");
  EXPECT_EQ(run_qualifier(53), 0);  // 먹 derives no verb
  EXPECT_EQ(std::string(S(0)->fw[1]), W(kRuleK4) + "/_");
}

TEST_F(QualifierTest, Rule57SetsTheAdverbBeforeTheFixedVerb) {
  struct Case {
    const char *id, *noun;
    int applies;
    const char *verb;
  };
  const Case cases[] = {
      // 사랑 derives 사랑하, which is no fixed verb's word: w is already set.
      {"no-fixed-verb", "사랑", 0, ""},
      // 좋음 has no entry: without its ending it is the adjective 좋.
      {"fixed-verb", "좋음", 1, "좋아하"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    build_rule_block(57);
    set_lex(X(3), 0, "빠르", RPOS_ADJ);
    set_lex(X(0), 0, c.noun, RPOS_NOUN);
    EXPECT_EQ(run_qualifier(57), c.applies);
    // Checked for both cases: the adverb from the entry of 빠르 is on X3 even where the qualifier
    // answers 0.
    EXPECT_EQ(lex(X(3), 1), "빨리");
    EXPECT_EQ(X(3)->rpos[1], RPOS_ADV);
    EXPECT_EQ(lex(X(0), 1), c.verb);
  }
}

TEST_F(QualifierTest, Rule79FailsWhenS0StandsTwiceInThePattern) {
  build_rule_block(79);
  EXPECT_EQ(rnode_occurrences(S(0)), 1);
  EXPECT_EQ(run_qualifier(79), 1);
  rnode *s0 = S(0);
  rnode *twin = new_rnode(RV_S0);  // a second node of S0's slot
  // new_rnode() binds the slot to the node it makes. The first S0 is put back so that the slot
  // names the original while the twin is only attached in the pattern.
  rv_slots[RV_S0] = s0;
  attach_rnode(X(0), twin, 0);
  EXPECT_EQ(rnode_occurrences(s0), 2);
  EXPECT_EQ(run_qualifier(79), 0);
}

TEST_F(QualifierTest, SentenceAdverbOfRule93) {
  struct Case {
    const char *id, *adjective;
    int applies;
    const char *adverb;
  };
  // Both adjectives derive an adverb, but only 확실히 carries +SADV in the adverb dictionary. For 분명하
  // the lexeme and class of X1 stay empty.
  const Case cases[] = {{"sentence-adverb", "확실하", 1, "확실히"}, {"no-sentence-adverb", "분명하", 0, ""}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    build_rule_block(93);
    set_lex(X(0), 0, c.adjective, RPOS_ADJ);
    X(0)->rel[0] = sym::MODS;
    EXPECT_EQ(run_qualifier(93), c.applies);
    EXPECT_EQ(X(2)->rel[1], sym::MODS);  // w passed before the derivation
    EXPECT_EQ(lex(X(1), 1), c.adverb);
    EXPECT_EQ(X(1)->rpos[1], c.applies ? RPOS_ADV : 0);
  }
}

// Rule 101 accepts a subtree of six nodes and refuses five; an unbound node counts as size 0 and
// is refused too. Rule 119 applies at sizes 0 and 1.
TEST_F(QualifierTest, SubtreeSizes) {
  struct Case {
    const char *id;
    int rule, size, applies;
  };
  const Case cases[] = {{"101-six", 101, 6, 1}, {"101-five", 101, 5, 0}, {"101-unbound", 101, 0, 0},
                        {"119-unbound", 119, 0, 1}, {"119-small", 119, 1, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    build_rule_block(c.rule);
    if (c.size > 0) X(2)->bound = bound_tree(c.size);
    EXPECT_EQ(bound_subtree_size(X(2)), c.size);
    EXPECT_EQ(run_qualifier(c.rule), c.applies);
  }
  // 101 copies X2's pattern function word first, whatever the size.
  build_rule_block(101);
  EXPECT_EQ(std::string(X(2)->fw[1]), "");
  EXPECT_EQ(run_qualifier(101), 0);
  EXPECT_EQ(std::string(X(2)->fw[1]), "_/" + W(kRuleK24));
}

// Even an empty result has a readable text and class: rpos is a pointer that callers may follow
// without a null check, and it then gives 0.
TEST_F(QualifierTest, DerivationsOfAnEmptyTextGiveNothing) {
  reset_rule_slots();
  for (derived_word r : {derive_adverb("", RPOS_ADJ), derive_sadv_adverb("", RPOS_ADJ),
                         find_ergative_verb("", RPOS_VERB), find_causative_verb("", RPOS_VERB),
                         derive_predicate("", RPOS_NOUN), derive_fixed_verb("")}) {
    EXPECT_STREQ(r.text, "");
    EXPECT_EQ(*r.rpos, 0);
  }
  // An excluded noun keeps its ending though 보 is a verb; another noun in
  // 기 loses it.
  ASSERT_EQ(W(kRuleExcludedNoun4), WU("보기"));
  EXPECT_STREQ(derive_predicate(WU("보기").c_str(), RPOS_NOUN).text, "");
  EXPECT_EQ(is_excluded_noun(W(kRuleExcludedNoun11).c_str()), 1);
  EXPECT_EQ(is_excluded_noun(WU("씻기").c_str()), 0);
  // 씻기 is not excluded, so its ending 기 comes off and the rest, 씻, is found as a verb.
  derived_word r = derive_predicate(WU("씻기").c_str(), RPOS_NOUN);
  EXPECT_EQ(std::string(r.text), WU("씻"));
  EXPECT_EQ(*r.rpos, RPOS_VERB);
}

}  // namespace
