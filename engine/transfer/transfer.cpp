#include "engine/transfer/transfer.h"

namespace vorlam {

int transfer_trace_on = 0;

}  // namespace vorlam
