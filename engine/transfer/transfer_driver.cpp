// The transfer driver: the order of the steps, the current root while steps
// replace it, and the chain of finished sentence roots.
#include <cstdarg>
#include <cstdint>
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/fword_marking.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/kgen_dic.h"
#include "engine/transfer/shaping_steps.h"
#include "engine/transfer/transfer.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

UnitTreeCell *unit_tree_list = nullptr;
const UnitTreeCell *units_in_transfer = nullptr;
treenode *transfer_root = nullptr;
std::FILE *transfer_trace_file = nullptr;
std::FILE *transfer_step_file = nullptr;

// ---- traces ----

static std::FILE *trace_stream() { return transfer_trace_file != nullptr ? transfer_trace_file : stderr; }

void transfer_trace(const char *format, ...) {
  if (!transfer_trace_on) return;
  va_list args;
  va_start(args, format);
  std::vfprintf(trace_stream(), format, args);
  va_end(args);
}

void transfer_trace_tree(const treenode *node) {
  if (transfer_trace_on) print_treenode(trace_stream(), node);
}

int copy_cut_at_blank(char *dst, std::size_t size, const char *src) {
  if (size == 0) return 0;
  if (src == nullptr) src = "";
  std::size_t length = std::strlen(src);
  if (length < size) {
    std::memmove(dst, src, length + 1);
    return 1;
  }
  // A cut inside a word would spell another word: keep only whole words.
  std::size_t keep = 0;
  for (std::size_t i = size - 1; i > 0; --i)
    if (src[i] == ' ') {
      keep = i;
      break;
    }
  while (keep > 0 && src[keep - 1] == ' ') --keep;
  std::memmove(dst, src, keep);
  dst[keep] = '\0';
  transfer_trace("   text of %zu bytes cut to %zu for a field of %zu\n", length, keep, size);
  return 0;
}

// ---- mark_child ----

void rebind_metas_to_parent(treenode *node, treenode *group) {
  if (node == nullptr || group == nullptr) return;
  for (MetaCell *m = node->meta; m != nullptr; m = m->next)
    for (treenode *c = group->child; c != nullptr; c = c->next)
      if (m->bound == c) {
        m->bound = group;
        break;
      }
}

// The group node over a pending chain of several nodes.
static treenode *make_chain_group(treenode *node, treenode *first) {
  treenode *group = new_treenode();
  group->POS = sym::CONJ;
  group->CAT = first->CAT;
  group->DINDEX = -1;
  group->index = -1;
  group->parent = first->parent;
  group->meta = sent_new<MetaCell>();
  *group->meta = MetaCell{};
  copy_field(group->meta->text, "_");
  if (first->FWORD != nullptr) {
    group->FWORD = first->FWORD;
    first->FWORD = nullptr;
  }
  int relation = first->relation;
  for (treenode *c = first; c != nullptr;) {
    treenode *follower = c->next;
    c->next = nullptr;
    c->prev = nullptr;
    add_child(group, sym::CMODS, c);
    c = follower;
  }
  add_child(node, relation, group);
  rebind_metas_to_parent(node, group);
  return group;
}

void mark_child(treenode *node) {
  if (node == nullptr) return;
  for (TchildCell *cell = node->tchildren; cell != nullptr; cell = cell->next) {
    treenode *c = cell->node;
    if (c == nullptr || c == node) continue;  // a node never becomes its own child
    c->prev = nullptr;
    if (c->next == nullptr) {
      add_child(node, c->relation, c);
    } else {
      make_chain_group(node, c);
    }
  }
  node->tchildren = nullptr;
  for (treenode *c = node->child; c != nullptr; c = c->next) mark_child(c);
}

// ---- raising adverbial modifiers ----

// n ends with the literal (letter code), compared in the working form.
static int ends_with_stored(const char *text, const char *letters) {
  char working[64];
  kcode_ns(letters, working);
  return working[0] != '\0' && has_suffix(text, working) ? 1 : 0;
}

int is_adverbial_particle(const char *fword, const char *parent_fword, treenode *node) {
  if (ends_with_stored(fword, kAdverbialParticle1) || ends_with_stored(fword, kAdverbialParticle2) ||
      ends_with_stored(fword, kAdverbialParticle3) || ends_with_stored(fword, kAdverbialParticle4))
    return 1;
  if (ends_with_stored(fword, kAdverbialParticle5) || ends_with_stored(fword, kAdverbialParticle6))
    return ends_with_stored(parent_fword, kAdverbialParticle4) ? 0 : 1;
  if (node->POS == sym::ADV && node->relation == sym::MODS) return ends_with_stored(node->key, kAdverbialParticle7);
  return 0;
}

treenode *raise_adverbial_modifier(treenode *node) {
  treenode *parent = node->parent;
  if (parent == nullptr || (parent->POS != sym::NOUN && parent->POS != sym::VERB)) return node;
  if (node->relation == sym::CMODS || node->CAT == sym::NOCAT) return node;
  if (node->POS != sym::ADV && node->relation == sym::MODS &&
      (node->particle[0] == '\0' || std::strcmp(node->particle, "_") == 0))
    return node;
  if (!is_adverbial_particle(node->particle, parent->particle, node)) return node;
  treenode *predicate = get_main_predicate(node, 1);
  if (predicate == nullptr) return node;
  MOVE_CHILD(predicate, node->relation, node->relation, node);
  return predicate;
}

void raise_adverbial_modifiers(treenode *node) {
  if (node == nullptr) return;
  raise_adverbial_modifier(node);
  // A child that moved away leads on to its new siblings (and the children
  // that followed it here wait for the second pass).
  for (treenode *c = node->child; c != nullptr; c = c->next) {
    if (c == node) break;
    raise_adverbial_modifiers(c);
  }
}

// ---- the last walk ----

static int has_dummy_kword(const treenode *node) { return std::strcmp(node->key, "__") == 0 ? 1 : 0; }

void add_dummy_passive_subject(treenode *node) {
  if (node->POS != sym::VERB || tree_feature(node, sym::PASSIV) != 1) return;
  if (node->child == nullptr || find_child_relation(node, sym::SUBJ) != nullptr) return;
  treenode *subject = make_treenode("__", sym::SUBJ, sym::NOUN, sym::NP);
  add_child(node, sym::SUBJ, subject);
}

void drop_lone_dummy_subject(treenode *node) {
  if (node->POS != sym::VERB || tree_feature(node, sym::PASSIV) != 1 || node->child == nullptr) return;
  treenode *subject = find_child_relation(node, sym::SUBJ);
  if (subject != nullptr && has_dummy_kword(subject) && node->child->next == nullptr) delete_child(node, subject);
}

// A child that asks: "when", "what", "how" as a word of the clause.
static bool asks_by_word(const treenode *node) {
  for (const treenode *c = node->child; c != nullptr && c != node; c = c->next)
    if (tree_feature(c, sym::QUESFLAG) == 1) return true;
  return false;
}

// The reader asked what he will do (저장하시겠습니까?) goes unsaid, as a
// program's question leaves him; so in a question joined to one before it
// ("..., or do you want to discard them?"), which hangs under the joining
// root. Asked when, what or how he does, he goes too and his verb keeps the
// honorific (언제 필터를 사용하십니까?), but for the 하 of an obligation,
// which takes none (언제 다시 시작해야 합니까?); the clause keeps the mark
// of the reader left unsaid for the modal's reading.
static void drop_asked_reader(treenode *node) {
  const treenode *up = node->parent;
  if (up != nullptr && (up->parent != nullptr || up->POS != sym::CS)) return;
  if (node->relation != sym::QUES) return;
  const bool wish = tree_feature(node, sym::HONOR) == 1;
  if (!wish && !asks_by_word(node)) return;
  treenode *subject = find_child_relation(node, sym::SUBJ);
  if (!is_reader(subject) || std::strcmp(subject->name, "you") != 0) return;
  delete_child(node, subject);
  if (wish) return;
  set_tree_feature(node, sym::SECOND, 1);
  const bool obliged = tree_feature(node, sym::HAVE) == 1 || tree_feature(node, sym::NEED) == 1;
  if (!obliged || !equals_kword(kword(node), kObligationHa)) set_tree_feature(node, sym::HONOR, 1);
}

// The subject of the nearest clause above the node, or null when there is
// none, it is the reader left unsaid or the node is part of it ("the user
// of your document": no one else's document). The clauses above have had
// their turn in the walk.
static const treenode *subject_above(const treenode *node) {
  const treenode *below = node;
  for (treenode *up = node->parent; up != nullptr; below = up, up = up->parent) {
    if (reader_subject_unsaid(up)) return nullptr;
    const treenode *said = find_child_relation(up, sym::SUBJ);
    if (said == below) return nullptr;
    if (said != nullptr) return said;
  }
  return nullptr;
}

// Software text addresses the reader without naming him: "When you click
// the button" is 버튼을 클릭하면 and "your document" 문서, where 사용자가
// ... 클릭하시면 and 사용자의 문서 name a third person. A reader who is the
// subject of a statement's clause goes, and with him the honorific that
// his verb took; the clause keeps the mark reader_subject_unsaid reads.
// He stays where he is singled out (is_reader), where he is asked (the
// question's own step), in a passive, whose subject generation moves, and
// where another would read as the subject: in a relative clause on a
// person ("the user that you added") and under another person's clause
// ("I am glad that you came"); there he is named, as a user is. The owner
// "your" goes before a thing; before a person ("your colleagues"), in a
// list ("you and your team"), after "is" ("this is your password": whose
// is what is said) and under a person, the reader who stayed ("only you
// ... your notes") or another ("he deleted your file"), it says whose.
static void leave_reader_unsaid(treenode *node) {
  treenode *subject = find_child_relation(node, sym::SUBJ);
  const treenode *above = subject_above(node);
  const bool person_above = above != nullptr && tree_feature(above, sym::HUMAN) == 1;
  const bool plain_reader = is_reader(subject) && std::strcmp(subject->name, "you") == 0 && node->relation != sym::QUES;
  if (plain_reader && tree_feature(node, sym::PASSIV) != 1 && !person_above &&
      !(node->relation == sym::RELCL && node->parent != nullptr && tree_feature(node->parent, sym::HUMAN) == 1)) {
    delete_child(node, subject);
    set_tree_feature(node, sym::SECOND, 1);
  } else if (plain_reader) {
    // Named, he is the user spoken of, and his verb takes no honorific, as
    // that of any user (사용자가 초대한 사람, not 초대하신): generation
    // honours the English "you".
    copy_field(subject->name, "user");
  }
  // A passive's reader is still its object here, the subject generation
  // will make of him: named as a user too, his verb takes no honorific
  // (사용자가 요청되지 않도록, not 요청되지 않으시도록).
  treenode *undergoer = find_child_relation(node, sym::OBJ);
  if (tree_feature(node, sym::PASSIV) == 1 && (subject == nullptr || has_dummy_kword(subject)) &&
      is_reader(undergoer) && std::strcmp(undergoer->name, "you") == 0)
    copy_field(undergoer->name, "user");
  treenode *owner = find_child_relation(node, sym::POSS);
  if (is_reader(owner) && std::strcmp(owner->name, "your") == 0 && node->relation != sym::CMODS &&
      node->relation != sym::COMP && tree_feature(node, sym::HUMAN) != 1 && !person_above)
    delete_child(node, owner);
}

void finish_sentence_tree(treenode *node) {
  if (node == nullptr) return;
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "s1, node '%s' : %s=%d\n", node->name, symbol_name(sym::M_SUGST),
                 tree_feature(node, sym::M_SUGST) == 1 ? 1 : 0);
  strip_fword(node);
  ability_negation(node);
  held_object_place(node);
  set_plural_marking(node);
  add_dummy_passive_subject(node);
  drop_lone_dummy_subject(node);
  drop_asked_reader(node);
  leave_reader_unsaid(node);
  if (node == transfer_root && node->next != nullptr && !match_category(node->POS, sym::VP)) node->comma = 1;
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) finish_sentence_tree(c);
}

void reset_parent_links(treenode *node) {
  if (node == nullptr) return;
  for (treenode *c = node->child; c != nullptr; c = c->next) {
    if (c == node) continue;
    c->parent = node;
    reset_parent_links(c);
  }
}

// ---- the driver ----

// The step name and the tree after a traced step.
static void trace_step(const char *line) {
  if (!transfer_trace_on || line == nullptr) return;
  std::FILE *out = transfer_step_file != nullptr ? transfer_step_file : stdout;
  std::fputs(line, out);
  print_treenode(out, transfer_root);
}

const TransferStep transfer_steps[kTransferStepCount] = {
    {"mark_child", "*** mark_child\n", [] { mark_child(transfer_root); }},
    {"make_idm_structure", "*** make_idm_structure\n", [] { transfer_root = make_idm_structure(transfer_root); }},
    {"setup_post_transfer", "*** setup_post_transfer\n", [] { setup_post_transfer(transfer_root); }},
    {"transfer_complz", "*** transfer_complz\n", [] { transfer_root = transfer_complz(transfer_root); }},
    {"transfer_coord_structure", "*** transfer_coord_structure\n", [] { transfer_coord_structure(transfer_root); }},
    {"transfer_obj_ocomp_structure", "*** transfer_obj_ocomp_structure\n",
     [] { transfer_obj_ocomp_structure(transfer_root); }},
    {"factor_coordinated_predicates", nullptr, [] { factor_coordinated_predicates(transfer_root); }},
    {"raise_adverbial_modifiers", nullptr, [] { raise_adverbial_modifiers(transfer_root); }},
    {"transfer_copula_structure", "*** transfer_copula_structure\n",
     [] {
       transfer_copula_structure(transfer_root);
       spread_coordinated_complements(transfer_root);
     }},
    {"transfer_idiom_structure", "*** transfer_idiom_structure\n",
     [] { transfer_root = transfer_idiom_structure(transfer_root); }},
    {"transfer_idiom_structure", "*** transfer_idiom_structure\n",
     [] { transfer_root = transfer_idiom_structure(transfer_root); }},
    {"reset_parent_links", nullptr, [] { reset_parent_links(transfer_root); }},
    {"transfer_copula_negation", "*** transfer_copula_negation\n", [] { transfer_copula_negation(transfer_root); }},
    {"translate_determiner", "*** translate_determiner\n", [] { translate_determiner(transfer_root); }},
    {"transfer_number_exp", "*** transfer_number_exp\n",
     [] {
       transfer_number_exp(transfer_root);
       join_counted_numbers(transfer_root);
     }},
    {"transfer_anaphora", "*** transfer_anaphora\n", [] { transfer_anaphora(transfer_root); }},
    {"repair_multi_sentence", "*** repair_multi_sentence\n", [] { repair_multi_sentence(transfer_root); }},
    {"repair_illformed_structure", "*** repair_illformed_structure\nbefore test_and_set_complementizing\n",
     [] { repair_illformed_structure(transfer_root); }},
    {"test_and_set_complementizing", nullptr, [] { test_and_set_complementizing(transfer_root); }},
    {"transfer_complz", nullptr, [] { transfer_root = transfer_complz(transfer_root); }},
    {"raise_adverbial_modifiers", nullptr, [] { raise_adverbial_modifiers(transfer_root); }},
    {"reset_dict_cache", nullptr, [] { reset_dict_cache(); }},
    {"finish_sentence_tree", nullptr,
     [] {
       sentence_list = transfer_root;
       finish_sentence_tree(transfer_root);
     }},
};

void run_transfer_steps(int first, int last) {
  if (first < 1) first = 1;
  if (last > kTransferStepCount) last = kTransferStepCount;
  for (int k = first; k <= last; ++k) {
    transfer_steps[k - 1].run();
    trace_step(transfer_steps[k - 1].trace);
  }
}

namespace {

// Keeps units_in_transfer set for one run of transfer_sentences, cleared
// however the run ends (a step may raise an engine error).
struct UnitsInTransfer {
  UnitsInTransfer() { units_in_transfer = unit_tree_list; }
  ~UnitsInTransfer() { units_in_transfer = nullptr; }
};

}  // namespace

void transfer_sentences() {
  UnitsInTransfer units;
  treenode *head = nullptr, *last = nullptr;
  for (UnitTreeCell *cell = unit_tree_list; cell != nullptr; cell = cell->next) {
    if (cell->tree == nullptr) continue;
    transfer_root = cell->tree;
    while (transfer_root != nullptr) {
      run_transfer_steps(1, kTransferStepCount);
      treenode *done = transfer_root;
      if (head == nullptr) {
        head = done;
      } else if (last != done) {  // a step that handed back a finished root must not link it to itself
        done->prev = last;
        last->next = done;
      }
      last = done;
      transfer_root = done->next;
    }
  }
  sentence_list = head;
  if (!transfer_trace_on) return;
  std::FILE *out = trace_stream();
  std::fputs("######## final transfer structure ############\n", out);
  for (treenode *r = sentence_list; r != nullptr; r = r->next) {
    std::fprintf(out, "%lX\n", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(r->morphs[0])));
    print_treenode(out, r);
  }
}

}  // namespace vorlam
