// The engine as a process finds it before any start, for the tests of steps
// that run below translate_sentence without tables: whatever an earlier test
// of the same process started is let go first.
#pragma once

#include <string>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/pool.h"
#include "engine/grammar/units.h"
#include "engine/lexicon/lex_tables.h"
#include "engine/parser/adjunct.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parser.h"
#include "engine/parser/rules.h"

namespace vorlam_test {

// A new static pool clears every table root; the data files are unmapped and
// every data path is empty again, so that no lookup maps a file of the data
// root of an earlier start; and the sentence caches, which translate_sentence
// would reset but these steps do not, hold nothing of an earlier sentence.
// The services a start links in (the grammar's tables, the node-pattern
// matcher, the transfer passes of clause division) go back to their
// stand-ins, which a new pool does not touch.
inline void unstart_engine() {
  vorlam::init_static_pool();
  vorlam::data_root.clear();
  for (const auto &entry : vorlam::data_path_table()) const_cast<std::string *>(entry.second)->clear();
  vorlam::close_lexicon_files();
  vorlam::close_data_files();
  vorlam::clear_sentence_caches();
  vorlam::reset_preparse_state();  // the word lattice of an earlier sentence lies in a freed pool
  vorlam::link_grammar(nullptr);
  vorlam::match_node_pattern = vorlam::no_node_pattern_match;
  vorlam::choose_conj_translation_hook = vorlam::no_conj_translation;
  vorlam::resolve_prepositions_hook = vorlam::no_preposition_pass;
}

}  // namespace vorlam_test
