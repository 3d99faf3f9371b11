// Relations of arguments that the English grammar assigns in a way Korean
// generation cannot use: tag questions, second objects, quotations, a few
// fixed constructions, and words without a Korean counterpart.
#include <cstring>
#include <strings.h>

#include "engine/core/korean_literals.h"
#include "engine/core/node_utils.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice.h"
#include "engine/parser/parser.h"
#include "engine/parser/pattern.h"
#include "engine/parser/spans.h"
#include "engine/transfer/meanings.h"
#include "engine/transfer/postparse.h"
#include "engine/transfer/transfer.h"

namespace vorlam {

namespace {


int epred_is(const ParseNode *node, const char *word) { return node != nullptr && std::strcmp(node->EPRED, word) == 0; }

void set_fixed_pred(ParseNode *node, const char *text) {
  set_pred(node, new_pred_cell(text));
  node->meaning_mark = kMeaningFinal;
}

// A sentence that only asks for agreement: one frozen word, no children.
void make_tag_question(ParseNode *node, const char *text) {
  node->ATTRS = nullptr;
  set_fixed_pred(node, text);
  node->FUNC = sym::QUES;
  node->POS = sym::FRZ;
}

void tag_questions(ParseNode *node, ParseNode *s1, ParseNode *s2) {
  if (sentence_mark != '?' || s1 == nullptr) return;
  bool neg0 = test_indic(node, sym::NEG), neg1 = test_indic(s1, sym::NEG);
  if ((node->FUNC == sym::DECL || fronted_category == sym::ADV) && neg0 != neg1) {
    make_tag_question(s1, kTagQuestion);
  } else if (node->CAT == sym::NP && s1->CAT == sym::SENT && !test_indic(s1, sym::INV) && s2 != nullptr &&
             neg1 != test_indic(s2, sym::NEG)) {
    make_tag_question(s2, kTagQuestion);
  } else if (node->FUNC == sym::IMPR && s1->FUNC == sym::DECL && epred_is(s1, "will")) {
    make_tag_question(s1, kTagWill);
  }
}

// Moves a child to another relation under the same node.
void change_role(ParseNode *node, ParseNode *child, int role) {
  take_out_node(child);
  attach_child(node, role, child);
}

bool is_listed_ditransitive(const char *verb) {
  static const char *const verbs[] = {"ask", "write", "give", "tell", "show", "warn", "bring", "serve"};
  for (const char *v : verbs)
    if (std::strcmp(verb, v) == 0) return true;
  return false;
}

void second_object_to_object(ParseNode *node) {
  ParseNode *o2 = get_child_role(node, sym::OBJ2);
  if (o2 == nullptr) return;
  ParseNode *adjunct = get_child_role(node, sym::ADJUNCT);
  bool to = adjunct != nullptr && adjunct->FWORD != nullptr && std::strcmp(adjunct->FWORD->text, "to") == 0;
  bool plain = !has_child_role(node, sym::OBJ) && !test_indic(o2, sym::HUMAN) && node->FUNC != sym::RELCL &&
               !is_listed_ditransitive(node->EPRED);
  if (plain || to) change_role(node, o2, sym::OBJ);
}

// Chains `added` right after `node`, keeping what followed node.
void chain_after(ParseNode *node, ParseNode *added) {
  added->next = node->next;
  node->next = added;
}

void quoted_call(ParseNode *node) {
  ParseNode *call = get_child_role(node, sym::CALL), *obj = get_child_role(node, sym::OBJ);
  if (call == nullptr || obj == nullptr || !test_indic(call, sym::QUOTED) || !test_indic(obj, sym::QUOTED)) return;
  take_out_node(call);
  take_out_node(obj);
  chain_after(call, obj);
  insert_attr(sym::OBJ, node, call);
  call->FUNC = sym::OBJ;
  call->PARENT = node;
  obj->PARENT = node;
}

void quoted_subject(ParseNode *node) {
  ParseNode *subj = get_child_role(node, sym::SUBJ), *o2 = get_child_role(node, sym::OBJ2);
  if (subj == nullptr || o2 == nullptr || !test_indic(subj, sym::QUOTED)) return;
  take_out_node(subj);
  take_out_node(o2);
  ParseNode *obj = get_child_role(node, sym::OBJ);
  if (obj != nullptr && test_indic(obj, sym::QUOTED)) {
    take_out_node(obj);
    chain_after(subj, obj);
    obj->PARENT = node;
  }
  insert_attr(sym::OBJ, node, subj);
  subj->FUNC = sym::OBJ;
  subj->PARENT = node;
  attach_child(node, sym::SUBJ, o2);
}

// A sentence that leaves the chain of sentences to become the node's
// subject: the chain goes on with the sentence after it.
void chained_sentence_as_subject(ParseNode *node, ParseNode *s1) {
  node->next = s1->next;
  s1->next = nullptr;
  attach_child(node, sym::SUBJ, s1);
}

void do_so(ParseNode *node) {
  ParseNode *obj = get_child_role(node, sym::OBJ);
  if (obj == nullptr || !epred_is(node, "do") || test_indic(node, sym::PASSIV) || has_child_role(node, sym::SUBJ) ||
      !has_child_role(node, sym::MODS))
    return;
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->FUNC == sym::MODS && epred_is(c->child, "so")) {
      set_fixed_pred(c->child, kDoSoAdverb);
      break;
    }
  set_fixed_pred(node, kDoSoVerb);
  node->FUNC = sym::DECL;
  change_role(node, obj, sym::SUBJ);
  set_fword_and_efword(obj, new_fword_cell(kDoSoParticle));
}

// "No files found.", "No output file specified.": the participle is the
// passive that the message leaves "be" out of, so its subject is what the
// verb acts on (아무 출력 파일도 지정되지 않았습니다). With "find" the
// message says that what was looked for is not there, which Korean says as
// not being able to find it: the "no" leaves, the verb takes "can" and
// keeps its negation (파일을 찾을 수 없습니다).
// A verb whose use without an object has a meaning of its own (vi 바뀌다,
// 시작되다 beside vt 변경하다, 시작하다) or that has no use with one
// ("occur", "log in") is a happening by itself: "No data changed" is its
// active past (바뀌지 않았습니다), and a passive would be a second one
// (바뀌어지다, 시작되어지다).
static int happens_by_itself(const ParseNode *verb) {
  const DictEntry *e = find_cached_meaning(verb->EPRED, sym::VERB, 0);
  if (e == nullptr) return 0;
  char with_object[kTextPairSize] = "", without[kTextPairSize] = "";
  copy_before_angle(with_object, sizeof with_object, e->text1);
  copy_before_angle(without, sizeof without, e->text2);
  if (with_object[0] == '\0' || std::strcmp(with_object, "NIL") == 0) return 1;
  if (without[0] == '\0' || std::strcmp(without, "NIL") == 0) return 0;
  return std::strcmp(with_object, without) != 0;
}

void reduced_passive_message(ParseNode *node) {
  if (!is_reduced_passive_message(node) || happens_by_itself(node)) return;
  ParseNode *subject = get_child_role(node, sym::SUBJ);
  change_role(node, subject, sym::OBJ);
  set_indic(node, sym::PASTPFORM, false);
  if (!epred_is(node, "find")) {
    set_indic(node, sym::PASSIV, true);
    set_indic(node, sym::PAST, true);
    set_indic(node, sym::PASTFORM, true);
    return;
  }
  for (const AttrsCell *c = subject->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->FUNC == sym::AMODS && strcasecmp(c->child->DICT, "no") == 0) {
      take_out_node(c->child);
      break;
    }
  set_indic(subject, sym::AJPNEG, false);  // no 도 of "no" is left over
  set_indic(subject, sym::PRMOD, false);
  set_auxverb(node, "can");
  set_indic(node, sym::HAVEAUX, true);
  set_indic(node, sym::PAST, false);
  set_indic(node, sym::PASTFORM, false);
  set_indic(node, sym::PRES, true);
  set_indic(node, sym::PRESFORM, true);
}

// 1 when an adverb of how often ("often", "rarely") modifies the verb or
// stands beside it at the top of a message.
static int said_of_how_often(const ParseNode *verb) {
  static const char *const kHowOften[] = {"often",   "rarely",   "seldom",    "usually", "always",
                                          "sometimes", "frequently", "commonly", "generally", "typically",
                                          "normally", "widely",   "mostly"};
  const int n = static_cast<int>(sizeof kHowOften / sizeof kHowOften[0]);
  const ParseNode *const holders[] = {verb, verb->PARENT};
  for (const ParseNode *holder : holders)
    for (const AttrsCell *c = holder != nullptr ? holder->ATTRS : nullptr; c != nullptr; c = c->next)
      if (c->child != nullptr && c->child->POS == sym::ADV && word_in_table(c->child->EPRED, kHowOften, n)) return 1;
  return 0;
}

// "Not supported.", "Often used.", "Not yet implemented.": a past participle
// said alone, with no subject and no object, tells what is done to the
// thing the message is about, a passive ("It is not supported."), not what
// someone did (지원하지 않았습니다). It says the state that holds now when
// it tells how often or is a verb of a lasting state (지원되지 않습니다,
// 자주 사용됩니다), else what came about (아직 구현되지 않았습니다). A verb
// that happens by itself ("Finished.", 끝났습니다) keeps its active past, and
// a verb said with a noun of its own (필요로 하다) has no passive to take.
void lone_participle_message(ParseNode *node) {
  if (node->CAT != sym::VP || node->POS != sym::VERB || sentence_mark == '?') return;
  // The whole message, alone or under the unit that keeps an opening adverb
  // beside it: a participle among other units of a longer sentence ("Fixed:
  // ...", a quoted "Created") is no message of its own.
  const ParseNode *top = node->PARENT != nullptr ? node->PARENT : node;
  if (top != postparse_root || top->next != nullptr ||
      (top != node && (top->CAT != sym::CS || top->PARENT != nullptr || node->FUNC != sym::DECL)))
    return;
  // A verb the parse read without an object ("Left", 떠났습니다) tells what
  // the thing did, not what was done to it.
  if (!test_indic(node, sym::PASTPFORM) || test_indic(node, sym::PASSIV) || test_indic(node, sym::PRESPFORM) ||
      test_indic(node, sym::INTRAN1) || test_indic(node, sym::INTRAN2) || node->AUXVERB[0] != '\0')
    return;
  // Adverbs and phrases of place or purpose only: a participle with an
  // infinitive or a clause of its own is a verb of its own ("Failed to
  // open the file": 열지 못했습니다).
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->relation != sym::MODS && c->relation != sym::ADJUNCT) return;
  if (happens_by_itself(node)) return;
  // "Known" is 알려져 있다, a passive of another verb; 알다 has no passive
  // (알아지다 is no Korean for it), so it keeps its reading (모릅니다).
  if (epred_is(node, "know")) return;
  const DictEntry *e = find_cached_meaning(node->EPRED, sym::VERB, 0);
  char with_object[kTextPairSize] = "";
  if (e != nullptr) copy_before_angle(with_object, sizeof with_object, e->text1);
  if (std::strchr(with_object, ' ') != nullptr) return;
  static const char *const kLastingStates[] = {"support", "allow", "permit", "recommend", "require",
                                               "use",     "expect", "prefer"};
  const int now = said_of_how_often(node) ||
                  word_in_table(node->EPRED, kLastingStates, static_cast<int>(sizeof kLastingStates / sizeof kLastingStates[0]));
  set_indic(node, sym::PASSIV, true);
  set_indic(node, sym::PASTPFORM, false);
  set_indic(node, sym::PAST, !now);
  set_indic(node, sym::PASTFORM, !now);
  set_indic(node, sym::PRES, now);
  set_indic(node, sym::PRESFORM, now);
}

void question_with_it(ParseNode *node, ParseNode *s1) {
  if (node->FUNC != sym::QUES || s1 == nullptr || !verb_with_frames_at(node->DINDEX)) return;
  ParseNode *subj = get_child_role(node, sym::SUBJ);
  if (!epred_is(subj, "it")) return;
  if (epred_is(get_child_role(node, sym::OBJ), "what") && s1->FUNC == sym::DECL) {
    take_out_node(subj);
    chained_sentence_as_subject(node, s1);
  }
  for (const AttrsCell *c = node->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->FUNC == sym::MODS && std::strcmp(c->child->DICT, "that") == 0) {
      take_out_node(c->child);
      break;
    }
}

// A vocative parsed as the root's only child: the child is the sentence.
// Returns the new root, or null when nothing changed.
ParseNode *vocative_root(ParseNode *node) {
  if (node->CAT != sym::AVP || node != sentence_trees[0] || node->ATTRS == nullptr || node->ATTRS->next != nullptr)
    return nullptr;
  ParseNode *child = node->ATTRS->child;
  if (child == nullptr || child->FUNC != sym::CALL || child->next != nullptr) return nullptr;
  if (!replace_sentence(node, child)) return nullptr;
  node->ATTRS = nullptr;
  child->FUNC = sym::EMPTY_RELATION;
  attach_child(child, sym::MODS, node);
  return child;
}

// The fixed expression that makes the second conjunct of "as well as" an
// adjunct: "B as well as A" is "A뿐만 아니라 B"; after a clause the
// conjunct's verb takes the adnominal ending first.
void as_well_as_expression(char *out, std::size_t size, bool clause) {
  char head[kFwordTextSize];
  if (clause) format_field(head, sizeof head, "(COMPCL VP/%s)", kAsWellAsClauseEnding);
  else copy_field(head, "(COMP A)");
  format_field(out, size, "(ADJUNCT [(COMP [%s %s<NOUN>]/%s) %s<ADJ>]/%s)", head, kAsWellAsNoun, kAsWellAsParticle,
               kAsWellAsAdjective, kAsWellAsEnding);
}

// Every ATTRS child (not its chain), by word position, as the list stands.
void walk_children(ParseNode *node) {
  if (node == nullptr) return;
  ParseNode *child = node->ATTRS != nullptr ? node->ATTRS->child : nullptr;
  while (child != nullptr) {
    int position = child->DINDEX;
    if (child != node) adjust_argument_relations(child);
    child = nullptr;
    for (const AttrsCell *c = node->ATTRS; c != nullptr && child == nullptr; c = c->next)
      if (c->child != nullptr && c->child->DINDEX > position) child = c->child;
  }
}

}  // namespace

int rewrite_as_well_as(ParseNode *node) {
  ParseNode *members[2] = {nullptr, nullptr};
  int n = 0;
  for (const AttrsCell *c = node->ATTRS; c != nullptr && n < 2; c = c->next)
    if (c->child != nullptr && c->child->FUNC == sym::CMODS) members[n++] = c->child;
  if (n == 0) return 1;
  ParseNode *f = members[0], *g = members[1];
  int cat = f->CAT;
  bool phrase = cat == sym::NP || cat == sym::PP;
  bool clause = cat == sym::VP || cat == sym::AJP || cat == sym::SENT || cat == sym::SUBCL;
  if (g != nullptr && !phrase && !clause) {
    // Decided before anything is taken out: the node stays whole.
    postparse_trace("exception occurrs of category = %s\n", symbol_name(cat));
    return 1;
  }
  take_out_node(f);
  if (g != nullptr) {
    take_out_node(g);
    char expression[kFwordTextSize];
    as_well_as_expression(expression, sizeof expression, clause);
    set_fword(g, new_fword_cell(expression));
    attach_child(f, clause ? sym::ADVCL : sym::ADJUNCT, g);
  }
  // Further children of the node go with the conjunct that takes its place.
  while (node->ATTRS != nullptr) {
    ParseNode *other = node->ATTRS->child;
    if (other == nullptr) {
      node->ATTRS = node->ATTRS->next;
      continue;
    }
    int role = other->FUNC;
    take_out_node(other);
    attach_child(f, role, other);
  }
  ParseNode *parent = node->PARENT;
  if (parent != nullptr) {
    int role = node->FUNC;
    FwordCell *fword = node->FWORD;
    take_out_node(node);
    if (role == sym::ADJUNCT && fword != nullptr) f->FWORD = fword;
    attach_child(parent, role, f);
    return 0;
  }
  f->CAT = node->CAT;
  f->FUNC = node->FUNC;
  replace_sentence(node, f);
  return 0;
}

void adjust_argument_relations(ParseNode *node) {
  if (node == nullptr) return;
  ParseNode *s1 = node->next, *s2 = s1 != nullptr ? s1->next : nullptr;
  tag_questions(node, s1, s2);
  second_object_to_object(node);
  reduced_passive_message(node);
  lone_participle_message(node);
  quoted_call(node);
  quoted_subject(node);
  if (s1 != nullptr && epred_is(s1, "so") && s2 != nullptr && s2->FUNC == sym::DECL) set_fixed_pred(s1, kSoSentence);
  if (node->FUNC == sym::IMPR && s1 != nullptr && s1->FUNC == sym::DECL) {
    ParseNode *mods = get_child_role(s1, sym::MODS);
    if (epred_is(mods, "and")) set_fixed_pred(mods, kThenSentence);
    else if (epred_is(mods, "or")) set_fixed_pred(mods, kOtherwiseSentence);
  }
  ParseNode *subj = get_child_role(node, sym::SUBJ);
  if (epred_is(subj, "news")) {
    ParseNode *adjunct = get_child_role(node, sym::ADJUNCT);
    ParseNode *clause = adjunct != nullptr ? get_child_role(adjunct, sym::RELCL) : nullptr;
    if (clause != nullptr) {
      take_out_node(clause);
      attach_child(subj, sym::RELCL, clause);
    }
  }
  if (test_indic(node, sym::PASSIV) && s1 != nullptr && s1->FUNC == sym::DECL && subj == nullptr) {
    ParseNode *obj = get_child_role(node, sym::OBJ);
    if (epred_is(obj, "it")) {
      take_out_node(obj);
      chained_sentence_as_subject(node, s1);
    }
  }
  do_so(node);
  question_with_it(node, s1);
  if (ParseNode *root = vocative_root(node)) {
    walk_children(root);  // the node itself is now among them
    return;
  }
  if (std::strcmp(node->DICT, "as well as") == 0) {
    ParseNode *first = get_child_role(node, sym::CMODS);
    if (rewrite_as_well_as(node) == 0) {
      walk_children(first);  // the first conjunct stands in the node's place
      return;
    }
  } else if ((std::strcmp(node->DICT, "across") == 0 || std::strcmp(node->DICT, "just as") == 0) &&
             node->PARENT != nullptr) {
    take_out_node(node);
    return;
  }
  walk_children(node);
}

}  // namespace vorlam
