#include "engine/transfer/meanings.h"

#include <cctype>
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"
#include "engine/parser/rules.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/node_patterns.h"
#include "engine/transfer/noun_words.h"
#include "engine/transfer/numerals.h"

namespace vorlam {

// The ending that marks an adjective meaning already in its modifying form
// (중요한, 필요한): such a first meaning is used as it stands.
static const char kAdjectiveEnding[] = "SaC";  // 한, in the letter code
// The past modifying form of a 되다 verb (누락된): a first meaning that ends
// in it is a state come about, written as it stands before a noun, where
// the predicate beside it is an adjective of another word (없다 of
// "missing") whose modifying form (없는) would say a lack, not the loss.
// A predicate that is a verb (둘러싸이다 of "enclosed") is another sense,
// conjugated as before.
static const char kPassiveModifyingEnding[] = "DinC";  // 된, in the letter code

int adjective_predicate(const char *meaning) {
  char working[kKoreanWorkSize];
  kcode_ns(meaning, working);
  if (!cut_kword_suffix(working, kPredicateEnding)) return 0;
  const char *last = std::strrchr(working, ' ');
  return is_in_kgen_dic(last != nullptr ? last + 1 : working, sym::ADJ);
}

// 1 when the letter-code text is a word with a stem before the ending 된.
static int ends_in_passive_modifying_form(const char *s) {
  const std::size_t n = std::strlen(s), m = sizeof kPassiveModifyingEnding - 1;
  return n > m + 2 && s[n - 1] == kRunClose && std::strncmp(s + n - 1 - m, kPassiveModifyingEnding, m) == 0 &&
         s[n - 2 - m] != kRunOpen;
}

// 1 when the letter-code text is a verb's present modifying form other than
// 있는 and 없는 (구분하지 않는, 표시되는).
static int ends_in_present_modifying_form(const char *working) {
  return ends_in_syllable_of(working, kPresentModifyingEnding) && !ends_in_syllable_of(working, kStateModifyingEndings);
}

// 1 when the letter-code text ends in the genitive 의 (약간의, 고대의).
static int ends_in_genitive(const char *s) {
  const std::size_t n = std::strlen(s);
  return n >= 5 && s[n - 1] == kRunClose && s[n - 4] == kletter::NG && s[n - 3] == kletter::EU &&
         s[n - 2] == kletter::I;
}

// 1 when a first meaning in the letter code ends in a modifying form: a
// syllable with the final ㄴ or ㄹ (높은, 있는, 할) or 의 (최적의). One that
// ends otherwise is a word standing before a noun as it is (전체 경로, 읽기
// 전용 파일, 동적 목록), which the conjugated predicative meaning would
// replace with another sense (가득 찬 경로, 읽기 전용인 파일). A text that
// does not end in Korean letters counts as modifying: nothing is known of it.
int ends_in_modifying_form(const char *s) {
  std::size_t n = std::strlen(s);
  if (n < 3 || s[n - 1] != kRunClose) return 1;
  char last = s[n - 2];
  if (last == kletter::N || last == kletter::R) return 1;
  return ends_in_genitive(s);
}

int ends_in_syllable_of(const char *working, const char *literal) {
  char list[kKoreanWorkSize];
  if (!copy_kword(list, sizeof list, literal)) return 0;
  for (char *p = list; *p != '\0';) {
    char *end = p;
    while (*end != '\0' && *end != ' ') ++end;
    const char next = *end;
    *end = '\0';
    if (*p != '\0' && has_suffix(working, p)) return 1;
    if (next == '\0') break;
    p = end + 1;
  }
  return 0;
}

int replace_meaning_ending(char *meaning, std::size_t size, const char *from, const char *to, int after_word) {
  char working[kKoreanWorkSize], old_part[kKoreanWorkSize], new_part[kKoreanWorkSize];
  kcode_ns(meaning, working);
  if (!ends_with_kword(working, from) || !copy_kword(old_part, from) || !copy_kword(new_part, to)) return 0;
  const std::size_t stem = std::strlen(working) - std::strlen(old_part);
  if (stem == 0 || (!after_word && working[stem - 1] == ' ')) return 0;
  char changed[kKoreanWorkSize];
  if (!format_field(changed, sizeof changed, "%.*s%s", static_cast<int>(stem), working, new_part)) return 0;
  char converted[kKoreanWorkSize];
  kcode_sn(changed, converted, sizeof converted);
  if (std::strlen(converted) >= size) return 0;
  copy_field(meaning, size, converted);
  return 1;
}

int is_split_determiner_word(const char *text) { return std::strcmp(text, kSplitDeterminer) == 0 ? 1 : 0; }

const TextPair *last_chosen_meaning = nullptr;

// out := the match's meaning, remembered as the one chosen last.
static void take_meaning(const TextPair *m, char *out, std::size_t size) {
  copy_field(out, size, m->meaning);
  last_chosen_meaning = m;
}

// ---- small readers ----

static ParseNode *child_of(const ParseNode *node, int relation) {
  return node != nullptr ? get_child_role(node, relation) : nullptr;
}
static const char *pred_text(const ParseNode *node) { return node->PRED != nullptr ? node->PRED->text : ""; }
static int is_empty_or_nil(const char *s) { return s[0] == '\0' || std::strcmp(s, "NIL") == 0; }
static int has_degree(const ParseNode *node) {
  return test_indic(node, sym::COMPR) || test_indic(node, sym::SUPER);
}
// The relation an adjective stands in: a CMODS conjunct stands in its parent's.
static int adjective_relation(const ParseNode *node) {
  return node->FUNC == sym::CMODS && node->PARENT != nullptr ? node->PARENT->FUNC : node->FUNC;
}
// 1 when the adjective is the whole sentence, or a conjunct of the
// coordination that is: a message without a verb ("Unable to connect.",
// "Available for charts.") says what holds, as "It is ..." would.
static int sentence_adjective(const ParseNode *node) {
  const ParseNode *top = node->FUNC == sym::CMODS && node->PARENT != nullptr ? node->PARENT : node;
  return top->PARENT == nullptr && node->POS == sym::ADJ && node->CAT == sym::AJP;
}
// 1 when the adjective is a heading or a label: one word that is the whole
// line, with no verb and no closing mark ("Temporary", "Relative"). It
// names what follows, as "Temporary files" would, so it takes the meaning
// said before a noun when that is a noun (임시, 상대), not a statement
// (일시적입니다). "Ready." or "Temporary." closed by a period is a message,
// and a part after the first of a line divided at dashes is one piece of a
// joined label ("File - New - Labels"), which a heading rule would misread.
static int heading_adjective(const ParseNode *node, const char *attributive) {
  return title_like_segment == 1 && !part_after_first && !sentence_mark_written && node->FUNC != sym::CMODS &&
         sentence_adjective(node) && node->ATTRS == nullptr && node->next == nullptr && attributive[0] != '\0' &&
         !ends_in_modifying_form(attributive);
}
// meaning (letter code) := the noun it holds followed by the copula 이다,
// a predicate; 0 (meaning unchanged) when the result does not fit.
static int append_copula(char *meaning, std::size_t size) {
  char working[kKoreanWorkSize], copula[kKoreanWorkSize], joined[kKoreanWorkSize], converted[kKoreanWorkSize];
  kcode_ns(meaning, working);
  if (!copy_kword(copula, kCopulaEnding1)) return 0;
  if (!format_field(joined, sizeof joined, "%s%s", working, copula)) return 0;
  kcode_sn(joined, converted, sizeof converted);
  if (std::strlen(converted) >= size) return 0;
  copy_field(meaning, size, converted);
  return 1;
}
// 1 when another conjunct of the conjunct's coordination is an adjective
// with a predicate of its own ("fast" beside "free").
static int beside_a_predicate(const ParseNode *conjunct) {
  if (conjunct->PARENT == nullptr) return 0;
  for (const AttrsCell *c = conjunct->PARENT->ATTRS; c != nullptr; c = c->next)
    if (c->child != conjunct && c->relation == sym::CMODS && has_predicative_sense(c->child)) return 1;
  return 0;
}
// 1 when the adjective is a conjunct of a list before a noun that another
// conjunct follows: such a conjunct takes the connective 고 on its stem
// (무겁고 파란 상자, 작고 싸고 빠른 차), so its meaning is the predicative
// one; the modifying form before a noun (무거운) would take it as 무거운고.
static int joined_before_noun(const ParseNode *node) {
  return node->FUNC == sym::CMODS && node->PARENT != nullptr && node->PARENT->FUNC == sym::AMODS &&
         get_child_role_after(node->DINDEX, node->PARENT, sym::CMODS) != nullptr;
}
// Cuts the last four characters of the text, where a closing run byte counts
// as one: "큰 것" loses 것 and its closing byte. A run the cut leaves open is
// closed again (or dropped when nothing of it is left), and trailing blanks
// go; a text of four characters or fewer becomes empty.
static void cut_last_four(char *s) {
  int n = static_cast<int>(std::strlen(s));
  if (n <= 4) {
    s[0] = '\0';
    return;
  }
  int letters = s[n - 1] == kRunClose ? 3 : 4, i = s[n - 1] == kRunClose ? n - 1 : n;
  while (i > 0 && letters > 0)
    if (s[--i] != kRunOpen && s[i] != kRunClose) --letters;
  int open = 0;
  for (int j = 0; j < i; ++j) open = s[j] == kRunOpen ? 1 : s[j] == kRunClose ? 0 : open;
  if (open && s[i - 1] == kRunOpen) {  // nothing of the run is left?
    s[i - 1] = '\0';
  } else if (open) {
    s[i] = kRunClose;  // a cut letter made room
    s[i + 1] = '\0';
  } else {
    s[i] = '\0';
  }
  rtrim_blanks(s);
  if (s[0] == ' ') s[0] = '\0';
}

// ---- meanings from the cache ----

void cached_meaning_text(const char *word, int category, char *out, std::size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  DictEntry *e = find_cached_meaning(word, category, 0);
  if (e == nullptr && category == sym::NOUN) e = find_cached_meaning(word, sym::PRON, 0);
  if (e != nullptr) copy_before_angle(out, size, e->text1);
  else copy_field(out, size, word != nullptr ? word : "");
}

int cached_verb_meaning(const ParseNode *node, char *out, std::size_t size) {
  if (size == 0) return 1;
  DictEntry *e = find_cached_meaning(node->EPRED, sym::VERB, 0);
  if (e == nullptr) {
    copy_field(out, size, node->DICT);
    return 1;
  }
  char first[kTextPairSize] = "", second[kTextPairSize] = "";
  copy_before_angle(first, sizeof first, e->text1);
  copy_before_angle(second, sizeof second, e->text2);
  int use = verb_use_class(node);
  const char *chosen = use == 10 ? first : second;
  if (is_empty_or_nil(chosen)) chosen = use == 10 ? second : first;
  if (is_empty_or_nil(chosen)) chosen = node->DICT;
  copy_field(out, size, chosen);
  return 1;
}

// 1 when the node's word carries one of the part's tag pieces.
static int is_tag_word(const ParseNode *node) {
  int count = segment_tag_count();
  for (int i = 0; i < count; ++i) {
    const char *w = segment_pieces.tag_words[i];
    if (std::strcmp(node->DICT, w) == 0 || (node->DINDEX == 0 && std::strcmp(node->EPRED, w) == 0)) return 1;
  }
  return 0;
}

// 1 when the predicative meaning is a state after a change, a verb's -어 form
// with 있다 (숨겨져 있다, 비활성화되어 있다): before a noun Korean says it with
// the attributive form the dictionary gives beside it (숨겨진 파일, not
// 숨겨져 있는 파일).
int is_stative_predicate(const char *text) {
  char working[kKoreanWorkSize];
  kcode_ns(text, working);
  char existence[kKoreanWorkSize];
  if (!copy_kword(existence, sizeof existence, kIdiomExistence) || !ends_with_kword(working, kIdiomExistence)) return 0;
  const std::size_t n = std::strlen(working), m = std::strlen(existence);
  return n > m && working[n - m - 1] == ' ';
}

// 1 when the predicative meaning (letter code) is a noun with the copula
// (개인적이다, 최근의 것이다, 최적이다).
static int copula_predicate(const char *meaning) {
  char working[kKoreanWorkSize];
  kcode_ns(meaning, working);
  return ends_with_kword(working, kCopulaEnding1);
}

int cached_adjective_meaning(ParseNode *node, char *out, std::size_t size) {
  if (size == 0) return 1;
  out[0] = '\0';
  int r = 1, rel = adjective_relation(node), degree = has_degree(node);
  DictEntry *e = find_cached_meaning(degree ? node->DICT : pred_text(node), sym::ADJ, 0);
  if (e != nullptr && degree && std::strcmp(node->EPRED, node->DICT) != 0) r = 0;
  if (e == nullptr && degree) e = find_cached_meaning(node->EPRED, sym::ADJ, 0);
  if (e == nullptr) {
    copy_field(out, size, node->DICT);
    return r;
  }
  char a[kTextPairSize] = "", b[kTextPairSize] = "";
  copy_before_angle(a, sizeof a, e->text1);
  copy_before_angle(b, sizeof b, e->text2 != nullptr ? e->text2 : e->text1);
  char ending[4] = "";
  std::size_t len = std::strlen(a);
  // An adjective that is a reduced clause's predicate ("if necessary") says
  // what holds, as after "be": it takes the predicative text.
  const int heading = !degree && heading_adjective(node, a);
  const int predicative =
      !heading && (rel == sym::SCOMP || rel == sym::OCOMP || node->CAT == sym::SUBCL || sentence_adjective(node));
  if (!predicative && len > 4) copy_field(ending, a + len - 4);  // 3 before the last
  // A word that stands before a noun as it is, with or without a predicative
  // meaning beside it (가로 선, 주 메뉴): taken as a determiner, it gets no
  // modifying ending, which a word that also spells a verb stem would get
  // (가로 as the stem of 가로다: 가론 선).
  int bare_before_noun = rel == sym::AMODS && a[0] != '\0' && !ends_in_modifying_form(a);
  // A predicate said with the copula gives before a noun only its noun in
  // 인 (개인적인 데이터, 최근의 것인 변경, 최적인 값), while the attributive
  // meaning is what Korean writes there (개인 데이터, 최근 변경, 최적의 값),
  // ending in ㄴ as a modifying form does or not. A coordination keeps the
  // predicate, which takes the connective (개인적이고 재정적인).
  // A meaning in a verb's modifying form (동봉된) is another sense than a
  // predicate of a verb in 이 (둘러싸이다), which is conjugated as before.
  char attributive[kKoreanWorkSize];
  kcode_ns(a, attributive);
  const int copula_before_noun = rel == sym::AMODS && a[0] != '\0' && e->text2 != nullptr &&
                                 !joined_before_noun(node) && copula_predicate(b) &&
                                 !ends_in_syllable_of(attributive, kModifyingLastSyllables);
  // An attributive meaning in the genitive (약간의 지연, 고대의 도시) is the
  // word Korean writes before a noun; the predicate beside it is another
  // word (경미하다, 아주 오래되다) whose modifying form would replace it. A
  // conjunct keeps the predicate: made a determiner, it would leave the
  // other conjunct a noun's connective (새와 사용자 정의 형식).
  const int genitive_before_noun = node->FUNC == sym::AMODS && ends_in_genitive(a);
  if (heading) {
    copy_field(out, size, a);
  } else if (joined_before_noun(node) && b[0] != '\0' && !is_split_determiner_word(a) && !bare_before_noun) {
    copy_field(out, size, b);
  } else if (std::strcmp(ending, kAdjectiveEnding) == 0 ||
             (rel == sym::AMODS && ends_in_passive_modifying_form(a) && adjective_predicate(b)) ||
             (is_tag_word(node) && a[0] != '\0') ||
             (ending[0] != '\0' && b[0] != '\0' && ends_in_present_modifying_form(attributive)) ||
             (ending[0] != '\0' && is_stative_predicate(b))) {
    copy_field(out, size, a);
  } else if (is_split_determiner_word(a) || b[0] == '\0' || bare_before_noun || copula_before_noun ||
             genitive_before_noun) {
    copy_field(out, size, a);
    node->POS = sym::DET;
  } else {
    copy_field(out, size, b);
  }
  if (node->FUNC == sym::ONE_NODE) {
    cut_last_four(out);
    node->POS = sym::PRON;
  }
  if (sentence_adjective(node) && !degree && out[0] != '\0') {
    // A sentence adjective said by a noun (자동 of "Automatic.", 무료 of
    // "Always free.") is that noun, a label, not a predicate the ending
    // could follow (자동습니다). Beside an adjective with a predicate it
    // is a predicate as that one is, and the copula says it (빠르고
    // 무료입니다, 무료이고 빠릅니다): a label there is left hanging (빠르고
    // 무료) or joined as a noun (무료와 빠릅니다). A comparative (더 많은
    // of "and more") or a conjunct in a modifying form stays the adjective
    // it was: neither a label nor the copula fits it.
    char working[kKoreanWorkSize];
    kcode_ns(out, working);
    if (!ends_with_kword(working, kPredicateEnding)) {
      if (node->FUNC != sym::CMODS) {
        node->POS = sym::NOUN;
      } else if (!ends_in_modifying_form(out)) {
        if (!beside_a_predicate(node) || !append_copula(out, size)) node->POS = sym::NOUN;
      }
    }
  }
  return r;
}

DictFrame *cached_adjective_frames(const ParseNode *node) {
  int rel = adjective_relation(node), degree = has_degree(node);
  DictEntry *e = find_cached_meaning(degree ? node->DICT : pred_text(node), sym::ADJ, 0);
  if (e == nullptr) {
    const char *key = pred_text(node);
    if (std::strcmp(key, "any") == 0) key = "no";
    e = find_cached_meaning(key, sym::ADJ, 0);
  }
  if (e == nullptr) return nullptr;
  return rel == sym::AMODS && !joined_before_noun(node) ? e->frames1 : e->frames2;
}

DictFrame *cached_frame_list(const char *word, int category, int selector) {
  if (word == nullptr) return nullptr;
  DictEntry *e = find_cached_meaning(word, category, 0);
  if (e == nullptr && category == sym::ADV) {
    char ly[kCacheKeySize + 2];
    if (format_field(ly, sizeof ly, "%sly", word)) e = find_cached_meaning(ly, sym::ADV, 0);
  } else if (e == nullptr && category == sym::ADJ && std::strcmp(word, "any") == 0) {
    e = find_cached_meaning("no", sym::ADJ, 0);
  }
  if (e == nullptr) return nullptr;
  return selector == 20 ? e->frames2 : e->frames1;
}

// ---- conditional meanings ----

// The condition a member states: a word in lower case with its first '_' read
// as a blank (take_off matches "take off"); any other text as it is.
static void condition_text(const char *member, char *out, std::size_t size) {
  if (!std::isalpha(static_cast<unsigned char>(member[0]))) {
    copy_field(out, size, member);
    return;
  }
  to_lower_copy(out, size, member);
  if (char *bar = std::strchr(out, '_')) *bar = ' ';
}

// 1 when the condition names the argument: its word, or, for a Korean
// condition, its Korean meaning.
static int condition_matches(const char *condition, const char *member, const char *word_lower, const ParseNode *node,
                             const ParseNode *other) {
  const char *value = word_lower;
  if (member[0] == kRunOpen) {
    if (node == nullptr) return 0;  // a Korean condition needs the argument's meaning
    value = other != nullptr && other->IDIOM == 1 ? node->CONJ : pred_text(node);
  }
  if (std::strcmp(condition, value) == 0) return 1;
  if (node == nullptr) return 0;
  if (test_indic(node, sym::PSIMOD) && std::strcmp(condition, node->EPRED) == 0) return 1;
  std::size_t n = std::strlen(value);
  return test_indic(node, sym::PRNOUN) && n > 0 && value[n - 1] == 's' && std::strlen(condition) == n - 1 &&
         std::strncmp(condition, value, n - 1) == 0;
}

// 1 when the feature notation holds on the node; a notation that cannot be
// read holds nowhere (read as empty, it would hold everywhere).
static int features_hold(const char *notation, const ParseNode *node) {
  int codes[kNotationItems], signs[kNotationItems];
  if (notation == nullptr || !parse_feature_list(notation, codes, signs)) return 0;
  return check_conditions(node, codes, signs);
}

static TextPair *make_text_pair(int category, const DictFrame *r, int k) {
  TextPair *pair = sent_new<TextPair>();
  *pair = TextPair{};
  copy_field(pair->meaning, r->head != nullptr ? r->head : "");
  const char *member = category == sym::ADV ? r->first[k] : r->second[k];
  copy_field(pair->member, member != nullptr ? member : "");
  pair->record = r;
  pair->condition = k;
  return pair;
}

TextPair *match_conditional_meaning(int category, const DictFrame *list, const char *word, const ParseNode *node,
                                    const ParseNode *other) {
  char word_lower[kTextPairSize];
  to_lower_copy(word_lower, sizeof word_lower, word != nullptr ? word : "");
  const DictFrame *fallback = nullptr;
  int fallback_k = 0;
  for (const DictFrame *r = list; r != nullptr; r = r->next) {
    int count = r->pair_count < kFrameGroups ? r->pair_count : kFrameGroups;
    for (int k = 0; k < count; ++k) {
      const char *t = r->first[k];
      if (t == nullptr) continue;
      char condition[kTextPairSize];
      condition_text(t, condition, sizeof condition);
      if (condition_matches(condition, t, word_lower, node, other)) return make_text_pair(category, r, k);
      if (std::strcmp(condition, "~") != 0) continue;
      // An adverb's notation is the next word of its group: none past the group.
      const char *notation = category != sym::ADV ? r->second[k] : k + 1 < count ? r->first[k + 1] : nullptr;
      if (features_hold(notation, node) || (category == sym::ADV && features_hold(notation, other))) {
        fallback = r;
        fallback_k = k;
        break;  // the next record may still match exactly
      }
    }
  }
  return fallback != nullptr ? make_text_pair(category, fallback, fallback_k) : nullptr;
}

// ---- verbs ----

static int is_predicate_name(const char *s) { return s[0] == '\0' || std::strcmp(s, "A") == 0; }

void argument_word(const ParseNode *c, char *out, std::size_t size) {
  if (test_indic(c, sym::PSIMOD)) {
    out[0] = '\0';
    if (c->multiword != nullptr) last_pattern_word(out, size, c->multiword);
    if (is_predicate_name(out)) copy_field(out, size, c->EPRED);
  } else if (test_indic(c, sym::PRNOUN)) {
    last_pattern_word(out, size, c->DICT);
  } else {
    copy_field(out, size, c->EPRED);
  }
}

// The argument of a verb and the frame list it is matched against.
struct VerbArgument {
  ParseNode *argument;
  DictFrame *frames;
};

static ParseNode *first_of(std::initializer_list<ParseNode *> nodes) {
  for (ParseNode *n : nodes)
    if (n != nullptr) return n;
  return nullptr;
}

// The argument of a verb used without an object: the subject, in its many
// places.
static ParseNode *intransitive_argument(const ParseNode *node, ParseNode *p, ParseNode *s, int idiom) {
  ParseNode *a = node->FUNC == sym::CMODS ? first_of({child_of(node, sym::SUBJ), child_of(p, sym::SUBJ)}) : s;
  if (a == nullptr && idiom) a = first_of({child_of(p, sym::A_NODE), child_of(p->PARENT, sym::SUBJ)});
  if (a == nullptr && node->FUNC == sym::RELCL) a = p;
  if (a == nullptr && p != nullptr)
    a = test_indic(p, sym::PASSIV) ? child_of(p, sym::OBJ) : child_of(p, sym::SUBJ);
  return a;
}

constexpr int kMaxCandidates = 64;  // arguments examined for one verb; a coordination of more keeps the first

struct Candidates {
  ParseNode *nodes[kMaxCandidates];
  int count;
};

// Adds the argument (a coordination: its conjuncts); 0 when it is no noun.
static int add_candidates(Candidates *list, ParseNode *a) {
  if (a->POS == sym::CONJ) {
    for (AttrsCell *cell = a->ATTRS; cell != nullptr; cell = cell->next)
      if (cell->relation == sym::CMODS && cell->child != nullptr && list->count < kMaxCandidates)
        list->nodes[list->count++] = cell->child;
    return 1;
  }
  if (a->POS != sym::NOUN && a->POS != sym::PRON) return 0;
  if (list->count < kMaxCandidates) list->nodes[list->count++] = a;
  return 1;
}

// Matches every candidate; the first match gives out, and each matched
// argument takes its Korean word.
static void examine_candidates(const Candidates *list, const DictFrame *frames, ParseNode *verb, int second_pass,
                               char *out, std::size_t size) {
  int found_inner = 0;  // a compound's head matched for this pass
  for (int i = 0; i < list->count; ++i) {
    ParseNode *c = list->nodes[i];
    char word[kTextPairSize];
    argument_word(c, word, sizeof word);
    TextPair *m = match_conditional_meaning(sym::VERB, frames, word, c, verb);
    if (m == nullptr && test_indic(c, sym::PSIMOD)) {
      if (ParseNode *d = first_of({child_of(c, sym::A_NODE), child_of(c, sym::NOUN_NODE)})) {
        if (d->IDIOM != 1) copy_field(word, d->EPRED);
        else if (test_indic(d, sym::PRNOUN)) copy_field(word, d->multiword != nullptr ? d->multiword : "");
        else last_pattern_word(word, sizeof word, d->multiword != nullptr ? d->multiword : "");
        m = match_conditional_meaning(sym::VERB, frames, word, d, verb);
        c = d;
        found_inner = 1;
      }
    }
    // "see Chapter 5": the parse heads the object with its number and the
    // part's name modifies it; the name chooses the verb's sense (5장을
    // 참조하십시오, never 5장을 보십시오).
    if (m == nullptr && is_part_number(c->EPRED)) {
      ParseNode *d = child_of(c, sym::NMODS);
      if (d != nullptr && d->POS == sym::NOUN) {
        argument_word(d, word, sizeof word);
        if ((m = match_conditional_meaning(sym::VERB, frames, word, d, verb)) != nullptr) c = d;
      }
    }
    if (m == nullptr) continue;
    int features = m->member[0] == '{';
    if (out[0] == '\0' && !(second_pass && features)) take_meaning(m, out, size);
    if (features) continue;
    if (!test_indic(c, sym::PSIMOD)) {
      set_node_meaning(c, m->member, 1);
    } else if (c->IDIOM == 1 && found_inner) {
      if (ParseNode *head = first_of({child_of(c, sym::A_NODE), child_of(c, sym::NOUN_NODE)}))
        set_node_meaning(head, m->member, 1);
    }
  }
}

int choose_verb_meaning(ParseNode *node, char *out, std::size_t size) {
  if (size == 0) return 1;
  out[0] = '\0';
  if (has_child_role(node, sym::OCOMP)) return 1;
  int use = verb_use_class(node), func = node->FUNC;
  ParseNode *p = node->PARENT, *s = child_of(node, sym::SUBJ), *o = child_of(node, sym::OBJ);
  if (s == nullptr && o == nullptr && func > sym::FRZ) {
    s = child_of(p, sym::SUBJ);
    o = child_of(p, sym::OBJ);
  }
  if (o == nullptr && func == sym::CMODS) o = child_of(p, sym::OBJ);
  if (s == nullptr) {
    if (o == nullptr && func != sym::RELCL && func != sym::CMODS && func != sym::TOINF && !is_node_type_role(node))
      return 1;
    if (o == nullptr && func == sym::RELCL) o = s = p;
  } else if (o == nullptr && func == sym::RELCL) {
    o = p;
  }
  int idiom = p != nullptr && p->IDIOM == 1;
  ParseNode *a = nullptr;
  DictFrame *frames;
  if (use == 10) {
    a = idiom ? preceding_slot_node(p->PRED, node) : o;
    if (a == nullptr) a = func == sym::CMODS ? child_of(p, sym::OBJ) : o;
    // "the gap you want to leave": the noun is the object that chooses the
    // sense (둘 간격), not the verb of the clause around the infinitive.
    if (a == nullptr) a = relative_head_object(node);
    if (a == nullptr) a = p;
    frames = cached_frame_list(node->EPRED, sym::VERB, 10);
  } else {
    frames = cached_frame_list(node->EPRED, sym::VERB, 20);
    ParseNode *x = idiom ? preceding_slot_node(p->PRED, node) : nullptr;
    // An infinitive with a doer of its own ("for the list to scroll") is
    // chosen by it; else by the noun it describes or the clause's subject.
    if (x == nullptr && p != nullptr && (func == sym::TOINF || func == sym::TO_INF_NODE) &&
        !has_child_role(node, sym::SUBJ))
      a = p->POS == sym::NOUN ? p : p->POS == sym::VERB ? child_of(p, sym::SUBJ) : nullptr;
    else if (func == sym::OCOMP && child_of(p, sym::OBJ) != nullptr)
      a = child_of(p, sym::OBJ);
    else
      a = intransitive_argument(node, p, s, idiom);
  }
  Candidates list{};
  if (frames != nullptr && a != nullptr) {
    if (!add_candidates(&list, a)) return out[0] != '\0' ? 1 : 0;
    examine_candidates(&list, frames, node, 0, out, size);
  }
  if (use == 10 && frames != nullptr) {  // the subject may choose the verb too
    ParseNode *subject = child_of(node, sym::SUBJ);
    DictFrame *second = cached_frame_list(node->EPRED, sym::VERB, 20);
    if (subject != nullptr && second != nullptr) {
      if (!add_candidates(&list, subject)) return out[0] != '\0' ? 1 : 0;
      examine_candidates(&list, second, node, 1, out, size);
    }
  }
  return out[0] != '\0' ? 1 : 0;
}

int choose_word_verb_meaning(const char *verb, const char *argument, char *out, std::size_t size) {
  if (size == 0) return 1;
  out[0] = '\0';
  DictFrame *frames = cached_frame_list(verb, sym::VERB, 10);
  TextPair *m = frames != nullptr ? match_conditional_meaning(sym::VERB, frames, argument, nullptr, nullptr) : nullptr;
  if (m != nullptr) copy_field(out, size, m->member);
  return 1;
}

// ---- pronouns, adjectives, adverbs ----

int choose_pronoun_meaning(const ParseNode *node, int, char *out, std::size_t size) {
  if (size == 0) return 1;
  out[0] = '\0';
  ParseNode *p = node->PARENT;
  ParseNode *c = first_of({child_of(p, sym::SCOMP), child_of(p, sym::AJP_NODE)});
  if (c != nullptr && c->POS == sym::CONJ) c = child_of(c, sym::CMODS);
  if (c == nullptr) return 1;
  DictFrame *frames = cached_frame_list(node->EPRED, sym::PRON, 0);
  if (TextPair *m = match_conditional_meaning(sym::PRON, frames, c->EPRED, c, node)) take_meaning(m, out, size);
  return 1;
}

// 1 when no PRED cell of the node binds a slot node.
static int no_pred_slot_bound(const ParseNode *node) {
  for (const PredCell *cell = node->PRED; cell != nullptr; cell = cell->next)
    if (cell->slot != nullptr) return 0;
  return 1;
}

// Matches the described noun and the nodes of its chain; a matched noun that
// is no idiom takes the paired Korean word.
static void match_described(ParseNode *t, const DictFrame *frames, ParseNode *adjective, char *out, std::size_t size) {
  for (ParseNode *x = t; x != nullptr; x = x->next) {
    char word[kTextPairSize];
    if (x->IDIOM == 1 && no_pred_slot_bound(x)) last_pattern_word(word, sizeof word, x->multiword != nullptr ? x->multiword : "");
    else copy_field(word, x->EPRED);
    TextPair *m = match_conditional_meaning(sym::ADJ, frames, word, x, adjective);
    if (m == nullptr) continue;
    take_meaning(m, out, size);
    if (x->IDIOM != 1 && m->member[0] != '{') {
      x->meaning_mark = 0;
      set_node_meaning(x, m->member, 1);
    }
  }
}

static int is_predicative_relation(int rel) {
  return rel == sym::SCOMP || rel == sym::AJP_NODE || rel == sym::AJP1_NODE || rel == sym::ADJ_NODE ||
         rel == sym::ADJ1_NODE;
}

int choose_adjective_meaning(ParseNode *node, int, char *out, std::size_t size) {
  if (size == 0) return 1;
  if (test_indic(node, sym::KNUM) && !test_indic(node, sym::ORDNUM)) return 1;  // a cardinal keeps its number
  out[0] = '\0';
  // A meaning chosen earlier for good (the weather reading under a dropped
  // "it") stays.
  if (node->meaning_mark == kMeaningFinal && node->PRED != nullptr) {
    copy_field(out, size, node->PRED->text);
    return 1;
  }
  ParseNode *t = node->PARENT;
  if (is_predicative_relation(adjective_relation(node))) {
    ParseNode *p = node->PARENT;
    if (p == nullptr) return 1;
    t = p->FUNC == sym::AMODS ? p->PARENT : child_of(p, sym::SUBJ);
    if (t == nullptr) t = child_of(p->PARENT, sym::SUBJ);
  }
  DictFrame *frames = cached_adjective_frames(node);
  if (t == nullptr || frames == nullptr) return 1;
  int runs = 0;
  if (t->POS == sym::CONJ) {
    ParseNode *c = child_of(t, sym::CMODS);
    t = c == nullptr ? nullptr : c->POS == sym::NOUN ? c : t->PARENT;
  }
  if (t != nullptr) {
    match_described(t, frames, node, out, size);
    ++runs;
  }
  if (out[0] == '\0' && runs == 1)
    if (ParseNode *nmods = child_of(node->PARENT, sym::NMODS)) match_described(nmods, frames, node, out, size);
  return 1;
}

int choose_adverb_meaning(const ParseNode *node, int, char *out, std::size_t size) {
  if (size == 0) return 1;
  out[0] = '\0';
  const ParseNode *h = node->PARENT;
  if (h == nullptr && !test_indic(node, sym::SBEGIN)) return 1;
  if (h == nullptr) h = node;
  if (h->POS == sym::CONJ && (h = collect_children_role(h, sym::CMODS)) == nullptr) return 1;
  const ParseNode *t = h;
  if (h->POS != sym::VERB && h->POS != sym::ADJ && h->POS != sym::DET && h->POS != sym::ADV) {
    t = find_ancestor_pos(h, sym::VERB);
    if (t == nullptr) t = find_ancestor_pos(h, sym::ADJ);
    if (t == nullptr) t = find_ancestor_pos(h, sym::ADV);
    if (t == nullptr) t = node;
  }
  if (test_indic(t, sym::PSIMOD) && t->POS == sym::ADV && t->PARENT != nullptr) t = t->PARENT;
  DictFrame *frames = cached_frame_list(node->EPRED, sym::ADV, 0);
  if (frames == nullptr) frames = cached_frame_list(node->DICT, sym::ADV, 0);
  if (frames == nullptr) return 1;
  for (const ParseNode *x = t; x != nullptr; x = x->next) {
    TextPair *m = match_conditional_meaning(sym::ADV, frames, x->EPRED, x, node);
    if (m != nullptr && (out[0] == '\0' || m->member[0] != '~')) take_meaning(m, out, size);
  }
  return 1;
}

int is_node_type_role(const ParseNode *node) {
  return node != nullptr && std::strstr(symbol_name(node->FUNC), "NODE") != nullptr;
}

}  // namespace vorlam
