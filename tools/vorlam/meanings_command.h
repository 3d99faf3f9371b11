// The meanings command: the meaning choices of the transfer on a hand-built
// English tree, and the word-by-word translation of a title.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/parse_node.h"

namespace vorlam_cli {

// Reads an English tree: one node per line, two blanks of indentation per
// level below the first line, each line "RELATION POS WORD [FEATURE]...",
// where RELATION and POS are symbol names ("-" for no relation) and the
// features are indicator names. Blank lines and lines from '#' are skipped.
// Returns the root (per-sentence pool), or null with the reason in `error`
// ("line N: ...").
vorlam::ParseNode *read_english_tree(std::FILE *in, std::string &error);

// Looks every word of the tree up as the dictionary step does (the entry
// cached, its features set on the node), then gives each node its meaning:
// nouns first, then the conditional choices of verbs, adjectives, adverbs and
// pronouns, falling back to the plain cached meaning. Writes each node, its
// meaning (UTF-8) and the frame record and condition that chose it.
void print_tree_meanings(vorlam::ParseNode *root, std::FILE *out);

// vorlam meanings [--data ROOT] (--tree FILE | --title TEXT): the exit code.
int run_meanings(const std::vector<std::string> &args);

}  // namespace vorlam_cli
