// KS C 5601 text for tests, made from UTF-8 by the platform's converter, so
// that no Korean byte is typed by hand.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace vorlam_test {

// The KS C 5601 (EUC-KR) form of a UTF-8 text; a text that has none fails
// the test.
inline std::string ksc(const std::string &utf8) {
  iconv_t cd = iconv_open("EUC-KR", "UTF-8");
  std::string out(utf8.size() * 2 + 4, '\0');
  char *in = const_cast<char *>(utf8.data());
  char *o = out.data();
  std::size_t in_left = utf8.size(), out_left = out.size();
  std::size_t r = iconv(cd, &in, &in_left, &o, &out_left);
  iconv_close(cd);
  EXPECT_NE(r, static_cast<std::size_t>(-1)) << utf8;
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace vorlam_test
