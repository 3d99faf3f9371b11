// The markup helpers of the page library: UTF-8, escaping, addresses,
// character references and the reading of one tag by the tokenizer's rules.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "shell/page.h"
#include "shell/page_internal.h"

namespace vorlam {

namespace {

struct EntityEntry {
  const char *name;  // without the "&"; with its ";" when the entry has one
  const char *text;  // UTF-8
};

const EntityEntry kEntities[] = {
#include "shell/html_entities.inc"
};

// Bounds both the search in decode_reference and the piece decode_references hands to it. A table
// entry longer than this would not be found.
constexpr std::size_t kLongestEntityName = 32;  // bytes, ";" included

// Numeric references to 0x80..0x9F mean the windows-1252 characters, as in browsers.
const char32_t kC1Remap[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
};

// A binary search by strcmp, so the table must be sorted by byte value, upper case before lower
// case. The match is exact, including case and any ";"; null when there is none.
const EntityEntry *find_entity(const std::string &name) {
  auto at = std::lower_bound(std::begin(kEntities), std::end(kEntities), name,
                             [](const EntityEntry &e, const std::string &n) { return std::strcmp(e.name, n.c_str()) < 0; });
  return at != std::end(kEntities) && name == at->name ? at : nullptr;
}

// Expects `name` to begin with "#". Sets `used` to the bytes taken, or to 0 when no digit follows,
// in which case the caller keeps the "&" as text.
std::string numeric_reference(const std::string &name, std::size_t &used) {
  std::size_t p = 1;  // after "#"
  bool hex = p < name.size() && (name[p] == 'x' || name[p] == 'X');
  if (hex) ++p;
  std::size_t digits_start = p;
  char32_t value = 0;
  bool too_big = false;
  while (p < name.size() && (hex ? std::isxdigit(static_cast<unsigned char>(name[p])) != 0 : is_ascii_digit(name[p]))) {
    char c = name[p++];
    // Setting bit 0x20 folds hex letters to lower case: "F" becomes "f" and gives 15.
    unsigned digit = is_ascii_digit(c) ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
    // Growth stops once the value passes 0x10FFFF, so a long run of digits cannot wrap round to a
    // valid character. The remaining digits are still consumed.
    if (!too_big) value = value * (hex ? 16 : 10) + digit;
    if (value > 0x10FFFF) too_big = true;
  }
  if (p == digits_start) {
    used = 0;
    return "";
  }
  // The ";" is optional: "#65;" uses four bytes and "#65" three, both giving "A".
  if (p < name.size() && name[p] == ';') ++p;
  used = p;
  // Zero, surrogates and values beyond Unicode have no character of their own, but the reference
  // still counts as read.
  if (too_big || value == 0 || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
  // "#146;" is 0x92, entry 18 of the table, and so gives U+2019, the right single quote.
  if (value >= 0x80 && value < 0xA0) value = kC1Remap[value - 0x80];
  std::string out;
  append_utf8(out, value);
  return out;
}

}  // namespace

// Changes only A to Z whatever the locale, so UTF-8 sequences stay intact and the length, with
// every byte offset, remains the same.
std::string ascii_lower(const std::string &text) {
  std::string out = text;
  for (char &c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

// Does not check its argument: it expects a code point up to 0x10FFFF that is no surrogate, as
// numeric_reference ensures. U+20AC is written as E2 82 AC.
void append_utf8(std::string &out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

// Reads the character at `at`, which must lie inside the text. On a malformed sequence it returns
// U+FFFD, with `length` covering the bytes that were still a valid beginning. It is at least 1, so
// loops that step by it always advance.
char32_t next_utf8(const std::string &text, std::size_t at, std::size_t &length) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b = byte(at);
  length = 1;
  if (b < 0x80) return b;
  int need;
  char32_t u;
  unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  // C0 and C1 could only begin overlong forms, so they are refused along with stray continuation
  // bytes.
  if (b >= 0xC2 && b <= 0xDF) {
    need = 1, u = b & 0x1F;
  } else if (b >= 0xE0 && b <= 0xEF) {
    need = 2, u = b & 0x0F;
    // Narrowing the second byte excludes overlong forms after E0 and F0, surrogates after ED, and
    // values above 0x10FFFF after F4.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;
  } else if (b >= 0xF0 && b <= 0xF4) {
    need = 3, u = b & 0x07;
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;
  } else {
    return 0xFFFD;
  }
  for (int k = 1; k <= need; ++k) {
    if (at + k >= text.size()) return 0xFFFD;
    unsigned char c = byte(at + k);
    if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return 0xFFFD;
    u = (u << 6) | (c & 0x3F);
    // Updated only after a byte is accepted: E2 82 followed by "A" gives length 2, and the "A" is
    // read next as its own character.
    length = k + 1;
  }
  return u;
}

bool is_valid_utf8(const std::string &bytes) {
  for (std::size_t at = 0, n; at < bytes.size(); at += n) {
    char32_t u = next_utf8(bytes, at, n);
    // U+FFFD may also be a genuine character of the text, so it counts as an error only when the
    // bytes there are not its own encoding.
    if (u == 0xFFFD && bytes.compare(at, 3, kReplacement) != 0) return false;
  }
  return true;
}

std::string utf8_lossy(const std::string &bytes) {
  if (is_valid_utf8(bytes)) return bytes;
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t at = 0, n; at < bytes.size(); at += n) {
    char32_t u = next_utf8(bytes, at, n);
    // One replacement for each malformed sequence, not for each byte: E2 82 41 becomes U+FFFD and
    // "A".
    if (u == 0xFFFD)
      out += kReplacement;
    else
      out.append(bytes, at, n);
  }
  return out;
}

// Expects decoded text. A reference already in it is escaped again: "&lt;" becomes "&amp;lt;".
std::string escape_text(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

std::string escape_attribute(const std::string &text) {
  std::string out;
  // Quotes are replaced after the other escapes, so the "&" of "&quot;" is not escaped a second
  // time.
  for (char c : escape_text(text)) {
    if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

std::string percent_encode(const std::string &text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Read as unsigned so that bytes from 0x80 up give valid indexes into kHex: 0xE9 becomes "%E9".
  for (unsigned char c : text) {
    if (is_ascii_letter(static_cast<char>(c)) || is_ascii_digit(static_cast<char>(c)) || std::strchr("-._~", c) != nullptr) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

namespace {

// The path with its "." and ".." segments resolved.
std::string remove_dot_segments(const std::string &path) {
  std::vector<std::string> segments;
  std::size_t at = 0;
  bool absolute = !path.empty() && path[0] == '/';
  if (absolute) at = 1;
  bool trailing = false;
  // "<=" lets a final slash yield one last empty segment, which keeps the slash: "/a/" stays
  // "/a/".
  while (at <= path.size()) {
    std::size_t slash = path.find('/', at);
    std::string seg = path.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    bool last = slash == std::string::npos;
    if (seg == "..") {
      // A ".." with nothing left to remove is dropped, so the path cannot climb above its root:
      // "/../a" gives "/a".
      if (!segments.empty()) segments.pop_back();
      trailing = true;
    } else if (seg == ".") {
      trailing = true;
    } else {
      segments.push_back(seg);
      trailing = false;
    }
    if (last) break;
    at = slash + 1;
  }
  std::string out = absolute ? "/" : "";
  for (std::size_t i = 0; i < segments.size(); ++i) out += (i ? "/" : "") + segments[i];
  // A path ending in "." or ".." names a folder and needs its slash: "/a/b/.." becomes "/a/".
  if (trailing && (out.empty() || out.back() != '/')) out += '/';
  return out;
}

// The length of the scheme with its ":" at the start of `url`; 0 when none.
std::size_t scheme_length(const std::string &url) {
  if (url.empty() || !is_ascii_letter(url[0])) return 0;
  for (std::size_t i = 1; i < url.size(); ++i) {
    char c = url[i];
    if (c == ':') return i + 1;
    // Any other character before the first ":" means there is no scheme, so "page.html?t=1:2" is
    // relative.
    if (!is_ascii_letter(c) && !is_ascii_digit(c) && c != '+' && c != '-' && c != '.') return 0;
  }
  return 0;
}

}  // namespace

// Splits the base into scheme, authority, path and query, then keeps as many of these as the
// reference leaves out. `base` must be absolute, because its scheme and authority are copied as
// found.
std::string resolve_url(const std::string &base, const std::string &reference) {
  // Browsers drop tabs and line ends anywhere and blanks at either end, and
  // read "\" as "/" in web and file addresses.
  std::string ref;
  for (char c : reference)
    if (c != '\t' && c != '\n' && c != '\r') ref += c;
  std::size_t b = 0, e = ref.size();
  while (b < e && static_cast<unsigned char>(ref[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(ref[e - 1]) <= ' ') --e;
  ref = ref.substr(b, e - b);
  std::size_t scheme = scheme_length(ref);
  if (scheme > 0) {
    std::string lower = ascii_lower(ref.substr(0, scheme));
    // "http:page.html" names a page of the same scheme relative to the base.
    if (lower != ascii_lower(base.substr(0, scheme_length(base))) || ref.compare(scheme, 2, "//") == 0 ||
        (lower != "http:" && lower != "https:"))
      return ref;
    ref = ref.substr(scheme);
  }
  std::size_t base_scheme = scheme_length(base);
  std::string special_ref = ref;
  std::replace(special_ref.begin(), special_ref.end(), '\\', '/');
  std::string head = base.substr(0, base_scheme);  // "http:"
  std::string rest = base.substr(base_scheme);
  std::string authority;
  if (rest.compare(0, 2, "//") == 0) {
    std::size_t end = rest.find_first_of("/?#", 2);
    // The authority keeps its leading "//", so the parts can simply be joined again; it is empty
    // for a base without one.
    authority = rest.substr(0, end);
    rest = end == std::string::npos ? "" : rest.substr(end);
  }
  std::string base_path = rest.substr(0, rest.find_first_of("?#"));
  std::string base_query;
  std::size_t q = rest.find('?');
  // Without a "#" the subtraction still gives a count beyond the end, and substr takes everything
  // that is left.
  if (q != std::string::npos) base_query = rest.substr(q, rest.find('#', q) - q);
  // Must come before the test for a single "/", which would take the host name for a path.
  if (special_ref.compare(0, 2, "//") == 0) return head + special_ref;
  if (special_ref.empty()) return head + authority + base_path + base_query;
  if (special_ref[0] == '#') return head + authority + base_path + base_query + special_ref;
  if (special_ref[0] == '?') return head + authority + base_path + special_ref;
  std::size_t cut = special_ref.find_first_of("?#");
  std::string ref_path = special_ref.substr(0, cut), tail = cut == std::string::npos ? "" : special_ref.substr(cut);
  std::string path;
  // ref_path has at least one character here, since empty references and those starting with "?"
  // or "#" have already returned.
  if (ref_path[0] == '/') {
    path = ref_path;
  } else {
    std::size_t slash = base_path.rfind('/');
    // Replaces what follows the last slash of the base path: "/d/x.html" and "y.html" give
    // "/d/y.html". A base with no path counts as "/".
    path = (slash == std::string::npos ? std::string("/") : base_path.substr(0, slash + 1)) + ref_path;
  }
  // The tail is added after the dot segments are resolved, so "../" inside a query is left alone.
  return head + authority + remove_dot_segments(path) + tail;
}

std::string decode_reference(const std::string &name, std::size_t &used) {
  used = 0;
  if (name.empty()) return "";
  if (name[0] == '#') return numeric_reference(name, used);
  if (!is_ascii_letter(name[0])) return "";
  // The longest match wins, so a name that begins with a shorter one is not cut early. Given an
  // entry "not" without ";", "notit;" uses 3 bytes and leaves "it;" as text. The search stops at
  // two bytes, the length of "lt" and "gt".
  for (std::size_t n = std::min(name.size(), kLongestEntityName); n >= 2; --n) {
    const EntityEntry *e = find_entity(name.substr(0, n));
    if (e != nullptr) {
      used = n;
      return e->text;
    }
  }
  return "";
}

std::string decode_references(const std::string &text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t used = 0;
    std::string decoded;
    if (text[at] == '&') decoded = decode_reference(text.substr(at + 1, kLongestEntityName), used);
    if (used > 0) {
      out += decoded;
      // Continues behind the reference without reading the decoded text again, so "&amp;lt;" gives
      // "&lt;" and not "<".
      at += 1 + used;
    } else {
      out += text[at++];
    }
  }
  return out;
}

// ---- reading a tag ----

bool tag_begins(const std::string &doc, std::size_t at) {
  // A "<" followed by anything else is plain text, as in "a < b" or "<3".
  if (at + 1 >= doc.size() || doc[at] != '<') return false;
  char c = doc[at + 1];
  return is_ascii_letter(c) || c == '/' || c == '!' || c == '?';
}

namespace {

// Reads the attributes of a start or end tag from `p`; false at the document's end.
bool read_attributes(const std::string &doc, std::size_t &p, std::vector<HtmlAttribute> &attrs) {
  // On success `p` rests on the closing ">". The recorded offsets point into `doc`, so that a
  // caller can find the exact bytes of an attribute or its value.
  for (;;) {
    while (p < doc.size() && (is_html_space(doc[p]) || doc[p] == '/')) ++p;
    if (p >= doc.size()) return false;
    if (doc[p] == '>') return true;
    HtmlAttribute a;
    a.begin = p;
    // Stepping over this byte unconditionally also guarantees progress on each pass.
    ++p;  // a first "=" belongs to the name
    while (p < doc.size() && !is_html_space(doc[p]) && doc[p] != '/' && doc[p] != '>' && doc[p] != '=') ++p;
    a.name = ascii_lower(doc.substr(a.begin, p - a.begin));
    std::size_t after_name = p;
    while (p < doc.size() && is_html_space(doc[p])) ++p;
    if (p < doc.size() && doc[p] == '=') {
      ++p;
      while (p < doc.size() && is_html_space(doc[p])) ++p;
      if (p >= doc.size()) return false;
      a.has_value = true;
      if (doc[p] == '"' || doc[p] == '\'') {
        char quote = doc[p];
        std::size_t close = doc.find(quote, p + 1);
        // An unclosed quote swallows the rest of the document, so the tag counts as cut off.
        if (close == std::string::npos) return false;
        a.value_begin = p + 1;
        a.value_end = close;
        p = close + 1;
      } else if (doc[p] == '>') {
        a.value_begin = a.value_end = p;  // "a=>": an empty value
      } else {
        // A "/" belongs to an unquoted value, so "href=/a/b" is read whole and "href=a/>" has the
        // value "a/".
        a.value_begin = p;
        while (p < doc.size() && !is_html_space(doc[p]) && doc[p] != '>') ++p;
        a.value_end = p;
      }
      // The value is the raw source text; character references in it are still encoded.
      a.value = doc.substr(a.value_begin, a.value_end - a.value_begin);
      a.end = p;
    } else {
      a.end = after_name;
      // Blanks looked over in search of "=" are given back, so the attribute's range ends with its
      // name.
      p = after_name;
    }
    attrs.push_back(a);
  }
}

}  // namespace

// Call only where tag_begins holds, since the byte after "<" is read unchecked. False means the
// document ends inside the tag; `tag.end` is then not set.
bool read_tag(const std::string &doc, std::size_t at, HtmlTag &tag) {
  tag = HtmlTag();
  tag.begin = at;
  char c = doc[at + 1];
  if (c == '!' && doc.compare(at, 4, "<!--") == 0) {
    tag.kind = HtmlTag::kComment;
    // "<!-->" and "<!--->" end at once.
    if (doc.compare(at + 4, 1, ">") == 0) return tag.end = at + 5, true;
    if (doc.compare(at + 4, 2, "->") == 0) return tag.end = at + 6, true;
    // Starts right after "<!--", so "<!---->" is a complete empty comment. "--!>" closes a comment
    // as well, as in browsers.
    for (std::size_t p = at + 4; p < doc.size(); ++p) {
      if (doc.compare(p, 3, "-->") == 0) return tag.end = p + 3, true;
      if (doc.compare(p, 4, "--!>") == 0) return tag.end = p + 4, true;
    }
    return false;
  }
  bool end_tag = c == '/' && at + 2 < doc.size() && is_ascii_letter(doc[at + 2]);
  // These run to the first ">", even one inside quotes. "</3>" lands here too, because an end tag
  // needs a letter after the slash.
  if (c == '!' || c == '?' || (c == '/' && !end_tag)) {
    tag.kind = HtmlTag::kDeclaration;
    std::size_t close = doc.find('>', at + 2);
    if (close == std::string::npos) return false;
    tag.end = close + 1;
    return true;
  }
  tag.kind = end_tag ? HtmlTag::kEnd : HtmlTag::kStart;
  std::size_t p = at + (end_tag ? 2 : 1), name_start = p;
  while (p < doc.size() && !is_html_space(doc[p]) && doc[p] != '/' && doc[p] != '>') ++p;
  tag.name = ascii_lower(doc.substr(name_start, p - name_start));
  std::vector<HtmlAttribute> attrs;
  // End tags are parsed for attributes as well, so that a ">" inside a quoted value does not end
  // them early; the attributes are then dropped.
  if (!read_attributes(doc, p, attrs)) return false;
  if (!end_tag) tag.attributes = std::move(attrs);
  tag.end = p + 1;
  return true;
}

// Returns the position of the "<", or npos. `name` must be in lower case, as only the document's
// side is folded.
std::size_t find_end_tag(const std::string &doc, std::size_t from, const std::string &name) {
  for (std::size_t p = doc.find("</", from); p != std::string::npos; p = doc.find("</", p + 2)) {
    std::size_t after = p + 2 + name.size();
    if (after > doc.size() || ascii_lower(doc.substr(p + 2, name.size())) != name) continue;
    // The name must end here, so a search for "title" passes over "</titles>". A name cut off by
    // the document's end still matches.
    if (after == doc.size() || is_html_space(doc[after]) || doc[after] == '/' || doc[after] == '>') return p;
  }
  return std::string::npos;
}

const HtmlAttribute *find_attribute(const HtmlTag &tag, const std::string &name) {
  // read_attributes keeps duplicates, and the first one wins, as in browsers. `name` must be lower
  // case; the pointer is valid only while the tag's attributes are unchanged.
  for (const HtmlAttribute &a : tag.attributes)
    if (a.name == name) return &a;
  return nullptr;
}

}  // namespace vorlam
