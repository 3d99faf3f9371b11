/*
 * Adjusts the Korean function-word marking on transfer tree nodes and reads grammatical relations
 * from it. One function strips prefixes from a predicate's endings and prepares its Korean word,
 * another settles the plural feature of nouns and pronouns, and both change the node in place. The
 * relation mapping touches no node and works from its arguments alone.
 */
#include "engine/transfer/fword_marking.h"

#include <cstdio>
#include <cstring>

#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/morph_strings.h"

namespace vorlam {

using namespace sym;

// strip_fword copies name into an empty Korean word, so widening name alone must stop the build.
static_assert(sizeof(treenode::name) <= sizeof(treenode::key), "an English head word fits the Korean word");

namespace {

int is_complement_relation(int relation) { return is_one_of_codes(relation, COMP, SCOMP, OCOMP); }

}  // namespace

void strip_fword(treenode *node) {
  // A node with a copula is handled whatever its part of speech; without one it must match VP.
  if (copula(node)[0] == '\0' && !match_category(pos(node), VP)) return;
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "before strip, the fword of node '%s' -> '%s'\n", node->name,
                 trace_text(fword(node)).c_str());
  strip_fword_prefix(fword(node));
  for (MorphRec *m = morphs(node); m != nullptr; m = m->next)
    if (m->kind == FE) strip_fword_prefix(m->form);
  if (gen_trace_on)
    std::fprintf(gen_trace_file(), "after strip, the fword of node '%s' -> '%s'\n", node->name,
                 trace_text(fword(node)).c_str());
  // The fallback must come before adjust_predicate, which then works on the English head word.
  if (kword(node)[0] == '\0') copy_field(kword(node), node->name);  // both fields hold 31 bytes
  if (std::strcmp(kword(node), "_") != 0) adjust_predicate(kword(node), pos(node));
}

void set_plural_marking(treenode *node) {
  if (!is_one_of_codes(pos(node), NOUN, PRON)) return;
  bool marked = tree_feature(node, PLUR) == 1 && tree_feature(node, SINGULAR) != 1 && tree_feature(node, DEF) == 1 &&
                tree_feature(node, TIME) != 1 && tree_feature(node, UNIT) != 1 &&
                std::strcmp(node->name, "suburb") != 0 && !ends_with_kword(kword(node), kPluralStop);
  // Writing 2 keeps repeat calls stable: the PLUR == 1 test then fails again.
  set_tree_feature(node, PLUR, marked ? 1 : 2);
}

// Tests run in order and the first match wins; an unmatched fword returns the incoming relation.
int relation_from_particle(int pos, int relation, const char *fword) {
  if (relation == CMODS) return CMODS;
  if (pos == ADV) return MODS;
  if (std::strcmp(fword, "_") == 0) return relation;
  // Without this early return, the table below would turn COMP with kAdjunctParticle1 into
  // ADJUNCT.
  if (is_complement_relation(relation) && equals_kword(fword, kAdjunctParticle1)) return relation;
  if (pos == ADJ && equals_kword(fword, kCompAdjEnding)) return COMP;
  if (relation != ADJUNCT && equals_kword(fword, kObj2Particle)) return OBJ2;
  if (equals_kword(fword, kRelEnding)) return RELCL;
  if (!is_complement_relation(relation) && equals_kword(fword, kSubjParticle)) return SUBJ;
  struct Row {
    const char *stored;
    int relation;
  };
  static constexpr Row rows[] = {
      {kExclEnding, EXCL},         {kCompEnding, COMP},          {kObjParticle, OBJ},
      {kAdjunctParticle1, ADJUNCT}, {kAdjunctParticle2, ADJUNCT}, {kAdvclEnding1, ADVCL},
      {kDeclEnding, DECL},         {kQuesEnding, QUES},          {kImprEnding, IMPR},
  };
  for (const Row &row : rows)
    if (equals_kword(fword, row.stored)) return row.relation;
  // An incoming OBJ2 is not turned into ADJUNCT by this particle.
  if (relation != OBJ2 && equals_kword(fword, kAdjunctParticle3)) return ADJUNCT;
  if (equals_kword(fword, kAdjunctParticle4)) return ADJUNCT;
  if (is_one_of_kwords(fword, kAdvclEnding2, kAdvclEnding3, kAdvclEnding4)) return ADVCL;
  return relation;
}

}  // namespace vorlam
