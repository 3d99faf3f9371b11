#include "engine/driver/clause.h"

#include <cstdio>
#include <cstring>

#include "engine/core/korean_code.h"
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
#include "engine/transfer/postparse.h"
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

// One node of the post-parse trace and its subtree: relation, English word,
// meaning and function word, the Korean in KS C 5601.
static void trace_postparse_node(std::FILE *out, const ParseNode *node, int depth) {
  char meaning[256] = "", fword[256] = "";
  if (node->PRED != nullptr) convert_korean_code(meaning, "-nk", node->PRED->text);
  if (node->FWORD != nullptr) convert_korean_code(fword, "-nk", node->FWORD->text);
  std::fprintf(out, "%*s[%s] %s = %s%s%s\n", depth * 2, "", symbol_name(node->FUNC), node->EPRED, meaning,
               fword[0] != '\0' ? " /" : "", fword);
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    for (const ParseNode *x = c->child; x != nullptr && x != node; x = x->next) trace_postparse_node(out, x, depth + 1);
}

// The tree after one post-parse step, on the post-parse trace.
static void trace_postparse_tree(const char *step) {
  std::FILE *out = postparse_trace_stream();
  if (out == nullptr) return;
  std::fprintf(out, "== post-parse: %s\n", step);
  for (const ParseNode *s = postparse_root; s != nullptr; s = s->next) trace_postparse_node(out, s, 0);
}

// The i-th sentence of the chain of sentences, read afresh: a step may have
// put a new node in the place of any of them.
static ParseNode *chain_sentence(int i) {
  ParseNode *s = postparse_root;
  for (; s != nullptr && i > 0; --i) s = s->next;
  return s;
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
  trace_postparse_tree("mood");
  adjust_sentence_tree(root);
  trace_postparse_tree("word meanings");
  for (int i = 0; ParseNode *s = chain_sentence(i); ++i) adjust_argument_relations(s);
  trace_postparse_tree("argument relations");
  for (int i = 0; ParseNode *s = chain_sentence(i); ++i) resolve_prepositions(s);
  trace_postparse_tree("prepositions");
  root = postparse_root;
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
  if (clause_units[0] != nullptr && (clause_units[1] != nullptr || division_state.joined_in_place)) {
    UnitTreeCell *last = nullptr;
    for (int i = 0; i < kClauseUnits && clause_units[i] != nullptr; ++i) {
      last = new_unit_cell(clause_units[i], last);
      if (unit_tree_list == nullptr) unit_tree_list = last;
    }
  } else {
    // One unit that no join changed: converted from the sentence tree
    // itself, not from its copy.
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
  drop_either_before_verbs();
  drop_degree_that_before_verbs();
  drop_refused_readings();
  lattice_marks_pass();
  and_to_pass(text);
  be_to_after_which();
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
  } else if (root->CAT == sym::VP && test_indic(root, sym::SGPRES3) && test_indic(root, sym::SENTBEGIN) &&
             !test_indic(root, sym::HAVESUBJ) && has_child_role(root, sym::SUBJ) == 0 && root->next == nullptr) {
    // A help text says what a command does without naming it ("Opens the
    // file."): a present verb phrase in the third person that begins the
    // sentence is a whole statement whose subject is understood. Pieces left
    // on its chain would be read as statements of their own, so a tree with
    // a chain stays a verb phrase.
    root->FUNC = sym::DECL;
    root->CAT = sym::SENT;
  }
  postparse_sentence(root);
  root = postparse_root;  // the step may have put a new root in place
  if (at_word_count > 0) mark_at_words(root);
  if (tag_count > 0) place_tags(root);
  if (note_count > 0 && n > 0) place_explanations(root);
  make_unit_trees(root);
  return 1;
}

namespace {
// The first word position of the tree: its lowest DINDEX.
int first_position(const treenode *t, int depth = 0) {
  int first = t->DINDEX;
  if (depth > 64) return first;
  for (const treenode *c = t->child; c != nullptr; c = c->next) {
    const int p = first_position(c, depth + 1);
    if (p >= 0 && p < first) first = p;
  }
  return first;
}

// 1 when the text ends with the mark of a whole sentence.
int ends_sentence(const char *text) {
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') --n;
  return n > 0 && std::strchr(".?!", text[n - 1]) != nullptr;
}
}  // namespace

void make_output(char *out, std::size_t size) {
  if (size == 0) return;
  out[0] = '\0';
  static char generated[kGenerationSize];
  int after_item = 0;    // the last piece was a phrase that no sentence took in
  int after_phrase = 0;  // what came last was a noun phrase said as it stands
  // Generation may put another root in the chain (a "so" clause made the
  // sentence); the chain goes on from the root it leaves in sentence_list.
  for (; sentence_list != nullptr; sentence_list = sentence_list->next) {
    const int kept = is_kept_span_head(sentence_list->DINDEX);
    generate_sentence(generated, sizeof generated);
    if (generated[0] == '\0') continue;
    // Two phrases in a row that no sentence took in are items of a list
    // (operators, data types): a comma keeps them apart. So it does two
    // noun phrases that the text's own comma kept apart (스프레드시트,
    // 그리기나 프레젠테이션); without one they are a phrase cut in two.
    const int ends = ends_sentence(generated);
    const int item = kept && !ends;
    const int phrase = sentence_list->CAT == sym::NP && !ends;
    const int comma = (after_item && item) || (after_phrase && phrase && is_comma_at(first_position(sentence_list) - 1));
    const char *gap = comma ? ", " : " ";
    after_item = item;
    after_phrase = phrase;
    if ((out[0] != '\0' && !append_whole_chars(out, size, gap)) || !append_whole_chars(out, size, generated)) {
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
