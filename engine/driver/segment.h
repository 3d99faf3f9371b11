// Translation of one part of a sentence.
//
// Before the analysis a part loses what the English grammar cannot read, and
// each piece taken out is recorded with the word it belongs to: the inline
// tags the shell left as angle-bracket pieces, explanations in parentheses or
// between dashes, ellipses, and words marked with a trailing at sign. A part
// with no effective word, or with more than kMaxSegmentWords, is left as it
// is; a short part is looked up in the pre-translation table; a part laid out
// in columns is translated cell by cell; every other part goes to the clause
// pipeline. After the analysis every tag and explanation is put back next to
// the translation of its word, or at the edges of the output when that word
// was not found.
//
// Invariant: nothing taken out is lost. A piece that cannot be recorded (the
// tables are full, the piece is too long) stays in the part as written; a
// recorded piece that is neither attached to a node nor put back at the
// start is appended at the end; and a part whose analysis finds no sentence
// tree comes back exactly as it went in, every tag and explanation in place.
//
// The tables below are emptied at the start of each part; the texts they
// point to live in the per-sentence pool.
#pragma once

#include <cstddef>
#include <string>

#include "engine/grammar/segments.h"  // title_like_segment
#include "engine/lexicon/leaves.h"    // the long-word placeholders

namespace vorlam {

struct ParseNode;

constexpr std::size_t kPartSize = 1024;        // bytes of a part and of its translation buffer
constexpr std::size_t kSegmentTextSize = kPartSize + 16;  // a part with its explanation placeholders
constexpr int kMaxTagPieces = 30;              // angle-bracket pieces taken out; more stay as written
constexpr int kPlaceableTags = 10;             // pieces that can be attached to nodes
constexpr int kMaxExplanations = 5;            // explanations taken out; more stay as written
constexpr int kNoteOutputSlots = kMaxExplanations + kPlaceableTags;
constexpr std::size_t kRecordedWordSize = 64;  // bytes of a recorded anchor or head word
constexpr std::size_t kExplanationSize = 512;  // bytes of an explanation; longer ones stay as written
constexpr int kMaxAtWords = 20;                // at-marked words; more keep their at sign as written
constexpr int kLookupMaxWords = 9;             // longest part looked up in the table, in effective words
constexpr int kLookupMaxNonblank = 31;         // ... and in characters other than ' '
constexpr int kMaxSegmentWords = 60;           // longer parts are not translated
constexpr int kAttachedOutputBase = 500;       // a node's start field of 500 + k: it carries note_outputs[k]

// Markers that stand in tag_words and note_words in place of a word.
extern const char kFoundZun[];     // "FOUND_ZUN": put back at the start of the output
extern const char kFoundVof[];     // "FOUND_VOF": likewise
extern const char kNotFoundZun[];  // "NOT_FOUND_ZUN": no word matched; put back at the end
extern const char kNotFoundVof[];  // "NOT_FOUND_VOF": likewise
extern const char kVofZun[];       // "VOF-ZUN": attached to a node, or an explanation without a head word
extern const char kZunVof[];       // "ZUN-VOF": an opening tag at the very end of the part
extern const char kVofFound[];     // "VOF-FOUND": put around a table translation of a column cell

extern char segment_input[kSegmentTextSize];  // the part after the tags went; explanations are searched in it
extern char segment_text[kSegmentTextSize];   // the part as finally prepared: the clause pipeline's fallback
extern int segment_word_count;                // blank-separated words less the ','s
// title_like_segment (engine/grammar/segments.h): 1 for a short, title-like part

extern int tag_count;                                             // angle-bracket pieces taken out
extern char *tag_texts[kMaxTagPieces];                            // text between '<' and '>' of each
extern char tag_words[kMaxTagPieces][kRecordedWordSize];          // its anchor word or a marker
extern int tag_placed[kMaxTagPieces];                             // 1 once attached or put back

extern int note_count;                                            // explanations taken out
extern char note_texts[kMaxExplanations][kExplanationSize];       // their texts
extern char note_words[kMaxExplanations][kRecordedWordSize];      // head word, "ZUN%d", or a marker
extern int note_placed[kMaxExplanations];                         // 1 once attached or put back
// Attached outputs: 0 to 4 the explanations ("(%s)", " -- %s --" or
// " - %s -", as the source bracketed them), 5 to 14 the tag pieces wrapped
// around the words of the nodes that carry them.
extern char *note_outputs[kNoteOutputSlots];
constexpr int kNoteHyphens = 3;  // the bracket of an explanation between lone hyphens
extern int note_bracket;  // bracket of the last explanation taken out: 1 parentheses, 2 dashes, 3 hyphens
extern int note_brackets[kMaxExplanations];  // the bracket of each explanation
extern int note_done;     // explanations place_explanations has handled
// 1 for an explanation whose Korean is a clause of its own (a command or a
// statement: "or press Enter"); it follows the clause it comments on.
extern int note_clauses[kMaxExplanations];

// The Korean of the part's parenthesized phrases and clauses, each translated
// as a part of its own before the part itself; an explanation whose text is
// one of them shows the Korean.
constexpr std::size_t kNoteTranslationSize = 2 * kExplanationSize;
struct NoteTranslation {
  char english[kExplanationSize];
  char korean[kNoteTranslationSize];
};
extern int note_translation_count;
extern NoteTranslation note_translations[kMaxExplanations];

extern int at_word_count;
extern char at_words[kMaxAtWords][kRecordedWordSize];

extern int column_mode;  // 1 while a column layout is translated

// Long words stand in the analysis as "VOF_PRNOUN" and a slot number: the
// leaf maker fills the slots (prnoun_texts, leaves.h), the part's translation
// empties them.

// Translates `part` into `out` (`out_size` bytes, KS C 5601; a longer result
// is cut at a character boundary). A part that cannot be analysed comes back
// as its own text.
void translate_segment(const char *part, char *out, std::size_t out_size);

// Empties every table above.
void reset_segment_state();
// Points the transfer's view of the tag pieces and explanations at the tables above.
void connect_segment_pieces();

// ---- preparation steps, each editing the part in place ----

// Drops the part's leading blanks and every tag that stands inside a word
// (between two letters, with at least two characters after its '>').
void drop_inner_tags(std::string &part);
// Takes every angle-bracket piece outside parentheses out of the part (the
// piece becomes blanks) and records it with its anchor word.
void take_out_tags(std::string &part);
// Index of the '>' that ends the piece opened by the '<' at `start`; -1 when
// no '>' ends it.
int tag_end(const std::string &part, int start);
// Records the piece [start, end] and blanks it.
void take_tag(std::string &part, int start, int end);
// Takes every explanation (in parentheses, or from a dash mark to the next)
// out of the part; an explanation in parentheses after a simple preposition
// leaves the placeholder "ZUN" and its index behind.
void take_out_explanations(std::string &part);
// Records an explanation whose text is `explanation` and whose head word is
// the last word of `before`; `bracket` is 1 for parentheses, 2 for dashes,
// kNoteHyphens for lone hyphens.
// Returns the explanation's index when the head word is a simple preposition
// (its placeholder then stands in the part), else -1.
int make_zun_placeholder(const std::string &before, const std::string &explanation, int bracket);
// Every run of two or more '.' becomes blanks, or a dash when at least three
// words follow it.
void replace_ellipses(std::string &part);
// Every at sign at the end of a word that ends the part or is followed by a
// blank becomes a blank; the word is recorded.
void take_out_at_words(std::string &part);

// 1 when the text in parentheses reads as English to translate: it holds a
// lowercase content word of three letters or more (so "(s)", "(PDF)",
// "(-j1)" and a name such as "(Visual Basic for Applications)" stay).
int is_translatable_note(const char *text);
// The text explanation k shows: its Korean when it has one, else as written.
const char *note_shown_text(int k);

int title_like(const char *part);   // 1 for a short, title-like part
int count_commas(const char *part);

// ---- steps that run on the sentence tree after the post-parse adjustments ----

void mark_at_words(ParseNode *root);       // appends '@' to the first PRED text of each at-word's node
void place_tags(ParseNode *root);          // attaches tag pieces to the nodes of their anchor words
void place_explanations(ParseNode *root);  // marks the nodes that carry explanations

// Depth-first search (the node, its children in ATTRS order, then its node
// list) for the first node after position `after` whose word is `word`.
ParseNode *find_head_word_node(int after, const char *word, ParseNode *node);
// The same for tag piece k: a node that already carries an attached output
// matches only a closing tag.
ParseNode *find_tag_node(int k, int after, const char *word, ParseNode *node);

// Tag piece k around a text: "%s <%s>" for a closing tag, "<%s> %s" otherwise.
std::string wrap_tag_text(int k, const std::string &text);

// The slot of a long-word placeholder "VOF_PRNOUN<n>"; -1 for any other text.
int prnoun_slot(const char *text);

// ---- column layouts ----

// One cell of a column layout, in the per-sentence pool.
struct ColumnCell {
  char *text;
  ColumnCell *next;
};

// 1 when the part is a row of cells separated by wide blank runs: at least 6
// runs of 3 or more blanks, or at least 4 of them and more than runs of 1 or 2.
int is_column_layout(const char *part);
// text := the next cell from position `from` (narrow runs inside it become one
// blank). Returns the position of the last blank of the wide run that ended
// the cell, or -1 when the cell ends the part.
int next_column_cell(int from, std::string &text, const char *part);
// The cells of the part in order, empty ones left out; null for a blank part.
ColumnCell *make_column_cells(const char *part);
// Translates every cell by itself (table lookup for cells of fewer than 7
// words, else the clause pipeline) and joins the results with single blanks.
void translate_columns(const char *part, std::string &out);

}  // namespace vorlam
