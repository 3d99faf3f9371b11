#include "engine/lexicon/hierarchy.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/image.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"

namespace vorlam {

namespace {

constexpr std::size_t kKeySize = 256;  // longest key looked up, with its terminator

// A line of a sorted file: [start, end), end at its newline or the file's end.
struct LineSpan {
  std::size_t start, end;
};

std::size_t line_end(const DataFile *f, std::size_t at) {
  while (at < f->size && data_byte(f, at) != '\n') ++at;
  return at;
}

std::size_t line_start(const DataFile *f, std::size_t at) {
  while (at > 0 && data_byte(f, at - 1) != '\n') --at;
  return at;
}

// Compares key with the line's key, which ends at the first byte of `stops`
// (or the line's end); byte order, like strcmp.
int compare_line_key(const DataFile *f, std::size_t at, std::size_t end, const char *key, const char *stops) {
  for (std::size_t i = 0;; ++i) {
    int c = at + i < end ? data_byte(f, at + i) : '\n';
    bool line_key_ends = c == '\n' || std::strchr(stops, c) != nullptr;
    unsigned char k = static_cast<unsigned char>(key[i]);
    if (k == '\0') return line_key_ends ? 0 : -1;
    if (line_key_ends) return 1;
    if (k != c) return k < c ? -1 : 1;
  }
}

// Finds the line whose key is `key` among the lines after the first (which is
// never matched). The search bisects byte offsets and steps back to the start
// of the line it lands in, so the first and the last key are found like any
// other. Returns 1 and the line, or 0.
int find_sorted_line(const DataFile *f, const char *key, const char *stops, LineSpan &found) {
  if (f == nullptr || f->size < 2) return 0;
  std::size_t first_end = line_end(f, 0);
  if (first_end >= f->size) return 0;  // only the first line
  std::size_t lo = first_end + 1, hi = f->size;  // lines starting in [lo, hi) remain
  while (lo < hi) {
    std::size_t at = line_start(f, lo + (hi - lo) / 2);
    if (at < lo) at = lo;
    std::size_t end = line_end(f, at);
    int order = compare_line_key(f, at, end, key, stops);
    if (order == 0) {
      found = {at, end};
      return 1;
    }
    if (order > 0) {
      lo = end + 1;
    } else {
      hi = at;
    }
  }
  return 0;
}

const DataFile *hier_file(char letter) {
  const char *name = letter == 'n' ? "hier.nn" : "hier.vb";
  return open_data_file_once(join_path(dir_data_hier, name).c_str(), 0);
}

// The key as the files write it: blanks as '_', cut to the key buffer.
void file_key(char (&key)[kKeySize], const char *word) {
  copy_field(key, word);
  for (char *p = key; *p; ++p)
    if (*p == ' ') *p = '_';
}

// The codes of a found line, each prepended, so the list runs in the reverse
// of the line's order; `copy` and `cell` allocate in one pool or the other.
template <class NewCell, class CopyText>
HierCell *codes_of_line(const DataFile *f, const LineSpan &line, NewCell new_cell, CopyText copy) {
  HierCell *list = nullptr;
  std::size_t at = line.start;
  while (at < line.end && data_byte(f, at) != ' ') ++at;  // the key
  std::string code;
  for (; at <= line.end; ++at) {
    int c = at < line.end ? data_byte(f, at) : ' ';
    if (c != ' ' && c != '\r') {
      code.push_back(static_cast<char>(c));
      continue;
    }
    if (code.empty()) continue;
    HierCell *cell = new_cell();
    cell->code = copy(code.c_str());
    cell->next = list;
    list = cell;
    code.clear();
  }
  return list;
}

template <class NewCell, class CopyText>
HierCell *lookup_codes(const char *word, char letter, NewCell new_cell, CopyText copy) {
  if (word == nullptr || std::strchr("nvsr", letter) == nullptr || letter == '\0') return nullptr;
  const DataFile *f = hier_file(letter);
  if (f == nullptr) return nullptr;
  char key[kKeySize];
  file_key(key, std::strcmp(word, "who") == 0 ? "person" : std::strcmp(word, "what") == 0 ? "thing" : word);
  LineSpan line;
  if (!find_sorted_line(f, key, " ", line)) {
    // A name the hierarchy lacks is known by the class word of its classes.
    int bits = lookup_prop_dic(word);
    if (bits == 0 || !prop_class_word(key, bits) || !find_sorted_line(f, key, " ", line)) return nullptr;
  }
  return codes_of_line(f, line, new_cell, copy);
}

HierCell *new_sent_cell() { return sent_new<HierCell>(); }

HierCell *new_static_cell() { return static_new<HierCell>(&HierCell::code, &HierCell::next); }

char *copy_sent(const char *text) { return sent_copy_text(text); }

char *copy_static(const char *text) { return static_copy_text(text); }

// The numbers of a code, as texts between dots.
int code_levels(const char *code, const char *levels[], std::size_t lengths[], int max) {
  int n = 0;
  const char *p = code;
  while (*p && n < max) {
    const char *dot = std::strchr(p, '.');
    std::size_t len = dot ? static_cast<std::size_t>(dot - p) : std::strlen(p);
    levels[n] = p;
    lengths[n++] = len;
    if (!dot) break;
    p = dot + 1;
  }
  return n;
}

// The weights of the separators in one code's rest: w, w/10, ...
double rest_weight(double w, int separators) {
  double sum = 0;
  for (int i = 0; i < separators; ++i, w *= 0.1) sum += w;
  return sum;
}

// Separators of one code's rest after k shared levels: the one before level
// k + 1 belongs to the shared part when the other code goes on past k too.
int rest_separators(int own_levels, int other_levels, int k) {
  if (own_levels == k) return 0;
  return other_levels > k ? own_levels - k - 1 : own_levels - k;
}

// The log-distance sum over every pair of the two code lists.
double pair_distance(const HierCell *list1, const HierCell *list2) {
  double sum = 0, least = 2.0;
  int pairs = 0;
  for (const HierCell *a = list1; a != nullptr; a = a->next) {
    for (const HierCell *b = list2; b != nullptr; b = b->next) {
      double d = hier_code_distance(a->code, b->code);
      double v = std::log10(d == 0 ? 1e-06 : d);
      sum += v;
      if (v < least) least = v;
      ++pairs;
    }
  }
  return (sum + 3 * least) / (pairs + 3);
}

}  // namespace

HierCell *lookup_hier(const char *word, char letter) { return lookup_codes(word, letter, new_sent_cell, copy_sent); }

HierCell *lookup_hier_static(const char *word, char letter) {
  return lookup_codes(word, letter, new_static_cell, copy_static);
}

HierCell *lookup_hier_nn(const char *word) {
  if (word == nullptr) return nullptr;
  const DataFile *f = hier_file('n');
  char key[kKeySize];
  copy_field(key, word);
  LineSpan line;
  if (f == nullptr || !find_sorted_line(f, key, " ", line)) return nullptr;
  return codes_of_line(f, line, new_sent_cell, copy_sent);
}

double hier_code_distance(const char *a, const char *b) {
  constexpr int kMaxLevels = 64;  // deeper than any path of the hierarchies
  const char *la[kMaxLevels], *lb[kMaxLevels];
  std::size_t na[kMaxLevels], nb[kMaxLevels];
  int ma = code_levels(a, la, na, kMaxLevels), mb = code_levels(b, lb, nb, kMaxLevels);
  int k = 0;
  while (k < ma && k < mb && na[k] == nb[k] && std::memcmp(la[k], lb[k], na[k]) == 0) ++k;
  if (k == 0) return 50.0;
  double w = 1000.0;
  for (int i = 0; i < k; ++i) w *= 0.1;
  return rest_weight(w, rest_separators(ma, mb, k)) + rest_weight(w, rest_separators(mb, ma, k));
}

double semantic_distance(const char *word1, const char *word2, const HierCell *list) {
  if (std::strcmp(word1, word2) == 0) return -6.0;
  // The caller compares verbs, so their codes come from the verb hierarchy.
  const HierCell *list1 = *word1 ? lookup_hier(word1, 'v') : list;
  const HierCell *list2 = *word2 ? lookup_hier(word2, 'v') : list;
  return pair_distance(list1, list2);
}

double hier_distance(const char *word1, const HierCell *list1, const char *word2, const HierCell *list2) {
  if (std::strcmp(word1, word2) == 0) return -6.0;
  return pair_distance(list1, list2);
}

// ---- proper nouns ----

int prop_class_bit(const char *name) {
  static const struct {
    const char *name;
    int bit;
  } kClasses[] = {
      {"HUMAN", kPropHuman},   {"ANIMAL", kPropAnimal},   {"MALE", kPropMale},       {"FEMALE", kPropFemale},
      {"CITY", kPropCity},     {"NATION", kPropNation},   {"MOUNT", kPropMount},     {"RIVER", kPropRiver},
      {"GEONAME", kPropGeoname}, {"ORGNZ", kPropOrganization}, {"EVENT", kPropEvent}, {"BUILDING", kPropBuilding},
  };
  for (const auto &c : kClasses)
    if (std::strcmp(name, c.name) == 0) return c.bit;
  return 0;
}

void open_name_files() {
  hier_file('n');
  hier_file('v');
  open_data_file_once(path_prop_dic.c_str(), 0);
}

int lookup_prop_dic(const char *word) {
  if (word == nullptr || word[0] < 'A' || word[0] > 'Z') return 0;
  const DataFile *f = open_data_file_once(path_prop_dic.c_str(), 0);
  char key[kKeySize];
  file_key(key, word);
  LineSpan line;
  if (f == nullptr || !find_sorted_line(f, key, " :", line)) return 0;
  int bits = 0;
  std::string name;
  std::size_t at = line.start;
  while (at < line.end && data_byte(f, at) != ' ' && data_byte(f, at) != ':') ++at;  // the name
  for (; at <= line.end; ++at) {
    int c = at < line.end ? data_byte(f, at) : ' ';
    if (c != ' ' && c != ':' && c != '\r') {
      name.push_back(static_cast<char>(c));
      continue;
    }
    if (!name.empty()) bits |= prop_class_bit(name.c_str());
    name.clear();
  }
  return bits;
}

int has_prop_class(const char *word, int mask) { return (lookup_prop_dic(word) & mask) != 0; }

const char *prop_class_text(int bits) {
  if (bits & kPropAnimal) return bits & kPropHuman ? "human" : bits & kPropMale ? "male" : "animal";
  if (!(bits & kPropGeoname)) {
    if (bits & kPropOrganization) return "organization";
    if (bits & kPropEvent) return "game";
    if (bits & kPropBuilding) return "building";
    return nullptr;
  }
  if (bits & kPropMount) return "mount";
  if (bits & kPropRiver) return "river";
  if (bits & kPropCity) return "city";
  if (bits & kPropNation) return "nation";
  return "geographical_area";
}

int prop_class_word(char *word, std::size_t size, int bits) {
  const char *text = prop_class_text(bits);
  if (text == nullptr || std::strlen(text) >= size) return 0;  // a cut class word would name another key
  copy_field(word, size, text);
  return 1;
}

}  // namespace vorlam
