/*
 * Feeds small ini texts from memory to the config readers, then starts on temporary directories to
 * check the paths built from the data root. Refused input arrives as a thrown StartupFailure,
 * whose exit code and message are compared. Results land in globals that outlast a test, so each
 * check counts on the read just before it.
 */
#include "engine/core/config.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "engine/core/error.h"
#include "support/temp_dir.h"

using namespace vorlam;
using vorlam_test::TempDir;

namespace {

// Zeroes the global first, so that a text without an accepted key gives 0 instead of the previous
// case's number.
std::int32_t memory_of(const std::string &ini) {
  std::istringstream in(ini);
  memory_size = 0;
  read_config_entries(in, "vl-sys.ini");
  return memory_size;
}

TEST(ConfigTest, MemoryKey) {
  struct Case {
    const char *id;
    const char *ini;
    std::int32_t memory;
  };
  // Number reading stops at the first character that does not fit: "1=2" gives 1 and "5;x" gives
  // 5. A semicolon opens a comment only at the start of a line, blanks aside.
  const Case cases[] = {
      {"comments-and-blanks", "; pool\n\n  ;memory=1\n   memory   =   4194304   \n\n", 4194304},
      {"capital-M-ignored", "Memory=4194304\n", 0},
      {"last-counts", "memory=1048576\nmemory=2097152\n", 2097152},
      {"value-after-first-equals", "memory=1=2\n", 1},
      {"semicolon-inside-value", "memory=5;x\n", 5},
      {"crlf", "; windows file\r\nmemory=3145728\r\n", 3145728},
      {"not-a-number-keeps-earlier", "memory=7\nmemory=lots\n", 7},
      {"line-without-equals", "garbage line\nmemory=9\n", 9},
      {"empty-file", "", 0},
      {"no-final-newline", "memory=42", 42},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(memory_of(c.ini), c.memory);
  }
}

TEST(ConfigTest, RefusesNegativeOrAbsurdMemory) {
  // The last value still fits in 32 bits, so the accepted limit lies below the type's maximum.
  const char *bad[] = {"memory=-1\n", "memory=99999999999\n", "memory=2147483647\n"};
  for (const char *ini : bad) {
    SCOPED_TRACE(ini);
    try {
      memory_of(std::string("; first\n") + ini);
      FAIL() << "accepted";
    } catch (const StartupFailure &f) {
      EXPECT_EQ(f.exit_code, 1);
      EXPECT_NE(f.message.find("vl-sys.ini:2"), std::string::npos) << f.message;
    }
  }
}

TEST(ConfigTest, IniLineSplitsAtFirstEquals) {
  std::istringstream in("\n; c\n key = a = b \n");
  IniEntry e;
  int line = 0;
  ASSERT_EQ(read_ini_line(in, e, line), 1);
  EXPECT_EQ(e.key, "key");
  EXPECT_EQ(e.value, "a = b");
  EXPECT_EQ(e.line, 3);
  EXPECT_EQ(read_ini_line(in, e, line), 0);
  EXPECT_EQ(e.key, "");
}

TEST(ConfigTest, StartupFailures) {
  try {
    read_config("");
    FAIL();
  } catch (const StartupFailure &f) {
    EXPECT_EQ(f.exit_code, 1);
    EXPECT_EQ(f.message,
              "SYSDIAG: check VORLAM environment variable in your system.\nSYSDIAG: execution aborted.\n");
  }
  TempDir root;
  try {
    read_config(root.path());
    FAIL();
  } catch (const StartupFailure &f) {
    EXPECT_EQ(f.exit_code, 1);
    EXPECT_EQ(f.message, "SYSDIAG: cannot find the VORLAM configuration file '" + root.path() +
                             "/mirvo-data/vl-sys.ini'.\nSYSDIAG: run 'config' utility first.\n");
  }
}

TEST(ConfigTest, PrepareReadsRootAndBuildsPaths) {
  TempDir root;
  root.write("mirvo-data/vl-sys.ini", "memory=3145728\n");
  prepare_engine(root.path());
  EXPECT_EQ(memory_size, 3145728);
  EXPECT_EQ(data_root, root.path());
  EXPECT_EQ(dir_kgen_load, root.path() + "/kgen/load");
  EXPECT_EQ(path_system1_dat, root.path() + "/mirvo-data/system1.dat");
  EXPECT_EQ(path_NP_dic, root.path() + "/parse/DATA/NP.dic");
  EXPECT_EQ(path_kg_index_adj, root.path() + "/kgen/load/kg-index.adj");
  EXPECT_EQ(path_rfile100_txt, root.path() + "/parse/DATA/rfile100.txt");
  EXPECT_EQ(dir_aux_data, root.path() + "/auxverb/data");

  auto table = data_path_table();
  ASSERT_EQ(table.size(), 76u);
  std::set<std::string> names;
  // Names go into the set as strings, so duplicates are found by text; rfind from position 0
  // matches only a leading root.
  for (const auto &[entry, path] : table) {
    names.insert(entry);
    EXPECT_EQ(path->rfind(root.path(), 0), 0u) << entry;
  }
  EXPECT_EQ(names.size(), 76u);  // every entry has its own name
  EXPECT_STREQ(table[0].first, "dir_lex");
  EXPECT_STREQ(table[17].first, "path_base_dic");
}

TEST(ConfigTest, JoinPath) { EXPECT_EQ(join_path("/data", "lex"), "/data/lex"); }

}  // namespace
