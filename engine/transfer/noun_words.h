// Word-by-word translation of a noun in a title-like part.
//
// In a short, title-like part a noun may have no meaning as a whole: a name
// of several words, a long name that stands as a placeholder, a word the
// dictionary lacks. translate_noun_by_words splits its text into words,
// translates each word the dictionary knows and keeps the others in English
// (a person's name and every word after it stays English), puts the part's
// tag pieces and explanations back next to their words, and stores the
// result as the node's meaning, or, when it is too long for that, in an
// output slot that replaces the node's text in the output.
//
// Invariant: a piece or explanation is placed once (its word then reads
// "VOF-ZUN"), no table is read or written past its size, and the lookups
// leave the sentence's final mark as they found it.
#pragma once

#include <cstddef>

#include "engine/core/parse_node.h"

namespace vorlam {

constexpr int kTitleWords = 16;             // words translated one by one; later ones stay as written
constexpr std::size_t kTitleWordSize = 128;  // bytes of one word's output text
constexpr int kPieceWordSize = 64;          // bytes of a recorded anchor or head word
constexpr int kPieceOutputBase = 500;       // a node's start of 500 + n: output slot n carries its text
constexpr int kPieceNotes = 5;              // output slots of the explanations, before the tag slots

// The tables of the current part that the part's translation filled before
// the analysis: its tag pieces, its explanations and the output slots. The
// part's translation, a floor above, points the view at its own tables; a
// view left empty (the start-up state) holds no pieces.
struct SegmentPieceView {
  int *tag_count;
  char **tag_texts;                    // text between '<' and '>' (a closing piece's begins with '/')
  char (*tag_words)[kPieceWordSize];   // anchor word, or a marker once placed
  int tag_slots;                       // entries of tag_words and tag_texts
  int *note_count;
  char (*note_words)[kPieceWordSize];  // head word, or a marker once placed
  int note_slots;                      // entries of note_words
  char **note_outputs;                 // the output slots
  int output_slots;                    // entries of note_outputs
};
extern SegmentPieceView segment_pieces;

// Tag pieces and explanations in the view (0 for an empty view; never more
// than its tables hold).
int segment_tag_count();
int segment_note_count();

// Translates the noun's words one by one (see above). The 23 determiners
// ("the", "my", ...) are looked up as adjectives. A node with no DICT keeps
// its fields apart from its first PRED cell.
void translate_noun_by_words(ParseNode *node);

}  // namespace vorlam
