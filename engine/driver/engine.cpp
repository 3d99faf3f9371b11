#include "engine/driver/engine.h"

#include <cstdio>
#include <cstring>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/driver/load.h"
#include "engine/driver/sentence.h"
#include "engine/generation/generation.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"

namespace vorlam {

StartupFailure init_failure{0, "", false};

int init_engine(const char *root) {
  init_failure = StartupFailure{0, "", false};
  try {
    prepare_engine(root == nullptr ? "" : root);
    // A start reads the data as it is now; the load maps the files afresh.
    close_data_files();
    clear_sentence_caches();
    init_sent_pool();
    init_static_pool();
    return load_system();
  } catch (const StartupFailure &failure) {
    init_failure = failure;
    return failure.exit_code;
  }
}


int error_code = 0;
char error_message[128];
int engine_broken = 0;
int raise_error_in_next_sentence = 0;

int set_user_dic(const char *path) {
  if (!copy_field(user_dic_path, path)) {
    user_dic_path[0] = '\0';  // a cut path would name another file
    load_user_dic();
    return 0;
  }
  load_user_dic();
  std::FILE *file = std::fopen(user_dic_path, "r");
  if (file == nullptr) return 0;
  std::fclose(file);
  return 1;
}

int set_field_code(int code) {
  field_code = code == 0 ? kFieldGeneral : code;
  return code;
}

void set_error_message(int word_count) {
  static const char *const kMessages[] = {
      "",
      "Runtime Error: Lack of Memory.",
      "Runtime Error: Too Long Time.",
      "Runtime Error: Program Fault.",
      "Input Error: Too Long Sentence (%d words).",
      "Output Diagnosis: Parsing Failure.",
      "Data Error: Bad Idiom Syntax.",
      "Tree Error: Bad Tree Structure.",
  };
  error_message[0] = '\0';
  if (error_code == 4) {
    format_field(error_message, sizeof error_message, kMessages[4], word_count);
  } else if (error_code > 0 && error_code < static_cast<int>(sizeof kMessages / sizeof kMessages[0])) {
    copy_field(error_message, kMessages[error_code]);
  }
}

void reset_engine() {
  load_system();  // the data files stay mapped: nothing to open again
}

namespace {

// The sentence itself, between the trap and the pool release.
void run_sentence(char *in, char *out, std::size_t out_size) {
  reset_sentence_caches();
  reset_dict_cache();  // cached entries point into the pool of the sentence before
  idiom_head_last = -1;
  refresh_user_dic();
  if (raise_error_in_next_sentence != 0) {
    int code = raise_error_in_next_sentence;
    raise_error_in_next_sentence = 0;
    raise_error(code);
  }
  split_and_translate(in, out, out_size);
}

// After a trap: the input goes back, the pool is released and the image is
// restored. A restore that fails is tried once more; if it fails again the
// engine is marked broken rather than left to run on half-restored tables.
void recover(const char *in, char *out, std::size_t out_size, int words) {
  copy_ksc_text(out, out_size, in);
  set_error_message(words);
  release_sent_pool();
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      reset_engine();
      return;
    } catch (const StartupFailure &) {
    } catch (const EngineError &) {
    }
  }
  engine_broken = 1;
}

}  // namespace

void translate_sentence(char *in, char *out) { translate_sentence_n(in, out, kOutputSize); }

void translate_sentence_n(char *in, char *out, std::size_t out_size) {
  if (out_size == 0) return;
  if (has_no_alnum(in) || engine_broken) {
    copy_ksc_text(out, out_size, in);
    return;
  }
  timer_reset();
  int words = word_count(in);
  error_code = kErrorAccess;
  if (debug_flag(kDebugNoTrap)) {
    run_sentence(in, out, out_size);
  } else {
    try {
      run_sentence(in, out, out_size);
    } catch (const EngineError &e) {
      error_code = e.code;
      recover(in, out, out_size, words);
      return;
    }
  }
  release_sent_pool();
  error_code = 0;
  set_error_message(words);
}

}  // namespace vorlam
