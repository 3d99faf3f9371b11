/*
 * Checks parse_fword, which turns a bracketed expression into a k_struct tree and puts a
 * normalised text in the caller's buffer, and print_k_struct, which writes such a tree out. The
 * fixture sets up the code table and the sentence pool before each test and releases the pool
 * afterwards. Its parse method copies the text into buf_, parses it there and hands back both the
 * tree and the buffer's text. Input words are written with K but compared with S, because the tree
 * holds them in another form.
 */
#include "engine/lexicon/fword.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "tests/support/code_table.h"

using namespace vorlam;

namespace {

// Joined at run time on purpose: in a single literal, letters such as "Da" right after \x0E would
// be read as further hex digits.
std::string K(const std::string &letters) { return "\x0E" + letters + "\x0F"; }
// The working form of letters: each letter plus 0x80.
std::string S(const std::string &letters) {
  std::string s;
  // For example 'S', 0x53, becomes 0xD3.
  for (char c : letters) s += static_cast<char>(c + 0x80);
  return s;
}
const std::string kDo = "SaDa", kObj = "LmF", kGo = "AaDa", kPast = "ed";

class FwordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorlam_test::use_code_table();
    memory_size = 0;
    init_sent_pool();
  }
  void TearDown() override { release_sent_pool(); }

  // Parses text in a buffer of `size` bytes (0: just large enough for it
  // plus room to grow); `out` gets the buffer's text afterwards.
  k_struct *parse(const std::string &text, std::string &out, std::size_t size = 0) {
    // The size includes the terminator, so text.size() + 1 is the least that holds the text uncut.
    buf_.assign(size != 0 ? size : text.size() + 512, '\0');
    copy_field(buf_.data(), buf_.size(), text.c_str());
    k_struct *top = parse_fword(buf_.data(), buf_.size());
    out = buf_.data();
    return top;
  }
  std::vector<char> buf_;
};

int count_cells(const FwordCell *c) { int n = 0; for (; c; c = c->next) ++n; return n; }

TEST_F(FwordTest, ExpressionsAndTheirNormalisedText) {
  struct Case { const char *id; std::string text; bool parses; std::string normal; };
  // The normalised text drops the role names, the "<VERB>" tag, the brackets and the slash, but
  // keeps the words in their K form and the indicators, with ", " between them.
  const Case cases[] = {
      {"plain-meaning", K(kDo), false, K(kDo)},
      {"role-body", "(SUBJ X)", true, " X "},
      {"structure", "[(SUBJ X) " + K(kDo) + "<VERB>]/" + K(kObj) + " {+PAST, -NEG}", true,
       " X " + K(kDo) + "  " + K(kObj) + " {+PAST, -NEG} "},
      {"rest-appended", "(SUBJ X)   tail words", true, " X  tail words"},
      {"two-word-function-word", "[X]/" + K(kDo) + " " + K(kObj), false, ""},
      {"missing-close", "(SUBJ X", false, ""},
      {"no-indicator", "[X]{}", false, ""},
      {"refused-function-word", "[X]/" + K("Da"), false, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string out;
    testing::internal::CaptureStderr();
    k_struct *top = parse(c.text, out);
    std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(top != nullptr, c.parses);
    // A failed parse leaves the text alone.
    EXPECT_EQ(out, c.parses ? c.normal : c.text);
    // Messages are compared for three cases only; a plain meaning is refused silently, since it is
    // no expression at all. The other failures are checked just for the null result and the
    // untouched text.
    std::string id = c.id;
    if (id == "plain-meaning") {
      EXPECT_EQ(messages, "");
    } else if (id == "two-word-function-word") {
      EXPECT_EQ(messages, "syntax error: number of words for an fword should be just 1.\n");
    } else if (id == "refused-function-word") {
      // The message shows the word in a third form, two bytes for "Da", neither the K nor the S
      // form.
      EXPECT_EQ(messages, "fword error: '\xB4\xD9' is not a valid fword.\n");
    }
  }
}

TEST_F(FwordTest, StructureBuildsTheTree) {
  std::string out;
  k_struct *top = parse("[(SUBJ X) " + K(kDo) + "<VERB>]/" + K(kObj) + " {+PAST, -NEG}", out);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->func, nullptr);
  EXPECT_EQ(std::string(top->word), S(kDo));
  EXPECT_STREQ(top->pos, "VERB");
  EXPECT_EQ(std::string(top->fword), S(kObj));
  ASSERT_EQ(count_cells(top->indicators), 2);
  EXPECT_STREQ(top->indicators->text, "+PAST");
  EXPECT_STREQ(top->indicators->next->text, "-NEG");
  ASSERT_NE(top->children, nullptr);
  EXPECT_STREQ(top->children->func, "SUBJ");
  EXPECT_STREQ(top->children->name, "X");
  EXPECT_EQ(top->children->parent, top);
  EXPECT_EQ(top->children->next, nullptr);
}

TEST_F(FwordTest, ModalWordsWithAndWithoutAComma) {
  struct Case { const char *id; std::string modals; std::vector<int> kinds; };
  // A comma leaves a BLANK record of its own between the two words; a mere space leaves none.
  const Case cases[] = {
      {"comma", K(kGo) + "/V, " + K(kPast) + "/F", {sym::VERB, sym::BLANK, sym::FE}},
      {"no-comma", K(kGo) + "/V " + K(kPast) + "/F", {sym::VERB, sym::FE}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string out;
    k_struct *top = parse("[X](" + c.modals + ")", out);
    ASSERT_NE(top, nullptr);
    std::vector<int> kinds;
    for (const MorphRec *m = top->modals; m != nullptr; m = m->next) {
      kinds.push_back(m->kind);
      if (m->next != nullptr) {
        EXPECT_EQ(m->next->prev, m);
      }
    }
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(std::string(top->modals->form), S(kGo));
  }
  std::string out;
  testing::internal::CaptureStderr();
  EXPECT_EQ(parse("[X](" + K(kGo) + "/Q)", out), nullptr);
  // rfind from position 0 can match only at the start, so this tests a prefix and lets more output
  // follow.
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("unknown inode pos 'Q'\n", 0), 0u);
}

TEST_F(FwordTest, FunctionWordLiterals) {
  std::string out;
  k_struct *empty = parse("[X]/" + K("LeHJLmG"), out);  // the written "none"
  ASSERT_NE(empty, nullptr);
  // The written "none" gives an empty string and not null, which is what a node without a function
  // word prints as in PrintsTheTree.
  EXPECT_STREQ(empty->fword, "");
  k_struct *no_tense = parse("[X]/" + K("Ai"), out);
  ASSERT_NE(no_tense, nullptr);
  EXPECT_EQ(no_tense->fword_flag, 1);
  EXPECT_EQ(parse("[X]/" + K(kObj), out)->fword_flag, 0);
}

// Nothing is written past the caller's buffer, a token or the normalised text.
TEST_F(FwordTest, LongTextsAreCutNeverOverrun) {
  std::string out;
  // The normalised text is longer than the text: it does not fit the buffer,
  // which keeps its text; the tree is returned all the same.
  std::string grows = "[X]{+A,-B,+C,-D}";
  // The text has 16 characters and the buffer 17 bytes, but the normalised form has 21 and needs
  // 22.
  k_struct *top = parse(grows, out, grows.size() + 1);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(out, grows);
  EXPECT_EQ(count_cells(top->indicators), 4);
  // The same text in a roomy buffer: this call also refills out, which the next line compares.
  EXPECT_EQ(parse(grows, out)->indicators->next->next->next->text, std::string("-D"));
  EXPECT_EQ(out, " X  {+A, -B, +C, -D} ");

  std::string long_word(100, '7');
  top = parse("[" + long_word + "<NOUN>]", out);
  ASSERT_NE(top, nullptr);
  // One place of the token is kept for the terminator. Digits outside K stay as they are, so no S
  // form is expected.
  EXPECT_EQ(std::string(top->word), long_word.substr(0, kFwordTokenSize - 1));

  std::string long_rest(3000, 'x');
  top = parse("(SUBJ X) " + long_rest, out);
  ASSERT_NE(top, nullptr);
  // The buffer has room for the whole rest, so the cut comes from the limit on the normalised text
  // itself.
  EXPECT_EQ(out.size(), static_cast<std::size_t>(kFwordNormalSize - 1));
}

TEST_F(FwordTest, PrintsTheTree) {
  std::string out;
  k_struct *top = parse("[(SUBJ X) " + K(kDo) + "<VERB>]/" + K(kObj) + " {+PAST}", out);
  char *text = nullptr;
  std::size_t size = 0;
  std::FILE *f = open_memstream(&text, &size);
  print_k_struct(f, top);
  print_k_struct(f, nullptr);
  // Closing flushes the stream and makes text and size final; the memory then belongs to the
  // caller, who frees it after copying.
  std::fclose(f);
  std::string dump(text);
  std::free(text);
  // The root has no role, hence "NULL" before the arrow. A child follows on its own line, two
  // blanks further in, and a null tree prints as "[NULL_NODE]".
  EXPECT_EQ(dump.rfind("+-NULL-->[\xC7\xCF\xB4\xD9] ", 0), 0u) << dump;
  EXPECT_NE(dump.find("()(F.\xC0\xBB)[P.VERB] +PAST\n  +-SUBJ-->[X] "), std::string::npos) << dump;
  EXPECT_NE(dump.find("()(F.NULL)[P.NULL]\n[NULL_NODE]\n"), std::string::npos) << dump;
}

}  // namespace
