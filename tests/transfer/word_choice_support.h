// Shared pieces of the word-choice tests: the engine started from the built
// data root (the Korean code conversions need its tables), and hand-built
// trees shown as text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/parse_node.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/driver/engine.h"
#include "tests/support/node_support.h"

namespace vorlam_test {

class WordChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(vorlam::init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << vorlam::init_failure.message; }
  void TearDown() override { vorlam::release_sent_pool(); }
};

// "REL:EPRED" of every child in order ("*" for a node without EPRED),
// "REL:EPRED(...)" with its own children.
inline std::string children(const vorlam::ParseNode *n) {
  std::string s;
  for (const vorlam::AttrsCell *c = n->ATTRS; c != nullptr; c = c->next) {
    if (!s.empty()) s += " ";
    s += std::string(vorlam::symbol_name(c->relation)) + ":" + (c->child->EPRED[0] ? c->child->EPRED : "*");
    if (c->child->ATTRS != nullptr) s += "(" + children(c->child) + ")";
  }
  return s;
}

// A word attached to the parent with the relation; cat 0 keeps CAT = POS.
inline vorlam::ParseNode *child(vorlam::ParseNode *parent, int relation, const char *w, int position,
                                int pos = vorlam::sym::NOUN, int cat = 0) {
  vorlam::ParseNode *c = word(w, position, pos);
  if (cat != 0) c->CAT = cat;
  vorlam::attach_child(parent, relation, c);
  return c;
}

}  // namespace vorlam_test
