// UTF-8 text at the edges of the engine: the data sources, the command-line
// program and the text notations that tests and tools write are UTF-8, while
// the engine holds KS C 5601. These conversions work on std::string and are
// for those edges only, never for pool records.
#pragma once

#include <cstddef>
#include <string>

namespace vorlam {

// Decodes the character at s[at]; returns its length, or 0 when the bytes are
// not valid UTF-8 (overlong forms, surrogates and values past U+10FFFF
// included, and a character cut by the end of s).
std::size_t decode_utf8(const std::string &s, std::size_t at, char32_t &u);

// UTF-8 -> KS C 5601. Returns 1, or 0 with the reason in `error` (invalid
// UTF-8, a character without a KS C 5601 code).
int utf8_to_ksc(const std::string &utf8, std::string &ksc, std::string &error);
// KS C 5601 -> UTF-8; a code without a character becomes U+FFFD.
std::string ksc_to_utf8(const std::string &ksc);
// Korean in one of the engine's letter forms -> UTF-8: `mode` is "-nk" for the
// letter code, "-sk" for the working form. Null text gives "". Needs the code
// pair table.
std::string korean_to_utf8(const char *text, const char *mode);

}  // namespace vorlam
