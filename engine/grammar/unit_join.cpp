// Joins of chained clauses: a node of a unit whose chain link leads to the
// parse of a following segment. The link code names how the two relate; the
// join action makes the chained clause the unit after the current one
// (usually with a connective and a pronoun subject), or the object of a
// reporting verb in place.
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/pattern_element.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/segments.h"
#include "engine/grammar/units.h"
#include "engine/lexicon/fword.h"
#include "engine/parser/adjunct.h"
#include "engine/parser/lattice.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/preparse.h"

namespace vorlam {

namespace {

constexpr int kFirstReportingVerbs = 19;  // the reporting verbs that take a quoted clause as their object

int has_subject_cell(const ParseNode *n) { return has_child_role(n, sym::SUBJ); }

// The clause's MODS word is itself a clause coordinator: no second "and".
int coordinator_opens(const ParseNode *y) {
  for (const AttrsCell *c = y->ATTRS; c != nullptr; c = c->next)
    if (c->child->FUNC == sym::MODS && !is_made_node(c->child) && lattice_has_feature(c->child->DINDEX, 214))
      return 1;
  return 0;
}

ParseNode *subject_pronoun(ParseNode *clause) {
  ParseNode *p = make_pronoun_node(sym::SUBJ, 0, 0);
  p->PARENT = clause;
  return p;
}

// A made "be" clause with a pronoun subject.
ParseNode *new_be_clause(int person) {
  ParseNode *s = new_made_node(sym::SENT, sym::VERB, sym::DECL, sym::EMPTY_RELATION);
  set_epred(s, "be");
  ParseNode *subject = make_pronoun_node(sym::SUBJ, person, 0);
  subject->PARENT = s;
  put_first_child(s, subject, 0);
  return s;
}

void append_child(ParseNode *parent, ParseNode *child) {
  AttrsCell *cell = sent_new<AttrsCell>();
  cell->child = child;
  AttrsCell **link = &parent->ATTRS;
  while (*link != nullptr) link = &(*link)->next;
  *link = cell;
  child->PARENT = parent;
}

// A verb phrase without a subject after a clause: it says more of what the
// clause is about ("it"), or, after an instruction, it is the next
// instruction ("Select it, and then click Remove": no subject, an imperative).
// The link may hang on a word inside the instruction ("Click an icon, then
// click OK" links at "icon"), so the unit's own clause decides as well. A
// passive phrase is never an instruction: it tells what happens to the thing
// ("..., and is saved when you close it": 저장됩니다, not 저장되십시오).
int is_passive_phrase(const ParseNode *y) {
  if (y->POS == sym::CONJ)
    if (const ParseNode *m = get_child_role(y, sym::CMODS)) y = m;
  return test_indic(y, sym::PASSIV);
}

// The unit before the clause is only the front part of one sentence, a
// condition or a place that the clause completes ("If you omit the path,
// the tool searches ...", "In the list, pick a name"): the two are said
// in one run, with no connective between (생략하면 도구가 …, not 생략하면
// 그리고 …).
// A clause of "whether" or "that" is a thing said about, no such part.
int is_leading_part(const ParseNode *unit) {
  if (unit->CAT == sym::SUBCL) {
    const char *word = first_efword_text(unit);
    return std::strcmp(word, "whether") != 0 && std::strcmp(word, "that") != 0;
  }
  return unit->CAT == sym::PP || unit->FUNC == sym::ADVCL;
}

// A bare verb (no subject, no modal, no tense of its own) after a leading
// condition or place is the instruction the sentence gives: "In the list,
// pick a name" (이름을 선택하십시오). One that opens with its own "and" or
// "or" goes on with the clause before instead.
int is_bare_command(const ParseNode *y) {
  return !coordinator_opens(y) && y->POS == sym::VERB && test_indic(y, sym::INFFORM) && !test_indic(y, sym::SGPRES3) &&
         !test_indic(y, sym::MODAL) && !test_indic(y, sym::HAVEAUX) && get_child_role(y, sym::SUBJ) == nullptr;
}

// "The page lets you enter a date": the Korean makes the reader the
// subject of the clause (페이지를 통해 … 입력할 수 있습니다), so a clause
// after it that goes on about the page names its subject again (그것은).
// By now the reader is gone from the tree: the verb ("let", "allow",
// "enable") keeps the infinitive of what the reader does, and its subject
// stands before it as the means (통해).
int makes_reader_subject(const ParseNode *unit) {
  if (get_child_role(unit, sym::TOINF) == nullptr || get_child_role(unit, sym::SUBJ) != nullptr) return 0;
  const ParseNode *means = get_child_role(unit, sym::ADJUNCT);
  if (means == nullptr || means->DINDEX > unit->DINDEX) return 0;
  return std::strcmp(unit->EPRED, "let") == 0 || std::strcmp(unit->EPRED, "allow") == 0 ||
         std::strcmp(unit->EPRED, "enable") == 0;
}

ParseNode *new_clause(ParseNode *y, const ParseNode *host, const ParseNode *unit) {
  ParseNode *e = copy_parse_tree(y);
  const int leading = is_leading_part(unit);
  const int instruction = (host->FUNC == sym::IMPR || unit->FUNC == sym::IMPR || (leading && is_bare_command(y))) &&
                          !is_passive_phrase(y);
  // No subject is made for the clause: the text names none, and Korean
  // goes on about the same topic without one, where a made "it" (그리고
  // 그것은 …) claimed a subject nobody said, next to the clause's own
  // subject at times, and a passive read it as the agent (그것에 의해).
  // Only after a clause whose Korean subject is the reader does the clause
  // name its own again.
  if (!instruction && makes_reader_subject(unit) && get_child_role(y, sym::SUBJ) == nullptr &&
      !is_passive_phrase(y))
    put_first_child(e, subject_pronoun(e), 0);
  if (!leading && !coordinator_opens(y)) prepend_connective(e, "and");
  e->CAT = sym::SENT;
  e->FUNC = instruction ? sym::IMPR : sym::DECL;
  return e;
}

ParseNode *wh_clause(ParseNode *y) {
  ParseNode *e = copy_parse_tree(y);
  if (!is_adverbial_wh_clause(e) && !has_subject_cell(e)) put_first_child(e, subject_pronoun(e), 0);
  char word[kFwordTextSize];
  copy_field(word, first_efword_text(e));
  prepend_connective(e, word);
  e->FUNC = sym::DECL;
  e->CAT = sym::SENT;
  e->FWORD = e->EFWORD = nullptr;
  set_complz(e, "");
  return e;
}

// A sentence adverb that is all its unit holds ("For example, the delay
// that ..."): the phrase after it is what the adverb introduces, said as
// it is (예를 들어 … 지연입니다), with no "and" and no "it" that the text
// does not have.
int is_lone_sentence_adverb(const ParseNode *x) {
  return x->PARENT == nullptr && x->CAT == sym::AVP && x->POS == sym::ADV;
}

ParseNode *copula_clause(ParseNode *y, int bare) {
  const ParseNode *r = get_child_role(y, sym::RELCL);
  const int person = test_indic(y, sym::HUMAN) || (r != nullptr && std::strcmp(first_efword_text(r), "who") == 0);
  ParseNode *s = new_be_clause(person);
  if (bare) s->ATTRS = nullptr;
  if (test_indic(y, sym::NEG)) set_indic(s, sym::NEG, true);
  ParseNode *complement = copy_parse_tree(y);
  s->next = complement->next;  // later chained clauses stay chained, to the new clause
  complement->next = nullptr;
  complement->FUNC = sym::SCOMP;
  append_child(s, complement);
  char text[kFwordWorkSize];
  format_field(text, sizeof text, "[(COMP SCOMP) _<ADJ>]<%s>/%s", kUnitLinkCopula, kFwordEmpty);
  char pattern[kFwordWorkSize];
  copy_field(pattern, text);
  k_struct *k = parse_fword(text);
  if (PatternElement *m = match_node_pattern(pattern, s)) {
    s->PRED = make_pred_list(m, s);
    s->kstruct = k;
    s->meaning_mark = kMeaningFinal;
  } else {
    s->PRED = new_pred_cell(kUnitCopula);  // no pattern: the copula alone, never no predicate
  }
  if (!bare) prepend_connective(s, "and1");
  return s;
}

ParseNode *adjunct_clause(ParseNode *y) {
  ParseNode *s = new_be_clause(0);
  s->PRED = new_pred_cell(kUnitCopula);
  ParseNode *adjunct = copy_parse_tree(y);
  s->next = adjunct->next;
  adjunct->next = nullptr;
  adjunct->FUNC = sym::ADJUNCT;
  append_child(s, adjunct);
  prepend_connective(s, "and");
  resolve_prepositions_hook(s);
  return s;
}

// 1 when the text puts the preposition `word` before the phrase `ch` of
// the verb x: the nearest word read as a preposition, back from the
// phrase's head to the verb.
int preposition_before(const ParseNode *x, const ParseNode *ch, const char *word) {
  for (int q = ch->DINDEX - 1; q > x->DINDEX; --q) {
    if (lattice_best_category(q) != sym::PREP) continue;
    const ParseNode *p = lattice_entry(q, sym::PREP);
    return p != nullptr && std::strcmp(p->DICT, word) == 0;
  }
  return 0;
}

// The child of the clause x that a phrase broken off after it stands in
// for: the last phrase after the verb that the verb's pattern binds with
// the same preposition (an A or B phrase: "gives borders to tables, and to
// frames" has "to frames" for "to tables"; "…, but from the window" stands
// for no "to" phrase), or an adjunct of the same preposition.
const ParseNode *same_preposition_child(const ParseNode *x, const ParseNode *y) {
  if (y->EFWORD == nullptr) return nullptr;
  const ParseNode *found = nullptr;
  for (const AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *ch = c->child;
    if (ch->next != nullptr) return nullptr;  // a chained clause would be said twice
    if (ch->DINDEX < x->DINDEX) continue;
    // The verb's own pattern holds the preposition of its A and B phrases;
    // the text shows which one it was.
    const int bound = (ch->FUNC == sym::A_NODE || ch->FUNC == sym::B_NODE) && ch->EFWORD == nullptr &&
                      preposition_before(x, ch, y->EFWORD->text);
    const int same = ch->FUNC == sym::ADJUNCT && ch->EFWORD != nullptr && std::strcmp(ch->EFWORD->text, y->EFWORD->text) == 0;
    if (bound || same) found = ch;
  }
  return found;
}

// "The tool does not write to the disk, but to the cache": the phrase is
// the same verb said again with the phrase in place of its own (그러나 캐시에
// 씁니다), not "it is" made of it (그것은 캐시에 입니다). The words of the
// phrase that join it (and, but, then) open the clause; after "but" the
// verb is no longer denied, unless the phrase has its own "not". Null when
// x has no child of the phrase's kind.
ParseNode *repeated_verb_clause(const ParseNode *x, ParseNode *y) {
  if (x->POS != sym::VERB || x->CAT != sym::SENT) return nullptr;
  const ParseNode *replaced = same_preposition_child(x, y);
  if (replaced == nullptr) return nullptr;
  ParseNode *phrase = copy_parse_tree(y);
  ParseNode *rest = phrase->next;
  phrase->next = nullptr;
  phrase->FUNC = replaced->FUNC;
  if (replaced->FUNC != sym::ADJUNCT) {
    // The verb's pattern gives the particle of its A or B phrase: the
    // phrase comes as the noun phrase the pattern fills (캐시에, not 캐시에에).
    phrase->CAT = replaced->CAT;
    phrase->FWORD = phrase->EFWORD = nullptr;
  }
  ParseNode *e = copy_parse_node(x);
  e->ATTRS = nullptr;
  ParseNode *opener = nullptr;
  for (AttrsCell **link = &phrase->ATTRS; *link != nullptr;) {
    ParseNode *w = (*link)->child;
    if (w->FUNC == sym::MODS && w->DINDEX < phrase->DINDEX && (w->POS == sym::CONJ || w->POS == sym::ADV)) {
      *link = (*link)->next;
      append_child(e, w);
      if (opener == nullptr) opener = w;
      continue;
    }
    link = &(*link)->next;
  }
  // The phrase's own "not" denies the verb ("…, but not to the cache":
  // 캐시에 쓰지 않습니다); without it, "but" sets the phrase against a
  // denied clause, where the verb holds.
  if (test_indic(y, sym::NEG)) set_indic(e, sym::NEG, true);
  else if (opener != nullptr && std::strcmp(opener->EPRED, "but") == 0) set_indic(e, sym::NEG, false);
  append_child(e, phrase);
  for (AttrsCell *c = e->ATTRS; c != nullptr; c = c->next) c->relation = c->child->FUNC;
  ParseNode *clause = copy_parse_tree(e);  // binds the predicate's slots to the new children
  if (!coordinator_opens(clause)) prepend_connective(clause, "and");
  clause->FUNC = sym::DECL;
  clause->next = rest;
  return clause;
}

ParseNode *and_clause(ParseNode *y) {
  ParseNode *e = copy_parse_tree(y);
  if (!coordinator_opens(y)) prepend_connective(e, "and");
  e->CAT = sym::SENT;
  e->FUNC = sym::DECL;
  return e;
}

// A noun phrase, or a coordination of nouns.
int is_noun_phrase(const ParseNode *y) {
  int p = y->POS;
  if (y->POS == sym::CONJ)
    if (const ParseNode *m = get_child_role(y, sym::CMODS)) p = m->POS;
  return p == sym::NOUN || p == sym::PRON;
}

// A noun phrase that no tree took in.
int is_kept_noun_phrase(const ParseNode *y) { return is_kept_span_head(y->DINDEX) && is_noun_phrase(y); }

// A noun phrase of its own words (no quoted clause, no function word that
// makes a clause of it).
int is_plain_noun_phrase(const ParseNode *y) {
  return is_noun_phrase(y) && y->EFWORD == nullptr && !test_indic(y, sym::QUOTED);
}

// 1 when y and every tree chained after it pass the test.
int chained_to_end(const ParseNode *y, int (*test)(const ParseNode *)) {
  int n = 0;
  for (; y != nullptr; y = y->next)
    if (++n > kLatticeSlots || !test(y)) return 0;
  return 1;
}

// The "and" or "or" word that opens a noun phrase a comma broke off from the
// clause before it ("..., or an empty string if ...", "..., and the folder
// where ..."): the phrase is the next item of a list. The tagger reads the
// word as a conjunction or as an adverb in front of the phrase.
ParseNode *list_opener(const ParseNode *y) {
  if (y->POS != sym::NOUN || y->CAT != sym::NP || y->ATTRS == nullptr) return nullptr;
  ParseNode *c = y->ATTRS->child;
  if (c->FUNC != sym::MODS || c->ATTRS != nullptr || c->DINDEX >= y->DINDEX || is_made_node(c)) return nullptr;
  if (c->POS != sym::CONJ && c->POS != sym::ADV) return nullptr;
  return std::strcmp(c->EPRED, "and") == 0 || std::strcmp(c->EPRED, "or") == 0 ? c : nullptr;
}

int is_object_phrase(const ParseNode *n, const ParseNode *y) {
  return (n->FUNC == sym::OBJ || n->FUNC == sym::A_NODE) && n->CAT == sym::NP && n->DINDEX < y->DINDEX &&
         (n->POS == sym::NOUN || n->POS == sym::PRON);
}

// 1 when a word of the tree n, outside the subtree `skip`, stands after
// position `from` and before `to`.
int has_word_between(const ParseNode *n, const ParseNode *skip, int from, int to, int depth = 0) {
  if (n == skip || depth > 64) return 0;
  if (!is_made_node(n) && n->DINDEX > from && n->DINDEX < to) return 1;
  for (const AttrsCell *c = n->ATTRS; c != nullptr; c = c->next)
    if (has_word_between(c->child, skip, from, to, depth + 1)) return 1;
  return 0;
}

// The object of a clause that a list item broken off after it continues:
// the last object before the item, of the clause's verb or of the
// infinitive it governs ("lets you count the rows, or the columns"). Only
// an object that ends the clause is continued: after "copies the file to
// the folder, or the desktop" the item is another place, and after a
// passive ("The file is moved, or the folder") the object is the subject
// the verb follows; neither is the object's next item.
AttrsCell *object_cell_before(ParseNode *x, const ParseNode *y, ParseNode **owner = nullptr) {
  if (x->POS != sym::VERB || x->CAT != sym::SENT) return nullptr;
  AttrsCell *found = nullptr;
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) {
    ParseNode *ch = c->child;
    if (is_object_phrase(ch, y)) {
      found = c;
      if (owner != nullptr) *owner = x;
    }
    if (ch->FUNC == sym::TOINF && ch->POS == sym::VERB && ch->DINDEX < y->DINDEX)
      for (AttrsCell *d = ch->ATTRS; d != nullptr; d = d->next)
        if (is_object_phrase(d->child, y)) {
          found = d;
          if (owner != nullptr) *owner = ch;
        }
  }
  if (found != nullptr && has_word_between(x, found->child, found->child->DINDEX, y->DINDEX)) return nullptr;
  return found;
}

// "It returns the name, or an empty string": the item is the next choice of
// the object, said as one list with it (이름이나 빈 문자열을), not a made
// sentence that calls the item "it".
int join_as_object_item(ParseNode *x) {
  ParseNode *y = x->next;
  own_attrs(x);
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next)
    if (c->child->FUNC == sym::TOINF) own_attrs(c->child);
  ParseNode *owner = nullptr;
  AttrsCell *cell = object_cell_before(x, y, &owner);
  const ParseNode *opener = list_opener(y);
  if (cell == nullptr || opener == nullptr) return 0;
  ParseNode *item = copy_parse_tree(y);
  item->next = nullptr;
  own_attrs(item);
  item->ATTRS = item->ATTRS->next;  // the conjunction word heads the list instead
  ParseNode *list = copy_parse_tree(opener);
  list->ATTRS = nullptr;
  list->next = nullptr;
  list->CAT = sym::NP;
  list->POS = sym::CONJ;
  list->FUNC = cell->child->FUNC;
  list->PARENT = owner;
  list->FWORD = list->EFWORD = nullptr;
  list->PRED = nullptr;
  ParseNode *first = cell->child;
  first->FUNC = sym::CMODS;
  item->FUNC = sym::CMODS;
  append_child(list, first);
  append_child(list, item);
  for (AttrsCell *c = list->ATTRS; c != nullptr; c = c->next) c->relation = sym::CMODS;
  // A list of persons is a person: it keeps the particle 에게 that the
  // object had (사용자나 관리자에게), not the 에 of a thing.
  if (test_indic(first, sym::HUMAN) && test_indic(item, sym::HUMAN)) set_indic(list, sym::HUMAN, true);
  choose_conj_translation_hook(list, 0);
  // An idiom's slot names its filler in the predicate frame: the list fills it now.
  for (PredCell *p = owner->PRED; p != nullptr; p = p->next)
    if (p->slot == first) p->slot = list;
  cell->child = list;
  x->next = nullptr;
  division_state.joined_in_place = 1;
  return 0;
}

int join_as_quoted_object(ParseNode *x) {
  ParseNode *c = copy_parse_tree(x->next);
  c->next = nullptr;
  c->FUNC = sym::OBJ;
  c->PARENT = x;
  AttrsCell *cell = sent_new<AttrsCell>();
  cell->relation = sym::OBJ;
  cell->child = c;
  own_attrs(x);
  AttrsCell *obj = nullptr;
  for (AttrsCell *a = x->ATTRS; a != nullptr; a = a->next)
    if (a->child->FUNC == sym::OBJ) {
      obj = a;
      break;
    }
  if (obj != nullptr) {
    obj->relation = sym::OBJ2;
    obj->child->FUNC = sym::OBJ2;
    cell->next = obj->next;
    obj->next = cell;
  } else {
    AttrsCell **link = &x->ATTRS;
    while (*link != nullptr) link = &(*link)->next;
    *link = cell;
  }
  x->next = nullptr;
  return 0;
}

// ---- commands said as one ----

// A bare command of a chained segment: a verb with no subject, modal, tense,
// negation or passive of its own (is_next_command: or a list of such under
// "and" or "or").
int is_next_command_verb(const ParseNode *v) {
  return v->POS == sym::VERB && (v->CAT == sym::VP || v->CAT == sym::SENT) && v->EFWORD == nullptr &&
         test_indic(v, sym::INFFORM) && !test_indic(v, sym::SGPRES3) && !test_indic(v, sym::MODAL) &&
         !test_indic(v, sym::HAVEAUX) && !test_indic(v, sym::PASSIV) && !test_indic(v, sym::NEG) &&
         !has_subject_cell(v);
}

// The conjunction that opens the chained segment ("..., and click OK"), or null.
ParseNode *command_opener(const ParseNode *y) {
  for (const AttrsCell *c = y->ATTRS; c != nullptr; c = c->next) {
    ParseNode *w = c->child;
    if (w->FUNC == sym::MODS && !is_made_node(w) && w->DINDEX < y->DINDEX && w->POS == sym::CONJ) return w;
  }
  return nullptr;
}

int is_next_command(const ParseNode *y) {
  if (y->POS == sym::CONJ) {
    if (has_subject_cell(y) || (!lat::epred_is(y, "and") && !lat::epred_is(y, "or")) || !holds_list_roles_only(y))
      return 0;
    int members = 0;
    for (const AttrsCell *c = y->ATTRS; c != nullptr; c = c->next) {
      if (c->child->FUNC != sym::CMODS) continue;
      if (!is_next_command_verb(c->child)) return 0;
      ++members;
    }
    return members >= 2;
  }
  return is_next_command_verb(y);
}

// The unit is a command the reader is to carry out (an instruction, or a
// list of instructions under "and"), not denied: a command after it goes on
// with it.
int is_command_unit(const ParseNode *u) {
  if (u->CAT != sym::SENT || u->FUNC != sym::IMPR || has_subject_cell(u) || test_indic(u, sym::NEG) ||
      u->PARENT != nullptr)
    return 0;
  if (u->POS == sym::VERB) return 1;
  if (u->POS != sym::CONJ || !lat::epred_is(u, "and") || !test_indic(u, sym::COORDED)) return 0;
  for (const AttrsCell *c = u->ATTRS; c != nullptr; c = c->next)
    if (c->child->FUNC == sym::CMODS && c->child->POS != sym::VERB && c->child->POS != sym::CONJ) return 0;
  return 1;
}

// "Open the menu, click the icon and drag it", "Select the cell, then type a
// value": commands a comma broke off from the command before them. As a unit
// of their own they became a second sentence after 그리고; as members of one
// coordination with the first, as the parse makes of the same words without
// the comma, they are one instruction with -고, or with 다음 after "then"
// (선택한 다음 입력하십시오). The link is at x inside the command unit.
// Only a chain of such commands joins: a piece after them that no tree took
// in would be left on a member, where it is no longer said.
int is_joining_command(const ParseNode *y) {
  const ParseNode *opener = command_opener(y);
  return is_next_command(y) && (opener == nullptr || std::strcmp(opener->DICT, "and") == 0);
}

int joins_as_next_command(const ParseNode *x) {
  if (clause_unit_index < 0 || clause_unit_index >= kClauseUnits) return 0;
  const ParseNode *u = clause_units[clause_unit_index];
  // A later unit holds words said after the command's; the steps would
  // come out before them, or without them.
  if (clause_unit_index + 1 < kClauseUnits && clause_units[clause_unit_index + 1] != nullptr) return 0;
  // The link is on the command or on a word of its own ("Click the icon,
  // then ..."); one deeper sits in a phrase that the parse may have broken,
  // whose other words would be lost.
  if (u == nullptr || (x != u && x->PARENT != u)) return 0;
  return is_command_unit(u) && chained_to_end(x->next, is_joining_command);
}

// The "then" of "and then" that the parse hung on the first verb of a list
// ("..., and then type or paste it"), or null.
ParseNode *then_of_list(ParseNode *y) {
  ParseNode *first = get_child_role(y, sym::CMODS);
  for (ParseNode *holder : {y, first}) {
    if (holder == nullptr) continue;
    for (const AttrsCell *c = holder->ATTRS; c != nullptr; c = c->next)
      if (c->child->FUNC == sym::MODS && c->child->POS == sym::ADV && c->child->ATTRS == nullptr &&
          lat::epred_is(c->child, "then")) {
        detach_child(holder, c->child);
        return c->child;
      }
  }
  return nullptr;
}

// The command y as a member of a coordination: a verb phrase, its opening
// "and" gone and its "then" kept as the adverb that makes the command before
// it the step done first.
// A list's "then" opens the list, where the coordination finds it: the
// step before is done first (연 다음 입력하거나 붙여넣으십시오).
ParseNode *command_member(ParseNode *y, ParseNode *opener) {
  if (opener == nullptr) return y;
  detach_child(y, opener);
  ParseNode *then = y->POS == sym::CONJ ? then_of_list(y) : nullptr;
  if (then == nullptr && std::strcmp(opener->extra_text, "then") == 0) {
    then = copy_parse_node(opener);
    then->ATTRS = nullptr;
    then->POS = sym::ADV;
    then->CAT = sym::AVP;
    then->extra_text[0] = '\0';
    set_epred(then, "then");
    copy_field(then->DICT, "then");
  }
  if (then != nullptr) {
    own_attrs(y);
    put_first_child(y, then, sym::MODS);
    then->FUNC = sym::MODS;
    then->PARENT = y;
  }
  return y;
}

int join_as_next_command(ParseNode *x) {
  ParseNode *u = clause_units[clause_unit_index];
  ParseNode *y = copy_parse_tree(x->next);
  ParseNode *rest = y->next;  // later segments, joined from the last member
  y->next = nullptr;
  x->next = nullptr;  // x may be the unit itself, which becomes a member
  ParseNode *opener = command_opener(y);
  // A list of its own with no words shared by its members lengthens the
  // coordination; one with a shared object stays one member.
  const int lengthens =
      y->POS == sym::CONJ && lat::epred_is(y, "and") && !members_share_words(y) && opener == nullptr;
  y = command_member(y, opener);
  ParseNode *r = u;
  if (u->POS != sym::CONJ) {
    r = new_made_node(sym::SENT, sym::CONJ, sym::IMPR, u->DINDEX);
    r->INDIC = u->INDIC;
    r->SCORE = u->SCORE;
    set_epred(r, "and");
    copy_field(r->DICT, "and");
    for (int code : {sym::COORDED, sym::COMMOD}) set_indic(r, code, true);
    u->CAT = sym::VP;
    attach_child(r, sym::CMODS, u);
  }
  own_attrs(r);
  // The members stand in the order of their words: a step chained after the
  // command may come before one that the parse already joined to it.
  ParseNode *last = y;
  if (lengthens) {
    for (AttrsCell *c = y->ATTRS; c != nullptr; c = c->next) {
      last = c->child;
      last->CAT = sym::VP;
      last->next = nullptr;
      attach_child(r, sym::CMODS, last);
    }
  } else {
    y->CAT = sym::VP;
    attach_child(r, sym::CMODS, y);
  }
  for (AttrsCell *c = r->ATTRS; c != nullptr; c = c->next) c->relation = c->child->FUNC;
  if (r != u) choose_conj_translation_hook(r, 0);
  clause_units[clause_unit_index] = r;
  division_state.joined_in_place = 1;
  // The unit's walk does not reach the new members: a segment chained after
  // the command is joined from it here ("Open it, click it, drag it").
  last->next = rest;
  if (rest != nullptr) divide_clause_chains(last);
  return 0;
}

}  // namespace

int classify_segment_link(ParseNode *x) {
  ParseNode *y = x->next;
  if (y == nullptr || y == x) return 0;
  // Words no tree took in (a list item cut off from its list) are said as
  // they stand: making them the complement of "it is" after a connective
  // invents a subject and a claim the text does not make. Only when the
  // rest of the chain is such items as well: a link left here is never
  // looked at again, and a verb phrase after the item would be said bare
  // right after it, as if the item were its subject.
  if (chained_to_end(y, is_kept_noun_phrase)) return 0;
  if (joins_as_next_command(x)) return kLinkNextCommand;
  // After a noun phrase of the sentence itself it stays chained to it, and
  // the two are said as a list (A 및 B), not the item as a made sentence of
  // its own. A noun inside a clause is too deep to tell the list's first
  // item from the clause's head.
  if (x->POS == sym::NOUN && x->CAT == sym::NP && x->PARENT != nullptr && x->PARENT->CAT == sym::SENT &&
      y->next == nullptr && list_opener(y) != nullptr && list_opener(y)->POS == sym::CONJ)
    return 0;
  if (x->POS != sym::NOUN) {
    const ParseNode *z = y;
    if (y->POS == sym::CONJ) z = y->ATTRS != nullptr ? y->ATTRS->child : nullptr;
    if (z != nullptr && z->POS == sym::VERB && z->CAT != sym::INFCL && z->EFWORD == nullptr && !has_subject_cell(z))
      return 1;
  }
  if (y->POS == sym::VERB && y->EFWORD != nullptr && std::strcmp(y->EFWORD->text, "whether") != 0 && is_wh_head(y))
    return 2;
  if (y->next == nullptr && list_opener(y) != nullptr && object_cell_before(x, y) != nullptr &&
      (x->FUNC == sym::DECL || x->FUNC == sym::IMPR))
    return kLinkObjectItem;
  const int x_sentence = (x->POS == sym::CONJ || x->POS == sym::VERB) && x->CAT == sym::SENT && x->FUNC == sym::DECL;
  // Noun phrases after a whole sentence, with no verb of their own to make
  // a clause, are said as the noun phrases they are: a made "그런데 그것은
  // … 입니다" claims that the phrase is the sentence's subject.
  const int x_command = x->POS == sym::VERB && x->CAT == sym::SENT && x->FUNC == sym::IMPR;
  if ((x_sentence || x_command) && chained_to_end(y, is_plain_noun_phrase)) return 0;
  if (y->POS == sym::NOUN && has_child_role(y, sym::RELCL) && !test_indic(y, sym::QUOTED)) return 3;
  if (x_sentence) {
    if (is_plain_noun_phrase(y)) return 3;
    if (y->CAT == sym::PP) return 5;
  }
  if (x->CAT != sym::NP && x->FUNC == sym::ADVCL && y->POS == sym::VERB && y->CAT == sym::SENT && has_subject_cell(y))
    return 6;
  if (x->POS == sym::NOUN && x->CAT == sym::NP && y->POS == sym::VERB && (y->CAT == sym::VP || y->CAT == sym::SENT))
    return 1;
  if (x->POS == sym::VERB && x->CAT == sym::SENT && y->POS == sym::VERB && y->CAT == sym::NP) return 3;
  if (test_indic(y, sym::QUOTED) && x->POS == sym::VERB && x->CAT == sym::SENT && x->FUNC == sym::DECL &&
      is_reporting_verb(x->EPRED, kFirstReportingVerbs))
    return 9;
  if (y->POS == sym::VERB && y->EFWORD != nullptr && std::strcmp(y->EFWORD->text, "whether") == 0) return 3;
  return 0;
}

int join_segments(int code, ParseNode *x) {
  if (x == nullptr || x->next == nullptr) return 0;
  if (code == 9) return join_as_quoted_object(x);
  if (code == kLinkObjectItem) return join_as_object_item(x);
  if (code == kLinkNextCommand) return join_as_next_command(x);
  if (clause_unit_index < 0 || clause_unit_index >= kClauseUnits) return 0;
  ParseNode *u = clause_units[clause_unit_index];
  if (u == nullptr) return 0;
  ParseNode *y = x->next;
  ParseNode *entry1 = nullptr;
  switch (code) {
    case 1: entry1 = new_clause(y, x, u); break;
    case 2: entry1 = wh_clause(y); break;
    case 3: entry1 = copula_clause(y, is_lone_sentence_adverb(x)); break;
    case 5:
      entry1 = repeated_verb_clause(x, y);
      if (entry1 == nullptr) entry1 = adjunct_clause(y);
      break;
    case 6: entry1 = and_clause(y); break;
    default: return 0;
  }
  ParseNode *entries[3] = {copy_parse_tree(u), entry1, nullptr};
  ClauseRelation *record = new_clause_relation();
  record->clause_class = 100 + code;
  // The link goes only once the clause has its unit: a full table keeps it
  // where it was.
  if (!store_division_units(entries, u->DINDEX, record)) return 0;
  x->next = nullptr;
  return clause_unit_index + 1;
}

namespace {
int clear_first_link(ParseNode *n, int position, int depth) {
  if (depth > 200) return 0;
  if (n->DINDEX == position && n->next != nullptr) {
    n->next = nullptr;
    return 1;
  }
  for (AttrsCell *c = n->ATTRS; c != nullptr; c = c->next)
    if (clear_first_link(c->child, position, depth + 1)) return 1;
  return 0;
}
}  // namespace

void cut_chain_at(ParseNode *unit, int position) {
  if (unit != nullptr) clear_first_link(unit, position, 0);
}

}  // namespace vorlam
