// Whole sentences through parsing, the post-parse step and transfer: the
// transferred tree must hold the Korean word, function word and relation that
// the step chose for each constituent (the definite 그 is left out).
#include <gtest/gtest.h>

#include <string>

#include "support/run_program.h"

namespace {

TEST(PostparseRowsTest, TransferredTreesCarryTheChosenKorean) {
  struct Case {
    const char *sentence;
    const char *pieces[3];  // in the order of the dump; null ends the list early
  };
  const Case cases[] = {
      {"He lives in Seoul.", {"DECL VERB kword=살 ", "  SUBJ PRON kword=그 ", "  ADJUNCT NOUN kword=서울 fword=에 "}},
      {"He studies in the library.", {"DECL VERB kword=공부하 ", "  ADJUNCT NOUN kword=", " fword=에서 name=library "}},
      // The duration idiom "for NUM1 hours": the number in the counter's series, the counted noun apart.
      {"He waited for two hours.",
       {"DECL VERB kword=기다리 ", "  MODS ADV kword=동안 ", "    NUM1_NODE NOUN kword=두 fword=\" 시간\" "}},
      {"He died in 1999.", {"  ADJUNCT NOUN kword=1999년 fword=에 ", nullptr, nullptr}},
      {"It rose to 20%.", {"DECL VERB kword=오르 ", "  ADJUNCT NOUN kword=20% fword=까지 ", nullptr}},
      {"He came from Seoul to Busan.",
       {"DECL VERB kword=오 ", "  ADJUNCT NOUN kword=서울 fword=에서 ", " fword=으로 name=Busan "}},
      {"He gave the book to her.", {"DECL VERB kword=주 ", "  OBJ NOUN kword=책 ", " PRON kword=그녀 fword=에게 "}},
      {"I met a friend of mine.", {"  OBJ NOUN kword=\"내 친구\" name=friend ", nullptr, nullptr}},
      {"I visited the uncle's house.", {"  OBJ NOUN kword=집 ", "    POSS NOUN kword=삼촌의 ", nullptr}},
      {"I want the red one.", {"  OBJ NOUN kword=것 name=one ", "    AMODS ADJ kword=빨갛 ", nullptr}},
      {"I met a taller boy.", {"  OBJ NOUN kword=소년 ", "    AMODS ADJ kword=\"키가 큰\" ", "      MODS NOUN kword=더 "}},
      {"I met the tallest boy.",
       {"  OBJ NOUN kword=소년 ", "    AMODS ADJ kword=\"키가 큰\" ", "      MODS NOUN kword=가장 "}},
      // Constructions that a particle cannot render: a Korean word of its own
      // with the object as its complement, or a verb ending.
      {"She drank tea instead of coffee.", {" NOUN kword=대신 fword=에 ", "      COMP NOUN kword=커피 ", nullptr}},
      {"He opened the door without a key.", {" ADV kword=없이 ", "      COMP NOUN kword=열쇠 ", nullptr}},
      {"He left without paying the bill.", {"  ADJUNCT VERB kword=내 fword=\"지 않고\" ", nullptr, nullptr}},
      {"They hire people regardless of age.", {" NOUN kword=나이 fword=\"과 관계없이\" ", nullptr, nullptr}},
      {"Hurry up and you will catch the bus.",
       {"IMPR VERB kword=서두르 ", "  MODS ADV kword=그러면 ", "  DECL VERB kword=타 "}},
      // The comma must not make the imperative the clause's subject.
      {"Hurry up, and you will catch the bus.",
       {"IMPR VERB kword=서두르 ", "  MODS CONJ kword=그러면 ", "  DECL VERB kword=타 "}},
      {"Hurry up, or you will miss the bus.",
       {"IMPR VERB kword=서두르 ", "  MODS CONJ kword=\"그렇지 않으면\" ", "  DECL VERB kword=놓치 "}},
      // A particle that opens a phrase of time is a preposition, not part of
      // a phrasal verb ("come_in A" would be 제공되다); alone it joins.
      {"He came in 1999.", {"DECL VERB kword=오 name=come ", "  ADJUNCT NOUN kword=1999년 fword=에 ", nullptr}},
      {"He came in the morning.", {"DECL VERB kword=오 name=come ", "  ADJUNCT NOUN kword=아침 fword=에 ", nullptr}},
      {"He came in.", {"DECL VERB kword=들어오 name=come_in ", nullptr, nullptr}},
      // The grammar makes the agent of a passive its subject, and generation
      // keeps an animate agent before an inanimate object active (소년이
      // 창문을 깼다); the object chooses the verb's meaning.
      {"The window was broken by the boy.",
       {"DECL VERB kword=깨 name=break ", "  OBJ NOUN kword=창문 ", "  SUBJ NOUN kword=소년 name=boy surface=boy eword=by "}},
      // A toolbar is a place on the screen, not a wall to hang things on.
      {"Click the icon on the toolbar.",
       {"IMPR VERB kword=클릭하 ", "  OBJ NOUN kword=아이콘 ", " NOUN kword=\"도구 모음\" fword=의 "}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    int code = -1;
    std::string out = vorlam_test::run_program(std::string("transfer --postparse \"") + c.sentence + "\"", code);
    EXPECT_EQ(code, 0);
    std::size_t at = out.find("== transferred\n");
    ASSERT_NE(at, std::string::npos) << out;
    for (const char *piece : c.pieces) {
      if (piece == nullptr) break;
      std::size_t found = out.find(piece, at);
      ASSERT_NE(found, std::string::npos) << piece << "\n" << out.substr(out.find("== transferred\n"));
      at = found + 1;
    }
  }
}

// The sentences as the reader sees them: the postpositions the step chose,
// with the blank a noun-led one keeps and the particle shape after a vowel.
TEST(PostparseRowsTest, TranslationsSpaceAndShapeThePostpositions) {
  struct Case { const char *sentence, *expect; };
  const Case cases[] = {
      {"He waited for two hours.", "그는 두 시간 동안 기다렸습니다.\n"},
      {"He waited in front of the station.", "그는 역 앞에서 기다렸습니다.\n"},
      {"He sat behind the door.", "그는 문 뒤에 앉았습니다.\n"},
      {"It rose to 20%.", "그것은 20%까지 올랐습니다.\n"},
      {"He is a man without a car.", "그는 자동차가 없는 남자입니다.\n"},
      {"He is a man without money.", "그는 돈이 없는 남자입니다.\n"},
      {"He came in 1999.", "그는 1999년에 왔습니다.\n"},
      {"Open the door and close the window.", "문을 열고 창을 닫으십시오.\n"},
      {"He came in.", "그는 들어왔습니다.\n"},
      {"Click the icon on the toolbar.", "도구 모음의 아이콘을 클릭하십시오.\n"},
      // A verb taken for a noun after a fronted phrase and a comma begins an
      // imperative; the phrase's postposition stays with it.
      {"In the list, click the file.", "목록에서 파일을 클릭하십시오.\n"},
      {"In the list, double-click the file.", "목록에서 파일을 더블 클릭하십시오.\n"},
      // So does one taken for an adjective ("open the file" is no adjective
      // phrase): the command is kept, not set aside.
      {"In the list, open the file.", "목록에서 파일을 여십시오.\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    int code = -1;
    std::string out = vorlam_test::run_program(std::string("translate \"") + c.sentence + "\"", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, c.expect);
  }
}

}  // namespace
