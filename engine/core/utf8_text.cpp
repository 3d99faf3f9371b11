/*
 * Converts between UTF-8 and KS C 5601 with iconv, trying the whole text in one call first. Only
 * when that fails is the text walked character by character, either to name the character at fault
 * or to put a mark in its place. decode_utf8 supplies both the validity check and the step width
 * for UTF-8 input.
 */
#include "engine/core/utf8_text.h"

#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/core/korean_code.h"

namespace vorlam {

namespace {

// Pads to at least four hex digits, so 0x41 gives "U+0041".
std::string code_point(char32_t u) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(u));
  return text;
}

// One iconv conversion of a whole text; 0 when a character has no code.
int iconv_text(const char *to, const char *from, const std::string &in, std::string &out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  // Four output bytes per input byte cover both directions used here: a two-byte code grows to
  // three bytes of UTF-8 at most.
  out.assign(in.size() * 4 + 8, '\0');
  char *src = const_cast<char *>(in.data());
  char *dst = out.data();
  std::size_t src_left = in.size(), dst_left = out.size();
  std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  // Cuts the unused tail. After a failure `out` still holds what was converted before the stop.
  out.resize(out.size() - dst_left);
  return r == static_cast<std::size_t>(-1) ? 0 : 1;
}

// The first character of utf8 that KS C 5601 cannot hold, as a reason.
std::string unmapped_reason(const std::string &utf8) {
  // Receives the converted character, which is not needed; only success or failure counts.
  std::string ignored;
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t u = 0;
    std::size_t n = decode_utf8(utf8, at, u);
    if (n == 0) return "the bytes are not valid UTF-8";  // no character to step over
    std::string one = utf8.substr(at, n);
    if (!iconv_text("EUC-KR", "UTF-8", one, ignored)) {
      if (u >= 0xAC00 && u <= 0xD7A3)
        return "Hangul syllable '" + one + "' (" + code_point(u) + ") is not one of the 2,350 of KS X 1001";
      return "'" + one + "' (" + code_point(u) + ") has no KS C 5601 code";
    }
    at += n;
  }
  return "no KS C 5601 code";
}

}  // namespace

// The lead byte gives the length and the top bits, and each further byte adds six: EA B0 80 starts
// as 0x0A, becomes 0x2B0, then 0xAC00. `u` is meaningful only when the result is not 0.
std::size_t decode_utf8(const std::string &s, std::size_t at, char32_t &u) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b = byte(at);
  std::size_t n;
  char32_t min;
  if (b < 0x80) {
    u = b;
    return 1;
  } else if ((b & 0xE0) == 0xC0) {
    n = 2, u = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3, u = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4, u = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (at + n > s.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    u = (u << 6) | (byte(at + i) & 0x3F);
  }
  // `min` is the smallest value that needs n bytes, so C0 80, which decodes to 0, is refused as
  // overlong.
  if (u < min || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return 0;
  return n;
}

// Validity is checked first so that a malformed byte is reported by its position, counted from 1,
// and not as a character without a code.
int utf8_to_ksc(const std::string &utf8, std::string &ksc, std::string &error) {
  for (std::size_t at = 0; at < utf8.size();) {
    char32_t u;
    std::size_t n = decode_utf8(utf8, at, u);
    if (n == 0) {
      error = "invalid UTF-8 at byte " + std::to_string(at + 1);
      return 0;
    }
    at += n;
  }
  if (!iconv_text("EUC-KR", "UTF-8", utf8, ksc)) {
    error = unmapped_reason(utf8);
    return 0;
  }
  return 1;
}

std::string ksc_to_utf8(const std::string &ksc) {
  std::string out;
  if (iconv_text("UTF-8", "EUC-KR", ksc, out)) return out;
  // Drops the part converted before the failure, since the loop starts again from the first byte.
  out.clear();
  for (std::size_t at = 0; at < ksc.size();) {  // character by character, to mark the bad ones
    // A high byte takes the next one with it, so a bad pair gives one mark, as does a lone high
    // byte at the end.
    std::size_t n = static_cast<unsigned char>(ksc[at]) >= 0x80 && at + 1 < ksc.size() ? 2 : 1;
    std::string one;
    out += iconv_text("UTF-8", "EUC-KR", ksc.substr(at, n), one) ? one : "\xEF\xBF\xBD";
    at += n;
  }
  return out;
}

std::string korean_to_utf8(const char *text, const char *mode) {
  if (text == nullptr) return "";
  std::vector<char> ksc(4 * std::strlen(text) + 8);  // roomy: no letter form grows past twice its bytes in KS C 5601
  return ksc_to_utf8(convert_korean_code(ksc.data(), ksc.size(), mode, text));
}

}  // namespace vorlam
