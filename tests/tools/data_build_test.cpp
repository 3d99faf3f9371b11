/*
 * Runs build_data on small source trees written to a temporary directory, and convert_stream on
 * strings held in memory. The fixture writes the sources and a manifest, builds, and hands back
 * the files of the root as raw bytes; scrambled files are read through the engine's reader or
 * unscrambled first. Cases that must fail expect a result of 0 and an error text that names the
 * file and line at fault. Most of them also check what the failed build leaves on disk.
 */
#include "tools/vorlam/data_build.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/korean_code.h"
#include "engine/core/xfile.h"
#include "support/code_table.h"
#include "tests/support/temp_dir.h"

using namespace vorlam;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// Binary mode keeps "\r" and bytes above 0x7F as they are in the file. A file that cannot be
// opened gives an empty string, not an exception, so a missing output shows up as a failed
// comparison.
std::string read_file(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const std::string kCodeTable = read_file(std::string(VORLAM_SOURCE_DIR) + "/data/kgen/load/kg-code.tbl");

// A source tree of the given files, plus the code table that the letter code needs.
class DataBuildTest : public ::testing::Test {
 protected:
  std::string src() const { return tmp_.path() + "/src"; }
  std::string dst() const { return tmp_.path() + "/root"; }

  // The source tree is removed first, so that files of an earlier build in the same test are not
  // taken for unlisted ones. The root stays, which lets a test build twice over it. Messages go to
  // the caller's vector, so a test that counts them has to pass an empty one.
  int build(const Files &files, std::vector<std::string> &errors) {
    fs::remove_all(src());
    tmp_.write("src/kgen/load/kg-code.tbl", kCodeTable);
    for (const auto &[name, text] : files) tmp_.write("src/" + name, text);
    return build_data(src(), dst(), errors);
  }

  // Builds a tree with `manifest` lines (after the code table's) and files.
  int build_with(const std::string &manifest, const Files &files, std::vector<std::string> &errors) {
    Files all = files;
    all["manifest.txt"] = "kgen/load/kg-code.tbl ascii\n" + manifest;
    return build(all, errors);
  }

  std::string out(const std::string &name) const { return read_file(dst() + "/" + name); }

  vorlam_test::TempDir tmp_;
};

// Lets the tests write expected KS C 5601 bytes as UTF-8 text. The check is an EXPECT because
// ASSERT macros return without a value and cannot stand in a function that returns a string.
std::string ksc(const std::string &utf8) {
  std::string k, error;
  EXPECT_EQ(utf8_to_ksc(utf8, k, error), 1) << error;
  return k;
}

TEST_F(DataBuildTest, BuildsARootFromSources) {
  std::vector<std::string> errors;
  // The two README files and third_party/source.md are not in the manifest and still do not stop
  // the build, while an unlisted extra.txt does in BadSourceFailsWithFileAndLine. words.dic has a
  // comment line to be dropped and a last line without a newline.
  int ok = build_with(
      "# a comment line\n"
      "\n"
      "mirvo-data/vl-sys.ini   ascii\n"
      "mirvo-data/words.dic    ksc      sort comment=#\n"
      "mirvo-data/kgen.nn      letters  scramble\n",
      {
          {"mirvo-data/vl-sys.ini", "memory=100\n"},
          {"mirvo-data/words.dic", "# how the words go\n사과 apple\n가방 bag\nzebra 얼룩말"},
          {"mirvo-data/kgen.nn", "하다 do\n먹다"},
          {"README.md", "not data\n"},
          {"mirvo-data/README", "not data either\n"},
          {"third_party/source.md", "provenance\n"},
      },
      errors);
  ASSERT_EQ(ok, 1) << (errors.empty() ? "" : errors[0]);

  EXPECT_EQ(out("mirvo-data/vl-sys.ini"), "memory=100\n");
  EXPECT_EQ(out("kgen/load/kg-code.tbl"), kCodeTable);
  // Sorted by the bytes of KS C 5601: ASCII first, then the syllables in order.
  EXPECT_EQ(out("mirvo-data/words.dic"), ksc("zebra 얼룩말\n가방 bag\n사과 apple\n"));
  // The scrambled twin only, read back through the engine's reader; the last
  // line got its newline.
  EXPECT_FALSE(fs::exists(dst() + "/mirvo-data/kgen.nn"));
  // The deleter closes the file also when an ASSERT below leaves the test early.
  std::unique_ptr<std::FILE, int (*)(std::FILE *)> twin(xfile_open((dst() + "/mirvo-data/kgen.nn").c_str(), "rb"),
                                                        std::fclose);
  ASSERT_NE(twin, nullptr);
  char line[32];
  ASSERT_NE(xfile_gets(line, sizeof line, twin.get()), nullptr);
  // 0x0E opens a run of letters and 0x0F closes it: 하다 is stored as "SaDa" between the two, and "
  // do" follows as plain ASCII.
  EXPECT_STREQ(line, "\x0E" "SaDa\x0F do\n");
  ASSERT_NE(xfile_gets(line, sizeof line, twin.get()), nullptr);
  EXPECT_STREQ(line, "\x0E" "GeADa\x0F\n");
  EXPECT_EQ(xfile_gets(line, sizeof line, twin.get()), nullptr);

  // Of these directories only kgen/load gets a file from this manifest; the others have to be made
  // by the build although nothing goes into them.
  for (const char *dir : {"lex/load", "parse/DATA", "kgen/load", "prep/pinfo", "auxverb/data", "tmp", "homo"})
    EXPECT_TRUE(fs::is_directory(dst() + "/" + dir)) << dir;
  EXPECT_FALSE(fs::exists(dst() + "/README.md"));
  EXPECT_FALSE(fs::exists(dst() + "/third_party"));
  // Nothing is left beside the root.
  int entries = 0;
  for (const auto &e : fs::directory_iterator(tmp_.path())) entries += e.path().filename() != "src";
  EXPECT_EQ(entries, 1);

  // A second build replaces the root that the first made.
  ASSERT_EQ(build_with("", {}, errors), 1);
  // The second manifest lists the code table alone, so words.dic would still be here if the build
  // merged into the old root instead of replacing it.
  EXPECT_FALSE(fs::exists(dst() + "/mirvo-data/words.dic"));
}

// A source saved with "\r\n" line ends gives the same root as one with "\n":
// the conjunction lookup compares whole lines read from the file.
TEST_F(DataBuildTest, CarriageReturnsOfLineEndsAreDropped) {
  std::vector<std::string> errors;
  ASSERT_EQ(build_with("a.txt ascii sort\nb.cnj letters scramble\n",
                       {{"a.txt", "b\r\na\r\n"}, {"b.cnj", "\"and\"\r\n$: 그리고\r\n"}}, errors),
            1)
      << (errors.empty() ? "" : errors[0]);
  // Both the "\r" removal and the sort show here: "b\r\na\r\n" comes out as "a\nb\n".
  EXPECT_EQ(out("a.txt"), "a\nb\n");
  std::unique_ptr<std::FILE, int (*)(std::FILE *)> twin(xfile_open((dst() + "/b.cnj").c_str(), "rb"), std::fclose);
  ASSERT_NE(twin, nullptr);
  char line[32];
  ASSERT_NE(xfile_gets(line, sizeof line, twin.get()), nullptr);
  // The reader returns the line with its newline, so a "\r" kept by the build would stand between
  // the quote and "\n" and make the strings differ.
  EXPECT_STREQ(line, "\"and\"\n");
}

TEST_F(DataBuildTest, BadSourceFailsWithFileAndLine) {
  struct Case {
    const char *id;
    std::string manifest;
    Files files;
    std::string error;  // relative to the source directory
  };
  // Bytes are counted from 1: in "a\xFF" "b" the bad byte is byte 2. The literal is split because
  // a hex escape takes every hex digit after it, and b is one. ㄱ and ㅏ written side by side have
  // the same letter code as 가, so the text could not be read back as it was, and the build refuses
  // it.
  const Case cases[] = {
      {"invalid-utf8", "a.dic ksc\n", {{"a.dic", "ok\na\xFF" "b\n"}}, "a.dic:2: invalid UTF-8 at byte 2"},
      {"syllable-outside-ksc", "a.dic ksc\n", {{"a.dic", "뷁\n"}},
       "a.dic:1: Hangul syllable '뷁' (U+BDC1) is not one of the 2,350 of KS X 1001"},
      {"no-ksc-code", "a.dic ksc\n", {{"a.dic", "x\ny😀\n"}}, "a.dic:2: '😀' (U+1F600) has no KS C 5601 code"},
      {"non-ascii", "a.txt ascii\n", {{"a.txt", "café\n"}}, "a.txt:1: non-ASCII byte 0xC3 in an ascii file"},
      {"duplicate-when-sorted", "a.dic ascii sort\n", {{"a.dic", "b\na\nb\n"}}, "a.dic:3: same line as line 1"},
      {"letters-symbol", "a.n letters\n", {{"a.n", "가·나\n"}},
       "a.n:1: '·' is not a Hangul letter or syllable (no letter code)"},
      {"letters-run-together", "a.n letters\n", {{"a.n", "ㄱㅏ\n"}},
       "a.n:1: the letter code reads this back as '가' (letters standing alone run together); separate them"},
      {"letters-shift-byte", "a.n letters\n", {{"a.n", "a\x0E" "b\n"}},
       "a.n:1: control byte 0x0E (it opens or closes a run of letters)"},
      {"unlisted", "", {{"extra.txt", "x\n"}}, "extra.txt: not listed in manifest.txt"},
      {"missing", "gone.txt ascii\n", {}, "manifest.txt:2: no such file 'gone.txt'"},
      {"unknown-encoding", "a.txt utf16\n", {{"a.txt", "x\n"}}, "manifest.txt:2: unknown encoding 'utf16'"},
      {"unknown-option", "a.txt ascii zip\n", {{"a.txt", "x\n"}}, "manifest.txt:2: unknown option 'zip'"},
      {"outside-root", "../a.txt ascii\n", {}, "manifest.txt:2: '../a.txt' is not a data file path"},
      {"listed-twice", "a.txt ascii\na.txt ascii\n", {{"a.txt", "x\n"}},
       "manifest.txt:3: 'a.txt' is already listed on line 2"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::vector<std::string> errors;
    EXPECT_EQ(build_with(c.manifest, c.files, errors), 0);
    // Each case has one fault and must give one message; follow-on errors from the same fault
    // would fail here.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], src() + "/" + c.error);
    // The temporary directory starts without a root and no case here succeeds, so a root at this
    // point could only come from a failed build.
    EXPECT_FALSE(fs::exists(dst()));
  }
}

// A generation dictionary must read as entries that fit, in the order of
// the working form (ASCII keys first, though the stored bytes put Korean first).
TEST_F(DataBuildTest, GenerationDictionaryLinesAreChecked) {
  std::vector<std::string> errors;
  ASSERT_EQ(build_with("k.vb letters scramble kgen\n", {{"k.vb", "TV\n공부 D:{=하/VERB}\n돕 IT:BI\n"}}, errors), 1)
      << (errors.empty() ? "" : errors[0]);
  struct Case {
    const char *id;
    std::string text, error;
  };
  // Keys must rise strictly, so an equal key gets the same message as one out of order. In the
  // letter code a Korean key begins with 0x0E, which is below any ASCII letter; that is why the
  // order of the stored bytes differs from that of the working form. The long line has 500
  // syllables: 1000 bytes in KS C 5601, but 2500 letters, beyond the 2046 allowed.
  const Case cases[] = {
      {"korean-before-ascii", "공부\nTV\n", "k.vb:2: the key does not come after the key of line 1 in the working form"},
      {"same-key", "돕 IT:BI\n돕 IT:DI\n", "k.vb:2: the key does not come after the key of line 1 in the working form"},
      {"no-feature", "그 F:{+VERB}\n", "k.vb:1: F names 'VERB', which is no feature"},
      {"negative-too-long", "있 N:" + std::string("없없없없없없없없없없없없없없없없없") + "\n",
       "k.vb:1: the value of N does not fit its 63 bytes"},
      // 괆 takes two bytes in KS C 5601 but five letters.
      {"line-too-long", "가 " + [] { std::string s; for (int i = 0; i < 500; ++i) s += "괆"; return s; }() + "\n",
       "k.vb:1: longer than 2046 bytes in the letter code"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The vector is shared with the good build above and must be empty for the count below. That
    // build has also made a root, so this test does not check that none exists.
    errors.clear();
    EXPECT_EQ(build_with("k.vb letters scramble kgen\n", {{"k.vb", c.text}}, errors), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], src() + "/" + c.error);
  }
}

TEST_F(DataBuildTest, NeverReplacesADirectoryItDidNotMake) {
  // A directory already stands where the root should go, with a file that no build wrote. The
  // manifest itself is good, so the refusal is the only error to expect.
  tmp_.write("root/precious.txt", "keep me\n");
  std::vector<std::string> errors;
  EXPECT_EQ(build_with("", {}, errors), 0);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], dst() + ": exists and was not made by build-data; not replaced");
  EXPECT_EQ(out("precious.txt"), "keep me\n");
  // The refused build must not leave a half-made directory beside the root either.
  for (const auto &e : fs::directory_iterator(tmp_.path()))
    EXPECT_EQ(e.path().filename().string().find(".partial"), std::string::npos);
}

TEST(ConvertStreamTest, ConvertsBothWays) {
  std::string error;
  struct Case {
    const char *mode;
    std::string in, out;
  };
  // The first letter of a mode names the form of the input and the second that of the output: "uk"
  // goes from UTF-8 to KS C 5601 and "ku" back. In the letter code 닭 is "DaFA" and 이 is "Ln", both
  // in one run that closes before the space. The literals are split after "\x0E" because D and a
  // would be read as hex digits of the escape.
  const Case cases[] = {
      {"uk", "가 a\n", ksc("가 a") + "\n"},
      {"ku", ksc("가 a") + "\n", "가 a\n"},
      {"un", "닭이 x\n", "\x0E" "DaFALn\x0F x\n"},
      {"nu", "\x0E" "DaFALn\x0F x\n", "닭이 x\n"},
      {"us", "가\n", "\xC1\xE1\n"},
      {"su", "\xC1\xE1\n", "가\n"},
      {"cu", "\x88\x61\n", "가\n"},
      {"uc", "가\n", "\x88\x61\n"},
  };
  // The letter code works from a global code table, so it has to be set before the first
  // conversion.
  vorlam_test::use_code_table();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mode);
    std::istringstream in(c.in);
    std::ostringstream out;
    EXPECT_EQ(convert_stream(c.mode, in, out, error), 1) << error;
    EXPECT_EQ(out.str(), c.out);
  }
  std::istringstream bad("ok\n뷁\n");
  std::ostringstream out;
  EXPECT_EQ(convert_stream("un", bad, out, error), 0);
  EXPECT_EQ(error, "line 2: Hangul syllable '뷁' (U+BDC1) is not one of the 2,350 of KS X 1001");
  EXPECT_EQ(convert_stream("kk", bad, out, error), 0);
  // Clears the global table so that later tests do not run on it. The checks above are EXPECTs,
  // which do not leave the test, so this line is reached after a mismatch too.
  kg_code_table = nullptr;
}

}  // namespace

namespace {

// The scramble undoes itself when applied again from the same start, so the function that
// scrambles also reads back. It works on the by-value copy.
std::string unscramble(std::string bytes) {
  xfile_scramble(reinterpret_cast<unsigned char *>(bytes.data()), bytes.size(), 0);
  return bytes;
}

// The first line declares the whole folder a dictionary; the second lists one file inside it,
// which the build accepts and does not count as listed twice.
const char kDictManifest[] = "dict dictionary\ndict/nn/b.dic letters comment=//\n";

TEST_F(DataBuildTest, DictionaryFolderBecomesSortedLetterFilesWithIndexes) {
  std::vector<std::string> errors;
  // The folder under dict gives the output its extension, and the first letter of the key, in
  // lower case, picks the file: "Japan" from nn goes to Xdicj.nn, "just" from adv to Xdicj.adv.
  // Lines that begin with '#' are data here and stay with their entry.
  int ok = build_with(kDictManifest,
                      {
                          {"dict/nn/a.dic", "// header\n\"apple\"\n( 사과 )\n\"Japan\"\n( 일본 )\n"},
                          {"dict/nn/b.dic", "\"area\"\n( 영역 )\n# area code : 지역 번호\n"},
                          {"dict/adv/a.dic", "\"just\"\n( 방금 )\n"},
                          {"dict/prp/p.dic", "\"at\"\nVERB\n** 에 (~) (TIME)\n# at least : 적어도\n"},
                      },
                      errors);
  ASSERT_EQ(ok, 1) << (errors.empty() ? "" : errors[0]);
  // Both files of the category, sorted by key, the comment dropped.
  std::string a = unscramble(out("mirvo-data/Xdica.nn"));
  EXPECT_EQ(a, "\"apple\"\n( \x0E" "JaAia\x0F )\n\"area\"\n( \x0E" "LgLLgA\x0F )\n# area code : \x0E" "MnLgA\x0F \x0E"
               "HeCSi\x0F\n");
  // The index has each key without quotes and the byte offset of its entry in the unscrambled
  // text. The apple entry takes 8 bytes for its key line and 12 for its meaning, so area begins at
  // 20. The "# area code" line gets no index entry of its own.
  EXPECT_EQ(out("mirvo-data/indexa.nn"), "apple 0\narea " + std::to_string(a.find("\"area\"")) + "\n");
  EXPECT_NE(unscramble(out("mirvo-data/Xdicj.nn")).find("\"Japan\""), std::string::npos);
  EXPECT_TRUE(fs::exists(dst() + "/mirvo-data/indexj.nn"));
  // Adverbs have no index for j; the one-file dictionaries have none at all.
  EXPECT_TRUE(fs::exists(dst() + "/mirvo-data/Xdicj.adv"));
  EXPECT_FALSE(fs::exists(dst() + "/mirvo-data/indexj.adv"));
  // rfind from position 0 can match only at the start, so this asks that the file begins with the
  // text; the rest is left open.
  EXPECT_EQ(unscramble(out("mirvo-data/Xdic.prp")).rfind("\"at\"\nVERB\n** \x0ELf\x0F (~) (TIME)\n", 0), 0u);
  EXPECT_FALSE(fs::exists(dst() + "/dict"));
}

TEST_F(DataBuildTest, DictionaryLinesBeyondTheReadersLimitsStopTheBuild) {
  std::string groups;
  // 33 groups, one more than a line may have.
  for (int g = 0; g < 33; ++g) groups += " (w 값)";
  std::string long_line = "# long :";
  for (int i = 0; i < 200; ++i) long_line += " 가나";
  struct Case { const char *id; std::string entry; std::string reason; };
  const Case cases[] = {
      {"six-items", "# w : 1) 가 2) 나 3) 다 4) 라 5) 마 6) 바\n", ":3: 6 items on a '#' line; at most 5"},
      {"no-colon", "# w 가\n", ":3: '#' line without ':'"},
      {"eleven-sub-meanings", "# w : 가\n" + [] {
         std::string s;
         for (int i = 0; i < 11; ++i) s += "* 가\n";
         return s;
       }(), ":14: more than 10 sub-meanings under one '#' line"},
      {"33-groups", "* 값" + groups + "\n", ":3: 33 groups; at most 32"},
      {"pair-head-20", "# w : 가\n* 가\n* ABCDEFGHIJKLMNOPQRST (w 값)\n",
       ":5: pair line head 'ABCDEFGHIJKLMNOPQRST' longer than 19 characters"},
      {"logical-line", long_line + "\n", ":3: logical line of"},
      {"key-twice", "\"word\"\n( 값 )\n", ":3: \"word\" is already an entry at"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::vector<std::string> errors;
    EXPECT_EQ(build_with(kDictManifest, {{"dict/nn/b.dic", "\"word\"\n( 값 )\n" + c.entry}}, errors), 0);
    // Only the first message is compared, as a part of the text, so further messages after it do
    // not matter.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("dict/nn/b.dic" + c.reason), std::string::npos) << errors[0];
  }
  std::vector<std::string> errors;
  // Uses a manifest without the dict/nn/b.dic line, since that file is not written here and a
  // listed file that does not exist is an error of its own.
  EXPECT_EQ(build_with("dict dictionary\n", {{"dict/prp/p.dic", "\"at\"\nVERB\n* 에 (look)\n# at all : 전혀\n"}}, errors), 0);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("p.dic:3: preposition frame lacks its second group"), std::string::npos) << errors[0];
  errors.clear();
  EXPECT_EQ(build_with("dict dictionary\n", {{"dict/xx/p.dic", "\"at\"\n"}}, errors), 0);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("dict/xx: not a dictionary category folder"), std::string::npos) << errors[0];
  EXPECT_FALSE(fs::exists(dst()));
}

}  // namespace
