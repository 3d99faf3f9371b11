// The decision lists of the modal patterns: for each pattern, an ordered
// list of (condition, meaning); the first condition that holds gives the
// meaning and the last line is the default. Names of the clause:
// S, O, O2, A, AC, M, C, SC the first SUBJ, OBJ, OBJ2, ADJUNCT, ADVCL, MODS,
// COMP and SCOMP child; P the parent, GP the grandparent. Tense, aspect and
// voice count when they are '+': the tense step marks a present clause PAST
// '-', which is no past.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/modal.h"
#include "engine/lexicon/word_dic.h"
#include "engine/transfer/gen_tree.h"

namespace vorlam {

using namespace sym;

namespace {

constexpr AuxMeaning M(int modality, int sense, int entry) { return {modality, sense, entry}; }

// The clause around one predicate node, as the decision lists read it.
struct Clause {
  treenode *n;
  explicit Clause(treenode *node) : n(node) {}

  treenode *S() const { return aux_rel_node(n, SUBJ); }
  treenode *O() const { return aux_rel_node(n, OBJ); }
  treenode *A() const { return aux_rel_node(n, ADJUNCT); }
  treenode *P() const { return aux_rel_node(n, kAuxParent); }
  treenode *GP() const { return aux_rel_node(n, kAuxGrandparent); }

  bool first(int code) const { return aux_rel_feature(n, code, FIRST); }
  // The reader left unsaid is still the subject the reading depends on:
  // his person, his being human and his being there at all.
  bool unsaid_reader(int code) const { return code == SUBJ && reader_subject_unsaid(n); }
  bool second(int code) const { return aux_rel_feature(n, code, SECOND) || unsaid_reader(code); }
  bool third(int code) const { return aux_rel_feature(n, code, THIRD); }
  bool human(int code) const { return aux_rel_feature(n, code, HUMAN) || unsaid_reader(code); }
  bool animate(int code) const { return aux_rel_feature(n, code, ANIM) || unsaid_reader(code); }
  bool quesflag(int code) const { return aux_has_feature(aux_rel_node(n, code), QUESFLAG) != 0; }
  bool has(int code) const { return aux_has_rel(n, code) || unsaid_reader(code); }
  bool named(int code, const char *word) const { return aux_rel_name(n, code, word); }
  bool in(int k, int code = 0) const { return aux_word_in_class(n, code, k); }
  bool child_in(int k) const { return aux_child_in_class(n, k); }
  bool question() const { return aux_relation_is(n, QUES); }
  bool statement() const { return aux_relation_is(n, DECL); }
  bool ctype(int t) const { return aux_clause_type(n, t); }
  bool iftense(int t) const { return aux_if_tense(n, t); }
  bool crel(int t) const { return aux_clause_relation(n, t); }
  bool stative() const { return is_stative_verb(n); }
  bool passive() const { return aux_has_feature(n, PASSIV) == 1; }
  bool progress() const { return aux_has_feature(n, PROGRESS) == 1; }
  bool has_morphs() const { return morphs(n) != nullptr; }
  bool relctx() const { return aux_relative_context(n); }
  bool condctx() const { return aux_condition_context(n); }
  bool byuntil() const { return aux_by_until_context(n); }
  bool time() const { return aux_time_context(n); }
  bool give() const { return std::strcmp(n->name, "give") == 0; }
  // Is the clause about a thing, not a person or an animal? "could" of a
  // thing says what may be so now ("It could be a bug", 버그일 수
  // 있습니다), since only a living being had an ability in the past, and
  // "may not" of a thing is no ban (작동하지 않을 수도 있습니다). A
  // relative clause without a subject of its own is about the noun it
  // describes ("the man who could swim"); a time named beside it puts the
  // ability in the past ("Last year the tool could read it").
  bool thing_subject() const {
    const treenode *const clauses[] = {n, n->parent};
    for (const treenode *clause : clauses)
      for (const treenode *c = clause != nullptr ? clause->child : nullptr; c != nullptr; c = c->next)
        if (c != clause && c != n && (c->relation == MODS || c->relation == ADJUNCT) && tree_feature(c, TIME) == 1)
          return false;
    if (n->relation == RELCL && !aux_has_rel(n, SUBJ))
      return aux_has_feature(n->parent, HUMAN) != 1 && aux_has_feature(n->parent, ANIM) != 1;
    return !human(SUBJ) && !animate(SUBJ);
  }

  // "Could not open the file", "The folder could not be created": a thing
  // that cannot be done, as a program reports it, is so now (열 수
  // 없습니다), unless the sentence tells a past (a time named beside it,
  // another clause in the past: "could not start because the disk was
  // full") or a person's deed ("He could not find the key"). A question
  // asks otherwise.
  // A relative clause keeps the past of what happened to its noun ("the
  // images that could not be saved"), and a person named by a pronoun is
  // no thing ("nobody could catch him"). The other units of the sentence
  // count too. Outside software texts a thing named before the verb ("The
  // door could not be opened", whatever relation the passive left it) is
  // narrated (열 수 없었습니다); "Could not open the file" with no subject
  // is a program's message in any text.
  bool failure_reported() const {
    static const char *const kThingPronouns[] = {"it", "this", "that", "they", "these", "those"};
    if (question() || n->relation == RELCL || !thing_subject()) return false;
    if (field_code != kFieldComputer)
      for (const treenode *c = n->child; c != nullptr; c = c->next)
        if (is_one_of_codes(c->POS, NOUN, PRON) && c->DINDEX < n->DINDEX) return false;
    const treenode *s = S();
    if (s != nullptr && s->POS == PRON) {
      bool thing = false;
      for (const char *w : kThingPronouns) thing = thing || std::strcmp(s->name, w) == 0;
      if (!thing) return false;
    }
    const treenode *root = n;
    while (root->parent != nullptr) root = root->parent;
    while (root->prev != nullptr) root = root->prev;
    for (; root != nullptr; root = root->next)
      if (past_beside(root)) return false;
    return !past_statement_before();
  }
  // Is the clause the second of two statements joined in one sentence
  // whose first tells a past ("The disk was full, so nobody could save
  // it": 가득 찼으므로 ... 저장할 수 없었습니다)? Said as two sentences, the
  // first was a unit of its own, whose past counted above.
  bool past_statement_before() const {
    // Predicates that share one subject hold it on their coordination.
    if (n->relation != CMODS || n->parent == nullptr || find_child_relation(n->parent, SUBJ) != nullptr) return false;
    for (treenode *c = n->parent->child; c != nullptr && c != n; c = c->next)
      if (c->relation == CMODS && is_one_of_codes(c->POS, VERB, ADJ) && tree_feature(c, PAST) == 1) return true;
    return false;
  }
  // Does a predicate of the sentence other than this one tell a past? A
  // relative clause or a participle before a noun ("the file you created",
  // "the downloaded file") only describes a thing and tells no time. A
  // clause under "when" or "after" has left its past to the main clause
  // by now (클릭했을 때 is said 클릭할 때 beside a past), so its English
  // past form tells it: "when I clicked it".
  bool past_beside(const treenode *x) const {
    for (const treenode *c = x; c != nullptr; c = c->next) {
      if (c != n && is_one_of_codes(c->POS, VERB, ADJ) && !is_one_of_codes(c->relation, RELCL, AMODS, CMODS) &&
          (tree_feature(c, PAST) == 1 || (c->relation == ADVCL && tree_feature(c, PASTFORM) == 1)))
        return true;
      if (past_beside(c->child)) return true;
      if (c == x && x->parent == nullptr) break;  // a unit's root: its siblings are read one by one
    }
    return false;
  }

  bool neg_front() const {
    treenode *ac = aux_rel_node(n, ADVCL);
    return aux_rel_name(n, ADVCL, "not") && aux_has_feature(ac, FRONTADV) != 0;
  }
  bool without() const { return aux_rel_efword(A(), SUBJ, "without"); }
  bool but_clause() const { return named(ADVCL, "but"); }
  // The if clause, a front "not", "without" or "but": a clause that states
  // the condition under which the modal holds.
  bool conditional() const { return iftense(1) || iftense(2) || neg_front() || without() || but_clause(); }
  bool concessive_with(bool last_test) const {
    return (aux_rel_is(n, ADVCL) && aux_has_fwords(n)) || (aux_rel_is(n, ADVCL) && aux_has_feature(n, QUESFLAG)) ||
           (aux_rel_is(GP(), ADJUNCT) && aux_rel_name(GP(), 0, "may")) ||
           (aux_rel_is(GP(), ADVCL) && aux_has_feature(GP(), QUESFLAG)) || (aux_rel_is(n, ADVCL) && last_test);
  }
  bool concessive() const { return concessive_with(aux_rel_efword(n, 0, "however")); }
  bool concessive_by_name() const { return concessive_with(aux_rel_name(n, 0, "however")); }
  bool adj_clause() const {
    return (crel(4) && aux_rel_is(P(), ADJUNCT)) || (aux_rel_is(n, CMODS) && named(MODS, "so"));
  }
  bool report_chain() const {
    treenode *gp = GP();
    return in(9, kAuxParent) || in(12, kAuxGrandparent) || in(9, kAuxGrandparent) || in(13, kAuxGrandparent) ||
           in(14, kAuxGrandparent) || aux_word_in_class(gp, OCOMP, 13) || aux_word_in_class(gp, OCOMP, 14) ||
           aux_word_in_class(gp, COMP, 14);
  }
  bool request_verb() const {
    return named(kAuxParent, "request") || named(kAuxParent, "suggest") || named(kAuxParent, "insist");
  }
  // O2 first, O first, A's OBJ first, or the OBJ of O's ADJUNCT child first:
  // the speaker is the one who receives ("can you lend me ...").
  bool speaker_receives() const {
    return first(OBJ2) || first(OBJ) || aux_rel_feature(A(), OBJ, FIRST) ||
           aux_rel_feature(aux_rel_node(O(), ADJUNCT), OBJ, FIRST);
  }
  bool none_second(std::initializer_list<int> codes) const {
    for (int c : codes)
      if (second(c)) return false;
    return true;
  }
  // "with", a pronoun "any" or an "ever" nearby: the strong negative.
  bool emphatic_negative() const { return child_in(2) || child_in(0) || aux_child_in_class(S(), 1); }
  // (O exists or not 20), not 21, 22, 23 and not stative: an act the subject controls.
  bool controlled_act() const { return (has(OBJ) || !in(20)) && !in(21) && !in(22) && !in(23) && !stative(); }
  // The subject of the clause above: P's for an object or complement clause,
  // GP's for a clause under an object.
  bool reported_subject_first() const {
    if (aux_rel_is(n, OBJ) || aux_rel_is(n, COMP)) return aux_rel_feature(P(), SUBJ, FIRST);
    if (aux_rel_is(n, COMPCL)) return aux_rel_feature(GP(), SUBJ, FIRST);
    return false;
  }
  // Permission asked in a question with a first-person subject ("may I ...").
  AuxMeaning permission_question() const {
    if (in(3)) {
      if (none_second({OBJ, OBJ2, ADJUNCT}) && (has(OBJ2) || human(OBJ))) return M(1, 0, 0);
      if (give()) return M(1, 0, 3);
      return M(1, 0, 2);
    }
    if (in(4)) return none_second({OBJ, OBJ2, ADJUNCT}) ? M(1, 0, 0) : M(1, 0, 2);
    return M(1, 0, 0);
  }
};

// ---- can ----

AuxMeaning aux_can_be(treenode *node) {
  Clause c(node);
  if (aux_rel_cat(node, SCOMP, NP) && !c.in(0, SUBJ)) return M(0, 0, 0);
  if (aux_rel_cat(node, SCOMP, AJP)) return M(0, 0, 0);
  return M(2, 3, 0);
}

AuxMeaning aux_can_do(treenode *node) {
  Clause c(node);
  if (c.first(SUBJ)) {
    if (c.question()) {
      if (c.quesflag(MODS) || c.quesflag(OBJ) || c.quesflag(SUBJ)) return M(2, 3, 0);
      if (c.in(3)) {
        if (c.none_second({OBJ, OBJ2, ADJUNCT}) && (c.has(OBJ2) || !aux_not_human(node, OBJ))) return M(1, 0, 0);
        if (c.give()) return M(1, 0, 3);
        return M(1, 0, 2);
      }
      if (!c.in(4)) return M(1, 0, 0);
      if (c.none_second({OBJ, OBJ2, ADJUNCT})) return M(1, 0, 0);
      return M(1, 0, 2);
    }
    if (c.human(SUBJ) && c.in(7, MODS)) return M(0, 2, 2);
    return M(2, 3, 0);
  }
  if (c.relctx() && c.human(SUBJ) && !c.second(OBJ2)) return M(1, 0, 0);
  if (c.stative() && !aux_rel_is(node, QUES)) return M(0, 0, 0);
  if (!c.second(SUBJ)) return M(2, 3, 0);
  if (aux_has_feature(aux_rel_node(node, MODS), QUESFLAG) == 1) return M(2, 3, 0);
  if (c.statement()) return c.ctype(2) && c.in(9, ADVCL) ? M(1, 0, 0) : M(2, 3, 0);
  if (c.question()) {
    if (c.first(OBJ2) || c.first(OBJ)) return c.give() ? M(2, 3, 13) : M(2, 3, 5);
    if (aux_rel_feature(c.A(), OBJ, FIRST) || aux_rel_feature(aux_rel_node(c.O(), ADJUNCT), OBJ, FIRST))
      return M(2, 3, 5);
    return M(2, 3, 0);
  }
  return M(2, 3, 0);
}

AuxMeaning aux_can_not_do(treenode *node) {
  Clause c(node);
  if (c.second(SUBJ) && c.in(8)) return M(1, 1, 3);
  if (c.ctype(5)) return M(1, 1, 3);
  if (c.emphatic_negative()) return M(2, 3, 4);
  return M(2, 3, 2);
}

// ---- could ----

AuxMeaning aux_could_be(treenode *node) {
  Clause c(node);
  if (c.iftense(1) || c.iftense(2)) return M(0, 2, 2);
  if (c.neg_front()) return M(0, 2, 2);
  if (c.without()) return M(0, 2, 2);
  if (c.but_clause()) return M(0, 2, 2);
  if (c.crel(2)) return M(2, 3, 0);
  if (c.thing_subject()) return M(0, 0, 0);
  return M(2, 3, 1);
}

AuxMeaning aux_could_do(treenode *node) {
  Clause c(node);
  if (c.second(SUBJ) && c.question()) return c.speaker_receives() ? M(2, 3, 5) : M(2, 3, 1);
  if (!c.conditional()) {
    if (c.crel(2) && aux_if_tense(c.P(), 1)) return M(2, 3, 0);
    if (c.named(kAuxParent, "wish")) return M(2, 3, 0);
    if (c.thing_subject()) return M(0, 0, 0);
    return M(2, 3, 1);
  }
  return M(0, 2, 2);
}

AuxMeaning aux_could_not_be(treenode *node) {
  Clause c(node);
  if (c.iftense(1) || c.neg_front() || c.without() || c.but_clause()) return M(0, 2, 4);
  if (c.failure_reported()) return M(2, 3, 2);
  return M(2, 3, 3);
}

AuxMeaning aux_could_not_do(treenode *node) {
  Clause c(node);
  if (!c.iftense(1) && !c.neg_front()) {
    if (c.without() || c.but_clause()) return M(0, 2, 4);
    if (c.crel(2) && aux_has_feature(c.P(), PAST) == 1) return M(2, 3, 2);
    if (c.failure_reported()) return M(2, 3, 2);
    return M(2, 3, 3);
  }
  if (c.emphatic_negative()) return M(0, 2, 6);
  return M(0, 2, 4);
}

AuxMeaning aux_could_have(treenode *node) {
  Clause c(node);
  if (c.named(kAuxParent, "wish")) return M(2, 3, 1);
  return M(0, 2, 3);
}

AuxMeaning aux_could_not_have(treenode *node) {
  Clause c(node);
  if (c.emphatic_negative()) return M(0, 2, 6);
  return M(0, 2, 5);
}

// ---- will and would ----

AuxMeaning aux_will_be(treenode *node) {
  Clause c(node);
  if (!(c.has(COMP) && c.first(SUBJ))) return M(0, 2, 0);
  if (c.P() == nullptr) return M(2, 3, 7);
  if (aux_rel_is(node, OBJ) || aux_rel_is(node, COMP) || aux_rel_is(node, COMPCL))
    return c.reported_subject_first() ? M(2, 3, 7) : M(0, 2, 0);
  return M(0, 2, 0);
}

AuxMeaning aux_will_do(treenode *node) {
  Clause c(node);
  if (c.in(9, kAuxParent)) return M(0, 0, 7);
  if (!c.first(SUBJ) || c.has_morphs()) {
    if (c.question() && !c.first(SUBJ) && !c.second(SUBJ)) return M(1, 0, 3);
    if (c.question() && c.second(SUBJ)) {
      if (c.first(OBJ) || c.first(OBJ2)) return c.give() ? M(2, 3, 13) : M(2, 3, 5);
      return M(2, 3, 8);
    }
    return M(0, 2, 0);
  }
  if (!c.stative() && !c.passive() && !c.in(9, kAuxParent)) {
    if (c.P() == nullptr) return M(2, 3, 7);
    if (aux_rel_is(node, OBJ) || aux_rel_is(node, COMP) || aux_rel_is(node, COMPCL))
      return c.reported_subject_first() ? M(2, 3, 7) : M(0, 2, 0);
    return M(0, 2, 0);
  }
  return M(0, 2, 0);
}

AuxMeaning aux_will_not_be(treenode *node) {
  Clause c(node);
  if (c.emphatic_negative()) return M(0, 2, 9);
  if (c.has(COMP) && c.first(SUBJ)) {
    if (c.P() == nullptr) return M(2, 3, 9);
    if (c.reported_subject_first()) return M(2, 3, 9);
    return M(0, 2, 7);
  }
  return M(0, 2, 7);
}

AuxMeaning aux_will_not_do(treenode *node) {
  Clause c(node);
  if (c.first(SUBJ) && !c.has_morphs()) {
    if (!c.stative() && !c.passive() && !c.in(9, kAuxParent)) {
      if (c.P() == nullptr) return M(2, 3, 9);
      if (aux_rel_is(node, OBJ) || aux_rel_is(node, COMP) || aux_rel_is(node, COMPCL))
        return c.reported_subject_first() ? M(2, 3, 9) : M(0, 2, 7);
      return M(0, 2, 7);
    }
    return M(0, 2, 7);
  }
  if (!c.first(SUBJ) && c.emphatic_negative()) return M(0, 2, 9);
  if (c.question() && c.second(SUBJ)) return c.first(OBJ) ? M(2, 3, 5) : M(2, 3, 8);
  return M(0, 2, 7);
}

AuxMeaning aux_will_not_have(treenode *node) {
  Clause c(node);
  if (c.emphatic_negative()) return M(0, 2, 10);
  return M(0, 2, 8);
}

AuxMeaning aux_would_be(treenode *node) {
  Clause c(node);
  if (!c.iftense(1) && !c.iftense(2)) {
    if (!c.in(6, MODS)) return M(0, 2, 0);
    if (c.has(COMP)) return M(3, 3, 2);
    return M(2, 3, 11);
  }
  if (c.question() && c.in(15, SUBJ)) return M(2, 3, 8);
  return M(0, 2, 0);
}

AuxMeaning aux_would_do(treenode *node) {
  Clause c(node);
  if (c.crel(2)) return M(2, 3, 6);
  if (c.second(SUBJ) && c.question()) {
    bool asked = c.quesflag(MODS) || c.quesflag(SUBJ) || c.quesflag(OBJ);
    if ((c.first(OBJ) || c.first(OBJ2)) && !asked) return M(2, 3, 5);
    return M(0, 2, 0);
  }
  if (!c.conditional()) {
    if (c.statement() && (c.in(6, MODS) || c.time())) return M(2, 3, 11);
    if (c.first(SUBJ) && c.statement() && !c.passive() && !c.stative()) return M(2, 3, 7);
    return M(0, 2, 0);
  }
  return M(0, 2, 0);
}

AuxMeaning aux_would_not_do(treenode *node) {
  Clause c(node);
  if (c.crel(2)) return M(2, 3, 12);
  if (!c.iftense(1) && !c.iftense(2)) {
    if (c.neg_front()) return M(0, 2, 7);
    if (!c.without() && !c.but_clause()) {
      if (c.first(SUBJ) && c.statement()) return M(2, 3, 9);
      if (!c.first(SUBJ) && !c.second(SUBJ)) return M(0, 2, 7);
      if (c.second(SUBJ) && c.question()) return c.first(OBJ) || c.first(OBJ2) ? M(2, 3, 5) : M(2, 3, 7);
    }
  }
  return M(0, 2, 7);
}

// ---- shall ----

AuxMeaning aux_shall_be(treenode *node) {
  Clause c(node);
  if (c.question()) return M(0, 0, 11);
  return M(0, 2, 0);
}

AuxMeaning aux_shall_do(treenode *node) {
  Clause c(node);
  if (!c.question()) return c.first(SUBJ) ? M(0, 2, 0) : M(1, 1, 6);
  if (c.first(SUBJ)) return !c.in(21) && !c.in(20) && !c.stative() ? M(1, 0, 3) : M(2, 3, 16);
  // "Shall you go?", "Shall it rain?": asks what will happen.
  if (c.second(SUBJ) || !c.human(SUBJ)) return M(0, 2, 0);
  return M(1, 0, 8);
}

AuxMeaning aux_shall_not_do(treenode *node) {
  Clause c(node);
  if (c.statement() && (c.second(SUBJ) || c.third(SUBJ))) return M(1, 1, 7);
  return M(0, 2, 7);
}

// ---- should ----

AuxMeaning aux_should_be(treenode *node) {
  Clause c(node);
  if (c.crel(2)) return M(3, 3, 0);
  if (c.in(12, kAuxParent)) return c.request_verb() ? M(1, 1, 0) : M(3, 3, 1);
  if (c.in(9, kAuxParent) || c.in(12, kAuxGrandparent) || c.in(9, kAuxGrandparent) || c.in(13, kAuxGrandparent) ||
      c.in(14, kAuxGrandparent) || aux_word_in_class(c.GP(), OCOMP, 13) || aux_word_in_class(c.GP(), OCOMP, 14))
    return M(3, 3, 1);
  if (c.ctype(2)) return M(0, 2, 0);
  if (aux_word_in_class(c.GP(), COMP, 14)) return M(3, 3, 1);
  if (c.second(SUBJ)) return M(1, 1, 0);
  return M(0, 2, 0);
}

AuxMeaning aux_should_do(treenode *node) {
  Clause c(node);
  if (c.first(SUBJ) && (c.in(5) || c.in(9))) return M(0, 0, 7);
  if (c.first(SUBJ) && c.named(MODS, "how")) return c.condctx() ? M(1, 1, 0) : M(2, 3, 18);
  if (c.first(SUBJ) && c.named(OBJ, "who") && aux_rel_efword(c.A(), OBJ, "but")) return M(2, 3, 18);
  if (c.crel(2)) return M(3, 3, 1);
  if ((c.iftense(1) || c.iftense(2) || c.neg_front() || c.without() || c.but_clause()) && c.crel(1)) return M(0, 2, 0);
  if (c.in(18) && (!c.has(OBJ) || !c.has(SUBJ))) return M(0, 2, 0);
  if (c.in(12, kAuxParent)) return c.request_verb() ? M(1, 1, 0) : M(3, 3, 1);
  if (c.report_chain()) return M(3, 3, 1);
  if (c.stative()) return M(0, 2, 0);
  if (c.in(7, MODS)) return M(1, 1, 5);
  if (c.progress() && !c.in(19)) return M(0, 2, 0);
  if (c.question() && c.in(15, SUBJ) && c.child_in(16)) return M(2, 3, 8);
  return M(1, 1, 0);
}

AuxMeaning aux_should_not_be(treenode *node) {
  Clause c(node);
  if (c.in(12, kAuxParent)) return c.request_verb() ? M(1, 1, 2) : M(3, 3, 0);
  if (c.report_chain()) return M(3, 3, 0);
  return M(0, 2, 7);
}

AuxMeaning aux_should_not_do(treenode *node) {
  Clause c(node);
  if (c.in(7, MODS)) return M(1, 1, 8);
  if ((c.iftense(1) || c.iftense(2) || c.iftense(3)) && c.crel(1)) return M(0, 2, 7);
  if (c.neg_front()) return M(0, 2, 7);
  if (c.in(12, kAuxParent)) return c.request_verb() ? M(1, 1, 2) : M(3, 3, 1);
  if (c.report_chain()) return M(3, 3, 1);
  if (c.progress() && !c.in(19)) return M(0, 2, 8);
  if (c.question() && c.in(15, SUBJ) && c.child_in(16)) return M(2, 3, 8);
  if (c.crel(2) && aux_has_feature(c.P(), HAVEAUX) == 1) return M(3, 3, 1);
  if (c.stative()) return M(0, 2, 7);
  return M(1, 1, 2);
}

// After "request", "suggest" or "insist" the should-have clause keeps its
// plain deontic reading (1,1,1); other verbs of class 12 report it (3,3,1).
AuxMeaning should_have_after_parent(const Clause &c) {
  if (c.in(12, kAuxParent)) return c.request_verb() ? M(1, 1, 1) : M(3, 3, 1);
  if (c.report_chain()) return M(3, 3, 1);
  return M(1, 1, 1);
}

AuxMeaning aux_should_have_been(treenode *node) {
  Clause c(node);
  if (c.ctype(2) || c.iftense(2) || c.neg_front()) return M(0, 2, 1);
  return should_have_after_parent(c);
}

AuxMeaning aux_should_have_done(treenode *node) {
  Clause c(node);
  if (c.iftense(2) || c.neg_front()) return M(0, 2, 1);
  return should_have_after_parent(c);
}

AuxMeaning aux_should_not_have_done(treenode *node) {
  Clause c(node);
  if (c.ctype(2) || c.iftense(2) || c.neg_front()) return M(0, 2, 8);
  return M(1, 1, 4);
}

// ---- may and might ----

AuxMeaning may_be_with(treenode *node, bool guessed) {
  Clause c(node);
  if (aux_rel_cat(node, SCOMP, NP) || c.named(SCOMP, "or")) return M(0, 0, 0);
  if (guessed) return M(0, 2, 0);
  if (c.concessive()) return M(0, 0, 7);
  return M(0, 0, 1);
}

AuxMeaning aux_may_be(treenode *node) { return may_be_with(node, aux_rel_name(node, kAuxParent, "guess")); }
AuxMeaning aux_might_be(treenode *node) { return may_be_with(node, aux_word_in_class(node, kAuxParent, 5)); }

AuxMeaning may_not_be_with(treenode *node, bool copula_row) {
  Clause c(node);
  if (aux_rel_cat(node, SCOMP, NP) || c.named(SCOMP, "or")) return M(0, 0, 4);
  if (c.in(5, kAuxParent)) return M(0, 2, 7);
  if (c.concessive()) return M(0, 0, 8);
  if (copula_row && copula(node)[0] != '\0') return M(0, 0, 12);
  return M(0, 0, 3);
}

AuxMeaning aux_may_not_be(treenode *node) { return may_not_be_with(node, true); }
AuxMeaning aux_might_not_be(treenode *node) { return may_not_be_with(node, false); }

AuxMeaning aux_may_do(treenode *node) {
  Clause c(node);
  if (c.S() == nullptr && gen_trace_on) std::fprintf(gen_trace_file(), "may do: the clause has no subject\n");
  if (c.in(5, kAuxParent) || c.in(6, MODS) || c.in(7, MODS)) return M(0, 2, 0);
  if (c.adj_clause()) return M(2, 3, 0);
  if (c.in(9, kAuxParent)) return M(3, 3, 0);
  if (c.progress()) return M(0, 0, 1);
  if (c.concessive_by_name()) return M(0, 0, 7);
  if (!c.first(SUBJ)) {
    if (c.statement()) {
      if (c.relctx()) return M(1, 0, 0);
      if (c.second(SUBJ)) {
        // "You may save the map as a file": a manual tells the reader what
        // can be done (저장할 수 있습니다); 저장해도 됩니다 grants a leave
        // nobody asked for. Elsewhere "You may go home now" is the leave
        // itself (이제 집에 가도 됩니다).
        if (!c.passive() && c.controlled_act())
          return c.has_morphs() ? M(0, 0, 1) : field_code == kFieldComputer ? M(2, 3, 0) : M(1, 0, 0);
        return M(0, 0, 0);
      }
      // "He may come": a guess about a third person, as with things.
      if (c.human(SUBJ)) return M(0, 0, 0);
      if (c.passive()) return c.in(21) && c.in(22) && c.in(23) && c.stative() ? M(0, 0, 0) : M(0, 0, 9);
      return M(0, 0, 0);
    }
    if (c.crel(4) && aux_rel_is(c.P(), ADJUNCT)) return M(2, 3, 14);
    return M(0, 0, 0);
  }
  if (c.statement()) {
    if (c.controlled_act()) return c.has_morphs() ? M(0, 0, 1) : M(2, 3, 0);
    return M(0, 0, 0);
  }
  if (!c.question()) return c.crel(2) ? M(1, 0, 0) : M(0, 0, 0);
  return c.permission_question();
}

AuxMeaning aux_might_do(treenode *node) {
  Clause c(node);
  if (c.in(5, kAuxParent) || c.in(6, MODS) || c.in(7, MODS)) return M(0, 2, 0);
  if (c.adj_clause()) return M(2, 3, 0);
  if (c.concessive_by_name()) return M(0, 0, 7);
  if (!c.first(SUBJ)) {
    if (c.statement()) {
      if (c.relctx()) return M(1, 0, 0);
      if (!c.second(SUBJ)) return M(0, 0, 1);
      // "You might want to check the log": what the reader could do, said
      // as a possibility (확인할 수도 있습니다), not as a leave.
      if (!c.passive() && c.controlled_act()) return M(0, 0, 6);
      return M(0, 0, 1);
    }
    if (c.human(SUBJ)) return c.crel(4) && aux_rel_is(c.P(), ADJUNCT) ? M(2, 3, 14) : M(0, 0, 0);
    return c.passive() && !c.in(21) ? M(0, 0, 9) : M(0, 0, 0);
  }
  if (c.statement()) return c.controlled_act() ? M(2, 3, 0) : M(0, 0, 0);
  if (!c.question()) return c.crel(2) ? M(1, 0, 0) : M(0, 0, 0);
  return c.permission_question();
}

AuxMeaning aux_may_not_do(treenode *node) {
  Clause c(node);
  if (c.concessive()) return M(0, 0, 8);
  if (c.adj_clause()) return M(2, 3, 15);
  // Only someone can be forbidden: "The program may not work correctly" is
  // a possibility of the negative (작동하지 않을 수도 있습니다), never a ban
  // on the program (작동하면 안 됩니다).
  if (c.statement() && c.thing_subject()) return M(0, 0, 4);
  if (c.statement() && !c.first(SUBJ) && !c.named(MODS, "so"))
    return !c.passive() && c.controlled_act() ? M(1, 1, 3) : M(0, 0, 4);
  if (c.human(SUBJ) && !c.first(SUBJ) && !c.second(SUBJ)) return !c.in(20) && !c.in(21) ? M(1, 1, 3) : M(0, 0, 4);
  if (!c.human(SUBJ) && c.passive() && !c.in(21)) return M(0, 0, 10);
  return M(0, 0, 4);
}

AuxMeaning aux_might_not_do(treenode *node) {
  Clause c(node);
  if (c.concessive()) return M(0, 0, 8);
  if (c.adj_clause()) return M(2, 3, 15);
  if (c.first(SUBJ) && c.statement()) return c.controlled_act() ? M(2, 3, 2) : M(0, 0, 4);
  if (c.human(SUBJ) && !c.first(SUBJ) && c.statement() && !c.named(MODS, "so"))
    return !c.passive() && c.controlled_act() ? M(1, 1, 3) : M(0, 0, 4);
  if (c.human(SUBJ) && !c.first(SUBJ) && !c.second(SUBJ)) return !c.in(20) && !c.in(21) ? M(1, 1, 3) : M(0, 0, 4);
  if (!c.human(SUBJ) && c.passive() && !c.in(21)) return M(0, 0, 10);
  return M(0, 0, 4);
}

// ---- must ----

// "You must be tired", "The cat must be hungry": a state of a living being
// that the speaker can only guess from outside (배고파야 하다 would order
// the cat to be hungry). Any other "must be" of a text lays down what is
// required (절대 경로여야 합니다); the conclusion 경로임에 틀림없다 reads as
// a guess. The adjective is the predicate itself once the copula is absorbed.
bool guessed_state(const Clause &c) {
  if (!(c.first(SUBJ) || c.second(SUBJ) || c.third(SUBJ) || c.human(SUBJ) || c.animate(SUBJ))) return false;
  for (const char *stem : kGuessedStates)
    if (equals_kword(kword(c.n), stem)) return true;
  return false;
}

AuxMeaning aux_must_be(treenode *node) {
  Clause c(node);
  return guessed_state(c) ? M(0, 1, 0) : M(1, 1, 0);
}

// Obligation (1) or conclusion (0). What a text says must be done is a
// requirement ("The password must contain a digit": 포함해야 합니다), with a
// stative or an event verb too; only an action seen going on ("He must be
// sleeping") or a belief put in the passive is concluded.
int must_do_modality(const Clause &c) {
  if (c.condctx() || c.relctx() || c.byuntil() || c.first(SUBJ) || (c.second(SUBJ) && c.in(5))) return 1;
  if (c.in(5) && c.passive()) return 0;
  if (!c.first(SUBJ) && !c.second(SUBJ) && c.progress() && !c.in(19)) return 0;
  return 1;
}

AuxMeaning aux_must_do(treenode *node) { return M(must_do_modality(Clause(node)), 1, 0); }

AuxMeaning aux_must_have(treenode *node) {
  Clause c(node);
  if (c.condctx()) return M(1, 1, 1);
  return M(0, 1, 1);
}

}  // namespace

const AuxHandlerRow aux_handlers[kAuxHandlerCount] = {
    // The handlers with one result.
    {"aux_can_have", nullptr, M(0, 0, 13)},              // 0
    {"aux_can_not_be", nullptr, M(0, 1, 2)},             // 1
    {"aux_can_not_have", nullptr, M(0, 1, 3)},           // 2
    {"aux_would_not_be", nullptr, M(0, 2, 7)},           // 3
    {"aux_would_have", nullptr, M(0, 2, 1)},             // 4
    {"aux_would_not_have", nullptr, M(0, 2, 8)},         // 5
    {"aux_should_not_have_been", nullptr, M(0, 2, 8)},   // 6
    {"aux_may_have", nullptr, M(0, 0, 2)},               // 7
    {"aux_may_not_have", nullptr, M(0, 0, 5)},           // 8
    {"aux_ought_to", nullptr, M(1, 1, 0)},               // 9
    {"aux_must_not", nullptr, M(1, 1, 2)},               // 10
    {"aux_ought_to_have", nullptr, M(1, 1, 1)},          // 11
    {"aux_must_not_have", nullptr, M(1, 1, 4)},          // 12
    {"aux_need", nullptr, M(1, 0, 4)},                   // 13
    {"aux_need_not", nullptr, M(1, 0, 5)},               // 14
    {"aux_need_have", nullptr, M(1, 0, 6)},              // 15
    {"aux_need_not_have", nullptr, M(1, 0, 7)},          // 16
    {"aux_dare", nullptr, M(3, 3, 0)},                   // 17
    // The handlers with decision lists.
    {"aux_can_be", aux_can_be, {}},                      // 18
    {"aux_can_do", aux_can_do, {}},                      // 19
    {"aux_can_not_do", aux_can_not_do, {}},              // 20
    {"aux_could_be", aux_could_be, {}},                  // 21
    {"aux_could_do", aux_could_do, {}},                  // 22
    {"aux_could_not_be", aux_could_not_be, {}},          // 23
    {"aux_could_not_do", aux_could_not_do, {}},          // 24
    {"aux_could_have", aux_could_have, {}},              // 25
    {"aux_could_not_have", aux_could_not_have, {}},      // 26
    {"aux_will_be", aux_will_be, {}},                    // 27
    {"aux_will_do", aux_will_do, {}},                    // 28
    {"aux_will_not_be", aux_will_not_be, {}},            // 29
    {"aux_will_not_do", aux_will_not_do, {}},            // 30
    {"aux_will_not_have", aux_will_not_have, {}},        // 31
    {"aux_would_be", aux_would_be, {}},                  // 32
    {"aux_would_do", aux_would_do, {}},                  // 33
    {"aux_would_not_do", aux_would_not_do, {}},          // 34
    {"aux_shall_be", aux_shall_be, {}},                  // 35
    {"aux_shall_do", aux_shall_do, {}},                  // 36
    {"aux_shall_not_do", aux_shall_not_do, {}},          // 37
    {"aux_should_be", aux_should_be, {}},                // 38
    {"aux_should_do", aux_should_do, {}},                // 39
    {"aux_should_not_be", aux_should_not_be, {}},        // 40
    {"aux_should_not_do", aux_should_not_do, {}},        // 41
    {"aux_should_have_been", aux_should_have_been, {}},  // 42
    {"aux_should_have_done", aux_should_have_done, {}},  // 43
    {"aux_should_not_have_done", aux_should_not_have_done, {}},  // 44
    {"aux_may_be", aux_may_be, {}},                      // 45
    {"aux_might_be", aux_might_be, {}},                  // 46
    {"aux_may_not_be", aux_may_not_be, {}},              // 47
    {"aux_might_not_be", aux_might_not_be, {}},          // 48
    {"aux_may_do", aux_may_do, {}},                      // 49
    {"aux_might_do", aux_might_do, {}},                  // 50
    {"aux_may_not_do", aux_may_not_do, {}},              // 51
    {"aux_might_not_do", aux_might_not_do, {}},          // 52
    {"aux_must_be", aux_must_be, {}},                    // 53
    {"aux_must_do", aux_must_do, {}},                    // 54
    {"aux_must_have", aux_must_have, {}},                // 55
};

const AuxPattern aux_patterns[kAuxPatternCount] = {
    {"can be", 18},  // 0
    {"can do", 19},  // 1
    {"can have been", 0},  // 2
    {"can have done", 0},  // 3
    {"can not be", 1},  // 4
    {"can not do", 20},  // 5
    {"can not have been", 2},  // 6
    {"can not have done", 2},  // 7
    {"could be", 21},  // 8
    {"could do", 22},  // 9
    {"could have been", 25},  // 10
    {"could have done", 25},  // 11
    {"could not be", 23},  // 12
    {"could not do", 24},  // 13
    {"could not have been", 26},  // 14
    {"could not have done", 26},  // 15
    {"dare be", 17},  // 16
    {"dare do", 17},  // 17
    {"dare not be", 17},  // 18
    {"dare not do", 17},  // 19
    {"may be", 45},  // 20
    {"may do", 49},  // 21
    {"may have been", 7},  // 22
    {"may have done", 7},  // 23
    {"may not be", 47},  // 24
    {"may not do", 51},  // 25
    {"may not have been", 8},  // 26
    {"may not have done", 8},  // 27
    {"might be", 46},  // 28
    {"might do", 50},  // 29
    {"might have been", 7},  // 30
    {"might have done", 7},  // 31
    {"might not be", 48},  // 32
    {"might not do", 52},  // 33
    {"might not have been", 8},  // 34
    {"might not have done", 8},  // 35
    {"must be", 53},  // 36
    {"must do", 54},  // 37
    {"must have been", 55},  // 38
    {"must have done", 55},  // 39
    {"must not be", 10},  // 40
    {"must not do", 10},  // 41
    {"must not have been", 12},  // 42
    {"must not have done", 12},  // 43
    {"need be", 13},  // 44
    {"need do", 13},  // 45
    {"need have been", 15},  // 46
    {"need have done", 15},  // 47
    {"need not be", 14},  // 48
    {"need not do", 14},  // 49
    {"need not have been", 16},  // 50
    {"need not have done", 16},  // 51
    {"ought not to be", 10},  // 52
    {"ought not to do", 10},  // 53
    {"ought not to have been", 12},  // 54
    {"ought not to have done", 12},  // 55
    {"ought to be", 9},  // 56
    {"ought to do", 9},  // 57
    {"ought to have been", 11},  // 58
    {"ought to have done", 11},  // 59
    {"shall be", 35},  // 60
    {"shall do", 36},  // 61
    {"shall have been", 4},  // 62
    {"shall have done", 4},  // 63
    {"shall not be", 3},  // 64
    {"shall not do", 37},  // 65
    {"shall not have been", 5},  // 66
    {"shall not have done", 5},  // 67
    {"should be", 38},  // 68
    {"should do", 39},  // 69
    {"should have been", 42},  // 70
    {"should have done", 43},  // 71
    {"should not be", 40},  // 72
    {"should not do", 41},  // 73
    {"should not have been", 6},  // 74
    {"should not have done", 44},  // 75
    {"will be", 27},  // 76
    {"will do", 28},  // 77
    {"will have been", 4},  // 78
    {"will have done", 4},  // 79
    {"will not be", 29},  // 80
    {"will not do", 30},  // 81
    {"will not have been", 31},  // 82
    {"will not have done", 31},  // 83
    {"would be", 32},  // 84
    {"would do", 33},  // 85
    {"would have been", 4},  // 86
    {"would have done", 4},  // 87
    {"would not be", 3},  // 88
    {"would not do", 34},  // 89
    {"would not have been", 5},  // 90
    {"would not have done", 5},  // 91
};

namespace {

// A guess of "may" or "might" over a denied "always" or "every" ("may not
// always work", "Not every file might be copied") is the possibility that
// the statement does not hold, said after the denial: 작동하는 것은 아닐 수
// 있다. Generation moves a guess ending in 을 there; the conjecture 을지도
// 모르 would stay before the 것 (작동할지도 모르는 것은 아니다: it is not
// that it may work), and the 을 것이 that "may always" takes says a
// prediction, not a possibility. Perfect forms take 었을 수 있, whose past
// stays with the denied verb (저장된 것은 아닐 수 있다).
bool denied_quantifier_guess(const char *key, treenode *node, AuxMeaning &meaning) {
  if (tree_feature(node, PARTNEG) != 1 || tree_feature(node, NEG) == 1) return false;
  const bool might = std::strncmp(key, "might ", 6) == 0;
  if (!might && std::strncmp(key, "may ", 4) != 0) return false;
  if (std::strstr(key, " have ") != nullptr)
    meaning = M(0, 0, 13);
  else
    meaning = might ? M(0, 0, 6) : M(0, 0, 0);
  return true;
}

// "You can also change it": Korean says the other thing that can be done
// with the 도 of the possibility (변경할 수도 있다); 또한 before the verb's
// phrases is a stiff echo of the English. A meaning rendered as the plain
// 을 수 있 takes the weak possibility's 을 수도 있, which is that Korean
// with 도, and the adverb goes unsaid.
AuxMeaning also_possible(treenode *node, AuxMeaning meaning) {
  treenode *also = nullptr;
  for (treenode *c = node->child; c != nullptr && also == nullptr; c = c->next)
    if (c != node && c->relation == MODS && c->POS == ADV && std::strcmp(c->name, "also") == 0 &&
        (c->child == nullptr || c->child == c))
      also = c;
  if (also == nullptr) return meaning;
  const char *rendering = aux_rendering(meaning), *plain = aux_rendering(M(0, 0, 0));
  if (rendering == nullptr || plain == nullptr || aux_rendering(M(0, 0, 6)) == nullptr ||
      std::strcmp(rendering, plain) != 0)
    return meaning;
  copy_field(kword(also), "_");
  return M(0, 0, 6);
}

}  // namespace

AuxMeaning aux_pattern_meaning(int index, treenode *node) {
  AuxMeaning guess;
  if (denied_quantifier_guess(aux_patterns[index].key, node, guess)) return guess;
  const AuxHandlerRow &h = aux_handlers[aux_patterns[index].handler];
  return also_possible(node, h.decide != nullptr ? h.decide(node) : h.fixed);
}

}  // namespace vorlam
