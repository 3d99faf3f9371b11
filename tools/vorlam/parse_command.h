// The parse command: one chart over a whole sentence, parsed with the
// grammar, its complete edges and its best tree printed.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/parse_node.h"

namespace vorlam_cli {

// The names of the node's indicator features, blank-separated; "-" for none.
std::string indicator_names(const vorlam::ParseNode *node);

// Makes one chart over the word lattice built last (a word edge of origin 10
// for every candidate, then the end marker's vertex and the closing vertex),
// parses it with no idioms and writes to `out` every complete edge and the
// best tree: the highest-scoring edge over all the words, a SENT first.
// Returns 0; on error 2 writes its message to stderr and returns 1. Other
// run-time errors are left to the caller.
int parse_lattice(std::FILE *out);

// Analyses the sentence (the engine started) and writes its spans with their
// results (category, FUNC, SCORE, rescoring factor), the candidates of the
// tree choice with their multipliers, the chosen tree or "no sentence tree",
// and the unit trees; `chart` adds the edges of the last chart parsed first.
// Returns 0; 1 on error 2 (its message on stderr) or a sentence too long for
// the lattice.
int analyse_and_print(const char *sentence, int chart, std::FILE *out);

// The frame of a command on one sentence: reads [--data ROOT] [FLAG]
// SENTENCE... (FLAG, when given, sets *flag_set), starts the engine, and runs
// `body` on the prepared sentence. The exit code: body's, 2 for a usage
// error, the start's failure code, or 1 for a run-time error.
int run_sentence_command(const std::vector<std::string> &args, const char *name,
                         const std::function<int(const char *)> &body, const char *flag = nullptr,
                         int *flag_set = nullptr);

// vorlam parse [--data ROOT] [--chart] SENTENCE...: the exit code.
int run_parse(const std::vector<std::string> &args);

}  // namespace vorlam_cli
