// The engine's entry points for the program that drives it.
//
// `init_engine` once, `set_user_dic` and `set_field_code` between sentences,
// then `translate_sentence` for each sentence, one at a time: the engine keeps
// all its state in globals and is not re-entrant. A run-time error inside a
// sentence never escapes: the caller gets the input back, the error's message
// is kept in `error_message`, and the engine is restored from its image.
//
// `init_engine` reads the configuration of a data root, creates the two pools
// and loads every table: from the memory image in a normal start, or, in
// image-making mode (debug switch 19), from the text data, after which it
// writes the image. The library never ends the process: a fatal start-up
// problem comes back as the exit code that the program should end with, and
// its diagnostic lines are kept in `init_failure` for the program to print.
#pragma once

#include <cstddef>

#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/lexicon/word_dic.h"

namespace vorlam {

// The failure of the last init_engine that returned an exit code; its
// message is empty after a start that succeeded.
extern StartupFailure init_failure;

// Starts the engine on the data root. Returns 0 after a normal start,
// kImageWritten after writing the memory image in image-making mode, or the
// exit code of a fatal start-up problem (1 or 3; the diagnostic is in
// init_failure).
int init_engine(const char *root);

constexpr std::size_t kOutputSize = 1024;  // the output buffer of translate_sentence(in, out)

// user_dic_path (the user dictionary as last set), field_code (the field
// as last set; 0 until set_field_code is first called) and the field codes belong to the
// dictionary lookup that reads them (engine/lexicon/word_dic.h).
extern int error_code;           // 3 while translating, 0 after a normal sentence, else the trapped code
extern char error_message[128];  // message of error_code after the last sentence
extern int engine_broken;        // 1 when a restore after a trap failed twice

// Keeps `path` as the user dictionary; 1 when it can be opened for reading.
// A path of 256 bytes or more is refused: nothing is kept and 0 returned.
int set_user_dic(const char *path);
// Stores the field; 0 stores the general field 55 and returns 0.
int set_field_code(int code);

// Translates one sentence into `out`, a buffer of kOutputSize bytes.
void translate_sentence(char *in, char *out);
// The same into a buffer of out_size bytes; a result that does not fit is cut
// at a character boundary.
void translate_sentence_n(char *in, char *out, std::size_t out_size);

// Writes the message of error_code into error_message.
void set_error_message(int word_count);

// The recovery after a trap: restores the image; the data files stay mapped.
void reset_engine();

// Test hook: when not 0, the next sentence raises this error code from inside
// its translation (after the caches were reset), then the hook clears itself.
extern int raise_error_in_next_sentence;


}  // namespace vorlam
