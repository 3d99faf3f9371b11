// Korean generation: from the transferred trees to Korean text. The floor
// orders the constituents, marks case, runs the generation passes, builds the
// Korean word list and synthesises each word under the morphology rule
// language read from the data. So far it holds the tables of modal meanings
// and word classes (aux_data.h) and the Korean word list (word_list.h). The
// Korean services that transfer calls as well -- the generation dictionaries,
// the RPOS word classes, the tree accessors and queries, the numerals and
// times, the tree notation, the syllables of a Korean word and the string
// operations of morphological synthesis -- stand on the transfer floor below
// (engine/transfer/), and this header brings them in for generation.
//
// Generation works on one sentence root at a time (`sentence_list`) and
// changes its tree in place; every record it makes comes from the
// per-sentence pool.
#pragma once

#include <cstddef>
#include <string>

#include "engine/generation/aux_data.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/numerals.h"
#include "engine/transfer/rpos.h"
#include "engine/transfer/syllables.h"
#include "engine/transfer/tree_text.h"
#include "engine/generation/word_list.h"
#include "engine/generation/constituent_order.h"
#include "engine/generation/clause_adjust.h"

namespace vorlam {

// ---- the steps of one sentence root ----
// The generation driver that runs them in order stands on the rule-language
// floor (engine/generation_rules/generation_driver.h): its passes apply the
// rule groups.

// The word-list step: a new word list built from the whole tree.
void word_list_step(treenode *root);

}  // namespace vorlam
