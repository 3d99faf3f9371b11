// vorlam: the engine's command-line program.
//
//   vorlam [--debug N]... config [ROOT]       show the configuration and data paths of a data root
//   vorlam [--debug N]... make-image [ROOT]   build every table from the text data and write the memory image
//   vorlam [--debug N]... start [ROOT]        start the engine from the memory image
//   vorlam [--debug N]... dump-lex [ROOT]     start from the image and print the lexicon index tables
//   vorlam build-data SRC DST                 build a data root from the UTF-8 sources
//   vorlam convert MODE [ROOT]                convert text between UTF-8 and a Korean code
//
// ROOT defaults to the data root that the build makes beside this program.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/core/engine.h"
#include "engine/core/load.h"
#include "tools/vorlam/data_build.h"

#ifndef VORLAM_DEFAULT_DATA_ROOT
#define VORLAM_DEFAULT_DATA_ROOT "data-root"
#endif

namespace {

const char kUsage[] =
    "usage: vorlam [--debug N]... COMMAND [ARGS]\n"
    "\n"
    "commands:\n"
    "  config [ROOT]       read the configuration of the data root ROOT and print\n"
    "                      the per-sentence pool size and the table of data paths\n"
    "  make-image [ROOT]   build every table from the text data of ROOT and write\n"
    "                      the memory image (ROOT/mirvo-data/system1.dat to system3.dat)\n"
    "  start [ROOT]        start the engine from the memory image of ROOT\n"
    "  dump-lex [ROOT]     start from the memory image and print the lexicon index\n"
    "                      tables, one line per entry\n"
    "  build-data SRC DST  build the data root DST from the sources in SRC\n"
    "                      (SRC/manifest.txt says how each file is made)\n"
    "  convert MODE [ROOT] convert standard input to standard output between UTF-8\n"
    "                      and a Korean code: MODE is uk, uc, un, us (from UTF-8)\n"
    "                      or ku, cu, nu, su (to UTF-8); k KS C 5601, c Johab,\n"
    "                      n letter code, s working form\n"
    "\n"
    "ROOT defaults to the data root built with this program:\n"
    "  " VORLAM_DEFAULT_DATA_ROOT "\n"
    "\n"
    "options:\n"
    "  --debug N           turn on debug switch N (0 to 99); may be repeated\n"
    "  --help              show this text\n";

int usage_error(const std::string &what) {
  std::fprintf(stderr, "vorlam: %s\n\n%s", what.c_str(), kUsage);
  return 2;
}

// Prints the diagnostic of a fatal start-up problem and gives its exit code.
int report(const vorlam::StartupFailure &failure) {
  std::fputs(failure.message.c_str(), failure.to_stderr ? stderr : stdout);
  std::fflush(nullptr);
  return failure.exit_code;
}

int run_config(const std::string &root) {
  vorlam::prepare_engine(root);
  std::printf("data root: %s\n", vorlam::data_root.c_str());
  std::printf("memory: %d bytes (%d per-sentence blocks of %zu bytes)\n", vorlam::memory_size,
              static_cast<int>(vorlam::memory_size / static_cast<std::int32_t>(vorlam::kSentBlockSize)) + 2,
              vorlam::kSentBlockSize);
  for (const auto &[entry, path] : vorlam::data_path_table()) std::printf("%-20s %s\n", entry, path->c_str());
  return 0;
}

// Starts the engine; a failure prints its diagnostic and gives its exit code.
int start_engine(const std::string &root, int &status) {
  status = vorlam::init_engine(root.c_str());
  if (status > 0) {
    report(vorlam::init_failure);
    return 0;
  }
  return 1;
}

int run_make_image(const std::string &root) {
  vorlam::set_debug_flag(vorlam::kDebugMakeImage, true);
  int status;
  if (!start_engine(root, status)) return status;
  return 0;
}

int run_start(const std::string &root, bool dump) {
  int status;
  if (!start_engine(root, status)) return status;
  if (status == vorlam::kImageWritten) return 0;  // switch 19 was on: the image was made instead
  if (dump) {
    vorlam::dump_lex_tables(stdout);
  } else {
    std::printf("engine started from the memory image; static blocks restored: %d\n", vorlam::static_block_top + 1);
  }
  return 0;
}

int run_build_data(const std::string &src, const std::string &dst) {
  std::vector<std::string> errors;
  if (vorlam::build_data(src, dst, errors)) return 0;
  for (const std::string &e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  std::fprintf(stderr, "vorlam: build-data failed; %s left as it was\n", dst.c_str());
  return 1;
}

int run_convert(const std::string &mode, const std::string &root) {
  vorlam::prepare_engine(root);
  static std::vector<vorlam::KCodePair> table(vorlam::kCodePairCount);
  std::string error;
  if (!vorlam::read_code_table(vorlam::path_kg_code_tbl, table.data(), error)) {
    std::fprintf(stderr, "vorlam: %s: %s\n", vorlam::path_kg_code_tbl.c_str(), error.c_str());
    return 1;
  }
  vorlam::kg_code_table = table.data();
  if (!vorlam::convert_stream(mode, std::cin, std::cout, error)) {
    std::cout.flush();
    std::fprintf(stderr, "vorlam: convert: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::size_t at = 0;
  while (at < args.size() && args[at].rfind("--", 0) == 0) {
    if (args[at] == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (args[at] == "--debug") {
      if (at + 1 >= args.size()) return usage_error("--debug needs a switch number");
      const std::string &n = args[at + 1];
      if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos)
        return usage_error("--debug takes a number from 0 to 99, not '" + n + "'");
      vorlam::set_debug_flag(std::atoi(n.c_str()), true);
      at += 2;
      continue;
    }
    return usage_error("unknown option '" + args[at] + "'");
  }
  if (at >= args.size()) return usage_error("no command given");
  const std::string command = args[at++];
  std::vector<std::string> rest(args.begin() + static_cast<long>(at), args.end());
  try {
    const std::string root = rest.empty() ? VORLAM_DEFAULT_DATA_ROOT : rest.back();
    if (command == "config") {
      if (rest.size() > 1) return usage_error("config takes one data root");
      return run_config(root);
    }
    if (command == "make-image") {
      if (rest.size() > 1) return usage_error("make-image takes one data root");
      return run_make_image(root);
    }
    if (command == "start" || command == "dump-lex") {
      if (rest.size() > 1) return usage_error(command + " takes one data root");
      return run_start(root, command == "dump-lex");
    }
    if (command == "build-data") {
      if (rest.size() != 2) return usage_error("build-data takes a source directory and a data root");
      return run_build_data(rest[0], rest[1]);
    }
    if (command == "convert") {
      if (rest.empty() || rest.size() > 2) return usage_error("convert takes a mode and an optional data root");
      return run_convert(rest[0], rest.size() > 1 ? rest[1] : VORLAM_DEFAULT_DATA_ROOT);
    }
  } catch (const vorlam::StartupFailure &failure) {
    return report(failure);
  }
  return usage_error("unknown command '" + command + "'");
}
