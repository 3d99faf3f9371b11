// The text half of the grammar and the seam to its compiled half.
//
// The rule files say which rules exist: for every rule its left category,
// its rule code and its daughters, each with a category and the code of its
// test (-1 for none). They are read once, when the memory image is made,
// into `rule_lists_by_cat` (the rules listed under the category of their
// first daughter, in the order read) and `nonterm_table` (the categories that
// may begin a constituent of each category); a normal start restores both.
//
// The compiled half (build and test functions reached by code, and the name
// tables the codes come from) stands on the grammar's floor above; it hands
// the parser its tables once through link_grammar(). Until then every name
// resolves to -1 and apply_rule gives nothing.
#pragma once

#include <cstdio>

#include "engine/core/parse_node.h"
#include "engine/parser/chart.h"

namespace vorlam {

constexpr int kRuleFileCount = 10;      // rule files with compiled functions
constexpr int kRuleCodesPerFile = 300;  // codes of one rule file's bank
constexpr int kMaxDaughters = 5;        // slots of the rule-argument record
constexpr int kRuleListSlots = 100;     // slots of rule_lists_by_cat
constexpr int kNontermSlots = 79;       // categories 300..378
constexpr int kMaxRuleLine = 1023;      // longest rule or nonterm line, in bytes before the newline

// The rule-argument record handed to the compiled grammar.
struct RuleArgs {
  int code;   // rule or test code
  int count;  // nodes used, 1..5
  ParseNode *nodes[kMaxDaughters];
};

// The compiled grammar as the parser reaches it. Every table lives as long as
// the process.
using RuleSwitch = ParseNode *(*)(const RuleArgs *args);
struct GrammarLink {
  const char *const *names[kRuleFileCount];  // name table of rule file f + 1, in code order
  int name_count[kRuleFileCount];
  const int *arity[kRuleFileCount];          // arity of each code of rule file f + 1
  RuleSwitch call[kRuleFileCount];           // call_rfile1_rule .. call_rfile10_rule
};
// Makes `link` the grammar of rule_code_of_name and apply_rule (null unlinks).
void link_grammar(const GrammarLink *link);
const GrammarLink *linked_grammar();

// ---- rule records and lists (static pool, restored from the image) ----

struct RuleRecord {
  int rule_code;       // build code; -1 when the name has no code
  int left_category;   // 300..378
  int file;            // rule file number (1..11, 20)
  int line;            // line of the rule file
  DaughterCell *daughters;
  RuleRecord *next;
  RuleRecord *prev;
};

struct CategoryCell {
  int category;
  CategoryCell *next;
};

extern RuleRecord **rule_lists_by_cat;   // kRuleListSlots lists by first daughter's category - 300
extern CategoryCell **nonterm_table;     // kNontermSlots lists by category - 300

// Parse load step: restores both roots in a normal start; in image-making
// mode reads "rfile1.txt" .. "rfile11.txt" and "rfile20.txt" from
// parse/DATA under the data root. A missing file ends the start
// ("SYSDIAG: cannot open file", exit code 3).
void load_rule_files();     // 1 root
// Restores or reads "nonterm.txt" from the same folder; a missing file ends
// the start with exit code 1.
void load_nonterm_table();  // 1 root

// Reads one rule file into rule_lists_by_cat (which must exist): each line
// parse_rule_line accepts is appended to the list of its first daughter's
// category. Returns the number of rules listed, -1 when the file cannot be
// opened. `path` names the file in reports.
int read_rule_file(int file, const char *path);
// One rule record of the static pool, or null for a line that does not follow
// the format. A line without a newline is read to its end; a "\r" before the
// newline is dropped. Reports FILE:LINE on stderr (with `where` as FILE) for a
// line over kMaxRuleLine bytes and for more than five daughters (both
// rejected), and, keeping the record, for each non-empty name that resolves
// to nothing, a daughter count other than the rule code's arity, and a test
// name spelling another category than its daughter's.
RuleRecord *parse_rule_line(int file, const char *line, const char *where = "", int line_number = 0);
// The code of a rule or test name: searched in file f's table, then in the
// tables of f + 1 .. 10; -1 for an empty name, a file outside 1..10 or an
// unknown name.
int rule_code_of_name(int file, const char *name);
// The name of a code, or null when no table holds it.
const char *rule_name_of_code(int code);
// The number of daughters of a build code's rule, 1 for a test code; 0 when
// the code has no name. Read from the names: a build's tests stand just
// before it.
int rule_arity_hint(int code);

// Reads "nonterm.txt" lines into nonterm_table (which must exist); returns
// the number of lines taken, -1 when the file cannot be opened.
int read_nonterm_file(const char *path);
// The category list of one nonterm line (static pool) with the slot index in
// *index, or null for a line with an unknown name or without "->".
CategoryCell *parse_nonterm_line(const char *line, int *index);
// 1 when `category` is in the nonterm list of `of`.
int nonterm_has(int of, int category);

// The candidate rules for a new edge: per-sentence copies of the rules of its
// category that may start on it, in list order, each with its own daughter
// list; null for none.
RuleRecord *select_rules_for_edge(const InActiveEdge *e);

// ---- rule application ----

extern const int rule_code_base[kRuleFileCount + 1];  // 0, 300, ..., 2700, 3300

// A record (per-sentence pool) whose first slot is the tree itself.
RuleArgs *new_rule_args(ParseNode *tree);
// Shallow copies of each child edge's tree, then a deep copy of e's tree;
// count = children + 1. Null (nothing built) when that would exceed five.
RuleArgs *rule_args_from_children(const InActiveEdge *children, const InActiveEdge *e);
// Clears a record: code -1, count 0, empty slots.
void init_rule_args(RuleArgs *args);
// Hands the record to the switch of the code's bank; null for an unknown code,
// -1, a wrong count or an unlinked grammar.
ParseNode *apply_rule(const RuleArgs *args);
// The rule-file switch apply_rule chooses: 1..10.
int rule_file_of_code(int code);

int has_more_daughters(const DaughterCell *list);
DaughterCell *copy_remaining_daughters(const DaughterCell *list);
int is_question_rule(int code);
int is_exclamation_rule(int code);

extern const int first_conjunct_categories[11];
extern const int second_conjunct_categories[11];
// 1 unless `category` is a second-conjunct category without its first
// conjunct just before the conjunction (or comma and conjunction) that ends
// where e starts.
int has_conjunct_partner(int category, const InActiveEdge *e);

// The adjustment made on every tree built by sent073: an OCOMP child moves
// under an RLCL object as ADJUNCT with the Korean "와" as its FWORD.
// Changes nothing without both children.
void adjust_sent073(ParseNode *tree);

// The value stored for a rule name; 0.0 for a name the (empty) table lacks.
double rule_probability(const char *name);

// Under switch 40: appends {code, SCORE, preference, EPRED} while the tree
// has fewer than ten entries, then sets its preference to 1.0.
void record_rule_history(ParseNode *tree, int code);
constexpr int kRuleHistoryLimit = 10;

// Gives the node a meaning written as "word:SYMBOL{+F}{-G}"; see the .cpp.
// Always returns 1.
int set_node_meaning(ParseNode *node, const char *text, int flag);

}  // namespace vorlam
