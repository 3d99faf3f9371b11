// The reader of the fword notation: Korean target expressions that say how an
// English word, idiom or conjunction is rendered and with what structure.
//
//   top        "(" ROLE body ")" | body
//   body       head ["<" copula ">"] ["(" modal words ")"] ["/" function word] ["{" indicators "}"]
//   head       NAME | "[" role-body... item "]"
//   item       NAME | WORD "<" POS ">"
//   modal word WORD "/" LETTER        (F N A V P J B), separated by "," or nothing
//   indicator  ("+" | "-") NAME, separated by ","
//
// NAME is an upper-case letter and letters, digits, "_"; WORD begins with a
// digit, a Korean letter or a backslash (which is dropped, so "\x" begins a
// word with any character) and runs on over Korean letters, letters, digits
// and " _,-.':%$", so two Korean words may form one WORD.
//
// `parse_fword` makes a k_struct tree (kstruct.h) from the per-sentence pool
// and writes the expression's normalised text (its words in order, without
// brackets, roles and part-of-speech names) back over the caller's text. The
// reader keeps its state in globals for one call; it is not re-entrant.
// Messages about bad expressions go to standard error.
#pragma once

#include <cstddef>
#include <cstdio>

#include "engine/core/kstruct.h"

namespace vorlam {

constexpr int kFwordWorkSize = 4096;    // bytes of the expression in the working form
constexpr int kFwordTokenSize = 64;     // bytes of one token: longer ones are cut
constexpr int kFwordNormalSize = 1024;  // bytes of the normalised text: a longer one is cut

// Token kinds of the lexer.
constexpr int kFwordPunct = 0, kFwordWord = 1, kFwordEnd = 3, kFwordOther = 4, kFwordName = 5;

// Reader state, for one expression at a time.
extern const char *fword_input;              // the caller's text, for messages
extern char fword_work[kFwordWorkSize];      // the text in the working form
extern int fword_pos;                        // lexer position in fword_work
extern int fword_prev_pos;                   // start of the last token read
extern char fword_token[kFwordTokenSize];    // the last token read
extern int fword_token_kind;
extern int fword_error;                      // 1 once a syntax error was reported
extern char fword_normal[kFwordNormalSize];  // normalised text built while parsing
extern char fword_result[kFwordNormalSize];  // normalised text and the unparsed rest

// Parses `text` (letter code; a buffer of `size` bytes). Returns the top
// inode, or null when the text does not begin with "(" or "[" (a plain
// meaning: no message, text untouched) or does not parse. On success the
// normalised text replaces `text` when it fits the buffer; when it does not,
// text keeps its contents and the tree is still returned.
k_struct *parse_fword(char *text, std::size_t size);
template <std::size_t N> k_struct *parse_fword(char (&text)[N]) { return parse_fword(text, N); }

// Writes the tree under node, one line per inode, two blanks of indentation
// per level; Korean in KS C 5601.
void print_k_struct(std::FILE *stream, const k_struct *node, int depth = 0);

// The category code of a modal word's part-of-speech letter; 0 for any other name.
int inode_pos_code(const char *name);

// The lexer: reads the next token into fword_token / fword_token_kind;
// fword_unget_token returns to the start of that token.
int fword_next_token();
void fword_unget_token();

}  // namespace vorlam
