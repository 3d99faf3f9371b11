// Fixture of the lexicon tests: a per-sentence pool and tiny word lists in a
// scratch data root.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "tests/support/scrambled_file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unstarted_engine.h"

namespace vorlam_test {

// The words of a list as "text/mark", the mark left out when it is 0.
inline std::string words_of(const vorlam::WordRec *w) {
  std::string out;
  for (; w != nullptr; w = w->next) {
    if (!out.empty()) out += ' ';
    out += w->text;
    if (w->mark != 0) out += "/" + std::to_string(w->mark);
  }
  return out;
}

class LexiconFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // No table or data file of an earlier test's start may answer for the
    // tiny lists here.
    unstart_engine();
    vorlam::memory_size = 0;
    vorlam::init_sent_pool();
    vorlam::path_abbr_dic = vorlam::join_path(dir.path(), "mirvo-data/abbr.dic");
    vorlam::path_d_prep_dic = vorlam::join_path(dir.path(), "mirvo-data/d_prep.dic");
    vorlam::path_d_conj_dic = vorlam::join_path(dir.path(), "mirvo-data/d_conj.dic");
    vorlam::path_d_verb_dic = vorlam::join_path(dir.path(), "mirvo-data/d_verb.dic");
    write_list("abbr.dic", "don't do not\nI'd I 'd\n");
    write_list("d_prep.dic", "because_of\n");
    write_list("d_conj.dic", "as_soon_as\n");
    write_list("d_verb.dic", "give_up\ngave_up\nlook_after\n");
  }
  void TearDown() override {
    vorlam::release_sent_pool();
    vorlam::path_abbr_dic.clear();
    vorlam::path_d_prep_dic.clear();
    vorlam::path_d_conj_dic.clear();
    vorlam::path_d_verb_dic.clear();
  }

  // Writes a word list of the data root as the engine reads it.
  void write_list(const std::string &name, const std::string &contents) {
    write_scrambled(dir, "mirvo-data/" + name, contents);
  }

  TempDir dir;
};

}  // namespace vorlam_test
