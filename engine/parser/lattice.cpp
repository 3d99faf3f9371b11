#include "engine/parser/lattice.h"

#include <cctype>
#include <cstring>
#include <initializer_list>
#include <strings.h>

#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/conj_dic.h"
#include "engine/lexicon/hierarchy.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"
#include "engine/parser/preparse.h"

namespace vorlam {

WordCandidate *word_lattice[kLatticeSlots];
int lattice_size = 0;
MarkCell *mark_lists[kMarkListSlots];
int mark_list_next = 0;
const char *lattice_segment_text = "";
int agreement_relaxed = 0;

namespace {

// The prepositions after which a bare infinitive is no verb ("in walk").
const char *const kInfinitiveBlockers[] = {
    "about",   "above",   "across",     "after",  "against", "along",  "alongside", "among",  "around", "as",
    "at",      "before",  "behind",     "below",  "beneath", "beside", "besides",   "between", "beyond", "by",
    "despite", "down",    "during",     "except", "for",     "from",   "in",        "inside", "into",   "off",
    "on",      "onto",    "out",        "outside", "over",   "since",  "than",      "through", "throughout", "to",
    "toward",  "under",   "unlike",     "until",  "up",      "upon",   "via",       "with",   "within", "without",
};
const char *const kNegativeWords[] = {"none", "nobody", "nothing", "never", "seldom", "nevermore"};
const char *const kTitles[] = {"Dr.", "Jr.", "Mr.", "Mrs.", "Ms.", "Rep.", "Reps.", "Sen.", "Sens."};
const char *const kRunAdverbs[] = {
    "again",    "anyway",   "already",  "also",         "altogether", "and",       "but",     "even",
    "further",  "furthermore", "however", "indeed",     "instead",    "likewise",  "maybe",   "meanwhile",
    "moreover", "nevertheless", "nonetheless", "now",   "nowadays",   "often",     "or",      "otherwise",
    "perhaps",  "plus",     "rather",   "so",           "somehow",    "sometimes", "soon",    "still",
    "sure",     "then",     "therefore", "thus",        "well",       "yes",       "yet",     "as_well_as", "or_else",
};
constexpr int kCount(const auto &table) { return static_cast<int>(sizeof table / sizeof table[0]); }

int in_use(int p) { return p >= 0 && p < lattice_size && p < kLatticeSlots; }

ParseNode *first_leaf(int p) { return in_use(p) && word_lattice[p] != nullptr ? word_lattice[p]->leaf : nullptr; }

int leaf_is(const ParseNode *leaf, int code) { return leaf != nullptr && test_indic(leaf, code); }

}  // namespace

// ---- marks ----

void init_word_candidate(WordCandidate *c) {
  c->category = 0;
  c->mark = kNoMark;
  c->prob = 0.0;
  c->leaf = nullptr;
  c->next = nullptr;
}

void reset_preparse_state() {
  for (MarkCell *&list : mark_lists) list = nullptr;
  for (WordCandidate *&slot : word_lattice) slot = nullptr;
  mark_list_next = 0;
  lattice_size = 0;
  lattice_segment_text = "";
  agreement_relaxed = 0;
}

int candidate_marks(int *out, int size, const WordCandidate *c) {
  if (size < 1 || c == nullptr) return 0;
  if (c->mark == kNoMark) {
    out[0] = kNoMark;
    return 1;
  }
  if (c->mark >= kFirstMarkCode) {
    out[0] = c->mark;
    return 1;
  }
  if (c->mark < 0 || c->mark >= kMarkListSlots) return 0;  // no list of ours
  int n = 0;
  for (const MarkCell *m = mark_lists[c->mark]; m != nullptr && n < size; m = m->next) out[n++] = m->code;
  return n;
}

static int candidate_has_mark(const WordCandidate *c, int code) {
  int marks[kMarkListSlots];
  int n = candidate_marks(marks, kMarkListSlots, c);
  for (int i = 0; i < n; i++)
    if (marks[i] == code) return 1;
  return 0;
}

int lattice_has_feature(int p, int code) {
  if (!in_use(p)) return 0;
  for (const WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next)
    if (candidate_has_mark(c, code)) return 1;
  return 0;
}

static MarkCell *new_mark_cell(int code, MarkCell *next) {
  MarkCell *m = sent_new<MarkCell>();
  m->code = code;
  m->next = next;
  return m;
}

void add_mark(int p, int code, WordCandidate *c) {
  if (c == nullptr || lattice_has_feature(p, code) || c->prob < 0.3) return;
  if (c->mark == kNoMark) {
    c->mark = code;
  } else if (c->mark >= kFirstMarkCode) {
    if (mark_list_next >= kMarkListSlots) return;  // every list in use: the mark is not added
    mark_lists[mark_list_next] = new_mark_cell(c->mark, new_mark_cell(code, nullptr));
    c->mark = mark_list_next++;
  } else if (c->mark >= 0 && c->mark < kMarkListSlots) {
    mark_lists[c->mark] = new_mark_cell(code, mark_lists[c->mark]);
  }
}

void remove_mark(int, WordCandidate *c) {
  if (c != nullptr) c->mark = kNoMark;
}

// ---- accessors ----

WordCandidate *lattice_candidate(int p, int category) {
  if (!in_use(p)) return nullptr;
  for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next)
    if (c->category == category) return c;
  return nullptr;
}

int remove_lattice_candidate(int p, int category) {
  if (p < 0 || p >= lattice_size || p >= kLatticeSlots) return 0;
  WordCandidate **slot = &word_lattice[p];
  for (; *slot != nullptr; slot = &(*slot)->next) {
    if ((*slot)->category != category) continue;
    // The position's only reading stays: a word without a candidate would
    // leave a vertex without an edge, and no parse could cross it.
    if (word_lattice[p]->next == nullptr) return 0;
    *slot = (*slot)->next;
    return 1;
  }
  return 0;
}

int lattice_has_category(int p, int category) { return lattice_candidate(p, category) != nullptr; }

ParseNode *lattice_entry(int p, int category) {
  WordCandidate *c = lattice_candidate(p, category);
  if (c == nullptr) return nullptr;
  if (category == sym::VERB && c->leaf != nullptr && std::strcmp(c->leaf->EPRED, "found") == 0 &&
      c->next != nullptr && c->next->category == sym::VERB)
    return c->next->leaf;
  return c->leaf;
}

ParseNode *lattice_entry_before(int p, int category, int skipped) {
  if (!in_use(p)) return nullptr;
  for (int q = p; q >= 0; q--)
    if (lattice_best_category(q) != skipped) return lattice_entry(q, category);
  return nullptr;
}

double lattice_prob(int p, int category) {
  const WordCandidate *c = lattice_candidate(p, category);
  return c != nullptr ? c->prob : 0.0;
}

int lattice_count(int p) {
  int n = 0;
  if (in_use(p))
    for (const WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next) n++;
  return n;
}

// A word that can be a noun or a verb after a word that describes it: a
// lone adjective ("the hidden files", its reading left alone whatever its
// probability) or a past participle that is also an adjective ("including
// hidden files"), unless the word goes on like a verb with an article or a
// pronoun after it ("what was hidden shows the error"). A participle that
// is also a past tense ("opened") may be the verb before an object, which
// is no noun after it either way, so only the pure participle counts.
static int noun_after_describing_word(int p) {
  if (lattice_prob(p + 1, sym::DET) > 0.5 || lattice_prob(p + 1, sym::PRON) > 0.5) return 0;
  const WordCandidate *adj = lattice_candidate(p - 1, sym::ADJ);
  if (adj == nullptr) return 0;
  if (word_lattice[p - 1] == adj && adj->next == nullptr) return 1;
  const WordCandidate *verb = lattice_candidate(p - 1, sym::VERB);
  if (verb == nullptr || verb->leaf == nullptr || adj->prob < 0.3) return 0;
  return test_indic(verb->leaf, sym::PASTPFORM) && !test_indic(verb->leaf, sym::PASTFORM);
}

// A plural that is also a verb of the third person ("objects", "files")
// standing where no verb can: right before a modal ("the files can be
// copied"), or closing a noun phrase that a verb or a preposition before it
// governs ("edit the text objects", "on the selected objects") - the noun
// or adjective before it then modifies it. A noun phrase that opens the
// clause ("the text wraps") is left alone: its next word may be the verb.
static int plural_noun_where_no_verb(int p) {
  const WordCandidate *noun = lattice_candidate(p, sym::NOUN);
  if (noun == nullptr || noun->leaf == nullptr || noun->prob < 0.3 || !test_indic(noun->leaf, sym::PLUR)) return 0;
  const ParseNode *next = first_leaf(p + 1);
  if (next != nullptr && is_modal_auxiliary(next->DICT) && lattice_has_category(p + 1, sym::VERB)) return 1;
  if (lattice_prob(p + 1, sym::DET) > 0.5 || lattice_prob(p + 1, sym::PRON) > 0.5) return 0;
  int q = p - 1;
  const int before = lattice_best_category(q);
  if (before != sym::NOUN && before != sym::ADJ) return 0;
  // Back to the phrase's first word: its article, or the first of its
  // nouns, adjectives and participles ("the docked window", "drawing").
  while (q >= 0) {
    const int c = lattice_best_category(q);
    const ParseNode *v = c == sym::VERB ? lattice_entry(q, sym::VERB) : nullptr;
    const int participle =
        v != nullptr && (test_indic(v, sym::PASTPFORM) || test_indic(v, sym::PRESPFORM)) && !test_indic(v, sym::INFFORM);
    if (c != sym::NOUN && c != sym::ADJ && c != sym::DET && !participle) break;
    --q;
    if (c == sym::DET) break;
  }
  if (q < 0) return 0;
  const int governor = lattice_best_category(q);
  if (governor == sym::PREP) return !lattice_has_category(q, sym::CONJ);
  if (governor != sym::VERB) return 0;
  const ParseNode *verb = lattice_entry(q, sym::VERB);
  return verb != nullptr && !is_modal_auxiliary(verb->DICT) && strcasecmp(verb->EPRED, "be") != 0;
}

// The position of the comma that the word at p comes right after, or after
// which only "and", "or" and "then" stand before it ("Select it, and then
// click Remove"); -1 for none.
static int comma_opening_clause(int p) {
  static const char *const kLinks[] = {"and", "or", "then"};
  int q = p - 1;
  for (const ParseNode *w = first_leaf(q); w != nullptr && word_in_table(w->DICT, kLinks, kCount(kLinks));
       w = first_leaf(q))
    --q;
  return is_comma_at(q) ? q : -1;
}

// A word written with a capital inside the sentence: a name, such as the
// menu or button that an instruction names ("click Remove").
static int names_follow(int p) {
  const ParseNode *w = first_leaf(p);
  return w != nullptr && std::isupper(static_cast<unsigned char>(w->DICT[0])) != 0;
}

// The comma at p is the first of a sentence that opens with a purpose
// clause ("To save the file, click Save"): what follows is the instruction.
static int ends_purpose_clause(int comma) {
  const ParseNode *to = first_leaf(0);
  if (comma < 2 || to == nullptr || strcasecmp(to->DICT, "to") != 0 || lattice_best_category(1) != sym::VERB) return 0;
  for (int q = 2; q < comma; q++)
    if (is_comma_at(q)) return 0;
  return 1;
}

// The word at p comes right after "then", which comes after "and" or a
// comma.
static int follows_then_link(int p) {
  const ParseNode *then = first_leaf(p - 1);
  if (then == nullptr || strcasecmp(then->DICT, "then") != 0) return 0;
  const ParseNode *link = first_leaf(p - 2);
  return is_comma_at(p - 2) || (link != nullptr && strcasecmp(link->DICT, "and") == 0);
}

// The words from p are "then" or "and then" and the next step of an
// instruction: a verb in its base form, written small ("and then click
// OK"). A name there ("Print Preview, and then Page Setup") makes a list of
// names.
static int next_step_follows(int p) {
  int q = p;
  const ParseNode *w = first_leaf(q);
  if (w != nullptr && strcasecmp(w->DICT, "and") == 0) w = first_leaf(++q);
  if (w == nullptr || strcasecmp(w->DICT, "then") != 0) return 0;
  const ParseNode *verb = lattice_entry(q + 1, sym::VERB);
  return verb != nullptr && test_indic(verb, sym::INFFORM) && !names_follow(q + 1);
}

// The candidate of the highest prob at p (on equal prob the later one
// wins); null for an empty slot.
static const WordCandidate *highest_candidate(int p) {
  const WordCandidate *best = word_lattice[p];
  if (best == nullptr) return nullptr;
  for (const WordCandidate *c = best->next; c != nullptr; c = c->next)
    if (c->prob >= best->prob) best = c;
  return best;
}

// The word at p comes right after "and" or "and then", and the sentence
// opens with a verb in its base form before them: a command. A first word
// that reads better as an adjective is still the verb before an article
// ("Open the file"): no adjective stands there.
static int follows_and_of_command(int p) {
  int q = p - 1;
  const ParseNode *w = first_leaf(q);
  if (w != nullptr && strcasecmp(w->DICT, "then") == 0) w = first_leaf(--q);
  if (w == nullptr || strcasecmp(w->DICT, "and") != 0 || q < 2) return 0;
  // A verb of a clause between them ("Select the library where it is kept
  // and click New") may be the one the "and" joins.
  for (int k = 1; k < q; k++) {
    const WordCandidate *c = highest_candidate(k);
    if (c != nullptr && c->category == sym::VERB && c->leaf != nullptr && !test_indic(c->leaf, sym::INFFORM)) return 0;
  }
  const WordCandidate *best = highest_candidate(0);
  if (best == nullptr) return 0;
  if (best->category == sym::VERB) return best->leaf != nullptr && test_indic(best->leaf, sym::INFFORM);
  const ParseNode *verb = lattice_entry(0, sym::VERB);
  return best->category == sym::ADJ && verb != nullptr && test_indic(verb, sym::INFFORM) &&
         lattice_prob(1, sym::DET) > 0.5;
}

// After the "and" (or "and then") of a sentence that opens with a
// command, a word that goes on with an article, a pronoun or a name is the
// next command: "Select the shapes and click Group".
static int command_verb_after_and(int p) {
  const int object_follows = lattice_prob(p + 1, sym::DET) > 0.5 || lattice_prob(p + 1, sym::PRON) > 0.5;
  return (object_follows || names_follow(p + 1)) && follows_and_of_command(p);
}

// "when" or "while" that can only open a clause here: right before an -ing
// form ("hold down Ctrl when dragging", "the key while pressing Shift").
// Read as the question word or as the noun, it joined the noun before it
// and the participle hung on that noun (언제 끄는 Ctrl 키, Shift 키 동안).
// Before any other word "while" may still be the noun ("for a while") or
// open what the conjunction alone does not hold ("while in the list").
static int opens_clause_only(int p) {
  const ParseNode *w = first_leaf(p);
  if (w == nullptr || !lattice_has_category(p, sym::CONJ)) return 0;
  if (strcasecmp(w->DICT, "when") != 0 && strcasecmp(w->DICT, "while") != 0) return 0;
  const ParseNode *verb = lattice_entry(p + 1, sym::VERB);
  return verb != nullptr && test_indic(verb, sym::PRESPFORM) ? 1 : 0;
}

// "the line and fill properties": right after a noun and "and" or "or", a
// word that reads best as a verb but can be a noun, before a noun, is a
// second noun before that head when the dictionary holds the first noun
// with the head as a compound ("line properties"): the two name two kinds
// of the same thing. As the verb it made a command of its own (줄을
// 복사하고 속성을 채우십시오). The word must be a noun of the field's own
// dictionary as well (fill 채우기): a verb whose noun is only the general
// one is the next command ("select the line and edit properties").
static int noun_before_shared_head(int p) {
  if (p < 2) return 0;
  const ParseNode *link = first_leaf(p - 1), *self = first_leaf(p);
  if (link == nullptr || self == nullptr || (strcasecmp(link->DICT, "and") != 0 && strcasecmp(link->DICT, "or") != 0))
    return 0;
  const int field_nouns = field_dic_category(field_code, 1);
  char word[kDictSize], words[2 * kDictSize], single[2 * kDictSize];
  copy_field(word, self->DICT);
  str_lower(word);
  if (field_nouns == 0 || lookup_word_dic(word, field_nouns, nullptr) == nullptr) return 0;
  const WordCandidate *first = highest_candidate(p - 2), *head = highest_candidate(p + 1);
  if (first == nullptr || head == nullptr || first->category != sym::NOUN || head->category != sym::NOUN ||
      first->leaf == nullptr || head->leaf == nullptr)
    return 0;
  copy_field(word, first->leaf->DICT);
  str_lower(word);
  format_field(words, sizeof words, "%s %s", word, head->leaf->DICT);
  format_field(single, sizeof single, "%s %s", word, head->leaf->EPRED);
  str_lower(words);
  str_lower(single);
  for (int category : {field_nouns, static_cast<int>(sym::NOUN)})
    if (compound_sense(word, category, words, single) != nullptr) return 1;
  return 0;
}

// The best category and the rule that named it.
static int best_category(int p, const char **rule) {
  *rule = "";
  if (!in_use(p) || word_lattice[p] == nullptr) return 0;
  const WordCandidate *best = highest_candidate(p);
  int cat = best->category;
  if (word_lattice[p]->next == nullptr) {
    *rule = "single";
    return cat;
  }
  *rule = "highest";
  if (opens_clause_only(p)) {
    *rule = "subordinator-only";
    return sym::CONJ;
  }
  if ((cat == sym::ADV || cat == sym::CONJ) && lattice_has_category(p, sym::PREP)) {
    *rule = "prep-over-adv";
    return sym::PREP;
  }
  // A command's verb that already reads best as the verb still has its noun
  // reading beside it, which the chart could take for a noun conjunct
  // ("Hold down Ctrl and click every picture": Ctrl 키와 클릭): the same
  // rule names it, so that the noun goes as it does for a noun read first.
  if (cat == sym::VERB && lattice_has_category(p, sym::NOUN) && command_verb_after_and(p)) {
    *rule = "verb-after-command-and";
    return sym::VERB;
  }
  if (cat == sym::NOUN) {
    double verb = lattice_prob(p, sym::VERB);
    // A noun that can be a verb before an article or a pronoun: "plays the", "saw him".
    const int object_follows = lattice_prob(p + 1, sym::DET) > 0.5 || lattice_prob(p + 1, sym::PRON) > 0.5;
    // After the "and" (or "and then") of a sentence that opens with a
    // command, a word with a verb reading that goes on with an article, a
    // pronoun or a name is the next command: "Select the shapes and click
    // Group" (not the noun 클릭 in a list with the shapes).
    if (verb != 0.0 && command_verb_after_and(p)) {
      *rule = "verb-after-command-and";
      return sym::VERB;
    }
    if (verb > 0.18 && object_follows) {
      *rule = "verb-before-det-or-pron";
      return sym::VERB;
    }
    // "Click Add, and then click OK": a first word with a verb reading before
    // a name and the comma of a next step is the first command, not a noun
    // before the name (클릭 Add).
    if (p == 0 && verb != 0.0 && names_follow(1) && is_comma_at(2) && next_step_follows(3)) {
      *rule = "verb-before-name-and-then";
      return sym::VERB;
    }
    // Right after a comma, a word with any verb reading that goes on with an
    // article or a pronoun opens a clause: "To change the width, click the
    // divider" (a noun there would need a list, and a list item takes no
    // article after it).
    const int comma = comma_opening_clause(p);
    if (verb != 0.0 && comma >= 0 && (object_follows || names_follow(p + 1) || ends_purpose_clause(comma))) {
      *rule = "verb-after-comma";
      return sym::VERB;
    }
    if (verb != 0.0 && lattice_has_feature(p - 1, 201)) {
      *rule = "verb-after-mark";
      return sym::VERB;
    }
    return cat;
  }
  if (cat == sym::VERB && lattice_prob(p, sym::NOUN) > 0.3 && lattice_prob(p - 1, sym::ADJ) > 0.5) {
    *rule = "noun-after-adj";
    return sym::NOUN;
  }
  if (cat == sym::VERB && lattice_prob(p, sym::NOUN) > 0.3 && noun_after_describing_word(p)) {
    *rule = "noun-after-describing-word";
    return sym::NOUN;
  }
  if (cat == sym::VERB && lattice_has_category(p, sym::NOUN) && noun_before_shared_head(p)) {
    *rule = "noun-before-shared-head";
    return sym::NOUN;
  }
  if (cat == sym::VERB && plural_noun_where_no_verb(p)) {
    *rule = "plural-noun-where-no-verb";
    return sym::NOUN;
  }
  return cat;
}

int lattice_best_category(int p) {
  const char *rule;
  return best_category(p, &rule);
}

const char *lattice_best_rule(int p) {
  const char *rule;
  best_category(p, &rule);
  return rule;
}

void drop_refused_readings() {
  for (int p = 0; p < lattice_size && p < kLatticeSlots; p++) {
    const char *rule = lattice_best_rule(p);
    if (p > 0 && (std::strcmp(rule, "plural-noun-where-no-verb") == 0 || std::strcmp(rule, "noun-before-shared-head") == 0))
      remove_lattice_candidate(p, sym::VERB);
    // The noun reading of a command's verb would outscore it as a noun
    // conjunct beside the first command's object (도형과 클릭) or as a noun
    // before a name (클릭 Add).
    if (std::strcmp(rule, "verb-after-command-and") == 0 || std::strcmp(rule, "verb-before-name-and-then") == 0)
      remove_lattice_candidate(p, sym::NOUN);
    if (std::strcmp(rule, "subordinator-only") == 0)
      for (int c : {sym::NOUN, sym::ADV, sym::PRON}) remove_lattice_candidate(p, c);
  }
}

ParseNode *find_leaf_by_word(int use_lemma, int category, const char *word) {
  for (int p = 0; p < lattice_size && p < kLatticeSlots; p++)
    for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next) {
      ParseNode *leaf = c->leaf;
      if (leaf != nullptr && leaf->POS == category && std::strcmp(use_lemma ? leaf->EPRED : leaf->DICT, word) == 0)
        return leaf;
    }
  return nullptr;
}

// The position of the leaf that find_leaf_by_word(0, ...) finds; -1 for none.
static int leaf_position_by_word(int category, const char *word, ParseNode **found) {
  for (int p = 0; p < lattice_size && p < kLatticeSlots; p++)
    for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next)
      if (c->leaf != nullptr && c->leaf->POS == category && std::strcmp(c->leaf->DICT, word) == 0) {
        *found = c->leaf;
        return p;
      }
  *found = nullptr;
  return -1;
}

void set_prop_indicators(ParseNode *leaf) {
  int bits = lookup_prop_dic(leaf->EPRED);
  set_indic(leaf, sym::ANIMAL, (bits & kPropAnimal) != 0);
  set_indic(leaf, sym::GEONAME, (bits & kPropGeoname) != 0);
  set_indic(leaf, sym::HUMAN, (bits & kPropHuman) != 0);
  set_indic(leaf, sym::NATION, (bits & kPropNation) != 0);
  set_indic(leaf, sym::RIVER, (bits & kPropRiver) != 0);
}

int can_be_nominal(int p) {
  int best = lattice_best_category(p);
  return best == sym::NOUN || best == sym::PRON || lattice_prob(p, sym::NOUN) >= 0.5 ||
         lattice_prob(p, sym::PRON) >= 0.5;
}

int subject_precedes(int p) {
  if (p < 1 || !in_use(p)) return 0;
  int q = lattice_best_category(p - 1) == sym::ADV ? p - 2 : p - 1;
  if (q < 0) return 0;
  if (lattice_prob(q, sym::NOUN) >= 0.5 || lattice_prob(q, sym::PRON) >= 0.5) return 1;
  const ParseNode *first = first_leaf(q);
  if (first != nullptr && std::strcmp(first->EPRED, "all") == 0) return 1;
  if (lattice_best_category(q) == sym::ADJ && (lattice_has_category(q, sym::NOUN) || lattice_has_category(q, sym::PRON)))
    return 1;
  static const char *const kSubjects[] = {"i", "he", "she", "we", "they", "you", "it"};
  const ParseNode *pron = lattice_entry(p + 1, sym::PRON);
  if (pron != nullptr && word_in_table(pron->EPRED, kSubjects, kCount(kSubjects))) return 1;
  if (lattice_best_category(p + 1) == sym::VERB) return 1;
  return first != nullptr && test_indic(first, sym::PRESPFORM) && lattice_count(q) == 1;
}

int lattice_clause_start_ahead(int p) {
  for (int q = p + 1; q <= p + 6 && in_use(q); q++) {
    const ParseNode *v = lattice_entry(q, sym::VERB);
    if (v != nullptr &&
        (test_indic(v, sym::MODAL) || test_indic(v, sym::BEVERB) || test_indic(v, sym::DOVERB) ||
         test_indic(v, sym::HAVE)) &&
        std::strcmp(v->DICT, "done") != 0 && std::strcmp(v->DICT, "been") != 0 && !test_indic(v, sym::PRESPFORM))
      return 1;
    for (int code : {229, 213, 203, 219, 215})
      if (lattice_has_feature(q, code)) return 0;
  }
  return 0;
}

int verb_with_frames_at(int p) {
  if (p < 1 || !in_use(p) || lattice_has_category(p - 1, sym::DET)) return 0;
  for (const WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next) {
    const ParseNode *v = c->leaf;
    if (c->category != sym::VERB || v == nullptr) continue;
    if (std::strcmp(v->EPRED, "be") == 0) return 1;
    if (test_pattern_bit(v, 11) && (test_vframe_bit(v, 26) || test_vframe_bit(v, 28) || test_vframe_bit(v, 29)))
      return 1;
  }
  return 0;
}

void init_span(int start, int end, LatticeSpan *span) {
  span->start = start;
  span->end = end;
  span->closing = 0;
  span->subspans = nullptr;
  span->next = nullptr;
}

// An adverb that keeps an adverb run going: "-ly" words and a fixed list.
static int continues_adverb_run(int q) {
  const WordCandidate *adv = lattice_candidate(q, sym::ADV);
  if (adv == nullptr || adv->leaf == nullptr) return 0;
  if (!lattice_has_category(q, sym::PREP) && !lattice_has_category(q, sym::ADJ)) {
    const ParseNode *next_verb = lattice_entry(q + 1, sym::VERB);
    if ((std::strstr(adv->leaf->DICT, "ly") != nullptr ||
         word_in_table(adv->leaf->DICT, kRunAdverbs, kCount(kRunAdverbs))) &&
        !(next_verb != nullptr && test_indic(next_verb, sym::PRESPFORM)))
      return 1;
  }
  const ParseNode *noun = lattice_entry(q, sym::NOUN);
  return noun != nullptr && test_indic(noun, sym::TIME) && test_indic(noun, sym::CAPITAL);
}

int category_run_end(const LatticeSpan *span, int c, int offset) {
  if (span == nullptr) return 0;
  int q = span->start + offset;
  if (offset == 0 && span->subspans != nullptr) {
    const LatticeSpan *last = span->subspans;
    while (last->next != nullptr) last = last->next;
    q = last->end + 1;
    const ParseNode *conj = lattice_entry(q, sym::CONJ);
    static const char *const kJoiners[] = {"and", "but", "or"};
    if (span->closing == 0 && conj != nullptr && word_in_table(conj->DICT, kJoiners, 3)) q++;
  }
  for (; in_use(q); q++) {
    if (c != sym::ADV) {
      if (lattice_has_feature(q, 213) || lattice_has_feature(q, 215) || lattice_has_feature(q, 222) ||
          lattice_best_category(q) != c)
        break;
    } else if (q > span->end || !continues_adverb_run(q)) {
      break;
    }
  }
  return q;
}

// ---- leaves ----

void set_proper_noun_features(int p, ParseNode *leaf) {
  set_indic(leaf, sym::PRNOUN, true);
  set_prop_indicators(leaf);
  set_indic(leaf, sym::SUBJP, true);
  set_indic(leaf, sym::OBJP, true);
  const ParseNode *before = first_leaf(p - 1);
  if (word_or_part_in_table(leaf->EPRED, kTitles, kCount(kTitles)) ||
      (before != nullptr && word_in_table(before->EPRED, kTitles, kCount(kTitles))))
    set_indic(leaf, sym::HUMAN, true);
}

// At the first word, a noun whose DICT is the part's first word lower-cased
// gets its capital back ("Bill" stays a name), and HUMAN for a person's name.
static void restore_first_capital(ParseNode *leaf) {
  unsigned char first = static_cast<unsigned char>(lattice_segment_text[0]);
  if (std::isupper(first) && static_cast<unsigned char>(leaf->DICT[0]) == std::tolower(first)) {
    leaf->DICT[0] = static_cast<char>(first);
    leaf->EPRED[0] = static_cast<char>(first);
  }
  if (has_prop_class(leaf->DICT, kPropHuman)) set_indic(leaf, sym::HUMAN, true);
}

// "How much does it cost": a form of "do" with a pronoun or a determiner
// after it asks a question of that subject, so it is the auxiliary even
// after a determiner ("much"); the plural of "doe" never stands before one.
static int auxiliary_do_before_subject(const ParseNode *leaf, const WordRec *word) {
  if (word == nullptr || word->next == nullptr || !test_indic(leaf, sym::DOVERB)) return 0;
  for (const RootNode *r = word->next->readings; r != nullptr; r = r->next)
    if (r->pos == kPosPronoun || r->pos == kPosDeterminer) return 1;
  return 0;
}

// "This means that ...", "That works": "this" and "that" are also the
// pronouns, and a verb in -s after them agrees with them as its subject;
// the determiner never stands before a plural.
static int verb_after_demonstrative_pronoun(const ParseNode *leaf, const ParseNode *before) {
  return test_indic(leaf, sym::SGPRES3) && (strcasecmp(before->DICT, "this") == 0 || strcasecmp(before->DICT, "that") == 0);
}

// "This can be used", "That will also work": a modal after "this" or "that"
// with a verb's base form after it (an adverb between them allowed) is the
// verb of the pronoun; the noun "can" after the determiner would leave that
// base form without a subject. After a command's verb "this" is its object
// and the noun stays ("Kick this can back"); after a verb with its subject it
// may open a clause ("I think this will work").
static int modal_after_demonstrative_pronoun(int p, const ParseNode *leaf, const ParseNode *before,
                                             const WordRec *word) {
  if (!test_indic(leaf, sym::MODAL) || word == nullptr) return 0;
  if (strcasecmp(before->DICT, "this") != 0 && strcasecmp(before->DICT, "that") != 0) return 0;
  if (p >= 2 && lattice_best_category(p - 2) == sym::VERB && !subject_precedes(p - 2)) return 0;
  auto has_pos = [](const WordRec *w, int pos) {
    for (const RootNode *r = w->readings; r != nullptr; r = r->next)
      if (r->pos == pos) return true;
    return false;
  };
  const WordRec *next = word->next;
  if (next != nullptr && has_pos(next, kPosAdverb) && !has_pos(next, kPosVerb)) next = next->next;
  if (next == nullptr) return 0;
  for (const RootNode *r = next->readings; r != nullptr; r = r->next)
    if (r->pos == kPosVerb && strcasecmp(r->lemma, next->text) == 0) return 1;
  return 0;
}

// "a few" counts some, as a number does (a few minutes: 몇 분; a few files:
// 파일 몇 개); "few" alone is hardly any (친구가 거의 없다) and "quite a few"
// is many, so neither counts.
static int counts_as_a_few(int p, int category, const ParseNode *leaf) {
  if (category != sym::ADJ || strcasecmp(leaf->EPRED, "few") != 0) return 0;
  const ParseNode *a = first_leaf(p - 1);
  const ParseNode *quite = first_leaf(p - 2);
  return a != nullptr && strcasecmp(a->DICT, "a") == 0 && (quite == nullptr || strcasecmp(quite->DICT, "quite") != 0);
}

int accept_lattice_leaf(int p, int category, int single, ParseNode *leaf, const WordRec *word,
                        const RootNode *reading) {
  const ParseNode *before = first_leaf(p - 1);
  // "Either save or close the file": "either" in a text with "or" may
  // announce two verbs, whose verb reading has to stay for the rewrite
  // that drops the "either".
  const int either_or = before != nullptr && strcasecmp(before->DICT, "either") == 0 &&
                        std::strstr(lattice_segment_text, " or ") != nullptr;
  if (category == sym::VERB && !single && before != nullptr && before->POS == sym::DET && !either_or &&
      !auxiliary_do_before_subject(leaf, word) && !verb_after_demonstrative_pronoun(leaf, before) &&
      !modal_after_demonstrative_pronoun(p, leaf, before, word))
    return 0;
  int capital = word != nullptr && word->mark == kMarkCapital;
  if (single && category == sym::NOUN && ((capital && p > 0) || (reading != nullptr && reading->type == kTypeGuess))) {
    set_proper_noun_features(p, leaf);
    if (lattice_has_category(p - 1, sym::DET)) set_indic(leaf, sym::PLUR, true);
  }
  if (word_in_table(leaf->EPRED, kNegativeWords, kCount(kNegativeWords)) || std::strcmp(leaf->DICT, "cannot") == 0)
    set_indic(leaf, sym::NEG, true);
  if (p > 0 && capital) set_indic(leaf, sym::CAPITAL, true);
  if (p == 0) set_indic(leaf, category == sym::ADV ? sym::SBEGIN : sym::SENTBEGIN, true);
  if (category == sym::NOUN && std::strstr(leaf->EPRED, "X$") != nullptr) {
    set_indic(leaf, sym::QUOTED, true);
    set_indic(leaf, sym::PRNOUN, false);
    set_indic(leaf, sym::SUBJP, false);
  }
  if (p == 0 && category == sym::NOUN) restore_first_capital(leaf);
  if (word != nullptr && is_one_of_codes(word->mark, kMarkNumber, kMarkHundred, kMarkOrdinal)) {
    set_indic(leaf, sym::KNUM, true);
    if (word->mark == kMarkOrdinal) {
      set_indic(leaf, sym::ORDNUM, true);
      set_indic(leaf, sym::PLUR, false);
    }
  }
  if (counts_as_a_few(p, category, leaf)) set_indic(leaf, sym::KNUM, true);
  if (std::isdigit(static_cast<unsigned char>(leaf->EPRED[0])) ||
      (is_small_number_word(leaf->EPRED) && !is_time_second(word))) {
    for (int code : {sym::KNUM, sym::SUBJP, sym::OBJP, sym::SINGULAR}) set_indic(leaf, code, true);
    if (!test_indic(leaf, sym::ORDNUM)) set_indic(leaf, sym::PLUR, true);
  }
  if (category == sym::NOUN && test_indic(leaf, sym::KNUM)) {
    leaf->PROB = 0.5;
    if (test_indic(leaf, sym::POSSESIVE)) set_indic(leaf, sym::KNUM, false);
  }
  return 1;
}

// The dictionary step for DICT first, then EPRED when DICT found nothing.
static int lookup_dict_then_epred(ParseNode *leaf) {
  int found = lookup_leaf_entries(leaf->DICT, leaf->POS, 0, leaf);
  return found != kDicNotFound ? found : lookup_leaf_entries(leaf->EPRED, leaf->POS, 0, leaf);
}

int lookup_leaf_dictionary(int p, ParseNode *leaf) {
  int pos = leaf->POS, found = kDicNotFound;
  // "the" and the determiners a noun phrase keeps have the entries of their
  // adjective: a kept one ("each row") is said by its meaning.
  if (pos == sym::DET && (std::strcmp(leaf->EPRED, "the") == 0 || is_quantifying_determiner(leaf->EPRED))) {
    lookup_leaf_entries(leaf->EPRED, sym::ADJ, 0, leaf);
    return kDicFound;
  }
  if (pos == sym::CONJ || pos == sym::PUNC) {
    register_idiom_head(leaf->EPRED, pos, lookup_conj_dic(leaf->EPRED));
    return kDicFound;
  }
  if (pos == sym::ADV ||
      (pos == sym::ADJ && (leaf_is(leaf, sym::ORDNUM) || leaf_is(leaf, sym::COMPR) || leaf_is(leaf, sym::SUPER)))) {
    found = lookup_dict_then_epred(leaf);
  } else if (pos == sym::ADJ) {
    found = lookup_leaf_entries(leaf->EPRED, pos, 0, leaf);
  } else if (std::isdigit(static_cast<unsigned char>(leaf->DICT[0]))) {
    char last[kDictSize];
    last_pattern_word(last, sizeof last, leaf->DICT);
    found = lookup_leaf_entries(last, pos, 0, leaf);
  } else if (is_one_of_codes(pos, sym::NOUN, sym::PRON, sym::VERB, sym::PREP)) {
    // "Bill" at the start: a lower-case predicate text is the word the dictionary knows.
    const char *pred = leaf->PRED != nullptr ? leaf->PRED->text : "";
    int lower_pred = p == 0 && std::isupper(static_cast<unsigned char>(leaf->EPRED[0])) &&
                     std::islower(static_cast<unsigned char>(pred[0]));
    found = lookup_leaf_entries(lower_pred ? pred : leaf->EPRED, pos, 0, leaf);
  }
  if (found == kDicFieldLower) set_prop_indicators(leaf);
  if (found == kDicCached && pos == sym::PRON) {
    const ParseNode *first = find_leaf_by_word(1, sym::PRON, leaf->EPRED);
    if (first != nullptr && first != leaf) {
      set_indic(leaf, sym::HUMAN, test_indic(first, sym::HUMAN));
      set_indic(leaf, sym::ANIMAL, test_indic(first, sym::ANIMAL));
    }
  }
  return found;
}

// ---- building ----

// "Does", "Is", "Has", "Can": a verb that opens a question or helps another.
static int is_auxiliary_leaf(const ParseNode *leaf) {
  return test_indic(leaf, sym::MODAL) || test_indic(leaf, sym::BEVERB) || test_indic(leaf, sym::HAVE) ||
         test_indic(leaf, sym::DOVERB) || test_indic(leaf, sym::NEED);
}

// The leaf of one reading at position p, or null when the reading is skipped
// before its leaf is made.
static ParseNode *reading_leaf(int p, int c, int single, const WordRec *w, const RootNode *r) {
  const ParseNode *before = first_leaf(p - 1);
  if (single) return make_leaf_node(c, r, w->text);
  if (r->pos == kPosNounClass) return nullptr;
  const ParseNode *verb_before = lattice_entry(p - 1, sym::VERB);
  if (c == sym::NOUN && sentence_mark != '?' && verb_before != nullptr && test_indic(verb_before, sym::MODAL))
    return nullptr;  // "can walk": no noun after a modal
  static const char *const kArticles[] = {"a", "an", "the"};
  if (c == sym::PREP && before != nullptr && word_in_table(before->DICT, kArticles, 3)) return nullptr;
  ParseNode *leaf = make_leaf_node(c, r, w->text);
  if (c == sym::VERB && test_indic(leaf, sym::INFFORM) && !test_indic(leaf, sym::PASTPFORM) && before != nullptr &&
      std::strcmp(before->EPRED, "to") != 0 && word_in_table(before->EPRED, kInfinitiveBlockers, kCount(kInfinitiveBlockers)))
    return nullptr;  // "in walk": a bare infinitive after a preposition
  return leaf;
}

// The leaf an earlier occurrence of the word already looked up: a deep copy,
// so that an edit to one leaf's lists never shows on the other.
static ParseNode *reuse_earlier_leaf(int p, int c, const char *surface) {
  ParseNode *earlier;
  int at = leaf_position_by_word(c, surface, &earlier);
  if (earlier == nullptr) return nullptr;
  if (std::strcmp(earlier->DICT, "as") == 0 && p + 1 - at < 5) earlier->user_mark = 0;
  ParseNode *copy = copy_parse_tree(earlier);
  set_indic(copy, sym::SENTBEGIN, false);
  return copy;
}

// Adds the candidate of one reading; 1 when it was accepted.
static int add_reading(int p, const WordRec *w, const RootNode *r, int single, WordCandidate **last) {
  int c = category_of_pos(r->pos);
  ParseNode *leaf = reading_leaf(p, c, single, w, r);
  if (leaf == nullptr) return 0;
  if (single) leaf->PROB = 0.7;
  int ok = accept_lattice_leaf(p, c, single, leaf, w, r);
  if (ParseNode *copy = reuse_earlier_leaf(p, c, w->text)) leaf = copy;
  else leaf->user_mark = lookup_leaf_dictionary(p, leaf);
  leaf->DINDEX = p;
  if (std::strchr(leaf->EPRED, '-') != nullptr) set_indic(leaf, sym::HYPHEN, true);
  if (test_indic(leaf, sym::HYPHEN) || test_indic(leaf, sym::CAPITAL)) set_indic(leaf, sym::KNUM, false);
  const ParseNode *before = first_leaf(p - 1);
  if (c == sym::VERB && !single && !test_indic(leaf, sym::PRESPFORM) && !test_indic(leaf, sym::PASTPFORM) &&
      before != nullptr && test_indic(before, sym::POSSESIVE))
    ok = 0;
  if (!ok) return 0;
  WordCandidate *slot = *last;
  slot->category = c;
  slot->prob = leaf->PROB;
  slot->leaf = leaf;
  slot->next = sent_new<WordCandidate>();
  init_word_candidate(slot->next);
  *last = slot->next;
  return 1;
}

// A word without readings is read as a guessed noun, so that its position
// still has a leaf.
static RootNode *guessed_reading(const WordRec *w) {
  RootNode *r = new_root_node();
  copy_field(r->lemma, w->text);
  r->pos = kPosNoun;
  r->type = kTypeGuess;
  r->number = 3;
  return r;
}

// A word that reads as the plural of two nouns ("axes": of ax and of axis)
// is, in a field, only the noun that the field's dictionary names when the
// first noun reading has no field entry: a chart's axes are no tools, and
// the readings are otherwise chosen by the features of the general entries
// (a concrete thing that is red). A word that is also a noun of its own
// ("data" beside datum, "cola" beside colon) keeps all its readings. Null
// when nothing is left out.
static const char *field_noun_lemma(const char *word, const RootNode *readings) {
  int fc = field_code == kFieldGeneral ? 0 : field_dic_category(field_code, 1);
  if (fc == 0) return nullptr;
  const RootNode *first_noun = nullptr;
  for (const RootNode *r = readings; r != nullptr; r = r->next) {
    if (r->pos != kPosNoun) continue;
    if (first_noun == nullptr) {
      if (strcasecmp(r->lemma, word) == 0 || lookup_word_dic(r->lemma, fc, nullptr) != nullptr) return nullptr;
      first_noun = r;
    } else if (std::strcmp(r->lemma, first_noun->lemma) != 0 && lookup_word_dic(r->lemma, fc, nullptr) != nullptr) {
      return r->lemma;
    }
  }
  return nullptr;
}

static void build_position(int p, const WordRec *w) {
  WordCandidate *head = sent_new<WordCandidate>();
  init_word_candidate(head);
  word_lattice[p] = head;
  const RootNode *readings = w->readings != nullptr ? w->readings : guessed_reading(w);
  int single = readings->next == nullptr;
  WordCandidate *last = head;
  int accepted = 0;
  const char *field_lemma = single ? nullptr : field_noun_lemma(w->text, readings);
  for (const RootNode *r = readings; r != nullptr; r = r->next) {
    if (field_lemma != nullptr && r->pos == kPosNoun && std::strcmp(r->lemma, field_lemma) != 0) continue;
    accepted += add_reading(p, w, r, single, &last);
  }
  // Every reading refused: the first stands as if it were the only one.
  if (accepted == 0) add_reading(p, w, readings, 1, &last);
  // The trailing empty candidate falls off.
  for (WordCandidate *c = head; c != nullptr; c = c->next)
    if (c->next == last) c->next = nullptr;
}

// The reading of category `wanted` at p takes the higher of its odds and those
// of the `other` reading, which keeps half the lower.
static void prefer_reading(int p, int wanted, int other) {
  WordCandidate *w = lattice_candidate(p, wanted);
  WordCandidate *o = lattice_candidate(p, other);
  if (w == nullptr || o == nullptr || w->leaf == nullptr || o->leaf == nullptr) return;
  const double higher = w->prob > o->prob ? w->prob : o->prob;
  const double lower = w->prob > o->prob ? o->prob : w->prob;
  w->prob = higher;
  o->prob = lower / 2;
  w->leaf->PROB = w->leaf->SCORE = w->prob;
  o->leaf->PROB = o->leaf->SCORE = o->prob;
}

// A participle after "be" (or "be not") that the dictionary also gives as an
// adjective with a predicative sense names a state ("is hidden": 숨겨져
// 있다, "is missing": 없다) unless an agent ("by") or an object follows:
// the adjective takes the higher of the two odds and the verb half the
// lower, so the tagger's lean to the verb (or an even split, "excited")
// does not make a passive or a progressive of it. A participle without such an
// adjective ("is saved") stays a passive.
static void prefer_state_after_be(int p) {
  int q = p - 1;
  const ParseNode *before = first_leaf(q);
  if (before != nullptr && std::strcmp(before->EPRED, "not") == 0) q--;
  const ParseNode *be = lattice_entry(q, sym::VERB);
  // Only a finite "be": after a modal ("will be finished") the future
  // event is meant, and the agent of "by whom ... be signed" stands first.
  static const char *const kFiniteBe[] = {"am", "are", "is", "was", "were"};
  if (be == nullptr || std::strcmp(be->EPRED, "be") != 0 || !word_in_table(be->DICT, kFiniteBe, kCount(kFiniteBe)))
    return;
  WordCandidate *adj = lattice_candidate(p, sym::ADJ);
  WordCandidate *verb = lattice_candidate(p, sym::VERB);
  if (adj == nullptr || verb == nullptr || adj->leaf == nullptr || verb->leaf == nullptr) return;
  if (!test_indic(verb->leaf, sym::PASTPFORM) && !test_indic(verb->leaf, sym::PRESPFORM)) return;
  if (!has_predicative_sense(adj->leaf)) return;
  const ParseNode *after = first_leaf(p + 1);
  if (after != nullptr && std::strcmp(after->EPRED, "by") == 0) return;
  if (lattice_prob(p + 1, sym::DET) > 0.5 || lattice_prob(p + 1, sym::PRON) > 0.5) return;
  prefer_reading(p, sym::ADJ, sym::VERB);
}

// "OK" right after a verb that acts on a control ("Click OK", "press OK") is
// the button's name, a noun (확인), though the tagger leans to the adverb
// (제대로); and the word before it is that verb, not the noun "click",
// which the tagger prefers at the head of a command. Elsewhere ("It works
// OK") the tagger's odds stand.
// "Click No", "Press Always": the capitalised "No", "Always", "Never",
// "Retry", "Ignore", "Apply" or "Close" there is the button too (아니요,
// 항상), a name no dictionary holds, which stayed English with a particle
// read into it (No도, Always를).
static const char *button_label_meaning(const char *word) {
  struct Label {
    const char *english, *korean;
  };
  static const Label kLabels[] = {{"No", kButtonNo},         {"Always", kButtonAlways}, {"Never", kButtonNever},
                                  {"Retry", kButtonRetry},   {"Ignore", kButtonIgnore}, {"Apply", kButtonApply},
                                  {"Close", kButtonClose}};
  for (const Label &l : kLabels)
    if (std::strcmp(word, l.english) == 0) return l.korean;
  return nullptr;
}

static void prefer_button_after_command_verb(int p) {
  const ParseNode *label = first_leaf(p);
  if (label == nullptr) return;
  const char *button = button_label_meaning(label->DICT);
  const int ok = std::strcmp(label->DICT, "OK") == 0, no = std::strcmp(label->DICT, "No") == 0;
  if (!ok && button == nullptr) return;
  const ParseNode *verb = lattice_entry(p - 1, sym::VERB);
  static const char *const kControlVerbs[] = {"click", "double-click", "press", "choose", "select", "tap"};
  if (verb == nullptr || !word_in_table(verb->EPRED, kControlVerbs, kCount(kControlVerbs))) return;
  if (button != nullptr) {
    // Not the determiner of a noun after it ("Select No files"): the
    // button ends the command or is followed by a preposition or a comma.
    WordCandidate *noun = lattice_candidate(p, sym::NOUN);
    if (noun == nullptr || noun->leaf == nullptr || noun->leaf->user_mark != kDicNotFound) return;
    if (p + 1 < lattice_size && lattice_has_category(p + 1, sym::NOUN)) return;
    noun->leaf->PRED = new_pred_cell(button);
    noun->leaf->meaning_mark = -1;  // the meaning is the PRED
  }
  prefer_reading(p, sym::NOUN, no ? sym::DET : sym::ADV);
  prefer_reading(p - 1, sym::VERB, sym::NOUN);
}

// "OK" after a verb of doing ("It works OK", "It runs OK") says how it is
// done, the adverb (제대로); the adjective (괜찮다) is the state said of
// something after "be" or a verb like it ("It is OK", "That sounds OK"),
// and after a verb that works a control it is the button.
static void prefer_manner_after_doing_verb(int p) {
  const ParseNode *ok = first_leaf(p);
  if (ok == nullptr || std::strcmp(ok->DICT, "OK") != 0) return;
  const ParseNode *verb = lattice_entry(p - 1, sym::VERB);
  static const char *const kStateVerbs[] = {"be",     "seem", "look",   "sound", "feel",
                                            "appear", "become", "remain", "stay"};
  if (verb == nullptr || word_in_table(verb->EPRED, kStateVerbs, kCount(kStateVerbs))) return;
  prefer_reading(p, sym::ADV, sym::ADJ);
}

// "Costs rose", "Files were deleted": a word in -s that opens a statement
// and is followed by a verb that can only be finite (a simple past, or an
// auxiliary) is that verb's subject, a plural noun; its verb reading, which
// lets "cost A" take "rose" as its object (장미는 듭니다), goes. A verb that
// opens a software description ("Returns the value", "Saves changed files")
// has a noun or a participle after it and keeps its reading.
static void drop_verb_before_finite_verb() {
  if (lattice_size < 2 || sentence_mark == '?') return;
  const WordCandidate *noun = lattice_candidate(0, sym::NOUN);
  const ParseNode *first = lattice_entry(0, sym::VERB);
  if (noun == nullptr || first == nullptr || !test_indic(first, sym::SGPRES3) || is_auxiliary_leaf(first)) return;
  if (lattice_best_category(1) != sym::VERB) return;
  const ParseNode *next = lattice_entry(1, sym::VERB);
  const int simple_past = test_indic(next, sym::PASTFORM) && !test_indic(next, sym::PASTPFORM);
  if (!simple_past && !is_auxiliary_leaf(next)) return;
  remove_lattice_candidate(0, sym::VERB);
}

// "The computer beeps.": an article, nouns and a last word in -s that is a
// plural noun or a verb, with no other verb and a full stop, is a statement
// of that verb about a singular subject; as a noun phrase of two nouns
// (그 컴퓨터 삐 소리) it would be a heading, which has neither. The verb,
// when the dictionary knows it, takes the higher of the two odds.
static void prefer_verb_closing_statement() {
  if (sentence_mark != '.' && sentence_mark != '!') return;
  int last = lattice_size - 1;
  if (last >= 0 && lattice_best_category(last) == sym::PUNC) last--;
  if (last < 2 || first_leaf(0) == nullptr || first_leaf(0)->POS != sym::DET) return;
  for (int q = 1; q < last; q++)
    if (!lattice_has_category(q, sym::NOUN) || lattice_has_category(q, sym::VERB)) return;
  const ParseNode *subject = lattice_entry(last - 1, sym::NOUN);
  const ParseNode *verb = lattice_entry(last, sym::VERB);
  if (verb == nullptr || !test_indic(verb, sym::SGPRES3) || subject == nullptr || test_indic(subject, sym::PLUR)) return;
  // A verb reading the dictionary does not know has no Korean to say: "The
  // file contents." stays the heading (그 파일 내용), never "contents합니다".
  if (verb->user_mark == kDicNotFound) return;
  prefer_reading(last, sym::VERB, sym::NOUN);
}

// "Numbering starts at 1.": an -ing word that opens a statement right
// before a verb of the third person singular is its subject; where the
// dictionary has a noun of it (번호 매기기), that noun says it, not a
// clause of the verb (번호를 매기는 일), which the tagger leans to. The
// verb after it keeps its verb reading against a plural noun ("starts"),
// which made a heading of the two. An -ing word with an object of its own
// ("Using styles saves time") has no such verb second.
static void prefer_gerund_subject() {
  if (sentence_mark != '.' || lattice_size < 3) return;
  const ParseNode *ing = lattice_entry(0, sym::VERB);
  const ParseNode *noun = lattice_entry(0, sym::NOUN);
  const ParseNode *verb = lattice_entry(1, sym::VERB);
  if (ing == nullptr || noun == nullptr || verb == nullptr || !test_indic(ing, sym::PRESPFORM)) return;
  if (noun->user_mark == kDicNotFound || !test_indic(verb, sym::SGPRES3) || verb->user_mark == kDicNotFound) return;
  prefer_reading(0, sym::NOUN, sym::VERB);
  prefer_reading(1, sym::VERB, sym::NOUN);
}

// A verb right after "and then" or ", then", and "press" before a key or a
// button named with a capital, are instructions. "press" there is one
// also where no comma or article tells ("Press F2, or click ...", "... and
// press Enter to go on"), though the tagger leans to the noun: a press of a
// key is said with an article or an ordinal before it ("the first press").
static void prefer_instruction_verbs() {
  for (int p = 0; p + 1 < lattice_size; p++) {
    // After "and then" or ", then" an instruction goes on with its verb
    // ("... in the Navigator and then press Enter", "and then click"),
    // unless a noun goes on after the word: "and then program execution
    // stops" has a noun phrase there.
    if (follows_then_link(p) && (lattice_best_category(p + 1) != sym::NOUN || names_follow(p + 1)))
      prefer_reading(p, sym::VERB, sym::NOUN);
    const ParseNode *word = first_leaf(p);
    if (word == nullptr || strcasecmp(word->DICT, "press") != 0 || !names_follow(p + 1)) continue;
    if (p > 0 && (lattice_prob(p - 1, sym::DET) > 0.5 || lattice_best_category(p - 1) == sym::ADJ)) continue;
    prefer_reading(p, sym::VERB, sym::NOUN);
  }
}

// "add, edit, or delete the entries", "open, edit, and save it": a word
// between the commas of a list whose first and last members are verbs is a
// verb as well, where the tagger leans to its noun ("edit", "copy") and the
// list then falls apart into a noun phrase.
static void prefer_verb_in_verb_list() {
  for (int p = 2; p + 2 < lattice_size; p++) {
    if (!is_comma_at(p - 1) || lattice_best_category(p - 2) != sym::VERB) continue;
    int q = p + 1;
    if (is_comma_at(q)) q++;
    const ParseNode *link = first_leaf(q);
    if (link == nullptr || (strcasecmp(link->DICT, "and") != 0 && strcasecmp(link->DICT, "or") != 0)) continue;
    if (lattice_best_category(q + 1) != sym::VERB) continue;
    prefer_reading(p, sym::VERB, sym::NOUN);
  }
}

// "Please note that ...", "Please wait a moment": "please" opening a
// sentence asks for what the next word says, which is then a command verb.
// The tagger leans to the verb "please" (기쁘게 하다), seen as VB in the
// commands it was trained on, and to the noun "note" or "wait" after it,
// which made "please" the command and the word its object. The adverb of
// "please" and the base form of the next verb take the higher odds. Not in
// a question ("Please, may I ...?"), where no command follows.
static void prefer_command_after_please() {
  if (lattice_size < 3 || sentence_mark == '?') return;
  const ParseNode *please = first_leaf(0);
  if (please == nullptr || std::strcmp(please->EPRED, "please") != 0) return;
  const ParseNode *verb = lattice_entry(1, sym::VERB);
  if (lattice_candidate(0, sym::ADV) == nullptr || verb == nullptr || !test_indic(verb, sym::INFFORM)) return;
  prefer_reading(0, sym::ADV, sym::VERB);
  prefer_reading(1, sym::VERB, sym::NOUN);
  prefer_reading(1, sym::VERB, sym::ADJ);
}

// "First, open the file.", "Second, close the window.", "Then, empty the
// trash.": an adverb or ordinal that opens the sentence and is set off by a
// comma says when or in which order; the word after the comma opens a
// command when it can be a verb's base form and an object (a determiner or
// a pronoun) or the end of the sentence follows. The tagger leans to the
// adjective "open" or "empty" there, and the ordinal to its adjective, noun
// or verb, which left the adverb a sentence of its own and the command a
// phrase hung on it. The adverb and the verb take the higher odds. "However,
// open files are locked" has a noun after the adjective and keeps it.
static void prefer_command_after_opener() {
  if (lattice_size < 4 || sentence_mark == '?') return;
  const ParseNode *comma = first_leaf(1);
  if (comma == nullptr || std::strcmp(comma->DICT, ",") != 0) return;
  const WordCandidate *opener = lattice_candidate(0, sym::ADV);
  if (opener == nullptr || opener->leaf == nullptr || opener->leaf->user_mark == kDicNotFound) return;
  const ParseNode *verb = lattice_entry(2, sym::VERB);
  if (verb == nullptr || !test_indic(verb, sym::INFFORM) || verb->user_mark == kDicNotFound) return;
  const int after = lattice_best_category(3);
  const int closes = after == sym::PUNC && lattice_size == 4;
  if (after != sym::DET && after != sym::PRON && !closes) return;
  for (int other : {sym::ADJ, sym::NOUN, sym::VERB}) prefer_reading(0, sym::ADV, other);
  for (int other : {sym::ADJ, sym::NOUN}) prefer_reading(2, sym::VERB, other);
}

constexpr int kMaxUnknownReadings = 4;  // readings of one category of a word dropped at once

static void unlink_candidate(int p, const WordCandidate *c) {
  for (WordCandidate **slot = &word_lattice[p]; *slot != nullptr; slot = &(*slot)->next)
    if (*slot == c) {
      *slot = c->next;
      return;
    }
}

// A form of "be" before p, over "not" and one adverb ("is not found", "can
// also be found"). After "do" it is none: "All you need to do is run the
// setup" names the doing by a base form.
static int be_before(int p) {
  for (int q = p - 1; q >= 0 && q >= p - 3; q--) {
    const ParseNode *verb = lattice_entry(q, sym::VERB);
    if (verb != nullptr) {
      const ParseNode *before = q > 0 ? lattice_entry(q - 1, sym::VERB) : nullptr;
      return std::strcmp(verb->EPRED, "be") == 0 && (before == nullptr || std::strcmp(before->EPRED, "do") != 0);
    }
    if (lattice_best_category(q) != sym::ADV) return 0;
  }
  return 0;
}

// "is found", "can be found": a form that is also the base of another verb
// (found: to found a company) reads as that verb too. A verb reading that
// no dictionary knows goes when another verb reading of the word is known,
// and after "be" the base form goes when the word is also a participle:
// "be" takes a participle, never a base form (설립할 수 있습니다 of "can be
// found"), while "He found the key" and "They found a company" keep both.
// The auxiliaries keep theirs, as the grammar reads them without a meaning.
static void drop_wrong_verb_reading(int p) {
  WordCandidate *known = nullptr, *unknown = nullptr, *base = nullptr, *participle = nullptr;
  for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next) {
    if (c->category != sym::VERB || c->leaf == nullptr) continue;
    if (is_auxiliary_leaf(c->leaf)) return;
    if (c->leaf->user_mark == kDicNotFound) unknown = c;
    else known = c;
    if (test_indic(c->leaf, sym::PASTPFORM)) participle = c;
    else if (!test_indic(c->leaf, sym::PRESPFORM)) base = c;
  }
  if (known != nullptr && unknown != nullptr) {
    if (unknown == base) base = nullptr;
    if (unknown == participle) participle = nullptr;
    unlink_candidate(p, unknown);
  }
  if (base != nullptr && participle != nullptr && be_before(p)) unlink_candidate(p, base);
}

// A verb or adjective reading that no dictionary knows has no Korean to
// say (right할, objects합니다, down하, a subject line: subject하): when no
// reading of its category is known but one of another content category is,
// the unknown readings go ("from left to right", "the draw objects", "round
// the figure up or down"). An adjective goes only for a known noun or verb:
// beside an adverb ("an hour ago", "the then owner") the grammar reads the
// adjective without a meaning.
static void drop_unknown_readings(int p, int category) {
  WordCandidate *unknown[kMaxUnknownReadings];
  int count = 0, other_known = 0;
  for (WordCandidate *c = word_lattice[p]; c != nullptr; c = c->next) {
    if (c->leaf == nullptr) continue;
    const int known = c->leaf->user_mark != kDicNotFound;
    if (c->category == category) {
      if (known || is_auxiliary_leaf(c->leaf)) return;
      if (count < kMaxUnknownReadings) unknown[count++] = c;
    } else if (known && (c->category == sym::NOUN || c->category == sym::VERB ||
                         (category == sym::VERB && (c->category == sym::ADJ || c->category == sym::ADV)))) {
      other_known = 1;
    }
  }
  if (!other_known) return;
  for (int i = 0; i < count; i++) unlink_candidate(p, unknown[i]);
}

// An adjective reading at p that a dictionary knows: one it does not know
// has no Korean to say (found하, the up button: up하).
static int known_adjective_at(int p) {
  const ParseNode *adjective = lattice_entry(p, sym::ADJ);
  return adjective != nullptr && adjective->user_mark != kDicNotFound;
}

// "the given value", "a given cell": a past participle after a determiner
// describes the noun after it. Its verb reading is refused there, and the
// odds the tagger gave it go with it, so that a noun reading the tagger
// never saw (given: 기정사실, a thing taken as known) outweighed the
// adjective (주어진). The adjective takes the higher of the two odds when
// the tagger knew the word mostly as a participle and never as a noun.
static void prefer_participle_before_noun(int p, const WordRec *w) {
  if (p < 1 || !lattice_has_category(p - 1, sym::DET) || !lattice_has_category(p + 1, sym::NOUN)) return;
  const RootNode *participle = nullptr, *noun = nullptr;
  for (const RootNode *r = w->readings; r != nullptr; r = r->next) {
    if (r->pos == kPosVerb && (r->form & 1) != 0 && participle == nullptr) participle = r;
    if (r->pos == kPosNoun && noun == nullptr) noun = r;
  }
  if (participle == nullptr || noun == nullptr || noun->prob != 0.0 || participle->prob < 0.5) return;
  if (known_adjective_at(p)) prefer_reading(p, sym::ADJ, sym::NOUN);
}

// "an even value", "the only file": between a determiner and a noun an
// adverb has nothing to modify, since it takes an adjective or an adverb
// after it ("an even larger file"). The tagger leans to the adverb of such
// words (심지어 값), so when the next word can be neither, the adjective
// takes the higher of the two odds.
static void prefer_adjective_between_determiner_and_noun(int p) {
  if (p < 1 || !lattice_has_category(p - 1, sym::DET) || !lattice_has_category(p, sym::ADJ) ||
      !lattice_has_category(p, sym::ADV))
    return;
  // A next word that can also be an adverb still counts as the noun when
  // the tagger reads it so ("the only way": way too long is the rarer use).
  if (!lattice_has_category(p + 1, sym::NOUN) || lattice_has_category(p + 1, sym::ADJ) ||
      lattice_prob(p + 1, sym::ADV) >= lattice_prob(p + 1, sym::NOUN))
    return;
  if (known_adjective_at(p)) prefer_reading(p, sym::ADJ, sym::ADV);
}

int build_word_lattice(WordRec *first, const char *segment_text) {
  int words = 0;
  for (const WordRec *w = first; w != nullptr; w = w->next) words++;
  lattice_size = 0;
  if (words > kLatticeSlots) return 0;  // no lattice: the part finds no sentence tree
  lattice_segment_text = segment_text != nullptr ? segment_text : "";
  int p = 0;
  for (const WordRec *w = first; w != nullptr; w = w->next, p++) {
    lattice_size = p;  // the earlier positions are complete; this one is being made
    build_position(p, w);
  }
  lattice_size = p;
  for (int q = 0; q < lattice_size; q++) {
    drop_wrong_verb_reading(q);
    drop_unknown_readings(q, sym::VERB);
    drop_unknown_readings(q, sym::ADJ);
  }
  drop_verb_before_finite_verb();
  prefer_verb_closing_statement();
  prefer_gerund_subject();
  prefer_instruction_verbs();
  prefer_verb_in_verb_list();
  prefer_command_after_please();
  prefer_command_after_opener();
  p = 0;
  for (const WordRec *w = first; w != nullptr; w = w->next, p++) {
    prefer_participle_before_noun(p, w);
    prefer_adjective_between_determiner_and_noun(p);
  }
  for (int q = 1; q < lattice_size; q++) {
    prefer_state_after_be(q);
    // The adverb first: after a verb that works a control the button then
    // outweighs both ("Click OK").
    prefer_manner_after_doing_verb(q);
    prefer_button_after_command_verb(q);
  }
  return 1;
}

}  // namespace vorlam

namespace vorlam {
int is_leading_word(const char *word) { return word_in_table(word, kRunAdverbs, kCount(kRunAdverbs)); }
}  // namespace vorlam
