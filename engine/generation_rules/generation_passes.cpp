// The two generation passes: which rule group is applied to which node, in
// which order, and the few changes made in code (copulas, the negative
// copula, the marker particles).
#include <cstdio>
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/clause_adjust.h"
#include "engine/generation/constituent_order.h"
#include "engine/generation/modal.h"
#include "engine/generation_rules/generation_driver.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/generation_rules/generation_rules.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"

namespace vorlam {

using namespace sym;

namespace {

bool is_plus(const treenode *node, int code) { return tree_feature(node, code) == 1; }
bool is_underscore(const char *text) { return std::strcmp(text, "_") == 0; }
bool is_clause_relation(int relation) { return is_one_of_codes(relation, DECL, QUES, IMPR, EXCL) != 0; }

void trace_unchanged(const treenode *node, const char *field, const char *wanted) {
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "the %s of '%s' stays '%s': '%s' does not fit\n", field, node->name,
                 trace_text(field[0] == 'f' ? fword(node) : kword(node)).c_str(), trace_text(wanted).c_str());
}

// fword := the literal `form` (working form of it); a form that does not fit
// leaves the field as it was.
void set_fword_form(treenode *node, const char *form) {
  if (form[0] == '\0') return;  // the row has no such form: the word stays
  if (std::strlen(form) >= sizeof node->particle) {
    trace_unchanged(node, "fword", form);
    return;
  }
  copy_field(fword(node), form);
}

// The rows of the marker table: the function word found and, by literal, its
// topic, only- and any-forms (null where it has none). The object's any-form
// in a question is the extra column.
struct MarkerRow {
  const char *found, *topic, *only, *any, *any_question;
};
const MarkerRow kMarkerRows[] = {
    {kSubjParticle, kTopicParticle, kOnlyParticle, kAnyParticle, nullptr},
    {kTopicParticle, nullptr, nullptr, kAnyParticle, nullptr},
    {kObjParticle, kTopicParticle, kOnlyParticle, kAnyParticle, kAnyQuestionObject},
    {kAdjunctParticle3, kTopicAdjunct3, kOnlyAdjunct3, kAnyAdjunct3, nullptr},
    {kAdjunctParticle1, kTopicAdjunct1, kOnlyAdjunct1, kAnyAdjunct1, nullptr},
    {kAdjunctParticle4, kTopicAdjunct4, kOnlyAdjunct4, kAnyAdjunct4, nullptr},
    {kSoMainEnding, kTopicSoMain, kOnlySoMain, kAnySoMain, nullptr},
    // "any from" has no natural particle form (아무 데부터도 is not said):
    // the word stays.
    {kFromParticle, nullptr, kOnlyFrom, nullptr, nullptr},
};

void working_literal(char (&dst)[32], const char *literal) {
  dst[0] = '\0';
  if (literal != nullptr) copy_kword(dst, literal);
}

// The subject that a clause may make its topic: a SUBJ child at level 0 or
// 1 that is no "wh" word; null when none.
treenode *topic_subject(treenode *node) {
  treenode *s = find_child_relation(node, SUBJ);
  if (s == nullptr || s->level > 1 || is_plus(s, WH)) return nullptr;
  return s;
}

// Is the node a clause whose subject may not be a topic?
bool keeps_subject(treenode *node, treenode *s) {
  const int existence = equals_kword(kword(node), kInvertedVerb) || equals_kword(kword(node), kInvertedNotVerb);
  if (existence && position(node) < position(s) && is_plus(node, INV)) return true;
  if (cat(node) == SUBCL || node->relation == ADJUNCT) return true;
  if (node->relation == COMP && equals_kword(fword(node), kCompAdjEnding)) return true;
  // A concessive clause keeps 이/가 (비가 왔지만 우리는 나갔다); two
  // statements set against each other by "but" are both topics (상자는
  // 선택되어 있지만 목록은 비어 있습니다). A statement that gives the cause
  // of the next is no topic of its own (파일이 크므로 복사는 오래 걸립니다).
  if (node->relation == CMODS) return equals_kword(fword(node), kCauseEnding) != 0;
  return equals_kword(fword(node), kAdvclEnding3) != 0;
}

// The conjunctions of a clause that sets the condition or the moment of what
// the sentence goes on to tell ("if", "when", "once", "after"); a clause of
// cause, of concession or of a span ("while") is not among them.
const char *const kSettingConjunctions[] = {"if",    "once",     "provided", "providing", "supposing",  "unless",
                                            "when",  "whenas",   "whenever", "after",     "before",     "as_soon_as"};

// Is `c` a clause of condition or moment? "even after" concedes: what holds
// despite it stays the topic (설정은 파일을 닫은 후에도 유지됩니다).
bool is_setting_clause(const treenode *c) {
  if (c->relation != ADVCL) return false;
  for (const treenode *m = first_child(c); m != nullptr && m != c; m = m->next)
    if (m->relation == MODS && std::strcmp(m->name, "even") == 0) return false;
  for (const char *conj : kSettingConjunctions)
    if (std::strcmp(c->etext, conj) == 0) return true;
  return false;
}

// Does a clause of condition or moment come before the subject `s` of the
// clause in the Korean order? It hangs under the clause before the subject
// (English may say it last: "The toolbar opens when you click the button"),
// or stands before the clause, or before the "and" that joins it to others,
// among the sentence's parts.
bool follows_opening_setting(treenode *node, const treenode *s) {
  treenode *clause = node;
  if (node->relation == CMODS && node->parent != nullptr) {
    // Statements set against each other by "but" stay topics, the
    // condition or not (파일은 저장되지만 창은 열려 있습니다).
    clause = node->parent;
    for (const treenode *c = first_child(clause); c != nullptr && c != clause; c = c->next)
      if (c->relation == CMODS && equals_kword(fword(c), kAdvclEnding3)) return false;
  }
  for (const treenode *c = first_child(node); c != nullptr && c != node && c != s; c = c->next)
    if (is_setting_clause(c)) return true;
  if (clause != node)
    for (const treenode *c = first_child(clause); c != nullptr && c != clause && c != node; c = c->next)
      if (is_setting_clause(c)) return true;
  // Only among one sentence's parts: the roots of a text are chained too.
  if (clause->parent == nullptr) return false;
  for (const treenode *c = clause->prev; c != nullptr; c = c->prev)
    if (is_setting_clause(c)) return true;
  return false;
}

// Does the clause tell of something that happens to its subject (열리다,
// 삭제되다, 나타나다), rather than a state (비어 있다, 사용 가능하다), what
// the subject is (be + noun, become + noun) or a deed on an object? A
// predicate that holds a subject of its own tells of a part of the clause's
// subject, which stays the topic (이미지는 크기가 조정됩니다, not 이미지가
// 크기가).
bool tells_happening(treenode *node) {
  if (word_holds_subject(node)) return false;
  for (int relation : {OBJ, COMP, SCOMP, OCOMP})
    if (find_child_relation(node, relation) != nullptr) return false;
  // "is sorted", read as be + a participle, is still said as the 되 verb
  // (정렬되다) of a happening.
  if (std::strcmp(node->name, "be") == 0) return ends_with_kword(kword(node), kPassiveOfItself) != 0;
  if (pos(node) != VERB) return false;
  return !ends_with_kword(kword(node), kInvertedVerb) && !ends_with_kword(kword(node), kInvertedNotVerb);
}

MorphRec *last_morph_of(treenode *node) {
  MorphRec *last = morphs(node);
  while (last != nullptr && last->next != nullptr) last = last->next;
  return last;
}

// Adds a morpheme of the given kind after the node's last one; `form` is
// in the working code.
void append_morph(treenode *node, const char *form, int kind) {
  MorphRec *last = last_morph_of(node);
  MorphRec *m = new_morph(form, kind, last);
  if (last == nullptr) morphs(node) = m;
}

void append_pf_morph(treenode *node, const char *form) { append_morph(node, form, PF); }

void append_literal_morph(treenode *node, const char *literal, int kind) {
  char form[kMorphFormSize];
  copy_kword(form, literal);
  append_morph(node, form, kind);
}

// A predicate that transfer made of several words ("if he does not want
// to keep them": 유지하고 싶다, "if it does not begin to spin": 돌기
// 시작하다) holds its negation after their last word, where the modal rules
// that such a predicate skips would have put it: 유지하고 싶지 않으면, 돌기
// 시작하지 않으면, and before a noun 유지하고 싶지 않은. A command is
// forbidden with 말다 (입력하기 시작하지 마십시오); a wish is no command, and
// a predicate ending in an adjective keeps its own reading.
void written_predicate_negation(treenode *node) {
  if (!is_plus(node, NEG)) return;
  const MorphRec *last = last_morph_of(node);
  if (last == nullptr || (last->kind != ADJ && last->kind != VERB)) return;
  if (node->relation == IMPR && last->kind != VERB) return;
  append_literal_morph(node, kPredicateNegationEnding, FE);
  append_literal_morph(node, " ", BLANK);
  append_literal_morph(node, node->relation == IMPR ? kProhibitionVerb : kPredicateNegationVerb, AUXVERB);
}

// A relative clause whose multi-word predicate ends in an adjective
// ("the files you wanted to keep": 유지하고 싶다) takes its past after that
// adjective, where the plain verb's rules would put it on no word: 유지하고
// 싶었던, and negated 싶지 않았던 (the adjective's past before a noun is
// 었던, as 은 is its present).
void relative_predicate_marks(treenode *node) {
  if (node->relation != RELCL) return;
  const MorphRec *last = last_morph_of(node);
  if (last == nullptr) return;
  const bool adjective = last->kind == ADJ;
  written_predicate_negation(node);
  if (adjective && is_plus(node, PAST)) {
    append_literal_morph(node, kPastEnding1, PF);
    copy_kword(fword(node), kPastEnding2);
  }
}

// A state in 있다 before its noun ("the rows that do not hold a value": 값이
// 들어 있지 않은 행, 열려 있지 않은 창) is negated as an adjective is, so
// the 않 that the negation added takes 은 before the noun, not the 는 of a
// deed. The 있 of a progressive is the verb's (실행하고 있지 않는 작업).
void relative_state_negation(treenode *node) {
  if (node->relation != RELCL || !is_plus(node, NEG) || is_plus(node, PROGRESS) ||
      !ends_with_kword(kword(node), kInvertedVerb))
    return;
  for (MorphRec *m = morphs(node); m != nullptr; m = m->next)
    if (m->kind == AUXVERB && equals_kword(m->form, kPredicateNegationVerb)) {
      m->kind = ADJ;
      return;
    }
}

// A relative clause in "will" ("the files that will be deleted") takes the
// future modifying ending before its noun, 삭제될 파일: the prediction 을
// 것이 of a main clause drops its 것이 and its 을 becomes the clause's
// ending in place of the 는 that would make 삭제될 것인 파일. Only a
// prediction that closes the morphemes and is followed by the ending of the
// present is changed: a past (었던) or another ending keeps its own.
void relative_future(treenode *node) {
  if (node->relation != RELCL || !equals_kword(fword(node), kPresentModifyingEnding)) return;
  MorphRec *copula = last_morph_of(node);
  if (copula == nullptr || copula->kind != POST || !equals_kword(copula->form, kPredictionCopula)) return;
  MorphRec *noun = copula->prev;
  if (noun == nullptr || noun->kind != NOUN || !equals_kword(noun->form, kGenericNoun)) return;
  MorphRec *blank = noun->prev;
  if (blank == nullptr || blank->kind != BLANK) return;
  MorphRec *ending = blank->prev;
  if (ending == nullptr || ending->kind != FE || !equals_kword(ending->form, kRelativeFutureEnding)) return;
  if (ending->prev != nullptr) ending->prev->next = nullptr;
  else if (morphs(node) == ending) morphs(node) = nullptr;
  else return;
  copy_kword(fword(node), kRelativeFutureEnding);
}

}  // namespace

int marker_forms(const char *fword_text, MarkerForms &forms) {
  for (const MarkerRow &row : kMarkerRows) {
    if (!equals_kword(fword_text, row.found)) continue;
    working_literal(forms.topic, row.topic);
    working_literal(forms.only, row.only);
    working_literal(forms.any, row.any);
    working_literal(forms.any_question, row.any_question != nullptr ? row.any_question : row.any);
    return 1;
  }
  return 0;
}

// ---- pass 1 ----

namespace {

// The last word of a meaning of several words (대소문자를 구분하 ->
// 구분하), or the word itself.
const char *last_word(const char *word) {
  const char *blank = std::strrchr(word, ' ');
  return blank != nullptr ? blank + 1 : word;
}

// Does the word, or the last word of a meaning of several (대소문자를
// 구분하, 미리 정의되), end in a stem of the adjective or verb dictionary?
bool ends_in_stem(const char *word) {
  const char *last = last_word(word);
  if (last[0] == '\0') return false;
  return GET_DIC_INFO(last, ADJ, kDicModePresence)->found || GET_DIC_INFO(last, VERB, kDicModePresence)->found;
}

// The last of a list of adjectives before a noun (크고 무거운 상자).
bool last_of_adjective_list(const treenode *node) {
  return pos(node) == ADJ && node->relation == CMODS && node->parent != nullptr && node->parent->relation == AMODS;
}

// Is the word a stem that takes the adnominal ending as the last of a list?
// A stem of the adjective dictionary is (빨갛 → 빨간); a word that spells both
// a noun and a verb stem (가로, 세로 from the attributive meaning "horizontal")
// is read as the noun the dictionary's attributive meaning gave.
bool listed_stem(const char *word) {
  const char *last = last_word(word);
  if (last[0] == '\0') return false;
  if (GET_DIC_INFO(last, ADJ, kDicModePresence)->found) return true;
  return GET_DIC_INFO(last, VERB, kDicModePresence)->found && !GET_DIC_INFO(last, NOUN, kDicModePresence)->found;
}

// 에게 (with what follows it: 에게서, 에게도, 에게 주는) is the particle of a
// person or an animal (사용자에게, 개에게); a thing, and a body of people as
// well, takes 에 (페이지에, 서버에서, 회사에). Whichever preposition, frame or
// rule wrote the particle, it is mended here once. A name keeps it, for the
// dictionary seldom says whether a name is a person's, and so does a
// pronoun other than the one of things (그것, 그것들), for "them" or "each"
// may be persons.
bool may_be_a_person(treenode *node) {
  if (is_plus(node, HUMAN) || is_plus(node, ANIMAL)) return true;
  if (pos(node) == PRON) return !begins_with_kword(kword(node), kUnitThingPronoun);
  return pos(node) != NOUN || is_plus(node, PRNOUN);
}

void dative_of_thing(treenode *node) {
  if (may_be_a_person(node)) return;
  if (!begins_with_kword(fword(node), kObj2Particle)) return;
  char dative[32], locative[32], mended[sizeof node->particle];
  if (!copy_kword(dative, kObj2Particle) || !copy_kword(locative, kAdjunctParticle2)) return;
  if (format_field(mended, sizeof mended, "%s%s", locative, fword(node) + std::strlen(dative)))
    copy_field(fword(node), mended);
}

}  // namespace

void generate_pass1(treenode *node) {
  if (node == nullptr) return;
  merge_copula(node);
  if (match_category(pos(node), NP)) {
    // A possessor that transfer already wrote with its genitive (그의,
    // 회의의) takes no second one.
    if (fword(node)[0] == '\0' && is_one_of_codes(node->relation, POSS, NPOSS) &&
        ends_with_kword(kword(node), kGenitive))
      copy_field(fword(node), "_");
    if (fword(node)[0] == '\0') {
      apply_rule_set(KR_Postposition, node);
      apply_rule_set(KR_AuxPost, node);
    }
    dative_of_thing(node);
    quoted_object_to_comp(node);
  } else if (match_category(pos(node), VP)) {
    // An adjective before its noun whose word is already a form of its own
    // (유효한, 여러: the dictionary's attributive form) takes no ending; a
    // stem of the adjective dictionary (새롭 → 새로운) or a noun with the
    // copula (기본적이 → 기본적인) does.
    // The last of a list leaves a noun reading of its word alone.
    const bool copula_stem = ends_with_kword(kword(node), kAdjectiveCopulaStem);
    const bool own_form = last_of_adjective_list(node)
                              ? !copula_stem && !listed_stem(kword(node))
                              : node->relation == AMODS && pos(node) == ADJ && !copula_stem && !ends_in_stem(kword(node));
    if (!own_form && (fword(node)[0] == '\0' || is_underscore(fword(node)))) apply_rule_set(KR_FinalEnding, node);
    drop_amods_particle(node);
  }
  if (fword(node)[0] == '\0') copy_field(fword(node), "_");
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) generate_pass1(c);
}

void merge_copula(treenode *node) {
  if (!ends_with_kword(copula(node), kCopulaMergeEnd)) return;
  if (is_underscore(kword(node))) {
    // A copula over a complement ("He is a teacher") has no word of its own
    // to merge into: it follows the complement's word, so only its citation
    // ending goes (교사이 + ㅂ니다 = 교사입니다); merged into "_" it would be
    // written as a word of its own after a blank.
    char cut[16];
    copy_kword(cut, kPredicateEnding);
    if (has_suffix(copula(node), cut)) copula(node)[std::strlen(copula(node)) - std::strlen(cut)] = '\0';
    return;
  }
  // Built apart and written only when it all fits: a cut word would be a
  // different word.
  char word[2 * sizeof node->key];
  copy_field(word, kword(node));
  if (node->f1[0] != '\0') {
    const int kind = match_category(pos(node), VP) ? FE : POST;
    synthesize_pair(word, sizeof word, kword(node), pos(node), node->f1, kind);
  }
  char cut[16];
  copy_kword(cut, kPredicateEnding);
  const bool fits = std::strlen(word) + std::strlen(copula(node)) < sizeof word &&
                    has_suffix(str_append(word, copula(node)), cut);
  if (fits) word[std::strlen(word) - std::strlen(cut)] = '\0';
  if (!fits || std::strlen(word) >= sizeof node->key) {
    trace_unchanged(node, "kword", word);
    return;
  }
  copy_field(kword(node), word);
  node->f1[0] = '\0';
  copula(node)[0] = '\0';
  pos(node) = ADJ;
  cat(node) = VP;
}

// ---- pass 2 ----

void generate_pass2(treenode *root) {
  modal_report.clear();
  pass2_node(root);
  adjust_clause_past(root);
  mark_particles(root);
  attach_partial_negation_morphs(root);
  attach_maybe_morphs(root);
}

void pass2_node(treenode *node) {
  if (node == nullptr) return;
  collapse_negative_copula(node);
  if (match_category(pos(node), VP)) {
    // Morphemes that transfer wrote and no modal meaning followed.
    const MorphRec *before = last_morph_of(node);
    lookup_vp_exp(node);
    // A modal's past adjective before its noun (열 수 없었은) takes 던 in
    // synthesis, as every past adjective does: 열 수 없었던 파일.
    if (before != nullptr && last_morph_of(node) == before) {
      if (node->relation == RELCL) relative_predicate_marks(node);
      else written_predicate_negation(node);
    }
    modality_rules(node);
    relative_state_negation(node);
    relative_future(node);
  } else if (match_category(pos(node), NP)) {
    apply_np_quant_rule(node);
  }
  apply_rule_set(KR_PuncMark, node);
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) pass2_node(c);
}

void collapse_negative_copula(treenode *node) {
  if (copula(node)[0] == '\0' || !is_plus(node, NEG) || !is_underscore(kword(node))) return;
  treenode *comp = find_child_relation(node, COMP);
  if (comp == nullptr || comp->next != nullptr || !is_underscore(fword(comp))) return;
  if (!copy_kword(fword(comp), kSubjParticle) || !copy_kword(kword(node), kNegativeCopulaVerb)) return;
  copula(node)[0] = '\0';
  pos(node) = VERB;
  set_tree_feature(node, NEG, 2);
}

void modality_rules(treenode *node) {
  if (morphs(node) != nullptr) return;  // a modal meaning says it all
  apply_rule_set(KR_Modality, node);
  apply_rule_set(KR_NegationMarker, node);
  if (node->pref[0] == '\0') {
    apply_rule_set(KR_HonorPrefinal, node);
    return;
  }
  // Moved, not copied: the word list writes the morphemes and then the
  // prefinal text, which would say it twice.
  append_pf_morph(node, node->pref);
  node->pref[0] = '\0';
}

void mark_particles(treenode *node) {
  if (node == nullptr) return;
  lift_marker_features(node);
  mark_only(node);
  mark_topic(node);
  mark_any(node);
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) mark_particles(c);
}

void lift_marker_features(treenode *node) {
  treenode *child = first_child(node);
  if (!equals_kword(kword(node), kChildWordMerges[0][1]) || child == nullptr || child->next != nullptr) return;
  if (!is_one_of_codes(pos(child), VERB, ADJ)) return;
  for (int code : {M_TOPIC, M_ALSO, M_ONLY, M_ANY}) {
    if (tree_feature(node, code) != 0) continue;
    set_tree_feature(node, code, tree_feature(child, code));
    set_tree_feature(child, code, 2);
  }
}

namespace {

// The plain "only" among the children of the node of the relation and part
// of speech (by default the adverb among the MODS); null when none.
treenode *only_adverb_of(treenode *node, int relation = MODS, int part = ADV) {
  if (node == nullptr) return nullptr;
  for (treenode *c = first_child(node); c != nullptr && c != node; c = c->next)
    if (c->relation == relation && pos(c) == part && std::strcmp(c->name, "only") == 0 &&
        (first_child(c) == nullptr || first_child(c) == c))
      return c;
  return nullptr;
}

// The "only" adverb whose limit the node's particle now says: on the node,
// on a modifier of it ("only two digits"), or beside it under its verb.
treenode *only_adverb_for(treenode *node) {
  if (treenode *a = only_adverb_of(node)) return a;
  // A closing "only" that the parse made an adjective of the noun ("rows
  // only"): transfer set its limit on the noun, whose particle now says it.
  if (treenode *a = only_adverb_of(node, AMODS, ADJ)) return a;
  for (treenode *c = first_child(node); c != nullptr && c != node; c = c->next)
    if (treenode *a = only_adverb_of(c)) return a;
  if (treenode *a = only_adverb_of(node->parent)) return a;
  // "is only active in edit mode": the adverb stands on the complement
  // while the phrase it limits hangs on the verb beside it (편집 모드에만
  // 활성입니다, not 오직 twice); by now the complement may be a plain COMP.
  if (node->parent != nullptr)
    for (int relation : {SCOMP, COMP})
      if (treenode *a = only_adverb_of(find_child_relation(node->parent, relation))) return a;
  // A command's opening adverb is set beside its clause, under the sentence
  // node ("Only delete files": 오직 파일만 would say the limit twice).
  treenode *clause = node->parent;
  if (clause == nullptr || !is_clause_relation(clause->relation)) return nullptr;
  treenode *a = only_adverb_of(clause->parent);
  return a != nullptr && a->next == clause ? a : nullptr;
}

// The function word of the node becomes head and tail written together;
// 0, and the word as it was, when they do not fit: a cut form would be a
// wrong particle.
int set_fword_joined(treenode *node, const char *head, const char *tail) {
  char joined[sizeof node->particle];
  if (std::strlen(head) + std::strlen(tail) >= sizeof joined) return 0;
  copy_field(joined, head);
  str_append(joined, tail);
  set_fword_form(node, joined);
  return 1;
}

}  // namespace

void mark_only(treenode *node) {
  if (!is_plus(node, M_ONLY)) return;
  MarkerForms forms;
  char only[32];
  working_literal(only, kOnlyParticle);
  int slot_said = 0;
  if (marker_forms(fword(node), forms)) {
    set_fword_form(node, forms.only);
  } else if (const char *combined = morph_pair_lookup(morph_pair_table, fword(node), only)) {
    // A place particle has no row of its own: 만 joins it as the particle
    // pairs say (에만, 에게만).
    set_fword_form(node, combined);
  } else if (equals_kword(fword(node), kMeansParticleAfterVowel)) {
    // An adverb made of a noun and the 로 of means after its vowel
    // ("horizontally": 가로로) has no row of 으로: 만 joins it (가로로만).
    set_fword_joined(node, fword(node), only);
  } else if ((ends_with_kword(fword(node), kAdjunctParticle2) || ends_with_kword(fword(node), kAdjunctParticle4)) &&
             !is_one_of_kwords(fword(node), kAdjunctParticle2, kAdjunctParticle4)) {
    // A preposition said by a noun and a place particle (중에, 안에서):
    // 만 follows the particle (설정 중에만). The bare particle is the
    // pairs' to join.
    set_fword_joined(node, fword(node), only);
  } else if (std::strchr(fword(node), ' ') != nullptr) {
    // The text of an idiom's slot begins with the filler's particle (에
    // 사용할 수): 만 joins that word (표에만 사용할 수 있습니다).
    char first[sizeof node->particle], rest[sizeof node->particle];
    first_word(first, fword(node));
    copy_field(rest, std::strchr(fword(node), ' '));
    const char *form = nullptr;
    if (marker_forms(first, forms)) {
      // An object's particle before the slot's word (을 위해, 을 통해)
      // stays: 만 위해 says nothing. The subject's gives way to 만 like any
      // subject's (관리자만 사용할 수 있습니다).
      const int limits = !equals_kword(forms.only, kOnlyParticle) || equals_kword(first, kSubjParticle);
      form = forms.only[0] != '\0' && limits ? forms.only : nullptr;
    } else {
      form = morph_pair_lookup(morph_pair_table, first, only);
    }
    if (form != nullptr) slot_said = set_fword_joined(node, form, rest);
  }
  // Once the particle says the limit (here, or by the case markers'
  // rules before), the adverb says nothing more: 파일만, not 오직 파일만.
  // A particle without an only-form keeps it.
  treenode *adverb =
      slot_said || ends_with_kword(fword(node), kOnlyParticle) ? only_adverb_for(node) : nullptr;
  if (adverb != nullptr) copy_field(kword(adverb), "_");
}

int mark_topic(treenode *node) {
  MarkerForms forms;
  treenode *first = first_child(node);
  if (is_clause_relation(node->relation) && first != nullptr && is_one_of_codes(pos(first), NOUN, PRON) &&
      !equals_kword(kword(first), kTransparentWord) &&
      is_one_of_kwords(fword(first), kAdjunctParticle4, kAdjunctParticle3) &&
      (position(first) == -1 || position(first) < position(node))) {
    // The topic particle after 에서 and 에게서, in the shape after a vowel
    // (에서는): the row's topic form.
    marker_forms(fword(first), forms);
    set_fword_form(first, forms.topic);
    return 1;
  }
  if (is_plus(node, M_TOPIC)) {
    if (!marker_forms(fword(node), forms) || forms.topic[0] == '\0') return 0;
    set_fword_form(node, forms.topic);
    return 1;
  }
  treenode *s = topic_subject(node);
  if (s == nullptr || keeps_subject(node, s) || !equals_kword(fword(s), kSubjParticle)) return 0;
  // "Only the students came": the subject's own marker (학생들만) comes
  // after this, and the topic particle would leave it no form.
  if (is_plus(s, M_ONLY) || is_plus(s, AJPNEG)) return 0;
  // "Not all files are saved": the 것 of the denied statement is its topic
  // (모든 파일이 저장된 것은 아닙니다), and its subject keeps 이/가.
  if (is_plus(node, PARTNEG) && !is_plus(node, NEG)) return 0;
  // "A file was deleted": a subject that the sentence brings in new keeps
  // 이/가 (파일이 삭제되었습니다). Under "be" an "a"/"an" subject names a kind
  // (A cat is an animal: 고양이는 동물입니다), and a kind is a topic.
  if (is_plus(s, INDEF) && std::strcmp(node->name, "be") != 0) return 0;
  if (equals_kword(kword(s), kAllOfThemWord)) return 0;
  // "The dialog appears, in which you can type a name": a clause that tells
  // of the subject only after the verb has said it comes, as Korean puts it
  // before its noun, brings that thing in (이름을 입력할 수 있는 대화 상자가
  // 나타납니다), no topic.
  if (const treenode *r = find_child_relation(s, RELCL); r != nullptr && position(r) > position(node))
    return 0;
  // "The menu is shown only when a cell is selected": the limited condition
  // is what the sentence tells, and what it holds for is no topic set
  // against others (셀이 선택되어 있을 때만 메뉴가 표시됩니다).
  for (treenode *c = first_child(node); c != nullptr && c != s; c = c->next)
    if (c != node && c->relation == ADVCL &&
        is_one_of_kwords(fword(c), kOnlyIfEnding, kOnlyWhenEnding, kOnlyAfterEnding))
      return 0;
  // "When you click the button, the toolbar opens": what the condition
  // brings about is news, not a topic (버튼을 클릭하면 도구 모음이 열립니다).
  // A pronoun keeps the topic, which lets "it" go unsaid.
  if (pos(s) != PRON && tells_happening(node) && follows_opening_setting(node, s)) return 0;
  copy_kword(fword(s), kTopicParticle);
  return 1;
}

void mark_any(treenode *node) {
  bool any = is_plus(node, AJPNEG);
  for (treenode *c = first_child(node); c != nullptr && !any; c = c->next)
    any = c != node && c->relation == RELCL && std::strcmp(c->name, "any") == 0;
  MarkerForms forms;
  if (!any || !marker_forms(fword(node), forms)) return;
  if (!equals_kword(fword(node), kObjParticle)) {
    set_fword_form(node, forms.any);
    return;
  }
  treenode *verb = get_main_verb(node);
  if (verb == nullptr) return;
  set_fword_form(node, verb->relation == QUES ? forms.any_question : forms.any);
}

}  // namespace vorlam
