#include "engine/generation/constituent_order.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/clause_adjust.h"
#include "engine/parser/pattern.h"
#include "engine/transfer/clause_queries.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/shaping_steps.h"

namespace vorlam {

RankEntry *rank_table = nullptr;
int order_flag = 0;

namespace {

std::vector<RankEntry> rank_storage;  // backs rank_table; sized for each head
int rank_capacity = 0;                // entries rank_table has room for, terminator included
// The rank of every child sorted since the last ordering call (the generate
// command shows them).
std::unordered_map<const treenode *, int> last_ranks;

struct TemplateRow {
  int relation, rank;
};
// The default ranks under a predicate head and under any other head.
const TemplateRow kPredicateTemplate[] = {
    {sym::CALL, -300},  {sym::SUBJ, 100},  {sym::TOINF, 200}, {sym::ADJUNCT, 210}, {sym::OBLAG, 240},
    {sym::OBJ2, 400},   {sym::OBJ, 500},   {sym::MODS, 600},  {sym::SCOMP, 700},   {sym::OCOMP, 800},
    {sym::COMP, 900},   {sym::COORD, 900}, {sym::CMODS, 980}, {sym::PRED, 10000},
};
const TemplateRow kOtherTemplate[] = {
    {sym::MODS, -50},   {sym::RELCL, 100},   {sym::TO_INF_NODE, 200}, {sym::TOINF, 200}, {sym::ADJUNCT, 300},
    {sym::POSS, 400},   {sym::ARTMODS, 500}, {sym::AMODS, 600},       {sym::VMODS, 700}, {sym::NPOSS, 800},
    {sym::NMODS, 900},  {sym::COORD, 1000},  {sym::CMODS, 1080},      {sym::PRED, 10000}, {sym::DECL, 10100},
    {sym::QUES, 10100}, {sym::IMPR, 10100},  {sym::EXCL, 10100},
};
constexpr int kFrontedRank = -200;        // a constituent that opens the sentence
constexpr int kSentenceAdverbRank = -210;  // an adverb whose dictionary place is "S"

unsigned long addr(const void *p) { return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)); }

// ---- small tests ----

int is_plus(const treenode *n, int code) { return tree_feature(n, code) == 1; }
int is_minus(const treenode *n, int code) { return tree_feature(n, code) == 2; }
int is_predicate(const treenode *n) { return match_category(pos(n), sym::VP); }
int has_copula(const treenode *n) { return copula(n)[0] != '\0'; }
int has_children(const treenode *n) {
  for (const treenode *c = first_child(n); c != nullptr; c = c->next)
    if (c != n) return 1;
  return 0;
}
int child_count(const treenode *n) {
  int k = 0;
  for (const treenode *c = first_child(n); c != nullptr; c = c->next)
    if (c != n) ++k;
  return k;
}
treenode *last_child_of(treenode *n, int relation) {
  treenode *last = nullptr;
  for (treenode *c = first_child(n); c != nullptr; c = c->next)
    if (c != n && c->relation == relation) last = c;
  return last;
}
treenode *child_of(treenode *n, int relation) { return n == nullptr ? nullptr : find_child_relation(n, relation); }

// A literal the data has not given yet is empty and matches no text.
int matches_kword(const char *text, const char *literal) { return literal[0] != '\0' && equals_kword(text, literal); }

int rank_of(const treenode *c) { return get_rank(c->relation, c); }
int rank_of_subject(const treenode *s_head) { return s_head != nullptr ? rank_of(s_head) : get_rank(sym::SUBJ, nullptr); }

// The head is an inverted sentence: no object, +INV, and the inverted verb.
int is_inverted(const treenode *head) {
  return head != nullptr && find_child_relation(const_cast<treenode *>(head), sym::OBJ) == nullptr &&
         is_plus(head, sym::INV) &&
         (matches_kword(kword(head), kInvertedVerb) || matches_kword(kword(head), kInvertedNotVerb));
}

// A question's adjunct that English puts first stays first.
int is_fronted_in_question(const treenode *head, const treenode *c) {
  return (is_predicate(head) || has_copula(head)) && (c == first_child(head) || is_plus(c, sym::FRONTADV)) &&
         head == sentence_list && is_minus(c, sym::QUESFLAG);
}

// The 1-based distance of c from the head's first child with c's relation.
int offset_of(const treenode *head, const treenode *c) {
  int k = 0;
  for (const treenode *s = first_child(head); s != nullptr; s = s->next) {
    if (s == head) continue;
    if (k == 0 && s->relation == c->relation) k = 1;
    else if (k > 0) ++k;
    if (s == c) return k;
  }
  return 0;
}

// A clause that opens with one of the fixed connective patterns.
int has_fixed_connective(treenode *c) {
  treenode *first = first_child(c);
  if (first == nullptr || first == c) return 0;
  if (child_count(c) >= 2 && !matches_kword(fword(c), kConnectiveEnd)) return 0;
  if (!has_subj_or_obj(first) && !has_subj_or_obj(c)) return 0;
  const char *f = fword(first), *k = kword(c), *e = fword(c);
  return (matches_kword(f, kCompEnding) && matches_kword(k, kTransparentWord) &&
          matches_kword(e, kAdjunctParticle3)) ||
         (matches_kword(f, kConnectiveChildFword) && matches_kword(k, kConnectiveVerb) &&
          (e[0] == '\0' || std::strcmp(e, "_") == 0)) ||
         matches_kword(e, kConnectiveEnd) ||
         (matches_kword(f, kAsEnding) && matches_kword(k, kAsWord) && matches_kword(e, kConnectiveEnd2));
}

// An adverb or adjunct that English puts before every core argument after it.
int precedes_core_arguments(const treenode *c) {
  if (pos(c) != sym::ADV && c->relation != sym::ADJUNCT) return 0;
  int seen = 0;
  for (const treenode *s = c->next; s != nullptr; s = s->next) {
    if (s->relation == sym::MODS || s->relation == sym::ADJUNCT) continue;
    if (position(s) < position(c)) return 0;
    seen = 1;
  }
  return seen;
}

// The head has an object that English puts before c.
int follows_object(treenode *head, const treenode *c) {
  for (const treenode *o = first_child(head); o != nullptr; o = o->next)
    if (o != head && o->relation == sym::OBJ && position(o) >= 0 && position(o) < position(c)) return 1;
  return 0;
}

// c comes right after an object named with a capital inside the sentence,
// a label whose name it may end ("click the Move down icon"): nothing says
// it is the verb's adverb, so it keeps an adjunct's place.
int may_end_a_label(treenode *head, const treenode *c) {
  for (const treenode *o = first_child(head); o != nullptr; o = o->next)
    if (o != head && o->relation == sym::OBJ && position(o) > 0 && position(o) + 1 == position(c) &&
        o->name[0] >= 'A' && o->name[0] <= 'Z')
      return 1;
  return 0;
}

// c holds a noun of its own marked as an object (페이지를 기준으로): put
// between the verb's object and the verb, the two objects would run together.
int holds_marked_object(const treenode *c) {
  for (const treenode *k = first_child(c); k != nullptr; k = k->next)
    if (k != c && matches_kword(fword(k), kObjParticle)) return 1;
  return 0;
}

// "where" or "when" inside the question of what to do: Korean asks the place
// or the time right before the verb, after its object (그 파일을 어디에
// 저장할지), wherever the English put the wh-word.
int asks_place_or_time_of_deed(const treenode *c) {
  const treenode *p = c->parent;
  if (p == nullptr || !matches_kword(fword(p), kWhToQuestion)) return 0;
  return std::strcmp(c->name, "where") == 0 || std::strcmp(c->name, "when") == 0;
}

// The rank halfway between the constituent before c and the first core
// argument after it; `rank` when no core argument follows.
int place_between_neighbours(const treenode *c, int rank) {
  const treenode *n = c->next;
  while (n != nullptr && !is_one_of_codes(n->relation, sym::SUBJ, sym::OBJ, sym::OBJ2, sym::OCOMP)) n = n->next;
  if (n == nullptr) return rank;
  if (c->prev != nullptr) return (rank_of(c->prev) + rank_of(n)) / 2;
  return rank_of(n) - 50;
}

// The clause's subject is a pronoun taking up the main subject ("..., when
// it rains").
int has_anaphoric_subject(const treenode *head, const treenode *s_head, const treenode *s_child) {
  if (head != sentence_list || !is_predicate(head) || s_head == nullptr || pos(s_head) == sym::PRON) return 0;
  if (s_child == nullptr || pos(s_child) != sym::PRON) return 0;
  for (const char *w : {"it", "they", "this", "that"})
    if (std::strcmp(s_child->name, w) == 0) return 1;
  return 0;
}

// ---- the table ----

void size_rank_table(int entries) {
  if (static_cast<int>(rank_storage.size()) < entries) rank_storage.resize(entries);
  rank_table = rank_storage.data();
  rank_capacity = entries;
  rank_table[0] = RankEntry{0, nullptr, 0};
}

int rank_entries() {
  int n = 0;
  while (n < rank_capacity && rank_table[n].relation != 0) ++n;
  return n;
}

void append_rank(int relation, treenode *node, int rank) {
  int n = rank_entries();
  if (n + 1 >= rank_capacity) {  // sized to the head, so never; keep the terminator anyway
    if (gen_trace_on) std::fprintf(gen_trace_file(), "rank table full at '%s'(%lX)\n", node != nullptr ? node->name : "", addr(node));
    return;
  }
  rank_table[n] = RankEntry{relation, node, rank};
  rank_table[n + 1] = RankEntry{0, nullptr, 0};
}

void init_rank_table(treenode *head) {
  const bool predicate = is_predicate(head);
  const TemplateRow *rows = predicate ? kPredicateTemplate : kOtherTemplate;
  const int row_count = predicate ? static_cast<int>(std::size(kPredicateTemplate)) : static_cast<int>(std::size(kOtherTemplate));
  size_rank_table(row_count + child_count(head) + 1);
  for (int i = 0; i < row_count; ++i) {
    if (rows[i].relation == sym::PRED) {
      append_rank(sym::PRED, head, rows[i].rank);
      continue;
    }
    int k = 0;
    for (treenode *c = first_child(head); c != nullptr; c = c->next)
      if (c != head && c->relation == rows[i].relation) append_rank(rows[i].relation, c, rows[i].rank + 3 * k++);
    if (k == 0) append_rank(rows[i].relation, nullptr, rows[i].rank);
  }
}

// ---- the ranking rules ----

int adjunct_rank(treenode *head, treenode *c, const treenode *s_head, int r) {
  if (is_fronted_in_question(head, c)) {
    r = kFrontedRank;
  } else if (has_fixed_connective(c)) {
    r = kFrontedRank;
  } else if (precedes_core_arguments(c)) {
    if (order_flag) r = place_between_neighbours(c, r);
  } else if (pos(head) == sym::NOUN && !has_children(c) && matches_kword(fword(c), kGenitive)) {
    r = get_rank(sym::NMODS, nullptr) - 50;
  } else if (cat(c) == sym::AVP && is_predicate(head) && follows_object(head, c) && !holds_marked_object(c) &&
             !may_end_a_label(head, c)) {
    // An adverb whose meaning ends in 로 became an adjunct of that particle
    // (여기로, 자동으로); after the object in English it keeps an adverb's
    // place right before the verb (보고서를 여기로 보내십시오), not an
    // adjunct's before the object.
    r = get_rank(sym::PRED, nullptr) - 40;
  }
  treenode *only = first_child(c);
  if (child_count(c) == 1 && only != c && child_of(only, sym::SUBJ) != nullptr && std::strcmp(c->name, "be") == 0)
    r = rank_of_subject(s_head) - 300;
  return r;
}

// 1 for an adverb whose dictionary scope is the whole sentence (그리고,
// 그러나, 따라서): it opens its sentence.
int is_sentence_adverb(const treenode *c) {
  return std::strcmp(GET_DIC_INFO(kword(c), sym::ADV, kDicModeM)->m, "S") == 0;
}

int adverb_rank(treenode *head, treenode *c, const treenode *s_head, int r) {
  const KgenDicEntry *e = GET_DIC_INFO(kword(c), sym::ADV, kDicModeM);
  if (is_sentence_adverb(c)) r = kSentenceAdverbRank;
  // 거의 of "little" says how much of the predicate there is: right before
  // it, after the thing there is little of (돈이 거의 없다); 절대 and 한 번도
  // of "never" as well (암호를 절대 쓰지 마십시오).
  else if (matches_kword(kword(c), kLittleAdverb) || matches_kword(kword(c), kNeverAdverb) ||
           matches_kword(kword(c), kNeverOnceAdverb))
    r = get_rank(sym::PRED, nullptr) - 20;
  else if (asks_place_or_time_of_deed(c)) r = get_rank(sym::PRED, nullptr) - 20;
  else if (std::strcmp(e->m, "VP") == 0) r = rank_of_subject(s_head) + 40;
  // A wh-adverb of a question stands where Korean asks it, after the subject
  // (그 파일은 어디에 있습니까), not first as English fronts it. Only a
  // question's: the "how" of a statement's way clause keeps its place.
  else if (is_plus(c, sym::QUESFLAG) && head == sentence_list && head->relation == sym::QUES)
    r = rank_of_subject(s_head) + 40;
  else if (has_copula(head)) r = 700;
  else if (precedes_core_arguments(c)) r = place_between_neighbours(c, r);
  else if (treenode *comp = child_of(head, sym::COMP)) r = rank_of(comp) - 40;
  else if (matches_kword(kword(c), kNearAdverb1) || matches_kword(kword(c), kNearAdverb2)) r = get_rank(sym::PRED, nullptr) - 20;
  // A degree adverb ("very", "too") says how much of the predicate there is
  // and stands right before it, after the other adverbs (오늘 매우 덥다).
  else if (is_plus(c, sym::ADV1)) r = get_rank(sym::PRED, nullptr) - 30;
  else r = get_rank(sym::PRED, nullptr) - 40;
  return r + offset_of(head, c) - 1;
}

int mods_rank(treenode *head, treenode *c, const treenode *s_head, int r) {
  if ((pos(head) == sym::NOUN || pos(head) == sym::PRON) && !has_copula(head)) {
    if (pos(c) == sym::DET) r = get_rank(sym::AMODS, nullptr) - 50;
  } else if (is_fronted_in_question(head, c)) {
    r = kFrontedRank;
  } else {
    r = adverb_rank(head, c, s_head, r);
  }
  if (child_of(head, sym::CMODS) != nullptr &&
      (matches_kword(kword(c), kClauseAdverb1) || matches_kword(kword(c), kClauseAdverb2) ||
       matches_kword(kword(c), kClauseAdverb3) || matches_kword(kword(c), kClauseAdverb4) ||
       matches_kword(kword(c), kClauseAdverb5)))
    r = rank_of(last_child_of(head, sym::CMODS)) - 1;
  if (is_plus(c, sym::SENTBEGIN)) r = kFrontedRank;
  // A sentence adverb (그리고, 그러나) opens its sentence, before an object
  // that holds a clause as well.
  const int opens_sentence =
      is_plus(c, sym::SENTBEGIN) || is_sentence_adverb(c);
  if (pos(c) == sym::ADV && c->parent != nullptr && !opens_sentence) {
    const treenode *o = child_of(c->parent, sym::OBJ);
    const treenode *of = o != nullptr ? first_child(o) : nullptr;
    if (of != nullptr && of != o && match_category(pos(o), sym::NP) && is_predicate(of) &&
        (of->next != nullptr || has_children(of)))
      r = rank_of(o) + 20;
  }
  return r;
}

}  // namespace

bool word_holds_subject(const treenode *c) {
  const char *blank = std::strchr(kword(c), ' ');
  if (blank == nullptr || blank == kword(c)) return false;
  char first[sizeof c->key];
  std::size_t length = static_cast<std::size_t>(blank - kword(c));
  if (length >= sizeof first) return false;
  std::memcpy(first, kword(c), length);
  first[length] = '\0';
  return ends_with_kword(first, kSubjParticle) || ends_with_kword(first, kNounParticleFrom1);
}

namespace {

// A clause with a subject of its own, written as a child or inside its word,
// or the reader left unsaid.
static bool has_own_subject(treenode *c) {
  return child_of(c, sym::SUBJ) != nullptr || word_holds_subject(c) || reader_subject_unsaid(c);
}

void adjust_rank_by_relation(treenode *head, treenode *c) {
  const treenode *s_head = child_of(head, sym::SUBJ);
  int r = rank_of(c);
  switch (c->relation) {
    case sym::SUBJ:
      if (is_inverted(c->parent)) r = get_rank(sym::ADJUNCT, nullptr) + 20;
      break;
    case sym::ADJUNCT:
      r = adjunct_rank(head, c, s_head, r);
      break;
    case sym::A_NODE:
    case sym::B_NODE:
    case sym::C_NODE:
      // The fillers of a noun idiom ("both A and B": A 과 B 모두) stand
      // right before its closing word, after what modifies the whole phrase
      // ("through the dialog" of "both cards and labels through the dialog"),
      // and in their own order.
      if (pos(head) == sym::NOUN) r = get_rank(sym::NMODS, nullptr) + 10 * (c->relation - sym::A_NODE + 1);
      // A predicate's filler follows the subject, as an object or an
      // adjunct does ("the value is less than or equal to zero": 그 값은 영보다
      // 작거나 같습니다), not before it.
      else if (s_head != nullptr && r <= rank_of(s_head)) r = rank_of(s_head) + 10 * (c->relation - sym::A_NODE + 1);
      break;
    case sym::SCOMP:
      if (is_predicate(head) && pos(c) == sym::ADJ) r = get_rank(sym::PRED, nullptr) - 150;
      break;
    case sym::ADVCL:
      if (s_head != nullptr) r = rank_of(s_head) - (has_own_subject(c) ? 300 : 0);
      else r = get_rank(sym::SUBJ, nullptr) + (has_own_subject(c) ? 50 : 30);
      break;
    case sym::RELCL:
      if (pos(c) == sym::ADJ) {
        treenode *only = first_child(c);
        if (!has_children(c) || (child_count(c) == 1 && only->relation == sym::MODS)) r = get_rank(sym::AMODS, nullptr);
      }
      if (pos(c) == sym::VERB) {
        if (cat(c) == sym::RLCL) {
          bool core = child_of(c, sym::SUBJ) != nullptr || child_of(c, sym::OBJ) != nullptr;
          r = get_rank(sym::POSS, nullptr) + (core ? -20 : 20);
        } else if (!has_children(c)) {
          r = get_rank(cat(c) == sym::INFCL ? sym::TOINF : sym::VMODS, nullptr);
        }
      }
      break;
    case sym::MODS:
      r = mods_rank(head, c, s_head, r);
      break;
    case sym::COMP:
    case sym::COORD:
      if (c->relation == sym::COMP && matches_kword(fword(c), kQuotativeParticle) && s_head != nullptr &&
          position(c) != -1 && position(c) < position(s_head))
        r = get_rank(sym::SUBJ, nullptr) - 100;
      if (cat(c) == sym::SENT) r = 0;
      if (pos(c) == sym::VERB && !has_children(c)) r = get_rank(sym::PRED, nullptr) - 20 + offset_of(head, c);
      break;
    default:
      break;
  }
  set_rank(c->relation, c, r);
}

void adjust_rank_by_category(treenode *head, treenode *c) {
  if (!(is_predicate(head) || has_copula(head)) || c->relation == sym::COMP) return;
  const treenode *s_head = child_of(head, sym::SUBJ);
  const treenode *s_child = child_of(c, sym::SUBJ);
  const bool complement = c->relation == sym::SCOMP || c->relation == sym::OCOMP;
  int r = rank_of(c);
  switch (cat(c)) {
    case sym::INFCL:
      if (complement) break;
      r = is_fronted_in_question(head, c) ? kFrontedRank : rank_of_subject(s_head) + 55;
      // An infinitive that opened the sentence sets the aim the rest serves
      // (파일을 저장하려면 사용자는 ...), as an opening "if" clause does; after
      // the subject it would read as the subject's own condition.
      if (head == sentence_list && c->relation == sym::ADJUNCT && is_plus(c, sym::SENTBEGIN)) r = kFrontedRank;
      // The reader's aim (-(으)려면) goes before a subject that is a thing:
      // after it, it would read as that thing's own aim (그림이 자르기를
      // 활성화하려면 선택되어야 합니다), where it is the reader's (자르기를
      // 활성화하려면 그림이 선택되어야 합니다). A person may have the aim
      // (사용자는 업데이트를 설치하려면 ...). Subjects joined under "_" (and
      // the reader's unsaid "__") are no one thing and keep the order.
      if (s_head != nullptr && kword(s_head)[0] != '_' && !is_plus(s_head, sym::HUMAN) &&
          ends_with_kword(fword(c), kPurposeConditionEnding))
        r = rank_of(s_head) - 10;
      break;
    case sym::SUBCL:
      if (complement) break;
      // An embedded question that is the verb's object ("shows how the text
      // will appear") stands where the object does, after the subject.
      if (c->relation == sym::OBJ && matches_kword(fword(c), kWhToQuestion)) break;
      if (has_own_subject(c) && s_head != nullptr) r = rank_of(s_head) - 300;
      else if (has_own_subject(c)) r = get_rank(sym::SUBJ, nullptr) + 50;
      else if (!(s_head != nullptr && is_plus(s_head, sym::QUESFLAG))) r = rank_of_subject(s_head) + 30;
      if (has_anaphoric_subject(head, s_head, s_child)) r = rank_of_subject(s_head) + 10;
      break;
    case sym::PP:
      if (is_fronted_in_question(head, c)) r = kFrontedRank;
      else if (!is_inverted(c->parent)) r = rank_of_subject(s_head) + 60;
      break;
    case sym::PRESP:
    case sym::PASTP:
      if (complement) break;
      r = rank_of_subject(s_head) + (s_child != nullptr ? 50 : 30);
      break;
    default:
      return;
  }
  set_rank(c->relation, c, r);
}

// ---- the steps after the rules ----

void place_advcl_endings(treenode *head) {
  const treenode *s_head = child_of(head, sym::SUBJ);
  for (treenode *c = first_child(head); c != nullptr; c = c->next)
    if (c != head && (ends_with_kword(fword(c), kAdvclEnding1) ||
                      (c->relation == sym::MODS && ends_with_kword(kword(c), kAdvclEnding1))))
      set_rank(c->relation, c, rank_of_subject(s_head) - 300);
}

void spread_equal_ranks(treenode *head, int relation) {
  int k = 0;
  for (treenode *c = first_child(head); c != nullptr; c = c->next)
    if (c != head && c->relation == relation) set_rank(relation, c, rank_of(c) + k++);
}

// From ... to: a pair of adjuncts that English orders as Korean does.
int pair_keeps_order(const treenode *c1, const treenode *c2) {
  if (c1->relation != sym::ADJUNCT || fword(c1)[0] == '\0' || fword(c2)[0] == '\0') return 0;
  return (ends_with_kword(fword(c1), kPairFromParticle) && ends_with_kword(fword(c2), kPairToParticle)) ||
         (ends_with_kword(fword(c2), kAdjunctParticle1) && std::strcmp(eword(c2), "to") == 0);
}

void heavier_first(treenode *head, int relation) {
  treenode *c1 = nullptr, *c2 = nullptr;
  for (treenode *c = first_child(head); c != nullptr && c2 == nullptr; c = c->next) {
    if (c == head || c->relation != relation) continue;
    if (c1 == nullptr) c1 = c;
    else c2 = c;
  }
  if (c2 == nullptr || pair_keeps_order(c1, c2)) return;
  const int r1 = rank_of(c1), r2 = rank_of(c2);
  const int s1 = subtree_size(c1), s2 = subtree_size(c2);
  if ((r1 < r2 && s1 < s2) || (r1 > r2 && s1 > s2)) {
    set_rank(relation, c1, r2);
    set_rank(relation, c2, r1);
  }
}

void place_before_follow(treenode *head) {
  for (treenode *c = first_child(head); c != nullptr; c = c->next) {
    if (c == head || c->follow == nullptr) continue;
    treenode *f = c->follow;
    if (f->parent == c->parent) {
      if (rank_of(c) >= rank_of(f)) set_rank(c->relation, c, rank_of(f) - 50);
    } else {
      c->follow = nullptr;  // a link across heads cannot be kept by a sort of siblings
    }
  }
}

// "Copy the text to the clipboard", "Convert the points into corner
// points": where a verb of moving, copying, adding or turning takes the
// thing and then the place or form it goes to, Korean keeps that order
// (텍스트를 클립보드에 복사하다, 점을 모서리 점으로 변환하다), the thing
// first and the goal right before the verb, though other adjuncts come
// ahead of the object.
void place_goal_after_moved_thing(treenode *head) {
  // "apply" is not one: translators name what a format or change goes on
  // first (셀에 서식을 적용하다).
  static const char *const kMovingVerbs[] = {"copy", "move",   "drag",   "send",    "export", "transfer", "shift",
                                             "add",  "append", "attach", "convert", "align"};
  static const char *const kGoalPrepositions[] = {"to", "into", "onto"};
  if (!is_predicate(head) || !word_in_table(head->name, kMovingVerbs, static_cast<int>(std::size(kMovingVerbs))))
    return;
  for (treenode *c = first_child(head); c != nullptr; c = c->next) {
    // The goal's preposition, or the frame of the verb's sense that wrote
    // the particle (copy A to B: 에) and left none; a person told or given
    // the thing (에게) keeps the place Korean gives a recipient.
    const bool goal_preposition =
        eword(c)[0] == '\0' || word_in_table(eword(c), kGoalPrepositions, static_cast<int>(std::size(kGoalPrepositions)));
    if (c == head || c->relation != sym::ADJUNCT || position(c) < 0 || !goal_preposition ||
        !is_one_of_kwords(fword(c), kAdjunctParticle1, kAdjunctParticle2))
      continue;
    for (const treenode *o = first_child(head); o != nullptr; o = o->next)
      if (o != head && o->relation == sym::OBJ && position(o) >= 0 && position(o) < position(c) &&
          rank_of(c) <= rank_of(o))
        set_rank(c->relation, c, rank_of(o) + 10);
  }
}

// "Then type the name in the box": an adverb that English puts before the
// object stays before the place or means that English names after the
// object, though Korean brings that adjunct forward (그런 다음 상자에
// 이름을 입력하다, not 상자에 그런 다음 이름을). A sentence adverb or a
// fronted adjunct already ranks lower and keeps its place.
void place_adverb_before_later_adjuncts(treenode *head) {
  for (treenode *c = first_child(head); c != nullptr; c = c->next) {
    if (c == head || c->relation != sym::MODS || pos(c) != sym::ADV || position(c) < 0) continue;
    const treenode *core = first_child(head);
    while (core != nullptr && (core == head || core->relation != sym::OBJ)) core = core->next;
    if (core == nullptr || position(core) < position(c) || rank_of(c) >= rank_of(core)) continue;
    int rank = rank_of(c);
    for (const treenode *o = first_child(head); o != nullptr; o = o->next)
      if (o != head && o->relation == sym::ADJUNCT && position(o) > position(core) && rank_of(o) <= rank)
        rank = rank_of(o) - 1;
    if (rank != rank_of(c)) set_rank(c->relation, c, rank);
  }
}

void place_last_cmods_before_head(treenode *head) {
  if (std::strcmp(kword(head), "_") != 0) return;
  treenode *last = last_child_of(head, sym::CMODS);
  if (last == nullptr) last = last_child_of(head, sym::COMP);
  if (last != nullptr) set_rank(last->relation, last, get_rank(sym::PRED, nullptr) - 1);
}

void place_fixed_adverb(treenode *head) {
  treenode *adverb = nullptr;
  for (treenode *c = first_child(head); c != nullptr && adverb == nullptr; c = c->next)
    if (c != head && pos(c) == sym::ADV && matches_kword(kword(c), kListAdverb)) adverb = c;
  treenode *last = adverb != nullptr ? last_child_of(head, sym::CMODS) : nullptr;
  if (last == nullptr) return;  // no clause list to join
  for (treenode *c = first_child(head); c != nullptr; c = c->next)
    if (c != head && c->relation == sym::CMODS) c->comma = 1;
  last->comma = 0;
  set_rank(adverb->relation, adverb, rank_of(last) - 1);
}

// 1 when the head names itself among its children: its next and previous
// links then belong to two lists, and relinking either would break the other.
int lists_itself(const treenode *head) {
  for (const treenode *c = first_child(head); c != nullptr; c = c->next)
    if (c == head) return 1;
  return 0;
}

}  // namespace

int get_rank(int relation, const treenode *node) {
  if (rank_table == nullptr) return 0;
  for (int i = 0; i < rank_capacity && rank_table[i].relation != 0; ++i)
    if (rank_table[i].relation == relation && (node == nullptr || rank_table[i].node == node)) return rank_table[i].rank;
  return 0;
}

void set_rank(int relation, treenode *node, int rank) {
  if (rank_table == nullptr) return;
  int n = rank_entries();
  for (int i = 0; i < n; ++i)
    if (rank_table[i].relation == relation && rank_table[i].node == node) {
      rank_table[i].rank = rank;
      return;
    }
  for (int i = 0; i < n; ++i)
    if (rank_table[i].relation == relation && rank_table[i].node == nullptr) {
      rank_table[i].node = node;
      rank_table[i].rank = rank;
      return;
    }
  append_rank(relation, node, rank);
}

void rank_children(treenode *head) {
  init_rank_table(head);
  for (treenode *c = first_child(head); c != nullptr; c = c->next) {
    if (c == head) continue;
    adjust_rank_by_relation(head, c);
    adjust_rank_by_category(head, c);
  }
  place_advcl_endings(head);
  spread_equal_ranks(head, sym::RELCL);
  spread_equal_ranks(head, sym::ADJUNCT);
  spread_equal_ranks(head, sym::COMP);
  heavier_first(head, sym::ADJUNCT);
  heavier_first(head, sym::COMP);
  place_goal_after_moved_thing(head);
  place_before_follow(head);
  place_adverb_before_later_adjuncts(head);
  place_last_cmods_before_head(head);
  place_fixed_adverb(head);
}

treenode *sort_children_by_rank(treenode *head) {
  if (head == nullptr) return nullptr;
  std::vector<treenode *> kids;
  for (treenode *c = first_child(head); c != nullptr; c = c->next) kids.push_back(c);
  for (treenode *c : kids) last_ranks[c] = rank_of(c);
  if (kids.size() < 2 || lists_itself(head)) return first_child(head);
  const std::size_t n = kids.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (rank_of(kids[i]) > rank_of(kids[j])) std::swap(kids[i], kids[j]);
  for (std::size_t i = 0; i < n; ++i) {
    kids[i]->prev = i > 0 ? kids[i - 1] : nullptr;
    kids[i]->next = i + 1 < n ? kids[i + 1] : nullptr;
  }
  head->child = kids[0];
  return kids[0];
}

void order_subtree(treenode *node) {
  if (node == nullptr) return;
  if (pos(node) != sym::CS && !is_and_of_modifiers(node)) {
    rank_children(node);
  } else {
    size_rank_table(1);  // the children find no entry: all rank 0 and keep their order
  }
  if (gen_trace_on && std::strcmp(node->name, "and") == 0) std::fputs("order, Yes and\n", gen_trace_file());
  sort_children_by_rank(node);
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) order_subtree(c);
}

void order_korean_constituents(treenode *root, int call) {
  order_flag = call == kOrderFirstCall ? 1 : 0;
  last_ranks.clear();
  order_subtree(root);
}

// A definite noun weighs its article whether Korean writes it (그 on a noun
// said again) or not (a first mention is said bare): the weight is the size of
// the English phrase, not of the words Korean happens to spell out.
int subtree_size(const treenode *node) {
  if (node == nullptr) return 0;
  int n = 1;
  if (takes_definite_determiner(node) && !has_child_of(node, sym::ARTMODS)) ++n;
  for (const treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) n += subtree_size(c);
  return n;
}

void mark_commas() {
  treenode *r = sentence_list;
  if (r == nullptr) return;
  if (pos(r) == sym::CS) {
    for (treenode *c = first_child(r); c != nullptr; c = c->next) {
      if (c == r) continue;
      if (is_one_of_codes(c->relation, sym::ADVCL, sym::ADJUNCT, sym::PARTCL) ||
          (c->relation == sym::MODS && r->prev == nullptr && !matches_kword(kword(c), kClauseAdverb1) &&
           !matches_kword(kword(c), kClauseAdverb5)))
        c->comma = 1;
    }
    return;
  }
  treenode *first = first_child(r);
  if (first != nullptr && first != r && first->relation == sym::CALL) first->comma = 1;
  if (!(is_predicate(r) || has_copula(r)) || child_of(r, sym::SUBJ) == nullptr) return;
  bool mods_seen = false, mods_blocked = false;
  for (treenode *c = first; c != nullptr; c = c->next) {
    if (c == r) continue;
    // The last two constituents (the verb's core) never take a comma.
    if (c->next == nullptr || c->next->next == nullptr) break;
    if (c->relation == sym::SUBJ || c->relation == sym::OBJ) break;
    if (c->relation == sym::CALL) {
      c->comma = 1;
    } else if (c->relation == sym::MODS) {
      if (is_plus(c, sym::QUESFLAG)) mods_blocked = true;
      else if (!mods_seen && !mods_blocked && r->relation != sym::IMPR) c->comma = 1;
      mods_seen = true;
    } else if (is_one_of_codes(cat(c), sym::PRESP, sym::PASTP, sym::PP, sym::INFCL, sym::SUBCL)) {
      c->comma = 1;
    } else {
      break;
    }
  }
}

int ordered_rank(const treenode *node) {
  auto it = last_ranks.find(node);
  return it == last_ranks.end() ? kNoRank : it->second;
}

namespace {

void append_ranked(std::string &out, const treenode *node, int depth) {
  out.append(2 * static_cast<std::size_t>(depth), ' ');
  const char *relation = symbol_name(node->relation);
  out += relation[0] != '\0' ? relation : "-";
  out += ' ';
  out += node->name[0] != '\0' ? node->name : "-";
  int rank = ordered_rank(node);
  if (rank != kNoRank) {
    out += ' ';
    out += std::to_string(rank);
  }
  out += '\n';
  for (const treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) append_ranked(out, c, depth + 1);
}

}  // namespace

std::string ranked_order_text(const treenode *root) {
  std::string out;
  if (root != nullptr) append_ranked(out, root, 0);
  return out;
}

void order_first_step(treenode *root) { order_korean_constituents(root, kOrderFirstCall); }
void order_second_step(treenode *root) { order_korean_constituents(root, kOrderSecondCall); }
void commas_step(treenode *) { mark_commas(); }

}  // namespace vorlam
