// The text half of the grammar, written from the rows: the rule files that
// the loader reads when the memory image is made, and "nonterm.txt", the
// categories that can begin a constituent of each category.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/symbols.h"
#include "engine/grammar/grammar.h"

namespace vorlam {

const GrammarFile grammar_files[13] = {
    {"rfile1.txt", 1}, {"rfile2.txt", 2},   {"rfile3.txt", 3},   {"rfile4.txt", 4},   {"rfile5.txt", 5},
    {"rfile6.txt", 6}, {"rfile7.txt", 7},   {"rfile8.txt", 8},   {"rfile9.txt", 9},   {"rfile10.txt", 10},
    {"rfile11.txt", 11}, {"rfile20.txt", 20}, {"nonterm.txt", 0},
};

// The first line of every file; the data build drops it (comment=#).
static const char kMadeBy[] =
    "# Made by \"vorlam grammar-files DIR\" from the grammar's rows (engine/grammar/rule_rows.h); edit those.\n";

std::string grammar_rule_line(int file, int row) {
  int count = 0;
  const RuleRow *rows = grammar_rows(file, &count);
  if (rows == nullptr || row < 0 || row >= count) return std::string();
  const RuleRow &r = rows[row];
  std::string line = std::string(symbol_name(r.left)) + "(" + r.name + ") ->";
  for (int i = 0; i < kMaxDaughters && r.c[i].category != 0; ++i) {
    line += " ";
    line += symbol_name(r.c[i].category);
    line += "(";
    if (r.c[i].test != nullptr) line += std::string(r.name) + "-" + r.c[i].test;
    line += ")";
  }
  return line;
}

// For every category used in a rule: itself, then every category that can
// begin it through first daughters, in code order. A category must list
// itself: the look-ahead asks whether the edge after a rule's first daughter
// may begin its second, and that edge is often of the second's own category
// (a comma before a comma rule's PUNC).
static std::string nonterm_text() {
  bool used[kNontermSlots] = {};
  bool begins[kNontermSlots][kNontermSlots] = {};  // [a][b]: b is a first daughter of a rule for a
  for (int f = 1; f <= kRuleFileCount; ++f) {
    int count = 0;
    const RuleRow *rows = grammar_rows(f, &count);
    for (int r = 0; r < count; ++r) {
      used[rows[r].left - 300] = true;
      for (int i = 0; i < kMaxDaughters && rows[r].c[i].category != 0; ++i) used[rows[r].c[i].category - 300] = true;
      begins[rows[r].left - 300][rows[r].c[0].category - 300] = true;
    }
  }
  // The closure: k begins a when k begins some b that begins a.
  for (int k = 0; k < kNontermSlots; ++k)
    for (int a = 0; a < kNontermSlots; ++a)
      if (begins[a][k])
        for (int b = 0; b < kNontermSlots; ++b)
          if (begins[k][b]) begins[a][b] = true;
  std::string text;
  for (int a = 0; a < kNontermSlots; ++a) {
    if (!used[a]) continue;
    text += symbol_name(300 + a);
    text += " -> ";
    text += symbol_name(300 + a);
    for (int b = 0; b < kNontermSlots; ++b) {
      if (b == a || !begins[a][b]) continue;
      text += " ";
      text += symbol_name(300 + b);
    }
    text += "\n";
  }
  return text;
}

std::string grammar_file_text(int file) {
  std::string text = kMadeBy;
  if (file == 0) return text + nonterm_text();
  int count = 0;
  grammar_rows(file, &count);  // files 11 and 20 hold no rule: only the loader needs them
  for (int r = 0; r < count; ++r) text += grammar_rule_line(file, r) + "\n";
  return text;
}

int write_grammar_files(const std::string &dir) {
  for (const GrammarFile &g : grammar_files) {
    std::string path = dir + "/" + g.name;
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(errno));
      return 0;
    }
    std::string text = grammar_file_text(g.file);
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    if (std::fclose(out) != 0 || !written) {
      std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
      return 0;
    }
  }
  return 1;
}

}  // namespace vorlam
