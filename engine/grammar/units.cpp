// Division of the chosen sentence tree into translation units: the unit
// table, the division records, the class tests and the handlers of the
// classes, and the driver steps that make the units of a sentence.
#include "engine/grammar/units.h"

#include <cstdio>
#include <cstring>
#include <map>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/chart.h"

namespace vorlam {

// Splits one sentence tree into a table of smaller trees and keeps a linked list of records about
// the divisions. make_clause_units clears the shared state, then divide_sentence walks the tree:
// clause_class picks a class for a node, and the handler of that class copies the parts into
// clause_units through store_division_units. Once units are stored, a second phase walks the table
// entries in turn and may replace one by several smaller ones. What remains of the sentence is
// then pruned and put in front as a unit of its own, and the record ranges are corrected for the
// moved indexes. The unit index, the state flags and running_node_count are globals that one step
// leaves for the next.
ParseNode *clause_units[kClauseUnits];
int clause_unit_index = 0;
ClauseRelation *clause_relation = nullptr;
DivisionState division_state{};
int running_node_count = 0;

int no_conj_translation(ParseNode *, int) { return 0; }
void no_preposition_pass(ParseNode *) {}
// Both hooks start on functions that do nothing, so subordinate_second_conjunct can call through
// its hook without a null test.
ConjTranslationChooser choose_conj_translation_hook = no_conj_translation;
PrepositionResolver resolve_prepositions_hook = no_preposition_pass;

namespace {

ParseNode *division_tree = nullptr;  // the sentence tree of the first phase
ParseNode *walk_root = nullptr;      // the root divide_sentence was last started on in the second phase

constexpr int kMaxSecondPhaseRounds = 64;  // re-divisions of the table; each makes a unit smaller

int is_one_of(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return 1;
  return 0;
}

int epred_is(const ParseNode *n, const char *word) { return std::strcmp(n->EPRED, word) == 0; }

// Not a pure query: the total stays in running_node_count, and has_clause_object and
// ends_in_relative_clause read it later. An extra call between the class tests can change which
// class is found.
int size_of(ParseNode *n) {
  running_node_count = 0;
  return count_nodes(n);
}

ParseNode *last_child(const ParseNode *x) {
  const AttrsCell *c = x->ATTRS;
  if (c == nullptr) return nullptr;
  while (c->next != nullptr) c = c->next;
  return c->child;
}

// The unit that a handler copies: the unit being processed, or the sentence
// tree while the table is empty.
ParseNode *current_unit() {
  if (clause_units[0] == nullptr) return division_tree;
  return clause_units[clause_unit_index];
}

// In the second phase a division at a node below the unit's root would drop
// the rest of the unit; only the classes that copy the whole unit divide there.
int may_divide_below_root(const ParseNode *x) {
  return !division_state.processing_units || x == walk_root;
}

// Unlinks the cell of exactly this child.
void unlink_cell(ParseNode *parent, const ParseNode *child) {
  for (AttrsCell **link = &parent->ATTRS; *link != nullptr; link = &(*link)->next)
    if ((*link)->child == child) {
      *link = (*link)->next;
      return;
    }
}

// A copy of the node without its chain, for a place in another tree.
ParseNode *copy_without_chain(const ParseNode *n) {
  ParseNode *c = copy_parse_tree(n);
  c->next = nullptr;
  return c;
}

// Every child of x that the handler did not place goes into entry 0, so no
// word of the coordination is lost.
void attach_other_children(ParseNode *x, ParseNode *entry0, const ParseNode *except) {
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    ParseNode *ch = c->child;
    if (ch == except || ch->FUNC == sym::CMODS) continue;
    if (is_made_node(ch) && ch->FUNC == sym::MODS) continue;  // a connective: prepended instead
    ParseNode *copy = copy_parse_tree(ch);
    // The whole chain behind the child is attached, each member under the role of the chain's
    // first node.
    attach_chain_as(entry0, ch->FUNC, copy);
  }
}

struct UnitList {
  ParseNode *entries[kClauseUnits];
  int count;
  int overflow;  // more entries than the list holds: the division is not made
};

// The entry after the last one is kept null because store_division_units counts up to it.
// kMaxUnits therefore has to stay below kClauseUnits.
void add_entry(UnitList &list, ParseNode *unit) {
  if (list.count >= kMaxUnits) {
    list.overflow = 1;
    return;
  }
  list.entries[list.count++] = unit;
  list.entries[list.count] = nullptr;
}

// An overflowed list is dropped whole: storing only the entries that fitted would lose the words
// of the others.
void store_list(UnitList &list, int position, ClauseRelation *record) {
  if (list.overflow || list.count == 0) return;
  store_division_units(list.entries, position, record);
}

// ---- the handlers ----

void split_coordinated_predicates(ParseNode *x, ClauseRelation *record) {
  if (!may_divide_below_root(x)) return;
  ParseNode *s = get_child_role(x, sym::SUBJ);
  int subject_role = sym::SUBJ;
  // A passive with no SUBJ child keeps its subject in OBJ. It is handed to the first unit as OBJ2,
  // so that it does not take the OBJ role there.
  if (s == nullptr && test_indic(x, sym::PASSIV)) {
    s = get_child_role(x, sym::OBJ);
    subject_role = sym::OBJ2;
  }
  ParseNode *m = get_child_role(x, sym::MODS);
  UnitList list{};
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    if (c->child->FUNC != sym::CMODS) continue;
    ParseNode *entry = copy_without_chain(c->child);
    entry->FUNC = sym::DECL;
    entry->CAT = sym::SENT;
    add_entry(list, entry);
  }
  if (list.count == 0 || list.overflow) return;
  ParseNode *entry0 = list.entries[0];
  if (s != nullptr) attach_chain_as(entry0, subject_role, copy_parse_tree(s));
  attach_other_children(x, entry0, s);
  // A made MODS child is a connective from an earlier division of this unit. It is rebuilt with
  // the same word and the same source position. This comes after the other children are attached,
  // because prepend_connective looks at the full child list to choose where the connective goes.
  if (m != nullptr && is_made_node(m)) prepend_connective(entry0, m->EPRED, m->end);
  // Passing the position of x lets the made connectives answer for the conjunction, which is no
  // longer a node in any of these units. With three members the two connectives carry the same
  // position, and count_positions users count it once.
  for (int i = 1; i < list.count; ++i) prepend_connective(list.entries[i], x->EPRED, x->DINDEX);
  store_list(list, x->DINDEX, record);
}

// Like the predicate split, but the members are full sentences, so no subject is shared out and
// their CAT is kept.
void split_coordinated_sentences(ParseNode *x, ClauseRelation *record) {
  if (x->PRED == nullptr || !may_divide_below_root(x)) return;
  UnitList list{};
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    if (c->child->FUNC != sym::CMODS) continue;
    ParseNode *entry = copy_without_chain(c->child);
    entry->FUNC = sym::DECL;
    add_entry(list, entry);
  }
  if (list.count == 0 || list.overflow) return;
  for (int i = 1; i < list.count; ++i) {
    const ParseNode *mods = get_child_role(list.entries[i], sym::MODS);
    // A member that already opens with "so" keeps it; adding the conjunction would give it two
    // connectives.
    if (mods == nullptr || !epred_is(mods, "so")) prepend_connective(list.entries[i], x->EPRED, x->DINDEX);
  }
  attach_other_children(x, list.entries[0], nullptr);
  store_list(list, x->DINDEX, record);
}

// Shared by the class test and the handler, so class 5 is chosen only when there is a clause to
// split off. The position test leaves a clause that stands before its head in place.
int splits_as_adverbial(const ParseNode *x, const ParseNode *c) {
  return c->FUNC == sym::ADVCL && c->CAT == sym::SUBCL && (c->POS == sym::VERB || c->POS == sym::CONJ) &&
         c->DINDEX > x->DINDEX && is_adverbial_wh_clause(c);
}

// The first entry is x without the split clauses, and each clause follows as its own sentence.
// With two such clauses after the head the list has three entries.
void split_adverbial_clause(ParseNode *x, ClauseRelation *record) {
  if (!may_divide_below_root(x)) return;
  UnitList list{};
  ParseNode *entry0 = copy_without_chain(x);
  entry0->FUNC = sym::DECL;
  add_entry(list, entry0);
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    if (!splits_as_adverbial(x, c->child)) continue;
    ParseNode *entry = copy_without_chain(c->child);
    entry->FUNC = sym::DECL;
    entry->CAT = sym::SENT;
    entry->FWORD = nullptr;
    if (entry->EFWORD != nullptr) prepend_connective(entry, entry->EFWORD->text);
    add_entry(list, entry);
    // The entry is a copy, so its children are different nodes from those of x and the clause has
    // to be found by position.
    for (AttrsCell *e = entry0->ATTRS; e != nullptr; e = e->next)
      if (e->child->DINDEX == c->child->DINDEX) {
        unlink_cell(entry0, e->child);
        break;
      }
  }
  // Only the main clause is in the list: nothing was split off, and storing it would count as a
  // division.
  if (list.count < 2) return;
  store_list(list, entry0->DINDEX, record);
}

// Decides between the pronouns "he" and "it". A clause without an EFWORD compares as an empty
// string and counts as a thing.
int names_a_person(const ParseNode *clause) {
  const char *w = first_efword_text(clause);
  return std::strcmp(w, "who") == 0 || std::strcmp(w, "whom") == 0;
}

// Inserts the made pronoun after the clause's second child (after its only
// child when it has one), or as its only child.
void insert_gap_pronoun(ParseNode *clause, ParseNode *pronoun) {
  AttrsCell *cell = sent_new<AttrsCell>();
  cell->relation = 0;
  cell->child = pronoun;
  AttrsCell *after = clause->ATTRS;
  // With children A, B, C the pronoun lands between B and C; with A alone it follows A.
  if (after != nullptr && after->next != nullptr) after = after->next;
  if (after == nullptr) {
    clause->ATTRS = cell;
    return;
  }
  cell->next = after->next;
  after->next = cell;
}

// Gives a relative clause cut from its noun a pronoun for the part it lacks. At most one is added:
// an active clause without a subject gets a subject, an active clause with a subject but no object
// gets an object, and a passive with neither OBJ nor OBJ2 gets an OBJ. A passive that has an OBJ
// is left as it is.
void fill_relative_gaps(ParseNode *entry) {
  int mode = 0;
  ParseNode *gap = get_child_role(entry, sym::SUBJ);
  if (test_indic(entry, sym::PASSIV)) {
    mode = 1;
    ParseNode *o = get_child_role(entry, sym::OBJ);
    ParseNode *o2 = get_child_role(entry, sym::OBJ2);
    if (o != nullptr && o2 != nullptr) {
      gap = o2;
      mode = 2;
    } else if (o != nullptr) {
      gap = o;
    } else if (o2 == nullptr) {
      mode = 3;
    }
  }
  const int person = names_a_person(entry);
  if (gap == nullptr || mode == 3) {
    const int func = mode == 2 ? sym::OBJ2 : mode == 0 ? sym::SUBJ : sym::OBJ;
    ParseNode *p = make_pronoun_node(func, person, 1);
    p->PARENT = entry;
    insert_gap_pronoun(entry, p);
  }
  // gap is not updated when the step above inserts a subject, so a clause that just received one
  // does not receive an object as well.
  if (get_child_role(entry, sym::OBJ) == nullptr && !test_indic(entry, sym::PASSIV) && gap != nullptr) {
    ParseNode *o = make_pronoun_node(sym::OBJ, person, sym::EMPTY_RELATION);
    o->PARENT = entry;
    put_first_child(entry, o, sym::OBJ);
  }
}

// Copies the whole current unit rather than x, so it may divide at a node below the unit's root.
// Each relative clause is cut out of that copy and becomes a following unit.
void split_relative_clause(ParseNode *x, ClauseRelation *record) {
  ParseNode *unit = current_unit();
  if (unit == nullptr) return;
  UnitList list{};
  ParseNode *entry0 = copy_without_chain(unit);
  entry0->FUNC = sym::DECL;
  add_entry(list, entry0);
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    if (c->child->FUNC != sym::RELCL) continue;
    ParseNode *entry = copy_without_chain(c->child);
    // One clause without the mark or the word gives up the division of all of them; the entries
    // built so far are just dropped.
    if (!test_indic(entry, sym::COMMOD) || entry->EFWORD == nullptr) return;  // nothing stored
    int given = 0;
    if (is_adverbial_wh_clause(entry)) {
      prepend_connective(entry, first_efword_text(entry));
      given = 1;
    } else if (is_bare_relative_clause(entry)) {
      // The gap is filled before the connective is added, so that the connective still ends up
      // first and is not counted among the children by insert_gap_pronoun.
      fill_relative_gaps(entry);
      prepend_connective(entry, "and1");
      given = 1;
    }
    if (!given) prepend_connective(entry, "and1");
    // These two are reset only now, because is_bare_relative_clause tests both of them.
    entry->FUNC = sym::DECL;
    entry->FWORD = nullptr;
    // Cut by position, since entry0 is a copy and does not contain the node c->child itself.
    cut_from_position(entry0, c->child->DINDEX);
    add_entry(list, entry);
  }
  if (list.count < 2) return;
  store_list(list, entry0->DINDEX, record);
}

// Stores no unit. It changes x in place: the second conjunct moves below the first, which becomes
// a sentence without a parent. In the first phase the walk then goes on into the changed children,
// so the first conjunct can still be divided with its new clause.
void subordinate_second_conjunct(ParseNode *x) {
  const AttrsCell *first = x->ATTRS;
  if (first == nullptr || first->next == nullptr) return;
  ParseNode *second = first->next->child;
  if (second->FUNC != sym::ADVCL || second->CAT != sym::SUBCL) return;  // no second clause to subordinate
  ParseNode *c2 = copy_parse_tree(second);
  // Called while x still has both conjuncts in their places; after the next steps the second one
  // is gone from its list.
  choose_conj_translation_hook(x, 1);
  ParseNode *head = first->child;
  own_attrs(head);
  put_first_child(head, c2, 0);
  c2->PARENT = head;
  unlink_cell(x, second);
  head->FUNC = sym::DECL;
  head->CAT = sym::SENT;
  head->PARENT = nullptr;
}

// Each passive participle becomes a sentence with a made "it" as subject, and is cut out of a copy
// of the current unit. No connective is added. Like the relative split, it may divide below the
// unit's root.
void split_passive_participle(ParseNode *x, ClauseRelation *record) {
  ParseNode *unit = current_unit();
  if (x->PRED == nullptr || unit == nullptr) return;
  UnitList list{};
  ParseNode *entry0 = copy_without_chain(unit);
  add_entry(list, entry0);
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *ch = c->child;
    if (ch->CAT != sym::PASTP || ch->POS != sym::VERB || !test_indic(ch, sym::COMMOD) ||
        !test_indic(ch, sym::PASSIV))
      continue;
    ParseNode *entry = copy_without_chain(ch);
    entry->CAT = sym::SENT;
    entry->FUNC = sym::DECL;
    ParseNode *subject = make_pronoun_node(sym::SUBJ, 0, sym::EMPTY_RELATION);
    subject->PARENT = entry;
    put_first_child(entry, subject, sym::SUBJ);
    cut_from_position(entry0, ch->DINDEX);
    add_entry(list, entry);
  }
  if (list.count < 2) return;
  store_list(list, entry0->DINDEX, record);
}

// ---- the class tests ----

int advcl_when_before(ParseNode *x) {
  if (size_of(x) < 15) return 0;
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *ch = c->child;
    if (ch->CAT != sym::SUBCL || ch->POS != sym::VERB || ch->FUNC != sym::ADVCL) continue;
    if (ch->EFWORD != nullptr && std::strcmp(ch->EFWORD->text, "when") != 0) return 0;
    if (ch->DINDEX < x->DINDEX) return 1;
  }
  return 0;
}

int has_adverbial_after(const ParseNode *x) {
  for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next)
    if (splits_as_adverbial(x, c->child)) return 1;
  return 0;
}

namespace {

// "The upper rows hold the names, and the lower rows hold the sizes": two
// statements under "and", "but" or "so", each with its own verb, which a
// translator says as one sentence with -고, -지만 or -(으)므로 (포함하고,
// 분할할 수 있지만, 더해지므로), the tense and the negation of the first
// kept on its own verb. Cut apart they became two sentences, the second
// opening with 그리고, 그러나 or 그래서. A longer run of statements is still
// cut: one sentence would run on.
int is_statement_pair(const ParseNode *x) {
  if (!epred_is(x, "and") && !epred_is(x, "but") && !epred_is(x, "so")) return 0;
  int members = 0;
  for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *m = c->child;
    if (m->FUNC != sym::CMODS) continue;
    if (m->CAT != sym::SENT || !is_one_of(m->POS, {sym::VERB, sym::ADJ, sym::CONJ})) return 0;
    ++members;
  }
  return members == 2;
}

}  // namespace

// The result depends on the order of the children. The first sentence member that is reached
// decides, so a short child standing after it is not measured.
int coordinates_sentences(ParseNode *x) {
  if (epred_is(x, "so_that")) return 0;
  // Only pairs in a full sentence are kept together; a pair inside a relative clause goes on to
  // the tests below.
  if (x->CAT == sym::SENT && x->POS == sym::CONJ && is_statement_pair(x)) return 0;
  if (!is_one_of(x->CAT, {sym::SENT, sym::RLCL}) || x->POS != sym::CONJ ||
      !is_one_of(x->FUNC, {sym::DECL, sym::CMODS, sym::RELCL}))
    return 0;
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    const int n = size_of(c->child);
    // A child of fewer than 5 nodes blocks the division unless x carries COMMOD or the word is
    // "so". This covers children of any role, so a four-node child before the first member is
    // enough.
    if (!test_indic(x, sym::COMMOD) && n < 5 && !epred_is(x, "so")) return 0;
    if (c->child->CAT == sym::SENT && c->child->FUNC == sym::CMODS) return 1;
  }
  return 0;
}

// A hit keeps the node undivided. It starts from the count the previous test left behind and
// measures children only while that is below 11. Left at 20, no child is measured; left at 9, a
// first child of 8 nodes passes, the next is measured too, and one of 3 nodes ends the test with
// 0.
int has_clause_object(ParseNode *x) {
  int m = running_node_count;
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    if (m < 11) {
      m = size_of(c->child);
      if (m < 7) return 0;
    }
    const ParseNode *ch = c->child;
    if (is_one_of(ch->CAT, {sym::SENT, sym::RLCL, sym::VP}) && is_one_of(ch->POS, {sym::VERB, sym::CONJ}) &&
        is_one_of(ch->FUNC, {sym::SENT_NODE, sym::OBJ, sym::THAT_CLAUSE_NODE}))
      return is_one_of(x->CAT, {sym::SENT, sym::VP, sym::INFCL}) && x->POS == sym::VERB &&
             is_one_of(x->FUNC, {sym::TO_INF_NODE, sym::DECL, sym::CMODS});
  }
  return 0;
}

namespace {

// The most nodes a list of predicates may have and still be said as one
// sentence: longer lists are cut apart as before.
constexpr int kOnePredicateList = 25;

// "Inserts the note, and adds a line", "You can open it and send it": verb
// phrases under "and" or "or" that share one subject (or have none), which a
// translator joins with -고 or -거나 in one sentence; cut apart they became
// two sentences with 그리고 or 또는 and the modal said twice.
int is_predicate_list(const ParseNode *x) {
  return (epred_is(x, "and") || epred_is(x, "or")) && last_listed_predicate(x) != nullptr;
}
}  // namespace

// Trees of up to 9 nodes stay whole. From 10 to 25 nodes a predicate list stays whole as well, and
// from 26 on it may be cut.
int coordinates_predicates(ParseNode *x) {
  const int size = size_of(x);
  if (size <= 9) return 0;
  if (size <= kOnePredicateList && is_predicate_list(x)) return 0;
  if (!is_one_of(x->CAT, {sym::PASTP, sym::SENT, sym::VP, sym::RLCL}) || x->POS != sym::CONJ ||
      !is_one_of(x->FUNC, {sym::PARTCL, sym::RELCL, sym::DECL, sym::CMODS, sym::THAT_CLAUSE_NODE}))
    return 0;
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next)
    if (c->child->CAT == sym::VP && c->child->POS == sym::VERB && c->child->FUNC == sym::CMODS)
      return size_of(c->child) > 4;
  // Only the first verb phrase member is measured above: if it has 4 nodes or fewer the answer is
  // no, however long the others are.
  return 0;
}

// The clause has to be the last child, so that cutting it off leaves no words behind it.
int ends_in_relative_clause(ParseNode *x) {
  if (epred_is(x, "one")) return 0;
  const ParseNode *last = last_child(x);
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    // A count of 9 or more left by the earlier tests is kept; below that the child is measured.
    // For a relative clause at position 4 measured here, 5 nodes are enough and 4 are not.
    if (running_node_count < 9) size_of(c->child);
    const ParseNode *ch = c->child;
    if (ch->CAT == sym::RLCL && ch->FUNC == sym::RELCL && ch == last && test_indic(ch, sym::COMMOD))
      return ch->DINDEX > 5 || running_node_count > 4;
  }
  return 0;
}

// Asked after the two coordination classes, so it receives the conjunctions they turned down, for
// example those that are too short to cut.
int subordinates_conjunct(const ParseNode *x) {
  if (epred_is(x, "so_that") || x->POS != sym::CONJ) return 0;
  for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next)
    if (c->child->POS == sym::VERB && c->child->FUNC == sym::CMODS) return 1;
  return 0;
}

int has_long_pp(const ParseNode *x) {
  for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *ch = c->child;
    if (ch->EFWORD != nullptr && test_indic(ch, sym::COMMOD) && ch->CAT == sym::PP && ch->POS == sym::NOUN &&
        reaches_before_end(ch))
      return 1;
  }
  return 0;
}

// Uses the same four conditions as split_passive_participle. Change both together, or the class is
// chosen and the handler finds nothing to split.
int has_passive_participle(const ParseNode *x) {
  for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *ch = c->child;
    if (ch->CAT == sym::PASTP && ch->POS == sym::VERB && test_indic(ch, sym::COMMOD) && test_indic(ch, sym::PASSIV))
      return 1;
  }
  return 0;
}

struct ConnectiveEntry {
  const char *word;
  const char *literal;
};
// Searched from the top by connective_literal. "and1" is the word that split_relative_clause puts
// on a clause that has no adverbial word, and it has its own literal apart from "and".
const ConnectiveEntry kConnectives[] = {
    {"where", kUnitConnWhere},   {"even_if", kUnitConnEvenIf},      {"even_though", kUnitConnAlthough},
    {"unless", kUnitConnUnless}, {"after", kUnitConnAfter},         {"when", kUnitConnWhen},
    {"while", kUnitConnWhen},    {"as", kUnitConnAs},               {"if", kUnitConnIf},
    {"until", kUnitConnUntil},   {"once", kUnitConnOnce},           {"and", kUnitConnAnd},
    {"and1", kUnitConnAnd1},     {"but", kUnitConnBut},             {"or", kUnitConnOr},
    {"before", kUnitConnBefore}, {"because", kUnitConnBecause},     {"so_that", kUnitConnSo},
    {"so", kUnitConnSo},         {"although", kUnitConnAlthough},   {"though", kUnitConnAlthough},
};

// Real nodes are counted under their own position, made nodes under the source position they stand
// for, if they have one. Chains are followed at each level; a node linked to itself ends its
// chain, and the depth limit stops a runaway descent.
void count_positions(const ParseNode *n, std::map<int, int> &real, std::map<int, int> &made, int depth) {
  if (n == nullptr || depth > 200) return;
  for (const ParseNode *m = n; m != nullptr; m = m->next == m ? nullptr : m->next) {
    if (!is_made_node(m)) real[m->DINDEX]++;
    else if (m->end >= 0) made[m->end]++;
    for (const AttrsCell *c = m->ATTRS; c != nullptr; c = c->next) count_positions(c->child, real, made, depth + 1);
  }
}

// The word positions other units hold, for pruning the rest of the sentence.
std::map<int, int> held_positions() {
  std::map<int, int> real, made;
  for (int i = 0; i < kClauseUnits && clause_units[i] != nullptr; ++i) count_positions(clause_units[i], real, made, 0);
  for (const auto &[p, n] : made)
    if (real[p] == 0) real[p] = 1;
  return real;
}

// Removes, leaves first, the nodes whose position is still held; a node
// that keeps a child stays.
void prune_node(ParseNode *n, std::map<int, int> &held) {
  for (AttrsCell **link = &n->ATTRS; *link != nullptr;) {
    ParseNode *ch = (*link)->child;
    prune_node(ch, held);
    auto it = held.find(ch->DINDEX);
    if (!is_made_node(ch) && ch->ATTRS == nullptr && ch->next == nullptr && it != held.end() && it->second > 0) {
      it->second--;
      *link = (*link)->next;
      continue;
    }
    link = &(*link)->next;
  }
}

// Tests the children and not n itself, so the root of a tree is not found by its own position. The
// parent is set to the node whose list holds the match, which the callers need to unlink it.
ParseNode *find_at_position(ParseNode *n, int position, ParseNode **parent, int depth) {
  if (depth > 200) return nullptr;
  for (AttrsCell *c = n->ATTRS; c != nullptr; c = c->next) {
    if (c->child->DINDEX == position && !is_made_node(c->child)) {
      *parent = n;
      return c->child;
    }
    if (ParseNode *f = find_at_position(c->child, position, parent, depth + 1)) return f;
  }
  if (n->next != nullptr && n->next != n) return find_at_position(n->next, position, parent, depth + 1);
  return nullptr;
}

// Leaves the table as if no division had been tried: the copied sentence is the single unit, under
// class 100.
void reset_to_undivided(ParseNode *root) {
  clear_clause_units();
  clause_units[0] = copy_parse_tree(root);
  ClauseRelation *r = new_clause_relation();
  r->clause_class = 100;
  r->last_unit = 1;
  clause_relation = r;
}

}  // namespace

// ---- the table and the records ----

void clear_clause_units() {
  for (ParseNode *&u : clause_units) u = nullptr;
  clause_unit_index = 0;
  clause_relation = nullptr;
  division_state = DivisionState{};
  running_node_count = 0;
  division_tree = walk_root = nullptr;
}

int count_units() {
  int n = 0;
  while (n < kClauseUnits && clause_units[n] != nullptr) ++n;
  return n;
}

ClauseRelation *new_clause_relation() { return sent_new<ClauseRelation>(); }

// Records stand in the order of the divisions. fix_clause_relation_ranges relies on this when it
// works backwards from the last one.
void append_clause_relation(ClauseRelation *record) {
  record->next = nullptr;
  if (clause_relation == nullptr) {
    record->prev = nullptr;
    clause_relation = record;
    return;
  }
  ClauseRelation *last = clause_relation;
  while (last->next != nullptr) last = last->next;
  last->next = record;
  record->prev = last;
}

int unit_index_at(int position) {
  for (int i = 0; i < kClauseUnits && clause_units[i] != nullptr; ++i)
    if (clause_units[i]->DINDEX == position) return i;
  return kNoUnit;
}

// The unit at slot is replaced, so n units need only n - 1 new places. With 3 units, slot 1 and n
// = 3, unit 2 moves to place 4, places 1 to 3 are free for the new units and the table ends with
// 5. Moving from the end keeps a unit from being overwritten before it is moved.
int make_room_for_units(int n, int slot) {
  const int filled = count_units();
  if (n < 1 || filled - 1 + n > kMaxUnits) return 0;
  for (int i = filled - 1; i > slot; --i) clause_units[i + n - 1] = copy_parse_tree(clause_units[i]);
  return 1;
}

// Into an empty table the units go from place 0; otherwise they replace the current unit. On any
// refusal the table, the record and the flags stay as they were, so the caller sees no division.
int store_division_units(ParseNode *const *units, int position, ClauseRelation *record) {
  int n = 0;
  while (n < kClauseUnits && units[n] != nullptr) ++n;
  if (n == 0) return 0;
  int slot = 0;
  if (clause_units[0] == nullptr) {
    if (n > kMaxUnits) return 0;
  } else {
    slot = clause_unit_index;
    // A handler may only replace the unit it was started on, and the root position is how the two
    // are matched.
    if (slot < 0 || slot >= kClauseUnits || clause_units[slot] == nullptr || clause_units[slot]->DINDEX != position) {
      std::fputs("Division Error\n", stderr);
      return 0;
    }
    if (!make_room_for_units(n, slot)) return 0;  // the table is full: no division
  }
  for (int i = 0; i < n; ++i) clause_units[slot + i] = copy_parse_tree(units[i]);
  if (record != nullptr) {
    record->first_unit = slot;
    record->last_unit = slot + n - 1;
  }
  // unit_stored sends divide_sentence into its second phase; unit_divided tells it that the tree
  // it is walking has been replaced.
  division_state.unit_stored = division_state.unit_divided = 1;
  return 1;
}

// A record holds the indexes of the moment it was made, and a later division of one of its units
// makes that unit a range. Going backwards, each record is widened by the span of the next. If a
// record has units 0 and 1 and the next divides unit 0 into 0 and 1, the first range becomes 0 to
// 1 and the last unit moves to 2. If the next divides unit 1 into 1 and 2, the last range becomes
// 1 to 2.
void fix_clause_relation_ranges() {
  ClauseRelation *last = clause_relation;
  if (last == nullptr) return;
  while (last->next != nullptr) last = last->next;
  last->first_start = last->first_end = last->first_unit;
  last->last_start = last->last_end = last->last_unit;
  for (ClauseRelation *r = last->prev; r != nullptr; r = r->prev) {
    const ClauseRelation *q = r->next;
    const int a = q->first_start;
    const int d = q->last_end - a;
    if (r->first_unit == a) {
      r->first_start = a;
      r->first_end = a + d;
      r->last_start = r->last_end = r->last_unit + d;
    } else if (r->last_unit == a) {
      r->first_start = r->first_end = r->first_unit;
      r->last_start = a;
      r->last_end = a + d;
    }
  }
}

// Needed after prepend_clause_unit, which moves every unit up by one place.
int shift_clause_relation_ranges() {
  for (ClauseRelation *r = clause_relation; r != nullptr; r = r->next) {
    r->first_unit++;
    r->last_unit++;
    r->first_start++;
    r->first_end++;
    r->last_start++;
    r->last_end++;
  }
  return 1;
}

// ---- division ----

void divide_sentence(ParseNode *node) {
  for (ParseNode *m = node; m != nullptr; m = m->next == m ? nullptr : m->next) {
    if (division_state.unit_stored && !division_state.processing_units) {
      int rounds = 0;
      while (clause_unit_index < kClauseUnits && clause_units[clause_unit_index] != nullptr &&
             rounds++ < kMaxSecondPhaseRounds) {
        ParseNode *unit = clause_units[clause_unit_index];
        const int before = size_of(unit);
        // Set before the recursive call, which would otherwise start this loop again.
        division_state.processing_units = 1;
        division_state.unit_divided = 0;
        walk_root = unit;
        divide_sentence(unit);
        // A unit divided into no smaller first unit would be divided forever.
        if (!division_state.unit_divided || size_of(clause_units[clause_unit_index]) >= before) ++clause_unit_index;
      }
      division_state.division_finished = 1;
      return;
    }
    classify_and_divide(m);
    if (division_state.processing_units && division_state.unit_divided) return;  // the unit was replaced
    for (AttrsCell *c = m->ATTRS; c != nullptr; c = c->next) {
      divide_sentence(c->child);
      if (division_state.division_finished) return;
      // The children still to come belong to the tree that was replaced in the table; dividing
      // them would act on the old copy.
      if (division_state.processing_units && division_state.unit_divided) return;
    }
  }
}

// The handler gets the record before it is linked in, and store_division_units fills in its unit
// range.
void classify_and_divide(ParseNode *node) {
  size_of(node);
  const int k = clause_class(node);
  if (k == 0) return;
  ClauseRelation *record = new_clause_relation();
  record->clause_class = k;
  divide_by_class(node, k, record);
  append_clause_relation(record);
}

// The order is part of the rule. A test that returns 0 here protects the node from all the later
// classes, and some tests read the node count the earlier ones left, so moving a line can change
// results elsewhere.
int clause_class(ParseNode *x) {
  if (advcl_when_before(x)) return 0;
  if (has_adverbial_after(x)) return 5;
  if (coordinates_sentences(x)) return 4;
  if (has_clause_object(x)) return 0;
  if (coordinates_predicates(x)) return 2;
  if (ends_in_relative_clause(x)) return 6;
  if (subordinates_conjunct(x)) return 8;
  if (has_long_pp(x)) return 0;
  if (has_passive_participle(x)) return 10;
  return 0;
}

void divide_by_class(ParseNode *node, int k, ClauseRelation *record) {
  switch (k) {
    case 2: split_coordinated_predicates(node, record); break;
    case 4: split_coordinated_sentences(node, record); break;
    case 5: split_adverbial_clause(node, record); break;
    case 6: split_relative_clause(node, record); break;
    case 8: subordinate_second_conjunct(node); break;
    case 10: split_passive_participle(node, record); break;
    default: break;
  }
}

void make_clause_units(ParseNode *root) {
  clear_clause_units();
  if (root == nullptr) return;
  // Questions are not divided; they go straight to the single-unit case below.
  if (!test_indic(root, sym::QUESFLAG)) {
    division_tree = root;
    divide_sentence(root);
    if (clause_units[0] != nullptr) {
      // What the first unit did not take is found on a copy of the sentence: its node is cut out,
      // then the words other units hold are pruned. Children that remain become a new unit in
      // front.
      ParseNode *rest = cut_at_first_unit(copy_parse_tree(root));
      // Must come before the shift, which moves the start and end fields set here along with the
      // unit indexes.
      fix_clause_relation_ranges();
      if (rest != nullptr) {
        prune_held_nodes(rest);
        if (rest->ATTRS != nullptr) {
          if (prepend_clause_unit(rest)) shift_clause_relation_ranges();
          else reset_to_undivided(root);  // no room for the rest: its words would be lost
        }
      }
    }
  }
  if (clause_units[0] == nullptr) reset_to_undivided(root);
  for (int i = 0; i < kClauseUnits && clause_units[i] != nullptr; ++i) {
    // The current unit index is set to match the unit that is passed on.
    clause_unit_index = i;
    divide_clause_chains(clause_units[i]);
  }
}

// ---- tree operations ----

ParseNode *cut_at_first_unit(ParseNode *tree) {
  if (tree == nullptr || clause_units[0] == nullptr) return tree;
  const int p = clause_units[0]->DINDEX;
  division_state.cut_done = division_state.descended = 0;
  if (tree->DINDEX == p && tree->PARENT == nullptr) {
    division_state.cut_done = 1;
    return nullptr;
  }
  division_state.descended = 1;
  ParseNode *parent = nullptr;
  if (ParseNode *n = find_at_position(tree, p, &parent, 0)) {
    own_attrs(parent);
    unlink_cell(parent, n);
    division_state.cut_done = 1;
  }
  return tree;
}

void prune_held_nodes(ParseNode *tree) {
  std::map<int, int> held = held_positions();
  prune_node(tree, held);
}

// Copies from the end so that no unit is overwritten. A full table is refused and left unchanged,
// and make_clause_units then falls back to the undivided sentence.
int prepend_clause_unit(ParseNode *tree) {
  const int filled = count_units();
  if (filled >= kMaxUnits) return 0;
  for (int i = filled - 1; i >= 0; --i) clause_units[i + 1] = copy_parse_tree(clause_units[i]);
  clause_units[0] = copy_parse_tree(tree);
  return 1;
}

const char *connective_literal(const char *word) {
  if (field_code == kFieldComputer && std::strcmp(word, "where") == 0) return kUnitConnWhereOnScreen;
  for (const ConnectiveEntry &e : kConnectives)
    if (std::strcmp(e.word, word) == 0) return e.literal;
  // A word that is not in the table is joined as "and".
  return kUnitConnAnd;
}

void prepend_connective(ParseNode *unit, const char *word, int stands_for) {
  ParseNode *n = new_made_node(sym::AVP, sym::ADV, sym::MODS, 0);
  set_epred(n, word);
  n->PRED = new_pred_cell(connective_literal(word));
  // The source position this connective answers for. count_positions reads it, and a negative
  // value means that it stands for no word.
  n->end = stands_for;
  // The place goes first, as every connective does: a list object that
  // Korean brings forward would otherwise come before it (이름, 폴더 및
  // 드라이브를 여기에서 입력할 수 있습니다).
  if (std::strcmp(word, "where") == 0) set_indic(n, sym::SENTBEGIN, true);
  // A unit of joined verbs opens with its first verb: the connective goes
  // there, or it would come out between the verbs (열고 그리고 선택하십시오).
  // Where the verbs share a word of the unit's own (their object), that
  // word comes first and the connective stays on the unit.
  int verbs_only = unit->POS == sym::CONJ && unit->ATTRS != nullptr;
  for (const AttrsCell *c = unit->ATTRS; c != nullptr && verbs_only; c = c->next)
    verbs_only = c->child->POS == sym::VERB;
  put_first_child(verbs_only ? unit->ATTRS->child : unit, n, 0);
}

// Ignores word positions and does not set the child's PARENT or FUNC; callers that need them set
// them.
void put_first_child(ParseNode *parent, ParseNode *child, int relation) {
  AttrsCell *cell = sent_new<AttrsCell>();
  cell->relation = relation;
  cell->child = child;
  cell->next = parent->ATTRS;
  parent->ATTRS = cell;
}

int attach_chain_as(ParseNode *parent, int role, ParseNode *node) {
  ParseNode *m = node;
  while (m != nullptr) {
    // Read before the link is cleared, or the rest of the chain would be lost. A null node
    // attaches nothing.
    ParseNode *following = m->next == m ? nullptr : m->next;
    m->next = nullptr;  // each member is a child now, not a chain link as well
    insert_child_replacing(parent, m);
    m->FUNC = role;
    m->PARENT = parent;
    m = following;
  }
  return 1;
}

namespace {
int holds_position(const ParseNode *n, int position) {
  for (const AttrsCell *c = n->ATTRS; c != nullptr; c = c->next)
    if (c->child->DINDEX == position && !is_made_node(c->child)) return 1;
  return 0;
}
}  // namespace

// Keeps the children in order of position and avoids holding a word twice. With children at 2, 5
// and 9, a real node at 5 replaces the old one and returns 0; one at 7 goes between 5 and 9 and
// returns 1. If the node at 7 has a direct child at 9, it replaces the 9. Made nodes replace
// nothing and go before a node at the same position.
int insert_child_replacing(ParseNode *parent, ParseNode *child) {
  const int made = is_made_node(child);
  AttrsCell **link = &parent->ATTRS;
  for (; *link != nullptr; link = &(*link)->next) {
    ParseNode *there = (*link)->child;
    const int real_pair = !made && !is_made_node(there);
    if (real_pair && (there->DINDEX == child->DINDEX || holds_position(child, there->DINDEX))) {
      (*link)->child = child;
      return 0;
    }
    if (there->DINDEX > child->DINDEX || (made && there->DINDEX == child->DINDEX)) break;
  }
  AttrsCell *cell = sent_new<AttrsCell>();
  cell->relation = 0;
  cell->child = child;
  cell->next = *link;
  *link = cell;
  return 1;
}

// Does nothing if the position is missing or is that of the root.
void cut_from_position(ParseNode *tree, int position) {
  ParseNode *parent = nullptr;
  if (ParseNode *n = find_at_position(tree, position, &parent, 0)) {
    own_attrs(parent);
    unlink_cell(parent, n);
  }
}

// Adds to the running total instead of starting from zero, so size_of resets it first. Chain
// members are not counted, only children.
int count_nodes(ParseNode *node) {
  if (node == nullptr) return running_node_count;
  running_node_count++;
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) count_nodes(c->child);
  return running_node_count;
}

ParseNode *new_made_node(int cat, int pos, int func, int position) {
  ParseNode *n = new_parse_node();
  n->CAT = cat;
  n->POS = pos;
  n->FUNC = func;
  n->DINDEX = position;
  // This code is what is_made_node tests, and it keeps the node out of the counts of real words.
  n->rule_code = kMadeNodeRule;
  return n;
}

int is_made_node(const ParseNode *node) { return node != nullptr && node->rule_code == kMadeNodeRule; }

ParseNode *make_pronoun_node(int func, int person, int position) {
  ParseNode *n = new_made_node(sym::NP, sym::NOUN, func, position);
  set_epred(n, person ? "he" : "it");
  n->PRED = new_pred_cell(person ? kUnitPersonPronoun : kUnitThingPronoun);
  if (person) set_indic(n, sym::HUMAN, true);
  return n;
}

// ---- the tests ----

const char *first_efword_text(const ParseNode *node) { return node->EFWORD != nullptr ? node->EFWORD->text : ""; }

int is_adverbial_wh_clause(const ParseNode *n) {
  if (!test_indic(n, sym::COMMOD) || n->EFWORD == nullptr) return 0;
  const char *w = n->EFWORD->text;
  return std::strcmp(w, "where") == 0 || std::strcmp(w, "when") == 0 || std::strcmp(w, "while") == 0 ||
         std::strcmp(w, "so_that") == 0;
}

int is_bare_relative_clause(const ParseNode *n) {
  return test_indic(n, sym::COMMOD) && n->FUNC == sym::RELCL && (n->FWORD == nullptr || n->FWORD->text[0] == '\0');
}

int is_wh_head(const ParseNode *n) {
  return epred_is(n, "who") || epred_is(n, "which") || epred_is(n, "when") || epred_is(n, "where");
}

// The limit works out as a position of at most chart_last_vertex - 4: with a last vertex of 12, a
// node at 8 counts and one at 9 does not. A made node is passed over, but its children are still
// looked at.
int reaches_before_end(const ParseNode *n) {
  if (!is_made_node(n) && n->DINDEX + 2 <= chart_last_vertex - 2) return 1;
  for (const AttrsCell *c = n->ATTRS; c != nullptr; c = c->next)
    if (reaches_before_end(c->child)) return 1;
  return 0;
}

// ---- the check ----

int check_units_hold_words(const ParseNode *tree) {
  std::map<int, int> tree_real, tree_made, unit_real, unit_made;
  count_positions(tree, tree_real, tree_made, 0);
  for (int i = 0; i < kClauseUnits && clause_units[i] != nullptr; ++i)
    count_positions(clause_units[i], unit_real, unit_made, 0);
  for (const auto &[p, n] : tree_real) {
    const int held = unit_real[p] + (unit_made[p] > 0 ? 1 : 0);
    if (held != n) return 0;
  }
  // The other direction: no unit may hold a word the tree lacks. The lookups above add zero
  // entries to unit_real, which is why n is tested.
  for (const auto &[p, n] : unit_real)
    if (n > 0 && tree_real[p] == 0) return 0;
  return 1;
}

}  // namespace vorlam
