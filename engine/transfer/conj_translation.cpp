#include "engine/transfer/conj_translation.h"

#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/lexicon/fword.h"
#include "engine/parser/rules.h"
#include "engine/transfer/node_patterns.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

namespace {

constexpr std::size_t kConjBufferSize = 256;  // bytes of the copy a translation is parsed and matched from

// The letter-code text in KS C 5601 for the trace, which is read as Korean.
struct TraceText {
  char text[kConjBufferSize];
  explicit TraceText(const char *letters) { convert_korean_code(text, "-nk", letters != nullptr ? letters : ""); }
};

int is_verbal_category(int cat) {
  return cat == sym::VP || cat == sym::SENT || cat == sym::SENT1 || cat == sym::SENT2;
}

// The text of a condition's mask list's n-th cell; 0 when the list is shorter.
std::uint32_t nth_mask(const ConjMask *mask, int n) {
  for (; mask != nullptr && n > 0; --n) mask = mask->next;
  return mask != nullptr ? mask->mask : 0;
}

// Gives the node the translation text: a frame when the text binds a pattern,
// else a plain meaning.
void apply_conj_text(ParseNode *node, const char *text) {
  char buffer[kConjBufferSize];
  copy_field(buffer, text);
  k_struct *parsed = parse_fword(buffer);
  PatternElement *pattern = bind_node_pattern(buffer, node);
  if (pattern != nullptr) {
    node->PRED = make_pred_list(pattern, node);
    node->kstruct = parsed;
    node->meaning_mark = kMeaningFinal;
  } else {
    set_node_meaning(node, buffer, 0);
  }
}

// Mode 0 of an entry without conditions: the meaning is the first plain
// element of the default text. 0 when the text binds nothing but slots.
int apply_plain_default(ParseNode *node, const char *text) {
  char buffer[kConjBufferSize];
  copy_field(buffer, text);
  parse_fword(buffer);
  const PatternElement *e = bind_node_pattern(buffer, node);
  while (e != nullptr && e->kind == kElementSlot) e = e->next;
  if (e == nullptr) return 0;  // only slots, or nothing: the node keeps its meaning
  copy_field(buffer, e->text);
  set_node_meaning(node, buffer, 0);
  return 1;
}

int choose_coordination(ParseNode *node, int index) {
  const ConjEntry &entry = conj_table[index];
  if (entry.conditions == nullptr) {
    if (entry.default_text == nullptr || !apply_plain_default(node, entry.default_text)) {
      transfer_trace("conj %s: no plain default translation, meaning kept\n", node->EPRED);
      return 0;
    }
    transfer_trace("conj %s: default %s\n", node->EPRED, TraceText(entry.default_text).text);
    return 1;
  }
  std::uint32_t f1 = 0, f2 = 0;
  if (conjunct_features(node, &f1, &f2) && (f1 != 0 || f2 != 0)) {
    int n = 1;
    for (const ConjCondition *c = entry.conditions; c != nullptr; c = c->next, ++n) {
      std::uint32_t m1 = 0, m2 = 0;
      cond_conjunct_masks(c, &m1, &m2);
      if (mask_subset(f1, m1) && mask_subset(f2, m2)) {
        transfer_trace("conj %s: condition %d (%u %u) on conjuncts (%u %u): %s\n", node->EPRED, n, m1, m2, f1, f2,
                       TraceText(c->text).text);
        apply_conj_text(node, c->text);
        return 1;
      }
    }
  }
  if (entry.default_text == nullptr) {
    transfer_trace("conj %s: no condition holds and no default translation, meaning kept\n", node->EPRED);
    return 0;
  }
  transfer_trace("conj %s: default %s\n", node->EPRED, TraceText(entry.default_text).text);
  apply_conj_text(node, entry.default_text);
  return 1;
}

// The text of the entry for the clause as it stands: the first condition
// that the clause and its parent meet (its number into chosen), else the
// default (chosen 0; null when the entry has none).
const char *subordinator_text(const ParseNode *node, int index, int *chosen) {
  const ConjEntry &entry = conj_table[index];
  *chosen = 0;
  std::uint32_t f = 0, g = 0;
  own_clause_features(node, &f);
  parent_clause_features(node, &g);
  int n = 1;
  for (const ConjCondition *c = entry.conditions; c != nullptr; c = c->next, ++n) {
    std::uint32_t m = 0, p = 0;
    cond_clause_mask(c, &m);
    cond_parent_mask(c, &p);
    if (mask_subset(f, m) && mask_subset(g, p)) {
      *chosen = n;
      return c->text;
    }
  }
  return entry.default_text;
}

int choose_subordinator(ParseNode *node, int index) {
  int chosen = 0;
  const char *text = subordinator_text(node, index, &chosen);
  if (text == nullptr) {
    transfer_trace("conj %s: no condition holds and no default translation, FWORD kept\n", node->FWORD->text);
    return 0;
  }
  std::uint32_t f = 0, g = 0;
  own_clause_features(node, &f);
  parent_clause_features(node, &g);
  if (chosen != 0)
    transfer_trace("conj %s: condition %d on clause %u, parent %u: %s\n", node->FWORD->text, chosen, f, g,
                   TraceText(text).text);
  else
    transfer_trace("conj %s: default %s\n", node->FWORD->text, TraceText(text).text);
  set_fword(node, new_fword_cell(text));
  return 1;
}

// A conjunct's relation is CMODS whatever clause it stands for, so its mood
// is that of its coordination: the first ancestor that is no conjunct. Under
// an instruction, a conjunct with a subject of its own is a statement ("Open
// the file and he reads it").
std::uint32_t conjunct_mood(const ParseNode *node) {
  const ParseNode *p = node->PARENT;
  while (p != nullptr && p->FUNC == sym::CMODS) p = p->PARENT;
  if (p == nullptr) return 0;
  if (p->FUNC == sym::IMPR) return has_child_role(node, sym::SUBJ) ? kClauseDeclarative : kClauseImperative;
  return p->FUNC == sym::DECL ? kClauseDeclarative : 0;
}

}  // namespace

int conj_index(const char *word) {
  if (word == nullptr) return kConjNotListed;
  for (int k = 0; k < kConjEntryCount; ++k)
    if (std::strcmp(word, kConjEntryNames[k]) == 0) return k;
  return kConjNotListed;
}

namespace {

// The features of clause_features; with coordination_is_clause, a
// coordination of verbs counts as the clause its conjuncts make.
void features_of(const ParseNode *node, std::uint32_t *out, bool coordination_is_clause) {
  *out = 0;
  if (node == nullptr) return;
  std::uint32_t f = 0;
  if (node->CAT == sym::NP) {
    *out = kClauseNP;
    return;
  }
  // A clause reduced to an adjective ("when done", "while small"), its
  // subject and "be" understood, is said as its adjective phrase.
  if (node->CAT == sym::AJP || (node->CAT == sym::SUBCL && node->POS == sym::ADJ)) {
    *out = kClauseAJP;
    return;
  }
  const ParseNode *first =
      coordination_is_clause && node->POS == sym::CONJ ? get_child_role(node, sym::CMODS) : nullptr;
  if (node->CAT == sym::RLCL) f = kClauseRelative;
  else if (node->POS == sym::VERB || is_verbal_category(node->CAT)) f = kClauseVerbal;
  else if (first != nullptr && first->POS == sym::VERB) f = kClauseVerbal;
  else return;
  // "will" hides the tense the auxiliary carries; the present hides a past.
  // FUTURE without "will" marks a deed still to come that no auxiliary
  // says: the infinitive of "whether to keep it" (유지할지).
  if ((test_indic(node, sym::HAVEAUX) && (std::strcmp(node->AUXVERB, "will") == 0 || std::strcmp(node->AUXVERB, "shall") == 0)) ||
      test_indic(node, sym::FUTURE))
    f |= kClauseFuture;
  else if (test_indic(node, sym::PRES)) f |= kClausePresent;
  else if (test_indic(node, sym::PAST)) f |= kClausePast;
  if (test_indic(node, sym::PERFECT)) f |= kClausePerfect;
  if (node->FUNC == sym::IMPR) f |= kClauseImperative;
  if (node->FUNC == sym::DECL) f |= kClauseDeclarative;
  if (node->FUNC == sym::CMODS) f |= conjunct_mood(node);
  if (test_indic(node, sym::PASSIV)) f |= kClausePassive;
  // The analysis marks a question sentence by its function and a questioned
  // clause ("ask if he is ready") by QUESFLAG; either is asked.
  if (test_indic(node, sym::QUESFLAG) || node->FUNC == sym::QUES) f |= kClauseQuestion;
  if (test_indic(node, sym::SENTBEGIN)) f |= kClauseSentenceBegin;
  if (test_indic(node, sym::KNUM)) f |= kClauseNumber;
  if (node->complz[0] != '\0') f |= kClauseComplementizer;
  *out = f;
}

}  // namespace

void clause_features(const ParseNode *node, std::uint32_t *out) { features_of(node, out, false); }

int conjunct_features(const ParseNode *node, std::uint32_t *out1, std::uint32_t *out2) {
  const AttrsCell *cell = node->ATTRS;
  while (cell != nullptr && (cell->child == nullptr || cell->child->FUNC != sym::CMODS)) cell = cell->next;
  if (cell == nullptr) return 0;
  clause_features(cell->child, out1);
  if (cell->next != nullptr) clause_features(cell->next->child, out2);
  else *out2 = 0;
  return 1;
}

// A coordination of verbs asked as one question ("whether to show or hide
// it", "ask if he came or left") is the clause the question ends, as a
// single verb is, so the future of "whether to" reaches 을지 and the question
// 는지. Under any other connective the coordination keeps the connective's
// default: "when you add or remove text" is the time of either deed
// (추가하거나 제거할 때), not the condition 추가하거나 제거하면 that the
// dictionary gives a single verb in the present.
void own_clause_features(const ParseNode *node, std::uint32_t *out) {
  const bool asked = test_indic(node, sym::QUESFLAG) ||
                     (node->EFWORD != nullptr && std::strcmp(node->EFWORD->text, "whether") == 0);
  features_of(node, out, asked);
}

void parent_clause_features(const ParseNode *node, std::uint32_t *out) {
  clause_features(node != nullptr ? node->PARENT : nullptr, out);
}

void cond_conjunct_masks(const ConjCondition *cell, std::uint32_t *out1, std::uint32_t *out2) {
  *out1 = nth_mask(cell->clause_masks, 0);
  *out2 = nth_mask(cell->clause_masks, 1);
}

void cond_clause_mask(const ConjCondition *cell, std::uint32_t *out) { *out = nth_mask(cell->clause_masks, 0); }

void cond_parent_mask(const ConjCondition *cell, std::uint32_t *out) { *out = nth_mask(cell->parent_masks, 0); }

int mask_subset(std::uint32_t features, std::uint32_t mask) { return (mask & ~features) == 0 ? 1 : 0; }

int conj_noun_connective(const char *word, char *out, std::size_t size) {
  if (size == 0) return 0;
  out[0] = '\0';
  int index = conj_table != nullptr ? conj_index(word) : kConjNotListed;
  if (index == kConjNotListed) return 0;
  for (const ConjCondition *c = conj_table[index].conditions; c != nullptr; c = c->next) {
    std::uint32_t m1 = 0, m2 = 0;
    cond_conjunct_masks(c, &m1, &m2);
    if (mask_subset(kClauseNP, m1) && mask_subset(kClauseNP, m2) && (m1 | m2) != 0) {
      copy_field(out, size, c->text);
      return 1;
    }
  }
  return 0;
}

int conj_clause_connective(const char *word, const ParseNode *clause, char *out, std::size_t size) {
  if (size == 0) return 0;
  out[0] = '\0';
  const int index = conj_table != nullptr ? conj_index(word) : kConjNotListed;
  if (index == kConjNotListed || clause == nullptr) return 0;
  int chosen = 0;
  const char *text = subordinator_text(clause, index, &chosen);
  if (text == nullptr) return 0;
  copy_field(out, size, text);
  return 1;
}

int choose_conj_translation(ParseNode *node, int mode) {
  if (node == nullptr || conj_table == nullptr) return 0;
  if (mode == 0) {
    int index = conj_index(node->EPRED);
    return index == kConjNotListed ? 0 : choose_coordination(node, index);
  }
  if (node->FWORD == nullptr) return 0;
  int index = conj_index(node->FWORD->text);
  return index == kConjNotListed ? 0 : choose_subordinator(node, index);
}

}  // namespace vorlam
