#include "engine/generation/generation.h"

#include <iterator>

#include "engine/generation/modal.h"

namespace vorlam {

void word_list_step(treenode *root) {
  init_word_list();
  build_word_list(root);
  print_word_list(word_list_head);
}

int generate_sentence(treenode *, char *out, std::size_t size) {
  if (size > 0) out[0] = '\0';
  return 0;
}

const GenerationStep generation_steps[] = {
    // Modal meanings and verb-group expressions.
    {"modal", modal_step},
    {"word list", word_list_step},
};
const int generation_step_count = static_cast<int>(std::size(generation_steps));

}  // namespace vorlam
