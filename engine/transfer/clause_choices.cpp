// Clause-level word choices that the post-parse walk calls outside the
// choice for one verb: the object clause of "tell", "agree" and "suggest",
// embedded questions and "how" clauses, the Korean connective of a
// to-infinitive, and the Korean text of a date.
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/lexicon/conj_dic.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/preparse.h"
#include "engine/parser/rules.h"
#include "engine/transfer/conj_translation.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/node_patterns.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

// Nouns whose to-infinitive gives their content: the plan to go (갈 계획).
const char *const kPlanNouns[] = {"idea", "plan", "proposal", "way"};
constexpr int kPlanNounCount = sizeof kPlanNouns / sizeof kPlanNouns[0];

bool is_if_or_whether(const ParseNode *clause) { return efword_is(clause, "if") || efword_is(clause, "whether"); }

// The clause is now the verb's object: it takes the connective of the
// verb's object clause. A proposal has no tense of its own (떠나는 게
// 어떠냐고 제안했다), so "suggest" clears the clause's past.
void give_object_clause_connective(const ParseNode *verb, ParseNode *clause) {
  const bool suggest = epred_is(verb, "suggest");
  set_fword_and_efword(clause, new_fword_cell(suggest ? kSuggestThat : kAskIf));
  if (suggest) set_indic(clause, sym::PAST, false);
  transfer_trace("object_clause_of_tell %s: clause %s is the object\n", verb->EPRED, clause->EPRED);
}

// Case 1: "I told him (frankly) whether ..." - the verb's own ADVCL child.
int own_clause_to_object(ParseNode *node) {
  ParseNode *clause = get_child_role(node, sym::ADVCL);
  if (clause == nullptr || clause->DINDEX <= node->DINDEX || !is_if_or_whether(clause)) return 0;
  if (!only_adjuncts_between(node, clause)) return 0;
  move_child_role(node, clause, sym::ADVCL, sym::OBJ);
  give_object_clause_connective(node, clause);
  return 1;
}

// Case 2: the clause was attached one level up, to the verb's parent.
int parent_clause_to_object(ParseNode *node) {
  ParseNode *parent = node->PARENT;
  if (parent == nullptr) return 0;
  for (const AttrsCell *c = parent->ATTRS; c != nullptr; c = c->next) {
    ParseNode *clause = c->child;
    if (clause == node || clause->FUNC != sym::ADVCL) continue;
    if (clause->DINDEX <= node->DINDEX || !is_if_or_whether(clause)) continue;
    unlink_child_role(parent, clause, sym::ADVCL);
    attach_child(node, sym::OBJ, clause);
    give_object_clause_connective(node, clause);
    return 1;
  }
  return 0;
}

// Case 3: "He agreed with me that ...": the "that" clause was read as a
// relative clause inside the phrase after the verb.
int relative_that_to_object(ParseNode *node) {
  const AttrsCell *cell = node->ATTRS;
  while (cell != nullptr && cell->child->DINDEX <= node->DINDEX) cell = cell->next;
  if (cell == nullptr) return 0;
  const int relation = cell->relation;
  if (relation != sym::ADJUNCT && relation != sym::MODS && relation != sym::A_NODE) return 0;
  if (cell->child->POS == sym::CONJ) return 0;
  ParseNode *clause = find_role_cat_descendant(sym::RELCL, sym::RLCL, cell->child);
  if (clause == nullptr || clause->FWORD == nullptr || !word_is(clause->FWORD->text, "that")) return 0;
  // A clause beyond the next child belongs to something else.
  if (cell->next != nullptr && cell->next->child->DINDEX <= clause->DINDEX) return 0;
  ParseNode *holder = clause->PARENT;
  if (holder == nullptr) return 0;  // cannot happen for a found descendant
  unlink_child_role(holder, clause, sym::RELCL);
  attach_child(node, sym::OBJ, clause);
  transfer_trace("object_clause_of_tell %s: that clause %s is the object\n", node->EPRED, clause->EPRED);
  return 1;
}

// The day of a date as written after the month: 1 to 31 in digits, else 0.
// An ordinal ("5th") or a word is left to the parser's own date reading.
int day_digits(const char *word) {
  const std::size_t n = std::strlen(word);
  if (n == 0 || n > 2) return 0;
  for (std::size_t k = 0; k < n; ++k)
    if (!std::isdigit(static_cast<unsigned char>(word[k]))) return 0;
  const int day = std::atoi(word);
  return day >= 1 && day <= 31 ? day : 0;
}

// Verbs whose "if" clause after them is what is asked, known or checked,
// not a condition: ask him if he is ready (준비되었는지 물어보다), not know
// if it will rain (비가 올지 모르다), tell me if it is ready (준비되었는지
// 말하다), find out if it works.
const char *const kQuestionVerbs[] = {"ask",     "check", "confirm", "determine", "doubt", "find_out", "inquire",
                                      "know",    "see",   "tell",    "test",      "verify", "wonder"};
constexpr int kQuestionVerbCount = sizeof kQuestionVerbs / sizeof kQuestionVerbs[0];

// The verb asks for its "if" clause as a question: one of the verbs above,
// or "let A know" (let me know if it is ready: 준비되었는지 알려 주다).
int asks_question(const ParseNode *verb) {
  if (in_list(verb->EPRED, kQuestionVerbs, kQuestionVerbCount)) return 1;
  return verb->IDIOM == 1 && verb->multiword != nullptr && std::strcmp(verb->multiword, "let A know") == 0;
}

// Takes "will" or "shall" off the clause, whose Korean ending says the time
// to come or none: 1 when it did, 0 (nothing changed) for another auxiliary.
int drop_will(ParseNode *clause) {
  if (!test_indic(clause, sym::HAVEAUX) || (!word_is(clause->AUXVERB, "will") && !word_is(clause->AUXVERB, "shall")))
    return 0;
  clause->AUXVERB[0] = '\0';
  set_indic(clause, sym::HAVEAUX, false);
  return 1;
}

// The clause is the way something is done: a noun clause ending in the
// adnominal ending and 방법, with no English connective left. The way a
// thing will be done is the way it is done (변환되는 방법): 방법 after the
// future of "will" reads 변환될 것인 방법.
void make_way_clause(ParseNode *clause, const ParseNode *verb) {
  drop_will(clause);
  set_complz(clause, kHowClause);
  clause->CAT = sym::RLCL;
  clause->FWORD = clause->EFWORD = nullptr;
  transfer_trace("how clause %s: the way of %s is the object\n", verb->EPRED, clause->EPRED);
}

// "how" with "will" asks how a thing will turn out, not the way it is done:
// the clause is an embedded question with "how" as its adverb (텍스트가
// 어떻게 표시될지), where the way clause read 표시되는 방법. 0, nothing
// changed, for a clause without "will".
int make_how_question(ParseNode *clause) {
  if (!drop_will(clause)) return 0;
  clause->CAT = sym::SUBCL;
  clause->EFWORD = nullptr;
  set_fword(clause, new_fword_cell(kWhToQuestion));
  add_adverb_for(clause, kHowAdverb, "how", "how");
  transfer_trace("how clause %s: how it will turn out is asked\n", clause->EPRED);
  return 1;
}

// Frees the object place of the verb for a clause after it: a person the
// verb already has as its object becomes the second object (show me how it
// works: 나에게 ... 방법을 보여 주다). 0 when the place stays taken.
int free_object_place(ParseNode *verb, const ParseNode *clause) {
  ParseNode *object = get_child_role(verb, sym::OBJ);
  if (object == nullptr) return 1;
  if (object->DINDEX > clause->DINDEX || has_child_role(verb, sym::OBJ2)) return 0;
  if (!test_indic(object, sym::HUMAN) && object->POS != sym::PRON) return 0;
  move_child_role(verb, object, sym::OBJ, sym::OBJ2);
  return 1;
}

// "how many files there are", parsed as "how" opening the clause and "many"
// modifying a noun in it: a question about a number (몇 개), no way of doing.
int asks_an_amount(const ParseNode *clause) {
  static const char *const kAmounts[] = {"many", "much"};
  for (const AttrsCell *c = clause->ATTRS; c != nullptr; c = c->next) {
    if (in_list(c->child->EPRED, kAmounts)) return 1;
    for (const AttrsCell *m = c->child->ATTRS; m != nullptr; m = m->next)
      if (m->relation == sym::AMODS && in_list(m->child->EPRED, kAmounts)) return 1;
  }
  return 0;
}

// A word of the clause (not of a clause under it) that puts its deed at a
// time to come: tomorrow, soon, next week, in the future, in two days; a
// version or release, which is yet to ship ("will be removed in version 5",
// 제거될 것입니다); or "otherwise", what follows if the reader does not act.
int names_a_time_to_come(const ParseNode *node, int depth) {
  static const char *const kAdverbs[] = {"tomorrow", "tonight", "soon", "later", "someday", "eventually",
                                         "shortly", "future", "upcoming", "forthcoming", "otherwise"};
  // A version the deed is put in, not one the clause is about ("This
  // version will not run on old systems" says what it does).
  static const char *const kReleases[] = {"version", "release"};
  if (node == nullptr || depth > 6) return 0;
  if (in_list(node->EPRED, kAdverbs) || (depth > 0 && test_indic(node, sym::TIME))) return 1;
  if (depth > 0 && in_list(node->EPRED, kReleases) && node->FUNC != sym::SUBJ && node->FUNC != sym::OBJ) return 1;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *x = c->child;
    if (x == nullptr || x == node || x->POS == sym::VERB || x->CAT == sym::RLCL || x->CAT == sym::SUBCL) continue;
    if (names_a_time_to_come(x, depth + 1)) return 1;
  }
  return 0;
}

// The subject of the clause, or of the verbs it is one of ("... and will
// not run"), or the object of a passive; null when there is none.
const ParseNode *clause_subject(const ParseNode *clause) {
  for (const ParseNode *n = clause; n != nullptr; n = n->PARENT) {
    if (const ParseNode *subject = get_child_role(n, sym::SUBJ)) return subject;
    // A passive keeps the one it befalls as its object ("you will be asked").
    if (test_indic(n, sym::PASSIV))
      if (const ParseNode *object = get_child_role(n, sym::OBJ)) return object;
    if (n->PARENT == nullptr || n->PARENT->POS != sym::CONJ) return nullptr;
  }
  return nullptr;
}

// The clause belongs to a sentence that follows a command in the chain
// ("Save it, or the file will be lost"): what it says is the command's
// outcome, to come.
bool follows_a_command(const ParseNode *clause) {
  const ParseNode *top = clause;
  while (top->PARENT != nullptr) top = top->PARENT;
  for (const ParseNode *s = postparse_root; s != nullptr && s != top; s = s->next)
    if (s->next == top) return s->FUNC == sym::IMPR;
  return false;
}

}  // namespace

int will_states_what_happens(ParseNode *clause) {
  static const char *const kWeather[] = {"freeze", "rain", "snow"};
  static const char *const kPlanners[] = {"I", "i", "we"};
  static const char *const kDuties[] = {"need", "have"};
  // A manual tells what the program does; in any other text, news or
  // everyday, "will" is what is to come ("The bank will cut jobs", "The
  // price will rise", 인상할 것입니다).
  if (field_code != kFieldComputer) return 0;
  if (clause->POS != sym::VERB || !word_is(clause->AUXVERB, "will") || !test_indic(clause, sym::HAVEAUX)) return 0;
  if (test_indic(clause, sym::PAST) || test_indic(clause, sym::PERFECT) || test_indic(clause, sym::QUESFLAG)) return 0;
  if (sentence_mark == '?' || clause->FUNC == sym::QUES || clause->FUNC == sym::RELCL || clause->CAT == sym::RLCL)
    return 0;
  if (in_list(clause->EPRED, kWeather) || names_a_time_to_come(clause, 0) || follows_a_command(clause)) return 0;
  // A clause of "where" or "how" ends before a noun (고정될 위치, 표시될
  // 방법), where the future ending is what Korean says.
  for (const FwordCell *f : {clause->FWORD, clause->EFWORD})
    if (f != nullptr && is_wh_word(f->text)) return 0;
  // "will be" with an adjective predicts a state (오래될 것입니다, 비어 있을
  // 것입니다): its present would say the state holds already.
  if (word_is(clause->EPRED, "be")) {
    const ParseNode *complement = get_child_role(clause, sym::SCOMP);
    if (complement != nullptr && complement->POS == sym::ADJ) return 0;
  }
  // A person's will or plan ("I will call", "The manager will decide"), and
  // what the reader will meet ("or you will lose it", 잃을 것입니다) unless
  // it is what the reader must do (다시 써야 합니다); "That will work" is a
  // guess.
  const ParseNode *subject = clause_subject(clause);
  if (subject != nullptr) {
    if (in_list(subject->EPRED, kPlanners) || word_is(subject->EPRED, "that")) return 0;
    const bool duty = in_list(clause->EPRED, kDuties) && toinf_after_head(clause) != nullptr;
    if (word_is(subject->EPRED, "you") ? !duty : human_or_animal(subject)) return 0;
  }
  if (!drop_will(clause)) return 0;
  transfer_trace("will %s: says what happens, in the present\n", clause->EPRED);
  return 1;
}

int coordinated_participle_as_passive(ParseNode *verb) {
  const ParseNode *conj = verb->PARENT;
  if (verb->POS != sym::VERB || verb->FUNC != sym::CMODS || conj == nullptr || conj->POS != sym::CONJ ||
      conj->FUNC != sym::AMODS)
    return 0;
  if (!test_indic(verb, sym::PASTPFORM) || test_indic(verb, sym::PASSIV) || verb->AUXVERB[0] != '\0') return 0;
  // An object or a clause of its own makes it a verb that did something.
  for (const AttrsCell *c = verb->ATTRS; c != nullptr; c = c->next)
    if (c->child != verb && c->relation != sym::MODS) return 0;
  set_indic(verb, sym::PASSIV, true);
  set_indic(verb, sym::PAST, false);
  set_indic(verb, sym::PRES, true);
  verb->CAT = sym::PASTP;  // as a participle alone before its noun is
  transfer_trace("participle %s: before its noun with another, passive\n", verb->EPRED);
  return 1;
}

void mark_embedded_question(ParseNode *clause) {
  const ParseNode *verb = clause->PARENT;
  if (verb == nullptr || verb->POS != sym::VERB || clause->FUNC != sym::ADVCL) return;
  if (clause->DINDEX <= verb->DINDEX || clause->FWORD == nullptr || !word_is(clause->FWORD->text, "if")) return;
  if (!asks_question(verb)) return;
  set_indic(clause, sym::QUESFLAG, true);
  transfer_trace("embedded question %s: the if clause %s is what is asked\n", verb->EPRED, clause->EPRED);
}

void name_whether_fragment(ParseNode *clause) {
  if (clause->PARENT != nullptr || clause->CAT != sym::SUBCL || !efword_is(clause, "whether")) return;
  set_fword(clause, new_fword_cell(kWhetherFragment));
  transfer_trace("whether fragment %s: named as the question's matter\n", clause->EPRED);
}

int joins_another_clause(const ParseNode *clause) {
  // The second clause may still stand apart in the parse: its words tell.
  for (int p = clause->DINDEX + 1; p < clause->DINDEX + 120 && word_at(p)[0] != '\0'; ++p) {
    if (!word_is(word_at(p), "and") && !word_is(word_at(p), "or")) continue;
    const char *next = word_at(is_comma_at(p + 1) ? p + 2 : p + 1);
    if (word_is(next, "that") || word_is(next, "if") || word_is(next, "whether")) return 1;
  }
  return 0;
}

void name_whether_setting(ParseNode *clause) {
  const ParseNode *verb = clause->PARENT;
  if (verb == nullptr || verb->POS != sym::VERB || clause->FUNC != sym::ADVCL || !efword_is(clause, "whether")) return;
  if (clause->DINDEX <= verb->DINDEX || sentence_mark == '?') return;
  if (!epred_is(verb, "specify") && !epred_is(verb, "define")) return;
  // What the reader wants is asked as it stands (삽입하고 싶은지 지정합니다).
  if (epred_is(clause, "want")) return;
  // Joined clauses keep the noun their coordination heads (있는 것인지).
  if (joins_another_clause(clause)) return;
  // What a thing is holds now or not (숫자인지 여부를); an adjective keeps
  // the setting's 을지, since Korean says some with a verb whose present
  // would ask whether it happens (표시될지, not 표시된지 or 표시되는지).
  const ParseNode *complement = get_child_role(clause, sym::SCOMP);
  const bool names_what_is = epred_is(clause, "be") && complement != nullptr && complement->POS == sym::NOUN;
  set_fword(clause, new_fword_cell(names_what_is ? kWhetherStateObject : kWhetherSettingObject));
  transfer_trace("whether setting %s: the matter %s decides\n", clause->EPRED, verb->EPRED);
}

void drop_future_of_question(ParseNode *clause) {
  if (!test_indic(clause, sym::QUESFLAG) && !efword_is(clause, "whether")) return;
  if (test_indic(clause, sym::FUTURE) && !test_indic(clause, sym::HAVEAUX)) {
    // "whether to keep it": the infinitive's deed to come is in 을지 alone.
    set_indic(clause, sym::FUTURE, false);
    name_whether_fragment(clause);
    return;
  }
  if (drop_will(clause)) transfer_trace("embedded question %s: the ending carries the future\n", clause->EPRED);
}

int when_question_to_time_clause(ParseNode *clause) {
  // The verbs that take what they say, ask, learn or settle as a question
  // ("Specifies when the file is saved": 언제 저장되는지 지정하다).
  static const char *const kAskingVerbs[] = {
      "ask",     "check",  "choose", "control", "decide", "define",   "determine", "find_out", "forget", "indicate",
      "know",    "learn",  "note",   "remember", "say",   "see",      "select",    "set",      "show",   "specify",
      "tell",    "wonder", "display", "explain", "depend", "record",  "log",       "report",   "mean",   "understand"};
  ParseNode *verb = clause->PARENT;
  if (verb == nullptr || verb->POS != sym::VERB || clause->POS != sym::VERB || clause->CAT != sym::RLCL) return 0;
  if (clause->FUNC != sym::A_NODE && clause->FUNC != sym::OBJ) return 0;
  if (!test_indic(clause, sym::QUESFLAG) || clause->DINDEX <= verb->DINDEX || sentence_mark == '?') return 0;
  if (!has_child_role(verb, sym::SUBJ) || in_list(verb->EPRED, kAskingVerbs) || asks_question(verb)) return 0;
  ParseNode *when = get_child_role(clause, sym::MODS);
  if (!epred_is(when, "when") || when->DINDEX >= clause->DINDEX) return 0;
  for (const AttrsCell *a = clause->ATTRS; a != nullptr; a = a->next)
    if (a->child->DINDEX < when->DINDEX) return 0;  // "when" opens the clause
  // The idiom "open A" whose A the clause filled has no object left: the
  // verb's own meaning is chosen again.
  if (clause->FUNC == sym::A_NODE && verb->IDIOM == 1) {
    verb->IDIOM = 0;
    verb->PRED = nullptr;
    verb->meaning_mark = 0;
    verb->kstruct = nullptr;
    set_indic(verb, sym::PSIMOD, false);
  }
  unlink_child_role(clause, when, sym::MODS);
  move_child_role(verb, clause, clause->FUNC, sym::ADVCL);
  clause->CAT = sym::SUBCL;
  set_indic(clause, sym::QUESFLAG, false);
  set_indic(clause, sym::WH, false);
  set_complz(clause, "");
  set_fword(clause, new_fword_cell("when"));
  transfer_trace("when %s: the time of %s, not what is asked\n", clause->EPRED, verb->EPRED);
  return 1;
}

int which_case(ParseNode *noun) {
  if (noun->POS != sym::NOUN || !epred_is(noun, "case") || !efword_is(noun, "in") || sentence_mark == '?') return 0;
  ParseNode *which = get_child_role(noun, sym::AMODS);
  if (!epred_is(which, "which") || which->DINDEX != noun->DINDEX - 1) return 0;
  set_node_meaning(which, kWhichOfCase, 1);
  which->meaning_mark = kMeaningFinal;
  transfer_trace("in which case: the case the sentence before names\n");
  return 1;
}

namespace {

// The clause "where ..." that a verb of pointing takes with no object
// ("Click where the list ends"): the place is what is clicked or chosen.
ParseNode *where_clause_pointed_at(ParseNode *verb) {
  static const char *const kPointingVerbs[] = {"click", "double-click", "tap", "select", "specify", "indicate"};
  if (!in_list(verb->EPRED, kPointingVerbs) || has_child_role(verb, sym::OBJ)) return nullptr;
  for (AttrsCell *c = verb->ATTRS; c != nullptr; c = c->next) {
    ParseNode *x = c->child;
    if (c->relation == sym::ADVCL && x->POS == sym::VERB && efword_is(x, "where") && x->DINDEX > verb->DINDEX) return x;
  }
  return nullptr;
}

}  // namespace

int where_clause_of_placing(ParseNode *verb) {
  // Verbs that put their object somewhere: the "where" after the object is
  // the place it goes to ("Place the cursor where you want to type").
  static const char *const kPlacingVerbs[] = {"place", "position", "put", "draw"};
  if (verb->POS != sym::VERB) return 0;
  ParseNode *holder = nullptr, *clause = nullptr;
  const char *place_word = kWhereOfPutting;
  if (in_list(verb->EPRED, kPlacingVerbs)) {
    holder = get_child_role(verb, sym::OBJ);
    if (holder == nullptr || holder->POS != sym::NOUN || holder->DINDEX <= verb->DINDEX) return 0;
    clause = get_child_role(holder, sym::RELCL);
  } else {
    // A place clicked is 곳을; one chosen or named is a position, 위치를.
    holder = verb;
    clause = where_clause_pointed_at(verb);
    place_word = epred_is(verb, "click") || epred_is(verb, "double-click") || epred_is(verb, "tap") ? kWhereOfClicking
                                                                                                    : kWhereOfChoosing;
  }
  if (clause == nullptr || clause->POS != sym::VERB || !efword_is(clause, "where")) return 0;
  if (!has_child_role(clause, sym::SUBJ) || clause->DINDEX <= holder->DINDEX) return 0;
  // A clause that carries the pieces chained after it keeps them where they hang.
  if (clause->next != nullptr) return 0;
  // The reader's plain wish names the deed to be done there, said before
  // the place as before any noun: 삽입할 위치에, not 삽입하고 싶은 위치에.
  // The infinitive takes the clause's place and "want" and "you" leave.
  ParseNode *place = clause;
  if (is_wish_word(clause->EPRED) && epred_is(get_child_role(clause, sym::SUBJ), "you") &&
      !test_indic(clause, sym::NEG) && !test_indic(clause, sym::PAST) && !test_indic(clause, sym::HAVEAUX)) {
    ParseNode *deed = get_child_role(clause, sym::OBJ);  // the parse may take the infinitive for the object
    if (deed == nullptr) deed = toinf_after_head(clause);
    else if (deed->CAT != sym::INFCL || toinf_after_head(clause) != nullptr) deed = nullptr;
    if (deed != nullptr && deed->next != nullptr) return 0;  // the chained pieces hang on the deed
    if (deed != nullptr && deed->POS == sym::VERB && !has_child_role(deed, sym::SUBJ)) {
      place = deed;
      place->CAT = sym::RLCL;
      set_indic(place, sym::FUTURE, true);
      set_indic(place, sym::PRES, false);
    }
  }
  if (place == clause && holder == verb) {
    place->CAT = sym::RLCL;
    // The place where something should happen is still to come: 줄이 시작될
    // 곳을, not 시작될 것인 곳.
    if (std::strcmp(place->AUXVERB, "should") == 0 || std::strcmp(place->AUXVERB, "will") == 0) {
      place->AUXVERB[0] = '\0';
      set_indic(place, sym::FUTURE, true);
      set_indic(place, sym::PAST, false);  // "should" is read as the past of "shall"
      set_indic(place, sym::PRES, false);
    }
  }
  // Korean names the place, 위치에, after the ending a relative clause of
  // this tense takes (끄는 위치에, 저장한 위치에); 곳에서 of a place where a
  // deed is done would say where the putting happens.
  char ending[kConjTextMax + 1], connective[2 * (kConjTextMax + 1)];
  if (!conj_clause_connective("where", place, ending, sizeof ending)) return 0;
  format_field(connective, sizeof connective, "%s %s", ending, place_word);
  unlink_child_role(holder, clause, clause->FUNC);
  if (place != clause) unlink_child_role(clause, place, place->FUNC);
  attach_child(verb, sym::ADVCL, place);
  place->CAT = sym::SUBCL;
  set_indic(place, sym::RESTRIC, false);
  set_fword_and_efword(place, new_fword_cell("where"));
  set_fword(place, new_fword_cell(connective));
  transfer_trace("where %s: the place %s puts its object\n", place->EPRED, verb->EPRED);
  return 1;
}

int when_clause_of_time_noun(ParseNode *clause) {
  static const char *const kTimes[] = {"day",   "time",  "moment", "year",    "night",  "week",
                                       "month", "period", "era",   "occasion", "season", "morning", "evening"};
  ParseNode *verb = clause->PARENT;
  if (verb == nullptr || clause->FUNC != sym::ADVCL || clause->POS != sym::VERB || !efword_is(clause, "when")) return 0;
  ParseNode *noun = nullptr;
  for (AttrsCell *c = verb->ATTRS; c != nullptr; c = c->next) {
    ParseNode *x = c->child;
    if (x == clause || x->DINDEX >= clause->DINDEX || x->DINDEX <= verb->DINDEX) continue;
    if (noun == nullptr || x->DINDEX > noun->DINDEX) noun = x;  // the last constituent before the clause
  }
  if (noun == nullptr || noun->POS != sym::NOUN || (noun->FUNC != sym::OBJ && noun->FUNC != sym::SCOMP)) return 0;
  if (!in_list(noun->EPRED, kTimes) || (!test_indic(noun, sym::DEF) && !test_indic(noun, sym::INDEF))) return 0;
  // An amount of time ("takes a long time", "some time", "a few moments",
  // "takes a day", "spent a week") is how long the verb lasts, and "when"
  // stays the time or condition of it (파일이 크면 긴 시간이 걸립니다); only a
  // bare noun of time names the occasion the clause picks out.
  static const char *const kVerbsOfAmount[] = {"take", "last", "need", "require", "spend", "waste", "save", "lose"};
  if (noun->ATTRS != nullptr || in_list(verb->EPRED, kVerbsOfAmount)) return 0;
  unlink_child_role(verb, clause, sym::ADVCL);
  clause->FWORD = nullptr;
  clause->CAT = sym::RLCL;
  set_indic(clause, sym::RESTRIC, true);
  attach_child(noun, sym::RELCL, clause);
  transfer_trace("when %s: the clause says which %s\n", clause->EPRED, noun->EPRED);
  return 1;
}

void whether_alternatives(ParseNode *clause) {
  if (clause->POS != sym::CONJ || !epred_is(clause, "or") || !efword_is(clause, "whether")) return;
  if (clause->FWORD == nullptr || clause->FWORD->text[0] == '\0') return;
  const ParseNode *first = get_child_role(clause, sym::CMODS);
  if (first == nullptr || (first->POS != sym::VERB && first->POS != sym::ADJ)) return;
  set_node_meaning(clause, clause->FWORD->text, 1);
  transfer_trace("whether %s: each alternative is asked\n", clause->EPRED);
}

int how_clause_to_object(ParseNode *clause) {
  ParseNode *verb = clause->PARENT;
  if (clause->FWORD == nullptr || !word_is(clause->FWORD->text, "how")) return 0;
  if (asks_an_amount(clause)) return 0;
  if (verb == nullptr || verb->POS != sym::VERB || clause->DINDEX <= verb->DINDEX) return 0;
  if (!free_object_place(verb, clause)) return 0;
  move_child_role(verb, clause, clause->FUNC, sym::OBJ);
  if (!make_how_question(clause)) make_way_clause(clause, verb);
  return 1;
}

int how_to_object(ParseNode *how) {
  ParseNode *verb = how->PARENT;
  if (!epred_is(how, "how") || how->FUNC != sym::MODS || verb == nullptr || verb->POS != sym::VERB) return 0;
  ParseNode *infinitive = get_child_role(how, sym::TOINF);
  if (infinitive == nullptr || how->DINDEX <= verb->DINDEX || !free_object_place(verb, how)) return 0;
  unlink_child_role(how, infinitive, sym::TOINF);
  unlink_child_role(verb, how, sym::MODS);
  attach_child(verb, sym::OBJ, infinitive);
  make_way_clause(infinitive, verb);
  return 1;
}

namespace {

// The wh-words that ask about an infinitive, and each one's relation inside
// it: the thing done, or the time or place of doing it.
struct WhToWord {
  const char *english;
  int role;
};
const WhToWord kWhToWords[] = {{"what", sym::OBJ},  {"which", sym::OBJ}, {"who", sym::OBJ},
                               {"whom", sym::OBJ},  {"when", sym::MODS}, {"where", sym::MODS}};

}  // namespace

int wh_to_question(ParseNode *wh) {
  ParseNode *verb = wh->PARENT;
  if (verb == nullptr || verb->POS != sym::VERB || wh->DINDEX <= verb->DINDEX) return 0;
  const WhToWord *w = nullptr;
  for (const WhToWord &x : kWhToWords)
    if (std::strcmp(wh->EPRED, x.english) == 0) w = &x;
  if (w == nullptr) return 0;
  ParseNode *owner = wh;
  ParseNode *infinitive = get_child_role(wh, sym::TOINF);
  if (infinitive == nullptr && wh->FUNC == sym::OBJ) {
    // "ask where to go": the frame of "ask A to V" took the wh-word as the
    // person asked and the infinitive beside it.
    infinitive = get_child_role_after(wh->DINDEX, verb, sym::TOINF);
    if (infinitive != nullptr && infinitive->DINDEX != wh->DINDEX + 2) infinitive = nullptr;
    owner = verb;
  }
  if (infinitive == nullptr || infinitive->POS != sym::VERB) return 0;
  if (w->role == sym::OBJ && has_child_role(infinitive, sym::OBJ)) return 0;
  unlink_child_role(owner, infinitive, sym::TOINF);
  unlink_child_role(verb, wh, wh->FUNC);
  attach_child(verb, sym::ADVCL, infinitive);
  infinitive->CAT = sym::SUBCL;
  set_fword(infinitive, new_fword_cell(kWhToQuestion));
  if (w->role == sym::OBJ) {
    wh->POS = sym::PRON;
    wh->CAT = sym::NP;
  } else {
    wh->POS = sym::ADV;
    wh->CAT = sym::AVP;
    // The place of a deed is asked with its particle: 어디에 저장할지.
    if (std::strcmp(wh->EPRED, "where") == 0) set_node_meaning(wh, kWhereOfDeed, 1);
  }
  attach_child(infinitive, w->role, wh);
  transfer_trace("wh-word %s with an infinitive: %s asks about %s\n", wh->EPRED, verb->EPRED, infinitive->EPRED);
  return 1;
}

int which_noun_of_infinitive(ParseNode *noun) {
  if (noun->POS != sym::NOUN || sentence_mark == '?') return 0;
  ParseNode *verb = noun->PARENT;
  if (verb == nullptr || verb->POS != sym::VERB || noun->FUNC != sym::OBJ || noun->DINDEX <= verb->DINDEX) return 0;
  ParseNode *which = get_child_role(noun, sym::AMODS);
  if (!epred_is(which, "which") || which->DINDEX >= noun->DINDEX) return 0;
  const ParseNode *infinitive = get_child_role(noun, sym::TOINF);
  if (infinitive == nullptr || infinitive->POS != sym::VERB || infinitive->DINDEX <= noun->DINDEX) return 0;
  unlink_child_role(noun, which, sym::AMODS);
  transfer_trace("which %s to %s: the infinitive says which\n", noun->EPRED, infinitive->EPRED);
  return 1;
}

void date_pred(ParseNode *node) {
  char month_word[kEpredSize] = "", day_word[kEpredSize] = "";
  const char *p = node->EPRED;
  // The words of the EPRED, blank-separated: the month, then the day.
  char *words[] = {month_word, day_word};
  for (char *w : words) {
    while (*p == ' ') ++p;
    std::size_t n = std::strcspn(p, " ");
    if (n >= kEpredSize) return;  // cannot happen: the EPRED itself is that long at most
    std::memcpy(w, p, n);
    w[n] = '\0';
    p += n;
  }
  const int month = month_number(month_word);
  if (month == 0) return;
  const int day = day_digits(day_word);
  if (day == 0) return;  // a month alone, or no day after it: left as it is
  char text[kPredTextSize];
  // A cut text would end inside a word; then the node keeps its meaning.
  if (!format_field(text, sizeof text, "%d%s %d%s", month, kDateMonth, day, kDateDay)) return;
  set_pred(node, new_pred_cell(text));
  node->meaning_mark = kMeaningFinal;
  transfer_trace("date_pred %s: month %d, day %d\n", node->EPRED, month, day);
}

void object_clause_of_tell(ParseNode *node) {
  if (!epred_is(node, "tell") && !epred_is(node, "agree") && !epred_is(node, "suggest")) return;
  if (own_clause_to_object(node)) return;
  if (parent_clause_to_object(node)) return;
  relative_that_to_object(node);
}

int only_adjuncts_between(const ParseNode *node, const ParseNode *child) {
  const AttrsCell *cell = node->ATTRS;
  while (cell != nullptr && cell->child->DINDEX <= node->DINDEX) cell = cell->next;
  for (; cell != nullptr && cell->child != child; cell = cell->next)
    if (cell->relation != sym::ADJUNCT && cell->relation != sym::MODS) return 0;
  return 1;
}

void tell_relcl_to_object(ParseNode *node) {
  if (!epred_is(node, "tell")) return;
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr) return;
  ParseNode *clause = get_child_role(object, sym::RELCL);
  if (clause == nullptr || clause->DINDEX <= node->DINDEX) return;
  unlink_child_role(object, clause, sym::RELCL);
  move_child_role(node, object, sym::OBJ, sym::OBJ2);
  attach_child(node, sym::OBJ, clause);
  transfer_trace("tell_relcl_to_object %s: clause %s is the object, %s the person told\n", node->EPRED,
                 clause->EPRED, object->EPRED);
}

namespace {

// 1 when the node's Korean predicate is a verb only, one word that the verb
// dictionary holds and the adjective dictionary does not (꺼리다, not
// 쉽다, 두렵다 or 준비되어 있다).
int korean_predicate_is_verb(const ParseNode *node) {
  if (node->PRED == nullptr) return 0;
  char working[kPredTextSize * 2];
  kcode_ns(node->PRED->text, working);
  if (std::strchr(working, ' ') != nullptr || !cut_kword_suffix(working, kPredicateEnding)) return 0;
  return working[0] != '\0' && is_in_kgen_dic(working, sym::VERB) && !is_in_kgen_dic(working, sym::ADJ);
}

}  // namespace

void toinf_connective(ParseNode *node) {
  ParseNode *parent = node->PARENT;
  if (parent == nullptr) return;
  const ParseNode *before = parent;
  if (parent->POS == sym::VERB) {
    // The child just before the infinitive: "a plan to go" under "have".
    const AttrsCell *previous = nullptr, *cell = parent->ATTRS;
    for (; cell != nullptr && cell->child != node; cell = cell->next) previous = cell;
    if (cell == nullptr) before = previous != nullptr ? previous->child : nullptr;  // not found: the last child
    else before = previous != nullptr ? previous->child : node;
    if (before == nullptr || before->DINDEX < parent->DINDEX) before = parent;
  }
  const char *text = nullptr;
  if (in_list(before->EPRED, kPlanNouns, kPlanNounCount)) text = before->POS == sym::VERB ? kToPlanVerb : kToPlan;
  else if (before->POS == sym::ADJ) text = korean_predicate_is_verb(before) ? kToAdjVerb : kToAdj;
  if (text == nullptr) return;
  set_fword_and_efword(node, new_fword_cell(text));
  transfer_trace("toinf_connective %s: after %s\n", node->EPRED, before->EPRED);
}

}  // namespace vorlam
