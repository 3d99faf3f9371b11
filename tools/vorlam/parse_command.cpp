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

// The highest-scoring edge from vertex 0 to `end`, a SENT before any other.
const InActiveEdge *best_edge(int end) {
  const InActiveEdge *best = nullptr;
  for (const InActiveEdge *e = vertex_edges(0, kOutgoingInActive); e != nullptr; e = e->next) {
    if (e->end != end || e->tree == nullptr) continue;
    if (best == nullptr) {
      best = e;
      continue;
    }
    const bool sent = e->category == sym::SENT, best_sent = best->category == sym::SENT;
    if ((sent && !best_sent) || (sent == best_sent && e->tree->SCORE > best->tree->SCORE)) best = e;
  }
  return best;
}

}  // namespace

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

int parse_lattice(std::FILE *out) {
  const int words = lattice_size;
  build_lattice_chart();
  try {
    parse_span_timed(0, chart_last_vertex);
  } catch (const EngineError &error) {
    if (error.code != kErrorTimeOver) throw;
    std::fprintf(stderr, "Runtime Error: Too Long Time.\n");
    return 1;
  }
  for (int v = 0; v <= chart_last_vertex; ++v)
    for (const InActiveEdge *e = vertex_edges(v, kOutgoingInActive); e != nullptr; e = e->next) {
      const char *rule = e->rule_code >= 0 ? rule_name_of_code(e->rule_code) : "word";
      std::fprintf(out, "%d-%d %s origin %d %s SCORE %g\n", e->start, e->end, symbol_name(e->category), e->origin,
                   rule != nullptr ? rule : "?", e->tree != nullptr ? e->tree->SCORE : 0.0);
    }
  const InActiveEdge *best = best_edge(words);
  if (best == nullptr) {
    std::fprintf(out, "no edge covers all %d words\n", words);
    return 0;
  }
  std::fprintf(out, "best tree:\n");
  print_tree(out, best->tree, 1);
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
    reset_sentence_caches();
    idiom_head_last = -1;
    refresh_user_dic();
    prnoun_count = 0;
    reset_parse_state();
    std::string sentence = prepare_line(text).text;
    reset_preparse_state();
    if (!build_word_lattice(tokenize(sentence.c_str()), sentence.c_str())) {
      std::printf("more than %d word positions: no lattice\n", kLatticeSlots);
      code = 1;
    } else {
      code = parse_lattice(stdout);
    }
  } catch (const EngineError &error) {
    std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    code = 1;
  }
  release_sent_pool();
  return code;
}

}  // namespace vorlam_cli
