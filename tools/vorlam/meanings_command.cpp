/*
 * Runs the engine's meaning choice without its parser, either on an English tree read from a text
 * file or on a single title. For a tree, the reader builds linked nodes, the word-specific choices
 * run over them, the dictionary entries are cached, each node gets a meaning, and the tree is
 * printed with the reason for each choice. A title becomes one node that goes through the
 * word-by-word noun translation. The steps share engine globals (trace switch, placeholder texts,
 * last chosen match), which are set just before use. Nodes live in the per-sentence pool, so it is
 * released only after printing.
 */
#include "tools/vorlam/meanings_command.h"

#include <cstring>
#include <sstream>

#include "engine/core/core.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/utf8_text.h"
#include "engine/driver/engine.h"
#include "engine/lexicon/leaves.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/parser.h"
#include "engine/transfer/meanings.h"
#include "engine/transfer/noun_words.h"
#include "engine/transfer/conj_translation.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/word_choice.h"
#include "tools/vorlam/data_root.h"

namespace vorlam_cli {

using namespace vorlam;

namespace {

// Returns 2, so a caller can report a bad command line and leave in one statement; run-time
// failures such as an unreadable file give 1 instead.
int usage(const std::string &what) {
  std::fprintf(stderr, "vorlam: %s\nusage: vorlam meanings [--data ROOT] (--tree FILE | --title TEXT)\n", what.c_str());
  return 2;
}

std::string utf8(const char *text) { return korean_to_utf8(text, "-nk"); }

// Every node of the tree in line order.
void collect(ParseNode *node, std::vector<ParseNode *> &nodes) {
  // A parent goes in before its children. The index in this list is also the index into the
  // per-node vectors of print_tree_meanings.
  nodes.push_back(node);
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr) collect(c->child, nodes);
}

// The dictionary step for one node: the entry read and cached, its features set.
void look_up(ParseNode *node) {
  // The node is passed along so that its features can be set; a word without an entry leaves the
  // cache as it was.
  DictEntry *e = lookup_word_dic(node->EPRED, node->POS, node);
  if (e != nullptr) cache_meaning_entry(node->EPRED, node->POS, e);
}

// Only the first cell's text is replaced; further cells of a frame stay linked behind it.
void set_meaning(ParseNode *node, const char *text) {
  if (node->PRED == nullptr) node->PRED = new_pred_cell("");
  copy_field(node->PRED->text, text);
}

// The meaning of one node by its part of speech; "" when it has no choice.
std::string choose(ParseNode *node) {
  // Starts empty, so an empty first byte after a chooser ran means it found nothing and the plain
  // cached meaning is asked for.
  char out[kTextPairSize] = "";
  switch (node->POS) {
    case sym::VERB:
      // The verb chooser also reports success, so the fallback runs on a refusal as well as on an
      // empty text.
      if (!choose_verb_meaning(node, out, sizeof out) || out[0] == '\0') cached_verb_meaning(node, out, sizeof out);
      break;
    case sym::ADJ:
      choose_adjective_meaning(node, 0, out, sizeof out);
      if (out[0] == '\0') cached_adjective_meaning(node, out, sizeof out);
      break;
    case sym::ADV:
      choose_adverb_meaning(node, 0, out, sizeof out);
      if (out[0] == '\0') cached_meaning_text(node->EPRED, sym::ADV, out, sizeof out);
      break;
    case sym::PRON:
      choose_pronoun_meaning(node, 0, out, sizeof out);
      if (out[0] == '\0') cached_meaning_text(node->EPRED, sym::PRON, out, sizeof out);
      break;
    default:
      // Nouns end here too, but their meaning is set earlier and kept; any other part of speech,
      // such as an unframed conjunction, has its text replaced by this empty one.
      return "";
  }
  return out;
}

// `by` runs parallel to `order`, so the node's place is found by comparing pointers. A node
// missing from `order` is printed without a reason.
void print_node(const ParseNode *node, int depth, const std::vector<std::string> &by, const std::vector<ParseNode *> &order,
                std::FILE *out) {
  std::size_t at = 0;
  while (at < order.size() && order[at] != node) ++at;
  std::string fword;  // a clause's connective or a phrase's preposition
  if (node->FWORD != nullptr) {
    fword = " /";
    fword += utf8(node->FWORD->text);
  }
  // The width argument pads an empty string to two blanks per level, and "-" stands for no
  // relation, both as read_english_tree takes them.
  std::fprintf(out, "%*s%s %s %s: %s%s%s\n", depth * 2, "", node->FUNC == sym::EMPTY_RELATION ? "-" : symbol_name(node->FUNC),
               symbol_name(node->POS), node->EPRED, utf8(node->PRED != nullptr ? node->PRED->text : "").c_str(),
               fword.c_str(), at < by.size() ? by[at].c_str() : "");
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr) print_node(c->child, depth + 1, by, order, out);
}

// "  [record HEAD, condition C]" for the match that chose a meaning.
std::string chosen_by(const TextPair *m) {
  // A null match means the meaning did not come from a frame record, so nothing is added to the
  // line.
  if (m == nullptr || m->record == nullptr) return "";
  const char *condition = m->record->first[m->condition];
  // Appended piece by piece: GCC 12 at -O3 warns falsely on string sums here.
  std::string text = "  [record ";
  text += utf8(m->record->head);
  text += ", condition ";
  text += utf8(condition);
  // For "~" the operand is shown as well: the second text of the same group or, if that is null or
  // empty, the first text of the next group. With condition 2 and an empty second[2], first[3] is
  // printed; the last group has no next one and gives an empty text.
  if (condition != nullptr && std::strcmp(condition, "~") == 0) {
    text += ' ';
    text += utf8(m->record->second[m->condition] != nullptr && m->record->second[m->condition][0] != '\0'
                     ? m->record->second[m->condition]
                     : m->condition + 1 < kFrameGroups ? m->record->first[m->condition + 1] : "");
  }
  text += ']';
  return text;
}

int run_title(const std::string &title) {
  ParseNode *node = new_parse_node();
  // Set before the translation and read again after it: a value from kPieceOutputBase up then
  // tells that the result lies in an output slot and not in PRED.
  node->start = -1;
  prnoun_count = 0;
  // Strictly less, because the terminator needs a byte too: a title of exactly the field's size
  // takes the other branch.
  if (title.size() < sizeof node->DICT) {
    copy_field(node->DICT, title.c_str());
  } else {  // longer than a word: the placeholder holds it, as the part's preparation would
    copy_field(prnoun_texts[0], title.c_str());
    copy_field(node->DICT, "VOF_PRNOUN0");
    prnoun_count = 1;
  }
  translate_noun_by_words(node);
  const char *text = node->PRED != nullptr ? node->PRED->text : "";
  // The slot is the distance from the base: start == kPieceOutputBase + 2 reads note_outputs[2],
  // provided output_slots is at least 3. Otherwise the PRED text stands.
  if (node->start >= kPieceOutputBase && segment_pieces.note_outputs != nullptr &&
      node->start - kPieceOutputBase < segment_pieces.output_slots)
    text = segment_pieces.note_outputs[node->start - kPieceOutputBase];
  std::printf("%s\n", utf8(text).c_str());
  // The count is global, so it is cleared to keep this title's placeholder from counting in later
  // work.
  prnoun_count = 0;
  return 0;
}

}  // namespace

ParseNode *read_english_tree(std::FILE *in, std::string &error) {
  // Each entry is the parent of the one after it, so the back is the only node that can take a
  // child one level deeper.
  std::vector<std::pair<int, ParseNode *>> open;  // (depth, node) of the path to the last node
  ParseNode *root = nullptr;
  char line[1024];
  int number = 0, position = 0;
  while (std::fgets(line, sizeof line, in) != nullptr) {
    // Counted before blank and '#' lines are skipped, so that the number in a message matches the
    // line in the file.
    ++number;
    std::string text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    std::size_t indent = text.find_first_not_of(' ');
    if (indent == std::string::npos || text[indent] == '#') continue;
    std::istringstream fields(text.substr(indent));
    std::string rel, pos, word, feature;
    // The comma operator stores the message and then yields nullptr as the result. Nodes already
    // built stay in the pool for the caller to release.
    if (!(fields >> rel >> pos >> word)) return error = "line " + std::to_string(number) + ": needs RELATION POS WORD", nullptr;
    int rel_code = rel == "-" ? sym::EMPTY_RELATION : symbol_code(rel.c_str());
    int pos_code = symbol_code(pos.c_str());
    if (!is_relation_code(rel_code)) return error = "line " + std::to_string(number) + ": unknown relation " + rel, nullptr;
    if (!is_category_code(pos_code)) return error = "line " + std::to_string(number) + ": unknown part of speech " + pos, nullptr;
    if (word.size() >= kEpredSize) return error = "line " + std::to_string(number) + ": word too long", nullptr;
    ParseNode *node = new_parse_node();
    set_epred(node, word.c_str());
    copy_field(node->DICT, word.c_str());
    // CAT starts as the part of speech; a category name among the features below replaces CAT
    // alone.
    node->POS = node->CAT = pos_code;
    // Counts nodes, not lines: the root is 0, whatever comments stand before it.
    node->DINDEX = position++;
    // The English word stands in as the meaning until a choice or a lookup replaces it.
    node->PRED = new_pred_cell(word.c_str());
    while (fields >> feature) {
      if (feature.rfind("fw:", 0) == 0) {  // the English function word (a preposition or conjunction)
        // The text after the three-character prefix: "fw:in" gives "in". Both fields point to the
        // same cell.
        node->FWORD = node->EFWORD = new_fword_cell(feature.c_str() + 3);
        continue;
      }
      int code = symbol_code(feature.c_str());
      if (is_category_code(code)) {  // a phrase category after the part of speech
        node->CAT = code;
        continue;
      }
      if (!is_indic_code(code)) return error = "line " + std::to_string(number) + ": unknown feature " + feature, nullptr;
      // Bits are numbered from the first indicator code, so kIndicFirst itself is bit 0.
      node->INDIC.set(code - kIndicFirst, true);
    }
    // Siblings and deeper nodes are closed first. After depths 0, 1, 2 a line with two blanks has
    // depth 1: the nodes at 2 and 1 are popped and it hangs on the root. A jump from depth 1 to 3
    // pops nothing and is refused, since 3 is not 1 + 1. A second line at depth 0 empties the path
    // and is refused too.
    int depth = static_cast<int>(indent / 2);
    while (!open.empty() && open.back().first >= depth) open.pop_back();
    if (root == nullptr) {
      if (depth != 0) return error = "line " + std::to_string(number) + ": the first node is the root", nullptr;
      root = node;
      // The root has no parent to be attached to, so its relation is stored directly.
      node->FUNC = rel_code;
    } else if (open.empty() || depth != open.back().first + 1) {
      return error = "line " + std::to_string(number) + ": indented one level below a node, please", nullptr;
    } else {
      attach_child(open.back().second, rel_code, node);
    }
    open.emplace_back(depth, node);
  }
  if (root == nullptr) error = "the tree has no node";
  return root;
}

// The word-specific choices, as the post-parse adjustment makes them: every
// verb without PSIMOD, every coordination, every clause with a conjunction;
// their trace lines go to `out`.
void make_word_choices(ParseNode *root, std::FILE *out) {
  std::vector<ParseNode *> nodes;
  collect(root, nodes);
  // The trace switch and file are engine globals; they are borrowed for the loop and put back for
  // whatever runs next.
  int saved_on = transfer_trace_on;
  std::FILE *saved_file = transfer_trace_file;
  transfer_trace_on = 1;
  transfer_trace_file = out;
  for (ParseNode *n : nodes) {
    // Separate from the tests below, so a verb that heads an adverbial clause with a connective
    // gets both choices.
    if (n->POS == sym::VERB && !test_indic(n, sym::PSIMOD)) choose_word_translation(n);
    if (n->POS == sym::CONJ) choose_conj_translation(n, 0);
    else if (n->FWORD != nullptr && (n->FUNC == sym::ADVCL || n->CAT == sym::SUBCL)) choose_conj_translation(n, 1);
  }
  transfer_trace_on = saved_on;
  transfer_trace_file = saved_file;
}

// The frame a choice gave the node: its cells, a slot as NAME=word.
std::string frame_text(const ParseNode *node) {
  // A cell "a" whose slot is the node "dog", followed by a plain cell "b", gives "a=dog b".
  std::string text;
  for (const PredCell *c = node->PRED; c != nullptr; c = c->next) {
    if (!text.empty()) text += ' ';
    text += utf8(c->text);
    if (c->slot != nullptr) {
      text += '=';
      text += c->slot->EPRED;
    }
  }
  return text;
}

void print_tree_meanings(ParseNode *root, std::FILE *out) {
  make_word_choices(root, out);
  std::vector<ParseNode *> nodes;
  collect(root, nodes);
  std::vector<bool> framed(nodes.size());  // given a frame by a choice, before any lookup
  for (std::size_t i = 0; i < nodes.size(); ++i) framed[i] = nodes[i]->meaning_mark == -1;
  // All entries are cached before the first meaning is chosen, whatever the order of the nodes.
  for (ParseNode *n : nodes) look_up(n);
  std::vector<std::string> by(nodes.size());
  for (ParseNode *n : nodes) {
    if (n->POS != sym::NOUN) continue;
    char text[kTextPairSize];
    cached_meaning_text(n->EPRED, sym::NOUN, text, sizeof text);
    set_meaning(n, text);
  }
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (framed[i]) {  // a choice gave it a frame: shown as it is
      by[i] = "  [frame " + frame_text(nodes[i]) + "]";
      continue;
    }
    // Cleared for each node; otherwise one that fell back to the cached meaning would show the
    // record of an earlier node.
    last_chosen_meaning = nullptr;
    std::string meaning = choose(nodes[i]);
    if (nodes[i]->POS == sym::NOUN) continue;
    set_meaning(nodes[i], meaning.c_str());
    by[i] = chosen_by(last_chosen_meaning);
  }
  print_node(root, 0, by, nodes, out);
}

// A repeated option overrides the earlier one, and an option's value is taken as it stands, even
// if it begins with "--".
int run_meanings(const std::vector<std::string> &args) {
  std::string root = default_data_root(), tree_file, title;
  bool has_title = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a != "--data" && a != "--tree" && a != "--title") return usage("unknown argument '" + a + "' of meanings");
    if (i + 1 >= args.size()) return usage(a + " needs a value");
    (a == "--data" ? root : a == "--tree" ? tree_file : title) = args[++i];
    has_title = has_title || a == "--title";
  }
  // True when both or neither are given. With both, empty() is false and !has_title is false, so
  // they are equal and usage is printed; with --tree alone, false differs from true and the
  // command goes on. The flag lets an empty title count as given.
  if (tree_file.empty() == !has_title) return usage("meanings takes one of --tree FILE and --title TEXT");
  if (init_engine(root.c_str()) != 0) {
    std::fputs(init_failure.message.c_str(), stderr);
    return init_failure.exit_code;
  }
  reset_sentence_caches();
  if (has_title) {
    std::string ksc, error;
    // The title must be in the engine's encoding before run_title measures its bytes and copies
    // them into the node.
    if (!utf8_to_ksc(title, ksc, error)) return usage("'" + title + "': " + error);
    int code = run_title(ksc);
    release_sent_pool();
    return code;
  }
  std::FILE *in = std::fopen(tree_file.c_str(), "r");
  if (in == nullptr) {
    std::fprintf(stderr, "vorlam: cannot read %s\n", tree_file.c_str());
    return 1;
  }
  std::string error;
  ParseNode *tree = read_english_tree(in, error);
  std::fclose(in);
  if (tree == nullptr) {
    std::fprintf(stderr, "vorlam: %s: %s\n", tree_file.c_str(), error.c_str());
    // A failed read may have left nodes in the pool, so it is released on this path as well.
    release_sent_pool();
    return 1;
  }
  print_tree_meanings(tree, stdout);
  release_sent_pool();
  return 0;
}

}  // namespace vorlam_cli
