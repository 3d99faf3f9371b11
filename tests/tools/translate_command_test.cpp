// The translate command end to end: the program, on the data root that the
// build makes from data/.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/run_program.h"

namespace {

// Runs the inputs through one program, which must succeed with a line for
// each, and hands each line with its input's index to check.
template <typename Check>
void check_each_line(const std::string &args, const std::vector<std::string> &inputs, Check check) {
  int code = -1;
  const std::vector<std::string> outs = vorlam_test::run_program_lines(args, inputs, code);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(outs.size(), inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    SCOPED_TRACE(inputs[i]);
    check(i, outs[i]);
  }
}

// Runs the rows of a table (each with its input and the Korean it expects)
// through one program and checks each row's line of output.
template <typename Case, std::size_t N>
void expect_translations(const std::string &args, const Case (&cases)[N]) {
  std::vector<std::string> inputs;
  for (const Case &c : cases) inputs.emplace_back(c.input);
  check_each_line(args, inputs, [&](std::size_t i, const std::string &out) { EXPECT_EQ(out, cases[i].expect); });
}

// Runs the rows of a table (each with its input and the Korean it expects in
// the general field and in the computer field) through both fields.
template <typename Case, std::size_t N> void expect_general_and_computer(const Case (&cases)[N]) {
  std::vector<std::string> inputs;
  for (const Case &c : cases) inputs.emplace_back(c.input);
  check_each_line("translate", inputs, [&](std::size_t i, const std::string &out) { EXPECT_EQ(out, cases[i].general); });
  check_each_line("translate --field computer", inputs,
                  [&](std::size_t i, const std::string &out) { EXPECT_EQ(out, cases[i].computer); });
}

// Runs the rows of a table (each with its field, its input and the Korean it
// expects) through one program per field, over that field's rows.
template <typename Case, std::size_t N> void expect_translations_by_field(const Case (&cases)[N]) {
  std::map<std::string, std::vector<const Case *>> by_field;
  for (const Case &c : cases) by_field[c.field].push_back(&c);
  for (const auto &[field, rows] : by_field) {
    SCOPED_TRACE(field);
    std::vector<std::string> inputs;
    for (const Case *c : rows) inputs.emplace_back(c->input);
    check_each_line("translate --field " + field, inputs,
                    [&](std::size_t i, const std::string &out) { EXPECT_EQ(out, rows[i]->expect); });
  }
}

TEST(TranslateCommandTest, ArgumentsAndStandardInput) {
  struct Case {
    const char *id, *args, *input, *expect;
    int code;
  };
  const Case cases[] = {
      // A sentence divided at its commas: each part translated, joined by
      // the connective of its conjunction.
      {"arguments-are-one-sentence", "translate He came, and, she left.", "",
       "그는 왔습니다. 그리고, 그녀는 떠났습니다.\n", 0},
      {"stdin-lines", "translate --field computer", "Stay, or, leave.\\nTry, but, fail.\\n",
       "머무르십시오. 또는, 떠나십시오.\n시도하십시오. 그러나, 실패하십시오.\n", 0},
      // Short parts of web pages come from the pre-translation table.
      {"table-phrase", "translate 'Contact us'", "", "문의하기\n", 0},
      {"table-phrases-divided", "translate 'Home; Contact us'", "", "홈; 문의하기\n", 0},
      // A heading that opens with a noun which is also a verb stays a noun
      // phrase; a command whose verb takes its preposition, or whose object
      // goes without saying, stays a command.
      {"heading-of", "translate --field computer 'Size of the icons.'", "", "아이콘의 크기\n", 0},
      {"heading-between", "translate --field computer 'Border between the two panes.'", "",
       "창 두 개 사이의 테두리\n", 0},
      {"heading-for", "translate --field computer 'Label for the button.'", "", "버튼의 레이블\n", 0},
      {"command-verb-takes-on", "translate --field computer 'Click on the link.'", "", "링크를 클릭하십시오.\n", 0},
      {"command-as-likely-as-noun", "translate --field computer 'Jump between the areas.'", "",
       "영역 사이로 이동하십시오.\n", 0},
      {"command-to-adjunct", "translate --field computer 'Copy to the clipboard.'", "",
       "클립보드까지 복사하십시오.\n", 0},
      // A month whose name is also a modal verb is read as the month.
      {"month-may", "translate 'He left in May.'", "", "그는 5월에 떠났습니다.\n", 0},
      {"no-letters", "translate '?!'", "", "?!\n", 0},
      // "versus", "vs" and "vs." are one preposition, rendered from the data of "vs".
      {"versus-compare", "translate 'Compare sales versus costs.'", "", "비용과 판매를 비교하십시오.\n", 0},
      {"vs-compare", "translate 'Compare sales vs costs.'", "", "비용과 판매를 비교하십시오.\n", 0},
      // "unto" and "nearer" read the data of "to" and "near" (the English stayed in the Korean).
      {"unto-give", "translate 'Give it unto him.'", "", "그에게 그것을 주십시오.\n", 0},
      {"nearer-move", "translate 'Move the chair nearer the window.'", "", "창 가까이에 의자를 옮기십시오.\n", 0},
      {"vs-dot-compare", "translate 'Compare sales vs. costs.'", "", "비용과 판매를 비교하십시오.\n", 0},
      {"versus-usage-example", "translate 'He fought versus the champion.'", "", "그는 챔피언과 싸웠습니다.\n", 0},
      // "aging" of a person is 나이 들다, of a thing 노후하다.
      {"aging-person", "translate 'His parents are aging.'", "", "그의 부모는 나이 듭니다.\n", 0},
      {"aging-thing", "translate 'The building is aging.'", "", "건물은 노후합니다.\n", 0},
      {"bad-field", "translate --field cooking Hello", "", "", 2},
      {"missing-root", "translate --data /nonexistent/root Hello", "",
       "SYSDIAG: cannot find the VORLAM configuration file '/nonexistent/root/mirvo-data/vl-sys.ini'.\n"
       "SYSDIAG: run 'config' utility first.\n",
       1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    EXPECT_EQ(vorlam_test::run_program(c.args, code, c.input), c.expect);
    EXPECT_EQ(code, c.code);
  }
}

// Known faults, checked to be there still: a guarded character inside an
// English word is a KS C 5601 placeholder, and while that word stands as its
// own Korean in the transferred tree, the working form of generation cannot
// hold it: the placeholder comes back mangled ("café! “red하 box”"). They go
// once transfer writes the meanings (or converts what it copies).
TEST(TranslateCommandTest, KnownFaultsOfGuardedCharactersInGeneratedWords) {
  struct Case {
    const char *id, *args, *intended;
  };
  const Case cases[] = {
      {"guarded-characters-come-back", "translate 'Caf\xC3\xA9 \xE2\x80\x9Cred box\xE2\x80\x9D'",
       "Caf\xC3\xA9 \xE2\x80\x9Cred box\xE2\x80\x9D\n"},
      // A quote that opens on a verb is no quotation: the engine blanks it,
      // and the curly quotes come back where they stood.
      {"quote-before-verb", "translate 'Caf\xC3\xA9 \xE2\x80\x9Cquoted text\xE2\x80\x9D'",
       "Caf\xC3\xA9 \xE2\x80\x9Cquoted text\xE2\x80\x9D\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    const std::string out = vorlam_test::run_program(c.args, code, "");
    EXPECT_EQ(code, 0);
    EXPECT_NE(out, c.intended) << "the fault is mended: move the row back to ArgumentsAndStandardInput";
    EXPECT_NE(out.find("!"), std::string::npos) << out;  // the mangled placeholder
  }
}

}  // namespace

namespace {

TEST(TokensCommandTest, WordTableShowsTagProbabilities) {
  int code = -1;
  std::string out = vorlam_test::run_program("tokens He saw it.", code);
  EXPECT_EQ(code, 0);
  std::string::size_type saw = out.find("Word is = saw\n");
  ASSERT_NE(saw, std::string::npos) << out;
  EXPECT_NE(out.find("pos is   == VBD\n", saw), std::string::npos);
  EXPECT_NE(out.find("prob is == 0.952941\n", saw), std::string::npos);  // 81 of the 85 counts of "saw"
}

}  // namespace

namespace {

// The entries of the built data root, printed in UTF-8.
TEST(LookupCommandTest, PrintsEntriesOfTheBuiltDictionaries) {
  struct Case { const char *id, *args, *expect; int code; };
  const Case cases[] = {
      {"verb", "lookup add --category verb", "\"add\" (vb)\nvt ( 추가하다 <더하다> )\n* 더하다 (number 수) (value 값)\n", 0},
      {"prep", "lookup --category prep at", "\"at\" (prp)\nVERB ** 에 (~) (TIME)\n", 0},
      {"noun-tree", "lookup data", "\"data\" (nn)\n( 데이터 <자료> )\n# data source :\n  1) 데이터 원본\n", 0},
      {"missing", "lookup zzzz", "\"zzzz\" is not in the nn dictionary\n", 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    int code = -1;
    std::string out = vorlam_test::run_program(c.args, code);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(out.rfind(c.expect, 0), 0u) << out;
  }
}

}  // namespace

namespace {

// A pattern's elements, and the idiom senses of a verb's entry.
TEST(PatternCommandTest, ShowsElementsAndIdiomSenses) {
  int code = -1;
  EXPECT_EQ(vorlam_test::run_program("pattern 'take NOUN1 into account (VERB)'", code),
            "0\tword\ttake\n1\tslot\tNOUN1\n\tcategory 1021, slot kind 1, chart category 305, lexical\n"
            "2\tword\tinto\n3\tword\taccount\n4\tword\t(VERB)\n");
  EXPECT_EQ(code, 0);
  std::string out = vorlam_test::run_program("lookup take --category verb", code);
  EXPECT_EQ(code, 0);
  EXPECT_NE(out.find("# ^take NOUN1 into account :\n  1) [(OBJ NOUN1/을) 고려하다<VERB>]\n"), std::string::npos) << out;
}

// The field dictionary decides between the general sense of a word and the
// one software uses; a word only software uses stands in the general
// dictionary (and, when the English word lists lack it, in the base
// dictionary's software words), so every field has it.
TEST(TranslateCommandTest, FieldDictionaryChoosesTheMeaning) {
  struct Case {
    const char *field, *input, *expect;
  };
  const Case cases[] = {
      {"general", "The driver stopped.", "운전자는 멈췄습니다.\n"},
      {"computer", "The driver stopped.", "드라이버는 멈췄습니다.\n"},
      {"general", "The cell divides.", "세포는 나뉩니다.\n"},
      {"computer", "The cell divides.", "셀은 나뉩니다.\n"},
      {"computer", "Save the file.", "파일을 저장하십시오.\n"},
      // A machine is a computer only where software is spoken of.
      {"general", "The machine is on the table.", "기계는 탁자 위에 있습니다.\n"},
      {"computer", "The file is on your machine.", "파일은 컴퓨터에 있습니다.\n"},
      {"computer", "Select the fax machine.", "팩스기를 선택하십시오.\n"},
      {"general", "Click the submenu.", "하위 메뉴를 클릭하십시오.\n"},
      {"computer", "Click the submenu.", "하위 메뉴를 클릭하십시오.\n"},
      // A noun of software in the general dictionary serves every field: the
      // computer field needs no entry of its own for it.
      {"general", "Abort the download.", "다운로드를 중단하십시오.\n"},
      {"computer", "Abort the download.", "다운로드를 중단하십시오.\n"},
      // A pager is a program that pages output, not the radio of general
      // texts; a log file grows as a size does (커지다) where a company grows
      // (성장하다); the nouns that only software gives a reading of (들여쓰기,
      // 압축 해제) are found in the field alone.
      {"general", "The pager beeped twice.", "호출기는 두 번 삐 소리를 냈습니다.\n"},
      {"computer", "The pager shows the output.", "페이저는 출력을 표시합니다.\n"},
      {"general", "The company grows quickly.", "회사는 빠르게 성장합니다.\n"},
      {"computer", "The log file grows quickly.", "로그 파일은 빠르게 커집니다.\n"},
      {"computer", "The indentation of the paragraph is too large.", "단락의 들여쓰기는 너무 큽니다.\n"},
      {"computer", "Decompression needs more memory.", "압축 해제에 더 많은 메모리가 필요합니다.\n"},
      // "axes" is the plural of ax and of axis: software texts mean a chart's
      // axes (see AxesOfChartsInTheComputerField), other texts the tools.
      {"general", "The axes are red.", "도끼는 빨갛습니다.\n"},
      // Compounds of the field's entries that their parts would spoil: a
      // column's 번호, not 숫자; a count's 최대 개수.
      {"computer", "Enter the column number.", "열 번호를 입력하십시오.\n"},
      {"computer", "Set the maximum number of connections.", "연결의 최대 개수를 설정하십시오.\n"},
      {"computer", "The string contains an invalid escape sequence.",
       "문자열은 잘못된 이스케이프 시퀀스를 포함합니다.\n"},
      // A corner named by two sides (왼쪽 아래), where "left" alone would be a
      // verb's past, means the same in every text: the general entry holds
      // it, and the field entry of "top" does not hide it.
      {"general", "Move the bottom left corner.", "왼쪽 아래 모서리를 이동하십시오.\n"},
      {"computer", "Click the top right button.", "오른쪽 위 버튼을 클릭하십시오.\n"},
      // A compound can stand under its second word: mount point 마운트 위치.
      {"computer", "Create the mount point first.", "먼저 마운트 위치를 만드십시오.\n"},
      // Compounds of office and help texts that Korean software names as one
      // term: a database's foreign table and a drawing's guide line only in
      // this field; the rest mean the same in every text (여러 슬라이드 of a
      // presentation, 제본용 여백, 고대비).
      {"computer", "Create a foreign table.", "외부 테이블을 만드십시오.\n"},
      {"general", "Create a foreign table.", "외국 탁자를 만드십시오.\n"},
      {"computer", "Move the guide line.", "안내선을 이동하십시오.\n"},
      {"computer", "Choose a line type.", "선 유형을 선택하십시오.\n"},
      {"computer", "Switch to slide sorter view.", "여러 슬라이드 보기로 전환하십시오.\n"},
      {"general", "The gutter margin is wide.", "제본용 여백은 넓습니다.\n"},
      {"general", "Set the optimal row height.", "최적 행 높이를 설정하십시오.\n"},
      {"general", "Remove the top border.", "위쪽 테두리를 제거하십시오.\n"},
      {"general", "Turn on high contrast.", "고대비를 켜십시오.\n"},
      {"general", "Select the character set.", "문자 집합을 선택하십시오.\n"},
      {"computer", "Refresh the materialized view.", "구체화된 뷰를 새로 고치십시오.\n"},
      {"general", "Set the lower limit.", "하한을 설정하십시오.\n"},
      {"general", "Use goal seek.", "목푯값 찾기를 사용하십시오.\n"},
      {"general", "The clockwise direction is the default.", "시계 방향은 기본값입니다.\n"},
      {"general", "Open the media player.", "미디어 플레이어를 여십시오.\n"},
      {"computer", "Draw a separator line.", "구분선을 그으십시오.\n"},
      {"computer", "Open the line properties.", "선 속성을 여십시오.\n"},
      {"general", "The empty set has no elements.", "공집합에는 요소가 없습니다.\n"},
      // A form's first and last name are 이름 and 성 in this field only:
      // elsewhere the first name in a list is as often the one that comes first.
      {"computer", "Enter your first name and last name.", "이름과 성을 입력하십시오.\n"},
      {"computer", "Enter your first and last name.", "이름과 성을 입력하십시오.\n"},
      {"general", "Read the first name in the list.", "목록의 첫 번째 이름을 읽으십시오.\n"},
      // A straight or curved line connector is a connector, not a line.
      {"computer", "Draw a straight line connector.", "직선 연결자를 그리십시오.\n"},
      // A manual page transition is one made by hand.
      {"computer", "Set a manual page transition.", "수동 페이지 전환을 설정하십시오.\n"},
      // A worksheet is a spreadsheet's 워크시트 only here; a school's 학습지 elsewhere.
      {"computer", "Insert a worksheet.", "워크시트를 삽입하십시오.\n"},
      {"general", "The teacher handed out a worksheet.", "교사는 학습지를 나누어 줬습니다.\n"},
      // Verbs and adjectives of software that the English word lists lack.
      {"general", "Double-click the icon.", "아이콘을 더블 클릭하십시오.\n"},
      {"general", "Deselect the checkbox.", "확인란을 선택 해제하십시오.\n"},
      {"general", "The file is read-only.", "파일은 읽기 전용입니다.\n"},
      {"general", "Use a predefined style.", "미리 정의된 스타일을 사용하십시오.\n"},
      {"general", "Create a bulleted list.", "글머리 기호 목록을 만드십시오.\n"},
      {"computer", "Paste the unformatted text.", "서식이 없는 텍스트를 붙여넣으십시오.\n"},
      {"computer", "Unvisited links are blue.", "방문하지 않은 링크는 파랗습니다.\n"},
      {"general", "Remove the whitespace.", "공백 문자를 제거하십시오.\n"},
      {"computer", "Apply strikethrough to the text.", "텍스트에 취소선을 적용하십시오.\n"},
      {"computer", "Unhide the sheet.", "시트를 숨기기 취소하십시오.\n"},
      {"computer", "Ungroup the objects.", "개체를 그룹 해제하십시오.\n"},
      {"computer", "The sheet was unhidden.", "시트는 숨기기 취소되었습니다.\n"},
      {"computer", "Unprotect the sheet.", "시트를 보호 해제하십시오.\n"},
      {"computer", "Unpin the tab.", "탭을 고정 해제하십시오.\n"},
      {"computer", "Extract the archive.", "아카이브를 압축 해제하십시오.\n"},
      {"computer", "Extract the text from the file.", "파일에서 텍스트를 추출하십시오.\n"},
      {"general", "Extract the data.", "데이터를 추출하십시오.\n"},
      {"computer", "Rebase the branch.", "브랜치를 리베이스하십시오.\n"},
      {"computer", "Start an interactive rebase.", "대화형 리베이스를 시작하십시오.\n"},
      {"computer", "Unset the variable.", "변수를 설정 해제하십시오.\n"},
      {"computer", "The variable was unset.", "변수는 설정 해제되었습니다.\n"},
      {"computer", "Break the link.", "링크를 끊으십시오.\n"},
      {"computer", "Do not break the rule.", "규칙을 어기지 마십시오.\n"},
      {"computer", "Snap the object to the grid.", "격자에 개체를 맞추십시오.\n"},
      {"general", "Snap the window to the edge.", "가장자리에 창을 맞추십시오.\n"},
      {"computer", "Convert to curve.", "곡선으로 변환하십시오.\n"},
      // The spreadsheet tool is the capitalised name; a detective in lower case
      // stays a person in this field too.
      {"computer", "Open the Detective.", "추적을 여십시오.\n"},
      {"computer", "The detective found the thief.", "탐정은 도둑을 찾았습니다.\n"},
      {"general", "The detective found the thief.", "탐정은 도둑을 찾았습니다.\n"},
      // The sender's address of envelopes and labels, as the office help has it,
      // in this field too.
      {"computer", "Print the return address on the envelope.", "봉투에 반송 주소를 인쇄하십시오.\n"},
      // Compounds of the field's entries that their parts would spoil.
      {"computer", "Choose the cap style.", "캡 스타일을 선택하십시오.\n"},
      {"general", "Choose the cap style.", "모자 스타일을 선택하십시오.\n"},
      {"computer", "Edit the master slide.", "슬라이드 마스터를 편집하십시오.\n"},
      {"computer", "Read the release notes.", "릴리스 노트를 읽으십시오.\n"},
      {"computer", "Set the loop count.", "반복 횟수를 설정하십시오.\n"},
      {"general", "Use a cross join.", "교차 조인을 사용하십시오.\n"},
      // The economy field: its nouns, a compound that its first meaning would
      // spoil (시장 주식), and verbs chosen by their subject.
      {"general", "He has an interest in art.", "그는 미술에 대한 관심이 있습니다.\n"},
      {"economy", "Interest on the loan is high.", "대출에 대한 이자는 높습니다.\n"},
      {"economy", "The company lost market share.", "회사는 시장 점유율을 잃었습니다.\n"},
      {"economy", "The unemployment rate rose.", "실업률은 올랐습니다.\n"},
      {"general", "The firms merged.", "회사는 합쳐졌습니다.\n"},
      {"economy", "The firms merged.", "회사는 합병했습니다.\n"},
      {"general", "The yen weakened.", "엔은 약해졌습니다.\n"},
      {"economy", "The yen weakened.", "엔은 약세를 보였습니다.\n"},
      {"economy", "The unicorn raised money.", "유니콘 기업은 돈을 조달했습니다.\n"},
      {"economy", "Market capitalization rose.", "시가 총액은 올랐습니다.\n"},
      // The politics field: nouns (정당, 하원, 야당), a contest won or lost
      // "in" (에서), a verb joined with its particle (run_for), frames chosen
      // by the object (a bill is introduced 발의하다, a nominee confirmed
      // 인준하다), a particle of its own (법안에 거부권을 행사하다), and the
      // general frames a field sense must keep (pass the salt).
      {"politics", "The party won the election.", "정당은 선거에서 승리했습니다.\n"},
      {"politics", "They lost the election.", "그들은 선거에서 패배했습니다.\n"},
      {"politics", "The bill passed the House.", "법안은 하원을 통과했습니다.\n"},
      {"politics", "The bill passed.", "법안은 통과되었습니다.\n"},
      {"politics", "She will run for president.", "그녀는 대통령에 출마할 것입니다.\n"},
      // Outside a manual "will" is what is to come, said in the future
      // (a manual says what the program does in the present).
      {"general", "The city will build a new bridge.", "도시는 새 다리를 건설할 것입니다.\n"},
      {"general", "The price of bread will rise.", "빵의 가격은 오를 것입니다.\n"},
      {"computer", "The list will be sorted.", "목록은 정렬됩니다.\n"},
      {"politics", "The opposition party won.", "야당은 승리했습니다.\n"},
      {"general", "The senator introduced a bill.", "상원 의원은 법안을 도입했습니다.\n"},
      {"politics", "The senator introduced a bill.", "상원 의원은 법안을 발의했습니다.\n"},
      {"general", "The Senate confirmed the nominee.", "상원은 후보자를 확인했습니다.\n"},
      {"politics", "The Senate confirmed the nominee.", "상원은 후보자를 인준했습니다.\n"},
      {"politics", "The president vetoed the bill.", "대통령은 법안에 거부권을 행사했습니다.\n"},
      {"politics", "The minister tabled a motion.", "장관은 동의를 상정했습니다.\n"},
      {"politics", "Pass the salt.", "소금을 건네십시오.\n"},
      {"general", "The protectorate declared independence.", "보호령은 독립을 선언했습니다.\n"},
      // The weather field (code 80): the cloud base, not a room's ceiling,
      // and the readings of an observation; a thunderbolt is 벼락 only here.
      {"general", "The ceiling is low.", "천장은 낮습니다.\n"},
      {"80", "The ceiling is low.", "운고는 낮습니다.\n"},
      {"80", "The station pressure fell.", "현지 기압은 떨어졌습니다.\n"},
      {"80", "The wet bulb temperature rose.", "습구 온도는 올랐습니다.\n"},
      {"80", "A thunderbolt hit the tree.", "벼락이 나무를 쳤습니다.\n"},
      // Telecommunications (88), atomic energy (84) and patents (86): a word
      // the field renders otherwise (공진, 소결체, 전제부, 담체), a compound of
      // the field's entry that its parts would spoil (반사 손실, 공중 피폭, 상면),
      // and the general sense beside it.
      {"general", "The resonance is strong.", "공명은 강합니다.\n"},
      {"88", "The resonance is strong.", "공진은 강합니다.\n"},
      {"88", "The equalizer removes the distortion.", "등화기는 왜곡을 제거합니다.\n"},
      {"88", "The engineers measured the return loss.", "엔지니어는 반사 손실을 측정했습니다.\n"},
      {"88", "The envelope detector is simple.", "포락선 검파기는 간단합니다.\n"},
      // A subscriber's churn rate is 해지율 only here; a kind of wave, a
      // receiver's figure and a fibre's dispersion are the field's compounds;
      // a word of the word list's new ones serves every field.
      {"general", "The churn rate fell.", "이탈률은 떨어졌습니다.\n"},
      {"88", "The churn rate fell.", "해지율은 떨어졌습니다.\n"},
      {"88", "Subscriber churn increased.", "가입자 이탈은 증가했습니다.\n"},
      {"88", "The standing wave ratio is high.", "정재파비는 높습니다.\n"},
      {"88", "The receiver sensitivity is low.", "수신 감도는 낮습니다.\n"},
      {"88", "Chromatic dispersion limits the distance.", "색분산은 거리를 제한합니다.\n"},
      {"general", "The sideband is narrow.", "측파대는 좁습니다.\n"},
      // "circuit" is a subscriber's 회선 here, but a short circuit is the
      // engineer's 단락, and the everyday 합선 of a general text.
      {"88", "A short circuit occurred.", "단락이 발생했습니다.\n"},
      {"general", "A short circuit occurred.", "합선이 발생했습니다.\n"},
      {"88", "The carrier recovery failed.", "반송파 복원은 실패했습니다.\n"},
      {"88", "The call charge is high.", "통화료는 높습니다.\n"},
      // An impulse is 임펄스 only here; a local loop is the subscriber's line.
      {"general", "He felt a strong impulse.", "그는 강한 충동을 느꼈습니다.\n"},
      {"88", "The impulse response is short.", "임펄스 응답은 짧습니다.\n"},
      {"88", "The local loop is copper.", "가입자 선로는 구리입니다.\n"},
      {"general", "The matched filter is optimal.", "정합 필터는 최적입니다.\n"},
      // A data link's rate is its 전송률 in every text, not the 비율 of rate.
      {"88", "The bit rate is high.", "비트 전송률은 높습니다.\n"},
      {"general", "The data rate is low.", "데이터 전송률은 낮습니다.\n"},
      {"general", "The fuel pellet is small.", "연료 알갱이는 작습니다.\n"},
      {"84", "The fuel pellet is small.", "핵연료 소결체는 작습니다.\n"},
      {"84", "Public exposure is low.", "공중 피폭은 낮습니다.\n"},
      {"84", "The multiplication factor increased.", "증배 계수는 증가했습니다.\n"},
      {"84", "The condenser cools the steam.", "복수기는 증기를 식힙니다.\n"},
      // A nuclear text's material, margin and leg (물질, 여유도, 고온관), a
      // noun the base dictionary took in for the field (가압기), and a
      // general compound with a participle (가압경수로) that every field has.
      {"general", "The material is useful.", "자료는 유용합니다.\n"},
      {"84", "The material is dangerous.", "물질은 위험합니다.\n"},
      {"84", "The shutdown margin is small.", "정지 여유도는 작습니다.\n"},
      {"84", "The source term is large.", "선원항은 큽니다.\n"},
      {"84", "The hot leg is hot.", "고온관은 뜨겁습니다.\n"},
      {"84", "Commercial operation began.", "상업 운전은 시작되었습니다.\n"},
      {"84", "The pressurizer controls the pressure.", "가압기는 압력을 제어합니다.\n"},
      {"general", "The pressurized water reactor is safe.", "가압경수로는 안전합니다.\n"},
      {"84", "Passive safety is important.", "피동 안전은 중요합니다.\n"},
      {"84", "The absorber rod was inserted.", "흡수봉은 삽입되었습니다.\n"},
      {"84", "The transuranic waste is stored.", "초우라늄 폐기물은 저장됩니다.\n"},
      {"84", "Continued operation was approved.", "계속 운전은 승인되었습니다.\n"},
      {"general", "The utility repairs the disk.", "유틸리티는 디스크를 복구합니다.\n"},
      {"84", "The utility operates the plant.", "전력 회사는 발전소를 운영합니다.\n"},
      // A radiation source (선원), the named effects of physics that keep
      // 효과 where the field's effect is 영향, and a compound that means the
      // same in every text (general compounds).
      {"84", "The source emits gamma rays.", "선원은 감마선을 방출합니다.\n"},
      {"84", "The Doppler effect reduces the reactivity.", "도플러 효과는 반응도를 줄입니다.\n"},
      {"84", "The effect of radiation is serious.", "방사선의 영향은 심각합니다.\n"},
      {"general", "The thermal power plant burns coal.", "화력 발전소는 석탄을 태웁니다.\n"},
      {"general", "The preamble is short.", "서문은 짧습니다.\n"},
      {"86", "The preamble is short.", "전제부는 짧습니다.\n"},
      {"86", "The examiner cited the background art.", "심사관은 배경 기술을 인용했습니다.\n"},
      {"86", "The upper surface is flat.", "상면은 평평합니다.\n"},
      {"86", "The carrier is water.", "담체는 물입니다.\n"},
      // A software claim's search is 검색; the office's search report is 조사.
      {"86", "The user enters a search query.", "사용자는 검색 쿼리를 입력합니다.\n"},
      {"86", "The examiner wrote the search report.", "심사관은 조사 보고서를 작성했습니다.\n"},
      // Licences, pharmaceutical claims and the Sino-Korean compounds of
      // patent documents (실시 허락자 and 통상 실시권 against the general
      // licence's words, 약학적으로 허용되는 담체, 식각액, 연결부, 비교예,
      // 하부 챔버 against the general 하원), and a word of chemical claims
      // that every field has.
      {"general", "The licensor granted a non-exclusive license.", "라이선스 제공자는 비독점적인 라이선스를 부여했습니다.\n"},
      {"86", "The licensor granted a non-exclusive license.", "실시 허락자는 통상 실시권을 부여했습니다.\n"},
      {"general", "The licensor may grant a sublicense.", "라이선스 제공자는 서브라이선스를 부여할 수 있습니다.\n"},
      {"86", "The licensor may grant a sublicense.", "실시 허락자는 재실시권을 부여할 수 있습니다.\n"},
      {"86", "The composition comprises a pharmaceutically acceptable carrier.", "조성물은 약학적으로 허용되는 담체를 포함합니다.\n"},
      {"86", "The etching solution removes the oxide film.", "식각액은 산화막을 제거합니다.\n"},
      {"86", "The connecting portion connects the two plates.", "연결부는 두 판을 연결합니다.\n"},
      {"86", "The comparative example shows a low yield.", "비교예는 낮은 수율을 보여 줍니다.\n"},
      {"general", "The lower chamber passed the bill.", "하원은 법안을 통과시켰습니다.\n"},
      {"86", "The lower chamber is large.", "하부 챔버는 큽니다.\n"},
      {"general", "The solvate is stable.", "용매화물은 안정적입니다.\n"},
      // Compounds that mean the same in every text stand in the general
      // entries (진공 챔버, 단면도), the drawings' top view 평면도 in the field.
      {"general", "The vacuum chamber is large.", "진공 챔버는 큽니다.\n"},
      {"general", "The sectional view shows the valve.", "단면도는 밸브를 보여 줍니다.\n"},
      {"86", "The top view shows the valve.", "평면도는 밸브를 보여 줍니다.\n"},
      // The diagrams of drawings mean the same in any text.
      {"general", "The circuit diagram shows the amplifier.", "회로도는 증폭기를 보여 줍니다.\n"},
      // A word that means the same everywhere is in the general dictionary.
      {"general", "The Senate ratified the treaty.", "상원은 조약을 비준했습니다.\n"},
      // The fields chosen by their codes: architecture (82), industry (83)
      // and ships (87); a field's own sense of a word and of its compounds
      // (point load 집중 하중, feed rate 이송 속도, light displacement 경하
      // 배수량), against the general one.
      {"general", "The fan is noisy.", "팬은 시끄럽습니다.\n"},
      {"82", "The fan is noisy.", "송풍기는 시끄럽습니다.\n"},
      {"82", "The stiffness of the frame is low.", "골조의 강성은 낮습니다.\n"},
      {"82", "The point load is large.", "집중 하중은 큽니다.\n"},
      // A building's storeys below ground are 지하층, a cellar elsewhere; a
      // field word without a general sense (splice) and its compound; a
      // compound of the general entry (master plan) that the field's 평면도
      // must not spoil, and one of the field's own that 골조 would (door
      // frame); and words the word lists gained late (retaining,
      // formwork, glazing), which every field reads.
      {"general", "The basement is dry.", "지하실은 건조합니다.\n"},
      {"82", "The basement is dry.", "지하층은 건조합니다.\n"},
      {"82", "The occupants left the building.", "재실자는 건물을 떠났습니다.\n"},
      {"82", "The lap splice is long.", "겹침 이음은 깁니다.\n"},
      {"82", "The story drift is small.", "층간 변위는 작습니다.\n"},
      {"82", "The master plan was approved.", "마스터플랜은 승인되었습니다.\n"},
      {"82", "The door frame is painted.", "문틀은 칠해져 있습니다.\n"},
      {"general", "The retaining wall is high.", "옹벽은 높습니다.\n"},
      {"general", "The formwork was removed.", "거푸집은 제거되었습니다.\n"},
      {"general", "Double glazing reduces noise.", "복층 유리는 소음을 줄입니다.\n"},
      // A mix of uses stays a 혼합 in building texts, while the mix design
      // of concrete is its 배합; the occupants' skin keeps its 피부 beside
      // the building skin 외피; terrazzo in the loanword spelling.
      {"82", "The mix of shops and offices is good.", "상점과 사무실의 혼합은 좋습니다.\n"},
      {"82", "The mix design was approved.", "배합 설계는 승인되었습니다.\n"},
      {"82", "Skin temperature rises in summer.", "피부 온도는 여름에 오릅니다.\n"},
      {"general", "Terrazzo is durable.", "테라초는 내구성이 있습니다.\n"},
      {"83", "The stroke of the piston is long.", "피스톤의 행정은 깁니다.\n"},
      {"83", "The feed rate is too high.", "이송 속도는 너무 높습니다.\n"},
      {"83", "The operator measured the specimen.", "작업자는 시편을 측정했습니다.\n"},
      // Industry: stress is 응력 (스트레스 in general texts), with the
      // compounds of its entries (잔류 응력, 헐거운 끼워맞춤, 화학 기상 증착);
      // a machine the general sense would make a person (교반기), and a
      // word only the shop uses, which every field has (내식성).
      {"general", "The stress is high.", "스트레스는 높습니다.\n"},
      {"83", "The stress is high.", "응력은 높습니다.\n"},
      {"83", "Residual stress causes distortion.", "잔류 응력은 변형을 일으킵니다.\n"},
      {"83", "The clearance fit is loose.", "헐거운 끼워맞춤은 느슨합니다.\n"},
      {"83", "Chemical vapor deposition is slow.", "화학 기상 증착은 느립니다.\n"},
      {"83", "The agitator mixes the resin.", "교반기는 수지를 섞습니다.\n"},
      {"general", "Corrosion resistance is important.", "내식성은 중요합니다.\n"},
      // Words whose shop sense the field does not put first keep their
      // general one (시장 침투, 주지사); the compound gives the weld's 용입.
      {"83", "Market penetration is low.", "시장 침투는 낮습니다.\n"},
      {"83", "The weld penetration is deep.", "용입은 깊습니다.\n"},
      {"83", "The governor visited the factory.", "주지사는 공장을 방문했습니다.\n"},
      // A factory's machine is the general 기계; only software texts make it 컴퓨터.
      {"83", "The machine is heavy.", "기계는 무겁습니다.\n"},
      {"general", "The surveyor inspected the bulkhead.", "측량사는 격벽을 검사했습니다.\n"},
      {"87", "The surveyor inspected the bulkhead.", "검사관은 격벽을 검사했습니다.\n"},
      {"87", "The breadth of the hull is large.", "선체의 선폭은 큽니다.\n"},
      {"87", "The light displacement of the ship is small.", "배의 경하 배수량은 작습니다.\n"},
      // A ship's heading is its 선수 방위 and its freight the 운임 it earns;
      // freeboard and deadweight are the ships' own words. Each "general" row
      // puts the word in a text of its general sense, where its first sense
      // is the right Korean.
      {"general", "The heading of the page changed.", "페이지의 제목은 바뀌었습니다.\n"},
      {"87", "The heading of the ship changed.", "배의 선수 방위는 바뀌었습니다.\n"},
      {"general", "The freight arrived.", "화물은 도착했습니다.\n"},
      {"87", "The freight rose.", "운임은 올랐습니다.\n"},
      {"general", "The freeboard of the ship is small.", "배의 건현은 작습니다.\n"},
      {"87", "The deadweight tonnage of the tanker is large.", "유조선의 재화 중량 톤수는 큽니다.\n"},
      {"87", "The anchor light is on.", "정박등은 켜져 있습니다.\n"},
      // Compounds of ship design: of the field's own entries (선저 외판) and of
      // the ships' words (횡격벽, 가변 피치 프로펠러); one that means the same
      // in every text (추측 항법) beside the field's sense of its neighbour.
      {"87", "The bottom plate is thick.", "선저 외판은 두껍습니다.\n"},
      {"87", "The transverse bulkhead divides the hold.", "횡격벽은 화물창을 나눕니다.\n"},
      {"87", "The ship has a controllable pitch propeller.", "배에는 가변 피치 프로펠러가 있습니다.\n"},
      {"general", "The sailors used dead reckoning.", "선원은 추측 항법을 사용했습니다.\n"},
      {"87", "The navigator used dead reckoning.", "항해사는 추측 항법을 사용했습니다.\n"},
      // The hire of a chartered ship is its 용선료; a compound of the field's
      // entry keeps the general words out (적하 목록, not 화물 적하 목록).
      {"general", "The hire of the engineer was a mistake.", "엔지니어의 채용은 실수였습니다.\n"},
      {"87", "The hire of the ship is high.", "배의 용선료는 높습니다.\n"},
      {"87", "The cargo manifest is long.", "적하 목록은 깁니다.\n"},
      {"87", "The load line certificate expired.", "만재 흘수선 증서는 만료되었습니다.\n"},
      // The field's 방위 and 선폭 leave a machine's bearing and a deck's beam
      // alone; a ship is converted (개조) into another.
      {"87", "The thrust bearing is worn.", "추력 베어링은 닳아 있습니다.\n"},
      {"87", "The deck beam is strong.", "갑판보는 강합니다.\n"},
      {"general", "The conversion of the file took two minutes.", "파일의 변환은 2분이 걸렸습니다.\n"},
      {"87", "The conversion of the tanker took two years.", "유조선의 개조는 2년이 걸렸습니다.\n"},
      // A word that means the same in every text stands in the general entries.
      {"general", "The camber of the deck is small.", "갑판의 캠버는 작습니다.\n"},
      // A hull's ribs are its 늑골; the crew of a ship's cabins serve its
      // passengers (객실 승무원), no 선실 선원.
      {"87", "The ribs of the hull are strong.", "선체의 늑골은 강합니다.\n"},
      {"87", "The cabin crew greeted the passengers.", "객실 승무원은 승객을 맞이했습니다.\n"},
  };
  expect_translations_by_field(cases);
}

}  // namespace

// The copula and adjectives end to end: "be" with a noun is the noun with
// the copula (negated, the negative copula with its own particle); with an
// adjective the adjective is the predicate; "there is" is the existence verb;
// an adjective before its noun takes the adnominal ending unless its word is
// already a form of its own; a possessive takes one genitive.
TEST(TranslateCommandTest, CopulaAdjectivesAndPossessivesGiveKoreanForms) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He is a teacher.", "그는 교사입니다.\n"},
      {"He is not a teacher.", "그는 교사가 아닙니다.\n"},
      {"The file is not large.", "파일은 크지 않습니다.\n"},
      {"There is a problem.", "문제가 있습니다.\n"},
      {"He became a doctor.", "그는 의사가 되었습니다.\n"},
      {"Use a different role.", "다른 역할을 사용하십시오.\n"},
      {"Enter a valid name.", "유효한 이름을 입력하십시오.\n"},
      {"Check its size.", "크기를 확인하십시오.\n"},
      // An impersonal "it" with a temperature word means the weather: the
      // subject goes and the weather reading stays, plain, with "very", in
      // the past; a real subject keeps the thing's own temperature.
      {"It is cold.", "춥습니다.\n"},
      {"It is very cold.", "매우 춥습니다.\n"},
      {"It was cold yesterday.", "어제 추웠습니다.\n"},
      {"It is hot.", "덥습니다.\n"},
      {"It was very hot.", "매우 더웠습니다.\n"},
      {"It is very hot today.", "오늘 매우 덥습니다.\n"},
      {"It is warm.", "따뜻합니다.\n"},
      {"It is chilly.", "쌀쌀합니다.\n"},
      {"The water is cold.", "물은 차갑습니다.\n"},
      {"The soup is hot.", "국은 뜨겁습니다.\n"},
  };
  expect_translations("translate", cases);
}

// An adjective whose Korean is a noun said before another (활성 of
// "active", 무료 of "free") is said after "be" with the copula, negated
// with the negative copula; "be" kept no Korean of its own before.
TEST(TranslateCommandTest, AdjectivesSaidByANounTakeTheCopula) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The file is active.", "파일은 활성입니다.\n"},
      {"The service is free.", "서비스는 무료입니다.\n"},
      {"The update is automatic.", "업데이트는 자동입니다.\n"},
      {"The file is not active.", "파일은 활성이 아닙니다.\n"},
      {"Is the update automatic?", "업데이트는 자동입니까?\n"},
      {"The box is heavy.", "상자는 무겁습니다.\n"},
      {"The file stays open.", "파일은 계속 열려 있습니다.\n"},
      // Attributive meanings without a predicate of their own: a state reached
      // (쓰기 금지된 → 쓰기 금지되어 있다), a stem in 하다, a noun in 적.
      {"If the disk is write-protected, it cannot be changed.", "디스크가 쓰기 금지되어 있으면 변경할 수 없습니다.\n"},
      {"The file is not write-protected.", "파일은 쓰기 금지되어 있지 않습니다.\n"},
      {"The table is wooden.", "탁자는 나무로 되어 있습니다.\n"},
      {"The plan is crude.", "계획은 조잡합니다.\n"},
      {"The evidence is circumstantial.", "증거는 정황적입니다.\n"},
      // 정보 제공을 위한 has no predicate in 위하다 (정보 제공을 위합니다 says
      // doing for its sake): a message given for information is 참고용.
      {"The message is informational.", "메시지는 참고용입니다.\n"},
      // "complete" says the whole (전체 목록) before a noun and a state reached after "be".
      {"Show the complete list.", "전체 목록을 보여 주십시오.\n"},
      {"After the download is complete, click Install.", "다운로드가 완료된 후 Install을 클릭하십시오.\n"},
  };
  expect_translations("translate", cases);
}

// An adjective whose attributive meaning is a noun or a noun in 의 (개인,
// 최근, 한국의) says after "be" the predicate of its own, with the copula
// where Korean says it so (개인적입니다, 한국인입니다 of a person, 한국의
// 것입니다 of a thing), not the noun (개인입니다, 최근입니다); before a noun
// the attributive meaning stands as it is (개인 데이터, 최근 변경, 최악의
// 경우), not the predicate in 인 (개인적인, 최근의 것인, 최악인).
TEST(TranslateCommandTest, AdjectivesWithAPredicativeMeaningOfTheirOwn) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"This is personal.", "이것은 개인적입니다.\n"},
      {"The change is recent.", "변경은 최근의 것입니다.\n"},
      {"He is Korean.", "그는 한국인입니다.\n"},
      {"Is she Japanese?", "그녀는 일본인입니까?\n"},
      {"The book is Korean.", "책은 한국의 것입니다.\n"},
      {"I am certain.", "나는 확실합니다.\n"},
      {"Speed is key.", "속도는 핵심입니다.\n"},
      {"The deadline is past.", "마감은 지났습니다.\n"},
      {"The damage is slight.", "손상은 경미합니다.\n"},
      {"The decision is final.", "결정은 최종적입니다.\n"},
      // a noun with the copula is negated by the negative copula and ends a
      // clause as a noun does; a verb in 이 keeps 지 않다
      {"She is not Japanese.", "그녀는 일본인이 아닙니다.\n"},
      {"The car is not German.", "자동차는 독일의 것이 아닙니다.\n"},
      {"The change is not recent.", "변경은 최근의 것이 아닙니다.\n"},
      {"The flowers are not purple.", "꽃은 보라색이 아닙니다.\n"},
      {"Make sure that the data is current.", "데이터가 최신인지 확인하십시오.\n"},
      {"The data was current.", "데이터는 최신이었습니다.\n"},
      {"The file is not enclosed.", "파일은 둘러싸이지 않습니다.\n"},
      // with a phrase of its own it stays the predicate, keeping the phrase's particle
      {"The field is optimal for small files.", "분야는 작은 파일을 위해 최적입니다.\n"},
      // a predicate of a verb in 이 is no copula: conjugated as before
      {"The enclosed expression is empty.", "둘러싸인 표현은 비어 있습니다.\n"},
      {"Enter your personal data.", "개인 데이터를 입력하십시오.\n"},
      {"Show the recent changes.", "최근 변경을 보여 주십시오.\n"},
      {"Open the general settings.", "일반 설정을 여십시오.\n"},
      {"I like Korean food.", "나는 한국의 음식을 좋아합니다.\n"},
      {"The worst case.", "최악의 경우\n"},
  };
  expect_translations("translate", cases);
}

// Word choices of everyday help texts: what is saved as data is stored
// (저장하다) while a life is rescued; an attributive meaning in the genitive
// or in a 되다 verb's past is written before a noun as it stands (약간의,
// 누락된), not the predicate's other word (경미한, 없는); a noun's idiom whose
// Korean ends as an attributive does is still a noun after "be" (하한입니다).
TEST(TranslateCommandTest, WordChoicesOfSavingAndDescribing) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Save your work.", "작업을 저장하십시오.\n"},
      {"Save the report.", "보고서를 저장하십시오.\n"},
      {"Save a life.", "생명을 구하십시오.\n"},
      {"Save money.", "돈을 절약하십시오.\n"},
      {"A slight delay occurs.", "약간의 지연이 발생합니다.\n"},
      // A conjunct keeps the predicate that takes the connective.
      {"A short, slight delay occurs.", "짧고 경미한 지연이 발생합니다.\n"},
      {"A long and slight delay occurs.", "길고 경미한 지연이 발생합니다.\n"},
      {"The damage is slight.", "손상은 경미합니다.\n"},
      {"The missing folder is restored.", "누락된 폴더는 복원됩니다.\n"},
      {"The file is missing.", "파일은 없습니다.\n"},
      {"This is the lower limit.", "이것은 하한입니다.\n"},
      {"This is the upper limit.", "이것은 상한입니다.\n"},
      {"The tool is easy to use.", "도구는 사용하기 쉽습니다.\n"},
  };
  expect_translations("translate", cases);
}

// Meanings that a sentence of ordinary prose takes where the software sense
// went first: "odd" is strange, and odd only for numbers and pages; "even"
// says a flat surface after "be"; phrases that read wrong word by word; a
// noun whose software sense went first in the general dictionary.
TEST(TranslateCommandTest, MeaningsOfOrdinaryProseBesideSoftwareSenses) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"It was an odd choice.", "그것은 이상한 선택이었습니다.\n"},
      {"That is odd.", "그것은 이상합니다.\n"},
      {"The number is odd.", "숫자는 홀수입니다.\n"},
      {"Print the odd pages.", "홀수 페이지를 인쇄하십시오.\n"},
      {"Print the even pages.", "짝수 페이지를 인쇄하십시오.\n"},
      {"Delete the even rows.", "짝수 행을 삭제하십시오.\n"},
      {"The surface is even.", "표면은 평평합니다.\n"},
      {"These rules are common to all documents.", "이 규칙은 모든 문서에 공통됩니다.\n"},
      {"These problems are common to many users.", "이 문제는 많은 사용자에게 공통됩니다.\n"},
      {"The walls are made of stone.", "벽은 돌로 되어 있습니다.\n"},
      {"Human beings need water.", "인간은 물이 필요합니다.\n"},
      // "like this" before a noun is the verb and its object, not 이렇게.
      {"I like this color.", "나는 이 색을 좋아합니다.\n"},
      // A control of a general text is held power; the form's control is the
      // computer field's.
      {"The government lost control of the city.", "정부는 도시의 통제를 잃었습니다.\n"},
  };
  expect_translations("translate", cases);
  // Software goes to a menu, tab or page: 이동하다; a person who goes to
  // another place keeps 가다.
  const Case field[] = {
      {"Go to the next page.", "다음 페이지로 이동하십시오.\n"},
      {"Go to the Tools menu.", "도구 메뉴로 이동하십시오.\n"},
      {"He went to the store.", "그는 상점으로 갔습니다.\n"},
      {"Insert a control in the form.", "양식에 컨트롤을 삽입하십시오.\n"},
  };
  expect_translations("translate --field computer", field);
}

// A function's description says what it works out with 구하다, with or
// without a subject; what a program part hands back to its caller (a truth
// value, an error, rows, the value a participle describes) keeps 반환하다.
// "the number of" things counts them (수, 횟수, 자릿수), names one thing
// (번호) or, after "a", says there are several (여러); a number as a value
// stays 숫자.
TEST(TranslateCommandTest, ReturnsWorksOutAndNumberOfCounts) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Returns the average of the given values.", "주어진 값의 평균을 구합니다.\n"},
      {"Returns the number of open files.", "열린 파일 수를 구합니다.\n"},
      {"This function returns the largest value in a list.", "이 함수는 목록의 가장 큰 값을 구합니다.\n"},
      {"Returns FALSE if the list is empty.", "목록이 비어 있으면 FALSE를 반환합니다.\n"},
      {"The procedure returns the name of the file.", "프로시저는 파일의 이름을 반환합니다.\n"},
      {"The query returns all rows that match.", "쿼리는 일치하는 모든 행을 반환합니다.\n"},
      {"An error is returned if the path is wrong.", "경로가 잘못되었으면 오류가 반환됩니다.\n"},
      {"The returned value is always positive.", "반환된 값은 항상 양수입니다.\n"},
      {"Return to the previous page.", "이전 페이지로 돌아가십시오.\n"},
      {"The number of open windows is shown in the status bar.", "열린 창 수는 상태 표시줄에서 표시됩니다.\n"},
      {"Number of rows in the table.", "표의 행 수\n"},
      {"Specify the number of times the alarm rings.", "알람이 울리는 횟수를 지정하십시오.\n"},
      {"Enter the number of digits.", "자릿수를 입력하십시오.\n"},
      {"Type the number of the invoice you need.", "필요한 청구서 번호를 입력하십시오.\n"},
      {"Table number of the element.", "요소의 표 번호\n"},
      {"Choose one of a number of layouts.", "여러 레이아웃 중 하나를 선택하십시오.\n"},
      {"Enter a number between 1 and 10.", "1과 10 사이에 숫자를 입력하십시오.\n"},
      {"Type the page number.", "페이지 번호를 입력하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // The general field keeps 반환하다 for a thing given back.
  const Case general[] = {
      {"Returns the average of the given values.", "주어진 값의 평균을 반환합니다.\n"},
  };
  expect_translations("translate", general);
}

// "like this" and "like that" say how after a verb (이렇게, 그렇게) and what
// kind under a noun or a pronoun of things (이런, 그런); the verb "like"
// keeps its object.
TEST(TranslateCommandTest, LikeThisSaysHowOrWhatKind) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He sings like that.", "그는 그렇게 노래합니다.\n"},
      {"It works like this.", "이렇게 작동합니다.\n"},
      {"Do not talk like that.", "그렇게 이야기하지 마십시오.\n"},
      {"A house like this is expensive.", "이런 집은 비쌉니다.\n"},
      {"I want a house like this.", "나는 이런 집을 원합니다.\n"},
      {"A file like that is large.", "그런 파일은 큽니다.\n"},
      {"I want something like this.", "나는 이런 무언가를 원합니다.\n"},
      {"Everything like that is deleted.", "그런 모든 것은 삭제됩니다.\n"},
      {"I like this color.", "나는 이 색상을 좋아합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// An adjective said by a noun whose last syllable ends in ㄴ or ㄹ (표준,
// 로컬) takes the copula as other such nouns do; one said only by a form
// modifying a noun is a thing of that kind (속을 채운 것); a number is a
// noun. "be" kept no Korean of its own before (표준은 것을 be합니다).
TEST(TranslateCommandTest, NounsInNOrLAndModifyingFormsAfterBe) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"This is standard.", "이것은 표준입니다.\n"},
      {"The setting is local.", "설정은 로컬입니다.\n"},
      {"The signal is digital.", "신호는 디지털입니다.\n"},
      {"The rule is not standard.", "규칙은 표준이 아닙니다.\n"},
      {"Is the setting local?", "설정은 로컬입니까?\n"},
      {"The record is padded.", "기록은 속을 채운 것입니다.\n"},
      {"The answer is one.", "대답은 하나입니다.\n"},
      {"The count is 5.", "개수는 5입니다.\n"},
      {"It is two o'clock.", "두 시입니다.\n"},
      {"It is ten o'clock now.", "이제 열 시입니다.\n"},
      // 임의 ends in the syllable of the genitive but is a noun.
      {"The order is random.", "순서는 임의입니다.\n"},
      {"The test is simulated.", "테스트는 모의입니다.\n"},
      // A possessive pronoun is its owner's thing once (당신의 것, 그의 것).
      {"This is yours.", "이것은 당신의 것입니다.\n"},
      {"The book is his.", "책은 그의 것입니다.\n"},
      {"Tell me which is yours.", "나에게 어느 것이 당신의 것인지 말하십시오.\n"},
  };
  expect_translations("translate", cases);
}

// Korean says a state that has come about with the past of its verb
// (오래되었다, 젖었다, 결혼했다): after "be" in the present such a meaning
// takes it, in the past the past alone, before a noun its attributive form.
TEST(TranslateCommandTest, StatesComeAboutTakeThePastAfterBe) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The house is old.", "집은 오래되었습니다.\n"},
      {"He is old.", "그는 늙었습니다.\n"},
      {"My coat is old.", "나의 코트는 낡았습니다.\n"},
      {"He is married.", "그는 결혼했습니다.\n"},
      {"The towel is dry.", "수건은 말랐습니다.\n"},
      {"The apple is ripe.", "사과는 익었습니다.\n"},
      {"The answer is wrong.", "대답은 잘못되었습니다.\n"},
      {"The house was old.", "집은 오래되었습니다.\n"},
      {"The house is not old.", "집은 오래되지 않았습니다.\n"},
      {"If the road is wet, drive slowly.", "도로가 젖었으면 천천히 운전하십시오.\n"},
      {"The old house is big.", "오래된 집은 큽니다.\n"},
      {"He is not married.", "그는 결혼하지 않았습니다.\n"},
      {"The road must be wet.", "도로는 젖었음에 틀림없습니다.\n"},
      // A state to come, and the verb after "get" and "look", keep the verb.
      {"The house will be old.", "집은 오래될 것입니다.\n"},
      {"The towel will be dry soon.", "수건은 곧 마를 것입니다.\n"},
      {"The road can be wet.", "도로는 젖을 수 있습니다.\n"},
      {"The road is getting wet.", "도로는 젖게 되고 있습니다.\n"},
      {"The road looks wet.", "도로는 젖어 보입니다.\n"},
  };
  expect_translations("translate", cases);
}

// Everyday sentences end to end: tenses, questions, passives, relative
// clauses, participles, modals and negated instructions in the formal polite
// style.
TEST(TranslateCommandTest, EverydaySentencesGiveFormalPoliteKorean) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He opened a file.", "그는 파일을 열었습니다.\n"},
      // "it" or "this" after a verb that can also link ("read", "take",
      // "run") is its object, with 을 (그것을 읽을 수), not a complement.
      {"You can read it.", "이를 읽을 수 있습니다.\n"},
      {"He took it.", "그는 그것을 가져갔습니다.\n"},
      {"You can run this.", "이를 실행할 수 있습니다.\n"},
      // A time before now is an adverbial with 전에, not 전 before the time.
      {"He came three days ago.", "그는 3일 전에 왔습니다.\n"},
      {"He came two hours ago.", "그는 두 시간 전에 왔습니다.\n"},
      {"The file was created two days ago.", "파일은 2일 전에 만들어졌습니다.\n"},
      // One of a unit said with "a" is the amount Korean names it by.
      {"He came a week ago.", "그는 일주일 전에 왔습니다.\n"},
      {"He came a year ago.", "그는 1년 전에 왔습니다.\n"},
      {"He came a month ago.", "그는 한 달 전에 왔습니다.\n"},
      {"He came two weeks ago.", "그는 2주 전에 왔습니다.\n"},
      // A time before now is no object of "left"; the place left is.
      {"He left an hour ago.", "그는 한 시간 전에 떠났습니다.\n"},
      {"He left the house.", "그는 집을 떠났습니다.\n"},
      // "only" of what can be done is 만 in the verb phrase.
      {"He is only able to swim.", "그는 수영만 할 수 있습니다.\n"},
      {"He is only able to read.", "그는 읽기만 할 수 있습니다.\n"},
      {"He is able to swim.", "그는 수영할 수 있습니다.\n"},
      // "One day" before the verb is some day of a story (어느 날), not a
      // day counted; after "stayed" it is the length (하루).
      {"One day, he came home.", "어느 날 그는 집에 왔습니다.\n"},
      {"He stayed one day.", "그는 하루 머물렀습니다.\n"},
      {"He will open a file.", "그는 파일을 열 것입니다.\n"},
      {"I have saved a file.", "나는 파일을 저장했습니다.\n"},
      {"I am reading a book.", "나는 책을 읽고 있습니다.\n"},
      {"He did not save a file.", "그는 파일을 저장하지 않았습니다.\n"},
      {"Did he open a file?", "그는 파일을 열었습니까?\n"},
      // "does" after "how much" asks the question: no female deer (암사슴).
      {"How much does it cost?", "얼마나 많이 듭니까?\n"},
      // A plural noun first and a past after it: "cost A" takes no "rose".
      {"Costs rose.", "비용은 올랐습니다.\n"},
      {"Returns the value.", "값을 구합니다.\n"},
      // "means" after "this" is the verb; its "that" clause keeps its tense
      // in 다는, whose shape synthesis gives (온다는, 학생이라는; was 이
      // 평균, 오는 것, and after "show" 오다는).
      {"This means that he came.", "이는 그가 왔다는 것을 의미합니다.\n"},
      {"This means that he comes.", "이는 그가 온다는 것을 의미합니다.\n"},
      {"This means that he is a student.", "이는 그가 학생이라는 것을 의미합니다.\n"},
      // A last word in -s after an article and a noun is the verb of the
      // statement, not a second noun (was 그 컴퓨터 경고음).
      {"The computer beeps.", "컴퓨터는 경고음을 냅니다.\n"},
      // A verb reading with no meaning leaves the heading as it was (once
      // 그 파일은 contents합니다).
      {"The file contents.", "파일 내용\n"},
      {"The table styles.", "표 스타일\n"},
      // "remain" and "stay" with an adjective: the state goes on (was 열려
      // 있는 것을 남습니다).
      {"The file remains open.", "파일은 계속 열려 있습니다.\n"},
      {"He remained silent.", "그는 계속 조용했습니다.\n"},
      // The place of birth takes 에서; the year keeps 에.
      {"She was born in Seoul.", "그녀는 서울에서 태어났습니다.\n"},
      // An infinitive is the object of an adjective whose Korean is a verb
      // (가기를 꺼립니다); after one that is an adjective it stays bare.
      {"He is reluctant to go.", "그는 가기를 꺼립니다.\n"},
      {"It is easy to use.", "사용하기 쉽습니다.\n"},
      {"Is it a book?", "책입니까?\n"},
      {"It is not a book.", "책이 아닙니다.\n"},
      // "little" and "few" before what one has: there is hardly any of it
      // (거의 없다, the adverb right before the predicate).
      {"He has little money.", "그는 돈이 거의 없습니다.\n"},
      {"He has few friends.", "그는 친구가 거의 없습니다.\n"},
      // "There is no" / "there is not": 없다 is the negation, the subject
      // keeps 이/가 and stands after the place (폴더에 파일이 없습니다).
      {"There is no file in the folder.", "폴더에 파일이 없습니다.\n"},
      {"There are no errors.", "오류가 없습니다.\n"},
      {"There was no error.", "오류가 없었습니다.\n"},
      {"Files were deleted by a program.", "파일은 프로그램에서 삭제되었습니다.\n"},
      {"He read a book which I wrote.", "그는 내가 쓴 책을 읽었습니다.\n"},
      {"Delete installed files.", "설치된 파일을 삭제하십시오.\n"},
      {"Do not delete files.", "파일을 삭제하지 마십시오.\n"},
      {"He can open a file.", "그는 파일을 열 수 있습니다.\n"},
      {"He must save a file.", "그는 파일을 저장해야 합니다.\n"},
      // Conjuncts inside a clause take the connective as their ending or
      // particle, not as a word of its own.
      {"Select a cell and press a key.", "셀을 선택하고 키를 누르십시오.\n"},
      {"He bought apples and bread.", "그는 사과와 빵을 샀습니다.\n"},
      {"Open or close a file.", "파일을 열거나 닫으십시오.\n"},
      {"He reads but does not write.", "그는 읽지만 쓰지 않습니다.\n"},
      // "need to" is an obligation as "have to" is, "want to" without an
      // object a wish for one's own action; the 하 of the obligation takes
      // no honorific for "you" (지정해야 하십니다 is not said).
      {"You need to restart a computer.", "컴퓨터를 다시 시작해야 합니다.\n"},
      {"He needs to save a file.", "그는 파일을 저장해야 합니다.\n"},
      {"You do not need to save a file.", "파일을 저장할 필요가 없습니다.\n"},
      {"He does not have to save a file.", "그는 파일을 저장할 필요가 없습니다.\n"},
      {"I want to install a program.", "나는 프로그램을 설치하고 싶습니다.\n"},
      {"I wanted to open a file.", "나는 파일을 열고 싶었습니다.\n"},
      {"I do not want to open a file.", "나는 파일을 열고 싶지 않습니다.\n"},
      // "begin" and "start" with an infinitive begin the subject's own action.
      {"He began to work.", "그는 일하기 시작했습니다.\n"},
      {"She started to sing.", "그녀는 노래하기 시작했습니다.\n"},
      {"He did not begin to write a letter.", "그는 편지를 작성하기 시작하지 않았습니다.\n"},
      {"He started working.", "그는 일하기 시작했습니다.\n"},
      {"She began writing a letter.", "그녀는 편지를 작성하기 시작했습니다.\n"},
      // A past clause before 대로 or 곳마다 holds its tense in the adnominal
      // ending (지정하신 대로, 간 곳마다), not in 었.
      {"Sort the list as you specified.", "지정한 대로 목록을 정렬하십시오.\n"},
      // An idiom's slot ("save A as B") does not take the subject of the clause after it.
      {"Save a file as you specified.", "지정한 대로 파일을 저장하십시오.\n"},
      {"Wherever he went, people followed him.", "그가 간 곳마다 사람들은 그를 따라갔습니다.\n"},
      // A number counts after its noun with the counter of what it counts;
      // a unit takes the digits straight before it.
      {"Select 2 files.", "파일 2개를 선택하십시오.\n"},
      {"Select two files.", "두 파일을 선택하십시오.\n"},
      {"There are 3 users.", "사용자 3명이 있습니다.\n"},
      {"Wait 5 minutes.", "5분 동안 기다리십시오.\n"},
      {"Restart 2 computers.", "컴퓨터 2대를 다시 시작하십시오.\n"},
      // Days are counted in digits before 일, one day is 하루; the time that
      // something takes is 걸리다 with 이, in digits or in words.
      {"It took three days.", "3일이 걸렸습니다.\n"},
      {"It took one day.", "하루가 걸렸습니다.\n"},
      {"The update takes 5 minutes.", "업데이트는 5분이 걸립니다.\n"},
      {"It took 3 days.", "3일이 걸렸습니다.\n"},
      // Months and years counted are lengths of time (2개월, 5년); 2월 is
      // February and 연도 a year of the calendar.
      {"It took two months.", "2개월이 걸렸습니다.\n"},
      {"It took 5 years.", "5년이 걸렸습니다.\n"},
      {"He came two years ago.", "그는 2년 전에 왔습니다.\n"},
      // A demonstrative is no article: Korean keeps it (이, 그), before "be" too.
      {"This tool is easy to use.", "이 도구는 사용하기 쉽습니다.\n"},
      {"Open this file.", "이 파일을 여십시오.\n"},
      {"Close that window.", "그 창을 닫으십시오.\n"},
      // A place noun is written apart from its object (책상 아래에, 책상 위에).
      {"The cat is under the desk.", "고양이는 책상 아래에 있습니다.\n"},
      // A place idiom keeps the demonstrative of its noun (이 페이지 끝에).
      {"A macro is at the end of this page.", "매크로는 이 페이지 끝에 있습니다.\n"},
      {"It is next to this box.", "이 상자 옆에 있습니다.\n"},
      // A subject that the sentence brings in new keeps 이/가; one that "the"
      // points back to is the topic.
      {"A file was deleted.", "파일이 삭제되었습니다.\n"},
      {"Three users logged in.", "사용자 세 명이 로그인했습니다.\n"},
      {"The file was deleted.", "파일은 삭제되었습니다.\n"},
      // An inline tag stays around the Korean of its word; an instruction
      // that the tag left short is still a sentence, not a title.
      {"Click <b>here</b>.", "<b> 여기를 </b> 클릭하십시오.\n"},
      {"Open the <i>file</i>.", "<i> 파일 </i>을 여십시오.\n"},
      {"Click Save.", "저장을 클릭하십시오.\n"},
      // A name's particle follows its Korean reading: a final t after a
      // consonant is read 트 (넥스트를), after a vowel it closes the syllable
      // (레딧을), as a final l does (지메일을).
      {"Click Next.", "Next를 클릭하십시오.\n"},
      {"Click Reddit.", "Reddit을 클릭하십시오.\n"},
      {"Click Gmail.", "Gmail을 클릭하십시오.\n"},
      // "continue" without an object is a happening (계속되다) of a thing, a
      // doing (계속하다) of a person, also when the person is the understood
      // doer of its infinitive.
      {"If you want to continue, click Next.", "계속하려면 Next를 클릭하십시오.\n"},
      {"Click OK to continue.", "계속하려면 확인을 클릭하십시오.\n"},
      {"He asked me to continue.", "그는 나에게 계속해 달라고 요청했습니다.\n"},
      {"The process continues.", "프로세스는 계속됩니다.\n"},
      {"The process needs to continue.", "프로세스는 계속되어야 합니다.\n"},
      // A message that leaves "be" out before the participle is its passive;
      // what "no" finds is not there, which Korean says as not being able to
      // find it. With "be" the sentence keeps its passive.
      {"No files found.", "파일을 찾을 수 없습니다.\n"},
      {"No file specified.", "아무 파일도 지정되지 않았습니다.\n"},
      {"No files were found.", "아무 파일도 발견되지 않았습니다.\n"},
      // A verb that happens by itself without an object keeps its active
      // past: a passive of it would be a second one (바뀌어지다, 시작되어지다).
      {"No data changed.", "아무 데이터도 바뀌지 않았습니다.\n"},
      {"No process started.", "아무 프로세스도 시작되지 않았습니다.\n"},
      {"No error occurred.", "아무 오류도 발생하지 않았습니다.\n"},
      // A noun that the comma joins to the rest of the list writes the
      // comma; the last two are joined by the list's word.
      {"Open files, folders or programs.", "파일, 폴더 또는 프로그램을 여십시오.\n"},
      // After "to" a verb whose past is spelt alike ("fit") is the base form,
      // also as the head of a phrase sense (fit A: A에 맞다).
      {"The box is going to fit the car.", "상자는 자동차에 맞을 것입니다.\n"},
      {"Press the up arrow.", "위쪽 화살표를 누르십시오.\n"},
      // After an opening clause, the instruction joined by "and then" is not
      // lost.
      {"To save a file, select a folder, and then click Save.",
       "파일을 저장하려면 폴더를 선택한 다음 저장을 클릭하십시오.\n"},
      {"If a file is open, select a folder, and then click Save.",
       "파일이 열려 있으면 폴더를 선택한 다음 저장을 클릭하십시오.\n"},
      // After an opening purpose clause the instruction begins, even with a
      // verb that is more often a noun (click).
      // That clause sets the aim the instruction serves: -(으)려면, as Korean
      // instructions say it, as does a purpose after the command.
      {"To save a file, click Save.", "파일을 저장하려면 저장을 클릭하십시오.\n"},
      {"To change a width, click a divider.", "너비를 변경하려면 구분선을 클릭하십시오.\n"},
      {"To open a file, choose Open.", "파일을 열려면 열기를 선택하십시오.\n"},
      {"To close the window, press Escape.", "창을 닫으려면 Esc 키를 누르십시오.\n"},
      {"To make a table, use the menu.", "표를 만들려면 메뉴를 사용하십시오.\n"},
      {"Click Cancel to close the dialog.", "취소를 클릭하여 대화 상자를 닫으십시오.\n"},
      // The aim stays first, before the subject of the rest, as an opening
      // "if" clause does; "to be able to" has its action and is an aim too.
      {"To save the file, you must click Save.", "파일을 저장하려면 저장을 클릭해야 합니다.\n"},
      {"To use this option, the option must be selected.", "이 옵션을 사용하려면 옵션은 선택되어야 합니다.\n"},
      {"To be able to save the file, you must click Save.",
       "파일을 저장할 수 있으려면 저장을 클릭해야 합니다.\n"},
      // The thing the reader means to act on is said as "a file to open" is
      // (열 파일), not 사용자가 열고 싶은 파일; another's wish keeps its
      // subject and 싶다.
      {"Choose the color you want to use.", "사용할 색상을 선택하십시오.\n"},
      {"Open the page you want to print.", "인쇄할 페이지를 여십시오.\n"},
      {"Choose the color he wants to use.", "그가 사용하고 싶은 색상을 선택하십시오.\n"},
      // "be" with coordinated adjectives: the adjectives are the predicates.
      {"He is poor but happy.", "그는 가난하지만 행복합니다.\n"},
      {"He was tired but happy.", "그는 피곤했지만 행복했습니다.\n"},
      {"The file was large and slow.", "파일은 크고 느렸습니다.\n"},
      // A "how" clause is the way something is done, a noun clause (작동하는
      // 방법을); an "if" after a verb of asking or knowing is a question, whose
      // future is in its ending (올지, never 올 것이면); an asked event keeps
      // its past (왔는지), and so does a counterfactual (알았더라면).
      {"He explained how a program works.", "그는 프로그램이 작동하는 방법을 설명했습니다.\n"},
      {"Learn how to use a program.", "프로그램을 사용하는 방법을 배우십시오.\n"},
      // A wh-word with an infinitive asks what to do: the infinitive is the
      // question (무엇을 할지), the wh-word inside it.
      {"I do not know what to do.", "나는 무엇을 할지 모릅니다.\n"},
      // "where" and "when" ask right before the verb, after its object, and
      // "where" asks the place with its particle (어디에).
      {"Specify when to save a file.", "파일을 언제 저장할지 지정하십시오.\n"},
      {"Choose where to save the file.", "파일을 어디에 저장할지 선택하십시오.\n"},
      {"He did not know which to choose.", "그는 어느 것을 선택할지 몰랐습니다.\n"},
      // "download" and "upload" are nouns as well: after an article the
      // thing done, not the verb (그 다운로드는).
      {"The download started.", "다운로드는 시작되었습니다.\n"},
      // "whether" with an infinitive is the same question (유지할지), and
      // alone, as an option's description, it names what is decided.
      {"You can decide whether to keep the changes.", "변경을 유지할지 결정할 수 있습니다.\n"},
      {"I do not know whether to go.", "나는 갈지 모릅니다.\n"},
      {"Whether to save the file.", "파일을 저장할지 여부.\n"},
      {"I do not know if it will rain.", "비가 올지 나는 모릅니다.\n"},
      {"I do not know whether he will come.", "그가 올지 나는 모릅니다.\n"},
      {"Check if a file exists.", "파일이 존재하는지 확인하십시오.\n"},
      // "ready" is the state of being prepared (준비되어 있다), now or then:
      // neither the present of 준비되다 (becomes ready) nor the adjective's
      // ending on a verb (준비된지).
      {"Check if a file is ready.", "파일이 준비되어 있는지 확인하십시오.\n"},
      {"I asked whether he was ready.", "그가 준비되어 있는지 나는 물었습니다.\n"},
      {"The file is ready.", "파일은 준비되어 있습니다.\n"},
      {"Tell me if it is ready.", "그것이 준비되어 있는지 나에게 말하십시오.\n"},
      {"I asked whether he came.", "그가 왔는지 나는 물었습니다.\n"},
      {"If I had known, I would have come.", "내가 알았더라면 나는 왔을 것입니다.\n"},
      {"If he had finished, he would have left.", "그가 끝났더라면 그는 떠났을 것입니다.\n"},
      // A time conjunction before a participle clause opens a subordinate
      // clause of it, before or after the main clause (저장할 때, 입력하는
      // 동안); "before" and "after" take the gerund as a preposition does.
      {"When saving a file, select a file format.", "파일을 저장할 때 파일 형식을 선택하십시오.\n"},
      {"Select a file format when saving a file.", "파일을 저장할 때 파일 형식을 선택하십시오.\n"},
      {"Values are used when specifying web pages.", "값은 웹 페이지를 지정할 때 사용됩니다.\n"},
      {"Press a key while typing.", "입력하는 동안 키를 누르십시오.\n"},
      {"While typing, press a key.", "입력하는 동안 키를 누르십시오.\n"},
      {"Select a file format before saving a file.", "파일을 저장하기 전에 파일 형식을 선택하십시오.\n"},
      {"After installing a program, restart a computer.", "프로그램을 설치한 후 컴퓨터를 다시 시작하십시오.\n"},
      // A conjunction before a bare participle or adjective opens a clause
      // whose subject and "be" are understood; an adjective reading with a
      // predicative sense says the state (선택되어 있으면, 필요하면).
      {"If necessary, restart a computer.", "필요하면 컴퓨터를 다시 시작하십시오.\n"},
      {"Restart a computer if necessary.", "필요하면 컴퓨터를 다시 시작하십시오.\n"},
      {"If needed, restart a computer.", "필요하면 컴퓨터를 다시 시작하십시오.\n"},
      {"If checked, a file is saved.", "선택되어 있으면 파일이 저장됩니다.\n"},
      {"If true, a file is saved.", "참이면 파일이 저장됩니다.\n"},
      {"Unless specified, a file is saved.", "지정되지 않으면 파일이 저장됩니다.\n"},
      {"Save a file as shown.", "표시된 대로 파일을 저장하십시오.\n"},
      // Under an instruction the reduced clause is its condition (완료되면);
      // "done" is a finished step, "prompted" a message shown, and a noun
      // (a value) takes the copula before the ending (TRUE이면).
      {"When finished, close a window.", "완료되면 창을 닫으십시오.\n"},
      {"When finished, a file is saved.", "완료될 때 파일이 저장됩니다.\n"},
      {"When done, close a window.", "완료되면 창을 닫으십시오.\n"},
      {"When prompted, enter a password.", "메시지가 표시되면 암호를 입력하십시오.\n"},
      {"If TRUE, a cell is hidden.", "TRUE이면 셀은 숨겨져 있습니다.\n"},
      {"If so, restart a computer.", "그렇다면 컴퓨터를 다시 시작하십시오.\n"},
      // "If not" standing alone before a comma or at the end is "otherwise"
      // (그렇지 않으면); before a participle it negates that clause.
      {"If not, click Cancel.", "그렇지 않으면 취소를 클릭하십시오.\n"},
      {"Click Cancel if not.", "그렇지 않으면 취소를 클릭하십시오.\n"},
      {"If not checked, click Cancel.", "선택되어 있지 않으면 취소를 클릭하십시오.\n"},
      // Short set phrases before a comma are said whole: "in doubt" is not
      // being sure (확실하지 않으면), "wherever possible" is as far as it
      // can be (가능하면), "until recently" is up to a short while ago
      // (최근까지). With a clause of their own the words keep their senses.
      {"If in doubt, ask an administrator.", "확실하지 않으면 관리자에게 물으십시오.\n"},
      {"When in doubt, consult a manual.", "확실하지 않으면 설명서를 참조하십시오.\n"},
      {"If a doubt remains, ask an administrator.", "의심이 남으면 관리자에게 물으십시오.\n"},
      {"Wherever possible, use default settings.", "가능하면 기본 설정을 사용하십시오.\n"},
      {"Until recently, programs were expensive.", "최근까지 프로그램은 비쌌습니다.\n"},
      {"Until Monday, programs were expensive.", "월요일까지 프로그램은 비쌌습니다.\n"},
      // A clause reduced to a participle after "once" is the change
      // (설치되면); after "if" it is the state (설치되어 있으면).
      {"Once installed, restart a computer.", "설치되면 컴퓨터를 다시 시작하십시오.\n"},
      {"If installed, restart a computer.", "설치되어 있으면 컴퓨터를 다시 시작하십시오.\n"},
      // "OK" after a verb that works a control is the button (확인), not
      // the adverb (제대로), and an infinitive after it is the command's
      // purpose; after another verb of doing the adverb stays.
      {"Click OK.", "확인을 클릭하십시오.\n"},
      {"Press OK.", "확인을 누르십시오.\n"},
      {"Click OK to close the settings window.", "확인을 클릭하여 설정 창을 닫으십시오.\n"},
      {"It works OK.", "제대로 작동합니다.\n"},
      // After "be" it is the state, as "okay" is (괜찮다), not the noun 확인.
      {"It is OK.", "괜찮습니다.\n"},
      {"It is not OK.", "괜찮지 않습니다.\n"},
      {"Is it OK?", "괜찮습니까?\n"},
      // An infinitive after a noun of what one may or can do is its
      // adnominal; "have" of it is 있다/없다, the reader as owner unsaid.
      {"You do not have permission to open this file.", "이 파일을 열 권한이 없습니다.\n"},
      {"He has permission to open the file.", "그는 파일을 열 권한이 있습니다.\n"},
      // The same adnominal after a consonant stem takes 을, and after "way"
      // or "plan" it is the noun's content, not an object (찾을 방법).
      {"You have no time to read.", "읽을 시간이 없습니다.\n"},
      {"There is no way to find it.", "찾을 방법이 없습니다.\n"},
      {"I have a plan to go.", "나는 갈 계획이 있습니다.\n"},
      // "X allows/enables you to Y" says what the reader can do through X.
      {"Frames allow you to link events.", "프레임을 통해 이벤트를 연결할 수 있습니다.\n"},
      {"A tool enables you to create tables.", "도구를 통해 표를 만들 수 있습니다.\n"},
      // "lets you" + a bare infinitive says the same; "want" + a person and
      // the infinitive under it: that person's action (그가 가는 것을).
      {"This option lets you save the file.", "이 옵션을 통해 파일을 저장할 수 있습니다.\n"},
      // A help line without a subject: only what the reader can do.
      {"Lets you set the options for the selected frame.", "선택한 프레임의 옵션을 설정할 수 있습니다.\n"},
      {"Allows you to set the properties.", "속성을 설정할 수 있습니다.\n"},
      // "Let" first in the sentence is the base form of a command, not the
      // past its spelling also is; after a subject it stays the past.
      {"Let me know.", "나에게 알려 주십시오.\n"},
      {"I let him know.", "나는 그에게 알려 줬습니다.\n"},
      // After "please" too; an "if" clause under it is what to tell, as
      // under "tell" (준비되어 있는지).
      {"Please let me know.", "나에게 알려 주십시오.\n"},
      {"Let me know if it is ready.", "그것이 준비되어 있는지 나에게 알려 주십시오.\n"},
      {"Let him go if he wants.", "그가 원하면 그를 놓아주십시오.\n"},
      // "Let's" / "let us" + a bare verb proposes doing it together: the
      // propositive ending, no "us" (저장합시다); "let us know" is an idiom.
      {"Let's save the file.", "파일을 저장합시다.\n"},
      {"Let's make a list.", "목록을 만듭시다.\n"},
      {"Let's not delete the file.", "파일을 삭제하지 맙시다.\n"},
      {"Let us know.", "우리에게 알려 주십시오.\n"},
      {"Let's go.", "갑시다.\n"},
      {"Let us go now.", "이제 갑시다.\n"},
      {"Let him go.", "그를 놓아주십시오.\n"},
      // "go home" keeps its place, which "let A go" took over "go" ("home"
      // was lost: 갑시다).
      {"Let's go home.", "집에 갑시다.\n"},
      {"Let's go home now.", "이제 집에 갑시다.\n"},
      // After a verb of beginning, "to" and a word more often a noun is an
      // infinitive when nothing follows it as an object (bark에 시작될 개).
      {"The dog started to bark.", "개는 짖기 시작했습니다.\n"},
      {"The water began to boil.", "물은 끓기 시작했습니다.\n"},
      {"The baby started to cry.", "아기는 울기 시작했습니다.\n"},
      // Asked of a person or said of one or of an animal, a verb without an
      // object is the doing (시작하다), not the happening its entry gives
      // without one (시작되다); a thing keeps the happening.
      {"Let us begin.", "시작합시다.\n"},
      {"Let's continue.", "계속합시다.\n"},
      {"Begin.", "시작하십시오.\n"},
      {"We started.", "우리는 시작했습니다.\n"},
      {"He started at noon.", "그는 정오에 시작했습니다.\n"},
      {"He continued.", "그는 계속했습니다.\n"},
      {"The meeting begins.", "회의는 시작됩니다.\n"},
      {"The meeting started.", "회의는 시작되었습니다.\n"},
      {"It started.", "시작되었습니다.\n"},
      // "Thank you for ..." is a formula, not a command: whole fixed
      // sentences of the pre-translation table, which keep the part's stop.
      {"Thank you for your reply.", "답장해 주셔서 감사합니다.\n"},
      {"Thanks for your help.", "도와주셔서 감사합니다.\n"},
      // Other thanks are made as those are: a deed done for us (사용해
      // 주셔서, our side said humbly: 저희), a thing given (정보에).
      {"Thank you for using our software.", "저희 소프트웨어를 사용해 주셔서 감사합니다.\n"},
      {"Thank you for downloading the file.", "파일을 다운로드해 주셔서 감사합니다.\n"},
      {"Thank you for your interest in our products.", "저희 제품에 대한 관심에 감사드립니다.\n"},
      // "a little" of what is measured is an amount (약간의), of a thing its size.
      {"He has a little money.", "그는 약간의 돈이 있습니다.\n"},
      {"Add a little water.", "약간의 물을 추가하십시오.\n"},
      {"He has a little dog.", "그는 작은 개가 있습니다.\n"},
      {"I want him to go.", "나는 그가 가는 것을 원합니다.\n"},
      {"I want the user to save the file.", "나는 사용자가 파일을 저장하는 것을 원합니다.\n"},
      // "would like" is a polite "want", in the present: no 좋아할 것이다.
      {"I would like to open the file.", "나는 파일을 열고 싶습니다.\n"},
      {"I would like a coffee.", "나는 커피를 원합니다.\n"},
      {"I would like him to go.", "나는 그가 가는 것을 원합니다.\n"},
      // Other verbs whose object does their infinitive: a request, a
      // command, an expectation, permission, force; what the reader must do.
      {"Ask him to close the door.", "그에게 문을 닫아 달라고 요청하십시오.\n"},
      {"We asked the user to restart the computer.", "우리는 사용자에게 컴퓨터를 다시 시작해 달라고 요청했습니다.\n"},
      {"Tell him to wait.", "그에게 기다리라고 말하십시오.\n"},
      {"Tell him not to wait.", "그에게 기다리지 말라고 말하십시오.\n"},
      {"Remind me to save the file.", "나에게 파일을 저장하라고 알려 주십시오.\n"},
      {"We expect him to arrive soon.", "우리는 그가 곧 도착할 것으로 예상합니다.\n"},
      {"He allowed me to use the car.", "그는 내가 자동차를 사용하도록 허용했습니다.\n"},
      {"They forced him to leave.", "그들은 그에게 떠나도록 강요했습니다.\n"},
      {"I need you to check the file.", "파일을 확인해야 합니다.\n"},
      {"The program requires you to restart the computer.", "컴퓨터를 다시 시작해야 합니다.\n"},
      {"Ask him.", "그에게 물으십시오.\n"},
      // The polite imperative ending is the request: "please" has no word.
      {"Please open the file.", "파일을 여십시오.\n"},
      {"Please do not delete the file.", "파일을 삭제하지 마십시오.\n"},
      {"Please open the file and close it.", "파일을 열고 닫으십시오.\n"},
      // "be" with a place or state word: a predicate of its own, not be + 한 것.
      {"The file is here.", "파일은 여기에 있습니다.\n"},
      {"He is there.", "그는 거기에 있습니다.\n"},
      {"The light is on.", "불은 켜져 있습니다.\n"},
      {"The light is out.", "불은 꺼져 있습니다.\n"},
      {"The power is out.", "전기는 나가 있습니다.\n"},
      {"The game is over.", "게임은 끝났습니다.\n"},
      {"The choice is up to you.", "선택은 사용자에게 달려 있습니다.\n"},
      // "or" after an instruction is what follows if it is not done (그렇지
      // 않으면), a sentence of its own; the node that joined the two has no
      // word (it once showed as "multi_sentence").
      {"Hurry, or you will be late.", "서두르십시오. 그렇지 않으면 늦을 것입니다.\n"},
      {"Save the file, or you will lose it.", "파일을 저장하십시오. 그렇지 않으면 이를 잃을 것입니다.\n"},
      {"Otherwise the file will be deleted.", "그렇지 않으면 파일은 삭제될 것입니다.\n"},
      // "or else" warns as "or" does, after a comma or without one; it was
      // a word the sentence could not start with, and the whole sentence
      // came back in English.
      {"Hurry up, or else we will miss the bus.", "서두르십시오. 그렇지 않으면 우리는 버스를 놓칠 것입니다.\n"},
      {"Hurry up or else we will miss the bus.", "서두르십시오. 그렇지 않으면 우리는 버스를 놓칠 것입니다.\n"},
      {"Hurry, or else we will be late.", "서두르십시오. 그렇지 않으면 우리는 늦을 것입니다.\n"},
      {"The disk is full, or else the file is too large.", "디스크는 가득 차 있습니다. 그렇지 않으면 파일은 너무 큽니다.\n"},
      // A negated "be" over coordinated adjectives hands its negation to
      // the ones it denies; "be" once stayed in English (빨갛지만 파란 것을
      // be하지 않습니다). "rich" of a person is 부유하다.
      {"It is not red but blue.", "빨갛지 않고 파랗습니다.\n"},
      {"He is neither rich nor poor.", "그는 부유하지 않고 가난하지 않습니다.\n"},
      {"The file is not large or slow.", "파일은 크지 않고 느리지 않습니다.\n"},
      {"The box is not big and heavy.", "상자는 크고 무겁지 않습니다.\n"},
      // The negation of a modal stays with it (was 빨갛고 파랗지 않을 수 있습니다).
      {"It cannot be red and blue.", "빨갛고 파랄 리가 없습니다.\n"},
      {"The soil is rich.", "토양은 풍부합니다.\n"},
      // Joined conjunctions are translated, never left in English.
      {"Check whether or not the file is saved.", "파일이 저장되는지 확인하십시오.\n"},
      {"It works, except that it is slow.", "그것이 느린 점을 제외하면 작동합니다.\n"},
      // "that" before a noun with no verb after it is the noun's
      // determiner: "save that" is then the verb and its object's word, not
      // the conjunction (file하save_that), and "except" the preposition.
      {"Save that file.", "그 파일을 저장하십시오.\n"},
      {"Delete everything except that file.", "그 파일을 제외한 모든 것을 삭제하십시오.\n"},
      {"You can go provided that you return early.", "일찍 돌아가는 경우에 한해 갈 수 있습니다.\n"},
      // "born" is the birth of the one born (태어났습니다), not the load
      // "bear" carries, which "borne" keeps (부담합니다).
      {"He was born in 1999.", "그는 1999년에 태어났습니다.\n"},
      {"The costs are borne by the user.", "사용자는 비용을 부담합니다.\n"},
      // A person's or an animal's years are an age, counted in 살 with the
      // native numeral; years of work stay a length of time (5년).
      {"He is five years old.", "그는 다섯 살입니다.\n"},
      {"The dog is two years old.", "개는 두 살입니다.\n"},
      {"He worked for five years.", "그는 5년 동안 일했습니다.\n"},
      // "so" after a comma opens the second sentence as its connective
      // (그래서 first, and the "it" of taking time goes), not as an adverb
      // inside it (그것은 그래서 긴 시간이); "and" joins the two into one
      // sentence with -고.
      {"The file was large, so it took a long time.", "파일이 컸으므로 긴 시간이 걸렸습니다.\n"},
      {"The disk is full, or the file is too large.", "디스크는 가득 차 있습니다. 또는 파일은 너무 큽니다.\n"},
      {"The file was large, and it took a long time.", "파일은 컸고 긴 시간이 걸렸습니다.\n"},
      // "so ADJ that": the clause after "that" is the result, a sentence of
      // its own after the degree (너무 빠르게 달렸습니다. 그래서 ...); it
      // once came out inside the first (어서 아무도 ... 없었 그렇게).
      {"He ran so fast that nobody could catch him.", "그가 너무 빠르게 달렸으므로 아무도 그를 잡을 수 없었습니다.\n"},
      // "either" before two verbs leaves no word: the verbs joined by "or"
      // say the choice (was "save 또는 그 파일을 닫습니다").
      {"Either save or close the file.", "파일을 저장하거나 닫으십시오.\n"},
      {"He either saved or closed the file.", "그는 파일을 저장하거나 닫았습니다.\n"},
      // "for" before a clause of its own is its reason; no clause is lost.
      {"He came, for he was hungry.", "그가 배고팠기 때문에 그는 왔습니다.\n"},
      {"The file was not saved, for it was locked.", "파일은 잠겨 있었기 때문에 저장되지 않았습니다.\n"},
      // "let" and "make" with an object and a bare infinitive cause the
      // object's action (그가 먹게 하다); "lay" of a person is 눕다.
      {"Let him eat.", "그가 먹게 하십시오.\n"},
      {"Let the program finish.", "프로그램이 끝나게 하십시오.\n"},
      {"He made me go.", "그는 내가 가게 했습니다.\n"},
      {"Let's go.", "갑시다.\n"},
      {"He lay on the bed.", "그는 침대에 누웠습니다.\n"},
      // A person who lies to someone tells an untruth (lie to A: 에게 거짓말하다).
      {"He lied to me.", "그는 나에게 거짓말했습니다.\n"},
      // A word of place after a verb of motion is its goal, not its complement.
      {"He went downstairs.", "그는 아래층으로 갔습니다.\n"},
      {"He went upstairs.", "그는 위층으로 갔습니다.\n"},
      {"He went home.", "그는 집에 갔습니다.\n"},
      // The last adjective of a list before its noun takes the adnominal ending.
      {"A red, white or blue car.", "빨갛거나 희거나 파란 자동차\n"},
      {"A big and red box.", "크고 빨간 상자\n"},
      {"A big and heavy box.", "크고 무거운 상자\n"},
      // What something is considered to be takes 으로 (간주되다); "lost" of a
      // thing is its loss (분실되다, 손실되다), not the act of losing it.
      {"It was considered important.", "그것은 중요한 것으로 간주되었습니다.\n"},
      {"He was considered a genius.", "그는 천재로 간주되었습니다.\n"},
      {"The file was lost.", "파일은 분실되었습니다.\n"},
      {"The data was lost.", "데이터는 손실되었습니다.\n"},
      // The 하 of "you have to" / "you need to" takes no honorific, also
      // where the reader is said (under another person's clause).
      {"I think that you need to choose a folder.", "나는 사용자가 폴더를 선택해야 한다고 생각합니다.\n"},
      {"You need to choose a folder.", "폴더를 선택해야 합니다.\n"},
      {"You had to restart the computer.", "컴퓨터를 다시 시작해야 했습니다.\n"},
      {"You must restart the computer.", "컴퓨터를 다시 시작해야 합니다.\n"},
      {"You open the file.", "파일을 엽니다.\n"},
      // A measure counts what it holds: 빵 한 덩어리, 차 두 잔, 와인 3병.
      {"This is a loaf of bread.", "이는 빵 한 덩어리입니다.\n"},
      {"I drank two cups of tea.", "나는 차 두 잔을 마셨습니다.\n"},
      {"He gave me a piece of paper.", "그는 나에게 용지 한 장을 줬습니다.\n"},
      {"A piece of cake.", "케이크 한 조각\n"},
      {"He bought 3 bottles of wine.", "그는 와인 3병을 샀습니다.\n"},
      {"The cup of tea is hot.", "차의 컵은 뜨겁습니다.\n"},
      // A compound in 로 that the generation dictionary lacks stays the subject.
      {"The breeder reactor is large.", "증식로는 큽니다.\n"},
  };
  // Sentences of software texts, so translated with the computer field (a
  // general text saves lives: 구하다).
  expect_translations("translate --field computer", cases);
}

// A capitalised "No" after a verb that works a control is the button
// (아니요) with its object particle, not the "no" of a negation (No도);
// the other buttons keep their names and "no" before a noun stays 아무.
TEST(TranslateCommandTest, NoAfterAControlVerbIsTheButton) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Click No.", "아니요를 클릭하십시오.\n"},
      {"Press No.", "아니요를 누르십시오.\n"},
      {"Choose No.", "아니요를 선택하십시오.\n"},
      {"Select No to cancel.", "취소하려면 아니요를 선택하십시오.\n"},
      {"Click No, then close the window.", "아니요를 클릭한 다음 창을 닫으십시오.\n"},
      {"Click Cancel.", "취소를 클릭하십시오.\n"},
      {"Press OK.", "확인을 누르십시오.\n"},
      {"No files were found.", "아무 파일도 발견되지 않았습니다.\n"},
      {"Nobody came.", "아무도 오지 않았습니다.\n"},
  };
  expect_translations("translate", cases);
}

// The other buttons that no dictionary names, after a verb that works a
// control, are the words Korean software writes on them (항상, 안 함, 다시
// 시도, 무시, 적용, 닫기); elsewhere the word keeps its own reading.
TEST(TranslateCommandTest, ButtonLabelsAfterAControlVerb) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Click Always.", "항상을 클릭하십시오.\n"},
      {"Press Never.", "안 함을 누르십시오.\n"},
      {"Click Retry.", "다시 시도를 클릭하십시오.\n"},
      {"Click Ignore.", "무시를 클릭하십시오.\n"},
      {"Click Apply.", "적용을 클릭하십시오.\n"},
      {"Click Close to exit.", "종료하려면 닫기를 클릭하십시오.\n"},
      {"Always save your work.", "항상 작업을 저장하십시오.\n"},
  };
  expect_translations("translate", cases);
}

// An opening infinitive that says how the writer speaks ("To sum up", "To be
// honest") is no aim of the reader: it never takes -(으)려면, whatever Korean
// set phrase it later gets.
TEST(TranslateCommandTest, OpeningCommentInfinitivesAreNoCondition) {
  const std::vector<std::string> inputs = {"To sum up, the file is large.", "To summarize, the program is fast.",
                                           "To be honest, the program is slow.", "To be sure, the file is open.",
                                           "To illustrate, the program is fast."};
  check_each_line("translate", inputs, [](std::size_t, const std::string &out) {
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find("려면"), std::string::npos) << out;
  });
}

// A purpose after the command it serves is the reader's aim, said first
// with -(으)려면 as Korean instructions say it, also when the parse hung it
// under the key or label worked (계속하려면 Enter 키를 누르십시오, not 계속할
// Enter 키). An infinitive that the noun needs keeps its relative form, and
// a statement keeps its purpose, written 기 위해.
TEST(TranslateCommandTest, PurposeAfterACommandIsTheAim) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Press Enter to continue.", "계속하려면 Enter 키를 누르십시오.\n"},
      {"Click Next to continue.", "계속하려면 Next를 클릭하십시오.\n"},
      {"Click <b>Save</b> to continue.", "계속하려면 <b> 저장 </b>을 클릭하십시오.\n"},
      {"Press Esc to close the window.", "Esc 키를 눌러 창을 닫으십시오.\n"},
      {"Click the icon to delete all rows.", "아이콘을 클릭하여 모든 행을 삭제하십시오.\n"},
      {"Use the menu to open a file.", "메뉴를 사용하여 파일을 여십시오.\n"},
      // The same with "click on", whose control is the idiom's slot.
      {"Click on the icon to open the file.", "아이콘을 클릭하여 파일을 여십시오.\n"},
      {"Click on OK to close the dialog.", "확인을 클릭하여 대화 상자를 닫으십시오.\n"},
      {"Click on the text to edit.", "편집할 텍스트를 클릭하십시오.\n"},
      {"Enter the text to display.", "표시할 텍스트를 입력하십시오.\n"},
      {"Select the function to use.", "사용할 함수를 선택하십시오.\n"},
      {"Enter the amount of time to wait.", "기다릴 시간의 양을 입력하십시오.\n"},
      // What a measure given is for, and an infinitive missing its own
      // object, belong to the noun; one with its own object after another
      // noun stays the aim.
      {"Enter the amount to shift the area.", "영역을 이동할 양을 입력하십시오.\n"},
      {"Set the interval to check the mail.", "메일을 확인할 간격을 설정하십시오.\n"},
      {"Enter a password to open the file.", "파일을 열려면 암호를 입력하십시오.\n"},
      {"Select the check box to enable it.", "이를 활성화하려면 확인란을 선택하십시오.\n"},
      {"She saved the file to keep the data.", "그녀는 데이터를 유지하기 위해 파일을 저장했습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
  // A step joined after the command still gets its Korean when the aim moves
  // off the button or label: no English left over.
  const std::vector<std::string> joined = {"Click OK to save the change, then close the window.",
                                           "Click Select data range to pick the cells, then click OK."};
  const char *const second_steps[] = {"창을 닫으십시오.", "확인을 클릭하십시오."};
  check_each_line("translate --field computer", joined, [&](std::size_t i, const std::string &out) {
    EXPECT_NE(out.find("클릭하여"), std::string::npos) << out;
    EXPECT_NE(out.find(second_steps[i]), std::string::npos) << out;
    for (const char *english : {"and", "window", "OK"}) EXPECT_EQ(out.find(english), std::string::npos) << out;
  });
  const std::vector<std::string> gaps = {"Select the function to use for the slides.",
                                         "Enter a value to use for the margin."};
  const char *const relatives[] = {"사용할 함수를 선택하십시오.", "사용할 값을 입력하십시오."};
  check_each_line("translate --field computer", gaps, [&](std::size_t i, const std::string &out) {
    EXPECT_NE(out.find(relatives[i]), std::string::npos) << out;
    EXPECT_EQ(out.find("려면"), std::string::npos) << out;
  });
}

// What a thing is used for is the use it is put to, said with 는 데 after
// the passive or after "use" with its object; a command keeps its aim.
TEST(TranslateCommandTest, WhatAThingIsUsedForTakesTheUse) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"It is used to store data.", "데이터를 저장하는 데 사용됩니다.\n"},
      {"This button is used to save the file.", "이 버튼은 파일을 저장하는 데 사용됩니다.\n"},
      {"It is used for storing data.", "데이터를 저장하는 데 사용됩니다.\n"},
      {"We use the table to store data.", "우리는 표를 사용하여 데이터를 저장합니다.\n"},
      {"Use the table to store data.", "표를 사용하여 데이터를 저장하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // "used to" of a past habit and "used to" a thing are no use put to.
  const std::vector<std::string> habits = {"He used to live here.", "I am used to it."};
  check_each_line("translate --field computer", habits, [](std::size_t, const std::string &out) {
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find("는 데"), std::string::npos) << out;
    EXPECT_EQ(out.find("려면"), std::string::npos) << out;
  });
}

// A modal after "this" or "that" with a verb's base form after it is the
// pronoun's verb (이것은 ... 수 있습니다, 이것을 ... 할 수 있습니다), not
// the noun "can" left in English.
TEST(TranslateCommandTest, AModalAfterThisOrThatIsThePronounsVerb) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"This can be used to enter a password.", "암호를 입력하는 데 이를 사용할 수 있습니다.\n"},
      {"This can also be used to enter a password.", "암호를 입력하는 데 이를 사용할 수도 있습니다.\n"},
      {"That will work.", "그것은 작동할 것입니다.\n"},
      {"I think this will work.", "나는 이것이 작동할 것이라고 생각합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// The set phrases of comment are one adverb each where commas or the
// sentence's ends set them off (우선, 사실을 말하자면, 요약하면); after a
// verb the same words keep their literal reading. A verb after such an
// opener and its comma begins a command.
TEST(TranslateCommandTest, SetPhrasesOfCommentOpenTheSentence) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"To begin with, the file is lost.", "우선 파일은 분실됩니다.\n"},
      {"To tell the truth, I do not like it.", "사실을 말하자면 나는 그것을 좋아하지 않습니다.\n"},
      {"To sum up, the program saves your work.", "요약하면 프로그램은 작업을 저장합니다.\n"},
      {"To be honest, the tool is slow.", "솔직히 말하면 도구는 느립니다.\n"},
      {"To conclude, the tool is slow.", "결론적으로 도구는 느립니다.\n"},
      {"I want to tell the truth.", "나는 사실대로 말하고 싶습니다.\n"},
      {"It is hard to begin with the first chapter.", "첫 번째 장으로 시작하기 어렵습니다.\n"},
      {"To begin with, open the file.", "우선 파일을 여십시오.\n"},
      {"For example, open the file.", "예를 들어, 파일을 여십시오.\n"},
      {"To do this, open the file.", "이렇게 하려면 파일을 여십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A word of place after a verb is its adverb, also after "be" (위층에 있다,
// never 위층의 be하다), and its particle is the verb's: 에 where the subject
// is or goes (야외에 있다, 해외에 살다), 에서 where it does something (야외에서
// 놀다, 해외에서 일하다), 으로 toward a goal by the verb of motion.
TEST(TranslateCommandTest, AdverbsOfPlaceTakeTheParticleOfTheirVerb) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He is upstairs.", "그는 위층에 있습니다.\n"},
      {"She was downstairs.", "그녀는 아래층에 있었습니다.\n"},
      {"He is home.", "그는 집에 있습니다.\n"},
      {"He is not home.", "그는 집에 있지 않습니다.\n"},
      // A thing or a place that "is home" is the home itself.
      {"This is home.", "이것은 집입니다.\n"},
      {"This place is home.", "이 장소는 집입니다.\n"},
      {"The cat is home.", "고양이는 집에 있습니다.\n"},
      {"Is he upstairs?", "그는 위층에 있습니까?\n"},
      {"The bathroom is upstairs.", "욕실은 위층에 있습니다.\n"},
      {"He was abroad.", "그는 해외에 있었습니다.\n"},
      {"The cat is outside.", "고양이는 밖에 있습니다.\n"},
      {"The children played outdoors.", "어린이는 야외에서 놀았습니다.\n"},
      {"The children are playing outside.", "어린이는 밖에서 놀고 있습니다.\n"},
      {"She stayed indoors.", "그녀는 실내에 머물렀습니다.\n"},
      {"They live overseas.", "그들은 해외에 삽니다.\n"},
      {"They went overseas.", "그들은 해외에 갔습니다.\n"},
      {"He works abroad.", "그는 해외에서 일합니다.\n"},
      {"Wait outside.", "밖에서 기다리십시오.\n"},
      {"He headed home.", "그는 집으로 향했습니다.\n"},
      {"He went downstairs.", "그는 아래층으로 갔습니다.\n"},
      {"He is here.", "그는 여기에 있습니다.\n"},
  };
  expect_translations("translate", cases);
}

// A count of things from two to ten stands before them as the native
// numeral (두 창), with 개 and the genitive where the things are said to be
// there, are described by more words or number five and above; ways and
// kinds take 가지. A count that stands apart keeps its counter: bounded,
// of people, with a counter of its own, in digits, or "one". "first" before
// a count is where it begins (처음), before "one" the ordinal of a thing, and
// the first of a line or a page is the bare 첫.
TEST(TranslateCommandTest, NumeralsBeforeTheThingsTheyCount) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Compare the two tables.", "두 표를 비교하십시오.\n"},
      {"Close all three windows.", "세 창 모두를 닫으십시오.\n"},
      // A word said before the number leaves it next to its noun.
      {"Open the last three pages.", "마지막 세 페이지를 여십시오.\n"},
      {"Select the other two files.", "다른 두 파일을 선택하십시오.\n"},
      {"These two files are open.", "이 두 파일은 열려 있습니다.\n"},
      {"The panel has four buttons.", "패널에는 네 개의 버튼이 있습니다.\n"},
      {"Choose six colors.", "여섯 개의 색상을 선택하십시오.\n"},
      {"There are two ways to sort the list.", "목록을 정렬할 두 가지 방법이 있습니다.\n"},
      {"Select more than three rows.", "행 세 개 이상 선택하십시오.\n"},
      {"Invite three users.", "사용자 세 명을 초대하십시오.\n"},
      {"Insert 4 rows.", "행 4개를 삽입하십시오.\n"},
      {"Copy one folder.", "폴더 한 개를 복사하십시오.\n"},
      {"Type the first two digits.", "처음 두 숫자를 입력하십시오.\n"},
      {"Remove the first one.", "첫 번째 것을 제거하십시오.\n"},
      {"Read the first line.", "첫 줄을 읽으십시오.\n"},
      {"Hide the first column.", "첫 번째 열을 숨기십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A part of the program or of a document after "in" or "on" is where the
// reader does a deed (대화 상자에서 선택하다, 목록에서 선택한 행), while
// putting a thing there or its showing there takes 에 (상자에 입력하다, 도구
// 모음에 표시되다), and a mode something opens in is its manner (모드로).
// A verb of moving, copying or turning says the thing before the place or
// form it goes to (차트를 클립보드에 복사하다), though the thing a format or
// change is applied to comes first (행에 스타일을 적용하다); a person given or sent it
// keeps the recipient's place before it.
TEST(TranslateCommandTest, PlacesOfDeedsAndGoalsOfMovedThings) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"In the Options dialog, select the printer.", "옵션 대화 상자에서 프린터를 선택하십시오.\n"},
      {"In this view, you can edit the rows.", "이 보기에서 행을 편집할 수 있습니다.\n"},
      {"Scroll down in the document.", "문서에서 아래로 스크롤하십시오.\n"},
      {"Open the report in a new window.", "보고서를 새 창에서 여십시오.\n"},
      {"Delete the rows selected in the list.", "목록에서 선택한 행을 삭제하십시오.\n"},
      // A thing picked or dragged in such a place is picked there; one
      // clicked, or picked on a page, stays the thing of that place.
      {"Choose a font in the list.", "목록에서 글꼴을 선택하십시오.\n"},
      {"Drag the picture in the slide.", "슬라이드에서 그림을 끄십시오.\n"},
      {"Click the cell in the table.", "표의 셀을 클릭하십시오.\n"},
      {"Select the rows on this page.", "이 페이지의 행을 선택하십시오.\n"},
      {"In the Name box, type a title.", "이름 상자에 제목을 입력하십시오.\n"},
      {"The icon appears in the toolbar.", "아이콘은 도구 모음에 표시됩니다.\n"},
      {"The file is saved in the folder.", "파일은 폴더에 저장됩니다.\n"},
      // A thing used in a document serves there: 에, not the reader's 에서;
      // in a view or mode it is used while there.
      {"Fonts are used in the document.", "글꼴은 문서에 사용됩니다.\n"},
      {"Edit the styles used in the sheet.", "시트에 사용된 스타일을 편집하십시오.\n"},
      {"This key is used in Outline view.", "이 키는 개요 보기에서 사용됩니다.\n"},
      {"The file opens in read-only mode.", "파일은 읽기 전용 모드로 열립니다.\n"},
      {"Insert the picture in the document.", "문서에 그림을 삽입하십시오.\n"},
      {"Copy the chart to the clipboard.", "차트를 클립보드에 복사하십시오.\n"},
      {"Move the picture into the frame.", "그림을 프레임으로 이동하십시오.\n"},
      {"Convert the text into a table.", "텍스트를 표로 변환하십시오.\n"},
      // What a style is applied to comes before the style.
      {"Apply the style to the selected rows.", "선택한 행에 스타일을 적용하십시오.\n"},
      {"Send the file to the user.", "사용자에게 파일을 보내십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Verbs whose Korean takes its object with 에 where English has a plain
// object (유의하다, 참여하다, 가입하다): their phrase senses give the particle,
// and a that-clause object becomes the noun phrase 것 that takes it (것에
// 유의하다), as it takes 을 after other verbs with a phrase sense
// (확인하다, 명심하다). Other objects of "join" keep 을.
TEST(TranslateCommandTest, ObjectsThatTheKoreanVerbTakesWithE) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Note the following.", "다음에 유의하십시오.\n"},
      {"Note these limits.", "이 제한에 유의하십시오.\n"},
      {"Note that this option is slow.", "이 선택 사항이 느리다는 것에 유의하십시오.\n"},
      {"He noted that the file was large.", "그는 파일이 컸다는 것에 유의했습니다.\n"},
      {"Join the meeting.", "회의에 참여하십시오.\n"},
      {"Users joined the group.", "사용자는 그룹에 가입했습니다.\n"},
      {"Join the two ropes.", "두 밧줄을 결합하십시오.\n"},
      {"Make sure that the file is saved.", "파일이 저장되는지 확인하십시오.\n"},
      {"Keep in mind that the file is large.", "파일이 크다는 것을 명심하십시오.\n"},
      {"He said that the file is saved.", "그는 파일이 저장된다고 말했습니다.\n"},
  };
  expect_translations("translate", cases);
}

// 에게 and 에게서 are said of persons and animals only; a thing or a body
// of people takes 에 and 에서, whichever preposition chose the particle.
TEST(TranslateCommandTest, TheDativeParticleIsForPersonsAndAnimals) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Show the result to the company.", "회사에 결과를 보여 주십시오.\n"},
      {"The message was sent to the printer.", "메시지는 프린터에 보내졌습니다.\n"},
      {"The message was also sent to the printer.", "메시지는 프린터에 또한 보내졌습니다.\n"},
      {"What happened to the file?", "무엇이 파일에 일어났습니까?\n"},
      {"A style is assigned to it.", "스타일이 그것에 할당됩니다.\n"},
      {"We heard from the company.", "우리는 회사에서 소식을 들었습니다.\n"},
      // Persons, animals and the pronouns of persons keep it.
      {"We heard from our friends.", "우리는 우리의 친구에게서 소식을 들었습니다.\n"},
      {"Explain the error to the administrator.", "관리자에게 오류를 설명하십시오.\n"},
      {"Give the bone to the dog.", "개에게 뼈를 주십시오.\n"},
      {"Give it to him.", "그에게 그것을 주십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Staff, personnel and crew are persons (직원에게); a team is a body of
// people, asked with 에 (팀에 물으십시오). A field sense that is a thing
// (드라이버, 계열) takes 에 where the general person takes 에게.
TEST(TranslateCommandTest, StaffAndTeamsAsTheOnesTold) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Give the driver the key.", "드라이버에 키를 주십시오.\n"},
      {"Add the model to the family.", "모델을 계열에 추가하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
  const Case cases[] = {
      {"Give the driver the key.", "운전자에게 열쇠를 주십시오.\n"},
      {"Tell the family.", "가족에게 말하십시오.\n"},
      {"Tell the staff.", "직원에게 말하십시오.\n"},
      {"Tell the staff about the change.", "직원에게 변경에 대해 말하십시오.\n"},
      {"Tell the crew.", "승무원에게 말하십시오.\n"},
      {"Ask the team.", "팀에 물으십시오.\n"},
      {"Ask the crew.", "승무원에게 물으십시오.\n"},
  };
  expect_translations("translate", cases);
}

// "to" after a verb of going on or moving is where to (다음 페이지로).
TEST(TranslateCommandTest, ToAfterVerbsOfGoingIsTheWay) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Continue to the next page.", "다음 페이지로 계속하십시오.\n"},
      {"Proceed to the next step.", "다음 단계로 진행하십시오.\n"},
      {"Jump to the last page.", "마지막 페이지로 이동하십시오.\n"},
  };
  expect_translations("translate", cases);
}

// What is on a page, tab, screen, ruler, sheet or slide of the interface is
// part of it (페이지의 필드), not something about it (에 대한) nor above it
// (위의); a phrase of the verb stays where the thing is (페이지에 표시됩니다).
TEST(TranslateCommandTest, WhatIsOnAPageOfTheInterface) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Click the tab on the ruler.", "눈금자의 탭을 클릭하십시오.\n"},
      {"Select the fields on this page.", "이 페이지의 필드를 선택하십시오.\n"},
      {"The options on this tab are available.", "이 탭의 옵션은 사용 가능합니다.\n"},
      {"Delete the rows on this sheet.", "이 시트의 행을 삭제하십시오.\n"},
      {"Insert a picture on the slide.", "슬라이드의 그림을 삽입하십시오.\n"},
      {"The icon appears on the page.", "아이콘은 페이지에 표시됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// An adverb after the object of a verb with a phrase sense tells when or
// where the verb acts: it stays the verb's, not a modifier that the object
// takes into the phrase (그 문 now를 닫으십시오, 첫 번째 창).
TEST(TranslateCommandTest, AnAdverbAfterThePhraseObjectStaysTheVerbs) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Join the meeting now.", "이제 회의에 참여하십시오.\n"},
      {"Note the warning now.", "이제 경고에 유의하십시오.\n"},
      {"Close the door now.", "이제 문을 닫으십시오.\n"},
      {"Leave the room now.", "이제 방을 떠나십시오.\n"},
      {"Close the window first.", "먼저 창을 닫으십시오.\n"},
      {"Attend the class later.", "수업에 나중에 참석하십시오.\n"},
      {"Join the club again.", "다시 클럽에 가입하십시오.\n"},
      {"Join the meeting on Monday.", "월요일의 회의에 참여하십시오.\n"},
      {"Join the two ropes.", "두 밧줄을 결합하십시오.\n"},
      // An adverb of a clause inside the phrase stays that clause's.
      {"The font applies to text typed afterwards.", "글꼴은 나중에 입력될 텍스트에 적용됩니다.\n"},
  };
  expect_translations("translate", cases);
}

// An adverb of place after a verb without an object stays the adverb:
// "upstairs", which the tag counts read mostly as a noun, was the object of
// "sleep" (위층을 잡니다); its noun still stands as a subject. After a verb
// of motion the place is the goal (안으로, not 안에).
TEST(TranslateCommandTest, AdverbsOfPlaceAfterVerbsWithoutObject) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He sleeps upstairs.", "그는 위층에서 잡니다.\n"},
      {"She works upstairs.", "그녀는 위층에서 일합니다.\n"},
      {"He sleeps downstairs.", "그는 아래층에서 잡니다.\n"},
      {"He went upstairs.", "그는 위층으로 갔습니다.\n"},
      {"The upstairs is dark.", "위층은 어둡습니다.\n"},
      // after a verb of motion the place is its goal
      {"Come inside.", "안으로 오십시오.\n"},
      {"She went outside.", "그녀는 밖으로 갔습니다.\n"},
      {"Wait outside.", "밖에서 기다리십시오.\n"},
  };
  expect_translations("translate", cases);
}

// The noun after "play" is what is played, and it chooses the verb: a game
// or sport 하다 (치다 for a few), an instrument 치다, 켜다, 불다; a place
// or nothing after it leaves 놀다.
TEST(TranslateCommandTest, WhatIsPlayedChoosesTheVerb) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He played football.", "그는 축구를 했습니다.\n"},
      {"They play soccer.", "그들은 축구를 합니다.\n"},
      {"He played chess.", "그는 체스를 했습니다.\n"},
      {"He played tennis.", "그는 테니스를 쳤습니다.\n"},
      {"She played the piano.", "그녀는 피아노를 쳤습니다.\n"},
      {"She plays the violin.", "그녀는 바이올린을 켭니다.\n"},
      {"The children played outdoors.", "어린이는 야외에서 놀았습니다.\n"},
  };
  expect_translations("translate", cases);
}

// "whether" before two verbs joined by "or" asks each of them (보여 줄지
// 숨길지), never one deed made of both (보여 주거나 숨기는지).
TEST(TranslateCommandTest, WhetherAsksEachOfItsAlternatives) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Choose whether to show or hide the toolbar.", "도구 모음을 표시할지 숨길지 선택하십시오.\n"},
      {"Decide whether to keep or delete the file.", "파일을 유지할지 삭제할지 결정하십시오.\n"},
      {"He asked whether to stay or leave.", "그는 머무를지 떠날지 물었습니다.\n"},
      {"I do not know whether he came or left.", "그가 왔는지 떠났는지 나는 모릅니다.\n"},
      {"Whether to show or hide the toolbar.", "도구 모음을 표시할지 숨길지 여부.\n"},
      {"Choose whether to show the toolbar.", "도구 모음을 표시할지 선택하십시오.\n"},
      // "or" outside a question still joins its verbs into one choice, and
      // "when" over joined verbs stays the time of either deed.
      {"Save or close the file.", "파일을 저장하거나 닫으십시오.\n"},
      {"When you add or remove text, save the file.", "텍스트를 추가하거나 제거할 때 파일을 저장하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A "that" clause takes the ending its verb asks for, not the bare 다는 것:
// what a setting lays down is the state it brings about (도록), with no
// "will" or "should" of its own, unless it says what or how a thing is or
// what has come about (임을, 있음을, 저장되었음을); what
// a sign shows is a fact named by 음; what is assumed is quoted (다고). A
// "whether" clause a setting decides is its matter (을지 여부를), while
// "determine" and "choose" still ask.
TEST(TranslateCommandTest, ThatAndWhetherClausesTakeTheirVerbsEndings) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Specifies that the server uses the default port.", "서버가 기본 포트를 사용하도록 지정합니다.\n"},
      {"Specifies that the report should be printed.", "보고서가 인쇄되도록 지정합니다.\n"},
      {"Specifies that the window will close automatically.", "창이 자동으로 닫히도록 지정합니다.\n"},
      {"Specifies that the note would be printed.", "메모가 인쇄되도록 지정합니다.\n"},
      {"Specifies that the list is a copy.", "목록이 복사본임을 지정합니다.\n"},
      // How a thing is, and what has come about already, is no state left
      // to bring about.
      {"Specifies that the cell is empty.", "셀이 비어 있음을 지정합니다.\n"},
      {"Specifies that the document is read-only.", "문서가 읽기 전용임을 지정합니다.\n"},
      {"Specifies that the file has been saved.", "파일이 저장되었음을 지정합니다.\n"},
      {"Specifies that the file already exists.", "파일이 이미 존재함을 지정합니다.\n"},
      // A participle names the state a change leaves, which a setting
      // brings about.
      {"Specifies that the column is hidden.", "열이 숨겨져 있도록 지정합니다.\n"},
      {"Indicates that the file was deleted.", "파일이 삭제되었음을 나타냅니다.\n"},
      {"This indicates that the disk is not full.", "이는 디스크가 가득 차 있지 않음을 나타냅니다.\n"},
      {"The red icon shows that the server is a mirror.", "빨간 아이콘은 서버가 미러임을 표시합니다.\n"},
      {"The tool assumes that the server uses the port.", "도구는 서버가 포트를 사용한다고 가정합니다.\n"},
      {"Specifies whether the grid is shown.", "격자가 표시될지 여부를 지정합니다.\n"},
      // What a thing is holds now or not: no guess at it (숫자일지).
      {"Specifies whether the value is a number.", "값이 숫자인지 여부를 지정합니다.\n"},
      {"Defines whether the first line is a header.", "첫 줄이 머리글인지 여부를 지정합니다.\n"},
      {"Specifies whether to print the notes.", "메모를 인쇄할지 여부를 지정합니다.\n"},
      {"Defines whether to show or hide the ruler.", "눈금자를 표시할지 숨길지 여부를 지정합니다.\n"},
      {"Determines whether the year is a leap year.", "연도가 윤년인지 결정합니다.\n"},
      // The reader's wish to do a deed sets the deed; a wish for a thing
      // stays a noun clause.
      {"Specifies that you want to keep the font.", "글꼴을 유지하도록 지정합니다.\n"},
      {"Specifies that you want a new window.", "새 창을 원한다는 것을 지정합니다.\n"},
      // A limit on the wish stays with it rather than being lost.
      {"Specifies that you only want to keep the font.", "글꼴만 유지하고 싶다는 것을 지정합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// An adjective of a list before its noun that another one follows takes
// the connective 고 on its stem, also where its noun chose a meaning in the
// modifying form (무거운 상자: 무겁고, never 무거운고).
TEST(TranslateCommandTest, AdjectiveListsJoinStemsBeforeTheirNoun) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"A heavy and blue box fell.", "무겁고 파란 상자가 떨어졌습니다.\n"},
      {"A heavy and big stone.", "무겁고 큰 돌\n"},
      {"A small, cheap and fast car.", "작고 저렴하고 빠른 자동차\n"},
      {"A big and heavy box.", "크고 무거운 상자\n"},
  };
  expect_translations("translate", cases);
}

// A message that is an adjective without a verb says what holds, as "It
// is ..." would: the predicate and the sentence ending (없는습니다 and 매우
// 좋 before), an adjective idiom in its citation form, a negated ability as
// 없다, and an adjective said by a noun stays that noun, a label.
TEST(TranslateCommandTest, SentencesOfOneAdjectiveEndAsPredicates) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Unable to connect to the server.", "서버에 연결할 수 없습니다.\n"},
      {"Impossible to open the file.", "파일을 열 수 없습니다.\n"},
      {"Not able to save the changes.", "변경 내용을 저장할 수 없습니다.\n"},
      {"Available for pie charts.", "원형 차트에 사용할 수 있습니다.\n"},
      {"Easy to use.", "사용하기 쉽습니다.\n"},
      {"Important!", "중요합니다.\n"},
      {"Very good.", "매우 좋습니다.\n"},
      {"Currently not available.", "현재 사용 가능하지 않습니다.\n"},
      {"Not available on this computer.", "이 컴퓨터에서 사용할 수 없습니다.\n"},
      {"Automatic.", "자동\n"},
      {"Always free.", "항상 무료\n"},
      // Beside another adjective it is a predicate, and the copula says it
      // (빠르고 무료, 자동과 빠릅니다 before).
      {"Fast and free.", "빠르고 무료입니다.\n"},
      {"Automatic and fast.", "자동이고 빠릅니다.\n"},
      // A "not" before the lone word keeps its negation
      // (중요합니다, 유효합니다 before: the opposite).
      {"Not important.", "중요하지 않습니다.\n"},
      {"Not valid.", "유효하지 않습니다.\n"},
      // A verb without a subject after a fronted adverb ends the same way
      // (저장하 before).
      {"Automatically saves the file.", "자동으로 파일을 저장합니다.\n"},
      {"Also shows hidden files.", "또한 숨겨진 파일을 표시합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Verbless messages before and after a comma. A "not" or "never" that opens
// the first half keeps its negation (유효합니다 before: the opposite); a
// message of what cannot be done, with no subject, tells of the program or
// the reader doing it (인쇄될 수 없습니다 before), while a subject that cannot
// do it keeps the intransitive verb; an opening adverb is no name heading a
// noun phrase (이제 가능한 Now before); "unfortunately" in a message is
// 안타깝게도.
TEST(TranslateCommandTest, VerblessMessagesKeepTheirNegationAndAgent) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Not valid, but useful.", "유효하지 않지만 유용합니다.\n"},
      {"Never easy, but useful.", "쉽지 않습니다. 그러나 유용합니다.\n"},
      {"Unfortunately, unable to print.", "안타깝게도 인쇄할 수 없습니다.\n"},
      {"Unable to open.", "열 수 없습니다.\n"},
      {"Unable to start.", "시작할 수 없습니다.\n"},
      {"The door is unable to open.", "문은 열릴 수 없습니다.\n"},
      {"Now possible.", "이제 가능합니다.\n"},
      {"Still available.", "여전히 사용 가능합니다.\n"},
      {"Still possible.", "여전히 가능합니다.\n"},
      {"Tickets available.", "사용 가능한 티켓\n"},
      {"Able to run.", "실행할 수 있습니다.\n"},
      {"Now available for tables.", "이제 표에 사용할 수 있습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A past participle said alone tells what is done to the thing the message
// is about: a passive, of a lasting state where it tells how often or the
// verb is one of a state, else of what came about. A verb read without an
// object, one with an infinitive of its own and a question keep their
// reading. What a thing is used for takes 에 with or without its object.
TEST(TranslateCommandTest, LoneParticiplesArePassiveStates) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Not permitted.", "허용되지 않습니다.\n"},
      {"Rarely used.", "거의 사용되지 않습니다.\n"},
      {"Often used for tables.", "자주 표에 사용됩니다.\n"},
      {"Not yet translated.", "아직 번역되지 않았습니다.\n"},
      {"Not yet tested.", "아직 테스트되지 않았습니다.\n"},
      {"Accepted", "수락되었습니다.\n"},
      {"Left", "떠났습니다.\n"},
      {"Finished.", "끝났습니다.\n"},
      {"Failed to open the file.", "파일을 열지 못했습니다.\n"},
      {"It is used for tables.", "표에 사용됩니다.\n"},
      {"Use it for tables.", "표에 이를 사용하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A line of one adjective with no verb and no closing mark is a heading or
// a label: it takes the meaning said before a noun where that is a noun, as
// "Temporary files" does; closed by a period it is a message, and an
// adjective whose meaning before a noun modifies keeps its predicate.
TEST(TranslateCommandTest, OneAdjectiveHeadingsAreLabels) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Temporary", "임시\n"},
      {"Relative", "상대\n"},
      {"Secondary", "보조\n"},
      {"Temporary.", "일시적입니다.\n"},
      {"Very temporary", "매우 일시적입니다.\n"},
      {"Available", "사용 가능합니다.\n"},
      {"Relative - measured from the current folder.", "상대 - 현재 폴더에서 측정되었습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A past that is also the present of another verb ("saw", "found", "ground")
// is the past where the word was seen only as a past: after "I", "we" or
// "they" the present would agree as well, and the two readings tied.
TEST(TranslateCommandTest, PastsThatSpellAnotherVerbsPresent) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"I saw a cat.", "나는 고양이를 봤습니다.\n"},
      {"We saw the old castle.", "우리는 오래된 성을 봤습니다.\n"},
      {"They found the key.", "그들은 열쇠를 찾았습니다.\n"},
      {"He wound the clock.", "그는 시계를 감았습니다.\n"},
      {"I lay on the bed.", "나는 침대에 누웠습니다.\n"},
  };
  expect_translations("translate", cases);
}

// "be found": the participle of "find" is also the base of the verb
// "found", which the dictionary does not give; read that way after "be" it
// stayed English (found할 수 있습니다). A verb reading without an entry
// yields to the word's reading that has one.
TEST(TranslateCommandTest, ParticiplesThatSpellAnotherVerbsBase) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The file can be found in the folder.", "파일은 폴더에서 찾을 수 있습니다.\n"},
      {"If the name is found, the program stops.", "이름이 발견되면 프로그램이 멈춥니다.\n"},
      {"No errors were found.", "아무 오류도 발견되지 않았습니다.\n"},
      {"You can open the file.", "파일을 열 수 있습니다.\n"},
  };
  expect_translations("translate", cases);
}

// One of a unit of time said with "a" is counted as Korean counts it (한
// 시간, 일주일, 하루), whether the parse makes the time the object of
// "take" or an adverbial noun phrase; a moment waited is 잠시.
TEST(TranslateCommandTest, LengthsOfTimeSaidWithA) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The update takes an hour.", "업데이트는 한 시간이 걸립니다.\n"},
      {"The trip took a week.", "여행은 일주일이 걸렸습니다.\n"},
      {"It took a day.", "하루가 걸렸습니다.\n"},
      {"Wait an hour.", "한 시간 동안 기다리십시오.\n"},
      {"He stayed a week.", "그는 일주일 동안 머물렀습니다.\n"},
      {"Wait a moment.", "잠시 기다리십시오.\n"},
      {"It takes time.", "시간이 걸립니다.\n"},
      {"The update takes one hour.", "업데이트는 한 시간이 걸립니다.\n"},
      // A day taken off is no time something takes.
      {"I took a day off.", "나는 하루 쉬었습니다.\n"},
      {"He took time off.", "그는 휴가를 냈습니다.\n"},
  };
  expect_translations("translate", cases);
}

// "a second" with no noun after it is a short while, as "a moment" is (잠시
// 기다리다, 잠시 전에); with its noun it stays the ordinal, and a counted
// second is 1초.
TEST(TranslateCommandTest, ASecondIsAShortWhile) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Wait a second.", "잠시 기다리십시오.\n"},
      {"Please wait a second.", "잠시 기다리십시오.\n"},
      {"He came a second ago.", "그는 잠시 전에 왔습니다.\n"},
      {"Wait one second.", "1초 동안 기다리십시오.\n"},
      {"Open a second window.", "두 번째 창을 여십시오.\n"},
      {"The second file is large.", "두 번째 파일은 큽니다.\n"},
  };
  expect_translations("translate", cases);
}

// A short wait asked for in a few words is the fixed request (잠시만 기다려
// 주십시오, a fixed phrase that keeps the sentence's full stop); "a second"
// before its noun is the ordinal wherever the phrase stands, and "a second
// time" says the deed done again (두 번째로).
TEST(TranslateCommandTest, ShortWaitsAndSecondTimes) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Just a second.", "잠시만 기다려 주십시오.\n"},
      {"Give me a second.", "잠시만 기다려 주십시오.\n"},
      {"Just a moment.", "잠시만 기다려 주십시오.\n"},
      {"One moment", "잠시만 기다려 주십시오\n"},
      // The ordinal opening the sentence, before the subject's noun.
      {"A second window opens.", "두 번째 창이 열립니다.\n"},
      {"A second user logged in.", "두 번째 사용자가 로그인했습니다.\n"},
      {"A second file was created.", "두 번째 파일이 만들어졌습니다.\n"},
      {"He called a second time.", "그는 두 번째로 전화했습니다.\n"},
      {"He came a second time.", "그는 두 번째로 왔습니다.\n"},
      {"It failed for a second time.", "그것은 두 번째로 실패했습니다.\n"},
      {"Click a second time.", "두 번째로 클릭하십시오.\n"},
      // "the second time" names a time; it is no adverb of the deed.
      {"The second time was easier.", "두 번째 시간은 쉬웠습니다.\n"},
  };
  expect_translations("translate", cases);
}

// A length of time after "for" says how long (동안), also after a verb whose
// "for" otherwise takes who one works for (회사에서 일하다); a unit said
// with "a" is one of it (한 시간).
TEST(TranslateCommandTest, LengthsOfTimeAfterFor) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He worked for an hour.", "그는 한 시간 동안 일했습니다.\n"},
      {"He worked for two hours.", "그는 두 시간 동안 일했습니다.\n"},
      {"He waited for ten minutes.", "그는 10분 동안 기다렸습니다.\n"},
      {"The program ran for two days.", "프로그램은 2일 동안 실행되었습니다.\n"},
      {"He stayed for a week.", "그는 일주일 동안 머물렀습니다.\n"},
      {"He worked for a long time.", "그는 오랫동안 일했습니다.\n"},
      // A unit in the plural alone is some of it, its number left open.
      {"He waited for hours.", "그는 몇 시간 동안 기다렸습니다.\n"},
      {"He worked for weeks.", "그는 몇 주 동안 일했습니다.\n"},
      // "run for" (stand in an election) takes no length of time.
      {"The program ran for an hour.", "프로그램은 한 시간 동안 실행되었습니다.\n"},
      {"The program ran for days.", "프로그램은 며칠 동안 실행되었습니다.\n"},
      {"He works for a bank.", "그는 은행에서 일합니다.\n"},
      {"He waited for the bus.", "그는 버스를 기다렸습니다.\n"},
  };
  expect_translations("translate", cases);
}

// A length of time after "in" is how long from now with a command or a
// thing to come (5분 후에), how long a thing done took (5분 만에); a year or
// a part of the day after "in" names when (2020년에, 아침에).
TEST(TranslateCommandTest, LengthsOfTimeAfterIn) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Restart in 5 minutes.", "5분 후에 다시 시작하십시오.\n"},
      {"Restart in a minute.", "1분 후에 다시 시작하십시오.\n"},
      {"It will finish in an hour.", "그것은 한 시간 후에 끝날 것입니다.\n"},
      {"The meeting starts in two days.", "회의는 2일 후에 시작됩니다.\n"},
      {"The task was done in five minutes.", "작업은 5분 만에 완료되었습니다.\n"},
      {"He finished the work in an hour.", "그는 한 시간 만에 작업을 마쳤습니다.\n"},
      {"In 5 minutes, restart the computer.", "5분 후에 컴퓨터를 다시 시작하십시오.\n"},
      {"In an hour you should restart the computer.", "한 시간 후에 컴퓨터를 다시 시작해야 합니다.\n"},
      {"It happened in 2020.", "그것은 2020년에 발생했습니다.\n"},
      {"I run in the morning.", "나는 아침에 달립니다.\n"},
  };
  expect_translations("translate", cases);
}

// "through" before a year, a named day or a date is the end a time runs to
// (까지), and a "from" before it its start (부터); before a thing, or a time
// said with "the", it stays a way through.
TEST(TranslateCommandTest, ThroughADateIsUntil) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The license is valid through 2020.", "라이선스는 2020년까지 유효합니다.\n"},
      {"The office is closed through Sunday.", "사무실은 일요일까지 닫혀 있습니다.\n"},
      {"Keep the files through March 5.", "3월 5일까지 파일을 유지하십시오.\n"},
      {"The shop is open from Monday through Friday.", "상점은 월요일부터 금요일까지 열려 있습니다.\n"},
      {"Keep the logs from 2018 through 2020.", "2018년부터 2020년까지 기록을 유지하십시오.\n"},
      {"The tool is available through the menu.", "도구는 메뉴를 통해 사용 가능합니다.\n"},
  };
  expect_translations("translate", cases);
}

// An "only" that no noun phrase takes limits what follows it: the last of
// clauses joined under one "when" (누를 때만), a "once" clause (입력된
// 후에만), an adverb of times, time or means (한 번만, 동시에만, 가로로만),
// a passive's agent (작성자만); with nothing after it, the deed that "can"
// allows (읽기만 할 수, 저장만 할 수). No 오직 is left in any of them.
TEST(TranslateCommandTest, OnlyOnWhatItLimits) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The button is only active when you open a file and then press Enter.",
       "파일을 연 다음 Enter 키를 누를 때만 버튼이 활성입니다.\n"},
      {"The lock can only be removed once the password has been entered.",
       "암호가 입력된 후에만 잠금을 제거할 수 있습니다.\n"},
      {"Press the button only once.", "버튼을 한 번만 누르십시오.\n"},
      {"You only need to type the name once.", "이름을 한 번만 입력해야 합니다.\n"},
      {"The rows can only be moved at the same time.", "행을 동시에만 이동할 수 있습니다.\n"},
      {"The image can only be resized horizontally.", "이미지는 가로로만 크기가 변경될 수 있습니다.\n"},
      {"The report can only be opened by its author.", "작성자만 보고서를 열 수 있습니다.\n"},
      {"The logs can only be read.", "로그를 읽기만 할 수 있습니다.\n"},
      {"The files can only be saved.", "파일을 저장만 할 수 있습니다.\n"},
      // One syllable before 하다 is no noun to carry 만 (구만, 원만).
      {"The crew can only be rescued.", "승무원을 구하기만 할 수 있습니다.\n"},
      {"He is only able to wish.", "그는 원하기만 할 수 있습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "more than" and "less than" with an amount bound it (2초 이상, 10분 미만):
// the amount is what the verb takes, not a thing compared.
TEST(TranslateCommandTest, AmountsMoreOrLessThan) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"It takes more than two seconds.", "2초 이상 걸립니다.\n"},
      {"It takes more than an hour.", "한 시간 이상 걸립니다.\n"},
      {"Select more than two files.", "파일 두 개 이상 선택하십시오.\n"},
      // More than one is two or more; 한 개 이상 would say one or more.
      {"Select more than one file.", "파일 두 개 이상 선택하십시오.\n"},
      {"He has more than one car.", "그는 자동차 두 대 이상 가집니다.\n"},
      // No number: a comparison with "than" (보다 더).
      {"Dogs sleep more than cats.", "개는 고양이보다 더 잡니다.\n"},
  };
  expect_translations("translate", cases);
}

// A bounded length of time after "for" says how long (2초 이상), an
// adverbial of the verb wherever the parse hung the phrase; a bounded time
// taken stands without the subject's particle (1분 미만 걸리다), where an
// amount alone keeps it (5분이 걸리다).
TEST(TranslateCommandTest, BoundedLengthsOfTime) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Hold the key for more than two seconds.", "2초 이상 키를 누르고 있으십시오.\n"},
      {"Hold the key for more than one second.", "1초 이상 키를 누르고 있으십시오.\n"},
      {"Press the button for more than five seconds.", "5초 이상 버튼을 누르십시오.\n"},
      {"Keep it for more than a week.", "일주일 이상 그것을 유지하십시오.\n"},
      {"It takes less than a minute.", "1분 미만 걸립니다.\n"},
      {"It takes five minutes.", "5분이 걸립니다.\n"},
  };
  expect_translations("translate", cases);
}

// An amount after "more than" that the parse hangs on "more" keeps the
// place of "more" in the sentence, its bound after it (두 개 이상에);
// "less than or equal to" and "greater than or equal to" compare with
// 보다 (작거나 같은, 크거나 같은), attributive or after the subject.
TEST(TranslateCommandTest, AmountsBoundInTheirPlace) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The report spans more than one page.", "보고서는 페이지 두 개 이상에 걸칩니다.\n"},
      {"The book was read by more than one person.", "책은 두 사람 이상에게 읽혔습니다.\n"},
      {"The list consists of more than three parts.", "목록은 부분 세 개 이상으로 구성됩니다.\n"},
      {"Choose a price greater than or equal to the minimum.", "최솟값보다 크거나 같은 가격을 선택하십시오.\n"},
      {"The price is less than or equal to the limit.", "가격은 제한보다 작거나 같습니다.\n"},
      {"The price is greater than or equal to the minimum.", "가격은 최솟값보다 크거나 같습니다.\n"},
  };
  expect_translations("translate", cases);
}

// "hundreds of files", "Millions of people", "dozens of files": the things
// counted take the place of the number, with the many of that order and
// their counter before them (수백 개의 파일, 수백만 명의 사람들, 수십 개의
// 파일); a number of its own counts as before (파일 이백 개).
TEST(TranslateCommandTest, ManyOfAnOrder) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The tool copies hundreds of files.", "도구는 수백 개의 파일을 복사합니다.\n"},
      {"Thousands of files were deleted.", "수천 개의 파일은 삭제되었습니다.\n"},
      {"Millions of people use it.", "수백만 명의 사람들은 그것을 사용합니다.\n"},
      {"The tool copies dozens of files.", "도구는 수십 개의 파일을 복사합니다.\n"},
      {"Tens of users signed up.", "수십 명의 사용자는 가입했습니다.\n"},
      {"The tool copies two hundred files.", "도구는 파일 이백 개를 복사합니다.\n"},
  };
  expect_translations("translate", cases);
}

// "every" with a unit of time after the verb says how often (매일, 매주);
// as a subject, or the object of a verb that takes one, it stays 모든.
TEST(TranslateCommandTest, HowOftenWithEvery) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"I walk every day.", "나는 매일 걷습니다.\n"},
      {"He calls every week.", "그는 매주 전화합니다.\n"},
      {"She runs every morning.", "그녀는 매일 아침 달립니다.\n"},
      {"Back up your files every month.", "파일을 매달 백업하십시오.\n"},
      {"Every morning he walks.", "매일 아침 그는 걷습니다.\n"},
      {"Every week, we back up the files.", "매주 우리는 파일을 백업합니다.\n"},
      {"Every day is different.", "모든 날은 다릅니다.\n"},
      {"I love every day.", "나는 모든 날을 사랑합니다.\n"},
  };
  expect_translations("translate", cases);
}

// A verb of posture in progress keeps the state it came to (누워 있다, 앉아
// 있다), also negated and in the perfect; a verb of doing, wearing among
// them, goes on (입고 있다).
TEST(TranslateCommandTest, PostureVerbsInProgressKeepTheirState) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"She was lying on the bed.", "그녀는 침대에 누워 있었습니다.\n"},
      {"He is sitting on a chair.", "그는 의자에 앉아 있습니다.\n"},
      {"They were standing.", "그들은 서 있었습니다.\n"},
      {"She was wearing a coat.", "그녀는 코트를 입고 있었습니다.\n"},
      {"He is leaning against the door.", "그는 문에 기대 있습니다.\n"},
      {"The child was hiding behind the tree.", "어린이는 나무 뒤에 숨어 있었습니다.\n"},
      {"He was clinging to the rope.", "그는 밧줄에 매달려 있었습니다.\n"},
      {"He has been sitting on a chair.", "그는 의자에 앉아 있었습니다.\n"},
      {"She is not lying on the bed.", "그녀는 침대에 누워 있지 않습니다.\n"},
      {"They were not standing.", "그들은 서 있지 않았습니다.\n"},
      {"He is not wearing a hat.", "그는 모자를 쓰고 있지 않습니다.\n"},
  };
  expect_translations("translate", cases);
}

// A clause after a noun that lacks its object or its subject is a relative
// clause of that noun, whether "that" or "which" opens it; "that" before a
// clause of its own stays a conjunction (도록 after "so", 어서 after
// "glad").
TEST(TranslateCommandTest, RelativeClausesAfterTheirNoun) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Enter the name that you want.", "원하는 이름을 입력하십시오.\n"},
      {"The file that I saved is large.", "내가 저장한 파일은 큽니다.\n"},
      {"The program that I installed works.", "내가 설치한 프로그램은 작동합니다.\n"},
      {"Select the folder that he created.", "그가 만든 폴더를 선택하십시오.\n"},
      {"Close the windows that you opened.", "연 창을 닫으십시오.\n"},
      {"The report that he printed was long.", "그가 인쇄한 보고서는 길었습니다.\n"},
      {"Delete the options which you selected.", "선택한 옵션을 삭제하십시오.\n"},
      // The noun is the object of the infinitive: 열다, not 열리다; the
      // reader's own wish is the action alone (열 파일).
      {"Select the file that you want to open.", "열 파일을 선택하십시오.\n"},
      {"The file that you want to save is large.", "저장할 파일은 큽니다.\n"},
      {"Select the file that he wants to open.", "그가 열고 싶은 파일을 선택하십시오.\n"},
      // So is each verb of coordinated infinitives.
      {"Select the file you want to open or close.", "열거나 닫을 파일을 선택하십시오.\n"},
      {"Select the file that he wants to open or close.", "그가 열거나 닫고 싶은 파일을 선택하십시오.\n"},
      {"This is the command that starts the program.", "이는 프로그램을 실행하는 명령입니다.\n"},
      {"Click the button so that you can save the file.", "파일을 저장할 수 있도록 버튼을 클릭하십시오.\n"},
      {"I am glad that you came.", "사용자가 와서 나는 기쁩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "P which" after a comma tells about the noun before it: the clause that
// the comma cut off is its relative clause, never a sentence of its own
// with the pronoun for a question word (어느 것 안에). A point or a bound
// is the thing acted on, not the phrase of place after it; a sentence that
// ends at its verb tells about its subject, which the clause after the verb
// brings in (이/가, where a clause before the verb leaves the topic); a
// long clause in the noun's place goes on from the panel or window just
// named, first (여기에서). The pronoun that an idiom took for the subject
// of a relative clause is the noun itself, the noun right before it even
// where the idiom hung the clause on the head of a longer phrase; "which"
// asked about stays 어떤.
TEST(TranslateCommandTest, CommaWhichPhrasesAndIdiomsInRelativeClauses) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Defines a range, within which the program finds the year.", "프로그램이 연도를 찾는 범위를 지정합니다.\n"},
      {"Inserts a mark, after which the numbering restarts.", "번호 매기기가 다시 시작되는 표시를 삽입합니다.\n"},
      {"Inserts a mark in the text, after which the numbering restarts.",
       "텍스트에 번호 매기기가 다시 시작되는 표시를 삽입합니다.\n"},
      {"Open the menu, from which you can print the page.", "페이지를 인쇄할 수 있는 메뉴를 여십시오.\n"},
      {"Opens a panel, in which you can choose a color.", "색상을 선택할 수 있는 패널을 엽니다.\n"},
      {"The Print dialog appears, in which you can choose a printer.",
       "프린터를 선택할 수 있는 인쇄 대화 상자가 표시됩니다.\n"},
      {"The dialog, in which you can type a name, closes.", "이름을 입력할 수 있는 대화 상자는 닫힙니다.\n"},
      {"Shows the level, above which the lines are to be hidden.", "줄이 숨겨질 수준을 표시합니다.\n"},
      {"Returns the data array, in which the values are computed again.", "값이 다시 계산되는 데이터 배열을 구합니다.\n"},
      {"The item (optional) shows the data list, in which the values are stored.",
       "항목(선택 사항)은 값이 저장되는 데이터 목록을 표시합니다.\n"},
      {"A window opens, in which you can type a note and choose a folder for the copy of the report.",
       "창이 열립니다. 여기에서 메모를 입력하고 보고서의 복사본의 폴더를 선택할 수 있습니다.\n"},
      {"A panel opens, in which you can quickly type a title, a short note and a color.",
       "패널이 열립니다. 여기에서 제목, 짧은 메모 및 색상을 빠르게 입력할 수 있습니다.\n"},
      {"Select the field which is related to the table.", "표와 관련되는 필드를 선택하십시오.\n"},
      {"Select the field that is related to the table.", "표와 관련되는 필드를 선택하십시오.\n"},
      {"Select the last field which is related to the table.", "표와 관련되는 마지막 필드를 선택하십시오.\n"},
      {"Select all rows in the table which is based on the report.",
       "보고서를 기반으로 하는 표에서 모든 행을 선택하십시오.\n"},
      {"Keep the row which is drawn at the top of the page.", "페이지 상단에 그려지는 행을 유지하십시오.\n"},
      {"Enter the range in which you type the values.", "값을 입력하는 범위를 입력하십시오.\n"},
      {"Specify which field is related to the table.", "어떤 필드가 표와 관련되는지 지정하십시오.\n"},
      {"Which field is related to the table?", "어떤 필드가 표와 관련됩니까?\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "After which" or "before which" after a sentence that ends at its verb
// follows what happened: the subject is no point the clause tells of (회의
// 후에 ..., never 우리가 집에 간 회의).
TEST(TranslateCommandTest, AfterWhichAnEventMakesNoRelativeOnTheSubject) {
  const std::vector<std::string> inputs = {"The meeting ended, after which we went home.",
                                           "The window closes, before which the program saves the data.",
                                           "The upload finished, after which the page was refreshed."};
  const char *const wrong[] = {"간 회의", "저장하는 창", "고쳐진 업로드"};
  check_each_line("translate --field computer", inputs, [&](std::size_t i, const std::string &out) {
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find(wrong[i]), std::string::npos) << out;
  });
}

// A wish in a relative clause that is not the reader's plain present one
// keeps 싶다, and the clause's past and negation go after it: 싶었던, 싶지
// 않은, 싶지 않았던. A modal meaning writes its own (열 수 있는).
TEST(TranslateCommandTest, WishesInRelativeClausesKeepTheirTenseAndNegation) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Delete the files you wanted to keep.", "유지하고 싶었던 파일을 삭제하십시오.\n"},
      {"Delete the files you do not want to keep.", "유지하고 싶지 않은 파일을 삭제하십시오.\n"},
      {"Delete the files you did not want to keep.", "유지하고 싶지 않았던 파일을 삭제하십시오.\n"},
      {"Open the file he wants to open.", "그가 열고 싶은 파일을 여십시오.\n"},
      {"Open the files he wanted to open.", "그가 열고 싶었던 파일을 여십시오.\n"},
      {"Open the file that you can open.", "열 수 있는 파일을 여십시오.\n"},
      {"Delete the files that were not saved.", "저장되지 않은 파일을 삭제하십시오.\n"},
      {"Delete the files that are not large.", "크지 않은 파일을 삭제하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "when" after a noun of time says which time it is (비가 온 날), as "that"
// does; after any other noun, or with no determiner ("save time when ..."),
// it is when the verb happens.
TEST(TranslateCommandTest, WhenAfterANounOfTimeIsItsRelativeClause) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"I remember a day when it rained.", "나는 비가 온 날을 기억합니다.\n"},
      {"I remember the day when we met.", "나는 우리가 만난 날을 기억합니다.\n"},
      {"I remember the moment when he came.", "나는 그가 온 순간을 기억합니다.\n"},
      {"Write down the year when the file was created.", "파일이 만들어진 연도를 적으십시오.\n"},
      {"Save the file when it changes.", "바뀌면 파일을 저장하십시오.\n"},
      {"Save time when you type.", "입력하면 시간을 절약하십시오.\n"},
      // An amount of time is how long the verb lasts.
      {"It takes a long time when the file is large.", "파일이 크면 긴 시간이 걸립니다.\n"},
  };
  expect_translations("translate", cases);
}

// A question's "where" asks after the subject, with the particle of the
// place it asks: 에서 for where something is done, 에 for where something
// is, is put or goes; "when" and "why" stand after the subject as well.
// The reader asked goes unsaid.
TEST(TranslateCommandTest, WhAdverbsOfQuestionsAfterTheSubject) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Where do you work?", "어디에서 일하십니까?\n"},
      {"Where is the file?", "파일은 어디에 있습니까?\n"},
      {"Where did he go?", "그는 어디에 갔습니까?\n"},
      {"Where did you save the file?", "어디에 파일을 저장하셨습니까?\n"},
      // Where a thing is sent to takes 에; 에서 would be where the sender was.
      {"Where did you send the file?", "어디에 파일을 보내셨습니까?\n"},
      {"When did he leave?", "그는 언제 떠났습니까?\n"},
      {"Why did you close the window?", "왜 창을 닫으셨습니까?\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Commands that commas break apart are still one instruction: each step
// but the last ends in -고 (or 다음 after "then"), with no sentence of its
// own after 그리고 and no step losing its mood (붙여넣습니다). A tool worked
// for a deed in an earlier step is its means, and the order of the words
// holds.
TEST(TranslateCommandTest, StepsOfOneInstructionAcrossCommas) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Open the menu, pick a style and click Apply.", "메뉴를 열고 스타일을 고르고 적용을 클릭하십시오.\n"},
      {"Close the window, open the folder, choose a file.",
       "창을 닫고 폴더를 열고 파일을 선택하십시오.\n"},
      {"Double-click the cell, and type or paste a number.",
       "셀을 더블 클릭하고 숫자를 입력하거나 붙여넣으십시오.\n"},
      {"Click the button to open the list, then choose a name.",
       "버튼을 클릭하여 목록을 연 다음 이름을 선택하십시오.\n"},
      {"To add a row, open the table, then press Enter.", "행을 추가하려면 표를 연 다음 Enter 키를 누르십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Sentences that do not come out right yet, each checked to still differ
// from the Korean it should give, so that a fix shows here.
TEST(TranslateCommandTest, KnownGapsOfEverydaySentences) {
  struct Case {
    const char *input, *korean;
  };
  const Case cases[] = {
      // "locked" has no adjective reading in the tagger's counts, so the
      // state meaning never reaches the parse: a passive (잠가집니다).
      {"The account is locked.", "그 계정은 잠겨 있습니다.\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input);
    int code = -1;
    EXPECT_NE(vorlam_test::run_program(std::string("translate '") + c.input + "'", code, ""), c.korean)
        << "the gap is closed: move the case to the table above";
    EXPECT_EQ(code, 0);
  }
}

namespace {

// Words of almost every help text that came out wrong or in English: the
// demonstratives (이 단계, not the copula's 인 단계; 이것 as a pronoun), the
// ordinals and "first" as an adverb, a noun whose Korean word ends like a
// particle (경로), and plurals that WordNet also lists as nouns of their own
// (values, names), and a state adjective after "be", which needs its
// predicative meaning (비활성화되어 있다; without one it came out as
// 비활성화된은 것을 be합니다), while before a noun a word like 전체 or 읽기
// 전용 stands as it is (not 가득 찬 경로, 읽기 전용인 파일).
TEST(TranslateCommandTest, WordsOfEveryHelpText) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The option is disabled.", "옵션은 비활성화되어 있습니다.\n"},
      // Before a noun the same state takes the attributive form the
      // dictionary gives beside it (비활성화된 옵션, not 비활성화되어 있는).
      {"Select the disabled option.", "비활성화된 옵션을 선택하십시오.\n"},
      {"Open the hidden file.", "숨겨진 파일을 여십시오.\n"},
      // After "be" a participle that is also an adjective with a predicative
      // meaning names the state, not a passive or a progressive; an agent
      // ("by"), an object, or no such adjective ("saved") keeps the verb.
      {"The file is hidden.", "파일은 숨겨져 있습니다.\n"},
      {"The file is not hidden.", "파일은 숨겨져 있지 않습니다.\n"},
      {"The window is closed.", "창은 닫혀 있습니다.\n"},
      {"The file is missing.", "파일은 없습니다.\n"},
      {"I am excited.", "나는 신이 납니다.\n"},
      {"The file is saved.", "파일은 저장됩니다.\n"},
      {"The file is hidden by the system.", "파일은 시스템에서 숨겨집니다.\n"},
      {"He is missing the point.", "그는 요점을 놓치고 있습니다.\n"},
      {"Follow these steps.", "이 단계를 따르십시오.\n"},
      {"This is a file.", "이는 파일입니다.\n"},
      {"Save your work first.", "먼저 작업을 저장하십시오.\n"},
      {"Select the first cell.", "첫 번째 셀을 선택하십시오.\n"},
      {"Open the third document.", "세 번째 문서를 여십시오.\n"},
      {"Select a new path.", "새 경로를 선택하십시오.\n"},
      {"The disk is full.", "디스크는 가득 차 있습니다.\n"},
      {"Show the full path.", "전체 경로를 표시하십시오.\n"},
      {"Type the file path.", "파일 경로를 입력하십시오.\n"},
      {"Open a read-only file.", "읽기 전용 파일을 여십시오.\n"},
      {"Press the Shift key.", "Shift 키를 누르십시오.\n"},
      // A key name keeps the label the keyboard shows, also where the
      // English word lists have no such word (Alt, Esc); "key" is then 키.
      {"Press the Control key.", "Ctrl 키를 누르십시오.\n"},
      {"Press the Alt key.", "Alt 키를 누르십시오.\n"},
      {"Press Esc.", "Esc 키를 누르십시오.\n"},
      // A capitalised key name inside the sentence is the key; the lower-case
      // word keeps its meaning (the Options tab, the Delete command).
      {"Press Enter.", "Enter 키를 누르십시오.\n"},
      {"Press Tab.", "Tab 키를 누르십시오.\n"},
      {"Press F1.", "F1 키를 누르십시오.\n"},
      {"Press the Delete key.", "Delete 키를 누르십시오.\n"},
      {"Press the Space bar.", "스페이스 바를 누르십시오.\n"},
      {"Click the Options tab.", "옵션 탭을 클릭하십시오.\n"},
      {"Click Delete.", "삭제를 클릭하십시오.\n"},
      // Participles that WordNet gives no adjective read as the state too.
      {"The account is locked.", "계정은 잠겨 있습니다.\n"},
      {"The option is enabled.", "옵션은 활성화되어 있습니다.\n"},
      {"The package is installed.", "패키지는 설치되어 있습니다.\n"},
      {"Check these values.", "이 값을 확인하십시오.\n"},
      // A reported clause ends in the quotative in place of its "that".
      {"He thinks that the file is large.", "그는 파일이 크다고 생각합니다.\n"},
      // "the number of" counts what follows: 페이지 수, not 페이지의 숫자.
      {"Enter the number of copies.", "복사본 수를 입력하십시오.\n"},
      {"The number of users is large.", "사용자 수는 많습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A label of the interface written with a capital is looked up as written,
// then in lower case, then, when it is a plural, as its singular: "the
// Options dialog" is 옵션 대화 상자 as "the Option dialog" would be, not
// an English name left in the Korean. The system's name stays as written.
TEST(TranslateCommandTest, CapitalisedPluralLabelsOfTheInterface) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Open the Options dialog.", "옵션 대화 상자를 여십시오.\n"},
      {"Click Properties.", "속성을 클릭하십시오.\n"},
      {"Open the Commands window.", "명령 창을 여십시오.\n"},
      {"Select the Styles tab.", "스타일 탭을 선택하십시오.\n"},
      {"The Columns box shows the number of columns.", "열 상자는 열 수를 표시합니다.\n"},
      {"It runs on Windows.", "Windows에서 실행됩니다.\n"},
      // A plural with a meaning of its own keeps it; the singular's field
      // meaning (custom: 사용자 정의) is no reading of it.
      {"He works at Customs.", "그는 세관에서 일합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A label written with a capital whose word ends in "s" without being a
// plural keeps its own entry: a three-letter word ("Yes", "Gas", "Bus") is
// no abbreviation in the plural ("CDs"), whose singular would be "Ye".
TEST(TranslateCommandTest, CapitalisedLabelsEndingInSThatAreNoPlurals) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Click Yes.", "예를 클릭하십시오.\n"},
      {"Open the Yes dialog.", "예 대화 상자를 여십시오.\n"},
      {"Click Gas.", "가스를 클릭하십시오.\n"},
      {"Click Bus.", "버스를 클릭하십시오.\n"},
      {"Click Status.", "상태를 클릭하십시오.\n"},
      {"Click Canvas.", "캔버스를 클릭하십시오.\n"},
      {"Click Alias.", "별칭을 클릭하십시오.\n"},
      {"Click Access.", "액세스를 클릭하십시오.\n"},
      {"Click Class.", "클래스를 클릭하십시오.\n"},
      {"Click Process.", "프로세스를 클릭하십시오.\n"},
      {"Click Address.", "주소를 클릭하십시오.\n"},
      {"Click Axis.", "축을 클릭하십시오.\n"},
      {"Click Analysis.", "분석을 클릭하십시오.\n"},
      {"Click News.", "뉴스를 클릭하십시오.\n"},
      {"Click Series.", "계열을 클릭하십시오.\n"},
      {"Click Lens.", "렌즈를 클릭하십시오.\n"},
      {"Insert the CDs.", "CD를 삽입하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A button or a menu command named by its verb with a capital is the noun
// of that doing, as Korean menus write it (추가, 저장, 열기, 바꾸기), where it
// names a control: after a verb that works one or before "button", "dialog",
// "tab" and the like. A statement of a query language in capitals keeps its
// name.
TEST(TranslateCommandTest, CommandsNamedByTheirVerb) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Click Add.", "추가를 클릭하십시오.\n"},
      {"Click the Save button.", "저장 버튼을 클릭하십시오.\n"},
      {"Click Open.", "열기를 클릭하십시오.\n"},
      {"Choose Replace.", "바꾸기를 선택하십시오.\n"},
      {"Click Submit.", "제출을 클릭하십시오.\n"},
      {"Click Install.", "설치를 클릭하십시오.\n"},
      {"Click Add to add a row.", "추가를 클릭하여 행을 추가하십시오.\n"},
      {"The Add button adds a row.", "추가 버튼은 행을 추가합니다.\n"},
      {"Select a file in the Open dialog.", "열기 대화 상자에서 파일을 선택하십시오.\n"},
      {"Use the SELECT command.", "SELECT 명령을 사용하십시오.\n"},
      // Programs named by a verb keep their names; a verb said with its
      // object or of a feeling has no one-noun label (크기를 조정, 좋아).
      {"Click Impress.", "Impress를 클릭하십시오.\n"},
      {"Click Excel.", "Excel을 클릭하십시오.\n"},
      {"Click Resize.", "Resize를 클릭하십시오.\n"},
      {"Click Like.", "Like를 클릭하십시오.\n"},
      {"Click Unlock.", "잠금 해제를 클릭하십시오.\n"},
      // A label the tagger does not take for a name (Apply, guessed an
      // adverb by its -ly) is the noun of its doing too.
      {"Click Apply and close the dialog.", "적용을 클릭하고 대화 상자를 닫으십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A menu path ("Format - Cells - Alignment") is one noun phrase: the object
// of its verb or preposition, each label in its menu's Korean (Format 서식,
// a command verb its noun 열기), a product's name as written, and " - "
// between the labels. A hyphen in a word, a dash between clauses and a term
// with its definition keep their readings.
TEST(TranslateCommandTest, MenuPathsAreOneNounPhrase) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Choose File - Print.", "파일 - 인쇄를 선택하십시오.\n"},
      {"Open Edit - Links.", "편집 - 링크를 여십시오.\n"},
      {"Choose File - Open to load a document.", "파일 - 열기를 선택하여 문서를 불러오십시오.\n"},
      {"Choose Format - Cells - Alignment.", "서식 - 셀 - 맞춤을 선택하십시오.\n"},
      {"Choose File - Save As.", "파일 - 다른 이름으로 저장을 선택하십시오.\n"},
      {"Choose View - Toolbars - Drawing.", "보기 - 도구 모음 - 그리기를 선택하십시오.\n"},
      {"Choose Edit - Paste, then close the window.", "편집 - 붙여넣기를 선택한 다음 창을 닫으십시오.\n"},
      {"Click Table - Insert - Rows to add rows.", "표 - 삽입 - 행을 클릭하여 행을 추가하십시오.\n"},
      {"Open the dialog by choosing Tools - Options.", "도구 - 옵션을 선택하여 대화 상자를 여십시오.\n"},
      {"Select the Insert - Header and Footer - Header command.",
       "삽입 - 머리글 및 바닥글 - 머리글 명령을 선택하십시오.\n"},
      {"Choose Tools - Options - LibreOffice Writer - General.",
       "도구 - 옵션 - LibreOffice Writer - 일반을 선택하십시오.\n"},
      // A label the dictionary holds as a compound is named by it, the
      // plural too; a label that is a verb and its object by its own name.
      {"Choose Insert - Page Number.", "삽입 - 페이지 번호를 선택하십시오.\n"},
      {"Click Tools - Formatting Aids.", "도구 - 서식 도우미를 클릭하십시오.\n"},
      {"Choose Edit - Paste Special.", "편집 - 선택하여 붙여넣기를 선택하십시오.\n"},
      {"Open Tools - Share Document.", "도구 - 문서 공유를 여십시오.\n"},
      {"Paste special characters here.", "특수 문자를 여기에 붙여넣으십시오.\n"},
      {"Choose Edit - Copy.", "편집 - 복사를 선택하십시오.\n"},
      {"Open Table - Convert.", "표 - 변환을 여십시오.\n"},
      {"Send an e-mail with the built-in editor.", "기본 제공 편집기로 전자 메일을 보내십시오.\n"},
      {"The file is large - it takes a while to open.", "파일은 큽니다 - 열리기 위해 시간이 걸립니다.\n"},
      {"Refresh - Displays the new contents of the list.", "새로 고침 - 목록의 새 내용을 표시합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Labels of menu paths that are no plain noun: the Help menu's "About" item
// (the program's name as written, then 정보), a letter before its noun (Y축,
// Y축 제목, X 오차 막대), a plural read as the field's noun (axes 축, not 도끼), a
// feature's joined name (AutoCorrect), a label the menu names apart from its
// adjective (Normal 표준). A path whose Korean is too long for a word's
// meaning is still written whole, its particle after the last label; an en
// dash between labels is the path's hyphen. "About" before an article or a
// pronoun opens a clause.
TEST(TranslateCommandTest, MenuPathLabelsOfTheirOwn) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Choose Help - About Writer.", "도움말 - Writer 정보를 선택하십시오.\n"},
      {"Open Help - About LibreOffice.", "도움말 - LibreOffice 정보를 여십시오.\n"},
      {"Read the Preface - About This Guide.", "서문을 읽으십시오 - 이 안내서에 대해\n"},
      {"Choose View - Normal.", "보기 - 표준을 선택하십시오.\n"},
      {"Choose Format - Axes - Y Axis.", "서식 - 축 - Y축을 선택하십시오.\n"},
      {"Choose Format - Z Axis Title.", "서식 - Z축 제목을 선택하십시오.\n"},
      {"Click Insert - X Error Bars.", "삽입 - X 오차 막대를 클릭하십시오.\n"},
      {"Choose Tools - AutoCorrect - Replace.", "도구 - 자동 고침 - 바꾸기를 선택하십시오.\n"},
      {"Choose Tools - Options - LibreOffice - Advanced.", "도구 - 옵션 - LibreOffice - 고급을 선택하십시오.\n"},
      {"Choose Tools - Options - LibreOffice Writer - Formatting Aids - Display.",
       "도구 - 옵션 - LibreOffice Writer - 서식 도우미 - 표시를 선택하십시오.\n"},
      {"Choose Tools - Options - LibreOffice Writer - Formatting Aids - General.",
       "도구 - 옵션 - LibreOffice Writer - 서식 도우미 - 일반을 선택하십시오.\n"},
      {"Choose Insert \u2013 Picture.", "삽입 - 그림을 선택하십시오.\n"},
      {"The disk is full \u2013 delete some files.", "디스크는 가득 차 있습니다 \u2013 일부 파일을 삭제하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A label that opens with a command verb names its object first and the
// doing by its noun, as Korean menus do (행 삽입, not a verb and its object
// nor English); a verb before a kind of thing keeps the English order (삽입
// 모드). Labels whose words read otherwise take the menu's own name, and a
// menu label is a term of software in a general text too.
TEST(TranslateCommandTest, MenuLabelsOpeningWithAVerb) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Click Table - Insert Rows.", "표 - 행 삽입을 클릭하십시오.\n"},
      {"Choose Format - Edit Contour.", "서식 - 윤곽 편집을 선택하십시오.\n"},
      {"Choose Edit - Select All.", "편집 - 모두 선택을 선택하십시오.\n"},
      {"Choose Edit - Find & Replace.", "편집 - 찾기 및 바꾸기를 선택하십시오.\n"},
      {"Choose Edit - Find and Replace.", "편집 - 찾기 및 바꾸기를 선택하십시오.\n"},
      {"Choose Edit - Track Changes - Show Changes.", "편집 - 변경 내용 추적 - 변경 내용 표시를 선택하십시오.\n"},
      {"Choose View - Insert Mode.", "보기 - 삽입 모드를 선택하십시오.\n"},
      {"Click Insert - More Fields.", "삽입 - 기타 필드를 클릭하십시오.\n"},
      {"Open Help - Credits.", "도움말 - 크레딧을 여십시오.\n"},
      {"Choose PreferencesTools - Options - General.", "환경 설정/도구 - 옵션 - 일반을 선택하십시오.\n"},
      {"Open LibreOffice - Preferences Tools - Options.", "LibreOffice - 환경 설정/도구 - 옵션을 여십시오.\n"},
      {"Click Tools - Save as.", "도구 - 다른 이름으로 저장을 클릭하십시오.\n"},
      // A label whose rest already names the doing says it once.
      {"Choose Edit - Create New.", "편집 - 새로 만들기를 선택하십시오.\n"},
      // The en dash between labels meets the engine's hyphen, not a blank
      // inside the Korean label after it.
      {"Choose Tools \u2013 Save As.", "도구 - 다른 이름으로 저장을 선택하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
  const Case general[] = {
      {"Choose Tools - Options.", "도구 - 옵션을 선택하십시오.\n"},
      {"Choose Sheet - Insert Rows.", "시트 - 행 삽입을 선택하십시오.\n"},
  };
  expect_translations("translate --field general", general);
}

// A row of capitalised words that names a part of the program (before a
// toolbar's or dialog's noun, ending with one, or picked by "choose") is the
// program's own label, said in Korean with the object before the doing (점
// 편집); a label that is a compound of the dictionary is one anywhere. A
// product's, a person's or a place's name and a key stay as written, and the
// suite's program before a part keeps its name.
TEST(TranslateCommandTest, TitleCaseNamesOfProgramParts) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Close the Form Navigator.", "양식 내비게이터를 닫으십시오.\n"},
      {"Close the View Certificate dialog.", "인증서 보기 대화 상자를 닫으십시오.\n"},
      {"Click the Edit Points button.", "점 편집 버튼을 클릭하십시오.\n"},
      {"Select Edit Points.", "점 편집을 선택하십시오.\n"},
      {"The Edit Points Bar shows the Split Curve icon.", "점 편집 모음은 곡선 분할 아이콘을 표시합니다.\n"},
      // A command works on a field, view or window after it, its own
      // object's row first; before a dialog the command's reading wins over
      // the compound "edit field".
      {"Click the Close Window button.", "창 닫기 버튼을 클릭하십시오.\n"},
      {"Press the Close Master View button.", "마스터 보기 닫기 버튼을 누르십시오.\n"},
      {"Open the Edit Fields dialog.", "필드 편집 대화 상자를 여십시오.\n"},
      {"Click the Image Number box.", "이미지 번호 상자를 클릭하십시오.\n"},
      {"Open the Save As dialog.", "다른 이름으로 저장 대화 상자를 여십시오.\n"},
      {"Open the Format Cells dialog.", "셀 서식 대화 상자를 여십시오.\n"},
      {"Open the Theme Selection dialog.", "테마 선택 대화 상자를 여십시오.\n"},
      {"Open the Paragraph Styles list.", "단락 스타일 목록을 여십시오.\n"},
      {"The Writer Status Bar shows it.", "Writer 상태 표시줄은 이를 표시합니다.\n"},
      {"Choose Tools - Switch Design View On/Off.", "도구 - 디자인 보기 켜기/끄기를 선택하십시오.\n"},
      {"Choose Format - Clear Direct Formatting.", "서식 - 직접 서식 지우기를 선택하십시오.\n"},
      {"Choose Data - Exchange Table.", "데이터 - 표 교환을 선택하십시오.\n"},
      {"Go to Slide Show - Custom Slide Show.", "슬라이드 쇼 - 사용자 정의 슬라이드 쇼로 가십시오.\n"},
      {"Choose Table - Decrease Indent.", "표 - 들여쓰기 줄이기를 선택하십시오.\n"},
      {"Open the Visual Basic window.", "Visual Basic 창을 여십시오.\n"},
      {"Open the John Smith page.", "John Smith 페이지를 여십시오.\n"},
      {"Press Page Up.", "Page Up을 누르십시오.\n"},
      // "No" names no kind of effect: no 아무 효과.
      {"Click No Effect.", "No Effect를 클릭하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
  const Case general[] = {
      {"Close the Line Style toolbar.", "선 스타일 도구 모음을 닫으십시오.\n"},
      {"Click the Delete Record icon.", "레코드 삭제 아이콘을 클릭하십시오.\n"},
      // Outside software texts a page or a menu may be a hotel's or a
      // restaurant's: the name stays.
      {"Visit the Lake View Hotel page.", "Lake View Hotel 페이지를 방문하십시오.\n"},
      {"Read the Blue Moon menu.", "Blue Moon 메뉴를 읽으십시오.\n"},
  };
  expect_translations("translate --field general", general);
}

// Instructions of help texts: a verb phrase after an instruction is the next
// instruction, even where the link hangs on the first one's object (no 그것은
// and a statement); "OK" before "button" names the button (확인 버튼); a
// length of time after "wait" or "stay" is how long, an adverbial in 동안
// (not the object); the way clause of
// "tell" is what is told (하는 방법을), not words reported (한다고).
TEST(TranslateCommandTest, InstructionsOfHelpTexts) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Click an icon, then click the OK button.", "아이콘을 클릭한 다음 확인 버튼을 클릭하십시오.\n"},
      {"Open a file, then close the window.", "파일을 연 다음 창을 닫으십시오.\n"},
      {"Wait five minutes.", "5분 동안 기다리십시오.\n"},
      {"Print two copies.", "복사본 두 부를 인쇄하십시오.\n"},
      {"The update takes five minutes.", "업데이트는 5분이 걸립니다.\n"},
      {"Tell me how to do it.", "나에게 그것을 하는 방법을 말하십시오.\n"},
      {"Ask him how to save the file.", "그에게 파일을 저장하는 방법을 물으십시오.\n"},
      // A passive phrase after an instruction tells what happens, no order.
      {"Select the option, and is saved when you close it.",
       "옵션을 선택하십시오. 그리고 닫으면 저장됩니다.\n"},
      {"Select the folder that you want, and is opened when you click it.",
       "원하는 폴더를 선택하십시오. 그리고 클릭하면 열립니다.\n"},
      {"Tell him what to do.", "무엇을 할지 그에게 말하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A command-line option glued to its '-' or "--" is a word of the sentence
// (the -D option), not a dash that would set the rest apart as an aside.
TEST(TranslateCommandTest, CommandLineOptionsAreNoDashes) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Use the -D option.", "-D 옵션을 사용하십시오.\n"},
      {"Use the --verbose option.", "--verbose 옵션을 사용하십시오.\n"},
      {"If the -D option is omitted, the file is deleted.", "-D 옵션이 생략되면 파일이 삭제됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// What a parenthesis explains is Korean too, translated as a phrase or a
// clause of its own and kept after the word it explains (a noun's before its
// particle), or, when it is a command or a statement about a word of the
// main clause, after that clause; a relative clause names its noun again
// (표(사용자가 만드신 표)). Codes, key names, names and "(s)" stay as
// written, and so do a single word read as a sentence and a phrase without
// a clause's word read as a statement.
TEST(TranslateCommandTest, ParenthesesAreTranslatedAfterTheirWord) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Save the report (see the table) before you close the window.",
       "창을 닫기 전에 보고서(표 참조)를 저장하십시오.\n"},
      {"Open the folder (for example, the folder of the project).",
       "폴더(예를 들어 프로젝트의 폴더)를 여십시오.\n"},
      {"Move the picture (drag it without pressing a key).", "그림을 이동하십시오(키를 누르지 않고 이를 끄십시오).\n"},
      {"Delete the old files (at least).", "오래된 파일(적어도)을 삭제하십시오.\n"},
      {"Save the document (see the notes (in the appendix)).",
       "문서를 저장하십시오(메모(in the appendix)를 보십시오).\n"},
      {"Select the file(s) that you want to copy.", "복사할 파일(s)을 선택하십시오.\n"},
      {"Press the key (Ctrl+S) to save the file.", "키(Ctrl+S)를 눌러 파일을 저장하십시오.\n"},
      {"Add the items (Visual Basic for Applications) to the list.",
       "항목(Visual Basic for Applications)을 목록에 추가하십시오.\n"},
      {"Copy the table (that you created) to the document.", "표(만든 표)를 문서에 복사하십시오.\n"},
      // A lone word that reads as a statement ("left": 떠났습니다) or comes
      // back as a verb's stem ("heading") is read as a noun.
      {"Open the picture (left) in the window.", "창에 있는 그림(왼쪽)을 여십시오.\n"},
      {"Open the picture (heading) in the window.", "창에 있는 그림(제목)을 여십시오.\n"},
      // A noun or an adjective phrase read as a statement stays as written;
      // a clause with its subject is shown.
      {"Open the file (absolute or relative) now.", "이제 파일(absolute or relative)을 여십시오.\n"},
      {"Open the file (it is enabled by default) now.", "이제 파일을 여십시오(기본적으로 활성화됩니다).\n"},
      // A phrase opened by "not" loses its negation in a part of its own,
      // and one whose Korean still holds English is no translation.
      {"Select the 2 in the cell (not in the input line).", "셀(not in the input line)의 2를 선택하십시오.\n"},
      {"Enter the value in a cell (without the quotation marks).",
       "셀(without the quotation marks)에 값을 입력하십시오.\n"},
      {"Close the window (and the dialog", "창과 대화 상자를 닫으십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Two nouns joined before one head name two kinds of it: the of-phrase after
// the head belongs to both and comes first (텍스트의 글꼴 및 단락 속성, not
// 글꼴과 텍스트의 단락 속성), and a drawn line keeps its sense there (선, not
// 줄). The computer field joins such a pair with 및 or 또는, everyday text
// with the particle. A second noun with its own article is a thing of its
// own, and a pair with no head after it keeps the particle.
TEST(TranslateCommandTest, NounsBeforeASharedHead) {
  struct Case {
    const char *input, *general, *computer;
  };
  const Case cases[] = {
      {"Select the date and time format.", "날짜와 시간 형식을 선택하십시오.\n", "날짜 및 시간 형식을 선택하십시오.\n"},
      {"Set the font and paragraph attributes of the text.", "텍스트의 글꼴과 단락 속성을 설정하십시오.\n",
       "텍스트의 글꼴 및 단락 속성을 설정하십시오.\n"},
      // The capital of a sentence's first word makes no name.
      {"Line and fill properties of this shape are copied.", "이 도형의 선과 채우기 속성은 복사됩니다.\n",
       "이 도형의 선 및 채우기 속성은 복사됩니다.\n"},
      {"Reset the bullets or numbering format of this list.", "이 목록의 글머리 기호나 번호를 매기는 형식을 재설정하십시오.\n",
       "이 목록의 글머리 기호 또는 번호 매기기 서식을 재설정하십시오.\n"},
      {"Select the date and the time format.", "날짜와 시간 형식을 선택하십시오.\n", "날짜와 시간 형식을 선택하십시오.\n"},
      {"Select the date and time.", "날짜와 시간을 선택하십시오.\n", "날짜와 시간을 선택하십시오.\n"},
  };
  expect_general_and_computer(cases);
  // A word between them that could be a verb is the second noun when the
  // field's dictionary names the first with that head (line properties);
  // before an article it is still the next command.
  const struct {
    const char *input, *expect;
  } verbs_or_nouns[] = {
      {"Copy line and fill properties of this shape.", "이 도형의 선 및 채우기 속성을 복사하십시오.\n"},
      {"Select the line and fill the area.", "줄을 선택하고 영역을 채우십시오.\n"},
      // A verb whose noun is no term of the field stays the next command.
      {"Select the line and edit properties.", "줄을 선택하고 속성을 편집하십시오.\n"},
      {"Select the line and set properties.", "줄을 선택하고 속성을 설정하십시오.\n"},
      // Names of buttons written with capitals take one form, both of them.
      {"Use the Left and Right arrow buttons to move it.", "왼쪽 및 오른쪽 화살표 버튼을 사용하여 이를 이동하십시오.\n"},
  };
  expect_translations("translate --field computer", verbs_or_nouns);
}

// A click with a key held down is one verb (Shift 키를 누른 채 클릭하다),
// and a note of examples opened by "like", "such as" or "e.g." shows its
// examples after 예:, never "like" as a verb (좋아하십시오); "like" before a
// definite word compares, and such a note stays as written, as does a quoted
// example.
TEST(TranslateCommandTest, KeyClicksAndNotesOfExamples) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Shift+click the cells.", "셀을 Shift 키를 누른 채 클릭하십시오.\n"},
      {"Ctrl+click the second image.", "두 번째 이미지를 Ctrl 키를 누른 채 클릭하십시오.\n"},
      {"You can Alt+click the link.", "링크를 Alt 키를 누른 채 클릭할 수 있습니다.\n"},
      {"Pick a file format (like PDF or HTML).", "파일 형식(예: PDF나 HTML)을 고르십시오.\n"},
      {"Pick a file format (like PDF, HTML or RTF).", "파일 형식(예: PDF, HTML이나 RTF)을 고르십시오.\n"},
      {"Insert a shape (such as a cube or a sphere).", "도형(예: 정육면체나 구)을 삽입하십시오.\n"},
      {"Pick an image (e.g. a photo of the team).", "이미지(예: 팀의 사진)를 고르십시오.\n"},
      {"Save the page (like the first one) now.", "이제 페이지(like the first one)를 저장하십시오.\n"},
      {"Type a label (like \"Total - East\").", "레이블(like \"Total - East\")을 입력하십시오.\n"},
      // Examples whose Korean alone lost a sign stay as written.
      {"Do not type signs (like # or %).", "기호(like # or %)를 입력하지 마십시오.\n"},
      // The existence 있다 says its past before a noun as an adjective does.
      {"Close the window that was there.", "거기에 있던 창을 닫으십시오.\n"},
      {"The pictures that were in the folder were deleted.", "폴더에 있던 그림은 삭제되었습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "Please" opening a command asks for what the verb after it says: "Please
// note" is 유의하십시오, not a note that pleases (메모를 기쁘게 하십시오).
TEST(TranslateCommandTest, PleaseOpensACommand) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Please note that the file is saved.", "파일이 저장된다는 것에 유의하십시오.\n"},
      {"Please wait a moment.", "잠시 기다리십시오.\n"},
      {"Please open the file.", "파일을 여십시오.\n"},
      {"Please clear the list.", "목록을 지우십시오.\n"},
  };
  expect_translations("translate", cases);
}

// "please" set off by a comma at the start or the end of a command is the
// same request as without the comma, said by the polite command ending: no
// command of its own (원하십시오) nor a word left in the clause.
TEST(TranslateCommandTest, PleaseSetOffByACommaIsTheSameRequest) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Please, close the window.", "창을 닫으십시오.\n"},
      {"Please, delete the old files.", "오래된 파일을 삭제하십시오.\n"},
      {"Stop, please.", "멈추십시오.\n"},
      {"Sit down, please.", "앉으십시오.\n"},
      {"Restart the computer, please.", "컴퓨터를 다시 시작하십시오.\n"},
      {"Wait a second, please.", "잠시 기다리십시오.\n"},
      {"Come in, if you please.", "원하면 들어오십시오.\n"},
  };
  expect_translations("translate", cases);
}

// Labels of web pages translated whole keep the formal polite style of the
// rest: commands in -(으)십시오, questions in -(스)ㅂ니까. Greetings and
// wishes are set phrases that keep the form Korean pages write (안녕하세요,
// 안녕히 가세요); a label takes a full stop only where its English has one.
TEST(TranslateCommandTest, WebPageLabelsInTheFormalPoliteStyle) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Please wait.", "잠시 기다려 주십시오.\n"},
      {"Click here", "여기를 클릭하십시오\n"},
      {"Please try again later", "나중에 다시 시도해 주십시오\n"},
      {"Forgot your password?", "비밀번호를 잊으셨습니까?\n"},
      {"Don't have an account?", "계정이 없으십니까?\n"},
      {"Was this page helpful?", "이 페이지가 도움이 되었습니까?\n"},
      {"Need help?", "도움이 필요하십니까?\n"},
      {"Happy New Year!", "새해 복 많이 받으십시오!\n"},
      {"Hello", "안녕하세요\n"},
      {"Goodbye", "안녕히 가세요\n"},
  };
  expect_translations("translate", cases);
}

// "what to VERB" after a verb and its object pronoun is a question of what to
// do (무엇을 변경할지), the pronoun the verb's first object (우리에게); an
// adverb before the verb ("please", "just") changes neither, where "us" was
// taken as an address and "what to change" as its modifier (바뀌기 무슨 우리).
TEST(TranslateCommandTest, WhatToDoAfterAnObjectPronoun) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Please tell us what to change.", "무엇을 변경할지 우리에게 말하십시오.\n"},
      {"Please tell me what to do.", "무엇을 할지 나에게 말하십시오.\n"},
      {"Just tell us what to change.", "단지 무엇을 변경할지 우리에게 말하십시오.\n"},
      {"Please tell us how to change it.", "우리에게 그것을 변경하는 방법을 말하십시오.\n"},
      {"Please ask her what to bring.", "무엇을 가져올지 그녀에게 물으십시오.\n"},
      {"I know what to do.", "나는 무엇을 할지 압니다.\n"},
      {"Please choose where to save the file.", "파일을 어디에 저장할지 선택하십시오.\n"},
  };
  expect_translations("translate", cases);
}

// An adverb or ordinal that opens the sentence, set off by a comma, says when
// or in which order the command after it is done: the word after the comma is
// the command's verb (여십시오, 비우십시오), not an adjective ("open", "empty")
// of a phrase hung on the adverb; an ordinal adverb says the place with 로
// (두 번째로). Where the word after the comma is an adjective before a noun,
// it stays one (열린 파일); an ordinal inside a phrase takes no 로.
TEST(TranslateCommandTest, AnOpenerAndACommaBeforeACommand) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"First, open the file.", "먼저 파일을 여십시오.\n"},
      {"First, empty the trash.", "먼저 쓰레기를 비우십시오.\n"},
      {"Then, open the file.", "그런 다음 파일을 여십시오.\n"},
      {"Next, open the file.", "다음에 파일을 여십시오.\n"},
      {"Second, close the window.", "두 번째로 창을 닫으십시오.\n"},
      {"Fourth, close the window.", "네 번째로 창을 닫으십시오.\n"},
      {"First, open it.", "먼저 그것을 여십시오.\n"},
      {"Then, restart.", "그런 다음 다시 시작하십시오.\n"},
      {"However, open files are locked.", "그러나 열린 파일은 잠겨 있습니다.\n"},
      {"Select the second 3D object.", "두 번째 3D 물체를 선택하십시오.\n"},
  };
  expect_translations("translate", cases);
}

// Commands joined by ", and", ", then" or "and then" are one Korean command
// (-고, or -은 다음 where "then" says the order), not two sentences with
// 그리고; a modal over coordinated verbs is said once, after the last verb;
// the "it" that repeats the shared object is left out; a list of bare verbs
// with commas is one predicate over its object. A clause with a subject of
// its own after the comma stays a sentence of its own.
TEST(TranslateCommandTest, CoordinatedCommandsAndVerbs) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Open the folder, and choose a file.", "폴더를 열고 파일을 선택하십시오.\n"},
      {"Select a cell, and then type a number.", "셀을 선택한 다음 숫자를 입력하십시오.\n"},
      {"Select a cell and then type a number.", "셀을 선택한 다음 숫자를 입력하십시오.\n"},
      {"Select the rows and then click Delete.", "행을 선택한 다음 삭제를 클릭하십시오.\n"},
      {"Save the page and close the window.", "페이지를 저장하고 창을 닫으십시오.\n"},
      {"You can save the page and print it.", "페이지를 저장하고 인쇄할 수 있습니다.\n"},
      {"You can copy, move, or delete the rows.", "행을 복사하거나 이동하거나 삭제할 수 있습니다.\n"},
      {"The user can edit, move and rename folders.", "사용자는 폴더를 편집하고 이동하고 이름을 바꿀 수 있습니다.\n"},
      {"Open the file, and you will see the list.", "파일을 여십시오. 그러면 목록을 볼 것입니다.\n"},
      // A key held down stays held while the next command is done.
      {"Hold down Alt, and then drag the border.", "Alt 키를 누른 상태에서 테두리를 끄십시오.\n"},
      {"Hold down Shift, and click the last row.", "Shift 키를 누른 상태에서 마지막 행을 클릭하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Whatever the parse makes of the words after an opener and its comma, none
// of them is lost: each output holds the Korean of the verb and of the object
// (or, where the words read as a phrase, of the phrase's words: "empty bins"
// hung on "First" as an adjective and its noun).
TEST(TranslateCommandTest, NoWordAfterAnOpenerAndACommaIsLost) {
  struct Case {
    const char *input, *verb, *object;
  };
  const Case cases[] = {
      {"First, open the file.", "여", "파일"},
      {"Then, open the file.", "여", "파일"},
      {"Next, open the file.", "여", "파일"},
      {"Second, close the window.", "닫", "창"},
      {"Finally, save the file.", "저장", "파일"},
      {"Now, click OK.", "클릭", "확인"},
      {"Also, check the cable.", "확인", "케이블"},
      {"Otherwise, restart the computer.", "다시 시작", "컴퓨터"},
      {"Instead, use the menu.", "사용", "메뉴"},
      {"Optionally, enter a name.", "입력", "이름"},
      {"First open the file.", "여", "파일"},
      {"First, empty bins.", "빈", "통"},
  };
  std::vector<std::string> inputs;
  for (const Case &c : cases) inputs.emplace_back(c.input);
  check_each_line("translate", inputs, [&](std::size_t i, const std::string &out) {
    EXPECT_NE(out.find(cases[i].verb), std::string::npos) << out;
    EXPECT_NE(out.find(cases[i].object), std::string::npos) << out;
  });
}

// Sentences that once came out wholly or partly in English: a relative
// clause after a comma, hung on a chain beside its noun, and a list that
// the comma cut off the clause's last noun (the chain was read as a
// coordination of a noun and a clause, and the sentence was given up); a
// modal and an adverb before "be" in a long sentence, cut apart; "some" and
// "most" as subjects of a plural verb. The last rows keep what must not
// change: a list before a clause of its own stays that clause's subject.
TEST(TranslateCommandTest, ChainedClausesAndListsAreTranslated) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Opens the Style dialog, where you can choose a menu, a toolbar, or an event.",
       "스타일 대화 상자를 엽니다. 여기에서 메뉴나 도구 모음이나 이벤트를 선택할 수 있습니다.\n"},
      {"Opens the Options dialog, where you can edit the layout, background, footer and header of the page.",
       "옵션 대화 상자를 엽니다. 여기에서 페이지의 레이아웃, 배경, 바닥글과 머리글을 편집할 수 있습니다.\n"},
      {"Opens the dialog, which lists a menu, a toolbar, or an event.",
       "대화 상자를 엽니다. 그런데 그것은 메뉴나 도구 모음이나 이벤트를 나열합니다.\n"},
      {"Opens the Color dialog, where you can pick the color that you want to use for the border.",
       "색상 대화 상자를 엽니다. 여기에서 테두리에 사용할 색상을 고를 수 있습니다.\n"},
      {"The rows can also be sorted with the buttons on the toolbar of the window.",
       "창의 도구 모음의 버튼으로 행을 정렬할 수도 있습니다.\n"},
      {"Some of the filters open a dialog.", "필터 중 일부는 대화 상자를 엽니다.\n"},
      {"Most of them leave a margin.", "이들 대부분은 여백을 남깁니다.\n"},
      {"None of the files are open.", "파일 중 아무것도 열려 있지 않습니다.\n"},
      {"While the form is open, tabs and line breaks cannot be found.",
       "양식이 열려 있는 동안 탭과 줄 바꿈을 찾을 수 없습니다.\n"},
      {"Open the menu, the toolbar, or the panel.", "메뉴, 도구 모음 또는 패널을 여십시오.\n"},
      // A list that cannot join the clause's last noun (a compound noun
      // before it) would be dropped with the clause made a sentence of its
      // own: the sentence stays as written rather than lose words.
      {"Opens the Style dialog, where you can choose a list item, a toolbar, or an event.",
       "Opens the Style dialog, where you can choose a list item, a toolbar, or an event.\n"},
      // Nor when the clause's noun stands in a tree on the chain, not in the
      // sentence's head tree: that tree would be dropped.
      {"Opens the panel, where you pick a color, the fonts and the sizes are listed.",
       "Opens the panel, where you pick a color, the fonts and the sizes are listed.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A note in parentheses is read as what it is: "see" and a place as the
// place and 참조, never the verb; a short noun phrase as a noun phrase even
// where its first word could be a verb (삼각형을 top하십시오); "that is,"
// as 즉. A participle opening a note is no noun, and "see" before a place
// whose Korean would mix English with Korean, a clause or a pronoun keeps
// the note's own reading (a command, after its clause).
TEST(TranslateCommandTest, NotesInParenthesesAreReadAsWhatTheyAre) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Check the totals (see above).", "합계(위 참조)를 확인하십시오.\n"},
      {"The chart (see below) shows the results.", "차트(아래 참조)는 결과를 표시합니다.\n"},
      {"Click the icon (white arrow) to open it.", "아이콘(흰 화살표)을 클릭하여 여십시오.\n"},
      {"Change the style (color and underline) of the link.", "링크의 스타일(색상과 밑줄)을 변경하십시오.\n"},
      {"Open the shape (top triangle) now.", "이제 도형(맨 위의 삼각형)을 여십시오.\n"},
      {"Select the files (that is, two separate files).", "파일(즉, 두 개의 별도 파일)을 선택하십시오.\n"},
      {"Open the report (That is, the copy).", "보고서(즉, 복사본)를 여십시오.\n"},
      {"Move the cursor (moving left) now.", "이제 커서(moving left)를 이동하십시오.\n"},
      {"Read the notes (see the Tables Using Long Lists part).",
       "메모를 읽으십시오(Tables Using Long Lists 부분을 보십시오).\n"},
      // "see" before a clause watches what happens, and before a pronoun
      // names nothing to look up: neither is a place and 참조.
      {"Run the script (see if it runs).", "스크립트를 실행하십시오(그것이 실행되는지 보십시오).\n"},
      {"Print the page (see it).", "페이지(see it)를 인쇄하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A command that no tree takes in, before the command that heads the
// sentence, is a step done first: it comes out first, with the purpose or
// condition that opens the sentence, and the heading command after it.
TEST(TranslateCommandTest, AKeptStepBeforeTheCommandComesFirst) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"To print the page, open the file, and then click Print.",
       "페이지를 인쇄하려면 파일을 연 다음 인쇄를 클릭하십시오.\n"},
      {"If you want, open the file, then close it.", "원하는 경우 파일을 연 다음 닫으십시오.\n"},
      {"First, open the file, then close it.", "먼저 파일을 연 다음 닫으십시오.\n"},
  };
  expect_translations("translate", cases);
}

// Items of a list that no tree takes in are said as they stand, after the
// sentence and apart from each other by commas: they are not made the
// complement of "it is" after a connective (그런데 그것은 기본 제공 이름입니다
// before, a subject and a claim the text does not have). Each line must end
// with all its items in their order, none lost or doubled.
TEST(TranslateCommandTest, KeptListItemsAreSaidAsTheyStand) {
  struct Case {
    const char *input, *items;
  };
  const Case cases[] = {
      {"Only letters, digits, built-in names, built-in types, built-in symbols, and simple built-in words are allowed.",
       "허용됩니다. 기본 제공 이름, 기본 제공 유형, 기본 제공 기호\n"},
      {"The file could not be opened, for example, a wrong name, a long path, a missing folder, a locked drive.",
       "없습니다. 잘못된 이름, 긴 경로, 누락된 폴더, 잠긴 드라이브\n"},
      {"Only names, numbers, short words, long words, and texts are allowed.", "허용됩니다. 짧은 단어, 긴 단어\n"},
      {"You have selected a picture, a table, a chart, or a text box in your slide.", "선택했습니다. 차트\n"},
  };
  std::vector<std::string> inputs;
  for (const Case &c : cases) inputs.emplace_back(c.input);
  check_each_line("translate --field computer", inputs, [&](std::size_t i, const std::string &out) {
    const std::string items = cases[i].items;
    EXPECT_TRUE(out.size() >= items.size() && out.compare(out.size() - items.size(), items.size(), items) == 0)
        << out;
    EXPECT_EQ(out.find("그것은"), std::string::npos) << out;
    EXPECT_EQ(out.find("그런데"), std::string::npos) << out;
  });
}

// What can be done to a thing is said actively (변경할 수 있는 값, 행을
// 삭제할 수 있습니다), not as a thing that may change by itself, while a
// harm that may befall it (손상될 수 있습니다) stays passive; a relative
// holding a modal stays the noun phrase's modifier with an adverb after it
// too; a plural that is also a verb closing an object ("text objects") is
// the noun; a verb after a modal is its base form, never the participle
// spelt alike ("can become"); "in bold" and "in italic" say how text looks.
TEST(TranslateCommandTest, ModalRelativesAndPluralObjectsReadAsMeant) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"A list that can be sorted later.", "나중에 정렬할 수 있는 목록\n"},
      {"Values that can be edited are shown in bold.", "편집할 수 있는 값은 굵게 표시됩니다.\n"},
      {"The numbers that cannot be changed are shown in italic.", "변경할 수 없는 숫자는 기울임꼴로 표시됩니다.\n"},
      {"Many more rows can be deleted with this command.", "이 명령으로 훨씬 더 많은 행을 삭제할 수 있습니다.\n"},
      // A harm that may befall the thing stays what happens to it.
      {"The archive can be damaged.", "아카이브는 손상될 수 있습니다.\n"},
      {"Click to align the selected text objects.", "선택한 텍스트 개체를 맞추려면 클릭하십시오.\n"},
      {"Edit the individual objects.", "개별 개체를 편집하십시오.\n"},
      {"A gray image can become white.", "회색 이미지가 흰색이 될 수 있습니다.\n"},
      // After a noun phrase that no verb or preposition governs, the verb.
      {"Open the file that the tool lists.", "도구가 나열하는 파일을 여십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// An item that no tree takes in, followed by a verb phrase that no tree takes
// in either, is not said bare right before that phrase, which would read as
// its subject (짧은 단어 파일을 엽니다: "short words open the file"); the
// phrase keeps its words.
TEST(TranslateCommandTest, AKeptItemIsNoSubjectOfTheKeptPhraseAfterIt) {
  const std::vector<std::string> inputs = {
      "Only names, numbers, short words, open the file, and long texts are allowed.",
  };
  check_each_line("translate --field computer", inputs, [&](std::size_t, const std::string &out) {
    EXPECT_NE(out.find("파일을 엽니다"), std::string::npos) << out;
    EXPECT_EQ(out.find("짧은 단어 파일을"), std::string::npos) << out;
    EXPECT_NE(out.find("짧은 단어"), std::string::npos) << out;
  });
}

// Quantities and measures. "seconds", and "second" after a number, are the
// unit of time as "minutes" is (초), not the number two nor the verb of
// "seconds a motion"; after a tens word "second" stays the ordinal. "a few"
// counts some (몇), not a small amount (적은). "all of", "some of" and the
// other quantifiers of a group are no possessives (파일의 all).
TEST(TranslateCommandTest, QuantitiesAndMeasures) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Wait ten seconds.", "10초 동안 기다리십시오.\n"},
      {"Wait 30 seconds.", "30초 동안 기다리십시오.\n"},
      {"Wait 1 second.", "1초 동안 기다리십시오.\n"},
      {"It took 2 seconds.", "2초가 걸렸습니다.\n"},
      {"The timeout is 30 seconds.", "시간 제한은 30초입니다.\n"},
      {"Press the button for two seconds.", "버튼을 2초 동안 누르십시오.\n"},
      {"This is the twenty second day.", "이는 스물두 번째 날입니다.\n"},
      {"The second file is deleted.", "두 번째 파일은 삭제됩니다.\n"},
      // "a few" counts as a number does, with 몇: before a unit, as the
      // count of a counter, and 며칠 for days; "few" alone is hardly any.
      {"Wait a few minutes.", "몇 분 동안 기다리십시오.\n"},
      {"Wait a few days.", "며칠 동안 기다리십시오.\n"},
      // After "for" a few minutes are a span of time, as two minutes are, not
      // what "wait for" waits for (분을 기다리십시오 lost the count).
      {"Wait for a few minutes.", "몇 분 동안 기다리십시오.\n"},
      {"I waited for a few days.", "나는 며칠 동안 기다렸습니다.\n"},
      {"It takes a few seconds.", "몇 초가 걸립니다.\n"},
      {"It took a few months.", "몇 개월이 걸렸습니다.\n"},
      {"Copy a few files.", "파일 몇 개를 복사하십시오.\n"},
      {"A few users were deleted.", "사용자 몇 명이 삭제되었습니다.\n"},
      {"He has few friends.", "그는 친구가 거의 없습니다.\n"},
      // A quantifier of a group ("all of the files") follows the group: the
      // whole or each member with no particle between (파일 모두, 파일
      // 각각), a part with 중 (파일 중 일부, 파일 중 하나).
      {"All of the files were deleted.", "파일 모두가 삭제되었습니다.\n"},
      {"It displays all of the records.", "레코드 모두를 표시합니다.\n"},
      {"I want all of them.", "나는 이들 모두를 원합니다.\n"},
      {"Each of the files is deleted.", "파일 각각은 삭제됩니다.\n"},
      {"Most of the files were deleted.", "파일 대부분은 삭제되었습니다.\n"},
      {"Some of the files were deleted.", "파일 중 일부는 삭제되었습니다.\n"},
      {"None of the files were deleted.", "파일 중 아무것도 삭제되지 않았습니다.\n"},
      {"Click one of the buttons.", "버튼 중 하나를 클릭하십시오.\n"},
      {"All files were deleted.", "모든 파일이 삭제되었습니다.\n"},
      // "in seconds" names the unit a value is given in (초 단위의), as "in
      // pixels" does.
      {"Set the timeout in seconds.", "초 단위의 시간 제한을 설정하십시오.\n"},
      {"The timeout in seconds is too short.", "초 단위의 시간 제한은 너무 짧습니다.\n"},
      // A spoon or a pinch counts what it holds, as a cup does (차 한 잔).
      {"Add two tablespoons of flour.", "밀가루 두 큰술을 추가하십시오.\n"},
      {"Add 2 tablespoons of flour.", "밀가루 2큰술을 추가하십시오.\n"},
      {"Add a pinch of sugar.", "설탕 한 꼬집을 추가하십시오.\n"},
      {"Add two teaspoons of sugar.", "설탕 두 작은술을 추가하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Bounded amounts and things held: an adverb of a number keeps the counter
// (최대 5개), a negated "more than" bounds from above (이하), "a few
// hundred" is 수백, and a thing holding others has them in it (들어 있다).
TEST(TranslateCommandTest, BoundedAmountsAndContents) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Delete at most 5 images.", "이미지 최대 5개를 삭제하십시오.\n"},
      {"You can open at most three windows.", "창 최대 세 개를 열 수 있습니다.\n"},
      {"Delete about 20 images.", "이미지 약 20개를 삭제하십시오.\n"},
      {"Wait about 10 minutes.", "약 10분 동안 기다리십시오.\n"},
      // An adverb proper leads the count said before the noun.
      {"Open at least two windows.", "적어도 두 개의 창을 여십시오.\n"},
      {"Select exactly one column.", "정확히 한 개의 열을 선택하십시오.\n"},
      {"Delete no more than 5 images.", "이미지 5개 이하를 삭제하십시오.\n"},
      {"The queue holds not more than 8 jobs.", "대기열에는 작업 8개 이하가 들어 있습니다.\n"},
      // With no negation "more than one" is still two or more.
      {"Delete more than one image.", "이미지 두 개 이상 삭제하십시오.\n"},
      // "take" of a bounded time is still how long it takes, its bound
      // from above before it.
      {"It takes no more than three seconds.", "최대 3초가 걸립니다.\n"},
      {"The archive holds a few hundred images.", "아카이브에는 수백 개의 이미지가 들어 있습니다.\n"},
      {"The cache holds the data.", "캐시에는 데이터가 들어 있습니다.\n"},
      {"The cache does not hold any data.", "캐시에는 아무 데이터도 들어 있지 않습니다.\n"},
      // A holder asked about takes no topic; "can hold" is room.
      {"Which folder holds the images?", "어떤 폴더에 이미지가 들어 있습니까?\n"},
      {"The disk can hold 50 images.", "디스크에는 이미지 50개가 들어갈 수 있습니다.\n"},
      // A person's hold, and objects with a meaning of their own, keep it.
      {"She holds the cup.", "그녀는 컵을 잡습니다.\n"},
      {"The team holds a meeting.", "팀은 회의를 엽니다.\n"},
      {"The server holds the lock.", "서버는 잠금을 보유합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Bounds said in other shapes: a length of time bounded from above has the
// bound before it (최대 10분 동안), as "at most" has, and "not less than"
// bounds it from below (이상); "more than once" is twice or more, "over" a
// number is its bound (40개 이상), "no fewer than" is 최소; "through the
// night" is the whole night (밤새), and a relative "that holds" says what is
// in the thing it describes.
TEST(TranslateCommandTest, BoundsInOtherShapes) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The scan takes not more than a minute.", "스캔은 최대 1분이 걸립니다.\n"},
      {"Wait no more than 20 seconds.", "최대 20초 동안 기다리십시오.\n"},
      {"Wait no more than an hour.", "최대 한 시간 동안 기다리십시오.\n"},
      // Days counted in words take digits with the bound before them,
      // never a native numeral before 날.
      {"Wait no more than two days.", "최대 2일 동안 기다리십시오.\n"},
      {"Wait at least three days.", "적어도 3일 동안 기다리십시오.\n"},
      {"The backup takes not less than an hour.", "백업은 한 시간 이상 걸립니다.\n"},
      // The verb's own negation is no bound: it stays on the verb.
      {"The scan does not take more than a minute.", "스캔은 1분 이상 걸리지 않습니다.\n"},
      {"Press the key more than once.", "키를 두 번 이상 누르십시오.\n"},
      {"Press the key once again.", "키를 다시 한 번 누르십시오.\n"},
      // "hold over" before a number of things is no phrasal verb.
      {"The box holds over 40 files.", "상자에는 파일 40개 이상이 들어 있습니다.\n"},
      {"The test runs on over 20 machines.", "테스트는 컴퓨터 20대 이상에서 실행됩니다.\n"},
      {"Choose no fewer than 4 files.", "파일 최소 4개를 선택하십시오.\n"},
      {"Wait no less than 10 minutes.", "최소 10분 동안 기다리십시오.\n"},
      {"The server runs through the night.", "서버는 밤새 실행됩니다.\n"},
      {"We worked through the week.", "우리는 일주일 내내 일했습니다.\n"},
      // A day named or counted is the end it runs to.
      {"Keep the files through May 3.", "5월 3일까지 파일을 유지하십시오.\n"},
      {"A list that holds names is shown.", "이름이 들어 있는 목록이 표시됩니다.\n"},
      {"The man who holds the key is here.", "키를 누르고 있는 남자는 여기에 있습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A help text describes a command in a sentence without its subject
// ("Opens the file."): the sentence is a statement in the present, with no
// subject written into the Korean either. A condition after a comma used to
// leave the verb without its ending, and a capitalised name of the interface
// was glossed word by word as in a title; as a sentence it is the program's
// label, as the same name is in an instruction (차트 마법사).
TEST(TranslateCommandTest, DescriptionsWithoutTheirSubject) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Opens the file.", "파일을 엽니다.\n"},
      {"Deletes the selected rows and closes the dialog.", "선택한 행을 삭제하고 대화 상자를 닫습니다.\n"},
      {"Shows the rulers if the option is on.", "옵션이 켜져 있으면 눈금자를 표시합니다.\n"},
      {"Has no effect.", "효과가 없습니다.\n"},
      {"Closes the window, if the file is saved.", "파일이 저장되면 창을 닫습니다.\n"},
      {"Prints the page, if a printer is connected.", "프린터가 연결되어 있으면 페이지를 인쇄합니다.\n"},
      {"Closes the Chart Wizard.", "차트 마법사를 닫습니다.\n"},
      {"Open the Chart Wizard.", "차트 마법사를 여십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A reported clause keeps its own tense before the quotative, which takes
// the shape of its predicate: a past event (떠났다고), a present verb
// (떠난다고), an adjective (크다고), the copula (학생이라고), the future (올
// 것이라고); a state or an action in progress is reported as it was then
// (크다고, 떠나고 있다고 under "said", not 컸다고).
TEST(TranslateCommandTest, ReportedClausesKeepTheirTenseBeforeTheQuotative) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He said that she left.", "그는 그녀가 떠났다고 말했습니다.\n"},
      {"He said she left.", "그는 그녀가 떠났다고 말했습니다.\n"},
      {"He says that she leaves.", "그는 그녀가 떠난다고 말합니다.\n"},
      {"He said that the file was large.", "그는 파일이 크다고 말했습니다.\n"},
      {"He said that he is a student.", "그는 그가 학생이라고 말했습니다.\n"},
      {"He said that she will come.", "그는 그녀가 올 것이라고 말했습니다.\n"},
      {"He said that she was leaving.", "그는 그녀가 떠나고 있다고 말했습니다.\n"},
      {"I think it useful.", "나는 그것이 유용하다고 생각합니다.\n"},
  };
  expect_translations("translate", cases);
}

// The set shapes of program messages: a negated ability is 수 없다, under
// a modal that follows the verb too (never 있지 않다); "fail to" is a deed
// that did not come off (-지 못하다); the reader asked about his wish is
// asked what he will do (-시겠습니까), another person's wish and a wish for
// a thing stay wishes; "lets you" is what the reader can do through the
// subject; an adjective whose Korean word is a verb keeps the verb's
// present before 다는 and 다고 (표시된다는), and the adjective's before a
// noun (연결된).
TEST(TranslateCommandTest, SetShapesOfProgramMessages) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The menu is not available in this mode.", "메뉴는 이 모드에서 사용할 수 없습니다.\n"},
      {"The menu will not be available in this mode.", "메뉴는 이 모드에서 사용할 수 없습니다.\n"},
      {"Images are not available for download.", "이미지는 다운로드할 수 없습니다.\n"},
      {"The service is available in this country.", "서비스는 이 국가에서 사용할 수 있습니다.\n"},
      {"He is not able to come.", "그는 올 수 없습니다.\n"},
      {"The file is not readable.", "파일은 읽을 수 없습니다.\n"},
      {"This feature was not available in this version.", "이 기능은 이 버전에서 사용할 수 없었습니다.\n"},
      {"The feature is not unavailable.", "기능은 사용할 수 없지 않습니다.\n"},
      {"Failed to load the plugin.", "플러그인을 로드하지 못했습니다.\n"},
      {"He failed to win the game.", "그는 게임을 이기지 못했습니다.\n"},
      {"The file failed to open.", "파일은 열리지 못했습니다.\n"},
      {"The file failed to be saved.", "파일은 저장되지 못했습니다.\n"},
      {"He failed the test.", "그는 테스트에 실패했습니다.\n"},
      {"Unable to connect to the server.", "서버에 연결할 수 없습니다.\n"},
      {"Do you want to save the changes?", "변경 내용을 저장하시겠습니까?\n"},
      {"Would you like to restart the computer now?", "이제 컴퓨터를 다시 시작하시겠습니까?\n"},
      {"Do you want to continue now?", "이제 계속하시겠습니까?\n"},
      {"Do you want an apple?", "사용자는 사과를 원하십니까?\n"},
      {"Does he want to go?", "그는 가고 싶습니까?\n"},
      {"Would he like to go?", "그는 가고 싶습니까?\n"},
      {"Do you want to know the answer?", "사용자는 대답을 알고 싶습니까?\n"},
      {"Do you want to understand the problem?", "사용자는 문제를 이해하고 싶습니까?\n"},
      {"Would you like to be added to the list?", "사용자는 목록에 추가되고 싶습니까?\n"},
      {"Do you want to save the file, or do you want to close the window?",
       "파일을 저장하시겠습니까? 또는 창을 닫으시겠습니까?\n"},
      {"Do you want an apple, or do you want a pear?", "사용자는 사과를 원하십니까? 또는 사용자는 배를 원하십니까?\n"},
      {"The program lets you edit images.", "프로그램을 통해 이미지를 편집할 수 있습니다.\n"},
      {"I edit images through the program.", "나는 프로그램을 통해 이미지를 편집합니다.\n"},
      {"Make sure that the file is visible.", "파일이 표시되었는지 확인하십시오.\n"},
      {"He says that the file is visible.", "그는 파일이 표시된다고 말합니다.\n"},
      {"Make sure that the printer is connected.", "프린터가 연결되어 있는지 확인하십시오.\n"},
      {"He says that the printer is connected.", "그는 프린터가 연결되어 있다고 말합니다.\n"},
      {"He says that the house is big.", "그는 집이 크다고 말합니다.\n"},
      {"Connected printers are listed.", "연결된 프린터는 나열됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Shapes of short messages and set phrases: ", but" between adjectives
// without a verb, "please" set off by commas, "do it" with a manner, a
// comment phrase between commas, and "used to be" of a state once held.
TEST(TranslateCommandTest, MessageAndPhraseShapes) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // Adjectives joined by ", but" without a verb are one statement; a
      // "not" before the first denies only that one.
      {"Not cheap, but good.", "저렴하지 않지만 좋습니다.\n"},
      {"Small, but useful.", "작지만 유용합니다.\n"},
      {"The tool is not slow but useful.", "도구는 느리지 않고 유용합니다.\n"},
      // "please" set off by commas is the request, never the verb "please".
      {"Please, please, wait.", "기다리십시오.\n"},
      {"Please, close the window.", "창을 닫으십시오.\n"},
      // The "it" of "do" with a manner is the act itself.
      {"Do it like that.", "그렇게 하십시오.\n"},
      {"Did you do it like this?", "사용자는 이렇게 하셨습니까?\n"},
      // A comment phrase between commas in mid-sentence, and a real list.
      {"The menu is, to be honest, empty.", "솔직히 말하면 메뉴는 비어 있습니다.\n"},
      {"The room is warm, quiet and clean.", "방은 따뜻하고 조용하고 깨끗합니다.\n"},
      // "used to be" is a state once held; "used to" with an action a habit.
      {"They used to be friends.", "그들은 예전에 친구였습니다.\n"},
      {"There used to be a shop.", "예전에 상점이 있었습니다.\n"},
      // 없다 is the negation of 있다, never 있지 않다 (아무 오류도 있지 않았다).
      {"There used to be no errors.", "예전에 오류가 없었습니다.\n"},
      {"There never used to be a shop.", "예전에 상점이 없었습니다.\n"},
      {"We used to use a different editor.", "우리는 다른 편집기를 사용하곤 했습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "others" read as a plural noun is 다른 사람, never the English lemma;
// "other than" before a noun is 을 제외한. A "how" clause or "how" with an
// infinitive is the object of the verb before it, so the verb takes its
// meaning with an object (표시하다, 변경하다, not 표시되다, 바뀌다), and
// how a thing will be done is asked (어떻게 분할될지).
// The place after the noun of "there is" and the cause of a feeling are
// said as Korean says them.
TEST(TranslateCommandTest, OthersHowClausesAndSetPhrases) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Others can read the file.", "다른 사람은 파일을 읽을 수 있습니다.\n"},
      // "Others" naming an entry of a list or menu is the entry 기타, not
      // the people of the plural noun (the row above keeps 다른 사람).
      {"Select Others from the list.", "목록에서 기타를 선택하십시오.\n"},
      {"Choose Insert - Others.", "삽입 - 기타를 선택하십시오.\n"},
      {"Enter a number other than 0.", "0을 제외한 숫자를 입력하십시오.\n"},
      {"Choose a color other than red.", "빨간색을 제외한 색상을 선택하십시오.\n"},
      // A number word in the slot stays the slot's: the idiom's head keeps
      // 제외한 (not 영을 영 값).
      {"Enter a value other than zero.", "영을 제외한 값을 입력하십시오.\n"},
      {"It shows how the file is saved.", "파일이 저장되는 방법을 표시합니다.\n"},
      {"The dialog shows how to add a user.", "대화 상자는 사용자를 추가하는 방법을 표시합니다.\n"},
      {"You can change how the icons are arranged.", "아이콘이 배치되는 방법을 변경할 수 있습니다.\n"},
      {"The preview shows how the text will be split.", "미리 보기는 텍스트가 어떻게 분할될지 표시합니다.\n"},
      {"Tell me how it works.", "나에게 그것이 작동하는 방법을 말하십시오.\n"},
      // "here" after the noun of "there is" says where the thing is, not
      // which thing (여기에 있는 프린터가 있다).
      {"There used to be a printer here.", "예전에 프린터가 여기에 있었습니다.\n"},
      {"There is a file here that you need.", "필요한 파일이 여기에 있습니다.\n"},
      // A feeling caused by something is said of its cause, not as a
      // passive with an agent (결과에 의해 놀라게 해졌습니다).
      {"I was surprised by the result.", "나는 결과에 놀랐습니다.\n"},
      {"She was confused by the menu.", "그녀는 메뉴 때문에 혼란스러웠습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Wh-words that open a clause in a statement: "where" after a noun is a
// relative clause on it, also when a long sentence is parsed in pieces;
// after a verb that puts or draws its object it is the position the object
// goes to (위치에), with the reader's wish said as the deed alone (시작할);
// "when" is the time of a verb that asks nothing, and stays a question after
// one that asks; "which N to V" is the noun the infinitive picks out.
TEST(TranslateCommandTest, WhClausesInStatements) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Opens a panel where you can choose a new color for the borders of the selected table.",
       "선택한 표의 테두리에 대한 새 색상을 선택할 수 있는 패널을 엽니다.\n"},
      {"Shows a list of folders where you can store the copies of your old reports.",
       "오래된 보고서의 복사본을 저장할 수 있는 폴더의 목록을 표시합니다.\n"},
      {"Select the cell where the total appears.", "합계가 표시되는 셀을 선택하십시오.\n"},
      {"Put the marker where you want to begin the new paragraph.", "새 단락을 시작할 위치에 마커를 놓으십시오.\n"},
      {"Draws a circle where you click.", "클릭하는 위치에 원을 그립니다.\n"},
      {"Put the picture where you saved the report.", "보고서를 저장한 위치에 그림을 놓으십시오.\n"},
      {"The list closes when you click the small arrow next to the name of the selected report.",
       "선택한 보고서의 이름 옆의 작은 화살표를 클릭하면 목록은 닫힙니다.\n"},
      {"The program asks when you want to save the backup copy of the report.",
       "프로그램은 언제 보고서의 백업 복사본을 저장하고 싶은지를 묻습니다.\n"},
      {"Select which report to print first.", "먼저 인쇄할 보고서를 선택하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "in which case" names the case the sentence before it tells of (이 경우에),
// whatever the rest of the sentence comes out as; it asks nothing (어느).
TEST(TranslateCommandTest, InWhichCaseTakesUpTheSentenceBefore) {
  const std::vector<std::string> inputs = {
      "You can skip this page, in which case the program uses the old values.",
      "You may skip the form, in which case the old settings are kept.",
  };
  check_each_line("translate --field computer", inputs, [&](std::size_t i, const std::string &out) {
    SCOPED_TRACE(inputs[i]);
    EXPECT_NE(out.find("이 경우에"), std::string::npos) << out;
    EXPECT_EQ(out.find("어느"), std::string::npos) << out;
  });
}

// A word that can be a determiner after "if" (several, some, this, these)
// determines the noun after it: the clause it opens ends with its
// predicate (여러 보고서가 열려 있으면), and neither the word alone turns
// into the condition (여러면, 이면) nor does the comma after the clause join
// it to the determiner and adjective of the next subject (열려 있고 모든);
// "if any" with no noun after it still stands for the clause.
TEST(TranslateCommandTest, DeterminersAfterIfStayWithTheirNouns) {
  struct Case {
    const char *input, *opening, *rest;
  };
  const Case cases[] = {
      {"If several reports are open, all open reports will be printed.", "여러 보고서가 열려 있으면 ", "모든 열린 보고서"},
      {"If some cells are empty, all empty cells are filled.", "일부 셀이 비어 있으면 ", "모든 빈 셀"},
      {"If this option is not set, the list will be sorted so that it can be read, but will not be saved.",
       "이 옵션이 설정되지 않으면 ", "목록은 읽을 수 있도록 정렬됩니다"},
      {"If these files are selected, all selected files will be copied.", "이 파일이 선택되어 있으면 ",
       "모든 선택한 파일"},
      {"If the pages are ready, all ready pages are printed.", "페이지가 준비되어 있으면 ", "모든 준비된 페이지"},
      {"Remove the old copy, if any.", "있으면 ", "오래된 복사본을 제거하십시오"},
  };
  std::vector<std::string> inputs;
  for (const Case &c : cases) inputs.push_back(c.input);
  check_each_line("translate --field computer", inputs, [&](std::size_t i, const std::string &out) {
    EXPECT_EQ(out.rfind(cases[i].opening, 0), 0u) << out;
    EXPECT_NE(out.find(cases[i].rest), std::string::npos) << out;
  });
}

// Negation and modals in program messages: what cannot be done to a thing
// or can be done is said of the thing as the object, with the doer unsaid
// (그 파일을 열 수 없습니다, 보고서를 인쇄할 수 있습니다), while a passive
// with its agent keeps its shape; the past of "could not" stays before a
// noun (없었던); the impersonal "it" of "it is (not) possible to" has no
// word; what one is (not) allowed to do is what one can (not) do (삭제할 수
// 없습니다); a thing found is 발견되다.
TEST(TranslateCommandTest, NegatedModalsInProgramMessages) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The report cannot be printed.", "보고서를 인쇄할 수 없습니다.\n"},
      {"The settings could not be changed.", "설정을 변경할 수 없습니다.\n"},
      {"The report can be printed.", "보고서를 인쇄할 수 있습니다.\n"},
      // A predicate with its own object keeps the passive (no second 을).
      {"The window cannot be resized.", "창은 크기가 변경될 수 없습니다.\n"},
      {"The images that could not be saved are shown.", "저장할 수 없었던 이미지는 표시됩니다.\n"},
      {"The man who could not swim left.", "수영할 수 없었던 남자는 떠났습니다.\n"},
      {"It is not possible to print the report.", "보고서를 인쇄할 수 없습니다.\n"},
      {"Is it possible to change the settings?", "설정을 변경할 수 있습니까?\n"},
      {"It is possible.", "가능합니다.\n"},
      {"You are not allowed to delete the file.", "파일을 삭제할 수 없습니다.\n"},
      {"Guests are allowed to read the report.", "게스트는 보고서를 읽을 수 있습니다.\n"},
      {"This operation is not allowed.", "이 작업은 허용되지 않습니다.\n"},
      {"No valid report was found.", "아무 유효한 보고서도 발견되지 않았습니다.\n"},
      {"The report was found in the folder.", "보고서는 폴더에서 발견되었습니다.\n"},
      {"The report could not be found.", "보고서를 찾을 수 없습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "never" negates the verb and says so with 절대 right before it, through
// an auxiliary too, or with 한 번도 when the verb tells what has happened
// (past or perfect, not a modal's past form); "seldom", "rarely" and
// "hardly" before a verb are 거의 with the verb negated; a plain "not" gets
// no adverb.
TEST(TranslateCommandTest, NeverAndNearNegations) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The file is never deleted.", "파일은 절대 삭제되지 않습니다.\n"},
      {"Never use a blank password.", "빈 암호를 절대 사용하지 마십시오.\n"},
      {"He never reads the file.", "그는 파일을 절대 읽지 않습니다.\n"},
      {"It has never been opened.", "한 번도 열리지 않았습니다.\n"},
      {"The file was never deleted.", "파일은 한 번도 삭제되지 않았습니다.\n"},
      {"The update would never finish.", "업데이트는 절대 끝나지 않을 것입니다.\n"},
      {"The file is not deleted.", "파일은 삭제되지 않습니다.\n"},
      {"The program rarely crashes.", "프로그램은 거의 다운되지 않습니다.\n"},
      {"The program seldom crashes.", "프로그램은 거의 다운되지 않습니다.\n"},
      {"He hardly reads books.", "그는 책을 거의 읽지 않습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "not all", "not every", "not always", "not necessarily" deny the quantifier,
// not the verb: the statement becomes ...는 것은 아닙니다, after a past 은
// (던 after the copula), and its subject keeps 이/가; "cannot be opened"
// under it is made active as the denied ability is. A plain negation, a
// quantifier before "not" and a command keep the verb's negation. "hardly"
// before "ever" or a subject "anyone" negates the verb as 거의.
TEST(TranslateCommandTest, PartialNegationsAndHardly) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Not all drivers are installed.", "모든 드라이버가 설치되어 있는 것은 아닙니다.\n"},
      {"Not all drivers were installed.", "모든 드라이버가 설치되어 있었던 것은 아닙니다.\n"},
      {"Not all drivers were saved.", "모든 드라이버가 저장된 것은 아닙니다.\n"},
      {"Not every printer can be shared.", "모든 프린터를 공유할 수 있는 것은 아닙니다.\n"},
      {"Not everyone can open it.", "모든 사람이 그것을 열 수 있는 것은 아닙니다.\n"},
      {"The service is not always available.", "서비스가 항상 사용 가능한 것은 아닙니다.\n"},
      {"The update does not always restart the computer.", "업데이트가 항상 컴퓨터를 다시 시작하는 것은 아닙니다.\n"},
      {"A warning is not necessarily a problem.", "경고가 반드시 문제인 것은 아닙니다.\n"},
      {"It was not always a problem.", "항상 문제였던 것은 아닙니다.\n"},
      {"The service is not available.", "서비스는 사용 가능하지 않습니다.\n"},
      {"All drivers are not installed.", "모든 드라이버는 설치되어 있지 않습니다.\n"},
      {"Do not always restart the computer.", "항상 컴퓨터를 다시 시작하지 마십시오.\n"},
      {"Hardly anyone reads the manual.", "거의 아무도 설명서를 읽지 않습니다.\n"},
      {"The server hardly ever stops.", "서버는 거의 멈추지 않습니다.\n"},
      {"The file was not saved.", "파일은 저장되지 않았습니다.\n"},
      {"Never mind.", "신경 쓰지 마십시오.\n"},
      {"Never mind", "신경 쓰지 마십시오\n"},
      {"You do not always have to restart the computer.", "항상 컴퓨터를 다시 시작해야 하는 것은 아닙니다.\n"},
      {"You do not necessarily need a license.", "반드시 라이선스가 필요한 것은 아닙니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A negated state in 있다 before its noun takes 않은 as an adjective does,
// while a progressive keeps the verb's 않는; a denied "all of" a noun is
// its determiner 모든 (a pronoun, a singular, a demonstrative or a number
// after "of" keeps 모두); a guess of "will", "may" or "might" over a denied
// "always" or "every" follows the denial (것은 아닐 것입니다, 아닐 수
// 있습니다, 아닐 수도 있습니다); a command of "not more than" an amount
// bounds it (이하) while "Do not ... more than" forbids; "hardly any" after
// "there is" is 거의 없다; "once a day" and its kin say how often with 에
// (하루에 한 번), and a "once" that opens a clause stays a conjunction.
TEST(TranslateCommandTest, NegatedStatesGuessesAndFrequencies) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The cells that do not hold a number are ignored.", "숫자가 들어 있지 않은 셀은 무시됩니다.\n"},
      {"The files that are not in the folder are listed.", "폴더에 있지 않은 파일은 나열됩니다.\n"},
      {"Tasks that are not running are listed.", "실행되고 있지 않는 작업은 나열됩니다.\n"},
      {"The service will not always be available.", "서비스가 항상 사용 가능한 것은 아닐 것입니다.\n"},
      {"The driver may not always load.", "드라이버가 항상 로드되는 것은 아닐 수 있습니다.\n"},
      {"The printer might not always be ready.", "프린터가 항상 준비되어 있는 것은 아닐 수도 있습니다.\n"},
      {"Not every change may have been saved.", "모든 변경 내용이 저장된 것은 아닐 수 있습니다.\n"},
      {"Not every file will be saved.", "모든 파일이 저장되는 것은 아닙니다.\n"},
      {"Not all of the new drivers were installed.", "모든 새 드라이버가 설치되어 있었던 것은 아닙니다.\n"},
      {"Not all of the printers can be shared.", "모든 프린터를 공유할 수 있는 것은 아닙니다.\n"},
      {"Not all of them were saved.", "이들 모두가 저장된 것은 아닙니다.\n"},
      {"Not all of these drivers are needed.", "이 드라이버 모두가 필요한 것은 아닙니다.\n"},
      {"Not all of the log was saved.", "로그 모두가 저장된 것은 아닙니다.\n"},
      {"Not all of the two disks were scanned.", "두 디스크 모두가 스캔된 것은 아닙니다.\n"},
      {"The list will be empty.", "목록은 비어 있을 것입니다.\n"},
      {"Enter not more than ten characters.", "문자 열 개 이하 입력하십시오.\n"},
      {"Do not enter more than ten characters.", "문자 열 개 이상 입력하지 마십시오.\n"},
      {"Wait not more than five seconds.", "최대 5초 동안 기다리십시오.\n"},
      {"There is hardly any memory.", "메모리가 거의 없습니다.\n"},
      {"There are hardly any errors.", "오류가 거의 없습니다.\n"},
      {"There is no memory.", "메모리가 없습니다.\n"},
      {"The scan runs once a day.", "스캔은 하루에 한 번 실행됩니다.\n"},
      {"Check the logs twice a week.", "로그를 일주일에 두 번 확인하십시오.\n"},
      {"The file is saved once an hour.", "파일은 한 시간에 한 번 저장됩니다.\n"},
      {"Once a user logs in, the page opens.", "사용자가 로그인하면 페이지가 열립니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// An adjective saying the state a verb leaves its object in is the verb's
// adverb in 게; a state asked after is the state the statement says (연결되어
// 있습니까, not 연결됩니까); "Are you sure you want to ..." confirms an
// action as "Do you want to ..." asks it, while another person's wish and a
// thing wanted keep "sure".
TEST(TranslateCommandTest, ComplementsStatesAndConfirmations) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Keep the screen clean.", "화면을 깨끗하게 유지하십시오.\n"},
      {"Make the text bold.", "텍스트를 굵게 만드십시오.\n"},
      {"The news made him angry.", "뉴스는 그를 화나게 만들었습니다.\n"},
      {"Leave the field empty.", "필드를 비워 두십시오.\n"},
      {"It was considered important.", "그것은 중요한 것으로 간주되었습니다.\n"},
      {"Is the printer connected?", "프린터는 연결되어 있습니까?\n"},
      {"Is the option selected?", "옵션은 선택되어 있습니까?\n"},
      {"Is the program installed?", "프로그램은 설치되어 있습니까?\n"},
      {"Is the file open?", "파일은 열려 있습니까?\n"},
      {"Was the printer connected?", "프린터는 연결되었습니까?\n"},
      {"Is the file saved?", "파일은 저장됩니까?\n"},
      {"Are you sure you want to quit?", "종료하시겠습니까?\n"},
      {"Are you sure that you want to save the changes?", "변경 내용을 저장하시겠습니까?\n"},
      // The set phrases of purpose are the plain infinitive of purpose, and
      // joined purposes are one aim.
      {"In order to save the file, click Save.", "파일을 저장하려면 저장을 클릭하십시오.\n"},
      {"Click Save so as to keep the changes.", "저장을 클릭하여 변경을 유지하십시오.\n"},
      {"She saved the file so as to keep the data.", "그녀는 데이터를 유지하기 위해 파일을 저장했습니다.\n"},
      {"Click the icon to open the file and to delete the rows.", "아이콘을 클릭하여 파일을 열고 행을 삭제하십시오.\n"},
      {"Click the icon to open or close the file.", "파일을 열거나 닫으려면 아이콘을 클릭하십시오.\n"},
      {"Put the files in order.", "파일을 정리하십시오.\n"},
      {"Press Enter in order to keep the value.", "Enter 키를 눌러 값을 유지하십시오.\n"},
      // "used to" of a past habit and of a person accustomed to a thing;
      // a thing used to an end keeps the use.
      {"He used to live here.", "그는 여기에 살곤 했습니다.\n"},
      {"They used to play games.", "그들은 게임을 하곤 했습니다.\n"},
      {"I am used to the noise.", "나는 소음에 익숙합니다.\n"},
      {"She was used to the cold.", "그녀는 추위에 익숙했습니다.\n"},
      {"You will get used to the noise.", "소음에 익숙해질 것입니다.\n"},
      {"We used the table to store data.", "우리는 표를 사용하여 데이터를 저장했습니다.\n"},
      {"Double-click the variable that you used to define the condition.",
       "조건을 지정하기 위해 사용한 변수를 더블 클릭하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  const std::vector<std::string> others = {"Are you sure he wants to quit?", "Are you sure you want an apple?"};
  check_each_line("translate --field computer", others, [](std::size_t, const std::string &out) {
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find("시겠습니까"), std::string::npos) << out;
  });
  // Only a Korean predicate takes 게: a noun (비밀) or a form before a noun
  // (기반으로 하는) is no stem for it; the last word of a longer predicate
  // takes it (접근할 수 있게), never a bare stem.
  const std::vector<std::string> no_stems = {"A private key must be kept secret.",
                                             "Forms are created based on a database table.",
                                             "Sets options that make programs more accessible."};
  check_each_line("translate --field computer", no_stems, [](std::size_t, const std::string &out) {
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find("비밀게"), std::string::npos) << out;
    EXPECT_EQ(out.find("하는게"), std::string::npos) << out;
    EXPECT_EQ(out.find("있 만드"), std::string::npos) << out;
  });
  // A thing before "used to" in a clause is the thing put to a use, no
  // habit of its own.
  const std::vector<std::string> things_used = {
      "Name: Any letter used to mark the row, or any word of which only the first letter will be shown."};
  check_each_line("translate --field computer", things_used, [](std::size_t, const std::string &out) {
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find("곤 했"), std::string::npos) << out;
  });
}

// A stem whose senses conjugate apart: the common sense by the dictionary's
// class (묻다 ask 물어, 걷다 walk 걸어), the other, whose meaning carries
// {+IRRINF}, regularly (묻다 bury 묻어, 걷다 draw back 걷어), in a plain
// meaning and in a structured target alike.
TEST(TranslateCommandTest, StemsWhoseSensesConjugateApart) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He asked the teacher.", "그는 교사에게 물었습니다.\n"},
      {"They buried the money.", "그들은 돈을 묻었습니다.\n"},
      {"The dog buried the bone.", "개는 뼈를 묻었습니다.\n"},
      {"They buried the money in the garden.", "그들은 정원에 돈을 묻었습니다.\n"},
      {"We walked.", "우리는 걸었습니다.\n"},
      {"He drew back the blanket.", "그는 담요를 걷었습니다.\n"},
      {"Draw back the blanket.", "담요를 걷으십시오.\n"},
  };
  expect_translations("translate", cases);
}

// Words that the English base dictionary lacked, and so never looked up,
// until the word lists' accented spellings (café) and the hand list of
// general words (jeans, hoodie, malware) gave them lines: their Korean now.
TEST(TranslateCommandTest, WordsTheBaseDictionaryGained) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"I ate at a cafe.", "나는 카페에서 먹었습니다.\n"},
      {"He bought new jeans.", "그는 새 청바지를 샀습니다.\n"},
      {"She wore a hoodie.", "그녀는 후드 티를 입었습니다.\n"},
      {"The malware deleted the files.", "악성 코드는 파일을 삭제했습니다.\n"},
      {"The cookies are crunchy.", "쿠키는 바삭바삭합니다.\n"},
      {"His fiance is a doctor.", "그의 약혼자는 의사입니다.\n"},
      // the analysis may read the plural-only garment as the plural of its
      // WordNet singular, so both keys must give the Korean
      {"He wore trousers.", "그는 바지를 입었습니다.\n"},
      {"She folded the trousers.", "그녀는 바지를 접었습니다.\n"},
  };
  expect_translations("translate", cases);
}

// Common words that software texts use in readings the dictionary had no
// Korean for: the pronoun "another", "up" and "down" before a noun, a draw
// object, the directions of "from left to right", the
// reciprocal "each other"; a verb reading that no dictionary knows gives way
// to a known noun, and a note in parentheses is shown in Korean when it is
// one word or a statement of its own, but not when a list of single words
// reads as a clause or when it opens with "but not".
TEST(TranslateCommandTest, CommonWordsNotLeftInEnglish) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Pick another.", "다른 것을 고르십시오.\n"},
      // indefinite, not the question words 어느 것 and 어느 쪽
      {"Pick any.", "어떤 것을 고르십시오.\n"},
      {"Use either.", "어느 한쪽을 사용하십시오.\n"},
      {"Much of the text is lost.", "텍스트의 많은 부분은 분실됩니다.\n"},
      {"Use the down arrow key.", "아래쪽 화살표 키를 사용하십시오.\n"},
      {"Click the up button.", "위쪽 버튼을 클릭하십시오.\n"},
      // an adjective reading without Korean gives way to the known noun
      {"The median filter is fast.", "중앙값 필터는 빠릅니다.\n"},
      {"Move the draw object with the mouse.", "마우스로 그리기 개체를 이동하십시오.\n"},
      {"Lines are read from left to right.", "줄은 왼쪽에서 오른쪽으로 읽힙니다.\n"},
      {"The text is written from right to left.", "텍스트는 오른쪽에서 왼쪽으로 쓰입니다.\n"},
      {"The columns are sorted from top to bottom.", "열은 위에서 아래로 정렬됩니다.\n"},
      {"The windows are placed next to each other.", "창은 나란히 놓입니다.\n"},
      {"The files are opened one after another.", "파일은 차례로 열립니다.\n"},
      // a verb the dictionary knows keeps its clause beside a known adjective
      {"You misplaced the file.", "파일을 잘못 배치했습니다.\n"},
      // "subject" has no verb sense in the dictionary: the noun stands
      {"Add a subject line to the message.", "제목 줄을 메시지에 추가하십시오.\n"},
      {"Set the margin (left) of the frame.", "프레임의 여백(왼쪽)을 설정하십시오.\n"},
      // the stand-in "xxx" is no English left untranslated
      {"Rename the file (xxx represents the number) now.", "이제 파일의 이름을 바꾸십시오(xxx는 숫자를 나타냅니다).\n"},
      // a list of nouns with a word that can be a verb is no statement
      {"Clear the caches (disk cache and shared buffers) now.",
       "이제 캐시(disk cache and shared buffers)를 지우십시오.\n"},
      {"Enter the values (hour, minute, second) here.", "값(hour, minute, second)을 여기에 입력하십시오.\n"},
      // the list's own "or" (또는) is no topic particle
      {"Edit the item (element, attribute, or binding) now.", "이제 항목(요소, 속성 또는 바인딩)을 편집하십시오.\n"},
      // a lone participle names a state, not a thing (no 장애인)
      {"Hide the rows (disabled) now.", "이제 행(disabled)을 숨기십시오.\n"},
      {"The note (but not other notes) is kept.", "메모(but not other notes)는 유지됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A prefixed verb whose past is spelled like its base (reset, as set and put)
// is a passive after "be", while the base stays the command and the noun;
// software adjectives and terms that read wrong word by word.
TEST(TranslateCommandTest, PastsLikeTheBaseAndSoftwareTerms) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The value was reset.", "값은 재설정되었습니다.\n"},
      {"The input was reset.", "입력은 재설정되었습니다.\n"},
      {"Reset the value.", "값을 재설정하십시오.\n"},
      {"The reset took a minute.", "재설정은 1분이 걸렸습니다.\n"},
      {"The data is updatable.", "데이터는 업데이트할 수 있습니다.\n"},
      {"The view is not updatable.", "보기는 업데이트할 수 없습니다.\n"},
      {"Select an updatable column.", "업데이트 가능한 열을 선택하십시오.\n"},
      // a numbered list is named as the word processors name it; other
      // numbered things have their numbers given
      {"Select a numbered list.", "번호 매기기 목록을 선택하십시오.\n"},
      {"Click a numbered paragraph.", "번호가 매겨진 단락을 클릭하십시오.\n"},
      {"Restart the numbering.", "번호 매기기를 다시 시작하십시오.\n"},
      // "number" before a noun stays the noun, not a command with "format"
      // as its object
      {"Select a number format.", "숫자 서식을 선택하십시오.\n"},
      {"Create a symbolic link.", "심볼릭 링크를 만드십시오.\n"},
      {"Turn on orphan control.", "첫 줄 분리 방지를 켜십시오.\n"},
      {"Enable widow control.", "마지막 줄 분리 방지를 활성화하십시오.\n"},
      {"Remove the tick marks.", "눈금을 제거하십시오.\n"},
      {"Click the spin button.", "스핀 버튼을 클릭하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // a chart's tick marks belong to the computer field; elsewhere a tick
  // mark is the check put beside an item. A symbolic link is software's
  // alone and keeps its name in every field.
  const Case general[] = {
      {"Draw a tick mark.", "체크 표시를 그리십시오.\n"},
      {"Create a symbolic link.", "심볼릭 링크를 만드십시오.\n"},
      // "upset" has no past reading of its own: after "be" it is the feeling
      {"The user was upset by the error.", "사용자는 오류로 속상했습니다.\n"},
  };
  expect_translations("translate", general);
}

// Verbs and nouns that had no Korean: "number" as a verb takes what it
// numbers with 에 (and its passive makes that 번호 the subject: 번호가
// 매겨지다); the verbs built on "set", "cast" and "read" have their past
// spelled like the base; a press of a key is 누름; "break in" after "the" is
// the noun and its preposition; what is dragged in from a place is brought.
TEST(TranslateCommandTest, NumberingPressesAndPastsLikeTheBase) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Number the lines.", "줄에 번호를 매기십시오.\n"},
      // a verb whose Korean holds the thing it puts on the object gives the
      // object 에, negated too; one whose held noun is the object's own part
      // (이름을 바꾸다) keeps it apart with 의
      {"Name the folder.", "폴더에 이름을 지정하십시오.\n"},
      {"Label each axis.", "각 축에 레이블을 붙이십시오.\n"},
      {"Do not number the headings.", "제목에 번호를 매기지 마십시오.\n"},
      {"Rename the file.", "파일의 이름을 바꾸십시오.\n"},
      // a name of a box stays a noun compound with "number" in it
      {"Select the Line number box.", "줄 번호 상자를 선택하십시오.\n"},
      {"The headings are numbered.", "제목은 번호가 매겨져 있습니다.\n"},
      // before a noun with no determiner the noun compound stays: "permits"
      // takes "number entries", no clause with the verb "number"
      {"The field permits number entries.", "필드는 숫자 항목을 허용합니다.\n"},
      {"The tool numbers the slides.", "도구는 슬라이드에 번호를 매깁니다.\n"},
      {"The lines will be numbered.", "줄은 번호가 매겨집니다.\n"},
      {"The text was typeset by hand.", "텍스트는 수동으로 조판되었습니다.\n"},
      {"She misread the label.", "그녀는 레이블을 잘못 읽었습니다.\n"},
      {"Reread the note.", "메모를 다시 읽으십시오.\n"},
      {"The third press closes the list.", "세 번째 누름은 목록을 닫습니다.\n"},
      {"The break in the text is shown.", "텍스트에 있는 나누기는 표시됩니다.\n"},
      // dragged in from a place it is brought; dragged in a place, the drag
      // is made there
      {"Drag in an image from the folder.", "폴더에서 이미지를 끌어 오십시오.\n"},
      {"Drag in the chart.", "차트에서 끄십시오.\n"},
      // "output" keeps no past of its own: a command, not a past
      {"Output the list.", "목록을 출력하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // another verb whose Korean holds its object (순위를 매기다): the passive
  // makes it the subject too
  const Case economy[] = {
      {"The teams were ranked.", "팀은 순위가 매겨졌습니다.\n"},
      // a person is the one the held thing is given to: 에게
      {"Motivate the students.", "학생에게 동기를 부여하십시오.\n"},
  };
  expect_translations("translate --field economy", economy);
}

// A passive of a verb whose Korean holds the thing it gives or places is
// said from the receiving side with that thing kept (영향을 받다), a thing
// based on another keeps 기반을 두다, a plain "give" takes 주어지다, and
// 받다, which has no passive, stays active.
TEST(TranslateCommandTest, PassivesOfVerbsThatHoldTheirObject) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // the agent stands with 의 right before the held noun
      {"The layout is not affected by the setting.", "레이아웃은 설정의 영향을 받지 않습니다.\n"},
      {"The colors are influenced by the theme.", "색상은 테마의 영향을 받습니다.\n"},
      {"The header is not affected.", "머리글은 영향을 받지 않습니다.\n"},
      // the active keeps 주다 and the held noun's 을
      {"Influence the result.", "결과에 영향을 주십시오.\n"},
      {"If no name is given, an error occurs.", "아무 이름도 주어지지 않으면 오류가 발생합니다.\n"},
      // the one given a thing receives it, from the giver; the thing given
      // to someone is 주어지다 with the person 에게
      {"The student was given a book by the teacher.", "학생은 교사에게서 책을 받았습니다.\n"},
      {"A book was given to the student.", "책이 학생에게 주어졌습니다.\n"},
      {"The chart is based on the sheet.", "차트는 시트를 기반으로 합니다.\n"},
      {"Open the view on which the report is based.", "보고서가 기반을 두는 보기를 여십시오.\n"},
      // 받다: the agent is the subject, the thing received the object; with
      // no agent the clause goes without a subject
      {"A new command is received by the server.", "서버는 새 명령을 받습니다.\n"},
      {"If no answer is received, the call ends.", "아무 대답도 받지 않으면 호출이 끝납니다.\n"},
      // a packet takes the field's own verb, which has a passive
      {"Each packet is received by the client.", "각 패킷은 클라이언트에서 수신됩니다.\n"},
      // a person agent stays the subject, and the held noun's verb puts it
      // on the thing with 에, as in the active
      {"The folder was named by the user.", "사용자는 폴더에 이름을 지정했습니다.\n"},
      // an agent that is no person gives way: the passive of the held noun
      {"The pages were numbered by the program.", "페이지는 프로그램에서 번호가 매겨졌습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
  // "show" of the general field (보여 주다) is passive as 표시되다
  const Case general[] = {
      {"The picture is shown on the screen.", "그림은 화면에 표시됩니다.\n"},
      {"Is the toolbar shown?", "도구 모음은 표시됩니까?\n"},
  };
  expect_translations("translate --field general", general);
}

// The agent of a passive that is no person is said as Korean says it, not
// with 에 의해: what decides takes 에 따라, a means, mark or deed 으로, a
// number 만큼, a cause 으로 인해, a program the place 에서. A person before a
// participle is the doer of an active relative clause; verbs with no
// Korean passive of their own take the verb of what happens (발생하다).
TEST(TranslateCommandTest, PassiveAgentsThatAreNoPerson) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The width is determined by the template.", "너비는 서식 파일에 따라 결정됩니다.\n"},
      {"Names are separated by semicolons.", "이름은 세미콜론으로 구분됩니다.\n"},
      // "page" names a person too, but not only: no person
      {"The sections are separated by a page break.", "구역은 페이지 나누기로 구분됩니다.\n"},
      {"The limit is increased by 5.", "제한은 5만큼 늘어납니다.\n"},
      {"The backup was deleted by the program.", "백업은 프로그램에서 삭제되었습니다.\n"},
      // a deed is the means, never the place (이 동작에서 would be "in")
      {"The page was deleted by this action.", "페이지는 이 동작으로 삭제되었습니다.\n"},
      {"The rows are hidden by these settings.", "행은 이 설정으로 숨겨집니다.\n"},
      // a word kept in English and taken for a name may be a person's
      {"The log was deleted by the sysadmin.", "로그는 sysadmin에 의해 삭제되었습니다.\n"},
      // a force of nature acts of itself: 홍수에서 would say where
      {"The server was damaged by the flood.", "서버는 홍수에 의해 손상되었습니다.\n"},
      // 일으켜지다 and 겪어지다 are no Korean
      {"The crash may be caused by the driver.", "충돌은 드라이버로 인해 발생할 수 있습니다.\n"},
      {"Open the list of errors caused by the update.", "업데이트로 인해 발생한 오류의 목록을 여십시오.\n"},
      {"If no error is encountered, the list is saved.", "아무 오류도 발생하지 않으면 목록이 저장됩니다.\n"},
      // a person acts: the subject of an active clause, "you" unsaid
      {"Open the file saved by the user.", "사용자가 저장한 파일을 여십시오.\n"},
      {"Open the report saved by you.", "저장한 보고서를 여십시오.\n"},
      // a person by name or by every sense of the noun, unmarked as animate
      {"Open the notes written by Grace Hopper.", "Grace Hopper가 쓴 메모를 여십시오.\n"},
      {"Open the plan approved by the manager.", "관리자가 승인한 계획을 여십시오.\n"},
      {"The backup was made by the administrator.", "관리자는 백업을 만들었습니다.\n"},
      // a personal name keeps 에 의해
      {"The page was edited by Ada Lovelace.", "페이지는 Ada Lovelace에 의해 편집되었습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
  // the same in the general field, where a storm or an earthquake is a
  // commoner agent than a program
  const Case general[] = {
      {"The bridge was destroyed by the earthquake.", "다리는 지진에 의해 파괴되었습니다.\n"},
      {"The files were deleted by the program.", "파일은 프로그램에서 삭제되었습니다.\n"},
  };
  expect_translations("translate --field general", general);
}

// A state that lasts and a thing that has a part: "remain" and "stay" keep
// the state a deed left (정렬된 상태로 유지되다), name a state an adjective
// has no predicate for (활성 상태로) and say "the same" as 그대로, while an
// adjective with its own predicate keeps 계속; "with" after a noun gives
// what the noun has (캡션이 있는), after "no" what it lacks (기호가 없는),
// and the tool of a deed keeps 으로; "contain" and "include" say where the
// thing held is (목록에는 파일이 포함되어 있다).
TEST(TranslateCommandTest, LastingStatesAndThingsWithParts) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The rows remain sorted.", "행은 정렬된 상태로 유지됩니다.\n"},
      {"The margins remain the same.", "여백은 그대로 유지됩니다.\n"},
      // the parse takes "the same" after "stay" for an object
      {"The spacing between the tabs stays the same.", "탭 사이의 간격은 그대로 유지됩니다.\n"},
      {"The button stays active.", "버튼은 활성 상태로 유지됩니다.\n"},
      {"The old labels stay hidden.", "오래된 레이블은 계속 숨겨져 있습니다.\n"},
      {"The layout remains unchanged.", "레이아웃은 계속 변경되지 않습니다.\n"},
      {"The draft remained a plain text.", "초안은 일반 텍스트로 남았습니다.\n"},
      // the copula is no deed "with" could say how of
      {"The source is a picture with a caption.", "원본은 캡션이 있는 그림입니다.\n"},
      {"Copy an object with a frame.", "프레임이 있는 개체를 복사하십시오.\n"},
      {"The answer is a number with no sign.", "대답은 기호가 없는 숫자입니다.\n"},
      {"Paste a table with no header row.", "머리글 행이 없는 표를 붙여넣으십시오.\n"},
      {"Sort the rows with the mouse.", "마우스로 행을 정렬하십시오.\n"},
      {"Fill the shape with a gradient.", "그레이디언트로 도형을 채우십시오.\n"},
      // the participle is a passive's, not the deed of the one who saved
      {"The current settings remain saved.", "현재 설정은 저장된 상태로 유지됩니다.\n"},
      // what a thing contains is said as where it is, in a statement and in
      // an opening clause
      {"The archive contains two folders.", "아카이브에는 두 폴더가 포함되어 있습니다.\n"},
      {"If the page includes a chart, it is printed.", "페이지에 차트가 포함되어 있으면 인쇄됩니다.\n"},
      {"The file does not contain any macros.", "파일에는 아무 매크로도 포함되어 있지 않습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Forms before a noun: an adjective said by a verb keeps the verb's present
// 는 the dictionary gives it, a relative clause in "will" takes 을 alone,
// "no longer" negates as "not anymore" does, a date is no time adverb, and
// a person shown a thing gets it with 에게.
TEST(TranslateCommandTest, FormsBeforeANounAndGivenThings) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Use a case-insensitive match.", "대소문자를 구분하지 않는 일치 항목을 사용하십시오.\n"},
      {"Select a case-sensitive search.", "대소문자를 구분하는 검색을 선택하십시오.\n"},
      {"Hide the visible layer.", "표시되는 레이어를 숨기십시오.\n"},
      {"The rows that will be removed are marked.", "제거될 행은 표시됩니다.\n"},
      {"Notes that will not be kept are shown.", "유지되지 않을 메모는 표시됩니다.\n"},
      {"You can no longer open the report.", "더 이상 보고서를 열 수 없습니다.\n"},
      {"The page will no longer be shown.", "페이지는 더 이상 표시되지 않습니다.\n"},
      {"You cannot delete the file anymore.", "파일을 더 이상 삭제할 수 없습니다.\n"},
      {"The option is no longer supported.", "옵션은 더 이상 지원되지 않습니다.\n"},
      {"Type the due date.", "만기일을 입력하십시오.\n"},
      {"The user is shown a warning.", "경고가 사용자에게 표시됩니다.\n"},
      // 주다 has its own passive for the one given a thing: 받다
      {"The user was given a warning.", "사용자는 경고를 받았습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "found" (to set up) has its meaning (설립하다) in "founded", while
// "found" after "be" and in the active past stays the participle and past
// of "find" (찾다): "be" takes no base form.
TEST(TranslateCommandTest, FoundingAndFinding) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"He founded the company.", "그는 회사를 설립했습니다.\n"},
      {"The school was founded in 1990.", "학교는 1990년에 설립되었습니다.\n"},
      {"He found the key.", "그는 열쇠를 찾았습니다.\n"},
      {"The file can be found in the folder.", "파일은 폴더에서 찾을 수 있습니다.\n"},
      {"No errors were found.", "아무 오류도 발견되지 않았습니다.\n"},
      {"The option is found in the menu.", "선택 사항은 메뉴에서 발견됩니다.\n"},
  };
  expect_translations("translate", cases);
}

// Verbs and commands joined into one Korean predicate: a list of verbs of
// the third person that opens a help line, a list of verb phrases each with
// its object, a bare verb list after "to", the next command after "and"
// (a verb, not a noun beside the first object), and a first command before
// a name and ", and then". The "it" that repeats the shared object goes in
// a command too, and a modal in a relative clause is said once, after the
// last verb. A purpose clause before the commands keeps its own reading,
// and "or" over a copula and a verb negates neither.
TEST(TranslateCommandTest, CoordinatedVerbListsAndNextCommands) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Opens, edits, or prints the report.", "보고서를 열거나 편집하거나 인쇄합니다.\n"},
      {"Copies, moves, and deletes the selected rows.",
       "선택한 행을 복사하고 이동하고 삭제합니다.\n"},
      {"You can type a name, choose a color, or pick one from the menu.",
       "이름을 입력하거나 색상을 선택하거나 메뉴에서 하나를 고를 수 있습니다.\n"},
      {"Use the menu to copy, paste, and delete your notes.",
       "메모를 복사하고 붙여넣고 삭제하려면 메뉴를 사용하십시오.\n"},
      {"To save it, open the menu, and click Save.",
       "이를 저장하려면 메뉴를 열고 저장을 클릭하십시오.\n"},
      {"Select the rows and click Remove.", "행을 선택하고 제거를 클릭하십시오.\n"},
      {"Open the report and print it.", "보고서를 열고 인쇄하십시오.\n"},
      {"Open the folder and close it.", "폴더를 열고 닫으십시오.\n"},
      {"Click Save, and then click Close.", "저장을 클릭한 다음 닫기를 클릭하십시오.\n"},
      // The last verb of a phrase list after a modal stays a verb (not
      // 그것과 클릭 Apply).
      {"You must type a title, check it, and click Apply.",
       "제목을 입력하고 확인하고 적용을 클릭해야 합니다.\n"},
      // Coordinated verbs of a relative clause with its own subject share
      // the noun as their object (열고, not 열리고); with "where", or
      // where the noun is their subject, they stand alone.
      {"Select the folders that you can open and rename.", "열고 이름을 바꿀 수 있는 폴더를 선택하십시오.\n"},
      {"Select the notes that you can save or print.", "저장하거나 인쇄할 수 있는 메모를 선택하십시오.\n"},
      {"This is the folder where the files open and close.", "이는 파일이 열리고 닫히는 폴더입니다.\n"},
      {"Select the folders that open and close.", "열리고 닫히는 폴더를 선택하십시오.\n"},
      // Passives under "can" keep it on each verb, which stays active (not
      // 행을 이동되고 복사될 수 있습니다).
      {"The rows can be moved and copied.", "행을 이동할 수 있고 복사할 수 있습니다.\n"},
      {"If the value is a number or refers to a cell, the sum is shown.",
       "값이 숫자이거나 셀을 참조하면 합계가 표시됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Verbs joined around one object take it once, before the first verb, and
// the modal once, on the last (열고 저장할 수 있습니다, not 열리고 문서를
// 저장할 nor 선택해야 하고 삭제해야). A verb with a phrase of its own, a
// verb of several words or one mostly said alone, or a verb after "does
// not" next to a finite one keeps the object to the last verb.
TEST(TranslateCommandTest, VerbsSharingOneObject) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"You can open and save the document.", "문서를 열고 저장할 수 있습니다.\n"},
      {"You must create and assign a macro.", "매크로를 만들고 할당해야 합니다.\n"},
      {"You can accept or reject the invitation.", "초대를 수락하거나 거부할 수 있습니다.\n"},
      {"You can print, save or close the report.", "보고서를 인쇄하거나 저장하거나 닫을 수 있습니다.\n"},
      // A list after a modal or "to" is a list of verbs even where the last
      // reads better as a noun ("paste records"), with or without the
      // comma before "and".
      {"You can cut, copy, and paste records in the table.",
       "표의 레코드를 잘라내고 복사하고 붙여넣을 수 있습니다.\n"},
      {"You can cut, copy and paste records.", "레코드를 잘라내고 복사하고 붙여넣을 수 있습니다.\n"},
      {"To cut, copy, and paste records, use the menu.",
       "레코드를 잘라내고 복사하고 붙여넣으려면 메뉴를 사용하십시오.\n"},
      // A "to" before a list whose first item reads as a noun is a
      // preposition, unless a verb of the infinitive comes before it.
      {"Add the icons to view, print and export modes.", "보기, 인쇄 및 내보내기 모드에 아이콘을 추가하십시오.\n"},
      {"If you want to print, copy or delete the pages, use the menu.",
       "페이지를 인쇄하거나 복사하거나 삭제하려면 메뉴를 사용하십시오.\n"},
      // The past of "should" and "could" belongs to the modal said once.
      {"You should select and delete the old rows.", "오래된 행을 선택하고 삭제해야 합니다.\n"},
      {"You could save the report and print it.", "보고서를 저장하고 인쇄할 수 있었습니다.\n"},
      {"You can log in and check the mail.", "로그인하고 메일을 확인할 수 있습니다.\n"},
      {"Scroll down and click the button.", "아래로 스크롤하고 버튼을 클릭하십시오.\n"},
      {"You can walk or take a bus.", "걷거나 버스를 탈 수 있습니다.\n"},
      {"You can start and stop the service.", "서비스를 시작하고 중지할 수 있습니다.\n"},
      {"You can apply or insert the style.", "스타일을 적용하거나 삽입할 수 있습니다.\n"},
      // A negation written into the modal goes with it, said once on the
      // last verb; a later verb with a modal of its own keeps its clause.
      {"You cannot open or save the file.", "파일을 열거나 저장할 수 없습니다.\n"},
      {"Users cannot edit or delete the rows.", "사용자는 행을 편집하거나 삭제할 수 없습니다.\n"},
      {"If you cannot open or save the file, close it.", "파일을 열거나 저장할 수 없으면 닫으십시오.\n"},
      {"Guests cannot edit and can view the rows.", "게스트는 행을 편집할 수 없고 볼 수 있습니다.\n"},
      {"The tool does not fail and shows a message.", "도구는 실패하지 않고 메시지를 표시합니다.\n"},
      {"After you have printed, close the report.", "인쇄한 후 보고서를 닫으십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Commands cut apart by their commas are one Korean command: ", then" keeps
// the order it says (-ㄴ 다음), ", or" offers the other (-거나), a list of
// three joins every member, and the command after ", and" joins the first
// one even where a relative clause ends it. A clause with a subject after
// the comma stays a sentence.
TEST(TranslateCommandTest, CommandsJoinedAcrossCommas) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Select a row, then click Add.", "행을 선택한 다음 추가를 클릭하십시오.\n"},
      {"Select the cell where you typed the name, and click Save.",
       "이름을 입력한 셀을 선택하고 저장을 클릭하십시오.\n"},
      {"Open the menu, pick a color, and click OK.", "메뉴를 열고 색상을 고르고 확인을 클릭하십시오.\n"},
      {"Open the menu, pick a color, and then click OK.", "메뉴를 열고 색상을 고른 다음 확인을 클릭하십시오.\n"},
      {"Save the file, close the window, and a message appears.",
       "파일을 저장하고 창을 닫으십시오. 그러면 메시지가 표시됩니다.\n"},
      {"Click the arrow, then a list opens.", "화살표를 클릭하십시오. 그러면 목록이 열립니다.\n"},
      // Commands offered as alternatives join with -거나; "or else" keeps its
      // warning as a sentence of its own.
      {"Click OK, or press Enter.", "확인을 클릭하거나 Enter 키를 누르십시오.\n"},
      {"Select a row, or click Add.", "행을 선택하거나 추가를 클릭하십시오.\n"},
      {"Select a row, or else click Add.", "행을 선택하십시오. 그렇지 않으면 추가를 클릭하십시오.\n"},
      // A negative command does not join: its negation would cover the other.
      {"Don't close the window, and click OK.", "창을 닫지 마십시오. 그리고 확인을 클릭하십시오.\n"},
      {"Open the menu, and do not click OK.", "메뉴를 여십시오. 그리고 확인을 클릭하지 마십시오.\n"},
      // A command after a bare comma that the chart of the one before it
      // does not take in is still the next step of the same instruction.
      {"Close the dialog, choose Print.", "대화 상자를 닫고 인쇄를 선택하십시오.\n"},
      {"Right-click the photo, choose Print.", "사진을 마우스 오른쪽 버튼으로 클릭하고 인쇄를 선택하십시오.\n"},
      {"Open the folder, choose a file, click Save.",
       "폴더를 열고 파일을 선택하고 저장을 클릭하십시오.\n"},
      // Such a step of two joined verbs lengthens the list.
      {"Close the dialog, open the file and click Save.",
       "대화 상자를 닫고 파일을 열고 저장을 클릭하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Where one can find a thing is said actively, the thing the topic (찾을 수
// 있습니다), in either field; a question keeps it the object, as does a
// person (as the topic he would be the finder), and the negative keeps its
// own shape. A person gone to takes 에게, a place 으로
// (이동하다 for a place in a document); "display" says 표시하다 in general
// texts too, whose passive is 표시되다, 전시하다 of works on show and 보여
// 주다 of a quality shown; clip art on a screen is still shown (표시하다). A
// body of people told, and nothing said, is let know (위원회에 알리다); a
// thing told is what is said.
TEST(TranslateCommandTest, FindingGoingShowingAndTelling) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Old notes can be found in the drawer.", "오래된 메모는 서랍에서 찾을 수 있습니다.\n"},
      {"Can the key be found?", "열쇠를 찾을 수 있습니까?\n"},
      {"He can be found in the office.", "사무실에서 그를 찾을 수 있습니다.\n"},
      {"The photo could not be found.", "사진을 찾을 수 없었습니다.\n"},
      {"Go to the nurse.", "간호사에게 가십시오.\n"},
      {"Go to the station.", "역으로 가십시오.\n"},
      {"The message is displayed.", "메시지는 표시됩니다.\n"},
      {"The gallery displays paintings.", "미술관은 그림을 전시합니다.\n"},
      {"He displayed great courage.", "그는 큰 용기를 보여 줬습니다.\n"},
      {"Tell the committee.", "위원회에 알리십시오.\n"},
      {"Tell the joke.", "농담을 하십시오.\n"},
  };
  expect_translations("translate", cases);
  const Case computer[] = {
      {"Old notes can be found in the drawer.", "오래된 메모는 서랍에서 찾을 수 있습니다.\n"},
      {"Tell the committee.", "위원회에 알리십시오.\n"},
      {"Go to the nurse.", "간호사에게 가십시오.\n"},
      {"Go to the tab.", "탭으로 이동하십시오.\n"},
      {"Display the clip art.", "클립 아트를 표시하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// References and notes: a numbered part of a text counts after its number
// (5장, 3절, 2단계, 10페이지) while a table or a figure keeps its name first;
// "see" sends the reader to a place (참조하다) or to a person to ask
// (에게 문의하다) and keeps 보다 for what is seen. A command or a statement
// in parentheses follows the main clause it comments on, never glued to a
// noun before its particle. A relative clause in parentheses names its noun again (파일(... 파일)).
TEST(TranslateCommandTest, ReferencesAndNotesInParentheses) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Print Chapter 7.", "7장을 인쇄하십시오.\n"},
      {"Chapter 2 lists the options.", "2장은 옵션을 나열합니다.\n"},
      {"Print Section 4.", "4절을 인쇄하십시오.\n"},
      {"Print page 12.", "12페이지를 인쇄하십시오.\n"},
      {"Repeat step 3.", "3단계를 반복하십시오.\n"},
      // A number before the name counts the parts: 2페이지 would be page 2.
      {"Delete 2 pages.", "페이지 2개를 삭제하십시오.\n"},
      {"Open Figure 6.", "그림 6을 여십시오.\n"},
      {"Open Table 8.", "표 8을 여십시오.\n"},
      {"If the error remains, see your administrator.", "오류가 남으면 관리자에게 문의하십시오.\n"},
      {"See your system administrator.", "시스템 관리자에게 문의하십시오.\n"},
      {"See the vendor, then restart the computer.", "공급업체에 문의한 다음 컴퓨터를 다시 시작하십시오.\n"},
      // A person who is the first word of a compound is no one to ask.
      {"See the vendor documentation.", "공급업체 설명서를 참조하십시오.\n"},
      {"Open the menu (or press F2).", "메뉴를 여십시오(또는 F2 키를 누르십시오).\n"},
      {"Is the server running (check the log)?", "서버는 실행되고 있습니까(로그를 확인하십시오)?\n"},
      {"Copy the lines (select the text).", "줄을 복사하십시오(텍스트를 선택하십시오).\n"},
      {"Save the data (open the file).", "데이터를 저장하십시오(파일을 여십시오).\n"},
      {"Delete the rows (which are empty).", "행(비어 있는 행)을 삭제하십시오.\n"},
      {"Drag the form (that becomes a subform) onto the grid.", "격자에 양식(하위 양식이 되는 양식)을 끄십시오.\n"},
      // After a word that is no noun, or one that names no thing of its
      // own, the relative clause has no noun to name again and stays as
      // written (never 저장된 the or 모두(빠른 모두)).
      {"Open the file that was saved (which is large).", "저장된(which is large) 파일을 여십시오.\n"},
      {"Select all (which is faster).", "모두(which is faster)를 선택하십시오.\n"},
      {"See the manual.", "설명서를 참조하십시오.\n"},
      // The name of a numbered part chooses the sense of "see" as the part
      // itself does, though the number heads the object.
      {"See Chapter 4.", "4장을 참조하십시오.\n"},
      {"For details, see Section 2.1.", "자세한 내용은 2.1절을 참조하십시오.\n"},
      // A named section of a help text is a 섹션; only a numbered one is a 절.
      {"See the Fonts section.", "글꼴 섹션을 참조하십시오.\n"},
      {"You can see the picture.", "그림을 볼 수 있습니다.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// Particles and words that the verb's phrase gives: a passive under "could
// not" made active keeps the particle of "reach A" (서버에); "here" and
// "there" take the particle of place of their verb, 를 as the spot clicked,
// 로 as the goal of a motion; "ask A
// for help" asks for 도움, not the Help menu; "for" under the noun after "as"
// says whose that noun is; a pointer is moved over the page, not found on it.
TEST(TranslateCommandTest, ReachingHereAskingAsAndPointers) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"The host could not be reached.", "호스트에 연결할 수 없습니다.\n"},
      {"Why could the server not be reached?", "왜 서버에 연결할 수 없었습니까?\n"},
      {"The top of the page cannot be reached.", "페이지의 위쪽에 도달할 수 없습니다.\n"},
      {"The photo can be found here.", "사진은 여기에서 찾을 수 있습니다.\n"},
      {"Can the log be found there?", "로그를 거기에서 찾을 수 있습니까?\n"},
      {"Type your password here.", "암호를 여기에 입력하십시오.\n"},
      {"Here you can also type a note.", "여기에서 메모를 입력할 수도 있습니다.\n"},
      {"Click here to close the window.", "창을 닫으려면 여기를 클릭하십시오.\n"},
      {"Do not click there.", "거기를 클릭하지 마십시오.\n"},
      {"Come here.", "여기로 오십시오.\n"},
      {"Send the report here.", "보고서를 여기로 보내십시오.\n"},
      {"Go back there.", "거기로 돌아가십시오.\n"},
      {"The options are listed here.", "옵션은 여기에 나열됩니다.\n"},
      {"Ask the team for help.", "팀에 도움을 요청하십시오.\n"},
      {"Do not ask your friend for help.", "사용자의 친구에게 도움을 요청하지 마십시오.\n"},
      {"Use the word as a label for the button.", "버튼의 레이블로 단어를 사용하십시오.\n"},
      {"Create a shortcut for quick access.", "빠른 액세스를 위한 단축키를 만드십시오.\n"},
      {"Type a name for the new folder.", "새 폴더의 이름을 입력하십시오.\n"},
      {"Move the mouse on the sheet.", "시트 위에서 마우스를 이동하십시오.\n"},
      {"Did you move the mouse pointer on the page?", "사용자는 페이지 위에서 마우스 포인터를 이동하셨습니까?\n"},
      {"Move the cursor on the line.", "줄 위의 커서를 이동하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
  const Case general[] = {
      {"The village could not be reached.", "마을에 도달할 수 없었습니다.\n"},
      {"I work here.", "나는 여기에서 일합니다.\n"},
      {"She lives here.", "그녀는 여기에 삽니다.\n"},
      {"Ask the nurse for help.", "간호사에게 도움을 요청하십시오.\n"},
      {"She bought a label for her mother.", "그녀는 그녀의 어머니를 위해 레이블을 샀습니다.\n"},
  };
  expect_translations("translate", general);
}

// "Click where ..." names the place clicked, the object of the verb: a
// place clicked is 곳을, one chosen or named 위치를, and the reader's wish
// inside is the deed to be done there (추가할, not 추가하고 싶은). A verb that
// has its own object keeps the clause on the noun, and "where to" stays the
// question. "P which" with "be to" says what is still to happen to the noun,
// a future relative clause with no 어느; "which" before a noun asks 어떤;
// "either of" picks one of the things named (파일 중 하나).
TEST(TranslateCommandTest, PlaceClickedAndWhichOfRelatives) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Click where you want to add the label.", "레이블을 추가할 곳을 클릭하십시오.\n"},
      {"Now click where the list should end.", "이제 목록이 끝날 곳을 클릭하십시오.\n"},
      {"Select where you want to save the copy.", "사본을 저장할 위치를 선택하십시오.\n"},
      {"Specify where you want to paste the chart.", "차트를 붙여넣을 위치를 지정하십시오.\n"},
      {"Click the cell where the total appears.", "합계가 표시되는 셀을 클릭하십시오.\n"},
      {"Click OK where available.", "사용 가능한 경우에 확인을 클릭하십시오.\n"},
      {"Indicate where to store the backup.", "백업을 어디에 저장할지 나타내십시오.\n"},
      {"Enter the row for which the total is to be shown.", "합계가 표시될 행을 입력하십시오.\n"},
      {"Pick the folder to which the copies are to be moved.", "복사본이 이동될 폴더를 고르십시오.\n"},
      {"The sum for which the tax is calculated is shown.", "세금이 계산되는 합계는 표시됩니다.\n"},
      {"Pick the row which is to be moved.", "이동될 행을 고르십시오.\n"},
      // Asked about, "which" with "is to" asks what ought to be done.
      {"Which label is to be shown?", "어떤 레이블이 표시되어야 합니까?\n"},
      {"Specify which page is to be shown first.", "어떤 페이지가 먼저 표시되어야 하는지 지정하십시오.\n"},
      {"Decide which folders are shared.", "어떤 폴더가 공유되는지 결정하십시오.\n"},
      // "which" as the complement of "be" is the pronoun, never a predicate.
      {"Which mode is the most useful?", "가장 유용한 모드는 어느 것입니까?\n"},
      {"Check which disk is the most reliable.", "가장 신뢰할 수 있는 디스크가 어느 것인지 확인하십시오.\n"},
      {"Select either of the files.", "파일 중 하나를 선택하십시오.\n"},
      {"When either of the boxes is checked, the file is saved.", "상자 중 하나가 선택되어 있으면 파일이 저장됩니다.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// A colour, a letter case or italics after "in" says how a thing is shown,
// typed or kept (빨간색으로, 대문자로), not where. A verb's own "A in B"
// sense keeps its place reading for any other B (상자에, 창에). The joined
// prepositions that had no entry take the one they now have, chosen by the
// word after them where one reading would be wrong (further to the top:
// 위쪽으로 더; next door to a house one lives in: 옆집에), and a phrasal
// verb that no dictionary gives Korean stays a verb and its preposition ("be
// run by": 에 의해 실행되다), where joined its English stood in the Korean.
TEST(TranslateCommandTest, StyleAfterInAndJoinedPrepositionsWithoutEntries) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Errors are shown in red.", "오류는 빨간색으로 표시됩니다.\n"},
      {"The title appears in blue.", "제목은 파란색으로 표시됩니다.\n"},
      {"Names are stored in lowercase.", "이름은 소문자로 저장됩니다.\n"},
      {"Print the text in black.", "검은색으로 텍스트를 인쇄하십시오.\n"},
      {"Type the name in uppercase.", "대문자로 이름을 입력하십시오.\n"},
      {"Enter the password in lowercase.", "소문자로 암호를 입력하십시오.\n"},
      {"Type the name in the box.", "상자에 이름을 입력하십시오.\n"},
      {"Show the errors in red.", "빨간색으로 오류를 표시하십시오.\n"},
      {"Show the warnings in orange.", "주황색으로 경고를 표시하십시오.\n"},
      {"Show the file in the window.", "창에 파일을 표시하십시오.\n"},
      {"The name is shown in italics.", "이름은 기울임꼴로 표시됩니다.\n"},
      {"Further to your request, we sent the file.", "요청과 관련하여 우리는 파일을 보냈습니다.\n"},
      {"Move the toolbar further to the top.", "위쪽으로 더 도구 모음을 이동하십시오.\n"},
      {"The chair across from the desk is empty.", "책상 맞은편의 의자는 비어 있습니다.\n"},
      {"The panel adjacent to the toolbar shows the layers.", "도구 모음에 인접한 패널은 레이어를 표시합니다.\n"},
      {"We arrived in advance of the meeting.", "우리는 회의에 앞서 도착했습니다.\n"},
      {"Remove the text from above the table.", "표 위에서 텍스트를 제거하십시오.\n"},
      {"Prices rose from around May.", "가격은 5월경부터 올랐습니다.\n"},
      {"He lives next door to us.", "그는 우리 옆집에 삽니다.\n"},
      {"The bank is next door to the hotel.", "은행은 호텔 바로 옆에 있습니다.\n"},
      {"The script can be run by a request.", "스크립트는 요청으로 실행될 수 있습니다.\n"},
      {"We abide by the rules.", "우리는 규칙을 따릅니다.\n"},
  };
  expect_translations("translate --field computer", computer);
  // A phrasal verb that only a field's dictionary holds stays joined there.
  const Case politics[] = {
      {"He ran for office.", "그는 공직에 출마했습니다.\n"},
  };
  expect_translations("translate --field politics", politics);
  // Elsewhere no dictionary in use gives it Korean: it is not joined, and
  // none of its English is left in the Korean.
  for (const char *field : {"general", "computer", "economy"})
    check_each_line(std::string("translate --field ") + field, {"He ran for office."},
                    [](std::size_t, const std::string &out) {
                      EXPECT_EQ(out.find("ran"), std::string::npos) << out;
                      EXPECT_EQ(out.find('_'), std::string::npos) << out;
                    });
}

// "as" after a verb and its object says what the deed makes of the thing
// (으로), also where the parse hung the phrase on the object or on a phrase
// of it; a noun that takes the role itself keeps 으로서의; after "the same
// N" it names what is compared (과 같은), but not when another word stands
// between. "one or more" and its kin are a lower bound (하나 이상의, alone
// 하나 이상).
TEST(TranslateCommandTest, AsAfterTheObjectAndNumbersOrMore) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Print the report as a booklet.", "소책자로 보고서를 인쇄하십시오.\n"},
      {"Paste the copied cells as a picture.", "그림으로 복사된 셀을 붙여넣으십시오.\n"},
      {"Enter the height of the frame as a percentage.", "백분율로 프레임의 높이를 입력하십시오.\n"},
      {"Returns the date of the invoice as a number.", "숫자로 청구서의 날짜를 구합니다.\n"},
      {"His role as leader is important.", "지도자로서의 그의 역할은 중요합니다.\n"},
      {"Save the copy in the same folder as the original.", "원본과 같은 폴더에 복사본을 저장하십시오.\n"},
      // Also where "use A as B" would take the thing compared as its B.
      {"Use the same size as the page.", "페이지와 같은 크기를 사용하십시오.\n"},
      {"Export the same table again as a picture.", "다시 그림으로 같은 표를 내보내십시오.\n"},
      {"Delete one or more pictures.", "하나 이상의 그림을 삭제하십시오.\n"},
      {"Copy two or more files to the folder.", "둘 이상의 파일을 폴더에 복사하십시오.\n"},
      {"Insert one or more rows in the table.", "표에 하나 이상의 행을 삽입하십시오.\n"},
      {"Select three or more lines.", "셋 이상의 줄을 선택하십시오.\n"},
      {"Add zero or more spaces.", "0개 이상의 공백을 추가하십시오.\n"},
      // Standing alone they are a pronoun, and "of" names the whole they come from.
      {"Pick two or more.", "둘 이상을 고르십시오.\n"},
      {"Remove one or more of the tags.", "태그 중 하나 이상을 제거하십시오.\n"},
      // The fixed phrases of manuals say how or when, not a simile (듯이).
      {"The values appear as shown in the table.", "값은 표에 표시된 대로 표시됩니다.\n"},
      {"Set the margins as described in the next chapter.", "여백을 다음 장에 설명된 대로 설정하십시오.\n"},
      {"The list is updated as you type.", "목록은 입력할 때 업데이트됩니다.\n"},
      // A fixed phrase leaves "be for" its own construction.
      {"This list is for suggestions as you type.", "이 목록은 입력할 때 제안을 위한 것입니다.\n"},
      {"You can arrange the icons as you like.", "아이콘을 원하는 대로 배치할 수 있습니다.\n"},
      {"Keep the cells as they are.", "셀을 있는 그대로 유지하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// A joined preposition outside the scored list takes its dictionary's
// postposition: the noun form under a noun (외부의, 옆의), the adverbial one
// under a verb (안에서, 까지, 밖으로), also after the object of a verb of
// placing that its entry names, and where "there is" says where a thing is;
// "be independent of" is a predicate of its own. A sentence joined after a
// command under an opening clause says its connective in Korean and not the
// parser's name for the join.
TEST(TranslateCommandTest, JoinedPrepositionsByTheirDictionaryLines) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Files outside of the folder are not copied.", "폴더 외부의 파일은 복사되지 않습니다.\n"},
      {"Click the button next to the list.", "목록 옆의 버튼을 클릭하십시오.\n"},
      {"The icon next to the name shows the status.", "이름 옆의 아이콘은 상태를 표시합니다.\n"},
      {"The icon next to the name is red.", "이름 옆의 아이콘은 빨갛습니다.\n"},
      {"If there is an arrow next to the icon, the tool opens a menu.", "아이콘 옆에 화살표가 있으면 도구는 메뉴를 엽니다.\n"},
      {"There is no icon next to the file.", "파일 옆에 아이콘이 없습니다.\n"},
      {"Move the pointer outside of the frame.", "프레임 밖으로 포인터를 이동하십시오.\n"},
      {"The files inside of the folder are hidden.", "폴더 안의 파일은 숨겨져 있습니다.\n"},
      {"Click the icon near to the button.", "버튼 근처의 아이콘을 클릭하십시오.\n"},
      {"Macros are run from within the editor.", "매크로는 편집기 안에서 실행됩니다.\n"},
      {"Keep the values up until the end.", "끝까지 값을 유지하십시오.\n"},
      {"The result is independent of the order.", "결과는 순서와 관계없습니다.\n"},
      {"Sort the rows according to the rules that you set.", "정하는 규칙에 따라 행을 정렬하십시오.\n"},
      {"Apart from the title, the page is empty.", "제목 외에 페이지는 비어 있습니다.\n"},
      {"The lamp is outside of the room.", "램프는 방 밖에 있습니다.\n"},
  };
  expect_translations("translate --field computer", computer);
  const Case general[] = {
      {"Put the lamp next to the bed.", "침대 옆에 램프를 놓으십시오.\n"},
      {"Put the lamp near to the bed.", "침대 근처에 램프를 놓으십시오.\n"},
  };
  expect_translations("translate", general);
  check_each_line("translate --field computer",
                  {"If you want, save the file, or your changes are lost.",
                   "If the list is long, sort it, or the search is slow."},
                  [](std::size_t, const std::string &out) {
                    EXPECT_EQ(out.find("multi_sentence"), std::string::npos) << out;
                    EXPECT_EQ(out.find("otherwise"), std::string::npos) << out;
                    EXPECT_NE(out.find("그렇지 않으면"), std::string::npos) << out;
                  });
}

// A phrase the verb takes goes to the verb even where a relative clause or a
// participle stands in it, where only one verb of a list takes it, and after
// "behind"; a rule for the object ("to the right", "in bytes") gives the
// verb its particle. On a noun, a phrase no longer reads as a made verb
// (딸린, 묻은, 통하는, 숨은, 에서 온): a thing with a part has it (이 있는),
// a thing with a name or from a place is of it (의), a thing on a bar is of
// the bar, and an opening "on the tab" says where the reader acts (에서).
TEST(TranslateCommandTest, PhrasesOnNounsAndTheVerbsThatTakeThem) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Save the file to the location you want.", "원하는 위치에 파일을 저장하십시오.\n"},
      {"Add or remove names to the list of registered users.", "등록된 사용자의 목록에 이름을 추가하거나 제거하십시오.\n"},
      {"Select or type a name from the list.", "목록에서 이름을 선택하거나 입력하십시오.\n"},
      {"Move the picture behind the table.", "표 뒤로 그림을 이동하십시오.\n"},
      {"Moves the contents of the cell to the right.", "셀의 내용을 오른쪽으로 이동합니다.\n"},
      {"Creates a chart from the selected cells.", "선택한 셀에서 차트를 만듭니다.\n"},
      {"Call the function with a double-click.", "더블 클릭으로 함수를 호출하십시오.\n"},
      {"Draws a box with a thick border.", "굵은 테두리가 있는 상자를 그립니다.\n"},
      {"Save the file as a copy with a new name.", "새 이름의 복사본으로 파일을 저장하십시오.\n"},
      {"Only files from trusted folders are opened.", "신뢰된 폴더의 파일만 열립니다.\n"},
      {"Click the icon on the Drawing bar.", "그리기 모음의 아이콘을 클릭하십시오.\n"},
      {"Type a value in the box to the right.", "오른쪽에 있는 상자에 값을 입력하십시오.\n"},
      {"Displays the width of the image in pixels.", "픽셀 단위로 이미지의 너비를 표시합니다.\n"},
      {"On the Options tab, select the color.", "옵션 탭에서 색상을 선택하십시오.\n"},
      // "from ... to" on a noun is a way from one point to the other, not two
      // owners: 에서 ... 까지의, or 에서 with the "to" phrase's own 으로의.
      {"Select a range from the first row to the last row.", "첫 번째 행에서 마지막 행까지의 범위를 선택하십시오.\n"},
      {"Choose a conversion from text to numbers.", "텍스트에서 숫자로의 변환을 선택하십시오.\n"},
      // A thing on a dialog is of the dialog; the deed on it still takes 에서.
      {"Select the options on this dialog.", "이 대화 상자의 옵션을 선택하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// A phrase the parse hung on the object goes to the verb when the verb takes
// its preposition after an object (copy to, select from, print with, place
// into, display on), with the verb's particle; a noun's own phrase, a deed
// after "for", "click on" and a phrase that words after it may belong to
// stay with the noun.
TEST(TranslateCommandTest, PhrasesThatTheVerbTakesAfterItsObject) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Copy the graphic to the clipboard.", "그림을 클립보드에 복사하십시오.\n"},
      {"Select a printer from the list.", "목록에서 프린터를 선택하십시오.\n"},
      {"Insert a button from the toolbar.", "도구 모음에서 버튼을 삽입하십시오.\n"},
      {"Remove the names of the files from the list.", "목록에서 파일의 이름을 제거하십시오.\n"},
      {"Moves or copies the chart to the folder.", "폴더로 차트를 이동하거나 복사합니다.\n"},
      {"Print the report with a laser printer.", "레이저 프린터로 보고서를 인쇄하십시오.\n"},
      // What is printed along with the thing is no means of printing.
      {"Print the slides with a black border.", "검은 테두리가 있는 슬라이드를 인쇄하십시오.\n"},
      {"Replace the word with a number.", "숫자로 단어를 바꾸십시오.\n"},
      {"Place the cursor into the first cell.", "첫 번째 셀에 커서를 놓으십시오.\n"},
      {"Open the report and display it on the screen.", "보고서를 열고 화면에 표시하십시오.\n"},
      {"Click the icon on the toolbar.", "도구 모음의 아이콘을 클릭하십시오.\n"},
      {"Copy the text in the cell.", "셀의 텍스트를 복사하십시오.\n"},
      {"It uses the settings of the system for sorting the rows.", "행을 정렬하는 데 시스템의 설정을 사용합니다.\n"},
      {"Add the name to the list of files to be printed.", "인쇄될 파일의 목록에 이름을 추가하십시오.\n"},
      // A size or state one returns a thing to, and a format or fashion, take
      // 으로; a folder one saves in keeps 에.
      {"Returns the selected picture to the original size.", "원래 크기로 선택한 그림을 되돌립니다.\n"},
      {"Reset the options to their default state.", "기본 상태로 옵션을 재설정하십시오.\n"},
      {"Save the table in a different format.", "다른 형식으로 표를 저장하십시오.\n"},
      {"Display the data in a simple fashion.", "간단한 방식으로 데이터를 표시하십시오.\n"},
      {"Save the table in the folder.", "폴더에 표를 저장하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// "between A and B" is one phrase over the pair (A와 B 사이), also when a long
// sentence is cut into pieces and when A holds an "or" or an "of" phrase of
// its own; "leave" with room or a gap as its object, said or left to the noun
// a clause modifies, is 두다, and "the amount of space" is the spacing (간격).
TEST(TranslateCommandTest, SpaceLeftBetweenTwoThings) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"Enter the amount of space to leave between the page margin and the header.",
       "페이지 여백과 머리글 사이에 둘 간격을 입력하십시오.\n"},
      {"Enter the amount of space to leave between the top edge of the frame and the first line of the text.",
       "프레임의 위쪽 가장자리와 텍스트의 첫 줄 사이에 둘 간격을 입력하십시오.\n"},
      {"Enter the amount of space to leave between the frame or picture and the caption.",
       "프레임이나 그림과 캡션 사이에 둘 간격을 입력하십시오.\n"},
      // A singular noun is the first of the pair, not a whole that the pair
      // belongs to (시트와 그림의 가장자리).
      {"Choose the distance between the edge of the sheet and the picture.",
       "시트의 가장자리와 그림 사이의 거리를 선택하십시오.\n"},
      // The "and" completes the pair; it does not join the whole phrase to
      // the next noun (눈금선 사이의 거리와 차트 내용).
      {"Set the distance between the grid lines and the chart contents in the Layout area.",
       "레이아웃 영역에서 눈금선과 차트 내용 사이의 거리를 설정하십시오.\n"},
      {"Enter the gap that you want to leave below the heading.", "제목 아래에 둘 간격을 입력하십시오.\n"},
      // So does the noun of every other verb's clause choose that verb's
      // word: one draws a line (긋다) and turns a page (넘기다).
      {"Select the line you want to draw.", "그을 선을 선택하십시오.\n"},
      {"Choose the page you want to turn.", "넘길 페이지를 선택하십시오.\n"},
      {"You can leave a gap between the columns.", "열 사이에 간격을 둘 수 있습니다.\n"},
      // A place one goes away from keeps 떠나다.
      {"He left the office at five.", "그는 5시에 사무실을 떠났습니다.\n"},
      {"Leave the cell empty.", "셀을 비워 두십시오.\n"},
      // Space that is free or needed on a medium is room (공간), not spacing.
      {"Check the amount of space available.", "사용 가능한 공간을 확인하십시오.\n"},
      {"The amount of space required is shown.", "필요한 공간이 표시됩니다.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// An adverb English puts before the object stays before the place that
// Korean brings ahead of the object (그런 다음 상자에, not 상자에 그런 다음),
// and before the object where the place of a copy follows it (또한 그림을
// 클립보드에).
TEST(TranslateCommandTest, AdverbBeforeTheObjectStaysBeforeItsPlace) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"You can quickly copy the data to the clipboard.", "빠르게 데이터를 클립보드에 복사할 수 있습니다.\n"},
      {"He also copied the picture to the clipboard.", "그는 또한 그림을 클립보드에 복사했습니다.\n"},
      {"Then type the name in the box.", "그런 다음 상자에 이름을 입력하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  expect_translations("translate --field general", cases);
}

// A person reached is called (연락하다, with 에게 also once a passive is made
// active); help asked for "from" someone is asked of them (팀에, 직원에게);
// a place word after the object keeps its place before the verb; "here"
// after a preposition is the place 여기; a noun "for" a bare gerund is there
// for that deed; "others" a thing is copied or applied to are things; the
// doer of "readable by" is its subject; "anything" with what it leaves out is
// all the rest; "how" with "will" asks how a thing will turn out.
TEST(TranslateCommandTest, PeopleReachedPlacesOthersAndHowItWillLook) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"The customer could not be reached.", "고객에게 연락할 수 없습니다.\n"},
      {"Ask for help from the team.", "팀에 도움을 요청하십시오.\n"},
      {"Ask for help from the staff.", "직원에게 도움을 요청하십시오.\n"},
      {"Ask for help.", "도움을 요청하십시오.\n"},
      {"Send the invoice here.", "청구서를 여기로 보내십시오.\n"},
      {"Move the icons there.", "아이콘을 거기로 이동하십시오.\n"},
      // A phrase with an object of its own stays before the verb's object.
      {"Set the column width relative to the table.", "표를 기준으로 열 너비를 설정하십시오.\n"},
      {"Copy the file from here.", "여기에서 파일을 복사하십시오.\n"},
      // "Here is" opening a statement presents what follows; "here" after
      // the verb is still the place.
      {"Here is a sample.", "다음은 샘플입니다.\n"},
      {"Here are the steps.", "다음은 단계입니다.\n"},
      {"The invoice is here.", "청구서는 여기에 있습니다.\n"},
      {"The mode for editing is turned off.", "편집을 위한 모드는 꺼집니다.\n"},
      {"Open the dialog for editing.", "편집을 위한 대화 상자를 여십시오.\n"},
      {"Choose a mode for the printer.", "프린터에 대한 모드를 선택하십시오.\n"},
      {"The data is copied to all others.", "데이터는 다른 모든 것에 복사됩니다.\n"},
      {"Copy the style to all others.", "스타일을 다른 모든 것에 복사하십시오.\n"},
      {"Send the file to others.", "다른 사람에게 파일을 보내십시오.\n"},
      {"The log is readable by others.", "로그는 다른 사람이 읽을 수 있습니다.\n"},
      {"The folder is unreadable by other users.", "폴더는 다른 사용자가 읽을 수 없습니다.\n"},
      // A "by" that names no doer is still the means.
      {"The drive is accessible by network.", "드라이브는 네트워크로 접근할 수 있습니다.\n"},
      {"The value is distinguishable by color.", "값은 색상으로 구별할 수 있습니다.\n"},
      {"Anything other than a letter is removed.", "문자 이외의 모든 것은 제거됩니다.\n"},
      {"Anything except a digit is removed.", "숫자를 제외한 모든 것은 제거됩니다.\n"},
      {"The window shows how the chart will look.", "창은 차트가 어떻게 보일지 표시합니다.\n"},
      {"The window shows how the chart looks.", "창은 차트가 보이는 방법을 표시합니다.\n"},
  };
  expect_translations("translate --field computer", computer);
  const Case general[] = {
      {"The nurse could not be reached.", "간호사에게 연락할 수 없었습니다.\n"},
      // Outside software texts "Here is" may point at a place.
      {"Here is the station.", "여기는 역입니다.\n"},
  };
  expect_translations("translate", general);
}

// Software text leaves the reader it addresses unsaid: a "you" subject of a
// main, adverbial or relative clause goes with the honorific of its verb,
// and "your" before a thing goes; an instruction keeps 십시오 and a question
// to the reader its 시겠, one asked by a word its 시. The modal still reads him as its subject (닫아야
// 합니다, not 닫을 것입니다), and a clause he did stays before the main
// subject. He stays in a list with another, as the one spoken to or asked,
// and in a relative clause on a person, whose head would read as its
// subject; there, named 사용자, his verb takes no honorific (초대한); so
// too where he undergoes a passive (로그아웃되면, not 로그아웃되시면).
TEST(TranslateCommandTest, ReaderLeftUnsaid) {
  struct Case {
    const char *input, *expect;
  };
  const Case computer[] = {
      {"When you press the key, a menu opens.", "키를 누르면 메뉴가 열립니다.\n"},
      {"You can also print the page.", "페이지를 인쇄할 수도 있습니다.\n"},
      {"Choose the color you want.", "원하는 색상을 선택하십시오.\n"},
      {"The files that you opened are listed.", "연 파일은 나열됩니다.\n"},
      {"You must save the file before you close it.", "닫기 전에 파일을 저장해야 합니다.\n"},
      {"You should close the window.", "창을 닫아야 합니다.\n"},
      // A verb whose "must" concludes without a subject and an object still
      // obliges the reader left unsaid (변경함에 틀림없습니다 is a guess).
      {"You must change your settings.", "설정을 변경해야 합니다.\n"},
      {"The program closes after you log out.", "로그아웃한 후 프로그램이 닫힙니다.\n"},
      {"Delete your old files.", "오래된 파일을 삭제하십시오.\n"},
      // After "is" whose it is is what the sentence says.
      {"This is your key.", "이는 사용자의 키입니다.\n"},
      {"Is this your folder?", "이것은 사용자의 폴더입니까?\n"},
      {"Do you want to print the page?", "페이지를 인쇄하시겠습니까?\n"},
      // Asked when, where or why he does, he goes too; his verb keeps the
      // honorific, but the 하 of an obligation takes none.
      {"When do you back up the folder?", "언제 폴더를 백업하십니까?\n"},
      {"Where did you put your notes?", "어디에 메모를 놓으셨습니까?\n"},
      {"Why do you need a key?", "왜 키가 필요하십니까?\n"},
      {"When do you have to restart the server?", "언제 서버를 다시 시작해야 합니까?\n"},
      {"When does he back up the folder?", "그는 언제 폴더를 백업합니까?\n"},
      {"You and your friends can edit the page.", "사용자와 사용자의 친구는 페이지를 편집할 수 있습니다.\n"},
      {"The program asks you for a password.", "프로그램은 사용자에게 암호를 요청합니다.\n"},
      {"The person that you invited cannot open the page.", "사용자가 초대한 사람은 페이지를 열 수 없습니다.\n"},
      // Under another person "your" says whose: not the colleague's notes.
      {"The colleague you trust can read your notes.", "사용자가 신뢰하는 동료는 사용자의 메모를 읽을 수 있습니다.\n"},
      {"The owner of your folder can rename it.", "폴더의 소유자는 이름을 바꿀 수 있습니다.\n"},
      {"If you are logged out, sign in again.", "사용자가 로그아웃되면 다시 로그인하십시오.\n"},
      {"Specifies that you are signed in automatically.", "사용자가 자동으로 로그인되도록 지정합니다.\n"},
  };
  expect_translations("translate --field computer", computer);
  const Case general[] = {
      {"If you are tired, you should rest.", "피곤하면 쉬어야 합니다.\n"},
      {"You look happy.", "행복해 보입니다.\n"},
  };
  expect_translations("translate", general);
}

// Words read as the wrong lemma or part of speech: "leaves" is the plural of
// "leaf" (not of "leave", days off) and still the verb; "axes" of the spelling
// "ax" has its meaning; an adjective that the tag counts lack ("horizontal")
// is the adjective, and its meaning, a noun that also spells a verb stem
// (가로), stands before its noun as it is; after "be" it says its predicative
// meaning (수평입니다).
TEST(TranslateCommandTest, WordReadingsOfPluralsAndAdjectives) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The leaves fell.", "잎은 떨어졌습니다.\n"},
      {"He raked the leaves.", "그는 잎을 긁어모았습니다.\n"},
      {"She leaves the room.", "그녀는 방을 떠납니다.\n"},
      {"Their lives changed.", "그들의 삶은 바뀌었습니다.\n"},
      {"The knives are sharp.", "칼은 날카롭습니다.\n"},
      {"Cut the wood with two axes.", "도끼 두 개로 나무를 자르십시오.\n"},
      {"He bought an ax.", "그는 도끼를 샀습니다.\n"},
      {"The line is horizontal.", "줄은 수평입니다.\n"},
      {"Draw a horizontal line.", "가로 선을 그으십시오.\n"},
      {"Draw a vertical line.", "세로 선을 그으십시오.\n"},
      // bare words before a noun are joined as nouns, and keep the conjunction
      {"Draw a horizontal or vertical line.", "가로나 세로 선을 그으십시오.\n"},
      {"Draw a horizontal and vertical line.", "가로와 세로 선을 그으십시오.\n"},
      {"The line is horizontal or vertical.", "줄은 수평이거나 수직입니다.\n"},
      {"The relation is reciprocal.", "관계는 상호적입니다.\n"},
      {"A reciprocal relation.", "상호 관계\n"},
      {"The space is infinite.", "공간은 무한합니다.\n"},
      {"A long line.", "긴 줄\n"},
  };
  expect_translations("translate", cases);
}

// What "must" lays down in a text is a requirement (경로여야 합니다, 포함해야
// 합니다); only a person's state seen from outside, or a past event, is
// concluded (틀림없다). "only" on a phrase is its particle 만 (소유자만,
// 줄만, 문서에만, 파일 두 개만), and "make sure that" checks whether the clause
// holds (비어 있는지 확인하다).
TEST(TranslateCommandTest, RequirementsLimitsAndChecksOfClauses) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The backup folder must be an absolute path.", "백업 폴더는 절대 경로여야 합니다.\n"},
      {"The key must contain at least four letters.", "키는 적어도 네 개의 문자를 포함해야 합니다.\n"},
      {"Each column must have a name.", "각 열에는 이름이 있어야 합니다.\n"},
      {"The string must be empty.", "문자열은 비어 있어야 합니다.\n"},
      {"He must be tired.", "그는 피곤함에 틀림없습니다.\n"},
      {"The log must have been deleted.", "로그는 삭제되었음에 틀림없습니다.\n"},
      {"Only the owner can delete this folder.", "소유자만 이 폴더를 삭제할 수 있습니다.\n"},
      {"This tool only changes the selected lines.", "이 도구는 선택한 줄만 변경합니다.\n"},
      {"Print the first page only.", "첫 페이지만 인쇄하십시오.\n"},
      // A command's opening "only" stands apart from its clause; 만 alone says it.
      {"Only delete the old files.", "오래된 파일만 삭제하십시오.\n"},
      {"The style is stored only in the current document.", "스타일은 현재 문서에만 저장됩니다.\n"},
      {"Only two files are shown.", "두 파일만 표시됩니다.\n"},
      {"The tables must use only grouped columns.", "표는 그룹화된 열만 사용해야 합니다.\n"},
      {"The filter applies only to the selected cells.", "필터는 선택한 셀에만 적용됩니다.\n"},
      {"He is only able to swim.", "그는 수영만 할 수 있습니다.\n"},
      {"Make sure that the disk is empty.", "디스크가 비어 있는지 확인하십시오.\n"},
      {"The image is not that big.", "이미지는 그렇게 크지 않습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// An "only" before a condition or time clause limits the clause (경우에만,
// 때만, 후에만), not the verb; a phrase between them keeps the limit, and a
// subject after the limited clause is no topic (메뉴가, not 메뉴는). What
// "is allowed to" do is what can be done (a program allowed to run is one
// the reader can run), "seem to" and "appear to" are a
// guess (것 같다), and a thing that helps is of use (는 데 도움이 되다).
TEST(TranslateCommandTest, VerbComplementsAndOnlyOfClauses) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"This page is only visible if the file is open.", "파일이 열려 있을 경우에만 이 페이지가 표시됩니다.\n"},
      {"The menu is only shown when you select a cell.", "셀을 선택할 때만 메뉴가 표시됩니다.\n"},
      {"Changes take effect only after the program is restarted.",
       "프로그램이 다시 시작된 후에만 변경이 적용됩니다.\n"},
      {"Use this key only if you trust the sender.", "보낸 사람을 신뢰할 경우에만 이 키를 사용하십시오.\n"},
      {"The tool only changes the first line if the file is open.",
       "파일이 열려 있을 경우에만 도구가 첫 줄을 변경합니다.\n"},
      // A subject said before the limited clause stays the topic.
      {"This setting is only used when saving.", "이 설정은 저장할 때만 사용됩니다.\n"},
      {"Only signed scripts are allowed to run.", "서명된 스크립트만 실행할 수 있습니다.\n"},
      {"Scripts are not allowed to run.", "스크립트를 실행할 수 없습니다.\n"},
      {"Choose a folder where the scripts are allowed to execute.", "스크립트를 실행할 수 있는 폴더를 선택하십시오.\n"},
      {"The values are allowed to differ.", "값은 다를 수 있습니다.\n"},
      {"Guests are allowed to read the files.", "게스트는 파일을 읽을 수 있습니다.\n"},
      {"The disk seems to be full.", "디스크는 가득 차 있는 것 같습니다.\n"},
      {"You appear to have deleted the folder.", "폴더를 삭제한 것 같습니다.\n"},
      // A passive says the state it left; "seem" with an infinitive the
      // parse hung as its object is the same guess.
      {"The port appears to be blocked.", "포트는 차단된 것 같습니다.\n"},
      {"The program seems to work.", "프로그램은 작동하는 것 같습니다.\n"},
      // A box that shows up to do something is no guess.
      {"A dialog appears to ask for a name.", "대화 상자가 이름을 요청하기 위해 표시됩니다.\n"},
      {"These tools help you to enter the names.", "이 도구는 이름을 입력하는 데 도움이 됩니다.\n"},
      {"This helps the user to find the values.", "이는 사용자가 값을 찾는 데 도움이 됩니다.\n"},
      {"He helped me to find the file.", "그는 내가 파일을 찾는 것을 도왔습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Korean says "also", "only", "may" and "any" with particles and endings:
// 수도 of what else can be done, 만 on the phrase the limit falls on, 을 수
// 있 of a guess, 임의의 of a free choice. 또한 stays where no modal can take
// it, and "any" under a negation, a condition or "without" keeps its own.
TEST(TranslateCommandTest, AlsoOnlyMayAndAnyAsKoreanSaysThem) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"You can also rename the folder in this window.", "이 창에 있는 폴더의 이름을 바꿀 수도 있습니다.\n"},
      {"The report can also be printed.", "보고서를 인쇄할 수도 있습니다.\n"},
      {"It also deletes the folder.", "또한 폴더를 삭제합니다.\n"},
      {"The disk might be damaged.", "디스크는 손상될 수도 있습니다.\n"},
      {"The folder may have been moved.", "폴더는 이동되었을 수도 있습니다.\n"},
      {"The service might not start.", "서비스는 시작되지 않을 수도 있습니다.\n"},
      // Only someone can be forbidden: of a thing, "may not" is a possibility
      // (was 작동하면 안 됩니다); the reader is still forbidden.
      {"The program may not work correctly.", "프로그램은 올바르게 작동하지 않을 수도 있습니다.\n"},
      {"The macro may not run.", "매크로는 실행되지 않을 수도 있습니다.\n"},
      {"It may not work correctly.", "올바르게 작동하지 않을 수도 있습니다.\n"},
      {"You may not delete this file.", "이 파일을 삭제하면 안 됩니다.\n"},
      // The reader is told what can be done, not given leave.
      {"You may sort the list with this tool.", "이 도구로 목록을 정렬할 수 있습니다.\n"},
      {"You may also save the map as a file.", "파일로 지도를 저장할 수도 있습니다.\n"},
      {"You might want to check the log.", "로그를 확인하고 싶을 수도 있습니다.\n"},
      // The guess and the ability share one 수; a denied ability keeps 없을 수도.
      {"The tool might be able to repair the disk.", "도구는 디스크를 복구할 수도 있습니다.\n"},
      {"You may not be able to move the folder.", "폴더를 이동할 수 없을 수도 있습니다.\n"},
      {"The setting is only valid in this window.", "설정은 이 창에서만 유효합니다.\n"},
      {"Sorting is only possible in the first view.", "정렬은 첫 번째 보기에서만 가능합니다.\n"},
      // The adjective said by a noun keeps the adverb on itself: it goes once 만 says the limit.
      {"The command is only active on the first sheet.", "명령은 첫 번째 시트에만 활성입니다.\n"},
      // The limit falls on the noun after "is" itself, never twice.
      {"There is only one row in the table.", "표에 행 한 개만 있습니다.\n"},
      {"Press any key to continue.", "계속하려면 임의의 키를 누르십시오.\n"},
      {"Type any name.", "임의의 이름을 입력하십시오.\n"},
      // Over a plural it takes in every one there is.
      {"Remove any empty rows.", "모든 빈 행을 제거하십시오.\n"},
      {"Any changes are saved automatically.", "모든 변경 내용이 자동으로 저장됩니다.\n"},
      // A compound or a joined pair counts by the words as written.
      {"Click any column header.", "임의의 열 머리글을 클릭하십시오.\n"},
      {"Select any row and column.", "임의의 행과 열을 선택하십시오.\n"},
      {"Select any files and folders.", "모든 파일과 폴더를 선택하십시오.\n"},
      {"Do not press any key.", "아무 키도 누르지 마십시오.\n"},
      {"If any row is empty, delete it.", "어떤 행이 비어 있으면 삭제하십시오.\n"},
      {"Close the window without saving any changes.", "변경 내용을 저장하지 않고 창을 닫으십시오.\n"},
      {"The pictures are stored without any loss of color.", "그림은 색상의 손실 없이 저장됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "only" puts 만 on the phrase it limits, as Korean says it: the subject
// between it and the verb, the slot of "available for", a phrase with a
// place particle, nouns joined as one object, and the phrase before an
// "only" that ends the clause. 오직 is never written there.
TEST(TranslateCommandTest, OnlyPutsTheParticleOnThePhraseItLimits) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Usually, only tables need to be sorted.", "보통 표만 정렬되어야 합니다.\n"},
      {"This command is only available for text boxes.", "이 명령은 텍스트 상자에만 사용할 수 있습니다.\n"},
      // The slot's subject: 만 takes the place of 가 (관리자가 사용할 수 오직).
      {"The report is only available to managers.", "보고서는 관리자만 사용할 수 있습니다.\n"},
      {"The filter can only be applied during the import.", "가져오기 중에만 필터를 적용할 수 있습니다.\n"},
      {"These options are valid for the current window only.", "이 옵션은 현재 창에만 유효합니다.\n"},
      {"The style applies to new tables only.", "스타일은 새 표에만 적용됩니다.\n"},
      // After a participle before the noun the closing "only" is still no
      // adjective of the noun (유일한 숨겨진 셀).
      {"The rule applies to hidden cells only.", "규칙은 숨겨진 셀에만 적용됩니다.\n"},
      {"You can only copy the name and the date.", "이름과 날짜만 복사할 수 있습니다.\n"},
      {"Mark the first row and the last row only.", "첫 번째 행과 마지막 행만 표시하십시오.\n"},
      // The filler of a verb's idiom slot: its particle takes the limit.
      {"This command closes only the active window.", "이 명령은 활성 창만 닫습니다.\n"},
      {"The setting affects only marked cells.", "설정은 표시된 셀에만 영향을 줍니다.\n"},
      // What is wanted is limited, not the wish.
      {"If you only want to copy the table, press F2.", "표만 복사하려면 F2 키를 누르십시오.\n"},
      // Without "only" the slot keeps its plain particle.
      {"This command is available for text boxes.", "이 명령은 텍스트 상자에 사용할 수 있습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A noun set against the limit ("and not the folders") is not inside it:
// 만 on the joined nouns would say the folders are shown too.
TEST(TranslateCommandTest, OnlyLeavesADeniedConjunctOutOfTheLimit) {
  const std::vector<std::string> inputs = {"The list only shows the files and not the folders."};
  check_each_line("translate --field computer", inputs,
                  [](std::size_t, const std::string &out) { EXPECT_EQ(out.find("폴더만"), std::string::npos) << out; });
}

// What a condition or a moment brings about is news: its subject takes
// 이/가, not the topic's 은/는, wherever English puts the condition. A state,
// a deed on an object, a cause and a contrast by "but" keep the topic.
TEST(TranslateCommandTest, WhatAConditionBringsAboutTakesTheSubjectParticle) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"If you select a column, the header is highlighted.", "열을 선택하면 머리글이 강조 표시됩니다.\n"},
      {"After you save the report, the window closes and the list is updated.",
       "보고서를 저장한 후 창이 닫히고 목록이 업데이트됩니다.\n"},
      {"The toolbar opens when you choose a picture.", "그림을 선택하면 도구 모음이 열립니다.\n"},
      {"If you click the arrow, the menu is not shown.", "화살표를 클릭하면 메뉴가 표시되지 않습니다.\n"},
      {"Unless you save the file, the changes are lost.", "파일을 저장하지 않으면 변경 내용이 손실됩니다.\n"},
      {"When the value changes, the program recalculates the sum.", "값이 바뀌면 프로그램은 합계를 다시 계산합니다.\n"},
      {"If you click here, the file is saved but the window stays open.",
       "여기를 클릭하면 파일은 저장되지만 창은 계속 열려 있습니다.\n"},
      {"Because the file is large, the program stops.", "파일이 크기 때문에 프로그램은 멈춥니다.\n"},
      {"If you drag the corner, the picture is resized.", "모서리를 끌면 그림은 크기가 변경됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A denial said by 없다 ("not able to", "not possible to") takes the NEG
// off its verb; "any" under it is still denied and never the free choice.
TEST(TranslateCommandTest, AnyUnderADenialInItsVerbIsNoFreeChoice) {
  const std::vector<std::string> inputs = {"You are not able to delete any file.", "It is not possible to open any file.",
                                           "The tool is not able to read any disk."};
  check_each_line("translate --field computer", inputs, [](std::size_t, const std::string &out) {
    EXPECT_EQ(out.find("임의의"), std::string::npos) << out;
    EXPECT_NE(out.find("없"), std::string::npos) << out;
  });
}

// Conditions joined by "and" or "but" each keep their own ending: the join
// makes one 것 of them, after which no limit's ending (을 경우에만) fits.
TEST(TranslateCommandTest, OnlyLeavesJoinedConditions) {
  const std::vector<std::string> inputs = {
      "Values can only be edited if the box is checked, if the copy is not chosen, and if the cells are open.",
      "Keys are stored only if they are typed by hand, but not when a script is used."};
  check_each_line("translate --field computer", inputs, [](std::size_t, const std::string &out) {
    EXPECT_FALSE(out.empty());
    EXPECT_EQ(out.find("것을 경우"), std::string::npos) << out;
  });
}

// The reader's wish as the condition of an instruction is the aim it serves
// (-려면), and a negated wish keeps its negation wherever it stands; "then"
// after an opening condition is the main clause's start, with no word of
// its own, while "then" between two commands still orders them.
TEST(TranslateCommandTest, WishConditionsAndThenAfterConditions) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"If you want to rename the folder, right-click it.", "폴더의 이름을 바꾸려면 마우스 오른쪽 버튼으로 클릭하십시오.\n"},
      {"If you would like to print the page, click Print.", "페이지를 인쇄하려면 인쇄를 클릭하십시오.\n"},
      {"Press Esc if you do not want to keep the file.", "파일을 유지하지 않으려면 Esc 키를 누르십시오.\n"},
      {"When you do not want to see the grid, clear the box.", "격자를 보지 않으려면 확인란을 해제하십시오.\n"},
      // "wish to" is the same wish, never a purpose (유지하기 위해 원하다).
      {"If you do not wish to keep the log, clear the box.", "로그를 유지하지 않으려면 확인란을 해제하십시오.\n"},
      {"Do you wish to close the window?", "창을 닫으시겠습니까?\n"},
      {"Select the rows that you wish to copy.", "복사할 행을 선택하십시오.\n"},
      {"If the user does not want to share the file, the program closes.",
       "사용자가 파일을 공유하고 싶지 않으면 프로그램은 닫힙니다.\n"},
      {"If the disk does not begin to spin, restart the computer.",
       "디스크가 돌기 시작하지 않으면 컴퓨터를 다시 시작하십시오.\n"},
      // A command is forbidden with 말다, and a clause before its noun is
      // negated too.
      {"Do not start to type until the window opens.", "창이 열릴 때까지 입력하기 시작하지 마십시오.\n"},
      {"Remove the disks that did not start to spin.", "돌기 시작하지 않은 디스크를 제거하십시오.\n"},
      {"If the list is empty, then add a row.", "목록이 비어 있으면 행을 추가하십시오.\n"},
      {"When the window closes, then the file is saved.", "창이 닫히면 파일이 저장됩니다.\n"},
      {"Open the menu, then choose a color.", "메뉴를 연 다음 색상을 선택하십시오.\n"},
      {"If the menu is open, click the item, then close the menu.",
       "메뉴가 열려 있으면 항목을 클릭한 다음 메뉴를 닫으십시오.\n"},
      // The command after "then" is parsed whole, and it stays the main
      // clause after a condition that ran over two spans.
      {"If the table is empty, then press F5 to add a new row before you type the first value.",
       "표가 비어 있으면 첫 번째 값을 입력하기 전에 F5 키를 눌러 새 행을 추가하십시오.\n"},
      {"If you want to print only the pages that were changed by other users, then choose Print.",
       "다른 사용자가 변경한 페이지만 인쇄하려면 인쇄를 선택하십시오.\n"},
      {"If you want to print only the pages that were changed by other users, simply choose Print.",
       "다른 사용자가 변경한 페이지만 인쇄하려면 간단히 인쇄를 선택하십시오.\n"},
      // Before a phrase, "then" is still no "and".
      {"If you click Open, then by using the list you can choose a file.",
       "열기를 클릭하면 목록을 사용하여 파일을 선택할 수 있습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
  // Asked whether the reader wants it, the wish is the question's, no aim;
  // a condition that runs over two clauses still takes no "and" after it.
  const std::vector<std::string> inputs = {
      "The program asks if you want to save the file.",
      "If the sheet is locked or if the cell is protected, then the value cannot be changed."};
  check_each_line("translate --field computer", inputs, [](std::size_t i, const std::string &out) {
    if (i == 0) {
      EXPECT_EQ(out.find("려면"), std::string::npos) << out;
    }
    EXPECT_EQ(out.find("그리고"), std::string::npos) << out;
    EXPECT_EQ(out.find("그런 다음"), std::string::npos) << out;
  });
}

// A thing wanted under "if" is what the reader needs, a thing's action the
// aim, and the wish alone the case; a thing needed or required is said as
// needed; "could not" of a thing reports what cannot be done now unless the
// sentence tells a past; and a clause after "after" ends in 은 후.
TEST(TranslateCommandTest, ThingsWantedNeededAndReportedFailures) {
  struct Case {
    const char *id, *input, *expect;
  };
  const Case cases[] = {
      {"want-thing", "If you want a shortcut to the folder, press Alt.", "폴더로 가는 단축키가 필요하면 Alt 키를 누르십시오.\n"},
      {"want-thing-does", "If you want the video to play again, click Repeat.",
       "비디오가 다시 재생되도록 하려면 반복을 클릭하십시오.\n"},
      {"want-thing-done", "Select the box if you want your notes to be printed.", "메모를 인쇄하려면 상자를 선택하십시오.\n"},
      {"want-alone", "If you want, you can rename the layer.", "원하는 경우 레이어의 이름을 바꿀 수 있습니다.\n"},
      {"want-own-deed", "If you want to print the layer, click Print.", "레이어를 인쇄하려면 인쇄를 클릭하십시오.\n"},
      // A negated wish and another person's wish stay wishes.
      {"want-negated", "If you do not want the layer, delete it.", "레이어를 원하지 않으면 삭제하십시오.\n"},
      {"want-other-person", "If the user wants a copy, send it.", "사용자가 복사본을 원하면 보내십시오.\n"},
      // A lifeless needer is where the thing is needed, a person its subject.
      {"require-thing", "The server requires a valid token.", "서버에 유효한 토큰이 필요합니다.\n"},
      {"require-thing-under-if", "If the printer requires a driver, install it.",
       "프린터에 드라이버가 필요하면 설치하십시오.\n"},
      {"need-thing-person", "The user needs a new key.", "사용자는 새 키가 필요합니다.\n"},
      {"need-thing", "You need a valid license.", "유효한 라이선스가 필요합니다.\n"},
      {"need-relative", "Copy the fonts you need.", "필요한 글꼴을 복사하십시오.\n"},
      {"need-any-denied", "The tool does not need any license.", "도구는 아무 라이선스도 필요로 하지 않습니다.\n"},
      {"could-not-message", "Could not delete the old log file.", "오래된 로그 파일을 삭제할 수 없습니다.\n"},
      {"could-not-passive", "The layer could not be merged.", "레이어를 병합할 수 없습니다.\n"},
      {"could-not-person", "She could not find the ticket.", "그녀는 티켓을 찾을 수 없었습니다.\n"},
      {"could-not-time", "Yesterday the layer could not be merged.", "어제 레이어를 병합할 수 없었습니다.\n"},
      {"could-not-past-cause", "The layer could not be saved because the disk was full.",
       "디스크가 가득 차 있었기 때문에 레이어를 저장할 수 없었습니다.\n"},
      {"could-not-past-when", "When the user pressed the key, the layer could not be merged.",
       "사용자가 키를 누를 때 레이어를 병합할 수 없었습니다.\n"},
      {"could-not-present-when", "When you press the key, the layer could not be merged.",
       "키를 누를 때 레이어를 병합할 수 없습니다.\n"},
      {"after-clause", "After you save the layer, close the window.", "레이어를 저장한 후 창을 닫으십시오.\n"},
      {"after-gerund", "Close the window after saving the layer.", "레이어를 저장한 후 창을 닫으십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // Outside software texts a thing's "could not" narrates what happened;
  // a message with no subject still reports.
  const Case general[] = {
      {"could-not-narrated", "The gate could not be opened.", "문을 열 수 없었습니다.\n"},
      {"could-not-narrated-active", "The old truck could not climb the hill.", "오래된 트럭은 언덕을 오를 수 없었습니다.\n"},
      {"could-not-message", "Could not find the ticket.", "티켓을 찾을 수 없습니다.\n"},
  };
  expect_translations("translate --field general", general);
}

// A hyphenated noun that no dictionary lists reads as its parts: a prefix, a
// number before a counted noun, a letter or a noun before the last noun,
// whose field meaning counts (value 값, column 열). Terms whose meaning is no
// sum of their parts have entries of their own; parts that are no nouns
// leave the word as written.
TEST(TranslateCommandTest, HyphenatedNounsReadAsTheirParts) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Select a sub-folder.", "하위 폴더를 선택하십시오.\n"},
      {"Delete the sub-folders.", "하위 폴더를 삭제하십시오.\n"},
      {"Use a multi-column layout.", "다중 열 레이아웃을 사용하십시오.\n"},
      {"Use a two-column layout.", "2열 레이아웃을 사용하십시오.\n"},
      {"Enter the x-values.", "X 값을 입력하십시오.\n"},
      {"Check the type-declaration character.", "유형 선언 문자를 확인하십시오.\n"},
      {"Insert a non-breaking space.", "줄을 바꾸지 않는 공백을 삽입하십시오.\n"},
      {"Use floating-point numbers.", "부동 소수점 숫자를 사용하십시오.\n"},
      {"Run the T-test again.", "다시 t 검정을 실행하십시오.\n"},
      {"Store single-precision values.", "단정밀도 값을 저장하십시오.\n"},
      {"Click the upper-left corner.", "왼쪽 위 모서리를 클릭하십시오.\n"},
      {"Click the left-hand side.", "왼쪽을 클릭하십시오.\n"},
      {"Press the volume-down key.", "volume-down 키를 누르십시오.\n"},
      // The gerund test reads the lexicon, not the spelling: "string" is a
      // noun, "picking" the -ing form of a verb.
      {"Split the sub-string.", "하위 문자열을 분할하십시오.\n"},
      {"Run the cherry-picking step.", "cherry-picking 단계를 실행하십시오.\n"},
      // An ordinal's noun reading (초, 3분의 1) and the "e" of "electronic"
      // are no parts of the compound.
      {"Open the second-level menu.", "second-level 메뉴를 여십시오.\n"},
      {"Open the e-commerce site.", "e-commerce 사이트를 여십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Hyphenated words that the dictionaries list in lower case are found when
// a label or a title writes them with capitals, while a name that has no
// lower-case line stays English; a capitalised adjective alone, not before
// a noun, is the name of a label. Hyphenated adjectives are said before a
// noun and after "be", and the prefix "self-" composes.
TEST(TranslateCommandTest, HyphenatedWordsInCapitalsAndAsAdjectives) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Open the User-defined list.", "사용자 정의 목록을 여십시오.\n"},
      {"Select User-defined.", "User-defined를 선택하십시오.\n"},
      {"Install the Add-Ins again.", "다시 추가 기능을 설치하십시오.\n"},
      {"Open the Drag-and-Drop page.", "끌어서 놓기 페이지를 여십시오.\n"},
      {"Open the Unix-domain socket.", "유닉스 도메인 소켓을 여십시오.\n"},
      {"Start the MS-DOS shell.", "MS-DOS 셸을 시작하십시오.\n"},
      {"Save a comma-separated list.", "쉼표로 구분된 목록을 저장하십시오.\n"},
      {"Pick a user-specified color.", "사용자 지정 색상을 고르십시오.\n"},
      {"Use a non-recursive query.", "비재귀 쿼리를 사용하십시오.\n"},
      {"The numbers are right-aligned.", "숫자는 오른쪽으로 정렬됩니다.\n"},
      {"The search is case-insensitive.", "검색은 대소문자를 구분하지 않습니다.\n"},
      {"The report is up-to-date.", "보고서는 최신 상태입니다.\n"},
      {"Keep the list up-to-date.", "목록을 최신 상태로 유지하십시오.\n"},
      {"Run the self-test.", "자체 테스트를 실행하십시오.\n"},
      {"Self-control is important.", "자제력은 중요합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A dash between a label and its clause is written back as the source wrote
// it: a lone hyphen as " - ", two as " -- ". A verb with its object and both
// particles of a pair ("on or off", "on and off", "up or down") is one
// predicate of two verbs, not a verb with the rest left over. "down" of a server or a network
// is out of service (다운되다); of anything else it is the place below.
TEST(TranslateCommandTest, DashesAndParticlePairsAreNotLeftInEnglish) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Save - writes the file to the disk.", "저장 - 디스크에 파일을 기록합니다.\n"},
      {"Refresh -- reloads the list.", "새로 고침 -- 목록을 다시 로드합니다.\n"},
      {"Turn the grid on or off.", "격자를 설정하거나 해제하십시오.\n"},
      {"You can switch the ruler on or off.", "눈금자를 설정하거나 해제할 수 있습니다.\n"},
      {"Turn the grid on.", "격자를 켜십시오.\n"},
      // A device or a light is switched on or off (켜거나 끄다), a setting
      // or a mode is set (설정하거나 해제하다); "on and off" alike.
      {"Turn the monitor on or off.", "모니터를 켜거나 끄십시오.\n"},
      {"He switched the lamp on and off.", "그는 램프를 켜거나 껐습니다.\n"},
      {"Switches the grid on and off.", "격자를 설정하거나 해제합니다.\n"},
      {"Turn the data source on or off.", "데이터 원본을 설정하거나 해제하십시오.\n"},
      {"Move the row up or down.", "행을 위나 아래로 이동하십시오.\n"},
      {"Move the row up.", "행을 위로 이동하십시오.\n"},
      {"The cursor moves up or down.", "커서는 위나 아래로 이동합니다.\n"},
      {"You can scroll up or down with the wheel.", "휠로 위나 아래로 스크롤할 수 있습니다.\n"},
      {"You can drag the slider up or down.", "슬라이더를 위나 아래로 끌 수 있습니다.\n"},
      {"The server is down.", "서버는 다운되었습니다.\n"},
      {"The network is not down.", "네트워크는 다운되지 않았습니다.\n"},
      {"The arrow is down.", "화살표는 아래쪽입니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Between a determiner and a noun a participle describes the noun ("the
// given value" 주어진 값, not the noun 기정사실) and a word that is also an
// adverb is the adjective (짝수 값, not 심지어); before an adjective the
// adverb stays (훨씬).
TEST(TranslateCommandTest, DescribingWordsBetweenADeterminerAndANoun) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Use the given value.", "주어진 값을 사용하십시오.\n"},
      {"Enter the given file name.", "주어진 파일 이름을 입력하십시오.\n"},
      {"For a given cell, enter a formula.", "주어진 셀을 위해 수식을 입력하십시오.\n"},
      {"Enter an even value.", "짝수 값을 입력하십시오.\n"},
      {"Select an even number.", "짝수를 선택하십시오.\n"},
      {"The only file is here.", "유일한 파일은 여기에 있습니다.\n"},
      // "way" can also be an adverb ("way too long"), but no word it could
      // modify follows it here.
      {"It is the only way to save the file.", "파일을 저장할 유일한 방법입니다.\n"},
      {"Use an even smaller font.", "훨씬 더 작은 글꼴을 사용하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "For example," that opens a sentence keeps its comma (예를 들어,); "only"
// before nouns joined in a phrase of place or in a verb's slot puts 만 after
// their shared particle (행이나 열에만), never 오직; "just" before a phrase
// of place says how near it is (버튼 바로 아래에), not 단지.
TEST(TranslateCommandTest, ExampleCommaOnlyOnJoinedPhrasesAndJustNearAPlace) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"For example, the program saves the file.", "예를 들어, 프로그램은 파일을 저장합니다.\n"},
      {"For instance, open the file.", "예를 들어, 파일을 여십시오.\n"},
      {"Changes affect only the neighboring rows or columns.", "변경은 인접한 행이나 열에만 영향을 줍니다.\n"},
      {"The rule applies only to tables and charts.", "규칙은 표와 차트에만 적용됩니다.\n"},
      {"The command is available only for texts and tables.", "명령은 텍스트와 표에만 사용할 수 있습니다.\n"},
      {"The list is shown just below the buttons.", "목록은 버튼 바로 아래에 표시됩니다.\n"},
      {"The button is just next to the list.", "버튼은 목록 바로 옆에 있습니다.\n"},
      // Without "just" the place is said as before.
      {"The list is shown below the buttons.", "목록은 버튼 아래에 표시됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// The word forms a manual writes. "will" that tells what a program or a
// thing does is the present (실행됩니다); a time to come, the weather, a
// state to come, a person's will, a command's outcome, "would" and a
// relative clause keep the future. 되 keeps its 어 (되었습니다, 되어야).
// "they", "them" and "their" of things named before them are unsaid; of
// people they stay 그들. What is needed is 필요하다, and a participle joined
// to another before its noun keeps its passive.
TEST(TranslateCommandTest, WordFormsOfManualsTenseAndPronouns) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Every macro will be run without a prompt.", "모든 매크로가 프롬프트 없이 실행됩니다.\n"},
      {"If the box is empty, a default value will be used.", "상자가 비어 있으면 기본값이 사용됩니다.\n"},
      {"The copied lines will not be saved.", "복사된 줄은 저장되지 않습니다.\n"},
      {"You will need to restart the program.", "프로그램을 다시 시작해야 합니다.\n"},
      {"The meeting will start tomorrow.", "회의는 내일 시작될 것입니다.\n"},
      {"It will rain.", "비가 올 것입니다.\n"},
      {"I will open the file.", "나는 파일을 열겠습니다.\n"},
      {"The file would be deleted.", "파일은 삭제될 것입니다.\n"},
      {"Select the file that will be deleted.", "삭제될 파일을 선택하십시오.\n"},
      {"Save the file, or you will lose it.", "파일을 저장하십시오. 그렇지 않으면 이를 잃을 것입니다.\n"},
      {"The report was saved.", "보고서는 저장되었습니다.\n"},
      {"The value must be reset.", "값은 재설정되어야 합니다.\n"},
      {"Pick the folders and remove them.", "폴더를 고르고 제거하십시오.\n"},
      {"Servers must check their settings.", "서버는 설정을 확인해야 합니다.\n"},
      {"If they are not installed, select the files and delete them.",
       "설치되어 있지 않으면 파일을 선택하고 삭제하십시오.\n"},
      {"The students asked the teacher, and she helped them.",
       "학생은 교사에게 물었고 그녀는 그들을 도왔습니다.\n"},
      {"They deleted the files.", "그들은 파일을 삭제했습니다.\n"},
      {"The reports are no longer needed.", "보고서는 더 이상 필요하지 않습니다.\n"},
      {"Files that are needed are kept.", "필요한 파일은 유지됩니다.\n"},
      {"Links that are no longer needed are removed.", "더 이상 필요하지 않은 링크는 제거됩니다.\n"},
      {"Select supported or unsupported files.", "지원되거나 지원되지 않는 파일을 선택하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Korean has no article: a definite noun is said bare unless it names again a
// noun said before it in the sentence, which takes 그. The demonstratives of
// "this" and "that", and 같은 and 다른, are no article and stay.
TEST(TranslateCommandTest, DefiniteNounTakesGeuOnlyWhenSaidAgain) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Open the file.", "파일을 여십시오.\n"},
      {"The user saved the file.", "사용자는 파일을 저장했습니다.\n"},
      {"Select a file and open the file.", "파일을 선택하고 파일을 여십시오.\n"},
      {"Select the files and copy the files to the disk.", "파일을 선택하고 파일을 디스크에 복사하십시오.\n"},
      {"If the disk is full, remove the disk.", "디스크가 가득 차 있으면 디스크를 제거하십시오.\n"},
      // An aim Korean says first holds the first mention, though English
      // says it last: the noun the main clause names before it stays bare.
      {"Double-click the icon of the program to start the program.",
       "프로그램의 아이콘을 더블 클릭하여 프로그램을 실행하십시오.\n"},
      {"The user selects the file to open the file.", "사용자는 파일을 열기 위해 파일을 선택합니다.\n"},
      // The first word of a compound names a kind, not a thing said before.
      {"Hide the toolbar button when the toolbar is closed.", "도구 모음이 닫혀 있으면 도구 모음 버튼을 숨기십시오.\n"},
      {"Save the file and open the same file.", "파일을 저장하고 같은 파일을 여십시오.\n"},
      {"Save the file and open the other file.", "파일을 저장하고 다른 파일을 여십시오.\n"},
      {"Open this file.", "이 파일을 여십시오.\n"},
      {"Close that window.", "그 창을 닫으십시오.\n"},
      {"Delete these files.", "이 파일을 삭제하십시오.\n"},
      {"Open the file, then close it.", "파일을 연 다음 닫으십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Words that help texts use otherwise than news prose: the clicking verbs
// open an instruction ("click" read as the noun left the sentence without a
// verb: 프레임, 그런 다음 ... 누르는 클릭), and the version control system
// names its operations by nouns that prose knows only as verbs (the merge,
// a commit).
TEST(TranslateCommandTest, WordsOfHelpTextsTakeTheReadingTheTextsUse) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Click inside the frame, and then press Enter.", "프레임 안에서 클릭한 다음 Enter 키를 누르십시오.\n"},
      {"Click here, and then drag the handle.", "여기를 클릭한 다음 핸들을 끄십시오.\n"},
      {"Click once, and then click again.", "한 번 클릭한 다음 다시 클릭하십시오.\n"},
      {"Double-click the border, and then type a new width.", "테두리를 더블 클릭한 다음 새 너비를 입력하십시오.\n"},
      {"Cancel the merge and try again.", "병합을 취소하고 다시 시도하십시오.\n"},
      {"Undo the automatic merge.", "자동 병합을 실행 취소하십시오.\n"},
      {"Select the last commit and open it.", "마지막 커밋을 선택하고 여십시오.\n"},
      // The verbs keep their verb readings.
      {"Merge the two branches.", "두 브랜치를 병합하십시오.\n"},
      {"Commit the changes first.", "먼저 변경을 커밋하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A noun said again is said bare where it can only be the same thing: in a
// command, in what a function does and in a general statement. 그 marks the
// thing an indefinite noun brought in to an account of one event, never a
// noun Korean says before the first mention, nor one that each mention
// ranks anew ("the nearest row" of one thing and of another).
TEST(TranslateCommandTest, NounSaidAgainTakesGeuOnlyAfterAnEventBroughtItIn) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The user opened a report and printed the report.", "사용자는 보고서를 열고 그 보고서를 인쇄했습니다.\n"},
      {"A user opened a file, and the file was damaged.", "사용자가 파일을 열었고 그 파일은 손상되었습니다.\n"},
      {"Copies a cell and pastes the cell into the next row.", "셀을 복사하고 다음 행에 셀을 붙여넣습니다.\n"},
      {"If a user opens a file, the program locks the file.", "사용자가 파일을 열면 프로그램은 파일을 잠급니다.\n"},
      {"When a dialog opens, the buttons of the dialog are shown.", "대화 상자가 열리면 대화 상자의 버튼이 표시됩니다.\n"},
      // The phrase on a noun goes before it: the row named second in
      // English is the first in Korean.
      {"The user copied a row above the currently selected row.", "사용자는 현재 선택된 행 위의 행을 복사했습니다.\n"},
      {"Select that range and delete the range.", "그 범위를 선택하고 범위를 삭제하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // Outside software text a story keeps its 그 as well.
  const Case general[] = {{"He bought a car and sold the car.", "그는 자동차를 사고 그 자동차를 팔았습니다.\n"}};
  expect_translations("translate", general);
  // Each "nearest row" is the one nearest its own thing.
  const char *const ranked[] = {"The user moved a price up to the nearest row and a total down to the nearest row.",
                                "Rounds a price up to the nearest even integer and a total down to the nearest even integer."};
  check_each_line("translate --field computer", std::vector<std::string>(std::begin(ranked), std::end(ranked)),
                  [](std::size_t, const std::string &out) { EXPECT_EQ(out.find("그 가장"), std::string::npos) << out; });
}

// The help of a spreadsheet's financial and number functions: a security in
// a sentence of what it costs or earns is the paper (증권), interest of a
// kind money earns is 이자 (a person's stays 관심), an odd or even integer a
// number of its kind (홀수, 짝수), the amount of interest one word (이자액),
// and a date that falls irregularly is irregular. The program's security
// stays 보안: in a compound, as the name of its options page and as the
// protection of a thing.
TEST(TranslateCommandTest, WordsOfFinancialAndNumberFunctions) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Returns the price of the security.", "증권의 가격을 구합니다.\n"},
      // The money word may be a part of a compound.
      {"Returns the par value of the security.", "증권의 액면가를 구합니다.\n"},
      {"Calculates the accrued interest of a bond.", "채권의 경과 이자를 계산합니다.\n"},
      {"The report shows the areas of interest.", "보고서는 관심 영역을 표시합니다.\n"},
      {"Returns TRUE if the number is an odd integer.", "숫자가 홀수이면 TRUE를 반환합니다.\n"},
      {"Returns TRUE if the number is an even integer.", "숫자가 짝수이면 TRUE를 반환합니다.\n"},
      {"Calculates the amount of interest.", "이자액을 계산합니다.\n"},
      {"If the date falls irregularly, the program returns an error.",
       "날짜가 불규칙하면 프로그램은 오류를 반환합니다.\n"},
      {"Adjust the security level of the document.", "문서의 보안 수준을 조정하십시오.\n"},
      {"Choose Tools - Options - Security.", "도구 - 옵션 - 보안을 선택하십시오.\n"},
      {"Improve the security of the network.", "네트워크의 보안을 개선하십시오.\n"},
      {"Network security protects the data.", "네트워크 보안은 데이터를 보호합니다.\n"},
      // A distribution of statistics is 분포, named as Korean names it; a
      // system's is 배포판.
      {"The chart shows a Weibull distribution.", "차트는 와이블 분포를 표시합니다.\n"},
      {"Install a new Linux distribution.", "새 리눅스 배포판을 설치하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // Outside the computer field a building's security is its safety.
  const Case general[] = {
      {"The security of the building is weak.", "건물의 보안은 취약합니다.\n"},
  };
  expect_translations("translate", general);
}

// A determiner that counts or distributes is said (각, 모든, 두), where an
// article is not: without it the sentence names one thing or an unnamed
// many. A deed done "for each" of them is done 각 ...에 대해; both ends and
// both directions are 양쪽. Before a conjunct "both" and "either" belong to
// the coordination, and "each other" stays 서로.
TEST(TranslateCommandTest, CountingDeterminersAreSaid) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Each page has a number.", "각 페이지에는 숫자가 있습니다.\n"},
      {"Click each button.", "각 버튼을 클릭하십시오.\n"},
      {"Delete every row.", "모든 행을 삭제하십시오.\n"},
      {"Select both tables.", "두 표를 선택하십시오.\n"},
      {"Type a number in both cells.", "두 셀에 숫자를 입력하십시오.\n"},
      {"Repeat the step for each column.", "각 열에 대해 단계를 반복하십시오.\n"},
      {"There is a short label for each switch.", "각 스위치에 대한 짧은 레이블이 있습니다.\n"},
      {"The line has arrows at both ends.", "줄에는 양쪽 끝에 있는 화살표가 있습니다.\n"},
      {"Select both files and folders.", "파일과 폴더 모두를 선택하십시오.\n"},
      {"Select either a file or a folder.", "파일이나 폴더를 선택하십시오.\n"},
      {"The objects do not affect each other.", "개체는 서로에 영향을 주지 않습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// "each time" or "every day" after an object is a time of the deed: however
// the phrase comes out, no English word of it may stay in the Korean, and none
// of its words may be left over after the sentence's end.
TEST(TranslateCommandTest, CountedTimeAfterAnObjectLeavesNoEnglish) {
  const std::vector<std::string> inputs = {
      "Select the box each time.",
      "Check the log every day.",
      "Tick the option each time so that the list stays sorted.",
      "Clear the cache each day.",
  };
  check_each_line("translate --field computer", inputs, [](std::size_t, const std::string &out) {
    for (const char ch : out) EXPECT_FALSE((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) << out;
    EXPECT_EQ(out.find(". "), std::string::npos) << out;
  });
}

// A pronoun of a thing: Korean leaves it unsaid where the sentence names the
// thing, and writes the noun bare for "its".
TEST(TranslateCommandTest, PronounsOfThingsGoUnsaid) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Select the report to print it.", "인쇄하려면 보고서를 선택하십시오.\n"},
      {"Keep the key so that you can use it again.", "다시 사용할 수 있도록 키를 유지하십시오.\n"},
      {"Open the file in the folder where you saved it.", "저장한 폴더에 있는 파일을 여십시오.\n"},
      {"If the file is old, save it as a draft.", "파일이 오래되었으면 초안으로 저장하십시오.\n"},
      // A relative clause whose subject is the noun it describes keeps its
      // object: 만든 프로그램 alone would be a program someone made.
      {"If the report is open, close the program that created it.",
       "보고서가 열려 있으면 이를 만든 프로그램을 닫으십시오.\n"},
      {"Select the rows and drag them into the table.", "행을 선택하고 표로 끄십시오.\n"},
      // Nothing before it names the thing: a person is no such thing, nor
      // is a noun only after it.
      {"Ask the user to check it.", "사용자에게 이를 확인해 달라고 요청하십시오.\n"},
      {"To save it, open the menu, and click Save.", "이를 저장하려면 메뉴를 열고 저장을 클릭하십시오.\n"},
      // After a condition the program or the thing is understood.
      {"If the list is empty, it returns the first value.", "목록이 비어 있으면 첫 번째 값을 구합니다.\n"},
      {"It returns the first value.", "첫 번째 값을 구합니다.\n"},
      // A subject the division made for a passive is no agent.
      {"The rows are sorted, but the other column is not changed.", "행은 정렬되지만 다른 열은 변경되지 않습니다.\n"},
      {"The program closes its window.", "프로그램은 창을 닫습니다.\n"},
      {"Each tab keeps its own color.", "각 탭은 자체 색상을 유지합니다.\n"},
      {"Compare the value with the sum of its group.", "해당 그룹의 합계와 값을 비교하십시오.\n"},
      {"Most of its pages are empty.", "페이지 대부분은 비어 있습니다.\n"},
      {"Save the file in the same folder as that of the report.", "보고서와 같은 폴더에 파일을 저장하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // A verb that says what its object is taken for keeps the object: 초안으로
  // 여기십시오 alone says of nothing that it is a draft. "save it as" does
  // not take it for anything.
  const char *const taken_as[] = {"If the file is old, regard it as a draft.",
                                  "When the report is ready, refer to it as the final copy.",
                                  "If the list is short, think of it as a draft."};
  check_each_line("translate --field computer", std::vector<std::string>(std::begin(taken_as), std::end(taken_as)),
                  [](std::size_t, const std::string &out) { EXPECT_NE(out.find("이를"), std::string::npos) << out; });
  // Outside software text the subject of a main clause after a condition
  // stays; the subject of the clause goes where the thing is the subject
  // of the verb it is under.
  const Case general[] = {
      {"If the list is empty, it returns the first value.", "목록이 비어 있으면 그것은 첫 번째 값을 반환합니다.\n"},
      // A clause said after another subject would be said of it: 그는
      // 저렴했기 때문에 is about him.
      {"He bought a car because it was cheap.", "그것이 저렴했기 때문에 그는 자동차를 샀습니다.\n"},
      {"The window closes when it loses focus.", "포커스를 잃으면 창이 닫힙니다.\n"},
  };
  expect_translations("translate", general);
}

// What software text says of the reader and of the thing just described:
// the reader a program takes, prompts or gives to goes unsaid and the verb
// says what he does or sees; "this" and "it" that stay said are 이는 and
// 이를, and things are 이들, never 그들.
TEST(TranslateCommandTest, ReaderAndPointedThingsOfSoftwareText) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // "This" alone lets him do it: the doing is the condition; a named
      // means stays the means.
      {"This lets you rename the file.", "이렇게 하면 파일의 이름을 바꿀 수 있습니다.\n"},
      {"This option lets you rename the file.", "이 옵션을 통해 파일의 이름을 바꿀 수 있습니다.\n"},
      {"Takes you to the previous page.", "이전 페이지로 이동합니다.\n"},
      {"The arrow key takes you to the next cell.", "화살표 키를 통해 다음 셀로 이동합니다.\n"},
      // What he does to get there is the condition of the move.
      {"Clicking the link takes you to the next page.", "링크를 클릭하면 다음 페이지로 이동합니다.\n"},
      {"You are prompted to save the changes.", "변경 내용을 저장하라는 메시지가 표시됩니다.\n"},
      {"The editor prompts you to close the window.", "편집기는 창을 닫으라는 메시지를 표시합니다.\n"},
      {"You are not prompted to enter a password.", "암호를 입력하라는 메시지가 표시되지 않습니다.\n"},
      {"The program provides you with templates.", "프로그램은 서식 파일을 제공합니다.\n"},
      {"The manual shows you the steps.", "설명서는 단계를 표시합니다.\n"},
      {"Guides you through printing envelopes.", "봉투를 인쇄하는 과정을 안내합니다.\n"},
      {"The wizard guides you through the steps.", "마법사는 단계를 안내합니다.\n"},
      {"Shows the old name and the name that will replace it.", "오래된 이름과 이를 바꿀 이름을 표시합니다.\n"},
      {"This means that the file is empty.", "이는 파일이 비어 있다는 것을 의미합니다.\n"},
      {"To do this, open the menu.", "이렇게 하려면 메뉴를 여십시오.\n"},
      // A story of persons keeps the pronoun that points (그것을).
      {"Did he delete it?", "그는 그것을 삭제했습니까?\n"},
      {"She gave it to him.", "그녀는 그에게 그것을 줬습니다.\n"},
      {"You can also do this with the mouse.", "마우스로 이렇게 할 수도 있습니다.\n"},
      // A question points at the thing asked about.
      {"Is this the new folder?", "이것은 새 폴더입니까?\n"},
      {"Commit or discard them.", "이들을 커밋하거나 삭제하십시오.\n"},
      {"Delete the text between them.", "이들 사이의 텍스트를 삭제하십시오.\n"},
      // Whom one asks is people, and so may be what a person likes.
      {"You ask them to check the copy.", "그들에게 복사본을 확인해 달라고 요청합니다.\n"},
      {"I like them.", "나는 그들을 좋아합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
  // General text keeps its pronouns and the reader it names.
  const Case general[] = {
      {"This means that the file is empty.", "이것은 파일이 비어 있다는 것을 의미합니다.\n"},
      {"Commit or discard them.", "그들을 커밋하거나 버리십시오.\n"},
      {"The program provides you with templates.", "프로그램은 사용자에게 템플릿을 제공합니다.\n"},
  };
  expect_translations("translate", general);
}

// A condition on "be" with an adjective or a participle says the state
// itself (표시되지 않으면, 더 많으면), never a thing the condition's 으면
// follows (표시되지 않은 것이면); the last of joined conditions takes the
// joint ending (도달했으면). A comma after such a predicate ends the
// condition: the adjective after it belongs to the next clause's noun. "remain" keeps
// the state an attributive meaning says.
TEST(TranslateCommandTest, ConditionsOnBeSayTheState) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"If the label is unmarked, close the window.", "레이블이 표시되지 않으면 창을 닫으십시오.\n"},
      {"If the gap is more than one, enter a smaller number.", "간격이 하나보다 더 많으면 더 작은 숫자를 입력하십시오.\n"},
      {"If the disk is full, or if you reached the limit, delete some files.",
       "디스크가 가득 차 있거나 제한에 도달했으면 일부 파일을 삭제하십시오.\n"},
      {"If the document is open, new changes are saved.", "문서가 열려 있으면 새 변경 내용이 저장됩니다.\n"},
      {"If the option is selected, hidden files are shown.", "옵션이 선택되어 있으면 숨겨진 파일이 표시됩니다.\n"},
      // With no subordinator the comma ends no clause: the second one stays.
      {"The file is open, old copies are kept.", "파일은 열려 있고 오래된 사본은 보관됩니다.\n"},
      {"The colors remain unchanged.", "색상은 계속 변경되지 않습니다.\n"},
      {"The cell remains protected.", "셀은 계속 보호되어 있습니다.\n"},
      // Adjectives that a comma joins stay one predicate or one noun's.
      {"The box is big, red and heavy.", "상자는 크고 빨갛고 무겁습니다.\n"},
      {"It is a big, red box.", "크고 빨간 상자입니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A pronoun that starts a sentence of software text points at what the text
// before it named: Korean says the rest alone. A person named in the
// sentence keeps 그들, and general text keeps its pronouns.
TEST(TranslateCommandTest, SubjectPronounsOfSoftwareText) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // The subject of a passive, which the parse holds as the object.
      {"It is stored in the folder.", "폴더에 저장됩니다.\n"},
      {"They cannot be changed later.", "나중에 변경할 수 없습니다.\n"},
      {"When the list is empty, they are hidden.", "목록이 비어 있으면 숨겨져 있습니다.\n"},
      {"You can change their colors.", "색상을 변경할 수 있습니다.\n"},
      {"These are saved in the folder.", "폴더에 저장됩니다.\n"},
      // "could" of a thing is what may be so, in the present.
      {"It could be a variable.", "변수일 수 있습니다.\n"},
      // One that acts, or is said to be a person, may be people.
      {"They deleted the old files.", "그들은 오래된 파일을 삭제했습니다.\n"},
      {"They were friends.", "그들은 친구였습니다.\n"},
      // "This" of an effect says the effect; of a copula, "means" or a
      // passive it names what is talked about.
      {"This removes the upper border.", "위쪽 테두리를 제거합니다.\n"},
      {"This is the default value.", "이는 기본값입니다.\n"},
      {"This means that the list is empty.", "이는 목록이 비어 있다는 것을 의미합니다.\n"},
      {"This will be deleted when you close the file.", "파일을 닫으면 이는 삭제됩니다.\n"},
      // An "it" that stands for nothing, before a guess.
      {"It looks like the disk is full.", "디스크가 가득 차 있는 것 같습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
  const Case general[] = {
      {"They are hidden.", "그들은 숨겨져 있습니다.\n"},
      {"These are hidden.", "이것들은 숨겨져 있습니다.\n"},
      {"It is stored in the folder.", "그것은 폴더에 저장됩니다.\n"},
      {"It looks like the disk is full.", "디스크가 가득 차 있는 것 같습니다.\n"},
  };
  expect_translations("translate", general);
}

// In software texts "axes" are the axes of a chart: of its readings as the
// plural of ax and of axis, the field's dictionary names axis.
TEST(TranslateCommandTest, AxesOfChartsInTheComputerField) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Select the axes of the chart.", "차트의 축을 선택하십시오.\n"},
      {"Select the X and Y axes.", "X 및 Y 축을 선택하십시오.\n"},
      // As a subject, where a red tool would fit as well as a red axis.
      {"The axes are red.", "축은 빨갛습니다.\n"},
      // Only the plural is the chart's: an axe stays a tool in this field too.
      {"He bought an axe.", "그는 도끼를 샀습니다.\n"},
      {"He bought an ax.", "그는 도끼를 샀습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Sentences whose parts had been read apart and joined with 그리고 그것은.
TEST(TranslateCommandTest, SentencesReadWholeThatFellApart) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // The noun of a phrase with words between it and its determiner is no
      // phrasal verb with the preposition after it ("file in", "box in");
      // a singular subject's verb in -s still is.
      {"Remove the manual page break in the sheet.", "시트의 수동 페이지 나누기를 제거하십시오.\n"},
      {"Close the open file in the editor.", "편집기에 있는 열린 파일을 닫으십시오.\n"},
      {"Clear the check box in the dialog.", "대화 상자의 확인란을 해제하십시오.\n"},
      {"The user logs in.", "사용자는 로그인합니다.\n"},
      // After a verb that takes a bare infinitive the phrase is its object,
      // and the verb after it is the infinitive.
      {"Let the new user sign in.", "새 사용자가 로그인하게 하십시오.\n"},
      // An idiom written over such a noun reads it as the words stand.
      {"Take a closer look at the table.", "표를 자세히 살펴보십시오.\n"},
      // A verb phrase without a subject, a comma and a purpose clause: one
      // sentence, the purpose before the verb, as when no comma is written.
      {"Moves the cursor, so that the cell is visible.", "셀이 표시되도록 커서를 이동합니다.\n"},
      {"Click OK, so that the dialog closes.", "대화 상자가 닫히도록 확인을 클릭하십시오.\n"},
      // A verb the same in every form is the participle after "be": "shut
      // down" had been read as the present, "was" left without its verb.
      {"The server was shut down.", "서버는 종료되었습니다.\n"},
      {"The old server was not shut down.", "오래된 서버는 종료되지 않았습니다.\n"},
      // A person as the agent of a predicate in 되 stays the agent: 종료되다
      // has no active use with an object.
      {"The server was shut down by the administrator.", "서버는 관리자에 의해 종료되었습니다.\n"},
      {"The servers that were shut down by the administrator restart.", "관리자에 의해 종료된 서버는 다시 시작됩니다.\n"},
      // In a passive the noun phrase after the particle is the object of a
      // preposition, not of a phrasal verb (allow_in, keep_in, run_by).
      {"Macros are not allowed in this folder.", "매크로는 이 폴더에 허용되지 않습니다.\n"},
      {"The copies are kept in the backup folder.", "사본은 백업 폴더에 보관됩니다.\n"},
      {"The script is run by the server.", "스크립트는 서버에서 실행됩니다.\n"},
      // A predicate in 되 is its own passive (적용되다, not 적용돼지다).
      {"The style is applied to the table.", "스타일은 표에 적용됩니다.\n"},
      {"The filter will be applied to every page.", "필터는 모든 페이지에 적용됩니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Fragments a comma cut off are said as one sentence again, and none gets
// a subject that the text does not name (그리고 그것은 …).
TEST(TranslateCommandTest, FragmentsJoinWithoutAMadeSubject) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // A condition before a clause with its own subject: the clause
      // follows it at once, with neither a connective nor a second subject.
      {"If you type no folder, ReadAll searches for the data in the home folder.",
       "아무 폴더도 입력하지 않으면 ReadAll은 홈 폴더에 있는 데이터를 검색합니다.\n"},
      // A place before a bare verb: the verb is the instruction given there.
      {"In the dialog that you opened, pick a color.", "연 대화 상자에서 색상을 고르십시오.\n"},
      {"On the page that you created, add a table.", "만든 페이지에 표를 추가하십시오.\n"},
      // A passive statement and a predicate with a modal of its own: the
      // passive's subject is what both say about (저장되고 … 수 있습니다).
      {"The names are stored in a list, and can be changed later.",
       "이름은 목록에 저장되고 나중에 변경할 수 있습니다.\n"},
      // Verbs sharing one object, then the next step: one sentence (-ㄴ 다음
      // after "then").
      {"Opens and checks the archive, then deletes the archive.",
       "아카이브를 열고 확인한 다음 아카이브를 삭제합니다.\n"},
      {"Reads and sorts the names, and writes the list to a file.",
       "이름을 읽고 정렬하고 파일에 목록을 기록합니다.\n"},
      // A phrase broken off after a clause says the clause's verb again with
      // the phrase in place of its own, not "it is" made of it; after "but"
      // the verb is no longer denied.
      {"The tool does not write to the disk, but to the cache.", "도구는 디스크에 쓰지 않습니다. 그러나 캐시에 씁니다.\n"},
      {"The file is converted to plain text, and then to a table.",
       "파일은 일반 텍스트로 변환됩니다. 그런 다음 표로 변환됩니다.\n"},
      {"The tool writes the log to the screen, and then to a file.",
       "도구는 화면에 로그를 기록합니다. 그런 다음 파일에 기록합니다.\n"},
      // The phrase's own "not" denies the verb said again.
      {"The rule applies to letters, but not to numbers.",
       "규칙은 문자에 적용됩니다. 그러나 숫자에 적용되지 않습니다.\n"},
      // Where the fragments stay two sentences, the second names no subject
      // beside its own.
      {"The left button opens the file, the right button shows its size.",
       "왼쪽 버튼은 파일을 엽니다. 그리고 오른쪽 버튼은 크기를 표시합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A phrase broken off after a clause with another preposition than the
// verb's own phrase stands in for none of its phrases: said in its place,
// "from the window" read as "to the window" and "without a change" as "to a
// change". The phrase keeps its own postposition.
TEST(TranslateCommandTest, BrokenOffPhraseOfAnotherPrepositionKeepsItsOwn) {
  struct Case {
    const char *input, *kept, *wrong;
  };
  const Case cases[] = {
      {"The tool sends the file to the printer, but from the main window.", "주 창에서", "주 창으로"},
      {"You can apply the style to the table, but without any change.", "변경 없이", "변경에"},
      {"The tool copies the file to the disk, but only for safety.", "안전을 위해", "안전에"},
  };
  std::vector<std::string> inputs;
  for (const Case &c : cases) inputs.emplace_back(c.input);
  check_each_line("translate --field computer", inputs, [&](std::size_t i, const std::string &out) {
    EXPECT_NE(out.find(cases[i].kept), std::string::npos) << out;
    EXPECT_EQ(out.find(cases[i].wrong), std::string::npos) << out;
  });
}

// Phrases a comma broke off a sentence that no tree took in whole.
TEST(TranslateCommandTest, BrokenOffNounPhrasesStayNounPhrases) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // "..., or NP" / "..., and NP" after a clause with an object is the
      // next item of that object: one list with the particle of the object
      // at its end and the list word that fits the last letter (이름이나,
      // 크기나, 이름과), not a made sentence about "it".
      {"The script checks the file name, or the folder name if the file is missing.",
       "스크립트는 파일 이름이나 파일이 없으면 폴더 이름을 확인합니다.\n"},
      {"The tool shows the size, or a default size if the file is empty.",
       "도구는 크기나 파일이 비어 있으면 기본 크기를 표시합니다.\n"},
      {"The tool lists the name, and the size of the file if the folder is open.",
       "도구는 이름과 폴더가 열려 있으면 파일의 크기를 나열합니다.\n"},
      // persons both: the list keeps the particle of a person (에게)
      {"The program informs the user, or the administrator if the file is missing.",
       "프로그램은 사용자나 파일이 없으면 관리자에게 알립니다.\n"},
      // After a sentence adverb that is all the sentence has before the
      // comma, the phrase is what the adverb introduces: no "and it". With
      // "click" read as the verb, the phrase is read whole, as it is after
      // "press" or "select", and said as the noun phrase it is.
      {"For example, the list that opens when you click the arrow.", "예를 들어, 화살표를 클릭하면 열리는 목록\n"},
      // Noun phrases the text's commas keep apart keep their commas.
      {"Name, Size: Any values that you want to compare.", "이름, 크기: 비교할 모든 값\n"},
  };
  expect_translations("translate --field computer", cases);
  // A noun phrase after a whole sentence that it cannot join is said as
  // itself, never as a made "그런데 그것은 … 입니다" clause; and the object is
  // continued only when it ends the clause: after a place ("to the folder")
  // the item is another place, after a passive the verb follows the subject.
  struct Apart {
    const char *input, *never;
  };
  const Apart apart[] = {
      {"The service did not accept the 'AB 12' login.", "그런데 그것은"},
      {"The tool copies the file to the folder, or the desktop if the folder is missing.", "파일이나"},
      {"The file is moved, or the folder if the file is empty.", "파일이나"},
  };
  std::vector<std::string> inputs;
  for (const Apart &a : apart) inputs.emplace_back(a.input);
  check_each_line("translate --field computer", inputs, [&](std::size_t i, const std::string &out) {
    EXPECT_EQ(out.find(apart[i].never), std::string::npos) << out;
    EXPECT_EQ(out.find("입니다"), std::string::npos) << out;
  });
}

TEST(TranslateCommandTest, PhrasesUnderOnePrepositionNameTheirPlaceOnce) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // "of A and of B", "to A and to B": the nouns join with 과/와 and the
      // postposition comes once, after the last (파일과 폴더의), never the
      // sentence adverb 그리고 between the two phrases.
      {"The tool copies the names of the files and of the folders.", "도구는 파일과 폴더의 이름을 복사합니다.\n"},
      {"The list shows the size of the picture and of the frame.", "목록은 그림과 프레임의 크기를 표시합니다.\n"},
      // The last phrase's postposition is said for both, as the verb
      // chose it for that one (창에, 뷰어에서).
      {"A warning appears in the title bar and in the window.", "경고가 제목 표시줄과 창에 표시됩니다.\n"},
      {"The key works in the editor and in the viewer.", "키는 편집기와 뷰어에서 작동합니다.\n"},
      // Years stay years when the last gives its postposition to both.
      {"The log lists the errors of 2019 and of 2020.", "로그는 2019년과 2020년의 오류를 나열합니다.\n"},
      {"The file was made in 2010 and in 2012.", "파일은 2010년과 2012년에 만들어졌습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
  // A second phrase with a word of its own ("not", "also") is a claim of
  // its own: it is never folded into one place with the first, which would
  // say the opposite of "not" (프로필과 문서에 저장됩니다).
  struct Apart {
    const char *input, *never;
  };
  const Apart apart[] = {
      {"The option is saved in the profile and not in the document.", "프로필과"},
      {"The option is saved in the profile and also in the document.", "프로필과"},
  };
  std::vector<std::string> inputs;
  for (const Apart &a : apart) inputs.emplace_back(a.input);
  check_each_line("translate --field computer", inputs, [&](std::size_t i, const std::string &out) {
    EXPECT_EQ(out.find(apart[i].never), std::string::npos) << out;
  });
}

TEST(TranslateCommandTest, ListsOfNounsJoinTheirLastTwoWithAWord) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // Three nouns or more: commas, then 및 or 또는 before the last, with
      // the comma before "and" written or not; no sentence adverb 그리고
      // inside the list.
      {"Copy the photos, videos, and songs.", "사진, 비디오 및 노래를 복사하십시오.\n"},
      {"Copy the photos, videos and songs.", "사진, 비디오 및 노래를 복사하십시오.\n"},
      {"Delete the photos, videos, or songs.", "사진, 비디오 또는 노래를 삭제하십시오.\n"},
      {"Choose a color, a font or a size.", "색상, 글꼴 또는 크기를 선택하십시오.\n"},
      {"Titles, pictures, tables and notes are ignored.", "제목, 그림, 표 및 메모는 무시됩니다.\n"},
      // The conjunction the parse left beside the list, as the subject's.
      {"The photos, videos, and songs are saved.", "사진, 비디오 및 노래는 저장됩니다.\n"},
      // Taken back from beside the list, it leaves the phrases around it as
      // they were (페이지와 표에), and no stray 또는 before the verb.
      {"Colors, fonts, or other styles can be copied to the page and the table.",
       "페이지와 표에 색상, 글꼴 또는 다른 스타일을 복사할 수 있습니다.\n"},
      // A noun phrase after a comma that opens with "and" or "or" is the
      // next item of the sentence's own noun, not a sentence of its own;
      // two nouns joined by "and" keep its particle (A와 B, as in A와 B
      // 사이), not 및.
      {"You can choose the folder to be read, and the folder where the new files are saved.",
       "읽힐 폴더와 새 파일이 저장되는 폴더를 선택할 수 있습니다.\n"},
      {"Select the first page, or the page that you want.", "첫 페이지 또는 원하는 페이지를 선택하십시오.\n"},
      // Two nouns keep their particle.
      {"Copy the photos and videos.", "사진과 비디오를 복사하십시오.\n"},
      {"Copy the photos or videos.", "사진이나 비디오를 복사하십시오.\n"},
      // A pair joined by "and" is one item of the list: 및 keeps it apart.
      {"The photos and the videos, and the songs are saved.", "사진과 비디오 및 노래는 저장됩니다.\n"},
      // A pair joined by "or" that is the last item of a list with its own
      // "and" keeps its particle.
      {"Delete the menu, the toolbar, and the old file or the new file.",
       "메뉴, 도구 모음 및 오래된 파일이나 새 파일을 삭제하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
  // 및 is a word of documents: everyday text joins the last two of a list
  // with the particle of "and"; 또는 is at home in both.
  const Case general[] = {
      {"We sold the chairs, tables, and lamps.", "우리는 의자, 탁자와 램프를 팔았습니다.\n"},
      {"He visited Paris, London, or Rome.", "그는 파리, 런던 또는 로마를 방문했습니다.\n"},
  };
  expect_translations("translate --field general", general);
}

// Two long statements, each with its own subject, joined by ", and",
// ", but" or ", so": one sentence with -고, -지만 or -(으)므로, the tense,
// the negation and the modal of the first kept on its own verb; a passive
// clause denied before "but" sets itself against the next (삭제되지
// 않았지만), no "not A but B"; the cause before -(으)므로 is no topic of its
// own (값이 더해지므로).
TEST(TranslateCommandTest, LongStatementPairsStayOneSentence) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The top rows of the table hold the names of the files, and the bottom rows hold the sizes of the folders.",
       "표의 맨 위의 행에는 파일의 이름이 들어 있고 아래쪽 행에는 폴더의 크기가 들어 있습니다.\n"},
      {"The old files in the first folder were not deleted, but the new files in the list were moved to the desktop.",
       "첫 번째 폴더에 있는 오래된 파일은 삭제되지 않았지만 목록의 새 파일은 바탕 화면으로 이동되었습니다.\n"},
      {"The old file was not deleted, but the new file was moved.", "오래된 파일은 삭제되지 않았지만 새 파일은 이동되었습니다.\n"},
      {"You can change the color of the text in this window, but the size of the font is fixed by the program.",
       "이 창의 텍스트의 색상을 변경할 수 있지만 글꼴의 크기는 프로그램에서 고정됩니다.\n"},
      {"The user cannot open the files in this folder, and the program does not show the names of the files.",
       "사용자는 이 폴더에 있는 파일을 열 수 없고 프로그램은 파일의 이름을 표시하지 않습니다.\n"},
      {"The values of all the cells are added, so the total of the column is large.",
       "모든 셀의 값이 더해지므로 열의 합계는 큽니다.\n"},
      {"The file was not saved, so the changes were lost.", "파일이 저장되지 않았으므로 변경 내용은 손실되었습니다.\n"},
      // "could" after a first statement in the past tells that past, as it
      // did when the two were said apart; after a present it is still now
      {"The disk was full, but nobody could delete the old files.",
       "디스크는 가득 차 있었지만 아무도 오래된 파일을 삭제할 수 없었습니다.\n"},
      {"The disk was full, so nobody could save the file.",
       "디스크가 가득 차 있었으므로 아무도 파일을 저장할 수 없었습니다.\n"},
      {"The disk is full, so nobody could save the file.", "디스크가 가득 차 있으므로 아무도 파일을 저장할 수 없습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Two statements that the comma after the first cut apart are one sentence:
// -고 after "and", -지만 after "but", -거나 after "or", and a second verb
// phrase without a subject shares the first one's (no 그것은). A passive
// clause that stays a sentence of its own keeps its subject, and no made
// "it" becomes its agent (그것에 의해). A sentence adverb opens its sentence.
TEST(TranslateCommandTest, StatementsJoinedAcrossTheComma) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // Two clauses, each with its subject.
      {"The program saved the file, and the window now shows the new name.",
       "프로그램은 파일을 저장했고 창은 이제 새 이름을 표시합니다.\n"},
      {"The report is short, but the table is long.", "보고서는 짧지만 표는 깁니다.\n"},
      {"The old file was removed, and the new file was saved.", "오래된 파일은 제거되었고 새 파일은 저장되었습니다.\n"},
      // A second verb phrase shares the subject, a modal and a passive one too.
      {"The tool saves the file, and can also print it.", "도구는 파일을 저장하고 인쇄할 수도 있습니다.\n"},
      {"The handles are locked together, and can only be moved as a pair.",
       "핸들은 함께 잠겨 있고 쌍으로만 이동할 수 있습니다.\n"},
      {"The tool opened the file, and is now saving it.", "도구는 파일을 열고 이제 저장하고 있습니다.\n"},
      // What the reader can do through the subject keeps its own sentence:
      // shared, "lets you" was read word for word.
      {"The page lets you enter a date, and shows the calendar.",
       "페이지를 통해 날짜를 입력할 수 있습니다. 그리고 그것은 달력을 표시합니다.\n"},
      // ", so" after the second opens a sentence of its own, and the two
      // before it stay apart rather than take 그래서 into their middle.
      {"The box is checked, but the list is empty, so the name is not shown.",
       "상자는 선택되어 있습니다. 그러나 목록은 비어 있습니다. 그래서 이름은 표시되지 않습니다.\n"},
      // Subjectless descriptions join the same way, "or" with -거나, after a
      // clause inside the first as well.
      {"Starts a routine after a fault occurs, or resumes the program.",
       "오류가 발생한 후 루틴을 시작하거나 프로그램을 다시 시작합니다.\n"},
      // "not A but B" is -고.
      {"The line does not bend, but forms a corner.", "줄은 구부러지지 않고 모서리를 형성합니다.\n"},
      // Commands keep their own join.
      {"Select the text, and press the key.", "텍스트를 선택하고 키를 누르십시오.\n"},
      // A third statement stays a sentence; its passive has no made agent.
      {"The draft was printed, and the copies were sent to the team, and the log was not changed.",
       "초안은 인쇄되었고 복사본은 팀에 보내졌습니다. 그리고 로그는 변경되지 않았습니다.\n"},
      {"The tool copies the text of the note at the end of the page, and replaces the marked words.",
       "도구는 메모의 텍스트를 페이지 끝에 복사하고 표시된 단어를 바꿉니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// A key held down while the reader acts, the act written as a clause of
// "while" or "when" with an -ing form or as the command after the holding,
// is the act's state (누른 상태에서); "while" and "when" before an -ing form
// open that clause and join no noun, and "while" keeps its noun after an
// article. Someone else's holding stays a span of time. A key written with
// its name and "key" is said once (Alt 키), and a list that is the subject
// of an opening "when" stays one list.
TEST(TranslateCommandTest, KeysHeldWhileTheReaderActs) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Hold down Shift while dragging.", "Shift 키를 누른 상태에서 끄십시오.\n"},
      {"Hold down Ctrl when dragging the frame.", "Ctrl 키를 누른 상태에서 프레임을 끄십시오.\n"},
      {"Hold down the Alt key while pressing the Home key.", "Alt 키를 누른 상태에서 Home 키를 누르십시오.\n"},
      {"Drag the frame while holding down the Ctrl key.", "Ctrl 키를 누른 상태에서 프레임을 끄십시오.\n"},
      {"Drag the frame while you are holding down Alt.", "Alt 키를 누른 상태에서 프레임을 끄십시오.\n"},
      {"While the user holds down Shift, the list stays open.",
       "사용자가 Shift 키를 누르고 있는 동안 목록은 계속 열려 있습니다.\n"},
      {"The line shows the position while dragging.", "줄은 끄는 동안 위치를 표시합니다.\n"},
      {"Wait for a while.", "한동안 기다리십시오.\n"},
      {"Press the Alt key and click the frame.", "Alt 키를 누르고 프레임을 클릭하십시오.\n"},
      {"When a frame, an image or a table is selected, press Delete.",
       "프레임이나 이미지나 표가 선택되어 있으면 삭제를 누르십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// After a condition or time clause and its comma, a main clause whose verb the
// tagger took for a plural noun ("searches", "moves", "changes") is still the
// main clause: none of its words may be lost, and the clause before it takes
// its connective ending.
TEST(TranslateCommandTest, MainClauseAfterTheConditionKept) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"If the list is empty, the tool searches for the file.", "목록이 비어 있으면 도구는 파일을 검색합니다.\n"},
      {"When the list is empty, the tool searches for the file.", "목록이 비어 있으면 도구는 파일을 검색합니다.\n"},
      {"If you press the key, the cursor moves to the end.", "키를 누르면 커서가 끝까지 이동합니다.\n"},
      {"When the page loads, the list changes.", "페이지가 로드되면 목록이 바뀝니다.\n"},
      {"While you type, the text changes color.", "입력하는 동안 텍스트는 색상을 변경합니다.\n"},
      // The main clause is not the last span.
      {"If the file is open, the tool searches for the name, then it closes the file.",
       "파일이 열려 있으면 도구는 이름을 검색한 다음 파일을 닫습니다.\n"},
      // The verb was read as a verb already: unchanged.
      {"If the list is empty, the tool finds the file.", "목록이 비어 있으면 도구는 파일을 찾습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Verb phrases after the comma and "and" that a made sentence once held
// (…할 수 있습니다. 그리고 그것은 …합니다): under one modal they are one
// clause with -고 or -거나 and the modal on the last verb; a middle member
// of a list has no "and" of its own; a subjectless description and a
// command after a "where" clause join the same way.
TEST(TranslateCommandTest, VerbPhrasesJoinedUnderOneSubject) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"You can save the list, and print it.", "목록을 저장하고 인쇄할 수 있습니다.\n"},
      {"You can open the report, fill out the form, and print the page.",
       "보고서를 열고 양식을 작성하고 페이지를 인쇄할 수 있습니다.\n"},
      {"You can create a new folder, or copy an existing folder.", "새 폴더를 만들거나 기존 폴더를 복사할 수 있습니다.\n"},
      {"You can open the report, and then print it.", "보고서를 연 다음 인쇄할 수 있습니다.\n"},
      // ", then" alone orders the steps as ", and then" does.
      {"You can select the cells, then merge them.", "셀을 선택한 다음 병합할 수 있습니다.\n"},
      // A first clause with its own modal has no -(으)ㄴ 다음 form (있은 다음).
      {"You can open the file, then you can print it.", "파일을 열 수 있고 인쇄할 수 있습니다.\n"},
      // "also" goes with the shared modal: 수도 on the last verb, no 또한 inside.
      {"You can also select the rows, and delete them.", "행을 선택하고 삭제할 수도 있습니다.\n"},
      // A participle in the middle tells how, and is no member of the list.
      {"Saves the file, using the new name, and closes it.", "새 이름을 사용하여 파일을 저장하고 닫습니다.\n"},
      {"Opens the report, checks each line, and closes the window.", "보고서를 열고 각 줄을 확인하고 창을 닫습니다.\n"},
      // Long enough that the division of the units cut it into two sentences.
      {"Checks the spelling of every word in the selected text, and shows the wrong words in a list.",
       "선택한 텍스트의 모든 단어의 맞춤법을 확인하고 목록에 잘못된 단어를 표시합니다.\n"},
      {"Click where you want to insert the label, and type the name.",
       "레이블을 삽입할 곳을 클릭하고 이름을 입력하십시오.\n"},
      // Near misses: a clause of its own takes no share of the modal (창이
      // 닫힐 수 있다 is not said), and a past list keeps its tense.
      {"You can open the file, and the window closes.", "파일을 열 수 있고 창은 닫힙니다.\n"},
      {"The tool opened the file, and saved it.", "도구는 파일을 열고 저장했습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Nouns that only a field dictionary had, so that every other text kept
// them in English: the general entries give the sense an ordinary text
// means (leak 누출, tablet 알약, washer 세탁기), the field keeps its own.
TEST(TranslateCommandTest, GeneralEntriesOfFieldWords) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"The talks failed.", "회담은 실패했습니다.\n"},
      {"Foreign affairs are important.", "외교는 중요합니다.\n"},
      {"He reads about current affairs.", "그는 시사에 대해 읽습니다.\n"},
      {"The firewall blocked the attack.", "방화벽은 공격을 차단했습니다.\n"},
      {"The bear woke from hibernation.", "곰은 동면에서 깼습니다.\n"},
      {"The migration of workers increased.", "근로자의 이주는 증가했습니다.\n"},
      {"Gas leaks are dangerous.", "가스 누출은 위험합니다.\n"},
      {"The unicorn is white.", "유니콘은 흽니다.\n"},
      {"He lost the remote.", "그는 리모컨을 잃었습니다.\n"},
      {"He wore a red jersey.", "그는 빨간 저지를 입었습니다.\n"},
      {"She works in the ward.", "그녀는 병동에서 일합니다.\n"},
      {"The embodiment of evil appeared.", "악의 화신은 나타났습니다.\n"},
      {"The horse has a good pedigree.", "말에는 좋은 혈통이 있습니다.\n"},
      {"The polarization of society is dangerous.", "사회의 양극화는 위험합니다.\n"},
      {"The spike in crime worried the police.", "범죄의 급증은 경찰을 걱정시켰습니다.\n"},
      {"I felt a cold draught.", "나는 차가운 외풍을 느꼈습니다.\n"},
      {"I like draught beer.", "나는 생맥주를 좋아합니다.\n"},
      {"The labour was hard.", "노동은 어려웠습니다.\n"},
      {"The stiffness in his neck disappeared.", "그의 목의 뻣뻣함은 사라졌습니다.\n"},
      {"He used an alias.", "그는 가명을 사용했습니다.\n"},
      {"The opacity of the glass is high.", "유리의 불투명성은 높습니다.\n"},
      {"The feeder is empty.", "먹이통은 비어 있습니다.\n"},
      {"The workbook is on the desk.", "문제집은 책상에 있습니다.\n"},
      {"He is an early riser.", "그는 일찍 일어나는 사람입니다.\n"},
      {"He is a late riser.", "그는 늦게 일어나는 사람입니다.\n"},
      {"He is the heavyweight champion.", "그는 헤비급 챔피언입니다.\n"},
      {"He is a manipulator.", "그는 남을 조종하는 사람입니다.\n"},
      {"I paid with a debit card.", "나는 직불 카드로 지불했습니다.\n"},
      {"The constructor built the bridge.", "건설업자는 다리를 건설했습니다.\n"},
  };
  expect_translations("translate", cases);
}

// What a thing described by a relative clause or a participle contains is
// its state, the thing held the subject (빈 셀이 포함된 행); a modal keeps
// the deed (포함할 수 있는), as does the content of a program's string and
// the row that holds the cursor. "the same as" with no noun of its own
// names what is compared with 과, never the 으로서 of a role.
TEST(TranslateCommandTest, ContainedThingsAndTheSameAs) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      {"Delete the rows that contain empty cells.", "빈 셀이 포함된 행을 삭제하십시오.\n"},
      {"Open a folder containing three images.", "세 이미지가 포함된 폴더를 여십시오.\n"},
      {"Pages which do not include a header are printed.", "머리글이 포함되지 않은 페이지는 인쇄됩니다.\n"},
      {"Choose a list that can include pictures.", "그림을 포함할 수 있는 목록을 선택하십시오.\n"},
      {"Pick a column which contains the cursor.", "커서를 포함하는 열을 고르십시오.\n"},
      {"Enter a string that contains the path.", "경로를 포함하는 문자열을 입력하십시오.\n"},
      {"Enter a String that contains the path.", "경로를 포함하는 문자열을 입력하십시오.\n"},
      {"Returns the Variable that contains the name.", "이름을 포함하는 변수를 구합니다.\n"},
      {"The width is the same as the page.", "너비는 페이지와 같습니다.\n"},
      {"Your label must never be the same as a command.", "레이블은 명령과 절대 같아서는 안 됩니다.\n"},
      {"The copy is almost the same as the original.", "복사본은 원본과 거의 같습니다.\n"},
      {"Every line uses the same font as the title.", "모든 줄이 제목과 같은 글꼴을 사용합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

// Nouns whose Korean depends on the words around them, and words of software
// and help texts that the dictionaries lacked: a format alone is the look of
// text (서식) in software but a file's or a date's format is 형식; a value is a
// number (값) unless the phrase names worth (핵심 가치, 가족의 가치, and the
// economy's and politics' value); an entry that is selected, edited or
// removed is a list's item (항목), a dictionary's entry a headword (표제어); a
// field's own sense gives way in an everyday phrase of that field (player
// pool, plot of land, union leader, price per unit), and keeps its place
// otherwise.
TEST(TranslateCommandTest, MeaningsChosenByTheirPhrase) {
  struct Case {
    const char *field, *input, *expect;
  };
  const Case cases[] = {
      {"computer", "Apply the format to the cells.", "셀에 서식을 적용하십시오.\n"},
      {"computer", "The file format is not supported.", "파일 형식은 지원되지 않습니다.\n"},
      {"computer", "Convert the image format.", "이미지 형식을 변환하십시오.\n"},
      {"computer", "Change the date format.", "날짜 형식을 변경하십시오.\n"},
      {"computer", "The OpenDocument format is supported.", "OpenDocument 형식은 지원됩니다.\n"},
      {"computer", "Choose a package format.", "패키지 형식을 선택하십시오.\n"},
      // A document's formatting stays its look.
      {"computer", "Keep the document formatting.", "문서 서식을 유지하십시오.\n"},
      {"general", "Change the format of the report.", "보고서의 형식을 변경하십시오.\n"},
      {"general", "Measure the value again.", "다시 값을 측정하십시오.\n"},
      {"general", "They respect core values.", "그들은 핵심 가치를 존중합니다.\n"},
      // A greater or the greatest value is a number still.
      {"computer", "Returns the greatest value in the list.", "목록의 가장 큰 값을 구합니다.\n"},
      {"economy", "The value of the yen rose.", "엔의 가치는 올랐습니다.\n"},
      {"politics", "Voters share the party's values.", "유권자는 정당의 가치를 공유합니다.\n"},
      {"general", "Select the entry.", "항목을 선택하십시오.\n"},
      {"general", "Select an entry in the list.", "목록에서 항목을 선택하십시오.\n"},
      {"general", "She read the dictionary entry.", "그녀는 사전 표제어를 읽었습니다.\n"},
      {"general", "He broke the world record.", "그는 세계 기록을 깼습니다.\n"},
      {"economy", "The company sold the business unit.", "회사는 사업부를 팔았습니다.\n"},
      {"economy", "The price per unit fell.", "단위당 가격은 떨어졌습니다.\n"},
      {"economy", "It was a turning point for the bank.", "그것은 은행의 전환점이었습니다.\n"},
      {"sports", "The club has a large player pool.", "클럽에는 큰 선수층이 있습니다.\n"},
      {"sports", "There was a pool of water on the court.", "코트에 물웅덩이가 있었습니다.\n"},
      {"computer", "He bought a plot of land.", "그는 토지 구획을 샀습니다.\n"},
      {"computer", "The plot shows the data.", "플롯은 데이터를 표시합니다.\n"},
      {"computer", "The union leader spoke.", "노조 위원장은 말했습니다.\n"},
      {"computer", "Returns the union of two sets.", "두 집합의 합집합을 구합니다.\n"},
      {"computer", "The union member holds an integer.", "공용체 멤버에는 정수가 들어 있습니다.\n"},
      // Words the dictionaries lacked: hyphenated prefixes, and adjectives
      // and verbs of version control, databases and help texts.
      {"computer", "The login was re-enabled.", "로그인은 다시 활성화되었습니다.\n"},
      {"computer", "The co-authors agree.", "공동 작성자는 동의합니다.\n"},
      {"computer", "Provide a non-null name.", "널이 아닌 이름을 제공하십시오.\n"},
      {"computer", "Sunday is a non-working day.", "일요일은 근무하지 않는 날입니다.\n"},
      {"computer", "You have unmerged files.", "병합하지 않은 파일이 있습니다.\n"},
      {"computer", "Some entries are not selectable.", "일부 항목은 선택할 수 없습니다.\n"},
      {"computer", "Slants the selected text.", "선택한 텍스트를 기울입니다.\n"},
      {"computer", "You can choose the fields interactively.", "필드를 대화형으로 선택할 수 있습니다.\n"},
      {"computer", "Run the antivirus program.", "바이러스 백신 프로그램을 실행하십시오.\n"},
  };
  expect_translations_by_field(cases);
}

// Words that politics, economy and sports texts read otherwise than the
// general field: each field's entry goes first there, and the general field
// and the other fields keep the general meaning.
TEST(TranslateCommandTest, PoliticsEconomyAndSportsReadTheirOwnSense) {
  struct Case {
    const char *field, *input, *expect;
  };
  const Case cases[] = {
      {"general", "The strength of the bridge is high.", "다리의 강도는 높습니다.\n"},
      {"economy", "The strength of the dollar surprised analysts.", "달러의 강세는 분석가를 놀라게 했습니다.\n"},
      {"general", "The ball bounced.", "공은 튀었습니다.\n"},
      {"economy", "Prices bounced.", "가격은 반등했습니다.\n"},
      {"economy", "The bank will shed jobs.", "은행은 일자리를 감축할 것입니다.\n"},
      // A politics sense that waits for its object: hostages and suspects
      // are freed, a product is released; an election conceded is lost "in"
      // it (에서).
      {"general", "The firm released a new phone.", "회사는 새 전화를 출시했습니다.\n"},
      {"politics", "The rebels released the hostages.", "반군은 인질을 석방했습니다.\n"},
      {"politics", "Police released the suspect.", "경찰은 용의자를 석방했습니다.\n"},
      {"politics", "The firm released a new phone.", "회사는 새 전화를 발표했습니다.\n"},
      {"politics", "He conceded the election.", "그는 선거에서 패배를 인정했습니다.\n"},
      {"politics", "He conceded the mistake.", "그는 실수를 인정했습니다.\n"},
      {"politics", "His ratings fell.", "그의 지지율은 떨어졌습니다.\n"},
      {"politics", "Her share of the vote rose.", "그녀의 득표율은 올랐습니다.\n"},
      {"politics", "The party's vote share fell.", "정당의 득표율은 떨어졌습니다.\n"},
      // The quarters of a game are no quarters of a year, and a sports
      // compound keeps the general idiom that begins with its words.
      {"economy", "Profits rose in the first quarter.", "이익은 1분기에 올랐습니다.\n"},
      {"sports", "They scored in the first quarter.", "그들은 1쿼터에 득점했습니다.\n"},
      {"sports", "The owner fired the coach.", "구단주는 감독을 해고했습니다.\n"},
      {"sports", "She swam in the pool.", "그녀는 수영장에서 수영했습니다.\n"},
      {"general", "The museum welcomed the visitors.", "박물관은 방문자를 환영했습니다.\n"},
      {"sports", "The visitors scored twice.", "원정 팀은 두 번 득점했습니다.\n"},
  };
  expect_translations_by_field(cases);
}

// Everyday words that software says with a term of its own: the computer
// field's entry goes before the general meaning, which every other text keeps.
TEST(TranslateCommandTest, ComputerTermsBeforeGeneralMeanings) {
  struct Case {
    const char *input, *general, *computer;
  };
  const Case cases[] = {
      {"Could not open the resource.", "리소스를 열 수 없습니다.\n", "자원을 열 수 없습니다.\n"},
      {"Excludes the recipient from the list.", "목록에서 받는 사람을 제외합니다.\n",
       "목록에서 수신인을 제외합니다.\n"},
      {"The program executes a jump.", "프로그램은 점프를 실행합니다.\n", "프로그램은 이동을 실행합니다.\n"},
      {"Arrange the shapes on the page.", "페이지의 도형을 정렬하십시오.\n", "페이지의 도형을 배치하십시오.\n"},
      // A drag inside a slide or document, not the phrasal verb of bringing in.
      {"Drag in the slide.", "슬라이드를 끌어들이십시오.\n", "슬라이드에서 끄십시오.\n"},
      {"Set the timing of each slide.", "각 슬라이드의 타이밍을 설정하십시오.\n", "각 슬라이드의 시간을 설정하십시오.\n"},
      // The stacking order is a term of its own (누적 순서), not a clause.
      {"Change the stacking order of the objects.", "물체의 누적 순서를 변경하십시오.\n",
       "개체의 누적 순서를 변경하십시오.\n"},
      // The phrase senses that take the object with 의 follow the field's
      // verbs, and so does the passive; the reorder buffer stays a noun.
      {"Reorder the slides.", "슬라이드를 재정렬하십시오.\n", "슬라이드의 순서를 바꾸십시오.\n"},
      {"The reorder buffer is full.", "재정렬 버퍼는 가득 차 있습니다.\n", "재정렬 버퍼는 가득 차 있습니다.\n"},
      {"Scale the picture.", "그림의 크기를 조정하십시오.\n", "그림의 배율을 조정하십시오.\n"},
      {"Resize the window.", "창의 크기를 조정하십시오.\n", "창의 크기를 변경하십시오.\n"},
      {"The window was resized.", "창은 크기가 조정되었습니다.\n", "창은 크기가 변경되었습니다.\n"},
      // What is written to a log or a disk is recorded there; writing to a
      // place with no object named stays 쓰다, as Korean error messages say
      // it, and a program written stays the general entry's 작성하다 in both.
      {"Write the output to a file.", "파일에 출력을 쓰십시오.\n", "파일에 출력을 기록하십시오.\n"},
      {"The program cannot write to the file.", "프로그램은 파일에 쓸 수 없습니다.\n",
       "프로그램은 파일에 쓸 수 없습니다.\n"},
      {"Write a program.", "프로그램을 작성하십시오.\n", "프로그램을 작성하십시오.\n"},
  };
  expect_general_and_computer(cases);
}

// Nouns and compounds a to l of the computer field: the addressee of an
// envelope and the acquisition of a security take the words of office
// software; a compound of software is one term there, while the head word
// alone keeps its general meaning (a team leader is no tab leader), and a
// compound standing alone as a label stays a noun, not a command.
TEST(TranslateCommandTest, ComputerFieldNounsAToL) {
  struct Case {
    const char *input, *general, *computer;
  };
  const Case cases[] = {
      {"Type the name of the addressee.", "수신인의 이름을 입력하십시오.\n", "받는 사람의 이름을 입력하십시오.\n"},
      {"Enter the acquisition cost.", "인수 비용을 입력하십시오.\n", "취득 비용을 입력하십시오.\n"},
      {"Choose a tab leader.", "탭 지도자를 선택하십시오.\n", "탭 채움선을 선택하십시오.\n"},
      {"The team leader approved the plan.", "팀 지도자는 계획을 승인했습니다.\n", "팀 지도자는 계획을 승인했습니다.\n"},
      // The connection a server is steered by, where a control alone is
      // still the widget of a form.
      {"The control connection was closed.", "통제 연결은 닫혀 있었습니다.\n", "제어 연결은 닫혀 있었습니다.\n"},
      {"Select the control in the form.", "형태에 대한 통제를 선택하십시오.\n", "양식에 대한 컨트롤을 선택하십시오.\n"},
      {"Block size", "크기를 차단하십시오.\n", "블록 크기\n"},
  };
  expect_general_and_computer(cases);
}

// Compounds of software whose Korean is one term: in the computer field a
// toolbar named by its task is a 도구 모음, a database's table a 테이블, a
// form letter a 편지 양식; compounds that mean the same in every text read
// alike in both fields, where word by word they went wrong (a set read as a
// verb, numbering as a clause, a symbol where Korean says a shape).
TEST(TranslateCommandTest, ComputerFieldCompoundTerms) {
  struct Case {
    const char *input, *general, *computer;
  };
  const Case cases[] = {
      {"The formatting bar is hidden.", "서식 모음은 숨겨져 있습니다.\n", "서식 도구 모음은 숨겨져 있습니다.\n"},
      {"Open the data table of the chart.", "도표의 데이터 표를 여십시오.\n",
       "차트의 데이터 테이블을 여십시오.\n"},
      {"Install the app on your mobile device.", "모바일 장치에 앱을 설치하십시오.\n",
       "모바일 기기에 앱을 설치하십시오.\n"},
      {"Enter a new interest rate.", "새 금리를 입력하십시오.\n", "새 이자율을 입력하십시오.\n"},
      // The line area weighs its preposition as an area: 에서, not the 을
      // that "in" takes before a line.
      {"Choose a color in the line area.", "줄 영역에서 색을 선택하십시오.\n",
       "선 영역에서 색상을 선택하십시오.\n"},
      {"Print the form letters now.", "이제 양식 편지를 인쇄하십시오.\n", "이제 편지 양식을 인쇄하십시오.\n"},
      // Not the field's footnote number (각주 번호) with a verb after it.
      {"Restart the footnote numbering on this page.", "이 페이지의 각주 번호 매기기를 다시 시작하십시오.\n",
       "이 페이지의 각주 번호 매기기를 다시 시작하십시오.\n"},
      {"Select a different symbol set.", "다른 기호 세트를 선택하십시오.\n", "다른 기호 세트를 선택하십시오.\n"},
      {"The mouse pointer becomes a hand symbol.", "마우스 포인터는 손 모양이 됩니다.\n",
       "마우스 포인터는 손 모양이 됩니다.\n"},
      {"Returns a normal distribution.", "정규 분포를 반환합니다.\n", "정규 분포를 구합니다.\n"},
      // Not an arc's 호 before a function's name, nor a box that leaps.
      {"Calculates the arc sine of the number.", "숫자의 아크사인을 계산합니다.\n", "숫자의 아크사인을 계산합니다.\n"},
      {"Drag the bounding box to resize the shape.", "경계 상자를 끌어 도형의 크기를 조정하십시오.\n",
       "경계 상자를 끌어 도형의 크기를 변경하십시오.\n"},
      // Two compounds sharing their middle word: the noun after the first
      // compound was lost (테두리 선을 변경하십시오).
      {"Change the border line color.", "테두리 선 색을 변경하십시오.\n", "테두리 선 색을 변경하십시오.\n"},
      {"Change the bond issue date.", "채권 발행일을 변경하십시오.\n", "채권 발행일을 변경하십시오.\n"},
  };
  expect_general_and_computer(cases);
}

// Nouns whose software sense goes before the general one only in the
// computer field, and compounds of software that the field reads as one
// term where the words alone would go wrong.
TEST(TranslateCommandTest, ComputerFieldSoftwareSensesFirst) {
  struct Case {
    const char *input, *general, *computer;
  };
  const Case cases[] = {
      {"The tenant pays for the service.", "세입자는 서비스를 결제합니다.\n", "테넌트는 서비스를 결제합니다.\n"},
      // Media, the plural, are the field's 미디어; a data medium keeps 매체
      // by its compound.
      {"Insert the installation media.", "설치 매체를 삽입하십시오.\n", "설치 미디어를 삽입하십시오.\n"},
      {"Copy the report to the data medium.", "보고서를 데이터 매체에 복사하십시오.\n",
       "보고서를 데이터 매체에 복사하십시오.\n"},
  };
  expect_general_and_computer(cases);
  struct ComputerCase {
    const char *input, *expect;
  };
  const ComputerCase computer[] = {
      {"The stub returns a fixed value.", "스텁은 고정 값을 반환합니다.\n"},
      {"The transmission medium is copper.", "전송 매체는 구리입니다.\n"},
      {"Check the third party software.", "타사 소프트웨어를 확인하십시오.\n"},
      // The zip format names the format, not a format of compressed files.
      {"Choose the zip format.", "ZIP 형식을 선택하십시오.\n"},
      {"Insert the card into the card reader.", "카드 리더기에 카드를 삽입하십시오.\n"},
      // The head of the compound is its last word.
      {"Connect the printer to the parallel port.", "병렬 포트에 프린터를 연결하십시오.\n"},
      {"A page fault occurred.", "페이지 폴트가 발생했습니다.\n"},
      // Trials of a statistical function are 시도; a program's free trial
      // and its trial period are 평가판 and 평가 기간.
      {"Enter the number of trials.", "시도 수를 입력하십시오.\n"},
      {"Start a free trial.", "무료 평가판을 시작하십시오.\n"},
      {"Extend the trial period.", "평가 기간을 연장하십시오.\n"},
      // A compound whose last word is also a verb in -s keeps that verb
      // where the sentence needs it.
      {"Open the app store.", "앱 스토어를 여십시오.\n"},
      {"The app stores your settings.", "앱은 설정을 저장합니다.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// A format of numbers or of numbering is their look (서식), as a format
// alone is, while a file's format is its kind (형식); and the compounds of a
// spreadsheet's functions that read wrong word by word.
TEST(TranslateCommandTest, ComputerFieldTermsByNeighbourWord) {
  struct Case {
    const char *input, *general, *computer;
  };
  const Case cases[] = {
      {"Change the number format of these cells.", "이 세포의 숫자 형식을 변경하십시오.\n",
       "이 셀의 숫자 서식을 변경하십시오.\n"},
      // Three words, one compound over two others: the last word stays.
      {"Select the page numbering format.", "페이지 번호 매기기 형식을 선택하십시오.\n",
       "페이지 번호 매기기 서식을 선택하십시오.\n"},
      {"Move the tab stop to the right.", "탭 정지를 오른쪽으로 이동하십시오.\n",
       "탭 간격을 오른쪽으로 이동하십시오.\n"},
      {"Find the greatest common divisor.", "최대 공약수를 찾으십시오.\n", "최대 공약수를 찾으십시오.\n"},
      // The compound stands under its head, file, which weighs "as a link"
      // as an instruction's manner, not as the file's kind.
      {"Insert the selected graphic file as a link.", "연결로 선택한 그래픽 파일을 삽입하십시오.\n",
       "링크로 선택한 그림 파일을 삽입하십시오.\n"},
  };
  expect_general_and_computer(cases);
  // Terms whose general reading goes wrong word by word (a custom as a
  // habit, a salvage as a rescue at sea), checked in the computer field.
  struct ComputerCase {
    const char *input, *expect;
  };
  const ComputerCase computer[] = {
      {"Choose a custom numbering format for the notes.", "메모의 사용자 정의 번호 매기기 서식을 선택하십시오.\n"},
      {"Set the decimal places.", "소수점 이하 자릿수를 설정하십시오.\n"},
      {"Type the settlement date of the bond.", "채권의 결산일을 입력하십시오.\n"},
      {"Enter the salvage value.", "잔존 가치를 입력하십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// Verbs whose software meaning goes before the general one in the computer
// field: what appears on the screen is shown, a change reversed is taken
// back, a formula's result is found. Their frames and phrase senses keep
// the other meaning where the object or the person asks for it.
TEST(TranslateCommandTest, ComputerFieldVerbsBeforeTheGeneralMeaning) {
  struct Case {
    const char *input, *general, *computer;
  };
  const Case cases[] = {
      {"A warning appears.", "경고가 나타납니다.\n", "경고가 표시됩니다.\n"},
      {"The icon does not appear in the list.", "아이콘은 목록에 나타나지 않습니다.\n",
       "아이콘은 목록에 표시되지 않습니다.\n"},
      {"Reverse the last action.", "마지막 동작을 뒤집으십시오.\n", "마지막 동작을 취소하십시오.\n"},
      {"Returns the cosine of an angle.", "각도의 코사인을 반환합니다.\n", "각도의 코사인을 구합니다.\n"},
      // A person mailed to takes 에게, an address 으로.
      {"Mail the report to John.", "John에게 보고서를 우편으로 보내십시오.\n",
       "John에게 보고서를 메일로 보내십시오.\n"},
      {"Mail the file to this address.", "이 주소에 파일을 우편으로 보내십시오.\n",
       "이 주소로 파일을 메일로 보내십시오.\n"},
      {"Feed the envelope.", "봉투를 공급하십시오.\n", "봉투를 투입하십시오.\n"},
  };
  expect_general_and_computer(cases);
  // A program presents a warning to the user (에게), as it shows one. The
  // other meaning where the subject or the object asks for it: a person or
  // a pattern that appears is not shown, a user in a list is; a direction is
  // turned round and colours inverted; a ticket is presented and an award
  // given; a program's function gives back what it names, and a baby is fed.
  struct ComputerCase {
    const char *input, *expect;
  };
  const ComputerCase computer[] = {
      {"The program presents the user with a warning.", "프로그램은 사용자에게 경고를 표시합니다.\n"},
      {"She appeared suddenly.", "그녀는 갑자기 나타났습니다.\n"},
      {"A strange pattern appeared.", "이상한 패턴이 나타났습니다.\n"},
      {"A new user appears in the list.", "새 사용자가 목록에 표시됩니다.\n"},
      {"Reverse the direction of the arrow.", "화살표의 방향을 뒤집으십시오.\n"},
      {"Reverse the colors.", "색상을 반전하십시오.\n"},
      {"The guest presents a ticket.", "게스트는 티켓을 제시합니다.\n"},
      {"The committee presented him with an award.", "위원회는 그에게 상을 수여했습니다.\n"},
      {"The function returns a pointer.", "함수는 포인터를 반환합니다.\n"},
      {"Feed the baby.", "아기를 먹이십시오.\n"},
  };
  expect_translations("translate --field computer", computer);
}

// Instructions that name a key, go on after "and then", or open with an -ing
// subject: the verb of the instruction and the noun of the subject.
TEST(TranslateCommandTest, InstructionVerbsAndGerundSubjects) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // "edit" names a mode too; a verb alone broke the purpose clause.
      {"Press Esc to exit the edit mode.", "Esc 키를 눌러 편집 모드를 종료하십시오.\n"},
      // A mode is entered by starting it (시작하다), not typed in (입력하다).
      {"Double-click the frame to enter text edit mode.",
       "프레임을 더블 클릭하여 텍스트 편집 모드를 시작하십시오.\n"},
      // "edit the field" is the verb with its object, not the edit field.
      {"Select the text and edit the field.", "텍스트를 선택하고 필드를 편집하십시오.\n"},
      // "press" before a key name is the command, before a comma as well.
      {"Press F5, or click Refresh.", "F5 키를 누르거나 Refresh를 클릭하십시오.\n"},
      {"Press the button.", "버튼을 누르십시오.\n"},
      {"A key press is recorded.", "키 누름이 기록됩니다.\n"},
      {"Click Cut and then paste.", "잘라내기를 클릭한 다음 붙여넣으십시오.\n"},
      // An -ing subject with a noun of its own; one with an object keeps
      // the clause.
      {"Numbering starts at 1.", "번호 매기기는 1에서 시작됩니다.\n"},
      {"Sorting starts at 1.", "정렬은 1에서 시작됩니다.\n"},
      {"Using filters saves time.", "필터를 사용하는 것은 시간을 절약합니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

TEST(TranslateCommandTest, ParticiplesOfMeansAndGerundObjects) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // "using" says how the deed is done, even where the parse hung it on
      // the object: 사용하여 before the clause, not a relative on the noun.
      {"You can sort the list using the arrow buttons.", "화살표 버튼을 사용하여 목록을 정렬할 수 있습니다.\n"},
      {"Build the index using this tool.", "이 도구를 사용하여 색인을 빌드하십시오.\n"},
      // A setting before the predicate and a person as the object use the
      // thing themselves (사용하는 시스템, 사용하는 사용자); after the
      // predicate a place's "using" is the means (클립보드를 사용하여).
      {"In documents using styles, the headings are numbered.", "스타일을 사용하는 문서에서 제목은 번호가 매겨져 있습니다.\n"},
      {"We found a user using the old password.", "우리는 오래된 암호를 사용하는 사용자를 찾았습니다.\n"},
      {"Copy the text to the window using the clipboard.", "클립보드를 사용하여 텍스트를 창에 복사하십시오.\n"},
      // On the subject it describes the noun, in the present: -는, never -ㄹ.
      {"A report using the data is ready.", "데이터를 사용하는 보고서는 준비되어 있습니다.\n"},
      // What a thing contains is its state, never a deed to come (포함될).
      {"Select the cells containing numbers.", "숫자가 포함된 셀을 선택하십시오.\n"},
      // A past participle on a noun is done already (저장된, not 저장될).
      {"Open the file saved by the editor.", "편집기에서 저장된 파일을 여십시오.\n"},
      // An adjective in Korean modifies with -ㄴ (다른, not 다르는).
      {"Remove the lines differing from the original.", "원본과 다른 줄을 제거하십시오.\n"},
      // "depending on" is the set phrase 에 따라, on a noun or a predicate,
      // never a second "differ" (따라 다른 색상, 따라 달라 다릅니다).
      {"Choose a color depending on the type.", "유형에 따라 색상을 선택하십시오.\n"},
      {"The price varies depending on the size.", "가격은 크기에 따라 다릅니다.\n"},
      {"Depending on the size, the file opens slowly.", "크기에 따라 파일은 천천히 열립니다.\n"},
      // "try V-ing" tries the deed out; "consider"/"avoid" take it as object.
      {"Try opening the file again.", "다시 파일을 열어 보십시오.\n"},
      {"Consider adding a comment.", "메모를 추가하는 것을 고려하십시오.\n"},
      {"Avoid typing spaces in names.", "이름에 공백을 입력하는 것을 피하십시오.\n"},
      {"The option prevents saving the file.", "옵션은 파일을 저장하는 것을 방지합니다.\n"},
      // "stop" and "finish" with the deed as object are transitive (중지하다,
      // 마치다), not 멈추다/끝나다, which take no object.
      {"Stop sharing the folder.", "폴더를 공유하는 것을 중지하십시오.\n"},
      {"Did you finish reading the book?", "사용자는 책을 읽는 것을 마치셨습니까?\n"},
      // "by V-ing" under a passive is the means, not the doer (클릭하는 것에 의해),
      // said with the participle ending as for any other means.
      {"The color can be changed by clicking the box.", "상자를 클릭하여 색상을 변경할 수 있습니다.\n"},
      // A deed not done is left out (-지 않고), not the cause (않아) nor 않여.
      {"The program closes, not saving the file.", "파일을 저장하지 않고 프로그램은 닫힙니다.\n"},
      // A gerund subject is 것 (제거하는 것은), and "while" keeps its own time.
      {"Removing the disk erases the data.", "디스크를 제거하는 것은 데이터를 지웁니다.\n"},
      {"He sang while walking.", "그는 걷는 동안 노래했습니다.\n"},
  };
  expect_translations("translate --field computer", cases);
}

TEST(TranslateCommandTest, ToolsWorkedBeforeTheDeedTheyServe) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // The tool used, the key pressed, the place clicked or dragged and the
      // menu command chosen are the means (-어/-여); the deed they serve is
      // the predicate and takes the command's ending or the modal.
      {"Use the pen to mark the corners.", "펜을 사용하여 모서리를 표시하십시오.\n"},
      {"Press Tab to move the cursor.", "Tab 키를 눌러 커서를 이동하십시오.\n"},
      {"Drag the handle to resize the frame.", "핸들을 끌어 프레임의 크기를 변경하십시오.\n"},
      {"Choose Edit - Find to search the text.", "편집 - 찾기를 선택하여 텍스트를 검색하십시오.\n"},
      {"You can click the arrow to show the list.", "화살표를 클릭하여 목록을 표시할 수 있습니다.\n"},
      {"You must use this key to open the door.", "이 키를 사용하여 문을 열어야 합니다.\n"},
      {"The program uses the date to name the file.", "프로그램은 날짜를 사용하여 파일에 이름을 지정합니다.\n"},
      // Words of the clause stay with the clause; words of the tool with the
      // tool; a condition still opens the sentence.
      {"In the editor, press Enter twice to end the list.", "편집기에서 Enter 키를 두 번 눌러 목록을 종료하십시오.\n"},
      {"Click OK to close the box, if you want.", "원하는 경우 확인을 클릭하여 상자를 닫으십시오.\n"},
      // An object pronoun of the deed stays unsaid.
      {"Double-click a picture to edit it.", "그림을 더블 클릭하여 편집하십시오.\n"},
      // No object of the deed, no tool worked, a value chosen, a prohibition
      // or a thing used for something: the aim or the use stays.
      {"Press Enter to continue.", "계속하려면 Enter 키를 누르십시오.\n"},
      {"Click here to open the file.", "파일을 열려면 여기를 클릭하십시오.\n"},
      {"Select Yes to show the grid.", "격자를 표시하려면 예를 선택하십시오.\n"},
      {"You cannot press F5 to reload the list.", "목록을 다시 로드하기 위해 F5 키를 누를 수 없습니다.\n"},
      {"The key is used to open the door.", "키는 문을 여는 데 사용됩니다.\n"},
      // A tool taken in by a wish or a need keeps the expression's ending,
      // and the wish or the freedom from the need stays the tool's.
      {"You want to use the pen to mark the corners.", "모서리를 표시하는 데 펜을 사용하고 싶습니다.\n"},
      {"You do not need to press Tab to move the cursor.", "커서를 이동하기 위해 Tab 키를 누를 필요가 없습니다.\n"},
      // A deed not done stays the aim: as the predicate it would be forbidden.
      {"Press Tab to not move the cursor.", "커서를 이동하지 않으려면 Tab 키를 누르십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

TEST(TranslateCommandTest, PurposeInfinitivesByTheirMainClause) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // Before a command, even without a comma: the reader's aim, -(으)려면;
      // after a tool used, on a participle that only says where the tool is,
      // the tool is the means (사용하여).
      {"To copy the table use the menu.", "표를 복사하려면 메뉴를 사용하십시오.\n"},
      {"Use the list shown to pick a font.", "표시된 목록을 사용하여 글꼴을 고르십시오.\n"},
      // A participle of a deed keeps the infinitive as its own use.
      {"Double-click the field used to store the date.", "날짜를 저장하는 데 사용된 필드를 더블 클릭하십시오.\n"},
      // What may be done serves the reader's aim too; an infinitive without
      // an object says what the object does, no aim (표시되려면).
      {"You can press F5 to refresh the page.", "F5 키를 눌러 페이지를 새로 고칠 수 있습니다.\n"},
      {"The macro can be run at any time to stop the program.",
       "프로그램을 중지하려면 매크로를 언제든지 실행할 수 있습니다.\n"},
      // The aim opens the sentence before a thing as the subject, whose own
      // aim it would seem after it; a person may have it.
      {"A cell must be selected to insert a comment.", "메모를 삽입하려면 셀이 선택되어야 합니다.\n"},
      {"The user must restart the computer to install the update.",
       "사용자는 업데이트를 설치하려면 컴퓨터를 다시 시작해야 합니다.\n"},
      {"You can define labels to appear on each sheet.", "각 시트에 표시될 레이블을 지정할 수 있습니다.\n"},
      // Under "cannot" the aim stays an aim (위해): -(으)려면 would bar the
      // deed to whoever has it.
      {"You cannot press F5 to reload the list.", "목록을 다시 로드하기 위해 F5 키를 누를 수 없습니다.\n"},
      // Nor when the thing does the helping: the reader is no helper.
      {"You can add a grid to help you place the shapes.", "도형을 놓는 것을 돕기 위해 격자를 추가할 수 있습니다.\n"},
      // Nor after a condition, where a second -(으)려면 would stack two.
      {"When the box is cleared, you must click the frame to edit its text.",
       "확인란이 해제되면 텍스트를 편집하기 위해 프레임을 클릭해야 합니다.\n"},
      // A setting line: after the object the infinitive says what the object
      // is for (-ㄹ), alone it is the setting itself (-도록), and what the
      // object is to be makes the object that clause's subject (그림이
      // 보이지 않도록); a person's choice keeps its purpose (위해).
      {"Sets the folder to keep the backups.", "백업을 보관할 폴더를 설정합니다.\n"},
      {"Specifies the color to fill the shape.", "도형을 채울 색상을 지정합니다.\n"},
      {"Specifies to show the grid.", "격자를 표시하도록 지정합니다.\n"},
      {"Sets all pictures to be invisible.", "모든 그림이 보이지 않도록 설정합니다.\n"},
      {"This sets the range to be valid in every file.", "범위가 모든 파일에 유효하도록 설정합니다.\n"},
      {"The user selects a color to fill the shape.", "사용자는 도형을 채우기 위해 색상을 선택합니다.\n"},
      // "be to V" says what the subject is: a deed as a thing (-는 것이다).
      {"The main task is to check the spelling.", "주 작업은 맞춤법을 확인하는 것입니다.\n"},
      // "by V-ing" is the means, in the participle ending (클릭하여, 끌어).
      {"By clicking the icon, you can open the file.", "아이콘을 클릭하여 파일을 열 수 있습니다.\n"},
      {"You can move the frame by dragging its border.", "테두리를 끌어 프레임을 이동할 수 있습니다.\n"},
      // A key held while the reader acts: the act is the command, the key
      // its state; an aim still opens the sentence, and a prohibition stays one.
      {"Hold down Ctrl while you drag the frame.", "Ctrl 키를 누른 상태에서 프레임을 끄십시오.\n"},
      {"Do not hold down Ctrl while you drag the frame.", "프레임을 끄는 동안 Ctrl 키를 누르고 있지 마십시오.\n"},
      {"To copy the frame, hold down Ctrl when you drag it.",
       "프레임을 복사하려면 Ctrl 키를 누른 상태에서 끄십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

TEST(TranslateCommandTest, InfinitivesOfMeansDutyAndThingsMadeToAct) {
  struct Case {
    const char *input, *expect;
  };
  const Case cases[] = {
      // After a plain noun of a means or a choice that a verb offers or
      // picks, the infinitive is what the means does, no aim: a thing of
      // the program doing it in the present (-는 N), a way or a deed the
      // reader does with it still to come (-ㄹ N).
      {"The tool offers a way to merge the cells.", "도구는 셀을 병합할 방법을 제공합니다.\n"},
      {"The panel contains commands to sort the list.", "패널에는 목록을 정렬하는 명령이 포함되어 있습니다.\n"},
      {"The page displays a button to print the form.", "페이지는 양식을 인쇄하는 버튼을 표시합니다.\n"},
      {"Open the menu, and select the option to show the ruler.",
       "메뉴를 열고 눈금자를 표시하는 옵션을 선택하십시오.\n"},
      {"The window shows the buttons to use with the mouse.", "창은 마우스로 사용할 버튼을 표시합니다.\n"},
      // A noun singled out, or one only pressed, leaves the reader's aim.
      {"Enable this option to print the notes.", "메모를 인쇄하려면 이 옵션을 활성화하십시오.\n"},
      {"Choose the Stop button to end the test.", "테스트를 종료하려면 중지 버튼을 선택하십시오.\n"},
      {"Press a key to continue.", "계속하려면 키를 누르십시오.\n"},
      // "be to V" is what is due (-어야 하다), before a noun still to come
      // (-어야 할).
      {"Select the rows that are to receive the style.", "스타일을 받아야 할 행을 선택하십시오.\n"},
      {"The report is to be printed on Monday.", "보고서는 월요일에 인쇄되어야 합니다.\n"},
      // A thing told does the infinitive (-도록 하다), a thing or a person
      // enabled is made able to (-ㄹ 수 있도록 하다); a person told keeps
      // 말하다, and a command to enable a setting keeps the aim.
      {"The switch tells the server to skip the check.", "스위치는 서버가 확인을 건너뛰도록 합니다.\n"},
      {"The flag enables the parser to read long lines.", "플래그는 파서가 긴 줄을 읽을 수 있도록 합니다.\n"},
      {"The tool enables users to sort the data.", "도구는 사용자가 데이터를 정렬할 수 있도록 합니다.\n"},
      {"Tell the user to save the file.", "사용자에게 파일을 저장하라고 말하십시오.\n"},
      {"Enable this option to show the grid.", "격자를 표시하려면 이 옵션을 활성화하십시오.\n"},
      // The last of joined commands takes the means before the aim as a lone
      // command does; a verb the infinitive completes or sets does not.
      {"Type the name and press Enter to save it.", "이름을 입력하고 Enter 키를 눌러 저장하십시오.\n"},
      {"Select a row, and then click the button to remove it.",
       "행을 선택한 다음 버튼을 클릭하여 제거하십시오.\n"},
      {"Open the menu and choose to install the update.", "메뉴를 열고 업데이트를 설치하도록 선택하십시오.\n"},
  };
  expect_translations("translate --field computer", cases);
}

}  // namespace
