/*
 * Runs one root's word-list calls in order; word_list_head is read only after building.
 */
#include "engine/generation/generation.h"

namespace vorlam {

void word_list_step(treenode *root) {
  init_word_list();
  build_word_list(root);
  print_word_list(word_list_head);
}

}  // namespace vorlam
