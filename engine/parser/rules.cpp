// The rule files and the nonterm table: reading them in image-making mode,
// restoring them at a normal start, and choosing the rules a new edge may
// start.
#include "engine/parser/rules.h"

#include <cstring>
#include <string>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/line_reader.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"

namespace vorlam {

// Turns lines of rule text into linked records, filed by the category of their first daughter, and
// uses them to propose rules for each new chart edge. Loading tries the image first; otherwise it
// allocates the table, parses the files line by line and saves the root. Names become codes while
// a line is parsed, so the grammar has to be linked before the files are read, and again before
// selection, where first tests are run through apply_rule. Selection combines the rule lists, the
// nonterm table and the edges that follow, and returns copies, so the shared lists stay unchanged.
RuleRecord **rule_lists_by_cat = nullptr;  // static pool; a root of the image
CategoryCell **nonterm_table = nullptr;    // static pool; a root of the image
static const GrammarLink *grammar = nullptr;  // the compiled grammar, once linked

void link_grammar(const GrammarLink *link) { grammar = link; }
const GrammarLink *linked_grammar() { return grammar; }

// ---- names and codes ----

int rule_code_of_name(int file, const char *name) {
  // The search starts at the given file and moves only to later ones, so a name found in an
  // earlier table alone gives -1. Asked for file 3, a name at position 5 of file 5's table gives
  // 300 * 4 + 5 = 1205. The first match wins when tables share a name.
  if (grammar == nullptr || name == nullptr || name[0] == '\0' || file < 1 || file > kRuleFileCount) return -1;
  for (int f = file; f <= kRuleFileCount; ++f) {
    const char *const *names = grammar->names[f - 1];
    for (int p = 0; p < grammar->name_count[f - 1]; ++p)
      if (std::strcmp(names[p], name) == 0) return kRuleCodesPerFile * (f - 1) + p;
  }
  return -1;
}

const char *rule_name_of_code(int code) {
  if (grammar == nullptr || code < 0) return nullptr;
  // Reverses the numbering: 1205 / 300 gives index 4, the table of file 5, and 1205 % 300 gives
  // position 5.
  int f = code / kRuleCodesPerFile;
  int p = code % kRuleCodesPerFile;
  if (f >= kRuleFileCount || p >= grammar->name_count[f]) return nullptr;
  return grammar->names[f][p];
}

int rule_arity_hint(int code) {
  // The name lookup also checks the range, so the arity table is not indexed outside its bank's
  // names.
  if (grammar == nullptr || rule_name_of_code(code) == nullptr) return 0;
  return grammar->arity[code / kRuleCodesPerFile][code % kRuleCodesPerFile];
}

// The category whose symbol name is exactly text[0..length); 0 for none.
static int category_named(const char *text, std::size_t length) {
  char name[32];
  // At most 31 characters fit beside the terminator; a longer name counts as unknown instead of
  // being cut to one that might match.
  if (length == 0 || length >= sizeof name) return 0;
  std::memcpy(name, text, length);
  name[length] = '\0';
  int code = symbol_code(name);
  if (!is_category_code(code)) return 0;
  return std::strcmp(symbol_name(code), name) == 0 ? code : 0;  // spelled as the table spells it?
}

// ---- one rule line ----

namespace {

// A line as the state machine reads it: its bytes up to the newline (or the
// end), a carriage return before the newline dropped.
struct LineText {
  const char *text;
  std::size_t length;
  std::size_t at = 0;
  bool done() const { return at >= length; }
  char peek() const { return at < length ? text[at] : '\0'; }
  void skip_blanks() {
    while (at < length && text[at] == ' ') ++at;
  }
  // The bytes up to `stop` (excluded), moving past it; 0 when the line ends first.
  int take_until(char stop, std::size_t *from, std::size_t *count) {
    // On a miss, at is left at the end of the line and from and count are not written, so a caller
    // has to give up on the line.
    std::size_t start = at;
    while (at < length && text[at] != stop) ++at;
    if (at >= length) return 0;
    *from = start;
    *count = at - start;
    ++at;
    return 1;
  }
};

// Daughters wait in this form until the whole line has been accepted, so a rejected line takes no
// records from the static pool.
struct ParsedDaughter {
  int category;
  std::string test;
};

}  // namespace

static void report_line(const char *where, int line_number, const std::string &why) {
  std::fprintf(stderr, "%s:%d: %s\n", where, line_number, why.c_str());
}

// The category a test name spells: the part after the rule name's '-'.
static std::string lower(const char *text) {
  std::string s(text);
  for (char &c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// Only reports: the caller builds the record whatever is found here.
static void check_rule(int file, const std::string &rule_name, int code, const ParsedDaughter *daughters, int count,
                       const char *where, int line_number) {
  if (file < 1 || file > kRuleFileCount) return;  // files 11 and 20 name nothing compiled
  if (!rule_name.empty() && code < 0) report_line(where, line_number, "no compiled rule is named '" + rule_name + "'");
  if (code >= 0) {
    int arity = rule_arity_hint(code);
    if (arity != count)
      report_line(where, line_number,
                  "'" + rule_name + "' takes " + std::to_string(arity) + " daughters, the line gives " +
                      std::to_string(count));
  }
  for (int i = 0; i < count; ++i) {
    const std::string &test = daughters[i].test;
    if (test.empty()) continue;
    if (rule_code_of_name(file, test.c_str()) < 0) {
      report_line(where, line_number, "no compiled test is named '" + test + "'");
      continue;
    }
    std::size_t dash = test.find('-');
    // A test named "x-np" spells "np", which must equal the daughter's category name in lower
    // case. Only the category side is lowered, so "x-NP" is reported, and so is a test with no
    // dash, which spells the empty string.
    std::string spelled = dash == std::string::npos ? std::string() : test.substr(dash + 1);
    if (spelled != lower(symbol_name(daughters[i].category)))
      report_line(where, line_number,
                  "test '" + test + "' is not a test of a " + std::string(symbol_name(daughters[i].category)));
  }
}

// Reads, for example, "VP(r1) -> VERB() NP1(t-np1)": left category VP, rule name "r1", then VERB
// without a test and NP1 with test "t-np1". A category name runs right up to its '(', so a blank
// before the bracket becomes part of the name. Text that breaks the format gives null without a
// report.
RuleRecord *parse_rule_line(int file, const char *line, const char *where, int line_number) {
  LineText in{line, 0};
  while (line[in.length] != '\0' && line[in.length] != '\n') ++in.length;
  if (in.length > 0 && line[in.length - 1] == '\r') --in.length;
  if (in.length > static_cast<std::size_t>(kMaxRuleLine)) {
    report_line(where, line_number, "the line is longer than " + std::to_string(kMaxRuleLine) + " characters");
    return nullptr;
  }
  std::size_t from = 0, count = 0;
  in.skip_blanks();
  if (!in.take_until('(', &from, &count)) return nullptr;
  int left = category_named(line + from, count);
  if (left == 0) return nullptr;
  if (!in.take_until(')', &from, &count)) return nullptr;
  std::string rule_name(line + from, count);
  // Whatever stands between ')' and the first '-' is passed over, but that '-' must be followed at
  // once by '>'.
  if (!in.take_until('-', &from, &count) || in.peek() != '>') return nullptr;
  ++in.at;
  in.skip_blanks();

  ParsedDaughter daughters[kMaxDaughters + 1];
  int n = 0;
  while (!in.done()) {
    if (!in.take_until('(', &from, &count)) return nullptr;
    int category = category_named(line + from, count);
    if (category == 0) return nullptr;
    if (!in.take_until(')', &from, &count)) return nullptr;
    if (n == kMaxDaughters) {
      report_line(where, line_number, "a rule has at most " + std::to_string(kMaxDaughters) + " daughters");
      return nullptr;
    }
    daughters[n].category = category;
    daughters[n].test.assign(line + from, count);
    ++n;
    in.skip_blanks();
  }
  if (n == 0) return nullptr;

  int code = rule_code_of_name(file, rule_name.c_str());
  check_rule(file, rule_name, code, daughters, n, where, line_number);
  auto *rule = static_new<RuleRecord>(&RuleRecord::daughters, &RuleRecord::next, &RuleRecord::prev);
  rule->rule_code = code;
  rule->left_category = left;
  rule->file = file;
  rule->line = line_number;
  DaughterCell **tail = &rule->daughters;
  for (int i = 0; i < n; ++i) {
    auto *cell = static_new<DaughterCell>(&DaughterCell::next);
    cell->category = daughters[i].category;
    // An empty test and an unknown one both become -1, which first_test_passes treats as no test.
    cell->test_code = rule_code_of_name(file, daughters[i].test.c_str());
    *tail = cell;
    tail = &cell->next;
  }
  return rule;
}

// Appending at the end keeps reading order, which selection passes on to its result. The rule must
// have a daughter, which parse_rule_line ensures by rejecting a line with none.
static void append_rule(RuleRecord *rule) {
  RuleRecord **head = &rule_lists_by_cat[rule->daughters->category - 300];
  if (*head == nullptr) {
    *head = rule;
    return;
  }
  RuleRecord *last = *head;
  while (last->next != nullptr) last = last->next;
  last->next = rule;
  rule->prev = last;
}

int read_rule_file(int file, const char *path) {
  OpenFile f(path, "r");
  if (f.file == nullptr) return -1;
  LineReader reader(path, f.file, std::size_t{1} << 20);
  int listed = 0;
  while (reader.next()) {
    RuleRecord *rule = parse_rule_line(file, reader.line.c_str(), path, static_cast<int>(reader.line_no()));
    // Blank lines and other text outside the format are passed over here and are not counted.
    if (rule == nullptr) continue;
    append_rule(rule);
    ++listed;
  }
  return listed;
}

void load_rule_files() {
  if (restore_root(&rule_lists_by_cat)) return;
  // The slots must exist before the first file is read, because append_rule writes straight into
  // them.
  rule_lists_by_cat = static_pointers<RuleRecord *>(kRuleListSlots);
  const std::string *paths[] = {&path_rfile1_txt, &path_rfile2_txt, &path_rfile3_txt, &path_rfile4_txt,
                                &path_rfile5_txt, &path_rfile6_txt, &path_rfile7_txt, &path_rfile8_txt,
                                &path_rfile9_txt, &path_rfile10_txt, &path_rfile11_txt, &path_rfile20_txt};
  // Pairs with paths by index, so both arrays and the loop bound change together. The order also
  // fixes how rules of different files follow each other within one list.
  const int numbers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20};
  for (int i = 0; i < 12; ++i) {
    if (read_rule_file(numbers[i], paths[i]->c_str()) < 0)
      fail_startup(3, "SYSDIAG: cannot open file '" + *paths[i] + "'.\nSYSDIAG: loading aborted.\n");
  }
  save_root(rule_lists_by_cat);
}

// ---- nonterm.txt ----

CategoryCell *parse_nonterm_line(const char *line, int *index) {
  LineText in{line, 0};
  while (line[in.length] != '\0' && line[in.length] != '\n') ++in.length;
  if (in.length > 0 && line[in.length - 1] == '\r') --in.length;
  if (in.length > static_cast<std::size_t>(kMaxRuleLine)) return nullptr;
  auto is_name_char = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  auto next_name = [&](int *category) {
    // A name ends at the first character that is not a letter or digit. Any other character where
    // a name should start gives an empty name, hence category 0 and a rejected line.
    in.skip_blanks();
    std::size_t start = in.at;
    while (!in.done() && is_name_char(in.peek())) ++in.at;
    *category = category_named(line + start, in.at - start);
    return *category != 0;
  };
  int head = 0;
  if (!next_name(&head)) return nullptr;
  in.skip_blanks();
  if (in.peek() != '-' || in.at + 1 >= in.length || line[in.at + 1] != '>') return nullptr;
  in.at += 2;
  int categories[kNontermSlots + 1];
  int n = 0;
  in.skip_blanks();
  while (!in.done()) {
    int category = 0;
    if (!next_name(&category)) return nullptr;  // an unknown name, or another character
    // Names past the 80th are still checked, so an unknown one rejects the line, but they are not
    // stored.
    if (n < kNontermSlots + 1) categories[n++] = category;
    in.skip_blanks();
  }
  if (n == 0) return nullptr;
  CategoryCell *list = nullptr;
  CategoryCell **tail = &list;
  for (int i = 0; i < n; ++i) {
    auto *cell = static_new<CategoryCell>(&CategoryCell::next);
    cell->category = categories[i];
    *tail = cell;
    tail = &cell->next;
  }
  *index = head - 300;
  return list;
}

int read_nonterm_file(const char *path) {
  OpenFile f(path, "r");
  if (f.file == nullptr) return -1;
  LineReader reader(path, f.file, std::size_t{1} << 20);
  int taken = 0;
  while (reader.next()) {
    int index = -1;
    CategoryCell *list = parse_nonterm_line(reader.line.c_str(), &index);
    if (list == nullptr || index < 0 || index >= kNontermSlots) continue;
    nonterm_table[index] = list;  // a later line for the same category replaces the earlier one
    // Counts lines, not filled slots: a line that replaces an earlier one is counted again.
    ++taken;
  }
  return taken;
}

void load_nonterm_table() {
  if (restore_root(&nonterm_table)) return;
  nonterm_table = static_pointers<CategoryCell *>(kNontermSlots);
  if (read_nonterm_file(path_nonterm_txt.c_str()) < 0) fail_startup(1, "nonterm.txt file open error\n", true);
  save_root(nonterm_table);
}

// Slots cover 300 to 378; anything outside, or a table not yet loaded, gives 0. A category does
// not count as its own beginning unless its list names it.
int nonterm_has(int of, int category) {
  if (nonterm_table == nullptr || of < 300 || of - 300 >= kNontermSlots) return 0;
  for (const CategoryCell *c = nonterm_table[of - 300]; c != nullptr; c = c->next)
    if (c->category == category) return 1;
  return 0;
}

// ---- rule selection ----

static int tree_has(const InActiveEdge *e, int feature) { return e->tree != nullptr && test_indic(e->tree, feature); }

// A VERB edge starting at vertex i whose tree carries the form.
static int verb_with_form_at(int i, int form) {
  for (const InActiveEdge *e = vertex_edges(i, kOutgoingInActive); e != nullptr; e = e->next)
    if (e->category == sym::VERB && tree_has(e, form)) return 1;
  return 0;
}

// x is a participle of the form, or a verb of that form starts where x ends
// or at the vertex after (none after the last vertex: no edges there).
static int participle_ahead(const InActiveEdge *x, int form) {
  if ((x->category == sym::VERB || x->category == sym::VP) && tree_has(x, form)) return 1;
  return verb_with_form_at(x->end, form) || verb_with_form_at(x->end + 1, form);
}

// Tells whether x, an edge starting where the new edge ends, could begin the rule's second
// daughter. A rule with one daughter has nothing to look for. For PRESP and PASTP a matching verb
// form ahead is required in addition to the nonterm entry, not in place of it.
static int look_ahead_holds(const RuleRecord *r, const InActiveEdge *x) {
  const DaughterCell *s = r->daughters->next;
  if (s == nullptr) return 1;
  if (s->category == sym::PRESP && !participle_ahead(x, sym::PRESPFORM)) return 0;
  if (s->category == sym::PASTP && !participle_ahead(x, sym::PASTPFORM)) return 0;
  if (nonterm_has(s->category, x->category)) return 1;
  // Exception to the table: a noun may open an adjective phrase when it is marked TIME or its
  // EPRED is "day" or "time".
  if (s->category != sym::AJP || x->category != sym::NOUN || x->tree == nullptr) return 0;
  return test_indic(x->tree, sym::TIME) || std::strcmp(x->tree->EPRED, "day") == 0 ||
                 std::strcmp(x->tree->EPRED, "time") == 0
             ? 1
             : 0;
}

// The record lives on the stack and points at the edge's own tree, not a copy, so a test that
// changes its node changes the chart's tree. With no grammar linked, apply_rule gives null and
// every rule whose first daughter has a test is refused.
static int first_test_passes(const RuleRecord *r, const InActiveEdge *e) {
  int test = r->daughters->test_code;
  if (test == -1) return 1;
  RuleArgs args;
  init_rule_args(&args);
  args.code = test;
  args.count = 1;
  args.nodes[0] = e->tree;
  return apply_rule(&args) != nullptr ? 1 : 0;
}

// next and prev are not copied from the source; the caller links the copy into its own list.
static RuleRecord *copy_rule(const RuleRecord *r) {
  auto *c = sent_new<RuleRecord>();
  c->rule_code = r->rule_code;
  c->left_category = r->left_category;
  c->file = r->file;
  c->line = r->line;
  DaughterCell **tail = &c->daughters;
  for (const DaughterCell *d = r->daughters; d != nullptr; d = d->next) {
    auto *cell = sent_new<DaughterCell>();
    cell->category = d->category;
    cell->test_code = d->test_code;
    *tail = cell;
    tail = &cell->next;
  }
  return c;
}

// A rule is taken when some following edge can begin its second daughter and its first daughter's
// test accepts e. At the end of the span only rules with a single daughter remain possible, and no
// look-ahead is made.
RuleRecord *select_rules_for_edge(const InActiveEdge *e) {
  int slot = e->category - 300;
  if (rule_lists_by_cat == nullptr || slot < 0 || slot >= kNontermSlots) return nullptr;
  const InActiveEdge *following = vertex_edges(e->end, kOutgoingInActive);
  // With chart_last_vertex at 8, an edge ending at 7 already counts as the end, even if edges
  // start there.
  bool span_end = following == nullptr || e->end >= chart_last_vertex - 1;
  RuleRecord *head = nullptr;
  RuleRecord *last = nullptr;
  for (const RuleRecord *r = rule_lists_by_cat[slot]; r != nullptr; r = r->next) {
    bool accepted = false;
    if (span_end) {
      accepted = r->daughters->next == nullptr && first_test_passes(r, e);
    } else {
      // The test reads e alone: once one x lets the rule look ahead, its answer decides.
      for (const InActiveEdge *x = following; x != nullptr; x = x->next) {
        if (!look_ahead_holds(r, x)) continue;
        accepted = first_test_passes(r, e);
        break;
      }
    }
    if (!accepted) continue;
    // Only accepted rules are copied and linked, so the result keeps list order without gaps.
    RuleRecord *c = copy_rule(r);
    c->prev = last;
    if (last != nullptr) last->next = c;
    else head = c;
    last = c;
  }
  return head;
}

}  // namespace vorlam
