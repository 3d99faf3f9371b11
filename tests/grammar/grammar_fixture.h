// Fixture of the grammar's tests: a per-sentence pool and the compiled
// grammar linked to the parser for each test.
#pragma once

#include "engine/grammar/grammar.h"
#include "support/node_support.h"

namespace vorlam_test {

class GrammarFixture : public NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    vorlam::install_grammar();
  }
  void TearDown() override {
    vorlam::link_grammar(nullptr);
    NodeTest::TearDown();
  }
};

}  // namespace vorlam_test
