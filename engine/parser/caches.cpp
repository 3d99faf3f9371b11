/*
 * Keeps two fixed-size tables, one of dictionary entries by word and category and one of idiom
 * lists by head word and category, and turns dictionary senses into the records those lists hold.
 * A new head's senses go through build_idiom_records, which compiles one record per sense, to
 * build_idiom_lists, which files the records in two lists. In both tables the count is the number
 * of slots used so far and a free flag opens a slot for reuse. The lists are made with sent_new,
 * so a head must not be read once the per-sentence pool is released.
 */
#include <cctype>
#include <cstring>

#include "engine/core/node_utils.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"

namespace vorlam {

MeaningCacheRecord meaning_cache[kMeaningCacheSize];
int meaning_cache_count = 0;
IdiomHead idiom_heads[kIdiomHeadSize];
int idiom_head_count = 0;
// Set by find_idiom_head in mode 100 and read by idiom_head_slot; -1 until the first such lookup
// finds a head.
int idiom_head_last = -1;

// With the counts at 0 the tables fill from slot 0 again; reset_sentence_caches alone keeps the
// counts and leaves the slots to be found by their free flags.
void clear_sentence_caches() {
  meaning_cache_count = 0;
  idiom_head_count = 0;
  reset_sentence_caches();
}

void reset_sentence_caches() {
  for (MeaningCacheRecord &r : meaning_cache) {
    r.free = 1;
    r.entry = nullptr;
  }
  for (IdiomHead &h : idiom_heads) {
    h.free = 1;
    h.lists = nullptr;
  }
}

// Both tables compare their keys as they store them: cut to 31 bytes without
// splitting a two-byte character, so a long word finds its own record.
static void table_key(char (&key)[kCacheKeySize], const char *word) { copy_ksc_text(key, word != nullptr ? word : ""); }

// ---- the meaning cache ----

DictEntry *find_cached_meaning(const char *word, int category, int mode) {
  // Mode -1 frees the matching records and ends in null, mode 0 is a plain lookup, and another
  // value is added to the use count of the record found.
  char key[kCacheKeySize];
  table_key(key, word);
  int count = meaning_cache_count < kMeaningCacheSize ? meaning_cache_count : kMeaningCacheSize;
  for (int i = 0; i < count; i++) {
    MeaningCacheRecord &r = meaning_cache[i];
    if (r.free != 0 || r.category != category || std::strcmp(r.word, key) != 0) continue;
    if (mode == -1) {
      r.free = 1;
      r.use_count = 0;
      r.entry = nullptr;
      continue;
    }
    r.use_count += mode;
    return r.entry;
  }
  return nullptr;
}

int cache_meaning_entry(const char *word, int category, DictEntry *entry) {
  if (entry == nullptr || find_cached_meaning(word, category, 0) != nullptr) return 0;  // cached already?
  int slot = -1;
  for (int i = 0; i < meaning_cache_count && i < kMeaningCacheSize; i++)
    if (meaning_cache[i].free != 0) {
      slot = i;
      break;
    }
  if (slot < 0) {
    if (meaning_cache_count >= kMeaningCacheSize) return 0;  // full: the entry serves only this word
    slot = meaning_cache_count++;
  }
  MeaningCacheRecord &r = meaning_cache[slot];
  table_key(r.word, word);
  r.category = category;
  r.use_count = 1;
  r.entry = entry;
  r.free = 0;
  entry->cached = 1;
  return 1;
}

bool has_predicative_sense(const ParseNode *adjective) {
  if (adjective->POS != sym::ADJ) return false;
  // The answer rests on the cache: an adjective whose entry is not cached under ADJ gives false,
  // as does a text2 that is null, empty or "NIL".
  const DictEntry *e = find_cached_meaning(adjective->EPRED, sym::ADJ, 0);
  return e != nullptr && e->text2 != nullptr && e->text2[0] != '\0' && std::strcmp(e->text2, "NIL") != 0;
}

// ---- the idiom-head table ----

static int find_head_index(const char *key, int category) {
  int count = idiom_head_count < kIdiomHeadSize ? idiom_head_count : kIdiomHeadSize;
  // The first pass looks for the key as written and the second with the case of its first letter
  // changed, so "Take" at the start of a sentence finds the head "take". An exact match anywhere
  // in the table wins over a changed one in an earlier slot.
  for (int pass = 0; pass < 2; pass++) {
    char flipped[kCacheKeySize];
    copy_field(flipped, key);
    if (pass == 1) {
      if (flipped[0] == '\0') return -1;
      unsigned char c = static_cast<unsigned char>(flipped[0]);
      flipped[0] = static_cast<char>(std::islower(c) ? std::toupper(c) : std::tolower(c));
    }
    for (int i = 0; i < count; i++) {
      const IdiomHead &h = idiom_heads[i];
      if (h.free == 0 && h.category == category && std::strcmp(h.word, flipped) == 0) return i;
    }
  }
  return -1;
}

// Null does not mean that the head is absent: modes -1 and 100 return null after doing their work
// on a head that was found.
IdiomListPair *find_idiom_head(const char *word, int category, int mode) {
  char key[kCacheKeySize];
  table_key(key, word);
  int i = find_head_index(key, category);
  if (i < 0) return nullptr;
  IdiomHead &h = idiom_heads[i];
  if (mode == -1) {
    h.free = 1;
    h.lists = nullptr;
    return nullptr;
  }
  if (mode == 100) {
    idiom_head_last = i;
    return nullptr;
  }
  h.use_count += mode;
  return h.lists;
}

// The slot for a new head: the record idiom_head_last names for a NOUN head
// of that same word, else the first free record, else a new one; -1 when full.
static int idiom_head_slot(const char *key, int category) {
  // The record may still be in use under another category: with "run" held as a VERB head and
  // remembered, a NOUN head "run" overwrites it. The range tests matter because
  // clear_sentence_caches lowers the count but leaves idiom_head_last alone.
  if (category == sym::NOUN && idiom_head_last >= 0 && idiom_head_last < idiom_head_count &&
      idiom_head_last < kIdiomHeadSize && std::strcmp(idiom_heads[idiom_head_last].word, key) == 0)
    return idiom_head_last;
  for (int i = 0; i < idiom_head_count && i < kIdiomHeadSize; i++)
    if (idiom_heads[i].free != 0) return i;
  if (idiom_head_count >= kIdiomHeadSize) return -1;
  return idiom_head_count++;
}

int register_idiom_head(const char *word, int category, DictSense *senses) {
  // The lookup also accepts the other case of the first letter, so "Take" is not stored beside
  // "take" of the same category.
  if (senses == nullptr || find_idiom_head(word, category, 0) != nullptr) return 0;
  char key[kCacheKeySize];
  table_key(key, word);
  int slot = idiom_head_slot(key, category);
  if (slot < 0) return 0;  // full: the word's idioms are not tried this sentence
  IdiomHead &h = idiom_heads[slot];
  h.lists = build_idiom_lists(build_idiom_records(senses));
  copy_field(h.word, key);
  h.category = category;
  h.use_count = 1;
  h.free = 0;
  return 1;
}

// ---- idiom records ----

int count_pattern_words(const PatternElement *elements) {
  int n = 0;
  for (const PatternElement *e = elements; e != nullptr; e = e->next)
    if (e->kind != kElementMarker) n++;
  return n;
}

void fold_feature_elements(PatternElement *elements) {
  PatternElement *before = nullptr;
  for (PatternElement *e = elements; e != nullptr;) {
    PatternElement *next = e->next;
    // A run of feature elements goes to the same word, because before does not move when one is
    // unlinked. A feature element at the very front has no word to join and stays in the list.
    if (e->text[0] == '{' && before != nullptr) {
      parse_feature_list(e->text, before->feature_codes, before->feature_signs);
      before->next = next;
    } else {
      before = e;
    }
    e = next;
  }
}

// Cuts the list at the first element that starts with '(' and reads category names from there on.
// Names before "->" fill slots 0 to 2 and names after it slots 3 and up: "(noun", "->", "verb)"
// set categories[0] and categories[3].
PatternElement *take_pattern_categories(int categories[kIdiomCategories], PatternElement *elements) {
  for (int i = 0; i < kIdiomCategories; i++) categories[i] = 0;
  PatternElement *before = nullptr;
  PatternElement *tail = elements;
  while (tail != nullptr && tail->text[0] != '(') {
    before = tail;
    tail = tail->next;
  }
  if (tail == nullptr) return elements;
  int group_first[2] = {0, 3}, group_end[2] = {3, kIdiomCategories};
  int group = 0, slot = 0;
  for (PatternElement *e = tail; e != nullptr; e = e->next) {
    char name[kPatternTextSize];
    copy_field(name, e->text[0] == '(' ? e->text + 1 : e->text);
    std::size_t n = std::strlen(name);
    if (n > 0 && name[n - 1] == ')') name[n - 1] = '\0';
    if (std::strcmp(name, "->") == 0) {
      group = 1;
      slot = 0;
      continue;
    }
    if (name[0] == '\0') continue;
    if (group_first[group] + slot >= group_end[group]) continue;  // more names than slots
    str_upper(name);
    int number = category_number(name);
    // A name without a positive number still uses up a slot, with 0 in it, so the names after it
    // keep their positions.
    categories[group_first[group] + slot++] = number > 0 ? number : 0;
  }
  if (before == nullptr) return nullptr;
  before->next = nullptr;
  return elements;
}

// Returns 1 when text holds only the capitals O, N and E.
static int is_one_marker(const char *text) {
  if (*text == '\0') return 0;
  for (; *text != '\0'; text++)
    if (*text != 'O' && *text != 'N' && *text != 'E') return 0;
  return 1;
}

// Needs r->slot_free, which selects how the texts are compiled. Stops at the first empty item,
// leaving the later fwords null from new_idiom_record.
static void compile_targets(IdiomRecord *r, const DictSense *sense) {
  for (int k = 0; k < kSenseItems; k++) {
    const char *text = sense->item_text[k];
    if (text == nullptr || text[0] == '\0') {
      if (k == 0) r->fwords[0] = compile_pattern("", 1);
      break;
    }
    if (r->slot_free == 0) {
      r->fwords[k] = compile_pattern(text, 0);
    } else if (is_one_marker(text)) {
      PatternElement *e = sent_new<PatternElement>();
      init_pattern_element(e);
      copy_field(e->text, text);
      r->fwords[k] = e;
    } else {
      r->fwords[k] = compile_pattern(text, 1);
    }
    r->targets[k] = sense->item_fword[k];
  }
}

static IdiomRecord *new_idiom_record() {
  IdiomRecord *r = sent_new<IdiomRecord>();
  std::memset(static_cast<void *>(r), 0, sizeof *r);
  return r;
}

static IdiomRecord *build_idiom_record(const DictSense *sense) {
  IdiomRecord *r = new_idiom_record();
  r->sense_flag = sense->has_sub;
  for (int i = 0; i < kSensePairs; i++) r->pair_count[i] = sense->pair_count[i];
  r->string_count = sense->meaning_count < kSenseMeanings ? sense->meaning_count : kSenseMeanings;
  for (int i = 0; i < r->string_count; i++) {
    r->strings[i] = sent_copy_text(sense->meaning_text[i] != nullptr ? sense->meaning_text[i] : "");
    r->string_targets[i] = sense->meaning_fword[i];
  }
  r->pairs = sense->pairs;
  // The conjunction dictionary's senses keep their line mark in the head
  // ("#both A and B"): the pattern begins after it, as the word
  // dictionaries' heads do.
  const char *head = sense->head != nullptr ? sense->head : "";
  while (*head == '#') ++head;
  PatternElement *pattern = compile_pattern(head, 2);
  // Features are folded first, because a feature element left behind the '(' would be read as a
  // category name and use up a slot.
  fold_feature_elements(pattern);
  pattern = take_pattern_categories(r->categories, pattern);
  if (pattern != nullptr && std::strcmp(pattern->text, "'") == 0) {
    r->literal = 1;
    pattern = pattern->next;
  }
  if (pattern == nullptr) pattern = compile_pattern("", 2);
  r->pattern = pattern;
  r->slot_free = pattern_has_no_slot(pattern);
  r->weight = r->slot_free != 0 ? count_pattern_words(pattern) : 0;
  compile_targets(r, sense);
  return r;
}

IdiomRecord *build_idiom_records(const DictSense *senses) {
  if (senses == nullptr) return new_idiom_record();
  IdiomRecord *first = nullptr, *last = nullptr;
  for (const DictSense *s = senses; s != nullptr; s = s->next) {
    IdiomRecord *r = build_idiom_record(s);
    if (last == nullptr) first = r; else last->next = r;
    last = r;
  }
  return first;
}

void insert_idiom_record(IdiomListPair *pair, IdiomRecord *r) {
  if (r->slot_free == 0) {
    r->next = nullptr;
    IdiomRecord **at = &pair->list[1];
    while (*at != nullptr) at = &(*at)->next;
    *at = r;
    return;
  }
  IdiomRecord *before = nullptr, *at = pair->list[0];
  // Heavier patterns come first, and >= puts a new record behind those of equal weight: weights 2,
  // 3, 2 end up as 3, then the first 2, then the second.
  while (at != nullptr && at->weight >= r->weight) {
    before = at;
    at = at->next;
  }
  r->prev = before;
  r->next = at;
  if (at != nullptr) at->prev = r;
  if (before != nullptr) before->next = r; else pair->list[0] = r;
}

IdiomListPair *build_idiom_lists(IdiomRecord *records) {
  IdiomListPair *pair = sent_new<IdiomListPair>();
  pair->list[0] = pair->list[1] = nullptr;
  for (IdiomRecord *r = records; r != nullptr;) {
    IdiomRecord *next = r->next;
    r->prev = r->next = nullptr;
    insert_idiom_record(pair, r);
    r = next;
  }
  return pair;
}

}  // namespace vorlam
