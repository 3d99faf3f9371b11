// Fixture of the tests of transferred trees (transfer and generation): the code pair table of the sources, a
// per-sentence pool for each test, trees read from the tree notation.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/tree_text.h"
#include "support/code_table.h"

namespace vorlam_test {

class GenerationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    use_code_table();  // again for each test: a new static pool of another test clears it
    vorlam::memory_size = 8 << 20;
    vorlam::init_sent_pool();
    vorlam::gen_trace_on = 0;
    vorlam::sentence_list = nullptr;
  }
  void TearDown() override {
    vorlam::release_sent_pool();
    vorlam::gen_trace_on = 0;
    vorlam::generation_trace = nullptr;
    vorlam::sentence_list = nullptr;
  }

  // The trees of a text in the notation; a text that does not read fails the test.
  vorlam::treenode *tree(const std::string &text) {
    int line = 0;
    std::string error;
    vorlam::treenode *root = vorlam::read_tree_text(text, line, error);
    EXPECT_NE(root, nullptr) << "line " << line << ": " << error;
    return root;
  }
};

// The working form of a UTF-8 text.
inline std::string W(const std::string &utf8) {
  std::string ksc, error;
  EXPECT_TRUE(vorlam::utf8_to_ksc(utf8, ksc, error)) << error;
  char working[1024];
  return vorlam::kcode_ks(ksc.c_str(), working);
}

// Working-form text in UTF-8.
inline std::string U(const char *working) { return vorlam::korean_to_utf8(working, "-sk"); }

// A transferred tree in brackets: the Korean word (the English word when it
// has none), "/" and the function word, then the children with their
// relations: 기대/ [ADJUNCT 벽/에].
inline std::string brackets(const vorlam::treenode *n) {
  std::string out = n->key[0] != '\0' ? U(n->key) : std::string(n->name);
  if (n->particle[0] != '\0') out += "/" + U(n->particle);
  for (const vorlam::treenode *c = n->child; c != nullptr; c = c->next) {
    const char *relation = vorlam::symbol_name(c->relation);
    out += std::string(" [") + (relation != nullptr ? relation : "?") + " " + brackets(c) + "]";
  }
  return out;
}

}  // namespace vorlam_test
