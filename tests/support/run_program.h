// Runs the command-line program as a second process, for tests of what a
// user sees.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace vorlam_test {

// Runs `vorlam ARGS` (ARGS a shell command line) with `input` on its standard
// input (printf format, so "\\n" is a newline); returns its standard output
// and puts its exit code in `code`. Standard error is dropped.
inline std::string run_program(const std::string &args, int &code, const std::string &input = "") {
  std::string command = "printf '" + input + "' | " VORLAM_BINARY_DIR "/vorlam " + args + " 2>/dev/null";
  std::FILE *p = popen(command.c_str(), "r");
  std::string out;
  char piece[4096];
  std::size_t n;
  while ((n = std::fread(piece, 1, sizeof piece, p)) > 0) out.append(piece, n);
  int status = pclose(p);
  code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

}  // namespace vorlam_test
