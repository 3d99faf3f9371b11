// Coordination and object complements. Korean joins conjuncts with an
// ending or particle on each conjunct but the last (노래하고 춤춘다, 사과와
// 배), so the connective moves from the conjunction onto the conjuncts; a
// connective that is an adverb of its own (그러나) stays a word, and between
// two sentences it splits them. "find it useful" becomes an embedded
// predication whose subject is the English object.
#include <cstring>
#include <initializer_list>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/word_dic.h"
#include "engine/transfer/conj_translation.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

static treenode *first_cmods_child(treenode *n) { return find_child_relation(n, sym::CMODS); }

// The last node of the run of CMODS siblings that starts at `first`.
static treenode *end_of_cmods_run(treenode *first) {
  treenode *last = first;
  while (last->next != nullptr && last->next->relation == sym::CMODS) last = last->next;
  return last;
}

static int has_english_fword(const treenode *n) { return n->EFWORD != nullptr && n->EFWORD->text[0] != '\0'; }

static int is_real_particle(const char *fword) { return fword[0] != '\0' && std::strcmp(fword, "_") != 0; }

// The conjunct c takes the connective that joins it to the next one. A
// particle that came from a preposition stays, beside the connective.
static void put_connective(treenode *c, const char *connective) {
  if (is_real_particle(c->particle) && has_english_fword(c)) copy_field(c->f1, c->particle);
  copy_cut_at_blank(c->particle, connective);
}

// The dictionary's modifier type of an adverb doubles as its position: "S"
// puts a sentence adverb (그리고, 그러나) first in its sentence, which makes it
// a word of its own, not an ending that joins conjuncts.
static int is_sentence_adverb_position(const char *m) { return std::strcmp(m, "S") == 0; }

int coord_kind(treenode *n) {
  if (n == nullptr || first_cmods_child(n) == nullptr) return 0;
  if (n->DINDEX == -1) return 2;
  copy_field(n->name, "and");
  if (n->meta == nullptr) return 2;
  KgenDicEntry *entry = GET_DIC_INFO(n->meta->text, sym::ADV, kDicModeM);
  transfer_trace("COORD test: pred = '%s'   modstype = '%s'\n", n->meta->text, entry->m);
  return is_blank(entry->m) || is_sentence_adverb_position(entry->m) ? 1 : 2;
}

void nor_negation(treenode *n) {
  treenode *c = first_cmods_child(n);
  if (c == nullptr || std::strcmp(n->dict, "nor") != 0 || !match_category(c->POS, sym::VP)) return;
  for (treenode *d = c; d != nullptr && d->relation == sym::CMODS; d = d->next)
    if (tree_feature(d, sym::NEG) != 1) set_tree_feature(d, sym::NEG, 1);
  set_tree_feature(n, sym::NEG, 2);
}

// The Korean connective of the conjunction for conjuncts like `last`.
static void connective_of(char *out, std::size_t size, const treenode *n, const treenode *last) {
  const char *m = n->meta != nullptr ? n->meta->text : "";
  int comma = std::strcmp(m, ",") == 0;
  if (match_category(last->POS, sym::VP)) {
    if (comma) {
      copy_kword(out, size, kPredicateConnective);
    } else {
      copy_field(out, size, m);
      strip_fword_prefix(out, size);
    }
  } else {
    copy_field(out, size, m);
    if (!comma) normalize_noun_particle(out, size);
  }
}

// Adjectives whose meanings stand before their noun as they are, as nouns
// do (가로 of "horizontal", 주 of "main"), and that are no determiners of
// their own ("this", "some", which restrict): Korean joins them as nouns,
// 가로나 세로 선, 가로와 세로 선. The adjective's connective (거나) needs a
// stem to follow, and a determiner says no particle, so the conjunction was
// lost (가로 세로 선).
static int joins_bare_words(const treenode *n) {
  int count = 0;
  for (const treenode *c = n->child; c != nullptr; c = c->next) {
    if (c->relation != sym::CMODS) continue;
    if (c->POS != sym::DET || tree_feature(c, sym::RESTRIC) == 1) return 0;
    ++count;
  }
  return count > 1;
}

// "neither A nor B" over noun phrases is A도 B도 before the negated predicate
// (Tom도 Ann도 오지 않았다). The parse reads "neither" as a negating
// determiner of the whole phrase, which has already negated the predicate; the
// determiner leaves, and every conjunct takes the connective, the last one in
// place of the phrase's own particle. Returns 1 when the phrase was such.
static int neither_nor_phrase(treenode *n, const char *connective) {
  treenode *first = first_cmods_child(n);
  if (std::strcmp(n->dict, "nor") != 0 || match_category(first->POS, sym::VP)) return 0;
  treenode *neither = nullptr;
  for (treenode *c = n->child; c != nullptr; c = c->next)
    if (c->relation == sym::AMODS && std::strcmp(c->dict, "neither") == 0) neither = c;
  if (neither == nullptr) return 0;
  delete_child(n, neither);
  for (treenode *c = n->child; c != nullptr; c = c->next) {
    if (c->relation != sym::CMODS) continue;
    put_connective(c, connective);
  }
  copy_field(n->particle, "_");
  return 1;
}

// The sentence joined after an imperative ("Hurry, or you will be late") has
// no word of its own: the parser already put its connective on the second
// sentence as an adverb (그렇지 않으면, 그러면), and the joining node is only
// the parser's name for the pair.
static int is_wordless_join(const treenode *n) {
  return n->meta != nullptr && std::strcmp(n->meta->text, "multi_sentence") == 0;
}

// Two sentences joined by a connective adverb become two sentence roots; the
// conjunction, now an adverb, fronts the second. The conjuncts take the
// conjunction's place in the chain of roots, so the roots that followed it
// still follow the last conjunct. A conjunct with a mood of its own keeps
// it: "Hurry up and you will catch the bus" is an imperative (서두르십시오)
// and a statement, not two statements.
static void split_root_coordination(treenode *n, treenode *s2) {
  treenode *s1 = n->child;
  int relation = n->relation;
  treenode *last = s1;
  for (treenode *c = s1; c != nullptr; c = c->next) {
    c->parent = nullptr;
    if (c->relation != sym::IMPR && c->relation != sym::QUES && c->relation != sym::EXCL) c->relation = relation;
    last = c;
  }
  n->child = nullptr;
  s1->prev = n->prev;
  if (n->prev != nullptr) n->prev->next = s1;
  last->next = n->next;
  if (n->next != nullptr) n->next->prev = last;
  n->prev = nullptr;
  n->next = nullptr;
  n->POS = sym::ADV;
  transfer_root = s1;
  if (is_wordless_join(n)) return;
  insert_children_after(s2, nullptr, sym::MODS, n);
}

// The "then" that opens a verb conjunct after "and" ("select it and then
// type"): the adverb, or null.
static treenode *leading_then(treenode *conjunct) {
  treenode *first = conjunct->child;
  if (first == nullptr || first->relation != sym::MODS || first->POS != sym::ADV) return nullptr;
  return std::strcmp(first->name, "then") == 0 && first->child == nullptr ? first : nullptr;
}

// "save the report and print it": Korean says the object once, with the
// first verb, and leaves it out after the next (보고서를 저장하고 인쇄하다);
// 그것을 there would be a second object. Only "it" goes, and only after a
// conjunct whose object is a noun. A verb read as an idiom ("open the file",
// "close it") holds its object in the idiom's first slot until the idiom is
// made, after this step.
static void drop_it_of_shared_object(treenode *n) {
  const treenode *noun_object = nullptr;
  for (treenode *c = n->child; c != nullptr; c = c->next) {
    if (c->relation != sym::CMODS || !match_category(c->POS, sym::VP)) continue;
    treenode *obj = find_child_relation(c, sym::OBJ);
    if (obj == nullptr) obj = find_child_relation(c, sym::A_NODE);
    if (obj == nullptr) continue;
    if (noun_object != nullptr && obj->POS == sym::PRON && std::strcmp(obj->name, "it") == 0 && obj->child == nullptr) {
      delete_child(c, obj);
      // The idiom's slot would put it back.
      for (MetaCell *m = c->meta; m != nullptr; m = m->next)
        if (m->bound == obj) m->bound = nullptr;
    } else if (obj->POS == sym::NOUN && noun_object == nullptr)
      noun_object = obj;
  }
}

// A conjunct with a subject of its own: a passive holds it as its object
// ("the old file was not deleted": 오래된 파일은 삭제되지 않았다).
static int has_own_subject(treenode *c) {
  return find_child_relation(c, sym::SUBJ) != nullptr ||
         (tree_feature(c, sym::PASSIV) == 1 && find_child_relation(c, sym::OBJ) != nullptr);
}

// "The line does not bend, but turns": a negated verb phrase and, after
// "but", what the subject does instead is one predicate, "not A but B",
// which Korean says with -고 (구부러지지 않고 돕니다); -지만 would set the
// two against each other. Two clauses with subjects of their own keep it.
static int corrects_negated_predicate(const treenode *n, treenode *c) {
  treenode *d = c->next;
  return std::strcmp(n->dict, "but") == 0 && d != nullptr && d->relation == sym::CMODS &&
         match_category(c->POS, sym::VP) && match_category(d->POS, sym::VP) && tree_feature(c, sym::NEG) == 1 &&
         tree_feature(d, sym::NEG) != 1 && !has_own_subject(c) && !has_own_subject(d);
}

// The particle the conjunction `word` takes between two noun phrases (과 of
// "and", 이나 of "or"), in the working form, into out; 0 with out empty when
// it has none.
static int noun_connective(const char *word, char *out, std::size_t size) {
  char letters[kMetaTextSize];
  if (!conj_noun_connective(word, letters, sizeof letters)) {
    if (size > 0) out[0] = '\0';
    return 0;
  }
  kcode_ns(letters, out, size);
  normalize_noun_particle(out, size);
  return 1;
}

// ---- lists of nouns ----

// Korean technical writing joins the last two nouns of a list with a word,
// 및 for "and" and 또는 for "or", and the others with commas (파일, 폴더 및
// 바로 가기). A particle there (폴더와 바로 가기) would join the last two
// alone, and the sentence adverb 그리고 opened a sentence inside the list.
// 및 is a word of documents, though: two nouns (A와 B 사이) and a list in
// everyday text (빵, 우유와 달걀) keep the particle of "and".
static const char *noun_list_word(const char *conjunction, int items) {
  if (std::strcmp(conjunction, "and") == 0) return items > 2 && field_code != kFieldGeneral ? kNounListAnd : nullptr;
  if (std::strcmp(conjunction, "or") == 0) return kNounListOr;
  return nullptr;
}

// The number of nouns the list n names, counting those of a conjunct that
// is a coordination of its own: "A and B, and C" names three, and 및 keeps
// its pair apart (A와 B 및 C).
static int list_items(treenode *n) {
  int count = 0;
  for (treenode *c = n->child; c != nullptr; c = c->next)
    if (c->relation == sym::CMODS) count += first_cmods_child(c) != nullptr ? list_items(c) : 1;
  return count;
}

static int is_list_conjunction(const char *word) { return std::strcmp(word, "and") == 0 || std::strcmp(word, "or") == 0; }

// 1 when every conjunct of n but `skip` is a noun phrase and there are
// `least` or more of them.
static int noun_conjuncts(const treenode *n, const treenode *skip, int least) {
  int count = 0;
  for (const treenode *c = n->child; c != nullptr; c = c->next) {
    if (c->relation != sym::CMODS || c == skip) continue;
    if (!match_category(c->POS, sym::NP)) return 0;
    ++count;
  }
  return count >= least;
}

// The word of the list put between the last conjunct and the one before.
static void insert_list_word(treenode *n, treenode *last, const char *word) {
  treenode *adverb = make_treenode("", sym::MODS, sym::ADV, sym::AVP);
  copy_kword(adverb->key, word);
  insert_children_after(n, last->prev != nullptr ? last->prev : last, sym::CMODS, adverb);
}

// "A, B, and C": after its comma the conjunction is left a word of its own,
// under the last noun or beside the list, between the last two conjuncts.
// Returns it, or null; `holder` is its parent.
static treenode *list_conjunction(treenode *list, treenode *last, treenode **holder) {
  const treenode *before = last->prev;
  if (before == nullptr || before->DINDEX < 0) return nullptr;
  for (treenode *parent : {last, list->parent}) {
    if (parent == nullptr) continue;
    for (treenode *c = parent->child; c != nullptr; c = c->next)
      if (c != list && c->POS == sym::CONJ && c->relation == sym::MODS && c->child == nullptr &&
          c->DINDEX > before->DINDEX && c->DINDEX < last->DINDEX && is_list_conjunction(c->dict)) {
        *holder = parent;
        return c;
      }
  }
  return nullptr;
}

// "A, B and C": the parse joins the last two as a coordination of their own,
// the last conjunct of the list the commas made. Such a coordination of
// nouns says the list's word in place of its particle: returns that word
// when n is one, else null. A list that has its own conjunction aside
// ("A, B, and C or D") ends with that one: the pair is an item of it and
// keeps its particle.
static const char *comma_list_word(treenode *n) {
  treenode *list = n->parent;
  if (n->DINDEX < 0 || list == nullptr || list->DINDEX != -1 || n->relation != sym::CMODS ||
      !noun_conjuncts(n, nullptr, 2) || !noun_conjuncts(list, n, 1))
    return nullptr;
  for (const treenode *c = n->next; c != nullptr; c = c->next)
    if (c->relation == sym::CMODS) return nullptr;
  treenode *holder = nullptr;
  if (list_conjunction(list, n, &holder) != nullptr) return nullptr;
  return noun_list_word(n->dict, list_items(list));
}

// A list of nouns whose conjunction the parse left aside takes it back
// before its last noun: as the list's word, or where there is none as the
// particle of the noun before.
static void gather_list_conjunction(treenode *list, treenode *last) {
  if (list->DINDEX != -1 || !noun_conjuncts(list, nullptr, 2)) return;
  treenode *holder = nullptr;
  treenode *conjunction = list_conjunction(list, last, &holder);
  if (conjunction == nullptr) return;
  const char *word = noun_list_word(conjunction->dict, list_items(list));
  char connective[kMetaTextSize];
  if (word == nullptr && !noun_connective(conjunction->dict, connective, sizeof connective)) return;
  delete_child(holder, conjunction);
  treenode *before = last->prev;
  before->comma = 0;
  if (word == nullptr) {
    put_connective(before, connective);
    return;
  }
  // No comma after the noun before the word: an empty particle would have
  // it written.
  if (before->particle[0] == '\0') copy_field(before->particle, "_");
  insert_list_word(list, last, word);
}

// ---- nouns before a shared head ----

// "the line and fill properties", "the date and time format": a bare noun
// joined to a phrase that opens with a noun before its head is a second
// kind of the same head, which Korean technical writing names with the
// list's word (선 및 채우기 속성, 날짜 및 시간 형식); with the particle
// (날짜와 시간 형식) the first noun reads as a thing of its own beside the
// other, which everyday text leaves to the reader. The first conjunct
// stands right before the conjunction and the second's first noun right
// after it, with no determiner of its own between ("the date and the time
// format" names two things). shared_head_pair returns the last conjunct of
// such a pair, or null.
static int opens_with_noun_modifier(const treenode *c, int position) {
  if (c->DINDEX == position)  // a compound of the dictionary ("time format")
    return tree_feature(c, sym::PSIMOD) == 1 && c->child == nullptr && c->meta != nullptr &&
           std::strchr(c->meta->text, ' ') != nullptr;
  const treenode *modifier = find_child_relation(const_cast<treenode *>(c), sym::NMODS);
  return modifier != nullptr && modifier->DINDEX == position && modifier->POS == sym::NOUN && c->DINDEX > position;
}

static treenode *shared_head_pair(treenode *n) {
  if (n->DINDEX < 1 || !is_list_conjunction(n->dict)) return nullptr;
  treenode *first = first_cmods_child(n);
  treenode *last = end_of_cmods_run(first);
  if (last == first || last->prev != first || first->POS != sym::NOUN || first->child != nullptr ||
      first->DINDEX != n->DINDEX - 1 || last->POS != sym::NOUN || !match_category(last->POS, sym::NP) ||
      tree_feature(last, sym::DEF) == 1 || !opens_with_noun_modifier(last, n->DINDEX + 1))
    return nullptr;
  return last;
}

// The of-phrase after the shared head belongs to both kinds (선택한 개체의
// 선 및 채우기 속성): it moves from the last conjunct to the pair, which
// Korean says before both.
static void share_of_phrase(treenode *n, treenode *last) {
  for (treenode *c = last->child; c != nullptr;) {
    treenode *following = c->next;
    if ((c->relation == sym::POSS || c->relation == sym::ADJUNCT) && std::strcmp(c->etext, "of") == 0 &&
        c->DINDEX > last->DINDEX)
      MOVE_CHILD(n, c->relation, c->relation, c);
    c = following;
  }
}

// ---- phrases under one preposition ----

// "of the width and of the height", "in the menu and in the toolbar": two
// noun phrases under the same preposition are one place, which Korean
// names once, the nouns joined by the particle of "and" and the
// postposition on the last (너비와 높이의). The dictionary has no
// connective for conjuncts that are prepositional phrases, so its default,
// the sentence adverb 그리고, stood between them (너비의 그리고 높이의).
// Phrases under different prepositions are not one place, and "or" keeps
// its word (또는), which Korean puts between such phrases as well. A
// phrase with a word of its own about the place ("and not in the file",
// "and also in the folder") is a second claim, which the one place would
// drop.
static int has_own_adverb(const treenode *c) {
  if (tree_feature(c, sym::NEG) == 1) return 1;
  for (const treenode *d = c->child; d != nullptr; d = d->next)
    if (d->POS == sym::ADV || d->POS == sym::CONJ) return 1;
  return 0;
}

static int shares_one_preposition(treenode *n) {
  char connective[kMetaTextSize];
  if (std::strcmp(n->dict, "and") != 0 || !noun_connective(n->dict, connective, sizeof connective)) return 0;
  const treenode *first = nullptr;
  int count = 0;
  for (treenode *c = n->child; c != nullptr; c = c->next) {
    if (c->relation != sym::CMODS) continue;
    if (c->CAT != sym::PP || (c->POS != sym::NOUN && c->POS != sym::PRON) || c->etext[0] == '\0' ||
        !is_real_particle(c->particle) || first_cmods_child(c) != nullptr || has_own_adverb(c))
      return 0;
    if (first == nullptr) first = c;
    else if (std::strcmp(c->etext, first->etext) != 0) return 0;
    ++count;
  }
  return count >= 2;
}

// The conjuncts of such a phrase but the last give up their postposition,
// which the coordination says once, as the last has it (the one the last
// noun chose: 메뉴와 도구 모음에서): they join as nouns do.
static void share_preposition(treenode *n, treenode *last) {
  if (!is_real_particle(n->particle) || std::strcmp(n->particle, ",") == 0) copy_field(n->particle, last->particle);
  for (treenode *c = n->child; c != nullptr; c = c->next) {
    if (c->relation != sym::CMODS || c == last) continue;
    c->particle[0] = '\0';
    c->f1[0] = '\0';
  }
}

void coord_transfer(treenode *n) {
  transfer_trace("COORD TRANS at '%s'(%p).\n", n->name, static_cast<void *>(n));
  int kind = coord_kind(n);
  if (kind == 0) return;
  const int one_place = kind == 1 && shares_one_preposition(n);
  if (one_place) kind = 2;
  if (std::strcmp(n->dict, "rather_than") == 0 || std::strcmp(n->dict, "than") == 0) {
    treenode *first = first_cmods_child(n);
    reverse_children(n, first, end_of_cmods_run(first));
  }
  nor_negation(n);
  treenode *last = nullptr;
  for (treenode *c = n->child; c != nullptr; c = c->next)
    if (c->relation == sym::CMODS) last = c;
  if (last == nullptr) return;
  char connective[kMetaTextSize];
  connective_of(connective, sizeof connective, n, last);
  if (one_place && noun_connective(n->dict, connective, sizeof connective)) share_preposition(n, last);
  if (kind == 2 && joins_bare_words(n) && noun_connective(n->dict, connective, sizeof connective)) {
    // A conjunct but the last is said as the noun it is, so that it keeps
    // the particle; the last one still stands before the noun.
    for (treenode *c = n->child; c != nullptr; c = c->next)
      if (c->relation == sym::CMODS && c != last) c->POS = sym::NOUN;
  }
  if (kind == 2 && match_category(last->POS, sym::VP) && std::strcmp(n->dict, "and") == 0)
    drop_it_of_shared_object(n);
  if (neither_nor_phrase(n, connective)) {
    // every conjunct has its connective
  } else if (kind == 1) {
    treenode *s2 = n->child->next;
    if (n == transfer_root && n->child->CAT == sym::SENT && s2 != nullptr) {
      split_root_coordination(n, s2);
      return;
    }
    // A join with no word of its own, under a clause before it ("If ...,
    // empty the cells, or ..."), has its connective on the second sentence
    // already: its parser's name is no word to say.
    if (!is_wordless_join(n)) {
      treenode *adverb = make_treenode("", sym::MODS, sym::ADV, sym::AVP);
      copy_cut_at_blank(adverb->key, n->meta != nullptr ? n->meta->text : "");
      insert_children_after(n, last->prev != nullptr ? last->prev : last, sym::CMODS, adverb);
    }
    copy_field(n->particle, "_");
  } else {
    const char *list_word = comma_list_word(n);
    treenode *shared_head = list_word == nullptr ? shared_head_pair(n) : nullptr;
    if (shared_head != nullptr) {
      share_of_phrase(n, shared_head);
      if (field_code != kFieldGeneral) list_word = std::strcmp(n->dict, "and") == 0 ? kNounListAnd : kNounListOr;
    }
    if (list_word != nullptr) copy_field(connective, "_");
    for (treenode *c = n->child; c != nullptr; c = c->next) {
      if (c->relation != sym::CMODS || c == last) continue;
      if (n->DINDEX == -1 && !match_category(c->POS, sym::VP)) {
        c->comma = 1;
        continue;
      }
      put_connective(c, connective);
      // The list's word follows the one before the last; the others have
      // their commas.
      if (list_word != nullptr && c->next != last) copy_field(c->particle, ",");
      if (corrects_negated_predicate(n, c)) copy_kword(c->particle, kPredicateConnective);
      // A verb conjunct followed by one that opens with "then" is done first:
      // 선택한 다음 입력하십시오, not 선택하고 그런 다음 입력하십시오.
      treenode *then = c->next != nullptr && c->next->relation == sym::CMODS && std::strcmp(n->dict, "and") == 0 &&
                               match_category(c->POS, sym::VP) && match_category(c->next->POS, sym::VP)
                           ? leading_then(c->next)
                           : nullptr;
      if (then != nullptr) {
        copy_kword(c->particle, kPredicateConnectiveThen);
        delete_child(c->next, then);
      }
    }
    if (is_real_particle(last->particle) && has_english_fword(last) &&
        (!is_real_particle(n->particle) || std::strcmp(n->particle, ",") == 0))
      copy_field(n->particle, last->particle);
    copy_field(last->particle, "_");
    if (list_word != nullptr) insert_list_word(n, last, list_word);
    gather_list_conjunction(n, last);
  }
  if (n->meta != nullptr) {
    copy_field(n->meta->text, "_");
    n->meta->bound = last;
  }
  n->POS = last->POS;
  set_tree_feature(n, sym::DEF, 0);
}

void transfer_coord_structure(treenode *node) {
  if (node == nullptr) return;
  for (treenode *c = node->child; c != nullptr;) {
    treenode *following = c->next;
    if (c != node) transfer_coord_structure(c);
    // A list takes back the conjunction the parse left beside it: that
    // sibling is gone from the chain.
    if (following != nullptr && following->parent == nullptr && following->prev == nullptr && c->next != following)
      following = c->next;
    c = following;
  }
  coord_transfer(node);
}

int conjuncts_agree(treenode *first) {
  for (treenode *d = first->next; d != nullptr && d->relation == first->relation; d = d->next) {
    if (std::strcmp(d->auxverb, first->auxverb) != 0) return 0;
    for (int code : {sym::NEG, sym::PAST, sym::PERFECT})
      if (tree_feature(d, code) != tree_feature(first, code)) return 0;
  }
  return 1;
}

// The first verb conjunct has a modal ("can save") and every later one up
// to `run_end` is a verb with no negation or tense of its own that is bare
// ("and print") or has the same modal ("or can delete"): the modal reaches
// them all.
// A passive run keeps "can" on each verb: that modal is what makes its
// verbs active (이동할 수 있거나 복사할 수 있도록); said once, the verbs
// became passives that kept the subject as their object (그들을 이동되거나).
// A negation written into the modal ("cannot open or save") reaches the
// bare verbs after it as the modal does.
static int modal_reaches_later_conjuncts(treenode *first, treenode *run_end) {
  if (first->auxverb[0] == '\0' || tree_feature(first, sym::HAVEAUX) != 1 ||
      (tree_feature(first, sym::PASSIV) == 1 && std::strcmp(first->auxverb, "can") == 0) ||
      first == run_end || first->CAT == sym::SENT || find_child_relation(first, sym::SUBJ) != nullptr)
    return 0;
  for (treenode *d = first->next; d != nullptr && d != run_end->next; d = d->next) {
    // A conjunct with a subject of its own is a clause with its own modal
    // ("you can scroll and you can search"; a passive one holds its subject
    // as the object until the passive is made).
    // The past of a modal ("should", "could") is the modal's own: a verb
    // under the same one takes it with the modal.
    const int own_past = tree_feature(d, sym::PAST) == 1 &&
                         (std::strcmp(d->auxverb, first->auxverb) != 0 || tree_feature(first, sym::PAST) != 1);
    if (!match_category(d->POS, sym::VP) || tree_feature(d, sym::NEG) == 1 || own_past || d->CAT == sym::SENT ||
        find_child_relation(d, sym::SUBJ) != nullptr)
      return 0;
    const int bare = d->auxverb[0] == '\0' && tree_feature(d, sym::INFFORM) == 1 && tree_feature(d, sym::HAVEAUX) != 1;
    if (!bare && (std::strcmp(d->auxverb, first->auxverb) != 0 || tree_feature(first, sym::NEG) == 1)) return 0;
  }
  return 1;
}

// After the coordination step the connective sits on the conjuncts and the
// conjunction's own name is emptied, so coord_kind reads every coordination
// as one kept as an adverb. Such a one still holds that adverb among its
// conjuncts; any other spread its connective as an ending.
static int kind_after_transfer(treenode *n) {
  const int kind = coord_kind(n);
  if (kind != 1 || n->DINDEX == -1) return kind;
  for (const treenode *c = n->child; c != nullptr; c = c->next)
    if (c->relation == sym::CMODS && c->POS == sym::ADV && c->child == nullptr && c->name[0] == '\0') return 1;
  return 2;
}

void factor_coordinated_predicates(treenode *n) {
  if (n == nullptr) return;
  int kind = kind_after_transfer(n);
  if (kind == 0) {
    // A coordination inside a clause ("files that you can open and edit")
    // is factored as one at the root is.
    for (treenode *d = n->child; d != nullptr; d = d->next)
      if (d != n) factor_coordinated_predicates(d);
    return;
  }
  int negated = tree_feature(n, sym::NEG) == 1;
  treenode *c = first_cmods_child(n);
  treenode *run_end = end_of_cmods_run(c);
  int last_negated = tree_feature(run_end, sym::NEG) == 1;
  if (kind != 1 && std::strcmp(n->dict, "or") == 0) {
    if (last_negated && negated) set_tree_feature(n, sym::NEG, 2);
    if (match_category(c->POS, sym::NP)) {
      if (!last_negated) return;
      for (treenode *d = c; d != run_end->next; d = d->next) set_tree_feature(d, sym::NEG, 2);
      set_tree_feature(n, sym::NEG, 1);
    } else if (match_category(c->POS, sym::VP) && tree_feature(c, sym::NEG) != 1 && !is_real_particle(n->particle) &&
               conjuncts_agree(c)) {
      // "will sing or dance": the tense and auxiliary belong to the whole.
      // (A clause ending such as -는지 is said on every conjunct, each with
      // its tense: 왔는지 떠났는지.)
      copy_field(n->auxverb, c->auxverb);
      set_tree_feature(n, sym::PAST, tree_feature(c, sym::PAST));
      set_tree_feature(n, sym::PERFECT, tree_feature(c, sym::PERFECT));
      for (treenode *d = c; d != run_end->next; d = d->next) {
        d->auxverb[0] = '\0';
        // NEG stays: the run agrees on it, and a copula reads any value
        // of it as its negation (이 아니다).
        for (int code : {sym::HAVEAUX, sym::PAST, sym::PERFECT}) set_tree_feature(d, code, 2);
      }
    }
  }
  // (A conjunction kept as an adverb stands among the conjuncts, which the
  // test of every conjunct refuses.)
  if ((std::strcmp(n->dict, "and") == 0 || std::strcmp(n->dict, "or") == 0) && match_category(c->POS, sym::VP) &&
      modal_reaches_later_conjuncts(c, run_end)) {
    // "can save the report and print it", "can copy, move or delete them":
    // the modal belongs to every verb, said once at the end (저장하고
    // 인쇄할 수 있다), not on the first alone (저장할 수 있고 인쇄한다) nor
    // on each.
    // The past of the modal goes with it (열고 저장해야 합니다 for
    // "should", not 저장했어야).
    // So does its negation (열거나 저장할 수 없습니다, not 열 수 없거나
    // 저장합니다).
    if (tree_feature(c, sym::PAST) == 1) set_tree_feature(n, sym::PAST, 1);
    if (tree_feature(c, sym::NEG) == 1) set_tree_feature(n, sym::NEG, 1);
    copy_field(n->auxverb, c->auxverb);
    for (treenode *d = c; d != run_end->next; d = d->next) {
      if (std::strcmp(d->auxverb, n->auxverb) == 0) {
        set_tree_feature(d, sym::PAST, 2);
        set_tree_feature(d, sym::NEG, 2);
      }
      d->auxverb[0] = '\0';
      set_tree_feature(d, sym::HAVEAUX, 2);
    }
  }
  for (treenode *d = n->child; d != nullptr; d = d->next)
    if (d != n) factor_coordinated_predicates(d);
}

// ---- object complements ----

void restructure_object_complement(treenode *v) {
  if (v == nullptr || v->POS != sym::VERB || v->kstruct != nullptr) return;
  int think = std::strcmp(v->name, "think") == 0;
  if (!think && std::strcmp(v->name, "find") != 0 && std::strcmp(v->name, "see") != 0) return;
  treenode *object = find_child_relation(v, sym::OBJ);
  treenode *complement = find_child_relation(v, sym::OCOMP);
  if (object == nullptr || complement == nullptr || match_category(complement->POS, sym::NP)) return;
  delete_child(v, object);
  if (think) {
    complement->relation = sym::COMP;
    copy_kword(complement->particle, kQuotativeEnding);
  } else {
    complement->relation = sym::OBJ;
  }
  insert_children_after(complement, nullptr, sym::SUBJ, object);
}

void transfer_obj_ocomp_structure(treenode *node) {
  if (node == nullptr) return;
  restructure_object_complement(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) transfer_obj_ocomp_structure(c);
}

}  // namespace vorlam
