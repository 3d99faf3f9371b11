// The units command.
#include "tools/vorlam/units_command.h"

#include "engine/core/core.h"
#include "engine/core/korean_code.h"
#include "engine/core/text.h"
#include "engine/driver/driver.h"
#include "engine/grammar/segments.h"
#include "engine/grammar/units.h"
#include "engine/lexicon/lexicon.h"
#include "tools/vorlam/parse_command.h"

namespace vorlam_cli {

using namespace vorlam;

namespace {

// The text is only a label for the output. print_links writes the number beside it, so different
// codes that fall to "none" can still be told apart.
const char *join_action(int code) {
  switch (code) {
    case 1: return "new clause with a pronoun subject";
    case 2: return "wh clause";
    case 3: return "copula clause";
    case 5: return "adjunct clause";
    case 6: return "clause joined by and";
    case 9: return "quoted object";
    case kLinkObjectItem: return "next item of the object";
    default: return "none";
  }
}

// Prints a whole chain at one depth and recurses for the children. The indent is 2 * depth + 2
// columns: 2 for a root, 6 for a grandchild.
void print_unit(std::FILE *out, const ParseNode *node, int depth) {
  // A node whose next is itself ends the chain; without this test the loop would never stop. Such
  // a node still gets the "(chained)" line below, since its next is not null.
  for (const ParseNode *m = node; m != nullptr; m = m->next == m ? nullptr : m->next) {
    std::fprintf(out, "%*s%s%s %s %s @%d %s\n", 2 * depth + 2, "", is_made_node(m) ? "*" : "",
                 symbol_name(m->CAT), symbol_name(m->POS), symbol_name(m->FUNC), m->DINDEX,
                 ksc_to_utf8(m->EPRED).c_str());
    for (const AttrsCell *c = m->ATTRS; c != nullptr; c = c->next) print_unit(out, c->child, depth + 1);
    if (m->next != nullptr) std::fprintf(out, "%*s(chained)\n", 2 * depth + 2, "");
  }
}

// The link code of every chained node of the tree, as the joins would see it.
void print_links(std::FILE *out, ParseNode *node, int depth) {
  // The root is depth 0, so levels 0 to 200 are visited and deeper ones are left out without a
  // message. Steps along a chain do not add to the depth.
  if (node == nullptr || depth > 200) return;
  for (ParseNode *m = node; m != nullptr; m = m->next == m ? nullptr : m->next) {
    if (m->next != nullptr) {
      const int code = classify_segment_link(m);
      std::fprintf(out, "  @%d %s: link %d, %s\n", m->DINDEX, ksc_to_utf8(m->EPRED).c_str(), code,
                   join_action(code));
    }
    for (AttrsCell *c = m->ATTRS; c != nullptr; c = c->next) print_links(out, c->child, depth + 1);
  }
}

}  // namespace

int units_of_sentence(const char *sentence, std::FILE *out) {
  try {
    // segment_text is set before the analysis, in the same order as fill_units of the transfer
    // command.
    copy_field(segment_text, sentence);
    if (!analyse_sentence(sentence, tokenize(sentence)) || sentence_trees[0] == nullptr) {
      std::fprintf(out, "no sentence tree\n");
      return 1;
    }
  } catch (const EngineError &error) {
    // Only the time-over error becomes a message and a result of 1; other engine errors pass on to
    // the caller.
    if (error.code != kErrorTimeOver) throw;
    std::fprintf(stderr, "Runtime Error: Too Long Time.\n");
    return 1;
  }
  std::fprintf(out, "sentence tree:\n");
  print_unit(out, sentence_trees[0], 0);
  // The count bounds the loop over clause_units, so it is taken first.
  const int n = count_units();
  std::fprintf(out, "units: %d\n", n);
  for (int i = 0; i < n; ++i) {
    std::fprintf(out, "unit %d:\n", i);
    print_unit(out, clause_units[i], 0);
  }
  std::fprintf(out, "relations:\n");
  for (const ClauseRelation *r = clause_relation; r != nullptr; r = r->next)
    std::fprintf(out, "  class %d: units %d-%d, first %d-%d, last %d-%d\n", r->clause_class, r->first_unit,
                 r->last_unit, r->first_start, r->first_end, r->last_start, r->last_end);
  std::fprintf(out, "links:\n");
  print_links(out, sentence_trees[0], 0);
  return 0;
}

int run_units(const std::vector<std::string> &args) {
  return run_sentence_command(args, "units", [](const char *sentence) { return units_of_sentence(sentence, stdout); });
}

}  // namespace vorlam_cli
