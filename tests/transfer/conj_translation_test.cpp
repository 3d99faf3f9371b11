// Conjunction translation: the index, the clause features, the condition
// masks, both modes on a small table, and the connectives of dic.cnj.
#include "engine/transfer/conj_translation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/clause.h"
#include "engine/driver/engine.h"
#include "engine/driver/segment.h"
#include "engine/lexicon/lexicon.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"
#include "tests/support/gen_support.h"
#include "tests/support/ksc.h"
#include "tests/support/node_support.h"

using namespace vorlam;
using vorlam_test::ksc;
using vorlam_test::NodeTest;
using vorlam_test::word;

namespace {

// A clause node: category (also its POS when it is VERB), indicators, FUNC
// and auxiliary verb.
ParseNode *clause(int cat, std::initializer_list<int> indics = {}, const char *aux = "") {
  ParseNode *n = word("go", 1, sym::VERB);
  n->CAT = cat;
  n->POS = cat == sym::NP || cat == sym::AJP ? sym::NOUN : sym::VERB;
  for (int code : indics) set_indic(n, code, true);
  copy_field(n->AUXVERB, aux);
  return n;
}

TEST(ConjIndexTest, NumbersEveryNameByItsPlaceInTheTable) {
  for (int k = 0; k < kConjEntryCount; ++k) {
    SCOPED_TRACE(kConjEntryNames[k]);
    EXPECT_EQ(conj_index(kConjEntryNames[k]), k);
  }
  struct Case { const char *word; int expect; };
  const Case cases[] = {
      {",", 0},         {"whilst", 66}, {"while", 67},          {"whiles", 68},  {"in_case", 70},
      {"which", kConjNotListed}, {"And", kConjNotListed}, {"", kConjNotListed}, {"and ", kConjNotListed},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(conj_index(c.word), c.expect);
  }
  EXPECT_EQ(conj_index(nullptr), kConjNotListed);
  EXPECT_LT(kConjNotListed, 0) << "the not-listed value must index no entry";
}

using ConjFeatureTest = NodeTest;

TEST_F(ConjFeatureTest, ClauseFeatures) {
  struct Case { const char *id; ParseNode *node; std::uint32_t expect; };
  ParseNode *impr = clause(sym::VP, {sym::PAST});
  impr->FUNC = sym::IMPR;
  ParseNode *decl = clause(sym::SENT, {sym::PRES});
  decl->FUNC = sym::DECL;
  ParseNode *complz = clause(sym::SENT1);
  copy_field(complz->complz, "x");
  ParseNode *reduced = clause(sym::SUBCL, {sym::SENTBEGIN});
  reduced->POS = sym::ADJ;
  ParseNode *question = clause(sym::SENT, {sym::PRES});
  question->FUNC = sym::QUES;
  ParseNode *noun_leaf = word("book", 1);
  noun_leaf->CAT = sym::NOCAT;
  const Case cases[] = {
      {"null", nullptr, 0},
      {"np-is-final", clause(sym::NP, {sym::PAST, sym::KNUM}), kClauseNP},
      {"ajp-is-final", clause(sym::AJP, {sym::PRES}), kClauseAJP},
      {"plain-noun", noun_leaf, 0},
      {"past", clause(sym::VP, {sym::PAST}), kClauseVerbal | kClausePast},
      {"present-hides-past", clause(sym::VP, {sym::PAST, sym::PRES}), kClauseVerbal | kClausePresent},
      {"will-hides-tense", clause(sym::VP, {sym::HAVEAUX, sym::PRES, sym::PAST}, "will"), kClauseVerbal | kClauseFuture},
      {"shall", clause(sym::VP, {sym::HAVEAUX}, "shall"), kClauseVerbal | kClauseFuture},
      {"can-is-no-future", clause(sym::VP, {sym::HAVEAUX, sym::PAST}, "can"), kClauseVerbal | kClausePast},
      {"will-without-haveaux", clause(sym::VP, {sym::PAST}, "will"), kClauseVerbal | kClausePast},
      {"imperative-keeps-tense", impr, kClauseVerbal | kClauseImperative | kClausePast},
      {"declarative", decl, kClauseVerbal | kClauseDeclarative | kClausePresent},
      {"relative-not-verbal", clause(sym::RLCL, {sym::PAST}), kClauseRelative | kClausePast},
      {"marks", clause(sym::VP, {sym::PERFECT, sym::PASSIV, sym::QUESFLAG, sym::SENTBEGIN, sym::KNUM}),
       kClauseVerbal | kClausePerfect | kClausePassive | kClauseQuestion | kClauseSentenceBegin | kClauseNumber},
      {"complementizer", complz, kClauseVerbal | kClauseComplementizer},
      // "Shall we go home?": the analysis marks a question sentence by its
      // function alone.
      {"question-sentence", question, kClauseVerbal | kClausePresent | kClauseQuestion},
      // "when done", "while small": a clause reduced to its adjective.
      {"reduced-to-adjective", reduced, kClauseAJP},
      // "when saving a file": a clause of its verb, which says the time.
      {"reduced-to-participle", clause(sym::SUBCL, {}), kClauseVerbal},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::uint32_t f = 99;
    clause_features(c.node, &f);
    EXPECT_EQ(f, c.expect);
  }
}

// Conjuncts hang under CMODS whatever clauses they are; their mood is the
// coordination's, and under an instruction a conjunct with its own subject
// is a statement.
TEST_F(ConjFeatureTest, ConjunctsHaveTheMoodOfTheirCoordination) {
  struct Case { const char *sentence; int top; bool nested, subject; std::uint32_t mood; };
  const Case cases[] = {
      {"Save the file and close the window.", sym::IMPR, false, false, kClauseImperative},
      {"Open the file and he reads it.", sym::IMPR, false, true, kClauseDeclarative},
      {"He came and sat down.", sym::DECL, false, false, kClauseDeclarative},
      {"Open, save or close the file.", sym::IMPR, true, false, kClauseImperative},
      {"Did he come and sit down?", sym::QUES, false, false, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *top = word("and", 2, sym::CONJ);
    top->FUNC = c.top;
    ParseNode *conj = top;
    if (c.nested) {
      conj = word("or", 3, sym::CONJ);
      attach_child(top, sym::CMODS, conj);
    }
    ParseNode *conjunct = clause(sym::VP, {sym::PRES});
    if (c.subject) attach_child(conjunct, sym::SUBJ, clause(sym::NP));
    attach_child(conj, sym::CMODS, conjunct);
    std::uint32_t f = 0;
    clause_features(conjunct, &f);
    EXPECT_EQ(f, kClauseVerbal | kClausePresent | c.mood);
  }
}

TEST_F(ConjFeatureTest, ConjunctFeaturesReadTheFirstCmodsChildAndTheNextCell) {
  ParseNode *conj = word("and", 5, sym::CONJ);
  std::uint32_t f1 = 7, f2 = 7;
  EXPECT_EQ(conjunct_features(conj, &f1, &f2), 0);
  EXPECT_EQ(f1, 7u);  // nothing written
  attach_child(conj, sym::MODS, clause(sym::AJP));
  conj->ATTRS->child->DINDEX = 1;
  ParseNode *a = clause(sym::VP, {sym::PAST});
  a->DINDEX = 3;
  attach_child(conj, sym::CMODS, a);
  EXPECT_EQ(conjunct_features(conj, &f1, &f2), 1);
  EXPECT_EQ(f1, kClauseVerbal | kClausePast);
  EXPECT_EQ(f2, 0u);  // one conjunct: the second reads 0
  ParseNode *b = clause(sym::NP);
  b->DINDEX = 7;
  attach_child(conj, sym::OBJ, b);  // not a CMODS child, but the next cell all the same
  EXPECT_EQ(conjunct_features(conj, &f1, &f2), 1);
  EXPECT_EQ(f2, kClauseNP);
  std::uint32_t g = 7;
  parent_clause_features(b, &g);
  EXPECT_EQ(g, 0u);  // "and" is no clause
  own_clause_features(b, &g);
  EXPECT_EQ(g, kClauseNP);
}

// A coordination of verbs asked as one question ("whether to keep or delete
// it", "ask if he came or left") is the clause the question ends, with the
// tense it carries; under any other connective ("when you add or remove
// text") and over nouns it has no clause features of its own.
TEST_F(ConjFeatureTest, CoordinationAskedAsOneQuestionIsItsClause) {
  struct Case { const char *id, *english; bool asked; int conjunct; std::uint32_t expect; };
  const Case cases[] = {
      {"whether-to", "whether", false, sym::VERB, kClauseVerbal | kClauseFuture},
      {"if-asked", "if", true, sym::VERB, kClauseVerbal | kClauseFuture | kClauseQuestion},
      {"when", "when", false, sym::VERB, 0},
      {"if-condition", "if", false, sym::VERB, 0},
      {"whether-over-nouns", "whether", false, sym::NP, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *conj = word("or", 3, sym::CONJ);
    conj->CAT = sym::SUBCL;
    conj->EFWORD = new_fword_cell(c.english);
    set_indic(conj, sym::FUTURE, true);
    if (c.asked) set_indic(conj, sym::QUESFLAG, true);
    attach_child(conj, sym::CMODS, clause(c.conjunct));
    attach_child(conj, sym::CMODS, clause(c.conjunct));
    std::uint32_t f = 99;
    own_clause_features(conj, &f);
    EXPECT_EQ(f, c.expect);
    clause_features(conj, &f);
    EXPECT_EQ(f, 0u) << "as the parent of its conjuncts it is no clause";
  }
}

TEST(ConjMaskTest, SubsetAndConditionReaders) {
  struct Case { std::uint32_t features, mask; int expect; };
  const Case cases[] = {{0, 0, 1}, {96, 0, 1}, {96, 32, 1}, {32, 96, 0}, {0, 64, 0}, {1056, 1056, 1}};
  for (const Case &c : cases) EXPECT_EQ(mask_subset(c.features, c.mask), c.expect) << c.features << " " << c.mask;
  ConjMask second{64, nullptr}, first{32, &second}, parent{512, nullptr};
  ConjCondition two{&first, &parent, nullptr, nullptr}, one{&second, &parent, nullptr, nullptr};
  std::uint32_t a = 0, b = 0;
  cond_conjunct_masks(&two, &a, &b);
  EXPECT_EQ(a, 32u);
  EXPECT_EQ(b, 64u);
  cond_conjunct_masks(&one, &a, &b);
  EXPECT_EQ(a, 64u);
  EXPECT_EQ(b, 0u);
  cond_clause_mask(&two, &a);
  cond_parent_mask(&two, &b);
  EXPECT_EQ(a, 32u);
  EXPECT_EQ(b, 512u);
}

// A table of plain texts in place of the loaded one: "and" with conditions,
// "but" without, "or" with only slots, "so" with no default, "when" for mode 1.
class ConjChoiceTest : public NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    saved_ = conj_table;
    entries_.assign(kConjEntryCount, ConjEntry{nullptr, nullptr});
    conj_table = entries_.data();
    entry("and", "dflt", {{{kClauseVerbal, kClauseVerbal}, 0, "vv"}, {{kClauseNP, kClauseNP}, 0, "nn"}, {{0, 0}, 0, "any"}});
    entry("but", "koo OBJ", {});
    entry("or", "OBJ", {});
    entry("so", nullptr, {{{kClauseNP, kClauseNP}, 0, "nn"}});
    entry("when", "wdef", {{{kClausePresent}, kClauseFuture, "wfut"}, {{kClauseQuestion}, kClauseDeclarative, "wq"}});
    entry("until", nullptr, {{{kClauseNP}, 0, "kkaji"}});
  }
  void TearDown() override {
    conj_table = saved_;
    NodeTest::TearDown();
  }
  struct Cond { std::vector<std::uint32_t> clause; std::uint32_t parent; const char *text; };
  void entry(const char *name, const char *dflt, std::vector<Cond> conds) {
    ConjEntry &e = entries_[conj_index(name)];
    e.default_text = const_cast<char *>(dflt);
    ConjCondition **tail = &e.conditions;
    for (const Cond &c : conds) {
      ConjMask **m = &cells_.emplace_back().clause_masks;
      ConjCondition &cell = cells_.back();
      for (std::uint32_t mask : c.clause) m = &(*m = &masks_.emplace_back(ConjMask{mask, nullptr}))->next;
      cell.parent_masks = &masks_.emplace_back(ConjMask{c.parent, nullptr});
      cell.text = const_cast<char *>(c.text);
      *tail = &cell;
      tail = &cell.next;
    }
  }
  // A coordination "word" of conjuncts at positions 1, 3, ...
  ParseNode *coordination(const char *conj, std::initializer_list<ParseNode *> conjuncts) {
    ParseNode *c = word(conj, 2, sym::CONJ);
    int position = 1;
    for (ParseNode *k : conjuncts) {
      k->DINDEX = position;
      position += 2;
      attach_child(c, sym::CMODS, k);
    }
    return c;
  }
  ConjEntry *saved_ = nullptr;
  std::vector<ConjEntry> entries_;
  std::deque<ConjCondition> cells_;
  std::deque<ConjMask> masks_;
};

TEST_F(ConjChoiceTest, CoordinationTakesTheFirstConditionThatHolds) {
  ParseNode *featureless1 = word("x", 1), *featureless2 = word("y", 3);
  featureless1->CAT = featureless2->CAT = sym::NOCAT;
  struct Case { const char *id; ParseNode *node; const char *expect; };
  const Case cases[] = {
      {"two-clauses", coordination("and", {clause(sym::VP, {sym::PAST}), clause(sym::SENT)}), "vv"},
      {"two-noun-phrases", coordination("and", {clause(sym::NP), clause(sym::NP)}), "nn"},
      {"mixed-takes-the-zero-masks", coordination("and", {clause(sym::VP), clause(sym::AJP)}), "any"},
      {"one-conjunct-tests-the-second-mask-against-0", coordination("and", {clause(sym::VP)}), "any"},
      {"featureless-conjuncts-take-the-default", coordination("and", {featureless1, featureless2}), "dflt"},
      {"no-cmods-child-takes-the-default", word("and", 2, sym::CONJ), "dflt"},
      {"no-conditions-first-plain-word", coordination("but", {clause(sym::VP)}), "koo"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(choose_conj_translation(c.node, 0), 1);
    ASSERT_NE(c.node->PRED, nullptr);
    EXPECT_STREQ(c.node->PRED->text, c.expect);
  }
}

TEST_F(ConjChoiceTest, CoordinationLeavesTheNodeWhenNothingCanBeApplied) {
  struct Case { const char *id, *conj; ParseNode *first; };
  const Case cases[] = {
      {"capitalised-is-not-listed", "And", clause(sym::VP)},
      {"unlisted", "which", clause(sym::VP)},
      {"default-only-slots", "or", clause(sym::VP)},
      {"no-default-and-no-condition-holds", "so", clause(sym::VP)},
      {"no-default-no-conditions", "yet", clause(sym::VP)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *node = coordination(c.conj, {c.first, clause(sym::VP)});
    PredCell *before = node->PRED;
    EXPECT_EQ(choose_conj_translation(node, 0), 0);
    EXPECT_EQ(node->PRED, before);
    EXPECT_STREQ(node->PRED->text, c.conj);
  }
}

TEST_F(ConjChoiceTest, SubordinateClauseTestsItselfAndItsParent) {
  struct Case { const char *id; ParseNode *sub, *parent; int result; const char *expect; };
  ParseNode *declarative = clause(sym::VP, {sym::PAST});
  declarative->FUNC = sym::DECL;
  const Case cases[] = {
      {"present-under-future", clause(sym::VP, {sym::PRES}), clause(sym::VP, {sym::HAVEAUX}, "will"), 1, "wfut"},
      {"present-under-past", clause(sym::VP, {sym::PRES}), clause(sym::VP, {sym::PAST}), 1, "wdef"},
      {"question-under-declarative", clause(sym::VP, {sym::QUESFLAG}), declarative, 1, "wq"},
      {"no-parent", clause(sym::VP, {sym::PRES}), nullptr, 1, "wdef"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    c.sub->FWORD = c.sub->EFWORD = new_fword_cell("when");
    if (c.parent != nullptr) attach_child(c.parent, sym::ADVCL, c.sub);
    EXPECT_EQ(choose_conj_translation(c.sub, 1), c.result);
    EXPECT_STREQ(c.sub->FWORD->text, c.expect);
    EXPECT_STREQ(c.sub->EFWORD->text, "when");  // the English word stays
  }
  ParseNode *bare = clause(sym::VP);
  EXPECT_EQ(choose_conj_translation(bare, 1), 0);  // no FWORD
  EXPECT_EQ(bare->FWORD, nullptr);
  struct Kept { const char *id, *fword; ParseNode *sub; };
  const Kept kept[] = {
      {"unlisted", "which", clause(sym::VP)},
      {"no-default-and-no-condition-holds", "until", clause(sym::VP)},
  };
  for (const Kept &k : kept) {
    SCOPED_TRACE(k.id);
    FwordCell *cell = k.sub->FWORD = new_fword_cell(k.fword);
    EXPECT_EQ(choose_conj_translation(k.sub, 1), 0);
    EXPECT_EQ(k.sub->FWORD, cell);
  }
}

// The connectives of the real dictionary, each condition with a sentence
// that shows it.
class ConjDictionaryTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override { release_sent_pool(); }
  static std::string korean(const char *letters) {
    char k[512];
    convert_korean_code(k, "-nk", letters);
    return k;
  }
};

TEST_F(ConjDictionaryTest, SubordinateClauseConnectives) {
  struct Case {
    const char *sentence, *conj;
    int cat;
    std::vector<int> indics;
    int parent_func;
    std::vector<int> parent_indics;
    const char *aux, *expect;
  };
  const int VP = sym::VP, NP = sym::NP;
  const Case cases[] = {
      {"He left after the war.", "after", NP, {}, sym::DECL, {sym::PAST}, "", "후에"},
      {"He left after she came.", "after", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "은 후"},
      {"Take an umbrella because it is raining.", "because", VP, {sym::PRES}, sym::IMPR, {}, "", "으니까"},
      {"He stayed because it was raining.", "because", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "기 때문에"},
      {"Come home before noon.", "before", NP, {}, sym::IMPR, {}, "", "전에"},
      {"He left before she came.", "before", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "기 전에"},
      {"As a teacher, he knew it.", "as", NP, {}, sym::DECL, {sym::PAST}, "", "으로서"},
      {"I asked if he came.", "if", VP, {sym::PAST, sym::QUESFLAG}, sym::DECL, {sym::PAST}, "", "는지"},
      {"If it rains, we stay home.", "if", VP, {sym::PRES}, sym::DECL, {sym::PRES}, "", "으면"},
      {"Once he arrived, we started.", "once", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "자"},
      {"Once he arrives, we will start.", "once", VP, {sym::PRES}, sym::DECL, {sym::HAVEAUX}, "will", "으면"},
      {"I have lived here since I came.", "since", VP, {sym::PAST}, sym::DECL, {sym::PRES, sym::PERFECT}, "",
       "은 이후로"},
      {"He has worked since 1990.", "since", NP, {}, sym::DECL, {sym::PRES, sym::PERFECT}, "", "이후로"},
      {"Since it is late, go home.", "since", VP, {sym::PRES}, sym::IMPR, {}, "", "으니까"},
      {"Since it was late, he went home.", "since", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "기 때문에"},
      {"Wait till noon.", "till", NP, {}, sym::IMPR, {}, "", "까지"},
      {"Wait until noon.", "until", NP, {}, sym::IMPR, {}, "", "까지"},
      {"Wait until he comes.", "until", VP, {sym::PRES}, sym::IMPR, {}, "", "을 때까지"},
      {"When he comes, I will tell him.", "when", VP, {sym::PRES}, sym::DECL, {sym::HAVEAUX}, "will", "으면"},
      {"When you arrive, call me.", "when", VP, {sym::PRES}, sym::IMPR, {}, "", "으면"},
      {"When he came, I was asleep.", "when", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "을 때"},
      {"Come whenever you want.", "whenever", VP, {sym::PRES}, sym::IMPR, {}, "", "을 때 언제든지"},
      {"He smiles whenever he sees her.", "whenever", VP, {sym::PRES}, sym::DECL, {sym::PRES}, "", "을 때마다"},
      {"He slept while she read.", "while", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "는 동안"},
      {"He slept whilst she read.", "whilst", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "는 동안"},
      {"Take it in case it rains.", "in_case", VP, {sym::PRES}, sym::IMPR, {}, "", "을 경우에 대비하여"},
      // A noun phrase or an adjective phrase in place of the clause, and an
      // imperative main clause, which 기 때문에 and 듯이 cannot go with.
      {"Save money against a rainy day.", "against", NP, {}, sym::IMPR, {}, "", "에 대비하여"},
      {"Save money against the time you need it.", "against", VP, {sym::PRES}, sym::IMPR, {}, "",
       "을 때에 대비하여"},
      {"Although a child, he understood it.", "although", NP, {}, sym::DECL, {sym::PAST}, "", "이지만"},
      {"Although he was tired, he worked.", "although", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "지만"},
      {"Altho a child, he understood it.", "altho", NP, {}, sym::DECL, {sym::PAST}, "", "이지만"},
      {"Do as I say.", "as", VP, {sym::PRES}, sym::IMPR, {}, "", "는 대로"},
      {"He speaks as his father speaks.", "as", VP, {sym::PRES}, sym::DECL, {sym::PRES}, "", "듯이"},
      {"Even though a child, he was brave.", "even_though", NP, {}, sym::DECL, {sym::PAST}, "", "인데도"},
      {"Even when a child, he was tall.", "even_when", NP, {}, sym::DECL, {sym::PAST}, "", "일 때에도"},
      {"Everyone came except him.", "except", NP, {}, sym::DECL, {sym::PAST}, "", "을 제외하고"},
      {"Take a coat, for it is cold.", "for", VP, {sym::PRES}, sym::IMPR, {}, "", "으니까"},
      {"He stayed, for it was cold.", "for", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "기 때문에"},
      {"He ran like the wind.", "like", NP, {}, sym::DECL, {sym::PAST}, "", "처럼"},
      {"Do it like I showed you.", "like", VP, {sym::PAST}, sym::IMPR, {}, "", "은 대로"},
      {"Do it like I say.", "like", VP, {sym::PRES}, sym::IMPR, {}, "", "는 대로"},
      {"Notwithstanding the rain, we went out.", "notwithstanding", NP, {}, sym::DECL, {sym::PAST}, "",
       "에도 불구하고"},
      {"All save one were lost.", "save", NP, {}, sym::DECL, {sym::PAST}, "", "을 제외하고"},
      {"Take care that you do not fall.", "that", VP, {sym::PRES}, sym::IMPR, {}, "", "도록"},
      {"He was so tired that he slept.", "that", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "", "어서"},
      {"Tho a rich man, he lived simply.", "tho", NP, {}, sym::DECL, {sym::PAST}, "", "이지만"},
      {"Though a rich man, he lived simply.", "though", NP, {}, sym::DECL, {sym::PAST}, "", "이지만"},
      {"Unlike his brother, he is tall.", "unlike", NP, {}, sym::DECL, {sym::PRES}, "", "과 달리"},
      {"Unlike what he said, it was easy.", "unlike", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "",
       "은 것과 달리"},
      {"Unlike what he says, it is easy.", "unlike", VP, {sym::PRES}, sym::DECL, {sym::PRES}, "",
       "는 것과 달리"},
      {"When a child, he lived in Seoul.", "when", NP, {}, sym::DECL, {sym::PAST}, "", "일 때"},
      {"While a student, he lived in Seoul.", "while", NP, {}, sym::DECL, {sym::PAST}, "", "일 때"},
      {"While young, he travelled a lot.", "while", sym::AJP, {}, sym::DECL, {sym::PAST}, "", "을 때"},
      {"Whilst a student, he lived in Seoul.", "whilst", NP, {}, sym::DECL, {sym::PAST}, "", "일 때"},
      {"Whilst young, he travelled a lot.", "whilst", sym::AJP, {}, sym::DECL, {sym::PAST}, "", "을 때"},
      {"Whiles a student, he lived in Seoul.", "whiles", NP, {}, sym::DECL, {sym::PAST}, "", "일 때"},
      {"Whiles young, he travelled a lot.", "whiles", sym::AJP, {}, sym::DECL, {sym::PAST}, "", "을 때"},
      // A past clause before a noun takes the past adnominal 은 (보여준
      // 대로, 그가 간 곳마다), a future one 을 (올지); a relative "when" or
      // "where" is only the adnominal ending of its clause (그가 온 날, 그가
      // 사는 집).
      {"Use the file as a template.", "as", NP, {}, sym::IMPR, {}, "", "으로"},
      {"Save the file as shown below.", "as", VP, {sym::PASSIV}, sym::IMPR, {}, "", "은 대로"},
      {"The file is saved as described above.", "as", VP, {sym::PASSIV}, sym::DECL, {sym::PRES, sym::PASSIV}, "",
       "은 대로"},
      {"Do it as I showed you.", "as", VP, {sym::PAST}, sym::IMPR, {}, "", "은 대로"},
      {"Even if a beginner, you can use it.", "even_if", NP, {}, sym::DECL, {sym::PRES}, "", "이더라도"},
      {"Even if it rains, we will go.", "even_if", VP, {sym::PRES}, sym::DECL, {sym::HAVEAUX}, "will", "더라도"},
      {"I do not know if he will come.", "if", VP, {sym::HAVEAUX, sym::QUESFLAG}, sym::DECL, {sym::PRES}, "",
       "을지"},
      {"If I had known, I would have told you.", "if", VP, {sym::PAST, sym::PERFECT}, sym::DECL, {sym::PAST}, "",
       "더라면"},
      {"If he has finished, we can go.", "if", VP, {sym::PRES, sym::PERFECT}, sym::DECL, {sym::PRES}, "", "으면"},
      {"I know what he said.", "what", VP, {sym::PAST}, sym::DECL, {sym::PRES}, "", "은 것"},
      {"I know what he wants.", "what", VP, {sym::PRES}, sym::DECL, {sym::PRES}, "", "는 것"},
      {"Nobody knows what will happen.", "what", VP, {sym::HAVEAUX}, sym::DECL, {sym::PRES}, "", "을 것"},
      // The infinitive of "whether to" is FUTURE without an auxiliary.
      {"Decide whether to keep the changes.", "whether", VP, {sym::PRES, sym::FUTURE}, sym::IMPR, {}, "", "을지"},
      {"Decide whether he came.", "whether", VP, {sym::PAST}, sym::IMPR, {}, "", "는지"},
      {"When prompted, click OK.", "when", VP, {sym::PASSIV}, sym::IMPR, {}, "", "으면"},
      // A clause reduced to an adjective under an instruction is its
      // condition as well (완료되면); under a statement it says the time.
      {"When done, click OK.", "when", sym::AJP, {}, sym::IMPR, {}, "", "으면"},
      {"When done, the file is saved.", "when", sym::AJP, {}, sym::DECL, {sym::PRES}, "", "을 때"},
      {"When it was saved, he closed it.", "when", VP, {sym::PASSIV, sym::PAST}, sym::DECL, {sym::PAST}, "",
       "을 때"},
      {"Enter the values where indicated.", "where", VP, {sym::PASSIV}, sym::IMPR, {}, "", "은 곳에서"},
      {"I remember the day when he came.", "when", sym::RLCL, {sym::PAST}, sym::DECL, {sym::PRES}, "", "은"},
      {"I wait for the day when he will come.", "when", sym::RLCL, {sym::HAVEAUX}, sym::DECL, {sym::PRES}, "",
       "을"},
      {"I like the time when he sings.", "when", sym::RLCL, {sym::PRES}, sym::DECL, {sym::PRES}, "", "는"},
      {"When you click the button, the window opens.", "when", VP, {sym::PRES}, sym::DECL, {sym::PRES}, "",
       "으면"},
      {"This is the house where he lived.", "where", sym::RLCL, {sym::PAST}, sym::DECL, {sym::PRES}, "", "은"},
      {"This is the house where he will live.", "where", sym::RLCL, {sym::HAVEAUX}, sym::DECL, {sym::PRES}, "",
       "을"},
      {"This is the house where he lives.", "where", sym::RLCL, {sym::PRES}, sym::DECL, {sym::PRES}, "", "는"},
      {"He found it where he had left it.", "where", VP, {sym::PAST, sym::PERFECT}, sym::DECL, {sym::PAST}, "",
       "은 곳에서"},
      {"He will live where he will work.", "where", VP, {sym::HAVEAUX}, sym::DECL, {sym::HAVEAUX}, "will",
       "을 곳에서"},
      {"He reads where it is quiet.", "where", VP, {sym::PRES}, sym::DECL, {sym::PRES}, "", "는 곳에서"},
      {"Wherever he went, people followed him.", "wherever", VP, {sym::PAST}, sym::DECL, {sym::PAST}, "",
       "은 곳마다"},
      {"Wherever he goes, people follow him.", "wherever", VP, {sym::PRES}, sym::DECL, {sym::PRES}, "", "는 곳마다"},
      {"I do not know whether he will come.", "whether", VP, {sym::HAVEAUX}, sym::DECL, {sym::PRES}, "", "을지"},
      {"I do not know whether he came.", "whether", VP, {sym::PAST}, sym::DECL, {sym::PRES}, "", "는지"},
      // An "if" clause that a verb of asking marks as a question.
      {"Ask him if he is ready.", "if", VP, {sym::PRES, sym::QUESFLAG}, sym::IMPR, {}, "", "는지"},
      {"I wonder if it will rain.", "if", VP, {sym::HAVEAUX, sym::QUESFLAG}, sym::DECL, {sym::PRES}, "", "을지"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    ParseNode *parent = clause(VP, {});
    parent->FUNC = c.parent_func;
    for (int code : c.parent_indics) set_indic(parent, code, true);
    copy_field(parent->AUXVERB, c.aux);
    ParseNode *sub = clause(c.cat, {});
    for (int code : c.indics) set_indic(sub, code, true);
    if (test_indic(sub, sym::HAVEAUX)) copy_field(sub->AUXVERB, "will");  // the clauses' only auxiliary
    sub->DINDEX = 3;
    sub->FWORD = sub->EFWORD = new_fword_cell(c.conj);
    attach_child(parent, sym::ADVCL, sub);
    EXPECT_EQ(choose_conj_translation(sub, 1), 1);
    EXPECT_EQ(korean(sub->FWORD->text), ksc(c.expect));
  }
}

// The clause that the conjunction introduces: its English function word
// stays beside the Korean one.
const treenode *clause_of(const treenode *n, const char *conj) {
  if (n == nullptr) return nullptr;
  if (std::strcmp(n->etext, conj) == 0) return n;
  for (const treenode *c = n->child; c != nullptr; c = c->next)
    if (const treenode *found = clause_of(c, conj)) return found;
  return nullptr;
}

// The Korean function word of that clause after the real analysis and the
// transfer steps up to the determiners; "" when the analysis finds no tree or
// no such clause.
std::string connective_of(const char *sentence, const char *conj) {
  start_sentence();
  copy_field(segment_text, sentence);
  if (!analyse_sentence(sentence, tokenize(sentence)) || unit_tree_list == nullptr ||
      unit_tree_list->tree == nullptr)
    return "";
  transfer_root = unit_tree_list->tree;
  run_transfer_steps(1, 11);
  const treenode *clause = clause_of(transfer_root, conj);
  std::string out = clause != nullptr ? vorlam_test::U(clause->particle) : "";
  unit_tree_list = nullptr;
  transfer_root = nullptr;
  return out;
}

// Sentences as the analysis parses them: a clause reduced to an adjective,
// a passive clause or a future main clause reaches its own condition, and
// the neighbouring conditions keep theirs.
TEST_F(ConjDictionaryTest, ParsedSentencesTakeTheirConnective) {
  struct Case { const char *sentence, *conj, *expect; };
  const Case cases[] = {
      // "where" before an adjective says in which case (적절한 경우에),
      // not the place; "as" before one is what the thing is taken for
      // (비어 있는 것으로 처리됩니다), not the manner.
      {"Add a comment where appropriate.", "where", "는 경우에"},
      {"Where necessary, restart the computer.", "where", "는 경우에"},
      {"He works where he lives.", "where", "는 곳에서"},
      {"The file is treated as empty.", "as", "는 것으로"},
      {"The document is marked as read-only.", "as", "는 것으로"},
      {"Do as I say.", "as", "는 대로"},
      // A present state behind a past event is its cause (디스크가 가득 차
      // 있기 때문에 저장되지 않았습니다); in the same tense "as" compares.
      {"The file was not saved, as the disk is full.", "as", "기 때문에"},
      {"He speaks as his father speaks.", "as", "듯이"},
      // A reduced clause before what will follow is its condition (활성화되어
      // 있으면 ... 적용될 것입니다); before a present statement it says the
      // time.
      {"When enabled, the option will be applied.", "when", "으면"},
      {"When done, the file is saved.", "when", "을 때"},
      // Something that happens to the file is an event that recurs (수정될
      // 때마다), not the free choice of "whenever you want".
      {"Save the file whenever it is modified.", "whenever", "을 때마다"},
      {"Come whenever you want.", "whenever", "을 때 언제든지"},
      // A past or completed clause after "than" is what was, a noun clause
      // (예상한 것보다 오래 걸렸습니다; 예상했기보다 is no Korean); a present
      // one keeps the plain comparison (보기보다 나이가 많습니다).
      {"It took longer than I expected.", "than", "은 것보다"},
      {"It took longer than we had planned.", "than", "은 것보다"},
      {"He is older than he looks.", "than", "기보다"},
      // A clause after "like" says how a thing seems, as if it were so (모든
      // 것을 아는 것처럼 말합니다; 아듯이 would compare two actions); under
      // an instruction it stays the way to follow (내가 하는 대로).
      {"He talks like he knows everything.", "like", "는 것처럼"},
      {"He looked like he had seen a ghost.", "like", "은 것처럼"},
      {"He did it like his father did.", "like", "은 것처럼"},
      {"Do it like I do.", "like", "는 대로"},
      // "whether" before a future asks what will be (저장될지); before a
      // passive it asks whether the thing gets done (표시되는지), as "Specify
      // whether scroll bars are displayed" does, and a past keeps its own
      // time (저장되었는지).
      {"Check whether the file is saved.", "whether", "는지"},
      {"Check whether the file was saved.", "whether", "는지"},
      {"Check whether the file will be saved.", "whether", "을지"},
      // A reason before a question is given as the ground of what is asked
      // or offered (늦었으니까 집에 갈까요?); before a statement it stays 기
      // 때문에.
      {"Since it is late, shall we go home?", "since", "으니까"},
      {"Since the file is large, it takes a long time.", "since", "기 때문에"},
      {"Because the file is large, should I compress it?", "because", "으니까"},
      {"Because the file is large, it takes a long time.", "because", "기 때문에"},
      // "As" opening a sentence before an instruction is its reason (파일이
      // 크니까 복사하십시오); inside one it is the manner (말하는 대로).
      {"As the file is large, copy it to the disk.", "as", "으니까"},
      {"Do as I say.", "as", "는 대로"},
      // "Once" before a clause of its own and a comma opens that clause: an
      // event in the past sets off the next one (도착하자), otherwise it is
      // the condition (저장하시면).
      {"Once he arrived, the meeting began.", "once", "자"},
      {"Once you save the file, close the window.", "once", "으면"},
      // A completed event is said as done (본 것처럼); a past without the
      // perfect is the unreal present (아는 것처럼).
      {"He spoke as if he had seen it.", "as_if", "은 것처럼"},
      {"He acts as if he knew the answer.", "as_if", "는 것처럼"},
      // Joined conjunctions have entries of their own, or their English
      // stayed in the Korean (저장되whether_or_not): "whether or not" as the
      // object of a verb asks as "whether" does (저장되는지 확인하십시오);
      // "except that" names the one thing left out (느린 점을 제외하면).
      {"Check whether or not the file is saved.", "whether_or_not", "는지"},
      {"It works, except that it is slow.", "except_that", "는 점을 제외하면"},
      // The other joined conjunctions, each with its own connective (none
      // may leave its English in the Korean).
      {"He saved the file considering that it was large.", "considering_that", "는 점을 고려하면"},
      {"He smiled even as he spoke.", "even_as", "는 와중에도"},
      {"He has worked here ever since he graduated.", "ever_since", "은 이후로 줄곧"},
      {"He saved the file, given that it was large.", "given_that", "는 점을 고려하면"},
      {"He left, granted that he was tired.", "granted_that", "는 점은 인정하지만"},
      {"He sleeps well inasmuch as he works hard.", "inasmuch_as", "는 만큼"},
      {"It works insofar as I know.", "insofar_as", "는 한"},
      {"You can go provided that you return early.", "provided_that", "는 경우에 한해"},
      {"You may go providing that you return early.", "providing_that", "는 경우에 한해"},
      {"Nobody came save that he was ill.", "save_that", "는 점을 제외하면"},
      {"Set the values such that the sum is small.", "such_that", "도록"},
      {"Update it as and when it is needed.", "as_and_when", "을 때마다"},
      {"It works as far as I know.", "as_far_as", "는 한"},
      {"He will leave by the time you arrive.", "by_the_time", "을 무렵에는"},
      {"He keeps a copy for fear that the file is lost.", "for_fear_that", "을까 봐"},
      {"Call me if and when you need help.", "if_and_when", "을 경우에"},
      {"Speak clearly in order that everyone hears.", "in_order_that", "도록"},
      {"Save the file just in case it is lost.", "just_in_case", "을 경우에 대비하여"},
      {"You may go on condition that you return early.", "on_condition_that", "는 경우에 한해"},
      {"Wait unless and until the file is saved.", "unless_and_until", "기 전까지는"},
      // "for" before a clause gives the reason (배고팠기 때문에), under an
      // instruction the one to act on (크니까); the clause was once dropped.
      {"He came, for he was hungry.", "for", "기 때문에"},
      {"Wait, for it is large.", "for", "으니까"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(connective_of(c.sentence, c.conj), c.expect);
  }
}

TEST_F(ConjDictionaryTest, CoordinationConnectives) {
  // top: the relation of the coordination, whose mood its conjuncts have;
  // subject1: the first conjunct has a subject of its own.
  struct Case {
    const char *phrase, *conj;
    int cat1, cat2;
    bool question2;
    const char *expect;
    int top = 0;
    bool subject1 = false;
    bool future2 = false;  // the second conjunct has "will" and a subject of its own
  };
  const int VP = sym::VP, NP = sym::NP, AP = sym::AJP;
  const Case cases[] = {
      {"apples and pears", "and", NP, NP, false, "과"},
      {"He came and sat down.", "and", VP, VP, false, "고"},
      {"tall and thin", "and", AP, AP, false, "고"},
      {"both tall and strong", "both", AP, AP, false, "고"},
      {"poor but happy", "but", AP, AP, false, "지만"},
      {"He is poor, but he is happy.", "but", VP, VP, false, "지만"},
      {"either red or blue (adjectives)", "either", AP, AP, false, "거나"},
      {"red or blue (adjectives)", "or", AP, AP, false, "거나"},
      {"tea or coffee", "or", NP, NP, false, "이나"},
      // "neither rich nor poor": each adjective is denied, joined by 고.
      {"neither rich nor poor", "nor", AP, AP, false, "고"},
      {"It is late, so shall we go?", "so", VP, VP, true, "으니까"},
      {"It was late, so he went home.", "so", VP, VP, false, "어서"},
      {"It is late, so close the window.", "so", VP, VP, false, "으니까", sym::IMPR, true},
      {"Save the file and close the window.", "and", VP, VP, false, "고", sym::IMPR},
      // An instruction and what will follow from it: a condition (누르면
      // 창이 열립니다), and after "or" a warning (저장하지 않으면 잃게
      // 됩니다).
      {"Press the key, and the window will open.", "and", VP, VP, false, "으면", sym::IMPR, false, true},
      {"Save it, or it will be lost.", "or", VP, VP, false, "지 않으면", sym::IMPR, false, true},
      {"Save it or close it.", "or", VP, VP, false, "거나", sym::IMPR},
      // "or else" warns as "or" does; joining two statements it keeps the
      // word of its own (그렇지 않으면). "let alone" adds the stronger case.
      {"Save it, or else it will be lost.", "or_else", VP, VP, false, "지 않으면", sym::IMPR, false, true},
      {"He hurried, or else he was late.", "or_else", VP, VP, false, "그렇지 않으면"},
      {"He cannot walk, let alone run.", "let_alone", VP, VP, false, "는데 하물며"},
      {"small yet strong", "yet", AP, AP, false, "지만"},
      {"kind as well as clever", "as_well_as", AP, AP, false, "을 뿐만 아니라"},
      {"He sings as well as dances.", "as_well_as", VP, VP, false, "을 뿐만 아니라"},
      {"pens as well as books", "as_well_as", NP, NP, false, "뿐만 아니라"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.phrase);
    ParseNode *second = clause(c.cat2, {});
    if (c.question2) set_indic(second, sym::QUESFLAG, true);
    if (c.future2) {
      set_indic(second, sym::HAVEAUX, true);
      copy_field(second->AUXVERB, "will");
      attach_child(second, sym::SUBJ, clause(NP));
    }
    ParseNode *node = word(c.conj, 2, sym::CONJ);
    node->FUNC = c.top;
    ParseNode *first = clause(c.cat1, {});
    if (c.subject1) attach_child(first, sym::SUBJ, clause(NP));
    second->DINDEX = 3;
    attach_child(node, sym::CMODS, first);
    attach_child(node, sym::CMODS, second);
    EXPECT_EQ(choose_conj_translation(node, 0), 1);
    EXPECT_EQ(korean(node->PRED->text), ksc(c.expect));
  }
}

// The connective between noun phrases, which joins adjectives whose meanings
// stand before their noun as nouns (가로나 세로 선); none for a conjunction
// that joins no noun phrases, or for a word that is no listed conjunction.
TEST_F(ConjDictionaryTest, NounConnective) {
  struct Case { const char *conj, *expect; int found; };
  const Case cases[] = {
      {"and", "과", 1}, {"or", "이나", 1}, {"either", "이나", 1}, {"both", "과", 1},
      {"but", "", 0},   {"which", "", 0},  {"", "", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.conj);
    char out[64] = "x";
    EXPECT_EQ(conj_noun_connective(c.conj, out, sizeof out), c.found);
    EXPECT_EQ(korean(out), ksc(c.expect));
  }
  char none[1] = {'x'};
  EXPECT_EQ(conj_noun_connective("and", none, 0), 0);
}

}  // namespace
