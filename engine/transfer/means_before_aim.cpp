// The means before an aim: "Use the mouse to select the range", "Press Enter
// to run the command", "You can use the tool to compare two dates".
// English names the tool first and adds the deed it serves as an
// infinitive; Korean instructions say the tool as the way the deed is done
// (-어/-여) and make the deed the predicate: 마우스를 사용하여 범위를
// 선택하십시오, Enter 키를 눌러 명령을 실행하십시오, 도구를 사용하여 두
// 날짜를 비교할 수 있습니다. Read as written, the deed became a condition
// before the tool (범위를 선택하려면 마우스를 사용하십시오) or the use the
// tool is put to (비교하는 데 도구를 사용할 수 있습니다).
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/lexicon.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

// The features that belong to the clause and not to its verb: its tense and
// form, its modal, its place in the sentence. They go with the predicate
// when the deed takes the tool's place.
constexpr int kClauseFeatures[] = {sym::PRES,     sym::PAST,     sym::FUTURE,  sym::INFIN,    sym::PRESFORM,
                                   sym::SGPRES3,  sym::INFFORM,  sym::PASTFORM, sym::PASTPFORM, sym::PRESPFORM,
                                   sym::SIMPLE,   sym::MODAL,    sym::FIRST,   sym::SECOND,   sym::THIRD,
                                   sym::PERFECT,  sym::PROGRESS, sym::SENTBEGIN, sym::SENTEND, sym::SBEGIN,
                                   sym::HAVEAUX,  sym::HAVESUBJ};

// A menu command named by its path ("View - Zoom"): choosing it is a means
// as pressing a key is.
int names_menu_command(const treenode *object) {
  return is_menu_path(object->name) || std::strstr(object->name, " - ") != nullptr;
}

// The verbs of working a tool: the thing used, the key pressed, the place
// clicked or dragged, the menu command chosen. Choosing a value or an
// option ("Select Yes to show the ruler") is a setting, whose aim stays
// an aim (눈금자를 표시하려면 "예"를 선택하십시오).
int works_tool(const treenode *verb, const treenode *object) {
  static const char *const kToolVerbs[] = {"use", "press", "click", "double-click", "right-click", "drag"};
  if (in_list(verb->name, kToolVerbs)) return 1;
  return (word_is(verb->name, "choose") || word_is(verb->name, "select")) && names_menu_command(object);
}

// The endings the aim of a command or of what may be done was given: the
// reader's aim (-(으)려면) or the use a thing is put to (는 데).
int has_aim_ending(const treenode *deed) {
  return equals_kword(deed->particle, kPurposeConditionEnding) || equals_kword(deed->particle, kPurposeOfUseEnding);
}

// The tool's one object; null when there is none ("Click to add a row",
// "Click here to open it": the reader only clicks, and the aim stays the
// condition of the click) or more than one.
treenode *tool_object(treenode *verb) {
  treenode *object = nullptr;
  for (treenode *c = verb->child; c != nullptr; c = c->next)
    if (c != verb && c->relation == sym::OBJ) {
      if (object != nullptr) return nullptr;
      object = c;
    }
  return object;
}

int is_joined_deeds(const treenode *deed) {
  return tree_feature(deed, sym::COORDED) == 1 && (word_is(deed->name, "and") || word_is(deed->name, "or"));
}

treenode *first_joined_deed(treenode *deeds) {
  for (treenode *c = deeds->child; c != nullptr; c = c->next)
    if (c != deeds && c->relation == sym::CMODS) return c;
  return nullptr;
}

// A deed with an object, said or left unsaid: a pronoun object that goes
// unsaid ("to close it") leaves the verb the mark of its filled slot and
// no word under it. Of joined deeds the first decides ("to accept the
// changes and go back").
int is_done_to_something(treenode *deed) {
  if (is_joined_deeds(deed)) {
    treenode *first = first_joined_deed(deed);
    return first != nullptr && is_done_to_something(first);
  }
  if (find_child_relation(deed, sym::OBJ) != nullptr) return 1;
  if (tree_feature(deed, sym::HAVESLOT) != 1) return 0;
  for (const treenode *c = deed->child; c != nullptr; c = c->next)
    if (c != deed) return 0;
  return 1;
}

// An infinitive of an aim under the node, after the word at `after`.
treenode *aim_under(treenode *node, int after) {
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && c->POS == sym::VERB && c->CAT == sym::INFCL && c->DINDEX > after &&
        is_one_of_codes(c->relation, sym::TOINF, sym::ADJUNCT) && has_aim_ending(c))
      return c;
  return nullptr;
}

// The aim the parse hung on a participle that only says where the object
// is ("Use the list shown to pick a font"): the tool is used for it all
// the same. A participle of a deed keeps its own use ("the field used to
// store the date": 날짜를 저장하는 데 사용된 필드), which has the ending of a use.
treenode *aim_after_placing_participle(treenode *object) {
  for (treenode *p = object->child; p != nullptr; p = p->next) {
    if (p == object || p->POS != sym::VERB || tree_feature(p, sym::PASTPFORM) != 1) continue;
    treenode *aim = aim_under(p, p->DINDEX);
    if (aim != nullptr && equals_kword(aim->particle, kPurposeConditionEnding)) return aim;
  }
  return nullptr;
}

// The deed the tool serves: an infinitive after the tool's object with
// the ending of an aim, done to something of its own. An aim with nothing
// done to ("Press a key to continue") is what the reader wants to go on
// with and keeps its condition (계속하려면 키를 누르십시오).
treenode *served_deed(treenode *verb, treenode *object) {
  treenode *deed = aim_under(verb, object->DINDEX);
  if (deed == nullptr) deed = aim_after_placing_participle(object);
  // A deed not done ("Press Esc to not save the file") keeps its aim: as
  // the predicate it would take the command's ending and forbid the deed
  // (Esc 키를 눌러 파일을 저장하지 마십시오).
  if (deed == nullptr || tree_feature(deed, sym::PASSIV) == 1 || tree_feature(deed, sym::NEG) == 1 ||
      std::strcmp(deed->name, "be") == 0)
    return nullptr;
  return is_done_to_something(deed) ? deed : nullptr;
}

void swap_clause_features(treenode *a, treenode *b) {
  for (int code : kClauseFeatures) {
    const int from_a = tree_feature(a, code);
    set_tree_feature(a, code, tree_feature(b, code));
    set_tree_feature(b, code, from_a);
  }
}

// The deed takes the tool's place in the tree, with the relation, modal,
// form and punctuation of the clause.
void put_deed_in_place(treenode *tool, treenode *deed) {
  delete_child(deed->parent, deed);
  deed->relation = tool->relation;
  take_place(tool, deed);
  swap_clause_features(tool, deed);
  const int cat = deed->CAT;
  deed->CAT = tool->CAT;
  tool->CAT = cat;
  copy_field(deed->auxverb, tool->auxverb);
  tool->auxverb[0] = '\0';
  deed->punct = tool->punct;
  tool->punct = 0;
  deed->comma = tool->comma;
  tool->comma = 0;
  // A conjunct's connective joins the deed to the next step now (클릭하여
  // 저장한 다음 닫으십시오).
  if (deed->relation == sym::CMODS) copy_field(deed->particle, tool->particle);
  else deed->particle[0] = '\0';
}

// What the clause has besides the tool's own words goes to the deed: the
// subject and what opens the sentence before the command, in front of the
// deed's words, and what follows the infinitive, after them. The tool
// keeps its object and the words between it and the infinitive ("Press
// Enter twice", "Drag the handle with the mouse").
void give_clause_words(treenode *tool, treenode *deed, int deed_position) {
  treenode *last_in_front = nullptr;
  for (treenode *c = tool->child; c != nullptr;) {
    treenode *following = c->next;
    const int after_deed = c->DINDEX > deed_position;
    const int own = c->relation != sym::SUBJ && c->DINDEX > tool->DINDEX && !after_deed;
    if (c != tool && !own) {
      const int relation = c->relation;
      delete_child(tool, c);
      if (after_deed) {
        add_child(deed, relation, c);
      } else {
        insert_children_after(deed, last_in_front, relation, c);
        last_in_front = c;
      }
    }
    c = following;
  }
}

// The tool's clause stands before the deed's own words, after its subject
// and the clauses that set when it is done ("Click OK to close it, if you
// want": 원하는 경우 확인을 클릭하여 닫으십시오). Joined deeds take it on the
// first of them (확인을 클릭하여 변경을 수락하고 돌아가십시오).
void hang_tool_clause(treenode *tool, treenode *deed) {
  treenode *host = is_joined_deeds(deed) ? first_joined_deed(deed) : deed;
  treenode *after = nullptr;
  for (treenode *c = host->child; c != nullptr; c = c->next)
    if (c != host && (c->relation == sym::SUBJ || c->relation == sym::ADVCL || c->DINDEX < tool->DINDEX)) after = c;
  copy_kword(tool->particle, participle_clause_ending(tool));
  insert_children_after(host, after, sym::ADVCL, tool);
}

// A tool verb that a verb of wish or need has taken in ("You want to use
// the pen", "You do not need to press Enter") already has its Korean words
// with the expression's ending (사용하고 싶다, 누를 필요가 없다): as the
// means it would lose the predicate's ending (사용하고 싶여), and the wish
// or the freedom from the need would no longer be said of the deed.
int says_wish_or_need(const treenode *tool) { return tool->morphs[0] != nullptr; }

}  // namespace

int works_a_tool(treenode *verb) {
  treenode *object = tool_object(verb);
  return object != nullptr && works_tool(verb, object);
}

treenode *make_deed_by_means(treenode *tool) {
  if (!is_one_of_codes(tool->relation, sym::IMPR, sym::DECL, sym::CMODS) || tool->POS != sym::VERB ||
      tree_feature(tool, sym::NEG) == 1 || tree_feature(tool, sym::PASSIV) == 1 || says_wish_or_need(tool))
    return tool;
  treenode *object = tool_object(tool);
  if (object == nullptr || !works_tool(tool, object)) return tool;
  treenode *deed = served_deed(tool, object);
  if (deed == nullptr) return tool;
  const int deed_position = deed->DINDEX;
  put_deed_in_place(tool, deed);
  give_clause_words(tool, deed, deed_position);
  hang_tool_clause(tool, deed);
  return deed;
}

}  // namespace vorlam
