// The check files of the data (data/prep/check.txt, data/conditions/check.txt):
// one case a line, three fields separated by TABs; blank lines and lines
// beginning with '#' are skipped.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vorlam_test {

struct CheckFileLine {
  int number;
  std::string sentence, key, expect;
};

// The lines of the file at `path`; a line with an empty field is a failure
// that names `shown` (the file as the data names it) and the line, with the
// expected `shape`.
inline std::vector<CheckFileLine> read_check_file(const std::string &path, const std::string &shown,
                                                  const std::string &shape) {
  std::vector<CheckFileLine> lines;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path << ": cannot read";
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream fields(line);
    CheckFileLine c{number, "", "", ""};
    std::getline(fields, c.sentence, '\t');
    std::getline(fields, c.key, '\t');
    std::getline(fields, c.expect);
    if (c.sentence.empty() || c.key.empty() || c.expect.empty()) {
      ADD_FAILURE() << shown << ":" << number << ": expected \"" << shape << "\"";
      continue;
    }
    lines.push_back(c);
  }
  return lines;
}

}  // namespace vorlam_test
