// Morphological synthesis: three passes over the Korean word list, each
// applying fixed rule groups to every word with the rule variables bound to
// the word and its neighbours, and removing the words that rules emptied.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/generation.h"
#include "engine/generation_rules/generation_rules.h"

namespace vorlam {

using namespace sym;

namespace {

const char *const kPassNames[3] = {"apriori", "premorp", "morp"};

// Whether remove_empty_morphs takes the record out. The answer reads only the
// record and its successor, which that walk has not changed yet when it
// reaches the record, so it can be asked before the walk.
int is_removed(const MorphRec *m) {
  if (m->form[0] == 0) return 1;
  return m->kind == BLANK && m->next != nullptr && m->next->kind == ADJ && m->next->form[0] == '+' ? 1 : 0;
}

// The first record at or after m that remove_empty_morphs keeps; null when none.
MorphRec *first_kept_from(MorphRec *m) {
  while (m != nullptr && is_removed(m)) m = m->next;
  return m;
}

// The words that a group may change, for the trace of what it changed.
struct WordSnapshot {
  char *form;
  int *kind;
  std::string before;
  int kind_before;
};

void apply_group(int code) {
  if (!gen_trace_on) {
    apply_rule_set(code, nullptr);
    return;
  }
  WordSnapshot words[kRuleVarCount];
  for (int i = 0; i < kRuleVarCount; ++i)
    words[i] = {kgen_vars[i].form, kgen_vars[i].kind, kgen_vars[i].form, *kgen_vars[i].kind};
  apply_rule_set(code, nullptr);
  static const char *const kVarNames[kRuleVarCount] = {"*", "**", "***", "$", "$$", "$$$"};
  for (int i = 0; i < kRuleVarCount; ++i) {
    const WordSnapshot &w = words[i];
    if (w.before == w.form && w.kind_before == *w.kind) continue;
    if (w.form == kgen_empty_word.form) continue;  // the shared empty word stands for no word
    std::fprintf(gen_trace_file(), "   %s changed %s: '%s'(%s) -> '%s'(%s)\n", symbol_name(code), kVarNames[i],
                 trace_text(w.before.c_str()).c_str(), symbol_name(w.kind_before),
                 trace_text(w.form).c_str(), symbol_name(*w.kind));
  }
}

// Step 4 and 5 of a pass: the category of the current word.
void update_category(MorphRec *current) {
  int k = current->kind;
  if (k == AUXVERB) {
    current->kind = morph_category;
  } else if (is_one_of_codes(k, VERB, ADJ, PRON, NOUN, ADV, DET)) {
    morph_category = k;
  } else if (k == POST && is_literal(current->form, kLitPostAsVerb)) {
    morph_category = VERB;
  }
  char text[kMorphFormSize], word[kMorphFormSize];
  copy_field(text, current->form);
  last_word(word, text);
  int kind = static_morph_kind(morph_category, word);
  if (kind != 0) current->kind = morph_category = kind;
}

void apply_pass_groups(MorphRec *current, int pass) {
  switch (pass) {
    case 0:
      for (int g : {KR_NegationSynthesis, KR_PostAllomorph}) apply_group(g);
      return;
    case 1:
      for (int g : {KR_TenseDeletion, KR_SuffixSynthesis, KR_PostDeletion, KR_POSchange}) apply_group(g);
      return;
    default: break;
  }
  if (match_category(morph_category, VP)) {
    for (int g : {KR_Dearticulation, KR_FinalEndingAlternation, KR_TenseAllomorph, KR_Articulation, KR_VowelHarmony})
      apply_group(g);
    if (is_one_of_codes(current->kind, VERB, ADJ, COMPXV, MODALITY)) apply_group(KR_Inflect);
    for (int g : {KR_FinalEndingAlternation, KR_VowelHarmony, KR_VowelContraction, KR_VowelDeletion}) apply_group(g);
  } else if (match_category(morph_category, NP)) {
    for (int g : {KR_Dearticulation, KR_PostAllomorph, KR_PronounAlternation}) apply_group(g);
  } else if (morph_category == DET) {
    apply_group(KR_DetFinalEndingAllomorph);
  }
}

void trace_list(const char *title, const MorphRec *first) {
  if (!gen_trace_on) return;
  if (title != nullptr) std::fprintf(gen_trace_file(), "-------------- after %s -----------------\n", title);
  print_word_list(first);
}

}  // namespace

void bind_morph_vars(MorphRec *current, MorphRec *next) {
  MorphRec *before = current != nullptr ? current->prev : nullptr;
  MorphRec *before2 = before != nullptr ? before->prev : nullptr;
  MorphRec *after = next != nullptr ? next->next : nullptr;
  MorphRec *after2 = after != nullptr ? after->next : nullptr;
  MorphRec *words[kRuleVarCount] = {current, before, before2, next, after, after2};
  for (int i = 0; i < kRuleVarCount; ++i) bind_rule_word(&kgen_vars[i], words[i]);
  kgen_vars[0].node = nullptr;  // synthesis has no node
}

MorphRec *remove_empty_morphs(MorphRec *first) {
  MorphRec *m = first;
  while (m != nullptr) {
    MorphRec *next = m->next;
    if (is_removed(m)) {
      if (m->prev != nullptr) m->prev->next = next;
      else first = next;
      if (next != nullptr) next->prev = m->prev;
      m->prev = m->next = nullptr;
    }
    m = next;
  }
  return first;
}

MorphRec *synthesis_pass(MorphRec *first, int pass) {
  MorphRec *current = first;
  MorphRec *next = first != nullptr ? first->next : nullptr;
  while (current != nullptr && next != nullptr) {
    bind_morph_vars(current, next);
    apply_group(KR_PuncMarkDeletion);
    if (is_blank(current->form) || is_blank(next->form)) {
      current = current->next;
      next = next->next;
      continue;
    }
    update_category(current);
    apply_pass_groups(current, pass);
    bool current_empty = current->form[0] == 0, next_empty = next->form[0] == 0;
    if (!current_empty && !next_empty) {
      current = next;
      next = next->next;
      continue;
    }
    if (!current_empty) {
      // The current word meets the word after the emptied one. It stays: it
      // is not empty, and no BLANK record before an emptied one is removed.
      first = remove_empty_morphs(first);
      next = current->next;
      continue;
    }
    // The current word is empty: go on from the first later word that stays
    // (past emptied words, and past a BLANK that leaves with them), meeting
    // its new predecessor.
    MorphRec *anchor = first_kept_from(next_empty ? next->next : next);
    first = remove_empty_morphs(first);
    if (anchor == nullptr) break;
    next = anchor;
    current = next->prev;
    if (current == nullptr) {  // the removed words began the list: never pair a word with itself
      current = next;
      next = next->next;
    }
  }
  return first;
}

MorphRec *morphological_synthesis(MorphRec *head) {
  morph_category = 0;
  trace_list(nullptr, head);
  MorphRec *first = head;
  for (int pass = 0; pass < 3; ++pass) {
    first = synthesis_pass(remove_empty_morphs(first), pass);
    trace_list(kPassNames[pass], first);
  }
  return first;
}

void synthesize_pair(char *out, std::size_t size, const char *form1, int kind1, const char *form2, int kind2) {
  morph_category = 0;
  MorphRec *first = new_morph(form1, kind1, nullptr);
  new_morph(form2, kind2, first);
  for (int pass = 0; pass < 3; ++pass) {
    if (pass > 0) first = remove_empty_morphs(first);
    first = synthesis_pass(first, pass);
  }
  std::string text;
  for (const MorphRec *m = first; m != nullptr; m = m->next) text += m->form;
  copy_field(out, size, text.c_str());
}

}  // namespace vorlam
