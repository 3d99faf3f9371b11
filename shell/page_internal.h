// Helpers shared inside the page library: UTF-8, ASCII case, and the reading
// of one tag as the HTML tokenizer reads it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vorlam {

inline constexpr const char *kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

inline bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
std::string ascii_lower(const std::string &text);

void append_utf8(std::string &out, char32_t u);
// The character at `at` and its length in `length`; an ill-formed sequence
// gives U+FFFD over its longest well-formed start (at least one byte).
char32_t next_utf8(const std::string &text, std::size_t at, std::size_t &length);
bool is_valid_utf8(const std::string &bytes);
// The bytes with each ill-formed sequence replaced by U+FFFD.
std::string utf8_lossy(const std::string &bytes);

// One tag, comment or declaration of a document, as read at a "<".
struct HtmlAttribute {
  std::string name;          // lower-cased
  std::string value;         // as read, references not decoded
  std::size_t begin = 0;     // the attribute's first byte (its name), in the document
  std::size_t end = 0;       // after its value (after the closing quote)
  std::size_t value_begin = 0, value_end = 0;  // the value's bytes, quotes excluded
  bool has_value = false;
};

struct HtmlTag {
  enum Kind { kStart, kEnd, kComment, kDeclaration };  // declaration: <!...>, <?...>, </ not a name
  Kind kind = kStart;
  std::string name;                       // lower-cased; "" for comments and declarations
  std::vector<HtmlAttribute> attributes;  // start tags only
  std::size_t begin = 0, end = 0;         // the "<" and after the ">"
};

// Whether a tag begins at `at` (a "<" followed by a letter, "/", "!" or "?").
bool tag_begins(const std::string &doc, std::size_t at);
// Reads the tag beginning at `at` (tag_begins is true there); 0 when the
// document ends inside it. A ">" inside a quoted value ends no tag.
bool read_tag(const std::string &doc, std::size_t at, HtmlTag &tag);
// Where the end tag "</name" of a raw-text element begins at or after `from`
// (the name followed by a blank, "/" or ">", any case); npos when none.
std::size_t find_end_tag(const std::string &doc, std::size_t from, const std::string &name);
// The first value of attribute `name` of a tag ("" when it has none).
const HtmlAttribute *find_attribute(const HtmlTag &tag, const std::string &name);
// Decodes the character references of a text (an attribute value).
std::string decode_references(const std::string &text);

// The stand-in of inline tag number `index` in a sentence: a plane-15
// private-use character.
inline constexpr char32_t kStandInBase = 0xF0000;
inline constexpr std::size_t kMaxStandIns = 0xFFFD;  // plane 15's private-use characters

}  // namespace vorlam
