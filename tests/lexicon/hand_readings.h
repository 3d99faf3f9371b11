// Word lists with readings given by the test: the clause is split and
// prepared as tokenize does, then each word takes its readings from a small
// table instead of the base dictionary.
#pragma once

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"

namespace vorlam_test {

struct HandReading {
  const char *lemma;
  int pos;
  int form = 0;
  int type = 0;
  int number = 0;  // 1 singular, 2 plural, 0 unsaid
};
using HandLexicon = std::map<std::string, std::vector<HandReading>>;

inline vorlam::RootNode *hand_readings(const std::vector<HandReading> &list) {
  vorlam::RootNode *head = nullptr, *last = nullptr;
  for (const HandReading &h : list) {
    vorlam::RootNode *r = vorlam::new_root_node();
    vorlam::copy_field(r->lemma, h.lemma);
    r->pos = h.pos;
    r->form = h.form;
    r->type = h.type;
    r->number = h.number;
    (last == nullptr ? head : last->next) = r;
    last = r;
  }
  return head;
}

// The prepared words of `text`: numbers and marks read as the analysis reads
// them, other words from `lexicon` (a word it lacks is a guessed noun), a
// word with a capital letter marked kMarkCapital as the analysis marks it.
inline vorlam::WordRec *hand_clause(const char *text, const HandLexicon &lexicon) {
  using namespace vorlam;
  WordRec *head = split_and_prepare_words(text);
  for (WordRec *w = head; w != nullptr; w = w->next) {
    if (std::isupper(static_cast<unsigned char>(w->text[0]))) w->mark = kMarkCapital;
    if (w->mark == kMarkPunctuation) {
      w->readings = punctuation_reading(w->text);
    } else if (w->mark == kMarkNumber) {
      w->readings = number_reading(w->text);
    } else if (w->mark != kMarkOrdinal) {
      auto found = lexicon.find(w->text);
      w->readings = found != lexicon.end() ? hand_readings(found->second)
                                           : hand_readings({{w->text, kPosNoun, 0, kTypeGuess}});
    }
  }
  return head;
}

// The words as "text/mark=lemma", the mark left out when 0, the lemma of the
// first reading left out when it equals the text.
inline std::string words_and_lemmas(const vorlam::WordRec *w) {
  std::string out;
  for (; w != nullptr; w = w->next) {
    if (!out.empty()) out += " | ";
    out += w->text;
    if (w->mark != 0) out += "/" + std::to_string(w->mark);
    if (w->readings != nullptr && std::string(w->readings->lemma) != w->text)
      out += std::string("=") + w->readings->lemma;
  }
  return out;
}

}  // namespace vorlam_test
