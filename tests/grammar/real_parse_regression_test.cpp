// The grammar regression set (tests/data/grammar_regression.txt): every
// sentence parsed on the built data root, its best sentence tree checked
// against the line. A line that needs rules not yet written is named below
// with the reason; it waits for them, and once they all have their functions
// it must hold like any other line.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/symbols.h"
#include "engine/parser/parse_loop.h"
#include "tests/grammar/real_parse_support.h"

using namespace vorlam;

namespace {

const char kFile[] = "tests/data/grammar_regression.txt";

struct Line {
  int number;
  std::string sentence, top, constituents;
};

std::vector<Line> read_lines() {
  std::vector<Line> lines;
  std::ifstream in(std::string(VORLAM_SOURCE_DIR "/") + kFile);
  EXPECT_TRUE(in.good()) << kFile;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    std::size_t a = text.find(" | "), b = a == std::string::npos ? a : text.find(" | ", a + 3);
    if (b == std::string::npos || text.find(" | ", b + 3) != std::string::npos) {
      ADD_FAILURE() << kFile << ":" << number << ": not three fields separated by \" | \"";
      continue;
    }
    Line line{number, text.substr(0, a), text.substr(a + 3, b - a - 3), text.substr(b + 3)};
    if (!line.sentence.empty() && line.sentence.back() == '*') line.sentence.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Lines that wait for rules, the reason, and the rule files whose functions
// they need (none: the grammar refuses the line for good).
struct Waiting {
  const char *why;
  std::vector<int> files;
  std::vector<const char *> sentences;
};

const Waiting kWaiting[] = {
    {"declarative inversion: sent170, sent171, sent175, sent176 and sent179 need a verb phrase with HAVESUBJ, "
     "which vp020-vp036 make only under a final '?'",
     {},
     {"Never have I seen such a mess."}},
    {"every clause needs the verb-phrase rules of rule files 5 to 7",
     {5, 6, 7},
     {
          "Walking is a healthy form of exercise.",
          "All the clues led the police into blind alleys.",
          "Only the very rich benefit from this legislation.",
          "Such a proposal deserves thorough public discussion.",
          "Parting is such sweet sorrow.",
          "My wife had twins yesterday!",
          "The plane was late and he missed his connection in Atlanta.",
          "Both sides accepted the new plan.",
          "Neither answer is correct.",
          "Not a word was spoken.",
          "The woman who lost the keys called the police.",
          "The man standing at the door is my uncle.",
          "The sleeping child smiled.",
          "The broken window was repaired yesterday.",
          "I need something to eat.",
          "Something strange happened last night.",
          "We waited at the bus station.",
          "Cats, dogs and birds are common pets.",
          "We bought bread and butter and cheese.",
          "The man in the car waved at us.",
          "What he said was true.",
          "To err is human.",
          "He was given a medal.",
          "The sun was shining, the birds were singing.",
          "The plan was good, but nobody liked it.",
          "He didn't call, nor did he write.",
          "Be careful, the floor is wet.",
          "Excuse me, where is the station?",
          "Did I fail the test?",
          "Can you remember her phone number?",
          "Where is my umbrella?",
          "How does she look?",
          "Who will perform the wedding?",
          "What option did I have?",
          "What is the trouble?",
          "What level is the office on?",
          "In what discipline is his doctorate?",
          "By whom will the letter be signed?",
          "Is it raining or is it snowing?",
          "Do you want tea or coffee?",
          "Stretch your legs!",
          "Take a right at the corner.",
          "Don't open the door.",
          "What a cat she is!",
          "What a nice car he has!",
          "How kind you are!",
          "How I love this place!",
          "In the corner stood an old clock.",
          "Here comes the bus.",
          "Are you married or single?",
          "Running is very aerobic.",
          "She is not suitable for the position.",
          "How close are we to town?",
          "Much information is available through computers.",
          "The house was old, cold and damp.",
          "He is too young to drive.",
          "The results were quite good.",
          "How many books did you read?",
          "Her new car is much better than the old one.",
          "She is taller than her sister.",
          "Only two students passed the exam.",
          "No student passed the exam.",
          "She was afraid of the dark.",
          "Everybody was eager to help.",
          "The rich are not always happy.",
          "He ran very quickly.",
          "We met last Monday.",
          "He answered quickly and correctly.",
          "She drove slowly, carefully, and quietly.",
          "You can travel quickly, cheaply, or safely.",
          "She is interested in learning Korean.",
          "He thought about what she said.",
          "It depends on whether they agree.",
          "He works in Seoul and in Busan.",
          "He left only after dinner.",
          "I want to go home.",
          "It is important for him to go.",
          "He decided not to go.",
          "She likes to read and to write.",
          "I saw him leave.",
          "Reading books is fun.",
          "Mary's singing surprised everyone.",
          "Walking along the river, we saw a heron.",
          "I will call you when I arrive.",
          "He stayed home because he was ill.",
          "I was happy because it was sunny and because I was free.",
          "The house where I was born is now a museum.",
          "I lost the book which you bought.",
          "The man who lives next door is a doctor.",
          "The film that we saw was boring.",
          "The girl whose bag was stolen went to the police.",
          "I know the man you met.",
          "Tell me what you want.",
          "She asked where I lived and what I did.",
          "The letter was written by a man named Smith.",
          "She can speak three languages.",
          "We must not proliferate nuclear arms.",
          "He has finished his homework.",
          "She was eating a banana.",
          "The window was broken by the wind.",
          "The work will be finished tomorrow.",
          "This photograph has been retouched!",
          "My secret will die with me!",
          "Have you ever known hunger?",
          "Can you follow her argument?",
          "Will the new rules affect me?",
          "Do you control these data?",
          "Did your latest book appear yet?",
          "Are they singing and dancing?",
          "He does not smoke.",
          "I have never seen such a thing.",
          "Pandas rarely breed in captivity.",
          "She seldom eats meat.",
          "He never lies.",
          "The yen appreciated again!",
          "He speaks English well.",
          "He has a daughter named Mary.",
          "He plays tennis every Sunday.",
          "I have two sisters.",
          "She told me the truth.",
          "He gave the boy a ball.",
          "I think that he is right.",
          "I don't know what he wants.",
          "She helped me carry the bags.",
          "They elected him president.",
          "The news made her happy.",
          "I found the book interesting.",
          "She became a teacher.",
          "The soup tastes good.",
          "The problem is that we are late.",
          "He went to the station to meet her.",
          "He sat reading a newspaper.",
          "I heard her singing.",
          "She had her hair cut.",
          "Let him go.",
          "She froze when she saw her ex-husband.",
          "She never loses weight because she snacks between meals.",
          "He failed, although he tried hard.",
          "She sang and danced.",
          "He opened the door, looked around, and left.",
          "She sings, dances, or plays the piano.",
          "We can walk or take a taxi.",
          "He in fact did not sign the letter.",
     }},
};

class RealParseRegressionTest : public vorlam_test::RealParseTest {
 protected:
  // The best tree over all the words (a SENT first), else over the words
  // before the final mark; null when there is none.
  const ParseNode *sentence_tree(int words) const {
    const InActiveEdge *e = best(0, words, kAnyCategory);
    if (e == nullptr) e = best(0, words - 1, kAnyCategory);
    return e != nullptr ? e->tree : nullptr;
  }
};

TEST_F(RealParseRegressionTest, EveryLineHoldsOrWaitsForItsRules) {
  std::vector<Line> lines = read_lines();
  ASSERT_FALSE(lines.empty());
  std::set<std::string> in_file;
  for (const Line &line : lines) in_file.insert(line.sentence);
  for (const Waiting &w : kWaiting)
    for (const char *s : w.sentences) EXPECT_TRUE(in_file.count(s)) << "waiting, but not in " << kFile << ": " << s;
  std::vector<std::string> holding;
  for (const Line &line : lines) {
    SCOPED_TRACE(std::string(kFile) + ":" + std::to_string(line.number) + ": " + line.sentence);
    const Waiting *waits = nullptr;
    for (const Waiting &w : kWaiting)
      for (const char *s : w.sentences)
        if (line.sentence == s) waits = &w;
    bool written = waits == nullptr || !waits->files.empty();
    if (waits != nullptr)
      for (int f : waits->files) written = written && vorlam_test::rule_file_written(f);
    int words = parse(line.sentence);
    if (words < 1) continue;
    const ParseNode *tree = sentence_tree(words);
    std::string expect = "FUNC " + line.top + ", " + line.constituents;
    std::string faults = tree == nullptr ? "no tree" : vorlam_test::check_tree(tree, expect);
    if (faults.empty()) holding.push_back(line.sentence);
    if (waits == nullptr || written) {
      EXPECT_EQ(faults, "") << vorlam_test::dump_tree(tree);
    } else if (waits->files.empty()) {
      EXPECT_NE(faults, "") << "holds, though named as refused: " << waits->why;
    }
  }
  std::printf("%zu of %zu lines hold:\n", holding.size(), lines.size());
  for (const std::string &s : holding) std::printf("  %s\n", s.c_str());
}

}  // namespace
