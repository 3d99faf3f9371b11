/*
 * Builds a small set of dictionary files in a temporary directory and checks what
 * lookup_word_dic() makes of them. The path from word to entry goes through the category, which
 * picks the kind of file, the first letter, which picks the file or its index, and a scan for the
 * quoted head line. The lines below that head then become texts, senses and frames, laid out
 * differently for nouns, verbs, adverbs and prepositions. Later tests call the line reader and the
 * line parsers directly, to check joining, comments and the limits of the records. The fixture
 * must set up pools, code table and paths before any lookup.
 */
#include "engine/lexicon/word_dic.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "tests/support/code_table.h"
#include "tests/support/scrambled_file.h"
#include "tests/support/temp_dir.h"

using namespace vorlam;

namespace {

// Korean letters as the dictionaries store them: one run of the letter code.
std::string K(const std::string &letters) { return "\x0E" + letters + "\x0F"; }
// The user dictionary below spells the words of kApple and kTree in KS C 5601, so these two
// strings are also what its conversion has to produce.
const std::string kApple = K("JaAia"), kTree = K("CaGk"), kBook = K("ObA"), kRun = K("DaFFnDa"),
                  kAt = K("Lf"), kOf = K("Lmn"), kObj = K("LmF"), kPie = K("RaLn");

// A noun dictionary for the letter a: the index lists its first three heads only.
const std::string kNounsA =
    "\"Apple\"\n"
    "( " + K("Ak") + " )\n"
    "\"apple\"\n"
    "% CONCRETE\n"
    "( " + kApple + " )\n"
    "# apple tree : " + kApple + " " + kTree + "\n"
    "# apple pie :\n"
    "   1) " + kApple + " " + kPie + "\n"
    "   2) " + kPie + " // a comment cut off\n"
    "# apples : 1) A 2) B\n"
    "# apples or : \n"
    "# apple of A : [(OBJ A/" + kObj + ") " + kApple + "<NOUN>]\n"
    "* (OBJ A) first star line is a sub-meaning\n"
    "* A (red " + kApple + ") (green " + kTree + ")\n"
    "* ABCDEFGHIJKLMNOPQRSTU (x " + kTree + ")\n"
    "* second meaning\n"
    "* B (y " + kTree + ")\n"
    "\"art\"\n"
    "( " + kBook + " )\n"
    "\"azure\"\n"
    "( " + kTree + " )\n";

// A "vt" or "vi" line sets the first or second text and also decides where the star lines after it
// go. Star lines before any mode line join the first group, so "run" gets two frames there and one
// in the second. "vx" is no known mode and is there to make "rush" fail.
const std::string kVerbsR =
    "\"run\"\n"
    "* " + kRun + " (program " + kBook + ")\n"
    "vt ( " + kRun + " )\n"
    "* " + kRun + " (race " + kBook + ")\n"
    "vi ( " + kRun + " )\n"
    "* " + kRun + " (water " + kTree + ") (~ {+HUMAN})\n"
    "\"rush\"\n"
    "vx ( " + kRun + " )\n";

// This letter gets no index, so finding "just" shows that a scan from the start of the file works
// as well.
const std::string kAdverbsJ =
    "\"just\"\n"
    "( " + kTree + " )\n"
    "* " + kBook + " (now then)\n";

// The NOUN and VERB lines switch the list that the following star lines go into. "by" has a usable
// frame but no '#' line, which is enough for its lookup to fail.
const std::string kPreps =
    "\"at\"\n"
    "NOUN\n"
    "* " + kOf + " (house) (~)\n"
    "VERB\n"
    "** " + kAt + " (~) (TIME)\n"
    "* " + kAt + " (look stare) (~)\n"
    "* " + kAt + " (broken)\n"
    "# at least : " + kTree + "\n"
    "\"by\"\n"
    "VERB\n"
    "* " + kAt + " (~) (~)\n";

// The user dictionary in KS C 5601: 사과 is BBE7 B0FA, 나무 B3AA B9AB.
const std::string kUserDic =
    "<apple>\n"
    "apple:\xBB\xE7\xB0\xFA\n"
    "apple tree:\xBB\xE7\xB0\xFA \xB3\xAA\xB9\xAB\n"
    "\n"
    "<bad>\n"
    "bad:\x81\x20\n"
    "bad line two:\xB3\xAA\xB9\xAB\n"
    "\n";

class WordDicTest : public ::testing::Test {
 protected:
  // The order matters: the static pool is made first, then the code table that it would clear, and
  // the letter index is read only after its file has been written.
  void SetUp() override {
    memory_size = 0;
    init_static_pool();
    vorlam_test::use_code_table();  // after the new pool, which clears it
    init_sent_pool();
    // Lookups build file names from this directory, so the names written below must keep the
    // pattern of "dic", letter and category ending; prepositions share one file without a letter.
    dir_data_dic = dir_.path() + "/mirvo-data";
    path_dic_chr = dir_data_dic + "/dic.chr";
    vorlam_test::write_scrambled(dir_, "mirvo-data/dica.nn", kNounsA);
    vorlam_test::write_scrambled(dir_, "mirvo-data/dicr.vb", kVerbsR);
    vorlam_test::write_scrambled(dir_, "mirvo-data/dicj.adv", kAdverbsJ);
    vorlam_test::write_scrambled(dir_, "mirvo-data/dic.prp", kPreps);
    // Each index line is a head word and the byte offset of its quoted head line in the plain
    // text. The heads are in byte order, capitals first, and "azure" is left out on purpose so
    // that one lookup has to do without an entry.
    std::string index;
    for (const char *key : {"Apple", "apple", "art"})
      index += std::string(key) + " " + std::to_string(kNounsA.find("\"" + std::string(key) + "\"\n")) + "\n";
    // Column 0 is the letter a. Only this cell is filled, so the other letters and categories run
    // without an index.
    letter_indexes[kNn][0] = read_letter_index(dir_.write("mirvo-data/indexa.nn", index).c_str());
    copy_field(user_dic_path, dir_.write("user.dic", kUserDic).c_str());
  }
  // The index cell and the paths outlive the fixture object; clearing them keeps a later test from
  // looking for files in this test's directory.
  void TearDown() override {
    release_sent_pool();
    letter_indexes[kNn][0] = nullptr;
    user_dic_path[0] = '\0';
    dir_data_dic.clear();
    path_dic_chr.clear();
  }

  static constexpr int kNn = 4;  // the noun row of the letter indexes
  vorlam_test::TempDir dir_;
};

// A std::string must not be built from a null pointer, so a missing text becomes "(null)" and
// shows up as a failed comparison instead of a crash.
std::string s_or_null(const char *s) { return s != nullptr ? s : "(null)"; }

TEST_F(WordDicTest, FindsEntriesWhereverTheScanStarts) {
  // A null text1 marks a row whose lookup must return null.
  struct Case { const char *id, *word; int category; const char *text1; };
  const Case cases[] = {
      {"through-index", "apple", sym::NOUN, "apple"},
      {"after-last-index-entry", "azure", sym::NOUN, "azure"},
      {"capital-is-another-key", "Apple", sym::NOUN, "Apple"},
      {"letter-without-index", "just", sym::ADV, "just"},
      {"not-there", "apricot", sym::NOUN, nullptr},
      {"not-a-letter", "1apple", sym::NOUN, nullptr},
      {"no-file", "zebra", sym::NOUN, nullptr},
      {"category-without-dictionary", "apple", 999, nullptr},
  };
  const std::string expect_text[] = {"apple", "azure", "Apple", "just"};
  // Expected texts of the successful rows only, in their order in the table: a new row that finds
  // an entry needs its text at the matching place here.
  const std::string texts[] = {kApple, kTree, K("Ak"), kTree};
  int found = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    DictEntry *e = lookup_word_dic(c.word, c.category, nullptr);
    if (c.text1 == nullptr) {
      EXPECT_EQ(e, nullptr);
      continue;
    }
    ASSERT_NE(e, nullptr);
    EXPECT_STREQ(e->headword, c.word);
    // found moves on only for rows that reach this line; rows expecting null leave it alone
    // through the continue above.
    EXPECT_EQ(s_or_null(e->text1), texts[found++]);
  }
  // An offset of 0 means a scan from the start of the file, so a word that the index cannot place
  // is still found if it is there. The search for "apple" with its quotes skips the capitalised
  // head, which differs in case.
  EXPECT_EQ(dic_index_offset("apple", "nn"), static_cast<long>(kNounsA.find("\"apple\"")));
  EXPECT_EQ(dic_index_offset("azure", "nn"), 0);  // after the last entry: from the start
  EXPECT_EQ(dic_index_offset("AAA", "nn"), 0);    // before the first
  EXPECT_EQ(dic_index_offset("just", "adv"), 0);  // no index for j
}

TEST_F(WordDicTest, SenseLinesTheirItemsAndSubMeanings) {
  ParseNode *node = new_parse_node();
  DictEntry *e = lookup_word_dic("apple", sym::NOUN, node);
  ASSERT_NE(e, nullptr);
  // The "% CONCRETE" line is not kept as a sense: it marks the node passed in, which is why this
  // lookup gives a real node where others pass null.
  EXPECT_TRUE(test_indic(node, symbol_code("CONCRETE")));
  std::vector<const DictSense *> s;
  for (const DictSense *x = e->senses; x != nullptr; x = x->next) s.push_back(x);
  ASSERT_EQ(s.size(), 5u);
  // One item; continued '#' lines with a "//" cut; numbered items; an empty list.
  EXPECT_STREQ(s[0]->head, "apple tree");
  EXPECT_EQ(s_or_null(s[0]->item_text[0]), kApple + " " + kTree);
  EXPECT_EQ(s[0]->item_text[1], nullptr);
  EXPECT_STREQ(s[1]->head, "apple pie");
  EXPECT_EQ(s_or_null(s[1]->item_text[0]), kApple + " " + kPie);
  // The comment and the blank before it are both gone from the second item.
  EXPECT_EQ(s_or_null(s[1]->item_text[1]), kPie);
  EXPECT_EQ(s[1]->item_text[2], nullptr);
  EXPECT_EQ(s_or_null(s[2]->item_text[0]), "A");
  EXPECT_EQ(s_or_null(s[2]->item_text[1]), "B");
  // A sense line with nothing after its colon still gives one item, an empty text and not a null
  // pointer.
  EXPECT_EQ(s_or_null(s[3]->item_text[0]), "");
  EXPECT_EQ(s[3]->item_text[1], nullptr);
  // The structured target is parsed; the first '*' line is a sub-meaning
  // although its second word begins with '('; a pair line whose head does
  // not fit is left out and not counted.
  const DictSense *idiom = s[4];
  ASSERT_NE(idiom->item_fword[0], nullptr);
  EXPECT_EQ(idiom->has_sub, 1);
  // Of the five star lines two are meanings and three are pair lines. "A" belongs to the first
  // meaning and "B" to the second, while the head of 21 letters is dropped, which leaves one pair
  // line for each.
  ASSERT_EQ(idiom->meaning_count, 2);
  // A meaning line keeps the text that the fword reader normalised.
  EXPECT_STREQ(idiom->meaning_text[0], " A  first star line is a sub-meaning");
  EXPECT_STREQ(idiom->meaning_text[1], "second meaning");
  EXPECT_EQ(idiom->pair_count[0], 1);
  EXPECT_EQ(idiom->pair_count[1], 1);
  int pairs = 0;
  for (const DictPairLine *p = idiom->pairs; p != nullptr; p = p->next) ++pairs;
  // The pair lines of all meanings hang in one list, so its length must equal the sum of the
  // counts; a dropped line that was still counted would show here.
  EXPECT_EQ(pairs, idiom->pair_count[0] + idiom->pair_count[1]);
  ASSERT_NE(idiom->pairs, nullptr);
  // A pair line holds its head and then one English and one Korean text per bracket, so "(red ...)
  // (green ...)" gives two pairs under "A".
  EXPECT_STREQ(idiom->pairs->head, "A");
  ASSERT_EQ(idiom->pairs->pair_count, 2);
  EXPECT_STREQ(idiom->pairs->english[1], "green");
  EXPECT_EQ(std::string(idiom->pairs->korean[1]), kTree);
}

TEST_F(WordDicTest, VerbFramesFollowTheirModeLine) {
  DictEntry *e = lookup_word_dic("run", sym::VERB, nullptr);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(s_or_null(e->text1), kRun);
  EXPECT_EQ(s_or_null(e->text2), kRun);
  ASSERT_NE(e->frames1, nullptr);
  EXPECT_STREQ(e->frames1->first[0], "program");  // before any mode line
  ASSERT_NE(e->frames1->next, nullptr);
  EXPECT_STREQ(e->frames1->next->first[0], "race");
  EXPECT_EQ(e->frames1->next->next, nullptr);
  ASSERT_NE(e->frames2, nullptr);
  // Each bracket of a verb frame gives one pair, split at the first blank: "~" and "{+HUMAN}" come
  // from the second one.
  ASSERT_EQ(e->frames2->pair_count, 2);
  EXPECT_STREQ(e->frames2->first[0], "water");
  EXPECT_EQ(std::string(e->frames2->second[0]), kTree);
  EXPECT_STREQ(e->frames2->first[1], "~");
  EXPECT_STREQ(e->frames2->second[1], "{+HUMAN}");
  // An unknown mode line makes the whole lookup fail.
  EXPECT_EQ(lookup_word_dic("rush", sym::VERB, nullptr), nullptr);
  // An adverb frame keeps single words.
  DictEntry *adv = lookup_word_dic("just", sym::ADV, nullptr);
  ASSERT_NE(adv, nullptr);
  ASSERT_NE(adv->frames1, nullptr);
  // Here the count is of words, not brackets: the single group "(now then)" gives two entries,
  // both in first.
  ASSERT_EQ(adv->frames1->pair_count, 2);
  EXPECT_STREQ(adv->frames1->first[0], "now");
  EXPECT_STREQ(adv->frames1->first[1], "then");
}

TEST_F(WordDicTest, PrepositionEntryHasNounAndVerbFrames) {
  DictEntry *e = lookup_word_dic("at", sym::PREP, nullptr);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->prep, nullptr);
  const PrepFrame *n = e->prep->noun_frames;
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(std::string(n->head), kOf);
  EXPECT_EQ(n->next, nullptr);
  const PrepFrame *v = e->prep->verb_frames;
  ASSERT_NE(v, nullptr);
  // Two stars set the flag and one star leaves it at 0; the frames keep the order of the file.
  EXPECT_EQ(v->double_star, 1);
  ASSERT_EQ(v->second_count, 1);
  EXPECT_STREQ(v->second[0], "TIME");
  ASSERT_NE(v->next, nullptr);
  EXPECT_EQ(v->next->double_star, 0);
  // The words inside one bracket are stored one by one, so "(look stare)" counts as two in the
  // first group.
  ASSERT_EQ(v->next->first_count, 2);
  EXPECT_STREQ(v->next->first[1], "stare");
  EXPECT_EQ(v->next->next, nullptr);  // the frame lacking its second group is left out
  ASSERT_NE(e->prep->senses, nullptr);
  EXPECT_STREQ(e->prep->senses->head, "at least");
  // Without a '#' sense a preposition is not found.
  EXPECT_EQ(lookup_word_dic("by", sym::PREP, nullptr), nullptr);
}

TEST_F(WordDicTest, UserDictionaryGroupsAreConvertedAndBadLinesSkipped) {
  DictEntry *e = lookup_word_dic("apple", sym::USER_DIC_CATEGORY, nullptr);
  ASSERT_NE(e, nullptr);
  ASSERT_NE(e->senses, nullptr);
  EXPECT_STREQ(e->senses->head, "apple");
  EXPECT_EQ(s_or_null(e->senses->item_text[0]), kApple);
  ASSERT_NE(e->senses->next, nullptr);
  EXPECT_STREQ(e->senses->next->head, "apple tree");
  EXPECT_EQ(s_or_null(e->senses->next->item_text[0]), kApple + " " + kTree);
  // The group ends before the next head line, so nothing from "<bad>" may turn up here.
  EXPECT_EQ(e->senses->next->next, nullptr);

  // The message is written during the lookup, so the capture has to surround that call.
  testing::internal::CaptureStderr();
  DictEntry *bad = lookup_word_dic("bad", sym::USER_DIC_CATEGORY, nullptr);
  std::string messages = testing::internal::GetCapturedStderr();
  ASSERT_NE(bad, nullptr);
  ASSERT_NE(bad->senses, nullptr);
  EXPECT_STREQ(bad->senses->head, "bad line two");
  EXPECT_EQ(bad->senses->next, nullptr);
  EXPECT_EQ(messages, std::string(user_dic_path) + ":6: not KS C 5601 text; line skipped\n");
}

TEST_F(WordDicTest, LogicalLinesJoinSenseLinesAndCutComments) {
  std::string text = "# a :\n  one\n  two // gone\n* next\n\"b\"\n";
  vorlam_test::write_scrambled(dir_, "lines.dic", text);
  // One reader serves all the calls. Only the line after a sense line shows that it is over, and
  // that line must still come back from the next call.
  DicReader in{};
  in.file = open_data_file((dir_.path() + "/lines.dic").c_str(), 1);
  ASSERT_NE(in.file, nullptr);
  char line[kDicLineSize];
  ASSERT_TRUE(read_dic_line(line, sizeof line, &in, sym::NOUN));
  // Each line end turns into a blank: "# a :" and "  one" are joined with three blanks between
  // them, one for the line end and two from the indentation.
  EXPECT_STREQ(line, "# a :   one   two ");
  ASSERT_TRUE(read_dic_line(line, sizeof line, &in, sym::NOUN));
  EXPECT_STREQ(line, "* next ");
  ASSERT_TRUE(read_dic_line(line, sizeof line, &in, sym::NOUN));
  EXPECT_STREQ(line, "\"b\" ");
  EXPECT_FALSE(read_dic_line(line, sizeof line, &in, sym::NOUN));
}

// What a record cannot hold is left out, never written past its arrays.
TEST_F(WordDicTest, LimitsOfTheRecordsAreKept) {
  // Six items are offered, and the fifth must still be intact once the sixth has been left out.
  std::string six = "# w : 1) a 2) b 3) c 4) d 5) e 6) f";
  DictSense *s = parse_sense_line(six.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_STREQ(s->item_text[4], "e");
  EXPECT_EQ(parse_sense_line("# no colon here"), nullptr);
  EXPECT_EQ(parse_sense_line("   "), nullptr);

  // The first argument is the slot of the meaning, so the slots 0 to kSenseMeanings - 1 succeed
  // and the next one is refused. Refused lines leave meaning_count as it was, which the check
  // after them confirms.
  for (int k = 0; k < kSenseMeanings; ++k) EXPECT_EQ(parse_sub_meaning_line(k, "* m", s), 1);
  EXPECT_EQ(parse_sub_meaning_line(kSenseMeanings, "* m", s), 0);
  EXPECT_EQ(parse_sub_meaning_line(0, "*", s), 0);  // nothing after the star
  EXPECT_EQ(s->meaning_count, kSenseMeanings);

  std::string groups = "* H";
  // Fills a line with exactly as many groups as a frame holds. One group more makes both parsers
  // reject the whole line; they do not return a shortened record.
  for (int g = 0; g < kFrameGroups; ++g) groups += " (w" + std::to_string(g) + " " + kTree + ")";
  DictFrame *f = parse_frame_line(groups.c_str());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->pair_count, kFrameGroups);
  EXPECT_EQ(parse_frame_line((groups + " (x " + kTree + ")").c_str()), nullptr);
  EXPECT_EQ(parse_pair_line((groups + " (x " + kTree + ")").c_str()), nullptr);
  EXPECT_EQ(parse_frame_line("* (w x)"), nullptr);  // no head
  // The longest head that is accepted; the next line adds one letter and is refused.
  EXPECT_NE(parse_pair_line("* ABCDEFGHIJKLMNOPQRS (x y)"), nullptr);  // 19 characters
  EXPECT_EQ(parse_pair_line("* ABCDEFGHIJKLMNOPQRST (x y)"), nullptr);
  // One or two stars are valid in front of a preposition frame, as in the "at" entry, but a run of
  // eight is not.
  EXPECT_EQ(parse_prep_frame_line("******** h (a) (b)"), nullptr);
}

// The word is copied out and the text is shortened in place to what follows. Blanks before the
// first word and between it and the rest are dropped, so "  one two three" leaves "two three", and
// empty text gives two empty strings.
TEST(TakeFirstWordTest, SplitsOffTheFirstWord) {
  struct Case { const char *id, *text, *word, *rest; };
  const Case cases[] = {
      {"two-words", "  one two three", "one", "two three"},
      {"one-word", "one", "one", ""},
      {"empty", "", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char text[64], word[64];
    copy_field(text, c.text);
    take_first_word(text, word, sizeof word);
    EXPECT_STREQ(word, c.word);
    EXPECT_STREQ(text, c.rest);
  }
}

}  // namespace
