// The transferred tree as generation reads it: accessors that give the
// treenode's fields the names generation uses, and the small tree queries
// that transfer and every generation step call.
//
// A query walks parent links only; a node that names itself among its
// children is never followed into.
#pragma once

#include <cstdio>
#include <string>

#include "engine/core/kstruct.h"
#include "engine/core/treenode.h"

namespace vorlam {

// The sentence root being generated; the roots of one input are chained
// through `next`.
extern treenode *sentence_list;

extern int gen_trace_on;  // generation traces: debug switch 26, set by the kgen step
// A working-form text as the generation trace writes it: in KS C 5601.
std::string trace_text(const char *working);

// Stream of the generation trace (the core's stream, else standard error).
inline std::FILE *gen_trace_file() { return generation_trace != nullptr ? generation_trace : stderr; }

// ---- field accessors ----
// Text fields come back as arrays, so that copy_field and format_field know
// their sizes.
inline auto kword(treenode *n) -> decltype((n->key)) { return n->key; }            // the Korean word
inline auto fword(treenode *n) -> decltype((n->particle)) { return n->particle; }  // particle or ending
inline auto copula(treenode *n) -> decltype((n->cp)) { return n->cp; }
inline auto surface(treenode *n) -> decltype((n->dict)) { return n->dict; }        // English surface word
inline auto eword(treenode *n) -> decltype((n->etext)) { return n->etext; }        // English word that introduced it
inline auto complementizer(treenode *n) -> decltype((n->complz)) { return n->complz; }
inline const char *kword(const treenode *n) { return n->key; }
inline const char *fword(const treenode *n) { return n->particle; }
inline const char *copula(const treenode *n) { return n->cp; }
inline const char *surface(const treenode *n) { return n->dict; }
inline const char *eword(const treenode *n) { return n->etext; }
inline const char *complementizer(const treenode *n) { return n->complz; }
inline int &cat(treenode *n) { return n->CAT; }
inline int &cat2(treenode *n) { return n->ALTPOS; }
inline int &pos(treenode *n) { return n->POS; }
inline int &note(treenode *n) { return n->index; }      // index into the placeholder texts, -1 for none
inline int &position(treenode *n) { return n->DINDEX; }  // English word position
inline int cat(const treenode *n) { return n->CAT; }
inline int cat2(const treenode *n) { return n->ALTPOS; }
inline int pos(const treenode *n) { return n->POS; }
inline int note(const treenode *n) { return n->index; }
inline int position(const treenode *n) { return n->DINDEX; }
inline MorphRec *&morphs(treenode *n) { return n->morphs[0]; }
inline const MorphRec *morphs(const treenode *n) { return n->morphs[0]; }
inline treenode *first_child(const treenode *n) { return n->child; }

// ---- queries ----

// 1 when the category belongs to the class: NP takes NOUN, PRON, NP; VP takes
// VERB, ADJ, VP, SENT, INFCL, SUBCL; any other class only itself.
int match_category(int category, int class_code);
// The nearest proper ancestor that is a verb: ALTPOS VERB, or POS VERB with
// an English head word and a relation other than ADJUNCT. Null when none.
treenode *get_main_verb(treenode *node);
// The nearest proper ancestor whose ALTPOS is VERB or whose POS is VERB or
// ADJ. With `stop` non-zero the search gives up at the first ancestor that is
// no predicate and hangs in by CMODS. Null when none.
treenode *get_main_predicate(treenode *node, int stop);
// The verb (or, with adjectives, the adjective) that governs the node: above
// the wordless nodes, or for a clause list (POS CS) the first verb among the
// siblings after the first and before the node. Null when none.
treenode *find_governing_verb(treenode *node, int with_adjectives);
// The first child whose Korean word equals `word` (working form); null when none.
treenode *find_child_by_kword(treenode *node, const char *word);

// ---- the reader ----

// "you" or "your" as the plain reader that software text addresses: the
// word alone, with nothing of its own that singles him out ("only you",
// "you too", a word hung under it).
bool is_reader(const treenode *node);
// A clause whose subject was the reader and went unsaid (버튼을 클릭하면,
// not 사용자가 버튼을 클릭하시면): its head has no subject child and
// carries SECOND, so that what is chosen by the person of the subject (the reading
// of a modal, the place of a clause before the main subject) still sees him.
bool reader_subject_unsaid(const treenode *node);

}  // namespace vorlam
