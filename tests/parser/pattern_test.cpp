/*
 * Checks the compiler that turns an idiom's pattern text into a linked list of elements, and the
 * helpers that measure, copy, merge and print such lists. Most checks compile a short text and
 * compare the list in the compact form made by shape, where kind 0 is a word, 1 a slot, 2 a person
 * slot and 3 a marker. A large table ties category names to their numbers, slot kinds and chart
 * categories. The fixture opens the sentence pool before each test and releases it afterwards, so
 * no test frees a list and no list may outlive its test.
 */
#include "engine/parser/pattern.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/config.h"
#include "engine/core/korean_code.h"
#include "engine/core/pool.h"
#include "engine/core/symbols.h"

namespace {

using namespace vorlam;

class PatternTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memory_size = 0;
    init_sent_pool();
  }
  void TearDown() override {
    release_sent_pool();
    // SlotTraces switches a trace flag on; left set, it would make the compiles of later tests
    // write to stderr.
    clear_debug_flags();
  }
};

// "text:kind" per element, a head mark as a leading '^'.
std::string shape(const PatternElement *e) {
  std::string out;
  // A null list gives an empty string, but a list of one empty element gives ":0", so the checks
  // can tell them apart.
  for (; e != nullptr; e = e->next) {
    if (!out.empty()) out += " | ";
    out += (e->head_mark ? "^" : "") + std::string(e->text) + ":" + std::to_string(e->kind);
  }
  return out;
}

TEST_F(PatternTest, CompileCases) {
  struct Case {
    const char *id, *text;
    int mode;
    const char *shape;
  };
  // The mode decides much of the result. Mode 0 gives slots their kind, mode 1 leaves NOUN1 a
  // plain word, and mode 2 joins a run of capitalised words, so "New York City" is one element
  // there and three in mode 0. An arrow is split off as an element of its own without an empty
  // neighbour: "NP->" gives two elements, not three. Empty text still gives one element, so the
  // result can be read without a null check.
  const Case cases[] = {
      {"slot among words", "take NOUN1 into account", 0, "take:0 | NOUN1:1 | into:0 | account:0"},
      {"head mark and person slot", "^make ONE_S way", 0, "^make:0 | ONE_S:2 | way:0"},
      {"arrow between names", "A->B", 0, "A:1 | ->:0 | B:1"},
      {"arrow alone", "->", 0, "->:0"},
      {"arrow at the end", "NP->", 0, "NP:1 | ->:0"},
      {"arrow at the start", "->VP", 0, "->:0 | VP:1"},
      {"a hyphenated word keeps its hyphen", "e-mail->x", 1, "e-mail:0 | ->:0 | x:0"},
      {"feature part over two tokens", "run {+PAST, -PLUR}", 0, "run:0 | {+PAST, -PLUR}:0"},
      {"unclosed brace folds nothing", "run {+PAST, -PLUR", 0, "run:0 | {+PAST,:0 | -PLUR:0"},
      {"only the first part folds", "a {+X, -Y} b {+Z, -W}", 1, "a:0 | {+X, -Y}:0 | b:0 | {+Z,:0 | -W}:0"},
      {"capitalised run joins in mode 2", "visit New York City", 2, "visit:0 | New York City:0"},
      {"mode 0 keeps them apart", "visit New York City", 0, "visit:0 | New:0 | York:0 | City:0"},
      {"markers", "|| a | b $", 0, "||:3 | a:0 | |:3 | b:0 | $:3"},
      {"symbols are slots", "INFCL PREP CONJ FRZ SUBJ", 0, "INFCL:1 | PREP:1 | CONJ:1 | FRZ:1 | SUBJ:1"},
      {"GERUND is a word", "GERUND", 0, "GERUND:0"},
      {"'<' is skipped for the test only", "<NOUN", 0, "<NOUN:1"},
      {"other modes set no kind", "take NOUN1", 1, "take:0 | NOUN1:0"},
      {"empty text", "", 0, ":0"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(shape(compile_pattern(c.text, c.mode)), c.shape);
  }
}

TEST_F(PatternTest, TextsStayInTheirFields) {
  std::string long_token(70, 'x');
  // A text field holds 63 characters and the closing zero, so 7 of the 70 are dropped.
  EXPECT_EQ(std::string(compile_pattern(long_token.c_str(), 0)->text), std::string(63, 'x'));
  // A folded feature part longer than a field is cut, never written past it.
  std::string feature = "w {+" + std::string(40, 'A') + ", +" + std::string(40, 'B') + "}";
  // The folded part would be 86 characters long: 43 up to the comma, a blank, and 42 for the rest.
  const PatternElement *e = compile_pattern(feature.c_str(), 0)->next;
  EXPECT_EQ(std::string(e->text).size(), 63u);
  // A letter-code run cut by the field keeps its closing byte.
  std::string run = std::string(1, kRunOpen) + std::string(80, 'A') + std::string(1, kRunClose);
  // The run has 82 bytes. The 63 that are kept must be the opening byte, 61 letters and the
  // closing byte; a plain cut would lose the closing byte and leave the run open.
  const PatternElement *k = compile_pattern(("a " + run).c_str(), 2);
  std::string text = k->next->text;
  EXPECT_EQ(text.size(), 63u);
  EXPECT_EQ(text.front(), kRunOpen);
  EXPECT_EQ(text.back(), kRunClose);
  EXPECT_EQ(k->next->kind, kElementWord);
  // Joined capitalised words that do not fit are cut at a character boundary.
  std::string caps;
  for (int i = 0; i < 20; ++i) caps += " Word";
  // Twenty words joined by blanks would take 99 characters. Only the upper bound is checked, since
  // a cut at a character boundary may stop short of the full field.
  EXPECT_LE(std::string(compile_pattern(caps.c_str(), 2)->text).size(), 63u);
}

TEST_F(PatternTest, CategoryTable) {
  struct Row {
    const char *name;
    int number, slot_kind, chart, lexical, clause;
  };
  // Names that differ only by a final 1 have their own numbers but share a chart category: VP is
  // 309 and VP1 is 330, and both go to 309. The clause names mostly go to 312, SENT's own number,
  // while RLCL keeps 347. PREP, INFCL, CONJ and FRZ have slot kind 0 here although CompileCases
  // gets kind 1 for them, so compile_pattern accepts more names as slots than pattern_slot_kind
  // does.
  const Row rows[] = {
      {"A", 1000, 1, 308, 0, 0},        {"B", 1001, 1, 308, 0, 0},         {"C", 1002, 1, 308, 0, 0},
      {"VP", 309, 1, 309, 0, 0},        {"VP1", 330, 1, 309, 0, 0},        {"PREP", 318, 0, 0, 0, 0},
      {"ADV", 300, 1, 300, 1, 0},       {"ADV1", 540, 1, 300, 1, 0},       {"AVP", 311, 1, 311, 0, 0},
      {"AVP1", 337, 1, 311, 0, 0},      {"AJP", 310, 1, 310, 0, 0},        {"AJP1", 335, 1, 310, 0, 0},
      {"ADJ", 301, 1, 301, 1, 0},       {"ADJ1", 1019, 1, 301, 1, 0},      {"NOUN", 305, 1, 305, 1, 0},
      {"NOUN1", 1021, 1, 305, 1, 0},    {"PRON", 306, 1, 306, 1, 0},       {"PRNOUN", 585, 1, 585, 1, 0},
      {"NUM1", 1014, 1, 1014, 1, 0},    {"NUM2", 1015, 1, 1015, 1, 0},     {"TO_INF", 1012, 1, 313, 0, 0},
      {"TO_INF1", 1013, 1, 313, 0, 0},  {"INFCL", 313, 0, 0, 0, 0},        {"BARE_INF", 1016, 1, 309, 0, 0},
      {"WHAT_INF", 1010, 1, 0, 0, 0},   {"SENT", 312, 1, 312, 0, 1},       {"SENT1", 354, 1, 312, 0, 1},
      {"RLCL", 347, 1, 347, 0, 1},      {"SUBCL", 315, 1, 312, 0, 1},      {"SUBCL1", 352, 1, 312, 0, 1},
      {"PASTP", 344, 1, 344, 0, 0},     {"PRESP", 341, 1, 341, 0, 0},      {"PASTP1", 345, 1, 344, 0, 0},
      {"PRESP1", 342, 1, 341, 0, 0},    {"THAT_CLAUSE", 1009, 1, 312, 0, 1}, {"IF_CLAUSE", 1020, 1, 312, 0, 1},
      {"WHERE_CLAUSE", 1017, 1, 312, 0, 1}, {"WHETHER_CLAUSE", 1018, 1, 312, 0, 1},
      {"WHAT_CLAUSE", 1008, 1, 312, 0, 1}, {"GERUND", 1006, 0, 0, 0, 0},   {"HOW_CLAUSE", 1007, 1, 312, 0, 1},
      {"ONE", 1003, 2, 0, 0, 0},        {"ONE_S", 1004, 2, 2, 1, 0},       {"ONESELF", 1005, 2, 2, 1, 0},
      {"VERB", 303, 1, 303, 1, 0},      {"FRZ", 436, 0, 0, 0, 0},          {"PP", 316, 1, 316, 0, 0},
      {"PP1", 333, 1, 316, 0, 0},       {"CONJ", 307, 0, 0, 0, 0},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(category_number(r.name), r.number);
    EXPECT_EQ(pattern_slot_kind(r.name), r.slot_kind);
    // Chart and clause are looked up by number, slot kind and lexical by name, so a row with a
    // wrong number can fail in several checks.
    EXPECT_EQ(slot_chart_category(r.number), r.chart);
    EXPECT_EQ(is_lexical_category_name(r.name), r.lexical);
    EXPECT_EQ(is_clause_category(r.number), r.clause);
    // Only numbers below 1000 are shared with the symbol table; a new category under 1000 has to
    // be given the same number in both places.
    if (r.number < 1000) {
      EXPECT_EQ(symbol_code(r.name), r.number);  // the symbol table agrees
    }
  }
  EXPECT_EQ(category_number("noun"), -1);  // case matters
  EXPECT_EQ(category_number("SUBJ"), -1);
  EXPECT_EQ(is_not_clause_name("THAT_CLAUSE"), 0);
  EXPECT_EQ(is_not_clause_name("SENT"), 1);
}

TEST_F(PatternTest, ListOperations) {
  PatternElement *p = compile_pattern("in the NOUN of ADJ {+PAST}", 0);
  // The six are in, the, NOUN, of, ADJ and the feature part, which counts as an element too.
  EXPECT_EQ(pattern_length(p), 6);
  EXPECT_EQ(pattern_has_no_slot(p), 0);
  EXPECT_EQ(pattern_text_has_no_slot("at least"), 1);
  EXPECT_EQ(pattern_has_no_slot(nullptr), 1);

  PatternElement *copy = copy_pattern_list(p);
  EXPECT_EQ(shape(copy), shape(p));
  EXPECT_NE(copy, p);
  // Copying a null list gives one empty element, not null.
  EXPECT_EQ(shape(copy_pattern_list(nullptr)), ":0");

  // Only neighbouring words merge: "in the" becomes one element, while "of" stands alone between
  // two slots.
  EXPECT_EQ(shape(merge_word_elements(copy)), "in the:0 | NOUN:1 | of:0 | ADJ:1 | {+PAST}:0");
  PatternElement *one = compile_pattern("alone", 0);
  // With nothing to merge, the same element comes back and not a copy.
  EXPECT_EQ(merge_word_elements(one), one);
  EXPECT_EQ(shape(merge_word_elements(compile_pattern("a b c", 0))), "a b c:0");

  PatternElement *joined = compile_pattern("look /up to {+HUMAN}", 0);
  // Works on the list in place, so the same pointer is read afterwards. The slash before "up" is
  // dropped and the feature part stays apart.
  join_pattern_texts(joined);
  EXPECT_EQ(shape(joined), "look up to:0 | {+HUMAN}:0");

  EXPECT_EQ(pattern_contains_in_order(compile_pattern("a b c d", 0), compile_pattern("b d", 0)), 1);
  EXPECT_EQ(pattern_contains_in_order(compile_pattern("a b c d", 0), compile_pattern("d b", 0)), 0);
  // One element cannot be matched twice: the second "b" has nothing left to match.
  EXPECT_EQ(pattern_contains_in_order(compile_pattern("a b", 0), compile_pattern("b b", 0)), 0);

  char out[16];
  // "take NOUN1 into" has 15 characters, which with the closing zero just fills the 16 bytes.
  pattern_text(out, sizeof out, compile_pattern("take NOUN1 into account $", 0));
  EXPECT_STREQ(out, "take NOUN1 into");  // cut to the buffer, the final marker left out
  char word[8];
  last_pattern_word(word, sizeof word, "take NOUN1 into account");
  EXPECT_STREQ(word, "account");
  last_pattern_word(word, sizeof word, "");
  EXPECT_STREQ(word, "");
}

TEST_F(PatternTest, StringOperations) {
  char out[8];
  strip_last_char("words", out, sizeof out);
  EXPECT_STREQ(out, "word");
  strip_last_char("", out, sizeof out);
  EXPECT_STREQ(out, "");
  // Dropping the last character leaves "a long wor", of which 7 characters fit into the 8 bytes.
  strip_last_char("a long word", out, sizeof out);
  EXPECT_STREQ(out, "a long ");  // cut to the buffer

  EXPECT_EQ(has_arrow("a->b"), 1);
  EXPECT_EQ(has_arrow("e-mail"), 0);
  // Must be a writable array, because the split shortens the text in place to the part before the
  // arrow and copies only the part after it to out.
  char text[32] = "e-mail->x";
  split_arrow_token(text, out, sizeof out);
  EXPECT_STREQ(text, "e-mail");
  EXPECT_STREQ(out, "x");

  char before[8];
  copy_before_angle(before, sizeof before, "  word <tag>");
  EXPECT_STREQ(before, "word");

  EXPECT_EQ(is_particle_preposition("about"), 1);
  EXPECT_EQ(is_particle_preposition("with"), 0);

  char blanks[16] = "word \t ";
  rtrim_blanks(blanks);
  EXPECT_STREQ(blanks, "word");
  char one_blank[4] = " ";
  rtrim_blanks(one_blank);
  EXPECT_STREQ(one_blank, " ");  // the first character stays

  char lower[6];
  to_lower_copy(lower, sizeof lower, "HeLLo World");
  EXPECT_STREQ(lower, "hello");

  const char *const table[] = {"in", "on", "under"};
  EXPECT_EQ(word_in_table("on", table, 3), 1);
  // The count limits the search: "under" is the third entry, and only the first two are looked at.
  EXPECT_EQ(word_in_table("under", table, 2), 0);
  // "online" equals no entry but contains "on", and also "in", so a part is enough for this
  // function.
  EXPECT_EQ(word_or_part_in_table("online", table, 3), 1);

  // The count and the table are global, so the count is set to 0 before each split. The empty
  // piece between the two slashes is skipped, which puts "on" at index 2.
  alternative_count = 0;
  split_alternatives("in/at//on", '/');
  ASSERT_EQ(alternative_count, 3);
  EXPECT_STREQ(alternatives[2], "on");
  std::string many;
  for (int i = 0; i < 40; ++i) many += "w/";
  alternative_count = 0;
  split_alternatives(many.c_str(), '/');
  EXPECT_EQ(alternative_count, kMaxAlternatives);  // the table's size, never past it
}

TEST_F(PatternTest, TruncatedTailMatch) {
  struct Case {
    const char *text, *word;
    int result;
  };
  // Must outlive the table below, whose rows hold pointers into this string.
  const std::string cut = "internationalization_supporter"; // 30 characters, a cut leaf word
  // The first word is one letter longer than the 30-character text and starts with it, so it
  // matches. The last row shows that a short text does not match even when it equals the word,
  // since it cannot have been cut.
  const Case cases[] = {
      {cut.c_str(), "internationalization_supporters", 1},
      {cut.c_str(), "international", 0},
      {"short text", "short text", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    // The element passed must be the last one of its list, so the loop walks there first.
    const PatternElement *last = compile_pattern(c.text, 0);
    while (last->next != nullptr) last = last->next;
    EXPECT_EQ(truncated_tail_match(c.text, c.word, last), c.result);
  }
  const PatternElement *first = compile_pattern("first word of a long text of thirty", 0);
  EXPECT_EQ(truncated_tail_match("first word of a long text of thirty", "first", first), 0);  // not the last
}

TEST_F(PatternTest, SlotTraces) {
  ::testing::internal::CaptureStderr();
  compile_pattern("take SUBJ", 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  // Reading the captured text also ends the capture, so a new one is started after the flag is
  // set. The slot writes two lines, first its kind and then its symbol.
  set_debug_flag(kDebugSlotTrace, true);
  ::testing::internal::CaptureStderr();
  compile_pattern("take SUBJ", 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "element 'SUBJ': kind 1\nelement 'SUBJ': symbol SUBJ\n");  // a word is no name to trace
}

}  // namespace
