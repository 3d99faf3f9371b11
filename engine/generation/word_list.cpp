#include "engine/generation/word_list.h"

#include <cstdint>
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/generation/generation.h"
#include "engine/lexicon/word_dic.h"

namespace vorlam {

MorphRec *word_list_head = nullptr;
MorphRec *word_list_tail = nullptr;

namespace {

unsigned long addr(const void *p) { return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)); }

int is_underscore(const char *s) { return std::strcmp(s, "_") == 0; }

}  // namespace

void init_word_list() {
  word_list_head = word_list_tail = nullptr;
  MorphRec *head = new_morph(" ", 0, nullptr);
  head->note = -1;
  word_list_head = word_list_tail = head;
}

MorphRec *word_list_append(const char *text, int kind, int code) {
  if (text == nullptr || text[0] == '\0') return word_list_head;
  MorphRec *m = new_morph(text, kind, word_list_tail);
  copy_field(m->orig_form, text);
  m->code = code;
  m->note = -1;
  if (word_list_head == nullptr) word_list_head = m;
  word_list_tail = m;
  return word_list_head;
}

void append_morph_list(const MorphRec *list) {
  for (const MorphRec *m = list; m != nullptr; m = m->next) word_list_append(m->form, m->kind, 0);
}

void mark_long_coordination(treenode *node) {
  int n = 0;
  treenode *first = nullptr;
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node && c->relation == sym::CMODS && n++ == 0) first = c;
  if (n < 4 || !is_one_of_kwords(fword(first), kCoordAnd, kCoordOr)) return;
  int left = n - 2;
  for (treenode *c = first; c != nullptr && left > 0; c = c->next) {
    if (c == node || c->relation != sym::CMODS) continue;
    --left;
    if (equals_kword(fword(c), kCoordAnd)) {
      copy_field(fword(c), ",");
      continue;
    }
    char joined[sizeof c->particle];
    if (format_field(joined, sizeof joined, "%s,", fword(c))) {
      copy_field(fword(c), joined);
    } else if (gen_trace_on) {
      std::fprintf(gen_trace_file(), "   no room for the comma after the particle of '%s'(%lX)\n", c->name, addr(c));
    }
  }
}

void mark_listed_conjuncts(treenode *node) {
  if (node->DINDEX != -1) return;  // a list joined by a word, not by the comma
  treenode *last = nullptr;
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node && c->relation == sym::CMODS) last = c;
  for (treenode *c = first_child(node); c != nullptr; c = c->next) {
    if (c == node || c == last || c->relation != sym::CMODS || c->comma == 0) continue;
    // a conjunct that has a particle of its own is joined by it
    if (!match_category(pos(c), sym::NP) || !(fword(c)[0] == '\0' || is_underscore(fword(c)))) continue;
    copy_field(fword(c), ",");
  }
}

// The kind of the node's word in the word list: its part of speech, but a
// verb for an adjective whose Korean word is a verb only (the predicative
// 연결되다 of "connected") when the ending right after it is one of the
// 는다 forms, which only a verb keeps in the present (연결된다는 것,
// 연결된다고, not 연결되다는). Before a noun it stays an adjective
// (연결된 프린터).
static int word_kind(treenode *node, const char *ending) {
  if (pos(node) != sym::ADJ || copula(node)[0] != '\0' || morphs(node) != nullptr || node->pref[0] != '\0' ||
      node->modality[0] != '\0' || !begins_with_kword(ending, kDeclEnding))
    return pos(node);
  const char *word = kword(node);
  if (std::strchr(word, ' ') != nullptr || !is_in_kgen_dic(word, sym::VERB) || is_in_kgen_dic(word, sym::ADJ))
    return pos(node);
  return sym::VERB;
}

void append_node(treenode *node) {
  if (node->prefword[0] != '\0') {
    word_list_append(" ", sym::BLANK, 0);
    word_list_append(node->prefword, sym::MODS, 0);
  }
  const char *ending = is_underscore(fword(node)) ? "" : fword(node);
  if (!is_underscore(kword(node))) {
    word_list_append(" ", sym::BLANK, 0);
    word_list_append(kword(node), word_kind(node, ending), tree_feature(node, sym::IRRINF) == 1 ? 1 : 0);
    // An empty word leaves the note on the blank before it.
    if (note(node) != -1) word_list_tail->note = note(node);
  }
  word_list_append(node->modality, sym::MODALITY, 0);
  if (match_category(pos(node), sym::VP)) {
    word_list_append(copula(node), sym::COPULA, 0);
    append_morph_list(morphs(node));
    word_list_append(node->pref, sym::PF, 0);
    word_list_append(ending, sym::FE, 0);
  } else if (match_category(pos(node), sym::NP)) {
    word_list_append(is_underscore(node->f1) ? "" : node->f1, sym::POST, 0);
    word_list_append(ending, sym::POST, 0);
  } else if (pos(node) == sym::ADV && fword(node)[0] != '\0') {
    word_list_append(ending, sym::POST, 0);
  } else if (is_underscore(kword(node)) && ending[0] != '\0') {
    // A wordless node takes its ending after its last CMODS child.
    treenode *last = nullptr;
    for (treenode *c = first_child(node); c != nullptr; c = c->next)
      if (c != node && c->relation == sym::CMODS) last = c;
    if (last != nullptr && match_category(pos(last), sym::VP)) word_list_append(ending, sym::FE, 0);
    else if (last != nullptr && match_category(pos(last), sym::NP)) word_list_append(ending, sym::POST, 0);
  }
  const char punct[2] = {node->punct, '\0'};
  word_list_append(punct, sym::PUNCMARK, 0);
  if (node == sentence_list) word_list_append(" ", sym::BLANK, 0);
}

// "this" of software text that stays said as the topic or the object, and
// "it" as the object: the texts write 이는 and 이를 (이는 기본값입니다,
// 이를 대체할 글꼴), where 이것은 and 그것을 point at a thing in view. As
// the subject (이것이 선택되어 있으면) or before another particle the full
// word stays. Only a word of the English: the pronoun a joined sentence
// adds is not.
static void shorten_pointing_pronoun(treenode *node) {
  if (field_code != kFieldComputer || pos(node) != sym::PRON) return;
  if (!(std::strcmp(node->name, "this") == 0 && equals_kword(kword(node), kPointingThisLong)) &&
      !(std::strcmp(node->name, "it") == 0 && equals_kword(kword(node), kPointingItLong)))
    return;
  // A phrase of means (이것을 통해) carries more than its particle.
  const bool bare = (node->relation == sym::SUBJ || node->relation == sym::OBJ) && node->etext[0] == '\0' &&
                    (node->f1[0] == '\0' || is_underscore(node->f1));
  if (!bare || !is_one_of_kwords(fword(node), kTopicParticle, kObjParticle)) return;
  // A clause of persons other than the reader is a story (그는 그것을
  // 가져갔다, 그에게 그것을 주십시오), where 이를 reads as a report.
  for (const treenode *c = node->parent != nullptr ? first_child(node->parent) : nullptr; c != nullptr; c = c->next)
    if (c != node && c != node->parent && tree_feature(c, sym::HUMAN) == 1 && std::strcmp(c->name, "you") != 0) return;
  // "To do this", "you can do this by ...": the doing just described is
  // said as its manner (이렇게 하려면), not as a thing done (이를 하다).
  if (equals_kword(fword(node), kObjParticle) && node->relation == sym::OBJ && node->parent != nullptr &&
      std::strcmp(node->parent->name, "do") == 0 && equals_kword(kword(node), kPointingThisLong)) {
    copy_kword(kword(node), kLikeThisAdverb);
    copy_field(fword(node), "_");
    return;
  }
  // "do it" is no thing acted on either: 이를 하다 is not said.
  if (node->relation == sym::OBJ && node->parent != nullptr && std::strcmp(node->parent->name, "do") == 0) return;
  // "it" as the topic is the thing talked about, which Korean leaves
  // unsaid or names; 이는 says "this". A question points at the thing
  // asked about (이것은 사용자의 폴더입니까?).
  if (equals_kword(fword(node), kTopicParticle)) {
    const treenode *top = node;
    while (top->parent != nullptr) top = top->parent;
    if (node->name[0] == 'i' || top->relation == sym::QUES) return;
  }
  copy_kword(kword(node), kPointingShort);
}

MorphRec *build_word_list(treenode *node) {
  if (node == nullptr) return word_list_head;
  mark_long_coordination(node);
  mark_listed_conjuncts(node);
  shorten_pointing_pronoun(node);
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) build_word_list(c);
  append_node(node);
  return word_list_head;
}

void write_word_list(std::FILE *out, const MorphRec *list) {
  std::fprintf(out, "------------- word list ------------------\n");
  char shown[2 * kMorphFormSize];
  for (const MorphRec *m = list; m != nullptr; m = m->next)
    std::fprintf(out, "%lX[%lX:%s:%s:%lX]\n", addr(m), addr(m->prev), convert_korean_code(shown, "-sk", m->form),
                 symbol_name(m->kind), addr(m->next));
}

void print_word_list(const MorphRec *list) {
  if (gen_trace_on) write_word_list(gen_trace_file(), list);
}

}  // namespace vorlam
