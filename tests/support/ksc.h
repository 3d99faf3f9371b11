// KS C 5601 text for tests, made from UTF-8 by the C library's converter, so
// that no Korean byte is typed by hand.
#pragma once

#include <iconv.h>

#include <cstdlib>
#include <string>

namespace vorlam_test {

// The KS C 5601 (EUC-KR) form of a UTF-8 text; aborts when it has none.
inline std::string ksc(const std::string &utf8) {
  iconv_t cd = iconv_open("EUC-KR", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) std::abort();
  std::string in = utf8, out(utf8.size() * 2 + 1, '\0');
  char *src = in.data(), *dst = out.data();
  std::size_t src_left = in.size(), dst_left = out.size();
  if (iconv(cd, &src, &src_left, &dst, &dst_left) == static_cast<std::size_t>(-1)) std::abort();
  iconv_close(cd);
  out.resize(out.size() - dst_left);
  return out;
}

}  // namespace vorlam_test
