#include "engine/transfer/noun_words.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/hierarchy.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/lexicon/word_tests.h"
#include "engine/parser/pattern.h"
#include "engine/transfer/transfer.h"

namespace vorlam {

SegmentPieceView segment_pieces = {};

static const char kPlacedMark[] = "VOF-ZUN";  // a piece's word once the piece is placed

int segment_tag_count() {
  if (segment_pieces.tag_count == nullptr || segment_pieces.tag_words == nullptr) return 0;
  int n = *segment_pieces.tag_count;
  return n < 0 ? 0 : n < segment_pieces.tag_slots ? n : segment_pieces.tag_slots;
}

int segment_note_count() {
  if (segment_pieces.note_count == nullptr || segment_pieces.note_words == nullptr) return 0;
  int n = *segment_pieces.note_count;
  return n < 0 ? 0 : n < segment_pieces.note_slots ? n : segment_pieces.note_slots;
}

static const char *tag_text(int i) {
  const char *t = segment_pieces.tag_texts != nullptr ? segment_pieces.tag_texts[i] : nullptr;
  return t != nullptr ? t : "";
}
static const char *note_output(int j) {
  const char *t = j < segment_pieces.output_slots && segment_pieces.note_outputs != nullptr
                      ? segment_pieces.note_outputs[j] : nullptr;
  return t != nullptr ? t : "";
}

// ---- one word ----

static const char *const kDeterminers[] = {"a",     "an",       "any",   "each",      "either", "neither",
                                           "some",  "the",      "that",  "those",     "this",   "these",
                                           "what",  "whatever", "which", "whichever", "my",     "your",
                                           "his",   "her",      "its",   "our",       "their"};
constexpr int kDeterminerCount = sizeof kDeterminers / sizeof kDeterminers[0];
static_assert(kDeterminerCount == 23);

// The part-of-speech digit of the word's most probable reading (above 0; of
// equal ones the first); `fallback` when no reading counts.
static int best_reading_digit(const WordRec *words, int fallback) {
  const RootNode *best = nullptr;
  for (const RootNode *r = words != nullptr ? words->readings : nullptr; r != nullptr; r = r->next)
    if (r->prob > 0 && (best == nullptr || r->prob > best->prob)) best = r;
  return best != nullptr ? best->pos : fallback;
}

static const RootNode *first_noun_reading(const WordRec *words) {
  for (const RootNode *r = words != nullptr ? words->readings : nullptr; r != nullptr; r = r->next)
    if (r->pos == kPosNoun) return r;
  return nullptr;
}

// The Korean of one word of the name, into out; *digit is the part of speech
// the word was read as (kept from the word before when no reading counts).
static void translate_title_word(const char *written, int *digit, char *out, std::size_t size) {
  char word[kPatternTextSize];
  copy_field(word, written);
  DictEntry *e = lookup_word_dic(word, sym::NOUN, nullptr);
  if (e != nullptr) {
    *digit = kPosNoun;  // found as a noun: read as one
  } else {
    word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    const WordRec *words = tokenize_for_lookup(word);
    *digit = best_reading_digit(words, *digit);
    if (*digit != kPosAdjective && word_in_table(word, kDeterminers, kDeterminerCount)) *digit = kPosAdjective;
    e = lookup_word_dic(word, *digit == kPosAdjective ? sym::ADJ : sym::NOUN, nullptr);
    std::size_t n = std::strlen(word);
    if (e == nullptr && n > 0 && word[n - 1] == 's') {
      if (const RootNode *noun = first_noun_reading(words)) {
        copy_field(word, noun->lemma);
        e = lookup_word_dic(word, sym::NOUN, nullptr);
      }
    }
  }
  if (e == nullptr) {
    copy_field(out, size, written);
    return;
  }
  copy_before_angle(out, size, e->text1);
  if (*digit == kPosAdjective)
    if (char *colon = std::strchr(out, ':')) *colon = '\0';
  if (out[0] == '\0') copy_field(out, size, word);
}

// ---- placing pieces ----

// The output texts around a tag piece: "<b> word", or "word </b>" for a
// closing piece. GCC 12 reports a false -Wrestrict inside std::string's
// copies once this is inlined (the same false report the tests switch off).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
static std::string with_tag(const char *tag, const std::string &text) {
  return tag[0] == '/' ? text + " <" + tag + ">" : "<" + std::string(tag) + "> " + text;
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The recorded word that this word of the name stands for: the same word, or
// the last word of a text cut inside it.
static int is_piece_word(const char *recorded, const char *word, const char *dict, const PatternElement *element,
                         int tail_ok) {
  return std::strcmp(word, recorded) == 0 || (tail_ok && truncated_tail_match(dict, recorded, element));
}

struct Placement {
  int last_tag = -1;
  int last_note = -1;
};

// The piece of one word with its tag piece and explanation placed.
static std::string place_pieces(const char *word, const std::string &output, const char *dict,
                                const PatternElement *element, int tail_ok, Placement *placed) {
  std::string piece = output;
  for (int i = 0; i < segment_tag_count(); ++i) {
    char *recorded = segment_pieces.tag_words[i];
    if (!is_piece_word(recorded, word, dict, element, tail_ok)) continue;
    if (transfer_trace_on) std::fprintf(stderr, "found tag piece %d for %s\n", i, recorded);
    piece = with_tag(tag_text(i), output);
    copy_field(recorded, kPieceWordSize, kPlacedMark);
    placed->last_tag = i;
    break;
  }
  for (int j = 0; j < segment_note_count(); ++j) {
    char *recorded = segment_pieces.note_words[j];
    if (!is_piece_word(recorded, word, dict, element, tail_ok)) continue;
    piece += " ";
    piece += note_output(j);
    copy_field(recorded, kPieceWordSize, kPlacedMark);
    placed->last_note = j;
    break;
  }
  return piece;
}

// ---- storing ----

static void set_first_pred_text(ParseNode *node, const char *text) {
  if (node->PRED == nullptr) node->PRED = new_pred_cell("");
  node->PRED->text[0] = '\0';
  append_whole_chars(node->PRED->text, text);
}

// The longest beginning of the text that fits a PRED cell and ends at a blank
// outside a letter-code run (the whole first word, cut, when none does).
static std::string cut_at_word(const std::string &text) {
  std::size_t cut = 0;
  int in_run = 0;
  for (std::size_t i = 0; i < text.size() && i < static_cast<std::size_t>(kPredTextSize) - 1; ++i) {
    if (text[i] == kRunOpen) in_run = 1;
    else if (text[i] == kRunClose) in_run = 0;
    else if (text[i] == ' ' && !in_run) cut = i;
  }
  return cut > 0 ? text.substr(0, cut) : text;
}

static void store_result(ParseNode *node, const std::string &result, const Placement &placed, int long_name,
                         int placeholder) {
  if (result.size() < static_cast<std::size_t>(kPredTextSize)) {
    set_first_pred_text(node, result.c_str());
    return;
  }
  int mark = placed.last_tag >= 0    ? kPieceOutputBase + kPieceNotes + placed.last_tag
             : placed.last_note >= 0 ? kPieceOutputBase + placed.last_note
             : long_name             ? kPieceOutputBase + kPieceNotes + segment_tag_count() + placeholder
                                     : kPieceOutputBase + segment_note_count();
  int slot = mark - kPieceOutputBase;
  if (slot >= segment_pieces.output_slots || segment_pieces.note_outputs == nullptr) {  // beyond the output slots?
    set_first_pred_text(node, cut_at_word(result).c_str());
    return;
  }
  segment_pieces.note_outputs[slot] = sent_copy_text(result.c_str());
  node->start = mark;
}

// ---- the noun ----

// The placeholder slot named by the node's text ("VOF_PRNOUN" and one digit
// below prnoun_count); -1 for any other text.
static int placeholder_slot(const char *dict) {
  std::size_t n = std::strlen(kPrnounPrefix);
  if (prnoun_count == 0 || std::strncmp(dict, kPrnounPrefix, n) != 0) return -1;
  int d = dict[n] - '0';
  return std::isdigit(static_cast<unsigned char>(dict[n])) && d < prnoun_count && d < kPrnounSlots ? d : -1;
}

void translate_noun_by_words(ParseNode *node) {
  if (transfer_trace_on) std::fprintf(stderr, "noun by words: %s\n", node->DICT);
  const char *text = node->DICT;
  int d = placeholder_slot(node->DICT), long_name = 0;
  if (d >= 0 && count_nonblank(prnoun_texts[d]) >= 64) long_name = 1;
  else if (d >= 0) text = prnoun_texts[d];

  const PatternElement *words = compile_pattern(text, 0);
  int human = test_indic(node, sym::HUMAN);
  int keep_english = sentence_trees[0] != nullptr && sentence_trees[0]->CAT == sym::SENT;
  int pieces = node->start < kPieceOutputBase && (segment_tag_count() > 0 || segment_note_count() > 0);
  int digit = kPosNoun, k = 0, single = words->next == nullptr;
  Placement placed;
  std::string result;
  for (const PatternElement *e = words; e != nullptr; e = e->next, ++k) {
    char word[kPatternTextSize];
    copy_field(word, e->text);
    std::size_t n = std::strlen(word);
    int comma = n > 0 && word[n - 1] == ',';
    if (comma) word[n - 1] = '\0';
    if (!human && has_prop_class(word, kPropHuman)) human = 1;
    char output[kTitleWordSize];
    if (long_name) output[0] = '\0';
    else if (k >= kTitleWords || !std::isalpha(static_cast<unsigned char>(word[0])) || human || keep_english)
      copy_field(output, word);
    else translate_title_word(word, &digit, output, sizeof output);
    std::string out_text = long_name ? prnoun_texts[d] : output;  // a long name is never cut
    if (comma) out_text += ",";
    if (k == 0) {
      result = pieces && !single ? place_pieces(word, out_text, node->DICT, e, 0, &placed) : out_text;
    } else {
      result += " ";
      result += pieces ? place_pieces(word, out_text, node->DICT, e, 1, &placed) : out_text;
    }
  }
  store_result(node, result, placed, long_name, d);
}

}  // namespace vorlam
