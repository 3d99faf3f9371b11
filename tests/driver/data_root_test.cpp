// The data root that the build makes from data/: it must load, and its tables
// must hold what the engine counts on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/core/korean_code.h"
#include "engine/driver/engine.h"
#include "engine/driver/load.h"
#include "engine/driver/pretran.h"
#include "engine/generation/aux_data.h"
#include "engine/generation/generation.h"
#include "engine/lexicon/conj_dic.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "engine/parser/prep_data.h"
#include "support/run_program.h"
#include "support/table_support.h"

using namespace vorlam;

namespace {

const char kBuiltRoot[] = VORLAM_BINARY_DIR "/data-root";

void dump_tables(std::FILE *out) {
  dump_conj_table(out);
  dump_prep_tables(out);
  dump_aux_tables(out);
}

// Every table that the text loaders build, the pair table and the
// pre-translation table included.
void dump_every_table(std::FILE *out) {
  dump_tables(out);
  dump_lex_tables(out);
  std::fprintf(out, "sentence_table\n");
  for (SentenceEntry **slot = sentence_table; *slot != nullptr; ++slot) {
    std::fprintf(out, "  %d |%s|%s|\n", (*slot)->flag, (*slot)->key, (*slot)->value);
    if ((*slot)->flag == 0) break;
  }
  std::fprintf(out, "kg_code_table\n");
  for (int i = 0; i < kCodePairCount; i += 100) std::fprintf(out, "  %x %x\n", kg_code_table[i].johab, kg_code_table[i].ksc);
}

// The first line where two dumps differ, or "" when they are the same.
std::string first_difference(const std::string &expected, const std::string &actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  if (at == expected.size() && at == actual.size()) return "";
  std::size_t start = expected.rfind('\n', at == 0 ? 0 : at - 1);
  start = start == std::string::npos ? 0 : start + 1;
  auto line_at = [start](const std::string &s) { return s.substr(start, s.find('\n', start) - start); };
  return "expected |" + line_at(expected) + "|, got |" + line_at(actual) + "|";
}

class BuiltDataRootTest : public ::testing::Test {
 protected:
  void TearDown() override {
    set_debug_flag(kDebugMakeImage, false);
    close_lexicon_files();
    init_static_pool();
  }

  // Copies the built data root without its image into `to` and makes the
  // image there from the text data; the tables stay loaded.
  static int make_image_in(const std::string &to) {
    std::filesystem::copy(kBuiltRoot, to, std::filesystem::copy_options::recursive);
    for (const char *image : {"system1.dat", "system2.dat", "system3.dat"})
      std::filesystem::remove(to + "/mirvo-data/" + image);
    set_debug_flag(kDebugMakeImage, true);
    testing::internal::CaptureStdout();
    int status = init_engine(to.c_str());
    testing::internal::GetCapturedStdout();
    set_debug_flag(kDebugMakeImage, false);
    return status;
  }
};

TEST_F(BuiltDataRootTest, StartsWithEveryTableFilled) {
  ASSERT_EQ(init_engine(kBuiltRoot), 0) << init_failure.message;
  for (int i = 0; i < kPrepCount; ++i) {
    SCOPED_TRACE(kPrepositions[i]);
    EXPECT_NE(prep_default_table[i].kind, kPrepKindNone);
    for (const char *text : prep_default_table[i].text) EXPECT_NE(text, nullptr);
  }
  for (int k = 0; k < kConjEntryCount; ++k) EXPECT_NE(conj_table[k].default_text, nullptr) << kConjEntryNames[k];
  int stative = 0;
  while (stative_verbs[stative] != nullptr) ++stative;
  EXPECT_EQ(stative, kStativeVerbCount);
  for (int k = 0; k < kWordClassLists; ++k) EXPECT_NE(wclass_index[k], nullptr) << "word list " << k;
  EXPECT_GT(wclass_table[0].flags, 0);
  int epistemic_possibility = 0;
  while (epistemic_possibility < kAuxRowSize && auxmean_table[0][0][epistemic_possibility] != nullptr)
    ++epistemic_possibility;
  EXPECT_GE(epistemic_possibility, 14);
}

TEST_F(BuiltDataRootTest, TablesBuiltInOneProcessAreRestoredInAnother) {
  vorlam_test::TempDir root;
  ASSERT_EQ(make_image_in(root.path()), kImageWritten) << init_failure.message;
  const std::string built = vorlam_test::dump_of(dump_tables);

  int code = -1;
  std::string restored = vorlam_test::run_program("dump-tables " + root.path(), code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(restored, built);
  EXPECT_NE(built.find("  70 in_case |"), std::string::npos);
}

// A pointer field that a loader forgets to register keeps its address from
// image making; it still works while the restored blocks happen to lie where
// the made ones did. Here the made blocks stay allocated (so the restored ones
// lie elsewhere) and are wiped before the restored tables are read.
TEST_F(BuiltDataRootTest, TablesRestoredInOtherBlocksAreTheTablesBuiltFromText) {
  vorlam_test::TempDir root;
  ASSERT_EQ(make_image_in(root.path()), kImageWritten) << init_failure.message;
  const std::string built = vorlam_test::dump_of(dump_every_table);
  ASSERT_NE(built.find("sentence_table\n  1 |"), std::string::npos);

  close_lexicon_files();
  block_desc *made = static_blocks;
  static_blocks = nullptr;  // the next pool leaves these blocks alone
  ASSERT_EQ(init_engine(root.path().c_str()), 0) << init_failure.message;
  for (int i = 0; i < kStaticBlockCount && made[i].base != nullptr; ++i) {
    EXPECT_NE(static_blocks[i].base, made[i].base);
    std::memset(made[i].base, 0, kStaticBlockSize);
  }
  EXPECT_EQ(first_difference(built, vorlam_test::dump_of(dump_every_table)), "");
  for (int i = 0; i < kStaticBlockCount; ++i) xfree(made[i].base);
  xfree(made);
}

}  // namespace
