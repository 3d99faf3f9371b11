// Hanging the trees of separately parsed segments into the tree of the
// segment they belong to.
//
// Every join works on copies and never drops a tree: where no relation
// takes it, it goes on a chain of its host, so that its words still reach
// the output.
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/grammar_checks.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_tests.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/preparse.h"

namespace vorlam {

namespace {

using namespace lat;

std::FILE *trace() { return parse_trace != nullptr ? parse_trace : stderr; }

int is_np_like(const ParseNode *x) { return x->CAT == sym::NP || x->POS == sym::NOUN || x->POS == sym::PRON; }

// 1 when some child of the node sits at the position.
int has_child_at(const ParseNode *node, int position) {
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child->DINDEX == position) return 1;
  return 0;
}

// Cuts t's chain at the first node whose category differs from its
// predecessor's; returns the cut-off part (null when none).
ParseNode *cut_chain_at_category_change(ParseNode *t) {
  for (ParseNode *x = t; x != nullptr && x->next != nullptr; x = x->next)
    if (x->next->CAT != x->CAT) {
      ParseNode *rest = x->next;
      x->next = nullptr;
      return rest;
    }
  return nullptr;
}

// 1 when every word of t (its subtree and its chain) stands in the host's
// tree at the same position with the same DICT.
int words_held_by(ParseNode *host, const ParseNode *t, int depth) {
  if (depth > 64) return 0;  // deeper than any parse: not known to be held
  for (const ParseNode *x = t; x != nullptr; x = x->next) {
    const ParseNode *held = find_word_node(x->DINDEX, x->DICT, host);
    if (held == nullptr || std::strcmp(held->DICT, x->DICT) != 0) return 0;
    for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next)
      if (!words_held_by(host, c->child, depth + 1)) return 0;
  }
  return 1;
}

// The tree that a join refuses goes on the host's chain, and the trace says so.
void keep_refused_tree(ParseNode *h, ParseNode *t, const char *why) {
  std::fprintf(trace(), "join: %s tree \"%s\" kept on the chain of \"%s\" (%s)\n", symbol_name(t->CAT), t->EPRED,
               h->EPRED, why);
  hang_on_chain(h, t);
}

}  // namespace

void hang_on_chain(ParseNode *x, ParseNode *t) {
  if (x == nullptr || t == nullptr) return;
  for (const ParseNode *y = t; y != nullptr; y = y->next)
    if (y == x) return;  // x follows t already: linking would make a ring
  while (x->next != nullptr) {
    if (x->next == t) return;  // already there
    x = x->next;
  }
  x->next = t;
}

// Attaches t under the parent; where a child already holds t's word position
// (a child list keeps one child per position), t goes on the parent's chain.
int attach_tree(ParseNode *parent, int relation, ParseNode *t) {
  if (parent == nullptr || t == nullptr) return 0;
  if (has_child_at(parent, t->DINDEX)) {
    // A second copy of words the parent already holds (a coordinator that
    // the parse made a MODS child and the join attaches again) would come
    // out twice; only a tree with a word of its own is kept on the chain.
    if (!words_held_by(parent, t, 0)) keep_refused_tree(parent, t, "its word position is taken");
    return 0;
  }
  own_attrs(parent);
  attach_child(parent, relation, t);
  return 1;
}

// Unlinks the child from the node, sharing no cell with a copy.
void detach_child(ParseNode *node, ParseNode *child) {
  own_attrs(node);
  unlink_child_role(node, child, child->FUNC);
  child->PARENT = nullptr;
}

namespace {

// "Hurry up, and you will catch the bus": an imperative verb phrase before a
// clause of its own that opens with "and", "or" or "or else". The two are
// sentences of one chain (the conjunction then reads "then" or "otherwise"
// after the imperative), not a subject and its verb.
int imperative_before_conjoined_clause(const ParseNode *root, const ParseNode *t) {
  if (t->CAT != sym::VP || !test_indic(t, sym::INFFORM) || t->next != nullptr) return 0;
  if (root->CAT != sym::SENT || root->FUNC != sym::DECL || !has_child_role(root, sym::SUBJ)) return 0;
  const ParseNode *mods = get_child_role(root, sym::MODS);
  return mods != nullptr && mods->DINDEX > t->DINDEX && mark(mods->DINDEX, 214) &&
         (std::strcmp(mods->EPRED, "and") == 0 || std::strcmp(mods->EPRED, "or") == 0 ||
          std::strcmp(mods->EPRED, "or_else") == 0);
}

}  // namespace

ParseNode *attach_leading_tree(ParseNode *root, ParseNode *t) {
  if (root == nullptr || t == nullptr) return root;
  if (t->CAT == sym::AVP || t->CAT == sym::PP) {
    join_segment_tree(0, root, root, t);
    return root;
  }
  if (imperative_before_conjoined_clause(root, t)) {
    t->CAT = sym::SENT;
    t->FUNC = sym::IMPR;
    t->next = root;
    return t;
  }
  if (!test_indic(root, sym::PASSIV)) {
    if (ParseNode *s = get_child_role(root, sym::SUBJ)) {
      detach_child(root, s);
      hang_on_chain(t, s);
      attach_tree(root, sym::SUBJ, t);
      return root;
    }
    static const char *const kSubjectPronouns[] = {"i", "he", "she", "we", "they"};
    int pronoun = 0;
    for (const char *w : kSubjectPronouns) pronoun |= std::strcmp(t->EPRED, w) == 0;
    const int call = (root->CAT == sym::SENT && root->FUNC == sym::IMPR) ||
                     (!pronoun && root->CAT == sym::VP && test_indic(root, sym::INFFORM)) ||
                     (root->CAT == sym::SENT && root->POS == sym::CONJ);
    attach_tree(root, call ? sym::CALL : sym::SUBJ, t);
    return root;
  }
  if (ParseNode *o = get_child_role(root, sym::OBJ)) {
    detach_child(root, o);
    hang_on_chain(t, o);
    attach_tree(root, sym::OBJ, t);
    return root;
  }
  // A passive root without an object takes no leading tree as argument.
  keep_refused_tree(root, t, "passive without an object");
  return root;
}

int node_accepts_join(int category, const ParseNode *t, const ParseNode *x) {
  switch (category) {
    case sym::NP: return is_np_like(x);
    case sym::VP:
      return x->POS == sym::VERB &&
             (same_verb_form(t->DINDEX, x, t) || (test_indic(t, sym::PASSIV) && test_indic(x, sym::PASSIV)));
    case sym::AVP: return x->CAT == sym::AVP || (x->CAT == sym::PP && test_indic(x, sym::PSIMOD));
    case sym::SENT:
      return x->CAT == sym::SENT || (t->FWORD != nullptr && x->FWORD != nullptr && x->CAT == sym::RLCL &&
                                     std::strcmp(t->FWORD->text, x->FWORD->text) == 0);
    case sym::INFCL: return x->CAT == sym::INFCL;
    case sym::SUBCL:
      return x->FUNC == sym::ADVCL || (x->POS == sym::VERB && x->FWORD != nullptr && x->CAT != sym::PP);
    case sym::PP: return x->CAT == sym::PP && !test_indic(x, sym::PSIMOD);
    default: return 0;
  }
}

namespace {

ParseNode *find_in_children(int category, const ParseNode *t, const ParseNode *x, const AttrsCell *cell) {
  if (cell == nullptr) return nullptr;
  if (ParseNode *later = find_in_children(category, t, x, cell->next)) return later;
  return cell->child->DINDEX > x->DINDEX ? find_join_node(category, t, cell->child) : nullptr;
}

}  // namespace

namespace {

// "Creates and saves the file": verbs coordinated over the objects they
// share, a predicate of its own as a plain verb is.
int is_verb_coordination(const ParseNode *x) {
  if (x->CAT != sym::VP || x->POS != sym::CONJ || (!epred_is(x, "and") && !epred_is(x, "or"))) return 0;
  int verbs = 0;
  for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    if (c->child->FUNC != sym::CMODS) continue;
    if (c->child->POS != sym::VERB || c->child->ATTRS != nullptr) return 0;
    ++verbs;
  }
  return verbs >= 2;
}

}  // namespace

int holds_list_roles_only(const ParseNode *list) {
  for (const AttrsCell *c = list->ATTRS; c != nullptr; c = c->next) {
    const int role = c->child->FUNC;
    if (role != sym::CMODS && role != sym::MODS && role != sym::OBJ) return 0;
  }
  return 1;
}

int members_share_words(const ParseNode *list) {
  for (const AttrsCell *c = list->ATTRS; c != nullptr; c = c->next)
    if (c->child->FUNC != sym::CMODS) return 1;
  return 0;
}

const ParseNode *last_listed_predicate(const ParseNode *x) {
  if (x->CAT != sym::SENT || x->FUNC != sym::DECL || x->POS != sym::CONJ) return nullptr;
  const ParseNode *last = nullptr;
  int members = 0;
  for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    if (c->child->FUNC != sym::CMODS) continue;
    if ((c->child->CAT != sym::VP || c->child->POS != sym::VERB) && !is_verb_coordination(c->child)) return nullptr;
    last = c->child;
    ++members;
  }
  return members >= 2 ? last : nullptr;
}

ParseNode *find_join_node(int category, const ParseNode *t, ParseNode *x) {
  if (x == nullptr) return nullptr;
  if (ParseNode *n = find_in_children(category, t, x, x->ATTRS)) return n;
  ParseNode *succ = x->next;
  // The successor is searched once: a second search of the same chain would
  // make the walk exponential in the chain's length.
  const int succ_first = succ != nullptr && succ->DINDEX > x->DINDEX;
  if (succ_first)
    if (ParseNode *n = find_join_node(category, t, succ)) return n;
  if (node_accepts_join(category, t, x)) return x;
  return succ_first ? nullptr : find_join_node(category, t, succ);
}

void attach_join_fallback(ParseNode *x, ParseNode *t) {
  if (t->CAT == sym::RLCL && x->POS == sym::VERB && verb_with_frames_at(x->DINDEX)) {
    ParseNode *copy = copy_parse_tree(t);
    if (ParseNode *obj = get_child_role(x, sym::OBJ)) hang_on_chain(obj, copy);
    else attach_tree(x, sym::OBJ, copy);
    return;
  }
  if (t->CAT == sym::NP && test_indic(t, sym::QUOTED)) {
    ParseNode *host = x;
    if (x->POS == sym::CONJ) {
      const AttrsCell *last = x->ATTRS;
      while (last != nullptr && last->next != nullptr) last = last->next;
      host = last != nullptr && last->child->POS == sym::VERB ? last->child : nullptr;
    }
    if (host != nullptr && !has_child_role(host, sym::OBJ)) {
      attach_tree(host, sym::OBJ, copy_parse_tree(t));
      return;
    }
  }
  hang_on_chain(x, copy_parse_tree(t));
}

ParseNode *coordinate_sentences(ParseNode *first, ParseNode *second, const ParseNode *connective) {
  ParseNode *r = copy_parse_tree(connective);
  r->ATTRS = nullptr;
  r->next = nullptr;
  r->CAT = sym::SENT;
  r->FUNC = sym::DECL;
  r->POS = sym::CONJ;
  set_pred(r, new_pred_cell("so"));
  set_epred(r, "so");
  r->SCORE = first->SCORE;
  for (int code : {sym::SBEGIN, sym::SENTBEGIN}) set_indic(r, code, false);
  for (int code : {sym::COMMOD, sym::COORDED, sym::SCOORD}) set_indic(r, code, true);
  set_indic(second, sym::SENTBEGIN, false);
  attach_child(r, sym::CMODS, first);
  attach_child(r, sym::CMODS, second);
  return r;
}

namespace {

// "The file was large, so it took long": "so" or "or" after the comma joins
// the two sentences as one coordination: two statements under "so" are one
// sentence (파일이 컸으므로), the division cuts the others again into units
// with the connective before the second (그래서, 또는); parsed apart, the
// second sentence kept "so" inside it as an adverb (그것은 그래서 긴
// 시간이). The other connectives stay a word before the second sentence
// (그리고, 그러나), and an imperative first sentence keeps its own reading
// ("Hurry, or you will be late"). Returns the coordination node, or null
// when the pair is not such.
ParseNode *coordinate_at_connective(ParseNode *first, ParseNode *second, int position) {
  if (first->CAT != sym::SENT || first->FUNC != sym::DECL || first->POS == sym::CONJ || first->next != nullptr ||
      second->CAT != sym::SENT || second->FUNC != sym::DECL || !mark(position - 1, 229))
    return nullptr;
  ParseNode *connective = nullptr;
  for (const AttrsCell *c = second->ATTRS; c != nullptr; c = c->next)
    if (c->relation == sym::MODS && c->child->DINDEX == position) connective = c->child;
  if (connective == nullptr || (std::strcmp(connective->DICT, "so") != 0 && std::strcmp(connective->DICT, "or") != 0))
    return nullptr;
  detach_child(second, connective);
  ParseNode *r = coordinate_sentences(first, second, connective);
  set_pred(r, new_pred_cell(connective->DICT));
  set_epred(r, connective->DICT);
  return r;
}

// A command: the imperative sentence, or still the bare verb phrase that
// becomes one; `coordination` also takes the coordination of commands that
// an earlier join made. A negative command stays a sentence of its own: the
// coordination takes its first member's features, and "Do not save it, then
// close it" would forbid the closing too (닫지 마십시오).
int is_command_tree(const ParseNode *t, int coordination) {
  const int command = (t->CAT == sym::SENT && t->FUNC == sym::IMPR) ||
                      (t->CAT == sym::VP && test_indic(t, sym::INFFORM) && !test_indic(t, sym::MODAL));
  if (!command || t->next != nullptr || has_child_role(t, sym::SUBJ) || test_indic(t, sym::NEG)) return 0;
  if (t->POS == sym::VERB) return !test_indic(t, sym::COORDED);
  return coordination && t->POS == sym::CONJ && test_indic(t, sym::COORDED) &&
         std::strcmp(t->DICT, "and") == 0;
}

// "Click Save, then close it": the span's "then" was read as "and" to join
// the commands; the adverb goes back before the second one, where the
// coordination makes the first a step done before it (저장을 클릭한 다음).
void put_back_then(ParseNode *second, int position) {
  const WordCandidate *w = make_word_candidate(position, sym::ADV, "then");
  if (w == nullptr || w->leaf == nullptr) return;
  ParseNode *adverb = w->leaf;
  adverb->CAT = sym::AVP;
  adverb->DINDEX = position;
  set_indic(adverb, sym::SENTBEGIN, false);
  attach_child(second, sym::MODS, adverb);
}

// A coordination of commands with the command `first` as its first member,
// made from a copy of the conjunction `word` and the features of the command.
ParseNode *new_command_coordination(ParseNode *first, const ParseNode *word) {
  ParseNode *r = copy_parse_tree(word);
  r->ATTRS = nullptr;
  r->next = nullptr;
  r->extra_text[0] = '\0';
  r->INDIC = first->INDIC;
  r->CAT = first->CAT;
  r->FUNC = first->FUNC;
  r->POS = sym::CONJ;
  r->SCORE = first->SCORE;
  for (int code : {sym::COORDED, sym::COMMOD}) set_indic(r, code, true);
  first->CAT = sym::VP;
  set_indic(first, sym::SENTBEGIN, false);
  attach_child(r, sym::CMODS, first);
  return r;
}

// "Open the menu, pick a color and click OK", "Select the cell, and type or
// paste the value": the segment after the comma holds a coordination of
// commands of its own. Left chained, it became a sentence of its own after
// 그리고, and the second one lost its mood (붙여넣습니다). Without a
// connective, its "and" is the one of the whole list, and its members join
// the first command's (열고 선택하고 클릭하십시오); after "and" it is one
// member, whose own "or" keeps its choice (선택하고 입력하거나
// 붙여넣으십시오). Returns the coordination, or null when the segment holds
// no such list.
ParseNode *join_command_list(ParseNode *first, ParseNode *second, int position, ParseNode *connective) {
  if (second->POS != sym::CONJ || !test_indic(second, sym::COORDED) || second->next != nullptr ||
      has_child_role(second, sym::SUBJ) || test_indic(second, sym::NEG))
    return nullptr;
  const int and_list = std::strcmp(second->DICT, "and") == 0;
  if (!and_list && std::strcmp(second->DICT, "or") != 0) return nullptr;
  if (!holds_list_roles_only(second)) return nullptr;
  ParseNode *opening = nullptr;
  for (const AttrsCell *c = second->ATTRS; c != nullptr; c = c->next) {
    ParseNode *m = c->child;
    if (c->relation != sym::CMODS) continue;
    if (opening == nullptr) opening = m;
    if (!is_command_tree(m, 0)) return nullptr;
  }
  if (opening == nullptr) return nullptr;
  if (connective != nullptr) {
    if (std::strcmp(connective->DICT, "and") != 0 || !mark(position, 214) ||
        std::strcmp(connective->extra_text, "then") == 0)
      return nullptr;
  } else if (!and_list || opening->DINDEX != position) {
    return nullptr;
  }
  if (connective != nullptr) detach_child(second, connective);
  set_indic(second, sym::SENTBEGIN, false);
  ParseNode *r = first->POS == sym::CONJ ? first : new_command_coordination(first, connective != nullptr ? connective : second);
  // Words the members share (the object of "type or paste the value") stay
  // with their list, which joins as one member.
  if (connective != nullptr || !and_list || members_share_words(second)) {
    second->CAT = sym::VP;
    attach_child(r, sym::CMODS, second);
    return r;
  }
  for (AttrsCell *c = second->ATTRS; c != nullptr; c = c->next)
    if (c->relation == sym::CMODS) attach_child(r, sym::CMODS, c->child);
  return r;
}

// "Open the menu, and choose a color": the comma cut the two commands into
// segments of their own, and the second came back as a verb phrase (or an
// imperative) opening with its "and". Chained after the first, they became
// two sentences joined by a separate 그리고; as one coordination of the two
// verb phrases, as the parse makes of the same words without the comma, they
// read as one command with -고. A command of a list before the last ("Open
// the menu, pick a color, and click OK") has no connective of its own:
// `list_and`, the "and" of the list's last segment, stands for it. A first
// that is already such a coordination takes the second as one more member.
// Returns the coordination node, or null when the pair is not such.
ParseNode *coordinate_commands(ParseNode *first, ParseNode *second, int position, const ParseNode *list_and) {
  if (!is_command_tree(first, 1) || !mark(position - 1, 229)) return nullptr;
  ParseNode *connective = nullptr;
  for (const AttrsCell *c = second->ATTRS; c != nullptr; c = c->next)
    if (c->relation == sym::MODS && c->child->DINDEX == position) connective = c->child;
  if (!is_command_tree(second, 0)) return join_command_list(first, second, position, connective);
  if (connective != nullptr) {
    // "Click OK, or press Enter": two commands offered as alternatives are one
    // command too (클릭하거나 누르십시오); a list joined so far by "and" takes
    // no "or" member.
    const int alternative = std::strcmp(connective->DICT, "or") == 0 && first->POS == sym::VERB;
    if ((std::strcmp(connective->DICT, "and") != 0 && !alternative) || !mark(position, 214)) return nullptr;
  } else if (list_and == nullptr || second->DINDEX != position) {
    return nullptr;
  }
  const int then = connective != nullptr && std::strcmp(connective->extra_text, "then") == 0;
  if (connective != nullptr) detach_child(second, connective);
  if (then) put_back_then(second, position);
  second->CAT = sym::VP;
  set_indic(second, sym::SENTBEGIN, false);
  if (first->POS == sym::CONJ) {
    attach_child(first, sym::CMODS, second);
    return first;
  }
  ParseNode *r = new_command_coordination(first, connective != nullptr ? connective : list_and);
  attach_child(r, sym::CMODS, second);
  return r;
}

// coordinate_commands over a copy of the segment's tree `t`, which is made
// only where both trees are commands (or `t` a list of them) and the words of the host's commands
// end at `commands_end`, just before the comma before the segment: words
// between them ("Click the arrow, say, the red one, and ...") were hung
// elsewhere and would land inside the coordination.
ParseNode *join_commands(ParseNode *host, int commands_end, const ParseNode *t, int position,
                         const ParseNode *list_and) {
  const int list = t->POS == sym::CONJ && test_indic(t, sym::COORDED);
  if (!is_command_tree(host, 1) || (!list && !is_command_tree(t, 0)) || commands_end != position - 2) return nullptr;
  return coordinate_commands(host, copy_parse_tree(t), position, list_and);
}

// 1 when the node a segment would join sits in the command `root` itself or
// in a relative or subordinate clause inside it ("Click the cell where you
// typed it, and drag", "Click where you want the box, and drag"): a command
// after the comma and "and" goes with the command then, not with the
// clause's verb, whose subject is not the reader's command.
int joins_at_command(const ParseNode *n, const ParseNode *root) {
  for (const ParseNode *x = n; x != nullptr; x = x->PARENT) {
    if (x == root) return 1;
    if (x->CAT == sym::RLCL || x->CAT == sym::SUBCL) return 1;
  }
  return 0;
}

// 1 when a node of the tree carries a chain of segments joined before.
int holds_chain(const ParseNode *tree, int depth) {
  if (tree->next != nullptr) return 1;
  if (depth > 64) return 0;
  for (const AttrsCell *a = tree->ATTRS; a != nullptr; a = a->next)
    if (holds_chain(a->child, depth + 1)) return 1;
  return 0;
}

// The last conjunct of a coordination of predicates under one subject and
// "and", as an earlier join or the parse made it ("You can open the file and
// read it", "Opens the file, reads it"): a later predicate of the list joins
// it as one more conjunct. Null when `root` is no such coordination.
const ParseNode *predicate_list_tail(const ParseNode *root) {
  if (!test_indic(root, sym::COORDED) || test_indic(root, sym::MIXED) || std::strcmp(root->EPRED, "and") != 0)
    return nullptr;
  return last_listed_predicate(root);
}

// The verb whose form tells what a joined predicate is: the predicate's own
// head. A coordination of verbs ("add or delete the rows") is none: the
// division of the units, which cuts a long list apart, reads a coordination
// inside its member as a connective of its own (추가하거나 그리고 삭제할).
const ParseNode *predicate_head(const ParseNode *p) {
  return p->POS == sym::VERB || p->POS == sym::ADJ ? p : nullptr;
}

// A verb with a modal of its own ("..., and can hold it"), not "do": it
// says what the subject can do, a predicate, never an instruction.
int has_own_modal(const ParseNode *v) {
  return v != nullptr && test_indic(v, sym::HAVEAUX) && is_modal_auxiliary(v->AUXVERB) &&
         std::strcmp(v->AUXVERB, "do") != 0 && std::strcmp(v->AUXVERB, "does") != 0 &&
         std::strcmp(v->AUXVERB, "did") != 0;
}

// 1 when the verb `v` has an auxiliary that a bare verb after it shares
// ("You can open the file, and send it": 열고 보낼 수 있습니다): its own
// modal, not negated, since "cannot open it, and send it" does not deny the
// sending.
int lends_modal(const ParseNode *v) { return has_own_modal(v) && !test_indic(v, sym::NEG); }

// The bare verb `v` takes the tense and the auxiliary of `from`, as each
// conjunct under one auxiliary has them in the parse.
void share_modal(ParseNode *v, const ParseNode *from) {
  for (int code : {sym::PRES, sym::PAST, sym::FUTURE, sym::PRESFORM, sym::SGPRES3, sym::INFFORM, sym::PASTFORM,
                   sym::PASTPFORM, sym::PRESPFORM, sym::SIMPLE, sym::HAVEAUX, sym::MODAL})
    set_indic(v, code, test_indic(from, code));
  set_auxverb(v, from->AUXVERB);
}

// "The tool saved the file, and the window shows its name", "The handles
// move together, and can only be dragged at once": a statement and, cut off
// by the comma, a second one that opens with "and", "but" or "or". Chained
// apart they became two sentences, the second opening with 그리고 or 그러나
// and, without a subject of its own, with "it" for one (그것은), which a
// passive read as its agent (그것에 의해). As one coordination, the shape the
// parse makes of the same words without the comma, they read as one
// sentence with -고, -지만 or -거나; a second verb phrase without a subject
// shares the first one's. The commands of an instruction are joined above.
// Returns the coordination node, or null when the pair is not such.
ParseNode *coordinate_statements(ParseNode *root, const ParseNode *host, ParseNode *second, int position, int end,
                                  const ParseNode *list_and, int lists) {
  // The first is a statement, or still the verb phrase of one that says
  // what its topic does ("Saves the file"), or a list of predicates that a
  // later one lengthens.
  const ParseNode *tail = predicate_list_tail(root);
  const int statement = (root->CAT == sym::SENT && root->FUNC == sym::DECL) ||
                        (root->CAT == sym::VP && root->FUNC == sym::EMPTY_RELATION && !test_indic(root, sym::INFFORM));
  const int verbs = tail == nullptr && is_verb_coordination(root);
  if (!statement || (tail == nullptr && !verbs && root->POS != sym::VERB && root->POS != sym::ADJ) ||
      root->next != nullptr || test_indic(root, sym::MIXED) ||
      (tail == nullptr && !verbs && test_indic(root, sym::COORDED)) ||
      second->next != nullptr || !mark(position - 1, 229))
    return nullptr;
  const ParseNode *verb = predicate_head(second);
  if (verb == nullptr) return nullptr;
  // ", so" after the second states what both lead to: it opens a sentence
  // of its own (그래서), which a coordination before it would take in as
  // one more conjunct with 그래서 in its middle.
  // (The segment may end before its comma or with it.)
  const int comma = mark(end, 229) ? end : end + 1;
  if (mark(comma, 229) && dict_is(first(comma + 1), "so")) return nullptr;
  // A later segment already hung inside either tree would fall outside the
  // words the coordination says it covers.
  if (holds_chain(root, 0) || holds_chain(second, 0)) return nullptr;
  // An adverbial clause without a verb head is a broken reading of the
  // first: left apart, its division stays as it was.
  for (const AttrsCell *c = root->ATTRS; c != nullptr; c = c->next)
    if (c->child->FUNC == sym::ADVCL && c->child->POS != sym::VERB) return nullptr;
  // Without a subject, the bare verb is an instruction.
  if (!has_child_role(root, sym::SUBJ) && test_indic(root, sym::INFFORM)) return nullptr;
  ParseNode *connective = nullptr;
  for (const AttrsCell *c = second->ATTRS; c != nullptr; c = c->next)
    if (c->relation == sym::MODS && c->child->DINDEX == position) connective = c->child;
  // A predicate of a list before the last ("opens the file, reads it, and
  // closes it") has no connective of its own: `list_and`, the "and" of the
  // list's last segment, stands for it. Otherwise the word itself is the
  // conjunction ("both" of "both ... and" is not).
  const ParseNode *conjunction = connective;
  if (connective == nullptr) {
    if (list_and == nullptr || second->DINDEX != position) return nullptr;
    conjunction = list_and;
  } else if (!mark(position, 214)) {
    return nullptr;
  }
  const char *word = conjunction->DICT;
  if ((std::strcmp(word, "and") != 0 && std::strcmp(word, "but") != 0 && std::strcmp(word, "or") != 0) ||
      std::strcmp(conjunction->EPRED, word) != 0)
    return nullptr;
  // A clause of its own: a subject, or the object a passive makes its subject.
  const int clause = second->CAT == sym::SENT && second->FUNC == sym::DECL &&
                     (has_child_role(second, sym::SUBJ) ||
                      (test_indic(second, sym::PASSIV) && has_child_role(second, sym::OBJ)));
  // A bare verb after a modal one goes on under the same modal ("You can
  // open the file, and send it"); other bare verbs are instructions.
  const ParseNode *lender = tail != nullptr ? tail : root;
  const int modal = test_indic(verb, sym::INFFORM) && !test_indic(second, sym::NEG) && lends_modal(lender);
  // A bare verb that its segment read as a command goes on under the modal
  // too.
  const int sentence = second->CAT == sym::SENT && (second->FUNC == sym::DECL || (second->FUNC == sym::IMPR && modal));
  const int predicate = !clause && (second->CAT == sym::VP || sentence) &&
                        !has_child_role(second, sym::SUBJ) &&
                        (!test_indic(verb, sym::INFFORM) || modal || has_own_modal(verb));
  if (!clause && !predicate) return nullptr;
  // A list of predicates: the ones without a connective, and those that
  // lengthen a list, join only as predicates under "and".
  if ((connective == nullptr || tail != nullptr) && (!predicate || std::strcmp(word, "and") != 0)) return nullptr;
  // A list, or a shared modal, only where `lists` allows it (see
  // join_segment_trees).
  if ((connective == nullptr || tail != nullptr || modal) && !lists) return nullptr;
  // Without its connective a member says what the subject does, a verb of
  // the present ("reads it") or one under the modal: a participle there
  // ("Saves the file, using ...") tells how, no next step.
  if (connective == nullptr && !modal && (!test_indic(verb, sym::SGPRES3) || test_indic(verb, sym::PRESPFORM)))
    return nullptr;
  // A passive first clause holds its subject as the object, or an agent
  // read as the subject: the second verb phrase has nothing to share.
  ParseNode *subject = get_child_role(root, sym::SUBJ);
  // A passive holds its subject as the object: without an agent read as
  // the subject, that object is what both predicates are about ("The files
  // are packed, and can be large"), as the parse makes the same words
  // without the comma (the subject on the coordination).
  // Only a second with a modal of its own: a bare participle after it
  // ("..., and then shown") is one more passive under the first one's
  // auxiliary, which the coordination would not share.
  ParseNode *passive_subject = nullptr;
  if (predicate && test_indic(root, sym::PASSIV)) {
    const int own = root->POS == sym::VERB && subject == nullptr && has_own_modal(verb);
    passive_subject = own ? get_child_role(root, sym::OBJ) : nullptr;
    if (passive_subject == nullptr || passive_subject->DINDEX > root->DINDEX) return nullptr;
  }
  // "The page lets you enter a date, and checks it": what the reader can do
  // through the subject (이 페이지를 통해 ... 입력할 수 있습니다) needs the
  // subject in its own clause; shared, it was read word for word (입력할
  // 사용자를 활성화하고).
  const ParseNode *reader = get_child_role(root, sym::OBJ);
  if (predicate && epred_is(reader, "you") &&
      (has_child_role(reader, sym::TOINF) || has_child_role(root, sym::OCOMP)))
    return nullptr;
  // A clause that the join put inside the first (a clause of "that")
  // coordinates there.
  if (clause && host != nullptr && host != root) return nullptr;
  if (connective != nullptr) detach_child(second, connective);
  // ", then" was read as "and" too: the adverb goes back, and the first
  // becomes the step before the second (선택한 다음 병합할 수 있습니다). A
  // first that keeps a modal of its own has no such form (살 것인 다음).
  if (connective != nullptr && std::strcmp(connective->extra_text, "then") == 0 &&
      (modal || !test_indic(root, sym::HAVEAUX)))
    put_back_then(second, position);
  if (modal) share_modal(second, lender);
  if (tail != nullptr) {
    second->CAT = sym::VP;
    set_indic(second, sym::SENTBEGIN, false);
    attach_child(root, sym::CMODS, second);
    return root;
  }
  if (predicate && subject != nullptr) detach_child(root, subject);
  if (passive_subject != nullptr) {
    detach_child(root, passive_subject);
    passive_subject->FUNC = sym::SUBJ;
    subject = passive_subject;
  }
  ParseNode *r = coordinate_sentences(root, second, conjunction);
  set_indic(r, sym::COMMOD, false);
  set_pred(r, new_pred_cell(word));
  set_epred(r, word);
  r->FWORD = r->EFWORD = nullptr;
  if (predicate) {
    root->CAT = sym::VP;
    second->CAT = sym::VP;
    if (subject != nullptr) attach_child(r, sym::SUBJ, subject);
  }
  // The coordination under the modal carries its tense, as the parse's does:
  // the modal is said once, on the last verb (열고 보낼 수 있습니다).
  if (modal) {
    share_modal(r, lender);
    r->AUXVERB[0] = '\0';
    // "You can also select it, and copy it": the "also" of the modal goes
    // with it to the coordination, where it makes the possibility the other
    // one (선택하고 복사할 수도 있습니다); left on the first verb it became
    // 또한 in the middle of the first phrase.
    for (const AttrsCell *c = root->ATTRS; c != nullptr; c = c->next) {
      ParseNode *also = c->child;
      if (c->relation == sym::MODS && also->POS == sym::ADV && also->ATTRS == nullptr &&
          std::strcmp(also->DICT, "also") == 0) {
        detach_child(root, also);
        attach_child(r, sym::MODS, also);
        break;
      }
    }
  }
  return r;
}

}  // namespace

namespace {

// 1 when each segment after the i-th, the one at `start`, would go on a list
// of predicates under "and": a predicate without a subject that opens with
// "and" or with no conjunction at all. The i-th itself, when any follows,
// opens with "and" or none too ("open it, or print it, and ..." is no list).
int later_segments_join(int i, int start) {
  if (i > 0 && mark(start, 214) && !dict_is(first(start), "and")) return 0;
  for (int k = i - 1; k >= 0; --k) {
    const SegmentRecord *s = segments_to_join[k];
    if (s == nullptr || s->span_count == 0 || s->spans[0]->results == nullptr) return 0;
    const ParseNode *t = best_span_result(s->spans[0]);
    if (t == nullptr || predicate_head(t) == nullptr || has_child_role(t, sym::SUBJ) ||
        (t->CAT != sym::VP && t->CAT != sym::SENT))
      return 0;
    const int p = s->spans[0]->start;
    if (mark(p, 214) && !dict_is(first(p), "and")) return 0;
  }
  return 1;
}

}  // namespace

void join_segment_trees(SegmentRecord *segment) {
  static const int kWanted[] = {0, sym::PP, sym::VP, sym::SUBCL, sym::INFCL, sym::AVP, sym::NP, sym::SENT, 77};
  const int want = segment_join_kind >= 1 && segment_join_kind <= 8 ? kWanted[segment_join_kind] : 77;
  SpanRecord *host_span = segment != nullptr && segment->span_count > 0 ? segment->spans[0] : nullptr;
  // The segments come last first: the last one's opening "and" closes a
  // list of commands whose middle members have none.
  const ParseNode *list_and = nullptr;
  if (segments_to_join_count > 1 && segments_to_join[0] != nullptr && segments_to_join[0]->span_count > 0) {
    const int p = segments_to_join[0]->spans[0]->start;
    if (mark(p, 214) && dict_is(first(p), "and")) list_and = first(p);
  }
  // The last word of the commands joined so far: a command joins only
  // right after them.
  int commands_end = host_span != nullptr ? segment->spans[segment->span_count - 1]->end : -1;
  int statements_end = commands_end;
  for (int i = segments_to_join_count - 1; i >= 0 && host_span != nullptr; --i) {
    const SegmentRecord *j = segments_to_join[i];
    const SpanRecord *js = j != nullptr && j->span_count > 0 ? j->spans[0] : nullptr;
    if (js == nullptr || js->results == nullptr) continue;
    int joined_end = -1;
    ParseNode *t;
    int c;
    if (want == 77) {
      t = best_span_result(js);
      c = t != nullptr ? t->CAT : 0;
      if (t != nullptr && t->CAT == sym::NP && js->end > js->start + 10)
        if (ParseNode *s = best_result_of_category(sym::SENT, js->results)) {
          t = s;
          c = sym::SENT;
        }
    } else {
      t = best_result_of_category(want, js->results);
      c = want;
    }
    if (t == nullptr) {
      t = js->results->tree;
      if (want == 77) c = t != nullptr ? t->CAT : 0;
    }
    if (t == nullptr) continue;
    // A list of predicates, or a predicate under the first one's modal,
    // joins right after the statements joined so far (words between them
    // were hung elsewhere), and only where every later segment joins the
    // list too: one left chained to the coordination is left out by the
    // division of the units.
    const int lists = statements_end == js->start - 2 && later_segments_join(i, js->start);
    int statements_joined = 0;
    for (InActiveEdge *r = host_span->results; r != nullptr; r = r->next) {
      if (r->tree == nullptr) continue;
      ParseNode *n = find_join_node(c, t, r->tree);
      // A command after a command: the node found for it counts only where
      // it is the host command or lies in a relative clause of it; a node
      // found for another category than the segment's tree, or none, does
      // not count at all.
      ParseNode *joined = nullptr;
      if (n == nullptr || t->CAT != c || joins_at_command(n, r->tree))
        joined = join_commands(r->tree, commands_end, t, js->start, i > 0 ? list_and : nullptr);
      if (joined != nullptr) joined_end = js->end;
      if (joined == nullptr && n != nullptr && want == sym::SENT && n == r->tree && n->next == nullptr) {
        ParseNode *copy = copy_parse_tree(t);
        if (copy->CAT == sym::VP && n->CAT == sym::SENT) copy->FUNC = n->FUNC;
        joined = coordinate_at_connective(n, copy, js->start);
      }
      if (joined != nullptr) {
        // One coordination now holds both segments: its tree covers every
        // word from the host's first to the joined segment's last.
        joined->LENGTH = js->end - host_span->start + 1;
        r->tree = joined;
        continue;
      }
      if (n == nullptr) {
        if (ParseNode *statements = coordinate_statements(r->tree, nullptr, copy_parse_tree(t), js->start, js->end,
                                                          i > 0 ? list_and : nullptr, lists)) {
          statements_joined = 1;
          statements->LENGTH = js->end - host_span->start + 1;
          r->tree = statements;
          continue;
        }
        attach_join_fallback(r->tree, t);
        continue;
      }
      ParseNode *m = n;
      while (m->next != nullptr) m = m->next;
      ParseNode *copy = copy_parse_tree(t);
      if (copy->CAT == sym::VP && m->CAT == sym::SENT) copy->FUNC = m->FUNC;
      if (ParseNode *statements = coordinate_statements(r->tree, n, copy, js->start, js->end,
                                                          i > 0 ? list_and : nullptr, lists)) {
        statements_joined = 1;
        // One coordination now holds both segments: its tree covers every
        // word from the host's first to the joined segment's last.
        statements->LENGTH = js->end - host_span->start + 1;
        r->tree = statements;
        continue;
      }
      m->next = copy;
    }
    if (joined_end >= 0) commands_end = joined_end;
    if (statements_joined) statements_end = js->end;
  }
  segments_to_join_count = 0;
  segment_join_kind = 0;
}

void attach_join_start(SegmentRecord *segment) {
  SpanRecord *span = segment != nullptr && segment->span_count > 0 ? segment->spans[0] : nullptr;
  if (span == nullptr) return;
  ParseNode *leaf = first(span->start);
  if (leaf == nullptr) return;
  leaf->POS = sym::ADV;
  leaf->user_mark = lookup_leaf_dictionary(leaf->DINDEX, leaf);
  set_indic(leaf, sym::SENTBEGIN, true);
  for (InActiveEdge *r = span->results; r != nullptr; r = r->next)
    if (r->tree != nullptr) attach_tree(r->tree, sym::MODS, copy_parse_tree(leaf));
}

int is_short_address(const ParseNode *h, const ParseNode *r, const ParseNode *t) {
  if (segment_join_kind == 6 || r->PARENT != h || test_indic(t, sym::PRNOUN) || has_child_role(t, sym::RELCL))
    return 0;
  const ParseNode *mods = get_child_role(t, sym::MODS);
  return mods == nullptr || !mark(mods->DINDEX, 214);
}

void take_node_place(ParseNode *h, ParseNode *r, ParseNode *t) {
  (void)h;
  ParseNode *parent = r->PARENT;
  if (parent == nullptr) {  // nowhere to take r's place: t follows r instead
    hang_on_chain(r, t);
    return;
  }
  const int func = r->FUNC;
  if (r->FWORD != nullptr) {
    t->FWORD = r->FWORD;
    t->EFWORD = r->EFWORD;
    r->FWORD = r->EFWORD = nullptr;
  }
  detach_child(parent, r);
  r->FUNC = func;
  hang_on_chain(t, r);
  if (attach_tree(parent, func, t) == 0) hang_on_chain(parent, t);
  t->FUNC = func;
}

namespace {

// A VP or SENT that reads as a reduced relative clause or participle.
int reclassify(ParseNode *t) {
  if (t->CAT != sym::VP && t->CAT != sym::SENT) return t->CAT;
  const int reporting = is_reporting_verb(t->EPRED, 0);
  const int pastp = test_indic(t, sym::PASTPFORM);
  const int frames = test_pattern_bit(t, 11) &&
                     (test_vframe_bit(t, 26) || test_vframe_bit(t, 28) || test_vframe_bit(t, 29));
  auto to_rlcl = [t] {
    t->CAT = sym::RLCL;
    set_indic(t, sym::COMMOD, true);
    t->FWORD = new_fword_cell("which");
  };
  if (t->CAT == sym::VP) {
    if (!reporting && !frames) {
      if (pastp) to_rlcl();
    } else if (pastp && !test_indic(t, sym::PASTFORM) && !test_indic(t, sym::INFFORM)) {
      to_rlcl();
    } else if (test_indic(t, sym::PRESPFORM)) {
      t->CAT = sym::PRESP;
    }
  }
  if (pastp && t->CAT == sym::SENT && !reporting) return 0;
  return t->CAT;
}

ParseNode *join_np(int flag, ParseNode *h, ParseNode *r, ParseNode *t, ParseNode *copy) {
  if (h->POS == sym::VERB && test_indic(t, sym::QUOTED) && !test_indic(h, sym::PSIMOD) &&
      is_reporting_verb(h->EPRED, 0)) {
    if (ParseNode *obj = get_child_role(h, sym::OBJ)) {
      detach_child(h, obj);
      attach_tree(h, sym::OBJ2, obj);
    }
    attach_tree(h, sym::OBJ, copy);
    return nullptr;
  }
  const int human_gap = test_indic(copy, sym::HUMAN) && !test_indic(r, sym::HUMAN);
  const int name_gap = test_indic(copy, sym::PRNOUN) && !test_indic(r, sym::PRNOUN);
  if (!human_gap && !name_gap) {
    if (r->POS == sym::VERB && !test_indic(r, sym::PSIMOD) && !has_child_role(r, sym::OBJ)) {
      attach_tree(r, sym::OBJ, copy);
    } else if (t->LENGTH < 3 && is_short_address(h, r, t)) {
      take_node_place(h, r, copy);
    } else if (flag && h->CAT == sym::SENT && test_indic(copy, sym::COMMOD) && !test_indic(copy, sym::COORDED)) {
      hang_on_chain(h, copy);
    } else {
      hang_on_chain(r, copy);
      hang_on_chain(h, cut_chain_at_category_change(copy));
    }
    return nullptr;
  }
  if (test_indic(copy, sym::HUMAN) && test_indic(r, sym::PRNOUN)) take_node_place(h, r, copy);
  else if (h->CAT == sym::NP) hang_on_chain(r, copy);
  else attach_tree(h, sym::CALL, copy);
  return nullptr;
}

ParseNode *join_vp(ParseNode *h, ParseNode *t, ParseNode *copy) {
  if (object_clause_tree != nullptr) {
    keep_refused_tree(h, copy, "a second object clause");
    return nullptr;
  }
  const ParseNode *obj = get_child_role(t, sym::OBJ);
  if (is_reporting_verb(t->EPRED, 0) && obj != nullptr && obj->POS != sym::VERB) {
    object_clause_tree = t;
    return nullptr;
  }
  if (h->CAT == sym::NP && subject_verb_agreement(h, t) == 0) {
    attach_tree(copy, sym::SUBJ, copy_parse_tree(h));
    copy->FUNC = sym::DECL;
    copy->CAT = sym::SENT;
    return copy;
  }
  hang_on_chain(h, copy);
  return nullptr;
}

void join_sent(ParseNode *h, ParseNode *t, ParseNode *copy) {
  if (object_clause_tree != nullptr) {
    keep_refused_tree(h, copy, "a second object clause");
    return;
  }
  if (!has_child_role(t, sym::OBJ) && is_reporting_verb(t->EPRED, 0)) {
    object_clause_tree = copy;
  } else if (test_indic(h, sym::QUOTED)) {
    object_clause_tree = copy;
    if (ParseNode *obj = get_child_role(copy, sym::OBJ)) {
      // The object keeps its chain: the trees hung on it hold words that
      // stand nowhere else.
      detach_child(copy, obj);
      hang_on_chain(h, obj);
    }
    attach_tree(copy, sym::OBJ, h);
  } else {
    hang_on_chain(h, copy);
  }
}

ParseNode *find_word_node_at(int position, const char *word, ParseNode *tree, int depth) {
  if (tree == nullptr || depth > 64) return nullptr;
  if (tree->DINDEX == position) return tree;
  for (AttrsCell *a = tree->ATTRS; a != nullptr; a = a->next)
    if (ParseNode *n = find_word_node_at(position, word, a->child, depth + 1)) return n;
  for (ParseNode *m = tree->next; m != nullptr; m = m->next)
    if (ParseNode *n = find_word_node_at(position, word, m, depth + 1)) return n;
  return nullptr;
}

void join_rlcl(int flag, ParseNode *h, ParseNode *r, ParseNode *copy) {
  if (flag && test_indic(copy, sym::COMMOD) && copy->FWORD != nullptr) {
    hang_on_chain(h, copy);
  } else if (copy->FWORD != nullptr && std::strcmp(copy->FWORD->text, "that") != 0 && r->POS != sym::NOUN &&
             r->POS != sym::PRON) {
    attach_tree(h, sym::RELCL, copy);
  } else if (r->FUNC == sym::CMODS && r->PARENT != nullptr) {
    attach_tree(r->PARENT, sym::RELCL, copy);
  } else {
    // The relative clause goes to the last noun phrase before it.
    char word[kDictSize] = "";
    const int at = last_np_before(copy->DINDEX, word, sizeof word, r);
    ParseNode *n = at != r->DINDEX ? find_word_node(at, word, r) : nullptr;
    attach_tree(n != nullptr ? n : r, sym::RELCL, copy);
  }
}

}  // namespace

ParseNode *join_segment_tree(int flag, ParseNode *h, ParseNode *r, ParseNode *t) {
  if (r == nullptr || t == nullptr) return nullptr;
  if (h == nullptr) h = r;
  ParseNode *copy = copy_parse_tree(t);
  const int c = reclassify(copy);
  ParseNode *new_root = nullptr;
  switch (c) {
    case sym::NP: new_root = join_np(flag, h, r, t, copy); break;
    case sym::VP: new_root = join_vp(h, t, copy); break;
    case sym::AJP:
      if (r->CAT == sym::AJP) r->next = copy;
      else if (h->CAT == sym::AJP) h->next = copy;
      else attach_tree(h, sym::AMODS, copy);
      break;
    case sym::AVP: attach_tree(h, sym::MODS, copy); break;
    case sym::SENT: join_sent(h, t, copy); break;
    case sym::INFCL: attach_tree(h, sym::TOINF, copy); break;
    case sym::SUBCL: {
      static const char *const kTimeConjunctions[] = {"when", "while", "before", "after"};
      int time = 0;
      for (const char *w : kTimeConjunctions) time |= copy->FWORD != nullptr && std::strcmp(copy->FWORD->text, w) == 0;
      if (is_time_word(r) && time) attach_tree(r, sym::RELCL, copy);
      else attach_tree(h, sym::ADVCL, copy);
      break;
    }
    case sym::PP:
      set_indic(copy, sym::COMMOD, true);
      attach_tree(r, sym::ADJUNCT, copy);
      break;
    case sym::PRESP:
      if (std::strcmp(t->EPRED, "include") != 0) {
        set_indic(copy, sym::COMMOD, true);
        attach_tree(h, sym::PARTCL, copy);
      } else {
        attach_tree(r->FUNC == sym::CMODS && r->PARENT != nullptr ? r->PARENT : r, sym::PARTCL, copy);
      }
      break;
    case sym::PASTP: attach_tree(r, sym::VMODS, copy); break;
    case sym::RLCL: join_rlcl(flag, h, r, copy); break;
    default:
      if (!words_held_by(h, copy, 0)) hang_on_chain(r, copy);
      break;
  }
  if (copy->next != nullptr &&
      (c == sym::PRESP || c == sym::PP || c == sym::INFCL || c == sym::AVP || c == sym::SUBCL))
    hang_on_chain(h, cut_chain_at_category_change(copy));
  return new_root;
}

namespace {

// A clause with a relative word that follows a noun phrase on a chain: the
// comma before it left the join no relation ("the dialog, where you can
// ..."). A coordination of the two would be a noun and a clause side by side.
int is_chained_relative_clause(const ParseNode *noun, const ParseNode *clause) {
  if (noun->CAT != sym::NP || (noun->POS != sym::NOUN && noun->POS != sym::PRON)) return 0;
  if (clause->CAT != sym::RLCL || clause->FWORD == nullptr || clause->FWORD->text[0] == '\0') return 0;
  return clause->DINDEX > noun->DINDEX && !has_child_at(noun, clause->DINDEX);
}

// The first word position of the node's subtree.
int subtree_start(const ParseNode *node, int depth) {
  int start = node->DINDEX;
  if (depth > 64) return start;
  for (const AttrsCell *a = node->ATTRS; a != nullptr; a = a->next) {
    const int s = subtree_start(a->child, depth + 1);
    if (s < start) start = s;
  }
  return start;
}

// The rest of a list that the comma cut off a clause's last noun ("where
// you can pick a menu, a toolbar, or an event"), on the chain after the
// tree holding that noun: the noun, with no more than the comma and an
// article between it and the list, becomes the list's first conjunct and the
// list takes its place.
// 0 when the chain's next member is no such list.
int join_chained_list(ParseNode *x) {
  ParseNode *list = x->next;
  if (list->CAT != sym::NP || list->POS != sym::CONJ || get_child_role(list, sym::CMODS) == nullptr) return 0;
  const int start = subtree_start(list, 0);
  // A list that a verb follows is the subject of a clause of its own.
  for (int p = list->DINDEX + 1; p < lattice_size; ++p)
    if (cat(p) == sym::VERB) return 0;
  ParseNode *noun = nullptr;
  for (int p = start - 2; p >= start - 3 && p >= 0 && noun == nullptr; --p) noun = find_word_node(p, "", x);
  if (noun == nullptr) return 0;
  int commas = 0;
  for (int p = noun->DINDEX + 1; p < start; ++p) {  // only the comma and an article between
    if (dict_is(first(p), ",")) ++commas;
    else if (!dict_is(first(p), "a") && !dict_is(first(p), "an") && !dict_is(first(p), "the")) return 0;
  }
  if (commas != 1) return 0;
  if (noun->CAT != sym::NP || noun->POS != sym::NOUN || noun->FUNC == sym::CMODS ||
      noun->next != nullptr || noun->PARENT == nullptr || subtree_start(noun, 0) > noun->DINDEX)
    return 0;
  if (has_child_after(noun)) return 0;  // the noun's phrase does not end at it
  ParseNode *parent = noun->PARENT;
  const AttrsCell *place = parent->ATTRS;
  while (place != nullptr && place->child != noun) place = place->next;
  if (place == nullptr) return 0;  // a member of a chain, not a child in its own place
  const int func = noun->FUNC;
  x->next = list->next;
  list->next = nullptr;
  // The particle of the noun's place ("to a menu") goes with the whole list.
  list->FWORD = noun->FWORD;
  list->EFWORD = noun->EFWORD;
  noun->FWORD = noun->EFWORD = nullptr;
  detach_child(parent, noun);
  own_attrs(list);
  attach_child(list, sym::CMODS, noun);
  if (!attach_tree(parent, func, list)) hang_on_chain(parent, list);
  list->FUNC = func;
  return 1;
}

// The clauses hung under their nouns in one pass, so that a clause whose
// sentence would lose words can be put back.
struct HungClause {
  ParseNode *noun, *clause;
};
constexpr int kMaxHungClauses = 8;
HungClause hung_clauses[kMaxHungClauses];
int hung_clause_count = 0;

// 1 when the node is the tree or one of its children's subtrees holds it
// (members of chains not counted).
int holds_node(const ParseNode *tree, const ParseNode *node, int depth) {
  if (tree == node) return 1;
  if (depth > 64) return 0;
  for (const AttrsCell *a = tree->ATTRS; a != nullptr; a = a->next)
    if (holds_node(a->child, node, depth + 1)) return 1;
  return 0;
}

// Puts a hung clause back on the chain right after its noun.
void unhang_clause(ParseNode *noun, ParseNode *clause) {
  detach_child(noun, clause);
  clause->next = noun->next;
  noun->next = clause;
}

void attach_chained_at(ParseNode *tree, int depth) {
  if (depth > 64) return;  // deeper than any parse
  for (ParseNode *x = tree; x != nullptr; x = x->next) {
    // The children first: the noun that a list goes on from may stand in a
    // relative clause that is only now hung under its noun.
    for (AttrsCell *a = x->ATTRS; a != nullptr; a = a->next) attach_chained_at(a->child, depth + 1);
    while (x->next != nullptr && hung_clause_count < kMaxHungClauses && is_chained_relative_clause(x, x->next)) {
      ParseNode *clause = x->next;
      x->next = clause->next;  // what followed the clause stays on the chain
      clause->next = nullptr;
      attach_tree(x, sym::RELCL, clause);
      hung_clauses[hung_clause_count++] = {x, clause};
      attach_chained_at(clause, depth + 1);
      int joined = 0;
      while (x->next != nullptr && join_chained_list(x)) joined = 1;
      if (joined || x->next == nullptr) continue;
      // Pieces still on the chain after the clause ("the panel, which you
      // can open, say, from the menu") are dropped once the clause
      // becomes a sentence of its own: English left as written beats lost
      // words, so the clause goes back on the chain.
      unhang_clause(x, clause);
      break;
    }
    while (x->next != nullptr && join_chained_list(x)) continue;
  }
}

// The MODS child of the clause that is the word "where" opening it, or null.
ParseNode *opening_where(const ParseNode *clause) {
  for (AttrsCell *a = clause->ATTRS; a != nullptr; a = a->next)
    if (a->relation == sym::MODS && dict_is(first(a->child->DINDEX), "where") &&
        subtree_start(clause, 0) == a->child->DINDEX)
      return a->child;
  return nullptr;
}

// The clause that the division cut off after the noun becomes the noun's
// relative clause: the word that opened it (held under the relation) goes,
// and "where" or "which" stays as the clause's relative word.
void hang_as_relative_clause(ParseNode *noun, ParseNode *clause, ParseNode *opener, int relation,
                             const char *relative) {
  unlink_child_role(clause, opener, relation);
  clause->CAT = sym::RLCL;
  clause->FUNC = sym::RELCL;
  // Two cells: a later step that empties the relative word leaves the
  // English one that names the connective of a clause said apart.
  clause->FWORD = new_fword_cell(relative);
  clause->EFWORD = new_fword_cell(relative);
  set_indic(clause, sym::RESTRIC, true);
  attach_tree(noun, sym::RELCL, clause);  // the noun holds no word after it: the place is free
}

// A clause that the division cut off at "where" right after a noun ("Opens
// a window where you can pick a field to add to the form"): parsed alone it
// is a sentence with "where" for its adverb, which would come out as a
// question word in a sentence of its own. Right after the noun it says what
// is done in the noun's place, a relative clause on the noun, as the
// undivided sentence reads it (필드를 고를 수 있는 창을 엽니다).
// Only the head tree's last chain member is taken: nothing can be left behind
// once the clause moves under the noun. 0 when the chain holds no such clause.
int join_where_clause(ParseNode *tree) {
  ParseNode *clause = tree->next;
  if (clause == nullptr || clause->next != nullptr) return 0;
  if (clause->CAT != sym::SENT || clause->POS != sym::VERB || clause->FUNC != sym::DECL) return 0;
  if (!has_child_role(clause, sym::SUBJ)) return 0;
  ParseNode *where = opening_where(clause);
  if (where == nullptr) return 0;
  int p = where->DINDEX - 1;
  if (p > 0 && dict_is(first(p), ",")) --p;
  // A compound ("a database field") stands at its first word.
  ParseNode *noun = nullptr;
  for (int q = p; q >= 0 && q >= p - 3 && noun == nullptr; --q) {
    noun = find_word_node(q, "", tree);
    if (noun == nullptr && cat(q) != sym::NOUN) return 0;
  }
  if (noun == nullptr || (noun->CAT != sym::NP && noun->CAT != sym::PP) || noun->POS != sym::NOUN || noun->next != nullptr)
    return 0;
  if (has_child_role(noun, sym::RELCL)) return 0;
  if (has_child_after(noun)) return 0;  // the noun's phrase does not end at it
  tree->next = nullptr;
  hang_as_relative_clause(noun, clause, where, sym::MODS, "where");
  return 1;
}

// The phrase "P which" that opens a clause right after a comma ("..., in
// which you can pick a color"): the clause's ADJUNCT whose pronoun is
// "which" with the preposition just before it, or null.
ParseNode *opening_which_phrase(const ParseNode *clause) {
  for (AttrsCell *a = clause->ATTRS; a != nullptr; a = a->next) {
    ParseNode *x = a->child;
    const int p = x->DINDEX;
    if (a->relation != sym::ADJUNCT || x->POS != sym::PRON || !dict_is(first(p), "which") || p < 2) continue;
    if (cat(p - 1) != sym::PREP || !dict_is(first(p - 2), ",")) continue;
    if (subtree_start(clause, 0) == p) return x;
  }
  return nullptr;
}

// A clause that the division cut off at ", P which" after a noun ("Defines a
// range, within which the program finds the year"): parsed alone it is a
// sentence whose adjunct is the pronoun, which comes out as a question word
// (어느 것 안에) in a sentence of its own. It says what happens in, from or
// for the noun, a relative clause on that noun, as "P which" without the
// comma is read (프로그램이 연도를 찾는 범위를 지정합니다); the preposition's
// role is left to the verb of the clause. The chain holds just the two: the
// noun's tree and the clause, in either order (a sentence without a subject
// comes after the clause), or the clause alone hangs on the chain of a node
// of the tree. Returns the tree that heads the chain afterwards.
// The node below the tree that has such a clause, and nothing more, on its
// chain ("The size is a number, for which ..." chains it to the complement).
ParseNode *node_chaining_which_clause(ParseNode *x, int depth) {
  if (depth > 64) return nullptr;  // deeper than any parse
  for (AttrsCell *a = x->ATTRS; a != nullptr; a = a->next) {
    ParseNode *c = a->child;
    if (c->next != nullptr && c->next->next == nullptr && opening_which_phrase(c->next) != nullptr) return c;
    if (ParseNode *r = node_chaining_which_clause(c, depth + 1)) return r;
  }
  return nullptr;
}

ParseNode *join_which_phrase_clause(ParseNode *tree) {
  if (tree == nullptr) return tree;
  ParseNode *clause = nullptr, *host = tree, *before = nullptr;
  if (tree->next == nullptr) {
    before = node_chaining_which_clause(tree, 0);
    if (before != nullptr) clause = before->next;
  } else if (tree->next->next == nullptr) {
    if (opening_which_phrase(tree->next) != nullptr) {
      before = tree;
      clause = tree->next;
    } else if (opening_which_phrase(tree) != nullptr) {
      clause = tree;
      host = tree->next;
    }
  }
  if (clause == nullptr || clause->CAT != sym::SENT || (clause->POS != sym::VERB && clause->POS != sym::CONJ)) return tree;
  if (!has_child_role(clause, sym::SUBJ) && !has_child_role(clause, sym::OBJ)) return tree;
  if (test_indic(clause, sym::QUESFLAG) && sentence_mark == '?') return tree;
  ParseNode *which = opening_which_phrase(clause);
  if (which == nullptr || subtree_start(host, 0) > which->DINDEX) return tree;
  // The noun ends before the comma; a compound stands at its first word.
  // A sentence that ends at its verb with no object ("The dialog opens, in
  // which ...") tells about its subject: 이름을 입력할 수 있는 대화 상자가
  // 열립니다.
  const int p = which->DINDEX - 3;
  ParseNode *noun = nullptr;
  for (int q = p; q >= 0 && q >= p - 3 && noun == nullptr; --q) {
    noun = find_word_node(q, "", host);
    if (noun == host && host->POS == sym::VERB && !has_child_after(host) && !has_child_role(host, sym::OBJ))
      noun = get_child_role(host, sym::SUBJ);
    if (noun == nullptr && cat(q) != sym::NOUN) return tree;
  }
  const ParseNode *preposition = first(which->DINDEX - 1);
  const int place = dict_is(preposition, "in") || dict_is(preposition, "on") || dict_is(preposition, "from");
  // "The meeting ended, after which we went home": after or before a
  // sentence that ends at its verb is after what happened, not a point on
  // its subject (우리가 집에 간 회의).
  if ((dict_is(preposition, "after") || dict_is(preposition, "before")) && noun != nullptr &&
      noun == get_child_role(host, sym::SUBJ) && find_word_node(p, "", host) == host)
    return tree;
  // A point or a bound ("after which", "within which") is the thing the
  // verb acts on, not the place it does so in: "Inserts a mark in the
  // text, after which ..." tells about the mark.
  if (!place && !dict_is(preposition, "for")) {
    while (noun != nullptr && noun->CAT == sym::PP && noun->FUNC == sym::ADJUNCT && noun->PARENT != nullptr &&
           noun->PARENT->POS == sym::NOUN)
      noun = noun->PARENT;
    if (noun != nullptr && noun->PARENT == host && host->POS == sym::VERB && noun->FUNC != sym::OBJ &&
        noun->FUNC != sym::A_NODE && noun->FUNC != sym::SUBJ) {
      ParseNode *object = get_child_role(host, sym::OBJ);
      if (object == nullptr) object = get_child_role(host, sym::A_NODE);  // the object of an idiom
      if (object != nullptr && object->DINDEX < noun->DINDEX) noun = object;
    }
  }
  if (noun == nullptr || (noun->CAT != sym::NP && noun->CAT != sym::PP) || noun->POS != sym::NOUN) return tree;
  if ((noun->next != nullptr && noun->next != clause) || has_child_role(noun, sym::RELCL) || has_child_after(noun))
    return tree;
  // A phrase set off by commas of its own (", in percent, above which") is
  // an aside, not the noun the clause tells about.
  const int start = subtree_start(noun, 0);
  for (int q = start - 1; q >= 0 && q >= start - 2; --q) {
    if (dict_is(first(q), ",")) return tree;
    if (cat(q) != sym::PREP) break;
  }
  if (before != nullptr) before->next = nullptr;
  clause->next = nullptr;
  set_indic(clause, sym::SENTBEGIN, false);
  // In, on or from the noun is its place, as "where" says: a clause that is
  // said apart for its length goes on from there (여기에서 in a software text).
  hang_as_relative_clause(noun, clause, which, sym::ADJUNCT, place ? "where" : "which");
  if (parse_trace != nullptr)
    std::fprintf(parse_trace, "join: the clause after \", %s which\" is a relative clause of %s\n",
                 preposition->DICT, noun->EPRED);
  return host;
}

// A relative clause that an idiom built ("the field which is related to
// the table": be related to A) takes the relative pronoun that opens it for
// the subject or object of its slot, and the clause may be read as the
// question the pronoun can also ask: 어느 것이 ...되는지. The pronoun is the noun the clause
// hangs on, which Korean does not repeat; it goes, and the clause is a plain
// relative clause again (표와 관련되는 필드).
void drop_opening_relative_pronouns(ParseNode *node, int depth) {
  if (depth > 64) return;  // deeper than any parse
  for (ParseNode *x = node; x != nullptr; x = x->next) {
    for (AttrsCell *a = x->ATTRS; a != nullptr; a = a->next) drop_opening_relative_pronouns(a->child, depth + 1);
    if (x->CAT != sym::RLCL || x->FUNC != sym::RELCL || x->POS != sym::VERB || x->PARENT == nullptr) continue;
    if (x->PARENT->POS != sym::NOUN && x->PARENT->POS != sym::PRON) continue;
    for (AttrsCell *a = x->ATTRS; a != nullptr; a = a->next) {
      ParseNode *p = a->child;
      if (a->relation != sym::SUBJ && a->relation != sym::OBJ) continue;
      if (p->POS != sym::PRON || !test_indic(p, sym::RELP) || p->ATTRS != nullptr || p->DINDEX >= x->DINDEX) continue;
      if (!dict_is(first(p->DINDEX), "which") && !dict_is(first(p->DINDEX), "that") &&
          !dict_is(first(p->DINDEX), "who"))
        continue;
      if (subtree_start(x, 0) != p->DINDEX || p->DINDEX <= x->PARENT->DINDEX) continue;
      const int relation = a->relation;
      unlink_child_role(x, p, relation);
      if (x->FWORD == nullptr || x->FWORD->text[0] == '\0') set_fword_and_efword(x, new_fword_cell(p->DICT));
      set_indic(x, sym::QUESFLAG, false);
      set_indic(x, sym::WH, false);
      if (std::strcmp(x->complz, kComplzWhClause) == 0) set_complz(x, "");  // the ending of a question
      // The pronoun tells of the noun right before it ("all fields in the
      // table which is related to ..."), where the idiom hung the clause on
      // the head of the whole phrase: 보고서와 관련된 표의 모든 필드, not 표의
      // 보고서와 관련된 모든 필드.
      ParseNode *nearest = find_word_node(p->DINDEX - 1, "", x->PARENT);
      if (nearest != nullptr && nearest != x->PARENT && nearest->POS == sym::NOUN &&
          (nearest->CAT == sym::NP || nearest->CAT == sym::PP) && !has_child_role(nearest, sym::RELCL)) {
        detach_child(x->PARENT, x);
        attach_tree(nearest, sym::RELCL, x);
      }
      if (parse_trace != nullptr)
        std::fprintf(parse_trace, "join: \"%s\" opening the relative clause of %s is the noun itself\n", p->DICT,
                     x->PARENT->EPRED);
      break;
    }
  }
}

}  // namespace

ParseNode *attach_which_phrase_clause(ParseNode *tree) {
  drop_opening_relative_pronouns(tree, 0);
  return join_which_phrase_clause(tree);
}

void attach_chained_clauses_and_lists(ParseNode *tree) {
  hung_clause_count = 0;
  join_where_clause(tree);
  attach_chained_at(tree, 0);
  // Once the clause becomes a sentence of its own, a piece on the sentence's
  // own chain that starts after it ("to a menu entry, a toolbar, or an
  // event" when the list could not join the clause's noun) is dropped, and
  // so is the tree of a noun that is not the sentence's head tree ("Opens
  // the panel, where you pick a color, the fonts are listed"). English left
  // as written beats lost words, so the clause goes back on its noun's chain.
  for (int i = 0; i < hung_clause_count; ++i) {
    const HungClause &h = hung_clauses[i];
    int lost = !holds_node(tree, h.noun, 0);
    for (const ParseNode *m = tree->next; m != nullptr && !lost; m = m->next)
      lost = subtree_start(m, 0) > h.clause->DINDEX;
    if (lost && h.clause->PARENT == h.noun) unhang_clause(h.noun, h.clause);
  }
}

ParseNode *find_word_node(int position, const char *word, ParseNode *tree) {
  return find_word_node_at(position, word, tree, 0);
}

int last_np_before(int position, char *word, int size, ParseNode *tree) {
  const ParseNode *best = nullptr;
  for (AttrsCell *a = tree != nullptr ? tree->ATTRS : nullptr; a != nullptr; a = a->next) {
    ParseNode *c = a->child;
    if (c == nullptr) continue;
    if (c->CAT == sym::NP) {
      if (c->DINDEX < position) best = c;
    } else if (const ParseNode *n = find_role_cat_descendant(0, sym::NP, c)) {
      if (n->DINDEX < position && (best == nullptr || n->DINDEX > best->DINDEX)) best = n;
    }
  }
  if (best == nullptr) return tree != nullptr ? tree->DINDEX : 0;
  copy_field(word, size, best->DICT);
  return best->DINDEX;
}

}  // namespace vorlam
