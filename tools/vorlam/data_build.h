// The data build: readable UTF-8 sources -> the engine's data root.
//
// People edit the data under data/ as UTF-8; the engine reads KS C 5601, the
// letter code, sorted and scrambled files. `build_data` turns a source tree
// into a complete data root with the engine's own converter, letter code and
// scrambler, so the two sides cannot drift apart. SRC/manifest.txt names every
// file with its encoding and options:
//
//   PATH ENCODING [OPTION]...      (blank lines and '#' lines are ignored)
//   encodings: ascii    plain ASCII, copied
//              ksc      UTF-8 converted to KS C 5601
//              letters  UTF-8 whose Hangul becomes runs of the letter code
//              dictionary  PATH is a folder of English-Korean dictionary
//                       sources, one folder per category (dict_build.h);
//                       every *.dic file in it is built, and a line that
//                       lists one of them on its own is taken as the
//                       declaration that the file belongs to the build
//   options:   scramble       write the scrambled twin ("X" + name) instead
//              sort           sort the lines by their bytes after conversion
//              comment=PFX    drop source lines that begin with PFX
//
// Every file under SRC except manifest.txt, README files and third_party/ must
// be listed (a dictionary folder lists the files in it). Output lines always end in a newline. Bad source is reported as
// "FILE:LINE: reason" and nothing is written to DST. The root is built in a
// fresh directory beside DST and moved into place only when complete; an
// existing DST is replaced only when an earlier build made it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/utf8_text.h"  // utf8_to_ksc, ksc_to_utf8

namespace vorlam {

// The file that marks a data root made by build_data.
constexpr char kDataRootMark[] = ".data-build";

// Builds DST from SRC. Returns 1, or 0 with the reasons in `errors`.
int build_data(const std::string &src, const std::string &dst, std::vector<std::string> &errors);

// UTF-8 -> the letter code (ASCII stays, Hangul letters and syllables become
// runs). Returns 1, or 0 with the reason. Needs the pair table.
int utf8_to_letters(const std::string &utf8, std::string &letters, std::string &error);

// Converts `in` line by line between UTF-8 and one of the codes: mode "-uX"
// from UTF-8 to X, "-Xu" from X to UTF-8 (X one of k, c, n, s). Returns 1, or
// 0 with "line N: reason" for the first line that cannot be converted.
int convert_stream(const std::string &mode, std::istream &in, std::ostream &out, std::string &error);

}  // namespace vorlam
