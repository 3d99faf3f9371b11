/*
 * Runs the transfer dictionary code on small dictionaries, from a stored line to the cached entry
 * a lookup returns. Text starts as UTF-8: letters() gives the stored code that dic() scrambles to
 * disk, W() gives the form a key is looked up in, and U(), derived() and entry_dump() bring
 * results back for comparison. A typical test writes its lines, calls load_dictionaries() and only
 * then looks keys up, because the indexes are built from the files as they stand. Paths, indexes,
 * cache and read counters are global, so the fixture forgets loaded dictionaries around each test
 * and counters are compared as differences. The closing test checks the ending rules against the
 * committed dictionaries.
 */
#include "engine/transfer/kgen_dic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iconv.h>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/korean_code.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "support/code_table.h"
#include "support/ksc.h"
#include "support/scrambled_file.h"
#include "support/table_support.h"
#include "support/kgen_support.h"

using namespace vorlam;
using vorlam_test::failure_of;
using vorlam_test::ksc;
using vorlam_test::use_code_table;

namespace {

// The letter code of a UTF-8 text, as the data build stores it.
std::string letters(const std::string &utf8) {
  // The buffer grows with the text, with 16 bytes spare so that even an empty text has room for
  // its terminator; the converter is also told the size.
  std::vector<char> n(utf8.size() * 4 + 16);
  kcode_kn(ksc(utf8).c_str(), n.data(), n.size());
  return n.data();
}

// The working form of a UTF-8 text, as callers pass keys.
std::string W(const std::string &utf8) {
  std::vector<char> s(utf8.size() * 4 + 16);
  kcode_ks(ksc(utf8).c_str(), s.data(), s.size());
  return s.data();
}

// A KS C 5601 text in UTF-8.
std::string utf8_of(const std::string &ksc_text) {
  iconv_t cd = iconv_open("UTF-8", "EUC-KR");
  // A two-byte Korean character becomes three bytes in UTF-8, so three output bytes for each input
  // byte is more than enough.
  std::string in_text = ksc_text, out(ksc_text.size() * 3 + 4, '\0');
  char *in = in_text.data(), *o = out.data();
  std::size_t in_left = in_text.size(), out_left = out.size();
  iconv(cd, &in, &in_left, &o, &out_left);
  iconv_close(cd);
  // iconv lowers out_left by what it wrote; cutting that many bytes off the end removes the zero
  // padding, which would otherwise make comparisons fail.
  out.resize(out.size() - out_left);
  return out;
}

// A working-form text in UTF-8.
std::string U(const char *working) {
  char k[1024];
  return utf8_of(convert_korean_code(k, "-sk", working));
}

// "form/KIND form/KIND" of the derived morphemes.
std::string derived(const KgenDicEntry *e) {
  std::string s;
  // Follows the chain in its stored order, so an expected string fixes the order of the
  // derivations as well as their content. An entry with none gives an empty string.
  for (const MorphRec *m = e->derived; m != nullptr; m = m->next)
    s += (s.empty() ? "" : " ") + U(m->form) + "/" + symbol_name(m->kind);
  return s;
}

std::string entry_dump(const KgenDicEntry *e) {
  char *text = nullptr;
  std::size_t size = 0;
  // The stream owns a growing buffer; text and size are final only after fclose, and the buffer
  // must then be freed by hand. Hence the order: close, copy, free, convert.
  std::FILE *out = open_memstream(&text, &size);
  print_kgen_entry(out, e);
  std::fclose(out);
  std::string ksc_text(text, size);
  std::free(text);
  return utf8_of(ksc_text);
}

// ASCII keys K000, K001, ... (ascending in every code).
std::string numbered_lines(int count) {
  std::string s;
  char key[8];
  for (int i = 0; i < count; ++i) {
    format_field(key, sizeof key, "K%03d", i);
    s += std::string(key) + " IT:R\n";
  }
  return s;
}

// Cell 0 of an index is a header whose offset field holds the number of keys; the keys themselves
// sit in cells 1 to that number. Printing the cache as well lets the round-trip test compare all
// the loaded state as one text.
void dump_tables(std::FILE *out) {
  for (int i = 0; i < kKgenDicCount; ++i) {
    const KgenIndexCell *cells = kgen_dic_roots[i];
    std::fprintf(out, "table %d: %lld\n", i, static_cast<long long>(cells[0].offset));
    for (std::int64_t c = 1; c <= cells[0].offset; ++c)
      std::fprintf(out, "  %s %lld\n", cells[c].key, static_cast<long long>(cells[c].offset));
  }
  print_dict_cache(out);
}

// Kept as a function without arguments so that it can also be handed to expect_round_trip and
// called inside failure_of.
void load_dictionaries() {
  build_dict_cache();
  load_kgen_dic_indexes();
}

// Gives each test six empty dictionaries in a directory of its own, with the global paths pointing
// there. A test then overwrites just the dictionaries it needs with dic().
class KgenDicTest : public vorlam_test::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    use_code_table();
    // The two pointer arrays and the names run in parallel, so their order must stay the same. The
    // tests also count on "nn" being first, as they read its index from kgen_dic_roots[0].
    std::string *paths[] = {&path_kgen_nn, &path_kgen_pn, &path_kgen_vb, &path_kgen_pst, &path_kgen_adj, &path_kgen_adv};
    std::string *indexes[] = {&path_kg_index_nn, &path_kg_index_pn,  &path_kg_index_vb,
                              &path_kg_index_pst, &path_kg_index_adj, &path_kg_index_adv};
    const char *names[] = {"nn", "pn", "vb", "pst", "adj", "adv"};
    for (int i = 0; i < kKgenDicCount; ++i) {
      *paths[i] = dir_.path() + "/mirvo-data/kgen." + names[i];
      *indexes[i] = dir_.path() + "/kgen/load/kg-index." + names[i];
      // Loading stops at a dictionary it cannot open, so even those a test does not use must
      // exist.
      dic(names[i], "");
    }
    // The placeholder puts the kgen/load directory in place, where loading writes the index files.
    dir_.write("kgen/load/.keep", "");
    // What an earlier test in the same process loaded belongs to other paths and must not answer
    // lookups here.
    vorlam_test::forget_kgen_dictionaries();
  }
  void TearDown() override {
    vorlam_test::forget_kgen_dictionaries();
    TableTest::TearDown();
  }

  // Writes the scrambled dictionary "kgen.<name>" from UTF-8 lines.
  void dic(const std::string &name, const std::string &utf8_lines) {
    // Lines are converted one by one and the newline is added afterwards, so it stays a plain byte
    // that ends the stored line. A last line without a newline gains one, and an empty text gives
    // an empty file.
    std::string stored;
    std::istringstream in(utf8_lines);
    for (std::string line; std::getline(in, line);) stored += letters(line) + "\n";
    vorlam_test::write_scrambled(dir_, "mirvo-data/kgen." + name, stored);
  }
  std::string index_file(const std::string &name) {
    std::ifstream in(dir_.path() + "/kgen/load/kg-index." + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Converts the key first, so it suits Korean keys. Tests with ASCII keys may call GET_DIC_INFO
  // directly.
  KgenDicEntry *look(const std::string &utf8, int category, int mode = kDicModeDerived) {
    return GET_DIC_INFO(W(utf8).c_str(), category, mode);
  }
};

TEST_F(KgenDicTest, FieldsOfALine) {
  // These lines cover the value rules: an underscore in a value is read as a blank (에_의해 gives 에
  // 의해), and "=" stands for the key, so =히 under 먹 gives 먹히. In a frame, NP stands for the noun
  // and pronoun classes and VP for verb and adjective, as the expected dump shows.
  dic("vb", "결정하 IT:YEOI P:에_의해,결정되 P2:에게,결정당하\n"
            "먹 P:에게,=히 FR:{[(NP/이) NP{+HUMAN}/을 =],[VP/고 =]}\n"
            "있 N:없 WHATEVER IT:R\n");
  dic("adv", "아마 M:S F:{+SADV}\n");
  load_dictionaries();
  KgenDicEntry *e = look("결정하", sym::VERB);
  EXPECT_EQ(entry_dump(e), "[1 ('결정하',VERB) IT:YEOI F:{} P:에 의해,결정되 P2:에게,결정당하 ]");
  e = look("먹", sym::VERB, kDicModeFrames);
  EXPECT_EQ(U(e->passive_pred), "먹히");
  EXPECT_EQ(entry_dump(e),
            "[1 ('먹',VERB) F:{} P:에게,먹히 FR:{[ ({RPOS_NOUN,RPOS_PRON,}/이) {RPOS_NOUN,RPOS_PRON,}{+HUMAN}/을 =]"
            "[ {RPOS_VERB,RPOS_ADJ,}/고 =]}]");
  // A word that is no field keyword is skipped; the fields after it are read.
  e = look("있", sym::VERB);
  EXPECT_EQ(U(e->negative), "없");
  EXPECT_STREQ(e->irregular, "R");
  e = look("아마", sym::ADV);
  EXPECT_STREQ(e->m, "S");
  // The feature sets are indexed from zero, so a symbol code must have kIndicFirst subtracted
  // before it is tested.
  EXPECT_EQ(e->plus.test(sym::SADV - kIndicFirst), 1);
}

TEST_F(KgenDicTest, SignsOfFeatureLists) {
  struct Case {
    const char *id, *features;
    std::vector<int> plus, minus;
  };
  // In the first case ANIMAL takes the plus of HUMAN and SINGULAR the minus of PLUR: a sign holds
  // until the next one. A feature named twice keeps its last sign and is never in both sets.
  const Case cases[] = {
      {"name-without-sign-takes-the-sign-before", "{+HUMAN,ANIMAL,-PLUR,SINGULAR}",
       {sym::HUMAN, sym::ANIMAL}, {sym::PLUR, sym::SINGULAR}},
      {"first-name-without-sign-is-plus", "{HUMAN}", {sym::HUMAN}, {}},
      {"minus-clears-plus", "{+HUMAN,-HUMAN}", {}, {sym::HUMAN}},
      // No feature of 500 to 612: skipped, the names after it still read.
      {"category-name-skipped", "{+VERB,HUMAN}", {sym::HUMAN}, {}},
      {"unknown-name-skipped", "{+NOSUCHNAME,-PLUR}", {}, {sym::PLUR}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The entry is parsed directly from a line, without file, index or cache. It must start zeroed
    // so that the bits found afterwards come from this line.
    KgenDicEntry e{};
    parse_kgen_entry(&e, W("그").c_str(), sym::PRON, (W("그") + " F:" + c.features).c_str());
    std::vector<int> plus, minus;
    for (int code = kIndicFirst; code <= kIndicLast; ++code) {
      if (e.plus.test(code - kIndicFirst)) plus.push_back(code);
      if (e.minus.test(code - kIndicFirst)) minus.push_back(code);
    }
    // The scan above collects codes in ascending order while the cases list them as written, so
    // the wanted lists are sorted before comparing.
    std::vector<int> want_plus = c.plus, want_minus = c.minus;
    std::sort(want_plus.begin(), want_plus.end());
    std::sort(want_minus.begin(), want_minus.end());
    EXPECT_EQ(plus, want_plus);
    EXPECT_EQ(minus, want_minus);
  }
}

TEST_F(KgenDicTest, IndexOfEveryHundredthKeyAndTheLast) {
  struct Case {
    const char *id;
    int entries;
    std::vector<std::string> keys;
  };
  // The last key is added only if it is not already a hundredth one: 100 entries give K000 and
  // K099, but with 101 the last key K100 is itself the next hundredth and appears once.
  const Case cases[] = {
      {"empty", 0, {}},
      {"one", 1, {"K000"}},
      {"hundred", 100, {"K000", "K099"}},
      {"hundred-and-one", 101, {"K000", "K100"}},
      {"two-hundred-and-one", 201, {"K000", "K100", "K200"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Each case builds its tables in a fresh pool. The code table has to be set again before
    // dic(), which converts text with it.
    init_static_pool();
    use_code_table();  // the new pool clears it
    dic("nn", numbered_lines(c.entries));
    load_dictionaries();
    const KgenIndexCell *cells = kgen_dic_roots[0];
    // Asserted rather than expected, because the loop below reads as many cells as the case has
    // keys.
    ASSERT_EQ(cells[0].offset, static_cast<std::int64_t>(c.keys.size()));
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      EXPECT_EQ(cells[i + 1].key, c.keys[i]);
      // K100, for example, follows 100 lines of 10 bytes and so must have offset 1000.
      EXPECT_EQ(cells[i + 1].offset, std::stoi(c.keys[i].substr(1)) * 10);  // "K000 IT:R\n" is 10 bytes
    }
    // The first line keeps the width of 28 blanks that the count replaced.
    std::string text = index_file("nn");
    // A one-digit count plus 27 blanks makes 28 characters, and the newline is the 29th. The fixed
    // width lets the count be filled in without moving the keys behind it. The padding here fits
    // one-digit counts only.
    EXPECT_EQ(text.substr(0, 29), std::string(std::to_string(c.keys.size())).append(28 - 1, ' ') + "\n");
  }
}

TEST_F(KgenDicTest, LookupReadsOnlyTheKeysBlock) {
  // With 250 lines the index holds K000, K100, K200 and K249. A lookup scans from the index key at
  // or before its own: K150 reads K100 to K150, 51 lines, and K230 reads K200 to K230, 31 lines.
  dic("nn", numbered_lines(250));
  load_dictionaries();
  struct Case {
    const char *id, *key;
    int found;
    long lines;  // dictionary lines read
  };
  const Case cases[] = {
      {"equal-to-an-index-key", "K100", 1, 1},   // the scan starts and ends at its own line
      {"first-key", "K000", 1, 1},
      {"last-key", "K249", 1, 1},
      {"inside-a-block", "K150", 1, 51},
      {"inside-the-last-block", "K230", 1, 31},
      {"missing-inside", "K15", 0, 101},         // between K149 and K150: the whole block, no more
      {"before-the-first-key", "A", 0, 0},
      {"after-the-last-key", "Z", 0, 0},
      {"korean-after-every-ascii-key", "\xC1\xE1", 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // A cached key would be answered without reading, so the cache is emptied before the lines are
    // counted.
    reset_dict_cache();
    long before = kgen_lines_read;
    KgenDicEntry *e = GET_DIC_INFO(c.key, sym::NOUN, kDicModePresence);
    EXPECT_EQ(e->found, c.found);
    EXPECT_EQ(kgen_lines_read - before, c.lines);
  }
  // A key outside the index does not even open the file.
  vorlam_test::forget_mapping(path_kgen_nn, 1);
  long opened = data_files_opened;
  EXPECT_EQ(look("Z", sym::NOUN)->found, 0);
  EXPECT_EQ(data_files_opened, opened);
}

TEST_F(KgenDicTest, EmptyIndexFindsNothing) {
  load_dictionaries();
  ASSERT_EQ(kgen_dic_roots[0][0].offset, 0);
  long before = kgen_lines_read;
  // The header cell is no key to bisect over.
  EXPECT_EQ(look("학교", sym::NOUN)->found, 0);
  EXPECT_EQ(kgen_lines_read, before);
  // The range search is also called directly: it must report no range for an index that has only
  // its header, and for a null index.
  std::int64_t start = -1, end = -1;
  EXPECT_EQ(find_index_range(kgen_dic_roots[0], "", &start, &end), 0);
  EXPECT_EQ(find_index_range(nullptr, "A", &start, &end), 0);
  // A category without a dictionary: not found, nothing read.
  EXPECT_EQ(look("학교", sym::DET)->found, 0);
}

TEST_F(KgenDicTest, LatinKeysComeBeforeKorean) {
  // The index is bisected, so the file order must match the order of the key codes; here the ASCII
  // keys stand before the Korean ones. Each key is looked up, since a wrong comparison might lose
  // only some of them.
  dic("nn", "CD\nTV\n공부 D:{=하/VERB,=되/VERB}\n학교\n");
  load_dictionaries();
  for (const char *key : {"CD", "TV", "공부", "학교"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(look(key, sym::NOUN)->found, 1);
  }
  EXPECT_EQ(derived(look("공부", sym::NOUN)), "공부하/VERB 공부되/VERB");
}

TEST_F(KgenDicTest, CacheKeepsTheTwentyMostRecent) {
  dic("nn", numbered_lines(30));
  load_dictionaries();
  char key[8];
  // The bound is inclusive, so 21 different keys go through 20 entries and exactly one, the
  // oldest, has to give way.
  for (int i = 0; i <= kDictCacheSize; ++i) {
    format_field(key, sizeof key, "K%03d", i);
    EXPECT_EQ(GET_DIC_INFO(key, sym::NOUN, kDicModePresence)->found, 1);
  }
  std::string cache = vorlam_test::dump_of(print_dict_cache);
  EXPECT_EQ(cache.find("K000"), std::string::npos) << cache;  // the first key's entry was reused
  EXPECT_NE(cache.find("(1)[K020 | NOUN ]->"), std::string::npos) << cache;
  EXPECT_NE(cache.find("(20)[K001 | NOUN ]->END"), std::string::npos) << cache;
  // The hits are checked before K000 is asked for again, because that miss takes over one of the
  // twenty entries and could push out a key still to be checked.
  long before = kgen_lines_read;
  GET_DIC_INFO("K020", sym::NOUN, kDicModePresence);  // cached: no read
  GET_DIC_INFO("K001", sym::NOUN, kDicModePresence);
  EXPECT_EQ(kgen_lines_read, before);
  GET_DIC_INFO("K000", sym::NOUN, kDicModePresence);  // gone: read again
  EXPECT_GT(kgen_lines_read, before);
  // The same key in another category is another entry.
  EXPECT_EQ(GET_DIC_INFO("K001", sym::PRON, kDicModePresence)->found, 0);
}

TEST_F(KgenDicTest, ResetClearsEntriesAndKeepsTheChain) {
  dic("nn", numbered_lines(5));
  load_dictionaries();
  GET_DIC_INFO("K001", sym::NOUN, kDicModePresence);
  GET_DIC_INFO("K002", sym::NOUN, kDicModePresence);
  reset_dict_cache();
  int chained = 0;
  // The walk starts after the head, which is an anchor and not one of the twenty entries. Checking
  // prev->next at each step proves the backward links too, which moving an entry within the chain
  // depends on.
  for (const KgenDicEntry *e = kgen_cache->head->next; e != nullptr; e = e->next, ++chained) {
    EXPECT_EQ(e->key[0], '\0');
    EXPECT_EQ(e->derived, nullptr);
    EXPECT_EQ(e->prev->next, e);
  }
  EXPECT_EQ(chained, kDictCacheSize);
  EXPECT_EQ(kgen_cache->last->next, nullptr);
  // A key looked up before the reset must be found again, so a cleared entry is neither taken for
  // a hit nor lost for reuse.
  EXPECT_EQ(GET_DIC_INFO("K002", sym::NOUN, kDicModePresence)->found, 1);
}

TEST_F(KgenDicTest, IrregularModeAnswersFromTheEnding) {
  dic("vb", "가 IT:KEORAI\n돕 IT:BI\n");
  load_dictionaries();
  struct Case {
    const char *id, *stem;
    int category, mode;
    const char *irregular;
    bool reads;
  };
  const Case cases[] = {
      {"ending-gives-the-class", "가", sym::VERB, kDicModeIrregular, "KEORAI", false},
      {"adjective-too", "조용하", sym::ADJ, kDicModeIrregular, "YEOI", false},
      {"other-mode-reads", "가", sym::VERB, kDicModeDerived, "KEORAI", true},
      {"no-class-by-ending", "돕", sym::VERB, kDicModeIrregular, "BI", true},
      {"noun-never-by-ending", "가", sym::NOUN, kDicModeIrregular, "", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // 가 is asked for in two modes, and an entry cached by an earlier case would hide whether this
    // one reads the file.
    reset_dict_cache();
    vorlam_test::forget_mapping(path_kgen_vb, 1);
    long opened = data_files_opened;
    KgenDicEntry *e = look(c.stem, c.category, c.mode);
    EXPECT_STREQ(e->irregular, c.irregular);
    // The noun case is not settled by the ending, but the noun dictionary is empty and its index
    // rules the key out, so no file is opened. Hence an opening is expected only for verbs.
    EXPECT_EQ(data_files_opened != opened, c.reads && c.category == sym::VERB);
  }
}

TEST_F(KgenDicTest, RootClassOfEndings) {
  struct Case {
    const char *stem, *klass;
  };
  // Null means that the ending alone does not decide and the dictionary must be asked. That holds
  // for stems in 르, and for 돕, which is irregular although its spelling does not show it.
  const Case cases[] = {
      {"공부하", "YEOI"}, {"하", "YEOI"},    {"새롭", "BI"},      {"자연스럽", "BI"}, {"짓", "SI"},
      {"결론짓", "SI"},   {"가", "KEORAI"},  {"나가", "KEORAI"},  {"오", "NEORAI"},   {"나오", "NEORAI"},
      {"놀", "R"},        {"알", "R"},       {"따르", nullptr},   {"부르", nullptr},  {"이르", nullptr},
      {"쓰", "EUI"},      {"크", "EUI"},     {"돕", nullptr},     {"걷", nullptr},    {"먹", nullptr},
      {"", nullptr},      {"TV", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.stem);
    const char *got = verb_root_class(W(c.stem).c_str());
    // Null is shown as "-", so a stem without a class is compared and printed like the others.
    EXPECT_STREQ(got == nullptr ? "-" : got, c.klass == nullptr ? "-" : c.klass);
  }
}

TEST_F(KgenDicTest, DerivationsByEnding) {
  // For 급하 and 깨끗하 the adverb made by spelling would equal the one in the line, so adding it
  // regardless would show up as the same adverb twice.
  dic("adj", "급하 IT:YEOI D:{급히/ADV}\n깨끗하 IT:YEOI D:{깨끗이/ADV}\n많 D:{많이/ADV}\n");
  load_dictionaries();
  struct Case {
    const char *id, *key;
    int category;
    const char *derived;
  };
  const Case cases[] = {
      // Without a line the adverb is made by spelling: 이 after ㅅ, 히 otherwise.
      {"made-after-consonant", "조용하", sym::ADJ, "조용히/ADV"},
      {"made-after-s", "느긋하", sym::ADJ, "느긋이/ADV"},
      {"made-after-vowel", "고요하", sym::ADJ, "고요히/ADV"},
      // The line's own adverb and no made one.
      {"line-adverb-only", "깨끗하", sym::ADJ, "깨끗이/ADV"},
      {"line-adverb-only-2", "급하", sym::ADJ, "급히/ADV"},
      {"no-ending-no-adverb", "많", sym::ADJ, "많이/ADV"},
      {"ending-alone", "하", sym::ADJ, ""},
      {"verb-gets-no-adverb", "조용하", sym::VERB, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(derived(look(c.key, c.category)), c.derived);
  }
  // No line exists for this verb, so found stays 0, yet the entry carries what the ending 시키
  // tells. Callers can therefore use an entry's features even when the key was not found.
  KgenDicEntry *e = look("공부시키", sym::VERB);
  EXPECT_EQ(e->found, 0);
  EXPECT_EQ(e->plus.test(sym::CAUSATIVE - kIndicFirst), 1);
  KgenDicEntry own{};
  parse_kgen_entry(&own, W("공부시키").c_str(), sym::VERB, (W("공부시키") + " F:{-CAUSATIVE}").c_str());
  EXPECT_EQ(own.plus.test(sym::CAUSATIVE - kIndicFirst), 0);  // the line says otherwise
}

TEST_F(KgenDicTest, LongLinesAreReadWholeOrNotAtAll) {
  // A line longer than 511 bytes: its fields at the end are still read.
  std::string many;
  for (int i = 0; i < 120; ++i) many += "X ";
  std::string over(2100, 'X');
  // (The over-long line is written past the converter's work buffers.)
  vorlam_test::write_scrambled(dir_, "mirvo-data/kgen.vb",
                               letters("가 " + many + "IT:KEORAI") + "\n" + letters("나") + " " + over + " IT:R\n" +
                                   letters("다 IT:R") + "\n");
  // Loading refuses the dictionary and names the line, so an over-long line is caught while the
  // index is built.
  EXPECT_EQ(failure_of([] { load_dictionaries(); }).message,
            "SYSDIAG: '" + path_kgen_vb + "' line 2: the line is longer than 2047 bytes.\n");
  // At lookup an over-long line is skipped whole, never read as a piece.
  init_static_pool();
  use_code_table();  // the new pool clears it
  // The index is built from a good file, which is then replaced before the first lookup. The first
  // line is the same in both, so the block still starts at the right offset and the scan meets the
  // over-long line inside it.
  dic("vb", "가 " + many + "IT:KEORAI\n나 IT:R\n다 IT:R\n");
  load_dictionaries();
  vorlam_test::write_scrambled(dir_, "mirvo-data/kgen.vb",
                               letters("가 " + many + "IT:KEORAI") + "\n" + letters("나") + " " + over + " IT:R\n" +
                                   letters("다 IT:R") + "\n");
  EXPECT_STREQ(look("가", sym::VERB)->irregular, "KEORAI");
  EXPECT_EQ(look("나", sym::VERB)->found, 0);
}

TEST_F(KgenDicTest, FieldsAreCutToTheirSize) {
  std::string long_negative;
  for (int i = 0; i < 40; ++i) long_negative += "없";
  std::string key(40, 'K');
  // Every value here is too long except the first passive one: "=" gives the 40-byte key, while
  // "==" would give 80 bytes and is cut at 63.
  dic("vb", key + " N:" + long_negative + " IT:ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ M:ABCDEFGHIJ P:=,==\n");
  load_dictionaries();
  KgenDicEntry *e = GET_DIC_INFO(key.c_str(), sym::VERB, kDicModeNegative);
  EXPECT_EQ(e->found, 1);
  // Bounded copies: a prefix of the value, within the field.
  std::string full = W(long_negative);
  // The length is checked as a range because a cut that keeps Korean characters whole may end a
  // few bytes short of the limit. The prefix check below then shows that nothing was altered
  // before the cut.
  EXPECT_LE(std::strlen(e->negative), static_cast<std::size_t>(kKgenFormSize - 1));
  EXPECT_GT(std::strlen(e->negative), static_cast<std::size_t>(kKgenFormSize - 8));
  EXPECT_EQ(full.compare(0, std::strlen(e->negative), e->negative), 0);
  EXPECT_EQ(std::strlen(e->irregular), static_cast<std::size_t>(kKgenIrregularSize - 1));
  EXPECT_STREQ(e->m, "ABCDEFG");
  EXPECT_EQ(std::string(e->passive_fword), key);
  EXPECT_EQ(std::strlen(e->passive_pred), static_cast<std::size_t>(kKgenFormSize - 1));  // "==" grew past 63
}

TEST_F(KgenDicTest, TokensOfALine) {
  struct Case {
    const char *id;
    std::string line, tokens;
  };
  // Three kinds of token appear: a run of capitals, digits and underscores; a Korean run, which
  // may hold "=" and turns an underscore into a blank; and any other ASCII character alone. So
  // "ab" is two tokens but "X_1" is one.
  const Case cases[] = {
      {"punctuation-alone", "{a,b}:[c]/<d>", "{|a|,|b|}|:|[|c|]|/|<|d|>"},
      {"upper-case-word", "IT:BI P2:X_1 FR", "IT|:|BI|P2|:|X_1|FR"},
      {"korean-run-with-blank", W("에_의해") + "," + W("=되"), W("에 의해") + "|,|" + W("=되")},
      {"equals-begins-a-run", "=]", "=|]"},
      {"other-ascii-alone", "ab+-(", "a|b|+|-|("},
      {"blanks-and-tabs", " \t IT \t", "IT"},
      {"empty", "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    std::string got;
    std::size_t pos = 0;
    char token[64];
    // The position is carried from call to call and the function returns 0 at the end of the line.
    // The last argument, which reports a cut, may be null.
    while (next_entry_token(c.line.c_str(), &pos, token, sizeof token, nullptr))
      got += (got.empty() ? "" : "|") + std::string(token);
    EXPECT_EQ(got, c.tokens);
  }
  std::size_t pos = 0;
  char small[4];
  int cut = 0;
  // A token too long for its buffer still counts as read: three letters and the terminator fill
  // the four bytes and the cut is reported.
  EXPECT_EQ(next_entry_token("ABCDEF", &pos, small, sizeof small, &cut), 1);
  EXPECT_STREQ(small, "ABC");
  EXPECT_EQ(cut, 1);
  EXPECT_EQ(pos, 6u);  // the whole token is passed over
}

TEST_F(KgenDicTest, CheckRefusesWhatWouldNotFit) {
  std::string sixty(60, 'K');
  struct Case {
    const char *id;
    std::string line, why;
  };
  // Limits are one byte below the field sizes, leaving room for the terminator. Values are
  // measured after "=" is replaced: the 60-byte key fits, but with two more syllables it passes
  // 63. Where a lookup shortens such a value silently, this check names the field.
  const Case cases[] = {
      {"good", W("먹") + " IT:R P:" + W("에게,=히") + " F:{+HUMAN} D:{" + W("=하") + "/VERB}", ""},
      {"no-key", "  ", "the line has no key"},
      {"key-too-long", std::string(64, 'K'), "the key is longer than 63 bytes"},
      {"key-not-a-token", "e" + W("메일"), "the key is not one token (a blank must follow it)"},
      {"irregular-too-long", "K IT:" + std::string(46, 'A'), "the value of IT does not fit its 45 bytes"},
      {"m-too-long", "K M:ABCDEFGH", "the value of M does not fit its 7 bytes"},
      {"passive-grows", sixty + " P:" + W("에게") + "," + W("=히히"), "the value of P does not fit its 63 bytes"},
      {"passive-one-value", "K P:" + W("에게"), "P needs two values"},
      {"no-feature", "K F:{+VERB}", "F names 'VERB', which is no feature"},
      {"unclosed-features", "K F:{+HUMAN", "F has no closing \"}\""},
      {"unknown-tag", "K D:{" + W("=하") + "/NOSUCH}", "D names the unknown tag 'NOSUCH'"},
      {"frame-class", "K FR:{[Q/" + W("을") + " =]}", "FR has the unknown class 'Q'"},
      {"frame-end", "K FR:{[NP/" + W("을") + "]}", "FR has the unknown class ']'"},
      {"frame-particle", "K FR:{[NP/" + W("에게서부터까지는") + " =]}",
       "the particle of a frame element does not fit its 15 bytes"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // The buffer is not initialised, so the comparison also requires an empty reason to be written
    // for a good line.
    char why[200];
    EXPECT_EQ(check_kgen_line(c.line.c_str(), why, sizeof why), c.why.empty() ? 1 : 0);
    EXPECT_EQ(std::string(why), c.why);
  }
}

TEST_F(KgenDicTest, TablesRoundTripThroughTheImage) {
  dic("nn", numbered_lines(150));
  dic("vb", "가 IT:KEORAI\n돕 IT:BI\n");
  dic("pst", "에_대해\n을\n");
  // The count is one cache plus one index for each dictionary, the tables that load_dictionaries
  // builds.
  expect_round_trip(load_dictionaries, 1 + kKgenDicCount, dump_tables);
  use_code_table();  // the round trip's new pools cleared it
  // Restored: the indexes answer and the cache is empty and chained.
  std::string empty = "dict cache = ";
  for (int i = 1; i <= kDictCacheSize; ++i) empty += "(" + std::to_string(i) + ")[ | NULLSYMBOL ]->";
  EXPECT_EQ(vorlam_test::dump_of(print_dict_cache), empty + "END\n");
  EXPECT_EQ(GET_DIC_INFO("K120", sym::NOUN, kDicModePresence)->found, 1);
  EXPECT_STREQ(look("돕", sym::VERB)->irregular, "BI");
  // The key is stored as 에_대해 but asked for with a blank, so the restored index must hold keys in
  // the form lookups use.
  EXPECT_EQ(look("에 대해", sym::POST)->found, 1);
}

TEST_F(KgenDicTest, MissingDictionaryStopsTheImage) {
  // The scrambled file carries an X before its name, so this is the file behind path_kgen_adj
  // although the path lacks the letter. The mapping is dropped as well, or a copy still in memory
  // could stand in for the removed file.
  std::filesystem::remove(dir_.path() + "/mirvo-data/Xkgen.adj");
  vorlam_test::forget_mapping(path_kgen_adj, 1);
  vorlam::StartupFailure f = failure_of([] { load_dictionaries(); });
  EXPECT_EQ(f.exit_code, 1);
  EXPECT_EQ(f.message, "SYSDIAG: cannot open file '" + dir_.path() + "/mirvo-data/Xkgen.adj'.\n");
}

}  // namespace

namespace {

// Every stem of the committed verb and adjective dictionaries whose ending
// gives a class has that class as its IT: the ending never overrides the
// dictionary with a wrong answer.
TEST(KgenDataTest, EndingsAgreeWithTheDictionaries) {
  // There is no fixture here, so the code table that W() needs must be set by hand. The
  // dictionaries are read from the source tree as plain UTF-8 text.
  use_code_table();
  int by_ending = 0;
  for (const char *name : {"kgen.vb", "kgen.adj"}) {
    std::ifstream in(std::string(VORLAM_SOURCE_DIR) + "/data/mirvo-data/" + name);
    ASSERT_TRUE(in) << name;
    for (std::string line; std::getline(in, line);) {
      std::string key = line.substr(0, line.find(' '));
      std::string it;
      std::string::size_type at = line.find(" IT:");
      // In "K IT:R N:X" the match is at 1, the value starts at 5 and the next blank is at 6, so
      // the length is 6 - 1 - 4 = 1. If IT is the last field, no blank is found and the huge
      // length makes substr run to the end of the line.
      if (at != std::string::npos) it = line.substr(at + 4, line.find(' ', at + 1) - at - 4);
      const char *klass = verb_root_class(W(key).c_str());
      // Stems whose ending decides nothing are left to the dictionary and cannot disagree with it.
      if (klass == nullptr) continue;
      ++by_ending;
      // A line without IT leaves the string empty, so an ending that gives a class to a verb
      // listed as regular fails here too.
      EXPECT_EQ(it, klass) << name << ": " << key;
    }
  }
  // Guards against passing with nothing compared, for instance if the ending rules stopped
  // matching or the key was split wrongly.
  EXPECT_GT(by_ending, 7000);  // 하 alone ends most of them
}

}  // namespace
