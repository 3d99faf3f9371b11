// Tagging, grouping and the verb groups. Until the tag probabilities are in
// place the readings keep probability 0, no word is grouped and no verb
// group is marked; the words are numbered all the same.
#include "engine/lexicon/lexicon.h"

namespace vorlam {

int tag_clause_words(WordRec *) { return 1; }

// Numbers the words 0, 1, 2, ... in list order.
static int number_positions(WordRec *head) {
  int n = 0;
  for (WordRec *w = head; w != nullptr; w = w->next, ++n) {
    w->start = n;
    w->end = n + 1;
  }
  return 1;
}

WordRec *group_words(WordRec *head) {
  number_positions(head);
  return head;
}

int mark_verb_groups(WordRec *) { return 1; }

}  // namespace vorlam
