// Copula structures: "be" with a subject complement comes from the
// dictionary as the pattern SCOMP + copula word; Korean makes the predicate
// an adjective-like word carrying the copula (선생님이다), and its negation
// the negative copula whose complement takes its own particle (선생님이
// 아니다).
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/lattice.h"
#include "engine/transfer/clause_queries.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

void make_copula_adjective(treenode *n) {
  MetaCell *first = n->meta;
  if (first == nullptr || first->next == nullptr || first->next->next != nullptr) return;
  if (std::strcmp(first->text, "SCOMP") != 0 || first->bound == nullptr) return;
  if (!equals_kword(first->next->text, kCopulaPatternWord)) return;
  treenode *complement = first->bound;
  copy_kword(n->cp, kIdiomCopulaEnding);
  n->POS = sym::ADJ;
  n->kstruct = nullptr;
  copy_field(first->text, "_");
  first->next = nullptr;
  first->bound = nullptr;
  copy_field(complement->particle, "_");
}

void transfer_copula_structure(treenode *node) {
  if (node == nullptr) return;
  make_copula_adjective(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) transfer_copula_structure(c);
}

// The copula structure leaves the meta name "_"; word choice then moves the
// meta list into the Korean word, so by the time negation runs on a parsed
// sentence the "_" is the Korean word and the meta list is gone.
static int has_empty_predicate_word(const treenode *n) {
  if (n->meta != nullptr) return std::strcmp(n->meta->text, "_") == 0;
  return std::strcmp(n->key, "_") == 0;
}

int is_negated_copula(treenode *n) {
  if (n == nullptr || tree_feature(n, sym::NEG) == 0) return 0;
  return has_empty_predicate_word(n) && equals_kword(n->cp, kIdiomCopulaEnding) ? 1 : 0;
}

void copula_negation(treenode *n) {
  if (!is_negated_copula(n)) return;
  transfer_trace("copula_negation at '%s'(%p)\n", n->name, static_cast<void *>(n));
  treenode *complement = find_child_relation(n, sym::SCOMP);
  if (complement == nullptr) return;
  copy_kword(n->key, kNegativeCopula);
  n->POS = sym::ADJ;
  n->kstruct = nullptr;
  n->cp[0] = '\0';
  set_tree_feature(n, sym::NEG, 0);
  // A complement with a particle of its own keeps it inside a noun phrase
  // that takes the negative copula's particle.
  if (!is_empty_particle(complement->particle)) {
    treenode *phrase = make_treenode("_", complement->relation, sym::NOUN, sym::NP);
    add_child(n, sym::SCOMP, phrase);
    MOVE_CHILD(phrase, sym::COMP, complement->relation, complement);
    complement = phrase;
  }
  copy_kword(complement->particle, kNegativeCopulaParticle);
  transfer_trace("----------- after copula negation ------------\n");
  transfer_trace_tree(transfer_root);
}

// A negated predicate whose word ends in the ability 수 있다 ("is not
// available": 사용할 수 있다) denies the ability with its own word, 수 없다;
// 있지 않다 would deny a state. Under a modal that Korean says after the
// negated verb the same holds (없을 것입니다, 없을지도 모릅니다); "cannot" and
// "must not" negate the modal itself and keep their own forms.
// "The file cannot be opened", "This action cannot be undone": a program
// says what nobody can do to the thing, 그 파일을 열 수 없습니다, 실행 취소할
// 수 없습니다; the passive (열릴 수 없다, 찾아질 수 없다) reads as a thing
// unable to come open of itself. The thing stays the object and the doer
// goes unsaid; a passive with its agent ("by him") keeps its shape.
// A predicate that holds its own object (크기를 조정하다, 연결을 끊다) has no
// room for the thing as a second one: "The window cannot be resized" keeps
// its passive, 그 창은 크기가 조정될 수 없습니다, not 그 창을 크기를 조정할 수
// 없다.
static bool predicate_holds_object(const treenode *n) {
  char rest[sizeof n->key], object[16], object2[16];
  copy_field(rest, n->key);
  drop_last_word(rest);
  if (!copy_kword(object, kObjParticle) || !copy_kword(object2, kPassivePred1)) return true;
  return has_suffix(rest, object) || has_suffix(rest, object2);
}

// A verb whose Korean holds the thing it puts on its object (번호를
// 매기다, 이름을 지정하다, 레이블을 붙이다, 영향을 주다) has no room for the
// English object as a second 을: the object is where the held one goes,
// 그 페이지에 번호를 매기십시오, a person the one it is given to (사용자에게
// 동기를 부여하다). Predicates whose held noun is the object's own part or
// property (크기를 조정하다, 이름을 바꾸다, 껍질을 벗기다) would want the
// object with 의 and are not among the verbs of placing listed. A passive
// whose person agent stays the subject is said actively as well ("The file
// was named by the user": 사용자는 파일에 이름을 지정했습니다).
void held_object_place(treenode *n) {
  if (n == nullptr || n->meta != nullptr || n->POS != sym::VERB) return;
  if (tree_feature(n, sym::PASSIV) == 1 && !agent_stays_subject(n)) return;
  treenode *object = find_child_relation(n, sym::OBJ);
  if (object == nullptr || object->particle[0] != '\0' || !is_one_of_codes(object->POS, sym::NOUN, sym::PRON)) return;
  if (std::strchr(n->key, ' ') == nullptr || !predicate_holds_object(n)) return;
  char rest[sizeof n->key], verb[sizeof n->key];
  copy_field(rest, n->key);
  last_word(verb, rest);
  bool placing = false;
  for (const char *stem : kHeldObjectPlacingVerbs) placing |= equals_kword(verb, stem) != 0;
  if (!placing) return;
  transfer_trace("held object place at '%s'(%p)\n", n->name, static_cast<void *>(n));
  copy_kword(object->particle, tree_feature(object, sym::HUMAN) == 1 ? kObj2Particle : kAdjunctParticle2);
}

// 1 when the node is a passive verb under "can" or "could" with no agent
// (subject) and no second object: the shape both steps below make active.
static int agentless_can_passive(treenode *n) {
  if (n->POS != sym::VERB || tree_feature(n, sym::PASSIV) != 1) return 0;
  if (std::strcmp(n->auxverb, "can") != 0 && std::strcmp(n->auxverb, "could") != 0) return 0;
  return find_child_relation(n, sym::SUBJ) == nullptr && find_child_relation(n, sym::OBJ2) == nullptr;
}

// The function word of the object in a sense "VERB A" whose target is
// structured ([(OBJ A/에) 도달하다<VERB>]); null when the sense is another.
static const char *object_slot_particle(const DictSense *sense, const char *verb) {
  const char *head = sense->head;
  if (head == nullptr || sense->item_fword[0] == nullptr) return nullptr;
  if (*head == '^') ++head;
  const std::size_t length = std::strlen(verb);
  if (std::strncmp(head, verb, length) != 0 || std::strcmp(head + length, " A") != 0) return nullptr;
  for (const k_struct *c = sense->item_fword[0]->children; c != nullptr; c = c->next) {
    if (c->func == nullptr || std::strcmp(c->func, "OBJ") != 0) continue;
    if (c->fword != nullptr && c->fword[0] != '\0') return c->fword;
    for (const k_struct *a = c->children; a != nullptr; a = a->next)
      if (a->fword != nullptr && a->fword[0] != '\0') return a->fword;
  }
  return nullptr;
}

// "reach A" (서버에 연결하다), "ask A" (교사에게 묻다): the particle that the
// verb's phrase sense of its object alone gives that object, from the field
// dictionary first. The idiom pass matched that sense in the active clause
// only, so a passive made active would give the object 을. 0 when there is
// no such sense or it gives 을 itself; particle is then untouched.
static int object_alone_particle(const char *verb, char *particle, std::size_t size) {
  const int categories[] = {field_dic_category(field_code, 0), sym::VERB};
  for (int category : categories) {
    const DictEntry *e = category != 0 ? lookup_word_dic(verb, category, nullptr) : nullptr;
    for (const DictSense *s = e != nullptr ? e->senses : nullptr; s != nullptr; s = s->next) {
      const char *fword = object_slot_particle(s, verb);
      if (fword == nullptr) continue;
      if (equals_kword(fword, kObjParticle) || std::strlen(fword) >= size) return 0;
      copy_field(particle, size, fword);
      return 1;
    }
  }
  return 0;
}

// "The file cannot be opened", "Settings that can be changed": what can or
// cannot be done to a thing is said actively with the thing as the object
// (파일을 열 수 없습니다, 변경할 수 있는 설정); the passive (변경될 수 있다)
// reads as a thing that may happen to change by itself.
static int ability_made_active(treenode *n) {
  if (!agentless_can_passive(n) || predicate_holds_object(n)) return 0;
  // Two objects (a phrase that took the object particle) would both stand
  // with 을 once the passive no longer makes one of them the subject.
  int objects = 0;
  treenode *object = nullptr;
  for (treenode *c = n->child; c != nullptr; c = c->next)
    if (c != n && c->relation == sym::OBJ) {
      ++objects;
      object = c;
    }
  if (objects > 1) return 0;
  transfer_trace("ability made active at '%s'(%p)\n", n->name, static_cast<void *>(n));
  set_tree_feature(n, sym::PASSIV, 0);
  if (object != nullptr && is_empty_particle(object->particle)) {
    object_alone_particle(n->name, object->particle, sizeof object->particle);
    // A person is reached with 에게, as Korean marks every person a deed
    // goes to (사용자에게 연락할 수 없었습니다); 에 is for places and things.
    if (tree_feature(object, sym::HUMAN) == 1 && equals_kword(object->particle, kAdjunctParticle2))
      copy_kword(object->particle, kObj2Particle);
  }
  return 1;
}

// The tree keeps the stems of predicates (있, 찾), the literals their
// citation forms (있다, 찾다): the literal less its ending. 0 when it does
// not fit or has no ending, and out is then not to be used.
static int predicate_stem(char *out, std::size_t size, const char *literal) {
  return copy_kword(out, size, literal) && cut_kword_suffix(out, kPredicateEnding);
}

// "The file can be found in the folder", "More information can be found
// here": where one can find a thing is said actively with the thing as the
// topic, 그 파일은 그 폴더에서 찾을 수 있습니다; the passive (발견될 수 있다)
// reads as a thing that may happen to be discovered. The topic stands
// first, where the subject stands; a question asks about finding the thing
// and keeps it the object (그 파일을 찾을 수 있습니까?). So does a person:
// 그는 찾을 수 있습니다 would make him the finder (그를 찾을 수 있습니다).
static int findable_made_active(treenode *n) {
  if (std::strcmp(n->name, "find") != 0 || !agentless_can_passive(n)) return 0;
  treenode *thing = find_child_relation(n, sym::OBJ);
  if (thing == nullptr) return 0;
  char discover[32], find[32], topic[16];
  if (!predicate_stem(discover, sizeof discover, kFoundPassiveActive) || !predicate_stem(find, sizeof find, kFindActive))
    return 0;
  if (std::strcmp(n->key, discover) != 0 || !copy_kword(topic, kTopicParticle)) return 0;
  copy_field(n->key, find);
  if (n->relation != sym::QUES && tree_feature(thing, sym::HUMAN) != 1) {
    copy_field(thing->particle, topic);
    thing->relation = sym::SUBJ;
  }
  transfer_trace("findable made active at '%s'(%p)\n", n->name, static_cast<void *>(n));
  set_tree_feature(n, sym::PASSIV, 0);
  return 1;
}

void ability_negation(treenode *n) {
  static const char *const kModals[] = {"", "will", "would", "may", "might", "should"};
  if (n == nullptr || n->meta != nullptr) return;
  if (tree_feature(n, sym::NEG) != 1) {
    // "Not all files can be opened" denies the ability as "cannot" does:
    // 모든 파일을 열 수 있는 것은 아니다.
    if (tree_feature(n, sym::PARTNEG) == 1 && ability_made_active(n)) return;
    if (findable_made_active(n)) return;
    // "could be changed" may say what was possible or what might be; only
    // the present ability is the plain active one. A verb whose Korean is a
    // causative in 시키다 (손상시키다) names a harm that befalls the thing:
    // "The file can be damaged" says what may happen to it (손상될 수
    // 있습니다), not what one is able to do (손상시킬 수 있습니다).
    if (std::strcmp(n->auxverb, "can") == 0 && !ends_with_kword(n->key, kCausativeEnding)) ability_made_active(n);
    return;
  }
  if (ability_made_active(n)) return;
  int modal = 0;
  for (const char *m : kModals) modal |= std::strcmp(n->auxverb, m) == 0;
  if (!modal) return;
  char noun[16], existence[16], nonexistence[16];
  if (!copy_kword(noun, kIdiomAbilityNoun) || !predicate_stem(existence, sizeof existence, kIdiomExistence) ||
      !predicate_stem(nonexistence, sizeof nonexistence, kIdiomNonExistence))
    return;
  char ability[40];
  if (!format_field(ability, sizeof ability, " %s %s", noun, existence) || !has_suffix(n->key, ability)) return;
  char word[sizeof n->key];
  const std::size_t stem = std::strlen(n->key) - std::strlen(existence);
  if (!format_field(word, sizeof word, "%.*s%s", static_cast<int>(stem), n->key, nonexistence)) return;
  transfer_trace("ability_negation at '%s'(%p)\n", n->name, static_cast<void *>(n));
  copy_field(n->key, word);
  set_tree_feature(n, sym::NEG, 0);
}

void transfer_copula_negation(treenode *node) {
  if (node == nullptr) return;
  copula_negation(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) transfer_copula_negation(c);
}

}  // namespace vorlam
