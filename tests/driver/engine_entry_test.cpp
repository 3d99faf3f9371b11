#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/driver/engine.h"
#include "engine/driver/load.h"
#include "engine/generation/generation.h"
#include "engine/core/symbols.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "engine/transfer/transfer.h"
#include "support/data_files.h"
#include "support/ksc.h"
#include "support/temp_dir.h"

using namespace vorlam;
using vorlam_test::TempDir;

namespace {

// An engine started from the image of the small fixture root.
class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy(VORLAM_SOURCE_DIR "/tests/fixtures/image-root", dir_.path(),
                          std::filesystem::copy_options::recursive);
    set_debug_flag(kDebugMakeImage, true);
    testing::internal::CaptureStdout();
    int made = init_engine(dir_.path().c_str());
    testing::internal::GetCapturedStdout();
    set_debug_flag(kDebugMakeImage, false);
    ASSERT_EQ(made, kImageWritten) << init_failure.message;
    close_lexicon_files();
    ASSERT_EQ(init_engine(dir_.path().c_str()), 0) << init_failure.message;
    engine_broken = 0;
  }
  void TearDown() override {
    engine_broken = 0;
    raise_error_in_next_sentence = 0;
    close_lexicon_files();
    init_static_pool();
  }

  static std::string translate(const std::string &text) {
    char in[2048], out[kOutputSize];
    copy_field(in, text.c_str());
    translate_sentence(in, out);
    return out;
  }

  TempDir dir_;
};

TEST_F(EntryTest, TextWithoutLettersOrDigitsPassesUntouched) {
  error_code = 42;  // nothing of the frame runs, so nothing resets it
  for (const char *text : {"", "-- ! --", "  ...  "}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(translate(text), text);
    EXPECT_EQ(error_code, 42);
  }
}

TEST_F(EntryTest, SentenceGoesThroughTheFrame) {
  error_code = 42;
  EXPECT_EQ(translate("10:30 - 45%"), "10:30 - 45%");  // digits: the whole frame runs and divides
  EXPECT_EQ(error_code, 0);
  EXPECT_STREQ(error_message, "");

  char in[] = "Hello world\n";
  char out[kOutputSize];
  translate_sentence(in, out);
  EXPECT_STREQ(in, "Hello world");  // the newline goes from the caller's buffer
  EXPECT_STREQ(out, "Hello world");
  EXPECT_EQ(translate("He came; she left."), "He came; she left");
}

TEST_F(EntryTest, TrappedErrorReturnsInputAndRestoresTheEngine) {
  struct Case {
    int code;
    const char *message;
  };
  const Case cases[] = {
      {kErrorLackOfMemory, "Runtime Error: Lack of Memory."},
      {kErrorTimeOver, "Runtime Error: Too Long Time."},
      {kErrorIdiomData, "Data Error: Bad Idiom Syntax."},
  };
  const long opened = data_files_opened;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    raise_error_in_next_sentence = c.code;
    EXPECT_EQ(translate("He came; she left."), "He came; she left.");
    EXPECT_EQ(error_code, c.code);
    EXPECT_STREQ(error_message, c.message);
    EXPECT_EQ(engine_broken, 0);
    // The lexicon files stayed mapped through the restore, and read as before.
    ASSERT_NE(base_dic_file, nullptr);
    ASSERT_NE(lpf_file, nullptr);
    EXPECT_EQ(vorlam_test::first_line(base_dic_file), "able,3:Lable\n");
    EXPECT_EQ(data_files_opened, opened);  // nothing was opened again
    // The next sentence is translated normally.
    EXPECT_EQ(translate("He came; she left."), "He came; she left");
    EXPECT_EQ(error_code, 0);
    EXPECT_STREQ(error_message, "");
  }
}

// The generation dictionaries answer from the image; the cache never keeps an
// entry past its sentence, nor past a trapped error.
TEST_F(EntryTest, KoreanDictionaryLookupsAcrossSentencesAndErrors) {
  char stem[64];
  kcode_ks(vorlam_test::ksc("돕").c_str(), stem);
  KgenDicEntry *e = GET_DIC_INFO(stem, sym::VERB, kDicModeDerived);
  EXPECT_EQ(e->found, 1);
  EXPECT_STREQ(e->irregular, "BI");
  EXPECT_STREQ(kgen_cache->head->next->key, stem);
  translate("He came.");
  EXPECT_STREQ(kgen_cache->head->next->key, "");  // cleared when the sentence began
  raise_error_in_next_sentence = kErrorTimeOver;
  translate("He came.");
  ASSERT_EQ(error_code, kErrorTimeOver);
  for (KgenDicEntry *c = kgen_cache->head->next; c != nullptr; c = c->next) EXPECT_STREQ(c->key, "");
  e = GET_DIC_INFO(stem, sym::VERB, kDicModeDerived);
  EXPECT_EQ(e->found, 1);
  EXPECT_STREQ(e->irregular, "BI");
  EXPECT_EQ(GET_DIC_INFO("TV", sym::NOUN, kDicModePresence)->found, 1);
}

TEST_F(EntryTest, SynthesisTablesAreTheSameAfterTrappedErrors) {
  // Recovery runs every load step again, the start-up conversions of the
  // synthesis tables among them; the tables come out the same each time.
  char a[8], b[8], stem[8];
  kcode_ks(vorlam_test::ksc("이").c_str(), a);
  kcode_ks(vorlam_test::ksc("도").c_str(), b);
  kcode_ks(vorlam_test::ksc("없").c_str(), stem);
  const char *combined = morph_pair_lookup(morph_pair_table, a, b);
  ASSERT_NE(combined, nullptr);
  std::string first_combined = combined;
  EXPECT_EQ(static_morph_kind(sym::VERB, stem), sym::ADJ);
  MorphPairRow pairs[kMorphPairRowCount + 1];
  std::memcpy(pairs, morph_pair_table, sizeof pairs);
  MorphRec stems[kStaticMorphCount];
  std::memcpy(stems, static_morph_table, sizeof stems);
  std::string literals(&synth_literals[0][0], sizeof synth_literals);
  for (int i = 0; i < 2; ++i) {
    raise_error_in_next_sentence = kErrorTimeOver;
    translate("He came.");
    ASSERT_EQ(error_code, kErrorTimeOver);
  }
  combined = morph_pair_lookup(morph_pair_table, a, b);
  ASSERT_NE(combined, nullptr);
  EXPECT_EQ(combined, first_combined);
  EXPECT_EQ(static_morph_kind(sym::VERB, stem), sym::ADJ);
  EXPECT_EQ(std::memcmp(pairs, morph_pair_table, sizeof pairs), 0);
  EXPECT_EQ(std::memcmp(stems, static_morph_table, sizeof stems), 0);
  EXPECT_EQ(literals, std::string(&synth_literals[0][0], sizeof synth_literals));
}

TEST_F(EntryTest, PoolExhaustionInsideASentenceIsTrapped) {
  // A sentence whose records cannot fit the pool comes back as it went in.
  char in[] = "One; two";
  char out[kOutputSize];
  const std::string normal = translate(in);
  memory_size = 0;
  init_sent_pool();
  sent_alloc(kSentBlockSize);  // both blocks of the pool taken before the sentence
  sent_alloc(kSentBlockSize);
  translate_sentence(in, out);
  EXPECT_STREQ(out, "One; two");
  EXPECT_EQ(error_code, kErrorLackOfMemory);
  EXPECT_EQ(translate("One; two"), normal);
}

TEST_F(EntryTest, FailedRestoreMarksTheEngineBroken) {
  std::filesystem::remove(path_system1_dat);
  raise_error_in_next_sentence = kErrorTimeOver;
  EXPECT_EQ(translate("He came; she left."), "He came; she left.");
  EXPECT_EQ(engine_broken, 1);
  // Every later sentence comes back as it went in rather than run on
  // half-restored tables.
  EXPECT_EQ(translate("He came; she left."), "He came; she left.");
}

TEST_F(EntryTest, OutputNeverPassesTheBuffer) {
  char in[] = "He came, and, she left.";
  char out[12];
  std::memset(out, 'Z', sizeof out);
  translate_sentence_n(in, out, 10);
  EXPECT_LT(std::strlen(out), 10u);
  EXPECT_EQ(out[10], 'Z');
  EXPECT_EQ(out[11], 'Z');
}

TEST(SettingsTest, FieldCodeAndUserDictionary) {
  EXPECT_EQ(set_field_code(0), 0);
  EXPECT_EQ(field_code, kFieldGeneral);
  EXPECT_EQ(set_field_code(22), 22);
  EXPECT_EQ(field_code, 22);

  TempDir dir;
  std::string dic = dir.write("user.dic", "<book>\nbook:책\n\n");
  EXPECT_EQ(set_user_dic(dic.c_str()), 1);
  EXPECT_EQ(std::string(user_dic_path), dic);
  std::string missing = dir.path() + "/missing.dic";
  EXPECT_EQ(set_user_dic(missing.c_str()), 0);
  EXPECT_EQ(std::string(user_dic_path), missing);  // kept all the same
  std::string too_long(300, 'a');
  EXPECT_EQ(set_user_dic(too_long.c_str()), 0);
  EXPECT_STREQ(user_dic_path, "");
}

TEST(ErrorMessageTest, Texts) {
  error_code = 4;
  set_error_message(75);
  EXPECT_STREQ(error_message, "Input Error: Too Long Sentence (75 words).");
  error_code = 7;
  set_error_message(0);
  EXPECT_STREQ(error_message, "Tree Error: Bad Tree Structure.");
  error_code = 0;
  set_error_message(0);
  EXPECT_STREQ(error_message, "");
}

}  // namespace
