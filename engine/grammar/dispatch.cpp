// Everything the rows imply, derived at compile time: the name tables, the
// arities and the dispatch tables of the ten rule files, with checks that
// each file has the rules, tests, names and code range the grammar was laid
// out for. A row typed into the wrong file, a test dropped or added, or a
// constituent count changed stops the build here.
#include <array>
#include <cstddef>

#include "engine/grammar/rule_rows.h"

namespace vorlam {

namespace {

// A name has room for 23 characters and its terminator; "sent193-sent1" takes 13 of them.
constexpr std::size_t kNameSize = 24;  // bytes of a derived name, terminator included

struct NameText {
  char text[kNameSize];
};

// Counts constituents up to the first category 0. The bound is tested before the category is read,
// because a row that uses all kMaxDaughters places has no closing 0 and the loop would otherwise
// read past the array.
constexpr int arity_of(const RuleRow &r) {
  int n = 0;
  while (n < kMaxDaughters && r.c[n].category != 0) ++n;
  return n;
}

// Counts the constituents that name a test, whether or not the function serving it is written. A
// test with a null `serve` therefore still takes a code, and writing the function later moves no
// other code.
constexpr int tests_of(const RuleRow &r) {
  int t = 0;
  for (int i = 0; i < arity_of(r); ++i)
    if (r.c[i].test != nullptr) ++t;
  return t;
}

template <std::size_t R> constexpr int test_count(const RuleRow (&rows)[R]) {
  int t = 0;
  for (const RuleRow &r : rows) t += tests_of(r);
  return t;
}

// Counts the rules of exactly `arity` constituents; has_shape compares this with one place of
// by_arity.
template <std::size_t R> constexpr int arity_count(const RuleRow (&rows)[R], int arity) {
  int n = 0;
  for (const RuleRow &r : rows)
    if (arity_of(r) == arity) ++n;
  return n;
}

constexpr std::size_t text_length(const char *s) {
  std::size_t n = 0;
  while (s[n] != '\0') ++n;
  return n;
}

// "<rule>" or "<rule>-<suffix>"; a name that would not fit stops the build.
constexpr NameText make_name(const char *rule, const char *suffix) {
  // Value initialisation fills the text with zeros, so the terminator is already there after the
  // last character copied.
  NameText out{};
  std::size_t n = 0;
  for (std::size_t i = 0; rule[i] != '\0'; ++i) out.text[n++] = rule[i];
  if (suffix != nullptr) {
    out.text[n++] = '-';
    for (std::size_t i = 0; suffix[i] != '\0'; ++i) out.text[n++] = suffix[i];
  }
  // The name tables are constexpr, so reaching a throw while they are computed is a compile error
  // and not an exception at run time. A length of 24 is refused too, since it would leave no zero
  // at the end.
  if (n >= kNameSize) throw "a rule or test name is too long";
  return out;
}

// One file's derived tables, in code order: the tests of a rule in
// constituent order, then the rule.
template <std::size_t N> struct FileTables {
  // The four arrays are parallel: one index, the code less the file's base, gives the name, the
  // arity, the function and the row of the same code.
  std::array<NameText, N> names{};
  std::array<int, N> arity{};
  std::array<DispatchEntry, N> dispatch{};
  std::array<int, N> row_of{};  // the row each code belongs to
};

// Walks the rows once and hands out codes as it goes. A row such as INFCL() PUNC(punc) SENT(sent)
// takes three: its "-punc" test, its "-sent" test, then the rule itself with arity 3. Inserting a
// row or a test shifts every later code of that file.
template <std::size_t N, std::size_t R> constexpr FileTables<N> derive(const RuleRow (&rows)[R]) {
  FileTables<N> t{};
  std::size_t code = 0;
  for (std::size_t r = 0; r < R; ++r) {
    const RuleRow &row = rows[r];
    for (int i = 0; i < arity_of(row); ++i) {
      if (row.c[i].test == nullptr) continue;
      t.names[code] = make_name(row.name, row.c[i].test);
      t.arity[code] = 1;
      // A test entry has arity 1 whatever the length of its rule, because a test is given only the
      // one constituent it constrains.
      t.dispatch[code] = DispatchEntry{row.c[i].serve, nullptr, 1};
      t.row_of[code] = static_cast<int>(r);
      ++code;
    }
    t.names[code] = make_name(row.name, nullptr);
    t.arity[code] = arity_of(row);
    // The rule's entry must come after its tests: grammar_build_code finds a build as the last
    // code of its row.
    t.dispatch[code] = DispatchEntry{nullptr, row.build, arity_of(row)};
    t.row_of[code] = static_cast<int>(r);
    ++code;
  }
  // N comes from entries(), which counts the same rows separately. If the two counts ever
  // disagreed, the build would stop here instead of leaving empty entries at the end of the
  // tables.
  if (code != N) throw "the entry count does not match the rows";
  return t;
}

// Name entries of a file: one per rule and one per test.
template <std::size_t R> constexpr std::size_t entries(const RuleRow (&rows)[R]) {
  return R + static_cast<std::size_t>(test_count(rows));
}

// What each rule file was laid out for: rules, tests, name entries, and
// rules of one to five constituents.
struct FileShape {
  int rules, tests, names;
  // Place a - 1 holds the number of rules with a constituents.
  int by_arity[kMaxDaughters];
};

// Compares the rows with the typed shape. The names may not exceed kRuleCodesPerFile, or the last
// codes would run into the range of the next file. Only the counts are compared, so swapping two
// rows of the same shape passes although it changes their codes.
template <std::size_t R> constexpr bool has_shape(const RuleRow (&rows)[R], const FileShape &s) {
  if (static_cast<int>(R) != s.rules || test_count(rows) != s.tests) return false;
  if (static_cast<int>(entries(rows)) != s.names || s.names > kRuleCodesPerFile) return false;
  for (int a = 1; a <= kMaxDaughters; ++a)
    if (arity_count(rows, a) != s.by_arity[a - 1]) return false;
  return true;
}

using namespace rows;

// The figures must fit each other as well as the rows. For rule file 9, 2 + 12 + 4 rules by arity
// make 18, and 18 rules with 54 tests make 72 names, which from base 2400 gives codes 2400 to
// 2471. The code range in the message is plain text and has to be kept in step by hand.
static_assert(has_shape(kRuleFile1, {56, 99, 155, {6, 48, 2, 0, 0}}), "rule file 1: codes 0-154");
static_assert(has_shape(kRuleFile2, {23, 57, 80, {2, 9, 9, 3, 0}}), "rule file 2: codes 300-379");
static_assert(has_shape(kRuleFile3, {53, 89, 142, {24, 19, 7, 3, 0}}), "rule file 3: codes 600-741");
static_assert(has_shape(kRuleFile4, {85, 139, 224, {16, 48, 15, 6, 0}}), "rule file 4: codes 900-1123");
static_assert(has_shape(kRuleFile5, {60, 113, 173, {2, 58, 0, 0, 0}}), "rule file 5: codes 1200-1372");
static_assert(has_shape(kRuleFile6, {47, 91, 138, {0, 44, 3, 0, 0}}), "rule file 6: codes 1500-1637");
static_assert(has_shape(kRuleFile7, {69, 127, 196, {2, 54, 11, 2, 0}}), "rule file 7: codes 1800-1995");
static_assert(has_shape(kRuleFile8, {67, 139, 206, {3, 44, 12, 6, 2}}), "rule file 8: codes 2100-2305");
static_assert(has_shape(kRuleFile9, {18, 54, 72, {2, 0, 12, 4, 0}}), "rule file 9: codes 2400-2471");
static_assert(has_shape(kRuleFile10, {52, 128, 180, {0, 18, 27, 6, 1}}), "rule file 10: codes 2700-2879");

// These are named objects at namespace scope because name_pointers takes them by reference as
// template arguments, which requires static storage.
constexpr auto kTables1 = derive<entries(kRuleFile1)>(kRuleFile1);
constexpr auto kTables2 = derive<entries(kRuleFile2)>(kRuleFile2);
constexpr auto kTables3 = derive<entries(kRuleFile3)>(kRuleFile3);
constexpr auto kTables4 = derive<entries(kRuleFile4)>(kRuleFile4);
constexpr auto kTables5 = derive<entries(kRuleFile5)>(kRuleFile5);
constexpr auto kTables6 = derive<entries(kRuleFile6)>(kRuleFile6);
constexpr auto kTables7 = derive<entries(kRuleFile7)>(kRuleFile7);
constexpr auto kTables8 = derive<entries(kRuleFile8)>(kRuleFile8);
constexpr auto kTables9 = derive<entries(kRuleFile9)>(kRuleFile9);
constexpr auto kTables10 = derive<entries(kRuleFile10)>(kRuleFile10);

// Collects the address of each name's text. The pointers lead into the static table itself, so
// they stay valid for the whole run and nobody has to free them.
template <const auto &Tables> constexpr auto name_pointers() {
  std::array<const char *, Tables.names.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = Tables.names[i].text;
  return out;
}

constexpr auto kNames1 = name_pointers<kTables1>();
constexpr auto kNames2 = name_pointers<kTables2>();
constexpr auto kNames3 = name_pointers<kTables3>();
constexpr auto kNames4 = name_pointers<kTables4>();
constexpr auto kNames5 = name_pointers<kTables5>();
constexpr auto kNames6 = name_pointers<kTables6>();
constexpr auto kNames7 = name_pointers<kTables7>();
constexpr auto kNames8 = name_pointers<kTables8>();
constexpr auto kNames9 = name_pointers<kTables9>();
constexpr auto kNames10 = name_pointers<kTables10>();

// The dispatch tables proper: copies of the derived ones, writable only so
// that a test can give a code another function for a while.
auto dispatch1 = kTables1.dispatch;
auto dispatch2 = kTables2.dispatch;
auto dispatch3 = kTables3.dispatch;
auto dispatch4 = kTables4.dispatch;
auto dispatch5 = kTables5.dispatch;
auto dispatch6 = kTables6.dispatch;
auto dispatch7 = kTables7.dispatch;
auto dispatch8 = kTables8.dispatch;
auto dispatch9 = kTables9.dispatch;
auto dispatch10 = kTables10.dispatch;

// One rule file without its template size, so that the functions below can treat the ten
// differently sized tables alike.
struct FileView {
  const RuleRow *rows;
  int row_count;
  // Points at the writable table and not at the constexpr one; this is how a ScopedRuleOverride
  // takes effect in call_file.
  DispatchEntry *dispatch;
  const int *row_of;
  int size;
};

const FileView kFiles[kRuleFileCount] = {
    {kRuleFile1, static_cast<int>(std::size(kRuleFile1)), dispatch1.data(), kTables1.row_of.data(), int(dispatch1.size())},
    {kRuleFile2, static_cast<int>(std::size(kRuleFile2)), dispatch2.data(), kTables2.row_of.data(), int(dispatch2.size())},
    {kRuleFile3, static_cast<int>(std::size(kRuleFile3)), dispatch3.data(), kTables3.row_of.data(), int(dispatch3.size())},
    {kRuleFile4, static_cast<int>(std::size(kRuleFile4)), dispatch4.data(), kTables4.row_of.data(), int(dispatch4.size())},
    {kRuleFile5, static_cast<int>(std::size(kRuleFile5)), dispatch5.data(), kTables5.row_of.data(), int(dispatch5.size())},
    {kRuleFile6, static_cast<int>(std::size(kRuleFile6)), dispatch6.data(), kTables6.row_of.data(), int(dispatch6.size())},
    {kRuleFile7, static_cast<int>(std::size(kRuleFile7)), dispatch7.data(), kTables7.row_of.data(), int(dispatch7.size())},
    {kRuleFile8, static_cast<int>(std::size(kRuleFile8)), dispatch8.data(), kTables8.row_of.data(), int(dispatch8.size())},
    {kRuleFile9, static_cast<int>(std::size(kRuleFile9)), dispatch9.data(), kTables9.row_of.data(), int(dispatch9.size())},
    {kRuleFile10, static_cast<int>(std::size(kRuleFile10)), dispatch10.data(), kTables10.row_of.data(), int(dispatch10.size())},
};

// One switch: the code's index in the file's table, taken as unsigned, so a
// code below the base falls out like one past the end.
ParseNode *call_file(int file, const RuleArgs *args) {
  // `file` is not checked here; the ten wrappers below pass the constants 1 to 10.
  const FileView &view = kFiles[file - 1];
  unsigned index = static_cast<unsigned>(args->code - rule_code_base[file - 1]);
  // For rule file 9 the limit is 71: code 2471 is served and 2472 gives null. Code 2399 becomes
  // the largest unsigned value and gives null as well.
  if (index > static_cast<unsigned>(view.size - 1)) return nullptr;
  const DispatchEntry &entry = view.dispatch[index];
  // A build reads c[0] to c[n-1] without being told n, so a shorter argument list must be turned
  // away before the call.
  if (args->count != entry.arity) return nullptr;
  if (entry.test != nullptr) return entry.test(args->nodes[0]);
  if (entry.build != nullptr) return entry.build(args->nodes);
  return nullptr;  // not written yet
}

}  // namespace

ParseNode *call_rfile1_rule(const RuleArgs *args) { return call_file(1, args); }
ParseNode *call_rfile2_rule(const RuleArgs *args) { return call_file(2, args); }
ParseNode *call_rfile3_rule(const RuleArgs *args) { return call_file(3, args); }
ParseNode *call_rfile4_rule(const RuleArgs *args) { return call_file(4, args); }
ParseNode *call_rfile5_rule(const RuleArgs *args) { return call_file(5, args); }
ParseNode *call_rfile6_rule(const RuleArgs *args) { return call_file(6, args); }
ParseNode *call_rfile7_rule(const RuleArgs *args) { return call_file(7, args); }
ParseNode *call_rfile8_rule(const RuleArgs *args) { return call_file(8, args); }
ParseNode *call_rfile9_rule(const RuleArgs *args) { return call_file(9, args); }
ParseNode *call_rfile10_rule(const RuleArgs *args) { return call_file(10, args); }

// Four lists of ten in the same order: names, name counts, arities and switches. Place f - 1
// belongs to rule file f in each, so a change of order has to be made in all four.
static const GrammarLink kLink = {
    {kNames1.data(), kNames2.data(), kNames3.data(), kNames4.data(), kNames5.data(), kNames6.data(), kNames7.data(),
     kNames8.data(), kNames9.data(), kNames10.data()},
    {int(kNames1.size()), int(kNames2.size()), int(kNames3.size()), int(kNames4.size()), int(kNames5.size()),
     int(kNames6.size()), int(kNames7.size()), int(kNames8.size()), int(kNames9.size()), int(kNames10.size())},
    {kTables1.arity.data(), kTables2.arity.data(), kTables3.arity.data(), kTables4.arity.data(), kTables5.arity.data(),
     kTables6.arity.data(), kTables7.arity.data(), kTables8.arity.data(), kTables9.arity.data(),
     kTables10.arity.data()},
    {call_rfile1_rule, call_rfile2_rule, call_rfile3_rule, call_rfile4_rule, call_rfile5_rule, call_rfile6_rule,
     call_rfile7_rule, call_rfile8_rule, call_rfile9_rule, call_rfile10_rule},
};

const GrammarLink *compiled_grammar() { return &kLink; }
void install_grammar() { link_grammar(&kLink); }

const RuleRow *grammar_rows(int file, int *count) {
  if (file < 1 || file > kRuleFileCount) {
    *count = 0;
    return nullptr;
  }
  *count = kFiles[file - 1].row_count;
  return kFiles[file - 1].rows;
}

// Counts tests and rules together: 72 for rule file 9, which has 18 rows.
int grammar_name_count(int file) { return file < 1 || file > kRuleFileCount ? 0 : kFiles[file - 1].size; }

// Splits a code by the fixed block size: 2471 gives file 9 and index 71. Codes in the gap between
// a file's last name and the next block, such as 2472, give null.
static DispatchEntry *entry_of(int code) {
  // Division truncates towards zero, so without this test code -5 would give file 1 with index -5
  // and pass the size check below.
  if (code < 0) return nullptr;
  int file = code / kRuleCodesPerFile + 1;
  int index = code % kRuleCodesPerFile;
  if (file > kRuleFileCount || index >= kFiles[file - 1].size) return nullptr;
  return &kFiles[file - 1].dispatch[index];
}

const DispatchEntry *grammar_entry(int code) { return entry_of(code); }

// Returns -1 for an unknown file and also for a row the file does not have, since no entry of
// row_of then matches. For a first row with two tests, entries 0 to 2 belong to row 0 and the
// result is base + 2.
int grammar_build_code(int file, int row) {
  if (file < 1 || file > kRuleFileCount) return -1;
  const FileView &view = kFiles[file - 1];
  for (int i = 0; i < view.size; ++i)  // a rule's build is the last code of its row
    if (view.row_of[i] == row && (i + 1 == view.size || view.row_of[i + 1] != row))
      return rule_code_base[file - 1] + i;
  return -1;
}

// A code without a name leaves slot_ null and the object does nothing. Otherwise the whole entry
// is saved before it is changed. The arity stays as it was, so call_file still asks for the same
// number of constituents.
ScopedRuleOverride::ScopedRuleOverride(int code, TestFn test) : slot_(entry_of(code)), saved_{} {
  if (slot_ == nullptr) return;
  saved_ = *slot_;
  slot_->test = test;
  slot_->build = nullptr;
}

ScopedRuleOverride::ScopedRuleOverride(int code, BuildFn build) : slot_(entry_of(code)), saved_{} {
  if (slot_ == nullptr) return;
  saved_ = *slot_;
  // call_file looks at `test` first, so an old test left here would be called instead of the new
  // build.
  slot_->test = nullptr;
  slot_->build = build;
}

// Puts back what this object found. Two overrides of one code must therefore end in the reverse of
// the order they began, or the inner function would be left in the table.
ScopedRuleOverride::~ScopedRuleOverride() {
  if (slot_ != nullptr) *slot_ = saved_;
}

}  // namespace vorlam
