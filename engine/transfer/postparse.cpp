#include "engine/transfer/postparse.h"

#include <cstdarg>
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/parser/spans.h"
#include "engine/transfer/word_choice.h"
#include "engine/transfer/transfer.h"

namespace vorlam {

std::FILE *postparse_trace_file = nullptr;

std::FILE *postparse_trace_stream() {
  if (postparse_trace_file != nullptr) return postparse_trace_file;
  if (!transfer_trace_on) return nullptr;
  return transfer_trace_file != nullptr ? transfer_trace_file : stderr;
}

void postparse_trace(const char *format, ...) {
  std::FILE *out = postparse_trace_stream();
  if (out == nullptr) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(out, format, args);
  va_end(args);
}

// ---- tree edits ----

int take_out_node(ParseNode *node) {
  if (node == nullptr || node->PARENT == nullptr) return 0;
  ParseNode *parent = node->PARENT;
  for (AttrsCell **link = &parent->ATTRS; *link != nullptr; link = &(*link)->next) {
    AttrsCell *cell = *link;
    if (cell->child == node) {  // the head of its chain: the successor keeps the cell
      if (node->next != nullptr) cell->child = node->next;
      else *link = cell->next;
      node->next = nullptr;
      node->PARENT = nullptr;
      return 1;
    }
    for (ParseNode *x = cell->child; x != nullptr; x = x->next) {
      if (x->next != node) continue;
      x->next = node->next;
      node->next = nullptr;
      node->PARENT = nullptr;
      return 1;
    }
  }
  return 0;
}

int replace_sentence(ParseNode *old, ParseNode *replacement) {
  if (old == nullptr || replacement == nullptr) return 0;
  ParseNode **link = &postparse_root;
  while (*link != nullptr && *link != old) link = &(*link)->next;
  if (*link == nullptr) return 0;
  replacement->next = old->next;
  replacement->PARENT = nullptr;
  old->next = nullptr;
  *link = replacement;
  sentence_trees[0] = postparse_root;
  return 1;
}

// ---- the walk ----

namespace {

int efword_is(const ParseNode *node, const char *text) {
  return node->EFWORD != nullptr && std::strcmp(node->EFWORD->text, text) == 0;
}
int fword_is(const ParseNode *node, const char *text) {
  return node->FWORD != nullptr && std::strcmp(node->FWORD->text, text) == 0;
}
int fword_starts_with_letter(const ParseNode *node) {
  if (node->FWORD == nullptr) return 0;
  char c = node->FWORD->text[0];
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
int has_clause_frame(const ParseNode *node) {
  return test_vframe_bit(node, 26) || test_vframe_bit(node, 28) || test_vframe_bit(node, 29);
}

struct PossessiveWord {
  const char *english;
  const char *korean;
};
const PossessiveWord kPossessives[] = {
    {"mine", kPossessiveMine},   {"yours", kPossessiveYour},    {"his", kPossessiveHis},
    {"hers", kPossessiveHer},    {"theirs", kPossessiveTheir},  {"ours", kPossessiveOur},
};

const char *possessive_literal(const char *word) {
  for (const PossessiveWord &p : kPossessives)
    if (std::strcmp(word, p.english) == 0) return p.korean;
  return nullptr;
}

// The next child of the parent after position `after`: the walk goes by word
// position, so a child taken out or put in while the walk runs is neither
// lost nor walked twice.
ParseNode *child_after(const ParseNode *parent, int after) {
  for (const AttrsCell *c = parent->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->DINDEX > after) return c->child;
  return nullptr;
}

void adjust_one_node(ParseNode *node);

void walk_children(ParseNode *node) {
  ParseNode *child = node->ATTRS != nullptr ? node->ATTRS->child : nullptr;
  while (child != nullptr) {
    int position = child->DINDEX;
    for (ParseNode *x = child; x != nullptr;) {  // the child and its chain
      ParseNode *next = x->next;
      if (x != node) adjust_one_node(x);
      x = next;
    }
    child = child_after(node, position);
  }
}

// "some" before a number is an approximation of the number.
void adjust_some_before_number(ParseNode *node) {
  ParseNode *parent = node->PARENT;
  if (std::strcmp(node->EPRED, "some") != 0 || parent == nullptr) return;
  if (!test_indic(parent, sym::KNUM) || parent->DINDEX != node->DINDEX + 1) return;
  for (AttrsCell *c = parent->ATTRS; c != nullptr; c = c->next)
    if (c->child == node) c->relation = sym::NMODS;
  node->FUNC = sym::NMODS;
  node->CAT = sym::NP;
  node->POS = sym::NOUN;
  set_pred(node, new_pred_cell(kSomeBeforeNumber));
}

// A "to" phrase parsed inside a "from" phrase goes up beside it: from Seoul
// to Busan are two adjuncts of the verb.
void move_to_phrase_up(ParseNode *node) {
  ParseNode *parent = node->PARENT;
  if (parent == nullptr || !efword_is(node, "from")) return;
  ParseNode *to = find_to_phrase(node);
  if (to == nullptr || to == node || to->PARENT == nullptr) return;
  if (!take_out_node(to)) return;
  attach_child(parent, sym::ADJUNCT, to);
}

// A "how" clause or "how" with an infinitive after the verb becomes its
// object before the verb's meaning is chosen, so that the verb is read with
// that object (shows how it works: 표시하다, not the 표시되다 of "show"
// without one). The clause's own steps later find it already moved.
void take_how_object(ParseNode *verb) {
  for (AttrsCell *c = verb->ATTRS; c != nullptr; c = c->next) {
    ParseNode *x = c->child;
    if (x == nullptr || x->DINDEX <= verb->DINDEX) continue;
    if (x->FUNC == sym::MODS && how_to_object(x)) return;
    if ((x->FUNC == sym::ADVCL || x->CAT == sym::SUBCL) && how_clause_to_object(x)) return;
  }
}

// A "when" clause taken for the verb's question becomes its time before the
// verb's meaning is chosen, so that the verb is read without that object
// (opens when you click it: 열리다, not the 열다 of an object).
void take_when_time_clause(ParseNode *verb) {
  for (AttrsCell *c = verb->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && when_question_to_time_clause(c->child)) return;
}

// Steps 2 to 10 of a node. Returns the node whose remaining steps and
// children follow: the node itself, or null when it left the tree.
ParseNode *settle_node(ParseNode *node) {
  if (!has_child_role(node, sym::OBJ) && test_pattern_bit(node, 11) && has_clause_frame(node)) {
    object_clause_of_tell(node);
  } else if (test_pattern_bit(node, 11) && test_pattern_bit(node, 14) && has_clause_frame(node) &&
             node->FUNC != sym::OBJ && has_child_role(node, sym::OBJ) && !has_child_role(node, sym::OBJ2)) {
    tell_relcl_to_object(node);
  }
  if (node->FUNC == sym::TOINF) toinf_connective(node);
  if (node->FUNC == sym::MODS && (drop_particle_mods(node) || drop_please_of_imperative(node))) return nullptr;
  if (node->FUNC == sym::MODS && drop_then_after_condition(node)) return nullptr;
  if (node->FUNC == sym::MODS && how_to_object(node)) return nullptr;
  if (wh_to_question(node)) return nullptr;
  if (node->FUNC == sym::ADVCL || node->CAT == sym::SUBCL) {
    if (fword_is(node, "lest") && std::strcmp(node->AUXVERB, "shall") == 0) {
      node->AUXVERB[0] = '\0';
      set_indic(node, sym::PAST, false);
    }
    how_clause_to_object(node);
    when_clause_of_time_noun(node);
    mark_embedded_question(node);
    if (fword_starts_with_letter(node)) {
      choose_conj_translation(node, 1);
      whether_alternatives(node);
      drop_future_of_question(node);
      name_whether_setting(node);
    }
  }
  if (node->POS == sym::NOUN && !which_noun_of_infinitive(node)) which_case(node);
  if (node->POS == sym::VERB) {
    coordinated_participle_as_passive(node);
    if (node->CAT == sym::RLCL && node->FUNC == sym::OBJ) set_object_clause_marker(node);
    partial_negation(node);  // an idiom verb too ("Not all users can log in")
    take_how_object(node);
    take_when_time_clause(node);
    where_clause_of_placing(node);
    if (!test_indic(node, sym::PSIMOD)) choose_word_translation(node);
    else {  // an idiom verb takes only the choices made for idioms
      drop_it_of_time_idiom(node);
      choose_let_us_go(node);
      choose_hold_contents(node);
      choose_length_more_than(node);
      choose_thank_you_for(node);
      choose_idiom_object_infinitive(node);
      control_infinitive_as_purpose(node);  // "click on the icon to ..."
    }
  }
  if (node->POS == sym::CONJ && node->CAT == sym::RLCL && node->FUNC == sym::OBJ) {
    ParseNode *first = get_child_role(node, sym::CMODS);
    if (first != nullptr && first->POS == sym::VERB) set_object_clause_marker(node);
  }
  only_as_particle(node);
  indefinite_length_of_time(node);
  through_whole_time(node);
  adjust_node_meaning(node);
  if (node->PARENT != nullptr && !has_node(node->PARENT, node)) return nullptr;  // a deleted adverb
  adjust_nominal_meaning(node);
  adjust_some_before_number(node);
  more_than_amount_as_bound(node);
  over_amount_as_bound(node);
  many_of_an_order(node);
  few_of_an_order(node);
  number_of_things(node);
  move_to_phrase_up(node);
  return node;
}

void adjust_one_node(ParseNode *node) {
  if (purpose_idiom_as_infinitive(node)) return;
  spread_flat_idiom_target(node);
  if (std::strcmp(node->EPRED, "multi_sentence") == 0) {
    walk_children(node);
    return;
  }
  if (settle_node(node) == nullptr) return;
  if (fword_is(node, "of") && is_possessive_pronoun(node->EPRED) && node->PARENT != nullptr) {
    // The parent is in the middle of walking its children, its own steps
    // done: the merge only takes the phrase out, and the parent's walk goes
    // on with the sibling after it.
    merge_possessive_of(node, node->PARENT);
    return;
  }
  if (node->CAT == sym::RLCL && fword_starts_with_letter(node)) node->FWORD->text[0] = '\0';
  if (node->meaning_symbol != 0) {
    int pos = node->POS;
    node->POS = node->meaning_symbol;
    node->meaning_symbol = pos;
  }
  if (test_indic(node, sym::PSIMOD)) node->CONJ[0] = '\0';
  walk_children(node);
  // After the clauses under it have taken their connectives, which read
  // the "will" of the clause they join (활성화되면 ... 적용됩니다).
  if (node->POS == sym::VERB) will_states_what_happens(node);
}

}  // namespace

// An idiom whose Korean target is plain text around its slots ("A 을 위해",
// "NUM1 시간 동안", "A 과 비슷한"): the text after each slot up to the next
// slot becomes that filler's postposition, and the target's last word stays
// the idiom's own predicate, which generation writes after its fillers.
// Returns 0 and leaves the node alone when the target has no such shape.
int spread_flat_idiom_target(ParseNode *node) {
  // The object of a preposition has given its PSIMOD up to the phrase (PPN),
  // and is still the idiom ("for both Tom and Ann").
  const int idiom_mark = test_indic(node, sym::PSIMOD) || test_indic(node, sym::PPN);
  if (node->IDIOM != 1 || node->kstruct != nullptr || !idiom_mark) return 0;
  PredCell *first = node->PRED;
  if (first == nullptr || first->slot == nullptr) return 0;  // text before the first slot has no place
  PredCell *last_text = nullptr, *end = first;
  for (PredCell *c = first; c != nullptr; c = c->next) {
    if (c->slot == nullptr) last_text = c;
    end = c;
  }
  // An adjective idiom may end in the adjective it is built round ("TO_INF
  // 기에는 너무 ADJ"): that filler is the predicate, the whole text before
  // it the postposition of the filler before that.
  const int adjective_head = end != last_text && end->slot != nullptr && end->slot->POS == sym::ADJ &&
                             std::strcmp(end->text, "ADJ") == 0;
  if (last_text == nullptr || (last_text->next != nullptr && !adjective_head)) return 0;  // the target must end in its own word
  PredCell *head = nullptr;
  if (adjective_head) {
    head = new_pred_cell(end->text);
    head->slot = end->slot;
    for (PredCell *c = first; c != nullptr; c = c->next)
      if (c->next == end) c->next = nullptr;  // the filler leaves the slots' list
  } else {
    // The last text: its last word is the predicate, the words before it the
    // last filler's postposition.
    char postposition[kPredTextSize];
    copy_field(postposition, last_text->text);
    char *blank = std::strrchr(postposition, ' ');
    head = new_pred_cell(blank != nullptr ? blank + 1 : postposition);
    if (blank != nullptr) *blank = '\0';
    else postposition[0] = '\0';
    copy_field(last_text->text, postposition);
  }
  PredCell *slots = nullptr, **tail = &slots;
  for (PredCell *c = first; c != nullptr;) {
    PredCell *next = c->next;
    if (c->slot != nullptr) {
      const char *text = next != nullptr && next->slot == nullptr ? next->text : "";
      if (text[0] != '\0') {
        char apart[kPredTextSize + 1];
        // What follows a number is the noun it counts (NUM1 일 동안): apart
        // from a number word, which the number step then writes in that
        // noun's series (두 시간); digits take it straight after them (2시간).
        const int counted = std::strcmp(c->text, "NUM1") == 0;
        const int digits = counted && c->slot->DICT[0] >= '0' && c->slot->DICT[0] <= '9';
        if (!digits && (counted || postposition_begins_with_noun(text)) &&
            format_field(apart, sizeof apart, " %s", text))
          text = apart;
        c->slot->FWORD = new_fword_cell(text);
      }
      c->next = nullptr;
      *tail = c;
      tail = &c->next;
    }
    c = next;
  }
  head->next = slots;
  node->PRED = head;
  return 1;
}

int has_node(const ParseNode *parent, const ParseNode *node) {
  for (const AttrsCell *c = parent->ATTRS; c != nullptr; c = c->next)
    for (const ParseNode *x = c->child; x != nullptr; x = x->next)
      if (x == node) return 1;
  return 0;
}

void adjust_sentence_tree(ParseNode *root) {
  for (ParseNode *s = root; s != nullptr;) {
    ParseNode *next = s->next;
    adjust_one_node(s);
    s = next;
  }
}

ParseNode *find_to_phrase(ParseNode *node) {
  if (node == nullptr) return nullptr;
  if (efword_is(node, "to")) {
    postparse_flag = 1;
    return node;
  }
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != node)
      if (ParseNode *found = find_to_phrase(c->child)) return found;
  return nullptr;
}

// The ending a "that" clause takes after a verb that sets or points at
// something, in place of the parse's 다는 것: what a setting lays down is
// the state it brings about (사용하도록 지정합니다), unless that is what a
// thing is or how it is (주석임을, 비어 있음을 지정합니다: 비어 있도록 and
// 읽기 전용이도록 would order a state) or what has already come about
// (변경되었음을, 이미 인쇄됨을: nothing is left to bring about); what a
// message shows is a fact named by 음 (비어 있음을 나타냅니다). Empty for
// any other verb.
static const char *setting_or_fact_ending(const ParseNode *clause, const char *verb) {
  const bool shows = std::strcmp(verb, "indicate") == 0 || std::strcmp(verb, "show") == 0;
  const bool sets =
      std::strcmp(verb, "specify") == 0 || std::strcmp(verb, "define") == 0 || std::strcmp(verb, "determine") == 0;
  const ParseNode *complement = get_child_role(clause, sym::SCOMP);
  // A participle ("is checked", "is hidden") names the state a change
  // leaves, which a setting does bring about (선택되어 있도록).
  const bool names_what_is = std::strcmp(clause->EPRED, "be") == 0 && complement != nullptr &&
                             (complement->POS == sym::NOUN ||
                              (!has_suffix(complement->EPRED, "ed") && !has_suffix(complement->EPRED, "en")));
  // The past of a modal ("should") is no past time.
  bool come_about = clause->AUXVERB[0] == '\0' && (test_indic(clause, sym::PAST) || test_indic(clause, sym::PERFECT));
  for (const AttrsCell *a = clause->ATTRS; a != nullptr; a = a->next)
    if (a->child != clause && a->relation == sym::MODS && std::strcmp(a->child->EPRED, "already") == 0)
      come_about = true;
  // Joined clauses keep the noun their coordination heads (있고 ... 있는 것을);
  // a wish ("that you want to keep it") is no state a setting brings about
  // (유지하고 싶도록).
  if (clause->POS != sym::VERB || joins_another_clause(clause) || std::strcmp(clause->EPRED, "want") == 0) return "";
  if (shows || (sets && (names_what_is || come_about))) return kThatClauseNamed;
  return sets ? kPurposeSettingEnding : "";
}

// "Specifies that you want to keep the border": the reader's wish is the
// setting itself, so what is set is the deed wished for (테두리를 유지하도록
// 지정합니다, not 유지하고 싶다는 것을). The infinitive takes the clause's
// place under the verb and the setting's ending, and the parent's walk
// reaches it next. 1 when it did.
static int wished_deed_is_set(ParseNode *clause, const char *verb) {
  if (std::strcmp(verb, "specify") != 0 || std::strcmp(clause->EPRED, "want") != 0) return 0;
  ParseNode *parent = clause->PARENT;
  ParseNode *subject = get_child_role(clause, sym::SUBJ);
  ParseNode *deed = get_child_role(clause, sym::TOINF);
  if (subject == nullptr || std::strcmp(subject->EPRED, "you") != 0 || deed == nullptr || deed->POS != sym::VERB ||
      test_indic(clause, sym::NEG) || test_indic(clause, sym::HAVEAUX))
    return 0;
  // Nothing else of the clause may be left behind with the wish ("only",
  // a clause joined to it).
  for (const AttrsCell *a = clause->ATTRS; a != nullptr; a = a->next)
    if (a->child != clause && a->child != subject && a->child != deed) return 0;
  unlink_child_role(clause, deed, sym::TOINF);
  unlink_child_role(parent, clause, sym::OBJ);
  attach_child(parent, sym::OBJ, deed);
  deed->CAT = sym::RLCL;  // a clause of its own now, not a noun made of an infinitive (유지하는 것)
  FwordCell *cell = new_fword_cell(kPurposeSettingEnding);
  deed->FWORD = cell;
  deed->EFWORD = nullptr;
  set_complz(deed, "");
  return 1;
}

static void set_setting_or_fact_ending(ParseNode *clause, const char *verb) {
  if (wished_deed_is_set(clause, verb)) return;
  const char *ending = setting_or_fact_ending(clause, verb);
  if (ending[0] == '\0') return;
  // The state a setting brings about needs no time or duty of its own: 도록
  // says both (저장되도록, not 저장될 것이도록 or 저장되어야 하도록).
  const char *aux = clause->AUXVERB;
  if (ending == kPurposeSettingEnding &&
      (std::strcmp(aux, "will") == 0 || std::strcmp(aux, "would") == 0 || std::strcmp(aux, "shall") == 0 ||
       std::strcmp(aux, "should") == 0 || std::strcmp(aux, "must") == 0)) {
    clause->AUXVERB[0] = '\0';
    set_indic(clause, sym::HAVEAUX, false);
  }
  FwordCell *cell = new_fword_cell(ending);
  cell->next = clause->FWORD;
  clause->FWORD = cell;
  set_complz(clause, "");
}

void set_object_clause_marker(ParseNode *node) {
  const ParseNode *parent = node->PARENT;
  if (parent == nullptr) return;
  if (std::strcmp(parent->EPRED, "expect") == 0) {
    set_complz(node, "");
    return;
  }
  if (!efword_is(node, "that")) return;
  const char *verb = parent->EPRED;
  // "mean" keeps the parse's 다는 것, which keeps the clause's tense
  // (왔다는 것을 의미합니다).
  if (std::strcmp(verb, "know") == 0) {
    set_complz(node, kThatClauseFact);
  } else if (std::strcmp(verb, "wish") == 0) {
    set_complz(node, kThatClauseWish);
    set_indic(node, sym::FUTURE, true);
  } else if (std::strcmp(verb, "think") == 0 || std::strcmp(verb, "tell") == 0 || std::strcmp(verb, "suggest") == 0 ||
             std::strcmp(verb, "say") == 0 || (std::strcmp(verb, "assume") == 0 && !joins_another_clause(node))) {
    FwordCell *cell = new_fword_cell(kThatClauseQuote);
    cell->next = node->FWORD;
    node->FWORD = cell;
    set_complz(node, "");
  } else {
    set_setting_or_fact_ending(node, verb);
  }
}

int drop_particle_mods(ParseNode *node) {
  if (node->PARENT == nullptr || test_indic(node, sym::PSIMOD)) return 0;
  const char *w = node->EPRED;
  if (std::strcmp(w, "on") != 0 && std::strcmp(w, "up") != 0 && std::strcmp(w, "over") != 0 && std::strcmp(w, "in") != 0)
    return 0;
  return take_out_node(node);
}

// The idiom's words lose its mark down to any idiom of their own, which
// keeps its words.
static void clear_idiom_words(ParseNode *node) {
  set_indic(node, sym::PSIMOD, false);
  for (AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    for (ParseNode *x = c->child; x != nullptr; x = x->next)
      if (x->IDIOM != 1) clear_idiom_words(x);
}

int purpose_idiom_as_infinitive(ParseNode *node) {
  ParseNode *parent = node->PARENT;
  if (parent == nullptr || parent->POS != sym::VERB || node->FUNC != sym::MODS || node->IDIOM != 1) return 0;
  if (std::strcmp(node->EPRED, "in") != 0 && std::strcmp(node->EPRED, "so") != 0) return 0;
  const AttrsCell *only = node->ATTRS;
  if (only == nullptr || only->next != nullptr || only->child == nullptr || only->child->next != nullptr) return 0;
  ParseNode *action = only->child;
  if (action->POS != sym::VERB || (action->FUNC != sym::TO_INF_NODE && action->FUNC != sym::BARE_INF_NODE)) return 0;
  postparse_trace("purpose_idiom_as_infinitive %s: %s is the purpose of %s\n", node->EPRED, action->EPRED,
                  parent->EPRED);
  unlink_child_role(node, action, action->FUNC);
  if (!take_out_node(node)) {
    attach_child(node, sym::TO_INF_NODE, action);
    return 0;
  }
  // The idiom's marks were the phrase's; the infinitive now stands as any
  // other, at the sentence's start when the phrase was.
  clear_idiom_words(action);
  set_indic(action, sym::SENTBEGIN, test_indic(node, sym::SENTBEGIN));
  action->CAT = sym::INFCL;
  attach_child(parent, sym::TOINF, action);
  return 1;
}

int drop_please_of_imperative(ParseNode *node) {
  if (node->PARENT == nullptr || std::strcmp(node->EPRED, "please") != 0) return 0;
  // The first of coordinated commands holds it: "Please open the file and save it".
  const ParseNode *clause = node->PARENT;
  while (clause->FUNC == sym::CMODS && clause->PARENT != nullptr) clause = clause->PARENT;
  if (clause->FUNC != sym::IMPR) return 0;
  return take_out_node(node);
}

int drop_then_after_condition(ParseNode *node) {
  const ParseNode *clause = node->PARENT;
  if (clause == nullptr || node->ATTRS != nullptr) return 0;
  const int adverb = node->POS == sym::ADV && std::strcmp(node->EPRED, "then") == 0;
  const int read_as_and = node->POS == sym::CONJ && std::strcmp(node->EPRED, "and") == 0 &&
                          std::strcmp(node->extra_text, "then") == 0;
  if (!adverb && !read_as_and) return 0;
  // The division found the condition before the comma; the parse may have
  // hung its clause elsewhere.
  if (adverb && std::strcmp(node->extra_text, kThenAfterCondition) == 0) return take_out_node(node);
  if (clause->POS != sym::VERB) return 0;
  static const char *const kOpeners[] = {"if", "when", "whenever", "once", "unless"};
  for (const AttrsCell *c = clause->ATTRS; c != nullptr; c = c->next) {
    const ParseNode *x = c->child;
    if (x == nullptr || x == node || x->CAT != sym::SUBCL || x->DINDEX >= node->DINDEX) continue;
    for (const char *opener : kOpeners)
      if (efword_is(x, opener)) return take_out_node(node);
  }
  return 0;
}

int is_possessive_pronoun(const char *word) { return word != nullptr && possessive_literal(word) != nullptr; }

ParseNode *merge_possessive_of(ParseNode *phrase, ParseNode *parent) {
  const char *korean = possessive_literal(phrase->EPRED);
  if (korean == nullptr || parent == nullptr) return phrase;
  char text[kPredTextSize];
  copy_field(text, korean);
  if (parent->PRED != nullptr) {
    append_whole_chars(text, " ");
    append_whole_chars(text, parent->PRED->text);
    copy_field(parent->PRED->text, text);
  } else {
    parent->PRED = new_pred_cell(text);
  }
  take_out_node(phrase);
  return parent;
}

int unlink_by_dindex(ParseNode *subtree, int position) {
  if (subtree == nullptr) return 0;
  if (subtree->DINDEX == position && subtree->PARENT != nullptr) return take_out_node(subtree);
  for (AttrsCell *c = subtree->ATTRS; c != nullptr; c = c->next)
    if (c->child != subtree && unlink_by_dindex(c->child, position)) return 1;
  return 0;
}

}  // namespace vorlam
