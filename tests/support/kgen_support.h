// Loading and forgetting the generation dictionaries in test fixtures.
#pragma once

#include "engine/transfer/kgen_dic.h"

namespace vorlam_test {

// The generation dictionaries' cache and indexes live in the static pool,
// which a test fixture makes anew: forgetting them keeps the next test from
// reading the last one's pool; loading reads the dictionaries of the data
// paths set now.
inline void forget_kgen_dictionaries() {
  vorlam::kgen_cache = nullptr;
  for (vorlam::KgenIndexCell *&root : vorlam::kgen_dic_roots) root = nullptr;
}
inline void load_kgen_dictionaries() {
  forget_kgen_dictionaries();
  vorlam::build_dict_cache();
  vorlam::load_kgen_dic_indexes();
}

}  // namespace vorlam_test
