#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "tests/lexicon/hand_readings.h"
#include "tests/lexicon/lexicon_support.h"

using namespace vorlam;
using vorlam_test::hand_clause;
using vorlam_test::HandLexicon;
using vorlam_test::words_and_lemmas;

namespace {

const HandLexicon kLexicon = {
    {"one", {{"one", kPosNumber}, {"one", kPosPronoun}}},
    {"two", {{"two", kPosNumber}}},
    {"three", {{"three", kPosNumber}}},
    {"five", {{"five", kPosNumber}}},
    {"twenty", {{"twenty", kPosNumber}}},
    {"first", {{"first", kPosAdjective}, {"first", kPosAdverb}}},
    {"fifth", {{"fifth", kPosAdjective}}},
    {"hundred", {{"hundred", kPosNoun}, {"hundred", kPosAdjective}}},
    {"hundredth", {{"hundredth", kPosAdjective}}},
    {"thousand", {{"thousand", kPosNoun}}},
    {"million", {{"million", kPosNoun}}},
    {"and", {{"and", kPosConjunction}}},
    {"a", {{"a", kPosDeterminer}}},
    {"the", {{"the", kPosDeterminer}}},
    {"we", {{"we", kPosPronoun}}},
    {"he", {{"he", kPosPronoun}}},
    {"saw", {{"see", kPosVerb, 3}, {"saw", kPosNoun}}},
    {"on", {{"on", kPosPreposition}}},
    {"in", {{"in", kPosPreposition}}},
    {"is", {{"be", kPosVerb, 4}}},
    {"may", {{"may", kPosVerb, 40, 1}}},
    {"go", {{"go", kPosVerb, 40}}},
    {"new", {{"new", kPosAdjective}}},
    {"gave", {{"give", kPosVerb, 3}}},
    {"came", {{"come", kPosVerb, 3}}},
    {"look", {{"look", kPosNoun}, {"look", kPosVerb, 40}}},
    {"up", {{"up", kPosAdverb}, {"up", kPosPreposition}}},
    {"after", {{"after", kPosPreposition}}},
    {"more", {{"more", kPosAdjective}}},
    {"most", {{"most", kPosAdjective}}},
    {"beautiful", {{"beautiful", kPosAdjective}}},
    {"quickly", {{"quickly", kPosAdverb}}},
    {"water", {{"water", kPosNoun}, {"water", kPosVerb, 40}}},
    {"walk", {{"walk", kPosNoun}, {"walk", kPosVerb, 40}}},
    {"running", {{"running", kPosNoun}, {"run", kPosVerb, 16}}},
    {"going", {{"go", kPosVerb, 16}}},
    {"john's", {{"John", kPosNoun, 1}}},
    {"left", {{"leave", kPosVerb, 3}}},
    {"physics", {{"physic", kPosNoun}}},
    {"need", {{"need", kPosVerb, 40}}},
    {"'s", {{"be", kPosVerb, 6}}},
    {"ought", {{"ought", kPosVerb, 40, 1}}},
    {"only", {{"only", kPosAdverb}}},
    {"not", {{"not", kPosAdverb}}},
    {"to", {{"to", kPosPreposition}}},
    {"fish", {{"fish", kPosNoun}, {"fish", kPosVerb, 40}, {"fish", kPosNoun}, {"fish", kPosVerb, 4}}},
    {"file", {{"file", kPosNoun}, {"file", kPosVerb, 40}}},
    {"sign", {{"sign", kPosNoun}, {"sign", kPosVerb, 40}}},
    {"open", {{"open", kPosVerb, 40}, {"open", kPosAdjective}}},
    {"let", {{"let", kPosVerb, 40}}},
    {"her", {{"her", kPosDeterminer}, {"she", kPosPronoun}}},
    {"all", {{"all", kPosDeterminer}}},
    {"that", {{"that", kPosDeterminer}, {"that", kPosPronoun}}},
    {"students", {{"student", kPosNoun, 0, 0, 2}}},
    {"user", {{"user", kPosNoun, 0, 0, 1}}},
    {"logs", {{"log", kPosNoun, 0, 0, 2}, {"log", kPosVerb, 4}}},
    {"named", {{"name", kPosVerb, 3}}},
    {"box", {{"box", kPosNoun, 0, 0, 1}, {"box", kPosVerb, 40}}},
    {"check", {{"check", kPosNoun, 0, 0, 1}, {"check", kPosVerb, 40}}},
    {"can", {{"can", kPosNoun, 0, 0, 1}, {"can", kPosVerb, 40, 1}}},
    {"does", {{"do", kPosVerb, 4}}},
    {"was", {{"be", kPosVerb, 2}}},
    {"they", {{"they", kPosPronoun}}},
    {"shut", {{"shut", kPosVerb, 40}, {"shut", kPosAdjective}, {"shut", kPosVerb, 3}}},
    {"set", {{"set", kPosVerb, 40}, {"set", kPosNoun, 0, 0, 1}, {"set", kPosVerb, 3}}},
    {"see", {{"see", kPosVerb, 40}}},
    {"has", {{"have", kPosVerb, 4}}},
    {"added", {{"add", kPosVerb, 3}}},
    {"get", {{"get", kPosVerb, 40}}},
    {"rid", {{"rid", kPosVerb, 3}}},
    {"of", {{"of", kPosPreposition}}},
    {"list", {{"list", kPosNoun}, {"list", kPosVerb, 40}}},
    {"second", {{"second", kPosNoun}, {"second", kPosAdjective}, {"second", kPosAdverb}, {"second", kPosVerb, 40}}},
    {"seconds", {{"second", kPosNoun}, {"second", kPosVerb, 4}}},
    {"wait", {{"wait", kPosVerb, 40}, {"wait", kPosNoun}}},
    {"ago", {{"ago", kPosAdjective}, {"ago", kPosAdverb}}},
    {"chance", {{"chance", kPosNoun}}},
    {"smaller", {{"small", kPosAdjective}, {"small", kPosAdverb}}},
    {"slightly", {{"slightly", kPosAdverb}}},
    {"then", {{"then", kPosAdverb}, {"then", kPosAdjective}}},
    {"please", {{"please", kPosVerb, 40}, {"please", kPosAdverb}}},
};

class GroupingTest : public vorlam_test::LexiconFixture {
 public:
  std::string grouped(const char *text) { return words_and_lemmas(group_words(hand_clause(text, kLexicon))); }
};

struct Case {
  const char *id, *input, *expect;
};

void run_cases(GroupingTest &t, const Case *begin, const Case *end, std::string (GroupingTest::*grouped)(const char *)) {
  for (const Case *c = begin; c != end; ++c) {
    SCOPED_TRACE(c->id);
    EXPECT_EQ((t.*grouped)(c->input), c->expect);
  }
}

TEST_F(GroupingTest, NumberWords) {
  const Case cases[] = {
      {"hundred-and", "two hundred and five.", "two hundred five/2 | ./1"},
      {"one-hundred-and", "one hundred and five.", "hundred five/2 | ./1"},
      {"one-hundred", "one hundred men.", "hundred/2 | men | ./1"},
      {"two-hundred", "two hundred men.", "two hundred/2 | men | ./1"},
      {"and-without-number", "two hundred and more.", "two hundred/2 | and | more | ./1"},
      {"a-hundred", "a hundred.", "hundred/22=100 | ./1"},
      {"a-thousand", "a thousand.", "thousand/22=1000 | ./1"},
      {"a-million", "a million.", "million/22=1000000 | ./1"},
      {"two-thousand", "two thousand.", "two thousand/2 | ./1"},
      {"thousands-and-hundreds", "two thousand three hundred.", "two thousand three hundred/2 | ./1"},
      {"tens-units", "twenty one.", "twenty one/2 | ./1"},
      {"tens-ordinal", "twenty first.", "twenty first/23=twenty one | ./1"},
      {"unit-ordinal", "the fifth.", "the | fifth/23 | ./1"},
      {"magnitude-ordinal", "the two hundredth.", "the | two hundredth/23 | ./1"},
      {"counting", "one two.", "one | two | ./1"},
      {"digits-with-comma", "1,000 men.", "1,000/2 | men | ./1"},
      {"decimal", "3.5 m.", "3.5/2 | m | ./1"},
      {"mixed-fraction", "3 1/2 cups.", "3 1/2/2 | cups | ./1"},
      {"digit-ordinal", "the 5th.", "the | 5/23 | ./1"},
  };
  run_cases(*this, std::begin(cases), std::end(cases), &GroupingTest::grouped);
}

TEST_F(GroupingTest, JoinedNumbersAreNumbersWithOneReading) {
  const WordRec *w = group_words(hand_clause("one hundred and five.", kLexicon));
  ASSERT_NE(w->readings, nullptr);
  EXPECT_EQ(w->readings->pos, kPosNumber);
  EXPECT_EQ(w->readings->next, nullptr);
  EXPECT_EQ(w->start, 0);
  EXPECT_EQ(w->next->start, 1);
  EXPECT_EQ(w->next->end, 2);
}

// "seconds", and "second" after a cardinal or after "a" with no noun to
// count, are the unit of time, a noun and no ordinal: "one second" is no
// number of its own ("one two"); after a tens word, or before its noun after
// "a" (also past a comma or an adverb before the noun's adjective),
// "second" stays the ordinal.
TEST_F(GroupingTest, SecondsAfterANumberAreTheUnitOfTime) {
  const Case cases[] = {
      {"word-cardinal", "one second.", "one/2 | second | ./1"},
      {"digits", "30 second.", "30/2 | second | ./1"},
      {"plural", "two seconds.", "two/2 | seconds=second | ./1"},
      {"tens-ordinal", "twenty second.", "twenty second/23=twenty two | ./1"},
      {"ordinal", "the second.", "the | second/23 | ./1"},
      {"article-alone", "wait a second.", "wait | a | second | ./1"},
      {"article-then-when", "a second ago.", "a | second | ago | ./1"},
      {"article-before-noun", "a second chance.", "a | second/23 | chance | ./1"},
      {"article-before-adjective", "a second new file.", "a | second/23 | new | file | ./1"},
      {"article-comma-adjective", "a second, smaller file.", "a | second/23 | ,/1 | smaller=small | file | ./1"},
      {"article-adverb-adjective", "a second slightly smaller file.", "a | second/23 | slightly | smaller=small | file | ./1"},
      {"article-adverb-adjectives", "a second slightly smaller new file.",
       "a | second/23 | slightly | smaller=small | new | file | ./1"},
      {"article-comma-adverb", "wait a second, then file.", "wait | a | second | ,/1 | then | file | ./1"},
      {"article-comma-no-noun", "wait a second, please.", "wait | a | second | ,/1 | please | ./1"},
  };
  run_cases(*this, std::begin(cases), std::end(cases), &GroupingTest::grouped);
  for (const char *text : {"one second.", "two seconds.", "seconds.", "a second."}) {
    SCOPED_TRACE(text);
    const WordRec *w = group_words(hand_clause(text, kLexicon));
    if (w->next->next != nullptr) w = w->next;
    ASSERT_NE(w->readings, nullptr);
    EXPECT_EQ(w->readings->pos, kPosNoun);
    EXPECT_EQ(w->readings->next, nullptr);
    EXPECT_TRUE(is_time_second(w));
  }
  EXPECT_FALSE(is_time_second(group_words(hand_clause("the second.", kLexicon))->next));
  // Before its noun "a second" is only the ordinal adjective (its noun
  // reading comes first), so that no parse takes it for a time of its own.
  for (const char *text : {"a second chance.", "a second new file.", "A second chance."}) {
    SCOPED_TRACE(text);
    const WordRec *w = group_words(hand_clause(text, kLexicon))->next;
    ASSERT_NE(w->readings, nullptr);
    EXPECT_EQ(w->readings->pos, kPosAdjective);
    EXPECT_EQ(w->readings->next, nullptr);
  }
}

TEST_F(GroupingTest, NamesDatesAndFixedExpressions) {
  const Case cases[] = {
      {"name-run", "we saw New York City.", "we | saw=see | New York City/998 | ./1"},
      {"name-at-start", "New York is big.", "New York/998 | is=be | big | ./1"},
      {"function-word-first", "May John go?", "may/998 | John/998 | go | ?/1"},
      {"date-long", "on May 5, 2024.", "on | May/998 | 5/2 | ,/1 | 2024/2 | ./1"},
      {"date-short", "on 5 May.", "on | 5/2 | May/998 | ./1"},
      {"month-not-joined", "in May John left.", "in | May/998 | John/998 | left=leave | ./1"},
      {"placeholder-after-name", "we met Tom X$0 X$1.", "we | met | Tom/998 | X$0/998 | X$1/998 | ./1"},
      {"weekday-not-joined", "we saw Smith Monday.", "we | saw=see | Smith/998 | Monday/998 | ./1"},
      {"phrasal-verb", "he gave up.", "he | gave_up/990=give_up | ./1"},
      {"phrasal-verb-noun-first", "we look after them.", "we | look_after/990 | them | ./1"},
      {"more", "more beautiful.", "beautiful | ./1"},
      {"most", "the most beautiful.", "the | beautiful | ./1"},
      {"more-noun", "more water.", "more | water | ./1"},
      {"possessive-ing", "John's going.", "John's/998=John | is=be | going=go | ./1"},
      {"plural-possessive-ing", "the boys' going.", "the | boys' | is=be | going=go | ./1"},
      {"verb-s-ing", "there 's going.", "there | 's=be | going=go | ./1"},
      {"possessive-long-clause", "John's going to the big old red house.",
       "John's/998=John | going=go | to | the | big | old | red | house | ./1"},
      {"physics", "physics.", "physics | ./1"},
      {"need-adverb-to", "we need only to go.", "we | need | to | go | ./1"},
      {"ought-not-to", "we ought not to go.", "we | ought | not | to | go | ./1"},
  };
  run_cases(*this, std::begin(cases), std::end(cases), &GroupingTest::grouped);
}

// Readings after grouping: "POS/form" of each reading of the word at `index`.
std::string readings_of(const WordRec *w, int index) {
  for (int i = 0; i < index && w != nullptr; ++i) w = w->next;
  std::string out;
  for (const RootNode *r = w != nullptr ? w->readings : nullptr; r != nullptr; r = r->next) {
    if (!out.empty()) out += ' ';
    out += std::to_string(r->pos) + "/" + std::to_string(r->form);
  }
  return out;
}

TEST_F(GroupingTest, ReadingsAfterGrouping) {
  struct ReadingCase {
    const char *id, *input;
    int index;
    const char *readings;
  };
  const ReadingCase cases[] = {
      {"the-walk", "the walk.", 1, "1/0"},
      {"a-walk", "a walk.", 1, "1/0"},
      {"we-walk", "we walk.", 1, "1/0 2/40"},
      {"the-running-water", "the running water.", 1, "1/0 2/16"},
      {"more-adjective", "more beautiful.", 0, "3/1"},
      {"most-adverb", "most quickly.", 0, "4/2"},
      {"name", "we saw New York City.", 2, "1/0"},
      {"phrasal-verb-only-verb", "we look after them.", 1, "2/40"},
      {"inserted-is", "John's going.", 1, "2/4"},
      {"duplicates", "we fish.", 1, "1/0 2/40 2/4"},
      {"number-keeps-one-reading", "one man.", 0, "10/0"},
      {"physics-singular", "physics.", 0, "1/0"},
      {"possessive-cleared", "John's going.", 0, "1/0"},
  };
  for (const ReadingCase &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(readings_of(group_words(hand_clause(c.input, kLexicon)), c.index), c.readings);
  }
}

TEST_F(GroupingTest, PhrasalVerbInfo) {
  const WordRec *w = group_words(hand_clause("he gave up.", kLexicon))->next;
  ASSERT_NE(w->readings, nullptr);
  EXPECT_STREQ(w->readings->others, " 11");
  EXPECT_STREQ(w->readings->subcat, " 29");
  write_list("d_verb.dic", "look_after\n");  // "gave up" is no longer a line
  EXPECT_EQ(words_and_lemmas(group_words(hand_clause("he gave up.", kLexicon))), "he | gave=give | up | ./1");
}

// A particle that opens a phrase of time stays a preposition of the plain
// verb; elsewhere the phrasal verb is joined as before. Without dictionaries
// nothing says that "come in" takes no object, so before "the" it joins.
TEST_F(GroupingTest, ParticleBeforeATimePhraseIsNotJoined) {
  write_list("d_verb.dic", "came_in\ngave_up\n");
  const Case cases[] = {
      {"year", "he came in 1999.", "he | came=come | in | 1999/2 | ./1"},
      {"month", "he came in May.", "he | came=come | in | May/998 | ./1"},
      {"number-ends-the-phrase", "he came in two.", "he | came=come | in | two/2 | ./1"},
      {"alone", "he came in.", "he | came_in/990=come_in | ./1"},
      {"determiner-without-dictionary", "he came in the water.", "he | came_in/990=come_in | the | water | ./1"},
      {"particle-before-a-preposition", "he gave up in 1999.", "he | gave_up/990=give_up | in | 1999/2 | ./1"},
  };
  run_cases(*this, std::begin(cases), std::end(cases), &GroupingTest::grouped);
}

// A word right after a determiner is a noun, not the verb of a phrasal verb;
// a determiner word that can float or relate, or "her" as the object of a
// verb taking a bare infinitive, leaves the verb reading.
TEST_F(GroupingTest, NounAfterADeterminerIsNotJoined) {
  write_list("d_verb.dic", "file_in\nsign_in\nbox_in\nlogs_in\nset_up\n");
  const Case cases[] = {
      {"the", "open the file in the list.", "open | the | file | in | the | list | ./1"},
      {"her", "open her file in the list.", "open | her | file | in | the | list | ./1"},
      {"all-before-a-verb", "open all file in the list.", "open | all | file | in | the | list | ./1"},
      {"after-a-noun", "the students file in quickly.", "the | students=student | file_in/990 | quickly | ./1"},
      {"first-word", "sign in.", "sign_in/990 | ./1"},
      {"floating-all", "we all sign in.", "we | all | sign_in/990 | ./1"},
      {"relative-that", "students that sign in.", "students=student | that | sign_in/990 | ./1"},
      {"object-of-let", "let her sign in.", "let | her | sign_in/990 | ./1"},
      // The noun of a phrase with an adjective, a participle or a noun
      // between it and its determiner.
      {"after-an-adjective", "open the new file in the list.", "open | the | new | file | in | the | list | ./1"},
      {"after-a-participle", "open a named file in the list.", "open | a | named=name | file | in | the | list | ./1"},
      {"after-two-words", "open the new check box in the list.",
       "open | the | new | check | box | in | the | list | ./1"},
      // Three words between are not looked through; a plural noun between is
      // the subject, and so is a singular one before a word in -s.
      {"three-words-between", "open the new new check box in.", "open | the | new | new | check | box_in/990 | ./1"},
      {"after-a-plural-noun", "the new students file in.", "the | new | students=student | file_in/990 | ./1"},
      {"before-a-word-in-s", "the user logs in.", "the | user | logs_in/990=log_in | ./1"},
      // A modal between is no noun, and after "does" the phrase is the
      // subject of the verb that follows.
      {"after-a-modal", "a user can sign in.", "a | user | can | sign_in/990 | ./1"},
      {"question-with-does", "does the user sign in.", "does=do | the | user | sign_in/990 | ./1"},
      // A verb taking a bare infinitive has the phrase do the next verb; a
      // verb of seeing rather has a thing looked at. A singular noun before a
      // past tense is its subject.
      {"after-let", "let the new user sign in.", "let | the | new | user | sign_in/990 | ./1"},
      {"after-see", "see the check box in.", "see | the | check | box | in | ./1"},
      {"before-a-past", "the user set up.", "the | user | set_up/990 | ./1"},
  };
  run_cases(*this, std::begin(cases), std::end(cases), &GroupingTest::grouped);
}

// A verb the same in every form keeps its past participle when joined after
// "be" (with "not" between or not), and its first reading elsewhere.
TEST_F(GroupingTest, JoinedVerbAfterBeIsTheParticiple) {
  write_list("d_verb.dic", "shut_down\n");
  struct Row {
    const char *name, *text;
    int form;
  };
  const Row rows[] = {
      {"after-was", "he was shut down.", 3},
      {"after-was-not", "he was not shut down.", 3},
      {"active", "they shut down.", 40},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.name);
    const WordRec *w = group_words(hand_clause(row.text, kLexicon));
    while (w != nullptr && std::string(w->text) != "shut_down") w = w->next;
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->readings, nullptr);
    EXPECT_EQ(w->readings->pos, kPosVerb);
    EXPECT_EQ(w->readings->form, row.form);
    EXPECT_STREQ(w->readings->lemma, "shut_down");
    EXPECT_EQ(w->readings->next, nullptr);
  }
}

// After "be" the object of the verb is its subject: a noun phrase after the
// particle belongs to the preposition, unless the particle is "to" or "for".
// After "have" or "get" the phrase is the object of the phrasal verb.
TEST_F(GroupingTest, ParticleBeforeANounPhraseAfterAPassiveIsAPreposition) {
  write_list("d_verb.dic", "shut_in\nadded_to\nrid_of\n");
  const Case cases[] = {
      {"passive", "he was shut in the box.", "he | was=be | shut | in | the | box | ./1"},
      {"passive-past-an-adjective", "he was not shut in a new box.",
       "he | was=be | not | shut | in | a | new | box | ./1"},
      {"passive-alone", "he was shut in.", "he | was=be | shut_in/990 | ./1"},
      {"active", "they shut in the box.", "they | shut_in/990 | the | box | ./1"},
      {"perfect", "he has shut in the box.", "he | has=have | shut_in/990 | the | box | ./1"},
      {"to", "he was added to the list.", "he | was=be | added_to/990=add_to | the | list | ./1"},
      {"after-get", "get rid of the box.", "get | rid_of/990 | the | box | ./1"},
  };
  run_cases(*this, std::begin(cases), std::end(cases), &GroupingTest::grouped);
}

TEST_F(GroupingTest, MissingPhrasalVerbListJoinsNothing) {
  path_d_verb_dic = dir.path() + "/mirvo-data/none.dic";
  EXPECT_EQ(words_and_lemmas(group_words(hand_clause("he gave up.", kLexicon))), "he | gave=give | up | ./1");
}

TEST_F(GroupingTest, OverlongJoinsAreRefused) {
  // A name that would not fit a word text ends the pass before anything is
  // cleared: the words and their readings stay as they were.
  std::string first(100, 'A'), second(30, 'B');
  HandLexicon lexicon = kLexicon;
  lexicon[first] = {{first.c_str(), kPosAdjective, 2, 7}};
  std::string text = "we met " + first + " " + second + ".";
  WordRec *words = group_words(hand_clause(text.c_str(), lexicon));
  EXPECT_EQ(words_and_lemmas(words), "we | met | " + first + "/998 | " + second + "/998 | ./1");
  const RootNode *r = words->next->next->readings;
  EXPECT_EQ(r->pos, kPosAdjective);
  EXPECT_EQ(r->form, 2);
  EXPECT_EQ(r->type, 7);
  // A fraction whose joined text would not fit stays two words.
  std::string fraction = "1/" + std::string(124, '2');
  text = "3 " + fraction + ".";
  EXPECT_EQ(words_and_lemmas(group_words(hand_clause(text.c_str(), kLexicon))), "3/2 | " + fraction + "/2 | ./1");
}

TEST_F(GroupingTest, EmptyList) { EXPECT_EQ(group_words(nullptr), nullptr); }

TEST(MonthNumber, NamesAbbreviationsAndMisspellings) {
  struct MonthCase {
    const char *word;
    int month;
  };
  const MonthCase cases[] = {
      {"Jan.", 1},      {"January", 1},    {"February", 2}, {"Feburary", 2}, {"Feb.", 2},  {"March", 3},
      {"May", 5},       {"Aug.", 8},       {"September", 9}, {"Sepember", 9}, {"Sep.", 9}, {"December", 12},
      {"may", 0},       {"JANUARY", 0},    {"Jan", 0},      {"Mar.", 0},      {"", 0},     {"Monday", 0},
  };
  for (const MonthCase &c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(month_number(c.word), c.month);
  }
  EXPECT_EQ(is_date_word("Monday"), 1);
  EXPECT_EQ(is_date_word("October"), 1);
  EXPECT_EQ(is_date_word("monday"), 0);
}

TEST(DigitValue, UnitsAndOrdinals) {
  EXPECT_EQ(digit_value("one"), 1);
  EXPECT_EQ(digit_value("first"), 1);
  EXPECT_EQ(digit_value("ninth"), 9);
  EXPECT_EQ(digit_value("zero"), 0);
  EXPECT_EQ(digit_value("ten"), 100);
}

}  // namespace
