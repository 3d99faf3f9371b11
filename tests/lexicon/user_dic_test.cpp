#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/word_dic.h"
#include "tests/support/code_table.h"
#include "tests/support/temp_dir.h"

using namespace vorlam;

namespace {

// 사과 (BBE7 B0FA) and 나무 (B3AA B9AB) in KS C 5601.
const std::string kApple = "\xBB\xE7\xB0\xFA", kTree = "\xB3\xAA\xB9\xAB";

class UserDicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorlam_test::use_code_table();
    memory_size = 0;
    init_sent_pool();
  }
  void TearDown() override {
    release_sent_pool();
    user_dic_path[0] = '\0';
    load_user_dic();
  }
  std::string use(const std::string &text) {
    std::string path = dir_.write("user.dic", text);
    copy_field(user_dic_path, path.c_str());
    load_user_dic();
    return path;
  }
  static int found(const char *word) { return lookup_word_dic(word, sym::USER_DIC_CATEGORY, nullptr) != nullptr; }
  // Gives the file a modification time of `seconds` after the epoch.
  static void stamp(const std::string &path, long seconds) {
    struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }

  vorlam_test::TempDir dir_;
};

TEST_F(UserDicTest, AHandEditedFileNeedNotBeSorted) {
  use("<zebra>\nzebra:" + kApple + "\n<apple>\napple:" + kApple + "\napple tree:" + kTree + "\n<apple>\nlater:" + kTree +
      "\n");
  EXPECT_TRUE(found("zebra"));
  DictEntry *e = lookup_word_dic("apple", sym::USER_DIC_CATEGORY, nullptr);
  ASSERT_NE(e, nullptr);
  int senses = 0;
  for (const DictSense *s = e->senses; s != nullptr; s = s->next) ++senses;
  EXPECT_EQ(senses, 2);  // the first entry of a head word, up to the next head
  EXPECT_STREQ(e->senses->head, "apple");
  EXPECT_FALSE(found("pear"));
}

TEST_F(UserDicTest, ReadAgainOnlyWhenTheFileChanges) {
  std::string path = use("<apple>\napple:" + kApple + "\n");
  stamp(path, 1000000);
  refresh_user_dic();
  EXPECT_TRUE(found("apple"));

  // Same size, new time: read again.
  dir_.write("user.dic", "<pearl>\npearl:" + kApple + "\n");
  stamp(path, 1000000);
  refresh_user_dic();
  EXPECT_TRUE(found("apple"));  // neither size nor time changed: the copy in memory stands
  stamp(path, 2000000);
  refresh_user_dic();
  EXPECT_FALSE(found("apple"));
  EXPECT_TRUE(found("pearl"));

  // Another size.
  dir_.write("user.dic", "<pearl>\npearl:" + kApple + "\n<plum>\nplum:" + kTree + "\n");
  stamp(path, 2000000);
  refresh_user_dic();
  EXPECT_TRUE(found("plum"));

  // Gone: no entries, and back again.
  std::filesystem::remove(path);
  refresh_user_dic();
  EXPECT_FALSE(found("plum"));
  dir_.write("user.dic", "<plum>\nplum:" + kTree + "\n");
  refresh_user_dic();
  EXPECT_TRUE(found("plum"));
}

TEST_F(UserDicTest, NoPathOrNoFileGivesNothing) {
  EXPECT_EQ(load_user_dic(), 0);
  EXPECT_FALSE(found("apple"));
  copy_field(user_dic_path, (dir_.path() + "/missing.dic").c_str());
  EXPECT_EQ(load_user_dic(), 0);
  refresh_user_dic();
  EXPECT_FALSE(found("apple"));
  use("");
  EXPECT_FALSE(found("apple"));
  use("<apple>");  // a head line without an end and nothing under it
  EXPECT_TRUE(found("apple"));
}

}  // namespace
