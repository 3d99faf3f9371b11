// The 47 primitives of the rule language: tests of a word's form, kind and
// letters, tests of the node a group was applied to, string results computed
// from a word, and edits of words and nodes. A primitive that reads the node
// finds none in morphological synthesis: its test answers false and its
// action does nothing.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/generation.h"
#include "engine/generation_rules/generation_rules.h"

namespace vorlam {

using namespace sym;

int morph_category = 0;
float number_table[kNumberTableSize] = {};

namespace {

KgenVar *var_arg(const KgenArgSlot &s) { return s.kind == kArgVariable ? s.var : nullptr; }
// A string argument, or the form of a variable's word.
const char *text_arg(const KgenArgSlot &s) {
  if (s.kind != kArgVariable) return s.text;
  return s.var != nullptr ? s.var->form : "";
}
treenode *node_arg(const KgenArgSlot &s) {
  KgenVar *v = var_arg(s);
  return v != nullptr ? v->node : nullptr;
}

// A string list: the slots from `from` up to the one with empty text (or the
// end of the frame). Returns the index of that ending slot.
int list_end(const KgenArgSlot *f, int from) {
  int i = from;
  while (i < kFrameSlots && f[i].kind == kArgString && f[i].text[0] != 0) ++i;
  return i;
}
// The first variable slot at or after `from`.
const KgenArgSlot *var_slot_after(const KgenArgSlot *f, int from) {
  for (int i = from; i < kFrameSlots; ++i)
    if (f[i].kind == kArgVariable) return &f[i];
  return nullptr;
}

void set_truth(RuleResult *r, int truth) { r->truth = static_cast<std::int16_t>(truth ? 1 : 0); }

int is_letter_byte(unsigned char c, int (*test)(int)) { return c >= 0x80 && test(c - 0x80); }

// ---- 0 to 9 ----

void set_word_kind(RuleResult *, KgenArgSlot *f) {
  KgenVar *v = var_arg(f[0]);
  if (v == nullptr) return;
  *v->kind = f[1].code;
  *v->code = 2;
}

void attach_particle(RuleResult *, KgenArgSlot *f) {
  treenode *node = node_arg(f[1]);
  if (node == nullptr) return;
  char text[kSlotTextSize];
  copy_field(text, f[0].text);
  int tag = split_morph_tag(text);
  if (std::strlen(text) >= sizeof node->particle) {
    if (gen_trace_on) std::fprintf(gen_trace_file(), "   no room in the function word for '%s'\n", trace_text(text).c_str());
    return;
  }
  copy_field(fword(node), text);
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "   morpheme attached by rule %s = '%s'(%s)\n", symbol_name(f[1].var->group),
                 trace_text(text).c_str(), symbol_name(tag));
}

void category_is(RuleResult *r, KgenArgSlot *f) { set_truth(r, match_category(morph_category, f[0].code)); }

void has_comma(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && node->comma != 0);
}

void no_operation(RuleResult *, KgenArgSlot *) {}

void first_syllable_is(RuleResult *r, KgenArgSlot *f) {
  SyllableRec *first = classify_korean_syllables(text_arg(f[0]));
  set_truth(r, first != nullptr && std::strcmp(first->text, f[1].text) == 0);
}

void form_has_prefix(RuleResult *r, KgenArgSlot *f) { set_truth(r, has_prefix(text_arg(f[0]), f[1].text)); }

void first_word_is(RuleResult *r, KgenArgSlot *f) {
  char word[kMorphFormSize];
  first_word(word, text_arg(f[0]));
  set_truth(r, std::strcmp(word, f[1].text) == 0);
}

void node_category_is(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && cat(node) == f[1].code);
}

void node_relation_is(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && node->relation == f[1].code);
}

// ---- 10: the irregular class ----

// Cuts the label at the first of the two remarks that it holds.
void cut_at_remark(char *label) {
  char *cut = nullptr;
  for (int role : {kLitIrregularRemark1, kLitIrregularRemark2}) {
    const char *remark = synth_literal(role);
    if (remark[0] == 0) continue;
    char *at = std::strstr(label, remark);
    if (at != nullptr && (cut == nullptr || at < cut)) cut = at;
  }
  if (cut != nullptr) *cut = 0;
}

// A stem whose two senses conjugate apart has the class of its common sense
// in the dictionary; the word of the other sense (its node carries IRRINF,
// which that sense's meaning sets) takes the class of that sense, "" being
// the regular conjugation: 묻어 bury beside 물어 ask, 걷어 draw back beside
// 걸어 walk, 일러 tell beside 이르러 arrive, 굽어 bend beside 구워 roast,
// 곱아 numb beside 고와 fine.
template <std::size_t N> void take_second_sense_class(const char *stem, char (&type)[N]) {
  static const struct {
    int stem;
    const char *common, *other;
  } kSenses[] = {{kLitSecondSense1, "DI", ""},
                 {kLitSecondSense2, "DI", ""},
                 {kLitSecondSense3, "REOI", "REUI"},
                 {kLitSecondSense4, "BI", ""},
                 {kLitSecondSense5, "BI", ""}};
  for (const auto &s : kSenses)
    if (is_literal(stem, s.stem) && std::strcmp(type, s.common) == 0) {
      copy_field(type, s.other);
      return;
    }
}

void irregular_class_test(RuleResult *r, KgenArgSlot *f) {
  set_truth(r, 0);
  KgenVar *v = var_arg(f[0]);
  if (v == nullptr) return;
  char label[kSlotTextSize];
  copy_field(label, f[1].text);
  cut_at_remark(label);
  char text[kMorphFormSize], word[kMorphFormSize];
  copy_field(text, is_literal(label, kLitIrregularSecondForm) ? v->orig_form : v->form);
  last_word(word, text);
  char type[kKgenIrregularSize];
  const KgenDicEntry *entry = GET_DIC_INFO(word, *v->kind, kDicModeIrregular);
  // A verb said as the predicate of an English adjective (마르다 of "dry":
  // the towel is dry, 말랐다) stands in the dictionary of verbs only.
  if (!entry->found && *v->kind == sym::ADJ) entry = GET_DIC_INFO(word, sym::VERB, kDicModeIrregular);
  copy_field(type, entry->irregular);
  int second_form_ends =
      ends_with_literal(v->orig_form, kLitIrregularEnd1) || ends_with_literal(v->orig_form, kLitIrregularEnd2);
  if (*v->code == 0 && second_form_ends && irregular_class_match(type, synth_literal(kLitIrregularToR)))
    copy_field(type, "R");
  if (*v->code == 1 && second_form_ends && irregular_class_match(type, synth_literal(kLitIrregularToDi)))
    copy_field(type, "DI");
  if (*v->code == 1) take_second_sense_class(word, type);
  set_truth(r, irregular_class_match(type, label));
}

// ---- 11 to 23 ----

// Does the English word x of n bytes end in a p, t or k that Korean reads
// with 으 after it? It does after another consonant (Next 넥스트, Help 헬프,
// Link 링크), but not in "ck", which closes the syllable (Click 클릭).
static int final_stop_read_with_eu(const char *x, std::size_t n) {
  if (n < 2) return 0;
  const unsigned char c = static_cast<unsigned char>(x[n - 1]);
  const int before = std::tolower(static_cast<unsigned char>(x[n - 2]));
  if (c != 't' && c != 'p' && c != 'k') return 0;
  if (before < 'a' || before > 'z' || std::strchr("aeiouy", before) != nullptr) return 0;
  return !(c == 'k' && before == 'c');
}

void last_grapheme_test(RuleResult *r, KgenArgSlot *f) {
  const char *x = text_arg(f[0]);
  std::size_t n = std::strlen(x);
  unsigned char c = n > 0 ? static_cast<unsigned char>(x[n - 1]) : 0;
  bool upper = c >= 'A' && c <= 'Z';
  bool lmnr = c == 'L' || c == 'M' || c == 'N' || c == 'R';
  bool eu = final_stop_read_with_eu(x, n) != 0;
  // The final sound of a Korean reading of a digit, a Latin letter or an
  // English word.
  int answer = 0;
  if (f[1].code == VOWEL) {
    if (is_letter_byte(c, is_vowel_letter)) answer = 1;
    else if (upper) answer = !lmnr;
    else answer = eu || (c != 0 && std::strchr("2459abdefhijorsuvwxyz", c) != nullptr);
  } else if (f[1].code == CONSONANT) {
    if (is_letter_byte(c, is_consonant_letter)) answer = 1;
    else if (upper) answer = lmnr;
    else answer = !eu && c != 0 && std::strchr("013678cgklmnpqt", c) != nullptr;
  }
  set_truth(r, answer);
  if (gen_trace_on) {
    std::fprintf(gen_trace_file(), "*** last grapheme of '%s'(%s) (%c:%X) is %s ? %d\n", trace_text(x).c_str(), x,
                 c >= 0x80 ? c - 0x80 : c, c, symbol_name(f[1].code), answer);
    std::fflush(gen_trace_file());
  }
}

void node_level_below_two(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && node->level < 2);
}

void form_equals(RuleResult *r, KgenArgSlot *f) { set_truth(r, std::strcmp(text_arg(f[0]), f[1].text) == 0); }

void aux_verb_is(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && std::strcmp(node->auxverb, f[1].text) == 0);
}

void word_kind_is(RuleResult *r, KgenArgSlot *f) {
  KgenVar *v = var_arg(f[0]);
  set_truth(r, v != nullptr && *v->kind == f[1].code);
}

// The first derived morpheme of kind ADV of the entry, or null.
const MorphRec *derived_adverb(const KgenDicEntry *e) {
  for (const MorphRec *m = e->derived; m != nullptr; m = m->next)
    if (m->kind == ADV) return m;
  return nullptr;
}

void has_derived_form(RuleResult *r, KgenArgSlot *f) {
  set_truth(r, 0);
  KgenVar *v = var_arg(f[1]);
  if (v == nullptr) return;
  if (f[0].code == NEGATED) {
    KgenDicEntry *e = GET_DIC_INFO(v->form, *v->kind, kDicModeNegative);
    if (is_blank(e->negative)) return;
    copy_field(v->orig_form, kMorphFormSize, e->negative);
    set_truth(r, 1);
  } else if (f[0].code == ADVDERV) {
    const MorphRec *adverb = derived_adverb(GET_DIC_INFO(v->form, *v->kind, kDicModeDerived));
    if (adverb == nullptr) return;
    copy_field(v->orig_form, kMorphFormSize, adverb->form);
    set_truth(r, 1);
  }
}

void has_several_syllables(RuleResult *r, KgenArgSlot *f) { set_truth(r, count_syllables(text_arg(f[0])) >= 2); }

void parent_is(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  if (node == nullptr || node->parent == nullptr) return set_truth(r, 0);
  int code = f[1].code;
  set_truth(r, (code >= 400 ? node->parent->relation : pos(node->parent)) == code);
}

void node_pos_is(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && pos(node) == f[1].code);
}

void has_plus_feature(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && is_indic_code(f[1].code) && test_feature_bit(node->plus, f[1].code - kIndicFirst));
}

void form_has_suffix(RuleResult *r, KgenArgSlot *f) { set_truth(r, has_suffix(text_arg(f[0]), f[1].text)); }

// ---- 24 to 35 ----

void replace_form_prefix(RuleResult *, KgenArgSlot *f) {
  KgenVar *v = var_arg(f[0]);
  if (v != nullptr) replace_prefix_fitting(v->form, kMorphFormSize, text_arg(f[1]), text_arg(f[2]));
}

void replace_form_suffix(RuleResult *, KgenArgSlot *f) {
  KgenVar *v = var_arg(f[0]);
  if (v == nullptr) return;
  // The texts are copied first: either may be a form that the replacement changes.
  char old_part[kMorphFormSize], new_part[kMorphFormSize];
  copy_field(old_part, text_arg(f[1]));
  copy_field(new_part, text_arg(f[2]));
  replace_suffix_fitting(v->form, kMorphFormSize, old_part, new_part);
}

void set_form(RuleResult *, KgenArgSlot *f) {
  KgenVar *v = var_arg(f[0]);
  if (v != nullptr) copy_field(v->form, kMorphFormSize, f[1].text);
}

void is_main_clause(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && node->level == 0 && is_one_of_codes(node->relation, DECL, QUES, IMPR, EXCL));
}

// The bright vowels ㅏ ㅑ ㅗ ㅛ; the other ten simple vowels are dark.
int is_bright_vowel(char letter) {
  return letter == kletter::A || letter == kletter::YA || letter == kletter::O || letter == kletter::YO;
}

void vowel_harmony_test(RuleResult *r, KgenArgSlot *f) {
  set_truth(r, 0);
  const char *x = text_arg(f[0]);
  // Backwards from the last byte; the first byte is never examined.
  for (std::size_t i = std::strlen(x); i-- > 1;) {
    unsigned char c = static_cast<unsigned char>(x[i]);
    if (c == ' ') return;
    if (!is_letter_byte(c, is_vowel_letter)) continue;
    bool bright = is_bright_vowel(static_cast<char>(c - 0x80));
    if (f[1].code == POSITIVE) set_truth(r, bright);
    if (f[1].code == NEGATIVE) set_truth(r, !bright);
    return;
  }
}

void derived_form(RuleResult *r, KgenArgSlot *f) {
  r->text[0] = 0;
  KgenVar *v = var_arg(f[1]);
  if (v == nullptr) return;
  if (f[0].code == NEGATED) {
    KgenDicEntry *e = GET_DIC_INFO(v->form, *v->kind, kDicModeNegative);
    char negative[kKgenFormSize];
    copy_field(negative, e->negative);
    adjust_predicate(negative, *v->kind);
    copy_field(r->text, negative);
  } else if (f[0].code == ADVDERV) {
    const MorphRec *adverb = derived_adverb(GET_DIC_INFO(v->form, *v->kind, kDicModeDerived));
    if (adverb != nullptr) copy_field(r->text, adverb->form);
  }
}

void form_without_last_syllable(RuleResult *r, KgenArgSlot *f) {
  std::string text;
  for (SyllableRec *s = classify_korean_syllables(text_arg(f[0])); s != nullptr && s->next != nullptr; s = s->next)
    text += s->text;
  copy_field(r->text, text.c_str());
}

// ---- 36 to 44 ----

// A tree is never deeper than its sentence is long: a deeper walk is in a
// cycle of bad links and stops there.
int subtree_has_word(treenode *node, const KgenArgSlot *f, int from, int end, int depth) {
  if (node == nullptr || depth > kMaxSentence) return 0;
  for (int i = from; i < end; ++i) {
    if (std::strcmp(node->name, "all") == 0 && !is_literal(kword(node), kLitSubtreeAll)) return 1;
    if (!has_prefix(node->name, "all") && has_prefix(node->name, f[i].text)) return 1;
  }
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node && subtree_has_word(c, f, from, end, depth + 1)) return 1;
  return 0;
}

void subtree_has_word_test(RuleResult *r, KgenArgSlot *f) {
  set_truth(r, subtree_has_word(node_arg(f[0]), f, 1, list_end(f, 1), 0));
}

int is_modifier(const treenode *node) { return node->relation == MODS || node->relation == NMODS; }

// A modifier below the node (or the node itself, a modifier) whose English
// word is one of the list.
int modifier_named(treenode *node, const KgenArgSlot *f, int end, int depth) {
  if (depth > kMaxSentence) return 0;
  if (is_modifier(node))
    for (int i = 1; i < end; ++i)
      if (std::strcmp(node->name, f[i].text) == 0) return 1;
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node && is_modifier(c) && modifier_named(c, f, end, depth + 1)) return 1;
  return 0;
}

void marks_also_only(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  if (node == nullptr) return set_truth(r, 0);
  int end = list_end(f, 1);
  for (int i = 1; i < end; ++i) {
    if (std::strcmp(f[i].text, "also") == 0) return set_truth(r, test_feature_bit(node->plus, M_ALSO - kIndicFirst));
    if (std::strcmp(f[i].text, "only") == 0) return set_truth(r, test_feature_bit(node->plus, M_ONLY - kIndicFirst));
  }
  set_truth(r, modifier_named(node, f, end, 0));
}

void child_word_is(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[1]);
  if (node != nullptr && f[0].code != PRED) node = find_child_relation(node, f[0].code);
  set_truth(r, node != nullptr && std::strcmp(node->name, f[2].text) == 0);
}

void conjunction_is(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[0]);
  set_truth(r, node != nullptr && std::strcmp(node->conj, f[1].text) == 0);
}

void append_morphemes(RuleResult *, KgenArgSlot *f) {
  int end = list_end(f, 0);
  const KgenArgSlot *v = var_slot_after(f, end);
  treenode *node = v != nullptr ? node_arg(*v) : nullptr;
  if (node == nullptr) return;
  MorphRec *last = morphs(node);
  while (last != nullptr && last->next != nullptr) last = last->next;
  for (int i = 0; i < end; ++i) {
    char text[kSlotTextSize];
    copy_field(text, f[i].text);
    int kind = split_morph_tag(text);
    MorphRec *m = new_morph(text, kind, last);
    if (last == nullptr) morphs(node) = m;
    last = m;
  }
}

// The function word combined with the particle that follows it.
void combine_particle(RuleResult *, KgenArgSlot *f) {
  int end = list_end(f, 0);
  const KgenArgSlot *v = var_slot_after(f, end);
  treenode *node = v != nullptr ? node_arg(*v) : nullptr;
  if (node == nullptr || end == 0) return;
  char a[sizeof node->particle], b[kSlotTextSize];
  copy_field(a, fword(node));
  split_morph_tag(a);
  copy_field(b, f[end - 1].text);
  split_morph_tag(b);
  const char *combined = morph_pair_lookup(morph_pair_table, a, b);
  if (gen_trace_on) std::fprintf(gen_trace_file(), "after search conctable, result = %X\n", combined != nullptr ? 1 : 0);
  std::string result;
  if (combined != nullptr) {
    result = combined;
  } else if (begins_with_literal(fword(node), kLitCombineMark)) {
    char first[sizeof node->particle], rest[sizeof node->particle];
    first_word(first, fword(node));
    copy_field(rest, fword(node));
    drop_first_word(rest);
    result = first;
    result += b;
    result += ' ';
    result += rest;
    while (!result.empty() && is_blank_char(result.back())) result.pop_back();
  } else {
    return;
  }
  if (result.size() >= sizeof node->particle) {
    if (gen_trace_on)
      std::fprintf(gen_trace_file(), "   no room in the function word for '%s'\n", trace_text(result.c_str()).c_str());
    return;
  }
  copy_field(fword(node), result.c_str());
}

void korean_word_is(RuleResult *r, KgenArgSlot *f) {
  treenode *node = node_arg(f[1]);
  if (node == nullptr) return set_truth(r, 0);
  if (f[0].code == PRED) return set_truth(r, std::strcmp(kword(node), f[2].text) == 0);
  if (f[0].code == FWORD) return set_truth(r, std::strcmp(fword(node), f[2].text) == 0);
  set_truth(r, 0);
}

void number_table_test(RuleResult *r, KgenArgSlot *f) {
  int code = f[0].code;
  set_truth(r, code >= 0 && code < kNumberTableSize && f[1].number == number_table[code]);
}

void set_punctuation(RuleResult *, KgenArgSlot *f) {
  treenode *node = node_arg(f[1]);
  if (node != nullptr) node->punct = f[0].text[0];
}

// ---- 45 and 46: quantifiers under negation ----

// "not ... any file": the Korean word of the node (PRED) or of its first
// child of the relation becomes the text (아무 파일도, 아무것도).
void set_korean_word(RuleResult *, KgenArgSlot *f) {
  treenode *node = node_arg(f[1]);
  if (node != nullptr && f[0].code != PRED) node = find_child_relation(node, f[0].code);
  if (node == nullptr) return;
  if (std::strlen(f[2].text) >= sizeof node->key) {
    if (gen_trace_on) std::fprintf(gen_trace_file(), "   no room in the Korean word for '%s'\n", trace_text(f[2].text).c_str());
    return;
  }
  copy_field(kword(node), f[2].text);
}

// The verb that the node's clause hangs from is negated ("He did not say
// anything").
void is_under_negation(RuleResult *r, KgenArgSlot *f) {
  treenode *verb = get_main_verb(node_arg(f[0]));
  set_truth(r, verb != nullptr && tree_feature(verb, NEG) == 1);
}

constexpr int kNodePrimitives[] = {1, 3, 8, 9, 13, 16, 20, 21, 22, 31, 32, 36, 37, 38, 39, 40, 41, 42, 44, 45, 46};

}  // namespace

KgenPrimitive kgen_primitives[kPrimitiveCount + 1] = {
    set_word_kind,          // 0
    attach_particle,        // 1
    category_is,            // 2
    has_comma,              // 3
    no_operation,           // 4
    first_syllable_is,      // 5
    form_has_prefix,        // 6
    first_word_is,          // 7
    node_category_is,       // 8
    node_relation_is,       // 9
    irregular_class_test,   // 10
    last_grapheme_test,     // 11
    last_grapheme_test,     // 12
    node_level_below_two,   // 13
    form_equals,            // 14
    form_equals,            // 15
    aux_verb_is,            // 16
    word_kind_is,           // 17
    has_derived_form,       // 18
    has_several_syllables,  // 19
    parent_is,              // 20
    node_pos_is,            // 21
    has_plus_feature,       // 22
    form_has_suffix,        // 23
    replace_form_prefix,    // 24
    replace_form_prefix,    // 25
    replace_form_suffix,    // 26
    replace_form_suffix,    // 27
    replace_form_suffix,    // 28
    set_form,               // 29
    set_form,               // 30
    is_main_clause,         // 31
    has_plus_feature,       // 32
    vowel_harmony_test,     // 33
    derived_form,           // 34
    form_without_last_syllable,  // 35
    subtree_has_word_test,  // 36
    marks_also_only,        // 37
    child_word_is,          // 38
    conjunction_is,         // 39
    append_morphemes,       // 40
    combine_particle,       // 41
    korean_word_is,         // 42
    number_table_test,      // 43
    set_punctuation,        // 44
    set_korean_word,        // 45
    is_under_negation,      // 46
    nullptr,
};

int split_morph_tag(char *text) {
  char *open = std::strchr(text, '(');
  if (open == nullptr) return 0;
  *open = 0;
  char tag[kSlotTextSize];
  copy_field(tag, open + 1);
  char *close = std::strchr(tag, ')');
  if (close != nullptr) *close = 0;
  return symbol_code(str_upper(tag));
}

int irregular_class_match(const char *type, const char *label) {
  static const struct {
    const char *type;
    int label;
  } kClasses[] = {{"R", kLitLabelR},       {"BI", kLitLabelBI},         {"DI", kLitLabelDI},
                  {"HI", kLitLabelHI},     {"EUI", kLitLabelEUI},       {"RI", kLitLabelRI},
                  {"REOI", kLitLabelREOI}, {"SI", kLitLabelSI},         {"REUI", kLitLabelREUI},
                  {"UI", kLitLabelUI},     {"YEOI", kLitLabelYEOI},     {"KEORAI", kLitLabelKEORAI},
                  {"NEORAI", kLitLabelNEORAI}};
  for (const auto &c : kClasses)
    if (std::strcmp(type, c.type) == 0 && is_literal(label, c.label)) return 1;
  return 0;
}

int primitive_reads_node(int index) {
  for (int i : kNodePrimitives)
    if (i == index) return 1;
  return 0;
}

int is_synthesis_group(int code) {
  return is_one_of_codes(code, KR_PuncMarkDeletion, KR_NegationSynthesis, KR_PostAllomorph, KR_TenseDeletion,
                         KR_SuffixSynthesis, KR_PostDeletion, KR_POSchange, KR_Dearticulation,
                         KR_FinalEndingAlternation, KR_TenseAllomorph, KR_Articulation, KR_VowelHarmony, KR_Inflect,
                         KR_VowelContraction, KR_VowelDeletion, KR_PronounAlternation, KR_DetFinalEndingAllomorph);
}

}  // namespace vorlam
