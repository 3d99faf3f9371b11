// What headless Chromium shows of the fixture pages, served over loopback and
// translated by an identity translator: the originals' text and elements.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "shell/page.h"
#include "tests/shell/fixture_server.h"
#include "tests/support/temp_dir.h"

namespace {

// The browser, or "" when this machine has none.
std::string chromium() {
  // The first path that exists and may be executed wins, so the order of the list decides when a
  // machine has both.
  for (const char *path : {"/usr/bin/chromium", "/usr/bin/chromium-browser"})
    if (access(path, X_OK) == 0) return path;
  // Each test that needs the browser checks for this empty string and skips instead of failing.
  return "";
}

// Returning each sentence unchanged means that a difference found later comes from how the page
// was rewritten, not from its wording.
std::string identity(const std::string &sentence) { return sentence; }

// Runs the comparison script on pairs of an original address and a
// translated file; "" when every pair shows the same.
std::string compare(const std::vector<std::pair<std::string, std::string>> &pairs) {
  std::string command = "python3 " VORLAM_SOURCE_DIR "/tests/shell/dom_compare.py " + chromium();
  for (const auto &[original, translated] : pairs) command += " '" + original + "' 'file://" + translated + "'";
  std::FILE *p = popen((command + " 2>&1").c_str(), "r");
  std::string out;
  char piece[512];
  while (std::fgets(piece, sizeof piece, p) != nullptr) out += piece;
  int status = pclose(p);
  // An empty string means equality here, so a failing script that printed nothing still has to
  // yield some text.
  return status == 0 ? "" : out.empty() ? "the comparison failed" : out;
}

class BrowserShows : public ::testing::TestWithParam<const char *> {};

TEST_P(BrowserShows, TheOriginalsTextAndElements) {
  if (chromium().empty()) GTEST_SKIP() << "no chromium on this machine (tools/setup.sh installs it)";
  vorlam_test::FixtureServer server;
  ASSERT_TRUE(server.running());
  vorlam_test::TempDir dir;
  vorlam::PageRequest request;
  request.source = server.base() + GetParam();
  request.out_dir = dir.path();
  vorlam::PageResult r = vorlam::translate_page(request, identity, nullptr);
  ASSERT_TRUE(r.ok) << r.error;
  std::vector<std::pair<std::string, std::string>> pairs = {{request.source, r.translated}};
  // The frames are documents of their own and get their own pairs; left.html comes first in the
  // frameset and so is r.frames[0].
  if (std::string(GetParam()) == "/frameset.html") {
    ASSERT_EQ(r.frames.size(), 2u);
    pairs.emplace_back(server.base() + "/left.html", r.frames[0]);
    pairs.emplace_back(server.base() + "/sub/right.html", r.frames[1]);
  }
  EXPECT_EQ(compare(pairs), "");
}

TEST(BrowserCompare, SeesAnInjectedScript) {
  if (chromium().empty()) GTEST_SKIP() << "no chromium on this machine (tools/setup.sh installs it)";
  vorlam_test::TempDir dir;
  std::string original = dir.write("a.html", "<p>Hello there.</p>");
  // A control for the tests above: a comparison blind to added elements would return "" here and
  // fail this test.
  std::string injected = dir.write("b.html", "<p>Hello there.<script>document.title='x'</script></p>");
  EXPECT_NE(compare({{"file://" + original, injected}}), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, BrowserShows,
                         ::testing::Values("/frameset.html", "/unclosed.html", "/windows-1252.html", "/euc-kr.html",
                                           "/utf-16.html", "/big.html", "/menu.html"));

}  // namespace
