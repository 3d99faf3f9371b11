// Fixture of the rule-language tests: the code pair table of the sources, a
// fresh static pool in image-making mode, rule texts written in UTF-8 and
// read in the letter code, and the message of a refused text.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/pool.h"
#include "engine/generation_rules/generation_rules.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"
#include "support/code_table.h"
#include "support/table_support.h"

namespace vorlam_test {

// The letter code of a UTF-8 text, converted line by line as the data
// build does (a conversion holds 1,023 bytes); ASCII lines stay as they are.
inline std::string N(const std::string &utf8) {
  std::string out;
  std::size_t at = 0;
  while (at <= utf8.size()) {
    std::size_t end = utf8.find('\n', at);
    if (end == std::string::npos) end = utf8.size();
    std::string line = utf8.substr(at, end - at), ksc, error;
    EXPECT_TRUE(vorlam::utf8_to_ksc(line, ksc, error)) << error;
    bool ascii = true;
    for (char c : ksc) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
      out += ksc;
    } else {
      std::vector<char> n(ksc.size() * 4 + 8);
      vorlam::kcode_kn(ksc.c_str(), n.data(), n.size());
      out += n.data();
    }
    if (end < utf8.size()) out += '\n';
    at = end + 1;
  }
  return out;
}

// The working form of a UTF-8 text.
inline std::string W(const std::string &utf8) {
  char working[1024];
  vorlam::kcode_ns(N(utf8).c_str(), working);
  return working;
}

// Working-form text in UTF-8.
inline std::string U(const char *working) { return vorlam::korean_to_utf8(working, "-sk"); }

inline std::string read_source(const std::string &rel) {
  std::ifstream in(std::string(VORLAM_SOURCE_DIR) + "/" + rel, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class RuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorlam::init_static_pool();
    use_code_table();  // after the new pool, which clears it
    vorlam::set_debug_flag(vorlam::kDebugMakeImage, true);
    std::memcpy(saved_, vorlam::kgen_primitives, sizeof saved_);
    vorlam::kgen_bnf = nullptr;
    vorlam::rule_set_table = nullptr;
  }
  void TearDown() override {
    std::memcpy(vorlam::kgen_primitives, saved_, sizeof saved_);
    vorlam::set_debug_flag(vorlam::kDebugMakeImage, false);
    vorlam::kgen_bnf = nullptr;
    vorlam::rule_set_table = nullptr;
    vorlam::init_static_pool();
  }

  // What synthesis needs besides the rules: a sentence pool of its own size,
  // the particle-pair and fixed-stem tables, and no trace.
  void start_synthesis() {
    vorlam::memory_size = 8 << 20;
    vorlam::init_sent_pool();
    vorlam::init_morph_pair_table();
    vorlam::init_static_morph_table();
    vorlam::gen_trace_on = 0;
  }
  void real_templates() { vorlam::read_kgen_templates("kg-prmtv.bnf", read_source("data/kgen/load/kg-prmtv.bnf")); }
  // Reads rule files (UTF-8) into a fresh group table.
  void rules(const std::vector<std::pair<std::string, std::string>> &files) {
    vorlam::new_rule_set_table();
    for (const auto &f : files) vorlam::read_kgen_rule_text(f.first.c_str(), N(f.second));
  }
  void rules(const std::string &text) { rules({{"kgen.r1", text}}); }
  std::string group(int code) { return vorlam::rule_tree_text(vorlam::rule_group_root(code)); }

  // The first line of the message with which `run` refuses its text; "" when it does not.
  template <class F> static std::string fault(F run) {
    vorlam::StartupFailure f = failure_of(run);
    if (f.exit_code == 0) return "";
    EXPECT_EQ(f.exit_code, 1);
    EXPECT_TRUE(f.to_stderr);
    EXPECT_NE(f.message.find("\nLoading rule aborted...\n"), std::string::npos) << f.message;
    return f.message.substr(0, f.message.find('\n'));
  }

  vorlam::KgenPrimitive saved_[vorlam::kPrimitiveCount + 1];
};

}  // namespace vorlam_test
