/*
 * Tests the reading of the preposition tables: defaults, rules and usage examples. Line parsers
 * split single lines into words, letters and text; the loaders find a preposition's files by a
 * partly shortened name and fill global tables indexed by prep_index, with usages and default
 * texts further split by letter pair. Usage words also receive codes from the hierarchy files, so
 * dir_data_hier has to be set before the usages load. Missing files leave empty entries, while a
 * malformed line fails with a message that names the file and line.
 */
#include "engine/parser/prep_data.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/lexicon/hierarchy.h"
#include "support/table_support.h"

using namespace vorlam;
using vorlam_test::dump_of;
using vorlam_test::failure_of;

namespace {

// Joins one list as first/second=text with blanks between entries, in list order, so that a single
// string comparison checks both content and order.
std::string usages(int prep, int slot) {
  std::string s;
  for (const PrepUsage *u = prep_ue_table[prep].pair[slot]; u != nullptr; u = u->next)
    s += std::string(s.empty() ? "" : " ") + u->first_word + "/" + u->second_word + "=" + u->text;
  return s;
}

// Works as usages does but adds each word's letter; "__" appears as it is stored, so wildcard
// rules can be told from others.
std::string rules(int prep) {
  std::string s;
  for (const PrepRule *r = prep_rule_table[prep]; r != nullptr; r = r->next)
    s += std::string(s.empty() ? "" : " ") + r->first_word + "(" + static_cast<char>(r->first_letter) + ")/" +
         r->second_word + "(" + static_cast<char>(r->second_letter) + ")=" + r->text;
  return s;
}

// Places in the order nn nr nv sn sr sv vn vr vv: the first letter picks a group of three and the
// second the place in it, so sr is 3 + 1 = 4 and vv is 6 + 2 = 8.
constexpr int kNn = 0, kSr = 4, kVn = 6, kVv = 8;

class PrepDataTest : public vorlam_test::TableTest {
 protected:
  // Returns the path written, which the fault tests need for the expected message.
  std::string file(const std::string &name, const std::string &text) { return dir_.write("pinfo/" + name, text); }
};

TEST(PrepLineTest, Fields) {
  struct Case {
    const char *id, *line;
    int ok;
    const char *first, *second, *text;
    char first_letter, second_letter;
  };
  // Of a longer letter name only the first character counts, so (rel) gives 'r', and blanks at
  // both ends of the text in parentheses are trimmed. A line that fails still delivers what was
  // read before it broke off, with empty strings and zero letters for the rest.
  const Case cases[] = {
      {"usage", "book(n) about history(n) (of history)", 1, "book", "history", "of history", 'n', 'n'},
      {"blanks-before-second", "talk(v) about   problem(n)  ( about it )", 1, "talk", "problem", "about it", 'v', 'n'},
      {"wildcard", "__(v) in morning(n) (in)", 1, "__", "morning", "in", 'v', 'n'},
      {"long-letter-names", "go(verb) to school(rel) (to)", 1, "go", "school", "to", 'v', 'r'},
      {"no-text", "book(n) about history(n)", 0, "book", "history", "", 'n', 'n'},
      {"ends-after-first", "book(n) about", 0, "book", "", "", 'n', 0},
      {"empty", "", 0, "", "", "", 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char first[64], second[64], text[64];
    // Starting at -1 shows that the parser itself writes the zero for a letter it does not reach.
    int fl = -1, sl = -1;
    EXPECT_EQ(parse_prep_line(c.line, first, &fl, second, &sl, text, sizeof text), c.ok);
    EXPECT_STREQ(first, c.first);
    EXPECT_STREQ(second, c.second);
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(fl, c.first_letter);
    EXPECT_EQ(sl, c.second_letter);
  }
}

TEST(PrepLineTest, DefaultLine) {
  int f = 0, s = 0;
  std::string text;
  ASSERT_EQ(parse_default_line("* n v  for it", &f, &s, text), 1);
  EXPECT_EQ(f, 'n');
  EXPECT_EQ(s, 'v');
  EXPECT_EQ(text, " for it");  // the text starts after the single blank behind the third token
  // Three tokens without a text are refused, as is a line with fewer.
  EXPECT_EQ(parse_default_line("* n v", &f, &s, text), 0);
  EXPECT_EQ(parse_default_line("* n", &f, &s, text), 0);
}

TEST(PrepFileTest, ShortenedStems) {
  dir_prep_pinfo = "/p";
  // A stem can be shortened for both file kinds or for one: alongside loses its last letter in .ue
  // and .rul, whereas because_of and in_place_of are shortened for .ue and keep their full names
  // for .rul.
  EXPECT_EQ(prep_ue_path("alongside"), "/p/alongsid.ue");
  EXPECT_EQ(prep_rul_path("alongside"), "/p/alongsid.rul");
  EXPECT_EQ(prep_ue_path("because_of"), "/p/beca_of.ue");
  EXPECT_EQ(prep_rul_path("because_of"), "/p/because_of.rul");
  EXPECT_EQ(prep_ue_path("in_place_of"), "/p/in_place.ue");
  EXPECT_EQ(prep_rul_path("in_place_of"), "/p/in_place_of.rul");
  EXPECT_EQ(prep_ue_path("throughout"), "/p/thruout.ue");
  EXPECT_EQ(prep_ue_path("about"), "/p/about.ue");
  // Indexes run from 0 to kPrepCount - 1; the lookup is case-sensitive and gives -1 for an unknown
  // word.
  EXPECT_EQ(prep_index("aboard"), 0);
  EXPECT_EQ(prep_index("without"), kPrepCount - 1);
  EXPECT_EQ(prep_index("About"), -1);
  // Another spelling shares its preposition's place; a near word does not.
  EXPECT_EQ(prep_index("towards"), 75);  // toward
  EXPECT_EQ(prep_index("amongst"), 10);  // among
  EXPECT_EQ(prep_index("from_amongst"), 37);  // from_among
  EXPECT_EQ(prep_index("Towards"), -1);
  EXPECT_EQ(prep_index("toward_"), -1);
}

TEST_F(PrepDataTest, Defaults) {
  // A quoted line selects the preposition to which the following $ and * lines belong, up to the
  // next quoted line.
  file("default.prp",
       "\"about\"\n$ v\n* n n of\n* v n on\n* v n about\n"
       "\"at\"\n$ n\n// a comment line is ignored\n* s r  at\n"
       "\"with\"\n$ s\n");
  load_prep_defaults();
  const PrepDefault &about = prep_default_table[prep_index("about")];
  EXPECT_EQ(about.kind, kPrepKindVerb);
  EXPECT_STREQ(about.text[kNn], "of");
  EXPECT_STREQ(about.text[kVn], "about");  // a later line for the pair replaces the earlier
  EXPECT_EQ(about.text[kVv], nullptr);
  EXPECT_EQ(prep_default_table[prep_index("at")].kind, kPrepKindNoun);
  EXPECT_STREQ(prep_default_table[prep_index("at")].text[kSr], " at");
  EXPECT_EQ(prep_default_table[prep_index("with")].kind, kPrepKindClause);
  EXPECT_EQ(prep_default_table[prep_index("by")].kind, kPrepKindNone);
}

TEST_F(PrepDataTest, DefaultFaultsNameTheLine) {
  struct Case {
    const char *id, *text;
    int line;
    const char *why;
  };
  const Case cases[] = {
      {"unknown-preposition", "\"about\"\n$ v\n\"abut\"\n", 3, "names \"abut\", which is none of the 87 prepositions"},
      {"before-first-preposition", "* n n of\n\"about\"\n", 1, "comes before the first preposition line"},
      {"pair-outside-nine", "\"about\"\n* r n of\n", 2, "has letters that form none of the pairs nn nr nv sn sr sv vn vr vv"},
      {"no-text", "\"about\"\n* n n\n", 2, "should read \"* first second text\""},
      {"short-kind", "\"about\"\n$\n", 2, "should read \"$ k\" with the kind letter n, v or s"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string path = file("default.prp", c.text);
    // Each case stops in the middle of a load, so the pool is set up anew for the next one.
    init_static_pool();
    EXPECT_EQ(failure_of([] { load_prep_defaults(); }).message, line_fault(path, c.line, c.why));
  }
}

TEST_F(PrepDataTest, UsagesAndRules) {
  int about = prep_index("about"), alongside = prep_index("alongside"), because_of = prep_index("because_of");
  file("about.ue", "book(n) about history(n) (a)\nsay(s) about what(r) (b)\n\nthink(v) about going(v) (c)\n"
                   "talk(v) about it(v) (d)\n");
  file("alongsid.ue", "walk(v) alongside river(n) (e)\n");
  file("beca_of.ue", "stop(v) because_of rain(n) (f)\n");
  file("about.rul", "__(v) about time(n) (g)\nask(v) about __(n) (h)\n");
  file("because_of.rul", "__(v) because_of rain(n) (i)\n");
  file("alongsid.rul", "__(v) alongside road(n) (j)\n");
  // Each usage word gets its codes from the hierarchy of its letter.
  dir_.write("hier/hier.nn", "! never matched\nbook 1.2 1.3\n");
  // The verb file's book 9.9 must not reach book(n), which takes its codes from the noun file.
  dir_.write("hier/hier.vb", "! never matched\nbook 9.9\ntalk 5.1\n");
  dir_data_hier = dir_.path() + "/hier";
  load_prep_rules();
  load_prep_usages();
  EXPECT_EQ(usages(about, kNn), "book/history=a");
  EXPECT_EQ(usages(about, kSr), "say/what=b");
  EXPECT_EQ(usages(about, kVv), "talk/it=d think/going=c");  // reverse file order
  EXPECT_EQ(usages(alongside, kVn), "walk/river=e");
  EXPECT_EQ(usages(because_of, kVn), "stop/rain=f");
  const PrepUsage *book = prep_ue_table[about].pair[kNn], *talk = prep_ue_table[about].pair[kVv];
  ASSERT_NE(book->first_hier, nullptr);
  EXPECT_STREQ(book->first_hier->code, "1.3");  // the line's codes in reverse order
  EXPECT_STREQ(book->first_hier->next->code, "1.2");
  EXPECT_EQ(book->first_hier->next->next, nullptr);
  EXPECT_EQ(book->second_hier, nullptr);  // "history" has no codes
  ASSERT_NE(talk->first_hier, nullptr);
  EXPECT_STREQ(talk->first_hier->code, "5.1");
  EXPECT_EQ(talk->second_hier, nullptr);
  // The codes are already in the tables; the global is cleared so that its path does not outlast
  // this test.
  dir_data_hier.clear();
  EXPECT_EQ(rules(about), "ask(v)/__(n)=h __(v)/time(n)=g");
  EXPECT_EQ(rules(because_of), "__(v)/rain(n)=i");
  EXPECT_EQ(rules(alongside), "__(v)/road(n)=j");
  EXPECT_EQ(rules(prep_index("at")), "");  // no file
  EXPECT_EQ(usages(prep_index("at"), kNn), "");
}

TEST_F(PrepDataTest, UsageAndRuleFaultsNameTheLine) {
  // The first line is valid, so the expected 2 shows that the number is the line's place in the
  // file, not a count of faults.
  std::string path = file("about.ue", "book(n) about history(n) (a)\nbook(x) about history(n) (a)\n");
  EXPECT_EQ(failure_of([] { load_prep_usages(); }).message,
            line_fault(path, 2, "has letters that form none of the pairs nn nr nv sn sr sv vn vr vv"));
  path = file("in.rul", "__(v) in morning(n)\n");
  EXPECT_EQ(failure_of([] { load_prep_rules(); }).message,
            line_fault(path, 1, "should read \"first(letter) preposition second(letter) (text)\""));
}

// With no files written, each loader must finish without failing and leave null in the lists and
// texts.
TEST_F(PrepDataTest, MissingFilesGiveEmptyTables) {
  load_prep_defaults();
  load_prep_rules();
  load_prep_usages();
  for (int i = 0; i < kPrepCount; ++i) {
    EXPECT_EQ(prep_default_table[i].kind, kPrepKindNone);
    EXPECT_EQ(prep_rule_table[i], nullptr);
    for (int s = 0; s < kLetterPairCount; ++s) {
      EXPECT_EQ(prep_default_table[i].text[s], nullptr);
      EXPECT_EQ(prep_ue_table[i].pair[s], nullptr);
    }
  }
}

TEST_F(PrepDataTest, TablesComeBackFromTheImage) {
  // "without" has the last index, so the round trip also covers the end of the table.
  file("default.prp", "\"about\"\n$ v\n* n n of\n\"without\"\n$ n\n* v v without\n");
  file("about.ue", "book(n) about history(n) (a)\ntalk(v) about it(v) (d)\n");
  // The shortened stem thruout is used for the rule file too.
  file("thruout.rul", "__(v) throughout year(n) (k)\n");
  dir_.write("hier/hier.nn", "! never matched\nbook 1.2 1.3\nhistory 4.4\n");
  dir_.write("hier/hier.vb", "! never matched\ntalk 5.1\n");
  dir_data_hier = dir_.path() + "/hier";
  expect_round_trip(
      [] {
        load_prep_defaults();
        load_prep_rules();
        load_prep_usages();
      },
      3, dump_prep_tables);
  EXPECT_STREQ(prep_default_table[kPrepCount - 1].text[kVv], "without");
  EXPECT_EQ(rules(prep_index("throughout")), "__(v)/year(n)=k");
  EXPECT_EQ(usages(prep_index("about"), kVv), "talk/it=d");
  EXPECT_STREQ(prep_ue_table[prep_index("about")].pair[kVv]->first_hier->code, "5.1");  // restored codes
  // The bracketed lists are the codes of the first and the second word; 1.2 1.3 in the file
  // appears reversed, as in the loaded list.
  EXPECT_NE(dump_of(dump_prep_tables).find("  about nn book history |a| [1.3 1.2] [4.4]\n"), std::string::npos);
  dir_data_hier.clear();
}

}  // namespace
