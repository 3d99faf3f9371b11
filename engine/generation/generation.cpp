#include "engine/generation/generation.h"

#include <iterator>

#include "engine/generation/modal.h"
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
    // Stage 1: preparation, the first constituent order.
    {"prewk", [](treenode *root) { prewk(root, 0); }},
    {"transform", [](treenode *) { transform(); }},
    {"order", order_first_step},
    // Stage 2: tense, the past of clauses, surface relations, the second
    // order, commas, then the modal meanings and verb-group expressions.
    {"tense", [](treenode *) { assign_tense(sentence_list); }},
    {"clause-past", clause_past_step},
    {"surface", [](treenode *) { make_surface_structure(sentence_list); }},
    {"order", order_second_step},
    {"commas", commas_step},
    {"modal", modal_step},
    {"word list", word_list_step},
};
const int generation_step_count = static_cast<int>(std::size(generation_steps));

}  // namespace vorlam
