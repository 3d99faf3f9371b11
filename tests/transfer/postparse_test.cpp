// The post-parse step on hand-built trees, with the dictionaries and the
// preposition data of the data root that the build makes.
#include "engine/transfer/postparse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/core.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/utf8_text.h"
#include "engine/driver/clause.h"
#include "engine/driver/engine.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/fword.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/parser.h"
#include "engine/parser/spans.h"
#include "engine/transfer/noun_words.h"
#include "engine/transfer/transfer.h"
#include "tests/support/ksc.h"

using namespace vorlam;

namespace {

class PostparseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
    clear_parse_results();
    clear_sentence_caches();
    sentence_mark = '.';
    fronted_category = 0;
    prnoun_count = 0;
    title_like_segment = 0;
  }
  void TearDown() override {
    postparse_trace_file = nullptr;
    clear_sentence_caches();
    clear_parse_results();
    prnoun_count = 0;
    sentence_mark = '.';
    release_sent_pool();
  }

  // A word at a position, its dictionary entry cached as the dictionary step would.
  ParseNode *w(const char *text, int position, int pos = sym::NOUN) {
    ParseNode *n = new_parse_node();
    set_epred(n, text);
    copy_field(n->DICT, text);
    n->DINDEX = position;
    n->POS = pos;
    n->CAT = pos;
    n->PRED = new_pred_cell(text);
    if (DictEntry *e = lookup_word_dic(text, pos, n)) cache_meaning_entry(text, pos, e);
    return n;
  }
  static ParseNode *add(ParseNode *parent, int role, ParseNode *child) {
    attach_child(parent, role, child);
    return child;
  }
  // A prepositional phrase: the object with the preposition as its function word.
  static ParseNode *pp(const char *prep, ParseNode *object) {
    set_fword_and_efword(object, new_fword_cell(prep));
    object->CAT = sym::PP;
    return object;
  }
  static ParseNode *sentence(ParseNode *verb, int func = sym::DECL) {
    verb->CAT = sym::SENT;
    verb->FUNC = func;
    return verb;
  }
  // Runs the whole step as the analysis does on the chosen tree.
  static ParseNode *run(ParseNode *root) {
    sentence_trees[0] = root;
    postparse_sentence(root);
    return postparse_root;
  }
};

// Korean of the letter code as UTF-8, or the text itself when it is English.
std::string utf8(const char *letters) {
  if (letters == nullptr) return "(none)";
  char k[1024];
  convert_korean_code(k, "-nk", letters);
  return ksc_to_utf8(k);
}
std::string fword(const ParseNode *n) { return n->FWORD != nullptr ? utf8(n->FWORD->text) : "(none)"; }
std::string pred(const ParseNode *n) { return n->PRED != nullptr ? utf8(n->PRED->text) : "(none)"; }

// How often the node stands in the tree (as a child or a chain member).
int occurrences(const ParseNode *root, const ParseNode *node) {
  int n = 0;
  for (const ParseNode *x = root; x != nullptr; x = x->next) {
    if (x == node) ++n;
    for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) n += occurrences(c->child, node);
  }
  return n;
}

// ---- the rows of whole sentences ----

TEST_F(PostparseTest, PrepositionsGetTheirPostpositions) {
  struct Case { const char *id, *verb, *prep, *object; int features[2]; const char *expect; };
  const Case cases[] = {
      {"lives-in-Seoul", "live", "in", "Seoul", {0, 0}, "에"},
      {"studies-in-library", "study", "in", "library", {0, 0}, "에서"},
      {"waited-for-hours", "wait", "for", "hour", {sym::TIME, 0}, " 동안"},
      {"came-in-1999", "come", "in", "1999", {sym::KNUM, 0}, "에"},
      {"rose-to-20%", "rise", "to", "20%", {sym::KNUM, 0}, "까지"},
      {"lasted-over-10", "last", "over", "10", {sym::KNUM, 0}, " 동안에"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *verb = sentence(w(c.verb, 1, sym::VERB));
    add(verb, sym::SUBJ, w("he", 0, sym::PRON));
    ParseNode *object = add(verb, sym::ADJUNCT, pp(c.prep, w(c.object, 3)));
    for (int f : c.features)
      if (f != 0) set_indic(object, f, true);
    run(verb);
    EXPECT_EQ(fword(object), c.expect);
    EXPECT_EQ(object->EFWORD != nullptr ? std::string(object->EFWORD->text) : "", c.prep);
  }
}

// A bare unit of time names the unit a value is given in ("the timeout in
// seconds": 초 단위의); a counted time is a span ("a reminder in 5 minutes")
// and never that unit (5분 단위의 알림 would be a reminder kept in steps of
// five minutes).
TEST_F(PostparseTest, OnlyABareUnitOfTimeIsTheUnitOfAValue) {
  struct Case { const char *id, *unit, *count; bool unit_of_value; };
  const Case cases[] = {
      {"in-seconds", "second", nullptr, true},
      {"in-minutes", "minute", nullptr, true},
      {"in-5-minutes", "minute", "5", false},
      {"in-ten-seconds", "second", "ten", false},
      {"in-10-milliseconds", "millisecond", "10", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *verb = sentence(w("set", 1, sym::VERB), sym::IMPR);
    ParseNode *timeout = add(verb, sym::OBJ, w("timeout", 3));
    ParseNode *time = add(timeout, sym::ADJUNCT, pp("in", w(c.unit, 6)));
    for (int f : {sym::TIME, sym::PLUR}) set_indic(time, f, true);
    if (c.count != nullptr) set_indic(add(time, sym::NMODS, w(c.count, 5)), sym::KNUM, true);
    run(verb);
    EXPECT_EQ(fword(time) == " 단위의", c.unit_of_value) << fword(time);
  }
}

// A postposition led by a noun is written apart from its object; one led by
// a particle or a suffix is attached.
TEST_F(PostparseTest, NounLedPostpositionsAreWrittenApart) {
  struct Case { const char *id, *text; int apart; };
  const Case cases[] = {
      {"during", "동안", 1},
      {"over-number", "동안에", 1},
      {"in-front-of", "앞에서", 1},
      {"because-of", "때문에", 1},
      {"just-before", "바로 앞에서", 1},
      {"above-floor", "위층에", 1},
      {"under", "아래에", 1},
      {"from-under", "아래에서", 1},
      {"more-than", "이상의", 1},
      {"in-place", "에서", 0},
      {"by-passive", "에 의해", 0},
      {"without-noun", "이 없는", 0},
      {"to-number", "까지", 0},
      {"like", "처럼", 0},
      {"per", "당", 0},
      {"between-friends", "끼리", 0},
      {"verb-object", "기 전에", 0},
      {"empty", "", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char letters[256];
    kcode_kn(vorlam_test::ksc(c.text).c_str(), letters, sizeof letters);
    EXPECT_EQ(postposition_begins_with_noun(letters), c.apart);
  }
}

TEST_F(PostparseTest, PassiveAgentAndDativeTo) {
  ParseNode *broken = sentence(w("break", 2, sym::VERB));
  set_indic(broken, sym::PASSIV, true);
  add(broken, sym::OBJ, w("window", 1));
  ParseNode *boy = add(broken, sym::ADJUNCT, pp("by", w("boy", 5)));
  run(broken);
  EXPECT_EQ(fword(boy), "에 의해");

  ParseNode *gave = sentence(w("give", 1, sym::VERB));
  add(gave, sym::SUBJ, w("he", 0, sym::PRON));
  ParseNode *book = add(gave, sym::OBJ2, w("book", 3));
  ParseNode *her = add(gave, sym::ADJUNCT, pp("to", w("she", 5, sym::PRON)));
  run(gave);
  EXPECT_EQ(book->FUNC, sym::OBJ) << "a second object with a \"to\" adjunct is the object";
  EXPECT_EQ(get_child_role(gave, sym::OBJ), book);
  EXPECT_EQ(fword(her), "에게");
}

TEST_F(PostparseTest, FromAndToBecomeTwoAdjuncts) {
  // He came from Seoul to Busan, the "to" phrase parsed inside the "from" phrase.
  ParseNode *came = sentence(w("come", 1, sym::VERB));
  add(came, sym::SUBJ, w("he", 0, sym::PRON));
  ParseNode *seoul = add(came, sym::ADJUNCT, pp("from", w("Seoul", 3)));
  ParseNode *busan = add(seoul, sym::ADJUNCT, pp("to", w("Busan", 5)));
  run(came);
  EXPECT_EQ(busan->PARENT, came);
  EXPECT_EQ(busan->FUNC, sym::ADJUNCT);
  EXPECT_EQ(occurrences(came, busan), 1);
  EXPECT_EQ(fword(seoul), "에서");
  EXPECT_EQ(fword(busan), "으로");
}

TEST_F(PostparseTest, ToPhraseIsMovedOnceWhateverItsPlace) {
  struct Case { const char *id; bool chained; int role; };
  const Case cases[] = {{"not-an-adjunct", false, sym::CMODS}, {"head-of-a-chain", true, sym::ADJUNCT}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *came = sentence(w("come", 1, sym::VERB));
    ParseNode *from = add(came, sym::ADJUNCT, pp("from", w("Seoul", 3)));
    ParseNode *to = pp("to", w("Busan", 5));
    ParseNode *after = w("Daegu", 6);
    if (c.chained) {
      to->next = after;
      after->FUNC = c.role;
    }
    add(from, c.role, to);
    set_parse_parents(came, nullptr);
    postparse_root = came;
    adjust_sentence_tree(came);
    EXPECT_EQ(occurrences(came, to), 1);
    EXPECT_EQ(to->PARENT, came);
    EXPECT_EQ(to->next, nullptr);
    if (c.chained) {
      EXPECT_EQ(occurrences(came, after), 1) << "the rest of the chain stays";
    }
  }
}

TEST_F(PostparseTest, OfMineMergesAndEveryAltposIsExchangedOnce) {
  ParseNode *root = sentence(w("like", 1, sym::VERB));
  ParseNode *friend_ = add(root, sym::OBJ, w("friend", 3));
  friend_->meaning_symbol = sym::PRON;
  friend_->meaning_mark = -1;
  ParseNode *sibling = add(friend_, sym::AMODS, w("old", 2, sym::ADJ));
  sibling->meaning_symbol = sym::NOUN;
  sibling->meaning_mark = -1;
  ParseNode *mine = add(friend_, sym::ADJUNCT, pp("of", w("mine", 5, sym::PRON)));
  ParseNode *later = add(friend_, sym::NMODS, w("there", 6, sym::ADV));
  later->meaning_symbol = sym::NOUN;
  later->meaning_mark = -1;
  set_parse_parents(root, nullptr);
  postparse_root = root;
  adjust_sentence_tree(root);
  EXPECT_EQ(occurrences(root, mine), 0);
  EXPECT_EQ(pred(friend_), "내 friend");
  EXPECT_EQ(friend_->POS, sym::PRON);
  EXPECT_EQ(sibling->POS, sym::NOUN);
  EXPECT_EQ(later->POS, sym::NOUN) << "the sibling after the phrase is walked once";
}

TEST_F(PostparseTest, PossessivesAndOne) {
  ParseNode *uncle = w("uncle", 1);
  set_indic(uncle, sym::POSSESIVE, true);
  ParseNode *root = sentence(w("see", 0, sym::VERB));
  add(root, sym::OBJ, uncle);
  run(root);
  EXPECT_EQ(std::string(uncle->EPRED), "house");
  EXPECT_EQ(uncle->POS, sym::NOUN);
  EXPECT_EQ(pred(uncle), "삼촌의 집");

  struct Case { const char *id; int child_role; const char *fword; bool human_subject; const char *expect; };
  const Case cases[] = {
      {"the-red-one", sym::AMODS, nullptr, false, "것"},
      {"the-one-who-came", sym::RELCL, "who", false, "사람"},
      {"the-one-that-fell", sym::RELCL, "that", false, "것"},
      {"he-is-the-one", sym::SCOMP, nullptr, true, "사람"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *verb = sentence(w("be", 1, sym::VERB));
    ParseNode *subject = add(verb, sym::SUBJ, w("he", 0, sym::PRON));
    if (c.human_subject) set_indic(subject, sym::HUMAN, true);
    ParseNode *one = add(verb, c.child_role == sym::SCOMP ? sym::SCOMP : sym::OBJ, w("one", 4, sym::PRON));
    if (c.child_role != sym::SCOMP) {
      ParseNode *m = add(one, c.child_role, w(c.child_role == sym::AMODS ? "red" : "come", 5,
                                              c.child_role == sym::AMODS ? sym::ADJ : sym::VERB));
      if (c.fword != nullptr) set_fword(m, new_fword_cell(c.fword));
    }
    set_parse_parents(verb, nullptr);
    adjust_nominal_meaning(one);
    EXPECT_EQ(pred(one), c.expect);
  }
}

TEST_F(PostparseTest, ComparativeAndSuperlativeWords) {
  struct Case { const char *id, *word; int degree; const char *expect_prefix; };
  const Case cases[] = {{"taller", "tall", sym::COMPR, "더 "}, {"tallest", "tall", sym::SUPER, "가장 "}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *boy = w("boy", 2);
    ParseNode *adj = add(boy, sym::AMODS, w(c.word, 1, sym::ADJ));
    set_indic(adj, c.degree, true);
    set_parse_parents(boy, nullptr);
    adjust_node_meaning(adj);
    EXPECT_EQ(pred(adj).rfind(c.expect_prefix, 0), 0u) << pred(adj);
    EXPECT_GT(pred(adj).size(), std::strlen(c.expect_prefix));
  }
  ParseNode *most = w("most", 1, sym::ADV);
  set_indic(most, sym::SUPER, true);
  ParseNode *root = w("run", 0, sym::VERB);
  add(root, sym::MODS, most);
  adjust_node_meaning(most);
  EXPECT_EQ(pred(most), "가장");
}

// "a little" before a noun of what is measured is an amount (약간의 돈);
// before a thing, a plural or a noun without "a" it keeps its own meaning.
TEST_F(PostparseTest, ALittleOfWhatIsMeasuredIsAnAmount) {
  struct Case { const char *id, *noun; bool indef, plural, amount; };
  const Case cases[] = {{"a little money", "money", true, false, true},
                        {"a little water", "water", true, false, true},
                        {"a little boy", "boy", true, false, false},
                        {"little money", "money", false, false, false},
                        {"little moneys", "money", true, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *noun = w(c.noun, 2);
    set_indic(noun, sym::INDEF, c.indef);
    set_indic(noun, sym::PLUR, c.plural);
    ParseNode *adj = add(noun, sym::AMODS, w("little", 1, sym::ADJ));
    set_parse_parents(noun, nullptr);
    adjust_node_meaning(adj);
    EXPECT_EQ(pred(adj) == "약간의", c.amount) << pred(adj);
  }
}

TEST_F(PostparseTest, HurryUpAndYouWillCatchTheBus) {
  ParseNode *hurry = sentence(w("hurry", 0, sym::VERB), sym::IMPR);
  ParseNode *catch_ = sentence(w("catch", 5, sym::VERB));
  add(catch_, sym::SUBJ, w("you", 3, sym::PRON));
  ParseNode *and_ = add(catch_, sym::MODS, w("and", 2, sym::CONJ));
  hurry->next = catch_;
  run(hurry);
  EXPECT_EQ(pred(and_), "그러면");
  EXPECT_EQ(and_->meaning_mark, -1);
}

// ---- argument relations ----

TEST_F(PostparseTest, TagQuestions) {
  sentence_mark = '?';
  ParseNode *fine = sentence(w("be", 1, sym::VERB));
  add(fine, sym::SUBJ, w("it", 0, sym::PRON));
  ParseNode *tag = sentence(w("be", 4, sym::VERB));
  set_indic(tag, sym::NEG, true);
  add(tag, sym::SUBJ, w("it", 5, sym::PRON));
  fine->next = tag;
  run(fine);
  EXPECT_EQ(pred(tag), "그렇지");
  EXPECT_EQ(tag->ATTRS, nullptr);
  EXPECT_EQ(tag->FUNC, sym::QUES);
  EXPECT_EQ(tag->POS, sym::FRZ);

  ParseNode *open = sentence(w("open", 0, sym::VERB), sym::IMPR);
  ParseNode *will = sentence(w("will", 4, sym::VERB));
  open->next = will;
  run(open);
  EXPECT_EQ(pred(will), "그래 줄래");
}

TEST_F(PostparseTest, SecondObjects) {
  struct Case { const char *id, *verb; int expect; };
  const Case cases[] = {{"sent-me-a-letter", "send", sym::OBJ}, {"gave-me-a-letter", "give", sym::OBJ2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *verb = sentence(w(c.verb, 1, sym::VERB));
    ParseNode *letter = add(verb, sym::OBJ2, w("letter", 4));
    set_parse_parents(verb, nullptr);
    adjust_argument_relations(verb);
    EXPECT_EQ(letter->FUNC, c.expect);
    EXPECT_EQ(occurrences(verb, letter), 1);
  }
}

TEST_F(PostparseTest, WordsWithoutKoreanLeave) {
  ParseNode *verb = sentence(w("walk", 1, sym::VERB));
  ParseNode *across = add(verb, sym::ADJUNCT, w("across", 2, sym::ADV));
  add(across, sym::OBJ, w("road", 4));
  set_parse_parents(verb, nullptr);
  adjust_argument_relations(verb);
  EXPECT_EQ(occurrences(verb, across), 0);
}

// Steps that take a sentence out of the chain hand the chain on: three
// chained sentences lose none.
TEST_F(PostparseTest, ChainedSentencesAreNeverLost) {
  // A passive with "it" takes the next sentence as its subject.
  ParseNode *said = sentence(w("say", 2, sym::VERB));
  set_indic(said, sym::PASSIV, true);
  add(said, sym::OBJ, w("it", 0, sym::PRON));
  ParseNode *s1 = sentence(w("come", 5, sym::VERB));
  ParseNode *s2 = sentence(w("go", 9, sym::VERB));
  said->next = s1;
  s1->next = s2;
  ParseNode *root = run(said);
  EXPECT_EQ(root, said);
  EXPECT_EQ(get_child_role(said, sym::SUBJ), s1);
  EXPECT_EQ(said->next, s2) << "the sentence after the subject stays in the chain";
}

// "In the list, click the file" parsed as a phrase with the clause chained
// after it: the postposition stays with the phrase, and the verb of the next
// sentence gets none (클릭하에서 was written).
TEST_F(PostparseTest, PhraseAsASentenceOfTheChainKeepsItsPostposition) {
  ParseNode *list = pp("in", w("list", 2));
  ParseNode *click = w("click", 4, sym::VERB);
  click->CAT = sym::VP;
  add(click, sym::OBJ, w("file", 6));
  list->next = click;
  run(list);
  EXPECT_EQ(list->next, click);
  ASSERT_NE(list->FWORD, nullptr);
  EXPECT_NE(fword(list), "in");
  EXPECT_EQ(fword(click), "(none)");
}

TEST_F(PostparseTest, AsWellAsAtTheRootKeepsTheChain) {
  ParseNode *node = new_parse_node();
  copy_field(node->DICT, "as well as");
  set_epred(node, "as well as");
  node->DINDEX = 2;
  node->POS = sym::CONJ;
  node->CAT = sym::NP;
  ParseNode *books = w("book", 1), *pens = w("pen", 5);
  books->CAT = pens->CAT = sym::NP;
  add(node, sym::CMODS, books);
  add(node, sym::CMODS, pens);
  ParseNode *after = sentence(w("go", 9, sym::VERB));
  node->next = after;
  ParseNode *root = run(node);
  EXPECT_EQ(root, books);
  EXPECT_EQ(sentence_trees[0], books);
  EXPECT_EQ(books->next, after);
  EXPECT_EQ(pens->PARENT, books);
  EXPECT_EQ(pens->FUNC, sym::ADJUNCT);
  ASSERT_NE(pens->FWORD, nullptr);
  char expression[kFwordTextSize];
  copy_field(expression, pens->FWORD->text);
  EXPECT_NE(parse_fword(expression), nullptr) << "the expression must be one the fword reader takes";
}

TEST_F(PostparseTest, AsWellAsWithAnOddCategoryOrOneConjunct) {
  ParseNode *parent = w("like", 0, sym::VERB);
  ParseNode *node = new_parse_node();
  copy_field(node->DICT, "as well as");
  node->DINDEX = 3;
  node->FUNC = sym::OBJ;
  ParseNode *a = add(node, sym::CMODS, w("quick", 2, sym::ADV)), *b = add(node, sym::CMODS, w("slow", 6, sym::ADV));
  add(parent, sym::OBJ, node);
  set_parse_parents(parent, nullptr);
  EXPECT_EQ(rewrite_as_well_as(node), 1);
  EXPECT_EQ(a->PARENT, node);
  EXPECT_EQ(b->PARENT, node);

  ParseNode *single = new_parse_node();
  copy_field(single->DICT, "as well as");
  single->DINDEX = 8;
  single->FUNC = sym::ADJUNCT;
  ParseNode *only = add(single, sym::CMODS, w("tea", 9));
  only->CAT = sym::NP;
  add(parent, sym::ADJUNCT, single);
  set_parse_parents(parent, nullptr);
  EXPECT_EQ(rewrite_as_well_as(single), 0);
  EXPECT_EQ(only->PARENT, parent);
  EXPECT_EQ(only->FUNC, sym::ADJUNCT);
  EXPECT_EQ(occurrences(parent, single), 0);
}

// ---- preposition pass details ----

TEST_F(PostparseTest, PhrasesLeftAsTheyAre) {
  struct Case { const char *id, *prep; };
  const Case cases[] = {{"capital-letter", "In"}, {"no-preposition", "whereas"}, {"not-a-word", "-"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ParseNode *verb = sentence(w("live", 1, sym::VERB));
    ParseNode *object = add(verb, sym::ADJUNCT, pp(c.prep, w("Seoul", 3)));
    set_parse_parents(verb, nullptr);
    resolve_prepositions(verb);
    EXPECT_EQ(std::string(object->FWORD->text), c.prep);
  }
}

TEST_F(PostparseTest, CandidatesStopAtAVerbAndNeverOverflow) {
  // in the garden of the house near the river: heads up to the first verb.
  ParseNode *verb = sentence(w("sit", 1, sym::VERB));
  ParseNode *garden = add(verb, sym::ADJUNCT, pp("in", w("garden", 3)));
  ParseNode *river = add(garden, sym::NMODS, pp("near", w("river", 5)));
  set_parse_parents(verb, nullptr);
  PpCandidate out[kMaxPpCandidates];
  ASSERT_EQ(collect_pp_candidates(river, "near", out), 2);
  EXPECT_STREQ(out[0].word, "garden");
  EXPECT_EQ(out[0].letter, 'n');
  EXPECT_STREQ(out[1].word, "sit");
  EXPECT_EQ(out[1].letter, 'v');

  // Human complements let the walk go on through every level.
  ParseNode *top = w("boss", 0);
  ParseNode *at = top;
  for (int i = 1; i <= 14; ++i) {
    ParseNode *n = w("man", i);
    set_indic(n, sym::HUMAN, true);
    at = add(at, sym::OCOMP, n);
  }
  ParseNode *phrase = add(at, sym::ADJUNCT, pp("with", w("hat", 20)));
  set_parse_parents(top, nullptr);
  EXPECT_EQ(collect_pp_candidates(phrase, "with", out), kMaxPpCandidates);
}

TEST_F(PostparseTest, SentenceBeginningHeadIsTheClause) {
  ParseNode *verb = sentence(w("go", 3, sym::VERB));
  ParseNode *phrase = add(verb, sym::ADJUNCT, pp("in", w("morning", 1)));
  set_indic(phrase, sym::SENTBEGIN, true);
  set_parse_parents(verb, nullptr);
  PpCandidate out[kMaxPpCandidates];
  ASSERT_EQ(collect_pp_candidates(phrase, "in", out), 1);
  EXPECT_EQ(out[0].letter, 's');
}

TEST_F(PostparseTest, TracesGoToTheTraceStreamOnly) {
  std::FILE *trace = std::tmpfile();
  postparse_trace_file = trace;
  ParseNode *came = sentence(w("come", 1, sym::VERB));
  ParseNode *seoul = add(came, sym::ADJUNCT, pp("from", w("Seoul", 3)));
  add(came, sym::ADJUNCT, pp("with", w("friend", 4)));
  add(came, sym::ADJUNCT, pp("to", w("Busan", 6)));
  (void)seoul;
  run(came);
  postparse_trace_file = nullptr;
  std::rewind(trace);
  std::string text;
  for (int ch; (ch = std::fgetc(trace)) != EOF;) text += static_cast<char>(ch);
  std::fclose(trace);
  EXPECT_NE(text.find("== post-parse: prepositions"), std::string::npos);
  EXPECT_NE(text.find("cand come(v)"), std::string::npos);
}

// ---- meanings of single words ----

TEST_F(PostparseTest, AdverbsWithoutAMeaning) {
  // An entry without a meaning deletes a leaf adverb; a word no dictionary
  // holds stays in English.
  DictEntry *empty = sent_new<DictEntry>();
  *empty = DictEntry{};
  empty->category = sym::ADV;
  cache_meaning_entry("zzempty", sym::ADV, empty);
  ParseNode *verb = w("run", 0, sym::VERB);
  ParseNode *gone = add(verb, sym::MODS, w("zzempty", 1, sym::ADV));
  ParseNode *kept = add(verb, sym::MODS, w("zzunknown", 2, sym::ADV));
  set_parse_parents(verb, nullptr);
  adjust_node_meaning(gone);
  adjust_node_meaning(kept);
  EXPECT_EQ(occurrences(verb, gone), 0);
  EXPECT_EQ(occurrences(verb, kept), 1);
  EXPECT_EQ(pred(kept), "zzunknown");

  ParseNode *with_child = add(verb, sym::MODS, w("zzempty", 3, sym::ADV));
  add(with_child, sym::MODS, w("very", 4, sym::ADV));
  set_parse_parents(verb, nullptr);
  adjust_node_meaning(with_child);
  EXPECT_EQ(occurrences(verb, with_child), 1);
  EXPECT_EQ(pred(with_child), "zzempty");
}

TEST_F(PostparseTest, LongProperNounPlaceholders) {
  char *outputs[15] = {};
  char *tag_texts[12] = {};
  char tag_words[12][kPieceWordSize] = {};
  int tags = 1, notes = 0;
  SegmentPieceView saved = segment_pieces;
  segment_pieces = SegmentPieceView{&tags, tag_texts, tag_words, 12, &notes, nullptr, 0, outputs, 15};
  prnoun_count = 3;
  copy_field(prnoun_texts[2], "The International Society of Very Long Names");
  struct Case { const char *id, *epred; int tag_count; int expect_start; bool pred_is_name; };
  const Case cases[] = {
      {"third-name", "VOF_PRNOUN2", 1, 508, false},
      {"digit-not-used", "VOF_PRNOUN5", 1, -1, false},
      {"no-digit", "VOF_PRNOUN", 1, -1, false},
      {"slot-beyond-15", "VOF_PRNOUN2", 9, -1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    tags = c.tag_count;
    ParseNode *n = w(c.epred, 0);
    n->start = -1;
    set_indic(n, sym::PRNOUN, true);
    adjust_nominal_meaning(n);
    EXPECT_EQ(n->start, c.expect_start);
    if (c.expect_start >= 500) {
      EXPECT_STREQ(outputs[c.expect_start - 500], prnoun_texts[2]);
    }
    if (c.pred_is_name) {
      EXPECT_EQ(pred(n).rfind("The International", 0), 0u);
    }
  }
  segment_pieces = saved;
}

}  // namespace
