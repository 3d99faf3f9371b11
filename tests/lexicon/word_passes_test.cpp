/*
 * Checks the word lists and the passes that rewrite a sentence's chain of word records. The list
 * tests write small files through write_list and look keys up, while the pass tests get a chain
 * either by splitting a text or by hand from make_word and link, run a pass on it and look at the
 * records that result. Passes change the chain in place, so a test keeps its pointers and reads
 * them again afterwards. Where words_of turns a chain into one string, a mark follows its word
 * after a slash, as in "./1" for the full stop.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "tests/lexicon/hand_readings.h"
#include "tests/lexicon/lexicon_support.h"

using namespace vorlam;
using vorlam_test::words_of;

namespace {

// Both suites add nothing to the fixture; the two names only keep list lookups and chain passes
// apart in the test output.
class WordListTest : public vorlam_test::LexiconFixture {};
class WordPassTest : public vorlam_test::LexiconFixture {};

TEST_F(WordListTest, AbbreviationListLayout) {
  // Blanks before a key and blanks or tabs after it are skipped, and an empty line is passed over.
  // An "&" inside a line acts as a line end, so "won't" is a key of its own, while a line holding
  // only "&" ends the list and hides "isn't".
  write_list("abbr.dic",
             "  don't do not\n"
             "\n"
             "can't \t can not&won't will not\n"
             "it's it is\n"
             "&\n"
             "isn't is not\n");
  struct Case {
    const char *id, *word;
    int found;
    const char *expansion;
  };
  const Case cases[] = {
      {"leading-blanks", "don't", 1, "do not"},
      {"blanks-after-key", "can't", 1, "can not"},
      {"ampersand-starts-next-line", "won't", 1, "will not"},
      {"last-before-end", "it's", 1, "it is"},
      {"after-end-line", "isn't", 0, "unchanged"},
      {"exact-comparison", "Don't", 0, "unchanged"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The buffer starts with a known text, so a lookup that finds nothing is also shown to leave
    // the caller's buffer alone.
    char expansion[64] = "unchanged";
    EXPECT_EQ(find_abbreviation(c.word, expansion, sizeof expansion), c.found);
    EXPECT_STREQ(expansion, c.expansion);
  }
}

TEST_F(WordListTest, LongExpansionIsCut) {
  write_list("abbr.dic", "x'y " + std::string(2000, 'e') + "\n");
  // With 3000 bytes for a 2000-letter expansion the buffer cannot be what cuts it; only
  // kMaxExpansion can.
  std::vector<char> expansion(3000);
  ASSERT_EQ(find_abbreviation("x'y", expansion.data(), expansion.size()), 1);
  EXPECT_EQ(std::string(expansion.data()), std::string(kMaxExpansion, 'e'));
  // Here the caller's size is the tighter limit: 8 bytes hold 7 letters and the terminating null.
  char small[8];
  ASSERT_EQ(find_abbreviation("x'y", small, sizeof small), 1);
  EXPECT_STREQ(small, "eeeeeee");
}

TEST_F(WordListTest, ListLinesAreComparedWhole) {
  // The last line has no newline on purpose, since a reader that takes only finished lines would
  // lose it.
  write_list("d_prep.dic", "because_of\nahead_of\nlast_line_without_newline");
  EXPECT_EQ(in_d_prep_dic("because_of"), 1);
  EXPECT_EQ(in_d_prep_dic("ahead_of"), 1);
  EXPECT_EQ(in_d_prep_dic("last_line_without_newline"), 1);
  // A key must equal the whole line: a leading part is not enough, and the newline does not belong
  // to the line.
  EXPECT_EQ(in_d_prep_dic("because"), 0);
  EXPECT_EQ(in_d_prep_dic("ahead_of\n"), 0);
  EXPECT_EQ(in_d_conj_dic("because_of"), 0);
  dir.write("mirvo-data/d_prep.dic", "in_spite\n");  // a plain copy beside the twin is not read
  EXPECT_EQ(in_d_prep_dic("in_spite"), 0);
}

// The lists are answered from tables: the answer is still that of the list
// read from its start, so the first line of a key wins and the order of the
// lines does not matter.
TEST_F(WordListTest, FirstLineOfAKeyWinsWhateverTheOrder) {
  // The keys are out of alphabetical order and "it's" stands twice, so a table that needs sorted
  // input or lets a later line overwrite an earlier one would answer wrongly here.
  write_list("abbr.dic", "won't will not\nit's it is\nit's it has\nain't am not\n");
  write_list("d_verb.dic", "put_up\ngive_up\nput_up\nabide_by\n");
  char expansion[64];
  ASSERT_EQ(find_abbreviation("it's", expansion, sizeof expansion), 1);
  EXPECT_STREQ(expansion, "it is");
  ASSERT_EQ(find_abbreviation("ain't", expansion, sizeof expansion), 1);
  EXPECT_STREQ(expansion, "am not");
  for (const char *line : {"put_up", "give_up", "abide_by"}) EXPECT_EQ(in_d_verb_dic(line), 1) << line;
  EXPECT_EQ(in_d_verb_dic("put"), 0);
  EXPECT_EQ(in_d_verb_dic("zzz"), 0);
  EXPECT_EQ(in_d_verb_dic(""), 0);
  // A list written again is read again.
  write_list("abbr.dic", "it's it has\n");
  // The earlier lookups have already read the first list, so an answer of "it is" here would come
  // from an outdated table.
  ASSERT_EQ(find_abbreviation("it's", expansion, sizeof expansion), 1);
  EXPECT_STREQ(expansion, "it has");
  // The old entries must go too, not just be overlaid by the new ones.
  EXPECT_EQ(find_abbreviation("won't", expansion, sizeof expansion), 0);
}

TEST_F(WordPassTest, ExpansionWordsAreLinkedInPlace) {
  // The second entry yields its own key twice; looking the results up again would make the chain
  // grow without end.
  write_list("abbr.dic", "won't will not\nx'y x'y x'y\n");
  EXPECT_EQ(words_of(split_and_prepare_words("we won't go.")), "we will not go ./1");
  // An entry that expands into itself is not looked up again.
  EXPECT_EQ(words_of(split_and_prepare_words("a x'y.")), "a x'y x'y ./1");
}

// "no longer" is read as "not anymore", a negation; "no longer than"
// compares and "no" before another word is left alone.
TEST_F(WordPassTest, NoLongerBecomesNotAnymore) {
  struct Case {
    const char *text, *words;
  };
  // The capital of "No" passes to "Not", and "longest" shows that "longer" is compared as a whole
  // word. The last text ends right after "longer", so the look ahead for "than" must cope with
  // having no next word.
  const Case cases[] = {
      {"it is no longer used.", "it is not anymore used ./1"},
      {"No longer used.", "Not anymore used ./1"},
      {"a name no longer than ten letters.", "a name no longer than ten letters ./1"},
      {"no longest name.", "no longest name ./1"},
      {"the list is longer.", "the list is longer ./1"},
      {"it is no longer", "it is not anymore"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // The text is only split, not prepared, so that any change in the words comes from the pass
    // under test.
    WordRec *head = split_words(c.text);
    ASSERT_NE(head, nullptr);
    // The pass returns 1 even for the texts it leaves unchanged, so the result does not tell
    // whether anything was replaced.
    EXPECT_EQ(no_longer_as_not_anymore(head), 1);
    EXPECT_EQ(words_of(head), c.words);
  }
}

// A text of one character is one word, however often the reader is asked
// for the next: an expansion of one letter must not repeat without end.
TEST_F(WordPassTest, OneCharacterTextIsReadOnce) {
  EXPECT_EQ(words_of(split_words("x")), "x");
  WordRec *rec = new_word_rec();
  // Asked again after the only character, the reader stays at 1 and hands back an empty word, not
  // a second "x".
  EXPECT_EQ(read_word(rec, "x", 1), 1);
  EXPECT_STREQ(rec->text, "");
  write_list("abbr.dic", "o' o\n");
  EXPECT_EQ(words_of(split_and_prepare_words("o' clock.")), "o clock ./1");
}

TEST_F(WordPassTest, SplitFinalMarkCutsTheLastCharacter) {
  WordRec *w = new_word_rec();
  copy_field(w->text, "ab;");
  WordRec *after = new_word_rec();
  w->next = after;
  // The mark goes into a new record between w and its old successor, giving "ab", ";", after; the
  // rest of the chain must not be lost.
  split_final_mark(w);
  EXPECT_STREQ(w->text, "ab");
  ASSERT_NE(w->next, after);
  EXPECT_STREQ(w->next->text, ";");
  EXPECT_EQ(w->next->mark, kMarkPunctuation);
  EXPECT_EQ(w->next->next, after);
}

// Builds a word with the readings given as {lemma, pos, form, type}, each of
// either number.
WordRec *make_word(const char *text, int mark, const std::vector<vorlam_test::HandReading> &readings) {
  WordRec *w = new_word_rec();
  copy_field(w->text, text);
  w->mark = mark;
  w->readings = vorlam_test::hand_readings(readings);
  // A reading that a pass makes itself can be told from these by its number, as the adverb test
  // does when it expects 0.
  for (RootNode *r = w->readings; r != nullptr; r = r->next) r->number = 3;
  return w;
}

// Chains the words in the order given and returns the first, or null for an empty list. The next
// field of the last word is not touched.
WordRec *link(std::initializer_list<WordRec *> words) {
  WordRec *head = nullptr;
  // The tail points at the pointer to fill next, so the first word needs no case of its own.
  WordRec **tail = &head;
  for (WordRec *w : words) {
    *tail = w;
    tail = &w->next;
  }
  return head;
}

TEST_F(WordPassTest, DContractionIsReadFromTheVerbAfterIt) {
  struct Case {
    const char *id;
    int form;
    const char *text;
  };
  const Case cases[] = {
      {"base-form-would", 40, "would"},
      {"past-participle-had", 3, "had"},
      {"ing-form-undecided", 16, "'d"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The contraction has no readings and the word after it has the same text in each case, so
    // only the form of that verb's reading can decide.
    WordRec *d = make_word("'d", kMarkDContraction, {});
    link({d, make_word("gone", 0, {{"go", kPosVerb, c.form, 0}})});
    resolve_d_contractions(d);
    EXPECT_STREQ(d->text, c.text);
  }
  WordRec *last = make_word("'d", kMarkDContraction, {});
  resolve_d_contractions(last);  // nothing after it
  EXPECT_STREQ(last->text, "'d");
}

TEST_F(WordPassTest, UnknownLyWordBecomesAnAdverb) {
  // Two readings go in and a single adverb reading must come out, so the verb reading is dropped
  // along with the guessed noun.
  WordRec *guess = make_word("blorply", 0, {{"blorply", kPosNoun, 0, kTypeGuess}, {"x", kPosVerb, 0, 0}});
  // This word ends in "ly" as well, but its reading is not a guess and therefore stays.
  WordRec *known = make_word("ugly", 0, {{"ugly", kPosAdjective, 0, 0}});
  // A guess too, yet the word is nothing but the ending, so it keeps its noun.
  WordRec *short_word = make_word("ly", 0, {{"ly", kPosNoun, 0, kTypeGuess}});
  ly_unknown_to_adverb(link({guess, known, short_word}));
  ASSERT_NE(guess->readings, nullptr);
  EXPECT_EQ(guess->readings->pos, kPosAdverb);
  EXPECT_EQ(guess->readings->type, 0);
  EXPECT_EQ(guess->readings->number, 0);
  EXPECT_EQ(guess->readings->next, nullptr);
  EXPECT_EQ(known->readings->pos, kPosAdjective);
  EXPECT_EQ(short_word->readings->pos, kPosNoun);
}

TEST_F(WordPassTest, CapitalisedWordsAfterTheFirstGetANounReading) {
  // The first word of a chain is capitalised anyway, so its mark proves nothing and it gets no
  // reading.
  WordRec *first = make_word("Paris", kMarkCapital, {});
  // The text is in small letters and the capital is known only from the mark; the new lemma has to
  // bring it back as "Smith".
  WordRec *verb = make_word("smith", kMarkCapital, {{"smith", kPosVerb, 0, 0}});
  WordRec *noun = make_word("Rome", kMarkCapital, {{"Rome", kPosNoun, 0, 0}});
  add_capitalised_noun_reading(link({first, verb, noun}));
  EXPECT_EQ(first->readings, nullptr);
  ASSERT_NE(verb->readings, nullptr);
  EXPECT_STREQ(verb->readings->lemma, "Smith");
  EXPECT_EQ(verb->readings->pos, kPosNoun);
  ASSERT_NE(verb->readings->next, nullptr);
  // The noun is put in front and the verb reading is kept behind it.
  EXPECT_EQ(verb->readings->next->pos, kPosVerb);
  // A word that already has a noun reading does not get a second one.
  EXPECT_EQ(noun->readings->next, nullptr);
}

TEST_F(WordPassTest, JoinedWordsShareOneLemma) {
  WordRec *w = make_word("because", 0, {{"because", kPosConjunction, 0, 0}});
  link({w, make_word("of", 0, {{"of", kPosPreposition, 0, 0}}), make_word("rain", 0, {})});
  ASSERT_EQ(join_two_words(w), 1);
  EXPECT_EQ(words_of(w), "because_of/990 rain");
  EXPECT_STREQ(w->readings->lemma, "because_of");
  // A further reading with a lemma of its own shows that unifying writes the first reading's lemma
  // over the others.
  RootNode *second = new_root_node();
  copy_field(second->lemma, "other");
  w->readings->next = second;
  unify_joined_lemmas(w);
  EXPECT_EQ(w->mark, kMarkOrdinary);
  EXPECT_STREQ(second->lemma, "because_of");

  WordRec *last = make_word("alone", 0, {});
  EXPECT_EQ(join_two_words(last), 0);
  EXPECT_EQ(join_three_words(last), 0);
}

TEST_F(WordPassTest, JoinRefusedWhenTheLemmaWouldNotFit) {
  // The texts alone would join to a short "in_front"; it is the lemma of 120 letters that leaves
  // no room for more.
  const std::string lemma(120, 'l');
  WordRec *w = make_word("in", 0, {{lemma.c_str(), kPosPreposition, 0, 0}});
  link({w, make_word("front", 0, {{"frontage", kPosNoun, 0, 0}})});
  EXPECT_EQ(join_two_words(w), 0);
  // A refusal must come before anything is written, so both words and the long lemma are still as
  // they were.
  EXPECT_EQ(words_of(w), "in front");
  EXPECT_EQ(std::string(w->readings->lemma), lemma);
}

}  // namespace

namespace {

std::string dump_of(const WordRec *w) {
  char *text = nullptr;
  std::size_t size = 0;
  std::FILE *out = open_memstream(&text, &size);
  dump_word_list(w, out);
  // The stream sets text and size reliably only once it is flushed or closed, so closing comes
  // before the copy.
  std::fclose(out);
  std::string result(text, size);
  // The buffer of open_memstream is allocated with malloc and belongs to the caller.
  std::free(text);
  return result;
}

TEST_F(WordPassTest, DumpShowsHyphenPartsIdiomAndTags) {
  WordRec *w = make_word("e-mail", 0, {{"e-mail", kPosNoun, 0, 0}});
  w->hyphen_parts = link({make_word("e", 0, {}), make_word("mail", 0, {})});
  IdiomNode *idiom = sent_new<IdiomNode>();
  copy_field(idiom->word, "e_mail");
  idiom->word_count = 2;
  idiom->unit_pos[0] = 1;
  idiom->unit_pos[1] = 2;
  idiom->unit_pos[2] = 99;  // beyond the count: not printed
  w->idiom = idiom;
  ProbRec *tag = sent_new<ProbRec>();
  copy_field(tag->tag, "NN");
  tag->count = 3;
  tag->prob = 0.5;
  w->probs = tag;

  // The expected pieces are the exact output, spelling and blank lines included. The parts are
  // numbered from 1.
  std::string out = dump_of(w);
  EXPECT_NE(out.find(" &&& Hiphen Node &&&\nhiphen number 1\nhiphen word1 == e\nhiphen mark1 == 0\n"
                     "hiphen data1 == \nSorry! Address is 0\nhiphen number 2\nhiphen word2 == mail\n"),
            std::string::npos);
  // The "Idiom KWord" line follows straight after the two unit values, so printing the 99 as well
  // would break the match.
  EXPECT_NE(out.find("Idiom Word == e_mail\nIdiom Word Count == 2\nIdiom Total POS == 0\n"
                     "Idiom Unit POS == 1\nIdiom Unit POS == 2\nIdiom KWord is == \n"
                     "######################  end  ###########################\n"),
            std::string::npos);
  EXPECT_NE(out.find("pos is   == NN\n\ncount is == 3\n\nprob is == 0.500000\n\n***************   data end"),
            std::string::npos);
  EXPECT_NE(out.find("lex is = e-mail\npos is = 1\n"), std::string::npos);
}

}  // namespace
