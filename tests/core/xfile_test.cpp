/*
 * Checks the reading of files stored scrambled under a twin name, which is the plain name with an
 * X in front. The scrambling depends on the byte offset, so the reader has to keep its place
 * through short buffers, line ends and pushed-back bytes. The tests write scrambled files into a
 * temporary directory, read them back by line or by byte, and compare the result with the plain
 * text.
 */
#include "engine/core/xfile.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/scrambled_file.h"
#include "tests/support/temp_dir.h"

using namespace vorlam;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

std::vector<std::string> all_lines(const std::string &path, int size) {
  File f(xfile_open(path.c_str(), "rb"), std::fclose);
  // A gtest ASSERT cannot be used in a function that returns a value, so a failed open is recorded
  // here and the loop tests f again.
  EXPECT_NE(f, nullptr);
  std::vector<std::string> lines;
  std::vector<char> buffer(static_cast<std::size_t>(size));
  while (f && xfile_gets(buffer.data(), size, f.get()) != nullptr) lines.push_back(buffer.data());
  return lines;
}

TEST(XfileTest, PathsOfTwins) {
  struct Case {
    const char *id, *path, *dir, *name, *twin;
  };
  // The directory keeps its slash. A slash at the very end stays with the name, so "a/b/" splits
  // into "a/" and "b/".
  const Case cases[] = {
      {"bare-name", "dic.cnj", "", "dic.cnj", "Xdic.cnj"},
      {"with-dir", "root/mirvo-data/dic.cnj", "root/mirvo-data/", "dic.cnj", "root/mirvo-data/Xdic.cnj"},
      {"absolute", "/a/b", "/a/", "b", "/a/Xb"},
      {"trailing-slash", "a/b/", "a/", "b/", "a/Xb/"},
      {"empty", "", "", "", "X"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char dir[64], name[64], twin[64];
    split_path(c.path, dir, sizeof dir, name, sizeof name);
    EXPECT_STREQ(dir, c.dir);
    EXPECT_STREQ(name, c.name);
    xfile_path(twin, c.path);
    EXPECT_STREQ(twin, c.twin);
  }
}

TEST(XfileTest, ScramblingHidesTheTextAndFollowsTheOffset) {
  // One repeated letter exposes a key that does not vary, since all stored bytes would then be
  // equal.
  std::string text(100, 'e');
  std::string stored = text;
  xfile_scramble(reinterpret_cast<unsigned char *>(stored.data()), stored.size(), 0);
  EXPECT_NE(stored, text);
  EXPECT_NE(stored.find_first_not_of(stored[0]), std::string::npos);  // the key varies with the offset
  // Unscrambling the second half on its own, from its offset.
  std::string half = stored.substr(50);
  xfile_scramble(reinterpret_cast<unsigned char *>(half.data()), half.size(), 50);
  EXPECT_EQ(half, text.substr(50));
}

TEST(XfileTest, ReadsLines) {
  vorlam_test::TempDir dir;
  const std::string line100 = std::string(100, 'a') + "\n";
  struct Case {
    const char *id;
    std::string plain;
    int size;
    std::vector<std::string> lines;
  };
  // The size includes the terminator, so a buffer of 32 yields at most 31 characters: the 101
  // bytes of the long line come as 31, 31, 31 and 8.
  const Case cases[] = {
      {"long-line-fits", line100 + "next\n", 512, {line100, "next\n"}},
      {"long-line-in-pieces", line100, 32,
       {std::string(31, 'a'), std::string(31, 'a'), std::string(31, 'a'), std::string(7, 'a') + "\n"}},
      {"last-line-without-newline", "one\ntwo", 512, {"one\n", "two"}},
      {"newline-at-piece-end", std::string(63, 'b') + "\n" + "c\n", 512, {std::string(63, 'b') + "\n", "c\n"}},
      {"empty-lines", "\n\nz\n", 32, {"\n", "\n", "z\n"}},
      {"empty-file", "", 32, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string path = vorlam_test::write_scrambled(dir, c.id, c.plain);
    EXPECT_EQ(all_lines(path, c.size), c.lines);
  }
}

TEST(XfileTest, GetcAndUngetc) {
  vorlam_test::TempDir dir;
  std::string path = vorlam_test::write_scrambled(dir, "abbr.dic", "Mr.\nDr.\n");
  File f(xfile_open(path.c_str(), "rb"), std::fclose);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(xfile_getc(f.get()), 'M');
  int c = xfile_getc(f.get());
  EXPECT_EQ(c, 'r');
  EXPECT_NE(xfile_ungetc(c, f.get()), EOF);
  EXPECT_EQ(xfile_getc(f.get()), 'r');
  char line[32];
  ASSERT_NE(xfile_gets(line, sizeof line, f.get()), nullptr);  // the line reader goes on after a pushed-back byte
  EXPECT_STREQ(line, ".\n");
  ASSERT_NE(xfile_gets(line, sizeof line, f.get()), nullptr);
  EXPECT_STREQ(line, "Dr.\n");
  // The end of the file reads as 0xFF and not as EOF, which is negative, so a byte loop has to
  // test for 0xFF.
  EXPECT_EQ(xfile_getc(f.get()), 0xFF);
  EXPECT_EQ(xfile_gets(line, sizeof line, f.get()), nullptr);
}

TEST(XfileTest, MissingTwinGivesNull) {
  vorlam_test::TempDir dir;
  dir.write("dic.cnj", "plain only\n");
  // A plain file of that name is no substitute for the twin.
  EXPECT_EQ(xfile_open((dir.path() + "/dic.cnj").c_str(), "rb"), nullptr);
}

}  // namespace
