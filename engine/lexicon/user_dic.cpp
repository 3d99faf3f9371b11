// The user dictionary in memory: read whole when it is named or changes on
// disk, never per lookup, and found by head word through an index.
#include <sys/stat.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "engine/core/text.h"
#include "engine/lexicon/word_dic.h"

namespace vorlam {

namespace {

struct HeadPlace {
  std::size_t offset;  // where the line after the head line begins
  long line;           // the head line's number
};

struct UserDic {
  std::string path;    // the path it was read from; "" when nothing is read
  std::string bytes;
  DataFile file;       // the bytes as the dictionary reader reads a file
  long long size;      // the file's size and modification time when it was read
  long long mtime_ns;
  std::unordered_map<std::string, HeadPlace> heads;
};
UserDic user_dic{"", "", {nullptr, nullptr, 0, 0, 0}, -1, -1, {}};

// 1 with the file's size and modification time; 0 when it cannot be examined.
int file_stamp(const char *path, long long *size, long long *mtime_ns) {
  struct stat st;
  if (::stat(path, &st) != 0) return 0;
  *size = static_cast<long long>(st.st_size);
  *mtime_ns = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return 1;
}

void index_heads() {
  user_dic.heads.clear();
  const std::string &b = user_dic.bytes;
  std::size_t at = 0;
  long number = 0;
  while (at < b.size()) {
    std::size_t end = b.find('\n', at);
    std::size_t next = end == std::string::npos ? b.size() : end + 1;
    ++number;
    std::size_t first = b.find_first_not_of(" \t", at);
    if (first < next && b[first] == '<') {
      std::string line = b.substr(at, next - at);
      char key[kDicLineSize];
      angle_head(line.c_str(), key, sizeof key);
      user_dic.heads.emplace(key, HeadPlace{next, number});  // the first entry of a head counts
    }
    at = next;
  }
}

void forget_user_dic() {
  user_dic.path.clear();
  user_dic.bytes.clear();
  user_dic.heads.clear();
  user_dic.size = user_dic.mtime_ns = -1;
}

}  // namespace

int load_user_dic() {
  forget_user_dic();
  user_dic.path = user_dic_path;
  if (user_dic_path[0] == '\0') return 0;
  long long size, mtime;
  std::ifstream in(user_dic_path, std::ios::binary);
  if (!in || !file_stamp(user_dic_path, &size, &mtime)) return 0;  // contributes nothing
  user_dic.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  user_dic.size = size;
  user_dic.mtime_ns = mtime;
  index_heads();
  return 1;
}

void refresh_user_dic() {
  if (user_dic.path != user_dic_path) {
    load_user_dic();
    return;
  }
  if (user_dic_path[0] == '\0') return;
  long long size = -1, mtime = -1;
  file_stamp(user_dic_path, &size, &mtime);
  if (size != user_dic.size || mtime != user_dic.mtime_ns) load_user_dic();
}

int find_user_dic_entry(const char *word, DicReader *in) {
  if (user_dic.path != user_dic_path) load_user_dic();  // named without set_user_dic
  auto found = user_dic.heads.find(word);
  if (found == user_dic.heads.end()) return 0;
  user_dic.file.path = user_dic.path.c_str();
  user_dic.file.bytes = reinterpret_cast<const unsigned char *>(user_dic.bytes.data());
  user_dic.file.size = user_dic.bytes.size();
  user_dic.file.scrambled = 0;
  in->file = &user_dic.file;
  in->offset = found->second.offset;
  in->line = found->second.line;
  return 1;
}

}  // namespace vorlam
