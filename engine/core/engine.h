// Starting the engine.
//
// `init_engine` reads the configuration of a data root, creates the two pools
// and loads every table: from the memory image in a normal start, or, in
// image-making mode (debug switch 19), from the text data, after which it
// writes the image. The library never ends the process: a fatal start-up
// problem comes back as the exit code that the program should end with, and
// its diagnostic lines are kept in `init_failure` for the program to print.
#pragma once

#include "engine/core/error.h"
#include "engine/core/image.h"

namespace vorlam {

// The failure of the last init_engine that returned an exit code; its
// message is empty after a start that succeeded.
extern StartupFailure init_failure;

// Starts the engine on the data root. Returns 0 after a normal start,
// kImageWritten after writing the memory image in image-making mode, or the
// exit code of a fatal start-up problem (1 or 3; the diagnostic is in
// init_failure).
int init_engine(const char *root);

}  // namespace vorlam
