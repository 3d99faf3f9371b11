// The translate command's line path end to end: the program on the data
// root that the build makes, fed through files, pipes and a terminal.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/run_program.h"
#include "tests/support/temp_dir.h"

namespace {

using vorlam_test::ProgramRun;
using vorlam_test::run_program_on;

// The bytes of a literal, NULs included.
template <std::size_t N> std::string bytes(const char (&text)[N]) { return std::string(text, N - 1); }

void expect_translation(const std::string &input, const std::string &expect) {
  ProgramRun r = run_program_on("translate", input);
  EXPECT_EQ(r.out, expect);
  EXPECT_EQ(r.code, 0);
}

// Lines without English to translate come back byte for byte.
TEST(TranslateLinesTest, TextWithoutEnglishComesBackAsItWent) {
  struct Case {
    const char *id;
    std::string input;
  };
  const Case cases[] = {
      {"emoji", "\U0001F600\U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 \U0001F1F0\U0001F1F7 #\uFE0F\u20E3\n"},
      {"accented-latin", "\u00E0\u00E9\u00EE\u00F5\u00FC \u00C0\u00C9\u00CE\u00D5\u00DC \u00F1\u00E7\u00DF\u0142\u0151 e\u0301\n"},
      {"cyrillic", "\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440! \u0401\u0436 \u2014 1999\n"},
      {"chinese-and-japanese", "\u4F60\u597D\uFF0C\u4E16\u754C\u3002\u65E5\u672C\u8A9E\u306E\u30C6\u30AD\u30B9\u30C8\u3001\u30AB\u30BF\u30AB\u30CA\u3002\n"},
      {"korean", "안녕하세요, 세계! 한국어 문장입니다. 2024년 5월\n"},
      {"curly-quotes", "\u201C\u201D \u2018\u2019 \u201E\u201F \u00AB\u00BB \u2039\u203A \u201C1\u201D\n"},
      {"every-dash", "\u2010\u2011\u2012\u2013\u2014\u2015 \u2212 \u2E3A\u2E3B \uFE58\uFE63\uFF0D \u058A\u05BE\u1400\u1806 "
                     "\u2E17\u2E1A\u2E40\u2E5D \u301C\u3030\u30A0 \uFE31\uFE32 \U00010EAD 1\u20132\n"},
      {"every-space", "1\u00A02\u16803\u20004\u20015\u20026\u20037\u20048\u20059\u20060\u20071\u20082\u20093\u200A4"
                      "\u202F5\u205F6\u30007\u20288\u20299\t0\u200B1\uFEFF\n"},
      {"control-characters", "\x01\x02\x07\x08\t\x0B\x0C\x0E\x0F\x1B[0m\x1F\x7F \xC2\x80\xC2\x9F\n"},
      // Letters, but nothing the engine translates: its rewrites of the marks do not show.
      {"nothing-translated", "Zorbl [0m --- 123 ---; \"5\" 6 (7) X$1 <b> 1 - 2!! \u00E9t\u00E9 \u201Cq\u201D\n"},
      {"not-utf8", "\xC3\x28 \xA0\xA1 \xE2\x82 \xF0\x28\x8C\x28 \xFF\xFE \xED\xA0\x80 \xC0\xAF \xF4\x90\x80\x80\n"},
      {"nul", bytes("1\0002\0\0\n")},
      {"crlf", "\u041F\u0440\u0438\u0432\u0435\u0442\r\n\uC548\uB155\r\n\r\n"},
      {"last-line-without-newline", "\u00E9\n\U0001F600"},
      {"symbols-and-digits", "--- 123 ---; \"5\" 6 (7) [8] {9} X$1 <10> 1 - 2!!\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    expect_translation(c.input, c.input);
  }
}

// English around guarded characters: each stays in place around the
// translated words (the short phrases come from the pre-translation table).
TEST(TranslateLinesTest, GuardedCharactersStayAroundTranslatedWords) {
  struct Case {
    const char *id;
    std::string input, expect;
  };
  const Case cases[] = {
      {"dash-between-phrases", "Home \u2014 Contact us\u2026\n", "홈 \u2014 문의하기\u2026\n"},
      // Before a capital the en dash reads as a menu path's, which Korean
      // writes with a hyphen; before a clause in lower case it comes back.
      {"en-dash-before-a-label", "Home \u2013 Contact us\n", "홈 - 문의하기\n"},
      {"invisible-at-the-start", "\uFEFFContact us\r\n", "\uFEFF문의하기\r\n"},
      {"quotes-around-a-phrase", "\u201CContact us\u201D \u2014 \U0001F600\n", "\u201C문의하기\u201D \u2014 \U0001F600\n"},
      {"korean-after-a-split-mark", "Home; 가\n", "홈; 가\n"},
      {"korean-after-a-colon", "Name: 홍길동\n", "이름: 홍길동\n"},
      {"no-break-space-inside-a-phrase", "Contact\u00A0us\n", "문의하기\n"},
      // A curly apostrophe inside a contraction reads as one.
      {"apostrophe", "I didn\u2019t go \u2014 really.\n", "나는 가지 않았습니다 \u2014 정말\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    expect_translation(c.input, c.expect);
  }
}

// Known faults, checked to be there still: a guarded character inside or
// beside an English word is a KS C 5601 placeholder, and while the English
// words stand as their own Korean in the transferred tree, the working form
// of generation cannot hold it: it comes back mangled (a "!" where it stood,
// or a particle after it). They go once transfer writes the meanings.
TEST(TranslateLinesTest, KnownFaultsOfGuardedCharactersInGeneratedWords) {
  struct Case {
    const char *id;
    std::string input, intended;
  };
  const Case cases[] = {
      {"untranslated-sentence", "Press \u201COK\u201D to continue \U0001F44D.\n",
       "Press \u201COK\u201D to continue \U0001F44D.\n"},
      {"connective", "Stay, or, leave \U0001F600.\n", "Stay. 또는, leave \U0001F600.\n"},
      {"nul-and-bytes-that-are-not-utf8", bytes("Home \0 \xFF; Contact us\n"), bytes("Home \0 \xFF; 문의하기\n")},
      {"bytes-that-are-not-utf8", "Home\nbad \xFF\nworse \xFE\n", "홈\nbad \xFF\nworse \xFE\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    ProgramRun r = run_program_on("translate", c.input);
    EXPECT_EQ(r.code, 0);
    EXPECT_NE(r.out, c.intended) << "the fault is mended: move the row back";
    EXPECT_NE(r.out.find("!"), std::string::npos) << r.out;  // the mangled placeholder
  }
}

TEST(TranslateLinesTest, BytesThatAreNotUtf8AreWarnedAboutOnce) {
  ProgramRun r = run_program_on("translate", "Home\nbad \xFF\nworse \xFE\n");
  // What comes out is a known fault (KnownFaultsOfGuardedCharactersInGeneratedWords); the warning is not.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), "홈\n");
  EXPECT_EQ(r.err,
            "vorlam: line 2 holds bytes that are not UTF-8; they pass through unchanged "
            "(said once, for the first such line)\n");
  EXPECT_EQ(r.code, 0);
}

TEST(TranslateLinesTest, WriteAndReadErrorsEndTheCommand) {
  std::string big;
  for (int k = 0; k < 20000; ++k) big += "Contact us\n";
  ProgramRun full = run_program_on("translate", big, "/dev/full");
  EXPECT_EQ(full.code, 1);
  EXPECT_EQ(full.err, "vorlam: cannot write the translation: No space left on device\n");

  // A directory on standard input cannot be read.
  ProgramRun unreadable = vorlam_test::run_program_with_files("translate", "/");
  EXPECT_EQ(unreadable.code, 1);
  EXPECT_EQ(unreadable.out, "");
  EXPECT_EQ(unreadable.err, "vorlam: cannot read the input: Is a directory\n");

  // A reader that goes away: the command ends with a message, and the lines
  // it read before come out.
  vorlam_test::TempDir dir;
  std::string script = dir.write("pipe.sh", "yes 'Contact us' | " VORLAM_BINARY_DIR "/vorlam translate 2> err | head -n 3 > out\n"
                                            "echo \"${PIPESTATUS[1]}\" > status\n");
  ASSERT_EQ(std::system(("cd '" + dir.path() + "' && bash pipe.sh").c_str()), 0);
  auto text_of = [&](const char *name) {
    std::ifstream in(dir.path() + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  EXPECT_EQ(text_of("out"), "문의하기\n문의하기\n문의하기\n");
  EXPECT_EQ(text_of("status"), "1\n");
  EXPECT_EQ(text_of("err"), "vorlam: cannot write the translation: Broken pipe\n");
}

// A line of 100 MB streams through unchanged, without being held, and the
// line after it is translated.
TEST(TranslateLinesTest, AVeryLongLineComesBackWhole) {
  vorlam_test::TempDir dir;
  const std::string piece = bytes("Hello \u4E16\u754C \U0001F600 \u00FCn\u00EF \u201Cq\u201D \u2014 \x01\0 \xFF z");
  const std::size_t pieces = 100 * 1000 * 1000 / piece.size();
  {
    std::ofstream in(dir.path() + "/in", std::ios::binary);
    for (std::size_t k = 0; k < pieces; ++k) in << piece;
    in << "\r\nContact us\n";
  }
  ProgramRun r = vorlam_test::run_program_with_files("translate", dir.path() + "/in", dir.path() + "/out");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err,
            "vorlam: line 1 holds bytes that are not UTF-8; they pass through unchanged "
            "(said once, for the first such line)\n");
  std::ifstream out(dir.path() + "/out", std::ios::binary);
  std::string got(piece.size(), '\0');
  std::size_t wrong = 0;
  for (std::size_t k = 0; k < pieces; ++k) {
    out.read(got.data(), static_cast<std::streamsize>(got.size()));
    if (got != piece) ++wrong;
  }
  EXPECT_EQ(wrong, 0u);
  std::string rest((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
  EXPECT_EQ(rest, "\r\n문의하기\n");
}

// With a terminal for its output, each line is written as soon as it is
// done, while the input pipe stays open.
TEST(TranslateLinesTest, ATerminalGetsEachLineAtOnce) {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(slave, 0);
  termios raw;
  tcgetattr(slave, &raw);
  cfmakeraw(&raw);
  tcsetattr(slave, TCSANOW, &raw);
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  pid_t child = fork();
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    close(input[1]);
    close(master);
    execl(VORLAM_BINARY_DIR "/vorlam", "vorlam", "translate", static_cast<char *>(nullptr));
    _exit(127);
  }
  close(input[0]);
  close(slave);
  const std::string line = "Contact us\n";
  ASSERT_EQ(write(input[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
  // The input stays open: the translation must come before its end.
  std::string got;
  const std::string expect = "문의하기\n";
  pollfd ready{master, POLLIN, 0};
  while (got.size() < expect.size() && poll(&ready, 1, 60 * 1000) == 1) {
    char piece[64];
    ssize_t n = read(master, piece, sizeof piece);
    if (n <= 0) break;
    got.append(piece, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(got, expect);
  close(input[1]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  close(master);
}

}  // namespace
