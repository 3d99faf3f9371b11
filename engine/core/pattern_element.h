// The pattern element and the table of pattern categories.
//
// Idioms, node patterns and several dictionary notations are written in one
// small pattern language (compiled by the parser's compile_pattern): a line of
// blank-separated tokens in which lower-case words stand for themselves,
// upper-case category names for slots that a phrase or word of that category
// fills, "||", "|" and "$" for boundaries, and a part in braces for feature
// conditions. The element record and the category table stand here, on the
// ground floor, because the node records read them too (make_pred_list walks
// a compiled pattern; a clause slot makes its node a sentence).
//
// Invariant: an element's text is always terminated within its 64 bytes.
#pragma once

#include <type_traits>

namespace vorlam {

struct ParseNode;

constexpr int kPatternTextSize = 64;   // bytes of an element text, with its terminator
constexpr int kPatternFeatures = 5;    // feature conditions of one element

// Element kinds.
constexpr int kElementWord = 0;
constexpr int kElementSlot = 1;
constexpr int kElementPerson = 2;      // ONE, ONE_S, ONESELF
constexpr int kElementMarker = 3;      // "||", "|", "$"

// One element of a compiled pattern.
struct PatternElement {
  int kind;                            // kElementWord ... kElementMarker
  int start;                           // word position where a slot's filler starts (set by the matchers)
  int end;                             // word position where it ends
  int head_mark;                       // 1 when the token had a leading '^'
  int feature_codes[kPatternFeatures]; // symbol codes of the feature conditions, 0 = none
  int feature_signs[kPatternFeatures]; // 1 '+', 0 '-', -1 none
  char text[kPatternTextSize];         // the token, cut to 63 bytes at a character boundary
  ParseNode *bound;                    // the tree bound to a slot element
  PatternElement *next;
};
static_assert(std::is_trivially_copyable_v<PatternElement>);

// Puts an element into its empty state: kind, start, end and head mark 0,
// codes 0, signs -1, text empty, bound and next null.
void init_pattern_element(PatternElement *element);

// 1 when text is at least 30 characters long (a leaf word cut to its field),
// the element is the last of its list, and its text is empty or a prefix of
// word.
int truncated_tail_match(const char *text, const char *word, const PatternElement *element);

// ---- the pattern categories ----
// Each name has a number (below 1000 the symbol code of the same name), the
// slot kind the element takes, the chart category it is parsed as, and two
// classes. Names are compared exactly (case matters).

// The number of a category name; -1 for any other name.
int category_number(const char *name);
// 2 for the person slots ONE, ONE_S, ONESELF; 1 for the names that stand for
// a phrase or word of a category; 0 for every other name (GERUND, PREP,
// INFCL, CONJ and FRZ included: they become slots only as symbol names).
int pattern_slot_kind(const char *name);
// 1 for the names a single word edge fills: NOUN, NOUN1, PRON, VERB, ADJ,
// ADV, NUM1, NUM2, PRNOUN, ADJ1, ADV1, ONE_S, ONESELF.
int is_lexical_category_name(const char *name);
// 1 for the numbers of the clause categories: SENT, SENT1, SUBCL, SUBCL1,
// RLCL and the clause pattern names (HOW_, WHAT_, THAT_, WHERE_, WHETHER_ and
// IF_CLAUSE).
int is_clause_category(int number);
// The chart category a slot of this number is parsed as; 0 for none (2 marks
// ONE_S and ONESELF, which words fill).
int slot_chart_category(int number);
// 0 when the name contains "CLAUSE", else 1.
int is_not_clause_name(const char *name);

}  // namespace vorlam
