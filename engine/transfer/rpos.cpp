/*
 * Converts between class bits, category codes and printable text by scanning one table, so a row
 * added there reaches every conversion, while kRposStringSize must grow by the new name and its
 * comma.
 */
#include "engine/transfer/rpos.h"

#include <cassert>

#include "engine/core/symbols.h"
#include "engine/core/text.h"

namespace vorlam {

namespace {

struct RposClass {
  int bit;
  int category;
  const char *name;
};

// In the order rpos_string prints them.
constexpr RposClass kRposClasses[] = {
    {RPOS_NOUN, sym::NOUN, "RPOS_NOUN"}, {RPOS_PRON, sym::PRON, "RPOS_PRON"}, {RPOS_VERB, sym::VERB, "RPOS_VERB"},
    {RPOS_ADJ, sym::ADJ, "RPOS_ADJ"},    {RPOS_ADV, sym::ADV, "RPOS_ADV"},    {RPOS_DET, sym::DET, "RPOS_DET"},
    {RPOS_CS, sym::CS, "RPOS_CS"},
};

}  // namespace

const char *rpos_string(char *buffer, std::size_t size, int bits) {
  assert(size >= kRposStringSize);  // REQUIRES
  if (size == 0) return "{RPOS_NULLSYMBOL}";
  buffer[0] = '\0';
  if (bits == RPOS_NULLSYMBOL) return "{RPOS_NULLSYMBOL}";
  str_append(buffer, size, "{");
  for (const RposClass &c : kRposClasses) {
    if ((bits & c.bit) == 0) continue;
    // The last name keeps its comma too: bits 5 give "{RPOS_NOUN,RPOS_VERB,}".
    str_append(buffer, size, c.name);
    str_append(buffer, size, ",");
  }
  str_append(buffer, size, "}");
  return buffer;
}

int rpos_of_category(int code) {
  for (const RposClass &c : kRposClasses)
    if (c.category == code) return c.bit;
  return 0;
}

int category_of_rpos(int bits) {
  for (const RposClass &c : kRposClasses)
    if (c.bit == bits) return c.category;
  return 0;
}

int rpos_match(int bits, int code) {
  int bit = rpos_of_category(code);
  if (bits == 0 || bit == 0) return 0;
  // With bits 5, VERB returns 5 and ADJ returns -1, which is also nonzero, so a plain truth test
  // cannot tell match from mismatch.
  return (bits & bit) != 0 ? bits : -1;
}

}  // namespace vorlam
