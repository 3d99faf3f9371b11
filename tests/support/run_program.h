// Runs the command-line program as a second process, for tests of what a
// user sees.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace vorlam_test {

// One shell word holding `text` as it is, apostrophes too ("Let's go.").
inline std::string shell_quoted(const std::string &text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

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

// What the program wrote and how it ended.
struct ProgramRun {
  std::string out, err;
  int code;
};

// Runs `vorlam ARGS` with its standard input read from the file `input_path`
// and its standard output going to `out_path` (its own file when ""); gives
// back what it wrote to standard output (when it had its own file) and to
// standard error, and its exit code.
inline ProgramRun run_program_with_files(const std::string &args, const std::string &input_path,
                                         const std::string &out_path = "") {
  TempDir dir;
  std::string out = out_path.empty() ? dir.path() + "/out" : out_path, err = dir.path() + "/err";
  std::string command = VORLAM_BINARY_DIR "/vorlam " + args + " < '" + input_path + "' > '" + out + "' 2> '" + err + "'";
  int status = std::system(command.c_str());
  auto text_of = [](const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  return {out_path.empty() ? text_of(out) : "", text_of(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// The same with the bytes `input` on standard input.
inline ProgramRun run_program_on(const std::string &args, const std::string &input, const std::string &out_path = "") {
  TempDir dir;
  return run_program_with_files(args, dir.write("in", input), out_path);
}

// Runs `vorlam ARGS` once with `lines` on its standard input, one to a line,
// and gives back its standard output split into lines, each with its
// newline: the command answers a line of input with a line of output. One
// process for a table of sentences, since every start loads the data root
// (seconds under the sanitizers); the exit code goes to `code`.
inline std::vector<std::string> run_program_lines(const std::string &args, const std::vector<std::string> &lines,
                                                  int &code) {
  std::string input;
  for (const std::string &line : lines) input += line + "\n";
  ProgramRun run = run_program_on(args, input);
  code = run.code;
  std::vector<std::string> out;
  std::size_t from = 0;
  for (std::size_t end; (end = run.out.find('\n', from)) != std::string::npos; from = end + 1)
    out.push_back(run.out.substr(from, end + 1 - from));
  if (from < run.out.size()) out.push_back(run.out.substr(from));
  return out;
}

}  // namespace vorlam_test
