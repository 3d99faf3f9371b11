// The load steps: which tables the engine has, and in which order they come.
//
// `load_all` runs six steps between reading and writing the memory image
// (kgen, lex, parse, conj dic, prep, aux). Each step calls its loaders in a
// fixed order and each loader asks the image for its roots in that order, so
// this order is also the order of the root records in "system2.dat": 190
// roots in all. The loaders live with their tables on the floor that reads
// them; this is the one place that knows every floor.
#pragma once

namespace vorlam {

constexpr int kLoadRootCount = 190;  // roots that load_all asks for, in all

// Reads the memory image, runs load_all and, in image-making mode, writes the
// image (see load_system_with).
int load_system();

// ---- the steps ----
void load_all();
void load_kgen();
void load_kgen_compiled();
void load_parse();
void load_aux();
// The lex, conj dic and prep steps are their floors' own: load_lex
// (lex_tables.h), load_conj_dic (conj_dic.h), load_prep (prep_data.h).

// The 21 bytes that the parse step keeps in the image; nothing reads them.
void reserve_marker_area();

}  // namespace vorlam
