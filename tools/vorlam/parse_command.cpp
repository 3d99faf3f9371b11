// The parse command.
#include "tools/vorlam/parse_command.h"

#include <cstdio>

#include "engine/core/core.h"
#include "engine/core/korean_code.h"
#include "engine/core/text.h"
#include "engine/driver/driver.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"
#include "tools/vorlam/data_root.h"
#include "tools/vorlam/line_guard.h"

namespace vorlam_cli {

using namespace vorlam;

// Gives "-" for a node without indicators, so the braces in the printed tree are never empty.
std::string indicator_names(const ParseNode *node) {
  std::string names;
  for (int code = kIndicFirst; code <= kIndicLast; ++code)
    if (test_indic(node, code)) names.append(names.empty() ? "" : " ").append(symbol_name(code));
  return names.empty() ? "-" : names;
}

namespace {

void print_tree(std::FILE *out, const ParseNode *node, int depth) {
  std::fprintf(out, "%*s%s func %s pos %s {%s} SCORE %g %s\n", 2 * depth, "", symbol_name(node->CAT),
               symbol_name(node->FUNC), symbol_name(node->POS), indicator_names(node).c_str(), node->SCORE,
               ksc_to_utf8(node->EPRED).c_str());
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) print_tree(out, c->child, depth + 1);
}

void print_edges(std::FILE *out) {
  for (int v = 0; v <= chart_last_vertex; ++v)
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next) {
      // A negative rule code marks an edge that no rule built, shown as "word"; a code without a
      // name shows as "?".
      const char *rule = e->rule_code >= 0 ? rule_name_of_code(e->rule_code) : "word";
      std::fprintf(out, "%d-%d %s origin %d %s SCORE %g\n", e->start, e->end, symbol_name(e->category), e->origin,
                   rule != nullptr ? rule : "?", e->tree != nullptr ? e->tree->SCORE : 0.0);
    }
}

}  // namespace

int parse_lattice(std::FILE *out) {
  // Kept from before the parse, as lattice_size is a global; the best edge must run from vertex 0
  // to this one.
  const int words = lattice_size;
  try {
    parse_span_timed(0, build_lattice_chart());
  } catch (const EngineError &error) {
    // Only the time limit is reported here; any other engine error goes on to the caller.
    if (error.code != kErrorTimeOver) throw;
    std::fprintf(stderr, "Runtime Error: Too Long Time.\n");
    return 1;
  }
  print_edges(out);
  const InActiveEdge *best = best_complete_edge(0, words, kAnyCategory);
  // A sentence without a complete edge is a normal outcome: it is reported on `out` and the status
  // stays 0.
  if (best == nullptr) {
    std::fprintf(out, "no edge covers all %d words\n", words);
    return 0;
  }
  std::fprintf(out, "best tree:\n");
  print_tree(out, best->tree, 1);
  return 0;
}

namespace {

// Prints a span's results and then its subspans one level deeper, so the indentation shows the
// nesting.
void print_span(std::FILE *out, const SpanRecord *span, int depth) {
  std::fprintf(out, "%*sspan %d-%d kind %d: %d results\n", 2 * depth, "", span->start, span->end, span->kind,
               count_results(span));
  for (const InActiveEdge *r = span->results; r != nullptr; r = r->next) {
    const ParseNode *t = r->tree;
    // A result without a tree has nothing to print and is passed over.
    if (t == nullptr) continue;
    const char *rule = r->rule_code >= 0 ? rule_name_of_code(r->rule_code) : "word";
    std::fprintf(out, "%*s  %s func %s SCORE %g factor %g rule %s %s\n", 2 * depth, "", symbol_name(t->CAT),
                 symbol_name(t->FUNC), t->SCORE, r->factor, rule != nullptr ? rule : "?",
                 ksc_to_utf8(t->EPRED).c_str());
  }
  for (const SpanRecord *q = span->subspans; q != nullptr; q = q->next) print_span(out, q, depth + 1);
}

void print_analysis(std::FILE *out, int found) {
  for (const SegmentRecord *s = segment_list; s != nullptr; s = s->next)
    for (int i = 0; i < s->span_count; ++i) print_span(out, s->spans[i], 0);
  std::fprintf(out, "candidates: %d\n", sentence_tree_count);
  // Starts at 1 because slot 0 holds the sentence tree, printed further down; the list ends at the
  // first null or at the array's end.
  for (int i = 1; i < kMaxSentenceTrees && sentence_trees[i] != nullptr; ++i)
    std::fprintf(out, "  %s func %s SCORE %g x%g %s\n", symbol_name(sentence_trees[i]->CAT),
                 symbol_name(sentence_trees[i]->FUNC), sentence_trees[i]->SCORE, sentence_tree_factors[i],
                 ksc_to_utf8(sentence_trees[i]->EPRED).c_str());
  if (!found || sentence_trees[0] == nullptr) {
    std::fprintf(out, "no sentence tree\n");
    return;
  }
  std::fprintf(out, "sentence tree:\n");
  print_parse_tree(sentence_trees[0], out);
  // Counted in a pass of its own, since the number is printed ahead of the trees.
  int n = 0;
  for (const UnitTreeCell *c = unit_tree_list; c != nullptr; c = c->next) ++n;
  std::fprintf(out, "unit trees: %d\n", n);
  for (const UnitTreeCell *c = unit_tree_list; c != nullptr; c = c->next) print_treenode(out, c->tree);
}

}  // namespace

int analyse_and_print(const char *sentence, int chart, std::FILE *out) {
  try {
    // The global text is filled before the analysis starts.
    copy_field(segment_text, sentence);
    const int found = analyse_sentence(sentence, tokenize(sentence));
    // An empty lattice after the analysis is taken as too many word positions, so nothing further
    // is printed and the status is 1.
    if (lattice_size == 0) {
      std::fprintf(out, "more than %d word positions: no lattice\n", kLatticeSlots);
      return 1;
    }
    if (chart) {
      std::fprintf(out, "chart of the last span parsed:\n");
      print_edges(out);
    }
    print_analysis(out, found);
  } catch (const EngineError &error) {
    if (error.code != kErrorTimeOver) throw;
    std::fprintf(stderr, "Runtime Error: Too Long Time.\n");
    return 1;
  }
  return 0;
}

// Gathers the sentence from the arguments, starts the engine, runs `body` on the prepared line and
// releases the sentence pool. Returns 2 for a bad command line, the engine's own status if it does
// not start, and otherwise what `body` returns, or 1 after an engine error. A caller that passes
// `flag` must pass `flag_set` too.
int run_sentence_command(const std::vector<std::string> &args, const char *name,
                         const std::function<int(const char *)> &body, const char *flag, int *flag_set) {
  std::string root = default_data_root(), text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "vorlam: --data needs a value (see vorlam --help)\n");
        return 2;
      }
      root = args[++i];
    } else if (flag != nullptr && args[i] == flag && text.empty()) {
      *flag_set = 1;
    } else if (args[i].rfind("--", 0) == 0 && text.empty()) {
      std::fprintf(stderr, "vorlam: unknown option '%s' of %s (see vorlam --help)\n", args[i].c_str(), name);
      return 2;
    } else {
      if (!text.empty()) text += ' ';
      text += args[i];
    }
  }
  if (text.empty()) {
    std::fprintf(stderr, "vorlam: %s needs a sentence (see vorlam --help)\n", name);
    return 2;
  }
  int status = init_engine(root.c_str());
  if (status > 0) {
    // The failure record says which stream its message belongs to.
    std::fputs(init_failure.message.c_str(), init_failure.to_stderr ? stderr : stdout);
    return status;
  }
  int code = 0;
  try {
    start_sentence();
    std::string sentence = prepare_line(text).text;
    code = body(sentence.c_str());
  } catch (const EngineError &error) {
    std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    code = 1;
  }
  release_sent_pool();
  return code;
}

int run_parse(const std::vector<std::string> &args) {
  int chart = 0;
  // `chart` is captured by reference because the flag is read after the lambda is made but before
  // it runs; a copy would always be 0.
  return run_sentence_command(
      args, "parse", [&chart](const char *sentence) { return analyse_and_print(sentence, chart, stdout); }, "--chart",
      &chart);
}

}  // namespace vorlam_cli
