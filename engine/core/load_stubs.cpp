// Stand-ins for the loaders of subsystems that are not built yet.
//
// Each keeps the number of roots of the loader whose name it bears, so that
// the root order of the memory image stays the same while the loaders arrive
// one by one: in a normal start it restores its roots and drops them, in
// image-making mode it saves a placeholder (an empty static area: the image
// has no null root) for each. A loader that is built replaces its stand-in by
// deleting it from this file.
#include "engine/core/image.h"
#include "engine/core/load.h"
#include "engine/core/pool.h"

namespace vorlam {

namespace {

void reserve_roots(int count) {
  for (int i = 0; i < count; ++i) {
    // The placeholder is a local that is dropped at once: it is not handed to
    // restore_root, which would have the static pool clear it later, long
    // after this frame is gone.
    char *placeholder = nullptr;
    if (restore_root_address(&placeholder)) continue;
    placeholder = static_cast<char *>(static_alloc(kPoolAlign));
    save_root(placeholder);
  }
}

}  // namespace

// kgen step
void init_morph_pair_table() {}
void load_kgen_bnf() { reserve_roots(1); }
void build_dict_cache() { reserve_roots(1); }
void init_static_morph_table() {}
void load_kgen_dic_indexes() { reserve_roots(6); }
void load_exp_dics() { reserve_roots(2); }
void load_kgen_rules() { reserve_roots(1); }
void load_compiled_rules() { reserve_roots(1); }

// parse step
void load_rule_files() { reserve_roots(1); }
void load_nonterm_table() { reserve_roots(1); }

// aux step
void load_verb_stative_data() { reserve_roots(1); }

}  // namespace vorlam
