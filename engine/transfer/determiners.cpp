// Definite determiners and verb anaphora. Korean has no article: a definite
// noun is said bare (파일을 여십시오), and so is a noun said again where it can
// only be the same thing (파일을 선택하고 파일을 여십시오). One that refers back
// to a thing an indefinite noun brought in to an account of one event gets
// the demonstrative 그 (사용자는 파일을 열고 그 파일을 저장했습니다),
// unless it is unique by itself (달), specific through its modifiers, a name
// or a number. A verb whose complement is
// understood from the context gets the adverb that stands for it (그렇게 했다).
#include <cstring>
#include <initializer_list>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/word_dic.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

int is_unique_noun(const char *english, const char *korean) {
  static const char *const kUnique[] = {"air",    "capital", "century", "earth",  "east",   "first",
                                        "following", "last", "moon",    "north",  "sea",    "season",
                                        "sky",    "south",   "spring",  "summer", "winter", "sun",
                                        "suburb", "west",    "world",   "year"};
  for (const char *word : kUnique)
    if (std::strcmp(english, word) == 0) return 1;
  return equals_kword(korean, kCounterSino);
}

int has_proper_noun(const treenode *node) {
  if (node == nullptr) return 0;
  if (tree_feature(node, sym::PRNOUN) != 0) return 1;
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && has_proper_noun(c)) return 1;
  return 0;
}

// An adjective that by itself tells which one is meant: "the same file" is
// 같은 파일 even after another "file", never 그 같은 파일.
static int is_identifying_adjective(const treenode *c) {
  if (c->relation != sym::AMODS) return 0;
  for (const char *word : {"same", "other", "next", "previous"})
    if (std::strcmp(c->name, word) == 0) return 1;
  return 0;
}

// A describing word that picks one thing out by its place or rank among
// others ("the nearest integer", "the next page", "the two rows"): each
// mention picks its own, so a second one is another instance.
static int is_ranking_modifier(const treenode *c) {
  if (c->relation != sym::AMODS) return 0;
  if (is_identifying_adjective(c)) return 1;
  for (int code : {sym::SUPER, sym::ORDNUM, sym::KNUM})
    if (tree_feature(c, code) == 1) return 1;
  return 0;
}

// A modifier that makes the noun specific enough by itself.
static int has_specifying_modifier(const treenode *n) {
  for (const treenode *c = n->child; c != nullptr; c = c->next) {
    if (is_one_of_codes(c->relation, sym::RELCL, sym::ADJUNCT, sym::PARTCL, sym::POSS, sym::TOINF)) return 1;
    if (c != n && is_ranking_modifier(c)) return 1;
  }
  const treenode *first = n->child;
  return first != nullptr && (tree_feature(first, sym::SUPER) != 0 || tree_feature(first, sym::ORDNUM) != 0);
}

// 1 when `node` has a describing child (adjective or noun) with the English word.
static int has_describing_word(const treenode *node, const char *word) {
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && is_one_of_codes(c->relation, sym::AMODS, sym::NMODS) && std::strcmp(c->name, word) == 0) return 1;
  return 0;
}

// A clause Korean says before the phrases of its head, though English says it
// after them: an adverbial clause or an aim (to select → 선택하려면).
static int is_fronted_clause(const treenode *branch) {
  return branch->POS == sym::VERB && is_one_of_codes(branch->relation, sym::ADVCL, sym::ADJUNCT, sym::TOINF);
}

// 1 when Korean says n before `earlier`, which English says first: n stands in
// a modifier of earlier, which Korean says before its head ("the cell below
// the selected cell": 선택한 셀 아래의 셀), or in a clause Korean puts first
// ("Click the border of the dialog to select the dialog": 대화 상자를
// 선택하려면 대화 상자의 테두리를 …) and earlier in a phrase of the same head.
// A subject stays before a clause without a subject of its own.
static int korean_says_it_first(const treenode *earlier, const treenode *n) {
  treenode *e = const_cast<treenode *>(earlier), *noun = const_cast<treenode *>(n);  // only read
  for (treenode *top = noun->parent; top != nullptr; top = top->parent) {
    if (top == e) return 1;
    const treenode *other = ancestor_below(top, e);
    if (other == nullptr) continue;
    treenode *mine = ancestor_below(top, noun);
    if (mine == nullptr || !is_fronted_clause(mine) || other->POS == sym::VERB) return 0;
    return other->relation != sym::SUBJ || find_child_relation(mine, sym::SUBJ) != nullptr;
  }
  return 0;
}

// 1 when the nearest clause above the node is past: a thing said of one
// event ("The user opened a file and saved the file"). The participle that
// describes a noun is no clause of its own.
static int in_past_clause(const treenode *node) {
  for (const treenode *v = node->parent; v != nullptr; v = v->parent) {
    if (v->POS != sym::VERB || v->relation == sym::VMODS) continue;
    return tree_feature(v, sym::PAST) == 1;
  }
  return 0;
}

// 1 when the clause that holds the node is a command or says what a
// function does with its subject unsaid ("Opens a file and prints the
// file"): there a thing said again is the same one without 그. A clause
// with a subject of its own on the way up is a statement.
static int in_command_or_description(const treenode *node) {
  const treenode *clause = nullptr;
  for (const treenode *v = node->parent; v != nullptr; v = v->parent) {
    if (v->POS != sym::VERB || v->relation == sym::VMODS) continue;
    if (clause == nullptr) clause = v;
    for (const treenode *c = v->child; c != nullptr; c = c->next)
      if (c != v && c->relation == sym::SUBJ && c->key[0] != '\0' && std::strcmp(c->key, "__") != 0) return 0;
    if (v->relation == sym::IMPR) return 1;
    if (v->parent == nullptr) return v->relation == sym::DECL && tree_feature(clause, sym::PAST) != 1;
  }
  return 0;
}

// 1 when `earlier` can be the thing the definite noun n names again: the same
// English noun with the same Korean word standing before it as a thing of its
// own, not as the first word of a compound ("toolbar" of "the toolbar item",
// as a modifier or inside the compound's one word, names a kind), and without
// n adding a describing word the earlier mention lacked ("the original tuple"
// after "the result tuple" is another tuple).
static int is_earlier_mention(const treenode *earlier, const treenode *n) {
  if (earlier == n || earlier->POS != sym::NOUN || earlier->relation == sym::NMODS) return 0;
  if (earlier->DINDEX < 0 || earlier->DINDEX >= n->DINDEX || std::strcmp(earlier->name, n->name) != 0) return 0;
  if (std::strcmp(earlier->key, n->key) != 0) return 0;
  for (const treenode *c = n->child; c != nullptr; c = c->next)
    if (c != n && is_one_of_codes(c->relation, sym::AMODS, sym::NMODS) && c->name[0] != '\0' &&
        !has_describing_word(earlier, c->name))
      return 0;
  return !korean_says_it_first(earlier, n);
}

// 1 when the earlier mention names the thing n needs 그 for: Korean repeats
// a noun bare where it can only be the same thing, which it is after a
// definite mention ("If the disk is full, remove the disk") and in the
// general statements of software text ("When a form is open, the fields
// of the form are searched"). 그 marks the thing an indefinite mention
// brought in to an account of one event, where a bare noun could be
// another one ("He bought a car and sold the car").
static int needs_demonstrative(const treenode *earlier, const treenode *n) {
  if (tree_feature(earlier, sym::INDEF) != 1 || in_command_or_description(n)) return 0;
  return in_past_clause(n) || in_past_clause(earlier);
}

// 1 when a noun of the tree below `node` (itself included) is an earlier
// mention of n that n takes 그 after.
static int has_earlier_mention(const treenode *node, const treenode *n) {
  if (is_earlier_mention(node, n) && needs_demonstrative(node, n)) return 1;
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && has_earlier_mention(c, n)) return 1;
  return 0;
}

constexpr int kChainRoots = 64;  // sentence roots of one unit searched; a longer chain is cut, never looped

// 1 when the definite noun n repeats a noun said before it: in the tree being
// transferred, or in any unit of the sentence while the sentence is being
// transferred (the units keep their words' sentence positions).
static int refers_back(const treenode *n, const treenode *tree) {
  if (tree != nullptr && has_earlier_mention(tree, n)) return 1;
  for (const UnitTreeCell *cell = units_in_transfer; cell != nullptr; cell = cell->next) {
    int roots = 0;
    for (const treenode *r = cell->tree; r != nullptr && roots < kChainRoots; r = r->next, ++roots)
      if (r != tree && has_earlier_mention(r, n)) return 1;
  }
  return 0;
}

int takes_definite_determiner(const treenode *n) {
  if (n->POS != sym::NOUN || tree_feature(n, sym::DEF) == 0) return 0;
  if (has_proper_noun(n) || n->name[0] == '\0') return 0;
  for (int code : {sym::KNUM, sym::ORDNUM, sym::SUPER})
    if (tree_feature(n, code) == 1) return 0;
  // A time or a unit refers back only when it names a concrete one.
  int concrete = tree_feature(n, sym::CONCRETE) != 0;
  if ((tree_feature(n, sym::TIME) == 1 || tree_feature(n, sym::UNIT) == 1) && !concrete) return 0;
  return !has_specifying_modifier(n) && !is_unique_noun(n->name, n->key);
}

void add_determiner(treenode *n, const treenode *tree) {
  if (!takes_definite_determiner(n)) return;
  if (!refers_back(n, tree)) return;  // a first mention or a plain repeat: Korean says the noun bare
  char word[32];
  copy_kword(word, kDefiniteDeterminer);
  add_child(n, sym::ARTMODS, make_treenode(word, sym::ARTMODS, sym::DET, sym::DET));
}

static void add_determiners_below(treenode *node, const treenode *tree) {
  add_determiner(node, tree);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) add_determiners_below(c, tree);
}

// 1 when an "any" under `noun` keeps the word the dictionary gave it: a
// negation above it makes it 아무 ... 도, and in a question, a condition
// or a comparison it asks or ranges (어떤 파일이라도, 어떤 도구보다).
static int keeps_any_word(const treenode *noun) {
  static const char *const kOpenContexts[] = {"if", "whether", "unless", "than", "until", "before"};
  for (const treenode *n = noun; n != nullptr; n = n->parent) {
    if (tree_feature(n, sym::NEG) == 1 || n->relation == sym::QUES || in_list(n->etext, kOpenContexts)) return 1;
    // "is not able to delete any file": the denial went into 없다 (삭제할
    // 수 없다) and took the NEG off the verb.
    if (n != noun && equals_kword(n->key, kIdiomNonExistence)) return 1;
    if (n->EFWORD != nullptr && in_list(n->EFWORD->text, kOpenContexts)) return 1;
  }
  return 0;
}

// 1 when the noun stands in a phrase or a clause of "without" ("without
// any loss", "without pressing any key").
static int under_without(const treenode *noun) {
  for (const treenode *n = noun; n != nullptr; n = n->parent)
    if (std::strcmp(n->etext, "without") == 0 || (n->EFWORD != nullptr && std::strcmp(n->EFWORD->text, "without") == 0))
      return 1;
  return 0;
}

// 1 when the noun is plural as the English wrote it. A compound ("column
// header") carries PLUR with SINGULAR and is one; a joined pair ("file and
// folder") is plural by its parts, not by the join.
static int plural_in_english(const treenode *noun) {
  int joined = 0;
  for (const treenode *c = noun->child; c != nullptr && c != noun; c = c->next)
    if (c->relation == sym::CMODS && c->POS == sym::NOUN) {
      joined = 1;
      if (plural_in_english(c)) return 1;
    }
  return !joined && tree_feature(noun, sym::PLUR) == 1 && tree_feature(noun, sym::SINGULAR) != 1;
}

// "Press any key", "without any loss": "any" in a statement or a command
// leaves the choice free, which Korean says with 임의의 (임의의 키를
// 누르십시오); the dictionary's 어떤 asks which one. After "without" the
// phrase is already denied and Korean says the noun alone (품질 손실 없이).
static void translate_any(treenode *noun) {
  if (noun->POS != sym::NOUN) return;
  for (treenode *c = noun->child, *next = nullptr; c != nullptr && c != noun; c = next) {
    next = c->next;
    if (c->relation != sym::AMODS || c->POS != sym::ADJ || std::strcmp(c->name, "any") != 0) continue;
    if (c->child != nullptr && c->child != c) continue;
    // "any number of", "any kind of" keep it: the amount or the kind is
    // asked of the noun after "of", which no free choice of one says.
    static const char *const kMeasureNouns[] = {"number", "amount", "kind", "type", "sort"};
    // A "no" the parse read as "any" carries its negation on itself.
    if (tree_feature(c, sym::NEG) == 1 || tree_feature(noun, sym::AJPNEG) == 1) return;
    if (keeps_any_word(noun) || in_list(noun->name, kMeasureNouns)) return;
    if (under_without(noun)) {
      delete_child(noun, c);
      transfer_trace(" any of %s: unsaid after without\n", noun->name);
      return;
    }
    // "Remove any empty rows", "Any changes are lost": over a plural,
    // "any" takes in every one there is (모든 빈 행), where 임의의 would
    // pick one at random.
    const int every = plural_in_english(noun);
    copy_kword(c->key, every ? kAnyPluralDeterminer : kFreeChoiceDeterminer);
    c->POS = sym::DET;
    transfer_trace(" any of %s: %s\n", noun->name, every ? "every one" : "a free choice");
    return;
  }
}

static void translate_any_below(treenode *node) {
  translate_any(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) translate_any_below(c);
}

void translate_determiner(treenode *node) {
  if (node == nullptr) return;
  add_determiners_below(node, node);
  translate_any_below(node);
}

void add_anaphoric_adverb(treenode *v) {
  if (v->POS != sym::VERB || tree_feature(v, sym::VANAPR) == 0) return;
  transfer_trace(" VANAPR: pred='%s'\n", v->key);
  char word[32];
  copy_kword(word, kVerbAnaphorAdverb);
  add_child(v, sym::MODS, make_treenode(word, sym::MODS, sym::ADV, sym::AVP));
}

// "..., and he did.": the parse reads a lone "do" as an intransitive verb, so
// the pro-verb that stands for the predicate before it is recognised here: a
// "do" with nothing but its subject and sentence connectives, which Korean
// cannot leave bare (그는 했다) and says as 그렇게 했다.
static int is_bare_pro_verb(const treenode *v) {
  if (v->POS != sym::VERB || std::strcmp(v->name, "do") != 0 || tree_feature(v, sym::DOVERB) != 1) return 0;
  for (const treenode *c = v->child; c != nullptr; c = c->next) {
    if (c->relation == sym::SUBJ) continue;
    if (c->relation == sym::MODS && c->POS == sym::CONJ) continue;
    return 0;
  }
  return 1;
}

void mark_pro_verb(treenode *v) {
  if (tree_feature(v, sym::VANAPR) == 0 && is_bare_pro_verb(v)) set_tree_feature(v, sym::VANAPR, 1);
}

// The noun nearest the pronoun in the tree whose number is that of the
// pronoun (plural or not), before it if there is one, else (when `ahead`)
// after it; pronouns are no such noun. A noun whose phrase holds the
// pronoun may be it ("hyphens where they are needed"). `best` holds the one
// found so far.
static void nearest_noun_of_number(treenode *node, treenode *pronoun, bool ahead, bool plural, treenode *&best) {
  const int at = pronoun->DINDEX;
  static const char *const kPronouns[] = {"they", "them", "their", "theirs", "themselves", "these", "those",
                                          "it",   "its",  "itself", "this",   "that"};
  for (treenode *c = node->child; c != nullptr; c = c->next) {
    if (c == node) continue;
    nearest_noun_of_number(c, pronoun, ahead, plural, best);
    if (c->POS != sym::NOUN || (tree_feature(c, sym::PLUR) == 1) != plural || c->DINDEX == at ||
        (!ahead && c->DINDEX > at))
      continue;
    // A name or a typed word ("Use CASCADE to revoke them", "-f") is one
    // thing, whatever its number reads: a plural pronoun points out of the
    // sentence. A name is what "it" may stand for.
    if (in_list(c->name, kPronouns) || c->name[0] == '\0' || (plural && tree_feature(c, sym::PRNOUN) == 1)) continue;
    const bool before = c->DINDEX < at, best_before = best != nullptr && best->DINDEX < at;
    if (best == nullptr || (before && !best_before) ||
        (before == best_before && (before ? c->DINDEX > best->DINDEX : c->DINDEX < best->DINDEX)))
      best = c;
  }
}

// 1 when the clause of `verb` has an adverbial clause ("if", "when",
// "because") that Korean says before it (파일이 잠겨 있으면 ...).
static int has_fronted_condition(const treenode *verb) {
  for (const treenode *c = verb->child; c != nullptr; c = c->next)
    if (c != verb && c->relation == sym::ADVCL && (c->POS == sym::VERB || c->POS == sym::ADJ)) return 1;
  return 0;
}

// "its" before a noun: Korean says the noun bare (속성은 변경되지 않습니다,
// 원래 크기로), for 그것의 is not written. A bare noun after "of" ("the
// total of its group") would read as any group: it takes 해당, the one in
// question. "its own" is 자체. 1 when the pronoun left.
static int drop_possessive_its(treenode *noun, treenode *its) {
  if (its->relation != sym::POSS || noun->POS != sym::NOUN || std::strcmp(its->name, "its") != 0) return 0;
  for (const treenode *c = its->child; c != nullptr; c = c->next)
    if (c != its) return 0;
  delete_child(noun, its);
  treenode *own = nullptr;
  int others = 0;
  for (treenode *c = noun->child; c != nullptr; c = c->next) {
    if (c == noun) continue;
    if (std::strcmp(c->name, "own") == 0)
      own = c;
    else
      ++others;
  }
  char word[32];
  if (own != nullptr) {
    // The word stays in its place (the walk of transfer_anaphora holds
    // the sibling after "its"); it becomes the determiner.
    copy_kword(word, kPossessorOwnThing);
    copy_field(own->key, word);
    MOVE_CHILD(noun, sym::ARTMODS, own->relation, own);
    own->POS = own->CAT = sym::DET;
  } else if (others == 0 && std::strcmp(noun->etext, "of") == 0 && noun->parent != nullptr &&
             noun->parent->POS == sym::NOUN) {
    // After a word of quantity ("most of its days") the noun stays bare
    // (날 대부분): 해당 날 would read as the one day in question.
    copy_kword(word, kPossessorThingInQuestion);
    add_child(noun, sym::ARTMODS, make_treenode(word, sym::ARTMODS, sym::DET, sym::DET));
  }
  transfer_trace(" its of %s: unsaid\n", noun->name);
  return 1;
}

// 1 when the clause of `verb` stands by itself: the root of its unit, or a
// conjunct of clauses joined at the root ("It opens and it closes").
static int is_main_clause(const treenode *verb) {
  for (const treenode *p = verb; p->parent != nullptr; p = p->parent)
    if (p->relation != sym::CMODS) return 0;
  return 1;
}

// 1 when the pronoun is a word of the English, not one the division of the
// sentence made for a clause cut off (those are nouns, and the first word
// of a sentence has position 0 too).
static int is_english_pronoun(const treenode *pronoun) { return pronoun->POS == sym::PRON; }

// 1 when the pronoun is the subject of the English: the subject, or the
// object before its verb, which a passive made of the subject ("It is
// stored": 저장됩니다).
static int is_english_subject(const treenode *verb, const treenode *pronoun) {
  return pronoun->relation == sym::SUBJ || (pronoun->relation == sym::OBJ && pronoun->DINDEX < verb->DINDEX);
}

// "it" as a subject or an object: Korean leaves the thing unsaid where the
// sentence names it (파일을 열고 저장하십시오, 나중에 불러올 수 있도록),
// for 그것 reads as a pointing finger. A subject goes only from a clause
// under another; in software text the subject of a main clause goes too,
// named or not: the thing the text is about, or the program, is understood
// (현재 셀 참조를 포함합니다; 값이 여러 개 있으면 가장 작은 값을
// 반환합니다). Elsewhere "it" stays.
static int is_unsaid_it(treenode *parent, treenode *pronoun, const treenode *antecedent) {
  // A subject the division of the sentence made for a passive clause ("...,
  // the type is not allowed") is no word of the English: as the agent it
  // would read 그것에 의해.
  if (!is_english_pronoun(pronoun) && pronoun->DINDEX <= 0)
    return pronoun->relation == sym::SUBJ && tree_feature(parent, sym::PASSIV) == 1;
  if (field_code == kFieldComputer && is_english_pronoun(pronoun) && is_english_subject(parent, pronoun) &&
      is_main_clause(parent))
    return 1;
  if (pronoun->relation == sym::OBJ) return antecedent != nullptr;
  if (parent->parent != nullptr && parent->parent->POS == sym::VERB) {
    // The clause comes after the subject of the verb it is under: without
    // a subject of its own it reads as said of that one ("He bought a car
    // because it was cheap": 그는 저렴했기 때문에). It goes where that
    // subject is the thing itself or is not there.
    const treenode *subject = find_child_relation(parent->parent, sym::SUBJ);
    return antecedent != nullptr && (subject == nullptr || subject == antecedent);
  }
  return field_code == kFieldComputer && has_fronted_condition(parent);
}

// "the same folder as that of the report": "that" says the head noun
// again, which Korean does not; the owner itself is what is compared
// (보고서와 같은 폴더). 1 when the pronoun left.
static int compare_with_owner(treenode *head, treenode *that) {
  if (that->POS != sym::PRON || std::strcmp(that->name, "that") != 0 || std::strcmp(that->etext, "as") != 0 ||
      head->POS != sym::NOUN || !has_describing_word(head, "same"))
    return 0;
  treenode *owner = that->child;
  if (owner == nullptr || owner == that || owner->next != nullptr || owner->POS != sym::NOUN ||
      std::strcmp(owner->etext, "of") != 0)
    return 0;
  delete_child(that, owner);
  insert_children_after(head, that, sym::ADJUNCT, owner);
  delete_child(head, that);
  copy_kword(owner->particle, kComparedWithParticle);
  transfer_trace(" that of %s: the owner compared\n", owner->name);
  return 1;
}

// 1 when `node` has an "as" phrase (an idiom's slot has no "as" left,
// only its 으로).
static int has_as_phrase(const treenode *node) {
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && c->relation == sym::ADJUNCT &&
        (std::strcmp(c->etext, "as") == 0 || ends_with_kword(c->particle, kAdjunctParticle1)))
      return 1;
  return 0;
}

// 1 when the verb says what its object is taken for ("think of it as a
// draft": 초안으로; the parse may hang the phrase on the object): without
// the object Korean has nothing the 으로 phrase describes, where "save it
// as a draft" (초안으로 저장) still reads whole.
static int regards_object_as(const treenode *verb, const treenode *object) {
  static const char *const kRegard[] = {"think_of", "regard", "refer",  "refer_to", "consider", "view",   "see",
                                        "describe", "treat",  "know",   "define",   "classify", "accept", "recognize"};
  return in_list(verb->name, kRegard) && (has_as_phrase(verb) || has_as_phrase(object));
}

// 1 when the clause says a state or a thing done to its subject: a passive
// (the subject held as the object before its verb counts too) or a copula
// with an adjective or a participle, not with a person ("They were
// friends"). The pronoun itself reads as a person in the dictionary.
static int says_state_of_subject(const treenode *verb, const treenode *subject) {
  if (subject->relation == sym::OBJ || tree_feature(verb, sym::PASSIV) == 1) return 1;
  if (verb->POS != sym::ADJ && tree_feature(verb, sym::BEVERB) != 1) return 0;
  for (const treenode *c = verb->child; c != nullptr; c = c->next)
    if (c != verb && c != subject && (tree_feature(c, sym::HUMAN) == 1 || tree_feature(c, sym::ANIM) == 1)) return 0;
  return 1;
}

// "they", "these" or "their" with no noun before it in the sentence, in
// software text: the things of the sentence before, which Korean leaves
// unsaid (이동할 수 없습니다; 스타일을 수정할 수 있습니다), for 그들 is
// said of people and 이것들 points at things in view. A possessor goes,
// and the subject of a main clause that says what is done to it or what
// it is ("They can be moved", "These are hidden"): one that acts ("They
// deleted the file") may be people.
static int is_unsaid_they(const treenode *parent, const treenode *pronoun) {
  static const char *const kSubjects[] = {"they", "these"};
  if (field_code != kFieldComputer) return 0;
  if (pronoun->relation == sym::POSS) return std::strcmp(pronoun->name, "their") == 0;
  return in_list(pronoun->name, kSubjects) && is_english_subject(parent, pronoun) && is_main_clause(parent) &&
         says_state_of_subject(parent, pronoun);
}

// "This" as the subject of a verb of effect says "what was just described
// does this"; Korean says the effect alone, as it says the action of a
// command (아래쪽 테두리를 제거합니다, 제목 대화 상자를 엽니다), where
// 이것은 reads as a thing that acts. A copula ("This is a shortcut"),
// "means" and the passive keep it: there it names what is talked about.
// 1 when the pronoun left.
static int drop_this_of_effect(treenode *verb, treenode *pronoun) {
  static const char *const kEffect[] = {"add",     "change", "close",   "create",  "delete",  "determine",
                                        "display", "hide",   "include", "insert",  "open",    "prevent",
                                        "remove",  "select", "set",     "show",    "replace", "suppress"};
  if (field_code != kFieldComputer || !is_english_pronoun(pronoun) || std::strcmp(pronoun->name, "this") != 0 ||
      pronoun->relation != sym::SUBJ || verb->POS != sym::VERB || !in_list(verb->name, kEffect) ||
      tree_feature(verb, sym::PASSIV) == 1 || !is_main_clause(verb))
    return 0;
  for (const treenode *c = pronoun->child; c != nullptr; c = c->next)
    if (c != pronoun) return 0;
  transfer_trace(" this of %s: unsaid\n", verb->name);
  delete_child(verb, pronoun);
  return 1;
}

// The reader as what a program helps, guides, informs or gives to ("provides
// you with tools", "guides you through the steps"): software text leaves
// him unsaid (도구를 제공합니다, 단계를 안내합니다), for 사용자를 안내하다
// and 사용자에게 제공하다 tell of some other user. A phrase the parse hung
// on him is the verb's. What is guided through is the course of an action
// (만드는 과정을), not its means. 1 when the pronoun left.
static int drop_reader_led(treenode *verb, treenode *you) {
  static const char *const kLead[] = {"help", "assist", "guide", "inform", "notify", "remind", "warn"};
  static const char *const kGive[] = {"provide", "offer", "give", "show", "send", "tell"};
  if (field_code != kFieldComputer || you->POS != sym::PRON || std::strcmp(you->name, "you") != 0 ||
      verb->POS != sym::VERB || tree_feature(verb, sym::PASSIV) == 1)
    return 0;
  const bool stem = equals_kword(verb->key, kReaderTakenVerb);
  treenode *means = find_child_relation(verb, sym::SUBJ);
  const bool person = means != nullptr && (tree_feature(means, sym::HUMAN) == 1 || tree_feature(means, sym::ANIM) == 1);
  // A person who takes, shows or tells him something is a story of two
  // people (그녀는 사용자에게 사진을 보여 주었다), no program's help.
  if (person) return 0;
  if (you->relation == sym::OBJ && (stem || equals_kword(verb->key, kReaderTakenVerbWord))) {
    // "takes you to the page after": he moves there (이동합니다); a
    // person who takes him is no means.
    delete_child(verb, you);
    char word[16];
    copy_kword(word, stem ? kReaderMovesVerb : kReaderMovesVerbWord);
    copy_field(verb->key, word);
    // What he does to get there ("clicking the link takes you") is the
    // condition (링크를 클릭하면 이동합니다), not a means.
    if (means != nullptr) {
      means->relation = sym::ADJUNCT;
      copy_kword(means->particle, means->POS == sym::VERB ? kAdvclEnding1 : kMeansParticle);
    }
    transfer_trace(" you of %s: the reader moves\n", verb->name);
    return 1;
  }
  // A clause the parse hung on him ("informs you that the file was
  // saved") is no phrase of the verb: it would lose its ending.
  for (const treenode *c = you->child; c != nullptr; c = c->next)
    if (c != you && (c->POS == sym::VERB || c->POS == sym::ADJ) && std::strcmp(c->etext, "through") != 0) return 0;
  const bool led = you->relation == sym::OBJ && in_list(verb->name, kLead);
  const bool given = in_list(verb->name, kGive) &&
                     (you->relation == sym::OBJ2 || (you->relation == sym::ADJUNCT && ends_with_kword(you->particle, kObj2Particle)));
  if (!led && !given) return 0;
  for (treenode *after = you; you->child != nullptr && you->child != you;) {
    treenode *phrase = delete_child(you, you->child);
    insert_children_after(verb, after, sym::ADJUNCT, phrase);
    after = phrase;
  }
  delete_child(verb, you);
  // So are steps he is guided through (단계를 안내합니다).
  if (std::strcmp(verb->name, "guide") == 0)
    for (treenode *c = verb->child; c != nullptr; c = c->next)
      if (c != verb && std::strcmp(c->etext, "through") == 0) {
        if (c->POS == sym::VERB && equals_kword(c->particle, kThroughDoing)) copy_kword(c->particle, kCourseOfDoing);
        if (c->POS == sym::NOUN && equals_kword(c->particle, kMeansParticle)) copy_kword(c->particle, kObjParticle);
      }
  transfer_trace(" you of %s: unsaid\n", verb->name);
  return 1;
}

// "they", "them", "their" or "these" that stands for things named in the
// same sentence: Korean leaves it unsaid (파일을 선택하고 삭제하십시오, 입력을
// 정렬합니다), for 그들 is said of people and 그것들 is not written. A
// pronoun whose nearest plural noun is a person or an animal stays 그들, and
// so does one that has no such noun in the sentence, but where
// is_unsaid_they lets it go. Only a subject, an object without
// an object complement ("make them visible" needs it) and a possessor go;
// "it" goes by is_unsaid_it, "its" by drop_possessive_its. 1 when the
// pronoun left.
static int drop_pronoun_of_things(treenode *parent, treenode *pronoun) {
  static const char *const kThey[] = {"they", "them", "their", "it", "these"};
  if (drop_possessive_its(parent, pronoun) || compare_with_owner(parent, pronoun) ||
      drop_this_of_effect(parent, pronoun) || drop_reader_led(parent, pronoun))
    return 1;
  if (!in_list(pronoun->name, kThey)) return 0;
  // "them all", "they themselves" keep the pronoun; a phrase the parse hung
  // on it ("drag them into a form": 양식으로) is the verb's, and goes to it
  // below, if its particle can stand under a verb: not one that binds a
  // noun (목록의, 영역에 대한, 단락을 통한).
  for (const treenode *c = pronoun->child; c != nullptr; c = c->next)
    if (c != pronoun && (c->relation != sym::ADJUNCT || c->etext[0] == '\0' || c->particle[0] == '\0' ||
                         ends_with_kword(c->particle, kGenitive) || ends_with_kword(c->particle, kRelEnding)))
      return 0;
  const int r = pronoun->relation;
  if (r == sym::POSS ? parent->POS != sym::NOUN
                     : !((r == sym::SUBJ || r == sym::OBJ) && (parent->POS == sym::VERB || parent->POS == sym::ADJ)))
    return 0;
  if (r == sym::OBJ && (find_child_relation(parent, sym::OCOMP) != nullptr || regards_object_as(parent, pronoun)))
    return 0;
  // In an active relative clause without a subject of its own the noun it
  // describes is the doer; with the object unsaid that noun would read as
  // the object ("the name that will replace it": 바꿀 이름, the name to be
  // changed). The object of a passive one is what the English says first
  // ("the order in which they were created": 만들어진 순서).
  if (r == sym::OBJ && parent->relation == sym::RELCL && find_child_relation(parent, sym::SUBJ) == nullptr &&
      tree_feature(parent, sym::PASSIV) != 1)
    return 0;
  // The sentence may be cut into units ("The files are large, but they
  // are compressed"): the noun is sought in all of them.
  treenode *top = parent;
  while (top->parent != nullptr) top = top->parent;
  // The noun comes before the pronoun, or after it only from a clause put
  // in front ("If they are not installed, select the files"): in "They
  // scored goals" or "their goals" the noun after it is another thing.
  const bool it = std::strcmp(pronoun->name, "it") == 0;
  const bool ahead = r == sym::SUBJ && (it ? is_fronted_clause(parent) : parent->relation == sym::ADVCL);
  treenode *antecedent = nullptr;
  nearest_noun_of_number(top, pronoun, ahead, !it, antecedent);
  for (const UnitTreeCell *cell = units_in_transfer; cell != nullptr; cell = cell->next)
    for (treenode *unit = cell->tree; unit != nullptr && unit != top; unit = unit->next)
      nearest_noun_of_number(unit, pronoun, ahead, !it, antecedent);
  bool person = false;
  if (antecedent != nullptr && (tree_feature(antecedent, sym::HUMAN) == 1 || tree_feature(antecedent, sym::ANIM) == 1 ||
                                tree_feature(antecedent, sym::ANIMAL) == 1)) {
    antecedent = nullptr;
    person = true;
  }
  // "these" after a noun of the sentence sets other things against it
  // ("The old files are large, but these are small"): it stays.
  const bool these = std::strcmp(pronoun->name, "these") == 0;
  if (it ? !is_unsaid_it(parent, pronoun, antecedent)
         : antecedent == nullptr ? person || !is_unsaid_they(parent, pronoun) : these)
    return 0;
  transfer_trace(" %s of %s: unsaid\n", pronoun->name, antecedent != nullptr ? antecedent->name : "-");
  for (treenode *after = pronoun; pronoun->child != nullptr && pronoun->child != pronoun;) {
    treenode *phrase = delete_child(pronoun, pronoun->child);
    insert_children_after(parent, after, sym::ADJUNCT, phrase);
    after = phrase;
  }
  delete_child(parent, pronoun);
  return 1;
}

// "they", "them" or "their" of things that has to stay said ("the space
// between them", "make them visible"): software text says 이들, for 그들
// is said of people. A person named before it keeps 그들, and so does
// "they" with no noun before it ("They deleted the files" may be people);
// "them" with none is what the text is about.
static void name_things_pronoun(treenode *parent, treenode *pronoun) {
  static const char *const kThey[] = {"they", "them", "their"};
  if (field_code != kFieldComputer || !is_english_pronoun(pronoun) || !in_list(pronoun->name, kThey) ||
      !equals_kword(pronoun->key, kPeoplePronoun))
    return;
  treenode *top = parent;
  while (top->parent != nullptr) top = top->parent;
  treenode *antecedent = nullptr;
  nearest_noun_of_number(top, pronoun, false, true, antecedent);
  for (const UnitTreeCell *cell = units_in_transfer; cell != nullptr; cell = cell->next)
    for (treenode *unit = cell->tree; unit != nullptr && unit != top; unit = unit->next)
      nearest_noun_of_number(unit, pronoun, false, true, antecedent);
  // Whom one asks, tells or thanks is people.
  static const char *const kToPeople[] = {"ask",    "tell",   "thank",  "invite", "contact", "inform",
                                          "notify", "remind", "help",   "assist", "allow",   "let",
                                          "teach",  "warn",   "advise", "pay",    "meet",    "call"};
  if (antecedent == nullptr && in_list(parent->name, kToPeople)) return;
  // Nor is "them" that a person other than the reader likes or meets (나는
  // 그들을 좋아합니다): a story may be of people.
  const treenode *doer = find_child_relation(parent, sym::SUBJ);
  if (antecedent == nullptr && doer != nullptr && doer != pronoun && tree_feature(doer, sym::HUMAN) == 1 &&
      std::strcmp(doer->name, "you") != 0)
    return;
  if (antecedent == nullptr ? std::strcmp(pronoun->dict, "them") != 0
                            : tree_feature(antecedent, sym::HUMAN) == 1 || tree_feature(antecedent, sym::ANIM) == 1 ||
                                  tree_feature(antecedent, sym::ANIMAL) == 1)
    return;
  char word[16];
  copy_kword(word, kThingsPronoun);
  copy_field(pronoun->key, word);
  transfer_trace(" %s of %s: said of things\n", pronoun->name, antecedent != nullptr ? antecedent->name : "-");
}

void transfer_anaphora(treenode *node) {
  if (node == nullptr) return;
  mark_pro_verb(node);
  add_anaphoric_adverb(node);
  for (treenode *c = node->child, *next = nullptr; c != nullptr; c = next) {
    next = c->next;
    if (c == node) continue;
    transfer_anaphora(c);
    if (!drop_pronoun_of_things(node, c)) name_things_pronoun(node, c);
  }
}

}  // namespace vorlam
