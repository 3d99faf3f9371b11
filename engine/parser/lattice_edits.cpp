// Deleting and inserting lattice words while every held position follows,
// the comma points and coordinator markers, and the rewrite log.
#include <cstring>

#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/preparse.h"
#include "engine/parser/spans.h"

namespace vorlam {

// Removes and adds single words in the lattice while the positions kept elsewhere go on naming the
// same words. An edit closes or opens the gap in word_lattice, renumbers the leaves that moved,
// shifts the division points, coordinator markers and cut points, and passes the position on to
// the spans. These tables are shared state of one sentence: reset_division_state empties them, and
// the two collect functions fill the points and markers from the lattice as it stands. After that,
// a word added or removed without delete_lattice_word or insert_lattice_word would leave the held
// positions stale.
DivisionPoint division_points[kDivisionPointSlots];
int division_point_count = 0;
DivisionMarker *division_markers = nullptr;
int cut_points[kCutPointSlots];
int cut_point_count = 0;
RewriteLogEntry rewrite_log[kRewriteLogSlots];
int rewrite_log_count = 0;
int rewrite_log_dropped = 0;

void reset_division_state() {
  std::memset(division_points, 0, sizeof division_points);
  division_point_count = 0;
  // The marker cells come from the sentence pool, so dropping the head is enough; nothing is freed
  // here.
  division_markers = nullptr;
  std::memset(cut_points, 0, sizeof cut_points);
  cut_point_count = 0;
  rewrite_log_count = 0;
  rewrite_log_dropped = 0;
}

void log_rewrite(const char *words, const char *result, const char *reason) {
  if (rewrite_log_count >= kRewriteLogSlots) {  // counted, so the loss shows
    rewrite_log_dropped++;
    return;
  }
  RewriteLogEntry &e = rewrite_log[rewrite_log_count++];
  copy_field(e.words, words != nullptr ? words : "");
  copy_field(e.result, result != nullptr ? result : "");
  copy_field(e.reason, reason != nullptr ? reason : "");
}

// Gives "" for a position outside the lattice or without a leaf, so callers may compare the word
// at q + 3 without a bounds check of their own.
const char *word_at(int p) {
  if (p < 0 || p >= lattice_size || p >= kLatticeSlots || word_lattice[p] == nullptr ||
      word_lattice[p]->leaf == nullptr)
    return "";
  return word_lattice[p]->leaf->DICT;
}

int is_comma_at(int p) { return std::strcmp(word_at(p), ",") == 0; }

// Joins the words with single blanks and stops before the first that does not fit whole: with size
// 8, "save file" gives "save" and returns 0, because 4 + 5 + 1 exceeds 8. An end past the lattice
// is clipped and still returns 1.
int span_text(int start, int end, char *out, int size) {
  if (out == nullptr || size < 1) return 0;
  out[0] = '\0';
  int whole = 1;
  std::size_t used = 0;
  for (int p = start < 0 ? 0 : start; p <= end && p < lattice_size; p++) {
    const char *w = word_at(p);
    std::size_t need = std::strlen(w) + (used > 0 ? 1 : 0);
    if (used + need + 1 > static_cast<std::size_t>(size)) {  // the next word does not fit whole
      whole = 0;
      break;
    }
    if (used > 0) out[used++] = ' ';
    std::memcpy(out + used, w, std::strlen(w) + 1);
    used += std::strlen(w);
  }
  return whole;
}

// Every leaf at position p, and its chain, gets p as its word position.
static void renumber_position(int p) {
  for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next)
    for (ParseNode *leaf = c->leaf; leaf != nullptr; leaf = leaf->next) leaf->DINDEX = p;
}

// Held positions from `from` on move by `by` (+1 or -1).
static void shift_held_positions(int from, int by) {
  // A deleted point is passed over and keeps its old position, as it no longer follows a word.
  for (int i = 0; i < division_point_count; i++)
    if (division_points[i].position >= from && !division_points[i].deleted) division_points[i].position += by;
  for (DivisionMarker *m = division_markers; m != nullptr; m = m->next) {
    if (m->position >= from) m->position += by;
    if (m->marker_position >= from) m->marker_position += by;
  }
  for (int i = 0; i < cut_point_count; i++)
    if (cut_points[i] >= from) cut_points[i] += by;
}

int delete_lattice_word(int p, const char *reason) {
  if (p < 0 || p >= lattice_size || p >= kLatticeSlots) return 0;
  // Logged before the words move up, since afterwards word_at(p) is the following word.
  log_rewrite(word_at(p), "(deleted)", reason);
  for (int q = p; q + 1 < lattice_size; q++) {
    word_lattice[q] = word_lattice[q + 1];
    renumber_position(q);
  }
  lattice_size--;
  word_lattice[lattice_size] = nullptr;
  // Must run before the shift below, which tells dead points by the deleted flag.
  for (int i = 0; i < division_point_count; i++)
    if (division_points[i].position == p && !division_points[i].deleted) {
      division_points[i].active = 0;
      division_points[i].deleted = 1;
    }
  for (DivisionMarker *m = division_markers; m != nullptr; m = m->next) {
    if (m->position != p) continue;  // the coordinator itself is gone: so is its marker
    (m->prev != nullptr ? m->prev->next : division_markers) = m->next;
    if (m->next != nullptr) m->next->prev = m->prev;
  }
  // Starts after p: when word 3 goes, a point at 5 moves to 4, while a cut point at 3 stays and
  // now names the word that followed.
  shift_held_positions(p + 1, -1);
  spans_follow_deletion(p);
  return 1;
}

WordCandidate *make_word_candidate(int p, int category, const char *word) {
  if (word == nullptr || word[0] == '\0') return nullptr;
  WordRec *w = tokenize_for_lookup(word);
  if (w == nullptr || w->readings == nullptr) return nullptr;
  // When no reading has the category asked for, the first reading stands in, but the leaf is still
  // made with that category.
  const RootNode *reading = w->readings;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next)
    if (category_of_pos(r->pos) == category) {
      reading = r;
      break;
    }
  ParseNode *leaf = make_leaf_node(category, reading, w->text);
  accept_lattice_leaf(p, category, w->readings->next == nullptr, leaf, w, reading);
  if (const ParseNode *earlier = find_leaf_by_word(0, category, w->text)) {
    leaf = copy_parse_tree(earlier);  // a copy of its own: the two positions never share a leaf
  } else {
    leaf->user_mark = lookup_leaf_dictionary(p, leaf);
  }
  leaf->DINDEX = p;
  WordCandidate *c = sent_new<WordCandidate>();
  init_word_candidate(c);
  c->category = category;
  // Equal to kFirstMarkCode, so the field is read as a mark code and not as an index of
  // mark_lists.
  c->mark = 200;
  c->prob = leaf->PROB;
  c->leaf = leaf;
  return c;
}

int insert_lattice_word(int p, const char *word, int category, const char *reason) {
  if (lattice_size >= kLatticeSlots || p < 0 || p > lattice_size) return 0;
  // Made before anything moves, so an unknown word returns 0 with the lattice positions unchanged.
  WordCandidate *c = make_word_candidate(p, category, word);
  if (c == nullptr) return 0;
  // Runs from the end down so that no slot is overwritten before it is copied; the size check
  // above keeps the first write inside the array.
  for (int q = lattice_size; q > p; q--) {
    word_lattice[q] = word_lattice[q - 1];
    renumber_position(q);
  }
  word_lattice[p] = c;
  lattice_size++;
  // Starts at p itself, because the word that stood there is now at p + 1 and its point or marker
  // must go with it.
  shift_held_positions(p, +1);
  spans_follow_insertion(p);
  log_rewrite("(inserted)", c->leaf->DICT, reason);
  return 1;
}

void collect_comma_points() {
  std::memset(division_points, 0, sizeof division_points);
  division_point_count = 0;
  // Points are stored in ascending position; once the table is full, later commas get none.
  for (int p = 0; p < lattice_size && division_point_count < kDivisionPointSlots; p++)
    if (lattice_has_feature(p, 229) && std::strcmp(word_at(p), ",") == 0)
      division_points[division_point_count++] = {p, 1, 0};
}

// Builds the list afresh in position order, linked both ways so that delete_lattice_word can
// unlink a marker in place.
void collect_coordinator_markers() {
  division_markers = nullptr;
  DivisionMarker *last = nullptr;
  for (int p = 0; p < lattice_size; p++) {
    if (!lattice_has_feature(p, 214)) continue;
    DivisionMarker *m = sent_new<DivisionMarker>();
    *m = {p, kMarkerUnset, -1, last, nullptr, 1};
    (last != nullptr ? last->next : division_markers) = m;
    last = m;
  }
}

}  // namespace vorlam
