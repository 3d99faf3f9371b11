// Idiom structures: a node whose Korean target is a structure with metas is
// wrapped (step 2) and later rebuilt in the shape of the structure (steps 10
// and 11). The wrapper binds the meta "COMP" to the wrapped node; the
// matcher walks the inode tree depth first and either merges a bound
// treenode into place (metas) or makes a new one (literal inodes).
#include <cstring>
#include <iterator>

#include "engine/core/error.h"
#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/fword.h"
#include "engine/parser/pattern.h"
#include "engine/transfer/clause_queries.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/syllables.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer_steps.h"
#include "engine/transfer/word_choice_internal.h"

namespace vorlam {

namespace {

constexpr int kLiteralSize = 64;  // a stored literal in the working form

struct Literal {
  char text[kLiteralSize];
  explicit Literal(const char *letters) { kcode_ns(letters, text); }
};

MetaCell *new_meta_cell(const char *name, treenode *bound) {
  MetaCell *cell = sent_new<MetaCell>();
  *cell = MetaCell{};
  copy_field(cell->text, name);
  cell->bound = bound;
  return cell;
}

const char *relation_name(int code) {
  const char *name = code != 0 ? symbol_name(code) : nullptr;
  return name != nullptr ? name : "NULL";
}

// ---- the purpose structure ----

// The purpose template in the letter code, as the fword reader takes it.
void purpose_template(char (&out)[kFwordTextSize]) {
  format_field(out, sizeof out, "(ADJUNCT [(COMP VP/%s) %s<VERB>]/%s)", kPurposeEnding, kPurposeVerb, kPurposeParticle);
}

// The first inode with a meta name, depth first; null when none.
k_struct *first_meta_inode(k_struct *inode) {
  for (k_struct *i = inode; i != nullptr; i = i->next) {
    if (i->name != nullptr) return i;
    if (k_struct *found = first_meta_inode(i->children)) return found;
  }
  return nullptr;
}

}  // namespace

// ---- step 2 ----

int is_bound_by_relation(treenode *node, treenode *parent) {
  if (node == nullptr || parent == nullptr || node->parent == nullptr) return 0;
  const char *name = symbol_name(node->relation);
  if (name == nullptr) return 0;
  for (MetaCell *m = node->parent->meta; m != nullptr; m = m->next)
    if (m->bound == node && std::strcmp(m->text, name) == 0) return 1;
  return 0;
}

// An opening infinitive that says how the writer speaks, not what the rest
// is for: -(으)려면 would make it an aim of the reader. The set phrases ("To
// sum up, ...", "To be honest, ...") are adverbs of the dictionary and never
// reach here; a bare "be" with its adjective alone is one too ("to be fair"),
// while "to be able to save it" has its action and is an aim.
static int is_comment_infinitive(const treenode *node) {
  if (std::strcmp(node->name, "be") != 0) return 0;
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) return 0;
  return 1;
}

// An infinitive after the command it serves ("Click the icon to clear the
// lines", "Press Enter to continue") is the reader's aim as much as one that
// opens the sentence; Korean instructions say it first, with -(으)려면 (선을
// 지우려면 그 아이콘을 클릭하십시오), not as 지우기 위해 after the fact. A
// statement keeps its purpose ("He came to help": 돕기 위해 왔다).
// An infinitive before the command ("To exchange data use the filter") is
// its aim the same way. So is one the parse hung on a participle that only
// says where the command's object is ("Use the symbols shown to define the
// style"): the symbols are not shown for that aim, they are used for it. A
// participle of a deed keeps its aim ("the variable used to set the
// condition": 조건을 지정하는 데 사용한 변수).
static int is_placing_participle(const treenode *node) {
  if (!is_one_of_codes(node->relation, sym::PARTCL, sym::PASTP) || node->parent == nullptr ||
      !match_category(node->parent->POS, sym::NP))
    return 0;
  static const char *const kPlacingVerbs[] = {"show", "display", "list", "provide"};
  return in_list(node->name, kPlacingVerbs);
}

// The last of joined commands ("Type a number and press Enter to go to
// the slide") is a command as well: 이동하려면 Enter 키를 누르십시오. An
// earlier one is followed by the next step, which an aim before it would
// seem to serve too; and where the steps already have an aim or a
// condition ("To copy it, select ... and then use ...", "If you want ...,
// select ... and click ..."), a second -(으)려면 would stack two.
static int has_aim_or_condition(const treenode *node) {
  for (const treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node && (c->relation == sym::TOINF || c->relation == sym::ADVCL)) return 1;
  return 0;
}

// An earlier one that works a tool ("Click the icon to open it, then ...")
// is the exception: its aim becomes the deed, the tool its means (아이콘을
// 클릭하여 연 다음), and no aim is left for the next step to share.
static int is_last_joined_command(treenode *verb) {
  const treenode *joint = verb->parent;
  if (verb->relation != sym::CMODS || joint == nullptr || joint->relation != sym::IMPR ||
      joint->POS != sym::CONJ)
    return 0;
  const int tool = works_a_tool(verb);
  for (treenode *c = joint->child; c != nullptr; c = c->next) {
    if (c == joint) continue;
    if (c->relation != sym::CMODS || (c->DINDEX > verb->DINDEX && !tool)) return 0;
    // An aim that becomes a deed is no aim the steps share.
    if (c != verb && !tool && has_aim_or_condition(c) && !works_a_tool(c)) return 0;
  }
  return 1;
}

static int is_setting_itself(const treenode *node);
static int is_use_put_to(const treenode *node);

// The verbs whose infinitive completes them ("help to find", "continue to
// see", "try to open"): it is what they are, no aim.
static int is_completed_by_infinitive(const treenode *verb) {
  static const char *const kCompletedVerbs[] = {"help", "continue", "decide", "try",  "attempt",
                                                "need", "want",     "wish",   "like", "learn"};
  return in_list(verb->name, kCompletedVerbs);
}

static int serves_instruction(const treenode *node) {
  treenode *parent = node->parent;
  if (parent != nullptr && parent->DINDEX < node->DINDEX && is_placing_participle(parent))
    parent = parent->parent->parent;
  if (parent == nullptr) return 0;
  if (parent->relation == sym::IMPR) return 1;
  // A verb the infinitive completes ("try to use it") or whose setting it
  // is ("choose to install it") has no aim in it; a thing used keeps the
  // use it is put to (삽입하는 데 ... 사용하십시오), which an "or" before it
  // leaves to both ways.
  return is_last_joined_command(parent) && !is_completed_by_infinitive(parent) && !is_setting_itself(node) &&
         !is_use_put_to(node);
}

// A clause of "if", "when" or "unless" under the verb: Korean makes each a
// condition (-(으)면).
static int has_condition_clause(const treenode *verb) {
  static const char *const kConditions[] = {"if", "when", "unless"};
  for (const treenode *c = verb->child; c != nullptr; c = c->next)
    if (c != verb && c->relation == sym::ADVCL && c->EFWORD != nullptr && in_list(c->EFWORD->text, kConditions))
      return 1;
  return 0;
}

// "The command can be entered anywhere to end the run", "You must register
// it to see it": what may or must be done serves the aim the reader has, as
// a command does (실행을 끝내려면 명령을 입력할 수 있습니다). A statement of
// plain fact keeps its purpose (돕기 위해 왔다). An aim is a deed done to
// something: without an object ("define headers to appear on each page",
// "entries to be valid") the infinitive says what the object is to do or
// be, no aim of the reader. The verbs whose infinitive completes them
// ("help to find", "continue to see") have none either.
// Nor does one under "cannot", "must not": 편집하려면 그룹을 입력할 수 없습니다
// would say the deed is barred to whoever has that aim, not that it does
// not serve it. A sentence that already sets a condition ("If it is off,
// you must click to edit") keeps 위해 as well, where a second -(으)려면
// would stack two conditions (꺼져 있으면 편집하려면). An infinitive of
// helping or suiting ("drag a guide to help you align them") is what the
// thing does for the reader, no deed of the reader's: 맞추는 것을 도우려면
// would make the reader the helper.
static int serves_possible_deed(const treenode *node) {
  static const char *const kServingVerbs[] = {"help", "assist", "suit", "fit"};
  const treenode *parent = node->parent;
  if (parent == nullptr || parent->DINDEX > node->DINDEX || parent->relation != sym::DECL) return 0;
  if (tree_feature(parent, sym::NEG) == 1 || has_condition_clause(parent)) return 0;
  if (tree_feature(node, sym::PASSIV) == 1 || std::strcmp(node->name, "be") == 0 || in_list(node->name, kServingVerbs))
    return 0;
  if (!has_child_of(node, sym::OBJ)) return 0;
  static const char *const kModals[] = {"can", "could", "must", "should"};
  return !is_completed_by_infinitive(parent) && in_list(parent->auxverb, kModals);
}

// The verbs that name a setting: an infinitive after them with no object
// between is the setting itself ("Specifies to use the comma key": 쉼표
// 키를 사용하도록 지정합니다), and one after their object says what the
// object is for ("Specifies a factor to scale the pages": 페이지의 배율을
// 조정할 인수를 지정합니다), never why the setting is made.
static int names_setting(const treenode *verb) {
  static const char *const kSettingVerbs[] = {"specify", "set", "select", "choose", "define", "determine"};
  return in_list(verb->name, kSettingVerbs);
}

// The verb's object when it is all that stands between the verb and its
// infinitive ("sets the time to wait", "offers a way to merge"), or null.
static treenode *lone_object_before(const treenode *verb, const treenode *node) {
  treenode *object = nullptr;
  for (treenode *c = verb->child; c != nullptr; c = c->next)
    if (c != verb && c != node && c->DINDEX > verb->DINDEX && c->DINDEX < node->DINDEX) {
      if (c->relation != sym::OBJ || object != nullptr) return nullptr;
      object = c;
    }
  return object;
}

// The object a setting's infinitive belongs to, or null: a plain noun
// right before the infinitive in the line that describes a setting, which
// has no subject ("Sets the time to wait"). A command keeps its aim, and so
// does a person's deed ("The user selects the file to open it": 열기 위해).
static treenode *object_set_for(const treenode *node) {
  treenode *parent = node->parent;
  if (parent == nullptr || parent->relation != sym::DECL || !names_setting(parent) || parent->DINDEX > node->DINDEX ||
      find_child_relation(parent, sym::SUBJ) != nullptr || std::strcmp(node->name, "be") == 0)
    return nullptr;
  treenode *object = lone_object_before(parent, node);
  return object != nullptr && object->POS == sym::NOUN ? object : nullptr;
}

// "It provides the ability to use other devices", "The menu contains
// commands to insert a table", "Select the option to open the wizard": an
// infinitive right after a plain noun of a means or a choice says what
// that means does (다른 장치를 사용할 기능, 표를 삽입하는 명령, 마법사를
// 여는 옵션), not why the verb is done (사용하기 위해 기능을 제공합니다). The
// noun is one a verb of offering or choosing hands over, or a means by
// itself (ability, option, way); a noun already singled out ("this
// option", "the Stop button", "the Rows option") is no means the
// infinitive could name, so the infinitive stays the reader's aim
// (인쇄하려면 이 옵션을 활성화하십시오), as it does after "use", "click" or
// "press" (계속하려면 키를 누르십시오).
static int names_means_by_itself(const treenode *noun) {
  static const char *const kOwnMeans[] = {"ability", "option",      "way",    "possibility", "opportunity",
                                          "chance",  "permission", "means", "method",      "capability"};
  return in_list(noun->name, kOwnMeans);
}

// The parts of the program the reader works with, each a means by the deed
// it is given to do.
static int names_program_means(const treenode *noun) {
  static const char *const kProgramMeans[] = {"command", "menu",   "submenu", "dialog",   "tool",    "button", "key",
                                              "field",   "icon",   "wizard",  "feature",  "shortcut", "control"};
  return in_list(noun->name, kProgramMeans);
}

static int names_means(const treenode *noun) { return names_means_by_itself(noun) || names_program_means(noun); }

// A means that does the deed itself, a thing of the program that the
// reader works with (an option, a dialog, a button), is said with the
// present ending: 마법사를 여는 옵션, 단어를 바꾸는 대화 상자, as a
// translator says it; with -(으)ㄹ it would read as a deed still to come
// (마법사를 열 옵션). An ability, a way or a chance is one for a deed the
// reader may do yet (병합할 방법, 편집할 권한), and a field is where he
// will enter a value (날짜를 저장할 필드). Only an infinitive with an object
// of its own names what the means does; "the command to run" is a command
// the reader runs (실행할 명령). A verb read by its dictionary pattern
// still holds the object as the pattern's slot, a noun after it.
static int means_does_deed(const treenode *noun, const treenode *deed) {
  if (word_is(noun->name, "field") || !(word_is(noun->name, "option") || names_program_means(noun))) return 0;
  for (const treenode *c = deed->child; c != nullptr; c = c->next)
    if (c != deed && (c->relation == sym::OBJ || (c->relation == sym::A_NODE && c->POS == sym::NOUN &&
                                                  c->DINDEX > deed->DINDEX)))
      return 1;
  return 0;
}

static int offers_or_chooses(const treenode *verb) {
  static const char *const kVerbs[] = {"provide", "offer",   "give",  "have", "contain", "include", "open",
                                       "call",    "start",   "launch", "show", "display", "list",   "receive",
                                       "get",     "find",    "add",   "insert", "create", "select", "choose",
                                       "pick",    "enable",  "activate"};
  return in_list(verb->name, kVerbs);
}

// A noun said with no word of its own but adjectives ("additional
// options") and an article.
static int is_plain_noun(const treenode *noun) {
  if (noun->POS != sym::NOUN) return 0;
  for (const treenode *c = noun->child; c != nullptr; c = c->next)
    if (c != noun && !(c->relation == sym::AMODS && c->POS == sym::ADJ)) return 0;
  return 1;
}

static treenode *means_object_for(const treenode *node) {
  treenode *parent = node->parent;
  if (parent == nullptr || !match_category(parent->POS, sym::VERB) || parent->DINDEX > node->DINDEX ||
      node->plus.test(sym::SENTBEGIN - kIndicFirst))
    return nullptr;
  treenode *object = lone_object_before(parent, node);
  if (object == nullptr || !is_plain_noun(object) || !names_means(object) ||
      find_child_relation(object, sym::TOINF) != nullptr)
    return nullptr;
  return offers_or_chooses(parent) || names_means_by_itself(object) ? object : nullptr;
}

// "Sets all pictures to be hidden": what the object is to be is the state
// the setting gives it as well (숨겨지도록 설정합니다).
static int is_setting_itself(const treenode *node) {
  const treenode *parent = node->parent;
  if (parent == nullptr || !names_setting(parent) || parent->DINDEX > node->DINDEX) return 0;
  return std::strcmp(node->name, "be") == 0 || !has_child_of(parent, sym::OBJ);
}

// "It is used to store data", "We use the table to store data": the
// infinitive is the use the thing is put to (저장하는 데 사용되다). Without
// an object or a passive, "used to" is the past habit ("He used to live
// here"), which is no purpose.
static int is_use_put_to(const treenode *node) {
  const treenode *parent = node->parent;
  if (parent == nullptr || std::strcmp(parent->name, "use") != 0) return 0;
  if (tree_feature(parent, sym::PASSIV) == 1) return 1;
  for (const treenode *c = parent->child; c != nullptr; c = c->next)
    if (c != parent && c->relation == sym::OBJ && c->DINDEX < node->DINDEX) return 1;
  return 0;
}

void add_purpose_fword(treenode *node) {
  // Joined infinitives ("to open the file and (to) delete the rows") are
  // one purpose, said once after the last of them (열고 삭제하려면).
  const int joined = node->POS == sym::CONJ && node->CAT == sym::INFCL && node->parent != nullptr &&
                     match_category(node->parent->POS, sym::VP) &&
                     (std::strcmp(node->name, "and") == 0 || std::strcmp(node->name, "or") == 0);
  if (node->relation != sym::TOINF || node->FWORD != nullptr || !(match_category(node->POS, sym::VP) || joined)) return;
  treenode *parent = node->parent;
  if (parent != nullptr && match_category(parent->POS, sym::NP)) return;  // a relative infinitive
  if (is_bound_by_relation(node, parent)) return;
  treenode *object = joined ? nullptr : object_set_for(node);
  int relation = sym::TOINF;
  if (object == nullptr && !joined) {
    object = means_object_for(node);
    if (object != nullptr && means_does_deed(object, node)) relation = sym::RELCL;
  }
  if (object != nullptr) {
    // It becomes the object's relative infinitive (조정할 인수), or its
    // relative clause in the present (여는 옵션); its own children are still
    // walked where it now stands.
    delete_child(parent, node);
    add_child(object, relation, node);
    return;
  }
  FwordCell *cell = sent_new<FwordCell>();
  *cell = FwordCell{};
  if ((node->plus.test(sym::SENTBEGIN - kIndicFirst) || serves_instruction(node)) && !is_comment_infinitive(node))
    copy_field(cell->text, kPurposeConditionEnding);
  else if (is_use_put_to(node))
    copy_field(cell->text, kPurposeOfUseEnding);
  else if (is_setting_itself(node))
    copy_field(cell->text, kPurposeSettingEnding);
  else if (serves_possible_deed(node))
    copy_field(cell->text, kPurposeConditionEnding);
  else
    purpose_template(cell->text);
  node->FWORD = cell;
}

const char *rename_first_meta(k_struct *inode) {
  k_struct *meta = first_meta_inode(inode);
  if (meta == nullptr) return nullptr;
  meta->name = sent_copy_text("COMP");
  return meta->name;
}

treenode *make_fword_idiom(treenode *node) {
  transfer_trace("TEST FWORD->IDM: node '%s'\n", node->name);
  if (node->FWORD == nullptr) return node;
  // The reader writes its normalised text back: parse a copy, so that a
  // target that is left alone keeps its text.
  char text[kFwordTextSize];
  copy_field(text, node->FWORD->text);
  k_struct *top = parse_fword(text);
  if (top == nullptr) return node;
  const char *meta = rename_first_meta(top);
  if (meta == nullptr) return node;
  transfer_trace("meta = '%s'\n", meta);
  treenode *wrapper = make_treenode("COMP", node->relation, 0, 0);
  if (node->parent != nullptr) {
    insert_children_after(node->parent, node->prev, node->relation, wrapper);
    MOVE_CHILD(wrapper, sym::COMP, node->relation, node);
  } else {
    // A sentence root: the wrapper takes its place in the chain of roots.
    wrapper->prev = node->prev;
    wrapper->next = node->next;
    if (node->prev != nullptr) node->prev->next = wrapper;
    if (node->next != nullptr) node->next->prev = wrapper;
    node->prev = nullptr;
    node->next = nullptr;
    add_child(wrapper, sym::COMP, node);
  }
  wrapper->meta = new_meta_cell("COMP", node);
  wrapper->kstruct = top;
  node->FWORD = nullptr;
  return wrapper;
}

// "Keep the screen clean", "Make the text bold": an adjective that says
// what state the verb leaves its object in is the verb's adverb in 게
// (깨끗하게 유지하다, 굵게 만들다); without an ending it would stand as a bare
// stem before the verb. The verbs whose choice gave the complement its own
// ending or structure have set its function word already.
void add_adjective_complement_fword(treenode *node) {
  if (node->relation != sym::OCOMP || node->FWORD != nullptr || !match_category(node->POS, sym::ADJ)) return;
  const treenode *parent = node->parent;
  if (parent == nullptr || !match_category(parent->POS, sym::VERB) || is_bound_by_relation(node, node->parent)) return;
  // Only a predicate takes the ending: a Korean word that is a noun (비밀),
  // a form before a noun (기반으로 하는) or a stray English word is left as
  // it is. The last word decides (접근할 수 있게).
  // Before the structures are built the Korean word is the node's first
  // meta (letter code); the key comes later.
  if (node->meta == nullptr || node->meta->next != nullptr || node->meta->bound != nullptr) return;
  char stem[kMetaTextSize * 2];
  kcode_ns(node->meta->text, stem);
  cut_kword_suffix(stem, kPredicateEnding);
  const char *blank = std::strrchr(stem, ' ');
  const char *last = blank != nullptr ? blank + 1 : stem;
  if (last[0] == '\0' || (!is_in_kgen_dic(last, sym::ADJ) && !is_in_kgen_dic(last, sym::VERB))) return;
  FwordCell *cell = sent_new<FwordCell>();
  *cell = FwordCell{};
  copy_field(cell->text, kCompEnding);
  node->FWORD = cell;
}

treenode *make_idm_structure(treenode *node) {
  transfer_trace("traverse '%s'\n", node->name);
  add_purpose_fword(node);
  add_adjective_complement_fword(node);
  treenode *stands = make_fword_idiom(node);
  for (treenode *c = stands->child; c != nullptr;) {
    treenode *follower = c->next;
    if (c != stands) {
      transfer_trace("  at '%s', go into '%s'\n", stands->name, c->name);
      make_idm_structure(c);
    }
    c = follower;
  }
  return stands;
}

// ---- steps 10 and 11 ----

treenode *transfer_idiom_structure(treenode *node) {
  transfer_trace("**** normalize at %s(%p), k_struct=%p *******\n", node->name, static_cast<void *>(node),
                 static_cast<void *>(node->kstruct));
  restructure_idiom(&transfer_root, node);
  transfer_trace("**** 2. normalize at %s(%p), k_struct=%p *******\n", node->name, static_cast<void *>(node),
                 static_cast<void *>(node->kstruct));
  for (treenode *c = node->child; c != nullptr;) {
    treenode *follower = c->next;
    if (c != node) {
      transfer_trace("---- normalize %p ---\n", static_cast<void *>(c));
      transfer_idiom_structure(c);
    }
    c = follower;
  }
  node->metalink = nullptr;
  return node;
}

treenode *apply_fword_structure(treenode *node, const char *fword_text) {
  FwordCell *cell = sent_new<FwordCell>();
  *cell = FwordCell{};
  copy_field(cell->text, fword_text);
  node->FWORD = cell;
  treenode *wrapper = make_fword_idiom(node);
  transfer_root = sentence_list;
  restructure_idiom(&transfer_root, wrapper);
  return wrapper;
}

// ---- restructuring ----

namespace {

const char *const kNominalMetas[] = {"PRON", "A", "B", "C", "NOUN", "NOUN1", "NP", "NP1", "NP2", "POSS", ""};
const char *const kAdverbialMetas[] = {"ADV", "ADV1", "ADV2", "AVP", "AVP1", "AVP2", ""};
const char *const kVerbalMetas[] = {"VERB",  "VMODS",  "VP",     "VP1",    "VP2",   "TOINF",  "TO_INF", "TO_INF1",
                                    "THAT_CLAUSE", "BARE_INF", "SENT", "SENT1", "SENT2", "PASTP", "PASTP1", "PASTP2",
                                    "PRESP", "PRESP1", "PRESP2", "ADVCL", "DECL", "EXCL", "IMPR", "MAND", "QUES",
                                    "ADJ",   "ADJ1",   "AJP",    "AJP1",   "AJP2",  ""};

void set_plus(treenode *node, int code) {
  node->plus.set(code - kIndicFirst, true);
  node->minus.set(code - kIndicFirst, false);
}

void clear_feature(treenode *node, int code) {
  node->plus.set(code - kIndicFirst, false);
  node->minus.set(code - kIndicFirst, false);
}

// The node's function word becomes `word`; a function word it had moves to F1.
void replace_particle(treenode *node, const char *word) {
  if (node->particle[0] != '\0') copy_field(node->f1, node->particle);
  copy_cut_at_blank(node->particle, word);
}

int code_of(const char *name) { return name != nullptr ? symbol_code(name) : 0; }

// 1 when `node` is `top` or lies above it.
int is_at_or_above(const treenode *node, const treenode *top) {
  for (const treenode *p = top; p != nullptr; p = p->parent)
    if (p == node) return 1;
  return 0;
}

void match_top_meta(MetaCell *metas, treenode **root, treenode *node, k_struct *inode) {
  transfer_trace("------------- inode == top_inode ----------------\n");
  transfer_trace(" ***** CASE 1. inode %p == META(%s) *****\n", static_cast<void *>(inode), inode->name);
  transfer_trace(".... before processing CASE 1.\n\n");
  transfer_trace_tree(*root);
  treenode *bound = FIND_META(metas, inode->name);
  Meta_test(inode->name, bound);
  if (bound == node) raise_error(kErrorIdiomData);  // a node cannot stand in for itself
  int relation = inode->func != nullptr ? code_of(inode->func) : node->relation;
  transfer_trace("meta=(%s)%p\n", inode->name, static_cast<void *>(bound));
  bound->CAT = node->CAT;
  transfer_trace("replace %p(%s) <- %p(%s) as <%s>\n", static_cast<void *>(node), relation_name(node->relation),
                 static_cast<void *>(bound), relation_name(bound->relation), relation_name(relation));
  inode_info_copy(bound, inode);
  treenode_info_copy(bound, node, inode);
  ASSUME_NODE(bound, node, relation);
  inode->matched = node;
  if (node->parent == nullptr) *root = node;
  if (node->metalink != nullptr) {
    node->metalink->bound = node;
    node->metalink = nullptr;
  }
  transfer_trace(".....  after processing CASE 1\n\n");
  transfer_trace_tree(*root);
  transfer_trace("    1. matched treenode = '%s'\n", node->name);
}

void match_top_literal(treenode *node, k_struct *inode) {
  transfer_trace("------------- inode == top_inode ----------------\n");
  transfer_trace("**** CASE 2. inode %p == string '%s' ****\n", static_cast<void *>(inode),
                 inode->word != nullptr ? inode->word : "");
  copy_cut_at_blank(node->key, inode->word != nullptr ? inode->word : "");
  char old_particle[sizeof node->particle];
  copy_field(old_particle, node->particle);
  node->particle[0] = '\0';
  inode_info_copy(node, inode);
  if (old_particle[0] != '\0') {
    if (std::strcmp(old_particle, "_") == 0) {
      if (node->particle[0] == '\0') copy_field(node->particle, "_");
    } else if (std::strlen(node->particle) + std::strlen(old_particle) < sizeof node->particle) {
      str_append(node->particle, old_particle);
    } else {
      transfer_trace("   function word '%s' does not fit after '%s'; left off\n", old_particle, node->particle);
    }
  }
  inode->matched = node;
  if (inode->func != nullptr) {
    int relation = code_of(inode->func);
    transfer_trace("    inode->func='%s'\n", inode->func);
    if (node->parent != nullptr) MOVE_CHILD(node->parent, relation, node->relation, node);
    else node->relation = relation;
  } else if (node->parent != nullptr && code_of(inode->pos) == sym::ADJ && node->relation == sym::AMODS) {
    node->relation = sym::RELCL;
  }
  transfer_trace("    2. matched treenode = '%s'\n", node->name);
}

// Case 3: 0 when the meta is not bound (its inodes below are skipped).
int match_inner_meta(MetaCell *metas, k_struct *inode) {
  transfer_trace("**** CASE 3. inode %p == meta (%s) ****\n", static_cast<void *>(inode), inode->name);
  treenode *bound = FIND_META(metas, inode->name);
  if (bound == nullptr) return 0;
  Meta_test(inode->name, bound);
  inode->matched = bound;
  treenode *parent = inode->parent != nullptr ? inode->parent->matched : nullptr;
  int relation = code_of(inode->func);
  // No place to go, no relation, or a move under itself (a meta named twice,
  // or bound above its new parent) that would close a cycle: bad data.
  if (parent == nullptr || relation == 0 || is_at_or_above(bound, parent)) raise_error(kErrorIdiomData);
  treenode *before = nullptr, *after_match = nullptr;
  previous_child_in(parent, &before, bound);
  previous_inode_match(inode, &after_match, bound);
  transfer_trace("CASE 3. inode->func='%s'  new_func='%s'\n", inode->func, relation_name(relation));
  bool swapped = false;
  if (relation == sym::SUBJ && tree_feature(parent, sym::PASSIV) != 0) {
    relation = sym::OBJ;
    swapped = true;
  }
  treenode *grand = parent->parent;
  if (grand != nullptr && bound->parent == grand && parent->CAT == 0) {
    treenode *b1 = bound->prev;
    MOVE_CHILD(parent, relation, bound->relation, bound);
    place_child_after(grand, b1, parent);
    place_child_after(grand, after_match, parent);
  } else {
    MOVE_CHILD(parent, relation, bound->relation, bound);
  }
  if (swapped && tree_feature(parent, sym::PASSIV) != 0) {
    Literal object_particle(kPassiveObjectParticle);
    inode->fword = sent_copy_text(object_particle.text);
  }
  place_child_after(parent, before, bound);
  place_child_after(parent, after_match, bound);
  inode_info_copy(bound, inode);
  transfer_trace("CASE 3.  3. matched treenode = '%s'\n", bound->name);
  return 1;
}

void match_inner_literal(k_struct *inode) {
  transfer_trace("**** CASE 4. inode %p != meta ****\n", static_cast<void *>(inode));
  treenode *parent = inode->parent != nullptr ? inode->parent->matched : nullptr;
  if (parent == nullptr) raise_error(kErrorIdiomData);
  int pos = code_of(inode->pos), relation = code_of(inode->func);
  treenode *fresh = make_treenode("", relation, pos, 0);
  copy_cut_at_blank(fresh->key, inode->word != nullptr ? inode->word : "");
  add_child(parent, relation, fresh);
  inode_info_copy(fresh, inode);
  transfer_trace("make new node %p (%s) under %p\n", static_cast<void *>(fresh), fresh->key,
                 static_cast<void *>(parent));
  inode->matched = fresh;
}

}  // namespace

treenode *FIND_META(MetaCell *metas, const char *name) {
  for (MetaCell *m = metas; m != nullptr; m = m->next) {
    transfer_trace("FIND_META: meta = '%s'   searching '%s'\n", m->text, name);
    if (m->bound != nullptr && std::strcmp(m->text, name) == 0) return m->bound;
  }
  return nullptr;
}

int is_in_meta_class(const char *const *list, const char *name) {
  for (; (*list)[0] != '\0'; ++list)
    if (std::strcmp(*list, name) == 0) return 1;
  return 0;
}

int Meta_test(const char *name, treenode *node) {
  transfer_trace("Meta_test: meta=%s   node=%p\n", name, static_cast<void *>(node));
  if (node == nullptr) raise_error(kErrorIdiomData);
  struct MetaClass {
    const char *const *names;
    const char *what;
    int pos1, pos2, pos3;
  };
  static const MetaClass kClasses[] = {
      {kNominalMetas, "nominal", sym::NOUN, sym::PRON, sym::CONJ},
      {kAdverbialMetas, "adverbial", sym::ADV, sym::CONJ, sym::CONJ},
      {kVerbalMetas, "verbal", sym::VERB, sym::ADJ, sym::CONJ},
  };
  for (const MetaClass &c : kClasses) {
    if (!is_in_meta_class(c.names, name)) continue;
    if (is_one_of_codes(node->POS, c.pos1, c.pos2, c.pos3)) return 1;
    transfer_trace("ABORT: meta '%s' is not %s meta\n", name, relation_name(node->POS));
    raise_error(kErrorIdiomData);
  }
  return 1;
}

void inode_info_copy(treenode *target, k_struct *inode) {
  if (inode->word != nullptr) copy_cut_at_blank(target->key, inode->word);
  if (inode->pos != nullptr) target->POS = code_of(inode->pos);
  if (inode->modals != nullptr) target->morphs[0] = inode->modals;
  if (inode->copula != nullptr) copy_cut_at_blank(target->cp, inode->copula);
  if (inode->fword != nullptr) {
    set_plus(target, sym::AFFIXED);
    transfer_trace("   Inode->fword = '%s'\n", inode->fword);
    Literal copula_ending(kIdiomCopulaEnding);
    char word[kFwordTextSize];
    copy_field(word, inode->fword);
    if (copula_ending.text[0] != '\0' && has_suffix(word, copula_ending.text)) {
      if (target->particle[0] != '\0') {
        copy_field(target->f1, target->particle);
        target->particle[0] = '\0';
      }
      copy_cut_at_blank(target->cp, word);
      transfer_trace("node '%s'(%p)'s copula = '%s'\n", target->name, static_cast<void *>(target), target->cp);
    } else {
      Literal from(kAdjectiveEndingFrom), to(kAdjectiveEndingTo);
      if (inode->pos != nullptr && std::strcmp(inode->pos, "ADJ") == 0 && from.text[0] != '\0' &&
          std::strcmp(classify_korean_syllables(word)->text, from.text) == 0)
        replace_prefix(word, from.text, to.text);
      // A noun written apart after the phrase (2초 이상, 10분 미만) bounds
      // the amount and ends it as Korean says it (2초 이상 걸리다): the
      // idiom's case particle after it (2초 이상이) is not said.
      if (word[0] != '\0' && target->particle[0] != ' ') replace_particle(target, word);
    }
  } else if (inode->func != nullptr) {
    copy_field(target->particle, "_");
  }
  for (FwordCell *c = inode->indicators; c != nullptr; c = c->next) {
    int code = symbol_code(c->text + (c->text[0] != '\0' ? 1 : 0));
    if (!is_indic_code(code)) continue;
    if (c->text[0] == '+') set_plus(target, code);
    else clear_feature(target, code);
  }
}

void treenode_info_copy(treenode *target, treenode *source, k_struct *inode) {
  for (int i = 0; i < static_cast<int>(sizeof target->plus.bytes); ++i) target->plus.bytes[i] |= source->plus.bytes[i];
  transfer_trace(inode->fword_flag == 1 ? "MERGE: no tense node\n" : "MERGE: tense node\n");
  if (source->particle[0] != '\0') {
    transfer_trace("aTreenode->fword='%s'  node->fword='%s'\n", source->particle, target->particle);
    replace_particle(target, source->particle);
  }
  if (source->cp[0] != '\0') copy_field(target->cp, source->cp);
  copy_field(target->auxverb, source->auxverb);
  copy_field(target->conj, source->conj);
  copy_field(target->complz, source->complz);
  target->EFWORD = source->EFWORD;
}

void fix_meta_order(treenode *node) {
  transfer_trace("##### fix meta order ########\n");
  for (treenode *c = node->child; c != nullptr && c != node; c = c->next)
    transfer_trace("node = %p, ", static_cast<void *>(c));
}

static int is_child_of(const treenode *p, const treenode *c) {
  for (const treenode *x = p->child; x != nullptr; x = x->next)
    if (x == c) return 1;
  return 0;
}

void place_child_after(treenode *p, treenode *a, treenode *c) {
  if (p == nullptr || c == nullptr || a == c || !is_child_of(p, c)) return;
  if (a != nullptr && !is_child_of(p, a)) return;
  int relation = c->relation;
  delete_child(p, c);
  insert_children_after(p, a, relation, c);
}

void previous_child_in(treenode *p, treenode **out, treenode *c) {
  *out = nullptr;
  if (p == nullptr) return;
  for (treenode *x = p->child; x != nullptr; x = x->next)
    if (x->next == c) {
      *out = x;
      return;
    }
}

void previous_inode_match(k_struct *inode, treenode **out, treenode *c) {
  *out = c;
  if (inode->prev != nullptr) *out = inode->prev->matched;
}

treenode *match_k_struct(MetaCell *metas, treenode **root, treenode *node, k_struct *top, k_struct *inode) {
  transfer_trace("###################### current inode == %p ########################\n", static_cast<void *>(inode));
  if (inode == top) {
    if (inode->name != nullptr) match_top_meta(metas, root, node, inode);
    else match_top_literal(node, inode);
  } else if (inode->name != nullptr) {
    if (!match_inner_meta(metas, inode)) return inode->matched;
  } else {
    match_inner_literal(inode);
  }
  for (k_struct *c = inode->children; c != nullptr; c = c->next) match_k_struct(metas, root, node, top, c);
  return inode->matched;
}

int restructure_idiom(treenode **root, treenode *node) {
  transfer_trace("node (%s)[%p]'s k_struct=%p \n", node->name, static_cast<void *>(node),
                 static_cast<void *>(node->kstruct));
  k_struct *top = node->kstruct;
  if (top == nullptr) {
    transfer_trace("    t1 return 1, node '%s'(%p) pred = %p\n", node->name, static_cast<void *>(node),
                   static_cast<void *>(node->meta));
    if (node->meta != nullptr) {
      set_meaning_key(node, node->meta->text);
      node->meta = nullptr;
    }
    return 1;
  }
  if (top->name == nullptr && top->next == nullptr && top->children == nullptr) {
    if (top->word != nullptr) {
      set_meaning_key(node, top->word);
      node->POS = code_of(top->pos);
      node->meta = nullptr;
    }
    return 1;
  }
  node->kstruct = nullptr;
  if (node->meta == nullptr) {
    transfer_trace("    t2 return 1\n");
    return 1;
  }
  MetaCell *metas = node->meta;
  node->meta = nullptr;
  if (transfer_trace_on) {
    transfer_trace("--- kstruct ---\n");
    print_k_struct(transfer_trace_file != nullptr ? transfer_trace_file : stderr, top);
  }
  fix_meta_order(node);
  transfer_trace("after fix_meta_order\n");
  match_k_struct(metas, root, node, top, top);
  transfer_trace("    t3 return 1\n");
  return 1;
}

}  // namespace vorlam
