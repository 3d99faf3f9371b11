/*
 * Serves the translations of conjunctions from "dic.cnj" in two separate ways. At load time
 * read_conj_file walks the text entry by entry and fills conj_table in the static pool, unless the
 * memory image already supplies that table. During analysis lookup_conj_dic leaves the table
 * aside, scans the mapped file from its start for one name line and makes sense records from the
 * "#" lines below it. The loading path reports layout errors through LineReader, while the lookup
 * quietly passes or stops at lines it does not want. Both paths cut their lines with
 * split_at_colon.
 */
#include "engine/lexicon/conj_dic.h"

#include <cstring>
#include <string>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/image.h"
#include "engine/core/line_reader.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/core/xfile.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

// read_conj_file compares the name line of entry k with element k, so moving a name here needs the
// same move in the file, and adding one also a new kConjEntryCount. Element 7 is and, so the
// eighth entry begins with that word in double quotes. With too few names the array would still
// compile and end in null pointers.
const char *const kConjEntryNames[kConjEntryCount] = {
    ",",          "after",     "against",    "albeit",          "also",       "altho",       "although",
    "and",        "as",        "as_if",      "as_long_as",      "as_soon_as", "as_though",   "as_well_as",
    "because",    "before",    "both",       "but",             "either",     "even_if",     "even_though",
    "even_when",  "except",    "for",        "however",         "if",         "just_as",     "just_before",
    "lest",       "like",      "neither",    "nisi",            "nor",        "notand",      "notwithstanding",
    "now_that",   "once",      "or",         "provided",        "providing",  "qua",         "rather",
    "rather_than", "save",     "since",      "so",              "so_long_as", "so_that",     "supposing",
    "than",       "that",      "tho",        "though",          "till",       "unless",      "unlike",
    "until",      "until_after", "what",     "when",            "whenas",     "whenever",    "where",
    "whereas",    "wherever",  "whether",    "whilst",          "while",      "whiles",      "yet",
    "in_case",    "except_that", "whether_or_not",
    "considering_that", "even_as", "ever_since", "given_that",
    "granted_that", "inasmuch_as", "insofar_as", "let_alone",
    "or_else", "provided_that", "providing_that", "save_that",
    "such_that", "as_and_when", "as_far_as", "by_the_time",
    "for_fear_that", "if_and_when", "in_order_that", "just_in_case",
    "on_condition_that", "unless_and_until",
};

ConjEntry *conj_table = nullptr;

namespace {

constexpr std::size_t kConjLineSize = kConjLineMax + 2;  // a line, its newline and the terminator

int is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

// read_conditions counts on a zero mask and a null next in a new cell: flags are or-ed in without
// a reset, and a list ends where next is null.
ConjMask *new_mask() { return static_new<ConjMask>(&ConjMask::next); }

// The condition text of a "*" line (between "*" and ":") into a condition's
// two mask lists. "(" opens the conjunct masks (after ")" or inside "[ ]",
// the parent mask) and clears the current mask; ")" and "[" switch to the
// parent mask, "]" back; a blank starts the next conjunct mask; every other
// token adds its flag to the current mask.
void read_conditions(const char *text, ConjCondition *condition, const LineReader &in) {
  // Both lists get one cell up front, so a condition without tokens still has a clause mask and a
  // parent mask. Both are then 0, which asks for no feature.
  ConjMask *first = condition->clause_masks = new_mask();
  ConjMask *parent = condition->parent_masks = new_mask();
  ConjMask *last = first, *current = first;
  bool in_parent = false;
  int position = 0;
  // For "(VP NP)(PAST)" the first cell gets 0x20, the blank adds a cell that gets 0x40, ")" turns
  // to the parent mask, the second "(" clears it and PAST makes it 0x400.
  for (;;) {
    // Taken before the call below moves position. The switch goes by this character, so the flags
    // of brackets and blanks stay out of the masks.
    char c = text[position];
    std::uint32_t flag = next_condition_token(text, &position);
    // A failed token leaves position where it was, so the character found there tells the end of
    // the text from a token that cannot be read.
    if (flag == 0) {
      if (text[position] != '\0')
        in.fail(std::string("has \"").append(text + position) + "\" in its conditions, which no condition token reads");
      return;
    }
    switch (c) {
      case '(':
        current = in_parent ? parent : first;
        current->mask = 0;
        break;
      case ')':
      case '[':
        in_parent = true;
        current = parent;
        break;
      case ']':
        in_parent = false;
        // Back to the last conjunct, not the first, so that tokens after the bracket go on filling
        // the mask that the bracket interrupted.
        current = last;
        break;
      case ' ':
        // A blank in the parent part adds no cell; the flags gather in one mask, so "[PAST NP]"
        // gives 0x400 | 0x40 = 0x440.
        if (!in_parent) current = last = last->next = new_mask();
        break;
      default:
        current->mask |= flag;
    }
  }
}

// The text after ":" of a "*" or "$" line, checked.
std::string translation_of(const LineReader &in, std::string &before) {
  char b[kConjLineSize], a[kConjLineSize];
  // Each buffer can hold a whole line of kConjLineMax characters, so for such a line a result of 0
  // means that the ":" is missing.
  if (!split_at_colon(in.line.c_str(), b, sizeof b, a, sizeof a)) in.fail("has no \":\" before its translation");
  if (a[0] == '\0') in.fail("has an empty translation");
  if (std::strlen(a) > static_cast<std::size_t>(kConjTextMax))
    in.fail("has a translation longer than " + std::to_string(kConjTextMax) + " characters");
  before = b;
  return a;
}

// Lines that an entry carries besides its translations: sense lines,
// comments and the continuations of their numbered items.
int is_skipped_line(const std::string &line) {
  // The line must not be empty: strchr also finds the terminator, so an empty line would count as
  // skipped. The caller has stopped at empty lines before this.
  return std::strchr("#/ \t([", line[0]) != nullptr || is_numbered_item(line.c_str());
}

// The lines of entry k after its name line, up to the empty line that ends it.
void read_conj_entry(LineReader &in, ConjEntry &entry) {
  // Points at the link to fill next: the entry's head at first, then the next field of the latest
  // record. This keeps file order without a special case for the first record.
  ConjCondition **tail = &entry.conditions;
  bool past_conditions = false;
  // The end of the file ends an entry too, so the last one needs no empty line behind it.
  while (in.next() && !in.line.empty()) {
    const std::string &line = in.line;
    std::string before;
    if (line[0] == '*') {
      if (past_conditions) in.fail("is a \"*\" line after the \"$\" or \"#\" lines of its entry");
      ConjCondition *c = static_new<ConjCondition>(&ConjCondition::clause_masks, &ConjCondition::parent_masks,
                                                   &ConjCondition::text, &ConjCondition::next);
      // Has to run before read_conditions, because it is what fills before with the text in front
      // of the ":".
      std::string text = translation_of(in, before);
      read_conditions(before.c_str() + 1, c, in);  // past the "*", which is no condition token
      c->text = static_copy_text(text.c_str());
      *tail = c;
      tail = &c->next;
    } else if (line[0] == '$') {
      // The pointer is null until a "$" line is stored, so it doubles as the mark that one was
      // seen.
      if (entry.default_text != nullptr) in.fail("is a second \"$\" line of its entry");
      entry.default_text = static_copy_text(translation_of(in, before).c_str());
      past_conditions = true;
    } else if (is_skipped_line(line)) {
      // A sense, comment or continuation line closes the conditions just as "$" does, so a later
      // "*" line is refused even in an entry without a default translation.
      past_conditions = true;
    } else if (line[0] == '"') {
      in.fail("begins an entry without the empty line that ends the entry before");
    } else {
      in.fail("is of no kind that an entry holds");
    }
  }
}

void read_conj_file(LineReader &in) {
  int k = 0;
  while (in.next()) {
    // Tested before the name is fetched, since kConjEntryNames[95] would lie past the array. The
    // code below relies on fail not returning.
    if (k == kConjEntryCount)
      in.fail("begins entry " + std::to_string(k) + ", but the table holds exactly " +
              std::to_string(kConjEntryCount));
    std::string name = std::string("\"") + kConjEntryNames[k] + "\"";
    // read_conj_entry has already taken the empty line that ends an entry, so one met here is an
    // extra one.
    if (in.line.empty())
      in.fail("is empty where entry " + std::to_string(k) + " (" + name +
              ") should begin; it would shift every later conjunction");
    if (in.line != name) in.fail("should be " + name + ", the name line of entry " + std::to_string(k));
    read_conj_entry(in, conj_table[k++]);
  }
  // Surplus entries were refused inside the loop; what remains to catch is a file that ends early,
  // say after 94 entries.
  if (k != kConjEntryCount)
    in.fail_file("holds " + std::to_string(k) + " entries; the conjunction table needs exactly " +
                 std::to_string(kConjEntryCount));
}

// One sense record from a "#" line; its numbered items may continue on the
// lines that follow.
DictSense *read_sense_line(const DataFile *file, std::size_t *offset, const char *line) {
  // The items buffer has twice the size of a line, 2 * 512 = 1024 bytes, because continuation
  // lines are joined to the first one.
  char head[kConjLineSize], items[kConjLineSize * 2];
  split_at_colon(line, head, sizeof head, items, sizeof items);
  DictSense *sense = sent_new<DictSense>();
  init_dic_meaning(sense);
  sense->head = sent_copy_text(head);
  // Moves *offset past the lines it takes, so the caller's next read starts behind the item list.
  if (is_numbered_item(items)) append_numbered_lines(file, offset, items, sizeof items);
  for (int i = 0; i < kSenseItems; ++i) {
    char item[kConjLineSize * 2];
    int numbered = split_numbered_item(items, item);
    if (item[0] == '\0') break;
    sense->item_text[i] = sent_copy_text(item);
    // Text without an "N)" mark is a single item, so there is nothing more to split.
    if (!numbered) break;
  }
  return sense;
}

}  // namespace

std::uint32_t next_condition_token(const char *text, int *position) {
  const char *t = text + *position;
  std::size_t rest = std::strlen(t);
  // Gives '\0' beyond the end, so the look-ahead to characters 3 and 5 stays inside a short text.
  auto at = [&](std::size_t i) { return i < rest ? t[i] : '\0'; };
  std::uint32_t flag = 0;
  std::size_t length = 0;
  switch (t[0]) {
    case '(': flag = kCondOpen, length = 1; break;
    case ')': flag = kCondClose, length = 1; break;
    case '[': flag = kCondOpenParent, length = 1; break;
    case ']': flag = kCondCloseParent, length = 1; break;
    case ' ': flag = kCondBlank, length = 1; break;
    // Letter tokens start at 0x20, above the five kCond flags (0x1 to 0x10), so each token has a
    // bit of its own.
    case 'V': flag = 0x20, length = 2; break;     // VP
    case 'N': flag = 0x40, length = 2; break;     // NP
    case 'A': flag = 0x80, length = 2; break;     // AP
    case 'I': flag = 0x100, length = 4; break;    // IMPR
    case 'D': flag = 0x200, length = 4; break;    // DECL
    case 'P':
      // PAST has T at character 3, where PRES and PASSIV both have S; those two are then told
      // apart by character 1, R against A.
      if (at(3) == 'T') flag = 0x400, length = 4;       // PAST
      else if (at(1) == 'R') flag = 0x800, length = 4;  // PRES
      else flag = 0x2000, length = 6;                   // PASSIV
      break;
    case 'F': flag = 0x1000, length = 6; break;   // FUTURE
    case 'R': flag = 0x4000, length = 4; break;   // RLCL
    case 'W': flag = 0x8000, length = 4; break;   // WHQS
    case 'S': flag = 0x10000, length = 6; break;  // SBEGIN
    case 'K': flag = 0x20000, length = 2; break;  // KN
    case 'C':
      // Character 5 is E in COMPLETE and R in COMPZR.
      if (at(5) == 'E') flag = 0x80000, length = 8;  // COMPLETE
      else flag = 0x40000, length = 6;               // COMPZR
      break;
    default: return 0;
  }
  // "PA" is taken for the six-character token; 6 > 2, so the result is 0 and the position stays.
  if (length > rest) return 0;
  *position += static_cast<int>(length);
  return flag;
}

int split_at_colon(const char *line, char *before, std::size_t before_size, char *after, std::size_t after_size) {
  const char *colon = std::strchr(line, ':');
  // Only the first ":" divides the line, so a translation may hold further colons.
  std::string part = colon != nullptr ? std::string(line, colon) : std::string(line);
  int fits = copy_field(before, before_size, part.c_str());
  trim_blanks(before);
  after[0] = '\0';
  if (colon == nullptr) return 0;
  fits &= copy_field(after, after_size, colon + 1);
  trim_blanks(after);
  return fits;
}

int is_numbered_item(const char *text) {
  while (is_blank_or_tab(*text)) ++text;
  // One digit only: "3) x" is an item, but "12) x" is not, because its second character is 2.
  return text[0] >= '0' && text[0] <= '9' && text[1] == ')' ? 1 : 0;
}

void append_numbered_lines(const DataFile *file, std::size_t *offset, char *buffer, std::size_t size) {
  char line[kConjLineSize];
  for (;;) {
    std::size_t start = *offset;
    if (read_conj_line(file, offset, line) == nullptr) return;
    if (!is_numbered_item(line)) {
      *offset = start;  // the next read gets this line again
      return;
    }
    line[std::strcspn(line, "\r\n")] = '\0';
    str_append(buffer, size, " ");
    str_append(buffer, size, line);
  }
}

char *read_conj_line(const DataFile *file, std::size_t *offset, char *buffer) {
  return data_file_gets(file, offset, buffer, kConjLineSize) ? buffer : nullptr;
}

void load_conj_dic() {
  // Mapped at the start for the lookups; a data root without it has no senses.
  open_data_file(path_dic_cnj.c_str(), 1);
  // The mapping is opened before this return because lookup_conj_dic needs the text even when the
  // table comes from the image.
  if (restore_root(&conj_table)) return;
  conj_table = static_new_array<ConjEntry>(kConjEntryCount, &ConjEntry::default_text, &ConjEntry::conditions);
  OpenFile f(xfile_open(path_dic_cnj.c_str(), "rb"));
  if (f.file != nullptr) {  // a data root without the dictionary keeps the table empty
    char twin[4096];
    xfile_path(twin, path_dic_cnj.c_str());
    LineReader in(twin, f.file, kConjLineMax, true);
    read_conj_file(in);
  }
  // Reached with or without the file, so an empty table is saved as the root as well.
  save_root(conj_table);
}

DictSense *lookup_conj_dic(const char *word) {
  const DataFile *file = open_data_file(path_dic_cnj.c_str(), 1);
  if (file == nullptr) {
    std::fprintf(stderr, "Error. Can't open the file \"%s\".\n", path_dic_cnj.c_str());
    return nullptr;
  }
  char key[kConjLineSize], line[kConjLineSize];
  // The key includes both quotes and the newline, so whole lines are compared and a search for as
  // does not stop at as_if.
  format_field(key, sizeof key, "\"%s\"\n", word);
  std::size_t at = 0;
  for (;;) {
    if (read_conj_line(file, &at, line) == nullptr) return nullptr;
    if (std::strcmp(line, key) == 0) break;
  }
  // Past the translations of the entry to its sense lines.
  do {
    // The set includes the newline, so for an entry without sense lines the loop runs past its
    // empty line and stops at the quote of the next name line; the result is then null. The
    // separate '\0' test is needed because strchr matches the terminator too.
    if (read_conj_line(file, &at, line) == nullptr) return nullptr;
  } while (std::strchr("*$ \t\n/", line[0]) != nullptr && line[0] != '\0');
  DictSense *senses = nullptr;
  while (line[0] == '#' || line[0] == '/') {
    if (line[0] == '#') {
      DictSense *sense = read_sense_line(file, &at, line);
      // Each record goes in front of those before it, which reverses the file order.
      sense->next = senses;
      senses = sense;
    }
    if (read_conj_line(file, &at, line) == nullptr) break;
  }
  return senses;
}

// Uses conj_table without a null test, so load_conj_dic must have run. A condition prints its
// masks in list order, for example "clause 0x20 0x40 parent 0x400".
void dump_conj_table(std::FILE *out) {
  std::fprintf(out, "conj_table\n");
  for (int k = 0; k < kConjEntryCount; ++k) {
    const ConjEntry &e = conj_table[k];
    std::fprintf(out, "  %d %s |%s|\n", k, kConjEntryNames[k], e.default_text ? e.default_text : "(none)");
    for (const ConjCondition *c = e.conditions; c != nullptr; c = c->next) {
      std::fprintf(out, "    |%s| clause", c->text);
      for (const ConjMask *m = c->clause_masks; m != nullptr; m = m->next) std::fprintf(out, " 0x%x", m->mask);
      std::fprintf(out, " parent");
      for (const ConjMask *m = c->parent_masks; m != nullptr; m = m->next) std::fprintf(out, " 0x%x", m->mask);
      std::fprintf(out, "\n");
    }
  }
}

}  // namespace vorlam
