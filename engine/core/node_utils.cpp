/*
 * Reads feature lists such as {+X, -Y} into parallel code and sign arrays, tests those pairs
 * against a parse node, and searches or edits a node's children. Pairs fill from index 0 and the
 * first code below 1 ends them, so both list readers clear the arrays before anything else. Some
 * child searches match the relation stored in the ATTRS cell and others the child's own FUNC, so
 * the two kinds can answer differently. The searches return nodes of the tree itself, while
 * collect_children_role returns copies.
 */
#include "engine/core/node_utils.h"

#include <cctype>
#include <cstring>

#include "engine/core/error.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"

namespace vorlam {

// ---- feature notation ----

void clear_feature_pairs(int codes[kNotationItems], int signs[kNotationItems]) {
  for (int i = 0; i < kNotationItems; ++i) {
    codes[i] = 0;
    signs[i] = -1;
  }
}

// Clears the pairs again because items before the faulty one are already stored; a caller must not
// see half a list.
static int refuse_list(int codes[kNotationItems], int signs[kNotationItems], const char **why, const char *reason) {
  clear_feature_pairs(codes, signs);
  if (why != nullptr) *why = reason;
  return 0;
}

// A sign does not end a name: {+A-B} is read as one feature called A-B, not as two.
static int ends_name(char c) { return c == '\0' || c == ' ' || c == ',' || c == '}' || c == '\t' || c == '\n'; }

int parse_feature_list(const char *text, int codes[kNotationItems], int signs[kNotationItems], const char **why) {
  clear_feature_pairs(codes, signs);
  const char *p = std::strchr(text, '{');
  p = p != nullptr ? p + 1 : text;
  for (int item = 0;; ++item) {
    while (*p != '\0' && *p != '}' && *p != '+' && *p != '-') ++p;  // to the next sign
    if (*p == '\0' || *p == '}') return 1;
    // Reached only when a further sign has been found, so five items followed by a closing brace
    // pass and a sixth sign refuses the whole list.
    if (item == kNotationItems) return refuse_list(codes, signs, why, "more than five features");
    int sign = *p == '+' ? 1 : 0;
    const char *name = ++p;
    while (!ends_name(*p)) ++p;
    std::size_t length = static_cast<std::size_t>(p - name);
    if (length == 0) return refuse_list(codes, signs, why, "sign without a feature name");
    if (length >= kNotationNameSize) return refuse_list(codes, signs, why, "feature name too long");
    char buf[kNotationNameSize];
    std::memcpy(buf, name, length);
    buf[length] = '\0';
    int code = symbol_code(buf);
    if (code == 0) return refuse_list(codes, signs, why, "unknown feature name");
    codes[item] = code;
    signs[item] = sign;
    if (*p == '}') return 1;
  }
}

int parse_notation_symbol(const char *text) {
  const char *p = std::strchr(text, '>');
  if (p == nullptr) return 0;
  char name[kNotationNameSize];
  std::size_t n = 0;
  for (++p; *p != '\0' && *p != '{'; ++p) {
    if (is_blank_char(static_cast<unsigned char>(*p))) continue;
    // Keeps one byte for the terminator: 47 characters fit, and a 48th gives 0.
    if (n + 1 >= sizeof name) return 0;  // no symbol has so long a name
    name[n++] = *p;
  }
  name[n] = '\0';
  return n == 0 ? 0 : symbol_code(name);
}

int parse_feature_notation(char *text, int codes[kNotationItems], int signs[kNotationItems], int *symbol,
                           const char **why) {
  clear_feature_pairs(codes, signs);
  // A leading digit returns before symbol is touched, so a caller that needs a default there must
  // set it beforehand.
  if (std::isdigit(static_cast<unsigned char>(text[0]))) return 1;
  char *colon = std::strchr(text, ':');
  char *brace = std::strchr(text, '{');
  int read = 1;
  // Both parts are read before either is cut: the list may follow the colon part.
  if (colon != nullptr && symbol != nullptr) *symbol = parse_notation_symbol(colon);
  if (brace != nullptr) read = parse_feature_list(brace, codes, signs, why);
  if (colon != nullptr) *colon = '\0';
  if (brace != nullptr) *brace = '\0';
  // Cutting at the brace can leave a blank behind: "ask {+HUMAN}" becomes "ask " and is trimmed to
  // "ask".
  trim_right(text);
  return read;
}

int check_conditions(const ParseNode *node, const int codes[kNotationItems], const int signs[kNotationItems]) {
  // With no node to test, any first code of 1 or more fails, even one whose sign asks for absence.
  if (node == nullptr) return codes[0] < 1 ? 1 : 0;
  for (int i = 0; i < kNotationItems && codes[i] >= 1; ++i) {
    int code = codes[i];
    int holds;
    if (is_category_code(code)) holds = node->POS == code;
    else if (is_relation_code(code)) holds = node->FUNC == code;
    else holds = test_indic(node, code);
    // The test result is compared with the sign itself: for sign 0 a POS that differs gives 0 and
    // the pair holds, while a match ends the check with 0.
    if (holds != signs[i]) return 0;
  }
  return 1;
}

int set_slot_feature(PredCell *list, int code, int value) {
  for (; list != nullptr; list = list->next) {
    ParseNode *slot = list->slot;
    if (slot == nullptr) continue;
    // Any value other than 1 clears the bit, but AUXVERB is emptied only for exactly 0.
    set_indic(slot, code, value == 1);
    if (code == sym::HAVEAUX && value == 0) slot->AUXVERB[0] = '\0';
  }
  return 1;
}

// ---- children by relation ----

int has_child_role(const ParseNode *node, int relation) {
  // Looks at the cell's code alone, so a cell without a child counts too.
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    if (cell->relation == relation) return 1;
  return 0;
}

int has_adjective_child(const ParseNode *node, const char *word) {
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    if (cell->child != nullptr && cell->child->POS == sym::ADJ && std::strcmp(cell->child->EPRED, word) == 0) return 1;
  return 0;
}

int has_role_in_subtree(const ParseNode *node, int relation) {
  if (has_child_role(node, relation)) return 1;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    if (cell->child != nullptr && has_role_in_subtree(cell->child, relation)) return 1;
  return 0;
}

ParseNode *get_child_role(const ParseNode *node, int relation) {
  // Matches the child's FUNC, not the cell's code, and passes over cells that have no child.
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    if (cell->child != nullptr && cell->child->FUNC == relation) return cell->child;
  return nullptr;
}

ParseNode *get_child_role_after(int position, const ParseNode *node, int relation) {
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next)
    if (cell->child != nullptr && cell->child->FUNC == relation && cell->child->DINDEX > position) return cell->child;
  return nullptr;
}

ParseNode *collect_children_role(const ParseNode *node, int relation) {
  ParseNode *head = nullptr, *tail = nullptr;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) {
    if (cell->child == nullptr || cell->child->FUNC != relation) continue;
    // The copies have a null PARENT, so find_ancestor_pos finds nothing above them.
    ParseNode *copy = copy_parse_tree(cell->child);
    if (tail != nullptr) tail->next = copy;
    else head = copy;
    tail = copy;
  }
  return head;
}

int unlink_child_role(ParseNode *node, ParseNode *child, int relation) {
  if (child == nullptr) return 1;
  // Walks the address of each link, so removing the first cell needs no special case. The child
  // keeps its fields, its PARENT included.
  for (AttrsCell **link = &node->ATTRS; *link != nullptr; link = &(*link)->next) {
    if ((*link)->child == child && child->FUNC == relation) {
      *link = (*link)->next;
      return 1;
    }
  }
  return 1;
}

namespace {

// Parse trees are a few dozen levels deep; the bound only keeps a damaged
// tree (a node reachable from itself) from exhausting the stack.
constexpr int kMaxSearchDepth = 256;

ParseNode *find_role_cat_below(int relation, int category, const ParseNode *node, int depth) {
  if (node == nullptr || depth > kMaxSearchDepth) return nullptr;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) {
    if (cell->child == nullptr) continue;
    // A cell is tested before its subtree is entered, so a match here wins over deeper ones, but a
    // match deep under an earlier cell wins over a later sibling.
    if (cell->relation == relation && cell->child->CAT == category) return cell->child;
    if (ParseNode *found = find_role_cat_below(relation, category, cell->child, depth + 1)) return found;
  }
  return nullptr;
}

}  // namespace

ParseNode *find_role_cat_descendant(int relation, int category, const ParseNode *node) {
  return find_role_cat_below(relation, category, node, 0);
}

ParseNode *find_ancestor_pos(const ParseNode *node, int pos) {
  // The search starts at the parent; the node's own POS is not tested.
  for (ParseNode *up = node->PARENT; up != nullptr; up = up->PARENT)
    if (up->POS == pos) return up;
  return nullptr;
}

treenode *get_tchild_role(const treenode *node, int relation) {
  for (const TchildCell *cell = node->tchildren; cell != nullptr; cell = cell->next)
    if (cell->node->relation == relation) return cell->node;
  return nullptr;
}

treenode *get_tchild_role_after(int position, const treenode *node, int relation) {
  for (const TchildCell *cell = node->tchildren; cell != nullptr; cell = cell->next)
    if (cell->node->relation == relation && cell->node->DINDEX > position) return cell->node;
  return nullptr;
}

// ---- slot names of patterns ----

int drop_what_argument(const char *name, ParseNode *node) {
  if (node == nullptr || std::strcmp(name, "WHAT_CLAUSE") != 0) return 1;
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  // A "what" subject ends the work, so an object "what" beside it stays attached. The object is
  // examined only when the first SUBJ child is missing or is another word.
  if (subject != nullptr && std::strcmp(subject->EPRED, "what") == 0) {
    unlink_child_role(node, subject, sym::SUBJ);
    return 1;
  }
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object != nullptr && std::strcmp(object->EPRED, "what") == 0) unlink_child_role(node, object, sym::OBJ);
  return 1;
}

[[noreturn]] void fatal_error(const char *text) { fail_startup(1, text != nullptr ? text : "", true); }

}  // namespace vorlam
