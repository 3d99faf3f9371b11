#include "engine/generation/surface_structure.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/lexicon/hierarchy.h"
#include "engine/parser/pattern.h"
#include "engine/transfer/clause_queries.h"
#include "engine/transfer/fword_marking.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/syllables.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

using namespace sym;

FwordStructureFn passive_agent_structure = apply_fword_structure;

namespace {

constexpr int kSwapRelation = 413;  // the relation a child holds while two children trade theirs
constexpr int kPlus = 1, kMinus = 2;  // feature values as tree_feature gives them
// The hierarchy's persons, reached by two paths: every code of "user" and
// "administrator" is one of them or below one.
constexpr char kPersonHierCode[] = "1.1.3.1", kPersonHierCode2[] = "1.1.2.1.2.1.5";
// The hierarchy's natural phenomena, happenings and conveyances: a storm, a
// fire or a truck that does a deed is no place it is done in (폭풍에서
// 깨지다 would say where).
const char *const kForceHierCodes[] = {"1.1.5.1.1", "1.2.1.3.5", "1.1.2.1.4.22.4"};

unsigned long addr(const void *p) { return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(p)); }

FILE *trace() { return gen_trace_file(); }

bool is_plus(const treenode *n, int code) { return tree_feature(n, code) == kPlus; }

void make_past(treenode *n) {
  set_tree_feature(n, PRES, kMinus);
  set_tree_feature(n, PAST, kPlus);
}

void make_present(treenode *n) {
  set_tree_feature(n, PAST, kMinus);
  set_tree_feature(n, PRES, kPlus);
}

// Sets the feature on the node and on its CMODS children of the VP class.
void set_with_clause_modifiers(treenode *n, int code, int value) {
  set_tree_feature(n, code, value);
  for (treenode *c = first_child(n); c != nullptr; c = c->next)
    if (c != n && c->relation == CMODS && match_category(pos(c), VP)) set_tree_feature(c, code, value);
}

bool parent_kword_is(const treenode *n, const char *stored) {
  return n->parent != nullptr && equals_kword(kword(n->parent), stored);
}

// A clause whose connective leaves no room for a tense of its own.
bool is_tense_neutral(const treenode *n) {
  const char *e = eword(n);
  if (std::strcmp(e, "until") == 0 || std::strcmp(e, "before") == 0) return true;
  if (std::strcmp(e, "while") == 0 && parent_kword_is(n, kWhileWord)) return true;
  return (std::strcmp(e, "as") == 0 || equals_kword(fword(n), kAsEnding)) && parent_kword_is(n, kAsWord);
}

// "If I were rich, I would ...": the first clause after the node that is no
// adverbial clause.
treenode *main_clause_after(treenode *n) {
  for (treenode *s = n->next; s != nullptr; s = s->next)
    if (match_category(pos(s), VP) && s->relation != ADVCL) return s;
  return nullptr;
}

treenode *first_sentence_after(treenode *n) {
  for (treenode *s = n->next; s != nullptr; s = s->next)
    if (cat(s) == SENT) return s;
  return nullptr;
}

// Steps before the governing verb is known; true when the tense is decided.
bool tense_by_own_form(treenode *n) {
  if (equals_kword(fword(n), kRelEnding)) {
    for (const char *v : kPastRelativeVerbs)
      if (equals_kword(kword(n), v)) {
        make_past(n);
        return true;
      }
    if (n->parent != nullptr && (begins_with_kword(kword(n->parent), kPastParentPrefix1) ||
                                 begins_with_kword(kword(n->parent), kPastParentPrefix2))) {
      make_past(n);
      return true;
    }
  }
  // "If I were rich": the past of the condition is no time. "If he had
  // finished" (a past perfect) is a real past, whatever the number of its form.
  if (std::strcmp(eword(n), "if") == 0 && tree_feature(n, PAST) != 0 && tree_feature(n, PLUR) != 0 &&
      !is_plus(n, PERFECT) && !equals_kword(kword(n), kIfWord)) {
    treenode *main = main_clause_after(n);
    if (main != nullptr && main->auxverb[0] != '\0') set_tree_feature(n, PAST, kMinus);
  }
  treenode *subj = find_child_relation(n, SUBJ);
  if (n->relation == ADVCL && subj != nullptr && std::strcmp(eword(subj), "without") == 0) {
    treenode *s = first_sentence_after(n);
    if (s != nullptr && is_plus(s, PAST) && is_plus(s, PERFECT)) {
      set_tree_feature(n, PAST, kPlus);
      return true;
    }
  }
  return false;
}

// An embedded question about a state that Korean says with a 되다 verb: it
// asks whether the state has come about, now or then (준비되었는지).
bool asks_about_result_state(const treenode *n) {
  return pos(n) == ADJ && equals_kword(fword(n), kComplzWhClause) && ends_with_kword(kword(n), kResultStateStem);
}

// A concessive clause states its own time: "Although it rained, we went
// out" is 비가 왔지만, never 비가 오지만 (it rains, but ...); so does a cause
// ("Because it rained": 비가 왔기 때문에). A counterfactual
// one cannot go without its past: "If I had known, I would have come" is
// 알았더라면, never 알더라면. An embedded question about an event asks
// about that event's own time: "I asked whether he came" is 그가 왔는지
// (오는지 asks about now), while a state is asked about as it stood then
// (배고픈지 물었다). So does a reported event: "He said that she left" is
// 떠났다고 말했다 (떠난다고 would report her leaving as news of the moment).
// A reported state or a reported action in progress is said as it was then
// ("He said that the file was large": 크다고, "that he was a student":
// 학생이라고), which the English past only follows. A state said with a 되다
// verb is asked about as come about (준비되었는지).
bool keeps_own_past(const treenode *n) {
  if (n->relation == ADVCL && (equals_kword(fword(n), kAdvclEnding3) || equals_kword(fword(n), kAdvclEnding4) ||
                                equals_kword(fword(n), kCounterfactualEnding)))
    return true;
  if (n->relation == COMP && pos(n) == VERB && !is_plus(n, PROGRESS) && equals_kword(fword(n), kQuotativeEnding))
    return true;
  if (asks_about_result_state(n)) return true;
  return (n->relation == ADVCL || n->relation == OBJ) && pos(n) == VERB && !is_plus(n, BEVERB) &&
         equals_kword(fword(n), kComplzWhClause);
}

// Connectives that take no tense of their own, the main clause carrying
// it. 기 때문에 is none of them, unlike the other 기-endings: a cause
// states its own time ("Because he came, we started": 그가 왔기 때문에),
// while 을 때까지 is one, as 을 때 is ("until he came": 올 때까지).
// Two clauses joined by -고 that share their subject are one stretch of
// time ("He opened the file and closed it": 열고 닫았습니다). A first
// clause with a subject of its own says its own past: 그는 파일을 열었고
// 그녀는 닫았습니다, where 열고 would leave his opening without a time.
bool past_clause_with_own_subject(treenode *n) {
  return n->relation == CMODS && is_plus(n, PAST) && equals_kword(fword(n), kPredicateConnective) &&
         find_child_relation(n, SUBJ) != nullptr;
}

bool connective_keeps_tense(treenode *n) {
  if (equals_kword(fword(n), kAdvclEnding4) || past_clause_with_own_subject(n)) return false;
  return particle_keeps_tense(n) != 0 || equals_kword(fword(n), kUntilEnding);
}

// The sequence of tenses against the governing verb gv.
void follow_governing_tense(treenode *n, treenode *gv) {
  if (is_plus(n, PRES) && is_plus(gv, PRES)) set_tree_feature(n, PRES, kMinus);
  if (is_plus(n, PAST) && is_plus(gv, PAST) && !keeps_own_past(n))
    set_tree_feature(n->relation == CMODS ? gv : n, PAST, kMinus);
  for (int code : {FUTURE, PROGRESS, PERFECT})
    if (is_plus(n, code) && is_plus(gv, code)) set_tree_feature(n, code, kMinus);
}

}  // namespace

void assign_tense(treenode *node) {
  if (node == nullptr) return;
  assign_node_tense(node);
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node) assign_tense(c);
}

void assign_node_tense(treenode *node) {
  if (gen_trace_on) std::fprintf(trace(), "----------- tense '%s'(%lx) -----------\n", node->name, addr(node));
  if (!match_category(pos(node), VP)) return;
  if (tense_by_own_form(node)) return;
  treenode *gv = find_governing_verb(node, 0);
  if (is_plus(node, INFIN)) return;
  if (tree_feature(node, PRES) == 0 && tree_feature(node, PAST) == 0 && tree_feature(node, FUTURE) == 0) {
    for (int code : {PRES, PAST, FUTURE})
      set_tree_feature(node, code, gv != nullptr ? tree_feature(gv, code) : code == PRES ? kPlus : kMinus);
  }
  if (gv != nullptr && is_one_of_codes(node->relation, RELCL, COMPCL, COMP) && node->parent != nullptr &&
      is_one_of_codes(node->parent->relation, ADJUNCT, ADVCL)) {
    if (is_tense_neutral(node)) {
      set_with_clause_modifiers(node, PAST, kMinus);
      set_with_clause_modifiers(node, PERFECT, kMinus);
    }
    return;
  }
  if (connective_keeps_tense(node)) {
    set_tree_feature(node, INFIN, kPlus);
    set_tree_feature(node, PRES, kMinus);
    set_tree_feature(node, FUTURE, kMinus);
    set_with_clause_modifiers(node, PAST, kMinus);
    return;
  }
  // The past adnominal 은 (은 후에, 은 것처럼, 은 것보다) is the past itself,
  // and a completed past as well: "than we had planned" is 계획한 것보다 and
  // "as if he had seen a ghost" 본 것처럼, never 계획했은 or 봤은.
  if (begins_with_kword(fword(node), kAdnominalPastPrefix)) {
    set_with_clause_modifiers(node, PAST, kMinus);
    if (is_plus(node, PERFECT)) set_with_clause_modifiers(node, PERFECT, kMinus);
  }
  set_tree_feature(node, INFIN, kMinus);
  if (begins_with_kword(fword(node), kPastEnding1) || begins_with_kword(fword(node), kPastEnding2)) make_past(node);
  if (asks_about_result_state(node) && !is_plus(node, FUTURE)) make_past(node);
  if (gv == nullptr) return;
  if (std::strcmp(gv->name, "wish") == 0 && cat(node) == SENT && is_plus(node, PAST) && is_plus(gv, PRES))
    make_present(node);
  if ((std::strcmp(eword(node), "as_if") == 0 || std::strcmp(eword(node), "as_though") == 0) &&
      is_plus(node, PAST) && node->parent != nullptr &&
      (is_plus(node->parent, PRES) || match_category(pos(node->parent), NP))) {
    make_present(node);
    return;
  }
  if ((cat(node) == SENT && node->relation != OBJ) || node->relation == RELCL) return;
  if (gen_trace_on) {
    std::fprintf(trace(), "    test 1\n");
    print_treenode(trace(), node);
  }
  if (node->relation == COORD && find_child_relation(node, SUBJ) != nullptr) return;
  follow_governing_tense(node, gv);
  if (node->relation == PARTCL && is_plus(node, PASTPFORM)) make_past(node);
  if (tree_feature(node, PRES) == kMinus && tree_feature(node, PAST) == kMinus &&
      tree_feature(node, FUTURE) == kMinus)
    set_tree_feature(node, PRES, kPlus);
}

void make_surface_structure(treenode *node) {
  if (node == nullptr) return;
  if (gen_trace_on)
    std::fprintf(trace(), "----- start of make_surface_structure: aTreenode = '%s'(%lX)\n", node->name, addr(node));
  treenode *next = nullptr;
  for (treenode *c = first_child(node); c != nullptr; c = next) {
    next = c->next;
    if (c == node) continue;  // listed among its own children
    if (std::strcmp(kword(c), "__") == 0) delete_child(node, c);
    make_surface_structure(c);
  }
  passive_transformation(node);
  node->relation = relation_from_node_particle(node);
  if (node->relation == DECL && equals_kword(fword(node), kRelEnding)) fword(node)[0] = '\0';
  if (gen_trace_on)
    std::fprintf(trace(), "----- end of make_surface_structure: aTreenode = '%s'(%lX)\n", node->name, addr(node));
}

namespace {

// Copies a text into a node's field, or traces that it does not fit and
// leaves the field as it was.
template <std::size_t N> void set_field_fitting(char (&field)[N], const char *text, const char *what) {
  if (std::strlen(text) < N) {
    copy_field(field, text);
    return;
  }
  if (gen_trace_on) std::fprintf(trace(), "no room for the %s '%s'\n", what, trace_text(text).c_str());
}

// Does Korean say the node's verb only actively (받다)?
bool is_active_only(const treenode *node) {
  for (const char *stem : kActiveOnlyVerbs)
    if (equals_kword(kword(node), stem)) return true;
  return false;
}

// "The user is shown a message": a person given a thing is the English
// subject (OBJ2) and the thing stays the object. A verb with no passive of
// its own for the one it gives to (주다 has 받다, 거부하다 거부당하다)
// makes the thing its subject and gives the person 에게, as Korean says it:
// 메시지가 사용자에게 표시됩니다, not 사용자는 메시지를 표시됩니다. Is the
// node such a passive?
bool thing_becomes_subject(treenode *node) {
  treenode *recipient = find_child_relation(node, OBJ2), *thing = find_child_relation(node, OBJ);
  // A pronoun in the thing's place ("the order in which they were created")
  // is no thing shown or given.
  if (recipient == nullptr || thing == nullptr || !is_plus(recipient, ANIM) || is_plus(thing, ANIM) ||
      pos(thing) != NOUN ||
      (fword(recipient)[0] != '\0' && !equals_kword(fword(recipient), kObj2Particle)))
    return false;
  const KgenDicEntry *e = GET_DIC_INFO(kword(node), pos(node), kDicModePassive2);
  return is_blank(e->passive2_pred);
}

// A predicate in 되 (종료되다, 적용되다) is a passive already: it is its own
// passive, and it cannot be said actively with an object either.
bool is_own_passive(treenode *node) { return ends_with_kword(kword(node), kPassiveOfItself); }

// The passive predicate and the agent's function word of the node's verb.
void find_passive_predicate(treenode *node, int r, char (&pfword)[kKgenFormSize], char (&pred)[kKgenFormSize]) {
  pfword[0] = pred[0] = '\0';
  if (tree_feature(node, IRRINF) == kMinus &&
      (ends_with_kword(kword(node), kIrregularPassive1) || ends_with_kword(kword(node), kIrregularPassive2))) {
    copy_field(pred, kword(node));
    char add[kKgenFormSize] = "";
    copy_kword(add, kIrregularPassiveAdd);
    str_append(pred, add);  // a 31-byte word and a short ending always fit the 64-byte text
    copy_kword(pfword, kPassiveAgentFword);
    return;
  }
  if (is_own_passive(node)) {
    copy_field(pred, kword(node));
    copy_kword(pfword, kPassiveAgentFword);
    return;
  }
  int mode = r == OBJ2 ? kDicModePassive2 : kDicModePassive;
  const KgenDicEntry *e = GET_DIC_INFO(kword(node), pos(node), mode);
  copy_field(pfword, mode == kDicModePassive2 ? e->passive2_fword : e->passive_fword);
  copy_field(pred, mode == kDicModePassive2 ? e->passive2_pred : e->passive_pred);
  if (is_blank(pred)) derive_compound_passive(node, kword(node), pos(node), pfword, pred);
}

// Is the node's word one of the table's?
template <std::size_t N> bool names_one_of(const treenode *node, const char *const (&names)[N]) {
  return word_in_table(node->name, names, static_cast<int>(N)) != 0;
}

// Verbs whose "by" names what decides the outcome: determined by the
// formula is 수식에 따라 결정되다.
const char *const kRuleAgentVerbs[] = {"determine", "decide", "govern", "control", "dictate", "regulate"};
// Verbs whose "by" names the means or the mark that does it: separated by
// commas is 쉼표로 구분되다, protected by a password 암호로 보호되다.
const char *const kMeansAgentVerbs[] = {
    "delimit", "separate", "indicate", "denote",    "specify",  "define",   "identify", "mark",
    "represent", "protect", "highlight", "link",    "connect",  "surround", "enclose",  "sort",
    "order",   "group",     "express",   "measure", "constrain", "limit",   "restrict", "trigger",
    "encrypt", "calculate", "compute",   "divide",  "multiply", "show",     "bound",    "filter"};
// "followed by a space": what comes after, which neither 에서 nor 으로 says.
const char *const kOrderAgentVerbs[] = {"follow", "precede"};
// Verbs whose "by" with a number is the amount: increased by 10 is
// 10만큼 늘어나다.
const char *const kAmountAgentVerbs[] = {"increase", "decrease", "extend", "reduce", "raise",  "lower",
                                         "shift",    "offset",   "expand", "shrink", "enlarge", "grow"};

// The last Korean word of the agent: its head noun or its counter.
void agent_head(char (&last)[kKgenFormSize], const treenode *agent) {
  char word[kKgenFormSize];
  copy_field(word, kword(agent));
  last_word(last, word);
}

// Is the agent a number or a count of things (10, 구역 한 개)?
bool is_amount(const treenode *agent) {
  if (is_plus(agent, KNUM)) return true;
  char last[kKgenFormSize];
  agent_head(last, agent);
  return equals_kword(last, kCountedThing);
}

// Does the agent name a deed, its Korean noun having a verb of its own
// (요청하다, 설정하다)? A request or a setting is the means by which a thing
// is done (요청으로 실행되다), not a place where it is done.
bool names_deed(const treenode *agent) {
  char last[kKgenFormSize];
  agent_head(last, agent);
  for (const MorphRec *m = GET_DIC_INFO(last, NOUN, kDicModeDerived)->derived; m != nullptr; m = m->next)
    if (m->kind == VERB) return true;
  return false;
}

// Is the code `top` itself or a code below it ("1.2" holds "1.2" and
// "1.2.7", not "1.23")?
bool code_at_or_under(const char *code, const char *top) {
  const std::size_t n = std::strlen(top);
  return std::strncmp(code, top, n) == 0 && (code[n] == '\0' || code[n] == '.');
}

// Has the agent a sense of a force of nature, a happening or a conveyance
// (wind, earthquake, truck)?
bool names_force(const treenode *agent) {
  for (const HierCell *c = lookup_hier(agent->name, 'n'); c != nullptr; c = c->next)
    for (const char *top : kForceHierCodes)
      if (code_at_or_under(c->code, top)) return true;
  return false;
}

// A name of two plain capitalised words (Ada Lovelace) is taken for a
// person's.
bool reads_as_personal_name(const char *name) {
  int words = 0;
  for (const char *p = name; *p != '\0';) {
    if (!std::isupper(static_cast<unsigned char>(*p))) return false;
    for (++p; std::islower(static_cast<unsigned char>(*p)); ++p) {
    }
    ++words;
    if (*p == ' ') ++p;
    else if (*p != '\0') return false;
  }
  return words == 2;
}

// Does the agent name a person: marked so, a personal name, or a noun whose
// every sense is a person's (user, administrator; not server or page, which
// name things as well)?
bool names_person(const treenode *agent) {
  if (is_plus(agent, ANIM) || is_plus(agent, HUMAN)) return true;
  if (is_plus(agent, PRNOUN)) return reads_as_personal_name(agent->name);
  const HierCell *codes = lookup_hier(agent->name, 'n');
  for (const HierCell *c = codes; c != nullptr; c = c->next)
    if (!code_at_or_under(c->code, kPersonHierCode) && !code_at_or_under(c->code, kPersonHierCode2)) return false;
  return codes != nullptr;
}

// Does another child of the verb have the particle already (열로 after
// 탭으로 구분된, 마법사에서 beside LibreOffice에서)?
bool particle_taken(const treenode *verb, const treenode *agent, const char *particle) {
  const bool means = equals_kword(particle, kAgentMeansParticle);
  for (const treenode *c = first_child(verb); c != nullptr; c = c->next) {
    if (c == verb || c == agent) continue;
    if (equals_kword(fword(c), particle) || (means && equals_kword(fword(c), kAdjunctEnding))) return true;
  }
  return false;
}

// The particle that the agent of the passive verb takes in place of 에 의해,
// which stays for a person, a pronoun, a force of nature and a word no
// dictionary knows: null to keep it.
const char *agent_particle(const treenode *verb, const treenode *agent) {
  if (agent == nullptr || pos(agent) != NOUN || names_person(agent) ||
      names_one_of(verb, kOrderAgentVerbs))
    return nullptr;
  const char *particle = kAgentSourceParticle;
  if (names_one_of(verb, kAmountAgentVerbs)) {
    if (!is_amount(agent)) return nullptr;
    particle = kAgentAmountParticle;
  } else if (names_one_of(verb, kRuleAgentVerbs)) {
    particle = kAgentRuleParticle;
  } else if (names_one_of(verb, kMeansAgentVerbs) || names_deed(agent)) {
    particle = kAgentMeansParticle;
  } else if (names_force(agent) ||
             (is_plus(agent, PRNOUN) && !std::isupper(static_cast<unsigned char>(agent->name[0])) &&
              std::strcmp(kword(agent), agent->name) == 0)) {
    // a force of nature or a happening acts of itself, and a lower-case word
    // no dictionary knows, kept as it is and taken for a name ("sysadmin"),
    // may well be a person's: 에서 would make either a place
    return nullptr;
  }
  return particle_taken(verb, agent, particle) ? nullptr : particle;
}

// A person who did the deed of a past participle that stands alone before
// its noun ("the file saved by the user") is said as the doer of an active
// relative clause, 사용자가 저장한 파일, never 사용자에 의해 저장된 파일;
// a predicate in 되 has no active with an object and keeps the passive.
// Is the node such a participle? Then its agent is now its subject.
bool turn_participle_active(treenode *node) {
  if (node->relation != RELCL || node->parent == nullptr || !match_category(pos(node->parent), NP) ||
      find_child_relation(node, SUBJ) != nullptr || find_child_relation(node, OBJ) != nullptr ||
      find_child_relation(node, OBJ2) != nullptr || is_plus(node, COORDED) || is_own_passive(node))
    return false;
  treenode *agent = nullptr;
  for (treenode *c = first_child(node); c != nullptr; c = c->next)
    if (c != node && std::strcmp(eword(c), "by") == 0 && equals_kword(fword(c), kPassiveAgentFword)) agent = c;
  if (agent == nullptr || (pos(agent) != NOUN && pos(agent) != PRON) || !names_person(agent)) return false;
  set_tree_feature(node, PASSIV, kMinus);
  // "you", the reader, goes unsaid as in "the file you saved" (저장한 파일).
  if (pos(agent) == PRON && is_plus(agent, SECOND)) {
    delete_child(node, agent);
    return true;
  }
  copy_kword(fword(agent), kSubjParticle);
  agent->relation = SUBJ;
  return true;
}

// "The field selected in the list": a choice made in a part of the program
// is the reader's, said as the reader's own deed before its noun (목록에서
// 선택한 필드), as "the selected field" is 선택한 필드, not 선택된. A
// participle of choosing with its place of 에서 and no doer of its own
// loses its passive.
bool reader_choice_participle(treenode *node) {
  static const char *const kChoiceVerbs[] = {"select", "choose"};
  if (node->relation != RELCL || node->parent == nullptr || !match_category(pos(node->parent), NP) ||
      !names_one_of(node, kChoiceVerbs) || find_child_relation(node, OBJ) != nullptr || is_plus(node, COORDED))
    return false;
  bool place = false;
  for (treenode *c = first_child(node); c != nullptr; c = c->next) {
    if (c == node) continue;
    if (std::strcmp(eword(c), "by") == 0) return false;
    if (c->relation == SUBJ && kword(c)[0] != '\0' && std::strcmp(kword(c), "__") != 0) return false;
    if (equals_kword(fword(c), kPlaceOfActivity)) place = true;
  }
  if (!place) return false;
  set_tree_feature(node, PASSIV, kMinus);
  return true;
}

// A past participle's "by" phrase, which the preposition pass gives 에 의해
// ("the file saved by the program"), takes the particle its verb and agent
// call for (프로그램에서 저장된 파일), or the passive's own where it is a
// place or a cause (서버에서 발생한 오류, 버그로 인해 발생한 오류).
void mark_participle_agent(treenode *node, const char *own_particle) {
  char own[kKgenFormSize];
  copy_field(own, own_particle);
  trim_blanks(own);
  const bool keeps_own = equals_kword(own, kAgentSourceParticle) || begins_with_kword(own, kAgentMeansParticle);
  for (treenode *c = first_child(node); c != nullptr; c = c->next) {
    if (c == node || c->relation == SUBJ || std::strcmp(eword(c), "by") != 0 ||
        !equals_kword(fword(c), kPassiveAgentFword))
      continue;
    const char *particle = agent_particle(node, c);
    if (particle == nullptr) continue;
    if (keeps_own)
      set_field_fitting(fword(c), own, "agent's function word");
    else
      copy_kword(fword(c), particle);
    c->relation = relation_from_node_particle(c);
  }
}

// The former subject as the agent: the passive's particle, or the agent
// structure for the particle that the structure spells out.
treenode *mark_agent(const treenode *node, treenode *s, char (&pfword)[kKgenFormSize]) {
  char trimmed[kKgenFormSize];
  copy_field(trimmed, pfword);
  trim_blanks(trimmed);
  const char *particle = equals_kword(trimmed, kPassiveAgentFword) ? agent_particle(node, s) : nullptr;
  if (particle != nullptr) copy_kword(trimmed, particle);
  if (!equals_kword(trimmed, kPassiveAgentFword)) {
    set_field_fitting(fword(s), trimmed, "agent's function word");
  } else {
    fword(s)[0] = '\0';
    s = passive_agent_structure(s, kPassiveAgentStructure);
  }
  if (gen_trace_on) std::fprintf(trace(), "  now, set agent's fword to '%s'\n", trace_text(fword(s)).c_str());
  return s;
}

}  // namespace

void passive_transformation(treenode *node) {
  if (gen_trace_on) {
    std::fprintf(trace(), "----------- passive at '%s'(%lx) -----------\n", node->name, addr(node));
    std::fprintf(trace(), "pred = '%s'\n", trace_text(kword(node)).c_str());
    std::fprintf(trace(), "Passive? %d\n", is_plus(node, PASSIV) ? 1 : 0);
  }
  if (!match_category(pos(node), VP) || !is_plus(node, PASSIV)) return;
  if (is_active_only(node)) {
    if (gen_trace_on) std::fprintf(trace(), "* no passive: said actively\n");
    set_tree_feature(node, PASSIV, kMinus);
    return;
  }
  if (turn_participle_active(node)) {
    if (gen_trace_on) std::fprintf(trace(), "* no passive: its doer is a person\n");
    return;
  }
  if (reader_choice_participle(node)) {
    if (gen_trace_on) std::fprintf(trace(), "* no passive: the reader's choice in its place\n");
    return;
  }
  treenode *s = find_child_relation(node, SUBJ);
  int r = find_child_relation(node, OBJ2) != nullptr ? OBJ2 : OBJ;
  const bool to_recipient = r == OBJ2 && thing_becomes_subject(node);
  if (to_recipient) r = OBJ;
  treenode *o = find_child_relation(node, r);
  bool move = o != nullptr || (s != nullptr && eword(s)[0] != '\0') ||
              (s != nullptr && node->parent != nullptr && node->parent->relation == RELCL);
  // An animate subject does not give way to an agent that is not animate,
  // nor to none at all: the clause stays as it is. A predicate that is its
  // own passive stays a passive with the agent in 에 의해: the person as its
  // subject would leave 관리자는 서버를 종료됐습니다.
  if (agent_stays_subject(node) && !is_own_passive(node)) return;
  if (to_recipient) copy_kword(fword(find_child_relation(node, OBJ2)), kObj2Particle);
  if (move) {
    if (gen_trace_on) std::fprintf(trace(), "* do passive transformation\n");
    set_tree_feature(node, PASSIV, kMinus);
    if (s != nullptr) {
      MOVE_CHILD(node, kSwapRelation, SUBJ, s);
      if (gen_trace_on) std::fprintf(trace(), " move child SUBJ to DUMMY\n");
    }
    if (o != nullptr) {
      MOVE_CHILD(node, SUBJ, r, o);
      if (gen_trace_on) std::fprintf(trace(), " move child %s to DUMMY\n", symbol_name(r));
    }
    if (s != nullptr) {
      MOVE_CHILD(node, OBLAG, kSwapRelation, s);
      if (gen_trace_on) std::fprintf(trace(), " move child DUMMY to OBLAG\n");
    }
  }
  if (is_plus(node, COORDED)) return;
  char pfword[kKgenFormSize], pred[kKgenFormSize];
  find_passive_predicate(node, r, pfword, pred);
  if (gen_trace_on) {
    std::fprintf(trace(), " final passive pred = '%s'\n", trace_text(pred).c_str());
    std::fprintf(trace(), " final passive fword = '%s'\n", trace_text(pfword).c_str());
    if (s != nullptr) std::fprintf(trace(), "  %s test with NP = %d\n", symbol_name(pos(s)), match_category(pos(s), NP));
  }
  if (move && s != nullptr) s = mark_agent(node, s, pfword);
  mark_participle_agent(node, pfword);
  if (o != nullptr) fword(o)[0] = '\0';
  trim_blanks(pred);
  adjust_predicate(pred, pos(node));
  set_field_fitting(kword(node), pred, "passive predicate");
  if (gen_trace_on) {
    std::fprintf(trace(), "* passive pred = %s\n", trace_text(kword(node)).c_str());
    std::fprintf(trace(), "* agent's prefword = %s\n", s != nullptr ? trace_text(s->prefword).c_str() : "");
    std::fprintf(trace(), "* agent's fword = %s\n", s != nullptr ? trace_text(fword(s)).c_str() : "");
  }
  for (treenode *c = first_child(node); c != nullptr; c = c->next) c->follow = nullptr;
}

namespace {

enum SuffixAction { kReplace, kReplaceLong, kSkip };
// What each row of kPassiveSuffixRows does: the first replaces only in words
// of more than two syllables, a row without replacement skips to the last.
constexpr SuffixAction kSuffixActions[] = {kReplaceLong, kReplace, kReplace, kReplace, kReplace,
                                           kSkip,        kSkip,    kSkip,    kReplace, kReplace};
static_assert(std::size(kSuffixActions) == std::size(kPassiveSuffixRows), "one action per suffix row");

// Does the row's suffix end the word, which is longer than the suffix?
bool suffix_row_matches(int row, const char *word) {
  char suffix[kKgenFormSize];
  if (!copy_kword(suffix, kPassiveSuffixRows[row][0]) || suffix[0] == '\0') return false;
  if (std::strlen(word) <= std::strlen(suffix) || !has_suffix(word, suffix)) return false;
  return kSuffixActions[row] != kReplaceLong || count_syllables(word) > 2;
}

// The row of the suffix table that decides the word's passive; -1 for none.
int passive_suffix_row(const char *word) {
  constexpr int last = static_cast<int>(std::size(kPassiveSuffixRows)) - 1;
  for (int row = 0; row <= last; ++row) {
    if (!suffix_row_matches(row, word)) continue;
    if (kSuffixActions[row] != kSkip) return row;
    return suffix_row_matches(last, word) ? last : -1;
  }
  return -1;
}

// out := rest, a blank and last (only last when rest is empty); 0 when it
// does not fit, and then out is left as it was.
int join_predicate(char (&out)[kKgenFormSize], const char *rest, const char *last) {
  char joined[kKgenFormSize];
  int fits = rest[0] == '\0' ? format_field(joined, sizeof joined, "%s", last)
                             : format_field(joined, sizeof joined, "%s %s", rest, last);
  if (!fits) {
    if (gen_trace_on) std::fprintf(trace(), "no room for the passive of '%s'\n", trace_text(rest).c_str());
    return 0;
  }
  copy_field(out, joined);
  return 1;
}

// The object that the predicate holds in its own words becomes the
// passive's subject: 번호를 매기다 gives 번호가 매겨지다, 이름을 지정하다
// 이름이 지정되다.
void mark_incorporated_subject(char (&rest)[kKgenFormSize]) {
  trim_blanks(rest);
  char from[kKgenFormSize], to[kKgenFormSize];
  if (copy_kword(from, kPassivePred1) && copy_kword(to, kPassivePred2)) replace_suffix_fitting(rest, sizeof rest, from, to);
  if (copy_kword(from, kObjParticle) && copy_kword(to, kSubjParticle)) replace_suffix_fitting(rest, sizeof rest, from, to);
}

// Does the rest of the predicate end in the held object's particle (영향을,
// 번호를)?
bool holds_object(const char *rest) {
  char particle[kKgenFormSize], particle2[kKgenFormSize];
  if (!copy_kword(particle, kObjParticle) || !copy_kword(particle2, kPassivePred1)) return false;
  return has_suffix(rest, particle) || has_suffix(rest, particle2);
}

// The passive of a predicate that holds the thing it gives or places (영향을
// 주다: 영향을 받다), by the row of its last word; 0 when it is none of
// them, and then the outputs are left as they were.
int held_object_passive(const char *rest, const char *last, char (&fword_out)[kKgenFormSize],
                        char (&pred_out)[kKgenFormSize]) {
  char trimmed[kKgenFormSize];
  copy_field(trimmed, rest);
  trim_blanks(trimmed);
  if (trimmed[0] == '\0' || !holds_object(trimmed)) return 0;
  for (const auto &row : kHeldObjectPassives) {
    if (!equals_kword(last, row[0])) continue;
    char passive[kKgenFormSize], agent[kKgenFormSize];
    if (!copy_kword(passive, row[1]) || !copy_kword(agent, row[2])) return 0;
    if (!join_predicate(pred_out, trimmed, passive)) return 0;
    copy_field(fword_out, agent);
    return 1;
  }
  return 0;
}

// The passive by the last word's dictionary entry, else by its ending,
// else the passive modality on the whole predicate.
void passive_by_last_word(treenode *node, const char *word, int pos, char (&rest)[kKgenFormSize],
                          char (&last)[kKgenFormSize], char (&fword_out)[kKgenFormSize],
                          char (&pred_out)[kKgenFormSize]) {
  const KgenDicEntry *e = GET_DIC_INFO(last, pos, kDicModePassive);
  if (!is_blank(e->passive_pred)) {
    char passive[kKgenFormSize];
    copy_field(passive, e->passive_pred);
    trim_blanks(passive);
    copy_field(fword_out, e->passive_fword);
    mark_incorporated_subject(rest);
    if (!join_predicate(pred_out, rest, passive)) copy_field(pred_out, word);
  } else {
    copy_kword(fword_out, kPassiveAgentFword);
    int row = passive_suffix_row(last);
    if (row < 0) {
      // 어지 follows the whole predicate: 번호를 매기 gives 번호가 매겨지.
      mark_incorporated_subject(rest);
      if (!join_predicate(pred_out, rest, last)) copy_field(pred_out, word);
      copy_kword(node->modality, kPassiveModality);
    } else {
      char suffix[kKgenFormSize], replacement[kKgenFormSize];
      copy_kword(suffix, kPassiveSuffixRows[row][0]);
      copy_kword(replacement, kPassiveSuffixRows[row][1]);
      replace_suffix_fitting(last, sizeof last, suffix, replacement);
      if (!join_predicate(pred_out, rest, last)) copy_field(pred_out, word);
    }
  }
}

// The passive of a predicate that Korean says with another verb altogether
// (보여 주다: 표시되다, never 보여 주어지다), by its row; 0 when it has none,
// or when the clause keeps an object (the one shown a thing), which the
// row's verb cannot take.
int whole_predicate_passive(treenode *node, const char *word, char (&fword_out)[kKgenFormSize],
                            char (&pred_out)[kKgenFormSize]) {
  if (find_child_relation(node, OBJ) != nullptr) return 0;
  char trimmed[kKgenFormSize];
  copy_field(trimmed, word);
  trim_blanks(trimmed);
  for (const auto &row : kWholePredicatePassives) {
    if (!equals_kword(trimmed, row[0])) continue;
    char passive[kKgenFormSize], agent[kKgenFormSize];
    if (!copy_kword(passive, row[1]) || !copy_kword(agent, row[2])) return 0;
    copy_field(pred_out, passive);
    copy_field(fword_out, agent);
    // A passive in 하 (필요하다) is a state, conjugated as an adjective is:
    // 필요한 파일, 필요하지 않은 연결, never 필요하는.
    if (ends_with_kword(passive, kStatePassiveEnding)) node->POS = ADJ;
    return 1;
  }
  return 0;
}

}  // namespace

void derive_compound_passive(treenode *node, const char *word, int pos, char (&fword_out)[kKgenFormSize],
                             char (&pred_out)[kKgenFormSize]) {
  char rest[kKgenFormSize], last[kKgenFormSize];
  copy_field(rest, word);
  last_word(last, rest);
  drop_last_word(rest);
  if (gen_trace_on)
    std::fprintf(trace(), "  pred = '%s' + '%s'\n", trace_text(rest).c_str(), trace_text(last).c_str());
  if (!whole_predicate_passive(node, word, fword_out, pred_out) &&
      !held_object_passive(rest, last, fword_out, pred_out))
    passive_by_last_word(node, word, pos, rest, last, fword_out, pred_out);
  if (gen_trace_on)
    std::fprintf(trace(), "   assummed passive on '%s' =  '%s' '%s'\n", trace_text(word).c_str(),
                 trace_text(fword_out).c_str(), trace_text(pred_out).c_str());
}

int relation_from_node_particle(treenode *node) {
  int rel = node->relation;
  bool no_relation = rel == EMPTY_RELATION || rel == 0;
  if (rel == CMODS || pos(node) == ADV || !equals_kword(fword(node), kRelEnding))
    return relation_from_particle(pos(node), rel, fword(node));
  if (node->parent == nullptr) return no_relation ? DECL : RELCL;
  if (pos(node->parent) == CS) return no_relation ? DECL : rel;
  return RELCL;
}

}  // namespace vorlam
