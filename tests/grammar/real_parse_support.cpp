// Parsing real text for the grammar's tests.
#include "tests/grammar/real_parse_support.h"

#include <cctype>
#include <cstring>
#include <map>
#include <sstream>

#include "engine/core/core.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/driver/engine.h"
#include "engine/grammar/grammar.h"
#include "engine/lexicon/lex_tables.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/rules.h"

using namespace vorlam;

namespace vorlam_test {

namespace {

const std::string kRoot = VORLAM_BINARY_DIR "/data-root";

// Strips blanks only, not tabs or line ends. A string of nothing but blanks gives an empty one.
std::string trim(const std::string &s) {
  std::size_t a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Compares whole words without regard to letter case. The casts matter because tolower is
// undefined for negative char values.
bool same_word(const char *a, const std::string &b) {
  if (std::strlen(a) != b.size()) return false;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The items of a list, split at commas outside parentheses.
std::vector<std::string> items_of(const std::string &list) {
  // An empty item between two commas is kept, and check_tree skips it; an empty one at the end is
  // dropped.
  std::vector<std::string> items;
  int depth = 0;
  std::string item;
  bool quoted = false;
  for (char c : list) {
    // Quotes stay in the item for check_tree to strip. Inside them neither commas nor parentheses
    // count, so PRED "," is one item and PRED "(" does not upset the depth.
    if (c == '"') quoted = !quoted;
    if (c == '(' && !quoted) ++depth;
    if (c == ')' && !quoted) --depth;
    // "OBJ and (CMODS bread, CMODS butter), no SUBJ" gives two items: the first comma is met at
    // depth 1 and stays in the text, the second at depth 0.
    if (c == ',' && depth == 0 && !quoted) {
      items.push_back(trim(item));
      item.clear();
    } else {
      item += c;
    }
  }
  if (!trim(item).empty()) items.push_back(trim(item));
  return items;
}

// True when one of the names separated by '|' has this code. Names are looked up as written, so
// the notation puts no blanks around the bar.
bool relation_matches(const std::string &relations, int code) {
  std::stringstream in(relations);
  for (std::string name; std::getline(in, name, '|');)
    if (symbol_code(name.c_str()) == code) return true;
  return false;
}

const char *text_or_dash(const char *text) { return *text != '\0' ? text : "-"; }

// Writes a node and then, two blanks deeper, its children in list order. That is the order in
// which check_tree hands them to repeated items. The root has relation -1 and so no relation
// prefix.
void dump(const ParseNode *node, int depth, int relation, std::string &out) {
  out += std::string(2 * depth, ' ') + (relation >= 0 ? std::string(symbol_name(relation)) + ": " : "") +
         symbol_name(node->CAT) + " func " + symbol_name(node->FUNC) + " \"" + node->EPRED + "\" pred \"" +
         (node->PRED != nullptr ? node->PRED->text : "") + "\" {";
  for (int code = kIndicFirst; code <= kIndicLast; ++code)
    if (test_indic(node, code)) out += std::string(" ") + symbol_name(code);
  out += " }\n";
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) dump(c->child, depth + 1, c->relation, out);
}

}  // namespace

// A fatal failure here makes GoogleTest skip the test body, so no sentence is parsed on an engine
// that did not start.
void RealParseTest::SetUp() { ASSERT_EQ(init_engine(kRoot.c_str()), 0) << init_failure.message; }

void RealParseTest::TearDown() {
  release_sent_pool();
  close_lexicon_files();
}

int RealParseTest::parse(const std::string &text) {
  std::string sentence = text;
  char last = sentence.empty() ? '\0' : sentence.back();
  // "He left" becomes "He left.", and an empty text becomes a lone full stop. Only the very last
  // character is looked at, so a text with a blank after its mark gets a second one.
  if (last != '.' && last != '?' && last != '!') sentence += '.';
  // Done before each parse, so read what you need from one sentence's trees before parsing the
  // next.
  release_sent_pool();
  // An engine error becomes a failure of this sentence and the result -1, so a test that loops
  // over many sentences can go on.
  try {
    int words = parse_sentence_chart(sentence.c_str());
    if (words < 0) ADD_FAILURE() << "no lattice: " << text;
    return words;
  } catch (const EngineError &error) {
    ADD_FAILURE() << "error " << error.code << " in: " << text;
    return -1;
  }
}

const InActiveEdge *RealParseTest::best(int first, int end, int category) const {
  return best_complete_edge(first, end, category);
}

std::vector<const InActiveEdge *> RealParseTest::edges(int first, int end, int category) const {
  std::vector<const InActiveEdge *> found;
  // The list starts from the edges that leave `first`, so only the end, the tree and the category
  // remain to be tested. The result keeps the chart's order and is not sorted by score.
  for (const InActiveEdge *e = vertex_edges(first, kOutgoingInActive); e != nullptr; e = e->next)
    if (e->end == end && e->tree != nullptr && (category == kAnyCategory || e->category == category))
      found.push_back(e);
  return found;
}

std::string rule_of(const InActiveEdge *edge) {
  // A negative code marks an edge that no rule made.
  if (edge->rule_code < 0) return "word";
  const char *name = rule_name_of_code(edge->rule_code);
  return name != nullptr ? name : "?";
}

// A row's functions: its build and every test it names.
static bool row_written(const RuleRow &row) {
  if (row.build == nullptr) return false;
  // The daughters end at the first one with category 0. One that names no test needs no function;
  // one that names a test without a function makes the whole row unwritten.
  for (int i = 0; i < kMaxDaughters && row.c[i].category != 0; ++i)
    if (row.c[i].test != nullptr && row.c[i].serve == nullptr) return false;
  return true;
}

// The file and row of a rule's name; false for a name of no rule.
static bool find_row(const std::string &name, int *file, int *row) {
  // Rule files are numbered from 1. The outputs are set only when the name is found.
  for (int f = 1; f <= kRuleFileCount; ++f) {
    int count = 0;
    const RuleRow *rows = grammar_rows(f, &count);
    for (int r = 0; r < count; ++r)
      if (name == rows[r].name) {
        *file = f;
        *row = r;
        return true;
      }
  }
  return false;
}

bool rules_written(const char *names) {
  std::stringstream in(names);
  for (std::string name; in >> name;) {
    std::size_t dots = name.find("..");
    // "a..b" gives two names; a name without dots is a range from itself to itself.
    std::string from = name.substr(0, dots), to = dots == std::string::npos ? from : name.substr(dots + 2);
    int file = 0, first = 0, last_file = 0, last = 0;
    // A range runs over row positions, not over the numbers in the names, so both ends must lie in
    // one file and in table order.
    if (!find_row(from, &file, &first) || !find_row(to, &last_file, &last) || last_file != file || last < first)
      return false;
    int count = 0;
    const RuleRow *rows = grammar_rows(file, &count);
    for (int r = first; r <= last; ++r)
      if (!row_written(rows[r])) return false;
  }
  return true;
}

bool rule_file_written(int file) {
  int count = 0;
  const RuleRow *rows = grammar_rows(file, &count);
  for (int r = 0; r < count; ++r)
    if (!row_written(rows[r])) return false;
  // A file without rows counts as unwritten, though the loop found nothing wrong with it.
  return count > 0;
}

// Gathers every fault instead of stopping at the first, and calls itself for the items in
// parentheses. Only what the list names is checked: further children or indicators are no fault.
// The node must not be null.
std::string check_tree(const ParseNode *node, const std::string &expect) {
  std::string faults;
  std::map<std::string, int> taken;  // per relation item, the children of it matched so far
  for (const std::string &item : items_of(expect)) {
    if (item.empty()) continue;
    if (item[0] == '+' || item[0] == '-') {
      int code = symbol_code(item.c_str() + 1);
      // A misspelt name is a fault under either sign; otherwise "-NOSUCH" could pass as an
      // indicator that is clear.
      if (!is_indic_code(code)) faults += "no indicator " + item + "; ";
      else if ((test_indic(node, code) != 0) != (item[0] == '+')) faults += item + " does not hold; ";
      continue;
    }
    std::size_t blank = item.find(' ');
    // Only the first blank splits the item, so a head or text of several words stays whole.
    std::string key = item.substr(0, blank), rest = blank == std::string::npos ? "" : trim(item.substr(blank + 1));
    if (key == "FUNC" || key == "CAT") {
      int have = key == "FUNC" ? node->FUNC : node->CAT;
      if (!relation_matches(rest, have)) faults += key + " " + symbol_name(have) + ", not " + rest + "; ";
    } else if (key == "PRED" || key == "EPRED" || key == "FWORD" || key == "AUXVERB") {
      const char *have = key == "PRED"    ? (node->PRED != nullptr ? node->PRED->text : "")
                         : key == "EPRED" ? node->EPRED
                         : key == "FWORD" ? (node->FWORD != nullptr ? node->FWORD->text : "")
                                          : node->AUXVERB;
      if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
      // Unlike the head of a child, these texts are compared with letter case. An empty field
      // reads as "-".
      if (std::string(text_or_dash(have)) != rest) faults += key + " \"" + have + "\", not \"" + rest + "\"; ";
    } else if (key == "no") {
      for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
        if (relation_matches(rest, c->relation)) faults += "a child under " + rest + "; ";
    } else {
      std::size_t open = rest.find('(');
      std::string head = trim(rest.substr(0, open));
      // Taking the last ')' keeps nested parentheses inside `inner`, for the next call to split.
      std::string inner = open == std::string::npos ? "" : rest.substr(open + 1, rest.rfind(')') - open - 1);
      // The count belongs to the key as written, in this call only: the second CMODS item skips
      // one CMODS child, while "OBJ2|SUBJ" and "SUBJ" count apart. It goes up even when the child
      // turns out wrong, so later items keep their places.
      int skip = taken[key]++;
      const ParseNode *child = nullptr;
      for (const AttrsCell *c = node->ATTRS; c != nullptr && child == nullptr; c = c->next)
        if (relation_matches(key, c->relation) && skip-- == 0) child = c->child;
      if (child == nullptr) {
        faults += "no child " + key + " " + head + "; ";
      } else if (!same_word(child->EPRED, head) && !same_word(child->DICT, head) &&
                 !(child->PRED != nullptr && same_word(child->PRED->text, head))) {
        faults += key + " is \"" + child->EPRED + "\", not " + head + "; ";
      } else if (!inner.empty()) {
        // Faults below are wrapped in the path to them: "OBJ and (CMODS butter)" on bread and
        // butter gives: OBJ and: (CMODS is "bread", not butter; ).
        std::string under = check_tree(child, inner);
        if (!under.empty()) faults += key + " " + head + ": (" + under + ") ";
      }
    }
  }
  return faults;
}

std::string dump_tree(const ParseNode *node) {
  std::string out;
  if (node != nullptr) dump(node, 0, -1, out);
  return out;
}

}  // namespace vorlam_test
