// Things wanted and needed. The reader's wish as the condition of an
// instruction, when what he wants is a thing or another thing's action
// rather than his own: "if you want a link", "if you want the text to
// wrap", "if you want, you can ...". Korean instructions name the need or
// the aim (링크가 필요하면, 텍스트가 줄 바꿈되도록 하려면, 원하는 경우); 링크를
// 원하면 and 줄 바꿈되는 것을 원하면 read as word-for-word translations. And
// a thing needed or required is said as needed (암호가 필요합니다), not as
// the 필요로 하다 of a dictionary.
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/text.h"
#include "engine/lexicon/word_dic.h"
#include "engine/transfer/meanings.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

constexpr char kWho[] = "reader_wish_for_thing";

// Is the node the reader's plain present wish under "if" or "when", read as
// a condition (its connective still -(으)면)? A past, perfect, progressive
// or negated wish, or another person's, says something else and stays.
int reader_condition_wish(const ParseNode *node) {
  if (node->meaning_mark == kMeaningFinal || node->CAT != sym::SUBCL || node->FWORD == nullptr) return 0;
  if (node->EFWORD == nullptr || std::strcmp(node->FWORD->text, kAdvclEnding1) != 0) return 0;
  if (std::strcmp(node->EFWORD->text, "if") != 0 && std::strcmp(node->EFWORD->text, "when") != 0) return 0;
  if (test_indic(node, sym::PAST) || test_indic(node, sym::PERFECT) || test_indic(node, sym::PROGRESS) ||
      test_indic(node, sym::NEG) || test_indic(node, sym::HAVEAUX))
    return 0;
  return epred_is(get_child_role(node, sym::SUBJ), "you");
}

// The infinitive that says what the wanted thing is to do: hung under the
// thing ("the text to wrap") or beside it after it. Null when there is
// none, or when it describes the thing rather than its action: "a tool to
// edit files" is a tool wanted, not a tool made to edit (an indefinite
// thing with an active infinitive that has an object of its own).
ParseNode *action_of_thing(ParseNode *wish, ParseNode *thing) {
  ParseNode *action = get_child_role_after(thing->DINDEX, thing, sym::TOINF);
  // In "want column A as a column to repeat" the infinitive describes the
  // "as" phrase's column, wherever the parse hangs it.
  for (const AttrsCell *c = thing->ATTRS; action != nullptr && c != nullptr; c = c->next)
    if (c->child != nullptr && efword_is(c->child, "as") && c->child->DINDEX < action->DINDEX) return nullptr;
  if (action == nullptr) {
    // Beside the thing only when nothing of the wish stands between them.
    ParseNode *beside = toinf_after_head(wish);
    if (beside == nullptr || beside->DINDEX <= thing->DINDEX) return nullptr;
    for (AttrsCell *c = wish->ATTRS; c != nullptr; c = c->next)
      if (c->child != nullptr && c->child->DINDEX > thing->DINDEX && c->child->DINDEX < beside->DINDEX) return nullptr;
    action = beside;
  }
  if (action == nullptr || action->POS != sym::VERB || action->CAT != sym::INFCL) return nullptr;
  // An active infinitive with a doer of its own ("for him to see") is no
  // action of the thing; a passive's SUBJ is its agent ("by the server").
  if (test_indic(action, sym::NEG) || (!test_indic(action, sym::PASSIV) && has_child_role(action, sym::SUBJ)))
    return nullptr;
  if (test_indic(thing, sym::INDEF) && !test_indic(action, sym::PASSIV) && has_child_role(action, sym::OBJ))
    return nullptr;
  return action;
}

// The action moves from the thing to the wish, as the wish's TOINF.
void hang_action_on_wish(ParseNode *wish, ParseNode *thing, ParseNode *action) {
  if (action->PARENT == thing) {
    unlink_child_role(thing, action, sym::TOINF);
    attach_child(wish, sym::TOINF, action);
  }
}

// "if you want the header to be printed": the thing undergoes the action,
// which the reader then does to it (머리글을 인쇄하려면). The thing becomes
// the active action's object; an agent ("by the server", the passive's
// SUBJ) keeps the passive.
int thing_undergoes_action(ParseNode *wish, ParseNode *thing, ParseNode *action) {
  if (!test_indic(action, sym::PASSIV) || has_child_role(action, sym::OBJ) || has_child_role(action, sym::SUBJ))
    return 0;
  hang_action_on_wish(wish, thing, action);
  unlink_child_role(wish, thing, sym::OBJ);
  set_indic(action, sym::PASSIV, false);
  attach_child(action, sym::OBJ, thing);
  apply_choice(wish, kWho, "the thing the reader acts on, as an aim", kExprWantToCondition);
  if (wish->meaning_mark != kMeaningFinal) return 0;
  copy_field(wish->FWORD->text, kPurposeConditionEnding);
  return 1;
}

// "if you want the text to wrap": the reader's aim is that the thing does
// it (텍스트가 줄 바꿈되도록 하려면).
// The thing joins the action first, so that the action's meaning is the
// one of that doer (재생되다 of an animation, not the 놀다 of the reader):
// as its subject, or as a passive's object, which the English tree holds
// there beside the agent.
int thing_does_action(ParseNode *wish, ParseNode *thing, ParseNode *action) {
  hang_action_on_wish(wish, thing, action);
  unlink_child_role(wish, thing, sym::OBJ);
  attach_child(action, test_indic(action, sym::PASSIV) ? sym::OBJ : sym::SUBJ, thing);
  apply_choice(wish, kWho, "the thing's action, as an aim", kExprWantThingToCondition);
  if (wish->meaning_mark != kMeaningFinal) return 0;
  copy_field(wish->FWORD->text, kPurposeConditionEnding);
  return 1;
}

// "the files you need": the thing the reader needs is the noun the clause
// describes, said as needed with the reader unsaid (필요한 파일), as a
// translator writes it; 필요로 하는 파일 is the dictionary's.
int reader_needs_in_relative(ParseNode *node) {
  if (node->FUNC != sym::RELCL || node->PARENT == nullptr || node->PARENT->POS != sym::NOUN) return 0;
  ParseNode *reader = get_child_role(node, sym::SUBJ);
  // Only the reader's plain present need: "the files you needed" says when.
  if (!epred_is(reader, "you") || test_indic(node, sym::PAST) || test_indic(node, sym::HAVEAUX) ||
      has_child_role(node, sym::TOINF) || has_child_role(node, sym::COMP))
    return 0;
  apply_choice(node, kWho, "the thing the reader needs", kExprThingNeeded);
  if (node->meaning_mark != kMeaningFinal) return 0;
  unlink_child_role(node, reader, sym::SUBJ);
  return 1;
}

// Is the noun phrase quantified by "any" or "no"?
int has_any_word(const ParseNode *thing) {
  static const char *const kAnyWords[] = {"any", "no"};
  for (const AttrsCell *c = thing->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && in_list(c->child->DICT, kAnyWords)) return 1;
  return 0;
}

}  // namespace

int reader_wish_for_thing(ParseNode *node) {
  if (!is_wish_word(node->EPRED) || !reader_condition_wish(node)) return 0;
  ParseNode *thing = get_child_role(node, sym::OBJ);
  if (thing == nullptr) {
    // "If you want, you can ...": the wish alone, with nothing after it
    // (in "and if you want, resize it" the parse chains the command to it).
    if (toinf_after_head(node) != nullptr || node->ATTRS == nullptr || node->ATTRS->next != nullptr ||
        node->next != nullptr)
      return 0;
    copy_field(node->FWORD->text, kWishAloneEnding);
    transfer_trace("%s %s: the wish alone\n", kWho, node->EPRED);
    return 1;
  }
  // A pronoun wanted ("if you want it") stays the wish, where Korean leaves
  // the pronoun unsaid (원하면); as a thing needed it would be said (그것이).
  if (thing->DINDEX <= node->DINDEX || test_indic(thing, sym::TIME) ||
      (thing->POS != sym::NOUN && thing->POS != sym::PRON))
    return 0;
  ParseNode *action = action_of_thing(node, thing);
  if (action != nullptr) return thing_undergoes_action(node, thing, action) || thing_does_action(node, thing, action);
  // "if you want a link": the thing is what the reader needs (링크가 필요하면).
  if (toinf_after_head(node) != nullptr || thing->POS != sym::NOUN) return 0;
  apply_choice(node, kWho, "the thing needed", kExprThingNeeded);
  return node->meaning_mark == kMeaningFinal;
}

int thing_needed(ParseNode *node) {
  static const char *const kNeedWords[] = {"need", "require"};
  // A command ("Need a repository.") keeps the verb: an adjective gives no
  // command.
  if (node->meaning_mark == kMeaningFinal || node->POS != sym::VERB || !in_list(node->EPRED, kNeedWords) ||
      test_indic(node, sym::PASSIV) || node->FUNC == sym::IMPR || toinf_after_head(node) != nullptr)
    return 0;
  // Only a thing named by a noun phrase: a clause ("requires that you log
  // in") or a thing with an infinitive ("requires the file to be open")
  // is said otherwise.
  ParseNode *thing = get_child_role(node, sym::OBJ);
  if (thing == nullptr && reader_needs_in_relative(node)) return 1;
  // A pronoun needed ("in case you need it") is left unsaid as an object
  // and would be said as the thing needed (그것이); "not ... any" denies
  // with the object's 아무 ...도, which the thing needed does not take.
  if (thing == nullptr || thing->DINDEX <= node->DINDEX || thing->CAT != sym::NP || thing->POS != sym::NOUN ||
      has_child_role(thing, sym::TOINF) || (test_indic(node, sym::NEG) && has_any_word(thing)))
    return 0;
  // Only a noun: a pronoun ("this requires") keeps its topic, and a parse
  // may hang a whole clause there. Only in software texts, whose people
  // the dictionary marks (user, administrator); elsewhere a person it does
  // not mark ("human beings need water") would read as a place (인간에).
  const ParseNode *needer = get_child_role(node, sym::SUBJ);
  if (field_code == kFieldComputer && needer != nullptr && needer->POS == sym::NOUN && !human_or_animal(needer))
    apply_choice(node, kWho, "the thing a lifeless needer needs", kExprThingNeededIn);
  else
    apply_choice(node, kWho, "the thing needed", kExprThingNeeded);
  return node->meaning_mark == kMeaningFinal;
}

}  // namespace vorlam
