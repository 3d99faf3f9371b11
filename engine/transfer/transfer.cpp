#include "engine/transfer/transfer.h"

namespace vorlam {

int transfer_trace_on = 0;
int postparse_flag = 0;

void set_parse_parents(ParseNode *node, ParseNode *parent) {
  for (ParseNode *x = node; x != nullptr; x = x->next) {
    x->PARENT = parent;
    for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next)
      if (c->child != x) set_parse_parents(c->child, x);
  }
}


}  // namespace vorlam
