// The compiled Korean generation rules: 122 tree-rewriting rules kept in the
// program rather than read from a rule file, each a builder that makes the
// rule's pattern tree and result tree over one set of rule nodes, and a
// qualifier that ties fields of those nodes together and tests them.
//
// The rules are written once, in a tree notation, in rules.txt beside this
// file, which the build embeds in the program; no rule text is read at run
// time. Image-making builds every rule from its block into the static pool
// and saves the array of rule roots with the memory image; a normal start
// restores it. Nothing in a translation applies the set: no step reads the
// roots, calls a qualifier or visits a rule node.
//
// Invariants: a rule node stands in both trees as one record; ROOT has
// exactly one child in each tree; every pointer field of every rule node is
// registered with the image; every text of a built node fits its field
// whole (the builder refuses a rule otherwise, it never cuts).
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>

#include "engine/core/parse_node.h"
#include "engine/core/treenode.h"
#include "engine/transfer/kgen_dic.h"

namespace vorlam {

constexpr int kRuleCount = 122;
constexpr int kRuleFuncCount = 2 * kRuleCount;  // the builders, then the qualifiers
constexpr int kRuleSlotCount = 23;              // RV_ROOT, RV_X0..RV_X15, RV_S0..RV_S2, two more S slots, one unused
constexpr int kRuleVarCells = 13;             // variable cells of the qualifiers
constexpr int kRuleLiteralCount = 112;          // K1 .. K112
constexpr int kRnodeLexSize = 48;
constexpr int kRnodeFwSize = 64;
constexpr int kRnodeMarkSize = 8;
constexpr int kRnodeWordSize = 11;  // "had better" and its terminator
constexpr int kDerivedTextSize = 64;
constexpr int kRuleConvertSize = 128;  // the builders' conversion buffer

// Slots of the slot table.
constexpr int RV_ROOT = 0;
constexpr int RV_X0 = 1;   // RV_X0 + n is Xn, n = 0..15
constexpr int RV_S0 = 17;  // RV_S0 + n is Sn, n = 0..4 (S3 and S4 have no name of their own)

// One node of a rule. Pairs are indexed by tree: 0 the pattern, 1 the result.
struct rnode {
  int flag;                        // 1 on S nodes and some X nodes: no part of a rule frame
  int rel[2];                      // relation code to the parent; 0 = none
  IndicBits feat[2][2];            // [tree][0 = the '+' set, 1 = the '-' set], codes 500..
  char lex[2][kRnodeLexSize];      // lexeme (working form), "_", "__" or a "/"-list
  char fw[2][kRnodeFwSize];        // function word (working form, prefix stripped) or a "/"-list
  char mark[2][kRnodeMarkSize];    // a short Korean text
  rnode *link;                     // X0, on a node of the result; read by nothing
  char word[kRnodeWordSize];       // the English word ("can", "had better")
  int rpos[2];                     // RPOS word classes
  int id;                          // slot number
  treenode *bound;                 // the generation node bound to it; set by no step
  rnode *next[2], *prev[2], *parent[2], *child[2];
};
static_assert(std::is_trivially_copyable_v<rnode> && std::is_standard_layout_v<rnode>);

// The slot table: the nodes of the rule whose builder ran last (not part of
// the image).
extern rnode *rv_slots[kRuleSlotCount];
// {first rule, last rule} of groups 0 to 6, and one further pair.
extern int rule_groups[8][2];
// The 122 rule roots (static pool, one root of the image); null before loading.
extern rnode **kgen_rule_roots;

// The 244 rule operations: entries 0 to 121 are the builders of rules 0 to
// 121 (entries 58 and 67 the same one), entries 122 to 243 the qualifiers.
struct RuleFunc {
  rnode *(*build)();  // set in entries 0 .. 121
  int (*qualify)();   // set in entries 122 .. 243; 1 when the rule applies
};
extern const std::array<RuleFunc, kRuleFuncCount> kgen_rule_funcs;

// ---- the kgen step ----
// Writes rule_groups; restores the rule roots (normal start) or, in
// image-making mode, builds the 122 rules and saves their roots (1 root). A
// rule whose text cannot be built or does not fit its fields throws
// StartupFailure (exit code 1) naming rules.txt and the line.
void load_compiled_rules();
void set_rule_groups();

// ---- nodes and slots ----
// A zero-filled node from the static pool, stored in rv_slots[slot], its
// pointer fields registered with the image, its id the slot.
// REQUIRES: 0 <= slot < kRuleSlotCount.
rnode *new_rnode(int slot);
// Makes child the last child of parent in tree 0 or 1 (after the last child
// when there is one); the child's own next link is left as it is.
void attach_rnode(rnode *parent, rnode *child, int tree);
// Clears the slots and the variable cells, and points the derived word at
// its buffer and class cell.
void reset_rule_slots();
// "RV_ROOT", "RV_X0".."RV_X15", "RV_S0".."RV_S2" for 0..19; "RV_UNKNOWN" else.
const char *rnode_slot_name(int slot);

// ---- the notation ----
// The builder of every rule: builds rule n from its block (rule 67 from rule
// 58's) and returns its ROOT. Throws StartupFailure as load_compiled_rules.
rnode *build_rule_block(int n);
// The Pattern: and Result: lines of rule n as the notation writes its
// built trees (one line each, ending in "\n").
std::string print_rule(const rnode *root);
// The Pattern: and Result: lines of rule n's block in rules.txt (rule 67's
// are rule 58's).
std::string rule_block_trees(int n);
// The stored text of literal Kn (letter code), n = 1..112.
const char *rule_literal(int n);

// ---- qualifier support ----

// A variable cell: where its text, word classes and relation live; a null
// pointer is unbound. `size` is the size of the field that `text` points to.
struct RuleVar {
  char *text;
  int *rpos;
  int *rel;
  std::size_t size;
};
constexpr int kVarA = 0, kVarN = 3, kVarV = 6, kVarV1 = 7, kVarU = 9, kVarW = 10;
extern RuleVar rule_var[kRuleVarCells];

// The result of a derivation: its text points to a 64-byte buffer, its
// classes to an int; an empty text means nothing was derived.
struct derived_word {
  char *text;
  int *rpos;
  int third;
};
extern derived_word derived_result;

// Binds a lexeme (fw = 0) or function-word (fw = 1) variable to node x of
// tree t: an unbound pointer takes the node's field, a bound one is copied
// into it. A lexeme binding writes its trace line. Returns 0, changing
// nothing, when the bound text would not fit the node's field; else 1.
int bind_rule_var(int var, rnode *x, int tree, int fw);
// Binds a derivation to variable d: 0 when it derived nothing; else an
// unbound d takes it, a bound d gets its text and classes copied; 1.
int bind_lvar(int d, derived_word r);

derived_word derive_adverb(const char *text, int classes);
derived_word derive_sadv_adverb(const char *text, int classes);
derived_word find_ergative_verb(const char *text, int classes);
derived_word find_causative_verb(const char *text, int classes);
derived_word derive_predicate(const char *text, int classes);
int is_excluded_noun(const char *text);
derived_word derive_fixed_verb(const char *text);

// The frames of the entry of text in the category of classes (per-sentence pool).
DicFrame *dic_frames(const char *text, int classes);
// One element per child of x in the result tree whose flag is 0, from the
// per-sentence pool: gone after release_sent_pool().
FrameElement *make_rule_frame(const rnode *x);
int frame_element_test(FrameElement *e, FrameElement *d);
int frame_test(FrameElement *rule_frame, FrameElement *dic_frame);
int frame_test_any(FrameElement *rule_frame, DicFrame *frames);

int count_rnode_id(const rnode *x, int id);
int rnode_occurrences(const rnode *x);
// The node count of the generation subtree bound to x; 0 when x has no bound
// node, so that every size test fails on an unbound node.
int bound_subtree_size(const rnode *x);

// Runs the qualifier of rule n on the nodes in the slot table.
int run_qualifier(int n);

}  // namespace vorlam
