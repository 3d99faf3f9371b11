// Reading records: the readings of numbers and punctuation marks, the
// category of a part of speech, and the readings dump.
#include <cstring>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam {

// Builds reading records for tokens whose form alone decides the reading, maps part-of-speech
// codes to grammar symbols and prints reading lists. Both builders take a fresh record from
// new_root_node, copy the text in as lemma, then set the part of speech and type; fields they
// leave alone keep what sent_new gave them. The mapping and the dump only read their input.
RootNode *new_root_node() { return sent_new<RootNode>(); }

RootNode *number_reading(const char *text) {
  RootNode *r = new_root_node();
  copy_field(r->lemma, text);
  r->pos = kPosNumber;
  r->type = 1;
  // The apostrophe form must be tested first: "1990's" also ends in "s", and the second branch
  // would leave "1990'". Here it gives lemma "1990" with form 1, while "1990s" gives "1990" with
  // number 2.
  if (has_suffix(r->lemma, "'s")) {  // "1990's"
    r->lemma[std::strlen(r->lemma) - 2] = '\0';
    r->form = 1;
  } else if (has_suffix(r->lemma, "s")) {  // "1990s"
    r->lemma[std::strlen(r->lemma) - 1] = '\0';
    r->number = 2;
  }
  return r;
}

static int punctuation_type(const char *text) {
  if (std::strcmp(text, ".") == 0) return 1;
  if (std::strcmp(text, ",") == 0) return 2;
  if (std::strcmp(text, "?") == 0) return 3;
  if (std::strcmp(text, "!") == 0) return 4;
  // The whole text is compared, so "..." gets 5, not the 1 of ".".
  return 5;
}

RootNode *punctuation_reading(const char *text) {
  RootNode *r = new_root_node();
  copy_field(r->lemma, text);
  r->pos = kPosPunctuation;
  r->type = punctuation_type(text);
  return r;
}

int category_of_pos(int pos) {
  switch (pos) {
    case kPosNoun:
    case kPosNounClass:
    case kPosNumber:
      return sym::NOUN;
    case kPosVerb:
      return sym::VERB;
    case kPosAdjective:
      return sym::ADJ;
    case kPosAdverb:
      return sym::ADV;
    case kPosPronoun:
      return sym::PRON;
    case kPosConjunction:
      return sym::CONJ;
    case kPosPreposition:
      return sym::PREP;
    case kPosDeterminer:
      return sym::DET;
    case kPosPunctuation:
      return sym::PUNC;
    case 98:
      return sym::NCOM;
    // A code without a case comes back unchanged, so the result need not be one of the symbols
    // above.
    default:
      return pos;
  }
}

void dump_root_nodes(const RootNode *list, std::FILE *out) {
  if (list == nullptr) {
    std::fputs("Sorry! Address is 0\n", out);
    return;
  }
  std::fputs("\n***** Root Node *****\n\n", out);
  for (const RootNode *r = list; r != nullptr; r = r->next) {
    std::fprintf(out, "lex is = %s\n", r->lemma);
    std::fprintf(out, "pos is = %d\n", r->pos);
    std::fprintf(out, "tag is = %d\n", r->tag);
    std::fprintf(out, "tag1 is = %d\n", r->tag1);
    // From here on a field is printed only when set; a missing line means zero or empty.
    if (r->form != 0) std::fprintf(out, "form is = %d\n", r->form);
    if (r->type != 0) std::fprintf(out, "type is = %d\n", r->type);
    if (r->number != 0) std::fprintf(out, "number is = %d\n", r->number);
    if (r->case_ != 0) std::fprintf(out, "case is = %d\n", r->case_);
    if (r->person != 0) std::fprintf(out, "person is = %d\n", r->person);
    if (r->info != 0) std::fprintf(out, "info is = %d\n", r->info);
    if (r->prob != 0.0) std::fprintf(out, "prob is == %lf\n", r->prob);
    if (r->others[0] != '\0') std::fprintf(out, "others info is = %s\n", r->others);
    if (r->subcat[0] != '\0') std::fprintf(out, "subcat info is = %s\n", r->subcat);
    if (r->next != nullptr) std::fputs("   |\n   |\n   V\n", out);
  }
  std::fputs("$\n\n", out);
}

}  // namespace vorlam
