// The setup after the tree is built: Korean texts into the working form, the
// function words out of the target lists, the meta back-links, reported
// clauses, and the connective of coordinated predicates.
#include <cstring>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/clause_queries.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"
#include "engine/transfer/transfer_steps.h"

namespace vorlam {

namespace {

constexpr int kScratchSize = 256;  // a converted text: every field converted here is smaller

// The field converted from the letter code and trimmed at its end. The
// converter never works in place: the text goes through a scratch buffer.
template <std::size_t N> void convert_in_place(char (&field)[N]) {
  char scratch[kScratchSize];
  kcode_ns(field, scratch, sizeof scratch);
  trim_right(scratch);
  copy_field(field, scratch);
}

}  // namespace

void convert_node_texts(treenode *node) {
  for (MetaCell *m = node->meta; m != nullptr; m = m->next) convert_in_place(m->text);
  for (FwordCell *f = node->FWORD; f != nullptr; f = f->next) convert_in_place(f->text);
  convert_in_place(node->particle);
  if (!is_blank(node->complz)) {
    convert_in_place(node->complz);
    strip_fword_prefix(node->complz);
  }
}

void move_fword_texts(treenode *node) {
  if (node->EFWORD != nullptr) {
    copy_field(node->etext, node->EFWORD->text);
    node->EFWORD = nullptr;
  }
  FwordCell *f = node->FWORD;
  if (f == nullptr) return;
  node->FWORD = nullptr;
  // The post-parse step puts the ending of an object clause (the quotative
  // 다고 after say, think, tell) in front of the clause's own "that", which
  // no step translates: the ending stands for it, and the English word would
  // be printed as it is (다고 떠나that).
  if (f->next != nullptr && f->next->next == nullptr && std::strcmp(f->next->text, "that") == 0) f->next = nullptr;
  if (f->next != nullptr) {
    copy_cut_at_blank(node->prefword, f->text);
    copy_cut_at_blank(node->particle, f->next->text);
  } else {
    char word[kFwordTextSize];
    copy_field(word, f->text);
    if (match_category(node->POS, sym::VP)) strip_fword_prefix(word);
    else normalize_noun_particle(word);
    copy_cut_at_blank(node->particle, word);
  }
  if (node->particle[0] == '/') node->particle[0] = ' ';
}

void set_meta_back_links(treenode *node) {
  for (MetaCell *m = node->meta; m != nullptr; m = m->next)
    if (m->bound != nullptr) m->bound->metalink = m;
}

void mark_reported_clause(treenode *node) {
  if (node == nullptr) return;
  treenode *parent = node->parent;
  // The post-parse step gives a "that" clause of saying or thinking the bare
  // quotative (다고), which would stand straight after the stem without the
  // clause's tense or the copula's shape (떠나다고, 학생이다고): the clause
  // takes the full ending as one without a particle does.
  const bool bare_quotative = equals_kword(node->particle, kThatClauseQuote) != 0;
  // A clause of the way something is done is what is told, not words
  // reported (tell me how to do it: 그것을 하는 방법을 나에게 말하다).
  const bool way_clause = equals_kword(node->complz, kHowClause) != 0;
  if (!way_clause && node->relation == sym::OBJ && (node->POS == sym::VERB || node->POS == sym::ADJ) &&
      is_reporting_verb(parent) && has_subj_or_obj(node) && (node->particle[0] == '\0' || bare_quotative) &&
      find_child_relation(parent, sym::OCOMP) == nullptr && tree_feature(node, sym::QUESFLAG) != 1) {
    char quotative[64];
    kcode_ns(kQuotativeEnding, quotative);
    node->complz[0] = '\0';
    copy_field(node->particle, quotative);
    node->relation = sym::COMP;
  }
}

void fill_conj_meta(treenode *node) {
  if (node == nullptr || node->POS != sym::CONJ || node->child == nullptr || node->meta == nullptr) return;
  treenode *first = node->child;
  if (!match_category(first->POS, sym::VP) || first->relation != sym::CMODS) return;
  if (std::strcmp(node->meta->text, "_") != 0) return;
  char connective[64];
  kcode_ns(kPredicateConnective, connective);
  copy_field(node->meta->text, connective);
}

void setup_post_transfer(treenode *node) {
  if (node == nullptr) return;
  convert_node_texts(node);
  move_fword_texts(node);
  set_meta_back_links(node);
  mark_reported_clause(node);
  fill_conj_meta(node);
  for (treenode *c = node->child; c != nullptr; c = c->next)
    if (c != node) setup_post_transfer(c);
}

}  // namespace vorlam
