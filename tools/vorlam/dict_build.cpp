/*
 * Turns folders of dictionary sources into the contents of the engine's dictionary and index
 * files, held in memory for the caller. A folder's lines are read into blocks, one per head line,
 * sorted by key, passed through EntryChecker, and only then joined into output texts with the
 * offsets of their entries. An error at one stage stops that folder before output is made, but the
 * other folders are still worked through. Files of good folders may therefore already be in
 * `files` when the result is 0.
 */
#include "tools/vorlam/dict_build.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/dict_records.h"
#include "engine/lexicon/lex_tables.h"
#include "engine/lexicon/word_dic.h"
#include "tools/vorlam/data_build.h"

namespace fs = std::filesystem;

namespace vorlam {

namespace {

constexpr char kDataDir[] = "mirvo-data/";  // where the engine looks for the dictionaries and their indexes
constexpr std::size_t kMaxKey = 31;         // a head key: the meaning cache keeps 31 characters
// The newline is counted against this limit, so the text itself may have at most kDicLineSize - 2
// characters.
constexpr std::size_t kMaxLogical = kDicLineSize - 1;

enum class Kind { kNoun, kAdverb, kVerb, kAdjective, kPrep };

// The extension is both the source folder's name and the suffix of its per-letter output files;
// kind picks the rules that EntryChecker applies.
struct Category {
  const char *extension;
  Kind kind;
  const char *single;  // the one file of a category without letters; null for per-letter files
};

constexpr Category kCategories[] = {
    {"nn", Kind::kNoun, nullptr},   {"vb", Kind::kVerb, nullptr},  {"adj", Kind::kAdjective, nullptr},
    {"adv", Kind::kAdverb, nullptr}, {"nco", Kind::kNoun, nullptr}, {"vco", Kind::kVerb, nullptr},
    {"npo", Kind::kNoun, nullptr},  {"vpo", Kind::kVerb, nullptr}, {"nee", Kind::kNoun, nullptr},
    {"vee", Kind::kVerb, nullptr},  {"nsp", Kind::kNoun, nullptr}, {"nar", Kind::kNoun, nullptr},
    {"atm", Kind::kNoun, nullptr},  {"bio", Kind::kNoun, nullptr}, {"arc", Kind::kNoun, nullptr},
    {"ind", Kind::kNoun, nullptr},  {"ato", Kind::kNoun, nullptr}, {"med", Kind::kNoun, nullptr},
    {"pat", Kind::kNoun, nullptr},  {"shp", Kind::kNoun, nullptr}, {"tel", Kind::kNoun, nullptr},
    {"prn", Kind::kNoun, "dic.prn"}, {"prp", Kind::kPrep, "dic.prp"}, {"chr", Kind::kNoun, "dic.chr"},
};

struct SourceLine {
  std::string text;  // in the letter code
  std::string where;  // "FILE:LINE"
};

// key is the head without its quotes. lines[0] is there even for a refused head line, so it can be
// indexed without a test.
struct Block {
  std::string key;
  std::vector<SourceLine> lines;  // the head line first
};

int is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string trim(const std::string &s) {
  std::size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

char first_visible(const std::string &s) {
  std::size_t a = s.find_first_not_of(" \t");
  return a == std::string::npos ? '\0' : s[a];
}

std::vector<std::string> words_of(const std::string &s, const char *separators = " \t") {
  std::vector<std::string> words;
  std::size_t at = 0;
  while ((at = s.find_first_not_of(separators, at)) != std::string::npos) {
    std::size_t end = s.find_first_of(separators, at);
    if (end == std::string::npos) end = s.size();
    words.push_back(s.substr(at, end - at));
    at = end;
  }
  return words;
}

// The items of a '#' line's list, as the reader takes them.
int item_count(const std::string &items) {
  std::string rest = trim(items);
  // A mark is one digit and ')' with no letter before it. "1) a 2) b" has two; in "1) a b2) c" the
  // b hides the second, leaving one.
  auto is_mark = [&](std::size_t i) {
    return i + 1 < rest.size() && rest[i] >= '0' && rest[i] <= '9' && rest[i + 1] == ')' &&
           (i == 0 || !is_letter(rest[i - 1]));
  };
  if (rest.empty()) return 0;
  // Text that does not open with a mark is one item whatever follows: "a 2) b" counts as 1, and so
  // does "10) a".
  if (!is_mark(0)) return 1;
  int n = 0;
  for (std::size_t i = 0; i < rest.size(); ++i)
    if (is_mark(i)) ++n;
  return n;
}

// The groups "( ... )" after position `from`.
std::vector<std::string> groups_of(const std::string &line, std::size_t from) {
  std::vector<std::string> groups;
  while ((from = line.find('(', from)) != std::string::npos) {
    // Groups do not nest: "(a (b) c)" gives the single group "a (b". One that is never closed runs
    // to the end of the line and is the last.
    std::size_t close = line.find(')', from);
    groups.push_back(line.substr(from + 1, close == std::string::npos ? std::string::npos : close - from - 1));
    if (close == std::string::npos) break;
    from = close;
  }
  return groups;
}

// Walks the lines of an entry as a small state machine. phase_ is 0 before the first '#' line, 1
// after a '#' line with a ':', 2 once a sub-meaning has followed it, and 3 after a '#' line
// without ':', under which '*' lines are passed over. sub_ counts the sub-meanings of the current
// sense, senses_ the '#' lines with a ':'. Faults are only appended to errors_; the caller learns
// of them from its size.
class EntryChecker {
 public:
  EntryChecker(Kind kind, std::vector<std::string> &errors) : kind_(kind), errors_(errors) {}

  void check(const Block &b) {
    // One checker serves a whole category, so the counts of the entry before must be cleared.
    phase_ = 0, sub_ = 0, senses_ = 0;
    for (const SourceLine &l : logical_lines(b)) check_line(l);
    // A '#' line without ':' does not raise senses_, so a preposition with only such lines gets
    // this report as well as the one for the line.
    if (kind_ == Kind::kPrep && senses_ == 0)
      fail(b.lines[0].where, "\"" + b.key + "\" has no '#' sense: a preposition lookup would find nothing");
  }

 private:
  void fail(const std::string &where, const std::string &why) { errors_.push_back(where + ": " + why); }

  // The logical lines of the entry as the reader joins them.
  std::vector<SourceLine> logical_lines(const Block &b) {
    std::vector<SourceLine> out;
    for (std::size_t i = 1; i < b.lines.size(); ++i) {
      const SourceLine &l = b.lines[i];
      char c = first_visible(l.text);
      // A line with no mark of its own continues the '#' line before it, blank lines included.
      // That '#' must stand in the first column: an indented one takes no continuation.
      if (!out.empty() && out.back().text[0] == '#' && c != '"' && c != '#' && c != '*' && c != '/') {
        out.back().text += "\n" + l.text;
        continue;
      }
      out.push_back(l);
    }
    for (SourceLine &l : out) {
      // Measured before the comment is cut, so "//" text and the newlines between joined lines
      // count toward the limit.
      if (l.text.size() + 1 > kMaxLogical)  // the newline counts
        fail(l.where, "logical line of " + std::to_string(l.text.size() + 1) + " characters in the letter code; at most " +
                          std::to_string(kMaxLogical));
      std::size_t cut = l.text.find("//");
      // These edits touch copies made for checking; build_category writes the block's own lines,
      // trailing comments included.
      if (cut != std::string::npos) l.text.erase(cut);
      std::replace(l.text.begin(), l.text.end(), '\n', ' ');
    }
    return out;
  }

  void check_line(const SourceLine &l) {
    std::string text = trim(l.text);
    // A lone mark or an empty line is passed over; past this point text[1] can be read.
    if (text.size() < 2) return;
    char c = text[0];
    if (c == '#') {
      check_sense(l.where, text);
    } else if (c == '*' && phase_ == 0) {
      kind_ == Kind::kPrep ? check_prep_frame(l.where, text) : check_frame(l.where, text);
    } else if (c == '*') {
      if (phase_ == 3) return;
      std::vector<std::string> w = words_of(text.substr(text.find('*') + 1));
      // After a sub-meaning, "* give (it)" has "(it)" as its second word and is a pair line.
      // Straight after a '#' line the same text counts as a sub-meaning.
      bool pair = phase_ == 2 && w.size() > 1 && w[1][0] == '(';
      if (pair) {
        check_pair(l.where, text);
      } else {
        phase_ = 2;
        if (++sub_ > kSenseMeanings)
          fail(l.where, "more than " + std::to_string(kSenseMeanings) + " sub-meanings under one '#' line");
        if (words_of(text).size() < 2) fail(l.where, "sub-meaning line with nothing after its first token");
      }
    } else if (kind_ == Kind::kVerb && c == 'v' && text[1] != 't' && text[1] != 'i') {
      fail(l.where, "mode line '" + words_of(text)[0] + "' is neither vt nor vi: the whole lookup would fail");
    } else if (kind_ == Kind::kAdjective && c == 'a' && text[1] != 'r' && text[1] != 'p') {
      fail(l.where, "mode line '" + words_of(text)[0] + "' is neither ar nor ap: the whole lookup would fail");
    }
  }

  void check_sense(const std::string &where, const std::string &text) {
    std::size_t start = text.find_first_not_of("# \t");
    std::string body = start == std::string::npos ? "" : text.substr(start);
    std::size_t colon = body.find(':');
    if (colon == std::string::npos) {
      fail(where, "'#' line without ':'");
      phase_ = 3;
      return;
    }
    int items = item_count(body.substr(colon + 1));
    if (items > kSenseItems)
      fail(where, std::to_string(items) + " items on a '#' line; at most " + std::to_string(kSenseItems));
    phase_ = 1, sub_ = 0;
    ++senses_;
  }

  // The text after the first token up to the first '(', trimmed.
  static std::string head_of(const std::string &text) {
    // In "* look at (x)" the first token is "*" and the head is "look at".
    std::size_t after = text.find_first_of(" \t");
    if (after == std::string::npos) return "";
    std::size_t open = text.find('(', after);
    return trim(text.substr(after, open == std::string::npos ? std::string::npos : open - after));
  }

  void check_groups(const std::string &where, const std::string &text) {
    std::size_t n = groups_of(text, 0).size();
    if (n > static_cast<std::size_t>(kFrameGroups))
      fail(where, std::to_string(n) + " groups; at most " + std::to_string(kFrameGroups));
  }

  void check_frame(const std::string &where, const std::string &text) {
    if (head_of(text).empty()) fail(where, "frame line without a head");
    // An adverb frame is measured in words over all its groups together: "* very (a b) (c)" has
    // three. The other kinds that come here count the groups, which would be two.
    if (kind_ == Kind::kAdverb) {
      std::size_t open = text.find('(');
      std::size_t n = open == std::string::npos ? 0 : words_of(text.substr(open), " \t()").size();
      if (n > static_cast<std::size_t>(kFrameGroups))
        fail(where, std::to_string(n) + " words in an adverb frame; at most " + std::to_string(kFrameGroups));
    } else {
      check_groups(where, text);
    }
  }

  void check_pair(const std::string &where, const std::string &text) {
    std::string head = head_of(text);
    if (head.empty()) fail(where, "pair line without a head");
    if (head.size() >= static_cast<std::size_t>(kPairHeadSize))
      fail(where, "pair line head '" + head + "' longer than " + std::to_string(kPairHeadSize - 1) + " characters");
    check_groups(where, text);
  }

  void check_prep_frame(const std::string &where, const std::string &text) {
    std::string first = words_of(text)[0];
    if (first.size() > static_cast<std::size_t>(kPrepFirstMax))
      fail(where, "first token '" + first + "' longer than " + std::to_string(kPrepFirstMax) + " characters");
    if (head_of(text).empty()) fail(where, "preposition frame without a head");
    std::vector<std::string> groups = groups_of(text, 0);
    // Returns at once because the loop below reads groups[0] and groups[1]. Groups past the second
    // are not measured.
    if (groups.size() < 2) {
      fail(where, "preposition frame lacks its second group");
      return;
    }
    for (int g = 0; g < 2; ++g)
      if (words_of(groups[g]).size() > static_cast<std::size_t>(kFrameGroups))
        fail(where, "more than " + std::to_string(kFrameGroups) + " words in a group");
  }

  Kind kind_;
  std::vector<std::string> &errors_;
  int phase_ = 0, sub_ = 0, senses_ = 0;
};

// Reads one source file into blocks; 0 when a line is bad.
int read_source(const fs::path &file, std::vector<Block> &blocks, std::vector<std::string> &errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back(file.string() + ": cannot open");
    return 0;
  }
  bool ok = true;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::string where = file.string() + ":" + std::to_string(number);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only a "//" in the first column drops the line here; an indented one is converted and
    // handled like other text.
    if (line.rfind("//", 0) == 0) continue;  // a source comment
    std::string letters, error;
    if (!utf8_to_letters(line, letters, error)) {
      errors.push_back(where + ": " + error);
      ok = false;
      continue;
    }
    if (first_visible(letters) == '"') {
      std::string t = trim(letters);
      std::size_t close = t.find('"', 1);
      std::string key = t.substr(1, close == std::string::npos ? std::string::npos : close - 1);
      if (close == std::string::npos || close + 1 != t.size()) {
        errors.push_back(where + ": a head line is \"key\" and nothing else");
        ok = false;
      } else if (key.empty() || !is_letter(key[0])) {
        errors.push_back(where + ": key \"" + key + "\" must begin with a letter");
        ok = false;
      } else if (key.size() > kMaxKey || key.find_first_of(" \t") != std::string::npos) {
        errors.push_back(where + ": key \"" + key + "\" must be one word of at most " + std::to_string(kMaxKey) +
                         " characters");
        ok = false;
      }
      // Pushed even when the head was refused, so that the lines below it have a block to join and
      // are not reported as standing before the first head. The failure is kept in ok, which stops
      // build_category before it uses the block.
      blocks.push_back({key, {{t, where}}});
    } else if (blocks.empty()) {
      if (!trim(letters).empty()) {
        errors.push_back(where + ": line before the first head line");
        ok = false;
      }
    } else {
      blocks.back().lines.push_back({letters, where});
    }
  }
  return ok ? 1 : 0;
}

// Empty for a category that kLetterCategories does not list, and then no index is made for it.
std::string index_letters(const char *extension) {
  for (const LetterCategory &c : kLetterCategories)
    if (std::string(c.extension) == extension) return c.letters;
  return "";
}

// The files of one category folder.
int build_category(const fs::path &dir, const Category &cat, std::vector<BuiltFile> &files,
                   std::vector<std::string> &errors) {
  std::vector<fs::path> sources;
  for (const auto &e : fs::directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".dic") sources.push_back(e.path());
  // Directory order is unspecified; sorting makes the result repeatable and decides which of two
  // equal keys counts as the earlier one.
  std::sort(sources.begin(), sources.end());
  std::vector<Block> blocks;
  bool ok = true;
  // read_source stands before && so that a bad file does not keep the next ones from being read
  // and reported.
  for (const fs::path &p : sources) ok = read_source(p, blocks, errors) && ok;
  if (!ok) return 0;
  // Keys are compared by their characters' codes, so capitals come before small letters. Equal
  // keys end up side by side, as the duplicate test below needs, and the stable sort keeps them in
  // source order.
  std::stable_sort(blocks.begin(), blocks.end(), [](const Block &a, const Block &b) { return a.key < b.key; });
  EntryChecker checker(cat.kind, errors);
  // errors may already hold reports from other folders, so only growth from here on counts against
  // this one.
  std::size_t before = errors.size();
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i > 0 && blocks[i].key == blocks[i - 1].key)
      errors.push_back(blocks[i].lines[0].where + ": \"" + blocks[i].key + "\" is already an entry at " +
                       blocks[i - 1].lines[0].where);
    checker.check(blocks[i]);
  }
  if (errors.size() != before) return 0;

  // One text per output file, and the offsets of its head lines.
  std::map<std::string, std::string> texts;
  std::map<char, std::string> indexes;
  std::string letters = index_letters(cat.extension);
  for (const Block &b : blocks) {
    // "Apple" and "apple" are different keys but share one file, dica.nn in the nn folder.
    char x = lower(b.key[0]);
    std::string name = cat.single != nullptr ? cat.single : std::string("dic") + x + "." + cat.extension;
    std::string &text = texts[name];
    // The offset is the size of the text before this entry is added, so it must be taken before
    // the loop below. If the first entry is a quoted one-letter head (4 bytes with its newline)
    // and one line of 10 characters (11 bytes), the index gives 0 for it and 15 for the next
    // entry.
    if (cat.single == nullptr && letters.find(x) != std::string::npos)
      indexes[x] += b.key + " " + std::to_string(text.size()) + "\n";
    for (const SourceLine &l : b.lines) text += l.text + "\n";
  }
  if (cat.single != nullptr) texts[cat.single];  // an empty folder still gives its (empty) file
  for (auto &[name, text] : texts) files.push_back({kDataDir + name, text, true});
  // Index texts stay plain while the dictionaries are marked for scrambling; the offsets refer to
  // the plain contents.
  for (auto &[x, text] : indexes)
    files.push_back({kDataDir + std::string("index") + x + "." + cat.extension, text, false});
  return 1;
}

}  // namespace

int build_dictionaries(const std::string &src_dir, std::vector<BuiltFile> &files, std::vector<std::string> &errors) {
  std::error_code ec;
  std::vector<fs::path> dirs;
  // Plain files directly in src_dir are passed over without a report; only folders must match a
  // category.
  for (auto it = fs::directory_iterator(src_dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (it->is_directory()) dirs.push_back(it->path());
  if (ec) {
    errors.push_back(src_dir + ": cannot list: " + ec.message());
    return 0;
  }
  std::sort(dirs.begin(), dirs.end());
  bool ok = true;
  for (const fs::path &d : dirs) {
    const Category *cat = nullptr;
    for (const Category &c : kCategories)
      if (d.filename() == c.extension) cat = &c;
    if (cat == nullptr) {
      errors.push_back(d.string() + ": not a dictionary category folder");
      ok = false;
      continue;
    }
    ok = build_category(d, *cat, files, errors) && ok;
  }
  return ok ? 1 : 0;
}

}  // namespace vorlam
