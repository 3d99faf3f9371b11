// The sentence splitter with a small word list in place of the base dictionary.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/page.h"
#include "tests/support/temp_dir.h"

namespace {

// Matches the exact spelling: "the" is in the list, "The" and "Rains" are not. The cases that
// expect a sentence to end before "The end." or "Rains came." therefore need the splitter itself
// to try other forms of a word, such as "the" and "rain".
bool small_dictionary(const std::string &word) {
  static const std::set<std::string> kWords = {"the", "we", "it", "rain", "Kennedy", "he", "then"};
  return kWords.count(word) > 0;
}

struct Case {
  const char *id, *input, *expect;
};

// A finished sentence is expected with a newline after it; text left over without a closing stop
// gets a blank instead, as in "Fine " and "(see the note ". The capital-before cases differ only
// in what follows "Smith.": "The" and "Rains" lead back to listed words and end the sentence,
// "Jones" does not.
TEST(SplitSentences, EndsSentencesAsTheSplitterAlwaysHas) {
  const Case cases[] = {
      {"empty", "", ""},
      {"blanks", "  \n\t ", ""},
      {"abbreviation-before-name", "Mr. Smith came. He left.", "Mr. Smith came.\nHe left.\n"},
      {"etc-before-small-word", "We bought milk etc. and bread.", "We bought milk etc.\nand bread.\n"},
      {"title-and-last-word", "We met Dr. Brown.", "We met Dr. Brown.\n"},
      {"capital-before-dictionary-word", "I saw Smith. The end.", "I saw Smith.\nThe end.\n"},
      {"capital-before-name", "I saw Smith. Jones came.", "I saw Smith. Jones came.\n"},
      {"capital-before-plural-word", "I saw Smith. Rains came.", "I saw Smith.\nRains came.\n"},
      {"question-and-exclamation", "Really? Yes! Fine", "Really?\nYes!\nFine "},
      {"backquote-quotation", "``Hello there,'' he said.", "\"Hello there\", he said.\n"},
      {"backquote-quotation-ends", "He said ``Go home.'' Then left.", "He said \"Go home\".\nThen left.\n"},
      {"one-word-quotation", "A ``word'' here.", "A word here.\n"},
      {"double-quotes-hold", "He said \"Go home. Now.\" Then left.", "He said \"Go home. Now.\"\nThen left.\n"},
      {"bar-on-its-own-line", "Home | About | Contact", "Home \n|\n About \n|\n Contact "},
      {"unclosed-bracket", "(see the note", "(see the note "},
      {"bracket-holds", "(It rains. Really.) We stay.", "(It rains. Really.) We stay.\n"},
      {"abbreviation-us", "He lives in the U.S. now.", "He lives in the U.S. now.\n"},
      {"lone-less-than", "1 < 2. The end.", "1 < 2.\nThe end.\n"},
      {"dollar-end", "It costs $5. We pay.", "It costs $5.\nWe pay.\n"},
  };
  for (const Case &c : cases) {
    // Failures in the loop carry the case's id, and EXPECT_EQ lets the remaining cases run after
    // one has failed.
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::split_sentences(c.input, small_dictionary), c.expect);
  }
}

TEST(SplitSentences, AnInitialBeforeANameEndsNoSentence) {
  // "Kennedy" is a word of the real base dictionary; "F." is an initial all the same.
  EXPECT_EQ(vorlam::split_sentences("John F. Kennedy was president. He won.", small_dictionary),
            "John F. Kennedy was president.\nHe won.\n");
  // A capitalised word of more letters before a dictionary word still ends one.
  EXPECT_EQ(vorlam::split_sentences("We met Fred. Kennedy came.", small_dictionary), "We met Fred.\nKennedy came.\n");
}

TEST(SplitSentences, HasNoLimitOnWordsOrText) {
  std::string word(5000, 'x'), text;
  // Each round adds ten bytes, so the text grows to 200,000 bytes and ends in a blank; that last
  // blank must not add a sentence to the 20,000 counted below.
  for (int i = 0; i < 20000; ++i) text += "It rains. ";
  EXPECT_EQ(vorlam::split_sentences(word + " ends.", small_dictionary), word + " ends.\n");
  std::string out = vorlam::split_sentences(text, small_dictionary);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 20000);
}

// The closing stop is part of an abbreviation, so "Mr" and "U.S" do not match. "etc." has to stay
// out, or the etc-before-small-word case above would no longer split.
TEST(Abbreviations, AreExactAndCaseSensitive) {
  for (const char *w : {"Mr.", "U.S.", "vs.", "Sept.", "a.m.", "Okla."}) EXPECT_TRUE(vorlam::is_abbreviation(w)) << w;
  for (const char *w : {"mr.", "Mr", "etc.", "", "U.S"}) EXPECT_FALSE(vorlam::is_abbreviation(w)) << w;
}

TEST(BaseWords, FindsWordsThroughTheIndex) {
  vorlam_test::TempDir dir;
  // Lines are in byte order: apostrophe, capitals, then small letters. The index gives its entry
  // count, then words with the byte offset of their lines, here "Kennedy 15" and "cherry 42".
  std::string dic = "'ll,2\nAachen,1\nKennedy,1\napple,1\nbanana,1\ncherry,1;3\nthe,8\nzoo,1\n";
  // Offsets of "Kennedy" and "cherry".
  std::string idx = "2\nKennedy " + std::to_string(dic.find("Kennedy")) + "\ncherry " + std::to_string(dic.find("cherry")) + "\n";
  vorlam::BaseWords words;
  std::string error;
  ASSERT_TRUE(words.open(dir.write("base.dic", dic), dir.write("base.idx", idx), error)) << error;
  // "'ll" and "Aachen" sort before the first index entry, and "zoo" lies well after the last one,
  // so both ends of the index are searched. The misses below include bare beginnings of words,
  // "app" and "Aa".
  for (const char *w : {"'ll", "Aachen", "Kennedy", "apple", "cherry", "the", "zoo"}) EXPECT_TRUE(words.contains(w)) << w;
  for (const char *w : {"kennedy", "app", "cherries", "", "zzz", "Aa"}) EXPECT_FALSE(words.contains(w)) << w;
}

TEST(BaseWords, ReportsMissingAndBadFiles) {
  vorlam_test::TempDir dir;
  // One object goes through three failing opens in a row; after the first, a lookup must answer
  // false.
  vorlam::BaseWords words;
  std::string error;
  EXPECT_FALSE(words.open(dir.path() + "/none.dic", dir.path() + "/none.idx", error));
  EXPECT_NE(error.find("none.dic"), std::string::npos);
  EXPECT_FALSE(words.contains("the"));
  std::string dic = dir.write("base.dic", "the,8\n");
  EXPECT_FALSE(words.open(dic, dir.write("bad.idx", "1\nnooffset\n"), error));
  EXPECT_EQ(error, dir.path() + "/bad.idx:2: no word and offset");
  EXPECT_FALSE(words.open(dic, dir.write("unsorted.idx", "2\nzoo 0\napple 0\n"), error));
  EXPECT_NE(error.find("not sorted"), std::string::npos);
}

}  // namespace
