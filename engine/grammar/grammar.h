// The compiled English grammar: one build function per rule, one test
// function per distinct test body, and the ten dispatch switches that call
// them by rule code.
//
// The grammar has one source: per rule file a table of rows in code order
// (rule_rows.h), each row a rule's name, left category, its one to five
// constituents (a category, and for a constrained one its test's name suffix
// and the function serving it) and its build function. Everything else is
// derived from the rows and never typed: the codes (a rule's tests in
// constituent order, then the rule; 300 x (file - 1) + position), the ten
// name tables, the arities, the ten dispatch tables and the text rule files
// with "nonterm.txt" (`write_grammar_files`). A function not written yet is
// null, and its codes give nothing.
#pragma once

#include <cstdio>
#include <string>

#include "engine/core/parse_node.h"
#include "engine/parser/rules.h"

namespace vorlam {

using TestFn = ParseNode *(*)(ParseNode *tree);
using BuildFn = ParseNode *(*)(ParseNode *const *c);  // c[0] .. c[n-1], the constituents in rule order

struct Constituent {
  int category;      // 300..378; 0 ends the rule
  const char *test;  // the test's name after "<rule>-", or null for no test
  TestFn serve;      // the function serving the test; null until written
};

struct RuleRow {
  const char *name;
  int left;          // left category
  Constituent c[kMaxDaughters];
  BuildFn build;     // null until written
};

// One code of a dispatch table: a test (arity 1) or a build.
struct DispatchEntry {
  TestFn test;
  BuildFn build;
  int arity;
};

// The switches, one per rule file: null for a code outside the file's names,
// an argument count other than the code's arity, or a function not written.
ParseNode *call_rfile1_rule(const RuleArgs *args);
ParseNode *call_rfile2_rule(const RuleArgs *args);
ParseNode *call_rfile3_rule(const RuleArgs *args);
ParseNode *call_rfile4_rule(const RuleArgs *args);
ParseNode *call_rfile5_rule(const RuleArgs *args);
ParseNode *call_rfile6_rule(const RuleArgs *args);
ParseNode *call_rfile7_rule(const RuleArgs *args);
ParseNode *call_rfile8_rule(const RuleArgs *args);
ParseNode *call_rfile9_rule(const RuleArgs *args);
ParseNode *call_rfile10_rule(const RuleArgs *args);

// The grammar's tables as the parser reaches them (link_grammar).
const GrammarLink *compiled_grammar();
// Links the compiled grammar to the parser; the load steps call it first.
void install_grammar();

// The rows of rule file f (1..10) and their number; null/0 for another f.
const RuleRow *grammar_rows(int file, int *count);
// The number of names of rule file f; 0 for another f.
int grammar_name_count(int file);
// The dispatch entry of a code; null for a code without a name.
const DispatchEntry *grammar_entry(int code);
// The code of the first test of row `row` of file f and of the build (the
// highest code of the rule).
int grammar_build_code(int file, int row);

// For tests: gives a code another function for the life of the object, then
// puts the old one back.
class ScopedRuleOverride {
 public:
  ScopedRuleOverride(int code, TestFn test);
  ScopedRuleOverride(int code, BuildFn build);
  ~ScopedRuleOverride();
  ScopedRuleOverride(const ScopedRuleOverride &) = delete;
  ScopedRuleOverride &operator=(const ScopedRuleOverride &) = delete;

 private:
  DispatchEntry *slot_;
  DispatchEntry saved_;
};

// ---- the text files ----

// The line of rule r of file f, without the newline:
// "SENT(sent206) -> INFCL() PUNC(sent206-punc) SENT(sent206-sent)".
std::string grammar_rule_line(int file, int row);
// The whole text of "rfile<f>.txt" (f 1..11 or 20) or of "nonterm.txt"
// (f 0), each opening with a comment line on how it is made.
std::string grammar_file_text(int file);
// The files' names in the order they are written: rfile1.txt .. rfile11.txt,
// rfile20.txt, nonterm.txt, with the f of grammar_file_text.
struct GrammarFile {
  const char *name;
  int file;
};
extern const GrammarFile grammar_files[13];
// Writes the thirteen files into `dir` (which must exist). Returns 1, or 0
// with a "FILE: reason" line on stderr when a file cannot be written.
int write_grammar_files(const std::string &dir);

// ---- the end of every build ----

constexpr double kNoRuleWeight = 0.0;  // a rule without a rule constant
// The shared epilogue: SCORE := SCORE x weight (skipped for kNoRuleWeight);
// then for each constituent in order SCORE := SCORE x its SCORE and, unless
// it is `head` (the copied constituent, or the connective of a rule whose
// result is a new node; -1 for none), its subtree sums are added; then the
// rule probability of `name`. So SCORE = 1.0 x factors x W x SCORE(c1) x ...
// x SCORE(cn), in that order. Returns r.
ParseNode *finish_build(ParseNode *r, const char *name, double weight, ParseNode *const *c, int n, int head);

// ---- tests shared by rule files ----

// The PRED, FWORD and DICT texts a test reads: "" when the node has none.
const char *pred_text(const ParseNode *node);
const char *fword_text(const ParseNode *node);
const char *dict_text(const ParseNode *node);

ParseNode *test_comma(ParseNode *tree);               // PRED ","
ParseNode *test_uncoordinated(ParseNode *tree);       // COORDED not set
ParseNode *test_coordinated(ParseNode *tree);         // COORDED set
ParseNode *test_cconj(ParseNode *tree);               // CCONJ set
ParseNode *test_not_determining_noun(ParseNode *tree);  // not one word that can be a determiner before a noun
ParseNode *test_object_clause(ParseNode *tree);       // FUNC IDWHCL, FWORD not "what", DEF and OBJP, no PRMOD
ParseNode *test_idwhcl(ParseNode *tree);              // FUNC IDWHCL
ParseNode *test_object_form(ParseNode *tree);         // OBJP set
ParseNode *test_present_participle(ParseNode *tree);  // PRESPFORM set
ParseNode *test_psimod(ParseNode *tree);              // PSIMOD set
ParseNode *test_negation_word(ParseNode *tree);       // PRED "not" or "never"
ParseNode *test_no_prmod(ParseNode *tree);            // PRMOD not set
ParseNode *test_prmod(ParseNode *tree);               // PRMOD set
ParseNode *test_possessive(ParseNode *tree);          // POSSESIVE set
ParseNode *test_to(ParseNode *tree);                  // PRED "to"
ParseNode *test_no_commod(ParseNode *tree);           // COMMOD not set
ParseNode *test_any(ParseNode *tree);                 // PRED "any", none of PREDIC, PSMOD, XMOD
ParseNode *test_definite(ParseNode *tree);            // DEF set
ParseNode *test_plain_object(ParseNode *tree);        // QUESFLAG not set, OBJP set
ParseNode *test_unextended(ParseNode *tree);          // XMOD not set, or COORDED set
ParseNode *test_no_quesflag(ParseNode *tree);         // QUESFLAG not set
ParseNode *test_no_idwhcl(ParseNode *tree);           // FUNC not IDWHCL
ParseNode *test_not(ParseNode *tree);                 // PRED "not"
ParseNode *test_decl(ParseNode *tree);                // FUNC DECL

// For the tests of builds: applies `code` to the chart trees as the parser
// does (the tree itself for one constituent; shallow copies of the earlier
// trees and a deep copy of the last for more) and returns 1 when every chart
// tree is afterwards the same as before (its own fields, its ATTRS cells and
// its subtree); *result receives the build's result.
int check_build_keeps_trees(int code, ParseNode *const *trees, int n, ParseNode **result);

// ---- tests that serve rule file 8 and other rule files ----

ParseNode *test_plain_subject(ParseNode *tree);    // SUBJP set, QUESFLAG not set
ParseNode *test_quesflag(ParseNode *tree);         // QUESFLAG set
ParseNode *test_prmod_or_psmod(ParseNode *tree);   // PRMOD or PSMOD set
ParseNode *test_not_but_or_verb(ParseNode *tree);  // FWORD not "but", POS not VERB

}  // namespace vorlam
