#include "engine/driver/clause.h"

#include <cstdio>

#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/driver/segment.h"
#include "engine/generation/generation.h"
#include "engine/generation_rules/generation_driver.h"
#include "engine/grammar/idioms.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/parse_loop.h"
#include "engine/parser/parser.h"
#include "engine/parser/preparse.h"
#include "engine/transfer/transfer.h"

namespace vorlam {

static_assert(kGenerationSize == kGenerationResultSize, "a root's text is generated into a buffer of the driver's size");

WordRec *analysis_words = nullptr;
char fallback_sentence[1024];

void reset_parse_state(const char *text, WordRec *words) {
  reset_parse_state();
  span_idiom_pass = recognize_idioms;  // a span re-parse of mode 100 runs the idiom pass first
  reset_segment_parse_state();
  clear_parse_results();
  copy_field(fallback_sentence, text);
  analysis_words = words;
  unit_tree_list = nullptr;
}

void postparse_sentence(ParseNode *root) {
  postparse_flag = 0;
  postparse_root = root;
  set_parse_parents(root, nullptr);
  if (sentence_mark == '?' && root->next == nullptr) {
    root->FUNC = sym::QUES;
    if (root->CAT == sym::RLCL || root->CAT == sym::NP) {
      root->CAT = sym::SENT;
      set_complz(root, "");
    }
  }
  if (root->FUNC == sym::IMPR && has_child_role(root, sym::SUBJ)) root->FUNC = sym::DECL;
  adjust_sentence_tree(root);
  for (ParseNode *s = root; s != nullptr; s = s->next) adjust_argument_relations(s);
  for (ParseNode *s = root; s != nullptr; s = s->next) resolve_prepositions(s);
  if (root->CAT == sym::INFCL || root->CAT == sym::PRESP) root->FUNC = sym::NOMCL;
}

namespace {

UnitTreeCell *new_unit_cell(const ParseNode *tree, UnitTreeCell *after) {
  UnitTreeCell *cell = sent_new<UnitTreeCell>();
  cell->tree = ptree_to_treenode(tree);
  if (after != nullptr) after->next = cell;
  return cell;
}

// Divides the sentence into units (questions never) and converts them.
void make_unit_trees(ParseNode *root) {
  make_clause_units(root);
  if (clause_units[0] != nullptr && clause_units[1] != nullptr) {
    UnitTreeCell *last = nullptr;
    for (int i = 0; i < kClauseUnits && clause_units[i] != nullptr; ++i) {
      last = new_unit_cell(clause_units[i], last);
      if (unit_tree_list == nullptr) unit_tree_list = last;
    }
  } else {
    // One unit: converted from the sentence tree itself, not from its copy.
    unit_tree_list = new_unit_cell(sentence_trees[0], nullptr);
  }
}

}  // namespace

int divide_into_segments(const char *text, WordRec *words) {
  reset_parse_state(text, words);
  reset_preparse_state();
  reset_division_state();
  if (!build_word_lattice(words, text)) return 0;
  disambiguate_in_on();
  mark_not_only_but_also();
  lattice_marks_pass();
  and_to_pass(text);
  merge_no_matter_wh(text);
  segment_join_kind = 0;
  so_that_pass();
  merge_segments();
  trim_spans_at_det();
  choose_first_segment();
  set_segment_join_mode();
  mark_of_which();
  merge_segments();
  return 1;
}

int analyse_sentence(const char *text, WordRec *words) {
  if (!divide_into_segments(text, words)) return 0;
  const int n = parse_segments();
  if (n == 0 || sentence_trees[0] == nullptr) return 0;
  ParseNode *root = sentence_trees[0];
  if (root->CAT == sym::VP && test_indic(root, sym::INFFORM)) {
    root->FUNC = sym::IMPR;
    root->CAT = sym::SENT;
  }
  postparse_sentence(root);
  if (at_word_count > 0) mark_at_words(root);
  if (tag_count > 0) place_tags(root);
  if (note_count > 0 && n > 0) place_explanations(root);
  make_unit_trees(root);
  return 1;
}

void make_output(char *out, std::size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  static char generated[kGenerationSize];
  // Generation may put another root in the chain (a "so" clause made the
  // sentence); the chain goes on from the root it leaves in sentence_list.
  for (; sentence_list != nullptr; sentence_list = sentence_list->next) {
    generate_sentence(generated, sizeof generated);
    if (generated[0] == '\0') continue;
    if ((out[0] != '\0' && !append_whole_chars(out, size, " ")) || !append_whole_chars(out, size, generated)) {
      if (gen_trace_on) std::fprintf(gen_trace_file(), "output cut: the sentence is longer than its %zu bytes\n", size);
      trim_right(out);  // no blank left hanging at the cut
      break;
    }
  }
  sentence_list = nullptr;
}

int translate_clause(const char *text, char *out, std::size_t out_size) {
  if (out_size == 0) return 0;
  if (*text == '\0') {
    out[0] = '\0';
    return 1;
  }
  copy_ksc_text(out, out_size, text);
  WordRec *words = tokenize(text);
  sentence_list = nullptr;
  if (analyse_sentence(text, words)) {
    transfer_sentences();
    make_output(out, out_size);
    if (out[0] != '\0') return 1;
  }
  // No tree, or a tree whose generation gave no text: the part as prepared.
  copy_ksc_text(out, out_size, segment_text);
  return 0;
}

}  // namespace vorlam
