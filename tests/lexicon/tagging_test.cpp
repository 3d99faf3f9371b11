/*
 * Checks the path from tag counts to verb groups. A word's line is found in the count list through
 * a sparse index, its counts become tag shares, tag_clause_words spreads those shares over the
 * word's readings, and mark_verb_groups flags the words that form a verb group. Words and readings
 * are built by hand, so no dictionary is needed; the counts come from a small scratch list or, in
 * RealTagListTest, from the built data. The list, its index and the flag for a missing list are
 * engine globals, which the fixture sets before a test and clears after it.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "tests/lexicon/hand_readings.h"
#include "tests/lexicon/lexicon_support.h"

using namespace vorlam;
using vorlam_test::hand_clause;
using vorlam_test::hand_readings;
using vorlam_test::HandLexicon;
using vorlam_test::HandReading;

namespace {

// The tag records as "TAG count prob" joined by ", ", prob with two decimals.
std::string tags_of(const WordRec *w) {
  std::string out;
  for (const ProbRec *t = w->probs; t != nullptr; t = t->next) {
    char cell[64];
    std::snprintf(cell, sizeof cell, "%s %d %.2f", t->tag, t->count, t->prob);
    out += (out.empty() ? "" : ", ") + std::string(cell);
  }
  return out;
}

// The word goes round the tokenizer and the dictionary, so its mark and readings are exactly those
// given; a caller that wants a clause links the words through next itself.
WordRec *hand_word(const char *text, int mark, const std::vector<HandReading> &readings) {
  WordRec *w = new_word_rec();
  copy_field(w->text, text);
  w->mark = mark;
  w->readings = hand_readings(readings);
  return w;
}

// A tag-count list and its index in a scratch data root; the index samples
// every second line and the last one.
class TagProbabilityTest : public vorlam_test::LexiconFixture {
 protected:
  void SetUp() override {
    LexiconFixture::SetUp();
    init_static_pool();
    // The report of a missing list is made once; a flag left by an earlier test would silence the
    // one expected here.
    lpf_missing_reported = 0;
    // A line holds a word, pairs of tag and count, and the total. The lines are in alphabetical
    // order because the lookup goes by it. The index gets "found", "saw", "see", "the" and "zero",
    // so "saws" and "walk" can be reached only by reading on from the entry before them.
    use_list({
        "found  VBD  7  VBN  3  10",
        "lay  VB  6  VBD  4  10",
        "saw  NN  6  VB  4  10",
        "saws  VBZ  7  NNS  3  10",
        "see  VB  6  VBP  4  10",
        "since  IN  5  5",
        "the  DT  10  10",
        "walk  VB  3  NN  1  4",
        "zero  NN  3  VB  1  0",
    });
  }
  void TearDown() override {
    close_data_file(lpf_file);
    lpf_file = nullptr;
    lpf_idx = nullptr;
    path_lpf_lst.clear();
    init_static_pool();
    LexiconFixture::TearDown();
  }

  void use_list(const std::vector<std::string> &lines, const std::string &last_end = "\n") {
    std::string list, index;
    int entries = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i % 2 == 0 || i + 1 == lines.size()) {
        // An entry is the line's first word and its byte offset, which is the length of the list
        // so far, hence before the line is appended. In the default list "found" is at 0 and "saw"
        // at 26 + 23 = 49, the lengths of the two lines before it with their newlines.
        index += lines[i].substr(0, lines[i].find(' ')) + " " + std::to_string(list.size()) + "\n";
        ++entries;
      }
      list += lines[i] + (i + 1 == lines.size() ? last_end : "\n");
    }
    use_files(list, std::to_string(entries) + "\n" + index);
  }

  // Takes the index as separate text, so a test can also pair a list with an index that does not
  // match it.
  void use_files(const std::string &list, const std::string &index) {
    path_lpf_lst = dir.write("mirvo-data/lpf.lst", list);
    lpf_idx = read_counted_index(dir.write("lex/load/lpf.idx", index).c_str());
    lpf_file = vorlam_test::map_fresh(path_lpf_lst);
  }
};

TEST_F(TagProbabilityTest, TagClasses) {
  struct Case {
    const char *tag;
    int pos;
  };
  // IN has a class of its own, 12, since it can stand for a conjunction as well as a preposition.
  // Tags are matched with their case: "nn" falls into 11 with the empty and the unknown ones,
  // whereas LS and WRB are known and get 0.
  const Case cases[] = {
      {"NN", 1}, {"NPS", 1}, {"$", 1},   {"#", 1},   {"VB", 2},   {"MD", 2},  {"PP$", 3}, {"PDT", 3}, {"RP", 4},
      {"UH", 4}, {"PP", 5},  {"WP$", 5}, {"CC", 6},  {"TO", 7},   {"CD", 10}, {"IN", 12}, {"DT", 14}, {"WDT", 14},
      {"LS", 0}, {"WRB", 0}, {"NNP", 11}, {"nn", 11}, {"", 11},  {",", 11},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.tag);
    EXPECT_EQ(tag_class(c.tag), c.pos);
  }
}

TEST_F(TagProbabilityTest, WordsReadThroughTheIndex) {
  struct Case {
    const char *id, *text;
    int mark;
    std::vector<HandReading> readings;
    const char *tags;
    int total;
  };
  // A tag's share is its count over the total: 3 / 4 = 0.75 for "walk" as VB. A tag that no
  // reading supports has its count set to 0 but keeps its share; IN is exempt and keeps its 5 even
  // without readings. With a total of 0 the first tag takes the whole share. A word without a line
  // becomes NN with share 1.00, its count 1 if it has a noun reading and 0 if not. "Walk" finds
  // the line of "walk" only when marked as capitalised.
  const Case cases[] = {
      {"counts", "walk", 0, {{"walk", kPosNoun}, {"walk", kPosVerb}}, "VB 3 0.75, NN 1 0.25", 4},
      {"index-entry", "see", 0, {{"see", kPosVerb}}, "VB 6 0.60, VBP 4 0.40", 10},
      {"between-entries", "saws", 0, {{"saw", kPosNoun}, {"saw", kPosVerb}}, "VBZ 7 0.70, NNS 3 0.30", 10},
      {"capitalised", "Walk", kMarkCapital, {{"walk", kPosVerb}, {"walk", kPosNoun}}, "VB 3 0.75, NN 1 0.25", 4},
      {"capital-unmarked", "Walk", 0, {{"walk", kPosNoun}}, "NN 1 1.00", 0},
      {"unsupported-verb", "walk", 0, {{"walk", kPosNoun}}, "VB 0 0.75, NN 1 0.25", 4},
      {"exempt-tag", "since", 0, {}, "IN 5 1.00", 5},
      {"total-zero", "zero", 0, {{"zero", kPosNoun}, {"zero", kPosVerb}}, "NN 3 1.00, VB 1 0.00", 0},
      {"no-line", "sawn", 0, {{"saw", kPosVerb}}, "NN 0 1.00", 0},
      {"before-index", "aardvark", 0, {{"aardvark", kPosNoun}}, "NN 1 1.00", 0},
      {"after-index", "zzz", 0, {{"zzz", kPosNoun}}, "NN 1 1.00", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    WordRec *w = hand_word(c.text, c.mark, c.readings);
    w->total = 99;  // a stale total is replaced
    ASSERT_EQ(tag_probabilities(w, 1), 1);
    EXPECT_EQ(tags_of(w), c.tags);
    EXPECT_EQ(w->total, c.total);
  }
}

TEST_F(TagProbabilityTest, EveryWordAfterTheFirst) {
  WordRec *w = hand_word("see", 0, {{"see", kPosVerb}});
  w->next = hand_word("walk", 0, {{"walk", kPosVerb}});
  // The second argument asks for the NN default. Words with a line are tagged without it, but an
  // unknown word then keeps no tag record at all.
  tag_probabilities(w, 0);
  EXPECT_EQ(tags_of(w->next), "VB 3 0.75, NN 0 0.25");
  WordRec *unknown = hand_word("sawn", 0, {});
  tag_probabilities(unknown, 0);  // without the default
  EXPECT_EQ(unknown->probs, nullptr);
}

TEST_F(TagProbabilityTest, LineReader) {
  char out[kLpfLineSize];
  EXPECT_EQ(read_lpf_entry(out, "since", lpf_file), 1);
  EXPECT_STREQ(out, "since  IN  5  5");
  // "sin" is the beginning of "since", so the reader must compare the whole word; on failure it
  // also empties the buffer.
  EXPECT_EQ(read_lpf_entry(out, "sin", lpf_file), 0);
  EXPECT_STREQ(out, "");
  // A last line without its newline counts as cut.
  use_list({"a  DT  1  1", "b  NN  1  1"}, "");
  EXPECT_EQ(read_lpf_entry(out, "a", lpf_file), 1);
  EXPECT_EQ(read_lpf_entry(out, "b", lpf_file), 0);
}

TEST_F(TagProbabilityTest, FailedReadIsReported) {
  // The index promises a line past the end of the file.
  use_files("a  DT  1  1\n", "2\na 0\nzz 9999\n");
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  char out[kLpfLineSize];
  // "b" sorts between "a" at offset 0 and "zz" at 9999, a stretch of which the file holds a single
  // line, so the read runs out of data.
  EXPECT_EQ(read_lpf_entry(out, "b", lpf_file), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Prob dic fgets error \n");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // standard output carries translations only
  WordRec *w = hand_word("b", 0, {});
  testing::internal::CaptureStderr();
  tag_probabilities(w, 1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(tags_of(w), "NN 0 1.00");
}

TEST_F(TagProbabilityTest, MissingListIsReportedOnce) {
  close_data_file(lpf_file);
  lpf_file = nullptr;
  path_lpf_lst = dir.path() + "/mirvo-data/none.lst";
  WordRec *w = hand_word("walk", 0, {{"walk", kPosNoun}});
  w->next = hand_word("see", 0, {{"see", kPosVerb}});
  testing::internal::CaptureStderr();
  // Two words and two calls give four chances to report, yet one message is expected, and the
  // words still get the NN default.
  tag_probabilities(w, 1);
  tag_probabilities(w, 1);
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err, "SYSDIAG: cannot open file '" + path_lpf_lst + "': every word is tagged NN\n");
  EXPECT_EQ(tags_of(w), "NN 1 1.00");
  EXPECT_EQ(tags_of(w->next), "NN 0 1.00");
}

// ---- tagging ----

// The readings' probabilities as "lemma:POS=prob" with two decimals.
std::string probs_of(const WordRec *w) {
  std::string out;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next) {
    char cell[160];
    std::snprintf(cell, sizeof cell, "%s:%d=%.2f", r->lemma, r->pos, r->prob);
    out += (out.empty() ? "" : " ") + std::string(cell);
  }
  return out;
}

TEST_F(TagProbabilityTest, ReadingProbabilities) {
  struct Case {
    const char *id, *text;
    std::vector<HandReading> readings;
    const char *probs;
  };
  // Where the lemma has no line its part of the blend is 0: "found" has a verb share of 0.7 + 0.3
  // = 1, so "find" gets 0.2 * 3 * 1 = 0.60. A single reading takes 1.00 whatever its tag's share,
  // 0.25 for "walk" as a noun. The results need not add up to 1: both readings of "since" get the
  // full 1.00.
  const Case cases[] = {
      // 0.2 * (3 * 0.3 + 2 * 0.6) and 0.2 * (3 * 0.7 + 2 * 0.4)
      {"blend-with-lemma", "saws", {{"saw", kPosNoun}, {"saw", kPosVerb, 4}}, "saw:1=0.42 saw:2=0.58"},
      {"single-reading", "walk", {{"walk", kPosNoun}}, "walk:1=1.00"},
      {"in-to-prep-and-conj", "since", {{"since", kPosConjunction}, {"since", kPosPreposition}},
       "since:6=1.00 since:7=1.00"},
      {"dt-to-last-of-each", "the", {{"the", kPosDeterminer}, {"the", kPosNoun}, {"the", kPosDeterminer}},
       "the:8=0.00 the:1=0.60 the:8=1.00"},
      // Only nouns have a share: they take the lemma's, the verb the lemma's verb share.
      {"only-nouns", "sawn", {{"saw", kPosNoun}, {"saw", kPosVerb, 3}}, "saw:1=0.60 saw:2=0.40"},
      {"unknown-lemma", "sawn", {{"sawn", kPosNoun}, {"sawn", kPosAdjective}}, "sawn:1=1.00 sawn:3=0.00"},
      // Seen only as a past and a participle: the verb share goes to the past of
      // "find", none to the present of "found"; the lemma "find" has no line.
      {"unseen-verb-form", "found", {{"find", kPosVerb, 3}, {"found", kPosVerb, 40}}, "find:2=0.60 found:2=0.00"},
      // Both forms seen: both readings share alike, as readings of one part of speech.
      {"seen-verb-forms", "lay", {{"lie", kPosVerb, 2}, {"lay", kPosVerb, 40}}, "lie:2=0.60 lay:2=0.60"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    WordRec *w = hand_word(c.text, 0, c.readings);
    ASSERT_EQ(tag_clause_words(w), 1);
    EXPECT_EQ(probs_of(w), c.probs);
    EXPECT_NE(w->probs, nullptr);
  }
  WordRec *none = hand_word("walk", 0, {});
  EXPECT_EQ(tag_clause_words(none), 1);
  // Without readings the tag records are still made, with the counts at 0 and the shares kept.
  EXPECT_EQ(tags_of(none), "VB 0 0.75, NN 0 0.25");
  EXPECT_EQ(tag_clause_words(nullptr), 1);
}

// ---- the real data ----

class RealTagListTest : public TagProbabilityTest {
 protected:
  void SetUp() override {
    TagProbabilityTest::SetUp();
    std::string root = VORLAM_BINARY_DIR "/data-root";
    path_lpf_lst = root + "/mirvo-data/lpf.lst";
    lpf_idx = read_counted_index((root + "/lex/load/lpf.idx").c_str());
    // The base fixture has already mapped its scratch list, which is closed before the real one
    // takes its place.
    close_data_file(lpf_file);
    lpf_file = vorlam_test::map_fresh(path_lpf_lst);
    ASSERT_NE(lpf_file, nullptr) << path_lpf_lst;
    ASSERT_GT(index_count(lpf_idx), 1);
  }
};

TEST_F(RealTagListTest, EveryLineIsFoundThroughTheIndex) {
  std::ifstream in(path_lpf_lst);
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    std::string word = line.substr(0, line.find(' '));
    char out[kLpfLineSize];
    ASSERT_EQ(read_lpf_entry(out, word.c_str(), lpf_file), 1) << word;
    // The whole line must come back, not just a hit, so an index out of step, a line out of order
    // or a second, different line for one word shows up. The count below keeps an empty file from
    // passing.
    ASSERT_EQ(line, out);
    ++lines;
  }
  EXPECT_GT(lines, 40000);
}

TEST_F(RealTagListTest, SawAfterASubjectIsAVerb) {
  const HandLexicon lexicon = {
      {"he", {{"he", kPosPronoun}}},
      {"saw", {{"saw", kPosNoun}, {"see", kPosVerb, 3}}},
      {"walk", {{"walk", kPosNoun}, {"walk", kPosVerb, 40}}},
      {"the", {{"the", kPosDeterminer}}},
  };
  WordRec *words = hand_clause("he saw the walk.", lexicon);
  tag_clause_words(words);
  const RootNode *noun = words->next->readings;
  const RootNode *verb = noun->next;
  EXPECT_GT(verb->prob, 0.5);
  EXPECT_LT(noun->prob, verb->prob);
  EXPECT_NEAR(noun->prob + verb->prob, 1.0, 1e-9);
  // "the walk": grouping drops the finite verb reading after the article.
  words = group_words(words);
  // Only the start is compared, which fixes the lemma and the noun class and leaves the
  // probability open.
  EXPECT_EQ(probs_of(words->next->next->next).substr(0, 7), "walk:1=");
  EXPECT_EQ(words->next->next->next->readings->next, nullptr);
}

// The tag counts of the words that help texts use otherwise than the news
// prose the counts were taken from: the reading named here must take the
// larger share of the word's two.
TEST_F(RealTagListTest, WordsOfHelpTextsFavourTheReadingTheTextsUse) {
  struct Case {
    const char *word, *lemma;
    int verb_form, favoured_pos;
  };
  const Case cases[] = {
      {"click", "click", 40, kPosVerb},
      {"double-click", "double-click", 40, kPosVerb},
      {"right-click", "right-click", 40, kPosVerb},
      {"paste", "paste", 40, kPosVerb},
      {"toggle", "toggle", 40, kPosVerb},
      {"hides", "hide", 4, kPosVerb},
      {"file", "file", 40, kPosNoun},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.word);
    // Readings keep the order given here, noun first, and the pointers below rely on it.
    const HandLexicon lexicon = {{c.word, {{c.lemma, kPosNoun}, {c.lemma, kPosVerb, c.verb_form}}}};
    WordRec *w = hand_clause(c.word, lexicon);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->next, nullptr);
    ASSERT_EQ(tag_clause_words(w), 1);
    const RootNode *noun = w->readings;
    const RootNode *verb = noun->next;
    ASSERT_NE(verb, nullptr);
    const RootNode *favoured = c.favoured_pos == kPosNoun ? noun : verb;
    const RootNode *other = favoured == noun ? verb : noun;
    EXPECT_GT(favoured->prob, other->prob);
    EXPECT_GT(other->prob, 0.0);  // the other reading keeps a share: "a double-click", "file a report"
  }
  // A noun that the counts lacked altogether takes a share beside the verb.
  for (const char *word : {"merge", "commit"}) {
    SCOPED_TRACE(word);
    // The verb comes first this time, so readings->next is the noun.
    const HandLexicon lexicon = {{word, {{word, kPosVerb, 40}, {word, kPosNoun}}}};
    WordRec *w = hand_clause(word, lexicon);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(tag_clause_words(w), 1);
    ASSERT_NE(w->readings->next, nullptr);
    EXPECT_GT(w->readings->next->prob, 0.1);
    EXPECT_GT(w->readings->prob, w->readings->next->prob);
  }
}

// ---- verb groups ----

const HandLexicon kVerbs = {
    {"he", {{"he", kPosPronoun}}},
    {"it", {{"it", kPosPronoun}}},
    {"we", {{"we", kPosPronoun}}},
    {"i", {{"i", kPosPronoun}}},
    {"us", {{"we", kPosPronoun}}},
    {"will", {{"will", kPosVerb, 40, 1}}},
    {"can", {{"can", kPosVerb, 40, 1}}},
    {"not", {{"not", kPosAdverb}}},
    {"have", {{"have", kPosVerb, 40}}},
    {"been", {{"be", kPosVerb, 3}}},
    {"is", {{"be", kPosVerb, 4}}},
    {"being", {{"be", kPosVerb, 16}}},
    {"be", {{"be", kPosVerb, 40}}},
    {"eaten", {{"eat", kPosVerb, 3}}},
    {"done", {{"do", kPosVerb, 3}}},
    {"want", {{"want", kPosVerb, 40}}},
    {"to", {{"to", kPosPreposition}}},
    {"let", {{"let", kPosVerb, 40}}},
    {"go", {{"go", kPosVerb, 40}}},
};

// The VP flags of the words, one digit each.
std::string vp_flags(const WordRec *w) {
  std::string out;
  // One digit goes to each word, the closing full stop included, so "we go." gives three.
  for (; w != nullptr; w = w->next) out += static_cast<char>('0' + w->VP);
  return out;
}

class VerbGroupTest : public vorlam_test::LexiconFixture {
 protected:
  // The clause's words with every reading likely, as tagging leaves a word
  // of one reading.
  WordRec *likely_clause(const char *text) {
    WordRec *words = hand_clause(text, kVerbs);
    for (WordRec *w = words; w != nullptr; w = w->next)
      for (RootNode *r = w->readings; r != nullptr; r = r->next) r->prob = 1.0;
    return words;
  }
};

TEST_F(VerbGroupTest, Flags) {
  struct Case {
    const char *id, *input, *flags;
  };
  // A group takes in the words between its verbs: the adverb in "can not go" and the pronoun in
  // "let us go" are flagged too. What has to follow decides the rest: "is being eaten" is flagged
  // whole, but without the participle only "is" remains, and a modal with nothing after it gets no
  // flag. In "want to be done" the group ends at "want".
  const Case cases[] = {
      {"modal-have-been-participle", "he will have been eaten.", "011110"},
      {"be-being-participle", "it is being eaten.", "01100"},
      {"be-being-alone", "it is being.", "0100"},
      {"be-adverb-participle", "it is not eaten.", "01110"},
      {"have-adverb-been", "it have not been eaten.", "011110"},
      {"to-be-done", "we want to be done.", "010000"},
      {"let-us", "let us go.", "1110"},
      {"modal-adverb-base", "he can not go.", "01110"},
      {"have-participle", "i have eaten.", "0110"},
      {"modal-at-end", "he will.", "000"},
      {"finite-verb", "we go.", "010"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    WordRec *words = likely_clause(c.input);
    ASSERT_EQ(mark_verb_groups(words), 1);
    EXPECT_EQ(vp_flags(words), c.flags);
  }
  EXPECT_EQ(mark_verb_groups(nullptr), 1);
}

TEST_F(VerbGroupTest, UnlikelyReadingsDoNotCount) {
  // "let us go" needs a likely base verb after "us".
  WordRec *words = likely_clause("let us go.");
  // At 0.005 the verb reading of "go" is too unlikely to count, and the noun added next means it
  // is no longer the word's only reading. "let" then stands alone as a finite verb, and "us" and
  // "go" lose the flags they had in the table above.
  words->next->next->readings->prob = 0.005;
  words->next->next->readings->next = hand_readings({{"go", kPosNoun}});
  mark_verb_groups(words);
  EXPECT_EQ(vp_flags(words), "1000");
}

}  // namespace
