/*
 * Throws both failure kinds as exceptions, so destructors such as ImageRun's run during unwinding.
 */
#include "engine/core/error.h"

namespace vorlam {

void raise_error(int code) { throw EngineError{code}; }

void fail_startup(int exit_code, const std::string &message, bool to_stderr) {
  throw StartupFailure{exit_code, message, to_stderr};
}

}  // namespace vorlam
