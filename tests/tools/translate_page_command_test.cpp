// The translate-page and split-sentences commands end to end, on the data
// root that the build makes from data/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

std::string text_of(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(TranslatePageCommand, WritesTheMenuPageInKorean) {
  vorlam_test::TempDir dir;
  std::string page = dir.write("site/menu.html",
                               "<!DOCTYPE html><html><head><title>Menu</title></head><body><ul>"
                               "<li><a href=\"/contact\">Contact us</a></li>"
                               "<li><a href=\"/privacy\">Privacy Policy</a></li>"
                               "<li><a href=\"/\">Home</a></li></ul></body></html>");
  vorlam_test::ProgramRun run = vorlam_test::run_program_on("translate-page --out " + dir.path() + "/out " + page, "");
  ASSERT_EQ(run.code, 0) << run.err;
  // The translated page, then the side-by-side page.
  std::string tran = run.out.substr(0, run.out.find('\n'));
  std::string view = run.out.substr(tran.size() + 1, run.out.size() - tran.size() - 2);
  EXPECT_EQ(std::filesystem::path(tran).parent_path(), std::filesystem::path(dir.path()) / "out" / "tran");
  EXPECT_EQ(std::filesystem::path(view).parent_path(), std::filesystem::path(dir.path()) / "out" / "view");
  std::string translated = text_of(tran);
  for (const char *korean : {">문의하기</a>", ">개인정보 처리방침</a>", ">홈</a>"})
    EXPECT_NE(translated.find(korean), std::string::npos) << korean << "\n" << translated;
  EXPECT_NE(text_of(view).find("<frameset cols=\"47%,53%\">"), std::string::npos);

  // A picture of the side-by-side page for people to look at, kept in the build tree.
  if (access("/usr/bin/chromium", X_OK) != 0) GTEST_SKIP() << "no chromium for the screenshot";
  std::string shot = VORLAM_BINARY_DIR "/artefacts/menu-side-by-side.png";
  std::filesystem::create_directories(VORLAM_BINARY_DIR "/artefacts");
  std::filesystem::remove(shot);
  std::string command = "/usr/bin/chromium --headless --no-sandbox --disable-gpu --hide-scrollbars "
                        "--window-size=1000,400 --screenshot=" + shot + " 'file://" + view + "' >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(text_of(shot).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST(TranslatePageCommand, FailsWithAMessageAndWritesNothing) {
  vorlam_test::TempDir dir;
  std::string image = dir.write("pic.png", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
  struct Case {
    const char *id;
    std::string args, message;
    int code;
  };
  const Case cases[] = {
      {"missing-file", "translate-page --out " + dir.path() + "/out " + dir.path() + "/none.html", "no such file", 1},
      {"image", "translate-page --out " + dir.path() + "/out " + image, "binary data is no text to translate", 1},
      {"ftp", "translate-page --out " + dir.path() + "/out ftp://127.0.0.1/x.html", "only http and https", 1},
      {"no-source", "translate-page --out " + dir.path() + "/out", "needs a FILE or URL", 2},
      {"two-sources", "translate-page a.html b.html", "one FILE or URL", 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    vorlam_test::ProgramRun run = vorlam_test::run_program_on(c.args, "");
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/out"));
  }
}

TEST(SplitSentencesCommand, PrintsOneSentenceALine) {
  vorlam_test::ProgramRun run = vorlam_test::run_program_on(
      "split-sentences", "John F. Kennedy was president. He won.\nMr. Smith came. I saw Smith. The end. Home | About\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out,
            "John F. Kennedy was president.\nHe won.\nMr. Smith came.\nI saw Smith.\nThe end.\nHome\n|\nAbout\n");
  EXPECT_EQ(vorlam_test::run_program_on("split-sentences extra", "").code, 2);
}

}  // namespace
