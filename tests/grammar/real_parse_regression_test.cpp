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

// Relative to the source tree: read_lines puts VORLAM_SOURCE_DIR before it, while failure messages
// and traces print it as it stands.
const char kFile[] = "tests/data/grammar_regression.txt";

// One entry of the data file. `number` counts from 1 over the whole file, comments and blank lines
// included, so that a trace such as "file:12" leads straight to the line in an editor.
struct Line {
  int number;
  std::string sentence, top, constituents;
};

// Gives the well-formed entries in file order. A malformed line adds a failure and is left out, so
// one bad line fails the test without hiding the results of the others.
std::vector<Line> read_lines() {
  std::vector<Line> lines;
  std::ifstream in(std::string(VORLAM_SOURCE_DIR "/") + kFile);
  EXPECT_TRUE(in.good()) << kFile;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    if (text.empty() || text[0] == '#') continue;
    // The separator is a bar with a blank on both sides, so a bar inside a field, as in "OBJ2|SUBJ
    // boy", does not split it. For "She left. | DECL | SUBJ she", a is 9 and b is 16.
    std::size_t a = text.find(" | "), b = a == std::string::npos ? a : text.find(" | ", a + 3);
    // When the first separator is missing, b takes npos from a, so this one test catches no
    // separator and a single one; the second half catches a third.
    if (b == std::string::npos || text.find(" | ", b + 3) != std::string::npos) {
      ADD_FAILURE() << kFile << ":" << number << ": not three fields separated by \" | \"";
      continue;
    }
    // Each separator is three characters long, hence the + 3 and - 3. With a = 9 and b = 16 the
    // middle field starts at 12 and has 16 - 9 - 3 = 4 characters, "DECL".
    Line line{number, text.substr(0, a), text.substr(a + 3, b - a - 3), text.substr(b + 3)};
    // One star at the end of the sentence is a mark of the data file and not text to parse. It
    // goes before the sentence is stored, so kWaiting must name such a sentence without its star.
    if (!line.sentence.empty() && line.sentence.back() == '*') line.sentence.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Lines that wait for rules, the reason, and the rule files whose functions
// they need (none: every rule the line needs is written, and the grammar
// still refuses the line: the rule that refuses it, or the rule whose
// reading outscores the line's).
struct Waiting {
  // Printed when a line named as refused holds after all, to show which reason no longer applies.
  const char *why;
  // Numbers as rule_file_written takes them. One unwritten rule in one of these files is enough to
  // keep the line waiting.
  std::vector<int> files;
  // Compared letter for letter with the sentence field, final mark and capitals included.
  std::vector<const char *> sentences;
};

// An entry with no files is a claim that is tested: its sentences must fail their check. When a
// grammar change makes one hold, the test fails until the sentence is taken out of this table. If
// a sentence stands in two entries, the later one counts.
const Waiting kWaiting[] = {
    {"vp010-verb refuses HAVESUBJ except on \"be\", and vp020-vp036 make a verb phrase with HAVESUBJ only under a "
     "final '?': no inverted clause for sent170-sent179 or sent193",
     {},
     {"Never have I seen such a mess.", "He didn't call, nor did he write."}},
    {"vp152's x0.5 for a singular object lets vp220's SCOMP reading dominate the object edge, so vp205 has no "
     "object to build on",
     {},
     {"The news made her happy."}},
    {"vp150's OBJ reading outscores vp220's SCOMP reading of \"a teacher\"",
     {},
     {"She became a teacher."}},
    {"sent059's IDWHCL clause scores more than twice sent006's QUES and dominates it",
     {},
     {"Who will perform the wedding?"}},
    {"vp141-avp refuses an adverb phrase whose PRED is \"or\", and avp035's coordination has that PRED",
     {},
     {"You can travel quickly, cheaply, or safely."}},
    {"sent065's IDWHCL sentence on rlcl024 (0.34) outscores sent167's EXCL (0.06)",
     {},
     {"How kind you are!"}},
    {"sent168-sent requires HAVESLOT, which \"I love this place\" lacks; no other exclamation rule takes \"how\" "
     "before a clause",
     {},
     {"How I love this place!"}},
    {"vp150 with the prepositional phrase inside its noun-phrase object outscores vp230's ADJUNCT",
     {},
     {"All the clues led the police into blind alleys.", "Take a right at the corner."}},
    {"vp161 takes \"last night\" as the object of \"happen\" (WordNet's frame 8 gives it an object), and that "
     "sentence outscores the one on vp141 with avp017's time phrase",
     {},
     {"Something strange happened last night."}},
    {"word grouping joins a verb and the particle after it whenever the phrasal-verb list holds the pair, and it "
     "holds think_about (the verb dictionary translates it): \"thought about\" is one verb, whose OBJ the clause is",

     {},
     {"He thought about what she said."}},
    {"pp019-prep takes only about, at, in, of, by, for, to and over: not \"on\"",
     {},
     {"It depends on whether they agree."}},
    {"ajp020 gives the adjective the to-infinitive as TOINF, and vp222 makes that phrase the SCOMP (11.8)",
     {},
     {"It is important for him to go."}},
    {"the tagger blends a word's tag counts with those of its first reading's lemma, and the first reading of "
     "\"standing\" is its own adjective: its counts (NN 20, VBG 15) make the noun likelier (0.53) than the verb "
     "(0.44), and np045's \"man standing\" under np050 makes a sentence (0.31) above the one on np070's PARTCL "
     "(0.26)",
     {},
     {"The man standing at the door is my uncle."}},
    {"the lattice refuses the verb reading of a word with several readings right after a determiner, so "
     "\"sleeping\" is only a noun or adjective and never a participle for VMODS",
     {},
     {"The sleeping child smiled."}},
    {"word grouping inserts \"is\" after a word in 's before an -ing form in a clause of at most 8 words: "
     "\"Mary's is singing\"",
     {},
     {"Mary's singing surprised everyone."}},
    {"vp201 (\"have\" with an object and its past participle, 2.80) outscores vp153 on the noun phrase with its "
     "PARTCL (2.10)",
     {},
     {"He has a daughter named Mary."}},
    {"vp161 on the noun phrase \"her singing\" (0.38) outscores vp200's OBJ and OCOMP (0.14)",
     {},
     {"I heard her singing."}},
    {"sent030 on the adverb phrase \"how close\" (avp013, 0.53) outscores sent032 on the adjective phrase (0.02)",
     {},
     {"How close are we to town?"}},
    {"sent000 on the noun reading of \"here\" (which \"Get out of here.\" needs) as the subject and \"the bus\" "
     "as its complement (0.15) scores more than twice sent169's MODS here, SUBJ bus (0.05), which is then dropped; "
     "only for \"be\" does the transfer's there/here inversion turn them round",
     {},
     {"Here comes the bus."}},
};

class RealParseRegressionTest : public vorlam_test::RealParseTest {
 protected:
  // The best tree over all the words (a SENT first), else over the words
  // before the final mark; null when there is none.
  const ParseNode *sentence_tree(int words) const {
    // The count from parse includes the final mark, so a sentence of four words and a full stop
    // gives 5: edges over 0 to 5 are tried first, then 0 to 4. The shorter span is used only when
    // the full one has no edge, not when its tree is wrong.
    const InActiveEdge *e = best(0, words, kAnyCategory);
    if (e == nullptr) e = best(0, words - 1, kAnyCategory);
    return e != nullptr ? e->tree : nullptr;
  }
};

TEST_F(RealParseRegressionTest, EveryLineHoldsOrWaitsForItsRules) {
  std::vector<Line> lines = read_lines();
  // With no lines the loops below would check nothing and the test would pass.
  ASSERT_FALSE(lines.empty());
  // Lets the next loop catch an entry of kWaiting whose sentence was reworded or removed in the
  // data file, and which would otherwise excuse nothing unnoticed.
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
    // True for a line that does not wait. A waiting line starts false when it names no files, and
    // true when it names some, until the loop below finds one of them unwritten.
    bool written = waits == nullptr || !waits->files.empty();
    if (waits != nullptr)
      for (int f : waits->files) written = written && vorlam_test::rule_file_written(f);
    int words = parse(line.sentence);
    // On -1 parse has already added the failure, so the loop just moves on to the next sentence.
    if (words < 1) continue;
    const ParseNode *tree = sentence_tree(words);
    // For the fields "DECL" and "SUBJ she" this gives "FUNC DECL, SUBJ she". An empty last field
    // leaves only a trailing comma, which the reader of the notation drops.
    std::string expect = "FUNC " + line.top + ", " + line.constituents;
    // check_tree reads the node at once, so a missing tree must be turned into a fault here.
    std::string faults = tree == nullptr ? "no tree" : vorlam_test::check_tree(tree, expect);
    if (faults.empty()) holding.push_back(line.sentence);
    // Three outcomes: a line that does not wait, or whose files are all written, must hold; a line
    // refused by written rules must not hold; a line whose files are still unwritten may do
    // either.
    if (waits == nullptr || written) {
      EXPECT_EQ(faults, "") << vorlam_test::dump_tree(tree);
    } else if (waits->files.empty()) {
      EXPECT_NE(faults, "") << "holds, though named as refused: " << waits->why;
    }
  }
  // For information only: the list takes in each line that held, even one still waiting for its
  // files.
  std::printf("%zu of %zu lines hold:\n", holding.size(), lines.size());
  for (const std::string &s : holding) std::printf("  %s\n", s.c_str());
}

}  // namespace
