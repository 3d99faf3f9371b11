/*
 * Sets a sense's text, expression and list pointers to null, so that unfilled places read as null,
 * not as leftovers.
 */
#include "engine/core/dict_records.h"

namespace vorlam {

void init_dic_meaning(DictSense *sense) {
  for (int i = 0; i < kSenseItems; ++i) {
    sense->item_text[i] = nullptr;
    sense->item_fword[i] = nullptr;
  }
  for (int i = 0; i < kSenseMeanings; ++i) {
    sense->meaning_text[i] = nullptr;
    sense->meaning_fword[i] = nullptr;
  }
  sense->pairs = nullptr;
  sense->next = nullptr;
}

}  // namespace vorlam
