/*
 * Turns the stored Korean literals into working-form tables, then compares, shortens and rewrites
 * word texts against them. The two init functions fill three shared tables, which are zero until
 * then; lookups made earlier find no match, because an empty entry counts as absent. The test
 * functions name a literal by its role number, and the rewriting functions fetch the literals the
 * same way, editing the caller's buffer in place. A rewrite whose result would not fit its buffer
 * is skipped, leaving the text as it was, and is reported when the generation trace is on.
 */
#include "engine/transfer/morph_strings.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "engine/core/korean_code.h"
#include "engine/core/korean_literals.h"
#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/transfer/gen_tree.h"
#include "engine/transfer/gen_tree.h"

namespace vorlam {

using namespace sym;

// The extra row stays zero even when the rows fill the table: its empty first text is what stops
// morph_pair_lookup.
MorphPairRow morph_pair_table[kMorphPairRowCount + 1] = {};
MorphRec static_morph_table[kStaticMorphCount] = {};
char synth_literals[kSynthLiteralCount][kSynthLiteralSize] = {};

namespace {

// The stored literals, one per role, in the order of SynthLiteral.
constexpr const char *kSynthLiteralStored[] = {
    kSynthPostAsVerb, kSynthKeepsCategory,
    kNounParticleFrom1, kNounParticleTo1, kNounParticleFrom2, kNounParticleTo2, kNounParticleFrom3,
    kNounParticleTo3, kNounParticleFrom4, kNounParticleTo4, kNounParticleMark, kNounParticleDropped,
    kStripPrefix1, kStripPrefix2, kStripPrefix3, kStripPrefix4, kStripPrefix5, kStripReplacement12,
    kStripReplacement3,
    kCopulaEndingPrefix, kCopulaEnding1, kCopulaEnding2, kCopulaEnding3,
    kPredicateEnding, kPredicateAfterLatin,
    kTenseKeeperA, kTenseKeeperB, kTenseKeeperC, kTenseKeeperD, kTenseKeeperE, kTenseKeeperF, kTenseKeeperG,
    kTenseKeeperH, kTenseKeeperI, kTenseKeeperJ, kTenseKeeperK, kTenseKeeperL,
    kIrregularRemark1, kIrregularRemark2, kIrregularSecondFormLabel, kIrregularToRLabel, kIrregularToDiLabel,
    kIrregularSecondFormEnd1, kIrregularSecondFormEnd2,
    kIrregularLabelR, kIrregularLabelBI, kIrregularLabelDI, kIrregularLabelHI, kIrregularLabelEUI,
    kIrregularLabelRI, kIrregularLabelREOI, kIrregularLabelSI, kIrregularLabelREUI, kIrregularLabelUI,
    kIrregularLabelYEOI, kIrregularLabelKEORAI, kIrregularLabelNEORAI,
    kSubtreeAllKword, kCombineInsertMark,
    kSecondSenseStem1, kSecondSenseStem2, kSecondSenseStem3, kSecondSenseStem4, kSecondSenseStem5,
};
// Only the number of literals is checked here. Their order has to be kept in step with
// SynthLiteral by hand, since a swapped pair would still compile and give two roles each other's
// text.
static_assert(std::size(kSynthLiteralStored) == kSynthLiteralCount, "one stored literal per role");

// The stored texts fit their working fields (the working form is never
// longer than the letter code it comes from).
constexpr bool fits(const char *s, std::size_t size) { return std::char_traits<char>::length(s) < size; }
constexpr bool literals_fit() {
  for (const char *s : kSynthLiteralStored)
    if (!fits(s, kSynthLiteralSize)) return false;
  return true;
}
constexpr bool pair_rows_fit() {
  for (const auto &row : kMorphPairRows)
    for (const char *s : row)
      if (!fits(s, kMorphPairTextSize)) return false;
  return true;
}
static_assert(literals_fit(), "a synthesis literal is longer than its working field");
static_assert(pair_rows_fit(), "a text of kMorphPairRows is longer than 31 bytes");
static_assert(std::size(kMorphPairRows) <= kMorphPairRowCount, "kMorphPairRows has more than 44 rows");
static_assert(std::size(kStaticMorphStems) <= kStaticMorphCount, "kStaticMorphStems has more than five stems");

void trace_no_room(const char *s, const char *what) {
  if (!gen_trace_on) return;
  std::fprintf(gen_trace_file(), "   no room in %s for the result on '%s'\n", what, trace_text(s).c_str());
}

}  // namespace

// Clearing first makes a repeated call start afresh. Rows are packed without gaps, because the
// lookup stops at the first empty one.
void init_morph_pair_table() {
  std::memset(morph_pair_table, 0, sizeof morph_pair_table);
  int n = 0;
  for (const auto &row : kMorphPairRows) {
    MorphPairRow &r = morph_pair_table[n];
    kcode_ns(row[0], r.first);
    kcode_ns(row[1], r.second);
    kcode_ns(row[2], r.combined);
    // A row whose first text is empty would end the table early.
    if (r.first[0] != 0) ++n;
    else std::memset(&r, 0, sizeof r);
  }
}

// Also fills synth_literals, so the literal tests and the rewriting functions depend on this call
// as much as static_morph_kind does.
void init_static_morph_table() {
  std::memset(static_morph_table, 0, sizeof static_morph_table);
  int n = 0;
  for (const auto &stem : kStaticMorphStems) {
    MorphRec &m = static_morph_table[n];
    kcode_ns(stem[0], m.form);
    m.kind = symbol_code(stem[1]);
    m.note = -1;
    // A stem needs a nonzero kind as well as a form, since static_morph_kind returns 0 to say that
    // nothing matched.
    if (m.form[0] != 0 && m.kind != 0) ++n;
    else std::memset(&m, 0, sizeof m);
  }
  for (int i = 0; i < kSynthLiteralCount; ++i) kcode_ns(kSynthLiteralStored[i], synth_literals[i]);
}

// Both texts must be equal to those of a row, and the first such row wins. The result points into
// the table itself, so refilling the table changes the text behind it. The table passed in must
// end with a row whose first text is empty.
const char *morph_pair_lookup(const MorphPairRow *table, const char *a, const char *b) {
  for (int i = 0; table[i].first[0] != 0; ++i) {
    if (gen_trace_on)
      std::fprintf(gen_trace_file(), "tbl[%d]=(%s, %s)  : (%s, %s)\n", i, trace_text(table[i].first).c_str(),
                   trace_text(table[i].second).c_str(), trace_text(a).c_str(), trace_text(b).c_str());
    if (std::strcmp(table[i].first, a) == 0 && std::strcmp(table[i].second, b) == 0) return table[i].combined;
  }
  return nullptr;
}

// The stems are tried only for a category that matches VP, and come before the literal test. The
// literal applies to any category and hands back the caller's own category as the kind.
int static_morph_kind(int category, const char *word) {
  if (match_category(category, VP))
    for (const MorphRec &m : static_morph_table)
      if (m.form[0] != 0 && std::strcmp(m.form, word) == 0) return m.kind;
  if (is_literal(word, kLitKeepsCategory)) return category;
  return 0;
}

// The check for an empty literal matters in all three tests: an empty text is a prefix and a
// suffix of every word, so an unfilled role would otherwise match everything.
int is_literal(const char *s, int role) {
  const char *l = synth_literal(role);
  return l[0] != 0 && std::strcmp(s, l) == 0 ? 1 : 0;
}
int begins_with_literal(const char *s, int role) {
  const char *l = synth_literal(role);
  return l[0] != 0 && has_prefix(s, l) ? 1 : 0;
}
int ends_with_literal(const char *s, int role) {
  const char *l = synth_literal(role);
  return l[0] != 0 && has_suffix(s, l) ? 1 : 0;
}

// Whether s, holding old_part where `holds` says, can take new_part in its
// place within size bytes; a result that cannot is traced.
int replacement_fits(const char *s, std::size_t size, const char *old_part, const char *new_part, int holds) {
  if (old_part[0] == 0 || !holds) return 0;
  // The strict comparison leaves a byte for the terminator: a text of 10 bytes that trades 3 for 5
  // becomes 12 and needs a size of at least 13. The subtraction cannot wrap, because the old part
  // is known to be in the text.
  if (std::strlen(s) - std::strlen(old_part) + std::strlen(new_part) < size) return 1;
  trace_no_room(s, "a replacement");
  return 0;
}

// A result of 0 means either that the prefix is absent or that the new text has no room; in both
// cases s is unchanged.
int replace_prefix_fitting(char *s, std::size_t size, const char *old_part, const char *new_part) {
  if (!replacement_fits(s, size, old_part, new_part, has_prefix(s, old_part))) return 0;
  replace_prefix(s, size, old_part, new_part);
  return 1;
}

int replace_suffix_fitting(char *s, std::size_t size, const char *old_part, const char *new_part) {
  if (!replacement_fits(s, size, old_part, new_part, has_suffix(s, old_part))) return 0;
  replace_suffix(s, size, old_part, new_part);
  return 1;
}

// At most one whole-word replacement is made, and its result is neither looked up again nor tested
// for the mark. For other texts the mark only decides whether to act: what is cut is a separate
// literal, and nothing happens if the text does not begin with that one too.
void normalize_noun_particle(char *s, std::size_t size) {
  static const int kPairs[][2] = {
      {kLitNounFrom1, kLitNounTo1}, {kLitNounFrom2, kLitNounTo2}, {kLitNounFrom3, kLitNounTo3},
      {kLitNounFrom4, kLitNounTo4}};
  for (const auto &p : kPairs) {
    if (!is_literal(s, p[0])) continue;
    if (std::strlen(synth_literal(p[1])) < size) copy_field(s, size, synth_literal(p[1]));
    else trace_no_room(s, "a noun's function word");
    return;
  }
  if (begins_with_literal(s, kLitNounMark)) replace_prefix_fitting(s, size, synth_literal(kLitNounDropped), "");
}

// Every step runs on what the one before it left, so a single call can change the text several
// times and the order of the rows counts. A replacement index of -1 deletes the prefix.
void strip_fword_prefix(char *s, std::size_t size) {
  static const int kSteps[][2] = {{kLitStrip1, kLitStripReplacement12},
                                  {kLitStrip2, kLitStripReplacement12},
                                  {kLitStrip3, kLitStripReplacement3},
                                  {kLitStrip4, -1},
                                  {kLitStrip5, -1}};
  for (const auto &step : kSteps)
    replace_prefix_fitting(s, size, synth_literal(step[0]), step[1] < 0 ? "" : synth_literal(step[1]));
}

int is_copula_ending(const char *s) {
  return begins_with_literal(s, kLitCopulaPrefix) || is_literal(s, kLitCopula1) || is_literal(s, kLitCopula2) ||
                 is_literal(s, kLitCopula3)
             ? 1
             : 0;
}

// The ending is cut before the last byte is examined, so a Latin word that carried the ending is
// seen by its own last letter and gets the Latin addition.
void adjust_predicate(char *s, std::size_t size, int category) {
  if ((category != VERB && category != ADJ) || s[0] == 0) return;
  if (gen_trace_on) std::fprintf(gen_trace_file(), "pred = '%s'\n", trace_text(s).c_str());
  replace_suffix_fitting(s, size, synth_literal(kLitPredicateEnding), "");
  std::size_t n = std::strlen(s);
  char last = n > 0 ? s[n - 1] : 0;
  // Only ASCII letters count; a predicate ending in a digit, or left empty by the cut, gets no
  // addition.
  if ((last >= 'A' && last <= 'Z') || (last >= 'a' && last <= 'z')) {
    const char *add = synth_literal(kLitPredicateAfterLatin);
    if (n + std::strlen(add) < size) str_append(s, size, add);
    else trace_no_room(s, "a predicate");
  }
  if (gen_trace_on) std::fprintf(gen_trace_file(), "adjusted pred = '%s'\n", trace_text(s).c_str());
}

int particle_keeps_tense(treenode *node) {
  const char *p = fword(node);
  // This literal settles the answer by itself: under a parent with the English word "when" it
  // gives 0, while a root node gives 1 even with "when".
  if (is_literal(p, kLitTenseA)) return node->parent == nullptr || std::strcmp(eword(node), "when") != 0 ? 1 : 0;
  for (int role : {kLitTenseB, kLitTenseC, kLitTenseD, kLitTenseF, kLitTenseG, kLitTenseI})
    if (is_literal(p, role)) return 1;
  if (begins_with_literal(p, kLitTenseE) || begins_with_literal(p, kLitTenseH) || begins_with_literal(p, kLitTenseL))
    return 1;
  // The parent is checked for null before its Korean word is read. Tense is given up only when
  // that word is the paired literal.
  if (is_literal(p, kLitTenseJ))
    return node->parent == nullptr || !is_literal(kword(node->parent), kLitTenseK) ? 1 : 0;
  return 0;
}

}  // namespace vorlam
