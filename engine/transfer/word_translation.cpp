// The word-specific translation choice of a verb: the fixed order of rules
// that gives particular verbs and adjectives their Korean constructions.
#include <cstring>
#include <strings.h>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/parser/pattern.h"
#include "engine/parser/preparse.h"
#include "engine/parser/rules.h"
#include "engine/transfer/meanings.h"
#include "engine/transfer/node_patterns.h"
#include "engine/transfer/postparse.h"
#include "engine/transfer/syllables.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

constexpr char kWho[] = "choose_word_translation";

int linking_verb(const char *w) {
  static const char *const kWords[] = {"look", "appear", "get", "turn", "come", "seem", "feel"};
  return in_list(w, kWords);
}
int object_complement_verb(const char *w) {
  static const char *const kWords[] = {"have", "make", "help",  "bid",   "let",  "get",   "hear",
                                       "see",  "watch", "read", "look", "feel", "smell", "notice"};
  return in_list(w, kWords);
}
// "plummete" is the form the list was first written with; no lemma is
// spelled so ("plummeted" has the lemma "plummet"), so both stand here.
int amount_shift_verb(const char *w) {
  static const char *const kWords[] = {"rise",  "decrease", "fall", "sag",     "dip",      "slide",   "skid", "surge",
                                       "climb", "jump",     "drop", "retreat", "plummete", "decline", "plummet"};
  return in_list(w, kWords);
}
int reporting_verb(const char *w) {
  static const char *const kWords[] = {"acknowledge", "add",      "agree",   "announce", "answer",  "argue",
                                       "ask",         "believe",  "boom",    "conclude", "declare", "estimate",
                                       "explain",     "learn",    "nod",     "observe",  "presume", "reply",
                                       "report",      "say",      "suppose"};
  return in_list(w, kWords);
}

// Step 1: the first "little" along the MODS chain becomes the adverb 거의 and
// the verb is negated (거의 ... 않다).
void little_modifier(ParseNode *node) {
  for (ParseNode *m = get_child_role(node, sym::MODS); m != nullptr; m = m->next) {
    if (!epred_is(m, "little") || test_indic(m, sym::PSIMOD)) continue;
    set_pred(m, new_pred_cell(kLittleAdverb));
    m->meaning_mark = kMeaningFinal;
    set_indic(node, sym::NEG, true);
    transfer_trace("%s %s: little as an adverb\n", kWho, node->EPRED);
    return;
  }
}

}  // namespace

// "seldom", "rarely" and "hardly" before a negated verb say how little of it
// there is: 거의 ... 않다, not 드물게 ... 않다.
void near_negations_as_almost(ParseNode *node) {
  static const char *const kNearNegations[] = {"seldom", "rarely", "hardly"};
  for (ParseNode *m = get_child_role(node, sym::MODS); m != nullptr; m = m->next) {
    if (!in_list(m->DICT, kNearNegations) || m->meaning_mark == kMeaningFinal) continue;
    set_pred(m, new_pred_cell(kLittleAdverb));
    m->meaning_mark = kMeaningFinal;
    transfer_trace("%s %s: %s as almost not\n", kWho, node->EPRED, m->DICT);
  }
}

namespace {

// "never" left only its mark on the negated verb: 절대 before the verb
// (절대 삭제되지 않는다), or 한 번도 when the verb tells what has happened
// (past or perfect: 한 번도 열리지 않았다, not the 절대 of a rule).
void never_and_near_negations(ParseNode *node) {
  if (!test_indic(node, sym::NEG)) return;
  near_negations_as_almost(node);
  if (!test_indic(node, sym::NEVERNEG)) return;
  set_indic(node, sym::NEVERNEG, false);
  // "never able to" becomes the ability expression (할 수 없다), whose 수
  // would come between 절대 and its verb: it keeps the plain negation.
  const ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (epred_is(complement, "able") || epred_is(complement, "unable")) return;
  // A modal's past form ("should never", "would never") tells no past deed.
  const bool happened =
      (test_indic(node, sym::PAST) || test_indic(node, sym::PERFECT)) && !is_modal_auxiliary(node->AUXVERB);
  add_adverb_for(node, happened ? kNeverOnceAdverb : kNeverAdverb, "never", "never");
  transfer_trace("%s %s: never\n", kWho, node->EPRED);
}

// The child of the node that stands at the word position, with its
// relation in *relation; null for none.
ParseNode *child_at(const ParseNode *node, int position, int *relation) {
  for (const AttrsCell *a = node != nullptr ? node->ATTRS : nullptr; a != nullptr; a = a->next)
    if (a->child != nullptr && a->child->DINDEX == position) {
      *relation = a->relation;
      return a->child;
    }
  return nullptr;
}

// "hardly ever crashes", "Hardly anyone uses it": a near negation right
// before "ever" or before a subject "anyone", which no rule of the grammar
// took as the verb's negation. It negates the verb here, and the "ever" it
// makes stronger says nothing more (거의 다운되지 않는다, 거의 아무도
// 사용하지 않는다).
void near_negation_apart(ParseNode *node) {
  static const char *const kNearNegations[] = {"seldom", "rarely", "hardly"};
  static const char *const kAnyWords[] = {"anyone", "anybody", "anything"};
  if (test_indic(node, sym::NEG)) return;
  for (AttrsCell *a = node->ATTRS; a != nullptr; a = a->next) {
    ParseNode *near = a->child;
    if (near == nullptr || (a->relation != sym::MODS && a->relation != sym::ADJUNCT) ||
        !in_list(near->DICT, kNearNegations))
      continue;
    int relation = 0;
    ParseNode *next = child_at(node, near->DINDEX + 1, &relation);
    if (next == nullptr) continue;
    const bool any_subject = next == get_child_role(node, sym::SUBJ) && in_list(next->DICT, kAnyWords);
    const bool ever = std::strcmp(next->DICT, "ever") == 0;
    if (!any_subject && !ever) continue;
    if (ever) unlink_child_role(node, next, relation);
    set_indic(node, sym::NEG, true);
    set_pred(near, new_pred_cell(kLittleAdverb));
    near->meaning_mark = kMeaningFinal;
    transfer_trace("%s %s: %s apart from the verb as almost not\n", kWho, node->EPRED, near->DICT);
    return;
  }
}

int choose_object_infinitive(ParseNode *node);

// Step 7. Returns 1 when the choice ends.
int remind_rule(ParseNode *node) {
  if (!word_is(node->EPRED, "remind") || has_child_role(node, sym::OBJ2)) return 0;
  if (choose_object_infinitive(node)) return 1;
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *relcl = object != nullptr && object->CAT == sym::NP ? get_child_role(object, sym::RELCL) : nullptr;
  if (relcl != nullptr) {
    unlink_child_role(object, relcl, sym::RELCL);
    move_child_role(node, object, sym::OBJ, sym::OBJ2);
    attach_child(node, sym::OBJ, relcl);
    transfer_trace("%s %s: the relative clause of the object is the object\n", kWho, node->EPRED);
  }
  return 1;
}

// Step 11: "for him" before an infinitive subject is that infinitive's subject.
// Returns 0 when step 12 is to be skipped (no subject).
int for_adjective_subject(ParseNode *node, ParseNode *subject, ParseNode *complement, ParseNode *adjunct) {
  if (complement == nullptr || complement->POS != sym::ADJ || !efword_is(adjunct, "for")) return 1;
  if (subject == nullptr) return 0;
  if (subject->CAT == sym::INFCL) {
    unlink_child_role(node, adjunct, sym::ADJUNCT);
    adjunct->EFWORD = adjunct->FWORD = nullptr;
    attach_child(subject, sym::SUBJ, adjunct);
    transfer_trace("%s %s: the for phrase is the subject of the infinitive\n", kWho, node->EPRED);
  }
  return 1;
}

// "Which is the largest?", "Which caption is to be used?": the parse may
// take "which" for an adjective after "be", but it names the thing asked
// about, the pronoun (어느 것입니까, 어느 것이 ...인지). Its meaning before a
// noun (어떤) is no predicate and took a predicate's endings (어떤습니까).
void which_complement_as_pronoun(ParseNode *complement) {
  if (complement == nullptr || complement->POS != sym::ADJ || !epred_is(complement, "which")) return;
  complement->POS = sym::PRON;
  complement->CAT = sym::NP;
  transfer_trace("%s which: the complement of be is the pronoun\n", kWho);
}

// Step 13 on "be"; returns the infinitive the later steps read.
ParseNode *be_rules(ParseNode *node, ParseNode *subject, ParseNode *complement, ParseNode *toinf) {
  if (test_indic(node, sym::QUESFLAG)) choose_wh_word(node);
  which_complement_as_pronoun(complement);
  ParseNode *clause = get_child_role(node, sym::ADVCL);
  if (epred_is(subject, "it") && clause != nullptr && !efword_is(clause, "if")) {
    unlink_child_role(node, subject, sym::SUBJ);
    clause->EFWORD = clause->FWORD = nullptr;
    move_child_role(node, clause, sym::ADVCL, sym::SUBJ);
    transfer_trace("%s %s: the clause takes the place of it\n", kWho, node->EPRED);
  }
  int adjective = complement != nullptr && complement->POS == sym::ADJ;
  if (!adjective) {
    if (toinf != nullptr && complement != nullptr) {
      unlink_child_role(node, toinf, sym::TOINF);
      attach_child(complement, sym::TOINF, toinf);
    } else {
      choose_be_adjunct(node);
    }
    return toinf;
  }
  ParseNode *inner = get_child_role(complement, sym::TOINF);
  ParseNode *current = get_child_role(node, sym::SUBJ);
  if (inner != nullptr && epred_is(current, "it") && impersonal_adjective(complement)) {
    // "It is easy to read books": the parse hangs the infinitive under the
    // adjective; as the verb's own it gets the construction of "it is easy
    // to ..." (책을 읽는 것이 쉽다), which drops "it".
    unlink_child_role(complement, inner, sym::TOINF);
    attach_child(node, sym::TOINF, inner);
    choose_it_adj_to(node);
  } else if (inner != nullptr && epred_is(current, "it")) {
    unlink_child_role(node, current, sym::SUBJ);
    unlink_child_role(complement, inner, sym::TOINF);
    attach_child(node, sym::SUBJ, inner);
  }
  return get_child_role(node, sym::TOINF);
}

// Step 18: an "it" object that stands for an infinitive.
void it_object(ParseNode *node) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (test_indic(node, sym::PASSIV) || !epred_is(object, "it")) return;
  ParseNode *ocomp = get_child_role(node, sym::OCOMP);
  if (ocomp != nullptr && ocomp->CAT == sym::AJP) {
    ParseNode *toinf = get_child_role(node, sym::TOINF);
    if (toinf != nullptr) {
      unlink_child_role(node, object, sym::OBJ);
      move_child_role(node, toinf, sym::TOINF, sym::OBJ);
    } else if ((toinf = get_child_role(ocomp, sym::TOINF)) != nullptr) {
      unlink_child_role(node, object, sym::OBJ);
      unlink_child_role(ocomp, toinf, sym::TOINF);
      attach_child(node, sym::OBJ, toinf);
    }
    return;
  }
  it_object_toinf(node);
}

// Step 22: a quotation parsed as the subject of a reporting verb is its object.
void quotation_swap(ParseNode *node) {
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (!reporting_verb(node->EPRED) || subject == nullptr || object == nullptr || !test_indic(subject, sym::QUOTED))
    return;
  unlink_child_role(node, subject, sym::SUBJ);
  unlink_child_role(node, object, sym::OBJ);
  attach_child(node, sym::SUBJ, object);
  attach_child(node, sym::OBJ, subject);
  transfer_trace("%s %s: the quotation and the object exchange places\n", kWho, node->EPRED);
}

// The last conjunct of a coordination: the child of the cell reached from
// the first one while the next cell is a CMODS cell.
ParseNode *last_conjunct(ParseNode *coordination) {
  const AttrsCell *cell = coordination->ATTRS;
  if (cell == nullptr) return nullptr;
  while (cell->next != nullptr && cell->next->relation == sym::CMODS) cell = cell->next;
  return cell->child;
}

// The amount node of the object: the object, or its last conjunct.
ParseNode *amount_node(ParseNode *object, int flag) { return flag ? last_conjunct(object) : object; }

void object_to(int flag, ParseNode *node, int relation, int from_phrase) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr) return;
  ParseNode *amount = amount_node(object, flag);
  ParseNode *to = child_of(amount, sym::ADJUNCT);
  move_child_role(node, object, sym::OBJ, relation);
  if (from_phrase) set_fword_and_efword(object, new_fword_cell("from"));
  if (to != nullptr) {
    unlink_child_role(amount, to, sym::ADJUNCT);
    attach_child(node, sym::ADJUNCT, to);
  }
}

void apply_listed(ParseNode *node, const char *label, const char *e) { apply_choice(node, kWho, label, e); }

// "have to" and "need to": 저장해야 하다. Negated they free from the
// obligation (저장할 필요가 없다); 저장해야 하지 않다 would read as an
// obligation not to. The negation is the expression's 없다.
void choose_obligation(ParseNode *node, const char *label) {
  if (!test_indic(node, sym::NEG)) return apply_choice(node, kWho, label, kExprHaveTo);
  set_indic(node, sym::NEG, false);
  transfer_trace("%s %s: negated\n", kWho, node->EPRED);
  apply_choice(node, kWho, label, kExprNeedToNeg);
}

// "want" whose object is an infinitive without a subject of its own ("I
// want to open", "the file that you want to open") wants the subject's own
// action, as with the infinitive after the head: the infinitive becomes the
// TOINF child.
void infinitive_object_as_toinf(ParseNode *node) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr || object->CAT != sym::INFCL || object->DINDEX <= node->DINDEX) return;
  if (has_child_role(object, sym::SUBJ)) return;
  move_child_role(node, object, sym::OBJ, sym::TOINF);
  transfer_trace("%s %s: the infinitive object is the verb's own action\n", kWho, node->EPRED);
}

// "He started working": the parse hangs the gerund straight after the verb
// as a participle of manner (작동하면서 시작하다); it is the action begun, as
// the infinitive of "began to work" is, so it becomes the TOINF child.
void gerund_begun_as_toinf(ParseNode *node) {
  if (has_child_role(node, sym::OBJ)) return;
  ParseNode *gerund = get_child_role(node, sym::PARTCL);
  if (gerund == nullptr || gerund->CAT != sym::PRESP || gerund->DINDEX != node->DINDEX + 1) return;
  if (has_child_role(gerund, sym::SUBJ)) return;
  move_child_role(node, gerund, sym::PARTCL, sym::TOINF);
  transfer_trace("%s %s: the gerund is the action begun\n", kWho, node->EPRED);
}

// "I want him to go": the parse hangs the infinitive under the object, whose
// action it is. The object is the infinitive's subject (그가 가는 것을
// 원하다), so the infinitive becomes the verb's own TOINF child and the
// want-to expression binds both. Only a person or a pronoun is taken so: "a
// tool to edit files" is an infinitive that describes the thing wanted.
void object_infinitive_as_toinf(ParseNode *node) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr || object->DINDEX <= node->DINDEX) return;
  if (!names_a_doer(object)) return;
  ParseNode *toinf = get_child_role_after(object->DINDEX, object, sym::TOINF);
  if (toinf == nullptr) return;
  unlink_child_role(object, toinf, sym::TOINF);
  attach_child(node, sym::TOINF, toinf);
  transfer_trace("%s %s: the object's infinitive is the verb's\n", kWho, node->EPRED);
}

// How a verb whose object does its infinitive is said: with the verb's own
// construction, the object as the clause's doer (그에게 닫아 달라고
// 요청하다); or, as an obligation (해야 하다), with the object as the
// subject, or with neither subject nor object when the object is the
// reader: "The program requires you to restart the computer" is what the
// reader must do (컴퓨터를 다시 시작해야 하다).
enum ObjectInfinitiveForm { kOwnConstruction, kObjectMust, kReaderMust };

struct ObjectInfinitiveVerb {
  const char *word;
  const char *expression;  // for kOwnConstruction
  const char *negated;     // for a negated infinitive ("tell him not to wait"), or null
  int form;                // with an object other than "you"
  int reader_form;         // with "you"
  int things;              // a thing as the object does the infinitive too
};

// "want" has its own steps (the want-to construction and "would like");
// "allow you to" and "let you" say what the reader can do and come first.
// A thing is the doer where the verb acts on what things do (expect the
// price to rise, allow the program to run, cause the disk to fail); after
// "need", "require", "ask" and the rest, a thing with an infinitive is a
// thing for a purpose ("requires a password to continue").
const ObjectInfinitiveVerb kObjectInfinitiveVerbs[] = {
    {"ask", kExprAskTo, nullptr, kOwnConstruction, kOwnConstruction, 0},
    {"tell", kExprTellTo, kExprTellNotTo, kOwnConstruction, kOwnConstruction, 0},
    {"remind", kExprRemindTo, kExprRemindNotTo, kOwnConstruction, kOwnConstruction, 0},
    {"expect", kExprExpectTo, nullptr, kOwnConstruction, kOwnConstruction, 1},
    {"allow", kExprAllowTo, nullptr, kOwnConstruction, kOwnConstruction, 1},
    {"force", kExprForceTo, nullptr, kOwnConstruction, kOwnConstruction, 0},
    {"cause", kExprCauseTo, nullptr, kOwnConstruction, kOwnConstruction, 1},
    {"require", kExprRequireTo, nullptr, kOwnConstruction, kReaderMust, 0},
    {"need", nullptr, nullptr, kObjectMust, kReaderMust, 0},
};

const ObjectInfinitiveVerb *object_infinitive_verb(const char *w) {
  for (const ObjectInfinitiveVerb &v : kObjectInfinitiveVerbs)
    if (word_is(w, v.word)) return &v;
  return nullptr;
}

// The object's infinitive, which the parse hangs under the object or, with
// "tell", beside it (the person told is then the second object). Null when
// the object is not the infinitive's doer.
ParseNode *object_infinitive(ParseNode *node, const ObjectInfinitiveVerb &v) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr) {
    ParseNode *person = get_child_role(node, sym::OBJ2);
    ParseNode *toinf = toinf_after_head(node);
    if (person == nullptr || toinf == nullptr || person->DINDEX > toinf->DINDEX) return nullptr;
    move_child_role(node, person, sym::OBJ2, sym::OBJ);
    return toinf;
  }
  if (object->DINDEX <= node->DINDEX) return nullptr;
  // An amount of time with an infinitive is the time for it ("allow two
  // hours to finish").
  if (!names_a_doer(object) && (!v.things || test_indic(object, sym::TIME))) return nullptr;
  ParseNode *toinf = get_child_role_after(object->DINDEX, object, sym::TOINF);
  if (toinf == nullptr) {
    // Or beside the object, after it: the same reading.
    ParseNode *beside = toinf_after_head(node);
    return beside != nullptr && beside->DINDEX > object->DINDEX && beside->CAT == sym::INFCL ? beside : nullptr;
  }
  if (toinf->CAT != sym::INFCL) return nullptr;
  unlink_child_role(object, toinf, sym::TOINF);
  attach_child(node, sym::TOINF, toinf);
  return toinf;
}

// "This guide helps you to create a table" says what "helps you create a
// table" says: the object's infinitive is its object complement, which the
// rules of object complements read.
void help_infinitive_as_complement(ParseNode *node) {
  static const ObjectInfinitiveVerb kHelp = {"help", nullptr, nullptr, kOwnConstruction, kOwnConstruction, 1};
  if (test_indic(node, sym::PASSIV) || has_child_role(node, sym::OCOMP)) return;
  ParseNode *toinf = object_infinitive(node, kHelp);
  if (toinf != nullptr) move_child_role(node, toinf, sym::TOINF, sym::OCOMP);
}

// "Ask him to close the door", "We expect him to arrive soon", "I need you
// to check the file": the verb's object does its infinitive. Returns 1 when
// a construction was applied.
int choose_object_infinitive(ParseNode *node) {
  const ObjectInfinitiveVerb *v = object_infinitive_verb(node->EPRED);
  if (v == nullptr || test_indic(node, sym::PASSIV)) return 0;
  ParseNode *toinf = object_infinitive(node, *v);
  if (toinf == nullptr) return 0;
  ParseNode *object = get_child_role(node, sym::OBJ);
  const int form = epred_is(object, "you") ? v->reader_form : v->form;
  if (form == kOwnConstruction && v->negated != nullptr && test_indic(toinf, sym::NEG)) {
    set_indic(toinf, sym::NEG, false);  // the negation is the expression's 말다
    apply_choice(node, kWho, v->word, v->negated);
    return 1;
  }
  if (form == kOwnConstruction) {
    apply_choice(node, kWho, v->word, v->expression);
    return 1;
  }
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  if (subject != nullptr) unlink_child_role(node, subject, sym::SUBJ);
  if (form == kReaderMust) unlink_child_role(node, object, sym::OBJ);
  else move_child_role(node, object, sym::OBJ, sym::SUBJ);
  transfer_trace("%s %s: what %s must do\n", kWho, node->EPRED, form == kReaderMust ? "the reader" : "the object");
  choose_obligation(node, v->word);
  return 1;
}

// "The option tells the program to use the system settings", "It enables
// the server to check the key": a thing told or enabled does the
// infinitive because of the subject (프로그램이 시스템 설정을 사용하도록
// 합니다, 서버가 키를 확인할 수 있도록 합니다), where 말하다 would need a
// person to hear it and 사용하기 위해 프로그램을 말합니다 reads the
// infinitive as an aim. A person told keeps the table's 말하다; a person
// enabled is one made able, as a thing is (사용자가 편집할 수 있도록);
// "enable you to" says what the reader can do, and a choice made already
// is left. A command to enable a setting ("Enable this option to print the
// notes") switches the setting on for the reader's aim (인쇄하려면 이
// 옵션을 활성화하십시오).
void choose_thing_made_to(ParseNode *node) {
  if (node->meaning_mark == kMeaningFinal || test_indic(node, sym::PASSIV)) return;
  const int told = word_is(node->EPRED, "tell") || word_is(node->EPRED, "instruct");
  if (!told && (!word_is(node->EPRED, "enable") || node->FUNC == sym::IMPR)) return;
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr || object->CAT != sym::NP || epred_is(object, "you") || (told && names_a_doer(object)))
    return;
  // Joined infinitives ("to be checked and shown") would each take the
  // reader as their doer and leave the thing as their object (태그를 확인되고
  // 표시되도록); they keep the aim (확인되고 표시되기 위해 태그를 활성화합니다).
  const ParseNode *deed = get_child_role(object, sym::TOINF);
  if (deed == nullptr) deed = toinf_after_head(node);
  if (deed != nullptr && deed->POS == sym::CONJ) return;
  static const ObjectInfinitiveVerb kMadeTo = {"", nullptr, nullptr, kOwnConstruction, kOwnConstruction, 1};
  if (object_infinitive(node, kMadeTo) == nullptr) return;
  apply_choice(node, kWho, told ? "a thing made to do the infinitive" : "a thing made able to do the infinitive",
               told ? kExprMakeDoTo : kExprEnableTo);
}

// "This" alone as the means says what was just described, done: Korean
// says it as the condition (이렇게 하면 옵션을 사용할 수 있다), where
// 이것을 통해 reads as a thing used. 1 when the choice was made.
static int this_done_as_condition(ParseNode *node, ParseNode *subject, const char *label) {
  // After a condition of its own ("if the chart is large") a second one
  // would stack two 면 clauses.
  if (!epred_is(subject, "this") || subject->POS != sym::PRON || subject->ATTRS != nullptr ||
      has_child_role(node, sym::ADVCL))
    return 0;
  unlink_child_role(node, subject, sym::SUBJ);
  apply_choice(node, kWho, label, kExprThisDoneAbleTo);
  return 1;
}

// The subject is the means by which the reader does the verb's infinitive
// (이 옵션을 통해 ... 할 수 있다). A description without a subject ("Lets
// you set the properties.", a command's help line) says only what the
// reader can do (속성을 설정할 수 있다).
void subject_as_means(ParseNode *node, ParseNode *subject, const char *label) {
  if (this_done_as_condition(node, subject, label)) return;
  if (subject != nullptr) {
    move_child_role(node, subject, sym::SUBJ, sym::ADJUNCT);
    set_fword_and_efword(subject, new_fword_cell("through"));
  }
  apply_choice(node, kWho, label, kExprAbleTo);
}

// The verb can say what the reader can do: not negated, and with a subject
// or as a sentence of its own (a help line without a subject; inside a
// clause a missing subject is one the parse did not attach).
int reader_can_do(const ParseNode *node, const ParseNode *subject) {
  if (test_indic(node, sym::NEG)) return 0;
  return subject != nullptr || (node->PARENT == nullptr && node->FUNC != sym::IMPR);
}

// "This option allows you to change the font": Korean says what the reader
// can do with the subject (이 옵션으로 글꼴을 변경할 수 있다), not that the
// subject permits the reader (변경할 사용자를 허용하다). The infinitive,
// which the parse hangs under "you", becomes the verb's own.
void choose_allow_you_to(ParseNode *node) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (!epred_is(object, "you")) return;
  ParseNode *toinf = get_child_role(object, sym::TOINF);
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  if (toinf == nullptr || !reader_can_do(node, subject)) return;
  unlink_child_role(object, toinf, sym::TOINF);
  unlink_child_role(node, object, sym::OBJ);
  attach_child(node, sym::TOINF, toinf);
  subject_as_means(node, subject, "allow you to");
}

// "You are prompted to save the file", "The program prompts you to save
// it": a message asks the reader (파일을 저장하라는 메시지가 표시됩니다);
// 사용자는 유도되다 says it of a person led by the hand.
void choose_reader_prompted(ParseNode *node) {
  if (node->meaning_mark == kMeaningFinal) return;
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  ParseNode *object = get_child_role(node, sym::OBJ);
  const int passive = test_indic(node, sym::PASSIV);
  // The doer of a passive ("by the program") has no place in 표시되다.
  if (passive && subject != nullptr && !epred_is(subject, "you") && !epred_is(subject, "__")) return;
  ParseNode *reader = passive && epred_is(subject, "you") ? subject : object;
  if (!epred_is(reader, "you")) return;
  ParseNode *toinf = get_child_role(reader, sym::TOINF);
  if (toinf == nullptr) toinf = toinf_after_head(node);
  if (toinf == nullptr || test_indic(toinf, sym::NEG)) return;
  if (toinf->PARENT == reader) {
    unlink_child_role(reader, toinf, sym::TOINF);
    attach_child(node, sym::TOINF, toinf);
  }
  unlink_child_role(node, reader, reader == subject ? sym::SUBJ : sym::OBJ);
  if (passive) {
    set_indic(node, sym::PASSIV, false);
    apply_choice(node, kWho, "prompted to", kExprPromptedTo);
  } else {
    apply_choice(node, kWho, "prompts you to", kExprPromptsTo);
  }
}

// "You are not allowed to delete the file": a program tells what may be
// done, as what can (그 파일을 삭제할 수 없습니다; 수 없다 holds the
// negation); read word for word it gave 삭제하기 위해 허용되지 않다. The
// reader goes unsaid as in the other messages to him; another person
// allowed ("Guests are allowed to read the files") is the subject of the
// ability. So is a thing allowed to act ("Files are allowed to differ": 파일이
// 다를 수 있다), except a program or macro allowed to run: the reader runs
// it, and Korean says what he can run (서명된 스크립트만 실행할 수 있다),
// not that it can be run (실행될 수 있다).
void choose_allowed_to(ParseNode *node) {
  ParseNode *toinf = toinf_after_head(node);
  if (toinf == nullptr || node->meaning_mark == kMeaningFinal || has_child_role(node, sym::SUBJ)) return;
  ParseNode *allowed = get_child_role(node, sym::OBJ);
  if (allowed == nullptr) return;
  if (epred_is(allowed, "you")) {
    unlink_child_role(node, allowed, sym::OBJ);
  } else if (!names_a_doer(allowed) && (epred_is(toinf, "run") || epred_is(toinf, "execute")) &&
             !has_child_role(toinf, sym::OBJ)) {
    unlink_child_role(node, allowed, sym::OBJ);
    attach_child(toinf, sym::OBJ, allowed);
  } else {
    move_child_role(node, allowed, sym::OBJ, sym::SUBJ);
  }
  set_indic(node, sym::PASSIV, false);
  if (test_indic(node, sym::NEG)) {
    set_indic(node, sym::NEG, false);  // the negation is in the expression's 없다
    apply_choice(node, kWho, "not allowed to", kExprAbleToNeg);
  } else {
    apply_choice(node, kWho, "allowed to", kExprAbleTo);
  }
}

// "let" with the pronoun for its object and a bare infinitive for its
// object complement ("lets you save", "let us begin").
int let_pronoun_infinitive(const ParseNode *node, const char *pronoun) {
  const ParseNode *ocomp = get_child_role(node, sym::OCOMP);
  return epred_is(get_child_role(node, sym::OBJ), pronoun) && ocomp != nullptr && ocomp->CAT == sym::BINFCL;
}

// The pronoun goes and the bare infinitive becomes the verb's own: the
// expression of "let you" or "let us" binds it.
void pronoun_infinitive_as_toinf(ParseNode *node) {
  unlink_child_role(node, get_child_role(node, sym::OBJ), sym::OBJ);
  move_child_role(node, get_child_role(node, sym::OCOMP), sym::OCOMP, sym::TOINF);
}

// "This option lets you save the file" says what "allows you to" says:
// 이 옵션을 통해 파일을 저장할 수 있다. The bare infinitive is the verb's
// object complement here.
void choose_let_you(ParseNode *node) {
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  if (!let_pronoun_infinitive(node, "you") || !reader_can_do(node, subject)) return;
  pronoun_infinitive_as_toinf(node);
  subject_as_means(node, subject, "let you");
}

// "This is home", "This place is home": a thing or place that "is home" is
// the home itself, the noun (이곳은 집입니다); only a person or an animal is
// at home (그는 집에 있습니다). A subject left to the clause's antecedent
// ("who is home") is taken for a person.
int home_names_the_subject(const ParseNode *be, const ParseNode *complement) {
  static const char *const kThings[] = {"it", "this", "that", "these", "those"};
  if (!word_is(be->EPRED, "be") || !word_is(complement->EPRED, "home")) return 0;
  const ParseNode *subject = get_child_role(be, sym::SUBJ);
  if (subject == nullptr || human_or_animal(subject)) return 0;
  return subject->POS != sym::PRON || in_list(subject->EPRED, kThings);
}

// "stay home", "went downstairs": the parse may take the word for the
// subject complement of a verb that can link ("stay calm", "go mad"), but
// it is the adverb of place, the goal of a motion (아래층으로 가다, 집에
// 머무르다); as a complement it read 아래층에 있는 것을 가다. After "be"
// it says where the subject is (위층에 있다), and "be" with an adverb of
// place is the verb of being: as an adjective or a noun it read 위층의 be하다
// or 집이다. A word with a modifier of its own ("the upstairs room") is not
// the adverb.
void place_adverb_as_place(ParseNode *node) {
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (complement == nullptr || !place_adverb(complement->EPRED) || complement->ATTRS != nullptr) return;
  if (home_names_the_subject(node, complement)) return;
  move_child_role(node, complement, sym::SCOMP, sym::MODS);
  complement->POS = sym::ADV;
  complement->CAT = sym::AVP;
  transfer_trace("%s %s: %s is the place\n", kWho, node->EPRED, complement->EPRED);
}

// "Move the mouse on the page": the parse hangs the place phrase under the
// object, but a pointer is never on a page: the phrase says where it is
// moved (페이지 위에서 마우스를 이동하다, not 페이지의 마우스). It goes to the
// verb, unless that verb has a phrase of its own, and says over where (위에서):
// the word pairs of "on" would read 에, as where a thing is put.
void pointer_place_to_verb(ParseNode *node) {
  static const char *const kMoves[] = {"move"};
  static const char *const kPointers[] = {"mouse", "pointer"};
  static const char *const kPlaces[] = {"on"};
  if (!in_list(node->EPRED, kMoves) || has_child_role(node, sym::ADJUNCT)) return;
  ParseNode *pointer = get_child_role(node, sym::OBJ);
  if (pointer == nullptr || pointer->POS != sym::NOUN || !in_list(pointer->EPRED, kPointers)) return;
  ParseNode *place = get_child_role_after(pointer->DINDEX, pointer, sym::ADJUNCT);
  const FwordCell *prep = place != nullptr ? (place->EFWORD != nullptr ? place->EFWORD : place->FWORD) : nullptr;
  if (prep == nullptr || !in_list(prep->text, kPlaces)) return;
  char over[32];
  if (!format_field(over, sizeof over, " %s", kPointerPlace)) return;
  unlink_child_role(pointer, place, sym::ADJUNCT);
  attach_child(node, sym::ADJUNCT, place);
  place->FWORD = new_fword_cell(over);
  transfer_trace("%s %s: the place of the pointer is where it moves\n", kWho, node->EPRED);
}

// "Where do you work?": the bare 어디 of the dictionary left the place
// without its particle (어디 일하십니까). The place of an activity takes
// 에서, the place of being, putting or going 에.
void where_with_particle(ParseNode *node) {
  if (node->FUNC != sym::QUES) return;
  ParseNode *where = get_child_role(node, sym::MODS);
  if (!epred_is(where, "where") || where->POS != sym::ADV || !test_indic(where, sym::QUESFLAG)) return;
  const int being = place_of_being_verb(node->EPRED);
  set_node_meaning(where, being ? kWhereOfDeed : kWhereOfActivity, 1);
  transfer_trace("%s %s: where asks the place of %s\n", kWho, node->EPRED, being ? "being" : "an activity");
}

// "The file was not found", "No valid file was found": the passive of
// 찾다 that Korean writes is 발견되다, the passive of its other sense 발견하다;
// 찾아지다 is not said. Only the plain passive: "found useful" and "found
// to be" keep their own constructions.
void choose_found(ParseNode *node) {
  if (!test_indic(node, sym::PASSIV) || node->meaning_mark == kMeaningFinal) return;
  if (has_child_role(node, sym::OCOMP) || has_child_role(node, sym::SCOMP) || toinf_after_head(node) != nullptr) return;
  // "could not be found" is said actively later, 찾을 수 없었습니다.
  const bool can = std::strcmp(node->AUXVERB, "can") == 0 || std::strcmp(node->AUXVERB, "could") == 0;
  if (can && test_indic(node, sym::NEG)) return;
  set_node_meaning(node, kFoundPassiveActive, 1);
  transfer_trace("%s %s: found, the passive of discovering\n", kWho, node->EPRED);
}

// "Tell the user.", "Tell the team.": "tell" with only the one told, and
// nothing said, is letting him know (사용자에게 알리다); 말하다 read the one
// told as the thing said (팀을 말하다). A person is told with 에게, a body
// of people as one (팀에 알리다) with 에.
// What is said ("tell the story"), a second object, a clause or an
// infinitive keep 말하다 and their own shapes.
static void choose_told_one(ParseNode *node) {
  static const char *const kToldBodies[] = {"team", "group", "department", "staff", "company", "office",
                                            "police", "committee", "board", "management"};
  if (test_indic(node, sym::PASSIV) || node->meaning_mark == kMeaningFinal) return;
  ParseNode *told = get_child_role(node, sym::OBJ);
  if (told == nullptr || told->DINDEX <= node->DINDEX) return;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child != told && c->relation != sym::MODS && c->relation != sym::SUBJ) return;
  const int person = test_indic(told, sym::HUMAN);
  const int body = !person && told->POS == sym::NOUN &&
                   word_in_table(told->EPRED, kToldBodies, static_cast<int>(sizeof kToldBodies / sizeof kToldBodies[0]));
  if (!person && !body) return;
  set_node_meaning(node, kToldOneMeaning, 1);
  move_child_role(node, told, sym::OBJ, sym::ADJUNCT);
  set_fword_and_efword(told, new_fword_cell(person ? kObj2Particle : kToldBodyParticle));
  transfer_trace("%s %s: told %s, letting know\n", kWho, node->EPRED, told->EPRED);
}

// "He was born in 1999": "bear" in its form "born" and the passive is the
// birth of the one born (그는 태어났다), an event of its own, not the load
// that "bear" carries (부담되다); "borne" keeps that ("The costs are borne
// by the user"). The one born is the subject of the active Korean verb.
void choose_born(ParseNode *node) {
  if (!test_indic(node, sym::PASSIV) || std::strcmp(node->DICT, "born") != 0) return;
  ParseNode *born = get_child_role(node, sym::OBJ);
  if (born != nullptr && !has_child_role(node, sym::SUBJ)) move_child_role(node, born, sym::OBJ, sym::SUBJ);
  set_indic(node, sym::PASSIV, false);
  apply_choice(node, kWho, "born", kExprBorn);
}

// "Let's save the file" / "Let us begin" propose doing it together: Korean
// says it with the propositive ending of the bare verb (파일을 저장합시다),
// and the "us" goes with it. "Let us know" is an idiom and never gets here.
void choose_let_us(ParseNode *node) {
  if (node->FUNC != sym::IMPR || has_child_role(node, sym::SUBJ) || !let_pronoun_infinitive(node, "we")) return;
  pronoun_infinitive_as_toinf(node);
  set_indic(node, sym::M_SUGST, true);
  apply_choice(node, kWho, "let us", kExprLetUs);
}

// "Let him eat", "It made the program stop": the object does what the
// bare infinitive says, and the subject brings it about (그가 먹게 하다).
// The meanings of the verbs alone (허용하다, 만들다) would leave the
// infinitive a stem without an ending (그를 먹 허용하다).
void choose_cause_do(ParseNode *node) {
  const ParseNode *ocomp = get_child_role(node, sym::OCOMP);
  if (!has_child_role(node, sym::OBJ) || ocomp == nullptr || ocomp->CAT != sym::BINFCL) return;
  apply_choice(node, kWho, "object + bare infinitive", kExprCauseDo);
}

// "It was considered important", "He was considered a genius": what the
// object is held to be (중요한 것으로, 천재로 간주되다). The meaning of
// "consider" alone (고려하다, take into account) left an adjective a bare
// stem before it (중요하 고려되다).
void choose_consider_complement(ParseNode *node) {
  const ParseNode *ocomp = get_child_role(node, sym::OCOMP);
  if (!has_child_role(node, sym::OBJ) || ocomp == nullptr) return;
  if (ocomp->POS == sym::ADJ) apply_choice(node, kWho, "consider + adjective", kExprConsiderAdj);
  else if (ocomp->POS == sym::NOUN) apply_choice(node, kWho, "consider + noun", kExprConsiderNoun);
}

// The owner of "have" is a person when it is marked so or is a personal
// pronoun; "it", the demonstratives and the relative pronouns stand for
// things.
int owner_is_person(const ParseNode *owner) {
  static const char *const kThingPronouns[] = {"it", "this", "that", "these", "those", "which", "what"};
  if (test_indic(owner, sym::HUMAN)) return 1;
  return owner->POS == sym::PRON && !in_list(owner->EPRED, kThingPronouns);
}

// A label of the interface is written with a capital ("Next", "Enter").
static int is_label(const ParseNode *noun) { return noun->EPRED[0] >= 'A' && noun->EPRED[0] <= 'Z'; }

// Moves an infinitive from one node to another. A sentence joined after it
// ("..., then click OK") hangs in the infinitive's chain and moves with it:
// the walk over the tree looks for it under its parent.
static void move_infinitive(ParseNode *from, ParseNode *to, ParseNode *toinf) {
  unlink_child_role(from, toinf, sym::TOINF);
  attach_child(to, sym::TOINF, toinf);
  for (ParseNode *x = toinf->next; x != nullptr; x = x->next) x->PARENT = to;
}

// "Enter the amount to shift the area", "Select a display to use for the
// slides": after a verb that gives a value, an infinitive that says what a
// measure is for, or whose own object is missing (the phrase the parse
// took for it has a preposition), is the noun's relative (그 영역을 이동할
// 양, 슬라이드에 사용할 디스플레이), not the reader's aim. With its own object
// after another noun it stays the aim ("Enter a password to open the file").
void gap_infinitive_as_relative(ParseNode *node) {
  static const char *const kGiveValue[] = {"enter", "type", "specify", "set", "select", "choose", "pick", "define"};
  static const char *const kMeasureNouns[] = {"amount", "distance", "interval", "delay", "offset"};
  // A passive ("can be set to show") has no object given, and "to be" after
  // "set" is what the object is made (보이지 않게 설정하다).
  if (!in_list(node->EPRED, kGiveValue) || test_indic(node, sym::PASSIV)) return;
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *toinf = toinf_after_head(node);
  if (object == nullptr || toinf == nullptr || object->POS != sym::NOUN || toinf->DINDEX < object->DINDEX) return;
  if (toinf->POS != sym::VERB || epred_is(toinf, "be") || has_child_role(object, sym::TOINF)) return;
  // The infinitive misses its object when nothing but adjuncts hangs under
  // it and its verb is not one that goes without (계속하다).
  int bare = !test_indic(toinf, sym::INTRAN1);
  for (const AttrsCell *c = toinf->ATTRS; c != nullptr && bare; c = c->next)
    if (c->child != toinf && c->relation != sym::ADJUNCT) bare = 0;
  const int gap = !is_label(object) && bare;
  // "the number of times to play it" is a measure as well (재생할 횟수); a
  // number alone may be a value typed to go on ("Enter a number to continue").
  const int count = epred_is(object, "number") && object->IDIOM == 1;
  if (!gap && !count && !in_list(object->EPRED, kMeasureNouns)) return;
  move_infinitive(node, object, toinf);
  transfer_trace("%s %s: the infinitive says what the %s is for\n", kWho, node->EPRED, object->EPRED);
}

// "have permission to open the file": the infinitive says what the
// permission is for, and Korean puts it before the noun in the prospective
// adnominal (열 권한, 저장할 방법, 갈 시간), not as a purpose of "have"
// (열기 위해 권한을 가지다). The parse hangs it under the verb; it moves
// under the noun when it follows it.
void infinitive_under_capacity_noun(ParseNode *node) {
  static const char *const kCapacityNouns[] = {"permission", "authority", "privilege", "ability", "power",
                                               "time",       "way",       "means",     "method",  "need",
                                               "reason",     "chance",    "opportunity"};
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *toinf = toinf_after_head(node);
  if (object == nullptr || toinf == nullptr || object->POS != sym::NOUN || toinf->DINDEX < object->DINDEX) return;
  if (!in_list(object->EPRED, kCapacityNouns) || has_child_role(object, sym::TOINF)) return;
  unlink_child_role(node, toinf, sym::TOINF);
  attach_child(object, sym::TOINF, toinf);
  transfer_trace("%s %s: the infinitive is what the %s is for\n", kWho, node->EPRED, object->EPRED);
}

// "have" of what one has: 질문이 있다, 권한이 없다; 가지다 ("hold") is not
// what Korean says of a question, a right or a page. Left alone: a person
// as the thing had ("I have a brother") unless there are few of them, a
// causative or perfect "have", and an object for which the dictionary gives
// "have" a meaning of its own (have lunch: 점심을 먹다).
void choose_have_owned(ParseNode *node, int scarce) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr || object->CAT != sym::NP || node->meaning_mark == kMeaningFinal) return;
  // Having few of something says how many there are, of persons too
  // (친구가 거의 없다).
  if (test_indic(node, sym::PASSIV) || (test_indic(object, sym::HUMAN) && !scarce)) return;
  if (has_child_role(node, sym::OCOMP) || has_child_role(node, sym::OBJ2)) return;
  const DictFrame *frames = cached_frame_list(node->EPRED, sym::VERB, 10);
  if (frames != nullptr && match_conditional_meaning(sym::VERB, frames, object->EPRED, object, nullptr) != nullptr)
    return;
  // An infinitive of the verb's own ("I have a book to read") is a purpose
  // or a content this choice does not build.
  if (toinf_after_head(node) != nullptr) return;
  // "any questions", "no name": with 있다 and 없다 Korean needs no word for
  // them (질문이 있으면, 이름이 없다), nor the 도 of "not any".
  ParseNode *any = get_child_role(object, sym::AMODS);
  if (epred_is(any, "any")) unlink_child_role(object, any, sym::AMODS);
  set_indic(object, sym::AJPNEG, false);
  ParseNode *owner = get_child_role(node, sym::SUBJ);
  // The reader as the owner goes unsaid, as Korean software texts leave it
  // (이 파일을 열 권한이 없습니다, 새 메시지가 있습니다).
  if (epred_is(owner, "you")) {
    unlink_child_role(node, owner, sym::SUBJ);
    owner = nullptr;
  }
  const int negated = test_indic(node, sym::NEG);
  set_indic(node, sym::NEG, false);  // the negation is the expression's 없다
  if (owner == nullptr || owner_is_person(owner))
    apply_choice(node, kWho, "have of a thing owned", negated ? kExprHaveOwnedNeg : kExprHaveOwned);
  else
    apply_choice(node, kWho, "have of a lifeless owner", negated ? kExprHaveOwnedInNeg : kExprHaveOwnedIn);
}

// "He played football", "She played the piano": the parse may take the noun
// after "play" for the complement of a verb that can link ("play dead"),
// which left the intransitive 놀다 (축구 놀았다); the noun is what is played,
// the object by which the dictionary chooses the verb (축구를 하다, 피아노를
// 치다).
void played_noun_as_object(ParseNode *node) {
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (!word_is(node->EPRED, "play") || complement == nullptr || complement->POS != sym::NOUN ||
      has_child_role(node, sym::OBJ))
    return;
  move_child_role(node, complement, sym::SCOMP, sym::OBJ);
  transfer_trace("%s %s: the noun is what is played\n", kWho, node->EPRED);
}

// The "ago" of a time: under the time ("three days ago") or, as the parse
// also hangs it, the verb's adverb right after the time's head.
ParseNode *ago_of_time(ParseNode *node, ParseNode *time) {
  for (ParseNode *m = get_child_role(time, sym::MODS); m != nullptr; m = m->next)
    if (epred_is(m, "ago")) return m;
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->relation == sym::MODS && epred_is(c->child, "ago") && c->child->DINDEX == time->DINDEX + 1)
      return c->child;
  return nullptr;
}

// The units of time, each with one of it said with "a" and some of it in
// the plural alone (null where Korean has no such word).
static const struct {
  const char *unit, *one, *some;
} kTimeUnits[] = {
    {"minute", kOneTimeUnitMinute, kSomeTimeUnitMinute}, {"hour", kOneTimeUnitHour, kSomeTimeUnitHour},
    {"day", kOneTimeUnitDay, kSomeTimeUnitDay},          {"week", kOneTimeUnitWeek, kSomeTimeUnitWeek},
    {"month", kOneTimeUnitMonth, kSomeTimeUnitMonth},    {"year", kOneTimeUnitYear, kSomeTimeUnitYear},
    {"moment", kOneTimeUnitMoment, nullptr},
    {"second", kOneTimeUnitMoment, kSomeTimeUnitSecond},  // "a second" is a short while
};

// "a week ago": one of a unit said with "a" is the amount Korean names it by
// (일주일, 한 달, 1년); the bare unit read 주 전, with no amount. Null for a
// unit not listed.
const char *one_time_unit(const ParseNode *time) {
  for (const auto &u : kTimeUnits)
    if (epred_is(time, u.unit)) return u.one;
  return nullptr;
}

// "an hour", "a week": a unit of time said with "a" and no number of its own
// is one of it, in the word Korean counts it by (한 시간, 일주일); the bare
// unit read 시간 or 주, as if no amount were said. Nothing for a null node or
// a unit not listed.
void indefinite_unit_as_one(ParseNode *time) {
  if (time == nullptr || !test_indic(time, sym::INDEF) || get_child_role(time, sym::AMODS) != nullptr) return;
  const char *amount = one_time_unit(time);
  if (amount == nullptr) return;
  set_pred(time, new_pred_cell(amount));
  time->meaning_mark = kMeaningFinal;
}

// The one noun of time among the children of that relation after the verb
// ("Wait an hour", "takes an hour" as an adverbial noun phrase, beside the
// "please" of "Please wait a moment"); null when there is none or more.
ParseNode *time_after_verb(ParseNode *node, int relation) {
  ParseNode *found = nullptr;
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *m = c->child;
    if (c->relation != relation || m == nullptr || m->POS != sym::NOUN || !test_indic(m, sym::TIME) || m->DINDEX < node->DINDEX) continue;
    if (found != nullptr) return nullptr;
    found = m;
  }
  return found;
}

// "The update takes 5 minutes": the parse may take the amount of time for
// the noun complement of "take" as a linking verb ("take ill"), but it is
// what the action takes, as "five minutes" is (5분이 걸리다).
// The parse may also hang "an hour" on the verb as an adverbial noun phrase
// ("The update takes an hour"); it is the same time taken.
void time_as_taken_object(ParseNode *node) {
  if (!word_is(node->EPRED, "take") || has_child_role(node, sym::OBJ)) return;
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  ParseNode *adverbial = time_after_verb(node, sym::MODS);
  if (complement != nullptr && complement->POS == sym::NOUN && test_indic(complement, sym::TIME))
    move_child_role(node, complement, sym::SCOMP, sym::OBJ);
  else if (adverbial != nullptr)
    move_child_role(node, adverbial, sym::MODS, sym::OBJ);
  else
    return;
  transfer_trace("%s %s: the time is what it takes\n", kWho, node->EPRED);
  indefinite_unit_as_one(time_taken(node));
}

// "more", "less", "fewer", or "much" and the like in the comparative: the
// word that "than" and an amount bound.
static int is_more_word(const ParseNode *m) {
  return epred_is(m, "more") || epred_is(m, "less") || epred_is(m, "fewer") ||
         ((epred_is(m, "much") || epred_is(m, "many") || epred_is(m, "little") || epred_is(m, "few")) &&
          test_indic(m, sym::COMPR));
}

static int is_than_phrase(const AttrsCell *c) {
  const ParseNode *m = c->child;
  return c->relation == sym::ADJUNCT && m != nullptr && m->POS == sym::NOUN && m->EFWORD != nullptr &&
         std::strcmp(m->EFWORD->text, "than") == 0;
}

// The amount after "than" bounded, with the bound after it (2초 이상, 10분
// 미만); 0 and nothing changed for a "than" of no amount ("than cats"): a
// number counts it, or it is a unit of time said with "a".
// The bound word of that amount (이상, 미만), its count made up for it;
// null and nothing changed for a "than" of no amount.
// A negated bound ("not more than 20") is the amount and less (이하), "not
// fewer than 20" the amount and more (이상).
static const char *amount_bound_word(ParseNode *amount, const ParseNode *more, int negated) {
  ParseNode *count = nullptr;
  for (AttrsCell *c = amount->ATTRS; c != nullptr; c = c->next)
    if ((c->relation == sym::AMODS || c->relation == sym::NMODS) && test_indic(c->child, sym::KNUM)) count = c->child;
  // A bare number is its own count ("a value of more than 24").
  if (count == nullptr && amount->POS == sym::NOUN && test_indic(amount, sym::KNUM) && amount->ATTRS == nullptr) count = amount;
  if (count == nullptr && !(test_indic(amount, sym::TIME) && test_indic(amount, sym::INDEF))) return nullptr;
  const int fewer = epred_is(more, "little") || epred_is(more, "less") || epred_is(more, "few") || epred_is(more, "fewer");
  // 이상 takes its number in: "more than one file" is two or more (파일 두
  // 개 이상), as 한 개 이상 would say "one or more". A unit of time is no
  // count of whole things and keeps its number (하루 이상).
  if (!fewer && !negated && count != nullptr && !test_indic(amount, sym::TIME)) {
    if (epred_is(count, "one")) copy_field(count->EPRED, "two");
    else if (epred_is(count, "1")) copy_field(count->EPRED, "2");
  }
  indefinite_unit_as_one(amount);
  if (negated) return fewer ? kAmountAtLeast : kAmountAtMost;
  return fewer ? kAmountBelow : kAmountAtLeast;
}

static int bound_amount(ParseNode *amount, const ParseNode *more, int negated) {
  const char *word = amount_bound_word(amount, more, negated);
  if (word == nullptr) return 0;
  char bound[64];
  format_field(bound, sizeof bound, " %s", word);  // a noun, written apart
  amount->FWORD = new_fword_cell(bound);
  amount->EFWORD = nullptr;
  return 1;
}

// The frame a node chose may name the child it had in that place as a slot.
static void replace_slot(ParseNode *node, const ParseNode *old_child, ParseNode *new_child) {
  for (PredCell *c = node->PRED; c != nullptr; c = c->next)
    if (c->slot == old_child) c->slot = new_child;
}

// "Wait no more than ten minutes", "It takes not more than a minute": a
// length of time bounded from above has the bound before it (최대 10분 동안,
// 최대 1분이 걸리다). The "more" word, out of the tree, becomes that adverb
// under the number that counts the time, where a bound of an amount stands
// (as "at most 10 minutes" has it); a unit said with "a" takes it into its
// words (최대 1분). 0 and nothing changed for an amount that is no time.
static int time_at_most(ParseNode *amount, ParseNode *more) {
  // "not less than an hour" bounds from below (한 시간 이상).
  if (!test_indic(amount, sym::TIME) || epred_is(more, "less") || epred_is(more, "fewer") ||
      epred_is(more, "little") || epred_is(more, "few"))
    return 0;
  ParseNode *count = nullptr;
  for (AttrsCell *c = amount->ATTRS; c != nullptr; c = c->next)
    if ((c->relation == sym::AMODS || c->relation == sym::NMODS) && test_indic(c->child, sym::KNUM)) count = c->child;
  if (count == nullptr) {
    indefinite_unit_as_one(amount);
    if (amount->meaning_mark != kMeaningFinal || amount->PRED == nullptr) return 0;
    char words[64];
    format_field(words, sizeof words, "%s %s", kTimeAtMost, amount->PRED->text);
    set_pred(amount, new_pred_cell(words));
    set_indic(amount, sym::INDEF, false);  // its one is said: no later step makes it 1분 again
  } else {
    if (count->ATTRS != nullptr) return 0;  // the number has its own adverb
    more->ATTRS = nullptr;
    more->POS = sym::ADV;
    more->CAT = sym::AVP;
    copy_field(more->EPRED, "most");
    set_indic(more, sym::NEG, false);
    set_indic(more, sym::AJPNEG, false);
    set_indic(more, sym::COMPR, false);
    set_pred(more, new_pred_cell(kTimeAtMost));
    more->meaning_mark = kMeaningFinal;
    attach_child(count, sym::MODS, more);
  }
  amount->FWORD = nullptr;
  amount->EFWORD = nullptr;
  return 1;
}

// "Hold the key for more than two seconds": how long, bounded (2초 이상
// 누르고 있다), an adverbial of the verb, though the parse hangs "for more"
// on the verb or on its object and the amount on "more" (2초보다 more의
// 키). Returns 1 when it made the adverbial.
static int length_more_than(ParseNode *node) {
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *holder = c->child;
    if (holder == nullptr) continue;
    // The phrase on the verb itself, or on one of its children.
    for (int level = 0; level < 2; ++level) {
      ParseNode *parent = level == 0 ? node : holder;
      for (AttrsCell *d = level == 0 ? c : holder->ATTRS; d != nullptr; d = level == 0 ? nullptr : d->next) {
        ParseNode *more = d->child;
        // An idiom's own slot ("wait for A") keeps what fills it.
        if (d->relation == sym::A_NODE) continue;
        if (more == nullptr || !is_more_word(more) || more->EFWORD == nullptr ||
            std::strcmp(more->EFWORD->text, "for") != 0 || more->ATTRS == nullptr || more->ATTRS->next != nullptr ||
            !is_than_phrase(more->ATTRS))
          continue;
        ParseNode *amount = more->ATTRS->child;
        if (!test_indic(amount, sym::TIME) || !bound_amount(amount, more, 0)) return 0;
        unlink_child_role(more, amount, sym::ADJUNCT);
        unlink_child_role(parent, more, d->relation);
        attach_child(node, sym::ADJUNCT, amount);
        transfer_trace("%s %s: for more than an amount is how long\n", kWho, node->EPRED);
        return 1;
      }
    }
  }
  return 0;
}

// "Select not more than two files": the parse hangs "more" on the amount in
// "than" and gives the "not" to both the amount and the command, which
// forbade what was only bounded (더 파일 두 개보다 선택하지 마십시오). The
// amount is the object, bounded from above (파일 두 개 이하를 선택하십시오),
// and the command is no longer negated. "Do not select more than ..." is
// the negated command it says and keeps. Returns 1 when it moved the amount.
static int negated_amount_more_than(ParseNode *node) {
  if (!test_indic(node, sym::NEG) || node->AUXVERB[0] != '\0' || has_child_role(node, sym::OBJ)) return 0;
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *amount = c->child;
    if (amount == nullptr || !is_than_phrase(c) || !test_indic(amount, sym::NEG)) continue;
    ParseNode *more = get_child_role(amount, sym::MODS);
    if (more == nullptr || more->ATTRS != nullptr || !is_more_word(more)) return 0;
    unlink_child_role(amount, more, sym::MODS);
    // A length of time has the bound before it ("Wait not more than ten
    // seconds": 최대 10초 동안), as "no more than" says it; a bound after
    // it would be lost to the 동안 of the waiting (10초 동안).
    if (!time_at_most(amount, more) && !bound_amount(amount, more, 1)) {
      attach_child(amount, sym::MODS, more);
      return 0;
    }
    set_indic(amount, sym::NEG, false);
    set_indic(node, sym::NEG, false);
    move_child_role(node, amount, sym::ADJUNCT, sym::OBJ);
    transfer_trace("%s %s: the amount after not more than is the argument\n", kWho, node->EPRED);
    return 1;
  }
  return 0;
}

// "It takes more than two seconds", "Select more than two files": the
// parse takes "more" ("less", "fewer") for the verb's complement or adverb
// and the amount for a phrase in "than" (2초보다 더 많은 것을 가져가다); the
// amount is the argument, with the bound after it (2초 이상, 10분 미만).
// A "than" of no amount ("more than dogs") is a comparison and stays.
void amount_more_than(ParseNode *node) {
  if (length_more_than(node) || negated_amount_more_than(node)) return;
  ParseNode *amount = nullptr, *more = nullptr;
  int more_relation = 0;
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *m = c->child;
    if (m == nullptr) continue;
    if (is_than_phrase(c))
      amount = m;
    else if ((c->relation == sym::SCOMP || c->relation == sym::MODS || c->relation == sym::OBJ) &&
             m->ATTRS == nullptr && is_more_word(m)) {
      more = m;
      more_relation = c->relation;
    }
  }
  // The copula keeps its comparison ("there is more than one word").
  if (amount == nullptr || more == nullptr || epred_is(node, "be")) return;
  // "takes not more than a minute": the "not" of "more" bounds from above.
  const int negated = test_indic(more, sym::NEG);
  unlink_child_role(node, more, more_relation);
  if (!(negated && time_at_most(amount, more)) && !bound_amount(amount, more, negated)) {
    attach_child(node, more_relation, more);
    return;
  }
  const int to = more_relation == sym::MODS || has_child_role(node, sym::OBJ) ? sym::OBJ : more_relation;
  move_child_role(node, amount, sym::ADJUNCT, to);
  transfer_trace("%s %s: the amount after than is the argument\n", kWho, node->EPRED);
}

// "He came three days ago": the time before now is an adverbial of the verb,
// the time with 전에 (3일 전에), whatever relation the parse gave the time
// (a complement of "came", an object of "created"); the "ago" word leaves,
// for the postposition says it, and a bare 전 before the time read 전 3일.
void time_ago_as_adverbial(ParseNode *node) {
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *time = c->child;
    if (time == nullptr || time->POS != sym::NOUN || !test_indic(time, sym::TIME)) continue;
    ParseNode *ago = ago_of_time(node, time);
    if (ago == nullptr) continue;
    if (ago->PARENT == time) unlink_child_role(time, ago, sym::MODS);
    else unlink_child_role(node, ago, sym::MODS);
    if (c->relation != sym::ADJUNCT) move_child_role(node, time, c->relation, sym::ADJUNCT);
    indefinite_unit_as_one(time);
    char postposition[64];
    format_field(postposition, sizeof postposition, " %s", kAgoPostposition);  // a noun, written apart
    time->FWORD = new_fword_cell(postposition);
    time->EFWORD = nullptr;
    transfer_trace("%s %s: the time before now is an adverbial\n", kWho, node->EPRED);
    return;
  }
}

// "Wait ten seconds", "He stayed two days": the parse takes the
// length of time for the object of a verb that has none of its own; it is
// how long the action goes on, an adverbial in 동안 (10초 동안 기다리다), as
// "for ten seconds" would be.
void duration_as_adverbial(ParseNode *node) {
  static const char *const kDurationVerbs[] = {"wait", "stay", "remain", "pause"};
  if (!in_list(node->EPRED, kDurationVerbs) || test_indic(node, sym::PASSIV)) return;
  int relation = sym::OBJ;
  ParseNode *time = get_child_role(node, sym::OBJ);
  if (time == nullptr) {
    relation = sym::MODS;  // "Wait an hour": the parse's adverbial noun phrase
    time = time_after_verb(node, relation);
  }
  if (time == nullptr || time->POS != sym::NOUN || !test_indic(time, sym::TIME) ||
      (relation == sym::OBJ && time->next != nullptr))
    return;
  move_child_role(node, time, relation, sym::ADJUNCT);
  indefinite_unit_as_one(time);
  // 잠시 ("a moment", "a second") is itself how long (잠시 기다리다); a
  // counted time takes 동안.
  time->FWORD = nullptr;
  const char *unit = one_time_unit(time);
  if (unit == nullptr || std::strcmp(unit, kOneTimeUnitMoment) != 0 || time->meaning_mark != kMeaningFinal) {
    char postposition[64];
    format_field(postposition, sizeof postposition, " %s", kWhileWord);  // the noun 동안, written apart
    time->FWORD = new_fword_cell(postposition);
  }
  time->EFWORD = nullptr;
  transfer_trace("%s %s: the length of time is an adverbial\n", kWho, node->EPRED);
}

// "I walk every day", "He calls every week": a unit of time with "every"
// after the verb says how often, in the word Korean has for it (매일, 매주,
// 매일 아침), an adverbial without a particle; as the object of a verb
// without one of its own it read 모든 날을 걷다. An adverbial opening the
// sentence says it as well (Every morning he walks → 매일 아침 그는 걷다); the
// subject ("Every day is different") stays 모든.
void every_time_as_frequency(ParseNode *node) {
  static const struct {
    const char *unit, *often;
  } kUnits[] = {
      {"day", kEveryDay},         {"week", kEveryWeek},       {"month", kEveryMonth},
      {"year", kEveryYear},       {"morning", kEveryMorning}, {"evening", kEveryEvening},
      {"night", kEveryNight},     {"hour", kEveryHour},       {"minute", kEveryMinute},
  };
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *time = c->child;
    const int object = c->relation == sym::OBJ && test_indic(node, sym::INTRAN1);
    // An adverbial may also open the sentence ("Every morning he walks");
    // an object stands after its verb.
    if (time == nullptr || (c->relation != sym::MODS && !object) || time->POS != sym::NOUN ||
        (object && time->DINDEX < node->DINDEX))
      continue;
    ParseNode *every = get_child_role(time, sym::AMODS);
    if (!epred_is(every, "every") || every->next != nullptr || time->ATTRS->next != nullptr) continue;
    const char *often = nullptr;
    for (const auto &u : kUnits)
      if (epred_is(time, u.unit)) often = u.often;
    if (often == nullptr) continue;
    unlink_child_role(time, every, sym::AMODS);
    set_pred(time, new_pred_cell(often));
    time->meaning_mark = kMeaningFinal;
    time->FWORD = nullptr;
    time->EFWORD = nullptr;
    if (object) move_child_role(node, time, sym::OBJ, sym::MODS);
    transfer_trace("%s %s: every %s is how often\n", kWho, node->EPRED, time->EPRED);
    return;
  }
}

// "He called a second time", "It failed for a second time": the deed done
// again, counted (두 번째로), an adverb of the verb; the parse takes the
// phrase for an object, a complement or an adverbial noun (두 번째 시간을
// 부르다). The copula's "a second time" is a time named and stays.
void second_time_as_adverb(ParseNode *node) {
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *time = c->child;
    if (time == nullptr || !epred_is(time, "time") || !test_indic(time, sym::INDEF) ||
        time->DINDEX < node->DINDEX ||
        (c->relation != sym::OBJ && c->relation != sym::MODS && c->relation != sym::ADJUNCT &&
         c->relation != sym::SCOMP) ||
        (c->relation == sym::SCOMP && (epred_is(node, "be") || epred_is(node, "become"))))
      continue;
    if (time->EFWORD != nullptr && std::strcmp(time->EFWORD->text, "for") != 0) continue;
    ParseNode *second = get_child_role(time, sym::AMODS);
    if (!epred_is(second, "second") || !test_indic(second, sym::ORDNUM) || time->ATTRS->next != nullptr) continue;
    unlink_child_role(time, second, sym::AMODS);
    set_pred(time, new_pred_cell(kSecondTimeAdverb));
    time->meaning_mark = kMeaningFinal;
    time->FWORD = nullptr;
    time->EFWORD = nullptr;
    move_child_role(node, time, c->relation, sym::MODS);
    transfer_trace("%s %s: a second time is the deed counted\n", kWho, node->EPRED);
    return;
  }
}

// "One day, he came home": the day a story happens on, set before the verb
// without a preposition, is some day (어느 날), not a day counted (한 날;
// 하루 is the length of "stayed one day", which follows its verb).
void one_day_as_some_day(ParseNode *node) {
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *m = c->child;
    if (c->relation != sym::MODS || !epred_is(m, "day") || !test_indic(m, sym::TIME) || m->DINDEX > node->DINDEX ||
        m->FWORD != nullptr)
      continue;
    ParseNode *one = get_child_role(m, sym::AMODS);
    if (!epred_is(one, "one") || one->ATTRS != nullptr || one->next != nullptr) continue;
    set_pred(one, new_pred_cell(kSomeDayDeterminer));
    one->meaning_mark = kMeaningFinal;
    set_indic(one, sym::KNUM, false);  // no number: the counting steps leave it
    // A setting of the story stands first, as the English puts it (어느 날
    // 그는 ...): as an adverbial phrase, not an adverb before the verb.
    move_child_role(node, m, sym::MODS, sym::ADJUNCT);
    transfer_trace("%s %s: one day is some day\n", kWho, node->EPRED);
    return;
  }
}

// The "for" phrase of the thanks, on the verb or, as the parse may hang it,
// on "you".
ParseNode *for_phrase(ParseNode *holder) {
  for (ParseNode *a = get_child_role(holder, sym::ADJUNCT); a != nullptr; a = a->next)
    if (a->EFWORD != nullptr && word_is(a->EFWORD->text, "for")) return a;
  return nullptr;
}

// Thanking the reader, the writer speaks of its own side humbly: our
// software is 저희 소프트웨어, not 우리의.
void humble_first_person(ParseNode *n) {
  if (epred_is(n, "our") || epred_is(n, "we") || epred_is(n, "us")) {
    set_pred(n, new_pred_cell(kHumbleWe));
    n->meaning_mark = kMeaningFinal;
  }
  for (AttrsCell *c = n->ATTRS; c != nullptr; c = c->next) humble_first_person(c->child);
}

}  // namespace

// "Click OK to close the dialog", "Press Enter to continue": the parse may
// hang the infinitive under the button, key or label, but a control has no
// purpose of its own: working it does (대화 상자를 닫으려면 확인을 클릭하다,
// 계속하려면 Enter 키를 누르다). After a verb that acts on the screen an
// infinitive with its own object is the aim too (그것을 선택하려면 버튼
// 스타일을 클릭하다, not 그것을 선택할 버튼 스타일). A noun that is no
// control keeps its infinitive: "Enter the text to display" (표시할 텍스트),
// "Enter the amount of time to wait" (기다릴 시간의 양).
int control_infinitive_as_purpose(ParseNode *node) {
  // Verbs that work a control or a place on the screen.
  static const char *const kActOn[] = {"click", "double-click", "right-click", "press", "tap", "hit", "use", "drag"};
  // Verbs that pick or type a label ("Select Yes to ...", "Type EXIT to ...").
  static const char *const kPickLabel[] = {"select", "choose", "enter", "type"};
  static const char *const kControls[] = {"button", "key", "icon", "link", "arrow", "checkbox", "tab"};
  if (toinf_after_head(node) != nullptr) return 0;
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr) object = get_child_role(node, sym::A_NODE);
  if (object == nullptr || object->POS != sym::NOUN) return 0;
  ParseNode *toinf = get_child_role(object, sym::TOINF);
  if (toinf == nullptr || toinf->DINDEX < object->DINDEX) return 0;
  const int command = node->FUNC == sym::IMPR;
  const int acts_on = command && in_list(node->EPRED, kActOn);
  const int label = is_label(object);
  const int control = epred_is(object, "OK") || (acts_on && (label || in_list(object->EPRED, kControls))) ||
                      (command && label && in_list(node->EPRED, kPickLabel));
  const int aim = acts_on && has_child_role(toinf, sym::OBJ);
  if (!control && !aim) return 0;
  move_infinitive(object, node, toinf);
  transfer_trace("%s %s: the infinitive is the purpose of working the %s\n", kWho, node->EPRED, object->EPRED);
  return 1;
}

// Words of place that stand after a verb as adverbs ("went downstairs",
// "stay home") and that the parse may also read as an adjective or a noun.
int place_adverb(const char *w) {
  static const char *const kWords[] = {"home",    "downstairs", "upstairs", "abroad",  "overseas", "outside",
                                       "inside",  "outdoors",   "indoors",  "downtown", "here",     "there"};
  return in_list(w, kWords);
}

// Verbs whose place is where something is, is put, is sent or written,
// goes or is shown: "where" asks it with 에 (어디에 있습니까, 어디에
// 두었습니까, 어디에 보냈습니까, 어디에 갔습니까, 어디에 표시됩니까). With
// 에서 it would ask where the deed was done instead (어디에서 보냈습니까 is
// where the sender was).
int place_of_being_verb(const char *w) {
  static const char *const kWords[] = {
      "be",     "put",    "place",  "store",   "save",   "keep",   "leave",  "stay",  "live",  "lie",
      "sit",    "stand",  "go",     "come",    "move",   "travel", "arrive", "return", "install", "locate",
      "hide",   "send",   "write",  "copy",    "add",    "insert", "paste",  "attach", "type",  "sign", "enter",
      "upload", "mount",  "deploy", "belong",  "hang",   "park",   "land",   "fall",   "drop",  "list",
      "show",   "display", "appear"};
  return in_list(w, kWords);
}

// "Thank you for using our software" is the thanks itself, not a command
// to thank (사용자에게 감사하십시오): what the reader did, done for us
// (사용해 주셔서 감사합니다), or the thing given, thanked for (정보에
// 감사드립니다). The whole fixed sentences of the pre-translation table
// never reach here.
int choose_thank_you_for(ParseNode *node) {
  if (!word_is(node->EPRED, "thank") || node->FUNC != sym::IMPR || has_child_role(node, sym::SUBJ)) return 0;
  // The idiom "thank A" holds the person as its A.
  const int role = has_child_role(node, sym::OBJ) ? sym::OBJ : sym::A_NODE;
  ParseNode *you = get_child_role(node, role);
  if (!epred_is(you, "you")) return 0;
  ParseNode *holder = node, *reason = for_phrase(node);
  if (reason == nullptr) reason = for_phrase(holder = you);
  if (reason == nullptr) return 0;
  unlink_child_role(holder, reason, sym::ADJUNCT);
  unlink_child_role(node, you, role);
  reason->FWORD = reason->EFWORD = nullptr;
  humble_first_person(reason);
  node->FUNC = sym::DECL;
  if (reason->POS == sym::VERB) {
    // The clause ends in the favour's connective, written with its blank
    // (사용해 주셔서); the verb is plain 감사하다.
    set_complz(reason, kThankedForDoing);
    attach_child(node, sym::ADVCL, reason);
    set_pred(node, new_pred_cell(kThankVerb));
    node->meaning_mark = kMeaningFinal;
    transfer_trace("%s %s: thank you for doing\n", kWho, node->EPRED);
  } else {
    attach_child(node, sym::ADJUNCT, reason);
    apply_choice(node, kWho, "thank you for a thing", kExprThankForThing);
  }
  return 1;
}

// "He used to be a teacher": a state once held is no habit repeated
// (교사이곤 했다) but what was so before and is no longer, said with the
// clause's own past and 예전에 (예전에 교사였다). 0 when the state is no
// infinitive of the clause.
static int state_once_held(ParseNode *node, ParseNode *toinf) {
  if (toinf == nullptr) return 0;
  add_adverb_for(node, kFormerlyAdverb, node->EPRED, node->DICT);  // 예전에 stands for "used"
  apply_choice(node, kWho, "used to be, a state once held", kExprUsedToState);
  return 1;
}

// "There used to be a shop here": the parse leaves "there" an adverb of
// "used" and the thing the complement of the infinitive; "there" belongs to
// that "be", which then says the thing's existence as "there was" does
// (예전에 상점이 있었다; with "no" or "never", 예전에 상점이 없었다). 0 when
// the clause is no such "there used to be".
static int there_used_to_be(ParseNode *node, ParseNode *toinf) {
  ParseNode *there = get_child_role(node, sym::MODS);
  if (!epred_is(there, "there") || there->DINDEX > node->DINDEX || has_child_role(node, sym::SUBJ)) return 0;
  const ParseNode *thing = get_child_role(toinf, sym::SCOMP);
  if (thing == nullptr || thing->POS != sym::NOUN || has_child_role(toinf, sym::SUBJ)) return 0;
  unlink_child_role(node, there, sym::MODS);
  attach_child(toinf, sym::MODS, there);
  // "There never used to be a shop": the negation is the existence's (없었다).
  if (test_indic(node, sym::NEG)) {
    set_indic(toinf, sym::NEG, true);
    set_indic(node, sym::NEG, false);
  }
  if (!invert_there_here(toinf)) return 0;
  return state_once_held(node, toinf);
}

// "He used to live here": "used to" with a verb and no object of its own is
// the past habit (여기 살곤 했다), no use put to anything (사는 일을
// 사용했다). "I am used to the noise": a person "used to" a thing is
// accustomed to it (소음에 익숙하다); a thing used to an end keeps "use".
int choose_used_to(ParseNode *node) {
  if (!word_is(node->EPRED, "use") || node->meaning_mark == kMeaningFinal) return 0;
  if (!test_indic(node, sym::PASSIV)) {
    ParseNode *state = get_child_role(node, sym::TOINF);
    if (test_indic(node, sym::PAST) && epred_is(state, "be") && there_used_to_be(node, state)) return 1;
    // Only a clause's own verb after its subject tells a habit: a participle
    // ("a character used to build the string") or a relative clause ("the
    // variable that you used to define it") puts the thing to a use.
    if (node->CAT != sym::SENT || (node->FUNC != sym::DECL && node->FUNC != sym::QUES)) return 0;
    // A thing before "used to" is far more often the thing put to a use
    // ("any single character used to build the string", read as a clause)
    // than one with a habit, so only a person's habit is taken.
    const ParseNode *subject = get_child_role(node, sym::SUBJ);
    if (subject == nullptr || subject->DINDEX > node->DINDEX || !owner_is_person(subject)) return 0;
    // The parse gives the verb as the object or as an infinitive without one.
    ParseNode *action = get_child_role(node, sym::OBJ);
    ParseNode *toinf = get_child_role(node, sym::TOINF);
    if (!test_indic(node, sym::PAST) || node->AUXVERB[0] != '\0' || test_indic(node, sym::PERFECT)) return 0;
    const ParseNode *done = action != nullptr ? action : toinf;
    if (done != nullptr && word_is(done->EPRED, "be")) return state_once_held(node, toinf);
    if (action == nullptr ? toinf == nullptr : action->POS != sym::VERB || toinf != nullptr) return 0;
    if (action != nullptr) move_child_role(node, action, sym::OBJ, sym::TOINF);
    apply_choice(node, kWho, "used to, a past habit", kExprUsedToHabit);
    return 1;
  }
  ParseNode *person = get_child_role(node, sym::OBJ);
  if (person == nullptr) person = get_child_role(node, sym::SUBJ);
  ParseNode *thing = get_child_role(node, sym::ADJUNCT);
  if (person == nullptr || !owner_is_person(person) || thing == nullptr || thing->EFWORD == nullptr ||
      !word_is(thing->EFWORD->text, "to") || thing->POS == sym::VERB || has_child_role(node, sym::TOINF))
    return 0;
  thing->FWORD = thing->EFWORD = nullptr;  // the expression gives its particle
  if (person->FUNC == sym::OBJ) move_child_role(node, person, sym::OBJ, sym::SUBJ);
  set_indic(node, sym::PASSIV, false);
  apply_choice(node, kWho, "used to a thing", kExprUsedToThing);
  return 1;
}

// "The list holds ten items", "The variable holds the value": a thing that
// holds others has them in it (목록에는 항목 10개가 들어 있다); 잡다 is a
// hand's hold. The idiom pass read the verb as "hold A". Left alone: a
// person or a pronoun as the holder, a person held, and an object for which
// the dictionary gives "hold" a meaning of its own (hold a meeting: 열다).
int choose_hold_contents(ParseNode *node) {
  // The idiom pass reads the verb as "hold A"; in a relative clause the
  // parse may leave it the plain verb with its object.
  const int idiom = node->IDIOM == 1 && node->multiword != nullptr && std::strcmp(node->multiword, "hold A") == 0;
  if (!idiom && (node->IDIOM == 1 || !word_is(node->EPRED, "hold") || node->CAT != sym::RLCL)) return 0;
  ParseNode *holder = get_child_role(node, sym::SUBJ);
  // "a table that holds names": the clause's subject is the noun it
  // describes, and Korean leaves it out there too (이름이 들어 있는 표).
  if (holder == nullptr && node->CAT == sym::RLCL && node->FUNC == sym::RELCL && node->PARENT != nullptr)
    holder = node->PARENT;
  ParseNode *held = get_child_role(node, idiom ? sym::A_NODE : sym::OBJ);
  // "more" of "holds more than ten items" is the bound of the things held.
  if (holder == nullptr || holder->POS != sym::NOUN || owner_is_person(holder) || held == nullptr ||
      (held->POS != sym::NOUN && !is_more_word(held)) || test_indic(held, sym::HUMAN) || test_indic(node, sym::PASSIV))
    return 0;
  const DictFrame *frames = cached_frame_list(node->EPRED, sym::VERB, 10);
  if (frames != nullptr && match_conditional_meaning(sym::VERB, frames, held->EPRED, held, nullptr) != nullptr) return 0;
  if (idiom) move_child_role(node, held, sym::A_NODE, sym::OBJ);
  const bool room = std::strcmp(node->AUXVERB, "can") == 0 || std::strcmp(node->AUXVERB, "could") == 0;
  const bool asked = test_indic(holder, sym::QUESFLAG);
  apply_choice(node, kWho, "hold of a thing's contents",
               room ? (asked ? kExprHoldRoomAsked : kExprHoldRoom)
                    : (asked ? kExprHoldContentsAsked : kExprHoldContents));
  return 1;
}

// "the cell that contains a formula", "a file containing macros": what is
// in the thing the clause describes is said as its state, the thing held
// the subject (수식이 포함된 셀, 매크로가 포함된 파일). A value held by an
// expression, a variable or a string is its content in the sense of a
// program's data, which Korean keeps as the deed (결과를 포함하는 숫자 식),
// as it keeps a line holding the cursor (커서를 포함하는 줄). Left
// alone as well: a clause with a subject of its own, a modal, a time other
// than the present, a passive, and a person held.
static int holds_value_of_program(const ParseNode *holder) {
  static const char *const kHolders[] = {"expression", "variable", "string",    "value",
                                         "integer",    "number",   "parameter", "argument"};
  // A type's name keeps its capital ("a String that contains the path").
  for (const char *kind : kHolders)
    if (strcasecmp(holder->EPRED, kind) == 0) return 1;
  return 0;
}

// The statement "The list contains all files", or the same in an opening
// clause: the contents stated as the holder's state (목록에는 모든 파일이
// 포함되어 있습니다). The same limits as in a relative clause below hold.
static int choose_stated_contents(ParseNode *node) {
  const bool statement = node->FUNC == sym::DECL && node->CAT == sym::SENT;
  if (!statement && node->CAT != sym::SUBCL) return 0;
  ParseNode *holder = get_child_role(node, sym::SUBJ);
  ParseNode *held = get_child_role(node, sym::OBJ);
  if (holder == nullptr || held == nullptr || holder->POS != sym::NOUN || held->POS != sym::NOUN ||
      test_indic(holder, sym::HUMAN) || test_indic(held, sym::HUMAN) || holds_value_of_program(holder) ||
      epred_is(held, "cursor"))
    return 0;
  const bool negated_do = test_indic(node, sym::NEG) && std::strcmp(node->AUXVERB, "do") == 0;
  if ((node->AUXVERB[0] != '\0' && !negated_do) || test_indic(node, sym::PASSIV) || test_indic(node, sym::PAST) ||
      test_indic(node, sym::PERFECT) || test_indic(node, sym::FUTURE) || has_child_role(node, sym::OBJ2))
    return 0;
  const DictFrame *frames = cached_frame_list(node->EPRED, sym::VERB, 10);
  if (frames != nullptr && match_conditional_meaning(sym::VERB, frames, held->EPRED, held, nullptr) != nullptr) return 0;
  apply_choice(node, kWho, "contents stated as the holder's state",
               statement ? kExprContentsStated : kExprContentsInClause);
  return 1;
}

int choose_contained_state(ParseNode *node) {
  if (!word_is(node->EPRED, "contain") && !word_is(node->EPRED, "include")) return 0;
  if (choose_stated_contents(node)) return 1;
  const ParseNode *holder = node->PARENT;
  // The participle after its noun is still PARTCL here; it becomes the
  // noun's relative clause later.
  const bool clause = node->FUNC == sym::RELCL && node->CAT == sym::RLCL;
  const bool participle = (node->FUNC == sym::PARTCL || node->FUNC == sym::RELCL) && node->CAT == sym::PRESP;
  if (!(clause || participle) || holder == nullptr || holder->POS != sym::NOUN || holds_value_of_program(holder) ||
      (participle && holder->DINDEX > node->DINDEX))
    return 0;
  const bool negated_do = test_indic(node, sym::NEG) && std::strcmp(node->AUXVERB, "do") == 0;
  if ((node->AUXVERB[0] != '\0' && !negated_do) || test_indic(node, sym::PASSIV) || test_indic(node, sym::PAST) ||
      test_indic(node, sym::PERFECT) || test_indic(node, sym::FUTURE) || has_child_role(node, sym::SUBJ))
    return 0;
  ParseNode *held = get_child_role(node, sym::OBJ);
  if (held == nullptr || held->POS != sym::NOUN || test_indic(held, sym::HUMAN) || epred_is(held, "cursor")) return 0;
  const DictFrame *frames = cached_frame_list(node->EPRED, sym::VERB, 10);
  if (frames != nullptr && match_conditional_meaning(sym::VERB, frames, held->EPRED, held, nullptr) != nullptr) return 0;
  apply_choice(node, kWho, "contents of a thing as its state", kExprContainedState);
  // The past adnominal of 되다 is the state (포함된); the present would be
  // a thing being put in (포함되는).
  set_indic(node, sym::PRES, false);
  set_indic(node, sym::PAST, true);
  // A participle takes its tense from its form when it becomes the clause.
  if (participle) {
    set_indic(node, sym::PRESPFORM, false);
    set_indic(node, sym::PASTPFORM, true);
  }
  return 1;
}

int choose_let_us_go(ParseNode *node) {
  if (node->FUNC != sym::IMPR || node->IDIOM != 1 || has_child_role(node, sym::SUBJ)) return 0;
  if (node->multiword == nullptr || std::strcmp(node->multiword, "let A go") != 0) return 0;
  ParseNode *released = get_child_role(node, sym::A_NODE);
  if (!epred_is(released, "we")) return 0;
  unlink_child_role(node, released, sym::A_NODE);
  set_indic(node, sym::M_SUGST, true);
  apply_choice(node, kWho, "let us go", kExprLetUsGo);
  return 1;
}

// "for hours", "for days": a unit of time in the plural with nothing to
// count it is some of it, its number left open (몇 시간, 며칠); the bare
// unit read 시간 동안, as if it said how long. Nothing for a unit not listed
// or one with a word before it ("for the last two days", "for long hours").
static void plural_unit_as_some(ParseNode *time) {
  if (!test_indic(time, sym::PLUR) || time->ATTRS != nullptr) return;
  for (const auto &u : kTimeUnits)
    if (u.some != nullptr && epred_is(time, u.unit)) {
      set_pred(time, new_pred_cell(u.some));
      time->meaning_mark = kMeaningFinal;
      return;
    }
}

void indefinite_length_of_time(ParseNode *time) {
  if (time == nullptr || time->POS != sym::NOUN || time->FUNC != sym::ADJUNCT || !test_indic(time, sym::TIME) ||
      time->EFWORD == nullptr)
    return;
  if (std::strcmp(time->EFWORD->text, "for") == 0) plural_unit_as_some(time);
  if (std::strcmp(time->EFWORD->text, "for") == 0 || std::strcmp(time->EFWORD->text, "in") == 0)
    indefinite_unit_as_one(time);
}

int choose_length_more_than(ParseNode *node) { return length_more_than(node); }

void through_whole_time(ParseNode *time) {
  static const struct {
    const char *unit, *whole;
  } kWholeTimes[] = {
      {"day", kThroughTheDay},     {"night", kThroughTheNight}, {"week", kThroughTheWeek},
      {"month", kThroughTheMonth}, {"year", kThroughTheYear},
  };
  // "through the night" alone: a word before the time ("through the first
  // week") or a plural names some of it, not its whole; and it is how long
  // an action or a state lasts, said of a verb.
  if (time == nullptr || time->POS != sym::NOUN || time->FUNC != sym::ADJUNCT || time->PARENT == nullptr ||
      (time->PARENT->POS != sym::VERB && time->PARENT->POS != sym::ADJ) || time->EFWORD == nullptr ||
      std::strcmp(time->EFWORD->text, "through") != 0 || !test_indic(time, sym::DEF) || test_indic(time, sym::PLUR) ||
      time->ATTRS != nullptr)
    return;
  for (const auto &t : kWholeTimes)
    if (epred_is(time, t.unit)) {
      set_pred(time, new_pred_cell(t.whole));
      time->meaning_mark = kMeaningFinal;
      time->FWORD = nullptr;
      time->EFWORD = nullptr;
      transfer_trace("%s %s: through the whole of a time\n", kWho, time->EPRED);
      return;
    }
}

// The many of the order a number word names (hundred: 수백); null for
// another word. The first word of a sentence keeps its capital ("Millions").
static const char *many_of_order(const char *w) {
  return strcasecmp(w, "ten") == 0        ? kManyTens
         : strcasecmp(w, "hundred") == 0  ? kManyHundreds
         : strcasecmp(w, "thousand") == 0 ? kManyThousands
         : strcasecmp(w, "million") == 0  ? kManyMillions
         : strcasecmp(w, "billion") == 0  ? kManyBillions
                                          : nullptr;
}

// The number node, out of the tree, made the word before the things that
// says how many they are (수백 개의, 여러).
static void how_many_before_things(ParseNode *number, const char *text, ParseNode *things) {
  number->POS = sym::ADJ;
  number->CAT = sym::AJP;
  set_pred(number, new_pred_cell(text));
  number->meaning_mark = kMeaningFinal;
  attach_child(things, sym::AMODS, number);
}

// The number node, out of the tree, made the many before the things with
// their counter (수백 개의, 수백만 명의).
static void many_before_things(ParseNode *number, const char *many, ParseNode *things) {
  char text[64];
  format_field(text, sizeof text, "%s %s", many, test_indic(things, sym::HUMAN) ? kManyPeopleCounter : kManyThingsCounter);
  set_indic(number, sym::KNUM, false);
  how_many_before_things(number, text, things);
  transfer_trace("%s %s: many of an order before what they count\n", kWho, things->EPRED);
}

// The noun of an "of" phrase that takes the place of the word it hung from
// ("hundreds of files", "not all of the files") stands as a noun phrase of
// its own: no "of", no particle of it, no prepositional phrase.
static void of_noun_as_bare_phrase(ParseNode *noun) {
  noun->FWORD = nullptr;
  noun->EFWORD = nullptr;
  noun->CAT = sym::NP;
  set_indic(noun, sym::PPN, false);
}

// "hundreds of files", "Millions of people use it": the parse makes the
// number the noun and the counted things a phrase in "of" (파일에 대한 백).
// The things take the number's place, with the many of that order before
// them and their counter (수백 개의 파일, 수백만 명의 사람들).
void many_of_an_order(ParseNode *number) {
  // "dozen" is a noun of its own, no number, but counts the same way.
  if (number == nullptr || number->POS != sym::NOUN ||
      !(test_indic(number, sym::KNUM) || strcasecmp(number->EPRED, "dozen") == 0) || number->PARENT == nullptr ||
      number->ATTRS == nullptr || number->ATTRS->next != nullptr)
    return;
  // In a subject the phrase is already the possessor (사람들의 백만).
  const int of_relation = number->ATTRS->relation;
  if (of_relation != sym::ADJUNCT && of_relation != sym::POSS) return;
  const std::size_t length = std::strlen(number->DICT);
  if (length == 0 || number->DICT[length - 1] != 's') return;
  // "tens of" and "dozens of" are both the tens (수십).
  const char *many = strcasecmp(number->EPRED, "dozen") == 0 ? kManyTens : many_of_order(number->EPRED);
  ParseNode *things = number->ATTRS->child;
  if (many == nullptr || things == nullptr || things->POS != sym::NOUN || things->EFWORD == nullptr ||
      std::strcmp(things->EFWORD->text, "of") != 0 || things->ATTRS != nullptr)
    return;
  ParseNode *parent = number->PARENT;
  // "tens of thousands of files": the inner many has no place of its own to
  // give the things (its "of" would be left over); both stay as they are.
  if (test_indic(parent, sym::KNUM) || strcasecmp(parent->EPRED, "dozen") == 0) return;
  const int relation = number->FUNC;
  unlink_child_role(number, things, of_relation);
  unlink_child_role(parent, number, relation);
  of_noun_as_bare_phrase(things);
  attach_child(parent, relation, things);
  many_before_things(number, many, things);
}

// "a few hundred files": "few" and the number of an order together are the
// many of that order (수백 개의 파일); read apart they made 백 파일 몇 개.
void few_of_an_order(ParseNode *things) {
  if (things == nullptr || things->POS != sym::NOUN) return;
  ParseNode *few = nullptr, *number = nullptr;
  int few_relation = 0, number_relation = 0;
  for (AttrsCell *c = things->ATTRS; c != nullptr; c = c->next) {
    ParseNode *m = c->child;
    if (m == nullptr || m->ATTRS != nullptr || (c->relation != sym::AMODS && c->relation != sym::NMODS)) continue;
    if (epred_is(m, "few")) {
      few = m;
      few_relation = c->relation;
    } else if (test_indic(m, sym::KNUM)) {
      number = m;
      number_relation = c->relation;
    }
  }
  // Only "a few" is some (몇); bare "few" is scarcely any.
  if (few == nullptr || number == nullptr || !test_indic(things, sym::INDEF) || number->DINDEX != few->DINDEX + 1)
    return;
  const char *many = many_of_order(number->EPRED);
  if (many == nullptr || strcasecmp(number->EPRED, "ten") == 0) return;
  unlink_child_role(things, few, few_relation);
  unlink_child_role(things, number, number_relation);
  many_before_things(number, many, things);
}

// The phrase in "of" under "number" that says what is numbered, and its
// relation (ADJUNCT, or POSS in a subject); null for none.
static ParseNode *numbered_things(const ParseNode *number, int *relation) {
  for (AttrsCell *c = number->ATTRS; c != nullptr; c = c->next) {
    ParseNode *m = c->child;
    if ((c->relation == sym::ADJUNCT || c->relation == sym::POSS) && m != nullptr && m->POS == sym::NOUN &&
        m->DINDEX > number->DINDEX && efword_is(m, "of")) {
      *relation = c->relation;
      return m;
    }
  }
  return nullptr;
}

// The things counted take the place of "number" under its parent, with the
// phrase it stood in ("from a number of formats"), and without their "of".
static void things_in_place_of_number(ParseNode *number, ParseNode *things, int of_relation) {
  ParseNode *parent = number->PARENT;
  const int relation = number->FUNC;
  unlink_child_role(number, things, of_relation);
  unlink_child_role(parent, number, relation);
  of_noun_as_bare_phrase(things);
  things->FWORD = number->FWORD;
  things->EFWORD = number->EFWORD;
  things->CAT = number->CAT;
  set_indic(things, sym::PPN, test_indic(number, sym::PPN));
  number->FWORD = nullptr;
  number->EFWORD = nullptr;
  attach_child(parent, relation, things);
  replace_slot(parent, number, things);
}

// "a number of formats": several of them (여러 서식). "number" goes before
// the things as 여러; 0 when it has more than the phrase under it, or no
// parent to give the things (nothing changed).
static int several_things(ParseNode *number, ParseNode *things, int of_relation) {
  if (number->ATTRS->next != nullptr || number->PARENT == nullptr) return 0;
  things_in_place_of_number(number, things, of_relation);
  how_many_before_things(number, kSeveralThings, things);
  transfer_trace("%s %s: a number of them are several\n", kWho, things->EPRED);
  return 1;
}

// The word of its own that the count of some things has (횟수 of times,
// 자릿수 of digits, 각도 of degrees); null for other things.
static const char *count_word(const ParseNode *things) {
  if (word_is(things->EPRED, "time")) return kCountOfTimes;
  if (word_is(things->EPRED, "digit")) return kCountOfDigits;
  if (word_is(things->EPRED, "degree")) return kCountOfDegrees;
  return nullptr;
}

// "the number of times to play it": the things counted become that word and
// take the place of "number", with its modifiers ("the maximum number of
// times"); what said more of them stays theirs (재생할 횟수). A number at the
// root has no place to give: it takes the word and the things' modifiers.
static void count_word_for_things(ParseNode *number, ParseNode *things, int of_relation, const char *word) {
  ParseNode *head = number, *gone = things;
  if (number->PARENT != nullptr) {
    things_in_place_of_number(number, things, of_relation);
    head = things;
    gone = number;
  } else {
    unlink_child_role(number, things, of_relation);
  }
  while (gone->ATTRS != nullptr) {
    ParseNode *m = gone->ATTRS->child;
    const int relation = gone->ATTRS->relation;
    unlink_child_role(gone, m, relation);
    if (m != nullptr) attach_child(head, relation, m);
  }
  set_node_meaning(head, word, 1);
  head->meaning_mark = kMeaningFinal;
}

// "the maximum number of connections": the bound goes before the things
// counted (최대 연결 수), not after them as a noun of its own (연결의 최댓값
// 수). 0 when "number" has another noun before it ("the table number").
static int bound_before_count(ParseNode *number) {
  int found = 0;
  for (AttrsCell *c = number->ATTRS; c != nullptr; c = c->next) {
    if (c->relation != sym::NMODS) continue;
    ParseNode *m = c->child;
    const int maximum = epred_is(m, "maximum"), minimum = epred_is(m, "minimum");
    if (!maximum && !minimum) return 0;
    set_node_meaning(m, maximum ? kCountBoundMaximum : kCountBoundMinimum, 1);
    m->meaning_mark = kMeaningFinal;
    found = 1;
  }
  return found;
}

void number_of_things(ParseNode *number) {
  if (number == nullptr || number->POS != sym::NOUN || strcasecmp(number->DICT, "number") != 0 ||
      number->IDIOM == 1 || test_indic(number, sym::PSIMOD))
    return;
  int of_relation = 0;
  ParseNode *things = numbered_things(number, &of_relation);
  if (things == nullptr || things->IDIOM == 1 || test_indic(things, sym::PSIMOD)) return;
  const int counted = test_indic(things, sym::PLUR);
  if (counted && test_indic(number, sym::INDEF)) {
    several_things(number, things, of_relation);
    return;
  }
  if (const char *word = counted ? count_word(things) : nullptr) {
    transfer_trace("%s %s: the number of %s has a word of its own\n", kWho, number->EPRED, things->EPRED);
    count_word_for_things(number, things, of_relation, word);
    return;
  }
  // One thing whose number it is ("the number of the page", "the number of
  // this record") is named by it; a singular without a determiner may be an
  // amount ("the number of memory") and stays.
  if (!counted && !test_indic(things, sym::DEF) && !test_indic(things, sym::INDEF)) return;
  set_node_meaning(number, counted ? kCountNoun : kNumberAsName, 1);
  number->meaning_mark = kMeaningFinal;
  transfer_trace("%s %s: the number %s\n", kWho, things->EPRED, counted ? "of things counted" : "that names it");
  // A compound ("the table number of the element") keeps its owner apart
  // (요소의 표 번호); bare before it the two nouns would run together.
  if (has_child_role(number, sym::NMODS) && !(counted && bound_before_count(number))) return;
  move_child_role(number, things, of_relation, sym::NMODS);
  of_noun_as_bare_phrase(things);
}

// "It holds no more than 20 items", "not more than 20 items": the verb's
// negation belongs to the bound, and the verb says the amount affirmatively
// (20개 이하); the "any" of "no" leaves with it.
static void negation_to_bound(ParseNode *more, ParseNode *verb, ParseNode *no) {
  set_indic(verb, sym::NEG, false);
  set_indic(more, sym::NEG, false);
  set_indic(more, sym::AJPNEG, false);  // no 도 of "not any"
  if (no != nullptr) unlink_child_role(more, no, sym::AMODS);
}

// "Wait no more than ten minutes": the bounded time takes the place of
// "more" (최대 10분 동안 기다리다), as the time itself would stand, and is
// what the verb waits or takes (최대 3초가 걸리다), which the verb chose
// before it became that time. 0 and nothing changed when the amount is no
// time bounded from above.
static int time_bound_from_above(ParseNode *more, ParseNode *amount, ParseNode *no) {
  ParseNode *verb = more->PARENT;
  const int relation = more->FUNC;
  // Out of the tree before it changes: a child is unlinked by its relation.
  unlink_child_role(more, amount, sym::ADJUNCT);
  unlink_child_role(verb, more, relation);
  if (!time_at_most(amount, more)) {
    attach_child(more, sym::ADJUNCT, amount);
    attach_child(verb, relation, more);
    return 0;
  }
  negation_to_bound(more, verb, no);
  attach_child(verb, relation, amount);
  replace_slot(verb, more, amount);
  transfer_trace("%s %s: a time bounded from above\n", kWho, amount->EPRED);
  duration_as_adverbial(verb);
  if (word_is(verb->EPRED, "take") && !test_indic(verb, sym::PASSIV) && verb->FUNC != sym::IMPR &&
      time_taken(verb) == amount) {
    if (epred_is(get_child_role(verb, sym::SUBJ), "it")) choose_it_subject(verb);
    choose_take_time(verb);
  }
  return 1;
}

// "The table spans more than one page", "More than ten files were
// deleted": the parse makes "more" the noun of the sentence and hangs the
// amount on it in "than" (페이지 한 개보다 more에). "more" is then the
// bound, a noun after its amount (페이지 두 개 이상에), and keeps its place
// and its postposition; a "than" of no amount stays a comparison.
void more_than_amount_as_bound(ParseNode *more) {
  if (more == nullptr || more->POS == sym::VERB || !is_more_word(more) || more->ATTRS == nullptr) return;
  // "no more than": the parse reads "no" as the "any" of a negated verb.
  AttrsCell *than = more->ATTRS;
  ParseNode *no = nullptr;
  if (than->relation == sym::AMODS && epred_is(than->child, "any")) {
    no = than->child;
    than = than->next;
  }
  if (than == nullptr || than->next != nullptr || !is_than_phrase(than)) return;
  ParseNode *amount = than->child;
  // A bare number written before its bound noun would be read as counting
  // it (이상 24개); it keeps its comparison.
  if (test_indic(amount, sym::KNUM)) return;
  ParseNode *verb = more->PARENT;
  const int negated = (no != nullptr || test_indic(more, sym::NEG)) && verb != nullptr && verb->POS == sym::VERB &&
                      test_indic(verb, sym::NEG);
  if (no != nullptr && !negated) return;
  if (negated && time_bound_from_above(more, amount, no)) return;
  const char *word = amount_bound_word(amount, more, negated);
  if (word == nullptr) return;
  if (negated) negation_to_bound(more, verb, no);
  move_child_role(more, amount, sym::ADJUNCT, sym::NMODS);
  amount->FWORD = nullptr;
  amount->EFWORD = nullptr;
  more->POS = sym::NOUN;
  more->CAT = sym::NP;
  set_pred(more, new_pred_cell(word));
  // The bound stands for the persons counted: a passive's agent takes 에게
  // (두 사람 이상에게 읽히다), not the 에 of a thing.
  set_indic(more, sym::HUMAN, test_indic(amount, sym::HUMAN));
  // A bounded time is still a time: what "take" takes (2초 이상이 걸리다).
  set_indic(more, sym::TIME, test_indic(amount, sym::TIME));
  more->meaning_mark = kMeaningFinal;
  transfer_trace("%s %s: more than an amount is its bound\n", kWho, amount->EPRED);
  // A negated bound of a time that time_bound_from_above left: the verb
  // chose its meaning while its object was still "any more", before the
  // object became the bounded time; the time taken is now there to choose
  // it by.
  if (negated && word_is(verb->EPRED, "take") && !test_indic(verb, sym::PASSIV) && verb->FUNC != sym::IMPR &&
      time_taken(verb) == more) {
    if (epred_is(get_child_role(verb, sym::SUBJ), "it")) choose_it_subject(verb);
    choose_take_time(verb);
  }
}

// "holds over 100 files", "runs on over 100 servers": the parse hangs
// "over" on the number as its adverb, which has no Korean of its own. As
// "more" of "more than" does, it becomes the bound, a noun after the amount
// (파일 100개 이상이), in the place of the things and with their particle.
void over_amount_as_bound(ParseNode *things) {
  if (things == nullptr || things->POS != sym::NOUN || things->PARENT == nullptr || test_indic(things, sym::TIME))
    return;
  ParseNode *count = nullptr;
  for (AttrsCell *c = things->ATTRS; c != nullptr; c = c->next)
    if ((c->relation == sym::AMODS || c->relation == sym::NMODS) && test_indic(c->child, sym::KNUM)) count = c->child;
  // "over" and nothing else on the number.
  AttrsCell *cell = count != nullptr ? count->ATTRS : nullptr;
  if (cell == nullptr || cell->next != nullptr || cell->relation != sym::MODS || !epred_is(cell->child, "over") ||
      cell->child->ATTRS != nullptr)
    return;
  ParseNode *over = cell->child, *parent = things->PARENT;
  const char *word = amount_bound_word(things, over, 0);
  if (word == nullptr) return;
  const int relation = things->FUNC;
  unlink_child_role(count, over, sym::MODS);
  unlink_child_role(parent, things, relation);
  over->POS = sym::NOUN;
  over->CAT = sym::NP;
  set_pred(over, new_pred_cell(word));
  set_indic(over, sym::HUMAN, test_indic(things, sym::HUMAN));
  over->meaning_mark = kMeaningFinal;
  // The postposition of a phrase ("in over 100 files") goes to its head.
  over->FWORD = things->FWORD;
  over->EFWORD = things->EFWORD;
  things->FWORD = nullptr;
  things->EFWORD = nullptr;
  attach_child(over, sym::NMODS, things);
  attach_child(parent, relation, over);
  replace_slot(parent, things, over);
  transfer_trace("%s %s: over an amount is its bound\n", kWho, things->EPRED);
}

// The auxiliary of a wish ("would" of "would like", "do" of "do you want")
// is the politeness or the question, not a condition or a past time: the
// clause is a plain present.
static void drop_wish_auxiliary(ParseNode *node) {
  node->AUXVERB[0] = '\0';
  set_indic(node, sym::HAVEAUX, false);
  set_indic(node, sym::PAST, false);
  set_indic(node, sym::PRES, true);
}

void choose_word_translation(ParseNode *node) {
  if (node == nullptr) return;
  const char *w = node->EPRED;
  confirmation_as_wish(node);
  if (passive_question_as_state(node)) return;
  place_adverb_as_place(node);
  pointer_place_to_verb(node);
  where_with_particle(node);
  time_ago_as_adverbial(node);
  amount_more_than(node);
  duration_as_adverbial(node);
  every_time_as_frequency(node);
  second_time_as_adverb(node);
  one_day_as_some_day(node);
  choose_thank_you_for(node);
  time_as_taken_object(node);
  played_noun_as_object(node);
  control_infinitive_as_purpose(node);
  gap_infinitive_as_relative(node);
  little_modifier(node);
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  if (epred_is(subject, "one") && subject->LENGTH == 1) unlink_child_role(node, subject, sym::SUBJ);
  if (word_is(w, "hold") && choose_hold_contents(node)) return;
  if (choose_contained_state(node)) return;
  if (word_is(w, "bear")) choose_born(node);
  if (word_is(w, "find")) choose_found(node);
  if (word_is(w, "tell")) choose_told_one(node);
  // "used to" says its own negation (예전에 ... 없었다): a "never" on it adds
  // no 절대, and its adverb must not stand before the "there" that the
  // construction looks for among the verb's modifiers.
  if (choose_used_to(node)) {
    set_indic(node, sym::NEVERNEG, false);
    return;
  }
  near_negation_apart(node);
  never_and_near_negations(node);
  if (word_is(w, "come") && come_time_to(node)) return;
  if (linking_verb(w) && choose_linking_verb(node)) return;
  if (word_is(w, "help")) help_infinitive_as_complement(node);
  if (!test_indic(node, sym::PASSIV) && !test_indic(node, sym::PSIMOD) && has_child_role(node, sym::OBJ) &&
      has_child_role(node, sym::OCOMP) && object_complement_verb(w) && choose_object_complement(node))
    return;
  if (test_pattern_bit(node, 19) && test_indic(node, sym::PASSIV) && has_child_role(node, sym::OBJ) &&
      has_child_role(node, sym::TOINF) && !has_child_role(node, sym::OCOMP) && !has_child_role(node, sym::OBJ2) &&
      toinf_to_ocomp(node))
    return;
  if (remind_rule(node)) return;
  if (word_is(w, "find") && has_child_role(node, sym::OBJ) && has_child_role(node, sym::OCOMP)) choose_find_ocomp(node);
  if (epred_is(get_child_role(node, sym::SUBJ), "it")) choose_it_subject(node);
  // Step 10: the children as the rules above left them.
  subject = get_child_role(node, sym::SUBJ);
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  ParseNode *toinf = toinf_after_head(node);
  ParseNode *adjunct = get_child_role(node, sym::ADJUNCT);
  if (for_adjective_subject(node, subject, complement, adjunct)) {
    if (epred_is(subject, "it") && word_is(w, "take") && object != nullptr && test_indic(object, sym::TIME)) {
      toinf = get_child_role(object, sym::TOINF);
      if (toinf != nullptr) {
        unlink_child_role(node, subject, sym::SUBJ);
        unlink_child_role(object, toinf, sym::TOINF);
        attach_child(node, sym::SUBJ, toinf);
        subject = toinf;
        transfer_trace("%s %s: the infinitive under the time takes the place of it\n", kWho, w);
      }
    }
  }
  if (word_is(w, "take") && !test_indic(node, sym::PASSIV) && node->FUNC != sym::IMPR) choose_take_time(node);
  if (word_is(w, "be")) toinf = be_rules(node, subject, complement, toinf);
  complement = get_child_role(node, sym::SCOMP);
  if (complement != nullptr) {
    if (epred_is(complement, "able") || epred_is(complement, "unable")) {
      if (toinf != nullptr) choose_able_to(0, node);
      else if (has_child_role(complement, sym::TOINF)) choose_able_to(1, node);
    } else if (complement->POS == sym::ADJ && toinf != nullptr && has_child_role(node, sym::SUBJ)) {
      choose_adj_to(node);
    }
  }
  object = get_child_role(node, sym::OBJ);
  if (epred_is(object, "it") && !has_child_role(node, sym::SUBJ) && has_child_role(node, sym::THAT_CLAUSE_NODE))
    unlink_child_role(node, object, sym::OBJ);
  if (word_is(w, "remain") || word_is(w, "stay")) choose_remain_object(node);
  if (!test_indic(node, sym::PASSIV) && listed_object_verb(node)) choose_listed_object_verb(node);
  it_object(node);
  if (node->CAT == sym::RLCL || node->CAT == sym::PP) choose_wh_word(node);
  if (word_is(w, "have")) {
    ParseNode *amods = child_of(get_child_role(node, sym::OBJ), sym::AMODS);
    const int scarce = amods != nullptr && !test_indic(amods, sym::PSIMOD) && split_have_little(node);
    infinitive_under_capacity_noun(node);
    choose_have_owned(node, scarce);
  }
  if (amount_shift_verb(w) && has_child_role(node, sym::OBJ)) choose_amount_shift(node);
  quotation_swap(node);
  if ((word_is(w, "notify") || word_is(w, "determine")) && !has_child_role(node, sym::OBJ) && has_child_role(node, sym::ADVCL))
    make_object_clause(node);
  if (toinf_after_head(node) != nullptr && test_indic(node, sym::PROGRESS) && word_is(w, "go")) choose_going_to(node);
  if (toinf_after_head(node) != nullptr && !has_child_role(node, sym::OBJ) && word_is(w, "have")) choose_have_to(node);
  // "need to" is an obligation as "have to" is (저장해야 하다); parsed as
  // "need" with a purpose infinitive, it would read 저장하기 위해 필요로 하다.
  if (toinf_after_head(node) != nullptr && !has_child_role(node, sym::OBJ) && word_is(w, "need")) choose_need_to(node);
  // "would like" is a polite "want" (열고 싶다, 커피를 원하다); its "would"
  // is the politeness, not a condition (좋아할 것이다 misreads it).
  const int would_like = word_is(w, "like") && test_indic(node, sym::HAVEAUX) && word_is(node->AUXVERB, "would");
  const int wants = is_wish_word(w) || would_like;
  if (wants && toinf_after_head(node) == nullptr) infinitive_object_as_toinf(node);
  if (wants && toinf_after_head(node) == nullptr) object_infinitive_as_toinf(node);
  if (wants && !would_like && reader_wish_for_thing(node)) return;
  if (toinf_after_head(node) != nullptr && wants && has_child_role(node, sym::OBJ)) choose_want_to(node);
  if (!test_indic(node, sym::PASSIV) && (word_is(w, "allow") || word_is(w, "enable"))) choose_allow_you_to(node);
  if (word_is(w, "prompt")) choose_reader_prompted(node);
  if (test_indic(node, sym::PASSIV) && (word_is(w, "allow") || word_is(w, "permit"))) choose_allowed_to(node);
  if (!test_indic(node, sym::PASSIV) && word_is(w, "let")) {
    choose_let_you(node);
    choose_let_us(node);
  }
  if (!test_indic(node, sym::PASSIV) && (word_is(w, "let") || word_is(w, "make"))) choose_cause_do(node);
  if (word_is(w, "consider")) choose_consider_complement(node);
  choose_object_infinitive(node);
  choose_thing_made_to(node);
  if (thing_needed(node)) return;
  // "begin to work", "start to rain": the subject begins its own action
  // (일하기 시작하다); the action as a thing begun read 작동하는 일을 시작하다.
  const int begins = word_is(w, "begin") || word_is(w, "start");
  if (begins) {
    // An infinitive or gerund read as the object becomes the begun action;
    // the gerund is tried only when the infinitive was not there.
    if (!test_indic(node, sym::PASSIV)) {
      if (toinf_after_head(node) == nullptr) infinitive_object_as_toinf(node);
      if (toinf_after_head(node) == nullptr) gerund_begun_as_toinf(node);
    }
    if (toinf_after_head(node) != nullptr && !has_child_role(node, sym::OBJ)) choose_begin_to(node);
  }
  // "failed to load": the action did not come off (로드하지 못하다); read as
  // the thing failed at, the infinitive gave 로드하는 일을 실패하다, and as a
  // purpose 로드하기 위하여 실패하다.
  if (word_is(w, "fail") && !test_indic(node, sym::PASSIV)) {
    if (toinf_after_head(node) == nullptr) infinitive_object_as_toinf(node);
    if (toinf_after_head(node) != nullptr && !has_child_role(node, sym::OBJ))
      apply_choice(node, kWho, "fail to", kExprFailTo);
  }
  if (wants && reader_wish_asked(node, would_like)) return;
  if (wants && reader_wish_as_condition(node, would_like)) return;
  // Without an object the subject wants its own action: 열고 싶다.
  if (toinf_after_head(node) != nullptr && wants && !has_child_role(node, sym::OBJ) && !reader_wants_in_relative(node))
    choose_want_to_self(node);
  if (would_like && toinf_after_head(node) == nullptr && has_child_role(node, sym::OBJ))
    apply_choice(node, kWho, "would like + object", kExprWouldLikeObject);
  if (would_like && node->meaning_mark == kMeaningFinal) drop_wish_auxiliary(node);
  adjunct = get_child_role(node, sym::ADJUNCT);
  if (adjunct != nullptr && adjunct->EFWORD != nullptr && adjunct->DINDEX > node->DINDEX &&
      in_adjunct_pair(w, adjunct->EFWORD->text))
    choose_in_adjunct(node);
}

void choose_take_time(ParseNode *node) {
  if (time_taken(node) == nullptr) return;
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  if (subject != nullptr && subject->CAT == sym::INFCL)
    apply_choice(node, kWho, "an action takes time", kExprTakeTimeSubject);
  else
    apply_choice(node, kWho, "takes time", kExprTakeTimeObject);
}

int choose_idiom_object_infinitive(ParseNode *node) {
  if (node == nullptr || node->IDIOM != 1 || has_child_role(node, sym::OBJ)) return 0;
  ParseNode *person = get_child_role(node, sym::A_NODE);
  if (object_infinitive_verb(node->EPRED) == nullptr || person == nullptr || person->DINDEX <= node->DINDEX ||
      !has_child_role(person, sym::TOINF))
    return 0;
  move_child_role(node, person, sym::A_NODE, sym::OBJ);
  if (choose_object_infinitive(node)) return 1;
  move_child_role(node, person, sym::OBJ, sym::A_NODE);
  return 0;
}

int come_time_to(ParseNode *node) {
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  return subject != nullptr && test_indic(subject, sym::TIME) && has_child_role(node, sym::TOINF);
}

int toinf_to_ocomp(ParseNode *node) {
  ParseNode *toinf = toinf_after_head(node);
  if (toinf == nullptr || toinf->DINDEX > node->DINDEX + 3) return 0;
  move_child_role(node, toinf, sym::TOINF, sym::OCOMP);
  transfer_trace("%s %s: the passive's infinitive is its object complement\n", kWho, node->EPRED);
  return 1;
}

void choose_find_ocomp(ParseNode *node) {
  ParseNode *ocomp = get_child_role(node, sym::OCOMP);
  if (ocomp != nullptr && ocomp->CAT == sym::NP) apply_choice(node, kWho, "find + noun phrase", kExprFindNp);
  else apply_choice(node, kWho, "find + complement", kExprFindOther);
}

// A plain "only" (no children of its own) among the node's children of
// the relation and part of speech; null when none.
static ParseNode *plain_only_child(const ParseNode *node, int relation, int pos) {
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->relation == relation && c->child->POS == pos && epred_is(c->child, "only") && c->child->ATTRS == nullptr)
      return c->child;
  return nullptr;
}

// The plain "only" adverb among the node's MODS children; null when none.
static ParseNode *only_adverb(const ParseNode *node) { return plain_only_child(node, sym::MODS, sym::ADV); }

// The adjective "only" that the parse hung on the noun before it
// ("applies to hidden rows only"): it closes the clause and limits the noun
// (숨겨진 행에만), where 유일한 숨겨진 행 said the rows were the only ones.
static ParseNode *closing_only_adjective(const ParseNode *noun) {
  if (noun->POS != sym::NOUN) return nullptr;
  ParseNode *only = plain_only_child(noun, sym::AMODS, sym::ADJ);
  return only != nullptr && only->DINDEX > noun->DINDEX ? only : nullptr;
}

// The citation meaning of a verb (working form) cut for the 만 of a limit:
// a verb made of a noun and 하다 leaves the noun (수영하다: 수영), and 1 is
// returned; any other leaves its stem (읽다: 읽), 0. -1 when the meaning is
// no citation form. Before 하다 a noun has two syllables or more: one
// syllable is a root that is no noun of its own (구하다, 원하다: 구하기만,
// not 구만), and a word before a blank is no noun at all (기쁘게 하다).
static int cut_for_only(char (&working)[kPredTextSize * 2]) {
  char whole[kPredTextSize * 2];
  copy_field(whole, working);
  if (cut_kword_suffix(working, kNounVerbEnding) && working[0] != '\0') {
    const char *blank = std::strrchr(working, ' ');
    const char *noun = blank != nullptr ? blank + 1 : working;
    if (noun[0] != '\0' && count_syllables(noun) >= 2) return 1;
  }
  copy_field(working, whole);
  return cut_kword_suffix(working, kPredicateEnding) && working[0] != '\0' ? 0 : -1;
}

// "He is only able to swim": what alone can be done takes 만 in the verb
// phrase (수영만 할 수 있다, 읽기만 할 수 있다); left as an adverb it read
// 수영할 수 오직 있다. A verb made of a noun and 하 puts 만 on the noun, any
// other verb takes it on its 기 form, and 하 carries the 을 수.
void only_on_able_to(ParseNode *node, ParseNode *toinf) {
  ParseNode *only = only_adverb(node);
  if (only == nullptr || toinf == nullptr || toinf->POS != sym::VERB) return;
  adjust_node_meaning(toinf);
  if (toinf->PRED == nullptr || toinf->PRED->slot != nullptr || toinf->PRED->next != nullptr) return;
  char verb[kPredTextSize];
  copy_field(verb, toinf->PRED->text);
  // The meaning is a citation form (수영하다): the noun is what stands before
  // 하다, kept in citation form for the endings to follow it.
  char working[kPredTextSize * 2], citation[16];
  kcode_ns(verb, working);
  const bool noun_ha = cut_for_only(working) == 1 && copy_kword(citation, kPredicateEnding);
  if (noun_ha) {
    str_append(working, citation);
    kcode_sn(working, verb);
  }
  set_pred(toinf, new_pred_cell(verb));
  toinf->meaning_mark = kMeaningFinal;
  toinf->FWORD = new_fword_cell(noun_ha ? kOnlyAbleAfterNoun : kOnlyAbleAfterVerb);
  toinf->EFWORD = nullptr;
  unlink_child_role(node, only, sym::MODS);
  transfer_trace("%s %s: only what is able to be done\n", kWho, node->EPRED);
}

// "The data can only be read": an "only" that limits no phrase, adverb or
// clause limits the deed that "can" allows, which Korean says with 만 in
// the verb phrase before 할 수 (읽기만 할 수 있습니다, 저장만 할 수 있습니다);
// 오직 읽을 수 있습니다 reads as "nothing but". Anything after the "only"
// that could not take the limit (an adverb like "together", a clause, a
// time) may be what it limits, not the deed: the adverb 오직 stays there.
// Returns 1 when it did.
static int only_on_can_verb(ParseNode *verb, ParseNode *only) {
  // "be" and "have" name no deed to be limited.
  if (verb->POS != sym::VERB || !test_indic(verb, sym::HAVEAUX) || !word_is(verb->AUXVERB, "can") ||
      test_indic(verb, sym::NEG) || test_indic(verb, sym::BEVERB) || epred_is(verb, "be") || epred_is(verb, "have"))
    return 0;
  for (AttrsCell *c = verb->ATTRS; c != nullptr; c = c->next)
    if (c->child != only && c->child->DINDEX > only->DINDEX) return 0;
  adjust_node_meaning(verb);
  if (verb->PRED == nullptr || verb->PRED->slot != nullptr || verb->PRED->next != nullptr) return 0;
  char working[kPredTextSize * 2], tail[32], text[kPredTextSize];
  kcode_ns(verb->PRED->text, working);
  const int noun_ha = cut_for_only(working);
  if (noun_ha < 0 || !copy_kword(tail, noun_ha ? kOnlyDoAfterNoun : kOnlyDoAfterVerb) ||
      std::strlen(working) + std::strlen(tail) >= sizeof working)
    return 0;
  str_append(working, tail);
  kcode_sn(working, text);
  set_pred(verb, new_pred_cell(text));
  verb->meaning_mark = kMeaningFinal;
  unlink_child_role(verb, only, sym::MODS);
  transfer_trace("%s %s: only what can be done\n", kWho, verb->EPRED);
  return 1;
}

// "You might be able to move it": the guess and the ability are one 수 in
// Korean, with the 도 of the guess (이동할 수도 있다); the modal's own 을
// 수도 있 after the 있 of the ability said it twice (이동할 수 있을 수도
// 있다). In a statement the modal is taken off and 1 returned; a question,
// a perfect ("may have been able") and "only able" keep it.
int guess_on_able_to(ParseNode *node, ParseNode *toinf) {
  if (toinf == nullptr || toinf->POS != sym::VERB || !test_indic(node, sym::HAVEAUX) ||
      (!word_is(node->AUXVERB, "may") && !word_is(node->AUXVERB, "might")))
    return 0;
  if (node->FUNC == sym::QUES || test_indic(node, sym::QUESFLAG) || test_indic(node, sym::PERFECT) ||
      only_adverb(node) != nullptr)
    return 0;
  node->AUXVERB[0] = '\0';
  set_indic(node, sym::HAVEAUX, false);
  set_indic(node, sym::PAST, false);
  toinf->FWORD = new_fword_cell(kGuessedAbilityFiller);
  toinf->EFWORD = nullptr;
  transfer_trace("%s %s: the guess of the ability said once, with 도\n", kWho, node->EPRED);
  return 1;
}

// A noun phrase whose case particle has an only-form (만, 에만, 으로만).
// A phrase of place takes it after its place particle (폴더에만,
// 파일에서만); a particle without such a form (을 위해) keeps the adverb,
// which generation drops only once the particle has taken the limit.
static int takes_only_particle(const ParseNode *noun) {
  if (noun == nullptr) return 0;
  // Nouns joined as a subject, an object or an adjunct share one particle,
  // which 만 takes for them all (이름과 크기만, 행이나 열에만). One denied
  // ("the columns and not the page") is set against the limit, not inside
  // it.
  if (noun->POS == sym::CONJ && (noun->FUNC == sym::SUBJ || noun->FUNC == sym::OBJ || noun->FUNC == sym::ADJUNCT ||
                                 noun->FUNC == sym::A_NODE || noun->FUNC == sym::B_NODE)) {
    int nouns = 0;
    for (AttrsCell *c = noun->ATTRS; c != nullptr; c = c->next) {
      if (c->relation != sym::CMODS) continue;
      if ((c->child->POS != sym::NOUN && c->child->POS != sym::PRON) || test_indic(c->child, sym::NEG)) return 0;
      ++nouns;
    }
    return nouns >= 2;
  }
  if (noun->POS != sym::NOUN && noun->POS != sym::PRON) return 0;
  // One conjunct of several: the particle would limit that one alone.
  if ((noun->PARENT != nullptr && noun->PARENT->POS == sym::CONJ) || has_child_role(noun, sym::CMODS) ||
      test_indic(noun, sym::COORDED))
    return 0;
  return noun->FUNC == sym::SUBJ || noun->FUNC == sym::OBJ || noun->FUNC == sym::OBJ2 || noun->FUNC == sym::ADJUNCT ||
         noun->FUNC == sym::A_NODE || noun->FUNC == sym::B_NODE;
}

// The phrase of a verb that its "only" limits: the subject between the
// adverb and the verb ("only arrays need ..."), the nearest object or
// adjunct noun phrase after the adverb ("only selects the sheet"), else the
// phrase just before an "only" that ends the clause ("deletes numbers
// only", "applies to new files only").
static ParseNode *only_limited_phrase(const ParseNode *verb, const ParseNode *only) {
  ParseNode *after = nullptr, *before = nullptr, *subject = nullptr;
  int last = -1;
  for (AttrsCell *c = verb->ATTRS; c != nullptr; c = c->next) {
    ParseNode *x = c->child;
    if (x == only) continue;
    if (x->DINDEX > last) last = x->DINDEX;
    // "only apply it when the borders are visible": the limit falls on the
    // clause (표시될 때만), which no particle of the object can say.
    if (c->relation == sym::ADVCL && x->DINDEX > only->DINDEX) return nullptr;
    if (c->relation == sym::SUBJ && x->DINDEX > only->DINDEX && x->DINDEX < verb->DINDEX && takes_only_particle(x))
      subject = x;
    // A subject after the verb is the agent of a passive ("can only be
    // opened by its owner"), which the limit falls on (소유자만 열 수 있다)
    // as on any phrase after the adverb.
    const int agent = c->relation == sym::SUBJ && x->DINDEX > verb->DINDEX;
    if (c->relation != sym::OBJ && c->relation != sym::ADJUNCT && c->relation != sym::A_NODE &&
        c->relation != sym::B_NODE && !agent)
      continue;
    if (!takes_only_particle(x)) continue;
    if (x->DINDEX > only->DINDEX && (after == nullptr || x->DINDEX < after->DINDEX)) after = x;
    if (x->DINDEX > verb->DINDEX && x->DINDEX < only->DINDEX && (before == nullptr || x->DINDEX > before->DINDEX))
      before = x;
  }
  if (subject != nullptr) return subject;
  if (after != nullptr) return after;
  return only->DINDEX > last && only->DINDEX > verb->DINDEX ? before : nullptr;
}

// A clause of a verb or an adjective, or clauses of such joined under
// one connective ("when you select it and press Enter"): the join puts
// the connective's ending on the last of them (누를 때만).
static int is_verb_clause(const ParseNode *clause) {
  if (clause->POS == sym::VERB || clause->POS == sym::ADJ) return 1;
  if (clause->POS != sym::CONJ) return 0;
  int clauses = 0;
  for (AttrsCell *c = clause->ATTRS; c != nullptr; c = c->next) {
    if (c->relation != sym::CMODS) continue;
    if (c->child->POS != sym::VERB && c->child->POS != sym::ADJ) return 0;
    ++clauses;
  }
  return clauses >= 2;
}

// "Shown only if a cell is selected": an "only" before the verb's
// condition or time clause limits that clause, and Korean says it with the
// clause's ending (선택된 경우에만 표시됩니다), not with 오직 on the verb,
// also past an object ("only apply it when": 적용할 때만). A "while" clause
// is left: it is often a contrast ("only reads files, while ..."), not a
// time. The adverb hangs on the verb or on its complement ("is only
// visible if"), the holder. Returns 1 when the clause took the limit.
static int only_limits_clause(ParseNode *verb, ParseNode *holder, ParseNode *only) {
  struct ClauseLimit {
    const char *connective;
    const char *ending;
  };
  // "only once the password is entered": "once" is the moment after which
  // (입력된 후에만), not a condition.
  static const ClauseLimit kLimits[] = {{"if", kOnlyIfEnding},
                                        {"when", kOnlyWhenEnding},
                                        {"after", kOnlyAfterEnding},
                                        {"once", kOnlyAfterEnding}};
  ParseNode *clause = nullptr;
  for (AttrsCell *c = verb->ATTRS; c != nullptr; c = c->next)
    if (c->relation == sym::ADVCL && c->child->DINDEX > only->DINDEX &&
        (clause == nullptr || c->child->DINDEX < clause->DINDEX))
      clause = c->child;
  // Clauses joined by "and" or "but" each keep their own ending. The parse
  // chains the clauses after such a join to the first one, and the join
  // later makes one 것 of them all, to which the limit's ending would not
  // fit (것을 경우에만).
  if (clause == nullptr || clause->EFWORD == nullptr || !is_verb_clause(clause)) return 0;
  if (clause->next != nullptr && clause->next != verb) return 0;
  for (const ClauseLimit &limit : kLimits) {
    if (!word_is(clause->EFWORD->text, limit.connective)) continue;
    clause->FWORD = new_fword_cell(limit.ending);
    unlink_child_role(holder, only, sym::MODS);
    transfer_trace("%s %s: only as the ending of the %s clause\n", kWho, verb->EPRED, limit.connective);
    return 1;
  }
  return 0;
}

// "is only valid in this folder": what the limit falls on is the phrase
// after the adjective, which takes 만 after its particle (이 폴더에서만
// 유효합니다); 오직 before the adjective reads as "nothing but valid". The
// phrase hangs on the adjective or on the verb. The adverb stays for
// generation to drop once the particle has taken the limit, and to keep
// where the particle has no such form.
static void only_limits_complement_phrase(ParseNode *verb, ParseNode *complement, ParseNode *only) {
  // A phrase of place alone: its particle always has the form (에서만,
  // 에만), where 을 위해 of "for" has none and a noun complement ("is only
  // a cell") is what the limit falls on itself.
  static const char *const kPlacePrepositions[] = {"in", "on", "at", "within", "inside"};
  if (complement->POS != sym::ADJ) return;
  ParseNode *target = only_limited_phrase(complement, only);
  if (target == nullptr) target = only_limited_phrase(verb, only);
  if (target == nullptr || target->DINDEX < only->DINDEX || test_indic(target, sym::M_ONLY)) return;
  // The filler of an adjective's idiom slot ("available for A": A에 사용할
  // 수 있다) takes 만 after the slot's particle (표에만 사용할 수 있습니다).
  const int slot = target->FUNC == sym::A_NODE || target->FUNC == sym::B_NODE;
  if (!slot && (target->EFWORD == nullptr || !in_list(target->EFWORD->text, kPlacePrepositions))) return;
  set_indic(target, sym::M_ONLY, true);
  transfer_trace("%s %s: only as the particle of %s after the complement\n", kWho, verb->EPRED, target->EPRED);
}

// "moves it only once", "can only be moved simultaneously": with no phrase
// to limit, an "only" before an adverb of the verb limits that adverb, which
// takes 만 itself (한 번만, 동시에만, 수동으로만) where 오직 before the verb
// said "nothing but move". Only an adverb whose Korean ends in a place or
// means particle or in a count of times takes it: 다시만 or 직접만 is no
// Korean. The adverb may stand in the verb phrase the verb governs ("only
// need to enter it once": 한 번만 입력해야). Returns 1 when one took it.
static int only_limits_adverb(ParseNode *verb, ParseNode *only) {
  static const char *const kTakesOnly[] = {kAdjunctParticle1, kAdjunctParticle2, kAdverbEndsRo, kAdverbEndsTimes};
  ParseNode *scope = verb;
  ParseNode *adverb = nullptr;
  for (int depth = 0; depth < 2 && adverb == nullptr && scope != nullptr; ++depth) {
    for (AttrsCell *c = scope->ATTRS; c != nullptr; c = c->next) {
      ParseNode *x = c->child;
      if (c->relation != sym::MODS || x == only || x->POS != sym::ADV || x->DINDEX < only->DINDEX ||
          x->ATTRS != nullptr || (adverb != nullptr && x->DINDEX > adverb->DINDEX))
        continue;
      adverb = x;
    }
    ParseNode *inner = get_child_role(scope, sym::COMP);
    if (inner == nullptr) inner = get_child_role(scope, sym::TOINF);
    scope = inner != nullptr && inner->POS == sym::VERB && inner->DINDEX > only->DINDEX ? inner : nullptr;
  }
  if (adverb != nullptr) adjust_node_meaning(adverb);
  if (adverb == nullptr || adverb->PRED == nullptr || adverb->PRED->slot != nullptr ||
      adverb->PRED->next != nullptr || (adverb->FWORD != nullptr && !word_is(adverb->FWORD->text, "_")))
    return 0;
  char working[kPredTextSize * 2];
  kcode_ns(adverb->PRED->text, working);
  int takes = 0;
  for (const char *ending : kTakesOnly) takes = takes || ends_with_kword(working, ending);
  if (!takes) return 0;
  adverb->FWORD = new_fword_cell(kOnlyParticle);
  set_indic(adverb, sym::M_ONLY, true);
  unlink_child_role(verb, only, sym::MODS);
  transfer_trace("%s %s: only as the 만 of the adverb %s\n", kWho, verb->EPRED, adverb->EPRED);
  return 1;
}

// "Only root can add users", "selects only the sheet": Korean limits the
// phrase with the particle 만 (루트만, 시트만, 폴더에만); the adverb 오직
// before it is not what a writer puts there. The limited phrase is marked
// for the only-form of its particle, which generation gives it and then
// drops the adverb. An "only" that limits no such phrase (an adjective, a
// clause) stays.
void only_as_particle(ParseNode *node) {
  if (node == nullptr || node->ATTRS == nullptr) return;
  ParseNode *only = only_adverb(node);
  if (only == nullptr) {
    // Generation drops the adjective once the particle has taken the limit;
    // a particle without an only-form keeps it as it was.
    if (closing_only_adjective(node) != nullptr && takes_only_particle(node) && !test_indic(node, sym::M_ONLY)) {
      set_indic(node, sym::M_ONLY, true);
      transfer_trace("%s %s: the closing only as its particle\n", kWho, node->EPRED);
      return;
    }
    // "is only visible if": the adverb still hangs on the complement, which
    // the verb's meaning takes in later.
    ParseNode *complement = get_child_role(node, sym::SCOMP);
    ParseNode *inner = complement != nullptr && complement->ATTRS != nullptr ? only_adverb(complement) : nullptr;
    if (inner != nullptr && !only_limits_clause(node, complement, inner))
      only_limits_complement_phrase(node, complement, inner);
    return;
  }
  if ((node->POS == sym::VERB || node->POS == sym::ADJ) && only_limits_clause(node, node, only)) return;
  ParseNode *target = node->POS == sym::VERB || node->POS == sym::ADJ ? only_limited_phrase(node, only) : nullptr;
  // "is valid for this page only": the "only" that ends the clause limits
  // the phrase of the complement just before it (이 페이지에만).
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (target == nullptr && complement != nullptr && complement->DINDEX < only->DINDEX &&
      (node->POS == sym::VERB || node->POS == sym::ADJ))
    target = only_limited_phrase(complement, only);
  // "if you only want to save the value": the limit falls on the phrase of
  // the wanted act (값만 저장하려면), not on the wish (오직 ... 저장하려면).
  ParseNode *wanted = get_child_role(node, sym::TOINF);
  if (target == nullptr && node->POS == sym::VERB && epred_is(node, "want") && wanted != nullptr &&
      wanted->DINDEX > only->DINDEX && wanted->POS == sym::VERB && only_adverb(wanted) == nullptr) {
    // Only an object's particle surely has the form; the adverb goes now,
    // as generation looks for it beside the phrase, not on the wish.
    ParseNode *object = only_limited_phrase(wanted, only);
    if (object != nullptr && object->FUNC == sym::OBJ && !test_indic(object, sym::M_ONLY)) {
      set_indic(object, sym::M_ONLY, true);
      unlink_child_role(node, only, sym::MODS);
      transfer_trace("%s %s: only as the particle of %s in the wanted act\n", kWho, node->EPRED, object->EPRED);
      return;
    }
  }
  if (target == nullptr && takes_only_particle(node)) target = node;
  if (target == nullptr && (node->POS == sym::VERB || node->POS == sym::ADJ) && only_limits_adverb(node, only)) return;
  if (target == nullptr && only_on_can_verb(node, only)) return;
  // "only two digits", "only signed macros": the "only" before the modifier
  // limits the noun (숫자 두 개만, 서명된 매크로만).
  if (target == nullptr && (node->FUNC == sym::AMODS || node->FUNC == sym::VMODS) && node->PARENT != nullptr &&
      node->DINDEX < node->PARENT->DINDEX && takes_only_particle(node->PARENT))
    target = node->PARENT;
  if (target == nullptr || test_indic(target, sym::M_ONLY)) return;
  // An "only" on an adjective inside the phrase of a slot filler (a
  // numeral) is written out with it as one text (오직 한 개의 표): it stays
  // there. One on the filler itself or on its participle leaves the limit
  // to the slot's particle (현재 보기만 닫습니다, 선택된 셀에만 영향을 줍니다).
  const int inside = target == node || target == node->PARENT;
  if (target == node->PARENT && node->FUNC == sym::AMODS &&
      (target->FUNC == sym::A_NODE || target->FUNC == sym::B_NODE))
    return;
  set_indic(target, sym::M_ONLY, true);
  // A subject's or an object's particle always has its only-form (만): the
  // adverb inside goes now, before a numeral under it shapes the phrase
  // around it (파일 두 개만). Any other stays, for generation to drop once
  // the particle has taken the limit (에만), and to keep where it cannot.
  if (inside && (target->FUNC == sym::SUBJ || target->FUNC == sym::OBJ || target->FUNC == sym::OBJ2))
    unlink_child_role(node, only, sym::MODS);
  transfer_trace("%s %s: only as the particle of %s\n", kWho, node->EPRED, target->EPRED);
}

void choose_able_to(int flag, ParseNode *node) {
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (complement == nullptr) return;
  unlink_child_role(node, complement, sym::SCOMP);
  if (flag == 1) {
    ParseNode *toinf = get_child_role(complement, sym::TOINF);
    unlink_child_role(complement, toinf, sym::TOINF);
    attach_child(node, sym::TOINF, toinf);
  }
  if (word_is(complement->EPRED, "able")) {
    if (test_indic(node, sym::NEG)) {
      set_indic(node, sym::NEG, false);  // the negation is in the expression's 없다
      apply_choice(node, kWho, "not able to", kExprAbleToNeg);
    } else {
      apply_choice(node, kWho, "able to", kExprAbleTo);
      only_on_able_to(node, get_child_role(node, sym::TOINF));
    }
  } else {
    apply_choice(node, kWho, "unable to", kExprUnableTo);
  }
}

void choose_adj_to(ParseNode *node) {
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (feeling_adjective(complement->EPRED)) apply_choice(node, kWho, "feeling adjective + to", kExprFeelingAdjTo);
  else apply_choice(node, kWho, "adjective + to", kExprAdjTo);
}

void it_object_toinf(ParseNode *node) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *toinf = get_child_role(node, sym::TOINF);
  // The parse node has no sequence number of its own; the word position
  // orders the two the same way.
  if (object == nullptr || toinf == nullptr || object->DINDEX > toinf->DINDEX) return;
  unlink_child_role(node, toinf, sym::TOINF);
  unlink_child_role(node, object, sym::OBJ);
  toinf->FWORD = nullptr;
  attach_child(node, sym::OBJ, toinf);
  transfer_trace("%s %s: the infinitive takes the place of the it object\n", kWho, node->EPRED);
}

void choose_remain_object(ParseNode *node) {
  // "remains the same" with nothing to compare it with: 그대로 유지되다. The
  // parse may take "the same" for the object of "stay".
  const int role = has_child_role(node, sym::SCOMP) ? sym::SCOMP : sym::OBJ;
  ParseNode *state = get_child_role(node, role);
  if (epred_is(state, "same") && state->ATTRS == nullptr) {
    unlink_child_role(node, state, role);
    apply_choice(node, kWho, "remain the same", kExprKeptAsItIs);
    return;
  }
  if (node->ATTRS != nullptr && has_child_role(node, sym::OBJ)) {
    if (word_is(node->EPRED, "remain")) apply_choice(node, kWho, "remain + object", kExprRemainObj);
    return;
  }
  // "remain sorted", "stay linked to the data": the state a deed left goes
  // on (정렬된 상태로 유지되다, 연결된 상태로 유지되다); an adjective keeps
  // its own predicate with 계속 (see keeps_a_state).
  if (state == nullptr) return;
  if (state->POS == sym::VERB && test_indic(state, sym::PASTPFORM)) {
    // The participle is a passive's: the settings remain saved (저장된, not
    // 저장한 of the one who saved them).
    set_indic(state, sym::PASSIV, true);
    apply_choice(node, kWho, "remain + past participle", kExprStateKept);
  }
  else if (state->POS == sym::NOUN && state->CAT == sym::NP && word_is(node->EPRED, "remain"))
    apply_choice(node, kWho, "remain + noun", kExprRemainNoun);  // 교사로 남다
}

void choose_listed_object_verb(ParseNode *node) {
  if (!has_child_role(node, sym::OBJ)) return;
  struct Listed { const char *word, *expression; };
  static const Listed kListed[] = {
      {"overtax", kExprOvertax}, {"overcommit", kExprOvercommit}, {"fund", kExprFund},
      {"proposition", kExprProposition}, {"tax", kExprTax}, {"affect", kExprAffect},
      {"reach", kExprReach}, {"outweigh", kExprOutweigh}, {"underlie", kExprUnderlie},
      {"highlight", kExprHighlight},
  };
  for (const Listed &l : kListed)
    if (word_is(node->EPRED, l.word)) return apply_listed(node, l.word, l.expression);
}

int split_have_little(ParseNode *node) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *amods = child_of(object, sym::AMODS);
  // "few" is the "little" of counted things: 친구가 거의 없다.
  if (!(epred_is(amods, "little") || epred_is(amods, "few")) || object->POS != sym::NOUN ||
      test_indic(object, sym::DEF) || test_indic(object, sym::INDEF))
    return 0;
  unlink_child_role(object, amods, sym::AMODS);
  add_adverb_for(node, kLittleAdverb, amods->EPRED, amods->DICT);  // 거의 still stands for "little"
  set_indic(node, sym::NEG, true);
  transfer_trace("%s %s: have little\n", kWho, node->EPRED);
  return 1;
}

ParseNode *add_word_child(ParseNode *parent, const char *text, int role, int pos, int cat) {
  ParseNode *child = new_parse_node();
  child->PRED = new_pred_cell(text);
  child->CAT = cat;
  child->POS = pos;
  child->DINDEX = parent->DINDEX;
  attach_child(parent, role, child);
  return child;
}

ParseNode *add_adverb_for(ParseNode *parent, const char *text, const char *epred, const char *dict) {
  ParseNode *adverb = add_word_child(parent, text, sym::MODS, sym::ADV, sym::AVP);
  // A word without an English lemma is dropped as empty on its way to the
  // Korean tree, so the adverb takes that of the word it stands for.
  copy_field(adverb->EPRED, epred);
  copy_field(adverb->DICT, dict);
  adverb->meaning_mark = kMeaningFinal;
  return adverb;
}

void choose_amount_shift(ParseNode *node) {
  // The tree's own object, never a copy: the moves below must move the
  // child the tree holds, or the tree keeps it beside a moved twin.
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr) return;
  int flag = object->POS == sym::CONJ;
  ParseNode *amount = amount_node(object, flag);
  if (amount == nullptr) return;
  if (!test_indic(object, sym::KNUM) && !test_indic(amount, sym::KNUM)) return;
  ParseNode *to = get_child_role(amount, sym::ADJUNCT);
  if (to == nullptr || !test_indic(to, sym::KNUM) || !efword_is(to, "to")) return;
  char a[kEpredSize], b[kEpredSize];
  copy_field(a, amount->EPRED);
  copy_field(b, to->EPRED);
  if (amount_comparison(a, b)) {
    transfer_trace("%s %s: the amount is a from phrase\n", kWho, node->EPRED);
    object_to_from_phrase(flag, node);
  } else {
    transfer_trace("%s %s: the amount modifies the verb\n", kWho, node->EPRED);
    object_to_amount_modifier(flag, node);
  }
}

void object_to_from_phrase(int flag, ParseNode *node) { object_to(flag, node, sym::ADJUNCT, 1); }

void object_to_amount_modifier(int flag, ParseNode *node) { object_to(flag, node, sym::MODS, 0); }

void make_object_clause(ParseNode *node) {
  for (AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) {
    ParseNode *c = cell->child;
    if (c == nullptr || c->FUNC != sym::ADVCL || c->DINDEX != node->DINDEX + 1) continue;
    cell->relation = c->FUNC = sym::OBJ;
    char working[kComplzSize * 2];
    convert_korean_code(working, "-ns", kObjectClause);
    set_complz(c, working);
    c->CAT = sym::RLCL;
    c->FWORD = nullptr;
    transfer_trace("%s %s: the clause is the object\n", kWho, node->EPRED);
    return;
  }
}

void choose_going_to(ParseNode *node) {
  apply_choice(node, kWho, "going to", kExprGoingTo);
  if (node->meaning_mark == kMeaningFinal) set_indic(node, sym::PROGRESS, false);
}

void choose_have_to(ParseNode *node) { choose_obligation(node, "have to"); }

void choose_want_to(ParseNode *node) { apply_choice(node, kWho, "want to", kExprWantTo); }

void choose_need_to(ParseNode *node) { choose_obligation(node, "need to"); }

void choose_begin_to(ParseNode *node) { apply_choice(node, kWho, "begin to", kExprBeginTo); }

void choose_want_to_self(ParseNode *node) { apply_choice(node, kWho, "want to without an object", kExprWantToSelf); }

// "Are you sure (that) you want to quit?": the program asks the reader to
// confirm what he is about to do, which Korean asks as it asks "Do you want
// to quit?" (종료하시겠습니까?); 물론 of "sure" and a clause of a wish
// under "be" (사용자가 종료하고 싶은 것이십니까) say something else. The
// wish takes the question's place: the root keeps its place, mood and
// sentence marks and takes the wish's word and children; the reader's
// "you" and "sure" go. 1 when it did.
int confirmation_as_wish(ParseNode *node) {
  if (node->PARENT != nullptr || node->FUNC != sym::QUES || test_indic(node, sym::NEG) ||
      test_indic(node, sym::PAST) || node->AUXVERB[0] != '\0' || !epred_is(get_child_role(node, sym::SUBJ), "you"))
    return 0;
  ParseNode *sure = nullptr, *wish = nullptr;
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    ParseNode *child = c->child;
    if (child == nullptr || child->FUNC == sym::SUBJ) continue;
    if (epred_is(child, "sure") && child->ATTRS == nullptr && sure == nullptr) sure = child;
    else if (child->POS == sym::VERB && is_wish_word(child->EPRED) && wish == nullptr) wish = child;
    else return 0;
  }
  if (sure == nullptr || wish == nullptr || sure->DINDEX > wish->DINDEX || test_indic(wish, sym::NEG) ||
      test_indic(wish, sym::PAST) || wish->AUXVERB[0] != '\0' || !epred_is(get_child_role(wish, sym::SUBJ), "you"))
    return 0;
  // Only an action is confirmed; a thing wanted stays the wish it is.
  const ParseNode *object = get_child_role(wish, sym::OBJ);
  if (toinf_after_head(wish) == nullptr && (object == nullptr || object->POS != sym::VERB)) return 0;
  transfer_trace("confirmation_as_wish %s: the wish of %s is asked\n", node->EPRED, wish->EPRED);
  unlink_child_role(node, get_child_role(node, sym::SUBJ), sym::SUBJ);
  unlink_child_role(node, sure, sure->FUNC);
  unlink_child_role(node, wish, wish->FUNC);
  const ParseNode root = *node;
  *node = *wish;
  node->FUNC = root.FUNC;
  node->CAT = root.CAT;
  node->PARENT = root.PARENT;
  node->next = root.next;
  node->DINDEX = root.DINDEX;
  node->FWORD = root.FWORD;
  node->EFWORD = root.EFWORD;
  copy_field(node->complz, root.complz);
  set_indic(node, sym::SENTBEGIN, test_indic(&root, sym::SENTBEGIN));
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr) c->child->PARENT = node;
  return 1;
}

// "Do you want to save the changes?", "Would you like to restart now?": a
// program asking the reader asks what he will do, with the honorific and
// the reader unsaid (변경 내용을 저장하시겠습니까?). Another person's wish
// ("Does he want to go?") and a wish for a thing ("Do you want an apple?")
// stay wishes.
int reader_wish_asked(ParseNode *node, int would_like) {
  if (node->meaning_mark == kMeaningFinal || node->FUNC != sym::QUES || node->PARENT != nullptr) return 0;
  // The past form of "would" is no past time.
  if (test_indic(node, sym::NEG) || (test_indic(node, sym::PAST) && !would_like) || test_indic(node, sym::PERFECT))
    return 0;
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  const ParseNode *action = toinf_after_head(node);
  if (!epred_is(subject, "you") || action == nullptr || has_child_role(node, sym::OBJ)) return 0;
  // A state or a thing undergone is no deed the reader can take on: with
  // -시겠- it reads as a guess at him (아시겠습니까 "do you understand",
  // 멤버이시겠습니까, 알려지시겠습니까), so "Do you want to know the answer?"
  // and "Do you want to be notified?" stay wishes (알고 싶습니까).
  static const char *const kStates[] = {"be", "have", "know", "understand"};
  if (in_list(action->EPRED, kStates) || test_indic(action, sym::PASSIV)) return 0;
  apply_choice(node, kWho, "the reader's wish asked", kExprReaderWishAsked);
  if (node->meaning_mark != kMeaningFinal) return 0;
  // "you" stays while the action's meaning is chosen (계속하다 of a person,
  // not 계속되다); the finished tree leaves it unsaid.
  drop_wish_auxiliary(node);
  set_indic(node, sym::FUTURE, true);
  set_indic(node, sym::HONOR, true);
  return 1;
}

int reader_wish_as_condition(ParseNode *node, int would_like) {
  if (node->meaning_mark == kMeaningFinal || node->CAT != sym::SUBCL || node->FWORD == nullptr) return 0;
  // "when you want to sort them" is read as a condition too (정렬하려면);
  // "asks if you want to save" is a question, which keeps its wish.
  if (node->EFWORD == nullptr || std::strcmp(node->FWORD->text, kAdvclEnding1) != 0) return 0;
  if (std::strcmp(node->EFWORD->text, "if") != 0 && std::strcmp(node->EFWORD->text, "when") != 0) return 0;
  if ((test_indic(node, sym::PAST) && !would_like) || test_indic(node, sym::PERFECT) ||
      test_indic(node, sym::PROGRESS) || has_child_role(node, sym::OBJ))
    return 0;
  const ParseNode *action = toinf_after_head(node);
  if (!epred_is(get_child_role(node, sym::SUBJ), "you") || action == nullptr) return 0;
  // A state is no aim to reach by a step (if you want to be sure: 확실하려면
  // misreads it); it stays a wish.
  // A passive is no step either (if you want to be notified: 알려지려면
  // misreads it).
  if (epred_is(action, "be") || test_indic(action, sym::PASSIV)) return 0;
  apply_choice(node, kWho, "the reader's wish as a condition", kExprWantToCondition);
  if (node->meaning_mark != kMeaningFinal) return 0;
  if (would_like) drop_wish_auxiliary(node);
  copy_field(node->FWORD->text, kPurposeConditionEnding);
  return 1;
}

int reader_wants_in_relative(ParseNode *node) {
  if (node->meaning_mark == kMeaningFinal || node->FUNC != sym::RELCL || node->PARENT == nullptr) return 0;
  if (node->PARENT->POS != sym::NOUN && node->PARENT->POS != sym::PRON) return 0;
  // Only the reader's plain present wish: "the files you wanted to keep" and
  // "the file he wants to open" say whose wish and when.
  if (test_indic(node, sym::NEG) || test_indic(node, sym::PAST) || test_indic(node, sym::HAVEAUX)) return 0;
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  if (!epred_is(subject, "you")) return 0;
  // The action's meaning is chosen while the clause still has its subject:
  // the noun is then the action's object (열다, not 열리다).
  apply_choice(node, kWho, "want to in the reader's relative clause", kExprWantToRelative);
  unlink_child_role(node, subject, sym::SUBJ);
  node->FUNC = sym::TOINF;
  return 1;
}

void choose_in_adjunct(ParseNode *node) {
  ParseNode *adjunct = get_child_role(node, sym::ADJUNCT);
  if (adjunct == nullptr || adjunct->EFWORD == nullptr || !in_adjunct_pair(node->EPRED, adjunct->EFWORD->text)) return;
  for (AttrsCell *cell = node->ATTRS; cell != nullptr; cell = cell->next) {
    if (cell->child == nullptr || cell->child->DINDEX != adjunct->DINDEX) continue;
    cell->relation = cell->child->FUNC = sym::A_NODE;
    cell->child->EFWORD = cell->child->FWORD = nullptr;
    break;
  }
  apply_choice(node, kWho, "change in", kExprInAdjunct);
}

// Does an adverb that a negation denies ("not always", "not necessarily")
// modify the clause, or the noun it says the subject is ("is not
// necessarily an error")? One before the subject ("Always, ...") is not
// under the negation.
static bool has_denied_adverb(const ParseNode *node) {
  static const char *const kDeniedAdverbs[] = {"always", "necessarily"};
  const ParseNode *subject = get_child_role(node, sym::SUBJ);
  const ParseNode *holders[] = {node, get_child_role(node, sym::SCOMP)};
  for (const ParseNode *holder : holders)
    for (const AttrsCell *a = holder != nullptr ? holder->ATTRS : nullptr; a != nullptr; a = a->next)
      if (a->relation == sym::MODS && a->child != nullptr && in_list(a->child->DICT, kDeniedAdverbs) &&
          (subject == nullptr || a->child->DINDEX > subject->DINDEX))
        return true;
  return false;
}

// Does the noun of "all of ..." keep the "all" after it: a singular ("all of
// the file" is the whole file, not 모든 파일), a determiner of its own that
// Korean puts before 모든 (이 모든 파일, not 모든 이 파일) or a number (파일
// 세 개 모두)?
static bool keeps_all_after(ParseNode *noun) {
  if (!test_indic(noun, sym::PLUR)) return true;
  static const char *const kDemonstratives[] = {"this", "these", "that", "those"};
  for (AttrsCell *c = noun->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *m = c->child;
    if (m != nullptr && (in_list(m->DICT, kDemonstratives) || test_indic(m, sym::KNUM))) return true;
  }
  return false;
}

// "Not all of the files were copied": the denied "all" is the determiner of
// its noun, as in "Not all files" (모든 파일이 복사된 것은 아니다), not 그
// 파일 모두. The noun of the "of" phrase takes the pronoun's place, the
// pronoun becomes its determiner and the "the" goes with the "of". A
// pronoun after "of" ("all of them") stays, as does a noun that
// keeps_all_after.
static void denied_all_of_as_determiner(ParseNode *node) {
  for (AttrsCell *a = node->ATTRS; a != nullptr; a = a->next) {
    ParseNode *all = a->child;
    if (all == nullptr || (a->relation != sym::SUBJ && a->relation != sym::OBJ) || all->POS != sym::PRON ||
        !epred_is(all, "all") || all->ATTRS == nullptr || all->ATTRS->next != nullptr ||
        all->ATTRS->relation != sym::ADJUNCT)
      continue;
    ParseNode *noun = all->ATTRS->child;
    if (noun == nullptr || noun->POS != sym::NOUN || noun->EFWORD == nullptr ||
        std::strcmp(noun->EFWORD->text, "of") != 0 || keeps_all_after(noun))
      continue;
    const int relation = a->relation;
    unlink_child_role(all, noun, sym::ADJUNCT);
    unlink_child_role(node, all, relation);
    replace_slot(node, all, noun);
    of_noun_as_bare_phrase(noun);
    set_indic(noun, sym::DEF, false);
    set_indic(noun, sym::INDEF, true);
    all->POS = sym::DET;
    all->CAT = sym::AJP;
    set_pred(all, new_pred_cell(kDeniedAllDeterminer));
    all->meaning_mark = kMeaningFinal;
    attach_child(noun, sym::AMODS, all);
    attach_child(node, relation, noun);
    transfer_trace("partial_negation %s: all of a noun is its determiner\n", node->EPRED);
    return;
  }
}

// A negation that denies a quantifier ("Not all files ...", "is not always
// ...") leaves the verb as it is and denies the whole statement: 모든 파일이
// 저장된 것은 아니다, not 모든 파일이 저장되지 않는다 (none of them is). NEG
// gives way to PARTNEG, which generation says. A command or a question keeps
// its plain negation.
void partial_negation(ParseNode *node) {
  if (!test_indic(node, sym::NEG) || test_indic(node, sym::NEVERNEG) || test_indic(node, sym::QUESFLAG) ||
      node->FUNC == sym::IMPR || node->FUNC == sym::QUES)
    return;
  if (!test_indic(node, sym::PARTNEG) && !has_denied_adverb(node)) return;
  // A guess of "will", "may" or "might" follows the denial (작동하는 것은
  // 아닐 것이다, 아닐 수 있다), as generation places it; "would" and
  // "shall" have no such ending to move, and their clause keeps the plain
  // negation.
  static const char *const kUnmovedModals[] = {"would", "shall"};
  if (in_list(node->AUXVERB, kUnmovedModals)) return;
  set_indic(node, sym::NEG, false);
  set_indic(node, sym::PARTNEG, true);
  denied_all_of_as_determiner(node);
  transfer_trace("partial_negation %s: the negation denies a quantifier\n", node->EPRED);
}

}  // namespace vorlam
