// Division of the chosen tree into translation units and the joins of
// chained clauses, on trees written in a small bracket notation:
//
//   (CAT POS FUNC POSITION EPRED item... child...) [> chained node]
//
// items: +FEATURE (an indicator), ef=WORD (the first EFWORD text), fw=WORD
// (the first FWORD text), pred (a predicate frame of the EPRED). "-" stands
// for no CAT, POS or FUNC. Children are given in word order.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/units.h"
#include "support/node_support.h"
#include "support/unstarted_engine.h"

namespace vorlam_test {
namespace {

using namespace vorlam;

class TreeReader {
 public:
  explicit TreeReader(const std::string &text) {
    std::string spaced;
    for (char c : text) {
      if (c == '(' || c == ')' || c == '>') {
        spaced += ' ';
        spaced += c;
        spaced += ' ';
      } else {
        spaced += c;
      }
    }
    std::istringstream in(spaced);
    for (std::string t; in >> t;) tokens_.push_back(t);
  }
  ParseNode *read() {
    ParseNode *n = node();
    EXPECT_EQ(at_, tokens_.size()) << "trailing tokens in the tree text";
    return n;
  }

 private:
  std::vector<std::string> tokens_;
  std::size_t at_ = 0;

  const std::string &next() {
    static const std::string end;
    return at_ < tokens_.size() ? tokens_[at_++] : end;
  }
  static int code(const std::string &name) {
    if (name == "-") return sym::NOCAT;
    const int c = symbol_code(name.c_str());
    EXPECT_NE(c, 0) << "unknown symbol " << name;
    return c;
  }
  ParseNode *node() {
    EXPECT_EQ(next(), "(");
    ParseNode *n = new_parse_node();
    n->CAT = code(next());
    n->POS = code(next());
    const std::string func = next();
    n->FUNC = func == "-" ? sym::EMPTY_RELATION : code(func);
    n->DINDEX = std::stoi(next());
    set_epred(n, next().c_str());
    copy_field(n->DICT, n->EPRED);
    while (at_ < tokens_.size() && tokens_[at_] != ")") {
      if (tokens_[at_] == "(") {
        ParseNode *child = node();
        child->PARENT = n;
        AttrsCell *cell = sent_new<AttrsCell>();
        cell->relation = child->FUNC;
        cell->child = child;
        AttrsCell **link = &n->ATTRS;
        while (*link != nullptr) link = &(*link)->next;
        *link = cell;
        continue;
      }
      const std::string item = next();
      if (item[0] == '+') set_indic(n, code(item.substr(1)), true);
      else if (item.rfind("ef=", 0) == 0) n->EFWORD = new_fword_cell(item.substr(3).c_str());
      else if (item.rfind("fw=", 0) == 0) n->FWORD = new_fword_cell(item.substr(3).c_str());
      else if (item == "pred") n->PRED = new_pred_cell(n->EPRED);
      else ADD_FAILURE() << "bad item " << item;
    }
    EXPECT_EQ(next(), ")");
    if (at_ < tokens_.size() && tokens_[at_] == ">") {
      ++at_;
      n->next = node();
    }
    return n;
  }
};

ParseNode *tree(const std::string &text) { return TreeReader(text).read(); }

// The unit's words in word order, made nodes by their English word in
// brackets: "[and] he ate dinner".
void collect(const ParseNode *n, std::vector<std::pair<int, std::string>> &out, int &made_seq) {
  for (const ParseNode *m = n; m != nullptr; m = m->next) {
    if (is_made_node(m)) out.push_back({-1000 + made_seq++, "[" + std::string(m->EPRED) + "]"});
    else out.push_back({m->DINDEX, m->EPRED});
    for (const AttrsCell *c = m->ATTRS; c != nullptr; c = c->next) collect(c->child, out, made_seq);
  }
}
std::string words_of(const ParseNode *unit) {
  std::vector<std::pair<int, std::string>> w;
  int seq = 0;
  collect(unit, w, seq);
  // Ordered by position, equal positions in walk order: the index breaks the
  // tie, so a plain sort is stable (std::stable_sort's buffer trips the
  // sanitizer's allocation check with this library).
  std::vector<std::size_t> order(w.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return w[a].first != w[b].first ? w[a].first < w[b].first : a < b;
  });
  std::string s;
  for (std::size_t i : order) s += (s.empty() ? "" : " ") + w[i].second;
  return s;
}
std::string units_text() {
  std::string s;
  for (int i = 0; i < kClauseUnits && clause_units[i] != nullptr; ++i) s += (i ? " | " : "") + words_of(clause_units[i]);
  return s;
}

const ParseNode *made_child(const ParseNode *unit, const char *epred) {
  for (const AttrsCell *c = unit->ATTRS; c != nullptr; c = c->next)
    if (is_made_node(c->child) && std::strcmp(c->child->EPRED, epred) == 0) return c->child;
  return nullptr;
}

// The division as it runs before any start: no tables, no pattern matcher
// and no transfer passes, whatever an earlier test of the process started
// (with them, a link-3 clause would get its pattern instead of the copula).
class UnitsTest : public NodeTest {
 protected:
  void SetUp() override {
    unstart_engine();
    NodeTest::SetUp();
    clear_clause_units();
  }
};

// Every class and link code, from the edge cases and the faults the division
// must not have; each tree must end up with every word in exactly one unit.
struct Case {
  const char *id;
  const char *tree;
  const char *units;  // the units' words, made nodes in brackets, "|" between units
};

const Case kCases[] = {
    // class 5: an adverbial clause after its head
    {"adverbial-when",
     "(SENT VERB DECL 1 smiled (NP NOUN SUBJ 0 he) (SUBCL VERB ADVCL 3 came ef=when +COMMOD "
     "(NP NOUN SUBJ 2 she) (AVP ADV MODS 4 in)))",
     "he smiled | [when] she came in"},
    {"adverbial-two-clauses-both-split",
     "(SENT VERB DECL 1 waited (NP NOUN SUBJ 0 he) (AVP ADV MODS 2 there) (SUBCL VERB ADVCL 4 rained ef=while "
     "+COMMOD (NP NOUN SUBJ 3 it)) (SUBCL VERB ADVCL 6 slept ef=where +COMMOD (NP NOUN SUBJ 5 she)))",
     "he waited there | [while] it rained | [where] she slept"},
    {"adverbial-fronted-stays",
     "(SENT VERB DECL 3 smiled (SUBCL VERB ADVCL 1 arrived ef=when +COMMOD (NP NOUN SUBJ 0 she)) "
     "(NP NOUN SUBJ 2 he))",
     "she arrived he smiled"},
    // class 4: coordinated sentences
    // two statements, long or short, stay one sentence (-고, -(으)므로)
    {"sentences-long-pair-stays",
     "(SENT CONJ DECL 4 and pred +COMMOD (SENT VERB CMODS 1 came (NP NOUN SUBJ 0 he) (NP NOUN OBJ 3 home "
     "(AJP ADJ MODS 2 his))) (SENT VERB CMODS 6 ate (NP NOUN SUBJ 5 he) (NP NOUN OBJ 7 dinner)))",
     "he came his home and he ate dinner"},
    {"sentences-short-and-not-divided",
     "(SENT CONJ DECL 2 and pred (SENT VERB CMODS 1 came (NP NOUN SUBJ 0 he)) "
     "(SENT VERB CMODS 4 ate (NP NOUN SUBJ 3 she)))",
     "he came and she ate"},
    {"sentences-so-pair-stays",
     "(SENT CONJ DECL 2 so pred (SENT VERB CMODS 1 slept (NP NOUN SUBJ 0 he)) "
     "(SENT VERB CMODS 4 left (NP NOUN SUBJ 3 she)))",
     "he slept so she left"},
    // a run of three is cut
    {"sentences-three-so-divided",
     "(SENT CONJ DECL 2 so pred (SENT VERB CMODS 1 slept (NP NOUN SUBJ 0 he)) "
     "(SENT VERB CMODS 4 left (NP NOUN SUBJ 3 she)) (SENT VERB CMODS 6 ran (NP NOUN SUBJ 5 it)))",
     "he slept | [so] she left | [so] it ran"},
    {"sentences-other-children-kept",
     "(SENT CONJ DECL 4 and pred +COMMOD (AVP ADV MODS 0 also) (SENT VERB CMODS 2 came (NP NOUN SUBJ 1 he) "
     "(NP NOUN OBJ 3 home)) (SENT VERB CMODS 6 ate (NP NOUN SUBJ 5 he) (NP NOUN OBJ 7 dinner)) "
     "(SENT VERB CMODS 9 slept (NP NOUN SUBJ 8 she)))",
     "also he came home | [and] he ate dinner | [and] she slept"},
    // class 2: coordinated predicates sharing a subject; "Suddenly" is a word, not a connective
    {"predicates-suddenly-stays",
     "(SENT CONJ DECL 7 but (AVP ADV MODS 0 Suddenly) (NP NOUN SUBJ 1 he) (VP VERB CMODS 2 came "
     "(AVP ADV MODS 3 back) (NP NOUN OBJ 4 home) (AVP ADV MODS 5 early) (AVP ADV MODS 6 today)) "
     "(VP VERB CMODS 8 ate (NP NOUN OBJ 9 dinner) (AVP ADV MODS 10 slowly)))",
     "Suddenly he came back home early today | [but] ate dinner slowly"},
    // a list of predicates under "and" of no great length stays one unit
    // (came ... and ate: -고), where "but" above is cut
    {"predicates-and-list-whole",
     "(SENT CONJ DECL 7 and (AVP ADV MODS 0 Suddenly) (NP NOUN SUBJ 1 he) (VP VERB CMODS 2 came "
     "(AVP ADV MODS 3 back) (NP NOUN OBJ 4 home) (AVP ADV MODS 5 early) (AVP ADV MODS 6 today)) "
     "(VP VERB CMODS 8 ate (NP NOUN OBJ 9 dinner) (AVP ADV MODS 10 slowly)))",
     "Suddenly he came back home early today and ate dinner slowly"},
    // class 6: relative clauses
    {"relative-who-subject-pronoun",
     "(SENT VERB DECL 3 met (AVP ADV MODS 0 Yesterday) (NP NOUN SUBJ 1 I) (AVP ADV MODS 2 finally) "
     "(NP NOUN OBJ 5 woman (DET DET MODS 4 the) (RLCL VERB RELCL 7 wrote ef=who +COMMOD (NP NOUN OBJ 9 letter "
     "(DET DET MODS 8 the)))))",
     "Yesterday I finally met the woman | [and1] [he] wrote the letter"},
    {"relative-whom-object-pronoun",
     "(SENT VERB DECL 3 saw (AVP ADV MODS 0 Yesterday) (NP NOUN SUBJ 1 I) (AVP ADV MODS 2 finally) "
     "(NP NOUN OBJ 5 woman (DET DET MODS 4 the) (RLCL VERB RELCL 8 met ef=whom +COMMOD (NP NOUN SUBJ 7 I) "
     "(AVP ADV MODS 9 there))))",
     "Yesterday I finally saw the woman | [and1] [he] I met there"},
    {"relative-without-efword-not-divided",
     "(SENT VERB DECL 3 saw (AVP ADV MODS 0 Yesterday) (NP NOUN SUBJ 1 I) (AVP ADV MODS 2 finally) "
     "(NP NOUN OBJ 5 woman (DET DET MODS 4 the) (RLCL VERB RELCL 7 met +COMMOD (NP NOUN SUBJ 6 I) "
     "(AVP ADV MODS 8 there))))",
     "Yesterday I finally saw the woman I met there"},
    // class 10: a passive participle; the phrase after it stays in its unit
    {"participle-keeps-later-siblings",
     "(SENT VERB DECL 1 returned pred (NP NOUN SUBJ 0 He) (PASTP VERB PARTCL 3 exhausted +COMMOD +PASSIV "
     "(PP PREP ADJUNCT 4 by (NP NOUN OBJ 6 journey (DET DET MODS 5 the)))) (PP PREP ADJUNCT 7 to "
     "(NP NOUN OBJ 9 home (DET DET MODS 8 his))))",
     "He returned to his home | [it] exhausted by the journey"},
    // the rest of the sentence before the first unit becomes a unit of its own
    {"rest-before-first-unit",
     "(SENT VERB DECL 1 said (NP NOUN SUBJ 0 He) (SENT VERB OBJ 3 smiled (NP NOUN SUBJ 2 he) (SUBCL VERB ADVCL 5 "
     "came ef=when +COMMOD (NP NOUN SUBJ 4 she) (AVP ADV MODS 6 in))))",
     "He said | he smiled | [when] she came in"},
    // questions are never divided
    {"question-whole",
     "(SENT VERB QUES 1 smiled +QUESFLAG (NP NOUN SUBJ 0 he) (SUBCL VERB ADVCL 3 came ef=when +COMMOD "
     "(NP NOUN SUBJ 2 she)))",
     "he smiled she came"},
    // link code 1: a subjectless verb clause follows
    {"link-1-new-clause",
     "(SENT VERB DECL 1 came (NP NOUN SUBJ 0 He) (NP NOUN OBJ 2 home)) > (VP VERB - 4 ate (NP NOUN OBJ 5 dinner))",
     "He came home | [and] ate dinner"},
    // link code 2: a wh clause follows
    {"link-2-wh-clause",
     "(SENT VERB DECL 1 saw (NP NOUN SUBJ 0 I) (NP NOUN OBJ 3 house (DET DET MODS 2 the)) "
     "> (SENT VERB - 4 where ef=where +COMMOD (NP NOUN SUBJ 5 she) (VP VERB OBJ 6 lived)))",
     "I saw the house | [where] where she lived"},
    // link code 3: a noun with a relative clause follows
    {"link-3-person",
     "(NP NOUN DECL 1 teacher (DET DET MODS 0 the) > (NP NOUN - 3 man (DET DET MODS 2 a) "
     "(RLCL VERB RELCL 5 wrote ef=who +COMMOD (NP NOUN OBJ 6 it))))",
     "the teacher | [be] [and1] [he] a man wrote it"},
    // a bare noun phrase after a sentence is said as it stands: no made "be"
    // clause that calls it "it"
    {"noun-after-sentence-stays",
     "(SENT VERB DECL 1 bought (NP NOUN SUBJ 0 She) (NP NOUN OBJ 2 bread)) > (NP NOUN - 4 milk (DET DET MODS 3 the))",
     "She bought bread the milk"},
    {"noun-after-command-stays",
     "(SENT VERB IMPR 0 Open (NP NOUN OBJ 1 files)) > (NP NOUN - 3 folder (DET DET MODS 2 the) "
     "(RLCL VERB RELCL 5 holds ef=that +COMMOD (NP NOUN OBJ 6 them)))",
     "Open files the folder holds them"},
    // a noun phrase opened by "or" joins the clause's object as a list
    {"object-item",
     "(SENT VERB DECL 1 bought (NP NOUN SUBJ 0 She) (NP NOUN OBJ 2 bread)) "
     "> (NP NOUN - 5 milk (NOCAT CONJ MODS 3 or) (DET DET MODS 4 the))",
     "She bought bread or the milk"},
    // link code 5: a prepositional phrase follows a sentence
    {"link-5-adjunct",
     "(SENT VERB DECL 1 slept (NP NOUN SUBJ 0 He)) > (PP PREP - 2 in (NP NOUN OBJ 4 room (DET DET MODS 3 the)))",
     "He slept | [be] [and] [it] in the room"},
    // two chained phrases: the second "be" clause goes after the first, whose
    // made root shares its position with no word
    {"link-5-twice",
     "(SENT VERB DECL 1 slept (NP NOUN SUBJ 0 He)) > (PP PREP - 2 in (NP NOUN OBJ 3 bed)) "
     "> (PP PREP - 4 at (NP NOUN OBJ 5 night))",
     "He slept | [be] [and] [it] in bed | [be] [and] [it] at night"},
    // link code 6: an adverbial clause followed by a clause with its own subject
    {"link-6-and",
     "(SENT VERB DECL 4 left (SUBCL VERB ADVCL 1 arrived ef=when (NP NOUN SUBJ 0 she)) "
     "> (SENT VERB - 3 smiled (NP NOUN SUBJ 2 he)) (NP NOUN SUBJ 5 they))",
     "she arrived left they | [and] he smiled"},
    // link code 9: a quoted clause becomes the reporting verb's object
    {"link-9-quoted-object",
     "(SENT VERB DECL 1 announce (NP NOUN SUBJ 0 He) (NP NOUN OBJ 2 it)) "
     "> (SENT VERB - 4 won +QUOTED (NP NOUN SUBJ 3 we))",
     "He announce it we won"},
};

const char *case_tree(const char *id) {
  for (const Case &c : kCases)
    if (std::strcmp(c.id, id) == 0) return c.tree;
  ADD_FAILURE() << "no case " << id;
  return "(SENT VERB DECL 0 none)";
}

TEST_F(UnitsTest, EveryClassAndLinkHoldsEachWordOnce) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.id);
    ParseNode *root = tree(c.tree);
    ParseNode *original = copy_parse_tree(root);
    make_clause_units(root);
    EXPECT_EQ(units_text(), c.units);
    EXPECT_TRUE(check_units_hold_words(original));
  }
}

TEST_F(UnitsTest, CheckFindsALostAndADuplicatedWord) {
  ParseNode *root = tree("(SENT VERB DECL 1 came (NP NOUN SUBJ 0 He) (NP NOUN OBJ 2 home))");
  clause_units[0] = tree("(SENT VERB DECL 1 came (NP NOUN SUBJ 0 He))");
  EXPECT_FALSE(check_units_hold_words(root));
  clause_units[0] = copy_parse_tree(root);
  clause_units[1] = tree("(NP NOUN DECL 2 home)");
  EXPECT_FALSE(check_units_hold_words(root));
  clause_units[1] = nullptr;
  EXPECT_TRUE(check_units_hold_words(root));
}

TEST_F(UnitsTest, ConnectiveAndPronounsCarryTheirLiterals) {
  ParseNode *root = tree(case_tree("relative-who-subject-pronoun"));
  make_clause_units(root);
  ASSERT_NE(clause_units[1], nullptr);
  const ParseNode *conn = clause_units[1]->ATTRS->child;
  ASSERT_TRUE(is_made_node(conn));
  EXPECT_STREQ(conn->EPRED, "and1");
  EXPECT_STREQ(conn->PRED->text, kUnitConnAnd1);
  const ParseNode *he = made_child(clause_units[1], "he");
  ASSERT_NE(he, nullptr);
  EXPECT_EQ(he->FUNC, sym::SUBJ);
  EXPECT_STREQ(he->PRED->text, kUnitPersonPronoun);
}

TEST_F(UnitsTest, RelativeClauseWithOneChildGetsThePronounAfterIt) {
  ParseNode *root = tree(
      "(SENT VERB DECL 3 met (AVP ADV MODS 0 Yesterday) (NP NOUN SUBJ 1 I) (AVP ADV MODS 2 finally) "
      "(NP NOUN OBJ 5 woman (DET DET MODS 4 the) (RLCL VERB RELCL 7 left ef=which +COMMOD (AVP ADV MODS 8 early))))");
  make_clause_units(root);
  ASSERT_NE(clause_units[1], nullptr);
  std::vector<std::string> order;
  for (const AttrsCell *c = clause_units[1]->ATTRS; c != nullptr; c = c->next) order.push_back(c->child->EPRED);
  EXPECT_EQ(order, (std::vector<std::string>{"and1", "early", "it"}));
}

TEST_F(UnitsTest, LinkThreeWithoutPatternGetsTheCopula) {
  ParseNode *root = tree(case_tree("link-3-person"));
  make_clause_units(root);
  ASSERT_NE(clause_units[1], nullptr);
  ASSERT_NE(clause_units[1]->PRED, nullptr);
  EXPECT_STREQ(clause_units[1]->PRED->text, kUnitCopula);
}

TEST_F(UnitsTest, ObjectItemBecomesTheSecondConjunctOfTheObject) {
  ParseNode *root = tree(case_tree("object-item"));
  make_clause_units(root);
  EXPECT_EQ(clause_units[1], nullptr);
  EXPECT_TRUE(division_state.joined_in_place);
  const ParseNode *list = get_child_role(clause_units[0], sym::OBJ);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->POS, sym::CONJ);
  EXPECT_STREQ(list->EPRED, "or");
  std::vector<std::string> items;
  for (const AttrsCell *c = list->ATTRS; c != nullptr; c = c->next) {
    EXPECT_EQ(c->child->FUNC, sym::CMODS);
    items.push_back(c->child->EPRED);
  }
  EXPECT_EQ(items, (std::vector<std::string>{"bread", "milk"}));
  EXPECT_EQ(clause_units[0]->next, nullptr);
}

TEST_F(UnitsTest, QuotedObjectMovesTheOldObjectToSecondPlace) {
  ParseNode *root = tree(case_tree("link-9-quoted-object"));
  make_clause_units(root);
  EXPECT_EQ(clause_units[1], nullptr);
  const ParseNode *verb = clause_units[0];
  ASSERT_NE(get_child_role(verb, sym::OBJ2), nullptr);
  EXPECT_STREQ(get_child_role(verb, sym::OBJ2)->EPRED, "it");
  ASSERT_NE(get_child_role(verb, sym::OBJ), nullptr);
  EXPECT_STREQ(get_child_role(verb, sym::OBJ)->EPRED, "won");
  EXPECT_EQ(verb->next, nullptr);
}

TEST_F(UnitsTest, LinkCodes) {
  struct LinkCase {
    const char *id, *tree;
    int code;
  };
  const LinkCase cases[] = {
      {"say-is-not-reporting-here",
       "(SENT VERB DECL 1 said (NP NOUN SUBJ 0 He)) > (SENT VERB - 3 won +QUOTED (NP NOUN SUBJ 2 we))", 0},
      {"whether-clause",
       "(SENT VERB DECL 1 asked (NP NOUN SUBJ 0 He)) > (SENT VERB - 3 come ef=whether (NP NOUN SUBJ 2 she))", 3},
      {"noun-then-whether-clause", "(NP NOUN DECL 1 question) > (SENT VERB - 3 come ef=whether (NP NOUN SUBJ 2 she))",
       1},
      {"noun-then-verb-phrase", "(NP NOUN DECL 1 man) > (VP VERB - 2 left (NP NOUN SUBJ 3 early))", 1},
      {"verb-read-as-noun", "(SENT VERB CMODS 1 left) > (NP VERB - 3 running (NP NOUN SUBJ 2 dog))", 3},
      // "..., or NP" continues the object that ends the clause, not one a
      // place or the verb of a passive comes after
      {"item-after-object",
       "(SENT VERB DECL 1 copied (NP NOUN SUBJ 0 She) (NP NOUN OBJ 2 files)) "
       "> (NP NOUN - 5 disk (NOCAT CONJ MODS 3 or) (DET DET MODS 4 the))",
       kLinkObjectItem},
      {"item-after-place",
       "(SENT VERB DECL 1 copied (NP NOUN SUBJ 0 She) (NP NOUN OBJ 2 files) (PP PREP ADJUNCT 3 to "
       "(NP NOUN OBJ 4 disk))) > (NP NOUN - 7 desk (NOCAT CONJ MODS 5 or) (DET DET MODS 6 the))",
       0},
      {"item-after-passive",
       "(SENT VERB DECL 2 moved +PASSIV (NP NOUN OBJ 1 file (DET DET MODS 0 the))) "
       "> (NP NOUN - 5 folder (NOCAT CONJ MODS 3 or) (DET DET MODS 4 the))",
       0},
  };
  for (const LinkCase &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(classify_segment_link(tree(c.tree)), c.code);
  }
}

TEST_F(UnitsTest, FullTableKeepsTheChainedClause) {
  for (int i = 0; i < kMaxUnits; ++i) clause_units[i] = tree("(SENT VERB DECL 1 came (NP NOUN SUBJ 0 He))");
  ParseNode *x = tree("(SENT VERB DECL 1 came (NP NOUN SUBJ 0 He)) > (VP VERB - 3 ate (NP NOUN OBJ 4 rice))");
  clause_units[0] = x;
  clause_unit_index = 0;
  EXPECT_EQ(join_segments(1, x), 0);
  EXPECT_NE(x->next, nullptr);
  EXPECT_EQ(count_units(), kMaxUnits);
}

TEST_F(UnitsTest, CutChainClearsTheNodeWithTheLinkNotItsAncestor) {
  ParseNode *root = tree("(SENT VERB DECL 1 came (NP NOUN SUBJ 0 He) (VP VERB PRED 1 came) > (VP VERB - 3 ate))");
  cut_chain_at(root, 1);
  EXPECT_EQ(root->ATTRS->next->child->next, nullptr);
}

TEST_F(UnitsTest, PrependMovesEveryUnitAndRefusesAFullTable) {
  for (int i = 0; i < 3; ++i) clause_units[i] = tree("(SENT VERB DECL " + std::to_string(i) + " x)");
  EXPECT_EQ(prepend_clause_unit(tree("(SENT VERB DECL 9 rest)")), 1);
  EXPECT_EQ(units_text(), "rest | x | x | x");
  EXPECT_EQ(clause_units[3]->DINDEX, 2);
  for (int i = 0; i < kMaxUnits; ++i) clause_units[i] = tree("(SENT VERB DECL 1 x)");
  EXPECT_EQ(prepend_clause_unit(tree("(SENT VERB DECL 9 rest)")), 0);
  EXPECT_EQ(clause_units[kMaxUnits], nullptr);
}

TEST_F(UnitsTest, StoreRefusesWhatDoesNotFit) {
  ParseNode *list[kClauseUnits] = {};
  for (int i = 0; i < kMaxUnits; ++i) list[i] = tree("(SENT VERB DECL 1 x)");
  EXPECT_EQ(store_division_units(list, 1, nullptr), 1);
  ParseNode *two[3] = {tree("(SENT VERB DECL 1 y)"), tree("(SENT VERB DECL 2 z)"), nullptr};
  clause_unit_index = 0;
  EXPECT_EQ(store_division_units(two, 1, nullptr), 0);
  EXPECT_STREQ(clause_units[0]->EPRED, "x");
}

TEST_F(UnitsTest, ConnectiveOfAChildlessUnitIsItsOnlyChild) {
  ParseNode *unit = tree("(SENT VERB DECL 1 left)");
  prepend_connective(unit, "because");
  ASSERT_NE(unit->ATTRS, nullptr);
  EXPECT_STREQ(unit->ATTRS->child->EPRED, "because");
  EXPECT_STREQ(unit->ATTRS->child->PRED->text, kUnitConnBecause);
}

TEST_F(UnitsTest, ConnectivesSharedAndDefault) {
  EXPECT_EQ(connective_literal("while"), connective_literal("when"));
  EXPECT_EQ(connective_literal("so_that"), connective_literal("so"));
  EXPECT_EQ(connective_literal("though"), connective_literal("although"));
  EXPECT_EQ(connective_literal("even_though"), connective_literal("although"));
  EXPECT_EQ(connective_literal("whereas"), connective_literal("and"));
  EXPECT_STRNE(connective_literal("after"), connective_literal("before"));
  EXPECT_STRNE(connective_literal("and1"), connective_literal("and"));
}

TEST_F(UnitsTest, MadeNodeNeverReplacesARealChildAtItsPosition) {
  ParseNode *unit = tree("(SENT VERB DECL 1 stood (AVP ADV MODS 0 Suddenly) (NP NOUN SUBJ 2 he))");
  ParseNode *pronoun = make_pronoun_node(sym::SUBJ, 0, 0);
  EXPECT_EQ(insert_child_replacing(unit, pronoun), 1);
  EXPECT_EQ(count_children(unit), 3);
  ParseNode *real = tree("(NP NOUN SUBJ 2 him)");
  EXPECT_EQ(insert_child_replacing(unit, real), 0);
  EXPECT_EQ(count_children(unit), 3);
}

TEST_F(UnitsTest, SecondConjunctBecomesSubordinateAndTheRestStays) {
  ParseNode *x = tree(
      "(SENT CONJ DECL 2 and (SENT VERB CMODS 1 came (NP NOUN SUBJ 0 he)) (SUBCL VERB ADVCL 4 left ef=when "
      "(NP NOUN SUBJ 3 she)) (SENT VERB CMODS 6 ate (NP NOUN SUBJ 5 they)) (AVP ADV MODS 7 then))");
  EXPECT_EQ(clause_class(x), 8);
  divide_by_class(x, 8, new_clause_relation());
  EXPECT_EQ(words_of(x), "he came and she left they ate then");
  EXPECT_EQ(count_children(x), 3);
  EXPECT_EQ(x->ATTRS->child->FUNC, sym::DECL);
  EXPECT_STREQ(x->ATTRS->child->ATTRS->child->EPRED, "left");

  ParseNode *no_second = tree(
      "(SENT CONJ DECL 2 and (SENT VERB CMODS 1 came (NP NOUN SUBJ 0 he)) (SENT VERB CMODS 4 left (NP NOUN SUBJ 3 she)))");
  ParseNode *copy = copy_parse_tree(no_second);
  divide_by_class(no_second, 8, new_clause_relation());
  EXPECT_TRUE(same_parse_tree(no_second, copy));
}

}  // namespace
}  // namespace vorlam_test
