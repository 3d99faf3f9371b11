/*
 * Resets pattern elements, compares the last element of a list with a word that was cut short, and
 * answers questions about pattern category names and numbers. Those answers, apart from the plain
 * substring test at the end, come from one constant table. A linear search by name or by number
 * returns a row or null, and the public function then picks one field of that row or falls back to
 * a default. Nothing here keeps changing state, so the calls may come in any order.
 */
#include "engine/core/pattern_element.h"

#include <cstring>

#include "engine/core/symbols.h"

namespace vorlam {

void init_pattern_element(PatternElement *element) {
  element->kind = element->start = element->end = element->head_mark = 0;
  for (int i = 0; i < kPatternFeatures; ++i) {
    element->feature_codes[i] = 0;
    // -1 and not 0, because 0 already means a '-' condition.
    element->feature_signs[i] = -1;
  }
  element->text[0] = '\0';
  element->bound = nullptr;
  element->next = nullptr;
}

int truncated_tail_match(const char *text, const char *word, const PatternElement *element) {
  if (std::strlen(text) < 30 || element == nullptr || element->next != nullptr) return 0;
  // Only as many bytes as the element holds are compared: "inter" agrees with the word "internal",
  // but "internal" does not agree with "inter". An empty text compares zero bytes and so matches.
  return std::strncmp(element->text, word, std::strlen(element->text)) == 0 ? 1 : 0;
}

namespace {

// One row per name. Rows may share a chart category: VP and VP1 are told apart by number, yet both
// are parsed as sym::VP.
struct PatternCategory {
  const char *name;
  int number;
  int slot_kind;
  int chart_category;
  bool lexical;
  // Kept apart from chart_category because one does not follow from the other: RLCL is a clause
  // but is parsed as 347, not as sym::SENT.
  bool clause;
};

// In the order in which names are compared.
constexpr PatternCategory kCategories[] = {
    {"A", 1000, 1, sym::NP, false, false},
    {"B", 1001, 1, sym::NP, false, false},
    {"C", 1002, 1, sym::NP, false, false},
    {"VP", sym::VP, 1, sym::VP, false, false},
    {"VP1", 330, 1, sym::VP, false, false},
    {"PREP", 318, 0, 0, false, false},
    {"ADV", sym::ADV, 1, sym::ADV, true, false},
    {"ADV1", 540, 1, sym::ADV, true, false},
    {"AVP", 311, 1, 311, false, false},
    {"AVP1", 337, 1, 311, false, false},
    {"AJP", 310, 1, 310, false, false},
    {"AJP1", 335, 1, 310, false, false},
    {"ADJ", sym::ADJ, 1, sym::ADJ, true, false},
    {"ADJ1", 1019, 1, sym::ADJ, true, false},
    {"NOUN", sym::NOUN, 1, sym::NOUN, true, false},
    {"NOUN1", 1021, 1, sym::NOUN, true, false},
    {"PRON", sym::PRON, 1, sym::PRON, true, false},
    {"PRNOUN", 585, 1, 585, true, false},
    {"NUM1", 1014, 1, 1014, true, false},
    {"NUM2", 1015, 1, 1015, true, false},
    {"TO_INF", 1012, 1, sym::INFCL, false, false},
    {"TO_INF1", 1013, 1, sym::INFCL, false, false},
    {"INFCL", sym::INFCL, 0, 0, false, false},
    {"BARE_INF", 1016, 1, sym::VP, false, false},
    {"WHAT_INF", 1010, 1, 0, false, false},
    {"SENT", sym::SENT, 1, sym::SENT, false, true},
    {"SENT1", 354, 1, sym::SENT, false, true},
    {"RLCL", 347, 1, 347, false, true},
    {"SUBCL", 315, 1, sym::SENT, false, true},
    {"SUBCL1", 352, 1, sym::SENT, false, true},
    {"PASTP", 344, 1, 344, false, false},
    {"PRESP", 341, 1, 341, false, false},
    {"PASTP1", 345, 1, 344, false, false},
    {"PRESP1", 342, 1, 341, false, false},
    {"THAT_CLAUSE", 1009, 1, sym::SENT, false, true},
    {"IF_CLAUSE", 1020, 1, sym::SENT, false, true},
    {"WHERE_CLAUSE", 1017, 1, sym::SENT, false, true},
    {"WHETHER_CLAUSE", 1018, 1, sym::SENT, false, true},
    {"WHAT_CLAUSE", 1008, 1, sym::SENT, false, true},
    {"GERUND", 1006, 0, 0, false, false},
    {"HOW_CLAUSE", 1007, 1, sym::SENT, false, true},
    {"ONE", 1003, 2, 0, false, false},
    {"ONE_S", 1004, 2, 2, true, false},
    {"ONESELF", 1005, 2, 2, true, false},
    {"VERB", sym::VERB, 1, sym::VERB, true, false},
    {"FRZ", sym::FRZ, 0, 0, false, false},
    {"PP", sym::PP, 1, sym::PP, false, false},
    {"PP1", 333, 1, sym::PP, false, false},
    {"CONJ", sym::CONJ, 0, 0, false, false},
};

// Accepts null, so the public functions that take a name through here answer null with their
// default. The whole name must agree: "VP" never finds VP1.
const PatternCategory *category_of_name(const char *name) {
  if (name == nullptr) return nullptr;
  for (const PatternCategory &c : kCategories)
    if (std::strcmp(name, c.name) == 0) return &c;
  return nullptr;
}

// Should two rows ever carry the same number, the earlier one answers.
const PatternCategory *category_of_number(int number) {
  for (const PatternCategory &c : kCategories)
    if (c.number == number) return &c;
  return nullptr;
}

}  // namespace

int category_number(const char *name) {
  const PatternCategory *c = category_of_name(name);
  return c != nullptr ? c->number : -1;
}

// 0 does not tell an unknown name from a listed one such as PREP; category_number does, by
// returning -1.
int pattern_slot_kind(const char *name) {
  const PatternCategory *c = category_of_name(name);
  return c != nullptr ? c->slot_kind : 0;
}

int is_lexical_category_name(const char *name) {
  const PatternCategory *c = category_of_name(name);
  return c != nullptr && c->lexical ? 1 : 0;
}

// For example 352 (SUBCL1) gives 1 and 344 (PASTP) gives 0, as does a number outside the table.
int is_clause_category(int number) {
  const PatternCategory *c = category_of_number(number);
  return c != nullptr && c->clause ? 1 : 0;
}

// Maps variants to what the parser looks for: 335 (AJP1) gives 310. A listed row may also give 0,
// as 1010 (WHAT_INF) does.
int slot_chart_category(int number) {
  const PatternCategory *c = category_of_number(number);
  return c != nullptr ? c->chart_category : 0;
}

// Looks at the spelling, not at the table, so SENT, SUBCL and RLCL give 1 here although
// is_clause_category counts them as clauses. The name must not be null.
int is_not_clause_name(const char *name) { return std::strstr(name, "CLAUSE") == nullptr ? 1 : 0; }

}  // namespace vorlam
