/*
 * Checks the readers that turn text index files into tables in memory, and then whole engine
 * starts on a copied data root. A reader test writes a small file, reads it and compares one
 * rendered string, so that a wrong count, word, offset or end cell fails the same comparison. The
 * load tests run init_engine with kDebugMakeImage set, which builds the tables from text and
 * writes the memory image, and then run it without the flag, which restores them from that image.
 * The tables and the static pool are global, so the fixtures make a new pool around their tests,
 * and the load fixture also closes the lexicon files.
 */
#include "engine/driver/load.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/driver/engine.h"
#include "engine/generation/aux_data.h"
#include "engine/generation/generation.h"
#include "engine/generation_rules/generation_rules.h"
#include "engine/lexicon/conj_dic.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "engine/parser/prep_data.h"
#include "engine/parser/rules.h"
#include "support/data_files.h"
#include "support/run_program.h"
#include "support/table_support.h"
#include "support/temp_dir.h"

using namespace vorlam;
using vorlam_test::TempDir;

namespace {

// One line for each loader, in the order in which they run. The output is compared whole, so a
// loader that is added, dropped or moved fails the test; the root order checked further down
// follows the same sequence.
const char kLoadLines[] =
    "Load : kgen\nLoad : lex\nLoad : parse\nLoad : conj dic\nLoad : prep\nLoad : aux\n";

// "count|word=offset|..." for a table whose header word is null and whose
// end cell is zero; anything else is spelt out so that the test fails.
std::string render(const IndexTable *t) {
  // The entries sit in cells 1 to count, between the header in cell 0 and the end cell at count +
  // 1; a table of 3 entries thus takes 5 cells.
  std::string s = std::to_string(index_count(t));
  if (t[0].word != nullptr) s += "|header word set";
  for (int i = 1; i <= index_count(t); ++i) s += "|" + std::string(t[i].word) + "=" + std::to_string(t[i].offset);
  if (t[index_count(t) + 1].word != nullptr || t[index_count(t) + 1].offset != 0) s += "|end cell set";
  return s;
}

// Follows the next links of a phrase list. A null word or text is spelt "null", so the single
// blank cell that an empty file gives shows as [null|null] and differs from a null list, which
// gives "".
std::string render(const PhraseCell *cell) {
  std::string s;
  for (; cell != nullptr; cell = cell->next) {
    s += "[" + std::string(cell->word ? cell->word : "null") + "|" + (cell->text ? cell->text : "null") + "]";
  }
  return s;
}

// Holds the lexicon tables as text, so that tables built from the text files can be compared with
// restored ones whose addresses differ.
std::string dump() { return vorlam_test::dump_of(dump_lex_tables); }

// The message of the StartupFailure that `read` throws; "" when none.
template <class F> std::string failure_of(F read) {
  // Only StartupFailure is caught here. An exception of another type passes through and fails the
  // test, instead of looking like a read that went well.
  try {
    read();
  } catch (const StartupFailure &f) {
    return f.message;
  }
  return "";
}

// Starts each test with a new static pool and leaves a new one behind, so that tables read here do
// not last into the next test. file() gives every text the same name, "index", so a case has to
// read its file before the next one is written.
class IndexReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { init_static_pool(); }
  void TearDown() override { init_static_pool(); }
  std::string file(const std::string &contents) { return dir_.write("index", contents); }
  TempDir dir_;
};

TEST_F(IndexReaderTest, CountedIndex) {
  struct Case {
    const char *id, *text, *table;
  };
  // A tab separates word and offset as well as a blank does, a carriage return before the newline
  // is dropped, and a second blank harms neither field. A count of 0 and a file without any line
  // both give an empty table.
  const Case cases[] = {
      {"three-entries", "3\nable 0\nbook\t13\ngo 37\n", "3|able=0|book=13|go=37"},
      {"no-final-newline", "1\nable 0", "1|able=0"},
      {"crlf", "1\r\nable 12\r\n", "1|able=12"},
      {"count-zero", "0\n", "0"},
      {"empty-file", "", "0"},
      {"one-char-skipped", "1\nable  5\n", "1|able=5"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(render(read_counted_index(file(c.text).c_str())), c.table);
  }
}

TEST_F(IndexReaderTest, CountedIndexRefusesBrokenLines) {
  struct Case {
    const char *id;
    std::string text;
    const char *where, *why;
  };
  const Case cases[] = {
      {"more-than-count", "1\nable 0\nbook 13\n", "line 3", "one entry more than the count line gives (1)"},
      {"fewer-than-count", "3\nable 0\n", "line 2", "the count line gives 3 entries and the file has 1"},
      {"no-count", "able 0\n", "line 1", "should hold the number of entries"},
      {"no-blank", "1\nable\n", "line 2", "should be a word, a blank and an offset"},
      {"leading-blank", "1\n able 0\n", "line 2", "should be a word, a blank and an offset"},
      {"bad-offset", "1\nable 1x\n", "line 2", "should end in a decimal offset"},
      {"negative-offset", "1\nable -1\n", "line 2", "should end in a decimal offset"},
      {"offset-too-big", "1\nable 2147483648\n", "line 2", "should end in a decimal offset"},
      {"too-long", "1\n" + std::string(96, 'a') + " 100\n", "line 2", "longer than 99 characters"},
      {"count-too-big", "99999999\n", "line 1", "more than a table holds"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string path = file(c.text);
    std::string message = failure_of([&] { read_counted_index(path.c_str()); });
    // rfind with start position 0 can match only at the beginning, so this checks that the message
    // opens with the file and the line; the reason may follow anywhere after that.
    EXPECT_EQ(message.rfind("SYSDIAG: '" + path + "' " + c.where + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.why), std::string::npos) << message;
  }
}

TEST_F(IndexReaderTest, LetterIndex) {
  struct Case {
    const char *id;
    std::string text, table;
  };
  // These files have no count line, and the word may hold blanks itself: the offset is what
  // follows the last blank or tab, so "give up 1200" is the word "give up" at 1200. The longest
  // case is 95 letters, a blank and 3 digits, which is 99 characters and still fits.
  const Case cases[] = {
      {"two-entries", "able 0\nactive 87\n", "2|able=0|active=87"},
      {"word-with-blank", "give up 1200\n", "1|give up=1200"},
      {"tab", "a lot\t64\n", "1|a lot=64"},
      {"no-final-newline", "a 1\nb 2", "2|a=1|b=2"},
      {"no-lines", "", "0"},
      {"exactly-99", std::string(95, 'w') + " 123\n", "1|" + std::string(95, 'w') + "=123"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(render(read_letter_index(file(c.text).c_str())), c.table);
  }
  std::string path = file("able 0\nbook\n");
  EXPECT_EQ(failure_of([&] { read_letter_index(path.c_str()); }),
            "SYSDIAG: '" + path + "' line 2: the line should be a word, a blank and an offset.\n");
  // An empty line is refused like any other line without an offset; it is not skipped, even at the
  // end of the file.
  path = file("able 0\n\n");
  EXPECT_NE(failure_of([&] { read_letter_index(path.c_str()); }).find("line 2"), std::string::npos);
}

TEST_F(IndexReaderTest, PhraseList) {
  struct Case {
    const char *id, *text, *list;
  };
  // The first character of a line is a mark and is dropped whichever it is, "(" or "*". The word
  // ends at the blank, the text ends at ")" and what follows is ignored: "*bus_stop NOUN NOUN)x"
  // gives bus_stop with NOUN NOUN.
  const Case cases[] = {
      {"one-line", "(book NOUN)\n", "[book|NOUN]"},
      {"two-lines", "(book NOUN)\n*bus_stop NOUN NOUN)x\n", "[book|NOUN][bus_stop|NOUN NOUN]"},
      {"empty-text", "(go )\n", "[go|]"},
      {"empty-file", "", "[null|null]"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(render(read_phrase_list(file(c.text).c_str())), c.list);
  }
  struct Bad {
    const char *id, *text, *why;
  };
  // In "( NOUN)" the blank follows the mark directly, so the word would be empty. The empty-line
  // case looks for the line number instead of a reason, to show that the good first line was
  // counted.
  const Bad bad[] = {
      {"no-blank", "(book)\n", "should be a mark, a word, a blank"},
      {"no-word", "( NOUN)\n", "should be a mark, a word, a blank"},
      {"no-close", "(book NOUN\n", "has no ')' after its text"},
      {"empty-line", "(book NOUN)\n\n", "line 2"},
  };
  for (const Bad &b : bad) {
    SCOPED_TRACE(b.id);
    std::string path = file(b.text);
    EXPECT_NE(failure_of([&] { read_phrase_list(path.c_str()); }).find(b.why), std::string::npos);
  }
}

TEST_F(IndexReaderTest, MissingFiles) {
  std::string path = dir_.path() + "/absent";
  EXPECT_EQ(render(read_letter_index(path.c_str())), "0");  // a letter without its dictionary
  // The two readers return different types. Wrapping each in a lambda without a result and turning
  // it into a plain function pointer with + gives both one type, which the list in the loop needs.
  for (auto reader : {+[](const char *p) { read_counted_index(p); }, +[](const char *p) { read_phrase_list(p); }}) {
    try {
      reader(path.c_str());
      // Without this line a reader that simply returned would pass the test, since the checks
      // stand in the catch block only.
      ADD_FAILURE() << "a missing index or list must end the load";
    } catch (const StartupFailure &f) {
      EXPECT_EQ(f.exit_code, 3);
      EXPECT_EQ(f.message, "SYSDIAG: cannot open file '" + path + "'.\n");
    }
  }
}

TEST(CountLinesTest, CountsTheLastLineWithoutNewline) {
  struct Case {
    const char *id;
    std::string text;
    long lines;
  };
  // The last case has lines of 1023 and 1500 characters and then "z" without a newline. They make
  // 3 lines, however many pieces a long line is read in.
  const Case cases[] = {
      {"empty", "", 0},
      {"one", "a\n", 1},
      {"unterminated", "a\nb", 2},
      {"blank-lines", "\n\n\n", 3},
      {"across-pieces", std::string(1023, 'x') + "\n" + std::string(1500, 'y') + "\nz", 3},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::FILE *f = std::tmpfile();
    std::fwrite(c.text.data(), 1, c.text.size(), f);
    // Moves back to the first byte and also lets the stream change from writing to reading, which
    // C allows only after a flush or a positioning call.
    std::rewind(f);
    EXPECT_EQ(count_lines(f), c.lines);
    std::fclose(f);
  }
}

// ---- the whole load on the fixture root ----

class LoadAllTest : public ::testing::Test {
 protected:
  // Each test works on its own copy, because the tests write image files into the root and change
  // or remove data files there.
  void SetUp() override {
    std::filesystem::copy(VORLAM_SOURCE_DIR "/tests/fixtures/image-root", dir_.path(),
                          std::filesystem::copy_options::recursive);
  }
  // Runs even when a test ended early at an ASSERT, so the image flag cannot reach the next test.
  // MalformedIndexStopsTheImage leaves the flag set and relies on this.
  void TearDown() override {
    set_debug_flag(kDebugMakeImage, false);
    close_lexicon_files();
    init_static_pool();
  }

  // Makes the image from the text data; returns what load_all printed.
  std::string make_image() {
    // A run that writes the image reports kImageWritten and not 0. The flag is cleared again
    // before the caller goes on, so that its next init_engine is a normal start; the tables built
    // from text stay in memory until then.
    set_debug_flag(kDebugMakeImage, true);
    testing::internal::CaptureStdout();
    int status = init_engine(dir_.path().c_str());
    std::string out = testing::internal::GetCapturedStdout();
    set_debug_flag(kDebugMakeImage, false);
    EXPECT_EQ(status, kImageWritten) << init_failure.message;
    return out;
  }

  TempDir dir_;
};

TEST_F(LoadAllTest, MakesTheImageThenStartsFromIt) {
  EXPECT_EQ(make_image(), kLoadLines);
  EXPECT_EQ(render(base_idx), "4|able=0|book=13|go=37|run=49");
  EXPECT_EQ(render(lpf_idx), "2|able=0|go=38");
  // The first subscript is the word class and the second the place of the file within that class:
  // class 4 holds the .nn files, where place 1 is b and place 25 is z. An empty file and an absent
  // one both show as "0".
  EXPECT_EQ(render(letter_indexes[0][0]), "3|able=0|active=87|afraid=190");    // indexa.adj
  EXPECT_EQ(render(letter_indexes[1][0]), "3|a little=0|a lot=64|abroad=131");  // indexa.adv
  EXPECT_EQ(render(letter_indexes[4][1]), "2|book=0|bus stop=112");           // indexb.nn
  EXPECT_EQ(render(letter_indexes[4][25]), "0");                               // indexz.nn, empty
  EXPECT_EQ(render(letter_indexes[2][5]), "0");                                // no indexf.nco
  EXPECT_EQ(render(np_dic), "[book|NOUN][bus_stop|NOUN NOUN]");
  EXPECT_EQ(render(vp_dic), "[give_up|VERB PART]");
  const std::string built = dump();

  // A normal start in fresh blocks gives the same tables and reopens the lexicon files.
  close_lexicon_files();
  // The old blocks are set aside and not freed, so their addresses stay taken and the new blocks
  // must lie elsewhere. Equal dumps then show that the pointers inside the tables were adjusted to
  // the new addresses.
  block_desc *made = static_blocks;
  static_blocks = nullptr;
  ASSERT_EQ(init_engine(dir_.path().c_str()), 0) << init_failure.message;
  EXPECT_EQ(dump(), built);
  EXPECT_NE(static_blocks[0].base, made[0].base);
  EXPECT_EQ(kcode_lookup(0xB0A1, 1), 0x8861u);  // the code table came back too: KS C 가 -> Johab
  ASSERT_NE(base_dic_file, nullptr);
  ASSERT_NE(lpf_file, nullptr);
  EXPECT_EQ(vorlam_test::first_line(base_dic_file), "able,3:Lable\n");
  // static_blocks no longer refers to the first set of blocks, so the test frees it itself. This
  // comes last because the address comparison above still reads made[0].
  for (int i = 0; i < kStaticBlockCount; ++i) xfree(made[i].base);
  xfree(made);
}

TEST_F(LoadAllTest, NewStaticPoolLeavesNoRootPointingIntoOldBlocks) {
  make_image();
  close_lexicon_files();
  ASSERT_EQ(init_engine(dir_.path().c_str()), 0) << init_failure.message;
  // Roots of several floors, the phrase dictionaries among them, which their
  // loader fills through a helper.
  auto roots = [] {
    // The pairs hold copies of the pointers, so the roots are collected by a function that is
    // called once before and once after the new pool; a single list would go on showing the old
    // values.
    return std::vector<std::pair<const char *, const void *>>{
        {"base_idx", base_idx},     {"indexb.nn", letter_indexes[4][1]},         {"np_dic", np_dic},
        {"exp_dic_vp", exp_dic_vp}, {"exp_dic_np", exp_dic_np},                  {"rule lists", rule_lists_by_cat},
        {"kg_code_table", kg_code_table}};
  };
  for (const auto &[name, root] : roots()) ASSERT_NE(root, nullptr) << name;
  init_static_pool();
  for (const auto &[name, root] : roots()) EXPECT_EQ(root, nullptr) << name;
}

// Fills a stretch of the stack below the caller with a mark, makes a new
// static pool there and tells whether anything in the stretch changed: the
// pool clears the table roots it knows, and none of them may be a variable of
// a loader's frame that has long returned (the frames of a start lay there).
[[gnu::noinline]] bool new_pool_writes_into_old_frames() {
  // volatile keeps the compiler from dropping the writes or assuming that the later reads give
  // 0x5A. As the function is not inlined, the 65536 bytes lie in a frame of its own, over stack
  // that the earlier start had used.
  volatile unsigned char stretch[64 * 1024];
  for (auto &b : stretch) b = 0x5A;
  init_static_pool();
  for (auto &b : stretch)
    if (b != 0x5A) return true;
  return false;
}

TEST_F(LoadAllTest, NewStaticPoolWritesIntoNoReturnedFrame) {
  make_image();
  close_lexicon_files();
  ASSERT_EQ(init_engine(dir_.path().c_str()), 0) << init_failure.message;
  EXPECT_FALSE(new_pool_writes_into_old_frames());
  // The new pool has emptied the table roots, so one more start checks that the same image can
  // fill them again.
  ASSERT_EQ(init_engine(dir_.path().c_str()), 0) << init_failure.message;
}

TEST_F(LoadAllTest, RootsComeInTheFixedOrder) {
  make_image();
  ASSERT_EQ(init_engine(dir_.path().c_str()), 0) << init_failure.message;
  // system2.dat: a 40-byte header (count at byte 32), then {int32 block, uint32 offset} per root.
  std::ifstream in(path_system2_dat, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The 16, 161 and 13 roots listed below make 190, so the file should have 40 + 8 * 190 = 1560
  // bytes. The exact size has to hold before root() reads at fixed positions.
  ASSERT_EQ(data.size(), 40u + 8u * kLoadRootCount);
  auto root = [&](int i) {
    // The two fields are copied out byte by byte, since the string's data need not be aligned for
    // them. Root 16, for example, has its block at byte 168 and its offset at byte 172.
    // block_address then gives an address in the blocks of the current start, so init_engine must
    // have run first.
    image_ref ref;
    std::memcpy(&ref.block, &data[40 + 8 * i], 4);
    std::memcpy(&ref.offset, &data[44 + 8 * i], 4);
    return block_address(ref);
  };
  // kgen takes the first 16 roots; lex the next 161; parse, conj dic, prep and aux the last 13.
  EXPECT_EQ(root(16), reinterpret_cast<char *>(base_idx));
  EXPECT_EQ(root(17), reinterpret_cast<char *>(lpf_idx));
  EXPECT_EQ(root(18), reinterpret_cast<char *>(letter_indexes[0][0]));   // adj a
  EXPECT_EQ(root(44), reinterpret_cast<char *>(letter_indexes[1][0]));   // adv a
  // The place of a letter index cannot be worked out as 26 per class: 18 + 26 * 6 + 23 would be
  // 197, not 174. The classes do not all fill 26 places, and in the verb class place 23 is y.
  EXPECT_EQ(root(174), reinterpret_cast<char *>(letter_indexes[6][23]));  // vb y
  EXPECT_EQ(root(175), reinterpret_cast<char *>(np_dic));
  EXPECT_EQ(root(176), reinterpret_cast<char *>(vp_dic));
  EXPECT_EQ(root(177), reinterpret_cast<char *>(rule_lists_by_cat));
  EXPECT_EQ(root(178), reinterpret_cast<char *>(nonterm_table));
  EXPECT_EQ(root(181), reinterpret_cast<char *>(conj_table));
  EXPECT_EQ(root(182), reinterpret_cast<char *>(prep_default_table));
  EXPECT_EQ(root(183), reinterpret_cast<char *>(prep_rule_table));
  EXPECT_EQ(root(184), reinterpret_cast<char *>(prep_ue_table));
  EXPECT_EQ(root(185), reinterpret_cast<char *>(auxmean_table));
  EXPECT_EQ(root(186), reinterpret_cast<char *>(wclass_index));
  EXPECT_EQ(root(187), reinterpret_cast<char *>(wclass_table));
  EXPECT_EQ(root(188), reinterpret_cast<char *>(stative_verbs));
  // Covers the roots that have no line of their own above, such as the first 16.
  for (int i = 0; i < kLoadRootCount; ++i) EXPECT_NE(root(i), nullptr);
}

TEST_F(LoadAllTest, DataRootMissingARequiredFile) {
  struct Case {
    const char *file;
    int code;
    bool when_making;  // missing when the image is made (else only at the later start)
  };
  // A missing index, phrase or rule file ends the start with 3, a missing file of mirvo-data in
  // this list with 1. base.dic and lpf.lst are taken away only after the image is made, because a
  // normal start opens them again even though its tables come from the image.
  const Case cases[] = {
      {"lex/load/base.idx", 3, true},   {"lex/load/lpf.idx", 3, true}, {"parse/DATA/NP.dic", 3, true},
      {"parse/DATA/VP.dic", 3, true},   {"mirvo-data/base.dic", 1, false}, {"mirvo-data/lpf.lst", 1, false},
      {"parse/DATA/rfile1.txt", 3, true}, {"parse/DATA/rfile20.txt", 3, true},
      {"mirvo-data/Xkgen.vb", 1, true}, {"mirvo-data/Xkgen.adv", 1, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    TempDir root;
    std::filesystem::copy(VORLAM_SOURCE_DIR "/tests/fixtures/image-root", root.path(),
                          std::filesystem::copy_options::recursive);
    std::string missing = root.path() + "/" + c.file;
    if (c.when_making) std::filesystem::remove(missing);
    set_debug_flag(kDebugMakeImage, true);
    testing::internal::CaptureStdout();
    int status = init_engine(root.path().c_str());
    testing::internal::GetCapturedStdout();
    set_debug_flag(kDebugMakeImage, false);
    if (!c.when_making) {
      ASSERT_EQ(status, kImageWritten) << init_failure.message;
      // The start that made the image may hold the lexicon files open, so they are closed before
      // one is removed and the next start has to open it anew.
      close_lexicon_files();
      std::filesystem::remove(missing);
      status = init_engine(root.path().c_str());
    }
    EXPECT_EQ(status, c.code);
    EXPECT_NE(init_failure.message.find("SYSDIAG: cannot open file '" + missing + "'"), std::string::npos)
        << init_failure.message;
  }
}

TEST_F(LoadAllTest, StartWithoutImage) {
  // Without the flag the engine does not fall back to the text data, although it is all there: the
  // first image file is required.
  EXPECT_EQ(init_engine(dir_.path().c_str()), 3);
  EXPECT_EQ(init_failure.message, "SYSDIAG: cannot open file '" + dir_.path() + "/mirvo-data/system1.dat'\n");
}

TEST_F(LoadAllTest, MalformedIndexStopsTheImage) {
  // Replaces the letter's good index with one whose second line has no offset. The reader's
  // failure travels up through init_engine, which turns it into a status and init_failure.
  dir_.write("mirvo-data/indexc.adj", "calm 0\ncareful\n");
  set_debug_flag(kDebugMakeImage, true);
  testing::internal::CaptureStdout();
  int status = init_engine(dir_.path().c_str());
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(init_failure.message, "SYSDIAG: '" + dir_.path() +
                                      "/mirvo-data/indexc.adj' line 2: the line should be a word, a blank and an "
                                      "offset.\n");
  // The failure comes before anything is written, so no partial image is left for a later start to
  // pick up.
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/mirvo-data/system1.dat"));
}

TEST_F(LoadAllTest, ToolMakesTheImageAndASecondProcessRestoresIt) {
  int code = -1;
  // A separate process shares no memory with this one, so an equal dump can come only from what
  // the image files hold.
  EXPECT_EQ(vorlam_test::run_program("make-image " + dir_.path(), code), kLoadLines);
  EXPECT_EQ(code, 0);
  ASSERT_EQ(init_engine(dir_.path().c_str()), 0) << init_failure.message;
  std::string here = dump();
  EXPECT_EQ(vorlam_test::run_program("dump-lex " + dir_.path(), code), here);
  EXPECT_EQ(code, 0);
  // The image is spread over several files. With just the third one gone the start must still end
  // with 3 and name that file.
  std::filesystem::remove(dir_.path() + "/mirvo-data/system3.dat");
  EXPECT_EQ(vorlam_test::run_program("start " + dir_.path(), code), "SYSDIAG: cannot open file '" + dir_.path() +
                                                       "/mirvo-data/system3.dat'\n");
  EXPECT_EQ(code, 3);
}

}  // namespace
