// Idioms end to end: the sentence translated on the data root that the build
// makes, so the idiom pass, the filled target and its restructuring in
// transfer all take part.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

// The translations of the sentences, one a line, in one run of the program.
std::vector<std::string> translate_lines(const std::vector<std::string> &sentences) {
  std::string input;
  for (const std::string &s : sentences) input += s + "\\n";
  int code = -1;
  std::istringstream out(vorlam_test::run_program("translate", code, input));
  EXPECT_EQ(code, 0);
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  return lines;
}

// A run of ASCII capitals, digits and underscores standing alone, as the
// names of slots and metas are written ("A", "NUM1", "ADJUNCT"); empty when
// the text has none. English words left untranslated ("Tom") are no names.
std::string meta_name_in(const std::string &text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80 || !(std::isalnum(c) || c == '_')) {
      ++i;
      continue;
    }
    std::size_t end = i;
    bool capital = false, lower = false;
    for (; end < text.size() && static_cast<unsigned char>(text[end]) < 0x80 &&
           (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_');
         ++end) {
      capital |= std::isupper(static_cast<unsigned char>(text[end])) != 0;
      lower |= std::islower(static_cast<unsigned char>(text[end])) != 0;
    }
    if (capital && !lower) return text.substr(i, end - i);
    i = end;
  }
  return "";
}

TEST(IdiomTranslateTest, MetaNameReaderFindsOnlyNames) {
  EXPECT_EQ(meta_name_in("그는 둘 NUM1 기다렸습니다."), "NUM1");
  EXPECT_EQ(meta_name_in("그들은 사람들을 나이 A 고용합니다."), "A");
  EXPECT_EQ(meta_name_in("[(ADJUNCT 벽"), "ADJUNCT");
  EXPECT_EQ(meta_name_in("Tom과 Ann은 왔습니다."), "");
  EXPECT_EQ(meta_name_in("3시간"), "");
}

// Each filled idiom gives its Korean with the filler in its place: the
// fragments must show in order, the faults that the idiom used to make must
// not show at all.
TEST(IdiomTranslateTest, FilledTargetsGiveTheirKorean) {
  struct Case {
    const char *sentence;
    std::vector<const char *> fragments;  // in this order
    std::vector<const char *> faults;
  };
  const std::vector<Case> cases = {
      // Phrasal verbs joined into one word, with a target that gives the object its particle.
      {"He leaned against the wall.", {"그는", "벽에 기댔습니다."}, {"벽을"}},
      {"She depends on her parents.", {"그녀는", "부모에 의존합니다."}, {"부모를"}},
      {"It depends on the weather.", {"날씨에 따라 다릅니다."}, {"날씨를"}},
      {"She looks after her brother.", {"그녀는", "형제를 돌봅니다."}, {}},
      // Slot idioms of several words: the filler is no longer lost.
      {"Take the cost into account.", {"비용을 고려하십시오."}, {}},
      {"We took the cost into account.", {"우리는", "비용을 고려했습니다."}, {}},
      {"He took part in the game.", {"그는", "게임에 참여했습니다."}, {}},
      {"He lives in Seoul.", {"그는", "서울에 삽니다."}, {}},
      // A slot may begin with a possessive pronoun.
      {"He depends on his parents.", {"그는", "부모에 의존합니다."}, {"부모를"}},
      {"He took care of his dog.", {"그는", "개를 돌봤습니다."}, {"주의"}},
      {"Select all files including their headers.", {"머리글을 포함하여", "선택하십시오."}, {"포함할"}},
      // After a comma the phrase of "including" is the idiom's, never the
      // bare preposition's, which has no Korean.
      {"The file, including its header, is saved.", {"머리글을 포함하여", "저장됩니다."}, {"including"}},
      {"Save the file, including its header.", {"머리글을 포함하여", "저장하십시오."}, {"including"}},
      // The verb after the filler is the one the noun phrase before the idiom
      // awaits, so the filler is no subject of a clause of its own.
      {"The file including the header is saved.", {"머리글을 포함하여 저장됩니다."}, {"포함할"}},
      {"The files including the folder are deleted.", {"폴더를 포함하여 삭제됩니다."}, {"포함할"}},
      {"The file including its header is saved.", {"파일은", "머리글을 포함하여 저장됩니다."}, {"포함할"}},
      {"The files including their headers are deleted.", {"파일은", "머리글을 포함하여 삭제됩니다."}, {"포함할"}},
      // A participle before the slot's noun leaves it a noun ("hidden
      // files"), so the phrase stays one with the command before it.
      {"Select all files, including hidden files.", {"숨겨진 파일을 포함하여 모든 파일을 선택하십시오."}, {"그리고", "그것은"}},
      {"Delete all files, including the hidden files.", {"파일을 포함하여 모든 파일을 삭제하십시오."}, {"그리고", "그것은"}},
      {"The young boy ran into the dark room.", {"소년은", "방에 부딪혔습니다."}, {"방을"}},
      // A duration is no object of "wait for", and "two" is not cut from "two hours".
      {"He waited for two hours.", {"그는", "두 시간", "기다렸습니다."}, {"둘", "시간을", "시간입니다"}},
      // Plain idioms of a verb: the whole phrase is one Korean verb.
      {"He kicked the bucket.", {"그는 죽었습니다."}, {"버킷"}},
      {"She made her way home.", {"그녀는 집으로 향했습니다."}, {"방법"}},
      // Verbs that share one object keep it shared.
      {"Open or close a file.", {"파일을 열거나 닫으십시오."}, {"열리거나"}},
      // "both A and B" joins its noun phrases with the connective and closes
      // them with 모두; the whole takes the case of its place in the clause,
      // as the object of a preposition too, and may fill another idiom's slot.
      {"Both Tom and Ann came.", {"Tom과 Ann 모두", "왔습니다."}, {"Both", "Ann은"}},
      // A subject closed by 모두 names every one of them and is no topic.
      {"Both Tom and Ann came.", {"Tom과 Ann 모두가 왔습니다."}, {"모두는"}},
      {"Both the computer and the device are connected.", {"컴퓨터와", "장치 모두가 연결되어 있습니다."}, {"모두는"}},
      {"I like both apples and oranges.", {"나는", "사과와", "모두를 좋아합니다."}, {}},
      {"The box for both Tom and Ann is heavy.", {"Tom과 Ann 모두를 위한 상자는", "무겁습니다."}, {"A를"}},
      {"Open both the text document and the spreadsheet.", {"텍스트 문서와", "스프레드시트 모두를 여십시오."}, {"Open"}},
      // A phrase after the last conjunct modifies the whole and stands
      // before it; it never comes between the conjuncts and 모두.
      {"You can design both cards and labels through the dialog.", {"통한 카드와 레이블 모두를", "디자인할"},
       {"레이블 그", "통한 모두"}},
      // A last conjunct that would leave a noun of its compound outside
      // ("vector" of "vector graphic data") makes no idiom: every word stays.
      {"It contains both bitmap and vector graphic data.", {"비트맵", "벡터", "데이터"}, {"모두"}},
  };
  std::vector<std::string> sentences;
  for (const Case &c : cases) sentences.push_back(c.sentence);
  const std::vector<std::string> lines = translate_lines(sentences);
  ASSERT_EQ(lines.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case &c = cases[i];
    SCOPED_TRACE(std::string(c.sentence) + " -> " + lines[i]);
    std::size_t at = 0;
    for (const char *f : c.fragments) {
      const std::size_t found = lines[i].find(f, at);
      EXPECT_NE(found, std::string::npos) << f;
      if (found != std::string::npos) at = found + 1;
    }
    for (const char *f : c.faults) EXPECT_EQ(lines[i].find(f), std::string::npos) << f;
  }
}

// Adverbial idioms with a flat target ("NUM1 시간 동안", "A 옆에", "A 을 위해"):
// the filler's Korean stands where the slot stood, with the particle in its
// shape after the filler; a number word takes the series of the noun it
// counts, digits join it. An adjective idiom's attributive word becomes the
// predicate under "be" (잘하는 → 잘합니다, 유용한 → 유용합니다, 친환경적인 →
// 친환경적입니다), and a negated existence after 수 is 없다.
TEST(IdiomTranslateTest, FlatTargetsPutTheFillerInPlaceOfTheSlot) {
  struct Case {
    const char *sentence, *korean;
  };
  const Case cases[] = {
      {"He waited for two hours.", "그는 두 시간 동안 기다렸습니다."},
      {"for two hours", "두 시간 동안"},
      {"He waited for 2 hours.", "그는 2시간 동안 기다렸습니다."},
      {"I waited for three days.", "나는 3일 동안 기다렸습니다."},
      {"Reply within two weeks.", "2주 이내에 회신하십시오."},
      {"The system restarts after five minutes.", "시스템은 5분 후에 다시 시작됩니다."},
      {"Place the cursor next to the word.", "단어 옆에 커서를 놓으십시오."},
      {"Sort the list according to the date.", "목록을 날짜에 따라 분류하십시오."},
      {"Set the margin relative to the page.", "페이지를 기준으로 여백을 설정하십시오."},
      {"Select all files including hidden files.", "모든 파일을 숨겨진 파일을 포함하여 선택하십시오."},
      {"He worked for the benefit of the company.", "그는 회사를 위해 일했습니다."},
      {"From the point of view of users, this is good.", "사용자의 관점에서 이것은 좋습니다."},
      {"He spoke on behalf of the team.", "그는 팀을 대표하여 말했습니다."},
      {"He is good at math.", "그는 수학을 잘합니다."},
      {"He is not good at math.", "그는 수학을 잘하지 않습니다."},
      {"The tool is useful for the file.", "도구는 파일에 유용합니다."},
      {"The project is environmentally friendly.", "프로젝트는 친환경적입니다."},
      {"He is able to come.", "그는 올 수 있습니다."},
      {"He is not able to come.", "그는 올 수 없습니다."},
      {"He was never able to swim.", "그는 수영할 수 없었습니다."},
      {"The project is not environmentally friendly.", "프로젝트는 친환경적이지 않습니다."},
      // An idiom built round its adjective ("too ADJ TO_INF") has that
      // adjective as its predicate, the infinitive before it.
      {"The box is too heavy to carry.", "상자는 운반하기에는 너무 무겁습니다."},
      {"The water is too cold to drink.", "물은 마시기에는 너무 차갑습니다."},
      // With an impersonal "it" the filler keeps its weather reading.
      {"It is too cold to go out.", "나가기에는 너무 춥습니다."},
      {"It is too hot to swim.", "수영하기에는 너무 덥습니다."},
  };
  std::vector<std::string> sentences;
  for (const Case &c : cases) sentences.push_back(c.sentence);
  const std::vector<std::string> lines = translate_lines(sentences);
  ASSERT_EQ(lines.size(), std::size(cases));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(cases[i].sentence);
    EXPECT_EQ(lines[i], cases[i].korean);
  }
}

// Sentences over idioms of every kind the dictionaries hold: structured and
// flat targets, slots of nouns, numbers, clauses and noun heads. No slot or
// meta name may reach the Korean.
TEST(IdiomTranslateTest, NoSlotNameReachesTheKorean) {
  const std::vector<std::string> sentences = {
      "He leaned against the wall.",
      "She depends on her parents.",
      "She looks after her brother.",
      "Take the cost into account.",
      "He waited for two hours.",
      "I waited for three days.",
      "They hire people regardless of age.",
      "He took part in the game.",
      "He took care of the dog.",
      "We abide by the rules.",
      "I look forward to seeing you.",
      "The impact of the change was large.",
      "He described the lack of water.",
      "Click on the link.",
      "He applied for the job.",
      "He kicked the bucket.",
      "He is not able to come.",
      "He ran into an old friend.",
      "He came back to his old home.",
      "Both Tom and Ann came.",
      "The box for both Tom and Ann is heavy.",
      "I wrote a letter for both Tom and Ann.",
  };
  const std::vector<std::string> lines = translate_lines(sentences);
  ASSERT_EQ(lines.size(), sentences.size());
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    SCOPED_TRACE(sentences[i] + " -> " + lines[i]);
    EXPECT_FALSE(lines[i].empty());
    EXPECT_EQ(meta_name_in(lines[i]), "");
  }
}

}  // namespace
