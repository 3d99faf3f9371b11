// Prepositional phrases: where each attaches and which Korean postposition
// or construction renders its preposition.
#include <cctype>
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/lexicon/word_dic.h"
#include "engine/parser/adjunct.h"
#include "engine/parser/parser.h"
#include "engine/parser/pp_attachment.h"
#include "engine/parser/preparse.h"
#include "engine/parser/prep_data.h"
#include "engine/transfer/postparse.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

int from_to_pending = 0;

char node_pos_letter(const ParseNode *node) {
  if (node == nullptr) return 0;
  return pos_letter(node->meaning_symbol != 0 ? node->meaning_symbol : node->POS);
}

int is_adjunct_pattern(const char *text) { return text[0] != kRunOpen && text[0] != '/'; }

namespace {

int fword_is(const ParseNode *node, const char *text) {
  return node->FWORD != nullptr && std::strcmp(node->FWORD->text, text) == 0;
}

// The CMODS children of a coordination, in order (at most `n`).
int cmods_members(const ParseNode *node, ParseNode **out, int n) {
  int count = 0;
  for (const AttrsCell *c = node->ATTRS; c != nullptr && count < n; c = c->next)
    if (c->child != nullptr && c->child->FUNC == sym::CMODS) out[count++] = c->child;
  return count;
}
ParseNode *last_cmods(const ParseNode *node) {
  ParseNode *members[64];
  int n = cmods_members(node, members, 64);
  return n > 0 ? members[n - 1] : nullptr;
}

// The candidate list of one phrase, bounded: a walk that would add an
// eleventh head drops it (the nearest heads are the likely ones).
struct CandidateList {
  PpCandidate *items;
  int count;
  bool noun_seen = false;
  bool plain_noun = false;

  int append(const char *word, char letter, ParseNode *node) {
    if (count >= kMaxPpCandidates) return 0;
    PpCandidate &c = items[count++];
    copy_field(c.word, word);
    c.letter = letter;
    c.node = node;
    return 1;
  }
  // Adds the node when its letter is 'n' or 'v'.
  int add(ParseNode *node) {
    char letter = node_pos_letter(node);
    if (letter != 'n' && letter != 'v') return 0;
    return append(node->EPRED, letter, node);
  }
  // The check between two steps of the walk: a later plain noun behind an
  // earlier noun is no head of its own, and a verb ends the walk. 1 to stop.
  bool stop_after_step(const ParseNode *next) {
    if (count == 0 || next->EPRED[0] == ',') return false;
    if (!noun_seen && items[count - 1].letter == 'n') noun_seen = true;
    if (noun_seen && count > 1 && items[count - 1].letter == 'n' && plain_noun) {
      for (int i = 0; i < count - 1; ++i)
        if (items[i].letter == 'n') {
          --count;
          break;
        }
    }
    return count > 0 && items[count - 1].letter == 'v';
  }
};

// The next node of the walk above a subject or a coordinated subject whose
// verb comes first (an inverted question): null to stop.
ParseNode *above_subject(ParseNode *p) {
  if (p->FUNC == sym::QUES) return test_indic(p, sym::BEVERB) ? p : nullptr;
  return p;
}

// "of", or a "than" / "of" phrase above: the nearest head, or the last member
// of a coordination of nouns or verbs. Returns the next node, null to stop.
ParseNode *step_of(CandidateList &list, ParseNode *cur) {
  if (list.add(cur)) return nullptr;
  if (cur->POS != sym::CONJ) return cur->PARENT;
  ParseNode *members[64];
  int n = cmods_members(cur, members, 64);
  if (n >= 2 && (members[0]->POS == sym::NOUN || members[0]->POS == sym::VERB)) {
    list.append(members[n - 1]->EPRED, node_pos_letter(members[n - 1]), members[n - 1]);
    return nullptr;
  }
  return cur->PARENT;
}

bool is_clause_verb(const ParseNode *cur) {
  if (cur->POS != sym::VERB || test_indic(cur, sym::BEVERB)) return false;
  int cat = cur->CAT, func = cur->FUNC;
  if (cat == sym::SUBCL || cat == sym::RLCL || cat == sym::PASTP || cat == sym::PRESP) return true;
  if (func == sym::RELCL || func == sym::THAT_CLAUSE_NODE || func == sym::PARTCL || func == sym::CMODS) return true;
  if (test_indic(cur, sym::QUESFLAG)) return true;
  return test_indic(cur, sym::INFFORM) && !test_indic(cur, sym::HAVEAUX);
}

// The noun of an idiom's slot after "as" ("use A as B", "save A as B"): what
// the thing is used or kept as, which a phrase under it describes. "Use the
// key as a shortcut for the command" has the shortcut of the command (명령의
// 단축키로), not the key used for the command. Slots after other words keep
// the walk up to the verb ("write A to B before first use").
bool is_role_after_as(const ParseNode *cur) {
  if ((cur->FUNC != sym::B_NODE && cur->FUNC != sym::C_NODE) || cur->POS != sym::NOUN) return false;
  const ParseNode *idiom = cur->PARENT;
  if (idiom == nullptr || idiom->multiword == nullptr) return false;
  const char *slot = cur->FUNC == sym::B_NODE ? " as B" : " as C";
  const char *at = std::strstr(idiom->multiword, slot);
  return at != nullptr && (at[5] == '\0' || at[5] == ' ');
}

// One step of the walk at `cur`. Returns the next node, or null to stop.
ParseNode *walk_step(CandidateList &list, ParseNode *phrase, const char *prep, ParseNode *cur) {
  if (test_indic(cur, sym::COMMOD)) return nullptr;
  if (std::strcmp(prep, "of") == 0) return step_of(list, cur);
  if (cur->CAT == sym::PP && cur->FUNC == sym::ADJUNCT && cur->FWORD != nullptr && cur->FWORD->text[0] != '\0' &&
      (fword_is(cur, "than") || (fword_is(cur, "of") && std::strcmp(prep, "in") == 0)))
    return step_of(list, cur);
  if (test_indic(cur, sym::SENTBEGIN)) {
    ParseNode *reached = cur;
    bool clause = false;
    if (cur->POS == sym::CONJ) {
      if (cur->PARENT != nullptr) {
        reached = cur->PARENT;
      } else if (test_indic(cur, sym::PATERN)) {
        reached = cur->next;
        clause = true;
      }
    }
    if (reached != nullptr) {
      char letter = node_pos_letter(reached);
      if (letter == 'n' || letter == 'v') list.append(reached->EPRED, clause ? 's' : letter, reached);
    }
    return nullptr;
  }
  if (is_clause_verb(cur)) {
    list.add(cur);
    return nullptr;
  }
  if (cur->POS == sym::CONJ) {
    if (cur == phrase->PARENT && cur->CAT != sym::PP) {
      if (ParseNode *member = last_cmods(cur)) {
        char letter = node_pos_letter(member);
        if (letter == 'n' || letter == 'v') list.append(member->EPRED, letter, cur);
      }
    }
    if (cur->FUNC == sym::SUBJ) {
      ParseNode *p = cur->PARENT;
      if (p != nullptr && node_pos_letter(p) == 'v' && (test_indic(p, sym::INV) || test_indic(p, sym::HAVESUBJ)))
        return above_subject(p);
      return nullptr;
    }
    if (cur->FUNC == sym::OBJ && cur->PARENT != nullptr && test_indic(cur->PARENT, sym::PASSIV)) return nullptr;
    return cur->PARENT;
  }
  if (cur->FUNC == sym::SUBJ) {
    list.add(cur);
    ParseNode *p = cur->PARENT;
    if (p == nullptr) return nullptr;
    bool verb = node_pos_letter(p) == 'v';
    if ((verb && (test_indic(p, sym::INV) || test_indic(p, sym::HAVESUBJ))) ||
        (test_indic(p, sym::PASSIV) && std::strcmp(prep, "as") == 0))
      return above_subject(p);
    if (verb && test_indic(p, sym::BEVERB) && p->DINDEX < cur->DINDEX) return p;
    return nullptr;
  }
  if (cur->FUNC == sym::OBJ && !test_indic(cur, sym::BEVERB)) {
    list.add(cur);
    ParseNode *p = cur->PARENT;
    if (p != nullptr && p->POS == sym::VERB && test_indic(p, sym::PASSIV) && !has_child_role(p, sym::OBJ2))
      return nullptr;
    return p;
  }
  if (cur->FUNC == sym::OCOMP && cur->POS == sym::NOUN) {
    list.append(cur->EPRED, node_pos_letter(cur), cur);
    return test_indic(cur, sym::HUMAN) ? cur->PARENT : nullptr;
  }
  if (test_indic(cur, sym::BEVERB)) {
    char letter = node_pos_letter(cur);
    bool through = test_indic(cur, sym::PSIMOD) || test_indic(cur, sym::HAVESLOT);
    if (letter == 'n' || letter == 'v') {
      const char *word = test_indic(cur, sym::PSIMOD)     ? "BE3"
                         : test_indic(cur, sym::HAVESLOT) ? "BE2"
                                                          : cur->EPRED;
      list.append(word, letter, cur);
    }
    return through ? cur->PARENT : nullptr;
  }
  if (test_indic(cur, sym::PATERN)) {
    list.add(cur);
    return nullptr;
  }
  if (is_role_after_as(cur)) {
    list.add(cur);
    return nullptr;
  }
  if (cur->EPRED[0] == ',') return cur->PARENT;
  char letter = node_pos_letter(cur);
  if (letter == 'n' || letter == 'v') {
    if (list.append(cur->EPRED, letter, cur)) list.plain_noun = letter == 'n';
  }
  return cur->PARENT;
}

// The single head of a phrase at the beginning of the sentence.
void sentence_begin_candidate(CandidateList &list, ParseNode *phrase, ParseNode *start) {
  if (start->POS == sym::NOUN || start->POS == sym::VERB) {
    list.append(start->EPRED, start->POS == sym::NOUN ? 'n' : 's', start);
    return;
  }
  if (start->POS != sym::CONJ) return;
  for (ParseNode *up = start->PARENT; up != nullptr; up = up->PARENT)
    if (up->POS == sym::VERB) {
      list.append(up->EPRED, 's', up);
      return;
    }
  ParseNode *first = phrase->PARENT != nullptr ? get_child_role(phrase->PARENT, sym::CMODS) : nullptr;
  if (first != nullptr) list.append(first->EPRED, 's', first);
}

struct PhraseWords {
  char preposition[kPpTextSize];
  char object[kPpTextSize];
  char object_letter;
  char postposition[kPpTextSize];
};

// 1 when a cardinal counts the time after "in" ("in 5 minutes", "in one
// second"): a span of time, where the bare unit ("in minutes") names the unit
// a value is given in (분 단위의). An ordinal ("in the first year") picks
// one time out and keeps the word's own rules, as other prepositions do.
int is_counted_time(const ParseNode *phrase, const char *preposition) {
  if (std::strcmp(preposition, "in") != 0 || !test_indic(phrase, sym::TIME)) return 0;
  for (int role : {sym::NMODS, sym::AMODS}) {
    const ParseNode *count = get_child_role(phrase, role);
    if (count != nullptr && test_indic(count, sym::KNUM) && !test_indic(count, sym::ORDNUM)) return 1;
  }
  return 0;
}

// 1 when the phrase after "in" is a length of time: a counted unit ("in 5
// minutes") or one said with "a" ("in an hour", "in a moment"). "in the
// morning", "in 2020" and "in the first year" name a time and keep "in"'s
// own rules.
int is_length_of_time_in(const ParseNode *phrase, const char *preposition) {
  static const char *const kUnits[] = {"second", "minute", "hour", "day", "week", "month", "year", "moment"};
  if (std::strcmp(preposition, "in") != 0 || !test_indic(phrase, sym::TIME) || !in_list(phrase->EPRED, kUnits))
    return 0;
  if (is_counted_time(phrase, preposition)) return 1;
  return test_indic(phrase, sym::INDEF) && !test_indic(phrase, sym::PLUR) && phrase->ATTRS == nullptr;
}


void object_word(ParseNode *phrase, PhraseWords &w) {
  ParseNode *base = phrase;
  if (phrase->POS == sym::CONJ)
    if (ParseNode *first = get_child_role(phrase, sym::CMODS)) base = first;
  const PredCell *last = base->PRED;
  while (last != nullptr && last->next != nullptr) last = last->next;
  copy_field(w.object, base->EPRED);
  w.object_letter = node_pos_letter(base);
  if (last != nullptr && last->slot != nullptr) {
    copy_field(w.object, last->slot->EPRED);
    w.object_letter = node_pos_letter(phrase);
  } else if (base->multiword != nullptr && base->POS != sym::VERB) {
    int role = std::strcmp(base->EPRED, "A") == 0 ? sym::A_NODE : std::strcmp(base->EPRED, "PRESP") == 0 ? sym::PRESP_NODE : 0;
    if (role != 0) {
      if (ParseNode *inner = get_child_role(base, role)) {
        copy_field(w.object, inner->EPRED);
        w.object_letter = node_pos_letter(inner);
      }
    }
  }
  if ((test_indic(phrase, sym::KNUM) || is_counted_time(phrase, w.preposition)) && !test_indic(phrase, sym::PSIMOD)) {
    copy_field(w.object, is_year_number(w.object) ? "YNUM" : "NUM");
  } else if (phrase->POS == sym::VERB && (test_indic(phrase, sym::QUESFLAG) || phrase->complz[0] != '\0')) {
    copy_field(w.object, "RLCL");
    w.object_letter = 'r';
  }
}

int collect(ParseNode *phrase, const char *prep, CandidateList &list) {
  ParseNode *start = phrase->PARENT;
  if (start == nullptr && test_indic(phrase, sym::PATERN)) start = phrase->next;
  if (start == nullptr) return 0;
  if (test_indic(phrase, sym::SENTBEGIN)) {
    sentence_begin_candidate(list, phrase, start);
    return list.count;
  }
  for (ParseNode *cur = start; cur != nullptr;) {
    ParseNode *next = walk_step(list, phrase, prep, cur);
    if (next == nullptr || list.stop_after_step(next)) break;
    cur = next;
  }
  return list.count;
}

const char *ksc_literal(const char *ksc, char *out, std::size_t size) {
  kcode_kn(ksc, out, size);
  return out;
}

// The postposition of a length of time after "in" with the verb it goes
// with: a thing done, in the past or the perfect ("It was done in five
// minutes"), took that long (만에); anything else happens that long from now
// (후에), a modal's too, whose "should" or "could" reads as a past ("In an
// hour you should restart it").
const char *length_of_time_text(const ParseNode *verb, char *buf, std::size_t size) {
  const bool done =
      (test_indic(verb, sym::PAST) || test_indic(verb, sym::PERFECT)) && !test_indic(verb, sym::HAVEAUX);
  return ksc_literal(done ? kPrepInTimeTaken : kPrepInTimeFromNow, buf, size);
}

// A "through" phrase that ends a time, under the "from" phrase or beside
// it ("from Monday through Friday").
static bool has_through_time(const ParseNode *node) {
  if (node == nullptr) return false;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && (fword_is(c->child, "through") || efword_is(c->child, "through")) &&
        (test_indic(c->child, sym::KNUM) || test_indic(c->child, sym::TIME)))
      return true;
  return false;
}

// "readable by others", "unreadable by the user": the adjective is what one
// can or cannot do (읽을 수 있다), and the doer of "by" is its subject.
static bool is_potential_predicate(const ParseNode *head) {
  if (head == nullptr || head->POS != sym::ADJ || head->PRED == nullptr) return false;
  char ksc[kPpTextSize * 2];
  convert_korean_code(ksc, sizeof ksc, "-nk", head->PRED->text);
  return has_suffix(ksc, kCanPredicateEnd) || has_suffix(ksc, kCannotPredicateEnd);
}

// "for editing", "for printing": a bare word in -ing that the lexicon also
// reads as the -ing form of a verb, the deed itself with no article, number
// or words of its own ("for the setting" names a thing).
static bool is_bare_gerund(const ParseNode *object) {
  const std::size_t n = std::strlen(object->EPRED);
  if (object->POS != sym::NOUN || object->ATTRS != nullptr || n <= 4 || !has_suffix(object->EPRED, "ing")) return false;
  if (test_indic(object, sym::DEF) || test_indic(object, sym::INDEF) || test_indic(object, sym::PLUR)) return false;
  return readings_have_ing_verb(analyse_inflections(object->EPRED)) != 0;
}

// 1 when a determiner that counts or distributes stands before the noun
// ("for each column", "for both tables"): the deed is done once for every
// one of them (각 열에 대해), which neither 을 위해 nor 의 says.
static bool has_distributing_determiner(const ParseNode *object) {
  for (const AttrsCell *a = object->ATTRS; a != nullptr; a = a->next)
    if (a->relation == sym::AMODS && a->child != nullptr && is_quantifying_determiner(a->child->EPRED)) return true;
  return false;
}

// The postposition of the fixed rules, or null when none applies.
const char *fixed_postposition(ParseNode *phrase, const char *prep, const PpCandidate *c, int n, char ol, char *buf,
                               std::size_t size) {
  bool one = n == 1, first_v = n > 0 && c[0].letter == 'v';
  // A deed after "by" is the means even under a passive ("caused by moving
  // the bar": 이동함으로써 일으켜진), never its doer (이동하에 의해).
  if (std::strcmp(prep, "by") == 0 && one && first_v && test_indic(c[0].node, sym::PASSIV) && ol != 'v')
    return ksc_literal(kPrepByPassive, buf, size);
  // Only a doer: "accessible by network", "identifiable by its name" keep
  // the means of 으로.
  if (std::strcmp(prep, "by") == 0 && names_a_doer(phrase) && is_potential_predicate(phrase->PARENT)) {
    copy_field(buf, size, kSubjParticle);
    return buf;
  }
  if (std::strcmp(prep, "for") == 0) {
    if (test_indic(phrase, sym::TIME) && first_v && ol == 'n') return ksc_literal(kPrepForTime, buf, size);
    if (has_distributing_determiner(phrase)) {
      // Under a noun with no deed to repeat but being, the phrase says which
      // of them the noun is for (각 필드에 대한 메모가 있다), an adnominal;
      // with a verb the deed is repeated for each (각 열에 대해 반복하다).
      bool of_noun = phrase->PARENT != nullptr && phrase->PARENT->POS == sym::NOUN;
      for (int i = 0; i < n && of_noun; ++i)
        if (c[i].letter == 'v' && std::strcmp(c[i].node->EPRED, "be") != 0) of_noun = false;
      return ksc_literal(of_noun ? kPrepForEachOfNoun : kPrepForEach, buf, size);
    }
    if (n > 0 && c[0].letter == 'n' && c[0].node->POS == sym::NOUN && is_bare_gerund(phrase))
      return ksc_literal(kPrepForDeed, buf, size);
    bool capital = phrase->EPRED[0] >= 'A' && phrase->EPRED[0] <= 'Z';
    if (test_indic(phrase, sym::PRNOUN) && capital && n > 0 && node_pos_letter(c[0].node) == 'n' &&
        node_pos_letter(phrase) == 'n')
      return ksc_literal(kPrepForName, buf, size);
  }
  // A length of time goes with the verb even where the parse hung it on the
  // object before it ("finished the work in an hour"), or with the clause it
  // opens ("In five minutes, restart it").
  if (is_length_of_time_in(phrase, prep))
    for (int i = 0; i < n; ++i)
      if (c[i].letter == 'v' || c[i].letter == 's') return length_of_time_text(c[i].node, buf, size);
  if (std::strcmp(prep, "in") == 0 && one && first_v && (test_indic(phrase, sym::KNUM) || test_indic(phrase, sym::TIME)))
    return ksc_literal(kPrepInTime, buf, size);
  if (std::strcmp(prep, "of") == 0 && one && test_indic(c[0].node, sym::SUPER) && test_indic(phrase, sym::PLUR)) {
    copy_field(buf, size, kSuperlativeOf);
    return buf;
  }
  if (std::strcmp(prep, "to") == 0 && one && test_indic(phrase, sym::KNUM)) return ksc_literal(kPrepToNumber, buf, size);
  // A named day or date, a year or a number (not "the night") is the end.
  if (std::strcmp(prep, "through") == 0 &&
      (test_indic(phrase, sym::KNUM) || (test_indic(phrase, sym::TIME) && !test_indic(phrase, sym::DEF))))
    return ksc_literal(kPrepThroughTime, buf, size);
  // The start of such a time runs from it (월요일부터 금요일까지), not from a place.
  if (std::strcmp(prep, "from") == 0 && (test_indic(phrase, sym::KNUM) || test_indic(phrase, sym::TIME)) &&
      (has_through_time(phrase) || has_through_time(phrase->PARENT)))
    return ksc_literal(kPrepFromTime, buf, size);
  if (std::strcmp(prep, "over") == 0 && one && test_indic(phrase, sym::KNUM))
    return ksc_literal(kPrepOverNumber, buf, size);
  return nullptr;
}

// The last word of the noun's text, its first letter lower-cased.
void place_word(const ParseNode *noun, char *out, std::size_t size) {
  const char *space = std::strrchr(noun->EPRED, ' ');
  copy_field(out, size, space != nullptr ? space + 1 : noun->EPRED);
  out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
}

// 1 when the noun names a part of a program or a document where the reader
// does things: a dialog, box, list, tab, window, mode, view or page, or a
// program's own label that ends in one ("the Database Wizard", "the Edit
// Paths dialog").
bool names_place_of_deeds(const ParseNode *noun) {
  static const char *const kPlacesOfDeeds[] = {
      "dialog", "box",    "tab",     "menu",   "submenu",   "list",      "window", "bar",    "toolbar",
      "mode",   "view",   "wizard",  "pane",   "panel",     "sidebar",   "screen", "page",   "area",
      "field",  "table",  "control", "sheet",  "slide",     "document",  "editor", "folder", "directory",
      "database", "navigator", "preview", "catalog", "gallery", "spreadsheet", "presentation", "browser"};
  if (noun->POS != sym::NOUN) return false;
  char place[kPpTextSize];
  place_word(noun, place, sizeof place);
  return in_list(place, kPlacesOfDeeds) != 0;
}

// "In the dialog, select the option", "the field selected in the list",
// "scroll in the document": a part of a program or a document after "in",
// "on" or "within" is where the reader does the deed, with 에서 (대화 상자에서
// 선택하다, 목록에서 선택한 필드), whatever usage example lies nearest; 에
// would say where the thing goes or stays. Verbs of putting or making a
// thing somewhere (enter, type, insert, paste, save, create: 같은 폴더에
// 만들어지다) and of being or showing (appear, display) are no such deeds
// and keep their own particle (상자에 입력하다, 창에 표시되다).
const char *deed_place_postposition(const ParseNode *phrase, const char *prep, const PpCandidate *c, int n, char ol,
                                    char *buf, std::size_t size) {
  static const char *const kPrepositionsOfPlace[] = {"in", "on", "within"};
  static const char *const kDeedVerbs[] = {
      "select",   "choose",   "click",   "double-click", "right-click", "find",      "search",  "look",
      "edit",     "change",   "modify",  "set",          "specify",     "define",    "use",     "view",
      "see",      "open",     "close",   "drag",         "scroll",      "delete",    "remove",  "check",
      "mark",     "decide",   "work",    "adjust",       "determine",   "configure", "enable",  "disable",
      "format",   "sort",     "filter",  "browse",       "navigate",    "highlight", "rename",  "draw",
      "activate", "deactivate", "assign", "make",        "press",       "hold",      "move"};
  if (n < 1 || ol != 'n' || !in_list(prep, kPrepositionsOfPlace)) return nullptr;
  if (c[0].letter != 'v' && c[0].letter != 's') return nullptr;
  if (!in_list(c[0].word, kDeedVerbs) || !names_place_of_deeds(phrase)) return nullptr;
  char place[kPpTextSize];
  place_word(phrase, place, sizeof place);
  // A thing that is used in a field or document serves there, as translators
  // say it (필드에 사용되는 서식), not the reader's deed done in it; what is
  // used in a mode or view is still used while in it (사용자 모드에서).
  static const char *const kStatesOfWork[] = {"mode", "view"};
  if (std::strcmp(c[0].word, "use") == 0 && test_indic(c[0].node, sym::PASSIV) && !in_list(place, kStatesOfWork))
    return nullptr;
  // A document or window opens or starts in a mode as its manner (읽기
  // 전용 모드로 열리다), not in a place.
  static const char *const kStartingVerbs[] = {"open", "start", "run", "launch", "restart"};
  if (std::strcmp(place, "mode") == 0 && in_list(c[0].word, kStartingVerbs)) return nullptr;
  copy_field(buf, size, kPlaceOfActivity);
  return buf;
}

// A letter-code text for the trace, in KS C 5601.
const char *shown(const char *text, char *buf, std::size_t size) {
  convert_korean_code(buf, size, "-nk", text);
  return buf;
}

// Scores the candidates; writes the chosen postposition. 0 when the first
// score is 0.0 (the preposition's rules give no answer: the phrase stays).
int score_candidates(const PpCandidate *c, int n, PhraseWords &w) {
  char text[kPpTextSize] = "";
  double best = pp_attachment_score(c[0].word, c[0].letter, w.preposition, w.object, w.object_letter, text);
  postparse_trace("  cand %s(%c) %.2f\n", c[0].word, c[0].letter, best);
  if (best == 0.0) return 0;
  copy_field(w.postposition, text);
  if (best <= kPrepRuleScore) return 1;
  for (int i = 1; i < n && best != kPrepRuleScore; ++i) {
    text[0] = '\0';
    double s = pp_attachment_score(c[i].word, c[i].letter, w.preposition, w.object, w.object_letter, text);
    postparse_trace("  cand %s(%c) %.2f\n", c[i].word, c[i].letter, s);
    if (s < best) {
      best = s;
      copy_field(w.postposition, text);
      postparse_trace("%.2f\n", best);
    }
  }
  return 1;
}

// The head letter of a phrase without candidates.
char lone_head_letter(const ParseNode *phrase, int index) {
  char hl = phrase->PARENT != nullptr ? node_pos_letter(phrase->PARENT) : node_pos_letter(phrase->next);
  if (hl == 'v' && from_to_pending) hl = 'n';
  if (hl == 'n' || hl == 'v' || prep_default_table == nullptr) return hl;
  switch (prep_default_table[index].kind) {
    case kPrepKindNoun: return 'n';
    case kPrepKindVerb: return 'v';
    case kPrepKindClause: return 's';
    default: return hl;
  }
}

int default_text(const char *prep, char hl, char ol, char *out, std::size_t size) {
  if (prep_default_table == nullptr) return 0;
  return default_prep_translation(prep, hl, ol, out, size);
}

}  // namespace

// Does the first word of a letter-code postposition begin with one of the
// nouns of kPrepApartNouns?
int postposition_begins_with_noun(const char *postposition) {
  char ksc[kPpTextSize];
  convert_korean_code(ksc, "-nk", postposition);
  std::size_t word = std::strcspn(ksc, " ");
  for (const char *n = kPrepApartNouns; *n != '\0';) {
    std::size_t len = std::strcspn(n, " ");
    if (len > 0 && len <= word && std::strncmp(ksc, n, len) == 0) return 1;
    n += len;
    while (*n == ' ') ++n;
  }
  return 0;
}

namespace {

void attach_postposition(ParseNode *phrase, const char *postposition) {
  if (is_adjunct_pattern(postposition)) {
    make_adjunct_node(phrase, postposition);
    return;
  }
  // Under a parent the chain links the members of the phrase's slot, and the
  // particle follows the last of them; a phrase standing as a sentence of
  // the chain keeps its own, for its chain is the sentences after it ("In
  // the list, click the file": 목록에, not 클릭하에서).
  ParseNode *last = phrase;
  while (phrase->PARENT != nullptr && last->next != nullptr) last = last->next;
  phrase->FWORD = nullptr;
  // "없음" says the phrase stands with no particle at all, as the noun that
  // the head word follows ("all of the files": 그 파일 모두).
  if (std::strcmp(postposition, kFwordEmpty) == 0) postposition = "";
  // A noun is written apart from the noun before it, a dependent or
  // relational one too (두 시간 동안, 역 앞에서); a particle is attached.
  char apart[kPpTextSize + 1];
  if (postposition_begins_with_noun(postposition) && format_field(apart, sizeof apart, " %s", postposition))
    postposition = apart;
  last->FWORD = new_fword_cell(postposition);
  if (last != phrase) {
    last->EFWORD = phrase->EFWORD;
    phrase->EFWORD = nullptr;
  }
}

// A joined preposition outside the scored list ("outside of", "next to",
// "up until", "other than") has no usage examples to weigh: its dictionary
// entry says which postposition it takes, by its NOUN lines under a noun
// (폴더 외부의 파일) and by its VERB lines under a verb (끝까지 유지하다). A
// line holds when its first group names the head word or is "~" and its
// second names the object word, or, on a "**" line, a feature of the object.
const PrepEntry *dictionary_preposition(const char *word) {
  const DictEntry *e = find_cached_meaning(word, sym::PREP, 0);
  if (e == nullptr || e->prep == nullptr) e = lookup_word_dic(word, sym::PREP, nullptr);
  return e != nullptr ? e->prep : nullptr;
}

bool group_names(char *const *words, int count, const char *word, bool named_only) {
  for (int i = 0; i < count; ++i)
    if ((!named_only && std::strcmp(words[i], "~") == 0) || std::strcmp(words[i], word) == 0) return true;
  return false;
}

bool frame_object_holds(const PrepFrame *f, const ParseNode *object) {
  if (!f->double_star) return group_names(f->second, f->second_count, object->EPRED, false);
  for (int i = 0; i < f->second_count; ++i) {
    if (std::strcmp(f->second[i], "~") == 0) return true;
    int code = symbol_code(f->second[i]);
    if (code > 0 && test_indic(object, code)) return true;
  }
  return false;
}

// The first line of `list` for the head word and the object; with
// `named_only` a line must name the head word itself.
const PrepFrame *matching_frame(const PrepFrame *list, const char *head, const ParseNode *object, bool named_only) {
  for (const PrepFrame *f = list; f != nullptr; f = f->next)
    if (f->head != nullptr && f->head[0] != '\0' && group_names(f->first, f->first_count, head, named_only) &&
        frame_object_holds(f, object))
      return f;
  return nullptr;
}

void dictionary_phrase(ParseNode *phrase) {
  const PrepEntry *prep = dictionary_preposition(phrase->FWORD->text);
  if (prep == nullptr) return;
  ParseNode *head = phrase->PARENT;
  const char *head_word = head != nullptr ? head->EPRED : "";
  const PrepFrame *frame = nullptr;
  bool being_there = false;
  if (head != nullptr && (head->POS == sym::NOUN || head->POS == sym::PRON)) {
    // A verb of placing that the VERB lines name keeps the phrase its own
    // where the parse hung it on the object ("Put the lamp next to the
    // bed": 침대 옆에 놓다); "click", "select" and "open" name no place, and
    // the phrase tells which thing (침대 옆의 램프를 클릭하다). The thing
    // that "there is" says is somewhere, or "there is no" says is not, is
    // where it is (옆에 있다, 옆에 없다).
    ParseNode *verb = head->PARENT;
    if ((head->FUNC == sym::OBJ || head->FUNC == sym::A_NODE) && verb != nullptr && verb->POS == sym::VERB) {
      frame = matching_frame(prep->verb_frames, verb->EPRED, phrase, true);
      if (frame == nullptr) frame = matching_frame(prep->verb_frames, verb->DICT, phrase, true);
    } else if (head->FUNC == sym::SUBJ && verb != nullptr && test_indic(verb, sym::BEVERB) && verb->PRED != nullptr &&
               (std::strcmp(verb->PRED->text, kExistWord) == 0 ||
                std::strcmp(verb->PRED->text, kIdiomNonExistence) == 0)) {
      head_word = verb->EPRED;
      being_there = true;
    }
    if (frame == nullptr && !being_there) frame = matching_frame(prep->noun_frames, head_word, phrase, false);
  }
  if (frame == nullptr) frame = matching_frame(prep->verb_frames, head_word, phrase, false);
  if (frame == nullptr) return;
  char trace[kPpTextSize];
  postparse_trace("pp '%s' by its dictionary lines -> %s\n", phrase->FWORD->text, shown(frame->head, trace, sizeof trace));
  attach_postposition(phrase, frame->head);
}

// The particle that a sense "VERB A PREP B" of the verb's entry (the field
// dictionary first) gives the slot after the preposition: "copy A to B"
// [(OBJ A/을) (ADJUNCT B/에) ...] gives 에. Alternatives "in/on" count. 0
// when no sense of the verb takes the preposition after its object.
int verb_sense_particle(const char *verb, const char *prep, char *out, std::size_t size) {
  const int categories[] = {field_dic_category(field_code, 0), sym::VERB};
  for (int category : categories) {
    const DictEntry *e = category != 0 ? lookup_word_dic(verb, category, nullptr) : nullptr;
    for (const DictSense *s = e != nullptr ? e->senses : nullptr; s != nullptr; s = s->next) {
      if (s->head == nullptr || s->item_text[0] == nullptr) continue;
      char words[4][kPpTextSize];
      int n = 0;
      // A literal sense ("' ^verb A to B") and the head mark read as the
      // plain pattern.
      const char *at = s->head;
      while (*at == '\'' || *at == ' ' || *at == '^') ++at;
      while (*at != '\0' && n < 4) {
        std::size_t len = std::strcspn(at, " ");
        if (len > 0 && !format_field(words[n++], kPpTextSize, "%.*s", static_cast<int>(len), at)) n = 4;
        at += len;
        while (*at == ' ') ++at;
      }
      if (n < 4 || std::strcmp(words[0], verb) != 0 || std::strcmp(words[1], "A") != 0) continue;
      bool takes = false;
      for (const char *alt = words[2]; *alt != '\0';) {
        std::size_t len = std::strcspn(alt, "/");
        takes |= len == std::strlen(prep) && std::strncmp(alt, prep, len) == 0;
        alt += len;
        if (*alt == '/') ++alt;
      }
      if (!takes || words[3][1] != '\0' || words[3][0] < 'B' || words[3][0] > 'C') continue;
      char slot[16];
      if (!format_field(slot, sizeof slot, "(ADJUNCT %s/", words[3])) continue;
      const char *particle = std::strstr(s->item_text[0], slot);
      if (particle == nullptr) continue;
      particle += std::strlen(slot);
      std::size_t len = std::strcspn(particle, ")");
      if (len == 0 || particle[len] != ')' || !format_field(out, size, "%.*s", static_cast<int>(len), particle))
        continue;
      return 1;
    }
  }
  return 0;
}

// The particle of the verb with the phrase: a VERB line of the
// preposition's entry that names the verb ("from": 에서 for select, remove
// ...; "in": 으로 for save with a format), else the verb's own sense "VERB A
// PREP B". 0 when neither has the verb take it.
int verb_frame_particle(const char *verb, const ParseNode *phrase, const char *prep, char *out, std::size_t size) {
  const PrepEntry *entry = dictionary_preposition(prep);
  const PrepFrame *frame = entry != nullptr ? matching_frame(entry->verb_frames, verb, phrase, true) : nullptr;
  // A line that makes the phrase the object ("click on": 을) is about the
  // verb with no object of its own.
  if (frame != nullptr && std::strcmp(frame->head, kObjParticle) == 0) return 0;
  if (frame != nullptr) return copy_field(out, size, frame->head);
  return verb_sense_particle(verb, prep, out, size);
}

// 1 when a clause stands anywhere inside the phrase: its words would lose
// their place once the phrase moved. (A phrase chained to further members
// is left alone for the same reason.) A relative clause or a participle
// goes along with the noun it describes ("drag the button to the size you
// want": 원하는 크기로 끌다; "to the list of registered files": 등록된
// 파일의 목록에).
bool holds_clause(const ParseNode *node) {
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *child = c->child;
    if (child == nullptr || (child->POS == sym::VERB && (child->FUNC == sym::RELCL || child->FUNC == sym::VMODS)))
      continue;
    if (child->POS == sym::VERB || holds_clause(child)) return true;
  }
  return false;
}

// 1 when an active verb's entry takes the preposition after its object, or
// one verb of a coordination of active verbs does: the phrase of "add,
// modify or remove entries to the list" says where the first deed goes,
// and the list shares its place (목록에 항목을 추가, 수정 또는 제거하다).
// out holds the particle of the first verb that takes it, or what a rule of
// the preposition gives that verb with the object ("display the size in
// bytes": 바이트 단위로, not 바이트에).
bool verbs_take_phrase(ParseNode *verb, const ParseNode *phrase, const PhraseWords &w, char *out, std::size_t size) {
  ParseNode *members[8];
  int n = 1;
  members[0] = verb;
  if (verb->POS == sym::CONJ) n = cmods_members(verb, members, 8);
  const ParseNode *taker = nullptr;
  for (int i = 0; i < n; ++i) {
    const ParseNode *m = members[i];
    if (m->POS != sym::VERB || test_indic(m, sym::PASSIV) || test_indic(m, sym::BEVERB)) return false;
    if (taker == nullptr && verb_frame_particle(m->EPRED, phrase, w.preposition, out, size)) taker = m;
  }
  if (taker == nullptr) return false;
  prep_rule_decision(taker->EPRED, 'v', w.preposition, w.object, w.object_letter, out, size);
  return true;
}

// 1 when the noun itself says what the phrase means to it: a rule of the
// preposition that names the noun, a usage example with the noun itself
// ("door to the room"), or a sense of its own entry "NOUN PREP ...". A rule
// for any noun before the object ("the cell to the right": 오른쪽에 있는)
// says how a noun takes the phrase, not that this one does: "move the
// contents to the right" keeps its way (오른쪽으로 이동하다).
bool noun_governs_phrase(const ParseNode *noun, const PhraseWords &w, int index) {
  if (noun->POS == sym::PRON) return false;
  const PrepRule *rule = find_prep_rule(noun->EPRED, 'n', w.preposition, w.object, w.object_letter);
  if (rule != nullptr && std::strcmp(rule->first_word, "__") != 0) return true;
  int slot = letter_pair_slot('n', w.object_letter);
  if (slot >= 0 && prep_ue_table != nullptr)
    for (const PrepUsage *x = prep_ue_table[index].pair[slot]; x != nullptr; x = x->next)
      if (std::strcmp(x->first_word, noun->EPRED) == 0) return true;
  char own[kPpTextSize];
  if (!format_field(own, sizeof own, "%s %s ", noun->EPRED, w.preposition)) return false;
  const int categories[] = {field_dic_category(field_code, 1), sym::NOUN};
  for (int category : categories) {
    const DictEntry *e = category != 0 ? lookup_word_dic(noun->EPRED, category, nullptr) : nullptr;
    for (const DictSense *s = e != nullptr ? e->senses : nullptr; s != nullptr; s = s->next) {
      const char *head = s->head != nullptr && s->head[0] == '^' ? s->head + 1 : s->head;
      if (head != nullptr && std::strncmp(head, own, std::strlen(own)) == 0) return true;
    }
  }
  return false;
}

// "Copy the chart to the clipboard", "Select a driver from the list": the
// parse may hang the phrase on the object, but where the verb's entry takes
// the preposition after its object and the noun does not take it itself,
// the phrase says where the deed goes or comes from (클립보드에 복사하다,
// 목록에서 선택하다), not which thing (클립보드로 통하는 차트). The phrase
// moves to the verb with the particle that the verb's frame gives. A phrase
// on a noun inside an "of" phrase of the object ("the name of the file to
// the list") goes up the same way.
bool verb_takes_phrase(ParseNode *phrase, const PhraseWords &w, int index) {
  ParseNode *noun = phrase->PARENT;
  // The prepositions of where a deed goes, comes from, takes place or what
  // it is done with; others ("near", "out of") keep their scoring.
  static const char *const kVerbPrepositions[] = {"to", "into", "from", "with", "on", "in", "behind"};
  if (!in_list(w.preposition, kVerbPrepositions)) return false;
  if (noun == nullptr || phrase->FUNC != sym::ADJUNCT || phrase->CAT != sym::PP || from_to_pending) return false;
  if (noun->POS != sym::NOUN && noun->POS != sym::PRON) return false;
  // A deed ("for determining the type") takes no particle of a place, and
  // a word after the phrase that the parse hung on the noun may belong to
  // the phrase ("the list of characters to be inserted"): both stay.
  if (w.object_letter != 'n' || phrase->POS == sym::VERB || phrase->next != nullptr || holds_clause(phrase))
    return false;
  for (const AttrsCell *c = noun->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->DINDEX > phrase->DINDEX) return false;
  ParseNode *object = noun;
  while (object->FUNC == sym::ADJUNCT && object->CAT == sym::PP && object->EFWORD != nullptr &&
         std::strcmp(object->EFWORD->text, "of") == 0 && object->PARENT != nullptr && object->PARENT->POS == sym::NOUN)
    object = object->PARENT;
  ParseNode *verb = object->PARENT;
  if (object->FUNC != sym::OBJ || verb == nullptr || verb->DINDEX > object->DINDEX) return false;
  char particle[kPpTextSize];
  if (!verbs_take_phrase(verb, phrase, w, particle, sizeof particle)) return false;
  if (noun_governs_phrase(noun, w, index)) return false;
  unlink_child_role(noun, phrase, sym::ADJUNCT);
  attach_child(verb, sym::ADJUNCT, phrase);
  char trace[kPpTextSize];
  postparse_trace("pp '%s' goes to the verb %s\n  -> %s\n", w.preposition, verb->EPRED,
                  shown(particle, trace, sizeof trace));
  attach_postposition(phrase, particle);
  return true;
}

// "Select the file in the list", "Drag a shape in the slide": a thing picked
// or dragged in a part of the program is picked or dragged there (목록에서
// 파일을 선택하다, 슬라이드에서 도형을 끌다), not told apart as the one that
// is in it (목록에 있는 파일). The phrase moves to the verb with 에서. "on"
// keeps the thing of its page or dialog (이 페이지의 필드를 선택하다), and
// other deeds (click, copy) keep the noun's phrase.
bool picked_in_place_phrase(ParseNode *phrase, const PhraseWords &w) {
  static const char *const kPickingVerbs[] = {"select", "choose", "drag"};
  if (std::strcmp(w.preposition, "in") != 0 && std::strcmp(w.preposition, "within") != 0) return false;
  ParseNode *noun = phrase->PARENT;
  if (noun == nullptr || phrase->FUNC != sym::ADJUNCT || phrase->CAT != sym::PP || noun->POS != sym::NOUN ||
      from_to_pending)
    return false;
  if (w.object_letter != 'n' || phrase->next != nullptr || holds_clause(phrase) || !names_place_of_deeds(phrase))
    return false;
  // Words after the phrase that the parse hung on the noun may belong to it.
  for (const AttrsCell *c = noun->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->DINDEX > phrase->DINDEX) return false;
  ParseNode *verb = noun->PARENT;
  if (noun->FUNC != sym::OBJ || verb == nullptr || verb->POS != sym::VERB || verb->DINDEX > noun->DINDEX ||
      !in_list(verb->EPRED, kPickingVerbs) || test_indic(verb, sym::PASSIV))
    return false;
  unlink_child_role(noun, phrase, sym::ADJUNCT);
  attach_child(verb, sym::ADJUNCT, phrase);
  char particle[kPpTextSize];
  copy_field(particle, kPlaceOfActivity);
  char trace[kPpTextSize];
  postparse_trace("pp '%s' is where %s is done\n  -> %s\n", w.preposition, verb->EPRED,
                  shown(particle, trace, sizeof trace));
  attach_postposition(phrase, particle);
  return true;
}

static bool attach_same_as(ParseNode *phrase) {
  char particle[kPpTextSize];
  char trace[kPpTextSize];
  ksc_literal(kPrepSameAs, particle, sizeof particle);
  postparse_trace("pp 'as' after \"same\"\n  -> %s\n", shown(particle, trace, sizeof trace));
  attach_postposition(phrase, particle);
  return true;
}

// "The same width as the column": "as" names what the noun is compared
// with, and the phrase says 열과 (같은 너비), which "same" itself completes.
// "is the same as the input", "a copy nearly the same as its source":
// "same" with no noun of its own stands right before the "as"
// of its phrase, whatever took the phrase once "be the same" became 같다.
static bool as_right_after_same(const ParseNode *phrase) {
  constexpr int kFarthestAs = 4;  // words between "as" and the phrase's noun: determiners, adjectives
  for (int p = phrase->DINDEX - 1; p > 0 && p >= phrase->DINDEX - kFarthestAs; --p)
    if (std::strcmp(word_at(p), "as") == 0) return std::strcmp(word_at(p - 1), "same") == 0;
  return false;
}

bool same_as_phrase(ParseNode *phrase, const PhraseWords &w) {
  if (std::strcmp(w.preposition, "as") != 0 || w.object_letter != 'n' || phrase->FUNC != sym::ADJUNCT) return false;
  if (phrase->next == nullptr && as_right_after_same(phrase)) return attach_same_as(phrase);
  const ParseNode *noun = phrase->PARENT;
  // The parse may hang the phrase on the verb of that noun ("uses the same
  // margins as the first page").
  if (noun != nullptr && noun->POS == sym::VERB) noun = get_child_role(noun, sym::OBJ);
  if (noun == nullptr || noun->POS != sym::NOUN || phrase->next != nullptr) return false;
  // The compared thing follows the noun at once; "the same name again as a
  // new type" says what the thing is declared as.
  if (std::strcmp(word_at(noun->DINDEX + 1), "as") != 0) return false;
  if (!has_adjective_child(noun, "same")) return false;
  return attach_same_as(phrase);
}

// "Insert the picture as a link", "Format the cell as a date": after a verb
// and its object, "as" says what the deed makes of the thing or treats it
// as (링크로 삽입하다, 날짜로 서식 지정하다), even where the parse hung the
// phrase on the object and the distances of the usage examples favour the
// noun (링크로서의 그림). The phrase stays where the parse put it and takes
// the verb's postposition. A noun that itself takes the role ("his role as
// leader": 지도자로서의 역할) keeps its own.
bool verb_takes_as_phrase(ParseNode *phrase, const PhraseWords &w, int index) {
  if (std::strcmp(w.preposition, "as") != 0 || w.object_letter != 'n') return false;
  ParseNode *noun = phrase->PARENT;
  if (noun == nullptr || phrase->FUNC != sym::ADJUNCT || phrase->CAT != sym::PP || noun->POS != sym::NOUN) return false;
  if (phrase->POS == sym::VERB || phrase->next != nullptr || holds_clause(phrase)) return false;
  // Up through the phrases of the object ("the width of the picture as a
  // percentage", "the depreciation for a period as a straight line").
  ParseNode *object = noun;
  while (object->FUNC == sym::ADJUNCT && object->CAT == sym::PP && object->PARENT != nullptr &&
         object->PARENT->POS == sym::NOUN)
    object = object->PARENT;
  ParseNode *verb = object->PARENT;
  if (object->FUNC != sym::OBJ || verb == nullptr || verb->POS != sym::VERB || verb->DINDEX > object->DINDEX ||
      test_indic(verb, sym::BEVERB))
    return false;
  if (noun_governs_phrase(noun, w, index)) return false;
  // The verb's own rule or usage example ("treat A as B": 처럼), else the
  // means 으로; the nearest example of another verb may be a person's post
  // (교사로서 일하다), which a thing does not hold.
  char particle[kPpTextSize] = "";
  if (prep_rule_decision(verb->EPRED, 'v', w.preposition, w.object, w.object_letter, particle, sizeof particle) != 1) {
    int slot = letter_pair_slot('v', w.object_letter);
    for (const PrepUsage *x = slot >= 0 && prep_ue_table != nullptr ? prep_ue_table[index].pair[slot] : nullptr;
         x != nullptr && particle[0] == '\0'; x = x->next)
      if (std::strcmp(x->first_word, verb->EPRED) == 0) copy_field(particle, x->text);
    if (particle[0] == '\0') ksc_literal(kPrepAsWhat, particle, sizeof particle);
  }
  char trace[kPpTextSize];
  postparse_trace("pp 'as' belongs to the verb %s\n  -> %s\n", verb->EPRED, shown(particle, trace, sizeof trace));
  attach_postposition(phrase, particle);
  return true;
}

// A "from ... to" pair on a noun says a way from one point to another: as
// two 의 the points read as owners (끝점의 시작점의 선분), and "to" before
// "from" (숫자로의 날의 변환). When the "to" phrase takes a text that ends
// in 의, its "from" sibling of 의 takes 에서, and after a "from" of 에서 a
// bare 의 of "to" becomes 까지의: 끝점에서 시작점까지의 선분, 날에서
// 숫자로의 변환. A "to" that says more (파일로 가는 경로) leaves the "from"
// as it is.
void close_from_to_on_noun(const ParseNode *to_phrase, char *postposition, std::size_t size) {
  if (to_phrase->PARENT == nullptr || to_phrase->PARENT->POS != sym::NOUN) return;
  char ksc[kPpTextSize];
  convert_korean_code(ksc, "-nk", postposition);
  if (!has_suffix(ksc, kGenitiveParticle)) return;
  ParseNode *from = nullptr;
  for (const AttrsCell *c = to_phrase->PARENT->ATTRS; c != nullptr; c = c->next)
    if (c->next != nullptr && c->next->child == to_phrase) from = c->child;
  if (from == nullptr || from->FWORD == nullptr) return;
  if (std::strcmp(from->FWORD->text, kGenitive) == 0)
    from->FWORD = new_fword_cell(kPairFromParticle);
  else if (std::strcmp(from->FWORD->text, kPairFromParticle) != 0)
    return;
  if (std::strcmp(postposition, kGenitive) == 0) copy_field(postposition, size, kPairToNounParticle);
}

bool is_phrase(const ParseNode *node) {
  if (node->CAT == sym::PP || node->CAT == sym::PP1 || node->CAT == sym::PP2) return true;
  if (node->FUNC == sym::ADJUNCT) return true;
  return node->FUNC == sym::CMODS && node->PARENT != nullptr && node->PARENT->CAT == sym::PP;
}

// "The source is a picture with a caption": the copula is no deed the
// phrase could say how of, so a noun before it is the phrase's head (캡션이
// 있는 그림); a person's company (과 함께) the preposition's rule gives on
// the noun as well.
void drop_copula_after_noun(CandidateList &list) {
  if (list.count < 2 || list.items[0].letter != 'n') return;
  int kept = 1;
  for (int i = 1; i < list.count; ++i) {
    const PpCandidate &c = list.items[i];
    const int copula = c.letter == 'v' && (std::strcmp(c.word, "BE2") == 0 || std::strcmp(c.word, "BE3") == 0 ||
                                           std::strcmp(c.word, "be") == 0);
    if (!copula) list.items[kept++] = c;
  }
  list.count = kept;
}

// "a string with no spaces": the "no" says the noun lacks the thing (공백이
// 없는 문자열); its 어떤, waiting for a negated verb, would leave 어떤
// 공백이 있는. The postposition becomes 이 없는 and the "no" goes.
void lacking_with_no(ParseNode *phrase, char *postposition, std::size_t size) {
  char having[kPpTextSize];
  if (std::strcmp(postposition, ksc_literal(kPrepWithHaving, having, sizeof having)) != 0) return;
  ParseNode *no = get_child_role(phrase, sym::AMODS);
  if (no == nullptr || std::strcmp(no->EPRED, "any") != 0 || !test_indic(no, sym::AJPNEG)) return;
  unlink_child_role(phrase, no, sym::AMODS);
  ksc_literal(kPrepWithLacking, postposition, size);
}

void resolve_phrase(ParseNode *phrase) {
  if (!is_phrase(phrase) || phrase->FWORD == nullptr) return;
  char first = phrase->FWORD->text[0];
  if (!((first >= '0' && first <= '9') || (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z'))) return;
  PhraseWords w{};
  int index = prep_index(phrase->FWORD->text);
  if (index < 0) {
    dictionary_phrase(phrase);
    return;
  }
  // The list's spelling: "towards" is handled as "toward".
  copy_field(w.preposition, kPrepositions[index]);
  const bool closes_pair = std::strcmp(w.preposition, "to") == 0 && from_to_pending;
  if (closes_pair) from_to_pending = 0;
  object_word(phrase, w);
  if (verb_takes_phrase(phrase, w, index) || picked_in_place_phrase(phrase, w)) return;
  if (same_as_phrase(phrase, w) || verb_takes_as_phrase(phrase, w, index)) return;

  PpCandidate items[kMaxPpCandidates];
  CandidateList list{items, 0};
  collect(phrase, w.preposition, list);
  if (phrase->complz[0] != '\0') {
    postparse_trace("wvt cand reducing(about what~).\n");
    if (w.object_letter == 'v') w.object_letter = 'n';
  }
  if (from_to_pending && std::strcmp(w.preposition, "from") != 0 && std::strcmp(w.preposition, "to") != 0) {
    postparse_trace("wvt cand reducing(from_to).\n");
    int kept = 0;
    for (int i = 0; i < list.count; ++i)
      if (items[i].letter != 'v') items[kept++] = items[i];
    list.count = kept;
  }
  if (std::strcmp(w.preposition, "with") == 0) drop_copula_after_noun(list);
  postparse_trace("pp '%s' object %s(%c), %d candidates\n", w.preposition, w.object, w.object_letter ? w.object_letter : '-',
                  list.count);

  const int n = list.count;
  char buf[kPpTextSize];
  if (n == 0 && phrase->PARENT != nullptr && is_length_of_time_in(phrase, w.preposition)) {
    // No candidate to weigh: the clause's own head ("was done in five
    // minutes", whose "done" the copula took in) says how the time counts.
    copy_field(w.postposition, length_of_time_text(phrase->PARENT, buf, sizeof buf));
  } else if (n == 0) {
    // A fixed rule of the phrase's own words ("valid through 2020") holds
    // without a head to weigh.
    if (const char *fixed = fixed_postposition(phrase, w.preposition, items, n, w.object_letter, buf, sizeof buf))
      copy_field(w.postposition, fixed);
    else
      default_text(w.preposition, lone_head_letter(phrase, index), w.object_letter, w.postposition,
                   sizeof w.postposition);
  } else if (phrase->PARENT != nullptr && phrase->PARENT->FUNC == sym::SUBJ && items[0].letter == 'n' &&
             phrase->PARENT->PARENT != nullptr && phrase->PARENT->DINDEX < phrase->PARENT->PARENT->DINDEX) {
    // A phrase inside the subject modifies its noun; a deed it is for (편집을
    // 위한) or a rule for that noun or object (in pixels: 픽셀 단위의) still
    // says how.
    if (std::strcmp(w.preposition, "for") == 0 && is_bare_gerund(phrase))
      copy_field(w.postposition, ksc_literal(kPrepForDeed, buf, sizeof buf));
    else if (prep_rule_decision(items[0].word, 'n', w.preposition, w.object, w.object_letter, w.postposition,
                                sizeof w.postposition) != 1)
      default_text(w.preposition, 'n', w.object_letter, w.postposition, sizeof w.postposition);
  } else if (const char *fixed = fixed_postposition(phrase, w.preposition, items, n, w.object_letter, buf, sizeof buf)) {
    copy_field(w.postposition, fixed);
  } else if (const char *place = deed_place_postposition(phrase, w.preposition, items, n, w.object_letter, buf,
                                                         sizeof buf)) {
    copy_field(w.postposition, place);
  } else if (!score_candidates(items, n, w)) {
    return;
  }
  // Neither rule, scorer nor table gave a text: the phrase stays as it is.
  if (w.postposition[0] == '\0') return;
  if (std::strcmp(w.preposition, "with") == 0) lacking_with_no(phrase, w.postposition, sizeof w.postposition);
  if (closes_pair) close_from_to_on_noun(phrase, w.postposition, sizeof w.postposition);
  char trace[kPpTextSize];
  postparse_trace("  -> %s\n", shown(w.postposition, trace, sizeof trace));
  attach_postposition(phrase, w.postposition);
}

}  // namespace

int collect_pp_candidates(ParseNode *phrase, const char *preposition, PpCandidate out[kMaxPpCandidates]) {
  CandidateList list{out, 0};
  return collect(phrase, preposition, list);
}

void resolve_pp_tree(ParseNode *node) {
  if (node == nullptr) return;
  // Children by word position: an adjunct node made for a child takes the
  // child's position and is not handled again.
  ParseNode *child = node->ATTRS != nullptr ? node->ATTRS->child : nullptr;
  while (child != nullptr) {
    int position = child->DINDEX;
    ParseNode *following = nullptr;
    for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
      if (c->child == child) following = c->next != nullptr ? c->next->child : nullptr;
    // Every member of the chain is walked and kept, a member before a number
    // as well: its words are part of the sentence.
    for (ParseNode *x = child; x != nullptr;) {
      ParseNode *next = x->next;
      if (fword_is(x, "from") && following != nullptr && fword_is(following, "to")) from_to_pending = 1;
      if (x != node) resolve_pp_tree(x);
      x = next;
    }
    child = nullptr;
    for (const AttrsCell *c = node->ATTRS; c != nullptr && child == nullptr; c = c->next)
      if (c->child != nullptr && c->child->DINDEX > position) child = c->child;
  }
  resolve_phrase(node);
}

void resolve_prepositions(ParseNode *sentence) {
  from_to_pending = 0;
  resolve_pp_tree(sentence);
}

}  // namespace vorlam
