// The Korean meaning of each word head of the English tree: verbs,
// adjectives, adverbs and conjunctions, then nouns and pronouns.
#include <cctype>
#include <cstring>
#include <strings.h>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/grammar/rule_helpers.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/hierarchy.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"
#include "engine/parser/rules.h"
#include "engine/transfer/conj_translation.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/meanings.h"
#include "engine/transfer/noun_words.h"
#include "engine/transfer/postparse.h"
#include "engine/transfer/syllables.h"
#include "engine/transfer/word_choice.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

constexpr char kDefaultMeaning[] = "DEFAULT_MEANING";  // the lookups know no specific meaning
constexpr char kDeleteMeaning[] = "VOF-DELETE";        // the word is to leave the tree
constexpr int kMeaningBare = 8;        // meaning_mark: the English word stands as meaning

bool empty_or_default(const char *m) { return m[0] == '\0' || std::strcmp(m, kDefaultMeaning) == 0; }

void prefix_with(char *meaning, std::size_t size, const char *word) {
  char text[kMeaningSize];
  copy_field(text, word);
  append_whole_chars(text, " ");
  append_whole_chars(text, meaning);
  copy_field(meaning, size, text);
}

// "a little money": before a noun of what is measured, not counted, "a
// little" is an amount (약간의 돈); before a thing it is its size (작은 소년).
// English marks no such noun, so the amounts a text speaks of are listed.
bool little_amount(const ParseNode *node) {
  static const char *const kMeasured[] = {
      "money",  "time",   "water",  "help",     "information", "space",  "memory",   "data",  "food",
      "milk",   "coffee", "tea",    "sugar",    "salt",        "luck",   "patience", "effort", "experience",
      "work",   "knowledge", "advice", "practice", "energy",   "power",  "rain",     "snow",  "air",
      "attention", "noise", "hope",  "progress", "research",    "bread",  "rice",     "oil",   "traffic"};
  const ParseNode *noun = node->PARENT;
  return std::strcmp(node->EPRED, "little") == 0 && node->FUNC == sym::AMODS && noun != nullptr &&
         noun->POS == sym::NOUN && test_indic(noun, sym::INDEF) && !test_indic(noun, sym::PLUR) &&
         in_list(noun->EPRED, kMeasured, static_cast<int>(sizeof kMeasured / sizeof kMeasured[0]));
}

// The node the parser made to join two sentences, which has no word of its
// own.
static bool is_sentence_join(const ParseNode *node) {
  return node != nullptr && std::strcmp(node->EPRED, "multi_sentence") == 0;
}

bool is_multi_sentence() { return is_sentence_join(postparse_root); }

namespace {

// The reader, or the reader with us, is asked to act: the verb of a command
// without a subject, or the verb a proposal ("let us begin") hangs.
int addressed_action(const ParseNode *node) {
  if (node->FUNC == sym::IMPR) return !has_child_role(node, sym::SUBJ);
  return node->FUNC == sym::TOINF && node->PARENT != nullptr && test_indic(node->PARENT, sym::M_SUGST);
}

// A person or an animal as the subject does the verb; a thing has it happen
// to it ("The meeting started." 시작되었다).
int done_by_living_subject(const ParseNode *node) {
  return !test_indic(node, sym::PASSIV) && human_or_animal(get_child_role(node, sym::SUBJ));
}

// An infinitive without a subject of its own is done by its verb's living
// object ("asked me to continue"), else by the one its verb is asked of
// ("To continue, click Next", "Click OK to continue") or, with no object
// that could be the doer, said of ("If you want to continue" 계속하고
// 싶으면). A thing as the object of a statement may be the doer itself
// ("wants the process to continue"), so it keeps the happening.
int infinitive_done_by_living_doer(const ParseNode *node) {
  if (node->FUNC != sym::TOINF || test_indic(node, sym::PASSIV) || has_child_role(node, sym::SUBJ)) return 0;
  const ParseNode *verb = node->PARENT;
  if (verb == nullptr || verb->POS != sym::VERB) return 0;
  const ParseNode *object = get_child_role(verb, sym::OBJ);
  if (human_or_animal(object) || addressed_action(verb)) return 1;
  return object == nullptr && done_by_living_subject(verb);
}

// A verb without an object whose meaning then is a happening (시작되다,
// 계속되다) where its meaning with one is the doing of the same word
// (시작하다, 계속하다): asked of a person, or said of one, it is the doing
// ("Begin." 시작하십시오, "Let us begin." 시작합시다, "We started." 시작했다,
// not 시작되십시오, 시작되었다), and so is an infinitive such a person does.
void doing_for_addressed_action(const ParseNode *node, char *meaning, std::size_t size) {
  if (!addressed_action(node) && !done_by_living_subject(node) && !infinitive_done_by_living_doer(node)) return;
  if (has_child_role(node, sym::OBJ)) return;
  const DictEntry *e = find_cached_meaning(node->EPRED, sym::VERB, 0);
  if (e == nullptr || e->text1 == nullptr) return;
  char doing[kMeaningSize] = "";
  copy_before_angle(doing, sizeof doing, e->text1);
  char happening_form[kKoreanWorkSize], doing_form[kKoreanWorkSize], ending[kKoreanWorkSize], other[kKoreanWorkSize];
  kcode_ns(meaning, happening_form);
  kcode_ns(doing, doing_form);
  if (!ends_with_kword(happening_form, kHappeningVerbEnding) || !ends_with_kword(doing_form, kDoingVerbEnding)) return;
  if (!copy_kword(ending, kHappeningVerbEnding) || !copy_kword(other, kDoingVerbEnding)) return;
  const std::size_t stem = std::strlen(happening_form) - std::strlen(ending);
  if (stem == 0 || std::strlen(doing_form) - std::strlen(other) != stem ||
      std::memcmp(happening_form, doing_form, stem) != 0)
    return;
  copy_field(meaning, size, doing);
}

// "The file remains open", "He stayed silent": the state goes on, so the
// adjective is the predicate as after "be", with 계속 before it (계속 열려
// 있다, 계속 조용했다), not 남다 of what is left over or 머무르다 of a
// stay somewhere. 0 when the verb has no adjective to keep (remain a
// mystery, stay at home).
int keeps_a_state(ParseNode *node) {
  if (std::strcmp(node->EPRED, "remain") != 0 && std::strcmp(node->EPRED, "stay") != 0) return 0;
  if (has_child_role(node, sym::OBJ)) return 0;
  ParseNode *state = get_child_role(node, sym::SCOMP);
  if (state == nullptr || state->POS != sym::ADJ || state->CAT != sym::AJP) return 0;
  choose_copula_meaning(node);
  if (node->POS != sym::ADJ) {
    // No predicate of the adjective ("fixed" 고정, "current" 현재): the
    // state is named and kept (고정 상태로 유지되다); 남다 would say it is
    // what is left.
    char meaning[kMeaningSize] = "";
    choose_adjective_meaning(state, state->variant, meaning, sizeof meaning);
    if (meaning[0] == '\0') cached_adjective_meaning(state, meaning, sizeof meaning);
    if (meaning[0] == '\0') return 0;
    set_node_meaning(state, meaning, 1);
    state->meaning_mark = kMeaningFinal;
    state->POS = sym::NOUN;
    apply_choice(node, "keeps_a_state", "remain + adjective naming a state", kExprNamedStateKept);
    return 1;
  }
  add_adverb_for(node, kStateGoesOn, node->EPRED, node->DICT);  // 계속 stands for the verb
  return 1;
}

// The computer field reads "return" as 구하다, what a function works out
// ("Returns the average of the values": 평균을 구합니다). Korean
// programming texts say 반환하다 of what is handed back to a caller: by a
// program part ("The method returns the name"), a truth value, a null, an
// error or the rows of a query ("Returns True if ...", "The query returns
// no rows"), and the thing a participle says was returned ("the returned
// value", 반환된 값); True를 구합니다 would work out what is simply given
// back. 1 when the meaning is to be 반환하다.
int hands_value_back(const ParseNode *node, const char *meaning) {
  static const char *const kProgramParts[] = {"method",  "procedure", "routine", "subroutine", "query",
                                              "statement", "view",    "server",  "call",       "callback",
                                              "command", "script",    "program", "handler",    "constructor", "stub"};
  static const char *const kGivenBack[] = {"true",  "false",   "null", "nothing", "empty",  "error",
                                           "row",   "column",  "record", "reference", "handle", "pointer",
                                           "string", "object", "boolean"};
  if (!word_is(node->EPRED, "return") || std::strcmp(meaning, kWorkedOutMeaning) != 0) return 0;
  // Matched in lower case: "TRUE", "True" and "true" alike.
  char word[kEpredSize] = "";
  auto lowered = [&word](const ParseNode *argument) {
    argument_word(argument, word, sizeof word);
    str_lower(word);
    return word;
  };
  const ParseNode *subject = child_of(node, sym::SUBJ);
  if (subject != nullptr && in_list(lowered(subject), kProgramParts)) return 1;
  const ParseNode *value = child_of(node, sym::OBJ);
  // "the returned value", "the rows returned by the query": the thing
  // described was handed back (반환된 값), whatever it is.
  if (value == nullptr && node->PARENT != nullptr && node->PARENT->POS == sym::NOUN) return 1;
  if (value != nullptr && value->POS == sym::CONJ) value = child_of(value, sym::CMODS);
  if (value == nullptr) return 0;
  if (std::isdigit(static_cast<unsigned char>(value->EPRED[value->EPRED[0] == '-'])) != 0) return 1;
  if (in_list(lowered(value), kGivenBack)) return 1;
  if (!word_is(word, "value")) return 0;
  // "a Boolean value": the kind of value says it.
  for (const AttrsCell *c = value->ATTRS; c != nullptr; c = c->next) {
    if (c->relation != sym::NMODS && c->relation != sym::AMODS) continue;
    if (c->child != nullptr && in_list(lowered(c->child), kGivenBack)) return 1;
  }
  return 0;
}

}  // namespace

void verb_meaning(ParseNode *node) {
  if (std::strcmp(node->EPRED, "be") == 0) {
    choose_copula_meaning(node);
    return;
  }
  if (keeps_a_state(node)) return;
  if (std::strcmp(node->EPRED, "seem") == 0) {
    ParseNode *subject = get_child_role(node, sym::SUBJ);
    if (subject != nullptr && std::strcmp(subject->EPRED, "there") == 0) {
      take_out_node(subject);
      return;
    }
  }
  if (std::strcmp(node->EPRED, "become") == 0) choose_become_object(node);
  char meaning[kMeaningSize] = "";
  int flag = choose_verb_meaning(node, meaning, sizeof meaning);
  if (meaning[0] == '\0') cached_verb_meaning(node, meaning, sizeof meaning);
  if (empty_or_default(meaning)) copy_field(meaning, node->DICT);
  doing_for_addressed_action(node, meaning, sizeof meaning);
  if (hands_value_back(node, meaning)) copy_field(meaning, kHandedBackMeaning);
  set_node_meaning(node, meaning, flag);
}

void adjective_meaning(ParseNode *node) {
  // An idiom adjective keeps the meaning that its idiom gave it.
  if (node->IDIOM == 1) return;
  char meaning[kMeaningSize] = "";
  choose_adjective_meaning(node, node->variant, meaning, sizeof meaning);
  if (meaning[0] == '\0' && std::strcmp(node->EPRED, "any") == 0) copy_field(meaning, kAnyAdjective);
  if (meaning[0] == '\0' && little_amount(node)) copy_field(meaning, kLittleAmount);
  int degree_allowed = 1;
  if (meaning[0] == '\0') {
    if (test_indic(node, sym::KNUM)) {
      node->meaning_mark = kMeaningFinal;
      return;
    }
    degree_allowed = cached_adjective_meaning(node, meaning, sizeof meaning);
    // A clause reduced to its participle ("once installed") is that clause.
    if (node->CAT == sym::SUBCL) state_to_change(node, meaning, sizeof meaning);
  }
  if (empty_or_default(meaning)) {
    cached_meaning_text(node->DICT, sym::ADJ, meaning, sizeof meaning);
    set_indic(node, sym::KCOMP, true);
  }
  if (empty_or_default(meaning)) copy_field(meaning, " ");
  if (degree_allowed && !test_indic(node, sym::KCOMP)) {
    if (test_indic(node, sym::COMPR)) prefix_with(meaning, sizeof meaning, kComparativeWord);
    else if (test_indic(node, sym::SUPER) && std::strcmp(node->DICT, "most") == 0) copy_field(meaning, kSuperlativeWord);
    else if (test_indic(node, sym::SUPER)) prefix_with(meaning, sizeof meaning, kSuperlativeWord);
  }
  // A meaning's perfect mark (젖다{+PERFECT}) is for "be" alone, which says
  // the state now with it; said after "get" or "look" the verb stands as it
  // is (젖게 되다, 젖어 보이다, not 젖었게 되다).
  const bool perfect = test_indic(node, sym::PERFECT);
  set_node_meaning(node, meaning, 0);
  if (!perfect) set_indic(node, sym::PERFECT, false);
}

// A correlative adverb ("both", "either", "neither") on a conjunct or beside
// the conjuncts of its coordination.
bool is_correlative_of_coordination(const ParseNode *node) {
  const ParseNode *p = node->PARENT;
  if (p == nullptr || node->POS != sym::ADV) return false;
  if (std::strcmp(node->EPRED, "both") != 0 && std::strcmp(node->EPRED, "either") != 0 &&
      std::strcmp(node->EPRED, "neither") != 0)
    return false;
  return p->FUNC == sym::CMODS || (p->POS == sym::CONJ && has_child_role(p, sym::CMODS));
}

// "so" inside the first of two sentences joined at "so ... that": the
// coordination keeps the word "that" it was made of.
bool is_degree_with_result(const ParseNode *node) {
  if (std::strcmp(node->DICT, "so") != 0) return false;
  const ParseNode *below = node;
  for (const ParseNode *p = node->PARENT; p != nullptr; below = p, p = p->PARENT)
    if (p->POS == sym::CONJ && std::strcmp(p->EPRED, "so") == 0 && std::strcmp(p->DICT, "that") == 0)
      return get_child_role(p, sym::CMODS) == below;
  return false;
}

// The particle "here" or "there" takes from a verb that neither keeps a
// thing at the place nor acts there: the spot clicked, pressed or pointed
// at with nothing else (여기를 클릭, 거기를 누르다) and the goal of a motion
// (여기로 오다, 거기로 돌아가다, 여기로 끌다). "" where the word keeps the
// dictionary's own (단추를 여기 클릭, 여기 보십시오); null for other verbs.
static const char *pointed_place_particle(const ParseNode *node, const ParseNode *verb) {
  static const char *const kSpotVerbs[] = {"click", "double-click", "right-click", "press", "tap", "point"};
  static const char *const kGoalVerbs[] = {"come",   "go",   "move",    "send",     "bring",
                                           "return", "drag", "go_back", "come_back"};
  if (std::strcmp(node->EPRED, "here") != 0 && std::strcmp(node->EPRED, "there") != 0) return nullptr;
  if (in_list(verb->EPRED, kSpotVerbs)) {
    // A thing clicked, its own or shared with a verb joined to it ("click
    // here and select the item"), keeps the spot bare: two objects with 를.
    const ParseNode *joined = verb->PARENT;
    const int thing = has_child_role(verb, sym::OBJ) ||
                      (joined != nullptr && joined->POS == sym::CONJ && has_child_role(joined, sym::OBJ));
    return thing ? "" : kClickedSpotParticle;
  }
  if (in_list(verb->EPRED, kGoalVerbs)) return kPlaceGoalParticle;
  return std::strcmp(verb->EPRED, "look") == 0 ? "" : nullptr;
}

// meaning := the word of place with the particle in place of its own 에 or
// 에서, or after the bare 여기 of "here"; 0, meaning untouched, when the
// meaning is another (a goal the dictionary chose, an idiom's).
static int place_word_with_particle(char *meaning, std::size_t size, const char *particle) {
  if (std::strcmp(meaning, kHereBare) != 0)
    return replace_meaning_ending(meaning, size, kPlaceOfActivity, particle, 1) ||
           replace_meaning_ending(meaning, size, kPlaceOfBeing, particle, 1);
  char working[kKoreanWorkSize], ending[kKoreanWorkSize], joined[kKoreanWorkSize], converted[kKoreanWorkSize];
  kcode_ns(meaning, working);
  kcode_ns(particle, ending);
  if (!format_field(joined, sizeof joined, "%s%s", working, ending)) return 0;
  kcode_sn(joined, converted, sizeof converted);
  if (std::strlen(converted) >= size) return 0;
  copy_field(meaning, size, converted);
  return 1;
}

// "played outdoors" against "is outdoors": the dictionary gives a word of
// place one particle for every verb (야외에서, 위층에), but the verb decides
// it: 에 where something is, is put or goes (야외에 있다, 해외에 살다), 에서
// where a deed is done (야외에서 놀다, 해외에서 일하다). A goal the dictionary
// chose by the verb (위층으로 가다) has neither and stays. "here" alone is
// the bare 여기 of the dictionary, which read 여기 찾을 수 있습니다: it takes
// the verb's particle too. Before the subject "here" sets the scene of the
// whole clause (여기에서 사용자는 ... 돌아갈 수 있습니다).
void place_particle_by_verb(const ParseNode *node, char *meaning, std::size_t size) {
  const ParseNode *verb = node->PARENT;
  if (verb == nullptr || verb->POS != sym::VERB || !place_adverb(node->EPRED)) return;
  const ParseNode *subject = get_child_role(verb, sym::SUBJ);
  const int scene = std::strcmp(node->EPRED, "here") == 0 && subject != nullptr && node->DINDEX < subject->DINDEX;
  const char *to = scene ? kPlaceOfActivity : pointed_place_particle(node, verb);
  if (to != nullptr && *to == '\0') return;
  if (to == nullptr) to = place_of_being_verb(verb->EPRED) ? kPlaceOfBeing : kPlaceOfActivity;
  if (!place_word_with_particle(meaning, size, to)) return;
  postparse_trace("adverb '%s': the particle of place of '%s'\n", node->EPRED, verb->EPRED);
}

// The connective the parser put at the head of a sentence joined after a
// command ("..., or the value is kept"), also where that join stands under a
// clause before it and is not the root.
static bool heads_joined_sentence(const ParseNode *node) {
  const ParseNode *sentence = node->PARENT;
  return is_multi_sentence() || (sentence != nullptr && is_sentence_join(sentence->PARENT));
}

void adverb_meaning(ParseNode *node, const char *word) {
  if (is_degree_with_result(node)) {
    set_node_meaning(node, kDegreeWithResult, 1);
    return;
  }
  if (heads_joined_sentence(node) && (std::strcmp(node->EPRED, "then") == 0 || std::strcmp(node->EPRED, "otherwise") == 0)) {
    set_node_meaning(node, std::strcmp(node->EPRED, "then") == 0 ? kThenSentence : kOtherwiseSentence, 1);
    return;
  }
  if (std::strcmp(node->DICT, "not") == 0) {
    negate_governing_predicate(node);
    return;
  }
  char meaning[kMeaningSize] = "";
  choose_adverb_meaning(node, node->variant, meaning, sizeof meaning);
  // "first" as an adverb counts nothing: it is "before the rest" (먼저),
  // which its dictionary entry gives, not the ordinal the number step writes.
  if (test_indic(node, sym::KNUM) && std::strcmp(node->EPRED, "first") == 0) {
    set_indic(node, sym::KNUM, false);
    set_indic(node, sym::ORDNUM, false);
  }
  if (meaning[0] == '\0') {
    if (test_indic(node, sym::KNUM)) {
      node->meaning_mark = kMeaningFinal;
      return;
    }
    cached_meaning_text(word, sym::ADV, meaning, sizeof meaning);
  }
  if (meaning[0] == '\0' || std::strcmp(meaning, word) == 0) {
    cached_meaning_text(node->EPRED, sym::ADV, meaning, sizeof meaning);
    if (meaning[0] == '\0' || std::strcmp(meaning, word) == 0) cached_meaning_text(node->DICT, sym::ADV, meaning, sizeof meaning);
  }
  // "I tried, but it failed.": a conjunction the parse read as an adverb
  // opening its clause has no adverb entry; it says what the conjunction's
  // own sentence connective says (그러나).
  // "both", "either" and "neither" before coordinated words only announce the
  // coordination, whose connective says it all (빠르고 신뢰할 수 있습니다;
  // the conjunction's sentence adverb gave 그리고 빠르고).
  const bool no_adverb_entry = meaning[0] == '\0' || std::strcmp(meaning, word) == 0;
  const bool announces_coordination = no_adverb_entry && is_correlative_of_coordination(node);
  if (no_adverb_entry && !announces_coordination && conj_index(node->EPRED) != kConjNotListed &&
      choose_conj_translation(node, 0))
    return;
  // Only an entry that gives no meaning deletes the adverb; a word that no
  // dictionary holds (the lookup gives the word back) stays in English.
  bool deleted = announces_coordination || empty_or_default(meaning);
  if (deleted) copy_field(meaning, kDeleteMeaning);
  if (!deleted && test_indic(node, sym::COMPR) && !test_indic(node, sym::KCOMP) && std::strcmp(node->EPRED, "much") != 0) {
    prefix_with(meaning, sizeof meaning, kComparativeWord);
  } else if (!deleted && test_indic(node, sym::SUPER)) {
    if (std::strcmp(node->DICT, "most") == 0) copy_field(meaning, kSuperlativeWord);
    else prefix_with(meaning, sizeof meaning, kSuperlativeWord);
  }
  if (deleted) {
    if (node->PARENT != nullptr && node->ATTRS == nullptr) {
      postparse_trace("adverb '%s' has no Korean word: deleted\n", node->DICT);
      take_out_node(node);
      return;
    }
    copy_field(meaning, node->EPRED);
  }
  if (!deleted) place_particle_by_verb(node, meaning, sizeof meaning);
  set_node_meaning(node, meaning, 0);
}

}  // namespace

int adjust_node_meaning(ParseNode *node) {
  if (node == nullptr) return 0;
  if (node->meaning_mark == kMeaningFinal) return 1;
  if (node->meaning_mark == kMeaningSetEarlier) {
    idiom_as_sentence_predicate(node);
    bool idiom_adjective = node->IDIOM == 1 && node->POS == sym::ADJ && !test_indic(node, sym::PSIMOD);
    if (!idiom_adjective) {
      node->meaning_mark = kMeaningFinal;
      return 1;
    }
  }
  switch (node->POS) {
    case sym::VERB: verb_meaning(node); break;
    case sym::ADJ: adjective_meaning(node); break;
    case sym::ADV: adverb_meaning(node, node->DICT); break;
    case sym::CONJ: choose_conj_translation(node, 0); break;
    default: break;
  }
  return 1;
}

// ---- nouns and pronouns ----

namespace {

// Copies the text into out, cut at the last blank that lets it fit.
void copy_cut_at_word(char *out, std::size_t size, const char *text) {
  if (std::strlen(text) < size) {
    copy_field(out, size, text);
    return;
  }
  std::size_t end = size - 1;
  while (end > 0 && text[end] != ' ') --end;
  if (end == 0) end = size - 1;
  copy_field(out, size, std::string(text, end).c_str());
}

// The output slot of placeholder `index` takes the text (KS C 5601) that
// the node writes: 0 when the segment has no such slot.
static int put_in_name_slot(ParseNode *node, int index, const char *text) {
  int slot = index + kPieceNotes + segment_tag_count();
  if (slot >= segment_pieces.output_slots || segment_pieces.note_outputs == nullptr) return 0;
  segment_pieces.note_outputs[slot] = sent_copy_text(text);
  node->start = kPieceOutputBase + slot;
  return 1;
}

// A long proper noun that the part's translation replaced by a placeholder:
// its saved text goes to an output slot. A digit that names no saved text,
// or a slot beyond the output slots, makes the saved text (or the
// placeholder) the node's own meaning instead.
void restore_long_name(ParseNode *node, const char *placeholder) {
  char d = placeholder[std::strlen(kPrnounPrefix)];
  int index = d >= '0' && d <= '9' ? d - '0' : -1;
  if (index < 0 || index >= prnoun_count || index >= kPrnounSlots) {
    postparse_trace("placeholder '%s' names no saved name\n", node->EPRED);
    return;
  }
  if (put_in_name_slot(node, index, prnoun_texts[index])) return;
  char meaning[kPredTextSize];
  copy_cut_at_word(meaning, sizeof meaning, prnoun_texts[index]);
  postparse_trace("no output slot for '%s': kept as its meaning\n", meaning);
  set_pred(node, new_pred_cell(meaning));
  node->meaning_mark = kMeaningFinal;
}

// A possessive determiner's meaning is written in the dictionary as its
// possessive form already (your: 사용자의, his: 그의); a second genitive
// would read 사용자의의. A noun's possessive ("the meeting's") has its "'s"
// in the English word and always takes one (회의의).
void append_genitive(char *meaning, std::size_t size, const ParseNode *node) {
  char genitive[16];
  kcode_kn(kGenitiveParticle, genitive);
  // The letter code frames each run of Korean, so the texts are compared in
  // the working form, one letter a byte.
  char word[kMeaningSize * 2], particle[32];
  kcode_ns(meaning, word);
  kcode_ns(genitive, particle);
  if (std::strchr(node->DICT, '\'') == nullptr && has_suffix(word, particle)) return;
  append_whole_chars(meaning, size, genitive);
}

bool has_role(const ParseNode *node, int role) { return has_child_role(node, role) != 0; }

}  // namespace

int adjust_one_thing(ParseNode *node) {
  if (node->meaning_mark == kMeaningFinal || node->meaning_mark == kMeaningFixed) return 1;
  node->meaning_mark = 0;
  const char *literal = nullptr;
  if (std::strcmp(node->EPRED, "thing") == 0) {
    bool modified = has_role(node, sym::RELCL) && has_role(node, sym::NMODS) && has_role(node, sym::AMODS);
    literal = modified ? kGenericNoun : kThingNoun;
  } else {
    const ParseNode *parent = node->PARENT;
    const ParseNode *subject = parent != nullptr ? get_child_role(parent, sym::SUBJ) : nullptr;
    bool modifier = has_role(node, sym::NMODS) || has_role(node, sym::AMODS);
    if (node->FUNC == sym::SCOMP && subject != nullptr && test_indic(subject, sym::HUMAN)) {
      literal = kPersonNoun;
    } else if (modifier && !has_role(node, sym::RELCL)) {
      literal = kGenericNoun;
    } else if (!modifier && !has_role(node, sym::RELCL)) {
      if (!test_indic(node, sym::POSSESIVE)) return 1;
      literal = kOnesPossessive;
      node->POS = sym::ADJ;
      set_indic(node, sym::POSSESIVE, false);
    } else {
      ParseNode *clause = get_child_role(node, sym::RELCL);
      bool person = clause != nullptr && clause->FWORD != nullptr &&
                    (std::strcmp(clause->FWORD->text, "whose") == 0 || std::strcmp(clause->FWORD->text, "who") == 0);
      literal = person ? kPersonNoun : kGenericNoun;
    }
    set_indic(node, sym::KNUM, false);
  }
  set_pred(node, new_pred_cell(literal));
  return 1;
}

// The verbs that act on a control and the controls a label names: "Click
// Add", "choose Open", "the Save button", "the Open dialog".
static const char *const kControlVerbs[] = {"click", "double-click", "choose", "select", "press", "tap"};
static const char *const kControlNouns[] = {"button", "command", "dialog", "icon", "menu", "tab"};
// Programs named by a verb: "Click Impress" starts the presentation program,
// and its name is no doing (감동시키기, 그리기, 능가).
static const char *const kProgramsNamedByVerbs[] = {"Draw", "Excel", "Impress"};

// A word of letters with only its first a capital ("Add", not "SELECT",
// the statement of a query language, nor "AutoText").
static bool is_capitalised_word(const char *w) {
  if (w[0] < 'A' || w[0] > 'Z' || w[1] == '\0') return false;
  for (const char *c = w + 1; *c != '\0'; c++)
    if (*c < 'a' || *c > 'z') return false;
  return true;
}

// 1 when the meaning left by taking 하다 off a verb is a noun a button can
// show (추가, 잠금 해제, 다시 시도): not a doing with its object (크기를 조정)
// nor the stem of a feeling (좋아, 싫어).
static bool is_label_noun(const char *label) {
  char working[kKoreanWorkSize];
  kcode_ns(label, working);
  if (ends_with_kword(working, kLabelFeelingEnding) || ends_with_kword(working, kLabelFeelingEndingDark)) return false;
  char *blank = std::strrchr(working, ' ');
  if (blank == nullptr) return true;
  *blank = '\0';
  return !ends_with_kword(working, kLabelObjectMark) && !ends_with_kword(working, kLabelObjectMarkAfterVowel);
}

// A button or menu label is a term of software whatever the field of the
// text: its words are looked up in the computer field's dictionaries first
// (the options page "Options" is 옵션 in a general text too, not 선택 사항).
static int label_dic_category(int noun) { return field_dic_category(kFieldComputer, noun); }

// The noun a command verb names its button or menu item by: the verb's
// meaning less 하다 (추가, 잠금 해제) or with -기 for -다 (열기, 바꾸기).
// 0 when the lower-case verb has none.
static int command_label(const char *lower, char *meaning, std::size_t size) {
  const DictEntry *e = lookup_word_dic(lower, label_dic_category(0), nullptr);
  if (e == nullptr || e->text1 == nullptr) e = lookup_word_dic(lower, sym::VERB, nullptr);
  if (e == nullptr || e->text1 == nullptr) return 0;
  char label[kMeaningSize];
  copy_before_angle(label, sizeof label, e->text1);
  // A verb said with its object (이름을 바꾸다) has no label of one word.
  if (replace_meaning_ending(label, sizeof label, kLabelDoingEnding, "", 0)) {
    if (!is_label_noun(label)) return 0;
  } else if (std::strchr(label, ' ') != nullptr ||
             !replace_meaning_ending(label, sizeof label, kLabelVerbEnding, kLabelNounEnding, 0)) {
    return 0;
  }
  copy_field(meaning, size, label);
  return 1;
}

// The capitalised word names a control in a software text: the object of a
// verb that works one ("click", "select") or the word before the control's
// noun ("the Save button"). Elsewhere a capitalised word may be a program's
// name or a heading's.
static bool names_a_control(const ParseNode *node) {
  if (field_code != kFieldComputer || title_like_segment != 0 || !test_indic(node, sym::CAPITAL) ||
      test_indic(node, sym::POSSESIVE) || !is_capitalised_word(node->DICT))
    return false;
  const ParseNode *parent = node->PARENT;
  if (parent == nullptr) return false;
  const bool object_of_control_verb =
      node->FUNC == sym::OBJ && parent->POS == sym::VERB && rule_helpers::in_table(parent->EPRED, kControlVerbs);
  const bool before_control = parent->POS == sym::NOUN && rule_helpers::in_table(parent->EPRED, kControlNouns);
  return object_of_control_verb || before_control;
}

// "Click Add", "the Save button": a button or a menu command of a program is
// named by its verb, which the tagger, seeing a capital, reads as a name
// with no noun meaning, so it stayed English (Add를 클릭하십시오). Korean
// menus and buttons name the doing by its noun: 추가, 저장, 열기, 바꾸기.
// A capital is enough: the tagger does not take every label for a name
// ("Apply", guessed an adverb by its -ly, is a plain noun).
// Only in software texts and where the word names a control: as the object
// of a verb that works one or before the control's noun; elsewhere a
// capitalised verb may be a program's name ("in Impress", "open Draw").
static int label_of_command(const ParseNode *node, char *meaning, std::size_t size) {
  if (rule_helpers::in_table(node->DICT, kProgramsNamedByVerbs) || !names_a_control(node)) return 0;
  char lower[kDictSize];
  lowered_first(lower, node->DICT);
  return command_label(lower, meaning, size);
}

// ---- menu paths ----

// A menu's own name where it is not the word's first meaning: the menu
// "Format" is 서식, while the noun in a sentence is 형식 (a file format).
struct MenuLabel {
  const char *english;
  const char *korean;
};
static const MenuLabel kMenuLabels[] = {
    {"Format", kMenuLabelFormat},
    {"General", kMenuLabelGeneral},
    {"New", kMenuLabelNew},
    {"Save As", kMenuLabelSaveAs},
    {"Paste Special", kMenuLabelPasteSpecial},
    {"Share Document", kMenuLabelShareDocument},
    {"Display Grid", kMenuLabelDisplayGrid},
    {"Copy", kMenuLabelCopy},
    {"Convert", kMenuLabelConvert},
    {"Normal", kMenuLabelNormal},
    {"Advanced", kMenuLabelAdvanced},
    {"More Fields", kMenuLabelMoreFields},
    {"Credits", kMenuLabelCredits},
    {"PreferencesTools", kMenuLabelPreferencesTools},
    {"Preferences Tools", kMenuLabelPreferencesTools},
    {"Changes", kMenuLabelChanges},
    {"Track Changes", kMenuLabelTrackChanges},
    {"Format Selection", kMenuLabelFormatSelection},
    {"Format Cells", kMenuLabelFormatCells},
    {"Others", kMenuLabelOthers},
};

// The menu's own name of a label the table above holds; 0 for another. A
// joiner may be written in small letters ("Save as").
static int table_label(const char *label, char *meaning, std::size_t size) {
  for (const MenuLabel &m : kMenuLabels)
    if (strcasecmp(label, m.english) == 0) {
      copy_field(meaning, size, m.korean);
      return 1;
    }
  return 0;
}

// "Select Others from the list": a control named by a word whose sentence
// meaning is another thing keeps the control's name (기타, not 다른 사람).
// Only the few labels of that kind; other words keep their meaning.
static void control_name_of_word(const ParseNode *node, char *meaning, std::size_t size) {
  static const char *const kLabels[] = {"Others"};
  if (!rule_helpers::in_table(node->DICT, kLabels) || !names_a_control(node)) return;
  table_label(node->DICT, meaning, size);
}

// The singular of a plural label ("Toolbars", "Cells", "Properties"), or
// "" when the word does not look plural.
static void singular_of(const char *word, char *out, std::size_t size) {
  out[0] = '\0';
  std::size_t n = std::strlen(word);
  if (n < 4 || n >= size || word[n - 1] != 's' || word[n - 2] == 's') return;
  copy_field(out, size, word);
  if (has_suffix(word, "ies"))
    copy_field(out + n - 3, size - (n - 3), "y");
  else
    out[n - 1] = '\0';
}

// The first meaning of a lower-case word in the word dictionary of `category`.
static int first_dic_meaning(const char *word, int category, char *meaning, std::size_t size) {
  const DictEntry *e = category != 0 ? lookup_word_dic(word, category, nullptr) : nullptr;
  if (e == nullptr || e->text1 == nullptr || e->text1[0] == '\0') return 0;
  copy_before_angle(meaning, size, e->text1);
  return meaning[0] != '\0';
}

// The first noun meaning of a lower-case word in the labels' field dictionary.
static int field_noun(const char *word, char *meaning, std::size_t size) {
  return first_dic_meaning(word, label_dic_category(1), meaning, size);
}

// The first noun meaning of a lower-case word: the labels' field's, else the general one.
static int label_noun(const char *word, char *meaning, std::size_t size) {
  return field_noun(word, meaning, size) || first_dic_meaning(word, sym::NOUN, meaning, size);
}

// A word of letters, its first a capital, with a capital inside too
// ("AutoCorrect", "AutoFilter"): a feature's name, which the dictionary
// holds in lower case when it has a Korean one.
static bool is_joined_name(const char *w) {
  if (w[0] < 'A' || w[0] > 'Z' || w[1] == '\0') return false;
  int inner = 0, small = 0;
  for (const char *c = w + 1; *c != '\0'; c++) {
    if (*c >= 'A' && *c <= 'Z') ++inner;
    else if (*c >= 'a' && *c <= 'z') ++small;
    else return false;
  }
  return inner > 0 && small > 0;
}

// One word of a label as the menu says it: the noun, or (with `command`)
// the noun a command verb is named by (열기, 붙여넣기). 0 for a product's
// name and a word the dictionary does not hold: it stays as written. A
// feature's joined name is the dictionary's noun only ("AutoCorrect" 자동
// 고침; "LibreOffice" stays).
static int label_word_meaning(const char *word, int command, char *meaning, std::size_t size) {
  if (rule_helpers::in_table(word, kProgramsNamedByVerbs)) return 0;
  char lower[kDictSize];
  if (is_joined_name(word)) {
    copy_field(lower, word);
    str_lower(lower);
    return label_noun(lower, meaning, size);
  }
  if (!is_capitalised_word(word)) return 0;
  lowered_first(lower, word);
  if (label_noun(lower, meaning, size)) return 1;
  // A plural label by its singular, as the lexicon knows it: a singular of
  // the field first ("Axes" is a chart's axis, 축, before an ax).
  const int field_nouns = label_dic_category(1);
  for (int pass = field_nouns != 0 ? 0 : 1; pass < 2; ++pass)
    for (const RootNode *r = analyse_inflections(lower); r != nullptr; r = r->next) {
      if (r->pos != kPosNoun || std::strcmp(r->lemma, lower) == 0) continue;
      if (pass == 0 ? field_noun(r->lemma, meaning, size) : label_noun(r->lemma, meaning, size)) return 1;
    }
  return command && command_label(lower, meaning, size);
}

// A label the dictionary holds as a compound of its words ("Page Number"
// 페이지 번호, "Formatting Aids" 서식 도우미): a sense of one of its words,
// field entry first, whose head is the whole label, the last word also in
// the singular. Such a name is the dictionary's, not a row of words.
static int compound_label(const char *label, char *meaning, std::size_t size) {
  char whole[kMeaningSize], single[kMeaningSize], words[kMeaningSize];
  copy_field(whole, label);
  str_lower(whole);
  copy_field(single, whole);
  char *last = std::strrchr(single, ' ');
  if (last == nullptr) return 0;
  char last_single[kDictSize];
  singular_of(last + 1, last_single, sizeof last_single);
  if (last_single[0] != '\0') copy_field(last + 1, sizeof single - static_cast<std::size_t>(last + 1 - single), last_single);
  copy_field(words, whole);
  const int categories[] = {label_dic_category(1), sym::NOUN};
  for (char *word = words; word != nullptr;) {
    char *blank = std::strchr(word, ' ');
    if (blank != nullptr) *blank = '\0';
    char *next = blank != nullptr ? blank + 1 : nullptr;
    char forms[2][kDictSize];
    if (!copy_field(forms[0], word)) forms[0][0] = '\0';  // no key is that long
    singular_of(word, forms[1], sizeof forms[1]);
    for (const char *form : forms) {
      if (form[0] == '\0') continue;
      for (int category : categories) {
        const DictSense *s = compound_sense(form, category, whole, single);
        if (s == nullptr) continue;
        copy_before_angle(meaning, size, s->item_text[0]);
        return meaning[0] != '\0';
      }
    }
    word = next;
  }
  return 0;
}

// The first word of a label that is an adjective naming a kind ("Direct
// Formatting" 직접 서식, "Standard Filter" 표준 필터): the adjective's
// Korean when it is a noun that stands before another (직접, 표준); 0 for
// one said with a modifying ending (시각적인, 간단한), which no menu writes.
static int modifier_label(const char *word, char *meaning, std::size_t size) {
  char lower[kDictSize], working[kKoreanWorkSize];
  if (!is_capitalised_word(word)) return 0;
  lowered_first(lower, word);
  if (best_category_of_word(lower) != sym::ADJ || !first_dic_meaning(lower, sym::ADJ, meaning, size)) return 0;
  kcode_ns(meaning, working);
  const char *last = std::strrchr(working, ' ');
  return is_in_kgen_dic(last != nullptr ? last + 1 : working, sym::NOUN);
}

// A label of several words is a row of nouns ("User Data" 사용자 데이터,
// "Header and Footer" 머리글 및 바닥글) when its first word is read as a
// noun, or is an adjective that names a kind (직접 서식), and the
// dictionary has each; one that begins with a verb says it in
// another order: a command verb's label by verb_first_label below (행
// 삽입), another ("Paste Special") only by the table of menu names above.
static int noun_row_label(const char *label, char *meaning, std::size_t size) {
  char words[kMeaningSize];
  copy_field(words, label);
  meaning[0] = '\0';
  int count = 0, modifier = 0;
  for (char *word = words; word != nullptr;) {
    char *blank = std::strchr(word, ' ');
    if (blank != nullptr) *blank = '\0';
    char found[kMeaningSize];
    // The words from here on may be a compound of the dictionary ("Custom
    // Slide Show": 사용자 정의, then 슬라이드 쇼), though "show" alone is no noun.
    if (count > 0 && blank != nullptr && compound_label(label + (word - words), found, sizeof found)) {
      append_whole_chars(meaning, size, " ");
      return append_whole_chars(meaning, size, found);
    }
    char lower[kDictSize];
    lowered_first(lower, word);
    if (count == 0 && best_category_of_word(lower) != sym::NOUN) {
      if (!modifier_label(word, found, sizeof found)) return 0;
      modifier = 1;
    } else if (!modifier && blank == nullptr && std::strcmp(word, "Selection") == 0) {
      // After a noun it is the picking of one ("Theme Selection" 테마
      // 선택); after an adjective, the area picked (현재 선택 영역).
      if (!command_label("select", found, sizeof found)) return 0;
    } else if (std::strcmp(word, "and") == 0 || std::strcmp(word, "&") == 0) {
      copy_field(found, kMenuLabelAnd);
    } else if (!label_word_meaning(word, 0, found, sizeof found)) {
      return 0;
    }
    if (count++ > 0) append_whole_chars(meaning, size, " ");
    append_whole_chars(meaning, size, found);
    word = blank != nullptr ? blank + 1 : nullptr;
  }
  return 1;
}

// 1 when the first word of the letter-code text is one Hangul syllable (축,
// 축 제목; not 막대 nor a word of other letters).
static int first_word_is_one_syllable(const char *text) {
  char word[kMeaningSize];
  first_word(word, text);
  const std::size_t n = std::strlen(word);
  if (n < 4 || word[0] != kRunOpen || word[n - 1] != kRunClose || std::strchr(word + 1, kRunOpen) != nullptr) return 0;
  char working[kMeaningSize];
  convert_korean_code(working, "-ns", word);
  return count_syllables(working) == 1;
}

static int label_meaning(const char *label, char *meaning, std::size_t size);

// The nouns that name a part of a program: a row of capitalised words before
// one ("the Line Style toolbar") or ending with one ("the Form Navigator")
// is the program's own label.
static const char *const kInterfaceNouns[] = {"toolbar", "bar",    "dialog", "icon",  "button", "box",
                                              "tab",     "menu",   "window", "navigator", "wizard", "field",
                                              "view",    "page",   "command"};
// 1 when the capitalised word is a noun of `table`, in the singular or
// plural ("Bar", "Toolbars").
template <int N> static bool is_noun_of(const char *word, const char *const (&table)[N]) {
  char lower[kDictSize], single[kDictSize];
  lowered_first(lower, word);
  singular_of(lower, single, sizeof single);
  return rule_helpers::in_table(lower, table) || rule_helpers::in_table(single, table);
}
static bool is_part_noun(const char *word) { return is_noun_of(word, kInterfaceNouns); }

// The parts a command works on rather than opens: "Delete Page" deletes a
// page and "Close Master View" closes the view, while "Insert Menu" is the
// menu of the insert commands.
static const char *const kWorkedPartNouns[] = {"field", "page", "view", "window"};

// The nouns that a command verb before them names a kind of, not the thing
// the command works on: "Insert Mode" is 삽입 모드, in the order of the
// English.
static const char *const kLabelKindNouns[] = {"Layout", "Mode", "Toolbar", "Preview", "Options", "Settings"};
// The verbs that open a menu command's label. A word read as a verb but
// opening a row of nouns stays out of the list, or its label would turn
// round: "Address Data Source" names a data source (주소 데이터 원본),
// "Mean Value Lines" lines (평균값 선) and "Print Range" a range (인쇄 범위).
static const char *const kLabelCommandVerbs[] = {
    "Abort", "Add",    "Apply",  "Clear",  "Clone",    "Close",    "Create", "Crop",     "Decrease", "Define",
    "Delete", "Edit",  "Exchange", "Find", "Hide",     "Increase", "Insert", "Load",     "Manage",   "Organize",
    "Remove", "Rename", "Reset", "Save",   "Select",   "Show",     "Split",  "Update",   "View"};

static int verb_first_label(const char *label, char *meaning, std::size_t size);

// A command's label before the part or kind it names ("Edit Points Bar",
// "Insert Index Entry Dialog"): the command as a label, then the part (점
// 편집 모음). `last` is the label's last word. 0 when either has no Korean.
static int command_part_label(const char *label, const char *last, char *meaning, std::size_t size) {
  char head[kMeaningSize], part[kMeaningSize];
  const std::size_t n = static_cast<std::size_t>(last - 1 - label);
  if (n + 1 > sizeof head) return 0;
  copy_field(head, n + 1, label);  // the words before the blank ahead of `last`
  if (!verb_first_label(head, meaning, size) || !label_word_meaning(last, 0, part, sizeof part)) return 0;
  append_whole_chars(meaning, size, " ");
  return append_whole_chars(meaning, size, part);
}

// A label that opens with a command verb ("Insert Rows", "Edit Contour",
// "Select All"): Korean menus name the object first, then the doing by its
// noun (행 삽입, 윤곽 편집, 모두 선택), and two commands joined by "&" or
// "and" are the two nouns joined by 및 (찾기 및 바꾸기). 0 when the first
// word is no such verb, the verb has no label noun or the rest has no
// Korean.
static int verb_first_label(const char *label, char *meaning, std::size_t size) {
  const char *blank = std::strchr(label, ' ');
  char first[kDictSize], lower[kDictSize], doing[kMeaningSize], object[kMeaningSize];
  if (blank == nullptr || static_cast<std::size_t>(blank - label) >= sizeof first) return 0;
  copy_field(first, static_cast<std::size_t>(blank - label) + 1, label);  // the word before the blank
  if (!rule_helpers::in_table(first, kLabelCommandVerbs)) return 0;
  lowered_first(lower, first);
  if (!command_label(lower, doing, sizeof doing)) return 0;
  const char *rest = blank + 1;
  const char *last = std::strrchr(label, ' ') + 1;
  // A command works on a page, field, view or window after it ("Edit
  // Fields" 필드 편집, "Close Master View" 마스터 보기 닫기), which the
  // object's row below says; before a kind, bar, menu or dialog it names
  // the one it opens: after its own object, the command's label then the
  // part (점 편집 모음), alone the order of the English (삽입 모드, 삽입
  // 메뉴), which the row of nouns gives.
  if (rule_helpers::in_table(last, kLabelKindNouns) || (is_part_noun(last) && !is_noun_of(last, kWorkedPartNouns)))
    return last != rest ? command_part_label(label, last, meaning, size) : 0;
  if (std::strncmp(rest, "& ", 2) == 0 || std::strncmp(rest, "and ", 4) == 0) {
    // Two commands: each the noun of its verb.
    const char *second = std::strchr(rest, ' ') + 1;
    if (std::strchr(second, ' ') != nullptr || !is_capitalised_word(second)) return 0;
    lowered_first(lower, second);
    if (!command_label(lower, object, sizeof object)) return 0;
    copy_field(meaning, size, doing);
    append_whole_chars(meaning, size, " ");
    append_whole_chars(meaning, size, kMenuLabelAnd);
    append_whole_chars(meaning, size, " ");
    return append_whole_chars(meaning, size, object);
  }
  if (std::strcmp(rest, "All") == 0) {
    copy_field(object, kMenuLabelAll);
  } else {
    const int found = std::strchr(rest, ' ') != nullptr
                          ? compound_label(rest, object, sizeof object) || noun_row_label(rest, object, sizeof object)
                          : table_label(rest, object, sizeof object) || label_word_meaning(rest, 0, object, sizeof object);
    if (!found) return 0;
    // A label that already ends with the doing is the whole command: "Create
    // New" is 새로 만들기, not 새로 만들기 만들기.
    if (has_suffix(object, doing)) return copy_field(meaning, size, object);
  }
  copy_field(meaning, size, object);
  append_whole_chars(meaning, size, " ");
  return append_whole_chars(meaning, size, doing);
}

// A label that turns a view or mode on and off ("Switch Design View
// On/Off", "Grid On/Off"): the thing switched, then 켜기/끄기; the verb
// "Switch" or "Toggle" before it is said by the two. 0 when the label does
// not end so or the thing has no Korean name.
static int switch_label(const char *label, char *meaning, std::size_t size) {
  static const char kOnOff[] = " On/Off";
  const std::size_t n = std::strlen(label), m = sizeof kOnOff - 1;
  if (n <= m || std::strcmp(label + n - m, kOnOff) != 0) return 0;
  char thing[kMeaningSize];
  copy_field(thing, n - m + 1 < sizeof thing ? n - m + 1 : sizeof thing, label);
  const char *rest = thing;
  if (std::strncmp(rest, "Switch ", 7) == 0 || std::strncmp(rest, "Toggle ", 7) == 0) rest += 7;
  if (!label_meaning(rest, meaning, size)) return 0;
  append_whole_chars(meaning, size, " ");
  return append_whole_chars(meaning, size, kMenuLabelOnOff);
}

// A label of a letter and a noun ("Y Axis", "X Error Bars"): the letter
// names which one, written before the noun's Korean, joined to a first noun
// of one syllable (Y축, Y축 제목) and a blank before a longer one (X 오차
// 막대). 0 when the noun has no Korean name.
static int lettered_label(const char *label, char *meaning, std::size_t size) {
  if (label[0] < 'A' || label[0] > 'Z' || label[1] != ' ' || label[2] == '\0') return 0;
  char noun[kMeaningSize];
  if (!label_meaning(label + 2, noun, sizeof noun) || std::strcmp(noun, label + 2) == 0) return 0;
  const char letter[] = {label[0], first_word_is_one_syllable(noun) ? '\0' : ' ', '\0'};
  copy_field(meaning, size, letter);
  return append_whole_chars(meaning, size, noun);
}

// One label as the menu says it: the menu's own name, its word or its row
// of nouns. 0 when none of them gives Korean; `meaning` is then not to be
// used. The Help menu's "About" item names the program as written, then 정보.
static int label_meaning(const char *label, char *meaning, std::size_t size) {
  if (table_label(label, meaning, size)) return 1;
  if (std::strncmp(label, "About ", 6) == 0 && label[6] != '\0') {
    copy_field(meaning, size, label + 6);
    append_whole_chars(meaning, size, " ");
    return append_whole_chars(meaning, size, kMenuLabelAbout);
  }
  if (lettered_label(label, meaning, size) || switch_label(label, meaning, size)) return 1;
  return std::strchr(label, ' ') != nullptr ? compound_label(label, meaning, size) ||
                                                  verb_first_label(label, meaning, size) ||
                                                  noun_row_label(label, meaning, size)
                                            : label_word_meaning(label, 1, meaning, size);
}

// One label of a menu path: its Korean, or as written when it has none.
static void menu_label_meaning(const char *label, char *meaning, std::size_t size) {
  char found[kMeaningSize];
  copy_field(meaning, size, label_meaning(label, found, sizeof found) ? found : label);
}

// "Format_-_Cells" (one word since the driver joined it): the labels in
// Korean joined by " - ". 0 when the word is no menu path.
static int menu_path_meaning(const char *path, char *meaning, std::size_t size) {
  if (!is_menu_path(path)) return 0;
  meaning[0] = '\0';
  const std::size_t join = std::strlen(kMenuPathJoin);
  for (const char *label = path; label != nullptr;) {
    const char *next = std::strstr(label, kMenuPathJoin);
    std::size_t n = next != nullptr ? static_cast<std::size_t>(next - label) : std::strlen(label);
    char english[kMeaningSize], korean[kMeaningSize];
    copy_field(english, n + 1 < sizeof english ? n + 1 : sizeof english, label);
    for (char *c = english; *c != '\0'; ++c)
      if (*c == kMenuLabelBlank) *c = ' ';
    menu_label_meaning(english, korean, sizeof korean);
    if (meaning[0] != '\0') append_whole_chars(meaning, size, " - ");
    append_whole_chars(meaning, size, korean);
    label = next != nullptr ? next + join : nullptr;
  }
  return 1;
}

// ---- names of a program's parts ----

// Products and languages whose words have meanings of their own: their
// names stay as written.
static const char *const kProductNames[] = {"Active Server Pages", "Internet Explorer", "Visual Basic"};
// The programs of the office suite: a name that opens with one names that
// program's part ("Writer Status Bar"), and the program keeps its name
// (Writer 상태 표시줄).
static const char *const kSuitePrograms[] = {"Base", "Calc", "Draw", "Impress", "Math", "Writer"};

// The length of the suite program's name that opens the name and the blank
// after it; 0 when it opens with none.
static std::size_t program_before_part(const char *name) {
  char first[kDictSize];
  const char *blank = std::strchr(name, ' ');
  const std::size_t n = blank != nullptr ? static_cast<std::size_t>(blank - name) : 0;
  if (n == 0 || n + 1 > sizeof first) return 0;
  copy_field(first, n + 1, name);
  return rule_helpers::in_table(first, kSuitePrograms) ? n + 1 : 0;
}

// 1 when each word of the name begins with a capital ("Form Navigator",
// "AutoFormat Styles"); a joiner in small letters ("Find and Replace") or a
// word of capitals only ("Basic IDE") makes it another kind of name.
static bool is_title_case_row(const char *name) {
  char words[kMeaningSize];
  if (!copy_field(words, name)) return false;
  for (char *word = words; word != nullptr;) {
    char *blank = std::strchr(word, ' ');
    if (blank != nullptr) *blank = '\0';
    if (!is_capitalised_word(word) && !is_joined_name(word)) return false;
    word = blank != nullptr ? blank + 1 : nullptr;
  }
  return true;
}

// The name stands where a part of the program is named: before a part's
// noun, ending with one, or (in a software text) as what a control verb
// works ("choose Edit Points").
static bool names_a_part(const ParseNode *node) {
  // Keys are pressed, and their names ("Command Ctrl", "Page Up") stay.
  static const char *const kPickingVerbs[] = {"click", "double-click", "choose", "select"};
  // Outside a software text a page, view, window, menu, bar, box or field
  // is as likely a hotel's, a street's or a restaurant's ("the Lake
  // View Hotel page", "the Blue Moon menu"), whose name stays: only the
  // parts no other thing has name a program's.
  static const char *const kSoftwareOnlyParts[] = {"toolbar",   "dialog", "icon", "button",
                                                   "navigator", "wizard", "tab",  "command"};
  const bool software = field_code == kFieldComputer;
  const char *last = std::strrchr(node->DICT, ' ') + 1;
  if (software ? is_part_noun(last) : is_noun_of(last, kSoftwareOnlyParts)) return true;
  const ParseNode *parent = node->PARENT;
  if (parent == nullptr) return false;
  if (parent->POS == sym::NOUN && (software ? rule_helpers::in_table(parent->EPRED, kInterfaceNouns)
                                             : rule_helpers::in_table(parent->EPRED, kSoftwareOnlyParts)))
    return true;
  return software && node->FUNC == sym::OBJ && parent->POS == sym::VERB &&
         rule_helpers::in_table(parent->EPRED, kPickingVerbs);
}

// "the Form Navigator", "the Line Style toolbar": a row of capitalised
// words that the tagger joined into one name is the label of a part of the
// program, which Korean names in its own words (양식 내비게이터, 선 스타일
// 도구 모음), when it names a part or the dictionary holds it whole ("Slide
// Show" 슬라이드 쇼). A person's or a place's name, and a product's, stays
// as written. 0 when the name is none of these or has no Korean label.
static int label_of_name(const ParseNode *node, char *meaning, std::size_t size) {
  if (test_indic(node, sym::POSSESIVE) || std::strchr(node->DICT, ' ') == nullptr ||
      !is_title_case_row(node->DICT) || rule_helpers::in_table(node->DICT, kProductNames) ||
      lookup_prop_dic(node->DICT) != 0)
    return 0;
  const std::size_t program = program_before_part(node->DICT);
  const char *name = node->DICT + program;
  char found[kMeaningSize];
  // A dialog carries the name of the command that opens it: "the Edit
  // Fields dialog" edits fields (필드 편집), though "edit field" alone is
  // the box one types in (편집 필드).
  const ParseNode *parent = node->PARENT;
  const bool dialog = parent != nullptr && parent->POS == sym::NOUN && std::strcmp(parent->EPRED, "dialog") == 0;
  if (!(dialog && verb_first_label(name, found, sizeof found)) &&
      !(names_a_part(node) ? label_meaning(name, found, sizeof found) : compound_label(name, found, sizeof found)))
    return 0;
  copy_field(meaning, program + 1 < size ? program + 1 : size, node->DICT);  // the program's name and blank, or ""
  return append_whole_chars(meaning, size, found);
}

// A menu path's meaning when the node's word is one: its own text, or the
// long name saved for its placeholder. A meaning longer than a predicate
// text goes to the placeholder's output slot, as a long name does; without
// one it stays as written in English.
static int set_menu_path_meaning(ParseNode *node) {
  const char *path = node->DICT;
  const char *placeholder = std::strstr(node->EPRED, kPrnounPrefix);
  int index = -1;
  if (placeholder != nullptr) {
    char d = placeholder[std::strlen(kPrnounPrefix)];
    index = d >= '0' && d <= '9' ? d - '0' : -1;
    if (index < 0 || index >= prnoun_count || index >= kPrnounSlots) return 0;
    path = prnoun_texts[index];
  }
  char meaning[kMeaningSize];
  if (!menu_path_meaning(path, meaning, sizeof meaning)) return 0;
  if (std::strlen(meaning) >= kPredTextSize) {
    // The slot's text is written in the word's place; the word itself, the
    // last label, still gives its particle the sound it ends in (표시를).
    const char *last = std::strrchr(meaning, '-');
    char ksc[kMeaningSize];
    convert_korean_code(ksc, "-nk", meaning);
    if (index < 0 || last == nullptr || std::strlen(last + 2) >= kPredTextSize || !put_in_name_slot(node, index, ksc))
      return 0;
    set_pred(node, new_pred_cell(last + 2));
    node->meaning_mark = kMeaningFinal;
    return 1;
  }
  set_pred(node, new_pred_cell(meaning));
  node->meaning_mark = kMeaningFinal;
  return 1;
}

// "anything other than a number", "anything except text": what the phrase
// leaves out, the rest is all (숫자 이외의 모든 것), not the 무엇 of a
// question.
static bool anything_but(const ParseNode *node) {
  static const char *const kLeavingOut[] = {"other_than", "except", "but"};
  if (node->POS != sym::PRON || std::strcmp(node->EPRED, "anything") != 0) return false;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->relation == sym::ADJUNCT && c->child != nullptr && c->child->FWORD != nullptr &&
        in_list(c->child->FWORD->text, kLeavingOut))
      return true;
  return false;
}

// "either of the files": one of the things the phrase names, said as "one
// of" is (파일 중 하나). Under a negation it is none of them, which 하나
// would not say; there the pronoun keeps its own meaning.
static bool either_of(const ParseNode *node) {
  if (node->POS != sym::PRON || std::strcmp(node->EPRED, "either") != 0) return false;
  if (node->PARENT != nullptr && test_indic(node->PARENT, sym::NEG)) return false;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->relation == sym::ADJUNCT && c->child != nullptr && c->child->EFWORD != nullptr &&
        std::strcmp(c->child->EFWORD->text, "of") == 0)
      return true;
  return false;
}

// "The settings are copied to all others", "apply the format to the
// others": what a thing is copied, applied or moved to is more things of
// its kind, not the people the plural noun means elsewhere.
static bool others_of_things(const ParseNode *node) {
  static const char *const kPlacingVerbs[] = {"copy", "apply", "paste", "move", "extend", "fill"};
  const ParseNode *verb = node->PARENT;
  if (node->POS != sym::NOUN || std::strcmp(node->EPRED, "other") != 0 || !test_indic(node, sym::PLUR)) return false;
  if (verb == nullptr || verb->POS != sym::VERB || !in_list(verb->EPRED, kPlacingVerbs)) return false;
  const ParseNode *thing = get_child_role(verb, sym::OBJ);
  if (thing == nullptr && node->FUNC != sym::A_NODE) thing = get_child_role(verb, sym::A_NODE);
  if (thing == nullptr) thing = get_child_role(verb, sym::SUBJ);
  if (thing == nullptr || thing->POS != sym::NOUN || test_indic(thing, sym::HUMAN) || test_indic(thing, sym::ANIM))
    return false;
  // The goal of "to", or the slot after the thing of the verb's "A to B".
  const bool goal = node->FUNC == sym::ADJUNCT && node->FWORD != nullptr && std::strcmp(node->FWORD->text, "to") == 0;
  const bool slot = (node->FUNC == sym::A_NODE || node->FUNC == sym::B_NODE) && node->DINDEX > thing->DINDEX;
  return goal || slot;
}

// Nouns whose software sense gives way to the sense of money in a sentence
// that speaks of what a paper costs, earns or pays back: the help of a
// spreadsheet's financial functions ("the yield of the security" 증권),
// where the rest of the software's text means protection (보안).
static const char *const kMoneySenseNouns[] = {"security"};
static const char *const kMoneyWords[] = {"price",       "yield",    "maturity",   "mature",   "settlement",
                                          "coupon",      "interest", "redemption", "purchase", "discount",
                                          "depreciation", "acquisition", "par"};

// 1 when the word, or a part of a compound or hyphened word ("par value",
// "fixed-interest"), is a word of money.
static bool has_money_word(const char *word) {
  char parts[kEpredSize];
  copy_field(parts, word);
  for (char *p = parts; *p != '\0'; ++p)
    if (*p == '-' || *p == '_') *p = ' ';
  for (char *rest = skip_blanks(parts); *rest != '\0'; rest = drop_first_word(rest)) {
    char part[kEpredSize];
    first_word(part, rest);
    if (in_list(part, kMoneyWords)) return true;
  }
  return false;
}

// 1 when a node of the tree below `node` (itself included) has a word of money.
static bool tree_has_money_word(const ParseNode *node) {
  if (has_money_word(node->EPRED)) return true;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child != node && tree_has_money_word(c->child)) return true;
  return false;
}

// The economics field's meaning of a noun of kMoneySenseNouns in the
// computer field when its sentence holds a word of money.
static void money_sense_of_noun(const ParseNode *node, char *meaning, std::size_t size) {
  if (field_code != kFieldComputer || !in_list(node->EPRED, kMoneySenseNouns)) return;
  const ParseNode *root = node;
  while (root->PARENT != nullptr) root = root->PARENT;
  if (!tree_has_money_word(root)) return;
  first_dic_meaning(node->EPRED, field_dic_category(kFieldEconomy, 1), meaning, size);
}

// The last conjunct after a bare noun that names a second kind of the same
// head: a noun with a noun before it ("fill properties") or a compound of
// the dictionary ("time format"); its head word, as written, goes to
// `head`. Null when the noun is no first conjunct of such a pair.
static const ParseNode *shared_head_partner(const ParseNode *node, char *head, std::size_t size) {
  const ParseNode *pair = node->PARENT;
  if (node->FUNC != sym::CMODS || node->ATTRS != nullptr || pair == nullptr ||
      (std::strcmp(pair->DICT, "and") != 0 && std::strcmp(pair->DICT, "or") != 0))
    return nullptr;
  const ParseNode *last = nullptr;
  int conjuncts = 0;
  for (const AttrsCell *c = pair->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->FUNC == sym::CMODS) {
      last = c->child;
      ++conjuncts;
    }
  if (conjuncts != 2 || last == node || last->POS != sym::NOUN || test_indic(last, sym::DEF)) return nullptr;
  const ParseNode *modifier = get_child_role(last, sym::NMODS);
  if (modifier != nullptr && modifier->POS == sym::NOUN && modifier->DINDEX < last->DINDEX) {
    copy_field(head, size, last->DICT);
    return last;
  }
  if (last->multiword == nullptr || !test_indic(last, sym::PSIMOD) || std::strchr(last->multiword, ' ') == nullptr)
    return nullptr;
  last_pattern_word(head, size, last->multiword);
  return last;
}

// "the line and fill properties": the first noun of such a pair takes the
// sense it has in the dictionary's compound with the shared head (line
// properties 선 속성: 선, the line drawn, not 줄, the line of text).
// A name written with a capital ("Left and Right arrow keys") stays as it
// is, as its partner does; the capital of a sentence's first word makes no
// name ("Line and fill properties ...": 선 및 채우기 속성).
static void sense_before_shared_head(const ParseNode *node, char *meaning, std::size_t size) {
  char head[kDictSize], compound[kMeaningSize], found[kMeaningSize];
  if (node->POS != sym::NOUN || (is_capitalised_word(node->DICT) && !test_indic(node, sym::SENTBEGIN)) ||
      shared_head_partner(node, head, sizeof head) == nullptr)
    return;
  copy_field(compound, node->DICT);
  append_whole_chars(compound, sizeof compound, " ");
  append_whole_chars(compound, sizeof compound, head);
  if (!compound_label(compound, found, sizeof found)) return;
  // Only a compound of two Korean words shows the first noun's own part.
  char *blank = std::strchr(found, ' ');
  if (blank == nullptr || std::strchr(blank + 1, ' ') != nullptr) return;
  *blank = '\0';
  copy_field(meaning, size, found);
}

int adjust_nominal_meaning(ParseNode *node) {
  if (node->POS == sym::NOUN && set_menu_path_meaning(node)) return 1;
  if (node->POS == sym::NOUN && test_indic(node, sym::PRNOUN)) {
    if (test_indic(node, sym::KNUM)) {
      date_pred(node);
      return 1;
    }
    const char *placeholder = std::strstr(node->EPRED, kPrnounPrefix);
    if (title_like_segment == 0 && prnoun_count != 0 && placeholder != nullptr) {
      restore_long_name(node, placeholder);
      return 1;
    }
  }
  if (node->meaning_mark == kMeaningFinal || node->meaning_mark == kMeaningSetEarlier) {
    node->meaning_mark = kMeaningFinal;
    return 1;
  }
  if (node->POS != sym::NOUN && node->POS != sym::PRON) return 1;
  char meaning[kMeaningSize] = "";
  if (node->FUNC == sym::A_NODE && node->PARENT != nullptr && node->PARENT->IDIOM == 0) {
    choose_word_verb_meaning(node->PARENT->EPRED, node->EPRED, meaning, sizeof meaning);
    if (meaning[0] != '\0') set_node_meaning(node, meaning, 1);
    return 1;
  }
  const char *lookup = node->EPRED;
  if (node->variant == 0 && node->EPRED[0] >= 'A' && node->EPRED[0] <= 'Z' && node->PRED != nullptr &&
      node->PRED->text[0] >= 'a' && node->PRED->text[0] <= 'z')
    lookup = node->PRED->text;
  if (std::strcmp(node->EPRED, "one") == 0 || std::strcmp(node->EPRED, "thing") == 0) return adjust_one_thing(node);
  if (node->POS == sym::PRON && node->FUNC == sym::SUBJ) choose_pronoun_meaning(node, node->variant, meaning, sizeof meaning);
  if (anything_but(node)) copy_field(meaning, kAnythingButMeaning);
  else if (either_of(node)) copy_field(meaning, kEitherOfThings);
  else if (others_of_things(node)) {
    // "all others": Korean puts 모든 after 다른 (다른 모든 것), not before.
    ParseNode *all = get_child_role(node, sym::AMODS);
    const bool with_all = all != nullptr && std::strcmp(all->EPRED, "all") == 0;
    if (with_all) unlink_child_role(node, all, sym::AMODS);
    copy_field(meaning, with_all ? kAllOthersOfThings : kOthersOfThings);
    set_indic(node, sym::HUMAN, false);
    set_indic(node, sym::ANIM, false);
  }
  bool knum = test_indic(node, sym::KNUM), possessive = test_indic(node, sym::POSSESIVE);
  if (knum && test_indic(node, sym::DEF) && possessive && node->EPRED[0] >= '0' && node->EPRED[0] <= '9') {
    copy_field(meaning, node->EPRED);
    append_whole_chars(meaning, kDecadeWord);
  }
  if (meaning[0] == '\0') {
    if (knum) {
      node->meaning_mark = kMeaningFinal;
      return 1;
    }
    char word[kMeaningSize];
    copy_field(word, lookup);
    cached_meaning_text(word, node->POS, meaning, sizeof meaning);
    if (std::strcmp(meaning, word) == 0) node->meaning_mark = kMeaningBare;
  }
  if (empty_or_default(meaning) || std::strcmp(meaning, node->DICT) == 0) label_of_command(node, meaning, sizeof meaning);
  if (empty_or_default(meaning) || std::strcmp(meaning, node->DICT) == 0) label_of_name(node, meaning, sizeof meaning);
  control_name_of_word(node, meaning, sizeof meaning);
  money_sense_of_noun(node, meaning, sizeof meaning);
  sense_before_shared_head(node, meaning, sizeof meaning);
  if (empty_or_default(meaning)) copy_field(meaning, !possessive && !knum ? node->DICT : node->EPRED);
  if (node->variant == 0 && meaning[0] >= 'a' && meaning[0] <= 'z' && meaning[1] >= 'a' && meaning[1] <= 'z')
    meaning[0] = static_cast<char>(meaning[0] - 'a' + 'A');
  if (possessive && !knum && node->FUNC == sym::AMODS) {
    append_genitive(meaning, sizeof meaning, node);
    node->FUNC = sym::POSS;
    set_indic(node, sym::POSSESIVE, false);
    possessive = false;
  }
  if (possessive && !knum) {
    if (node->FUNC == sym::ONE_S_NODE || (node->PARENT != nullptr && node->PARENT->CAT == sym::NP)) {
      append_genitive(meaning, sizeof meaning, node);
      node->FUNC = sym::POSS;
      set_indic(node, sym::POSSESIVE, false);
    } else {
      if (std::strcmp(node->EPRED, "uncle") == 0 || (test_indic(node, sym::HUMAN) && test_indic(node, sym::PRNOUN))) {
        if (std::strstr(node->EPRED, "'s") != nullptr && has_suffix(meaning, "'s"))
          meaning[std::strlen(meaning) - 2] = '\0';
        append_whole_chars(meaning, kGenitiveHome);
        set_epred(node, "house");
        copy_field(node->DICT, "house");
      } else if (!has_suffix(meaning, kGenitiveThing + 1)) {
        // A possessive pronoun's meaning is already its owner's thing
        // ("yours" 당신의 것), which a second 의 것 would repeat; one that
        // ends in the genitive ("his" 그의) takes only the thing (그의 것).
        const std::size_t n = std::strlen(meaning), m = std::strlen(kGenitive + 1);
        if (n > m + 1 && has_suffix(meaning, kGenitive + 1) && meaning[n - m - 1] != kRunOpen)
          copy_field(meaning + n - m, sizeof meaning - (n - m), kGenitive + m);  // the closing shift byte
        append_whole_chars(meaning, kGenitiveThing);
      }
      node->POS = sym::NOUN;
      set_indic(node, sym::POSSESIVE, false);
      set_node_meaning(node, meaning, 0);
      return 1;
    }
  }
  set_node_meaning(node, meaning, 0);
  bool korean_or_number = meaning[0] == kRunOpen || (meaning[0] >= '0' && meaning[0] <= '9');
  if (!korean_or_number && title_like_segment == 1) translate_noun_by_words(node);
  return 1;
}

}  // namespace vorlam
