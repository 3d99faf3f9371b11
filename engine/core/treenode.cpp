/*
 * Allocates treenodes from the sentence pool, links them into doubly linked child lists, and
 * prints the result for tracing. The structural operations build on each other: a move is
 * delete_child followed by add_child, and ASSUME_NODE splices children with insert_children_after
 * before it exchanges two records. Detaching a node frees nothing; it stays in the pool until the
 * sentence ends. Most link changes set parent and relation on just the first node of a chain, so a
 * caller that attaches several siblings must set the parent of the others. check_treenode_links
 * tells whether that was done.
 */
#include "engine/core/treenode.h"

#include <cassert>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"

namespace vorlam {

std::FILE *generation_trace;

// The traces print pointers with %lX, which takes an unsigned long, so the pointer goes through
// uintptr_t to become one.
static unsigned long addr(const void *p) { return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)); }

// Null means tracing is off, and the trace writers return on it. With the switch on but no stream
// set, output goes to standard error.
static std::FILE *trace_stream() {
  if (!debug_flag(kDebugTransferTrace)) return nullptr;
  return generation_trace != nullptr ? generation_trace : stderr;
}

// ---- construction ----

void init_treenode(treenode *node) {
  std::memset(static_cast<void *>(node), 0, sizeof *node);
  // Zero would be a real index, namely that of start position 500, so "no position" has to be -1.
  node->index = -1;
}

treenode *new_treenode() {
  treenode *node = sent_new<treenode>();
  init_treenode(node);
  return node;
}

treenode *new_conversion_treenode() { return new_treenode(); }

// A null key gives an empty one. The node is not linked yet, and add_child later overwrites the
// relation given here with its own.
treenode *make_treenode(const char *key, int relation, int pos, int cat) {
  treenode *node = new_treenode();
  copy_field(node->key, key);
  node->relation = relation;
  node->POS = pos;
  node->CAT = cat;
  return node;
}

// ---- structure ----

treenode *find_child_relation(treenode *node, int relation) {
  if (node == nullptr) return nullptr;
  for (treenode *child = node->child; child != nullptr; child = child->next)
    if (child->relation == relation) return child;
  return nullptr;
}

// Climbs until the parent is `top`. In a chain b > x > a, ancestor_below(b, a) gives x, the child
// of b whose subtree holds a; for x itself it gives x at once.
treenode *ancestor_below(treenode *top, treenode *node) {
  for (; node != nullptr; node = node->parent)
    if (node->parent == top) return node;
  return nullptr;
}

// Needs a non-null node, which it returns itself when nothing follows it.
static treenode *last_of_chain(treenode *node) {
  while (node->next != nullptr) node = node->next;
  return node;
}

// The child's next link is left as it is, which is how a chain is attached in one call. A node
// still sitting in another list would bring its later siblings along, so unlink it with
// delete_child first.
void add_child(treenode *parent, int relation, treenode *child) {
  if (parent == nullptr || child == nullptr) return;
  child->parent = parent;
  child->relation = relation;
  if (parent->child == nullptr) {  // the first child?
    parent->child = child;
    child->prev = nullptr;
    return;
  }
  treenode *last = last_of_chain(parent->child);
  last->next = child;
  child->prev = last;
}

void insert_children_after(treenode *parent, treenode *after, int relation, treenode *first) {
  if (parent == nullptr || first == nullptr) return;
  first->parent = parent;
  first->relation = relation;
  // The end of the chain is found before any link changes; afterwards the walk would run on into
  // the parent's old children.
  treenode *last = last_of_chain(first);
  // The follower must be read before after->next or parent->child is overwritten, or the rest of
  // the list would be lost.
  treenode *following = after != nullptr ? after->next : parent->child;
  last->next = following;
  if (following != nullptr) following->prev = last;
  first->prev = after;
  if (after != nullptr) after->next = first;
  else parent->child = first;
}

static void trace_delete(const treenode *parent, const treenode *child) {
  std::FILE *out = trace_stream();
  if (out == nullptr) return;
  std::fprintf(out, "delete child '%s'(%s)%lX of '%s'(%s)%lX\n", child->name, symbol_name(child->relation),
               addr(child), parent->name, symbol_name(parent->relation), addr(parent));
}

// The trace comes first because it reports the links as they stood. The neighbours are then joined
// to each other before the child's own links are cleared, since those links are what leads to
// them. The child keeps its relation and its own subtree.
treenode *delete_child(treenode *parent, treenode *child) {
  if (parent == nullptr || child == nullptr) return child;
  trace_delete(parent, child);
  if (parent->child == child) parent->child = child->next;
  if (child->prev != nullptr) child->prev->next = child->next;
  if (child->next != nullptr) child->next->prev = child->prev;
  child->parent = nullptr;
  child->prev = nullptr;
  child->next = nullptr;
  return child;
}

static void trace_move(const treenode *new_parent, int new_relation, int old_relation, const treenode *node) {
  std::FILE *out = trace_stream();
  if (out == nullptr) return;
  const treenode *old_parent = node->parent;
  std::fprintf(out, "MOVE_CHILD: '%s'(%lX):%s under '%s'(%lX) --> '%s'(%lX):%s under '%s'(%lX)\n", node->name,
               addr(node), symbol_name(old_relation), old_parent != nullptr ? old_parent->name : "ROOT",
               addr(old_parent), node->name, addr(node), symbol_name(new_relation),
               new_parent != nullptr ? new_parent->name : "NULL", addr(new_parent));
}

// Under the same parent the node keeps its position among its siblings. Otherwise it becomes the
// last child of the new parent. With a null new parent, a node that had one ends up detached with
// its old relation, because add_child then does nothing.
void MOVE_CHILD(treenode *new_parent, int new_relation, int old_relation, treenode *node) {
  if (node == nullptr) return;
  trace_move(new_parent, new_relation, old_relation, node);
  if (new_parent != node->parent) {
    delete_child(node->parent, node);
    add_child(new_parent, new_relation, node);
  } else {
    node->relation = new_relation;
  }
  if (std::FILE *out = trace_stream()) {
    std::fprintf(out, "MOVE_CHILD: after move, new_parent\n");
    if (new_parent != nullptr) print_treenode(out, new_parent);
  }
}

// Works in place: with p and q as neighbours, p A B C q becomes p C B A q. `last` must be
// reachable from `first` along the next links, because the loop stops only at the node behind
// `last`.
void reverse_children(treenode *parent, treenode *first, treenode *last) {
  if (parent == nullptr || first == nullptr || last == nullptr || first == last) return;
  treenode *before = first->prev;
  treenode *after = last->next;
  // Turn the run around: every next link becomes a previous link.
  for (treenode *node = first; node != after;) {
    treenode *following = node->next;
    std::swap(node->next, node->prev);
    node = following;
  }
  // The swap left the two ends pointing the wrong way outwards: last->prev holds `after` and
  // first->next holds `before`. These lines and the neighbours' links below put the reversed run
  // back into the list.
  last->prev = before;
  first->next = after;
  if (before != nullptr) before->next = last;
  else parent->child = last;
  if (after != nullptr) after->prev = first;
}

// Moves a's content to b's address, so that pointers to b stay valid and now reach that content.
// It works in three steps: a's children go to b, a is unlinked, and the records are swapped with
// their place links restored.
treenode *ASSUME_NODE(treenode *a, treenode *b, int relation) {
  assert(a != nullptr && b != nullptr && a != b);  // REQUIRES: two distinct nodes
  // Give a's children to b: after the child of b that leads to a, or after
  // b's last child, or, when b has none, as b's own children.
  treenode *kids = a->child;
  if (kids != nullptr) {
    kids->prev = nullptr;
    // When a lies under b, its children go right behind the branch that held it. If b has children
    // x, a, y and a has k1, k2, the list becomes x, a, k1, k2, y, and after a is unlinked x, k1,
    // k2, y.
    treenode *path = ancestor_below(b, a);
    if (path != nullptr) insert_children_after(b, path, kids->relation, kids);
    else if (b->child != nullptr) add_child(b, kids->relation, kids);
    else b->child = kids;
  }
  a->child = nullptr;
  delete_child(a->parent, a);
  treenode *b_children = b->child;
  // Both child links are now null, so the swap cannot hand b's children to a; the saved list is
  // put back afterwards.
  b->child = nullptr;
  // A follow link between the two must track the content, not the address. If b followed a, b's
  // old record ends up in a and must point to b, where a's content will be; setting it to b before
  // the swap does that.
  if (b->follow == a) b->follow = b;
  if (a->follow == b) a->follow = a;

  // Exchange the records; each keeps its own place.
  treenode *a_prev = a->prev, *a_next = a->next, *a_parent = a->parent;
  // The links are saved after a has been unlinked, because that changes b's prev or next when the
  // two were adjacent siblings.
  treenode *b_prev = b->prev, *b_next = b->next, *b_parent = b->parent;
  std::swap(*a, *b);
  a->prev = a_prev;
  a->next = a_next;
  a->parent = a_parent;
  b->prev = b_prev;
  b->next = b_next;
  b->parent = b_parent;

  b->child = b_children;
  // The splice set at most the first moved child's parent, so the whole list is given its parent
  // here.
  for (treenode *child = b_children; child != nullptr; child = child->next) child->parent = b;
  b->relation = relation;
  return b;
}

// Null counts as consistent. The links of `node` itself to its parent and siblings are not
// examined, so a detached subtree can be checked as well.
int check_treenode_links(const treenode *node) {
  if (node == nullptr) return 1;
  const treenode *before = nullptr;
  for (const treenode *child = node->child; child != nullptr; child = child->next) {
    if (child->parent != node || child->prev != before) return 0;
    if (!check_treenode_links(child)) return 0;
    before = child;
  }
  return 1;
}

// ---- printing ----

void print_feature(std::FILE *out, const treenode *node, int code) {
  int value = tree_feature(node, code);
  if (value != 0) std::fprintf(out, "%c%s ", value == 1 ? '+' : '-', symbol_name(code));
}

void print_features(std::FILE *out, const treenode *node) {
  // The table order is the print order, and a feature whose code is not listed here does not
  // appear in the output.
  static const int codes[] = {608, 607, 606, 503, 504, 585, 595, 586, 577, 549, 519, 516, 517, 518, 562, 563, 526, 527,
                              561, 584, 591, 592, 593, 548, 501, 500, 507, 506, 601, 578, 603, 604, 605, 610, 567, 576};
  for (int code : codes) print_feature(out, node, code);
}

void print_meta_list(std::FILE *out, const treenode *node) {
  char shown[kMetaTextSize * 2];  // Korean texts are printed in KS C 5601
  for (const MetaCell *cell = node->meta; cell != nullptr; cell = cell->next)
    std::fprintf(out, "[%s|%lX].", convert_korean_code(shown, "-sk", cell->text), addr(cell->bound));
}

// Prints one line per node, parent before children, and recurses with the depth. The conversion
// buffers are twice the field size to leave room for growth, and each level of recursion holds its
// own set.
static void print_tree_line(std::FILE *out, const treenode *node, int depth) {
  // The Korean fields are held in the working form and printed in KS C 5601.
  char key[2 * sizeof node->key], cp[2 * sizeof node->cp], pref[2 * sizeof node->pref], f1[2 * sizeof node->f1],
      particle[2 * sizeof node->particle];
  convert_korean_code(key, "-sk", node->key);
  convert_korean_code(cp, "-sk", node->cp);
  convert_korean_code(pref, "-sk", node->pref);
  convert_korean_code(f1, "-sk", node->f1);
  convert_korean_code(particle, "-sk", node->particle);
  // The empty string is padded to three columns per level, so depth 2 gives six spaces before the
  // arrow. The starting node gets no arrow.
  if (depth > 0) std::fprintf(out, "%*s+--%s->", 3 * depth, "", symbol_name(node->relation));
  // A node with a meta list shows that list in place of its key.
  if (node->meta != nullptr) print_meta_list(out, node);
  else std::fprintf(out, "%s.", key);
  std::fprintf(out, "/%d.", node->level);
  if (node->cp[0]) std::fprintf(out, "<CP:%s>", cp);
  if (node->conj[0]) std::fprintf(out, "<C:%s>", node->conj);
  std::fprintf(out, "[]<addr: %lX>", addr(node->morphs[0]));
  std::fprintf(out, "[PREF : %s ][F1:%s]", pref, f1);
  if (node->comma == 1) std::fprintf(out, "COMMA,YES ");
  std::fprintf(out, "%s [E:%s](AV:%s)", particle, node->etext, node->auxverb);
  std::fprintf(out, "%s:%s:%s:%s  %lX P:%lX <%lX,%lX> [", node->name, symbol_name(node->relation),
               symbol_name(node->POS), symbol_name(node->CAT), addr(node), addr(node->parent), addr(node->prev),
               addr(node->next));
  print_features(out, node);
  std::fprintf(out, "]");
  if (node->follow != nullptr) std::fprintf(out, " FOLLOW:%lX ", addr(node->follow));
  std::fprintf(out, "\n");
  for (const treenode *child = node->child; child != nullptr; child = child->next)
    print_tree_line(out, child, depth + 1);
}

void print_treenode(std::FILE *out, const treenode *node) {
  if (node != nullptr) print_tree_line(out, node, 0);
}

}  // namespace vorlam
