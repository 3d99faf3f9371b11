#include <cstring>
#include <string>
#include <vector>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/generation.h"
#include "generation_rules/rule_support.h"

namespace vorlam_test {
namespace {

using namespace vorlam;

// Primitives called directly with a frame made by hand; "*" stands for a word
// and, where a test gives one, a node.
class PrimitiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    use_code_table();  // again for each test: a new static pool of another test clears it
    memory_size = 8 << 20;
    init_sent_pool();
    init_morph_pair_table();
    init_static_morph_table();
    gen_trace_on = 0;
    word_ = MorphRec{};
    bind_rule_word(&kgen_vars[0], &word_);
    kgen_vars[0].node = nullptr;
    node_ = new_treenode();
  }
  void TearDown() override {
    init_static_morph_table();
    kgen_vars[0].node = nullptr;
    bind_rule_word(&kgen_vars[0], nullptr);
    release_sent_pool();
  }

  static KgenArgSlot var() {
    KgenArgSlot s{};
    s.kind = kArgVariable;
    s.var = &kgen_vars[0];
    return s;
  }
  static KgenArgSlot str(const std::string &working) {
    KgenArgSlot s{};
    s.kind = kArgString;
    copy_field(s.text, working.c_str());
    return s;
  }
  static KgenArgSlot symbol(int code) {
    KgenArgSlot s{};
    s.kind = kArgSymbol;
    s.code = code;
    copy_field(s.text, symbol_name(code));
    return s;
  }
  static KgenArgSlot number(float x) {
    KgenArgSlot s{};
    s.kind = kArgNumber;
    s.number = x;
    return s;
  }
  // Runs primitive i on the slots; returns the truth value.
  int run(int i, std::vector<KgenArgSlot> slots) {
    slots.resize(kFrameSlots);
    rule_result = RuleResult{};
    kgen_primitives[i](&rule_result, slots.data());
    return rule_result.truth;
  }
  void form(const char *utf8) { copy_field(word_.form, W(utf8).c_str()); }
  void with_node() { kgen_vars[0].node = node_; }

  MorphRec word_;
  treenode *node_ = nullptr;
};

TEST_F(PrimitiveTest, LastGraphemeOfDigitsLettersAndHangul) {
  struct Case {
    const char *text;
    int vowel, consonant;
  };
  // The final sound of the Korean reading: 2 (이), L (엘), l (엘), r (아르), R (알).
  const Case cases[] = {{"PC2", 1, 0},  {"HTML", 0, 1}, {"html", 0, 1}, {"per", 1, 0}, {"PCR", 0, 1},
                        {"CD", 1, 0},   {"3", 0, 1},    {"나무", 1, 0}, {"책", 0, 1},  {"", 0, 0},
                        // A final p, t or k after a consonant takes 으 (넥스트, 헬프, 링크); after a
                        // vowel and in "ck" it closes the syllable (캔슬, 클릭), and a lone letter
                        // keeps its name (t 티 is read as the word's last sound, as before).
                        {"Next", 1, 0}, {"Help", 1, 0}, {"Link", 1, 0}, {"Select", 1, 0},
                        {"Click", 0, 1}, {"Cancel", 0, 1}, {"Apply", 1, 0}, {"cut", 0, 1}, {"t", 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    form(c.text);
    EXPECT_EQ(run(11, {var(), symbol(sym::VOWEL)}), c.vowel);
    EXPECT_EQ(run(12, {str(W(c.text)), symbol(sym::CONSONANT)}), c.consonant);
    EXPECT_EQ(run(11, {var(), symbol(sym::NOUN)}), 0);
  }
}

TEST_F(PrimitiveTest, VowelHarmony) {
  struct Case {
    const char *text;
    int positive, negative;
  };
  const Case cases[] = {
      {"잡", 1, 0}, {"먹", 0, 1}, {"보", 1, 0}, {"가르치", 0, 1},
      // The first byte is never examined: one letter answers false.
      {"ㅏ", 0, 0}, {"ㅓ", 0, 0},
      // A blank before any vowel ends the scan.
      {"잡 ", 0, 0}, {"", 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    form(c.text);
    EXPECT_EQ(run(33, {var(), symbol(sym::POSITIVE)}), c.positive);
    EXPECT_EQ(run(33, {var(), symbol(sym::NEGATIVE)}), c.negative);
  }
}

TEST_F(PrimitiveTest, SyllableResults) {
  form("학교에");
  run(35, {var()});
  EXPECT_EQ(U(rule_result.text), "학교");
  form("학");
  run(35, {var()});
  EXPECT_STREQ(rule_result.text, "");
  EXPECT_EQ(run(19, {var()}), 0);
  form("학교");
  EXPECT_EQ(run(19, {var()}), 1);
  EXPECT_EQ(run(5, {var(), str(W("학"))}), 1);
  EXPECT_EQ(run(5, {var(), str(W("학교"))}), 0);
}

TEST_F(PrimitiveTest, FormTestsAndEdits) {
  form("먹었다");
  EXPECT_EQ(run(6, {var(), str(W("먹"))}), 1);
  EXPECT_EQ(run(23, {var(), str(W("다"))}), 1);
  EXPECT_EQ(run(14, {var(), str(W("먹었다"))}), 1);
  run(26, {var(), str(W("었다")), str(W("는다"))});
  EXPECT_EQ(U(word_.form), "먹는다");
  run(24, {var(), str(W("먹")), str(W("잡"))});
  EXPECT_EQ(U(word_.form), "잡는다");
  run(0, {var(), symbol(sym::VERB)});
  EXPECT_EQ(word_.kind, sym::VERB);
  EXPECT_EQ(word_.code, 2);
  EXPECT_EQ(run(17, {var(), symbol(sym::VERB)}), 1);
  run(29, {var(), str(W("가"))});
  EXPECT_EQ(U(word_.form), "가");
}

TEST_F(PrimitiveTest, FormEditsThatWouldNotFitLeaveTheForm) {
  std::string long_form(kMorphFormSize - 2, 'a');
  copy_field(word_.form, long_form.c_str());
  run(26, {var(), str("a"), str("bbb")});
  EXPECT_EQ(word_.form, long_form);
  run(24, {var(), str("a"), str("bbb")});
  EXPECT_EQ(word_.form, long_form);
  run(26, {var(), str("aa"), str("b")});  // shorter: fits
  EXPECT_EQ(std::string(word_.form), long_form.substr(2) + "b");
}

TEST_F(PrimitiveTest, SplitMorphTag) {
  char a[] = "x(post)", b[] = "x", c[] = "x(nothing)";
  EXPECT_EQ(split_morph_tag(a), sym::POST);
  EXPECT_STREQ(a, "x");
  EXPECT_EQ(split_morph_tag(b), 0);
  EXPECT_EQ(split_morph_tag(c), 0);
  EXPECT_STREQ(c, "x");
}

TEST_F(PrimitiveTest, AttachParticleIsBounded) {
  with_node();
  run(1, {str(W("이") + "(POST)"), var()});
  EXPECT_EQ(U(fword(node_)), "이");
  std::string too_long(40, 'a');
  run(1, {str(too_long), var()});
  EXPECT_EQ(U(fword(node_)), "이");
}

TEST_F(PrimitiveTest, CombineParticle) {
  with_node();
  KgenArgSlot end = str("");
  copy_field(fword(node_), W("이").c_str());
  run(41, {str(W("도")), end, var()});  // (이, 도) is a row of the pair table
  EXPECT_EQ(U(fword(node_)), "도");
  copy_field(fword(node_), W("와 함께").c_str());
  run(41, {str(W("도")), end, var()});  // no row, no mark: unchanged
  EXPECT_EQ(U(fword(node_)), "와 함께");
  copy_field(synth_literals[kLitCombineMark], W("와").c_str());
  run(41, {str(W("만")), str(W("도")), end, var()});  // the list's last string
  EXPECT_EQ(U(fword(node_)), "와도 함께");
  copy_field(fword(node_), W("와 함께 살아가는 동안엔").c_str());
  ASSERT_EQ(std::strlen(fword(node_)), 30u);  // with 도 it would need 33 of the field's 32 bytes
  run(41, {str(W("도")), end, var()});
  EXPECT_EQ(U(fword(node_)), "와 함께 살아가는 동안엔");
}

TEST_F(PrimitiveTest, MarksAlsoOnly) {
  with_node();
  treenode *modifier = new_treenode();
  copy_field(modifier->name, "only");
  add_child(node_, sym::MODS, modifier);
  KgenArgSlot end = str("");
  // "only" asks the node's own mark, whatever its modifiers say.
  EXPECT_EQ(run(37, {var(), str("only"), end}), 0);
  set_feature_bit(node_->plus, sym::M_ONLY - kIndicFirst, true);
  EXPECT_EQ(run(37, {var(), str("only"), end}), 1);
  EXPECT_EQ(run(37, {var(), str("also"), end}), 0);
  // Any other word is looked for among the modifiers, down through modifiers only.
  copy_field(modifier->name, "just");
  EXPECT_EQ(run(37, {var(), str("even"), str("just"), end}), 1);
  treenode *deeper = new_treenode();
  copy_field(deeper->name, "even");
  add_child(modifier, sym::SUBJ, deeper);
  EXPECT_EQ(run(37, {var(), str("even"), end}), 0);
}

TEST_F(PrimitiveTest, NodeTests) {
  with_node();
  treenode *parent = new_treenode();
  add_child(parent, sym::SUBJ, node_);
  parent->relation = sym::DECL;
  node_->POS = sym::NOUN;
  node_->CAT = sym::NP;
  node_->comma = 1;
  copy_field(node_->conj, "and");
  copy_field(node_->name, "all");
  EXPECT_EQ(run(20, {var(), symbol(sym::DECL)}), 1);
  EXPECT_EQ(run(21, {var(), symbol(sym::NOUN)}), 1);
  EXPECT_EQ(run(8, {var(), symbol(sym::NP)}), 1);
  EXPECT_EQ(run(9, {var(), symbol(sym::SUBJ)}), 1);
  EXPECT_EQ(run(3, {var()}), 1);
  EXPECT_EQ(run(39, {var(), str("and")}), 1);
  EXPECT_EQ(run(38, {symbol(sym::PRED), var(), str("all")}), 1);
  EXPECT_EQ(run(38, {symbol(sym::OBJ), var(), str("all")}), 0);  // no such child
  EXPECT_EQ(run(36, {var(), str("x"), str("")}), 1);               // "all" with any Korean word
  run(44, {str("."), var()});
  EXPECT_EQ(node_->punct, '.');
  run(40, {str(W("들") + "(POST)"), str(W("을")), str(""), var()});
  ASSERT_NE(morphs(node_), nullptr);
  EXPECT_EQ(U(morphs(node_)->form), "들");
  EXPECT_EQ(morphs(node_)->kind, sym::POST);
  ASSERT_NE(morphs(node_)->next, nullptr);
  EXPECT_EQ(morphs(node_)->next->prev, morphs(node_));
  EXPECT_EQ(morphs(node_)->next->kind, 0);
}

TEST_F(PrimitiveTest, SetKoreanWordAndUnderNegation) {
  with_node();
  treenode *verb = new_treenode();
  verb->POS = sym::VERB;
  copy_field(verb->name, "find");
  add_child(verb, sym::OBJ, node_);
  treenode *determiner = new_treenode();
  add_child(node_, sym::AMODS, determiner);
  copy_field(kword(node_), W("파일").c_str());
  copy_field(kword(determiner), W("어떤").c_str());
  EXPECT_EQ(run(46, {var()}), 0);  // the verb is not negated
  set_tree_feature(verb, sym::NEG, 2);
  EXPECT_EQ(run(46, {var()}), 0);  // '-' is no negation
  set_tree_feature(verb, sym::NEG, 1);
  EXPECT_EQ(run(46, {var()}), 1);
  run(45, {symbol(sym::AMODS), var(), str(W("아무"))});
  EXPECT_EQ(U(kword(determiner)), "아무");
  EXPECT_EQ(U(kword(node_)), "파일");
  run(45, {symbol(sym::PRED), var(), str(W("아무것"))});
  EXPECT_EQ(U(kword(node_)), "아무것");
  run(45, {symbol(sym::OBJ), var(), str(W("책"))});  // no such child: nothing
  EXPECT_EQ(U(kword(node_)), "아무것");
  run(45, {symbol(sym::PRED), var(), str(std::string(40, 'a'))});  // does not fit: unchanged
  EXPECT_EQ(U(kword(node_)), "아무것");
  // Without a verb above there is no negation to be under.
  kgen_vars[0].node = verb;
  EXPECT_EQ(run(46, {var()}), 0);
}

TEST_F(PrimitiveTest, NodePrimitivesWithoutANode) {
  // In synthesis "*" has no node: every primitive of the node answers false
  // and changes nothing.
  for (int i = 0; i < kPrimitiveCount; ++i) {
    if (!primitive_reads_node(i)) continue;
    SCOPED_TRACE(i);
    std::vector<KgenArgSlot> slots = {var(), symbol(sym::PRED), var(), str("x"), str(""), var()};
    if (i == 1 || i == 44 || i == 40 || i == 41) slots = {str("x"), str(""), var()};
    rule_result = RuleResult{};
    EXPECT_EQ(run(i, slots), 0);
  }
}

TEST_F(PrimitiveTest, NumberTable) {
  EXPECT_EQ(run(43, {symbol(5), number(0.0f)}), 1);
  EXPECT_EQ(run(43, {symbol(5), number(0.5f)}), 0);
  EXPECT_EQ(run(43, {symbol(20), number(0.0f)}), 0);
}

TEST_F(PrimitiveTest, IrregularClassMatch) {
  copy_field(synth_literals[kLitLabelBI], W("ㅂ").c_str());
  EXPECT_EQ(irregular_class_match("BI", W("ㅂ").c_str()), 1);
  EXPECT_EQ(irregular_class_match("DI", W("ㅂ").c_str()), 0);
  EXPECT_EQ(irregular_class_match("DI", ""), 0);  // an empty label is no class
}

TEST_F(PrimitiveTest, CategoryIsReadsTheSynthesisCategory) {
  morph_category = sym::VERB;
  EXPECT_EQ(run(2, {symbol(sym::VP)}), 1);
  EXPECT_EQ(run(2, {symbol(sym::NP)}), 0);
  morph_category = 0;
}

}  // namespace
}  // namespace vorlam_test
