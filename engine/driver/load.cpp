/*
 * Fills the engine's tables through one fixed sequence of loaders, for a normal start, for image
 * making and for the restore after a trap, so every step must bear being run again. The image code
 * gets load_all as a callback together with the expected root count. Moving a loader that claims
 * roots changes the image layout; adding or dropping one also changes kLoadRootCount.
 */
#include "engine/driver/load.h"

#include <cstdio>

#include "engine/core/config.h"
#include "engine/core/image.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/driver/pretran.h"
#include "engine/driver/segment.h"
#include "engine/generation/generation.h"
#include "engine/generation_rules/generation_rules.h"
#include "engine/grammar/grammar.h"
#include "engine/grammar/units.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "engine/transfer/conj_translation.h"
#include "engine/transfer/node_patterns.h"
#include "engine/transfer/transfer.h"

namespace vorlam {

namespace {

char *marker_area = nullptr;  // 21 bytes kept in the image; nothing reads them

}  // namespace

int load_system() { return load_system_with(load_all, kLoadRootCount); }

void load_all() {
  struct Step {
    const char *line;
    void (*run)();
  };
  // The first entry joins two loaders in a captureless lambda, which still converts to the plain
  // function pointer; load_kgen runs first.
  static const Step kSteps[] = {
      {"Load : kgen\n", [] { load_kgen(), load_kgen_compiled(); }},
      {"Load : lex\n", load_lex},
      {"Load : parse\n", load_parse},
      {"Load : conj dic\n", load_conj_dic},
      {"Load : prep\n", load_prep},
      {"Load : aux\n", load_aux},
  };
  for (const Step &step : kSteps) {
    if (debug_flag(kDebugMakeImage)) {
      std::fputs(step.line, stdout);
      // Flushed before the step runs, so a step that ends the program still leaves its name on the
      // output.
      std::fflush(stdout);
    }
    step.run();
  }
}

void load_kgen() {
  gen_trace_on = debug_flag(kDebugTransferTrace);
  load_code_table();
  init_morph_pair_table();
  load_kgen_bnf();
  build_dict_cache();
  init_static_morph_table();
  load_kgen_dic_indexes();
  load_exp_dics();
  load_kgen_rules();
}

void load_kgen_compiled() {
  transfer_trace_on = debug_flag(kDebugTransferTrace);
  load_compiled_rules();
}

void load_parse() {
  install_grammar();  // the rule files' names resolve through the compiled grammar
  install_node_patterns();
  // Clause division on the grammar floor reaches these transfer services
  // through its hooks.
  choose_conj_translation_hook = choose_conj_translation;
  resolve_prepositions_hook = resolve_prepositions;
  connect_segment_pieces();
  load_rule_files();
  load_nonterm_table();
  reserve_marker_area();
  load_sentence_table();
}

void load_aux() {
  load_aux_meanings();
  load_word_classes();
  load_verb_stative_data();
}

void reserve_marker_area() {
  // A restored root needs no allocation; otherwise the block is allocated and recorded, which
  // keeps this root's place in the sequence.
  if (restore_root(&marker_area)) return;
  marker_area = static_cast<char *>(static_alloc(21));
  save_root(marker_area);
}

}  // namespace vorlam
