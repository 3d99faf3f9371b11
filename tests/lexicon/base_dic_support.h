// Fixture of the reading tests: a few-line base dictionary with its index in
// a scratch data root, and a compact form of a reading list.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/lexicon/lexicon.h"
#include "tests/lexicon/lexicon_support.h"
#include "tests/support/data_files.h"

namespace vorlam_test {

// "lemma/pos" per reading, with ":f" form, ":n" number and ":t" type when
// they are not 0, the readings between blanks.
inline std::string readings_of(const vorlam::RootNode *r) {
  std::string out;
  for (; r != nullptr; r = r->next) {
    if (!out.empty()) out += ' ';
    out += std::string(r->lemma) + "/" + std::to_string(r->pos);
    if (r->form != 0) out += ":f" + std::to_string(r->form);
    if (r->number != 0) out += ":n" + std::to_string(r->number);
    if (r->type != 0) out += ":t" + std::to_string(r->type);
  }
  return out;
}

class BaseDicFixture : public LexiconFixture {
 protected:
  void SetUp() override {
    LexiconFixture::SetUp();
    vorlam::init_static_pool();
    vorlam::base_idx = nullptr;
  }
  void TearDown() override {
    vorlam::close_lexicon_files();
    vorlam::base_idx = nullptr;
    vorlam::path_base_dic.clear();
    vorlam::init_static_pool();
    LexiconFixture::TearDown();
  }

  // Writes the lines (in key order, each with its newline unless `last`
  // says otherwise) as "base.dic", indexes every `step`-th line and the last
  // one, and opens the dictionary as the load step does.
  void use_dictionary(const std::vector<std::string> &lines, int step = 3, const std::string &last = "\n") {
    std::string dic, idx;
    long offset = 0;
    int entries = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i % step == 0 || i + 1 == lines.size()) {
        idx += lines[i].substr(0, lines[i].find(',')) + " " + std::to_string(offset) + "\n";
        ++entries;
      }
      std::string line = lines[i] + (i + 1 == lines.size() ? last : "\n");
      dic += line;
      offset += static_cast<long>(line.size());
    }
    vorlam::path_base_dic = dir.write("mirvo-data/base.dic", dic);
    std::string idx_path = dir.write("lex/load/base.idx", std::to_string(entries) + "\n" + idx);
    vorlam::base_idx = vorlam::read_counted_index(idx_path.c_str());
    vorlam::close_lexicon_files();
    vorlam::base_dic_file = map_fresh(vorlam::path_base_dic);
    ASSERT_NE(vorlam::base_dic_file, nullptr);
  }
};

}  // namespace vorlam_test
