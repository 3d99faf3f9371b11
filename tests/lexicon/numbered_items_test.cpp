/*
 * Checks split_numbered_item, which moves the first item of a list such as "1) go 2) come" into a
 * buffer and leaves the rest in the list, returning 0 and copying the list whole when it has no
 * number.
 */
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"

using namespace vorlam;

namespace {

TEST(SplitNumberedItemTest, TakesItemsOneByOne) {
  struct Case {
    const char *id, *list;
    int result;
    const char *item, *rest;
  };
  // The 3 of "mp3)" follows a letter, so it starts no item.
  const Case cases[] = {
      {"first-of-three", "1) go 2) come 3)leave", 1, "go", "2) come 3)leave"},
      {"last", " 3)\tleave  ", 1, "leave", ""},
      {"digit-after-letter", "1) mp3) file 2) b", 1, "mp3) file", "2) b"},
      {"not-numbered", "go on", 0, "go on", "go on"},
      {"two-digits", "12) go", 0, "12) go", "12) go"},
      {"empty", "", 0, "", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    char list[64], item[64];
    copy_field(list, c.list);
    EXPECT_EQ(split_numbered_item(list, item), c.result);
    EXPECT_STREQ(item, c.item);
    EXPECT_STREQ(list, c.rest);
  }
  char list[] = "1) abcdefgh";
  char small[4];
  EXPECT_EQ(split_numbered_item(list, small), 1);
  EXPECT_STREQ(small, "abc");  // cut to the item's buffer
}

}  // namespace
