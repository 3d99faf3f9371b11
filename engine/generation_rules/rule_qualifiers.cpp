// The qualifiers of the compiled rules: the variable cells, the derivations
// from the generation dictionaries, the frame test, the counts and sizes,
// and the interpreter of a rule's Ops line.
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/generation/constituent_order.h"
#include "engine/generation_rules/compiled_rules.h"
#include "engine/generation_rules/compiled_rules_internal.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/rpos.h"

namespace vorlam {

// Holds no text of its own: a cell points either into a field of a rule node or into derived_text,
// so writing through it changes that owner. A null text means the variable has not been bound
// since the last reset_rule_slots.
RuleVar rule_var[kRuleVarCells];
derived_word derived_result;

namespace {

// One buffer serves all derivations, so a derived word must be bound or copied before the next
// derivation overwrites it. A variable first bound by bind_lvar keeps pointing here and changes
// along with it.
char derived_text[kDerivedTextSize];  // the buffer of every derivation
int derived_rpos;                     // its word classes

// Also the name table of the parser: parse_var compares the words of an Ops line with these
// results, so a new variable needs a case here and an entry in the list there.
const char *var_name(int var) {
  switch (var) {
    case kVarA: return "a";
    case kVarN: return "n";
    case kVarV: return "v";
    case kVarV1: return "v1";
    case kVarU: return "u";
    case kVarW: return "w";
    default: return "?";
  }
}

// The working form of a literal of the table.
std::string working(const char *stored) {
  char converted[kRuleConvertSize];
  return convert_korean_code(converted, "-ns", stored);
}

// Starts a derivation: the buffer empty, the classes 0.
derived_word derived(const char *text, int classes) {
  // The text is copied in first, so callers may pass a temporary string. An empty text forces the
  // classes to 0, which lets callers signal "nothing derived" without clearing the classes
  // themselves.
  copy_field(derived_text, text);
  derived_rpos = text[0] ? classes : 0;
  derived_result = derived_word{derived_text, &derived_rpos, 0};
  return derived_result;
}

std::string rpos_text(int bits) {
  char buffer[kRposStringSize];
  return rpos_string(buffer, bits);
}

// The first derived morpheme of kind `kind` of the entry of `text` in
// category `category` whose own entry (looked up in `own_category`) passes
// `accept`; its form in `form`, its own entry's key and category.
template <class Accept>
int find_derived(const char *text, int category, int kind, int own_category, Accept accept, std::string &form,
                 std::string &own_key, int &own_category_found) {
  // The morphemes live in the per-sentence pool, so the list outlives a
  // cache entry reused by the lookups below.
  const MorphRec *m = GET_DIC_INFO(text, category, kDicModeDerived)->derived;
  // List order decides: the first morpheme that passes both tests wins. Each form is copied before
  // its lookup, and the key and category are copied out of the entry because a later lookup may
  // reuse it.
  for (; m != nullptr; m = m->next) {
    if (m->kind != kind) continue;
    std::string candidate = m->form;
    const KgenDicEntry *own = GET_DIC_INFO(candidate.c_str(), own_category, kDicModePresence);
    if (!accept(own)) continue;
    form = candidate;
    own_key = own->key;
    own_category_found = own->category;
    return 1;
  }
  return 0;
}

// The category of the source word serves as the lookup category, the morpheme kind and the
// category of the candidate's own entry, so the result stays in the word class it started from. An
// empty text gives an empty derivation, which bind_lvar then refuses.
derived_word find_marked_verb(const char *text, int classes, int feature, const char *what) {
  const std::string key = text;  // text may be the derived buffer itself
  if (key.empty()) return derived("", 0);
  int c = category_of_rpos(classes);
  std::string form, own_key;
  int own_category = 0;
  int found = find_derived(
      key.c_str(), c, c, c, [&](const KgenDicEntry *own) { return own->plus.test(feature - kIndicFirst) == 0; },
      form, own_key, own_category);
  derived_word r = derived(found ? form.c_str() : "", rpos_of_category(own_category));
  if (gen_trace_on) {
    if (found)
      std::fprintf(gen_trace_file(), "find %s verb of '%s'! [%s/%s]\n", what, trace_text(key.c_str()).c_str(),
                   trace_text(derived_text).c_str(), rpos_text(derived_rpos).c_str());
    else
      std::fprintf(gen_trace_file(), "cannot find %s verb of '%s'!\n", what, trace_text(key.c_str()).c_str());
  }
  return r;
}

// ---- the Ops line ----

enum OpCode { kOpAlways, kOpLex, kOpFw, kOpCopyFw, kOpPassFw, kOpErgative, kOpCausative, kOpPredicate, kOpAdverb,
               kOpSadv, kOpFixedVerb, kOpFrame, kOpOnce, kOpSize };

// For lex, fw and the derivations, a is the variable being bound and b its source (a slot or a
// variable). For passfw, a is the slot read and b the slot written; frame has its slot in a and
// its variable in b; size keeps its threshold in b. Only lex and fw use c, the tree.
struct Op {
  OpCode code;
  int a = 0, b = 0, c = 0;  // variables, slots, tree or threshold, by operation
};

// Ends the program at startup level with the line of the rule file. Being noreturn, it lets
// parse_var and parse_slot end in a call to it without a return value.
[[noreturn]] void ops_fault(int line, const std::string &why) {
  fail_startup(1, "rules.txt:" + std::to_string(line) + ": " + why + "\n");
}

int parse_var(const std::string &s, int line) {
  const int vars[] = {kVarA, kVarN, kVarV, kVarV1, kVarU, kVarW};
  for (int v : vars)
    if (s == var_name(v)) return v;
  ops_fault(line, "unknown variable \"" + s + "\"");
}

int parse_slot(const std::string &s, int line) {
  int n = s.size() > 1 ? std::atoi(s.c_str() + 1) : -1;
  // Printing the number back and comparing catches what atoi lets through: "X07" reads as 7 but
  // prints as "7", and "X3b" reads as 3, so both are refused.
  if (s.size() < 2 || std::to_string(n) != s.substr(1)) ops_fault(line, "unknown slot \"" + s + "\"");
  if (s[0] == 'X' && n <= 15) return RV_X0 + n;
  if (s[0] == 'S' && n <= 4) return RV_S0 + n;
  ops_fault(line, "unknown slot \"" + s + "\"");
}

// Splits at a semicolon followed by one blank, then at single blanks. "lex a X3 0; once X3" gives
// a four-word and a two-word operation. The operand checks happen here, so run_op can use the
// fields without testing their form again.
std::vector<Op> parse_ops(const RuleBlock &b) {
  std::vector<Op> ops;
  std::size_t from = 0;
  for (;;) {
    std::size_t sep = b.ops.find("; ", from);
    std::string text = b.ops.substr(from, sep == std::string::npos ? std::string::npos : sep - from);
    std::vector<std::string> w;
    // The bound is inclusive so that an empty text still yields one empty word and w[0] exists; a
    // trailing "; " thus ends as an unknown operation. Two blanks in a row also make an empty
    // word, which upsets the word count.
    for (std::size_t at = 0; at <= text.size();) {
      std::size_t blank = text.find(' ', at);
      if (blank == std::string::npos) blank = text.size();
      w.push_back(text.substr(at, blank - at));
      at = blank + 1;
    }
    const std::string &name = w[0];
    // The count includes the operation name, so want(4) means three operands; the message
    // subtracts the name again.
    auto want = [&](std::size_t words) {
      if (w.size() != words) ops_fault(b.ops_line, "\"" + text + "\" takes " + std::to_string(words - 1) + " words");
    };
    Op op{kOpAlways};
    if (name == "always") {
      want(1);
    } else if (name == "lex" || name == "fw") {
      want(4);
      if (w[3] != "0" && w[3] != "1") ops_fault(b.ops_line, "a tree is 0 or 1");
      op = Op{name == "lex" ? kOpLex : kOpFw, parse_var(w[1], b.ops_line), parse_slot(w[2], b.ops_line), w[3][0] - '0'};
    } else if (name == "copyfw" || name == "once") {
      want(2);
      op = Op{name == "copyfw" ? kOpCopyFw : kOpOnce, parse_slot(w[1], b.ops_line)};
    } else if (name == "passfw") {
      want(3);
      op = Op{kOpPassFw, parse_slot(w[1], b.ops_line), parse_slot(w[2], b.ops_line)};
    } else if (name == "frame") {
      want(3);
      op = Op{kOpFrame, parse_slot(w[1], b.ops_line), parse_var(w[2], b.ops_line)};
    } else if (name == "size") {
      want(3);
      int n = std::atoi(w[2].c_str());
      // The size must be at least 1, so a slot without a bound node, whose size counts as 0, can
      // never pass the test.
      if (n <= 0 || std::to_string(n) != w[2]) ops_fault(b.ops_line, "a size is a positive number");
      op = Op{kOpSize, parse_slot(w[1], b.ops_line), n};
    } else {
      const std::pair<const char *, OpCode> derivations[] = {{"ergative", kOpErgative}, {"causative", kOpCausative},
                                                             {"predicate", kOpPredicate}, {"adverb", kOpAdverb},
                                                             {"sadv", kOpSadv}, {"fixedverb", kOpFixedVerb}};
      bool known = false;
      for (const auto &d : derivations)
        if (name == d.first) {
          want(3);
          op = Op{d.second, parse_var(w[1], b.ops_line), parse_var(w[2], b.ops_line)};
          known = true;
        }
      if (!known) ops_fault(b.ops_line, "unknown operation \"" + name + "\"");
    }
    ops.push_back(op);
    if (sep == std::string::npos) break;
    from = sep + 2;
  }
  return ops;
}

// The first call parses the Ops lines of all rules, not just rule n, so an error in any of them
// stops the program then. The index is not checked here; run_qualifier asserts its range.
const std::vector<Op> &rule_ops(int n) {
  static std::vector<std::vector<Op>> all;
  if (all.empty())
    for (const RuleBlock &b : rule_blocks()) all.push_back(parse_ops(b));
  return all[n];
}

// An unbound variable reads as an empty word of class 0. The derivations turn that into an empty
// result, so an operation on an unbound source fails its rule instead of following a null pointer.
const char *var_text(int var) { return rule_var[var].text != nullptr ? rule_var[var].text : ""; }
int var_classes(int var) { return rule_var[var].rpos != nullptr ? *rule_var[var].rpos : 0; }

// One operation; 0 when it fails the rule.
int run_op(const Op &op) {
  // A slot that another rule's builder left empty has no node to work on.
  auto slot = [](int s) { return rv_slots[s]; };
  switch (op.code) {
    case kOpAlways: return 1;
    case kOpLex:
    case kOpFw:
      if (slot(op.b) == nullptr) return 0;
      return bind_rule_var(op.a, slot(op.b), op.c, op.code == kOpFw ? 1 : 0);
    case kOpCopyFw:
      if (slot(op.a) == nullptr) return 0;
      copy_field(slot(op.a)->fw[1], slot(op.a)->fw[0]);
      return 1;
    case kOpPassFw:
      if (slot(op.a) == nullptr || slot(op.b) == nullptr) return 0;
      copy_field(slot(op.b)->fw[1], slot(op.a)->fw[0]);
      slot(op.b)->rel[1] = slot(op.a)->rel[1];
      return 1;
    case kOpErgative: return bind_lvar(op.a, find_ergative_verb(var_text(op.b), var_classes(op.b)));
    case kOpCausative: return bind_lvar(op.a, find_causative_verb(var_text(op.b), var_classes(op.b)));
    case kOpPredicate: return bind_lvar(op.a, derive_predicate(var_text(op.b), var_classes(op.b)));
    case kOpAdverb: return bind_lvar(op.a, derive_adverb(var_text(op.b), var_classes(op.b)));
    case kOpSadv: return bind_lvar(op.a, derive_sadv_adverb(var_text(op.b), var_classes(op.b)));
    // Two derivations in a row through the same buffer: predicate.text is derived_text itself,
    // which works because derive_fixed_verb finishes comparing it before it stores its own result.
    case kOpFixedVerb: {
      derived_word predicate = derive_predicate(var_text(op.b), var_classes(op.b));
      return bind_lvar(op.a, derive_fixed_verb(predicate.text));
    }
    case kOpFrame:
      if (slot(op.a) == nullptr) return 0;
      return frame_test_any(make_rule_frame(slot(op.a)), dic_frames(var_text(op.b), var_classes(op.b)));
    // A count of 0 passes as well as 1: the count walks tree 0 from the root slot, so a node found
    // only in tree 1, or an empty root slot, does not fail the rule.
    case kOpOnce: return slot(op.a) != nullptr && rnode_occurrences(slot(op.a)) < 2 ? 1 : 0;
    case kOpSize: return slot(op.a) != nullptr && bound_subtree_size(slot(op.a)) >= op.b ? 1 : 0;
  }
  return 0;
}

}  // namespace

// Has to come before the slots of the next rule are filled. A variable left bound would make
// bind_rule_var copy the previous rule's word into the new node instead of adopting the node's own
// field.
void reset_rule_slots() {
  for (rnode *&slot : rv_slots) slot = nullptr;
  for (RuleVar &var : rule_var) var = RuleVar{};
  derived_text[0] = 0;
  derived_rpos = 0;
  derived_result = derived_word{derived_text, &derived_rpos, 0};
}

// The first binding makes the variable point at the node's field; later ones write the variable's
// word into the field they name. With "lex v X0 0; lex v S1 1", v first adopts the lex[0] of X0,
// then that word and its classes are copied to the lex[1] of S1. A word that does not fit returns
// 0 before anything is written.
int bind_rule_var(int var, rnode *x, int tree, int fw) {
  assert(var >= 0 && var < kRuleVarCells && x != nullptr && (tree == 0 || tree == 1));
  RuleVar &v = rule_var[var];
  char *field = fw ? x->fw[tree] : x->lex[tree];
  std::size_t size = fw ? sizeof x->fw[tree] : sizeof x->lex[tree];
  int *number = fw ? &x->rel[tree] : &x->rpos[tree];
  int *&cell = fw ? v.rel : v.rpos;
  if (v.text == nullptr) {
    v.text = field;
    v.size = size;
  } else if (v.text != field) {
    if (std::strlen(v.text) >= size) return 0;  // a cut word would be no word
    copy_field(field, size, v.text);
  }
  // Text and number are bound separately. A variable may have text but no number of this sort, for
  // instance after an fw binding is followed by a lex one; it then adopts the node's number rather
  // than overwriting it.
  if (cell == nullptr) cell = number;
  else *number = *cell;
  if (!fw && gen_trace_on)
    std::fprintf(gen_trace_file(), "var. '%s' -> '%s'(%s) of rnode '%s'.", var_name(var),
                 trace_text(x->lex[tree]).c_str(), rpos_text(x->rpos[tree]).c_str(), rnode_slot_name(x->id));
  return 1;
}

// Works in either order with bind_rule_var. If the variable already points at a node field, the
// derived word is written straight into that node; if not, the variable points at the derived
// buffer and a later lex operation copies the word to the node. An empty derivation returns 0 and
// fails the rule.
int bind_lvar(int d, derived_word r) {
  assert(d >= 0 && d < kRuleVarCells);
  if (r.text == nullptr || r.text[0] == 0) return 0;
  RuleVar &v = rule_var[d];
  if (v.text == nullptr) {
    v = RuleVar{r.text, r.rpos, nullptr, sizeof derived_text};
    return 1;
  }
  // A derived word longer than the field it goes to would stand there cut,
  // a word that is no word: the rule does not apply.
  if (std::strlen(r.text) >= v.size) return 0;
  // The variable may already point at the derived buffer, where the new word stands already, so
  // copying the buffer onto itself is skipped.
  if (v.text != r.text) copy_field(v.text, v.size, r.text);
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "bind_lvar: copy '%s'(%s).\n", trace_text(r.text).c_str(),
                 rpos_text(*r.rpos).c_str());
  // A variable bound so far only through a function word has no class cell; the derived classes
  // are then dropped.
  if (v.rpos != nullptr) *v.rpos = *r.rpos;
  return 1;
}

derived_word derive_adverb(const char *text, int classes) {
  const std::string key = text;
  if (key.empty()) return derived("", 0);
  const MorphRec *m = GET_DIC_INFO(key.c_str(), category_of_rpos(classes), kDicModeDerived)->derived;
  for (; m != nullptr; m = m->next)
    if (m->kind == sym::ADV) return derived(m->form, RPOS_ADV);
  return derived("", 0);
}

// Returns the key and category of the adverb's own entry, not the form listed under the source
// word, unlike find_marked_verb, which returns the form.
derived_word derive_sadv_adverb(const char *text, int classes) {
  const std::string key = text;
  if (key.empty()) return derived("", 0);
  std::string form, own_key;
  int own_category = 0;
  if (find_derived(
          key.c_str(), category_of_rpos(classes), sym::ADV, sym::ADV,
          [](const KgenDicEntry *own) { return own->plus.test(sym::SADV - kIndicFirst) != 0; }, form, own_key,
          own_category))
    return derived(own_key.c_str(), rpos_of_category(own_category));
  return derived("", 0);
}

derived_word find_ergative_verb(const char *text, int classes) {
  return find_marked_verb(text, classes, sym::ERGATIVE, "ergative");
}

derived_word find_causative_verb(const char *text, int classes) {
  return find_marked_verb(text, classes, sym::CAUSATIVE, "causative");
}

// Tries the derivations listed in the dictionary first, taking the first verb or adjective. Only
// when there is none does it strip a noun suffix and look up the rest, as a verb before an
// adjective.
derived_word derive_predicate(const char *text, int classes) {
  const std::string key = text;
  if (key.empty()) return derived("", 0);
  const MorphRec *m = GET_DIC_INFO(key.c_str(), category_of_rpos(classes), kDicModeDerived)->derived;
  for (; m != nullptr; m = m->next)
    if (m->kind == sym::VERB || m->kind == sym::ADJ) return derived(m->form, rpos_of_category(m->kind));
  // The exclusion guards only the suffix stripping below; an excluded noun with a listed predicate
  // has already returned it.
  if (is_excluded_noun(key.c_str())) return derived("", 0);
  const std::string suffixes[] = {working(kRuleNounSuffix1), working(kRuleNounSuffix2)};
  for (const std::string &suffix : suffixes) {
    // The noun must be longer than the suffix, so a noun that is nothing but the suffix never
    // leaves an empty stem to look up.
    if (suffix.empty() || key.size() <= suffix.size() ||
        key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    const std::string rest = key.substr(0, key.size() - suffix.size());
    if (GET_DIC_INFO(rest.c_str(), sym::VERB, kDicModeDerived)->found) return derived(rest.c_str(), RPOS_VERB);
    if (GET_DIC_INFO(rest.c_str(), sym::ADJ, kDicModeDerived)->found) return derived(rest.c_str(), RPOS_ADJ);
    break;  // only the first suffix that ends the noun is tried
  }
  return derived("", 0);
}

int is_excluded_noun(const char *text) {
  const char *const nouns[] = {kRuleExcludedNoun1, kRuleExcludedNoun2, kRuleExcludedNoun3, kRuleExcludedNoun4,
                               kRuleExcludedNoun5, kRuleExcludedNoun6, kRuleExcludedNoun7, kRuleExcludedNoun8,
                               kRuleExcludedNoun9, kRuleExcludedNoun10, kRuleExcludedNoun11};
  for (const char *noun : nouns)
    if (working(noun) == text) return 1;
  return 0;
}

derived_word derive_fixed_verb(const char *text) {
  if (text != nullptr && text[0] != 0 && working(kRuleFixedVerbFrom) == text)
    return derived(working(kRuleFixedVerbTo).c_str(), RPOS_VERB);
  return derived("", 0);
}

DicFrame *dic_frames(const char *text, int classes) {
  return GET_DIC_INFO(text, category_of_rpos(classes), kDicModeFrames)->frames;
}

// Builds the frame from the children in tree 1, in their order, leaving out flagged ones. The
// elements come from the sentence pool, so they are not freed one by one and must not be kept
// beyond the sentence.
FrameElement *make_rule_frame(const rnode *x) {
  FrameElement *head = nullptr, *tail = nullptr;
  for (const rnode *c = x->child[1]; c != nullptr; c = c->next[1]) {
    if (c->flag) continue;
    auto *e = static_cast<FrameElement *>(sent_alloc(sizeof(FrameElement)));
    e->rpos = c->rpos[1];
    // The build refuses a result function word longer than this field.
    copy_field(e->fword, c->fw[1]);
    e->node = c->bound;
    (tail != nullptr ? tail->next : head) = e;
    tail = e;
  }
  return head;
}

// Not a pure test: the features of the word's dictionary entry are written into the tree node and
// stay there even when the result is 0, so later tests of the same node see them.
int frame_element_test(FrameElement *e, FrameElement *d) {
  if (e == nullptr || d == nullptr || rpos_match(d->rpos, category_of_rpos(e->rpos)) == -1 || e->node == nullptr)
    return 0;
  treenode *t = e->node;
  const KgenDicEntry *entry = GET_DIC_INFO(kword(t), t->POS, kDicModePresence);
  // The entry overrides the node only for features it marks itself. A node with '-' whose entry
  // has '+' becomes '+'; a feature the entry leaves unmarked keeps the node's value.
  for (int code = kIndicFirst; code <= kKgenFeatureLast; ++code) {
    int i = code - kIndicFirst;
    if (entry->plus.test(i)) t->plus.set(i, true), t->minus.set(i, false);
    else if (entry->minus.test(i)) t->minus.set(i, true), t->plus.set(i, false);
  }
  // A feature in both sets of a node reads as '+'.
  for (int code = kIndicFirst; code <= kKgenFeatureLast; ++code) {
    int i = code - kIndicFirst;
    // Only a contradiction fails. If the frame asks for '+' and the node has neither sign, the
    // element passes; it fails when the node has '-' alone.
    if (d->plus.test(i) && t->minus.test(i) && !t->plus.test(i)) return 0;
    if (d->minus.test(i) && t->plus.test(i)) return 0;
  }
  return unify_string(e->fword, d->fword) != nullptr ? 1 : 0;
}

// One pass without backtracking; both lists must be used up. Rule elements A B match A, optional
// X, B, since X is skipped. A single A fails against optional A, A: the optional one takes it and
// the required one finds nothing. Two empty frames match.
int frame_test(FrameElement *rule_frame, FrameElement *dic_frame) {
  FrameElement *cursor = rule_frame, *d = dic_frame;
  for (; d != nullptr; d = d->next) {
    if (frame_element_test(cursor, d)) cursor = cursor->next;
    else if (!d->optional) break;
  }
  int result = cursor == nullptr && d == nullptr ? 1 : 0;
  if (gen_trace_on) {
    std::fputs(" rule frame = ", gen_trace_file());
    print_frame(gen_trace_file(), rule_frame);
    std::fputs("\n dic frame = ", gen_trace_file());
    print_frame(gen_trace_file(), dic_frame);
    std::fprintf(gen_trace_file(), "frame test: %d\n", result);
  }
  return result;
}

// Returns at the first frame that matches, so the order of the frames affects only which node
// features get written. A word without frames gives 0 and fails the rule.
int frame_test_any(FrameElement *rule_frame, DicFrame *frames) {
  for (DicFrame *f = frames; f != nullptr; f = f->next)
    if (frame_test(rule_frame, f->elements)) return 1;
  return 0;
}

// Counts x itself, then goes down through the children of tree 0 only.
int count_rnode_id(const rnode *x, int id) {
  if (x == nullptr) return 0;
  int count = x->id == id ? 1 : 0;
  for (const rnode *c = x->child[0]; c != nullptr; c = c->next[0]) count += count_rnode_id(c, id);
  return count;
}

int rnode_occurrences(const rnode *x) { return count_rnode_id(rv_slots[RV_ROOT], x->id); }

int bound_subtree_size(const rnode *x) { return x->bound != nullptr ? subtree_size(x->bound) : 0; }

// Runs the operations in the order of the Ops line and stops at the first failure. Nothing is
// rolled back: words already copied into nodes and variables already bound stay so after a 0. A
// source variable must therefore be bound by an earlier operation than the one that reads it.
int run_qualifier(int n) {
  assert(n >= 0 && n < kRuleCount);
  if (gen_trace_on) std::fprintf(gen_trace_file(), "\nstart of qualifier %d..\n", n);
  for (const Op &op : rule_ops(n))
    if (!run_op(op)) return 0;
  return 1;
}

}  // namespace vorlam
