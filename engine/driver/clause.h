// The clause pipeline: one prepared segment through tokenizing, analysis,
// transfer and generation.
//
// The analysis (analyse_sentence) builds the word lattice, runs the passes
// before the parse, parses the segments and chooses the sentence tree,
// adjusts it, divides it into translation units and converts each unit into
// a treenode tree (unit_tree_list). Everything it makes lives in the
// per-sentence pool; each analysis starts from a reset state.
#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/core/parse_node.h"
#include "engine/core/treenode.h"
#include "engine/transfer/transfer.h"

namespace vorlam {

struct WordRec;

constexpr std::size_t kGenerationSize = 4096;  // bytes of one sentence root's generated text

extern WordRec *analysis_words;           // the word list of the running analysis
extern char fallback_sentence[1024];      // the text of the running analysis

// Translates one segment into `out` (`out_size` bytes, KS C 5601). Returns 1
// when it was translated (an empty text gives an empty out), 0 when nothing
// was: no sentence tree was found, or the generation gave no text. out then
// holds segment_text, the segment as its preparation left it.
int translate_clause(const char *text, char *out, std::size_t out_size);

// The analysis of one segment: 0 when no sentence tree was found; else 1 with
// unit_tree_list filled.
int analyse_sentence(const char *text, WordRec *words);
// The lattice of one segment, its pre-parse passes and its division into
// spans and segments; 0 when the words make no lattice.
int divide_into_segments(const char *text, WordRec *words);
// The per-analysis reset of the parser's state.
void reset_parse_state(const char *text, WordRec *words);
// The post-parse adjustments of the chosen tree.
void postparse_sentence(ParseNode *root);
// The Korean text of every transferred sentence root (sentence_list), joined
// by blanks, into `out` (`size` bytes): cut at a whole character when it does
// not fit. sentence_list is empty afterwards.
void make_output(char *out, std::size_t size);

}  // namespace vorlam
