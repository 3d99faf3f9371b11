// The rule nodes, the builders that read the embedded notation, the printer
// that writes it back, and the kgen step that builds or restores the set.
#include "engine/generation_rules/compiled_rules.h"

#include <array>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation_rules/compiled_rules_internal.h"
#include "engine/generation_rules/rules_text.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/rpos.h"

namespace vorlam {

// Parses the embedded rule text into blocks once, turns each block into a pattern tree and a
// result tree, and can write built trees back in the same notation. Both trees of a rule share
// nodes through rv_slots: the pattern is built first and fills the slots, and the result then
// finds the same nodes there and adds its own half of each paired field. The slots must therefore
// be reset before every rule and not between its two trees. Loading either restores the saved
// array of roots or runs every builder in rule order. A malformed text stops startup with the line
// at fault.
rnode *rv_slots[kRuleSlotCount];
int rule_groups[8][2];
rnode **kgen_rule_roots = nullptr;

namespace {

constexpr const char *kRulesFile = "rules.txt";

// Literal Kn stands at index n - 1, so the order of this table is part of the notation; moving an
// entry changes what the rules that name it mean.
const char *const kRuleLiterals[kRuleLiteralCount] = {
    kRuleK1,   kRuleK2,   kRuleK3,   kRuleK4,   kRuleK5,   kRuleK6,   kRuleK7,   kRuleK8,   kRuleK9,   kRuleK10,
    kRuleK11,  kRuleK12,  kRuleK13,  kRuleK14,  kRuleK15,  kRuleK16,  kRuleK17,  kRuleK18,  kRuleK19,  kRuleK20,
    kRuleK21,  kRuleK22,  kRuleK23,  kRuleK24,  kRuleK25,  kRuleK26,  kRuleK27,  kRuleK28,  kRuleK29,  kRuleK30,
    kRuleK31,  kRuleK32,  kRuleK33,  kRuleK34,  kRuleK35,  kRuleK36,  kRuleK37,  kRuleK38,  kRuleK39,  kRuleK40,
    kRuleK41,  kRuleK42,  kRuleK43,  kRuleK44,  kRuleK45,  kRuleK46,  kRuleK47,  kRuleK48,  kRuleK49,  kRuleK50,
    kRuleK51,  kRuleK52,  kRuleK53,  kRuleK54,  kRuleK55,  kRuleK56,  kRuleK57,  kRuleK58,  kRuleK59,  kRuleK60,
    kRuleK61,  kRuleK62,  kRuleK63,  kRuleK64,  kRuleK65,  kRuleK66,  kRuleK67,  kRuleK68,  kRuleK69,  kRuleK70,
    kRuleK71,  kRuleK72,  kRuleK73,  kRuleK74,  kRuleK75,  kRuleK76,  kRuleK77,  kRuleK78,  kRuleK79,  kRuleK80,
    kRuleK81,  kRuleK82,  kRuleK83,  kRuleK84,  kRuleK85,  kRuleK86,  kRuleK87,  kRuleK88,  kRuleK89,  kRuleK90,
    kRuleK91,  kRuleK92,  kRuleK93,  kRuleK94,  kRuleK95,  kRuleK96,  kRuleK97,  kRuleK98,  kRuleK99,  kRuleK100,
    kRuleK101, kRuleK102, kRuleK103, kRuleK104, kRuleK105, kRuleK106, kRuleK107, kRuleK108, kRuleK109, kRuleK110,
    kRuleK111, kRuleK112,
};

// The classes in bit order, as the notation names them.
const std::pair<const char *, int> kClassNames[] = {{"NOUN", RPOS_NOUN}, {"PRON", RPOS_PRON}, {"VERB", RPOS_VERB},
                                                    {"ADJ", RPOS_ADJ},   {"ADV", RPOS_ADV},   {"DET", RPOS_DET},
                                                    {"CS", RPOS_CS}};

// Gives a message such as "rules.txt:12: why", with lines counted from 1 and comment and blank
// lines included.
[[noreturn]] void rule_fault(int line, const std::string &why) {
  fail_startup(1, std::string(kRulesFile) + ":" + std::to_string(line) + ": " + why + "\n");
}

// Splits the text into one block per heading and checks it in two passes: line by line while
// reading, then block by block once all are known. The result is indexed by rule number, which
// holds because each heading must carry the number of blocks read so far.
std::vector<RuleBlock> read_blocks() {
  std::vector<RuleBlock> blocks;
  const std::string text = kCompiledRulesText;
  std::size_t at = 0;
  int line_no = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // A last line without a newline ends at the end of the text; the cursor then goes one past the
    // size, which ends the loop.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    ++line_no;
    if (line.empty() || line[0] == '#') continue;
    // Gives the text after the key, or an empty string when the line does not start with it. A key
    // with nothing after it looks the same as a missing key, so a bare "Result: " ends up as an
    // unknown line.
    auto value = [&](const char *key) { return line.compare(0, std::strlen(key), key) == 0 ? line.substr(std::strlen(key)) : std::string(); };
    if (line.rfind("Rule ", 0) == 0) {
      RuleBlock b;
      b.line = line_no;
      if (std::sscanf(line.c_str(), "Rule %d (group %d)", &b.number, &b.group) != 2 ||
          b.number != static_cast<int>(blocks.size()))
        rule_fault(line_no, "a heading \"Rule N (group G)\" in rule order was expected");
      b.trees_of = b.number;
      const char *shared = std::strstr(line.c_str(), "builder shared with rule ");
      // Only a reference to a lower rule number redirects the trees: in the heading of rule 67,
      // "builder shared with rule 58" sets trees_of to 58, while the same words in rule 58 naming
      // 67 leave it at 58. So trees_of never exceeds the rule's own number and is a valid index
      // once the count is checked.
      if (shared != nullptr && b.number > std::atoi(shared + std::strlen("builder shared with rule ")))
        b.trees_of = std::atoi(shared + std::strlen("builder shared with rule "));
      blocks.push_back(b);
      continue;
    }
    if (blocks.empty()) rule_fault(line_no, "a line before the first rule heading");
    RuleBlock &b = blocks.back();
    if (!value("Pattern: ").empty()) {
      b.pattern = value("Pattern: ");
      b.pattern_line = line_no;
    } else if (!value("Result: ").empty()) {
      b.result = value("Result: ");
      b.result_line = line_no;
    } else if (!value("Qualifier: ").empty()) {
      b.qualifier = value("Qualifier: ");
    } else if (!value("Ops: ").empty()) {
      b.ops = value("Ops: ");
      b.ops_line = line_no;
    } else if (line.rfind("Pattern and Result: ", 0) != 0) {
      rule_fault(line_no, "unknown line \"" + line + "\"");
    }
  }
  if (blocks.size() != static_cast<std::size_t>(kRuleCount))
    rule_fault(line_no, "expected " + std::to_string(kRuleCount) + " rules, found " + std::to_string(blocks.size()));
  // The trees are looked for in the block that trees_of names, so a sharing rule needs no Pattern:
  // or Result: line of its own. The Ops: line is asked of every rule itself, because only the
  // trees are shared.
  for (const RuleBlock &b : blocks) {
    const RuleBlock &t = blocks[b.trees_of];
    if (t.pattern.empty() || t.result.empty()) rule_fault(b.line, "the rule has no Pattern: or no Result: line");
    if (b.ops.empty()) rule_fault(b.line, "the rule has no Ops: line");
  }
  return blocks;
}

// ---- building ----

struct TreeReader {
  // Held by reference, so the text must outlive the reader.
  const std::string &s;
  std::size_t at;
  int line;
  int tree;

  // The column is where the reader stands, counted from 1. Fields are set after the children are
  // read, so a fault in a field reports the position behind the node's whole subtree.
  [[noreturn]] void fault(const std::string &why) const {
    rule_fault(line, why + " at column " + std::to_string(at + 1));
  }
  bool take(char c) {
    if (at < s.size() && s[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!take(c)) fault(std::string("'") + c + "' expected");
  }
};

// The working form of one item of a text field: a literal converted, a
// function word's also stripped; "_" and "__" as they stand.
std::string field_item(const std::string &item, bool function_word, const TreeReader &r) {
  if (item == "_" || item == "__") return item;
  int n = 0;
  // Turning the number back into text and comparing it rejects what atoi lets through: "K07" gives
  // 7 and "7" is not "07"; "K7x" gives 7 and "7" is not "7x".
  if (item.size() < 2 || item[0] != 'K' || (n = std::atoi(item.c_str() + 1)) < 1 || n > kRuleLiteralCount ||
      std::to_string(n) != item.substr(1))
    r.fault("\"" + item + "\" is no literal K1..K112, _ or __");
  char converted[kRuleConvertSize];
  convert_korean_code(converted, "-ns", kRuleLiterals[n - 1]);
  if (function_word) strip_fword_prefix(converted);
  return converted;
}

// Fills a text field with a "/"-list; a text that would not fit is refused.
void set_text_field(char *field, std::size_t size, const std::string &list, bool function_word, const char *name,
                    const TreeReader &r) {
  std::string joined;
  std::size_t from = 0;
  for (;;) {
    std::size_t slash = list.find('/', from);
    // Items are converted one at a time and joined again with "/", so "K3/K4" is stored as two
    // working forms with a slash between them, which field_tags splits at the same place.
    joined += field_item(list.substr(from, slash == std::string::npos ? std::string::npos : slash - from),
                         function_word, r);
    if (slash == std::string::npos) break;
    joined += '/';
    from = slash + 1;
  }
  // A result function word is also copied into a rule frame's element.
  if (function_word && r.tree == 1 && size > static_cast<std::size_t>(kFrameFwordSize)) size = kFrameFwordSize;
  // The terminator needs a byte too: a 48-byte lexeme field takes a joined text of 47 bytes, and
  // one of 48 is refused as needing 49.
  if (joined.size() >= size)
    r.fault(std::string("the ") + name + " \"" + list + "\" needs " + std::to_string(joined.size() + 1) +
            " bytes, its field holds " + std::to_string(size));
  copy_field(field, size, joined.c_str());
}

// Sets one field of the half of the node that belongs to r.tree; word and link have no halves. The
// keyword decides the case, then a leading sign means features, and whatever is left is read as
// word classes, so a misspelt keyword is reported there as an unknown field.
void set_field(rnode *x, const std::string &f, const TreeReader &r) {
  const int t = r.tree;
  auto rest = [&](const char *key) { return f.substr(std::strlen(key)); };
  if (f.rfind("lex ", 0) == 0) {
    set_text_field(x->lex[t], kRnodeLexSize, rest("lex "), false, "lexeme", r);
  } else if (f.rfind("fw ", 0) == 0) {
    set_text_field(x->fw[t], kRnodeFwSize, rest("fw "), true, "function word", r);
  } else if (f.rfind("mark ", 0) == 0) {
    set_text_field(x->mark[t], kRnodeMarkSize, rest("mark "), false, "mark", r);
  } else if (f.rfind("rel ", 0) == 0) {
    int code = symbol_code(rest("rel ").c_str());
    // Code 0 cannot be stored as a relation, since 0 in rel means that there is none.
    if (code == 0) r.fault("unknown relation \"" + rest("rel ") + "\"");
    x->rel[t] = code;
  } else if (f.rfind("word \"", 0) == 0 && f.size() > 6 && f.back() == '"') {
    // Drops the six characters up to and including the opening quote, and the closing one: word
    // "can" has 10 characters, and 10 - 7 leaves the 3 of can. The size test above keeps the
    // opening quote from passing as the closing one.
    std::string word = f.substr(6, f.size() - 7);
    if (word.size() >= static_cast<std::size_t>(kRnodeWordSize))
      r.fault("the English word \"" + word + "\" does not fit its " + std::to_string(kRnodeWordSize) + " bytes");
    copy_field(x->word, word.c_str());
  } else if (f == "link X0") {
    // The pattern is built first, so a result node can link to an X0 that stands in the pattern,
    // wherever X0 comes in the result.
    if (rv_slots[RV_X0] == nullptr) r.fault("link to X0 before X0 exists");
    x->link = rv_slots[RV_X0];
  } else if (f[0] == '+' || f[0] == '-') {
    std::size_t from = 0;
    while (from < f.size()) {
      std::size_t blank = f.find(' ', from);
      std::string name = f.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
      // Every name in the list needs its own sign. A sign alone gets code 0, the code of an
      // unknown name.
      int code = name.size() > 1 ? symbol_code(name.c_str() + 1) : 0;
      if ((name[0] != '+' && name[0] != '-') || !is_indic_code(code)) r.fault("unknown feature \"" + name + "\"");
      int plus = name[0] == '+' ? 1 : 0;
      // Both sets are written for each feature, so it never stands in the '+' and the '-' set at
      // once; when a feature is named twice, the later sign holds.
      set_feature_bit(x->feat[t][0], code - kIndicFirst, plus == 1);
      set_feature_bit(x->feat[t][1], code - kIndicFirst, plus == 0);
      if (blank == std::string::npos) break;
      from = blank + 1;
    }
  } else {
    std::size_t from = 0;
    for (;;) {
      std::size_t bar = f.find('|', from);
      std::string name = f.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
      int bit = 0;
      for (const auto &c : kClassNames)
        if (name == c.first) bit = c.second;
      if (bit == 0) r.fault("unknown field \"" + f + "\"");
      // Classes add up: "NOUN|PRON" leaves both bits set, and naming the node again in this tree
      // adds to them.
      x->rpos[t] |= bit;
      if (bar == std::string::npos) break;
      from = bar + 1;
    }
  }
}

// Reads a slot name at the cursor and moves past it. ROOT cannot be named, so no rule text can
// hang ROOT below another node.
int read_slot(TreeReader &r) {
  char kind = r.at < r.s.size() ? r.s[r.at] : 0;
  if (kind != 'X' && kind != 'S') r.fault("a slot X0..X15 or S0..S4 expected");
  ++r.at;
  int n = 0, digits = 0;
  while (r.at < r.s.size() && r.s[r.at] >= '0' && r.s[r.at] <= '9' && digits < 3) n = n * 10 + (r.s[r.at++] - '0'), ++digits;
  // The limits keep one kind from running into the next: X15 is slot 16 and S0 is slot 17, so an
  // X16 would land on S0. At most three digits are read, which also keeps n small.
  if (digits == 0 || (kind == 'X' && n > 15) || (kind == 'S' && n > 4)) r.fault("no such slot");
  return kind == 'X' ? RV_X0 + n : RV_S0 + n;
}

// Builds one node and its subtree in tree r.tree under parent: the node is
// made when its slot is first named, its children are built, its fields
// set, and it is attached unless it already stands in this tree.
rnode *build_node(TreeReader &r, rnode *parent) {
  int slot = read_slot(r);
  // A slot already filled gives the same node again, and this is how a node of the pattern becomes
  // a node of the result. new_rnode stores the node in its slot at once, so the subtree below can
  // already refer to it.
  rnode *x = rv_slots[slot] != nullptr ? rv_slots[slot] : new_rnode(slot);
  bool flagged = r.take('*');
  std::vector<std::string> fields;
  if (r.take('[')) {
    std::size_t close = r.s.find(']', r.at);
    if (close == std::string::npos) r.fault("']' expected");
    std::string inside = r.s.substr(r.at, close - r.at);
    std::size_t from = 0;
    for (;;) {
      // Fields are parted by a semicolon and a blank, so "lex K1; fw K2" gives "lex K1" and "fw
      // K2". Empty brackets give one empty field and are refused.
      std::size_t sep = inside.find("; ", from);
      fields.push_back(inside.substr(from, sep == std::string::npos ? std::string::npos : sep - from));
      if (fields.back().empty()) r.fault("an empty field");
      if (sep == std::string::npos) break;
      from = sep + 2;
    }
    r.at = close + 1;
  }
  if (r.take('(')) {
    // Children are parted by a comma and a blank. A comma without its blank ends the loop, and the
    // missing ')' is then reported.
    do build_node(r, x);
    while (r.take(',') && r.take(' '));
    r.expect(')');
  }
  // Fields wait until the children exist, so "link X0" also works when X0 is first named below
  // this node.
  for (const std::string &f : fields) set_field(x, f, r);
  // The flag is one for both trees and is only ever set here: a star in either tree marks the node
  // in both.
  if (flagged) x->flag = 1;
  // A second mention in the same tree adds fields but leaves the node where it was first attached;
  // attaching it again would overwrite its parent and sibling links.
  if (x->parent[r.tree] == nullptr) attach_rnode(parent, x, r.tree);
  return x;
}

// Exactly one top node is read and the text must end with it, which gives ROOT its single child in
// this tree.
void build_tree(rnode *root, const std::string &text, int line, int tree) {
  TreeReader r{text, 0, line, tree};
  build_node(r, root);
  if (r.at != text.size()) r.fault("text after the tree");
}

// ---- printing ----

std::string slot_text(int id) {
  // Built piece by piece: GCC 12 at -O3 reports a false overlap on a sum.
  std::string s(1, id >= RV_X0 && id < RV_S0 ? 'X' : 'S');
  s += std::to_string(id >= RV_X0 && id < RV_S0 ? id - RV_X0 : id - RV_S0);
  return s;
}

// The tags of a stored text field: each item of the list named back.
std::string field_tags(const char *text, bool function_word) {
  std::string out, s = text;
  std::size_t from = 0;
  for (;;) {
    std::size_t slash = s.find('/', from);
    std::string item = s.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    // A leading "?" marks an item not yet named and keeps the search below running; an item that
    // matches no literal is printed with the "?" in front.
    std::string tag = "?";
    tag += item;
    if (item == "_" || item == "__") tag = item;
    // The stored text does not keep its literal number, so each literal is converted as field_item
    // does it and compared. When two literals have the same working form, the lower number is
    // printed.
    for (int n = 1; n <= kRuleLiteralCount && tag[0] == '?'; ++n) {
      char converted[kRuleConvertSize];
      convert_korean_code(converted, "-ns", kRuleLiterals[n - 1]);
      if (function_word) strip_fword_prefix(converted);
      if (item == converted) {
        char name[16];
        format_field(name, sizeof name, "K%d", n);
        tag = name;
      }
    }
    out += tag;
    if (slash == std::string::npos) break;
    out += '/';
    from = slash + 1;
  }
  return out;
}

// Writes the fields in a fixed order, whatever order the block used, so a block with its fields in
// another order prints differently although its trees are the same.
void print_node(std::string &out, const rnode *x, int tree) {
  out += slot_text(x->id);
  if (x->flag) out += '*';
  std::vector<std::string> fields;
  if (x->lex[tree][0]) fields.push_back("lex " + field_tags(x->lex[tree], false));
  if (x->fw[tree][0]) fields.push_back("fw " + field_tags(x->fw[tree], true));
  if (x->rpos[tree]) {
    std::string classes;
    for (const auto &c : kClassNames)
      if (x->rpos[tree] & c.second) {
        if (!classes.empty()) classes += '|';
        classes += c.first;
      }
    fields.push_back(classes);
  }
  std::string features;
  // All '+' features come first, then all '-' ones, each group in code order.
  for (int sign = 0; sign < 2; ++sign)
    for (int code = kIndicFirst; code <= kIndicLast; ++code)
      if (test_feature_bit(x->feat[tree][sign], code - kIndicFirst)) {
        if (!features.empty()) features += ' ';
        features += sign == 0 ? '+' : '-';
        features += symbol_name(code);
      }
  if (!features.empty()) fields.push_back(features);
  if (x->rel[tree]) fields.push_back(std::string("rel ") + symbol_name(x->rel[tree]));
  if (x->mark[tree][0]) fields.push_back("mark " + field_tags(x->mark[tree], false));
  // The English word goes on the first line that writes the node.
  bool in_pattern = x->parent[0] != nullptr;
  // The word is stored once per node, not per tree: a node with a parent in the pattern writes it
  // there, and a node found only in the result writes it in the result.
  if (x->word[0] && (tree == 0) == in_pattern) fields.push_back(std::string("word \"") + x->word + "\"");
  if (tree == 1 && x->link != nullptr) fields.push_back("link " + slot_text(x->link->id));
  if (!fields.empty()) {
    out += '[';
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "; " : "") + fields[i];
    out += ']';
  }
  if (x->child[tree] != nullptr) {
    out += '(';
    for (const rnode *c = x->child[tree]; c != nullptr; c = c->next[tree]) {
      print_node(out, c, tree);
      if (c->next[tree] != nullptr) out += ", ";
    }
    out += ')';
  }
}

// Binds the rule number at compile time, because the function table holds plain pointers to
// functions without arguments.
template <int N> rnode *build_rule() { return build_rule_block(N); }
template <int N> int qualifier() { return run_qualifier(N); }

// Expands to all builders followed by all qualifiers, so rule n has entries n and 122 + n: rule 5
// has 5 and 127. Rule 67 takes the builder of 58 but keeps a qualifier of its own.
template <std::size_t... I> constexpr auto make_rule_funcs(std::index_sequence<I...>) {
  // Rules 58 and 67 share one builder.
  return std::array<RuleFunc, kRuleFuncCount>{
      RuleFunc{&build_rule<(I == 67 ? 58 : static_cast<int>(I))>, nullptr}...,
      RuleFunc{nullptr, &qualifier<static_cast<int>(I)>}...};
}

}  // namespace

const std::array<RuleFunc, kRuleFuncCount> kgen_rule_funcs = make_rule_funcs(std::make_index_sequence<kRuleCount>{});

const std::vector<RuleBlock> &rule_blocks() {
  // Parsed at the first call and kept for the rest of the run, so references to blocks stay valid.
  // If parsing throws, nothing is kept and the next call parses again.
  static const std::vector<RuleBlock> blocks = read_blocks();
  return blocks;
}

const char *rule_literal(int n) {
  assert(n >= 1 && n <= kRuleLiteralCount);
  return kRuleLiterals[n - 1];
}

// Replaces whatever the slot held. A pointer field added to rnode needs its own record_pointer
// call here, or the image will not know of it.
rnode *new_rnode(int slot) {
  assert(slot >= 0 && slot < kRuleSlotCount);
  auto *x = static_cast<rnode *>(static_alloc(sizeof(rnode)));
  ::new (x) rnode();
  record_pointer(&x->link);
  record_pointer(&x->bound);
  for (int t = 0; t < 2; ++t) {
    record_pointer(&x->next[t]);
    record_pointer(&x->prev[t]);
    record_pointer(&x->parent[t]);
    record_pointer(&x->child[t]);
  }
  x->id = slot;
  rv_slots[slot] = x;
  return x;
}

// The child must not yet stand in this tree. Each tree has its own sibling and parent links, so
// its place in the other tree is not touched.
void attach_rnode(rnode *parent, rnode *child, int tree) {
  assert(parent != nullptr && child != nullptr && (tree == 0 || tree == 1));
  if (parent->child[tree] == nullptr) {
    parent->child[tree] = child;
    child->prev[tree] = nullptr;
  } else {
    rnode *last = parent->child[tree];
    while (last->next[tree] != nullptr) last = last->next[tree];
    last->next[tree] = child;
    child->prev[tree] = last;
  }
  child->parent[tree] = parent;
}

const char *rnode_slot_name(int slot) {
  static const char *const kNames[] = {
      "RV_ROOT", "RV_X0",  "RV_X1",  "RV_X2",  "RV_X3",  "RV_X4",  "RV_X5",  "RV_X6",  "RV_X7",  "RV_X8",
      "RV_X9",   "RV_X10", "RV_X11", "RV_X12", "RV_X13", "RV_X14", "RV_X15", "RV_S0",  "RV_S1",  "RV_S2"};
  // Slots 20 and 21, which the notation writes as S3 and S4, give "RV_UNKNOWN" here, while
  // slot_text still names them.
  return slot >= 0 && slot < 20 ? kNames[slot] : "RV_UNKNOWN";
}

void set_rule_groups() {
  // The first seven ranges follow each other without a gap from rule 0 to 121; the eighth, 69 to
  // 77, lies inside the third, 57 to 77.
  static const int kGroups[8][2] = {{0, 23}, {24, 56}, {57, 77}, {78, 89}, {90, 100}, {101, 107}, {108, 121}, {69, 77}};
  std::memcpy(rule_groups, kGroups, sizeof rule_groups);
}

rnode *build_rule_trees(const std::string &pattern, int pattern_line, const std::string &result, int result_line) {
  // Without the reset, slots left from the rule before would hand its nodes to this one. After the
  // return the slots still hold this rule's nodes, which a qualifier run next works on.
  reset_rule_slots();
  rnode *root = new_rnode(RV_ROOT);
  build_tree(root, pattern, pattern_line, 0);
  build_tree(root, result, result_line, 1);
  return root;
}

rnode *build_rule_block(int n) {
  assert(n >= 0 && n < kRuleCount);
  const RuleBlock &b = rule_blocks()[rule_blocks()[n].trees_of];
  return build_rule_trees(b.pattern, b.pattern_line, b.result, b.result_line);
}

// Uses the layout of rule_block_trees, so the two texts can be compared. A tree without a node
// leaves its line empty after the label.
std::string print_rule(const rnode *root) {
  std::string out = "Pattern: ";
  if (root->child[0] != nullptr) print_node(out, root->child[0], 0);
  out += "\nResult: ";
  if (root->child[1] != nullptr) print_node(out, root->child[1], 1);
  return out + "\n";
}

std::string rule_block_trees(int n) {
  assert(n >= 0 && n < kRuleCount);
  const RuleBlock &b = rule_blocks()[rule_blocks()[n].trees_of];
  return "Pattern: " + b.pattern + "\nResult: " + b.result + "\n";
}

void load_compiled_rules() {
  set_rule_groups();
  // The groups are set before this point because they are written on every start, restored or not.
  // A successful restore leaves the slot table as it was and parses no rule text.
  if (restore_root(&kgen_rule_roots)) return;
  kgen_rule_roots = static_pointers<rnode *>(kRuleCount);
  save_root(kgen_rule_roots);
  // Builders run in rule order and each resets the slots, so afterwards the slots hold the nodes
  // of rule 121. Entries 58 and 67 call the same builder twice and get separate nodes of the same
  // shape.
  for (int n = 0; n < kRuleCount; ++n) kgen_rule_roots[n] = kgen_rule_funcs[n].build();
}

}  // namespace vorlam
