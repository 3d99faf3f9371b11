/*
 * Runs the passes before the parse on a sentence and prints the state they leave. divide_line
 * calls start_sentence, prepare_line, tokenize and divide_into_segments in turn; the print
 * functions are handed no result but read the engine's globals, such as the lattice, the division
 * points and the span and segment lists. Printing therefore comes after a successful division and
 * before release_sent_pool. run_divide starts the engine once and sends either its joined
 * arguments or the non-empty lines of standard input through divide_line.
 */
#include "tools/vorlam/divide_command.h"

#include <iostream>

#include "engine/core/error.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/utf8_text.h"
#include "engine/driver/clause.h"
#include "engine/driver/engine.h"
#include "engine/driver/segment.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"
#include "engine/parser/preparse.h"
#include "engine/parser/spans.h"
#include "tools/vorlam/data_root.h"
#include "tools/vorlam/line_guard.h"

namespace vorlam_cli {

namespace {

// Collects the marks of all candidates at p in list order, repeats kept: 3, 7 and 3 give "3,7,3".
// A position without marks gives "-".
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
    // The leaf comes from the first candidate only, while marks_at goes through all of them.
    // Without a leaf the word prints as "?".
    const vorlam::ParseNode *leaf = vorlam::word_lattice[p] != nullptr ? vorlam::word_lattice[p]->leaf : nullptr;
    std::fprintf(out, "%d %s %s marks %s", p, leaf != nullptr ? vorlam::ksc_to_utf8(leaf->DICT).c_str() : "?",
                 vorlam::symbol_name(vorlam::lattice_best_category(p)), marks_at(p).c_str());
    // A leaf with both a multiword and a PRED prints as a date; otherwise a meaning is printed
    // only where PRED's text differs from EPRED.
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
    // A deleted point keeps its place in the output, but its position is not shown.
    if (d.deleted) {
      std::fprintf(out, " deleted");
      continue;
    }
    // Guards the lattice read: a position at or past lattice_size gets no candidate, so it prints
    // as "inactive" unless the point is active.
    const vorlam::WordCandidate *c = d.position < vorlam::lattice_size ? vorlam::word_lattice[d.position] : nullptr;
    const char *state = d.active ? "active" : c != nullptr && c->category == vorlam::sym::CONJ ? "and" : "inactive";
    std::fprintf(out, " %d %s", d.position, state);
  }
  std::fprintf(out, "\nmarkers:");
  for (const vorlam::DivisionMarker *m = vorlam::division_markers; m != nullptr; m = m->next)
    if (m->type == vorlam::kMarkerUnset) std::fprintf(out, " %d none", m->position);
    else std::fprintf(out, " %d type %d at %d", m->position, m->type, m->marker_position);
  std::fprintf(out, "\ncuts:");
  // Cut points are taken two at a time; with a count of 5 this prints two pairs and leaves out the
  // fifth value.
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

std::string span_name(const vorlam::SpanRecord *s) { return std::to_string(s->start) + ".." + std::to_string(s->end); }

// A segment by its spans: "[0..4 6..9]".
std::string segment_name(const vorlam::SegmentRecord *g) {
  // Null is accepted so that callers can pass optional links, such as the join's start and target,
  // without a test.
  if (g == nullptr) return "-";
  std::string out = "[";
  for (int i = 0; i < g->span_count; i++) {
    if (i) out += ' ';
    out += span_name(g->spans[i]);
  }
  return out + "]";
}

// Prints a segment and, by recursion, the segments in its two `earlier` lists. Two limits keep the
// output finite even if the links form a ring: a segment at depth 9 still prints its own line but
// not what hangs below it, and each list stops after 64 entries.
void print_segment(std::FILE *out, const char *indent, const vorlam::SegmentRecord *g, int depth) {
  std::fprintf(out, "%s%s%s\n", indent, segment_name(g).c_str(), g->long_span_cut ? " cut" : "");
  if (depth > 8) return;
  for (int k = 0; k < 2; k++) {
    int guard = 0;
    for (const vorlam::SegmentRecord *e = g->earlier[k]; e != nullptr && guard < 64; e = e->next, guard++) {
      std::fprintf(out, "%s  earlier %d:", indent, k + 1);
      print_segment(out, " ", e, depth + 1);
    }
  }
}

void print_spans(std::FILE *out) {
  std::fprintf(out, "spans:\n");
  for (const vorlam::SpanRecord *s = vorlam::span_list; s != nullptr; s = s->next) {
    char text[512];
    vorlam::span_text(s->start, s->end, text, sizeof text);
    std::fprintf(out, "  %s \"%s\" kind %d marker %d", span_name(s).c_str(), vorlam::ksc_to_utf8(text).c_str(), s->kind,
                 s->marker_type);
    for (const vorlam::SpanRecord *u = s->subspans; u != nullptr; u = u->next)
      std::fprintf(out, " sub %s", span_name(u).c_str());
    std::fprintf(out, "\n");
  }
  std::fprintf(out, "segments:\n");
  // segment_list may point into the middle of the chain, so the walk first goes back to the head;
  // segment_list itself is then marked "start".
  const vorlam::SegmentRecord *head = vorlam::segment_list;
  while (head != nullptr && head->prev != nullptr) head = head->prev;
  for (const vorlam::SegmentRecord *g = head; g != nullptr; g = g->next)
    print_segment(out, g == vorlam::segment_list ? "  start " : "  ", g, 0);
  for (int i = 0; i < vorlam::preceding_segment_count; i++)
    std::fprintf(out, "preceding: %s to %s\n", segment_name(vorlam::preceding_segments[i]).c_str(),
                 segment_name(vorlam::preceding_segments[i]->nested_under).c_str());
  for (int i = 0; i < vorlam::set_aside_segment_count; i++)
    std::fprintf(out, "set aside: %s\n", segment_name(vorlam::set_aside_segments[i]).c_str());
  if (vorlam::leading_clause_segment != nullptr)
    std::fprintf(out, "leading clause: %s\n", segment_name(vorlam::leading_clause_segment).c_str());
  std::fprintf(out, "join: kind %d mode %d start %s target %s\n", vorlam::segment_join_kind, vorlam::segment_join_mode,
               segment_name(vorlam::join_start_segment).c_str(), segment_name(vorlam::join_target_segment).c_str());
  if (vorlam::reorder_rule != 0)
    std::fprintf(out, "reordered: %d spans rule %d\n", vorlam::reorder_span_count, vorlam::reorder_rule);
  for (int i = 0; i < vorlam::division_record_count; i++) {
    const vorlam::DivisionRecord &r = vorlam::division_records[i];
    std::fprintf(out, "divided: %d..%d", r.start, r.end);
    if (r.stage > 0) std::fprintf(out, " stage %d", r.stage);
    for (int k = 0; k + 1 < r.pair_count; k += 2) std::fprintf(out, " (%d,%d)", r.pairs[k], r.pairs[k + 1]);
    std::fprintf(out, "\n");
  }
  std::string fault;
  if (vorlam::check_word_accounting(&fault)) std::fprintf(out, "accounting: ok\n");
  else std::fprintf(out, "accounting: %s\n", fault.c_str());
}

}  // namespace

int divide_line(const std::string &line, std::FILE *out) {
  int code = 0;
  try {
    vorlam::start_sentence();
    // Kept in a named string because its c_str pointer is used by both calls on the next line and
    // must stay valid through them.
    std::string clause = vorlam::prepare_line(line).text;
    if (!vorlam::divide_into_segments(clause.c_str(), vorlam::tokenize(clause.c_str()))) {
      std::fprintf(out, "more than %d word positions: no lattice\n", vorlam::kLatticeSlots);
      code = 1;
    } else {
      print_positions(out);
      print_division(out);
      print_spans(out);
    }
  } catch (const vorlam::EngineError &error) {
    // The code goes to standard error, unlike the lattice refusal above, which is part of the
    // result in `out`. Anything printed before the error stays there.
    std::fprintf(stderr, "vorlam: run-time error %d\n", error.code);
    code = 1;
  }
  // Reached after success, a refused line and an EngineError alike, so the pool is released before
  // the next input line starts.
  vorlam::release_sent_pool();
  return code;
}

int run_divide(const std::vector<std::string> &args) {
  std::string root = default_data_root();
  std::vector<std::string> words;
  for (std::size_t i = 0; i < args.size(); i++) {
    // --data is an option only before the first word; after that it is text. Given more than once,
    // the last value wins.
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
    // A positive status takes its exit code from init_failure; a negative one gives 1.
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
    // Or-ed together so that one failed line makes the exit status 1 even when later lines
    // succeed.
    code |= divide_line(line, stdout);
  }
  return code;
}

}  // namespace vorlam_cli
