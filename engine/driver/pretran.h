// The pre-translation table: short fixed phrases of web pages (menu items,
// headings, buttons, greetings) translated by lookup instead of analysis.
//
// The table is read from "pretran.dic" in the data-file directory in
// image-making mode and restored from the memory image in a normal start.
// Each line of the file is a phrase, " : " and its KS C 5601 translation; the
// data build sorts the lines by their bytes, so the entries ascend by their
// first word and a lookup stops at the first entry whose first word sorts
// after the part's. A part matches an entry when it has exactly the entry's
// words, each of the part's words lower-cased and cut at its first '.'
// ("Contact Us." matches "contact us").
//
// Invariant: every phrase and translation fits its field with its
// terminating zero (a line that would not fit is refused when the image is
// made), so nothing ever reads past a field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vorlam {

constexpr std::size_t kSentenceKeySize = 32;    // bytes of a phrase, terminator included
constexpr std::size_t kSentenceValueSize = 64;  // bytes of a translation, terminator included
constexpr std::size_t kSentenceLineMax = 511;   // longest line of "pretran.dic", in characters

// One entry of the table, in the static pool.
struct SentenceEntry {
  std::int32_t flag;              // 1 for an entry, 0 for the end record
  char key[kSentenceKeySize];     // the phrase, lower case
  char value[kSentenceValueSize]; // its translation, KS C 5601
};

// The root: one pointer per entry in file order and one more to the end
// record, all in the static pool; null before the parse step ran.
extern SentenceEntry **sentence_table;

// Builds the table from a file in the layout of "pretran.dic". A file that
// cannot be opened gives "pre translation file is not found\n" on standard
// error and a table of the end record alone. A line without " : " between a
// phrase and a translation, or whose phrase or translation does not fit its
// field, is a fatal start-up failure naming the file and the line (exit code 1).
SentenceEntry **read_sentence_table(const char *path);

// The parse step's loader of the table (one root).
void load_sentence_table();

// Splits one line (without its line end) at its first ':', which must have a
// blank on each side: key := what stands before " : ", value := what follows
// it. Returns 1, or 0 (and leaves key and value empty) when the line has no
// such ':' or either side is empty.
int split_sentence_line(const std::string &line, std::string &key, std::string &value);

// A new entry of the static pool from a line read by `in`; a bad line is a
// fatal start-up failure naming the file and line.
struct LineReader;
SentenceEntry *make_sentence_entry(const LineReader &in);

// The element texts of a text compiled as a pattern (mode 0): its words as
// the pattern compiler divides them. Needs the per-sentence pool.
std::vector<std::string> pattern_element_texts(const char *text);

// Compares a part of n words with the words of an entry: 1 when the entry has
// exactly n words and each equals the part's word lower-cased and cut at its
// first '.'; otherwise -1 when the part's first word (so prepared) sorts
// before the entry's first word in byte order (no later entry can match),
// else 0.
int compare_sentence_entry(int n, const std::vector<std::string> &part_words,
                           const std::vector<std::string> &entry_words);

// 1 and out := the translation (cut to out_size - 1 bytes at a character
// boundary) when the part matches an entry of sentence_table; else 0 and out
// is not touched. An empty table or a part without words finds nothing.
int lookup_sentence_table(const char *part, char *out, std::size_t out_size);

}  // namespace vorlam
