// Decoding a fetched document to UTF-8, choosing the encoding as browsers
// do: byte-order mark, the content type's charset, a prescan of the first
// 1,024 bytes for a meta declaration, then UTF-8 when valid, else
// windows-1252. Labels are read through the browsers' label table, so
// "euc-kr" means CP949 and "iso-8859-1" means windows-1252.
#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "shell/page.h"
#include "shell/page_internal.h"

namespace vorlam {

namespace {

// Both prescan_encoding and page_kind look at no more than this many bytes, so a tag cut off at
// the limit is read as if the document ended there.
constexpr std::size_t kPrescanBytes = 1024;  // how far browsers look for a meta declaration

// Labels must be lower case with blanks between them, because encoding_of_label lowers what it is
// given and compares whole words. The encoding is the name the rest of the code tests for, so a
// new one needs a branch in decode_to_utf8, an entry in iconv_name, or an upper-case form that
// iconv knows.
struct LabelGroup {
  const char *encoding;
  const char *labels;  // blank-separated
};

// The browsers' labels, by the encoding they name.
const LabelGroup kLabels[] = {
    {"utf-8", "unicode-1-1-utf-8 unicode11utf8 unicode20utf8 utf-8 utf8 x-unicode20utf8"},
    {"ibm866", "866 cp866 csibm866 ibm866"},
    {"iso-8859-2", "csisolatin2 iso-8859-2 iso-ir-101 iso8859-2 iso88592 iso_8859-2 iso_8859-2:1987 l2 latin2"},
    {"iso-8859-3", "csisolatin3 iso-8859-3 iso-ir-109 iso8859-3 iso88593 iso_8859-3 iso_8859-3:1988 l3 latin3"},
    {"iso-8859-4", "csisolatin4 iso-8859-4 iso-ir-110 iso8859-4 iso88594 iso_8859-4 iso_8859-4:1988 l4 latin4"},
    {"iso-8859-5", "csisolatincyrillic cyrillic iso-8859-5 iso-ir-144 iso8859-5 iso88595 iso_8859-5 iso_8859-5:1988"},
    {"iso-8859-6",
     "arabic asmo-708 csiso88596e csiso88596i csisolatinarabic ecma-114 iso-8859-6 iso-8859-6-e iso-8859-6-i "
     "iso-ir-127 iso8859-6 iso88596 iso_8859-6 iso_8859-6:1987"},
    {"iso-8859-7",
     "csisolatingreek ecma-118 elot_928 greek greek8 iso-8859-7 iso-ir-126 iso8859-7 iso88597 iso_8859-7 "
     "iso_8859-7:1987 sun_eu_greek"},
    {"iso-8859-8",
     "csiso88598e csisolatinhebrew hebrew iso-8859-8 iso-8859-8-e iso-ir-138 iso8859-8 iso88598 iso_8859-8 "
     "iso_8859-8:1988 visual"},
    {"iso-8859-8-i", "csiso88598i iso-8859-8-i logical"},
    {"iso-8859-10", "csisolatin6 iso-8859-10 iso-ir-157 iso8859-10 iso885910 l6 latin6"},
    {"iso-8859-13", "iso-8859-13 iso8859-13 iso885913"},
    {"iso-8859-14", "iso-8859-14 iso8859-14 iso885914"},
    {"iso-8859-15", "csisolatin9 iso-8859-15 iso8859-15 iso885915 iso_8859-15 l9"},
    {"iso-8859-16", "iso-8859-16"},
    {"koi8-r", "cskoi8r koi koi8 koi8-r koi8_r"},
    {"koi8-u", "koi8-ru koi8-u"},
    {"macintosh", "csmacintosh mac macintosh x-mac-roman"},
    {"windows-874", "dos-874 iso-8859-11 iso8859-11 iso885911 tis-620 windows-874"},
    {"windows-1250", "cp1250 windows-1250 x-cp1250"},
    {"windows-1251", "cp1251 windows-1251 x-cp1251"},
    {"windows-1252",
     "ansi_x3.4-1968 ascii cp1252 cp819 csisolatin1 ibm819 iso-8859-1 iso-ir-100 iso8859-1 iso88591 iso_8859-1 "
     "iso_8859-1:1987 l1 latin1 us-ascii windows-1252 x-cp1252"},
    {"windows-1253", "cp1253 windows-1253 x-cp1253"},
    {"windows-1254",
     "cp1254 csisolatin5 iso-8859-9 iso-ir-148 iso8859-9 iso88599 iso_8859-9 iso_8859-9:1989 l5 latin5 "
     "windows-1254 x-cp1254"},
    {"windows-1255", "cp1255 windows-1255 x-cp1255"},
    {"windows-1256", "cp1256 windows-1256 x-cp1256"},
    {"windows-1257", "cp1257 windows-1257 x-cp1257"},
    {"windows-1258", "cp1258 windows-1258 x-cp1258"},
    {"x-mac-cyrillic", "x-mac-cyrillic x-mac-ukrainian"},
    {"gbk", "chinese csgb2312 csiso58gb231280 gb2312 gb_2312 gb_2312-80 gbk iso-ir-58 x-gbk"},
    {"gb18030", "gb18030"},
    {"big5", "big5 big5-hkscs cn-big5 csbig5 x-x-big5"},
    {"euc-jp", "cseucpkdfmtjapanese euc-jp x-euc-jp"},
    {"iso-2022-jp", "csiso2022jp iso-2022-jp"},
    {"shift_jis", "csshiftjis ms932 ms_kanji shift-jis shift_jis sjis windows-31j x-sjis"},
    {"euc-kr",
     "cseuckr csksc56011987 euc-kr iso-ir-149 korean ks_c_5601-1987 ks_c_5601-1989 ksc5601 ksc_5601 windows-949"},
    {"replacement", "csiso2022kr hz-gb-2312 iso-2022-cn iso-2022-cn-ext iso-2022-kr replacement"},
    {"utf-16be", "unicodefffe utf-16be"},
    {"utf-16le", "csunicode iso-10646-ucs-2 ucs-2 unicode unicodefeff utf-16 utf-16le"},
    {"x-user-defined", "x-user-defined"},
};

// The iconv name of an encoding whose browser decoder iconv matches closely.
const char *iconv_name(const std::string &encoding) {
  // Only names that iconv spells differently, or that need a wider converter, have to be here. For
  // the others decode_to_utf8 passes the upper-case form, so "koi8-r" becomes "KOI8-R".
  static const std::pair<const char *, const char *> kNames[] = {
      {"euc-kr", "CP949"},           {"gbk", "GB18030"},         {"gb18030", "GB18030"},
      {"big5", "BIG5-HKSCS"},        {"shift_jis", "CP932"},     {"euc-jp", "EUC-JP"},
      {"iso-2022-jp", "ISO-2022-JP"}, {"utf-16le", "UTF-16LE"},  {"utf-16be", "UTF-16BE"},
      {"iso-8859-8-i", "ISO-8859-8"}, {"windows-874", "CP874"},  {"x-mac-cyrillic", "MAC-CYRILLIC"},
      {"ibm866", "CP866"},
  };
  for (const auto &[name, iconv] : kNames)
    if (encoding == name) return iconv;
  return nullptr;
}

// windows-1252 at 0x80..0x9F; the five unassigned bytes stay C1 controls, as in browsers.
const char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Blanks inside the text stay. Text of blanks only gives an empty string, since b runs up to e.
std::string trimmed_lower(const std::string &text) {
  std::size_t b = 0, e = text.size();
  while (b < e && is_space(text[b])) ++b;
  while (e > b && is_space(text[e - 1])) --e;
  return ascii_lower(text.substr(b, e - b));
}

std::string decode_windows_1252(const std::string &bytes) {
  std::string out;
  // Room for mostly ASCII text, where few bytes grow to two or three; the string still grows past
  // this when it must.
  out.reserve(bytes.size() + bytes.size() / 4);
  // The byte has to be unsigned, or the high ones could turn negative and miss the range test.
  // 0x93 takes entry 19, U+201C; a byte outside 0x80..0x9F is its own code point, so 0xE9 gives
  // U+00E9.
  for (unsigned char b : bytes) append_utf8(out, b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : b);
  return out;
}

std::string decode_user_defined(const std::string &bytes) {
  std::string out;
  // High bytes go to a private-use range, 0x80 to U+F780 and 0xFF to U+F7FF, so each byte can
  // still be told from the result.
  for (unsigned char b : bytes) append_utf8(out, b < 0x80 ? b : 0xF780 + (b - 0x80));
  return out;
}

// Through iconv; a byte it cannot read becomes U+FFFD and the next byte is tried.
std::string decode_with_iconv(const std::string &bytes, const char *from) {
  iconv_t cd = iconv_open("UTF-8", from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return decode_windows_1252(bytes);  // no converter: the default
  std::string out;
  std::vector<char> buffer(64 * 1024);
  // iconv asks for a non-const pointer but only reads through it.
  char *in = const_cast<char *>(bytes.data());
  std::size_t in_left = bytes.size();
  while (in_left > 0) {
    char *o = buffer.data();
    std::size_t o_left = buffer.size();
    // iconv moves the input and output pointers by what it managed, also when it fails. After an
    // error the input therefore stands at the start of the sequence that could not be read.
    std::size_t r = iconv(cd, &in, &in_left, &o, &o_left);
    // This comes before the result is tested, because the text converted ahead of an error or a
    // full buffer is good and would otherwise be lost.
    out.append(buffer.data(), buffer.size() - o_left);
    // Any other result means the whole input was consumed.
    if (r != static_cast<std::size_t>(-1)) break;
    // Only the output buffer was full; the next round goes on from the moved input with the buffer
    // empty again.
    if (errno == E2BIG) continue;
    // EILSEQ: a bad byte; EINVAL: the input ends inside a character.
    out += kReplacement;
    // One byte is skipped, not a whole character, so a stray lead byte does not swallow what
    // follows it: in CP949, 0x81 and then a blank give U+FFFD and the blank.
    ++in;
    --in_left;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
  }
  char *o = buffer.data();
  std::size_t o_left = buffer.size();
  // With no input, this call writes out what the converter still holds, such as a character kept
  // back in case the next one combines with it.
  iconv(cd, nullptr, nullptr, &o, &o_left);
  out.append(buffer.data(), buffer.size() - o_left);
  iconv_close(cd);
  return out;
}

// The value of attribute-like `key` in a content type or meta content:
// "charset=x", "charset = 'x'", case-insensitive.
std::string charset_parameter(const std::string &text) {
  // The search runs on the lowered copy while the value is cut from the original, so the result
  // keeps its case. This relies on both having the same length.
  std::string lower = ascii_lower(text);
  for (std::size_t at = lower.find("charset"); at != std::string::npos; at = lower.find("charset", at + 1)) {
    std::size_t p = at + 7;
    while (p < lower.size() && is_space(lower[p])) ++p;
    // The word without "=" is no parameter, so the search goes on: "charset; charset=utf-8" still
    // gives "utf-8".
    if (p >= lower.size() || lower[p] != '=') continue;
    ++p;
    while (p < lower.size() && is_space(lower[p])) ++p;
    if (p < lower.size() && (lower[p] == '"' || lower[p] == '\'')) {
      char quote = lower[p++];
      std::size_t end = lower.find(quote, p);
      if (end == std::string::npos) return "";  // an unclosed quote declares nothing
      return text.substr(p, end - p);
    }
    // A bare value ends at a blank or semicolon: "text/html; charset=EUC-KR; x=1" gives "EUC-KR".
    std::size_t end = p;
    while (end < lower.size() && !is_space(lower[end]) && lower[end] != ';') ++end;
    return text.substr(p, end - p);
  }
  return "";
}

// The attributes of the tag at `p` (after its name), as the prescan reads
// them; `p` ends after the tag.
std::vector<std::pair<std::string, std::string>> prescan_attributes(const std::string &b, std::size_t &p) {
  std::vector<std::pair<std::string, std::string>> attrs;
  while (p < b.size()) {
    while (p < b.size() && (is_space(b[p]) || b[p] == '/')) ++p;
    if (p >= b.size() || b[p] == '>') break;
    std::size_t name_start = p;
    // An "=" in first place counts as part of the name. At least one byte is thus taken in each
    // round, and the outer loop cannot stall.
    while (p < b.size() && !is_space(b[p]) && b[p] != '/' && b[p] != '>' && (p == name_start || b[p] != '='))
      ++p;
    std::string name = ascii_lower(b.substr(name_start, p - name_start)), value;
    while (p < b.size() && is_space(b[p])) ++p;
    // An attribute without "=" is kept with an empty value.
    if (p < b.size() && b[p] == '=') {
      ++p;
      while (p < b.size() && is_space(b[p])) ++p;
      if (p < b.size() && (b[p] == '"' || b[p] == '\'')) {
        char quote = b[p++];
        std::size_t end = b.find(quote, p);
        if (end == std::string::npos) end = b.size();
        value = b.substr(p, end - p);
        // After an unclosed quote this leaves p one past the size, so tests on p here and in the
        // caller must use "<" and not "!=".
        p = end + 1;
      } else {
        std::size_t start = p;
        while (p < b.size() && !is_space(b[p]) && b[p] != '>') ++p;
        value = b.substr(start, p - start);
      }
    }
    attrs.emplace_back(name, value);
  }
  if (p < b.size()) ++p;  // the ">"
  return attrs;
}

// All attributes are gathered before a choice is made, so their order does not matter. Of repeated
// ones the first that is not empty counts.
std::string encoding_of_meta(const std::vector<std::pair<std::string, std::string>> &attrs) {
  bool content_type = false;
  std::string charset, content;
  for (const auto &[name, value] : attrs) {
    if (name == "http-equiv" && trimmed_lower(value) == "content-type") content_type = true;
    if (name == "charset" && charset.empty()) charset = value;
    if (name == "content" && content.empty()) content = value;
  }
  // A charset attribute wins over content, which is heeded only beside http-equiv="content-type".
  // With neither, the label is empty and so is the result, and the prescan moves on to the next
  // tag.
  std::string label = !charset.empty() ? charset : content_type ? charset_parameter(content) : "";
  std::string encoding = encoding_of_label(label);
  if (encoding == "utf-16le" || encoding == "utf-16be") return "utf-8";  // a page read this far is no UTF-16
  // This holds for a meta declaration only; the same label in the content type is kept and reaches
  // decode_user_defined.
  if (encoding == "x-user-defined") return "windows-1252";
  return encoding;
}

}  // namespace

// Gives the table's name for a label, or an empty string for an unknown or blank one, which
// callers take as "try the next source".
std::string encoding_of_label(const std::string &label) {
  std::string wanted = trimmed_lower(label);
  if (wanted.empty()) return "";
  for (const LabelGroup &g : kLabels) {
    const char *p = g.labels;
    while (*p != '\0') {
      const char *end = std::strchr(p, ' ');
      // The last label of a group has no blank after it and runs to the end of the string.
      std::size_t n = end != nullptr ? static_cast<std::size_t>(end - p) : std::strlen(p);
      // The lengths must agree, so "latin" does not match "latin1".
      if (wanted.size() == n && wanted.compare(0, n, p, n) == 0) return g.encoding;
      p += n;
      while (*p == ' ') ++p;
    }
  }
  return "";
}

std::string content_type_charset(const std::string &content_type) { return charset_parameter(content_type); }

// Returns the first meta encoding whose label is known. The order of the branches matters:
// comments are tested before other "<!" markup, and meta before tags in general.
std::string prescan_encoding(const std::string &bytes) {
  const std::string b = bytes.substr(0, kPrescanBytes);
  std::size_t p = 0;
  while (p < b.size()) {
    if (b.compare(p, 4, "<!--") == 0) {
      // Starting at p + 2 lets the opening dashes also close the comment, so "<!-->" is complete
      // in itself.
      std::size_t end = b.find("-->", p + 2);
      if (end == std::string::npos) return "";
      p = end + 3;
    } else if (b[p] == '<' && p + 5 < b.size() && ascii_lower(b.substr(p, 5)) == "<meta" &&
               (is_space(b[p + 5]) || b[p + 5] == '/')) {
      p += 5;
      // prescan_attributes moves p past the tag, so a meta that names no encoding is not read
      // again.
      std::string encoding = encoding_of_meta(prescan_attributes(b, p));
      if (!encoding.empty()) return encoding;
    } else if (b[p] == '<' && p + 1 < b.size() &&
               (is_ascii_letter(b[p + 1]) || (b[p + 1] == '/' && p + 2 < b.size() && is_ascii_letter(b[p + 2])))) {
      while (p < b.size() && !is_space(b[p]) && b[p] != '>') ++p;
      prescan_attributes(b, p);  // skipped, so that a quoted ">" ends no tag
    } else if (b[p] == '<' && p + 1 < b.size() && (b[p + 1] == '!' || b[p + 1] == '/' || b[p + 1] == '?')) {
      std::size_t end = b.find('>', p);
      if (end == std::string::npos) return "";
      p = end + 1;
    } else {
      ++p;
    }
  }
  return "";
}

// The steps run from strongest to weakest: a byte-order mark overrides the content type, and a
// label the table does not know falls through to the prescan. The final UTF-8 test covers the
// whole document.
std::string sniff_encoding(const std::string &bytes, const std::string &content_type) {
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return "utf-8";
  if (bytes.compare(0, 2, "\xFE\xFF") == 0) return "utf-16be";
  if (bytes.compare(0, 2, "\xFF\xFE") == 0) return "utf-16le";
  std::string encoding = encoding_of_label(content_type_charset(content_type));
  if (!encoding.empty()) return encoding;
  encoding = prescan_encoding(bytes);
  if (!encoding.empty()) return encoding;
  return is_valid_utf8(bytes) ? "utf-8" : "windows-1252";
}

std::string decode_to_utf8(const std::string &bytes, const std::string &encoding) {
  std::string body = bytes;
  // A mark is removed only when it belongs to the chosen encoding; left in place, it would show up
  // in the text as U+FEFF.
  if ((encoding == "utf-8" && body.compare(0, 3, "\xEF\xBB\xBF") == 0)) body.erase(0, 3);
  if ((encoding == "utf-16be" && body.compare(0, 2, "\xFE\xFF") == 0) ||
      (encoding == "utf-16le" && body.compare(0, 2, "\xFF\xFE") == 0))
    body.erase(0, 2);
  // None of the bytes are decoded: a body of any length becomes a single U+FFFD.
  if (encoding == "replacement") return body.empty() ? "" : kReplacement;
  if (encoding == "utf-8") return utf8_lossy(body);
  if (encoding == "windows-1252" || encoding.empty()) return decode_windows_1252(body);
  if (encoding == "x-user-defined") return decode_user_defined(body);
  const char *name = iconv_name(encoding);
  std::string upper = encoding;
  for (char &c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return decode_with_iconv(body, name != nullptr ? name : upper.c_str());
}

PageKind page_kind(const std::string &content_type, const std::string &bytes) {
  // Without a semicolon find gives npos and the whole string is taken; "Text/HTML; charset=x"
  // becomes "text/html".
  std::string type = trimmed_lower(content_type.substr(0, content_type.find(';')));
  if (type == "text/html" || type == "application/xhtml+xml") return PageKind::kHtml;
  if (type.rfind("text/", 0) == 0) return PageKind::kPlainText;
  // A definite type such as "image/png" is refused without a look at the bytes; only a missing or
  // generic type goes on.
  if (!type.empty() && type != "application/octet-stream") return PageKind::kRefused;
  // No type that says: the bytes decide.
  static const char *const kMagic[] = {"%PDF", "\x89PNG", "GIF8", "\xFF\xD8\xFF", "PK\x03\x04", "\x1F\x8B", "RIFF"};
  for (const char *m : kMagic)
    if (bytes.compare(0, std::strlen(m), m) == 0) return PageKind::kRefused;
  std::string head = bytes.substr(0, kPrescanBytes);
  bool utf16 = head.compare(0, 2, "\xFE\xFF") == 0 || head.compare(0, 2, "\xFF\xFE") == 0;
  // A zero byte marks binary data, except in UTF-16, where plain letters contain one: "A" is 41 00
  // in little-endian order.
  if (!utf16 && head.find('\0') != std::string::npos) return PageKind::kRefused;
  // UTF-16 must be decoded first, or the zero bytes between letters would hide the ASCII marks
  // searched for below.
  std::string lower = ascii_lower(utf16 ? decode_to_utf8(head, sniff_encoding(head, "")) : head);
  static const char *const kHtmlMarks[] = {"<!doctype html", "<html", "<head", "<body", "<frameset", "<title",
                                           "<p>", "<div", "<table", "<br", "<a ", "<meta", "<script"};
  for (const char *m : kHtmlMarks)
    if (lower.find(m) != std::string::npos) return PageKind::kHtml;
  // An empty document of unknown type ends up here too, as it matches no signature and no mark.
  return PageKind::kPlainText;
}

}  // namespace vorlam
