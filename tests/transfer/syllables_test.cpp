/*
 * Checks how a word in the working encoding is cut into syllable records and which class each
 * record gets. Cases are written in UTF-8: W turns them into the working form and U turns results
 * back for comparison. The splitter hands back a list linked through next, hung on a global head
 * and tail, so a new split starts that list afresh and earlier results have to be read before it.
 */
#include <string>
#include <vector>

#include "engine/transfer/syllables.h"
#include "support/gen_support.h"

namespace vorlam_test {
namespace {

using vorlam::SyllableRec;

class SyllableTest : public GenerationTest {
 protected:
  // "text:class" for each syllable of the working form of a UTF-8 word.
  std::vector<std::string> split(const std::string &word) { return split_working(W(word)); }
  // Flattens the list into strings such as "ㄱ:1" and "가:0" for "ㄱ가", so one vector comparison
  // covers the texts, classes, order and number of the records.
  std::vector<std::string> split_working(const std::string &working) {
    std::vector<std::string> out;
    for (SyllableRec *s = vorlam::classify_korean_syllables(working.c_str()); s != nullptr; s = s->next)
      out.push_back(U(s->text) + ":" + std::to_string(s->syllable_class));
    return out;
  }
};

using Split = std::vector<std::string>;

TEST_F(SyllableTest, SplitsByHangulSpelling) {
  struct Case {
    const char *id, *word;
    Split expect;
  };
  const Case cases[] = {
      // The consonant between two vowels begins the second syllable.
      {"consonant-vowel-consonant-vowel", "가나", {"가:0", "나:0"}},
      // ㄹㄱ is a double final; before a vowel its second consonant moves on.
      {"double-final-before-a-vowel", "알고", {"알:0", "고:0"}},
      {"double-final-kept", "읽어", {"읽:0", "어:0"}},
      {"compound-vowel-and-double-final", "괜찮아", {"괜:0", "찮:0", "아:0"}},
      {"compound-vowel-then-initial", "과자", {"과:0", "자:0"}},
      {"final-before-initial", "각하", {"각:0", "하:0"}},
      {"vowel-first", "ㅏ", {"ㅏ:2"}},
      {"vowel-and-final-first", "ㅓㅆ", {"ㅓㅆ:4"}},
      {"consonant-alone-then-syllable", "ㄱ가", {"ㄱ:1", "가:0"}},
      {"latin-letter-inside", "가x나", {"가:0", "x:0", "나:0"}},
      {"digits-each-alone", "12", {"1:0", "2:0"}},
      {"one-byte", "x", {"x:0"}},
      {"one-letter", "ㄱ", {"ㄱ:1"}},
      {"empty", "", {":5"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(split(c.word), c.expect);
    // The count has to agree with the list length, so the empty word counts as 1: its list is one
    // record with empty text and class 5.
    EXPECT_EQ(vorlam::count_syllables(W(c.word).c_str()), static_cast<int>(c.expect.size()));
  }
}

// Asks for the class of one text directly, without splitting. A non-letter such as "-" gets the
// same class as a complete syllable.
TEST_F(SyllableTest, ClassesOfSyllableTexts) {
  struct Case {
    const char *id, *text;
    int expect;
  };
  const Case cases[] = {
      {"initial-vowel", "가", vorlam::kSyllableFull},   {"initial-vowel-final", "각", vorlam::kSyllableFull},
      {"initial-only", "ㄱ", vorlam::kSyllableInitialOnly}, {"vowel-only", "ㅘ", vorlam::kSyllableVowelOnly},
      {"vowel-final", "ㅓㅆ", vorlam::kSyllableVowelFinal}, {"not-a-letter", "-", vorlam::kSyllableFull},
      {"empty", "", vorlam::kSyllableEmpty},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(vorlam::syllable_class(W(c.text).c_str()), c.expect);
  }
}

TEST_F(SyllableTest, EachSplitStartsANewList) {
  vorlam::classify_korean_syllables(W("가나").c_str());
  SyllableRec *first = vorlam::classify_korean_syllables(W("다").c_str());
  // The head is a sentinel whose next is the first record. After "다" that record is also the tail,
  // so neither record of "가나" is still linked.
  EXPECT_EQ(vorlam::syllable_list_head->next, first);
  EXPECT_EQ(vorlam::syllable_list_tail, first);
  EXPECT_EQ(first->next, nullptr);
}

TEST_F(SyllableTest, LongWordIsSplitWithinTheWorkBuffer) {
  // 6,000 syllables (12,000 bytes): the split reads what its buffer holds.
  std::string word;
  for (int i = 0; i < 6000; ++i) word += W("가");
  // Guards the test itself: a word that fitted the buffer would never reach the cut.
  ASSERT_GT(word.size(), static_cast<std::size_t>(vorlam::kSyllableWorkSize));
  std::string joined;
  for (SyllableRec *s = vorlam::classify_korean_syllables(word.c_str()); s != nullptr; s = s->next) joined += s->text;
  // One byte of the buffer goes to the terminating NUL, hence the minus one. Comparing the joined
  // bytes also shows that nothing is lost or doubled between records.
  EXPECT_EQ(joined, word.substr(0, vorlam::kSyllableWorkSize - 1));
}

}  // namespace
}  // namespace vorlam_test
