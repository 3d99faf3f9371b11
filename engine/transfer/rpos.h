// RPOS word classes: a small bit set over seven Korean word classes, carried
// by the verb frames of the generation dictionaries and by the compiled
// rules' nodes, with the conversions between a class bit and its category
// code. A set of classes is an int holding the ORed bits; 0 is the empty set.
#pragma once

#include <cstddef>

namespace vorlam {

constexpr int RPOS_NULLSYMBOL = 0;
constexpr int RPOS_NOUN = 1;
constexpr int RPOS_PRON = 2;
constexpr int RPOS_VERB = 4;
constexpr int RPOS_ADJ = 8;
constexpr int RPOS_ADV = 16;
constexpr int RPOS_DET = 32;
constexpr int RPOS_CS = 64;
constexpr int kRposStringSize = 68;  // "{" + the seven names with their commas + "}" + terminator

// For 0: empties the buffer and returns the fixed text "{RPOS_NULLSYMBOL}".
// Otherwise writes "{", the name and a comma of each set class in the order
// NOUN PRON VERB ADJ ADV DET CS, then "}" (bits above 64 are ignored), and
// returns the buffer. REQUIRES: size >= kRposStringSize.
const char *rpos_string(char *buffer, std::size_t size, int bits);
template <std::size_t N> const char *rpos_string(char (&buffer)[N], int bits) {
  static_assert(N >= kRposStringSize, "room for all seven names");
  return rpos_string(buffer, N, bits);
}

// The RPOS bit of a category code (NOUN 305 -> 1 ... CS 374 -> 64); 0 for any other code.
int rpos_of_category(int code);
// The category code of a single RPOS bit; 0 for 0 and for a value with more or other bits.
int category_of_rpos(int bits);
// 0 when bits is 0 or the category has no RPOS bit; bits when bits holds the
// category's bit; -1 otherwise.
int rpos_match(int bits, int code);

}  // namespace vorlam
