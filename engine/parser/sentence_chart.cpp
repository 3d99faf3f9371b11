// One sentence parsed by itself over one chart, for the parse command, the
// parser benchmark and the tests that read the chart of a real sentence.
#include "engine/core/symbols.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"

namespace vorlam {

int build_lattice_chart() {
  const int words = lattice_size;
  create_chart(words + 2);  // the words, the end marker's vertex, the closing vertex
  for (int v = 0; v < words; ++v)
    for (WordCandidate *c = word_lattice[v]; c != nullptr; c = c->next) {
      if (c->leaf == nullptr) continue;
      InActiveEdge *e = new_inactive_edge(v, v + 1, c->leaf->POS);
      e->origin = kOriginWord;
      e->tree = c->leaf;
      add_inactive_edge(e, v, v + 1);
    }
  copy_psimod_trees();
  reset_chart_for_parse();
  return chart_last_vertex;
}

void start_sentence() {
  reset_sentence_caches();
  idiom_head_last = -1;
  refresh_user_dic();
  prnoun_count = 0;
}

int parse_sentence_chart(const char *text) {
  start_sentence();
  reset_parse_state();
  reset_preparse_state();
  if (!build_word_lattice(tokenize(text), text)) return -1;
  const int words = lattice_size;
  parse_span_timed(0, build_lattice_chart());
  return words;
}

const InActiveEdge *best_complete_edge(int start, int end, int category) {
  const InActiveEdge *best = nullptr;
  for (const InActiveEdge *e = vertex_edges(start, kOutgoingInActive); e != nullptr; e = e->next) {
    if (e->end != end || e->tree == nullptr) continue;
    if (category != kAnyCategory && e->category != category) continue;
    if (best == nullptr) {
      best = e;
      continue;
    }
    const bool sent = e->category == sym::SENT, best_sent = best->category == sym::SENT;
    if ((sent && !best_sent) || (sent == best_sent && e->tree->SCORE > best->tree->SCORE)) best = e;
  }
  return best;
}

}  // namespace vorlam
