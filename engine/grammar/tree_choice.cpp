// The choice of the sentence tree among the start span's results, the best
// tree of a span, and the small lattice passes before the parse.
#include <cstring>
#include <strings.h>

#include "engine/core/symbols.h"
#include "engine/core/text.h"
#include "engine/grammar/segments.h"
#include "engine/lexicon/lexicon.h"
#include "engine/parser/lattice_reading.h"
#include "engine/parser/pattern.h"
#include "engine/parser/preparse.h"

namespace vorlam {

namespace {

using namespace lat;

constexpr double kDeclFactor = 1.5;       // a declarative sentence is the expected reading
constexpr double kKindFactor = 1.5;       // a result of the category its span kind expects
constexpr double kTakeOverRatio = 10.0;   // a short sentence's result this much better replaces the winner
constexpr int kShortSentence = 8;         // lattice positions below which the take-over applies
constexpr double kHeadingOverCommand = 2.0;  // a heading's noun phrase this much better than the command
                                             // ("Repeat for each level." is as likely a command)
constexpr double kBestSpanFactor = 2.5;   // best_span_result's factor for a reporting verb or expected kind

const char *const kSentenceAdverbs[] = {
    "again",   "anyway",   "already",  "also",      "altogether",  "and",         "but",     "even",
    "further", "furthermore", "however", "indeed",  "instead",     "likewise",    "maybe",   "meanwhile",
    "moreover", "nevertheless", "nonetheless", "now", "nowadays",  "often",       "or",      "otherwise",
    "perhaps", "plus",     "rather",   "so",        "somehow",     "sometimes",   "soon",    "still",
    "sure",    "then",     "therefore", "thus",     "well",        "yes",         "yet",     "as_well_as"};
const char *const kTitleVerbs[] = {"answer", "ask",     "complain", "cry",   "inquire", "reply",   "say",
                                   "shout",  "stammer", "tell",     "think", "urge",    "whisper", "wonder"};

const SpanRecord *start_span() {
  return segment_list != nullptr && segment_list->span_count > 0 ? segment_list->spans[0] : nullptr;
}

// Stores the winner in entry 0 and the candidates after it, as many as fit.
int store_candidates(ParseNode *winner, ParseNode *const *candidates, const double *factors, int count) {
  sentence_trees[0] = winner;
  sentence_tree_factors[0] = 1.0;
  int stored = 0;
  for (int i = 0; i < count && stored < kMaxSentenceTrees - 1; ++i) {
    sentence_trees[++stored] = candidates[i];
    sentence_tree_factors[stored] = factors[i];
  }
  for (int i = stored + 1; i < kMaxSentenceTrees; ++i) {
    sentence_trees[i] = nullptr;
    sentence_tree_factors[i] = 0.0;
  }
  return stored + 1;
}

// The candidate trees of one choice: copies, so that the choice's factors
// stay off the span's results. The winner is chosen over every candidate;
// only the first kMaxSentenceTrees - 1 are kept for sentence_trees.
struct Candidates {
  ParseNode *kept[kMaxSentenceTrees - 1];
  double factors[kMaxSentenceTrees - 1];
  int kept_count = 0;
  int count = 0;
  ParseNode *best = nullptr;

  void add(ParseNode *t, double factor, int by_prob = 0) {
    ParseNode *c = copy_parse_node(t);
    mult_score(c, factor);
    ++count;
    if (kept_count < kMaxSentenceTrees - 1) {
      factors[kept_count] = factor;
      kept[kept_count++] = c;
    }
    if (best == nullptr || (by_prob ? c->PROB > best->PROB : c->SCORE > best->SCORE)) best = c;
  }
};

int finish_choice(const Candidates &c) {
  if (c.count == 0) {
    store_candidates(nullptr, nullptr, nullptr, 0);
    return 1;
  }
  return store_candidates(c.best, c.kept, c.factors, c.kept_count);
}

int is_title_verb(const char *w) { return word_in_table(w, kTitleVerbs, 14); }

// Headings of program text ("Size of the icons in the toolbar.") open with a
// word that is a noun and a verb and go straight on with "of", "for",
// "between" or "around". When
// the verb's frames take that preposition ("Click on the link.") the command
// parses with an object; when they do not, the command's only children are
// adjunct phrases, and the noun phrase over the same words is the reading,
// provided it scores clearly higher. Null when the imperative stays.
ParseNode *noun_heading_over_imperative(const SpanRecord *f, const ParseNode *winner) {
  if (winner->CAT != sym::SENT || winner->FUNC != sym::IMPR || winner->ATTRS == nullptr) return nullptr;
  if (winner->DINDEX != f->start || !has(f->start + 1, sym::PREP)) return nullptr;
  // "to" and "in" often open an adjunct of a command whose object goes
  // without saying ("Copy to the clipboard.", "Search in the file.").
  int heading_preposition = 0;
  for (const char *w : {"of", "for", "between", "around"}) heading_preposition |= dict_is(first(f->start + 1), w);
  if (!heading_preposition) return nullptr;
  for (const AttrsCell *a = winner->ATTRS; a != nullptr; a = a->next)
    if (a->relation != sym::ADJUNCT) return nullptr;
  ParseNode *np = best_result_of_category(sym::NP, f->results);
  if (np == nullptr || np->DINDEX != f->start || np->SCORE <= kHeadingOverCommand * winner->SCORE) return nullptr;
  return np;
}

}  // namespace

int kind_prefers_category(int kind, int category) {
  switch (kind) {
    case 12: return category == sym::PP || category == sym::VP || category == sym::SENT;
    case 14:
    case 15: return category == sym::SENT;
    case 17: return category == sym::PRESP || category == sym::PP || category == sym::VP || category == sym::SENT;
    case 22: return category == sym::VP || category == sym::SENT;
    default: return 0;
  }
}

// ---- " of which", "in" and "on" ----

int find_which_position(const SpanRecord *span) {
  const int start = span->start;
  if (has(start, sym::PREP) && !has(start, sym::CONJ)) {
    delete_lattice_word(start, "preposition before \"of which\"");
    for (SpanRecord *s = span_list; s != nullptr; s = s->next) {
      if (s->start > start) s->start--;
      if (s->end >= start && s->end > s->start) s->end--;
    }
    return start;
  }
  int q = start + 1;
  while (q < span->end && !epred_is(first(q), "which")) ++q;
  if (q >= span->end) return 0;
  if (!epred_is(first(q - 1), "of")) return q;
  WordCandidate *it = make_word_candidate(q, sym::PRON, "it");
  if (it == nullptr) return q;  // no reading of "it": the word stays as it is
  it->next = word_lattice[q]->next;
  word_lattice[q] = it;
  log_rewrite("which", "it", "\"of which\"");
  return q;
}

void mark_of_which() {
  SpanRecord *last = span_list;
  if (last == nullptr) return;
  while (last->next != nullptr) last = last->next;
  char text[kMaxSentence + 2] = " ";
  span_text(last->start, last->end, text + 1, sizeof text - 1);
  if (std::strstr(text, " of which") != nullptr) of_which_position = find_which_position(last);
}

void disambiguate_in_on() {
  for (int p = 1; p < lattice_size; ++p) {
    const ParseNode *w = first(p);
    if (!epred_is(w, "in") && !epred_is(w, "on")) continue;
    if (p == lattice_size - 1 || has(p + 1, sym::PUNC)) remove_lattice_candidate(p, sym::PREP);
    else remove_lattice_candidate(p, sym::ADV);
  }
}

// ---- the choice ----

int is_reduced_passive_message(const ParseNode *t) {
  if (t == nullptr || t->CAT != sym::SENT || t->FUNC != sym::DECL || t->POS != sym::VERB) return 0;
  if (!test_indic(t, sym::PASTPFORM) || test_indic(t, sym::PASSIV) || t->AUXVERB[0] != '\0') return 0;
  if (has_child_role(t, sym::OBJ) || has_child_role(t, sym::OBJ2)) return 0;
  const ParseNode *subject = get_child_role(t, sym::SUBJ);
  if (subject == nullptr || subject->POS != sym::NOUN) return 0;
  for (const AttrsCell *c = subject->ATTRS; c != nullptr; c = c->next)
    if (c->child != nullptr && c->child->FUNC == sym::AMODS && strcasecmp(c->child->DICT, "no") == 0) return 1;
  return 0;
}

void check_title_like() {
  const SpanRecord *f = start_span();
  if (f == nullptr || sentence_mark == '?') {
    title_like_segment = 0;
    return;
  }
  double best_sent = 0.0, best_np = 0.0;
  for (const InActiveEdge *r = f->results; r != nullptr; r = r->next) {
    const ParseNode *t = r->tree;
    if (t == nullptr) continue;
    if (t->CAT == sym::SENT) {
      // "Click Save.": an instruction closed by its period is no title, though
      // an inline tag taken out of it left it short.
      if ((t->FUNC == sym::DECL && (is_title_verb(t->EPRED) || !test_pattern_bit(t, 6))) ||
          test_indic(t, sym::PASSIV) || is_reduced_passive_message(t) ||
          (t->FUNC == sym::IMPR && sentence_mark == '.')) {
        title_like_segment = 0;
        return;
      }
      if (t->SCORE > best_sent) best_sent = t->SCORE;
    }
    if (t->CAT == sym::NP && t->SCORE > best_np) best_np = t->SCORE;
  }
  if ((f->kind == 0 && best_sent > best_np) || (f->kind == 15 && best_sent > best_np / 2)) {
    title_like_segment = 0;
    return;
  }
  for (int p = f->start; p < f->end; ++p) {
    const ParseNode *w = first(p);
    if (w != nullptr && w->POS == sym::PRON && is_subject_pronoun(w->EPRED)) {
      title_like_segment = 0;
      return;
    }
  }
}

int choose_title_tree() {
  const SpanRecord *f = start_span();
  Candidates c;
  if (f == nullptr) return finish_choice(c);
  LatticeSpan shape{};
  init_span(f->start, f->end, &shape);
  int p = category_run_end(&shape, sym::ADV, 0);
  int cat_p = cat(p);
  const ParseNode *noun = e(f->start, sym::NOUN);
  if (p > f->start && cat_p == sym::VERB && noun != nullptr && word_in_table(noun->EPRED, kSentenceAdverbs, 40)) {
    p = f->start;
    cat_p = cat(p);
  }
  const ParseNode *leaf = e(p, cat_p);
  if (cat_p == sym::VERB && is(leaf, sym::PRESPFORM) && !has(p, sym::NOUN) && !has(p, sym::ADJ)) cat_p = sym::NOUN;

  if (f->start == f->end) {
    for (const InActiveEdge *r = f->results; r != nullptr; r = r->next)
      if (r->tree != nullptr) c.add(r->tree, 1.0, 1);
    if (c.best != nullptr && c.best->PROB <= 0.0) c.best = nullptr;  // the winner must beat 0.0
    if (c.best == nullptr && c.count > 0) c.best = c.kept[0];
    return finish_choice(c);
  }
  for (const InActiveEdge *r = f->results; r != nullptr; r = r->next) {
    const ParseNode *t = r->tree;
    if (t == nullptr) continue;
    const int subj = has_child_role(t, sym::SUBJ), pastp = test_indic(t, sym::PASTPFORM);
    double m = 1.0;
    // A noun phrase headed by one of the opening adverbs ("Now available"
    // as a name "Now") is no title: the adverb says when the rest holds.
    // An adverb that is also an adjective ("still") ends no adverb run, but
    // its best reading still tells it (여전히 사용 가능한 Still before).
    if (t->CAT == sym::NP && t->DINDEX >= p && cat(t->DINDEX) != sym::ADV &&
        (cat_p != sym::VERB || (!is(leaf, sym::PASTFORM) && is(leaf, sym::PASTPFORM))))
      m = 7.5;
    else if (t->CAT == sym::SENT && subj &&
             (f->start != 0 || test_indic(t, sym::PSIMOD) || is_reporting_verb(t->EPRED, 0)))
      m = 11.5;
    else if (t->CAT == sym::SENT && subj && has_child_role(t, sym::OBJ) && !pastp)
      m = 7.5;
    else if (t->CAT == sym::SENT && subj && (!test_pattern_bit(t, 6) || !pastp))
      m = 5.5;
    else if (t->CAT == sym::SENT && t->FUNC == sym::IMPR)
      m = 5.5;
    else if (t->CAT == sym::VP && cat_p == sym::VERB && (!test_pattern_bit(t, 6) || !is(leaf, sym::PASTPFORM)))
      m = 5.5;
    else if (t->CAT == sym::AVP && t->POS == sym::NOUN)
      m = 7.5;
    else if (t->CAT == sym::PP && cat_p == sym::PREP)
      m = 7.5;
    c.add(r->tree, m);
  }
  return finish_choice(c);
}

int choose_sentence_tree() {
  const SpanRecord *f = start_span();
  Candidates c;
  if (f == nullptr) return finish_choice(c);
  for (const InActiveEdge *r = f->results; r != nullptr; r = r->next) {
    const ParseNode *t = r->tree;
    if (t == nullptr || t->CAT != sym::SENT) continue;
    if (t->FUNC == sym::DECL) c.add(r->tree, kDeclFactor);
    else if (t->FUNC == sym::QUES || t->FUNC == sym::IMPR) c.add(r->tree, 1.0);
  }
  if (c.count == 0 || f->kind == 22)
    for (const InActiveEdge *r = f->results; r != nullptr; r = r->next)
      if (r->tree != nullptr) c.add(r->tree, kind_prefers_category(f->kind, r->tree->CAT) ? kKindFactor : 1.0);
  if (c.count == 0) return finish_choice(c);
  if (f->kind != 15 && lattice_size < kShortSentence) {
    ParseNode *over = nullptr;
    for (const InActiveEdge *r = f->results; r != nullptr; r = r->next) {
      ParseNode *t = r->tree;
      if (t != nullptr && t->SCORE > kTakeOverRatio * c.best->SCORE && (over == nullptr || t->SCORE > over->SCORE))
        over = t;
    }
    if (over != nullptr) c.best = over;
  }
  if (ParseNode *heading = noun_heading_over_imperative(f, c.best)) c.best = heading;
  return finish_choice(c);
}

ParseNode *best_result_of_category(int category, const InActiveEdge *results) {
  ParseNode *best = nullptr;
  for (const InActiveEdge *r = results; r != nullptr; r = r->next)
    if (r->tree != nullptr && r->tree->CAT == category && r->tree->SCORE > 0.0 &&
        (best == nullptr || r->tree->SCORE > best->SCORE))
      best = r->tree;
  return best;
}

ParseNode *best_span_result(const SpanRecord *span) {
  if (span == nullptr) return nullptr;
  static const int kPhrases[] = {sym::NP,    sym::PP,    sym::AVP, sym::RLCL,  sym::INFCL, sym::PRESP,
                                 sym::PASTP, sym::AJP,   sym::SUBCL, sym::VP, sym::SENT};
  ParseNode *best = nullptr, *other = nullptr;
  double best_score = 0.0, other_score = 0.0;
  for (const InActiveEdge *r = span->results; r != nullptr; r = r->next) {
    ParseNode *t = r->tree;
    if (t == nullptr) continue;
    double s = t->SCORE;
    if (t->CAT == sym::SENT && is_reporting_verb(t->EPRED, 0)) s *= kBestSpanFactor;
    if (kind_prefers_category(span->kind, t->CAT)) s *= kBestSpanFactor;
    int phrase = 0;
    for (int c : kPhrases) phrase |= t->CAT == c;
    if (phrase) {
      const int replaces_vp = best != nullptr && best->CAT == sym::VP && s == best_score &&
                              (t->CAT == sym::PRESP || t->CAT == sym::PASTP);
      if (s > 0.0 && (s > best_score || replaces_vp)) {
        best = t;
        best_score = s;
      }
    } else if (s > 0.0 && s > other_score) {
      other = t;
      other_score = s;
    }
  }
  return best != nullptr ? best : other;
}

int first_boundary_offset(const SpanRecord *span) {
  LatticeSpan shape{};
  init_span(span->start, span->end, &shape);
  const int opener = category_run_end(&shape, sym::ADV, 0);
  for (int q = span->start + 1; q < span->end; ++q) {
    int boundary = dict_is(first(q), "that");
    for (int m : {219, 220, 213, 201, 214, 222}) boundary |= mark(q, m);
    if (boundary) return q - opener;
  }
  return 0;
}

// ---- clause units ----

ParseNode *cut_clause_chain(ParseNode *x) {
  const int r = classify_segment_link(x);
  if (r == 0) return x;
  const int u = join_segments(r, x);
  if (u >= 1 && u != 100 && u - 1 < kClauseUnits) cut_chain_at(clause_units[u - 1], x->DINDEX);
  return x;
}

int divide_clause_chains(ParseNode *x) {
  if (x == nullptr) return 1;
  if (x->next != nullptr) cut_clause_chain(x);
  for (AttrsCell *c = x->ATTRS; c != nullptr; c = c->next) divide_clause_chains(c->child);
  return 1;
}

}  // namespace vorlam
