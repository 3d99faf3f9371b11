/*
 * Runs short texts through tokenize() and the helpers around it, and compares the words, readings
 * and final mark with what is expected. tokenize() returns a linked list that stops at the first
 * mark closing a clause, and it leaves that mark in the shared variable sentence_mark. Several
 * tests flatten the list into one string with words_of(). Contractions and multiword units depend
 * on list files, which some tests rewrite or point elsewhere. The later tests turn to
 * join_menu_paths(), which edits its text in place, and to category_of_pos(), a plain mapping that
 * needs no fixture.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_tests.h"
#include "tests/lexicon/lexicon_support.h"

using namespace vorlam;
using vorlam_test::words_of;

namespace {

class TokenizerTest : public vorlam_test::LexiconFixture {};

// The fixture has no base dictionary: every word is a guessed noun, so a
// capitalised word runs on into a name with the words after it.
TEST_F(TokenizerTest, ClausesGiveTheirWordsMarksAndFinalMark) {
  // In words, a slash and a number after a word give its mark, the value that the word dump prints
  // as "Mark is": 998 for "Stop", 1 for "!". final_mark is what sentence_mark must hold after the
  // call.
  struct Case {
    const char *id, *input, *words;
    char final_mark;
  };
  // The list ends at the first closing mark, so "What? No." yields nothing of "No.", and a text
  // without such a mark gets a "." word appended. Only the last dot is split off: "Wait..." gives
  // "Wait.." and ".". Letters are cut from a number only when no digit follows them, so "5km"
  // becomes "5 km" but "5b2" stays whole. The ending 'd is settled by the next word: "rather"
  // makes it "would", "better" makes it "had", and before "gone" it stays as it is.
  const Case cases[] = {
      {"colon-comma-number", "He said: yes, 1,000 times.", "He said/998 :/1 yes ,/1 1,000/2 times ./1", '.'},
      {"question-ends-clause", "What? No.", "What/998 ?/1", '?'},
      {"exclamation", "Stop! Now.", "Stop/998 !/1", '!'},
      {"ellipsis", "Wait...", "Wait../998 ./1", '.'},
      {"contraction", "I don't know.", "i do not know ./1", '.'},
      {"unit", "5km", "5/2 km ./1", '.'},
      {"hyphen-stays", "e-mail", "e-mail ./1", '.'},
      {"abbreviation", "U.S.A.", "U.S.A/998 ./1", '.'},
      {"period-appended", "The end", "The end/998 ./1", '.'},
      {"quotes-stay-on-words", "She said \"yes\" twice", "She said \"yes\" twice/998 ./1", '.'},
      {"parentheses-stay-on-words", "It works (mostly).", "It works (mostly)/998 ./1", '.'},
      {"semicolon", "go; stop", "go ;/1 stop ./1", '.'},
      {"colon-in-time-and-word", "at 10:30 a:b", "at 10:30/2 a:b ./1", '.'},
      {"decimal-and-etc", "3.5 cm etc. done", "3.5/2 cm etc. done ./1", '.'},
      {"stray-period-glued", "a . b", "a. b ./1", '.'},
      {"single-mark", "?", "?/1", '?'},
      {"newline-after-period-ends-list", "One.\nTwo.", "one/2 ./1", '.'},
      {"trailing-blanks", "go home \t\n", "go home ./1", '.'},
      {"ordinal", "the 21st", "the 21/23 ./1", '.'},
      {"ordinal-with-comma", "the 1,000th", "the 1,000/23 ./1", '.'},
      {"ordinal-ending-after-letters", "a 12-month 2nd-hand car", "a 12-month/2 2nd-hand/2 car ./1", '.'},
      {"dollar-number", "$5 each", "$5/2 each ./1", '.'},
      {"metres-split", "a 10m wall", "a 10/2 m wall ./1", '.'},
      {"no-unit-after-last-digit", "room 5b2", "room 5b2/2 ./1", '.'},
      {"single-capital-first-word", "A cat", "A cat/998 ./1", '.'},
      {"capital-inside-clause", "we met Tom", "we met Tom/998 ./1", '.'},
      {"pronoun-i", "so I go", "so i go ./1", '.'},
      {"someone-else", "someone else's car", "someone_else's car ./1", '.'},
      {"web-casting", "web casting", "web_casting ./1", '.'},
      {"de-facto", "de facto rule", "de_facto rule ./1", '.'},
      {"vs-and-or", "cats vs. dogs and/or birds", "cats vs dogs and birds ./1", '.'},
      {"multiword-preposition", "we left because of rain", "we left because_of rain ./1", '.'},
      {"multiword-conjunction-3", "call as soon as you can", "call as_soon_as you can ./1", '.'},
      {"d-rather", "I'd rather go", "i would/1000 rather go ./1", '.'},
      {"d-better", "I'd better go", "i had/1000 better go ./1", '.'},
      {"d-undecided", "I'd gone", "i 'd/1000 gone ./1", '.'},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(words_of(tokenize(c.input)), c.words);
    // Must come after the tokenize() call above, which sets the mark; read earlier, it would still
    // be the mark of the row before.
    EXPECT_EQ(sentence_mark, c.final_mark);
  }
}

TEST_F(TokenizerTest, BlankTextGivesNoWords) {
  for (const char *blank : {"", " ", " \t\n  "}) {
    SCOPED_TRACE(blank);
    // A value that blank text cannot produce, so that the '\0' below proves tokenize() cleared the
    // mark and did not just leave it alone.
    sentence_mark = '?';
    EXPECT_EQ(tokenize(blank), nullptr);
    EXPECT_EQ(sentence_mark, '\0');
  }
}

// Each word's end is the start of the next: the first runs from 0 to 1, the second from 1 to 2. A
// name of several written words still takes a single step.
TEST_F(TokenizerTest, WordsAreNumberedInListOrder) {
  int n = 0;
  for (const WordRec *w = tokenize("The end"); w != nullptr; w = w->next, ++n) {
    EXPECT_EQ(w->start, n);
    EXPECT_EQ(w->end, n + 1);
    EXPECT_EQ(w->val, 1);
  }
  EXPECT_EQ(n, 2);  // "The end" is one name: without a base dictionary "end" is a guessed noun
}

TEST_F(TokenizerTest, MarksAndNumbersGetTheirReadings) {
  const WordRec *words = tokenize("21st, 1990s");
  ASSERT_EQ(words_of(words), "21/23 ,/1 1990s/2 ./1");
  // An ordinal loses its ending in both text and lemma ("21st" becomes "21"), and it has one
  // reading, a noun and not a number.
  const RootNode *ordinal = words->readings;
  ASSERT_NE(ordinal, nullptr);
  EXPECT_STREQ(ordinal->lemma, "21");
  EXPECT_EQ(ordinal->pos, kPosNoun);
  EXPECT_EQ(ordinal->next, nullptr);
  const RootNode *comma = words->next->readings;
  ASSERT_NE(comma, nullptr);
  EXPECT_EQ(comma->pos, kPosPunctuation);
  // The type tells punctuation marks apart: 2 for the comma, 1 for the period checked below, 4 for
  // "!" in the dump test.
  EXPECT_EQ(comma->type, 2);
  const RootNode *decade = words->next->next->readings;
  ASSERT_NE(decade, nullptr);
  // Here the word text keeps its "s" and only the lemma drops it, unlike the ordinal, whose text
  // is shortened too.
  EXPECT_STREQ(decade->lemma, "1990");
  EXPECT_EQ(decade->pos, kPosNumber);
  EXPECT_EQ(decade->number, 2);
  EXPECT_EQ(words->next->next->next->readings->type, 1);  // "."
}

// A run without a break longer than a word text is cut into words that fit;
// no character is lost.
TEST_F(TokenizerTest, OverlongRunIsCutIntoWordsThatFit) {
  // The lengths lie around the limit of 127 characters: 127 still fits one word, 128 and 129 need
  // two, and 300 needs three (127 + 127 + 46).
  for (int length : {127, 128, 129, 300}) {
    SCOPED_TRACE(length);
    std::string run(static_cast<std::size_t>(length), 'x');
    std::string joined;
    int count = 0;
    // Stops before the last word, which is the appended "." and no part of the run; counting it
    // would spoil both the joined text and the count.
    for (const WordRec *w = tokenize(run.c_str()); w != nullptr && w->next != nullptr; w = w->next, ++count) {
      EXPECT_LT(std::strlen(w->text), static_cast<std::size_t>(kWordTextSize));
      joined += w->text;
    }
    EXPECT_EQ(joined, run);
    // Rounds length / (kWordTextSize - 1) up, as one byte of each text goes to the terminator.
    // With a size of 128, a run of 300 gives (300 + 126) / 127 = 3.
    EXPECT_EQ(count, (length + kWordTextSize - 2) / (kWordTextSize - 1));
    EXPECT_EQ(sentence_mark, '.');
  }
}

// Joins that would not fit a word text are refused; the words stay apart.
TEST_F(TokenizerTest, JoinsThatWouldNotFitAreRefused) {
  const std::string long_cast = "cast" + std::string(120, 'y');      // "web_" + it: 128 characters
  const std::string fitting_cast = "cast" + std::string(119, 'y');   // 127 characters
  EXPECT_EQ(words_of(tokenize(("web " + long_cast).c_str())), "web " + long_cast + " ./1");
  EXPECT_EQ(words_of(tokenize(("web " + fitting_cast).c_str())), "web_" + fitting_cast + " ./1");

  const std::string word127(127, 'z');
  // A stray period is normally glued to the word before it, but here that would make 128
  // characters. It stays a word of its own, without a mark, and the clause still gets its closing
  // "./1".
  EXPECT_EQ(words_of(tokenize((word127 + " . b").c_str())), word127 + " . b ./1");
}

TEST_F(TokenizerTest, MultiwordUnitsJoinOnlyWhenTheyFit) {
  const std::string a(60, 'p');
  const std::string b(66, 'q');  // a "_" b: 127 characters
  const std::string c(67, 'q');  // 128
  // Both units are listed, so the second pair can stay apart only because of its length, not
  // because the list lacks it.
  write_list("d_prep.dic", a + "_" + b + "\n" + a + "_" + c + "\n");
  EXPECT_EQ(words_of(tokenize((a + " " + b).c_str())), a + "_" + b + " ./1");
  EXPECT_EQ(words_of(tokenize((a + " " + c).c_str())), a + " " + c + " ./1");
}

// A line longer than a short read buffer is compared whole: its tail is not
// a line of its own.
TEST_F(TokenizerTest, MultiwordListsAreReadAsWholeLines) {
  // Read in pieces of 31 characters, the first line would leave "in_spite" looking like an entry,
  // and "in spite" would be joined wrongly. The second line has 33 characters, so it matches only
  // if it is compared in full.
  write_list("d_conj.dic", std::string(31, 'z') + "in_spite\nnotwithstanding_the_circumstances\n");
  EXPECT_EQ(words_of(tokenize("in spite")), "in spite ./1");
  EXPECT_EQ(words_of(tokenize("notwithstanding the circumstances")), "notwithstanding_the_circumstances ./1");
}

TEST_F(TokenizerTest, MissingListsJoinAndExpandNothing) {
  // A path to an absent file and an empty path must both act like an empty list. "I" still becomes
  // "i", since that step needs none of the lists.
  path_abbr_dic = join_path(dir.path(), "none/abbr.dic");
  path_d_prep_dic = "";
  path_d_conj_dic = "";
  EXPECT_EQ(words_of(tokenize("I don't know because of you")), "i don't know because of you ./1");
}

TEST_F(TokenizerTest, DumpUnderSwitch15PrintsTheWordTable) {
  set_debug_flag(kDebugWordDump, true);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  tokenize("Stop!");
  std::string out = testing::internal::GetCapturedStderr();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // standard output carries translations only
  // The switch outlives the call, so it is cleared as soon as the output is taken; left on, the
  // second tokenize() below would dump as well.
  set_debug_flag(kDebugWordDump, false);
  EXPECT_NE(out.find("**********  The Start  **********"), std::string::npos);
  // The word keeps its capital while the reading's lemma is in lower case. The block is searched
  // as one string, which also fixes the order of the fields and the blank lines between them.
  EXPECT_NE(out.find("Word is = Stop\nMark is = 998\nVal is = 1\nVP is = 0\nStart Position is = 0\n"
                     "\n# Analysis Result\n***************   data start   ***************\n\n"
                     "pos is   == NN\n\ncount is == 1\n\nprob is == 1.000000\n\n"
                     "***************   data end   ***************\n\n"
                     "\n***** Root Node *****\n\nlex is = stop\npos is = 1\ntag is = 0\n"
                     "tag1 is = 0\ntype is = 256\nnumber is = 3\nprob is == 1.000000\n$\n"),
            std::string::npos);
  EXPECT_NE(out.find("Word is = !\nMark is = 1\n"), std::string::npos);
  // The block of a punctuation mark has no "number is" line, which the noun's block above does
  // have.
  EXPECT_NE(out.find("lex is = !\npos is = 11\ntag is = 0\ntag1 is = 0\ntype is = 4\nprob is == 1.000000\n$\n"), std::string::npos);
  EXPECT_NE(out.find("**********   The End   **********"), std::string::npos);

  testing::internal::CaptureStdout();
  tokenize("Stop!");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // switch off: no dump
}

TEST_F(TokenizerTest, SingleWordLookupsKeepTheClauseMark) {
  tokenize("Really?");
  ASSERT_EQ(sentence_mark, '?');
  // Without a base dictionary every word is a guessed noun, its one reading
  // certain.
  EXPECT_EQ(best_category_of_word("run"), sym::NOUN);
  EXPECT_EQ(first_reading_is_guess("Smith"), 1);
  // The empty word matters for the next check too: tokenize() on blank text sets the mark to '\0',
  // and that must not reach the clause's "?".
  EXPECT_EQ(best_category_of_word(""), 0);
  EXPECT_EQ(sentence_mark, '?');
}

// A menu path becomes one word before the sentence is divided at its
// dashes; a hyphen in a word, a minus, a dash between clauses and a term
// with its definition at the head of the text are no paths.
TEST_F(TokenizerTest, MenuPathsJoinIntoOneWord) {
  struct Case {
    const char *input, *expect;
    // Number of paths joined, not of dashes: "Format - Cells - Alignment" counts as 1.
    int joined;
  };
  // The path would have 60 + 3 + 70 = 133 characters, more than the 127 a word can hold. The
  // sentence itself fits the buffer below, so the refusal comes from the word limit.
  const std::string too_long = "choose " + std::string(60, 'A') + " - " + std::string(70, 'B') + ".";
  // A lower-case word can belong to a name, as in "Position and Size" or a closing "Save as", but
  // "and click it" after "Open" does not. An en dash is accepted between names and is written as a
  // plain hyphen in the joined word.
  const Case cases[] = {
      {"choose File - Print.", "choose File_-_Print.", 1},
      {"use Format - Cells - Alignment, then close it.", "use Format_-_Cells_-_Alignment, then close it.", 1},
      {"open it (choose Table - Insert - Rows) now", "open it (choose Table_-_Insert_-_Rows) now", 1},
      {"see (Format - Page) and File - New.", "see (Format_-_Page) and File_-_New.", 2},
      {"open Position and Size - Position and Size tab.", "open Position_and_Size_-_Position_and_Size tab.", 1},
      {"choose Edit \xE2\x80\x93 Paste.", "choose Edit_-_Paste.", 1},
      {"choose File - Open and click it.", "choose File_-_Open and click it.", 1},
      {"pick Edit - Save as.", "pick Edit_-_Save_as.", 1},
      {"save it as.", "save it as.", 0},
      {"send an e-mail with the built-in editor.", "send an e-mail with the built-in editor.", 0},
      {"subtract 3 - 4 from it.", "subtract 3 - 4 from it.", 0},
      {"it is large - it takes a while.", "it is large - it takes a while.", 0},
      {"Refresh - Displays the list.", "Refresh - Displays the list.", 0},
      {too_long.c_str(), too_long.c_str(), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.input);
    // join_menu_paths() rewrites its argument, so it gets a writable copy of the row's text.
    char text[512];
    copy_field(text, c.input);
    EXPECT_EQ(join_menu_paths(text, sizeof text), c.joined);
    EXPECT_STREQ(text, c.expect);
  }
  EXPECT_EQ(is_menu_path("File_-_Save_As"), 1);
  EXPECT_EQ(is_menu_path("give_up"), 0);
  // Only the underscores of a menu path turn back into blanks; the one in "give_up" belongs to the
  // word and stays.
  char written[] = "x File_-_Save_As, give_up";
  unjoin_menu_paths(written);
  EXPECT_STREQ(written, "x File - Save As, give_up");
}

TEST(CategoryOfPosTest, MapsPartsOfSpeechToCategories) {
  // Noun classes and numbers share the noun category with plain nouns. The last row shows that a
  // code without a mapping of its own comes back unchanged.
  const int cases[][2] = {{kPosNoun, sym::NOUN},        {kPosVerb, sym::VERB},    {kPosAdjective, sym::ADJ},
                          {kPosAdverb, sym::ADV},       {kPosPronoun, sym::PRON}, {kPosConjunction, sym::CONJ},
                          {kPosPreposition, sym::PREP}, {kPosDeterminer, sym::DET}, {kPosNounClass, sym::NOUN},
                          {kPosNumber, sym::NOUN},      {kPosPunctuation, sym::PUNC}, {98, sym::NCOM},
                          {42, 42}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c[0]);
    EXPECT_EQ(category_of_pos(c[0]), c[1]);
  }
}

}  // namespace
