// The clause-level choices of "be", "become" and "not": the copula with its
// complement, the existential "there is", the object of "become", and the
// negation that "not" hands to the predicate above it.
#include <cstring>
#include <strings.h>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"
#include "engine/parser/rules.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/meanings.h"
#include "engine/transfer/postparse.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

bool word_is(const ParseNode *node, const char *word) {
  return node != nullptr && std::strcmp(node->EPRED, word) == 0;
}

// The part of speech that decides the copula's construction: a coordination
// counts by its first conjunct.
int complement_pos(const ParseNode *complement) {
  if (complement->POS != sym::CONJ) return complement->POS;
  const ParseNode *first = get_child_role(complement, sym::CMODS);
  return first != nullptr ? first->POS : 0;
}

void set_single_pred(ParseNode *node, const char *text) { set_pred(node, new_pred_cell(text)); }

// The predicative citation form of an adjective idiom's Korean word, in the
// letter code: the data writes such targets in one of five attributive
// endings (필요한, 기본적인, 좋은, 잘하는, 어려운), which cannot stand as
// the predicate of "be"; their citation forms are 필요하다, 기본적이다,
// 좋다, 잘하다, 어렵다 (the last a ㅂ stem). 0 when the word has none of them.
int idiom_citation_form(const char *word, char *out, std::size_t size) {
  struct Row {
    const char *ending;
    int kept;        // letters of the ending that stay (하, 이 of 한, 인)
    char final_b;    // the stem's final that the ending had dropped (운 of 어렵다)
  };
  const Row rows[] = {{kIdiomAdjEndingHan, 2, 0},
                      {kIdiomAdjEndingIn, 2, 0},
                      {kIdiomAdjEndingEun, 0, 0},
                      {kIdiomAdjEndingNeun, 0, 0},
                      {kIdiomAdjEndingUn, 0, kletter::B}};
  const std::size_t n = std::strlen(word);
  if (n < 2 || word[n - 1] != kRunClose) return 0;
  for (const Row &row : rows) {
    const std::size_t letters = std::strlen(row.ending) - 2;  // without the shift bytes
    if (n < letters + 3 || std::strncmp(word + n - 1 - letters, row.ending + 1, letters) != 0) continue;
    if (word[n - 2 - letters] == kRunOpen) return 0;  // the ending alone, no stem before it
    const std::size_t stem = n - 1 - letters + static_cast<std::size_t>(row.kept);
    char text[kMeaningSize];
    if (stem >= sizeof text) return 0;
    std::memcpy(text, word, stem);
    std::size_t at = stem;
    if (row.final_b != 0) text[at++] = row.final_b;
    const char *ending = kPredicateEnding + 1;  // its letters and closing shift byte
    const std::size_t rest = std::strlen(ending);
    if (at + rest >= sizeof text) return 0;
    std::memcpy(text + at, ending, rest + 1);
    copy_field(out, size, text);
    return 1;
  }
  return 0;
}

// 1 when the letter-code text ends with the letters of the literal (a
// closed run), or is the literal itself.
int ends_in_literal(const char *text, const char *literal) {
  const std::size_t n = std::strlen(text), m = std::strlen(literal);
  if (m < 3 || n < m - 1) return 0;
  return text[n - 1] == kRunClose && std::strncmp(text + n - (m - 1), literal + 1, m - 1) == 0;
}

// 1 when the word heads idioms of the sentence as a noun and none as an
// adjective: an idiom of it is a noun's.
int noun_idiom_head(const char *word) {
  return find_idiom_head(word, sym::NOUN, 0) != nullptr && find_idiom_head(word, sym::ADJ, 0) == nullptr;
}

// An idiom that the recogniser made a noun phrase but whose Korean is one
// describing word with no slots ("easy to use" 사용하기 쉬운): under "be" it
// is predicated as an adjective is (사용하기 쉽다), never as a noun with
// the copula (사용하기 쉬운이다).
int attributive_idiom(const ParseNode *complement) {
  const PredCell *pred = complement->PRED;
  if (complement->IDIOM != 1 || pred == nullptr || pred->slot != nullptr || pred->next != nullptr) return 0;
  // A noun's idiom names a thing ("lower limit" 하한, "upper bound" 상한),
  // though its Korean may end as an attributive does.
  if (noun_idiom_head(complement->EPRED)) return 0;
  char citation[kMeaningSize];
  if (!idiom_citation_form(pred->text, citation, sizeof citation)) return 0;
  // 한, 은 and 운 close an adjective (필요한, 좋은, 쉬운): a word whose stem
  // is none (상한 of 상하다, which is a verb) is a noun.
  if (ends_in_literal(pred->text, kIdiomAdjEndingNeun) || ends_in_literal(pred->text, kIdiomAdjEndingIn)) return 1;
  return adjective_predicate(citation);
}

// The negated existence of an adjective idiom (올 수 있다, 관심이 있다 under
// "not") is 없다: meaning becomes that word and 1 is returned, so the
// copula's negation is cleared.
int negated_idiom_existence(const ParseNode *complement, char *meaning, std::size_t size) {
  if (std::strcmp(meaning, kIdiomExistence) != 0) return 0;
  const PredCell *last = complement->PRED;
  while (last->next != nullptr) last = last->next;
  const FwordCell *f = last->slot != nullptr ? last->slot->FWORD : nullptr;
  if (f == nullptr || (!ends_in_literal(f->text, kIdiomAbilityNoun) && !ends_in_literal(f->text, kIdiomSubjectParticle)))
    return 0;
  copy_field(meaning, size, kIdiomNonExistence);
  return 1;
}

// An adjective idiom as the complement of "be" ("He is good at math"): its
// Korean word in the citation form, which takes the copula's place as an
// adjective's predicative meaning does (수학을 잘합니다); the slots after
// it keep their fillers. 0 when its target is not one word after its slots.
// An idiom built round its adjective filler ("too ADJ TO_INF") has that
// adjective's own predicative meaning (춥다, 크다); the filler then leaves
// the tree, its word being the predicate.
int idiom_predicate(ParseNode *complement, char *out, std::size_t size) {
  if (complement->IDIOM == 1) spread_flat_idiom_target(complement);  // the word after its slots' texts
  if (complement->IDIOM != 1 || complement->PRED == nullptr) return 0;
  for (const PredCell *c = complement->PRED->next; c != nullptr; c = c->next)
    if (c->slot == nullptr) return 0;
  ParseNode *adjective = complement->PRED->slot;
  if (adjective == nullptr) return idiom_citation_form(complement->PRED->text, out, size);
  if (adjective->POS != sym::ADJ) return 0;
  char meaning[kMeaningSize] = "";
  choose_adjective_meaning(adjective, adjective->variant, meaning, sizeof meaning);  // a final choice
  if (adjective->meaning_mark != kMeaningFinal) cached_adjective_meaning(adjective, meaning, sizeof meaning);
  char working[kMeaningSize * 2];
  kcode_ns(meaning, working);
  if (meaning[0] == '\0') return 0;
  if (ends_with_kword(working, kPredicateEnding)) copy_field(out, size, meaning);
  else if (!idiom_citation_form(meaning, out, size)) return 0;
  complement->PRED->slot = nullptr;
  take_out_node(adjective);
  return 1;
}

// "There is a shop here": the noun phrase took in the "here" or "there"
// after its noun, which says where the thing is (여기에 상점이 있다), not
// which thing (여기에 있는 상점). 1 when it went to the existence verb.
int here_there_to_existence(ParseNode *node, ParseNode *subject) {
  ParseNode *place = get_child_role_after(subject->DINDEX, subject, sym::AMODS);
  if (place == nullptr || (!word_is(place, "here") && !word_is(place, "there"))) return 0;
  unlink_child_role(subject, place, sym::AMODS);
  place->POS = sym::ADV;
  place->CAT = sym::AVP;
  attach_child(node, sym::MODS, place);
  transfer_trace("choose_copula_meaning %s: %s is where the thing is\n", node->EPRED, place->EPRED);
  return 1;
}

// "There is a book on the desk": the parse hangs the place phrase under the
// noun, but it says where the thing is (책상 위에 책이 있다, not 책상 위의
// 책이 있다). A phrase of place after the new subject goes to the existence
// verb, unless that verb has a place phrase of its own.
void place_to_existence(ParseNode *node, ParseNode *subject) {
  static const char *const kPlaces[] = {"on",    "in",    "at",     "under", "near",  "inside",
                                        "behind", "above", "below", "beside", "over", "outside"};
  if (subject->POS == sym::CONJ || here_there_to_existence(node, subject) || has_child_role(node, sym::ADJUNCT)) return;
  ParseNode *place = get_child_role_after(subject->DINDEX, subject, sym::ADJUNCT);
  if (place == nullptr || place->EFWORD == nullptr) return;
  int known = 0;
  for (const char *p : kPlaces) known |= std::strcmp(place->EFWORD->text, p) == 0;
  if (!known) return;
  unlink_child_role(subject, place, sym::ADJUNCT);
  attach_child(node, sym::ADJUNCT, place);
  transfer_trace("choose_copula_meaning %s: the place of the thing is where it is\n", node->EPRED);
}

// The working form of a meaning's letters, without the feature notation
// that may close it (오래되다{+PERFECT}): the notation goes to the node with
// the meaning and is no part of its word.
void meaning_letters(const char *meaning, char *working, std::size_t size) {
  char letters[kMeaningSize];
  copy_field(letters, sizeof letters, meaning);
  char *close = std::strrchr(letters, kRunClose);
  char *notation = std::strchr(close != nullptr ? close : letters, '{');
  if (notation != nullptr) *notation = '\0';
  trim_right(letters);
  kcode_ns(letters, working, size);
}

// 1 when "be" says a state as it is now: present, not an infinitive ("is
// going to be", "to be"), and no modal but one that infers the present
// ("must be wet" 젖었음에 틀림없다, "may be wet"). A meaning marked perfect
// (오래되다, 젖다) takes its past only then; a state to come keeps the verb
// ("will be old" 오래될 것이다, "can be wet" 젖을 수 있다) and a state then
// has its past already.
int state_now(const ParseNode *node) {
  if (test_indic(node, sym::PAST) || test_indic(node, sym::INFFORM)) return 0;
  for (const char *modal : {"", "must", "may"})
    if (std::strcmp(node->AUXVERB, modal) == 0) return 1;
  return 0;
}

// 1 when the English adjective has the form of a participle ("padded",
// "frozen", "waiting").
int participle_in_form(const char *word) {
  for (const char *ending : {"ed", "en", "ing"})
    if (has_suffix(word, ending)) return 1;
  return 0;
}

// 1 when the adjective's attributive meaning without a predicate, closing a
// run of Korean letters, is a form that modifies a noun (속을 채운, 보낸,
// 다른, 최적의); 0 when it is a noun said before another (표준, 로컬, 일반),
// whose last syllable ends in ㄴ or ㄹ as those forms do. The syllables that
// end both (개인, 묶인; 이진, 떨어진) are modifying forms when the English is
// a participle in form or the meaning has words before its last.
int modifying_meaning(const ParseNode *adjective, const char *meaning) {
  char working[kMeaningSize * 2];
  kcode_ns(meaning, working);
  const std::size_t n = std::strlen(meaning);
  if (n == 0 || meaning[n - 1] != kRunClose || !ends_in_modifying_form(meaning)) return 0;
  if (ends_in_syllable_of(working, kModifyingLastSyllables)) return 1;
  if (ends_in_literal(meaning, kGenitive)) return !ends_in_syllable_of(working, kNounsEndingInGenitive);
  if (!ends_in_syllable_of(working, kModifyingOrNounSyllables)) return 0;
  return participle_in_form(adjective->EPRED) || std::strchr(working, ' ') != nullptr;
}

// 1 when the predicative meaning (letter code) is a noun with the copula
// (한국인이다, 최근의 것이다, 최적이다); meaning := the noun. A verb or an
// adjective whose stem ends in 이 (둘러싸이다, 깜박이다, 눈물을 글썽이다) is
// in the generation dictionary and is none; a meaning with a feature
// notation ({+PERFECT}) is a verb of a state.
int copula_noun(char *meaning, std::size_t size) {
  const std::size_t n = std::strlen(meaning);
  if (n == 0 || meaning[n - 1] != kRunClose) return 0;
  char working[kMeaningSize * 2], copula[16], ending[16];
  kcode_ns(meaning, working);
  if (!copy_kword(copula, kCopulaEnding1) || !copy_kword(ending, kPredicateEnding) ||
      !ends_with_kword(working, kCopulaEnding1))
    return 0;
  const std::size_t length = std::strlen(working);
  const std::size_t noun_end = length - std::strlen(copula);
  if (noun_end == 0 || working[noun_end - 1] == ' ') return 0;
  char stem[kMeaningSize * 2];
  copy_field(stem, working);
  stem[length - std::strlen(ending)] = '\0';
  const char *last = std::strrchr(stem, ' ');
  last = last != nullptr ? last + 1 : stem;
  if (is_in_kgen_dic(last, sym::VERB) || is_in_kgen_dic(last, sym::ADJ)) return 0;
  working[noun_end] = '\0';
  kcode_sn(working, meaning, size);
  return 1;
}

// 1 when "be" has no child but its subject and its complement.
int only_subject_and_complement(const ParseNode *node) {
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->FUNC != sym::SUBJ && c->child->FUNC != sym::SCOMP) return 0;
  return 1;
}

// "The default action is to install the new version": the infinitive is
// what the subject is, a deed said as a thing (설치하는 것입니다), not an aim
// that "be" would be there for (설치하기 위해 있습니다). With words besides
// the two, or "to be" after it ("is to be checked", a duty), it is left.
ParseNode *infinitive_as_complement(ParseNode *node) {
  if (!word_is(node, "be") || get_child_role(node, sym::SCOMP) != nullptr) return nullptr;
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  ParseNode *deed = get_child_role(node, sym::TOINF);
  if (subject == nullptr || subject->POS != sym::NOUN || deed == nullptr || deed->POS != sym::VERB ||
      word_is(deed, "be") || test_indic(deed, sym::PASSIV) || test_indic(node, sym::NEG))
    return nullptr;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->FUNC != sym::SUBJ && c->child->FUNC != sym::TOINF) return nullptr;
  unlink_child_role(node, deed, sym::TOINF);
  attach_child(node, sym::SCOMP, deed);
  set_complz(deed, kComplzWithoutSubject);
  return deed;
}

// "The cost is to be split over two years", "the cells that are to receive
// the format": "be" straight before an infinitive with no complement of
// its own says what is due (나누어야 합니다, 받아야 하는 셀), as "have to"
// does; the infinitive is no aim that "be" would be there for (나뉘기 위해
// 있습니다). The infinitive follows at once ("to V", or a passive "to be
// V-ed"). Left are a negation ("is not to be used", a ban), the past ("if
// you were to give it", a supposition), an aim as the subject ("One of the
// goals is to provide ...", what the goal is) and "is to be able to", what
// a feature is. A "be" joined among infinitives ("to show it and to be
// ...") is one of them, no clause of its own.
int infinitive_of_duty(ParseNode *node) {
  if (!word_is(node, "be") || test_indic(node, sym::NEG) || test_indic(node, sym::PAST) ||
      get_child_role(node, sym::SCOMP) != nullptr || (node->PARENT != nullptr && node->PARENT->CAT == sym::INFCL))
    return 0;
  ParseNode *deed = get_child_role(node, sym::TOINF);
  if (deed == nullptr || deed->POS != sym::VERB || deed->DINDEX <= node->DINDEX) return 0;
  const int gap = deed->DINDEX - node->DINDEX;
  if (gap != 2 && !(gap == 3 && test_indic(deed, sym::PASSIV))) return 0;
  ParseNode *able = get_child_role(deed, sym::SCOMP);
  if (word_is(deed, "be") && able != nullptr && (word_is(able, "able") || word_is(able, "unable"))) return 0;
  static const char *const kAimNouns[] = {"goal", "aim",  "purpose", "task", "idea", "plan", "objective",
                                          "intention", "job", "role", "solution", "way", "step", "one"};
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  if (subject != nullptr && (subject->POS != sym::NOUN || in_list(subject->EPRED, kAimNouns))) return 0;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->FUNC != sym::SUBJ && c->child->FUNC != sym::TOINF) return 0;
  return 1;
}

}  // namespace

// A message without a verb whose adjective is an idiom ("Unable to connect.",
// "Available for charts."): its Korean word is the sentence's predicate, in
// the citation form that takes the sentence ending (연결할 수 없습니다), as
// it is under "be"; negated, the existence of 할 수 있다 is 없다.
void idiom_as_sentence_predicate(ParseNode *node) {
  if (node->PARENT != nullptr || node->IDIOM != 1 || node->PRED == nullptr || node->PRED->slot != nullptr) return;
  // The recogniser may have made the idiom a noun phrase ("Easy to use."
  // 사용하기 쉬운); it is the adjective it says.
  if (node->POS != sym::ADJ && !attributive_idiom(node)) return;
  char citation[kMeaningSize];
  if (!idiom_citation_form(node->PRED->text, citation, sizeof citation)) return;
  node->POS = sym::ADJ;
  if (test_indic(node, sym::NEG) && negated_idiom_existence(node, citation, sizeof citation))
    set_indic(node, sym::NEG, false);
  copy_field(node->PRED->text, citation);
  transfer_trace("idiom_as_sentence_predicate %s: the sentence's predicate\n", node->EPRED);
}

int passive_question_as_state(ParseNode *node) {
  if (node->FUNC != sym::QUES || !test_indic(node, sym::PASSIV) || !state_now(node) ||
      test_indic(node, sym::PERFECT) || node->meaning_mark == kMeaningFinal)
    return 0;
  // Any word beside the one thing asked about, the subject or the object
  // the inverted question was parsed with (an agent, a time, a place), may
  // be about the act the passive reports, not the state it leaves.
  int things = 0;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    if (c->child == nullptr) continue;
    if (c->child->FUNC != sym::SUBJ && c->child->FUNC != sym::OBJ) return 0;
    ++things;
  }
  if (things != 1) return 0;
  const DictEntry *e = find_cached_meaning(node->DICT, sym::ADJ, 0);
  if (e == nullptr || e->text2 == nullptr) return 0;
  char state[kTextPairSize] = "";
  copy_before_angle(state, sizeof state, e->text2);
  if (!is_stative_predicate(state)) return 0;
  transfer_trace("passive_question_as_state %s: the state of %s\n", node->EPRED, node->DICT);
  set_node_meaning(node, state, 1);
  // The thing asked about is the state's subject (프린터는 연결되어 있다).
  move_child_role(node, get_child_role(node, sym::OBJ), sym::OBJ, sym::SUBJ);
  node->POS = sym::ADJ;
  set_indic(node, sym::PASSIV, false);
  node->meaning_mark = kMeaningFinal;
  return 1;
}

// A clause that a connective of a point in time opens ("after the program is
// installed") speaks of the change, not of the state it leaves: the passive
// state (설치되어 있다) becomes its verb (설치되다), so 설치된 후에, 설치되기
// 전에, 설치될 때까지. The state stays under any other connective ("if it is
// installed": 설치되어 있으면) and in a sentence of its own.
void state_to_change(const ParseNode *node, char *meaning, std::size_t size) {
  static const char *const kPoints[] = {"after", "before", "until", "till", "once"};
  if (node->FUNC != sym::ADVCL || node->EFWORD == nullptr) return;
  int point = 0;
  for (const char *p : kPoints) point |= std::strcmp(node->EFWORD->text, p) == 0;
  if (!point) return;
  static const char *const kPairs[][2] = {{kPassiveStateDoe, kPassiveEventDoe}, {kPassiveStateJi, kPassiveEventJi}};
  char working[kMeaningSize * 2];
  kcode_ns(meaning, working);
  for (const auto &pair : kPairs) {
    char state[kMeaningSize], change[kMeaningSize];
    if (!copy_kword(state, pair[0]) || !copy_kword(change, pair[1]) || !ends_with_kword(working, pair[0])) continue;
    const std::size_t stem = std::strlen(working) - std::strlen(state);
    if (stem == 0) return;
    char event[kMeaningSize * 2];
    if (!format_field(event, sizeof event, "%.*s%s", static_cast<int>(stem), working, change)) return;
    kcode_sn(event, meaning, size);
    return;
  }
}

// "Here is an example", "Here are the results": a statement that opens with
// "here" presents what follows (다음은 예입니다), not a place (여기는
// 예입니다, 여기에서 결과가 있습니다). "here" becomes the subject 다음, and
// the noun stays the complement of the copula. 0, nothing changed, for a
// question, a negation, a subordinate clause or a "here" that does not open
// the sentence ("The file is here"); and outside software texts, where "Here
// is my house" points at a place.
int here_presents_what_follows(ParseNode *node) {
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  const ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (field_code != kFieldComputer || complement == nullptr || complement->CAT != sym::NP || node->PARENT != nullptr || node->FUNC == sym::QUES ||
      test_indic(node, sym::NEG))
    return 0;
  // The subject keeps the capital of the sentence's first word.
  auto is_here = [](const ParseNode *n) { return n != nullptr && strcasecmp(n->EPRED, "here") == 0; };
  ParseNode *here = is_here(subject) ? subject : nullptr;
  if (here == nullptr && subject == nullptr) {
    for (const AttrsCell *c = node->ATTRS; c != nullptr && here == nullptr; c = c->next)
      if (c->child->FUNC == sym::MODS && is_here(c->child)) here = c->child;
  }
  if (here == nullptr || here->DINDEX != 0) return 0;
  if (here != subject) {
    unlink_child_role(node, here, sym::MODS);
    attach_child(node, sym::SUBJ, here);
    here->POS = sym::NOUN;
  }
  set_single_pred(here, kWhatFollows);
  here->meaning_mark = kMeaningFinal;
  transfer_trace("choose_copula_meaning %s: here presents what follows\n", node->EPRED);
  return 1;
}

int invert_there_here(ParseNode *node) {
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (complement == nullptr) return 0;
  const ParseNode *x = complement;
  if (complement->POS == sym::CONJ) {
    x = get_child_role(complement, sym::CMODS);
    if (x == nullptr || x->POS != sym::NOUN) return 0;
    x = complement;
  }
  ParseNode *mods = nullptr;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child->FUNC == sym::MODS && (word_is(c->child, "there") || word_is(c->child, "here"))) {
      mods = c->child;
      break;
    }
  if (subject == nullptr && mods == nullptr) return 0;
  ParseNode *here_there = nullptr;
  int relation = 0;
  if (word_is(subject, "there") || word_is(subject, "here")) {
    here_there = subject;
    relation = sym::SUBJ;
  } else if (mods != nullptr) {
    here_there = mods;
    relation = sym::MODS;
  } else {
    return 0;
  }
  if (x->CAT != sym::NP) return 0;
  unlink_child_role(node, complement, sym::SCOMP);
  unlink_child_role(node, here_there, relation);
  ParseNode *old_subject = relation == sym::MODS ? subject : nullptr;
  if (old_subject != nullptr) unlink_child_role(node, old_subject, sym::SUBJ);
  attach_child(node, sym::SUBJ, complement);
  place_to_existence(node, complement);
  if (word_is(here_there, "here")) {
    // "Here is the book": "here" stays as the place (여기에 책이 있다).
    attach_child(node, sym::MODS, here_there);
  }
  if (old_subject != nullptr) attach_child(node, sym::MODS, old_subject);
  set_single_pred(node, kExistWord);
  if (test_indic(node, sym::NEG)) {
    // "There is no file": 파일이 없다. 없다 is the negation, and the "any"
    // that "no" left before the noun needs no word (not 아무 파일도).
    ParseNode *any = get_child_role(complement, sym::AMODS);
    if (word_is(any, "any")) unlink_child_role(complement, any, sym::AMODS);
    set_indic(complement, sym::AJPNEG, false);
    near_negations_as_almost(node);  // "There is hardly any room": 공간이 거의 없다
    set_indic(node, sym::NEG, false);
    set_single_pred(node, kNotExistWord);
  }
  set_indic(node, sym::INV, true);
  set_indic(node, sym::HAVESLOT, false);
  node->meaning_mark = kMeaningFinal;
  transfer_trace("choose_copula_meaning %s: there/here inverted\n", node->EPRED);
  return 1;
}

// X은 or X운 of an adjective whose citation form the generation dictionary
// holds as an adjective (더 많은 → 더 많다, 같은 → 같다, 쉬운 → 쉽다). A
// verb's past before a noun (받은, 채운) is no state that "be" could say, and
// the denial's 않은 is no adjective of its own (지 않은 alone is no word).
static int adjective_stem_predicate(char *meaning, std::size_t size) {
  if (!ends_in_literal(meaning, kIdiomAdjEndingEun) && !ends_in_literal(meaning, kIdiomAdjEndingUn)) return 0;
  char working[kMeaningSize * 2];
  kcode_ns(meaning, working);
  if (ends_with_kword(working, kAttributiveDenied)) return 0;
  char citation[kMeaningSize];
  if (!idiom_citation_form(meaning, citation, sizeof citation) || !adjective_predicate(citation)) return 0;
  if (std::strlen(citation) >= size) return 0;
  copy_field(meaning, size, citation);
  return 1;
}

// The predicate that an adjective's attributive meaning, given without a
// predicative one, says after "be": X된 a state reached, X되어 있다 (쓰기
// 금지된 → 쓰기 금지되어 있다; 된 may follow a word of its own, 나무로 된);
// X지 않은 the state denied, X지 않다 (변경되지 않은 → 변경되지 않다);
// X한 its stem's X하다 (완전한 → 완전하다); X적인 the noun X적 that the copula
// then says (규칙적인 → 규칙적이다); X은 and X운 of an adjective its citation
// form (많은 → 많다, 쉬운 → 쉽다). 한, 지 않은 and 적인 need a letter of
// their own word before them: 한 alone is "a" or "one" (한 개). Other
// endings (자유로운, 받은: stems that change, a verb's past) are left: 0.
// Said as a thing of that kind (많은 것이면, 표시되지 않은 것입니다) they
// read as a noun where Korean has the state.
// Only a meaning that closes its run of letters, and no longer than a
// meaning's buffer, is read.
int attributive_to_predicate(char *meaning, std::size_t size) {
  const std::size_t n = std::strlen(meaning);
  if (n == 0 || n >= kMeaningSize || meaning[n - 1] != kRunClose) return 0;
  return replace_meaning_ending(meaning, size, kAttributiveReached, kPredicateReached, 1) ||
         replace_meaning_ending(meaning, size, kAttributiveDenied, kPredicateDenied, 0) ||
         replace_meaning_ending(meaning, size, kAttributiveDoing, kPredicateDoing, 0) ||
         replace_meaning_ending(meaning, size, kAttributiveOfKind, kNounOfKind, 0) ||
         adjective_stem_predicate(meaning, size);
}

void choose_copula_meaning(ParseNode *node) {
  if (node->meaning_mark == kMeaningFinal) return;
  if (!here_presents_what_follows(node) && invert_there_here(node)) return;
  static const char kWho[] = "choose_copula_meaning";
  const char *expression = nullptr;
  const char *label = "";
  ParseNode *complement = get_child_role(node, sym::SCOMP);
  if (complement == nullptr) complement = infinitive_as_complement(node);
  if (complement == nullptr && infinitive_of_duty(node)) {
    apply_choice(node, kWho, "be with an infinitive of what is due", kExprHaveTo);
    // Before its noun what is due is still to come: 받아야 할 셀, as
    // translators write it, where 받아야 하는 셀 states a rule.
    if (node->CAT == sym::RLCL) {
      set_indic(node, sym::FUTURE, true);
      set_indic(node, sym::PRES, false);
    }
    return;
  }
  if (complement != nullptr) {
    int p = complement_pos(complement);
    if (p == sym::NOUN && attributive_idiom(complement)) p = sym::ADJ;
    if (p == sym::ADJ) {
      expression = kExprBeAdj;
      label = "be with an adjective";
    } else if (p == sym::NOUN || p == sym::PRON || (p == sym::VERB && complement->complz[0] != '\0')) {
      expression = kExprBeNoun;
      label = "be with a noun";
    }
    if (complement->CAT == sym::RLCL) {
      expression = kExprBeNoun;
      label = "be with a clause";
    }
  }
  if (expression == kExprBeAdj) {
    // "The file is large": the adjective is the predicate (파일이 큽니다).
    // It takes the copula's place; its own modifiers ("very") go with it.
    char meaning[kMeaningSize] = "";
    const int idiom = idiom_predicate(complement, meaning, sizeof meaning);
    if (!idiom) {
      choose_adjective_meaning(complement, complement->variant, meaning, sizeof meaning);
      if (meaning[0] == '\0') cached_adjective_meaning(complement, meaning, sizeof meaning);
      if (meaning[0] == '\0') cached_meaning_text(complement->DICT, sym::ADJ, meaning, sizeof meaning);
    }
    // Only "be": "remain" and "stay" ask this choice whether the adjective
    // has a predicate, and keep their own meaning when it has none. The
    // predicate an attributive meaning says is theirs as well ("remains
    // unchanged": 계속 변경되지 않다, "stays protected": 계속 보호되어 있다).
    const int be = std::strcmp(node->EPRED, "be") == 0;
    if (!idiom && ends_in_modifying_form(meaning)) attributive_to_predicate(meaning, sizeof meaning);
    // A predicate that is a noun with the copula is said as a noun
    // complement is: negated by the negative copula (한국인이 아닙니다, not
    // 한국인이지 않습니다), and a clause of it ends as a noun's (최신이라는
    // 것, not 최신이다는 것). With words of its own or of "be" besides the
    // subject ("mandatory for short options", "continued on the next page")
    // the adjective stays the predicate, whose phrases keep their particles.
    if (!idiom && be && complement->POS == sym::ADJ && complement->ATTRS == nullptr &&
        only_subject_and_complement(node) && copula_noun(meaning, sizeof meaning)) {
      set_node_meaning(complement, meaning, 1);
      complement->meaning_mark = kMeaningFinal;
      complement->POS = sym::NOUN;
      apply_choice(node, kWho, "be with an adjective said by a noun and the copula", kExprBeNoun);
      return;
    }
    char working[kMeaningSize * 2];
    meaning_letters(meaning, working, sizeof working);
    if (meaning[0] != '\0' && ends_with_kword(working, kPredicateEnding)) {
      transfer_trace("%s %s: %s\n", kWho, node->EPRED, label);
      // Its adverbs choose their meaning by the adjective they modify while
      // it is still there ("much better" 훨씬); under the copula they would
      // see only "be".
      for (AttrsCell *cell = complement->ATTRS, *next = nullptr; cell != nullptr; cell = next) {
        next = cell->next;
        if (cell->child != nullptr && cell->child->POS == sym::ADV) adjust_node_meaning(cell->child);
      }
      unlink_child_role(node, complement, sym::SCOMP);
      while (complement->ATTRS != nullptr) {
        AttrsCell *cell = complement->ATTRS;
        ParseNode *child = cell->child;
        unlink_child_role(complement, child, child->FUNC);
        attach_child(node, child->FUNC, child);
      }
      node->POS = sym::ADJ;
      // "might not be able to": 없을 수도 있다; the 수도 없다 of a guess
      // would read "cannot even".
      const bool denied = test_indic(node, sym::NEG);
      if (idiom && test_indic(node, sym::NEG) && negated_idiom_existence(complement, meaning, sizeof meaning))
        set_indic(node, sym::NEG, false);  // the negation is in 없다
      if (!idiom) state_to_change(node, meaning, sizeof meaning);
      // A meaning marked perfect is a verb of a state come about (오래되다,
      // 젖다): Korean says the state now with its past (오래되었다). After
      // "remain" and "stay", in a state to come and in a state then (already
      // past: 오래되었다, not 오래되었었다) the verb stands as it is.
      const bool perfect = test_indic(node, sym::PERFECT);
      set_node_meaning(node, meaning, 1);
      if (!perfect && !(be && state_now(node))) set_indic(node, sym::PERFECT, false);
      // "It is not possible to open the file": the idiom (열 수 없다) says
      // the action's possibility, and the impersonal "it" has no word in
      // Korean (그 파일을 열 수 없습니다). After "easy" or "hard" the "it"
      // may be the thing acted on ("It is easy to use": 그것은 사용하기
      // 쉽습니다); "possible" leaves it no such reading.
      ParseNode *subject = get_child_role(node, sym::SUBJ);
      if (idiom && subject != nullptr && word_is(subject, "it") &&
          (word_is(complement, "possible") || word_is(complement, "impossible"))) {
        transfer_trace("%s %s: the impersonal \"it\" of the idiom goes\n", kWho, node->EPRED);
        unlink_child_role(node, subject, sym::SUBJ);
      }
      if (idiom && node->PRED != nullptr) {
        // The copula now carries the idiom's predicate, its slots and fillers.
        node->PRED->next = complement->PRED->next;
        node->IDIOM = 1;
        if (word_is(complement, "able") && node->PRED->next != nullptr &&
            (denied || !guess_on_able_to(node, node->PRED->next->slot)))
          only_on_able_to(node, node->PRED->next->slot);
      }
      node->meaning_mark = kMeaningFinal;
      return;
    }
    // An adjective whose dictionary gives only the word it is before a noun,
    // itself a noun (활성 of "active", 무료 of "free", 표준 of "standard"),
    // has no predicate of its own: after "be" the copula says it (활성입니다),
    // as it says a noun complement. One that gives only a form modifying a
    // noun (속을 채운 of "padded") is said as a thing of that kind (속을 채운
    // 것입니다). Left to the adjective, "be" kept no Korean at all (활성은
    // 것을 be합니다, 속을 채운은 것을 be합니다).
    const int modifying = modifying_meaning(complement, meaning);
    if (!idiom && be && modifying) {
      char thing[kMeaningSize];
      if (format_field(thing, sizeof thing, "%s %s", meaning, kGenericNoun)) copy_field(meaning, sizeof meaning, thing);
    }
    const std::size_t length = std::strlen(meaning);
    if (!idiom && be && length > 0 && meaning[length - 1] == kRunClose) {
      set_node_meaning(complement, meaning, 1);
      complement->meaning_mark = kMeaningFinal;
      complement->POS = sym::NOUN;
      apply_choice(node, kWho, "be with an adjective said by a noun", kExprBeNoun);
      return;
    }
  } else if (expression != nullptr) {
    apply_choice(node, kWho, label, expression);
  } else {
    char meaning[kMeaningSize] = "";
    choose_verb_meaning(node, meaning, sizeof meaning);
    if (meaning[0] == '\0') cached_verb_meaning(node, meaning, sizeof meaning);
    if (meaning[0] != '\0') set_node_meaning(node, meaning, 1);
  }
  // "He is not" (a negated "be" with its subject alone) keeps the meaning
  // of "be" and its negation (있지 않다): the word of non-existence would be
  // negated a second time by generation, and the tag question that compares
  // the negations of two sentences needs the mark where it is.
}

void choose_become_object(ParseNode *node) {
  ParseNode *object = get_child_role(node, sym::OBJ);
  if (object == nullptr) {
    // The parse may give the state as a subject complement: "It became dark".
    ParseNode *complement = get_child_role(node, sym::SCOMP);
    if (complement == nullptr) return;
    if (complement_pos(complement) == sym::ADJ)
      apply_choice(node, "choose_become_object", "become with an adjective", kExprBecome);
    else if (complement->CAT == sym::NP)
      apply_choice(node, "choose_become_object", "become with a noun", kExprBecomeNounComplement);
    return;
  }
  if (object->POS == sym::ADJ) apply_choice(node, "choose_become_object", "become with an adjective", kExprBecomeAdj);
  else if (object->CAT == sym::NP) apply_choice(node, "choose_become_object", "become with a noun", kExprBecomeNoun);
}

void negate_governing_predicate(ParseNode *node) {
  ParseNode *parent = node->PARENT;
  if (parent == nullptr) return;
  unlink_child_role(parent, node, sym::MODS);
  for (ParseNode *p = parent; p != nullptr; p = p->PARENT)
    if (p->POS == sym::VERB || p->POS == sym::ADJ) {
      set_indic(p, sym::NEG, true);
      return;
    }
}

}  // namespace vorlam
