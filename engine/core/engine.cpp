/*
 * Runs the start-up steps in order; a StartupFailure thrown by one of them becomes the returned
 * exit code.
 */
#include "engine/core/engine.h"

#include "engine/core/config.h"
#include "engine/core/pool.h"

namespace vorlam {

StartupFailure init_failure{0, "", false};

int init_engine(const char *root) {
  // Drops the diagnostic of an earlier failed start.
  init_failure = StartupFailure{0, "", false};
  try {
    prepare_engine(root == nullptr ? "" : root);
    init_sent_pool();
    init_static_pool();
    return load_system();
  } catch (const StartupFailure &failure) {
    init_failure = failure;
    return failure.exit_code;
  }
}

}  // namespace vorlam
