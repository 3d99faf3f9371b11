// Fixture and builders for the tests of the node records: a per-sentence pool
// for each test, small trees built with the engine's own operations.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/config.h"
#include "engine/core/node_utils.h"
#include "engine/core/parse_node.h"
#include "engine/core/pool.h"
#include "engine/core/treenode.h"

namespace vorlam_test {

class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    vorlam::memory_size = 8 << 20;
    vorlam::init_sent_pool();
    vorlam::clear_debug_flags();
  }
  void TearDown() override {
    vorlam::release_sent_pool();
    vorlam::clear_debug_flags();
    vorlam::generation_trace = nullptr;
    vorlam::memory_size = 0;
    vorlam::init_sent_pool();
  }
};

// A leaf for the word at `position`, its predicate text the word itself.
inline vorlam::ParseNode *word(const char *text, int position, int pos = vorlam::sym::NOUN) {
  vorlam::ParseNode *node = vorlam::new_parse_node();
  vorlam::set_epred(node, text);
  node->DINDEX = position;
  node->POS = pos;
  node->CAT = pos;
  node->PRED = vorlam::new_pred_cell(text);
  return node;
}

// Everything that `print` writes into a scratch stream.
template <class Print> std::string captured(Print print) {
  std::FILE *f = std::tmpfile();
  print(f);
  std::string out;
  std::rewind(f);
  for (int c; (c = std::fgetc(f)) != EOF;) out += static_cast<char>(c);
  std::fclose(f);
  return out;
}

}  // namespace vorlam_test
