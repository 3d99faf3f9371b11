// The sentence driver, the engine's top floor: the entry points (engine.h),
// the sentence splitter and joiner (sentence.h), part translation with its
// columns, placeholders and placement (segment.h), the pre-translation table
// (pretran.h), the clause pipeline that runs a part through the floors below
// (clause.h), and the list of load steps, the one place that knows every
// floor's loaders (load.h).
#pragma once

#include "engine/driver/clause.h"
#include "engine/driver/engine.h"
#include "engine/driver/load.h"
#include "engine/driver/pretran.h"
#include "engine/driver/segment.h"
#include "engine/driver/sentence.h"
