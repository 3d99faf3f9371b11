// The dictionary part of the data build: the English-Korean dictionary
// sources under SRC/dict/<category>/*.dic (UTF-8, one entry block per head
// line "key") become the engine's sorted, scrambled files in the letter code:
// per category and first letter "dicX.ext" with its index "indexX.ext" for
// the letters the engine loads an index for, and the one-file dictionaries
// "dic.prn", "dic.prp" and "dic.chr".
//
// Every limit of the engine's reader is checked here, so that no lookup meets
// a line it has to skip: a bad line stops the build as "FILE:LINE: reason".
#pragma once

#include <string>
#include <vector>

namespace vorlam {

// One file of the data root that the dictionary build makes.
struct BuiltFile {
  std::string path;      // relative to the data root ("mirvo-data/dica.nn")
  std::string contents;  // plain contents
  bool scramble;         // written as the scrambled twin
};

// Builds the dictionaries of every category folder under src_dir (the
// folder's name is the category's extension). Returns 1, or 0 with the
// reasons appended to errors. Needs the pair table (kg_code_table).
int build_dictionaries(const std::string &src_dir, std::vector<BuiltFile> &files, std::vector<std::string> &errors);

}  // namespace vorlam
