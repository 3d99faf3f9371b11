// The repairs that change one node in place: its part of speech, relation,
// features, function word, copula or Korean word. They run in the order of
// repair_illformed_structure.
#include <strings.h>

#include <cstring>
#include <initializer_list>
#include <iterator>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/parser/pattern.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/numerals.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

void repair_copula_adjective(treenode *n) {
  if (n->POS != sym::ADJ || !equals_kword(n->key, kIdiomCopulaEnding)) return;
  if (std::strcmp(n->name, "this") == 0) {
    n->POS = sym::DET;
    return;
  }
  copy_kword(n->cp, kIdiomCopulaEnding);
  copy_field(n->key, "_");
}

// The held verb's deed in the state it leaves: 누르고 있다 becomes 누르다,
// which takes 은 상태에서 (누른 상태에서). The state lasts by itself: an
// English progressive ("while you are holding down Shift") would put its
// 고 있 back before 은 (누르고 있은 상태에서).
static void make_held_state(treenode *n) {
  char held[32], plain[8];
  copy_kword(held, kHeldStateVerbEnding);
  copy_kword(plain, kPredicateEnding);
  replace_suffix(n->key, held, plain);
  copy_kword(n->particle, kPredicateConnectiveWhileHeld);
  set_tree_feature(n, sym::PROGRESS, 0);
}

void swap_cmods_particle(treenode *n) {
  if (n->relation != sym::CMODS || n->particle[0] == '\0') return;
  if (match_category(n->POS, sym::NP)) {
    if (equals_kword(n->particle, kPredicateConnective)) copy_kword(n->particle, kCoordAnd);
  } else if (match_category(n->POS, sym::VP) && equals_kword(n->particle, kCoordAnd)) {
    copy_kword(n->particle, kPredicateConnective);
  }
  // A verb that holds a state ("hold down Shift, and then click") lasts
  // while the next is done: 누른 상태에서 클릭하십시오, where 누르고 있은
  // 다음 is no Korean and 누르고 있고 reads as two acts.
  if (match_category(n->POS, sym::VP) && ends_with_kword(n->key, kHeldStateVerbEnding) &&
      is_one_of_kwords(n->particle, kPredicateConnective, kPredicateConnectiveThen))
    make_held_state(n);
}

// "Hold down Shift while you click the objects": the key is held through
// the click. Korean instructions make the click the command and the held
// key its state (Shift 키를 누른 상태에서 개체를 클릭하십시오); read
// as written, holding became the command and the click its time (개체를
// 클릭하는 동안 Shift 키를 누르고 있으십시오). The clause takes the command's
// place and its other words (an aim, an adverb); the held key goes under it.
// Returns the node that now stands where the command stood. A prohibition
// ("Do not hold down Ctrl while you drag") stays one: made over, it would
// tell the reader to drag (Ctrl 키를 누르지 않은 상태에서 끄십시오).
treenode *make_deed_while_held(treenode *hold) {
  if (hold->relation != sym::IMPR || !ends_with_kword(hold->key, kHeldStateVerbEnding) ||
      tree_feature(hold, sym::NEG) == 1)
    return hold;
  treenode *deed = nullptr;
  for (treenode *c = hold->child; c != nullptr; c = c->next)
    if (c != hold && c->relation == sym::ADVCL && c->POS == sym::VERB && c->DINDEX > hold->DINDEX &&
        (std::strcmp(c->etext, "while") == 0 || std::strcmp(c->etext, "when") == 0))
      deed = c;
  if (deed == nullptr) return hold;
  treenode *doer = find_child_relation(deed, sym::SUBJ);
  if (doer != nullptr && std::strcmp(doer->name, "you") != 0) return hold;
  if (doer != nullptr) delete_child(deed, doer);
  delete_child(hold, deed);
  take_place(hold, deed);
  // In their order, and before the held key: an aim still opens the
  // sentence (정사각형을 그리려면 Shift 키를 누른 상태에서 끄십시오).
  treenode *last_moved = nullptr;
  for (treenode *c = hold->child; c != nullptr;) {
    treenode *following = c->next;
    if (c != hold && c->relation != sym::OBJ) {
      const int relation = c->relation;
      delete_child(hold, c);
      insert_children_after(deed, last_moved, relation, c);
      last_moved = c;
    }
    c = following;
  }
  deed->relation = sym::IMPR;
  deed->particle[0] = '\0';
  insert_children_after(deed, last_moved, sym::ADVCL, hold);
  make_held_state(hold);
  return deed;
}

// "Drag the frame while holding down Ctrl": Korean instructions give the
// deed the key's state (Ctrl 키를 누른 상태에서 프레임을 끄십시오), as when
// the holding is the command; 누르고 있는 동안 reads as a span of time that
// the holding fills. Someone else's holding ("while the user holds down
// Ctrl") and a key not held keep their time.
void hold_through_deed(treenode *n) {
  if (n->relation != sym::ADVCL || std::strcmp(n->etext, "while") != 0 ||
      !ends_with_kword(n->key, kHeldStateVerbEnding) || tree_feature(n, sym::NEG) == 1)
    return;
  const treenode *doer = find_child_relation(n, sym::SUBJ);
  if (doer != nullptr && std::strcmp(doer->name, "you") != 0) return;
  make_held_state(n);
}

// "Sets all pictures to be hidden": the state a setting gives its object is
// said of the object, which becomes the subject of the -도록 clause (모든
// 그림이 숨겨지도록 설정합니다). Left as the setting's object it reads as the
// thing set, after a clause with no one in it (숨겨지도록 모든 그림을
// 설정합니다).
void make_object_subject_of_state(treenode *verb) {
  for (treenode *state = verb->child; state != nullptr; state = state->next) {
    if (state == verb || state->CAT != sym::INFCL || std::strcmp(state->name, "be") != 0 ||
        !equals_kword(state->particle, kPurposeSettingEnding) || find_child_relation(state, sym::SUBJ) != nullptr)
      continue;
    treenode *object = find_child_relation(verb, sym::OBJ);
    if (object == nullptr || object == verb || object->DINDEX > state->DINDEX) return;
    delete_child(verb, object);
    insert_children_after(state, nullptr, sym::SUBJ, object);
    return;
  }
}

void possessive_pronoun_base(char *out, std::size_t size, const char *kword) {
  out[0] = '\0';
  for (const auto &row : kPossessiveBases)
    if (equals_kword(kword, row[0])) {
      copy_kword(out, size, row[1]);
      return;
    }
}

// 1 when the KS C 5601 text from `s` is a sequence of number words.
static int is_number_word_run(const char *s) {
  if (*s == '\0') return 1;
  for (const NumberWord *w = korean_numbers; w->value >= 0; ++w) {
    std::size_t n = std::strlen(w->word);
    if (n > 0 && std::strncmp(s, w->word, n) == 0 && is_number_word_run(s + n)) return 1;
  }
  std::size_t n = std::strlen(kNative50Variant);
  return std::strncmp(s, kNative50Variant, n) == 0 && is_number_word_run(s + n);
}

int is_korean_number_stem(const char *stem) {
  if (stem[0] == '\0') return 0;
  char ksc[128];
  convert_korean_code(ksc, "-sk", stem);
  return is_number_word_run(ksc);
}

// A meaning that ends in an adverbial particle (정식으로): the word becomes
// a noun that takes the particle. A word the generation dictionary knows as
// a noun whole (경로, 도로, 회로), or a compound ending in one (파일 경로),
// only ends in the same letters: splitting it would leave half a word with
// a particle (경으로). So does a noun that is
// its verb's subject (증식로, 핵융합로, compounds the dictionary lacks):
// Korean never marks a subject with 로, and the split would lose it. An
// object may be a meaning with its particle (무료로 주다).
static int repair_adjunct_ending(treenode *n, const char *ending) {
  char e[32];
  copy_kword(e, ending);
  if (e[0] == '\0' || !has_suffix(n->key, e)) return 0;
  if (is_in_kgen_dic(n->key, sym::NOUN)) return 0;
  char head[sizeof n->key];
  last_word(head, n->key);
  if (is_in_kgen_dic(head, sym::NOUN)) return 0;
  if (n->POS == sym::NOUN && n->relation == sym::SUBJ) return 0;
  n->POS = sym::NOUN;
  n->relation = sym::ADJUNCT;
  replace_suffix(n->key, e, "");
  copy_kword(n->particle, kAdjunctEnding);
  return 1;
}

void repair_possessive(treenode *n) {
  if (gen_trace_on)
    transfer_trace("repair_possessive '%s'(%s)\n", trace_text(n->key).c_str(), symbol_name(n->POS));
  if (repair_adjunct_ending(n, kAdjunctEndingLong) || repair_adjunct_ending(n, kAdjunctEnding)) return;
  if (n->POS != sym::ADJ) return;
  char genitive[32], copula[32];
  copy_kword(genitive, kGenitive);
  copy_kword(copula, kIdiomCopulaEnding);
  if (n->particle[0] != '\0') {
    replace_suffix(n->key, genitive, copula);
    return;
  }
  char base[32];
  possessive_pronoun_base(base, sizeof base, n->key);
  if (base[0] != '\0' && n->parent != nullptr) {
    n->POS = sym::PRON;
    copy_field(n->key, base);
    copy_field(n->particle, genitive);
    n->relation = sym::POSS;
    return;
  }
  if (!has_suffix(n->key, genitive)) return;
  char stem[32];
  copy_field(stem, n->key);
  replace_suffix(stem, genitive, "");
  if (is_korean_number_stem(stem)) return;
  if (n->parent == nullptr || equals_kword(n->parent->key, kClauseHeadNoun)) return;
  if (is_in_kgen_dic(stem, sym::NOUN)) {
    n->POS = sym::NOUN;
    copy_field(n->key, stem);
    if (n->next == nullptr && n->prev != nullptr && n->prev->POS == sym::DET) {
      n->relation = sym::NMODS;
    } else {
      copy_field(n->particle, genitive);
      n->relation = sym::NPOSS;
    }
  } else if (is_in_kgen_dic(stem, sym::PRON)) {
    n->POS = sym::PRON;
    copy_field(n->key, stem);
    copy_field(n->particle, genitive);
    n->relation = sym::NPOSS;
  }
}

void set_default_features(treenode *n) {
  set_tree_feature(n, sym::WH, tree_feature(n, sym::QUESFLAG));
  for (int code : {sym::NEG, sym::PASSIV, sym::CAUSATIVE, sym::ERGATIVE, sym::QUOTED})
    if (tree_feature(n, code) == 0) set_tree_feature(n, code, 2);
}

void repair_word_class(treenode *n) {
  const char *first_base = kPossessiveBases[0][1], *fifth_base = kPossessiveBases[4][1];
  if (n->POS == sym::ADJ && std::strcmp(n->name, "that") == 0 && equals_kword(n->key, fifth_base)) {
    n->POS = sym::DET;
    return;
  }
  if (n->POS == sym::PRON && n->relation == sym::NMODS && is_one_of_kwords(n->key, first_base, fifth_base) &&
      n->parent != nullptr && match_category(n->parent->POS, sym::NP)) {
    n->relation = sym::POSS;
    copy_kword(n->particle, kGenitive);
    return;
  }
  if (n->POS == sym::NOUN && (ends_with_kword(n->key, kNounAsVerbEnding) ||
                              (tree_feature(n, sym::PRESPFORM) == 1 && ends_with_kword(n->key, kGerundAsVerbEnding)))) {
    n->POS = sym::VERB;
    n->CAT = sym::VP;
    copy_kword(n->complz, kComplzWithoutSubject);
  }
}

void pass_any_negation(treenode *n) {
  if (tree_feature(n, sym::NEG) != 1 || std::strcmp(n->name, "any") != 0) return;
  treenode *verb = get_main_verb(n);
  if (verb != nullptr) set_tree_feature(verb, sym::NEG, 1);
}

int parent_is_predicate(const treenode *n) {
  return n->parent == nullptr || is_one_of_codes(n->parent->POS, sym::VERB, sym::ADJ, sym::CS) ? 1 : 0;
}

// The relation and, for an empty function word, the ending of a clause.
static void set_clause(treenode *n, int relation, const char *ending) {
  n->relation = relation;
  if (n->particle[0] == '\0') copy_kword(n->particle, ending);
}

static void make_past(treenode *n) {
  set_tree_feature(n, sym::PRES, 0);
  set_tree_feature(n, sym::PAST, 1);
}

// The node's Korean predicate without the ending of its dictionary form:
// the key holds either (사용하다, 사용하) depending on how far transfer went.
static void predicate_stem(const treenode *n, char (&stem)[sizeof(treenode::key)]) {
  copy_field(stem, n->key);
  cut_kword_suffix(stem, kPredicateEnding);
}

// 여 after the stem 하 (사용하여). A deed not done is one left out, 고
// after the negation (저장하지 않고 닫다): 어 would read as its cause
// (저장하지 않아), and 하 is no longer the last stem (never 않여).
const char *participle_clause_ending(const treenode *n) {
  if (tree_feature(n, sym::NEG) == 1) return kPredicateConnective;
  // A past participle ("started by the command") is passive: generation
  // turns 시작하 into 시작되, which takes 어 (시작되어), never 여.
  if (tree_feature(n, sym::PASTPFORM) != 0 || tree_feature(n, sym::PASSIV) == 1) return kParticipleClauseEnding;
  char stem[sizeof n->key];
  predicate_stem(n, stem);
  return ends_with_kword(stem, kParticipleHaStem) ? kParticipleClauseEndingHa : kParticipleClauseEnding;
}

// "depending on the type" as a participle is the set phrase 유형에 따라,
// which says what the deed or the thing follows; the predicate of "depend
// on" (따라 다르다) would add a second "differ" (따라 달라 다릅니다).
static int is_depending_on(const treenode *n) {
  char stem[sizeof n->key];
  predicate_stem(n, stem);
  return tree_feature(n, sym::PRESPFORM) == 1 && n->particle[0] == '\0' && equals_kword(stem, kDependOnStem);
}

// 1 when the last word of the node's Korean predicate is an adjective and
// no verb (다르다 of "differing", 없다 of "lacking"): its
// modifying form is 다른, not 다르는.
static int predicate_is_adjective_only(const treenode *n) {
  char stem[sizeof n->key];
  predicate_stem(n, stem);
  const char *blank = std::strrchr(stem, ' ');
  const char *last = blank != nullptr ? blank + 1 : stem;
  return last[0] != '\0' && is_in_kgen_dic(last, sym::ADJ) && !is_in_kgen_dic(last, sym::VERB);
}

// "text typed afterwards": a past participle whose deed comes later is
// still to be done (나중에 입력될 텍스트).
static int done_later(const treenode *n) {
  if (tree_feature(n, sym::PASTPFORM) == 0) return 0;
  for (const treenode *c = n->child; c != nullptr; c = c->next)
    if (c != n && (std::strcmp(c->name, "afterwards") == 0 || std::strcmp(c->name, "later") == 0)) return 1;
  return 0;
}

// "is changed by moving the bar": the parse made the deed after "by" the
// doer of the passive, which would read 이동하는 것에 의해; it is the means.
static void make_by_deed_means(treenode *verb) {
  if (tree_feature(verb, sym::PASSIV) != 1) return;
  treenode *deed = find_child_relation(verb, sym::SUBJ);
  if (deed == nullptr || deed->POS != sym::VERB || tree_feature(deed, sym::PRESPFORM) != 1) return;
  if (std::strcmp(deed->etext, "by") != 0) return;
  deed->relation = sym::ADJUNCT;
  copy_kword(deed->particle, kByDeedEnding);
}

// "By double-clicking a tool, you can use it": the deed after "by" is how
// the rest is done, which instructions say with the participle ending
// (도구를 두 번 클릭하여 사용할 수 있습니다); 음으로써 reads as a formal
// "by means of" that no help text uses.
static void means_as_participle(treenode *deed) {
  if (deed->POS != sym::VERB || std::strcmp(deed->etext, "by") != 0 || !equals_kword(deed->particle, kByDeedEnding))
    return;
  copy_kword(deed->particle, participle_clause_ending(deed));
}

// A participle of "use" that the parse hung on a noun of the predicate
// ("change the order using the buttons", "create a key using an index") says
// how the deed is done: it goes to the predicate (버튼을 사용하여 순서를
// 변경하다), not onto the noun as what the noun does. A noun before the
// predicate keeps it, a subject's ("a report using the data is ready") or
// a setting's ("on systems using GNOME, the option ..."), and so does a
// person as the object, who is seen using the thing ("found a man using
// the computer").
void shape_means_clauses(treenode *verb) {
  // The walk reaches a deed after its predicate, whose passive may just
  // have given it the ending.
  means_as_participle(verb);
  if (verb->POS != sym::VERB && verb->POS != sym::ADJ) return;
  make_by_deed_means(verb);
  for (treenode *noun = verb->child; noun != nullptr; noun = noun->next) {
    if (noun == verb || noun->POS != sym::NOUN || noun->relation == sym::SUBJ || noun->DINDEX < verb->DINDEX)
      continue;
    if (noun->relation == sym::OBJ && (tree_feature(noun, sym::HUMAN) == 1 || tree_feature(noun, sym::ANIM) == 1))
      continue;
    for (treenode *p = noun->child; p != nullptr;) {
      treenode *following = p->next;
      if (p != noun && p->relation == sym::PARTCL && p->POS == sym::VERB && std::strcmp(p->name, "use") == 0 &&
          tree_feature(p, sym::PRESPFORM) == 1 && p->DINDEX > noun->DINDEX) {
        delete_child(noun, p);
        add_child(verb, sym::PARTCL, p);
      }
      p = following;
    }
  }
}

// A participle right after a verb that takes the deed itself: "try doing"
// tries it out (사용해 보다); "consider doing", "avoid doing" take it as
// their object (사용하는 것을 고려하다), as do "stop", "finish" and
// "prevent", not as a deed done meanwhile.
void shape_gerund_complement(treenode *verb) {
  // The parse left "stop" and "finish" without an object, so they came out
  // intransitive (멈추다, 끝나다: 입력하는 것을 끝나다); with the deed as
  // object they are the transitive 중지하다, 마치다.
  static constexpr struct {
    const char *name, *transitive;
  } kDeedObjectVerbs[] = {
      {"consider", nullptr}, {"avoid", nullptr}, {"stop", kStopDeedVerb}, {"finish", kFinishDeedVerb},
      {"prevent", nullptr}};
  if (verb->POS != sym::VERB) return;
  int try_out = std::strcmp(verb->name, "try") == 0;
  const char *transitive = nullptr;
  int takes_object = 0;
  for (const auto &w : kDeedObjectVerbs)
    if (std::strcmp(verb->name, w.name) == 0) {
      takes_object = 1;
      transitive = w.transitive;
    }
  if (!try_out && !takes_object) return;
  if (find_child_relation(verb, sym::OBJ) != nullptr) return;
  for (treenode *p = verb->child; p != nullptr; p = p->next) {
    if (p == verb || p->relation != sym::PARTCL || p->POS != sym::VERB || p->DINDEX <= verb->DINDEX) continue;
    if (tree_feature(p, sym::PRESPFORM) != 1 || p->particle[0] != '\0') continue;
    if (try_out) {
      p->relation = sym::ADVCL;
      copy_kword(p->particle, kParticipleClauseEnding);
      copy_kword(verb->key, kTryOutVerb);
    } else {
      p->relation = sym::OBJ;
      if (transitive != nullptr) copy_kword(verb->key, transitive);
    }
    return;
  }
}

void repair_relation(treenode *n) {
  treenode *parent = n->parent;
  switch (n->relation) {
    case sym::PASTP:
      n->relation = parent_is_predicate(n) ? sym::ADVCL : sym::RELCL;
      make_past(n);
      break;
    case sym::ADJUNCT:
      if (n->POS == sym::ADV) {
        n->relation = sym::MODS;
      } else if (n->POS == sym::VERB || n->POS == sym::ADJ) {
        if (n->particle[0] == '\0' && parent != nullptr && (parent->POS == sym::NOUN || parent->POS == sym::PRON))
          n->relation = sym::RELCL;
      } else if (equals_kword(n->particle, kGenitive)) {
        n->relation = sym::POSS;
      }
      break;
    case sym::SCOMP:
      n->relation = sym::COMP;
      break;
    case sym::TOINF:
      if (!match_category(n->POS, sym::VP) || parent == nullptr) break;
      if (match_category(parent->POS, sym::VP))
        set_clause(n, sym::ADJUNCT, kPurposeInfinitiveEnding);
      else
        set_clause(n, sym::RELCL, kRelativeInfinitiveEnding);
      break;
    case sym::PARTCL:
      if (is_depending_on(n)) {
        copy_kword(n->key, kFollowingStem);
        set_clause(n, sym::ADVCL, kParticipleClauseEnding);
        set_tree_feature(n, sym::PRES, 1);
        break;
      }
      // Under a noun the participle is a relative clause whose tense gives
      // its ending (색인을 사용하는 키); the infinitive's ㄹ would make it a
      // deed still to come (사용할 키).
      if (n->particle[0] == '\0' && tree_feature(n, sym::PASTPFORM) == 0 && predicate_is_adjective_only(n))
        n->POS = sym::ADJ;
      if (parent_is_predicate(n))
        set_clause(n, sym::ADVCL, participle_clause_ending(n));
      else if (done_later(n))
        set_clause(n, sym::RELCL, kRelativeInfinitiveEnding);
      else
        n->relation = sym::RELCL;
      // The connective 어 takes no tense of its own (쓰여, never 쓰였어):
      // a past participle of a predicate is told by the predicate's tense.
      if (tree_feature(n, sym::PASTPFORM) != 0 && n->relation != sym::ADVCL) {
        make_past(n);
      } else {
        set_tree_feature(n, sym::PRES, 1);
        set_tree_feature(n, sym::PAST, 0);
      }
      break;
    case sym::RELCL:
      if (parent == nullptr) break;
      if (equals_kword(parent->key, kClauseHeadNoun) && parent->name[0] == '\0') {
        n->relation = sym::COMPCL;
      } else if (n->EFWORD != nullptr && std::strcmp(n->EFWORD->text, "that") == 0 &&
                 (std::strcmp(parent->name, "fact") == 0 || std::strcmp(parent->name, "news") == 0)) {
        n->relation = sym::COMPCL;
      }
      break;
    case sym::VMODS:
      if ((n->POS == sym::ADJ || n->POS == sym::VERB) && tree_feature(n, sym::PASTPFORM) != 0) make_past(n);
      break;
    default:
      break;
  }
}

void repair_clause_particles(treenode *n) {
  int predicate = n->POS == sym::VERB || n->POS == sym::ADJ;
  if (n->particle[0] == '\0') {
    if (predicate && n->relation == sym::ADVCL) copy_kword(n->particle, kAdvclEnding2);
  } else if (predicate && n->relation == sym::OBJ && tree_feature(n, sym::QUESFLAG) == 1 &&
             equals_kword(n->particle, kQuotativeEnding)) {
    copy_kword(n->particle, kComplzWhClause);
  }
  if (n->relation == sym::CMODS && n->particle[0] == '\0') n->comma = 1;
}

int is_infinitive_verb_word(const char *kword) {
  for (const char *verb : kUntensedVerbs)
    if (equals_kword(kword, verb)) return 1;
  return 0;
}

void set_default_tense(treenode *n) {
  if (n->POS != sym::VERB && n->POS != sym::ADJ) return;
  if (n->POS == sym::VERB && n->child != nullptr && n->child->next == nullptr && is_infinitive_verb_word(n->key))
    set_tree_feature(n, sym::INFIN, 1);
  if (n->relation == sym::CMODS && n->parent != nullptr && tree_feature(n, sym::PRES) == 1 &&
      tree_feature(n, sym::PAST) == 1 && tree_feature(n->parent, sym::PRES) == 1)
    set_tree_feature(n, sym::PAST, 2);
  if (tree_feature(n, sym::PRES) == 0 && tree_feature(n, sym::PAST) == 0 && tree_feature(n, sym::FUTURE) == 0)
    set_tree_feature(n, sym::INFIN, 1);
}

// "Do it like this": the "it" of "do" stands for nothing named but the act
// that the manner describes, so Korean says only how to do (이렇게 하다,
// not 이렇게 그것을 하다). The manner goes to the verb in the object's place.
static void do_it_as_done_so(treenode *manner) {
  treenode *it = manner->parent;
  treenode *verb = it->parent;
  if (strcasecmp(it->name, "it") != 0 || it->relation != sym::OBJ || verb == nullptr || verb->POS != sym::VERB ||
      strcasecmp(verb->name, "do") != 0)
    return;
  // An "it" with more under it than the manner ("Do it like this to save
  // time", the purpose hung on it) keeps its words: deleting it would lose them.
  for (const treenode *c = it->child; c != nullptr; c = c->next)
    if (c != it && c != manner) return;
  MOVE_CHILD(verb, manner->relation, manner->relation, manner);
  delete_child(verb, it);
}

void repair_like_demonstrative(treenode *n) {
  if (n->POS != sym::PRON || n->parent == nullptr || std::strcmp(eword(n), "like") != 0) return;
  for (const treenode *c = n->child; c != nullptr; c = c->next)
    if (c != n) return;
  const int near = strcasecmp(n->name, "this") == 0;
  if (!near && strcasecmp(n->name, "that") != 0) return;
  // Under a noun, or a pronoun of things ("something like this"), the phrase
  // says what kind of thing it is (이런 집, 이런 무언가); under a verb, or a
  // personal pronoun that the parse hung it on ("Do it like this"), it says
  // how (이렇게 하다). Under an adjective the phrase is what "be like" made
  // of it (이것과 같다).
  static const char *const kPersonal[] = {"it", "them", "him", "her", "me", "us", "you"};
  const int parent_pos = n->parent->POS;
  const int personal = parent_pos == sym::PRON && word_in_table(n->parent->name, kPersonal, static_cast<int>(std::size(kPersonal)));
  if (parent_pos == sym::NOUN || (parent_pos == sym::PRON && !personal)) {
    copy_kword(n->key, near ? kLikeThisDeterminer : kLikeThatDeterminer);
    n->POS = sym::DET;
  } else if (parent_pos == sym::VERB || personal) {
    copy_kword(n->key, near ? kLikeThisAdverb : kLikeThatAdverb);
    n->POS = sym::ADV;
    do_it_as_done_so(n);
  } else {
    return;
  }
  n->particle[0] = '\0';
}

void repair_genitive_adjective(treenode *n) {
  if (n->POS != sym::ADJ || !ends_with_kword(n->key, kGenitive)) return;
  if (n->particle[0] == '\0' && tree_feature(n, sym::AFFIXED) != 1) {
    n->POS = sym::DET;
    return;
  }
  char genitive[32], copula[32];
  copy_kword(genitive, kGenitive);
  copy_kword(copula, kIdiomCopulaEnding);
  replace_suffix(n->key, genitive, copula);
}

}  // namespace vorlam
