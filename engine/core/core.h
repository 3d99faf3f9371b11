// The engine core, the ground every other floor stands on: configuration and
// data paths, the two memory pools and the debug switches, the memory image
// (its save, restore and relocation; the list of load steps is the driver's),
// the symbol table, text helpers and stopwatches, the Korean text codes, the
// scrambled-file reader and the reading layer of mapped data files, the
// errors that leave the engine, and the two node records: ParseNode of the
// analysis and treenode of transfer and generation.
// Nothing here calls a floor above it.
//
// The core holds no state that outlives a sentence except what the loaders put
// in the static pool (restored from the memory image at every start) and a few
// tables that say so themselves. Every record made for a sentence comes from
// the per-sentence pool and is gone after release_sent_pool().
#pragma once

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/dict_records.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/kstruct.h"
#include "engine/core/korean_code.h"
#include "engine/core/node_utils.h"
#include "engine/core/parse_node.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/treenode.h"
#include "engine/core/utf8_text.h"
#include "engine/core/xfile.h"
