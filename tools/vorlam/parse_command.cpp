// The parse command.
#include "tools/vorlam/parse_command.h"

#include <cstdio>

#include "engine/core/core.h"
#include "engine/core/korean_code.h"
#include "engine/driver/driver.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"
#include "tools/vorlam/data_root.h"
#include "tools/vorlam/line_guard.h"

namespace vorlam_cli {

using namespace vorlam;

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

// Every complete edge of the chart and the best tree over the `words` words.
void print_chart(std::FILE *out, int words) {
  for (int v = 0; v <= chart_last_vertex; ++v)
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next) {
      const char *rule = e->rule_code >= 0 ? rule_name_of_code(e->rule_code) : "word";
      std::fprintf(out, "%d-%d %s origin %d %s SCORE %g\n", e->start, e->end, symbol_name(e->category), e->origin,
                   rule != nullptr ? rule : "?", e->tree != nullptr ? e->tree->SCORE : 0.0);
    }
  const InActiveEdge *best = best_complete_edge(0, words, kAnyCategory);
  if (best == nullptr) {
    std::fprintf(out, "no edge covers all %d words\n", words);
    return;
  }
  std::fprintf(out, "best tree:\n");
  print_tree(out, best->tree, 1);
}

// The parse ran out of time: error 2's message, exit code 1.
int time_over() {
  std::fprintf(stderr, "Runtime Error: Too Long Time.\n");
  return 1;
}

}  // namespace

int parse_lattice(std::FILE *out) {
  const int words = lattice_size;
  try {
    parse_span_timed(0, build_lattice_chart());
  } catch (const EngineError &error) {
    if (error.code != kErrorTimeOver) throw;
    return time_over();
  }
  print_chart(out, words);
  return 0;
}

int run_parse(const std::vector<std::string> &args) {
  std::string root = default_data_root(), text;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--data") {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "vorlam: --data needs a value (see vorlam --help)\n");
        return 2;
      }
      root = args[++i];
    } else if (args[i].rfind("--", 0) == 0 && text.empty()) {
      std::fprintf(stderr, "vorlam: unknown option '%s' of parse (see vorlam --help)\n", args[i].c_str());
      return 2;
    } else {
      if (!text.empty()) text += ' ';
      text += args[i];
    }
  }
  if (text.empty()) {
    std::fprintf(stderr, "vorlam: parse needs a sentence (see vorlam --help)\n");
    return 2;
  }
  int status = init_engine(root.c_str());
  if (status > 0) {
    std::fputs(init_failure.message.c_str(), init_failure.to_stderr ? stderr : stdout);
    return status;
  }
  int code = 0;
  try {
    std::string sentence = prepare_line(text).text;
    int words = parse_sentence_chart(sentence.c_str());
    if (words < 0) {
      std::printf("more than %d word positions: no lattice\n", kLatticeSlots);
      code = 1;
    } else {
      print_chart(stdout, words);
    }
  } catch (const EngineError &error) {
    if (error.code == kErrorTimeOver) {
      code = time_over();
    } else {
      std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
      code = 1;
    }
  }
  release_sent_pool();
  return code;
}

}  // namespace vorlam_cli
