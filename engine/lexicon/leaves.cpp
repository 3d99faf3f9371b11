#include "engine/lexicon/leaves.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/config.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/line_reader.h"
#include "engine/core/parse_node.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

int prnoun_count;
char prnoun_texts[kPrnounSlots][kPrnounTextSize];
HierCell **verb_hierarchy = nullptr;

namespace {

constexpr std::size_t kLongWord = 32;  // bytes from which a word no longer fits DICT and EPRED

int is_digit(char c) { return c >= '0' && c <= '9'; }

// Calls set(n) for every number n below `limit` written in `text`: a run of
// digits ended by any other character or by the end. A number that reaches
// the limit stops growing (no overflow) and sets nothing. Returns the
// characters that are neither digits nor blanks.
template <class SetBit> int read_bit_numbers(const char *text, int limit, SetBit set) {
  int strays = 0, number = 0;
  bool digits = false;
  for (const char *p = text;; ++p) {
    if (is_digit(*p)) {
      if (number < limit) number = number * 10 + (*p - '0');
      digits = true;
      continue;
    }
    if (digits && number < limit) set(number);
    digits = false;
    number = 0;
    if (*p == '\0') return strays;
    if (!is_blank_char(*p)) ++strays;
  }
}

// The place of a long word: a placeholder slot while one is free (one slot
// per word), else the word cut to fit.
void set_long_word_text(ParseNode *node, const char *surface) {
  if (prnoun_count >= 0 && prnoun_count < kPrnounSlots) {
    int slot = prnoun_count++;
    copy_ksc_text(prnoun_texts[slot], surface);
    format_field(node->DICT, sizeof node->DICT, "%s%d", kPrnounPrefix, slot);
  } else {
    copy_ksc_text(node->DICT, surface);
  }
  copy_field(node->EPRED, node->DICT);
}

void set_verb_form(ParseNode *node, int form) {
  if (form == 0) {
    set_indic(node, sym::INFFORM, true);
    set_indic(node, sym::HUMAN, true);
    return;
  }
  if (form < 0 || form > 63) return;  // outside the six form bits
  struct Bit {
    int value, a, b, c;  // indicators of the bit (0: none)
  };
  static const Bit kBits[] = {
      {32, sym::INFFORM, 0, 0},
      {16, sym::PRESPFORM, 0, 0},
      {8, sym::PRESFORM, sym::SIMPLE, sym::PRES},
      {4, sym::SGPRES3, sym::SIMPLE, sym::PRES},
      {2, sym::PASTFORM, sym::SIMPLE, sym::PAST},
      {1, sym::PASTPFORM, 0, 0},
  };
  for (const Bit &bit : kBits) {
    if (form < bit.value) continue;
    form -= bit.value;
    for (int code : {bit.a, bit.b, bit.c})
      if (code != 0) set_indic(node, code, true);
  }
}

// A field whose values 1, 2 and 3 set the first indicator, the second, or both.
void set_pair_field(ParseNode *node, int value, int first, int second) {
  if (value == 1 || value == 3) set_indic(node, first, true);
  if (value == 2 || value == 3) set_indic(node, second, true);
}

// Type 4 to 7 of an adjective or adverb marks a question word; the rest of
// the value then picks one of two indicators (1 or 2).
void set_question_type(ParseNode *node, int type, int one, int two) {
  if (type < 0 || type > 7) return;
  if (type >= 4) {
    set_indic(node, sym::QUESFLAG, true);
    type -= 4;
  }
  if (type == 1) set_indic(node, one, true);
  if (type == 2) set_indic(node, two, true);
}

void set_type_field(ParseNode *node, int pos, int type) {
  switch (pos) {
    case kPosVerb: {
      static const int kTypes[] = {sym::MODAL, sym::BEVERB, sym::NEED, sym::HAVE, sym::DOVERB};
      if (type >= 1 && type <= 5) set_indic(node, kTypes[type - 1], true);
      return;
    }
    case kPosPronoun:
      if (type < 0 || type > 3) return;
      if (type >= 2) {
        set_indic(node, sym::RELP, true);
        type -= 2;
      }
      if (type > 0) set_indic(node, sym::QUESFLAG, true);
      return;
    case kPosConjunction:
      if (type == 2) set_indic(node, sym::CCONJ, true);
      return;
    case kPosAdjective:
      set_question_type(node, type, sym::RESTRIC, sym::PREDIC);
      return;
    case kPosAdverb:
      set_question_type(node, type, sym::ADV1, sym::ADV2);
      return;
    default:
      return;
  }
}

struct Override {
  const char *lemma;
  int category;
  double value;
};

// In order: a later row for the same lemma and category would win.
const Override kOverrides[] = {
    {"first", sym::NOUN, 0.2},       {"exciting", sym::ADJ, 0.9},   {"here", sym::ADJ, 0.3},
    {"one", sym::ADJ, 0.3},          {"there", sym::NOUN, 0.001},   {"however", sym::CONJ, 0.4},
    {"like", sym::VERB, 0.5},        {"like", sym::PREP, 0.3},      {"about", sym::PREP, 0.5},
    {"about", sym::ADV, 0.5},        {"but", sym::PREP, 0.2},       {"in", sym::ADV, 0.2},
    {"mine", sym::PRON, 0.75},       {"find", sym::VERB, 0.75},     {"found", sym::VERB, 0.65},
    {"today", sym::NOUN, 0.15},      {"today", sym::ADV, 0.85},     {"outside", sym::ADV, 0.85},
    {"tomorrow", sym::ADV, 0.85},    {"home", sym::ADV, 0.65},      {"yourself", sym::ADV, 0.35},
    {"himself", sym::ADV, 0.35},     {"herself", sym::ADV, 0.35},   {"myself", sym::ADV, 0.35},
    {"themselves", sym::ADV, 0.35},  {"most", sym::NOUN, 0.3},      {"both", sym::PRON, 0.65},
    {"both", sym::ADV, 0.75},        {"all", sym::PRON, 0.45},      {"much", sym::NOUN, 0.4},
    {"what", sym::ADJ, 0.5},         {"following", sym::ADJ, 0.7},  {"as", sym::CONJ, 0.2},
    {"for", sym::CONJ, 0.2},
    // The tag counts read "upstairs" mostly as a noun (from a handful of
    // cases), which then became the object of an intransitive verb ("He
    // sleeps upstairs" as sleeping the upper floor); like "outside", the
    // word is mostly an adverb of place.
    {"upstairs", sym::ADV, 0.85},
};

void set_prob(ParseNode *node, double value) { node->PROB = node->SCORE = value; }

}  // namespace

double smooth_tag_prob(int category, double p) {
  if (p == 0) return category == sym::VERB ? 0.16 : 0.14;
  if (p < 0.009) return p * 15.0;
  return p + (0.5 - p) * 0.35714285714285715;
}

ParseNode *make_leaf_node(int category, const RootNode *reading, const char *surface) {
  ParseNode *node = new_parse_node();
  node->POS = category;
  if (std::strlen(surface) < kLongWord) {
    copy_field(node->DICT, surface);
    copy_ksc_text(node->EPRED, reading->lemma);
  } else {
    set_long_word_text(node, surface);
  }
  set_pred(node, new_pred_cell(node->EPRED));
  if (std::strcmp(surface, "a") == 0 || std::strcmp(surface, "an") == 0) set_indic(node, sym::INDEF, true);
  if (std::strcmp(surface, "the") == 0) {
    set_indic(node, sym::DEF, true);
    node->POS = sym::DET;
  }
  set_leaf_features(node, reading);
  set_prob(node, smooth_tag_prob(node->POS, reading->prob));
  node->aux_scores[0] = node->aux_scores[1] = reading->prob - 0.5;
  apply_leaf_prob_overrides(node);
  set_pattern_bits(reading->others, node);
  set_vframe_bits(reading->subcat, node);
  return node;
}

void set_leaf_features(ParseNode *node, const RootNode *reading) {
  int pos = reading->pos;
  if ((pos == kPosNoun || pos == kPosPronoun || pos == kPosNumber) && reading->form == 1)
    set_indic(node, sym::POSSESIVE, true);
  if ((pos == kPosAdjective || pos == kPosAdverb) && (reading->form == 1 || reading->form == 2))
    set_indic(node, reading->form == 1 ? sym::COMPR : sym::SUPER, true);
  if (pos == kPosVerb) set_verb_form(node, reading->form);
  set_type_field(node, pos, reading->type);
  set_pair_field(node, reading->number, sym::SINGULAR, sym::PLUR);
  set_pair_field(node, reading->case_, sym::SUBJP, sym::OBJP);
  if (reading->person >= 1 && reading->person <= 3) {
    static const int kPersons[] = {sym::FIRST, sym::SECOND, sym::THIRD};
    set_indic(node, kPersons[reading->person - 1], true);
  }
}

void apply_leaf_prob_overrides(ParseNode *node) {
  if (is_small_number_word(node->EPRED)) set_prob(node, 0.5);
  for (const Override &o : kOverrides)
    if (node->POS == o.category && std::strcmp(node->EPRED, o.lemma) == 0) set_prob(node, o.value);
}

void set_pattern_bits(const char *text, ParseNode *node) {
  if (text == nullptr || text[0] == '\0') return;
  read_bit_numbers(text, PatternBits::kBits, [node](int bit) { set_pattern_bit(node, bit); });
  static const char *const kAlwaysIntransitive[] = {"slip", "go", "sing", "swim", "sit", "fall", "ring", "sleep"};
  for (const char *verb : kAlwaysIntransitive)
    if (std::strcmp(node->EPRED, verb) == 0) set_pattern_bit(node, 0);
  if (std::strcmp(node->EPRED, "stand") == 0) set_pattern_bit(node, 2);
  if (test_pattern_bit(node, 1)) set_indic(node, sym::INTRAN2, true);
}

void set_vframe_bits(const char *text, ParseNode *node) {
  if (text == nullptr || text[0] == '\0') return;
  int strays = read_bit_numbers(text, PatternBits::kBits, [node](int bit) { set_vframe_bit(node, bit); });
  for (int i = 0; i < strays; ++i) std::fputs("Error In Frame Setting.\n", stderr);
  if (test_vframe_bit(node, 1) && test_vframe_bit(node, 2)) set_indic(node, sym::INTRAN1, true);
}

int is_small_number_word(const char *word) {
  static const char *const kWords[] = {"two",  "three", "four", "five",   "six",  "seven",
                                       "eight", "nine", "zero", "first", "second", "third"};
  char lower[16];
  if (!copy_field(lower, word)) return 0;  // longer than any of them
  str_lower(lower);
  for (const char *w : kWords)
    if (std::strcmp(lower, w) == 0) return 1;
  return 0;
}

void load_verb_stative_data() {
  if (restore_root(&verb_hierarchy)) return;
  std::string path = join_path(dir_aux_data, "s_hier.vb");
  OpenFile f(path.c_str(), "r");
  if (f.file == nullptr) fail_startup(1, "verb stative data file not exist\n", true);
  verb_hierarchy = static_pointers<HierCell *>(kStativeListCount);
  LineReader in(path.c_str(), f.file, kStativeHierLineMax);
  for (int n = 0; in.next(); ++n) {
    if (n == kStativeListCount)
      in.fail("is one more than the " + std::to_string(kStativeListCount) + " stative-verb lists");
    const std::string &line = in.line;
    std::size_t at = line.find_first_not_of(" \t");
    at = at == std::string::npos ? at : line.find_first_of(" \t", at);  // past the verb itself
    while (at != std::string::npos && (at = line.find_first_not_of(" \t", at)) != std::string::npos) {
      std::size_t end = line.find_first_of(" \t", at);
      std::size_t length = (end == std::string::npos ? line.size() : end) - at;
      HierCell *cell = static_new<HierCell>(&HierCell::code, &HierCell::next);
      cell->code = static_copy_text(line.c_str() + at, length);
      cell->next = verb_hierarchy[n];
      verb_hierarchy[n] = cell;
      at = end;
    }
  }
  save_root(verb_hierarchy);
}

}  // namespace vorlam
