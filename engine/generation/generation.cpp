#include "engine/generation/generation.h"

namespace vorlam {

int gen_trace_on = 0;

}  // namespace vorlam
