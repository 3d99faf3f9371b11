// The Korean generation rule language and the compiled rule set.
//
// Korean particles, endings and morphology are written as rules in data files
// and applied here. "kg-prmtv.bnf" gives the words of each primitive call (one
// template per primitive, in primitive order); "kgen.r1" to "kgen.r4" define
// the rule groups KR_Aspect (100) to KR_PronounAlternation (127); "kgen.cxv"
// and "kgen.cxn" hold rule bodies keyed by a Korean expression. Every group
// becomes one condition tree: the calls of its items' condition chains merged
// so that a condition shared by several items is one vertex, evaluated once
// per application. The loaders build the trees in image-making mode; a normal
// start restores them from the memory image and reads no rule text.
//
// Invariants: every group code 100 to 127 has a root vertex (empty when no
// file defines the group); a vertex's children keep the order in which their
// conditions first appeared; every call's primitive index lies below
// kPrimitiveCount and its argument list fits the 64-slot frame; every pointer
// field of every record is registered with the image. The trees never change
// after loading.
//
// The compiled rule set (load_compiled_rules) keeps its root of the image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#include "engine/core/kstruct.h"
#include "engine/core/treenode.h"

namespace vorlam {

void load_compiled_rules();  // 1 root

// ---- limits ----
constexpr int kPrimitiveCount = 47;     // entries of the primitive table
constexpr int kTemplateSlots = 50;      // slots of the template table
constexpr int kTemplateWords = 9;       // words of one template
constexpr int kTemplateWordSize = 40;   // a template word: 39 characters and its terminator
constexpr int kRuleGroupFirst = 100;    // KR_Aspect
constexpr int kRuleGroupLast = 127;     // KR_PronounAlternation
constexpr int kRuleSetSlots = 30;       // slots of the group table (codes 100 to 129)
constexpr int kArgTextSize = 34;        // text of one argument, with its terminator
constexpr int kFrameSlots = 64;         // slots of one argument frame
constexpr int kSlotTextSize = 64;       // text of one frame slot, with its terminator
constexpr int kResultTextSize = 70;     // text of the rule result, with its terminator
constexpr int kRuleTokenSize = 256;     // longest token of a rule file, in bytes, with its terminator
constexpr int kExpEntries = 200;        // entries of one expression dictionary
constexpr int kExpKeySize = 64;         // key of one entry, with its terminator
constexpr int kExpLineSize = 4096;      // line of an expression dictionary, with its terminator

// Argument kinds (also the token kinds of the reader).
constexpr short kArgVariable = 0, kArgString = 1, kArgSymbol = 3, kArgNested = 5, kArgNumber = 6;

struct KgenCall;
struct KgenRuleSet;

// ---- the records (static pool, every pointer field registered) ----

// The words of one primitive call; words[word_count] is null.
struct PrimitiveTemplate {
  int word_count;
  char *words[kTemplateWords + 1];
};

// One argument of a call. A string list is consecutive kind-1 arguments ended
// by one with empty text.
struct KgenArg {
  std::int16_t kind;         // kArgVariable ... kArgNumber
  char text[kArgTextSize];   // variable name, string (working form) or symbol name
  std::int32_t code;         // symbol code (kind 3)
  float number;              // kind 6
  KgenCall *nested;          // kind 5: the call whose result text is the value
  KgenArg *next;
};

// One call of a primitive: a condition of a tree or an action of a chain.
struct KgenCall {
  std::int32_t primitive;  // the template it matched; below kPrimitiveCount
  std::int16_t negated;    // "not" stood among its tokens
  KgenArg *args;
  KgenCall *next;          // next call of its chain (conditions or actions)
  KgenCall *sibling;       // next child of the same vertex
  KgenRuleSet *child;      // the vertex reached when this condition holds
};

// One vertex of a condition tree.
struct KgenRuleSet {
  KgenCall *children;  // child conditions, in first-appearance order
  KgenCall *actions;   // action chain; null when the vertex has none
};

// One keyed rule body of an expression dictionary.
struct ExpEntry {
  char key[kExpKeySize];  // the expression in the working form; empty in unused entries
  KgenRuleSet *rules;
};

static_assert(std::is_trivially_copyable_v<PrimitiveTemplate> && std::is_trivially_copyable_v<KgenArg> &&
              std::is_trivially_copyable_v<KgenCall> && std::is_trivially_copyable_v<KgenRuleSet> &&
              std::is_trivially_copyable_v<ExpEntry>);

// ---- the tables ----
extern PrimitiveTemplate **kgen_bnf;  // kTemplateSlots slots; slot i is primitive i's template
extern KgenRuleSet **rule_set_table;  // kRuleSetSlots roots; slot n is group 100 + n
extern ExpEntry **exp_dic_vp;         // kExpEntries entries of "kgen.cxv"
extern ExpEntry **exp_dic_np;         // kExpEntries entries of "kgen.cxn"

// ---- loading ----
// The kgen step's loaders: each restores its roots from the memory image or,
// in image-making mode, builds them from the files under the data root. A
// fault of a file throws StartupFailure (exit code 1) whose message is
// "FILE:LINE: reason\nLoading rule aborted...\n" on standard error; nothing
// is written anywhere else.
void load_kgen_bnf();    // 1 root
void load_exp_dics();    // 2 roots
void load_kgen_rules();  // 1 root

// The readers behind the loaders, on text already read (the letter code,
// unscrambled). `name` is the file name that messages give. Each allocates in
// the static pool and registers its pointers; faults throw as above.
void read_kgen_templates(const char *name, const std::string &text);  // fills kgen_bnf afresh
void new_rule_set_table();                                            // 30 empty roots
void read_kgen_rule_text(const char *name, const std::string &text);  // merges into rule_set_table
ExpEntry **read_exp_dic_text(const char *name, const std::string &text);

// The rule set of `key` (working form) in a dictionary: the first entry with
// an equal key; null when none, or when the dictionary is null.
KgenRuleSet *find_exp_rule(ExpEntry **dictionary, const char *key);

// Runs the rule body of `key` in the verb-phrase (kExpVerbPhrase) or
// noun-phrase (kExpNounPhrase) dictionary on the node; 1 when the key has
// one. load_exp_dics installs it as the modal step's exp_rule_runner.
int run_exp_rule(int dictionary, const char *key, treenode *node);

// The root of group `code`; null for a code outside 100 to 127 or before the
// table exists.
KgenRuleSet *rule_group_root(int code);

// ---- evaluation ----

// A rule variable: the word it stands for (fields of a MorphRec) and, for
// "*", the node of the call being evaluated.
struct KgenVar {
  char *form;
  char *orig_form;
  int *kind;
  int *code;
  int group;       // the group being applied ("*" and "$" only), for traces
  treenode *node;  // "*": the node named by the last "*" or "^"; null when none
};

// The variables "*" (also "^"), "**", "***", "$", "$$", "$$$", in this order.
constexpr int kRuleVarCount = 6;
extern KgenVar kgen_vars[kRuleVarCount];
// The word a variable stands for when there is none: empty forms, kind and code 0.
extern MorphRec kgen_empty_word;
// Binds the four word fields of `var` to `word` (kgen_empty_word when null).
void bind_rule_word(KgenVar *var, MorphRec *word);

// One slot of the argument frame.
struct KgenArgSlot {
  std::int16_t kind;  // the argument's kind; a nested expression's slot is kind 1
  std::int32_t code;
  float number;
  char text[kSlotTextSize];
  KgenVar *var;  // kind 0
};

// The answer of the last primitive.
struct RuleResult {
  std::int16_t truth;
  char text[kResultTextSize];
};
extern RuleResult rule_result;

// A primitive: reads its frame (slots 0 .. argument count - 1) and answers
// through the result.
using KgenPrimitive = void (*)(RuleResult *result, KgenArgSlot *frame);
// The table of primitives, one entry per template, then a null entry. Entries
// may be replaced (tests install their own).
extern KgenPrimitive kgen_primitives[kPrimitiveCount + 1];

// Applies group `code` to `node` (null in morphological synthesis): runs the
// action chain that the group's tree chooses and returns the rule result, or
// null when none is chosen or the code is not a group. With a node, the six
// word variables are first bound to the empty word.
RuleResult *apply_rule_set(int code, treenode *node);
// The same for a rule set given directly (an expression dictionary's).
RuleResult *run_rule_list(KgenRuleSet *rules, treenode *node);
// The action chain of the first path, in tree order, whose conditions hold
// and which carries actions; null when none.
KgenCall *walk_rule_tree(KgenRuleSet *vertex, treenode *node);
// Evaluates one call (a null call counts as true).
RuleResult *eval_primitive(KgenCall *call, treenode *node);
// Fills `frame` from the arguments; "*" binds node and "^" its parent.
void bind_rule_args(RuleResult *result, treenode *node, KgenArgSlot *frame, KgenArg *args);

// ---- the primitives (primitives.cpp) ----

// The category of the last content word that synthesis passed; each run of
// morphological_synthesis and of synthesize_pair starts it from 0.
extern int morph_category;
// The numbers of the number test, all 0.0.
constexpr int kNumberTableSize = 20;
extern float number_table[kNumberTableSize];

// Cuts "text(TAG)" in place at its "(" and gives the code of TAG (upper-cased;
// 0 when it is no symbol, or without "(").
int split_morph_tag(char *text);
// 1 when the pair (irregular class of a dictionary entry, Korean class label
// of a rule) is one of the thirteen classes; never for an empty label.
int irregular_class_match(const char *type, const char *label);
// 1 for a primitive that reads or writes the node of "*" (or "^"): in
// morphological synthesis there is none, and it answers false or does nothing.
int primitive_reads_node(int index);
// 1 for a group that morphological synthesis applies (without a node).
int is_synthesis_group(int code);

// ---- morphological synthesis (synthesis.cpp) ----

// Runs the three passes over the word list that begins at `head` and returns
// the list's first record, which differs from head when a rule emptied it.
MorphRec *morphological_synthesis(MorphRec *head);
// One pass (0 "apriori", 1 "premorp", 2 "morp") over the list that begins at
// `first`; returns the list's first record.
MorphRec *synthesis_pass(MorphRec *first, int pass);
// Removes every record with an empty form, and every BLANK record followed
// by an ADJ record whose form begins with "+"; returns the first record left
// (null when none). A removed record is unlinked from its neighbours.
MorphRec *remove_empty_morphs(MorphRec *first);
// Synthesises the two-word list (form1 kind1, form2 kind2) and writes the
// joined surface forms into out (cut to size - 1 bytes).
void synthesize_pair(char *out, std::size_t size, const char *form1, int kind1, const char *form2, int kind2);
// Binds the six word variables around `current` and `next`.
void bind_morph_vars(MorphRec *current, MorphRec *next);

// ---- text of the trees ----

// The tree of one vertex, each call in its template's wording, Korean in
// UTF-8 (needs the code pair table), each action chain under its path.
std::string rule_tree_text(const KgenRuleSet *root);
// One call in its template's wording.
std::string rule_call_text(const KgenCall *call);

}  // namespace vorlam
