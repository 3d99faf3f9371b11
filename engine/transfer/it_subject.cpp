// Impersonal "it", the copula with a prepositional phrase, and wh-words.
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/parser/pattern.h"
#include "engine/parser/rules.h"
#include "engine/transfer/meanings.h"
#include "engine/transfer/node_patterns.h"
#include "engine/transfer/postparse.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

int weather_verb(const char *w) {
  static const char *const kVerbs[] = {"freeze", "rain", "snow"};
  return in_list(w, kVerbs);
}
// With the temperature words the air is meant ("It is hot": 덥습니다).
int weather_adjective(const char *w) {
  static const char *const kAdjectives[] = {"cold",  "cool",  "dark",  "rainy", "windy",
                                            "hot",   "warm",  "chilly", "humid"};
  return in_list(w, kAdjectives);
}

// The adjective's meaning is chosen while "it" is still its subject, so the
// reading for the weather (춥다, not 차갑다) survives the subject's removal;
// the meaning is final and later choices keep it.
void fix_weather_meaning(ParseNode *adjective) {
  char meaning[kMeaningSize] = "";
  choose_adjective_meaning(adjective, adjective->variant, meaning, sizeof meaning);
  if (meaning[0] == '\0') return;
  set_node_meaning(adjective, meaning, 1);
  adjective->meaning_mark = kMeaningFinal;
}

// "It is fine weather": the tagger may read the word before "weather" as a
// noun (fine 벌금). A bare noun modifier that is also an adjective is read
// as the adjective, which says what the weather is like (날씨가 맑다).
// Null, the modifier unchanged, when there is none or it has no adjective
// meaning.
ParseNode *weather_noun_modifier(ParseNode *weather) {
  ParseNode *modifier = get_child_role(weather, sym::NMODS);
  if (modifier == nullptr || modifier->ATTRS != nullptr || modifier->DINDEX > weather->DINDEX) return nullptr;
  const int pos = modifier->POS, cat = modifier->CAT;
  modifier->POS = sym::ADJ;
  modifier->CAT = sym::AJP;
  char meaning[kMeaningSize] = "";
  choose_adjective_meaning(modifier, modifier->variant, meaning, sizeof meaning);
  if (meaning[0] == '\0') {
    modifier->POS = pos;
    modifier->CAT = cat;
    return nullptr;
  }
  return modifier;
}

// Removes the node's SUBJ child (the dummy "it"); removing it twice changes nothing.
void drop_it(ParseNode *node, const char *rule) {
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  if (subject == nullptr) return;
  transfer_trace("choose_it_subject %s: %s drops \"%s\"\n", node->EPRED, rule, subject->EPRED);
  unlink_child_role(node, subject, sym::SUBJ);
}

// The complementizer of a wh-word rule, traced.
void set_wh_complementizer(ParseNode *node, const char *text, const char *rule) {
  transfer_trace("choose_wh_word %s: %s\n", node->EPRED, rule);
  set_complz(node, text);
}

// The parent "and" of a clause whose "what" leaves takes the particle that
// joins two such clauses.
void and_what_parent(ParseNode *node) {
  ParseNode *parent = node->PARENT;
  if (parent != nullptr && epred_is(parent, "and") && parent->PRED != nullptr)
    copy_field(parent->PRED->text, kAndWhat);
}

// "It takes two hours": "it" stands for nothing when what it takes is a
// time (두 시간이 걸리다). A time with an infinitive under it ("two hours to
// go there") is left to the rule that makes the infinitive the subject.
int takes_time(const ParseNode *node) {
  ParseNode *object = time_taken(node);
  return object != nullptr && get_child_role(object, sym::TOINF) == nullptr;
}

}  // namespace

void choose_it_subject(ParseNode *node) {
  const char *w = node->EPRED;
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (word_is(w, "take") && choose_it_take(node)) return;
  if (word_is(w, "take") && takes_time(node)) {
    drop_it(node, "a time taken");
    return;
  }
  if (drop_weather_it(node)) return;
  if (complement != nullptr && word_is(w, "be") && drop_distance_it(node)) return;
  if (word_is(w, "be") || word_is(w, "take")) {
    // Without a complement the number and o'clock rules below find nothing.
    if (!choose_it_adj_to(node) && complement != nullptr && word_is(w, "be")) {
      drop_since_it(node);
      it_that_cleft(node);
    }
  }
  if (complement != nullptr) {
    if (test_indic(complement, sym::KNUM)) drop_it(node, "a number complement");
    if (epred_is(complement, "o'clock")) {
      drop_it(node, "o'clock");
      return;
    }
  }
  if (node->IDIOM == 1 && (has_child_role(node, sym::THAT_CLAUSE_NODE) || has_child_role(node, sym::SENT_NODE)))
    drop_it(node, "an idiom with a clause");
}

void drop_it_of_time_idiom(ParseNode *node) {
  if (node->IDIOM != 1 || node->multiword == nullptr || !word_is(node->EPRED, "take")) return;
  if (!epred_is(get_child_role(node, sym::SUBJ), "it")) return;
  char last[kEpredSize];
  last_pattern_word(last, sizeof last, node->multiword);
  if (word_is(last, "time")) drop_it(node, "the idiom take time");
}

int choose_it_take(ParseNode *node) {
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *object2 = get_child_role(node, sym::OBJ2);
  ParseNode *toinf = get_child_role_after(node->DINDEX, node, sym::TOINF);
  const char *e = nullptr, *label = nullptr;
  if (object != nullptr && object2 != nullptr && toinf != nullptr && human_or_animal(object2)) {
    unlink_child_role(node, subject, sym::SUBJ);
    move_child_role(node, object2, sym::OBJ2, sym::SUBJ);
    e = kExprTakePerson, label = "it takes somebody time to";
  } else if (object != nullptr && object2 != nullptr && !human_or_animal(object2)) {
    unlink_child_role(node, subject, sym::SUBJ);
    e = kExprTakePerson, label = "it takes time to";
  } else if (object != nullptr && human_or_animal(object)) {
    unlink_child_role(node, subject, sym::SUBJ);
    move_child_role(node, object, sym::OBJ, sym::SUBJ);
    e = kExprTakeTime, label = "it takes somebody to";
  } else if (object != nullptr && object->ATTRS != nullptr && human_or_animal(object) &&
             get_child_role(object, sym::TOINF) != nullptr) {
    // Never reached after the rule above (an object with HUMAN or ANIMAL is
    // taken there); kept in the rules' order.
    ParseNode *inner = get_child_role(object, sym::TOINF);
    unlink_child_role(node, subject, sym::SUBJ);
    move_child_role(node, object, sym::OBJ, sym::SUBJ);
    unlink_child_role(object, inner, sym::TOINF);
    attach_child(node, sym::TOINF, inner);
    e = kExprTakeTime, label = "it takes somebody (infinitive under the object)";
  } else if (object == nullptr && toinf != nullptr) {
    e = kExprTakeTime, label = "it takes ... to";
  }
  if (e == nullptr) return 0;
  apply_choice(node, "choose_it_take", label, e);
  return 1;
}

int drop_weather_it(ParseNode *node) {
  const char *w = node->EPRED;
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  ParseNode *v = get_child_role(node, sym::TO_INF_NODE);
  if (weather_verb(w)) return drop_it(node, "a weather verb"), 1;
  if (v != nullptr && weather_verb(v->EPRED)) return drop_it(node, "an infinitive weather verb"), 1;
  if (complement == nullptr) return 0;
  if (complement->POS == sym::ADJ && word_is(w, "be") && weather_adjective(complement->EPRED)) {
    // An idiom round the adjective ("too cold to go out") has it as its filler.
    ParseNode *adjective = complement->IDIOM == 1 ? get_child_role(complement, sym::ADJ_NODE) : complement;
    if (adjective != nullptr && adjective->POS == sym::ADJ) fix_weather_meaning(adjective);
    return drop_it(node, "a weather adjective"), 1;
  }
  int relation = sym::AMODS;
  ParseNode *amods = get_child_role(complement, relation);
  if (amods == nullptr && epred_is(complement, "weather") && word_is(w, "be")) {
    relation = sym::NMODS;
    amods = weather_noun_modifier(complement);
  }
  if (epred_is(complement, "weather") && word_is(w, "be") && amods != nullptr) {
    drop_it(node, "weather");
    unlink_child_role(complement, amods, relation);
    move_child_role(node, complement, sym::SCOMP, sym::SUBJ);
    attach_child(node, sym::SCOMP, amods);
    return 1;
  }
  return 0;
}

int drop_distance_it(ParseNode *node) {
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (complement == nullptr || !(epred_is(complement, "distance") || epred_is(complement, "walk"))) return 0;
  drop_it(node, "a distance");
  return 1;
}

void drop_since_it(ParseNode *node) {
  ParseNode *clause = get_child_role(node, sym::ADVCL);
  if (clause != nullptr && has_child_role(node, sym::SUBJ) && efword_is(clause, "since")) drop_it(node, "since");
}

int choose_it_adj_to(ParseNode *node) {
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (!has_child_role(node, sym::SUBJ) || complement == nullptr || !has_child_role(node, sym::TOINF)) return 0;
  if (!impersonal_adjective(complement) || (complement->POS != sym::ADJ && complement->CAT != sym::AJP)) return 0;
  drop_it(node, "an impersonal adjective");
  apply_choice(node, "choose_it_adj_to", "it is easy to", kExprItAdjTo);
  return 1;
}

void it_that_cleft(ParseNode *node) {
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (complement == nullptr || complement->CAT != sym::NP) return;
  ParseNode *clause = get_child_role(complement, sym::RELCL);
  if (!efword_is(clause, "that")) return;
  drop_it(node, "a cleft \"that\" clause");
  unlink_child_role(complement, clause, sym::RELCL);
  attach_child(node, sym::SUBJ, clause);
}

// A modifier that leaves "be for" and "be like" their own construction: a
// fixed adverbial phrase ("as you type", "as needed") says when or how and
// stands before it (입력할 때 자동 고침을 위한 것입니다).
int only_fixed_phrase_mods(const ParseNode *node) {
  for (const AttrsCell *a = node->ATTRS; a != nullptr; a = a->next)
    if (a->relation == sym::MODS && (a->child == nullptr || a->child->POS != sym::ADV || a->child->multiword == nullptr))
      return 0;
  return 1;
}

void choose_be_adjunct(ParseNode *node) {
  ParseNode *adjunct = get_child_role(node, sym::ADJUNCT);
  if (adjunct == nullptr) return;
  ParseNode *coordination = nullptr;
  const FwordCell *preposition = adjunct->FWORD;
  if (adjunct->POS == sym::CONJ) {
    coordination = adjunct;
    adjunct = get_child_role(coordination, sym::CMODS);
    if (adjunct == nullptr) return;
    preposition = adjunct->FWORD != nullptr ? adjunct->FWORD : coordination->FWORD;
  }
  if (preposition == nullptr) return;
  const char *p = preposition->text;
  int free = !test_indic(node, sym::HAVESLOT);
  int ppv = test_indic(adjunct, sym::PPV);
  int no_mods = only_fixed_phrase_mods(node);
  const char *e = nullptr, *label = nullptr;
  if (free && word_is(p, "about")) {
    e = ppv ? kExprBeAboutPpv : kExprBeAbout, label = ppv ? "be about + verbal" : "be about";
  } else if (free && no_mods && word_is(p, "for")) {
    e = ppv ? kExprBeForPpv : kExprBeFor, label = ppv ? "be for + verbal" : "be for";
  } else if (free && no_mods && word_is(p, "like")) {
    e = ppv ? kExprBeLikePpv : kExprBeLike, label = ppv ? "be like + verbal" : "be like";
  } else if (test_indic(node, sym::PERFECT) && free && word_is(p, "to")) {
    e = kExprHaveBeenTo, label = "have been to";
  }
  if (e == nullptr) return;
  set_indic(adjunct, sym::PSIMOD, true);
  if (coordination != nullptr) coordination->FWORD = nullptr;
  else adjunct->FWORD = nullptr;
  apply_choice(node, "choose_be_adjunct", label, e);
}

void choose_wh_word(ParseNode *node) {
  if (node->FUNC == sym::QUES) return;
  auto qualifies = [](const ParseNode *n, const char *wh) { return epred_is(n, wh) && !test_indic(n, sym::PSIMOD); };
  ParseNode *mods = get_child_role(node, sym::MODS);
  ParseNode *object = get_child_role(node, sym::OBJ);
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  int be = word_is(node->EPRED, "be");
  if (qualifies(object, "what")) {
    set_wh_complementizer(node, be ? kWhBe : kWhOther, "what as object");
    and_what_parent(node);
    unlink_child_role(node, object, sym::OBJ);
  } else if (qualifies(complement, "what")) {
    set_wh_complementizer(node, be ? kWhBe : kWhOther, "what as complement");
    and_what_parent(node);
    unlink_child_role(node, complement, sym::SCOMP);
  } else if (qualifies(subject, "what") && !test_indic(node, sym::HAVEAUX)) {
    set_wh_complementizer(node, kWhOther, "what as subject");
    unlink_child_role(node, subject, sym::SUBJ);
  } else if (qualifies(mods, "when") && test_indic(node, sym::BEVERB)) {
    set_wh_complementizer(node, kWhWhen, "when");
    unlink_child_role(node, mods, sym::MODS);
  } else if (qualifies(mods, "why")) {
    set_wh_complementizer(node, kWhWhy, "why");
    unlink_child_role(node, mods, sym::MODS);
  }
}

}  // namespace vorlam
