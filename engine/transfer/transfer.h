// Transfer: word choice on the English tree and the steps that turn the unit
// trees into trees marked for Korean. Nothing of it is built yet but its trace
// switch.
#pragma once

namespace vorlam {

extern int transfer_trace_on;  // transfer traces: debug switch 26, set by the kgen step

}  // namespace vorlam
