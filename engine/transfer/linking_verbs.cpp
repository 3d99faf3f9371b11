// The Korean constructions of linking, causative and perception verbs.
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/transfer/node_patterns.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

int cat_is(const ParseNode *node, int cat) { return node != nullptr && node->CAT == cat; }

// The preposition of the "to" phrase of "read": the second object's, else
// that of the object's ADJUNCT child, else that of the ADJUNCT child of the
// object's A_NODE child. Null when there is none.
const char *read_preposition(const ParseNode *object, const ParseNode *object2) {
  const ParseNode *holder = object2;
  if (holder == nullptr) {
    holder = child_of(object, sym::ADJUNCT);
    if (holder == nullptr) holder = child_of(child_of(object, sym::A_NODE), sym::ADJUNCT);
  }
  return holder != nullptr && holder->EFWORD != nullptr ? holder->EFWORD->text : nullptr;
}

// A subject that helps as a thing does, by being of use: not a person or
// an animal, nor a pronoun of persons.
int helps_as_a_thing(const ParseNode *subject) {
  static const char *const kPersons[] = {"I", "we", "you", "he", "she", "they", "who"};
  if (subject == nullptr || human_or_animal(subject)) return 0;
  for (const char *p : kPersons)
    if (epred_is(subject, p)) return 0;
  return 1;
}

}  // namespace

void apply_choice(ParseNode *node, const char *who, const char *label, const char *expression) {
  transfer_trace("%s %s: %s\n", who, node->EPRED, label);
  apply_expression(expression, node);
}

void move_child_role(ParseNode *node, ParseNode *child, int from, int to) {
  if (child == nullptr) return;
  unlink_child_role(node, child, from);
  attach_child(node, to, child);
}

int choose_linking_verb(ParseNode *node) {
  static const char kWho[] = "choose_linking_verb";
  const char *w = node->EPRED;
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  ParseNode *participle = get_child_role(node, sym::PARTCL);
  if (complement != nullptr && (word_is(w, "seem") || word_is(w, "appear") || word_is(w, "look"))) {
    if (epred_is(subject, "it")) it_seem_toinf(node);
    if (complement->CAT == sym::RLCL) apply_choice(node, kWho, "seem with a relative clause", kExprSeemRelcl);
    else apply_choice(node, kWho, "seem", kExprSeem);
    return 1;
  }
  // "It looks like you need to restart": the "it" stands for nothing and the
  // clause is the guess (다시 시작해야 하는 것 같다).
  if (epred_is(subject, "it") && (word_is(w, "seem") || word_is(w, "look") || word_is(w, "appear"))) {
    ParseNode *clause = get_child_role(node, sym::ADVCL);
    const char *opener = clause != nullptr && clause->EFWORD != nullptr ? clause->EFWORD->text : "";
    if (clause != nullptr && clause->CAT == sym::SUBCL && (word_is(opener, "like") || word_is(opener, "as_if") ||
                                                            word_is(opener, "as_though"))) {
      unlink_child_role(node, subject, sym::SUBJ);
      apply_choice(node, kWho, "it looks like a clause", kExprLooksLike);
      return 1;
    }
  }
  // "The disk seems to be full": the infinitive is what seems so, a guess
  // (가득 찬 것 같다), never a purpose (차 있기 위해 보이다). "appear" also
  // shows up to do something ("a message appears to tell you"), so it is a
  // guess only about a state or a thing done, or about the reader; a passive
  // ("appears to be damaged") says a state too.
  ParseNode *toinf = complement == nullptr ? toinf_after_head(node) : nullptr;
  // The parse may hang the infinitive of "seems to be locked" as an object.
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (toinf == nullptr && complement == nullptr && word_is(w, "seem") && cat_is(object, sym::INFCL)) {
    move_child_role(node, object, sym::OBJ, sym::TOINF);
    toinf = object;
  }
  if (cat_is(toinf, sym::INFCL) &&
      (word_is(w, "seem") ||
       (word_is(w, "appear") && (test_indic(toinf, sym::PERFECT) || test_indic(toinf, sym::PASSIV) ||
                                 epred_is(toinf, "be") || epred_is(subject, "you"))))) {
    // What a passive says is the state it left (손상된 것 같다, not 손상되는:
    // being damaged now).
    if (test_indic(toinf, sym::PERFECT) || test_indic(toinf, sym::PASSIV))
      apply_choice(node, kWho, "seem to have done", kExprSeemToPerfect);
    else apply_choice(node, kWho, "seem to", kExprSeemTo);
    return 1;
  }
  if (cat_is(complement, sym::AJP) && (word_is(w, "get") || word_is(w, "turn") || word_is(w, "come"))) {
    if (epred_is(subject, "it")) unlink_child_role(node, subject, sym::SUBJ);
    apply_choice(node, kWho, "become with an adjective", kExprBecome);
    return 1;
  }
  if (subject != nullptr && participle != nullptr && !test_indic(node, sym::HAVESLOT) && word_is(w, "feel")) {
    apply_choice(node, kWho, "feel with a participle", kExprFeelPartcl);
    return 1;
  }
  if (word_is(w, "get") && complement != nullptr && test_indic(complement, sym::PASTPFORM)) {
    apply_choice(node, kWho, "become with a past participle", kExprBecome);
    return 1;
  }
  return 0;
}

void it_seem_toinf(ParseNode *node) {
  ParseNode *holder = node;
  ParseNode *toinf = get_child_role(node, sym::TOINF);
  if (toinf == nullptr) {
    holder = get_child_role(node, sym::SCOMP);
    toinf = child_of(holder, sym::TOINF);
  }
  if (toinf == nullptr) return;
  unlink_child_role(holder, toinf, sym::TOINF);
  unlink_child_role(node, get_child_role(node, sym::SUBJ), sym::SUBJ);
  attach_child(node, sym::SUBJ, toinf);
}

int choose_object_complement(ParseNode *node) {
  static const char kWho[] = "choose_object_complement";
  const char *w = node->EPRED;
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *object2 = get_child_role(node, sym::OBJ2);
  ParseNode *complement = get_child_role(node, sym::OCOMP);
  ParseNode *participle = get_child_role(node, sym::PARTCL);
  int top = node->PARENT == nullptr;
  int complement_pos = complement != nullptr ? complement->POS : 0;
  const char *label = "no expression", *e = "";
  if (word_is(w, "find")) {
    if (toinf_after_head(node) != nullptr && epred_is(object, "it")) {
      unlink_child_role(node, object, sym::OBJ);
      if (complement_pos == sym::NOUN) label = "find it + noun + infinitive", e = kExprFindItNoun;
      else label = "find it + complement + infinitive", e = kExprFindItOther;
    } else if (complement_pos == sym::NOUN) {
      label = "find + noun complement", e = kExprFindNoun;
    } else {
      label = "find + complement", e = kExprFindClause;
    }
  } else if (word_is(w, "help") && (cat_is(complement, sym::BINFCL) || cat_is(complement, sym::INFCL))) {
    if (!helps_as_a_thing(get_child_role(node, sym::SUBJ))) {
      label = "help + bare infinitive", e = kExprHelp;
    } else if (epred_is(object, "you")) {
      unlink_child_role(node, object, sym::OBJ);
      label = "a thing helps the reader", e = kExprHelpThingReader;
    } else {
      label = "a thing helps + bare infinitive", e = kExprHelpThing;
    }
  } else if (word_is(w, "have") && cat_is(complement, sym::BINFCL)) {
    if (top) label = "have + bare infinitive, top verb", e = kExprHaveDo;
    else label = "have + bare infinitive, embedded", e = kExprCauseObj;
  } else if (word_is(w, "watch") || word_is(w, "see") || word_is(w, "look")) {
    if (participle != nullptr && test_indic(participle, sym::PRESPFORM)) label = "see + present participle", e = kExprSeeDoing;
    else if (cat_is(complement, sym::BINFCL)) label = "see + bare infinitive", e = kExprSeeDo;
  } else if (word_is(w, "notice")) {
    if (participle != nullptr && test_indic(participle, sym::PASTPFORM)) label = "notice + past participle", e = kExprNoticeDone;
    else if (cat_is(complement, sym::BINFCL)) label = "notice + bare infinitive", e = kExprNoticeDo;
  } else if ((word_is(w, "get") || word_is(w, "make") || word_is(w, "have")) && cat_is(complement, sym::PASTP)) {
    if (test_indic(complement, sym::PASSIV)) {
      // No stored Korean verb joins a bare passive participle: the shape of
      // these expressions gives the participle no ending, so they are empty.
      label = top ? "causative + passive participle, top verb" : "causative + passive participle, embedded";
    } else if (top) {
      label = "causative + past participle, top verb", e = kExprGetDone;
    } else {
      label = "causative + past participle, embedded", e = kExprCauseObj;
    }
  } else if (word_is(w, "read") && (object2 != nullptr || child_of(object, sym::ADJUNCT) != nullptr ||
                               child_of(object, sym::A_NODE) != nullptr)) {
    const char *preposition = read_preposition(object, object2);
    if (preposition != nullptr && word_is(preposition, "to")) label = "read + to phrase", e = kReadTo;
  } else if (word_is(w, "hear") && cat_is(complement, sym::BINFCL)) {
    label = "hear + bare infinitive", e = kExprHearDo;
  } else {
    return 0;
  }
  apply_choice(node, kWho, label, e);
  return 1;
}

}  // namespace vorlam
