// A meaning longer than the node's word field: the words before its last one
// go to the words written before the node (prefword), so the predicate at
// its end is kept (마우스 오른쪽 버튼으로 + 클릭하), where a cut at a blank
// would keep the words and lose the verb.
#include <cstring>

#include "engine/core/text.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

void set_meaning_key(treenode *node, const char *meaning) {
  if (meaning == nullptr) meaning = "";
  const std::size_t length = std::strlen(meaning);
  if (length < sizeof node->key) {
    copy_field(node->key, meaning);
    return;
  }
  const char *last = std::strrchr(meaning, ' ');
  std::size_t lead = last != nullptr ? static_cast<std::size_t>(last - meaning) : 0;
  const bool splits = last != nullptr && std::strlen(last + 1) < sizeof node->key && lead > 0 &&
                      lead < sizeof node->prefword && node->prefword[0] == '\0';
  if (!splits) {  // one long word, or no room before it: whole words only
    copy_cut_at_blank(node->key, meaning);
    return;
  }
  copy_field(node->key, last + 1);
  std::memcpy(node->prefword, meaning, lead);
  node->prefword[lead] = '\0';
  transfer_trace("   meaning of %zu bytes: its last word is the node's, the rest is written before it\n", length);
}

}  // namespace vorlam
