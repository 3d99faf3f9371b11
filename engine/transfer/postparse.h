// The post-parse step: the adjustments of the chosen English tree before
// clause division. One walk settles each node (clause objects, particles of
// phrasal verbs, the Korean meaning of each word head, possessives), then the
// argument relations of each sentence are repaired for Korean, and last every
// prepositional phrase gets its attachment head and the Korean postposition
// or construction that renders its preposition.
//
// Invariant: the step never loses a word of the tree. A node it moves is
// taken out once and put in once; a sentence that leaves the chain of
// sentences hands its chain link on; a new root is written both to
// sentence_trees[0] and to postparse_root. Everything it makes comes from
// the per-sentence pool.
#pragma once

#include <cstdio>
#include <type_traits>

#include "engine/core/parse_node.h"

namespace vorlam {

// ---- traces ----

// Stream of the post-parse trace: the tree after each step, and each
// prepositional phrase's candidates, scores and postposition. Null (the
// default) writes nothing there; the lines then go to the transfer trace
// while transfer_trace_on is set, else nowhere.
extern std::FILE *postparse_trace_file;
void postparse_trace(const char *format, ...) __attribute__((format(printf, 1, 2)));
// The stream postparse_trace writes to now, or null.
std::FILE *postparse_trace_stream();

// ---- tree edits shared by the step ----

// Takes the node out of the tree: out of its parent's ATTRS, or out of the
// chain it belongs to there. A chain head hands its cell to its successor, so
// the rest of the chain stays. The node keeps its subtree; its PARENT and
// chain link are cleared. Returns 1, or 0 when the node was not found under
// its PARENT (or has none).
int take_out_node(ParseNode *node);
// 1 when the node is a child of the parent or a member of a child's chain.
int has_node(const ParseNode *parent, const ParseNode *node);
// Puts `replacement` in the place of the sentence `old` of the chain of
// sentences (postparse_root and its chain): it takes old's chain link, and a
// new first sentence is written to postparse_root and sentence_trees[0].
// Returns 1, or 0 when old is no sentence of the chain (nothing changes).
int replace_sentence(ParseNode *old, ParseNode *replacement);

// ---- the walk over the tree ----

// The first node of the subtree (the node itself, then depth first through
// ATTRS, not through chains) whose EFWORD is "to"; sets postparse_flag when
// one is found. Null for none.
ParseNode *find_to_phrase(ParseNode *node);
// The complementizer or function word of an object clause that was parsed as
// a relative clause, by its verb (think, tell, suggest, say, mean, know,
// wish, expect).
void set_object_clause_marker(ParseNode *node);
// "in order to save", "so as to keep": the set phrase of purpose gives way
// to its infinitive, which becomes the verb's as a plain "to save" is and
// is said as a plain purpose is (저장하려면 after a command). 1 when the
// phrase left the tree.
int purpose_idiom_as_infinitive(ParseNode *node);
// Removes a MODS particle "on", "up", "over" or "in" of a phrasal verb from
// its parent. 1 when removed.
int drop_particle_mods(ParseNode *node);
// "please" before an imperative ("Please open the file"): the polite
// imperative ending (여십시오) is the request, so the word has none of its
// own there. 1 when it left the tree, else 0 (nothing changed).
int drop_please_of_imperative(ParseNode *node);
// "If the file is open, then close it": "then" after an opening condition or
// time clause only marks where the main clause starts; the clause's own
// ending (닫으려면, 열려 있으면, 열리면) carries it, and 그리고 or 그런 다음
// there would add a step. The adverb, or the "and" it was read as, leaves
// the tree: 1 when it did, else 0 (nothing changed).
int drop_then_after_condition(ParseNode *node);
// 1 for "mine", "yours", "his", "hers", "theirs", "ours".
int is_possessive_pronoun(const char *word);
// For "of" with a possessive pronoun: the parent's first PRED text gets the
// pronoun's possessive word in front, the phrase leaves the parent, and the
// parent is returned. Any other phrase is returned unchanged.
ParseNode *merge_possessive_of(ParseNode *phrase, ParseNode *parent);
// Takes out the first node of the subtree (the root first, then ATTRS in
// order) at the word position that has a parent. 1 when one was taken out.
int unlink_by_dindex(ParseNode *subtree, int position);

// ---- word meanings ----

// The Korean meaning of a verb, adjective, adverb or conjunction head; an
// adverb that has no Korean counterpart leaves the tree. 0 only for no node.
int adjust_node_meaning(ParseNode *node);
// The Korean meaning of a noun or pronoun: placeholders of long proper nouns,
// idiom slots, "one" and "thing", possessives. Returns 1.
int adjust_nominal_meaning(ParseNode *node);
// The PRED of "one" or "thing" by its modifiers. Returns 1.
int adjust_one_thing(ParseNode *node);
// An idiom whose Korean target is plain text around its slots: each filler
// takes the text after its slot as its postposition, the target's last word
// becomes the predicate (the first PRED cell). 0 when it has no such shape
// (or was spread already).
int spread_flat_idiom_target(ParseNode *node);

constexpr std::size_t kMeaningSize = 256;  // bytes of a meaning text, terminator included

// ---- prepositions ----

constexpr int kMaxPpCandidates = 10;    // attachment heads kept per phrase; a further one is dropped
constexpr int kPpTextSize = 256;        // bytes of a word or postposition text, terminator included

// One attachment head of a prepositional phrase.
struct PpCandidate {
  char word[kPpTextSize];  // the head's lemma, or a stand-in word (BE2, BE3)
  char letter;             // 'n', 'v' or 's'
  ParseNode *node;         // where the head was read
};
static_assert(std::is_trivially_copyable_v<PpCandidate>);

// 1 while a "from" phrase has a "to" phrase as its next sibling that is not
// handled yet.
extern int from_to_pending;

// The letter (pos_letter, engine/parser/adjunct.h) of the node's ALTPOS when
// it has one, else of its POS; 0 for no node.
char node_pos_letter(const ParseNode *node);
// 1 when the text is a Korean construction (neither a Korean word in the
// letter code nor a '/' text), which wraps the phrase in an adjunct node.
int is_adjunct_pattern(const char *text);
// 1 when the first word of a postposition (letter code) begins with a noun
// that Korean writes apart from its object (동안, 앞에서, 때문에), not with a
// particle (에서, 까지).
int postposition_begins_with_noun(const char *postposition);
// The attachment heads of a phrase, nearest first: at most kMaxPpCandidates
// written to out. Returns how many.
int collect_pp_candidates(ParseNode *phrase, const char *preposition, PpCandidate out[kMaxPpCandidates]);
// The pass over one subtree: children first, then the node when it is a
// prepositional phrase. A null node does nothing.
void resolve_pp_tree(ParseNode *node);

// ---- argument relations ----

// Rewrites an "as well as" node as its first conjunct with the second as an
// adjunct (a phrase) or an adverbial clause (a clause). Returns 1 when it
// changes nothing.
int rewrite_as_well_as(ParseNode *node);

}  // namespace vorlam
