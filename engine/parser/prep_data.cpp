/*
 * Fills three global tables with preposition data and turns a preposition or a letter pair into
 * the index that reads them. Each loader first asks for its table from the memory image; failing
 * that, it parses text files line by line, copies the pieces into the static pool, links them in,
 * and hands the finished table over for saving. prep_index and letter_pair_slot are used both
 * while loading and by the attachment scoring, so the two sides agree on where an entry lives. The
 * tables are indexed without a null test, so load_prep has to run before scoring or dumping.
 */
#include "engine/parser/prep_data.h"

#include <cassert>
#include <cstring>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/image.h"
#include "engine/core/line_reader.h"
#include "engine/core/text.h"
#include "engine/lexicon/hierarchy.h"

namespace vorlam {

// The place in this array is the row number in all three tables, and a restored image holds rows
// numbered by the array it was built with. Reordering or inserting a name therefore calls for a
// newly made image. Words of a compound are joined by an underscore, and prep_index compares the
// whole spelling with case.
const char *const kPrepositions[kPrepCount] = {
    "aboard",      "about",       "above",       "across",        "after",       "against",      "along",
    "along_with",  "alongside",   "amid",        "among",         "around",      "as",           "aside",
    "aside_from",  "at",          "because_of",  "before",        "behind",      "below",        "beneath",
    "beside",      "besides",     "between",     "beyond",        "but",         "but_for",      "by",
    "despite",     "down",        "due_to",      "during",        "except",      "except_for",   "following",
    "for",         "from",        "from_among",  "from_behind",   "from_under",  "in",           "in_front_of",
    "in_place_of", "inside",      "instead_of",  "into",          "just_as",     "just_before",  "like",
    "near",        "of",          "off",         "on",            "onto",        "opposite",     "out",
    "out_of",      "outside",     "over",        "past",          "per",         "plus",         "rather_than",
    "regarding",   "regardless_of", "round",     "save",          "since",       "such_as",      "than",
    "through",     "throughout",  "till",        "to",            "together_with", "toward",     "under",
    "unlike",      "until",       "up",          "up_to",         "upon",        "via",          "vs",
    "with",        "within",      "without",
};

PrepDefault *prep_default_table = nullptr;
PrepRule **prep_rule_table = nullptr;
PrepUsageSet *prep_ue_table = nullptr;

namespace {

// Must follow the numbering of letter_pair_slot: "sv" stands at 1 * 3 + 2 = 5. Used for the dump
// alone.
constexpr const char *kPairNames[kLetterPairCount] = {"nn", "nr", "nv", "sn", "sr", "sv", "vn", "vr", "vv"};

// Prepositions whose files have shortened stems.
struct Stem {
  const char *prep, *stem;
};
// The two stem lists differ: "because_of", "except_for" and "in_place_of" are shortened for usage
// files only, so the same preposition reads "beca_of.ue" but "because_of.rul".
constexpr Stem kUeStems[] = {{"alongside", "alongsid"},   {"because_of", "beca_of"},  {"except_for", "exc_for"},
                             {"from_among", "from_amo"},  {"from_behind", "from_beh"}, {"from_under", "from_und"},
                             {"in_place_of", "in_place"}, {"throughout", "thruout"}};
constexpr Stem kRulStems[] = {{"alongside", "alongsid"},  {"from_among", "from_amo"}, {"from_behind", "from_beh"},
                              {"from_under", "from_und"}, {"throughout", "thruout"}};

// The full name serves as the stem unless the list replaces it: "throughout" with "ue" gives
// "thruout.ue". The other spellings that prep_index accepts pass the assert too, but are not
// turned into their kPrepositions form here.
template <std::size_t N> std::string prep_file_path(const char *prep, const Stem (&stems)[N], const char *extension) {
  assert(prep_index(prep) >= 0);
  std::string stem = prep;
  for (const Stem &s : stems)
    if (std::strcmp(prep, s.prep) == 0) stem = s.stem;
  return join_path(dir_prep_pinfo, stem + "." + extension);
}

int is_blank_or(char c, char end) { return c == ' ' || c == '\t' || c == end; }

// Copies [from, to) trimmed into dst; 0 when it does not fit.
int copy_trimmed(char *dst, std::size_t size, const char *from, const char *to) {
  // The range has no terminator of its own, hence the temporary string. The fit is judged before
  // trimming, so surrounding blanks count against the size.
  int fits = copy_field(dst, size, std::string(from, to).c_str());
  trim_blanks(dst);
  return fits;
}

// At "(letter...)": the letter is the first character up to the next ")" or
// blank (0 when there is none); returns the position after that ")" or blank.
const char *read_letter(const char *p, int *letter) {
  *letter = is_blank_or(*p, ')') || *p == '\0' ? 0 : static_cast<unsigned char>(*p);
  p += std::strcspn(p, ") \t");
  // At the end of the line the pointer stays on the terminator, so the caller's next scan sees an
  // empty string instead of running past it.
  return *p == '\0' ? p : p + 1;
}

// Reads the lines of one usage or rule file and hands each line's fields to
// `add`; a line that breaks the layout stops the image.
template <class Add> void read_prep_file(const std::string &path, std::FILE *file, Add add) {
  OpenFile f(file);
  LineReader in(path.c_str(), file, kPrepLineMax);
  // Each field is a piece of one line, so a buffer of the line limit plus a terminator holds
  // whatever a line within that limit can contain.
  std::vector<char> first(kPrepLineMax + 1), second(kPrepLineMax + 1), text(kPrepLineMax + 1);
  while (in.next()) {
    if (is_blank(in.line.c_str())) continue;
    int first_letter, second_letter;
    if (!parse_prep_line(in.line.c_str(), first.data(), &first_letter, second.data(), &second_letter, text.data(),
                         text.size()))
      in.fail("should read \"first(letter) preposition second(letter) (text)\"");
    int slot = letter_pair_slot(first_letter, second_letter);
    // The lines below rely on fail not returning: a slot of -1 would index before the start of a
    // pair array. Rule files get this check as well, although their loader ignores the slot.
    if (slot < 0) in.fail("has letters that form none of the pairs nn nr nv sn sr sv vn vr vv");
    add(slot, first.data(), first_letter, second.data(), second_letter, text.data());
  }
}

// A quoted line selects the record that the following "$" and "*" lines fill, until the next
// quoted line. After "of" in quotes, "$ n" sets that record's kind to noun and "* n r x" stores
// "x" in its slot 1. Naming a preposition again continues its record without clearing it.
void read_default_file(LineReader &in) {
  int current = -1;
  while (in.next()) {
    const std::string &line = in.line;
    if (line.empty()) continue;
    if (line[0] == '"') {
      std::string name = line;
      // The name is edited in place through a raw pointer, which leaves the string's own length
      // unchanged; that is why it is read through c_str() below.
      quote_contents(name.data());
      current = prep_index(name.c_str());
      if (current < 0) in.fail(std::string("names \"").append(name.c_str()) + "\", which is none of the 87 prepositions");
      continue;
    }
    if (line[0] != '*' && line[0] != '$') continue;  // other lines carry nothing
    if (current < 0) in.fail("comes before the first preposition line");
    PrepDefault &entry = prep_default_table[current];
    if (line[0] == '$') {
      // The kind letter is taken from index 2 exactly, so "$ n" with its three characters is the
      // shortest line accepted.
      if (line.size() < 3) in.fail("should read \"$ k\" with the kind letter n, v or s");
      entry.kind = line[2] == 'n' ? kPrepKindNoun : line[2] == 'v' ? kPrepKindVerb : kPrepKindClause;
      continue;
    }
    int first_letter, second_letter;
    std::string text;
    if (!parse_default_line(line.c_str(), &first_letter, &second_letter, text))
      in.fail("should read \"* first second text\"");
    int slot = letter_pair_slot(first_letter, second_letter);
    if (slot < 0) in.fail("has letters that form none of the pairs nn nr nv sn sr sv vn vr vv");
    // The address of this slot was recorded when the table was allocated, so storing the pointer
    // is enough here.
    entry.text[slot] = static_copy_text(text.c_str());  // a later line for the pair replaces the earlier
  }
}

}  // namespace

// A linear search, then one for the other spellings. The recursion goes one level deep because
// each target below is itself in kPrepositions: "amongst" becomes "among", index 10. A spelling
// added here needs such a target too.
int prep_index(const char *prep) {
  for (int i = 0; i < kPrepCount; ++i)
    if (std::strcmp(prep, kPrepositions[i]) == 0) return i;
  // Other spellings of a preposition, which the dictionary gives as words of
  // their own, share its data.
  static const struct {
    const char *spelling, *preposition;
  } kSpellings[] = {
      {"towards", "toward"}, {"amongst", "among"}, {"amidst", "amid"}, {"from_amongst", "from_among"},
      {"versus", "vs"},     {"unto", "to"},        {"nearer", "near"},
  };
  for (const auto &s : kSpellings)
    if (std::strcmp(prep, s.spelling) == 0) return prep_index(s.preposition);
  return -1;
}

int letter_pair_slot(int first_letter, int second_letter) {
  static const char kFirst[] = "nsv", kSecond[] = "nrv";
  // strchr also finds the terminator, so a letter of 0 is kept out first; otherwise ('n', 0) would
  // give 0 * 3 + 3 = 3, the slot of "sn". A proper pair such as ('v', 'r') gives 2 * 3 + 1 = 7.
  const char *f = first_letter != 0 ? std::strchr(kFirst, first_letter) : nullptr;
  const char *s = second_letter != 0 ? std::strchr(kSecond, second_letter) : nullptr;
  if (f == nullptr || s == nullptr) return -1;
  return static_cast<int>(f - kFirst) * 3 + static_cast<int>(s - kSecond);
}

std::string prep_ue_path(const char *prep) { return prep_file_path(prep, kUeStems, "ue"); }
std::string prep_rul_path(const char *prep) { return prep_file_path(prep, kRulStems, "rul"); }
std::FILE *open_prep_ue_file(const char *prep) { return std::fopen(prep_ue_path(prep).c_str(), "r"); }
std::FILE *open_prep_rul_file(const char *prep) { return std::fopen(prep_rul_path(prep).c_str(), "r"); }

// Walks the line once from left to right. In "go(v) to school(n) (x)" the first "(" ends "go", the
// letter is v, "to" is skipped, the next "(" ends "school" with letter n, and the rest yields "x".
// A missing letter does not stop the walk; the test at the end refuses the line.
int parse_prep_line(const char *line, char *first, int *first_letter, char *second, int *second_letter, char *text,
                    std::size_t size) {
  // Cleared before the first return, so a refused line leaves no values from the line before in
  // the reused buffers.
  first[0] = second[0] = text[0] = '\0';
  *first_letter = *second_letter = 0;
  const char *open = std::strchr(line, '(');
  if (open == nullptr) return 0;
  if (!copy_trimmed(first, size, line, open)) return 0;
  const char *p = read_letter(open + 1, first_letter);
  // The preposition itself: one blank-separated token, skipped.
  p += std::strspn(p, " \t");
  // The token is not compared with the preposition whose file is being read.
  p += std::strcspn(p, " \t");
  p += std::strspn(p, " \t");
  open = std::strchr(p, '(');
  if (open == nullptr) return 0;
  if (!copy_trimmed(second, size, p, open)) return 0;
  p = read_letter(open + 1, second_letter);
  // The whole remainder, parentheses included, has to fit before paren_contents cuts it down in
  // place.
  if (!copy_field(text, size, p)) return 0;
  paren_contents(text);
  return first[0] != '\0' && *first_letter != 0 && second[0] != '\0' && *second_letter != 0 && text[0] != '\0';
}

int parse_default_line(const char *line, int *first_letter, int *second_letter, std::string &text) {
  const char *p = line;
  int letters[2] = {0, 0};
  p += std::strcspn(p, " \t");  // the "*"
  for (int &letter : letters) {
    p += std::strspn(p, " \t");
    if (*p == '\0') return 0;
    letter = static_cast<unsigned char>(*p);
    p += std::strcspn(p, " \t");
  }
  *first_letter = letters[0];
  *second_letter = letters[1];
  // Only one blank is dropped before the text, so further blanks stay part of it: with two blanks
  // after the second letter the text begins with a blank. A line that ends at that letter, or at
  // the blank after it, is refused.
  if (*p == '\0' || p[1] == '\0') return 0;
  text = p + 1;
  return 1;
}

PrepUsage *make_ue_entry(PrepUsage *list, const char *first, int first_letter, const char *second,
                         int second_letter, const char *text) {
  // The listed members are the pointers to be registered, so a pointer field added to PrepUsage
  // has to be named here as well.
  PrepUsage *entry = static_new<PrepUsage>(&PrepUsage::first_word, &PrepUsage::second_word, &PrepUsage::first_hier,
                                           &PrepUsage::second_hier, &PrepUsage::text, &PrepUsage::next);
  entry->first_word = static_copy_text(first);
  entry->second_word = static_copy_text(second);
  // Looking up the codes once at load time leaves pp_attachment_score to look up only the two
  // words of the sentence.
  entry->first_hier = lookup_hier_static(first, static_cast<char>(first_letter));
  entry->second_hier = lookup_hier_static(second, static_cast<char>(second_letter));
  entry->text = static_copy_text(text);
  // Putting entries in front reverses the file order. As the scoring loop lets a later list entry
  // win a tie, the example that stands earlier in the file wins among equal distances.
  entry->next = list;
  return entry;
}

PrepRule *make_rul_entry(PrepRule *list, const char *first, int first_letter, const char *second, int second_letter,
                         const char *text) {
  PrepRule *entry = static_new<PrepRule>(&PrepRule::first_word, &PrepRule::second_word, &PrepRule::text,
                                         &PrepRule::next);
  entry->first_word = static_copy_text(first);
  // The letters are kept in the entry because the rules of a preposition form one list for all
  // pairs; rule_applies compares them before the words.
  entry->first_letter = first_letter;
  entry->second_word = static_copy_text(second);
  entry->second_letter = second_letter;
  entry->text = static_copy_text(text);
  // find_prep_rule stops at the first match, so when several rules fit, the one latest in the file
  // decides.
  entry->next = list;
  return entry;
}

// Neither restore_root nor save_root is given a name for its table, so the order of the three
// calls must be the same when the image is made and when it is restored.
void load_prep() {
  load_prep_defaults();
  load_prep_rules();
  load_prep_usages();
}

void load_prep_defaults() {
  if (restore_root(&prep_default_table)) return;
  prep_default_table = static_new_array<PrepDefault>(kPrepCount);
  // Each of the nine text slots of a record is registered before reading, filled or not, since the
  // allocation call names no pointer members.
  for (int i = 0; i < kPrepCount; ++i)
    for (char *&text : prep_default_table[i].text) record_pointer(&text);
  std::string path = join_path(dir_prep_pinfo, "default.prp");
  OpenFile f(path.c_str(), "r");
  if (f.file != nullptr) {  // a data root without the file keeps the table empty
    LineReader in(path.c_str(), f.file, kPrepLineMax);
    read_default_file(in);
  }
  save_root(prep_default_table);
}

void load_prep_rules() {
  if (restore_root(&prep_rule_table)) return;
  prep_rule_table = static_pointers<PrepRule *>(kPrepCount);
  for (int i = 0; i < kPrepCount; ++i) {
    std::FILE *file = open_prep_rul_file(kPrepositions[i]);
    if (file == nullptr) continue;  // no rules for this preposition
    read_prep_file(prep_rul_path(kPrepositions[i]), file,
                   [i](int, const char *first, int fl, const char *second, int sl, const char *text) {
                     // The new entry becomes the list head, so the returned pointer must be stored
                     // back each time.
                     prep_rule_table[i] = make_rul_entry(prep_rule_table[i], first, fl, second, sl, text);
                   });
  }
  save_root(prep_rule_table);
}

void load_prep_usages() {
  if (restore_root(&prep_ue_table)) return;
  prep_ue_table = static_new_array<PrepUsageSet>(kPrepCount);
  // All list heads are registered up front, including those of prepositions without a usage file.
  for (int i = 0; i < kPrepCount; ++i)
    for (PrepUsage *&head : prep_ue_table[i].pair) record_pointer(&head);
  for (int i = 0; i < kPrepCount; ++i) {
    std::FILE *file = open_prep_ue_file(kPrepositions[i]);
    if (file == nullptr) continue;  // no usage examples for this preposition
    read_prep_file(prep_ue_path(kPrepositions[i]), file,
                   [i](int slot, const char *first, int fl, const char *second, int sl, const char *text) {
                     // A reference to the registered slot itself, so the assignment below updates
                     // the table and not a copy.
                     PrepUsage *&head = prep_ue_table[i].pair[slot];
                     head = make_ue_entry(head, first, fl, second, sl, text);
                   });
  }
  save_root(prep_ue_table);
}

// Needs all three tables loaded. Lists are printed in list order and no addresses are written, so
// two dumps can be compared as plain text. The bars around a text show blanks at its ends.
void dump_prep_tables(std::FILE *out) {
  std::fprintf(out, "prep_default_table\n");
  for (int i = 0; i < kPrepCount; ++i) {
    const PrepDefault &d = prep_default_table[i];
    std::fprintf(out, "  %s kind %d\n", kPrepositions[i], d.kind);
    for (int s = 0; s < kLetterPairCount; ++s)
      if (d.text[s] != nullptr) std::fprintf(out, "    %s |%s|\n", kPairNames[s], d.text[s]);
  }
  std::fprintf(out, "prep_rule_table\n");
  for (int i = 0; i < kPrepCount; ++i)
    for (const PrepRule *r = prep_rule_table[i]; r != nullptr; r = r->next)
      std::fprintf(out, "  %s %s(%c) %s(%c) |%s|\n", kPrepositions[i], r->first_word, r->first_letter, r->second_word,
                   r->second_letter, r->text);
  std::fprintf(out, "prep_ue_table\n");
  for (int i = 0; i < kPrepCount; ++i)
    for (int s = 0; s < kLetterPairCount; ++s)
      for (const PrepUsage *u = prep_ue_table[i].pair[s]; u != nullptr; u = u->next) {
        std::fprintf(out, "  %s %s %s %s |%s|", kPrepositions[i], kPairNames[s], u->first_word, u->second_word,
                     u->text);
        // A word without hierarchy codes prints as "[]", which keeps both brackets on each usage
        // line; two codes are parted by one blank.
        for (const HierCell *list : {u->first_hier, u->second_hier}) {
          std::fputs(" [", out);
          for (const HierCell *c = list; c != nullptr; c = c->next) std::fprintf(out, "%s%s", c->code, c->next ? " " : "");
          std::fputs("]", out);
        }
        std::fputs("\n", out);
      }
}

}  // namespace vorlam
