// The idioms command.
#include "tools/vorlam/idioms_command.h"

#include <vector>

#include "engine/core/symbols.h"
#include "engine/core/utf8_text.h"
#include "engine/grammar/idioms.h"

namespace vorlam_cli {

using namespace vorlam;

namespace {

// Holds the range and category as they stood before the idiom pass, so the report of a removed
// edge prints from these copies; the pointer serves to look the edge up again.
struct EdgeNote {
  const InActiveEdge *edge;
  int start, end, category;
};

// The range is half-open: 2 to 4 joins the words at vertices 2 and 3. A position without a word
// adds neither text nor a blank.
std::string words_of(int start, int end) {
  std::string words;
  for (int v = start; v < end; ++v) {
    const ChartWord *w = chart_word(v);
    if (w != nullptr) words.append(words.empty() ? "" : " ").append(ksc_to_utf8(w->text));
  }
  return words;
}

// The predicate texts, each slot with the words its filler covers.
std::string predicate_of(const ParseNode *t) {
  std::string out;
  for (const PredCell *c = t->PRED; c != nullptr; c = c->next) {
    out.append(out.empty() ? "" : " ").append(korean_to_utf8(c->text, "-nk"));
    // The filler's DICT is shown unless it is empty, then its EPRED.
    if (c->slot != nullptr)
      out.append("=[").append(ksc_to_utf8(c->slot->DICT[0] ? c->slot->DICT : c->slot->EPRED)).append("]");
  }
  return out;
}

std::vector<EdgeNote> ordinary_edges() {
  std::vector<EdgeNote> edges;
  for (int v = 0; v <= chart_last_vertex; ++v)
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next)
      if (e->origin != kOriginIdiom) edges.push_back({e, e->start, e->end, e->category});
  return edges;
}

// Looks for the same address, not an equal edge. It reads x->start first, so an edge that left the
// chart must still be readable memory.
int still_in_chart(const InActiveEdge *x) {
  for (const InActiveEdge *e = vertex_edges(x->start, kOutgoingInActive); e != nullptr; e = e->next)
    if (e == x) return 1;
  return 0;
}

}  // namespace

int print_idioms(const char *sentence, std::FILE *out) {
  const int window = build_idiom_chart(sentence);
  if (window < 0) {
    std::fprintf(out, "more than %d word positions: no lattice\n", kLatticeSlots);
    return 1;
  }
  // Must come before recognize_idioms, which changes the chart: the removed edges are found by
  // comparing this list with what is left.
  const std::vector<EdgeNote> before = ordinary_edges();
  recognize_idioms(window, 0, 0);
  int count = 0;
  for (int v = 0; v <= chart_last_vertex; ++v)
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next) {
      // An idiom edge without a tree is not counted either, so a chart with only such edges prints
      // "no idiom".
      if (e->origin != kOriginIdiom || e->tree == nullptr) continue;
      const ParseNode *t = e->tree;
      ++count;
      std::fprintf(out, "%d-%d \"%s\" %s pattern \"%s\" predicate %s SCORE %g%s\n", e->start, e->end,
                   words_of(e->start, e->end).c_str(), symbol_name(e->category),
                   t->multiword != nullptr ? t->multiword : "", predicate_of(t).c_str(), t->SCORE,
                   test_indic(t, sym::NEG) ? " NEG" : "");
    }
  if (count == 0) std::fprintf(out, "no idiom\n");
  for (const EdgeNote &n : before)
    if (!still_in_chart(n.edge))
      std::fprintf(out, "removed %d-%d %s \"%s\"\n", n.start, n.end, symbol_name(n.category),
                   words_of(n.start, n.end).c_str());
  return 0;
}

}  // namespace vorlam_cli
