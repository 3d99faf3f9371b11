// Putting the pieces that a part's preparation took out back onto the nodes
// of its sentence tree: at-marked words, tag pieces and explanations.
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/parse_node.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/parser/pattern.h"
#include "engine/driver/pretran.h"
#include "engine/driver/segment.h"

namespace vorlam {

namespace {

// The word a long-word placeholder stands for; any other text is itself.
std::string stored_word(const std::string &text) {
  int slot = prnoun_slot(text.c_str());
  if (slot >= 0 && slot < prnoun_count && slot < kPrnounSlots) return prnoun_texts[slot];
  return text;
}

std::string with_first_letter(const char *word, bool upper) {
  std::string s = word;
  if (!s.empty()) {
    char &c = s[0];
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// Whether `node` is the node of `word`, in the order of the tests a head
// word goes through.
int node_has_word(const ParseNode *node, int after, const char *word) {
  const char *dict = node->DICT;
  if (std::strcmp(dict, word) == 0) return 1;
  if (test_indic(node, sym::PSIMOD) && node->multiword != nullptr)
    for (const std::string &w : pattern_element_texts(node->multiword))
      if (w == word) return 1;
  bool prnoun = test_indic(node, sym::PRNOUN);
  if (prnoun && word[0] >= 'a' && word[0] <= 'z' && with_first_letter(word, true) == dict) return 1;
  if (prnoun && dict[0] != '\0') {
    std::vector<std::string> words = pattern_element_texts(dict);
    if (title_like_segment) {
      if (words.size() == 1 && stored_word(words[0]) == word) return 1;
    } else {
      for (const std::string &w : words)
        if (stored_word(w) == word) return 1;
    }
    const PatternElement *last = compile_pattern(dict, 0);
    while (last->next != nullptr) last = last->next;
    if (truncated_tail_match(dict, word, last)) return 1;
  }
  if ((!prnoun || dict[0] == '\0') && node->EFWORD != nullptr && std::strcmp(node->EFWORD->text, word) == 0)
    return 1;
  if (node->DINDEX == 0 && after < 0 && dict[0] != '\0') {
    bool upper = !(word[0] >= 'A' && word[0] <= 'Z');
    if (with_first_letter(word, upper) == dict) return 1;
  }
  return 0;
}

int carries_output(const ParseNode *node) { return node->start >= kAttachedOutputBase ? 1 : 0; }

// The index of the attached output the node carries; -1 for none (or an
// index outside the table).
int carried_output(const ParseNode *node) {
  int j = node->start - kAttachedOutputBase;
  return j >= 0 && j < kNoteOutputSlots && note_outputs[j] != nullptr ? j : -1;
}

// tag < 0: a head-word search; else the search for tag piece `tag`.
ParseNode *search(int after, const char *word, ParseNode *node, int tag) {
  for (ParseNode *n = node; n != nullptr; n = n->next) {  // the node, its children, then its node list
    bool open_to_tag = tag < 0 || !carries_output(n) || tag_texts[tag][0] == '/';
    if (n->DINDEX > after && open_to_tag && node_has_word(n, after, word)) return n;
    for (AttrsCell *cell = n->ATTRS; cell != nullptr; cell = cell->next)
      if (ParseNode *found = search(after, word, cell->child, tag)) return found;
  }
  return nullptr;
}

// The text a tag is put around: what the node already carries of the tags,
// else its first PRED text (a long-word placeholder read as its word).
std::string node_text(const ParseNode *node) {
  int j = carried_output(node);
  if (j >= kMaxExplanations) return note_outputs[j];
  if (node->PRED != nullptr) return stored_word(node->PRED->text);
  return stored_word(node->DICT);
}

// Stores a tag result on the node. Returns 0 when there is no room: the
// node carries an explanation, or the piece has no output slot.
int store_tag_output(int k, ParseNode *node, const std::string &result) {
  if (carries_output(node)) {
    int j = carried_output(node);
    if (j < kMaxExplanations) return 0;
    note_outputs[j] = sent_copy_text(result.c_str());
    return 1;
  }
  if (k >= kPlaceableTags) return 0;
  note_outputs[kMaxExplanations + k] = sent_copy_text(result.c_str());
  node->start = kAttachedOutputBase + kMaxExplanations + k;
  return 1;
}

void mark_tag_placed(int k) {
  copy_field(tag_words[k], kVofZun);
  tag_placed[k] = 1;
}

// An anchor "(text)" that is the text of an explanation: the tag goes around
// that explanation's output. Returns 1 when it did.
int tag_explanation(int k, const char *anchor) {
  if (anchor[0] != '(') return 0;
  char inner[kRecordedWordSize];
  copy_field(inner, anchor);
  paren_contents(inner);
  for (int j = 0; j < note_count; ++j) {
    if (std::strcmp(inner, note_texts[j]) != 0 || note_outputs[j] == nullptr) continue;
    note_outputs[j] = sent_copy_text(wrap_tag_text(k, note_outputs[j]).c_str());
    return 1;
  }
  return 0;
}

// 1 when the node's clause, that of the nearest verb at or above it, heads
// the sentence.
int in_main_clause(const ParseNode *node) {
  const ParseNode *verb = node;
  while (verb != nullptr && verb->POS != sym::VERB) verb = verb->PARENT;
  return verb != nullptr && verb->PARENT == nullptr ? 1 : 0;
}

}  // namespace

std::string wrap_tag_text(int k, const std::string &text) {
  std::string tag = tag_texts[k];
  return tag[0] == '/' ? text + " <" + tag + ">" : "<" + tag + "> " + text;
}

int prnoun_slot(const char *text) {
  if (!has_prefix(text, kPrnounPrefix)) return -1;
  const char *digits = text + sizeof kPrnounPrefix - 1;
  if (*digits == '\0' || std::strlen(digits) > 3) return -1;
  int slot = 0;
  for (const char *p = digits; *p; ++p) {
    if (*p < '0' || *p > '9') return -1;
    slot = slot * 10 + (*p - '0');
  }
  return slot;
}

ParseNode *find_head_word_node(int after, const char *word, ParseNode *node) {
  if (word == nullptr || word[0] == '\0') return nullptr;
  return search(after, word, node, -1);
}

ParseNode *find_tag_node(int k, int after, const char *word, ParseNode *node) {
  if (word == nullptr || word[0] == '\0' || k < 0 || k >= tag_count) return nullptr;
  return search(after, word, node, k);
}

void mark_at_words(ParseNode *root) {
  int after = -1;
  for (int k = 0; k < at_word_count; ++k) {
    ParseNode *node = find_head_word_node(after, at_words[k], root);
    if (node == nullptr) continue;
    after = node->DINDEX;
    if (node->PRED != nullptr) str_append(node->PRED->text, "@");
  }
}

void place_explanations(ParseNode *root) {
  int after = -1;
  for (int k = note_done; k < note_count; ++k) {
    if (std::strstr(segment_input, note_words[k]) == nullptr) continue;
    ++note_done;
    if (std::strcmp(note_words[k], kVofZun) == 0) continue;
    ParseNode *node = find_head_word_node(after, note_words[k], root);
    if (node == nullptr) {
      copy_field(note_words[k], kNotFoundZun);  // put back at the end
      continue;
    }
    // A command or a statement in parentheses after a word of the main
    // clause comments on the whole clause: glued to the word it would read
    // as the word's own text (버튼(또는 Enter 키를 누르십시오)을), so it
    // goes to the end of the sentence.
    if (note_clauses[k] && in_main_clause(node)) {
      copy_field(note_words[k], kNotFoundZun);
      continue;
    }
    after = node->DINDEX;
    int j = carried_output(node);
    if (j >= 0) {
      note_outputs[j] = sent_copy_text((std::string(note_outputs[j]) + " " + note_outputs[k]).c_str());
    } else {
      node->start = kAttachedOutputBase + k;
    }
    note_placed[k] = 1;
    // The placeholder stands for the explanation, which follows the node's word.
    if (has_prefix(note_words[k], "ZUN") && node->PRED != nullptr) copy_field(node->PRED->text, " ");
  }
}

void place_tags(ParseNode *root) {
  int after = -1;
  std::string previous_anchor;
  ParseNode *pending_node = nullptr;  // an opening tag waiting for its closing one
  int pending = -1;
  for (int k = 0; k < tag_count; ++k) {
    if (tag_placed[k]) continue;
    std::string anchor = tag_words[k];
    if (anchor == kVofZun || anchor == kZunVof) continue;
    bool closing = tag_texts[k][0] == '/';
    // A closing tag, or a second tag of the same word, may sit on the node just found.
    int from = closing || anchor == previous_anchor ? after - 1 : after;
    previous_anchor = anchor;
    ParseNode *node = find_tag_node(k, from, anchor.c_str(), root);
    if (node == nullptr) {
      if (!column_mode) copy_field(tag_words[k], kNotFoundVof);
      continue;
    }
    after = node->DINDEX;
    bool placed = false;
    if (tag_explanation(k, anchor.c_str())) {
      placed = true;
    } else if (closing) {
      std::string text = node_text(node);
      bool closed = !text.empty() && text.back() == '>';
      if (!closed && pending >= 0) {
        std::string result = wrap_tag_text(k, std::string("<").append(tag_texts[pending]) + "> " + text);
        if (store_tag_output(k, node, result)) {
          mark_tag_placed(pending);
          pending = -1;
          placed = true;
        }
      } else if (!closed) {
        placed = store_tag_output(k, node, wrap_tag_text(k, text));
      }
    } else if (is_one_of_codes(node->CAT, sym::NOUN, sym::PRON, sym::ADJ)) {
      placed = store_tag_output(k, node, wrap_tag_text(k, node_text(node)));
    } else {
      // A new pending tag: the one waiting goes onto its own node first.
      if (pending >= 0 && store_tag_output(pending, pending_node, wrap_tag_text(pending, node_text(pending_node))))
        mark_tag_placed(pending);
      pending = k;
      pending_node = node;
      continue;
    }
    if (placed) mark_tag_placed(k);
    if (placed && column_mode) break;
  }
  if (pending >= 0 && store_tag_output(pending, pending_node, wrap_tag_text(pending, node_text(pending_node))))
    mark_tag_placed(pending);
}

}  // namespace vorlam
