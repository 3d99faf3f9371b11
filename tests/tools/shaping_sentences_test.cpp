// The clause-shaping steps of transfer on real sentences: the program parses
// each sentence on the data root that the build makes, and the tree after
// transfer must hold the Korean structure those steps build (a clause as the
// object noun 것, an object complement in 고, the 그 of a definite noun only,
// a year and a dollar amount as words, a native numeral as a determiner).
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

// A sentence goes to the program through the shell: "$" is escaped.
struct Row {
  const char *id, *sentence;
  const char *lines[6];  // lines of the dump, in order (each a prefix of a line); null ends the list
  const char *absent;    // a text that must not be in the dump, or null
};

// The dump after "== transferred", one node a line, indented by depth.
std::string transferred(const char *sentence) {
  int code = -1;
  std::string out = vorlam_test::run_program(std::string("transfer ") + sentence, code);
  EXPECT_EQ(code, 0) << sentence;
  std::size_t at = out.find("== transferred\n");
  return at == std::string::npos ? "" : out.substr(at + 15);
}

TEST(ShapingSentencesTest, TreesAfterTransfer) {
  const Row rows[] = {
      {"object-clause-under-its-noun",
       "I know that he left.",
       {"DECL VERB kword=알 ", "  SUBJ PRON kword=나 ", "  OBJ NOUN kword=것 ", "    COMPCL VERB kword=떠나 fword=는 ",
        "      SUBJ PRON kword=그 ", nullptr},
       "것을"},
      {"object-complement-in-go",
       "I think him honest.",
       {"DECL VERB kword=생각하 ", "  SUBJ PRON kword=나 ", "  COMP ADJ kword=정직하 fword=는다고 ",
        "    SUBJ PRON kword=그 ", nullptr},
       nullptr},
      {"definite-first-mention-takes-no-determiner",
       "I read the book.",
       {"DECL VERB kword=읽 ", "  OBJ NOUN kword=책 ", nullptr},
       "ARTMODS"},
      {"definite-noun-said-again-takes-geu",
       "The man who wrote a book read the book.",
       {"DECL VERB kword=읽 ", "      OBJ NOUN kword=책 ", "  OBJ NOUN kword=책 ", "    ARTMODS DET kword=그 ", nullptr},
       nullptr},
      {"unique-noun-takes-no-determiner", "The moon rose.", {"DECL VERB kword=뜨 ", "  SUBJ NOUN kword=달 ", nullptr},
       "ARTMODS"},
      {"year-with-its-counter", "He was born in 1999.", {"  ADJUNCT NOUN kword=1999년 fword=에 ", nullptr}, nullptr},
      {"dollar-amount", "It costs \\$5.", {"  SUBJ NOUN kword=\"5 달러\" fword=이 ", nullptr}, nullptr},
      {"native-numeral-after-its-noun",
       "He bought three books.",
       {"  OBJ NOUN kword=\"책 세 권\" ", nullptr},
       "AMODS"},
      {"negated-copula-takes-anida",
       "He is not a teacher.",
       {"DECL ADJ kword=아니 ", "  SUBJ PRON kword=그 ", "  COMP NOUN kword=교사 fword=이 ", nullptr},
       "copula="},
      {"copula-keeps-its-complement-bare",
       "He is a teacher.",
       {"DECL ADJ kword=_ copula=이다 ", "  SUBJ PRON kword=그 ", "  COMP NOUN kword=교사 fword=_ ", nullptr},
       nullptr},
      {"bare-do-says-so",
       "He said he would come, and he did.",
       {"  CMODS VERB kword=하 ", "    SUBJ PRON kword=그 ", "    MODS ADV kword=그렇게 ", nullptr},
       nullptr},
      {"fronted-adverb-under-a-new-root",
       "Yesterday, he came.",
       {"- CS kword=_", "  MODS NOUN kword=어제 ", "  DECL VERB kword=오 ", "    SUBJ PRON kword=그 ", nullptr},
       nullptr},
      {"but-opening-a-clause-is-a-connective",
       "I tried, but it failed.",
       {"  CMODS VERB kword=시도하 fword=지만 ", nullptr},
       "kword=but"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.id);
    const std::string dump = "\n" + transferred(r.sentence);  // every line now follows a line break
    std::size_t at = 0;
    for (const char *const *line = r.lines; *line != nullptr; ++line) {
      std::size_t found = dump.find(std::string("\n") + *line, at);
      ASSERT_NE(found, std::string::npos) << *line << dump;
      at = found + 1;
    }
    if (r.absent != nullptr) {
      EXPECT_EQ(dump.find(r.absent), std::string::npos) << dump;
    }
  }
}

// The Korean of a sentence through the whole program.
std::string translation(const char *sentence) {
  int code = -1;
  std::string out = vorlam_test::run_program(std::string("translate '") + sentence + "'", code);
  EXPECT_EQ(code, 0) << sentence;
  return out;
}

// Clauses joined by a conjunction, clauses whose Korean ending fixes their
// order and tense, "any" under a negated verb (the determiner 아무 and the
// particle 도) and "neither ... nor", through the whole program.
TEST(ShapingSentencesTest, SentencesInKorean) {
  struct Case {
    const char *id, *input, *expect;
  };
  const Case cases[] = {
      // A fronted concessive clause keeps its own past (왔지만, not 오지만);
      // a trailing one moves before the main subject, as its subject is
      // inside its word (비가 오다).
      {"concessive-fronted", "Although it rained, we went out.", "비가 왔지만 우리는 나갔습니다.\n"},
      {"concessive-trailing", "We went out although it rained.", "비가 왔지만 우리는 나갔습니다.\n"},
      // Before an adnominal connective the ending says the time: 은 후
      // is past by its 은 (온 후), 을 때까지 and 기 전에 take the plain
      // stem, 을 때 after "when" and a cause keep the clause's past (왔을
      // 때, 왔기 때문에, was 오기 때문에).
      {"after-fronted", "After he came, we ate.", "그가 온 후 우리는 먹었습니다.\n"},
      {"until-trailing", "We waited until he came.", "그가 올 때까지 우리는 기다렸습니다.\n"},
      {"before-fronted", "Before he came, we ate.", "그가 오기 전에 우리는 먹었습니다.\n"},
      {"when-fronted", "When he came, I was tired.", "그가 왔을 때 나는 피곤했습니다.\n"},
      {"because-fronted", "Because he came, we left.", "그가 왔기 때문에 우리는 떠났습니다.\n"},
      {"because-trailing", "We stayed home because it rained.", "비가 왔기 때문에 우리는 집에 머물렀습니다.\n"},
      // "if any": whether the thing is there (was 어떤으면); "any" before
      // its noun stays the determiner.
      {"if-any-alone", "Remove the old version, if any.", "있으면 오래된 버전을 제거하십시오.\n"},
      {"if-any-before-its-noun", "Close the file if any errors occur.", "어떤 오류가 발생하면 파일을 닫으십시오.\n"},
      // Two sentences joined by "and" or "but" after a comma: one sentence,
      // the first clause ending in -고 or -지만.
      {"and-between-clauses", "He opened the file, and she closed it.", "그는 파일을 열었고 그녀는 닫았습니다.\n"},
      {"but-between-clauses", "I tried, but it failed.", "나는 시도했지만 그것은 실패했습니다.\n"},
      {"negated-copula", "He is not a teacher.", "그는 교사가 아닙니다.\n"},
      {"any-file-under-negation", "I did not find any file.", "나는 아무 파일도 찾지 않았습니다.\n"},
      {"anybody-under-negation", "I did not see anybody.", "나는 아무도 보지 않았습니다.\n"},
      // "neither A nor B": 도 after each noun phrase, the predicate negated,
      // and no determiner of its own (was 어떤 Tom 도 Ann 오지 않았습니다).
      {"neither-nor-subject", "Neither Tom nor Ann came.", "Tom도 Ann도 오지 않았습니다.\n"},
      {"neither-nor-pronouns", "Neither he nor she came.", "그도 그녀도 오지 않았습니다.\n"},
      // "both" and "neither" before coordinated predicates leave no word:
      // the connective joins them (was 그리고 빠르고, 또한 전화하지).
      {"both-and-adjectives", "The tool is both fast and reliable.", "도구는 빠르고 신뢰할 수 있습니다.\n"},
      {"both-and-verbs", "He both sings and dances.", "그는 노래하고 춤춥니다.\n"},
      {"neither-nor-verbs", "He neither called nor wrote.", "그는 전화하지 않고 쓰지 않았습니다.\n"},
      // "rather than" between predicates is the ending of the one not
      // chosen, in its plain stem (was 운전했 기보다는, a word of its own).
      {"rather-than-verbs", "He walked rather than drove.", "그는 운전하기보다는 걸었습니다.\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(translation(c.input), c.expect);
  }
}

}  // namespace
