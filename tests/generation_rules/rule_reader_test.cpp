/*
 * Checks how templates, rule text and expression dictionaries are read into condition trees, and
 * which message refuses bad input. Tests of rule text load the real templates first, pass text or
 * named files to rules, and compare the printed tree or the message from fault, which is empty
 * when loading succeeds. Tests of templates and dictionaries call their readers directly. Several
 * limits are tried on both sides: the last size accepted and the first one refused.
 */
#include <unistd.h>

#include <filesystem>

#include "generation_rules/rule_support.h"

namespace vorlam_test {
namespace {

using vorlam::sym::KR_Aspect;
using vorlam::sym::KR_Postposition;

class RuleReaderTest : public RuleTest {};

// A template's index chooses the primitive to run, so there must be exactly as many templates as
// primitives. The spot check at 23 would catch templates that moved, and a null after the last
// word ends the word array.
TEST_F(RuleReaderTest, RealTemplatesAreOnePerPrimitive) {
  real_templates();
  int count = 0;
  while (count < vorlam::kTemplateSlots && vorlam::kgen_bnf[count] != nullptr) ++count;
  EXPECT_EQ(count, vorlam::kPrimitiveCount);
  EXPECT_STREQ(vorlam::kgen_bnf[23]->words[2], "ends-with");
  EXPECT_EQ(vorlam::kgen_bnf[4]->word_count, 1);
  EXPECT_EQ(vorlam::kgen_bnf[4]->words[1], nullptr);
}

// The WHEN condition becomes the first step of each path in its block. The first two paths share
// "ends-with" and so share one node: the shorter path's actions sit on it and the longer path goes
// one level deeper. The ALWAYS actions belong to the WHEN node, not to the root.
TEST_F(RuleReaderTest, TreeMergesSharedConditionsInFirstAppearanceOrder) {
  real_templates();
  rules("KR_Postposition: WHEN node * category NOUN DO\n"
        "  IF form * ends-with \"다\", not node * has M_ALSO THEN set-particle \"는\" * ;\n"
        "  IF form * ends-with \"다\" THEN set-particle \"은\" *, nothing ;\n"
        "  IF form * vowel POSITIVE THEN set-form * (without-last-syllable *) ;\n"
        "  ALWAYS add-morphemes \"가\" \"요(FE)\" to * .\n");
  // A node prints its actions first and then its children in the order they first appeared, so the
  // ALWAYS item, last in the text, comes out on top.
  EXPECT_EQ(group(KR_Postposition),
            "  node * category NOUN\n"
            "    => add-morphemes \"가\" \"요(FE)\" to *\n"
            "    form * ends-with \"다\"\n"
            "      => set-particle \"은\" *, nothing\n"
            "      not node * has M_ALSO\n"
            "        => set-particle \"는\" *\n"
            "    form * vowel POSITIVE\n"
            "      => set-form * (without-last-syllable *)\n");
  // A group that no file mentions prints as an empty tree.
  EXPECT_EQ(group(KR_Aspect), "");
}

// The edge cases of the reader, each a small set of files.
TEST_F(RuleReaderTest, EdgeCases) {
  struct Case {
    const char *id;
    // File names with their texts, read in this order; a later file can add to a group or replace
    // actions in it.
    std::vector<std::pair<std::string, std::string>> files;
    int code;
    const char *tree;  // the group's tree, or the message that refuses the files
  };
  // In the first case "가" keeps its first place though kgen.r3 replaces its actions, and the group
  // name matches in lower case. A comma needs a blank after it to separate calls: ",$" stays one
  // token. A comment may have blanks or line ends inside its marks and may be left open at the end
  // of the file. An unclosed string is itself accepted, and the fault is the missing '.' after it.
  const Case cases[] = {
      {"group-continued-in-r3",
       {{"kgen.r1", "KR_Aspect: IF form * is \"가\" THEN nothing; IF form * is \"나\" THEN has-comma * ."},
        {"kgen.r3", "kr_aspect: IF form * is \"다\" THEN nothing; IF form * is \"가\" THEN has-comma $ ."}},
       KR_Aspect,
       "  form * is \"가\"\n    => has-comma $\n  form * is \"나\"\n    => has-comma *\n"
       "  form * is \"다\"\n    => nothing\n"},
      {"not-A-and-A-are-two-children",
       {{"kgen.r1", "KR_Aspect: IF not has-comma * THEN nothing; IF has-comma * THEN nothing ."}},
       KR_Aspect,
       "  not has-comma *\n    => nothing\n  has-comma *\n    => nothing\n"},
      {"second-not-changes-nothing",
       {{"kgen.r1", "KR_Aspect: IF not form * not is \"가\" THEN nothing ."}},
       KR_Aspect,
       "  not form * is \"가\"\n    => nothing\n"},
      {"comma-glued-to-variable",
       {{"kgen.r1", "KR_Aspect: ALWAYS has-comma *,$ ."}},
       KR_Aspect,
       "kgen.r1:1: '.' required at end of rulebody instead of ',$'"},
      {"comma-then-blank-separates",
       {{"kgen.r1", "KR_Aspect: ALWAYS has-comma *, has-comma $ ."}},
       KR_Aspect,
       "  => has-comma *, has-comma $\n"},
      {"file-ends-inside-comment",
       {{"kgen.r1", "KR_Aspect: ALWAYS nothing . /* never closed\n"}},
       KR_Aspect,
       "  => nothing\n"},
      {"comment-marks-with-blanks",
       {{"kgen.r1", "/ * a comment * / KR_Aspect: /\n* another\n*\n/ ALWAYS nothing ."}},
       KR_Aspect,
       "  => nothing\n"},
      {"string-over-line-ends",
       {{"kgen.r1", "KR_Aspect: ALWAYS set-form * \"가\n나\" ."}},
       KR_Aspect,
       "  => set-form * \"가\n나\"\n"},
      {"string-open-at-end",
       {{"kgen.r1", "KR_Aspect: ALWAYS set-form * \"가"}},
       KR_Aspect,
       "kgen.r1:1: '.' required at end of rulebody instead of ''"},
      {"number-and-nested",
       {{"kgen.r1", "KR_Aspect: IF number PRED is 2.5 THEN set-form * (derived NEGATED $$) ."}},
       KR_Aspect,
       "  number PRED is 2.5\n    => set-form * (derived NEGATED $$)\n"},
  };
  real_templates();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // With no message the group's tree is compared, so a case that should be refused but loads
    // fails and shows the tree it built.
    std::string message = fault([&] { rules(c.files); });
    EXPECT_EQ(message.empty() ? group(c.code) : message, c.tree);
  }
}

TEST_F(RuleReaderTest, LaterSameConditionsWarnNamingBothPlaces) {
  real_templates();
  testing::internal::CaptureStderr();
  rules({{"kgen.r1", "KR_Aspect: IF has-comma * THEN nothing ."},
         {"kgen.r3", "\nKR_Aspect:\n ALWAYS nothing; IF has-comma * THEN has-comma $ ."}});
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "kgen.r3:3: warning: these actions replace those of kgen.r1:1 (the same conditions)\n");
  EXPECT_EQ(group(KR_Aspect), "  => nothing\n  has-comma *\n    => has-comma $\n");
}

// Every load error: its message, the file and the line of the token.
TEST_F(RuleReaderTest, LoadErrors) {
  struct Case {
    const char *id, *text, *message;
  };
  const Case cases[] = {
      {"0-colon", "KR_Aspect ALWAYS nothing .", "kgen.r2:1: ':' required at end of Rule Name instead of 'ALWAYS'"},
      {"1-do", "KR_Aspect: WHEN has-comma *\nTHEN nothing .", "kgen.r2:2: DO required at end of when clause instead of 'THEN'"},
      {"3-dot", "KR_Aspect: ALWAYS nothing\n\nKR_Modality: ALWAYS nothing .",
       "kgen.r2:3: '.' required at end of rulebody instead of 'KR_Modality'"},
      {"5-then", "KR_Aspect: IF has-comma * DO nothing .", "kgen.r2:1: THEN required at end of condition instead of 'DO'"},
      {"6-no-template", "KR_Aspect: ALWAYS form * sings \"가\" .", "kgen.r2:1: cannot match by given identifier 'sings'"},
      {"6-too-short", "KR_Aspect: ALWAYS form * .", "kgen.r2:1: cannot match by given identifier '.'"},
      {"7-unknown-group", "KR_Nothing: ALWAYS nothing .", "kgen.r2:1: 'KR_Nothing' is an unknown rule name"},
      {"7-symbol-not-group", "NOUN: ALWAYS nothing .", "kgen.r2:1: 'NOUN' is an unknown rule name"},
      {"7-code-200", "\n\nINFLTYPE: ALWAYS nothing .", "kgen.r2:3: 'INFLTYPE' is an unknown rule name"},
      {"8-unknown-symbol", "KR_Aspect: ALWAYS set-kind * NOTASYMBOL .",
       "kgen.r2:1: 'NOTASYMBOL' is an unknown symbol name"},
      {"9-item-without-if", "KR_Aspect: has-comma * THEN nothing .",
       "kgen.r2:1: IF or ALWAYS required at start of rule item instead of 'has-comma'"},
      {"10-unknown-variable", "KR_Aspect: ALWAYS has-comma **** .",
       "kgen.r2:1: '****' is not a rule variable (*, **, ***, $, $$, $$$ or ^)"},
      {"10-string-glued-variable", "KR_Aspect: ALWAYS has-comma \"a\"* .",
       "kgen.r2:1: 'a*' is not a rule variable (*, **, ***, $, $$, $$$ or ^)"},
      {"11-long-string", "KR_Aspect: ALWAYS set-form * \"대한민국의 수도는 서울특별시입니다\" .",
       "kgen.r2:1: string '대한민국의 수도는 서울특별시입니다' is longer than 33 bytes"},
      {"21-empty-in-list", "KR_Aspect: ALWAYS add-morphemes \"가\" \"\" \"나\" to * .",
       "kgen.r2:1: empty string '' in a string list, whose end an empty string marks"},
  };
  real_templates();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The text goes in as kgen.r2, so the expected messages also show that the name is taken from
    // the file being read.
    EXPECT_EQ(fault([&] { rules({{"kgen.r2", c.text}}); }), c.message);
  }
}

TEST_F(RuleReaderTest, StringListMustFitTheFrame) {
  real_templates();
  auto list_of = [](int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " \"가\"";
    return "KR_Aspect: ALWAYS add-morphemes" + s + " to * .";
  };
  // The list's strings, its end and the variable: 64 slots at most.
  EXPECT_EQ(fault([&] { rules(list_of(62)); }), "");
  // 63 strings, the end mark and the variable need 65 slots. The variable is the argument left
  // without a slot, so the message names '*'.
  EXPECT_EQ(fault([&] { rules(list_of(63)); }),
            "kgen.r1:1: call has more arguments than the 64 slots of a frame at '*'");
}

// Recursion of the reader and of the evaluator stays bounded whatever the text.
TEST_F(RuleReaderTest, DepthIsBounded) {
  real_templates();
  // text <str-expr> is <string>: each level nests one more call.
  auto texts = [](int n) {
    std::string s = "KR_Aspect: IF ";
    // The calls open from the outside in, so the n endings added below close them from the inside
    // out.
    for (int i = 0; i < n; ++i) s += "text ";
    s += "without-last-syllable *";
    for (int i = 0; i < n; ++i) s += " is \"a\"";
    return s + " THEN nothing .";
  };
  EXPECT_EQ(fault([&] { rules(texts(16)); }), "");
  // The outermost call is not counted as nested. With 17 "text" calls, 16 are nested and
  // without-last-syllable would be the 17th level, so it is the one named.
  EXPECT_EQ(fault([&] { rules(texts(17)); }), "kgen.r1:1: expression nested deeper than 16 calls at 'without-last-syllable'");
  // Builds a path of exactly n conditions: one from WHEN, one after IF and n - 2 from the loop.
  // The WHEN condition counts towards the limit.
  auto conditions = [](int n) {
    std::string s = "KR_Aspect: WHEN has-comma * DO IF has-comma $";
    for (int i = 1; i < n - 1; ++i) s += ", has-comma $";
    return s + " THEN nothing .";
  };
  EXPECT_EQ(fault([&] { rules(conditions(100)); }), "");
  // The path is measured when it is complete, which is why the message names THEN and not the
  // condition that was one too many.
  EXPECT_EQ(fault([&] { rules(conditions(101)); }), "kgen.r1:1: condition path longer than 100 calls at 'THEN'");
}

// The message quotes just the first 80 characters of the 300, so an overlong token cannot flood
// it.
TEST_F(RuleReaderTest, OverlongTokenIsRefused) {
  real_templates();
  std::string word(300, 'a');
  EXPECT_EQ(fault([&] { rules("KR_Aspect: ALWAYS " + word + " ."); }),
            "kgen.r1:1: token beginning '" + std::string(80, 'a') + "' is longer than 255 bytes");
}

// Templates that could both fit the same token are refused when they are read, before any rule
// uses them. The two "prefix" cases show that the order of the pair does not matter. A placeholder
// beside a literal is refused as well, because the literal's word could also be read as the
// placeholder's value. The line given is that of the later template.
TEST_F(RuleReaderTest, TemplateSetsThatCannotWorkAreRefused) {
  struct Case {
    const char *id, *text, *message;
  };
  const Case cases[] = {
      {"prefix", "mark <var> |\nmark <var> twice |",
       "kg-prmtv.bnf:2: templates 0 and 1 begin with the same words and one of them ends there, so the other can "
       "never be chosen"},
      {"prefix-later", "mark <var> twice |\nmark <var> |",
       "kg-prmtv.bnf:2: templates 0 and 1 begin with the same words and one of them ends there, so the other can "
       "never be chosen"},
      {"symbol-and-str-expr", "test <symbol> |\ntest <str-expr> now |",
       "kg-prmtv.bnf:2: templates 0 and 1 read one token as '<symbol>' and as '<str-expr>'"},
      {"symbol-beside-literal", "set <var> <symbol> |\nset <var> empty |",
       "kg-prmtv.bnf:2: templates 0 and 1 read one token as '<symbol>' and as 'empty'"},
      {"string-beside-literal", "say <string> |\nsay nothing |",
       "kg-prmtv.bnf:2: templates 0 and 1 read one token as '<string>' and as 'nothing'"},
      {"ten-words", "a b c d e f g h i j |", "kg-prmtv.bnf:1: word 'j' makes a template longer than 9 words"},
      {"long-word", "a abcdefghijabcdefghijabcdefghijabcdefghij |",
       "kg-prmtv.bnf:1: word 'abcdefghijabcdefghijabcdefghijabcdefghij' is longer than 39 characters"},
      {"unknown-placeholder", "a <word> |", "kg-prmtv.bnf:1: word '<word>' is no placeholder (<var>, <string>, "
                                            "<string-list>, <symbol>, <str-expr>, <number>)"},
      {"empty", "a |\n|", "kg-prmtv.bnf:2: empty template before '|'"},
      {"unended", "a |\nb c", "kg-prmtv.bnf:2: template 'b' is not ended by '|'"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(fault([&] { vorlam::read_kgen_templates("kg-prmtv.bnf", c.text); }), c.message);
  }
  std::string many;
  for (int i = 0; i < 48; ++i) many += "t" + std::to_string(i) + " |\n";
  EXPECT_EQ(fault([&] { vorlam::read_kgen_templates("kg-prmtv.bnf", many); }),
            "kg-prmtv.bnf:48: template 't47' is one more than the 47 primitives");
  // An empty template text is no fault by itself.
  EXPECT_EQ(fault([&] { vorlam::read_kgen_templates("kg-prmtv.bnf", ""); }), "");
}

// The distinct-kind placeholders and different literals after the same
// words are a working set.
TEST_F(RuleReaderTest, TemplatesThatDifferByKindWork) {
  vorlam::read_kgen_templates("kg-prmtv.bnf", "set <var> <string> |\nset <var> <str-expr> |\nname <var> |");
  // The first word after the variable decides: a quoted string takes the first template, and the
  // word "name" begins a nested call for the second. Parentheses are optional in the text, but the
  // printed tree shows them.
  rules("KR_Aspect: ALWAYS set * \"가\", set * name $ .");
  EXPECT_EQ(group(KR_Aspect), "  => set * \"가\", set * (name $)\n");
}

TEST_F(RuleReaderTest, ExpressionDictionaries) {
  real_templates();
  // Covers a repeated key, text after a key, a comment after the closing '.', and a key whose
  // closing quote is missing, which then ends with its line.
  std::string text = N("/* verb phrases */\n"
                       "\"먹다\" the rest of the key line is ignored\n"
                       "  IF has-comma * THEN nothing; ALWAYS has-comma $ . /* first */\n"
                       "\n"
                       "\"먹다\"\n"
                       "  ALWAYS nothing .\n"
                       "\"가다\n"
                       "  ALWAYS set-form * \"가\" .\n");
  // The second "먹다" entry does not replace or extend the first: the tree found is the one from the
  // first entry alone.
  vorlam::ExpEntry **dic = vorlam::read_exp_dic_text("kgen.cxv", text);
  EXPECT_EQ(vorlam::rule_tree_text(vorlam::find_exp_rule(dic, W("먹다").c_str())),
            "  => has-comma $\n  has-comma *\n    => nothing\n");
  EXPECT_EQ(vorlam::rule_tree_text(vorlam::find_exp_rule(dic, W("가다").c_str())), "  => set-form * \"가\"\n");
  // An unknown key, an empty key and a null dictionary all give null, so a caller needs no check
  // of its own before the search.
  EXPECT_EQ(vorlam::find_exp_rule(dic, W("오다").c_str()), nullptr);
  EXPECT_EQ(vorlam::find_exp_rule(dic, ""), nullptr);
  EXPECT_EQ(vorlam::find_exp_rule(nullptr, W("먹다").c_str()), nullptr);
}

TEST_F(RuleReaderTest, ExpressionDictionaryErrors) {
  real_templates();
  std::string many;
  for (int i = 0; i < 201; ++i) many += "\"k" + std::to_string(i) + "\"\nALWAYS nothing .\n";
  struct Case {
    const char *id;
    std::string text;
    std::string message;
  };
  const Case cases[] = {
      {"no-quote", "\n  \"먹다\"\nALWAYS nothing .", "kgen.cxn:2: line does not begin with a double quote: '  \"먹다\"'"},
      {"text-after-dot", "\"먹다\"\nALWAYS nothing . nothing\n", "kgen.cxn:2: 'nothing' after the closing '.' of an entry"},
      {"no-dot", "\"먹다\"\nALWAYS nothing\n\"가다\"\nALWAYS nothing .",
       "kgen.cxn:3: '.' required at end of rulebody instead of '가다'"},
      {"long-key", "\"" + std::string(64, 'k') + "\"\nALWAYS nothing .",
       "kgen.cxn:1: key '" + std::string(64, 'k') + "' is longer than 63 bytes"},
      {"201-entries", many, "kgen.cxn:401: key 'k200' is one entry more than the 200 of an expression dictionary"},
      {"long-line", "\"a\"" + std::string(4100, ' ') + "\nALWAYS nothing .",
       "kgen.cxn:1: line longer than 4095 characters: '\"a\"" + std::string(37, ' ') + "'"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(fault([&] { vorlam::read_exp_dic_text("kgen.cxn", N(c.text)); }), c.message);
  }
}

}  // namespace
}  // namespace vorlam_test
