// The guard around the engine for one line of UTF-8 text: what the engine
// sees of the line, and the engine's result turned back into UTF-8 with every
// guarded character of the line in it.
//
// The engine reads English in ASCII; the people who pipe text through the
// translate command send any UTF-8, and bytes that are not UTF-8 at all. So
// the engine sees a line as ASCII alone: every other character is guarded,
// taken out before the engine sees it and put back into its result.
//   - A character that the English around it needs read as punctuation
//     (curly quotes, dashes, the Unicode spaces, a tab, an ellipsis) becomes
//     its ASCII stand-in ('"', "'", '-', "--", ' ', "..."); a zero-width or
//     invisible character becomes nothing.
//   - Every other character (any script, Hangul and Hanja among them, symbols,
//     emoji, control characters, NUL, and each byte that is not UTF-8), a
//     run of them at a time, becomes a placeholder: one KS C 5601 character
//     of the user-defined row 0xC9, or two (row 0xFE, then 0xC9) past the
//     94th. No text has a code in those rows, so a placeholder can never be
//     mistaken for what the line or a translation holds, nor for the
//     sentence driver's own placeholders, which are ASCII.
//
// The result goes back by placeholder codes and by an alignment of the
// engine's text with its result: a stand-in the engine kept or blanked
// carries its original character again; a guarded character whose stand-in
// or placeholder the engine dropped is put back where it stood, before or
// after the translation that took its place. Only a stand-in inside a
// translated English word (a curly apostrophe in "don't") goes with the word,
// and a space or invisible character between translated words with them.
//
// Invariant: restore_line(line, line.text) is the input line, byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vorlam {

// A guarded character, or a run of characters under one placeholder.
struct GuardedPiece {
  std::string original;  // the bytes of the input line
  std::size_t at;        // where it stands in EngineLine::text
  std::size_t length;    // its bytes there: 0 for an invisible character
  int placeholder;       // the placeholder's number, or -1 for a stand-in
};

// One line as the engine sees it.
struct EngineLine {
  std::string text;                  // ASCII and placeholders (KS C 5601)
  std::vector<GuardedPiece> pieces;  // in the order of the line
  std::vector<int> placeholders;     // placeholder number -> index in pieces
  bool fits = true;                  // text is at most kMaxSentence bytes; when not, text is cut
  bool has_letters = false;          // an ASCII letter: English the engine may translate
  bool invalid_utf8 = false;         // the line holds bytes that are not UTF-8
};

// The ASCII stand-in of a character: "" for an invisible one, null for a
// character that gets a placeholder.
const char *stand_in_of(char32_t u);

// The line (without its line end) as the engine sees it. A line whose text
// would pass kMaxSentence is read to its end for invalid_utf8 alone, and
// comes back with fits 0.
EngineLine prepare_line(const std::string &line);

// 1 when the engine's result holds a translation: a KS C 5601 character
// that is no placeholder. A result without one translated nothing.
bool holds_translation(const std::string &engine_output);

// The engine's result for a prepared line that fits (KS C 5601), in UTF-8
// with every guarded piece of the line in it.
std::string restore_line(const EngineLine &line, const std::string &engine_output);

}  // namespace vorlam
