// The conditional meanings of the dictionaries on real sentences: each line of
// data/conditions/check.txt is analysed and transferred as the program does,
// and the word of the line must get the line's Korean meaning in the
// transferred tree. The engine runs in this process, started once, so that
// thousands of lines take seconds.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/pool.h"
#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/driver/clause.h"
#include "engine/driver/engine.h"
#include "engine/driver/segment.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/tree_text.h"
#include "support/check_file.h"
#include "tools/vorlam/line_guard.h"

namespace {

const char kCheckFile[] = "data/conditions/check.txt";

// The value of "NAME=" on a line of the tree notation ("" when absent); a
// quoted value loses its quotes.
std::string field(const std::string &line, const std::string &name) {
  std::size_t at = line.find(" " + name + "=");
  if (at == std::string::npos) return "";
  at += name.size() + 2;
  if (line[at] == '"') {
    std::size_t end = line.find('"', at + 1);
    return line.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
  }
  std::size_t end = line.find(' ', at);
  return line.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The Korean word of the first node named WORD in the transferred tree's
// notation. A predicative adjective merges with its "be" (kword 높, name be):
// with no node of the word's own, a "be" node that became an adjective
// stands for it. Empty with no such node.
std::string meaning_of(const std::string &tree, const std::string &word) {
  std::stringstream in(tree);
  std::string copula;
  for (std::string line; std::getline(in, line);) {
    if (field(line, "name") == word) return field(line, "kword");
    if (copula.empty() && field(line, "name") == "be" && line.find(" ADJ ") != std::string::npos)
      copula = field(line, "kword");
  }
  return copula;
}

// A verb's or predicative adjective's meaning is written in its citation
// form (타다); the tree holds its stem (타).
bool same_meaning(const std::string &got, const std::string &expect) {
  return got == expect || (!got.empty() && got + "다" == expect);
}

// The transferred tree of the sentence in the tree notation, "" when the
// analysis found none.
std::string transferred_tree(const std::string &sentence) {
  vorlam::start_sentence();
  std::string prepared = vorlam::prepare_line(sentence).text;
  vorlam::copy_field(vorlam::segment_text, prepared.c_str());
  std::string tree;
  try {
    if (vorlam::analyse_sentence(prepared.c_str(), vorlam::tokenize(prepared.c_str()))) {
      vorlam::transfer_sentences();
      tree = vorlam::tree_text(vorlam::sentence_list);
    }
  } catch (const vorlam::EngineError &error) {
    tree = "run-time error " + std::to_string(error.code);
  }
  vorlam::unit_tree_list = nullptr;
  vorlam::sentence_list = nullptr;
  vorlam::release_sent_pool();
  return tree;
}

TEST(ConditionsCheckTest, EveryWordGetsItsConditionalMeaning) {
  ASSERT_EQ(vorlam::init_engine(VORLAM_BINARY_DIR "/data-root"), 0) << vorlam::init_failure.message;
  std::vector<vorlam_test::CheckFileLine> lines = vorlam_test::read_check_file(
      std::string(VORLAM_SOURCE_DIR "/") + kCheckFile, kCheckFile, "sentence<TAB>word<TAB>Korean meaning");
  EXPECT_FALSE(lines.empty());
  int passed = 0;
  for (const vorlam_test::CheckFileLine &c : lines) {
    std::string tree = transferred_tree(c.sentence);
    std::string got = meaning_of(tree, c.key);
    if (same_meaning(got, c.expect)) {
      ++passed;
      continue;
    }
    ADD_FAILURE() << kCheckFile << ":" << c.number << ": \"" << c.sentence << "\": " << c.key << " gets \"" << got
                  << "\", not \"" << c.expect << "\"\n"
                  << tree;
  }
  std::printf("%s: %d of %zu lines get their meaning\n", kCheckFile, passed, lines.size());
}

TEST(ConditionsCheckTest, TheTreeReaderFindsTheWordsOwnNode) {
  struct Case {
    const char *id, *tree, *word, *expect;
  };
  const Case cases[] = {
      {"verb-stem", "DECL VERB kword=타 name=take surface=takes\n  OBJ NOUN kword=버스 name=bus\n", "take", "타"},
      {"quoted", "  AMODS ADJ kword=\"키가 큰\" name=tall surface=tall\n", "tall", "키가 큰"},
      {"merged-copula", "DECL ADJ kword=높 name=be surface=is\n  SUBJ NOUN kword=건물 name=building\n", "tall", "높"},
      {"copula-verb-is-no-adjective", "DECL VERB kword=있 name=be surface=is\n", "tall", ""},
      {"no-such-word", "DECL VERB kword=타 name=take\n", "bus", ""},
      {"whole-name-only", "DECL VERB kword=타 name=takes\n", "take", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(meaning_of(c.tree, c.word), c.expect);
  }
  EXPECT_TRUE(same_meaning("타", "타다"));
  EXPECT_TRUE(same_meaning("키가 큰", "키가 큰"));
  EXPECT_FALSE(same_meaning("", "다"));
  EXPECT_FALSE(same_meaning("찍", "타다"));
}

}  // namespace
