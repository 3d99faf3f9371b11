#include <cstring>

#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

namespace {

int is_digit(char c) { return c >= '0' && c <= '9'; }
int is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// 1 when a numbered-item mark (a digit and ")") begins at p.
int is_item_mark(const char *p) { return is_digit(p[0]) && p[1] == ')'; }

}  // namespace

int split_numbered_item(char *list, char *item, std::size_t item_size) {
  const char *start = list;
  while (*start == ' ' || *start == '\t') ++start;
  if (!is_item_mark(start)) {
    copy_field(item, item_size, list);
    return 0;
  }
  const char *text = start + 2;
  while (*text == ' ' || *text == '\t') ++text;
  const char *end = text;
  // The next mark; a digit right after a letter belongs to a word ("mp3)").
  while (*end != '\0' && !(is_item_mark(end) && !is_letter(end[-1]))) ++end;
  substring(item, item_size, text, 0, static_cast<int>(end - text) - 1);
  trim_right(item);
  std::memmove(list, end, std::strlen(end) + 1);
  return 1;
}

}  // namespace vorlam
