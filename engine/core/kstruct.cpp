/*
 * Makes pooled MorphRecs and chains them; prev should be the list's tail, since its old next link
 * is overwritten.
 */
#include "engine/core/kstruct.h"

#include "engine/core/pool.h"
#include "engine/core/text.h"

namespace vorlam {

MorphRec *new_morph(const char *form, int kind, MorphRec *prev) {
  MorphRec *m = sent_new<MorphRec>();
  copy_field(m->form, form);
  m->kind = kind;
  m->prev = prev;
  if (prev != nullptr) prev->next = m;
  return m;
}

}  // namespace vorlam
