#include "engine/generation/generation.h"

#include <iterator>

namespace vorlam {

int gen_trace_on = 0;

void word_list_step(treenode *root) {
  init_word_list();
  build_word_list(root);
  print_word_list(word_list_head);
}

const GenerationStep generation_steps[] = {
    {"word list", word_list_step},
};
const int generation_step_count = static_cast<int>(std::size(generation_steps));

}  // namespace vorlam
