#include "engine/generation/generation.h"

#include <cstring>
#include <iterator>
#include <vector>

#include "engine/core/korean_code.h"

namespace vorlam {

int gen_trace_on = 0;

std::string trace_text(const char *working) {
  // KS C 5601 takes at most two bytes for each letter of the working form.
  std::vector<char> ksc(std::strlen(working) * 2 + 8);
  convert_korean_code(ksc.data(), ksc.size(), "-sk", working);
  return ksc.data();
}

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
    {"word list", word_list_step},
};
const int generation_step_count = static_cast<int>(std::size(generation_steps));

}  // namespace vorlam
