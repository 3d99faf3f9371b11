// Local file names of pages and frames: the last path component of the
// address, cut before the characters no file name should hold, with "f" and
// the frame's digit for a frame; the stored name adds a hash of the whole
// address, so that pages of the same last component never share a file.
#include <cstdint>
#include <cstdio>

#include "shell/page.h"
#include "shell/page_internal.h"

namespace vorlam {

namespace {

bool ends_with(const std::string &s, const char *tail) {
  std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// Steps 1 and 2: the last component, cut before the first of each character.
std::string last_component(const std::string &address, bool skip_when_empty) {
  std::string s = ascii_lower(address);
  if (!(skip_when_empty && s.empty())) {
    if (!s.empty() && s.back() == '/') s.pop_back();
    std::size_t slash = s.rfind('/');
    if (slash != std::string::npos) s = s.substr(slash + 1);
  }
  for (char c : std::string("&=#%?\\\":*<>|^,")) s = s.substr(0, s.find(c));
  return s;
}

std::string with_digit(const std::string &html_name, const std::string &digit) {
  std::string s = html_name;
  if (digit == "0") return s;
  for (std::size_t dot; (dot = s.find('.')) != std::string::npos && s.compare(dot + 1, 3, "htm") != 0;)
    s = s.substr(dot + 1);
  std::size_t dot = s.find('.');
  if (dot == std::string::npos) return s + "f" + digit;
  return s.substr(0, dot) + "f" + digit + s.substr(dot);
}

std::uint32_t address_hash(const std::string &address) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (unsigned char c : address) h = (h ^ c) * 16777619u;
  return h;
}

constexpr std::size_t kLongestStem = 80;  // bytes of a stored name before its hash

}  // namespace

std::string page_file_name(const std::string &address, const std::string &digit) {
  std::string s = last_component(address, false);
  bool html = (ends_with(s, "htm") || ends_with(s, "html")) && !ends_with(s, "shtml") && !ends_with(s, "shtm");
  if (html) return with_digit(s, digit);
  std::size_t dot = s.find('.');
  if (dot != std::string::npos) {
    std::string e = s.substr(dot + 1);
    s = (e == "com" || e == "cgi" || e == "shtml" || e == "stm" || e == "shtm") ? s.substr(0, dot) : e;
  }
  s = s.substr(0, s.find('.'));
  if (digit != "0") s += "f" + digit;
  return s + ".htm";
}

std::string frame_tag_file_name(const std::string &src, const std::string &digit) {
  std::string s = last_component(src, true);
  if (ends_with(s, "htm") || ends_with(s, "tml")) return with_digit(s, digit);
  for (std::size_t dot; (dot = s.find('.')) != std::string::npos;) {
    std::string after = s.substr(dot + 1);
    s = (after == "com" || after == "cgi") ? s.substr(0, dot) : after;
  }
  if (digit != "0") s += "f" + digit;
  return s + ".htm";
}

std::string stored_file_name(const std::string &name, const std::string &address) {
  std::size_t dot = name.rfind('.');
  std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  std::string extension = dot == std::string::npos ? ".html" : name.substr(dot);
  if (stem.size() > kLongestStem) stem.resize(kLongestStem);
  for (char &c : stem)
    if (static_cast<unsigned char>(c) < 0x20 || c == '/') c = '_';
  if (stem.empty() || stem[0] == '.') stem = "page" + stem;
  char hash[16];
  std::snprintf(hash, sizeof hash, "-%08x", static_cast<unsigned>(address_hash(address)));
  return stem + hash + extension;
}

std::string FrameRegistry::file_for(const std::string &address, const std::string &src) {
  for (std::size_t i = 0; i < addresses.size(); ++i)
    if (addresses[i] == address) return files[i];
  if (addresses.size() >= static_cast<std::size_t>(kMaxFrames)) return "";
  std::string digit = std::to_string(addresses.size() + 1);
  addresses.push_back(address);
  files.push_back(stored_file_name(frame_tag_file_name(ascii_lower(src), digit), address));
  return files.back();
}

}  // namespace vorlam
