// The generation driver: the steps of one sentence root in their order, and
// the sentence text assembled from the synthesised word list.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/core/korean_code.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/constituent_order.h"
#include "engine/generation/clause_adjust.h"
#include "engine/generation/generation.h"
#include "engine/generation/surface_structure.h"
#include "engine/generation/tree_preparation.h"
#include "engine/generation/word_list.h"
#include "engine/generation_rules/generation_driver.h"
#include "engine/generation_rules/generation_rules.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/noun_words.h"
#include "engine/transfer/syllables.h"

namespace vorlam {

using namespace sym;

static_assert(kSyllableWorkSize >= kSentenceWorkSize, "the syllable split must hold the whole sentence buffer");

DriverStepObserver driver_step_observer = nullptr;

namespace {

// A note of 5 or more stands for the word and its endings; 0 to 4 follow it.
constexpr int kFirstReplacingNote = 5;
// The longest piece converted at once: the conversions work through
// 1,024-byte buffers, and a piece of this many bytes stays inside them in
// every code (the letter code adds two bytes per run).
constexpr std::size_t kConversionPiece = 256;

void synthesis_step(treenode *) { word_list_head = morphological_synthesis(word_list_head); }

// The sentence buffer (working form) and the converted note text.
char sentence_buffer[kSentenceWorkSize];
char note_buffer[kSentenceWorkSize];
int sentence_cut;  // 1 once an append did not fit: later pieces are dropped too

void trace_cut(const char *what, const char *text) {
  if (gen_trace_on) std::fprintf(gen_trace_file(), "sentence cut: %s '%s' does not fit\n", what, trace_text(text).c_str());
}

// Appends a working-form text to the sentence buffer, whole or not at all
// (so the cut falls between two pieces, each of whole syllables).
void append_sentence(const char *text) {
  if (sentence_cut) return;
  if (std::strlen(sentence_buffer) + std::strlen(text) >= sizeof sentence_buffer) {
    sentence_cut = 1;
    trace_cut("the text", text);
    return;
  }
  str_append(sentence_buffer, text);
}

// The text of note `index` as the placeholder left it (KS C 5601); "" when none.
const char *note_output_text(int index) {
  const char *text = index >= 0 && index < segment_pieces.output_slots && segment_pieces.note_outputs != nullptr
                         ? segment_pieces.note_outputs[index]
                         : nullptr;
  return text != nullptr ? text : "";
}

// The text of note `index` (KS C 5601) in the working form, in pieces that
// each fit the conversion's buffers; "" for a note without text.
const char *note_text(int index) {
  note_buffer[0] = '\0';
  const char *text = note_output_text(index);
  std::size_t at = 0, length = std::strlen(text);
  while (at < length) {
    std::size_t end = at;
    // A KS C 5601 character is two bytes: a piece never splits one.
    while (end < length && end - at < kConversionPiece) end += static_cast<unsigned char>(text[end]) >= 0x80 ? 2 : 1;
    if (end > length) end = length;
    char piece[kConversionPiece + 4], working[4 * kConversionPiece];
    substring(piece, text, static_cast<int>(at), static_cast<int>(end) - 1);
    kcode_ks(piece, working);
    if (std::strlen(note_buffer) + std::strlen(working) >= sizeof note_buffer) break;  // longer than any sentence
    str_append(note_buffer, working);
    at = end;
  }
  return note_buffer;
}

// Written to the generation trace only: standard output carries the translations.
void trace_inserted(int note) {
  if (gen_trace_on) std::fprintf(gen_trace_file(), "yes inserted, %s\n", note_output_text(note));
}

bool ends_sentence_piece(const char *form) {
  return form[0] != '\0' && form[1] == '\0' && std::strchr(".?!:;", form[0]) != nullptr;
}

// "///" at the start of the next form: the overlap of the current form's end
// with the next form's beginning is written once.
void join_overlap(MorphRec *m) {
  MorphRec *next = m->next;
  if (next == nullptr || !has_prefix(next->form, "///")) return;
  std::memmove(next->form, next->form + 3, std::strlen(next->form + 3) + 1);
  const std::size_t length = std::strlen(m->form);
  for (std::size_t i = 0; i < length; ++i) {
    if (has_prefix(next->form, m->form + i)) {
      m->form[i] = '\0';
      return;
    }
  }
}

void edit_marks(MorphRec *m) {
  if (m->form[0] == '_') m->form[0] = ' ';
  const std::size_t length = std::strlen(m->form);
  if (has_suffix(m->form, "@@@")) m->form[length - 3] = '\0';
}

void trace_dropped(const char *piece, int syllable_class) {
  if (gen_trace_on && piece[0] != '\0')
    std::fprintf(gen_trace_file(), "stray piece dropped: '%s' (class %d)\n", trace_text(piece).c_str(), syllable_class);
}

// What a piece of the split keeps into `kept`: a whole syllable, or a byte
// that is no letter. A byte that is no letter ends the piece of the letters
// before it ("ㄴ." after 각), and those letters are kept only when they make a
// syllable.
void kept_piece(const SyllableRec *s, char (&kept)[kSyllableTextSize]) {
  kept[0] = '\0';
  if (s->syllable_class != kSyllableFull) {
    trace_dropped(s->text, s->syllable_class);
    return;
  }
  copy_field(kept, s->text);
  const std::size_t length = std::strlen(kept);
  if (length < 2 || static_cast<unsigned char>(kept[length - 1]) >= 0x80) return;
  char letters[kSyllableTextSize];
  substring(letters, kept, 0, static_cast<int>(length) - 2);
  const int letters_class = syllable_class(letters);
  if (letters_class == kSyllableFull) return;
  trace_dropped(letters, letters_class);
  kept[0] = kept[length - 1];
  kept[1] = '\0';
}

// Only whole syllables of the sentence buffer, from its first non-blank, into
// `out` in KS C 5601, trimmed; a syllable that does not fit ends it.
void write_syllables(char *out, std::size_t size) {
  out[0] = '\0';
  bool begun = false;
  for (const SyllableRec *s = classify_korean_syllables(skip_blanks(sentence_buffer)); s != nullptr; s = s->next) {
    char kept[kSyllableTextSize];
    kept_piece(s, kept);
    if (kept[0] == '\0' || (!begun && is_blank(kept))) continue;
    begun = true;
    char ksc[kSyllableTextSize];
    convert_korean_code(ksc, "-sk", kept);
    if (std::strlen(out) + std::strlen(ksc) >= size) {
      trace_cut("the syllable", kept);
      break;
    }
    str_append(out, size, ksc);
  }
  trim_right(out);
}

void run_stage(int stage, treenode *root) {
  for (int k = 0; k < driver_step_count; ++k) {
    const DriverStep &step = driver_steps[k];
    if (step.stage != stage) continue;
    if (gen_trace_on && step.banner != nullptr) std::fputs(step.banner, gen_trace_file());
    step.run(root);
    if (gen_trace_on && step.after != nullptr) {
      std::fputs(step.after, gen_trace_file());
      print_treenode(gen_trace_file(), root);
    }
    if (driver_step_observer != nullptr) driver_step_observer(step, root);
  }
}

}  // namespace

const DriverStep driver_steps[] = {
    // Stage 1: preparation, the first order, the case markers.
    {"prewk", 1, [](treenode *root) { prewk(root, 0); }, "################## prewk #######################\n",
     "after prewk\n"},
    {"transform", 1, [](treenode *) { transform(); }, "################## transform #######################\n",
     "after trans\n"},
    {"order", 1, order_first_step, "################## order #######################\n", "after order\n"},
    {"case marker", 1, generate_pass1, "################## case marker #######################\n",
     "after case marker\n"},
    // Stage 2: tense, the past of clauses, surface relations, the second
    // order, commas, the two passes, the word list and its synthesis.
    {"tense", 2, assign_tense, nullptr, nullptr},
    {"clause-past", 2, adjust_clause_past, nullptr, nullptr},
    {"surface", 2, make_surface_structure, nullptr, nullptr},
    {"order", 2, order_second_step, nullptr, nullptr},
    {"commas", 2, commas_step, nullptr, "before generate \n"},
    {"generate 1", 2, generate_pass1, nullptr, "generate 1\n"},
    {"generate 2", 2, generate_pass2, nullptr, "generate 2\n"},
    {"word list", 2, word_list_step, nullptr, nullptr},
    {"synthesis", 2, synthesis_step, nullptr, "### after morphological_synthesis\n"},
};
const int driver_step_count = static_cast<int>(std::size(driver_steps));

char *generate_sentence(char *out, std::size_t size) {
  if (size == 0) return out;
  out[0] = '\0';
  if (sentence_list == nullptr) return out;
  prepare_sentence_tree(sentence_list);
  return generate(out, size, sentence_list);
}

void prepare_sentence_tree(treenode *root) { run_stage(1, root); }

char *generate(char *out, std::size_t size, treenode *root) {
  run_stage(2, root);
  return make_sentence_string(out, size, word_list_head);
}

char *make_sentence_string(char *out, std::size_t size, MorphRec *list) {
  if (size == 0) return out;
  out[0] = '\0';
  sentence_buffer[0] = '\0';
  sentence_cut = 0;
  int pending = -1;
  for (MorphRec *m = list; m != nullptr; m = m->next) {
    join_overlap(m);
    edit_marks(m);
    // A waiting note is written at the next blank, before it: the note's
    // text brings its own blank in front (" (설명)"), and the next word
    // keeps its blank after it.
    if (pending != -1 && std::strcmp(m->form, " ") == 0) {
      trace_inserted(pending);
      append_sentence(note_text(pending));
      pending = -1;
    }
    if (m->note < kFirstReplacingNote) append_sentence(m->form);
    if (m->note != -1) {
      if (match_category(m->kind, NP)) {
        append_sentence(note_text(m->note));
      } else if (m->note < kFirstReplacingNote) {
        // A note still waiting is written before the new one takes its place.
        if (pending != -1) append_sentence(note_text(pending));
        pending = m->note;
      } else {
        append_sentence(note_text(m->note));
        while (m->next != nullptr && (m->next->kind == FE || m->next->kind == PF)) m = m->next;
        continue;
      }
    }
    if (pending == -1) continue;
    trace_inserted(pending);
    if (m->next == nullptr || ends_sentence_piece(m->next->form)) {
      append_sentence(note_text(pending));
      pending = -1;
    }
  }
  // A note still waiting when a replaced word ended the list is written all the same.
  if (pending != -1) append_sentence(note_text(pending));
  write_syllables(out, size);
  if (gen_trace_on) std::fprintf(gen_trace_file(), "%s\n", out);
  return out;
}

}  // namespace vorlam
