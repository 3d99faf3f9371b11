// Meanings read from the meaning cache, and conditional meanings.
//
// While a sentence is analysed, the dictionary step keeps the entry it read
// for each (word, category) in the meaning cache (engine/parser/parser.h).
// The accessors here read an entry's meaning texts and frame lists from it
// without reading the dictionary again. The frame lists hold conditional
// meanings: the Korean verb to use when the object or subject is one of some
// words or carries some features, and the Korean word the argument then
// takes; the meaning of an adjective by the noun it describes, of a pronoun
// by its predicate adjective, of an adverb by the word it modifies. The
// choose_ functions find that argument in the English tree and match it.
//
// Texts are in the letter code as the dictionaries store them; every out
// buffer is given with its size and always terminated.
#pragma once

#include <cstddef>

#include "engine/core/dict_records.h"
#include "engine/core/parse_node.h"

namespace vorlam {

constexpr std::size_t kTextPairSize = 128;  // bytes of each text of a match

// The result of a conditional match (per-sentence pool): the meaning of the
// word that owns the entry, and the text paired with the matched condition.
struct TextPair {
  char meaning[kTextPairSize];
  char member[kTextPairSize];
  const DictFrame *record;  // the frame record that matched
  int condition;            // the index of the matched condition in it
};
static_assert(std::is_trivially_copyable_v<TextPair>);

// ---- meanings from the cache ----

// out := the first meaning (before '<', trimmed) of the entry cached for the
// word and category (a NOUN also finds a PRON entry); the word itself when
// none is cached. An entry without a first meaning gives "".
void cached_meaning_text(const char *word, int category, char *out, std::size_t size);
// out := the verb's meaning by its use (with an object: the first meaning,
// else the second), the other one where that is empty or "NIL", and DICT
// where both are. Returns 1.
int cached_verb_meaning(const ParseNode *node, char *out, std::size_t size);
// 1 when the last word of the predicative meaning (letter code, in -다)
// is an adjective of the generation dictionary (누락되다 is none, 없다 is).
int adjective_predicate(const char *meaning);
// 1 when the Korean word (letter code) ends in a form that modifies a noun
// (-ㄴ, -ㄹ, 의), or is not a closed run of letters.
int ends_in_modifying_form(const char *s);
// 1 when the working-form text ends in one of the syllables (or words) of
// the literal, which stand apart by blanks.
int ends_in_syllable_of(const char *working, const char *literal);
// meaning (letter code) := the same text with its ending `from` replaced by
// `to` (both literals), when it ends in `from` after more of its own: after a
// letter of the same word, or with `after_word` also after a blank (나무로
// 된). 1 when replaced; 0, and the meaning as it was, otherwise or when the
// result does not fit.
int replace_meaning_ending(char *meaning, std::size_t size, const char *from, const char *to, int after_word);
// 1 when the predicative meaning (letter code) is a state after a change, a
// verb's -어 form with 있다 (숨겨져 있다, 연결되어 있다).
int is_stative_predicate(const char *text);
// out := the adjective's meaning (may set POS to DET or PRON). Returns 0 when a
// comparative or superlative was found under a surface word other than its
// EPRED, else 1.
int cached_adjective_meaning(ParseNode *node, char *out, std::size_t size);
// The frame list of the adjective: the first for an AMODS relation, else the
// second; "any" falls back to "no". Null when none is cached.
DictFrame *cached_adjective_frames(const ParseNode *node);
// The first frame list of the cached entry, or the second for selector 20; an
// ADV word also tries word + "ly", the ADJ word "any" tries "no". Null when none.
DictFrame *cached_frame_list(const char *word, int category, int selector);

// ---- conditional meanings ----

// Scans the frame records for a condition that the word (or the node's Korean
// meaning, for a Korean condition) matches; an exact match ends the scan, a
// "~" condition whose features hold on the node (for ADV: or on `other`)
// is remembered, a later one replacing an earlier. Returns the match or the
// last fallback, null for none. Either node may be null.
TextPair *match_conditional_meaning(int category, const DictFrame *list, const char *word, const ParseNode *node,
                                    const ParseNode *other);
// out := the word a verb's argument is matched by: the last word of a
// compound the tagger joined or of a proper noun ("text string", "Microsoft
// Word"), else the node's word.
void argument_word(const ParseNode *c, char *out, std::size_t size);
// out := the verb's conditional meaning by its object or subject, or "";
// the matched argument takes the paired Korean word as its meaning. Returns
// 1 when out is set or the verb has no argument to test, else 0.
int choose_verb_meaning(ParseNode *node, char *out, std::size_t size);
// out := the Korean word that the verb's conditions give the argument word,
// or "". Returns 1.
int choose_word_verb_meaning(const char *verb, const char *argument, char *out, std::size_t size);
// out := the pronoun's meaning by its predicate adjective, or "". Returns 1.
int choose_pronoun_meaning(const ParseNode *node, int flag, char *out, std::size_t size);
// out := the adjective's meaning by the noun it describes, or ""; a cardinal
// number leaves out as it is. Returns 1.
int choose_adjective_meaning(ParseNode *node, int flag, char *out, std::size_t size);
// out := the adverb's meaning by the word it modifies, or "". Returns 1.
int choose_adverb_meaning(const ParseNode *node, int flag, char *out, std::size_t size);
// The match that last set the out text of a choose_ function (null once
// reset by the caller): for showing which record and condition chose it.
extern const TextPair *last_chosen_meaning;

// 1 when the name of the node's relation contains "NODE" (A_NODE, ADJ_NODE...).
int is_node_type_role(const ParseNode *node);

// ---- stand-ins ----

// 1 when the text (letter code) is the Korean determiner that the repairs
// split off the head of a noun's meaning (모든 사람): as an adjective's whole
// meaning it is a determiner.
int is_split_determiner_word(const char *text);

}  // namespace vorlam
