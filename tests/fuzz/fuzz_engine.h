// The engine of a fuzz target, started once on a data root: VORLAM_FUZZ_ROOT,
// else the data root of this build.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/driver/engine.h"

namespace vorlam_fuzz {

// Starts the engine in the general field; a failure ends the target.
inline void start_engine(const char *target) {
  const char *root = std::getenv("VORLAM_FUZZ_ROOT");
  if (root == nullptr || root[0] == '\0') root = VORLAM_DEFAULT_DATA_ROOT;
  int status = vorlam::init_engine(root);
  if (status != 0) {
    std::fprintf(stderr, "%s: cannot start the engine on %s (status %d)\n%s", target, root, status,
                 vorlam::init_failure.message.c_str());
    std::abort();
  }
  vorlam::set_field_code(vorlam::kFieldGeneral);
}

}  // namespace vorlam_fuzz
