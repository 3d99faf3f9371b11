/*
 * Checks the startup loading of the rule language from files, and the saving and restoring of the
 * built trees as a memory image. The fixture writes the inputs to a temporary directory and points
 * the global path variables at them, so a test changes one input by changing one path. The tests
 * share load_rule_language as the loader, run directly or through the image code or a helper that
 * catches the failure.
 */
#include <unistd.h>

#include <filesystem>

#include "generation_rules/rule_support.h"
#include "support/scrambled_file.h"

namespace vorlam_test {
namespace {

using vorlam::sym::KR_Aspect;
using vorlam::sym::KR_PronounAlternation;

class RuleLoaderTest : public RuleTest {
 protected:
  void SetUp() override {
    RuleTest::SetUp();
    // The templates are written as plain text, the rule and dictionary files through
    // write_scrambled. kgen.r2 and kgen.r4 are empty, which must load without a fault, and kgen.r3
    // goes on with the group that kgen.r1 began.
    vorlam::path_kg_prmtv_bnf = dir_.write("kg-prmtv.bnf", read_source("data/kgen/load/kg-prmtv.bnf"));
    vorlam::path_kgen_r1 = write_scrambled(dir_, "kgen.r1", N("KR_Aspect: IF form * is \"가\" THEN nothing ."));
    vorlam::path_kgen_r2 = write_scrambled(dir_, "kgen.r2", "");
    vorlam::path_kgen_r3 = write_scrambled(
        dir_, "kgen.r3", N("/* continued */ KR_Aspect: ALWAYS has-comma * .\nKR_PronounAlternation: WHEN node ^ "
                           "relation SUBJ DO IF not form $ ends-with \"요\" THEN add-morphemes \"요(FE)\" \"다\" to $ ."));
    vorlam::path_kgen_r4 = write_scrambled(dir_, "kgen.r4", "");
    vorlam::path_kgen_cxv = write_scrambled(dir_, "kgen.cxv", N("\"먹다\"\nALWAYS set-form * \"먹\" .\n"));
    vorlam::path_kgen_cxn = write_scrambled(dir_, "kgen.cxn", N("\"사과\"\nIF number PRED is 3 THEN nothing .\n"));
    // Just names at this point; no file is created for them here.
    vorlam::path_system1_dat = dir_.path() + "/system1.dat";
    vorlam::path_system2_dat = dir_.path() + "/system2.dat";
    vorlam::path_system3_dat = dir_.path() + "/system3.dat";
  }

  // The templates come first, because the calls in dictionaries and rules are matched against
  // them.
  static void load_rule_language() {
    vorlam::load_kgen_bnf();
    vorlam::load_exp_dics();
    vorlam::load_kgen_rules();
  }

  static std::string all_trees() {
    std::string s;
    // Writes the group code before its tree, so a tree that ends up under another group changes
    // the text too.
    for (int code = vorlam::kRuleGroupFirst; code <= vorlam::kRuleGroupLast; ++code)
      s += std::to_string(code) + ":\n" + vorlam::rule_tree_text(vorlam::rule_group_root(code));
    s += "cxv:\n" + vorlam::rule_tree_text(vorlam::find_exp_rule(vorlam::exp_dic_vp, W("먹다").c_str()));
    s += "cxn:\n" + vorlam::rule_tree_text(vorlam::find_exp_rule(vorlam::exp_dic_np, W("사과").c_str()));
    return s;
  }

  TempDir dir_;
};

TEST_F(RuleLoaderTest, BuildsFromTheFiles) {
  load_rule_language();
  // The ALWAYS action comes from kgen.r3 but prints first: a node's own actions are printed before
  // its child conditions.
  EXPECT_EQ(group(KR_Aspect), "  => has-comma *\n  form * is \"가\"\n    => nothing\n");
  EXPECT_EQ(group(KR_PronounAlternation),
            "  node ^ relation SUBJ\n    not form $ ends-with \"요\"\n      => add-morphemes \"요(FE)\" \"다\" to $\n");
  EXPECT_EQ(vorlam::rule_tree_text(vorlam::find_exp_rule(vorlam::exp_dic_vp, W("먹다").c_str())),
            "  => set-form * \"먹\"\n");
}

// The trees restored from the memory image print as the trees built from text.
TEST_F(RuleLoaderTest, ImageRoundTrip) {
  ASSERT_EQ(vorlam::load_system_with(load_rule_language, 4), vorlam::kImageWritten);
  const std::string built = all_trees();
  // Makes sure the text holds a group rule and a dictionary rule; otherwise two empty results
  // would compare as equal below.
  EXPECT_NE(built.find("add-morphemes"), std::string::npos);
  EXPECT_NE(built.find("number PRED is 3"), std::string::npos);
  vorlam::set_debug_flag(vorlam::kDebugMakeImage, false);
  // Drops everything the first load built. The global pointers are cleared as well, so the second
  // comparison cannot pass on trees left from the first.
  vorlam::init_static_pool();
  vorlam::kgen_bnf = nullptr;
  vorlam::rule_set_table = nullptr;
  vorlam::exp_dic_vp = vorlam::exp_dic_np = nullptr;
  ASSERT_EQ(vorlam::load_system_with(load_rule_language, 4), 0);
  EXPECT_EQ(all_trees(), built);
}

// A refused file stops the image with its place and writes nothing in the
// current directory.
TEST_F(RuleLoaderTest, FaultsNameTheFileAndWriteNothing) {
  TempDir cwd;
  char saved[4096];
  ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
  // Moves to an empty directory, where any file the failed load wrote would show up.
  ASSERT_EQ(chdir(cwd.path().c_str()), 0);
  vorlam::path_kgen_r4 = write_scrambled(dir_, "kgen.r4", "\nKR_Aspect: ALWAYS\n  frobnicate * .");
  // The text begins with a line end and the bad word stands on the third line, hence ":3". The
  // message has the full path of the file.
  EXPECT_EQ(fault(load_rule_language),
            dir_.path() + "/kgen.r4:3: cannot match by given identifier 'frobnicate'");
  EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
  // Goes back before cwd is destroyed, and so that later tests do not run in a directory that is
  // gone.
  ASSERT_EQ(chdir(saved), 0);
}

TEST_F(RuleLoaderTest, MissingFiles) {
  struct Case {
    const char *id;
    // Points at the global path itself, so the loop can redirect one file and leave the others
    // valid.
    std::string *path;
    std::string message;
  };
  const Case cases[] = {
      {"templates", &vorlam::path_kg_prmtv_bnf, "cannot find BNF definition of Korean generation rule\n"},
      {"rules", &vorlam::path_kgen_r3, "'" + dir_.path() + "/none' not found\n"},
      {"expressions", &vorlam::path_kgen_cxn, "'" + dir_.path() + "/none' not found\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    // Kept and put back after the check; otherwise the next case would stop at this missing file
    // instead of its own.
    std::string kept = *c.path;
    *c.path = dir_.path() + "/none";
    vorlam::StartupFailure f = failure_of(load_rule_language);
    EXPECT_EQ(f.exit_code, 1);
    EXPECT_EQ(f.message, c.message);
    *c.path = kept;
  }
}

}  // namespace
}  // namespace vorlam_test
