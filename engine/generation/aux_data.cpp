#include "engine/generation/aux_data.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/line_reader.h"
#include "engine/core/symbols.h"

namespace vorlam {

const char *const kAuxModalityNames[kAuxModalityCount] = {"epistemic", "deontic", "dynamic", "etc"};
const char *const kAuxMeaningNames[kAuxMeaningCount] = {"possibility", "necessity", "probability", "none"};

char ****auxmean_table = nullptr;
WordCell **wclass_index = nullptr;
WordClassRecord *wclass_table = nullptr;
char **stative_verbs = nullptr;

namespace {

// The index of `name` among `names`; -1 when it is none of them.
int name_index(const std::string &name, const char *const *names, int count) {
  for (int i = 0; i < count; ++i)
    if (name == names[i]) return i;
  return -1;
}

// Where the entries of "auxmean.dic" go.
struct AuxPlace {
  int modality = -1;
  int meaning = -1;
};

// A "#" or "$" line: sets the modality (and asks for a new meaning line) or
// the meaning. A name outside the four would file the entries that follow
// under the row before it, so it is refused.
void read_aux_heading(LineReader &in, AuxPlace &at) {
  std::string name = in.line.substr(1);
  if (in.line[0] == '#') {
    at.modality = name_index(name, kAuxModalityNames, kAuxModalityCount);
    if (at.modality < 0) in.fail("names no modality (epistemic, deontic, dynamic or etc)");
    at.meaning = -1;
  } else {
    at.meaning = name_index(name, kAuxMeaningNames, kAuxMeaningCount);
    if (at.meaning < 0) in.fail("names no meaning (possibility, necessity, probability or none)");
  }
}

int is_digit(char c) { return c >= '0' && c <= '9'; }

// One run of entry lines, from the current line on. The line that ends the
// run is consumed, except a "#" or "$" line: it is given back so that the
// modality or meaning it names takes effect for the entries after it.
void read_aux_meaning_run(LineReader &in, const AuxPlace &at) {
  int filled = 0;
  do {
    const std::string &line = in.line;
    if (!line.empty() && line[0] == '/') continue;
    if (line.empty() || !is_digit(line[0])) {
      if (!line.empty() && (line[0] == '#' || line[0] == '$')) {
        in.unread();
      } else if (line.find_first_not_of(" \t") != std::string::npos) {
        in.fail("ends a run of entries but is neither empty nor a \"#\" or \"$\" line");
      }
      return;
    }
    if (at.modality < 0 || at.meaning < 0) in.fail("is an entry before its \"#\" modality and \"$\" meaning lines");
    char **row = auxmean_table[at.modality][at.meaning];
    while (filled < kAuxRowSize && row[filled] != nullptr) ++filled;  // a row may be continued by a later run
    if (filled == kAuxRowSize)
      in.fail("is one entry more than a row holds (" + std::to_string(kAuxRowSize) + ")");
    char *text = aux_meaning_text(line.c_str());
    if (text == nullptr) in.fail("should read \"N. text\" followed by one final character");
    row[filled++] = text;
  } while (in.next());
}

char ****new_auxmean_table() {
  char ****table = static_pointers<char ***>(kAuxModalityCount);
  for (int m = 0; m < kAuxModalityCount; ++m) {
    table[m] = static_pointers<char **>(kAuxMeaningCount);
    for (int n = 0; n < kAuxMeaningCount; ++n) table[m][n] = static_pointers<char *>(kAuxRowSize);
  }
  return table;
}

// ---- word classes ----

struct IdxLine {
  std::string name;
  long offset;
};

// Line k + 1 of "wclass.idx": the block's name and the offset of its header
// in "wclass.dic".
IdxLine wclass_block_offset(LineReader &idx, int k) {
  if (!idx.next()) idx.fail_file("has " + std::to_string(k) + " lines; each of the " +
                                 std::to_string(kWordClassBlocks) + " blocks needs one");
  const std::string &line = idx.line;
  std::size_t blank = line.find(' ');
  if (blank == std::string::npos || blank == 0 || blank + 1 == line.size())
    idx.fail("should read \"name offset\"");
  long offset = 0;
  for (std::size_t i = blank + 1; i < line.size(); ++i) {
    if (!is_digit(line[i]) || offset > 100000000) idx.fail("should end in a decimal offset");
    offset = offset * 10 + (line[i] - '0');
  }
  return {line.substr(0, blank), offset};
}

struct DicLine {
  std::uint64_t offset;
  long line_no;
  std::string text;
};

// Every line of "wclass.dic" with its offset, so that a block can be found by
// the offset that the index gives and its faults named by line.
std::vector<DicLine> read_wclass_lines(LineReader &in) {
  std::vector<DicLine> lines;
  while (in.next()) lines.push_back({in.line_offset(), in.line_no(), in.line});
  return lines;
}

// The line of "wclass.dic" at which block k begins.
std::size_t find_block(const std::vector<DicLine> &lines, const IdxLine &entry, int k, const char *idx_path,
                       const char *dic_path) {
  std::size_t i = 0;
  while (i < lines.size() && lines[i].offset < static_cast<std::uint64_t>(entry.offset)) ++i;
  if (i == lines.size() || lines[i].offset != static_cast<std::uint64_t>(entry.offset))
    fail_data_line(idx_path, k + 1, "gives offset " + std::to_string(entry.offset) +
                                        ", which is not the start of a line of '" + dic_path + "'");
  const DicLine &header = lines[i];
  if (header.text.size() > static_cast<std::size_t>(kWordClassWordLineMax))
    fail_data_line(dic_path, header.line_no, "is longer than " + std::to_string(kWordClassWordLineMax) + " characters");
  // A shifted index would read another block: the header must carry the index's name.
  if (header.text.compare(0, entry.name.size(), entry.name) != 0 ||
      (header.text.size() > entry.name.size() && header.text[entry.name.size()] != ' '))
    fail_data_line(dic_path, header.line_no, "is not the header of block \"" + entry.name + "\" that line " +
                                                 std::to_string(k + 1) + " of '" + idx_path + "' points to");
  return i;
}

// The index of the "}" line that ends the block whose header is line `header`.
std::size_t block_end(const std::vector<DicLine> &lines, std::size_t header, const char *dic_path) {
  for (std::size_t i = header + 1; i < lines.size(); ++i)
    if (lines[i].text == "}") return i;
  fail_data_line(dic_path, lines[header].line_no, "begins a block that the file ends before its \"}\" line");
}

WordCell *read_word_list(const std::vector<DicLine> &lines, std::size_t from, std::size_t end, const char *dic_path) {
  WordCell *head = nullptr, **tail = &head;
  for (std::size_t i = from; i < end; ++i) {
    const DicLine &l = lines[i];
    if (l.text.size() > static_cast<std::size_t>(kWordClassWordLineMax))
      fail_data_line(dic_path, l.line_no, "is longer than " + std::to_string(kWordClassWordLineMax) + " characters");
    if (l.text.empty() || l.text.find_first_of(" \t") != std::string::npos)
      fail_data_line(dic_path, l.line_no, "should be one word");
    WordCell *cell = static_new<WordCell>(&WordCell::text, &WordCell::next);
    cell->text = static_copy_text(l.text.c_str());
    *tail = cell;
    tail = &cell->next;
  }
  return head;
}

// "<word, f1, f2, f3, f4, f5, f6>" into the record.
void read_verb_line(const DicLine &l, WordClassRecord *record, const char *dic_path) {
  auto bad = [&] {
    fail_data_line(dic_path, l.line_no, "should read \"<verb, f1, f2, f3, f4, f5, f6>\" with six decimal flags");
  };
  if (l.text.size() > static_cast<std::size_t>(kWordClassVerbLineMax))
    fail_data_line(dic_path, l.line_no, "is longer than " + std::to_string(kWordClassVerbLineMax) + " characters");
  if (l.text.size() < 3 || l.text.front() != '<' || l.text.back() != '>') bad();
  std::string body = l.text.substr(1, l.text.size() - 2);
  int position = 0;
  char *word = split_next(&position, body.data(), ", ");
  if (word[0] == '\0' || position < 0) bad();
  record->word = static_copy_text(word);
  for (int f = 0; f < kWordClassFlagCount; ++f) {
    char *number = split_next(&position, body.data(), ", ");
    if (number == nullptr || number[0] == '\0' || (f < kWordClassFlagCount - 1) != (position >= 0)) bad();
    bool nonzero = false;
    for (const char *p = number; *p; ++p) {
      if (!is_digit(*p)) bad();
      nonzero = nonzero || *p != '0';
    }
    if (nonzero) add_word_class_flag(record, 0x20 >> f);
  }
}

WordClassRecord *read_verb_table(const std::vector<DicLine> &lines, std::size_t from, std::size_t end,
                                 const char *dic_path) {
  std::size_t count = end - from;
  WordClassRecord *table = static_new_array<WordClassRecord>(count + 1, &WordClassRecord::word);
  table[0].flags = static_cast<int>(count);
  for (std::size_t i = 0; i < count; ++i) read_verb_line(lines[from + i], &table[i + 1], dic_path);
  return table;
}

char **read_stative_verbs(LineReader &in) {
  char **verbs = static_pointers<char *>(kStativeVerbCount + 1);
  for (int i = 0; in.next(); ++i) {
    if (i == kStativeVerbCount)
      in.fail("is one verb more than the list holds (" + std::to_string(kStativeVerbCount) + ")");
    if (in.line.empty() || in.line.find_first_of(" \t") != std::string::npos) in.fail("should be one verb");
    verbs[i] = static_copy_text((in.line + "\n").c_str());
  }
  return verbs;
}

void build_word_classes(const std::string &idx_path, const std::string &dic_path, const std::string &stative_path) {
  OpenFile idx_file(idx_path.c_str(), "r"), dic_file(dic_path.c_str(), "r"), stative_file(stative_path.c_str(), "r");
  if (idx_file.file == nullptr || dic_file.file == nullptr || stative_file.file == nullptr)
    fail_startup(1, "file open error\n", true);
  LineReader idx(idx_path.c_str(), idx_file.file, kWordClassIdxLineMax);
  LineReader dic(dic_path.c_str(), dic_file.file, kWordClassVerbLineMax);
  LineReader stative(stative_path.c_str(), stative_file.file, kStativeLineMax);
  std::vector<DicLine> lines = read_wclass_lines(dic);

  wclass_index = static_pointers<WordCell *>(kWordClassBlocks);
  for (int k = 0; k < kWordClassBlocks; ++k) {
    IdxLine entry = wclass_block_offset(idx, k);
    std::size_t header = find_block(lines, entry, k, idx_path.c_str(), dic_path.c_str());
    std::size_t end = block_end(lines, header, dic_path.c_str());
    if (k < kWordClassLists) wclass_index[k] = read_word_list(lines, header + 1, end, dic_path.c_str());
    else wclass_table = read_verb_table(lines, header + 1, end, dic_path.c_str());
  }
  if (idx.next()) idx.fail("is one more than the " + std::to_string(kWordClassBlocks) + " blocks need");
  stative_verbs = read_stative_verbs(stative);
}

}  // namespace

void load_aux_meanings() {
  if (restore_root(&auxmean_table)) return;
  std::string path = join_path(dir_aux_data, "auxmean.dic");
  OpenFile f(path.c_str(), "r");
  if (f.file == nullptr) fail_startup(1, " Auxiliary meaning data file not exist!!!\n", true);
  auxmean_table = new_auxmean_table();
  LineReader in(path.c_str(), f.file, kAuxLineMax);
  AuxPlace at;
  while (in.next()) {
    if (!in.line.empty() && (in.line[0] == '#' || in.line[0] == '$')) read_aux_heading(in, at);
    else read_aux_meaning_run(in, at);
  }
  save_root(auxmean_table);
}

void load_word_classes() {
  // The three tables are restored together, or built together.
  int restored = restore_root(&wclass_index);
  restored = restore_root(&wclass_table) && restored;
  restored = restore_root(&stative_verbs) && restored;
  if (restored) return;
  build_word_classes(join_path(dir_aux_data, "wclass.idx"), join_path(dir_aux_data, "wclass.dic"),
                     join_path(dir_aux_data, "n_stative.verb"));
  save_root(wclass_index);
  save_root(wclass_table);
  save_root(stative_verbs);
}

int korean_category_code(const char *name) {
  static const struct {
    const char *name;
    int code;
  } kCategories[] = {{"finalending", sym::FE}, {"prefinal", sym::PF}, {"post", sym::POST},
                     {"noun", sym::NOUN}, {"adj", sym::ADJ}, {"verb", sym::VERB}};
  for (const auto &c : kCategories)
    if (std::strcmp(name, c.name) == 0) return c.code;
  return sym::BLANK;
}

char *split_next(int *position, char *text, const char *delimiter) {
  if (*position < 0) return nullptr;
  char *piece = text + *position;
  char *at = std::strstr(piece, delimiter);
  if (at == nullptr) {
    *position = -1;
    return piece;
  }
  *at = '\0';
  *position = static_cast<int>(at - text + std::strlen(delimiter));
  return piece;
}

char *aux_meaning_text(const char *line) {
  const char *dot = std::strchr(line, '.');
  if (dot == nullptr || dot[1] == '\0') return nullptr;
  return static_copy_text(dot + 1, std::strlen(dot + 1) - 1);
}

void add_word_class_flag(WordClassRecord *record, int flag) { record->flags |= flag; }

void dump_aux_tables(std::FILE *out) {
  std::fprintf(out, "auxmean_table\n");
  for (int m = 0; m < kAuxModalityCount; ++m)
    for (int n = 0; n < kAuxMeaningCount; ++n)
      for (int e = 0; e < kAuxRowSize; ++e)
        if (const char *text = auxmean_table[m][n][e])
          std::fprintf(out, "  %s %s %d |%s|\n", kAuxModalityNames[m], kAuxMeaningNames[n], e, text);
  std::fprintf(out, "wclass_index\n");
  for (int k = 0; k < kWordClassBlocks; ++k) {
    std::fprintf(out, "  %d:", k);
    for (const WordCell *c = wclass_index[k]; c != nullptr; c = c->next) std::fprintf(out, " %s", c->text);
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "wclass_table %d\n", wclass_table[0].flags);
  for (int i = 1; i <= wclass_table[0].flags; ++i)
    std::fprintf(out, "  %s 0x%02x\n", wclass_table[i].word, wclass_table[i].flags);
  std::fprintf(out, "stative_verbs\n");
  for (int i = 0; stative_verbs[i] != nullptr; ++i) std::fprintf(out, "  %s", stative_verbs[i]);
}

}  // namespace vorlam
