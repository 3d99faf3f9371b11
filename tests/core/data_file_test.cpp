#include "engine/core/data_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/xfile.h"
#include "tests/support/data_files.h"
#include "tests/support/scrambled_file.h"
#include "tests/support/temp_dir.h"

using namespace vorlam;
using vorlam_test::forget_mapping;
using vorlam_test::write_scrambled;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE *)>;

// Every line of the mapped file read in buffers of `size` bytes.
std::vector<std::string> mapped_lines(const DataFile *f, std::size_t size) {
  std::vector<std::string> lines;
  std::vector<char> buffer(size);
  std::size_t at = 0;
  while (data_file_gets(f, &at, buffer.data(), size)) lines.push_back(buffer.data());
  EXPECT_EQ(at, f->size);
  return lines;
}

// The same through the C library's stream readers, which the layer replaces.
std::vector<std::string> stream_lines(const std::string &path, int scrambled, int size) {
  File f(scrambled ? xfile_open(path.c_str(), "rb") : std::fopen(path.c_str(), "rb"), std::fclose);
  EXPECT_NE(f, nullptr);
  std::vector<std::string> lines;
  std::vector<char> buffer(static_cast<std::size_t>(size));
  while (f && (scrambled ? xfile_gets(buffer.data(), size, f.get()) : std::fgets(buffer.data(), size, f.get())))
    lines.push_back(buffer.data());
  return lines;
}

class DataFileTest : public ::testing::Test {
 protected:
  vorlam_test::TempDir dir;
};

TEST_F(DataFileTest, LinesAreThoseOfTheStreamReaders) {
  const std::string text = "first line\n\nthird, a longer line than the smallest buffers hold\nlast without newline";
  const std::string plain = dir.write("plain.dic", text);
  const std::string twin = write_scrambled(dir, "twin.dic", text);
  for (int scrambled : {0, 1}) {
    const std::string &path = scrambled ? twin : plain;
    const DataFile *f = open_data_file(path.c_str(), scrambled);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->size, text.size());
    EXPECT_EQ(f->scrambled, scrambled);
    EXPECT_STREQ(f->path, path.c_str());
    for (std::size_t i = 0; i < text.size(); ++i) ASSERT_EQ(data_byte(f, i), static_cast<unsigned char>(text[i])) << i;
    for (int size : {2, 3, 7, 64, 512}) {
      SCOPED_TRACE(std::to_string(scrambled) + " size " + std::to_string(size));
      EXPECT_EQ(mapped_lines(f, static_cast<std::size_t>(size)), stream_lines(path, scrambled, size));
    }
  }
}

TEST_F(DataFileTest, ReadingStopsAtTheEnd) {
  const std::string path = write_scrambled(dir, "a.dic", "ab\ncd");
  const DataFile *f = open_data_file(path.c_str(), 1);
  ASSERT_NE(f, nullptr);
  char line[8] = "stale";
  std::size_t at = 5;
  EXPECT_EQ(data_file_gets(f, &at, line), 0);  // at the end
  at = 900;
  EXPECT_EQ(data_file_gets(f, &at, line), 0);  // past it
  EXPECT_EQ(at, 900u);
  at = 0;
  EXPECT_EQ(data_file_gets(f, &at, line, 1), 0);  // no room for a byte
  EXPECT_STREQ(line, "");
  EXPECT_EQ(at, 0u);

  unsigned char bytes[3] = {0, 0, 0};
  EXPECT_EQ(data_file_read(f, 3, bytes, 2), 1);
  EXPECT_EQ(std::string(bytes, bytes + 2), "cd");
  EXPECT_EQ(data_file_read(f, 4, bytes, 2), 0);  // would run past the end
  EXPECT_EQ(data_file_read(f, 6, bytes, 0), 0);  // starts past it
  EXPECT_EQ(data_file_read(f, 5, bytes, 0), 1);
}

TEST_F(DataFileTest, OpenedOncePerPathAndMode) {
  const std::string path = dir.write("x.dic", "plain\n");
  write_scrambled(dir, "x.dic", "twin\n");
  long opened = data_files_opened;
  const DataFile *plain = open_data_file(path.c_str(), 0);
  const DataFile *twin = open_data_file(path.c_str(), 1);
  ASSERT_NE(plain, nullptr);
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(plain, twin);
  EXPECT_EQ(vorlam_test::first_line(plain), "plain\n");
  EXPECT_EQ(vorlam_test::first_line(twin), "twin\n");
  EXPECT_EQ(open_data_file(path.c_str(), 0), plain);
  EXPECT_EQ(open_data_file(path.c_str(), 1), twin);
  EXPECT_EQ(find_data_file(path.c_str(), 1), twin);
  EXPECT_EQ(data_files_opened, opened + 2);
  EXPECT_NE(plain->serial, twin->serial);
}

TEST_F(DataFileTest, MissingEmptyAndDirectory) {
  long opened = data_files_opened;
  const std::string missing = dir.path() + "/none.dic";
  EXPECT_EQ(open_data_file(missing.c_str(), 0), nullptr);
  EXPECT_EQ(open_data_file(missing.c_str(), 1), nullptr);  // no "Xnone.dic" either
  EXPECT_EQ(find_data_file(missing.c_str(), 0), nullptr);
  EXPECT_EQ(open_data_file(dir.path().c_str(), 0), nullptr);  // a directory is no data file
  EXPECT_EQ(data_files_opened, opened);
  // A file that appears later is opened at the next call.
  dir.write("none.dic", "now\n");
  EXPECT_EQ(vorlam_test::first_line(open_data_file(missing.c_str(), 0)), "now\n");

  const DataFile *empty = open_data_file(dir.write("empty.dic", "").c_str(), 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->size, 0u);
  EXPECT_NE(empty->bytes, nullptr);
  char line[8];
  std::size_t at = 0;
  EXPECT_EQ(data_file_gets(empty, &at, line), 0);
}

// The mapping is what the engine reads until the file is let go: a rewritten
// file is read anew only after that, into the same record.
TEST_F(DataFileTest, ClosedFileIsMappedAfreshIntoTheSameRecord) {
  const std::string path = dir.write("c.dic", "old contents\n");
  const DataFile *f = open_data_file(path.c_str(), 0);
  ASSERT_NE(f, nullptr);
  long serial = f->serial;
  EXPECT_EQ(vorlam_test::first_line(f), "old contents\n");

  dir.write("other.dic", "other\n");  // writing another file lets go of nothing
  EXPECT_EQ(open_data_file(path.c_str(), 0)->serial, serial);

  close_data_file(f);
  EXPECT_EQ(f->size, 0u);  // a closed record reads as empty
  EXPECT_EQ(f->serial, 0);
  EXPECT_EQ(find_data_file(path.c_str(), 0), nullptr);
  dir.write("c.dic", "new\n");
  EXPECT_EQ(open_data_file(path.c_str(), 0), f);
  EXPECT_NE(f->serial, serial);
  EXPECT_EQ(vorlam_test::first_line(f), "new\n");

  close_data_files();
  EXPECT_EQ(f->size, 0u);
  close_data_file(nullptr);
  forget_mapping(path);  // closing a closed record is harmless
  EXPECT_EQ(vorlam_test::first_line(open_data_file(path.c_str(), 0)), "new\n");
}

TEST_F(DataFileTest, StreamReadersCountTheirBytes) {
  const std::string path = write_scrambled(dir, "s.dic", "abc\nde\n");
  long before = data_stream_bytes_read;
  stream_lines(path, 1, 64);
  long lines = data_stream_bytes_read - before;
  EXPECT_GE(lines, 7);  // the line reader reads ahead and seeks back
  File f(xfile_open(path.c_str(), "rb"), std::fclose);
  ASSERT_NE(f, nullptr);
  xfile_getc(f.get());
  EXPECT_EQ(data_stream_bytes_read - before, lines + 1);
}

}  // namespace
