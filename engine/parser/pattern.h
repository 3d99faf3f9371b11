// The pattern language: compiling a pattern line into its elements, the
// operations on element lists, and the small string operations that the
// pattern's callers share.
//
// A pattern line is a run of blank-separated tokens: lower-case words, slot
// names of the category table (pattern_element.h) or symbol names of a
// category, relation or node type, person slots (ONE, ONE_S, ONESELF), the
// markers "||", "|" and "$", a '^' before the head element, "->" between the
// two halves of a rewriting pattern, and one feature part in braces, which
// may be written over several tokens and is folded into one element. A token
// that begins with the letter-code shift byte is a Korean word.
//
// Every element and copy comes from the per-sentence pool and is gone after
// release_sent_pool(). Every text an operation writes stays within its buffer:
// element texts are cut at 63 bytes on a character boundary (a letter-code
// run is closed), and every out buffer is given with its size.
#pragma once

#include <cstddef>

#include "engine/core/pattern_element.h"

namespace vorlam {

constexpr int kPatternLineMax = 511;  // bytes of a pattern line that compile_pattern reads

// Compiles a pattern line. Mode 0 sets each element's kind; mode 2 sets the
// kinds and then joins each run of capitalised words into one element; any
// other mode leaves every kind 0 (a plain target). An empty text gives one
// element with an empty text. Never null.
PatternElement *compile_pattern(const char *text, int mode);

// The kind of one element from its text: 3 for a marker, 0 for a word (a
// name with a lower-case letter, or no category or symbol name), the slot
// kind of its name, or 1 for a symbol name of a category (300 to 378),
// relation or node type (400 to 481). A leading '^' is removed from the text
// and sets the head mark; a leading '<' is skipped for the test only.
int element_kind(PatternElement *element);

// A copy of every element (kind, positions, head mark, features, bound tree,
// text); an empty pattern gives one empty element.
PatternElement *copy_pattern_list(const PatternElement *pattern);
// Each run of consecutive word elements (kind 0, no '{') becomes one element
// whose text is the words joined by single blanks (cut at 63 bytes); a
// one-element pattern is returned untouched.
PatternElement *merge_word_elements(PatternElement *pattern);
// The first element's text becomes the texts of all elements up to the first
// that begins with '{', joined by single blanks (a text beginning with '/' is
// read with a blank in its place), cut at 63 bytes; that '{' element (or
// nothing) becomes its next.
void join_pattern_texts(PatternElement *pattern);
// 1 when no element is a slot (also for an empty pattern).
int pattern_has_no_slot(const PatternElement *pattern);
int pattern_text_has_no_slot(const char *text);
int pattern_length(const PatternElement *pattern);
// 1 when every element text of b occurs in a, in b's order.
int pattern_contains_in_order(const PatternElement *a, const PatternElement *b);
// out := the element texts joined by single blanks, a final marker left out.
void pattern_text(char *out, std::size_t size, const PatternElement *pattern);
// out := the text of the last element of compile_pattern(text, 0); "" for an
// empty text. Returns 1.
int last_pattern_word(char *out, std::size_t size, const char *text);

// ---- string operations of the pattern's callers ----

// out := text without its last character ("" for an empty text).
void strip_last_char(const char *text, char *out, std::size_t size);
// 1 when the token contains "->".
int has_arrow(const char *token);
// Splits "x->y" at its arrow: text := the part before the arrow, out := the
// part after it ("e-mail->x" keeps "e-mail").
void split_arrow_token(char *text, char *out, std::size_t size);
// out := the text up to its first '<', trimmed; nothing for a null text.
void copy_before_angle(char *out, std::size_t size, const char *text);
// 1 for "about", "for", "by", "on", "to", "along", "in", "of".
int is_particle_preposition(const char *word);
// Clears the trailing blanks and tabs of text, never its first character.
void rtrim_blanks(char *text);
// out := text with its upper-case letters lowered.
void to_lower_copy(char *out, std::size_t size, const char *text);
// 1 when word equals (or, for the second, equals or contains) one of the
// first n strings of the table.
int word_in_table(const char *word, const char *const table[], int n);
int word_or_part_in_table(const char *word, const char *const table[], int n);

// The alternatives of one word match: split_alternatives appends each
// non-empty part of text between separators (per-sentence copies); the
// caller sets alternative_count to 0 before a new use. Parts past the
// table's size are left out.
constexpr int kMaxAlternatives = 32;
extern char *alternatives[kMaxAlternatives];
extern int alternative_count;
void split_alternatives(const char *text, char separator);

}  // namespace vorlam
