// Errors of the engine.
//
// Two kinds of failure leave the engine. A run-time error while a sentence is
// translated (the per-sentence pool is full, the chart ran out of time, bad
// idiom data) is raised with a code and caught at the sentence, which then
// comes back untranslated. A fatal start-up problem (no data root, no
// configuration file, an unreadable memory image) is never allowed to kill the
// process from inside the library: it unwinds to `init_engine`, which hands the
// exit code and the diagnostic lines to the program that owns the process.
#pragma once

#include <string>

namespace vorlam {

// Run-time error codes of a sentence.
constexpr int kErrorLackOfMemory = 1;  // per-sentence pool has no room
constexpr int kErrorTimeOver = 2;      // chart spent too long on rule application
constexpr int kErrorAccess = 3;        // an access violation was trapped
constexpr int kErrorIdiomData = 6;     // bad idiom data met while restructuring

// What `raise_error` throws; caught by the sentence's error trap.
struct EngineError {
  int code;
};

// Raises run-time error `code`: control leaves for the sentence's trap.
[[noreturn]] void raise_error(int code);

// A fatal start-up problem: the process should end with `exit_code` after
// printing `message` (whole lines, each ending in '\n') on standard output,
// or on standard error when `to_stderr` is set.
struct StartupFailure {
  int exit_code;
  std::string message;
  bool to_stderr;
};

// Throws a StartupFailure; `init_engine` turns it into its returned status.
[[noreturn]] void fail_startup(int exit_code, const std::string &message, bool to_stderr = false);

}  // namespace vorlam
