// Copies of parse nodes, their comparison, and the conversion of a parse tree
// into treenodes.
#include <cstring>

#include "engine/core/node_utils.h"
#include "engine/core/pattern_element.h"
#include "engine/core/parse_node.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/core/treenode.h"

namespace vorlam {

// ---- copies ----

// One node without its node list: every field, the lists shared.
static ParseNode *copy_one_node(const ParseNode *source) {
  ParseNode *copy = sent_new<ParseNode>();
  *copy = *source;
  // The assignment above also took over the source's scratch and history fields; they are reset
  // before copy_rule_history runs so that the copy does not start on the source's own history.
  copy->scratch = 0;
  copy->history_count = 0;
  copy->history = nullptr;
  copy_rule_history(copy, source);
  if (source->multiword != nullptr) copy->multiword = sent_copy_text(source->multiword);
  // The copy belongs to no tree or list yet: map_node_list sets next, and copy_one_tree sets
  // PARENT on a copied child.
  copy->PARENT = nullptr;
  copy->next = nullptr;
  return copy;
}

// Applies `make_one` to the node and to every node of its list, in order,
// and links the results through their next fields.
template <class Out> static Out *map_node_list(const ParseNode *node, Out *(*make_one)(const ParseNode *)) {
  if (node == nullptr) return nullptr;
  Out *head = make_one(node);
  Out *tail = head;
  for (const ParseNode *member = node->next; member != nullptr; member = member->next) {
    tail->next = make_one(member);
    tail = tail->next;
  }
  return head;
}

// The ATTRS, PRED and function word cells stay shared with the source, so changing a cell through
// the copy changes the source too. Use copy_parse_tree when the copy is to be edited.
ParseNode *copy_parse_node(const ParseNode *node) { return map_node_list(node, copy_one_node); }

static FwordCell *copy_fword_list(const FwordCell *list) {
  FwordCell *head = nullptr, **link = &head;
  for (; list != nullptr; list = list->next) {
    *link = new_fword_cell(list->text);
    link = &(*link)->next;
  }
  return head;
}

// The relation under which a deep copy looks for the child of a slot: the
// slot name itself for the plain relations, else the name's "_NODE" type.
static int slot_relation_of_copy(const char *name) {
  // OBJ is looked up as OBJ itself, while a name outside this table, say SUBJ, is looked up as
  // SUBJ_NODE. An unknown name gives 0, which leaves the slot unbound.
  static const char *const plain[] = {"SCOMP", "OBJ", "OCOMP", "TOINF"};
  for (const char *p : plain)
    if (std::strcmp(name, p) == 0) return symbol_code(name);
  // The eight extra bytes leave room for the five characters of the suffix after a name that fills
  // a PRED text.
  char node_name[kPredTextSize + 8];
  copy_field(node_name, name);
  str_append(node_name, "_NODE");
  return symbol_code(node_name);
}

// Copies one node with its own cell lists and recurses through copy_parse_tree for the children.
// ATTRS must be rebuilt before PRED, because binding a slot searches the children of the copy;
// binding to the source's slot node instead would tie the two trees together.
static ParseNode *copy_one_tree(const ParseNode *source) {
  ParseNode *copy = copy_one_node(source);
  copy->FWORD = copy_fword_list(source->FWORD);
  copy->EFWORD = copy_fword_list(source->EFWORD);
  AttrsCell **attr_link = &copy->ATTRS;
  *attr_link = nullptr;
  for (const AttrsCell *cell = source->ATTRS; cell != nullptr; cell = cell->next) {
    AttrsCell *fresh = sent_new<AttrsCell>();
    fresh->relation = cell->relation;
    // A cell with a null child is kept with a null child, so the copy has as many cells as the
    // source.
    fresh->child = copy_parse_tree(cell->child);
    if (fresh->child != nullptr) fresh->child->PARENT = copy;
    *attr_link = fresh;
    attr_link = &fresh->next;
  }
  // The slots are bound to the copied children, found again by relation:
  // a slot whose child has left ATTRS comes out unbound.
  PredCell **pred_link = &copy->PRED;
  *pred_link = nullptr;
  for (const PredCell *cell = source->PRED; cell != nullptr; cell = cell->next) {
    PredCell *fresh = new_pred_cell(cell->text);
    if (cell->slot != nullptr) {
      int relation = slot_relation_of_copy(cell->text);
      // Takes the first copied child with that FUNC, in ATTRS order.
      fresh->slot = relation != 0 ? get_child_role(copy, relation) : nullptr;
    }
    *pred_link = fresh;
    pred_link = &fresh->next;
  }
  return copy;
}

ParseNode *copy_parse_tree(const ParseNode *node) { return map_node_list(node, copy_one_tree); }

// ---- comparison ----

static int same_first_text(const char *a, const char *b, bool a_has, bool b_has) {
  // A missing list differs from a list whose first text is empty, though both arrive here as an
  // empty string.
  if (a_has != b_has) return 0;
  return !a_has || std::strcmp(a, b) == 0 ? 1 : 0;
}

// Compares the nodes, their children and then the rest of their next lists, with the cheap field
// tests ahead of the recursion. Only the first FWORD and PRED texts count, and fields such as
// EFWORD, start and multiword are ignored, so equal here does not mean identical.
int same_parse_tree(const ParseNode *a, const ParseNode *b) {
  if (a == b) return 1;
  if (a == nullptr || b == nullptr) return 0;
  if (!(a->INDIC == b->INDIC) || !(a->PATTERN == b->PATTERN)) return 0;
  if (a->CAT != b->CAT || a->POS != b->POS || a->FUNC != b->FUNC || a->DINDEX != b->DINDEX) return 0;
  if (a->PROB != b->PROB || a->SCORE != b->SCORE) return 0;
  if (std::strcmp(a->AUXVERB, b->AUXVERB) != 0 || std::strcmp(a->CONJ, b->CONJ) != 0 ||
      std::strcmp(a->DICT, b->DICT) != 0 || std::strcmp(a->complz, b->complz) != 0)
    return 0;
  if (!same_first_text(a->FWORD ? a->FWORD->text : "", b->FWORD ? b->FWORD->text : "", a->FWORD != nullptr,
                       b->FWORD != nullptr))
    return 0;
  if (!same_first_text(a->PRED ? a->PRED->text : "", b->PRED ? b->PRED->text : "", a->PRED != nullptr,
                       b->PRED != nullptr))
    return 0;
  if (!same_children(a, b)) return 0;
  return same_parse_tree(a->next, b->next);
}

int same_children(const ParseNode *a, const ParseNode *b) {
  const AttrsCell *x = a->ATTRS, *y = b->ATTRS;
  for (; x != nullptr && y != nullptr; x = x->next, y = y->next)
    if (!same_parse_tree(x->child, y->child)) return 0;
  // The loop stops at the shorter list; both must have ended, or one node has extra children.
  return x == nullptr && y == nullptr ? 1 : 0;
}

// ---- conversion to treenodes ----

// The treenode that a PRED slot binds to among the converted children.
static treenode *bound_child(const treenode *tree, const char *slot_name) {
  char name[kPredTextSize + 8];
  copy_field(name, slot_name);
  if (pattern_slot_kind(slot_name) != 0) str_append(name, "_NODE");
  // A TOINF slot binds only to a child placed after the node itself: for a node with DINDEX 4, a
  // child at 2 is passed over and one at 6 is taken.
  if (std::strcmp(name, "TOINF") == 0) return get_tchild_role_after(tree->DINDEX, tree, sym::TOINF);
  int relation = symbol_code(name);
  return relation != 0 ? get_tchild_role(tree, relation) : nullptr;
}

static treenode *convert_one(const ParseNode *node) {
  treenode *tree = new_conversion_treenode();
  tree->kstruct = node->kstruct;
  tree->plus = node->INDIC;
  tree->CAT = node->CAT;
  tree->POS = node->POS;
  tree->meaning_symbol = node->meaning_symbol;
  // Only starts from 500 up give an index: 500 becomes 0 and 523 becomes 23. For lower values the
  // index stays as new_conversion_treenode left it.
  if (node->start >= 500) tree->index = node->start - 500;
  tree->relation = node->FUNC;
  tree->DINDEX = node->DINDEX;
  copy_field(tree->auxverb, node->AUXVERB);
  copy_field(tree->conj, node->CONJ);
  copy_field(tree->dict, node->DICT);
  copy_field(tree->name, node->EPRED);
  copy_field(tree->complz, node->complz);
  tree->pattern = node->PATTERN;
  // The function word cells are copied, so later changes to the treenode's lists do not reach the
  // parse node.
  tree->FWORD = copy_fword_list(node->FWORD);
  tree->EFWORD = copy_fword_list(node->EFWORD);
  TchildCell **child_link = &tree->tchildren;
  for (const AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) {
    treenode *child = ptree_to_treenode(cell->child);
    // No cell is made for a null child, which lets get_tchild_role read each cell's node without a
    // test.
    if (child == nullptr) continue;
    child->parent = tree;
    TchildCell *fresh = sent_new<TchildCell>();
    fresh->node = child;
    *child_link = fresh;
    child_link = &fresh->next;
  }
  MetaCell **meta_link = &tree->meta;
  for (const PredCell *cell = node->PRED; cell != nullptr; cell = cell->next) {
    MetaCell *fresh = sent_new<MetaCell>();
    copy_field(fresh->text, cell->text);
    // bound_child searches tree->tchildren, so the child loop above has to finish first. A slot
    // unbound in the parse node is not looked up, even if a fitting child exists.
    if (cell->slot != nullptr) fresh->bound = bound_child(tree, cell->text);
    *meta_link = fresh;
    meta_link = &fresh->next;
  }
  return tree;
}

// Calls convert_one for each node of the list, and convert_one calls back here for its children,
// so the whole tree is converted depth first.
treenode *ptree_to_treenode(const ParseNode *node) { return map_node_list(node, convert_one); }

}  // namespace vorlam
