// Korean generation: from the transferred trees to Korean text. The floor
// orders the constituents, marks case, runs the generation passes, builds the
// Korean word list and synthesises each word under the morphology rule
// language read from the data. So far it holds the tables of modal meanings
// and word classes (aux_data.h), the kgen step's loaders (most of them
// stand-ins that keep their roots of the memory image), the Korean generation
// dictionaries (kgen_dic.h), the RPOS word classes (rpos.h), the tree
// accessors and queries (gen_tree.h), the Korean word list (word_list.h), the
// numerals and times (numerals.h), the text notation of transferred trees
// (tree_text.h), the syllables of a Korean word (syllables.h), and the
// tables and string operations of morphological synthesis (morph_strings.h).
//
// Generation works on one sentence root at a time (`sentence_list`) and
// changes its tree in place; every record it makes comes from the
// per-sentence pool.
#pragma once

#include <cstddef>
#include <string>

#include "engine/generation/aux_data.h"
#include "engine/generation/gen_tree.h"
#include "engine/generation/kgen_dic.h"
#include "engine/generation/morph_strings.h"
#include "engine/generation/numerals.h"
#include "engine/generation/rpos.h"
#include "engine/generation/syllables.h"
#include "engine/generation/tree_text.h"
#include "engine/generation/word_list.h"

namespace vorlam {

extern int gen_trace_on;  // generation traces: debug switch 26, set by the kgen step
// A working-form text as the generation trace writes it: in KS C 5601.
std::string trace_text(const char *working);

// ---- the steps of one sentence root ----

// A step of the generation of a sentence root, in the order they run. Each
// works on the tree of `root` (held in sentence_list while it runs).
struct GenerationStep {
  const char *name;
  void (*run)(treenode *root);
};
extern const GenerationStep generation_steps[];
extern const int generation_step_count;

// The Korean text of one transferred sentence root into `out` (`size`
// bytes, KS C 5601). A stand-in until the generation driver lands: it writes
// the empty text and returns 0.
int generate_sentence(treenode *root, char *out, std::size_t size);

// The word-list step: a new word list built from the whole tree.
void word_list_step(treenode *root);

// ---- the kgen step's loaders (those of the rule language are in
// generation_rules.h) ----
// (init_morph_pair_table and init_static_morph_table, which keep no root,
// are in morph_strings.h.)
void build_dict_cache();         // 1 root
void load_kgen_dic_indexes();    // 6 roots

}  // namespace vorlam
