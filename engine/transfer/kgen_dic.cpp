/*
 * Finds Korean words in six sorted text dictionaries and turns the matching line into an entry. A
 * lookup tries a short chain of recently used entries first; on a miss it bisects a sparse index
 * held in memory, reads dictionary lines from the byte range found there, and parses the match
 * into the least recently used cell. Misses are cached too, as entries whose found is 0. The same
 * token and field readers serve the line checker, which builds nothing and reports the first
 * fault. At start the indexes and the cache chain are restored from the memory image or built
 * anew. Callers get pointers to shared cells, whose content lasts only until the cell is reused.
 */
#include "engine/transfer/kgen_dic.h"

#include <cassert>
#include <cstdarg>
#include <cstring>
#include <string>

#include "engine/core/config.h"
#include "engine/core/data_file.h"
#include "engine/core/error.h"
#include "engine/core/image.h"
#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/core/xfile.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/rpos.h"

namespace vorlam {

// The head is a sentinel that holds no word: head->next is the most recently used entry, and last
// is the cell the next miss overwrites.
DictCache *kgen_cache = nullptr;                     // the 20 parsed entries; null until build_dict_cache
// In each table cell 0 holds the number of keys in its offset; the keys themselves start at cell
// 1, in strcmp order.
KgenIndexCell *kgen_dic_roots[kKgenDicCount] = {};  // index tables nn, pn, vb, pst, adj, adv
long kgen_lines_read = 0;                            // dictionary lines read by lookups

namespace {

constexpr std::size_t kLineBuffer = kKgenLineMax + 1;  // a whole line and its terminator
constexpr std::size_t kStaticAreaMax = 65536;          // largest static_alloc

// The paths are held by pointer, so the text they have at the time of use counts, not the text at
// static initialization.
struct KgenDic {
  int category;
  const std::string *path;
  const std::string *index_path;
};

// In the order of the roots of the memory image.
const KgenDic kDics[kKgenDicCount] = {
    {sym::NOUN, &path_kgen_nn, &path_kg_index_nn}, {sym::PRON, &path_kgen_pn, &path_kg_index_pn},
    {sym::VERB, &path_kgen_vb, &path_kg_index_vb}, {sym::POST, &path_kgen_pst, &path_kg_index_pst},
    {sym::ADJ, &path_kgen_adj, &path_kg_index_adj}, {sym::ADV, &path_kgen_adv, &path_kg_index_adv},
};

// An empty string gives '\0', which never equals a working letter, since working() sets the high
// bit.
char last_byte(const char *s) {
  std::size_t n = std::strlen(s);
  return n == 0 ? '\0' : s[n - 1];
}

// The working-form byte of a letter of the letter code.
constexpr char working(char letter) { return static_cast<char>(letter | 0x80); }

// ---- reading a whole line of a mapped dictionary ----

// Reads the line that begins at *at into buffer (newline removed). Returns 1
// for a line that fitted, 0 for one longer than kKgenLineMax (skipped whole,
// buffer empty), -1 at the end of the file.
int read_whole_line(const DataFile *f, std::size_t *at, char *buffer, std::size_t size) {
  char piece[kLineBuffer];
  if (!data_file_gets(f, at, piece)) return -1;
  std::size_t n = std::strlen(piece);
  bool complete = n > 0 && piece[n - 1] == '\n';
  int fitted = 1;
  while (!complete) {  // the rest of an over-long line
    char rest[kLineBuffer];
    // Reading nothing more here means that the last line of the file has no newline; fitted is
    // then still 1 and the line is accepted.
    if (!data_file_gets(f, at, rest)) break;
    std::size_t m = std::strlen(rest);
    complete = m > 0 && rest[m - 1] == '\n';
    fitted = 0;
  }
  if (!fitted) {
    buffer[0] = '\0';
    return 0;
  }
  if (n > 0 && piece[n - 1] == '\n') piece[--n] = '\0';
  copy_field(buffer, size, piece);
  return 1;
}

// The key of a stored line: its first token in the working form.
void key_of_line(const char *stored, char *working_line, std::size_t line_size, char *key, std::size_t key_size) {
  // The whole line is converted, not just its key, because read_kgen_entry_text hands the
  // converted line on as the entry's text. A line without a token gives an empty key.
  kcode_ns(stored, working_line, line_size);
  std::size_t pos = 0;
  int cut = 0;
  if (!next_entry_token(working_line, &pos, key, key_size, &cut)) key[0] = '\0';
}

// ---- the cache chain ----

void clear_entry(KgenDicEntry *e) {
  // The links are carried over the memset so that the cell keeps its place in the chain. The
  // records behind derived and frames are not freed; only the pointers to them go.
  KgenDicEntry *next = e->next, *prev = e->prev;
  std::memset(static_cast<void *>(e), 0, sizeof *e);
  e->next = next;
  e->prev = prev;
}

// Needs a built cache. Category and key must both agree, so a noun and a verb of the same spelling
// have separate entries. A cell with an empty key is one that was cleared or not yet used.
KgenDicEntry *find_in_dict_cache(int category, const char *key) {
  if (gen_trace_on) {
    std::fputs("Dic Cache = ", gen_trace_file());
    print_dict_cache(gen_trace_file());
  }
  for (KgenDicEntry *e = kgen_cache->head->next; e != nullptr; e = e->next)
    if (e->key[0] != '\0' && e->category == category && std::strcmp(e->key, key) == 0) return e;
  return nullptr;
}

// Expects a cell of the chain other than the head. With head, A, B, C and last = C, moving C makes
// B the last cell and gives head, C, A, B. Because a cell already in front returns at once,
// e->prev below is a real entry and last can never become the head.
void move_to_front(KgenDicEntry *e) {
  KgenDicEntry *head = kgen_cache->head;
  if (head->next == e) return;
  if (kgen_cache->last == e) kgen_cache->last = e->prev;  // its predecessor becomes the least recent
  e->prev->next = e->next;
  if (e->next != nullptr) e->next->prev = e->prev;
  e->next = head->next;
  e->prev = head;
  if (head->next != nullptr) head->next->prev = e;
  head->next = e;
}

// ---- reading the fields of a line ----

// Reads the tokens of one line; collects the first fault for the data build.
struct EntryReader {
  // The line is in the working form, and key is what "=" in a value stands for.
  const char *line;
  const char *key;
  KgenDicEntry *entry;  // null when only checking
  std::size_t pos = 0;
  char tok[kLineBuffer] = "";
  int cut = 0;
  // An empty text means that no fault was met so far.
  char why[160] = "";

  // At the end of the line tok becomes empty, so the checks for a closing "}" after the reading
  // loops fail as they should. cut is only updated when a token was read.
  int next() {
    if (!next_entry_token(line, &pos, tok, sizeof tok, &cut)) return 0;
    return 1;
  }
  int is(const char *text) const { return std::strcmp(tok, text) == 0; }
  // Takes the next token when it is `text`.
  int take(const char *text) {
    // Only the position is put back when the token differs; tok then holds the refused token. A
    // caller that still needs the token before it must copy or use it before calling take.
    std::size_t saved = pos;
    if (next() && is(text)) return 1;
    pos = saved;
    return 0;
  }
  void fault(const char *fmt, ...) __attribute__((format(printf, 2, 3))) {
    // Only the first fault is kept, since later ones often merely follow from it.
    if (why[0] != '\0') return;
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(why, sizeof why, fmt, args);
    va_end(args);
  }
};

// dst := value with each "=" replaced by the key; 0 when it did not fit.
int expand_key(char *dst, std::size_t size, const char *value, const char *key) {
  // need adds up the full length whether or not the text fitted, so the result shows a cut. With a
  // key of 4 bytes, "=" and two more bytes need 6, which fits a field of 7 but not one of 6, as
  // the terminator takes one byte.
  dst[0] = '\0';
  std::size_t need = 0;
  for (const char *p = value; *p != '\0'; ++p) {
    char one[2] = {*p, '\0'};
    const char *piece = *p == '=' ? key : one;
    need += std::strlen(piece);
    str_append(dst, size, piece);
  }
  return need < size ? 1 : 0;
}

// A value token copied (with "=" expanded when `expand`) into a field.
void read_value(EntryReader &r, const char *field, char *dst, std::size_t size, bool expand) {
  if (!r.next()) {
    r.fault("%s has no value", field);
    return;
  }
  int fitted = expand ? expand_key(dst, size, r.tok, r.key) : copy_field(dst, size, r.tok);
  // Two cuts are possible: the token may have been too long for tok, or its expansion too long for
  // the field. Either is a fault, but reading goes on.
  if (!fitted || r.cut) r.fault("the value of %s does not fit its %zu bytes", field, size - 1);
}

// "{" sign NAME {"," sign NAME} "}" into the two sets; a name without sign
// takes the sign of the item before it, the first one '+'.
void read_features(EntryReader &r, const char *field, IndicBits *plus, IndicBits *minus) {
  if (!r.take("{")) {
    r.fault("%s needs \"{\"", field);
    return;
  }
  // The sign lives outside the loop, so it carries over: in "{+X,-Y,Z}" X is set in plus, and both
  // Y and Z in minus.
  char sign = '+';
  while (r.next() && !r.is("}")) {
    if (r.is(",")) continue;
    if (r.is("+") || r.is("-")) {
      sign = r.tok[0];
      if (!r.next()) break;
    }
    int code = symbol_code(r.tok);
    if (code < kIndicFirst || code > kKgenFeatureLast) {  // would index past the 15-byte sets
      r.fault("%s names '%s', which is no feature", field, r.tok);
      continue;
    }
    if (plus != nullptr) {
      // Both sets are written for each name, so a feature named twice follows its last sign and is
      // never left in both sets.
      plus->set(code - kIndicFirst, sign == '+');
      minus->set(code - kIndicFirst, sign == '-');
    }
  }
  if (!r.is("}")) r.fault("%s has no closing \"}\"", field);
}

// Reads "{" form "/" TAG {"," form "/" TAG} "}" and appends a record for each item to the entry's
// derived forms, in the order of the line.
void read_derived(EntryReader &r) {
  if (!r.take("{")) {
    r.fault("D needs \"{\"");
    return;
  }
  // Starting from the present tail lets a second D field extend the list instead of replacing it.
  MorphRec *last = nullptr;
  if (r.entry != nullptr)
    for (last = r.entry->derived; last != nullptr && last->next != nullptr;) last = last->next;
  while (r.next() && !r.is("}")) {
    if (r.is(",")) continue;
    char form[kMorphFormSize];
    // The form must be taken out of tok here, because the take("/") below overwrites tok. A form
    // that is too long does not stop the loop, so the items after it are still read.
    if (!expand_key(form, sizeof form, r.tok, r.key) || r.cut) r.fault("the form '%s' of D is too long", r.tok);
    if (!r.take("/") || !r.next()) {
      r.fault("a D item needs \"/\" and a tag");
      break;
    }
    int kind = symbol_code(r.tok);
    if (kind == 0) {
      r.fault("D names the unknown tag '%s'", r.tok);
      continue;
    }
    // When only checking, the item has passed the same tests by now and no record is made.
    if (r.entry == nullptr) continue;
    // new_morph is given the tail to follow; only the first record of an empty list has to be hung
    // on the entry here.
    MorphRec *m = new_morph(form, kind, last);
    if (last == nullptr) r.entry->derived = m;
    last = m;
  }
  if (!r.is("}")) r.fault("D has no closing \"}\"");
}

// Returns the parts of speech a frame class admits, as a union of bits: "NP" takes nouns and
// pronouns, "VP" verbs and adjectives. 0 means an unknown class, which read_frame reports.
int rpos_of_frame_class(const char *name) {
  static const struct {
    const char *name;
    int bits;
  } kClasses[] = {{"NP", RPOS_NOUN | RPOS_PRON}, {"N", RPOS_NOUN}, {"P", RPOS_PRON},
                  {"VP", RPOS_VERB | RPOS_ADJ},  {"V", RPOS_VERB}, {"A", RPOS_ADJ}};
  for (const auto &c : kClasses)
    if (std::strcmp(c.name, name) == 0) return c.bits;
  return 0;
}

// One frame "[" element... "=" "]" into frame (null when only checking);
// 0 after a fault, with the rest of FR left unread.
int read_frame(EntryReader &r, DicFrame *frame) {
  FrameElement *last = nullptr;
  while (r.next()) {
    if (r.is("=")) {
      if (r.take("]")) return 1;
      break;
    }
    // The element is filled on the stack first, so a checking run goes through the same tests
    // without allocating a cell.
    FrameElement e{};
    if (r.is("(")) {
      e.optional = 1;
      if (!r.next()) break;
    }
    e.rpos = rpos_of_frame_class(r.tok);
    if (e.rpos == 0) {
      r.fault("FR has the unknown class '%s'", r.tok);
      return 0;
    }
    // The feature set is optional, but read_features insists on its "{". The next token is
    // therefore only peeked at, and the position put back before the choice is made.
    std::size_t saved = r.pos;
    bool features = r.next() && r.is("{");
    r.pos = saved;
    if (features) read_features(r, "a frame element", &e.plus, &e.minus);
    if (!r.take("/") || !r.next()) {
      r.fault("a frame element needs \"/\" and its particle");
      return 0;
    }
    if (!copy_field(e.fword, r.tok) || r.cut) r.fault("the particle of a frame element does not fit its %d bytes", kFrameFwordSize - 1);
    if (e.optional && !r.take(")")) {
      r.fault("an optional frame element needs \")\"");
      return 0;
    }
    if (frame == nullptr) continue;
    FrameElement *cell = sent_new<FrameElement>();
    *cell = e;
    if (last != nullptr) last->next = cell;
    else frame->elements = cell;
    last = cell;
  }
  // Reached when the line ends inside the frame, or when "=" is not followed directly by "]".
  r.fault("a frame needs \"= ]\" at its end");
  return 0;
}

void read_frames(EntryReader &r) {
  if (!r.take("{")) {
    r.fault("FR needs \"{\"");
    return;
  }
  // As with D, a repeated FR field adds its frames after those already there.
  DicFrame *last = nullptr;
  if (r.entry != nullptr)
    for (last = r.entry->frames; last != nullptr && last->next != nullptr;) last = last->next;
  while (r.next() && !r.is("}")) {
    if (r.is(",")) continue;
    if (!r.is("[")) {
      r.fault("a frame begins with \"[\"");
      return;
    }
    DicFrame *frame = r.entry != nullptr ? sent_new<DicFrame>() : nullptr;
    // The frame is linked only after it was read completely, so a faulty one never hangs half
    // filled on the entry; the frames before it stay.
    if (!read_frame(r, frame)) return;
    if (frame == nullptr) continue;
    if (last != nullptr) last->next = frame;
    else r.entry->frames = frame;
    last = frame;
  }
  if (!r.is("}")) r.fault("FR has no closing \"}\"");
}

// The fields after the key; a field's fault leaves the rest of the line read.
void read_fields(EntryReader &r) {
  // Simple values and features need somewhere to go even in a checking run. r.entry itself stays
  // null, which is what keeps read_derived and read_frames from allocating.
  KgenDicEntry scratch{};  // what the fields go into when only checking
  KgenDicEntry *e = r.entry != nullptr ? r.entry : &scratch;
  while (r.next()) {
    // The keyword is copied because take(":") overwrites tok. When no colon follows, the position
    // is put back, so the next word still gets its chance to be a field.
    char field[8];
    if (!copy_field(field, r.tok)) continue;  // no field keyword is that long
    if (!r.take(":")) continue;               // a word that is no field is skipped
    // IT and M are taken literally, while N, P and P2 have "=" replaced by the key.
    if (std::strcmp(field, "IT") == 0) read_value(r, "IT", e->irregular, sizeof e->irregular, false);
    else if (std::strcmp(field, "M") == 0) read_value(r, "M", e->m, sizeof e->m, false);
    else if (std::strcmp(field, "N") == 0) read_value(r, "N", e->negative, sizeof e->negative, true);
    else if (std::strcmp(field, "F") == 0) read_features(r, "F", &e->plus, &e->minus);
    else if (std::strcmp(field, "D") == 0) read_derived(r);
    else if (std::strcmp(field, "FR") == 0) read_frames(r);
    else if (std::strcmp(field, "P") == 0 || std::strcmp(field, "P2") == 0) {
      // For plain "P" field[1] is the terminator, so this one byte tells the two keywords apart.
      bool second = field[1] == '2';
      read_value(r, field, second ? e->passive2_fword : e->passive_fword, kKgenFormSize, true);
      // The predicate is read only after the comma. Without it the field is left with its particle
      // alone, and the following tokens are read as fields again.
      if (!r.take(",")) {
        r.fault("%s needs two values", field);
        continue;
      }
      read_value(r, field, second ? e->passive2_pred : e->passive_pred, kKgenFormSize, true);
    }
  }
}

int has_adverb(const KgenDicEntry *e) {
  for (const MorphRec *m = e->derived; m != nullptr; m = m->next)
    if (m->kind == sym::ADV) return 1;
  return 0;
}

// Appends at the tail, so forms given by the dictionary line stay ahead of a derived one.
void append_morph(KgenDicEntry *e, const char *form, int kind) {
  MorphRec *last = e->derived;
  while (last != nullptr && last->next != nullptr) last = last->next;
  MorphRec *m = new_morph(form, kind, last);
  if (last == nullptr) e->derived = m;
}

// ---- index files ----

[[noreturn]] void cannot_open(const std::string &path) {
  fail_startup(1, "SYSDIAG: cannot open file '" + path + "'.\n", true);
}

// The key of an index line: blanks as "_", in the letter code.
void index_key_text(const char *key, char *out, std::size_t size) {
  // A blank separates key and offset in the index file, and read_kgen_index scans the key with
  // "%s", which would stop at a blank inside it. The reader turns "_" back.
  char underscored[kKgenKeySize];
  copy_field(underscored, key);
  for (char *p = underscored; *p != '\0'; ++p)
    if (*p == ' ') *p = '_';
  kcode_sn(underscored, out, size);
}

}  // namespace

// ---- tokens, entries ----

int next_entry_token(const char *line, std::size_t *pos, char *token, std::size_t size, int *cut) {
  // There are four kinds of token: a single punctuation mark; a run of capitals, digits and "_",
  // as in field keywords and tags; a run of high-bit bytes, "=" and "_", where "_" becomes a
  // blank; and any other byte by itself, such as "+" or "(". The position moves past the token
  // even when the token had to be cut, so its remainder is never read as a new token.
  assert(size > 0);  // REQUIRES
  const auto *s = reinterpret_cast<const unsigned char *>(line);
  std::size_t at = *pos, n = 0;
  int was_cut = 0;
  auto put = [&](char c) {
    // One byte stays reserved for the terminator.
    if (n + 1 < size) token[n++] = c;
    else was_cut = 1;
  };
  while (s[at] == ' ' || s[at] == '\t' || s[at] == '\n') ++at;
  token[0] = '\0';
  // This test must come before strchr below, which also finds the terminating '\0' and would take
  // the end of the line for punctuation.
  if (s[at] == '\0') {
    *pos = at;
    return 0;
  }
  unsigned char b = s[at];
  if (std::strchr(",/:<>[]{}", b) != nullptr) {
    put(static_cast<char>(s[at++]));
  } else if (b >= 'A' && b <= 'Z') {
    while ((s[at] >= 'A' && s[at] <= 'Z') || (s[at] >= '0' && s[at] <= '9') || s[at] == '_')
      put(static_cast<char>(s[at++]));
  } else if (b >= 0x80 || b == '=') {
    // "=" and Korean bytes run together, so "=" directly before an ending forms one value. The "="
    // that ends a frame comes out alone because "]" or a blank stops the run.
    for (; s[at] >= 0x80 || s[at] == '=' || s[at] == '_'; ++at) put(s[at] == '_' ? ' ' : static_cast<char>(s[at]));
  } else {
    put(static_cast<char>(s[at++]));
  }
  token[n] = '\0';
  *pos = at;
  if (cut != nullptr) *cut = was_cut;
  return 1;
}

// Adds what the spelling of the key implies: a verb with the causative ending gets the CAUSATIVE
// feature unless its line denies it with "-". It runs after the fields are read, since both rules
// give way to what the line says, and also for words that were not found.
void derive_entry_forms(KgenDicEntry *e) {
  if (e->category == sym::VERB && ends_with_kword(e->key, kCausativeEnding) &&
      !e->minus.test(sym::CAUSATIVE - kIndicFirst))
    e->plus.set(sym::CAUSATIVE - kIndicFirst, true);
  // The adverb made by spelling serves only an adjective whose line gives
  // none: no rule of spelling yields every adverb (깨끗이, 조용히).
  if (e->category == sym::ADJ && ends_with_kword(e->key, kAdverbStemEnding) && !has_adverb(e)) {
    char ending[16], adverb[kMorphFormSize];
    kcode_ns(kAdverbStemEnding, ending);
    // Lengths are in bytes of the working form. A key of 10 bytes with an ending of 4 leaves a
    // stem of 6, and its last byte, at index 5, is the limit passed below.
    std::size_t stem = std::strlen(e->key) - std::strlen(ending);
    if (stem == 0) return;  // the key is the ending itself
    substring(adverb, e->key, 0, static_cast<int>(stem) - 1);
    char suffix[16];
    // The suffix depends on the last letter of the stem: one spelling after S, the other after
    // anything else.
    kcode_ns(last_byte(adverb) == working(kletter::S) ? kAdverbAfterS : kAdverbOther, suffix);
    str_append(adverb, suffix);
    append_morph(e, adverb, sym::ADV);
  }
}

// Neither key nor text may point into entry, which is cleared first. With a null or empty text the
// entry still gets its key and category, so that the cache can answer the same miss again. Faults
// in the line are not reported here; whatever could be read is kept.
void parse_kgen_entry(KgenDicEntry *entry, const char *key, int category, const char *text) {
  clear_entry(entry);
  copy_field(entry->key, key);
  entry->category = category;
  if (text != nullptr && text[0] != '\0') {
    EntryReader r{text, entry->key, entry};
    char first[kLineBuffer];
    // The line's own key is skipped, as the caller has already matched it.
    next_entry_token(text, &r.pos, first, sizeof first, nullptr);  // the key
    read_fields(r);
    entry->found = 1;
  }
  derive_entry_forms(entry);
}

// Returns 1 with why empty for a good line, otherwise 0 with the first fault in why. The line must
// be in the working form, since the key length and the expansions of "=" are measured in that
// form.
int check_kgen_line(const char *line, char *why, std::size_t why_size) {
  EntryReader r{line, "", nullptr};
  char key[kLineBuffer];
  int cut = 0;
  if (!next_entry_token(line, &r.pos, key, sizeof key, &cut)) {
    copy_field(why, why_size, "the line has no key");
    return 0;
  }
  if (std::strlen(key) >= static_cast<std::size_t>(kKgenKeySize)) {
    format_field(why, why_size, "the key is longer than %d bytes", kKgenKeySize - 1);
    return 0;
  }
  if (line[r.pos] != '\0' && line[r.pos] != ' ' && line[r.pos] != '\t') {
    copy_field(why, why_size, "the key is not one token (a blank must follow it)");
    return 0;
  }
  // Set only now, when the key has passed its own tests; the expansions in read_fields need its
  // real length to tell whether a value fits.
  r.key = key;
  read_fields(r);
  copy_field(why, why_size, r.why);
  return r.why[0] == '\0' ? 1 : 0;
}

// ---- lookup ----

const char *verb_root_class(const char *stem) {
  // The syllable endings are tested before the bare last letter, so that a stem with one of them
  // is not classed by its letter alone. Null means that spelling does not decide, and GET_DIC_INFO
  // then asks the dictionary.
  if (ends_with_kword(stem, kRootYeoi)) return "YEOI";
  if (ends_with_kword(stem, kRootBiRob) || ends_with_kword(stem, kRootBiSeureop)) return "BI";
  if (ends_with_kword(stem, kRootSi)) return "SI";
  if (ends_with_kword(stem, kRootKeorai)) return "KEORAI";
  if (ends_with_kword(stem, kRootNeorai)) return "NEORAI";
  char last = last_byte(stem);
  if (last == working(kletter::R)) return "R";
  // This must stand before the test for EU: 르 ends in that vowel, and such stems would otherwise
  // be classed as "EUI".
  if (ends_with_kword(stem, kRootReu)) return nullptr;  // 르, 러 or regular: the dictionary says
  if (last == working(kletter::EU)) return "EUI";
  return nullptr;
}

// Returns 0 for a category without a dictionary and leaves both outputs untouched. The index may
// be null even when 1 is returned; find_index_range answers that with 0.
int kgen_dic_of(int category, const char **path, KgenIndexCell **index) {
  for (int i = 0; i < kKgenDicCount; ++i) {
    if (kDics[i].category != category) continue;
    *path = kDics[i].path->c_str();
    *index = kgen_dic_roots[i];
    return 1;
  }
  return 0;
}

// Finds the block of lines that may hold the key. Take cells B at 0, F at 900 and K at 1500. For G
// the bisection ends on F, and the range is 900 to 1500; for F itself start and end are both 900,
// so one line is read. The end is the offset of the last line worth reading, not a bound past it.
// The dictionary must be sorted by strcmp on working-form keys.
int find_index_range(const KgenIndexCell *index, const char *key, std::int64_t *start, std::int64_t *end) {
  if (index == nullptr) return 0;
  std::int64_t n = index[0].offset;
  if (n <= 0) return 0;  // an empty index: nothing to bisect, not even the header
  // The index ends with the dictionary's last keyed line or a nearby one, so a key beyond either
  // end is given up without reading a line.
  if (std::strcmp(key, index[1].key) < 0 || std::strcmp(key, index[n].key) > 0) return 0;
  // The last cell whose key is not after the key; its block runs to the next cell.
  std::int64_t lo = 1, hi = n;
  while (lo < hi) {
    // Rounded up because lo = mid must make progress: with lo = 2 and hi = 3, rounding down would
    // give mid = 2 again and again.
    std::int64_t mid = lo + (hi - lo + 1) / 2;
    if (std::strcmp(index[mid].key, key) <= 0) lo = mid;
    else hi = mid - 1;
  }
  *start = index[lo].offset;
  *end = std::strcmp(index[lo].key, key) == 0 || lo == n ? index[lo].offset : index[lo + 1].offset;
  return 1;
}

// Copies the first line in the range whose key matches, in the working form, and returns 1. When
// the file cannot be opened or no line matches, text is empty and the result is 0.
int read_kgen_entry_text(const char *path, std::int64_t start, std::int64_t end, const char *key, char *text,
                         std::size_t size) {
  text[0] = '\0';
  const DataFile *f = open_data_file(path, 1);
  if (f == nullptr || start < 0) return 0;
  std::size_t at = static_cast<std::size_t>(start);
  char stored[kLineBuffer], line[kLineBuffer], first[kKgenKeySize];
  // The comparison includes end, since for a key that is itself in the index start equals end and
  // its line must still be read.
  while (at <= static_cast<std::size_t>(end)) {
    int got = read_whole_line(f, &at, stored, sizeof stored);
    if (got < 0) break;
    ++kgen_lines_read;
    if (got == 0) continue;  // over-long: the data build refuses it; never half an entry
    key_of_line(stored, line, sizeof line, first, sizeof first);
    if (std::strcmp(first, key) == 0) {
      copy_field(text, size, line);
      return 1;
    }
  }
  return 0;
}

// buffer must hold kLineBuffer bytes; a hit in the cache leaves it empty. The result is never
// null, so callers test found. Without a cache the next lookup overwrites the entry; with one, it
// stays until its cell has become the least recent and is reused.
KgenDicEntry *lookup_kgen_dic(char *buffer, int category, const char *key) {
  buffer[0] = '\0';
  static KgenDicEntry lone{};  // stands in for the cache before build_dict_cache
  KgenDicEntry *e = &lone;
  if (kgen_cache != nullptr) {
    if (KgenDicEntry *hit = find_in_dict_cache(category, key)) {
      move_to_front(hit);
      return hit;
    }
    // The least recently used cell is sacrificed for the new word.
    e = kgen_cache->last;
  }
  const char *path = nullptr;
  KgenIndexCell *index = nullptr;
  std::int64_t start = 0, end = 0;
  if (kgen_dic_of(category, &path, &index) && find_index_range(index, key, &start, &end))
    read_kgen_entry_text(path, start, end, key, buffer, kLineBuffer);
  // After a miss buffer is still empty, which makes an entry with found = 0; that too is cached
  // and spares the next search of the file.
  parse_kgen_entry(e, key, category, buffer);
  if (kgen_cache != nullptr) move_to_front(e);
  return e;
}

KgenDicEntry *GET_DIC_INFO(const char *key, int category, int mode) {
  if (gen_trace_on) {
    char ks[256];
    convert_korean_code(ks, "-sk", key);
    std::fprintf(gen_trace_file(), "IN GET_DIC_INFO: key=%s\n", ks);
    std::fprintf(gen_trace_file(), "dic search: pos=%s(%d)\n", symbol_name(category), category);
  }
  // For the irregular type of a verb or adjective stem, spelling is tried first and can save the
  // lookup.
  if (mode == kDicModeIrregular && match_category(category, sym::VP)) {
    if (const char *type = verb_root_class(key)) {
      // The one static entry is shared by these answers, so its type must be read before the next
      // such call. Its found stays 0 even though an answer was given.
      static KgenDicEntry pseudo{};  // only its irregular type is ever set
      copy_field(pseudo.irregular, type);
      return &pseudo;
    }
  }
  static char line[kLineBuffer];
  KgenDicEntry *e = lookup_kgen_dic(line, category, key);
  if (gen_trace_on) {
    char ks[256];
    convert_korean_code(ks, "-sk", key);
    std::fprintf(gen_trace_file(), "searched entry of %s = ", ks);
    print_kgen_entry(gen_trace_file(), e);
    std::fputc('\n', gen_trace_file());
  }
  return e;
}

// Needs a mode that goes to the dictionary: in the irregular mode, stems classed by spelling would
// come back with found = 0.
int is_in_kgen_dic(const char *word, int category) { return GET_DIC_INFO(word, category, kDicModePresence)->found; }

// Empties the cells but keeps the chain. It has to run before the records behind derived and
// frames are given up, or a later hit would hand out dangling pointers.
void reset_dict_cache() {
  if (kgen_cache == nullptr) return;
  for (KgenDicEntry *e = kgen_cache->head->next; e != nullptr; e = e->next) clear_entry(e);
}

// ---- loaders ----

void build_dict_cache() {
  if (restore_root(&kgen_cache)) {
    // The restored entries hold pointers into a pool that is gone.
    KgenDicEntry *e = kgen_cache->head;
    // The walk clears each cell after the head and stops on the tail, which is where last has to
    // point.
    for (; e->next != nullptr; e = e->next) clear_entry(e->next);
    kgen_cache->last = e;
    return;
  }
  kgen_cache = static_new<DictCache>(&DictCache::head, &DictCache::last);
  // One cell more than the cache size, as cell 0 serves as the head.
  KgenDicEntry *entries = static_new_array<KgenDicEntry>(kDictCacheSize + 1, &KgenDicEntry::next, &KgenDicEntry::prev);
  for (int i = 0; i <= kDictCacheSize; ++i) {
    entries[i].prev = i > 0 ? &entries[i - 1] : nullptr;
    entries[i].next = i < kDictCacheSize ? &entries[i + 1] : nullptr;
  }
  kgen_cache->head = &entries[0];
  kgen_cache->last = &entries[kDictCacheSize];
  save_root(kgen_cache);
}

int build_kgen_index(const char *dic_path, const char *index_path) {
  const DataFile *f = open_data_file(dic_path, 1);
  if (f == nullptr) {
    char twin[1024];
    xfile_path(twin, dic_path);
    cannot_open(twin);
  }
  std::string body;
  long count = 0, entry = 0;
  std::size_t at = 0;
  char stored[kLineBuffer], line[kLineBuffer], key[kKgenKeySize], last_key[kKgenKeySize] = "";
  std::size_t last_offset = 0;
  bool last_written = false;
  auto write_line = [&](const char *k, std::size_t offset) {
    char text[4 * kKgenKeySize];
    index_key_text(k, text, sizeof text);
    body += std::string(text) + " " + std::to_string(offset) + "\n";
    ++count;
  };
  for (;; ++entry) {
    std::size_t begin = at;
    int got = read_whole_line(f, &at, stored, sizeof stored);
    if (got < 0) break;
    if (got == 0)
      fail_startup(1, "SYSDIAG: '" + std::string(dic_path) + "' line " + std::to_string(entry + 1) +
                          ": the line is longer than " + std::to_string(kKgenLineMax) + " bytes.\n",
                   true);
    key_of_line(stored, line, sizeof line, key, sizeof key);
    last_written = false;
    // A sampled line without a key is left out; the block before it just grows longer.
    if (entry % kKgenIndexStep == 0 && key[0] != '\0') {
      write_line(key, begin);
      last_written = true;
    }
    copy_field(last_key, key);
    last_offset = begin;
  }
  // Without the last line, find_index_range would reject the keys after the last sampled one.
  // last_written prevents writing it twice.
  if (entry > 0 && !last_written && last_key[0] != '\0') write_line(last_key, last_offset);
  std::FILE *out = std::fopen(index_path, "w");
  if (out == nullptr) cannot_open(index_path);
  char header[40];
  // The count is known only after the whole dictionary was read, which is why the body is gathered
  // in memory before the header goes out.
  format_field(header, sizeof header, "%-28ld\n", count);  // the width of the line it replaces
  std::fputs(header, out);
  std::fputs(body.c_str(), out);
  // Output is buffered, so a failed write may show only when the file is closed.
  if (std::fclose(out) != 0) cannot_open(index_path);
  return 1;
}

// Returns null when the file cannot be opened, its count is unreadable or negative, or the table
// would exceed the largest static allocation.
KgenIndexCell *read_kgen_index(const char *index_path) {
  std::FILE *in = std::fopen(index_path, "r");
  if (in == nullptr) return nullptr;
  long n = 0;
  if (std::fscanf(in, "%ld", &n) != 1 || n < 0 ||
      static_cast<std::size_t>(n + 1) * sizeof(KgenIndexCell) > kStaticAreaMax) {
    std::fclose(in);
    return nullptr;
  }
  KgenIndexCell *cells = static_new_array<KgenIndexCell>(static_cast<std::size_t>(n) + 1);
  long filled = 0;
  char text[1024];
  long long offset = 0;
  while (filled < n && std::fscanf(in, "%1023s %lld", text, &offset) == 2) {
    // Undoes index_key_text: "_" becomes a blank again, and the key goes back to the working form
    // in which lookups compare.
    for (char *p = text; *p != '\0'; ++p)
      if (*p == '_') *p = ' ';
    // Counted up before use, so the first key lands in cell 1 and cell 0 stays free for the count.
    ++filled;
    kcode_ns(text, cells[filled].key);
    cells[filled].offset = offset;
  }
  cells[0].offset = filled;  // a cut file gives the cells it holds, never unfilled ones
  std::fclose(in);
  return cells;
}

void load_kgen_dic_indexes() {
  for (int i = 0; i < kKgenDicCount; ++i) {
    // Mapped at the start for the lookups of generation: no sentence opens a file.
    open_data_file(kDics[i].path->c_str(), 1);
    // A table restored from the image makes building and reading the index file unnecessary. Its
    // offsets hold only for the dictionary text they were made from.
    if (restore_root(&kgen_dic_roots[i])) continue;
    build_kgen_index(kDics[i].path->c_str(), kDics[i].index_path->c_str());
    kgen_dic_roots[i] = read_kgen_index(kDics[i].index_path->c_str());
    if (kgen_dic_roots[i] == nullptr) fail_startup(1, "", true);
    save_root(kgen_dic_roots[i]);
  }
}

// ---- dumps ----

void print_frame(std::FILE *out, const FrameElement *frame) {
  std::fputs("[ ", out);
  for (const FrameElement *e = frame; e != nullptr; e = e->next) {
    if (e->optional) std::fputc('(', out);
    char classes[kRposStringSize];
    std::fputs(rpos_string(classes, e->rpos), out);
    // A frame element that has been matched to a node also shows that node's word.
    if (e->node != nullptr) {
      char word[64];
      convert_korean_code(word, "-sk", kword(e->node));
      std::fprintf(out, "[%s]", word);
    }
    if (e->plus != IndicBits{}) {
      std::fputc('{', out);
      for (int code = kIndicFirst; code <= kKgenFeatureLast; ++code) {
        if (e->plus.test(code - kIndicFirst)) std::fprintf(out, "+%s", symbol_name(code));
        if (e->minus.test(code - kIndicFirst)) std::fprintf(out, "-%s", symbol_name(code));
      }
      std::fputc('}', out);
    }
    char ks[64];
    convert_korean_code(ks, "-sk", e->fword);
    std::fprintf(out, "/%s", ks);
    if (e->optional) std::fputc(')', out);
    std::fputc(' ', out);
  }
  std::fputs("=]", out);
}

void print_kgen_entry(std::FILE *out, const KgenDicEntry *e) {
  // Two buffers, because P and P2 print two converted texts in one call.
  char ks[512], ks2[512];
  convert_korean_code(ks, "-sk", e->key);
  std::fprintf(out, "[%d ('%s',%s) ", e->found, ks, symbol_name(e->category));
  if (e->irregular[0] != '\0') std::fprintf(out, "IT:%s ", e->irregular);
  if (e->m[0] != '\0') std::fprintf(out, "M:%s ", e->m);
  std::fputs("F:{", out);
  for (int code = kIndicFirst; code <= kKgenFeatureLast; ++code) {
    if (e->plus.test(code - kIndicFirst)) std::fprintf(out, "+%s,", symbol_name(code));
    if (e->minus.test(code - kIndicFirst)) std::fprintf(out, "-%s,", symbol_name(code));
  }
  std::fputs("} ", out);
  if (e->derived != nullptr) {
    std::fputs("D:{", out);
    for (const MorphRec *m = e->derived; m != nullptr; m = m->next) {
      convert_korean_code(ks, "-sk", m->form);
      std::fprintf(out, "%s/%s ", ks, symbol_name(m->kind));
    }
    std::fputs("}", out);
  }
  if (e->negative[0] != '\0') {
    convert_korean_code(ks, "-sk", e->negative);
    std::fprintf(out, "N:%s ", ks);
  }
  // The predicate is read after the particle, so testing it alone is enough to know that the field
  // was read to its end.
  if (e->passive_pred[0] != '\0') {
    convert_korean_code(ks, "-sk", e->passive_fword);
    convert_korean_code(ks2, "-sk", e->passive_pred);
    std::fprintf(out, "P:%s,%s ", ks, ks2);
  }
  if (e->passive2_pred[0] != '\0') {
    convert_korean_code(ks, "-sk", e->passive2_fword);
    convert_korean_code(ks2, "-sk", e->passive2_pred);
    std::fprintf(out, "P2:%s,%s ", ks, ks2);
  }
  if (e->frames != nullptr) {
    std::fputs("FR:{", out);
    for (const DicFrame *f = e->frames; f != nullptr; f = f->next) print_frame(out, f->elements);
    std::fputs("}", out);
  }
  std::fputs("]", out);
}

// Lists the cells from the most to the least recently used, empty ones included; before the cache
// is built only the frame of the dump is printed.
void print_dict_cache(std::FILE *out) {
  std::fputs("dict cache = ", out);
  if (kgen_cache != nullptr) {
    int n = 1;
    for (const KgenDicEntry *e = kgen_cache->head->next; e != nullptr; e = e->next, ++n) {
      char ks[256];
      convert_korean_code(ks, "-sk", e->key);
      std::fprintf(out, "(%d)[%s | %s ]->", n, ks, symbol_name(e->category));
    }
  }
  std::fputs("END\n", out);
}

}  // namespace vorlam
