#include "engine/generation/generation.h"

#include <iterator>

#include "engine/generation/surface_structure.h"
#include "engine/generation/tree_preparation.h"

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
    // preparation, tense and surface structure (each on the root then held in sentence_list)
    {"prewk", [](treenode *root) { prewk(root, 0); }},
    {"transform", [](treenode *) { transform(); }},
    {"tense", [](treenode *) { assign_tense(sentence_list); }},
    {"surface", [](treenode *) { make_surface_structure(sentence_list); }},
    // Constituent order (first and second call), the past of clauses, commas.
    {"order", order_first_step},
    {"clause-past", clause_past_step},
    {"order", order_second_step},
    {"commas", commas_step},
    {"word list", word_list_step},
};
const int generation_step_count = static_cast<int>(std::size(generation_steps));

}  // namespace vorlam
