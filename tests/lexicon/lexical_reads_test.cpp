// The lexical stage reads its data from memory: after a start, tokenizing
// and tagging a sentence opens no data file and reads nothing through a
// stream.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/lexicon.h"
#include "tests/lexicon/lexicon_support.h"

using namespace vorlam;
using vorlam_test::words_of;

namespace {

class LexicalReadsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message; }
  void TearDown() override {
    release_sent_pool();
    close_lexicon_files();
  }
};

TEST_F(LexicalReadsTest, TokenizingAndTaggingAfterStartReadNoFile) {
  const long opened = data_files_opened, streamed = data_stream_bytes_read;
  // Every reader of the stage takes part: the contraction list, the
  // multiword lists, the phrasal verbs, the base dictionary and the tag counts.
  const char *const sentences[] = {
      "I don't think he gave up because of the rain, as soon as it stopped.",
      "The committee's reports were published yesterday and nobody read them.",
  };
  std::string words;
  for (const char *s : sentences) {
    const WordRec *w = tokenize(s);
    words += words_of(w) + "\n";
    for (; w != nullptr; w = w->next) EXPECT_NE(w->probs, nullptr) << w->text;  // tagged
    release_sent_pool();
  }
  EXPECT_EQ(words,
            "i do not think he gave_up/990 because_of the rain ,/1 as_soon_as it stopped ./1\n"
            "the/998 committee's reports were published yesterday and nobody read them ./1\n");
  EXPECT_EQ(data_files_opened, opened);
  EXPECT_EQ(data_stream_bytes_read, streamed);
  // The conjunction senses are read from memory as well.
  lookup_conj_dic("and");
  lookup_conj_dic("whereas");
  const DictSense *both = lookup_conj_dic("both");
  ASSERT_NE(both, nullptr);
  EXPECT_STREQ(both->head, "#^both A and B (NOUN)");
  EXPECT_EQ(data_files_opened, opened);
  EXPECT_EQ(data_stream_bytes_read, streamed);
}

// "that" before a noun that no verb follows is the noun's determiner, so the
// word before it keeps its own reading ("Save that file", "except that
// file"); before a clause the two are one conjunction.
TEST_F(LexicalReadsTest, ThatDeterminingANounIsNoJoinedConjunction) {
  struct Case { const char *sentence, *words; };
  const Case cases[] = {
      {"Save that file.", "save/998 that file ./1"},
      {"He provided that file to us.", "he/998 provided that file to us ./1"},
      {"Delete everything except that file.", "delete/998 everything except that file ./1"},
      {"Nobody came save that he was ill.", "nobody/998 came save_that he was ill ./1"},
      {"Given that time is short, go.", "given_that time is short ,/1 go ./1"},
      {"He left, provided that the file was saved.", "he/998 left ,/1 provided_that the file was saved ./1"},
      {"It works, except that it is slow.", "it/998 works ,/1 except_that it is slow ./1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.sentence);
    EXPECT_EQ(words_of(tokenize(c.sentence)), c.words);
    release_sent_pool();
  }
}

// A new start maps the files again (it reads the data as it is then).
TEST_F(LexicalReadsTest, NewStartMapsTheFilesAgain) {
  const DataFile *base = base_dic_file;
  const long serial = base->serial, opened = data_files_opened;
  ASSERT_EQ(init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << init_failure.message;
  EXPECT_EQ(base_dic_file, base);  // the same record, mapped afresh
  EXPECT_NE(base_dic_file->serial, serial);
  EXPECT_GT(data_files_opened, opened);
  EXPECT_EQ(words_of(tokenize("he gave up")), "he gave_up/990 ./1");
}

}  // namespace
