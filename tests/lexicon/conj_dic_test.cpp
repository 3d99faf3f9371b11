/*
 * Checks the two ways of reading the conjunction dictionary: load_conj_dic fills conj_table with
 * default texts and conditions, and lookup_conj_dic returns the "#" senses of one name. conj_text
 * builds a whole dictionary as plain text, write_dic scrambles it into the fixture's directory,
 * and the test then loads it or looks a name up. conditions and items flatten linked results into
 * one string, so that a single comparison covers values, order and length. The expected line
 * numbers rest on conj_text giving an entry with a one-line body exactly three lines.
 */
#include "engine/lexicon/conj_dic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/core/xfile.h"
#include "support/table_support.h"

using namespace vorlam;
using vorlam_test::failure_of;

namespace {

constexpr int kAnd = 7, kWhilst = 66, kInCase = 70;

// A dictionary of all the entries in order; entry k holds body[k], or a
// default line "$: dk".
std::string conj_text(const std::map<int, std::string> &body) {
  std::string text;
  for (int k = 0; k < kConjEntryCount; ++k) {
    auto it = body.find(k);
    // A body passed in must end with its own newline; the "\n" added after it then makes the empty
    // line that closes the entry.
    text += "\"" + std::string(kConjEntryNames[k]) + "\"\n" +
            (it != body.end() ? it->second : "$: d" + std::to_string(k) + "\n") + "\n";
  }
  return text;
}

std::string masks(const ConjMask *m) {
  std::string s;
  // A null list gives "", which stays distinct from "0", the text of a mask that is present but
  // has no flag set.
  for (; m != nullptr; m = m->next) s += (s.empty() ? "" : ",") + std::to_string(m->mask);
  return s;
}

// "text[clause masks|parent masks]" per condition.
std::string conditions(int k) {
  std::string s;
  for (const ConjCondition *c = conj_table[k].conditions; c != nullptr; c = c->next)
    s += (s.empty() ? "" : " ") + std::string(c->text) + "[" + masks(c->clause_masks) + "|" +
         masks(c->parent_masks) + "]";
  return s;
}

std::string items(const DictSense *s) {
  std::string out = std::string(s->head) + ":";
  // A full array has no null after its last item, so the bound is tested before the element is
  // read.
  for (int i = 0; i < kSenseItems && s->item_text[i] != nullptr; ++i) out += "<" + std::string(s->item_text[i]) + ">";
  return out;
}

class ConjDicTest : public vorlam_test::TableTest {
 protected:
  // Writes the scrambled twin "Xdic.cnj"; returns its path.
  std::string write_dic(const std::string &text) {
    std::string bytes = text;
    // The scrambling works in place on a copy and keeps the length. Line numbers in the expected
    // faults are those of the plain text.
    xfile_scramble(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(), 0);
    return dir_.write("Xdic.cnj", bytes);
  }
};

TEST(ConditionTokenTest, FlagsAndLengths) {
  struct Case {
    const char *text;
    std::uint32_t flag;
    int length;
  };
  // Each name has a bit of its own. Names that begin alike must be told apart by later letters,
  // such as PAST and PASSIV or COMPZR and COMPLETE, which also differ in how far they move the
  // position.
  const Case cases[] = {
      {"(", 0x1, 1},          {")", 0x2, 1},        {"[", 0x4, 1},       {"]", 0x8, 1},
      {" ", 0x10, 1},         {"VP", 0x20, 2},      {"NP", 0x40, 2},     {"AP", 0x80, 2},
      {"IMPR", 0x100, 4},     {"DECL", 0x200, 4},   {"PAST", 0x400, 4},  {"PRES", 0x800, 4},
      {"FUTURE", 0x1000, 6},  {"PASSIV", 0x2000, 6}, {"RLCL", 0x4000, 4}, {"WHQS", 0x8000, 4},
      {"SBEGIN", 0x10000, 6}, {"KN", 0x20000, 2},   {"COMPZR", 0x40000, 6}, {"COMPLETE", 0x80000, 8},
      {"VX", 0x20, 2},  // only the first character is read
      {"PA", 0, 0},     // would run past the end
      {"Q", 0, 0},      {"", 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    int position = 0;
    EXPECT_EQ(next_condition_token(c.text, &position), c.flag);
    // A token moves the position past itself; a text that no token reads gives flag 0 and leaves
    // the position where it was.
    EXPECT_EQ(position, c.length);
  }
}

TEST(SplitAtColonTest, Parts) {
  struct Case {
    const char *line, *before, *after;
    int ok;
  };
  // The first colon splits, so "a: b" keeps its own. Blanks, tabs and the newline are trimmed from
  // both parts. Without a colon the result is 0, the whole line goes to the first part and the
  // second is empty; "#while:" has an empty second part too, and only the result tells the two
  // apart.
  const Case cases[] = {
      {"  *(VP VP) :\t go \n", "*(VP VP)", "go", 1},
      {"$: a: b\n", "$", "a: b", 1},
      {"#while:\n", "#while", "", 1},
      {"no colon\n", "no colon", "", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    char before[64], after[64];
    EXPECT_EQ(split_at_colon(c.line, before, sizeof before, after, sizeof after), c.ok);
    EXPECT_STREQ(before, c.before);
    EXPECT_STREQ(after, c.after);
  }
}

TEST_F(ConjDicTest, EntriesInFileOrder) {
  write_dic(conj_text({
      {kAnd, "*(VP VP): go\n*(NP NP)(DECL): and\n$: then\n#and:x\n/ comment\n"},
      {kWhilst, "*(PAST)[SBEGIN]: w1\n*(DECL): w2\n$:   while  \n"},
      {kInCase, "$: in case\n"},
  }));
  load_conj_dic();
  EXPECT_STREQ(conj_table[0].default_text, "d0");
  EXPECT_EQ(conj_table[0].conditions, nullptr);
  EXPECT_STREQ(conj_table[kAnd].default_text, "then");
  // Two parenthesised groups, the first with two tokens: two conjunct masks and the parent mask.
  EXPECT_EQ(conditions(kAnd), "go[32,32|0] and[64,64|512]");
  EXPECT_STREQ(conj_table[kWhilst].default_text, "while");
  // PAST is 0x400 = 1024 and SBEGIN is 0x10000 = 65536. The second group gives the parent mask in
  // square brackets as well as in round ones; where it is absent, as for w2 with DECL (0x200 =
  // 512), the parent mask is 0.
  EXPECT_EQ(conditions(kWhilst), "w1[1024|65536] w2[512|0]");
  EXPECT_STREQ(conj_table[kInCase].default_text, "in case");
}

TEST_F(ConjDicTest, ShiftedOrMalformedFilesNameTheLine) {
  std::string two_blank_lines = conj_text({});
  two_blank_lines.insert(two_blank_lines.find("\"after\""), "\n");
  std::string renamed = conj_text({});
  renamed.replace(renamed.find("\"albeit\""), 8, "\"albiet\"");
  std::string short_file = conj_text({});
  // Cuts the text just before entry 70, so that entries 0 to 69 remain.
  short_file.resize(short_file.find("\"in_case\""));
  struct Case {
    const char *id;
    std::string text;
    int line;
    std::string why;
  };
  const Case cases[] = {
      {"empty-entry", two_blank_lines, 4,
       "is empty where entry 1 (\"after\") should begin; it would shift every later conjunction"},
      {"misnamed", renamed, 10, "should be \"albeit\", the name line of entry 3"},
      {"no-colon", conj_text({{kAnd, "*(VP VP) go\n$: a\n"}}), 23, "has no \":\" before its translation"},
      {"unknown-token", conj_text({{kAnd, "*(VP XP): go\n$: a\n"}}), 23,
       "has \"XP)\" in its conditions, which no condition token reads"},
      {"long-text", conj_text({{kAnd, "$: " + std::string(128, 'k') + "\n"}}), 23,
       "has a translation longer than 127 characters"},
      {"empty-text", conj_text({{kAnd, "$:\n"}}), 23, "has an empty translation"},
      {"condition-after-default", conj_text({{kAnd, "$: a\n*(VP VP): go\n"}}), 24,
       "is a \"*\" line after the \"$\" or \"#\" lines of its entry"},
      {"no-blank-line", conj_text({{kAnd, "$: a\n\"x\"\n"}}), 24,
       "begins an entry without the empty line that ends the entry before"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string path = write_dic(c.text);
    // Each case loads again after a load that failed, so the static pool is set up anew first.
    init_static_pool();
    EXPECT_EQ(failure_of([] { load_conj_dic(); }).message, line_fault(path, c.line, c.why));
  }
  const std::string kCount = std::to_string(kConjEntryCount);
  std::string path = write_dic(short_file);
  EXPECT_EQ(failure_of([] { load_conj_dic(); }).message,
            "SYSDIAG: '" + path + "': holds 70 entries; the conjunction table needs exactly " + kCount + ".\n");
  path = write_dic(conj_text({}) + "\"extra\"\n");
  EXPECT_EQ(failure_of([] { load_conj_dic(); }).message,
            line_fault(path, 3 * kConjEntryCount + 1, "begins entry " + kCount + ", but the table holds exactly " + kCount));
}

TEST_F(ConjDicTest, MissingDictionary) {
  // No file has been written. The load still returns, leaving every entry null; it is the lookup
  // that reports the file.
  load_conj_dic();
  for (int k = 0; k < kConjEntryCount; ++k) {
    EXPECT_EQ(conj_table[k].default_text, nullptr);
    EXPECT_EQ(conj_table[k].conditions, nullptr);
  }
  // Capturing begins after the load, so only the output of the lookup is compared.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_EQ(lookup_conj_dic("and"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error. Can't open the file \"" + path_dic_cnj + "\".\n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // standard output carries translations only
}

TEST_F(ConjDicTest, LookupReadsTheSenseLines) {
  // These lookups run without load_conj_dic before them. The comment line between the two "#and"
  // lines neither becomes a sense nor ends the search.
  write_dic(conj_text({
      {kAnd, "*(VP VP): go\n$: then\n#and: first\n/ a comment\n#and then: second\n"},
      {kWhilst, "$: while\n#whilst: 1) w1\n2) w2 mp3) kept\n3)w3\n#whilst too: x\n"},
      {kInCase, "$: in case\n#in case:1)c1 2)c2 3)c3 4)c4 5)c5 6)c6\n"},
  }));
  DictSense *s = lookup_conj_dic("and");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(items(s), "#and then:<second>");  // the last line's record first
  ASSERT_NE(s->next, nullptr);
  EXPECT_EQ(items(s->next), "#and:<first>");
  EXPECT_EQ(s->next->next, nullptr);
  EXPECT_EQ(s->has_sub, 0);
  EXPECT_EQ(s->meaning_count, 0);
  EXPECT_EQ(s->item_fword[0], nullptr);

  // Numbered items go on over the lines that follow; a digit after a letter is no mark.
  s = lookup_conj_dic("whilst");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(items(s), "#whilst too:<x>");
  ASSERT_NE(s->next, nullptr);
  // "3)" in "mp3)" follows a letter and stays in the second item, while the "3)" that opens the
  // next line starts the third, with or without a blank after it.
  EXPECT_EQ(items(s->next), "#whilst:<w1><w2 mp3) kept><w3>");

  s = lookup_conj_dic("in_case");  // at most five items
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(items(s), "#in case:<c1><c2><c3><c4><c5>");

  EXPECT_EQ(lookup_conj_dic("after"), nullptr);  // no "#" line
  EXPECT_EQ(lookup_conj_dic("And"), nullptr);    // names are compared exactly
  EXPECT_EQ(lookup_conj_dic("which"), nullptr);
}

// The senses come from the mapping made at the start: removing the file
// afterwards takes none of them away.
TEST_F(ConjDicTest, SensesOutliveTheFileAfterTheStart) {
  // Found by name, so "both" has to be in kConjEntryNames for the search to stop.
  int both = 0;
  while (std::string(kConjEntryNames[both]) != "both") ++both;
  std::string path = write_dic(conj_text({{both, "$: and\n#both A and B: A x B\n#both: y\n"}}));
  load_conj_dic();
  // The removal has to succeed: with the file still there, the lookup could read it again and the
  // test would show nothing about the mapping.
  ASSERT_TRUE(std::filesystem::remove(path));
  DictSense *s = lookup_conj_dic("both");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(items(s), "#both:<y>");
  ASSERT_NE(s->next, nullptr);
  EXPECT_EQ(items(s->next), "#both A and B:<A x B>");
}

// The longest line that the loader takes is one that the lookup reads whole,
// newline included: a longer sense line would come back cut in two, and its
// second piece would end the lookup before the senses after it.
TEST_F(ConjDicTest, LongestLineIsReadWholeByTheLookup) {
  const std::string head = "#and: ";
  // The head counts towards the limit: its 6 characters and kConjLineMax - 6 times "x" make a line
  // of exactly kConjLineMax, the newline not counted.
  const std::string longest = head + std::string(kConjLineMax - head.size(), 'x');
  write_dic(conj_text({{kAnd, "$: then\n" + longest + "\n#and too: y\n"}}));
  load_conj_dic();
  DictSense *s = lookup_conj_dic("and");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(items(s), "#and too:<y>");
  ASSERT_NE(s->next, nullptr);
  EXPECT_EQ(items(s->next), "#and:<" + std::string(kConjLineMax - head.size(), 'x') + ">");

  std::string path = write_dic(conj_text({{kAnd, "$: then\n" + longest + "x\n"}}));
  init_static_pool();
  EXPECT_EQ(failure_of([] { load_conj_dic(); }).message,
            line_fault(path, 24, "is longer than " + std::to_string(kConjLineMax) + " characters"));
}

TEST_F(ConjDicTest, TableComesBackFromTheImage) {
  write_dic(conj_text({{kAnd, "*(VP VP): go\n*(NP NP)(DECL): and\n$: then\n"}}));
  expect_round_trip(load_conj_dic, 1, dump_conj_table);
  // Read after the round trip, so the linked masks and the texts must have survived it, for an
  // entry with conditions and for one with only a default.
  EXPECT_EQ(conditions(kAnd), "go[32,32|0] and[64,64|512]");
  EXPECT_STREQ(conj_table[kInCase].default_text, "d70");
}

}  // namespace
