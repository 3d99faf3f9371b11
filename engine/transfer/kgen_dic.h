// The Korean generation dictionaries: what generation and transfer need to
// know of a Korean word that the English side does not give, namely the
// irregular conjugation class of a verb stem, its negative and passive forms,
// derived forms (a noun's 하다 verb, an adjective's adverb), case frames,
// features and the position of an adverb.
//
// Six dictionaries, one per category (noun, pronoun, verb, particle,
// adjective, adverb), live as scrambled text in "mirvo-data", one entry a
// line, sorted by the key's working form (strcmp order, which puts ASCII keys
// before Korean ones); the data build refuses a file out of that order. An
// index of every hundredth key and of the last one is written to the
// "kg-index." files in image-making mode and kept in the memory image, six
// roots. A lookup finds the block of the key in the index, reads at most that
// block of its (mapped) dictionary and parses the line into the least
// recently used of 20 cached entries, one more root.
//
// A line: the key, then fields in any order (tokens as next_entry_token
// reads them; "_" inside Korean stands for a blank, "=" in D, N and P values
// for the key):
//   IT:CLASS   M:POS   N:negative   P:fword,predicate   P2:fword,predicate
//   F:{+NAME,-NAME,NAME}      D:{form/TAG,form/TAG}
//   FR:{[ (NP/fword) V{+NAME}/fword =],[...]}
// A field that would not fit its record field, an F name that is no feature
// of 500 to 612 and a line over kKgenLineMax bytes are refused by the data
// build (check_kgen_line); at lookup such a field is cut or skipped.
//
// The invariant of the cache: the head and the 20 entries form one chain,
// most recently used first, and `last` is its final entry. The derived
// morphemes and frames of an entry live in the per-sentence pool, so the
// cache is cleared (reset_dict_cache) at the start of every sentence and
// after every transferred root; an entry never outlives its sentence's pool.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <type_traits>

#include "engine/core/kstruct.h"
#include "engine/core/parse_node.h"

namespace vorlam {

struct treenode;

constexpr int kKgenKeySize = 64;      // key, terminator included
constexpr int kKgenIrregularSize = 46;
constexpr int kKgenMSize = 8;
constexpr int kKgenFormSize = 64;     // the negative form and each passive string
constexpr int kFrameFwordSize = 16;   // the particle of a frame slot
constexpr int kKgenLineMax = 2047;    // longest stored line, newline included
constexpr int kKgenIndexStep = 100;   // an index line for every hundredth entry
constexpr int kDictCacheSize = 20;    // parsed entries kept
constexpr int kKgenFeatureLast = 612; // F names are features 500..612
constexpr int kKgenDicCount = 6;

// GET_DIC_INFO's modes: the part of the entry the caller wants.
constexpr int kDicModeIrregular = 200;  // only this mode may answer without a dictionary
constexpr int kDicModeDerived = 201;
constexpr int kDicModeFrames = 202;
constexpr int kDicModeM = 203;
constexpr int kDicModeNegative = 204;
constexpr int kDicModePassive = 205;
constexpr int kDicModePassive2 = 206;
constexpr int kDicModePresence = 207;

// One slot of a dictionary frame.
struct FrameElement {
  int optional;                   // 1 for an element in parentheses
  int rpos;                       // RPOS bits (NP = NOUN|PRON, VP = VERB|ADJ ...)
  char fword[kFrameFwordSize];    // the particle of the slot (working form)
  treenode *node;                 // bound by the compiled rules' frame test; null here
  IndicBits plus, minus;
  FrameElement *next;
};
static_assert(std::is_trivially_copyable_v<FrameElement> && std::is_standard_layout_v<FrameElement>);

// One frame: its elements in order ("=", the predicate, is not stored).
struct DicFrame {
  FrameElement *elements;
  DicFrame *next;
};
static_assert(std::is_trivially_copyable_v<DicFrame> && std::is_standard_layout_v<DicFrame>);

// One parsed entry; also an element of the cache. Texts are in the working form.
struct KgenDicEntry {
  int found;                          // 1 when the dictionary had a line for the key
  char key[kKgenKeySize];
  int category;                       // SymbolTable category code
  char irregular[kKgenIrregularSize]; // IT: "BI", "R", ...
  MorphRec *derived;                  // D and the derivations by ending (per-sentence pool)
  DicFrame *frames;                   // FR (per-sentence pool)
  IndicBits plus, minus;              // F
  char m[kKgenMSize];                 // M: where an adverb stands ("S", "VP")
  char negative[kKgenFormSize];       // N
  char passive_fword[kKgenFormSize];  // P: the agent's particle
  char passive_pred[kKgenFormSize];   //    and the passive predicate
  char passive2_fword[kKgenFormSize]; // P2
  char passive2_pred[kKgenFormSize];
  KgenDicEntry *next, *prev;          // the cache chain
};
static_assert(std::is_trivially_copyable_v<KgenDicEntry> && std::is_standard_layout_v<KgenDicEntry>);

// The cache: a head record and kDictCacheSize entries chained behind it.
struct DictCache {
  KgenDicEntry *head;  // head->next is the most recently used entry
  KgenDicEntry *last;  // the least recently used entry, the next to be reused
};

// One cell of an index table. Cell 0 is the header: its offset holds the
// number n of index lines; cells 1 to n hold a key and the byte offset of
// its line, in dictionary order.
struct KgenIndexCell {
  char key[kKgenKeySize];
  std::int64_t offset;
};

// ---- state (static pool, restored from the image) ----
extern DictCache *kgen_cache;
// The index tables in the order nn, pn, vb, pst, adj, adv; null until loaded.
extern KgenIndexCell *kgen_dic_roots[kKgenDicCount];
// Lines read from the dictionaries by lookups since start (tests read it).
extern long kgen_lines_read;

// ---- the kgen step's loaders ----
// The head and 20 entries (1 root); in a normal start the restored entries
// are cleared. A failed allocation ends the process (exit code 1).
void build_dict_cache();
// The six index tables (6 roots). In image-making mode each dictionary's
// index file is written, read back and saved; a dictionary that cannot be
// opened or an index file that cannot be written is a StartupFailure
// ("SYSDIAG: cannot open file '<path>'.", exit code 1).
void load_kgen_dic_indexes();

// ---- lookups ----
// The entry of a stem or word (working form) in the dictionary of the
// category; never null. Mode 200 for a category of the VP class answers
// from the stem's ending when verb_root_class gives a class (a static
// pseudo-entry of which only `irregular` is set); every other case reads
// the dictionary through the cache. The entry stays valid until the next
// lookup that reuses it or the next reset_dict_cache.
KgenDicEntry *GET_DIC_INFO(const char *key, int category, int mode);
// 1 when the dictionary of the category holds the stem or word (working
// form).
int is_in_kgen_dic(const char *word, int category);
// The cached lookup behind GET_DIC_INFO. `buffer` receives the entry's line
// (working form; "" when not found); it holds kKgenLineMax + 1 bytes.
KgenDicEntry *lookup_kgen_dic(char *buffer, int category, const char *key);
// The irregular class that the stem's ending alone decides ("YEOI", "BI",
// "SI", "KEORAI", "NEORAI", "R", "EUI"), or null.
const char *verb_root_class(const char *stem);
// Clears every cached entry, keeping the chain.
void reset_dict_cache();

// ---- the pieces of a lookup ----
// The dictionary path and the index table of a category; 0 for a category
// without a dictionary.
int kgen_dic_of(int category, const char **path, KgenIndexCell **index);
// The byte range of the dictionary in which the key's line must lie, when
// there is one: returns 1 with [*start, *end] the offsets of the first and
// the last line to read; 0 when there is no table, the table is empty, or the
// key lies before the first or after the last index key.
int find_index_range(const KgenIndexCell *index, const char *key, std::int64_t *start, std::int64_t *end);
// Reads the lines that begin within [start, end] of the dictionary (mapped,
// scrambled) until one whose key equals `key`; copies that line (working
// form, without its newline) into text and returns 1; 0 with an empty text
// when none does or the file cannot be opened. A line over kKgenLineMax
// bytes is skipped whole.
int read_kgen_entry_text(const char *path, std::int64_t start, std::int64_t end, const char *key, char *text,
                         std::size_t size);
// Clears the entry but its chain links, stores key and category, adds the
// derivations by ending and, for a non-empty text, the fields of the line.
void parse_kgen_entry(KgenDicEntry *entry, const char *key, int category, const char *text);
// The derivations that the key's ending gives (a verb in 시키 is CAUSATIVE;
// an adjective in 하 without an adverb of its own gets one).
void derive_entry_forms(KgenDicEntry *entry);
// The next token of a line from *pos (see the file comment); 0 at the end.
// A token longer than size - 1 bytes is cut and *cut set to 1.
int next_entry_token(const char *line, std::size_t *pos, char *token, std::size_t size, int *cut);

// Checks one line (working form) as the data build does: 1 when every field
// is well-formed and fits its record field; 0 with the first fault in why.
int check_kgen_line(const char *line, char *why, std::size_t why_size);

// ---- index files ----
// Writes the index file of a dictionary: a first line of the count in a
// width of 28 characters, then "key offset" (the key in the letter code, each
// blank as "_") for entries 0, 100, 200 ... and for the last entry. A
// dictionary or index file that cannot be opened, or a line over
// kKgenLineMax bytes, is a StartupFailure (exit code 1). Returns 1.
int build_kgen_index(const char *dic_path, const char *index_path);
// Reads an index file into a new static table (cell 0 holds the number of
// cells read); null when it cannot be read or would not fit a static area.
KgenIndexCell *read_kgen_index(const char *index_path);

// ---- the kgen step's loaders of the dictionaries ----
void build_dict_cache();         // 1 root
void load_kgen_dic_indexes();    // 6 roots

// ---- dumps ----
void print_kgen_entry(std::FILE *out, const KgenDicEntry *entry);
void print_frame(std::FILE *out, const FrameElement *frame);
void print_dict_cache(std::FILE *out);

}  // namespace vorlam
