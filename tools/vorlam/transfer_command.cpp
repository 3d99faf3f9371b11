#include "tools/vorlam/transfer_command.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/core/core.h"
#include "engine/driver/driver.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/postparse.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/tree_text.h"
#include "tools/vorlam/data_root.h"
#include "tools/vorlam/line_guard.h"

namespace vorlam_cli {

namespace {

int argument_error(const std::string &what) {
  std::fprintf(stderr, "vorlam: %s (see vorlam --help)\n", what.c_str());
  return 2;
}

// A stream that collects what the engine's traces write.
struct Capture {
  char *buffer = nullptr;
  std::size_t size = 0;
  std::FILE *stream = open_memstream(&buffer, &size);
  // The collected text; the stream is closed.
  std::string take() {
    if (stream == nullptr) return "";
    std::fclose(stream);
    stream = nullptr;
    std::string text(buffer, size);
    std::free(buffer);
    buffer = nullptr;
    return text;
  }
  ~Capture() { take(); }
};

// The unit list of the trees of the file, or of the analysed sentence.
// Returns 0 with a message when there is none.
int fill_units(const std::string &file, const std::string &sentence) {
  static vorlam::UnitTreeCell cell;
  if (!file.empty()) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "vorlam: cannot read '%s'\n", file.c_str());
      return 0;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int line = 0;
    std::string error;
    cell = vorlam::UnitTreeCell{vorlam::read_tree_text(text, line, error), nullptr};
    if (cell.tree == nullptr) {
      std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), line, error.c_str());
      return 0;
    }
    vorlam::unit_tree_list = &cell;
    return 1;
  }
  vorlam::start_sentence();
  std::string prepared = vorlam::prepare_line(sentence).text;
  vorlam::copy_field(vorlam::segment_text, prepared.c_str());
  if (!vorlam::analyse_sentence(prepared.c_str(), vorlam::tokenize(prepared.c_str()))) {
    std::fprintf(stderr, "vorlam: no sentence tree for this sentence\n");
    return 0;
  }
  return 1;
}

}  // namespace

int run_transfer(const std::vector<std::string> &args) {
  std::string root = default_data_root(), file, sentence;
  bool full = false, postparse = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data" || args[i] == "--tree") {
      if (i + 1 >= args.size()) return argument_error(args[i] + " needs a value");
      (args[i] == "--data" ? root : file) = args[i + 1];
      ++i;
    } else if (args[i] == "--full") {
      full = true;
    } else if (args[i] == "--postparse") {
      postparse = true;
    } else if (args[i].rfind("--", 0) == 0) {
      return argument_error("unknown option '" + args[i] + "' of transfer");
    } else {
      if (!sentence.empty()) sentence += ' ';
      sentence += args[i];
    }
  }
  if (file.empty() == sentence.empty()) return argument_error("transfer needs a sentence or --tree FILE (not both)");
  int status = vorlam::init_engine(root.c_str());
  if (status > 0) {
    std::fputs(vorlam::init_failure.message.c_str(), vorlam::init_failure.to_stderr ? stderr : stdout);
    return status;
  }
  Capture steps, others;
  // The post-parse step runs during the analysis: its trees and each
  // phrase's candidates go in front of the transfer steps.
  if (postparse) vorlam::postparse_trace_file = steps.stream;
  vorlam::transfer_step_file = steps.stream;
  vorlam::transfer_trace_file = full ? steps.stream : others.stream;
  vorlam::generation_trace = full ? steps.stream : others.stream;
  int code = 0;
  // On from the analysis on: the word and conjunction choices run in the
  // post-parse walk, and --full names each of them before the steps.
  vorlam::transfer_trace_on = 1;
  try {
    if (fill_units(file, sentence)) {
      vorlam::transfer_sentences();
    } else {
      code = 1;
    }
  } catch (const vorlam::EngineError &error) {
    if (error.code == vorlam::kErrorIdiomData) std::fprintf(stderr, "Data Error: Bad Idiom Syntax.\n");
    else std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    code = 1;
  }
  vorlam::transfer_trace_on = 0;
  vorlam::postparse_trace_file = nullptr;
  vorlam::transfer_step_file = nullptr;
  vorlam::transfer_trace_file = nullptr;
  vorlam::generation_trace = nullptr;
  std::fputs(vorlam::ksc_to_utf8(steps.take()).c_str(), stdout);
  others.take();
  if (code == 0) std::printf("== transferred\n%s", vorlam::tree_text(vorlam::sentence_list).c_str());
  vorlam::unit_tree_list = nullptr;
  vorlam::sentence_list = nullptr;
  vorlam::release_sent_pool();
  return code;
}

}  // namespace vorlam_cli
