// The English-Korean dictionaries by category: what the dictionary of one
// category (nouns, verbs, adjectives, adverbs, the field dictionaries,
// prepositions, pronouns, the character dictionary, the user dictionary) says
// about one English word.
//
// The dictionaries are sorted text files in "mirvo-data": per letter and
// category "dicX.ext" (X the key's first letter lower-cased), and "dic.prn",
// "dic.prp", "dic.chr"; all scrambled and holding Korean in the letter code.
// The user dictionary is the plain KS C 5601 file that set_user_dic names.
// Every file is read through the data-file layer (data_file.h): mapped once,
// each lookup a scan in memory from the offset that the category's per-letter
// index (lex_tables.h) gives.
//
// An entry is a head line ("key" in quotes; <key> in the user dictionary) and
// the lines under it up to the next head line. A '#' line continues over the
// physical lines after it until one that begins (after blanks) with a double
// quote, '#', '*' or '/'; "//" cuts the rest of a logical line. Keys are
// compared byte by byte and case-sensitively; only the choice of file and
// index lower-cases the first letter.
//
// Invariant: every record of a lookup comes from the per-sentence pool and is
// gone after release_sent_pool(); nothing is written past a record's arrays:
// what a record cannot hold (a sixth item, an eleventh sub-meaning, a 33rd
// group, a pair head of 20 characters) is left out, and a line that cannot be
// read as its kind is skipped. The data build refuses all of these with the
// source file and line, so real data never has them.
#pragma once

#include <cstddef>

#include "engine/core/data_file.h"
#include "engine/core/dict_records.h"
#include "engine/core/parse_node.h"

namespace vorlam {

constexpr int kDicLineSize = 1024;        // bytes of a logical line, terminator included
constexpr int kUserDicPathSize = 256;     // bytes of the user dictionary's path
constexpr int kCharDicCategory = 1000;    // the character dictionary "dic.chr"
constexpr int kPrepFirstMax = 7;          // characters of a preposition frame's first token

// The user dictionary as set_user_dic last set it; "" until then.
extern char user_dic_path[kUserDicPathSize];
// The field dictionary in use, as set_field_code last set it (55 general,
// 11 politics, 22 computer ...); 0 until then.
extern int field_code;

// Field codes of the dictionaries.
constexpr int kFieldGeneral = 55;
constexpr int kFieldPolitics = 11;
constexpr int kFieldComputer = 22;
constexpr int kFieldEconomy = 33;
constexpr int kFieldSports = 44;

// The field dictionary's category for a noun (noun 1) or a verb (noun 0) under
// the field code; 0 for none.
int field_dic_category(int field, int noun);
// 1 when the category is the noun dictionary of some field.
int is_field_noun_category(int category);
// The field whose noun or verb dictionary the files of the extension hold
// ("vpo": politics); 0 for a general dictionary or an unknown extension.
int field_of_dic_extension(const char *extension);

// A scan through one dictionary file.
struct DicReader {
  const DataFile *file;
  std::size_t offset;  // where the next physical line begins
  long line;           // physical lines read so far (from offset 0: the user dictionary's line numbers)
};

// The entry of `word` in the dictionary of `category` (per-sentence pool), or
// null: no dictionary for the category, no file, a word that does not begin
// with a letter, no entry, a verb or adjective entry with an unknown mode
// line, a preposition entry without a '#' sense. A given `node` gets the
// indicator bits of the entry's '%' lines.
// A hyphenated noun that no file lists is composed from its parts
// (compose_hyphenated_noun).
DictEntry *lookup_word_dic(const char *word, int category, ParseNode *node);
// The same without the composition: the entry the file lists, or null.
DictEntry *lookup_listed_word(const char *word, int category, ParseNode *node);
// The entry of a hyphenated noun of two parts that no dictionary of the
// noun category (general or field) lists, composed from the parts' first
// meanings: a prefix (sub-folder 하위 폴더, multi-column 다중 열), a number
// before a noun of the counted kind (two-column 2열), a letter (y-axis Y 축)
// or a noun (type-declaration 유형 선언) before a noun; the head noun's '%'
// indicators go with it. A plural's singular is looked up as written first
// (the fixed term "semi-colon"). In a field dictionary an entry is made only
// when the field gives one of the parts its meaning, so that the field's
// sense replaces the general one. Null for any other word or category.
DictEntry *compose_hyphenated_noun(const char *word, int category, ParseNode *node);

// The sense of the entry of `word` in the dictionary of `category` whose
// head is the compound `words` (lower case, one blank between words; the
// '^' marks and the case of the head do not count), or `single` (the same
// compound with its last word in the singular) when that is not null. Null
// when the entry has no such sense.
const DictSense *compound_sense(const char *word, int category, const char *words, const char *single);

// ---- the user dictionary ----
// Held in memory as a whole and indexed by head word, since a file edited by
// hand need not be sorted (the first entry of a head word is the one found).

// Reads the file that user_dic_path names and indexes it; 1 when it was read,
// 0 (no entries) for an empty path or a file that cannot be read.
int load_user_dic();
// Reads the user dictionary again when user_dic_path, or the file's size or
// modification time, changed since it was read; a file that went away gives
// no entries. The sentence driver calls it once per sentence.
void refresh_user_dic();
// Places the reader after the head line of the word's entry (line numbers
// those of the file); 0 when the dictionary has no such head.
int find_user_dic_entry(const char *word, DicReader *in);

// ---- files ----

// Maps every dictionary file of the data root (the lex step does this at a
// start); afterwards a lookup never opens a file, and a dictionary that was
// missing at the start has no entries.
void open_word_dics();
// The extension of the category's files ("nn", "vb", ... "prp", "prn", "chr",
// "usr"); null for a category without a dictionary.
const char *dic_extension(int category);
// The file of the category for `word` into path (size bytes); 0 when the
// category has no dictionary or the path does not fit.
int dic_file_path(int category, const char *word, char *path, std::size_t size);
// Opens the category's file and places the reader at the offset where the
// scan for `word` starts; 0 when the file cannot be opened.
int open_word_dic(const char *word, int category, DicReader *in);
// The offset of the last index entry not greater than `word` in the index of
// the extension and the word's first letter; 0 (the start of the file) when
// there is no such index, it is empty, or the word sorts before its first or
// after its last entry.
long dic_index_offset(const char *word, const char *extension);

// The next logical line into buf (size bytes, emptied first); 0 at the end of
// the file. Scrambled dictionaries: '#' continuation and "//" cut. The user
// dictionary: one line converted from KS C 5601 to the letter code; a line
// that is not KS C 5601 is skipped with one message naming the file and line.
// Newlines become blanks. A physical line longer than the buffer is cut and
// its rest dropped.
int read_dic_line(char *buf, std::size_t size, DicReader *in, int category);

// ---- entry parsers: read the lines after the head line up to the next head ----
int parse_dic_entry(DicReader *in, DictEntry *entry, ParseNode *node);   // nouns, adverbs, fields, chr
int parse_pron_entry(DicReader *in, DictEntry *entry, ParseNode *node);
int parse_verb_entry(DicReader *in, DictEntry *entry, ParseNode *node);  // 0 for an unknown mode line
int parse_adj_entry(DicReader *in, DictEntry *entry, ParseNode *node);   // 0 for an unknown mode line
int parse_user_dic_entry(DicReader *in, DictEntry *entry);
// The preposition entry of `word` from the lines after its head line.
PrepEntry *lookup_prep_dic(const char *word, DicReader *in);
int parse_prep_entry(DicReader *in, PrepEntry *entry);

// ---- line parsers (lines in the letter code) ----

// A '#' line: null for an empty line or one without ':'.
DictSense *parse_sense_line(const char *line);
// head := the text before the first ':' (after blanks and '#'), items := the
// text after it, both trimmed; 0 without ':'.
int split_sense_line(const char *line, char *head, std::size_t head_size, char *items, std::size_t items_size);
// The '*' meaning line as sub-meaning k of the sense; 0 (nothing stored) when
// k is past the record or the line has nothing after its first token.
int parse_sub_meaning_line(int k, const char *line, DictSense *sense);
// "* HEAD (word korean...) ...": null without a head or with more groups than
// a record holds.
DictFrame *parse_frame_line(const char *line);
DictFrame *parse_adv_frame_line(const char *line);  // "* HEAD (word word ...)"
// The same for a pair line; also null for a head of kPairHeadSize or more characters.
DictPairLine *parse_pair_line(const char *line);
// "FIRST HEAD (first group) (second group)": null without a head, with a
// first token longer than kPrepFirstMax, without both groups, or with more
// words in a group than a record holds.
PrepFrame *parse_prep_frame_line(const char *line);
// Splits a group's words: the first and every later word that begins with a
// letter to english, words that begin a Korean run (or '{') to korean; the
// first word of another kind ends the split.
void split_pair_words(const char *group, char *english, std::size_t english_size, char *korean,
                      std::size_t korean_size);
// 1 for a pair line (its second word begins with '('), 2 for a meaning line.
int star_line_kind(const char *line);
// Sets on node every indicator named on the line; returns 1.
int set_indicators_from_line(const char *line, ParseNode *node);
// The key of a head line: between the first double quote and the next (the
// user dictionary: between '<' and '>').
void quoted_head(const char *line, char *key, std::size_t size);
void angle_head(const char *line, char *key, std::size_t size);

// out := the first blank-separated word of text (leading blanks skipped);
// text := the rest after that word's blank ("" for a one-word text).
void take_first_word(char *text, char *out, std::size_t out_size);

}  // namespace vorlam
