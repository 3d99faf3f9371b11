// The transfer steps that give a unit tree its Korean shape: clauses that
// stand as nouns get their ending and dependent noun (complementizers),
// coordinations spread their connective over the conjuncts, object
// complements become embedded predications, linking verbs become copula
// predicates, definite nouns get a demonstrative, numbers get their Korean
// numerals, anaphoric verbs an adverb; then the repairs rework what the word
// choice leaves behind, node by node from the root down.
//
// Every step changes the tree in place and takes new nodes from the
// per-sentence pool; nothing is freed. A step that may put a new node in the
// root's place gives that node the root's links in the chain of sentence
// roots (previous and next) and makes it transfer_root, so no root that
// follows is lost. Korean texts are in the working form.
#pragma once

#include <cstddef>

#include "engine/core/treenode.h"

namespace vorlam {

// ---- complementizers ----

// Gives every verb or adjective clause below (and including) the node the
// complementizer its relation calls for.
void test_and_set_complementizing(treenode *node);
void set_complementizer(treenode *node);
// Breaks every complementizer below the node into the clause's ending and a
// noun-phrase node over the clause; returns the node the walk went on from
// (the new noun-phrase node when the node itself was a root clause).
treenode *transfer_complz(treenode *node);
// The new noun-phrase node over the clause, or the node when it has no
// complementizer.
treenode *break_complementizer(treenode *node);
// The clause with the one-ending complementizer hung under a new "_" noun
// phrase as COMP; returns that node.
treenode *wrap_complementizer_clause(treenode *node);
// Puts `fresh` in the place of the node in the chain of sentence roots when
// the node is a root without parent (previous and next links move), and makes
// it transfer_root when the node was that.
void take_root_place(treenode *node, treenode *fresh);
// Puts `fresh` where the node stood: under the node's parent, with the
// node's relation, or in the chain of sentence roots; the node is left
// without a place.
void take_place(treenode *node, treenode *fresh);

// ---- coordination ----

void transfer_coord_structure(treenode *node);
// 0 not a coordination; 1 its connective has no modifier type in the
// generation dictionary (it becomes an adverb of its own); 2 it has one, or
// the node is a group without a word (the connective goes onto the conjuncts).
int coord_kind(treenode *node);
void coord_transfer(treenode *node);
void nor_negation(treenode *node);
void factor_coordinated_predicates(treenode *node);
// 1 when the conjuncts from `first` on (while they keep its relation) agree in
// auxiliary, NEG, PAST and PERFECT.
int conjuncts_agree(treenode *first);

// ---- object complements ----

void transfer_obj_ocomp_structure(treenode *node);
void restructure_object_complement(treenode *verb);

// ---- copula ----

void transfer_copula_structure(treenode *node);
// "be" whose complement is a coordination of adjectives ("poor but happy")
// becomes that coordination: the adjectives go under it as its conjuncts,
// with their connective endings, and its own word is "_". A negated "be"
// hands its negation to the adjectives it denies: A of "not A but B", each
// of "not A or B" and "not A nor B", else the last. Returns 1 when the node
// changed.
int spread_coordinated_complement(treenode *be);
// spread_coordinated_complement on every node of the tree.
void spread_coordinated_complements(treenode *node);
void make_copula_adjective(treenode *node);
void transfer_copula_negation(treenode *node);
int is_negated_copula(treenode *node);
void copula_negation(treenode *node);
// The negation of a word that ends in 수 있다 is 수 없다.
void ability_negation(treenode *node);
// The object of a verb that holds its own object (번호를 매기다) takes 에.
void held_object_place(treenode *node);

// ---- determiners and verb anaphora ----

// Adds 그 to every definite noun of the tree that repeats a noun said before
// it in the sentence (and is not unique, specific, a name or a number).
void translate_determiner(treenode *node);
// The same for the one noun n of `tree` (the tree searched for the noun it
// repeats, besides the units of the sentence in transfer).
void add_determiner(treenode *n, const treenode *tree);
// 1 when the definite noun n is neither unique, specific, a name nor a number:
// the kind of noun that takes 그 once it refers back.
int takes_definite_determiner(const treenode *n);
// 1 when the English noun is unique by itself or its Korean word is.
int is_unique_noun(const char *english, const char *korean);
int has_proper_noun(const treenode *node);
void transfer_anaphora(treenode *node);
void add_anaphoric_adverb(treenode *verb);
// Marks VANAPR on a "do" that stands for the predicate before it: one with
// no child but its subject and sentence connectives ("..., and he did.").
void mark_pro_verb(treenode *verb);

// ---- numbers ----

// Number classes: 1 digits, 2 digits with a decimal point, 4 number words,
// 8 digits mixed with words (texts only), 0 anything else.
int classify_number_word(const char *word);
int classify_number_text(const char *text);
int has_comma(const char *text);
// The numeral mode the counted noun `head` asks for (1 native attributive,
// 2 Sino-Korean, 4 digits with units, 5 native with the genitive, 0 native);
// *native_forms := 1 when an ordinal may take the native ordinal forms.
int head_word_numeral_mode(const treenode *head, int *native_forms);
// The ordinal of a native numeral, in place: 하나 -> 첫 번째, 둘 -> 두 번째.
// A text that would not fit is left as it is.
void native_numeral_forms(char *text, std::size_t size);
template <std::size_t N> void native_numeral_forms(char (&text)[N]) { native_numeral_forms(text, N); }
int is_empty_particle(const char *fword);
void build_number_expression(treenode *node);
// A noun counted by a cardinal number child takes the number after it, with
// its counter, in its own Korean word, and the child goes: 파일 2개, 사용자
// 세 명; a unit noun takes the digits straight before it (5분). Nothing when
// the noun has no such child or the joined word would not fit.
void join_counted_number(treenode *head);
// join_counted_number on every node of the tree, the lowest first.
void join_counted_numbers(treenode *node);
// Returns 1; 0 for a null node.
int transfer_number_exp(treenode *node);

// ---- repairs ----

void repair_multi_sentence(treenode *node);
// The whole sequence of repairs on the node, then on its children.
void repair_illformed_structure(treenode *node);
void wrap_copula_predicate(treenode *node);
// A noun or pronoun that is a reduced clause's predicate ("If TRUE") gets
// the copula, which carries the clause's connective.
void copula_of_reduced_clause(treenode *node);
void repair_anyone(treenode *node);
void drop_and_before_then(treenode *node);
void raise_passive_agent(treenode *node);
void split_adverb_word(treenode *node);
void split_determiner_word(treenode *node);
void repair_clock_time(treenode *node);
// The new CS root over the fronted and trailing adverbials of transfer_root,
// or the node unchanged.
treenode *front_sentence_adverbials(treenode *node);

// The repairs in place.
void repair_copula_adjective(treenode *node);
void swap_cmods_particle(treenode *node);
void repair_possessive(treenode *node);
void set_default_features(treenode *node);
void repair_word_class(treenode *node);
void pass_any_negation(treenode *node);
// A participle of "use" hung on a non-subject noun of the predicate moves
// to the predicate, and a passive's "by" deed becomes its means; "try",
// "consider", "avoid", "stop", "finish" and "prevent" take a following
// participle as their deed.
void shape_means_clauses(treenode *verb);
// A command to hold a key while (or when) the reader does a deed gives the
// deed the command's place and makes the held key its state; the node that
// stands in the command's place.
treenode *make_deed_while_held(treenode *hold);
// A command or statement that works a tool ("use", "press", "click", a menu
// command chosen) for the deed of its infinitive gives the deed its place
// and hangs under it as the means (-어/-여); the node that stands in the
// tool's place.
treenode *make_deed_by_means(treenode *tool);
// 1 when the verb works a tool on its one object, as make_deed_by_means
// takes it ("click the icon", "press Enter", "use the menu").
int works_a_tool(treenode *verb);
// The ending of a participle clause of means for the verb: 여 after the
// stem 하, 어 else, 고 after a negation.
const char *participle_clause_ending(const treenode *n);
// A key held while the reader does the deed of the clause above ("drag the
// frame while holding down Ctrl") is the deed's state too: the holding
// clause takes 은 상태에서 instead of the span of time 는 동안.
void hold_through_deed(treenode *n);
// The object of a setting whose -도록 clause says what the object is to be
// becomes that clause's subject.
void make_object_subject_of_state(treenode *verb);
void shape_gerund_complement(treenode *verb);
void repair_relation(treenode *node);
void repair_clause_particles(treenode *node);
void set_default_tense(treenode *node);
void repair_genitive_adjective(treenode *node);
// "like this" / "like that": 이렇게 after a verb, 이런 before a noun.
void repair_like_demonstrative(treenode *node);
// out := the pronoun a possessive form is built on; "" when none.
void possessive_pronoun_base(char *out, std::size_t size, const char *kword);
// 1 when the word, without the genitive ending, is made of Korean number words
// only (하나, 스물다섯); a word that merely begins with one (열쇠) is not.
int is_korean_number_stem(const char *stem);
int parent_is_predicate(const treenode *node);
int is_infinitive_verb_word(const char *kword);

}  // namespace vorlam
