#include "tools/vorlam/divide_command.h"

#include <iostream>

#include "engine/core/error.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/utf8_text.h"
#include "engine/driver/engine.h"
#include "engine/driver/segment.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"
#include "engine/parser/preparse.h"
#include "tools/vorlam/data_root.h"
#include "tools/vorlam/line_guard.h"

namespace vorlam_cli {

namespace {

std::string marks_at(int p) {
  std::string out;
  for (const vorlam::WordCandidate *c = vorlam::word_lattice[p]; c != nullptr; c = c->next) {
    int marks[vorlam::kMarkListSlots];
    int n = vorlam::candidate_marks(marks, vorlam::kMarkListSlots, c);
    for (int i = 0; i < n; i++)
      if (marks[i] != vorlam::kNoMark) out.append(out.empty() ? "" : ",").append(std::to_string(marks[i]));
  }
  return out.empty() ? "-" : out;
}

void print_positions(std::FILE *out) {
  for (int p = 0; p < vorlam::lattice_size; p++) {
    const vorlam::ParseNode *leaf = vorlam::word_lattice[p] != nullptr ? vorlam::word_lattice[p]->leaf : nullptr;
    std::fprintf(out, "%d %s %s marks %s", p, leaf != nullptr ? vorlam::ksc_to_utf8(leaf->DICT).c_str() : "?",
                 vorlam::symbol_name(vorlam::lattice_best_category(p)), marks_at(p).c_str());
    if (leaf != nullptr && leaf->multiword != nullptr && leaf->PRED != nullptr)
      std::fprintf(out, " date \"%s\" %s", leaf->multiword, vorlam::korean_to_utf8(leaf->PRED->text, "-nk").c_str());
    else if (leaf != nullptr && leaf->PRED != nullptr && std::string(leaf->PRED->text) != leaf->EPRED)
      std::fprintf(out, " meaning %s", vorlam::korean_to_utf8(leaf->PRED->text, "-nk").c_str());
    std::fprintf(out, "\n");
  }
}

void print_division(std::FILE *out) {
  std::fprintf(out, "final mark: %c\n", vorlam::sentence_mark != '\0' ? vorlam::sentence_mark : '-');
  std::fprintf(out, "comma points:");
  for (int i = 0; i < vorlam::division_point_count; i++) {
    const vorlam::DivisionPoint &d = vorlam::division_points[i];
    if (d.deleted) {
      std::fprintf(out, " deleted");
      continue;
    }
    const vorlam::WordCandidate *c = d.position < vorlam::lattice_size ? vorlam::word_lattice[d.position] : nullptr;
    const char *state = d.active ? "active" : c != nullptr && c->category == vorlam::sym::CONJ ? "and" : "inactive";
    std::fprintf(out, " %d %s", d.position, state);
  }
  std::fprintf(out, "\nmarkers:");
  for (const vorlam::DivisionMarker *m = vorlam::division_markers; m != nullptr; m = m->next)
    if (m->type == vorlam::kMarkerUnset) std::fprintf(out, " %d none", m->position);
    else std::fprintf(out, " %d type %d at %d", m->position, m->type, m->marker_position);
  std::fprintf(out, "\ncuts:");
  for (int i = 0; i + 1 < vorlam::cut_point_count; i += 2)
    std::fprintf(out, " (%d,%d)", vorlam::cut_points[i], vorlam::cut_points[i + 1]);
  std::fprintf(out, "\nlog:\n");
  for (int i = 0; i < vorlam::rewrite_log_count; i++) {
    const vorlam::RewriteLogEntry &e = vorlam::rewrite_log[i];
    std::fprintf(out, "  %s -> %s (%s)\n", vorlam::ksc_to_utf8(e.words).c_str(),
                 vorlam::korean_to_utf8(e.result, "-nk").c_str(), e.reason);
  }
  if (vorlam::rewrite_log_dropped > 0) std::fprintf(out, "  (%d more not kept)\n", vorlam::rewrite_log_dropped);
}

}  // namespace

int divide_line(const std::string &line, std::FILE *out) {
  int code = 0;
  try {
    vorlam::start_sentence();
    std::string clause = vorlam::prepare_line(line).text;
    vorlam::reset_preparse_state();
    vorlam::reset_division_state();
    if (!vorlam::build_word_lattice(vorlam::tokenize(clause.c_str()), clause.c_str())) {
      std::fprintf(out, "more than %d word positions: no lattice\n", vorlam::kLatticeSlots);
      code = 1;
    } else {
      vorlam::mark_not_only_but_also();
      vorlam::lattice_marks_pass();
      vorlam::and_to_pass(clause.c_str());
      vorlam::merge_no_matter_wh(clause.c_str());
      vorlam::collect_comma_points();
      vorlam::comma_as_and();
      vorlam::join_multiword_tokens(vorlam::word_count(clause.c_str()) - vorlam::count_commas(clause.c_str()));
      vorlam::collect_coordinator_markers();
      int end = vorlam::lattice_size - 2;  // the final mark stays outside the span
      for (vorlam::DivisionMarker *m = vorlam::division_markers; m != nullptr; m = m->next) {
        vorlam::classify_division_marker(m, 0, end);
        vorlam::make_cut_points(0, m, 0, end);
      }
      print_positions(out);
      print_division(out);
    }
  } catch (const vorlam::EngineError &error) {
    std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    code = 1;
  }
  vorlam::release_sent_pool();
  return code;
}

int run_divide(const std::vector<std::string> &args) {
  std::string root = default_data_root();
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); i++) {
    if (args[i] == "--data" && words.empty()) {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "vorlam: --data needs a value\n");
        return 2;
      }
      root = args[++i];
    } else {
      words.push_back(args[i]);
    }
  }
  if (int status = vorlam::init_engine(root.c_str()); status != 0) {
    std::fputs(vorlam::init_failure.message.c_str(), stderr);
    return status > 0 ? vorlam::init_failure.exit_code : 1;
  }
  if (!words.empty()) {
    std::string text;
    for (const std::string &w : words) text += (text.empty() ? "" : " ") + w;
    return divide_line(text, stdout);
  }
  int code = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty()) continue;
    std::fprintf(stdout, "== %s\n", line.c_str());
    code |= divide_line(line, stdout);
  }
  return code;
}

}  // namespace vorlam_cli
