/*
 * Turns a source tree into a data root for the engine. build_data parses the manifest, compares it
 * with the tree, converts the files in memory, writes them to a staging directory and renames that
 * into place. Faults gather in one vector, which must be empty before anything is written. Two
 * helpers borrow the engine's global data_root and put it back before they return. convert_stream
 * stands apart and converts a text stream line by line.
 */
#include "tools/vorlam/data_build.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>

#include "engine/core/config.h"
#include "engine/core/korean_code.h"
#include "engine/core/xfile.h"
#include "engine/transfer/kgen_dic.h"
#include "tools/vorlam/dict_build.h"

namespace fs = std::filesystem;

namespace vorlam {

namespace {

constexpr char kManifest[] = "manifest.txt";
constexpr char kThirdParty[] = "third_party";

std::string hex_byte(unsigned char b) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", b);
  return text;
}

// ---- the manifest ----

enum class Encoding { kAscii, kKsc, kLetters, kDictionary };

struct Entry {
  std::string path;  // relative, with '/'
  Encoding encoding = Encoding::kAscii;
  bool scramble = false;
  bool sort = false;
  bool kgen = false;    // checked as a Korean generation dictionary
  std::string comment;  // prefix of dropped lines; empty for none
  int line = 0;         // line of the manifest
};

// Serves two callers: read_manifest refuses such a path as an entry, and check_listing passes over
// such a file in the tree. README names count at any depth, so "a/README.txt" is skipped too.
bool is_not_data(const std::string &rel) {
  if (rel == kManifest) return true;
  if (rel.rfind(std::string(kThirdParty) + "/", 0) == 0) return true;
  return fs::path(rel).filename().string().rfind("README", 0) == 0;
}

// A path that stays inside the root: relative, no empty, "." or ".." parts.
bool is_safe_path(const std::string &rel) {
  if (rel.empty() || rel[0] == '/' || rel.find('\\') != std::string::npos) return false;
  std::stringstream parts(rel);
  for (std::string part; std::getline(parts, part, '/');)
    if (part.empty() || part == "." || part == "..") return false;
  // getline gives no empty part after a closing '/', so "a/" gets through the loop and has to be
  // caught here.
  return rel.back() != '/';
}

// Goes on after a bad line, so one run can show several faults. An entry with an unknown encoding
// or option is still added, but build_data stops once errors holds something.
void read_manifest(const std::string &file, std::vector<Entry> &entries, std::vector<std::string> &errors) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    errors.push_back(file + ": cannot open");
    return;
  }
  std::map<std::string, int> seen;
  int line_no = 0;
  for (std::string line; std::getline(in, line);) {
    ++line_no;
    auto fail = [&](const std::string &why) { errors.push_back(file + ":" + std::to_string(line_no) + ": " + why); };
    std::stringstream words(line);
    Entry e;
    e.line = line_no;
    std::string encoding;
    if (!(words >> e.path) || e.path[0] == '#') continue;
    if (!(words >> encoding)) {
      fail("'" + e.path + "' has no encoding");
      continue;
    }
    if (!is_safe_path(e.path) || is_not_data(e.path)) {
      fail("'" + e.path + "' is not a data file path");
      continue;
    }
    if (encoding == "ascii")
      e.encoding = Encoding::kAscii;
    else if (encoding == "ksc")
      e.encoding = Encoding::kKsc;
    else if (encoding == "letters")
      e.encoding = Encoding::kLetters;
    else if (encoding == "dictionary")
      e.encoding = Encoding::kDictionary;
    else
      fail("unknown encoding '" + encoding + "'");
    // "comment=" alone has 8 characters, so the length test turns an empty prefix into an unknown
    // option, while "comment=;" drops lines that start with ';'.
    for (std::string option; words >> option;) {
      if (option == "scramble")
        e.scramble = true;
      else if (option == "sort")
        e.sort = true;
      else if (option == "kgen")
        e.kgen = true;
      else if (option.rfind("comment=", 0) == 0 && option.size() > 8)
        e.comment = option.substr(8);
      else
        fail("unknown option '" + option + "'");
    }
    auto [at, fresh] = seen.emplace(e.path, line_no);
    if (!fresh) fail("'" + e.path + "' is already listed on line " + std::to_string(at->second));
    entries.push_back(e);
  }
}

// ---- one file ----

struct Line {
  std::string text;
  int number;
};

// Numbers start at 1 and count empty lines, so later messages point at the right source line even
// after lines are dropped. A final newline adds no empty line, and a last line without one is
// kept.
std::vector<Line> split_lines(const std::string &data) {
  std::vector<Line> lines;
  std::size_t start = 0;
  int number = 0;
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    if (end == std::string::npos) end = data.size();
    lines.push_back({data.substr(start, end - start), ++number});
    start = end + 1;
  }
  return lines;
}

// Converts one source line; returns 0 with the reason.
int convert_line(Encoding encoding, const std::string &in, std::string &out, std::string &error) {
  // The letter conversion works on C strings, which would end at a NUL and lose the rest of the
  // line.
  if (in.find('\0') != std::string::npos) {
    error = "NUL byte";
    return 0;
  }
  if (encoding == Encoding::kAscii) {
    for (unsigned char b : in)
      if (b >= 0x80) {
        error = "non-ASCII byte " + hex_byte(b) + " in an ascii file";
        return 0;
      }
    out = in;
    return 1;
  }
  if (encoding == Encoding::kKsc) return utf8_to_ksc(in, out, error);
  return utf8_to_letters(in, out, error);
}

// A Korean generation dictionary (lines in the letter code): each line an
// entry whose fields fit, no line over the reader's limit, the keys strictly
// ascending in the working form. 0 with every fault in errors.
int check_kgen_lines(const std::string &src_file, const std::vector<Line> &lines, std::vector<std::string> &errors) {
  bool ok = true;
  std::string previous;
  int previous_line = 0;
  for (const Line &l : lines) {
    auto fail = [&](const std::string &why) {
      errors.push_back(src_file + ":" + std::to_string(l.number) + ": " + why);
      ok = false;
    };
    if (l.text.size() + 1 > static_cast<std::size_t>(kKgenLineMax)) {
      fail("longer than " + std::to_string(kKgenLineMax - 1) + " bytes in the letter code");
      continue;
    }
    std::vector<char> line(l.text.size() + 1);
    kcode_ns(l.text.c_str(), line.data(), line.size());
    char why[200];
    if (!check_kgen_line(line.data(), why, sizeof why)) {
      fail(why);
      continue;
    }
    std::size_t pos = 0;
    char key[kKgenKeySize];
    next_entry_token(line.data(), &pos, key, sizeof key, nullptr);
    // Equal keys fail as well as falling ones. previous moves on even after a failure, so keys B,
    // A, C give one error, for A, and C is compared with A. A line refused above never becomes
    // previous.
    if (previous_line > 0 && previous >= key)
      fail("the key does not come after the key of line " + std::to_string(previous_line) +
           " in the working form");
    previous = key;
    previous_line = l.number;
  }
  return ok ? 1 : 0;
}

// Reads, filters, converts and sorts one file; 0 when a line is bad (each
// reason is appended to errors).
int make_file(const std::string &src_file, const Entry &e, std::string &result, std::vector<std::string> &errors) {
  std::ifstream in(src_file, std::ios::binary);
  std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) {
    errors.push_back(src_file + ": cannot read");
    return 0;
  }
  std::vector<Line> lines;
  bool ok = true;
  for (Line &l : split_lines(data)) {
    // A line end of "\r\n" becomes "\n": the engine's line readers that
    // compare whole lines (the conjunction lookup, the base dictionary) would
    // take the "\r" for part of the line.
    if (!l.text.empty() && l.text.back() == '\r') l.text.pop_back();
    if (!e.comment.empty() && l.text.rfind(e.comment, 0) == 0) continue;
    Line converted{"", l.number};
    std::string error;
    if (!convert_line(e.encoding, l.text, converted.text, error)) {
      errors.push_back(src_file + ":" + std::to_string(l.number) + ": " + error);
      ok = false;
      continue;
    }
    lines.push_back(std::move(converted));
  }
  if (!ok) return 0;
  // The key order is checked on the lines as the source has them; the sort comes later and can't
  // mend a wrong order.
  if (e.kgen && !check_kgen_lines(src_file, lines, errors)) return 0;
  if (e.sort) {
    // std::string compares as unsigned bytes, the order of the engine's binary searches.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.text < b.text; });
    for (std::size_t i = 1; i < lines.size(); ++i)
      if (lines[i].text == lines[i - 1].text) {
        int first = std::min(lines[i].number, lines[i - 1].number), second = std::max(lines[i].number, lines[i - 1].number);
        errors.push_back(src_file + ":" + std::to_string(second) + ": same line as line " + std::to_string(first));
        ok = false;
      }
  }
  result.clear();
  for (const Line &l : lines) result += l.text + "\n";
  return ok ? 1 : 0;
}

// data is taken by value because scrambling changes the bytes in place. A scrambled file goes to
// the name that xfile_path gives, not to path.
int write_file(const std::string &path, std::string data, bool scramble, std::vector<std::string> &errors) {
  std::string target = path;
  if (scramble) {
    std::vector<char> twin(path.size() + 2);
    xfile_path(twin.data(), twin.size(), path.c_str());
    target = twin.data();
    xfile_scramble(reinterpret_cast<unsigned char *>(data.data()), data.size(), 0);
  }
  std::error_code ec;
  fs::create_directories(fs::path(target).parent_path(), ec);
  std::ofstream out(target, std::ios::binary);
  out << data;
  // Closing flushes the buffer, so a write that fails only at that point, such as on a full disk,
  // still shows in the test below.
  out.close();
  if (!out) {
    errors.push_back(target + ": cannot write");
    return 0;
  }
  return 1;
}

// Every directory that the engine's path table names, under root.
int make_root_directories(const std::string &root, std::vector<std::string> &errors) {
  std::string saved = data_root;
  data_root = root;
  make_data_paths();
  int ok = 1;
  for (const auto &[entry, path] : data_path_table()) {
    std::error_code ec;
    // create_directories returns false both for a failure and for a directory that already exists;
    // only the failure sets ec, hence both tests.
    if (std::string(entry).rfind("dir_", 0) == 0 && !fs::create_directories(*path, ec) && ec) {
      errors.push_back(*path + ": cannot create: " + ec.message());
      ok = 0;
    }
  }
  // A failed directory doesn't leave the loop early, so this is reached after errors too.
  // Otherwise the engine's paths would keep pointing into staging, which is later renamed or
  // removed.
  data_root = saved;
  make_data_paths();
  return ok;
}

// The pair table of the source tree, for the letter code.
int load_source_code_table(const std::string &src, std::vector<std::string> &errors) {
  // Static because kg_code_table keeps pointing at it after the return. A second call reads into
  // the same storage.
  static std::vector<KCodePair> table(kCodePairCount);
  std::string saved = data_root;
  data_root = src;
  make_data_paths();
  // Copied before the paths are rebuilt for the old root, which changes path_kg_code_tbl.
  std::string path = path_kg_code_tbl;
  data_root = saved;
  make_data_paths();
  std::string error;
  if (!read_code_table(path, table.data(), error)) {
    errors.push_back(path + ": " + error);
    return 0;
  }
  kg_code_table = table.data();
  return 1;
}

// 1 when rel lies in the folder of a dictionary line.
bool in_dictionary(const std::string &rel, const std::vector<Entry> &entries) {
  // The added '/' keeps a folder "dic" from claiming "dict/a".
  for (const Entry &e : entries)
    if (e.encoding == Encoding::kDictionary && rel.rfind(e.path + "/", 0) == 0) return true;
  return false;
}

// Compares manifest and tree in both directions: a data file on disk must be listed or lie in a
// dictionary folder, and a listed path must exist as the folder or file its encoding asks for. The
// result depends on errors as a whole, so the caller passes it in empty.
int check_listing(const std::string &src, const std::vector<Entry> &entries, std::vector<std::string> &errors) {
  std::set<std::string> listed;
  for (const Entry &e : entries) listed.insert(e.path);
  for (const Entry &e : entries)
    if (e.encoding == Encoding::kDictionary && !fs::is_directory(join_path(src, e.path)))
      errors.push_back(join_path(src, kManifest) + ":" + std::to_string(e.line) + ": no such folder '" + e.path + "'");
  std::set<std::string> present;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(src, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_directory()) continue;
    std::string rel = fs::relative(it->path(), src).generic_string();
    if (is_not_data(rel)) continue;
    present.insert(rel);
    if (!listed.count(rel) && !in_dictionary(rel, entries))
      errors.push_back(join_path(src, rel) + ": not listed in " + kManifest);
  }
  if (ec) errors.push_back(src + ": cannot list: " + ec.message());
  for (const Entry &e : entries)
    if (e.encoding != Encoding::kDictionary && !present.count(e.path))
      errors.push_back(join_path(src, kManifest) + ":" + std::to_string(e.line) + ": no such file '" + e.path + "'");
  return errors.empty() ? 1 : 0;
}

// A fresh directory beside dst for the new root.
std::string make_staging(const std::string &dst, std::vector<std::string> &errors) {
  // A sibling of dst normally lies on the same file system, which rename needs. mkdtemp writes the
  // chosen name over the X's, so pattern then holds the real path.
  std::string pattern = dst + ".partial-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    errors.push_back(dst + ": cannot create a directory beside it");
    return "";
  }
  // mkdtemp makes the directory private; the root gets the usual permissions.
  mode_t mask = umask(0);
  // umask can be read only by setting it, so the first call clears it and this one puts it back. A
  // mask of 022 gives 0777 & ~022 = 0755 below.
  umask(mask);
  std::error_code ignored;
  fs::permissions(pattern, static_cast<fs::perms>(0777 & ~mask), ignored);
  return pattern;
}

// Moves the finished root into place; an old root is replaced only when a
// build made it.
int install_root(const std::string &staging, const std::string &dst, std::vector<std::string> &errors) {
  std::error_code ec;
  if (fs::exists(dst)) {
    // Even an empty directory is refused when it lacks the mark, so a mistyped target isn't
    // deleted.
    if (!fs::exists(fs::path(dst) / kDataRootMark)) {
      errors.push_back(dst + ": exists and was not made by build-data; not replaced");
      return 0;
    }
    // rename can't replace a directory that still has files in it, so the old root goes first. If
    // the removal fails, ec skips the rename and is reported below.
    fs::remove_all(dst, ec);
  }
  if (!ec) fs::rename(staging, dst, ec);
  if (ec) {
    errors.push_back(dst + ": cannot put the new data root in place: " + ec.message());
    return 0;
  }
  return 1;
}

}  // namespace

int utf8_to_letters(const std::string &utf8, std::string &letters, std::string &error) {
  std::string ksc;
  if (!utf8_to_ksc(utf8, ksc, error)) return 0;
  // Walks KS C 5601 text: a byte below 0x80 stands alone, any other leads a pair. Bytes 0xB0 0xA1
  // make the code 0xB0A1, and the ++at that closes the body steps over the second.
  for (std::size_t at = 0; at < ksc.size(); ++at) {
    unsigned char b = static_cast<unsigned char>(ksc[at]);
    if (b == kRunOpen || b == kRunClose) {
      error = "control byte " + hex_byte(b) + " (it opens or closes a run of letters)";
      return 0;
    }
    if (b < 0x80) continue;
    std::uint32_t code = (std::uint32_t{b} << 8) | static_cast<unsigned char>(ksc[at + 1]);
    if (kcode_lookup(code, 1) == 0) {
      error = "'" + ksc_to_utf8(ksc.substr(at, 2)) + "' is not a Hangul letter or syllable (no letter code)";
      return 0;
    }
    ++at;
  }
  if (ksc.size() >= kKoreanWorkSize) {
    error = "longer than " + std::to_string(kKoreanWorkSize - 1) + " bytes in KS C 5601";
    return 0;
  }
  std::vector<char> n(ksc.size() * 4 + 8), back(ksc.size() + 8);
  kcode_kn(ksc.c_str(), n.data(), n.size());
  // The letters are turned back and compared with the input, because single letters written next
  // to each other can be read back as something else. letters is set only when both agree.
  convert_korean_code(back.data(), back.size(), "-nk", n.data());
  if (ksc != back.data()) {
    error = "the letter code reads this back as '" + ksc_to_utf8(back.data()) +
            "' (letters standing alone run together); separate them";
    return 0;
  }
  letters = n.data();
  return 1;
}

int convert_stream(const std::string &mode, std::istream &in, std::ostream &out, std::string &error) {
  const std::string codes = "kcns";
  bool from_utf8 = mode.size() == 2 && mode[0] == 'u' && codes.find(mode[1]) != std::string::npos;
  bool to_utf8 = mode.size() == 2 && mode[1] == 'u' && codes.find(mode[0]) != std::string::npos;
  if (!from_utf8 && !to_utf8) {
    error = "mode must be uk, uc, un, us, ku, cu, nu or su";
    return 0;
  }
  int line_no = 0;
  // Lines are written as they are converted, so those before a bad line are already in out when 0
  // is returned.
  for (std::string line; std::getline(in, line);) {
    ++line_no;
    auto fail = [&](const std::string &why) {
      error = "line " + std::to_string(line_no) + ": " + why;
      return 0;
    };
    if (line.size() >= kKoreanWorkSize) return fail("longer than " + std::to_string(kKoreanWorkSize - 1) + " bytes");
    std::vector<char> buf(line.size() * 4 + 8);
    if (from_utf8) {
      std::string ksc;
      if (!utf8_to_ksc(line, ksc, error)) return fail(error);
      // KS C 5601 is the bridge to UTF-8: "un" goes through utf8_to_ksc and then "-kn", while "nu"
      // takes "-nk" and then ksc_to_utf8.
      std::string kmode = std::string("-k") + mode[1];
      out << convert_korean_code(buf.data(), buf.size(), kmode.c_str(), ksc.c_str()) << '\n';
    } else {
      std::string kmode = std::string("-") + mode[0] + "k";
      out << ksc_to_utf8(convert_korean_code(buf.data(), buf.size(), kmode.c_str(), line.c_str())) << '\n';
    }
  }
  return 1;
}

int build_data(const std::string &src, const std::string &dst, std::vector<std::string> &errors) {
  std::vector<Entry> entries;
  read_manifest(join_path(src, kManifest), entries, errors);
  if (!errors.empty() || !check_listing(src, entries, errors)) return 0;
  bool needs_table = std::any_of(entries.begin(), entries.end(), [](const Entry &e) {
    return e.encoding == Encoding::kLetters || e.encoding == Encoding::kDictionary;
  });
  if (needs_table && !load_source_code_table(src, errors)) return 0;

  // Convert everything first: a bad line stops the build before anything is written.
  // A file in a dictionary folder goes into the dictionaries, whether or not
  // a line of its own lists it.
  std::vector<BuiltFile> built;
  for (const Entry &e : entries) {
    if (e.encoding == Encoding::kDictionary) {
      build_dictionaries(join_path(src, e.path), built, errors);
    } else if (!in_dictionary(e.path, entries)) {
      BuiltFile f{e.path, "", e.scramble};
      // The result of make_file isn't tested, as each failure also adds to errors, which is
      // checked after the loop.
      make_file(join_path(src, e.path), e, f.contents, errors);
      built.push_back(std::move(f));
    }
  }
  if (!errors.empty()) return 0;

  std::string staging = make_staging(dst, errors);
  if (staging.empty()) return 0;
  // From here the first failure skips the remaining steps and staging is removed. dst is touched
  // only by install_root, once staging is complete.
  bool ok = make_root_directories(staging, errors);
  for (std::size_t i = 0; ok && i < built.size(); ++i)
    ok = write_file(join_path(staging, built[i].path), built[i].contents, built[i].scramble, errors);
  // install_root looks for this mark, so a later build may replace the root.
  ok = ok && write_file(join_path(staging, kDataRootMark), "made by vorlam build-data\n", false, errors);
  ok = ok && install_root(staging, dst, errors);
  if (!ok) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
  }
  return ok ? 1 : 0;
}

}  // namespace vorlam
