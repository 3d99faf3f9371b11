#include "engine/generation/aux_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/symbols.h"
#include "support/table_support.h"

using namespace vorlam;
using vorlam_test::failure_of;

namespace {

// "m/n/e=text" for every filled entry, in table order.
std::string entries() {
  std::string s;
  for (int m = 0; m < kAuxModalityCount; ++m)
    for (int n = 0; n < kAuxMeaningCount; ++n)
      for (int e = 0; e < kAuxRowSize; ++e)
        if (const char *t = auxmean_table[m][n][e])
          s += (s.empty() ? "" : " ") + std::to_string(m) + "/" + std::to_string(n) + "/" + std::to_string(e) + "=" +
               t;
  return s;
}

std::string words(const WordCell *c) {
  std::string s;
  for (; c != nullptr; c = c->next) s += (s.empty() ? "" : " ") + std::string(c->text);
  return s;
}

class AuxDataTest : public vorlam_test::TableTest {
 protected:
  std::string auxmean(const std::string &text) { return dir_.write("aux/auxmean.dic", text); }
  // The word-class files of the fixture root, which tests then break.
  void copy_word_classes() {
    std::filesystem::remove_all(dir_.path() + "/aux");
    std::filesystem::copy(VORLAM_SOURCE_DIR "/tests/fixtures/image-root/auxverb/data", dir_.path() + "/aux");
  }
};

TEST_F(AuxDataTest, MeaningRuns) {
  struct Case {
    const char *id, *text, *entries;
  };
  const Case cases[] = {
      {"deontic-necessity", "#deontic\n$necessity\n0. must;\n1. have to;\n\n", "1/1/0= must 1/1/1= have to"},
      {"comments-in-run", "#etc\n$none\n// 0: none\n0. a;\n// 1: b\n1. b;\n", "3/3/0= a 3/3/1= b"},
      {"run-ends-at-end-of-file", "#dynamic\n$none\n0. x;", "2/3/0= x"},
      {"no-final-char-copy-overrun", "#epistemic\n$possibility\n0.;\n", "0/0/0="},
      {"second-run-continues-row", "#epistemic\n$none\n0. a;\n\n1. b;\n", "0/3/0= a 0/3/1= b"},
      // The line that ends a run is read again when it names a modality or a meaning.
      {"hash-after-run", "#epistemic\n$possibility\n0. a;\n#deontic\n$necessity\n0. b;\n", "0/0/0= a 1/1/0= b"},
      {"dollar-after-run", "#epistemic\n$possibility\n0. a;\n$none\n0. b;\n", "0/0/0= a 0/3/0= b"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    auxmean(c.text);
    init_static_pool();
    load_aux_meanings();
    EXPECT_EQ(entries(), c.entries);
  }
}

TEST_F(AuxDataTest, MeaningFaultsNameTheLine) {
  struct Case {
    const char *id;
    std::string text;
    int line;
    const char *why;
  };
  const Case cases[] = {
      {"unknown-modality", "#epistemic\n$none\n0. a;\n\n#epistemc\n$none\n0. b;\n", 5,
       "names no modality (epistemic, deontic, dynamic or etc)"},
      {"unknown-meaning", "#epistemic\n$posibility\n", 2,
       "names no meaning (possibility, necessity, probability or none)"},
      {"entry-before-meaning", "#deontic\n0. a;\n", 2, "is an entry before its \"#\" modality and \"$\" meaning lines"},
      {"no-dot", "#etc\n$none\n0 a;\n", 3, "should read \"N. text\" followed by one final character"},
      {"stray-line-ends-run", "#etc\n$none\n0. a;\nO. b;\n", 4,
       "ends a run of entries but is neither empty nor a \"#\" or \"$\" line"},
      {"too-long", "#etc\n$none\n0. " + std::string(197, 'x') + "\n", 3, "is longer than 199 characters"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string path = auxmean(c.text);
    EXPECT_EQ(failure_of([] { load_aux_meanings(); }).message, line_fault(path, c.line, c.why));
  }
  std::string row = "#etc\n$none\n";
  for (int i = 0; i <= kAuxRowSize; ++i) row += std::to_string(i) + ". e;\n";
  std::string path = auxmean(row);
  EXPECT_EQ(failure_of([] { load_aux_meanings(); }).message,
            line_fault(path, 23, "is one entry more than a row holds (20)"));
}

TEST_F(AuxDataTest, MissingMeaningFile) {
  StartupFailure f = failure_of([] { load_aux_meanings(); });
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_EQ(f.message, " Auxiliary meaning data file not exist!!!\n");
  EXPECT_TRUE(f.to_stderr);
}

TEST_F(AuxDataTest, WordClasses) {
  copy_word_classes();
  load_word_classes();
  EXPECT_EQ(words(wclass_index[0]), "ever hardly");
  EXPECT_EQ(words(wclass_index[1]), "");
  EXPECT_EQ(words(wclass_index[5]), "think");
  EXPECT_EQ(words(wclass_index[23]), "like love");
  EXPECT_EQ(wclass_index[24], nullptr);
  ASSERT_EQ(wclass_table[0].flags, 2);
  EXPECT_EQ(wclass_table[0].word, nullptr);
  EXPECT_STREQ(wclass_table[1].word, "be");
  EXPECT_EQ(wclass_table[1].flags, 0);
  EXPECT_STREQ(wclass_table[2].word, "run");
  EXPECT_EQ(wclass_table[2].flags, 0x21);  // first and sixth flag
  EXPECT_STREQ(stative_verbs[0], "run\n");
  EXPECT_STREQ(stative_verbs[1], "walk\n");
  EXPECT_EQ(stative_verbs[2], nullptr);
}

TEST_F(AuxDataTest, WordClassFaultsNameTheLine) {
  copy_word_classes();
  const std::string idx = dir_.path() + "/aux/wclass.idx", dic = dir_.path() + "/aux/wclass.dic";
  struct Case {
    const char *id;
    std::string file, text, message;
  };
  const Case cases[] = {
      {"offset-inside-a-line", "wclass.idx", "list0 3\n",
       line_fault(idx, 1, "gives offset 3, which is not the start of a line of '" + dic + "'")},
      {"shifted-index", "wclass.idx", "list0 8\n",
       line_fault(dic, 2, "is not the header of block \"list0\" that line 1 of '" + idx + "' points to")},
      {"no-offset", "wclass.idx", "list0\n", line_fault(idx, 1, "should read \"name offset\"")},
      {"short-index", "wclass.idx", "list0 0\n",
       "SYSDIAG: '" + idx + "': has 1 lines; each of the 25 blocks needs one.\n"},
      {"two-words", "wclass.dic", "list0 {\never so\n}\n", line_fault(dic, 2, "should be one word")},
      {"no-close", "wclass.dic", "list0 {\never\n",
       line_fault(dic, 1, "begins a block that the file ends before its \"}\" line")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    copy_word_classes();
    dir_.write("aux/" + c.file, c.text);
    EXPECT_EQ(failure_of([] { load_word_classes(); }).message, c.message);
  }
}

TEST_F(AuxDataTest, VerbTableAndStativeFaults) {
  struct Case {
    const char *id, *line;
  };
  const Case verbs[] = {
      {"five-flags", "<run, 1, 0, 0, 0, 1>"},
      {"seven-flags", "<run, 1, 0, 0, 0, 0, 1, 1>"},
      {"letter-flag", "<run, 1, x, 0, 0, 0, 1>"},
      {"no-brackets", "run, 1, 0, 0, 0, 0, 1"},
      {"no-word", "<, 1, 0, 0, 0, 0, 1>"},
  };
  for (const Case &c : verbs) {
    SCOPED_TRACE(c.id);
    copy_word_classes();
    std::string dic = dir_.path() + "/aux/wclass.dic";
    std::ifstream in(dic);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::size_t at = text.find("<run, 1, 0, 0, 0, 0, 1>");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::strlen("<run, 1, 0, 0, 0, 0, 1>"), c.line);
    dir_.write("aux/wclass.dic", text);
    std::string message = failure_of([] { load_word_classes(); }).message;
    EXPECT_NE(message.find("should read \"<verb, f1, f2, f3, f4, f5, f6>\""), std::string::npos) << message;
  }
  copy_word_classes();
  std::string many;
  for (int i = 0; i <= kStativeVerbCount; ++i) many += "verb" + std::to_string(i) + "\n";
  std::string path = dir_.write("aux/n_stative.verb", many);
  EXPECT_EQ(failure_of([] { load_word_classes(); }).message,
            line_fault(path, 149, "is one verb more than the list holds (148)"));
}

TEST_F(AuxDataTest, MissingWordClassFile) {
  for (const char *name : {"wclass.idx", "wclass.dic", "n_stative.verb"}) {
    SCOPED_TRACE(name);
    copy_word_classes();
    std::filesystem::remove(dir_.path() + "/aux/" + name);
    StartupFailure f = failure_of([] { load_word_classes(); });
    EXPECT_EQ(f.exit_code, 1);
    EXPECT_EQ(f.message, "file open error\n");
    EXPECT_TRUE(f.to_stderr);
  }
}

TEST_F(AuxDataTest, TablesComeBackFromTheImage) {
  copy_word_classes();
  auxmean("#epistemic\n$possibility\n0. a;\n1. b;\n\n#etc\n$none\n0. ;\n");
  expect_round_trip(
      [] {
        load_aux_meanings();
        load_word_classes();
      },
      4, dump_aux_tables);
  EXPECT_STREQ(auxmean_table[0][0][1], " b");
  EXPECT_STREQ(wclass_table[2].word, "run");
  EXPECT_STREQ(stative_verbs[1], "walk\n");
}

TEST(KoreanCategoryCodeTest, NamesAreExact) {
  struct Case {
    const char *name;
    int code;
  };
  const Case cases[] = {{"finalending", 376}, {"prefinal", 375}, {"post", 304}, {"noun", 305},
                        {"adj", 301},         {"verb", 303},     {"Verb", 364}, {"", 364},
                        {"verbs", 364}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(korean_category_code(c.name), c.code);
  }
}

TEST(SplitNextTest, PiecesThenNull) {
  char text[] = "<run, 1, 0>";
  int position = 1;
  EXPECT_STREQ(split_next(&position, text, ", "), "run");
  EXPECT_EQ(position, 6);
  EXPECT_STREQ(split_next(&position, text, ", "), "1");
  EXPECT_STREQ(split_next(&position, text, ", "), "0>");
  EXPECT_EQ(position, -1);
  EXPECT_EQ(split_next(&position, text, ", "), nullptr);
  char empty[] = "";
  position = 0;
  EXPECT_STREQ(split_next(&position, empty, ","), "");
  EXPECT_EQ(position, -1);
}

}  // namespace
