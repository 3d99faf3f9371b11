// The translate command's line path with engines that tests can see through:
// one that gives its input back, one that translates every English word as
// "가", one that changes only letter case.
#include "tools/vorlam/line_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/text.h"

using namespace vorlam;

namespace {

int engine_calls = 0;

void same_engine(char *in, char *out, std::size_t out_size) {
  ++engine_calls;
  std::snprintf(out, out_size, "%s", in);
}

const std::string kWord = "\xB0\xA1";  // "가" in KS C 5601

void word_engine(char *in, char *out, std::size_t out_size) {
  ++engine_calls;
  std::string result;
  for (const char *p = in; *p; ++p) {
    bool letter = (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z');
    if (!letter) result += *p;
    if (letter && !(p > in && ((p[-1] >= 'a' && p[-1] <= 'z') || (p[-1] >= 'A' && p[-1] <= 'Z')))) result += kWord;
  }
  std::snprintf(out, out_size, "%s", result.c_str());
}

void upper_engine(char *in, char *out, std::size_t out_size) {
  same_engine(in, out, out_size);
  for (char *p = out; *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
}

// An engine that translates a line as "가" followed by the placeholders in
// it, dropping every other character.
void word_dropping_engine(char *in, char *out, std::size_t out_size) {
  std::string result;
  for (const char *p = in; *p; ++p)
    if (static_cast<unsigned char>(*p) >= 0x80 && p[1] != '\0') result.append(p, 2), ++p;
  std::snprintf(out, out_size, "%s%s", kWord.c_str(), result.c_str());
}

// An engine whose result fills the whole buffer.
void flooding_engine(char *, char *out, std::size_t out_size) {
  std::memset(out, 'x', out_size - 1);
  out[out_size - 1] = '\0';
}

// The text of a temporary file that took the warnings.
std::string text_of(std::FILE *file) {
  std::string text;
  std::rewind(file);
  char piece[256];
  std::size_t n;
  while ((n = std::fread(piece, 1, sizeof piece, file)) > 0) text.append(piece, n);
  return text;
}

struct Outcome {
  std::string out, warnings;
  int ok;
};

// Feeds `input` in pieces of `step` bytes (all at once for 0).
Outcome run(const std::string &input, LineTranslator::Engine engine, std::size_t step = 0,
        std::size_t max_held = kMaxHeldLine) {
  Outcome r{"", "", 1};
  std::FILE *warnings = std::tmpfile();
  LineTranslator lines(
      engine, [&](const char *data, std::size_t size) { return r.out.append(data, size), true; }, warnings, max_held);
  if (step == 0) step = input.size() + 1;
  for (std::size_t at = 0; at < input.size(); at += step)
    r.ok &= lines.feed(input.data() + at, std::min(step, input.size() - at));
  r.ok &= lines.finish();
  r.warnings = text_of(warnings);
  std::fclose(warnings);
  return r;
}

TEST(LineIoTest, LinesAndLineEnds) {
  struct Case {
    const char *id;
    std::string input, expect;
  };
  const Case cases[] = {
      {"empty-input", "", ""},
      {"one-line", "go\n", "가\n"},
      {"last-line-without-newline", "go\nstop", "가\n가"},
      {"crlf-stays-crlf", "go\r\nstop\r\n", "가\r\n가\r\n"},
      {"mixed-line-ends", "a\r\nb\nc\r\n", "가\r\n가\n가\r\n"},
      {"empty-lines", "\n\r\n\n", "\n\r\n\n"},
      {"lone-cr-is-a-character", "a\rb\n", "가\r가\n"},
      {"cr-at-the-very-end", "a\r", "가\r"},
      {"nul-does-not-end-the-line", std::string("a\0b\nc\n", 6), std::string("가\0가\n가\n", 12)},
      {"no-letters-no-engine", "12 \u2014 \U0001F600\n", "12 \u2014 \U0001F600\n"},
      {"guarded-characters-kept", "caf\u00E9 \u201Cok\u201D\n", "가\u00E9 \u201C가\u201D\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    for (std::size_t step : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
      Outcome r = run(c.input, word_engine, step);
      EXPECT_EQ(r.out, c.expect) << "step " << step;
      EXPECT_EQ(r.warnings, "");
      EXPECT_TRUE(r.ok);
    }
  }
}

TEST(LineIoTest, LinesTheEngineCannotTakeComeBackAsTheyCame) {
  std::string over(kMaxSentence + 1, 'a');
  engine_calls = 0;
  EXPECT_EQ(run(over + "\nb\n", word_engine).out, over + "\n가\n");
  EXPECT_EQ(engine_calls, 1);  // the second line only

  // Longer than may be held: streamed through, in any pieces, and the line
  // after it is translated again.
  std::string longer = "abc \u2014 \U0001F600 " + std::string(40, 'z') + "\r";
  for (std::size_t step : {std::size_t{0}, std::size_t{1}, std::size_t{7}}) {
    SCOPED_TRACE(step);
    engine_calls = 0;
    Outcome r = run(longer + "\nx\n" + longer, word_engine, step, 16);
    EXPECT_EQ(r.out, longer + "\n가\n" + longer);
    EXPECT_EQ(engine_calls, 1);
  }

  // A result that fills the engine's buffer may be cut, and one without
  // Korean translated nothing: the line goes as it came, not as the engine
  // rewrote its marks or letters.
  EXPECT_EQ(run("go\n", flooding_engine).out, "go\n");
  EXPECT_EQ(run("go \u201Cnow\u201D\n", upper_engine).out, "go \u201Cnow\u201D\n");
  // A translation that ends in the line's carriage return would turn its
  // line end into a CRLF.
  EXPECT_EQ(run("a\rb\n", word_dropping_engine).out, "a\rb\n");
  EXPECT_EQ(run("a\rb", word_dropping_engine).out, "가\r");
}

TEST(LineIoTest, BytesThatAreNotUtf8AreKeptAndWarnedAboutOnce) {
  const std::string warning =
      "vorlam: line 2 holds bytes that are not UTF-8; they pass through unchanged "
      "(said once, for the first such line)\n";
  std::string input = "ok\nbad \xFF byte\nworse \xC3\x28\n";
  Outcome r = run(input, same_engine);
  EXPECT_EQ(r.out, input);
  EXPECT_EQ(r.warnings, warning);

  // In a streamed line too, however the bytes arrive; a character cut
  // between two reads is no fault.
  std::string streamed = "ok\n" + std::string(30, 'a') + "\xE2\x80\x94" + std::string(30, 'a') + "\xF0\x9F\x98\x80";
  for (std::size_t step : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
    SCOPED_TRACE(step);
    EXPECT_EQ(run(streamed + "\n", same_engine, step, 16).warnings, "");
    Outcome bad = run(streamed + "\xE2\x80\n" + "\xFF\n", same_engine, step, 16);
    EXPECT_EQ(bad.out, streamed + "\xE2\x80\n" + "\xFF\n");
    EXPECT_EQ(bad.warnings, warning);
    // A cut character at the very end of the input.
    EXPECT_EQ(run("ok\n" + std::string(30, 'a') + "\xF0\x9F", same_engine, step, 16).warnings, warning);
  }
}

TEST(LineIoTest, AFailedWriteStopsTheOutput) {
  int writes = 0;
  std::FILE *warnings = std::tmpfile();
  LineTranslator lines(
      same_engine, [&](const char *, std::size_t) { return ++writes, false; }, warnings);
  EXPECT_EQ(lines.feed("a\nb\nc\n", 6), 0);
  EXPECT_EQ(lines.finish(), 0);
  EXPECT_EQ(writes, 1);
  std::fclose(warnings);
}

}  // namespace
