// The data root that the build makes from data/: it must load, and its tables
// must hold what the engine counts on.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/table_support.h"
#include "support/run_program.h"
#include "engine/core/aux_data.h"
#include "engine/core/conj_dic.h"
#include "engine/core/engine.h"
#include "engine/core/load.h"
#include "engine/core/prep_data.h"

using namespace vorlam;

namespace {

const char kBuiltRoot[] = VORLAM_BINARY_DIR "/data-root";

// The text is compared with the output of the dump-tables program, so both must print the same
// tables in the same order.
void dump_tables(std::FILE *out) {
  dump_conj_table(out);
  dump_prep_tables(out);
  dump_aux_tables(out);
}

class BuiltDataRootTest : public ::testing::Test {
 protected:
  // The flag and the pool are global: a flag left on would make the next start build an image
  // instead of loading one.
  void TearDown() override {
    set_debug_flag(kDebugMakeImage, false);
    close_lexicon_files();
    init_static_pool();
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
  // The count runs up to the null entry that ends the list, so the table needs that terminator.
  EXPECT_EQ(stative, kStativeVerbCount);
  for (int k = 0; k < kWordClassLists; ++k) EXPECT_NE(wclass_index[k], nullptr) << "word list " << k;
  EXPECT_GT(wclass_table[0].flags, 0);
  int epistemic_possibility = 0;
  // The bound is tested before the entry, so a full row without a null is not read past its end.
  while (epistemic_possibility < kAuxRowSize && auxmean_table[0][0][epistemic_possibility] != nullptr)
    ++epistemic_possibility;
  EXPECT_GE(epistemic_possibility, 14);
}

TEST_F(BuiltDataRootTest, TablesBuiltInOneProcessAreRestoredInAnother) {
  vorlam_test::TempDir root;
  // Works on a copy, because the images are deleted and rebuilt and the built root must stay as it
  // was.
  std::filesystem::copy(kBuiltRoot, root.path(), std::filesystem::copy_options::recursive);
  for (const char *image : {"system1.dat", "system2.dat", "system3.dat"})
    std::filesystem::remove(root.path() + "/mirvo-data/" + image);
  set_debug_flag(kDebugMakeImage, true);
  testing::internal::CaptureStdout();
  int status = init_engine(root.path().c_str());
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(status, kImageWritten) << init_failure.message;
  const std::string built = vorlam_test::dump_of(dump_tables);

  int code = -1;
  // The other process has its own addresses, so equal text means the saved pointers were adjusted
  // to where the tables now lie.
  std::string restored = vorlam_test::run_program("dump-tables " + root.path(), code);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(restored, built);
  // Looks for one known entry, since two empty dumps would also be equal.
  EXPECT_NE(built.find("  70 in_case |"), std::string::npos);
}

}  // namespace
