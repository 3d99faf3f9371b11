// Whole requests: pages fetched over loopback or read from files, translated
// by a marking stand-in, written under a result folder; and the failures
// that write nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/page.h"
#include "tests/shell/fixture_server.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The brackets show in the output exactly which stretch was handed over as one sentence, and their
// absence shows text that was left alone.
std::string marked(const std::string &sentence) { return "[" + sentence + "]"; }
bool no_words(const std::string &) { return false; }

// Reads in binary mode so that bytes are compared as written; a file that cannot be opened reads
// as an empty string.
std::string text_of(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts regular files only, so folders created before a failure do not matter, and a missing
// folder counts as 0.
int files_under(const std::string &dir) {
  int n = 0;
  std::error_code ec;
  if (!fs::exists(dir)) return 0;
  for (const auto &e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file()) ++n;
  return n;
}

vorlam::PageResult request(const std::string &source, const std::string &out, vorlam::FetchLimits limits = {}) {
  vorlam::PageRequest r;
  r.source = source;
  r.out_dir = out;
  r.limits = limits;
  return vorlam::translate_page(r, marked, no_words);
}

// One server for all the tests of this file: starting Python is slow.
vorlam_test::FixtureServer &server() {
  // Started by the first call and destroyed at program exit, when its destructor stops the child.
  static vorlam_test::FixtureServer shared;
  return shared;
}

class Loopback : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the bodies can use base() without
    // checking the port.
    if (!server_.running()) GTEST_SKIP() << "the loopback fixture server did not start";
  }
  // The server is shared, but googletest builds a new fixture object for each test, so dir_ starts
  // out empty every time.
  vorlam_test::FixtureServer &server_ = server();
  vorlam_test::TempDir dir_;
};

TEST_F(Loopback, TranslatesAFramesetAndItsFrames) {
  vorlam::PageResult r = request(server_.base() + "/frameset.html", dir_.path());
  ASSERT_TRUE(r.ok) << r.error;
  ASSERT_EQ(r.frames.size(), 2u);
  std::string main = text_of(r.translated);
  // Position 0 is required: the charset and the base must come before anything in the page that
  // depends on them. The base lets the relative addresses in a stored copy still point to the
  // original site.
  EXPECT_EQ(main.find("<html><head><meta charset=\"utf-8\"><base href=\"" + server_.base() + "/frameset.html\">"), 0u)
      << main;
  std::string left = fs::path(r.frames[0]).filename().string(), right = fs::path(r.frames[1]).filename().string();
  // The frames are named by their stored file names without a folder, in the order of r.frames.
  EXPECT_NE(main.find("<frame src=\"" + left + "\"><frame src=\"" + right + "\">"), std::string::npos) << main;
  EXPECT_NE(text_of(r.frames[0]).find("<p>[Left side text.]</p>"), std::string::npos);
  std::string right_text = text_of(r.frames[1]);
  // One pair of brackets around the whole paragraph shows that inline tags do not split a
  // sentence: it is translated as one and the tags are put back inside.
  EXPECT_NE(right_text.find("<p>[Right <i> side </i> text.]</p>"), std::string::npos) << right_text;
  // The frame's images resolve against the frame's own address.
  EXPECT_NE(right_text.find("<base href=\"" + server_.base() + "/sub/right.html\">"), std::string::npos);
  // The English copy: base and charset, no translation, live frames.
  std::string english = text_of(r.english);
  // The English copy keeps the original src, so its frames load from the site and not from the
  // translated files.
  EXPECT_NE(english.find("<frame src=\"left.html\">"), std::string::npos) << english;
  EXPECT_EQ(english.find('['), std::string::npos);
  EXPECT_NE(text_of(r.view).find("../tran/" + fs::path(r.translated).filename().string()), std::string::npos);
}

TEST_F(Loopback, DecodesEachCharsetToUtf8) {
  struct Case {
    const char *id, *path, *expect;
  };
  // The page /euc-kr.html comes twice: once for its text and once for its own meta tag, which must
  // now say utf-8 because the output bytes are UTF-8. In plain text the angle brackets are escaped
  // and each line is a sentence of its own. Some literals are split so that a following letter or
  // digit is not read as part of the hex escape.
  const Case cases[] = {
      {"windows-1252", "/windows-1252.html", "[\xE2\x80\x9C" "Caf\xC3\xA9\xE2\x80\x9D costs \xC2\xA3" "5 \xE2\x80\x93 cheap.]"},
      {"euc-kr", "/euc-kr.html", "[Hello \xED\x95\x9C\xEA\xB5\xAD.]"},
      {"euc-kr-meta", "/euc-kr.html", "content=\"text/html; charset=utf-8\""},
      {"utf-16", "/utf-16.html", "[Sixteen bits \xC3\xA9t\xC3\xA9.]"},
      {"plain-text", "/plain.txt", "[Plain &lt;text&gt; here.]\n[Second line.]"},
      {"redirect", "/moved", "<base href=\"http://127.0.0.1:"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    vorlam::PageResult r = request(server_.base() + c.path, dir_.path());
    ASSERT_TRUE(r.ok) << r.error;
    std::string page = text_of(r.translated);
    EXPECT_NE(page.find(c.expect), std::string::npos) << page;
    // Browsers search only the first 1024 bytes for a charset declaration. A missing tag fails as
    // well, since npos is larger than any limit.
    EXPECT_LT(page.find("<meta charset=\"utf-8\">"), 1024u);
  }
  // After a redirect the base is the address the page came from.
  vorlam::PageResult moved = request(server_.base() + "/moved", dir_.path());
  // Relative links must resolve against /menu.html, where the redirect ended, and not against
  // /moved.
  EXPECT_NE(text_of(moved.translated).find("<base href=\"" + server_.base() + "/menu.html\">"), std::string::npos);
}

TEST_F(Loopback, KeepsUnclosedMarkupAndTranslatesABigPage) {
  vorlam::PageResult r = request(server_.base() + "/unclosed.html", dir_.path());
  ASSERT_TRUE(r.ok) << r.error;
  std::string page = text_of(r.translated);
  // No closing tags are added: a sentence ends where the next block tag starts. The comment that
  // is never closed takes in the rest of the page, so "Hidden text" stays without brackets.
  EXPECT_NE(page.find("<p>[First paragraph]<p>[Second <b> bold]<div>[Inside div]<!-- a comment never closed <p>Hidden text"),
            std::string::npos)
      << page;
  vorlam::PageResult big = request(server_.base() + "/big.html", dir_.path());
  ASSERT_TRUE(big.ok) << big.error;
  // The size shows that the page was not cut short; it still lies below the limit of 8 MiB that
  // the failure test below runs into.
  EXPECT_GT(text_of(big.translated).size(), 5000000u);
}

TEST_F(Loopback, FailuresWriteNothing) {
  struct Case {
    const char *id, *path, *expect;
  };
  const Case cases[] = {
      {"image", "/image.png", "image/png is no text to translate"},
      {"not-found", "/nothing.html", "the server answered 404"},
      {"redirect-loop", "/loop", "more than 5 redirects"},
      {"slow", "/slow", "no complete answer within 1 seconds"},
      {"too-big", "/huge.html", "larger than 8 MiB"},
      {"redirect-to-ftp", "/to-ftp", "neither http nor https"},
  };
  vorlam::FetchLimits limits;
  // Keeps the slow row short, and the number appears in its expected message, so the two must
  // change together.
  limits.total_seconds = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    vorlam::PageResult r = request(server_.base() + c.path, dir_.path(), limits);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.expect), std::string::npos) << r.error;
    // All rows write to the same folder, so the count is taken after each one and the trace names
    // the row that left a file.
    EXPECT_EQ(files_under(dir_.path()), 0);
  }
  // The redirect row above reaches ftp from an http page; here the address itself is ftp, once as
  // a whole request and once straight through fetch_url.
  vorlam::PageResult ftp = request("ftp://127.0.0.1/page.html", dir_.path());
  EXPECT_FALSE(ftp.ok);
  EXPECT_NE(ftp.error.find("only http and https"), std::string::npos) << ftp.error;
  vorlam::FetchResult direct = vorlam::fetch_url("ftp://127.0.0.1/page.html", {});
  EXPECT_NE(direct.error.find("only http and https"), std::string::npos) << direct.error;
  EXPECT_EQ(files_under(dir_.path()), 0);
}

TEST(LocalPages, NestedFramesetsShareTheNineFrames) {
  // Sources and results lie in separate folders, so no stored page can be mistaken for an
  // original.
  vorlam_test::TempDir pages, out;
  std::string main = pages.write("index.html", "<frameset><frame src=\"inner.html\"><frame src=\"a.html\"></frameset>");
  pages.write("inner.html", "<frameset><frame src=\"a.html\"><frame src=\"b.html\"></frameset>");
  pages.write("a.html", "<p>Page a.</p>");
  pages.write("b.html", "<p>Page b.</p>");
  vorlam::PageResult r = request(main, out.path());
  ASSERT_TRUE(r.ok) << r.error;
  // inner.html, a.html (once, though named twice), then b.html from the inner frameset.
  ASSERT_EQ(r.frames.size(), 3u);
  std::string inner = text_of(r.frames[0]), a = std::filesystem::path(r.frames[1]).filename().string();
  // The nested frameset has to link the same stored file of a.html that the outer one uses, not a
  // second copy.
  EXPECT_NE(inner.find("<frame src=\"" + a + "\">"), std::string::npos) << inner;
  EXPECT_NE(text_of(r.frames[2]).find("<p>[Page b.]</p>"), std::string::npos);
}

TEST(LocalPages, ReadFilesAndFileAddressesWithTheirFrames) {
  vorlam_test::TempDir pages, out;
  // The blank in the folder name makes the file address below need its %20 decoded before the file
  // can be opened.
  std::string main = pages.write("my pages/index.html",
                                 "<frameset><frame src=\"a.html\"><frame src=\"missing.html\"></frameset>");
  pages.write("my pages/a.html", "<p>Frame text.</p>");
  vorlam::PageResult r = request("file://" + pages.path() + "/my%20pages/index.html", out.path());
  ASSERT_TRUE(r.ok) << r.error;
  // The missing frame keeps its place in the list and the request still succeeds; the failure
  // shows only in the frame's text and as one warning.
  ASSERT_EQ(r.frames.size(), 2u);
  EXPECT_NE(text_of(r.frames[0]).find("<p>[Frame text.]</p>"), std::string::npos);
  // A frame that cannot be read leaves no empty file: it says why and links the page.
  std::string missing = text_of(r.frames[1]);
  EXPECT_NE(missing.find("missing.html"), std::string::npos) << missing;
  ASSERT_EQ(r.warnings.size(), 1u);
  // The base keeps the %20 of the address; the decoded path serves only for opening the file.
  EXPECT_NE(text_of(r.translated).find("<base href=\"file://" + pages.path() + "/my%20pages/index.html\">"),
            std::string::npos);
  // A plain path works the same; a folder and a missing file write nothing.
  EXPECT_TRUE(request(main, out.path()).ok);
  // The folder out already holds files from the requests above, so the count of 0 needs a fresh
  // one.
  vorlam_test::TempDir empty;
  EXPECT_NE(request(pages.path(), empty.path()).error.find("not a regular file"), std::string::npos);
  EXPECT_NE(request(pages.path() + "/none.html", empty.path()).error.find("no such file"), std::string::npos);
  EXPECT_EQ(files_under(empty.path()), 0);
}

TEST_F(Loopback, AWebPagesFrameNeverReadsALocalFile) {
  vorlam::PageResult r = request(server_.base() + "/local-frame.html", dir_.path());
  ASSERT_TRUE(r.ok) << r.error;
  // The page itself succeeds, and the refused frame still gets a file, together with a warning
  // that gives the reason.
  ASSERT_EQ(r.frames.size(), 1u);
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("no web address"), std::string::npos) << r.warnings[0];
  std::ifstream host("/etc/hostname");
  std::string name;
  std::getline(host, name);
  // Without a host name the search would be for "[" alone, which any translated sentence contains,
  // so the check is left out. The bracket is part of the search because translated file content
  // would start with it.
  if (!name.empty()) {
    EXPECT_EQ(text_of(r.frames[0]).find("[" + name), std::string::npos);
  }
}

}  // namespace
