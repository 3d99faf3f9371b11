#include "engine/driver/segment.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/driver/clause.h"
#include "engine/driver/pretran.h"
#include "engine/driver/sentence.h"
#include "engine/grammar/idioms.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/preparse.h"
#include "engine/transfer/noun_words.h"

namespace vorlam {

const char kFoundZun[] = "FOUND_ZUN";
const char kFoundVof[] = "FOUND_VOF";
const char kNotFoundZun[] = "NOT_FOUND_ZUN";
const char kNotFoundVof[] = "NOT_FOUND_VOF";
const char kVofZun[] = "VOF-ZUN";
const char kZunVof[] = "ZUN-VOF";
const char kVofFound[] = "VOF-FOUND";

char segment_input[kSegmentTextSize];
char segment_text[kSegmentTextSize];
int segment_word_count;
int tag_count;
char *tag_texts[kMaxTagPieces];
char tag_words[kMaxTagPieces][kRecordedWordSize];
int tag_placed[kMaxTagPieces];
int note_count;
char note_texts[kMaxExplanations][kExplanationSize];
char note_words[kMaxExplanations][kRecordedWordSize];
int note_placed[kMaxExplanations];
char *note_outputs[kNoteOutputSlots];
int note_bracket;
int note_brackets[kMaxExplanations];
int note_done;
int note_clauses[kMaxExplanations];
int at_word_count;
char at_words[kMaxAtWords][kRecordedWordSize];
int column_mode;
int note_translation_count;
NoteTranslation note_translations[kMaxExplanations];

namespace {

int is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
int is_digit(char c) { return c >= '0' && c <= '9'; }
int is_blank_at(const std::string &s, std::size_t i) {
  return i < s.size() && is_blank_char(static_cast<unsigned char>(s[i]));
}
int contains(const std::string &s, const char *piece) { return s.find(piece) != std::string::npos ? 1 : 0; }

// The word that ends before `end` (blanks before `end` skipped).
std::string word_before(const std::string &s, std::size_t end) {
  while (end > 0 && is_blank_at(s, end - 1)) --end;
  std::size_t start = end;
  while (start > 0 && !is_blank_at(s, start - 1)) --start;
  return s.substr(start, end - start);
}

// The word that starts at `at` (blanks skipped), up to a blank or '<'; *end
// is set to the position after it.
std::string word_from(const std::string &s, std::size_t at, std::size_t *end) {
  while (is_blank_at(s, at)) ++at;
  std::size_t stop = at;
  while (stop < s.size() && !is_blank_at(s, stop) && s[stop] != '<') ++stop;
  *end = stop;
  return s.substr(at, stop - at);
}

// A recorded word loses what follows an ellipsis in it, and a final '.',
// '?', '!', ';' or ':' unless it is an abbreviation or a title.
std::string recorded_form(std::string word) {
  if (word.find("..") != std::string::npos) word.erase(word.find('.'));
  if (!word.empty() && std::strchr(".?!;:", word.back()) != nullptr && !is_abbreviation_or_title(word.c_str()))
    word.pop_back();
  return word;
}

int is_one_of(const std::string &word, std::initializer_list<const char *> list) {
  for (const char *w : list)
    if (word == w) return 1;
  return 0;
}

int is_simple_preposition(const std::string &word) {
  return is_one_of(word, {"about",   "above",  "across",     "after",   "against", "along",   "alongside", "among",
                          "around",  "as",     "at",         "before",  "behind",  "below",   "beneath",   "beside",
                          "besides", "between", "beyond",    "by",      "despite", "down",    "during",    "except",
                          "for",     "from",   "in",         "inside",  "into",    "off",     "on",        "onto",
                          "out",     "outside", "over",      "since",   "than",    "through", "throughout", "to",
                          "toward",  "under",  "unlike",     "until",   "up",      "upon",    "via",       "with",
                          "within",  "without"});
}

int is_dash_mark(const std::string &s, std::size_t i) { return vorlam::is_dash_mark(s.c_str(), static_cast<int>(i)); }

std::size_t dash_run_end(const std::string &s, std::size_t i) {
  while (i < s.size() && s[i] == '-') ++i;
  return i;
}

// The ')' that closes the '(' at `open`, counting nested pairs; npos when none does.
std::size_t closing_paren(const std::string &s, std::size_t open) {
  int depth = 0;
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')' && --depth == 0) return i;
  }
  return std::string::npos;
}

// The next dash mark at or after `from`, outside parentheses; npos when none.
std::size_t next_dash_mark(const std::string &s, std::size_t from) {
  int depth = 0;
  for (std::size_t i = from; i < s.size(); ++i) {
    if (s[i] == '(') ++depth;
    if (s[i] == ')' && depth > 0) --depth;
    if (depth == 0 && is_dash_mark(s, i)) return i;
  }
  return std::string::npos;
}

std::string trimmed(const std::string &s) {
  std::size_t a = 0, b = s.size();
  while (a < b && is_blank_at(s, a)) ++a;
  while (b > a && is_blank_at(s, b - 1)) --b;
  return s.substr(a, b - a);
}

bool ends_sentence(const std::string &korean);

void set_note_output(int slot, const std::string &text) { note_outputs[slot] = sent_copy_text(text.c_str()); }

// The explanations' outputs, each in the brackets it was written in.
void make_note_outputs() {
  for (int k = 0; k < note_count; ++k) {
    std::string text = note_shown_text(k);
    note_clauses[k] = note_brackets[k] == 1 && text != note_texts[k] && ends_sentence(text);
    // Translators write a parenthesis right after its word (값(양수)은).
    // Dashes as the source wrote them: a lone hyphen or a run of two.
    const char *dash = note_brackets[k] == kNoteHyphens ? "-" : "--";
    set_note_output(k, note_brackets[k] == 1 ? "(" + text + ")" : std::string(" ") + dash + " " + text + " " + dash);
  }
}

// A part with an unbalanced parenthesis loses it; any other part loses its
// leading junk.
void balance_parentheses(std::string &part) {
  std::size_t open = part.find('('), close = part.find(')');
  if (open != std::string::npos && close == std::string::npos) part[open] = ' ';
  else if (close != std::string::npos && open == std::string::npos) part[close] = ' ';
  else blank_leading_junk(part.data());
}

// One or two words in parentheses are mostly a noun or an adjective that a
// part of its own reads as a sentence ("left" as 떠났습니다) or as a verb
// left at its stem ("heading" as 향하): such a translation is not shown.
bool ends_in(const std::string &korean, const char *end) {
  std::size_t n = std::strlen(end);
  return korean.size() >= n && korean.compare(korean.size() - n, n, end) == 0;
}

bool ends_sentence(const std::string &korean) { return ends_in(korean, kSentenceEndDa) || ends_in(korean, kSentenceEndO); }

// Whether a note's Korean reads as a sentence or as a verb left at its stem
// (향하, 되): what a noun, an adjective or a list of examples never is.
bool reads_as_clause(const std::string &korean) {
  return ends_sentence(korean) || ends_in(korean, kBareStemHa) || ends_in(korean, kBareStemDoe);
}

// A table translation with the part's tags and explanations around it: the
// first tag in front of it and the others after it (a lone closing tag after
// it), then every explanation.
std::string around_table_translation(const char *translation) {
  std::string out = translation;
  if (tag_count == 1) {
    out = wrap_tag_text(0, out);
  } else if (tag_count > 1) {
    out = std::string("<").append(tag_texts[0]) + "> " + out;
    for (int k = 1; k < tag_count; ++k) out += std::string(" <").append(tag_texts[k]) + ">";
  }
  for (int k = 0; k < tag_count; ++k) tag_placed[k] = 1;
  for (int k = 0; k < note_count; ++k) {
    out += std::string(" ").append(note_outputs[k]);
    note_placed[k] = 1;
  }
  return out;
}

// After the analysis: the pieces that the placement steps did not attach to
// a node go back at the edges of the output.
void put_back_pieces(const std::string &kept, std::string &out) {
  if (note_count > 0 && note_words[0][0] == '\0' && !note_placed[0]) {  // the part began with its explanation
    out = std::string(note_outputs[0]) + " " + out;
    note_placed[0] = 1;
  }
  const char *start = skip_blanks(kept.c_str());
  if (start[0] == '(' && out[0] != '(' && note_count > 0 && !note_placed[0]) {
    out = std::string("(").append(note_shown_text(0)) + ") " + out;
    copy_field(note_words[0], kFoundZun);
    note_placed[0] = 1;
  } else if (start[0] == '<' && start[1] != '/' && out[0] != '<' && tag_count > 0 && !tag_placed[0]) {
    out = std::string("<").append(tag_texts[0]) + "> " + out;
    copy_field(tag_words[0], kFoundVof);
    tag_placed[0] = 1;
  }
  for (int k = 0; k < tag_count; ++k) {
    if (tag_placed[k]) continue;
    out += std::string(" <").append(tag_texts[k]) + ">";
    copy_field(tag_words[k], kNotFoundVof);
    tag_placed[k] = 1;
  }
  for (int k = 0; k < note_count; ++k) {
    if (note_placed[k]) continue;
    if (note_clauses[k] && out.size() > 1 && std::strchr(".?!", out.back()) != nullptr &&
        out[out.size() - 2] != ' ') {
      // A clause of a note closes the sentence it comments on, before its
      // final mark (클릭하십시오(또는 Enter 키를 누르십시오).), a question's
      // too (클릭하셨습니까(또는 ...)?).
      out.insert(out.size() - 1, note_outputs[k]);
    } else {
      out += std::string(" ").append(note_outputs[k]);
    }
    copy_field(note_words[k], kNotFoundZun);
    note_placed[k] = 1;
  }
}

// The whole road of one part; `kept` is the part as it was given.
std::string translate_prepared(const std::string &kept, std::string &part) {
  balance_parentheses(part);
  if (contains(part, "<") && contains(part, ">")) {
    drop_inner_tags(part);
    take_out_tags(part);
  }
  copy_field(segment_input, part.c_str());
  if (contains(part, "--") || contains(part, " -") || (contains(part, "(") && contains(part, ")")))
    take_out_explanations(part);
  if (contains(part, "..")) replace_ellipses(part);
  make_note_outputs();
  if (contains(part, "@")) take_out_at_words(part);

  segment_word_count = word_count(part.c_str()) - count_commas(part.c_str());
  idiom_segment_words = segment_word_count;
  if (segment_word_count < 1) return kept;
  title_like_segment = title_like(part.c_str());
  if (segment_word_count <= kLookupMaxWords && count_nonblank(part.c_str()) <= kLookupMaxNonblank) {
    char found[kSentenceValueSize];
    if (lookup_sentence_table(part.c_str(), found, sizeof found)) {
      // One entry serves a part with and without its '.': a sentence that
      // ends in one keeps it, as an analysed one does (신경 쓰지 마십시오.);
      // a heading or a label gets none.
      std::string translation = found;
      const std::size_t last = part.find_last_not_of(' ');
      if (last != std::string::npos && part[last] == '.' && ends_sentence(translation)) translation += '.';
      return around_table_translation(translation.c_str());
    }
  } else if (segment_word_count > kMaxSegmentWords) {
    return kept;
  }

  copy_field(segment_text, part.c_str());
  std::string out;
  if (is_column_layout(part.c_str())) {
    translate_columns(part.c_str(), out);
  } else {
    char buffer[kPartSize];
    // No sentence tree: the part as it went in, every piece where it was.
    if (!translate_clause(part.c_str(), buffer, sizeof buffer)) return kept;
    out = buffer;
  }
  put_back_pieces(kept, out);
  return out;
}

// 1 when the English holds a word that only a clause has: a subject
// pronoun, a modal or "do", a form of "be" or "have". A note without one is
// a noun or an adjective phrase ("kernel cache and shared buffers",
// "absolute or relative") even where a part of its own reads it as a
// statement (커널은 버퍼를 캐시하고 공유했습니다).
bool has_clause_word(const std::string &english) {
  std::string word;
  for (std::size_t i = 0; i <= english.size(); ++i) {
    char c = i < english.size() ? english[i] : ' ';
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      word += static_cast<char>(c | 0x20);
      continue;
    }
    if (is_subject_pronoun(word.c_str()) || is_modal_auxiliary(word.c_str()) ||
        is_one_of(word, {"you", "it", "am", "is", "are", "was", "were", "be", "been", "has", "have", "had"}))
      return true;
    word.clear();
  }
  return false;
}

// The length of the opener of a note of examples ("like PDF or HTML",
// "such as a cube", "e.g. a cube") with the blanks after it; 0 for any other
// note. Translated whole, "like" reads as the verb (PDF를 좋아하십시오).
std::size_t example_opener(const std::string &note) {
  std::size_t after = 0;
  std::string first = word_from(note, 0, &after);
  if (first == "such") {
    if (word_from(note, after, &after) != "as") return 0;
  } else if (!is_one_of(first, {"like", "e.g.", "e.g.,"})) {
    return 0;
  }
  while (is_blank_at(note, after)) ++after;
  return after < note.size() ? after : 0;
}

// Whether `korean` keeps every comma and sign of `english`. Examples
// translated alone, with no sentence around them, can lose them (PDF, HTML
// or RTF as PDF HTML이나 RTF; # or % as 또는 %), and then name other
// examples than the English does.
bool keeps_marks(const std::string &english, const std::string &korean) {
  for (char mark : std::string(",#%@&*+/=$<>|~^_"))
    if (std::count(korean.begin(), korean.end(), mark) < std::count(english.begin(), english.end(), mark))
      return false;
  return true;
}

// The Korean of a note of examples (its opener's length `opener`): the
// examples' own Korean after 예:, or "" when they read as a sentence or a
// bare stem (red or blue as 빨갛거나 파랗습니다), which no list of
// examples is, or lost a comma or a sign of theirs. "like" before a
// definite word compares ("like the first one"), and that is no example
// either; a quoted example is a text shown as written, which a part of its
// own would translate.
std::string example_note_korean(const std::string &inner, std::size_t opener, const std::string &shown) {
  if (shown == trimmed(inner.substr(opener)) || reads_as_clause(shown) || inner[opener] == '"' ||
      !keeps_marks(inner.substr(opener), shown))
    return "";
  std::size_t after = 0;
  if (word_from(inner, 0, &after) == "like" &&
      is_one_of(word_from(inner, opener, &after), {"the", "this", "that", "these", "those", "The", "This", "That"}))
    return "";
  return kExampleNoteOpener + shown;
}

// Above 0 while a note is translated: its own notes stay as written.
int note_part_depth = 0;

// A part of its own, translated for a note: its Korean without a final '.'.
std::string note_part_korean(const std::string &english) {
  char korean[kNoteTranslationSize];
  ++note_part_depth;
  translate_segment(english.c_str(), korean, sizeof korean);
  --note_part_depth;
  std::string shown = trimmed(korean);
  if (shown.size() >= 2 && shown.back() == '.') shown.pop_back();
  // A word kept in English opens the note as the note writes it: the
  // sentence's capital is no capital inside parentheses (xxx는, not Xxx는).
  std::size_t word_end = english.find(' ');
  if (word_end == std::string::npos) word_end = english.size();
  if (english[0] >= 'a' && english[0] <= 'z' && shown.size() > word_end && shown[0] == english[0] - 'a' + 'A' &&
      shown.compare(1, word_end - 1, english, 1, word_end - 1) == 0)
    shown[0] = english[0];
  return shown;
}

// 1 when no dictionary explains the word, neither as it stands nor as an
// inflected form: a name or a stand-in such as "xxx", which a translation
// keeps as written.
bool is_unknown_word(const std::string &word) {
  const RootNode *r = analyse_inflections(word.c_str());
  return r == nullptr || (r->next == nullptr && r->type == kTypeGuess);
}

// Whether a translation still holds English: any Latin letter when
// `any_latin`, else a word that is English to translate (그 따옴표without)
// and that a dictionary knows.
bool keeps_english(const std::string &korean, bool any_latin) {
  std::string latin = korean;
  for (char &c : latin)
    if (static_cast<unsigned char>(c) >= 0x80) c = ' ';
  if (!any_latin) {
    std::string known;
    std::size_t at = 0;
    while (at < latin.size()) {
      std::size_t end = latin.find(' ', at);
      if (end == std::string::npos) end = latin.size();
      std::string word = latin.substr(at, end - at);
      std::size_t first = word.find_first_not_of("\"'([`");
      std::size_t last = word.find_last_not_of("\"')],.;:?!`");
      if (first != std::string::npos && last != std::string::npos && first <= last &&
          !is_unknown_word(word.substr(first, last - first + 1)))
        known += word + " ";
      at = end + 1;
    }
    return is_translatable_note(known.c_str()) != 0;
  }
  for (char c : latin)
    if (is_letter(c)) return true;
  return false;
}

// Whether a note is a short noun phrase of plain lower-case words ("top
// triangle", "color and underline") that a part of its own can read with
// its first word as a verb (삼각형을 top하십시오): two to four words, no
// word of a clause, not opened by a preposition, an adverb, a conjunction or
// an "-ing" word (a participle, "moving right", is no noun).
bool is_noun_phrase_note(const std::string &inner) {
  int words = 0;
  std::size_t at = 0;
  std::string first = word_from(inner, 0, &at);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    char c = inner[i];
    if (c == ' ') continue;
    if (!((c >= 'a' && c <= 'z') || c == '-')) return false;
    if (i == 0 || inner[i - 1] == ' ') ++words;
  }
  if (words < 2 || words > 4 || has_clause_word(inner)) return false;
  // An article right after the first word makes that word a verb with its
  // object ("select the text"), a command and no noun phrase.
  std::size_t next_end = 0;
  if (is_one_of(word_from(inner, at, &next_end), {"a", "an", "the"})) return false;
  if (is_simple_preposition(first) || (first.size() > 2 && first.compare(first.size() - 2, 2, "ly") == 0) ||
      (first.size() > 4 && first.compare(first.size() - 3, 3, "ing") == 0))
    return false;
  return !is_one_of(first, {"and", "or", "but", "nor", "either", "neither", "both", "not", "also", "see", "that",
                            "which", "who", "whose", "where", "when", "while", "if", "then", "so", "a", "an", "the"});
}

// Whether a note of four words or more was read as a statement with a
// subject of its own: the first word of its Korean ends in a topic or
// subject particle ("xxx represents the name": xxx는 이름을 나타냅니다).
// Such a note is a sentence, not a noun phrase read as one. Its second
// word is the verb agreeing with that one-word subject (represents,
// stands); a list of nouns read with a verb in it ("kernel cache and
// shared buffers": 커널은 버퍼를 캐시하고 공유했습니다) has none.
bool is_statement_note(const std::string &inner, const std::string &korean) {
  if (word_count(inner.c_str()) < 4) return false;
  std::size_t after = 0;
  word_from(inner, 0, &after);
  std::string verb = word_from(inner, after, &after);
  if (verb.size() < 3 || verb.back() != 's' || verb[verb.size() - 2] == 's') return false;
  std::string first = korean.substr(0, korean.find(' '));
  return ends_in(first, kNoteSubjectNeun) || ends_in(first, kNoteSubjectEun) || ends_in(first, kNoteSubjectGa);
}

// Whether a word of the Korean ends in a topic particle (or the modifier
// ending spelled alike): a list of single words read so became a clause
// (시간, 분은 두 번째 of "hour, minute, second"). The list's own "or"
// (요소, 속성, 또는 바인딩) ends so too and marks no clause.
bool has_topic_word(const std::string &korean) {
  std::size_t at = 0;
  while (at < korean.size()) {
    std::size_t end = korean.find(' ', at);
    if (end == std::string::npos) end = korean.size();
    std::string word = korean.substr(at, end - at);
    if (word != kNoteListOr && (ends_in(word, kNoteSubjectNeun) || ends_in(word, kNoteSubjectEun))) return true;
    at = end + 1;
  }
  return false;
}

// Whether a note lists single words between commas ("hour, minute,
// second", "left, right, or centered"): names, no clause.
bool is_word_list(const std::string &inner) {
  if (inner.find(',') == std::string::npos) return false;
  std::size_t at = 0;
  while (at < inner.size()) {
    std::size_t end = inner.find(',', at);
    if (end == std::string::npos) end = inner.size();
    std::string item = trimmed(inner.substr(at, end - at));
    std::size_t after = 0;
    std::string first = word_from(item, 0, &after);
    if (first == "and" || first == "or") item = trimmed(item.substr(after));
    if (item.empty() || item.find(' ') != std::string::npos) return false;
    at = end + 1;
  }
  return true;
}

// 1 for a note of one word of lower-case letters ("left"). A past
// participle ("disabled", "checked") names a state, no thing: read as a
// noun it turns into another word (장애인).
bool is_single_plain_word(const std::string &inner) {
  if (inner.empty()) return false;
  for (char c : inner)
    if (c < 'a' || c > 'z') return false;
  return !(inner.size() > 3 && inner.compare(inner.size() - 2, 2, "ed") == 0);
}

// The Korean of a noun-phrase note read as a noun phrase: the part "the"
// and the note, whose article has no Korean of its own (맨 위의 삼각형);
// "" when it still holds English or reads as a sentence or a stem.
std::string noun_phrase_note_korean(const std::string &inner) {
  std::string shown = note_part_korean("the " + inner);
  if (shown.empty() || keeps_english(shown, true) || reads_as_clause(shown)) return "";
  return shown;
}

// The Korean of a note opened by "see": the place it names, then 참조
// (표 참조, 아래 참조), never the verb (표를 보십시오); "" for any other
// note, and for a place whose Korean still holds English to translate or
// reads as a sentence.
std::string see_note_korean(const std::string &inner) {
  std::size_t after = 0;
  std::string first = word_from(inner, 0, &after);
  if (first != "see" && first != "See") return "";
  std::string place = trimmed(inner.substr(after));
  if (place == "below") return kSeeNoteBelow;
  if (place == "above") return kSeeNoteAbove;
  if (place.empty() || place.find('(') != std::string::npos) return "";
  // "see" before a question or a clause watches what happens ("see if it
  // works", "see how to print"), and before a pronoun or "there" it names
  // nothing to look up: only a noun phrase is a place to refer to.
  std::size_t end = 0;
  std::string head = word_from(place, 0, &end);
  if (has_clause_word(place) ||
      is_one_of(head, {"how", "what", "which", "who", "whom", "whether", "if", "why", "when", "where"}) ||
      (end >= place.size() && is_one_of(head, {"it", "them", "him", "her", "this", "that", "these", "those",
                                               "there", "here"})))
    return "";
  // A title read word by word mixes its English and its Korean (현재 Page,
  // 참조 Using 가치 목록): only a name of one word may stay as written.
  std::string shown = note_part_korean(place);
  bool several_words = word_count(place.c_str()) > 1;
  if (shown.empty() || shown == place || keeps_english(shown, several_words) || reads_as_clause(shown) ||
      ends_in(shown, kSeeNotePlaceWhere))
    return "";
  return shown + kSeeNoteEnd;
}

// The Korean of a note of English to translate, as a part of its own; ""
// when it has none worth showing. A noun phrase that the part reads as a
// sentence or with English left is read once more as a noun phrase.
std::string note_korean(const std::string &inner) {
  std::size_t opener = example_opener(inner);
  std::string shown = note_part_korean(inner.substr(opener));
  if (opener > 0) shown = example_note_korean(inner, opener, shown);
  bool failed = shown.empty() || shown == trimmed(inner) || keeps_english(shown, false);
  if (!failed && word_count(inner.c_str()) < 3 && reads_as_clause(shown)) failed = true;
  if (!failed && ends_in(shown, kSentenceEndDa) && !has_clause_word(inner) && !is_statement_note(inner, shown))
    failed = true;
  if (!failed && is_word_list(inner) && has_topic_word(shown)) failed = true;
  // With "and" or "or" only a reading of the first word as a verb marks a
  // list of nouns ("color and underline"); a list of adjectives read as a
  // statement ("absolute or relative") has no noun to name.
  bool list = inner.find(" and ") != std::string::npos || inner.find(" or ") != std::string::npos;
  if (opener == 0 && is_noun_phrase_note(inner) && (failed || ends_sentence(shown)) &&
      (!list || ends_in(shown, kSentenceEndO))) {
    std::string noun = noun_phrase_note_korean(inner);
    if (!noun.empty()) return noun;
  }
  // A note of one plain word that no reading of its own renders ("left"
  // read as 떠났습니다) names a thing: the word as a noun (왼쪽).
  if (opener == 0 && failed && is_single_plain_word(inner)) {
    std::string noun = noun_phrase_note_korean(inner);
    if (!noun.empty()) return noun;
  }
  return failed ? "" : shown;
}

// The Korean of a note that restates its word in other words ("that is,
// two files", "i.e. two files"): 즉, and the restatement's own Korean; ""
// for any other note, and when the restatement has none.
std::string restated_note_korean(const std::string &inner) {
  std::size_t after = 0;
  std::string first = word_from(inner, 0, &after);
  // A note may open with a capital as a sentence does (That is, two files).
  bool that = first == "that" || first == "That";
  if (that && word_from(inner, after, &after) != "is,") return "";
  if (!that && first != "i.e.," && first != "i.e.") return "";
  std::string rest = trimmed(inner.substr(after));
  if (rest.empty() || !is_translatable_note(rest.c_str())) return "";
  std::string shown = note_korean(rest);
  return shown.empty() ? "" : kRestatedNoteOpener + shown;
}

// The Korean of a note that is a relative clause of the word before it
// ("file (which you saved earlier)"): the clause has no Korean without the
// noun it modifies, so the note names the noun again with the clause before
// it (파일(이전에 저장한 파일)); "" for any other note, after a word that is
// no plain noun, and when the noun phrase keeps English or reads as a
// sentence.
std::string relative_note_korean(const std::string &head, const std::string &inner) {
  std::size_t after = 0;
  if (!is_one_of(word_from(inner, 0, &after), {"which", "that", "who"}) || after >= inner.size()) return "";
  if (word_from(inner, after, &after) == "is,") return "";  // "that is," restates
  // After a determiner, a conjunction or a word that stands for what is
  // named ("select all (which is faster)") the clause comments on the whole
  // action: no noun to name again (모두(빠른 모두)).
  if (head.empty() || is_simple_preposition(head) || is_determiner_word(head.c_str()) ||
      is_one_of(head, {"and", "or", "all", "both", "it", "them"}))
    return "";
  for (char c : head)
    if (c < 'a' || c > 'z') return "";
  std::string shown = note_part_korean("the " + head + " " + inner);
  if (shown.empty() || keeps_english(shown, false) || reads_as_clause(shown)) return "";
  // The phrase must end in the noun's own Korean after a blank: a word
  // before the parenthesis that is no noun ("the file that you saved (which
  // is large)") reads the phrase some other way (어느 것이 큰지 저장된 the).
  // A clause read as a question ("to zero (which turns it off)": 어느 것이
  // 그것을 끄는지 영) modifies no noun either.
  std::string noun = note_part_korean("the " + head);
  std::string tail = " " + noun;
  if (noun.empty() || keeps_english(noun, true) || !ends_in(shown, tail.c_str()) ||
      ends_in(shown.substr(0, shown.size() - tail.size()), kRelativeNoteQuestionEnd))
    return "";
  return shown;
}

// Translates every parenthesized phrase or clause of `part` as a part of its
// own into note_translations, before the part's own tables are filled: the
// inner translations use the same tables. Parentheses inside them stay as
// written.
void translate_parenthesized(const char *part) {
  if (note_part_depth > 0) return;
  note_translation_count = 0;
  std::string text = part;
  struct Found {
    std::string english, korean;
  };
  std::vector<Found> found;
  bool angle = false;
  for (std::size_t i = 0; i < text.size() && static_cast<int>(found.size()) < kMaxExplanations; ++i) {
    char c = text[i];
    if (c == '<' && !(i + 1 < text.size() && text[i + 1] == '-')) angle = true;
    if (c == '>') angle = false;
    if (angle || c != '(') continue;
    std::size_t close = closing_paren(text, i);
    std::size_t to = close == std::string::npos ? text.size() : close;
    std::string inner = text.substr(i + 1, to - i - 1);
    std::string head = recorded_form(word_before(text, i));
    i = to;
    if (inner.size() >= kExplanationSize) continue;
    std::string shown = see_note_korean(inner);
    if (shown.empty()) shown = restated_note_korean(inner);
    if (shown.empty()) shown = relative_note_korean(head, inner);
    if (shown.empty() && is_translatable_note(inner.c_str())) shown = note_korean(inner);
    if (shown.empty()) continue;
    found.push_back({inner, shown});
  }
  for (const Found &f : found) {
    NoteTranslation &t = note_translations[note_translation_count++];
    copy_field(t.english, f.english.c_str());
    copy_field(t.korean, f.korean.c_str());
  }
}

}  // namespace

int is_translatable_note(const char *text) {
  std::string s = text;
  // A relative clause without its noun has no Korean of its own (the
  // modifier form needs the noun it modifies), nor has "that is," (즉).
  std::size_t after = 0;
  if (is_one_of(word_from(s, 0, &after), {"that", "which", "who", "whom", "whose"})) return 0;
  // "not" opening a phrase has no verb to negate, and the phrase's Korean
  // comes without it: (not in the input line) would say the opposite.
  // So has "but not" (but not other characters).
  std::string first = word_from(s, 0, &after);
  if (first == "not" || (first == "but" && word_from(s, after, &after) == "not")) return 0;
  std::size_t at = 0;
  while (at < s.size()) {
    while (at < s.size() && is_blank_at(s, at)) ++at;
    std::size_t end = at;
    while (end < s.size() && !is_blank_at(s, end)) ++end;
    std::string word = s.substr(at, end - at);
    at = end;
    while (!word.empty() && std::strchr(",.;:?!", word.back()) != nullptr) word.pop_back();
    if (word.size() < 3 || word[0] < 'a' || word[0] > 'z') continue;
    bool plain = true;
    for (char c : word) plain = plain && ((c >= 'a' && c <= 'z') || c == '-' || c == '\'');
    if (plain && !is_one_of(word, {"and", "the", "for", "from", "with", "nor", "but", "into", "onto"})) return 1;
  }
  return 0;
}

const char *note_shown_text(int k) {
  for (int j = 0; j < note_translation_count; ++j)
    if (std::strcmp(note_translations[j].english, note_texts[k]) == 0) return note_translations[j].korean;
  return note_texts[k];
}

void reset_segment_state() {
  segment_input[0] = segment_text[0] = '\0';
  segment_word_count = title_like_segment = 0;
  idiom_segment_words = 100;  // no segment: idiom words match with their case
  tag_count = note_count = note_bracket = note_done = at_word_count = column_mode = prnoun_count = 0;
  for (int k = 0; k < kMaxTagPieces; ++k) {
    tag_texts[k] = nullptr;
    tag_words[k][0] = '\0';
    tag_placed[k] = 0;
  }
  for (int k = 0; k < kMaxExplanations; ++k) {
    note_texts[k][0] = note_words[k][0] = '\0';
    note_placed[k] = note_brackets[k] = note_clauses[k] = 0;
  }
  for (char *&output : note_outputs) output = nullptr;
}

void translate_segment(const char *part, char *out, std::size_t out_size) {
  if (std::strchr(part, '(') != nullptr) translate_parenthesized(part);
  else note_translation_count = 0;
  reset_segment_state();
  std::string kept = part;
  std::string work = part;
  std::string result = translate_prepared(kept, work);
  copy_ksc_text(out, out_size, result.c_str());
}

// ---- preparation ----

void drop_inner_tags(std::string &part) {
  part.erase(0, part.size() - std::strlen(skip_blanks(part.c_str())));
  std::string out;
  for (std::size_t i = 0; i < part.size(); ++i) {
    std::size_t close = part[i] == '<' && i + 1 < part.size() && part[i + 1] != '-' ? part.find('>', i)
                                                                                       : std::string::npos;
    if (close == std::string::npos) {
      out += part[i];
      continue;
    }
    bool inside_word = i > 0 && is_letter(part[i - 1]) && close + 1 < part.size() && is_letter(part[close + 1]) &&
                       part.size() - close - 1 >= 2;
    if (!inside_word) out.append(part, i, close - i + 1);
    i = close;
  }
  part = out;
}

int tag_end(const std::string &part, int start) {
  int last = -1;
  int size = static_cast<int>(part.size());
  for (int j = start + 1; j < size && part[static_cast<std::size_t>(j)] != '('; ++j) {
    if (part[static_cast<std::size_t>(j)] != '>') continue;
    last = j;
    int a = j + 1;
    while (a < size && part[static_cast<std::size_t>(a)] == ' ') ++a;
    char next = a < size ? part[static_cast<std::size_t>(a)] : '\0';
    if (is_letter(next) || is_digit(next) || next == ',' || next == '(') return j;
    if (size - 1 - j <= 2) return j;  // within two characters of the end
  }
  return last;
}

void take_tag(std::string &part, int start, int end) {
  auto from = static_cast<std::size_t>(start), to = static_cast<std::size_t>(end);
  int k = tag_count++;
  tag_texts[k] = sent_copy_text(part.c_str() + from + 1, to - from - 1);
  tag_placed[k] = 0;
  std::string anchor;
  if (tag_texts[k][0] == '/') {
    anchor = recorded_form(word_before(part, from));
  } else if (is_blank(part.c_str() + to + 1) && !column_mode) {
    anchor = kZunVof;
  } else {
    std::size_t after;
    anchor = word_from(part, to + 1, &after);
    if (is_one_of(anchor, {"am", "are", "is", "was", "were"}) && part[after] == ' ')
      anchor = word_from(part, after, &after);
    anchor = recorded_form(anchor);
    if (is_one_of(anchor, {"a", "an", "the"})) anchor = recorded_form(word_from(part, after, &after));
  }
  // A cut anchor matches no node, so its piece goes to the end of the output.
  copy_field(tag_words[k], anchor.c_str());
  for (std::size_t i = from; i <= to; ++i) part[i] = ' ';
}

void take_out_tags(std::string &part) {
  int depth = 0;  // parentheses
  for (std::size_t i = 0; i < part.size(); ++i) {
    char c = part[i];
    if (c == '(') ++depth;
    if (c == ')' && depth > 0) --depth;
    if (c != '<' || depth > 0 || (i + 1 < part.size() && part[i + 1] == '-')) continue;
    if (tag_count >= kMaxTagPieces) return;  // the rest stays as written
    int end = tag_end(part, static_cast<int>(i));
    if (end < 0) continue;
    take_tag(part, static_cast<int>(i), end);
    i = static_cast<std::size_t>(end);
  }
}

int make_zun_placeholder(const std::string &before, const std::string &explanation, int bracket) {
  note_bracket = bracket;
  int k = note_count++;
  note_brackets[k] = bracket;
  copy_field(note_texts[k], explanation.c_str());
  note_placed[k] = 0;
  std::string head = word_before(before, before.size());
  if (head.empty()) {
    copy_field(note_words[k], kVofZun);
    return -1;
  }
  head = recorded_form(head);
  if (is_simple_preposition(head)) {
    format_field(note_words[k], kRecordedWordSize, "ZUN%d", k);
    return k;
  }
  copy_field(note_words[k], head.c_str());
  return -1;
}

void take_out_explanations(std::string &part) {
  std::string out;
  bool angle = false;
  std::size_t i = 0;
  while (i < part.size()) {
    char c = part[i];
    if (c == '<' && !(i + 1 < part.size() && part[i + 1] == '-')) angle = true;
    if (c == '>') angle = false;
    bool paren = !angle && c == '(';
    bool dash = !angle && !paren && is_dash_mark(part, i);
    if (!paren && !dash) {
      out += c;
      ++i;
      continue;
    }
    std::size_t text_from, text_to, after;
    if (paren) {
      std::size_t close = closing_paren(part, i);
      text_from = i + 1;
      text_to = close == std::string::npos ? part.size() : close;
      after = close == std::string::npos ? part.size() : close + 1;
    } else {
      text_from = dash_run_end(part, i);
      std::size_t next = next_dash_mark(part, text_from);
      text_to = next == std::string::npos ? part.size() : next;
      after = next == std::string::npos ? part.size() : dash_run_end(part, next);
    }
    std::string text = paren ? part.substr(text_from, text_to - text_from)
                             : trimmed(part.substr(text_from, text_to - text_from));
    if (text.empty()) {  // "()" and a dash with nothing after it go
      i = after;
      continue;
    }
    if (note_count >= kMaxExplanations || text.size() >= kExplanationSize) {
      out.append(part, i, after - i);  // no room: stays as written
      i = after;
      continue;
    }
    int index = make_zun_placeholder(out, text, paren ? 1 : dash_run_end(part, i) - i >= 2 ? 2 : kNoteHyphens);
    out += ' ';
    if (paren && index >= 0) out += "ZUN" + std::to_string(index);
    i = after;
  }
  part = out;
  copy_field(segment_input, part.c_str());
}

void replace_ellipses(std::string &part) {
  for (std::size_t i = 0; i + 1 < part.size(); ++i) {
    if (part[i] != '.' || part[i + 1] != '.') continue;
    std::size_t end = i;
    while (end < part.size() && part[end] == '.') ++end;
    bool reads_as_dash = part.size() - end >= 5 && word_count(part.c_str() + end) >= 3;
    for (std::size_t j = i; j < end; ++j) part[j] = ' ';
    if (reads_as_dash) part[i + 1] = '-';
    i = end - 1;
  }
}

void take_out_at_words(std::string &part) {
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] != '@' || (i + 1 < part.size() && part[i + 1] != ' ')) continue;
    if (i == 0 || is_blank_at(part, i - 1)) continue;  // no word carries it
    std::string word = word_before(part, i);
    // No room for the word: its at sign stays as written.
    if (at_word_count >= kMaxAtWords || word.size() >= kRecordedWordSize) continue;
    copy_field(at_words[at_word_count++], word.c_str());
    part[i] = ' ';
  }
}

int title_like(const char *part) {
  for (const char *joint : {"and ", "And ", "but ", "But ", ", "})
    if (std::strstr(part, joint) != nullptr) return 0;
  std::vector<std::string> words = pattern_element_texts(part);
  if (words.size() < 5) return 1;
  if (words.size() >= 16) return 0;
  bool capital = false;
  for (std::string &word : words) {
    if (word[0] >= 'A' && word[0] <= 'Z') capital = true;
    str_lower(word.data());
    if (is_one_of(word, {"as_if",   "as_long_as", "as_soon_as", "although", "because",  "even_if",  "even_when",
                         "even_though", "however", "if",        "if_only",  "just_as",  "now_that", "only_if",
                         "so_long_as", "though",  "whereas",    "when",     "whatever", "whenever", "wherever",
                         "whether", "while",      "unless",     "until_after", "can",   "could",    "did",
                         "do",      "does",       "may",        "might",    "must",     "shall",    "should",
                         "will",    "would",      "i",          "he",       "she",      "we",       "they"}))
      return 0;
  }
  return capital ? 1 : 0;
}

int count_commas(const char *part) {
  int n = 0;
  for (const char *p = part; *p; ++p)
    if (*p == ',') ++n;
  return n;
}

// The word-by-word translation of title nouns reads and marks these tables
// through its view, from the floor below.
void connect_segment_pieces() {
  static_assert(kPieceWordSize == static_cast<int>(kRecordedWordSize));
  segment_pieces = {&tag_count, tag_texts,   tag_words,    kMaxTagPieces,   &note_count,
                    note_words, kMaxExplanations, note_outputs, kNoteOutputSlots};
}

}  // namespace vorlam
