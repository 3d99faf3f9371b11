// Korean generation: from the transferred trees to Korean text. The floor
// orders the constituents, marks case, runs the generation passes, builds the
// Korean word list and synthesises each word under the morphology rule
// language read from the data. So far it holds the tables of modal meanings
// and word classes (aux_data.h), the Korean generation dictionaries
// (kgen_dic.h), the RPOS word classes (rpos.h) and the kgen step's loaders,
// most of them stand-ins that keep their roots of the memory image.
#pragma once

#include "engine/generation/aux_data.h"
#include "engine/generation/kgen_dic.h"
#include "engine/generation/rpos.h"

namespace vorlam {

extern int gen_trace_on;  // generation traces: debug switch 26, set by the kgen step

// ---- the kgen step's loaders ----
void init_morph_pair_table();    // no root
void load_kgen_bnf();            // 1 root
void build_dict_cache();         // 1 root
void init_static_morph_table();  // no root
void load_kgen_dic_indexes();    // 6 roots
void load_exp_dics();            // 2 roots
void load_kgen_rules();          // 1 root

}  // namespace vorlam
