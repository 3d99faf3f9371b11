// The grammar's rows and what is derived from them: codes, names, dispatch,
// the shared tests, the epilogue of every build and the text files.
#include "engine/grammar/grammar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/image.h"
#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "support/node_support.h"
#include "tests/grammar/grammar_fixture.h"
#include "support/temp_dir.h"

using namespace vorlam;
using vorlam_test::word;

namespace {

// Holds the compiled grammar rows to fixed codes, names, counts and texts, and runs the functions
// reached through those codes. A rule's tests are numbered just before the rule itself, and that
// order links the name lookups, the dispatch table and the loader's records. The fixture installs
// the grammar before each test and unlinks it afterwards. Where a test needs different behaviour
// for a code, a ScopedRuleOverride replaces the function until its scope ends. The last tests
// compare the committed rule files with the rows and load freshly written ones.
class GrammarTest : public vorlam_test::GrammarFixture {};

// Goes through unsigned char because std::tolower is undefined for negative values, which a plain
// char may hold. The copy leaves the symbol table's text alone.
std::string lower(const char *text) {
  std::string s(text);
  for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Looks each pair up in both directions, so a row inserted or removed earlier in a file shows up
// as a shifted code.
TEST_F(GrammarTest, CodesTheRuleTablesQuote) {
  struct Case {
    const char *name;
    int code;
  };
  // Names with a suffix are tests and the bare ones are rules. "np010-noun" has 0 and its rule
  // "np010" has 1, because a rule's code follows those of its tests.
  const Case cases[] = {
      {"np010-noun", 0}, {"np010", 1},     {"np015", 9},       {"np107", 154},     {"np108", 300},
      {"np170", 379},    {"det010-adj", 600}, {"avp035", 741}, {"pp010-np", 900},  {"rlcl045", 1123},
      {"vp010-verb", 1200}, {"vp103", 1372}, {"vp111-verb", 1500}, {"vp186", 1637}, {"vp187-vp", 1800},
      {"vp282", 1995},   {"sent073", 2237}, {"sent160", 2243}, {"sent186-sent", 2400}, {"sent203", 2471},
      {"sent206-punc", 2700}, {"sent206", 2702}, {"sent211-punc", 2715}, {"sent284", 2879},
      {"vp020", 1206},   {"vp036", 1228}, {"sent020", 2157}, {"sent055", 2206}, {"sent163", 2247},
      {"sent168", 2265},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The first argument is the file where the search begins; starting at 1 covers all of them.
    EXPECT_EQ(rule_code_of_name(1, c.name), c.code);
    EXPECT_STREQ(rule_name_of_code(c.code), c.name);
  }
  EXPECT_EQ(rule_code_of_name(9, "np010"), -1);  // earlier files are not searched
  // Starting early is harmless: the search goes on from file 5 to the later file that holds
  // sent206.
  EXPECT_EQ(rule_code_of_name(5, "sent206"), 2702);
}

// The rules of files 8 to 10 as their tables give them: code, constituents
// and the codes of the tests.
TEST_F(GrammarTest, RulesOfFilesEightToTen) {
  struct Case {
    const char *name;
    // The number of constituents may exceed the number of tests, since a constituent can stand
    // without one: sent055 has four constituents and two tests.
    int code, n;
    std::initializer_list<int> tests;
  };
  // Codes run on without gaps within a file and jump between files: 2305 is followed by 2400, and
  // 2471 by 2700.
  const Case cases[] = {
      {"sent000", 2102, 2, {2100,2101}},
      {"sent001", 2105, 2, {2103,2104}},
      {"sent002", 2108, 2, {2106,2107}},
      {"sent003", 2111, 2, {2109,2110}},
      {"sent004", 2114, 2, {2112,2113}},
      {"sent005", 2117, 2, {2115,2116}},
      {"sent006", 2120, 2, {2118,2119}},
      {"sent007", 2123, 2, {2121,2122}},
      {"sent008", 2126, 2, {2124,2125}},
      {"sent009", 2128, 2, {2127}},
      {"sent010", 2130, 2, {2129}},
      {"sent011", 2133, 2, {2131,2132}},
      {"sent012", 2136, 2, {2134,2135}},
      {"sent013", 2139, 2, {2137,2138}},
      {"sent014", 2142, 2, {2140,2141}},
      {"sent015", 2145, 2, {2143,2144}},
      {"sent016", 2148, 2, {2146,2147}},
      {"sent017", 2151, 2, {2149,2150}},
      {"sent018", 2153, 2, {2152}},
      {"sent019", 2155, 2, {2154}},
      {"sent020", 2157, 1, {2156}},
      {"sent025", 2159, 1, {2158}},
      {"sent030", 2162, 2, {2160,2161}},
      {"sent031", 2166, 3, {2163,2164,2165}},
      {"sent032", 2169, 2, {2167,2168}},
      {"sent033", 2172, 2, {2170,2171}},
      {"sent034", 2175, 2, {2173,2174}},
      {"sent036", 2178, 2, {2176,2177}},
      {"sent038", 2181, 2, {2179,2180}},
      {"sent042", 2184, 2, {2182,2183}},
      {"sent043", 2188, 3, {2185,2186,2187}},
      {"sent046", 2191, 2, {2189,2190}},
      {"sent048", 2194, 2, {2192,2193}},
      {"sent050", 2197, 2, {2195,2196}},
      {"sent052", 2200, 2, {2198,2199}},
      {"sent054", 2203, 3, {2201,2202}},
      {"sent055", 2206, 4, {2204,2205}},
      {"sent059", 2209, 2, {2207,2208}},
      {"sent060", 2212, 2, {2210,2211}},
      {"sent061", 2215, 2, {2213,2214}},
      {"sent062", 2217, 2, {2216}},
      {"sent065", 2221, 3, {2218,2219,2220}},
      {"sent066", 2224, 2, {2222,2223}},
      {"sent067", 2227, 2, {2225,2226}},
      {"sent068", 2230, 2, {2228,2229}},
      {"sent069", 2234, 3, {2231,2232,2233}},
      {"sent073", 2237, 2, {2235,2236}},
      {"sent097", 2241, 4, {2238,2239,2240}},
      {"sent160", 2243, 1, {2242}},
      {"sent163", 2247, 4, {2244,2245,2246}},
      {"sent164", 2251, 4, {2248,2249,2250}},
      {"sent165", 2255, 5, {2252,2253,2254}},
      {"sent166", 2259, 5, {2256,2257,2258}},
      {"sent167", 2262, 3, {2260,2261}},
      {"sent168", 2265, 2, {2263,2264}},
      {"sent169", 2268, 3, {2266,2267}},
      {"sent170", 2271, 2, {2269,2270}},
      {"sent171", 2274, 2, {2272,2273}},
      {"sent172", 2277, 3, {2275,2276}},
      {"sent173", 2280, 3, {2278,2279}},
      {"sent174", 2283, 2, {2281,2282}},
      {"sent175", 2286, 2, {2284,2285}},
      {"sent176", 2290, 3, {2287,2288,2289}},
      {"sent177", 2293, 3, {2291,2292}},
      {"sent178", 2297, 4, {2294,2295,2296}},
      {"sent179", 2301, 3, {2298,2299,2300}},
      {"sent180", 2305, 4, {2302,2303,2304}},
      {"sent186", 2401, 1, {2400}},
      {"sent187", 2403, 1, {2402}},
      {"sent188", 2407, 3, {2404,2405,2406}},
      {"sent189", 2411, 3, {2408,2409,2410}},
      {"sent190", 2416, 4, {2412,2413,2414,2415}},
      {"sent191", 2420, 3, {2417,2418,2419}},
      {"sent192", 2425, 4, {2421,2422,2423,2424}},
      {"sent193", 2429, 3, {2426,2427,2428}},
      {"sent194", 2434, 4, {2430,2431,2432,2433}},
      {"sent195", 2439, 4, {2435,2436,2437,2438}},
      {"sent196", 2443, 3, {2440,2441,2442}},
      {"sent197", 2447, 3, {2444,2445,2446}},
      {"sent198", 2451, 3, {2448,2449,2450}},
      {"sent199", 2455, 3, {2452,2453,2454}},
      {"sent200", 2459, 3, {2456,2457,2458}},
      {"sent201", 2463, 3, {2460,2461,2462}},
      {"sent202", 2467, 3, {2464,2465,2466}},
      {"sent203", 2471, 3, {2468,2469,2470}},
      {"sent206", 2702, 3, {2700,2701}},
      {"sent207", 2705, 2, {2703,2704}},
      {"sent208", 2708, 2, {2706,2707}},
      {"sent209", 2710, 2, {2709}},
      {"sent210", 2713, 2, {2711,2712}},
      {"sent211", 2717, 3, {2714,2715,2716}},
      {"sent212", 2720, 2, {2718,2719}},
      {"sent213", 2724, 3, {2721,2722,2723}},
      {"sent214", 2726, 2, {2725}},
      {"sent215", 2729, 2, {2727,2728}},
      {"sent217", 2732, 2, {2730,2731}},
      {"sent218", 2735, 2, {2733,2734}},
      {"sent219", 2738, 2, {2736,2737}},
      {"sent220", 2742, 3, {2739,2740,2741}},
      {"sent221", 2746, 3, {2743,2744,2745}},
      {"sent222", 2749, 2, {2747,2748}},
      {"sent223", 2752, 2, {2750,2751}},
      {"sent224", 2756, 3, {2753,2754,2755}},
      {"sent225", 2759, 2, {2757,2758}},
      {"sent228", 2762, 3, {2760,2761}},
      {"sent229", 2765, 3, {2763,2764}},
      {"sent230", 2767, 2, {2766}},
      {"sent231", 2769, 2, {2768}},
      {"sent232", 2772, 2, {2770,2771}},
      {"sent233", 2775, 2, {2773,2774}},
      {"sent239", 2777, 2, {2776}},
      {"sent240", 2780, 3, {2778,2779}},
      {"sent241", 2783, 4, {2781,2782}},
      {"sent242", 2787, 5, {2784,2785,2786}},
      {"sent243", 2791, 3, {2788,2789,2790}},
      {"sent244", 2795, 3, {2792,2793,2794}},
      {"sent250", 2798, 3, {2796,2797}},
      {"sent251", 2801, 3, {2799,2800}},
      {"sent255", 2805, 3, {2802,2803,2804}},
      {"sent256", 2809, 3, {2806,2807,2808}},
      {"sent257", 2812, 3, {2810,2811}},
      {"sent258", 2815, 3, {2813,2814}},
      {"sent260", 2819, 3, {2816,2817,2818}},
      {"sent262", 2823, 3, {2820,2821,2822}},
      {"sent265", 2827, 3, {2824,2825,2826}},
      {"sent267", 2831, 3, {2828,2829,2830}},
      {"sent268", 2835, 3, {2832,2833,2834}},
      {"sent269", 2839, 3, {2836,2837,2838}},
      {"sent270", 2843, 3, {2840,2841,2842}},
      {"sent271", 2847, 3, {2844,2845,2846}},
      {"sent273", 2852, 4, {2848,2849,2850,2851}},
      {"sent274", 2857, 4, {2853,2854,2855,2856}},
      {"sent280", 2862, 4, {2858,2859,2860,2861}},
      {"sent281", 2866, 4, {2863,2864,2865}},
      {"sent282", 2871, 4, {2867,2868,2869,2870}},
      {"sent283", 2875, 3, {2872,2873,2874}},
      {"sent284", 2879, 3, {2876,2877,2878}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // Stops the test on a wrong code, as the checks below derive everything else from it. The
    // search begins at file 8, the first one in the table.
    ASSERT_EQ(rule_code_of_name(8, c.name), c.code);
    EXPECT_EQ(rule_arity_hint(c.code), c.n);
    // The tests fill the codes directly below the rule. For sent206 that is 2702 - 2 = 2700, so
    // its tests must be 2700 and 2701.
    int t = c.code - static_cast<int>(c.tests.size());
    for (int code : c.tests) {
      EXPECT_EQ(code, t++);
      const char *name = rule_name_of_code(code);
      ASSERT_NE(name, nullptr);
      // A test's name begins with its rule's name, so comparing that prefix shows that the code
      // belongs to this rule.
      EXPECT_EQ(std::strncmp(name, c.name, std::strlen(c.name)), 0) << name;
      // A test looks at one node, whatever the number of constituents in its rule.
      EXPECT_EQ(rule_arity_hint(code), 1);
    }
  }
}

// Walks all rows of all files and collects rule and test names in one set, where a duplicate would
// make the set smaller than the two counts together.
TEST_F(GrammarTest, NamesAreDistinctAndTestsSpellTheirCategory) {
  std::set<std::string> names;
  int rules = 0, tests = 0;
  // Indexed by the number of constituents, from 0 to 5. A grammar with longer rules would need a
  // larger array here.
  int by_arity[6] = {};
  for (int f = 1; f <= kRuleFileCount; ++f) {
    int count = 0;
    const RuleRow *rows = grammar_rows(f, &count);
    for (int r = 0; r < count; ++r) {
      SCOPED_TRACE(rows[r].name);
      ++rules;
      names.insert(rows[r].name);
      int n = 0;
      // A category of 0 ends the list early; a full row has no such end mark, so the bound on n is
      // needed too.
      for (; n < kMaxDaughters && rows[r].c[n].category != 0; ++n) {
        const Constituent &c = rows[r].c[n];
        EXPECT_TRUE(is_category_code(c.category));
        // A constituent without a test has no name and takes no code, so it must not be counted.
        if (c.test == nullptr) continue;
        ++tests;
        names.insert(std::string(rows[r].name) + "-" + c.test);
        // The suffix of a test is its constituent's category in lower case, as in "np010-noun" for
        // NOUN.
        EXPECT_EQ(lower(symbol_name(c.category)), c.test);
      }
      ++by_arity[n];
      EXPECT_TRUE(is_category_code(rows[r].left));
      // Goes from file and row number to the code and back to the constituent count, which ties
      // the code numbering to the rows.
      EXPECT_EQ(rule_arity_hint(grammar_build_code(f, r)), n);
    }
  }
  EXPECT_EQ(rules, 530);
  EXPECT_EQ(tests, 1036);
  // 530 rules and 1036 tests make 1566 names, so this size is reached only when no two are alike.
  EXPECT_EQ(names.size(), 1566u);
  // The entries from index 1 on add up to the rule total: 57 + 342 + 98 + 30 + 3 = 530. Index 0
  // stands for a rule without constituents and is not compared.
  const int expected[6] = {0, 57, 342, 98, 30, 3};  // rules of one to five constituents, all files
  for (int a = 1; a <= 5; ++a) EXPECT_EQ(by_arity[a], expected[a]) << a;
}

ParseNode *fake_build(ParseNode *const *c) { return c[0]; }
ParseNode *fake_test(ParseNode *tree) { return tree; }

// Checks when a code leads to a function at all, that the count must fit the rule, and that
// overrides last no longer than their scope.
TEST_F(GrammarTest, Dispatch) {
  ParseNode *tree = word("dog", 0);
  RuleArgs args;
  init_rule_args(&args);
  // All argument slots are filled, so a null result comes from the code or the count and not from
  // an empty slot.
  for (int i = 0; i < kMaxDaughters; ++i) args.nodes[i] = tree;
  // The cast selects the build form of the override, since a bare nullptr would fit a build and a
  // test function equally well.
  ScopedRuleOverride unwritten(1, static_cast<BuildFn>(nullptr));  // np010 as if not written yet
  // 155 and 299 lie between np107 at 154 and np108 at 300; 2472 and 2699 lie between sent203 and
  // the first test of sent206; 2880 follows the last rule. Code 1 has a name, but its function was
  // just taken away.
  for (int code : {155, 299, 2472, 2699, 2880, 3500, -1, 1}) {
    for (int count = 0; count <= kMaxDaughters; ++count) {
      SCOPED_TRACE(std::to_string(code) + "/" + std::to_string(count));
      args.code = code;
      args.count = count;
      EXPECT_EQ(apply_rule(&args), nullptr);  // no name, or no function written yet
    }
  }
  {
    ScopedRuleOverride sent206(2702, fake_build);
    args.code = 2702;
    // sent206 has three constituents, so two arguments must be refused even though a function is
    // in place.
    args.count = 2;
    EXPECT_EQ(apply_rule(&args), nullptr);
    args.count = 3;
    EXPECT_EQ(apply_rule(&args), tree);
    ScopedRuleOverride sent203(2471, fake_build);
    args.code = 2471;
    EXPECT_EQ(apply_rule(&args), tree);
    // Test codes can be overridden as well, with a function that takes a single node.
    ScopedRuleOverride sent186_sent(2400, fake_test);
    args.code = 2400;
    args.count = 1;
    EXPECT_EQ(apply_rule(&args), tree);
  }
  // The code and count are set again because the last call above left them at the test code 2400
  // with one node.
  args.code = 2702;
  args.count = 3;
  ParseNode *built = apply_rule(&args);  // the override is gone: sent206 builds a copy
  EXPECT_NE(built, nullptr);
  EXPECT_NE(built, tree);

  ASSERT_NE(grammar_entry(2700), nullptr);
  EXPECT_EQ(grammar_entry(2700)->test, &test_comma);
  // Comma tests of different rules lead to the same function, so one definition decides for all of
  // them.
  EXPECT_EQ(grammar_entry(2715)->test, grammar_entry(2700)->test);
  ParseNode *comma = word(",", 0, sym::PUNC);
  args.count = 1;
  for (int code : {2700, 2715}) {
    args.code = code;
    args.nodes[0] = comma;
    EXPECT_EQ(apply_rule(&args), comma);
    // The comparison covers the whole text: a comma with a trailing space is refused, and so is an
    // empty text.
    for (const char *other : {";", ", ", ""}) {
      args.nodes[0] = word(other, 0, sym::PUNC);
      EXPECT_EQ(apply_rule(&args), nullptr) << other;
    }
  }
}

// Gives each shared test a node with just the text, features and FUNC that it looks at, mostly
// with a near miss beside the passing row.
TEST_F(GrammarTest, SharedTests) {
  enum Set { kNone, kPred, kFword };
  struct Case {
    const char *id;
    TestFn test;
    const char *text;  // PRED text, or FWORD text for test_object_clause
    std::initializer_list<int> features;
    // 0 leaves FUNC as word() set it; another value replaces it.
    int func;
    bool passes;
  };
  // Some tests weigh two conditions. "any" passes until PREDIC is set, and a node with XMOD fails
  // test_unextended unless COORDED is set too. test_object_clause wants DEF, OBJP and an IDWHCL
  // function, and refuses PRMOD or the word "what".
  const Case cases[] = {
      {"comma", test_comma, ",", {}, 0, true},
      {"comma-semicolon", test_comma, ";", {}, 0, false},
      {"uncoordinated", test_uncoordinated, "dog", {}, 0, true},
      {"uncoordinated-not", test_uncoordinated, "dog", {sym::COORDED}, 0, false},
      {"coordinated", test_coordinated, "dog", {sym::COORDED}, 0, true},
      {"cconj", test_cconj, "and", {sym::CCONJ}, 0, true},
      {"cconj-not", test_cconj, "and", {}, 0, false},
      {"object-clause", test_object_clause, "which", {sym::DEF, sym::OBJP}, sym::IDWHCL, true},
      {"object-clause-what", test_object_clause, "what", {sym::DEF, sym::OBJP}, sym::IDWHCL, false},
      {"object-clause-prmod", test_object_clause, "which", {sym::DEF, sym::OBJP, sym::PRMOD}, sym::IDWHCL, false},
      {"object-clause-func", test_object_clause, "which", {sym::DEF, sym::OBJP}, sym::DECL, false},
      {"idwhcl", test_idwhcl, "x", {}, sym::IDWHCL, true},
      {"object-form", test_object_form, "x", {sym::OBJP}, 0, true},
      {"present-participle", test_present_participle, "x", {sym::PRESPFORM}, 0, true},
      {"psimod", test_psimod, "x", {}, 0, false},
      {"never", test_negation_word, "never", {}, 0, true},
      {"Not", test_negation_word, "Not", {}, 0, false},
      {"no-prmod", test_no_prmod, "x", {sym::PRMOD}, 0, false},
      {"prmod", test_prmod, "x", {sym::PRMOD}, 0, true},
      {"possessive", test_possessive, "x", {sym::POSSESIVE}, 0, true},
      {"to", test_to, "to", {}, 0, true},
      {"no-commod", test_no_commod, "x", {sym::COMMOD}, 0, false},
      {"any", test_any, "any", {}, 0, true},
      {"any-predic", test_any, "any", {sym::PREDIC}, 0, false},
      {"definite", test_definite, "x", {sym::DEF}, 0, true},
      {"plain-object", test_plain_object, "x", {sym::OBJP}, 0, true},
      {"plain-object-question", test_plain_object, "x", {sym::OBJP, sym::QUESFLAG}, 0, false},
      {"unextended", test_unextended, "x", {sym::XMOD}, 0, false},
      {"unextended-coordinated", test_unextended, "x", {sym::XMOD, sym::COORDED}, 0, true},
      {"no-quesflag", test_no_quesflag, "x", {sym::QUESFLAG}, 0, false},
      {"no-idwhcl", test_no_idwhcl, "x", {}, sym::IDWHCL, false},
      {"not", test_not, "not", {}, 0, true},
      {"decl", test_decl, "x", {}, sym::DECL, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *tree = word(c.text, 0);
    // This test takes its word from FWORD rather than PRED, so the same text is stored there as
    // well.
    if (c.test == test_object_clause) tree->FWORD = new_fword_cell(c.text);
    for (int f : c.features) set_indic(tree, f, true);
    if (c.func != 0) tree->FUNC = c.func;
    // The copy is taken after all the setup, so a difference found later can come only from the
    // call to the test.
    ParseNode *before = copy_parse_tree(tree);
    // A passing test returns the node it was given, so the comparison is with the pointer and not
    // merely with null.
    EXPECT_EQ(c.test(tree) == tree, c.passes);
    EXPECT_EQ(same_parse_tree(tree, before), 1);  // a test only reads
  }
  // Without a PRED or FWORD text: equality fails, "not" passes, nothing is read through a null.
  ParseNode *bare = new_parse_node();
  // These are the conditions test_object_clause asks for apart from the word, which leaves the
  // absent FWORD as the one open question.
  bare->FUNC = sym::IDWHCL;
  set_indic(bare, sym::DEF, true);
  set_indic(bare, sym::OBJP, true);
  EXPECT_EQ(test_comma(bare), nullptr);
  // This test looks for the word "not", so an absent text fails it, just as it fails the comma
  // test.
  EXPECT_EQ(test_not(bare), nullptr);
  // An absent FWORD differs from "what", and ruling out "what" is all the word is used for here,
  // so the node passes.
  EXPECT_EQ(test_object_clause(bare), bare);
  // The test must not create an FWORD cell while looking for its text.
  EXPECT_EQ(bare->FWORD, nullptr);
}

// Checks the link from names to functions from two sides: total counts for the comma and
// conjunction tests, and sample names for these and others.
TEST_F(GrammarTest, SharedTestsServeTheirCodes) {
  struct Case {
    TestFn test;
    std::initializer_list<const char *> names;
  };
  const Case cases[] = {
      {test_comma, {"np118-punc", "vp278-punc", "sent178-punc", "sent206-punc", "sent203-punc"}},
      {test_cconj, {"np117-conj", "vp280-conj", "sent256-conj", "sent188-conj", "sent195-conj"}},
      {test_idwhcl, {"rlcl040-rlcl1", "vp183-rlcl", "sent195-sent2", "sent203-sent1", "sent203-sent2"}},
      {test_no_quesflag, {"sent065-np", "sent069-np", "vp020-np", "vp027-np"}},
      {test_no_idwhcl, {"sent243-sent", "sent244-sent", "sent251-sent", "rlcl041-rlcl1"}},
      {test_not, {"sent222-avp", "np042-avp"}},
      {test_no_commod, {"infcl018-pp", "pastp020-np", "sent243-presp"}},
  };
  int comma_codes = 0, cconj_codes = 0;
  for (int f = 1; f <= kRuleFileCount; ++f)
    for (int i = 0; i < grammar_name_count(f); ++i) {
      // A file's codes start at its entry in rule_code_base, which is indexed from 0 while files
      // are numbered from 1.
      const DispatchEntry *e = grammar_entry(rule_code_base[f - 1] + i);
      // Each comparison adds 1 or 0, so the sum is the number of codes served by that very
      // function.
      comma_codes += e->test == test_comma;
      cconj_codes += e->test == test_cconj;
    }
  EXPECT_EQ(comma_codes, 88);
  EXPECT_EQ(cconj_codes, 34);
  for (const Case &c : cases)
    for (const char *name : c.names) {
      SCOPED_TRACE(name);
      int code = rule_code_of_name(1, name);
      // An unknown name gives -1, which must not be passed on to grammar_entry.
      ASSERT_GE(code, 0);
      EXPECT_EQ(grammar_entry(code)->test, c.test);
    }
  const DispatchEntry *vp143_punc = grammar_entry(rule_code_of_name(1, "vp143-punc"));
  EXPECT_NE(vp143_punc->test, nullptr);
  EXPECT_NE(vp143_punc->test, test_comma);  // reads EPRED: not the comma test
}

// Follows the scores and sums of three constituents into a finished node whose head is the last of
// them.
TEST_F(GrammarTest, TheEpilogueMultipliesInItsOrder) {
  ParseNode *c[3] = {word("to go", 0), word(",", 1, sym::PUNC), word("I went", 2)};
  const double scores[3] = {0.5, 1.0, 0.8};
  for (int k = 0; k < 3; ++k) {
    c[k]->SCORE = scores[k];
    // Sums of 0.25, 0.5 and 0.75 differ from each other, so leaving out a constituent or adding
    // one twice changes the total.
    c[k]->subtree_sums[0] = 0.25 * (k + 1);
    c[k]->subtree_sums[2] = 1.0;
  }
  // The copy starts with the head's own sums, 0.75 among them. finish_build therefore has to add
  // the other two constituents and leave the head out.
  ParseNode *r = copy_parse_tree(c[2]);
  // Starts the score afresh, so the head's 0.8 enters once, through the constituents, and not a
  // second time through the copy.
  set_score(r, 1.0);
  mult_score(r, 0.3);  // a preference factor
  // The last argument is the head's index in c, which tells the sums what the copy already holds.
  finish_build(r, "sent206", 1.7, c, 3, 2);
  // Repeats the products step by step: 0.3, then 1.7 x 0.3 = 0.51, then 0.255 after the first
  // constituent and 0.204 after the third. Floating-point products depend on their order, so the
  // exact comparison below would notice a regrouping.
  double expected = 1.0 * 0.3;
  expected = 1.7 * expected;
  for (double s : scores) expected = s * expected;
  EXPECT_EQ(r->SCORE, expected);  // exactly: the same products in the same order
  EXPECT_EQ(r->subtree_sums[0], 0.75 + 0.25 + 0.5);  // the head's own, then constituents 1 and 2
  EXPECT_EQ(r->subtree_sums[2], 3.0);

  ParseNode *plain = copy_parse_tree(c[0]);
  set_score(plain, 1.0);
  // kNoRuleWeight stands in the weight's place for a rule without a constant. The score is then
  // 1.0 x 0.5.
  finish_build(plain, "np020", kNoRuleWeight, c, 1, 0);
  EXPECT_EQ(plain->SCORE, 0.5);  // no rule constant: the constituent's SCORE alone
}

// A build that inserts into its first constituent, which a shallow copy
// shares with the chart's tree, unless it gives the copy its own cells first.
bool own_cells_first = false;
ParseNode *attaching_build(ParseNode *const *c) {
  // Has to happen before the insertion; once attach_child has run, the shared cells have already
  // changed.
  if (own_cells_first) own_attrs(c[0]);
  attach_child(c[0], sym::ADJUNCT, c[1]);
  return c[0];
}

// Runs the same build once with shared cells and once with its own, and expects the check to
// report 0 for the first and 1 for the second.
TEST_F(GrammarTest, BuildsMustLeaveTheChartsTreesAsTheyWere) {
  ScopedRuleOverride build(2702, attaching_build);
  for (bool own : {false, true}) {
    SCOPED_TRACE(own);
    // The build function has a fixed signature and no room for another argument, so the choice
    // reaches it through this variable.
    own_cells_first = own;
    ParseNode *head = word("dog", 0);
    attach_child(head, sym::AMODS, word("big", 1));  // DINDEX 1; the new child comes after it
    ParseNode *trees[3] = {head, word(",", 2, sym::PUNC), word("barked", 3, sym::VERB)};
    ParseNode *result = nullptr;
    // Reporting a changed tree does not hold back the result: the built node is handed over in
    // both runs.
    EXPECT_EQ(check_build_keeps_trees(2702, trees, 3, &result), own ? 1 : 0);
    EXPECT_NE(result, nullptr);
  }
}

// The committed rule files are what the rows give, byte for byte.
TEST_F(GrammarTest, CommittedFilesMatchTheRows) {
  for (const GrammarFile &g : grammar_files) {
    SCOPED_TRACE(g.name);
    // Binary mode keeps line ends as they are on disk, which a comparison byte by byte depends on.
    std::ifstream in(std::string(VORLAM_SOURCE_DIR "/data/parse/DATA/") + g.name, std::ios::binary);
    ASSERT_TRUE(in.good());
    std::stringstream committed;
    committed << in.rdbuf();
    std::string want = grammar_file_text(g.file);
    std::string have = committed.str();
    if (have == want) continue;
    int line = 1;
    std::size_t i = 0;
    // Advances to the first differing byte and counts the line ends passed on the way. If one text
    // is merely the start of the other, the loop stops at the end of the shorter one.
    for (; i < have.size() && i < want.size() && have[i] == want[i]; ++i)
      if (have[i] == '\n') ++line;
    // Records the failure without leaving the loop, so a single run names all files that differ.
    ADD_FAILURE() << "data/parse/DATA/" << g.name << ":" << line
                  << ": differs from the grammar's rows; run \"vorlam grammar-files data/parse/DATA\"";
  }
}

// The loader reads the files written from the rows without a word, and
// lists every rule with its code.
TEST_F(GrammarTest, TheLoaderTakesTheWrittenFilesSilently) {
  // The static pool has to exist before static_pointers takes the loader's tables from it below.
  init_static_pool();
  vorlam_test::TempDir dir;
  ASSERT_EQ(write_grammar_files(dir.path()), 1);
  // The loader enters what it reads in these two tables, so they must be in place before the first
  // file is read.
  rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
  nonterm_table = static_pointers<CategoryCell *>(kNontermSlots);
  // Capturing starts before the first read and lasts until the text is fetched below, so a
  // complaint about any of the files would be seen.
  testing::internal::CaptureStderr();
  int listed = 0;
  for (const GrammarFile &g : grammar_files) {
    std::string path = dir.path() + "/" + g.name;
    // File number 0 is the list of categories and has its own reader; the others hold rules, and
    // their counts add up to the total checked below.
    if (g.file == 0) EXPECT_GT(read_nonterm_file(path.c_str()), 0);
    else listed += read_rule_file(g.file, path.c_str());
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(listed, 530);
  // Lists are indexed by category code less 300, so the slot is found by subtraction.
  const RuleRecord *nouns = rule_lists_by_cat[sym::NOUN - 300];
  ASSERT_NE(nouns, nullptr);
  EXPECT_EQ(nouns->rule_code, 1);  // NP(np010) -> NOUN(np010-noun) comes first
  EXPECT_EQ(nouns->left_category, sym::NP);
  // Test code 0 is a real one, that of np010-noun, so 0 cannot be taken to mean that there is no
  // test.
  EXPECT_EQ(nouns->daughters->test_code, 0);
  // A name that cannot be found has code -1, so walking all the lists shows that each record's
  // rule name was resolved.
  for (int i = 0; i < kRuleListSlots; ++i)
    for (const RuleRecord *r = rule_lists_by_cat[i]; r != nullptr; r = r->next) EXPECT_GE(r->rule_code, 0);
  // Every category lists itself: a comma rule's look-ahead meets a comma.
  EXPECT_EQ(nonterm_has(sym::PUNC, sym::PUNC), 1);
  EXPECT_EQ(nonterm_has(sym::NP, sym::DET), 1);
  // The first constituent has no test and is written with empty brackets, which is why sent206 has
  // three constituents but two test codes.
  EXPECT_EQ(grammar_rule_line(10, 0), "SENT(sent206) -> INFCL() PUNC(sent206-punc) SENT(sent206-sent)");
  // Both tables are globals that belong to this test's load; clearing them keeps later tests from
  // reading them.
  rule_lists_by_cat = nullptr;
  nonterm_table = nullptr;
}

}  // namespace
