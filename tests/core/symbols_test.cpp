/*
 * Checks the symbol table from code to name, from name to code, and entry by entry. A code without
 * a name gives an empty string, and an unknown name gives 0.
 */
#include "engine/core/symbols.h"

#include <gtest/gtest.h>

#include <string>

using namespace vorlam;

namespace {

TEST(SymbolsTest, CodeToName) {
  struct Case {
    int code;
    const char *name;
  };
  const Case cases[] = {
      {0, "NULLSYMBOL"}, {100, "KR_Aspect"}, {305, "NOUN"}, {1000, "A"}, {1006, "GERUND"},
      {415, "PARTCL"}, {612, "HYPHEN"}, {911, "FWORD"}, {431, ""}, {999, ""}, {325, ""}, {613, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_STREQ(symbol_name(c.code), c.name);
  }
}

TEST(SymbolsTest, NameToCode) {
  struct Case {
    const char *name;
    int code;
  };
  // Several names can share a code: SG_HONOR finds 1000, which is printed as "A". Case is ignored.
  // A result of 0 means either NULLSYMBOL or a name that was not found.
  const Case cases[] = {
      {"SG_HONOR", 1000}, {"kr_aspect", 100}, {"Noun", 305}, {"sg_none", 1006}, {"SENT_NODE", 453},
      {"NULLSYMBOL", 0}, {"NOSUCHNAME", 0}, {"", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(symbol_code(c.name), c.code);
  }
  std::string too_long(200, 'A');
  EXPECT_EQ(symbol_code(too_long.c_str()), 0);
}

TEST(SymbolsTest, TableShape) {
  // An entry with an empty name and code 0 follows the last symbol.
  EXPECT_STREQ(SymbolTable[kSymbolCount].name, "");
  EXPECT_EQ(SymbolTable[kSymbolCount].code, 0);
  // Every name is found again under its own code unless an earlier name holds it.
  for (int i = 0; i < kSymbolCount; ++i) {
    int code = symbol_code(SymbolTable[i].name);
    EXPECT_EQ(code, SymbolTable[i].code) << SymbolTable[i].name;
  }
  EXPECT_EQ(sym::NOUN, 305);
  EXPECT_EQ(sym::SUBJ, 400);
}

}  // namespace
