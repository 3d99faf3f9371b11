// The clause driver, the word splitter and the word table dump.
#include <cctype>
#include <cstring>

#include "engine/core/pool.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/lexicon_internal.h"

namespace vorlam {

char sentence_mark;
int sentence_mark_written;

static int is_final_mark(char c) { return c == '.' || c == '!' || c == '?'; }

WordRec *tokenize(const char *sentence) {
  // Room for the longest clause and the '.' that may be appended to it.
  static_assert(kMaxSentence + 2 <= kClauseBufferSize);
  char buffer[kClauseBufferSize];
  copy_field(buffer, kMaxSentence + 1, sentence);
  trim_right(buffer);
  if (buffer[0] == '\0') {  // nothing but blanks?
    sentence_mark = '\0';
    sentence_mark_written = 0;
    return nullptr;
  }
  sentence_mark_written = is_final_mark(buffer[std::strlen(buffer) - 1]);
  if (!sentence_mark_written) str_append(buffer, ".");

  WordRec *words = split_and_prepare_words(buffer);
  analyse_words(words);
  tag_clause_words(words);
  words = group_words(words);
  mark_verb_groups(words);
  if (debug_flag(kDebugWordDump)) dump_word_list(words, stderr);

  const WordRec *last = words;
  while (last != nullptr && last->next != nullptr) last = last->next;
  sentence_mark = last != nullptr ? last->text[0] : '\0';
  return words;
}

WordRec *new_word_rec() {
  WordRec *w = sent_new<WordRec>();
  w->val = 1;
  return w;
}

int is_word_break(const char *text, int pos) {
  char c = text[pos];
  if (c == '\0') return 0;
  char d = text[pos + 1];
  switch (c) {
    case '!':
    case '?':
    case ';':
      return 1;
    case ':':  // "10:30" and "a:b" stay whole
      return !std::isdigit(static_cast<unsigned char>(d)) && (d == '\0' || d == '.' || is_blank_char(d));
    case ',':  // "1,000" stays whole
      return !std::isdigit(static_cast<unsigned char>(d));
    case '.':  // "U.S.", "3.5" and "etc." stay whole
      return d == '\0' || d == '\n';
    default:
      return 0;
  }
}

int read_word(WordRec *rec, const char *text, int pos) {
  int p = pos;
  while (is_blank_char(static_cast<unsigned char>(text[p]))) ++p;
  int start = p;
  // A run longer than a word text ends where the text is full; the rest of
  // the run is read as the next word, so nothing is lost.
  while (p - start < kWordTextSize - 1 && text[p] != '\0' && !is_blank_char(static_cast<unsigned char>(text[p])) &&
         !is_word_break(text, p))
    ++p;
  if (p > start) {
    substring(rec->text, text, start, p - 1);
    return p;
  }
  if (start == 0 && text[0] != '\0' && text[1] == '\0' && !is_blank_char(static_cast<unsigned char>(text[0]))) {
    // The whole text is one mark: it is the word. Read once only: past it
    // the text is at its end, or the one character would come back forever.
    substring(rec->text, text, 0, 0);
    return 1;
  }
  rec->text[0] = '\0';
  if (is_word_break(text, p)) {
    substring(rec->text, text, p, p);
    rec->mark = kMarkPunctuation;
    ++p;
  }
  return p;
}

WordRec *split_final_mark(WordRec *w) {
  std::size_t len = std::strlen(w->text);
  if (len < 2) return w;
  WordRec *mark = new_word_rec();
  substring(mark->text, w->text, static_cast<int>(len) - 1, static_cast<int>(len) - 1);
  mark->mark = kMarkPunctuation;
  w->text[len - 1] = '\0';
  mark->next = w->next;
  w->next = mark;
  return w;
}

WordRec *remove_next_word(WordRec *w) {
  if (w->next != nullptr) w->next = w->next->next;
  return w;
}

// Cuts a mark that ends a word off into a word of its own; a word that is
// only the mark becomes a punctuation word.
static void split_final_marks(WordRec *head) {
  for (WordRec *w = head; w != nullptr; w = w->next) {
    std::size_t len = std::strlen(w->text);
    if (len == 0 || w->text[len - 1] == '.' || w->mark == kMarkPunctuation) continue;
    if (!is_word_break(w->text, static_cast<int>(len) - 1)) continue;
    if (len == 1) {
      w->mark = kMarkPunctuation;
      continue;
    }
    split_final_mark(w);
    w = w->next;  // the new mark is done
  }
}

WordRec *split_words(const char *text) {
  WordRec *head = nullptr;
  WordRec *current = nullptr;
  int p = 0;
  for (;;) {
    if (current != nullptr && (text[p - 1] == '!' || text[p - 1] == '?')) break;  // the clause ended
    WordRec *w = new_word_rec();
    p = read_word(w, text, p);
    if (w->text[0] == '\0') break;  // no word left
    if (current == nullptr)
      head = w;
    else
      current->next = w;
    current = w;
    if (is_text(w, ".") && (text[p] == '\0' || text[p] == '\n')) {
      w->mark = kMarkPunctuation;
      break;
    }
  }
  split_final_marks(head);
  return head;
}

// ---- the dump ----

static void dump_hyphen_parts(const WordRec *list, std::FILE *out) {
  std::fputs(" &&& Hiphen Node &&&\n", out);
  int n = 1;
  for (const WordRec *part = list; part != nullptr; part = part->next, ++n) {
    std::fprintf(out, "hiphen number %d\n", n);
    std::fprintf(out, "hiphen word%d == %s\n", n, part->text);
    std::fprintf(out, "hiphen mark%d == %d\n", n, part->mark);
    std::fprintf(out, "hiphen data%d == \n", n);
    dump_root_nodes(part->readings, out);
  }
}

static void dump_idiom_nodes(const IdiomNode *list, std::FILE *out) {
  if (list == nullptr) {
    std::fputs("Sorry Matched Idiom is none.\n", out);
    return;
  }
  std::fputs("#####################  Idiom Node  #######################\n", out);
  for (const IdiomNode *node = list; node != nullptr; node = node->next) {
    std::fprintf(out, "Idiom Word == %s\n", node->word);
    std::fprintf(out, "Idiom Word Count == %d\n", node->word_count);
    std::fprintf(out, "Idiom Total POS == %d\n", node->total_pos);
    for (int i = 0; i < node->word_count && i < 32; ++i) std::fprintf(out, "Idiom Unit POS == %d\n", node->unit_pos[i]);
    std::fprintf(out, "Idiom KWord is == %s\n", node->kword);
    if (node->next != nullptr) std::fputs("       |\n       |\n       V\n", out);
  }
  std::fputs("######################  end  ###########################\n", out);
}

void dump_word_list(const WordRec *head, std::FILE *out) {
  std::fputs("\n**********  The Start  **********\n\n", out);
  for (const WordRec *w = head; w != nullptr; w = w->next) {
    std::fprintf(out, "Word is = %s\n", w->text);
    std::fprintf(out, "Mark is = %d\n", w->mark);
    std::fprintf(out, "Val is = %d\n", w->val);
    std::fprintf(out, "VP is = %d\n", w->VP);
    std::fprintf(out, "Start Position is = %d\n", w->start);
    std::fputs("\n# Analysis Result\n", out);
    if (w->hyphen_parts != nullptr) dump_hyphen_parts(w->hyphen_parts, out);
    if (w->idiom != nullptr) dump_idiom_nodes(w->idiom, out);
    if (w->probs != nullptr) dump_prob_list(w->probs, out);
    dump_root_nodes(w->readings, out);
  }
  std::fputs("\n\n**********   The End   **********\n\n", out);
}

void dump_prob_list(const ProbRec *list, std::FILE *out) {
  std::fputs("***************   data start   ***************\n\n", out);
  for (const ProbRec *t = list; t != nullptr; t = t->next) {
    std::fprintf(out, "pos is   == %s\n\n", t->tag);
    std::fprintf(out, "count is == %d\n\n", t->count);
    std::fprintf(out, "prob is == %f\n\n", t->prob);
    if (t->next != nullptr) std::fputs("      |\n      |\n      V\n", out);
  }
  std::fputs("***************   data end   ***************\n\n", out);
}

}  // namespace vorlam
